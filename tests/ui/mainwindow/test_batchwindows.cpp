// The main window's side of the batch and benchmark windows: both windows and
// their host exist after construction, the host answers from the window and
// goes with it, and a dropped folder is taken for the image browser.
#include "mainwindowfixture.h"

#include "ui/batch/batchhost.h"
#include "ui/batch/batchwindow.h"
#include "ui/batch/benchmarkwindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QTemporaryDir>

using BatchWindowsTest = MainWindowTest;

TEST_F(BatchWindowsTest, WindowsAndHostLiveWithTheMainWindow)
{
    build();
    ASSERT_NE(m_window->m_pBatchWindow, nullptr);
    ASSERT_NE(m_window->m_pBenchmarkWindow, nullptr);
    EXPECT_EQ(m_window->m_pBatchWindow->parent(), m_window.get());
    EXPECT_EQ(m_window->m_pBenchmarkWindow->parent(), m_window.get());
    ASSERT_NE(m_window->m_pBatchProcessingHDR32Act, nullptr);
    ASSERT_NE(m_window->m_pBenchmarkAct, nullptr);

    // The system line of the benchmark report names the system once.
    IBatchHost *host = GetBatchHost();
    EXPECT_EQ(host->SystemText(), QStringLiteral("Linux (x64 Client)"));
    m_window->m_pBenchmarkWindow->SetText();
    EXPECT_TRUE(m_window->m_pBenchmarkWindow->Report().contains(QStringLiteral(">Linux (x64 Client) - ")))
        << m_window->m_pBenchmarkWindow->Report().toStdString();
    EXPECT_FALSE(m_window->m_pBenchmarkWindow->Report().contains(QStringLiteral("(x64 Client) (x64 Client)")));
    EXPECT_EQ(host->MainWindowHeight(), m_window->geometry().height());

    m_window.reset();
    EXPECT_NE(GetBatchHost(), host);
    EXPECT_TRUE(GetBatchHost()->SystemText().endsWith(QStringLiteral(" (x64 Client)")));
}

TEST_F(BatchWindowsTest, DroppedFolderIsTakenAndFilesPassOn)
{
    build();
    m_window->show();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());

    auto drop = [&](const QString &path) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(path)});
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_window.get(), &enter);
        QDropEvent event(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        event.setAccepted(false);
        QCoreApplication::sendEvent(m_window.get(), &event);
        return event.isAccepted();
    };
    // A file goes on to the window's own drop handling, which loads it.
    QStringList loaded;
    m_window->m_fnReceivedLoad = [&loaded](const QStringList &paths, bool) { loaded << paths; };
    drop(folder.path() + QStringLiteral("/missing.jpg"));
    EXPECT_EQ(loaded, QStringList{folder.path() + QStringLiteral("/missing.jpg")});
    EXPECT_TRUE(drop(folder.path()));
    EXPECT_TRUE(loaded.size() == 1);
    // The image browser would open 10 ms later; the test leaves before that.
}

// ---------------------------------------------------------------------------------------------------------------
// The open document across the batch window.

#include "MP_calc.h"
#include "MP_noise.h"
#include "modalrun.h"
#include "noisytiff.h"
#include "ui/batch/batchwindowtest.h"
#include "ui/mainwindow/imagepreview.h"
#include "ui/mainwindow/previewlabel.h"
#include "ui/painter/stencilpainter.h"
#include "stack/postprocessing.h"
#include "ui/panels/postprocessingdock.h"
#include "ui/presets/hdrpresetgroupbox.h"
#include "ui/presets/hdrpresetsdockwidget.h"
#include "ui/raw/rawdevelopmentwindow.h"
#include "ui/widgets/hdrslider.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTest>

#include <functional>
#include <vector>

