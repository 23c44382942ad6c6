// The worker scheduler: jobs in waves of up to 32 threads, each job one
// engine or exposure function called with the job's fields.
#include "document/alignmentscheduler.h"

#include "core/enginelock.h"
#include "core/threadhandoff.h"
#include "document/exposure.h"
#include "document/exposureseries.h"
#include "document/freeimageio.h"

#include "MP_align.h"
#include "MP_blur.h"
#include "MP_calc.h"
#include "MP_compress.h"
#include "MP_fusion.h"
#include "MP_noise.h"
#include "MP_zoom.h"

// --- one job ------------------------------------------------------------------------------

void CAlignmentThread::run()
{
    // The scheduler's caller holds the engine lock and waits for this job.
    const ThreadHandOff::FinishMark end(this);
    EngineLock::setDelegate(true);
    Work();
}

void CAlignmentThread::Work()
{
    switch (m_eType) {
    case eALIGN_SHIFT:
        m_iResult = Shift();
        break;
    case eALIGN_DETAIL:
        m_iResult = MP_UI_buildAlignmentDetail(m_pScratch, m_pusReference, m_pusImage, m_iWidth, m_iHeight,
                                               m_iInterpolation, m_fQuality, m_fRadius, m_fSearchFactor, m_iCellSize,
                                               &m_fCongruenceBefore, &m_fCongruenceAfter, m_pucReferenceMTB);
        break;
    case eALIGN_MICRODETAIL:
        m_iResult = MP_UI_buildAlignmentMicroDetail(m_pScratch, m_pusReference, m_pusImage, m_iWidth, m_iHeight,
                                                    m_iInterpolation, &m_fCongruenceBefore, &m_fCongruenceAfter,
                                                    m_pucReferenceMTB);
        break;
    case eRESIZE:
    case eRESIZE_WITH_PREVIEW:
        if (m_pExposure)
            m_pExposure->Resize(m_iLeft, m_iTop, m_iRight, m_iBottom, m_eType == eRESIZE_WITH_PREVIEW);
        break;
    case ePREVIEW:
    case ePREVIEW_AFTER_LOAD:
        BuildPreview();
        break;
    case eBLUR_MAP:
        if (MP_UI_GetPainterPanoramaMode() == 1)
            MP_BlurSignedShortBufferNoClip(m_iWidth, m_iHeight, m_psMap, m_psMap, 2, 2, m_pParams);
        else
            MP_BlurSignedShortBuffer(m_iWidth, m_iHeight, m_psMap, m_psMap, 2, 2, m_pParams);
        break;
    case eDEGHOST:
        m_iResult = MP_CalcDeGhost(m_iValue1, m_iValue2, m_iWidth, m_iHeight, m_pusImage, m_pucReferenceMTB,
                                   m_fDeGhostStrength, m_psMapPreview, m_psMap);
        break;
    case eOPTIMIZE_LATITUDE:
        m_iResult = MP_UI_OptimizeSingleExpose(m_iWidth, m_iHeight, m_iValue1, m_iValue2, m_pusReference, m_pusImage,
                                               m_fLatitude1, m_fLatitude2, static_cast<unsigned short *>(m_pExtra1));
        break;
    case eSAVE_EXPOSURE:
        SaveExposure();
        break;
    case eLOAD_EXPOSURE:
        LoadExposure();
        break;
    case eROTATE_LEFT:
        if (m_pExposure)
            m_pExposure->RotateLeft();
        break;
    case eROTATE_RIGHT:
        if (m_pExposure)
            m_pExposure->RotateRight();
        break;
    case eMIRROR:
        if (m_pExposure)
            m_pExposure->Mirror();
        break;
    case eFLIP:
        if (m_pExposure)
            m_pExposure->Flip();
        break;
    case eLUMINANCE_MAP:
        if (m_pHDRData)
            MP_UI_calcHDRLuminanceMap(m_pHDRData, m_iRowStart, m_iRowEnd);
        break;
    case eALIGN_ROTATE:
        m_iLeft = m_iTop = 0;
        m_iRight = m_iWidth;
        m_iBottom = m_iHeight;
        m_iResult = Rotate(m_iPass);
        break;
    case eALIGN_ZOOM:
        m_iLeft = m_iTop = 0;
        m_iRight = m_iWidth;
        m_iBottom = m_iHeight;
        m_iResult = Zoom(m_iPass);
        break;
    case eLOAD_IMAGE:
        m_pBitmap = LoadImageToFiBitmap(QString(m_strFile), m_pfAvgLuminance);
        break;
    case eALIGN_ROTATE_SHIFT_ZOOM:
        m_iLeft = m_iTop = 0;
        m_iRight = m_iWidth;
        m_iBottom = m_iHeight;
        for (int k = 0; k < 3; ++k)
            if ((m_iResult = Rotate(m_iPass + k)) == MP_ALIGN_NO_TRANSFORM)
                break;
        for (int k = 0; k < 2; ++k)
            if ((m_iResult = Shift()) == MP_ALIGN_NO_TRANSFORM)
                break;
        m_iResult = Zoom(m_iPass);
        break;
    case eALIGN_SHIFT_ROTATE_ZOOM:
        m_iLeft = m_iTop = 0;
        m_iRight = m_iWidth;
        m_iBottom = m_iHeight;
        for (int k = 0; k < 3; ++k)
            if ((m_iResult = Shift()) == MP_ALIGN_NO_TRANSFORM)
                break;
        m_iResult = Rotate(m_iPass);
        m_iResult = Zoom(m_iPass);
        break;
    case eSAVE_BUFFER:
        m_iResult |= CExposureSeries::SaveDataBuffer(static_cast<const char *>(m_pScratch),
                                                     (qint64)m_iWidth * m_iHeight * m_iBytesPerPixel, m_strFile)
                         ? 1
                         : 0;
        break;
    case eLOAD_BUFFER:
        m_iResult |= CExposureSeries::LoadDataBuffer(static_cast<char *>(m_pScratch),
                                                     (qint64)m_iWidth * m_iHeight * m_iBytesPerPixel, m_strFile)
                         ? 1
                         : 0;
        break;
    default:
        break;
    }
}

