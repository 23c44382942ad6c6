// Polygonize: a grid of cells laid over the picture, every grid vertex moved
// to the strongest edge near it (with a reproducible jitter), each cell cut
// into two triangles or kept as one quadrilateral, and every polygon painted
// with the mean colour of its pixels. Polygons of similar colour can merge;
// the picture's shading, coloured borders and the wax relief are optional.
//
// The gradient, painting, structure, border and blending passes run on the
// task pool; vertices, polygons, sums and merging on the calling thread.
#include "MP_calc.h"
#include "kernels/artistic/MP_artistic.h"
#include "kernels/sharpen/MP_gradient.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

extern "C" {
void MP_Task_calcPixelPolygonizeAvgPaint(TaskFuncParams tp);
void MP_TaskStructure_calcPixelPolygonize(TaskFuncParams tp);
void MP_Task_calcPixelPolygonizeBorder(TaskFuncParams tp);
}

namespace {

constexpr int kMaxVertices = 44000;
constexpr int kMaxPolygons = 88000;
constexpr int kMaxCells = 200;
constexpr int kSeed = 305419896;

struct PolygonizeVars {
    int width = 0, height = 0;
    const unsigned short *source = nullptr;
    unsigned short *effect = nullptr;
    const int32_t *labels = nullptr;
    const uint16_t *colours = nullptr; // red, green, blue per polygon id
    float structure = 0.0f;            // c
    int borderKeep = 0;                // k = int((1 - s) x 16384)
    int border[3] = {0, 0, 0};         // int(65535 x border colour)
};

PolygonizeVars s_poly;

const PolygonizeVars &varsOf(const TaskFuncParams &tp) { return *static_cast<const PolygonizeVars *>(tp.vars); }

// Fraction v / (n - 1) of a position along a side of n pixels (0 on a side
// of one pixel).
inline float fractionOf(int v, int n) { return n > 1 ? (float)v / (float)(n - 1) : 0.0f; }

// --- Vertices ---------------------------------------------------------------------

struct Grid {
    int nx = 0, ny = 0;
    int vertices = 0;
    float *vx = nullptr, *vy = nullptr;
};

// A jitter step of the shared generator: an odd draw moves forward, an even
// one back, by a second draw modulo the range.
inline int jitter(int p, int range)
{
    const int r = MP_rand();
    return (r & 1) ? p + MP_rand() % range : p - MP_rand() % range;
}

// The search window [lo, hi) of grid line g of n along a side of `size`.
inline void searchWindow(int g, int n, int size, int &lo, int &hi)
{
    if (g == 0) {
        lo = 0, hi = 1;
    } else if (g == n) {
        lo = size - 1, hi = size;
    } else {
        lo = (int)(((float)g - 0.49f) / (float)n * (float)(size - 1));
        hi = (int)(((float)g + 0.49f) / (float)n * (float)(size - 1));
    }
    lo = std::clamp(lo, 0, size);
    hi = std::clamp(hi, 0, size);
}

void placeVertices(Grid &grid, const uint16_t *gradient, int W, int H)
{
    MP_UI_SetRandomSeed(kSeed);
    const int nx = grid.nx, ny = grid.ny;
    const int jx = std::max(1, (int)((float)(W - 1) / (float)nx * 0.4f));
    const int jy = std::max(1, (int)((float)(H - 1) / (float)ny * 0.4f));
    grid.vertices = 0;
    for (int gy = 0; gy <= ny; ++gy)
        for (int gx = 0; gx <= nx; ++gx) {
            int px = std::clamp((int)((float)gx / (float)nx * (float)(W - 1)), 0, W - 1);
            int py = std::clamp((int)((float)gy / (float)ny * (float)(H - 1)), 0, H - 1);
            uint16_t best = gradient[(size_t)py * (size_t)W + (size_t)px];
            if (gx > 0 && gx < nx)
                px = jitter(px, jx);
            if (gy > 0 && gy < ny)
                py = jitter(py, jy);
            px = std::clamp(px, 0, W - 1);
            py = std::clamp(py, 0, H - 1);
            int x0, x1, y0, y1;
            searchWindow(gx, nx, W, x0, x1);
            searchWindow(gy, ny, H, y0, y1);
            for (int y = y0; y < y1; ++y) {
                const uint16_t *row = gradient + (size_t)y * (size_t)W;
                for (int x = x0; x < x1; ++x)
                    if (row[x] > best)
                        best = row[x], px = x, py = y;
            }
            if (grid.vertices < kMaxVertices) {
                grid.vx[grid.vertices] = fractionOf(px, W);
                grid.vy[grid.vertices] = fractionOf(py, H);
                ++grid.vertices;
            }
        }
}

// --- Polygons ---------------------------------------------------------------------

struct Polygons {
    int triangles = 0;
    int largest = 0;           // largest polygon id in use
    int32_t *tri = nullptr;    // three vertex indices per triangle
    uint64_t *sums = nullptr;  // red, green, blue, count per polygon id
    uint16_t *colours = nullptr;
};

void buildTriangles(const Grid &grid, Polygons &poly)
{
    poly.triangles = 0;
    for (int gy = 0; gy < grid.ny; ++gy)
        for (int gx = 0; gx < grid.nx; ++gx) {
            const int A = gy * (grid.nx + 1) + gx, B = A + 1, C = A + grid.nx + 1, D = C + 1;
            if (D >= grid.vertices || poly.triangles + 2 > kMaxPolygons)
                return;
            int32_t *t = poly.tri + 3 * (size_t)poly.triangles;
            t[0] = A, t[1] = B, t[2] = C, t[3] = B, t[4] = D, t[5] = C;
            poly.triangles += 2;
        }
}

// Scanlines of every triangle into the label buffer (later triangles over
// earlier ones; pixels no triangle reaches keep id 0).
void drawTriangles(const Grid &grid, Polygons &poly, int32_t *labels, int W, int H, bool quads)
{
    std::fill(labels, labels + (size_t)W * (size_t)H, 0);
    poly.largest = 0;
    for (int t = 0; t < poly.triangles; ++t) {
        const int id = quads ? t >> 1 : t;
        int X[3], Y[3];
        for (int k = 0; k < 3; ++k) {
            const int v = poly.tri[3 * (size_t)t + k];
            X[k] = (int)((float)W * grid.vx[v]);
            Y[k] = (int)((float)H * grid.vy[v]);
        }
        const int ymin = std::clamp(std::min({Y[0], Y[1], Y[2]}), 0, H);
        const int ymax = std::clamp(std::max({Y[0], Y[1], Y[2]}), 0, H);
        for (int y = ymin; y < ymax; ++y) {
            int lo = 100000000, hi = -100000000;
            for (int e = 0; e < 3; ++e) {
                int u = e, l = (e + 1) % 3;
                if (Y[u] == Y[l])
                    continue;
                if (Y[u] > Y[l])
                    std::swap(u, l);
                if (y < Y[u] || y > Y[l])
                    continue;
                const int x = (int)((float)(y - Y[u]) * (float)(X[l] - X[u]) / (float)(Y[l] - Y[u]) + (float)X[u]);
                lo = std::min(lo, x);
                hi = std::max(hi, x);
            }
            int32_t *row = labels + (size_t)y * (size_t)W;
            for (int x = std::max(lo, 0); x < std::min(hi, W); ++x)
                row[x] = id;
        }
        poly.largest = std::max(poly.largest, id);
    }
}

// Sums of ids 0..ids-1 over the picture, then each colour the truncated
// mean (0 for an id without pixels).
void polygonColours(Polygons &poly, int ids, const unsigned short *source, const int32_t *labels, size_t pixels)
{
    std::fill(poly.sums, poly.sums + 4 * (size_t)ids, (uint64_t)0);
    for (size_t i = 0; i < pixels; ++i) {
        uint64_t *s = poly.sums + 4 * (size_t)labels[i];
        s[0] += source[3 * i];
        s[1] += source[3 * i + 1];
        s[2] += source[3 * i + 2];
        ++s[3];
    }
    for (int id = 0; id < ids; ++id) {
        const uint64_t *s = poly.sums + 4 * (size_t)id;
        for (int c = 0; c < 3; ++c)
            poly.colours[3 * (size_t)id + c] = s[3] ? (uint16_t)(s[c] / s[3]) : 0;
    }
}

// Greedy merge in id order: a root takes every later root whose colour lies
// within tol of its own in each channel.
void mergePolygons(Polygons &poly, int32_t *map, int tol, int32_t *labels, size_t pixels)
{
    const int n = poly.largest + 1;
    for (int i = 0; i < n; ++i)
        map[i] = i;
    for (int i = 0; i < n; ++i) {
        if (map[i] != i)
            continue;
        const uint16_t *ci = poly.colours + 3 * (size_t)i;
        for (int j = i + 1; j < n; ++j) {
            if (map[j] != j)
                continue;
            const uint16_t *cj = poly.colours + 3 * (size_t)j;
            if (std::abs(ci[0] - cj[0]) < tol && std::abs(ci[1] - cj[1]) < tol && std::abs(ci[2] - cj[2]) < tol)
                map[j] = i;
        }
    }
    for (size_t p = 0; p < pixels; ++p)
        labels[p] = map[labels[p]];
}

// --- Passes -----------------------------------------------------------------------

void avgPaintRows(TaskFuncParams tp)
{
    const PolygonizeVars &v = varsOf(tp);
    const size_t W = (size_t)v.width;
    for (size_t i = (size_t)tp.starty * W; i < (size_t)tp.endy * W; ++i)
        std::memcpy(v.effect + 3 * i, v.colours + 3 * (size_t)v.labels[i], 3 * sizeof(uint16_t));
}

// The flat colour scaled towards the source's luminance by c.
void structureRows(TaskFuncParams tp)
{
    const PolygonizeVars &v = varsOf(tp);
    const MP_Params *p = tp.params;
    const float c = v.structure;
    const size_t W = (size_t)v.width;
    for (size_t i = (size_t)tp.starty * W; i < (size_t)tp.endy * W; ++i) {
        unsigned short *E = v.effect + 3 * i;
        const unsigned short *S = v.source + 3 * i;
        float o = p->lumr * (float)E[0] + p->lumg * (float)E[1] + p->lumb * (float)E[2];
        const float q = p->lumr * (float)S[0] + p->lumg * (float)S[1] + p->lumb * (float)S[2];
        if (o <= 0.0f)
            o = 0.001f;
        const float f = (q * c + o * (1.0f - c)) / o;
        for (int k = 0; k < 3; ++k)
            E[k] = (unsigned short)std::min(65535, (int)((float)E[k] * f));
    }
}

// Pixels whose id differs from a 4-neighbour's take the border colour.
void borderRows(TaskFuncParams tp)
{
    const PolygonizeVars &v = varsOf(tp);
    const int W = v.width, H = v.height, k = v.borderKeep;
    for (int y = tp.starty; y < tp.endy; ++y)
        for (int x = 0; x < W; ++x) {
            const size_t i = (size_t)y * (size_t)W + (size_t)x;
            const int32_t id = v.labels[i];
            const bool edge = (y > 0 && v.labels[i - W] != id) || (y + 1 < H && v.labels[i + W] != id) ||
                              (x > 0 && v.labels[i - 1] != id) || (x + 1 < W && v.labels[i + 1] != id);
            if (!edge)
                continue;
            unsigned short *E = v.effect + 3 * i;
            for (int c = 0; c < 3; ++c)
                E[c] = (unsigned short)((v.border[c] * (16384 - k) + k * E[c]) >> 14);
        }
}

} // namespace

