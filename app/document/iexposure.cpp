#include "document/iexposure.h"
#include "MP_poolbytes.h"

#include "core/enginelock.h"
#include "core/hdrprogresswindow.h"
#include "core/options.h"
#include "core/poolwork.h"
#include "stack/processinghost.h"

#include "MP_calc.h"
#include "MP_display.h"
#include "MP_stats.h"

#include <QCoreApplication>
#include <QImage>
#include <QThread>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>

unsigned int IExposure::m_uiInstances = 0;
unsigned char *IExposure::sm_pbRGBA = nullptr;
unsigned char IExposure::sm_pbBackgroundColor[3] = {46, 46, 46};
size_t IExposure::sm_uiRGBAPixels = 0;

namespace {

constexpr int kSmallDisplay = 250;

size_t workingImageBytes(int width, int height)
{
    if (width <= 0 || height <= 0)
        return 0;
    return (size_t)width * (size_t)height * 6;
}

bool onGuiThread()
{
    QCoreApplication *app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread();
}

// The engine lock for renderings from other threads (batch work); the GUI
// thread renders without it, so it never waits for a long batch run.
std::unique_lock<std::recursive_mutex> renderLock()
{
    if (onGuiThread())
        return {};
    return std::unique_lock<std::recursive_mutex>(EngineLock::mutex());
}

// Wraps the w x h scratch as an image and has the host make the pixmap.
// From another thread the image is copied first, so the scratch can be
// released before the GUI thread is waited for. An opaque picture goes into
// an image block of its own in the display's format, which the pixmap then
// shares instead of converting a copy.
QPixmap pixmapFromScratch(unsigned int w, unsigned int h, std::unique_lock<std::recursive_mutex> &lock,
                          bool opaque = false)
{
    const size_t bytes = (size_t)w * (size_t)h * 4;
    if (opaque) {
        if (auto *block = static_cast<uchar *>(PoolWork::allocLarge(bytes))) {
            PoolWork::copy(block, IExposure::sm_pbRGBA, bytes);
            const QImage image(block, (int)w, (int)h, (qsizetype)w * 4, QImage::Format_RGB32, std::free, block);
            if (lock.owns_lock())
                lock.unlock();
            return GetProcessingHost()->MakePixmap(image);
        }
    }
    QImage image(IExposure::sm_pbRGBA, (int)w, (int)h, (qsizetype)w * 4, QImage::Format_ARGB32);
    if (lock.owns_lock()) {
        QImage copy = image.copy();
        lock.unlock();
        return GetProcessingHost()->MakePixmap(copy);
    }
    return GetProcessingHost()->MakePixmap(image);
}

} // namespace

namespace {
// Guards the instance count and the display scratch's block: exposures are
// made and deleted on more than one thread (a batch run builds its series
// while the GUI thread deletes the finished ones).
std::mutex g_sharedMutex;

void freeScratch(unsigned char *&block, size_t &pixels)
{
    std::free(block);
    block = nullptr;
    pixels = 0;
}
} // namespace

IExposure::IExposure()
{
    const std::lock_guard<std::mutex> lock(g_sharedMutex);
    ++m_uiInstances;
}

IExposure::~IExposure()
{
    std::free(m_pusBuffer);
    m_pusBuffer = nullptr;
    std::free(m_pusPreviewBuffer);
    m_pusPreviewBuffer = nullptr;
    const std::lock_guard<std::mutex> lock(g_sharedMutex);
    if (m_uiInstances > 0)
        --m_uiInstances;
    if (m_uiInstances == 0)
        freeScratch(sm_pbRGBA, sm_uiRGBAPixels);
}

