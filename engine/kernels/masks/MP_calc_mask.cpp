// Mask operators and the effect mask store's blend.
//
// A mask kernel computes its criterion into the store's calc plane (with the
// brightness term of "Luminanz addieren"), normalises it, smooths it,
// normalises again, optionally inverts it, narrows the store's mask with it
// (the smaller of the two per pixel), normalises the mask and may overlay it
// on the picture. Slot values are limited to 0..1 (not a number counts as 0)
// before they are used.
#include "kernels/masks/MP_calc_mask.h"

#include "MP_blur.h"
#include "MP_detailmask.h"
#include "MP_imagepasses.h"
#include "MP_masks.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iterator>

namespace {

// Pass variables of the mask kernels and the store's blend.
struct MaskVars {
    int width = 0, height = 0;
    float s = 0.0f;                   // strength slider ("Toleranz" for the colour)
    float e = 0.0f;                   // brightness term factor, -1..1
    float black = 0.0f, white = 0.0f; // luminance band of the min/max kernel
    float colour[3] = {};             // the colour kernel's chosen colour
    int show = 0;                     // overlay weight 0..16384
    int min = 0, max = 0;             // range of the plane being normalised
    const uint16_t *source = nullptr;    // working image read by the criteria
    const uint16_t *luminance = nullptr; // luminance plane of the source
    const uint16_t *image = nullptr;     // blend: the picture before the operator
    const uint16_t *mask = nullptr;      // mask read (intersect: the calc plane)
    uint16_t *dest = nullptr;            // plane or working image written
    int bandmin[MP_MASK_BANDS] = {};
    int bandmax[MP_MASK_BANDS] = {};
    MP_DetailMaskVars detail{}; // the detail criterion's view of the above
};

MaskVars TaskParamsV;

constexpr float K = MP_SAMPLE_TO_UNIT;

const MaskVars &vars(const TaskFuncParams &tp) { return *static_cast<const MaskVars *>(tp.vars); }

TaskFuncParams passTemplate(MP_Params *params)
{
    TaskFuncParams t{};
    t.params = params;
    t.vars = &TaskParamsV;
    return t;
}

// Sample range [begin, end) of the task's rows of a one-sample plane.
struct Samples {
    size_t begin, end;
};
Samples samples(const TaskFuncParams &tp)
{
    const size_t W = (size_t)vars(tp).width;
    return Samples{(size_t)tp.starty * W, (size_t)tp.endy * W};
}

// The strength curve of slot 0: a floor that falls with the strength and a
// power from about 5 (s = 0) through 1 (s = 0.5) to about 0.001 (s = 1).
struct StrengthCurve {
    float t0, power;
    explicit StrengthCurve(float s) : t0(MP_MaskCurveFloor(s))
    {
        if (s >= 0.5f) {
            const float q = (s - 0.5f) * 1.999f;
            power = 1.0f - q * q;
        } else {
            const float q = (0.5f - s) * 1.999f;
            power = 1.0f + 4.0f * (q * q);
        }
    }
    int operator()(float x) const { return MP_MaskCurveValue(t0, x, power); }
};

// Writes the criterion of every pixel of the task's rows into the calc
// plane: value(i, x, y) plus the brightness term, at most 65535.
template <class Value> void criterionRows(const TaskFuncParams &tp, Value value)
{
    const MaskVars &v = vars(tp);
    const size_t W = (size_t)v.width;
    for (int y = tp.starty; y < tp.endy; ++y)
        for (int x = 0; x < v.width; ++x) {
            const size_t i = (size_t)y * W + (size_t)x;
            v.dest[i] = (uint16_t)std::min(65535, value(i, x, y) + MP_MaskLuminanceTerm(v.luminance[i], v.e));
        }
}

// Criterion by luminance level (with the brightness term) of the kernels
// whose criterion depends on the luminance alone, filled before their pass.
uint16_t g_levels[65536];

// Fills the level table's range [starty, endy) with value(L) plus the
// brightness term, at most 65535.
template <class Value> void levelRange(const TaskFuncParams &tp, Value value)
{
    const float e = vars(tp).e;
    for (int L = tp.starty; L < tp.endy; ++L)
        g_levels[L] = (uint16_t)std::min(65535, value(L) + MP_MaskLuminanceTerm(L, e));
}

// A criterion x of the luminance l through the strength curve.
template <class X> void curveLevels(const TaskFuncParams &tp, X x)
{
    const StrengthCurve curve(vars(tp).s);
    levelRange(tp, [&](int L) { return curve(x((float)L * K)); });
}

void luminanceLevels(TaskFuncParams tp)
{
    curveLevels(tp, [](float l) { return l; });
}

void shadowLevels(TaskFuncParams tp)
{
    curveLevels(tp, [](float l) { return std::max(0.0f, (1.0f - l) * 2.0f - 1.0f); });
}

void highlightLevels(TaskFuncParams tp)
{
    curveLevels(tp, [](float l) { return std::max(0.0f, l * 2.0f - 1.0f); });
}

// 65535 inside the band black' <= l <= white', else 0.
void bandLevels(TaskFuncParams tp)
{
    const float black = vars(tp).black, white = vars(tp).white;
    levelRange(tp, [=](int L) {
        const float l = (float)L * K;
        return black <= l && l <= white ? 65535 : 0;
    });
}

// The gradation curve in the scratch table.
void curveTableLevels(TaskFuncParams tp)
{
    levelRange(tp, [](int L) { return (int)MP_UnitToSample(MP_temp_table[L]); });
}

// Normalised value by distance d from the plane's minimum:
// 4 x (d x 16383 / (max - min)), filled for d in 0..max - min.
uint16_t g_stretch[65536];

void stretchLevels(TaskFuncParams tp)
{
    const MaskVars &v = vars(tp);
    const int range = v.max - v.min;
    for (int d = tp.starty; d < tp.endy; ++d)
        g_stretch[d] = (uint16_t)std::min(65535, 4 * (d * 16383 / range));
}

// The criterion pass of the luminance kernels: the level table read by the
// pixel's luminance.
void lookupLevels(const TaskFuncParams &tp)
{
    const MaskVars &v = vars(tp);
    const Samples r = samples(tp);
    for (size_t i = r.begin; i < r.end; ++i)
        v.dest[i] = g_levels[v.luminance[i]];
}

// A criterion x of the pixel's colour through the strength curve.
template <class X> void colourCriterion(const TaskFuncParams &tp, X x)
{
    const StrengthCurve curve(vars(tp).s);
    const uint16_t *src = vars(tp).source;
    criterionRows(tp, [&](size_t i, int, int) { return curve(x(src + 3 * i)); });
}

// Share of channel c in the pixel's sum, squared.
template <int C> void channelCriterion(const TaskFuncParams &tp)
{
    colourCriterion(tp, [](const uint16_t *px) {
        const float q = (float)px[C] / (float)(px[0] + px[1] + px[2] + 1);
        return q * q;
    });
}

// Slot value limited to 0..1 (not a number counts as 0); 0 for no slot.
float slotValue(const MP_Params &p, int slot) { return slot < 0 ? 0.0f : MP_Clamp01(p.p[slot][0]); }

// Where a kernel finds its controls (slot numbers, -1 where it has none),
// and what it prepares beside them.
struct MaskKernel {
    MP_TaskFunc criterion;
    int strength, smooth, lumadd, invert, show;
    void (*prepare)(const MP_Params &params);
    MP_TaskFunc levels; // fills the level table before the criterion (luminance kernels)
};

// The eleven mask kernels' common course; 0, -1 without memory for the
// luminance plane, -2 without a store or for a picture of another size than
// the store's.
int runMaskKernel(const MaskKernel &k, unsigned int width, unsigned int height, uint16_t *source,
                  uint16_t *dest, MP_Params *params)
{
    uint16_t *calc = MP_FXMaskBufferGetCalcBuffer();
    uint16_t *mask = MP_FXMaskBufferGetMask();
    if (!calc || !mask)
        return -2;
    if ((int)width != MP_FXMaskBufferGetWidth() || (int)height != MP_FXMaskBufferGetHeight())
        return -2;
    if (!params)
        return -1;
    const int w = (int)width, h = (int)height;
    const float smoothing = slotValue(*params, k.smooth);
    const float invert = slotValue(*params, k.invert);
    const float show = slotValue(*params, k.show);

    uint16_t *lum = static_cast<uint16_t *>(std::malloc((size_t)w * (size_t)h * sizeof(uint16_t)));
    if (!lum)
        return -1;
    if (k.prepare)
        k.prepare(*params);
    MP_Mask_LuminanceMap(source, lum, w, h, params);

    TaskParamsV.width = w;
    TaskParamsV.height = h;
    TaskParamsV.s = slotValue(*params, k.strength);
    TaskParamsV.e = MP_DetailBrightnessTerm(slotValue(*params, k.lumadd));
    TaskParamsV.source = source;
    TaskParamsV.luminance = lum;
    TaskParamsV.dest = calc;
    TaskParamsV.detail = MP_DetailMaskVars{};
    TaskParamsV.detail.width = w;
    TaskParamsV.detail.height = h;
    TaskParamsV.detail.lumpic = lum;
    TaskParamsV.detail.mask = calc;
    TaskParamsV.detail.noisefloor = TaskParamsV.s;
    TaskParamsV.detail.detail = TaskParamsV.e;
    if (k.levels)
        MP_RunTableRanges(k.levels, passTemplate(params), 65536);
    MP_RunRowBands(k.criterion, passTemplate(params), 0, h);

    MP_Mask_Normalize(calc, w, h, params);
    MP_Mask_Blur(calc, w, h, smoothing * 50.0f * params->previewscalingfactor);
    MP_Mask_Normalize(calc, w, h, params);
    MP_Mask_Invert(calc, w, h, (int)(invert + 0.4f), params);
    MP_Mask_ToFinal(mask, calc, w, h, params);
    MP_Mask_Normalize(mask, w, h, params);
    MP_Mask_Show(dest, mask, w, h, (int)(show * 16384.0f), params);
    std::free(lum);
    return 0;
}

void prepareColour(const MP_Params &p)
{
    for (int c = 0; c < 3; ++c)
        TaskParamsV.colour[c] = MP_Clamp01(p.p[5][2 + c]);
}

// black' = b x 0.999, white' = w x 0.999 + 0.001, at least a thousandth
// above black'.
void prepareBand(const MP_Params &p)
{
    TaskParamsV.black = slotValue(p, 0) * 0.999f;
    TaskParamsV.white = slotValue(p, 1) * 0.999f + 0.001f;
    if (!(TaskParamsV.white > TaskParamsV.black))
        TaskParamsV.white = TaskParamsV.black + 0.001f;
}

// The gradation curve of slot 4 (x0, y0 ... x5, y5) into the scratch table.
void prepareCurve(const MP_Params &p)
{
    float c[12];
    for (int i = 0; i < 12; ++i)
        c[i] = MP_Clamp01(p.p[4][i]);
    MP_cubicSplineTable(0, 65536, MP_temp_table, c[0], c[2], c[4], c[6], c[8], c[10], c[1], c[3], c[5], c[7],
                        c[9], c[11]);
}

const MaskKernel kDetail{MP_Mask_TaskPre_Details, 0, 1, 2, 3, 4, nullptr, nullptr};
const MaskKernel kLuminance{MP_Mask_TaskPre_Luminance, 0, 1, 2, 3, 4, nullptr, luminanceLevels};
const MaskKernel kSaturation{MP_Mask_TaskPre_Saturation, 0, 1, 2, 3, 4, nullptr, nullptr};
const MaskKernel kColor{MP_Mask_TaskPre_Color, 0, 1, 2, 3, 4, prepareColour, nullptr};
const MaskKernel kHighlights{MP_Mask_TaskPre_Highlights, 0, 1, 2, 3, 4, nullptr, highlightLevels};
const MaskKernel kShadows{MP_Mask_TaskPre_Shadows, 0, 1, 2, 3, 4, nullptr, shadowLevels};
const MaskKernel kChannelR{MP_Mask_TaskPre_ChannelR, 0, 1, 2, 3, 4, nullptr, nullptr};
const MaskKernel kChannelG{MP_Mask_TaskPre_ChannelG, 0, 1, 2, 3, 4, nullptr, nullptr};
const MaskKernel kChannelB{MP_Mask_TaskPre_ChannelB, 0, 1, 2, 3, 4, nullptr, nullptr};
const MaskKernel kMinMax{MP_Mask_TaskPre_MinMax, -1, 2, 3, 4, 5, prepareBand, bandLevels};
const MaskKernel kGradation{MP_Mask_TaskPre_Gradation, -1, 0, 1, 2, 3, prepareCurve, curveTableLevels};

} // namespace

