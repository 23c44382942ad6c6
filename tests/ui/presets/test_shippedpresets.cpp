// The shipped effect presets, that is every shipped preset but the ISO
// presets of the automatic noise reduction (categories "percent" and
// "sharpen") and of the sensor sizes ("jpg" and "raw"): each one does to a
// picture what its name promises, and each tile's title reads as one phrase.
#include "presetfixture.h"

#include "presetfigures.h"
#include "stack/postprocessing.h"
#include "testpicture.h"
#include "ui/presets/hdrpresetsdockwidget.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QMainWindow>
#include <QRegularExpression>

#include <algorithm>
#include <vector>

namespace {

// The ISO presets: the two ladders, and the sensor sizes made from the first.
bool isIsoLadder(const QString &category)
{
    return category == QLatin1String("percent") || category == QLatin1String("sharpen")
        || category == QLatin1String("jpg") || category == QLatin1String("raw");
}

using PresetFigures::Effect;
using PresetFigures::View;

View ViewOf(const TestPicture::Image &image)
{
    return View{image.data.data(), image.width, image.height};
}

// A clean picture and the noisy one a preset runs on: Gaussian noise of
// sigma 12 on the 8-bit scale, each sample on its own.
struct Scene {
    TestPicture::Image clean, noisy;
    Scene(const TestPicture::Image &picture, uint32_t seed) : clean(picture), noisy(picture)
    {
        PresetFigures::AddNoise(noisy.data, 12.0 * 257.0, seed);
    }
};

// The natural picture stretched to the full tonal range of a clear
// photograph (its darkest sample at 2 %, its brightest at 98 %).
TestPicture::Image ClearPicture()
{
    TestPicture::Image picture = TestPicture::natural(256, 192, 7, 0.0f);
    const auto [lo, hi] = std::minmax_element(picture.data.begin(), picture.data.end());
    const double low = *lo, scale = 0.96 * 65535.0 / std::max(1.0, double(*hi) - low);
    for (uint16_t &v : picture.data)
        v = uint16_t(0.02 * 65535.0 + (v - low) * scale);
    return picture;
}

// The same scene veiled by haze: blended 45 % of the way towards a light grey.
TestPicture::Image Veiled(const TestPicture::Image &clear)
{
    TestPicture::Image veiled = clear;
    veiled.data = PresetFigures::Veiled(ViewOf(clear), 0.45, 0.8);
    return veiled;
}

// The same scene after sunset: its luminance at 60 % in the blue of a dusk
// sky (the sky's hue in a photograph of a lake at dusk).
TestPicture::Image Dusk(const TestPicture::Image &clear)
{
    constexpr double kBlue[3] = {0.277, 0.448, 0.631};
    constexpr double kBlueLuma = 0.299 * kBlue[0] + 0.587 * kBlue[1] + 0.114 * kBlue[2];
    TestPicture::Image dusk = clear;
    for (size_t i = 0; i < clear.data.size(); i += 3) {
        const uint16_t *p = clear.data.data() + i;
        const double y = 0.6 * (0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2]) / kBlueLuma;
        for (int c = 0; c < 3; ++c)
            dusk.data[i + c] = uint16_t(std::min(65535.0, y * kBlue[c]));
    }
    return dusk;
}

// What a preset did to the clear, the veiled and the dusk scene.
struct Runs {
    Effect clear, veiled, dusk;
};

// One measured side of a promise: `value` (in per cent, or dB where `unit`
// says so) must lie in [low, high].
struct Bound {
    const char *figure;
    double (*value)(const Runs &);
    double low, high;
    const char *unit;
};

constexpr double kOpen = 1e9;

// A shipped preset, what its name promises and the figures that state it.
struct Promise {
    const char *file;
    const char *name;
    const char *promise;
    std::vector<Bound> bounds;
};

double pc(double ratio) { return 100.0 * ratio; }
double psnrGain(const Effect &e) { return e.psnrAfter - e.psnrBefore; }

