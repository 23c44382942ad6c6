// The preview pipeline on a real series and a real operator stack, the
// exposure displays and the series geometry.
#include "fakewindows.h"
#include "mainwindowfixture.h"

#include "MP_calc.h"
#include "core/options.h"
#include "document/exposure.h"
#include "document/exposureseries.h"
#include "stack/postprocessing.h"
#include "testsupport/testpicture.h"
#include "ui/mainwindow/imagepreview.h"
#include "ui/mainwindow/presettimerstop.h"

#include <QAction>
#include <QPushButton>

#include <functional>
#include <limits>
#include <vector>

namespace {

// Records the runs of the operator stack through the window's host calls.
class ProbeWindow : public HDRMainWindow
{
public:
    using HDRMainWindow::HDRMainWindow;
    void FitToScreenOnFirstCalculation() override
    {
        events << QStringLiteral("start");
        if (onMainRun)
            std::exchange(onMainRun, {})();
        HDRMainWindow::FitToScreenOnFirstCalculation();
    }
    void ReportStatistic(const char *name, int) override
    {
        if (QLatin1String(name) == QLatin1String("m_iHighestPPCalcTime"))
            events << QStringLiteral("end");
    }
    int IncreaseChangeCounter() override
    {
        ++changes;
        return HDRMainWindow::IncreaseChangeCounter();
    }
    QStringList events;
    int changes = 0;
    std::function<void()> onMainRun;
};

FIBITMAP *grey48(int w, int h, uint16_t level)
{
    const TestPicture::Image img = TestPicture::flatNoisy(w, h, level, 300.0f, 7);
    FIBITMAP *b = FreeImage_AllocateT(FIT_RGB16, w, h);
    for (int y = 0; y < h; ++y) {
        auto *row = reinterpret_cast<FIRGB16 *>(FreeImage_GetScanLine(b, h - 1 - y));
        for (int x = 0; x < w; ++x)
            row[x] = FIRGB16{img.at(x, y, 0), img.at(x, y, 1), img.at(x, y, 2)};
    }
    return b;
}

class PipelineTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        m_realTime = COptions::getInstance()->m_bRealTimeMode;
        m_preview = COptions::getInstance()->m_bPreviewMode;
        COptions::getInstance()->m_bPreviewMode = true;
        CapturedOutput quiet;
        m_window = std::make_unique<ProbeWindow>(-1, QString(), QStringLiteral("Linux"));
        probe = static_cast<ProbeWindow *>(m_window.get());
        docks = std::make_unique<FakeStageDocks>(probe);
        probe->SetStageDocks(&docks->exposure, &docks->hdrOperator, &docks->presets, &docks->post);
        probe->show();
    }
    void TearDown() override
    {
        COptions::getInstance()->m_bRealTimeMode = m_realTime;
        COptions::getInstance()->m_bPreviewMode = m_preview;
        MainWindowTest::TearDown();
        docks.reset();
    }

    // A document of `count` exposures of w x h, merged, in the exposure stage.
    void openDocument(int count, int w = 300, int h = 260)
    {
        CapturedOutput quiet;
        ASSERT_TRUE(probe->prepareExposureSeries());
        for (int i = 0; i < count; ++i)
            probe->m_pExposureSeries->Add(
                SExposure{QStringLiteral("/bilder/b%1.tif").arg(i), grey48(w, h, uint16_t(9000 + 20000 * i)), -1.0f});
        probe->m_pExposureSeries->HDR(true, true);
        probe->updateDockWidgets(HDRMainWindow::eEXPOSURE_DOCK);
        probe->updateExposureDisplay(false, true, false);
    }
    // The post stage with the stack current and its tile selected.
    void enterPostStage()
    {
        tile.stack = &stack;
        docks->presets.selected = &tile;
        probe->m_pCurrentPostProcessing = &stack;
        probe->updateDockWidgets(HDRMainWindow::ePOSTPROCESSING_DOCK);
        probe->events.clear();
    }
    int mainRuns() const { return int(probe->events.count(QStringLiteral("start"))); }

    ProbeWindow *probe = nullptr;
    std::unique_ptr<FakeStageDocks> docks;
    CPostProcessing stack;
    FakePresetTile tile;
    bool m_realTime = true;
    bool m_preview = true;
};

