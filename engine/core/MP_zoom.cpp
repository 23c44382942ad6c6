// Preview sizes and resampling: copy, bilinear and area-average zooms,
// weight-map zoom, float supersampling and the interpolation curve table.
#include "MP_zoom.h"

#include "MP_interpol.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Integer view of a zoom's float arguments.
struct Zoom {
    const unsigned short *src;
    unsigned short *dst;
    int dstW, dstH, pitch, srcW, srcH;
    float x0, y0, sx, sy;
};

// One destination column of a bilinear zoom: sample offsets of its two
// source columns and its weight (and the complementary weight for maps).
struct BilinearColumn {
    int o0, o1;
    int fx, fxInv;
};

// Pass variables of the running zoom.
struct ZoomPassVars {
    Zoom z;
    const BilinearColumn *columns;
};

ZoomPassVars TaskParamsV;
MP_PanoramaViewArgs PanoramaParamsV;
MP_TaskFunc panoramaTask = nullptr; // null: the panorama view's own task

bool makeZoom(Zoom &z, const unsigned short *src, unsigned short *dst, float dstWidth,
              float dstHeight, float dstPitch, float srcWidth, float srcHeight, float x0, float y0,
              float x1, float y1)
{
    if (!src || !dst || !(dstWidth >= 1.0f) || !(dstHeight >= 1.0f))
        return false;
    z.src = src;
    z.dst = dst;
    z.dstW = (int)std::min(dstWidth, 1.0e9f);
    z.dstH = (int)std::min(dstHeight, 1.0e9f);
    z.pitch = dstPitch >= 1.0f ? (int)std::min(dstPitch, 1.0e9f) : z.dstW;
    z.srcW = srcWidth >= 1.0f ? (int)std::min(srcWidth, 1.0e9f) : 0;
    z.srcH = srcHeight >= 1.0f ? (int)std::min(srcHeight, 1.0e9f) : 0;
    z.x0 = x0;
    z.y0 = y0;
    z.sx = (x1 - x0) / dstWidth;
    z.sy = (y1 - y0) / dstHeight;
    return z.srcW > 0;
}

inline int weight14(float fraction)
{
    return std::clamp((int)(fraction * 16384.0f), 0, 16384);
}

// Column table of a bilinear zoom with `channels` samples per pixel.
BilinearColumn *bilinearColumns(const Zoom &z, int channels)
{
    auto *cols = static_cast<BilinearColumn *>(std::malloc((size_t)z.dstW * sizeof(BilinearColumn)));
    if (!cols)
        return nullptr;
    for (int j = 0; j < z.dstW; ++j) {
        const float xs = z.sx * (float)j + z.x0;
        const int xi = (int)xs;
        const int X0 = std::clamp(xi, 0, z.srcW - 1);
        const int X1 = std::clamp(X0 + 1, 0, z.srcW - 1);
        const int fx = weight14(xs - (float)xi);
        cols[j] = BilinearColumn{X0 * channels, X1 * channels, fx, 16384 - fx};
    }
    return cols;
}

// Bilinear rows [i0, i1) of a zoom with C channels.
template <int C>
void bilinearRows(const Zoom &z, const BilinearColumn *cols, int i0, int i1)
{
    const size_t srcRow = (size_t)z.srcW * C;
    const int srcH = std::max(z.srcH, 1);
    for (int i = i0; i < i1; ++i) {
        const float ys = z.sy * (float)i + z.y0;
        const int yi = (int)ys;
        const int fy = weight14(ys - (float)yi), fyInv = 16384 - fy;
        const int Y0 = std::clamp(yi, 0, srcH - 1);
        const int Y1 = std::clamp(Y0 + 1, 0, srcH - 1);
        const unsigned short *__restrict r0 = z.src + (size_t)Y0 * srcRow;
        const unsigned short *__restrict r1 = z.src + (size_t)Y1 * srcRow;
        unsigned short *__restrict o = z.dst + (size_t)i * z.pitch * C;
        for (int j = 0; j < z.dstW; ++j) {
            const BilinearColumn &k = cols[j];
            for (int c = 0; c < C; ++c) {
                const int a = ((int)r1[k.o0 + c] * fy + (int)r0[k.o0 + c] * fyInv) >> 14;
                const int b = ((int)r1[k.o1 + c] * fy + (int)r0[k.o1 + c] * fyInv) >> 14;
                o[(size_t)j * C + c] = (unsigned short)((a * k.fxInv + b * k.fx) >> 14);
            }
        }
    }
}

