// Mirrors about a column (HorMirror) or a row (VerMirror), and a water
// reflection below a horizon row (Reflection).
#include "MP_calc.h"
#include "MP_interpol.h"
#include "kernels/MP_effectframe.h"

#include <cmath>

namespace {

// --- Mirrors ----------------------------------------------------------------------

// s in -1..1: |s| is the weight of the mirror image; s < 0 replaces the side
// before the axis by the mirror of the side after it, s > 0 the side after
// it by the mirror of the side before it. The axis itself keeps its colour.
struct MirrorVars {
    MP_EffectRun run;
    unsigned short *target = nullptr;
    float s = 0.0f;
    int axis = 0; // column or row, limited to -1..size (the same result as any axis beyond)
};
MirrorVars s_horMirror, s_verMirror;

// The pixel at (x, y) of the source as 0..1, optionally weighted with its
// mirror image; `along` is the coordinate across the axis, n its size.
template <bool Full, bool Columns> void mirrorRows(const TaskFuncParams &tp)
{
    const MirrorVars &v = *static_cast<const MirrorVars *>(tp.vars);
    const int w = (int)v.run.width;
    const int n = Columns ? w : (int)v.run.height;
    const unsigned short *src = v.run.source;
    const float s = v.s;
    for (int y = tp.starty; y < tp.endy; ++y) {
        for (int x = 0; x < w; ++x) {
            const size_t i = 3 * ((size_t)y * (size_t)w + (size_t)x);
            const int at = Columns ? x : y;
            const int m = 2 * v.axis - at;
            const unsigned short *mirror = nullptr;
            float ws = 1.0f, wm = 0.0f;
            if (s < 0.0f && at < v.axis && m < n) {
                ws = s + 1.0f, wm = -s;
            } else if (s > 0.0f && at > v.axis && m >= 0) {
                ws = 1.0f - s, wm = s;
            }
            if (wm != 0.0f)
                mirror = src + (Columns ? 3 * ((size_t)y * (size_t)w + (size_t)m) : 3 * ((size_t)m * (size_t)w + (size_t)x));
            const unsigned short *p = src + i;
            auto effect = [&]() {
                MP_RGBf c{(float)p[0] * MP_SAMPLE_TO_UNIT * ws, (float)p[1] * MP_SAMPLE_TO_UNIT * ws,
                          (float)p[2] * MP_SAMPLE_TO_UNIT * ws};
                if (mirror) {
                    c.r += (float)mirror[0] * wm * MP_SAMPLE_TO_UNIT;
                    c.g += (float)mirror[1] * wm * MP_SAMPLE_TO_UNIT;
                    c.b += (float)mirror[2] * wm * MP_SAMPLE_TO_UNIT;
                }
                return c;
            };
            if (Full)
                MP_FullPassPixel(v.run.tail, p, v.target + i, x, y, [&](MP_RGBf) { return effect(); });
            else
                MP_StoreRGB16(v.target + i, effect());
        }
    }
}

int runMirror(MirrorVars &v, bool columns, unsigned int width, unsigned int height, unsigned short *source,
              unsigned short *dest, MP_Params *params, MP_TaskFunc full, MP_TaskFunc reduced)
{
    if (MP_EffectIsEmpty(width, height))
        return 0;
    v.s = MP_EffectSlider(params, 0) * 2.0f - 1.0f;
    const int n = columns ? (int)width : (int)height;
    const float position = columns ? (float)width * params->p[1][0] : params->p[1][1] * (float)height;
    v.axis = MP_EffectTrunc(position, -1, n);
    unsigned short *scratch = MP_EffectBeginWithScratchImage(v.run, width, height, source, dest, params, 3);
    if (!scratch)
        return -1;
    v.target = scratch;
    MP_RunKernelMainPass(v.run, full, reduced, &v, 64, 8);
    MP_EffectCopyBack(v.run, scratch);
    return 0;
}

// --- Reflection -------------------------------------------------------------------

struct ReflectionVars {
    MP_EffectRun run;
    unsigned short *target = nullptr;
    float d = 0.0f;       // strength
    float stretch = 0.0f; // 2 x slider - 0.5; the factor is 1 + this
    float e = 0.0f;       // wave amount
    float horizon = 0.0f; // fraction of the height
};
ReflectionVars s_reflection;

// Columns [startx, endx) of every row. At and below the horizon each pixel
// mixes its source (weight 1 - d) with the source row mirrored about the
// horizon, stretched and rippled, fading with the square root of the
// distance; above it the source stays.
template <bool Full> void reflectionColumns(const TaskFuncParams &tp)
{
    const ReflectionVars &v = *static_cast<const ReflectionVars *>(tp.vars);
    const int w = (int)v.run.width, h = (int)v.run.height;
    const float H = (float)h;
    const float yh = H * v.horizon;
    const float k = 1.0f + v.stretch;
    const unsigned short *src = v.run.source;
    for (int y = 0; y < h; ++y) {
        const float Y = (float)y;
        const bool below = Y >= yh;
        float fade = 0.0f, ys = 0.0f;
        if (below) {
            const float u = (Y - yh) / H;
            fade = (1.0f - powf(u, 0.5f)) * v.d;
            const float ph = (Y / H) * 3.1415927f;
            const float wave = (sinf(67.73521f * ph * v.e) + cosf(v.e * (ph * 91.56325f))) * 0.05f * H *
                               (fabsf(yh - Y) / H) * v.e;
            ys = yh - ((3.0f * u * wave) / H + u) * k * H;
            if (!(ys >= 0.0f))
                ys = 0.0f;
            if (ys > H - 1.0f)
                ys = H - 1.0f;
        }
        for (int x = tp.startx; x < tp.endx; ++x) {
            const size_t i = 3 * ((size_t)y * (size_t)w + (size_t)x);
            const unsigned short *p = src + i;
            auto effect = [&]() {
                MP_RGBf c = MP_LoadRGB16(p);
                if (below) {
                    const MP_RGBf r = MP_tex2D16intBilinear(w, h, src, (float)x, ys);
                    c.r = c.r * (1.0f - v.d) + fade * r.r;
                    c.g = c.g * (1.0f - v.d) + fade * r.g;
                    c.b = c.b * (1.0f - v.d) + fade * r.b;
                }
                return c;
            };
            if (Full)
                MP_FullPassPixel(v.run.tail, p, v.target + i, x, y, [&](MP_RGBf) { return effect(); });
            else
                MP_StoreRGB16(v.target + i, effect());
        }
    }
}

} // namespace

