// Exposure record: construction, buffers, loading, reloading, file names,
// re-exposure and geometric transforms.
#include "document/exposure.h"
#include "document/exposureseries.h"

#include "document/bitmapconvert.h"
#include "document/freeimageio.h"
#include "core/enginelock.h"
#include "core/hdrprogresswindow.h"
#include "document/imageloader.h"
#include "core/openclmanager.h"
#include "core/options.h"
#include "core/poolwork.h"

#include "MP_calc.h"
#include "MP_runtime.h"
#include "MP_stats.h"
#include "MP_zoom.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

QString trExposure(const char *text) { return QCoreApplication::translate("IExposure", text); }

size_t pixelCount(int width, int height)
{
    return width > 0 && height > 0 ? (size_t)width * (size_t)height : 0;
}

template <typename T> T *allocPlane(int width, int height, size_t samplesPerPixel)
{
    const size_t n = pixelCount(width, height) * samplesPerPixel;
    return n ? static_cast<T *>(PoolWork::allocLarge(n * sizeof(T))) : nullptr;
}

template <typename T> void zeroPlane(T *plane, int width, int height, size_t samplesPerPixel)
{
    if (plane)
        PoolWork::zero(plane, pixelCount(width, height) * samplesPerPixel * sizeof(T));
}

// Runs a kernel in place on a working image, as the exposure's operations do.
void runInPlace(const char *name, unsigned short *image, int width, int height, MP_Params *params)
{
    if (!image || width <= 0 || height <= 0)
        return;
    OpenCLManager::getInstance()->executeKernel(name, (unsigned)width, (unsigned)height, image, image, 6, 6, params,
                                                -1, 0.0f, 0.0f, true, true);
}

// --- geometric transforms of one plane through a scratch block ------------------------

enum class ETransform { Flip, Mirror, RotateRight, RotateLeft };

// Writes the transform of the W x H plane (bpp bytes per pixel) back into
// the plane, using block (at least W x H x bpp bytes) as scratch.
void transformPlane(void *plane, int W, int H, size_t bpp, unsigned char *block, ETransform t)
{
    if (!plane || W <= 0 || H <= 0)
        return;
    unsigned char *p = static_cast<unsigned char *>(plane);
    const size_t row = (size_t)W * bpp;
    std::memcpy(block, p, row * (size_t)H);
    switch (t) {
    case ETransform::Flip:
        for (int y = 0; y < H; ++y)
            std::memcpy(p + (size_t)y * row, block + (size_t)(H - 1 - y) * row, row);
        break;
    case ETransform::Mirror:
        for (int y = 0; y < H; ++y) {
            const unsigned char *s = block + (size_t)y * row;
            unsigned char *d = p + (size_t)y * row;
            for (int x = 0; x < W; ++x)
                std::memcpy(d + (size_t)x * bpp, s + (size_t)(W - 1 - x) * bpp, bpp);
        }
        break;
    case ETransform::RotateRight: // new picture H wide, W high; (x, y) -> (H - 1 - y, x)
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                std::memcpy(p + ((size_t)x * H + (size_t)(H - 1 - y)) * bpp, block + ((size_t)y * W + x) * bpp, bpp);
        break;
    case ETransform::RotateLeft: // (x, y) -> (y, W - 1 - x)
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                std::memcpy(p + ((size_t)(W - 1 - x) * H + (size_t)y) * bpp, block + ((size_t)y * W + x) * bpp, bpp);
        break;
    }
}

// Area average of a signed 16-bit map into a smaller one.
void reduceSignedMap(const short *src, int W, int H, short *dst, int w, int h)
{
    if (!src || !dst || W <= 0 || H <= 0 || w <= 0 || h <= 0)
        return;
    for (int y = 0; y < h; ++y) {
        const int y0 = (int)((long long)y * H / h), y1 = std::max(y0 + 1, (int)((long long)(y + 1) * H / h));
        for (int x = 0; x < w; ++x) {
            const int x0 = (int)((long long)x * W / w), x1 = std::max(x0 + 1, (int)((long long)(x + 1) * W / w));
            long long sum = 0;
            for (int yy = y0; yy < y1; ++yy)
                for (int xx = x0; xx < x1; ++xx)
                    sum += src[(size_t)yy * W + xx];
            dst[(size_t)y * w + x] = (short)(sum / ((long long)(y1 - y0) * (x1 - x0)));
        }
    }
}

} // namespace

