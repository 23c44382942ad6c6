// Global merge weights by preset, rescaling of decoded images as the RAW
// development window asks, and the RAW geometry of masks.
#include "document/exposureseries.h"
#include "document/freeimageio.h"
#include "document/loaddevelopment.h"
#include "document/rawmoduledata.h"
#include "document/seriessupport.h"

#include "core/enginelock.h"
#include "core/openclmanager.h"
#include "stack/processinghost.h"

#include "MP_align.h"
#include "MP_runtime.h"
#include "MP_stats.h"

#include <QElapsedTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

using namespace SeriesSupport;

namespace {

using R = SRawModuleData;

float clamp01(float x) { return std::clamp(x, 0.0f, 1.0f); }

FREE_IMAGE_FILTER scalingFilter(int method)
{
    switch (method) {
    case 0:
        return FILTER_BOX;
    case 2:
        return FILTER_BSPLINE;
    case 3:
        return FILTER_BICUBIC;
    case 4:
        return FILTER_CATMULLROM;
    case 5:
        return FILTER_LANCZOS3;
    default:
        return FILTER_BILINEAR;
    }
}

// The smoothed four-class bitmap of a picture.
void smoothedBitmap(const unsigned short *picture, unsigned char *bitmap, unsigned char *scratch, int w, int h)
{
    MP_convertToMTB(picture, bitmap, w, h, nullptr, nullptr, nullptr);
    MP_smoothMTB(2, w, h, bitmap, scratch);
}

} // namespace

// Fills the warp's parameter slots from the geometry values of a block
// (shared with the RAW adjustment chain).
void FillRAWGeometryParameters(MP_Params &params, const MP_RAWADJUST_DATA &data)
{
    params.p[0][0] = R::Value(data, R::eDISTORTION_LENS);
    params.p[1][0] = R::Value(data, R::eDISTORTION_VERTICAL);
    params.p[2][0] = R::Value(data, R::eDISTORTION_HORIZONTAL);
    params.p[3][0] = R::Value(data, R::eDISTORTION_ROTATE);
    params.p[4][0] = R::Value(data, R::eDISTORTION_ZOOM) - 0.5f;
    params.p[5][0] = R::Value(data, R::eDISTORTION_ASPECT);
    params.p[6][0] = R::Value(data, R::eDISTORTION_SCROLLH);
    params.p[6][1] = R::Value(data, R::eDISTORTION_SCROLLV);
    params.p[7][0] = 0.5f;
    params.p[7][1] = 0.5f;
    params.p[8][0] = R::Flag(data, R::eDISTORTION_AUTOFIT) ? 1.0f : 0.0f;
    params.p[9][0] = 1.0f - R::Value(data, R::eDISTORTION_TRAPEZH);
    params.p[9][1] = 1.0f - R::Value(data, R::eDISTORTION_TRAPEZV);
    params.p[9][2] = 1.0f - R::Value(data, R::eDISTORTION_STRETCHV);
    params.p[9][3] = 1.0f - R::Value(data, R::eDISTORTION_STRETCHH);
}

// --- global weights -----------------------------------------------------------------------------

