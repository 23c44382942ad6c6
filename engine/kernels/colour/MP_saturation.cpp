// Saturation, blend and tint kernels: point kernels that change the
// colourfulness or the colour of each pixel from that pixel alone.
//
// ColorIntensity, ColorVibrance and ColorLightShadow redistribute the
// pixel's channel sum through a logarithmic power curve (a larger exponent
// moves the sum toward the largest channel); ColorMix mixes toward a tint
// brought to the pixel's luminance; ColorTint lifts toward white;
// OriginalBlend moves the destination toward or away from a reference image;
// TiltColor tints with a weight that grows with the distance from a line.
#include "kernels/colour/MP_colour.h"

#include <algorithm>
#include <cmath>

namespace {

struct SaturationVars {
    int width = 0, height = 0;
    const uint16_t *source = nullptr;
    uint16_t *dest = nullptr;
    MP_PixelTail tail{};
    float strength = 0.0f;   // the slider p[0][0] as it is
    float k = 0.0f;          // strength or blend amount of the kernel
    MP_RGBf colour{};        // tint colour
    // TiltColor: the line, its inverse squared length, gradient and
    // luminance keeping.
    float x1 = 0.0f, y1 = 0.0f, dx = 0.0f, dy = 0.0f, a = 0.0f, g = 0.0f, keep = 0.0f;
};

SaturationVars TaskParamsV;

const SaturationVars &vars(const TaskFuncParams &p) { return *static_cast<const SaturationVars *>(p.vars); }

// Strength exponent of a slider value: 2.5 d below 0.5, else 10 (d - 0.375).
float strengthExponent(float d) { return d < 0.5f ? d * 0.25f * 10.0f : (d - 0.375f) * 10.0f; }

// Floored sample v / 65535 * 0.999 + 0.001 of ColorIntensity and ColorVibrance.
inline MP_RGBf loadFloored(const uint16_t *px)
{
    const MP_RGBf s = MP_LoadRGB16(px);
    return MP_RGBf{s.r * 0.999f + 0.001f, s.g * 0.999f + 0.001f, s.b * 0.999f + 0.001f};
}

// Channel-sum redistribution through the curve table T at the channel
// indexes: h x T[i] per channel, h = channel sum / sum of the three entries
// (1 when that sum is not above 0).
inline MP_RGBf redistribute(MP_RGBf s, const float *T, int ir, int ig, int ib)
{
    const float tr = T[ir], tg = T[ig], tb = T[ib];
    const float den = tr + tg + tb;
    const float h = den > 0.0f ? (s.r + s.g + s.b) / den : 1.0f;
    return MP_RGBf{h * tr, h * tg, h * tb};
}

inline MP_RGBf mixByMask(MP_RGBf s, MP_RGBf q, float M)
{
    const float keep = 1.0f - M;
    return MP_RGBf{s.r * keep + q.r * M, s.g * keep + q.g * M, s.b * keep + q.b * M};
}

// The log-curve redistribution of a floored pixel, limited to 1, mixed in
// by the luminance mask of MP_temp2_table.
inline MP_RGBf intensityEffect(const MP_Params *params, MP_RGBf s)
{
    MP_RGBf q = redistribute(s, MP_temp_table, MP_UnitIndex(s.r), MP_UnitIndex(s.g), MP_UnitIndex(s.b));
    q = MP_RGBf{std::min(1.0f, q.r), std::min(1.0f, q.g), std::min(1.0f, q.b)};
    return mixByMask(s, q, MP_temp2_table[MP_UnitIndex(MP_Luminance(params, s))]);
}

// ColorIntensity weighted per pixel: saturated pixels and hues near 30
// degrees change least.
inline MP_RGBf vibranceEffect(const MP_Params *params, float slider, MP_RGBf s)
{
    const MP_HSV hsv = MP_RGBToHSV(s);
    const float a = hsv.h;
    const float w = a >= 30.0f ? std::fabs(210.0f - a) / 180.0f : (150.0f + a) / 180.0f;
    const float W = slider >= 0.5f ? 1.0f - 0.5f * (sqrtf(w) + hsv.s) : 1.0f - (0.6f * hsv.s * hsv.s + 0.4f * slider);
    const MP_RGBf e = intensityEffect(params, s);
    const float keep = 1.0f - W;
    return MP_RGBf{s.r * keep + W * e.r, s.g * keep + W * e.g, s.b * keep + W * e.b};
}

// A pass over the rows: each pixel (sample offset i, column x, row y) takes
// effect(base, i, x, y) -> MP_RGBf from the base colour base(i), stored
// through layer and geometry over the base (Full) or limited to 0..1.
template <bool Full, class Base, class Effect>
inline void pointRows(const SaturationVars &v, const TaskFuncParams &p, Base &&base, Effect &&effect)
{
    for (int y = p.starty; y < p.endy; ++y)
        for (int x = 0; x < v.width; ++x) {
            const size_t i = 3 * ((size_t)y * v.width + x);
            const MP_RGBf b = base(i);
            if (Full)
                MP_FullPassPixelBase(v.tail, b, v.dest + i, x, y, [&](MP_RGBf c) { return effect(c, i, x, y); });
            else
                MP_StoreRGB16(v.dest + i, effect(b, i, x, y));
        }
}

inline MP_RGBf plainSample(const SaturationVars &v, size_t i) { return MP_LoadRGB16(v.source + i); }

template <bool Full> void intensityRows(TaskFuncParams p)
{
    const SaturationVars &v = vars(p);
    pointRows<Full>(
        v, p, [&](size_t i) { return loadFloored(v.source + i); },
        [&](MP_RGBf s, size_t, int, int) { return intensityEffect(p.params, s); });
}

template <bool Full> void vibranceRows(TaskFuncParams p)
{
    const SaturationVars &v = vars(p);
    pointRows<Full>(
        v, p, [&](size_t i) { return loadFloored(v.source + i); },
        [&](MP_RGBf s, size_t, int, int) { return vibranceEffect(p.params, v.strength, s); });
}

// Highlight curve (MP_temp_table) from mid-grey up, shadow curve
// (MP_temp2_table) below, faded in toward white and black; the raw samples
// index the curves.
template <bool Full> void lightShadowRows(TaskFuncParams p)
{
    const SaturationVars &v = vars(p);
    const MP_LumWeights14 w = MP_MakeLumWeights14(p.params);
    for (int y = p.starty; y < p.endy; ++y)
        for (int x = 0; x < v.width; ++x) {
            const size_t i = 3 * ((size_t)y * v.width + x);
            const uint16_t *px = v.source + i;
            auto effect = [&](MP_RGBf s) {
                const uint32_t lum = MP_FixedLuminance(w, px);
                const float l = (float)lum * MP_SAMPLE_TO_UNIT;
                const bool high = lum >= 32767;
                const float F = high ? (l - 0.5f) * 2.0f : (0.5f - l) * 2.0f;
                const MP_RGBf t = redistribute(s, high ? MP_temp_table : MP_temp2_table, px[0], px[1], px[2]);
                const float keep = 1.0f - F;
                return MP_RGBf{s.r * keep + t.r * F, s.g * keep + t.g * F, s.b * keep + t.b * F};
            };
            if (Full)
                MP_FullPassPixel(v.tail, px, v.dest + i, x, y, effect);
            else
                MP_StoreRGB16(v.dest + i, effect(MP_LoadRGB16(px)));
        }
}

// Mix by k toward the tint colour scaled to the pixel's luminance.
template <bool Full> void mixRows(TaskFuncParams p)
{
    const SaturationVars &v = vars(p);
    const float k = v.k;
    const MP_RGBf C = v.colour;
    const float den = MP_Luminance(p.params, C) + 0.001f;
    const float q = den != 0.0f ? k / den : 0.0f;
    const float keep = 1.0f - k;
    pointRows<Full>(
        v, p, [&](size_t i) { return plainSample(v, i); },
        [&](MP_RGBf s, size_t, int, int) {
            const float L = MP_Luminance(p.params, s);
            return MP_RGBf{s.r * keep + C.r * q * L, s.g * keep + C.g * q * L, s.b * keep + C.b * q * L};
        });
}

void tintRowsFull(TaskFuncParams p)
{
    const SaturationVars &v = vars(p);
    const float k = v.k;
    pointRows<true>(
        v, p, [&](size_t i) { return plainSample(v, i); },
        [&](MP_RGBf s, size_t, int, int) {
            const float M = MP_temp_table[MP_WrappedIndex(MP_Luminance(p.params, s) * 65535.0f)];
            const float keep = 1.0f - M;
            return MP_RGBf{s.r * keep + (s.r * (1.0f - k) + k) * M, s.g * keep + (s.g * (1.0f - k) + k) * M,
                           s.b * keep + (s.b * (1.0f - k) + k) * M};
        });
}

void tintRowsReduced(TaskFuncParams p)
{
    const SaturationVars &v = vars(p);
    const float k = v.k;
    const MP_LumWeights14 w = MP_MakeLumWeights14(p.params);
    const size_t n0 = (size_t)p.starty * v.width, n1 = (size_t)p.endy * v.width;
    for (size_t i = n0; i < n1; ++i) {
        const uint16_t *px = v.source + 3 * i;
        const float M = MP_temp_table[MP_FixedLuminance(w, px)];
        const float scale = (1.0f - M) + M * (1.0f - k), lift = 65535.0f * k * M;
        uint16_t *d = v.dest + 3 * i;
        // Within 0..65535 for strengths 0..1; the limit keeps others there.
        d[0] = (uint16_t)MP_SampleIndex((float)px[0] * scale + lift);
        d[1] = (uint16_t)MP_SampleIndex((float)px[1] * scale + lift);
        d[2] = (uint16_t)MP_SampleIndex((float)px[2] * scale + lift);
    }
}

// The destination toward (k > 0) or away from (k < 0) the source, weighted
// by the mask over the destination's luminance. Every destination pixel is
// read before it is written.
void originalBlendRowsFull(TaskFuncParams p)
{
    const SaturationVars &v = vars(p);
    const float k = v.k, own = 1.0f - k;
    pointRows<true>(
        v, p, [&](size_t i) { return MP_LoadRGB16(v.dest + i); },
        [&](MP_RGBf b, size_t i, int, int) {
            const MP_RGBf o = plainSample(v, i);
            const float M = MP_temp2_table[MP_UnitIndex(MP_Luminance(p.params, b))];
            const float keep = 1.0f - M;
            return MP_RGBf{b.r * keep + (o.r * k + b.r * own) * M, b.g * keep + (o.g * k + b.g * own) * M,
                           b.b * keep + (o.b * k + b.b * own) * M};
        });
}

void originalBlendRowsReduced(TaskFuncParams p)
{
    const SaturationVars &v = vars(p);
    const float k = v.k, own = 1.0f - k;
    const float lr = p.params->lumr, lg = p.params->lumg, lb = p.params->lumb;
    const size_t n0 = 3 * (size_t)p.starty * v.width, n1 = 3 * (size_t)p.endy * v.width;
    for (size_t i = n0; i < n1; i += 3) {
        const float B[3] = {(float)v.dest[i], (float)v.dest[i + 1], (float)v.dest[i + 2]};
        const float O[3] = {(float)v.source[i], (float)v.source[i + 1], (float)v.source[i + 2]};
        const float M = MP_temp2_table[MP_SampleIndex(lr * B[0] + lg * B[1] + lb * B[2])];
        const float keep = 1.0f - M;
        for (int c = 0; c < 3; ++c)
            v.dest[i + c] = (uint16_t)MP_SampleIndex(B[c] * keep + (O[c] * k + B[c] * own) * M);
    }
}

// Tint weight of pixel (x, y): 4 x gradient x its distance from the line in
// relative coordinates, limited to 1.
inline float tiltWeight(const SaturationVars &v, int x, int y)
{
    const float fx = (float)x * (1.0f / (float)v.width), fy = (float)y / (float)v.height;
    const float t = ((fx - v.x1) * v.dx + (fy - v.y1) * v.dy) * v.a;
    const float px = fx - (v.x1 + t * v.dx), py = fy - (v.y1 + t * v.dy);
    return std::min(1.0f, v.g * sqrtf(px * px + py * py));
}

void tiltRowsFull(TaskFuncParams p)
{
    const SaturationVars &v = vars(p);
    const MP_RGBf C = v.colour;
    const float keepLum = v.keep, rest = 1.0f - v.keep;
    pointRows<true>(
        v, p, [&](size_t i) { return plainSample(v, i); },
        [&](MP_RGBf s, size_t, int x, int y) {
            const float W = tiltWeight(v, x, y), own = 1.0f - W;
            const float lambda = MP_Luminance(p.params, s);
            const MP_RGBf u{s.r * own + C.r * lambda * W, s.g * own + C.g * lambda * W, s.b * own + C.b * lambda * W};
            const float f = lambda / (MP_Luminance(p.params, u) + 0.001f) * keepLum + rest;
            return MP_RGBf{std::min(1.0f, u.r * f), std::min(1.0f, u.g * f), std::min(1.0f, u.b * f)};
        });
}

// The same in 16-bit units: weights / 65535, tint x 65535.
void tiltRowsReduced(TaskFuncParams p)
{
    const SaturationVars &v = vars(p);
    const float lr = p.params->lumr / 65535.0f, lg = p.params->lumg / 65535.0f, lb = p.params->lumb / 65535.0f;
    const float C[3] = {v.colour.r * 65535.0f, v.colour.g * 65535.0f, v.colour.b * 65535.0f};
    const float keepLum = v.keep, rest = 1.0f - v.keep;
    for (int y = p.starty; y < p.endy; ++y)
        for (int x = 0; x < v.width; ++x) {
            const size_t i = 3 * ((size_t)y * v.width + x);
            const float S[3] = {(float)v.source[i], (float)v.source[i + 1], (float)v.source[i + 2]};
            const float W = tiltWeight(v, x, y), own = 1.0f - W;
            const float lambda = lr * S[0] + lg * S[1] + lb * S[2];
            float u[3];
            for (int c = 0; c < 3; ++c)
                u[c] = S[c] * own + C[c] * lambda * W;
            const float f = lambda / (lr * u[0] + lg * u[1] + lb * u[2] + 0.001f) * keepLum + rest;
            for (int c = 0; c < 3; ++c)
                v.dest[i + c] = (uint16_t)MP_SampleIndex(u[c] * f);
        }
}

// The frame of the seven drivers: fresh pass variables, the geometry slot
// with the layer slot before it, prepare(vars) for the kernel's own values
// and table passes, then the main pass.
template <class Prepare>
int runPointKernel(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                   MP_Params *params, int geometrySlot, MP_TaskFunc full, MP_TaskFunc reduced, Prepare &&prepare)
{
    if (width == 0 || height == 0)
        return 0;
    SaturationVars &v = TaskParamsV;
    v = SaturationVars{};
    v.width = (int)width;
    v.height = (int)height;
    v.source = source;
    v.dest = dest;
    MP_KernelRun run;
    return MP_RunPointKernel(run, width, height, source, dest, params, geometrySlot, full, reduced, &v, [&] {
        v.tail = run.tail;
        prepare(v);
    });
}

// The log curve of the strength exponent of p[0][0] (normalised to end at
// 1) into MP_temp_table, the mask p[1] into MP_temp2_table.
void fillLogCurveAndMask(MP_Params *params)
{
    const float e = strengthExponent(params->p[0][0]);
    const float norm = 1.0f / (float)std::pow(std::log(2.0), (double)e);
    MP_RunLogPowerTablePass(e, norm, MP_temp_table);
    MP_RunSplineTablePass(params, 1, MP_temp2_table);
}

} // namespace

