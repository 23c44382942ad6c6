// The application's one top-level window. Its constructor builds the whole
// user interface once, in a fixed order, and writes the time of each step to
// standard output; main() shows the window later.
//
// The window is the widget host of the folders below it (ui/widgets): they
// reach its information dock, show-information action, geometry, documents
// and project saving through IWidgetHost. Modal runs (message boxes, file
// dialogs, the crash message) go on to the host that was installed before
// the window, so tests answer them with a fake host.
//
// The class spans several subsystems; each group of methods has a source
// file of its own. Windows whose classes do not exist yet stay null.
#ifndef TAVINOR_UI_MAINWINDOW_HDRMAINWINDOW_H
#define TAVINOR_UI_MAINWINDOW_HDRMAINWINDOW_H

#include "document/exposureseries.h"
#include "stack/processinghost.h"
#include "ui/mainwindow/windowinterfaces.h"
#include "ui/mainwindow/addonrecord.h"
#include "document/cropselection.h"

#include "MP_rawadjust.h"
#include "ui/widgets/widgethost.h"

#include <QList>
#include <QLockFile>
#include <QMainWindow>
#include <QPixmap>
#include <QMutex>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWaitCondition>

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

class CExposure;
class CExposureSeries;
class CPostProcessing;
class FileDownloader;
class HDRPixmapCreator;
class IExposure;
class HDRHistogramDockWidget;
class HDRImagePreview;
class HDRInfoDockWidget;
class HDROptionsWindow;
class HDRPanoramaView;
class HDRPresetGroupBox;
class QAction;
class QDragEnterEvent;
class QImage;
class QShortcut;
class QToolBar;
struct SCropData;
namespace ProjectFile {
struct SHeader;
}

class HDRMainWindow : public QMainWindow, public IWidgetHost, public IProcessingHost
{
    Q_OBJECT

public:
    static constexpr int kAddonSlots = 128;
    static constexpr int kAddonTexts = 6;
    // The path part of the three start-up downloads.
    static QString WelcomePagePath(const QString &locale);
    static QString VersionFilePath();
    static QString StatisticsTextPath();
    // The https server of the start-up downloads, from the link settings
    // ("downloadserver"); empty when none is configured (nothing is sent).
    static QString DownloadServer();
    // The start text as the pages show it: the start picture of this
    // variant, pictures from the program's images folder, the homepage.
    static QString PrepareStartText(QString text, const QString &homepage);

    HDRMainWindow(int, const QString &startDocument, const QString &osName);
    ~HDRMainWindow() override;

    // --- widget host ---------------------------------------------------------------
    bool HasMainWindow() const override { return true; }
    void InterpretReceivedMessage(const QString &message, bool bStartDocument) override;
    bool SaveProjectFromFilePath(const QString &path) override;
    QRect MainWindowGeometry() const override { return geometry(); }
    const unsigned short *GetActualResultBuffer(int *width, int *height) const override;
    QString InfoDockHtml() const override;
    void UpdateInfoText(const QString &html) override;
    QString InfoDockText() const override;
    QString InfoDockSavedText() const override { return m_strInfoDockSavedText; }
    void SetInfoDockSavedText(const QString &text) override { m_strInfoDockSavedText = text; }
    void SetInfoDockVisible(bool bVisible) override;
    bool IsShowInfoActChecked() const override;
    void SetShowInfoActChecked(bool bChecked) override;
    void ShowInfoClickedExternal(bool bShow) override { showInfoClickedExternal(bShow); }
    void SetRadiusText(const QString &text) override;
    void SetAutoDenoiseActive(bool bActive) override;
    int MT_SaveDataBuffer(int count, QString *fileNames, unsigned char **buffers, int *widths, int *heights,
                          int *bytesPerPixel) override;
    int MT_LoadDataBuffer(int count, QString *fileNames, unsigned char **buffers, int *widths, int *heights,
                          int *bytesPerPixel) override;
    void ExecMessageBox(HDRMessageBox &box) override { m_pPreviousHost->ExecMessageBox(box); }
    QString GetExistingDirectory(QWidget *parent, const QString &caption, const QString &directory) override
    {
        return m_pPreviousHost->GetExistingDirectory(parent, caption, directory);
    }
    QString GetOpenFileName(QWidget *parent, const QString &caption, const QString &directory, const QString &filter,
                            QString *selectedFilter = nullptr) override
    {
        return m_pPreviousHost->GetOpenFileName(parent, caption, directory, filter, selectedFilter);
    }
    QStringList GetOpenFileNames(QWidget *parent, const QString &caption, const QString &directory,
                                 const QString &filter, QString *selectedFilter = nullptr) override
    {
        return m_pPreviousHost->GetOpenFileNames(parent, caption, directory, filter, selectedFilter);
    }
    QString GetSaveFileName(QWidget *parent, const QString &caption, const QString &suggestedPath,
                            const QString &filter, QString *selectedFilter = nullptr) override
    {
        return m_pPreviousHost->GetSaveFileName(parent, caption, suggestedPath, filter, selectedFilter);
    }
    void ShowCrashMessage(const QString &text) override { m_pPreviousHost->ShowCrashMessage(text); }

    // --- processing host (what the document and the operator stack ask) -------------
    // Answers that need a dock or window not built yet keep the defaults.
    // (more answers under "processing host" below)
    int GetProjectSaveMode() const override { return m_iSaveMode; }

    // --- start-up resources and view state (groups of their own) ---------------------
    void LoadAllOrbavineSeriesIniInformation();
    void LoadAllLinkIniInformation();
    void AddonCleanupFiles();
    void AddonLoadAllInformation();
    // The colour scheme kept in stylecode.ini (they read only the file).
    static int StyleCodeFromFolderSettings();
    static int StyleColorFromFolderSettings();
    static bool StyleBorderFromFolderSettings();
    static int StyleFontSizeFromFolderSettings();
    void setStyleSheetFromCSS();
    void createActions();
    void createMenus();
    void createToolBar();
    void createShortcuts();
    void setDefaultWelcomeTextWithBackground();
    void updateWindowTitle();
    void restoreDefaultWindowState();
    void persistentWindowState(bool save);
    void hideAllSubWindows();
    // The crash guard's recovery project in the per-user folder.
    QString RecoveryProjectPath() const;
    // Removes the folder with everything in it; false when something stayed.
    bool removeDir(const QString &path);

    // --- state read by several groups -------------------------------------------------
    QString m_strOSName;
    QString m_strDeviceInfo;
    QString m_strUserFolder; // with its trailing slash
    QString m_strHomePath;
    QString m_strProjectPath;
    QString m_strPluginType;
    QString m_strImportApplication;
    QString m_strImportPath;
    QString m_strExportPath;
    QString m_strSourcePath;
    QString m_strExportImage;
    uint32_t m_uiStartTime = 0;
    double m_dMainWindowInitTime = 0.0;
    bool m_bFirstCalculation = true;
    QRect m_FullscreenGeometry;
    int m_iWelcomeShown = 0;

    int m_iUndoLevel = -1;
    int m_iHighestUndoLevel = -1;
    int m_iUndoCount = 0;
    bool m_bIsActualProjectUndo = false;
    bool m_bExampleProject = false;
    int m_iSaveMode = 8;

    int m_iStyleCode = 2;
    int m_iStyleColor = 0x3f3f3f;
    bool m_bStyleBorder = false;
    int m_iStyleFontSize = 1;

    QString m_strCaptionSuffix;
    QString m_strHomepageURL;
    QString m_strOrderLink3Text;
    bool m_bOrderLink3Display = false;
    QString m_strStartText;
    QString m_strWelcomeText;
    QString m_strStartPageText;
    QString m_strVersionText;

