// Film grain: AddGrain adds a smoothed position hash, FractalGrain noise
// summed over a pyramid of levels, AnalogGrain seven maps of a grain texture
// scattered at jittered positions. All end in one grain output: the grain
// is added to the samples and the grainy pixel blended with the plain one by
// the luminance mask curve. The noise is laid out on the pixel grid and
// seeded by the kernels themselves (AddGrain by the engine's seed), so equal
// settings and sizes give equal grain whatever the thread count.
#include "kernels/tone/MP_tone.h"
#include "MP_blur.h"
#include "MP_zoom.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// The neutral value of a grain map.
constexpr int kGrainCentre = 32639;
constexpr int kAnalogMaps = 7;
constexpr int kFractalBands = 8;
// The engine generator's seed of the two seeded kernels.
constexpr int kGrainSeed = 305419896;

enum class Grain { Add, Fractal, Analog };

struct GrainVars : MP_ImageVars {
    int splineSlot = 2;
    int16_t *noise = nullptr;     // AddGrain's noise, FractalGrain's level noise
    uint16_t *map = nullptr;      // FractalGrain's map, AnalogGrain's seven maps one plane after another
    int amplitude = 0;            // FractalGrain's level amplitude
    int levelWidth = 0, levelHeight = 0;
    int seeds[kFractalBands] = {};
    const uint16_t *texture = nullptr; // AnalogGrain: green samples of the texture
    int tw = 0, th = 0;
    float splat = 1.0f, A = 0.0f;
    int tint[3] = {16384, 16384, 16384}; // int(t_c * 16384)
    int bands = 1;                       // AnalogGrain: bands of cell rows per map
};

GrainVars TaskParamsV;

const GrainVars &vars(const TaskFuncParams &p) { return MP_PassVars<GrainVars>(p); }

// The luminance mask of the spline slot as floats and as 14-bit weights.
void grainTables(TaskFuncParams p)
{
    MP_cubicSplineTableCurve(p.starty, p.endy, MP_temp_table, p.params->p[vars(p).splineSlot]);
    for (int i = p.starty; i < p.endy; ++i)
        MP_itemp_table[i] = (int)(MP_temp_table[i] * 16384.0f);
}
void MP_TaskPre1_calcPixelAddGrain(TaskFuncParams p) { grainTables(p); }
void MP_TaskPre1_calcPixelFractalGrain(TaskFuncParams p) { grainTables(p); }
void MP_TaskPre1_calcPixelAnalogGrain(TaskFuncParams p) { grainTables(p); }

// The grain of a pixel (pixel index k) per channel.
template <Grain K> inline void grainOf(const GrainVars &v, size_t k, int n[3])
{
    if constexpr (K == Grain::Add) {
        n[0] = n[1] = n[2] = v.noise[k];
    } else if constexpr (K == Grain::Fractal) {
        n[0] = n[1] = n[2] = (int)v.map[k] - kGrainCentre;
    } else {
        const size_t plane = (size_t)v.width * (size_t)v.height;
        int64_t M = -(int64_t)kAnalogMaps * kGrainCentre;
        for (int j = 0; j < kAnalogMaps; ++j)
            M += v.map[j * plane + k];
        for (int c = 0; c < 3; ++c)
            n[c] = (int)(((int64_t)v.tint[c] * M) >> 14);
    }
}