// --- record ---------------------------------------------------------------------------

CExposure::CExposure() = default;

CExposure::~CExposure()
{
    std::free(m_pusAWeightBuffer);
    std::free(m_psMWeightBuffer);
    std::free(m_pusAWeightBufferPreview);
    std::free(m_psMWeightBufferPreview);
    m_pusAWeightBuffer = nullptr;
    m_psMWeightBuffer = nullptr;
    m_pusAWeightBufferPreview = nullptr;
    m_psMWeightBufferPreview = nullptr;
}

void CExposure::FreeImagesAndWeights()
{
    std::free(m_pusBuffer);
    m_pusBuffer = nullptr;
    std::free(m_pusPreviewBuffer);
    m_pusPreviewBuffer = nullptr;
    std::free(m_pusAWeightBuffer);
    m_pusAWeightBuffer = nullptr;
    std::free(m_pusAWeightBufferPreview);
    m_pusAWeightBufferPreview = nullptr;
}

bool CExposure::CreateBuffer()
{
    // Weight maps kept from an earlier (possibly failed) attempt are
    // replaced; the correction maps, once made, stay.
    std::free(m_pusAWeightBuffer);
    std::free(m_pusAWeightBufferPreview);
    m_pusAWeightBufferPreview = nullptr;
    if (!(m_pusAWeightBuffer = allocPlane<unsigned short>(m_iWidth, m_iHeight, 1))) {
        SendOutOfMemMessage();
        return false;
    }
    if (!m_psMWeightBuffer && !(m_psMWeightBuffer = allocPlane<short>(m_iWidth, m_iHeight, 1))) {
        SendOutOfMemMessage();
        return false;
    }
    if (!(m_pusAWeightBufferPreview = allocPlane<unsigned short>(m_iPreviewWidth, m_iPreviewHeight, 1))) {
        SendOutOfMemMessage();
        return false;
    }
    if (!m_psMWeightBufferPreview && !(m_psMWeightBufferPreview = allocPlane<short>(m_iPreviewWidth, m_iPreviewHeight, 1))) {
        SendOutOfMemMessage();
        return false;
    }
    return IExposure::CreateBuffer();
}

void CExposure::ClearBuffer()
{
    zeroPlane(m_pusAWeightBuffer, m_iWidth, m_iHeight, 1);
    if (!m_bMWeightInitialised)
        zeroPlane(m_psMWeightBuffer, m_iWidth, m_iHeight, 1);
    zeroPlane(m_pusAWeightBufferPreview, m_iPreviewWidth, m_iPreviewHeight, 1);
    if (!m_bMWeightInitialised)
        zeroPlane(m_psMWeightBufferPreview, m_iPreviewWidth, m_iPreviewHeight, 1);
    m_bMWeightInitialised = true;
    IExposure::ClearBuffer();
}

void CExposure::SetPreviewSizeFor(float megapixels)
{
    float w = 0.0f, h = 0.0f;
    {
        CEngineLocker lock; // the rule sets the engine's preview scaling factor
        MP_UI_calcPreviewResolution(&w, &h, nullptr, (float)m_iWidth, (float)m_iHeight, megapixels);
    }
    m_iPreviewWidth = std::max(1, (int)w);
    m_iPreviewHeight = std::max(1, (int)h);
}