int CAlignmentThread::Shift()
{
    // The shift search starts its rectangle from the whole picture itself.
    return MP_UI_buildAlignmentScroll(m_pScratch, m_pusReference, m_pusImage, m_iWidth, m_iHeight, &m_fCongruenceBefore,
                                      m_fRadius, &m_fCongruenceAfter, &m_iLeft, &m_iTop, &m_iRight, &m_iBottom,
                                      m_pucReferenceMTB);
}

int CAlignmentThread::Rotate(int pass)
{
    return MP_UI_buildAlignmentRotate(pass, m_pScratch, m_pusReference, m_pusImage, m_iWidth, m_iHeight,
                                      m_iInterpolation, &m_fCongruenceBefore, &m_fCongruenceAfter, &m_iLeft, &m_iTop,
                                      &m_iRight, &m_iBottom, m_pucReferenceMTB);
}

int CAlignmentThread::Zoom(int pass)
{
    return MP_UI_buildAlignmentZoom(pass, m_pScratch, m_pusReference, m_pusImage, m_iWidth, m_iHeight,
                                    m_iInterpolation, &m_fCongruenceBefore, &m_fCongruenceAfter, &m_iLeft, &m_iTop,
                                    &m_iRight, &m_iBottom, m_pucReferenceMTB);
}

void CAlignmentThread::BuildPreview()
{
    CExposure *e = m_pExposure;
    if (!e || e->m_iWidth <= 0 || e->m_iHeight <= 0 || e->m_iPreviewWidth <= 0 || e->m_iPreviewHeight <= 0)
        return;
    const float W = (float)e->m_iWidth, H = (float)e->m_iHeight;
    const float w = (float)e->m_iPreviewWidth, h = (float)e->m_iPreviewHeight;
    MP_UI_zoomPreviewPicture(e->m_pusBuffer, e->m_pusPreviewBuffer, w, h, w, W, H, 0.0f, 0.0f, W, H);
    MP_UI_zoomPreviewWeightmapInterpolateLowQuantize(e->m_psMWeightBuffer, e->m_psMWeightBufferPreview, w, h, w, W, H,
                                                     0.0f, 0.0f, W, H);
}

