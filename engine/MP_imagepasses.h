// Image passes shared by several filter families: the spatial weight table
// of the windowed kernels, the 14-bit luminance plane of a working image and
// the merge of an effect image over its source.
#ifndef TAVINOR_MP_IMAGEPASSES_H
#define TAVINOR_MP_IMAGEPASSES_H

#include "MP_calc.h"

#include <stddef.h>
#include <stdint.h>

// Largest window radius: the spatial table holds offsets -500..500.
#define MP_MAX_BL_KERNELSIZE 500
#define MP_LOCALEXP_SIDE 1001
// Largest radius of the signed slope weights: they hold offsets -50..50.
#define MP_MAX_LT_KERNELSIZE 50

#ifdef __cplusplus
extern "C" {
#endif

// Spatial weights of the windowed kernels: entry (K + 500) * 1001 + (P + 500)
// for row offset K and column offset P. Every run that reads it refills the
// offsets of its own window first.
extern float localexp[MP_LOCALEXP_SIDE * MP_LOCALEXP_SIDE];

// Fills the rows K0..K1 (inclusive) of localexp for the column offsets
// -radius..radius: MP_exp_table[min(65535, trunc((K^2 + P^2) * factor))].
// Rows and radius must lie within -500..500.
void MP_FillLocalexpRows(int K0, int K1, int radius, float factor);

// Slope weights of the relief, streak and gradient passes, kept in the first
// two rows of localexp: the signed weight w(d) at index 50 + d, its absolute
// value at 1001 + 50 + d. Harmonic: sign(d) R / (|d| + 1). Bell:
// sign(d) exp(-d^2 / R^2) / (3.1415927 R^2). Both are 0 at d = 0. Only the
// offsets -R..R are written (R taken as 1..50), so a reader limits its
// window to R: the entries beyond hold what an earlier run left there.
#define MP_SLOPE_WEIGHTS_HARMONIC 0
#define MP_SLOPE_WEIGHTS_BELL 1
void MP_FillSlopeWeightRows(int R, int shape);

#ifdef __cplusplus
}

// Row K of localexp, indexed by the column offset (-500..500).
inline float *MP_LocalexpRow(int K)
{
    return localexp + (size_t)(K + MP_MAX_BL_KERNELSIZE) * MP_LOCALEXP_SIDE + MP_MAX_BL_KERNELSIZE;
}

// The slope weights w(d) and |w(d)| of MP_FillSlopeWeightRows, indexed by
// the offset d (-50..50).
inline const float *MP_SlopeWeights() { return localexp + MP_MAX_LT_KERNELSIZE; }
inline const float *MP_SlopeWeightsAbs() { return localexp + MP_LOCALEXP_SIDE + MP_MAX_LT_KERNELSIZE; }

// The record's luminance weights in 14-bit fixed point: trunc(w * 16384),
// each limited to 0..16384 so that no weighted sum of 16-bit samples leaves
// 32 bits.
struct MP_LumWeights14 {
    uint32_t r, g, b;
};
// trunc(w * scale), limited to 0..scale.
inline uint32_t MP_LumWeightScaled(float w, float scale)
{
    const float v = w * scale;
    return v > 0.0f ? (v < scale ? (uint32_t)(int)v : (uint32_t)(int)scale) : 0u;
}
inline uint32_t MP_LumWeight14(float w) { return MP_LumWeightScaled(w, 16384.0f); }
inline MP_LumWeights14 MP_MakeLumWeights14(const MP_Params *params)
{
    return MP_LumWeights14{MP_LumWeight14(params->lumr), MP_LumWeight14(params->lumg), MP_LumWeight14(params->lumb)};
}
// The same with another scale (kernels that use 16383 in place of 16384).
inline MP_LumWeights14 MP_MakeLumWeightsScaled(const MP_Params *params, float scale)
{
    return MP_LumWeights14{MP_LumWeightScaled(params->lumr, scale), MP_LumWeightScaled(params->lumg, scale),
                           MP_LumWeightScaled(params->lumb, scale)};
}
// (R * wr + G * wg + B * wb) >> 14 of one pixel, limited to 65535 (weights
// summing to more than 1 could exceed it).
inline uint32_t MP_FixedLuminance(const MP_LumWeights14 &w, const uint16_t *px)
{
    const uint32_t l = (px[0] * w.r + px[1] * w.g + px[2] * w.b) >> 14;
    return l < 65535u ? l : 65535u;
}

// 16-bit luminance plane of the rows [y0, y1) of a working image (one value
// per pixel, the image's row pitch in pixels), with the record's weights.
void MP_LuminanceRows(const uint16_t *image, uint16_t *plane, int width, int y0, int y1, const MP_Params *params);
// The same as floats 0..1: the 16-bit luminance times 1/65535.
void MP_LuminanceFloatRows(const uint16_t *image, float *plane, int width, int y0, int y1, const MP_Params *params);

// Rows [y0, y1) of a pass that merges an effect image over the source: per
// pixel the layer mode and opacity of `tail`, then its geometry opacity (a
// pixel outside the geometry keeps the source); stored truncated into dest.
// dest may be the source or the effect image.
void MP_BlendEffectRows(const MP_PixelTail &tail, const uint16_t *source, const uint16_t *effect, uint16_t *dest,
                        int width, int y0, int y1);
#endif

#endif
