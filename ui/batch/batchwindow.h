// The batch window: one modal dialog that scans a source folder, groups its
// images into series, shows a preview of each and computes every active
// series into a result file (window mode 0), or shows a folder's series so
// that one can be opened as the document (window mode 1, the browser).
// The HDR mode chooses ordinary or 32-bit output.
//
// Threads: load threads decode one file each, in waves; the previews thread
// only requests previews, which are computed on the GUI thread; the
// processing worker computes and saves the series from a snapshot taken on
// the GUI thread. The folder walk of a scan runs off the GUI thread too.
#ifndef TAVINOR_UI_BATCH_BATCHWINDOW_H
#define TAVINOR_UI_BATCH_BATCHWINDOW_H

#include "document/exposureseries.h"
#include "document/imagewriter.h"
#include "document/loaddevelopment.h"
#include "ui/batch/batchexposurewidget.h"
#include "ui/batch/batchseriesjob.h"
#include "ui/widgets/infodialog.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QRecursiveMutex>
#include <QThread>
#include <QVarLengthArray>
#include <QVector>
#include <QWaitCondition>

#include <atomic>
#include <functional>

class CExposureBatch;
class HDRProgressThread;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
namespace GUI {
class CComboBox;
class QLineEditExt;
} // namespace GUI

class HDRBatchLoadThread : public QThread
{
    Q_OBJECT
public:
    HDRBatchLoadThread(const QString &path, int scan) : m_strFilePath(path), m_iScan(scan) {}
    QString m_strFilePath;
    FIBITMAP *m_pFIBitmap = nullptr;
    float m_fPrepareValue = -1.0f;
    const int m_iScan;

protected:
    void run() override;
};

class HDRBatchPreviewsThread : public QThread
{
    Q_OBJECT
public:
    HDRBatchPreviewsThread(quint32 count, int run) : m_uiSlots(count), m_iRun(run) {}
    const quint32 m_uiSlots;
    const int m_iRun;
    std::atomic<bool> m_bStop{false};
signals:
    void calculatePreview(quint32 index, int run);

protected:
    void run() override;
};

// One slot of the run snapshot.
struct SBatchRunSlot {
    CBatchSeriesJob *pJob = nullptr; // null for an empty slot
    bool bActive = false;
    QString strTitle;
};

// What the worker works from, taken on the GUI thread.
struct SBatchRunSnapshot {
    QVector<SBatchRunSlot> vSlots;
    QString strTarget;
    QString strExtension;
    int iHDRMode = 0;
    float fLumR = 0.299f, fLumG = 0.587f, fLumB = 0.114f;
    SBatchCalcSnapshot calc;
    SFileFormatOptions formats;
    // The RAW development options at the start of the run; the worker
    // develops every series with them.
    SLoadDevelopmentOptions development;
};

class HDRBatchProcessThread : public QThread
{
    Q_OBJECT
public:
    // The calculations of one slot; tests replace them (empty: the job's own).
    using ResultCalc = std::function<unsigned short *(CBatchSeriesJob &, const SBatchCalcSnapshot &, int *, int *,
                                                      QString *)>;
    using HdrCalc = std::function<FIBITMAP *(CBatchSeriesJob &, const SBatchCalcSnapshot &)>;
    static void SetCalculations(ResultCalc result, HdrCalc hdr);
    // Milliseconds of a monotonic clock; tests inject one (empty: QElapsedTimer).
    static void SetClock(std::function<qint64()> clock);

    HDRBatchProcessThread(SBatchRunSnapshot snapshot, std::atomic<bool> *cancel)
        : m_Snapshot(std::move(snapshot)), m_pCancel(cancel)
    {
    }
signals:
    void removeBatchExposure(quint32 index);

protected:
    void run() override;

private:
    SBatchRunSnapshot m_Snapshot;
    std::atomic<bool> *m_pCancel;
};

class HDRBatchWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    HDRBatchWindow(QWidget *parent);
    ~HDRBatchWindow() override;

    void setWindowMode(int mode);
    void setHDRMode(int mode);
    int GetHDRMode() const { return m_iHDRMode; }
    void setDragDropFolder(const QString &folder) { m_strDragDropFolder = folder; }

    // Height of the series area at construction for a primary screen that high.
    static int InitialImagesAreaHeight(int screenHeight) { return screenHeight > 899 ? 405 : 165; }
    // Automatic grouping: the series an image of mean luminance L joins,
    // given (exposure count, match score) of each series from the first to
    // the last; -1 a new series, -2 the image is dropped.
    static int ChooseAutomaticSeries(float L, const QVector<QPair<int, float>> &series);
    // The folder walk of a scan (runs off the GUI thread); tests replace it.
    using FolderWalker = std::function<QStringList(const QString &folder, bool recursive,
                                                   const std::atomic<bool> &cancel)>;
    static void SetFolderWalker(FolderWalker walker);
    static QStringList WalkFolder(const QString &folder, bool recursive, const std::atomic<bool> &cancel);
    // Match score of an image against a series in automatic grouping; tests replace it.
    using MatchScorer = std::function<float(HDRBatchExposureWidget *, CExposureBatch *)>;
    static void SetMatchScorer(MatchScorer scorer);

    int getNumVisibleBatchExposures() const;
    int NumSlots() const { return m_aBatchExposureWidgets.size(); }
    HDRBatchExposureWidget *SeriesWidget(int i) const { return m_aBatchExposureWidgets.value(i); }
    bool IsLoading() const { return m_bLoading; }
    bool PreviewsDone() const { return m_bPreviewsDone; }
    bool IsRunning() const { return m_pProcessThread != nullptr; }
    bool IsScanning() const { return m_pWalkThread != nullptr; }

    QList<QString> m_lstFilesToOpen;
    QVector<SExposure> m_vSeriesToOpen;

    static QLabel *s_pPreviewLabel;
    static HDRExposureLabelBase *s_pCurrentExposureLabel;
    static bool s_bContextMenuOpen;
    static bool s_bDenoiseAutomatikChecked;
    static int s_iDenoiseAutomatikComboBoxIndex;
    static unsigned int s_uiCurrentPPPresetIdx;
    static HDRBatchExposureWidget *s_pCurrentlyCutBatchExposure;
    static HDRExposureLabelBase *s_pCurrentlyCutExposureLabel;

