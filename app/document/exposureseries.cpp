// The exposure series: record, adding exposures, master, dark and flat
// frames, accessors, memory reserve and change snapshot.
#include "document/exposureseries.h"

#include "core/hdrprogresswindow.h"
#include "core/options.h"
#include "document/seriessupport.h"
#include "stack/processinghost.h"

#include "MP_calc.h"
#include "MP_noise.h"
#include "platform/system.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

CExposureSeries *g_pExposureSeries = nullptr;

using namespace SeriesSupport;

namespace {

CExposureSeries::MemoryQuery g_memoryQuery = nullptr;

// Bubble sort by average luminance, equal values keep their order.
void sortByLuminance(std::vector<CExposure *> &list)
{
    const size_t n = list.size();
    for (size_t pass = 0; pass < n; ++pass)
        for (size_t i = 0; i + 1 < n; ++i)
            if (list[i]->m_fAvgLuminance > list[i + 1]->m_fAvgLuminance)
                std::swap(list[i], list[i + 1]);
}

} // namespace

void CExposureSeries::SetMemoryQuery(MemoryQuery query) { g_memoryQuery = query; }

// --- construction ---------------------------------------------------------------------------

CExposureSeries::CExposureSeries(bool batch) : IProject(!batch), m_bBatch(batch)
{
    m_vecExposures.reserve(kMaxExposures);
    std::memset(m_pfHDRParameters, 0, sizeof(m_pfHDRParameters));
    if (!batch)
        g_pExposureSeries = this;
}

CExposureSeries::~CExposureSeries()
{
    DeleteExposures();
    std::free(m_pusDepthMap);
    m_pusDepthMap = nullptr;
    std::free(m_pDummyBuffer);
    m_pDummyBuffer = nullptr;
    // A batch series (or an older document) never unhooks the current one.
    if (g_pExposureSeries == this)
        g_pExposureSeries = nullptr;
}

void CExposureSeries::DeleteExposures()
{
    for (CExposure *e : m_vecExposures)
        delete e;
    m_vecExposures.clear();
    m_pMaster = nullptr;
}

// --- adding exposures -----------------------------------------------------------------------------

bool CExposureSeries::Add(const SExposure &request)
{
    bool taken = false;
    return AddRequest(request, &taken);
}

bool CExposureSeries::AddRequest(const SExposure &request, bool *taken)
{
    *taken = false;
    const int n = (int)m_vecExposures.size();
    if (n >= kMaxExposures) {
        HDRProgressThread::AddMessage(0, tr("Die maximale Anzahl ladbarer Bilddateien ist erreicht."), 1);
        return true;
    }
    auto *e = new CExposure;
    if (!e->Load(request.strFilePath, request.pBitmap)) {
        delete e;
        return false;
    }
    if (n == 0) {
        if (e->m_iWidth < 250 || e->m_iHeight < 250) {
            HDRProgressThread::AddMessage(1, e->m_strFileName + QStringLiteral(": ") +
                                                 tr("Die geladene Bilddatei hat eine zu geringe Auflösung."),
                                          2);
            delete e;
            return false;
        }
        m_iWidth = e->m_iWidth;
        m_iHeight = e->m_iHeight;
        m_iPreviewWidth = e->m_iPreviewWidth;
        m_iPreviewHeight = e->m_iPreviewHeight;
    } else {
        if (kernelOutput()) {
            std::printf("Size Match (Series - New Image): %d,%d - %d,%d\n", m_iWidth, m_iHeight, e->m_iWidth,
                        e->m_iHeight);
            std::fflush(stdout);
        }
        if (e->m_iWidth != m_iWidth || e->m_iHeight != m_iHeight) {
            HDRProgressThread::AddMessage(1, e->m_strFileName + QStringLiteral(": ") +
                                                 tr("Die geladene Bilddatei hat nicht die passene Auflösung."),
                                          2);
            delete e;
            return false;
        }
    }
    *taken = true; // the preparation releases the bitmap whatever happens
    if (e->Prepare(request.pBitmap, request.fAvgLuminance)) {
        m_vecExposures.push_back(e);
    } else {
        HDRProgressThread::AddMessage(
            2, trExposure(QT_TRANSLATE_NOOP("IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung.")), 2);
        delete e;
    }
    return (int)m_vecExposures.size() >= kMaxExposures;
}

