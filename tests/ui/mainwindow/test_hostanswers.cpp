// Every host call of the lower windows reaches the real component behind the
// real main window: the browsers and tool windows open and their choice
// arrives, the preview switches around the painters, the docks keep what the
// batch window, the gallery, the result writer and a restart rely on.
#include "mainwindowfixture.h"
#include "modalrun.h"

#include "core/options.h"
#include "document/exposure.h"
#include "document/loaddevelopment.h"
#include "noisytiff.h"
#include "stack/postprocessing.h"
#include "ui/batch/batchwindow.h"
#include "ui/editors/cropdata.h"
#include "ui/editors/cropwindow.h"
#include "ui/mainwindow/aboutwindows.h"
#include "ui/mainwindow/algorithmbrowser.h"
#include "ui/mainwindow/imagepreview.h"
#include "ui/mainwindow/previewlabel.h"
#include "ui/mainwindow/timelinedock.h"
#include "ui/painter/selectivepainter.h"
#include "ui/painter/stencilpainter.h"
#include "ui/raw/rawdevelopmentwindow.h"
#include "ui/panels/postprocessingdock.h"
#include "ui/presets/hdrpresetgroupbox.h"
#include "ui/presets/hdrpresetsdockwidget.h"
#include "ui/settings/panoramaview.h"
#include "ui/shell/globalstate.h"
#include "ui/stackeditor/positionpicker.h"
#include "ui/stackeditor/stacklistwidget.h"
#include "ui/stackeditor/textureselector.h"
#include "ui/widgets/collapsible.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/hdrslider.h"
#include "ui/widgets/pickingmode.h"

#include <QAction>
#include <QDirIterator>
#include <QImage>
#include <QMimeData>
#include <QMouseEvent>
#include <QLockFile>
#include <QPainter>
#include <QProcess>
#include <QTest>

#include <vector>

namespace {

// Answers the file dialogs the docks open and records their captions.
class DialogAnsweringHost : public BoxAnsweringHost
{
public:
    QString GetExistingDirectory(QWidget *, const QString &caption, const QString &) override
    {
        captions << caption;
        return folder;
    }
    QString GetSaveFileName(QWidget *, const QString &caption, const QString &, const QString &, QString *) override
    {
        captions << caption;
        return savePath;
    }
    QStringList GetOpenFileNames(QWidget *, const QString &caption, const QString &, const QString &,
                                 QString *) override
    {
        captions << caption;
        return openPaths;
    }
    QString folder, savePath;
    QStringList openPaths, captions;
};

class HostAnswersTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        COptions *options = COptions::getInstance();
        m_bPreview = options->m_bPreviewMode;
        m_bRealTime = options->m_bRealTimeMode;
        options->m_bRealTimeMode = true;
        SetWidgetHost(&m_dialogs);
    }
    void TearDown() override
    {
        MainWindowTest::TearDown();
        COptions::getInstance()->m_bPreviewMode = m_bPreview;
        COptions::getInstance()->m_bRealTimeMode = m_bRealTime;
    }

    // The window, shown, with a 320 x 240 photograph loaded.
    void buildWithPhoto(int width = 320, int height = 240)
    {
        build();
        loadPhoto(width, height);
    }
    void loadPhoto(int width = 320, int height = 240)
    {
        m_window->show();
        const QString path = NoisyTiff::write(m_home.path() + QStringLiteral("/photo.tif"), width, height, 5, 2000.0f);
        ASSERT_FALSE(path.isEmpty());
        m_window->loadImage(path, true);
        ASSERT_NE(m_window->m_pExposureSeries, nullptr);
        ASSERT_NE(dock()->CurrentPostProcessing(), nullptr);
    }
    HDRPostProcessingDockWidget *dock() const { return m_window->m_pPostProcessingDock; }
    HDRPresetsDockWidget *presets() const { return m_window->m_pPresetsDock; }
    // Adds the catalogue operator of that kernel to the document's stack;
    // its catalogue index.
    int addOperator(const QString &kernel)
    {
        const int index = int(dock()->Kernels().indexOf(kernel));
        EXPECT_GE(index, 0) << kernel.toStdString();
        if (index >= 0)
            dock()->addNewOperator(dock()->CatalogueItem(index));
        return index;
    }
    SParameter *group(int kind)
    {
        CPostProcessing *stack = dock()->CurrentPostProcessing();
        const int row = dock()->StackList()->currentRow();
        if (!stack || row < 0 || row >= int(stack->m_vecOperators.size()))
            return nullptr;
        for (SParameter &p : stack->m_vecOperators[row].vecParameters)
            if (p.eType == kind)
                return &p;
        return nullptr;
    }
    QList<HDRPresetGroupBox *> shownTiles() const
    {
        QList<HDRPresetGroupBox *> tiles;
        for (int i = 0; i < presets()->GetPresetCount(); ++i)
            if (presets()->GetPresetGroupBox(unsigned(i))->isVisible())
                tiles << presets()->GetPresetGroupBox(unsigned(i));
        return tiles;
    }
    QSize resultSize() const
    {
        int w = 0, h = 0;
        m_window->GetActualResultBuffer(&w, &h);
        return QSize(w, h);
    }
    void setPreviewMode(bool on)
    {
        if (COptions::getInstance()->m_bPreviewMode != on)
            m_window->TogglePreviewButton();
        ASSERT_EQ(COptions::getInstance()->m_bPreviewMode, on);
    }

    DialogAnsweringHost m_dialogs;
    bool m_bPreview = false;
    bool m_bRealTime = true;
};

