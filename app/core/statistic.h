// The local usage counters: 80 counts of what the user does (program starts,
// images, series and project files loaded and saved, windows and tools
// opened, presets managed, files dropped, RAW image types chosen, the largest
// image and the longest post-processing run), kept in statistic.ini in the
// per-user folder so that they add up over all runs. The counts stay on the
// machine: their one reader is the report shown in the statistics window.
//
// HandleValue applies an amount to the counter of that name and rewrites the
// whole file. Most counts come from the GUI thread; the largest image and the
// longest post-processing run are also counted on the batch thread. One mutex
// covers the counter update and the file write.
#ifndef TAVINOR_STATISTIC_H
#define TAVINOR_STATISTIC_H

#include <QMutex>
#include <QString>

// X(name, kind) for every counter, in the order in which the counters are
// read, matched, written and named in the file. Sum counters add the amount;
// Max counters keep the largest amount passed.
#define TAVINOR_STATISTIC_COUNTERS(X)                                                                                  \
    X(m_iProgramStarted, Sum)                                                                                          \
    X(m_iSCPImports, Sum)                                                                                              \
    X(m_iSCPImagesLoaded, Sum)                                                                                         \
    X(m_iImagesSaved, Sum)                                                                                             \
    X(m_iExposureSeriesLoaded, Sum)                                                                                    \
    X(m_iSingleImagesLoaded, Sum)                                                                                      \
    X(m_iLIFImports, Sum)                                                                                              \
    X(m_iLIFImagesLoaded, Sum)                                                                                         \
    X(m_iProjectsLoaded, Sum)                                                                                          \
    X(m_iProjectsSaved, Sum)                                                                                           \
    X(m_iUndoLoaded, Sum)                                                                                              \
    X(m_iUndoSaved, Sum)                                                                                               \
    X(m_iImagesExported, Sum)                                                                                          \
    X(m_iExposureSeriesExported, Sum)                                                                                  \
    X(m_iPanoramaViewerOpened, Sum)                                                                                    \
    X(m_iHDRPainterOpened, Sum)                                                                                        \
    X(m_iImageBrowserOpened, Sum)                                                                                      \
    X(m_iBatchProcessingOpened, Sum)                                                                                   \
    X(m_iDragDropLoadProject, Sum)                                                                                     \
    X(m_iDragDropLoadImage, Sum)                                                                                       \
    X(m_iDragDropLoadSeries, Sum)                                                                                      \
    X(m_iDragDropLoadFolder, Sum)                                                                                      \
    X(m_iImagesFromPlugin, Sum)                                                                                        \
    X(m_iBenchmarkOpened, Sum)                                                                                         \
    X(m_iHomepageOpened, Sum)                                                                                          \
    X(m_iHelpOpened, Sum)                                                                                              \
    X(m_iAboutOpened, Sum)                                                                                             \
    X(m_iOptionsOpened, Sum)                                                                                           \
    X(m_iWindowsResetted, Sum)                                                                                         \
    X(m_iHMirrorClicked, Sum)                                                                                          \
    X(m_iVMirrorClicked, Sum)                                                                                          \
    X(m_iRotateLeftClicked, Sum)                                                                                       \
    X(m_iRotateRightClicked, Sum)                                                                                      \
    X(m_iAlignScrollClicked, Sum)                                                                                      \
    X(m_iAlignRotateClicked, Sum)                                                                                      \
    X(m_iAlignZoomClicked, Sum)                                                                                        \
    X(m_iAlignDetailClicked, Sum)                                                                                      \
    X(m_iAlignMikroDetailClicked, Sum)                                                                                 \
    X(m_iPresetCombinerOpened, Sum)                                                                                    \
    X(m_iPresetGalleryCreated, Sum)                                                                                    \
    X(m_iPresetCreated, Sum)                                                                                           \
    X(m_iPresetDeleted, Sum)                                                                                           \
    X(m_iPresetsImported, Sum)                                                                                         \
    X(m_iPresetsExported, Sum)                                                                                         \
    X(m_iAddonImported, Sum)                                                                                           \
    X(m_iAddonDeleted, Sum)                                                                                            \
    X(m_iExifViewed, Sum)                                                                                              \
    X(m_iHistogramViewed, Sum)                                                                                         \
    X(m_iCompareWindowViewed, Sum)                                                                                     \
    X(m_iBorderPixelViewed, Sum)                                                                                       \
    X(m_iLuminanceMapViewed, Sum)                                                                                      \
    X(m_iLargestImageLoaded, Max)                                                                                      \
    X(m_iExposureSeriesImagesLoaded, Sum)                                                                              \
    X(m_iSeriesHighestImageAmount, Max)                                                                                \
    X(m_iAnimModeUsed, Sum)                                                                                            \
    X(m_iHDRDynamicHighUsed, Sum)                                                                                      \
    X(m_iHDRDynamicOptimalUsed, Sum)                                                                                   \
    X(m_iHDRDynamicCompressedUsed, Sum)                                                                                \
    X(m_iHighestPPCalcTime, Max)                                                                                       \
    X(m_iPresetRenamed, Sum)                                                                                           \
    X(m_iPresetResorted, Sum)                                                                                          \
    X(m_iRawDevMotiv0, Sum)                                                                                            \
    X(m_iRawDevMotiv1, Sum)                                                                                            \
    X(m_iRawDevMotiv2, Sum)                                                                                            \
    X(m_iRawDevMotiv3, Sum)                                                                                            \
    X(m_iRawDevMotiv4, Sum)                                                                                            \
    X(m_iRawDevMotiv5, Sum)                                                                                            \
    X(m_iRawDevMotiv6, Sum)                                                                                            \
    X(m_iRawDevMotiv7, Sum)                                                                                            \
    X(m_iRawDevMotiv8, Sum)                                                                                            \
    X(m_iRawDevMotiv9, Sum)                                                                                            \
    X(m_iWebAnimCreated, Sum)                                                                                          \
    X(m_iVideoCreated, Sum)                                                                                            \
    X(m_iVrmlCreated, Sum)                                                                                             \
    X(m_iRawWindowOpened, Sum)                                                                                         \
    X(m_iStencilWindowOpened, Sum)                                                                                     \
    X(m_iSelectivePaintWindowOpened, Sum)                                                                              \
    X(m_iHistoryBrowserOpened, Sum)                                                                                    \
    X(m_iOriginalImageCropOpened, Sum)                                                                                 \
    X(m_iSequencePlayerOpened, Sum)