void CExposureSeries::AddExposure(CExposure *exposure)
{
    if (!exposure || (int)m_vecExposures.size() >= kMaxExposures || Exists(exposure))
        return;
    if (m_vecExposures.empty()) {
        m_iWidth = exposure->m_iWidth;
        m_iHeight = exposure->m_iHeight;
        m_iPreviewWidth = exposure->m_iPreviewWidth;
        m_iPreviewHeight = exposure->m_iPreviewHeight;
    }
    m_vecExposures.push_back(exposure);
    Sort();
}

bool CExposureSeries::Exists(const CExposure *exposure) const
{
    return exposure && std::find(m_vecExposures.begin(), m_vecExposures.end(), exposure) != m_vecExposures.end();
}

void CExposureSeries::Sort() { sortByLuminance(m_vecExposures); }

// --- master, dark and flat frames ---------------------------------------------------------------------

void CExposureSeries::UpdateMaster()
{
    std::vector<CExposure *> L;
    for (CExposure *e : m_vecExposures)
        if (!e->m_bSynthetic) {
            e->m_bMaster = false;
            L.push_back(e);
        }
    const int n = (int)L.size();
    if (n == 0)
        return;
    sortByLuminance(L);
    const bool out = kernelOutput();
    int m = n / 2;
    if (out)
        std::printf("UpdateMaster()\n");
    float lo = 1.0f, hi = 0.0f;
    for (int j = 0; j < n; ++j) {
        const float l = L[j]->m_fAvgLuminance;
        if (l >= 0.07f && l <= 0.9f) {
            lo = std::min(lo, l);
            hi = std::max(hi, l);
            if (out)
                std::printf("->Exposure: %d - Lum: %f\n", j, l);
        } else if (out) {
            std::printf("  Exposure: %d - Lum: %f\n", j, l);
        }
    }
    const float base = hi >= lo ? 0.7f * lo + 0.3f * hi : 0.25f;
    if (out)
        std::printf("MinLum: %f - MaxLum: %f -> BaseLum: %f\n", lo, hi, base);
    float best = 1.0f;
    for (int j = 0; j < n; ++j) {
        const float d = std::fabs(L[j]->m_fAvgLuminance - base);
        if (d < best) {
            best = d;
            m = j;
        }
    }
    if (out)
        std::printf("Masterindex: %d - Lum: %f\n", m, L[m]->m_fAvgLuminance);
    int dark = -1, flat = -1;
    if (n == 1) {
        m = 0;
    } else {
        float g = 0.05f;
        for (int j = 0; j < n; ++j) {
            if (!L[j]->m_pusBuffer)
                continue;
            const float v = MP_UI_CalcOptimizeGammaValue(L[j]->m_iWidth, L[j]->m_iHeight, L[j]->m_pusBuffer);
            if (v < g) {
                g = v;
                dark = j;
            }
        }
        float c = 0.0f;
        for (int j = 0; j < n; ++j) {
            if (!L[j]->m_pusBuffer || j == dark)
                continue;
            const float v = MP_UI_CalcOptimizeContrastValue(L[j]->m_iWidth, L[j]->m_iHeight, L[j]->m_pusBuffer);
            if (v > c) {
                c = v;
                m = j;
            }
        }
        for (int j = 0; j < n; ++j)
            if (L[j]->m_pusBuffer && j != m && j != dark)
                flat = j;
        if (dark >= 0)
            L[dark]->m_bDark = true;
        if (flat >= 0)
            L[flat]->m_bFlat = true;
    }
    IProcessingHost *host = GetProcessingHost();
    if (host->HasDock()) {
        host->SetDeNoiseDarkFlatButtonsEnabled();
        host->SetDeNoiseDarkFlatLoadButtonEnabled();
    }
    std::printf("Master: %d - Dark: %d - Flat: %d\n", m, dark, flat);
    std::fflush(stdout);
    SetMaster(L[m]);
}

