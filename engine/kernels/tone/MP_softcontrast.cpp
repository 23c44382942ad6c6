// Soft contrast and detail kernels: every pixel is compared with a blurred
// guide picture (its luminance, the sign of its local contour, its own
// channels, or a frame of four edge values), a gain is derived from the
// comparison and applied as far as the luminance mask curve allows. All six
// read and write the destination in place; the source is never read.
#include "kernels/tone/MP_tone.h"
#include "MP_blur.h"
#include "MP_tonetables.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// The float nearest 1/32767: guide values and colour-map weights to 0..1.
constexpr float kUnit15 = 3.0518509e-5f;

struct SoftVars {
    int width = 0, height = 0;
    uint16_t *image = nullptr;        // the destination, read and written in place
    int16_t *guide = nullptr;         // one plane (three for SoftRGBContrast)
    const uint16_t *colmap = nullptr; // adaptive luminance weights, or null
    float k = 0.0f;                   // soft factor
    bool invert = false;              // guide inverted
    float u = 0.0f;                   // LuminanceContrast: mix weight of the screen
    int edges[4] = {0, 0, 0, 0};      // SoftBorderlight: left, right, top, bottom
    MP_PixelTail tail{};
};

SoftVars TaskParamsV;

const SoftVars &vars(const TaskFuncParams &p) { return MP_PassVars<SoftVars>(p); }

// Overlay of a luminance L with a guide value b.
inline float overlay(float L, float b) { return L < 0.5f ? 2.0f * L * b : 1.0f - 2.0f * (1.0f - L) * (1.0f - b); }

// Soft ratio of a value L against its blurred guide b.
inline float softRatio(float k, float L, float b)
{
    const float a = std::fabs(k);
    return std::max(0.0f, (1.0f - a) + overlay(L, b) / (L + 0.001f) * a);
}

inline float mask(float L) { return MP_temp2_table[MP_WrappedIndex(L * 65535.0f)]; }

// s (1 - m) + min(1, r s) m per channel.
inline MP_RGBf softEffect(MP_RGBf s, float r, float m)
{
    const float keep = 1.0f - m;
    return MP_RGBf{s.r * keep + std::min(1.0f, r * s.r) * m, s.g * keep + std::min(1.0f, r * s.g) * m,
                   s.b * keep + std::min(1.0f, r * s.b) * m};
}

// Luminance of normalised channels: the record's weights or the pixel's
// colour-map weights.
inline float luminance(const SoftVars &v, const MP_Params *params, size_t i, MP_RGBf s)
{
    if (v.colmap) {
        const uint16_t *w = v.colmap + i;
        return (float)w[0] * kUnit15 * s.r + (float)w[1] * kUnit15 * s.g + (float)w[2] * kUnit15 * s.b;
    }
    return MP_Luminance(params, s);
}

// The same weights on raw samples.
inline float rawLuminance(const SoftVars &v, const MP_Params *params, size_t i, const uint16_t *px)
{
    return luminance(v, params, i, MP_RGBf{(float)px[0], (float)px[1], (float)px[2]});
}

inline float guideAt(const SoftVars &v, size_t pixel) { return (float)v.guide[pixel] * kUnit15; }

inline uint16_t scaled(uint16_t x, float g)
{
    const float y = (float)x * g;
    return y > 65535.0f ? (uint16_t)65535 : (uint16_t)(int)y;
}

// Runs effect(s, i, pixel) through the layer and geometry step (Full) or
// stores int(e * 65535).
template <bool Full, class Effect> void effectRows(const TaskFuncParams &p, Effect &&effect)
{
    const SoftVars &v = vars(p);
    MP_ForEachPixel(p, v.width, [&](int x, int y, size_t i) {
        uint16_t *px = v.image + i;
        if (Full)
            MP_FullPassPixel(v.tail, px, px, x, y, [&](MP_RGBf s) { return effect(s, i, i / 3); });
        else
            MP_StoreRGB16(px, effect(MP_LoadRGB16(px), i, i / 3));
    });
}

// ---------------------------------------------------------------------------
// Guide passes
// ---------------------------------------------------------------------------

