// Construction of the main window and its answers as widget host.
#include "ui/mainwindow/hdrmainwindow.h"

#include "MP_runtime.h"
#include "core/options.h"
#include "core/statistic.h"
#include "document/exposureseries.h"
#include "icons/icontheme.h"
#include "platform/paths.h"
#include "ui/mainwindow/histogramdock.h"
#include "ui/mainwindow/imagepreview.h"
#include "ui/mainwindow/infodock.h"
#include "ui/settings/optionswindow.h"
#include "ui/settings/panoramaview.h"
#include "ui/shell/filedownloader.h"
#include "ui/widgets/cursor.h"
#include "ui/widgets/infodialog.h"
#include "ui/windows/statisticwindow.h"
#include "ui/windows/styleselectwindow.h"
#include "ui/windows/welcomewindow.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QToolBar>
#include <QUrl>

#include <iostream>
#include <utility>

HDRMainWindow *g_pHDRMainWindow = nullptr;

namespace {

const QString kProjectExtension = QStringLiteral(".tavinorProject");
const QString kDataFolderSuffix = QStringLiteral(".tavinordata");
const QString kVariantTag = QStringLiteral("tavin");

} // namespace

void HDRMainWindow::LogStep(double start, const char *text)
{
    std::cout << static_cast<long long>(MP_UI_CalcTimeDifference(start)) << text << std::endl;
}

QString HDRMainWindow::WelcomePagePath(const QString &locale)
{
    return QStringLiteral("/Orbavine/int/") + QStringLiteral("welcome_") + kVariantTag + QStringLiteral("_") + locale
         + QStringLiteral(".html");
}

QString HDRMainWindow::VersionFilePath() { return QStringLiteral("/Orbavine/int/versions") + QStringLiteral(".ini"); }

QString HDRMainWindow::StatisticsTextPath()
{
    const QString name = QStringLiteral("%1 %2").arg(QCoreApplication::translate("Program", "VERSION_NAME TAVIN"),
                                                     QCoreApplication::translate("Program", "TAVIN VERSION_PRO"));
    return QStringLiteral("/Orbavine/int/stat/") + name + QStringLiteral("_MacOS") + QStringLiteral(" 64-Bit")
         + QStringLiteral(".txt");
}

QString HDRMainWindow::PrepareStartText(QString text, const QString &homepage)
{
    text.replace(QStringLiteral("startup.png"), kVariantTag + QStringLiteral("startuppro.png"), Qt::CaseInsensitive);
    text.replace(QStringLiteral("<img src=\"images\\"), QStringLiteral("<img src=\"../images/"), Qt::CaseInsensitive);
    text.replace(QStringLiteral("CODE_HOMEPAGEURL"), homepage, Qt::CaseInsensitive);
    return text;
}

