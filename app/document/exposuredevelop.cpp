// Load-time development: the decoded bitmap becomes the exposure's picture
// and is developed with the load options of the RAW development window.
#include "document/exposure.h"

#include "document/bitmapconvert.h"
#include "document/freeimageio.h"
#include "core/enginelock.h"
#include "core/hdrprogresswindow.h"
#include "document/loaddevelopment.h"
#include "core/openclmanager.h"
#include "core/options.h"

#include "MP_calc.h"
#include "MP_noise.h"
#include "MP_runtime.h"
#include "MP_stats.h"
#include "MP_zoom.h"

#include <QCoreApplication>
#include <QMutex>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

QMutex s_optionsMutex;
SLoadDevelopmentOptions s_options;

float noiseOf(int width, int height, const unsigned short *picture)
{
    // The estimate only reads the picture.
    return MP_UI_CalcOptimizeDeNoiseValue(width, height, const_cast<unsigned short *>(picture), 2);
}

std::unique_ptr<MP_Params> developRecord()
{
    auto r = std::make_unique<MP_Params>();
    r->loopstep = 1;
    MP_UI_GetLuminanzConvRGB(&r->lumr, &r->lumg, &r->lumb);
    r->previewscalingfactor = 1.0f;
    r->kernel_exponent = MP_UI_GetKernelExponent();
    return r;
}

void setFlatCurve(float *slot)
{
    for (int i = 0; i < 6; ++i) {
        slot[2 * i] = 0.2f * (float)i;
        slot[2 * i + 1] = 1.0f;
    }
    slot[10] = 1.0f;
}

} // namespace

namespace {

thread_local const SLoadDevelopmentOptions *t_pScopedOptions = nullptr;

float fraction(float v) { return v >= 0.0f ? std::min(v, 1.0f) : 0.0f; } // NaN gives 0

SLoadDevelopmentOptions clamped(SLoadDevelopmentOptions o)
{
    o.iDenoiseQuality = std::clamp(o.iDenoiseQuality, 0, 2);
    o.iColorspace = std::clamp(o.iColorspace, 0, 23);
    o.fDenoiseStrength = fraction(o.fDenoiseStrength);
    // Below 0 is "automatisch": the picture's own white, not a temperature.
    o.fWhiteBalanceKelvin = o.fWhiteBalanceKelvin >= 0.0f ? std::clamp(o.fWhiteBalanceKelvin, 1000.0f, 16500.0f) : -1.0f;
    o.iAlignQuality = std::clamp(o.iAlignQuality, 0, 3);
    o.iAlignInterpolation = std::clamp(o.iAlignInterpolation, 0, 6);
    o.fAlignRadius = fraction(o.fAlignRadius);
    o.fAlignAccuracy = fraction(o.fAlignAccuracy);
    o.fDeGhost = fraction(o.fDeGhost);
    o.fDeGhostBlend = fraction(o.fDeGhostBlend);
    o.iScalePercent = std::clamp(o.iScalePercent, 25, 400);
    o.iScaleMethod = std::clamp(o.iScaleMethod, 0, 5);
    return o;
}

} // namespace

SLoadDevelopmentOptions GetLoadDevelopmentOptions()
{
    if (t_pScopedOptions)
        return *t_pScopedOptions;
    QMutexLocker lock(&s_optionsMutex);
    return s_options;
}

void SetLoadDevelopmentOptions(const SLoadDevelopmentOptions &options)
{
    const SLoadDevelopmentOptions kept = clamped(options);
    QMutexLocker lock(&s_optionsMutex);
    s_options = kept;
}

CLoadDevelopmentOptionsScope::CLoadDevelopmentOptionsScope(const SLoadDevelopmentOptions &options)
    : m_Options(clamped(options)), m_pPrevious(t_pScopedOptions)
{
    t_pScopedOptions = &m_Options;
}

CLoadDevelopmentOptionsScope::~CLoadDevelopmentOptionsScope() { t_pScopedOptions = m_pPrevious; }