    QString m_strOpenFileFilter;
    QString m_strSaveFileFilter;
    QString m_strSaveHDRFileFilter;
    QString m_strProjectFileFilter;
    QString m_strProjectFileFilterSave;

    QString m_strAddons[kAddonSlots][kAddonTexts];
    QStringList m_listAddonMenuImport;
    QStringList m_listAddonMenuRemove;

    // The usage counters (statistic.ini in the per-user folder), made first
    // thing by the constructor and owned by the window; the report window.
    class HDRStatistic *m_pHDRStatistic = nullptr;
    class HDRStatisticWindow *m_pStatisticWindow = nullptr;
    void createStatisticWindow();
    // "Statistik": runs the report window (in no menu and no tool bar).
    QAction *m_pStatisticAct = nullptr;

    // --- the document ------------------------------------------------------------------
    // The open document (null: none), owned; while it exists it is also
    // g_pExposureSeries.
    CExposureSeries *m_pExposureSeries = nullptr;
    // Changes since the document was opened or an undo point was set.
    uint32_t m_uiChangeCounter = 0;
    // How many documents the person has let go (newProject closing one).
    uint64_t m_uiDocumentsClosed = 0;
    // How often the timeline was asked to unselect its entries (until the
    // timeline dock exists, the request is only counted).
    int m_iTimelineUnselectRequests = 0;
    void TimelineSetAllUnselected();

    // --- loading (one image, a series) ------------------------------------------------
    static constexpr int kMaxImages = 3;
    // Creates the document when there is none (after the RAW development
    // options when askRawDevelopment and loading asks for them; false when
    // they were cancelled) and gives it the merge operator's settings.
    bool prepareExposureSeries(bool askRawDevelopment = true);
    // The RAW development options before a new document, when loading asks
    // for them ("Fenster immer anzeigen"); false when the person cancelled.
    bool ConfirmRawDevelopment();
    void postLoad(bool fromProject, bool postProcessingStage, bool autoDenoise);
    void HistoryCreateEntry(bool isProject);
    // Starts an empty document; false when the user keeps the old one.
    bool newProject();
    void rawDevelopment();
    void ShowFilterPluginModeInformation(int code);
    // The start folder of a file dialog of that settings folder: the one
    // remembered, the settings folder over it, else fallback or, without one,
    // the pictures folder (the home folder when there is none).
    QString DialogStartFolder(int settingsPath, const QString &fallback = QString());
    void RememberDialogFolder(int settingsPath, const QString &file);
    QString pathfromFolderSettings(const QString &key);
    void pathToFolderSettings(QString path, const QString &key, bool cutFileName);
    QString fileFilterFromSettings();
    void fileFilterToSettings(const QString &filter);

    // --- view state used by the image view --------------------------------------------------
    QPixmap GetResultImage();
    QPixmap GetSourceImage();
    QString ReplaceStyleSheetCodes(QString text, int);
    void Mirror();
    void Flip();
    void RotateLeft();
    void RotateRight();

    // --- owned windows (null until their class exists) -----------------------------
    HDROptionsWindow *m_pOptionsWindow = nullptr;
    IExposureDock *m_pExposureSeriesDock = nullptr;
    IHDROperatorDock *m_pHDROperatorDock = nullptr;
    IExifDock *m_pExifDock = nullptr;
    HDRHistogramDockWidget *m_pHistogramDock = nullptr;
    IPostProcessingDock *m_pPostProcessingDockWidget = nullptr;
    IPresetsDock *m_pPresetsDockWidget = nullptr;
    class HDRWelcomeWindow *m_pWelcomeWindow = nullptr;
    HDRInfoDockWidget *m_pInfoDockWidget = nullptr;
    HDRInfoDockWidget *m_pInfoDockWidgetStart = nullptr;
    HDRPanoramaView *m_pPanoramaView = nullptr;
    HDRImagePreview *m_pImagePreview = nullptr;
    ICompareDock *m_pCompareDock = nullptr;
    class HDRTimelineDockWidget *m_pTimelineDock = nullptr;
    class HDRBatchWindow *m_pBatchWindow = nullptr;

    FileDownloader *m_pWelcomeDownloader = nullptr;
    FileDownloader *m_pVersionDownloader = nullptr;
    FileDownloader *m_pStatDownloader = nullptr;

    // --- actions (made by createActions) -------------------------------------------
    QAction *m_pNewProjectAct = nullptr;
    QAction *m_pSaveProjectAct = nullptr;
    QAction *m_pSaveProjectAsAct = nullptr;
    QAction *m_pLoadImageAct = nullptr;
    QAction *m_pLoadAndStackImagesAct = nullptr;
    QAction *m_pExposureSeriesBrowseAct = nullptr;
    QAction *m_pHistoryShowAct = nullptr;
    QAction *m_pExitAct = nullptr;
    QAction *m_pPostProcessingAct = nullptr;
    QAction *m_pPropertiesAct = nullptr;
    QAction *m_pBatchProcessingAct = nullptr;
    QAction *m_pInfoAct = nullptr;
    QAction *m_pExifAct = nullptr;
    QAction *m_pHistogramAct = nullptr;
    QAction *m_pHistogramMenuAct = nullptr;
    QAction *m_pFrameColorAct = nullptr;

    QToolBar *m_pToolBar = nullptr;
    QToolBar *m_pImageToolBar = nullptr;
    QShortcut *m_pRadarLockShortcut = nullptr;

    // --- saving results, project files, example documents, undo points ---------------------
    // Index of each result format in "lastSavedFormat" (its filter text and the
    // file ending that stores it): 0 .tif 1 .jpg 2 .tiff 3 .hdr 4 .exr 5 .tif32
    // 6 .pfm 7 .png 8 .jp2 9 .ppm.
    static QString SaveFormatFilter(unsigned index);
    static int SaveFormatOfPath(const QString &path); // -1: no known ending
    // The picture writer: the format follows the path's ending; true when
    // the file was written (through a temporary file and a rename).
    bool SaveImageFile(const QString &path, unsigned short *rgb48, int quality, bool fromSeries, int width, int height,
                       const QString &masterFile, struct SCropData *crop);
    // The project writer: project file and data folder of m_strProjectPath;
    // true when everything was written.
    bool saveProjectFile();
    // Writes the project file `path` with its data folder (the participants'
    // keys and files); true when written. Also used by the example generator.
    static bool WriteProjectFile(const QString &path, int saveMode, bool postProcessing, bool isUndo);
    // True while the exposure dock is shown (the document's exposure stage).
    bool IsExposureStage() const;
    // Compression modes of stored pictures the reader knows.
    static bool IsKnownSaveMode(int mode);
    // Result: 1 saved, 0 not saved, -1 cancelled or the save failed.
    int askToSaveProject(bool withCancel);
    bool newProjectFromAction();
    void openProjectFile();
    // Checks that the project at path can be opened and reads its header
    // (after putting back a save a crash cut off); false, with the warning
    // shown, when it cannot. Nothing of the open document changes.
    bool ReadProjectHeader(const QString &path, ProjectFile::SHeader *header);
    // Reads what of the project at path can fail before the open document
    // gives way for it: its header and the series' pictures, decoded. Null,
    // with the reason shown, when the project cannot be opened; nothing of
    // the open document changes.
    std::unique_ptr<CExposureSeries::SProjectPictures> ReadProject(const QString &path,
                                                                   ProjectFile::SHeader *header);
    // The project at path, once read, replaces the open document after the
    // save question; `example` marks it as an example document.
    void OpenReadProject(const QString &path, bool example);
    // Loads the project m_strProjectPath into a new document, with the
    // series' pictures ReadProject decoded.
    void LoadProjectFile(const ProjectFile::SHeader &header,
                         std::unique_ptr<CExposureSeries::SProjectPictures> pictures);
    void ShowProjectIncomplete();
    // The example document of that number in the program's example folder.
    static QString ExampleProjectPath(int number);
    void openExampleProject(int number);
    // Undo points.
    QString UndoFolder(int level) const;
    void SaveUndo();
    void SetUndo() { setUndo(); }
    void RestoreTimeline(int level);
    void setUndoLevel(int level);
    void AutoDeleteTimeline(bool ask);
    void GetTimeLineImageSize(int *width, int *height) const;
    void SetTimelineVisibleByEntryAmount();
    // The timeline dock's removal of a point: its folder goes, later folders
    // move down one level, the level drops by one.
    void TimelineDeleteItem(int level);
    // Copies a folder recursively (links are not followed); false on a failure.
    bool copyDir(const QString &source, const QString &target, bool replace);

