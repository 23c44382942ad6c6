// Highlight and shadow kernels: LightShadow clips and bends the bright and
// the dark tones by two power curves weighted by the pixel's luminance;
// HighlightProtect pulls bright pixels toward a logarithmic per-channel
// curve in one to ten runs; HighlightRecover darkens regions whose blurred
// luminance is high, in four rounds on a working copy of the destination.
#include "kernels/tone/MP_tone.h"
#include "MP_blur.h"
#include "MP_tonetables.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// The float nearest 1/32767: the unit of the colour map's weights.
constexpr float kColmapUnit = 3.0518509e-5f;

struct HighlightVars : MP_ImageVars {
    const uint16_t *colmap = nullptr;  // per-pixel luminance weights (adaptive mode) or null
    float eh = 1.0f, es = 1.0f;        // LightShadow: highlight and shadow exponents
    float hi = 1.0f, lo = 0.0f;        // LightShadow: highlight and shadow limits
    float scale = 1.0f;                // LightShadow: 1 (full pass) or 65535 (reduced pass)
    float P = 0.0f;                    // HighlightProtect: protection amount
    float S = 0.0f, C = 1.0f;          // HighlightRecover: strength, contrast
    uint16_t *work = nullptr;          // HighlightRecover: working copy
    uint16_t *plane = nullptr;         // HighlightRecover: blurred luminance
};

HighlightVars TaskParamsV;

const HighlightVars &vars(const TaskFuncParams &p) { return MP_PassVars<HighlightVars>(p); }

TaskFuncParams passTemplate(MP_Params *params, unsigned int width)
{
    return MP_PassTemplate(params, &TaskParamsV, width);
}

// A colour map of width x height x 3 values, only in the adaptive luminance
// mode (null otherwise). `failed` is set when the mode wants one and the
// memory is missing.
uint16_t *adaptiveColmap(unsigned int width, unsigned int height, bool &failed)
{
    failed = false;
    if (MP_UI_GetAdaptiveLumPerPixelMode() <= 0)
        return nullptr;
    auto *map = static_cast<uint16_t *>(std::malloc((size_t)width * height * 6));
    failed = map == nullptr;
    return map;
}

// ---------------------------------------------------------------------------
// LightShadow
// ---------------------------------------------------------------------------

// Highlight curve x^(eh^2) into MP_temp_table, shadow curve
// (0.999 x + 0.001)^es into MP_temp2_table, both limited to 0..1 and times
// the pass's scale (65535 for the reduced pass on raw samples).
void lightShadowTables(TaskFuncParams p)
{
    const HighlightVars &v = vars(p);
    const float e2 = v.eh * v.eh;
    for (int i = p.starty; i < p.endy; ++i) {
        const float x = (float)i * MP_SAMPLE_TO_UNIT;
        MP_temp_table[i] = MP_Clamp01(powf(x, e2)) * v.scale;
        MP_temp2_table[i] = MP_Clamp01(powf(x * 0.999f + 0.001f, v.es)) * v.scale;
    }
}
void MP_TaskPre1_calcPixelLightShadow(TaskFuncParams p) { lightShadowTables(p); }
void MP_TaskPre165535_calcPixelLightShadow(TaskFuncParams p) { lightShadowTables(p); }

// The luminance of the unchanged pixel (0..1): the record's weights, or the
// pixel's colour-map weights in the adaptive mode.
inline float pixelLuminance(const HighlightVars &v, const MP_Params *params, size_t i, MP_RGBf s)
{
    if (v.colmap) {
        const uint16_t *m = v.colmap + i;
        return (float)m[0] * kColmapUnit * s.r + (float)m[1] * kColmapUnit * s.g + (float)m[2] * kColmapUnit * s.b;
    }
    return MP_Luminance(params, s);
}