// The grain output: samples plus grain, limited to 0..65535, blended with
// the plain samples by the mask at the 14-bit luminance.
template <bool Full, Grain K> void grainRows(TaskFuncParams p)
{
    const GrainVars &v = vars(p);
    const int64_t wr = (int)(p.params->lumr * 16383.0f), wg = (int)(p.params->lumg * 16383.0f),
                  wb = (int)(p.params->lumb * 16383.0f);
    MP_ForEachPixel(p, v.width, [&](int x, int y, size_t i) {
        const uint16_t *px = v.source + i;
        const int j = (int)(((wr * px[0] + wg * px[1] + wb * px[2]) >> 14) & 0xFFFF);
        int n[3];
        grainOf<K>(v, i / 3, n);
        int g[3];
        for (int c = 0; c < 3; ++c)
            g[c] = std::clamp((int)px[c] + n[c], 0, 65535);
        if (Full) {
            MP_FullPassPixel(v.tail, px, v.dest + i, x, y, [&](MP_RGBf s) {
                const float m = MP_temp_table[j], keep = 1.0f - m;
                return MP_RGBf{s.r * keep + (float)g[0] * m * MP_SAMPLE_TO_UNIT,
                               s.g * keep + (float)g[1] * m * MP_SAMPLE_TO_UNIT,
                               s.b * keep + (float)g[2] * m * MP_SAMPLE_TO_UNIT};
            });
        } else {
            const int w = MP_itemp_table[j];
            for (int c = 0; c < 3; ++c)
                v.dest[i + c] = (uint16_t)((w * g[c] + (16384 - w) * (int)px[c]) >> 14);
        }
    });
}

void MP_Task_calcPixelAddGrain(TaskFuncParams p) { grainRows<true, Grain::Add>(p); }
void MP_Task_calcPixelAddGrainReduced(TaskFuncParams p) { grainRows<false, Grain::Add>(p); }
void MP_Task_calcPixelFractalGrain(TaskFuncParams p) { grainRows<true, Grain::Fractal>(p); }
void MP_Task_calcPixelFractalGrainReduced(TaskFuncParams p) { grainRows<false, Grain::Fractal>(p); }
void MP_Task_calcPixelAnalogGrain(TaskFuncParams p) { grainRows<true, Grain::Analog>(p); }
void MP_Task_calcPixelAnalogGrainReduced(TaskFuncParams p) { grainRows<false, Grain::Analog>(p); }

// ---------------------------------------------------------------------------
// AddGrain's noise
// ---------------------------------------------------------------------------

void MP_TaskPre2_calcPixelAddGrain(TaskFuncParams p)
{
    const GrainVars &v = vars(p);
    const int a = v.amplitude;
    for (int y = p.starty; y < p.endy; ++y)
        for (int x = 0; x < v.width; ++x)
            v.noise[(size_t)y * v.width + x] = (int16_t)(((MP_randXY(x, y) * 2 * a) >> 15) - a);
}

// ---------------------------------------------------------------------------
// FractalGrain's levels
// ---------------------------------------------------------------------------

// One step of the engine generator on a copy of a seed.
inline int nextRandom(uint32_t &seed)
{
    seed = seed * 214013u + 2531011u;
    return (int)((seed >> 16) & 0x7fff);
}

// Band `part` of eight of the level's noise, from its own seed.
void MP_TaskPre2_calcPixelFractalGrain(TaskFuncParams p)
{
    const GrainVars &v = vars(p);
    const int h = v.levelHeight, w = v.levelWidth, t = v.amplitude;
    const int y0 = std::max(0, (int)((float)p.part * 0.125f * (float)h));
    const int y1 = std::min(h, (int)((float)(p.part + 1) * 0.125f * (float)h));
    uint32_t seed = (uint32_t)v.seeds[p.part];
    for (size_t k = (size_t)y0 * w; k < (size_t)std::max(y0, y1) * w; ++k)
        v.noise[k] = (int16_t)(((nextRandom(seed) * t) >> 14) - t);
}

void MP_Task_calcPixelFractalGrainAddToMap(TaskFuncParams p)
{
    const GrainVars &v = vars(p);
    for (size_t k = (size_t)p.starty * v.levelWidth; k < (size_t)p.endy * v.levelWidth; ++k)
        v.map[k] = (uint16_t)std::clamp((int)v.noise[k] + (int)v.map[k], 0, 65535);
}

// Draws two numbers of a stream, the first giving the high half.
template <class Draw> int composedSeed(Draw &&draw)
{
    const int hi = draw() & 0x7fff;
    return (hi << 16) + (draw() & 0x7fff);
}

