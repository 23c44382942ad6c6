// Working-image conversions: display buffers, channel views and FreeImage
// bitmaps. Each operation fills the pass variables, then runs its task over
// row bands (MP_RunRowBands) and waits.
#include "MP_convert.h"

#include <FreeImage.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

// Pass variables of the running conversion.
struct ConvertPassVars {
    const unsigned short *src;
    unsigned short *dst;
    const unsigned short *ref;
    void *out;
    FIBITMAP *bitmap;
    int width, height;
    int x0, x1, y0, dstWidth;
    int bytesPerPixel;
    const uint32_t *table;
    float w[3];       // channel weights
    float e;          // exponent
    float min, range; // float import
};

ConvertPassVars TaskParamsV;

TaskFuncParams passTemplate()
{
    TaskFuncParams t{};
    t.vars = &TaskParamsV;
    return t;
}

const ConvertPassVars &vars(const TaskFuncParams &p)
{
    return *static_cast<const ConvertPassVars *>(p.vars);
}

inline size_t rowOffset(int y, int width) { return (size_t)y * (size_t)width * 3; }

// --- Display buffers -----------------------------------------------------------

void MP_task_ConvertRGB48toARGB8888(TaskFuncParams p)
{
    const auto &v = vars(p);
    for (int y = p.starty; y < p.endy; ++y) {
        const unsigned short *__restrict s = v.src + rowOffset(y, v.width);
        uint32_t *__restrict o = static_cast<uint32_t *>(v.out) + (size_t)y * v.width;
        for (int x = 0; x < v.width; ++x)
            o[x] = 0xFF000000u | ((uint32_t)(s[3 * x] >> 8) << 16) |
                   ((uint32_t)(s[3 * x + 1] >> 8) << 8) | (uint32_t)(s[3 * x + 2] >> 8);
    }
}

void MP_task_ConvertRGB48toRGB888(TaskFuncParams p)
{
    const auto &v = vars(p);
    for (int y = p.starty; y < p.endy; ++y) {
        const unsigned short *__restrict s = v.src + rowOffset(y, v.width);
        unsigned char *__restrict o = static_cast<unsigned char *>(v.out) + rowOffset(y, v.width);
        for (size_t i = 0; i < (size_t)v.width * 3; ++i)
            o[i] = (unsigned char)(s[i] >> 8);
    }
}

// Rectangle renderers: dst[(y - y0) * dstWidth + (x - x0)] = table[src >> 8].
void renderRectangleRows(const TaskFuncParams &p)
{
    const auto &v = vars(p);
    for (int y = p.starty; y < p.endy; ++y) {
        const unsigned short *__restrict s = v.src + (size_t)y * v.width;
        uint32_t *__restrict o =
            static_cast<uint32_t *>(v.out) + (size_t)(y - v.y0) * v.dstWidth - v.x0;
        for (int x = v.x0; x < v.x1; ++x)
            o[x] = v.table[s[x] >> 8];
    }
}

void MP_task_ConvertGrey16toARGB8888(TaskFuncParams p) { renderRectangleRows(p); }
void MP_task_ConvertRGB16toARGB8888_Hi(TaskFuncParams p) { renderRectangleRows(p); }
void MP_task_ConvertRGB16toARGB8888_HiLo(TaskFuncParams p) { renderRectangleRows(p); }

inline uint32_t argb(int a, int r, int g, int b)
{
    return ((uint32_t)a << 24) | ((uint32_t)r << 16) | ((uint32_t)g << 8) | (uint32_t)b;
}

void renderRectangle(MP_TaskFunc task, int width, int height, int x0, int y0, int x1, int y1,
                     int dstWidth, int dstHeight, const unsigned short *src, void *dst,
                     const uint32_t *table)
{
    x0 = std::clamp(x0, 0, width);
    x1 = std::clamp(x1, 0, width);
    y0 = std::clamp(y0, 0, height);
    y1 = std::clamp(y1, 0, height);
    if (x1 <= x0 || y1 <= y0)
        return;
    TaskParamsV.src = src;
    TaskParamsV.out = dst;
    TaskParamsV.width = width;
    TaskParamsV.x0 = x0;
    TaskParamsV.x1 = x1;
    TaskParamsV.y0 = y0;
    TaskParamsV.dstWidth = dstWidth;
    TaskParamsV.table = table;
    MP_RunRowBands(task, passTemplate(), y0, y1);
}

bool rectangleArgsValid(int width, int height, int dstWidth, int dstHeight, const void *src,
                        const void *dst)
{
    return src && dst && width > 0 && height > 0 && dstWidth > 0 && dstHeight > 0;
}