TEST_F(HostAnswersTest, BlendModeBrowserRendersEveryModeAndAppliesTheChosenOne)
{
    buildWithPhoto();
    addOperator(QStringLiteral("MP_calcPixelAnalogGrain"));
    SParameter *layer = group(eCOMBO);
    ASSERT_NE(layer, nullptr);
    GUI::CComboBox *combo = dock()->ParameterSet(int(dock()->Kernels().indexOf(QStringLiteral("MP_calcPixelAnalogGrain"))))
                                .vpComboBoxes[0];
    setPreviewMode(false);

    HDRAlgorithmBrowser *browser = m_window->m_pAlgorithmBrowser;
    int variants = 0, pictures = 0;
    bool previewWhileShown = false;
    QStringList captions;
    WhenShown(browser, [&] {
        variants = browser->m_iNumImages;
        captions = browser->m_lstNames;
        for (int k = 0; k < variants; ++k)
            pictures += browser->ImageBufferPointer(k) ? 1 : 0;
        previewWhileShown = COptions::getInstance()->m_bPreviewMode;
        browser->m_iHovered = 4; // a double click on the fifth picture
        browser->doubleClick();
    });
    dock()->layermodeTypBrowserButtonClicked();

    EXPECT_EQ(variants, combo->count());
    EXPECT_EQ(pictures, variants);
    EXPECT_EQ(captions.value(4), combo->itemText(4));
    EXPECT_TRUE(previewWhileShown);
    EXPECT_EQ(combo->currentIndex(), 4);
    EXPECT_EQ(layer->pfValues[0], float(combo->itemData(4).toInt()));
    EXPECT_FALSE(COptions::getInstance()->m_bPreviewMode); // back to full size
    EXPECT_EQ(browser->ImageBufferPointer(0), nullptr);    // the pictures are gone with the run
}

TEST_F(HostAnswersTest, PresetPictureBrowserShowsTheShownPresetsAndAppliesTheChoice)
{
    buildWithPhoto();
    const QList<HDRPresetGroupBox *> tiles = shownTiles();
    ASSERT_GE(tiles.size(), 2);
    HDRAlgorithmBrowser *browser = m_window->m_pAlgorithmBrowser;
    int variants = 0, pictures = 0;
    WhenShown(browser, [&] {
        variants = browser->m_iNumImages;
        for (int k = 0; k < variants; ++k)
            pictures += browser->ImageBufferPointer(k) ? 1 : 0;
        browser->m_iHovered = 1;
        browser->doubleClick();
    });
    presets()->presetBrowserButtonClicked();
    EXPECT_EQ(variants, tiles.size());
    EXPECT_EQ(pictures, variants);
    EXPECT_EQ(presets()->GetSelectedPresetGroupBox(), tiles[1]);
    int highlighted = 0;
    for (HDRPresetGroupBox *tile : tiles)
        highlighted += tile->m_pLabel->IsChecked() ? 1 : 0;
    EXPECT_EQ(highlighted, 1);
    EXPECT_TRUE(m_dialogs.texts.isEmpty()); // not "Leere Auswahl"
}