// Seeds streams 0..count-1 from the engine generator (reseeded), each then
// advanced `advances` times.
void seedStreams(int count, int discard, int advances, int *seeds)
{
    MP_UI_SetRandomSeed(kGrainSeed);
    for (int i = 0; i < discard; ++i)
        MP_rand();
    for (int i = 0; i < count; ++i) {
        int s = composedSeed([] { return MP_rand(); });
        MP_UI_SetArrayRandomSeed(i, s);
        for (int k = 0; k < advances; ++k) {
            s = composedSeed([i] { return MP_ArrayRand(i); });
            MP_UI_SetArrayRandomSeed(i, s);
        }
        seeds[i] = s;
    }
}

// ---------------------------------------------------------------------------
// AnalogGrain's maps
// ---------------------------------------------------------------------------

// A map's cells: squares of side 2 l on a grid that starts half a cell
// before the picture and runs on until it has covered it; every cell draws
// three numbers of its map's stream, row by row.
struct AnalogCells {
    float l = 1.0f;
    int columns = 0, rows = 0;
};

AnalogCells analogCells(const GrainVars &v, int k)
{
    AnalogCells c;
    c.l = v.splat;
    for (int i = 0; i <= k; ++i)
        c.l = 0.9f * c.l + 0.1f;
    while ((float)(2 * c.columns - 1) * c.l < (float)v.width + c.l)
        ++c.columns;
    while ((float)(2 * c.rows - 1) * c.l < (float)v.height + c.l)
        ++c.rows;
    return c;
}

// The engine generator's state after n more steps: n compositions of the
// affine step, by squaring.
uint32_t skipRandom(uint32_t seed, uint64_t n)
{
    uint32_t mul = 214013u, add = 2531011u, accMul = 1u, accAdd = 0u;
    for (; n; n >>= 1) {
        if (n & 1) {
            accMul *= mul;
            accAdd = accAdd * mul + add;
        }
        add = add * mul + add;
        mul *= mul;
    }
    return seed * accMul + accAdd;
}

// Cell rows [begin, end) of band `band` of `bands`.
void bandCells(int rows, int bands, int band, int &begin, int &end)
{
    begin = (int)((int64_t)rows * band / bands);
    end = (int)((int64_t)rows * (band + 1) / bands);
}

// The number of bands a map's cell rows are cut into: even, so that the
// bands of one parity never touch each other's rows, also across the wrap
// from the last row to the first; each band spans more than the rows that
// the splats of its neighbours reach into. 1 when the picture is too low.
int analogBands(const AnalogCells &c)
{
    const int reach = (int)std::ceil((6.0f * c.l + 4.0f) / (2.0f * c.l)) + 1;
    int bands = std::min(8, c.rows / std::max(1, reach));
    bands &= ~1;
    return bands >= 2 ? bands : 1;
}

// Fills map `part` with the neutral value, rows [starty, endy).
void MP_Task_calcPixelAnalogGrainClearMap(TaskFuncParams p)
{
    const GrainVars &v = vars(p);
    const size_t plane = (size_t)v.width * (size_t)v.height;
    uint16_t *m = v.map + (size_t)p.part * plane;
    std::fill(m + (size_t)p.starty * v.width, m + (size_t)p.endy * v.width, (uint16_t)kGrainCentre);
}

