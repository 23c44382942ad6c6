// The frame every artistic driver runs in: the engine's kernel run (geometry
// and layer slot, full or reduced main pass in bands), the row and table
// passes, the per-pixel store of both variants, copy-back, the separate
// blending pass, texture lookup, private buffers and the step timings of
// multi-stage drivers.
#ifndef TAVINOR_MP_ARTISTIC_FRAME_H
#define TAVINOR_MP_ARTISTIC_FRAME_H

#include "MP_calc.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

// One driver run (MP_KernelRun): MP_BeginKernelRun prepares it and
// MP_RunKernelMainPass runs its banded main pass.
using MP_ArtisticRun = MP_KernelRun;

// Slider value `i` of control `slot`, limited to 0..1 (NaN gives 0).
inline float MP_ArtisticSlider(const MP_Params *params, int slot, int i = 0)
{
    return MP_Clamp01(params->p[slot][i]);
}

// Samples (three per pixel) of a width x height working image.
inline size_t MP_ArtisticSamples(unsigned int width, unsigned int height)
{
    return (size_t)width * (size_t)height * 3;
}

// Column c (any offset) wrapped into 0..w-1, as panorama pictures join their
// left and right edges.
inline int MP_WrapColumn(int c, int w)
{
    if ((unsigned)c < (unsigned)w)
        return c;
    const int m = c % w;
    return m < 0 ? m + w : m;
}

// Hue (degrees 0..360), saturation and value of a colour 0..1: V the
// largest channel, chroma C = V - min (0.001 when not above 0), S = C / V,
// the hue from the largest channel (red first, then green); V limited to
// 0..1. Black (V = 0) gives 0, 0, 0.
struct MP_ArtisticHSV {
    float h, s, v;
};
inline MP_ArtisticHSV MP_ArtisticToHSV(MP_RGBf c)
{
    const float V = c.r > c.g ? (c.r > c.b ? c.r : c.b) : (c.g > c.b ? c.g : c.b);
    const float mn = c.r < c.g ? (c.r < c.b ? c.r : c.b) : (c.g < c.b ? c.g : c.b);
    if (V == 0.0f)
        return MP_ArtisticHSV{0.0f, 0.0f, 0.0f};
    float C = V - mn;
    if (!(C > 0.0f))
        C = 0.001f;
    float H;
    if (c.r == V)
        H = 60.0f * ((c.g - c.b) / C);
    else if (c.g == V)
        H = 60.0f * ((c.b - c.r) / C + 2.0f);
    else
        H = 60.0f * ((c.r - c.g) / C + 4.0f);
    if (H < 0.0f)
        H += 360.0f;
    return MP_ArtisticHSV{H, C / V, MP_Clamp01(V)};
}
// A hue brought into 0 <= h < 360 by whole turns (NaN gives 0).
inline float MP_ArtisticWrapHue(float h)
{
    if (!(h == h) || fabsf(h) > 1.0e6f)
        return 0.0f;
    while (h >= 360.0f)
        h -= 360.0f;
    while (h < 0.0f)
        h += 360.0f;
    return h;
}
// The colour of hue h (0..360), saturation s and value v: sector
// floor(h x 0.016666666) and its fraction; `other` for a sector outside 0..5.
inline MP_RGBf MP_ArtisticFromHSV(float h, float s, float v, MP_RGBf other)
{
    const float t = h * 0.016666666f;
    const float fi = floorf(t);
    const float f = t - fi;
    const float a = v * (1.0f - s), b = v * (1.0f - s * f), d = v * (1.0f - s * (1.0f - f));
    switch ((int)fi) {
    case 0: return MP_RGBf{v, d, a};
    case 1: return MP_RGBf{b, v, a};
    case 2: return MP_RGBf{a, v, d};
    case 3: return MP_RGBf{a, b, v};
    case 4: return MP_RGBf{d, a, v};
    case 5: return MP_RGBf{v, a, b};
    default: return other;
    }
}