    QAction *m_pSaveResultImageAct = nullptr;
    QAction *m_pOpenProjectAct = nullptr;
    QAction *m_pSetUndoAct = nullptr;
    QAction *m_pGetUndoAct = nullptr;
    QAction *m_pTimelineWindowAct = nullptr;
    QAction *m_pExample1Act = nullptr;
    QAction *m_pExample2Act = nullptr;
    QAction *m_pExample3Act = nullptr;
    // The last picture written as a result (for a caller that sends it on).
    bool m_bLastSaveSucceeded = false;

    // --- textures: loading, user textures, texture databases ------------------------------
    // Fills one slot of the engine's texture table from the add-on, user or
    // application textures folder (see document/texturefiles.h); a missing,
    // undecodable or wrongly sized file leaves the slot zero-filled.
    void LoadTexture(QString name, int slot, int width, int height, int itemSize, int type, int reserved, int to8Bit);
    void SelectivePainterLoadTextures();
    void SelectivePainterFreeTextures();
    void SelectivePainterUpdateTextures();
    bool SelectivePainterIsUserTexture(int slot);
    int SelectivePainterRemoveUserTexture(int slot);
    void SelectivePainterRemoveAllUserTextures();
    // 0 done, -8 empty path, -1 the file could not be written or read (reported).
    int SaveTextureDatabase(QString path);
    int LoadTextureDatabase(QString path);
    void FreeAllTextures();
    // Makes an 800 x 800 user texture of the picture (seam matching chosen in
    // a box): 0, -10 no user slot, -8 no picture, -11 cancelled, -2 no
    // memory, -1 the picture could not be read or the texture not written.
    int SelectivePainterLoadAndCreateUserTexture(QString path, int slot);
    QString TextureDatabaseLoadFileDialog();
    QString TextureDatabaseSaveFileDialog();
    int SelectivePainterLoadTextureDatabase(QString path);
    int SelectivePainterSaveTextureDatabase(QString path);
    // The styled question box sheet (tokens not yet replaced) with the buttons' minimum size.
    static QString QuestionBoxStyleSheet(int minWidth, int minHeight);

    // --- curve and image file dialogs (remembered folder "lastDialogPath") ----------------
    QString SplineSaveFileDialog();
    QString SplineLoadFileDialog();
    QString ImageFileDialog();
    QStringList ImageFilesDialogSRTrainImages();
    QStringList ImageFilesDialog();

    // --- history store (document/historystore.h) ------------------------------------------
    QString GetHistoryPath() const;
    int GetHistoryIndex() const;
    void SetHistoryIndex(int index);
    bool IsHistoryEntryValid(const QString &path) const;
    bool IsHistoryEntryValid(int n) const;
    bool IsHistoryEntryProject(const QString &path) const;
    bool IsHistoryEntryProject(int n) const;
    int GetHistoryEntryWidth(const QString &path) const;
    int GetHistoryEntryHeight(const QString &path) const;
    int GetHistoryEntryProductFamily(const QString &path) const;
    int GetHistoryEntryImages(const QString &path) const;
    int GetHistoryEntryJulianDay(const QString &path) const;
    QString GetHistoryEntryProjectPath(const QString &path) const;
    QString GetHistoryEntryCameraData(const QString &path) const;
    QString GetHistoryEntryTimeDate(const QString &path) const;
    QStringList GetHistoryEntryFilePaths(const QString &path) const;
    void CreateHistoryList(QStringList *list, bool withProjectEntries, bool withImageEntries);
    void CreateHistoryLists(QStringList *projectList, QStringList *imageList, bool wantProjectEntries,
                            bool wantImageEntries, bool withProgress);
    void HistoryRemoveDoubleEntriesByIndex(int n);
    void CleanupHistoryEntries();
    void HistoryClearAll();
    // Emitted after a new history entry was written (the history view resets to it).
    Q_SIGNAL void historyEntryCreated(bool isProject);

    // --- undo timeline dock and its limits ------------------------------------------------
    void createTimelineDock();
    // The icon of the undo action for that level ("UndoLaden" .. "UndoLaden10p").
    static QString UndoIconName(int level);
    // The settings dialog's entry limit and minimum free space (GiB).
    int UndoEntryLimit() const;
    double UndoMinimumFreeGiB() const;
    Q_SLOT void OnTimelineWindowAct();
    // The closing clean-up: removes the undo point folders ("temp" and a
    // number) this run made, nothing else of the per-user folder, and empties the dock.
    void RemoveUndoFoldersOfThisRun();

public slots:
    void saveResultImage(QString path = QString(), bool forSendTo = false);
    void saveProject();
    void saveProjectAs();
    void openProject(QString path = QString());
    void openProjectFromAction(QString path = QString());
    void exampleProject();
    void saveProjectUndo();
    void setUndo();
    void getUndo();
    void rawModule();

public:
    // --- document state, stages, pixmap bridge, sibling applications ---------------------
    // Stage values of the stage switch: 1 and 2 the exposure stage, 3 and 4
    // the post-processing stage.
    enum EDockWidget { eEXPOSURE_DOCK = 1, eHDROPERATOR_DOCK = 2, ePRESETS_DOCK = 3, ePOSTPROCESSING_DOCK = 4 };

    // The current operator stack (borrowed from a preset tile).
    CPostProcessing *m_pCurrentPostProcessing = nullptr;
    // The exposure shown alone (colour or weight map), or null.
    CExposure *m_pDisplayedExposure = nullptr;
    bool m_bDisplayExposureColour = false;

    // Hands the four stage docks to the window (each may be null) and
    // connects their visibility to the stage switch.
    void SetStageDocks(IExposureDock *exposure, IHDROperatorDock *hdrOperator, IPresetsDock *presets,
                       IPostProcessingDock *postProcessing);

    // Buffer accessors: the pointer stays its holder's; both sizes are always written.
    const unsigned short *GetActualMasterBuffer(int *width, int *height) const override;
    const unsigned short *GetActualHDRBuffer(int *width, int *height) const override;
    const unsigned short *GetActualPPBuffer(int *width, int *height) const override;
    void CreatePixmap(QPixmap &pixmap, const unsigned short *buffer, int width, int height) const;
    static int getProgressThreadDelay() { return 0; }

    // Makes a pixmap on the GUI thread; returns when the creator holds it.
    void CreatePixmapThreadSafe(HDRPixmapCreator *creator);

    void updateDockWidgets(int dockWidget);
    bool IsFullscreen() const;
    void SetFullscreenTo(bool fullscreen);
    void pushToFront();

    // Sibling applications of the family (display names, identifiers; entry i belongs together).
    QStringList m_lstrSeriesDisplayNames;
    QStringList m_lstrSeriesApplications;
    // Their executables ("Path/Display_Name"), recorded with the lists.
    QStringList m_lstrSeriesExecutables;
    void startExternalProgram(QString application, QStringList files);
    void SetImportApplication(const QString &application, const QString &pluginType);