bool IExposure::CreateBuffer()
{
    // Blocks kept from an earlier (possibly failed) attempt are replaced.
    std::free(m_pusBuffer);
    m_pusBuffer = nullptr;
    std::free(m_pusPreviewBuffer);
    m_pusPreviewBuffer = nullptr;
    const size_t fullBytes = workingImageBytes(m_iWidth, m_iHeight);
    m_pusBuffer = fullBytes ? static_cast<unsigned short *>(PoolWork::allocLarge(fullBytes)) : nullptr;
    if (!m_pusBuffer) {
        SendOutOfMemMessage();
        return false;
    }
    const size_t previewBytes = workingImageBytes(m_iPreviewWidth, m_iPreviewHeight);
    m_pusPreviewBuffer = previewBytes ? static_cast<unsigned short *>(PoolWork::allocLarge(previewBytes)) : nullptr;
    if (!m_pusPreviewBuffer) {
        SendOutOfMemMessage();
        return false;
    }
    bool haveScratch = false;
    {
        const std::lock_guard<std::mutex> lock(g_sharedMutex);
        haveScratch = sm_pbRGBA != nullptr;
    }
    if (!haveScratch && !EnsureDisplayScratch((size_t)m_iWidth * (size_t)m_iHeight)) {
        SendOutOfMemMessage();
        return false;
    }
    ClearBuffer();
    return true;
}

void IExposure::ClearBuffer()
{
    if (m_pusBuffer)
        PoolWork::zero(m_pusBuffer, workingImageBytes(m_iWidth, m_iHeight));
    if (m_pusPreviewBuffer)
        PoolWork::zero(m_pusPreviewBuffer, workingImageBytes(m_iPreviewWidth, m_iPreviewHeight));
}

void IExposure::SendOutOfMemMessage()
{
    HDRProgressThread::AddMessage(
        0, QCoreApplication::translate("IExposure", "Es steht nicht genügend Arbeitsspeicher zur Verfügung."), 2);
}

unsigned char *IExposure::EnsureDisplayScratch(size_t pixels)
{
    const std::lock_guard<std::mutex> lock(g_sharedMutex);
    if (sm_pbRGBA && pixels <= sm_uiRGBAPixels)
        return sm_pbRGBA;
    if (pixels == 0 || pixels > SIZE_MAX / 4)
        return sm_pbRGBA && pixels == 0 ? sm_pbRGBA : nullptr;
    // A new block first: the old one stays usable when growing fails.
    unsigned char *grown = static_cast<unsigned char *>(PoolWork::allocLarge(pixels * 4));
    if (!grown)
        return nullptr;
    std::free(sm_pbRGBA);
    sm_pbRGBA = grown;
    sm_uiRGBAPixels = pixels;
    return sm_pbRGBA;
}

void IExposure::FreeDisplayScratch()
{
    const std::lock_guard<std::mutex> lock(g_sharedMutex);
    freeScratch(sm_pbRGBA, sm_uiRGBAPixels);
}

bool IExposure::GetScaledSize(int &w, int &h, unsigned int W, unsigned int H)
{
    if (w <= 0) {
        const bool asked = h > 0;
        w = (int)W;
        h = (int)H;
        return asked;
    }
    if (w > (int)W || h <= 0 || h > (int)H) {
        w = (int)W;
        h = (int)H;
        return true;
    }
    const float box = (float)w / (float)h;
    const float image = (float)W / (float)H;
    if (box >= image)
        w = (int)((float)W * ((float)h / (float)H));
    else
        h = (int)((float)H * ((float)w / (float)W));
    return true;
}

bool IExposure::GetScaledSize(int &w, int &h)
{
    if (COptions::getInstance()->m_bPreviewMode)
        return GetScaledSize(w, h, (unsigned int)m_iPreviewWidth, (unsigned int)m_iPreviewHeight);
    return GetScaledSize(w, h, (unsigned int)m_iWidth, (unsigned int)m_iHeight);
}

QPixmap IExposure::CreatePixmap(unsigned short *buffer, unsigned int W, unsigned int H, unsigned int w,
                                unsigned int h)
{
    MP_UI_CalcImageSize(w, h, &w, &h);
    if (!buffer || w == 0 || h == 0)
        return QPixmap();
    auto lock = renderLock();
    if (!EnsureDisplayScratch((size_t)w * (size_t)h))
        return QPixmap();
    const bool gamma = GetProcessingHost()->IsDisplayGammaChecked() && MP_UI_GetDisplayGammaHDRMode() != 0;
    // The whole W x H picture into w x h display pixels of pitch w, on the
    // task pool when the GUI thread may drive it.
    {
        const auto pool = lock.owns_lock() ? std::unique_lock<std::recursive_mutex>() : PoolWork::lockForPool();
        (pool.owns_lock() ? MP_MT_previewColor : MP_UI_previewColor)(
            buffer, reinterpret_cast<unsigned int *>(sm_pbRGBA), gamma ? 1 : 0, (float)w, (float)h, (float)w,
            (float)W, 0.0f, 0.0f, 0.0f, (float)W, (float)H);
    }
    return pixmapFromScratch(w, h, lock, true);
}