bool CExposure::ConvertToExposure(FIBITMAP *&bitmap, float value)
{
    auto release = [&bitmap] {
        ReleaseFreeImageBitmap(bitmap);
        bitmap = nullptr;
    };
    CEngineLocker engine;
    // A bitmap of another size than the one this exposure was loaded with
    // would overrun the picture: it is refused.
    if (!bitmap || (int)FreeImage_GetWidth(bitmap) != m_iWidth || (int)FreeImage_GetHeight(bitmap) != m_iHeight) {
        FreeImagesAndWeights();
        release();
        return false;
    }
    // A picture of a sample type the converter does not take would leave a
    // black image behind: it is refused before anything the exposure holds
    // is touched.
    if (!IsConvertibleFreeImage(bitmap)) {
        HDRProgressThread::AddMessage(1, m_strFileName + QStringLiteral(": ") +
                                             QCoreApplication::translate("IExposure", "Datei konnte nicht geladen werden."),
                                      2);
        release();
        return false;
    }
    // The blocks of the pictures and weight maps hold at least the current
    // sizes (Prepare has just made them, a reload finds them): they are
    // cleared in place instead of being freed and allocated again, which on
    // a large picture costs more than the conversion itself.
    const bool reuse = m_pusBuffer && m_pusPreviewBuffer && m_pusAWeightBuffer && m_pusAWeightBufferPreview &&
                       m_psMWeightBuffer && m_psMWeightBufferPreview;
    if (reuse) {
        std::memset(m_pusAWeightBuffer, 0, (size_t)m_iWidth * (size_t)m_iHeight * 2);
        std::memset(m_pusAWeightBufferPreview, 0, (size_t)m_iPreviewWidth * (size_t)m_iPreviewHeight * 2);
        std::memset(m_pusPreviewBuffer, 0, (size_t)m_iPreviewWidth * (size_t)m_iPreviewHeight * 6);
    } else {
        FreeImagesAndWeights();
        if (!CreateBuffer()) {
            release();
            return false;
        }
    }
    MP_UI_SetTime();
    if (!ConvertFreeImageToRGB16(bitmap, m_pusBuffer, true)) {
        // Only the 24-bit copy of an 8-bit picture can fail here (memory).
        SendOutOfMemMessage();
        FreeImagesAndWeights();
        release();
        return false;
    }
    if (MP_UI_GetShowExecuteKernelOutput()) {
        std::printf("%11.4f ms own_FreeImage_ConvertToRGB16\n", MP_UI_GetTimeDifference());
        std::fflush(stdout);
    }
    release();
    ReExposeRAWPrv(value);

    const SLoadDevelopmentOptions o = GetLoadDevelopmentOptions();
    OpenCLManager *cl = OpenCLManager::getInstance();
    auto run = [&](const char *name, MP_Params *params) {
        cl->executeKernel(name, (unsigned)m_iWidth, (unsigned)m_iHeight, m_pusBuffer, m_pusBuffer, 6, 6, params, -1, 0.0f,
                          0.0f, true, true);
    };
    auto post = [this](const char *text) {
        HDRProgressThread::AddMessage(2, m_strFileName + QStringLiteral(": ") + QCoreApplication::translate("IExposure", text),
                                      0);
    };
    const float s = o.fDenoiseStrength;

    // Noise reduction of its own before the other corrections.
    if (o.bDenoise && (o.iDenoiseQuality == 1 || o.iDenoiseQuality == 2)) {
        auto D = developRecord();
        const float sigma = noiseOf(m_iWidth, m_iHeight, m_pusBuffer);
        float strength;
        if (o.bDenoiseDark) {
            const float L = MP_UI_GetAverageLuminance(m_pusBuffer, (float)m_iWidth, (float)m_iHeight);
            strength = std::pow(s, 0.12f - 0.04f * (1.0f - L)) * std::pow(sigma, 0.75f);
        } else {
            strength = std::pow(s, 0.1f) * std::pow(sigma, 0.75f);
        }
        D->p[0][0] = std::clamp(strength, 0.0f, 1.0f);
        if (MP_UI_GetShowExecuteKernelOutput()) {
            std::printf("DeNoiseLumHD -> sigma: %g -> %g\n", sigma, D->p[0][0]);
            std::fflush(stdout);
        }
        D->p[1][0] = o.iDenoiseQuality == 1 ? 0.112f : 0.445f;
        setFlatCurve(D->p[2]);
        D->p[3][0] = 0.0f;
        D->p[3][1] = 100.0f;
        run("MP_calcPixelDeNoiseLumHD", D.get());
    }

    auto C = developRecord();
    int corrections = 0;
    if (o.bDenoise && o.bDenoiseHotPixel) {
        const int panorama = MP_UI_GetPanoramaMode();
        MP_UI_SetPanoramaMode(1);
        post(QT_TRANSLATE_NOOP("IExposure", "Hotpixel werden entfernt"));
        C->p[0][0] = 1.0f;
        setFlatCurve(C->p[1]);
        C->p[2][0] = 0.0f;
        C->p[2][1] = 100.0f;
        run("MP_calcPixelDeNoiseMedian", C.get());
        MP_UI_SetPanoramaMode(panorama);
    }
    C->p[1][0] = 0.0f;
    if (o.bOptimizeGroup && o.bOptimizeDarkGrey) {
        post(QT_TRANSLATE_NOOP("IExposure", "dunkle Bereiche werden optimiert"));
        C->p[1][0] = 1.0f;
        corrections += 1;
    }
    C->p[2][0] = C->p[2][1] = C->p[2][2] = 1.0f;
    if (o.bWhiteBalance) {
        post(QT_TRANSLATE_NOOP("IExposure", "Weißabgleich wird berechnet"));
        MP_UI_SetTime();
        // The white values are the colour of the light the picture was taken
        // in (from its temperature, or for "automatisch" (-1) measured on the
        // picture); the combined pass divides that colour out, so candle light
        // makes the picture cooler and shade warmer.
        const float T = o.fWhiteBalanceKelvin >= 0.0f ? o.fWhiteBalanceKelvin : -1.0f;
        MP_UI_GetWhiteValue(m_pusBuffer, &C->p[2][0], &C->p[2][1], &C->p[2][2], T, (float)m_iWidth, (float)m_iHeight);
        std::printf("%11.4f ms MP_GetWhiteValue r:%f g:%f b:%f\n", MP_UI_GetTimeDifference(), C->p[2][0], C->p[2][1],
                    C->p[2][2]);
        std::fflush(stdout);
        corrections += 2;
    }
    C->p[0][0] = -1.0f;
    if (o.bDenoise && o.iDenoiseQuality == 0) {
        post(QT_TRANSLATE_NOOP("IExposure", "Entrauschen wird berechnet"));
        corrections += 4;
        C->p[0][0] = std::pow(s, 0.5f);
        if (o.bDenoiseDark) {
            MP_UI_SetTime();
            const float L = MP_UI_GetAverageLuminance(m_pusBuffer, (float)m_iWidth, (float)m_iHeight);
            C->p[0][0] = C->p[0][0] + (1.0f - L) * (1.0f - C->p[0][0]);
            std::printf("%11.4f ms MP_UI_GetAverageLuminance Lum:%f -> Schärfe:%f\n", MP_UI_GetTimeDifference(), L,
                        C->p[0][0]);
            std::fflush(stdout);
        }
    }
    std::copy(ColorSpacesRGBXYZ[0], ColorSpacesRGBXYZ[0] + 9, C->p[3]);
    std::copy(ColorSpacesXYZRGB[0], ColorSpacesXYZRGB[0] + 9, C->p[4]);
    if (o.bColorspace) {
        const int i = std::clamp(o.iColorspace, 0, 23);
        if (i != 0)
            corrections += 8;
        std::copy(ColorSpacesRGBXYZ[i], ColorSpacesRGBXYZ[i] + 9, C->p[3]);
    }
    if (corrections == 8) {
        run("MP_calcPixelColorSpaceConversion", C.get());
    } else if (corrections != 0) {
        const int panorama = MP_UI_GetPanoramaMode();
        MP_UI_SetPanoramaMode(1);
        run("MP_calcPixelCombinedPrePass", C.get());
        MP_UI_SetPanoramaMode(panorama);
    }

    // An alignment that follows makes the preview itself.
    if (o.bAlignment && (o.bAlignDisplacement || o.bAlignDetail || o.bAlignMicroDetails))
        return true;

    MP_UI_SetTime();
    MP_UI_zoomPreviewPicture(m_pusBuffer, m_pusPreviewBuffer, (float)m_iPreviewWidth, (float)m_iPreviewHeight,
                             (float)m_iPreviewWidth, (float)m_iWidth, (float)m_iHeight, 0.0f, 0.0f, (float)m_iWidth,
                             (float)m_iHeight);
    if (MP_UI_GetShowExecuteKernelOutput()) {
        std::printf("%11.4f ms MP_UI_zoomPreviewPicture(%d,%d) to (%d,%d)\n", MP_UI_GetTimeDifference(), m_iWidth,
                    m_iHeight, m_iPreviewWidth, m_iPreviewHeight);
        std::fflush(stdout);
    }
    return true;
}