// --- Grey conversion and channel views ---------------------------------------------

void MP_task_calcGreyConversion(TaskFuncParams p)
{
    const auto &v = vars(p);
    const float wr = v.w[0], wg = v.w[1], wb = v.w[2], inv = v.e;
    for (int y = p.starty; y < p.endy; ++y) {
        const unsigned short *s = v.src + rowOffset(y, v.width);
        unsigned short *o = v.dst + rowOffset(y, v.width);
        for (int x = 0; x < v.width; ++x) {
            const float g = ((float)s[3 * x] * wr + (float)s[3 * x + 1] * wg +
                             (float)s[3 * x + 2] * wb) * inv;
            const unsigned short q =
                g < 0.0f ? 0 : (g > 65535.0f ? 65535 : (unsigned short)(int)g);
            o[3 * x] = o[3 * x + 1] = o[3 * x + 2] = q;
        }
    }
}

void MP_task_ChannelConvertLuminance(TaskFuncParams p)
{
    const auto &v = vars(p);
    const float wr = v.w[0], wg = v.w[1], wb = v.w[2];
    for (int y = p.starty; y < p.endy; ++y) {
        unsigned short *__restrict s = v.dst + rowOffset(y, v.width);
        for (int x = 0; x < v.width; ++x) {
            const float l = (float)s[3 * x] * wr + (float)s[3 * x + 1] * wg + (float)s[3 * x + 2] * wb;
            const unsigned short q = (unsigned short)std::min((int)l, 65535);
            s[3 * x] = s[3 * x + 1] = s[3 * x + 2] = q;
        }
    }
}

template <int C>
void copyChannel(const TaskFuncParams &p)
{
    const auto &v = vars(p);
    for (int y = p.starty; y < p.endy; ++y) {
        unsigned short *__restrict s = v.dst + rowOffset(y, v.width);
        for (int x = 0; x < v.width; ++x) {
            const unsigned short q = s[3 * x + C];
            s[3 * x] = s[3 * x + 1] = s[3 * x + 2] = q;
        }
    }
}

void MP_task_ChannelConvertRedLuminance(TaskFuncParams p) { copyChannel<0>(p); }
void MP_task_ChannelConvertGreenLuminance(TaskFuncParams p) { copyChannel<1>(p); }
void MP_task_ChannelConvertBlueLuminance(TaskFuncParams p) { copyChannel<2>(p); }

void MP_task_ChannelConvertColorMap(TaskFuncParams p)
{
    const auto &v = vars(p);
    for (int y = p.starty; y < p.endy; ++y) {
        unsigned short *__restrict s = v.dst + rowOffset(y, v.width);
        for (int x = 0; x < v.width; ++x) {
            const float r = s[3 * x], g = s[3 * x + 1], b = s[3 * x + 2];
            const float len2 = r * r + g * g + b * b;
            if (len2 > 0.0f) {
                const float root = std::sqrt(len2);
                s[3 * x] = (unsigned short)std::min((int)(r * 65535.0f / root), 65535);
                s[3 * x + 1] = (unsigned short)std::min((int)(g * 65535.0f / root), 65535);
                s[3 * x + 2] = (unsigned short)std::min((int)(b * 65535.0f / root), 65535);
            } else {
                s[3 * x] = s[3 * x + 1] = s[3 * x + 2] = 37836;
            }
        }
    }
}

void MP_TaskPre_ChannelConvertDifference(TaskFuncParams p)
{
    const float e = vars(p).e;
    const float k = 1.0f / 65535.0f;
    for (int d = p.starty; d < p.endy; ++d)
        MP_itemp_table[d] = (int)(std::pow((float)d * k, e) * 65535.0f);
}

void MP_task_ChannelConvertDifference(TaskFuncParams p)
{
    const auto &v = vars(p);
    const int *__restrict curve = MP_itemp_table;
    for (int y = p.starty; y < p.endy; ++y) {
        unsigned short *__restrict s = v.dst + rowOffset(y, v.width);
        const unsigned short *__restrict r = v.ref + rowOffset(y, v.width);
        for (size_t i = 0; i < (size_t)v.width * 3; ++i) {
            const int d = (int)r[i] - (int)s[i];
            const int m = curve[d < 0 ? -d : d];
            const int val = d < 0 ? -m : m;
            s[i] = (unsigned short)std::max(32767 + (val >> 1), 0);
        }
    }
}

void runRows(MP_TaskFunc task, unsigned short *buffer, int width, int height)
{
    TaskParamsV.dst = buffer;
    TaskParamsV.width = width;
    MP_RunRowBands(task, passTemplate(), 0, height);
}