    QAction *m_pShowFullscreenAct = nullptr;
    QAction *m_pCompareWindowAct = nullptr;
    QAction *m_pRestoreDefaultWindowStateAct = nullptr;
    QRect m_rectNormalGeometry;
    bool m_bWasMaximized = false;
    bool m_bDockWasVisible[9] = {};

    // --- processing host ---------------------------------------------------------------------
    void FitToScreenOnFirstCalculation() override;
    void EnableSaveProject() override;
    int IncreaseChangeCounter() override;
    void UnselectTimeline() override { TimelineSetAllUnselected(); }
    void UpdateWindowTitle() override { updateWindowTitle(); }
    // Counts through the usage counters (any thread).
    void ReportStatistic(const char *name, int value) override;
    SBorrowedImage GetActualMasterBuffer(bool preview) const override;
    SBorrowedImage GetActualHDRBuffer(bool preview) const override;
    QPixmap MakePixmap(const QImage &image) override;
    QString GetImportApplication() const override { return m_strImportApplication; }
    QString GetPluginType() const override { return m_strPluginType; }
    void UpdateCompareWindow() override;

    // --- preview pipeline, exposure displays, series geometry ---------------------------
    ICropWindow *m_pCropWindow = nullptr;
    ICropWindow *m_pSeriesCropWindow = nullptr;
    IGeometryPainter *m_pGeometryPainter = nullptr;
    ISelectivePainter *m_pSelectivePainter = nullptr;
    // The RAW development options dialog (g_pRAWDevelopment), built with the
    // other tool windows.
    class HDRRAWDevelopmentWindow *m_pRAWDevelopmentWindow = nullptr;
    // Document actions of the menus (null until the menus make them).
    QAction *m_pRawModuleAct = nullptr;
    QAction *m_pSendToFamilyAct = nullptr;
    QAction *m_pPrintResultAct = nullptr;
    QAction *m_pSendResultImageToAct = nullptr;
    QAction *m_pCreateExposureSeriesAct = nullptr;
    // The eleven actions enabled exactly while a document with exposures is shown.
    QList<QAction *> DocumentActions() const;

    void updateExposureDisplay(bool bUseDisplayed, bool bSetPixmap, bool bDockFlag);
    // After the series changed in the post-processing stage: the current
    // stack recomputed in refresh mode, the preset thumbnails redrawn.
    void refreshPostProcessingStage();
    void updateHistogramDisplay(IExposure *pExposure, bool bStackResult, int iWidth, int iHeight, bool bDocked);
    // Pixel rectangle of the selection on the full-size document: 0, -9
    // (widened to the minimum size) or -2 (no data or no document).
    int CalcCropRectCoordsFromCropData(const SCropSelection *data, int *left, int *right, int *top, int *bottom);
    void CropExposureSeriesFromCropData(const SCropSelection *data);
    void CenterImageOnFirstCalculation();
    void ClearAllSelectedExposureDockStates();
    // The size of the docked histogram.
    QSize HistogramSize() const;

    // --- result image writer ------------------------------------------------------------
    // Writes a 16-bit RGB buffer (width x height, rows from the top) as the
    // image file the path's ending names, with the master file's metadata,
    // optionally cropped and captioned (crop may be null). Success and
    // failure are posted to progress category 4. jpegQuality 1..99 is used
    // as given, anything else takes the settings' quality; seriesResult lets
    // float formats fuse the series' exposures.
    void SaveSuperResolutionImageFile(const QString &path, unsigned short *buffer, int jpegQuality,
                                      bool seriesResult, int width, int height, const QString &masterPath,
                                      SCropData *crop);
    // The same with the crop as the writer takes it (null: none).
    bool SaveImageFileWithSelection(const QString &path, const unsigned short *buffer, int jpegQuality,
                                    bool seriesResult, int width, int height, const QString &masterPath,
                                    const SCropSelection *crop);
    // The six file-format settings, read on the GUI thread; other threads get
    // the last snapshot taken there.
    struct SFileFormatOptions FileFormatOptions() const;
    bool CropSelectionFromCropData(const SCropData *crop, SCropSelection *selection) const;

    // --- windows of the lower folders and their host calls (hdrmainwindow_docks.cpp) -------
    // The post-processing dock, the presets dock, the compare dock, the two
    // crop dialogs, built by the constructor, and the RAW adjustment dialog,
    // built on its first use (createRAWModule); the interfaces above reach
    // them through adapters owned by m_pLowerWindows (a child object, deleted
    // with the window).
    class HDRPostProcessingDockWidget *m_pPostProcessingDock = nullptr;
    class HDRPresetsDockWidget *m_pPresetsDock = nullptr;
    class CCompareDockWidget *m_pCompareWindow = nullptr;
    class CRawModule *m_pRawModule = nullptr;
    class HDRLowerWindows *m_pLowerWindows = nullptr;
    // Deletes m_pLowerWindows (first step of the destructor).
    void destroyLowerWindows();
    void createPostProcessingDock();
    void createPresetDock();
    void connectPostProcessingDock();
    void createCompareDock();
    void createRAWDevelopmentWindow();
    // Builds the RAW adjustment dialog with its keys unless it exists.
    void createRAWModule();
    void createCropWindows();
    void createPresetCombineWindow();
    // The built-in texture catalogue, loaded once per run (after the first
    // document or when the batch window shows); FreeAllTextures empties it
    // and clears the flag, so that a later call loads again.
    bool m_bAllTexturesLoaded = false;
    void LoadAllTexturesIfNeeded();
    void LoadAllTextures();
    // The add-on table (all slots invalid until the add-ons are read).
    sAddon m_sAddon[kAddonSlots];

    // --- add-on menu and result exports (hdrmainwindow_addons.cpp, hdrmainwindow_exports.cpp) ---
    // A package description into one slot record (reset first; bValid and
    // iLoadState stay reset).
    void AddonLoadToStructure(const QString &path, sAddon *addon);
    QString AddonGetPresetPrefix(int index) const;
    // Installs the package at path (a dropped file or the import dialog's
    // answer); an empty path does nothing. Effective at the next start.
    void AddonImport(QString path);
    // A box with one button tr("Ok") and the boxes' button style.
    void ShowOkBox(int icon, const QString &title, const QString &text);
    // The before-and-after movie (800 x 600 Motion-JPEG) and the web
    // animation of the current document: (with master metadata, unused,
    // JPEG quality, output width or 0, focus, light, rotation, stereo,
    // author, title).
    void CalcVideoAnim(bool withMetadata, int, int quality, int width, int focus, int light, int rotation, int stereo,
                       QString author, QString title);
    void CalcWebAnim(bool withMetadata, int, int quality, int width, int focus, int light, int rotation, int stereo,
                     QString author, QString title);
    // The result as a VRML relief over the depth map: (density, model size,
    // height scale, base mode 0..2, edge fall-off, base thickness).
    void ExportVrml(float density, float size, float height, int baseMode, bool edgeFallOff, float baseThickness);
    // Where the printed picture goes on a page of that viewport: fitted,
    // centred, 90 % of the fitted size.
    static QRect PrintPlacement(const QRect &viewport, const QSize &image);
    // Runs the print dialog for the printer; true when accepted. Tests
    // replace it (and print into a PDF file).
    std::function<bool(class QPrinter &)> m_fnExecPrintDialog;
    // --- end of the add-on menu and result exports ---

