// Painting with patches of flat colour: the picture is cut into regions,
// each grown from a seed pixel through neighbours that look alike, seeds
// taken ring by ring outward from the centre; every pixel then takes its
// region's mean colour. The painting look compares colours with the seed
// under a threshold that shrinks as the region grows; the oil-painting look
// compares luminances along the growth path, darker neighbours first, and
// finishes with the wax relief.
//
// Region growing runs on the calling thread: a region joins only pixels no
// earlier region took, so the seeding and growth order decide the picture.
// Growth nests at most M levels (M <= 1001), which the stack holds easily.
#include "MP_calc.h"
#include "kernels/artistic/MP_artistic.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" {
void MP_TaskPre2_calcPixelOelbild(TaskFuncParams tp);
void MP_Task_calcPixelPainting(TaskFuncParams tp);
void MP_Task_calcPixelPaintingReduced(TaskFuncParams tp);
void MP_Task_calcPixelOelbild(TaskFuncParams tp);
void MP_Task_calcPixelOelbildReduced(TaskFuncParams tp);
}

namespace {

constexpr int kUnlabelled = -1;

// Depth limit M from the region-size slider: 1 .. 1001.
int depthLimit(float slider, const MP_Params *params)
{
    const float s = std::min(params->previewscalingfactor > 0.0f ? params->previewscalingfactor : 0.0f, 1.0f);
    return (int)(powf(slider, 1.2f) * 1000.0f * s * s + 1.0f);
}

// --- Growth of one region --------------------------------------------------------

// What the growth of one region reads and writes.
struct Growth {
    int width = 0, height = 0;
    int32_t *labels = nullptr;
    int label = 0;    // the region being grown
    int maxDepth = 1; // M
    // Painting: the source picture and the seed's samples.
    const unsigned short *source = nullptr;
    int seed[3] = {0, 0, 0};
    // Oil painting: the luminance plane and the tolerance S.
    const uint16_t *plane = nullptr;
    int tolerance = 0;

    int32_t &at(int x, int y) const { return labels[(size_t)y * (size_t)width + (size_t)x]; }
};

// Growth over all labels of the picture, every one unlabelled.
Growth growthOf(unsigned int width, unsigned int height, int32_t *labels, int maxDepth)
{
    Growth g;
    g.width = (int)width;
    g.height = (int)height;
    g.labels = labels;
    g.maxDepth = maxDepth;
    std::fill(labels, labels + (size_t)width * (size_t)height, kUnlabelled);
    return g;
}

// Column x wrapped (panorama) or -1 when it lies outside the picture.
template <bool Panorama> inline int column(int x, int width)
{
    if (Panorama)
        return MP_WrapColumn(x, width);
    return x >= 0 && x < width ? x : -1;
}

inline bool nearSeed(const Growth &g, int x, int y, int k)
{
    const unsigned short *px = g.source + 3 * ((size_t)y * (size_t)g.width + (size_t)x);
    return std::abs(g.seed[0] - px[0]) <= k && std::abs(g.seed[1] - px[1]) <= k && std::abs(g.seed[2] - px[2]) <= k;
}

// Grows the painting region from (x, y): label, then up, left and right by
// recursion, then straight down in the loop. d and t travel by value.
template <bool Panorama> void growPainting(const Growth &g, int x, int y, int d, float t)
{
    if (d >= g.maxDepth || !nearSeed(g, x, y, (int)t))
        return;
    for (;;) {
        g.at(x, y) = g.label;
        ++d;
        t = t * 0.998f;
        if (y > 0 && g.at(x, y - 1) == kUnlabelled)
            growPainting<Panorama>(g, x, y - 1, d, t);
        const int left = column<Panorama>(x - 1, g.width);
        if (left >= 0 && g.at(left, y) == kUnlabelled)
            growPainting<Panorama>(g, left, y, d, t);
        const int right = column<Panorama>(x + 1, g.width);
        if (right >= 0 && g.at(right, y) == kUnlabelled)
            growPainting<Panorama>(g, right, y, d, t);
        ++y;
        if (y == g.height || g.at(x, y) != kUnlabelled || d == g.maxDepth || !nearSeed(g, x, y, (int)t))
            return;
    }
}

// The eight neighbour directions of the oil painting, in the order they are
// collected: up-left, up, up-right, left, right, down-left, down, down-right.
constexpr int kDirX[8] = {-1, 0, 1, -1, 1, -1, 0, 1};
constexpr int kDirY[8] = {-1, -1, -1, 0, 0, 1, 1, 1};

// Grows the oil-painting region from (x, y), which must lie inside the
// picture: the tolerance falls by one per level, and the unlabelled
// neighbours are grown darkest first (ties in direction order) against the
// luminance of the pixel just labelled.
template <bool Panorama> void growOelbild(const Growth &g, int x, int y, int d, int ref)
{
    if (d >= g.maxDepth || g.at(x, y) != kUnlabelled)
        return;
    const int l = g.plane[(size_t)y * (size_t)g.width + (size_t)x];
    if (std::abs(ref - l) > g.tolerance - d)
        return;
    g.at(x, y) = g.label;
    struct Next {
        int x, y, l;
    } next[8];
    int n = 0;
    for (int k = 0; k < 8; ++k) {
        const int ny = y + kDirY[k];
        const int nx = column<Panorama>(x + kDirX[k], g.width);
        if (ny < 0 || ny >= g.height || nx < 0 || g.at(nx, ny) != kUnlabelled)
            continue;
        // Stable insertion: after every neighbour of the same luminance.
        const int nl = g.plane[(size_t)ny * (size_t)g.width + (size_t)nx];
        int j = n++;
        for (; j > 0 && next[j - 1].l > nl; --j)
            next[j] = next[j - 1];
        next[j] = Next{nx, ny, nl};
    }
    for (int k = 0; k < n; ++k)
        growOelbild<Panorama>(g, next[k].x, next[k].y, d + 1, l);
}

} // namespace