// The three channels x (normalised, or raw with unit 65535) through the
// highlight limit, the shadow limit and the two curves; indices are the low
// 16 bits of trunc(x * toIndex).
inline MP_RGBf lightShadow(const HighlightVars &v, float L, MP_RGBf x, float toIndex)
{
    if (L > v.hi) {
        const float f = v.hi / L;
        x = MP_RGBf{x.r * f, x.g * f, x.b * f};
    }
    if (L < v.lo)
        x = MP_RGBf{0.0f, 0.0f, 0.0f};
    const float K = L * L, N = (1.0f - L) * 0.5f;
    auto channel = [&](float c) {
        const float x1 = c * (1.0f - K) + K * MP_temp_table[MP_WrappedIndex(c * toIndex)];
        return x1 * (1.0f - N) + N * MP_temp2_table[MP_WrappedIndex(x1 * toIndex)];
    };
    return MP_RGBf{channel(x.r), channel(x.g), channel(x.b)};
}

void MP_Task_calcPixelLightShadow(TaskFuncParams p)
{
    const HighlightVars &v = vars(p);
    MP_ForEachPixel(p, v.width, [&](int x, int y, size_t i) {
        MP_FullPassPixel(v.tail, v.source + i, v.dest + i, x, y, [&](MP_RGBf s) {
            return lightShadow(v, pixelLuminance(v, p.params, i, s), s, 65535.0f);
        });
    });
}

void MP_Task_calcPixelLightShadowReduced(TaskFuncParams p)
{
    const HighlightVars &v = vars(p);
    MP_ForEachPixel(p, v.width, [&](int, int, size_t i) {
        const uint16_t *px = v.source + i;
        const float L = pixelLuminance(v, p.params, i, MP_LoadRGB16(px));
        const MP_RGBf o = lightShadow(v, L, MP_RGBf{(float)px[0], (float)px[1], (float)px[2]}, 1.0f);
        v.dest[i] = MP_SampleIndex(o.r);
        v.dest[i + 1] = MP_SampleIndex(o.g);
        v.dest[i + 2] = MP_SampleIndex(o.b);
    });
}

// ---------------------------------------------------------------------------
// HighlightProtect
// ---------------------------------------------------------------------------

// Bright pixels (by L^3) move toward the log curve of MP_temp_table applied
// per channel and rescaled to the pixel's channel sum; their own colour is
// first pulled toward its weighted complement by the protection amount.
inline MP_RGBf protect(const HighlightVars &v, const MP_Params *params, MP_RGBf s)
{
    const float L = MP_Luminance(params, s);
    const float J = (1.0f - s.r) + (1.0f - s.g) + (1.0f - s.b);
    if (!(L > 0.0f && L < 1.0f) || J == 0.0f)
        return s;
    const float L3 = L * L * L;
    const float q = v.P * L3;
    const float I = (1.0f - q) + q * ((1.0f - s.r) / J * s.r + (1.0f - s.g) / J * s.g + (1.0f - s.b) / J * s.b) / L;
    const float tr = MP_temp_table[MP_UnitIndex(s.r)], tg = MP_temp_table[MP_UnitIndex(s.g)],
                tb = MP_temp_table[MP_UnitIndex(s.b)];
    const float S = tr + tg + tb;
    const float K = S > 0.0f ? (s.r + s.g + s.b) / S : 1.0f;
    const float keep = 1.0f - L3;
    return MP_RGBf{s.r * I * keep + std::min(1.0f, K * tr) * L3, s.g * I * keep + std::min(1.0f, K * tg) * L3,
                   s.b * I * keep + std::min(1.0f, K * tb) * L3};
}

void MP_Task_calcPixelHighlightProtect(TaskFuncParams p)
{
    const HighlightVars &v = vars(p);
    MP_ForEachPixel(p, v.width, [&](int x, int y, size_t i) {
        MP_FullPassPixel(v.tail, v.source + i, v.dest + i, x, y, [&](MP_RGBf s) { return protect(v, p.params, s); });
    });
}