TEST_F(HostAnswersTest, GeometryPresetButtonOpensTheGradientWindow)
{
    buildWithPhoto();
    const int grain = addOperator(QStringLiteral("MP_calcPixelAnalogGrain"));
    ASSERT_FALSE(dock()->ParameterSet(grain).vpGeometryPresetButtons.isEmpty());
    HDRGradientWindow *gradients = m_window->m_pGradientWindow;
    WhenShown(gradients, [&] { gradients->m_pGradientButtons[36]->click(); });
    dock()->ParameterSet(grain).vpGeometryPresetButtons[0]->click();
    SParameter *geometry = group(eGEO);
    ASSERT_NE(geometry, nullptr);
    // Preset 36: a subtracting horizontal band.
    EXPECT_EQ(geometry->pfValues[0], 2.0f);
    EXPECT_EQ(geometry->pfValues[1], 1.0f);
    EXPECT_FLOAT_EQ(geometry->pfValues[2], 0.2f);
}

TEST_F(HostAnswersTest, EveryTextureButtonOpensTheTextureSelector)
{
    buildWithPhoto();
    CTextureSelector *selector = m_window->findChild<CTextureSelector *>(QStringLiteral("texture_selector_window"));
    ASSERT_NE(selector, nullptr);
    int buttons = 0, opened = 0;
    HDRSlider *chosenSlider = nullptr;
    int chosenValue = -1;
    for (int i = 0; i < dock()->Kernels().size(); ++i) {
        const HDRPostProcessingDockWidget::SParameterSet &page = dock()->ParameterSet(i);
        if (page.vpTextureButtons.isEmpty())
            continue;
        dock()->addNewOperator(dock()->CatalogueItem(i));
        for (int k = 0; k < page.vpTextureButtons.size(); ++k) {
            ++buttons;
            HDRSlider *slider = page.vpSliders[k];
            // The first selector picks the thumbnail after the current one,
            // the others are closed without a choice.
            const int column = slider->GetValueInt() - slider->minimum() + 1;
            WhenShown(selector, [&, slider, column] {
                ++opened;
                QPushButton *thumbnail = column < 10 ? selector->Button(0, column) : nullptr;
                if (!chosenSlider && thumbnail && thumbnail->isEnabled()) {
                    chosenSlider = slider;
                    chosenValue = slider->minimum() + column;
                    QTest::mousePress(thumbnail, Qt::LeftButton);
                } else {
                    selector->reject();
                }
            });
            page.vpTextureButtons[k]->click();
        }
    }
    EXPECT_GT(buttons, 0);
    EXPECT_EQ(opened, buttons);
    ASSERT_NE(chosenSlider, nullptr);
    EXPECT_EQ(chosenSlider->GetValueInt(), chosenValue);
}

TEST_F(HostAnswersTest, PainterHandOversSwitchThePreviewAndBackWithARecompute)
{
    buildWithPhoto(1600, 1200); // larger than the reduced preview
    const CExposureSeries *series = m_window->m_pExposureSeries;
    const QSize full(series->m_iWidth, series->m_iHeight);
    const QSize reduced(series->m_iPreviewWidth, series->m_iPreviewHeight);
    ASSERT_NE(full, reduced);

    // The stencil retouch works on the reduced preview, from full size and back.
    setPreviewMode(false);
    CStencilPainter *stencils = m_window->m_pStencilPainterWindow;
    bool preview = false;
    QSize picture;
    WhenShown(stencils, [&] {
        preview = COptions::getInstance()->m_bPreviewMode;
        picture = stencils->Image().m_Size;
        stencils->FinishButton()->click();
    });
    dock()->m_pStencilOpenButton->click();
    EXPECT_TRUE(preview);
    EXPECT_EQ(picture, reduced);
    EXPECT_FALSE(COptions::getInstance()->m_bPreviewMode);
    EXPECT_EQ(resultSize(), full);

    // The selective painter works at full size, from the preview and back.
    setPreviewMode(true);
    CSelectivePainter *painter = m_window->m_pSelectivePainterWindow;
    preview = true;
    WhenShown(painter, [&] {
        preview = COptions::getInstance()->m_bPreviewMode;
        painter->OnClose();
    });
    dock()->m_pSelectivePainterOpenButton->click();
    EXPECT_FALSE(preview);
    EXPECT_TRUE(COptions::getInstance()->m_bPreviewMode);
    EXPECT_EQ(resultSize(), reduced);
}

