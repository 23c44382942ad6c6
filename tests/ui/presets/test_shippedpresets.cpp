// The shipped effect presets, that is every shipped preset but the ISO
// presets of the automatic noise reduction (categories "percent" and
// "sharpen") and of the sensor sizes ("jpg" and "raw"): each one
// changes a picture when it is applied, and each tile's title reads as one
// phrase.
#include "presetfixture.h"

#include "stack/postprocessing.h"
#include "testpicture.h"
#include "ui/presets/hdrpresetsdockwidget.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QMainWindow>
#include <QRegularExpression>

#include <cstdlib>

namespace {

// The ISO presets: the two ladders, and the sensor sizes made from the first.
bool isIsoLadder(const QString &category)
{
    return category == QLatin1String("percent") || category == QLatin1String("sharpen")
        || category == QLatin1String("jpg") || category == QLatin1String("raw");
}

// Mean absolute difference of two pictures of `samples` 16-bit samples.
double meanDifference(const unsigned short *a, const unsigned short *b, size_t samples)
{
    double sum = 0.0;
    for (size_t i = 0; i < samples; ++i)
        sum += std::abs(int(a[i]) - int(b[i]));
    return samples ? sum / double(samples) : 0.0;
}

// Every shipped effect preset, read by the program's reader from the build
// tree and run through its operator stack over a noisy, coloured picture
// with structure, moves that picture on average by far more than the one
// level a neutral run may leave. The message names each preset that does not.
TEST(ShippedEffectPresets, EachOneChangesThePicture)
{
    constexpr double kLeast = 64.0; // 16-bit levels, about a thousandth of the range
    EngineSession engine;
    const TestPicture::Image picture = TestPicture::natural(256, 192, 7, 2500.0f);

    const QDir folder(ShippedFolderHost::SettingsFolder());
    QStringList tried, idle;
    for (const QString &name : folder.entryList({QStringLiteral("tavinpp_v3_*.ini")}, QDir::Files, QDir::Name)) {
        CPostProcessing preset;
        preset.SetSettingsPath(folder.filePath(name));
        ASSERT_TRUE(preset.FromSettings()) << name.toStdString() << ": " << preset.GetLastPresetError().toStdString();
        if (isIsoLadder(preset.GetCategory()))
            continue;
        tried << name;
        TestPicture::Image copy = picture;
        CPostProcessing::InitBuffer(copy.pixels(), QSize(copy.width, copy.height), QSize(0, 0), false);
        preset.Process(unsigned(copy.width), unsigned(copy.height), false);
        const double moved = meanDifference(CPostProcessing::GetBuffer(), picture.data.data(), picture.data.size());
        if (moved < kLeast)
            idle << QStringLiteral("%1 \"%2\" (%3)").arg(name, preset.GetUntranslatedDisplayName()).arg(moved, 0, 'f', 1);
    }
    EXPECT_FALSE(tried.isEmpty()) << "no effect presets in " << folder.path().toStdString();
    EXPECT_TRUE(idle.isEmpty()) << "presets that leave the picture as it was: "
                                << idle.join(QStringLiteral(", ")).toStdString();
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
