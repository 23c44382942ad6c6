// Engine services of the operator stack. Each engine function is referenced
// weakly under its engine name: a group that is linked in answers, one that
// is not built yet leaves its reference null and the service falls back.
#include "processingengine.h"

#include "MP_convert.h"
#include "MP_stats.h"
#include "MP_zoom.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

// Weak references to the engine functions (the engine library is linked whole).
#define ENGINE_REF(ret, local, symbol, args) ret local args __asm__(#symbol) __attribute__((weak));

extern "C" {
ENGINE_REF(float, tv_noise, MP_MT_GetOptimizeDeNoiseValue, (int, int, unsigned short *, int))
ENGINE_REF(void, tv_noiserects, MP_UI_ShowDeNoiseRectangles, (int, int, unsigned short *))
ENGINE_REF(void, tv_dark, MP_UI_CalibrateDarkFrame,
           (int, unsigned short *, const unsigned short *, int, int, int, int))
ENGINE_REF(void, tv_fxCreate, MP_FXMaskBufferCreate, (int, int))
ENGINE_REF(void, tv_fxFree, MP_FXMaskBufferFree, (void))
ENGINE_REF(unsigned short *, tv_fxImage, MP_FXMaskBufferGetImage, (void))
ENGINE_REF(unsigned short *, tv_fxMask, MP_FXMaskBufferGetMask, (void))
ENGINE_REF(int, tv_fxWidth, MP_FXMaskBufferGetWidth, (void))
ENGINE_REF(int, tv_fxHeight, MP_FXMaskBufferGetHeight, (void))
ENGINE_REF(void, tv_blendmask, MP_MT_BlendMaskToImage,
           (int, int, const unsigned short *, unsigned short *, const unsigned short *))
ENGINE_REF(void, tv_geom, MP_UI_calcPixelGeomtries,
           (int, int, unsigned short *, unsigned short *, int, int, MP_Params *))
ENGINE_REF(void, tv_geomborder, MP_UI_calcPixelGeomtriesBorder,
           (int, int, unsigned short *, const unsigned short *))
}

#undef ENGINE_REF

namespace {

constexpr float kInv65535 = 1.0f / 65535.0f;

size_t sampleIndex(size_t x, size_t y, size_t width) { return (y * width + x) * 3; }

float luminance(const unsigned short *px, float r, float g, float b)
{
    return (r * px[0] + g * px[1] + b * px[2]) * kInv65535;
}

unsigned int argbFromSample(const unsigned short *px)
{
    return 0xFF000000u | ((unsigned int)(px[0] >> 8) << 16) | ((unsigned int)(px[1] >> 8) << 8)
           | (unsigned int)(px[2] >> 8);
}

} // namespace