// One pixel of a main pass whose effect colour (0..1) comes from effect():
// the full variant blends it with the source pixel by layer and geometry
// (a pixel outside the geometry keeps the source), the reduced variant
// stores it as it is.
template <class Effect>
inline void MP_ArtisticStorePixel(const MP_ArtisticRun &run, const unsigned short *src, unsigned short *dst,
                                  int x, int y, Effect &&effect)
{
    if (run.full)
        MP_FullPassPixel(run.tail, src, dst, x, y, [&](MP_RGBf) { return effect(); });
    else
        MP_StoreRGB16(dst, effect());
}

// The task template of a pass of the run: whole rows, the run's record and
// the driver's pass variables.
inline TaskFuncParams MP_ArtisticTaskTemplate(const MP_ArtisticRun &run, void *vars)
{
    TaskFuncParams t{};
    t.startx = 0;
    t.endx = (int)run.width;
    t.params = run.params;
    t.vars = vars;
    return t;
}

// The scratch buffer taken as an effect image of the picture's size, then
// the run prepared (geometry slot, layer slot before it, variant). Null when
// either fails; nothing is written then.
unsigned short *MP_ArtisticBeginWithScratchImage(MP_ArtisticRun &run, unsigned int width, unsigned int height,
                                                 unsigned short *source, unsigned short *dest, MP_Params *params,
                                                 int geometrySlot);

// Row pass: the rows cut into one band per task; waits, reports nothing.
void MP_ArtisticRowPass(const MP_ArtisticRun &run, MP_TaskFunc task, void *vars);
// Table pass over the 65,536 entries of a 16-bit table (entry range in
// starty/endy); waits.
void MP_ArtisticTablePass(const MP_ArtisticRun &run, MP_TaskFunc task, void *vars);
// Banded pass of one task function: bands of about T x rowsPerTask rows,
// progress after every progressEvery-th band (0: none).
void MP_ArtisticBandedPass(const MP_ArtisticRun &run, MP_TaskFunc task, void *vars, int rowsPerTask,
                           int progressEvery);
// Copy-back: the effect image computed aside becomes the destination.
void MP_ArtisticCopyBack(const MP_ArtisticRun &run, const unsigned short *image);
// Separate blending pass: every pixel of `effect` blended over the source
// pixel by the run's layer mode, opacity and geometry, into dest (banded,
// about T x rowsPerTask rows a band, progress as above). `effect` may be
// the destination itself.
void MP_ArtisticBlendPass(const MP_ArtisticRun &run, const unsigned short *effect, int rowsPerTask,
                          int progressEvery);

// A texture of the engine's table.
struct MP_ArtisticTexture {
    const void *pixels = nullptr;
    int width = 0, height = 0;
    int slot = -1;
};
// Looks up slot base + trunc(count x slider + 0.05) (the slider limited to
// 0..1). 0, or -1 when the slot holds no picture, has no positive size or
// its items are not itemSize bytes (3 for 8-bit, 6 for 16-bit RGB).
int MP_ArtisticFindTexture(int base, int count, float slider, int itemSize, MP_ArtisticTexture &texture);

// A private buffer of the driver, taken with malloc and freed on every path.
struct MP_ArtisticFree {
    void operator()(void *p) const { std::free(p); }
};
template <class T> using MP_ArtisticBuffer = std::unique_ptr<T[], MP_ArtisticFree>;
// count elements (count x sizeof(T) bytes, formed in 64 bits), or null.
template <class T> inline MP_ArtisticBuffer<T> MP_ArtisticAlloc(size_t count)
{
    if (count == 0 || count > (size_t)PTRDIFF_MAX / sizeof(T))
        return MP_ArtisticBuffer<T>();
    return MP_ArtisticBuffer<T>(static_cast<T *>(std::malloc(count * sizeof(T))));
}

// Prints "%8.2f ms <stage>" after each stage of a multi-stage driver;
// quiet timers only keep the time.
class MP_ArtisticStepTimer
{
public:
    explicit MP_ArtisticStepTimer(bool print = true);
    void step(const char *stage);
    // "%8.2f ms <prefix>%f" with the value (the glow factor lines).
    void stepValue(const char *prefix, double value);

private:
    double m_start;
    bool m_print;
};

#endif