HDRMainWindow::HDRMainWindow(int, const QString &startDocument, const QString &osName)
{
    // 1. Members (declared with their start values), the device description.
    m_strOSName = osName;
    m_uiStartTime = static_cast<uint32_t>(QDateTime::currentSecsSinceEpoch());
    m_bFirstCalculation = true;

    // 2.
    const double initStart = MP_UI_GetActualTime();
    g_pHDRMainWindow = this;
    m_pPreviousHost = GetWidgetHost();
    SetWidgetHost(this);
    SetProcessingHost(this);

    // 3.
    m_strHomePath = QDir::homePath();
    m_strUserFolder = m_strHomePath + QStringLiteral("/") + QStringLiteral("Tavinor") + QStringLiteral("/");
    QDir().mkpath(m_strUserFolder);
    RemoveDeadRunUndoFolders();
    m_strSourcePath.clear();
    m_strPluginType.clear();
    m_strExportImage.clear();

    double t = MP_UI_GetActualTime();
    LoadAllOrbavineSeriesIniInformation();
    LogStep(t, " ms - LoadAllOrbavineSeriesIniInformation");

    t = MP_UI_GetActualTime();
    LoadAllLinkIniInformation();
    LogStep(t, " ms - LoadAllLinkIniInformation");

    t = MP_UI_GetActualTime();
    m_listAddonMenuImport.clear();
    m_listAddonMenuRemove.clear();
    AddonCleanupFiles();
    AddonLoadAllInformation();
    LogStep(t, " ms - AddonLoadAllInformation");

    // 7.
    HDRCursor::Init();
    connect(this, &HDRMainWindow::CreatePixmapThreadSafeSignal, this, &HDRMainWindow::CreatePixmapThreadSafeSlot);

    t = MP_UI_GetActualTime();
    m_pHDRStatistic = new HDRStatistic(m_strUserFolder);
    ReportStatistic("m_iProgramStarted", 1);
    UpdateStartTimeRecord();
    LogStep(t, " ms - Create m_pHDRStatistic");

    t = MP_UI_GetActualTime();
    m_iStyleCode = StyleCodeFromFolderSettings();
    m_iStyleColor = StyleColorFromFolderSettings();
    m_bStyleBorder = StyleBorderFromFolderSettings();
    m_iStyleFontSize = StyleFontSizeFromFolderSettings();
    setStyleSheetFromCSS();
    IconTheme::install();
    LogStep(t, " ms - setStyleSheetFromCSS");

    t = MP_UI_GetActualTime();
    m_pOptionsWindow = new HDROptionsWindow(this);
    m_pOptionsWindow->setObjectName(QStringLiteral("options_window"));
    LogStep(t, " ms - createOptionsWindow");

    t = MP_UI_GetActualTime();
    createActions();
    createMenus();
    createToolBar();
    LogStep(t, " ms - createToolBars");
    setContextMenuPolicy(Qt::NoContextMenu);

    // 12. Docks of the document; those whose classes do not exist yet stay null.
    createSeriesDocks(); // exposure, HDR operator and EXIF docks, each with its step line

    t = MP_UI_GetActualTime();
    m_pHistogramDock = new HDRHistogramDockWidget(tr("HDR-Histogramm"), this);
    m_pHistogramDock->setObjectName(QStringLiteral("m_pHistogramDock"));
    m_pHistogramDock->setVisible(false);
    connect(m_pHistogramDock, &HDRHistogramDockWidget::updateHistogram, this, &HDRMainWindow::updateHistogram);
    connect(m_pHistogramDock, &HDRHistogramDockWidget::showHistogram, this, &HDRMainWindow::showHistogram);
    connect(m_pHistogramDock, &HDRHistogramDockWidget::closeClicked, this, &HDRMainWindow::histogramDockClosed);
    LogStep(t, " ms - createHistogramDock");
    createTimelineDock();

    t = MP_UI_GetActualTime();
    createPostProcessingDock();
    LogStep(t, " ms - createPostProcessingDock");
    t = MP_UI_GetActualTime();
    createPresetDock();
    LogStep(t, " ms - createPresetDock");
    connectPostProcessingDock();

    // 13. Start screen.
    t = MP_UI_GetActualTime();
    QString startText = tr("Tavinor Start");
    if (!m_bOrderLink3Display)
        startText = m_strOrderLink3Text + startText;
    startText = PrepareStartText(startText, m_strHomepageURL);
    m_pWelcomeDownloader = StartDownload(WelcomePagePath(COptions::getInstance()->m_strLocale), false);
    if (m_pWelcomeDownloader)
        connect(m_pWelcomeDownloader, &FileDownloader::downloaded, this, &HDRMainWindow::getDownloadedWelcomeText);
    m_strStartText = startText;
    m_strWelcomeText = startText;
    m_pWelcomeWindow = new HDRWelcomeWindow(startText, m_strUserFolder, true, this);
    m_pWelcomeWindow->setObjectName(QStringLiteral("m_pWelcomeWindow"));
    setDefaultWelcomeTextWithBackground();
    LogStep(t, " ms - createStartScreen");

    // 14. Information docks.
    t = MP_UI_GetActualTime();
    m_pInfoDockWidget = new HDRInfoDockWidget(tr("Informationen"), this);
    m_pInfoDockWidget->setObjectName(QStringLiteral("m_pInfoDockWidget"));
    g_pInfoDockWidget = m_pInfoDockWidget;
    m_pInfoDockWidget->setVisible(false);
    connect(m_pInfoDockWidget, &HDRInfoDockWidget::closeClicked, this, &HDRMainWindow::infoDockClosed);
    LogStep(t, " ms - createInfoDock");

    t = MP_UI_GetActualTime();
    m_pInfoDockWidgetStart = new HDRInfoDockWidget(QString(), this);
    m_pInfoDockWidgetStart->setObjectName(QStringLiteral("m_pInfoDockWidgetStart"));
    m_pInfoDockWidgetStart->setVisible(true);
    m_pInfoDockWidgetStart->SetIsTitleScreen(true);
    m_pInfoDockWidgetStart->setTitleBarWidget(new QWidget);
    m_pInfoDockWidgetStart->EnableFixedSize(false);
    LogStep(t, " ms - createInfoDockStart");

    // 15. - 17. Tool windows and editors.
    const std::pair<const char *, void (HDRMainWindow::*)()> kToolWindowSteps[] = {
        {" ms - createRAWDevelopmentWindow", &HDRMainWindow::createRAWDevelopmentWindow},
        {" ms - createAboutWindow", nullptr},
        {" ms - createShortcutWindow", &HDRMainWindow::createShortcutWindow},
        {" ms - createRawformatWindow", &HDRMainWindow::createRawformatWindow},
        {" ms - createGradientWindow", nullptr},
        {" ms - createStyleSelectWindow", &HDRMainWindow::createStyleSelectWindow},
    };
    for (const auto &[step, create] : kToolWindowSteps) {
        t = MP_UI_GetActualTime();
        if (create)
            (this->*create)();
        LogStep(t, step);
    }
    t = MP_UI_GetActualTime();
    m_pPanoramaView = new HDRPanoramaView(this);
    m_pPanoramaView->setObjectName(QStringLiteral("panorama_window"));
    LogStep(t, " ms - createPanoramaWindow");
    // Editors: the steps of windows not built yet only log their time.
    const std::pair<const char *, void (HDRMainWindow::*)()> kEditorSteps[] = {
        {" ms - createHistoryWindow", nullptr},        {" ms - createAlgorithmBrowserWindow", nullptr},
        {" ms - createGeometyPainterWindow", nullptr}, {" ms - createStencilPainterWindow", nullptr},
        {" ms - createSequencePlayerWindow", nullptr}, {" ms - createCompareDock", &HDRMainWindow::createCompareDock},
        {" ms - createTimelineDock", nullptr},
        // The RAW adjustment dialog is built when it is first opened.
        {" ms - createRAWModule", nullptr},
        {" ms - createSelectivePainter", nullptr},
        {" ms - createTextureSelector", &HDRMainWindow::createTextureSelector},
        {" ms - createStatisticWindow", &HDRMainWindow::createStatisticWindow},
        {" ms - createBenchmarkWindow", nullptr},
        {" ms - createCropWindow", &HDRMainWindow::createCropWindows}, {" ms - createBatchWindow", nullptr},
        {" ms - createPresetCombineWindow", &HDRMainWindow::createPresetCombineWindow},
    };
    for (const auto &[step, create] : kEditorSteps) {
        t = MP_UI_GetActualTime();
        if (create)
            (this->*create)();
        LogStep(t, step);
    }
    createGeometryPainterWindow();
    createSRCompareWindow();
    createPainterWindows(); // selective painter and stencil retouch window
    createBatchWindows(); // batch window, benchmark window and their host
    createWindowWiring(); // new-document resets and the history view's position

    t = MP_UI_GetActualTime();
    m_pImagePreview = new HDRImagePreview(this, m_pImageToolBar);
    setCentralWidget(m_pImagePreview);
    m_pImagePreview->setVisible(false);
    m_pImageToolBar->setVisible(false);
    connect(m_pImagePreview, &HDRImagePreview::showLimitsClicked, this, &HDRMainWindow::showLimitsClicked);
    connect(m_pImagePreview, &HDRImagePreview::showHeatmapClicked, this, &HDRMainWindow::showHeatmapClicked);
    connect(m_pImagePreview, &HDRImagePreview::geometryClicked, this, &HDRMainWindow::geometryClicked);
    connect(m_pImagePreview, &HDRImagePreview::alignScrollClicked, this, &HDRMainWindow::alignScrollClicked);
    connect(m_pImagePreview, &HDRImagePreview::alignRotateClicked, this, &HDRMainWindow::alignRotateClicked);
    connect(m_pImagePreview, &HDRImagePreview::alignZoomClicked, this, &HDRMainWindow::alignZoomClicked);
    connect(m_pImagePreview, &HDRImagePreview::alignDetailClicked, this, &HDRMainWindow::alignDetailClicked);
    connect(m_pImagePreview, &HDRImagePreview::alignMikroClicked, this, &HDRMainWindow::alignMikroClicked);
    connect(m_pFrameColorAct, &QAction::toggled, m_pImagePreview, &HDRImagePreview::updateFrameColor);
    LogStep(t, " ms - createImagePreview");

    t = MP_UI_GetActualTime();
    createShortcuts();
    LogStep(t, " ms - createShortCuts");
    linkPostProcessingDockToWindow();

    BuildFileFilters();
    updateWindowTitle();
    setAcceptDrops(true);
    restoreDefaultWindowState();
    // Only the resets the user asks for are counted.
    ReportStatistic("m_iWindowsResetted", -1);
    persistentWindowState(false);
    hideAllSubWindows();
    m_pInfoDockWidget->UpdateText(m_strStartText);
    m_pInfoDockWidgetStart->UpdateText(m_strStartText);

    LogStep(initStart, " ms - MainWindow Init");
    m_dMainWindowInitTime = MP_UI_GetActualTime();

    bool yes = false;
    const bool asked = OfferRecoveryProject(startDocument, &yes);
    if (startDocument.isEmpty())
        InterpretReceivedMessage(yes ? RecoveryProjectPath() : QString(), true);
    else
        m_strPendingStartDocument = startDocument;
    if (asked)
        CleanUpRecoveryProject(yes);

    m_strVersionText.clear();
    m_pVersionDownloader = StartDownload(VersionFilePath(), true);
    if (m_pVersionDownloader)
        connect(m_pVersionDownloader, &FileDownloader::downloaded, this, &HDRMainWindow::getDownloadedVersionText);
    m_pStatDownloader = StartDownload(StatisticsTextPath(), true);
    if (m_pStatDownloader)
        connect(m_pStatDownloader, &FileDownloader::downloaded, this, &HDRMainWindow::getDownloadedStatText);

    // Qt 6 reads 8-bit texts as UTF-8 already.
    qApp->installEventFilter(this);
}