    // Widget host: what the docks and editors ask of the window.
    void UpdateCurrentPostProcessing() override { updateCurrentPostProcessing(); }
    void HighlightPostProcessingDockWidget() override { highlightPostProcessingDockWidget(); }
    bool IsPostProcessingStageChecked() const override;
    QLabel *PreviewImageLabel() const override;
    bool CurrentSeriesView(SSeriesView *view) const override;
    void LoadImage(const QString &path, bool newDocument) override { loadImage(path, newDocument); }
    void SetButtonStyleGreen(QPushButton *button) override;
    // The add-on table's operator files (empty for invalid slots).
    QString AddonGetXmlName(int slot) const override;
    bool AddonIsValid(int slot) const override;
    // Processing host: the post-processing dock's side, forwarded to the dock.
    bool HasDock() const override;
    SNoiseAreaSettings GetNoiseAreaSettings() const override;
    SFrameSettings GetFrameSettings() const override;
    bool IsDenoiseRGBFromImage() const override;
    int GetChannelShowMode() const override;
    float GetDifferenceContrast() const override;
    float GetSourceNoiseValue() const override;
    void SetResultNoiseValue(float value) override;
    void SetResultNoiseLabel(const QString &text) override;
    void SetResultNoiseIcon(float noise) override;
    void ClearResultNoiseIcon() override;
    SBorrowedImage GetDarkFrame(bool preview) const override;
    SBorrowedImage GetFlatFrame(bool preview) const override;
    void SetDeNoiseDarkFlatButtonsEnabled() override;
    void SetDeNoiseDarkFlatLoadButtonEnabled() override;
    bool IsPostProcessingDockVisible() const override;
    void SetSourceNoiseValue(float value) override;
    void SetSourceNoiseLabel(const QString &text) override;
    void SetSourceNoiseIcon(float noise) override;
    void SetColorNoiseLabel(const QString &text) override;
    void SetDeNoiseExifToLabel(int iso) override;

    // --- the post-processing dock's modes, magnifier and painter windows -------------------
    // (hdrmainwindow_dockmodes.cpp) Installs the dock's window link (undo
    // points, the settings dialog's undo switches, the presets dock's
    // visibility, the result writer) and names the magnifier's lock key in
    // its tooltip (after the shortcuts exist).
    void linkPostProcessingDockToWindow();
    // A new project puts the magnifier back to its start (the painter
    // switches and catalogue filters go with ResetDocksForNewDocument).
    void resetPostProcessingDockForNewProject();