TEST_F(PipelineTest, WithoutRealTimeAChangeOnlyOffersTheRefreshButton)
{
    openDocument(1);
    enterPostStage();
    COptions::getInstance()->m_bRealTimeMode = false;
    QPushButton *refresh = probe->m_pImagePreview->m_pRefreshButton;

    stack.m_bChanged = true;
    stack.m_bForced = true;
    probe->updateCurrentPostProcessing();
    EXPECT_TRUE(refresh->isEnabled());
    EXPECT_EQ(tile.buttonEnables, 0) << "a forced change leaves the tile's buttons";
    stack.m_bForced = false;
    probe->updateCurrentPostProcessing();
    EXPECT_EQ(tile.buttonEnables, 1);
    EXPECT_EQ(mainRuns(), 0);

    probe->refreshClicked();
    EXPECT_EQ(mainRuns(), 1);
    EXPECT_FALSE(COptions::getInstance()->m_bRealTimeMode);
    EXPECT_FALSE(stack.m_bRefresh);
    EXPECT_FALSE(refresh->isEnabled());
}

TEST_F(PipelineTest, TileClickPausesThePresetTimerOnceAndRecomputesOnlyANewStack)
{
    openDocument(1);
    enterPostStage();
    COptions::getInstance()->m_bRealTimeMode = true;
    probe->updatePostProcessing(&stack, &tile);
    EXPECT_EQ(docks->presets.timer, (QStringList{QStringLiteral("stop"), QStringLiteral("start 20")}));
    EXPECT_EQ(mainRuns(), 0);
    EXPECT_EQ(HDRPresetTimerStopHelper::m_uiRefCnt, 0u);

    CPostProcessing other;
    FakePresetTile otherTile;
    otherTile.stack = &other;
    probe->updatePostProcessing(&other, &otherTile);
    EXPECT_EQ(mainRuns(), 1);
    EXPECT_EQ(probe->m_pCurrentPostProcessing, &other);
    EXPECT_EQ(docks->post.current, &other);
    EXPECT_TRUE(otherTile.calculated);
}

TEST_F(PipelineTest, AChangeDuringAComputationRunsRightAfterIt)
{
    openDocument(1);
    enterPostStage();
    docks->presets.selected = nullptr;
    COptions::getInstance()->m_bRealTimeMode = true;
    probe->onMainRun = [this] {
        stack.m_bChanged = true;
        probe->updateCurrentPostProcessing();
    };
    stack.m_bChanged = true;
    probe->updateCurrentPostProcessing();
    EXPECT_EQ(probe->events, (QStringList{QStringLiteral("start"), QStringLiteral("end"), QStringLiteral("start"),
                                          QStringLiteral("end")}));
    EXPECT_FALSE(stack.m_bRefresh);
}

TEST_F(PipelineTest, PreviewModeSwitchMergesOnceAtTheNewSize)
{
    openDocument(1, 3000, 2000);
    const QSize preview(probe->m_pExposureSeries->m_iPreviewWidth, probe->m_pExposureSeries->m_iPreviewHeight);
    ASSERT_LT(preview.width(), 3000);
    int w = 0;
    int h = 0;
    for (bool on : {false, true}) {
        probe->changes = 0;
        probe->previewModeToggled(on);
        EXPECT_NE(probe->GetActualHDRBuffer(&w, &h), nullptr);
        EXPECT_EQ(QSize(w, h), on ? preview : QSize(3000, 2000));
        EXPECT_EQ(probe->changes, 1) << "one merge";
    }
}

TEST_F(PipelineTest, WeightMapToggleAndDeletingTheLastExposure)
{
    openDocument(2);
    CExposure *second = probe->m_pExposureSeries->m_vecExposures[1];
    probe->displayExposureWeightmap(second);
    EXPECT_EQ(probe->m_pDisplayedExposure, second);
    probe->displayExposureWeightmap(second);
    EXPECT_EQ(probe->m_pDisplayedExposure, nullptr) << "the second click shows the merged image";

    for (QAction *action : probe->DocumentActions())
        EXPECT_TRUE(action->isEnabled());
    CExposure *master = probe->m_pExposureSeries->m_pMaster;
    CExposure *other = probe->m_pExposureSeries->m_vecExposures[0] == master
                         ? probe->m_pExposureSeries->m_vecExposures[1]
                         : probe->m_pExposureSeries->m_vecExposures[0];
    probe->deleteExposure(other);
    EXPECT_EQ(probe->m_pExposureSeries->GetNumExposures(), 1);
    probe->m_pExposureSeries->Remove(probe->m_pExposureSeries->m_vecExposures[0], true, true);
    probe->updateExposureDisplay(false, true, false);
    EXPECT_GE(probe->DocumentActions().size(), 5);
    for (QAction *action : probe->DocumentActions())
        EXPECT_FALSE(action->isEnabled());
    EXPECT_EQ(probe->m_pHistogramAct->icon().name(), QStringLiteral("histogramm"));
    EXPECT_EQ(docks->exposure.displayed.last(), nullptr);
}

