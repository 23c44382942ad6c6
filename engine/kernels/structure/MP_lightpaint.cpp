// Light paint: the contours of the photograph glow as if drawn with light.
// The edges keep the photograph's colours, weighted by edge strength; the
// glow adds that edge image several times, blurring it further before each
// new layer; the glow is then laid over the photograph with a colour
// strength, an intensity and a share of the photograph kept underneath.
#include "MP_blur.h"
#include "MP_calc.h"
#include "MP_kernels.h"
#include "kernels/MP_effectframe.h"
#include "kernels/structure/MP_lightkernels.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

struct LightPaintVars {
    MP_EffectRun run;
    float theta = 0.0f;            // edge threshold
    float gain = 0.0f;             // weight of the edge image in the add pass
    bool firstLayer = false;       // the glow counts as black (not read)
    float grey = 0.0f;             // f: share of grey in the glow
    float intensity = 0.0f;        // E
    float kept = 0.0f;             // g: share of the photograph under the glow
    unsigned short *edge = nullptr;
    unsigned short *glow = nullptr;
    float *greyRows = nullptr;     // three rows of grey values per band of a block
};

LightPaintVars TaskParamsV;

LightPaintVars &varsOf(const TaskFuncParams &tp) { return *static_cast<LightPaintVars *>(tp.vars); }

// Grey of every pixel of row y: ((c0 + c1 + c2) x 1/65535) / 3.
void greyRow(const unsigned short *image, size_t width, int y, float *row)
{
    const unsigned short *px = image + 3 * width * (size_t)y;
    for (size_t x = 0; x < width; ++x, px += 3)
        row[x] = (float)(px[0] + px[1] + px[2]) * MP_SAMPLE_TO_UNIT / 3.0f;
}

template <bool First> void addRows(const TaskFuncParams &tp)
{
    const LightPaintVars &v = varsOf(tp);
    const size_t w3 = 3 * (size_t)v.run.width;
    const float gain = v.gain;
    const unsigned short *edge = v.edge + w3 * (size_t)tp.starty;
    unsigned short *glow = v.glow + w3 * (size_t)tp.starty;
    const size_t n = w3 * (size_t)(tp.endy - tp.starty);
    for (size_t i = 0; i < n; ++i) {
        const float sum = First ? (float)edge[i] * gain : (float)glow[i] + (float)edge[i] * gain;
        glow[i] = sum >= 65535.0f ? (unsigned short)65535 : (unsigned short)(int)sum;
    }
}

} // namespace