// ---------------------------------------------------------------------------
// HighlightRecover
// ---------------------------------------------------------------------------

// MP_itemp_table: x^(1 + C) in sample units; MP_itemp2_table: x^2.
void MP_TaskPre1_calcPixelHighlightRecover(TaskFuncParams p)
{
    const float e = 1.0f + vars(p).C;
    for (int i = p.starty; i < p.endy; ++i) {
        const float x = (float)i * MP_SAMPLE_TO_UNIT;
        MP_itemp_table[i] = (int)(powf(x, e) * 65535.0f);
        MP_itemp2_table[i] = (int)(x * x * 65535.0f);
    }
}

// The luminance plane of the working copy through the x^(1 + C) table.
void MP_TaskPre2_calcPixelHighlightRecover(TaskFuncParams p)
{
    const HighlightVars &v = vars(p);
    const MP_LumWeights14 w = MP_MakeLumWeights14(p.params);
    MP_ForEachPixel(p, v.width, [&](int, int, size_t i) {
        const uint16_t *px = v.work + i;
        uint32_t lum;
        if (v.colmap) {
            const uint16_t *m = v.colmap + i;
            lum = std::min<uint32_t>(65535u, (m[0] * (uint32_t)px[0] + m[1] * (uint32_t)px[1] + m[2] * (uint32_t)px[2]) >> 15);
        } else {
            lum = MP_FixedLuminance(w, px);
        }
        v.plane[i / 3] = (uint16_t)MP_itemp_table[lum];
    });
}

// Each channel moves toward its square by the blurred highlight weight, the
// move taken by the square root of the pixel's brightness.
void MP_TaskLayer_calcPixelHighlightRecoverReduced(TaskFuncParams p)
{
    const HighlightVars &v = vars(p);
    const int64_t a = (int64_t)(int)(16384.0f * v.S);
    MP_ForEachPixel(p, v.width, [&](int, int, size_t i) {
        uint16_t *px = v.work + i;
        const int64_t e = (a * v.plane[i / 3]) >> 16;
        const int64_t s = (int64_t)(int)(MP_sqrt_table[(px[0] + 2 * px[1] + px[2]) >> 2] * 16384.0f);
        for (int c = 0; c < 3; ++c) {
            const int64_t X = px[c];
            const int64_t t = ((16384 - e) * X + e * MP_itemp2_table[X]) >> 14;
            px[c] = (uint16_t)std::clamp<int64_t>(((16384 - s) * X + s * t) >> 14, 0, 65535);
        }
    });
}

} // namespace

