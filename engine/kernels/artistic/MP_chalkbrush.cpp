// Chalk drawing on coloured paper (soft dabs along the edges of a smoothed
// picture, roughened by a chalk texture and coloured with the picture's own
// saturated colours) and brush painting (strokes of a brush texture in
// passes from large to small at jittered grid places, each in the mean
// colour under it, optionally finished with the wax relief).
#include "MP_calc.h"
#include "MP_interpol.h"
#include "kernels/artistic/MP_artistic.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>

extern "C" {
void MP_TaskColMap_calcPixelChalkPaint(TaskFuncParams tp);
void MP_TaskDetMapTab_calcPixelChalkPaint(TaskFuncParams tp);
void MP_TaskDetMap_calcPixelChalkPaint(TaskFuncParams tp);
void MP_TaskChaMap_calcPixelChalkPaint(TaskFuncParams tp);
void MP_TaskTextChaMap_calcPixelChalkPaint(TaskFuncParams tp);
void MP_TaskToImage_calcPixelChalkPaint(TaskFuncParams tp);
void MP_Task_calcPixelPaintbrush(TaskFuncParams tp);
}

namespace {

// A run of passes before the geometry is prepared: the frame's passes need
// only the size and the record.
MP_EffectRun passRun(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                       MP_Params *params)
{
    MP_EffectRun run;
    run.width = width;
    run.height = height;
    run.source = source;
    run.dest = dest;
    run.params = params;
    return run;
}

// The output stage of both drivers: geometry slot prepared (layer slot
// before it), then the blending pass or a plain copy of `image` into dest.
int finish(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
           MP_Params *params, int geometrySlot, const unsigned short *image)
{
    MP_EffectRun run;
    if (MP_BeginKernelRun(run, width, height, source, dest, params, geometrySlot) != 0)
        return -1;
    if (run.full)
        MP_EffectBlendPass(run, image, 64, 0);
    else
        MP_EffectCopyBack(run, image);
    return 0;
}

// --- Chalk drawing ----------------------------------------------------------------

struct ChalkVars {
    int width = 0, height = 0;
    const unsigned short *source = nullptr;
    unsigned short *smooth = nullptr; // smoothed picture, later the drawing
    unsigned short *colours = nullptr;
    uint16_t *detail = nullptr;
    uint16_t *chalk = nullptr;
    int lighten = 0;          // int(16384 l)
    float exponent = 1.0f;    // of the detail curve
    float dabRadius = 1.0f;   // Rmax
    MP_EffectTexture texture;
    float texScale = 1.0f;    // k
    float paper[3] = {0, 0, 0}; // paper colour x 65535 x (1 - g)
    float image = 0.0f;       // g
};

ChalkVars s_chalk;

const ChalkVars &chalkOf(const TaskFuncParams &tp) { return *static_cast<const ChalkVars *>(tp.vars); }

// Lightened towards white, then scaled so that the largest channel is full.
void colourMapRows(TaskFuncParams tp)
{
    const ChalkVars &v = chalkOf(tp);
    const int c = v.lighten;
    const size_t W = (size_t)v.width;
    for (size_t i = (size_t)tp.starty * W; i < (size_t)tp.endy * W; ++i) {
        float f[3];
        for (int k = 0; k < 3; ++k)
            f[k] = (float)(((c * 65535 + (int)v.smooth[3 * i + k] * (16384 - c)) >> 14) + 1) * MP_SAMPLE_TO_UNIT;
        const float n = 1.0f / sqrtf(f[0] * f[0] + f[1] * f[1] + f[2] * f[2]);
        const float top = std::max({f[0] * n, f[1] * n, f[2] * n});
        for (int k = 0; k < 3; ++k)
            v.colours[3 * i + k] = (unsigned short)std::min(65535, (int)(f[k] * n * (65535.0f / top)));
    }
}

void detailCurveEntries(TaskFuncParams tp)
{
    const float e = chalkOf(tp).exponent;
    for (int i = tp.starty; i < tp.endy; ++i) {
        const float d = powf((float)i * MP_SAMPLE_TO_UNIT, e) - 0.2f;
        MP_temp_table[i] = d < 0.0f ? 0.0f : d / 0.8f * 65535.0f;
    }
}

// Sum of the differences of R + G + B to the eight neighbours (clamped at
// the edges) through the detail curve.
void detailMapRows(TaskFuncParams tp)
{
    const ChalkVars &v = chalkOf(tp);
    const int W = v.width, H = v.height;
    const auto S = [&](int x, int y) {
        const unsigned short *p = v.smooth + 3 * ((size_t)std::clamp(y, 0, H - 1) * W + std::clamp(x, 0, W - 1));
        return (int)p[0] + p[1] + p[2];
    };
    for (int y = tp.starty; y < tp.endy; ++y)
        for (int x = 0; x < W; ++x) {
            const int s = S(x, y);
            int sum = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    sum += std::abs(s - S(x + dx, y + dy));
            v.detail[(size_t)y * W + x] = (uint16_t)(int)MP_temp_table[(sum >> 3) / 3];
        }
}

// Raises one chalk value to at least `value`; dabs of other tasks may reach
// the same value at the same time.
inline void raise(uint16_t &cell, uint16_t value)
{
    std::atomic_ref<uint16_t> a(cell);
    uint16_t cur = a.load(std::memory_order_relaxed);
    while (cur < value && !a.compare_exchange_weak(cur, value, std::memory_order_relaxed))
    {
    }
}

// A cone of height v and radius r = v / 65535 x Rmax around every pixel.
void chalkMapRows(TaskFuncParams tp)
{
    const ChalkVars &v = chalkOf(tp);
    const int W = v.width, H = v.height;
    for (int y = tp.starty; y < tp.endy; ++y)
        for (int x = 0; x < W; ++x) {
            const int value = v.detail[(size_t)y * W + x];
            const int r = (int)((float)value * MP_SAMPLE_TO_UNIT * v.dabRadius);
            if (r <= 0)
                continue;
            const float rr = (float)(r * r);
            for (int dy = std::max(-r, -y); dy <= std::min(r, H - 1 - y); ++dy) {
                uint16_t *row = v.chalk + (size_t)(y + dy) * W;
                for (int dx = std::max(-r, -x); dx <= std::min(r, W - 1 - x); ++dx) {
                    const int d2 = dx * dx + dy * dy;
                    if (d2 < r * r)
                        raise(row[x + dx], (uint16_t)(int)((1.0f - (float)d2 / rr) * (float)value));
                }
            }
        }
}

void chalkTextureRows(TaskFuncParams tp)
{
    const ChalkVars &v = chalkOf(tp);
    const int W = v.width;
    const int tW = v.texture.width, tH = v.texture.height;
    const auto *tex = static_cast<const unsigned char *>(v.texture.pixels);
    const float m = (float)std::max(v.width, v.height);
    const float step = (float)tW * v.texScale / m;
    for (int y = tp.starty; y < tp.endy; ++y) {
        const float ty = ((float)y / m - 0.5f) * (float)tH * v.texScale;
        float tx = (0.0f / m - 0.5f) * (float)tW * v.texScale;
        uint16_t *row = v.chalk + (size_t)y * W;
        for (int x = 0; x < W; ++x, tx += step) {
            const int G = MP_tex2D8intBilinearSeemlessGToInt(tW, tH, tex, tx, ty);
            row[x] = (uint16_t)(((G >> 2) * (int)row[x]) >> 14);
        }
    }
}

void drawingRows(TaskFuncParams tp)
{
    const ChalkVars &v = chalkOf(tp);
    const size_t W = (size_t)v.width;
    const float g = v.image;
    for (size_t i = (size_t)tp.starty * W; i < (size_t)tp.endy * W; ++i) {
        const float C = (float)v.chalk[i] * MP_SAMPLE_TO_UNIT;
        for (int k = 0; k < 3; ++k) {
            const float background = (float)v.source[3 * i + k] * g + v.paper[k];
            v.smooth[3 * i + k] = (unsigned short)(int)((float)v.colours[3 * i + k] * C + (1.0f - C) * background);
        }
    }
}

// --- Brush painting -----------------------------------------------------------------

struct BrushVars {
    int width = 0, height = 0;
    const unsigned short *source = nullptr;
    unsigned short *paint = nullptr;
    MP_EffectTexture brush;
    const int32_t *offsets = nullptr; // 65,536 jitter offsets -B .. B - 1
    int B = 1;                        // half size of the strokes
    int E = 0;                        // int(16384 w)
};

BrushVars s_brush;

// Brush value of the texel under offset (dx, dy) of a stroke: the high byte
// of its green sample.
inline int brushValue(const BrushVars &v, float sx, float sy, int dx, int dy)
{
    const int col = std::min((int)((float)dx * sx), v.brush.width - 1);
    const int row = std::min((int)((float)dy * sy), v.brush.height - 1);
    const auto *t = static_cast<const unsigned short *>(v.brush.pixels);
    return t[3 * ((size_t)row * (size_t)v.brush.width + (size_t)col) + 1] >> 8;
}

// The strokes of the pass over the task's rows: each stroke averages the
// unchanged source over its whole square and paints only the task's rows,
// so the picture does not depend on the banding.
void strokeRows(TaskFuncParams tp)
{
    const BrushVars &v = *static_cast<const BrushVars *>(tp.vars);
    const int W = v.width, H = v.height, B = v.B, lo = tp.starty, hi = tp.endy;
    const float sx = (float)v.brush.width / (float)(2 * B), sy = (float)v.brush.height / (float)(2 * B);
    for (int t = -B;; t += 2 * B) {
        for (int u = -B;; u += 2 * B) {
            const int h = (int)((float)u * 0.1415926f * 17.0f + (float)t * 0.71281826f * 31.0f);
            const int ry = v.offsets[(~h) & 0xFFFF], rx = v.offsets[h & 0xFFFF];
            const int top = t - B + ry, left = u + rx - B;
            const int y0 = std::max(top, 0), y1 = std::min(top + 2 * B, H);
            const int x0 = std::max(left, 0), x1 = std::min(left + 2 * B, W);
            if (y0 < y1 && x0 < x1 && y1 > lo && y0 < hi) {
                uint64_t sum[3] = {0, 0, 0}, n = 0;
                for (int y = y0; y < y1; ++y)
                    for (int x = x0; x < x1; ++x)
                        if (brushValue(v, sx, sy, x - left, y - top) > 3) {
                            const unsigned short *s = v.source + 3 * ((size_t)y * W + x);
                            sum[0] += s[0] >> 3, sum[1] += s[1] >> 3, sum[2] += s[2] >> 3;
                            ++n;
                        }
                if (n > 0) {
                    const int A[3] = {(int)(sum[0] / n) * 8, (int)(sum[1] / n) * 8, (int)(sum[2] / n) * 8};
                    for (int y = std::max(y0, lo); y < std::min(y1, hi); ++y)
                        for (int x = x0; x < x1; ++x) {
                            const int a = brushValue(v, sx, sy, x - left, y - top);
                            if (a <= 3)
                                continue;
                            unsigned short *P = v.paint + 3 * ((size_t)y * W + x);
                            for (int c = 0; c < 3; ++c) {
                                const int mix = (A[c] * v.E + (16384 - v.E) * (int)P[c]) >> 14;
                                P[c] = (unsigned short)((a * mix + (int)P[c] * (256 - a)) >> 8);
                            }
                        }
                }
            }
            if (u >= W - B)
                break;
        }
        if (t >= H - B)
            break;
    }
}

} // namespace

