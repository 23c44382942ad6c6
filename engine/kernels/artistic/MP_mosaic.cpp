// Mosaics: the picture rebuilt from blocks, each block replaced by the
// candidate tile closest in colour and recoloured towards the block's mean.
// The theme mosaic cuts its tiles from a theme picture of the texture table
// (6 x 6 tiles), the photo mosaic from the photograph itself (n x n crops,
// also mirrored). Every tile gives five tone variants.
//
// The candidates are built on the calling thread; the tile choice runs one
// task per row of blocks and only reads the source and the candidate store.
// Everything is computed in buffers of the driver's own, so the destination
// is written only at the end and may be the source.
#include "MP_calc.h"
#include "MP_kernels.h"
#include "MP_zoom.h"
#include "kernels/artistic/MP_artistic.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>

extern "C" {
void MP_Task_calcPixelFotoMosaik(TaskFuncParams tp);
int mosaic_createblock(int first, int bw, int bh, int srcwidth, int srcheight, size_t stride, float left, float top,
                       float right, float bottom, const unsigned short *source, unsigned short *block,
                       unsigned short *store, bool orientations);
void mosaic_gamma(int bw, int bh, const unsigned short *block, unsigned short *candidate, float gamma);
void mosaic_flip(int bw, int bh, const unsigned short *block, unsigned short *candidate, float gamma);
void mosaic_mirror(int bw, int bh, const unsigned short *block, unsigned short *candidate, float gamma);
void mosaic_mirrorflip(int bw, int bh, const unsigned short *block, unsigned short *candidate, float gamma);
}

namespace {

constexpr int kThemeSlot = 540;
constexpr int kThemeTiles = 6;
constexpr int kThemeCandidates = kThemeTiles * kThemeTiles * 5;
constexpr int kPhotoStoreRoom = 2020;
const float kTones[5] = {0.25f, 0.5f, 1.0f, 2.0f, 4.0f};

// What the tile choice reads.
struct MosaicVars {
    int width = 0, height = 0;
    int bw = 0, bh = 0;
    size_t stride = 0; // samples per candidate
    int count = 0;     // candidates
    float f = 0.0f;    // colour adaptation
    const unsigned short *source = nullptr;
    unsigned short *mosaic = nullptr;
    const unsigned short *store = nullptr;
};

MosaicVars s_mosaic;

// A block side: the fraction g of the picture side, 5 when that is 4 or less.
int blockSide(unsigned int side, float g)
{
    const int b = (int)((float)side * g);
    return b <= 4 ? 5 : b;
}

// Where pixel (x, y) of a bw x bh block lands in each orientation.
enum class Orientation { Same, LeftRight, TopBottom, Turned };

void transform(int bw, int bh, const unsigned short *block, unsigned short *candidate, float gamma, Orientation o)
{
    for (int y = 0; y < bh; ++y)
        for (int x = 0; x < bw; ++x) {
            const int tx = (o == Orientation::LeftRight || o == Orientation::Turned) ? bw - 1 - x : x;
            const int ty = (o == Orientation::TopBottom || o == Orientation::Turned) ? bh - 1 - y : y;
            const unsigned short *in = block + 3 * ((size_t)y * (size_t)bw + (size_t)x);
            unsigned short *out = candidate + 3 * ((size_t)ty * (size_t)bw + (size_t)tx);
            for (int c = 0; c < 3; ++c)
                out[c] = (unsigned short)(int)(powf((float)in[c] * MP_SAMPLE_TO_UNIT, gamma) * 65535.0f);
        }
}

// The tile choice over the block rows, one task per row; waits after every
// task-count tasks and reports the last queued row.
void runTileChoice(MosaicVars &v, MP_Params *params)
{
    TaskFuncParams t{};
    t.startx = 0;
    t.endx = v.width;
    t.params = params;
    t.vars = &v;
    const int n = MP_TaskCount();
    int queued = 0;
    for (int y0 = 0; y0 < v.height; y0 += v.bh) {
        t.starty = y0;
        t.endy = std::min(y0 + v.bh, v.height);
        C_AddTask(MP_Task_calcPixelFotoMosaik, t);
        if (++queued == n) {
            C_WaitTasks();
            MP_ReportProgress((float)y0 / (float)v.height);
            queued = 0;
        }
    }
    C_WaitTasks();
}

// The mosaic image into dest: blended over the source by layer and
// geometry when the full variant is needed, else copied.
int finish(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest, MP_Params *params,
           const unsigned short *mosaic)
{
    MP_EffectRun run;
    if (MP_BeginKernelRun(run, width, height, source, dest, params, 4) != 0)
        return -1;
    if (run.full)
        MP_EffectBlendPass(run, mosaic, 64, 0);
    else
        MP_EffectCopyBack(run, mosaic);
    MP_ReportProgress(1.0f);
    return 0;
}

} // namespace

