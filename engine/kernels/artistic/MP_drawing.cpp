// Pencil, colour pencil and comic drawing: the mean luminance difference
// between a pixel and its neighbourhood marks edges, which become pencil
// strokes on white paper or drawn comic edges over flat, posterised colour.
#include "MP_calc.h"
#include "MP_imagepasses.h"
#include "kernels/artistic/MP_artistic.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

extern "C" {
void MP_TaskPre2_calcPixelPencilPaint(TaskFuncParams tp);
void MP_TaskPre2_calcPixelColorPencilPaint(TaskFuncParams tp);
void MP_TaskPre2_calcPixelComicPaint(TaskFuncParams tp);
void MP_TaskPre1_calcPixelPencilPaint(TaskFuncParams tp);
void MP_TaskPre1_calcPixelColorPencilPaint(TaskFuncParams tp);
void MP_TaskPre1_calcPixelComicPaint(TaskFuncParams tp);
void MP_Task_calcPixelPencilPaint(TaskFuncParams tp);
void MP_Task_calcPixelPencilPaintReduced_split(TaskFuncParams tp);
void MP_Task_calcPixelColorPencilPaint(TaskFuncParams tp);
void MP_Task_calcPixelColorPencilPaintReduced_split(TaskFuncParams tp);
void MP_Task_calcPixelComicPaint(TaskFuncParams tp);
void MP_Task_calcPixelComicPaintReduced_split(TaskFuncParams tp);
}