void CExposureSeries::CalcGlobalHDRWeights(int preset)
{
    if (preset < 1 || preset > 7)
        return;
    CEngineLocker engine;
    const int n = (int)m_vecExposures.size();
    const int w = m_iPreviewWidth, h = m_iPreviewHeight;
    auto luminance = [&](const CExposure *e) {
        return MP_UI_GetAverageLuminance(e->m_pusPreviewBuffer, (float)w, (float)h);
    };
    QElapsedTimer timer;
    timer.start();
    switch (preset) {
    case 1:
        for (CExposure *e : m_vecExposures)
            e->m_fGlobalWeight = 0.5f;
        break;
    case 2:
        printRule("Global Luminance HDR Weights");
        for (int i = 0; i < n; ++i) {
            CExposure *e = m_vecExposures[(size_t)i];
            const float weight = 1.0f - std::pow(std::fabs(0.4f - luminance(e)), 0.5f);
            std::printf("GlobalWeight of Pic %d is %f\n", i, weight);
            e->m_fGlobalWeight = clamp01(weight);
        }
        std::printf("%11.4f ms CalcGlobalHDRWeightsLuminance()\n", (double)timer.nsecsElapsed() / 1e6);
        break;
    case 3:
    case 4: {
        if (w <= 0 || h <= 0)
            return;
        const size_t bytes = (size_t)w * (size_t)h;
        Block<unsigned char> A = allocBlock<unsigned char>(bytes);
        Block<unsigned char> B = allocBlock<unsigned char>(bytes);
        Block<unsigned char> C = allocBlock<unsigned char>(bytes);
        if (!A || !B || !C)
            return;
        // Without a master there is no reference bitmap: every exposure then
        // counts as fully congruent.
        bool reference = false;
        for (const CExposure *e : m_vecExposures)
            if (e->m_bMaster && e->m_pusPreviewBuffer) {
                smoothedBitmap(e->m_pusPreviewBuffer, A.get(), C.get(), w, h);
                reference = true;
            }
        printRule("Global HDR Weights");
        for (int i = 0; i < n; ++i) {
            CExposure *e = m_vecExposures[(size_t)i];
            float c = 1.0f;
            const bool own = e->m_bSynthetic || e->m_bMaster;
            if (!own && reference && e->m_pusPreviewBuffer) {
                smoothedBitmap(e->m_pusPreviewBuffer, B.get(), C.get(), w, h);
                c = MP_calcMTBcongruence(A.get(), B.get(), w, h);
            }
            if (preset == 3) {
                e->m_fGlobalWeight = c * c;
                std::printf("GlobalWeight of Pic %d is %f\n", i, e->m_fGlobalWeight);
            } else {
                const float spread = own ? 1.0f : 2.0f * std::fabs(0.5f - luminance(e));
                const float factor = 0.5f + 0.5f * std::pow(spread, 0.25f);
                e->m_fGlobalWeight = c * c * factor;
                std::printf("GlobalWeight of Pic %d is %f * %f = %f\n", i, c * c, factor, e->m_fGlobalWeight);
            }
        }
        std::printf(preset == 3 ? "%11.4f ms CalcGlobalHDRWeightsCongruence()\n" : "%11.4f ms CalcGlobalHDRWeights()\n",
                    (double)timer.nsecsElapsed() / 1e6);
        break;
    }
    case 5: {
        int m = n / 2;
        for (int i = 0; i < n; ++i)
            if (m_vecExposures[(size_t)i]->m_bMaster)
                m = i;
        for (int i = 0; i < n; ++i)
            m_vecExposures[(size_t)i]->m_fGlobalWeight =
                1.0f - std::pow((float)std::abs(m - i) / (float)n, 0.75f);
        break;
    }
    case 6:
    case 7: {
        std::vector<float> l((size_t)n);
        float lo = 1.0f, hi = 0.0f;
        for (int i = 0; i < n; ++i) {
            l[(size_t)i] = luminance(m_vecExposures[(size_t)i]);
            lo = std::min(lo, l[(size_t)i]);
            hi = std::max(hi, l[(size_t)i]);
        }
        if (lo >= hi)
            hi = lo + 0.001f;
        for (int i = 0; i < n; ++i) {
            const float x = l[(size_t)i];
            m_vecExposures[(size_t)i]->m_fGlobalWeight =
                preset == 6 ? clamp01(std::pow(((x - lo) / (hi - lo)) * 0.999f + 0.001f, 0.25f))
                            : clamp01(1.0f - (x - lo) / (hi + 0.1f - lo));
        }
        break;
    }
    }
    std::fflush(stdout);
}

// --- rescaling ---------------------------------------------------------------------------------------

