// Dot and stroke patterns: halftone dots whose size follows the darkness
// under them, shaded bubbles in their cell's colour, pointillism (locally
// dominant colours spread sweep by sweep), dissolve (pixels displaced at
// random by up to three pixels) and hatching (short slanted strokes in the
// colour found at their middle).
//
// Every pattern is drawn into a buffer of its own and then blended over the
// source by layer and geometry, or copied when no blending is needed, so
// the destination may be the source and no buffer failure leaves a half
// drawn picture. Random patterns depend only on their controls and the
// picture: dissolve always cuts its rows into sixteen bands with a stream
// each, hatching into four bands, whatever the number of threads.
#include "MP_calc.h"
#include "MP_blur.h"
#include "MP_imagepasses.h"
#include "MP_kernels.h"
#include "kernels/artistic/MP_artistic.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

extern "C" {
void MP_TaskLayer_calcPixelHalftone(TaskFuncParams tp);
void MP_Task_calcPixelBubble(TaskFuncParams tp);
void MP_Task_calcPixelBubbleReduced(TaskFuncParams tp);
void MP_TaskPreSat_calcPixelPointilize(TaskFuncParams tp);
void MP_Task_calcPixelPointilize(TaskFuncParams tp);
void MP_Taskblend_calcPixelPointilize(TaskFuncParams tp);
void MP_Task_calcPixelDissolve(TaskFuncParams tp);
void MP_Taskblend_calcPixelDissolve(TaskFuncParams tp);
void MP_Task_calcPixelHatching(TaskFuncParams tp);
void MP_TaskLayer_calcPixelHatching(TaskFuncParams tp);
}

