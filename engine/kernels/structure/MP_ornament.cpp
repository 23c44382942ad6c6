// A symmetric ornament of soft dots: the dots follow nested rings of sine
// curves, each drawn eight times (mirrored about both centre lines and the
// diagonal through the top-left corner) into a grey mask, which then tints
// the picture with the ornament colour. The frequencies come from the
// engine's random stream after a fixed seed and the variant's seed steps, so
// the same settings always give the same ornament.
#include "MP_calc.h"
#include "kernels/MP_effectframe.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

constexpr float kPi = 3.1415927f;
constexpr int kDotTable = 100000; // entries of the per-dot tables
constexpr float kDotStep = 0.00002f;

struct OrnamentVars {
    MP_EffectRun run;
    uint16_t *mask = nullptr;
    const float *radius = nullptr; // per dot
    const float *qscale = nullptr; // per dot: vertical scale
    float S2 = 0.0f;               // ring scale
    float rings = 1.1f;            // ring count as a float
    int ringCount = 1;
    float fX[3] = {}, fY[3] = {};
    float colour[3] = {};
};
OrnamentVars s_ornament;

// Raises the mask at (x, y) to at least v, atomically: the mask ends as the
// pixel-wise maximum of every raise, whatever the order of the tasks.
inline void raise(uint16_t *mask, size_t at, uint16_t v)
{
    std::atomic_ref<uint16_t> m(mask[at]);
    uint16_t cur = m.load(std::memory_order_relaxed);
    while (cur < v && !m.compare_exchange_weak(cur, v, std::memory_order_relaxed))
        ;
}

inline uint16_t peek(uint16_t *mask, size_t at)
{
    return std::atomic_ref<uint16_t>(mask[at]).load(std::memory_order_relaxed);
}

// One dot of radius r at (X, Y) with its eight mirrored places. Each raise
// covers a whole mirror orbit, so the mask stays symmetric.
void drawDot(const OrnamentVars &v, float X, float Y, float r)
{
    const int W = (int)v.run.width, H = (int)v.run.height;
    const size_t w = (size_t)W;
    const int limit = std::max(W, H) - 1; // neither place exists beyond
    const float R2 = r * r;
    if (!(R2 > 0.0f))
        return;
    const int e = (int)(r + 0.5f);
    const float scale = 65535.0f / R2;
    const int y0 = std::max(0, (int)Y - e), y1 = std::min(limit, (int)Y + e);
    const int x0 = std::max(0, (int)X - e), x1 = std::min(limit, (int)X + e);
    for (int y = y0; y <= y1; ++y) {
        const float dy = (float)y - Y;
        const float dy2 = dy * dy;
        if (!(dy2 < R2))
            continue;
        for (int x = x0; x <= x1; ++x) {
            const float dx = (float)x - X;
            const float d2 = dx * dx + dy2;
            if (!(d2 < R2))
                continue;
            const uint16_t val = (uint16_t)MP_itemp_table[MP_EffectTrunc(d2 * scale, 0, 65535)];
            if (x < W && y < H && peek(v.mask, (size_t)y * w + (size_t)x) < val) {
                raise(v.mask, (size_t)y * w + (size_t)x, val);
                raise(v.mask, (size_t)y * w + (size_t)(W - 1 - x), val);
                raise(v.mask, (size_t)(H - 1 - y) * w + (size_t)x, val);
                raise(v.mask, (size_t)(H - 1 - y) * w + (size_t)(W - 1 - x), val);
            }
            if (x < H && y < W && peek(v.mask, (size_t)x * w + (size_t)y) < val) {
                raise(v.mask, (size_t)x * w + (size_t)y, val);
                raise(v.mask, (size_t)x * w + (size_t)(W - 1 - y), val);
                raise(v.mask, (size_t)(H - 1 - x) * w + (size_t)y, val);
                raise(v.mask, (size_t)(H - 1 - x) * w + (size_t)(W - 1 - y), val);
            }
        }
    }
}

