// Measures what the shipped effect presets do to real photographs, scans
// candidate values for one of them, and writes the chosen values back.
//
// Every preset file is read through the program's preset reader and run
// through its operator stack (the run the program makes for a full-size
// result) over each photograph, scaled to --width pixels and with Gaussian
// noise of --sigma (on the 8-bit scale, each sample on its own, fixed seed)
// added, and over a veiled copy of it: the photograph blended --veil of the
// way towards a light grey before the noise, as haze veils a view. Per preset,
// photograph and copy it prints, against the noisy picture the preset ran on:
//   mean     change of the mean luminance
//   contrast change of the standard deviation of the luminance
//   median, p90  change of the luminance that half / nine tenths of the pixels lie below
//   mid, bright  change of the mean luminance of the pixels in the middle tones
//            (0.25 to 0.55) and in the bright tones (0.65 to 0.95)
//   b/r      change of mean blue over mean red (above 0: cooler)
//   sat      change of the mean saturation
//   edges    change of the corners' brightness relative to the middle's
//   middle   change of the middle third's brightness
//   detail   change of the high-frequency energy of the luminance
//   cnoise   share of the colour error against the clean photograph removed
//   lnoise   share of the luminance error against the clean photograph removed
//   PSNR     against the clean photograph, before -> after, in dB
//
// Usage:
//   tavinor_presetcheck [--settings <folder>] [--photo <picture>]... [--width N]
//                       [--sigma S] [--veil A] [--preset <file or part of its name>]...
//                       [--scan <operator>:<group>[.<value>]=<v1>,<v2>,...]...
//                       [--write] [--png <folder>]
// --settings defaults to the settings folder beside the program's bin/ folder;
// without --preset every effect preset there is measured (the ISO presets,
// categories "percent", "sharpen", "jpg" and "raw", only when named). --scan replaces one
// stored value (operator row and parameter group counted from 0, the value
// within the group from 0, default 0) by each candidate in turn; several
// --scan options run every combination. --write stores the one candidate of
// a single preset in its file through the program's preset writer. --png
// writes the pictures of each run (8 bits) into a folder, for a look.
#include "MP_calc.h"
#include "common/photo.h"
#include "core/options.h"
#include "document/freeimageio.h"
#include "presetfigures.h"
#include "stack/postprocessing.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

using PresetFigures::View;

// Photographs of Debian's plasma-workspace-wallpapers: a lake at sunset with
// bright sky and dark shore, a leaf close up in warm light, a blue sky with
// clouds, a lake at dusk in blue, and coloured cups indoors.
const char *const kDefaultPhotos[] = {
    "/usr/share/wallpapers/EveningGlow/contents/images/1920x1080.jpg",
    "/usr/share/wallpapers/FallenLeaf/contents/images/1920x1080.jpg",
    "/usr/share/wallpapers/Kite/contents/images/1920x1080.jpg",
    "/usr/share/wallpapers/DarkestHour/contents/images/1920x1080.jpg",
    "/usr/share/wallpapers/ColorfulCups/contents/images/2560x1600.jpg",
};

// A photograph or a copy of it, interleaved 16-bit RGB.
struct Frame {
    int width = 0, height = 0;
    Picture rgb;
    View view() const { return View{rgb.data(), width, height}; }
};

struct Photo {
    QString name;
    Frame clean, noisy, veiledClean, veiledNoisy;
};

// One stored value to replace: operator row, parameter group, value.
struct Axis {
    int op = 0, group = 0, value = 0;
    std::vector<float> candidates;
};

bool SavePng(const View &v, const QString &path)
{
    QImage image(v.width, v.height, QImage::Format_RGB888);
    for (int y = 0; y < v.height; ++y) {
        uchar *line = image.scanLine(y);
        for (int x = 0; x < v.width * 3; ++x)
            line[x] = uchar(v.rgb[size_t(y) * size_t(v.width) * 3 + size_t(x)] >> 8);
    }
    return image.save(path, "PNG");
}

