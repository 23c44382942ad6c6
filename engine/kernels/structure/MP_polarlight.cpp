// Polar light: a row of glowing vertical curtains strung along a line. Each
// curtain is a thin vertical strip (two columns with a sub-pixel split)
// whose position, height, vertical offset and brightness wobble with sums
// of sines at random frequencies; the frequencies come from the engine's
// generator after a fixed seed and a variant slider.
#include "MP_calc.h"
#include "MP_imagepasses.h"
#include "MP_kernels.h"
#include "MP_runtime.h"
#include "kernels/MP_effectframe.h"
#include "kernels/structure/MP_lightkernels.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

constexpr float kPi = 3.1415927f;

// Weights from the top of a curtain to its bottom; the last entry is only
// ever read with weight 0.
constexpr int kProfile[14] = {1, 7, 18, 35, 56, 81, 102, 119, 134, 145, 152, 112, 1, 0};

// One curtain to draw: column X (and X + 1), rows top .. top + h - 1.
struct Curtain {
    int X, top, h;
    float step;       // profile entries per row: 12 / h
    int left[3];      // weight of column X per channel, in 1/256
    int right[3];     // weight of column X + 1
};

struct PolarVars {
    MP_EffectRun run;
    const Curtain *curtains = nullptr;
    size_t count = 0;
};

PolarVars TaskParamsV;

const PolarVars &varsOf(const TaskFuncParams &tp) { return *static_cast<const PolarVars *>(tp.vars); }

// The nine wobble frequencies, drawn in this order.
struct Frequencies {
    float fx1, fx2, fh1, fh2, fb1, fb2, fb3, fy1, fy2;
};

Frequencies drawFrequencies()
{
    const auto draw = [](float base) { return (1.0f + (float)(MP_rand() & 0x7fff) / 26384.0f) * base; };
    Frequencies f{};
    f.fx1 = draw(2.97f);
    f.fx2 = draw(5.77f);
    f.fh1 = draw(1.79f);
    f.fh2 = draw(7.53f);
    f.fb1 = draw(5.34f);
    f.fb2 = draw(13.97f);
    f.fb3 = draw(37.33f);
    f.fy1 = draw(3.75f);
    f.fy2 = draw(11.11f);
    return f;
}

inline unsigned short addSaturated(unsigned short v, int add)
{
    const int s = (int)v + add;
    return s > 65535 ? (unsigned short)65535 : (unsigned short)s;
}

} // namespace

