// Aligning the exposures onto the master (rotation, shift, zoom, detail and
// micro-detail searches over one or more passes, with cropping), the
// alignment as the RAW development window sets it, and adding a list of
// images to the series in one go.
#include "document/alignmentscheduler.h"
#include "document/exposureseries.h"
#include "document/freeimageio.h"
#include "document/imageloader.h"
#include "document/loaddevelopment.h"
#include "document/seriessupport.h"

#include "core/enginelock.h"
#include "core/hdrprogresswindow.h"
#include "core/openclmanager.h"
#include "core/statistic.h"
#include "stack/processinghost.h"

#include "MP_align.h"
#include "MP_runtime.h"
#include "MP_stats.h"
#include "MP_zoom.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

using namespace SeriesSupport;

namespace {

// Switches the kernel output on for the alignment and restores it on every way out.
class KernelOutputOn
{
public:
    KernelOutputOn() : m_old(MP_UI_GetShowExecuteKernelOutput()) { MP_UI_SetShowExecuteKernelOutput(1); }
    ~KernelOutputOn() { MP_UI_SetShowExecuteKernelOutput(m_old); }
    KernelOutputOn(const KernelOutputOn &) = delete;
    KernelOutputOn &operator=(const KernelOutputOn &) = delete;

private:
    int m_old;
};

struct Rect {
    int left, top, right, bottom;
};

} // namespace

