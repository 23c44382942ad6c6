// The window's wiring around its lower windows: what a new document resets
// and closes (and what it keeps: the presets as read at start), the history
// view's position after a new entry, the batch host's answers from the docks,
// and dock updates from the batch worker.
#include "mainwindowfixture.h"

#include "noisytiff.h"
#include "stack/postprocessing.h"
#include "ui/batch/batchhost.h"
#include "ui/batch/benchmarkwindow.h"
#include "ui/mainwindow/algorithmbrowser.h"
#include "ui/mainwindow/historyview.h"
#include "ui/mainwindow/hdroperatordock.h"
#include "ui/panels/postprocessingdock.h"
#include "ui/presets/hdrpresetgroupbox.h"
#include "ui/presets/hdrpresetsdockwidget.h"
#include "ui/widgets/controls.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <iterator>
#include <thread>

namespace {

class WiringTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        build();
    }

    void loadPhoto()
    {
        const QString path = NoisyTiff::write(m_home.path() + QStringLiteral("/photo.tif"), 160, 120, 3, 2400.0f);
        ASSERT_FALSE(path.isEmpty());
        m_window->loadImage(path, true);
        ASSERT_NE(m_window->m_pExposureSeries, nullptr);
    }
};

TEST_F(WiringTest, NewDocumentClosesTheBrowsersAndResetsTheDocks)
{
    HDRMainWindow *window = m_window.get();
    loadPhoto();
    // A finished search, a changed level, a filter text, a changed tile.
    HDRPostProcessingDockWidget *panel = window->m_pPostProcessingDock;
    panel->m_bDeNoiseAutoOptimize = false;
    panel->m_pDeNoiseAutoLevel2Button->setChecked(false);
    panel->m_pDeNoiseAutoLevel1Button->setChecked(true);
    HDRPresetGroupBox *tile = window->m_pPresetsDock->GetPresetGroupBoxByKey(QStringLiteral("percent"),
                                                                             QStringLiteral("ISO 800"));
    ASSERT_NE(tile, nullptr);
    const int operators = int(tile->m_pPostProcessing->m_vecOperators.size());
    tile->m_pPostProcessing->m_vecOperators.clear();
    for (QWidget *browser : std::initializer_list<QWidget *>{window->m_pHistoryView, window->m_pAlgorithmBrowser,
                                                              window->m_pBenchmarkWindow}) {
        ASSERT_NE(browser, nullptr);
        browser->show();
    }

    ASSERT_TRUE(window->newProject());
    EXPECT_EQ(window->m_pExposureSeries, nullptr);
    EXPECT_FALSE(window->m_pHistoryView->isVisible());
    EXPECT_FALSE(window->m_pAlgorithmBrowser->isVisible());
    EXPECT_FALSE(window->m_pBenchmarkWindow->isVisible());
    EXPECT_TRUE(panel->m_bDeNoiseAutoOptimize);
    EXPECT_TRUE(panel->m_pDeNoiseAutoLevel2Button->isChecked());
    EXPECT_FALSE(panel->m_pDeNoiseAutoLevel1Button->isChecked());
    EXPECT_EQ(int(tile->m_pPostProcessing->m_vecOperators.size()), operators);
    EXPECT_EQ(window->m_pPresetsDock->GetSelectedPresetGroupBox(), nullptr);

    // With the option off the next document does not search.
    window->m_pOptionsWindow->m_pAutoDenoiseCheckBox->setChecked(false);
    loadPhoto();
    ASSERT_TRUE(window->newProject());
    EXPECT_FALSE(panel->m_bDeNoiseAutoOptimize);
}