TEST_F(HostAnswersTest, BatchWindowGivesTheStructureTypeBack)
{
    build();
    m_window->show();
    dock()->setStructureType(3);
    int during = -1;
    // Batch processing first runs the RAW development options.
    WhenShown(m_window->m_pRAWDevelopmentWindow, [this] { m_window->m_pRAWDevelopmentWindow->close(); });
    WhenShown(m_window->m_pBatchWindow, [&] {
        during = dock()->getStructureType();
        m_window->m_pBatchWindow->reject();
    });
    m_window->m_pBatchProcessingAct->trigger();
    EXPECT_EQ(during, 0);
    EXPECT_EQ(dock()->getStructureType(), 3);
}

TEST_F(HostAnswersTest, GalleryPageNamesTheCameraAndIso)
{
    buildWithPhoto();
    CExposure *master = m_window->m_pExposureSeries->m_pMaster;
    ASSERT_NE(master, nullptr);
    master->m_strCameraModel = QStringLiteral("Testkamera X100");
    master->m_iISOSpeedRatings = 800;
    // One preset is enough for the page.
    const QList<HDRPresetGroupBox *> tiles = shownTiles();
    ASSERT_FALSE(tiles.isEmpty());
    presets()->SearchLineEdit()->setText(tiles.first()->m_pPostProcessing->GetDisplayName());
    m_dialogs.folder = m_home.path() + QStringLiteral("/gallery");
    ASSERT_TRUE(QDir().mkpath(m_dialogs.folder));
    presets()->galleryButtonClicked();

    QString page;
    QDirIterator it(m_dialogs.folder, {QStringLiteral("*.html")}, QDir::Files, QDirIterator::Subdirectories);
    ASSERT_TRUE(it.hasNext());
    QFile file(it.next());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    page = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(page.contains(QStringLiteral(": Testkamera X100 - ")));
    EXPECT_TRUE(page.contains(QStringLiteral(" 800</p>")));
    EXPECT_EQ(openedUrls.size(), 1);
}

TEST_F(HostAnswersTest, SavedCaptionLiesWhereTheCropDialogDrawsIt)
{
    build();
    const int w = 400, h = 300;
    std::vector<unsigned short> grey(size_t(w) * h * 3, 0x4000);
    // The rows the dialog's drawing covers, and those the saved file changed.
    auto drawnRows = [&](const SCropData &data) {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        CCropWindow::DrawText(painter, data);
        painter.end();
        QPair<int, int> rows(h, -1);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if ((image.pixel(x, y) & 0xffffffu) != 0) {
                    rows.first = std::min(rows.first, y);
                    rows.second = std::max(rows.second, y);
                }
        return rows;
    };
    auto savedRows = [&](const QString &path) {
        QImage image(path);
        QPair<int, int> rows(h, -1);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qRed(image.pixel(x, y)) > 0x48) {
                    rows.first = std::min(rows.first, y);
                    rows.second = std::max(rows.second, y);
                }
        return rows;
    };
    const struct {
        bool bottom;
        int size;
    } cases[] = {{false, 2}, {true, 0}, {true, 2}};
    for (const auto &c : cases) {
        SCropData data;
        data.strText = QStringLiteral("Tavinor");
        data.bTextBottom = c.bottom;
        data.iTextSize = c.size;
        const QString path = m_home.path() + QStringLiteral("/caption%1%2.png").arg(c.bottom).arg(c.size);
        ASSERT_TRUE(m_window->SaveImageFile(path, grey.data(), 100, false, w, h, QString(), &data));
        const QPair<int, int> drawn = drawnRows(data);
        const QPair<int, int> saved = savedRows(path);
        ASSERT_LE(drawn.first, drawn.second);
        // The writer outlines the text with a shadow of a few pixels.
        EXPECT_NEAR(saved.first, drawn.first, 4) << c.bottom << c.size;
        EXPECT_NEAR(saved.second, drawn.second, 4) << c.bottom << c.size;
    }
}

TEST_F(HostAnswersTest, CollapsiblePanelStatesSurviveARestart)
{
    build();
    HDRCollapsible *catalogue = dock()->m_pPostProcessCollapsible;
    HDRCollapsible *magnifier = dock()->m_pRadarGroupBox;
    ASSERT_NE(catalogue, nullptr);
    ASSERT_NE(magnifier, nullptr);
    // As built: the catalogue closed, the magnifier open; the user turns both.
    EXPECT_FALSE(catalogue->IsOpened());
    EXPECT_TRUE(magnifier->IsOpened());
    catalogue->Collapse(true);
    magnifier->Collapse(false);
    ASSERT_TRUE(m_window->close());
    m_window.reset();

    build();
    EXPECT_TRUE(dock()->m_pPostProcessCollapsible->IsOpened());
    EXPECT_FALSE(dock()->m_pRadarGroupBox->IsOpened());
}

