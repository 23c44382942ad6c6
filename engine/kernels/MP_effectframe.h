// The frame every effect driver runs in (artistic, structure, overlay and
// light effects, distortions, lens corrections and blurs): the kernel run
// (geometry and layer slot, full or reduced main pass in blocks of row
// bands), the table and row passes, the per-pixel store of both variants,
// the scratch image and its copy into the destination, the separate
// blending pass, texture lookup, private buffers, step timings, and the
// rules by which a driver reads its controls:
//
//  - An image of width or height 0 or less (MP_EffectIsEmpty) is answered
//    with 0 and nothing is written. Working images are 6 bytes a pixel and
//    their sizes are formed in 64 bits, whatever the bytes-per-pixel
//    arguments say (MP_EffectImageBytes).
//  - Sliders are read through MP_EffectSlider (limited to 0..1, NaN gives
//    0), so that texture indexes, counts, radii, table indexes and
//    allocations derived from them stay bounded. Positions stay free: a
//    centre outside the picture is legal; a driver tests a position as a
//    float before it becomes an index.
//  - No float becomes an int before it is known to be finite and in range:
//    MP_EffectTrunc for counts and indexes, MP_SineIndex for angles into the
//    65,536-entry sine table, MP_LayerModeOf for the layer slot.
//  - A size divided by the preview scaling factor uses MP_EffectPreviewFactor
//    (0 or less, or not a number, counts as 1).
//  - A texture is found with MP_EffectFindTexture, which treats a slot as
//    missing unless it holds data of at least the size the driver reads in
//    the item size the driver reads (3 bytes, or 6 for 16-bit texels).
//  - A driver gets -1 with the destination untouched when the scratch
//    image, a texture, the geometry tables or a buffer of its own cannot be
//    had (MP_EffectBeginWithScratchImage, MP_EffectAlloc).
#ifndef TAVINOR_MP_EFFECTFRAME_H
#define TAVINOR_MP_EFFECTFRAME_H

#include "MP_calc.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

// One driver run (MP_KernelRun): MP_BeginKernelRun or one of the begin
// functions below prepares it, MP_RunKernelMainPass runs its main pass.
using MP_EffectRun = MP_KernelRun;

// --- Reading the controls -------------------------------------------------------

// Slider value `i` of control `slot`, limited to 0..1 (NaN gives 0).
inline float MP_EffectSlider(const MP_Params *params, int slot, int i = 0)
{
    return MP_Clamp01(params->p[slot][i]);
}

// The preview scaling factor as a divisor or multiplier of sizes: 1 where
// the record holds 0 or less or not a number.
inline float MP_EffectPreviewFactor(const MP_Params *params)
{
    const float f = params->previewscalingfactor;
    return f > 0.0f && f <= 3.4e38f ? f : 1.0f;
}

// trunc(v) limited to lo..hi; not a number gives lo.
inline int MP_EffectTrunc(float v, int lo, int hi)
{
    if (!(v > (float)lo))
        return lo;
    if (!(v < (float)hi))
        return hi;
    const int t = (int)v;
    return t < lo ? lo : (t > hi ? hi : t);
}

// Index of angle a (radians) in a 65,536-entry sine table: the low 16 bits
// of trunc(a x 10430.378), taken through 64 bits so that large angles wrap
// as the table does; an angle too large for that (or not a number) gives 0.
// The cosine is read at (index + 16384) & 0xFFFF.
inline int MP_SineIndex(float a)
{
    const float t = a * 10430.378f;
    if (!(t > -9.0e18f && t < 9.0e18f))
        return 0;
    return (int)((int64_t)t & 0xFFFF);
}

// --- Image sizes --------------------------------------------------------------------

// True for a picture with no pixels: width or height 0, or a negative
// size passed through the unsigned driver arguments.
inline bool MP_EffectIsEmpty(unsigned int width, unsigned int height)
{
    return (int)width <= 0 || (int)height <= 0;
}

// Samples (three per pixel) and bytes (six per pixel) of a width x height
// working image, formed in 64 bits.
inline size_t MP_EffectSamples(unsigned int width, unsigned int height)
{
    return (size_t)width * (size_t)height * 3;
}
inline size_t MP_EffectImageBytes(unsigned int width, unsigned int height)
{
    return MP_EffectSamples(width, height) * sizeof(unsigned short);
}

// --- Passes -------------------------------------------------------------------------

// One pixel of a main pass whose effect colour (0..1) comes from effect():
// the full variant blends it with the source pixel by layer and geometry
// (a pixel outside the geometry keeps the source), the reduced variant
// stores it as it is.
template <class Effect>
inline void MP_EffectStorePixel(const MP_EffectRun &run, const unsigned short *src, unsigned short *dst, int x,
                                int y, Effect &&effect)
{
    if (run.full)
        MP_FullPassPixel(run.tail, src, dst, x, y, [&](MP_RGBf) { return effect(); });
    else
        MP_StoreRGB16(dst, effect());
}