// --- FreeImage bitmaps ---------------------------------------------------------------

bool bitmapFits(FIBITMAP *bitmap, int width, int height, const void *buffer, FREE_IMAGE_TYPE type)
{
    return bitmap && buffer && width > 0 && height > 0 &&
           FreeImage_GetImageType(bitmap) == type && FreeImage_GetWidth(bitmap) >= (unsigned)width &&
           FreeImage_GetHeight(bitmap) >= (unsigned)height;
}

void MP_taskown_FreeImage_frombitmap(TaskFuncParams p)
{
    const auto &v = vars(p);
    const int bpp = v.bytesPerPixel;
    for (int i = p.starty; i < p.endy; ++i) {
        const BYTE *__restrict s = FreeImage_GetScanLine(v.bitmap, i);
        unsigned short *__restrict o = v.dst + rowOffset(v.height - 1 - i, v.width);
        for (int x = 0; x < v.width; ++x) {
            o[3 * x] = (unsigned short)(s[bpp * x + 2] << 8);
            o[3 * x + 1] = (unsigned short)(s[bpp * x + 1] << 8);
            o[3 * x + 2] = (unsigned short)(s[bpp * x] << 8);
        }
    }
}

void MP_taskown_FreeImage_fromrgb16(TaskFuncParams p)
{
    const auto &v = vars(p);
    for (int i = p.starty; i < p.endy; ++i)
        std::memcpy(v.dst + rowOffset(v.height - 1 - i, v.width), FreeImage_GetScanLine(v.bitmap, i),
                    (size_t)v.width * 6);
}

void MP_taskown_FreeImage_fromrgbf(TaskFuncParams p)
{
    const auto &v = vars(p);
    const float m = v.min, range = v.range, e = v.e;
    for (int i = p.starty; i < p.endy; ++i) {
        const float *s = reinterpret_cast<const float *>(FreeImage_GetScanLine(v.bitmap, i));
        unsigned short *o = v.dst + rowOffset(v.height - 1 - i, v.width);
        for (size_t k = 0; k < (size_t)v.width * 3; ++k)
            o[k] = MP_NormalisedFloatSample(s[k], m, range, e);
    }
}

void MP_taskown_FreeImage_torgbf(TaskFuncParams p)
{
    const auto &v = vars(p);
    const float g = v.e, k = 1.0f / 65535.0f;
    for (int i = p.starty; i < p.endy; ++i) {
        float *o = reinterpret_cast<float *>(FreeImage_GetScanLine(v.bitmap, i));
        const unsigned short *s = v.src + rowOffset(v.height - 1 - i, v.width);
        for (size_t j = 0; j < (size_t)v.width * 3; ++j)
            o[j] = std::pow((float)s[j] * k, g);
    }
}

void runBitmapRows(MP_TaskFunc task, int width, int height, FIBITMAP *bitmap)
{
    TaskParamsV.bitmap = bitmap;
    TaskParamsV.width = width;
    TaskParamsV.height = height;
    MP_RunRowBands(task, passTemplate(), 0, height);
}

} // namespace

