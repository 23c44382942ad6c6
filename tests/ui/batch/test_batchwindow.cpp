// The batch window's life cycle over fake hosts: the series-area heights of
// both modes, the engine state around showing and leaving by every way out,
// the format and preset lists, the automatic's rows and the target dialog.
#include "MP_calc.h"
#include "core/options.h"

#include "batchwindowtest.h"
#include "fakebatchhost.h"
#include "ui/widgets/fakewidgethost.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

struct Hosts {
    FakeWidgetHost widgets;
    FakeBatchHost batch;
};

QString dashes() { return QString(62, QLatin1Char('-')); }

} // namespace

TEST(BatchWindow, SeriesAreaHeightsAndModes)
{
    Hosts h;
    EXPECT_EQ(HDRBatchWindow::InitialImagesAreaHeight(900), 405);
    EXPECT_EQ(HDRBatchWindow::InitialImagesAreaHeight(899), 165);
    HDRBatchWindow w(nullptr);
    BatchWindowTest t(w);
    struct Case {
        int mode, height, expected;
    } cases[] = {{0, 755, 165}, {0, 800, 210}, {1, 735, 265}, {1, 800, 330}};
    for (const Case &c : cases) {
        h.batch.mainHeight = c.height;
        w.setWindowMode(c.mode);
        EXPECT_EQ(t.area()->height(), c.expected) << c.mode << " " << c.height;
    }
    w.setWindowMode(1);
    EXPECT_FALSE(t.closeButton()->isHidden());
    EXPECT_TRUE(t.cancelButton()->isHidden());
    EXPECT_TRUE(t.startButton()->isHidden());
    EXPECT_TRUE(t.defaultButton()->isHidden());
    EXPECT_TRUE(t.processing()->isHidden());
    EXPECT_TRUE(t.output()->isHidden());
    EXPECT_EQ(w.windowTitle(), "Bilddaten-Browser");
}

TEST(BatchWindow, EveryWayOutRestoresTheEngineOnce)
{
    const std::function<void(BatchWindowTest &)> ways[] = {
        [](BatchWindowTest &t) { t.w.close(); },
        [](BatchWindowTest &t) { QTest::keyClick(&t.w, Qt::Key_Escape); },
        [](BatchWindowTest &t) { t.cancelButton()->click(); },
    };
    for (const auto &leave : ways) {
        Hosts h;
        h.batch.structureType = 5;
        MP_UI_SetShowExecuteKernelOutput(1);
        MP_UI_SetPanoramaMode(1);
        MP_UI_SetTonemappingMultipleMode(2);
        MP_UI_SetAnimCount(4.0f);
        HDRBatchWindow w(nullptr);
        BatchWindowTest t(w);
        w.setWindowMode(0);
        w.setHDRMode(0);
        testing::internal::CaptureStdout();
        w.show();
        EXPECT_EQ(MP_UI_GetIsBatchMode(), 1);
        EXPECT_TRUE(COptions::getInstance()->m_bPreviewMode);
        EXPECT_EQ(MP_UI_GetShowExecuteKernelOutput(), 0);
        EXPECT_EQ(MP_UI_GetPanoramaMode(), 0);
        EXPECT_EQ(MP_UI_GetTonemappingMultipleMode(), 0);
        EXPECT_EQ(h.batch.structureType, 0);
        leave(t);
        const QString out = QString::fromStdString(testing::internal::GetCapturedStdout());
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(MP_UI_GetIsBatchMode(), 0);
        EXPECT_EQ(MP_UI_GetShowExecuteKernelOutput(), 1);
        EXPECT_EQ(MP_UI_GetPanoramaMode(), 1);
        EXPECT_EQ(MP_UI_GetTonemappingMultipleMode(), 2);
        EXPECT_EQ(h.batch.structureCalls, (QList<int>{0, 5}));
        EXPECT_FALSE(COptions::getInstance()->m_bPreviewMode);
        EXPECT_EQ(MP_UI_GetAnimCount(), 0.0f);
        EXPECT_EQ(out.count(dashes() + "\nHDRBatchWindow::DoShowBatchWindowActions()"), 1) << out.toStdString();
        EXPECT_EQ(out.count(dashes() + "\nHDRBatchWindow::DoLeaveBatchWindowActions()"), 1) << out.toStdString();
        EXPECT_EQ(out.count("DoLeaveBatchWindowActions"), 1);
    }
    MP_UI_SetShowExecuteKernelOutput(0);
    MP_UI_SetPanoramaMode(0);
    MP_UI_SetTonemappingMultipleMode(0);
}