// Band `starty` of map `part`: copies of the texture splatted over the
// band's cells at jittered positions, weighted at random, wrapping around
// the picture's edges. The sums wrap at 16 bits, so the order in which the
// bands add to a row does not change the map.
void MP_Task_calcPixelAnalogGrainNoiseMap(TaskFuncParams p)
{
    const GrainVars &v = vars(p);
    const int k = p.part, W = v.width, H = v.height;
    const AnalogCells cells = analogCells(v, k);
    const float l = cells.l;
    int first = 0, last = 0;
    bandCells(cells.rows, v.bands, p.starty, first, last);
    uint32_t seed = skipRandom((uint32_t)v.seeds[k], 3ull * (uint64_t)cells.columns * (uint64_t)first);
    uint16_t *map = v.map + (size_t)k * (size_t)W * (size_t)H;
    const float weight = v.A / 7.0f * MP_SAMPLE_TO_UNIT * (float)kGrainCentre;
    const float hw = (float)v.tw / 2.0f, hh = (float)v.th / 2.0f;
    std::vector<int> texColumn, column;
    for (int cy = first; cy < last; ++cy) {
        const float yc = (float)(2 * cy - 1) * l;
        for (int cx = 0; cx < cells.columns; ++cx) {
            const float xc = (float)(2 * cx - 1) * l;
            const int r1 = nextRandom(seed), r2 = nextRandom(seed), r3 = nextRandom(seed);
            const float x = xc + (float)(r1 - 16383) * l / 16384.0f;
            const float y = yc + (float)(r2 - 16383) * l / 16384.0f;
            const int a = (int)(weight * (float)(r3 - 16383));
            // The texture column of every column of the splat; a loop of its
            // own, so that it runs on vector lanes.
            const int i0 = (int)(x - l), i1 = (int)(x + l);
            const int n = std::max(0, i1 - i0 + 1);
            texColumn.resize((size_t)n);
            int *tc = texColumn.data();
            for (int i = 0; i < n; ++i)
                tc[i] = std::clamp((int)(hw * (1.0f + (x - (float)(i0 + i)) / l)), 0, v.tw - 1);
            // The picture columns: in place inside the picture, wrapped
            // around its edges only where the splat crosses one.
            const bool inside = i0 >= 0 && i1 < W;
            if (!inside) {
                column.resize((size_t)n);
                for (int i = 0; i < n; ++i) {
                    const int c = i0 + i;
                    column[(size_t)i] = c >= 0 && c < W ? c : ((c % W) + W) % W;
                }
            }
            for (int j = (int)(y - l); j <= (int)(y + l); ++j) {
                const int ty = std::clamp((int)(hh * (1.0f + (y - (float)j) / l)), 0, v.th - 1);
                const int row = j >= 0 && j < H ? j : ((j % H) + H) % H;
                const uint16_t *texels = v.texture + (size_t)ty * v.tw;
                uint16_t *out = map + (size_t)row * W;
                if (inside) {
                    uint16_t *o = out + i0;
                    for (int i = 0; i < n; ++i)
                        o[i] = (uint16_t)(o[i] + ((a * (int)texels[tc[i]]) >> 14));
                } else {
                    for (int i = 0; i < n; ++i) {
                        uint16_t &m = out[column[(size_t)i]];
                        m = (uint16_t)(m + ((a * (int)texels[tc[i]]) >> 14));
                    }
                }
            }
        }
    }
}

// ---------------------------------------------------------------------------
// Shared frame
// ---------------------------------------------------------------------------

// Geometry, the mask tables of the spline slot; 0, or -1 without geometry
// tables.
int beginGrain(MP_KernelRun &run, MP_TaskFunc tablePass, unsigned int width, unsigned int height, unsigned short *source,
               unsigned short *dest, MP_Params *params, int splineSlot, int geometrySlot)
{
    if (MP_BeginKernelRun(run, width, height, source, dest, params, geometrySlot) != 0)
        return -1;
    GrainVars &v = TaskParamsV;
    v.take(run);
    v.splineSlot = splineSlot;
    MP_RunTableRanges(tablePass, MP_PassTemplate(params, &TaskParamsV, width), MP_TONE_TABLE);
    return 0;
}

// Queues `count` tasks numbered 0..count-1 and waits.
void runNumbered(MP_TaskFunc task, TaskFuncParams t, int count)
{
    for (int k = 0; k < count; ++k) {
        t.part = k;
        C_AddTask(task, t);
    }
    C_WaitTasks();
}

} // namespace

