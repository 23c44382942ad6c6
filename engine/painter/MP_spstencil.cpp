// Clone stencils: copy, forbidden mask, best-match search, variation view
// and the overlay painter.
//
// Positions and radii may come from project files as stored. Every float
// that becomes a pixel index is limited first, and the loops visit only the
// part of a circle's bounding square where both circles lie inside the image:
// the pixels that change are those of the plain rule, and a huge or distant
// circle costs no more than the image.
#include "painter/MP_stencil.h"

#include "MP_blur.h"
#include "MP_display.h"
#include "MP_driver.h"
#include "MP_kernels.h"
#include "MP_masks.h"
#include "MP_runtime.h"
#include "MP_stats.h"
#include "MP_zoom.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

extern "C" {
float stencil_bestx[MP_STENCIL_MAX_TASKS];
float stencil_besty[MP_STENCIL_MAX_TASKS];
float stencil_bestdist[MP_STENCIL_MAX_TASKS];
}

namespace {

// Integer part (toward zero) of a float product, limited so that it stays
// far outside any image but inside 64 bits.
constexpr double kIndexLimit = 1099511627776.0; // 2^40
int64_t truncIndex(float v)
{
    const double d = std::clamp((double)v, -kIndexLimit, kIndexLimit);
    return (int64_t)d;
}

bool finite(float v) { return std::isfinite(v); }
bool inUnit(float v) { return v >= 0.0f && v <= 1.0f; } // NaN is outside

// The offsets o in [-n, n] with c + o and c2 + o inside [0, size).
struct Span {
    int64_t from, to; // inclusive; empty when from > to
};
Span span(int64_t n, int64_t c, int64_t c2, int size)
{
    Span s;
    s.from = std::max({-n, -c, -c2});
    s.to = std::min({n, (int64_t)size - 1 - c, (int64_t)size - 1 - c2});
    return s;
}

// --- best-match search ---------------------------------------------------------

struct SearchVars {
    int width, height; // search image
    int count, index;
    const float *dstX, *dstY, *radiusRel;
    const unsigned short *image;
    const unsigned char *forbidden;
};
SearchVars s_search;

// One ray: its outer point as a pixel offset from a centre, the four inner
// points as sample offsets from the outer one.
struct Ray {
    int x0, y0;
    int64_t step[4];
};

inline int lookupDirection(const unsigned short *px)
{
    return MP_stencil_rgb[(px[0] >> 11) * 1024 + (px[1] >> 11) * 32 + (px[2] >> 11)];
}

inline int pointError(const unsigned short *d, const unsigned short *s)
{
    const int dd = lookupDirection(d), sd = lookupDirection(s);
    const int colour = std::abs((int)d[0] - (int)s[0]) + std::abs((int)d[1] - (int)s[1]) +
                       std::abs((int)d[2] - (int)s[2]);
    const int direction = std::abs(((dd >> 16) & 255) - ((sd >> 16) & 255)) +
                          std::abs(((dd >> 8) & 255) - ((sd >> 8) & 255)) + std::abs((dd & 255) - (sd & 255));
    return colour + 256 * direction;
}

// --- variation view --------------------------------------------------------------

struct VariationVars {
    int width, height;
    const unsigned short *src;
    unsigned short *dst;
    short *lum;
    float exponent;
    int keep; // weight of the variation value, 245..256
};
VariationVars s_variation;

} // namespace