namespace {

// What a person sees of the open document, and what its next calculation
// and its saving start from.
struct SDocumentView {
    QString strTitle;
    bool bChanged = false;
    QImage preview;
    std::vector<unsigned short> result;
    QStringList labels;  // source, result, colour noise, camera ISO
    QList<float> values; // measured noise, ISO steps, grain
    int iSeed = 0;
    QList<float> grid; // the engine's noise grid: count, then each entry's class and rectangle
    QObject *pSelectedTile = nullptr;
    void *pStack = nullptr;
};

SDocumentView ViewOf(HDRMainWindow *window)
{
    SDocumentView v;
    v.strTitle = window->windowTitle();
    v.bChanged = window->m_pSaveProjectAct->isEnabled();
    v.preview = window->m_pImagePreview->m_pPreviewLabel->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    int width = 0, height = 0;
    if (const unsigned short *buffer = window->GetActualResultBuffer(&width, &height))
        v.result.assign(buffer, buffer + size_t(width) * size_t(height) * 3);
    HDRPostProcessingDockWidget *d = window->m_pPostProcessingDock;
    v.labels = {d->m_pDeNoiseSourceValueLabel->text(), d->m_pDeNoiseResultValueLabel->text(),
                d->m_pDeNoiseColorNoiseValueLabel->text(), d->m_pDeNoiseExifIsoLabel->text()};
    v.values = {d->m_fDeNoiseSourceValue,
                d->m_fDeNoiseResultValue,
                d->m_fDeNoiseBeforeIso,
                d->m_fDeNoiseAfterIso,
                window->m_fMeasuredSourceNoise.load(),
                window->m_fMeasuredSourceIso.load(),
                window->m_fMeasuredResultNoise.load(),
                d->m_pGrainAnalogISOSlider->GetValueF(),
                d->m_pGrainAnalogISOSlider->GetCenterValueF(),
                d->m_pGrainFraktalISOSlider->GetValueF(),
                d->m_pGrainFraktalISOSlider->GetCenterValueF(),
                d->m_pGrainFraktalIterationSlider->GetValueF(),
                d->m_pGrainAnalogRandomValue,
                d->m_pGrainFraktalRandomValue};
    v.iSeed = MP_UI_GetRandomSeed();
    v.grid << float(NoiseGridam);
    for (int i = 0; i < NoiseGridam && i < MP_NOISEGRID_MAX; ++i)
        v.grid << float(NoiseGridk[i]) << NoiseGridx1[i] << NoiseGridx2[i] << NoiseGridy1[i] << NoiseGridy2[i];
    v.pSelectedTile = window->m_pPresetsDock->GetSelectedPresetGroupBox();
    v.pStack = window->m_pCurrentPostProcessing;
    return v;
}

// Mean difference of two pictures in levels of 0..255 per channel.
double MeanDifference(const QImage &a, const QImage &b)
{
    if (a.size() != b.size() || a.isNull())
        return 255.0;
    double sum = 0.0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * a.width() * a.height());
}

void ExpectSameDocument(const SDocumentView &expected, const SDocumentView &actual)
{
    EXPECT_EQ(actual.strTitle.toStdString(), expected.strTitle.toStdString());
    EXPECT_EQ(actual.bChanged, expected.bChanged) << "the document's changed mark";
    EXPECT_EQ(MeanDifference(expected.preview, actual.preview), 0.0) << "the preview";
    EXPECT_TRUE(actual.result == expected.result) << "saving would write another picture";
    EXPECT_EQ(actual.labels.join(QStringLiteral(" | ")).toStdString(),
              expected.labels.join(QStringLiteral(" | ")).toStdString());
    EXPECT_EQ(actual.values, expected.values) << "measured noise, ISO steps and grain";
    EXPECT_EQ(actual.iSeed, expected.iSeed) << "the engine's random state";
    EXPECT_TRUE(actual.grid == expected.grid) << "the noise grid the measuring-area view shows";
    EXPECT_EQ(actual.pSelectedTile, expected.pSelectedTile);
    EXPECT_EQ(actual.pStack, expected.pStack);
}

} // namespace