// 15-bit luminance of the image (SoftContrast, SoftDetail, LuminanceContrast),
// inverted when asked.
void lumGuideRows(TaskFuncParams p)
{
    const SoftVars &v = vars(p);
    const MP_LumWeights14 w = MP_MakeLumWeights14(p.params);
    MP_ForEachPixel(p, v.width, [&](int, int, size_t i) {
        const uint16_t *px = v.image + i;
        int64_t Y;
        if (v.colmap) {
            const uint16_t *m = v.colmap + i;
            Y = (((int64_t)m[0] * px[0] >> 1) + ((int64_t)m[1] * px[1] >> 1) + ((int64_t)m[2] * px[2] >> 1)) >> 15;
        } else {
            Y = ((int64_t)w.r * px[0] + (int64_t)w.g * px[1] + (int64_t)w.b * px[2]) >> 15;
        }
        Y = std::min<int64_t>(Y, 32767);
        v.guide[i / 3] = (int16_t)(v.invert ? 32767 - Y : Y);
    });
}
void MP_TaskPre2_calcPixelSoftContrast(TaskFuncParams p) { lumGuideRows(p); }
void MP_TaskPre2_calcPixelSoftDetail(TaskFuncParams p) { lumGuideRows(p); }

// The sign of each pixel's mean difference to its neighbours of the 7 x 7
// window (clipped at the borders), as 1, 16384 or 32767 (inverted: 32766,
// 16383 or 0). Column sums of the window rows slide along the row.
void MP_TaskPre2_calcPixelSoftContour(TaskFuncParams p)
{
    const SoftVars &v = vars(p);
    const int W = v.width, H = v.height;
    auto Y = [&](int x, int y) {
        const uint16_t *px = v.image + 3 * ((size_t)y * W + x);
        return (int64_t)((px[0] + 2 * px[1] + px[2]) >> 2);
    };
    for (int y = p.starty; y < p.endy; ++y) {
        const int r0 = std::max(0, y - 3), r1 = std::min(H - 1, y + 3);
        auto column = [&](int x) {
            int64_t s = 0;
            for (int yy = r0; yy <= r1; ++yy)
                s += Y(x, yy);
            return s;
        };
        int64_t ring[8];
        int64_t sum = 0;
        for (int x = 0; x <= std::min(W - 1, 3); ++x)
            sum += ring[x & 7] = column(x);
        for (int x = 0; x < W; ++x) {
            const int c0 = std::max(0, x - 3), c1 = std::min(W - 1, x + 3);
            const int64_t count = (int64_t)(r1 - r0 + 1) * (c1 - c0 + 1) - 1;
            const int64_t centre = Y(x, y);
            const int64_t d = count > 0 ? (count * centre - (sum - centre)) / count : 0;
            const int t = d < 0 ? -16383 : (d > 0 ? 16383 : 0);
            v.guide[(size_t)y * W + x] = (int16_t)(v.invert ? 16383 - t : t + 16384);
            if (x + 4 < W)
                sum += ring[(x + 4) & 7] = column(x + 4);
            if (x - 3 >= 0)
                sum -= ring[(x - 3) & 7];
        }
    }
}

// Three planes of the channels halved, inverted when asked.
void MP_TaskPre2_calcPixelSoftRGBContrast(TaskFuncParams p)
{
    const SoftVars &v = vars(p);
    const size_t plane = (size_t)v.width * v.height;
    MP_ForEachPixel(p, v.width, [&](int, int, size_t i) {
        for (int c = 0; c < 3; ++c) {
            const int h = v.image[i + c] >> 1;
            v.guide[c * plane + i / 3] = (int16_t)(v.invert ? 32767 - h : h);
        }
    });
}

// The frame of edge values, one task over all rows.
void MP_TaskPre2_calcPixelSoftBorderlight(TaskFuncParams p)
{
    const SoftVars &v = vars(p);
    const int W = v.width, H = v.height;
    for (int y = 0; y < H; ++y) {
        int16_t *row = v.guide + (size_t)y * W;
        if (y == 0 || y == H - 1) {
            std::fill(row, row + W, (int16_t)(y == 0 ? v.edges[2] : v.edges[3]));
            continue;
        }
        std::fill(row, row + W, (int16_t)16384);
        row[0] = (int16_t)v.edges[0];
        row[W - 1] = (int16_t)v.edges[1];
    }
}

// ---------------------------------------------------------------------------
// Main passes
// ---------------------------------------------------------------------------