class HDRStatistic
{
public:
    enum EKind { Sum, Max };
    static constexpr int kCounters = 80;
    // The file's name in the folder of m_strIniPath.
    static const QString kFileName;

    // Reads statistic.ini from iniPath (a folder path ending with its
    // separator) and writes it back at once, so that after the first start
    // the file holds every key.
    explicit HDRStatistic(const QString &iniPath);
    virtual ~HDRStatistic();
    HDRStatistic(const HDRStatistic &) = delete;
    HDRStatistic &operator=(const HDRStatistic &) = delete;

    void SetIniPath(const QString &iniPath);
    // Counters whose keys the file holds take its values (a value that is
    // not a whole number reads 0); the others keep theirs. No file: nothing.
    void FromSettings();
    // Writes the six header keys and the 80 counters (through a temporary
    // file and a rename); a failed write leaves one line on standard error
    // and the counters as they are.
    void ToSettings();
    // Applies n to the counter named exactly key (sum: added with 32-bit
    // wrap-around; maximum: kept when larger), then rewrites the file, also
    // when no counter has that name.
    void HandleValue(QString key, int n);
    // The report page (HTML) built from the current counters; the text stays
    // the store's until the next call.
    const QString &CreateText();

    // The counter table: name and kind of counter i (0 .. kCounters - 1).
    static const char *CounterName(int i);
    static EKind CounterKind(int i);
    // The value of counter i as it stands now.
    qint32 CounterValue(int i) const;
    // The amount of m_iLargestImageLoaded for an image of that size: the
    // pixel count, formed in 64 bits and capped at the largest count.
    static qint32 PixelCount(qint64 width, qint64 height);

    QString m_strIniPath;
    QString m_strText;
#define TAVINOR_STATISTIC_MEMBER(name, kind) qint32 name = 0;
    TAVINOR_STATISTIC_COUNTERS(TAVINOR_STATISTIC_MEMBER)
#undef TAVINOR_STATISTIC_MEMBER

private:
    // Writes the file; the caller holds m_Mutex.
    void WriteFile();

    mutable QMutex m_Mutex;
};

#endif