TEST(BatchWindow, FormatListsFollowTheHdrMode)
{
    Hosts h;
    HDRBatchWindow w(nullptr);
    BatchWindowTest t(w);
    w.setHDRMode(1);
    EXPECT_TRUE(t.presetLabel()->isHidden());
    EXPECT_TRUE(t.presets()->isHidden());
    w.show();
    QStringList data;
    for (int i = 0; i < t.formats()->count(); ++i)
        data << t.formats()->itemData(i).toString();
    EXPECT_EQ(data, (QStringList{".hdr", ".exr", ".tif32", ".pfm"}));
    EXPECT_EQ(t.formats()->currentData().toString(), ".exr");
    w.close();
    w.setHDRMode(0);
    w.show();
    EXPECT_EQ(t.formats()->count(), 5);
    EXPECT_EQ(t.formats()->currentData().toString(), ".jpg");
    w.close();
}

TEST(BatchWindow, PresetListAutomaticRowsAndStrength)
{
    Hosts h;
    h.batch.tiles = {SBatchPresetTile{"Eins", false, false}, SBatchPresetTile{"Zwei", false, true},
                     SBatchPresetTile{"Drei", true, false}};
    HDRBatchWindow w(nullptr);
    BatchWindowTest t(w);
    w.show();
    ASSERT_EQ(t.presets()->count(), 2);
    EXPECT_EQ(t.presets()->itemData(0).toInt(), 0);
    EXPECT_EQ(t.presets()->itemData(1).toInt(), 2);
    EXPECT_EQ(t.presets()->currentIndex(), 1);
    EXPECT_EQ(HDRBatchWindow::s_uiCurrentPPPresetIdx, 2u);
    EXPECT_TRUE(t.presets()->isHidden());

    // A strength change restarts no preview: the status stays as the defaults left it.
    const QString before = t.status()->text();
    t.strength()->setCurrentIndex(2);
    EXPECT_EQ(t.status()->text(), before);
    EXPECT_EQ(HDRBatchWindow::s_iDenoiseAutomatikComboBoxIndex, 2);

    t.automatik()->click();
    EXPECT_FALSE(HDRBatchWindow::s_bDenoiseAutomatikChecked);
    EXPECT_FALSE(t.presets()->isHidden());
    EXPECT_TRUE(t.strength()->isHidden());
    EXPECT_EQ(t.status()->text(), "Der Quellordner enthält keine Bilddateien."); // the full restart
    w.close();
    EXPECT_TRUE(HDRBatchWindow::s_bDenoiseAutomatikChecked);
    EXPECT_EQ(HDRBatchWindow::s_iDenoiseAutomatikComboBoxIndex, 1);
}

TEST(BatchWindow, TargetDialogStartFolderAndMemory)
{
    Hosts h;
    HDRBatchWindow w(nullptr);
    BatchWindowTest t(w);
    h.batch.folders["lastDialogPath"] = "/remembered";
    h.widgets.chosenPath = "/chosen";

    h.batch.options[IBatchHost::PATH_RESULTS] = "/results";
    t.targetButton()->click();
    EXPECT_EQ(h.widgets.dialogStarts.last(), "Zielpfad auswählen|/results");
    EXPECT_TRUE(h.batch.stored.isEmpty());
    EXPECT_EQ(t.target()->text(), "/chosen");

    t.target()->clear();
    h.batch.options.clear();
    t.targetButton()->click();
    EXPECT_EQ(h.widgets.dialogStarts.last(), "Zielpfad auswählen|/remembered");
    EXPECT_EQ(h.batch.stored, QStringList{"lastDialogPath=/chosen"});

    t.targetButton()->click();
    EXPECT_EQ(h.widgets.dialogStarts.last(), "Zielpfad auswählen|/chosen");

    // A cancelled dialog changes nothing.
    h.widgets.chosenPath.clear();
    t.target()->setText("/kept");
    t.targetButton()->click();
    EXPECT_EQ(t.target()->text(), "/kept");
}