namespace {

enum class Drawing { Pencil, ColorPencil, Comic };

struct DrawingVars {
    MP_EffectRun run;
    Drawing kind = Drawing::Pencil;
    int kernelsize = 2;             // window rows above and below
    int zone = 0;                   // columns lx_max..width-1-lx_max see no edge
    int panorama = 0;
    float power = 0.0f, strength = 0.0f, steps = 0.0f;
    MP_RGBf edge{};                 // comic edge colour
    uint16_t *plane = nullptr;      // luminance plane
    unsigned short *out = nullptr;  // dest (pencils) or the scratch image (comic)
};

DrawingVars TaskParamsV;

const DrawingVars &varsOf(const TaskFuncParams &tp) { return *static_cast<const DrawingVars *>(tp.vars); }

void luminanceRows(const TaskFuncParams &tp)
{
    const DrawingVars &v = varsOf(tp);
    MP_LuminanceRows(v.run.source, v.plane, (int)v.run.width, tp.starty, tp.endy, tp.params);
}

// --- Tables ---------------------------------------------------------------------

// Difference table: entries 65536 + i and 65535 - i hold (i / 65535)^power,
// so a difference d reads f(d) for d >= 0 and f(-d - 1) below.
void differenceEntries(const TaskFuncParams &tp, float power)
{
    for (int i = tp.starty; i < tp.endy; ++i) {
        const float f = powf((float)i * MP_SAMPLE_TO_UNIT, power + 0.001f);
        MP_temp_table[65536 + i] = f;
        MP_temp_table[65535 - i] = f;
    }
}

void pencilEntries(const TaskFuncParams &tp)
{
    const DrawingVars &v = varsOf(tp);
    differenceEntries(tp, v.power);
    MP_cubicSplineTableCurve(tp.starty, tp.endy, MP_temp2_table, tp.params->p[2]);
    for (int i = tp.starty; i < tp.endy; ++i)
        MP_temp3_table[i] = powf((float)i * MP_SAMPLE_TO_UNIT, v.strength);
}

void comicEntries(const TaskFuncParams &tp)
{
    const DrawingVars &v = varsOf(tp);
    differenceEntries(tp, v.power);
    const float invLn2 = 1.0f / logf(2.0f);
    for (int i = tp.starty; i < tp.endy; ++i) {
        const float x = (float)i * MP_SAMPLE_TO_UNIT;
        MP_temp2_table[i] = logf(1.0f + x) * invLn2;
        const float g = fmodf(x * v.strength, 2.0f);
        MP_temp4_table[i] = g <= 1.0f ? g : 1.0f - (g - 1.0f);
        MP_temp5_table[i] = std::max(0.001f, x - fmodf(x, v.steps)) / std::max(0.001f, x);
    }
}

// --- The sampling window --------------------------------------------------------

// Calls sample(l1, column) for the window of (x, y) on the luminance plane:
// rows -min(K, y) .. min(K, H - 1 - y) with step `step`, in row ky the
// columns from max(-h, -x) (from -h in panorama mode, wrapped) with step
// `step` up to min(h, W - 1 - x) (h in panorama mode). Clamp = false for
// columns whose every window row lies inside the picture.
template <bool Clamp, class Sample>
inline void drawingWindow(const DrawingVars &v, const MP_Params *params, int x, int y, int step, Sample &&sample)
{
    const int W = (int)v.run.width, H = (int)v.run.height, K = v.kernelsize;
    const int k1 = std::min(K, H - 1 - y);
    for (int ky = -std::min(K, y); ky <= k1; ky += step) {
        const int h = params->lx[MP_LX_CENTER + ky];
        const size_t row = (size_t)(y + ky) * (size_t)W;
        const uint16_t *lum = v.plane + row;
        if (!Clamp) {
            for (int kx = -h; kx <= h; kx += step)
                sample(lum[x + kx], row + (size_t)(x + kx));
        } else if (!v.panorama) {
            const int b = std::min(h, W - 1 - x);
            for (int kx = std::max(-h, -x); kx <= b; kx += step)
                sample(lum[x + kx], row + (size_t)(x + kx));
        } else {
            for (int kx = -h; kx <= h; kx += step) {
                const int col = MP_WrapColumn(x + kx, W);
                sample(lum[col], row + (size_t)col);
            }
        }
    }
}

// --- Pencils ------------------------------------------------------------------------

template <bool Clamp> inline void pencilPixel(const DrawingVars &v, const MP_Params *params, int x, int y)
{
    const size_t i = (size_t)y * v.run.width + (size_t)x;
    const int l0 = v.plane[i];
    const float *diff = MP_temp_table + 65536 - l0;
    float sum = 0.0f;
    int n = 0;
    drawingWindow<Clamp>(v, params, x, y, 1, [&](int l1, size_t) {
        sum += diff[l1];
        ++n;
    });
    float T = 0.0f;
    if (n > 0) {
        const float t = (sum / (float)n - 0.4f) * 1.66666f;
        if (t >= 0.0f)
            T = MP_temp3_table[std::min((int)(65535.0f * t), 65535)];
    }
    const float g = MP_temp2_table[l0];
    const unsigned short *src = v.run.source + 3 * i;
    unsigned short *dst = v.out + 3 * i;
    const bool colour = v.kind == Drawing::ColorPencil;
    const auto effect = [&](MP_RGBf c) {
        const float k = 1.0f - g;
        const MP_RGBf s = colour ? MP_RGBf{c.r * T + (1.0f - T), c.g * T + (1.0f - T), c.b * T + (1.0f - T)}
                                 : MP_RGBf{1.0f - T, 1.0f - T, 1.0f - T};
        return MP_RGBf{c.r * k + g * s.r, c.g * k + g * s.g, c.b * k + g * s.b};
    };
    if (v.run.full) {
        MP_FullPassPixel(v.run.tail, src, dst, x, y, effect);
    } else if (colour) {
        MP_StoreRGB16(dst, effect(MP_LoadRGB16(src)));
    } else {
        // In 16-bit units: the source towards the stroke level 65535 (1 - T).
        const float F = 65535.0f * (1.0f - T), k = 1.0f - g;
        for (int c = 0; c < 3; ++c) {
            const float o = (float)src[c] * k + g * F;
            dst[c] = (unsigned short)(int)std::clamp(o, 0.0f, 65535.0f);
        }
    }
}

// --- Comic ------------------------------------------------------------------------------

template <bool Clamp> inline void comicPixel(const DrawingVars &v, const MP_Params *params, int x, int y)
{
    const size_t i = (size_t)y * v.run.width + (size_t)x;
    const unsigned short *src = v.run.source + 3 * i;
    const MP_RGBf c = MP_LoadRGB16(src);
    int l0;
    float m;
    if (v.run.full) {
        m = params->lumr * c.r + params->lumg * c.g + params->lumb * c.b;
        const float l = 65535.0f * m;
        l0 = l > 0.0f ? (int)std::min(l, 65535.0f) : 0;
    } else {
        l0 = v.plane[i];
        m = (float)l0 * MP_SAMPLE_TO_UNIT;
    }
    const float *diff = MP_temp_table + 65536 - l0;
    float sd = 0.0f;
    uint64_t sr = 0, sg = 0, sb = 0;
    int n = 0;
    drawingWindow<Clamp>(v, params, x, y, 2, [&](int l1, size_t q) {
        sd += diff[l1];
        const unsigned short *px = v.run.source + 3 * q;
        sr += px[0];
        sg += px[1];
        sb += px[2];
        ++n;
    });
    MP_RGBf a{0.0f, 0.0f, 0.0f};
    float e = -1.0f;
    if (n > 0) {
        const float den = 65535.0f * (float)n;
        a = MP_RGBf{(float)sr / den, (float)sg / den, (float)sb / den};
        e = (sd / (float)n - 0.5f) * 2.0f;
    }
    const float u = MP_temp4_table[l0];
    if (u > 0.0f && m > 0.0f) {
        const MP_RGBf nv = MP_normalize(a);
        const float mx = std::max(nv.r, std::max(nv.g, nv.b));
        a = MP_RGBf{nv.r / mx * u, nv.g / mx * u, nv.b / mx * u};
    }
    float Wt = 1.0f, V = 0.0f;
    if (e >= 0.0f) {
        const float q = 1.0f - sqrtf(sqrtf(e));
        Wt = q * q;
        V = 1.0f - Wt;
    }
    const float poster = MP_temp5_table[l0];
    const auto lifted = [](float ch) {
        const float k = 65535.0f * ch;
        return MP_temp2_table[k > 0.0f ? (int)std::min(k, 65535.0f) : 0];
    };
    const MP_RGBf ce{(V * v.edge.r + Wt * lifted(a.r)) * poster, (V * v.edge.g + Wt * lifted(a.g)) * poster,
                     (V * v.edge.b + Wt * lifted(a.b)) * poster};
    unsigned short *dst = v.out + 3 * i;
    if (v.run.full)
        MP_FullPassPixel(v.run.tail, src, dst, x, y, [&](MP_RGBf) { return ce; });
    else
        MP_StoreRGB16(dst, ce);
}

// Rows of a main pass, each cut into the left border, the interior (no
// window reaches an edge) and the right border.
template <class Pixel> void drawingRows(const TaskFuncParams &tp, Pixel pixel)
{
    const DrawingVars &v = varsOf(tp);
    const int W = (int)v.run.width;
    const int m0 = std::min(v.zone, W), m1 = std::min(W, std::max(v.zone, W - 1 - v.zone));
    for (int y = tp.starty; y < tp.endy; ++y) {
        int x = 0;
        for (; x < m0; ++x)
            pixel.template operator()<true>(x, y);
        for (; x < m1; ++x)
            pixel.template operator()<false>(x, y);
        for (; x < W; ++x)
            pixel.template operator()<true>(x, y);
    }
}

struct PencilPass {
    const DrawingVars &v;
    const MP_Params *params;
    template <bool Clamp> void operator()(int x, int y) const { pencilPixel<Clamp>(v, params, x, y); }
};
struct ComicPass {
    const DrawingVars &v;
    const MP_Params *params;
    template <bool Clamp> void operator()(int x, int y) const { comicPixel<Clamp>(v, params, x, y); }
};

void pencilRows(TaskFuncParams tp) { drawingRows(tp, PencilPass{varsOf(tp), tp.params}); }
void comicRows(TaskFuncParams tp) { drawingRows(tp, ComicPass{varsOf(tp), tp.params}); }

// The widest half-width of the window rows -K..K: columns from there to
// width - 1 - zone see no edge.
int windowZone(const MP_Params *params, int K)
{
    int zone = 0;
    for (int ky = -K; ky <= K; ++ky)
        zone = std::max(zone, (int)params->lx[MP_LX_CENTER + ky]);
    return zone;
}

int runPencil(Drawing kind, unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
              MP_Params *params)
{
    if (width == 0 || height == 0)
        return 0;
    const float ks = 25.0f * params->previewscalingfactor * params->unit_kernel_multiplier;
    int kernelsize = ks > 0.0f ? (int)std::min(ks, (float)MP_LX_CENTER) : 0;
    if (kernelsize <= 1)
        kernelsize = 2;
    uint16_t *plane = static_cast<uint16_t *>(MP_UpdateBuffer((size_t)width * (size_t)height * sizeof(uint16_t)));
    if (!plane)
        return -1;
    DrawingVars &v = TaskParamsV;
    if (MP_BeginKernelRun(v.run, width, height, source, dest, params, 4) != 0)
        return -1;
    v.kind = kind;
    v.kernelsize = kernelsize;
    v.zone = windowZone(params, kernelsize);
    v.panorama = MP_UI_GetPanoramaMode() != 0;
    v.plane = plane;
    v.out = dest;
    v.power = 1.0f - (MP_EffectSlider(params, 0) * 0.16f + 0.74f);
    v.strength = (1.0f - MP_EffectSlider(params, 1)) * 0.5f + 0.4f;
    const bool colour = kind == Drawing::ColorPencil;
    MP_EffectRowPass(v.run, colour ? MP_TaskPre2_calcPixelColorPencilPaint : MP_TaskPre2_calcPixelPencilPaint, &v);
    MP_EffectTablePass(v.run, colour ? MP_TaskPre1_calcPixelColorPencilPaint : MP_TaskPre1_calcPixelPencilPaint, &v);
    if (colour)
        MP_RunKernelMainPass(v.run, MP_Task_calcPixelColorPencilPaint, MP_Task_calcPixelColorPencilPaintReduced_split,
                             &v, 64, 1);
    else
        MP_RunKernelMainPass(v.run, MP_Task_calcPixelPencilPaint, MP_Task_calcPixelPencilPaintReduced_split, &v, 64,
                             1);
    return 0;
}

} // namespace