template <bool Full> void softContrastRows(TaskFuncParams p)
{
    const SoftVars &v = vars(p);
    if (Full) {
        effectRows<true>(p, [&](MP_RGBf s, size_t i, size_t px) {
            const float L = luminance(v, p.params, i, s);
            return softEffect(s, softRatio(v.k, L, guideAt(v, px)), mask(L));
        });
        return;
    }
    MP_ForEachPixel(p, v.width, [&](int, int, size_t i) {
        uint16_t *px = v.image + i;
        const float L = rawLuminance(v, p.params, i, px) * MP_SAMPLE_TO_UNIT;
        const float m = mask(L);
        const float g = 1.0f - m + m * softRatio(v.k, L, guideAt(v, i / 3));
        px[0] = scaled(px[0], g), px[1] = scaled(px[1], g), px[2] = scaled(px[2], g);
    });
}

inline float detailGain(float k, float L, float b) { return (1.0f - k) + sqrtf(L / (b + 0.001f)) * k; }

template <bool Full> void softDetailRows(TaskFuncParams p)
{
    const SoftVars &v = vars(p);
    if (Full) {
        effectRows<true>(p, [&](MP_RGBf s, size_t i, size_t px) {
            const float L = luminance(v, p.params, i, s);
            const float D = detailGain(v.k, L, guideAt(v, px)), m = mask(L), keep = 1.0f - m;
            auto ch = [&](float x) { return x * keep + std::min(1.0f, std::max(0.0f, x * D)) * m; };
            return MP_RGBf{ch(s.r), ch(s.g), ch(s.b)};
        });
        return;
    }
    MP_ForEachPixel(p, v.width, [&](int, int, size_t i) {
        uint16_t *px = v.image + i;
        const float Lraw = rawLuminance(v, p.params, i, px);
        const float m = MP_temp2_table[MP_WrappedIndex(Lraw)];
        const float g = 1.0f - m + detailGain(v.k, Lraw * MP_SAMPLE_TO_UNIT, guideAt(v, i / 3)) * m;
        for (int c = 0; c < 3; ++c)
            px[c] = (uint16_t)MP_SampleIndex((float)px[c] * g);
    });
}

template <bool Full> void luminanceContrastRows(TaskFuncParams p)
{
    const SoftVars &v = vars(p);
    effectRows<Full>(p, [&](MP_RGBf s, size_t i, size_t px) {
        const float L = luminance(v, p.params, i, s);
        const float r = softRatio(v.k, L, guideAt(v, px)), m = mask(L);
        auto ch = [&](float x) {
            const float rs = r * x;
            const float T = MP_temp_table[rs < 0.0f ? 0 : (rs > 1.0f ? 65535 : (int)(rs * 65535.0f))];
            return (1.0f - v.u) * x + v.u * (1.0f - (1.0f - x) * (1.0f - (x * (1.0f - m) + m * T)));
        };
        return MP_RGBf{ch(s.r), ch(s.g), ch(s.b)};
    });
}

template <bool Full> void softContourRows(TaskFuncParams p)
{
    const SoftVars &v = vars(p);
    effectRows<Full>(p, [&](MP_RGBf s, size_t, size_t px) {
        const float L = (s.r + 2.0f * s.g + s.b) * 0.25f;
        return softEffect(s, softRatio(v.k, L, guideAt(v, px)), mask(L));
    });
}

template <bool Full> void softRGBRows(TaskFuncParams p)
{
    const SoftVars &v = vars(p);
    const size_t plane = (size_t)v.width * v.height;
    effectRows<Full>(p, [&](MP_RGBf s, size_t, size_t px) {
        const float m = mask((s.r + s.g + s.b) * 0.3333f), keep = 1.0f - m;
        const float a = std::fabs(v.k);
        auto ch = [&](float x, int c) {
            const float b = (float)v.guide[c * plane + px] * kUnit15;
            const float r = std::max(0.0f, overlay(x, b) / (x + 0.001f) * a + (1.0f - a));
            return x * keep + std::min(1.0f, r * x) * m;
        };
        return MP_RGBf{ch(s.r, 0), ch(s.g, 1), ch(s.b, 2)};
    });
}