namespace EngineServices {

void ZoomPicture(const unsigned short *src, int sw, int sh, unsigned short *dst, int dw, int dh)
{
    if (!src || !dst || sw < 1 || sh < 1 || dw < 1 || dh < 1)
        return;
    MP_MT_zoomPreviewPicture(src, dst, (float)dw, (float)dh, (float)dw, (float)sw, (float)sh, 0.0f, 0.0f, (float)sw,
                             (float)sh);
}

void GetMinMaxLuminance(const unsigned short *buffer, int width, int height, float *min, float *max)
{
    MP_UI_GetMinMaxLuminance(buffer, min, max, (float)width, (float)height);
}

void SetLuminanceRGBFromBuffer(const unsigned short *buffer, int width, int height)
{
    MP_UI_SetLuminanceRGBFromBuffer(buffer, width, height, 1);
}

void GetBorderColorFromBuffer(int width, int height, const unsigned int *argb, unsigned char *r,
                              unsigned char *g, unsigned char *b)
{
    MP_UI_GetBorderColorFromBuffer(width, height, argb, r, g, b);
}

void PreviewColor(const unsigned short *src, int W, int H, unsigned int *argb, int w, int h, bool gamma)
{
    if (!src || !argb || W < 1 || H < 1 || w < 1 || h < 1)
        return;
    unsigned char table[256];
    const float g = MP_UI_GetHDRGammaValue();
    for (int i = 0; i < 256; ++i)
        table[i] = (gamma && g > 0.0f) ? (unsigned char)(255.0f * std::pow(i / 255.0f, 1.0f / g) + 0.5f)
                                       : (unsigned char)i;
    for (int y = 0; y < h; ++y) {
        const size_t sy = (size_t)((long long)y * H / h);
        for (int x = 0; x < w; ++x) {
            const size_t sx = (size_t)((long long)x * W / w);
            const unsigned short *px = src + sampleIndex(sx, sy, (size_t)W);
            unsigned int v = argbFromSample(px);
            if (gamma)
                v = 0xFF000000u | ((unsigned int)table[(v >> 16) & 0xFF] << 16)
                    | ((unsigned int)table[(v >> 8) & 0xFF] << 8) | table[v & 0xFF];
            argb[(size_t)y * w + x] = v;
        }
    }
}

void CalcHistogram(const unsigned short *src, int W, int H, unsigned int *argb, int w, int h,
                   bool luminanceCurve, bool red, bool green, bool blue, bool cumulative, bool grid)
{
    if (!argb || w < 1 || h < 1)
        return;
    const size_t pixels = (size_t)w * (size_t)h;
    std::fill(argb, argb + pixels, 0xFF202020u);
    if (grid)
        for (int k = 1; k < 5; ++k) {
            const int gx = k * w / 5, gy = k * h / 5;
            for (int y = 0; y < h; ++y)
                argb[(size_t)y * w + gx] = 0xFF404040u;
            for (int x = 0; x < w; ++x)
                argb[(size_t)gy * w + x] = 0xFF404040u;
        }
    if (!src || W < 1 || H < 1)
        return;
    // Four histograms over w bins, sampled on a grid of at most 512 x 512.
    std::vector<unsigned long long> bins(4 * (size_t)w, 0);
    float lr, lg, lb;
    MP_UI_GetLuminanzConvRGB(&lr, &lg, &lb);
    const int stepX = std::max(1, W / 512), stepY = std::max(1, H / 512);
    for (int y = 0; y < H; y += stepY)
        for (int x = 0; x < W; x += stepX) {
            const unsigned short *px = src + sampleIndex(x, y, W);
            const float l = std::min(1.0f, luminance(px, lr, lg, lb));
            bins[(size_t)(l * (w - 1))] += 1;
            for (int c = 0; c < 3; ++c)
                bins[(size_t)(c + 1) * w + (size_t)px[c] * (w - 1) / 65535] += 1;
        }
    const bool show[4] = {luminanceCurve, red, green, blue};
    const unsigned int colour[4] = {0xFFC0C0C0u, 0xFFE04040u, 0xFF40E040u, 0xFF4040E0u};
    for (int c = 0; c < 4; ++c) {
        if (!show[c])
            continue;
        unsigned long long *hist = bins.data() + (size_t)c * w;
        if (cumulative)
            for (int i = 1; i < w; ++i)
                hist[i] += hist[i - 1];
        const unsigned long long peak = std::max<unsigned long long>(1, *std::max_element(hist, hist + w));
        for (int x = 0; x < w; ++x) {
            const int top = h - (int)((double)hist[x] / (double)peak * h);
            for (int y = std::max(0, top); y < h; ++y)
                argb[(size_t)y * w + x] = colour[c];
        }
    }
}

void ChannelConvert(int mode, unsigned short *buffer, int width, int height)
{
    void (*convert)(unsigned short *, int, int) = nullptr;
    switch (mode) {
    case 1: convert = MP_UI_ChannelConvertLuminance; break;
    case 2: convert = MP_UI_ChannelConvertColorMap; break;
    case 3: convert = MP_UI_ChannelConvertRedLuminance; break;
    case 4: convert = MP_UI_ChannelConvertGreenLuminance; break;
    case 5: convert = MP_UI_ChannelConvertBlueLuminance; break;
    default: break;
    }
    if (convert && buffer)
        convert(buffer, width, height);
}

void ChannelConvertDifference(unsigned short *buffer, const unsigned short *other, int width, int height,
                              float contrast)
{
    if (buffer && other)
        MP_UI_ChannelConvertDifference(buffer, other, width, height, contrast);
}

bool GetOptimizeDeNoiseValue(int width, int height, unsigned short *picture, float *value)
{
    if (!tv_noise || !picture)
        return false;
    *value = tv_noise(width, height, picture, 1);
    return true;
}

void ShowDeNoiseRectangles(int width, int height, unsigned short *picture)
{
    if (tv_noiserects && picture)
        tv_noiserects(width, height, picture);
}

void CalibrateDarkFrame(int passes, unsigned short *picture, const unsigned short *darkframe, int width,
                        int height, int method, int threshold)
{
    if (tv_dark && picture && darkframe)
        tv_dark(passes, picture, darkframe, width, height, method, threshold);
}

void FXMaskBufferCreate(int width, int height)
{
    if (tv_fxCreate)
        tv_fxCreate(width, height);
}

void FXMaskBufferFree()
{
    if (tv_fxFree)
        tv_fxFree();
}

unsigned short *FXMaskBufferGetImage() { return tv_fxImage ? tv_fxImage() : nullptr; }
unsigned short *FXMaskBufferGetMask() { return tv_fxMask ? tv_fxMask() : nullptr; }
int FXMaskBufferGetWidth() { return tv_fxWidth ? tv_fxWidth() : 0; }
int FXMaskBufferGetHeight() { return tv_fxHeight ? tv_fxHeight() : 0; }

void BlendMaskToImage(int width, int height, const unsigned short *first, unsigned short *second,
                      const unsigned short *mask)
{
    if (tv_blendmask && first && second && mask)
        tv_blendmask(width, height, first, second, mask);
}

bool CalcPixelGeometries(int width, int height, unsigned short *mask, MP_Params *params)
{
    if (!tv_geom || !mask)
        return false;
    tv_geom(width, height, mask, mask, 2, 2, params);
    return true;
}

void CalcPixelGeometriesBorder(int width, int height, unsigned short *image, const unsigned short *mask)
{
    if (tv_geomborder && image && mask)
        tv_geomborder(width, height, image, mask);
}

} // namespace EngineServices
