// The worker scheduler of long operations on whole exposures: alignment
// searches, crop, rotation, preview rebuild, de-ghosting, latitude
// optimisation, the data files of a project, the heat-map stripes, and the
// main window's image stacking and buffer files.
//
// Use: construct on the stack, Enqueue one job per item and fill the fields
// its type reads, Process once (blocks until every job has finished), read
// m_iResult and the out fields of each job in m_vecThreads, destroy.
//
// Process holds the engine lock for its whole run and marks each job's
// thread as working for it, so a job's engine entries never wait for the
// lock their own caller holds.
#ifndef TAVINOR_ALIGNMENTSCHEDULER_H
#define TAVINOR_ALIGNMENTSCHEDULER_H

#include <FreeImage.h>

#include <QString>
#include <QThread>

#include <vector>

class CExposure;
struct MP_Params;
struct MP_HDR_DATA;

enum EAlignmentType {
    eALIGN_NONE = 0,
    eALIGN_SHIFT = 1,
    eALIGN_DETAIL = 2,
    eALIGN_MICRODETAIL = 3,
    eRESIZE = 4,
    ePREVIEW = 5,
    eBLUR_MAP = 9,
    eDEGHOST = 10,
    eOPTIMIZE_LATITUDE = 11,
    eSAVE_EXPOSURE = 15,
    eLOAD_EXPOSURE = 16,
    ePREVIEW_AFTER_LOAD = 17,
    eROTATE_LEFT = 18,
    eROTATE_RIGHT = 19,
    eMIRROR = 20,
    eFLIP = 21,
    eLUMINANCE_MAP = 22,
    eALIGN_ROTATE = 23,
    eALIGN_ZOOM = 24,
    eRESIZE_WITH_PREVIEW = 26,
    eLOAD_IMAGE = 27,
    eALIGN_ROTATE_SHIFT_ZOOM = 28,
    eALIGN_SHIFT_ROTATE_ZOOM = 29,
    eSAVE_BUFFER = 30,
    eLOAD_BUFFER = 31,
};

// One job: a flat record of arguments and results. Buffers are borrowed.
class CAlignmentThread : public QThread
{
public:
    CAlignmentThread() = default;
    ~CAlignmentThread() override = default;

    EAlignmentType m_eType = eALIGN_NONE;
    int m_iResult = 0;
    CExposure *m_pExposure = nullptr;
    unsigned short *m_pusReference = nullptr;
    unsigned short *m_pusImage = nullptr;
    void *m_pExtra1 = nullptr;
    void *m_pExtra2 = nullptr;
    int m_iWidth = 0;
    int m_iHeight = 0;
    int m_iValue1 = 0;
    int m_iValue2 = 0;
    float m_fQuality = 0.0f;
    float m_fRadius = 0.0f;
    int m_iCellSize = 0;
    float m_fSearchFactor = 0.0f;
    float m_fCongruenceBefore = 0.0f;
    float m_fCongruenceAfter = 1.0f;
    int m_iLeft = 0;
    int m_iTop = 0;
    int m_iRight = 0;
    int m_iBottom = 0;
    unsigned char *m_pucReferenceMTB = nullptr;
    int m_iIndex = -1;
    MP_Params *m_pParams = nullptr;
    MP_HDR_DATA *m_pHDRData = nullptr;
    int m_iRowStart = 0;
    int m_iRowEnd = 0;
    short *m_psMap = nullptr;
    short *m_psMapPreview = nullptr;
    float m_fDeGhostStrength = 0.5f;
    float m_fLatitude1 = 0.5f;
    float m_fLatitude2 = 0.5f;
    QString m_strPictureFile;
    QString m_strMapFile;
    void *m_pScratch = nullptr;
    int m_iInterpolation = 0;
    int m_iPass = 0;
    float *m_pfAvgLuminance = nullptr;
    FIBITMAP *m_pBitmap = nullptr;
    QString m_strFile;
    int m_iBytesPerPixel = 0;

    // The job's work on the calling thread (run() calls it on the job's own).
    void Work();
    // Finished on its thread, or done on the caller's when no thread could start.
    bool Finished() const { return m_bRanInline || isFinished(); }
    bool m_bRanInline = false;

protected:
    void run() override;

private:
    void SaveExposure();
    void LoadExposure();
    void BuildPreview();
    int Shift();
    int Rotate(int pass);
    int Zoom(int pass);
};

class CAlignmentScheduler
{
public:
    // The argument (a thread count that memory allows) does not change the
    // limit: 32 jobs per wave with multithreading on, else 1.
    explicit CAlignmentScheduler(int threads);
    ~CAlignmentScheduler();
    CAlignmentScheduler(const CAlignmentScheduler &) = delete;
    CAlignmentScheduler &operator=(const CAlignmentScheduler &) = delete;

    // A new job of the type at the end of the queue; nothing starts.
    CAlignmentThread *Enqueue(EAlignmentType type);
    // Runs every job that has not run yet, in waves; returns when all are done.
    bool Process();
    bool AllFinished() const;
    void DestroyThreads();

    int m_iMaxRunning;
    std::vector<CAlignmentThread *> m_vecThreads;
    // Size of every wave started, in order (for diagnostics).
    std::vector<int> m_vecWaveSizes;
};

#endif