const std::vector<Promise> &Promises()
{
    static const std::vector<Promise> promises = {
        {"tavinpp_v3_s01_klar.ini", "Klar und frisch", "more colour, the brightness kept",
         {{"saturation", [](const Runs &r) { return pc(r.clear.saturation); }, 5, kOpen, "%"},
          {"mean brightness", [](const Runs &r) { return pc(r.clear.mean); }, -3, 3, "%"}}},
        {"tavinpp_v3_s02_weich.ini", "Weicher Kontrast", "softer, the brightness within 15 %",
         {{"global contrast", [](const Runs &r) { return pc(r.clear.contrast); }, -kOpen, -8, "%"},
          {"mean brightness", [](const Runs &r) { return pc(r.clear.mean); }, -15, 15, "%"},
          {"mean brightness of the veiled scene", [](const Runs &r) { return pc(r.veiled.mean); }, -15, 15, "%"}}},
        {"tavinpp_v3_s03_rohdetail.ini", "Rohdetails", "more fine detail, the brightness kept",
         {{"high-frequency energy", [](const Runs &r) { return pc(r.clear.detail); }, 15, kOpen, "%"},
          {"mean brightness", [](const Runs &r) { return pc(r.clear.mean); }, -3, 3, "%"}}},
        {"tavinpp_v3_s04_rohlicht.ini", "Lichter retten",
         "bright tones down clearly more than the middle tones, the middle within a few per cent",
         {{"bright tones", [](const Runs &r) { return pc(r.clear.brightTones); }, -kOpen, -4, "%"},
          {"bright tones against the middle tones",
           [](const Runs &r) { return pc(r.clear.brightTones - r.clear.middleTones); }, -kOpen, -5, "%"},
          {"middle tones", [](const Runs &r) { return pc(r.clear.middleTones); }, -4, 4, "%"}}},
        {"tavinpp_v3_s05_handy.ini", "Entrauschen", "colour noise at least halved, denoised",
         {{"colour noise removed", [](const Runs &r) { return pc(r.clear.colourNoise); }, 50, kOpen, "%"},
          {"PSNR gain", [](const Runs &r) { return psnrGain(r.clear); }, 3, kOpen, " dB"}}},
        {"tavinpp_v3_s06_handyfarbe.ini", "Farben", "more colour",
         {{"saturation", [](const Runs &r) { return pc(r.clear.saturation); }, 15, kOpen, "%"},
          {"mean brightness", [](const Runs &r) { return pc(r.clear.mean); }, -8, 8, "%"}}},
        {"tavinpp_v3_s07_web.ini", "Schärfe", "sharper, the brightness kept",
         {{"high-frequency energy", [](const Runs &r) { return pc(r.clear.detail); }, 50, kOpen, "%"},
          {"mean brightness", [](const Runs &r) { return pc(r.clear.mean); }, -2, 2, "%"}}},
        {"tavinpp_v3_s08_webdunst.ini", "Dunst entfernen",
         "a veiled scene gains contrast, a clear one darkens by at most a few per cent",
         {{"global contrast of the veiled scene", [](const Runs &r) { return pc(r.veiled.contrast); }, 10, kOpen, "%"},
          {"mean brightness of the clear scene", [](const Runs &r) { return pc(r.clear.mean); }, -6, kOpen, "%"}}},
        {"tavinpp_v3_s09_nacht.ini", "Stadtlichter", "denoised, the brightness kept",
         {{"PSNR gain", [](const Runs &r) { return psnrGain(r.clear); }, 3, kOpen, " dB"},
          {"mean brightness", [](const Runs &r) { return pc(r.clear.mean); }, -2, 2, "%"}}},
        {"tavinpp_v3_s10_himmel.ini", "Sternenhimmel", "a blue evening sky denoised, other colours kept",
         {{"PSNR gain of the dusk scene", [](const Runs &r) { return psnrGain(r.dusk); }, 1.5, kOpen, " dB"},
          {"high-frequency energy of the clear scene", [](const Runs &r) { return pc(r.clear.detail); }, -15,
           kOpen, "%"}}},
        {"tavinpp_v3_s11_mond.ini", "Mondlicht", "cooler",
         {{"blue over red", [](const Runs &r) { return pc(r.clear.blueRed); }, 10, kOpen, "%"},
          {"mean brightness", [](const Runs &r) { return pc(r.clear.mean); }, -5, 5, "%"}}},
        {"tavinpp_v3_s12_rahmen.ini", "Dunkler Rand", "corners darker, the middle kept",
         {{"corners against the middle", [](const Runs &r) { return pc(r.clear.edges); }, -kOpen, -15, "%"},
          {"middle", [](const Runs &r) { return pc(r.clear.middle); }, -4, 4, "%"}}},
    };
    return promises;
}

QString Figure(double v, const char *unit)
{
    return QString::asprintf("%+.1f%s", v, unit);
}

std::string Needs(const Bound &b)
{
    QStringList needs;
    if (b.low > -kOpen)
        needs << QStringLiteral("at least ") + Figure(b.low, b.unit);
    if (b.high < kOpen)
        needs << QStringLiteral("at most ") + Figure(b.high, b.unit);
    return needs.join(QStringLiteral(" and ")).toStdString();
}