template <bool Full> void borderlightRows(TaskFuncParams p)
{
    const SoftVars &v = vars(p);
    if (Full) {
        effectRows<true>(p, [&](MP_RGBf s, size_t, size_t px) {
            const float L = (s.r + s.g + s.b) * 0.33333f;
            return softEffect(s, softRatio(v.k, L, guideAt(v, px)), mask(L));
        });
        return;
    }
    MP_ForEachPixel(p, v.width, [&](int, int, size_t i) {
        uint16_t *px = v.image + i;
        const float L = (float)(px[0] + px[1] + px[2]) * 0.33333f * MP_SAMPLE_TO_UNIT;
        const float m = mask(L);
        const float g = 1.0f - m + m * softRatio(v.k, L, guideAt(v, i / 3));
        px[0] = scaled(px[0], g), px[1] = scaled(px[1], g), px[2] = scaled(px[2], g);
    });
}

void MP_TaskLayer_calcPixelSoftContrast(TaskFuncParams p) { softContrastRows<true>(p); }
void MP_TaskLayer_calcPixelSoftContrastReduced(TaskFuncParams p) { softContrastRows<false>(p); }
void MP_TaskLayer_calcPixelSoftDetail(TaskFuncParams p) { softDetailRows<true>(p); }
void MP_TaskLayer_calcPixelSoftDetailReduced(TaskFuncParams p) { softDetailRows<false>(p); }
void MP_TaskLayer_calcPixelLuminanceContrast(TaskFuncParams p) { luminanceContrastRows<true>(p); }
void MP_TaskLayer_calcPixelLuminanceContrastReduced(TaskFuncParams p) { luminanceContrastRows<false>(p); }
void MP_TaskLayer_calcPixelSoftContour(TaskFuncParams p) { softContourRows<true>(p); }
void MP_TaskLayer_calcPixelSoftContourReduced(TaskFuncParams p) { softContourRows<false>(p); }
void MP_TaskLayer_calcPixelSoftRGBContrast(TaskFuncParams p) { softRGBRows<true>(p); }
void MP_TaskLayer_calcPixelSoftRGBContrastReduced(TaskFuncParams p) { softRGBRows<false>(p); }
void MP_TaskLayer_calcPixelSoftBorderlight(TaskFuncParams p) { borderlightRows<true>(p); }
void MP_TaskLayer_calcPixelSoftBorderlightReduced(TaskFuncParams p) { borderlightRows<false>(p); }

// ---------------------------------------------------------------------------
// The shared run
// ---------------------------------------------------------------------------

// What a kernel sets of the shared run.
struct SoftPlan {
    int splineSlot, geometrySlot;   // layer slot just before the geometry slot
    float k;                        // soft factor
    bool invert;                    // guide inverted
    float radiusFactor;             // guide radius 2 int(max(w, h) f / 2)
    int passes;                     // box passes of the guide blur
    int planes = 1;                 // guide planes
    bool byMode = true;             // wrapped blur in panorama mode
    MP_TaskFunc guidePass, full, reduced;
    int progressEvery = 8;
};

// Steps after the buffers: geometry, colour map, tables, guide, blur, main
// pass. colmap is filled (and read) only in the adaptive luminance mode.
// 0, or -1 when the geometry tables cannot be had.
template <class Tables>
int runSoft(const SoftPlan &plan, unsigned int width, unsigned int height, unsigned short *dest,
            unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut, MP_Params *params, int16_t *guide,
            uint16_t *colmap, Tables &&tables)
{
    if (width == 0 || height == 0)
        return 0;
    MP_KernelRun run;
    if (MP_BeginKernelRun(run, width, height, dest, dest, params, plan.geometrySlot) != 0)
        return -1;
    const bool adaptive = colmap && MP_UI_GetAdaptiveLumPerPixelMode() > 0;
    if (adaptive)
        MP_calcTMcalcColmap(dest, colmap, (int)width, (int)height, (int)bytesPerPixelIn, (int)bytesPerPixelOut,
                            params->p[0][0]);
    SoftVars &v = TaskParamsV;
    v.width = (int)width;
    v.height = (int)height;
    v.image = dest;
    v.guide = guide;
    v.colmap = adaptive ? colmap : nullptr;
    v.k = plan.k;
    v.invert = plan.invert;
    v.tail = run.tail;
    tables();
    MP_RunSplineTablePass(params, plan.splineSlot, MP_temp2_table);
    const TaskFuncParams t = MP_PassTemplate(params, &TaskParamsV, width);
    if (plan.guidePass == MP_TaskPre2_calcPixelSoftBorderlight) {
        TaskFuncParams all = t;
        all.starty = 0;
        all.endy = (int)height;
        C_AddTask(plan.guidePass, all);
        C_WaitTasks();
    } else {
        MP_RunMainRowBlocks(plan.guidePass, t, (int)height, 64, 0);
    }
    // A blur that cannot get its memory leaves the guide unblurred.
    const float R = (float)(2 * (int)((float)std::max(width, height) * plan.radiusFactor * 0.5f));
    for (int c = 0; c < plan.planes; ++c) {
        int16_t *plane = guide + (size_t)c * width * height;
        if (plan.byMode)
            MP_BlurSignedShortPlaneByMode(R, plan.passes, (int)width, (int)height, plane);
        else
            MP_MT_BlurSignedShortBufferKernelSize((int)R, plan.passes, (int)width, (int)height, plane, plane, 2, 2);
    }
    MP_RunKernelMainPass(run, plan.full, plan.reduced, &TaskParamsV, 64, plan.progressEvery);
    return 0;
}