HDRMainWindow::~HDRMainWindow()
{
    // The adapters of the lower windows reach back into this window: they go
    // while it is still whole, not with the other children after it.
    destroyLowerWindows();
    // Workers in the pixmap bridge get a null pixmap from now on; the one
    // inside leaves before the bridge goes away.
    if (g_pHDRMainWindow == this)
        g_pHDRMainWindow = nullptr;
    {
        QMutexLocker lock(&m_PixmapMutex);
        m_bPixmapClosing = true;
        m_PixmapWaitCondition.wakeAll();
    }
    m_PixmapRequestMutex.lock();
    m_PixmapRequestMutex.unlock();
    // Docks hidden while the window goes away must not reach its slots.
    for (QDockWidget *dock : findChildren<QDockWidget *>())
        disconnect(dock, &QDockWidget::visibilityChanged, this, nullptr);
    if (GetProcessingHost() == this)
        SetProcessingHost(nullptr);
    delete m_pExposureSeries;
    m_pExposureSeries = nullptr;
    qApp->removeEventFilter(this);
    if (g_pInfoDockWidget == m_pInfoDockWidget)
        g_pInfoDockWidget = nullptr;
    if (GetWidgetHost() == this)
        SetWidgetHost(m_pPreviousHost == this ? nullptr : m_pPreviousHost);
    if (GetProcessingHost() == this)
        SetProcessingHost(nullptr);
    if (g_pHDRMainWindow == this)
        g_pHDRMainWindow = nullptr;
    // The report window (a child, deleted after this body) only reads the
    // store while it is shown.
    delete m_pHDRStatistic;
    m_pHDRStatistic = nullptr;
}