extern "C" {

void MP_Task_calcPixelColorIntensity(TaskFuncParams p) { intensityRows<true>(p); }
void MP_Task_calcPixelColorIntensityReduced(TaskFuncParams p) { intensityRows<false>(p); }
void MP_Task_calcPixelColorVibrance(TaskFuncParams p) { vibranceRows<true>(p); }
void MP_Task_calcPixelColorVibranceReduced(TaskFuncParams p) { vibranceRows<false>(p); }
void MP_Task_calcPixelColorLightShadow(TaskFuncParams p) { lightShadowRows<true>(p); }
void MP_Task_calcPixelColorLightShadowReduced(TaskFuncParams p) { lightShadowRows<false>(p); }
void MP_Task_calcPixelColorMix(TaskFuncParams p) { mixRows<true>(p); }
void MP_Task_calcPixelColorMixReduced(TaskFuncParams p) { mixRows<false>(p); }
void MP_Task_calcPixelColorTint(TaskFuncParams p) { tintRowsFull(p); }
void MP_Task_calcPixelColorTintReduced(TaskFuncParams p) { tintRowsReduced(p); }

void MP_Task_calcPixelOriginalBlend(TaskFuncParams p) { originalBlendRowsFull(p); }
void MP_Task_calcPixelOriginalBlendReduced(TaskFuncParams p) { originalBlendRowsReduced(p); }
void MP_Task_calcPixelTiltColor(TaskFuncParams p) { tiltRowsFull(p); }
void MP_Task_calcPixelTiltColorReduced(TaskFuncParams p) { tiltRowsReduced(p); }

int MP_calcPixelColorIntensity(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                               unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut, MP_Params *params)
{
    return runPointKernel(width, height, source, dest, params, 3, MP_Task_calcPixelColorIntensity,
                          MP_Task_calcPixelColorIntensityReduced, [&](SaturationVars &) { fillLogCurveAndMask(params); });
}

int MP_calcPixelColorVibrance(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                              unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut, MP_Params *params)
{
    return runPointKernel(width, height, source, dest, params, 3, MP_Task_calcPixelColorVibrance,
                          MP_Task_calcPixelColorVibranceReduced, [&](SaturationVars &v) {
                              v.strength = params->p[0][0];
                              fillLogCurveAndMask(params);
                          });
}

int MP_calcPixelColorLightShadow(unsigned int width, unsigned int height, unsigned short *source,
                                 unsigned short *dest, unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut,
                                 MP_Params *params)
{
    return runPointKernel(width, height, source, dest, params, 3, MP_Task_calcPixelColorLightShadow,
                          MP_Task_calcPixelColorLightShadowReduced, [&](SaturationVars &) {
                              // Highlight curve into MP_temp_table, shadow curve into MP_temp2_table.
                              const float eH = strengthExponent(0.99f * params->p[0][0] + 0.01f);
                              const float eS = strengthExponent(0.99f * params->p[1][0] + 0.01f);
                              MP_RunLogPowerTablePass(eH, 1.0f / powf(logf(2.0f), eH), MP_temp_table);
                              MP_RunLogPowerTablePass(eS, 1.0f / powf(logf(2.0f), eS), MP_temp2_table);
                          });
}

// Any strength and colour are taken: the film-type pass runs it with
// negative strengths too.
int MP_calcPixelColorMix(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                         unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut, MP_Params *params)
{
    return runPointKernel(width, height, source, dest, params, 3, MP_Task_calcPixelColorMix,
                          MP_Task_calcPixelColorMixReduced, [&](SaturationVars &v) {
                              MP_RGBf c{params->p[1][2], params->p[1][3], params->p[1][4]};
                              if (!(c.r * c.r + c.g * c.g + c.b * c.b > 0.0f))
                                  c = MP_RGBf{0.57735f, 0.57735f, 0.57735f};
                              v.colour = c;
                              v.k = params->p[0][0];
                          });
}

int MP_calcPixelColorTint(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                          unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut, MP_Params *params)
{
    return runPointKernel(width, height, source, dest, params, 3, MP_Task_calcPixelColorTint,
                          MP_Task_calcPixelColorTintReduced, [&](SaturationVars &v) {
                              v.k = params->p[0][0];
                              MP_RunSplineTablePass(params, 1, MP_temp_table);
                          });
}

// The source is the reference image; the destination holds the image to
// blend and is read before it is written.
int MP_calcPixelOriginalBlend(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                              unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut, MP_Params *params)
{
    return runPointKernel(width, height, source, dest, params, 3, MP_Task_calcPixelOriginalBlend,
                          MP_Task_calcPixelOriginalBlendReduced, [&](SaturationVars &v) {
                              v.k = 2.0f * params->p[0][0] - 1.0f;
                              MP_RunSplineTablePass(params, 1, MP_temp2_table);
                          });
}

int MP_calcPixelTiltColor(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                          unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut, MP_Params *params)
{
    return runPointKernel(width, height, source, dest, params, 5, MP_Task_calcPixelTiltColor,
                          MP_Task_calcPixelTiltColorReduced, [&](SaturationVars &v) {
                              const float *line = params->p[2];
                              v.x1 = line[0];
                              v.y1 = line[1];
                              v.dx = line[2] - line[0];
                              v.dy = line[3] - line[1];
                              const float len2 = v.dx * v.dx + v.dy * v.dy;
                              v.a = len2 > 0.0f ? 1.0f / len2 : 999.99994f;
                              v.g = 4.0f * params->p[0][0];
                              v.colour = MP_RGBf{params->p[3][2], params->p[3][3], params->p[3][4]};
                              v.keep = params->p[1][0];
                          });
}

} // extern "C"
