// Editing the series: removing exposures and frames, synthetic exposures,
// and turning, reflecting and cropping every exposure at once.
#include "document/alignmentscheduler.h"
#include "document/exposureseries.h"
#include "document/seriessupport.h"

#include "core/enginelock.h"
#include "core/hdrprogresswindow.h"
#include "core/options.h"

#include "MP_runtime.h"
#include "MP_zoom.h"

#include <QElapsedTimer>

#include <algorithm>

using namespace SeriesSupport;

void CExposureSeries::Remove(CExposure *exposure, bool destroy, bool allowMaster)
{
    if (!exposure || (!allowMaster && exposure == m_pMaster))
        return;
    auto it = std::find(m_vecExposures.begin(), m_vecExposures.end(), exposure);
    if (it == m_vecExposures.end())
        return;
    // The list no longer holds it: it is nobody's master any more.
    if (exposure == m_pMaster)
        m_pMaster = nullptr;
    if (destroy)
        delete exposure;
    m_vecExposures.erase(it);
    if (!m_vecExposures.empty()) {
        UpdateMaster();
        HDR(false, true);
    }
}

void CExposureSeries::RemoveFrames(bool dark)
{
    for (size_t i = 0; i < m_vecExposures.size();) {
        CExposure *e = m_vecExposures[i];
        if ((dark ? e->m_bDark : e->m_bFlat) && !e->m_bMaster)
            Remove(e, true, false); // the next one moves into position i
        else
            ++i;
    }
}

void CExposureSeries::RemoveDarkFrames() { RemoveFrames(true); }

void CExposureSeries::RemoveFlatFrames() { RemoveFrames(false); }

bool CExposureSeries::AddSynthetic(CExposure *exposure, float ev, bool append, bool merge)
{
    auto full = [this] { return (int)m_vecExposures.size() >= kMaxExposures; };
    if (exposure) {
        if (exposure == m_pMaster || !Exists(exposure))
            return full();
        bool ok;
        if (exposure->m_bSynthetic) {
            ok = exposure->Synthetic(nullptr, -1.0f);
            if (ok) {
                UpdateMaster();
                Sort();
            }
        } else {
            if (!m_pMaster)
                return full(); // nothing to compute it from: it stays real
            ok = exposure->Synthetic(m_pMaster, -1.0f);
        }
        if (!ok) {
            Remove(exposure, true, false);
            return full();
        }
    } else {
        if (full())
            return true;
        if (!CreateDummyBuffer()) {
            HDRProgressThread::AddMessage(2, trExposure(QT_TRANSLATE_NOOP("IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung.")), 2);
            ClearDummyBuffer();
            return false;
        }
        auto *e = new CExposure;
        const bool ok = m_pMaster && e->Synthetic(m_pMaster, ev);
        ClearDummyBuffer();
        if (!ok) {
            delete e;
            return full();
        }
        if (append)
            m_vecExposures.push_back(e);
        else
            m_vecExposures.insert(m_vecExposures.begin(), e);
    }
    if (COptions::getInstance()->m_bRealTimeMode && merge)
        HDR(false, true);
    return full();
}

// --- geometry ------------------------------------------------------------------------------------

void CExposureSeries::RunExposureJobs(int type, const char *timingLine)
{
    CEngineLocker engine;
    QElapsedTimer timer;
    timer.start();
    MP_ClearBuffer();
    const int threads = MP_UI_getPossibleThreadsFromMemorySize((unsigned)std::max(m_iWidth + 20, 0),
                                                               (unsigned)std::max(m_iHeight + 20, 0), 6);
    printThreads(threads);
    {
        CAlignmentScheduler scheduler(threads);
        for (CExposure *e : m_vecExposures)
            scheduler.Enqueue((EAlignmentType)type)->m_pExposure = e;
        scheduler.Process();
    }
    if (type == eROTATE_RIGHT || type == eROTATE_LEFT) {
        std::swap(m_iWidth, m_iHeight);
        std::swap(m_iPreviewWidth, m_iPreviewHeight);
    }
    printTime(timingLine, (double)timer.nsecsElapsed() / 1e6);
}

int CExposureSeries::RotateRight()
{
    RunExposureJobs(eROTATE_RIGHT, "%11.4f ms RotateRight");
    return 0;
}

int CExposureSeries::RotateLeft()
{
    RunExposureJobs(eROTATE_LEFT, "%11.4f ms RotateLeft");
    return 0;
}

int CExposureSeries::Flip()
{
    RunExposureJobs(eFLIP, "%11.4f ms Flip");
    return 0;
}

int CExposureSeries::Mirror()
{
    RunExposureJobs(eMIRROR, "%11.4f ms Mirror");
    return 0;
}

int CExposureSeries::Resize(int left, int top, int right, int bottom, bool withPreview)
{
    // The rectangle is clipped to the series as each exposure clips it, so
    // that the series keeps the size of its exposures.
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, m_iWidth);
    bottom = std::min(bottom, m_iHeight);
    if (right <= left || bottom <= top)
        return 0;
    CEngineLocker engine;
    QElapsedTimer timer;
    timer.start();
    MP_ClearBuffer();
    {
        CAlignmentScheduler scheduler(MP_UI_getPossibleThreadsFromMemorySize((unsigned)m_iWidth, (unsigned)m_iHeight, 6));
        for (CExposure *e : m_vecExposures) {
            CAlignmentThread *job = scheduler.Enqueue(withPreview ? eRESIZE_WITH_PREVIEW : eRESIZE);
            job->m_pExposure = e;
            job->m_iLeft = left;
            job->m_iTop = top;
            job->m_iRight = right;
            job->m_iBottom = bottom;
        }
        scheduler.Process();
    }
    m_iWidth = right - left;
    m_iHeight = bottom - top;
    // New result buffers are had before the old ones go; on failure none is
    // kept (the next merge makes them).
    auto replace = [](unsigned short *&buffer, int w, int h) {
        if (!buffer)
            return;
        auto *fresh = static_cast<unsigned short *>(std::malloc((size_t)w * (size_t)h * 6));
        std::free(buffer);
        buffer = fresh;
    };
    replace(m_pusBuffer, m_iWidth, m_iHeight);
    // The shared display scratch only grows: another holder may need more.
    if (!IExposure::EnsureDisplayScratch((size_t)m_iWidth * (size_t)m_iHeight))
        SendOutOfMemMessage();
    float w = 0.0f, h = 0.0f;
    MP_UI_calcPreviewResolution(&w, &h, nullptr, (float)m_iWidth, (float)m_iHeight, MP_UI_GetPreviewSize());
    m_iPreviewWidth = std::max(1, (int)w);
    m_iPreviewHeight = std::max(1, (int)h);
    replace(m_pusPreviewBuffer, m_iPreviewWidth, m_iPreviewHeight);
    if (kernelOutput())
        std::printf("CExposureSeries::Resize: %f ms\n", (double)timer.nsecsElapsed() / 1e6);
    return 0;
}