void CExposureSeries::Align(int iFirstFinePass, bool bShift, bool bRotate, bool bZoom, bool bDetail, bool bMicroDetail,
                            float fRadius, float fQuality, bool bCropUnused, int iInterpolation, bool bMultiPass,
                            CExposure *pOnlyExposure, bool)
{
    CEngineLocker engine;
    HDRProgressThread::OpenCategory(6, false);
    HDRProgressThread::SetTitle(trTitle(QT_TRANSLATE_NOOP("ProgressWindowTitle", "Bildausrichtung")));
    MP_UI_SetAlignQualityValues(GetLoadDevelopmentOptions().iAlignQuality);
    auto params = std::make_unique<MP_Params>();
    std::memset(params.get(), 0, sizeof(MP_Params));
    KernelOutputOn output;
    MP_UI_CalcZoomTable(iInterpolation);

    int W = m_iWidth, H = m_iHeight;
    printRule();
    std::printf("Alignment -> Radius: %f Quality: %f\n", fRadius, fQuality);
    float progress = 0.0f;
    HDRProgressThread::AddMessage(6, tr("Berechne Bildausrichtung"), 0, progress);

    CExposure *master = LastMaster();
    unsigned short *masterPicture = master ? master->m_pusBuffer : nullptr;
    const int k = (int)bShift + (int)bRotate + (int)bZoom + (int)bDetail + (int)bMicroDetail;
    const float share = (bShift ? 0.85f : 0.95f) / (float)std::max(k, 1);
    MP_ClearBuffer();
    CreateLuminanceRGBFromMaster();

    // Re-exposure in place, or from another picture: a at which the picture
    // stands, b the value it is brought to.
    auto reExpose = [&](unsigned short *source, unsigned short *dest, float a, float b) {
        if (!source || !dest || W <= 0 || H <= 0)
            return;
        params->p[0][0] = a;
        params->p[1][0] = b;
        OpenCLManager::getInstance()->executeKernel("MP_calcPixelReExposePicture", (unsigned)W, (unsigned)H, source, dest,
                                                    6, 6, params.get(), -1, 0.0f, 0.0f, true, true);
    };
    float m = 0.0f;
    if (master) {
        HDRProgressThread::AddMessage(6, tr("Masterbild wird temporär umbelichtet"), 0);
        m = MP_UI_GetAverageLuminance(masterPicture, (float)W, (float)H);
        reExpose(masterPicture, masterPicture, 0.5f, 1.0f - m);
    }
    const size_t pixels = W > 0 && H > 0 ? (size_t)W * (size_t)H : 0;
    Block<unsigned char> reference = allocBlock<unsigned char>(pixels);
    Block<unsigned char> bitmapScratch = allocBlock<unsigned char>(pixels);
    // The passes need the smoothed bitmap of the master, and smoothing needs
    // the scratch: without either there is nothing to align against.
    if (!reference || !bitmapScratch) {
        if (master)
            reExpose(masterPicture, masterPicture, 1.0f - m, 0.5f);
        return;
    }

    auto eligible = [&](const CExposure *e) {
        return e != master && !e->m_bSynthetic && (!pOnlyExposure || e == pOnlyExposure);
    };
    const int n = (int)std::count_if(m_vecExposures.begin(), m_vecExposures.end(), eligible);
    std::printf("%d Pictures found for alignment\n", n);

    std::vector<float> reExposed(m_vecExposures.size(), -1.0f);
    const bool reExposing = k > 0 && n > 0;
    if (reExposing) {
        QElapsedTimer t;
        t.start();
        for (size_t i = 0; i < m_vecExposures.size(); ++i) {
            CExposure *e = m_vecExposures[i];
            if (!eligible(e))
                continue;
            const float v = MP_UI_GetAverageLuminance(e->m_pusBuffer, (float)W, (float)H);
            if (v <= 0.02f || v >= 0.98f) {
                reExposed[i] = (1.0f - v) * (1.0f - v);
                std::printf("Umbelichtung von %f auf %f\n", v, reExposed[i]);
                HDRProgressThread::AddMessage(6, e->m_strFileName + QLatin1Char(' ') + tr("wird temporär umbelichtet"), 0);
                reExpose(e->m_pusBuffer, e->m_pusBuffer, 0.5f, reExposed[i]);
            }
        }
        printTime("%11.4f ms Umbelichtung", (double)t.nsecsElapsed() / 1e6);
    }

    MP_UI_SetAlignMultiPassMode(bMultiPass ? 1 : 0);
    const bool multiPass = MP_UI_GetAlignMultiPassMode() != 0;
    const int minPasses = multiPass ? 2 : 1;
    const int maxPasses = multiPass ? std::max(2, MP_align_mulitpass_maxpasses) : 1;
    const int divisor = n;
    std::vector<int> done(m_vecExposures.size(), 0);

    QElapsedTimer alignTimer;
    alignTimer.start();
    const int hint = MP_UI_getPossibleThreadsFromMemorySize((unsigned)W, (unsigned)H, 8);
    std::printf("Using up to %d threads at 32BIT\n", hint);
    // One search scratch per job (a missing one makes the search allocate its own).
    const int scratchCount = std::min<int>(
        32, (int)std::count_if(m_vecExposures.begin(), m_vecExposures.end(),
                               [&](const CExposure *e) { return !e->m_bSynthetic && e != master; }));
    std::vector<Block<unsigned char>> scratch;
    for (int i = 0; i < scratchCount; ++i)
        scratch.push_back(allocBlock<unsigned char>(pixels * 8));

    const float perRun = share / (float)maxPasses;
    const float cropShare = 0.1f / (float)maxPasses;
    float S = 1.0f, Rr = 1.0f, Z = 1.0f, D = 1.0f, M = 1.0f, overall = 0.0f;
    bool stalledDetail = false, stalledMicro = false;
    Rect crop{0, 0, W, H};
    int pass = 0;

    auto search = [&](EAlignmentType type, const char *text, const char *timing) {
        QElapsedTimer t;
        t.start();
        const bool mesh = type == eALIGN_DETAIL || type == eALIGN_MICRODETAIL;
        CAlignmentScheduler scheduler(hint);
        HDRProgressThread::AddMessage(6, tr(text), 0);
        int q = 0;
        for (size_t i = 0; i < m_vecExposures.size(); ++i) {
            CExposure *e = m_vecExposures[i];
            if (!eligible(e) || done[i])
                continue;
            CAlignmentThread *job = scheduler.Enqueue(type);
            job->m_pExposure = e;
            job->m_pusReference = masterPicture;
            job->m_pusImage = e->m_pusBuffer;
            job->m_iWidth = W;
            job->m_iHeight = H;
            if (type != eALIGN_MICRODETAIL) {
                job->m_fQuality = fQuality;
                job->m_fRadius = fRadius;
            }
            if (type == eALIGN_ROTATE || type == eALIGN_ZOOM || type == eALIGN_DETAIL)
                job->m_fSearchFactor = 0.9f;
            if (type == eALIGN_DETAIL)
                job->m_iCellSize = 64;
            job->m_pucReferenceMTB = reference.get();
            job->m_iIndex = (int)i;
            job->m_iInterpolation = iInterpolation;
            job->m_iPass = pass;
            job->m_pScratch = scratch.empty() ? nullptr : scratch[(size_t)(q % (int)scratch.size())].get();
            ++q;
        }
        scheduler.Process();
        if (type == eALIGN_DETAIL)
            stalledDetail = true;
        if (type == eALIGN_MICRODETAIL)
            stalledMicro = true;
        float sum = 0.0f;
        int position = 0;
        for (const CAlignmentThread *job : scheduler.m_vecThreads) {
            const QString name = job->m_pExposure->m_strFileName + QLatin1Char(' ');
            switch (job->m_iResult) {
            case MP_ALIGN_APPLIED:
                HDRProgressThread::AddMessage(6, name + tr("wurde erfolgreich ausgerichtet"), 0, progress);
                sum += job->m_fCongruenceAfter - job->m_fCongruenceBefore;
                if (type == eALIGN_DETAIL)
                    stalledDetail = false;
                if (type == eALIGN_MICRODETAIL)
                    stalledMicro = false;
                break;
            case MP_ALIGN_NO_TRANSFORM:
                HDRProgressThread::AddMessage(6, name + tr("erreichte keine Verbesserung"), 1, progress);
                break;
            case MP_ALIGN_ALREADY_CONGRUENT:
                HDRProgressThread::AddMessage(6, name + tr("benötigt keine Ausrichtung"), 1, progress);
                break;
            case MP_ALIGN_TOO_FLAT:
                HDRProgressThread::AddMessage(6, name + tr("enthält zu wenig Information"), 1, progress);
                break;
            case MP_ALIGN_NO_IMAGE:
                HDRProgressThread::AddMessage(6, name + tr("enthält einen Leerzeiger"), 2, progress);
                break;
            case MP_ALIGN_NO_REFERENCE_OR_MEMORY:
                HDRProgressThread::AddMessage(6, name + tr("nicht genug freier Speicher verfügbar"), 2, progress);
                break;
            default:
                break;
            }
            if (job->m_iResult == MP_ALIGN_TOO_FLAT || (mesh && job->m_iResult == MP_ALIGN_ALREADY_CONGRUENT))
                done[(size_t)job->m_iIndex] = 1;
            std::printf("%d to Master - from %f to %f - Error:%d\n", position++, job->m_fCongruenceBefore,
                        job->m_fCongruenceAfter, job->m_iResult);
            if (!mesh) {
                crop.left = std::max(crop.left, job->m_iLeft);
                crop.top = std::max(crop.top, job->m_iTop);
                crop.right = std::min(crop.right, job->m_iRight);
                crop.bottom = std::min(crop.bottom, job->m_iBottom);
            }
        }
        printTime(timing, (double)t.nsecsElapsed() / 1e6);
        progress += perRun;
        HDRProgressThread::AddMessage(6, progress);
        return divisor > 0 ? sum / (float)divisor : 0.0f;
    };

    while (true) {
        if (pass >= minPasses && (pass >= maxPasses || S + Rr + Z + M + D <= MP_align_multipass_minimumimprove))
            break;
        ++pass;
        MP_convertToMTB(masterPicture, reference.get(), W, H, nullptr, nullptr, nullptr);
        MP_smoothMTB(2, W, H, reference.get(), bitmapScratch.get());
        crop = Rect{0, 0, W, H};
        Rr = bRotate ? search(eALIGN_ROTATE, QT_TRANSLATE_NOOP("CExposureSeries", "Berechne Rotate-Bildausrichtung"), "%11.4f ms AlignRotate Gesamt") : 0.0f;
        S = bShift ? search(eALIGN_SHIFT, QT_TRANSLATE_NOOP("CExposureSeries", "Berechne Verschiebungs-Bildausrichtung"), "%11.4f ms AlignScroll Gesamt")
                   : 0.0f;
        Z = bZoom ? search(eALIGN_ZOOM, QT_TRANSLATE_NOOP("CExposureSeries", "Berechne Zoom-Bildausrichtung"), "%11.4f ms AlignZoom Gesamt") : 0.0f;
        D = bDetail && !stalledDetail && pass >= iFirstFinePass
                ? search(eALIGN_DETAIL, QT_TRANSLATE_NOOP("CExposureSeries", "Berechne Detail-Bildausrichtung"), "%11.4f ms AlignDetail Gesamt")
                : 0.0f;
        M = bMicroDetail && !stalledMicro && pass >= iFirstFinePass
                ? search(eALIGN_MICRODETAIL, QT_TRANSLATE_NOOP("CExposureSeries", "Berechne Mikrodetail-Bildausrichtung"), "%11.4f ms AlignMikro Gesamt")
                : 0.0f;
        if (bCropUnused && (crop.left > 0 || crop.top > 0 || crop.right < W || crop.bottom < H)) {
            QElapsedTimer t;
            t.start();
            HDRProgressThread::AddMessage(6, tr("Unnötige Bereiche werden entfernt"), 0);
            std::printf("Cropping Images\nOld size: %d,%d - %d,%d\nPlanned Size: %d,%d,%d,%d\n", W, H, m_iPreviewWidth,
                        m_iPreviewHeight, crop.left, crop.top, crop.right, crop.bottom);
            int count = 0;
            // The cropped picture keeps at least 250 pixels a side where it has them.
            while (count < 1000 && (crop.right - crop.left <= 249 || crop.bottom - crop.top <= 249)) {
                if (crop.right - crop.left <= 249) {
                    --crop.left;
                    ++crop.right;
                }
                if (crop.bottom - crop.top <= 249) {
                    --crop.top;
                    ++crop.bottom;
                }
                crop.left = std::max(crop.left, 0);
                crop.top = std::max(crop.top, 0);
                crop.right = std::min(crop.right, W);
                crop.bottom = std::min(crop.bottom, H);
                ++count;
            }
            std::printf("Count: %d Cropped Size: %d,%d,%d,%d\n", count, crop.left, crop.top, crop.right, crop.bottom);
            if (Resize(crop.left, crop.top, crop.right, crop.bottom, false) == 0) {
                W = m_iWidth;
                H = m_iHeight;
                std::printf("New size: %d,%d - %d,%d\n", W, H, m_iPreviewWidth, m_iPreviewHeight);
                masterPicture = master ? master->m_pusBuffer : nullptr;
            }
            progress += cropShare;
            HDRProgressThread::AddMessage(6, progress);
            printTime("%11.4f ms Alignment Rescale", (double)t.nsecsElapsed() / 1e6);
        }
        std::printf("Alignment Pass %d - avg.Improvement S:%6.4f R:%6.4f Z:%6.4f D:%6.4f M:%6.4f\n", pass, S, Rr, Z, D, M);
        overall += Rr + S + Z + M + D;
    }
    std::printf("Overall Improvement: %7.5f\n", overall);
    scratch.clear();

    if (reExposing) {
        QElapsedTimer t;
        t.start();
        for (size_t i = 0; i < m_vecExposures.size(); ++i)
            if (reExposed[i] >= 0.0f)
                reExpose(m_vecExposures[i]->m_pusBuffer, m_vecExposures[i]->m_pusBuffer, reExposed[i], 0.5f);
        printTime("%11.4f ms Zurückbelichtung", (double)t.nsecsElapsed() / 1e6);
    }
    printTime("%11.4f ms Alignment Full", (double)alignTimer.nsecsElapsed() / 1e6);
    masterPicture = master ? master->m_pusBuffer : nullptr;
    if (master) {
        HDRProgressThread::AddMessage(6, tr("Masterbild wird wieder hergestellt"), 0);
        reExpose(masterPicture, masterPicture, 1.0f - m, 0.5f);
    }
    HDRProgressThread::AddMessage(6, tr("Erstelle Preview Belichtungsreihe"), 0);
    {
        QElapsedTimer t;
        t.start();
        const int threads = MP_UI_getPossibleThreadsFromMemorySize((unsigned)W, (unsigned)H, 0);
        std::printf("Using up to %d threads at 32BIT\n", threads);
        CAlignmentScheduler scheduler(threads);
        for (CExposure *e : m_vecExposures) {
            if (e->m_bSynthetic)
                reExpose(masterPicture, e->m_pusBuffer, 0.5f, e->m_fExposureValue);
            scheduler.Enqueue(ePREVIEW)->m_pExposure = e;
        }
        scheduler.Process();
        printTime("%11.4f ms build Preview exposure", (double)t.nsecsElapsed() / 1e6);
    }
    HDRProgressThread::AddMessage(6, 1.0f);
}