TEST_F(PipelineTest, RotationIsRefusedInFilterModeWhileFlipRuns)
{
    openDocument(1, 300, 260);
    probe->m_strPluginType = QStringLiteral("FILTER");
    probe->RotateRight();
    EXPECT_EQ(probe->m_pExposureSeries->m_iWidth, 300);
    ASSERT_EQ(m_host.texts.size(), 1);
    EXPECT_TRUE(m_host.texts[0].startsWith(QStringLiteral("Veränderungen an der Bildgröße")));
    const unsigned short before = probe->m_pExposureSeries->m_vecExposures[0]->m_pusBuffer[0];
    const unsigned short bottom = probe->m_pExposureSeries->m_vecExposures[0]->m_pusBuffer[300 * 259 * 3];
    probe->Flip();
    EXPECT_EQ(probe->m_pExposureSeries->m_vecExposures[0]->m_pusBuffer[0], bottom);
    EXPECT_NE(before, bottom);
    EXPECT_EQ(m_host.texts.size(), 1);
}

// --- crop rectangle -------------------------------------------------------------------------------

class CropTest : public MainWindowTest
{
protected:
    void document(int w, int h)
    {
        auto *series = new CExposureSeries;
        series->m_iWidth = w;
        series->m_iHeight = h;
        // The series before is a project participant: it must not stay behind.
        delete m_window->m_pExposureSeries;
        m_window->m_pExposureSeries = series;
    }
};

TEST_F(CropTest, SelectionBecomesAPixelRectangle)
{
    build();
    struct SCase {
        int w, h;
        float l, t, r, b, aspect;
        int x1, x2, y1, y2, result;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const SCase cases[] = {
        {1000, 800, 0, 0, 1, 1, -1, 0, 1000, 0, 800, 0},
        {1000, 1000, 0.1f, 0.1f, 0.3f, 0.3f, -1, 75, 325, 75, 325, -9},
        {1000, 1000, nan, 0, 1, 2.0f, -1, 0, 1000, 0, 1000, 0},
        {200, 200, 0, 0, 1, 1, -1, 0, 200, 0, 200, 0},
        {1000, 1000, 0.0f, 0.0f, 0.5f, 0.4f, 2.0f, 0, 500, 75, 325, 0},
    };
    for (const SCase &c : cases) {
        document(c.w, c.h);
        SCropSelection sel;
        sel.fLeft = c.l;
        sel.fTop = c.t;
        sel.fRight = c.r;
        sel.fBottom = c.b;
        sel.fAspectRatio = c.aspect;
        int x1 = -1, x2 = -1, y1 = -1, y2 = -1;
        CapturedOutput quiet;
        EXPECT_EQ(m_window->CalcCropRectCoordsFromCropData(&sel, &x1, &x2, &y1, &y2), c.result);
        EXPECT_EQ((std::vector<int>{x1, x2, y1, y2}), (std::vector<int>{c.x1, c.x2, c.y1, c.y2}))
            << c.w << "x" << c.h << " " << c.l;
    }
    int x1 = -1, x2 = -1, y1 = -1, y2 = -1;
    EXPECT_EQ(m_window->CalcCropRectCoordsFromCropData(nullptr, &x1, &x2, &y1, &y2), -2);
    EXPECT_EQ((std::vector<int>{x1, x2, y1, y2}), (std::vector<int>{0, 250, 0, 250}));
}

TEST_F(CropTest, SquareRatioKeepsTheShortSideAroundTheCentreAndSmallCropsWarnOnce)
{
    build();
    document(1000, 1000);
    SCropSelection sel;
    sel.fLeft = 0.1f;
    sel.fRight = 0.5f;
    sel.fTop = 0.1f;
    sel.fBottom = 0.3f;
    sel.fAspectRatio = 1.0f;
    CapturedOutput output;
    m_window->CalcCropRectCoordsFromCropData(&sel, nullptr, nullptr, nullptr, nullptr);
    EXPECT_TRUE(output.lines().contains(QStringLiteral("Corrected: 200,100 - 400,300 - s(1000,1000)")));

    sel.fRight = 0.3f;
    sel.fAspectRatio = -1.0f;
    m_window->CropExposureSeriesFromCropData(&sel);
    EXPECT_EQ(m_host.texts.size(), 1);
}

} // namespace
