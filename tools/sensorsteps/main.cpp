// Finds the step of the ISO ladder that a photograph from a camera of each
// sensor size shows at each ISO setting, and writes the table the build makes
// the presets of the sensor-size categories from (data/settings/sensorsteps.txt).
//
// The ladder's steps are bands of the program's noise measure, not camera
// settings: this tool takes real photographs as the scene, lets a modelled
// sensor record them, and measures the recording with the program's own
// measure (the run the program makes on every load), so that the step found
// is the one the noise display would show for such a camera's picture.
//
// The sensor model, per pixel and colour:
//  - Exposure (saturation-based ISO): at ISO S the sensor saturates at
//    78 / S lux-seconds and a mid grey is exposed with 10 / S, so it lands
//    at 10/78 of saturation and the rendered picture shows it as 18 % grey
//    (sRGB 118). Each photograph's linear values are the scene seen that way.
//  - Charge at saturation: kElectronsPerUm2 per square micrometre at ISO 100,
//    halved for each doubling of the ISO. Published raw measurements of two
//    full-frame cameras give 67,684 e- in 6.25 um pixels (1,733 e-/um2) and
//    79,546 e- in 6.55 um pixels (1,854 e-/um2); the model takes 1,800. As a
//    check: daylight brings about 11,000 photons per lux-second and square
//    micrometre, so 0.78 lux-seconds (saturation at ISO 100) bring 8,600 of
//    which 1,800 are 21 %, a green-filtered pixel of about 50 % quantum
//    efficiency.
//  - Pixel size: the sensor's area over kPixels (24 million, the usual count
//    at both sizes today); so a full-frame pixel (864 mm2) gathers 2.36 times
//    the charge of an APS-C one (366.6 mm2), 1.24 stops.
//  - Noise: photon shot noise (Poisson; a normal law of the same variance
//    above kPoissonLimit electrons) plus kReadNoise electrons of read noise.
//    The colour filter mosaic, the colour matrix and any noise reduction of a
//    camera's own development are left out: the recording is what a raw
//    developed plainly at full size shows.
//
// The measure of a recording holds the photograph's own fine texture as
// well; the sensor's share is taken as sqrt(x^2 - x0^2), with x0 the measure
// of the photograph itself, so that the step fits the camera's noise and not
// the scene. The step of each sensor and ISO is that of the median share over
// the photographs.
//
// Usage: tavinor_sensorsteps --photo <picture> [--photo <picture> ...]
//                            [--width N] [--out <table>]
// The measure writes its own lines to standard output; the table of measures
// (x = noise * 100, whole and the sensor's share) per photograph, sensor and
// ISO goes to standard error, the table of steps to --out.
#include "MP_calc.h"
#include "MP_noise.h"
#include "stack/isoladder.h"
#include "common/photo.h"
#include "core/options.h"
#include "document/freeimageio.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <vector>

namespace {

constexpr double kElectronsPerUm2 = 1800.0; // at saturation, ISO 100
constexpr double kPixels = 24.0e6;
constexpr double kReadNoise = 3.0;          // electrons
constexpr double kPoissonLimit = 64.0;      // electrons
constexpr double kMidGreyShare = 10.0 / 78.0;
constexpr double kMidGreyShown = 0.18;

struct SSensor {
    const char *key;  // the preset category
    const char *name;
    double areaMm2;
    std::vector<int> isos;
};

const SSensor kSensors[] = {
    {"jpg", "APS-C", 23.5 * 15.6, {100, 200, 400, 800, 1600, 3200, 6400, 12800, 25600}},
    {"raw", "full frame", 36.0 * 24.0, {100, 200, 400, 800, 1600, 3200, 6400, 12800, 25600, 51200, 102400}},
};

double ToLinear(double v)
{
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double ToSrgb(double l)
{
    return l <= 0.0031308 ? l * 12.92 : 1.055 * std::pow(l, 1.0 / 2.4) - 0.055;
}

// Electrons of one pixel at saturation.
double SaturationCharge(const SSensor &sensor, int iso)
{
    const double pixelUm2 = sensor.areaMm2 * 1.0e6 / kPixels;
    return kElectronsPerUm2 * pixelUm2 * 100.0 / double(iso);
}

// The photograph as the modelled sensor records it at `saturation` electrons.
Picture Record(const Picture &scene, const std::vector<double> &linear, double saturation, unsigned seed)
{
    std::mt19937 rng(seed);
    std::normal_distribution<double> normal(0.0, 1.0);
    // Electrons per unit of the scene's linear value.
    const double gain = saturation * kMidGreyShare / kMidGreyShown;
    Picture out(scene.size());
    for (size_t i = 0; i < scene.size(); ++i) {
        const double mean = linear[scene[i]] * gain;
        double charge;
        if (mean > kPoissonLimit) {
            charge = mean + std::sqrt(mean) * normal(rng);
        } else {
            std::poisson_distribution<int> poisson(mean);
            charge = double(poisson(rng));
        }
        charge += kReadNoise * normal(rng);
        const double l = std::clamp(charge / gain, 0.0, 1.0);
        out[i] = uint16_t(std::lround(ToSrgb(l) * 65535.0));
    }
    return out;
}

float Measure(Picture &picture, int w, int h)
{
    MP_UI_FindBestDeNoiseRectangles(w, h, picture.data());
    return MP_MT_GetOptimizeDeNoiseValue(w, h, picture.data(), 1);
}

struct SPhoto {
    QString path;
    Picture picture;
    int w = 0, h = 0;
    float own = 0.0f; // the measure of the photograph itself: its texture
};

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList photos;
    QString outPath;
    int width = 1920;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--photo"))
            photos << args[i + 1];
        else if (args[i] == QLatin1String("--out"))
            outPath = args[i + 1];
        else if (args[i] == QLatin1String("--width"))
            width = std::max(64, args[i + 1].toInt());
    }
    if (photos.isEmpty()) {
        std::fprintf(stderr, "usage: tavinor_sensorsteps --photo <picture> [--photo ...] [--width N] [--out <table>]\n");
        return 2;
    }
    InstallFreeImageMessageHandler();
    MP_UI_Init("", 4);
    MP_UI_SetShowExecuteKernelOutput(0);
    COptions::getInstance()->m_bPreviewMode = false;