namespace {

constexpr int kPatternSeed = 305419896;

// The preview scaling factor limited to 0..1 (NaN gives 0).
float previewScale(const MP_Params *params) { return MP_Clamp01(params->previewscalingfactor); }

size_t pixelIndex(int x, int y, int width) { return 3 * ((size_t)y * (size_t)width + (size_t)x); }

// Blending of an effect image over the source (layer and geometry of the
// run) for rows [starty, endy); vars: the run and the effect image.
struct BlendVars {
    const MP_EffectRun *run;
    const unsigned short *color0; // the source pixels (a saved copy when dest was drawn on)
    const unsigned short *effect;
};

void blendRows(TaskFuncParams tp)
{
    const BlendVars &v = *static_cast<const BlendVars *>(tp.vars);
    MP_BlendEffectRows(v.run->tail, v.color0, v.effect, v.run->dest, (int)v.run->width, tp.starty, tp.endy);
}

// --- Halftone --------------------------------------------------------------------

struct HalftoneVars {
    MP_EffectRun run;
    BlendVars blend;
};
HalftoneVars s_halftone;

// One dot at (X, Y) with cell half-size u: its radius from the mean
// brightness of the source around it; inside the radius the canvas takes
// the source darkened towards the centre.
void drawHalftoneDot(const unsigned short *source, unsigned short *canvas, int W, int H, int X, int Y, int u,
                     float d, float exponent, float k1, float psf)
{
    const int xa = std::max(X - u, 0), xb = std::min(X + u, W - 1);
    const int ya = std::max(Y - u, 0), yb = std::min(Y + u, H - 1);
    if (xa > xb || ya > yb)
        return;
    int64_t sum = 0;
    for (int y = ya; y <= yb; ++y)
        for (int x = xa; x <= xb; ++x) {
            const unsigned short *p = source + pixelIndex(x, y, W);
            sum += ((int)p[0] + 2 * (int)p[1] + (int)p[2]) >> 2;
        }
    const int64_t count = (int64_t)(xb - xa + 1) * (int64_t)(yb - ya + 1);
    const int64_t mean = sum / count;
    const float I = d * 1.414f * powf((float)(65535 - mean) * MP_SAMPLE_TO_UNIT, exponent);
    if (!(I > psf))
        return;
    const int r = (int)I;
    const int r2 = (int)(I * I);
    const float inv = 1.0f / (I * I);
    for (int y = std::max(Y - r, 0); y <= std::min(Y + r, H - 1); ++y)
        for (int x = std::max(X - r, 0); x <= std::min(X + r, W - 1); ++x) {
            const int q = (x - X) * (x - X) + (y - Y) * (y - Y);
            if (q >= r2)
                continue;
            const int factor = (int)((float)q * inv * k1 * 16384.0f + 16384.0f * (1.0f - k1));
            const size_t i = pixelIndex(x, y, W);
            for (int c = 0; c < 3; ++c)
                canvas[i + c] = (unsigned short)((factor * (int)source[i + c]) >> 14);
        }
}

// --- Bubbles ------------------------------------------------------------------------

struct BubbleVars {
    MP_EffectRun run;
    unsigned short *image = nullptr; // the scratch buffer
    float *heights = nullptr;
    int t = 1;
    float S = 3.0f, c = 0.0f;
    float lx = 0.0f, ly = 0.0f, lz = 1.0f;
};
BubbleVars s_bubble;

void bubbleCells(const BubbleVars &v, bool full)
{
    const int W = (int)v.run.width, H = (int)v.run.height, t = v.t;
    const unsigned short *src = v.run.source;
    const float l2 = v.lx * v.lx + v.ly * v.ly + v.lz * v.lz;
    for (int ys = 0; ys < H; ys += t) {
        const int ye = std::min(ys + t, H);
        for (int xs = 0; xs < W; xs += t) {
            const int xe = std::min(xs + t, W);
            uint64_t sum[3] = {0, 0, 0};
            for (int y = ys; y < ye; ++y)
                for (int x = xs; x < xe; ++x)
                    for (int k = 0; k < 3; ++k)
                        sum[k] += src[pixelIndex(x, y, W) + k];
            const float n = (float)((xe - xs) * (ye - ys));
            float a[3];
            for (int k = 0; k < 3; ++k)
                a[k] = (float)sum[k] * MP_SAMPLE_TO_UNIT / n;
            const float C = (a[0] + a[1] + a[2] + 0.5f) * 0.3333f * v.S;
            const float D = C / v.S * 0.5f;
            const int cx = (xs + xe) >> 1, cy = (ys + ye) >> 1;
            const int ya = std::max(0, ys - (int)(D * (float)t)), yb = std::min(H, ys + (int)((1.0f + D) * (float)t));
            const int xa = std::max(0, xs - (int)((float)t * D)), xb = std::min(W, xs + (int)((float)t * (1.0f + D)));
            for (int y = ya; y < yb; ++y) {
                const float dy = (float)(y - cy);
                for (int x = xa; x < xb; ++x) {
                    const float dx = (float)(x - cx);
                    if (!(dx * dx < C * C - dy * dy))
                        continue;
                    const float h = 1.0f - sqrtf(dx * dx + dy * dy) / (C + 0.001f);
                    float &mapped = v.heights[(size_t)y * (size_t)W + (size_t)x];
                    if (!(h > mapped))
                        continue;
                    const size_t i = pixelIndex(x, y, W);
                    const MP_RGBf c0 = MP_LoadRGB16(src + i);
                    float g = 1.0f;
                    if (full) {
                        g = MP_PixelGeometryOpacity(v.run.tail, x, y);
                        if (!(g > 0.0f)) {
                            MP_StoreRGB16(v.image + i, c0);
                            continue;
                        }
                    }
                    mapped = h;
                    const float nx = dx / (float)t, ny = dy / (float)t, nz = sqrtf(h);
                    const float len = sqrtf(nx * nx + ny * ny + nz * nz);
                    const float cosine = (v.lx * nx + v.ly * ny + v.lz * nz) / (len * l2);
                    const float shade = powf(cosine, 16.0f) + sqrtf(h);
                    const float keep = 1.0f - v.c;
                    const MP_RGBf e{(c0.r * v.c + a[0] * keep) * shade, (c0.g * v.c + a[1] * keep) * shade,
                                    (c0.b * v.c + a[2] * keep) * shade};
                    if (full) {
                        MP_StoreRGB16(v.image + i, MP_ApplyLayerAndGeometry(v.run.tail, c0, e, g));
                    } else {
                        const float ch[3] = {e.r, e.g, e.b};
                        for (int k = 0; k < 3; ++k)
                            v.image[i + k] = ch[k] > 1.0f ? 65535 : (unsigned short)(int)(65535.0f * ch[k]);
                    }
                }
            }
        }
        if (ys % (8 * t) == 0)
            MP_ReportProgress((float)ys / (float)H);
    }
    if (!full)
        return;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (v.heights[(size_t)y * (size_t)W + (size_t)x] == 0.0f) {
                const size_t i = pixelIndex(x, y, W);
                MP_FullPassPixel(v.run.tail, src + i, v.image + i, x, y, [](MP_RGBf) { return MP_RGBf{0, 0, 0}; });
            }
}

// --- Pointillism --------------------------------------------------------------------

struct PointilizeVars {
    MP_EffectRun run;
    unsigned short *map = nullptr;
    const unsigned short *in = nullptr;
    unsigned short *out = nullptr;
    int w = 0; // own share of 256
    int lr = 0, lg = 0, lb = 0;
    BlendVars blend;
};
PointilizeVars s_pointilize;

// --- Dissolve -----------------------------------------------------------------------

constexpr int kDissolveBands = 16;
struct DissolveVars {
    int width = 0, height = 0;
    const unsigned short *in = nullptr;
    unsigned short *out = nullptr;
    int w = 0;
    BlendVars blend;
};
DissolveVars s_dissolve;

// Rows of the sixteen fixed bands: band j ends at min(H, trunc((j + 1) x H x 0.0625)).
int dissolveBandEnd(int j, int H) { return std::min(H, (int)((float)(j + 1) * (float)H * 0.0625f)); }

// Runs task over the sixteen fixed bands (band number in `part`), then waits.
void runDissolveBands(MP_TaskFunc task, int H, void *vars, MP_Params *params)
{
    TaskFuncParams t{};
    t.params = params;
    t.vars = vars;
    t.parts = kDissolveBands;
    int start = 0;
    for (int j = 0; j < kDissolveBands; ++j) {
        const int end = dissolveBandEnd(j, H);
        if (end > start) {
            t.starty = start, t.endy = end, t.part = j;
            C_AddTask(task, t);
        }
        start = std::max(start, end);
    }
    C_WaitTasks();
}

int seedOf(int a, int b) { return (int)(((uint32_t)(a & 0x7fff) << 16) + (uint32_t)(b & 0x7fff)); }

// --- Hatching -----------------------------------------------------------------------

constexpr int kHatchBands = 4;
constexpr int kStrokeBatch = 65536;
constexpr int kPending = 65535;

struct HatchingVars {
    MP_EffectRun run;
    unsigned short *canvas = nullptr;
    int count = 0;     // strokes of the batch
    float slope = 0.0f;
    BlendVars blend;
};
HatchingVars s_hatching;

void drawStroke(const HatchingVars &v, int j)
{
    const int W = (int)v.run.width, H = (int)v.run.height;
    const float X = MP_temp_table[j], Y = MP_temp2_table[j], K = MP_temp3_table[j];
    const float L = 2.0f * MP_temp4_table[j];
    const int top = (int)Y;
    unsigned short *canvas = v.canvas;
    const int cx = MP_iclamp((int)(X + v.slope * L * 0.5f), 0, W - 1);
    const int cy = MP_iclamp((int)(Y + L * 0.5f), 0, H - 1);
    const size_t ci = pixelIndex(cx, cy, W);
    const int colour[3] = {canvas[ci], canvas[ci + 1], canvas[ci + 2]};
    const int yEnd = std::min(top + (int)L, H);
    for (int y = std::max(top, 0); y < yEnd; ++y) {
        const int b = y - top;
        const float x = X + v.slope * (float)b;
        const int xi = (int)x;
        if (xi < 0 || xi >= W)
            continue;
        const float rel = (float)b / L;
        const float P = rel < 0.8f ? 1.25f * rel : 1.0f - 5.0f * (rel - 0.8f);
        const float D = (1.0f - (x - (float)xi)) * K * P;
        const auto mix = [&](size_t i, int wi) {
            for (int c = 0; c < 3; ++c)
                canvas[i + c] = (unsigned short)(((int)canvas[i + c] * (16383 - wi) + colour[c] * wi) >> 14);
        };
        const size_t i = pixelIndex(xi, y, W);
        mix(i, (int)(D * 16383.0f));
        if (xi + 1 < W)
            mix(i + 3, (int)((1.0f - D) * K * P * 16383.0f));
    }
}

} // namespace

