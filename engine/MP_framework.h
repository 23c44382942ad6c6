// Kernel framework shared by every filter: geometry masks, layer blending
// and spline tables, and the per-pixel tail of full main passes.
#ifndef TAVINOR_MP_FRAMEWORK_H
#define TAVINOR_MP_FRAMEWORK_H

#include "MP_calc.h"

#ifdef __cplusplus
extern "C" {
#endif

// A float RGB colour, nominally 0..1 per channel.
typedef struct MP_RGBf {
    float r, g, b;
} MP_RGBf;

// --- Geometry masks --------------------------------------------------------
// Up to 32 soft-edged superelliptic sets per operator, 8 values each in the
// geometry slot: kind (1 additive, 2 subtractive), half-width, half-height,
// hardness, shape, strength, centre x, centre y (relative to the image).

// Converts the geometry slot in place, fills the set lists and
// geometry_needed (the number of present sets), and builds the tables for
// this image size. Call once per kernel run before any pass asks for
// opacities. Returns 0, or -1 when the tables cannot be allocated (the driver
// then returns -1; nothing of the slot is converted).
int MP_calcPrepareGeometry(unsigned int width, unsigned int height, int slot, MP_Params *params);
// Opacity 0..1 of pixel (x, y) from the prepared tables; width, height and
// slot are not used.
float MP_calcGeometryMethodOpacity(int x, int y, int width, int height, int slot, MP_Params *params);
// colour0 x (1 - g) + colourE x g per channel.
MP_RGBf MP_calcGeometryMethodBlend(MP_RGBf colour0, MP_RGBf colourE, float g);
MP_RGBf MP_calcGeometryMethod(MP_RGBf colour0, MP_RGBf colourE, int x, int y, int width, int height,
                              int slot, MP_Params *params);
// Grows the tables for an image size; 0, or -1 when an allocation fails (the
// failed tables are then released and their sizes are 0).
int MP_geometryAllocBuffers(unsigned int width, unsigned int height);
// Frees all geometry tables and sets their sizes to 0.
void MP_geometryFreeBuffers(void);

// Geometry tables (engine-wide; valid between one preparation and the next).
// Distance terms are fixed point, 2^28 = 1.0; MP_GEO_OUTSIDE marks a distance
// beyond the border. A pixel lies inside a set when column term + row term
// <= MP_GEO_INSIDE_MAX; the set's opacity curve is read at (sum >> 14).
#define MP_GEO_CURVE_SIZE 16384
#define MP_GEO_INSIDE_MAX 0x0FFFFFFF
#define MP_GEO_OUTSIDE 0x20000000
extern int *MP_geo_table[MP_GEOMETRY_SETS];          // pairs: [2x] column term, [2y+1] row term
extern int MP_geo_size[MP_GEOMETRY_SETS];            // pairs each table has room for
extern float MP_geo_exponent2[MP_GEOMETRY_SETS][MP_GEO_CURVE_SIZE];  // opacity curves
extern float MP_geo_exponent2_par[MP_GEOMETRY_SETS][3];  // falloff, shape, strength of each curve
extern int *MP_geo_lineaddam;                        // per row: additive sets reaching it
extern int *MP_geo_linesubam;                        // per row: subtractive sets reaching it
extern unsigned char *MP_geo_lineaddidx;             // 32 bytes per row: those set indices
extern unsigned char *MP_geo_linesubidx;
extern int MP_geo_lineaddsize;                       // rows the four row lists have room for

// --- Layer blending --------------------------------------------------------
// Blend modes 0..42 of the layer slot (mode = (int)p[L][0], opacity =
// p[L][1] x 0.01). MP_calcLayerMethod gives one mode's unclamped result
// (modes outside 1..42 return colourE); MP_calcLayerMethodOpacity applies the
// mode (mode > 0), mixes with colour0 when opacity < 1, and limits each
// channel to 0..1.
MP_RGBf MP_calcLayerMethodOpacity(int mode, MP_RGBf colour0, MP_RGBf colourE, float opacity);
MP_RGBf MP_calcLayerMethod(int mode, MP_RGBf colour0, MP_RGBf colourE);

// --- Splines and curves ----------------------------------------------------
void MP_cubicSplineTable(int start, int end, float *table, float x1, float x2, float x3, float x4,
                         float x5, float x6, float y1, float y2, float y3, float y4, float y5, float y6);
// The same for a curve control: six points x0, y0, x1, y1, ..., x5, y5.
void MP_cubicSplineTableCurve(int start, int end, float *table, const float *curve);
void MP_cubicSplineTableUShort(int start, int end, unsigned short *table, float x1, float x2, float x3,
                               float x4, float x5, float x6, float y1, float y2, float y3, float y4,
                               float y5, float y6);
void MP_cubicSplineCoefficients(MP_Params *params, float x1, float x2, float x3, float x4, float x5,
                                float x6, float y1, float y2, float y3, float y4, float y5, float y6);
float MP_cubicSpline(int limit, float x, float x1, float x2, float x3, float x4, float x5, float x6,
                     float y1, float y2, float y3, float y4, float y5, float y6);
float MP_lagrangePolynom(float x, float x1, float x2, float x3, float x4, float x5, float x6, float y1,
                         float y2, float y3, float y4, float y5, float y6);
float MP_NptLagrangePolynom(int n, const float *xs, const float *ys, float x);
float MP_parabelPolynom(float x, float x1, float x2, float x3, float x4, float x5, float x6, float y1,
                        float y2, float y3, float y4, float y5, float y6);

#ifdef __cplusplus
}
#endif

