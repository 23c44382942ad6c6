// Local min-max sharpening.
//
// Both kernels look at the luminance of the pixel's 3 x 3 neighbourhood
// (rows clamped at the top and bottom, columns clamped or, in panorama mode,
// wrapped around) and scale the pixel's channels by one factor:
//
// - Sharpen stretches the pixel between lo = mn / 2 and hi = mx / 2 + 32768
//   (mn, mx the neighbourhood's extremes), faded in with the neighbourhood's
//   contrast and masked by a luminance curve; layer blend and geometry.
// - SubSharpen, a light sub-step of composite processing, stretches between
//   limits mixed from the pixel's own luminance and the extremes by an edge
//   weight; geometry only, all arithmetic in the 16-bit scale.
#include "MP_calc.h"
#include "kernels/denoise/MP_denoise3x3.h"
#include "kernels/denoise/MP_morph.h"
#include "kernels/sharpen/MP_minmaxsharpen.h"

using namespace MP_denoise3x3;

namespace {

struct MinMaxVars {
    int width, height;
    float strength;               // s, 0..1
    float edge;                   // SubSharpen: k, 0..1
    const unsigned short *source;
    unsigned short *dest;
    unsigned short *lum;          // luminance buffer (the engine scratch buffer)
    bool panorama;
    MP_PixelTail tail;
};

MinMaxVars TaskParamsV;
TaskFuncParams TaskParams;

const MinMaxVars &varsOf(const TaskFuncParams &tp) { return *static_cast<const MinMaxVars *>(tp.vars); }

// Darkest and brightest luminance of the neighbourhood.
struct Extremes {
    int mn, mx;
};

inline Extremes extremes(const Window &w)
{
    int mn = 65535, mx = 0;
    for (int dy = 0; dy < 3; ++dy)
        for (int dx = 0; dx < 3; ++dx) {
            const int l = *w.at(dy, dx);
            mn = l < mn ? l : mn;
            mx = l > mx ? l : mx;
        }
    return Extremes{mn, mx};
}

// Calls pixel(x, y, src, dst, L0, extremes) for every pixel of the rows of a
// task, with L0 the pixel's buffered luminance.
template <class Pixel> void forEachPixel(const TaskFuncParams &tp, Pixel pixel)
{
    const MinMaxVars &v = varsOf(tp);
    const int W = v.width, H = v.height;
    Window w;
    for (int y = tp.starty; y < tp.endy; ++y) {
        windowRows(w, v.lum, W, H, y, 1);
        for (int x = 0; x < W; ++x) {
            windowColumns(w, W, x, v.panorama, 1);
            const size_t i = (size_t)y * (size_t)W + (size_t)x;
            pixel(x, y, v.source + 3 * i, v.dest + 3 * i, (int)*w.at(1, 1), extremes(w));
        }
    }
}

// --- Sharpen -------------------------------------------------------------------

MP_RGBf sharpenEffect(float s, MP_RGBf o, int L0, Extremes e)
{
    MP_RGBf E = o;
    if (e.mx - e.mn > 0) {
        float q = (float)(e.mx - e.mn) * 0.00030518044f;
        float rest;
        if (q > 1.0f) {
            q = 1.0f;
            rest = 0.0f;
        } else {
            rest = 1.0f - q;
        }
        const int lo = e.mn >> 1, hi = (e.mx >> 1) + 32768;
        const float ratio =
            L0 == 0 ? 0.0f : (float)(L0 - lo) / ((float)(hi - lo) * ((float)L0 * MP_SAMPLE_TO_UNIT));
        const float factor = 1.0f - s + s * (ratio * q + rest);
        E = MP_RGBf{o.r * factor, o.g * factor, o.b * factor};
    }
    const float v = MP_temp2_table[L0];
    const float keep = 1.0f - v;
    return MP_RGBf{o.r * keep + E.r * v, o.g * keep + E.g * v, o.b * keep + E.b * v};
}

template <bool Full> void sharpenRows(const TaskFuncParams &tp)
{
    const MinMaxVars &v = varsOf(tp);
    forEachPixel(tp, [&](int x, int y, const unsigned short *src, unsigned short *dst, int L0, Extremes e) {
        const auto effect = [&](MP_RGBf o) { return sharpenEffect(v.strength, o, L0, e); };
        if (Full)
            MP_FullPassPixel(v.tail, src, dst, x, y, effect);
        else
            MP_StoreRGB16(dst, effect(MP_LoadRGB16(src)));
    });
}

// --- SubSharpen ----------------------------------------------------------------

template <bool Geometry> void subSharpenRows(const TaskFuncParams &tp)
{
    const MinMaxVars &v = varsOf(tp);
    const LumWeights lw = lumWeights(tp.params, 16384.0f);
    const float s = v.strength;
    const int kk = (int)(16384.0f * v.edge);
    forEachPixel(tp, [&](int x, int y, const unsigned short *src, unsigned short *dst, int, Extremes e) {
        float g = 1.0f;
        if (Geometry) {
            g = MP_PixelGeometryOpacity(v.tail, x, y);
            if (!(g > 0.0f)) {
                dst[0] = src[0], dst[1] = src[1], dst[2] = src[2];
                return;
            }
        }
        const int L0 = (int)(uint16_t)lw.of(src);
        const int a = (16384 - kk) * L0;
        const float lo = (float)(a + kk * e.mn) * 4.656684e-10f;
        const float hi = (float)(a + kk * e.mx) * 4.656684e-10f + 0.5f;
        const float l = (float)L0 * MP_SAMPLE_TO_UNIT;
        const float D = 1.0f - s + s * (l - lo) / ((hi - lo) * (l + 0.001f));
        MP_RGBf c{(float)src[0], (float)src[1], (float)src[2]};
        MP_RGBf out{c.r * D, c.g * D, c.b * D};
        out = MP_RGBf{out.r > 65535.0f ? 65535.0f : out.r, out.g > 65535.0f ? 65535.0f : out.g,
                      out.b > 65535.0f ? 65535.0f : out.b};
        if (Geometry && g < 1.0f)
            out = MP_GeometryBlend(c, out, g);
        dst[0] = (unsigned short)(int)out.r;
        dst[1] = (unsigned short)(int)out.g;
        dst[2] = (unsigned short)(int)out.b;
    });
}

// Common start of both drivers: the pass variables and the luminance
// buffer. False when the scratch buffer cannot be had.
bool start(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest, MP_Params *params)
{
    auto *lum = static_cast<unsigned short *>(MP_UpdateBuffer((size_t)width * (size_t)height * 2));
    if (!lum)
        return false;
    MinMaxVars &v = TaskParamsV;
    v = MinMaxVars{};
    v.width = (int)width;
    v.height = (int)height;
    v.strength = MP_Clamp01(params->p[0][0]);
    v.source = source;
    v.dest = dest;
    v.lum = lum;
    v.panorama = MP_UI_GetPanoramaMode() != 0;
    TaskParams = TaskFuncParams{};
    TaskParams.endx = (int)width;
    TaskParams.params = params;
    TaskParams.vars = &v;
    return true;
}

} // namespace