bool CExposure::Load(const QString &path, FIBITMAP *bitmap)
{
    if (!bitmap) {
        HDRProgressThread::AddMessage(1, ExtractFileName(path) + QStringLiteral(": ") +
                                             trExposure(QT_TRANSLATE_NOOP("IExposure", "Datei konnte nicht geladen werden.")), 2);
        return false;
    }
    SetFilePath(path);
    m_iWidth = (int)FreeImage_GetWidth(bitmap);
    m_iHeight = (int)FreeImage_GetHeight(bitmap);
    SetPreviewSizeFor(MP_UI_GetPreviewSize());
    return true;
}

bool CExposure::Prepare(FIBITMAP *bitmap, float value)
{
    if (!CreateBuffer()) {
        ReleaseFreeImageBitmap(bitmap);
        return false;
    }
    if (!ConvertToExposure(bitmap, value))
        return false;
    m_fAvgLuminance = MP_UI_GetAverageLuminance(m_pusBuffer, (float)m_iWidth, (float)m_iHeight);
    return true;
}

bool CExposure::Reload()
{
    HDRProgressThread::OpenCategory(1, false);
    HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Ladevorgang"));
    FIBITMAP *bitmap = nullptr;
    float value = -1.0f;
    // The path may come from a project file: only a regular file is opened
    // (a device or a pipe could block the loader for good).
    if (QFileInfo(m_strFilePath).isFile()) {
        CImageLoader loader;
        loader.Enqueue(m_strFilePath, true);
        loader.Load();
        if (!loader.m_vecBitmaps.empty()) {
            bitmap = loader.m_vecBitmaps.front();
            value = loader.m_vecAvgLuminance.front();
        }
    }
    // The size adaptation of loading, so that a picture scaled when it was
    // loaded comes back at the size it has in the series.
    bitmap = CExposureSeries::RescaleFreeImage(bitmap, -1.0f, -1, -1);
    m_bExifLoaded = false;
    if (!bitmap) {
        HDRProgressThread::AddMessage(1, m_strFileName + QStringLiteral(": ") +
                                             trExposure(QT_TRANSLATE_NOOP("IExposure", "Die Bilddatei konnte nicht neu geladen werden")), 2);
        return false;
    }
    if ((int)FreeImage_GetWidth(bitmap) != m_iWidth || (int)FreeImage_GetHeight(bitmap) != m_iHeight) {
        HDRProgressThread::AddMessage(
            1, m_strFileName + QStringLiteral(": ") + trExposure(QT_TRANSLATE_NOOP("IExposure", "Die neu geladene Bilddatei hat nicht die passene Auflösung")),
            2);
        ReleaseFreeImageBitmap(bitmap);
        return false;
    }
    if (!ConvertToExposure(bitmap, value))
        return false;
    MP_UI_SetTime();
    m_fAvgLuminance = MP_UI_GetAverageLuminance(m_pusBuffer, (float)m_iWidth, (float)m_iHeight);
    std::printf("%11.4f ms MP_UI_GetAverageLuminance\n", MP_UI_GetTimeDifference());
    std::fflush(stdout);
    m_fExposureValue = 0.5f;
    return true;
}

void CExposure::SetFilePath(const QString &path)
{
    m_strFilePath = path;
    m_strFileName = ExtractFileName(path);
}

QString CExposure::ExtractFileName(const QString &path)
{
    const QString behindBackslash = path.mid(path.lastIndexOf(QLatin1Char('\\')) + 1);
    const QString behindSlash = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    return behindBackslash.size() < behindSlash.size() ? behindBackslash : behindSlash;
}

void CExposure::own_FreeImage_ConvertToRGB16(FIBITMAP *bitmap, unsigned short *destination, bool multithreaded)
{
    ConvertFreeImageToRGB16(bitmap, destination, multithreaded);
}

// --- re-exposure ----------------------------------------------------------------------