// --- the batch browser's exposure -------------------------------------------------------

bool CExposureBatch::Load(const QString &path, FIBITMAP *bitmap)
{
    if (!bitmap)
        return false;
    SetFilePath(path);
    m_iWidth = (int)FreeImage_GetWidth(bitmap);
    m_iHeight = (int)FreeImage_GetHeight(bitmap);
    SetPreviewSizeFor(0.0625f);
    return true;
}

bool CExposureBatch::CreateBuffer()
{
    const bool preview = COptions::getInstance()->m_bPreviewMode;
    const int w = preview ? m_iPreviewWidth : m_iWidth;
    const int h = preview ? m_iPreviewHeight : m_iHeight;
    unsigned short *&weights = preview ? m_pusAWeightBufferPreview : m_pusAWeightBuffer;
    short *&corrections = preview ? m_psMWeightBufferPreview : m_psMWeightBuffer;
    const size_t bytes = w > 0 && h > 0 ? (size_t)w * (size_t)h * 2 : 0;
    std::free(weights);
    weights = bytes ? static_cast<unsigned short *>(std::malloc(bytes)) : nullptr;
    if (!weights) {
        SendOutOfMemMessage();
        return false;
    }
    if (!corrections && !(corrections = static_cast<short *>(std::malloc(bytes)))) {
        SendOutOfMemMessage();
        return false;
    }
    return IExposure::CreateBuffer();
}