void CExposureSeries::AlignAndOptimizeFromDialog(CExposure *pOnlyExposure, bool bFlag)
{
    CEngineLocker engine;
    GetProcessingHost()->SetLuminanceRGBBySliderValues();
    const SLoadDevelopmentOptions o = GetLoadDevelopmentOptions();
    const bool align = o.bAlignment && (o.bAlignDisplacement || o.bAlignRotate || o.bAlignZoom || o.bAlignDetail ||
                                        o.bAlignMicroDetails);
    if (align) {
        auto widen = [](float v) { return v < 0.5f ? v * 0.6f + 0.2f : v; };
        Align(2, o.bAlignDisplacement, o.bAlignRotate, o.bAlignZoom, o.bAlignDetail, o.bAlignMicroDetails,
              widen(o.fAlignRadius), widen(o.fAlignAccuracy), o.bAlignAutoCrop, o.iAlignInterpolation, o.bAlignMultiPass,
              pOnlyExposure, bFlag);
    }
    if (o.bOptimizeGroup && o.bOptimizeExposure)
        OptimizeLatitudeExpose();
    if (align || o.bOptimizeGroup)
        UpdateSynthetics();
    if (o.bDeGhost && !pOnlyExposure)
        CalcDeGhostWeights(o.fDeGhost);
}

