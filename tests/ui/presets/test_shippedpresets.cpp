// The shipped effect presets, that is every shipped preset but the ISO
// ladders of the automatic noise reduction (categories "percent" and
// "sharpen"): each one changes a picture when it is applied, and each tile
// sits under a category button and names that category once in its title.
#include "presetfixture.h"

#include "stack/postprocessing.h"
#include "testpicture.h"
#include "ui/presets/hdrpresetsdockwidget.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QMainWindow>

#include <cstdlib>

namespace {

bool isIsoLadder(const QString &category)
{
    return category == QLatin1String("percent") || category == QLatin1String("sharpen");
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

// In German and in English every shipped effect tile is shown by exactly one
// category button (not only by "Alle"), and its title names that category
// once: "Web Schärfe", never "Web Webschärfe".
TEST(ShippedEffectPresets, EachTileHasACategoryItsTitleNamesOnce)
{
    ShippedFolderHost host;
    QMainWindow parent;
    ForEachInterfaceLanguage({"de_DE", "en_GB"}, [&](const char *) {
        HDRPresetsDockWidget dock(QStringLiteral("Presets"), &parent);
        QList<HDRPresetGroupBox *> tiles;
        for (int i = 0; i < dock.GetPresetCount(); ++i)
            if (!isIsoLadder(dock.GetPresetGroupBox(unsigned(i))->m_pPostProcessing->GetCategory()))
                tiles << dock.GetPresetGroupBox(unsigned(i));
        EXPECT_FALSE(tiles.isEmpty());

        // The category buttons: all but "Alle", "Benutzer" and the favourites.
        QMap<HDRPresetGroupBox *, QStringList> shownBy;
        for (int b = 2; dock.FilterButton(b); ++b) {
            if (dock.FilterButton(b)->m_strKey == QLatin1String("favourites"))
                continue;
            dock.FilterButton(b)->click();
            for (HDRPresetGroupBox *tile : tiles)
                if (tile->m_bVisible)
                    shownBy[tile] << dock.GetCategoryName(b);
        }
        for (HDRPresetGroupBox *tile : tiles) {
            const QString title = tile->title();
            SCOPED_TRACE(title.toStdString());
            if (shownBy[tile].size() != 1) {
                ADD_FAILURE() << "shown by the buttons: " << shownBy[tile].join(QStringLiteral(", ")).toStdString();
                continue;
            }
            EXPECT_EQ(title.count(shownBy[tile].first(), Qt::CaseInsensitive), 1);
        }
    });
}

} // namespace