void mosaic_gamma(int bw, int bh, const unsigned short *block, unsigned short *candidate, float gamma)
{
    transform(bw, bh, block, candidate, gamma, Orientation::Same);
}

void mosaic_flip(int bw, int bh, const unsigned short *block, unsigned short *candidate, float gamma)
{
    transform(bw, bh, block, candidate, gamma, Orientation::LeftRight);
}

void mosaic_mirror(int bw, int bh, const unsigned short *block, unsigned short *candidate, float gamma)
{
    transform(bw, bh, block, candidate, gamma, Orientation::TopBottom);
}

void mosaic_mirrorflip(int bw, int bh, const unsigned short *block, unsigned short *candidate, float gamma)
{
    transform(bw, bh, block, candidate, gamma, Orientation::Turned);
}

int mosaic_createblock(int first, int bw, int bh, int srcwidth, int srcheight, size_t stride, float left, float top,
                       float right, float bottom, const unsigned short *source, unsigned short *block,
                       unsigned short *store, bool orientations)
{
    MP_MT_zoomPreviewPicture(source, block, (float)bw, (float)bh, (float)bw, (float)srcwidth, (float)srcheight,
                             left * (float)srcwidth, top * (float)srcheight, right * (float)srcwidth,
                             bottom * (float)srcheight);
    for (float gamma : kTones) {
        mosaic_gamma(bw, bh, block, store + (size_t)first++ * stride, gamma);
        if (orientations) {
            mosaic_mirror(bw, bh, block, store + (size_t)first++ * stride, gamma);
            mosaic_flip(bw, bh, block, store + (size_t)first++ * stride, gamma);
            mosaic_mirrorflip(bw, bh, block, store + (size_t)first++ * stride, gamma);
        }
    }
    return first;
}

// One row of blocks: per block the candidate of least colour distance (row
// sums shifted right by 8, abandoned once they reach the best so far; the
// earlier of equal candidates wins), drawn in the block's mean colour by the
// adaptation f over the visible part of the block.
void MP_Task_calcPixelFotoMosaik(TaskFuncParams tp)
{
    const MosaicVars &v = *static_cast<const MosaicVars *>(tp.vars);
    const int y0 = tp.starty, y1 = tp.endy;
    const int W = v.width;
    for (int x0 = 0; x0 < W; x0 += v.bw) {
        const int cw = std::min(v.bw, W - x0);
        int64_t best = INT_MAX;
        int choice = 0;
        for (int i = 0; i < v.count; ++i) {
            const unsigned short *cand = v.store + (size_t)i * v.stride;
            int64_t cost = 0;
            bool dropped = false;
            for (int y = y0; y < y1 && !dropped; ++y) {
                const unsigned short *s = v.source + 3 * ((size_t)y * (size_t)W + (size_t)x0);
                const unsigned short *c = cand + 3 * (size_t)(y - y0) * (size_t)v.bw;
                int64_t row = 0;
                for (int k = 0; k < 3 * cw; ++k)
                    row += std::abs((int)s[k] - (int)c[k]);
                cost += row >> 8;
                dropped = cost >= best;
            }
            if (!dropped) {
                best = cost;
                choice = i;
            }
        }

        uint64_t sum[3] = {0, 0, 0};
        for (int y = y0; y < y1; ++y) {
            const unsigned short *s = v.source + 3 * ((size_t)y * (size_t)W + (size_t)x0);
            for (int x = 0; x < cw; ++x)
                for (int c = 0; c < 3; ++c)
                    sum[c] += s[3 * x + c];
        }
        const uint64_t np = std::max<uint64_t>(1, (uint64_t)cw * (uint64_t)(y1 - y0));
        float avg[3];
        for (int c = 0; c < 3; ++c)
            avg[c] = (float)(uint32_t)(sum[c] / np);
        const float E = std::max(0.001f, (avg[0] + avg[1] + avg[2]) / 3.0f * MP_SAMPLE_TO_UNIT);
        const float invE = 1.0f / E, f = v.f, keep = 1.0f - v.f;

        const unsigned short *cand = v.store + (size_t)choice * v.stride;
        for (int y = y0; y < y1; ++y) {
            const unsigned short *c = cand + 3 * (size_t)(y - y0) * (size_t)v.bw;
            unsigned short *out = v.mosaic + 3 * ((size_t)y * (size_t)W + (size_t)x0);
            for (int x = 0; x < cw; ++x, c += 3, out += 3) {
                const float M = (float)((int)c[0] + (int)c[1] + (int)c[2]) / 3.0f * MP_SAMPLE_TO_UNIT;
                for (int k = 0; k < 3; ++k)
                    out[k] = (unsigned short)(int)(std::min(65535.0f, avg[k] * M * invE) * f + (float)c[k] * keep);
            }
        }
    }
}

