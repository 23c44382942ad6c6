// Film-type pass: a fixed recipe of standard kernels whose strengths come
// from the chosen record of the film-type list, scaled by the intensity.
#include "stack/postprocessing.h"

#include "stack/processinghost.h"

#include <cmath>
#include <cstring>
#include <memory>

namespace {

// Positions of the record's values.
enum EFilmValue {
    eGradation, eBrightness, eContrast, eDenoiseSharp, eSaturation, eTemperature, eGrainStrength, eGrainSize,
    ePalRed, ePalOra, ePalYel, ePalGrn, ePalCya, ePalBlu, ePalPur, ePalMag, eInfrared, eColorizeI, eColorizeR,
    eColorizeG, eColorizeB, eAura, eVignette, eBlackpoint, eWhitepoint
};

void setFlatCurve(float *row)
{
    static const float flat[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
    std::memcpy(row, flat, sizeof(flat));
}

void setLayer(float *row)
{
    row[0] = 0.0f;
    row[1] = 100.0f;
}

} // namespace

void CPostProcessing::ProcessFilmType(unsigned int fullWidth, unsigned int fullHeight, bool thumbnail,
                                      unsigned short *buffer, QSize size)
{
    if (m_iFilmTyp < 1 || !buffer || size.width() <= 0 || size.height() <= 0)
        return;
    float f[kFilmTypeValues] = {};
    if (!GetProcessingHost()->GetFilmTypeRecord(m_iFilmTyp, f))
        return;

    SRun run;
    run.buffer = buffer;
    run.width = size.width();
    run.height = size.height();
    run.fullWidth = fullWidth;
    run.fullHeight = fullHeight;
    run.thumbnail = thumbnail;

    const float I = m_fFilmTypIntensity;
    const float G = m_fFilmTypGraining;
    auto record = std::make_unique<MP_Params>();
    MP_Params *A = record.get();
    FillRecordHeader(A, run);
    float(*p)[MP_PARAM_VALUES] = A->p;
    // Every kernel of the recipe: buffer in place, no progress.
    auto run_ = [&](const char *kernel) { RunKernel(kernel, run, A, -1, 0.0f, 0.0f); };
    auto clear = [&] { std::memset(A->p, 0, sizeof(A->p)); };

    const float ir = I * f[eInfrared];
    if (ir > 0.005f) {
        clear();
        const float m = 0.5f * (1.0f - ir);
        p[0][0] = m;
        p[1][0] = m + 0.4f * ir;
        p[2][0] = m + ir;
        p[3][0] = m + 0.1f * ir;
        p[4][0] = m;
        p[5][0] = m;
        setLayer(p[6]);
        run_("MP_calcPixelHueExpose");
    }

    bool palette = false;
    for (int i = ePalRed; i <= ePalMag; ++i)
        if (std::fabs(f[i] - 0.5f) >= 0.001f)
            palette = true;
    if (palette) {
        clear();
        for (int i = 0; i < 8; ++i) {
            const float d = I * (f[ePalRed + i] - 0.5f);
            const float sign = d > 0.0f ? 1.0f : (d < 0.0f ? -1.0f : 0.0f);
            p[i][0] = sign * std::pow(std::fabs(d), 0.75f) + 0.5f;
        }
        setLayer(p[8]);
        run_("MP_calcPixelColorPalette");
    }

    const float ci = I * f[eColorizeI];
    if (std::fabs(ci) >= 0.001f) {
        clear();
        p[0][0] = ci;
        p[1][2] = f[eColorizeR];
        p[1][3] = f[eColorizeG];
        p[1][4] = f[eColorizeB];
        setLayer(p[2]);
        run_("MP_calcPixelColorMix");
    }

    const float vg = I * f[eVignette];
    if (std::fabs(vg) >= 0.001f) {
        clear();
        p[0][0] = 0.5f * vg + 0.5f;
        p[1][0] = 0.1f;
        p[2][0] = 1.0f;
        p[3][0] = 0.5f;
        p[3][1] = 0.5f;
        p[4][2] = p[4][3] = p[4][4] = 1.0f;
        setLayer(p[5]);
        run_("MP_calcPixelVignette");
    }

    const float g = I * f[eGradation];
    if (std::fabs(g) >= 0.001f) {
        clear();
        SetCurveRow(p[0], {0.0f, 0.2f - g, 0.4f - 0.5f * g, 0.6f + 0.5f * g, 0.8f + g, 1.0f});
        setLayer(p[1]);
        run_("MP_calcPixelGradationLagrange");
    }

    const float b = 0.5f * (1.0f - I) + I * f[eBrightness];
    const float c = 0.5f * (1.0f - I) + I * f[eContrast];
    if (std::fabs(b - 0.5f) >= 0.001f || std::fabs(c - 0.5f) >= 0.001f) {
        clear();
        p[0][0] = b;
        p[1][0] = c;
        p[2][0] = 0.5f;
        setFlatCurve(p[3]);
        setLayer(p[4]);
        run_("MP_calcPixelBasicTools");
    }

    const float ds = I * f[eDenoiseSharp];
    if (std::fabs(ds) >= 0.001f) {
        clear();
        p[0][0] = std::fabs(ds);
        setFlatCurve(p[1]);
        setLayer(p[2]);
        run_(ds < 0.0f ? "MP_calcPixelDeNoiseAverage" : "MP_calcPixelSharpen");
    }

    const float s = 0.5f * (1.0f - I) + I * f[eSaturation];
    if (std::fabs(s - 0.5f) >= 0.001f) {
        clear();
        p[0][0] = s;
        setFlatCurve(p[1]);
        setLayer(p[2]);
        run_("MP_calcPixelColorIntensity");
    }

    const float t = 0.36f * (1.0f - I) + I * f[eTemperature];
    if (std::fabs(t - 0.36f) >= 0.001f) {
        clear();
        p[0][0] = t;
        setFlatCurve(p[1]);
        setLayer(p[2]);
        run_("MP_calcPixelColorTemperature");
    }

    if (std::fabs(G) >= 0.001f) {
        clear();
        p[0][0] = G;
        p[1][0] = f[eGrainSize];
        SetCurveRow(p[2], {1.0f, 0.8f, 0.65f, 0.52f, 0.41f, 0.31f});
        setLayer(p[3]);
        run_("MP_calcPixelAddGrain");
    }

    const float au = I * f[eAura];
    if (std::fabs(au) >= 0.001f) {
        clear();
        p[0][0] = 0.2f;
        p[1][0] = au;
        p[2][0] = 0.25f * au;
        setLayer(p[3]);
        run_("MP_calcPixelGaussAura");
    }

    if (std::fabs(f[eBlackpoint]) >= 0.001f || std::fabs(f[eWhitepoint] - 1.0f) >= 0.001f) {
        clear();
        p[0][0] = f[eBlackpoint];
        p[1][0] = f[eWhitepoint];
        setLayer(p[2]);
        run_("MP_calcPixelmanualbwpoint");
    }
}