#ifdef __cplusplus
#include <cmath>

// ===========================================================================
// Inline per-pixel functions shared by every full main pass
// ===========================================================================
//
// A full main pass does, per pixel:
//   1. colour0 = MP_LoadRGB16(source pixel)
//   2. g = MP_PixelGeometryOpacity(tail, x, y); when g <= 0 the pixel is
//      written back from colour0 and the effect is skipped
//   3. colourE = the filter's effect (filters with a masking curve weight it)
//   4. colourE = layer mode and opacity of the layer slot
//   5. colourE = colour0 x (1 - g) + colourE x g
//   6. MP_StoreRGB16(destination pixel, colourE)
// MP_FullPassPixel does all six around an effect callable;
// MP_ApplyLayerAndGeometry does 2, 4 and 5 for an effect computed before.
// The reduced pass does only 1, 3 and 6.

// 1/65535 in single precision: the engine's 16-bit to 0..1 factor.
constexpr float MP_SAMPLE_TO_UNIT = 1.5259022e-5f;

// Limits v to 0..1; NaN becomes 0.
inline float MP_Clamp01(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }

// Three 16-bit samples to float 0..1 (sample x 1/65535).
inline MP_RGBf MP_LoadRGB16(const unsigned short *src)
{
    return MP_RGBf{(float)src[0] * MP_SAMPLE_TO_UNIT, (float)src[1] * MP_SAMPLE_TO_UNIT,
                   (float)src[2] * MP_SAMPLE_TO_UNIT};
}

// One channel to 16 bits: trunc(65535 x value), limited to 0..65535.
inline unsigned short MP_UnitToSample(float v) { return (unsigned short)(int)(MP_Clamp01(v) * 65535.0f); }

inline void MP_StoreRGB16(unsigned short *dst, MP_RGBf c)
{
    dst[0] = MP_UnitToSample(c.r);
    dst[1] = MP_UnitToSample(c.g);
    dst[2] = MP_UnitToSample(c.b);
}

// The blend mode of a layer slot's first value, truncated: 0 for values
// not above 0 (or not a number), 43 (a mode beyond the list, which leaves
// the effect as it is) for values of 43 and more.
inline int MP_LayerModeOf(float v)
{
    if (!(v > 0.0f))
        return 0;
    return v < 43.0f ? (int)v : 43;
}

// --- Layer blend modes ------------------------------------------------------

namespace MP_blend_detail {
template <class F> inline MP_RGBf each(MP_RGBf a, MP_RGBf e, F f)
{
    return MP_RGBf{f(a.r, e.r), f(a.g, e.g), f(a.b, e.b)};
}
// mix(a, b, w) = b x w + a x (1 - w), one weight for all channels.
inline MP_RGBf mix(MP_RGBf a, MP_RGBf b, float w)
{
    const float v = 1.0f - w;
    return MP_RGBf{b.r * w + a.r * v, b.g * w + a.g * v, b.b * w + a.b * v};
}
inline float sqrtPos(float v) { return sqrtf(v > 0.0f ? v : 0.0f); }
inline float vividLight(float a, float e)
{
    return a <= 0.5f ? 1.0f - (1.0f - e) / (2.0f * a + 0.001f) : e / (2.0f * (1.0f - a) + 0.001f);
}
} // namespace MP_blend_detail