extern "C" {

// Adds the rows [starty, endy) of every curtain into dest.
void MP_Task_calcPixelPolarLight(TaskFuncParams p)
{
    const PolarVars &v = varsOf(p);
    const size_t w = v.run.width;
    // Strips of a few rows, each crossed by every curtain in line order:
    // neighbouring curtains touch neighbouring columns of rows still in
    // the cache. Saturated sums of non-negative values do not depend on
    // the order in which they are added.
    constexpr int kStrip = 16;
    for (int y0 = p.starty; y0 < p.endy; y0 += kStrip) {
        const int y1 = std::min(p.endy, y0 + kStrip);
        for (size_t i = 0; i < v.count; ++i) {
            const Curtain &c = v.curtains[i];
            const int j0 = std::max(0, y0 - c.top), j1 = std::min(c.h, y1 - c.top);
            for (int j = j0; j < j1; ++j) {
                const float q = (float)j * c.step;
                const int k = std::min((int)q, 12);
                const int fr = (int)((q - (float)k) * 256.0f);
                const int wgt = (256 - fr) * kProfile[k] + fr * kProfile[k + 1];
                unsigned short *px = v.run.dest + 3 * ((size_t)(c.top + j) * w + (size_t)c.X);
                for (int ch = 0; ch < 3; ++ch) {
                    px[ch] = addSaturated(px[ch], (c.left[ch] * wgt) >> 16);
                    px[3 + ch] = addSaturated(px[3 + ch], (c.right[ch] * wgt) >> 16);
                }
            }
        }
    }
}

// The destination (the light added) over the kept source by layer mode,
// opacity and geometry, back into the destination.
void MP_TaskLayer_calcPixelPolarLight(TaskFuncParams p)
{
    const PolarVars &v = varsOf(p);
    MP_BlendEffectRows(v.run.tail, v.run.source, v.run.dest, v.run.dest, (int)v.run.width, p.starty, p.endy);
}

// Slots: brightness p[0], curtain height p[1], waviness p[2], variant p[3]
// (sliders 0..1), line p[4][0..3] (start and end relative to the image,
// limited to 0..1 so the walk stays bounded), colour p[5][2..4], layer slot
// 6, geometry slot 7. A separate destination starts as a copy of the
// source, so rows without light hold the picture.
int MP_calcPixelPolarLight(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                           unsigned int, unsigned int, MP_Params *params)
{
    if (MP_EffectIsEmpty(width, height))
        return 0;
    const float G = MP_EffectSlider(params, 0) * 5.0f * 5.0f;
    const float curtainHeight = MP_EffectSlider(params, 1);
    const float E = 0.7f * MP_EffectSlider(params, 2);
    const float variant = MP_EffectSlider(params, 3);
    const float W = (float)width, H = (float)height;
    const float x1 = MP_EffectSlider(params, 4, 0) * W, y1 = MP_EffectSlider(params, 4, 1) * H;
    const float x2 = MP_EffectSlider(params, 4, 2) * W, y2 = MP_EffectSlider(params, 4, 3) * H;
    const float DX = x2 - x1, DY = y2 - y1;
    const float C = MP_max(1.0f, sqrtf(DX * DX + DY * DY) * 10.0f);
    float kC[3];
    for (int ch = 0; ch < 3; ++ch)
        kC[ch] = MP_EffectSlider(params, 5, 2 + ch) * G;

    PolarVars &v = TaskParamsV;
    unsigned short *kept = MP_EffectScratchImage(width, height);
    MP_EffectBuffer<Curtain> curtains = MP_EffectAlloc<Curtain>((size_t)C + 1);
    if (!kept || !curtains || MP_BeginKernelRun(v.run, width, height, source, dest, params, 7) != 0)
        return -1;
    if (v.run.full)
        MP_EffectCopyImage(kept, source, width, height);

    MP_UI_SetRandomSeed(305419896);
    for (int i = 0; (float)i < variant * 100.0f; ++i) {
        const int a = MP_rand(), b = MP_rand();
        MP_UI_SetRandomSeed((b << 15) + a);
    }
    const Frequencies fq = drawFrequencies();

    // The curtain walk: the rows the curtains can reach, and the curtains
    // that are drawn (those that move on along the line, lie inside the
    // columns 1 .. width - 2 and are bright enough).
    const float rowScale = curtainHeight * H, invH = 1.0f / H;
    const auto curtainHeightAt = [&](float a, float rel) {
        const int h = MP_EffectTrunc((0.1f * sinf(a * fq.fh1) + sinf(a * fq.fh2) * 0.05f + 0.7f) * rowScale *
                                         (rel * -0.8f + 1.0f),
                                     INT_MIN, INT_MAX);
        return h <= 0 ? 1 : h; // half-height 0 then
    };
    int S = (int)height, U = 0;
    float P = DX > 0.0f ? -1e9f : (DX < 0.0f ? 1e9f : 0.0f);
    size_t count = 0;
    for (int n = 0; (float)n < C; ++n) {
        const float t = (float)n / C;
        const float a = kPi * t * E;
        const float x = DX * t + x1 + DX * sinf(a * fq.fx1) * 0.05f + sinf(a * fq.fx2) * DX * 0.03f;
        const int X = MP_EffectTrunc(x, INT_MIN, INT_MAX);
        const int yb = MP_EffectTrunc(DY * t + y1, INT_MIN, INT_MAX);
        const int offset = MP_EffectTrunc((DY * sinf(a * fq.fy1) * 0.05f + sinf(a * fq.fy2) * DY * 0.03f) * 0.5f * E,
                                          INT_MIN / 4, INT_MAX / 4);
        // Height and top, with yb / height (driver) or yb x (1 / height)
        // (drawing); the row range covers both.
        const int h = curtainHeightAt(a, (float)yb / H), hDraw = curtainHeightAt(a, (float)yb * invH);
        const int top = yb + offset - (h >> 1), topDraw = yb + offset - (hDraw >> 1);
        if (X >= 0 && X < (int)width) {
            S = std::min({S, top, topDraw});
            U = std::max({U, top + h, topDraw + hDraw});
        }

        if (DX > 0.0f ? !(x > P) : (DX < 0.0f ? !(x < P) : false))
            continue;
        if (X <= 0 || X >= (int)width - 1)
            continue;
        const float edge = fabsf(0.5f * C - (float)n) * (1.0f / (0.5f * C));
        const float f = 1.0f - edge * edge;
        const float B = f * (sinf(a * fq.fb1) * 0.15f + sinf(a * fq.fb2) * 0.1f + sinf(a * fq.fb3) * 0.05f + 0.4f);
        if (!(B * G > 0.05f)) {
            P = x;
            continue;
        }
        Curtain &c = curtains[count++];
        c.X = X;
        c.top = topDraw;
        c.h = hDraw;
        c.step = 12.0f / (float)hDraw;
        const float phi = x - (float)X;
        for (int ch = 0; ch < 3; ++ch) {
            c.right[ch] = (int)(kC[ch] * B * 256.0f * phi);
            c.left[ch] = (int)(kC[ch] * B * 256.0f * (1.0f - phi));
        }
        P = x;
    }
    const int S1 = std::max(0, S), U1 = std::min(U, (int)height);

    MP_EffectCopyImage(dest, source, width, height);
    if (S1 < U1 && count > 0) {
        v.curtains = curtains.get();
        v.count = count;
        MP_RunRowBands(MP_Task_calcPixelPolarLight, MP_EffectTaskTemplate(v.run, &v), S1, U1);
        v.curtains = nullptr;
        v.count = 0;
    }
    if (v.run.full) {
        v.run.source = kept;
        MP_EffectBandedPass(v.run, MP_TaskLayer_calcPixelPolarLight, &v, 64, 0);
    }
    return 0;
}

} // extern "C"