extern "C" {

int MP_calcPixelAddGrain(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                         unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut, MP_Params *params)
{
    if (width == 0 || height == 0)
        return 0;
    const float side = (float)std::max(width, height);
    const int a = (int)std::min(32767.0f, 1.0f + params->p[0][0] * 32766.0f * side / 4000.0f);
    auto *noise = static_cast<int16_t *>(std::malloc((size_t)width * height * 2));
    if (!noise)
        return -1;
    MP_KernelRun run;
    if (beginGrain(run, MP_TaskPre1_calcPixelAddGrain, width, height, source, dest, params, 2, 4) != 0) {
        std::free(noise);
        return -1;
    }
    GrainVars &v = TaskParamsV;
    v.noise = noise;
    v.amplitude = std::max(a, 0);
    const TaskFuncParams t = MP_PassTemplate(params, &TaskParamsV, width);
    MP_RunMainRowBlocks(MP_TaskPre2_calcPixelAddGrain, t, (int)height, 64, 0);
    // Smoothing; a blur that cannot get its memory leaves the noise as it is.
    const float q = std::max(params->p[1][0] * 0.05f * side * 0.48f - 1.0f, 1.0f);
    MP_BlurSignedShortPlaneByMode(q, q >= 3.0f ? 3 : (q >= 2.0f ? 2 : 1), (int)width, (int)height, noise);
    MP_RunKernelMainPass(run, MP_Task_calcPixelAddGrain, MP_Task_calcPixelAddGrainReduced, &TaskParamsV, 64, 8);
    std::free(noise);
    v.noise = nullptr;
    return 0;
}

int MP_calcPixelFractalGrain(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                             unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut, MP_Params *params)
{
    // The seeds come first, whatever happens after; the slider values are
    // limited so that the loops stay bounded.
    int seeds[kFractalBands];
    seedStreams(kFractalBands, 17351, (int)(1000.0f * MP_Clamp01(params->p[1][0])), seeds);
    if (width == 0 || height == 0)
        return 0;
    const size_t pixels = (size_t)width * height;
    auto *noise = static_cast<int16_t *>(std::malloc(pixels * 2));
    auto *resample = static_cast<uint16_t *>(std::malloc(pixels * 6));
    auto *map = static_cast<uint16_t *>(std::malloc(pixels * 2));
    auto release = [&] {
        std::free(noise);
        std::free(resample);
        std::free(map);
        TaskParamsV.noise = nullptr;
        TaskParamsV.map = nullptr;
    };
    MP_KernelRun run;
    if (!noise || !resample || !map || beginGrain(run, MP_TaskPre1_calcPixelFractalGrain, width, height, source, dest, params, 3, 5) != 0) {
        release();
        return -1;
    }
    GrainVars &v = TaskParamsV;
    std::copy(seeds, seeds + kFractalBands, v.seeds);
    v.noise = noise;
    v.map = map;
    std::fill(map, map + pixels, (uint16_t)kGrainCentre);
    const int N = (int)(50.0f * MP_Clamp01(params->p[2][0]));
    const int top = std::min(32767, (int)(powf(MP_Clamp01(params->p[0][0]), 0.75f) * 32766.0f + 1.0f));
    v.amplitude = (int)((float)top / (sqrtf((float)N) + 1.0f));
    const TaskFuncParams t = MP_PassTemplate(params, &TaskParamsV, width);
    const int W = (int)width, H = (int)height;
    for (int k = 0; k <= N; ++k) {
        const int d = N - k;
        const int w = W / (d + 1), h = H / (d + 1);
        const int nw = W / std::max(1, d), nh = H / std::max(1, d);
        if (w <= 15 || h <= 15 || nw <= 15 || nh <= 15)
            continue;
        v.levelWidth = w;
        v.levelHeight = h;
        runNumbered(MP_TaskPre2_calcPixelFractalGrain, t, kFractalBands);
        MP_RunMainRowBlocks(MP_Task_calcPixelFractalGrainAddToMap, t, h, 64, 0);
        if (k < N) {
            MP_MT_zoomWeightBufferInterpolate(map, resample, (float)nw, (float)nh, (float)nw, (float)w, (float)h, 0.0f,
                                              0.0f, (float)w, (float)h);
            std::copy(resample, resample + (size_t)nw * nh, map);
        }
    }
    MP_ReportProgress(1.0f);
    MP_RunKernelMainPass(run, MP_Task_calcPixelFractalGrain, MP_Task_calcPixelFractalGrainReduced, &TaskParamsV, 64,
                         8);
    release();
    return 0;
}

int MP_calcPixelAnalogGrain(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                            unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut, MP_Params *params)
{
    // Slot 900 + type, limited to the eighteen grain slots; a slot that
    // holds no picture of three 16-bit samples is refused like an empty one.
    const int slot = 900 + std::clamp((int)(17.0f * MP_Clamp01(params->p[0][0]) + 0.05f), 0, 17);
    const int tw = MP_UI_GetTextureSizeX(slot), th = MP_UI_GetTextureSizeY(slot);
    const auto *texels = static_cast<const uint16_t *>(MP_UI_GetTexturePointer(slot));
    if (!texels || tw < 1 || th < 1 || MP_UI_GetTextureItemsize(slot) != 6)
        return -1;
    const float A = std::min(32767.0f, sqrtf(MP_Clamp01(params->p[1][0])));
    const float S = powf(MP_Clamp01(params->p[2][0]), 1.5f) * 10.0f * params->previewscalingfactor + 1.0f;
    float tint[3] = {params->p[5][2], params->p[5][3], params->p[5][4]};
    const float strongest = std::max(tint[0], std::max(tint[1], tint[2]));
    for (float &t : tint)
        t = strongest > 0.0f ? t / strongest : 1.0f;

    if (width == 0 || height == 0)
        return 0;
    auto *texture = static_cast<uint16_t *>(std::malloc((size_t)tw * th * 2));
    if (!texture)
        return -1;
    auto *maps = static_cast<uint16_t *>(MP_UpdateBuffer((size_t)width * kAnalogMaps * height * 2));
    MP_KernelRun run;
    if (!maps || beginGrain(run, MP_TaskPre1_calcPixelAnalogGrain, width, height, source, dest, params, 4, 7) != 0) {
        std::free(texture);
        return -1;
    }
    for (size_t i = 0; i < (size_t)tw * th; ++i)
        texture[i] = texels[3 * i + 1];
    GrainVars &v = TaskParamsV;
    v.texture = texture;
    v.tw = tw;
    v.th = th;
    v.A = A;
    v.splat = std::max(1.0f, S);
    for (int c = 0; c < 3; ++c)
        v.tint[c] = (int)(tint[c] * 16384.0f);
    seedStreams(kAnalogMaps, 0, (int)(253.0f * A) + (int)(1000.0f * MP_Clamp01(params->p[3][0])), v.seeds);
    v.map = maps;
    // Every map is cut into the same number of bands (the narrowest cells
    // decide); the even bands of all maps run first, then the odd ones.
    v.bands = analogBands(analogCells(v, 0));
    for (int k = 1; k < kAnalogMaps; ++k)
        v.bands = std::min(v.bands, analogBands(analogCells(v, k)));
    TaskFuncParams t = MP_PassTemplate(params, &TaskParamsV, width);
    for (int k = 0; k < kAnalogMaps; ++k) {
        t.part = k;
        MP_QueueRowBands(MP_Task_calcPixelAnalogGrainClearMap, t, 0, (int)height);
    }
    C_WaitTasks();
    for (int parity = 0; parity < 2; ++parity) {
        for (int k = 0; k < kAnalogMaps; ++k)
            for (int band = parity; band < v.bands; band += 2) {
                t.part = k;
                t.starty = band;
                t.endy = band + 1;
                C_AddTask(MP_Task_calcPixelAnalogGrainNoiseMap, t);
            }
        C_WaitTasks();
    }
    MP_RunKernelMainPass(run, MP_Task_calcPixelAnalogGrain, MP_Task_calcPixelAnalogGrainReduced, &TaskParamsV, 64, 8);
    std::free(texture);
    v.texture = nullptr;
    return 0;
}

} // extern "C"