extern "C" {

// Edge strength of the grey image (a 3-1 weighted gradient, borders
// repeated) above the threshold, as a weight of the pixel's own colour.
void MP_TaskSobel_calcPixelLightPaint(TaskFuncParams p)
{
    const LightPaintVars &v = varsOf(p);
    const int w = (int)v.run.width, h = (int)v.run.height;
    const float theta = v.theta, span = 1.0f - v.theta;
    float *ga = v.greyRows + (size_t)p.part * 3 * (size_t)w;
    float *gc = ga + w, *gb = gc + w;
    const unsigned short *src = v.run.source;
    greyRow(src, (size_t)w, std::max(p.starty - 1, 0), ga);
    greyRow(src, (size_t)w, p.starty, gc);
    greyRow(src, (size_t)w, std::min(p.starty + 1, h - 1), gb);
    for (int y = p.starty; y < p.endy; ++y) {
        if (y > p.starty) {
            float *oldest = ga;
            ga = gc;
            gc = gb;
            gb = oldest;
            greyRow(src, (size_t)w, std::min(y + 1, h - 1), gb);
        }
        const size_t row = 3 * (size_t)w * (size_t)y;
        const unsigned short *s = src + row;
        unsigned short *e = v.edge + row;
        const auto pixel = [&](int x, int xl, int xr) {
            const float gx = ga[xl] - ga[xr] + 3.0f * gc[xl] - 3.0f * gc[xr] + gb[xl] - gb[xr];
            const float gy = 3.0f * ga[x] + ga[xl] + ga[xr] - gb[xl] - 3.0f * gb[x] - gb[xr];
            const float u = MP_Clamp01((sqrtf(gx * gx + gy * gy) - theta) / span);
            const size_t i = 3 * (size_t)x;
            for (int c = 0; c < 3; ++c)
                e[i + c] = (unsigned short)(int)((float)s[i + c] * u);
        };
        // The border columns repeat themselves as neighbours; the inner
        // columns need no limits.
        pixel(0, 0, std::min(1, w - 1));
        for (int x = 1; x < w - 1; ++x)
            pixel(x, x - 1, x + 1);
        if (w > 1)
            pixel(w - 1, w - 2, w - 1);
    }
}

// glow = min(65535, trunc(glow + edge x gain)) per sample of the rows.
void MP_TaskAdd_calcPixelLightPaint(TaskFuncParams p)
{
    if (varsOf(p).firstLayer)
        addRows<true>(p);
    else
        addRows<false>(p);
}

// The glow over the photograph: the geometry opacity C enters the effect
// itself (e = s (1 - C) + (s g + glow colour x E) C), then the layer mode,
// then (C below 1) the geometry mix once more. Written into the glow.
void MP_TaskBlend_calcPixelLightPaint(TaskFuncParams p)
{
    const LightPaintVars &v = varsOf(p);
    const MP_PixelTail &tail = v.run.tail;
    const size_t w = v.run.width;
    const float f = v.grey, E = v.intensity, g = v.kept, colourShare = 1.0f - f;
    const int step = std::max(p.parts, 1);
    for (int y = p.starty; y < p.endy; ++y) {
        const size_t row = 3 * w * (size_t)y;
        for (size_t x = (size_t)p.part; x < w; x += (size_t)step) {
            const size_t i = row + 3 * x;
            const MP_RGBf s = MP_LoadRGB16(v.run.source + i);
            unsigned short *out = v.glow + i;
            float C = 1.0f, m = 0.0f;
            if (tail.geometry) {
                C = MP_GeometryOpacity((int)x, y, tail.params);
                if (!(C > 0.0f)) {
                    MP_StoreRGB16(out, s);
                    continue;
                }
                m = 1.0f - C;
            }
            const MP_RGBf a = MP_LoadRGB16(out);
            const float grey = (a.r + a.g + a.b) * 0.3333f * f;
            const auto effect = [&](float si, float ai) {
                return MP_min(1.0f, si * m + (si * g + (ai * colourShare + grey) * E) * C);
            };
            MP_RGBf r = MP_LayerBlendOpacity(tail.mode, s, MP_RGBf{effect(s.r, a.r), effect(s.g, a.g),
                                                                   effect(s.b, a.b)}, tail.opacity);
            if (C < 1.0f)
                r = MP_GeometryBlend(s, r, C);
            MP_StoreRGB16(out, r);
        }
    }
}

// Slots: intensity p[0], edge threshold p[1], glow colour p[2], number of
// glow layers p[3], photograph kept p[4] (all sliders 0..1), layer slot 5,
// geometry slot 6. The result is built in the glow buffer and copied into
// dest at the end, so source and dest may be one buffer.
int MP_calcPixelLightPaint(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                           unsigned int, unsigned int, MP_Params *params)
{
    if (MP_EffectIsEmpty(width, height))
        return 0;
    const float ps = MP_EffectPreviewFactor(params);
    const float intensity = 6.0f * MP_EffectSlider(params, 0) * (1.0f - 0.3f * ps);
    const float theta = 0.95f * MP_EffectSlider(params, 1);
    const float grey = (1.0f - MP_EffectSlider(params, 2)) * 2.0f - 1.0f;
    const int layers = MP_EffectTrunc(1.0f + 9.0f * MP_EffectSlider(params, 3), 1, 10);
    const float kept = MP_EffectSlider(params, 4);
    const int threads = MP_TaskCount();

    const size_t samples = MP_EffectSamples(width, height);
    MP_EffectBuffer<unsigned short> glow = MP_EffectAlloc<unsigned short>(samples);
    MP_EffectBuffer<unsigned short> edge = glow ? MP_EffectAlloc<unsigned short>(samples) : nullptr;
    MP_EffectBuffer<float> greyRows = MP_EffectAlloc<float>((size_t)threads * 3 * width);
    if (!glow || !edge || !greyRows)
        return -1;

    LightPaintVars &v = TaskParamsV;
    if (MP_BeginKernelRun(v.run, width, height, source, dest, params, 6) != 0)
        return -1;
    v.edge = edge.get();
    v.glow = glow.get();
    v.greyRows = greyRows.get();

    // Edges, in blocks of row bands; each band of a block has its own grey rows.
    v.theta = theta;
    MP_RowBlockOptions bands{};
    bands.rowsPerTask = 64;
    bands.numbered = 1;
    MP_RunRowBlocks(MP_TaskSobel_calcPixelLightPaint, MP_EffectTaskTemplate(v.run, &v), (int)height, &bands);
    MP_ReportProgress(0.25f);

    // Glow layers: layer i adds the edges blurred 2i times with a gain
    // falling by 0.01 a layer. The first layer writes the glow outright
    // (the glow starts black). A failed blur adds the edges unblurred.
    const float gainScale = powf(ps, 0.85f);
    const int blurSize = MP_EffectTrunc(30.0f * ps, 0, INT_MAX);
    for (int i = 0; i < layers; ++i) {
        v.gain = ((float)i * -0.01f + 0.3f) * gainScale;
        v.firstLayer = i == 0;
        MP_EffectBandedPass(v.run, MP_TaskAdd_calcPixelLightPaint, &v, 64, 0);
        if (i != layers - 1)
            MP_MT_BlurUnsignedShort3BufferKernelSize(blurSize, 2, (int)width, (int)height, v.edge, v.edge, 6, 6);
        MP_ReportProgress(0.5f * (float)(i + 1) / (float)layers + 0.25f);
    }
    edge.reset();
    v.edge = nullptr;

    // Blend: blocks of rows as the frame cuts them; the tasks of a block
    // share its rows and take every threads-th column.
    v.grey = grey;
    v.intensity = intensity;
    v.kept = kept;
    const float H = (float)height;
    const int blocks = std::max(1, (int)(H / (float)(threads * 64)));
    TaskFuncParams tmpl = MP_EffectTaskTemplate(v.run, &v);
    for (int j = 1; j <= blocks; ++j) {
        const int r0 = std::min((int)height, (int)((float)(j - 1) / (float)blocks * H));
        const int r1 = std::min((int)height, (int)((float)j / (float)blocks * H));
        if (r1 <= r0)
            continue;
        tmpl.starty = r0;
        tmpl.endy = r1;
        for (int c = 0; c < threads; ++c) {
            tmpl.part = c;
            tmpl.parts = threads;
            C_AddTask(MP_TaskBlend_calcPixelLightPaint, tmpl);
        }
        C_WaitTasks();
    }
    MP_ReportProgress(1.0f);

    MP_EffectCopyBack(v.run, glow.get());
    v.glow = nullptr;
    v.greyRows = nullptr;
    return 0;
}

} // extern "C"