// The growth functions under the names the painting drivers know them by.
static void MP_calcPaintingRecursion(const Growth &g, int x, int y, int d, float t)
{
    growPainting<false>(g, x, y, d, t);
}
static void MP_calcPaintingRecursionPanorama(const Growth &g, int x, int y, int d, float t)
{
    growPainting<true>(g, x, y, d, t);
}
static void MP_calcOelbildRecursion(const Growth &g, int x, int y, int d, int ref)
{
    growOelbild<false>(g, x, y, d, ref);
}
static void MP_calcOelbildRecursionPanorama(const Growth &g, int x, int y, int d, int ref)
{
    growOelbild<true>(g, x, y, d, ref);
}

namespace {

// Seeds regions ring by ring outward from the centre (each ring top row to
// bottom row, each row left to right); seed(x, y) grows one region from
// every ring pixel still unlabelled. Returns the number of regions.
// Progress after ring 0 and every 511th ring: share x ring / (R + 1).
template <class Seed> int seedRegions(Growth &g, float share, Seed &&seed)
{
    const int W = g.width, H = g.height;
    const int cx = W >> 1, cy = H >> 1, R = std::max(W, H) >> 1;
    g.label = 0;
    for (int r = 0; r <= R; ++r) {
        const int y0 = std::max(cy - r, 0), y1 = std::min(cy + r, H - 1);
        const int x0 = std::max(cx - r, 0), x1 = std::min(cx + r, W - 1);
        for (int y = y0; y <= y1; ++y) {
            const int step = (y == y0 || y == y1) ? 1 : std::max(1, 2 * r);
            for (int x = x0; x <= x1; x += step) {
                if (g.at(x, y) != kUnlabelled || std::max(std::abs(x - cx), std::abs(y - cy)) != r)
                    continue;
                seed(x, y);
                ++g.label;
            }
        }
        if (r % 511 == 0)
            MP_ReportProgress((float)r / (float)(R + 1) * share);
    }
    return g.label;
}

// --- Region statistics and the paint pass ---------------------------------------

struct PaintVars {
    MP_EffectRun run;
    const int32_t *labels = nullptr;
    const uint64_t *sums = nullptr;   // red, green, blue per region
    const uint32_t *counts = nullptr; // pixels per region
};

PaintVars s_paint;

// Sums and counts of every region (sums in 64 bits: a mean is the exact
// truncated quotient, whatever the region's size).
void regionSums(const unsigned short *source, const int32_t *labels, size_t pixels, uint64_t *sums,
                uint32_t *counts, int regions)
{
    std::fill(sums, sums + 3 * (size_t)regions, (uint64_t)0);
    std::fill(counts, counts + regions, 0u);
    for (size_t i = 0; i < pixels; ++i) {
        uint64_t *s = sums + 3 * (size_t)labels[i];
        s[0] += source[3 * i];
        s[1] += source[3 * i + 1];
        s[2] += source[3 * i + 2];
        ++counts[labels[i]];
    }
}

void paintRows(TaskFuncParams tp)
{
    const PaintVars &v = *static_cast<const PaintVars *>(tp.vars);
    const size_t W = v.run.width;
    for (int y = tp.starty; y < tp.endy; ++y)
        for (size_t x = 0; x < W; ++x) {
            const size_t i = (size_t)y * W + x;
            const int32_t l = v.labels[i];
            const uint64_t *s = v.sums + 3 * (size_t)l;
            const uint64_t n = v.counts[l];
            const unsigned short mean[3] = {(unsigned short)(s[0] / n), (unsigned short)(s[1] / n),
                                            (unsigned short)(s[2] / n)};
            unsigned short *dst = v.run.dest + 3 * i;
            if (v.run.full)
                MP_FullPassPixel(v.run.tail, v.run.source + 3 * i, dst, (int)x, y,
                                 [&](MP_RGBf) { return MP_LoadRGB16(mean); });
            else
                dst[0] = mean[0], dst[1] = mean[1], dst[2] = mean[2];
        }
}

// After seeding: sums (scratch) and counts for the regions, the statistics,
// then the paint pass into dest. -1 before any write when a buffer is
// missing.
int paintRegions(PaintVars &v, const int32_t *labels, int regions)
{
    const size_t pixels = (size_t)v.run.width * (size_t)v.run.height;
    uint64_t *sums = static_cast<uint64_t *>(MP_UpdateBuffer((size_t)regions * 3 * sizeof(uint64_t)));
    MP_EffectBuffer<uint32_t> counts = MP_EffectAlloc<uint32_t>((size_t)regions);
    if (!sums || !counts)
        return -1;
    regionSums(v.run.source, labels, pixels, sums, counts.get(), regions);
    v.labels = labels;
    v.sums = sums;
    v.counts = counts.get();
    MP_RunKernelMainPass(v.run, MP_Task_calcPixelPainting, MP_Task_calcPixelPaintingReduced, &v, 64, 0);
    return 0;
}

// --- The oil painting's luminance plane -----------------------------------------

struct PlaneVars {
    const unsigned short *source;
    uint16_t *plane;
    size_t width;
};

void oelbildPlaneRows(TaskFuncParams tp)
{
    const PlaneVars &v = *static_cast<const PlaneVars *>(tp.vars);
    for (size_t i = (size_t)tp.starty * v.width; i < (size_t)tp.endy * v.width; ++i) {
        const unsigned short *px = v.source + 3 * i;
        v.plane[i] = (uint16_t)(((uint32_t)px[0] + 2u * px[1] + px[2]) >> 2);
    }
}

} // namespace

