// Finds the strengths of the shipped ISO presets by measurement and writes
// them through the program's own preset writer.
//
// For every step of the 30-step ISO ladder the tool adds Gaussian noise to a
// real photograph until the program's noise measure places the picture in
// that step, then runs candidate strengths of the luminance and colour
// denoisers through the operator stack (the same run the program makes for
// a full-size result) and measures the result. A candidate is fit when its
// result noise lies within 20 % of the "homogen" target 0.011, the tolerance
// of the automatic search; among fit candidates the one closest to the clean
// photograph (PSNR) wins, otherwise the one whose noise comes closest to the
// target. Strengths never fall along the ladder.
//
// Usage: tavinor_isocalib --photo <picture> --out <settings folder> [--width N]
// The table of noise, strengths and PSNR per step goes to standard error.
#include "MP_calc.h"
#include "MP_noise.h"
#include "stack/isoladder.h"
#include "common/photo.h"
#include "core/options.h"
#include "document/freeimageio.h"
#include "stack/postprocessing.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <vector>

namespace {

constexpr float kTarget = 0.011f;

struct Strength {
    float lumSharpness = 0.0f; // MP_calcPixelDeNoiseLumHD group 0
    float lumQuality = 0.0f;   // group 1
    float colorRadius = 0.0f;  // MP_calcPixelDeNoiseColor group 0
    float colorStrength = 0.0f;
};

// Candidate strengths, weakest first: one scale s = 0..1 drives all four.
Strength StrengthAt(float s)
{
    Strength st;
    st.lumSharpness = s;
    st.lumQuality = 0.1f + 0.5f * s;
    st.colorRadius = 0.02f + 0.48f * s;
    st.colorStrength = s;
    return st;
}

// Sensor-like noise: a luminance part shared by the channels and a smaller
// colour part per channel, sigma in 16-bit units.
Picture AddNoise(const Picture &clean, float sigma, uint32_t seed)
{
    std::mt19937 rng(seed);
    std::normal_distribution<float> n(0.0f, 1.0f);
    Picture out(clean.size());
    for (size_t i = 0; i < clean.size(); i += 3) {
        const float lum = n(rng) * sigma;
        for (int c = 0; c < 3; ++c) {
            const float v = float(clean[i + c]) + lum + 0.5f * sigma * n(rng);
            out[i + c] = uint16_t(std::clamp(v, 0.0f, 65535.0f));
        }
    }
    return out;
}

float Measure(Picture &picture, int w, int h)
{
    return MP_MT_GetOptimizeDeNoiseValue(w, h, picture.data(), 1);
}

double Psnr(const Picture &a, const uint16_t *b)
{
    double sum = 0.0;
    for (size_t i = 0; i < a.size(); ++i) {
        const double d = double(a[i]) - double(b[i]);
        sum += d * d;
    }
    const double mse = sum / double(a.size());
    return mse <= 0.0 ? 99.0 : 10.0 * std::log10(65535.0 * 65535.0 / mse);
}

SParameter Slider(float v)
{
    SParameter p;
    p.eType = eSLIDER;
    p.pfValues[0] = v;
    return p;
}

SParameter Curve()
{
    SParameter p;
    p.eType = eSPLINE;
    for (int i = 0; i < 6; ++i) {
        p.pfValues[2 * i] = 0.2f * float(i);
        p.pfValues[2 * i + 1] = 1.0f;
    }
    return p;
}

SParameter Combo()
{
    SParameter p;
    p.eType = eCOMBO;
    p.pfValues[1] = 100.0f;
    return p;
}

SOperator Operator(const char *kernel, std::initializer_list<SParameter> sliders)
{
    SOperator op;
    op.strKernel = QLatin1String(kernel);
    op.uiHash = CPostProcessing::KernelHash(op.strKernel);
    op.eType = 1;
    for (const SParameter &s : sliders)
        op.vecParameters.append(s);
    op.vecParameters.append(Curve());
    op.vecParameters.append(Combo());
    SParameter geometry;
    geometry.eType = eGEO;
    op.vecParameters.append(geometry);
    return op;
}

void FillStack(CPostProcessing *stack, const Strength &st, bool sharpen)
{
    stack->m_vecOperators.clear();
    stack->m_vecOperators.append(
        Operator("MP_calcPixelDeNoiseLumHD", {Slider(st.lumSharpness), Slider(st.lumQuality)}));
    stack->m_vecOperators.append(
        Operator("MP_calcPixelDeNoiseColor", {Slider(st.colorRadius), Slider(st.colorStrength)}));
    if (sharpen)
        stack->m_vecOperators.append(Operator("MP_calcPixelHDLumSharpen", {Slider(0.3f), Slider(0.25f)}));
}

// Runs the stack over `noisy` as the program does for a full-size result;
// the result stays in the stack's main buffer.
void Run(CPostProcessing *stack, Picture &noisy, int w, int h)
{
    CPostProcessing::InitBuffer(noisy.data(), QSize(w, h), QSize(0, 0), false);
    stack->Process(unsigned(w), unsigned(h), false);
}

struct Row {
    float sigma = 0.0f, source = 0.0f, result = 0.0f, scale = 0.0f;
    double psnrNoisy = 0.0, psnr = 0.0;
    Strength st;
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QString photo, out;
    int width = 1280;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--photo"))
            photo = args[i + 1];
        else if (args[i] == QLatin1String("--out"))
            out = args[i + 1];
        else if (args[i] == QLatin1String("--width"))
            width = std::max(64, args[i + 1].toInt());
    }
    if (photo.isEmpty() || out.isEmpty()) {
        std::fprintf(stderr, "usage: tavinor_isocalib --photo <picture> --out <folder> [--width N]\n");
        return 2;
    }
    InstallFreeImageMessageHandler();
    MP_UI_Init("", 4);
    MP_UI_SetShowExecuteKernelOutput(0);
    COptions::getInstance()->m_bPreviewMode = false;