// The data-file jobs: the save mode of the project (MP_UI_ConvertToCompress
// flags) travels in m_iValue1; every failure is ORed into m_iResult.
void CAlignmentThread::SaveExposure()
{
    CExposure *e = m_pExposure;
    auto save = [this](const void *data, qint64 length, const QString &path) {
        if (!data || CExposureSeries::SaveDataBuffer(static_cast<const char *>(data), length, path))
            m_iResult |= 1;
    };
    if (!e) {
        m_iResult |= 1;
        return;
    }
    const qint64 pixels = (qint64)e->m_iWidth * e->m_iHeight;
    if (!e->m_bSynthetic) {
        if (MP_UI_GetBufferCompressionMode()) {
            // The transform works on a copy: the lossy modes must never touch
            // the open document's picture.
            unsigned short *coded = MP_EncodeBufferCopy(e->m_pusBuffer, e->m_iWidth, e->m_iHeight, m_iValue1);
            save(coded, pixels * 6, m_strPictureFile);
            MP_FreeEncodedBuffer(coded);
        } else {
            save(e->m_pusBuffer, pixels * 6, m_strPictureFile);
        }
    }
    save(e->m_psMWeightBuffer, pixels * 2, m_strMapFile);
}

void CAlignmentThread::LoadExposure()
{
    CExposure *e = m_pExposure;
    auto load = [this](void *data, qint64 length, const QString &path, bool *compressed) {
        if (!data || CExposureSeries::LoadDataBuffer(static_cast<char *>(data), length, path, compressed))
            m_iResult |= 1;
    };
    if (!e) {
        m_iResult |= 1;
        return;
    }
    const qint64 pixels = (qint64)e->m_iWidth * e->m_iHeight;
    if (!e->m_bSynthetic) {
        bool compressed = false;
        load(e->m_pusBuffer, pixels * 6, m_strPictureFile, &compressed);
        if (m_iResult == 0 && compressed &&
            MP_UI_ConvertFromCompress(e->m_pusBuffer, e->m_iWidth, e->m_iHeight, m_iValue1) != 0)
            m_iResult |= 1;
    }
    load(e->m_psMWeightBuffer, pixels * 2, m_strMapFile, nullptr);
}

// --- the scheduler --------------------------------------------------------------------------

CAlignmentScheduler::CAlignmentScheduler(int)
    : m_iMaxRunning(MP_UI_GetUseMultithreadingMode() ? 32 : 1)
{
}

CAlignmentScheduler::~CAlignmentScheduler()
{
    DestroyThreads();
}

CAlignmentThread *CAlignmentScheduler::Enqueue(EAlignmentType type)
{
    auto *job = new CAlignmentThread;
    job->m_eType = type;
    m_vecThreads.push_back(job);
    return job;
}

bool CAlignmentScheduler::AllFinished() const
{
    for (const CAlignmentThread *job : m_vecThreads)
        if (job && !job->Finished())
            return false;
    return true;
}

bool CAlignmentScheduler::Process()
{
    // The jobs work for this thread: the engine stays locked until all are done.
    CEngineLocker engine;
    while (!AllFinished()) {
        int started = 0;
        for (CAlignmentThread *job : m_vecThreads) {
            if (!job || job->isRunning() || job->Finished())
                continue;
            job->start();
            if (!job->isRunning() && !job->isFinished()) {
                // No thread to be had: the job runs here rather than never.
                job->Work();
                job->m_bRanInline = true;
            }
            ++started;
            if (m_iMaxRunning > 0 && started >= m_iMaxRunning)
                break;
        }
        if (started > 0)
            m_vecWaveSizes.push_back(started);
        for (CAlignmentThread *job : m_vecThreads)
            if (job)
                ThreadHandOff::join(job);
    }
    return true;
}

void CAlignmentScheduler::DestroyThreads()
{
    for (CAlignmentThread *&job : m_vecThreads) {
        if (job)
            ThreadHandOff::join(job);
        delete job;
        job = nullptr;
    }
    m_vecThreads.clear();
}