extern "C" {

void MP_TaskPre2_calcPixelPencilPaint(TaskFuncParams tp) { luminanceRows(tp); }
void MP_TaskPre2_calcPixelColorPencilPaint(TaskFuncParams tp) { luminanceRows(tp); }
void MP_TaskPre2_calcPixelComicPaint(TaskFuncParams tp) { luminanceRows(tp); }
void MP_TaskPre1_calcPixelPencilPaint(TaskFuncParams tp) { pencilEntries(tp); }
void MP_TaskPre1_calcPixelColorPencilPaint(TaskFuncParams tp) { pencilEntries(tp); }
void MP_TaskPre1_calcPixelComicPaint(TaskFuncParams tp) { comicEntries(tp); }
void MP_Task_calcPixelPencilPaint(TaskFuncParams tp) { pencilRows(tp); }
void MP_Task_calcPixelPencilPaintReduced_split(TaskFuncParams tp) { pencilRows(tp); }
void MP_Task_calcPixelColorPencilPaint(TaskFuncParams tp) { pencilRows(tp); }
void MP_Task_calcPixelColorPencilPaintReduced_split(TaskFuncParams tp) { pencilRows(tp); }
void MP_Task_calcPixelComicPaint(TaskFuncParams tp) { comicRows(tp); }
void MP_Task_calcPixelComicPaintReduced_split(TaskFuncParams tp) { comicRows(tp); }

int MP_calcPixelPencilPaint(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                            unsigned int, unsigned int, MP_Params *params)
{
    return runPencil(Drawing::Pencil, width, height, source, dest, params);
}

int MP_calcPixelColorPencilPaint(unsigned int width, unsigned int height, unsigned short *source,
                                 unsigned short *dest, unsigned int, unsigned int, MP_Params *params)
{
    return runPencil(Drawing::ColorPencil, width, height, source, dest, params);
}

int MP_calcPixelComicPaint(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                           unsigned int, unsigned int, MP_Params *params)
{
    if (width == 0 || height == 0)
        return 0;
    const float ks = 50.0f * MP_EffectSlider(params, 0) * params->previewscalingfactor *
                     params->unit_kernel_multiplier;
    const int kernelsize = ks >= 1.0f ? (int)std::min(ks, (float)MP_LX_CENTER) : 1;
    const size_t pixels = (size_t)width * (size_t)height;
    MP_EffectBuffer<uint16_t> plane = MP_EffectAlloc<uint16_t>(pixels);
    if (!plane)
        return -1;
    DrawingVars &v = TaskParamsV;
    unsigned short *out = MP_EffectBeginWithScratchImage(v.run, width, height, source, dest, params, 6);
    if (!out)
        return -1;
    v.kind = Drawing::Comic;
    v.kernelsize = kernelsize;
    v.zone = windowZone(params, kernelsize);
    v.panorama = MP_UI_GetPanoramaMode() != 0;
    v.plane = plane.get();
    v.out = out;
    v.power = 1.0f - (MP_EffectSlider(params, 1) * 0.08f + 0.82f);
    v.strength = 1.0f + 2.0f * MP_EffectSlider(params, 2);
    v.steps = (0.3f - 0.3f * MP_EffectSlider(params, 3)) * 0.99f + 0.005f;
    v.edge = MP_RGBf{MP_EffectSlider(params, 4, 2), MP_EffectSlider(params, 4, 3), MP_EffectSlider(params, 4, 4)};
    MP_EffectRowPass(v.run, MP_TaskPre2_calcPixelComicPaint, &v);
    MP_EffectTablePass(v.run, MP_TaskPre1_calcPixelComicPaint, &v);
    MP_RunKernelMainPass(v.run, MP_Task_calcPixelComicPaint, MP_Task_calcPixelComicPaintReduced_split, &v, 64, 1);
    MP_EffectCopyBack(v.run, out);
    return 0;
}

} // extern "C"