extern "C" {

// --- Halftone ----------------------------------------------------------------------

void MP_TaskLayer_calcPixelHalftone(TaskFuncParams tp) { blendRows(tp); }

int MP_calcPixelHalftone(unsigned int sizex, unsigned int sizey, unsigned short *source, unsigned short *dest,
                         unsigned int, unsigned int, MP_Params *params)
{
    if (sizex == 0 || sizey == 0)
        return 0;
    HalftoneVars &v = s_halftone;
    unsigned short *canvas = MP_EffectBeginWithScratchImage(v.run, sizex, sizey, source, dest, params, 4);
    if (!canvas)
        return -1;
    const int W = (int)sizex, H = (int)sizey;
    std::memcpy(canvas, source, MP_EffectSamples(sizex, sizey) * sizeof(unsigned short));
    const float psf = previewScale(params);
    const float d = 48.0f * MP_EffectSlider(params, 0) * psf + 2.0f;
    const float k1 = MP_EffectSlider(params, 1);
    const float e1 = MP_EffectSlider(params, 2) + 1.0f;
    const float exponent = e1 * e1;
    const int u = (int)(d + 0.05f);
    bool odd = false;
    for (int Y = -2 * u;; Y += 2 * u, odd = !odd) {
        for (int X = odd ? -2 * u : -u;; X += 2 * u) {
            drawHalftoneDot(source, canvas, W, H, X, Y, u, d, exponent, k1, psf);
            if (X >= W)
                break;
        }
        if ((Y & 1023) == 0)
            MP_ReportProgress((float)Y / (float)H);
        if (Y >= H)
            break;
    }
    if (v.run.full) {
        v.blend = BlendVars{&v.run, source, canvas};
        MP_EffectBandedPass(v.run, MP_TaskLayer_calcPixelHalftone, &v.blend, 64, 8);
    } else {
        MP_EffectCopyBack(v.run, canvas);
    }
    return 0;
}

// --- Bubbles -------------------------------------------------------------------------

void MP_Task_calcPixelBubble(TaskFuncParams tp) { bubbleCells(*static_cast<const BubbleVars *>(tp.vars), true); }
void MP_Task_calcPixelBubbleReduced(TaskFuncParams tp)
{
    bubbleCells(*static_cast<const BubbleVars *>(tp.vars), false);
}

int MP_calcPixelBubble(unsigned int sizex, unsigned int sizey, unsigned short *source, unsigned short *dest,
                       unsigned int, unsigned int, MP_Params *params)
{
    if (sizex == 0 || sizey == 0)
        return 0;
    BubbleVars &v = s_bubble;
    auto heights = MP_EffectAlloc<float>((size_t)sizex * (size_t)sizey);
    if (!heights)
        return -1;
    unsigned short *image = MP_EffectBeginWithScratchImage(v.run, sizex, sizey, source, dest, params, 4);
    if (!image)
        return -1;
    std::memset(image, 0, MP_EffectSamples(sizex, sizey) * sizeof(unsigned short));
    std::memset(heights.get(), 0, (size_t)sizex * (size_t)sizey * sizeof(float));
    v.image = image;
    v.heights = heights.get();
    v.S = MP_EffectSlider(params, 0) * (float)std::min(sizex, sizey) * 0.05f + 3.0f;
    v.t = std::max(1, (int)(v.S + 0.05f));
    v.c = MP_EffectSlider(params, 1);
    v.lx = MP_EffectSlider(params, 2, 0) - 0.5f;
    v.ly = MP_EffectSlider(params, 2, 1) - 0.5f;
    v.lz = 1.0f;
    TaskFuncParams t = MP_EffectTaskTemplate(v.run, &v);
    t.starty = 0, t.endy = (int)sizey;
    if (v.run.full)
        MP_Task_calcPixelBubble(t);
    else
        MP_Task_calcPixelBubbleReduced(t);
    MP_EffectCopyBack(v.run, image);
    return 0;
}

// --- Pointillism ---------------------------------------------------------------------

void MP_TaskPreSat_calcPixelPointilize(TaskFuncParams tp)
{
    const PointilizeVars &v = *static_cast<const PointilizeVars *>(tp.vars);
    const int W = (int)v.run.width;
    for (int y = tp.starty; y < tp.endy; ++y)
        for (int x = 0; x < W; ++x) {
            const unsigned short *p = v.run.source + pixelIndex(x, y, W);
            const int R = p[0], G = p[1], B = p[2];
            const int64_t lum = ((int64_t)v.lg * G + (int64_t)v.lr * R + (int64_t)v.lb * B) >> 15;
            const int chroma = (std::max({R, G, B}) - std::min({R, G, B})) >> 1;
            const int64_t value = lum + chroma;
            v.map[(size_t)y * (size_t)W + (size_t)x] = (unsigned short)std::clamp<int64_t>(value, 0, 65535);
        }
}

void MP_Task_calcPixelPointilize(TaskFuncParams tp)
{
    const PointilizeVars &v = *static_cast<const PointilizeVars *>(tp.vars);
    const int W = (int)v.run.width, H = (int)v.run.height;
    static const int kOrder[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
    for (int y = tp.starty; y < tp.endy; ++y)
        for (int x = 0; x < W; ++x) {
            const size_t i = pixelIndex(x, y, W);
            if (x == 0 || y == 0 || x == W - 1 || y == H - 1) {
                std::memcpy(v.out + i, v.in + i, 3 * sizeof(unsigned short));
                continue;
            }
            int fx = x, fy = y;
            unsigned short best = v.map[(size_t)y * (size_t)W + (size_t)x];
            for (const auto &o : kOrder) {
                const unsigned short m = v.map[(size_t)(y + o[1]) * (size_t)W + (size_t)(x + o[0])];
                if (m > best)
                    best = m, fx = x + o[0], fy = y + o[1];
            }
            const size_t f = pixelIndex(fx, fy, W);
            for (int c = 0; c < 3; ++c)
                v.out[i + c] = (unsigned short)(((int)v.in[f + c] * (256 - v.w) + v.w * (int)v.in[i + c]) >> 8);
        }
}

void MP_Taskblend_calcPixelPointilize(TaskFuncParams tp) { blendRows(tp); }

int MP_calcPixelPointilize(unsigned int sizex, unsigned int sizey, unsigned short *source, unsigned short *dest,
                           unsigned int, unsigned int, MP_Params *params)
{
    if (sizex == 0 || sizey == 0)
        return 0;
    PointilizeVars &v = s_pointilize;
    const size_t samples = MP_EffectSamples(sizex, sizey);
    auto map = MP_EffectAlloc<unsigned short>((size_t)sizex * (size_t)sizey);
    auto w1 = MP_EffectAlloc<unsigned short>(samples);
    auto w2 = MP_EffectAlloc<unsigned short>(samples);
    if (!map || !w1 || !w2)
        return -1;
    const float psf = previewScale(params);
    const int n = (int)(1.0f + MP_EffectSlider(params, 0) * 49.0f * psf * psf);
    const float e = powf(MP_EffectSlider(params, 1), 0.9f) * 0.98f;
    v.run = MP_EffectRun{};
    v.run.width = sizex, v.run.height = sizey, v.run.source = source, v.run.dest = dest, v.run.params = params;
    v.map = map.get();
    v.w = (int)(e * 256.0f);
    v.lr = (int)(16384.0f * params->lumr), v.lg = (int)(16384.0f * params->lumg), v.lb = (int)(16384.0f * params->lumb);
    MP_EffectRowPass(v.run, MP_TaskPreSat_calcPixelPointilize, &v);
    MP_MT_BlurUnsignedShortBufferKernelSize(2, 2, (int)sizex, (int)sizey, v.map, v.map, 2, 2);
    for (int i = 0; i < n; ++i) {
        v.in = i == 0 ? source : (i % 2 == 1 ? w2.get() : w1.get());
        v.out = i % 2 == 0 ? w2.get() : w1.get();
        MP_EffectRowPass(v.run, MP_Task_calcPixelPointilize, &v);
        if (i % 8 == 0)
            MP_ReportProgress((float)(i + 1) * 0.9f / (float)n);
    }
    const unsigned short *result = n % 2 == 1 ? w2.get() : w1.get();
    if (MP_BeginKernelRun(v.run, sizex, sizey, source, dest, params, 3) != 0)
        return -1;
    if (v.run.full) {
        v.blend = BlendVars{&v.run, source, result};
        MP_EffectRowPass(v.run, MP_Taskblend_calcPixelPointilize, &v.blend);
    } else {
        MP_EffectCopyBack(v.run, result);
    }
    MP_ReportProgress(1.0f);
    return 0;
}

// --- Dissolve ------------------------------------------------------------------------

// One band of a sweep with its own stream: two steps of the band's
// generator per pixel pick the displacement (-3..3 each way).
void MP_Task_calcPixelDissolve(TaskFuncParams tp)
{
    const DissolveVars &v = *static_cast<const DissolveVars *>(tp.vars);
    static const int T[8] = {-3, -2, -1, 0, 0, 1, 2, 3};
    const int W = v.width, H = v.height;
    uint32_t s = (uint32_t)MP_UI_GetArrayRandomSeed(tp.part);
    for (int y = tp.starty; y < tp.endy; ++y)
        for (int x = 0; x < W; ++x) {
            s = s * 214013u + 2531011u;
            const int dx = T[((int32_t)s >> 16) & 7];
            s = s * 214013u + 2531011u;
            const int dy = T[((int32_t)s >> 16) & 7];
            const size_t d = pixelIndex(MP_iclamp(x + dx, 0, W - 1), MP_iclamp(y + dy, 0, H - 1), W);
            const size_t i = pixelIndex(x, y, W);
            for (int c = 0; c < 3; ++c)
                v.out[i + c] = v.w == 0 ? v.in[d + c]
                                        : (unsigned short)(((int)v.in[d + c] * (256 - v.w) + v.w * (int)v.in[i + c]) >> 8);
        }
}

void MP_Taskblend_calcPixelDissolve(TaskFuncParams tp) { blendRows(tp); }

int MP_calcPixelDissolve(unsigned int sizex, unsigned int sizey, unsigned short *source, unsigned short *dest,
                         unsigned int, unsigned int, MP_Params *params)
{
    if (sizex == 0 || sizey == 0)
        return 0;
    DissolveVars &v = s_dissolve;
    const size_t samples = MP_EffectSamples(sizex, sizey);
    auto w1 = MP_EffectAlloc<unsigned short>(samples);
    auto w2 = MP_EffectAlloc<unsigned short>(samples);
    if (!w1 || !w2)
        return -1;
    const float psf = previewScale(params);
    const int n = (int)(1.0f + MP_EffectSlider(params, 0) * 49.0f * psf);
    const int reseeds = (int)(100.0f * MP_EffectSlider(params, 1));
    v.width = (int)sizex, v.height = (int)sizey;
    v.w = (int)(0.25f * MP_EffectSlider(params, 2) * 256.0f);
    MP_UI_SetRandomSeed(kPatternSeed);
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < kDissolveBands; ++j) {
            const int a = MP_rand(), b = MP_rand();
            MP_UI_SetArrayRandomSeed(j, seedOf(a, b));
            for (int r = 0; r < reseeds; ++r) {
                const int ra = MP_ArrayRand(j), rb = MP_ArrayRand(j);
                MP_UI_SetArrayRandomSeed(j, seedOf(ra, rb));
            }
        }
        v.in = i == 0 ? source : (i % 2 == 1 ? w1.get() : w2.get());
        v.out = i % 2 == 0 ? w1.get() : w2.get();
        runDissolveBands(MP_Task_calcPixelDissolve, (int)sizey, &v, params);
        MP_ReportProgress((float)(i + 1) * 0.9f / (float)n);
    }
    const unsigned short *result = n % 2 == 1 ? w1.get() : w2.get();
    MP_EffectRun run;
    if (MP_BeginKernelRun(run, sizex, sizey, source, dest, params, 4) != 0)
        return -1;
    if (run.full) {
        v.blend = BlendVars{&run, source, result};
        runDissolveBands(MP_Taskblend_calcPixelDissolve, (int)sizey, &v.blend, params);
    } else {
        MP_EffectCopyBack(run, result);
    }
    MP_ReportProgress(1.0f);
    return 0;
}