extern "C" {

void MP_TaskPre2_calcPixelSharpen(TaskFuncParams tp)
{
    const MinMaxVars &v = varsOf(tp);
    MP_LuminanceRows(v.source, v.lum, v.width, tp.starty, tp.endy, tp.params);
}

void MP_TaskPre2_calcPixelSubSharpen(TaskFuncParams tp) { MP_TaskPre2_calcPixelSharpen(tp); }

void MP_TaskPre1_calcPixelSharpen(TaskFuncParams tp)
{
    fillCurveTable(MP_temp2_table, tp.starty, tp.endy, tp.params->p[1]);
}

void MP_Task_calcPixelSharpen(TaskFuncParams tp) { sharpenRows<true>(tp); }
void MP_Task_calcPixelSharpenReduced(TaskFuncParams tp) { sharpenRows<false>(tp); }
void MP_Task_calcPixelSubSharpen(TaskFuncParams tp) { subSharpenRows<true>(tp); }
void MP_Task_calcPixelSubSharpenReduced(TaskFuncParams tp) { subSharpenRows<false>(tp); }

// Slots: 0 strength, 1 luminance curve, 2 layer, 3 geometry. Progress after
// every eighth row block.
int MP_calcPixelSharpen(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                        unsigned int, unsigned int, MP_Params *params)
{
    if (width == 0 || height == 0)
        return 0;
    if (!start(width, height, source, dest, params))
        return -1;
    if (MP_calcPrepareGeometry(width, height, 3, params) != 0)
        return -1;
    TaskParamsV.tail = MP_MakePixelTail(params, 2);
    MP_RunRowBands(MP_TaskPre2_calcPixelSharpen, TaskParams, 0, (int)height);
    MP_RunTableRanges(MP_TaskPre1_calcPixelSharpen, TaskParams, 65536);
    const bool full = MP_UseFullPass(params, 2) != 0;
    MP_RunMainRowBlocks(full ? MP_Task_calcPixelSharpen : MP_Task_calcPixelSharpenReduced, TaskParams, (int)height,
                        64, 8);
    return 0;
}

// Slots: 0 strength, 1 edge weight, 2 geometry (no layer slot).
int MP_calcPixelSubSharpen(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                           unsigned int, unsigned int, MP_Params *params)
{
    if (width == 0 || height == 0)
        return 0;
    if (MP_calcPrepareGeometry(width, height, 2, params) != 0)
        return -1;
    if (!start(width, height, source, dest, params))
        return -1;
    TaskParamsV.edge = MP_Clamp01(params->p[1][0]);
    TaskParamsV.tail = MP_MakePixelTail(params, -1);
    MP_RunRowBands(MP_TaskPre2_calcPixelSubSharpen, TaskParams, 0, (int)height);
    MP_RunMainRowBlocks(params->geometry_needed ? MP_Task_calcPixelSubSharpen : MP_Task_calcPixelSubSharpenReduced,
                        TaskParams, (int)height, 64, 8);
    return 0;
}

} // extern "C"