// Result of blend mode `mode` (0..42) of source colour0 and effect colourE,
// unlimited. Modes outside 1..42 return colourE.
inline MP_RGBf MP_LayerBlend(int mode, MP_RGBf c0, MP_RGBf ce)
{
    using namespace MP_blend_detail;
    switch (mode) {
    case 1: return each(c0, ce, [](float a, float e) { return a > e ? a : e; });
    case 2: return each(c0, ce, [](float a, float e) { return a < e ? a : e; });
    case 3: return each(c0, ce, [](float a, float e) { return a * e; });
    case 4: return each(c0, ce, [](float a, float e) { return (a + e) * 0.5f; });
    case 5: return each(c0, ce, [](float a, float e) { return sqrtPos(a * e * (a + e) * 0.5f); });
    case 6: return each(c0, ce, [](float a, float e) { return a + 2.0f * (e - a); });
    case 7: return each(c0, ce, [](float a, float e) { return fabsf(e - a); });
    case 8: return each(c0, ce, [](float a, float e) { return 1.0f - fabsf(1.0f - e - a); });
    case 9: return each(c0, ce, [](float a, float e) { return 1.0f - (1.0f - a) * (1.0f - e); });
    case 10: return each(c0, ce, [](float a, float e) { return a + e - 2.0f * a * e; });
    case 11:
        return each(c0, ce, [](float a, float e) { return a < e ? a * a / (e + 0.001f) : e * e / (a + 0.001f); });
    case 12:
        return each(c0, ce, [](float a, float e) {
            e = e > 0.0f ? e : 0.0f;
            return a <= 0.5f ? e + (2.0f * a - 1.0f) * (e - e * e) : e + (2.0f * a - 1.0f) * (sqrtf(e) - e);
        });
    case 13:
        return each(c0, ce, [](float a, float e) {
            return a <= 0.5f ? 2.0f * a * e : 1.0f - 2.0f * (1.0f - a) * (1.0f - e);
        });
    case 14: return each(c0, ce, [](float a, float e) { return e / (1.0f - a + 0.001f); });
    case 15: return each(c0, ce, [](float a, float e) { return 1.0f - (1.0f - e) / (a + 0.001f); });
    case 16: return each(c0, ce, [](float a, float e) { return a + e; });
    case 17: return each(c0, ce, [](float a, float e) { return a + e - 1.0f; });
    case 18: return each(c0, ce, [](float a, float e) { return e + 2.0f * a - 1.0f; });
    case 19: return each(c0, ce, vividLight);
    case 20:
        return each(c0, ce, [](float a, float e) {
            const float lo = 2.0f * a - 1.0f, hi = 2.0f * a;
            return e < lo ? lo : (e > hi ? hi : e);
        });
    case 21: return each(c0, ce, [](float a, float e) { return vividLight(a, e) < 0.5f ? 0.0f : 1.0f; });
    case 22: return each(c0, ce, [](float a, float e) { return e * e / (1.0f - a + 0.001f); });
    case 23:
        return each(c0, ce, [](float a, float e) {
            const float d = 1.0f - e;
            return a * a / ((d > 0.0f ? d : 0.0f) + 0.001f);
        });
    case 24:
        return each(c0, ce, [](float a, float e) { return (a < e ? a : e) - (a > e ? a : e) + 1.0f; });
    case 25: return each(c0, ce, [](float a, float e) { return e / (a + 0.001f); });
    case 26: return each(c0, ce, [](float a, float e) { return sqrtPos(a * a * a + e * e * e); });
    case 27: return each(c0, ce, [](float a, float e) { return sqrtf((a * a + e * e) * 0.5f); });
    case 28: {
        const float qe = (ce.r + ce.g + ce.b) * 0.333f;
        return each(c0, ce, [qe](float a, float e) { return e - 0.5f * (qe - a); });
    }
    case 29: {
        const float qe = (ce.r + ce.g + ce.b) * 0.333f;
        return each(c0, ce, [qe](float a, float e) { return e + 0.5f * (qe - a); });
    }
    case 30: {
        const float m = (ce.r + ce.g + ce.b) * 0.33333f;
        if (m < 0.5f)
            return each(c0, ce, [](float a, float e) { return 2.0f * a * e; });
        return each(c0, ce, [](float a, float e) { return 1.0f - 2.0f * (1.0f - a) * (1.0f - e); });
    }
    case 31: return each(c0, ce, [](float a, float e) { return a + e * (1.0f - e); });
    case 32: return mix(c0, ce, 1.0f - (c0.r + c0.g + c0.b) * 0.333f);
    case 33: return mix(c0, ce, 1.0f - 2.0f * fabsf(0.5f - (c0.r + c0.g + c0.b) * 0.333f));
    case 34: return mix(c0, ce, (c0.r + c0.g + c0.b) * 0.333f);
    case 35:
    case 36: {
        const float q0 = (c0.r + c0.g + c0.b) * 0.333f;
        const float dev = fabsf(q0 - c0.r) + fabsf(q0 - c0.g) + fabsf(q0 - c0.b);
        const float w = mode == 35 ? powf(1.0f - 0.333f * dev, 4.0f) : powf(0.333f * dev, 0.25f);
        return mix(c0, ce, w);
    }
    case 37: return MP_RGBf{ce.r, c0.g, c0.b};
    case 38: return MP_RGBf{c0.r, ce.g, c0.b};
    case 39: return MP_RGBf{c0.r, c0.g, ce.b};
    case 40: return MP_RGBf{c0.r, ce.g, ce.b};
    case 41: return MP_RGBf{ce.r, c0.g, ce.b};
    case 42: return MP_RGBf{ce.r, ce.g, c0.b};
    default: return ce;
    }
}