    std::vector<double> linear(65536);
    for (int v = 0; v < 65536; ++v)
        linear[size_t(v)] = ToLinear(double(v) / 65535.0);

    std::vector<SPhoto> scenes;
    for (const QString &path : photos) {
        SPhoto photo;
        photo.path = path;
        if (!LoadPhoto(path, width, &photo.picture, &photo.w, &photo.h)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
            return 1;
        }
        Picture copy = photo.picture;
        photo.own = 100.0f * Measure(copy, photo.w, photo.h);
        std::fprintf(stderr, "photo %s at %dx%d: own x = %.2f\n", qPrintable(path), photo.w, photo.h, photo.own);
        scenes.push_back(std::move(photo));
    }

    QString table = QStringLiteral(
        "# Presets of the sensor-size categories, one per line: <category> <camera ISO>\n"
        "# <step of the \"percent\" ISO ladder, 0..29>. Written by tools/sensorsteps,\n"
        "# which records photographs with a modelled 24-megapixel sensor of each size\n"
        "# and measures them as the program does; the build makes each preset from\n"
        "# the ladder file of its step.\n");
    unsigned seed = 1;
    for (const SSensor &sensor : kSensors) {
        for (const int iso : sensor.isos) {
            const double saturation = SaturationCharge(sensor, iso);
            std::vector<float> xs;
            QString line = QStringLiteral("%1 ISO %2  %3 e-  x/noise =")
                               .arg(QLatin1String(sensor.name), -10)
                               .arg(iso, 6)
                               .arg(saturation, 7, 'f', 0);
            for (const SPhoto &photo : scenes) {
                Picture recorded = Record(photo.picture, linear, saturation, seed++);
                const float x = 100.0f * Measure(recorded, photo.w, photo.h);
                // The sensor's share: the photograph's texture and the noise
                // add up as independent variations do.
                const float noise = std::sqrt(std::max(0.0f, x * x - photo.own * photo.own));
                xs.push_back(noise);
                line += QStringLiteral(" %1/%2").arg(x, 0, 'f', 2).arg(noise, 0, 'f', 2);
            }
            std::vector<float> sorted = xs;
            std::sort(sorted.begin(), sorted.end());
            const size_t n = sorted.size();
            const float median = n % 2 ? sorted[n / 2] : 0.5f * (sorted[n / 2 - 1] + sorted[n / 2]);
            const int step = IsoLadder::StepOf(median / 100.0f);
            line += QStringLiteral("  median %1 -> step %2 (ISO %3)")
                        .arg(median, 0, 'f', 2)
                        .arg(step)
                        .arg(IsoLadder::kIso[step]);
            std::fprintf(stderr, "%s\n", qPrintable(line));
            table += QStringLiteral("%1 %2 %3\n").arg(QLatin1String(sensor.key)).arg(iso).arg(step);
        }
    }
    MP_UI_Release();

    if (!outPath.isEmpty()) {
        QSaveFile out(outPath);
        if (!out.open(QIODevice::WriteOnly) || out.write(table.toUtf8()) < 0 || !out.commit()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(outPath));
            return 1;
        }
    }
    return 0;
}