// Runs a preset over a scene's noisy picture and measures what it did.
Effect RunOver(CPostProcessing &preset, const Scene &scene)
{
    const std::vector<uint16_t> result = PresetFigures::Run(preset, ViewOf(scene.noisy));
    EXPECT_EQ(result.size(), scene.noisy.data.size());
    if (result.size() != scene.noisy.data.size())
        return {};
    return PresetFigures::Compare(ViewOf(scene.noisy), View{result.data(), scene.noisy.width, scene.noisy.height},
                                  ViewOf(scene.clean));
}

// Every shipped effect preset, read by the program's reader from the build
// tree and run through its operator stack over noisy scenes, keeps the
// promise of its name: a table row per preset file states the figures and
// their bounds, and a failure names the preset, its promise and the figure
// that broke it. A shipped effect preset without a row fails too.
TEST(ShippedEffectPresets, EachOneKeepsThePromiseOfItsName)
{
    EngineSession engine;
    const TestPicture::Image clear = ClearPicture();
    const Scene clearScene(clear, 11), veiledScene(Veiled(clear), 12), duskScene(Dusk(clear), 13);

    const QDir folder(ShippedFolderHost::SettingsFolder());
    QStringList withoutPromise;
    for (const QString &name : folder.entryList({QStringLiteral("tavinpp_v3_*.ini")}, QDir::Files, QDir::Name)) {
        CPostProcessing preset;
        preset.SetSettingsPath(folder.filePath(name));
        ASSERT_TRUE(preset.FromSettings()) << name.toStdString() << ": " << preset.GetLastPresetError().toStdString();
        if (!isIsoLadder(preset.GetCategory()))
            withoutPromise << name;
    }
    for (const Promise &p : Promises()) {
        SCOPED_TRACE(p.file);
        withoutPromise.removeAll(QLatin1String(p.file));
        CPostProcessing preset;
        preset.SetSettingsPath(folder.filePath(QLatin1String(p.file)));
        ASSERT_TRUE(preset.FromSettings()) << preset.GetLastPresetError().toStdString();
        EXPECT_EQ(preset.GetUntranslatedDisplayName(), QString::fromUtf8(p.name));
        const Runs runs{RunOver(preset, clearScene), RunOver(preset, veiledScene), RunOver(preset, duskScene)};
        for (const Bound &b : p.bounds) {
            const double v = b.value(runs);
            EXPECT_TRUE(v >= b.low && v <= b.high)
                << p.file << " \"" << p.name << "\" (" << p.promise << "): " << b.figure << " is "
                << Figure(v, b.unit).toStdString() << ", the promise needs " << Needs(b);
        }
    }
    EXPECT_TRUE(withoutPromise.isEmpty()) << "shipped effect presets without a promise in this table: "
                                          << withoutPromise.join(QStringLiteral(", ")).toStdString();
}

// The words that name each category in German and in English. A tile names
// its category once, with the label in front of its name, and its name never
// names it again.
struct SCategoryWords {
    const char *key;
    QStringList words;
};
const SCategoryWords kCategoryWords[] = {
    {"percent", {"Prozent", "Percent"}},      {"sharpen", {"Schärf", "Sharp"}},
    {"jpg", {"APS-C"}},                        {"raw", {"Vollformat", "Full frame"}},
    {"mobile", {"Mobil", "Handy", "Phone"}},   {"web", {"Web", "Internet"}},
    {"nightshot", {"Nacht", "Night"}},         {"astro", {"Astronom"}},
};

// The sensor sizes hold the noise reduction of the ISO ladder, named "ISO <n>".
const QRegularExpression kIsoName(QStringLiteral("^ISO \\d+$"));

bool isSensorSize(const QString &category)
{
    return category == QLatin1String("jpg") || category == QLatin1String("raw");
}

int namings(const QString &title, const QString &category)
{
    int n = 0;
    for (const SCategoryWords &entry : kCategoryWords)
        if (category == QLatin1String(entry.key))
            for (const QString &word : entry.words)
                n += int(title.count(word, Qt::CaseInsensitive));
    return n;
}

// The category buttons that show `tile` when clicked, by label: all but
// "Alle", "Benutzer" and the favourites.
QStringList shownBy(HDRPresetsDockWidget &dock, HDRPresetGroupBox *tile)
{
    QStringList labels;
    for (int b = 2; dock.FilterButton(b); ++b) {
        // A disabled button (an empty category) takes no click.
        if (b == dock.FavouritesButtonIndex() || !dock.FilterButton(b)->isEnabled())
            continue;
        dock.FilterButton(b)->click();
        if (tile->m_bVisible)
            labels << dock.GetCategoryName(b);
    }
    return labels;
}

