// Writes the example documents of the program (examples/<variant>/1..3 plus
// their data folders) through the program's own project writer, from
// pictures drawn here with a fixed seed, so that they always match the
// project reader of the same build:
//   1  one noisy scene
//   2  three exposures of one scene
//   3  a dark scene taken in low light
// Usage: tavinor_exampleprojects --out <folder>
#include "MP_calc.h"
#include "document/exposureseries.h"
#include "document/freeimageio.h"
#include "ui/mainwindow/hdrmainwindow.h"

#include <FreeImage.h>

#include <QCoreApplication>
#include <QDir>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 320;

// A small deterministic generator (the same numbers on every machine).
class Random
{
public:
    explicit Random(uint32_t seed) : m_state(seed) {}
    float uniform()
    {
        m_state = m_state * 1664525u + 1013904223u;
        return float(m_state >> 8) / 16777216.0f;
    }
    // Roughly normal: the sum of four uniform numbers, centred.
    float normal() { return (uniform() + uniform() + uniform() + uniform() - 2.0f) * 1.7320508f; }

private:
    uint32_t m_state;
};

// Linear light 0..1 of the scene: a sky, hills, a house with a lit window.
void scene(int x, int y, float rgb[3])
{
    const float u = float(x) / kWidth, v = float(y) / kHeight;
    float r = 0.35f + 0.3f * (1.0f - v), g = 0.5f + 0.3f * (1.0f - v), b = 0.85f;
    const float hill = 0.62f + 0.08f * std::sin(u * 9.0f) + 0.05f * std::sin(u * 23.0f + 1.0f);
    if (v > hill) {
        r = 0.18f + 0.1f * u;
        g = 0.36f - 0.1f * (v - hill);
        b = 0.12f;
    }
    if (u > 0.55f && u < 0.8f && v > 0.45f && v < 0.75f) {
        r = 0.7f;
        g = 0.62f;
        b = 0.5f;
        if (u > 0.62f && u < 0.7f && v > 0.52f && v < 0.62f) {
            r = 1.0f;
            g = 0.85f;
            b = 0.4f;
        }
    }
    const float sun = std::hypot(u - 0.2f, v - 0.22f);
    if (sun < 0.07f)
        r = g = b = 1.0f;
    rgb[0] = r;
    rgb[1] = g;
    rgb[2] = b;
}

// One exposure of the scene: light scaled, clipped, with sensor noise.
FIBITMAP *picture(float exposure, float noise, uint32_t seed)
{
    FIBITMAP *bitmap = FreeImage_AllocateT(FIT_RGB16, kWidth, kHeight);
    if (!bitmap)
        return nullptr;
    Random random(seed);
    for (int y = 0; y < kHeight; ++y) {
        auto *row = reinterpret_cast<FIRGB16 *>(FreeImage_GetScanLine(bitmap, kHeight - 1 - y));
        for (int x = 0; x < kWidth; ++x) {
            float rgb[3];
            scene(x, y, rgb);
            WORD out[3];
            for (int c = 0; c < 3; ++c) {
                const float value = std::pow(std::clamp(rgb[c] * exposure, 0.0f, 1.0f), 1.0f / 2.2f);
                out[c] = WORD(std::clamp(value * 65535.0f + random.normal() * noise, 0.0f, 65535.0f));
            }
            row[x].red = out[0];
            row[x].green = out[1];
            row[x].blue = out[2];
        }
    }
    return bitmap;
}

struct SShot {
    const char *name;
    float exposure;
    float noise;
};

bool writeExample(const QString &folder, int number, const std::vector<SShot> &shots)
{
    const QString project = folder + QStringLiteral("/%1.tavinorProject").arg(number);
    QDir(folder + QStringLiteral("/%1.tavinordata").arg(number)).removeRecursively();
    CExposureSeries series;
    uint32_t seed = 1000u * uint32_t(number);
    for (const SShot &shot : shots) {
        SExposure request;
        request.strFilePath = QString::fromLatin1(shot.name);
        request.pBitmap = picture(shot.exposure, shot.noise, ++seed);
        series.Add(request);
    }
    if (series.GetNumExposures() != int(shots.size())) {
        std::fprintf(stderr, "example %d: the series refused a picture\n", number);
        return false;
    }
    series.UpdateMaster();
    series.Sort();
    if (!HDRMainWindow::WriteProjectFile(project, GetProcessingHost()->GetProjectSaveMode(), false, false)) {
        std::fprintf(stderr, "example %d could not be written\n", number);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int at = args.indexOf(QStringLiteral("--out"));
    if (at < 0 || at + 1 >= args.size()) {
        std::fprintf(stderr, "usage: tavinor_exampleprojects --out <folder>\n");
        return 2;
    }
    const QString folder = args.at(at + 1);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(folder));
        return 1;
    }
    InstallFreeImageMessageHandler();
    MP_UI_Init("", 2);
    MP_UI_SetCalcMode(1);
    MP_UI_SetBufferCompressionMode(1);
    const bool ok = writeExample(folder, 1, {{"Beispiel1_Abend.tif", 1.0f, 2600.0f}}) &&
                    writeExample(folder, 2,
                                 {{"Beispiel2_-2EV.tif", 0.35f, 900.0f},
                                  {"Beispiel2_0EV.tif", 1.0f, 900.0f},
                                  {"Beispiel2_+2EV.tif", 2.6f, 900.0f}}) &&
                    writeExample(folder, 3, {{"Beispiel3_Nacht.tif", 0.12f, 1800.0f}});
    MP_UI_Release();
    return ok ? 0 : 1;
}