// Dots [starty, endy) on every ring.
void dotTask(const TaskFuncParams &tp)
{
    const OrnamentVars &v = *static_cast<const OrnamentVars *>(tp.vars);
    const float width = (float)v.run.width, height = (float)v.run.height;
    for (int g = 0; g < v.ringCount; ++g) {
        const float tr = (float)g / v.rings;
        const float k = ((float)g * 0.5f + 1.9f) * tr + 1.0f;
        const float rho = (tr + 0.5f) * v.S2;
        float wX[3], wY[3];
        for (int f = 0; f < 3; ++f) {
            wX[f] = v.fX[f] * k * kDotStep * kPi;
            wY[f] = v.fY[f] * k * kDotStep * kPi;
        }
        float PX = -1e8f, PY = -1e8f;
        for (int i = tp.starty; i < tp.endy; ++i) {
            const float fi = (float)i;
            const float X = (0.4f * sinf(fi * wX[0]) + 0.2f * sinf(fi * wX[1]) + 0.1f * sinf(fi * wX[2]) +
                             fi * kDotStep) *
                            rho * 0.5f * width;
            const float Y = (0.4f * sinf(fi * wY[0]) + 0.2f * sinf(fi * wY[1]) + 0.1f * sinf(fi * wY[2])) * rho *
                            0.25f * v.qscale[i] * height;
            if (!(fabsf(X - PX) > 0.5f || fabsf(Y - PY) > 0.5f))
                continue;
            PX = X, PY = Y;
            drawDot(v, X, Y, v.radius[i]);
        }
    }
}

// Columns [startx, endx) of every row: the source tinted by the mask.
template <bool Full> void tintColumns(const TaskFuncParams &tp)
{
    const OrnamentVars &v = *static_cast<const OrnamentVars *>(tp.vars);
    const size_t w = v.run.width;
    const int h = (int)v.run.height;
    const MP_RGBf c{v.colour[0], v.colour[1], v.colour[2]};
    int C[3];
    for (int ch = 0; ch < 3; ++ch)
        C[ch] = (int)(v.colour[ch] * 65535.0f);
    for (int y = 0; y < h; ++y)
        for (int x = tp.startx; x < tp.endx; ++x) {
            const size_t at = (size_t)y * w + (size_t)x;
            const unsigned short *src = v.run.source + 3 * at;
            unsigned short *dst = v.run.dest + 3 * at;
            if (Full) {
                const float B = (float)v.mask[at] * MP_SAMPLE_TO_UNIT;
                MP_FullPassPixel(v.run.tail, src, dst, x, y, [&](MP_RGBf s) {
                    return MP_RGBf{s.r * (1.0f - B) + c.r * B, s.g * (1.0f - B) + c.g * B,
                                   s.b * (1.0f - B) + c.b * B};
                });
            } else {
                const int M = v.mask[at] >> 2;
                for (int ch = 0; ch < 3; ++ch)
                    dst[ch] = (unsigned short)(((int)src[ch] * (16384 - M) + C[ch] * M) >> 14);
            }
        }
}

} // namespace