// In German and in English every shipped tile's title reads as one phrase:
// the label of the one category button that shows it, a blank and its name
// ("Web Schärfe", "APS-C ISO 3200"), or its name alone when it has no
// category; an effect preset sits under a category that describes its use or
// under none, never under a sensor size ("APS-C Dunkler Rand"); and a title
// names its category at most once ("Web Webschärfe", "Mobile Handyfoto
// entrauschen" and "Night shot City at night" name it twice).
TEST(ShippedEffectPresets, EachTitleReadsAsOnePhrase)
{
    ShippedFolderHost host;
    QMainWindow parent;
    ForEachInterfaceLanguage({"de_DE", "en_GB"}, [&](const char *) {
        HDRPresetsDockWidget dock(QStringLiteral("Presets"), &parent);
        ASSERT_GT(dock.GetPresetCount(), 0);
        for (int i = 0; i < dock.GetPresetCount(); ++i) {
            HDRPresetGroupBox *tile = dock.GetPresetGroupBox(unsigned(i));
            const CPostProcessing *preset = tile->m_pPostProcessing;
            const QString category = preset->GetCategory(), name = preset->GetDisplayName(), title = tile->title();
            SCOPED_TRACE(title.toStdString());
            if (isSensorSize(category))
                EXPECT_TRUE(kIsoName.match(preset->GetUntranslatedDisplayName()).hasMatch())
                    << "an effect preset under a sensor size";
            const QStringList buttons = shownBy(dock, tile);
            if (category.isEmpty()) {
                EXPECT_EQ(title, name);
                EXPECT_TRUE(buttons.isEmpty()) << buttons.join(QStringLiteral(", ")).toStdString();
                continue;
            }
            ASSERT_EQ(buttons.size(), 1) << "shown by: " << buttons.join(QStringLiteral(", ")).toStdString();
            EXPECT_EQ(title, buttons.first() + QLatin1Char(' ') + name);
            EXPECT_EQ(namings(title, category), 1);
        }
    });
}

// An effect preset without a category is one of "Alle": counted there and
// nowhere else, found by its name as title, shown under "Alle" and by a
// search for its name, and hidden by every category button.
TEST(ShippedEffectPresets, ThoseWithoutACategoryAreFoundCountedAndFilteredUnderAll)
{
    ShippedFolderHost host;
    QMainWindow parent;
    ForEachInterfaceLanguage({"de_DE", "en_GB"}, [&](const char *) {
        HDRPresetsDockWidget dock(QStringLiteral("Presets"), &parent);
        QList<HDRPresetGroupBox *> plain;
        for (int i = 0; i < dock.GetPresetCount(); ++i)
            if (dock.GetPresetGroupBox(unsigned(i))->m_pPostProcessing->GetCategory().isEmpty())
                plain << dock.GetPresetGroupBox(unsigned(i));
        ASSERT_FALSE(plain.isEmpty()) << "no shipped effect preset without a category";

        int counted = 0;
        for (int b = 1; dock.FilterButton(b); ++b)
            if (b != dock.FavouritesButtonIndex()) {
                const QString text = dock.FilterButton(b)->text();
                const int colon = int(text.lastIndexOf(QStringLiteral(": ")));
                counted += colon < 0 ? 0 : text.mid(colon + 2).toInt();
            }
        EXPECT_EQ(dock.FilterButton(0)->text(),
                  dock.GetCategoryName(0) + QStringLiteral(": %1").arg(dock.GetPresetCount()));
        EXPECT_EQ(counted + plain.size(), dock.GetPresetCount()) << "counted by a category button";

        for (HDRPresetGroupBox *tile : plain) {
            const QString name = tile->m_pPostProcessing->GetDisplayName();
            SCOPED_TRACE(name.toStdString());
            EXPECT_EQ(dock.GetPresetGroupBoxByTitle(name), tile);
            dock.FilterButton(0)->click();
            EXPECT_TRUE(tile->m_bVisible) << "under \"" << dock.GetCategoryName(0).toStdString() << "\"";
            EXPECT_TRUE(shownBy(dock, tile).isEmpty());
            dock.SearchLineEdit()->setText(name);
            EXPECT_TRUE(dock.IsFilterButtonChecked(0));
            EXPECT_TRUE(tile->m_bVisible) << "by a search for its name";
            dock.SearchLineEdit()->clear();
        }
    });
}

} // namespace