void CExposureBatch::ClearBuffer()
{
    const bool preview = COptions::getInstance()->m_bPreviewMode;
    const int w = preview ? m_iPreviewWidth : m_iWidth;
    const int h = preview ? m_iPreviewHeight : m_iHeight;
    const size_t bytes = w > 0 && h > 0 ? (size_t)w * (size_t)h * 2 : 0;
    if (unsigned short *weights = preview ? m_pusAWeightBufferPreview : m_pusAWeightBuffer)
        std::memset(weights, 0, bytes);
    if (short *corrections = preview ? m_psMWeightBufferPreview : m_psMWeightBuffer)
        std::memset(corrections, 0, bytes);
    IExposure::ClearBuffer();
}

bool CExposureBatch::Prepare(FIBITMAP *bitmap, float value)
{
    if (!ConvertToExposure(bitmap, value))
        return false;
    m_fAvgLuminance = MP_UI_GetAverageLuminance(m_pusPreviewBuffer, (float)m_iPreviewWidth, (float)m_iPreviewHeight);
    return true;
}

bool CExposureBatch::ConvertToExposure(FIBITMAP *&bitmap, float value)
{
    CEngineLocker engine;
    FreeImagesAndWeights();
    if (!IsConvertibleFreeImage(bitmap) || FreeImage_GetWidth(bitmap) <= 249 ||
        FreeImage_GetHeight(bitmap) <= 249 || (int)FreeImage_GetWidth(bitmap) != m_iWidth ||
        (int)FreeImage_GetHeight(bitmap) != m_iHeight || !CreateBuffer())
        return false;
    if (!ConvertFreeImageToRGB16(bitmap, m_pusBuffer, true)) {
        FreeImagesAndWeights();
        return false;
    }
    ReExposeRAWPrv(value);
    if (!COptions::getInstance()->m_bPreviewMode)
        return true;
    MP_UI_zoomPreviewPicture(m_pusBuffer, m_pusPreviewBuffer, (float)m_iPreviewWidth, (float)m_iPreviewHeight,
                             (float)m_iPreviewWidth, (float)m_iWidth, (float)m_iHeight, 0.0f, 0.0f, (float)m_iWidth,
                             (float)m_iHeight);
    std::free(m_pusBuffer);
    m_pusBuffer = nullptr;
    return true;
}