QPixmap IExposure::CreatePixmap(int w, int h)
{
    const bool natural = !GetScaledSize(w, h);
    const bool preview = COptions::getInstance()->m_bPreviewMode;
    QPixmap pixmap;
    if (w < kSmallDisplay || h < kSmallDisplay)
        pixmap = CreatePixmap(m_pusPreviewBuffer, (unsigned int)m_iPreviewWidth, (unsigned int)m_iPreviewHeight,
                              (unsigned int)w, (unsigned int)h);
    else if (preview)
        pixmap = CreatePixmap(m_pusPreviewBuffer, (unsigned int)m_iPreviewWidth, (unsigned int)m_iPreviewHeight,
                              (unsigned int)w, (unsigned int)h);
    else
        pixmap = CreatePixmap(m_pusBuffer, (unsigned int)m_iWidth, (unsigned int)m_iHeight, (unsigned int)w,
                              (unsigned int)h);
    if (natural && sm_pbRGBA) {
        const int bw = preview ? m_iPreviewWidth : m_iWidth;
        const int bh = preview ? m_iPreviewHeight : m_iHeight;
        if ((size_t)bw * (size_t)bh <= sm_uiRGBAPixels)
            MP_UI_GetBorderColorFromBuffer(bw, bh, reinterpret_cast<const unsigned int *>(sm_pbRGBA),
                                           &sm_pbBackgroundColor[0], &sm_pbBackgroundColor[1],
                                           &sm_pbBackgroundColor[2]);
    }
    return pixmap;
}

QPixmap IExposure::CreateHistogram(unsigned short *buffer, unsigned int W, unsigned int H, unsigned int w,
                                   unsigned int h, bool luminance, bool red, bool green, bool blue,
                                   bool cumulative)
{
    w = w < W ? w : W;
    h = h < H ? h : H;
    MP_UI_CalcImageSize(w, h, &w, &h);
    if (w == 0 || h == 0)
        return QPixmap();
    auto lock = renderLock();
    if (!EnsureDisplayScratch((size_t)w * (size_t)h))
        return QPixmap();
    const auto started = std::chrono::steady_clock::now();
    // A null buffer still gets the background and the grid (the engine answers -2).
    MP_UI_calcHistogram(buffer, reinterpret_cast<unsigned int *>(sm_pbRGBA), (int)w, (int)W, (int)H, (int)w, (int)h,
                        luminance, red, green, blue, cumulative, 1);
    if (MP_UI_GetShowExecuteKernelOutput() != 0) {
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
        std::printf("%11.4f ms MP_UI_calcHistogram\n", ms);
        std::fflush(stdout);
    }
    sm_pbBackgroundColor[0] = sm_pbBackgroundColor[1] = sm_pbBackgroundColor[2] = 46;
    return pixmapFromScratch(w, h, lock);
}

QPixmap IExposure::CreateHistogram(int w, int h, bool luminance, bool red, bool green, bool blue,
                                   bool cumulative)
{
    if (w < 0 && h < 0)
        GetScaledSize(w, h);
    const bool preview = COptions::getInstance()->m_bPreviewMode;
    if (w >= kSmallDisplay && h >= kSmallDisplay && !preview)
        return CreateHistogram(m_pusBuffer, (unsigned int)m_iWidth, (unsigned int)m_iHeight, (unsigned int)w,
                               (unsigned int)h, luminance, red, green, blue, cumulative);
    return CreateHistogram(m_pusPreviewBuffer, (unsigned int)m_iPreviewWidth, (unsigned int)m_iPreviewHeight,
                           (unsigned int)w, (unsigned int)h, luminance, red, green, blue, cumulative);
}