// Area-average rows [i0, i1): per destination row the clipped window rows
// are summed column by column (64-bit, contiguous), then each destination
// pixel adds up the column sums of its window.
void areaRows(const Zoom &z, int i0, int i1)
{
    const int hx = (int)(z.sx * 0.5f), hy = (int)(z.sy * 0.5f);
    const int srcH = std::max(z.srcH, 1);
    const size_t srcRow = (size_t)z.srcW * 3;
    const int cx0 = (int)z.x0;
    const int colFirst = std::clamp(cx0 - hx, 0, z.srcW);
    const int colLast = std::clamp(cx0 + (int)((float)(z.dstW - 1) * z.sx) + hx, 0, z.srcW);
    const size_t first = (size_t)colFirst * 3, span = (size_t)std::max(colLast - colFirst, 0) * 3;
    std::unique_ptr<uint64_t[], decltype(&std::free)> sums(
        static_cast<uint64_t *>(std::malloc(std::max<size_t>(span, 1) * sizeof(uint64_t))), &std::free);

    for (int i = i0; i < i1; ++i) {
        const int cy = (int)z.y0 + (int)((float)i * z.sy);
        const int ry0 = std::max(0, cy - hy), ry1 = std::min(srcH, cy + hy);
        unsigned short *o = z.dst + (size_t)i * z.pitch * 3;
        uint64_t *__restrict s = sums.get();
        if (s) {
            std::fill(s, s + span, (uint64_t)0);
            for (int r = ry0; r < ry1; ++r) {
                const unsigned short *__restrict row = z.src + (size_t)r * srcRow + first;
                for (size_t k = 0; k < span; ++k)
                    s[k] += row[k];
            }
        }
        for (int j = 0; j < z.dstW; ++j) {
            const int cx = cx0 + (int)((float)j * z.sx);
            const int wx0 = std::max(0, cx - hx), wx1 = std::min(z.srcW, cx + hx);
            const long long count = (long long)(wx1 - wx0) * (ry1 - ry0);
            if (count <= 0) {
                o[(size_t)j * 3] = o[(size_t)j * 3 + 1] = o[(size_t)j * 3 + 2] = 0;
                continue;
            }
            uint64_t acc[3] = {0, 0, 0};
            if (s) {
                const uint64_t *p = s + ((size_t)wx0 * 3 - first);
                for (int x = wx0; x < wx1; ++x, p += 3) {
                    acc[0] += p[0];
                    acc[1] += p[1];
                    acc[2] += p[2];
                }
            } else {
                for (int r = ry0; r < ry1; ++r) {
                    const unsigned short *p = z.src + (size_t)r * srcRow + (size_t)wx0 * 3;
                    for (int x = wx0; x < wx1; ++x, p += 3) {
                        acc[0] += p[0];
                        acc[1] += p[1];
                        acc[2] += p[2];
                    }
                }
            }
            const float inv = 1.0f / (float)count;
            for (int c = 0; c < 3; ++c)
                o[(size_t)j * 3 + c] = (unsigned short)std::min((int)((float)acc[c] * inv), 65535);
        }
    }
}

void MP_task_zoomPreviewPictureInterpolate(TaskFuncParams p)
{
    const auto &v = *static_cast<const ZoomPassVars *>(p.vars);
    bilinearRows<3>(v.z, v.columns, p.starty, p.endy);
}

void MP_task_zoomWeightBufferInterpolate(TaskFuncParams p)
{
    const auto &v = *static_cast<const ZoomPassVars *>(p.vars);
    bilinearRows<1>(v.z, v.columns, p.starty, p.endy);
}

void MP_task_zoomPreviewPictureInterpolateLowQuantize(TaskFuncParams p)
{
    areaRows(static_cast<const ZoomPassVars *>(p.vars)->z, p.starty, p.endy);
}

// Bilinear zoom with C channels, threaded or on the calling thread. The
// column table is built once and shared; without it nothing is written.
template <int C>
void bilinearZoom(const Zoom &z, bool threaded, MP_TaskFunc task)
{
    BilinearColumn *cols = bilinearColumns(z, C);
    if (!cols)
        return;
    if (threaded) {
        TaskParamsV = ZoomPassVars{z, cols};
        TaskFuncParams tmpl{};
        tmpl.vars = &TaskParamsV;
        MP_RunRowBands(task, tmpl, 0, z.dstH);
    } else {
        bilinearRows<C>(z, cols, 0, z.dstH);
    }
    std::free(cols);
}