extern "C" {

void MP_TaskDots_calcPixelOrnament(TaskFuncParams p) { dotTask(p); }
void MP_Task_calcPixelOrnament(TaskFuncParams p) { tintColumns<true>(p); }
void MP_Task_calcPixelOrnament_reduced(TaskFuncParams p) { tintColumns<false>(p); }

// Slots: density p[0], dot size p[1], extent p[2], rings p[3], frequency
// scale p[4], taper p[5], variant p[6], colour p[7][2..4]; layer slot 8;
// geometry slot 9. 0, or -1 when the mask, a dot table or the geometry
// tables cannot be had (nothing written, the random stream untouched).
int MP_calcPixelOrnament(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                         unsigned int, unsigned int, MP_Params *params)
{
    if (MP_EffectIsEmpty(width, height))
        return 0;
    OrnamentVars &v = s_ornament;
    const float density = MP_EffectSlider(params, 0);
    const float size = MP_EffectSlider(params, 1);
    const float S2 = 1.5f * MP_EffectSlider(params, 2);
    const float ringsSlider = MP_EffectSlider(params, 3);
    const float h = (MP_EffectSlider(params, 4) * 2.0f + 0.05f) * 2.0f;
    const float m = MP_EffectSlider(params, 5);
    const int variantSteps = (int)(MP_EffectSlider(params, 6) * 10000.0f);
    for (int ch = 0; ch < 3; ++ch)
        v.colour[ch] = MP_EffectSlider(params, 7, 2 + ch);

    const size_t pixels = (size_t)width * (size_t)height;
    uint16_t *mask = static_cast<uint16_t *>(MP_UpdateBuffer(pixels * sizeof(uint16_t)));
    MP_EffectBuffer<float> radius = MP_EffectAlloc<float>(kDotTable);
    MP_EffectBuffer<float> qscale = MP_EffectAlloc<float>(kDotTable);
    if (!mask || !radius || !qscale)
        return -1;
    if (MP_BeginKernelRun(v.run, width, height, source, dest, params, 9) != 0)
        return -1;

    MP_UI_SetRandomSeed((int)0x87654321u);
    for (int k = 0; k <= variantSteps; ++k) {
        const int a = MP_rand(), b = MP_rand();
        MP_UI_SetRandomSeed(((a & 0x7fff) << 16) + (b & 0x7fff));
    }
    std::memset(mask, 0, pixels * sizeof(uint16_t));

    const float unit = 1.0f / 32767.0f;
    auto draw = [&](float span, float base) { return ((float)(MP_rand() & 0x7fff) * unit * span + base) * h; };
    v.fX[0] = draw(0.75f, 0.25f);
    v.fY[0] = draw(0.75f, 0.25f);
    v.fX[1] = draw(1.5f, 0.5f);
    v.fY[1] = draw(1.5f, 0.5f);
    v.fX[2] = draw(2.0f, 1.0f);
    v.fY[2] = draw(2.0f, 1.0f);

    // With sliders in 0..1 at most 75,001 dots; the tables hold 100,000.
    const float c = 1.0f + density * 50000.0f * S2;
    const int n = MP_EffectTrunc(c, 1, kDotTable);
    const float maxRadius = (1.0f + 49.0f * size) * MP_EffectPreviewFactor(params);
    // A dot wider than both sides twice over covers no more of the mask.
    const float radiusLimit = 2.0f * (float)std::max(width, height) + 2.0f;
    for (int i = 0; i < n; ++i) {
        const float b = (1.0f / c) * (float)i;
        const float r = maxRadius * sqrtf(std::max(0.0f, sinf(kPi * b)));
        radius[i] = r < radiusLimit ? r : radiusLimit;
        qscale[i] = 1.0f - m + (1.0f - powf(b, 0.25f)) * m;
    }
    MP_itemp_table[0] = 65535;
    for (int k = 1; k < 65536; ++k)
        MP_itemp_table[k] = (int)(sqrtf(std::max(0.0f, 1.0f - sqrtf((float)k * (1.0f / 65535.0f)))) * 65535.0f);

    v.mask = mask;
    v.radius = radius.get();
    v.qscale = qscale.get();
    v.S2 = S2;
    v.rings = ringsSlider * 39.0f + 1.1f;
    v.ringCount = (int)v.rings;

    // Dot pass: four waves of consecutive dot ranges. A dot within half a
    // pixel of the last one drawn in its range is skipped, so the ranges
    // decide which dots are drawn: they are cut the same way (8 a wave, as
    // eight tasks would cut them) whatever the thread count, and the
    // ornament is the same for every thread count.
    TaskFuncParams tmpl = MP_EffectTaskTemplate(v.run, &v);
    constexpr int T = 8;
    const double dn = (double)n;
    for (int j = 0; j < 4; ++j) {
        for (int t = 0; t < T; ++t) {
            const int start = (int)(j * 0.25 * dn + t * dn / (T * 4));
            const int end = std::min(n, (int)(j * 0.25 * dn + (t + 1) * dn / (T * 4)));
            if (end <= start)
                continue;
            tmpl.starty = start;
            tmpl.endy = end;
            C_AddTask(MP_TaskDots_calcPixelOrnament, tmpl);
        }
        C_WaitTasks();
        MP_ReportProgress((float)(j + 1) * 0.25f);
    }

    MP_RunColumnBandBlocks(v.run.full ? MP_Task_calcPixelOrnament : MP_Task_calcPixelOrnament_reduced,
                           MP_EffectTaskTemplate(v.run, &v), (int)width, (int)height, 0);
    return 0;
}

} // extern "C"