extern "C" {

void MP_UI_ConvertRGB48toARGB8888(int width, int height, const unsigned short *src, void *dst)
{
    if (!src || !dst || width <= 0 || height <= 0)
        return;
    TaskParamsV.src = src;
    TaskParamsV.out = dst;
    TaskParamsV.width = width;
    MP_RunRowBands(MP_task_ConvertRGB48toARGB8888, passTemplate(), 0, height);
}

void MP_UI_ConvertRGB48toRGB888(int width, int height, const unsigned short *src,
                                unsigned char *dst)
{
    if (!src || !dst || width <= 0 || height <= 0)
        return;
    TaskParamsV.src = src;
    TaskParamsV.out = dst;
    TaskParamsV.width = width;
    MP_RunRowBands(MP_task_ConvertRGB48toRGB888, passTemplate(), 0, height);
}

void MP_MT_ConvertGrey16toARGB8888(int width, int height, int x0, int y0, int x1, int y1,
                                   float gamma, int dstWidth, int dstHeight,
                                   const unsigned short *src, void *dst, int alphaFromValue,
                                   int tintRed, int tintGreen, int tintBlue)
{
    if (!rectangleArgsValid(width, height, dstWidth, dstHeight, src, dst))
        return;
    const float g = std::clamp(gamma, 0.001f, 1.0e9f);
    const uint32_t tr = (uint32_t)std::clamp(tintRed, 0, 255);
    const uint32_t tg = (uint32_t)std::clamp(tintGreen, 0, 255);
    const uint32_t tb = (uint32_t)std::clamp(tintBlue, 0, 255);
    auto *table = reinterpret_cast<uint32_t *>(MP_itemp_table);
    for (int i = 0; i < 256; ++i) {
        const uint32_t e = i == 0 ? 0u : (uint32_t)(int)(std::pow((float)i / 255.0f, g) * 255.0f);
        const uint32_t entry = alphaFromValue ? e * 0x01010101u : 0xFF000000u + e * 0x010101u;
        const uint32_t r = (((entry >> 16) & 0xFF) * tr) >> 8;
        const uint32_t gg = (((entry >> 8) & 0xFF) * tg) >> 8;
        const uint32_t b = ((entry & 0xFF) * tb) >> 8;
        table[i] = (entry & 0xFF000000u) | (r << 16) | (gg << 8) | b;
    }
    renderRectangle(MP_task_ConvertGrey16toARGB8888, width, height, x0, y0, x1, y1, dstWidth,
                    dstHeight, src, dst, table);
}

void MP_MT_ConvertRGB16toARGB8888_Hi(int width, int height, int x0, int y0, int x1, int y1,
                                     int dstWidth, int dstHeight, const unsigned short *src,
                                     void *dst, int alphaFromIndex)
{
    if (!rectangleArgsValid(width, height, dstWidth, dstHeight, src, dst))
        return;
    uint32_t table[256];
    for (int i = 0; i < 256; ++i) {
        const int a = alphaFromIndex ? i : 255;
        table[i] = i < 128 ? argb(a, i, i, 0) : argb(a, std::max(i - 1, 128), 256 - i, 0);
    }
    renderRectangle(MP_task_ConvertRGB16toARGB8888_Hi, width, height, x0, y0, x1, y1, dstWidth,
                    dstHeight, src, dst, table);
}

void MP_MT_ConvertRGB16toARGB8888_HiLo(int width, int height, int x0, int y0, int x1, int y1,
                                       int dstWidth, int dstHeight, const unsigned short *src,
                                       void *dst, int alphaFromIndex)
{
    if (!rectangleArgsValid(width, height, dstWidth, dstHeight, src, dst))
        return;
    uint32_t table[256];
    for (int i = 0; i < 256; ++i) {
        const int a = alphaFromIndex ? (std::abs(128 - i) * 255) >> 7 : 255;
        if (i < 64)
            table[i] = argb(a, 2 * i, 0, 255 - (127 * i) / 64);
        else if (i < 128)
            table[i] = argb(a, 128 - 2 * (i - 64), 0, 128 - 2 * (i - 64));
        else if (i < 192)
            table[i] = argb(a, 2 * (i - 128), 2 * (i - 128), 0);
        else
            table[i] = argb(a, 128 + (127 * (i - 192)) / 64, 128 - 2 * (i - 192), 0);
    }
    renderRectangle(MP_task_ConvertRGB16toARGB8888_HiLo, width, height, x0, y0, x1, y1, dstWidth,
                    dstHeight, src, dst, table);
}

void MP_UI_calcGreyConversion(const unsigned short *src, unsigned short *dst, int width,
                              int height, float hue, float strength)
{
    if (!src || !dst || width <= 0 || height <= 0 || !std::isfinite(hue))
        return;
    static const float base[6][3] = {{1.0f, 0.1f, 0.1f}, {1.0f, 1.0f, 0.1f}, {0.1f, 1.0f, 0.1f},
                                     {0.1f, 1.0f, 1.0f}, {0.1f, 0.1f, 1.0f}, {1.0f, 0.1f, 1.0f}};
    const float h = std::fmod(hue, 6.0f);
    const int k = (((int)h % 6) + 6) % 6;
    const float f = hue - std::floor(hue);
    for (int c = 0; c < 3; ++c)
        TaskParamsV.w[c] = ((1.0f - f) * base[k][c] + f * base[(k + 1) % 6][c]) * strength +
                           (1.0f - strength) * 0.5f;
    const float sum = TaskParamsV.w[0] + TaskParamsV.w[1] + TaskParamsV.w[2];
    TaskParamsV.e = sum > 0.0f ? 1.0f / sum : 1.0f;
    TaskParamsV.src = src;
    runRows(MP_task_calcGreyConversion, dst, width, height);
}

void MP_UI_ChannelConvertLuminance(unsigned short *buffer, int width, int height)
{
    if (!buffer || width <= 0 || height <= 0)
        return;
    MP_UI_GetLuminanzConvRGB(&TaskParamsV.w[0], &TaskParamsV.w[1], &TaskParamsV.w[2]);
    runRows(MP_task_ChannelConvertLuminance, buffer, width, height);
}

void MP_UI_ChannelConvertRedLuminance(unsigned short *buffer, int width, int height)
{
    if (buffer && width > 0 && height > 0)
        runRows(MP_task_ChannelConvertRedLuminance, buffer, width, height);
}

void MP_UI_ChannelConvertGreenLuminance(unsigned short *buffer, int width, int height)
{
    if (buffer && width > 0 && height > 0)
        runRows(MP_task_ChannelConvertGreenLuminance, buffer, width, height);
}

void MP_UI_ChannelConvertBlueLuminance(unsigned short *buffer, int width, int height)
{
    if (buffer && width > 0 && height > 0)
        runRows(MP_task_ChannelConvertBlueLuminance, buffer, width, height);
}

void MP_UI_ChannelConvertColorMap(unsigned short *buffer, int width, int height)
{
    if (buffer && width > 0 && height > 0)
        runRows(MP_task_ChannelConvertColorMap, buffer, width, height);
}

void MP_UI_ChannelConvertDifference(unsigned short *buffer, const unsigned short *reference,
                                    int width, int height, float strength)
{
    if (!buffer || !reference || width <= 0 || height <= 0)
        return;
    TaskParamsV.e = 1.0f - 0.75f * strength;
    MP_RunTableRanges(MP_TaskPre_ChannelConvertDifference, passTemplate(), 65536);
    TaskParamsV.ref = reference;
    runRows(MP_task_ChannelConvertDifference, buffer, width, height);
}

void MP_own_FreeImage_frombitmap(int width, int height, FIBITMAP *bitmap, int, unsigned short *dst)
{
    if (!bitmapFits(bitmap, width, height, dst, FIT_BITMAP))
        return;
    const unsigned bpp = FreeImage_GetBPP(bitmap);
    if (bpp != 24 && bpp != 32)
        return;
    TaskParamsV.dst = dst;
    TaskParamsV.bytesPerPixel = (int)(FreeImage_GetLine(bitmap) / FreeImage_GetWidth(bitmap));
    runBitmapRows(MP_taskown_FreeImage_frombitmap, width, height, bitmap);
}

void MP_own_FreeImage_fromrgb16(int width, int height, FIBITMAP *bitmap, int, unsigned short *dst)
{
    if (!bitmapFits(bitmap, width, height, dst, FIT_RGB16))
        return;
    TaskParamsV.dst = dst;
    runBitmapRows(MP_taskown_FreeImage_fromrgb16, width, height, bitmap);
}

void MP_own_FreeImage_fromrgbf(int width, int height, FIBITMAP *bitmap, int, unsigned short *dst)
{
    if (!bitmapFits(bitmap, width, height, dst, FIT_RGBF))
        return;
    TaskParamsV.dst = dst;
    TaskParamsV.e = MP_FreeImage_NormaliseFloatRange(bitmap, width, height, 3, 3, &TaskParamsV.min,
                                                     &TaskParamsV.range);
    runBitmapRows(MP_taskown_FreeImage_fromrgbf, width, height, bitmap);
}

float MP_FreeImage_NormaliseFloatRange(FIBITMAP *bitmap, int width, int height, int stride, int channels,
                                       float *min, float *range)
{
    float m = 1e8f, M = 0.0f;
    for (int i = 0; i < height; ++i) {
        float *s = reinterpret_cast<float *>(FreeImage_GetScanLine(bitmap, i));
        for (int x = 0; x < width; ++x, s += stride)
            for (int c = 0; c < channels; ++c) {
                if (!(s[c] >= 0.0f))
                    s[c] = 0.0f;
                m = std::min(m, s[c]);
                M = std::max(M, s[c]);
            }
    }
    if (M <= m)
        M = m + 0.001f;
    const float add = M - m > 1.0f ? std::log(std::log(M - m) + 1.0f) : 0.0f;
    if (MP_UI_GetShowExecuteKernelOutput()) {
        std::printf("Min: %f | Max: %f -> add: %f\r\n", m, M, add);
        std::fflush(stdout);
    }
    *min = m;
    *range = M - m;
    return 1.0f / (MP_UI_GetHDRGammaValue() + add);
}

void MP_own_FreeImage_torgbf(int width, int height, FIBITMAP *bitmap, const unsigned short *src)
{
    if (!bitmapFits(bitmap, width, height, src, FIT_RGBF))
        return;
    TaskParamsV.src = src;
    TaskParamsV.e = MP_UI_GetHDRGammaValue();
    runBitmapRows(MP_taskown_FreeImage_torgbf, width, height, bitmap);
}

} // extern "C"