// --- Hatching -------------------------------------------------------------------------

// Takes the pending strokes of the batch that lie wholly in the task's rows
// (all that are left for the final task) and draws those that touch the
// picture.
void MP_Task_calcPixelHatching(TaskFuncParams tp)
{
    const HatchingVars &v = *static_cast<const HatchingVars *>(tp.vars);
    const int H = (int)v.run.height;
    for (int j = 0; j < v.count; ++j) {
        if (MP_itemp_table[j] != kPending)
            continue;
        const int top = (int)MP_temp2_table[j];
        const int bottom = top + (int)(2.0f * MP_temp4_table[j]);
        if (top < tp.starty || bottom >= tp.endy)
            continue;
        MP_itemp_table[j] = 0;
        if (top < H && bottom >= 0)
            drawStroke(v, j);
    }
}

void MP_TaskLayer_calcPixelHatching(TaskFuncParams tp) { blendRows(tp); }

int MP_calcPixelHatching(unsigned int sizex, unsigned int sizey, unsigned short *source, unsigned short *dest,
                         unsigned int, unsigned int, MP_Params *params)
{
    if (sizex == 0 || sizey == 0)
        return 0;
    HatchingVars &v = s_hatching;
    const size_t bytes = MP_EffectSamples(sizex, sizey) * sizeof(unsigned short);
    auto *saved = static_cast<unsigned short *>(MP_UpdateBuffer(bytes));
    if (!saved)
        return -1;
    if (MP_BeginKernelRun(v.run, sizex, sizey, source, dest, params, 5) != 0)
        return -1;
    std::memcpy(saved, source, bytes);
    if (dest != source)
        std::memcpy(dest, source, bytes);
    v.canvas = dest;
    v.slope = (MP_EffectSlider(params, 2) - 0.5f) * 4.0f;
    const float k3 = MP_EffectSlider(params, 3);
    MP_UI_SetRandomSeed(kPatternSeed);
    const int W = (int)sizex, H = (int)sizey;
    const int N = (int)((float)(sizey + sizex) * 250.0f * (0.01f + 0.99f * MP_EffectSlider(params, 0)));
    const float F = (0.01f + 0.99f * MP_EffectSlider(params, 1)) * powf((float)H, 0.6f) * sqrtf(previewScale(params));
    for (int first = 0; first < N; first += kStrokeBatch) {
        const int end = first + kStrokeBatch < N ? first + kStrokeBatch : N - 1;
        const int nb = end - first + 1;
        v.count = end - first;
        for (int j = 0; j < v.count; ++j) {
            MP_temp_table[j] = ((float)MP_rand() * (1.0f / 32768.0f) * 1.2f - 0.1f) * (float)W;
            MP_temp2_table[j] = ((float)j / (float)nb * 1.4f - 0.2f) * (float)H;
            MP_temp3_table[j] = (float)MP_rand() * (1.0f / 32768.0f) * 0.4f * k3;
            MP_temp4_table[j] = std::max(1.0f, F * ((float)MP_rand() * (1.0f / 32768.0f) * 0.5f + 0.5f));
            MP_itemp_table[j] = kPending;
        }
        TaskFuncParams t = MP_EffectTaskTemplate(v.run, &v);
        for (int k = 0; k < kHatchBands; ++k) {
            t.starty = (int)((float)k * (float)H / (float)kHatchBands);
            t.endy = std::min(H, (int)((float)(k + 1) * (float)H / (float)kHatchBands));
            C_AddTask(MP_Task_calcPixelHatching, t);
        }
        C_WaitTasks();
        t.starty = -H, t.endy = 2 * H;
        C_AddTask(MP_Task_calcPixelHatching, t);
        C_WaitTasks();
        MP_ReportProgress((float)first / (float)N);
    }
    if (v.run.full) {
        v.blend = BlendVars{&v.run, saved, dest};
        MP_EffectBandedPass(v.run, MP_TaskLayer_calcPixelHatching, &v.blend, 64, 8);
    }
    return 0;
}

} // extern "C"