    Picture clean;
    int w = 0, h = 0;
    if (!LoadPhoto(photo, width, &clean, &w, &h)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(photo));
        return 1;
    }
    if (!QDir().mkpath(out)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(out));
        return 1;
    }
    std::fprintf(stderr, "photo %s at %dx%d\n", qPrintable(photo), w, h);

    constexpr int kScales = 61;
    Row rows[30];
    float floorScale = 0.0f;
    for (int k = 0; k < 30; ++k) {
        Row &row = rows[k];
        // The middle of the step's band on x = noise * 100 (the top step a
        // little above its lower bound).
        const float lo = k == 0 ? 0.0f : IsoLadder::kBounds[k - 1];
        const float hi = k == 29 ? IsoLadder::kBounds[28] * 1.15f : IsoLadder::kBounds[k];
        const float want = 0.5f * (lo + hi) / 100.0f;
        // The measure grows with sigma: bisect on a logarithmic scale.
        float a = 1.0f, b = 60000.0f;
        Picture noisy;
        for (int it = 0; it < 22; ++it) {
            const float mid = std::sqrt(a * b);
            noisy = AddNoise(clean, mid, 1000u + unsigned(k));
            MP_UI_FindBestDeNoiseRectangles(w, h, noisy.data());
            if (Measure(noisy, w, h) < want)
                a = mid;
            else
                b = mid;
        }
        row.sigma = std::sqrt(a * b);
        noisy = AddNoise(clean, row.sigma, 1000u + unsigned(k));
        MP_UI_FindBestDeNoiseRectangles(w, h, noisy.data());
        row.source = Measure(noisy, w, h);
        row.psnrNoisy = Psnr(clean, noisy.data());

        CPostProcessing stack;
        float bestDev = 1e9f;
        double bestFitPsnr = -1.0;
        int bestFit = -1, closest = -1;
        float fitResult = 0.0f, closestResult = 0.0f;
        double fitPsnr = 0.0, closestPsnr = 0.0;
        for (int c = 0; c < kScales; ++c) {
            const float s = float(c) / float(kScales - 1);
            if (s < floorScale)
                continue;
            FillStack(&stack, StrengthAt(s), false);
            Run(&stack, noisy, w, h);
            const QSize size = CPostProcessing::GetBufferSize();
            Picture result(CPostProcessing::GetBuffer(),
                           CPostProcessing::GetBuffer() + size_t(size.width()) * size.height() * 3);
            const float r = std::min(Measure(result, w, h), row.source);
            const double p = Psnr(clean, result.data());
            const float dev = std::fabs(r - kTarget);
            if (dev <= 0.2f * kTarget && p > bestFitPsnr) {
                bestFitPsnr = p;
                bestFit = c;
                fitResult = r;
                fitPsnr = p;
            }
            if (dev < bestDev) {
                bestDev = dev;
                closest = c;
                closestResult = r;
                closestPsnr = p;
            }
        }
        const int chosen = bestFit >= 0 ? bestFit : closest;
        row.scale = float(chosen) / float(kScales - 1);
        row.result = bestFit >= 0 ? fitResult : closestResult;
        row.psnr = bestFit >= 0 ? fitPsnr : closestPsnr;
        row.st = StrengthAt(row.scale);
        floorScale = row.scale;
        std::fprintf(stderr,
                     "ISO %7d  sigma %8.1f  noise %.4f -> %.4f  scale %.3f  lum %.3f/%.3f  colour %.3f/%.3f  "
                     "PSNR %.2f -> %.2f dB%s\n",
                     IsoLadder::kIso[k], row.sigma, row.source, row.result, row.scale, row.st.lumSharpness,
                     row.st.lumQuality, row.st.colorRadius, row.st.colorStrength, row.psnrNoisy, row.psnr,
                     bestFit >= 0 ? "" : "  (target not reached)");
    }

    // Steps below the photograph's own noise cannot be made: their strengths
    // rise evenly from nothing to the first step that could.
    int first = 0;
    while (first < 29 && rows[first].source * 100.0f >= IsoLadder::kBounds[first])
        ++first;
    for (int k = 0; k < first; ++k) {
        rows[k].scale = rows[first].scale * float(k) / float(first);
        rows[k].st = StrengthAt(rows[k].scale);
        std::fprintf(stderr, "ISO %7d  below the photograph's own noise: scale %.3f\n", IsoLadder::kIso[k],
                     rows[k].scale);
    }

    bool ok = true;
    for (int k = 0; k < 30; ++k) {
        for (bool sharpen : {false, true}) {
            CPostProcessing preset;
            FillStack(&preset, rows[k].st, sharpen);
            preset.SetCategory(QLatin1String(sharpen ? "sharpen" : "percent"));
            preset.SetDisplayName(QStringLiteral("ISO %1").arg(IsoLadder::kIso[k]));
            const QString path = QDir(out).filePath(
                QStringLiteral("tavinpp_v3_%1_%2.ini").arg(QLatin1String(sharpen ? "sharpen" : "percent"))
                    .arg(k, 2, 10, QLatin1Char('0')));
            if (!preset.ToSettings(path, false)) {
                std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path),
                             qPrintable(preset.GetLastPresetError()));
                ok = false;
            }
        }
    }
    CPostProcessing::DeleteBuffer();
    MP_UI_Release();
    return ok ? 0 : 1;
}