void areaZoom(const Zoom &z, bool threaded)
{
    if (threaded) {
        TaskParamsV = ZoomPassVars{z, nullptr};
        TaskFuncParams tmpl{};
        tmpl.vars = &TaskParamsV;
        MP_RunRowBands(MP_task_zoomPreviewPictureInterpolateLowQuantize, tmpl, 0, z.dstH);
    } else {
        areaRows(z, 0, z.dstH);
    }
}

void copyRows(const Zoom &z, int i0, int i1)
{
    const size_t srcRow = (size_t)z.srcW * 3;
    const bool whole = z.sx == 1.0f && z.sy == 1.0f && z.x0 == std::floor(z.x0) &&
                       z.y0 == std::floor(z.y0) && z.x0 >= 0.0f && z.y0 >= 0.0f &&
                       z.x0 + (float)z.dstW <= (float)z.srcW &&
                       (z.srcH == 0 || z.y0 + (float)z.dstH <= (float)z.srcH);
    for (int i = i0; i < i1; ++i) {
        unsigned short *o = z.dst + (size_t)i * z.pitch * 3;
        if (whole) {
            std::memcpy(o, z.src + ((size_t)z.y0 + i) * srcRow + (size_t)z.x0 * 3,
                        (size_t)z.dstW * 6);
            continue;
        }
        int y = (int)(z.y0 + (float)i * z.sy);
        y = std::max(y, 0);
        if (z.srcH > 0)
            y = std::min(y, z.srcH - 1);
        const unsigned short *row = z.src + (size_t)y * srcRow;
        for (int j = 0; j < z.dstW; ++j) {
            const int x = std::clamp((int)(z.x0 + (float)j * z.sx), 0, z.srcW - 1);
            std::memcpy(o + (size_t)j * 3, row + (size_t)x * 3, 6);
        }
    }
}

void MP_task_copyZoom(TaskFuncParams p)
{
    copyRows(static_cast<const ZoomPassVars *>(p.vars)->z, p.starty, p.endy);
}

// The copy zoom, threaded (a full-size picture is copied by every core, and
// each maps the pages it writes) or on the calling thread.
void copyZoom(const Zoom &z, bool threaded = false)
{
    if (threaded) {
        TaskParamsV = ZoomPassVars{z, nullptr};
        TaskFuncParams tmpl{};
        tmpl.vars = &TaskParamsV;
        MP_RunRowBands(MP_task_copyZoom, tmpl, 0, z.dstH);
    } else {
        copyRows(z, 0, z.dstH);
    }
}

void zoomDispatch(bool threaded, const unsigned short *src, unsigned short *dst, float dstWidth,
                  float dstHeight, float dstPitch, float srcWidth, float srcHeight, float x0,
                  float y0, float x1, float y1)
{
    Zoom z;
    if (!makeZoom(z, src, dst, dstWidth, dstHeight, dstPitch, srcWidth, srcHeight, x0, y0, x1, y1))
        return;
    if (x1 - x0 == dstWidth && y1 - y0 == dstHeight)
        copyZoom(z, threaded);
    else if (z.sx < 2.0f || z.sy < 2.0f)
        bilinearZoom<3>(z, threaded, MP_task_zoomPreviewPictureInterpolate);
    else
        areaZoom(z, threaded);
}

} // namespace