TEST_F(HostAnswersTest, LoupeShowsWhileThePipettePicks)
{
    buildWithPhoto();
    HDRPositionPicker *picker = nullptr;
    for (int i = 0; i < dock()->Kernels().size() && !picker; ++i)
        if (!dock()->ParameterSet(i).vpColorPickers.isEmpty() && dock()->ParameterSet(i).vpColorPickers[0]->PipetteButton()) {
            dock()->addNewOperator(dock()->CatalogueItem(i));
            picker = dock()->ParameterSet(i).vpColorPickers[0];
        }
    ASSERT_NE(picker, nullptr);
    _QPreviewLabel *label = m_window->m_pImagePreview->m_pPreviewLabel;
    auto moveOverPreview = [label] {
        QMouseEvent move(QEvent::MouseMove, QPointF(20, 20), label->mapToGlobal(QPointF(20, 20)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(label, &move);
    };

    picker->PipetteButton()->click();
    EXPECT_EQ(Picker::PickingMode(), Picker::kPickingModePipette);
    moveOverPreview();
    EXPECT_TRUE(label->Loupe()->isVisible());

    CGlobalState::Deactivate();
    EXPECT_EQ(Picker::PickingMode(), Picker::kPickingModeNone);
    moveOverPreview();
    EXPECT_FALSE(label->Loupe()->isVisible());
}

TEST_F(HostAnswersTest, ExposureScaledAtLoadReloadsFromItsFile)
{
    const SLoadDevelopmentOptions before = GetLoadDevelopmentOptions();
    SLoadDevelopmentOptions scaled = before;
    scaled.iScalePercent = 25;
    SetLoadDevelopmentOptions(scaled);
    buildWithPhoto();
    SetLoadDevelopmentOptions(before);
    CExposure *master = m_window->m_pExposureSeries->m_pMaster;
    ASSERT_NE(master, nullptr);
    ASSERT_NE(master->m_iWidth, 320); // scaled when it was loaded
    const std::vector<unsigned short> loaded(master->m_pusBuffer,
                                             master->m_pusBuffer + size_t(master->m_iWidth) * master->m_iHeight * 3);
    std::fill(master->m_pusBuffer, master->m_pusBuffer + loaded.size(), 0);

    SetLoadDevelopmentOptions(scaled);
    const bool reloaded = master->Reload();
    SetLoadDevelopmentOptions(before);
    EXPECT_TRUE(reloaded);
    EXPECT_EQ(std::vector<unsigned short>(master->m_pusBuffer, master->m_pusBuffer + loaded.size()), loaded);
}

TEST_F(HostAnswersTest, PanoramaSlotRunsTheViewer)
{
    build();
    HDRPanoramaView *viewer = m_window->findChild<HDRPanoramaView *>(QStringLiteral("panorama_window"));
    ASSERT_NE(viewer, nullptr);
    bool shown = false;
    WhenShown(viewer, [&] {
        shown = true;
        viewer->exitClicked();
    });
    m_window->panoramaView();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(viewer->isVisible());
}

TEST_F(HostAnswersTest, SmallerAnswersReachTheirComponents)
{
    buildWithPhoto();
    // The radius text of the slider painted last reaches the preview.
    GetWidgetHost()->SetRadiusText(QStringLiteral("Radius 12"));
    EXPECT_EQ(m_window->m_pImagePreview->m_strRadiusText, QStringLiteral("Radius 12"));

    // Clearing the undo data empties the timeline dock as well.
    m_window->setUndo();
    m_window->setUndo();
    ASSERT_EQ(m_window->m_pTimelineDock->GetEntryAmount(), 2);
    m_window->clearUndo();
    EXPECT_EQ(m_window->m_pTimelineDock->GetEntryAmount(), 0);

    // In filter mode a dropped folder is refused like any other drop.
    m_window->m_strPluginType = QStringLiteral("FILTER");
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(m_home.path())});
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_window.get(), &enter);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    drop.setAccepted(false);
    m_dialogs.texts.clear();
    QCoreApplication::sendEvent(m_window.get(), &drop);
    EXPECT_FALSE(drop.isAccepted());
    EXPECT_EQ(m_dialogs.texts.size(), 1); // the filter-mode information
    m_window->m_strPluginType.clear();
}