// --- adding a list of images ------------------------------------------------------------------------

void CExposureSeries::AddSeries(QVector<SExposure> &requests)
{
    CEngineLocker engine;
    // The requests' own pictures from `first` on, released; true when one of
    // those requests names a file.
    auto releaseFrom = [&requests](int first) {
        bool any = false;
        for (int j = first; j < requests.size(); ++j) {
            any = any || !requests[j].strFilePath.isEmpty();
            ReleaseFreeImageBitmap(std::exchange(requests[j].pBitmap, nullptr));
        }
        return any;
    };
    HDRProgressThread::OpenCategory(1, false);
    HDRProgressThread::SetTitle(trTitle(QT_TRANSLATE_NOOP("ProgressWindowTitle", "Ladevorgang")));
    if (!CreateDummyBuffer()) {
        HDRProgressThread::AddMessage(2, trExposure(QT_TRANSLATE_NOOP("IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung.")), 2);
        ClearDummyBuffer();
        releaseFrom(0);
        return;
    }
    bool reserved = true; // this call's take of the reserve, given back once
    auto release = [&] {
        if (reserved)
            ClearDummyBuffer();
        reserved = false;
    };
    // Requests that bring their picture (decoded by the caller) are not
    // decoded again; the loader takes the others.
    CImageLoader loader;
    const size_t before = m_vecExposures.size();
    for (const SExposure &r : requests)
        if (!r.strFilePath.isEmpty() && !r.pBitmap)
            loader.Enqueue(r.strFilePath, true);
    loader.Load();

    HDRProgressThread::OpenCategory(2, false);
    HDRProgressThread::SetTitle(trTitle(QT_TRANSLATE_NOOP("ProgressWindowTitle", "Bildvorbereitung")));
    int targetWidth = -1, targetHeight = -1;
    size_t next = 0;
    const int N = (int)requests.size();
    for (int i = 1; i <= N; ++i) {
        SExposure &request = requests[i - 1];
        if (request.strFilePath.isEmpty())
            continue;
        HDRProgressThread::AddMessage(2, CExposure::ExtractFileName(request.strFilePath) + QStringLiteral(": ") +
                                             tr("Bild wird vorbereitet"),
                                      0, (float)i / (float)N);
        const bool own = request.pBitmap != nullptr;
        FIBITMAP *bitmap = own ? request.pBitmap : next < loader.m_vecBitmaps.size() ? loader.m_vecBitmaps[next] : nullptr;
        if (!own && next < loader.m_vecBitmaps.size())
            loader.m_vecBitmaps[next] = nullptr; // from here on the request's
        const double w = bitmap ? (double)FreeImage_GetWidth(bitmap) : 0.0;
        const double h = bitmap ? (double)FreeImage_GetHeight(bitmap) : 0.0;
        bool toTarget = false;
        if (targetWidth > 0 && targetHeight > 0 && w > 0.0 && h > 0.0) {
            const double quotient = ((double)targetWidth * targetHeight) / (w * h);
            const double targetAspect = (double)targetWidth / std::max(1, targetHeight);
            const double aspect = w / std::max(1.0, h);
            toTarget = quotient >= 0.5 && quotient <= 2.0 && std::fabs(targetAspect - aspect) < 0.25;
        }
        bitmap = toTarget ? RescaleFreeImage(bitmap, -1.0f, targetWidth, targetHeight)
                          : RescaleFreeImage(bitmap, -1.0f, -1, -1);
        request.pBitmap = bitmap;
        if (targetWidth < 0 && targetHeight < 0) {
            targetWidth = bitmap ? (int)FreeImage_GetWidth(bitmap) : 0;
            targetHeight = bitmap ? (int)FreeImage_GetHeight(bitmap) : 0;
        }
        if (!own) {
            request.fAvgLuminance = next < loader.m_vecAvgLuminance.size() ? loader.m_vecAvgLuminance[next] : -1.0f;
            ++next;
        }
        bool taken = false;
        const bool full = AddRequest(request, &taken);
        // A refused picture is released here; a taken one by its exposure.
        if (!taken)
            ReleaseFreeImageBitmap(bitmap);
        request.pBitmap = nullptr;
        if (full) {
            HDRProgressThread::AddMessage(2, tr("Die maximale Anzahl ladbarer Bilddateien ist erreicht."), 1);
            const bool remaining = releaseFrom(i);
            for (size_t j = next; j < loader.m_vecBitmaps.size(); ++j) {
                ReleaseFreeImageBitmap(loader.m_vecBitmaps[j]);
                loader.m_vecBitmaps[j] = nullptr;
            }
            if (remaining)
                HDRProgressThread::AddMessage(2, tr("Es konnten nicht alle Bilder geladen werden."), 2);
            break;
        }
    }
    UpdateMaster();
    if (m_vecExposures.size() > before) {
        Sort();
        release(); // alignment and merge get the memory
        AlignAndOptimizeFromDialog(nullptr, true);
        GetProcessingHost()->ReportStatistic("m_iLargestImageLoaded", HDRStatistic::PixelCount(m_iWidth, m_iHeight));
        HDR(false, true);
    }
    release();
    // Bitmaps that no request reached (none normally) are not left behind.
    for (FIBITMAP *&b : loader.m_vecBitmaps) {
        ReleaseFreeImageBitmap(b);
        b = nullptr;
    }
    releaseFrom(0);
}
