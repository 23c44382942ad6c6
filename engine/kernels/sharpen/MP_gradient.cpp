// Gradient passes: the gradient map of a working image and the blend of an
// effect image through it.
//
// Every pixel's luminance slope is measured over a superquadric window with
// antisymmetric weights sign(d) R / (|d| + 1): the weighted differences
// between the centre and its neighbours, horizontally and vertically, each
// normalised by the sum of the absolute weights of the pixels inside the
// picture, so that a pixel at the border is measured on the same scale as
// one inside. A power curve shapes the slope into the map.
#include "MP_calc.h"
#include "MP_imagepasses.h"
#include "kernels/sharpen/MP_gradient.h"

#include <algorithm>
#include <cmath>

namespace {

const MP_GradientVars &varsOf(const TaskFuncParams &tp) { return *static_cast<const MP_GradientVars *>(tp.vars); }

int windowRadius(int R) { return std::clamp(R, 1, MP_GRADIENT_MAX_RADIUS); }

// The slope D of every pixel of the task's rows, handed to store(index, D).
template <class Store> void gradientRows(const TaskFuncParams &tp, Store store)
{
    const MP_GradientVars &v = varsOf(tp);
    const MP_Params *params = tp.params;
    const int W = v.width, H = v.height, R = windowRadius(v.R);
    const float lr = params->lumr, lg = params->lumg, lb = params->lumb;
    const float *w = MP_SlopeWeights();     // w(d) at w[d]
    const float *aw = MP_SlopeWeightsAbs(); // |w(d)|
    for (int y = tp.starty; y < tp.endy; ++y)
        for (int x = 0; x < W; ++x) {
            const size_t i = (size_t)y * (size_t)W + (size_t)x;
            const unsigned short *s = v.source + 3 * i;
            const float C = (float)s[0] * MP_SAMPLE_TO_UNIT * lr + (float)s[1] * MP_SAMPLE_TO_UNIT * lg +
                            (float)s[2] * MP_SAMPLE_TO_UNIT * lb;
            float Sx = 0.0f, Sy = 0.0f, Ax = 0.0f, Ay = 0.0f;
            for (int dy = std::max(-R, -y); dy <= std::min(R, H - 1 - y); ++dy) {
                // The window row's half-width can exceed R by one (it is
                // rounded up to an odd width); the weights end at R.
                const int h = std::clamp((int)params->lx[MP_LX_CENTER + dy], 0, R);
                const int a = std::max(-h, -x), b = std::min(h, W - 1 - x);
                const float *L = v.lum + (size_t)(y + dy) * (size_t)W + (size_t)x;
                const float wy = w[dy];
                for (int dx = a; dx <= b; ++dx) {
                    const float d = C - L[dx];
                    Sx = Sx + d * w[dx];
                    Sy = Sy + d * wy;
                    Ax = Ax + aw[dx];
                }
                Ay = Ay + (float)(b - a + 1) * aw[dy];
            }
            const float gx = Ax > 0.0f ? Sx * 5.0f / Ax : Sx;
            const float gy = Ay > 0.0f ? Sy * 5.0f / Ay : Sy;
            store(i, fabsf(gx) + fabsf(gy));
        }
}

inline unsigned short curveValue(int index) { return (unsigned short)(int)(MP_temp_table[index] * 65535.0f); }

} // namespace

extern "C" {

void MP_TaskPre1_calcPixelGradient(TaskFuncParams tp)
{
    const float gamma = varsOf(tp).gamma;
    for (int i = tp.starty; i < tp.endy; ++i)
        MP_temp_table[i] = powf((float)i * MP_SAMPLE_TO_UNIT, gamma);
}

void MP_TaskPre2_calcPixelGradient(TaskFuncParams tp)
{
    const MP_GradientVars &v = varsOf(tp);
    MP_LuminanceFloatRows(v.source, v.lum, v.width, tp.starty, tp.endy, tp.params);
}

void MP_Task_calcPixelCalcGradient(TaskFuncParams tp)
{
    unsigned short *map = varsOf(tp).map;
    gradientRows(tp, [map](size_t i, float D) { map[i] = curveValue(D > 1.0f ? 65535 : (int)(D * 65535.0f)); });
}

void MP_Task_calcPixelCalcInvertedGradient(TaskFuncParams tp)
{
    unsigned short *map = varsOf(tp).map;
    gradientRows(tp, [map](size_t i, float D) {
        map[i] = curveValue(D > 1.0f ? 0 : (int)((1.0f - D) * 65535.0f));
    });
}

void MP_Taskblend_calcPixelGradient(TaskFuncParams tp)
{
    const MP_GradientVars &v = varsOf(tp);
    const MP_PixelTail tail{tp.params, v.layertype, v.layeropa, tp.params->geometry_needed != 0};
    const size_t W = (size_t)v.width;
    for (int y = tp.starty; y < tp.endy; ++y)
        for (size_t x = 0; x < W; ++x) {
            const size_t i = (size_t)y * W + x;
            MP_FullPassPixel(tail, v.source + 3 * i, v.dest + 3 * i, (int)x, y, [&](MP_RGBf o) {
                const float B = (float)v.map[i] * MP_SAMPLE_TO_UNIT * v.strength;
                const MP_RGBf e = MP_LoadRGB16(v.effect + 3 * i);
                const float keep = 1.0f - B;
                return MP_RGBf{e.r * B + o.r * keep, e.g * B + o.g * keep, e.b * B + o.b * keep};
            });
        }
}

void MP_Taskblend_calcPixelGradientReduced(TaskFuncParams tp)
{
    const MP_GradientVars &v = varsOf(tp);
    const int k = (int)(16384.0f * v.strength);
    const size_t W = (size_t)v.width;
    for (int y = tp.starty; y < tp.endy; ++y)
        for (size_t x = 0; x < W; ++x) {
            const size_t i = (size_t)y * W + x;
            const int e = ((v.map[i] >> 2) * k) >> 14;
            for (int c = 0; c < 3; ++c)
                v.dest[3 * i + c] =
                    (unsigned short)((v.source[3 * i + c] * (16384 - e) + v.effect[3 * i + c] * e) >> 14);
        }
}

void MP_FillGradientWeightRows(int R) { MP_FillSlopeWeightRows(windowRadius(R), MP_SLOPE_WEIGHTS_HARMONIC); }

void MP_RunGradientMap(TaskFuncParams tmpl, int inverted, int progress)
{
    const MP_GradientVars &v = varsOf(tmpl);
    MP_RunTableRanges(MP_TaskPre1_calcPixelGradient, tmpl, 65536);
    MP_RunRowBands(MP_TaskPre2_calcPixelGradient, tmpl, 0, v.height);
    MP_FillGradientWeightRows(v.R);
    MP_RunMainRowBlocks(inverted ? MP_Task_calcPixelCalcInvertedGradient : MP_Task_calcPixelCalcGradient, tmpl,
                        v.height, 64, progress ? 1 : 0);
}

} // extern "C"