void HDRMainWindow::ReportStatistic(const char *name, int value)
{
    if (m_pHDRStatistic)
        m_pHDRStatistic->HandleValue(QLatin1String(name), value);
}

void HDRMainWindow::createStatisticWindow()
{
    m_pStatisticWindow = new HDRStatisticWindow(this, m_pHDRStatistic);
    m_pStatisticWindow->setObjectName(QStringLiteral("statistic_window"));
}

void HDRMainWindow::createStyleSelectWindow()
{
    m_pStyleSelectWindow = new HDRStyleSelectWindow(this);
    m_pStyleSelectWindow->setObjectName(QStringLiteral("styleseelect_window"));
}

void HDRMainWindow::statistic()
{
    if (m_pStatisticWindow)
        m_pStatisticWindow->exec();
}

QString HDRMainWindow::RecoveryProjectPath() const
{
    return m_strUserFolder + QStringLiteral("Recover") + kProjectExtension;
}

void HDRMainWindow::UpdateStartTimeRecord()
{
    const uint32_t now = static_cast<uint32_t>(QDateTime::currentSecsSinceEpoch());
    QSettings settings(m_strUserFolder + QStringLiteral("starttime.ini"), QSettings::IniFormat);
    uint32_t last = now;
    uint32_t difference = 0;
    const QVariant stored = settings.value(QStringLiteral("StartTime"));
    if (stored.isValid()) {
        bool ok = false;
        const uint stamp = stored.toUInt(&ok);
        if (ok) {
            last = stamp;
            difference = now > last ? now - last : 0;
        } else {
            std::cerr << "starttime.ini: StartTime is not a time, counted as a first start" << std::endl;
        }
    }
    std::cout << "Start at Current Time: " << now << std::endl;
    std::cout << "Start at Last Time   : " << last << std::endl;
    std::cout << "Start at Difference  : " << difference << std::endl;
    settings.setValue(QStringLiteral("StartTime"), now);
    settings.sync();
    if (settings.status() != QSettings::NoError)
        std::cerr << "starttime.ini could not be written: " << settings.fileName().toStdString() << std::endl;
}