void CExposureSeries::SetMaster(CExposure *exposure)
{
    if (!exposure)
        return;
    CExposure *old = m_pMaster;
    if (old && Exists(old))
        old->m_bMaster = false;
    m_pMaster = exposure;
    exposure->m_bMaster = true;
    if (old != exposure) {
        UpdateSynthetics();
        exposure->GetExif();
    }
}

void CExposureSeries::UpdateSynthetics()
{
    for (CExposure *e : m_vecExposures)
        if (e->m_bSynthetic && m_pMaster && e != m_pMaster)
            e->Synthetic(m_pMaster, e->m_fExposureValue);
}

// --- counting and accessors -------------------------------------------------------------------------------

int CExposureSeries::GetNumActive() const
{
    return (int)std::count_if(m_vecExposures.begin(), m_vecExposures.end(),
                              [](const CExposure *e) { return e->m_bActive; });
}

CExposure *CExposureSeries::At(int i) const
{
    if (m_vecExposures.empty())
        return nullptr;
    return m_vecExposures[(size_t)std::clamp(i, 0, (int)m_vecExposures.size() - 1)];
}

QString CExposureSeries::GetFileName(int i) const
{
    const CExposure *e = At(i);
    return e ? e->m_strFileName : QString();
}

unsigned short *CExposureSeries::GetExposureBuffer(int i) const
{
    const CExposure *e = At(i);
    return !e ? nullptr : (COptions::getInstance()->m_bPreviewMode ? e->m_pusPreviewBuffer : e->m_pusBuffer);
}

unsigned short *CExposureSeries::GetAWeightBuffer(int i) const
{
    const CExposure *e = At(i);
    return !e ? nullptr : (COptions::getInstance()->m_bPreviewMode ? e->m_pusAWeightBufferPreview : e->m_pusAWeightBuffer);
}

short *CExposureSeries::GetMWeightBuffer(int i) const
{
    const CExposure *e = At(i);
    return !e ? nullptr : (COptions::getInstance()->m_bPreviewMode ? e->m_psMWeightBufferPreview : e->m_psMWeightBuffer);
}

void CExposureSeries::ExchangeExposures(int i, int j)
{
    const int n = (int)m_vecExposures.size();
    if (i < 0 || j < 0 || i >= n || j >= n)
        return;
    std::swap(m_vecExposures[(size_t)i], m_vecExposures[(size_t)j]);
}

CExposure *CExposureSeries::GetDarkFrame() const
{
    CExposure *found = nullptr;
    for (CExposure *e : m_vecExposures)
        if (e->m_bDark)
            found = e;
    return found;
}

CExposure *CExposureSeries::GetFlatFrame() const
{
    CExposure *found = nullptr;
    for (CExposure *e : m_vecExposures)
        if (e->m_bFlat)
            found = e;
    return found;
}

CExposure *CExposureSeries::LastMaster() const
{
    CExposure *found = nullptr;
    for (CExposure *e : m_vecExposures)
        if (e->m_bMaster)
            found = e;
    return found;
}

void CExposureSeries::ClearManualWeightmaps()
{
    for (CExposure *e : m_vecExposures) {
        if (e->m_psMWeightBuffer && e->m_iWidth > 0 && e->m_iHeight > 0)
            std::memset(e->m_psMWeightBuffer, 0, (size_t)e->m_iWidth * (size_t)e->m_iHeight * 2);
        if (e->m_psMWeightBufferPreview && e->m_iPreviewWidth > 0 && e->m_iPreviewHeight > 0)
            std::memset(e->m_psMWeightBufferPreview, 0, (size_t)e->m_iPreviewWidth * (size_t)e->m_iPreviewHeight * 2);
    }
}