// A noisy photograph open in the real window and a folder of three noisier
// and cleaner ones for the batch window.
class BatchDocumentTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        m_iAskForSave = MP_UI_GetAskForSaveProjectMode();
        MP_UI_SetAskForSaveProjectMode(1);
        m_strPhoto = NoisyTiff::write(m_home.path() + QStringLiteral("/photo.tif"), 480, 360, 5, 4000.0f);
        ASSERT_FALSE(m_strPhoto.isEmpty());
        ASSERT_TRUE(QDir().mkpath(series()));
        ASSERT_TRUE(QDir().mkpath(results()));
        const float sigmas[3] = {9000.0f, 900.0f, 14000.0f};
        for (int i = 0; i < 3; ++i)
            ASSERT_FALSE(NoisyTiff::write(series() + QStringLiteral("/IMG_%1.tif").arg(i), 300, 260, uint32_t(11 + i),
                                          sigmas[i])
                             .isEmpty());
    }
    void TearDown() override
    {
        MainWindowTest::TearDown();
        MP_UI_SetAskForSaveProjectMode(m_iAskForSave);
    }

    QString series() const { return m_home.path() + QStringLiteral("/series"); }
    QString results() const { return m_home.path() + QStringLiteral("/results"); }

    // Triggers a batch action; `act` works in the open window, which is
    // then closed. Batch processing shows the RAW development options first.
    void runBatchAction(QAction *action, const std::function<void(HDRBatchWindow &)> &act)
    {
        if (action == m_window->m_pBatchProcessingAct)
            WhenShown(m_window->m_pRAWDevelopmentWindow, [this] { m_window->m_pRAWDevelopmentWindow->close(); });
        WhenShown(m_window->m_pBatchWindow, [this, act] {
            act(*m_window->m_pBatchWindow);
            m_window->m_pBatchWindow->close();
        });
        action->trigger();
    }
    // Scans the folder of three photographs (their previews run the
    // automatic search).
    void scanSeries(HDRBatchWindow &w)
    {
        BatchWindowTest t(w);
        t.source()->setText(series());
        ASSERT_TRUE(t.waitForScan());
        ASSERT_EQ(w.getNumVisibleBatchExposures(), 3);
    }
    // ... and computes them into the results folder.
    void runSeries(HDRBatchWindow &w)
    {
        BatchWindowTest t(w);
        t.target()->setText(results());
        scanSeries(w);
        t.startButton()->click();
        ASSERT_TRUE(t.waitFor([&w] { return !w.IsRunning(); }, 60000));
    }

    KeptOptions m_options;
    QString m_strPhoto;
    int m_iAskForSave = 0;
};