// "1:0.2=0.25,0.3" -> operator 1, group 0, value 2, candidates 0.25 and 0.3.
// Candidates are taken as the preset file stores them, in thousandths.
bool ParseAxis(const QString &text, Axis *axis)
{
    const int colon = text.indexOf(QLatin1Char(':')), equals = text.indexOf(QLatin1Char('='));
    if (colon < 1 || equals < colon + 2)
        return false;
    bool ok = false;
    axis->op = text.left(colon).toInt(&ok);
    if (!ok)
        return false;
    const QStringList slot = text.mid(colon + 1, equals - colon - 1).split(QLatin1Char('.'));
    axis->group = slot[0].toInt(&ok);
    if (!ok || slot.size() > 2)
        return false;
    if (slot.size() == 2) {
        axis->value = slot[1].toInt(&ok);
        if (!ok || axis->value < 0 || axis->value >= MP_PARAM_VALUES)
            return false;
    }
    for (const QString &c : text.mid(equals + 1).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const double v = c.toDouble(&ok);
        if (!ok)
            return false;
        axis->candidates.push_back(float(std::lround(v * 1000.0)) / 1000.0f);
    }
    return !axis->candidates.empty();
}

QString Describe(const CPostProcessing &preset)
{
    QStringList rows;
    for (const SOperator &op : preset.m_vecOperators) {
        QStringList values;
        for (const SParameter &p : op.vecParameters)
            if (p.eType == eSLIDER)
                values << QString::number(p.pfValues[0], 'f', 3);
        rows << QStringLiteral("%1(%2)").arg(op.strKernel.mid(12), values.join(QLatin1Char('/')));
    }
    return rows.join(QStringLiteral(" + "));
}

void PrintHeader()
{
    std::printf("  %-14s %-6s %7s %9s %7s %7s %7s %7s %7s %7s %7s %7s %7s %7s %7s  %s\n", "photo", "copy", "mean",
                "contrast", "median", "p90", "mid", "bright", "b/r", "sat", "edges", "middle", "detail", "cnoise",
                "lnoise", "PSNR");
}

void PrintRow(const QString &photo, const char *copy, const PresetFigures::Effect &e)
{
    auto pc = [](double v) { return 100.0 * v; };
    std::printf("  %-14s %-6s %+6.1f%% %+8.1f%% %+6.1f%% %+6.1f%% %+6.1f%% %+6.1f%% %+6.1f%% %+6.1f%% %+6.1f%% %+6.1f%% "
                "%+6.0f%% %+6.0f%% %+6.0f%%  %.2f -> %.2f\n",
                qPrintable(photo.left(14)), copy, pc(e.mean), pc(e.contrast), pc(e.median), pc(e.p90),
                pc(e.middleTones), pc(e.brightTones), pc(e.blueRed),
                pc(e.saturation), pc(e.edges), pc(e.middle), pc(e.detail), pc(e.colourNoise), pc(e.lumaNoise),
                e.psnrBefore, e.psnrAfter);
}

// Runs `preset` over every photograph and its veiled copy and prints a row for each.
void MeasurePreset(CPostProcessing &preset, const std::vector<Photo> &photos, const QString &png,
                   const QString &tag)
{
    PrintHeader();
    for (const Photo &photo : photos) {
        const struct {
            const char *name;
            const Frame &noisy, &clean;
        } copies[] = {{"clear", photo.noisy, photo.clean}, {"veiled", photo.veiledNoisy, photo.veiledClean}};
        for (const auto &copy : copies) {
            const std::vector<uint16_t> result = PresetFigures::Run(preset, copy.noisy.view());
            if (result.empty()) {
                std::printf("  %-14s %-6s no result\n", qPrintable(photo.name), copy.name);
                continue;
            }
            const View after{result.data(), copy.noisy.width, copy.noisy.height};
            PrintRow(photo.name, copy.name, PresetFigures::Compare(copy.noisy.view(), after, copy.clean.view()));
            if (!png.isEmpty()) {
                const QString stem = QDir(png).filePath(photo.name + QLatin1Char('_') + QLatin1String(copy.name));
                SavePng(copy.noisy.view(), stem + QStringLiteral("_in.png"));
                SavePng(after, stem + QLatin1Char('_') + tag + QStringLiteral(".png"));
            }
        }
    }
}