void CExposure::ReExpose(float value)
{
    auto params = std::make_unique<MP_Params>();
    params->p[0][0] = m_fExposureValue;
    params->p[1][0] = value;
    runInPlace("MP_calcPixelReExposePicture", m_pusPreviewBuffer, m_iPreviewWidth, m_iPreviewHeight, params.get());
    params->p[0][0] = m_fExposureValue;
    params->p[1][0] = value;
    runInPlace("MP_calcPixelReExposePicture", m_pusBuffer, m_iWidth, m_iHeight, params.get());
    m_fExposureValue = value;
    m_fAvgLuminance = MP_UI_GetAverageLuminance(m_pusBuffer, (float)m_iWidth, (float)m_iHeight);
}

void CExposure::ReExposeRAWPrv(float target)
{
    if (!(target >= 0.0f))
        return; // negative or not a number
    CEngineLocker lock;
    const int forceMode = MP_UI_GetCalcForceMode();
    const int output = MP_UI_GetShowExecuteKernelOutput();
    MP_UI_SetCalcForceMode(1);
    MP_UI_SetShowExecuteKernelOutput(0);
    m_fExposureValue = 0.5f;
    const float L = MP_UI_GetAverageLuminanceFull(m_pusBuffer, (float)m_iWidth, (float)m_iHeight);
    const float d = target - L;
    const float sign = d > 0.0f ? 1.0f : (d < 0.0f ? -1.0f : 0.0f);
    const float e = std::clamp(0.5f + sign * 0.5f * std::pow(std::fabs(d), 0.175f), 0.01f, 1.0f);
    ReExpose(e);
    m_fExposureValue = 0.5f;
    std::printf("RAWlum (%f): %f -> %f (%f)\r\n", target, L, m_fAvgLuminance, e);
    std::fflush(stdout);
    MP_UI_SetShowExecuteKernelOutput(output);
    MP_UI_SetCalcForceMode(forceMode);
}

bool CExposure::Synthetic(const CExposure *source, float value)
{
    if (!source) {
        if (m_strFilePath.isEmpty())
            return false;
        m_bSynthetic = false;
        return Reload();
    }
    if (!m_pusBuffer) {
        m_iWidth = source->m_iWidth;
        m_iHeight = source->m_iHeight;
        m_iPreviewWidth = source->m_iPreviewWidth;
        m_iPreviewHeight = source->m_iPreviewHeight;
        if (!CreateBuffer())
            return false;
    }
    const bool preview = COptions::getInstance()->m_bPreviewMode;
    m_bSynthetic = true;
    m_fExposureValue = value < 0.0f ? 0.5f : value;
    m_bSyntheticPreviewMode = preview;

    auto params = std::make_unique<MP_Params>();
    MP_UI_GetLuminanzConvRGB(&params->lumr, &params->lumg, &params->lumb);
    params->p[0][0] = 0.5f;
    params->p[1][0] = m_fExposureValue;
    unsigned short *src = preview ? source->m_pusPreviewBuffer : source->m_pusBuffer;
    unsigned short *dst = preview ? m_pusPreviewBuffer : m_pusBuffer;
    const int w = preview ? m_iPreviewWidth : m_iWidth;
    const int h = preview ? m_iPreviewHeight : m_iHeight;
    if (src && dst && w > 0 && h > 0)
        OpenCLManager::getInstance()->executeKernel("MP_calcPixelReExposePicture", (unsigned)w, (unsigned)h, src, dst, 6, 6,
                                                    params.get(), -1, 0.0f, 0.0f, true, true);
    m_fAvgLuminance = MP_UI_GetAverageLuminance(dst, (float)w, (float)h);
    return true;
}

// --- geometric transforms ---------------------------------------------------------------