extern "C" {

void MP_TaskColMap_calcPixelChalkPaint(TaskFuncParams tp) { colourMapRows(tp); }
void MP_TaskDetMapTab_calcPixelChalkPaint(TaskFuncParams tp) { detailCurveEntries(tp); }
void MP_TaskDetMap_calcPixelChalkPaint(TaskFuncParams tp) { detailMapRows(tp); }
void MP_TaskChaMap_calcPixelChalkPaint(TaskFuncParams tp) { chalkMapRows(tp); }
void MP_TaskTextChaMap_calcPixelChalkPaint(TaskFuncParams tp) { chalkTextureRows(tp); }
void MP_TaskToImage_calcPixelChalkPaint(TaskFuncParams tp) { drawingRows(tp); }
void MP_Task_calcPixelPaintbrush(TaskFuncParams tp) { strokeRows(tp); }

int MP_calcPixelChalkPaint(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                           unsigned int, unsigned int, MP_Params *params)
{
    if (width == 0 || height == 0)
        return 0;
    MP_EffectTexture texture;
    if (MP_EffectFindTexture(510, 3, params->p[0][0], 3, texture) != 0)
        return -1;
    const size_t pixels = (size_t)width * (size_t)height;
    MP_EffectBuffer<unsigned short> smooth = MP_EffectAlloc<unsigned short>(3 * pixels);
    MP_EffectBuffer<unsigned short> colours = MP_EffectAlloc<unsigned short>(3 * pixels);
    MP_EffectBuffer<uint16_t> detail = MP_EffectAlloc<uint16_t>(pixels);
    MP_EffectBuffer<uint16_t> chalk = MP_EffectAlloc<uint16_t>(pixels);
    MP_EffectBuffer<MP_Params> local = MP_EffectAlloc<MP_Params>(1);
    if (!smooth || !colours || !detail || !chalk || !local)
        return -1;

    // Smoothing by the min/max stage: full strength, a flat curve at 1, a
    // normal layer and no geometry. Its result is not looked at, so the
    // smoothed picture starts as the source.
    std::memcpy(smooth.get(), source, 3 * pixels * sizeof(unsigned short));
    MP_Params &m = *local.get();
    m = *params;
    m.p[0][0] = 1.0f;
    const float flat[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
    std::copy(flat, flat + 12, m.p[1]);
    m.p[2][0] = 0.0f, m.p[2][1] = 100.0f;
    std::fill(m.p[3], m.p[3] + MP_PARAM_VALUES, 0.0f);
    MP_calcPixelDeNoiseMinMax(width, height, source, smooth.get(), 6, 6, &m);

    ChalkVars &v = s_chalk;
    v = ChalkVars{};
    v.width = (int)width;
    v.height = (int)height;
    v.source = source;
    v.smooth = smooth.get();
    v.colours = colours.get();
    v.detail = detail.get();
    v.chalk = chalk.get();
    v.lighten = (int)(16384.0f * MP_EffectSlider(params, 3));
    v.exponent = (1.0f - sqrtf(MP_EffectSlider(params, 1))) * 0.65f + 0.25f;
    const float size = MP_EffectSlider(params, 2);
    v.dabRadius = ((1.0f - size) * 0.5f + 0.5f) * std::max(7.0f, 0.02f * (float)std::max(width, height));
    v.texture = texture;
    v.texScale = (20.0f * size + 2.0f) * (texture.slot == 511 || texture.slot == 512 ? 0.4f : 1.0f);
    v.image = MP_EffectSlider(params, 4);
    for (int k = 0; k < 3; ++k)
        v.paper[k] = MP_EffectSlider(params, 5, 2 + k) * 65535.0f * (1.0f - v.image);

    const MP_EffectRun run = passRun(width, height, source, dest, params);
    MP_EffectBandedPass(run, MP_TaskColMap_calcPixelChalkPaint, &v, 64, 0);
    MP_EffectTablePass(run, MP_TaskDetMapTab_calcPixelChalkPaint, &v);
    MP_EffectBandedPass(run, MP_TaskDetMap_calcPixelChalkPaint, &v, 64, 0);
    std::fill(v.chalk, v.chalk + pixels, (uint16_t)0);
    MP_EffectBandedPass(run, MP_TaskChaMap_calcPixelChalkPaint, &v, 64, 1);
    MP_EffectBandedPass(run, MP_TaskTextChaMap_calcPixelChalkPaint, &v, 64, 0);

    // Normalised to the largest value.
    const uint16_t top = *std::max_element(v.chalk, v.chalk + pixels);
    const float scaled = (float)top * MP_SAMPLE_TO_UNIT;
    const float factor = scaled <= 0.0f ? 999.99994f : 1.0f / scaled;
    for (size_t i = 0; i < pixels; ++i)
        v.chalk[i] = (uint16_t)std::min(65535, (int)((float)v.chalk[i] * factor));

    MP_EffectBandedPass(run, MP_TaskToImage_calcPixelChalkPaint, &v, 64, 0);
    return finish(width, height, source, dest, params, 7, smooth.get());
}

int MP_calcPixelPaintbrush(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                           unsigned int, unsigned int, MP_Params *params)
{
    if (width == 0 || height == 0)
        return 0;
    MP_EffectTexture brush;
    if (MP_EffectFindTexture(440, 31, params->p[0][0], 6, brush) != 0)
        return -1;
    const size_t pixels = (size_t)width * (size_t)height;
    MP_EffectBuffer<unsigned short> paint = MP_EffectAlloc<unsigned short>(3 * pixels);
    MP_EffectBuffer<int32_t> offsets = MP_EffectAlloc<int32_t>(65536);
    // The record as the caller gave it (its window and geometry sets) for
    // the relief.
    MP_EffectBuffer<MP_Params> saved = MP_EffectAlloc<MP_Params>(1);
    if (!paint || !offsets || !saved)
        return -1;
    *saved.get() = *params;

    const int L = (int)(95.0f * MP_EffectSlider(params, 1) + 5.0f);
    const float S0 = (float)brush.width * (MP_EffectSlider(params, 2) * params->previewscalingfactor) * 3.0f;
    const float relief = MP_EffectSlider(params, 5);
    std::memcpy(paint.get(), source, 3 * pixels * sizeof(unsigned short));

    MP_UI_SetRandomSeed(305419896);
    const int reseeds = (int)(1000.0f * MP_EffectSlider(params, 4));
    for (int i = 0; i < reseeds; ++i) {
        const int a = MP_rand(), b = MP_rand();
        MP_UI_SetRandomSeed(((a & 0x7fff) << 16) + (b & 0x7fff));
    }

    BrushVars &v = s_brush;
    v = BrushVars{};
    v.width = (int)width;
    v.height = (int)height;
    v.source = source;
    v.paint = paint.get();
    v.brush = brush;
    v.offsets = offsets.get();
    v.E = (int)(16384.0f * MP_EffectSlider(params, 3));
    const MP_EffectRun run = passRun(width, height, source, dest, params);
    for (int pass = 1; pass <= L; ++pass) {
        v.B = std::max(1, (int)(((float)(pass - 1) / (float)L * -0.8f + 1.0f) * S0));
        for (int j = 0; j < 65536; ++j)
            offsets[j] = MP_rand() % (2 * v.B) - v.B;
        MP_EffectRowPass(run, MP_Task_calcPixelPaintbrush, &v);
        if ((pass - 1) % 4 == 0)
            MP_ReportProgress((float)pass / (float)L * 0.9f);
    }
    if (finish(width, height, source, dest, params, 8, paint.get()) != 0)
        return -1;

    if (relief > 0.01f) {
        const MP_Params &r = *saved.get();
        MP_WaxPaintStage stage;
        stage.radius = 0.1f;
        stage.exponent = 0.5f;
        stage.lightX = r.p[6][0];
        stage.lightY = r.p[6][1];
        stage.layerMode = 0.0f;
        stage.layerOpacity = 100.0f * relief;
        stage.geometry = r.p[8];
        MP_RunWaxPaintStage(width, height, dest, r, stage);
    }
    return 0;
}

} // extern "C"