// The ISO presets of the automatic noise reduction: the two ladders and the
// sensor sizes made from the first.
bool IsIsoPreset(const QString &category)
{
    return category == QLatin1String("percent") || category == QLatin1String("sharpen")
        || category == QLatin1String("jpg") || category == QLatin1String("raw");
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QString settings = QDir(app.applicationDirPath()).filePath(QStringLiteral("../settings"));
    QStringList photoPaths, presetNames;
    QString png;
    int width = 960;
    double sigma = 12.0, veil = 0.45;
    bool write = false;
    std::vector<Axis> axes;

    const QStringList args = app.arguments();
    auto usage = [] {
        std::fprintf(stderr, "usage: tavinor_presetcheck [--settings <folder>] [--photo <picture>]... [--width N] "
                             "[--sigma S] [--veil A] [--preset <name>]... [--scan <op>:<group>[.<value>]=<v1>,...]... "
                             "[--write] [--png <folder>]\n");
        return 2;
    };
    for (int i = 1; i < args.size(); ++i) {
        const QString &a = args[i];
        if (a == QLatin1String("--write")) {
            write = true;
            continue;
        }
        if (i + 1 >= args.size())
            return usage();
        const QString &v = args[++i];
        if (a == QLatin1String("--settings"))
            settings = v;
        else if (a == QLatin1String("--photo"))
            photoPaths << v;
        else if (a == QLatin1String("--preset"))
            presetNames << v;
        else if (a == QLatin1String("--png"))
            png = v;
        else if (a == QLatin1String("--width"))
            width = std::max(64, v.toInt());
        else if (a == QLatin1String("--sigma"))
            sigma = v.toDouble();
        else if (a == QLatin1String("--veil"))
            veil = std::clamp(v.toDouble(), 0.0, 1.0);
        else if (a == QLatin1String("--scan")) {
            Axis axis;
            if (!ParseAxis(v, &axis)) {
                std::fprintf(stderr, "cannot read the scan %s\n", qPrintable(v));
                return 2;
            }
            axes.push_back(axis);
        } else
            return usage();
    }
    if (photoPaths.isEmpty())
        for (const char *p : kDefaultPhotos)
            photoPaths << QString::fromUtf8(p);
    if (!png.isEmpty() && !QDir().mkpath(png)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(png));
        return 1;
    }

    // The preset files: named ones (a path, or a part of a file name in the
    // settings folder), or every effect preset there.
    QStringList files;
    const QDir folder(settings);
    const QStringList shipped = folder.entryList({QStringLiteral("tavinpp_v3_*.ini")}, QDir::Files, QDir::Name);
    for (const QString &name : presetNames) {
        if (QFileInfo(name).isFile()) {
            files << name;
            continue;
        }
        const QStringList hits = shipped.filter(name);
        if (hits.isEmpty()) {
            std::fprintf(stderr, "no preset %s in %s\n", qPrintable(name), qPrintable(folder.path()));
            return 1;
        }
        for (const QString &hit : hits)
            files << folder.filePath(hit);
    }
    const bool named = !files.isEmpty();
    if (!named)
        for (const QString &name : shipped)
            files << folder.filePath(name);
    if (files.isEmpty()) {
        std::fprintf(stderr, "no presets in %s\n", qPrintable(folder.path()));
        return 1;
    }
    size_t combinations = 1;
    for (const Axis &axis : axes)
        combinations *= axis.candidates.size();
    if (write && (files.size() != 1 || combinations != 1 || axes.empty())) {
        std::fprintf(stderr, "--write needs one preset and one candidate per --scan\n");
        return 2;
    }

    InstallFreeImageMessageHandler();
    MP_UI_Init("", 4);
    MP_UI_SetShowExecuteKernelOutput(0);
    COptions::getInstance()->m_bPreviewMode = false;

    std::vector<Photo> photos;
    for (int k = 0; k < photoPaths.size(); ++k) {
        Photo photo;
        if (!LoadPhoto(photoPaths[k], width, &photo.clean.rgb, &photo.clean.width, &photo.clean.height)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(photoPaths[k]));
            return 1;
        }
        // The wallpaper's folder names the photograph.
        photo.name = QFileInfo(photoPaths[k]).dir().absolutePath().section(QLatin1Char('/'), -3, -3);
        if (photo.name.isEmpty())
            photo.name = QFileInfo(photoPaths[k]).baseName();
        const double s = sigma * 257.0;
        photo.noisy = photo.clean;
        PresetFigures::AddNoise(photo.noisy.rgb, s, 1000u + unsigned(k));
        photo.veiledClean = photo.clean;
        photo.veiledClean.rgb = PresetFigures::Veiled(photo.clean.view(), veil, 0.8);
        photo.veiledNoisy = photo.veiledClean;
        PresetFigures::AddNoise(photo.veiledNoisy.rgb, s, 2000u + unsigned(k));
        const PresetFigures::Tone clear = PresetFigures::Measure(photo.noisy.view()),
                                  veiled = PresetFigures::Measure(photo.veiledNoisy.view());
        std::printf("photo %s: %s at %dx%d, noise sigma %.1f of 255, veil %.0f %%; luminance mean/median/p90 "
                    "%.2f/%.2f/%.2f, veiled %.2f/%.2f/%.2f\n",
                    qPrintable(photo.name), qPrintable(photoPaths[k]), photo.clean.width, photo.clean.height, sigma,
                    100.0 * veil, clear.mean, clear.median, clear.p90, veiled.mean, veiled.median, veiled.p90);
        photos.push_back(std::move(photo));
    }

    int status = 0;
    for (const QString &file : files) {
        CPostProcessing preset;
        preset.SetSettingsPath(file);
        if (!preset.FromSettings()) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(file), qPrintable(preset.GetLastPresetError()));
            status = 1;
            continue;
        }
        if (!named && IsIsoPreset(preset.GetCategory()))
            continue;
        std::printf("\n%s \"%s\"\n", qPrintable(QFileInfo(file).fileName()),
                    qPrintable(preset.GetUntranslatedDisplayName()));
        for (const Axis &axis : axes)
            if (axis.op >= preset.m_vecOperators.size()
                || axis.group >= preset.m_vecOperators[axis.op].vecParameters.size()) {
                std::fprintf(stderr, "%s has no parameter group %d:%d\n", qPrintable(file), axis.op, axis.group);
                return 1;
            }
        const QVector<SOperator> stored = preset.m_vecOperators;
        for (size_t c = 0; c < combinations; ++c) {
            preset.m_vecOperators = stored;
            size_t rest = c;
            for (const Axis &axis : axes) {
                preset.m_vecOperators[axis.op].vecParameters[axis.group].pfValues[axis.value] =
                    axis.candidates[rest % axis.candidates.size()];
                rest /= axis.candidates.size();
            }
            std::printf("%s%s\n", axes.empty() ? "stored: " : "candidate: ", qPrintable(Describe(preset)));
            MeasurePreset(preset, photos, png,
                          QFileInfo(file).completeBaseName() + QStringLiteral("_%1").arg(c));
        }
        if (write) {
            if (preset.ToSettings(file, false))
                std::printf("written: %s\n", qPrintable(file));
            else {
                std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(file),
                             qPrintable(preset.GetLastPresetError()));
                status = 1;
            }
        }
    }
    CPostProcessing::DeleteBuffer();
    MP_UI_Release();
    return status;
}