// Body of a look-up pre-pass filling a power curve: table[i] =
// (i x 1/65535)^exponent for the entries [starty, endy) of a table pass.
inline void MP_EffectPowerCurve(float *table, const TaskFuncParams &range, float exponent)
{
    for (int i = range.starty; i < range.endy; ++i)
        table[i] = powf((float)i * MP_SAMPLE_TO_UNIT, exponent);
}

// The task template of a pass of the run: whole rows, the run's record and
// the driver's pass variables.
inline TaskFuncParams MP_EffectTaskTemplate(const MP_EffectRun &run, void *vars)
{
    TaskFuncParams t{};
    t.startx = 0;
    t.endx = (int)run.width;
    t.params = run.params;
    t.vars = vars;
    return t;
}

// The engine's scratch buffer as a working image of the picture's size, or
// null when it cannot be had.
unsigned short *MP_EffectScratchImage(unsigned int width, unsigned int height);
// The scratch image, then the run prepared (geometry slot, layer slot
// before it, variant). Null when either fails; nothing is written then.
unsigned short *MP_EffectBeginWithScratchImage(MP_EffectRun &run, unsigned int width, unsigned int height,
                                               unsigned short *source, unsigned short *dest, MP_Params *params,
                                               int geometrySlot);
// A run of a driver without layer and geometry slot: the reduced variant,
// no geometry prepared.
void MP_EffectBeginPlain(MP_EffectRun &run, unsigned int width, unsigned int height, unsigned short *source,
                         unsigned short *dest, MP_Params *params);

// Row pass: the rows cut into one band per task; waits, reports nothing.
void MP_EffectRowPass(const MP_EffectRun &run, MP_TaskFunc task, void *vars);
// Table pass over the 65,536 entries of a 16-bit table (entry range in
// starty/endy); waits.
void MP_EffectTablePass(const MP_EffectRun &run, MP_TaskFunc task, void *vars);
// Banded pass of one task function: blocks of about T x rowsPerTask rows,
// progress after every progressEvery-th block (0: none).
void MP_EffectBandedPass(const MP_EffectRun &run, MP_TaskFunc task, void *vars, int rowsPerTask,
                         int progressEvery);
// Copies a width x height working image in row bands on the task pool
// (nothing when both are the same buffer).
void MP_EffectCopyImage(unsigned short *to, const unsigned short *from, unsigned int width, unsigned int height);
// Copy-back: the effect image computed aside becomes the destination.
void MP_EffectCopyBack(const MP_EffectRun &run, const unsigned short *image);
// Separate blending pass: every pixel of `effect` blended over the source
// pixel by the run's layer mode, opacity and geometry, into dest (banded,
// about T x rowsPerTask rows a band, progress as above). `effect` may be
// the destination itself.
void MP_EffectBlendPass(const MP_EffectRun &run, const unsigned short *effect, int rowsPerTask,
                        int progressEvery);

// --- Textures -----------------------------------------------------------------------

// A texture of the engine's table.
struct MP_EffectTexture {
    const void *pixels = nullptr;
    int width = 0, height = 0;
    int slot = -1;
};
// Looks up slot base + trunc(count x slider + 0.05) (the slider limited to
// 0..1). 0, or -1 when the slot holds no picture, is smaller than
// minWidth x minHeight (at least 1 x 1) or its items are not itemSize bytes
// (3 for 8-bit, 6 for 16-bit RGB).
int MP_EffectFindTexture(int base, int count, float slider, int itemSize, MP_EffectTexture &texture,
                         int minWidth = 1, int minHeight = 1);

// --- Private buffers and saved slots ----------------------------------------------

// A private buffer of the driver, taken with malloc and freed on every path.
struct MP_EffectFree {
    void operator()(void *p) const { std::free(p); }
};
template <class T> using MP_EffectBuffer = std::unique_ptr<T[], MP_EffectFree>;
// count elements (count x sizeof(T) bytes, formed in 64 bits), or null.
template <class T> inline MP_EffectBuffer<T> MP_EffectAlloc(size_t count)
{
    if (count == 0 || count > (size_t)PTRDIFF_MAX / sizeof(T))
        return MP_EffectBuffer<T>();
    return MP_EffectBuffer<T>(static_cast<T *>(std::malloc(count * sizeof(T))));
}

// The 256 values of one slot as the caller filled them, kept before the
// geometry preparation converts that slot in place.
struct MP_EffectSavedSlot {
    float values[MP_PARAM_VALUES];
    MP_EffectSavedSlot(const MP_Params *params, int slot)
    {
        std::memcpy(values, params->p[slot], sizeof values);
    }
    void restore(MP_Params *params, int slot) const { std::memcpy(params->p[slot], values, sizeof values); }
};

// --- Step timings -------------------------------------------------------------------

// Prints "%8.2f ms <stage>" after each stage of a multi-stage driver;
// quiet timers only keep the time.
class MP_EffectStepTimer
{
public:
    explicit MP_EffectStepTimer(bool print = true);
    void step(const char *stage);
    // "%8.2f ms <prefix>%f" with the value (the glow factor lines).
    void stepValue(const char *prefix, double value);

private:
    double m_start;
    bool m_print;
};

#endif
