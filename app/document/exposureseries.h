// The open document: a series of up to three exposures of one scene, one of
// them the master, and the merged result that every later stage takes as
// its source (the IExposure part: full size W x H and preview size w x h,
// which every exposure of the series shares). The series stays sorted by
// average luminance, darkest first; it recognises dark and flat frames for
// the calibration of the noise reduction, and keeps synthetic exposures
// computed from the master.
//
// The main window's series is the current one (g_pExposureSeries) and a
// participant of project files. A series built with `batch` true (the batch
// window's) is neither: saving a project never reaches it, and its life
// never touches g_pExposureSeries.
//
// Every operation runs on the calling thread (the GUI thread, or the batch
// window's processing thread for a batch series); operations that run
// engine work hold the engine lock for their whole run.
#ifndef TAVINOR_EXPOSURESERIES_H
#define TAVINOR_EXPOSURESERIES_H

#include "core/iproject.h"
#include "document/exposure.h"
#include "document/iexposure.h"

#include "MP_calc.h"
#include "MP_rawadjust.h"

#include <FreeImage.h>

#include <QString>
#include <QVector>

#include <cstdint>
#include <memory>
#include <vector>

class QSettings;

// A load request: the file, an already decoded bitmap or none, and the
// average luminance the loader measured (the embedded preview's of a camera
// RAW file, -1 for other files).
struct SExposure {
    QString strFilePath;
    FIBITMAP *pBitmap = nullptr;
    float fAvgLuminance = -1.0f;
};

// The list form in which load requests pass between windows and the series.
using VecSExp = QVector<SExposure>;

class CExposureSeries : public IExposure, public IProject
{
public:
    static constexpr int kMaxExposures = 3;
    static constexpr size_t kDummyBufferBytes = 168000000;

    // The change snapshot: what a merge depends on.
    struct SState {
        SState() { Clear(); }
        void Clear();
        void Remember(const CExposureSeries &series);
        // True when the series still matches the snapshot.
        bool Compare(const CExposureSeries &series) const;

        CExposure *pExposures[kMaxExposures];
        float fAvgLuminance[kMaxExposures];
        float fGlobalWeight[kMaxExposures];
        bool bActive[kMaxExposures];
        bool bMaster[kMaxExposures];
        bool bSynthetic[kMaxExposures];
        float fExposureValue[kMaxExposures];
        QString strHDRKernel;
        float pfHDRParameters[MP_PARAM_SLOTS][MP_PARAM_VALUES];
    };

    explicit CExposureSeries(bool batch = false);
    ~CExposureSeries() override;

    bool IsBatch() const { return m_bBatch; }

    // --- exposures -----------------------------------------------------------
    // Loads and prepares one exposure from the request and appends it; true
    // when the series holds three exposures afterwards. The request's bitmap
    // passes to the series only when its preparation starts (the exposure
    // then releases it); a refused bitmap stays the caller's.
    bool Add(const SExposure &request);
    // Appends an exposure built elsewhere (the series then owns it) and
    // sorts; with three exposures nothing happens and it stays the caller's.
    void AddExposure(CExposure *exposure);
    bool Exists(const CExposure *exposure) const;
    void Sort();
    void UpdateMaster();
    void SetMaster(CExposure *exposure);
    void UpdateSynthetics();
    int GetNumActive() const;
    int GetNumExposures() const { return (int)m_vecExposures.size(); }
    // Accessors by position; the index is clamped into the series. On an
    // empty series they answer an empty name and null buffers.
    QString GetFileName(int i) const;
    unsigned short *GetExposureBuffer(int i) const;
    unsigned short *GetAWeightBuffer(int i) const;
    short *GetMWeightBuffer(int i) const;
    // Swaps two positions (nothing for a position outside the series).
    void ExchangeExposures(int i, int j);
    CExposure *GetDarkFrame() const;
    CExposure *GetFlatFrame() const;
    void ClearManualWeightmaps();
    // The memory reserve kept while images are decoded and prepared.
    bool CreateDummyBuffer();
    void ClearDummyBuffer();
    void RemoveFullSizeBuffer();
    void CreateLuminanceRGBFromMaster();
    void RememberState();
    bool HasStateChanged(bool clear);

    // --- project files ---------------------------------------------------------
    // The series' part of a project, read ahead: its sizes and its exposures
    // with their pictures and correction maps decoded from the data folder.
    struct SProjectPictures {
        int iWidth = 0;
        int iHeight = 0;
        int iPreviewWidth = 0;
        int iPreviewHeight = 0;
        float fScalingFactor = 1.0f;
        std::vector<std::unique_ptr<CExposure>> exposures;
        CExposure *pMaster = nullptr;
    };
    // Reads the series' keys and decodes its data files with the project's
    // save mode, touching neither a series nor the engine's preview state:
    // a project can be read while another document stays open. Null when
    // the project is refused; the reasons went to the progress log
    // (category 10).
    static std::unique_ptr<SProjectPictures> ReadProjectPictures(QSettings &settings, const QString &folder,
                                                                 int saveMode);
    // The next LoadProject takes these pictures instead of reading the data
    // folder again.
    void UseProjectPictures(std::unique_ptr<SProjectPictures> pictures);
    void SaveProject(QSettings &settings, const QString &folder) const override;
    void LoadProject(QSettings &settings, const QString &folder) override;
    // True when the last LoadProject refused the project (the series is then
    // empty); the project reader asks this after the participants loaded.
    bool ProjectLoadFailed() const { return m_bProjectLoadFailed; }
    // True when the last SaveProject could not write a data file; the
    // project writer asks this to know whether the project is complete.
    bool ProjectSaveFailed() const override { return m_bProjectSaveFailed; }
    // Writes one data file (raw, or qCompress'ed while the engine's buffer
    // compression is on) through a temporary file; true when it failed.
    static bool SaveDataBuffer(const char *data, qint64 length, const QString &path);
    // Reads one data file of exactly `length` bytes of content, raw or
    // compressed, whichever the file holds; *compressed tells which. True
    // when the file is missing, short, long or corrupt (the buffer is then
    // left as it was).
    static bool LoadDataBuffer(char *data, qint64 length, const QString &path, bool *compressed = nullptr);