// Closing a document with the preset dock showing thumbnails: the tiles keep
// their presets as read at start (an edited stack comes back without reading
// the files again; a preset file changed on disk meanwhile is read), no thumbnail is drawn while no
// document is open, and the next document shows the same tiles again.
TEST_F(WiringTest, ClosingAndReopeningShowsTheSamePresets)
{
    HDRMainWindow *window = m_window.get();
    HDRPresetsDockWidget *presets = window->m_pPresetsDock;
    window->show();
    presets->show();
    loadPhoto();
    ASSERT_GT(presets->GetPresetCount(), 1);
    auto thumbnails = [presets] {
        int drawn = 0;
        for (int i = 0; i < presets->GetPresetCount(); ++i)
            drawn += !presets->GetPresetGroupBox(unsigned(i))->m_pLabel->pixmap().isNull();
        return drawn;
    };
    for (int i = 0; i < 1000 && thumbnails() < 2; ++i)
        QTest::qWait(10);
    ASSERT_GE(thumbnails(), 2);

    struct Shown {
        QString title;
        QStringList kernels;
        QVector<float> values;
    };
    auto shown = [presets] {
        QVector<Shown> all;
        for (int i = 0; i < presets->GetPresetCount(); ++i) {
            const HDRPresetGroupBox *tile = presets->GetPresetGroupBox(unsigned(i));
            Shown s{tile->title(), {}, {}};
            for (const SOperator &op : tile->m_pPostProcessing->m_vecOperators) {
                s.kernels << op.strKernel + (op.bActive ? QStringLiteral("+") : QStringLiteral("-"));
                for (const SParameter &set : op.vecParameters)
                    s.values.append(QVector<float>(std::begin(set.pfValues), std::end(set.pfValues)));
            }
            all << s;
        }
        return all;
    };
    const QVector<Shown> before = shown();

    // A tile's stack edited in place, as the expert dock does, and another's
    // file emptied on disk.
    HDRPresetGroupBox *edited = presets->GetPresetGroupBox(0);
    ASSERT_FALSE(edited->m_pPostProcessing->m_vecOperators.isEmpty());
    SOperator &op = edited->m_pPostProcessing->m_vecOperators[0];
    op.bActive = !op.bActive;
    if (!op.vecParameters.isEmpty())
        op.vecParameters[0].pfValues[0] += 0.25f;
    HDRPresetGroupBox *emptied = presets->GetPresetGroupBox(1);
    const QString emptiedFile = m_home.path() + QStringLiteral("/emptied.ini");
    ASSERT_TRUE(QFile::copy(emptied->m_pPostProcessing->GetSettingsPath(), emptiedFile));
    emptied->m_pPostProcessing->SetSettingsPath(emptiedFile);
    ASSERT_TRUE(emptied->m_pPostProcessing->FromSettings());
    {
        QFile file(emptiedFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    }

    ASSERT_TRUE(window->newProject());
    EXPECT_EQ(thumbnails(), 0);
    QTest::qWait(200); // ten ticks of the thumbnail timer
    EXPECT_EQ(thumbnails(), 0);
    const QVector<Shown> after = shown();
    ASSERT_EQ(after.size(), before.size());
    for (qsizetype i = 0; i < before.size(); ++i) {
        SCOPED_TRACE(before[i].title.toStdString());
        if (i == 1) { // its file was emptied: it now holds no effect
            EXPECT_TRUE(after[i].kernels.isEmpty());
            continue;
        }
        EXPECT_EQ(after[i].title, before[i].title);
        EXPECT_EQ(after[i].kernels, before[i].kernels);
        EXPECT_EQ(after[i].values, before[i].values);
    }

    loadPhoto();
    for (int i = 0; i < 1000 && thumbnails() < 2; ++i)
        QTest::qWait(10);
    EXPECT_GE(thumbnails(), 2);
    EXPECT_EQ(shown().size(), before.size());
    EXPECT_EQ(presets->GetPresetGroupBox(1)->title(), before[1].title);
}

TEST_F(WiringTest, NewHistoryEntryStartsItsListAfresh)
{
    HDRHistoryView *view = m_window->m_pHistoryView;
    ASSERT_NE(view, nullptr);
    view->m_fShown[0] = view->m_fShown[1] = 3.0f;
    emit m_window->historyEntryCreated(true);
    EXPECT_EQ(view->m_fShown[1], -1.0f);
    EXPECT_EQ(view->m_fShown[0], 3.0f);
    emit m_window->historyEntryCreated(false);
    EXPECT_EQ(view->m_fShown[0], -1.0f);
}

TEST_F(WiringTest, BatchHostAnswersFromTheDocks)
{
    HDRMainWindow *window = m_window.get();
    IBatchHost *host = GetBatchHost();
    HDRPresetsDockWidget *presets = window->m_pPresetsDock;

    // ISO presets by their key, none for a step without a preset; each a
    // stack of the caller's own holding what the preset file holds, not
    // what the open document made of the tile's stack.
    HDRPresetGroupBox *isoTile = presets->GetPresetGroupBoxByKey(QStringLiteral("percent"), QStringLiteral("ISO 800"));
    ASSERT_NE(isoTile, nullptr);
    const std::shared_ptr<CPostProcessing> iso800 = host->IsoPreset(800);
    ASSERT_NE(iso800, nullptr);
    EXPECT_NE(iso800.get(), isoTile->m_pPostProcessing);
    EXPECT_EQ(iso800->GetCategory(), QStringLiteral("percent"));
    EXPECT_EQ(iso800->GetUntranslatedDisplayName(), QStringLiteral("ISO 800"));
    ASSERT_FALSE(iso800->m_vecOperators.isEmpty());
    QVector<SOperator> &live = isoTile->m_pPostProcessing->m_vecOperators;
    live.first().bActive = !live.first().bActive;
    live.append(live.first());
    const std::shared_ptr<CPostProcessing> again = host->IsoPreset(800);
    EXPECT_EQ(again->m_vecOperators.size(), iso800->m_vecOperators.size());
    EXPECT_EQ(again->m_vecOperators.first().bActive, iso800->m_vecOperators.first().bActive);
    EXPECT_EQ(host->IsoPreset(801), nullptr);
    EXPECT_EQ(host->CategoryName(2), presets->GetCategoryName(2));

    // The tiles, with the applied one marked.
    ASSERT_EQ(host->PresetTileCount(), presets->GetPresetCount());
    HDRPresetGroupBox *tile = presets->GetPresetGroupBox(3);
    presets->resetLabelHighlights();
    tile->SetLabelHighlight(true);
    const SBatchPresetTile answer = host->PresetTile(3);
    EXPECT_EQ(answer.strTitle, tile->title());
    EXPECT_TRUE(answer.bApplied);
    EXPECT_FALSE(host->PresetTile(4).bApplied);
    const std::shared_ptr<CPostProcessing> stack = host->PresetStack(3);
    ASSERT_NE(stack, nullptr);
    EXPECT_NE(stack.get(), tile->m_pPostProcessing);
    EXPECT_EQ(stack->GetSettingsPath(), tile->m_pPostProcessing->GetSettingsPath());
    EXPECT_EQ(host->PresetStack(-1), nullptr);
    EXPECT_EQ(host->PresetStack(host->PresetTileCount()), nullptr);

    // Settings dialog.
    window->m_pOptionsWindow->m_pBatchRecsursiveCheckBox->setChecked(true);
    window->m_pOptionsWindow->m_pBatchAutoLoadCheckBox->setChecked(false);
    EXPECT_TRUE(host->BatchRecursiveOption());
    EXPECT_FALSE(host->BatchAutoLoadOption());
    EXPECT_EQ(host->OptionsPath(IBatchHost::PATH_RESULTS),
              window->m_pOptionsWindow->GetPath(HDROptionsWindow::PATH_RESULTS));

    // The operator presets are chosen without the dock's signals.
    const QStringList texts = host->HDRPresetTexts();
    ASSERT_GE(texts.size(), 2);
    QComboBox *box = window->m_pHDROperatorDockWidget->m_pPresetComboBox;
    QSignalSpy changed(box, &QComboBox::currentIndexChanged);
    const QString other = texts.at(box->currentIndex() == 0 ? 1 : 0);
    EXPECT_TRUE(host->SelectHDRPresetSilently(other));
    EXPECT_EQ(host->CurrentHDRPresetText(), other);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(host->SelectHDRPresetSilently(QStringLiteral("no such preset")));
    EXPECT_EQ(host->CurrentHDRPresetText(), other);
}

TEST_F(WiringTest, WorkerUpdatesReachTheDockOnTheGuiThread)
{
    HDRMainWindow *window = m_window.get();
    loadPhoto();
    HDRPostProcessingDockWidget *panel = window->m_pPostProcessingDock;
    IBatchHost *batch = GetBatchHost();
    IProcessingHost *host = window;
    // What the GUI thread read last is what the worker gets.
    panel->m_pGrainAnalogButton->setChecked(false);
    EXPECT_FALSE(host->GetGrainSettings().bAnalog);
    panel->m_pGrainAnalogButton->setChecked(true);
    window->m_fMeasuredSourceIso = -1.0f;
    panel->m_fDeNoiseBeforeIso = -1.0f;

    // The batch search measures the source, then reads its step at once.
    SGrainSettings fromWorker;
    float step = 0.0f;
    std::thread worker([&] {
        window->m_pExposureSeries->SetDenoiseSourceValue();
        step = batch->SourceISOStep();
        host->SetResultNoiseValue(0.01f);
        host->SetResultNoiseLabel(QStringLiteral("worker"));
        fromWorker = host->GetGrainSettings();
    });
    worker.join();
    EXPECT_GE(step, 50.0f);
    EXPECT_FLOAT_EQ(batch->ResultNoiseValue(), 0.01f);
    EXPECT_FALSE(fromWorker.bAnalog);
    // The dock changes only when the GUI thread gets to it.
    EXPECT_NE(panel->m_pDeNoiseResultValueLabel->text(), QStringLiteral("worker"));
    EXPECT_EQ(panel->m_fDeNoiseBeforeIso, -1.0f);
    QCoreApplication::processEvents();
    EXPECT_EQ(panel->m_pDeNoiseResultValueLabel->text(), QStringLiteral("worker"));
    EXPECT_FLOAT_EQ(panel->m_fDeNoiseResultValue, 0.01f);
    EXPECT_EQ(panel->m_fDeNoiseBeforeIso, step);
    EXPECT_TRUE(host->GetGrainSettings().bAnalog);
}

// The export buttons follow the application that handed the document over;
// the filter's cancel button is red and closes the window.
TEST_F(WiringTest, ExportButtonsFollowTheHandOver)
{
    HDRMainWindow *window = m_window.get();
    HDRPostProcessingDockWidget *panel = window->m_pPostProcessingDock;
    window->show();
    window->m_pPostProcessingDockWidget->SetExportAreaByImportApplication(QStringLiteral("Lightroom"),
                                                                          QStringLiteral("FILTER"));
    EXPECT_TRUE(panel->m_pExportLRButton->isVisibleTo(panel));
    EXPECT_FALSE(panel->m_pExportPSButton->isVisibleTo(panel));
    EXPECT_TRUE(panel->m_pExportCancelButton->isVisibleTo(panel));
    window->m_pPostProcessingDockWidget->SetExportAreaByImportApplication(QStringLiteral("none"), QString());
    EXPECT_FALSE(panel->m_pExportLRButton->isVisibleTo(panel));
    EXPECT_FALSE(panel->m_pExportCancelButton->isVisibleTo(panel));

    QPushButton red;
    window->SetButtonStyleRed(&red);
    QPushButton green;
    window->SetButtonStyleGreen(&green);
    EXPECT_FALSE(red.styleSheet().isEmpty());
    EXPECT_NE(red.styleSheet(), green.styleSheet());

    // Closing takes a visible benchmark with it.
    window->m_pBenchmarkWindow->show();
    window->ExitMainWindow();
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(window->m_pBenchmarkWindow->isVisible());
}

// The search fields' style sheet names its picture by resource path.
TEST_F(WiringTest, SearchFieldPictureIsInTheResources)
{
    const QImage picture(QStringLiteral(":/FilterSearch.png"));
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(16, 16));
    EXPECT_EQ(picture, QImage(QStringLiteral(":/icons/silk/16x16/FilterSearch.png")));
}

} // namespace