extern "C" {

int MP_UI_StencilCopy(int width, int height, unsigned short *dst, unsigned short *src, float dstX, float dstY,
                      float radiusRel, float srcX, float srcY)
{
    if (!dst || !src)
        return -2;
    if (width <= 0 || height <= 0 || !finite(dstX) || !finite(dstY) || !finite(srcX) || !finite(srcY) ||
        !finite(radiusRel))
        return 0;
    const int64_t dx = truncIndex((float)width * dstX), dy = truncIndex((float)height * dstY);
    const int64_t sx = truncIndex((float)width * srcX), sy = truncIndex((float)height * srcY);
    const float R = (float)std::min(width, height) * radiusRel;
    float R2, k;
    if (R > 0.0f) {
        R2 = R * R;
        k = (1.0f / R) * (1.0f / R);
    } else {
        R2 = 1.0000001e-6f;
        k = 999999.9f;
    }
    const int64_t n = R > 0.0f ? truncIndex(R) : 0;
    const Span rows = span(n, dy, sy, height), cols = span(n, dx, sx, width);
    const size_t W = (size_t)width;
    for (int64_t oy = rows.from; oy <= rows.to; ++oy) {
        unsigned short *drow = dst + ((size_t)(dy + oy) * W) * 3;
        const unsigned short *srow = src + ((size_t)(sy + oy) * W) * 3;
        for (int64_t ox = cols.from; ox <= cols.to; ++ox) {
            const float d2 = (float)(ox * ox + oy * oy);
            if (!(R2 > d2))
                continue;
            const float t = d2 * k;
            const int G = (int)((1.0f - t * t) * 4096.0f);
            const int H = 4096 - G;
            unsigned short *d = drow + (size_t)(dx + ox) * 3;
            const unsigned short *s = srow + (size_t)(sx + ox) * 3;
            for (int c = 0; c < 3; ++c)
                d[c] = (unsigned short)((H * (int)d[c] + G * (int)s[c]) >> 12);
        }
    }
    return 0;
}

void MP_UI_StencilCopyAll(int count, float *dstX, float *dstY, float *radiusRel, float *srcX, float *srcY, int width,
                          int height, unsigned short *dst, unsigned short *src)
{
    if (!dstX || !dstY || !radiusRel || !srcX || !srcY || count <= 0)
        return;
    for (int i = 0; i < count; ++i) {
        if (!inUnit(dstX[i]) || !inUnit(dstY[i]) || !inUnit(srcX[i]) || !inUnit(srcY[i]))
            continue;
        MP_UI_StencilCopy(width, height, dst, src, dstX[i], dstY[i], radiusRel[i], srcX[i], srcY[i]);
    }
}

int MP_StencilSetForbidden(int width, int height, unsigned char *mask, float x, float y, float radiusRel)
{
    if (!mask)
        return -2;
    if (width <= 0 || height <= 0 || !finite(x) || !finite(y) || !finite(radiusRel))
        return 0;
    const int64_t cx = truncIndex((float)width * x), cy = truncIndex((float)height * y);
    const float R = (float)std::min(width, height) * radiusRel;
    const float R2 = R > 0.0f ? R * R : 1.0000001e-6f;
    const int64_t n = R > 0.0f ? truncIndex(R) : 0;
    const Span rows = span(n, cy, cy, height), cols = span(n, cx, cx, width);
    for (int64_t oy = rows.from; oy <= rows.to; ++oy) {
        unsigned char *row = mask + (size_t)(cy + oy) * (size_t)width;
        const float limit = R2 - (float)(oy * oy);
        for (int64_t ox = cols.from; ox <= cols.to; ++ox)
            if ((float)(ox * ox) < limit)
                row[cx + ox] = 1;
    }
    return 0;
}

void MP_task_StencilFindBestMatch(TaskFuncParams p)
{
    const SearchVars &v = *static_cast<const SearchVars *>(p.vars);
    const int t = p.part, N = p.parts;
    const int W = v.width, H = v.height;
    const float R = (float)std::min(W, H) * v.radiusRel[v.index];
    const int n = (int)R;
    const float Nr = std::max(1.0f, R * 3.14159265358979f / 2.0f);
    const int rays = (int)Nr;

    float bestX = -1.0f, bestY = -1.0f;
    float bound = Nr * 5.0f * 3.0f * 65535.0f;
    int used = 0;
    Ray *table = static_cast<Ray *>(std::malloc(sizeof(Ray) * (size_t)rays));
    if (table) {
        for (int i = 0; i < rays; ++i) {
            const float angle = 2.0f * 3.14159265358979f * (float)i / Nr;
            const float s = std::sin(angle), c = std::cos(angle);
            int px[5], py[5];
            for (int j = 0; j < 5; ++j) {
                const float d = R * (1.0f - (float)j / 16.0f);
                px[j] = (int)(s * d);
                py[j] = (int)(c * d);
            }
            table[i].x0 = px[0];
            table[i].y0 = py[0];
            for (int j = 1; j < 5; ++j)
                table[i].step[j - 1] = 3 * ((int64_t)(px[j] - px[0]) + (int64_t)W * (py[j] - py[0]));
        }
        const int dcx = (int)(v.dstX[v.index] * (float)W);
        const int dcy = (int)(v.dstY[v.index] * (float)H);
        // The rays whose outer point lies inside around the destination.
        auto inside = [&](const Ray &r) {
            const int x = dcx + r.x0, y = dcy + r.y0;
            return x >= 0 && x < W && y >= 0 && y < H;
        };
        for (int i = 0; i < rays; ++i)
            used += inside(table[i]) ? 1 : 0;
        const size_t stride = (size_t)W * 3;
        for (int y = p.starty; y < p.endy; ++y) {
            if (y - n < 0 || y + n >= H)
                continue;
            const unsigned char *forbidden = v.forbidden + (size_t)y * (size_t)W;
            for (int x = t; x < W; x += N) {
                if (x - n < 0 || x + n >= W || forbidden[x])
                    continue;
                float sum = 0.0f;
                bool dropped = false;
                for (int i = 0; i < rays && !dropped; ++i) {
                    const Ray &r = table[i];
                    if (!inside(r))
                        continue;
                    const unsigned short *d = v.image + (size_t)(dcy + r.y0) * stride + (size_t)(dcx + r.x0) * 3;
                    const unsigned short *s = v.image + (size_t)(y + r.y0) * stride + (size_t)(x + r.x0) * 3;
                    int ray = pointError(d, s);
                    for (int j = 0; j < 4; ++j)
                        ray += pointError(d + r.step[j], s + r.step[j]);
                    sum += (float)ray;
                    dropped = sum >= bound;
                }
                if (!dropped && sum < bound) {
                    bound = sum;
                    bestX = (float)x;
                    bestY = (float)y;
                }
            }
        }
        std::free(table);
    }
    stencil_bestx[t] = bestX >= 0.0f ? bestX / (float)W : -1.0f / (float)W;
    stencil_besty[t] = bestY >= 0.0f ? bestY / (float)H : -1.0f / (float)H;
    // A destination whose rays all lie outside compares nothing.
    stencil_bestdist[t] = bound * (1.0f / 65535.0f) / 3.0f / (float)std::max(1, 5 * used);
}

int MP_MT_StencilFindBestMatch(int count, int index, float *dstX, float *dstY, float *radiusRel, int width,
                               float quality, int height, unsigned short *image, float *outX, float *outY)
{
    const double started = MP_UI_GetActualTime();
    float error = 0.0f;
    auto finish = [&](int result, float x, float y) {
        *outX = x;
        *outY = y;
        std::printf("%6.2f ms - MP_StencilFindBestMatch - ME: %8.6f\n", MP_UI_CalcTimeDifference(started), error);
        return result;
    };
    if (!dstX || !dstY || !radiusRel || !outX || !outY || !image) {
        std::printf("%6.2f ms - MP_StencilFindBestMatch - ME: %8.6f\n", MP_UI_CalcTimeDifference(started), error);
        return -2;
    }
    if (count <= 0 || index < 0 || index >= count || width <= 0 || height <= 0 || !inUnit(dstX[index]) ||
        !inUnit(dstY[index]))
        return finish(-3, -1.0f, -1.0f);

    // Search size: with quality below 1 at most the pixel budget.
    float W = (float)width, H = (float)height;
    if (quality < 1.0f) {
        const float budget = (float)width * (float)height * (0.75f * quality + 0.25f);
        while (W * H > budget && W >= 1.0f && H >= 1.0f) {
            W *= 0.99f;
            H *= 0.99f;
        }
    }
    const int Wi = (int)W, Hi = (int)H;
    // A radius whose candidate circle cannot fit, or whose rays would not
    // fit a table, has no result.
    const float R = (float)std::min(Wi, Hi) * radiusRel[index];
    if (Wi < 1 || Hi < 1 || !finite(R) || 2.0f * std::floor(std::max(R, 0.0f)) + 1.0f > (float)std::min(Wi, Hi))
        return finish(-3, -1.0f, -1.0f);

    const size_t pixels = (size_t)Wi * (size_t)Hi;
    auto *search = static_cast<unsigned short *>(std::malloc(pixels * 3 * sizeof(unsigned short)));
    auto *forbidden = static_cast<unsigned char *>(std::malloc(pixels));
    struct Free {
        void *a, *b;
        ~Free()
        {
            std::free(a);
            std::free(b);
        }
    } release{search, forbidden};
    if (!search || !forbidden)
        return finish(-1, -1.0f, -1.0f);

    if (quality < 1.0f)
        MP_MT_zoomPreviewPicture(image, search, (float)Wi, (float)Hi, (float)Wi, (float)width, (float)height, 0.0f,
                                 0.0f, (float)width, (float)height);
    else
        std::memcpy(search, image, pixels * 3 * sizeof(unsigned short));
    std::memset(forbidden, 0, pixels);
    const float margin = 1.0f / (float)std::min(width, height);
    for (int k = 0; k < count; ++k)
        MP_StencilSetForbidden(Wi, Hi, forbidden, dstX[k], dstY[k], radiusRel[k] + radiusRel[index] + margin);

    const int N = std::min(MP_idealThreadCount, MP_STENCIL_MAX_TASKS);
    if (N <= 0) {
        C_WaitTasks();
        return finish(-3, -1.0f, -1.0f);
    }
    s_search = SearchVars{Wi, Hi, count, index, dstX, dstY, radiusRel, search, forbidden};
    TaskFuncParams tmpl{};
    tmpl.vars = &s_search;
    tmpl.startx = 0;
    tmpl.endx = Wi;
    tmpl.starty = 0;
    tmpl.endy = Hi;
    tmpl.parts = N;
    for (int t = 0; t < N; ++t) {
        tmpl.part = t;
        C_AddTask(MP_task_StencilFindBestMatch, tmpl);
    }
    C_WaitTasks();

    int best = 0;
    for (int t = 1; t < N; ++t)
        if (stencil_bestdist[t] < stencil_bestdist[best])
            best = t;
    error = stencil_bestdist[best];
    const float x = stencil_bestx[best], y = stencil_besty[best];
    return finish(x < 0.0f || y < 0.0f ? -3 : 0, x, y);
}

void MP_TaskPre2_StencilCalcVariationToBuffer(TaskFuncParams p)
{
    const VariationVars &v = *static_cast<const VariationVars *>(p.vars);
    for (int y = p.starty; y < p.endy; ++y) {
        const unsigned short *s = v.src + (size_t)y * (size_t)v.width * 3;
        short *l = v.lum + (size_t)y * (size_t)v.width;
        for (int x = 0; x < v.width; ++x, s += 3)
            l[x] = (short)(((int)s[0] + (int)s[2] + 2 * (int)s[1]) >> 3);
    }
}

void MP_TaskPre1_StencilCalcVariationToBuffer(TaskFuncParams p)
{
    const VariationVars &v = *static_cast<const VariationVars *>(p.vars);
    for (int i = p.starty; i < p.endy; ++i)
        MP_temp_table[i] = std::pow((float)i * (1.0f / 65535.0f), v.exponent) * 65535.0f;
}

void MP_MT_StencilCalcVariationToBuffer(TaskFuncParams p)
{
    const VariationVars &v = *static_cast<const VariationVars *>(p.vars);
    const int W = v.width, last = W - 1;
    for (int y = p.starty; y < p.endy; ++y) {
        const short *up = v.lum + (size_t)std::max(y - 1, 0) * (size_t)W;
        const short *mid = v.lum + (size_t)y * (size_t)W;
        const short *down = v.lum + (size_t)std::min(y + 1, v.height - 1) * (size_t)W;
        unsigned short *d = v.dst + (size_t)y * (size_t)W * 3;
        for (int x = 0; x < W; ++x, d += 3) {
            const int l = x > 0 ? x - 1 : 0, r = x < last ? x + 1 : last;
            const float c = (float)mid[x];
            const float n[8] = {(float)up[l], (float)up[x], (float)up[r], (float)mid[l],
                                (float)mid[r], (float)down[l], (float)down[x], (float)down[r]};
            float sum = 0.0f;
            for (float nv : n)
                sum += (c - nv) * (c - nv);
            const float F = std::sqrt(sum * 1.1642243e-10f) * 65535.0f;
            const int G = (int)MP_temp_table[std::clamp((int)F, 0, 65535)];
            for (int ch = 0; ch < 3; ++ch)
                d[ch] = (unsigned short)((G * v.keep + (int)d[ch] * (256 - v.keep)) >> 8);
        }
    }
}

void MP_UI_StencilCalcVariationToBuffer(int width, int height, unsigned short *src, unsigned short *dst,
                                        float intensity)
{
    if (!src || !dst || width <= 0 || height <= 0)
        return;
    const size_t pixels = (size_t)width * (size_t)height;
    std::unique_ptr<short, decltype(&std::free)> lum(static_cast<short *>(std::malloc(pixels * sizeof(short))),
                                                     &std::free);
    std::unique_ptr<MP_Params> params(new (std::nothrow) MP_Params{});
    if (!lum || !params)
        return; // dst unchanged
    if (!finite(intensity))
        intensity = 0.0f;

    s_variation = VariationVars{width, height, src, dst, lum.get(), 2.0f * (0.8f - 0.5f * intensity),
                                (int)(256.0f * (0.96f + 0.04f * intensity))};
    TaskFuncParams tmpl{};
    tmpl.vars = &s_variation;
    tmpl.endx = width;
    MP_RunRowBands(MP_TaskPre2_StencilCalcVariationToBuffer, tmpl, 0, height);

    MP_Params &blur = *params;
    blur.p[0][0] = 6.0f;
    blur.p[1][0] = 2.0f;
    MP_BlurSignedShortBuffer(width, height, lum.get(), lum.get(), 0, 2, &blur);
    std::memset(&blur, 0, sizeof(MP_Params));

    MP_RunTableRanges(MP_TaskPre1_StencilCalcVariationToBuffer, tmpl, 65536);
    MP_RunRowBands(MP_MT_StencilCalcVariationToBuffer, tmpl, 0, height);
    lum.reset();

    // Stretch between the automatic black and white points.
    MP_Params &bw = *params;
    MP_UI_GetLuminanzConvRGB(&bw.lumr, &bw.lumg, &bw.lumb);
    MP_UI_GetMinMaxLuminance(dst, &bw.lummin, &bw.lummax, (float)width, (float)height);
    bw.previewscalingfactor = 1.0f;
    bw.kernel_exponent = MP_UI_GetKernelExponent();
    bw.loopstep = MP_UI_GetLoopstep();
    bw.p[0][0] = 0.0f;
    bw.p[0][1] = 100.0f;
    MP_calcPixelautomaticbwpoint((unsigned)width, (unsigned)height, dst, dst, 6, 6, &bw);
}

void MP_UI_StencilPaint2BufferAll(int count, float *dstX, float *dstY, float *radiusRel, float *srcX, float *srcY,
                                  int width, int height, unsigned short *buffer)
{
    if (!buffer || !dstX || !dstY || !radiusRel || !srcX || !srcY || width <= 0 || height <= 0)
        return;
    const float shorter = (float)std::min(width, height);
    const float ax = (float)width / shorter, ay = (float)height / shorter;
    const float fw = (float)width, fh = (float)height;
    const float px = 1.0f / fw, py = 1.0f / fh;
    for (int i = 0; i < count; ++i) {
        // The circle routine takes the radius relative to half the shorter side.
        const float circle = 2.0f * radiusRel[i];
        if (inUnit(dstX[i]) && inUnit(dstY[i]) && inUnit(srcX[i]) && inUnit(srcY[i]) && finite(radiusRel[i])) {
            const float dx = srcX[i] - dstX[i], dy = srcY[i] - dstY[i];
            const float L = std::sqrt(dx * dx * ax * ax + dy * dy * ay * ay);
            if (L > 0.0f) {
                const float ox = dx * radiusRel[i] * 0.5f / L, oy = dy * radiusRel[i] * 0.5f / L;
                const float x0 = dstX[i] + ox, y0 = dstY[i] + oy, x1 = srcX[i] - ox, y1 = srcY[i] - oy;
                MP_lineToBuffer(buffer, width, height, 65535, 0, 0, x0 * fw, y0 * fh, x1 * fw, y1 * fh);
                const float lx = x1 - x0, ly = y1 - y0;
                if (std::sqrt(lx * lx * ax * ax + ly * ly * ay * ay) > 0.01f) {
                    const float angle = std::atan2(dy, dx);
                    for (float side : {-0.6108653f, 0.6108653f}) {
                        const float hx = x0 + std::cos(angle + side) * 0.01f / ax;
                        const float hy = y0 + std::sin(angle + side) * 0.01f / ay;
                        MP_lineToBuffer(buffer, width, height, 65535, 0, 0, x0 * fw, y0 * fh, hx * fw, hy * fh);
                    }
                }
            }
            MP_paintCircle(9, width, height, buffer, 0, 0, 0, srcX[i] + px, srcY[i] + py, circle);
            MP_paintCircle(9, width, height, buffer, 0, 255, 0, srcX[i], srcY[i], circle);
        }
        if (finite(dstX[i]) && finite(dstY[i]) && finite(radiusRel[i])) {
            MP_paintCircle(1, width, height, buffer, 0, 0, 0, dstX[i] + px, dstY[i] + py, circle);
            MP_paintCircle(1, width, height, buffer, 255, 255, 255, dstX[i], dstY[i], circle);
        }
    }
}

} // extern "C"