    // --- names and congruence ------------------------------------------------------
    QString GetMergedFilename(int maxLength, bool) const;
    QString GetProfileName(bool fileNameSafe) const;
    float CalcCongruence(CExposure *candidate) const;
    static bool caseInsensitiveLessThan(const QString &a, const QString &b);
    static bool caseInsensitiveGreaterThan(const QString &a, const QString &b);

    // --- global weights, rescaling, RAW geometry --------------------------------
    void CalcGlobalHDRWeights(int preset);
    static FIBITMAP *RescaleFreeImage(FIBITMAP *bitmap, float factor, int width, int height);
    static void CalcRAWAdjustMinimumSize(unsigned width, unsigned height, unsigned *outWidth, unsigned *outHeight);
    static bool IsRAWAdjustDistortionActive(MP_RAWADJUST_DATA data);
    void CalcRAWAdjustDistortionOnMask(MP_RAWADJUST_DATA data, int width, int height, unsigned short *mask,
                                       unsigned short *rgb, int mode);

    // --- merge, de-ghosting, noise and latitude ---------------------------------
    bool HDR(bool forced, bool);
    void CalcDeGhostWeights(float strength);
    void SetDenoiseSourceValue();
    static float CalcColorNoiseValue(unsigned short *picture, unsigned width, unsigned height);
    // A noise percentage as the dock shows it: clamped to 0..99.9, one
    // decimal and a percent sign ("%5.1f%" when wide, else "%4.1f%").
    static QString NoisePercentText(float percent, bool wide);
    void OptimizeLatitudeExpose();

    // --- editing and geometry --------------------------------------------------------
    void Remove(CExposure *exposure, bool destroy, bool allowMaster);
    void RemoveDarkFrames();
    void RemoveFlatFrames();
    bool AddSynthetic(CExposure *exposure, float ev, bool append, bool merge);
    int RotateRight();
    int RotateLeft();
    int Flip();
    int Mirror();
    int Resize(int left, int top, int right, int bottom, bool withPreview);

    // --- alignment and adding a list ----------------------------------------------------
    void Align(int iFirstFinePass, bool bShift, bool bRotate, bool bZoom, bool bDetail, bool bMicroDetail,
               float fRadius, float fQuality, bool bCropUnused, int iInterpolation, bool bMultiPass,
               CExposure *pOnlyExposure, bool bUnusedFlag);
    void AlignAndOptimizeFromDialog(CExposure *pOnlyExposure, bool bFlag);
    // Decodes, scales and adds the requested pictures (at most three in all),
    // then aligns and merges. A request that brings its bitmap (decoded by
    // the caller) is not decoded again; that bitmap belongs to the series
    // from the call on. Every request's bitmap pointer is null afterwards.
    void AddSeries(QVector<SExposure> &requests);

    // --- RAW adjustment chain ------------------------------------------------------------
    void CalcRAWAdjustOnBuffer(MP_RAWADJUST_DATA data, unsigned width, unsigned height, unsigned short *source,
                               unsigned short *dest, int category, float start, float span, float divisor);
    void CalcRAWAdjust(MP_RAWADJUST_DATA data);
    void CalcRAWAdjustSelectivePainterMasks(MP_RAWADJUST_DATA data);

    // Memory query of the reserve (available bytes; 0 on success). Tests
    // replace it; null restores the platform's.
    using MemoryQuery = int (*)(uint64_t *bytes);
    static void SetMemoryQuery(MemoryQuery query);

    std::vector<CExposure *> m_vecExposures;
    CExposure *m_pMaster = nullptr;
    QString m_strHDRKernel;
    float m_pfHDRParameters[MP_PARAM_SLOTS][MP_PARAM_VALUES];
    float m_fDynamicRange = 1.0f;
    int m_iDepthMapWidth = 0;
    int m_iDepthMapHeight = 0;
    unsigned short *m_pusDepthMap = nullptr;
    void *m_pDummyBuffer = nullptr;
    int m_iDummyRefCnt = 0;
    SState m_State;

private:
    // Add's work; *taken tells whether the request's bitmap went to an exposure.
    bool AddRequest(const SExposure &request, bool *taken);
    // The last exposure flagged master (null when none).
    CExposure *LastMaster() const;
    CExposure *At(int i) const;
    // Empties the series (every exposure deleted, no master).
    void DeleteExposures();
    // The series' result buffer of one size exists (made when missing);
    // false after the fatal out-of-memory report.
    bool EnsureResultBuffer(bool preview);
    // One geometry job per exposure.
    void RunExposureJobs(int type, const char *timingLine);
    void RemoveFrames(bool dark);

    bool m_bBatch = false;
    bool m_bProjectLoadFailed = false;
    std::unique_ptr<SProjectPictures> m_pProjectPictures;
    mutable bool m_bProjectSaveFailed = false;
};

// The current document's series (the main window's), or null.
extern CExposureSeries *g_pExposureSeries;

#endif
