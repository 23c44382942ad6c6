// The shipped preset "Dunkler Rand" in the real main window: a click on its
// tile darkens the corners of the open photograph and leaves its middle
// nearly as it was.
#include "mainwindowfixture.h"

#include "noisytiff.h"
#include "ui/panels/postprocessingdock.h"
#include "ui/presets/hdrpresetgroupbox.h"
#include "ui/presets/hdrpresetsdockwidget.h"
#include "ui/widgets/exposurelabel.h"

#include <QTest>

#include <algorithm>

namespace {

// Mean of all channels over the square of a twentieth of the width around
// (fx, fy), given in fractions of the picture's width and height.
double patchMean(const unsigned short *pixels, int width, int height, double fx, double fy)
{
    const int half = std::max(1, width / 40);
    const int cx = int(fx * width), cy = int(fy * height);
    double sum = 0.0;
    int n = 0;
    for (int y = std::max(0, cy - half); y < std::min(height, cy + half); ++y)
        for (int x = std::max(0, cx - half); x < std::min(width, cx + half); ++x)
            for (int c = 0; c < 3; ++c, ++n)
                sum += pixels[(size_t(y) * size_t(width) + size_t(x)) * 3 + size_t(c)];
    return n ? sum / n : 0.0;
}

HDRPresetGroupBox *tileNamed(HDRPresetsDockWidget *presets, const QString &untranslated)
{
    for (int i = 0; i < presets->GetPresetCount(); ++i)
        if (presets->GetPresetGroupBox(unsigned(i))->m_pPostProcessing->GetUntranslatedDisplayName() == untranslated)
            return presets->GetPresetGroupBox(unsigned(i));
    return nullptr;
}

using DarkEdgePresetTest = MainWindowTest;

TEST_F(DarkEdgePresetTest, ClickOnTheTileDarkensTheCornersAndKeepsTheMiddle)
{
    KeptOptions options;
    COptions::getInstance()->m_bRealTimeMode = true;
    build();
    m_window->show();
    const QString photo = NoisyTiff::write(m_home.path() + QStringLiteral("/photo.tif"), 400, 300, 9, 1200.0f);
    ASSERT_FALSE(photo.isEmpty());
    m_window->loadImage(photo, true);
    ASSERT_NE(m_window->m_pExposureSeries, nullptr);
    // The analog grain, on by default, adds noise of its own.
    HDRPostProcessingDockWidget *panel = m_window->m_pPostProcessingDock;
    if (panel->m_pGrainAnalogButton->isChecked())
        panel->m_pGrainAnalogButton->click();

    HDRPresetGroupBox *tile = tileNamed(m_window->m_pPresetsDock, QStringLiteral("Dunkler Rand"));
    ASSERT_NE(tile, nullptr);
    QTest::mouseClick(tile->m_pLabel, Qt::LeftButton);
    ASSERT_EQ(m_window->m_pCurrentPostProcessing, tile->m_pPostProcessing);

    int w = 0, h = 0, mw = 0, mh = 0;
    const unsigned short *result = m_window->GetActualResultBuffer(&w, &h);
    const unsigned short *master = m_window->GetActualMasterBuffer(&mw, &mh);
    ASSERT_TRUE(result && master && w > 40 && h > 40 && mw > 40 && mh > 40);
    auto gain = [&](double fx, double fy) {
        return patchMean(result, w, h, fx, fy) / patchMean(master, mw, mh, fx, fy);
    };
    EXPECT_NEAR(gain(0.5, 0.5), 1.0, 0.03);
    for (const auto &[fx, fy] : {std::pair{0.05, 0.05}, std::pair{0.95, 0.05}, std::pair{0.05, 0.95},
                                 std::pair{0.95, 0.95}})
        EXPECT_LT(gain(fx, fy), 0.8) << fx << ", " << fy;
}

} // namespace