TEST_F(HostAnswersTest, PresetExportAndImportButtonsReachTheExchange)
{
    buildWithPhoto();
    const QList<HDRPresetGroupBox *> tiles = shownTiles();
    ASSERT_FALSE(tiles.isEmpty());
    presets()->LabelClicked(tiles.first());
    auto *exportButton = presets()->findChild<QPushButton *>(QStringLiteral("presetExportButton"));
    auto *importButton = presets()->findChild<QPushButton *>(QStringLiteral("presetImportButton"));
    ASSERT_NE(exportButton, nullptr);
    ASSERT_NE(importButton, nullptr);

    m_dialogs.savePath = m_home.path() + QStringLiteral("/exported.ini");
    exportButton->click();
    EXPECT_TRUE(QFileInfo(m_dialogs.savePath).isFile());

    m_dialogs.openPaths = {m_dialogs.savePath};
    m_dialogs.texts.clear();
    importButton->click();
    EXPECT_EQ(m_dialogs.captions.size(), 2);
    EXPECT_EQ(m_dialogs.texts.size(), 1); // the import report
}

TEST_F(HostAnswersTest, UndoFoldersOfDeadRunsGoAtStartThoseOfLivingRunsStay)
{
    const QString user = userFolder();
    auto makeFolder = [](const QString &path) {
        QDir().mkpath(path);
        QFile file(path + QStringLiteral("/undo.dat"));
        return file.open(QIODevice::WriteOnly) && file.write("x", 1) == 1;
    };
    // A lock of a run that has ended: the form of a real lock, the number of
    // a process that is gone.
    QProcess ended;
    ended.start(QStringLiteral("sleep"), {QStringLiteral("0")});
    ASSERT_TRUE(ended.waitForStarted());
    const qint64 deadPid = ended.processId();
    ASSERT_TRUE(ended.waitForFinished());
    QByteArray deadLock;
    {
        QLockFile model(m_home.path() + QStringLiteral("/model.lock"));
        ASSERT_TRUE(model.tryLock(0));
        QFile file(m_home.path() + QStringLiteral("/model.lock"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QList<QByteArray> lines = file.readAll().split('\n');
        lines[0] = QByteArray::number(deadPid);
        deadLock = lines.join('\n');
    }
    ASSERT_TRUE(makeFolder(user + QStringLiteral("temp7")));
    QFile stale(user + QStringLiteral("temp7.lock"));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly) && stale.write(deadLock) == deadLock.size());
    stale.close();
    ASSERT_TRUE(makeFolder(user + QStringLiteral("temp5"))); // no lock at all
    // A living run holds its folder.
    ASSERT_TRUE(makeFolder(user + QStringLiteral("temp8")));
    QLockFile living(user + QStringLiteral("temp8.lock"));
    living.setStaleLockTime(0);
    ASSERT_TRUE(living.tryLock(0));
    // A link named like an undo folder is not followed.
    const QString outside = m_home.path() + QStringLiteral("/outside");
    ASSERT_TRUE(makeFolder(outside));
    ASSERT_TRUE(QFile::link(outside, user + QStringLiteral("temp9")));
    ASSERT_TRUE(makeFolder(user + QStringLiteral("keep-temp"))); // not an undo folder

    build();
    EXPECT_FALSE(QFileInfo::exists(user + QStringLiteral("temp7")));
    EXPECT_FALSE(QFileInfo::exists(user + QStringLiteral("temp7.lock")));
    EXPECT_FALSE(QFileInfo::exists(user + QStringLiteral("temp5")));
    EXPECT_TRUE(QFileInfo::exists(user + QStringLiteral("temp8/undo.dat")));
    EXPECT_TRUE(QFileInfo::exists(outside + QStringLiteral("/undo.dat")));
    EXPECT_TRUE(QFileInfo::exists(user + QStringLiteral("keep-temp/undo.dat")));

    // The window's own undo point is held while it lives and goes when it closes.
    loadPhoto();
    m_window->setUndo();
    EXPECT_TRUE(QFileInfo::exists(user + QStringLiteral("temp0.lock")));
    ASSERT_TRUE(m_window->close());
    EXPECT_FALSE(QFileInfo::exists(user + QStringLiteral("temp0")));
    EXPECT_FALSE(QFileInfo::exists(user + QStringLiteral("temp0.lock")));
    EXPECT_TRUE(QFileInfo::exists(user + QStringLiteral("temp8/undo.dat")));
}

} // namespace