void HDRMainWindow::BuildFileFilters()
{
    const QString separator = QStringLiteral(";;");
    QStringList open{tr("Alle Dateien") + QStringLiteral(" (*.*)")};
    open << QStringLiteral("JPEG (*.jpeg *.jpg *.jp2 *.jif)") << QStringLiteral("TIFF (*.tif *.tiff *.tif32)")
         << QStringLiteral("Jpeg-XR (*.jxr *.hdp *.wdp)") << QStringLiteral("BMP (*.bmp)") << QStringLiteral("PNG (*.png)")
         << QStringLiteral("PSD (*.psd)") << QStringLiteral("PCX (*.pcx)") << QStringLiteral("TARGA (*.tga)")
         << QStringLiteral("Open EXR (*.exr)") << QStringLiteral("Radiance RGBE (*.hdr)")
         << QStringLiteral("Portable Floatmap (*.pfm)") << QStringLiteral("Digital Negative (*.dng)")
         << QStringLiteral("Canon RAW (*.cr2 *.crw)") << QStringLiteral("Fuji RAW (*.raf)")
         << QStringLiteral("Hasselblad RAW (*.fff *.3fr)") << QStringLiteral("Leica RAW (*.rwl)")
         << QStringLiteral("Kodak RAW (*.kdc *.dcr)") << QStringLiteral("Mamiya Leaf RAW (*.iiq)")
         << QStringLiteral("Minolta RAW (*.mrw)") << QStringLiteral("Nikon RAW (*.nef *.nrw *.nrf)")
         << QStringLiteral("Olympus RAW (*.orf)") << QStringLiteral("Panasonic RAW (*.rw2 *.raw *.rwl)")
         << QStringLiteral("Pentax RAW (*.pef)") << QStringLiteral("Sigma RAW (*.x3f)")
         << QStringLiteral("Samsung RAW (*.srw)") << QStringLiteral("Sony RAW (*.sr2 *.srf *.arw)")
         << QStringLiteral("Photo CD (*.pcd)") << QStringLiteral("Portable Pixmap (*.ppm)")
         << QStringLiteral("others (*.koa *.iff *.lbm *.pict *.pct *.pic *.sgi)");
    m_strOpenFileFilter = open.join(separator);
    m_strSaveFileFilter = QStringList{QStringLiteral("TIF 8-Bit (*.tif)"), QStringLiteral("Jpeg 8-Bit (*.jpg)"),
                                      QStringLiteral("TIFF 16-Bit (*.tiff)"), QStringLiteral("PNG 16-Bit (*.png)"),
                                      QStringLiteral("PPM 16-Bit (*.ppm)"), QStringLiteral("Jpeg 16-Bit (*.jp2)")}
                              .join(separator);
    m_strSaveHDRFileFilter = QStringList{QStringLiteral("Radiance RGBE (*.hdr)"), QStringLiteral("Open EXR (*.exr)"),
                                         QStringLiteral("TIFF 32-Bit (*.tif32 *.tif)"),
                                         QStringLiteral("Portable Floatmap 32-Bit (*.pfm)")}
                                 .join(separator);
    m_strProjectFileFilter = tr("Tavinor Projektdatei") + QStringLiteral("(*") + kProjectExtension + QStringLiteral(")");
    m_strProjectFileFilterSave = m_strProjectFileFilter;
}