// --- memory reserve ------------------------------------------------------------------------------------------

bool CExposureSeries::CreateDummyBuffer()
{
    if (!m_pDummyBuffer) {
        // Linux over-commits: an untouched block reserves nothing, so the take
        // asks the system whether that much memory is really there.
        uint64_t available = 0;
        const int answer = (g_memoryQuery ? g_memoryQuery : Platform::availableMemoryBytes)(&available);
        if (answer != 0 || available >= kDummyBufferBytes)
            m_pDummyBuffer = std::malloc(kDummyBufferBytes);
    }
    ++m_iDummyRefCnt;
    return m_pDummyBuffer != nullptr;
}

void CExposureSeries::ClearDummyBuffer()
{
    if (m_iDummyRefCnt <= 0)
        return;
    if (--m_iDummyRefCnt == 0) {
        std::free(m_pDummyBuffer);
        m_pDummyBuffer = nullptr;
    }
}

void CExposureSeries::RemoveFullSizeBuffer()
{
    if (!COptions::getInstance()->m_bPreviewMode)
        return;
    std::free(m_pusBuffer);
    m_pusBuffer = nullptr;
}

void CExposureSeries::CreateLuminanceRGBFromMaster() { GetProcessingHost()->SetLuminanceRGBBySliderValues(); }

// --- change snapshot --------------------------------------------------------------------------------------------

void CExposureSeries::SState::Clear()
{
    for (int i = 0; i < kMaxExposures; ++i) {
        pExposures[i] = nullptr;
        fAvgLuminance[i] = 0.0f;
        fGlobalWeight[i] = 0.0f;
        bActive[i] = bMaster[i] = bSynthetic[i] = false;
        fExposureValue[i] = 0.0f;
    }
    strHDRKernel.clear();
    std::memset(pfHDRParameters, 0, sizeof(pfHDRParameters));
}

void CExposureSeries::SState::Remember(const CExposureSeries &series)
{
    const int n = std::min((int)series.m_vecExposures.size(), kMaxExposures);
    for (int i = 0; i < n; ++i) {
        const CExposure *e = series.m_vecExposures[(size_t)i];
        pExposures[i] = const_cast<CExposure *>(e);
        fAvgLuminance[i] = e->m_fAvgLuminance;
        fGlobalWeight[i] = e->m_fGlobalWeight;
        bActive[i] = e->m_bActive;
        bMaster[i] = e->m_bMaster;
        bSynthetic[i] = e->m_bSynthetic;
        fExposureValue[i] = e->m_fExposureValue;
    }
    strHDRKernel = series.m_strHDRKernel;
    std::memcpy(pfHDRParameters, series.m_pfHDRParameters, sizeof(pfHDRParameters));
}

bool CExposureSeries::SState::Compare(const CExposureSeries &series) const
{
    const int n = std::min((int)series.m_vecExposures.size(), kMaxExposures);
    for (int i = 0; i < n; ++i) {
        const CExposure *e = series.m_vecExposures[(size_t)i];
        if (pExposures[i] != e || !(fAvgLuminance[i] == e->m_fAvgLuminance) ||
            !(fGlobalWeight[i] == e->m_fGlobalWeight) || bActive[i] != e->m_bActive || bMaster[i] != e->m_bMaster ||
            bSynthetic[i] != e->m_bSynthetic || !(fExposureValue[i] == e->m_fExposureValue))
            return false;
    }
    if (strHDRKernel != series.m_strHDRKernel)
        return false;
    for (int k = 0; k < MP_PARAM_SLOTS; ++k)
        for (int v = 0; v < MP_PARAM_VALUES; ++v)
            if (!(pfHDRParameters[k][v] == series.m_pfHDRParameters[k][v]))
                return false;
    return true;
}

void CExposureSeries::RememberState() { m_State.Remember(*this); }

bool CExposureSeries::HasStateChanged(bool clear)
{
    const bool changed = !m_State.Compare(*this);
    if (clear)
        m_State.Clear();
    return changed;
}