// The heap guide and colour map of a run, freed on every way out.
struct SoftBuffers {
    int16_t *guide = nullptr;
    uint16_t *colmap = nullptr;
    ~SoftBuffers()
    {
        std::free(guide);
        std::free(colmap);
    }
    bool allocate(unsigned int width, unsigned int height, int planes, bool withColmap)
    {
        const size_t pixels = (size_t)width * height;
        guide = static_cast<int16_t *>(std::malloc(pixels * 2 * planes + 1));
        if (withColmap)
            colmap = static_cast<uint16_t *>(std::malloc(pixels * 6 + 1));
        return guide && (colmap || !withColmap);
    }
};

auto noTables = [] {};

SoftPlan softContrastPlan(const MP_Params *params)
{
    const float k = 8.0f * params->p[1][0] - 4.0f;
    return SoftPlan{2,     4,
                    k,     k < 0.0f,
                    0.25f * params->p[0][0],
                    2,     1,
                    true,  MP_TaskPre2_calcPixelSoftContrast,
                    MP_TaskLayer_calcPixelSoftContrast,
                    MP_TaskLayer_calcPixelSoftContrastReduced};
}

SoftPlan softDetailPlan(const MP_Params *params)
{
    return SoftPlan{2,     4,
                    2.0f * params->p[1][0] - 1.0f,
                    false, 0.01f + 0.25f * params->p[0][0],
                    2,     1,
                    true,  MP_TaskPre2_calcPixelSoftDetail,
                    MP_TaskLayer_calcPixelSoftDetail,
                    MP_TaskLayer_calcPixelSoftDetailReduced};
}

// The kernels that allocate a guide plane and a colour map of their own.
int runWithOwnBuffers(const SoftPlan &plan, unsigned int width, unsigned int height, unsigned short *dest,
                      unsigned int bpi, unsigned int bpo, MP_Params *params, bool withColmap)
{
    SoftBuffers b;
    if (!b.allocate(width, height, plan.planes, withColmap))
        return -1;
    return runSoft(plan, width, height, dest, bpi, bpo, params, b.guide, b.colmap, noTables);
}

} // namespace

