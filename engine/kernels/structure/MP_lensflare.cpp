// Lens glow and lens flare: light from a point source. The glow is a star of
// rays around the light; the flare adds a chain of ghosts and rings along
// the line from the light through the image centre and beyond, as stray
// light in a lens does. Both add the light of a fixed table of elements to
// the source, then blend the kept source with that result when a layer
// mode, an opacity or a geometry set asks for it.
#include "MP_calc.h"
#include "MP_imagepasses.h"
#include "MP_kernels.h"
#include "MP_runtime.h"
#include "kernels/MP_effectframe.h"
#include "kernels/structure/MP_lightkernels.h"

#include <algorithm>
#include <cmath>

namespace {

// A light element: place t on the axis from the light (0) to the image
// centre (1), radius factor k, colour weights, ray amount q, profile type.
struct LensElement {
    float t, k, R, G, B, q;
    int type;
};

constexpr LensElement kGlowElements[] = {
    {0.0f, 2.0f, 1.0f, 1.0f, 1.0f, 1.0f, 2},
    {0.0f, 2.0f, 1.0f, 1.0f, 1.0f, 0.0f, 5},
};

constexpr LensElement kFlareElements[] = {
    {-0.72f, 0.11f, 0.12f, 0.12f, 0.26f, 0.5f, 3}, {-0.55f, 0.04f, 0.12f, 0.28f, 0.16f, 0.2f, 2},
    {-0.3f, 0.15f, 0.16f, 0.15f, 0.1f, 0.2f, 1},   {0.0f, 2.0f, 0.8f, 0.8f, 0.8f, 1.0f, 2},
    {0.0f, 2.0f, 0.8f, 0.8f, 0.8f, 0.0f, 5},       {0.0f, 0.43f, 0.08f, 0.04f, 0.04f, 0.3f, 4},
    {0.55f, 0.1f, 0.1f, 0.1f, 0.26f, 0.5f, 3},     {0.6f, 0.2f, 0.12f, 0.12f, 0.26f, 0.5f, 3},
    {0.65f, 0.13f, 0.15f, 0.2f, 0.25f, 0.5f, 3},   {0.9f, 0.11f, 0.18f, 0.17f, 0.12f, 0.5f, 3},
    {1.05f, 0.01f, 0.1f, 0.3f, 0.1f, 0.2f, 2},     {1.2f, 0.02f, 0.1f, 0.2f, 0.1f, 0.2f, 2},
    {1.38f, 0.12f, 0.18f, 0.17f, 0.12f, 0.5f, 3},  {1.53f, 0.17f, 0.18f, 0.17f, 0.12f, 0.5f, 3},
    {1.58f, 0.08f, 0.18f, 0.17f, 0.12f, 0.5f, 3},  {1.82f, 0.09f, 0.08f, 0.14f, 0.06f, 0.5f, 3},
    {1.85f, 0.04f, 0.06f, 0.08f, 0.16f, 0.2f, 2},  {2.3f, 0.28f, 0.19f, 0.17f, 0.04f, 0.5f, 3},
    {2.7f, 0.5f, 0.1f, 0.1f, 0.1f, 0.3f, 4},       {3.3f, 0.9f, 0.09f, 0.05f, 0.03f, 0.3f, 4},
};

constexpr int kMaxElements = (int)(sizeof kFlareElements / sizeof kFlareElements[0]);

// An element placed for this run.
struct PlacedElement {
    float ex, ey, r;   // centre and radius in pixels
    float col[3];      // colour times strength
    float rp, iv, b;   // r^n, its inverse, inner bound (flare rings)
    int xl, xr;        // column bounds (flare)
    float q;
    int type;
};

struct LensVars {
    MP_EffectRun run;
    bool flare = false;
    int count = 0;
    PlacedElement elements[kMaxElements];
    float n = 2.0f;          // shape exponent
    float rays = 3.0f;       // N
    float depth = 0.0f;      // ray depth p[4]
    const float *xPow = nullptr;  // |ex - x|^n of every element and column
    float *rowSums = nullptr;     // one row of three floats per band of a block
};

LensVars TaskParamsV;

const LensVars &varsOf(const TaskFuncParams &tp) { return *static_cast<const LensVars *>(tp.vars); }

// Weight of an element of the given profile type at ray-modulated value v.
inline float profile(int type, float v)
{
    switch (type) {
    case 1: { // disc with a bright rim
        const float z = 1.0f - v;
        return z < 0.9f ? z / 0.9f : (z - 0.9f) * -10.0f + 1.0f;
    }
    case 2: // cone
        return v * v;
    case 3: { // disc with a softer bright rim
        const float z = 1.0f - sqrtf(sqrtf(v * v * v));
        return z < 0.9f ? z / 0.9f : (z - 0.9f) * -10.0f + 1.0f;
    }
    case 4: { // thin ring
        const float z = 1.0f - v;
        if (z < 0.9f)
            return 0.0f;
        return z < 0.95f ? (z - 0.9f) * 20.0f : (z - 0.95f) * -20.0f + 1.0f;
    }
    case 5: // sharp core
        return v * v * v * v;
    default:
        return 0.0f;
    }
}

inline unsigned short toSample(float c)
{
    if (c < 0.0f)
        return 0;
    return c > 1.0f ? (unsigned short)65535 : (unsigned short)(int)(c * 65535.0f);
}

// Effect rows: the source plus the light of every element that reaches the
// pixel, in table order. The glow culls elements by the task's rows, the
// flare by row and by column bounds.
template <bool Flare> void lensRows(const TaskFuncParams &tp)
{
    const LensVars &v = varsOf(tp);
    const int w = (int)v.run.width;
    float *sum = v.rowSums + (size_t)tp.part * 3 * (size_t)w;
    bool active[kMaxElements];
    for (int e = 0; e < v.count; ++e) {
        const PlacedElement &el = v.elements[e];
        active[e] = Flare || !((float)tp.starty > el.ey + el.r || el.ey - el.r >= (float)tp.endy);
    }
    for (int y = tp.starty; y < tp.endy; ++y) {
        const size_t row = 3 * (size_t)w * (size_t)y;
        const unsigned short *src = v.run.source + row;
        for (int i = 0; i < 3 * w; ++i)
            sum[i] = (float)src[i] * MP_SAMPLE_TO_UNIT;
        const float fy = (float)y;
        for (int e = 0; e < v.count; ++e) {
            const PlacedElement &el = v.elements[e];
            if (!active[e])
                continue;
            if (Flare && !(el.ey - el.r <= fy && fy <= el.ey + el.r))
                continue;
            const float dy = el.ey - fy;
            const float yPow = powf(fabsf(dy), v.n);
            const float *xPow = v.xPow + (size_t)e * (size_t)w;
            const int x0 = Flare ? std::max(el.xl, 0) : 0, x1 = Flare ? std::min(el.xr, w - 1) : w - 1;
            for (int x = x0; x <= x1; ++x) {
                const float d = xPow[x] + yPow;
                if (!(d < el.rp) || (Flare && !(el.b < d)))
                    continue;
                const float g = 1.0f - sqrtf(d * el.iv);
                float val;
                if (el.q == 0.0f) {
                    val = g;
                } else {
                    const float dx = el.ex - (float)x;
                    val = ((v.depth * sinf(atan2f(dy, dx) * v.rays) * 0.5f + 0.5f) * el.q + (1.0f - el.q)) * g;
                }
                const float h = profile(el.type, val);
                float *s = sum + 3 * (size_t)x;
                s[0] = s[0] + h * el.col[0];
                s[1] = s[1] + h * el.col[1];
                s[2] = s[2] + h * el.col[2];
            }
        }
        unsigned short *dst = v.run.dest + row;
        for (int i = 0; i < 3 * w; ++i)
            dst[i] = toSample(sum[i]);
    }
}

void blendRows(TaskFuncParams p)
{
    const LensVars &v = varsOf(p);
    MP_BlendEffectRows(v.run.tail, v.run.source, v.run.dest, v.run.dest, (int)v.run.width, p.starty, p.endy);
}

// One element placed for the light at (cx, cy), radius unit `half`.
PlacedElement place(const LensElement &e, float cx, float cy, float W, float H, float half, float size, float S,
                    const float colour[3], float n, bool flare)
{
    PlacedElement p{};
    p.ex = cx + e.t * (0.5f * W - cx);
    p.ey = cy + e.t * (0.5f * H - cy);
    p.r = half * e.k * (2.0f * size);
    p.col[0] = e.R * S * colour[0];
    p.col[1] = e.G * S * colour[1];
    p.col[2] = e.B * S * colour[2];
    p.rp = powf(p.r, n);
    p.iv = p.rp > 0.0f ? 1.0f / p.rp : 1.0f;
    p.b = flare && e.type == 4 ? powf(0.85f * p.r, n) : 0.0f;
    // The centre is a free position: bounds are formed only from a finite,
    // representable value (an element beyond them reaches no column).
    p.xl = MP_EffectTrunc(p.ex - p.r, -(1 << 30), 1 << 30);
    p.xr = MP_EffectTrunc(p.ex + p.r, -(1 << 30), 1 << 30);
    p.q = e.q;
    p.type = e.type;
    return p;
}

// Slots: strength p[0], size p[1], shape p[2], rays p[3], ray depth p[4]
// (sliders 0..1), light position p[5][0..1] (free), colour p[6][2..4],
// layer slot 7, geometry slot 8. The effect pass reads the source and
// writes dest pixel by pixel; the scratch image keeps the source for the
// blend, so source and dest may be one buffer.
int runLens(bool flare, unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
            MP_Params *params)
{
    if (MP_EffectIsEmpty(width, height))
        return 0;
    const float size = MP_EffectSlider(params, 1);
    const float n = (0.5f + (MP_EffectSlider(params, 2) - 0.5f) * 0.8f) * 4.0f;
    const float raySlider = MP_EffectSlider(params, 3);
    const float S = flare ? 2.0f * MP_EffectSlider(params, 0) : MP_EffectSlider(params, 0);
    const float rays = flare ? (float)((int)((0.01f + raySlider) * 47.0f) + 3) : 47.0f * raySlider + 3.0f;
    const float lx = params->p[5][0], ly = params->p[5][1];
    float colour[3];
    for (int c = 0; c < 3; ++c)
        colour[c] = MP_EffectSlider(params, 6, 2 + c) + 0.001f;
    const float norm = sqrtf(colour[0] * colour[0] + colour[1] * colour[1] + colour[2] * colour[2]);
    for (float &c : colour)
        c = c / norm;

    const LensElement *table = flare ? kFlareElements : kGlowElements;
    const int count = flare ? kMaxElements : (int)(sizeof kGlowElements / sizeof kGlowElements[0]);
    MP_EffectBuffer<float> xPow = MP_EffectAlloc<float>((size_t)count * width);
    MP_EffectBuffer<float> rowSums = MP_EffectAlloc<float>((size_t)MP_TaskCount() * 3 * width);
    if (!xPow || !rowSums)
        return -1;
    LensVars &v = TaskParamsV;
    unsigned short *kept = MP_EffectBeginWithScratchImage(v.run, width, height, source, dest, params, 8);
    if (!kept)
        return -1;
    // The kept source is read only by the blend.
    if (v.run.full)
        MP_EffectCopyImage(kept, source, width, height);

    const float W = (float)width, H = (float)height;
    const float half = 0.5f * MP_min(W, H);
    const float cx = lx * W, cy = ly * H;
    v.flare = flare;
    v.count = count;
    v.n = n;
    v.rays = rays;
    v.depth = MP_EffectSlider(params, 4);
    for (int e = 0; e < count; ++e) {
        v.elements[e] = place(table[e], cx, cy, W, H, half, size, S, colour, n, flare);
        float *xp = xPow.get() + (size_t)e * width;
        for (unsigned int x = 0; x < width; ++x)
            xp[x] = powf(fabsf(v.elements[e].ex - (float)x), n);
    }
    v.xPow = xPow.get();
    v.rowSums = rowSums.get();

    MP_RowBlockOptions bands{};
    bands.rowsPerTask = 64;
    bands.progressEvery = 1;
    bands.numbered = 1;
    MP_RunRowBlocks(flare ? MP_Task_calcPixelLensFlare : MP_Task_calcPixelLensGlow, MP_EffectTaskTemplate(v.run, &v),
                    (int)height, &bands);
    v.xPow = nullptr;
    v.rowSums = nullptr;
    if (!v.run.full)
        return 0;

    // Blend: the kept source under the effect in dest, written back into dest.
    v.run.source = kept;
    MP_EffectBandedPass(v.run, flare ? MP_Task_blendPixelLensFlare : MP_Task_blendPixelLensGlow, &v, 64, 0);
    return 0;
}

} // namespace

extern "C" {

void MP_Task_calcPixelLensGlow(TaskFuncParams p) { lensRows<false>(p); }
void MP_Task_calcPixelLensFlare(TaskFuncParams p) { lensRows<true>(p); }
void MP_Task_blendPixelLensGlow(TaskFuncParams p) { blendRows(p); }
void MP_Task_blendPixelLensFlare(TaskFuncParams p) { blendRows(p); }

int MP_calcPixelLensGlow(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                         unsigned int, unsigned int, MP_Params *params)
{
    return runLens(false, width, height, source, dest, params);
}

int MP_calcPixelLensFlare(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                          unsigned int, unsigned int, MP_Params *params)
{
    return runLens(true, width, height, source, dest, params);
}

} // extern "C"