bool HDRMainWindow::OfferRecoveryProject(const QString &startDocument, bool *yes)
{
    *yes = false;
    if (!startDocument.isEmpty() || !QFile::exists(RecoveryProjectPath()))
        return false;
    HDRMessageBox box(this, QMessageBox::Question, tr("Automatisch gespeichertes Projekt"),
                      tr("Es wurde ein automatisch gespeichertes Projekt gefunden. Wollen Sie dieses einladen?"),
                      tr("Ja"), tr("Nein"));
    box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
    box.SetYesIsStandardButton();
    ExecMessageBox(box);
    *yes = box.YesClicked();
    return true;
}

void HDRMainWindow::CleanUpRecoveryProject(bool yes)
{
    const QString path = RecoveryProjectPath();
    // A recovery project that did not open stays for the next start: deleting
    // it would lose the only copy of the crashed work.
    if (yes && QFileInfo(m_strProjectPath) != QFileInfo(path)) {
        std::cout << "Recovery project not opened, kept: " << path.toStdString() << std::endl;
        return;
    }
    if (!QFile::exists(path))
        return;
    QFile::remove(path);
    removeDir(m_strUserFolder + QStringLiteral("Recover") + kDataFolderSuffix);
    if (yes) {
        m_strProjectPath.clear();
        updateWindowTitle();
        if (m_pSaveProjectAct)
            m_pSaveProjectAct->setEnabled(true);
    }
}

bool HDRMainWindow::removeDir(const QString &path)
{
    QDir folder(path);
    if (!folder.exists())
        return true;
    return folder.removeRecursively();
}

// --- widget host -----------------------------------------------------------------------

QString HDRMainWindow::InfoDockHtml() const
{
    return m_pInfoDockWidget ? m_pInfoDockWidget->Browser()->toHtml() : QString();
}

void HDRMainWindow::UpdateInfoText(const QString &html)
{
    if (m_pInfoDockWidget)
        m_pInfoDockWidget->UpdateText(html);
}

QString HDRMainWindow::InfoDockText() const { return m_pInfoDockWidget ? m_pInfoDockWidget->Text() : QString(); }

void HDRMainWindow::SetInfoDockVisible(bool bVisible)
{
    if (m_pInfoDockWidget)
        m_pInfoDockWidget->setVisible(bVisible);
}

bool HDRMainWindow::IsShowInfoActChecked() const { return m_pInfoAct && m_pInfoAct->isChecked(); }

void HDRMainWindow::SetShowInfoActChecked(bool bChecked)
{
    if (!m_pInfoAct)
        return;
    const bool blocked = m_pInfoAct->blockSignals(true);
    m_pInfoAct->setChecked(bChecked);
    m_pInfoAct->blockSignals(blocked);
    showInfoClicked();
}

void HDRMainWindow::showInfoClickedExternal(bool bShow)
{
    if (m_pInfoAct)
        m_pInfoAct->setChecked(bShow);
}

void HDRMainWindow::showInfoClicked()
{
    if (m_pInfoDockWidget && m_pInfoAct)
        m_pInfoDockWidget->setVisible(m_pInfoAct->isEnabled() && m_pInfoAct->isChecked());
}

void HDRMainWindow::infoDockClosed()
{
    if (m_pInfoAct)
        m_pInfoAct->setChecked(false);
}

void HDRMainWindow::histogramDockClosed()
{
    for (QAction *action : {m_pHistogramAct, m_pHistogramMenuAct})
        if (action)
            action->setChecked(false);
}

void HDRMainWindow::exifDockClosed()
{
    if (m_pExifAct)
        m_pExifAct->setChecked(false);
}