extern "C" {

void MP_TaskPre2_calcPixelOelbild(TaskFuncParams tp) { oelbildPlaneRows(tp); }
void MP_Task_calcPixelPainting(TaskFuncParams tp) { paintRows(tp); }
void MP_Task_calcPixelPaintingReduced(TaskFuncParams tp) { paintRows(tp); }
void MP_Task_calcPixelOelbild(TaskFuncParams tp) { paintRows(tp); }
void MP_Task_calcPixelOelbildReduced(TaskFuncParams tp) { paintRows(tp); }

int MP_calcPixelPainting(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                         unsigned int, unsigned int, MP_Params *params)
{
    if (width == 0 || height == 0)
        return 0;
    const int M = depthLimit(MP_EffectSlider(params, 0), params);
    const float T0 = 0.6f * MP_EffectSlider(params, 1) * 65535.0f;
    const size_t pixels = (size_t)width * (size_t)height;
    MP_EffectBuffer<int32_t> labels = MP_EffectAlloc<int32_t>(pixels);
    if (!labels)
        return -1;
    PaintVars &v = s_paint;
    if (MP_BeginKernelRun(v.run, width, height, source, dest, params, 3) != 0)
        return -1;
    Growth g = growthOf(width, height, labels.get(), M);
    g.source = source;
    const int regions = seedRegions(g, 1.0f, [&](int x, int y) {
        const unsigned short *s = source + 3 * ((size_t)y * width + (size_t)x);
        g.seed[0] = s[0], g.seed[1] = s[1], g.seed[2] = s[2];
        if (MP_UI_GetPanoramaMode())
            MP_calcPaintingRecursionPanorama(g, x, y, 0, T0);
        else
            MP_calcPaintingRecursion(g, x, y, 0, T0);
    });
    return paintRegions(v, labels.get(), regions);
}

int MP_calcPixelOelbild(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                        unsigned int, unsigned int, MP_Params *params)
{
    if (width == 0 || height == 0)
        return 0;
    const int M = depthLimit(MP_EffectSlider(params, 1), params);
    const int S = (int)(0.04f * MP_EffectSlider(params, 2) * 3.0f * 65535.0f);
    const float layertype = (float)(int)params->p[4][0];
    const float layeropa = params->p[4][1] * 0.01f;
    const size_t pixels = (size_t)width * (size_t)height;
    MP_EffectBuffer<int32_t> labels = MP_EffectAlloc<int32_t>(pixels);
    MP_EffectBuffer<uint16_t> plane = MP_EffectAlloc<uint16_t>(pixels);
    // The record as the caller gave it, geometry sets included, for the relief.
    MP_EffectBuffer<MP_Params> relief = MP_EffectAlloc<MP_Params>(1);
    if (!labels || !plane || !relief)
        return -1;
    *relief.get() = *params;

    PaintVars &v = s_paint;
    if (MP_BeginKernelRun(v.run, width, height, source, dest, params, 5) != 0)
        return -1;
    PlaneVars pv{source, plane.get(), (size_t)width};
    MP_EffectRowPass(v.run, MP_TaskPre2_calcPixelOelbild, &pv);
    Growth g = growthOf(width, height, labels.get(), M);
    g.plane = plane.get();
    g.tolerance = S;
    const int regions = seedRegions(g, 0.5f, [&](int x, int y) {
        const int l = g.plane[(size_t)y * width + (size_t)x];
        if (MP_UI_GetPanoramaMode())
            MP_calcOelbildRecursionPanorama(g, x, y, 0, l);
        else
            MP_calcOelbildRecursion(g, x, y, 0, l);
    });
    if (paintRegions(v, labels.get(), regions) != 0)
        return -1;
    MP_ReportProgress(0.75f);

    // The wax relief over the painting; the layer acts here a second time.
    const MP_Params &r = *relief.get();
    MP_WaxPaintStage stage;
    stage.radius = r.p[0][0];
    stage.exponent = 0.5f;
    stage.lightX = MP_EffectSlider(&r, 3, 0) * 0.3f + 0.35f;
    stage.lightY = MP_EffectSlider(&r, 3, 1) * 0.3f + 0.35f;
    stage.layerMode = layertype;
    stage.layerOpacity = layeropa * 100.0f;
    stage.geometry = r.p[5];
    MP_RunWaxPaintStage(width, height, dest, r, stage);
    return 0;
}

} // extern "C"