// Blend mode (when mode > 0), then opacity mix with colour0 (when opacity
// < 1), then each channel limited to 0..1.
inline MP_RGBf MP_LayerBlendOpacity(int mode, MP_RGBf c0, MP_RGBf ce, float opacity)
{
    if (mode > 0)
        ce = MP_LayerBlend(mode, c0, ce);
    if (opacity < 1.0f) {
        const float v = 1.0f - opacity;
        ce = MP_RGBf{ce.r * opacity + c0.r * v, ce.g * opacity + c0.g * v, ce.b * opacity + c0.b * v};
    }
    return MP_RGBf{MP_Clamp01(ce.r), MP_Clamp01(ce.g), MP_Clamp01(ce.b)};
}

// --- Geometry opacity and blend --------------------------------------------

namespace MP_geometry_detail {
// Largest curve value among the n listed sets that contain (x, y), or -1.
inline float strongest(const unsigned char *sets, int n, int x, int y)
{
    float best = -1.0f;
    for (int k = 0; k < n; ++k) {
        const int s = sets[k];
        const int *t = MP_geo_table[s];
        const int cx = t[2 * x];
        if (cx <= MP_GEO_INSIDE_MAX) {
            const int sum = cx + t[2 * y + 1];
            if (sum <= MP_GEO_INSIDE_MAX) {
                const float o = MP_geo_exponent2[s][sum >> 14];
                best = o > best ? o : best;
            }
        }
    }
    return best;
}
} // namespace MP_geometry_detail

// Opacity 0..1 of pixel (x, y) from the prepared geometry tables.
inline float MP_GeometryOpacity(int x, int y, const MP_Params *params)
{
    const size_t row = (size_t)y * MP_GEOMETRY_SETS;
    float add = MP_geometry_detail::strongest(MP_geo_lineaddidx + row, MP_geo_lineaddam[y], x, y);
    const float sub = MP_geometry_detail::strongest(MP_geo_linesubidx + row, MP_geo_linesubam[y], x, y);
    if (add < 0.0f)
        add = params->geometry_addam > 0 ? 0.0f : 1.0f;
    const float o = sub >= 0.0f ? add - sub : add;
    if (!(o >= 0.0025f)) // below the low clipping limit (or not a number)
        return 0.0f;
    return o < 1.0f ? o : 1.0f;
}

// colour0 x (1 - g) + colourE x g per channel.
inline MP_RGBf MP_GeometryBlend(MP_RGBf c0, MP_RGBf ce, float g)
{
    const float v = 1.0f - g;
    return MP_RGBf{c0.r * v + ce.r * g, c0.g * v + ce.g * g, c0.b * v + ce.b * g};
}

// --- The per-pixel tail -----------------------------------------------------