extern "C" {

void MP_Task_calcPixelPolygonizeAvgPaint(TaskFuncParams tp) { avgPaintRows(tp); }
void MP_TaskStructure_calcPixelPolygonize(TaskFuncParams tp) { structureRows(tp); }
void MP_Task_calcPixelPolygonizeBorder(TaskFuncParams tp) { borderRows(tp); }

int MP_calcPixelPolygonize(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                           unsigned int, unsigned int, MP_Params *params)
{
    if (width == 0 || height == 0)
        return 0;
    const int W = (int)width, H = (int)height;
    const float psf = params->previewscalingfactor, ukm = params->unit_kernel_multiplier;
    const int K = std::clamp((int)(50.0f * MP_EffectSlider(params, 0) * psf * ukm), 1, MP_GRADIENT_MAX_RADIUS);
    const float cells = MP_EffectSlider(params, 1);
    const int n = std::min((int)(cells * cells * 195.0f + 5.0f), kMaxCells);
    const float relief = MP_EffectSlider(params, 2);
    const bool quads = (int)(MP_EffectSlider(params, 3) + 3.01f) != 3;
    const float s = MP_Clamp01(MP_EffectSlider(params, 4) * psf);
    const float c = MP_EffectSlider(params, 5);
    const int tol = (int)(MP_EffectSlider(params, 6) * 16.0f * 256.0f);

    const size_t pixels = (size_t)width * (size_t)height;
    MP_EffectBuffer<unsigned short> effect = MP_EffectAlloc<unsigned short>(3 * pixels);
    MP_EffectBuffer<float> lum = MP_EffectAlloc<float>(pixels);
    MP_EffectBuffer<uint16_t> gradient = MP_EffectAlloc<uint16_t>(pixels);
    MP_EffectBuffer<int32_t> labels = MP_EffectAlloc<int32_t>(pixels);
    MP_EffectBuffer<float> vx = MP_EffectAlloc<float>(kMaxVertices);
    MP_EffectBuffer<float> vy = MP_EffectAlloc<float>(kMaxVertices);
    MP_EffectBuffer<int32_t> tri = MP_EffectAlloc<int32_t>(3 * (size_t)kMaxPolygons);
    MP_EffectBuffer<int32_t> map = MP_EffectAlloc<int32_t>(kMaxPolygons);
    MP_EffectBuffer<uint64_t> sums = MP_EffectAlloc<uint64_t>(4 * (size_t)kMaxPolygons);
    MP_EffectBuffer<uint16_t> colours = MP_EffectAlloc<uint16_t>(3 * (size_t)kMaxPolygons);
    MP_EffectBuffer<MP_Params> reliefRecord = MP_EffectAlloc<MP_Params>(1);
    if (!effect || !lum || !gradient || !labels || !vx || !vy || !tri || !map || !sums || !colours || !reliefRecord)
        return -1;
    *reliefRecord.get() = *params;
    std::fill(effect.get(), effect.get() + 3 * pixels, (unsigned short)0);

    // The gradient plane: power curve of exponent 0.5, luminance, weights,
    // then the gradient pass.
    MP_GradientVars gv{};
    gv.width = W;
    gv.height = H;
    gv.R = K;
    gv.gamma = 0.5f;
    gv.source = source;
    gv.lum = lum.get();
    gv.map = gradient.get();
    TaskFuncParams tmpl{};
    tmpl.startx = 0;
    tmpl.endx = W;
    tmpl.params = params;
    tmpl.vars = &gv;
    MP_RunGradientMap(tmpl, 0, 0);

    const int longer = std::max(W, H);
    Grid grid;
    grid.nx = (int)((float)W / (float)longer * (float)n);
    grid.ny = (int)((float)n * ((float)H / (float)longer));
    grid.vx = vx.get();
    grid.vy = vy.get();
    MP_ReportProgress(0.25f);
    // Without a whole cell across or down there are no vertices and the
    // picture is one polygon.
    const bool cellsExist = grid.nx >= 1 && grid.ny >= 1;
    if (cellsExist)
        placeVertices(grid, gradient.get(), W, H);
    MP_ReportProgress(0.3f);

    Polygons poly;
    poly.tri = tri.get();
    poly.sums = sums.get();
    poly.colours = colours.get();
    if (cellsExist)
        buildTriangles(grid, poly);
    drawTriangles(grid, poly, labels.get(), W, H, quads);
    MP_ReportProgress(0.35f);
    polygonColours(poly, std::max(poly.triangles, 1), source, labels.get(), pixels);
    MP_ReportProgress(0.4f);
    if (tol > 0) {
        mergePolygons(poly, map.get(), tol, labels.get(), pixels);
        polygonColours(poly, poly.largest + 1, source, labels.get(), pixels);
    }

    PolygonizeVars &v = s_poly;
    v = PolygonizeVars{};
    v.width = W;
    v.height = H;
    v.source = source;
    v.effect = effect.get();
    v.labels = labels.get();
    v.colours = colours.get();
    v.structure = c;
    v.borderKeep = (int)((1.0f - s) * 16384.0f);
    v.border[0] = (int)(65535.0f * MP_EffectSlider(params, 7, 2));
    v.border[1] = (int)(65535.0f * MP_EffectSlider(params, 7, 3));
    v.border[2] = (int)(65535.0f * MP_EffectSlider(params, 7, 4));
    tmpl.vars = &v;
    MP_RunRowBands(MP_Task_calcPixelPolygonizeAvgPaint, tmpl, 0, H);
    MP_ReportProgress(0.43f);
    if (c > 0.0f)
        MP_RunMainRowBlocks(MP_TaskStructure_calcPixelPolygonize, tmpl, H, 64, 0);
    MP_ReportProgress(0.47f);
    if (s > 0.0f)
        MP_RunRowBands(MP_Task_calcPixelPolygonizeBorder, tmpl, 0, H);
    MP_ReportProgress(0.5f);
    lum.reset();
    gradient.reset();
    labels.reset();

    if (relief > 0.0f) {
        MP_Params &r = *reliefRecord.get();
        MP_setKernelSuperquadricTable(std::max(1, (int)(12.5f * psf * ukm)), &r);
        MP_WaxPaintStage stage;
        stage.radius = 0.25f;
        stage.exponent = relief;
        stage.lightX = stage.lightY = 0.42f;
        stage.layerMode = 0.0f;
        stage.layerOpacity = 100.0f;
        MP_RunWaxPaintStage(width, height, effect.get(), r, stage);
    }
    MP_ReportProgress(0.85f);

    MP_EffectRun run;
    if (MP_BeginKernelRun(run, width, height, source, dest, params, 9) != 0)
        return -1;
    if (run.full)
        MP_EffectBlendPass(run, effect.get(), 64, 0);
    else
        MP_EffectCopyBack(run, effect.get());
    MP_ReportProgress(1.0f);
    return 0;
}

} // extern "C"