extern "C" {

void MP_UI_calcPreviewResolution(float *outWidth, float *outHeight, float *outScale, float width,
                                 float height, float megapixels)
{
    const float limit = megapixels * 1000000.0f;
    float w = width, h = height;
    if (width * height > limit && width > 0.0f) {
        float f = 0.9999f;
        w = width * f;
        h = height * f;
        while (w * h > limit) {
            const float next = f - 0.0001f;
            if (next < 0.0002f)
                break;
            f = next;
            w = width * f;
            h = height * f;
        }
    }
    // A zero-sized image keeps the scale 1 instead of dividing by zero.
    const float scale = width > 0.0f ? w / width : 1.0f;
    if (outWidth)
        *outWidth = (float)(long long)w;
    if (outHeight)
        *outHeight = (float)(long long)h;
    if (outScale)
        *outScale = scale;
    MP_UI_SetPreviewScalingFactor(scale);
}

void MP_UI_zoomPreviewPicture(const unsigned short *src, unsigned short *dst, float dstWidth,
                              float dstHeight, float dstPitch, float srcWidth, float srcHeight,
                              float x0, float y0, float x1, float y1)
{
    zoomDispatch(false, src, dst, dstWidth, dstHeight, dstPitch, srcWidth, srcHeight, x0, y0, x1, y1);
}

void MP_MT_zoomPreviewPicture(const unsigned short *src, unsigned short *dst, float dstWidth,
                              float dstHeight, float dstPitch, float srcWidth, float srcHeight,
                              float x0, float y0, float x1, float y1)
{
    zoomDispatch(true, src, dst, dstWidth, dstHeight, dstPitch, srcWidth, srcHeight, x0, y0, x1, y1);
}

void MP_UI_zoomPreviewPictureSimple(const unsigned short *src, unsigned short *dst, float dstWidth,
                                    float dstHeight, float dstPitch, float srcWidth,
                                    float srcHeight, float x0, float y0, float x1, float y1)
{
    Zoom z;
    // The copy does not read the source height.
    if (makeZoom(z, src, dst, dstWidth, dstHeight, dstPitch, srcWidth, 0.0f, x0, y0, x1, y1))
        copyZoom(z);
}

void MP_UI_zoomPreviewPictureInterpolate(const unsigned short *src, unsigned short *dst,
                                         float dstWidth, float dstHeight, float dstPitch,
                                         float srcWidth, float srcHeight, float x0, float y0,
                                         float x1, float y1)
{
    Zoom z;
    if (makeZoom(z, src, dst, dstWidth, dstHeight, dstPitch, srcWidth, srcHeight, x0, y0, x1, y1))
        bilinearZoom<3>(z, false, MP_task_zoomPreviewPictureInterpolate);
}

void MP_MT_zoomPreviewPictureInterpolate(const unsigned short *src, unsigned short *dst,
                                         float dstWidth, float dstHeight, float dstPitch,
                                         float srcWidth, float srcHeight, float x0, float y0,
                                         float x1, float y1)
{
    Zoom z;
    if (makeZoom(z, src, dst, dstWidth, dstHeight, dstPitch, srcWidth, srcHeight, x0, y0, x1, y1))
        bilinearZoom<3>(z, true, MP_task_zoomPreviewPictureInterpolate);
}

void MP_UI_zoomPreviewPictureInterpolateLowQuantize(const unsigned short *src, unsigned short *dst,
                                                    float dstWidth, float dstHeight,
                                                    float dstPitch, float srcWidth,
                                                    float srcHeight, float x0, float y0, float x1,
                                                    float y1)
{
    Zoom z;
    if (makeZoom(z, src, dst, dstWidth, dstHeight, dstPitch, srcWidth, srcHeight, x0, y0, x1, y1))
        areaZoom(z, false);
}

void MP_MT_zoomPreviewPictureInterpolateLowQuantize(const unsigned short *src, unsigned short *dst,
                                                    float dstWidth, float dstHeight,
                                                    float dstPitch, float srcWidth,
                                                    float srcHeight, float x0, float y0, float x1,
                                                    float y1)
{
    Zoom z;
    if (makeZoom(z, src, dst, dstWidth, dstHeight, dstPitch, srcWidth, srcHeight, x0, y0, x1, y1))
        areaZoom(z, true);
}

void MP_MT_zoomWeightBufferInterpolate(const unsigned short *src, unsigned short *dst,
                                       float dstWidth, float dstHeight, float dstPitch,
                                       float srcWidth, float srcHeight, float x0, float y0,
                                       float x1, float y1)
{
    Zoom z;
    if (makeZoom(z, src, dst, dstWidth, dstHeight, dstPitch, srcWidth, srcHeight, x0, y0, x1, y1))
        bilinearZoom<1>(z, true, MP_task_zoomWeightBufferInterpolate);
}

void MP_UI_zoomPreviewPictureInterpolateQuantize(const float *src, float *dst, float dstWidth,
                                                 float dstHeight, float dstPitch, float srcWidth,
                                                 float srcHeight, float x0, float y0, float x1,
                                                 float y1)
{
    if (!src || !dst || !(dstWidth >= 1.0f) || !(dstHeight >= 1.0f) || !(srcWidth >= 1.0f) ||
        !(srcHeight >= 1.0f))
        return;
    const int dW = (int)dstWidth, dH = (int)dstHeight, sW = (int)srcWidth, sH = (int)srcHeight;
    const int pitch = dstPitch >= 1.0f ? (int)dstPitch : dW;
    const float sx = (x1 - x0) / dstWidth, sy = (y1 - y0) / dstHeight;
    const int hx = (int)sx / 2, hy = (int)sy / 2;
    const float wx = hx < 1 ? 1.0f : 1.0f / (float)hx, wy = hy < 1 ? 1.0f : 1.0f / (float)hy;
    const float n = (float)((2 * hy + 1) * (2 * hx + 1));
    for (int i = 0; i < dH; ++i) {
        for (int j = 0; j < dW; ++j) {
            float acc[3] = {0.0f, 0.0f, 0.0f};
            for (int l = -hy; l <= hy; ++l) {
                const float y = ((float)i + (float)l * wy * 0.5f) * sy + y0;
                const int ya = std::clamp((int)y, 0, sH - 1), yb = std::clamp((int)(y + 1.0f), 0, sH - 1);
                const float fy = y - std::floor(y);
                for (int m = -hx; m <= hx; ++m) {
                    const float x = ((float)j + (float)m * wx * 0.5f) * sx + x0;
                    const int xa = std::clamp((int)x, 0, sW - 1), xb = std::clamp((int)(x + 1.0f), 0, sW - 1);
                    const float fx = x - std::floor(x);
                    const float *p00 = src + ((size_t)ya * sW + xa) * 3;
                    const float *p01 = src + ((size_t)ya * sW + xb) * 3;
                    const float *p10 = src + ((size_t)yb * sW + xa) * 3;
                    const float *p11 = src + ((size_t)yb * sW + xb) * 3;
                    for (int c = 0; c < 3; ++c) {
                        const float top = p00[c] + (p01[c] - p00[c]) * fx;
                        const float bottom = p10[c] + (p11[c] - p10[c]) * fx;
                        acc[c] += top + (bottom - top) * fy;
                    }
                }
            }
            float *o = dst + ((size_t)i * pitch + j) * 3;
            for (int c = 0; c < 3; ++c)
                o[c] = acc[c] / n;
        }
    }
}

void MP_UI_CalcZoomTable(int type)
{
    const float pi = 3.14159265f;
    for (int i = 0; i < MP_IZOOMTABLE_SIZE; ++i) {
        const float t = (float)i / 65535.0f;
        const float d = t - 0.5f;
        const float a = 2.0f * std::fabs(d);
        const float s = d > 0.0f ? 1.0f : (d < 0.0f ? -1.0f : 0.0f);
        float w;
        switch (type) {
        case 1: w = t; break;
        case 2: w = (s * std::sqrt(a) + 1.0f) / 2.0f; break;
        case 3: w = (s * std::pow(a, 0.333f) + 1.0f) / 2.0f; break;
        case 4: w = (1.0f + std::sin(d * pi)) / 2.0f; break;
        case 5: w = (1.0f + std::sin(s * std::sqrt(a) * pi / 2.0f)) / 2.0f; break;
        case 6: w = (1.0f + std::sin(s * std::pow(a, 0.333f) * pi / 2.0f)) / 2.0f; break;
        default: w = 0.0f; break;
        }
        MP_izoomtable[i] = (int)(std::clamp(w, 0.0f, 1.0f) * 16384.0f);
    }
    if (MP_UI_GetShowExecuteKernelOutput()) {
        std::printf("MP_UI_CalcZoomTable: %d\r\n", type);
        std::fflush(stdout);
    }
}

MP_TaskFunc MP_SetPanoramaViewTask(MP_TaskFunc task)
{
    const MP_TaskFunc previous = panoramaTask ? panoramaTask : MP_task_CalcPanoramaView;
    panoramaTask = task;
    return previous;
}

void MP_MT_CalcPanoramaView(int viewWidth, int viewHeight, int viewPitch, int srcWidth,
                            int srcHeight, const unsigned short *src, float yaw, float pitch,
                            float zoom, void *dst)
{
    const MP_TaskFunc task = panoramaTask ? panoramaTask : MP_task_CalcPanoramaView;
    if (!src || !dst || viewWidth <= 0 || viewHeight <= 0)
        return;
    PanoramaParamsV = MP_PanoramaViewArgs{viewWidth, viewHeight, viewPitch, srcWidth, srcHeight,
                                          src, yaw, pitch, zoom, dst};
    TaskFuncParams tmpl{};
    tmpl.vars = &PanoramaParamsV;
    tmpl.source = const_cast<unsigned short *>(src);
    tmpl.dest = dst;
    const int n = MP_TaskCount();
    int start = 0;
    for (int i = 1; i <= n; ++i) {
        int end = std::min(viewHeight, (int)((float)i * (float)viewHeight / (float)n));
        end -= end % 32;
        if (i == n)
            end = viewHeight; // a height that is no multiple of 32 keeps its last rows
        if (end > start) {
            tmpl.starty = start;
            tmpl.endy = end;
            C_AddTask(task, tmpl);
            start = end;
        }
    }
    C_WaitTasks();
}

} // extern "C"