public slots:
    void selectSource();
    void selectTarget();
    void pathChanged(const QString &);
    void prepare();
    void denoiseAutomatikClicked();
    void deNoiseAutoComboBoxChanged(int index);
    void recursiveClicked();
    void resetFilterClicked();
    void filterTextChanged();
    void extensionSelected(int);
    void matchModeSelected(int);
    void operatorSelected(int);
    void presetSelected(int);
    void calculatePreview(quint32 uiPreviewIdx, int run);
    void allActiveClicked();
    void allInactiveClicked();
    void onepicSeriesClicked();
    void loadSelectedClicked();
    void defaultClicked();
    void resortOnlyClicked();
    void resortMaskLineEditTextChanged();
    void resortMaskResetButtonClicked();
    void resortMaskDefaultButtonClicked();
    void reloadClicked();
    void stopClicked();
    void cancelClicked();
    void startClicked();
    void removeBatchExposure(quint32 exp);
    void disableBatchExposure(quint32);
    void batchProcessFinished();
    void loadThreadFinished(HDRBatchLoadThread *thread, int scan);
    void previewsThreadFinished(int run);
    void progressCancelRequested();
    void rawDevelopmentClosed();
    void panoramaModeClicked();
    void optimizerModeClicked();
    void contextMenuOpenSeriesAsProject();
    void contextMenuRemoveSeries();
    void contextCreateNewSeries(HDRExposureLabelBase *pExposureLabel);
    void contextMenuCutExposure(HDRExposureLabelBase *);
    void contextMenuPasteExposure();
    void contextMenuRemoveExposure(HDRExposureLabelBase *);
    void done(int r) override;
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    friend class BatchWindowTest;
    void DoShowBatchWindowActions();
    void DoLeaveBatchWindowActions();
    void chooseFolder(QLineEdit *field, const QString &caption, int settingsPath);
    void FillFormatComboBox();
    void FillPresetComboBox();
    void SetDeNoiseAutomatikVisibleStates();
    void SetResortOptionsVisible();
    void startImageLoading();
    void walkFinished(int scan, QStringList files);
    bool startLoadThreads();
    void stopImageLoading();
    void rescan();
    HDRBatchExposureWidget *addBatchExposureSeries(CExposureBatch *exposure);
    bool appendToBatchExposureSeries(int index, CExposureBatch *exposure);
    void refreshBatchExposures();
    void clearBatchExposures();
    void startPreviewCalculation(int index1, int index2, bool recalcSeries);
    void stopPreviewCalculation();
    void clearPreviewLabel();
    void startBatchProcess();
    void runResort();
    // Cancels a running batch and waits for its worker.
    void cancelRunAndWait();
    void SetRunning(bool running);
    int indexOfSender() const;
    int indexOf(const HDRBatchExposureWidget *widget) const;
    void resetCutState();
    void updateImagesTitle();

    QGroupBox *m_pSourceGroupBox = nullptr;
    QGroupBox *m_pFileFilterGroupBox = nullptr;
    QGroupBox *m_pProcessingGroupBox = nullptr;
    QGroupBox *m_pOutputGroupBox = nullptr;
    QCheckBox *m_pRecursiveCheckBox = nullptr;
    GUI::QLineEditExt *m_pSourcePathLineEdit = nullptr;
    QPushButton *m_pSourcePathButton = nullptr;
    QString m_strSavedInfoText;
    QLabel *m_pMatchModeLabel = nullptr;
    GUI::CComboBox *m_pMatchModeComboBox = nullptr;
    QLabel *m_pTargetFormatLabel = nullptr;
    GUI::CComboBox *m_pTargetFormatComboBox = nullptr;
    GUI::CComboBox *m_pExtensionComboBox = nullptr;
    GUI::QLineEditExt *m_pTextFilterLineEdit = nullptr;
    QPushButton *m_pResetTextFilterButton = nullptr;
    GUI::QLineEditExt *m_pTargetPathLineEdit = nullptr;
    QPushButton *m_pTargetPathButton = nullptr;
    GUI::CComboBox *m_pOperatorComboBox = nullptr;
    QCheckBox *m_pDenoiseAutomatikCheckBox = nullptr;
    QLabel *m_pDenoiseAutomatikLabel = nullptr;
    GUI::CComboBox *m_pDenoiseAutomatikComboBox = nullptr;
    QLabel *m_pPresetLabel = nullptr;
    GUI::CComboBox *m_pPresetComboBox = nullptr;
    QCheckBox *m_pPanoramaCheckBox = nullptr;
    QCheckBox *m_pOptimizerCheckBox = nullptr;
    int m_iSavedPanoramaMode = 0;
    int m_iSavedKernelOutput = 0;
    int m_iSavedStructureType = 0;
    int m_iSavedTonemappingMultipleMode = 0;
    int m_iSavedShowNoiseAreaMode = 0;
    QString m_strImagesTitle;
    QGroupBox *m_pImagesGroupBox = nullptr;
    QScrollArea *m_pImagesScrollArea = nullptr;
    QWidget *m_pImagesWidget = nullptr;
    QVBoxLayout *m_pImagesLayout = nullptr;
    QVarLengthArray<HDRBatchExposureWidget *, 256> m_aBatchExposureWidgets;
    QLabel *m_pStatusLabel = nullptr;
    QProgressBar *m_pProgressBar = nullptr;
    HDRProgressThread *m_pProgressThread = nullptr;
    std::atomic<bool> m_bCancelRequested{false};
    QPushButton *m_pDefaultButton = nullptr;
    QLabel *m_pResortSpacerLabel = nullptr;
    QCheckBox *m_pResortOnlyCheckBox = nullptr;
    QLabel *m_pRenameMaskLabel = nullptr;
    GUI::QLineEditExt *m_pRenameMaskLineEdit = nullptr;
    QPushButton *m_pRenameMaskResetButton = nullptr;
    QPushButton *m_pRenameMaskDefaultButton = nullptr;
    QLabel *m_pDeleteOriginalsSpacerLabel = nullptr;
    QCheckBox *m_pDeleteOriginalsCheckBox = nullptr;
    QLabel *m_pSubfolderSpacerLabel = nullptr;
    QCheckBox *m_pSubfolderPerSeriesCheckBox = nullptr;
    QPushButton *m_pCancelButton = nullptr;
    QPushButton *m_pCloseButton = nullptr;
    QPushButton *m_pStartButton = nullptr;
    bool m_bStartRequested = false;
    QString m_strDragDropFolder;
    bool m_bLoading = false;
    QString m_strSourcePath;
    QVector<HDRBatchLoadThread *> m_vLoadThreads;
    int m_iLoadedCount = 0;
    int m_iRunningLoadThreads = 0;
    int m_iScan = 0;
    QThread *m_pWalkThread = nullptr;
    std::atomic<bool> *m_pWalkCancel = nullptr;
    HDRBatchPreviewsThread *m_pPreviewsThread = nullptr;
    int m_iPreviewRun = 0;
    bool m_bPreviewsDone = false;
    int m_iPreviewIndex1 = -1;
    int m_iPreviewIndex2 = -1;
    HDRBatchProcessThread *m_pProcessThread = nullptr;
    QRecursiveMutex m_Mutex;
    QWaitCondition m_WaitCondition;
    QString m_strTextFilter;
    bool m_bPreviewRecalcSeries = true;
    int m_iWindowMode = 0;
    int m_iHDRMode = 0;
    int m_iScreenHeight = 0;
};

#endif