    // --- actions of the window, closing and the run's undo folders ---------------------------
    // (hdrmainwindow_actions.cpp, hdrmainwindow_closing.cpp). Actions made
    // before under other names keep them: m_pPrintResultAct, m_pSendToFamilyAct,
    // m_pSendResultImageToAct, m_pShowFullscreenAct, m_pRestoreDefaultWindowStateAct.
    QAction *m_pRawDevelopmentAct = nullptr;
    QAction *m_pResetInterfaceSettingsAct = nullptr;
    QAction *m_pHomepageAct = nullptr;
    QAction *m_pBenchmarkAct = nullptr;
    QAction *m_pUpdateCheckAct = nullptr;
    QAction *m_pAboutAct = nullptr;
    QAction *m_pShortcutAct = nullptr;
    QAction *m_pRawFormatAct = nullptr;
    QAction *m_pStyleSheet1Act = nullptr;
    QAction *m_pStyleSheet2Act = nullptr;
    QAction *m_pStyleSheet3Act = nullptr;
    QAction *m_pStyleSheet4Act = nullptr;
    QAction *m_pStyleSheet5Act = nullptr;
    QAction *m_pStyleSheet6Act = nullptr;
    QAction *m_pStyleSheet7Act = nullptr;
    QAction *m_pStyleSheetFreeAct = nullptr;
    QAction *m_pFontSize1Act = nullptr;
    QAction *m_pFontSize2Act = nullptr;
    QAction *m_pFontSize3Act = nullptr;
    QAction *m_pAddonImportAct = nullptr;
    QAction *m_pAddonRemoveAct = nullptr;
    QAction *m_pAddonInfoAct = nullptr;
    class QMenu *m_pSendToMenu = nullptr; // no parent; deleted with the window
    class QPushButton *m_pKorvaneLogoButton = nullptr;
    // Seconds since 1970 of the accepted close request.
    uint32_t m_uiClosingTime = 0;
    // Names of the undo folders ("tempN") this run made in the per-user folder.
    QStringList m_lstRunUndoFolders;
    void RememberUndoFolder(const QString &folder);
    // Each undo folder this run owns is held by a lock file beside it
    // ("tempN.lock", hdrmainwindow_undofolders.cpp); true when this run
    // holds it now (false while a living run holds it).
    bool TakeUndoFolderLock(const QString &name);
    std::map<QString, std::unique_ptr<QLockFile>> m_UndoFolderLocks;
    // At start: removes the undo folders that no living run owns (left by a
    // run that ended without cleaning up), never through a link.
    void RemoveDeadRunUndoFolders();

protected:
    void closeEvent(class QCloseEvent *event) override;
    // The first showing opens the start document (see m_strPendingStartDocument).
    void showEvent(class QShowEvent *event) override;

public slots:
    void clearUndo();
    // Commands whose windows or groups are not built yet only say so on
    // standard output ("command not built yet: " and the slot's name).
    static void CommandNotBuilt(const char *name);
    void printResultImage();
    void OnCompareWindowAct();
    void updateCheckOnMenu();
    void importAddonClicked();
    void removeAddonClicked();
    void infoAddonClicked();

public:
    // --- docks and browsers of the series (hdrmainwindow_seriesdocks.cpp) -------------
    // Builds the exposure, HDR operator and EXIF docks, hidden, and writes the
    // step line of each.
    void createSeriesDocks();
    class HDRExposureDockWidget *m_pExposureDockWidget = nullptr;
    class HDRExifDockwidget *m_pExifDockWidget = nullptr;
    class HDROperatorDockWidget *m_pHDROperatorDockWidget = nullptr;
    // Image stacking (hdrmainwindow_stacking.cpp). A stacking question gives
    // the value of the chosen button, -1 for "Abbrechen"; tests answer
    // through m_fnStackingChoice.
    void loadAndStackImages();
    void CalcLoadAndStackImages();
    int AskStackingChoice(const QString &text, const QString &informative,
                          const QList<std::pair<QString, int>> &choices);
    std::function<int(const QString &, const QString &, const QList<std::pair<QString, int>> &)> m_fnStackingChoice;
    // History browser and variant browser (hdrmainwindow_historyentries.cpp).
    class HDRHistoryView *m_pHistoryView = nullptr;
    class HDRAlgorithmBrowser *m_pAlgorithmBrowser = nullptr;
    void LoadFromHistoryEntry(const QString &entry);
    void LoadFromHistoryEntry(int number);
    void historyShow();
    // Runs the history view in place of its modal run (tests).
    std::function<void(class HDRHistoryView *)> m_fnRunHistoryView;
    // Sequence player, about and gradient windows.
    class CSequencePlayer *m_pSequencePlayer = nullptr;
    class HDRAboutWindow *m_pAboutWindow = nullptr;
    class HDRGradientWindow *m_pGradientWindow = nullptr;
    // Runs the sequence player modally (preset previews paused meanwhile).
    void sequencePlayer();
    void about();

public:
    // --- window frame: colour scheme, per-user style and folder settings, menus, tool
    // bars, window state, shortcuts, the chosen sibling application
    // (hdrmainwindow_stylesheet.cpp, _stylesettings.cpp, _menus.cpp, _toolbars.cpp,
    // _windowstate.cpp, _shortcuts.cpp, _siblingchoice.cpp)
    static QString RGBToHexString(int r, int g, int b, float factor);
    QString ReplaceStyleSheetCodefromColor(QString text, int r, int g, int b, bool border, int groups);
    QString ReplaceStyleSheetCodes(const QString &sheet) const override;
    void SetStylesheetSendResultImageToMenu();
    void SetButtonStyleRed(QPushButton *button) override;
    // The update and news boxes: the scheme's colours with wide buttons.
    static void SetNoticeBoxStyle(HDRMessageBox &box);
    // Writes the four style keys (checked after the write) and takes them as the scheme.
    void StyleCodeToFolderSettings(int code, int color, bool border, int fontSize);
    // The preset tile whose operator stack is `stack`; null when none is.
    HDRPresetGroupBox *PresetTileOfStack(const CPostProcessing *stack) const;
    void setStyleCodeMenuActTextIcon();
    void setStyleFontSizeMenuActTextIcon();
    // Main tool bar: the document set (true) or the start set (false).
    void setupToolBar(bool documentSet);
    void setShortcut(QAction *action, const QString &name);
    // createShortcuts with another shortcut file (the shipped one there).
    void createShortcutsFrom(const QString &path);
    // The combo box of sibling applications and the choice kept in selectedexternal.ini.
    void createSelectedOrbavineComboBox();
    void LoadSelectedOrbavineVersionFromIni();
    void SaveSelectedOrbavineVersionToIni();
    // The per-user folder built from HOME at each call, with its trailing "/".
    static QString UserFolderNow();
    // The colour-scheme window of "StyleSheet free" ("styleseelect_window").
    class HDRStyleSelectWindow *m_pStyleSelectWindow = nullptr;
    void createStyleSelectWindow();
    QString m_strVersionNewsText;
    class QMenu *m_pFileMenu = nullptr;
    class QMenu *m_pEditMenu = nullptr;
    class QMenu *m_pViewMenu = nullptr;
    class QMenu *m_pExtrasMenu = nullptr;
    class QMenu *m_pInfoMenu = nullptr;
    class QMenu *m_pAddonMenu = nullptr;
    class QMenu *m_pProjectMenu = nullptr;
    class QMenu *m_pStyleMenu = nullptr;
    class QMenu *m_pFontMenu = nullptr;
    class QMenu *m_pResetMenu = nullptr;
    class QComboBox *m_pSelectedOrbavineComboBox = nullptr;
    // The tool bar's entries for the logo button and the combo box (made once).
    class QWidgetAction *m_pLogoToolBarAct = nullptr;
    class QWidgetAction *m_pFamilyToolBarAct = nullptr;
    QShortcut *m_pZoomInShortcut = nullptr;
    QShortcut *m_pZoomOutShortcut = nullptr;
    QShortcut *m_pZoomActualSizeShortcut = nullptr;
    // The shortcut registry, alive only while createShortcuts runs.
    class CShortcutHelper *m_pShortcutHelper = nullptr;
    // The file the keys were last read from; windows built later read theirs from it.
    QString m_strShortcutFile;
    // The shortcut list (its page made from the registry by createShortcuts)
    // and the supported camera list; shortcut() and rawformat() run them.
    class HDRShortcutWindow *m_pShortcutWindow = nullptr;
    class HDRRawformatWindow *m_pRawformatWindow = nullptr;
    void createShortcutWindow();
    void createRawformatWindow();

public slots:
    void styleSheetActClicked();
    void frameColorClicked(bool checked);
    void help();
    void homepage();
    void korvaneLogo();
    void benchmark();
    void resetInterfaceSettings();
    // Resets the RAW development options (after the safety question, when asked for).
    void resetGfxCalcSettings();
    void resetWindowState();
    void shortcut();
    void rawformat();
    void SelectedOrbavineComboBoxChanged(int);
    // --- end of the window frame ---------------------------------------------------------

signals:
    void CreatePixmapThreadSafeSignal();

public slots:
    void dockVisibilityChanged(bool visible);
    void exifDockClosed();
    void updateHistogram();
    void showHistogram();
    void histogramDockClosed();
    void presetCombineClicked();
    void updateCurrentPostProcessing();
    void infoDockClosed();
    void OnCompareWindowClosed();
    void showFullscreenClicked();
    void statistic();
    void OnTimelineWindowClosed();
    void getDownloadedWelcomeText();
    void getDownloadedVersionText();
    void getDownloadedStatText();
    void CreatePixmapThreadSafeSlot();
    void showInfoClicked();
    void showInfoClickedExternal(bool bShow);
    void showHistogramClicked();
    void showExifClicked();
    void properties();
    void exit();
    void OnImageCrop();
    void previewModeToggled(bool bEnabled);
    void realTimeModeToggled(bool bEnabled);
    void refreshClicked();
    void weightDrawQuit() {}
    void showLimitsClicked();
    void showHeatmapClicked();
    void geometryClicked();
    void updatePostProcessing(CPostProcessing *stack, IPresetTile *tile);
    void updatePostProcessing(CPostProcessing *stack, IPresetTile *tile, bool presetPreview);
    void postProcessing();
    void operatorUpdated();
    void operatorUpdatedForced();
    void UpdateHDRForced(bool show);
    void UpdateRAWAdjust(MP_RAWADJUST_DATA data);
    void highlightPresetsDockWidget();
    void highlightPostProcessingDockWidget();
    void showResultImage();
    void weightSliderUpdated() { showResultImage(); }
    void displayExposureWeightmap(CExposure *exposure);
    void displayExposureColour(CExposure *exposure);
    void globalWeightChanged(CExposure *exposure, float value);
    void synExposureValueChanged(CExposure *exposure, float value);
    void activateExposure(CExposure *exposure, bool active);
    void deleteExposure(CExposure *exposure);
    void syntheticExposure(CExposure *exposure);
    void DeGhostHDROnly();
    void DeGhostErase(bool merge);
    void DeGhostFull(bool merge);
    void editWeightMaps(bool);
    void editExposureLatitude();
    void rawDevelopmentActionClicked() { rawDevelopment(); }
    void OnlineStatisticCallCounter(QString) {}
    void OnlineStatisticToSettings() {}
    void OnlineStatisticFromSettings() {}
    void OnlineStatisticSetActByState() {}
    void onlineStatistic() {}
    void paintColorSelect() {}
    void paintBrush() {}
    void paintStamp() {}
    void paintSoften() {}
    void paintFlat() {}
    void paintErase() {}
    void paintSizeSelect() {}
    void paintSizePlusMinus() {}
    void SetPaintPanoramaActionByMode() {}
    void SetPaintPanoramaButtonState(bool) {}
    void paintPanoramaClicked() {}
    void paintDeGhostFull() {}
    void paintEraseFull() {}
    void createActionsPaint() {}
    void createToolBarPaint() {}
    void endPaintMode() {}
    void alignScrollClicked() {}
    void alignRotateClicked() {}
    void alignZoomClicked() {}
    void alignDetailClicked() {}
    void alignMikroClicked() {}
    void brushOpacitySliderUpdated() {}
    void brushSliderUpdated() {}

    void loadImageFromAction(QString path = QString(), bool bNewProject = true);
    void loadImage(QString path = QString(), bool bNewProject = true);
    void loadExposureLatitudeFromAction(QStringList files = QStringList(), bool bNewProject = true);
    void loadExposureLatitude(QStringList files = QStringList(), bool bNewProject = true);
    void loadExposureLatitudeVecSExp(VecSExp &exposures, bool bNewProject = true);
    void exposureSeriesBrowse();
    void batchProcessing();
    void batchProcessingHDR32();