// The document open behind the batch window comes back exactly as it was,
// whether the window was cancelled, browsed three photographs or computed
// them: title and changed mark, preview and result, the measured noise, the
// automatic search's starting step, the grain, the engine's random state
// and noise grid, the chosen preset and stack. A saved document is not marked changed; a
// changed one stays marked.
TEST_F(BatchDocumentTest, BatchWindowLeavesTheOpenDocumentAsItWas)
{
    COptions::getInstance()->m_bPreviewMode = false; // as the program starts: the search measures full size
    build();
    m_window->show();
    m_window->loadImage(m_strPhoto, true);
    ASSERT_NE(m_window->m_pExposureSeries, nullptr);
    ASSERT_NE(m_window->m_pCurrentPostProcessing, nullptr);
    ASSERT_FALSE(m_window->m_pPostProcessingDock->m_bDeNoiseAutoOptimize) << "the search ran";
    ContinuingServices progress;
    const SDocumentView original = ViewOf(m_window.get());
    ASSERT_FALSE(original.result.empty());

    int written = 0;
    for (const bool saved : {true, false}) {
        SCOPED_TRACE(saved ? "saved document" : "changed document");
        if (saved) {
            m_window->m_strProjectPath = m_home.path() + QStringLiteral("/photo.tavinorProject");
            m_window->saveProject();
            ASSERT_FALSE(m_window->m_pSaveProjectAct->isEnabled());
        } else {
            m_window->m_pSaveProjectAct->setEnabled(true);
            m_window->updateWindowTitle();
        }
        SDocumentView expected = original;
        expected.strTitle = m_window->windowTitle();
        expected.bChanged = !saved;
        ASSERT_EQ(expected.strTitle.contains(QStringLiteral(" - *")), !saved);

        runBatchAction(m_window->m_pBatchProcessingAct, [](HDRBatchWindow &) {});
        {
            SCOPED_TRACE("opened and cancelled");
            ExpectSameDocument(expected, ViewOf(m_window.get()));
        }
        runBatchAction(m_window->m_pExposureSeriesBrowseAct, [this](HDRBatchWindow &w) { scanSeries(w); });
        {
            SCOPED_TRACE("browsed three photographs");
            ExpectSameDocument(expected, ViewOf(m_window.get()));
        }
        runBatchAction(m_window->m_pBatchProcessingAct, [this](HDRBatchWindow &w) { runSeries(w); });
        {
            SCOPED_TRACE("computed three photographs");
            written += 3;
            EXPECT_EQ(QDir(results()).entryList(QDir::Files).size(), written);
            ExpectSameDocument(expected, ViewOf(m_window.get()));
        }
    }
    EXPECT_TRUE(progress.errorLogs.isEmpty()) << progress.errorLogs.join(QLatin1Char('\n')).toStdString();
}

// The preset thumbnails are drawn on the GUI thread through the engine's
// shared buffers, which the batch window's previews and its run use too: while
// the window is open no thumbnail is drawn (drawing one during a run broke the
// heap), and once it closes the thumbnails still missing are drawn.
TEST_F(BatchDocumentTest, PresetThumbnailsWaitWhileTheBatchWindowIsOpen)
{
    build();
    m_window->show();
    m_window->loadImage(m_strPhoto, true);
    ASSERT_NE(m_window->m_pExposureSeries, nullptr);
    ContinuingServices progress;
    HDRPresetsDockWidget *presets = m_window->m_pPresetsDock;
    ASSERT_NE(presets, nullptr);
    ASSERT_GT(presets->GetPresetCount(), 2);
    const auto drawn = [presets] {
        int n = 0;
        for (int i = 0; i < presets->GetPresetCount(); ++i)
            n += presets->GetPresetGroupBox(unsigned(i))->m_bPreviewCalculated ? 1 : 0;
        return n;
    };

    for (QAction *action : {m_window->m_pExposureSeriesBrowseAct, m_window->m_pBatchProcessingAct}) {
        SCOPED_TRACE(action->text().toStdString());
        presets->CreateAllPreviews(true); // every thumbnail to be drawn again
        runBatchAction(action, [&](HDRBatchWindow &w) {
            const int before = drawn();
            EXPECT_LT(before, presets->GetPresetCount());
            SSeriesView view;
            EXPECT_FALSE(m_window->CurrentSeriesView(&view)) << "the document is lent to a thumbnail";
            if (action == m_window->m_pBatchProcessingAct)
                runSeries(w);
            else
                scanSeries(w);
            QTest::qWait(100);
            EXPECT_EQ(drawn(), before) << "thumbnails were drawn while the window was open";
        });
        SSeriesView view;
        EXPECT_TRUE(m_window->CurrentSeriesView(&view));
        EXPECT_TRUE(QTest::qWaitFor([&] { return drawn() == presets->GetPresetCount(); }, 30000))
            << drawn() << " of " << presets->GetPresetCount() << " thumbnails drawn after the window closed";
    }
}

// ---------------------------------------------------------------------------------------------------------------
// What the batch computes does not depend on the open document.