extern "C" {

void MP_Task_calcPixelHorMirror(TaskFuncParams p) { mirrorRows<true, true>(p); }
void MP_Task_calcPixelHorMirrorReduced(TaskFuncParams p) { mirrorRows<false, true>(p); }
void MP_Task_calcPixelVerMirror(TaskFuncParams p) { mirrorRows<true, false>(p); }
void MP_Task_calcPixelVerMirrorReduced(TaskFuncParams p) { mirrorRows<false, false>(p); }
void MP_Task_calcPixelReflection(TaskFuncParams p) { reflectionColumns<true>(p); }
void MP_Task_calcPixelReflectionReduced(TaskFuncParams p) { reflectionColumns<false>(p); }

// Slots: strength p[0] (0.5 none), axis position p[1] (column from [0]);
// layer slot 2; geometry slot 3.
int MP_calcPixelHorMirror(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                          unsigned int, unsigned int, MP_Params *params)
{
    return runMirror(s_horMirror, true, width, height, source, dest, params, MP_Task_calcPixelHorMirror,
                     MP_Task_calcPixelHorMirrorReduced);
}

// Slots as HorMirror, the axis row from p[1][1].
int MP_calcPixelVerMirror(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                          unsigned int, unsigned int, MP_Params *params)
{
    return runMirror(s_verMirror, false, width, height, source, dest, params, MP_Task_calcPixelVerMirror,
                     MP_Task_calcPixelVerMirrorReduced);
}

// Slots: strength p[0], vertical stretch p[1], waves p[2], horizon row
// p[3][1]; layer slot 4; geometry slot 5. The tasks split the columns.
int MP_calcPixelReflection(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                           unsigned int, unsigned int, MP_Params *params)
{
    if (MP_EffectIsEmpty(width, height))
        return 0;
    ReflectionVars &v = s_reflection;
    v.d = MP_EffectSlider(params, 0);
    v.stretch = 2.0f * MP_EffectSlider(params, 1) - 0.5f;
    v.e = MP_EffectSlider(params, 2);
    v.horizon = params->p[3][1];
    unsigned short *scratch = MP_EffectBeginWithScratchImage(v.run, width, height, source, dest, params, 5);
    if (!scratch)
        return -1;
    v.target = scratch;
    MP_EffectCopyImage(scratch, source, width, height);
    MP_RunColumnBandBlocks(v.run.full ? MP_Task_calcPixelReflection : MP_Task_calcPixelReflectionReduced,
                           MP_EffectTaskTemplate(v.run, &v), (int)width, (int)height, 8);
    MP_EffectCopyBack(v.run, scratch);
    return 0;
}

} // extern "C"