    // --- exposure-series export and creation, mask and depth-map export, film types ----------
    // (hdrmainwindow_seriesexport.cpp, hdrmainwindow_maskexport.cpp, hdrmainwindow_finishing.cpp)
public slots:
    // Both ask for a target with a save dialog when path is empty and need an open document.
    void exportExposureSeries(QString path = QString());
    void createExposureSeries(QString path = QString());

public:
    // Writes one exposure as an 8-bit (".tif") or 16-bit (".tiff") RGBA TIFF
    // whose alpha comes from the maps (exposure 0 opaque), with the master
    // file's metadata; true when the file was written. Errors go to
    // progress category 4.
    bool ExportExposureFile(const QString &path, unsigned short *rgb, unsigned short *weight, short *correction,
                            int width, int height, int index, const QString &masterPath);
    // A 16-bit grey map (a mask, the series' depth map) as a grey image file.
    void SaveGrey16BufferToImage(int width, int height, const unsigned short *buffer);
    void SaveDepthMap();
    // Answers the question for the number of synthetic exposures in place of
    // its box (tests): the button text chosen, empty for "Abbrechen".
    std::function<QString(const QStringList &buttons)> m_fnSeriesCountChoice;
    // Processing host: the film-type panel's choice and records.
    SFilmTypeChoice GetFilmTypeChoice() const override;
    bool GetFilmTypeRecord(int index, float *values) const override;

private:
    // The safety question before a reset, asked when the settings dialog's
    // "Sicherheitsabfragen immer anzeigen" is ticked: true to go on.
    bool AskBeforeReset(const QString &title, const QString &text);
    // The save dialog of the exports: start folder (remembered, results
    // folder, optionally the hand-off source path), the document's name plus
    // suffix; the folder is remembered when no results folder is set. Empty
    // when cancelled.
    QString AskExportFileName(const QString &caption, const QString &filter, QString *selectedFilter,
                              const QString &suffix, bool fromSourcePath);
    // The target of a series of `count` files: the path given or asked for,
    // split into base and extension; asks once before files would be
    // replaced. False when cancelled.
    bool ChooseSeriesTarget(const QString &path, int count, struct SSeriesTarget *target);
    // Switches a reduced preview to full size for an export; true when it switched.
    bool SwitchToFullSizeForExport();
    void ReturnToPreviewAfterExport();
    // Starts the external editor chosen in the settings with the files.
    void OpenInExternalEditor(const QStringList &files);
    // Writes a grey map given as width x height values `stride` samples apart.
    void SaveGreyMap(int width, int height, const unsigned short *values, int stride, const QString &suffix,
                     const char *caption, const char *message, bool fromSourcePath);

public:
    // --- batch window and benchmark window (hdrmainwindow_batch.cpp) -----------------------
    // Installs their host and makes both windows; the browser and batch
    // actions run the batch window from then on.
    void createBatchWindows();
    // Runs the batch window in that mode, then opens what it hands back (a
    // series, else files); with nothing handed back the open document comes
    // back as it was. False when the window did not run.
    bool runBatchWindow(int windowMode, int hdrMode);
    // What the open document shows and starts its next calculation from
    // outside its own data: the dock's measured noise with the grain that
    // follows it, the window's copies of the measurements, the changed mark
    // and the timeline's selection, the engine's random state, animation
    // counter, luminance weights and noise grid, the preview mode and the
    // docks shown.
    // Calculations on other pictures (the batch window's previews and runs)
    // write all of these. Restoring puts them back, recomputes the preview
    // from them and leaves the document marked changed only if it was.
    struct SKeptDocument;
    // While the batch window is open: CurrentSeriesView answers no.
    bool m_bBatchWindowOpen = false;
    // The processing host of the batch window's previews and runs while the
    // window is open (null otherwise): it answers as a new document's
    // windows would, so that nothing of the open document reaches them.
    class CBatchRunHost;
    CBatchRunHost *m_pBatchRunHost = nullptr;
    std::unique_ptr<SKeptDocument> KeepDocumentState() const;
    void RestoreDocumentState(const SKeptDocument &kept);
    // Runs the current operator stack on the document at the size the view
    // shows (preview or full) into the shared result buffers.
    void ProcessCurrentStackAtViewSize();
    // A folder dropped on the window: the image browser opens on it 10 ms later.
    void openBatchDragDropFolder(const QString &folder);
    void runBenchmark();
    // Leaves a visible benchmark as its exit button does (a new document starts).
    void CloseBenchmarkControlled();
    // The system line of the benchmark report.
    QString BatchSystemText() const;
    class HDRBenchmarkWindow *m_pBenchmarkWindow = nullptr;
    // Not in a menu yet.
    QAction *m_pBatchProcessingHDR32Act = nullptr;

    // --- painter windows: selective painter and stencil retouch (hdrmainwindow_painters.cpp) ---
    // Builds both dialogs (children of the window, kept for the whole run),
    // installs the window's answers to them (their shortcuts come with createShortcuts).
    void createPainterWindows();
    // Their shortcuts from the window's registry, once per run.
    void createPainterShortcuts(class CShortcutHelper *helper);
    bool m_bPainterShortcutsCreated = false;
    // A new project: an open painter window is closed by the program, both are emptied.
    void ResetPainterWindows();
    // Widget host: runs the stencil window on the current result, the selective painter.
    bool ShowStencilPainter() override;
    bool ShowSelectivePainter() override;
    // Processing host: the painters applied to a run, the painter's masks.
    bool ApplySelectivePainter(unsigned short *buffer, QSize size) override;
    bool ApplyStencils(unsigned short *buffer, QSize size) override;
    SPainterMasks GetSelectivePainterMasks() override;
    class CSelectivePainter *m_pSelectivePainterWindow = nullptr;
    class CStencilPainter *m_pStencilPainterWindow = nullptr;
    class HDRPainterHosts *m_pPainterHosts = nullptr; // child object, deleted before the dialogs
    // --- new-document resets and window wiring (hdrmainwindow_wiring.cpp) ------------------
    // Closes the visible history view, variant browser and benchmark.
    void CloseBrowsersControlled();
    // Post-processing dock and presets search back to their start; the
    // next automatic noise reduction searches again when the option is on.
    void ResetPostProcessingForNewDocument();
    // Selection marks of the exposure dock, before the series goes.
    void ClearSeriesDockSelection();
    // Presets, operator, exposure and EXIF docks and the crop dialogs.
    void ResetDocksForNewDocument();
    // Connections between the window and its lower windows made once.
    void createWindowWiring();
    // The post-processing dock's grain controls and painter switch for the
    // operator stack; a call from another thread gets what the GUI thread
    // read last.
    SGrainSettings GetGrainSettings() const override;
    bool IsSelectivePainterOptimize() const override;
    void ExitMainWindow() override;
    // Runs `fn` at once on the GUI thread; from another thread (the batch
    // worker) it is posted there and not waited for.
    void RunOnGuiThread(std::function<void()> fn);
    void NoteMeasuredSourceNoise(float value) override;
    // The last noise measurement, readable from the batch worker: source and
    // result noise and the source's ISO step (-1 before any).
    std::atomic<float> m_fMeasuredSourceNoise{0.0f};
    std::atomic<float> m_fMeasuredResultNoise{0.0f};
    std::atomic<float> m_fMeasuredSourceIso{-1.0f};
    mutable QMutex m_GrainSnapshotMutex;
    mutable SGrainSettings m_sGrainSnapshot;
    mutable bool m_bPainterOptimizeSnapshot = false;