extern "C" int MP_calcPixelThemeMosaik(unsigned int sizex, unsigned int sizey, unsigned short *source,
                                       unsigned short *dest, unsigned int, unsigned int, MP_Params *params)
{
    if (sizex == 0 || sizey == 0)
        return 0;
    MP_EffectTexture theme;
    if (MP_EffectFindTexture(kThemeSlot, 2, params->p[0][0], 6, theme) != 0 || theme.width < kThemeTiles ||
        theme.height < kThemeTiles)
        return -1;
    const int tw = theme.width / kThemeTiles, th = theme.height / kThemeTiles;
    const float g = (1.0f - MP_EffectSlider(params, 1)) * 0.026f + 0.004f;
    MosaicVars &v = s_mosaic;
    v = MosaicVars{};
    v.width = (int)sizex, v.height = (int)sizey;
    v.bw = blockSide(sizex, g), v.bh = blockSide(sizey, g);
    v.stride = MP_EffectSamples((unsigned)v.bw, (unsigned)v.bh);
    v.count = kThemeCandidates;
    v.f = MP_EffectSlider(params, 2);

    auto mosaic = MP_EffectAlloc<unsigned short>(MP_EffectSamples(sizex, sizey));
    auto store = MP_EffectAlloc<unsigned short>(v.stride * (size_t)kThemeCandidates);
    auto tile = MP_EffectAlloc<unsigned short>(MP_EffectSamples((unsigned)tw, (unsigned)th));
    auto block = MP_EffectAlloc<unsigned short>(v.stride);
    if (!mosaic || !store || !tile || !block)
        return -1;

    const auto *texels = static_cast<const unsigned short *>(theme.pixels);
    int next = 0;
    for (int j = 0; j < kThemeTiles; ++j)
        for (int i = 0; i < kThemeTiles; ++i) {
            for (int y = 0; y < th; ++y)
                std::memcpy(tile.get() + 3 * (size_t)y * (size_t)tw,
                            texels + 3 * ((size_t)(th * j + y) * (size_t)theme.width + (size_t)(tw * i)),
                            3 * (size_t)tw * sizeof(unsigned short));
            next = mosaic_createblock(next, v.bw, v.bh, tw, th, v.stride, 0.0f, 0.0f, 1.0f, 1.0f, tile.get(),
                                      block.get(), store.get(), false);
        }
    v.source = source, v.mosaic = mosaic.get(), v.store = store.get();
    runTileChoice(v, params);
    return finish(sizex, sizey, source, dest, params, mosaic.get());
}

extern "C" int MP_calcPixelFotoMosaik(unsigned int sizex, unsigned int sizey, unsigned short *source,
                                      unsigned short *dest, unsigned int, unsigned int, MP_Params *params)
{
    if (sizex == 0 || sizey == 0)
        return 0;
    const float g = (1.0f - MP_EffectSlider(params, 0)) * 0.022f + 0.008f;
    const int n = MP_iclamp((int)((0.001f + MP_EffectSlider(params, 1)) * 9.0f + 1.0f), 1, 10);
    MosaicVars &v = s_mosaic;
    v = MosaicVars{};
    v.width = (int)sizex, v.height = (int)sizey;
    v.bw = blockSide(sizex, g), v.bh = blockSide(sizey, g);
    v.stride = MP_EffectSamples((unsigned)v.bw, (unsigned)v.bh);
    v.count = 20 * n * n;
    v.f = MP_EffectSlider(params, 2);

    auto mosaic = MP_EffectAlloc<unsigned short>(MP_EffectSamples(sizex, sizey));
    auto store = MP_EffectAlloc<unsigned short>(v.stride * (size_t)kPhotoStoreRoom);
    auto block = MP_EffectAlloc<unsigned short>(v.stride);
    if (!mosaic || !store || !block)
        return -1;

    int next = 0;
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            next = mosaic_createblock(next, v.bw, v.bh, (int)sizex, (int)sizey, v.stride, (float)c / (float)n,
                                      (float)r / (float)n, (float)(c + 1) / (float)n, (float)(r + 1) / (float)n,
                                      source, block.get(), store.get(), true);
    v.source = source, v.mosaic = mosaic.get(), v.store = store.get();
    runTileChoice(v, params);
    return finish(sizex, sizey, source, dest, params, mosaic.get());
}
