// The presets browser after the automatic noise reduction of the real
// window: one tile stands for the document's stack, and a recompute of the
// preview paints into that tile and no other.
#include "mainwindowfixture.h"

#include "noisytiff.h"
#include "ui/panels/postprocessingdock.h"
#include "ui/presets/hdrpresetgroupbox.h"
#include "ui/presets/hdrpresetsdockwidget.h"
#include "ui/widgets/exposurelabel.h"

#include <QPushButton>

#include <functional>

using PresetSelectionTest = MainWindowTest;

namespace {

QList<HDRPresetGroupBox *> Tiles(HDRMainWindow *window)
{
    QList<HDRPresetGroupBox *> tiles;
    for (int i = 0; i < window->m_pPresetsDock->GetPresetCount(); ++i)
        tiles << window->m_pPresetsDock->GetPresetGroupBox(unsigned(i));
    return tiles;
}

QStringList Highlighted(HDRMainWindow *window)
{
    QStringList titles;
    for (HDRPresetGroupBox *tile : Tiles(window))
        if (tile->m_pLabel->IsChecked())
            titles << tile->title();
    return titles;
}

} // namespace

// Each road ends with the automatic search over the ISO presets: a first
// picture, a second one over it, and a level button. Afterwards exactly one
// tile is highlighted, it holds the document's stack, and a grain change
// recomputes the preview into that tile's thumbnail only.
TEST_F(PresetSelectionTest, AutomaticReductionLeavesOneTileThatTheRecomputePaints)
{
    KeptOptions options;
    COptions::getInstance()->m_bPreviewMode = false; // as the program starts: the search measures full size
    build();
    m_window->show();
    HDRPostProcessingDockWidget *dock = m_window->m_pPostProcessingDock;
    const QString first = NoisyTiff::write(m_home.path() + QStringLiteral("/first.tif"), 480, 360, 5, 4000.0f);
    const QString second = NoisyTiff::write(m_home.path() + QStringLiteral("/second.tif"), 400, 300, 6, 9000.0f);
    ASSERT_FALSE(first.isEmpty());
    ASSERT_FALSE(second.isEmpty());

    const std::pair<const char *, std::function<void()>> roads[] = {
        {"first picture", [&] { m_window->loadImage(first, true); }},
        {"second picture", [&] {
             m_window->m_pSaveProjectAct->setEnabled(false); // no save question
             m_window->loadImage(second, true);
         }},
        {"level \"grainy\"", [&] { dock->m_pDeNoiseAutoLevel3Button->click(); }},
    };
    for (const auto &[name, road] : roads) {
        SCOPED_TRACE(name);
        road();
        ASSERT_NE(m_window->m_pCurrentPostProcessing, nullptr);
        EXPECT_FALSE(dock->m_bDeNoiseAutoOptimize) << "the search ran";

        const QStringList highlighted = Highlighted(m_window.get());
        ASSERT_EQ(highlighted.size(), 1) << highlighted.join(QStringLiteral(", ")).toStdString();
        HDRPresetGroupBox *selected = m_window->m_pPresetsDock->GetSelectedPresetGroupBox();
        ASSERT_NE(selected, nullptr);
        EXPECT_EQ(selected->m_pPostProcessing, m_window->m_pCurrentPostProcessing);
        EXPECT_TRUE(selected->title().contains(QStringLiteral("ISO "))) << selected->title().toStdString();

        QList<qint64> thumbnails;
        for (HDRPresetGroupBox *tile : Tiles(m_window.get()))
            thumbnails << tile->m_pLabel->pixmap().cacheKey();
        dock->m_pGrainAnalogButton->click(); // grain on or off: the preview is computed again
        const QList<HDRPresetGroupBox *> tiles = Tiles(m_window.get());
        for (int i = 0; i < tiles.size(); ++i) {
            const bool repainted = tiles[i]->m_pLabel->pixmap().cacheKey() != thumbnails[i];
            EXPECT_EQ(repainted, tiles[i] == selected) << tiles[i]->title().toStdString();
        }
        dock->m_pGrainAnalogButton->click();
    }
}