    // --- the effect stack editor's windows, the variant browser, the panorama
    // viewer and the host answers of their own (hdrmainwindow_editorhosts.cpp) ---------
    // Builds the texture selector, a hidden child of the window.
    void createTextureSelector();
    class CTextureSelector *m_pTextureSelector = nullptr;
    void TogglePreviewButton() override;
    void StopAllPresetPreviews() override;
    int ExecVariantBrowser(const QVector<const unsigned char *> &images, int width, int height,
                           const QStringList &captions, int preselected) override;
    // One picture of the variant browser: 8-bit RGB, borrowed, null for none.
    struct SBrowserPicture {
        const unsigned char *pucRGB = nullptr;
        int iWidth = 0;
        int iHeight = 0;
    };
    // Runs the variant browser modally on the pictures (at most 512) with one
    // caption each and the reference slot (-1 none): the slot chosen, -1
    // without a choice, -2 when the program closed it. The browser keeps no
    // picture afterwards.
    int RunAlgorithmBrowser(const QVector<SBrowserPicture> &pictures, const QStringList &captions, int reference);
    int ExecGradientWindow() override;
    int ShowTextureSelector(const HDRSlider *slider) override;
    QString UserFolderPath() const override { return m_strUserFolder; }
    // The curve dialogs are the window's own, with its remembered folder.
    QString SplineLoadFileDialog(QWidget *) override { return SplineLoadFileDialog(); }
    QString SplineSaveFileDialog(QWidget *) override { return SplineSaveFileDialog(); }
    SBorrowedImage GetDepthMap(const CExposureSeries *series) const override;
    void SetLuminanceRGBBySliderValues() override;
    bool IsDisplayGammaChecked() const override;
    void FatalOutOfMemory(const QString &title, const QString &text) override;

public slots:
    // Runs the panorama viewer modally, the preset previews paused meanwhile.
    void panoramaView();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;

private:
    // Step timing: the milliseconds since start, truncated, then text.
    static void LogStep(double start, const char *text);
    // Reads and renews starttime.ini; writes the three start lines.
    void UpdateStartTimeRecord();
    void BuildFileFilters();
    // The recovery question; true when it was asked, answer in *yes.
    bool OfferRecoveryProject(const QString &startDocument, bool *yes);
    void CleanUpRecoveryProject(bool yes);
    // The document the program was started with, opened once the window is
    // on the screen: its loading, progress and the automatic noise
    // reduction's box belong over the window, not over the splash screen.
    QString m_strPendingStartDocument;
    FileDownloader *StartDownload(const QString &path, bool log);

    // --- geometry-mask editor (hdrmainwindow_geometry_editor.cpp) ---------------------------
    void createGeometryPainterWindow();
    bool ShowGeometryPainter(HDRPositionPicker *picker, const QString &title) override;
    class CGeometryPainter *m_pGeometryPainterWindow = nullptr;
    std::unique_ptr<IGeometryPainter> m_pGeometryPainterRefresh;

    // --- original/processed compare window (hdrmainwindow_srcompare.cpp) ----------------------
    void createSRCompareWindow();
    class CSRCompareWindow *m_pSRCompareWindow = nullptr;

    IWidgetHost *m_pPreviousHost = nullptr;
    QString m_strInfoDockSavedText;
    QMutex m_PixmapMutex;
    QWaitCondition m_PixmapWaitCondition;
    // The bridge's request slot; workers serialise on m_PixmapRequestMutex
    // for their whole request.
    HDRPixmapCreator *m_pPixmapCreator = nullptr;
    bool m_bPixmapCreated = false;
    bool m_bPixmapClosing = false;
    QMutex m_PixmapRequestMutex;
    // Remembered recomputation requests that arrived while one was running.
    bool m_bComputing = false;
    bool m_bPostProcessingPending = false;
    CPostProcessing *m_pPendingStack = nullptr;
    IPresetTile *m_pPendingTile = nullptr;
    bool m_bTilePending = false;
    void RunPostProcessingUpdate();
    void DrainPendingRequests();
    void RunTileUpdate(CPostProcessing *stack, IPresetTile *tile);
    void ShowMainResult(bool presetPreview);
    // The common pattern of the rotation, flip and mirror commands.
    void ChangeSeriesGeometry(bool filterCheck, int category, const QString &title, const char *counter,
                              int (CExposureSeries::*seriesCall)(), void (ISelectivePainter::*painterCall)());

public:
    // --- link settings, start page, welcome page and version check -------------------------
    // (hdrmainwindow_startup.cpp, hdrmainwindow_downloads.cpp). m_dMainWindowInitTime
    // (engine clock, ms) is taken when the window is built: a download that
    // answers more than 2000 ms later is late.
    static constexpr double kDownloadAnswerLimitMs = 2000.0;
    // The server of the start-up downloads in place of the link settings'
    // (an https address; tests use their own). Empty: the link settings decide.
    static void SetDownloadServer(const QString &server);
    // Version value of major.minor.build: build + minor * 10^5 + major * 10^8.
    static qint64 VersionValue(qint64 major, qint64 minor, qint64 build);
    // The key prefix of the version file: the product name and the edition.
    static QString VersionKeyPrefix();
    // versiondownload.ini and welcome.ini in the per-user folder.
    QString VersionCacheFile() const;
    QString WelcomeSettingsFile() const;
    bool IsDownloadAnswerLate() const;
    // The welcome window's show-always box ("ShowAlways" of welcome.ini).
    bool WelcomeShowAlways() const;
    // Reads the cached version file into the update notice (empty: no newer
    // version), the news text of the current locale and the download address.
    void EvaluateVersionCache();
    // True for an https address on the maker's host (the download server
    // or the homepage): only such an address becomes a link of the notice.
    bool IsMakersAddress(const QString &address) const;
    void ShowUpdateDialog(bool askedByUser);
    QString m_strUpdateText;
    // A version file arrived in time during this start: only then can the
    // update check say that this version is the newest.
    bool m_bVersionChecked = false;
    QString m_strVersionDownloadURL; // (the news text: m_strVersionNewsText)
    Q_SLOT void showWelcomeWindow();
    Q_SLOT void getDownloadedText();
    // --- received documents, drops, sending results on ------------------------------------
    // (hdrmainwindow_received.cpp, hdrmainwindow_sending.cpp)
public:
    // The hand-off file of the filter plug-in: read, checked against its
    // folder, then loaded (a filter hand-off only as the start document).
    void OpenHandOffFile(const QString &path, bool bStartDocument);
    // The "Ladevorgang abgelehnt" box with that text.
    void ShowLoadRefusal(const QString &text);
    // Where received documents go: the window's own loaders, or the test's.
    void OpenReceivedProject(const QString &path);
    void LoadReceivedImages(const QStringList &paths, bool series);
    std::function<void(const QString &)> m_fnReceivedOpenProject;
    std::function<void(const QStringList &, bool series)> m_fnReceivedLoad;
    bool IsAutoRawDevelopmentOnImport() const;
    // A dropped add-on package: imported after "Ja" to the question naming it.
    void ImportDroppedAddon(const QString &path);
    // Sending: ~/Tavinor/Export/, emptied of earlier results before each send.
    static QString SendExportFolder();
    void ClearSendExportFolder(const QString &folder);
    QString SendExtension() const;
    bool SendBesideSource() const;
    // The sibling chosen in the tool bar's combo box (-1: none).
    int SelectedSiblingIndex() const;
    bool RefuseExampleExport();
    // No program in the chosen slot of the settings' "Export" tab: says so
    // and where it is chosen, and answers true (nothing is written).
    bool RefuseMissingExternalProgram(const QString &program, const QString &title = QString());
    void TogglePreviewModeForSending();
    void SendToExternal(unsigned int slot);
    void SendToExternalAction(unsigned int slot);
    void SendToImportApplication() override;

public slots:
    void receiveMessage(const QString &text);
    void saveResultImageAndSendTo(QString program, bool besideSource, QString extension);
    void sendResultImageToOrbavine();
    void sendResultImageTo();
    void sendResultImageToNo1() { SendToExternal(0); }
    void sendResultImageToNo2() { SendToExternal(1); }
    void sendResultImageToNo3() { SendToExternal(2); }
    void sendResultImageToNo4() { SendToExternal(3); }
    void sendResultImageToNo1Action() { SendToExternalAction(0); }
    void sendResultImageToNo2Action() { SendToExternalAction(1); }
    void sendResultImageToNo3Action() { SendToExternalAction(2); }
    void sendResultImageToNo4Action() { SendToExternalAction(3); }

protected:
    void dropEvent(class QDropEvent *event) override;
};

extern HDRMainWindow *g_pHDRMainWindow;

#endif