extern "C" {

// --- Steps ---------------------------------------------------------------------

void MP_Mask_LuminanceMap(const unsigned short *source, unsigned short *luminance, int width, int height,
                          MP_Params *params)
{
    TaskParamsV.width = width;
    TaskParamsV.height = height;
    TaskParamsV.source = source;
    TaskParamsV.dest = luminance;
    MP_RunRowBands(MP_Mask_TaskPreLumPic_calcPixelMask, passTemplate(params), 0, height);
}

void MP_Mask_Normalize(unsigned short *plane, int width, int height, MP_Params *params)
{
    TaskParamsV.width = width;
    TaskParamsV.height = height;
    TaskParamsV.dest = plane;
    std::fill(std::begin(TaskParamsV.bandmin), std::end(TaskParamsV.bandmin), 65535);
    std::fill(std::begin(TaskParamsV.bandmax), std::end(TaskParamsV.bandmax), 0);
    MP_QueueNumberedRowBands(MP_Mask_TaskPreMinMax_calcPixelMask, passTemplate(params), 0, height,
                             std::min(MP_TaskCount(), MP_MASK_BANDS));
    C_WaitTasks();
    TaskParamsV.min = *std::min_element(std::begin(TaskParamsV.bandmin), std::end(TaskParamsV.bandmin));
    TaskParamsV.max = *std::max_element(std::begin(TaskParamsV.bandmax), std::end(TaskParamsV.bandmax));
    if (TaskParamsV.min < TaskParamsV.max) {
        MP_RunTableRanges(stretchLevels, passTemplate(params), TaskParamsV.max - TaskParamsV.min + 1);
        MP_RunRowBands(MP_Mask_TaskPreNorm_calcPixelMask, passTemplate(params), 0, height);
    }
}

void MP_Mask_Blur(unsigned short *plane, int width, int height, float radius)
{
    if (radius >= 1.0f)
        MP_BlurUnsignedShortPlaneByMode(radius, radius > 1.0f ? 2 : 1, width, height, plane);
}

void MP_Mask_Invert(unsigned short *plane, int width, int height, int flag, MP_Params *params)
{
    if (flag == 0)
        return;
    TaskParamsV.width = width;
    TaskParamsV.height = height;
    TaskParamsV.dest = plane;
    MP_RunRowBands(MP_Mask_TaskPreInvert_calcPixelMask, passTemplate(params), 0, height);
}

void MP_Mask_ToFinal(unsigned short *mask, const unsigned short *calc, int width, int height, MP_Params *params)
{
    TaskParamsV.width = width;
    TaskParamsV.height = height;
    TaskParamsV.dest = mask;
    TaskParamsV.mask = calc;
    MP_RunRowBands(MP_Mask_TaskPreToFinal_calcPixelMask, passTemplate(params), 0, height);
}

void MP_Mask_Show(unsigned short *destination, const unsigned short *mask, int width, int height, int show,
                  MP_Params *params)
{
    if (show <= 2)
        return;
    TaskParamsV.width = width;
    TaskParamsV.height = height;
    TaskParamsV.dest = destination;
    TaskParamsV.mask = mask;
    TaskParamsV.show = std::min(show, 16384);
    MP_RunRowBands(MP_Mask_TaskPreShow_calcPixelMask, passTemplate(params), 0, height);
}

// --- Plane passes ----------------------------------------------------------------

void MP_Mask_TaskPreLumPic_calcPixelMask(TaskFuncParams tp)
{
    const MaskVars &v = vars(tp);
    MP_LuminanceRows(v.source, v.dest, v.width, tp.starty, tp.endy, tp.params);
}

void MP_Mask_TaskPreMinMax_calcPixelMask(TaskFuncParams tp)
{
    MaskVars &v = *static_cast<MaskVars *>(tp.vars);
    if (tp.part < 0 || tp.part >= MP_MASK_BANDS)
        return;
    const Samples r = samples(tp);
    int lo = 65535, hi = 0;
    for (size_t i = r.begin; i < r.end; ++i) {
        lo = std::min(lo, (int)v.dest[i]);
        hi = std::max(hi, (int)v.dest[i]);
    }
    v.bandmin[tp.part] = lo;
    v.bandmax[tp.part] = hi;
}

void MP_Mask_TaskPreNorm_calcPixelMask(TaskFuncParams tp)
{
    const MaskVars &v = vars(tp);
    const Samples r = samples(tp);
    const int lo = v.min;
    for (size_t i = r.begin; i < r.end; ++i)
        v.dest[i] = g_stretch[v.dest[i] - lo];
}

void MP_Mask_TaskPreInvert_calcPixelMask(TaskFuncParams tp)
{
    const MaskVars &v = vars(tp);
    const Samples r = samples(tp);
    for (size_t i = r.begin; i < r.end; ++i)
        v.dest[i] = (uint16_t)~v.dest[i];
}

void MP_Mask_TaskPreToFinal_calcPixelMask(TaskFuncParams tp)
{
    const MaskVars &v = vars(tp);
    const Samples r = samples(tp);
    for (size_t i = r.begin; i < r.end; ++i)
        v.dest[i] = std::min(v.dest[i], v.mask[i]);
}

void MP_Mask_TaskPreShow_calcPixelMask(TaskFuncParams tp)
{
    const MaskVars &v = vars(tp);
    const Samples r = samples(tp);
    const uint32_t k = (uint32_t)v.show, rest = 16384u - k;
    for (size_t i = r.begin; i < r.end; ++i) {
        const uint32_t m = k * v.mask[i];
        uint16_t *px = v.dest + 3 * i;
        for (int c = 0; c < 3; ++c) {
            const uint32_t t = (m + px[c] * rest) >> 14;
            px[c] = (uint16_t)(int)((float)t * K * 65535.0f);
        }
    }
}

void MP_Mask_TaskBlendMask(TaskFuncParams tp)
{
    const MaskVars &v = vars(tp);
    const Samples r = samples(tp);
    for (size_t i = r.begin; i < r.end; ++i) {
        const uint32_t m = v.mask[i] >> 2, rest = 16384u - m;
        const uint16_t *im = v.image + 3 * i;
        uint16_t *d = v.dest + 3 * i;
        for (int c = 0; c < 3; ++c)
            d[c] = (uint16_t)((im[c] * rest + d[c] * m) >> 14);
    }
}

// --- Criteria --------------------------------------------------------------------

// The luminance kernels read the level table their kernel filled.
void MP_Mask_TaskPre_Luminance(TaskFuncParams tp) { lookupLevels(tp); }
void MP_Mask_TaskPre_Shadows(TaskFuncParams tp) { lookupLevels(tp); }
void MP_Mask_TaskPre_Highlights(TaskFuncParams tp) { lookupLevels(tp); }
void MP_Mask_TaskPre_MinMax(TaskFuncParams tp) { lookupLevels(tp); }
void MP_Mask_TaskPre_Gradation(TaskFuncParams tp) { lookupLevels(tp); }

void MP_Mask_TaskPre_ChannelR(TaskFuncParams tp) { channelCriterion<0>(tp); }
void MP_Mask_TaskPre_ChannelG(TaskFuncParams tp) { channelCriterion<1>(tp); }
void MP_Mask_TaskPre_ChannelB(TaskFuncParams tp) { channelCriterion<2>(tp); }

void MP_Mask_TaskPre_Saturation(TaskFuncParams tp)
{
    colourCriterion(tp, [](const uint16_t *px) {
        const float r = (float)px[0] * K, g = (float)px[1] * K, b = (float)px[2] * K;
        const float mx = std::max(r, std::max(g, b)), mn = std::min(r, std::min(g, b));
        float c = mx - mn;
        if (!(c > 0.0f))
            c = 0.001f;
        return mx == 0.0f ? 0.0f : std::clamp(c / mx, 0.0f, 1.0f);
    });
}

void MP_Mask_TaskPre_Color(TaskFuncParams tp)
{
    const float *colour = vars(tp).colour;
    colourCriterion(tp, [colour](const uint16_t *px) {
        const float vr = 1.0f - fabsf(colour[0] - (float)px[0] * K);
        const float vg = 1.0f - fabsf(colour[1] - (float)px[1] * K);
        const float vb = 1.0f - fabsf(colour[2] - (float)px[2] * K);
        const float m = (vr * vr + vg * vg + vb * vb) / 3.0f;
        return powf(m, 4.0f);
    });
}

// Local deviation of the luminance plane: the masked filters' detail
// measure and curve, with the pass variables' strength and brightness term.
void MP_Mask_TaskPre_Details(TaskFuncParams tp)
{
    tp.vars = const_cast<MP_DetailMaskVars *>(&vars(tp).detail);
    MP_TaskPreDetf323x3_calcPixelMask(tp);
}

// --- Store blend -------------------------------------------------------------------

void MP_MT_BlendMaskToImage(int width, int height, const unsigned short *image, unsigned short *destination,
                            const unsigned short *mask)
{
    if (!image || !destination || !mask || width <= 0 || height <= 0)
        return;
    const bool storeBuffer = image == MP_FXMaskBufferGetImage() || mask == MP_FXMaskBufferGetMask();
    if (storeBuffer && (width != MP_FXMaskBufferGetWidth() || height != MP_FXMaskBufferGetHeight()))
        return;
    TaskParamsV.width = width;
    TaskParamsV.height = height;
    TaskParamsV.image = image;
    TaskParamsV.dest = destination;
    TaskParamsV.mask = mask;
    MP_RunRowBands(MP_Mask_TaskBlendMask, passTemplate(nullptr), 0, height);
}

// --- Drivers ---------------------------------------------------------------------

#define MP_MASK_DRIVER(Name, layout)                                                                    \
    int MP_calcPixel##Name(unsigned int width, unsigned int height, unsigned short *source,             \
                           unsigned short *dest, unsigned int, unsigned int, MP_Params *params)          \
    {                                                                                                   \
        return runMaskKernel(layout, width, height, source, dest, params);                              \
    }
MP_MASK_DRIVER(MaskDetail, kDetail)
MP_MASK_DRIVER(MaskLuminance, kLuminance)
MP_MASK_DRIVER(MaskSaturation, kSaturation)
MP_MASK_DRIVER(MaskColor, kColor)
MP_MASK_DRIVER(MaskHighlights, kHighlights)
MP_MASK_DRIVER(MaskShadows, kShadows)
MP_MASK_DRIVER(MaskChannelR, kChannelR)
MP_MASK_DRIVER(MaskChannelG, kChannelG)
MP_MASK_DRIVER(MaskChannelB, kChannelB)
MP_MASK_DRIVER(MaskMinMax, kMinMax)
MP_MASK_DRIVER(MaskGradation, kGradation)
#undef MP_MASK_DRIVER

// Empties the effect mask store; the picture is not touched.
int MP_calcPixelMaskRemove(unsigned int, unsigned int, unsigned short *, unsigned short *, unsigned int,
                           unsigned int, MP_Params *)
{
    MP_FXMaskBufferFree();
    return 0;
}

} // extern "C"