namespace {

// The files of a folder by name, with their bytes.
QMap<QString, QByteArray> FilesOf(const QString &folder)
{
    QMap<QString, QByteArray> files;
    const QDir dir(folder);
    for (const QString &name : dir.entryList(QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            files[name] = file.readAll();
    }
    return files;
}

// The tiles of the shipped ISO presets.
QList<HDRPresetGroupBox *> IsoTiles(HDRPresetsDockWidget *presets)
{
    QList<HDRPresetGroupBox *> tiles;
    for (int i = 0; i < presets->GetPresetCount(); ++i) {
        HDRPresetGroupBox *tile = presets->GetPresetGroupBox(unsigned(i));
        if (tile->m_pPostProcessing && tile->m_pPostProcessing->GetCategory() == QLatin1String("percent"))
            tiles << tile;
    }
    return tiles;
}

} // namespace

class BatchOutputTest : public BatchDocumentTest
{
protected:
    // Computes the three photographs into a folder of that name, with the
    // automatic search or with the preset the window offers first (the
    // applied tile's); the folder's files.
    QMap<QString, QByteArray> runInto(const QString &name, bool automatic)
    {
        const QString folder = m_home.path() + QLatin1Char('/') + name;
        EXPECT_TRUE(QDir().mkpath(folder));
        runBatchAction(m_window->m_pBatchProcessingAct, [&](HDRBatchWindow &w) {
            BatchWindowTest t(w);
            t.target()->setText(folder);
            if (!automatic)
                t.automatik()->click();
            t.source()->setText(series());
            ASSERT_TRUE(t.waitForScan());
            ASSERT_EQ(w.getNumVisibleBatchExposures(), 3);
            t.startButton()->click();
            ASSERT_TRUE(t.waitFor([&w] { return !w.IsRunning(); }, 60000));
        });
        return FilesOf(folder);
    }
    // The plain photograph as a new document.
    void openPlainPhoto()
    {
        m_window->loadImage(m_strPhoto, true);
        ASSERT_NE(m_window->m_pExposureSeries, nullptr);
        ASSERT_NE(m_window->m_pCurrentPostProcessing, nullptr);
    }
    // A project of the plain photograph whose copies of the ISO presets hold
    // further operators (vignetting, colour temperature, soft contrast), open.
    void openProjectWithEditedIsoPresets()
    {
        HDRPresetsDockWidget *presets = m_window->m_pPresetsDock;
        QVector<SOperator> extra;
        for (int i = 0; i < presets->GetPresetCount(); ++i)
            for (const SOperator &op : presets->GetPresetGroupBox(unsigned(i))->m_pPostProcessing->m_vecOperators)
                if (op.strKernel == QLatin1String("MP_calcPixelVignette")
                    || op.strKernel == QLatin1String("MP_calcPixelColorTemperature")
                    || op.strKernel == QLatin1String("MP_calcPixelSoftContrast"))
                    extra << op;
        ASSERT_EQ(extra.size(), 3);
        for (HDRPresetGroupBox *tile : IsoTiles(presets)) {
            tile->m_pPostProcessing->m_vecOperators += extra;
            tile->m_pResetButton->setEnabled(true);
        }
        const QString project = m_home.path() + QStringLiteral("/edited.tavinorProject");
        m_window->m_strProjectPath = project;
        m_window->saveProject();
        openPlainPhoto(); // every tile reads its file again
        m_window->openProject(project);
        ASSERT_NE(m_window->m_pExposureSeries, nullptr);
        for (HDRPresetGroupBox *tile : IsoTiles(presets))
            ASSERT_EQ(tile->m_pPostProcessing->m_vecOperators.size(), 2 + extra.size()) << tile->title().toStdString();
    }
};

// The batch computes each photograph as a new, empty document would, with
// the presets as their files hold them: whatever the open document shows
// (the measuring areas, one channel), computes with (its colour reference,
// clone stencils, the ISO tiles or the applied tile changed in memory, a
// grain that a new document resets) or brought along (a project's own
// copies of the ISO presets), the files written are those of a batch run
// with the same choices started right after loading the plain photograph.
TEST_F(BatchOutputTest, OutputsDoNotDependOnTheOpenDocument)
{
    COptions::getInstance()->m_bPreviewMode = false;
    MP_UI_SetAskForSaveProjectMode(0);
    build();
    m_window->show();
    ContinuingServices progress;
    HDRPostProcessingDockWidget *dock = m_window->m_pPostProcessingDock;
    HDRPresetsDockWidget *presets = m_window->m_pPresetsDock;
    ASSERT_EQ(IsoTiles(presets).size(), 30);

    const struct Case {
        const char *name;
        bool automatic;
        bool resetGrain;
        std::function<void()> change;
    } cases[] = {
        {"measuring areas shown", true, false, [&] { dock->m_pDeNoiseShowButton->click(); }},
        {"red channel shown", true, false, [&] { dock->m_pDeNoiseShowRedButton->click(); }},
        {"colour reference from the image", true, false, [&] { dock->m_pDeNoiseRGBButton[0]->click(); }},
        {"clone stencils", true, false,
         [&] {
             auto *stencils = m_window->findChild<CStencilPainter *>(QStringLiteral("stencil_painter_window"));
             ASSERT_NE(stencils, nullptr);
             SStencilData d;
             d.fRadiusRel = 0.2f;
             d.DstPosRel = QPointF(0.3, 0.4);
             d.SrcPosRel = QPointF(0.7, 0.6);
             stencils->SetStencilData(0, d);
             dock->m_pStencilActiveButton->setChecked(false);
             dock->m_pStencilActiveButton->click(); // on: the stencils take part in every run
         }},
        {"ISO tiles changed in memory", true, false,
         [&] {
             for (HDRPresetGroupBox *tile : IsoTiles(presets))
                 tile->m_pPostProcessing->m_vecOperators.first().bActive = false;
         }},
        {"project with its own ISO presets", true, false, [&] { openProjectWithEditedIsoPresets(); }},
        {"fractal grain that a new document resets", true, true, [&] { dock->m_pGrainFraktalButton->click(); }},
        {"applied tile changed in memory", false, false,
         [&] {
             ASSERT_EQ(m_window->m_pCurrentPostProcessing, presets->GetSelectedPresetGroupBox()->m_pPostProcessing);
             for (SOperator &op : m_window->m_pCurrentPostProcessing->m_vecOperators)
                 op.bActive = false;
         }},
    };
    QMap<QPair<bool, bool>, QMap<QString, QByteArray>> reference;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        m_window->m_pOptionsWindow->m_pResetGrainEngineCheckBox->setChecked(c.resetGrain);
        openPlainPhoto();
        const QPair<bool, bool> choices(c.automatic, c.resetGrain);
        if (!reference.contains(choices)) {
            reference[choices] = runInto(QStringLiteral("plain %1 %2").arg(c.automatic).arg(c.resetGrain), c.automatic);
            ASSERT_EQ(reference[choices].size(), 3);
        }
        c.change();
        if (HasFatalFailure())
            return;
        const QMap<QString, QByteArray> files = runInto(QString::fromLatin1(c.name), c.automatic);
        ASSERT_EQ(files.keys(), reference[choices].keys());
        for (const QString &name : files.keys())
            EXPECT_TRUE(files[name] == reference[choices][name]) << name.toStdString() << " differs";
    }
    EXPECT_NE(reference[qMakePair(true, false)], reference[qMakePair(false, false)]);
    EXPECT_NE(reference[qMakePair(true, false)], reference[qMakePair(true, true)]) << "the reset grain";
    EXPECT_TRUE(progress.errorLogs.isEmpty()) << progress.errorLogs.join(QLatin1Char('\n')).toStdString();
}