FIBITMAP *CExposureSeries::RescaleFreeImage(FIBITMAP *bitmap, float factor, int width, int height)
{
    const SLoadDevelopmentOptions options = GetLoadDevelopmentOptions();
    double s = options.iScalePercent * 0.01;
    if (GetProcessingHost()->GetPluginType() == QLatin1String("FILTER"))
        s = 1.0;
    const FREE_IMAGE_FILTER filter = scalingFilter(options.iScaleMethod);
    double k = std::sqrt(s);
    if (factor > 0.0f)
        k = std::sqrt(s) * factor;
    if (!bitmap)
        return nullptr;
    const unsigned W0 = FreeImage_GetWidth(bitmap), H0 = FreeImage_GetHeight(bitmap);
    const unsigned q = (unsigned)(k * 100.0);
    double tw = (double)(unsigned)((unsigned long long)W0 * q / 100u);
    double th = (double)(unsigned)((unsigned long long)H0 * q / 100u);
    double rw = tw / 250.25, rh = th / 250.25;
    if (tw < 1.0) {
        tw = 1.0;
        rw = 1.0 / 250.25;
    }
    if (th < 1.0) {
        th = 1.0;
        rh = 1.0 / 250.25;
    }
    if (tw < 250.25 || th < 250.25) {
        const double f = std::min(rw, rh);
        tw /= f;
        th /= f;
    }
    while (tw * th / 1000000.0 > 715.827882) {
        tw *= 0.995;
        th *= 0.995;
    }
    if (width > 0 && height > 0) {
        tw = width;
        th = height;
    }
    if (std::fabs((double)W0 - tw) < 1.0 && std::fabs((double)H0 - th) < 1.0)
        return bitmap;
    QElapsedTimer timer;
    timer.start();
    std::printf("ReScaling Image: %u,%u -> %d,%d\n", W0, H0, (int)tw, (int)th);
    if (FIBITMAP *scaled = FreeImage_Rescale(bitmap, (int)tw, (int)th, filter)) {
        std::printf("Clone Metadata\n");
        FreeImage_CloneMetadata(scaled, bitmap);
        std::printf("Unload Source Image\n");
        ReleaseFreeImageBitmap(bitmap);
        bitmap = scaled;
    }
    std::printf("ReScaling finsihed - %11.4f ms\n", (double)timer.nsecsElapsed() / 1e6);
    std::fflush(stdout);
    return bitmap;
}

// --- RAW geometry ---------------------------------------------------------------------------------------

void CExposureSeries::CalcRAWAdjustMinimumSize(unsigned width, unsigned height, unsigned *outWidth,
                                               unsigned *outHeight)
{
    float x = (float)width, y = (float)height;
    if (x > 160.0f && y > 120.0f) {
        for (int i = 0; i < 1000000 && x > 160.0f && y > 120.0f; ++i) {
            x *= 0.999f;
            y *= 0.999f;
        }
        x /= 0.999f;
        y /= 0.999f;
    }
    if (outWidth)
        *outWidth = (unsigned)x;
    if (outHeight)
        *outHeight = (unsigned)y;
}

bool CExposureSeries::IsRAWAdjustDistortionActive(MP_RAWADJUST_DATA data)
{
    auto off = [&](R::EValueFloat v, float by) { return std::fabs(R::Value(data, v) - 0.5f) >= by; };
    if (off(R::eDISTORTION_LENS, 0.0001f) || off(R::eDISTORTION_ROTATE, 0.0001f))
        return true;
    for (R::EValueFloat v : {R::eDISTORTION_VERTICAL, R::eDISTORTION_HORIZONTAL, R::eDISTORTION_ZOOM,
                             R::eDISTORTION_TRAPEZH, R::eDISTORTION_TRAPEZV, R::eDISTORTION_STRETCHV,
                             R::eDISTORTION_STRETCHH, R::eDISTORTION_ASPECT, R::eDISTORTION_SCROLLH,
                             R::eDISTORTION_SCROLLV})
        if (off(v, 0.001f))
            return true;
    return false;
}

void CExposureSeries::CalcRAWAdjustDistortionOnMask(MP_RAWADJUST_DATA data, int width, int height,
                                                    unsigned short *mask, unsigned short *rgb, int mode)
{
    if (!mask || !rgb || width <= 0 || height <= 0)
        return;
    const size_t pixels = (size_t)width * (size_t)height;
    if (mode == 1)
        for (size_t i = 0; i < pixels; ++i)
            rgb[i * 3] = rgb[i * 3 + 1] = rgb[i * 3 + 2] = mask[i];
    CEngineLocker engine;
    auto params = makeParams(MP_UI_GetPreviewScalingFactorFromResolution(m_iWidth, m_iHeight, width, height));
    FillRAWGeometryParameters(*params, data);
    OpenCLManager::getInstance()->executeKernel("MP_calcPixelRAWGeometry", (unsigned)width, (unsigned)height, rgb, rgb,
                                                6, 6, params.get(), -1, 0.0f, 0.0f, true, true);
    if (mode == 1)
        for (size_t i = 0; i < pixels; ++i)
            mask[i] = rgb[i * 3];
}