extern "C" {

int MP_calcPixelSoftContrast(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                             unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut, MP_Params *params)
{
    return runWithOwnBuffers(softContrastPlan(params), width, height, dest, bytesPerPixelIn, bytesPerPixelOut, params,
                             true);
}

int MP_calcPixelSoftDetail(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                           unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut, MP_Params *params)
{
    return runWithOwnBuffers(softDetailPlan(params), width, height, dest, bytesPerPixelIn, bytesPerPixelOut, params,
                             true);
}

int MP_calcPixelLuminanceContrast(unsigned int width, unsigned int height, unsigned short *source,
                                  unsigned short *dest, unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut,
                                  MP_Params *params)
{
    const float k = 2.0f * (1.0f - params->p[0][0]) - 2.0f;
    const SoftPlan plan{3,     5,
                        k,     k < 0.0f,
                        0.25f * (params->p[1][0] + 0.001f),
                        3,     1,
                        true,  MP_TaskPre2_calcPixelSoftContrast,
                        MP_TaskLayer_calcPixelLuminanceContrast,
                        MP_TaskLayer_calcPixelLuminanceContrastReduced};
    SoftBuffers b;
    if (!b.allocate(width, height, 1, true))
        return -1;
    return runSoft(plan, width, height, dest, bytesPerPixelIn, bytesPerPixelOut, params, b.guide, b.colmap, [&] {
        const float q = 2.0f * (1.0f - params->p[2][0]);
        MP_RunPowerTablePass(q <= 1.0f ? 0.9f * q + 0.1f : q * q * q);
        TaskParamsV.u = powf(-k / 2.0f, 0.5f);
    });
}

int MP_calcPixelSoftContour(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                            unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut, MP_Params *params)
{
    const float k = 6.0f * params->p[1][0] - 3.0f;
    const SoftPlan plan{2,     4,
                        k,     k < 0.0f,
                        0.05f + 0.05f * params->p[0][0],
                        2,     1,
                        true,  MP_TaskPre2_calcPixelSoftContour,
                        MP_TaskLayer_calcPixelSoftContour,
                        MP_TaskLayer_calcPixelSoftContourReduced};
    return runWithOwnBuffers(plan, width, height, dest, bytesPerPixelIn, bytesPerPixelOut, params, false);
}

int MP_calcPixelSoftRGBContrast(unsigned int width, unsigned int height, unsigned short *source,
                                unsigned short *dest, unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut,
                                MP_Params *params)
{
    const float k = 2.0f * params->p[1][0];
    const SoftPlan plan{2,     4,
                        k,     k < 0.0f,
                        0.005f + 0.025f * params->p[0][0],
                        2,     3,
                        true,  MP_TaskPre2_calcPixelSoftRGBContrast,
                        MP_TaskLayer_calcPixelSoftRGBContrast,
                        MP_TaskLayer_calcPixelSoftRGBContrastReduced};
    return runWithOwnBuffers(plan, width, height, dest, bytesPerPixelIn, bytesPerPixelOut, params, false);
}

int MP_calcPixelSoftBorderlight(unsigned int width, unsigned int height, unsigned short *source,
                                unsigned short *dest, unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut,
                                MP_Params *params)
{
    const float k = 8.0f * params->p[1][0] - 4.0f;
    const SoftPlan plan{6,     8,
                        k,     k < 0.0f,
                        0.05f + 0.25f * params->p[0][0],
                        2,     1,
                        false, MP_TaskPre2_calcPixelSoftBorderlight,
                        MP_TaskLayer_calcPixelSoftBorderlight,
                        MP_TaskLayer_calcPixelSoftBorderlightReduced};
    // The guide lives in the engine scratch buffer and stays there.
    auto *guide = static_cast<int16_t *>(MP_UpdateBuffer((size_t)width * height * 2));
    if (!guide)
        return -1;
    return runSoft(plan, width, height, dest, bytesPerPixelIn, bytesPerPixelOut, params, guide, nullptr, [&] {
        for (int e = 0; e < 4; ++e) {
            const int value = (int)(32767.0f * (1.0f - params->p[2 + e][0]));
            TaskParamsV.edges[e] = plan.invert ? 32767 - value : value;
        }
    });
}

int MP_ITER_calcPixelSoftContrast(unsigned int width, unsigned int height, unsigned short *source,
                                  unsigned short *dest, unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut,
                                  MP_Params *params, short *guide, unsigned short *colmap)
{
    if (!guide || !colmap)
        return -1;
    return runSoft(softContrastPlan(params), width, height, dest, bytesPerPixelIn, bytesPerPixelOut, params, guide,
                   colmap, noTables);
}

int MP_ITER_calcPixelSoftDetail(unsigned int width, unsigned int height, unsigned short *source,
                                unsigned short *dest, unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut,
                                MP_Params *params, short *guide, unsigned short *colmap)
{
    int result = -1;
    if (guide && colmap) {
        SoftPlan plan = softDetailPlan(params);
        plan.progressEvery = 0;
        result = runSoft(plan, width, height, dest, bytesPerPixelIn, bytesPerPixelOut, params, guide, colmap,
                         noTables);
    }
    MP_ReportProgress(1.0f);
    return result;
}

} // extern "C"