// What the tail needs of the kernel's record, read once per pass.
struct MP_PixelTail {
    const MP_Params *params;
    int mode;        // layer blend mode: (int)p[layerSlot][0]
    float opacity;   // layer opacity: p[layerSlot][1] x 0.01
    bool geometry;   // a geometry set is active (geometry_needed != 0)
};

// Reads the layer slot and the geometry state of a prepared record. Call
// after MP_calcPrepareGeometry. A layer slot outside the record gives mode 0
// and opacity 1.
inline MP_PixelTail MP_MakePixelTail(const MP_Params *params, int layerSlot)
{
    MP_PixelTail t{params, 0, 1.0f, params->geometry_needed != 0};
    if (layerSlot >= 0 && layerSlot < MP_PARAM_SLOTS) {
        t.mode = MP_LayerModeOf(params->p[layerSlot][0]);
        t.opacity = params->p[layerSlot][1] * 0.01f;
    }
    return t;
}

// Step 2: the geometry opacity of (x, y), 1 without active sets.
inline float MP_PixelGeometryOpacity(const MP_PixelTail &t, int x, int y)
{
    return t.geometry ? MP_GeometryOpacity(x, y, t.params) : 1.0f;
}

// Steps 4 and 5 with a known geometry opacity g: layer mode and opacity,
// then the geometry mix; colour0 itself when g <= 0.
inline MP_RGBf MP_ApplyLayerAndGeometry(const MP_PixelTail &t, MP_RGBf colour0, MP_RGBf colourE, float g)
{
    if (!(g > 0.0f))
        return colour0;
    return MP_GeometryBlend(colour0, MP_LayerBlendOpacity(t.mode, colour0, colourE, t.opacity), g);
}

// Steps 2, 4 and 5 for pixel (x, y) of an effect computed before.
inline MP_RGBf MP_ApplyLayerAndGeometry(const MP_PixelTail &t, int x, int y, MP_RGBf colour0, MP_RGBf colourE)
{
    return MP_ApplyLayerAndGeometry(t, colour0, colourE, MP_PixelGeometryOpacity(t, x, y));
}

// One pixel of a full main pass over the base colour c0 (the source pixel
// as a rule): where the geometry opacity is 0 the base is stored and the
// effect skipped, otherwise effect(c0) -> MP_RGBf is blended over the base
// and stored to dst.
template <class Effect>
inline void MP_FullPassPixelBase(const MP_PixelTail &t, MP_RGBf c0, unsigned short *dst, int x, int y,
                                 Effect &&effect)
{
    const float g = MP_PixelGeometryOpacity(t, x, y);
    if (!(g > 0.0f)) {
        MP_StoreRGB16(dst, c0);
        return;
    }
    MP_StoreRGB16(dst, MP_ApplyLayerAndGeometry(t, c0, effect(c0), g));
}

// The same with the source pixel src as the base.
template <class Effect>
inline void MP_FullPassPixel(const MP_PixelTail &t, const unsigned short *src, unsigned short *dst, int x, int y,
                             Effect &&effect)
{
    MP_FullPassPixelBase(t, MP_LoadRGB16(src), dst, x, y, static_cast<Effect &&>(effect));
}

// --- The frame of a kernel run ----------------------------------------------

// One driver run of a kernel whose layer slot lies just before its geometry
// slot (the usual layout).
struct MP_KernelRun {
    unsigned int width = 0, height = 0;
    unsigned short *source = nullptr;
    unsigned short *dest = nullptr;
    MP_Params *params = nullptr;
    int geometrySlot = 0;
    MP_PixelTail tail{};
    bool full = false; // layer mode > 0, opacity < 100 % or a geometry set
};

// Prepares the geometry slot, reads the layer slot before it and decides the
// variant of the main pass. 0, or -1 when the geometry tables cannot be had
// (nothing written).
int MP_BeginKernelRun(MP_KernelRun &run, unsigned int width, unsigned int height, unsigned short *source,
                      unsigned short *dest, MP_Params *params, int geometrySlot);

// The main pass of the run: the full or the reduced task in row blocks of
// about rowsPerTask rows per task (MP_RunMainRowBlocks) with progress after
// every progressEvery-th block; the tasks get the run's record and vars.
void MP_RunKernelMainPass(const MP_KernelRun &run, MP_TaskFunc full, MP_TaskFunc reduced, void *vars,
                          int rowsPerTask, int progressEvery);
#endif // __cplusplus

#endif