extern "C" {

int MP_calcPixelLightShadow(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                            unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut, MP_Params *params)
{
    bool failed;
    uint16_t *colmap = adaptiveColmap(width, height, failed);
    if (failed)
        return -1;
    if (colmap)
        MP_calcTMcalcColmap(source, colmap, (int)width, (int)height, (int)bytesPerPixelIn, (int)bytesPerPixelOut,
                            0.25f);
    MP_KernelRun run;
    const int result = MP_RunPointKernel(
        run, width, height, source, dest, params, 5, MP_Task_calcPixelLightShadow,
        MP_Task_calcPixelLightShadowReduced, &TaskParamsV, [&] {
            HighlightVars &v = TaskParamsV;
            v.take(run);
            v.colmap = colmap;
            v.eh = (1.0f - params->p[2][0]) * 1.9f + 0.05f;
            v.es = (1.0f - params->p[3][0]) * 1.9f + 0.05f;
            v.scale = run.full ? 1.0f : 65535.0f;
            MP_RunTableRanges(run.full ? MP_TaskPre1_calcPixelLightShadow : MP_TaskPre165535_calcPixelLightShadow,
                              passTemplate(params, width), MP_TONE_TABLE);
            v.hi = params->p[0][0] * 0.5f + 0.5f;
            v.lo = 0.5f * params->p[1][0];
        });
    std::free(colmap);
    TaskParamsV.colmap = nullptr;
    return result;
}

int MP_calcPixelHighlightProtect(unsigned int width, unsigned int height, unsigned short *source,
                                 unsigned short *dest, unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut,
                                 MP_Params *params)
{
    // One to ten runs, whatever a file holds.
    const int n = (int)(9.0f * MP_Clamp01(params->p[0][0]) + 1.0f);
    float m = sqrtf((float)(20 - n) / 20.0f) * 0.45f * params->p[2][0] + 0.25f;
    if (m < 0.5f)
        m = m * 0.25f;
    const float e = m >= 0.5f ? (m - 0.375f) * 10.0f : m * 10.0f;
    MP_KernelRun run;
    if (MP_BeginKernelRun(run, width, height, source, dest, params, 4) != 0)
        return -1;
    MP_RunLogPowerTablePass(e, 1.0f / powf(logf(2.0f), e));
    HighlightVars &v = TaskParamsV;
    v.take(run);
    v.P = params->p[1][0];
    // Only the full pass, run n times from source to destination (in place
    // each run works on the result of the one before).
    for (int k = 0; k < n; ++k)
        MP_RunMainRowBlocks(MP_Task_calcPixelHighlightProtect, passTemplate(params, width), (int)height, 64, 0);
    return 0;
}

// Works on the destination: the input is taken from it and the result
// written back into it; the source argument is not read.
int MP_calcPixelHighlightRecover(unsigned int width, unsigned int height, unsigned short *source,
                                 unsigned short *dest, unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut,
                                 MP_Params *params)
{
    if (width == 0 || height == 0)
        return 0;
    const size_t pixels = (size_t)width * height;
    HighlightVars &v = TaskParamsV;
    v.S = params->p[0][0];
    const float s = params->p[1][0] * params->p[1][0] * 0.15f + 0.001f;
    v.C = params->p[2][0];

    auto *plane = static_cast<uint16_t *>(std::malloc(pixels * 2));
    bool failed;
    uint16_t *colmap = adaptiveColmap(width, height, failed);
    auto *work = static_cast<uint16_t *>(MP_UpdateBuffer(pixels * 6));
    auto release = [&] {
        std::free(plane);
        std::free(colmap);
        v.colmap = nullptr;
    };
    if (!plane || failed || !work || MP_calcPrepareGeometry(width, height, 4, params) != 0) {
        release();
        return -1;
    }
    v.width = (int)width;
    v.height = (int)height;
    v.dest = dest;
    v.work = work;
    v.plane = plane;
    v.colmap = colmap;
    const TaskFuncParams t = passTemplate(params, width);
    MP_RunTableRanges(MP_TaskPre1_calcPixelHighlightRecover, t, MP_TONE_TABLE);
    std::memcpy(work, dest, pixels * 6);

    const float radius = (float)(2 * (int)((float)std::max(width, height) * s * 0.5f));
    for (int round = 0; round < 4; ++round) {
        if (colmap)
            MP_calcTMcalcColmap(dest, colmap, (int)width, (int)height, (int)bytesPerPixelIn, (int)bytesPerPixelOut,
                                params->p[0][0]);
        MP_RunMainRowBlocks(MP_TaskPre2_calcPixelHighlightRecover, t, (int)height, 64, 0);
        MP_BlurUnsignedShortPlaneByMode(radius, 2, (int)width, (int)height, plane); // a failed blur: unblurred
        MP_RunMainRowBlocks(MP_TaskLayer_calcPixelHighlightRecoverReduced, t, (int)height, 64, 0);
        MP_ReportProgress((float)(round + 1) * 0.25f);
    }
    if (MP_UseFullPass(params, 3))
        MP_RunCompositeMerge(params, 3, dest, work, dest, (int)width, (int)height);
    else
        std::memcpy(dest, work, pixels * 6);
    release();
    return 0;
}

} // extern "C"