namespace {

void transformExposure(CExposure &e, ETransform t)
{
    const size_t bytes = pixelCount(e.m_iWidth, e.m_iHeight) * 6;
    const size_t previewBytes = pixelCount(e.m_iPreviewWidth, e.m_iPreviewHeight) * 6;
    unsigned char *block = static_cast<unsigned char *>(std::malloc(std::max<size_t>(std::max(bytes, previewBytes), 1)));
    if (!block)
        return;
    transformPlane(e.m_pusBuffer, e.m_iWidth, e.m_iHeight, 6, block, t);
    transformPlane(e.m_psMWeightBuffer, e.m_iWidth, e.m_iHeight, 2, block, t);
    transformPlane(e.m_pusPreviewBuffer, e.m_iPreviewWidth, e.m_iPreviewHeight, 6, block, t);
    transformPlane(e.m_psMWeightBufferPreview, e.m_iPreviewWidth, e.m_iPreviewHeight, 2, block, t);
    if (t == ETransform::RotateRight || t == ETransform::RotateLeft) {
        std::swap(e.m_iWidth, e.m_iHeight);
        std::swap(e.m_iPreviewWidth, e.m_iPreviewHeight);
    }
    std::free(block);
}

} // namespace

void CExposure::Flip() { transformExposure(*this, ETransform::Flip); }
void CExposure::Mirror() { transformExposure(*this, ETransform::Mirror); }
void CExposure::RotateRight() { transformExposure(*this, ETransform::RotateRight); }
void CExposure::RotateLeft() { transformExposure(*this, ETransform::RotateLeft); }

void CExposure::Resize(int left, int top, int right, int bottom, bool withPreview)
{
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, m_iWidth);
    bottom = std::min(bottom, m_iHeight);
    if (right <= left || bottom <= top)
        return;
    const int W = right - left, H = bottom - top;

    float pw = 0.0f, ph = 0.0f;
    CEngineLocker lock; // preview rule and zoom are engine entries, also from worker jobs
    MP_UI_calcPreviewResolution(&pw, &ph, nullptr, (float)W, (float)H, MP_UI_GetPreviewSize());
    const int w = std::max(1, (int)pw), h = std::max(1, (int)ph);

    // A larger preview needs new blocks; get them all before anything changes.
    if (pixelCount(w, h) > pixelCount(m_iPreviewWidth, m_iPreviewHeight)) {
        auto *image = allocPlane<unsigned short>(w, h, 3);
        auto *weights = allocPlane<unsigned short>(w, h, 1);
        auto *corrections = allocPlane<short>(w, h, 1);
        if (!image || !weights || !corrections) {
            std::free(image);
            std::free(weights);
            std::free(corrections);
            SendOutOfMemMessage();
            return;
        }
        zeroPlane(image, w, h, 3);
        zeroPlane(weights, w, h, 1);
        std::free(m_pusPreviewBuffer);
        std::free(m_pusAWeightBufferPreview);
        std::free(m_psMWeightBufferPreview);
        m_pusPreviewBuffer = image;
        m_pusAWeightBufferPreview = weights;
        m_psMWeightBufferPreview = corrections;
    }

    // Crop the full-size picture and correction map in place, row by row.
    const int oldW = m_iWidth;
    if (m_pusBuffer)
        for (int y = 0; y < H; ++y)
            std::memmove(m_pusBuffer + (size_t)y * W * 3, m_pusBuffer + ((size_t)(top + y) * oldW + left) * 3,
                         (size_t)W * 6);
    if (m_psMWeightBuffer)
        for (int y = 0; y < H; ++y)
            std::memmove(m_psMWeightBuffer + (size_t)y * W, m_psMWeightBuffer + (size_t)(top + y) * oldW + left,
                         (size_t)W * 2);
    m_iWidth = W;
    m_iHeight = H;
    m_iPreviewWidth = w;
    m_iPreviewHeight = h;
    zeroPlane(m_psMWeightBufferPreview, w, h, 1);

    if (withPreview) {
        if (m_pusBuffer && m_pusPreviewBuffer)
            MP_UI_zoomPreviewPicture(m_pusBuffer, m_pusPreviewBuffer, (float)w, (float)h, (float)w, (float)W, (float)H,
                                     0.0f, 0.0f, (float)W, (float)H);
        if (m_psMWeightBuffer && m_psMWeightBufferPreview)
            reduceSignedMap(m_psMWeightBuffer, W, H, m_psMWeightBufferPreview, w, h);
    }
}
