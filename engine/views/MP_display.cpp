// Display previews, the before/after compare view with its luminance bar,
// and the pixel magnifier.
#include "MP_display.h"
#include "MP_poolbytes.h"
#include "MP_calc.h"
#include "MP_driver.h"
#include "views/MP_viewcommon.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

using MP_view::argb;

namespace {

// ---------------------------------------------------------------------------
// Display gamma: entry v = (int)(powf(v / 65535, gamma) * 65535). The table
// is kept between calls and rebuilt only when the gamma setting changes.
// ---------------------------------------------------------------------------
int gammaTable[65536];
float gammaTableKey = 0.0f;
bool gammaTableValid = false;

const int *displayGammaTable()
{
    const float g = MP_UI_GetHDRGammaValue();
    if (!gammaTableValid || std::memcmp(&g, &gammaTableKey, sizeof g) != 0) {
        for (int v = 0; v < 65536; ++v)
            gammaTable[v] = (int)(powf((float)v / 65535.0f, g) * 65535.0f);
        gammaTableKey = g;
        gammaTableValid = true;
    }
    return gammaTable;
}

// Clipping false colour: highlights yellow to red, shadows blue to magenta,
// mid-tones grey.
inline unsigned int limitColour(const unsigned short *p)
{
    const unsigned int s = (unsigned int)p[0] + 2u * p[1] + p[2];
    const unsigned int l = s >> 2;
    if (l > 0xDFFFu)
        return 0xFFFF0000u | ((unsigned int)(255 - (int)(s >> 7)) & 0xFFu) << 8;
    if (l > 0x1FFFu)
        return 0xFF000000u | (s >> 10) * 0x010101u;
    return 0xFF0000FFu | (s >> 7) << 16;
}

enum class PixelKind { Simple, Colour };

// One display rendering: nearest sampling, columns in 14-bit fixed point.
struct PreviewPass {
    const unsigned short *srcA, *srcB;
    unsigned int *dst;
    int w, split, fx, step;
    size_t dp, sp;
    float outH, x0, y0, x1, y1;
    bool limit;
    const int *gamma; // null: no display gamma
};
PreviewPass previewPassV;

void previewRows(const PreviewPass &v, int i0, int i1)
{
    for (int i = i0; i < i1; ++i) {
        const size_t row = (size_t)(int)((float)i * (v.y1 - v.y0) / v.outH + v.y0);
        const unsigned short *rowA = v.srcA + row * v.sp * 3;
        const unsigned short *rowB = v.srcB + row * v.sp * 3;
        unsigned int *out = v.dst + (size_t)i * v.dp;
        int acc = v.fx;
        for (int j = 0; j < v.w; ++j, acc += v.step) {
            const unsigned short *p = (j < v.split ? rowB : rowA) + (size_t)(acc >> 14) * 3;
            if (v.limit)
                out[j] = limitColour(p);
            else if (v.gamma)
                out[j] = argb((unsigned int)v.gamma[p[0]] >> 8, (unsigned int)v.gamma[p[1]] >> 8,
                              (unsigned int)v.gamma[p[2]] >> 8);
            else
                out[j] = MP_view::highBytes(p);
        }
    }
}

void MP_task_previewRows(TaskFuncParams tp)
{
    previewRows(*static_cast<const PreviewPass *>(tp.vars), tp.starty, tp.endy);
}

// One display renderer for previewColor, previewColorSplit and
// previewColorSimple, on the calling thread or in row bands on the task
// pool (not while a cancel request stands: the pool then takes no tasks).
void renderPreview(const unsigned short *srcA, const unsigned short *srcB, bool splitView, unsigned int *dst,
                   PixelKind kind, int gammaFlag, float outW, float outH, float dstPitch, float srcPitch, float x0, float y0,
                   float x1, float y1, bool threaded = false)
{
    if (!srcA || !srcB || !dst || !(outW > 0.0f) || !(outH > 0.0f))
        return;
    PreviewPass v{};
    v.srcA = srcA;
    v.srcB = srcB;
    v.dst = dst;
    v.w = (int)outW;
    const int h = (int)outH;
    v.dp = (size_t)(int)dstPitch;
    v.sp = (size_t)(int)srcPitch;
    v.split = splitView ? v.w / 2 : 0;
    v.fx = (int)(x0 * 16384.0f);
    v.step = (int)(16384.0f * (x1 - x0) / outW);
    v.outH = outH;
    v.x0 = x0, v.y0 = y0, v.x1 = x1, v.y1 = y1;
    v.limit = kind == PixelKind::Colour && MP_UI_GetLimitPixelMode() != 0;
    v.gamma = (kind == PixelKind::Colour && !v.limit && gammaFlag) ? displayGammaTable() : nullptr;
    if (threaded && (size_t)v.w * (size_t)h >= ((size_t)1 << 18) && MP_UI_GetIsCalculatingCancelRequest() == 0) {
        previewPassV = v;
        TaskFuncParams t{};
        t.vars = &previewPassV;
        MP_RunRowBands(MP_task_previewRows, t, 0, h);
    } else {
        previewRows(v, 0, h);
    }
}

// ---------------------------------------------------------------------------
// Compare view
// ---------------------------------------------------------------------------

constexpr float kBandHalfWidth = 1.0f / 22.0f;

struct CompareVars {
    MP_view::Pass view;
    const unsigned short *leftImage, *rightImage;
    const int *leftGamma, *rightGamma; // null: no gamma on that side
    const int *split;                  // per view row
    const int *highlight;              // 65,536 flags
    bool colour;
};
CompareVars compareVars;

inline unsigned int comparePixel(const unsigned short *p, const int *gamma, bool marked, bool colour, int x, int y)
{
    unsigned int r = p[0], g = p[1], b = p[2];
    if (gamma) {
        r = (unsigned int)gamma[r];
        g = (unsigned int)gamma[g];
        b = (unsigned int)gamma[b];
    }
    r >>= 8;
    g >>= 8;
    b >>= 8;
    if (marked && ((x & 3) == (y & 3) || ((x + y + 2) & 3) == 0)) {
        r = 255 - r;
        g = 255 - g;
        b = 255 - b;
    }
    if (colour)
        return argb(r, g, b);
    const unsigned int grey = (r + g + b) / 3;
    return argb(grey, grey, grey);
}

void MP_task_previewCompareView(TaskFuncParams tp)
{
    const CompareVars &v = *static_cast<const CompareVars *>(tp.vars);
    const MP_view::Area &a = v.view.area;
    const float C = (1.0f / (float)a.width()) * (float)v.view.w;
    for (int y = tp.starty; y < tp.endy; ++y) {
        const size_t sy = (size_t)(int)((float)(y - a.top) / (float)a.height() * (float)v.view.h);
        const unsigned short *rowL = v.leftImage + sy * (size_t)v.view.w * 3;
        const unsigned short *rowR = v.rightImage + sy * (size_t)v.view.w * 3;
        unsigned int *out = v.view.dst + (size_t)y * (size_t)v.view.W;
        const int split = std::min(std::max(v.split[y], a.left), a.right - 1);
        for (int x = a.left; x < a.right; ++x) {
            const size_t sx = (size_t)(int)((float)(x - a.left) * C) * 3;
            const bool left = x < split;
            const unsigned short *p = (left ? rowL : rowR) + sx;
            const bool marked = v.highlight[((unsigned int)p[0] + 2u * p[1] + p[2]) >> 2] != 0;
            out[x] = comparePixel(p, left ? v.leftGamma : v.rightGamma, marked, v.colour, x, y);
        }
    }
}

// Band flags over the levels 0..levels-1 of a luminance scale 0..levels-1
// (the view: 65,536 levels, the bar: 256). Mode 1 marks levels near either
// mark, 2 between the marks, 3 outside them, 0 none; other modes keep the
// table. lowIncluded: the low mark's own level belongs to the band of mode 2
// and to the outside of mode 3 (the view), or to neither (the bar).
void fillBandFlags(int *table, int levels, int mode, float low, float high, bool lowIncluded)
{
    const float scale = (float)(levels - 1);
    switch (mode) {
    case 0:
        std::fill(table, table + levels, 0);
        break;
    case 1: {
        const int a0 = (int)((low - kBandHalfWidth) * scale), a1 = (int)((low + kBandHalfWidth) * scale);
        const int b0 = (int)((high - kBandHalfWidth) * scale), b1 = (int)((high + kBandHalfWidth) * scale);
        for (int k = 0; k < levels; ++k)
            table[k] = ((a0 < k && k < a1) || (b0 < k && k < b1)) ? 1 : 0;
        break;
    }
    case 2: {
        const int lo = (int)(low * scale), hi = (int)(high * scale);
        for (int k = 0; k < levels; ++k)
            table[k] = ((lowIncluded ? lo <= k : lo < k) && k <= hi) ? 1 : 0;
        break;
    }
    case 3: {
        const int lo = (int)(low * scale), hi = (int)(high * scale);
        for (int k = 0; k < levels; ++k)
            table[k] = ((lowIncluded ? k <= lo : k < lo) || k >= hi) ? 1 : 0;
        break;
    }
    default:
        break;
    }
}

// Bands b = 0..count-1 of equal width get bit b of the mask.
void fillBandHighlight(int *table, int count, int mask)
{
    if (count <= 0)
        return;
    for (int b = 0; b < count; ++b) {
        const int from = (int)std::min<int64_t>(65536, (int64_t)b * 65536 / count);
        const int to = (int)std::min<int64_t>(65536, (int64_t)(b + 1) * 65536 / count);
        const int flag = (int)(((unsigned int)mask >> (b & 31)) & 1u);
        for (int k = from; k < to; ++k)
            table[k] = flag;
    }
}

// The common body of both compare views; the highlight table is filled by
// the caller before.
int renderCompare(int W, int H, unsigned int *dst, int w, int h, const unsigned short *first, float dx0,
                  float dy0, float dx1, float dy1, const unsigned short *second, int firstGamma, int secondGamma,
                  int swap, bool colour)
{
    if (dy0 > dy1) {
        std::swap(dx0, dx1);
        std::swap(dy0, dy1);
    }
    const MP_view::Area a = MP_view::fit(W, H, w, h);
    MP_view::fillOutside(dst, W, H, a, MP_view::background());
    if (a.width() <= 0 || a.height() <= 0)
        return 1;

    std::unique_ptr<int[]> split(new (std::nothrow) int[(size_t)H]);
    if (!split)
        return 0;
    const int E = a.bottom - a.top - 1, F = a.right - a.left - 1;
    const int r0 = a.top + (int)((float)E * dy0), r1 = a.top + (int)((float)E * dy1);
    const int c0 = a.left + (int)((float)F * dx0), c1 = a.left + (int)((float)F * dx1);
    for (int k = 0; k < H; ++k) {
        if (std::fabs(dy1 - dy0) > 0.01f) {
            if (std::fabs(dx1 - dx0) <= 0.01f) {
                split[k] = c0;
            } else {
                const float g = (float)(k - r0);
                const int q = r1 - r0 - 1;
                const float f = q > 0 ? 1.0f / (float)q : 1.0f;
                split[k] = (int)((1.0f - g * f) * (float)c0 + g * f * (float)c1);
            }
        } else {
            split[k] = k < r0 ? a.right : a.left;
        }
    }

    const int *gamma = (firstGamma || secondGamma) ? displayGammaTable() : nullptr;
    CompareVars &v = compareVars;
    v.view = MP_view::Pass{dst, W, a, w, h};
    v.leftImage = swap ? second : first;
    v.rightImage = swap ? first : second;
    const int *gFirst = firstGamma ? gamma : nullptr, *gSecond = secondGamma ? gamma : nullptr;
    v.leftGamma = swap ? gSecond : gFirst;
    v.rightGamma = swap ? gFirst : gSecond;
    v.split = split.get();
    v.highlight = MP_itemp2_table;
    v.colour = colour;

    MP_view::runImageRows(MP_task_previewCompareView, v);
    return 1;
}

// ---------------------------------------------------------------------------
// Pixel magnifier
// ---------------------------------------------------------------------------

constexpr unsigned int kGridGrey = 0xFF2E2E2Eu;
constexpr unsigned int kWhite = 0xFFFFFFFFu;

} // namespace

extern "C" {

void MP_UI_previewColor(const unsigned short *src, unsigned int *dst, int gammaFlag, float outW, float outH,
                        float dstPitch, float srcPitch, float, float x0, float y0, float x1, float y1)
{
    renderPreview(src, src, false, dst, PixelKind::Colour, gammaFlag, outW, outH, dstPitch, srcPitch, x0, y0, x1, y1);
}

void MP_MT_previewColor(const unsigned short *src, unsigned int *dst, int gammaFlag, float outW, float outH,
                        float dstPitch, float srcPitch, float, float x0, float y0, float x1, float y1)
{
    renderPreview(src, src, false, dst, PixelKind::Colour, gammaFlag, outW, outH, dstPitch, srcPitch, x0, y0, x1, y1,
                  true);
}

void MP_UI_previewColorSplit(const unsigned short *srcA, const unsigned short *srcB, unsigned int *dst,
                             int gammaFlag, float outW, float outH, float dstPitch, float srcPitch, float,
                             float x0, float y0, float x1, float y1)
{
    renderPreview(srcA, srcB, true, dst, PixelKind::Colour, gammaFlag, outW, outH, dstPitch, srcPitch, x0, y0, x1, y1);
}

void MP_UI_previewColorSimple(const unsigned short *src, unsigned int *dst, float outW, float outH,
                              float dstPitch, float srcPitch, float, float x0, float y0, float x1, float y1)
{
    renderPreview(src, src, false, dst, PixelKind::Simple, 0, outW, outH, dstPitch, srcPitch, x0, y0, x1, y1);
}

int MP_UI_previewCompareViewCalcValues(int viewW, int viewH, int imageW, int imageH, float *outLeft,
                                       float *outTop, float *outRight, float *outBottom)
{
    MP_view::writeFractions(MP_view::fit(viewW, viewH, imageW, imageH), viewW, viewH, outLeft, outTop, outRight,
                            outBottom);
    return 1;
}

int MP_UI_previewCompareViewLumMode(int viewW, int viewH, unsigned int *dst, int imageW, int imageH,
                                    const unsigned short *first, float dx0, float dy0, float dx1, float dy1,
                                    float bandLow, float bandHigh, const unsigned short *second, int firstGamma,
                                    int secondGamma, int swap, int bandMode, int colourFlag)
{
    if (!dst || !first || !second)
        return 0;
    fillBandFlags(MP_itemp2_table, 65536, bandMode, bandLow, bandHigh, true);
    return renderCompare(viewW, viewH, dst, imageW, imageH, first, dx0, dy0, dx1, dy1, second, firstGamma,
                         secondGamma, swap, colourFlag != 0);
}

int MP_UI_previewCompareView(int viewW, int viewH, unsigned int *dst, int imageW, int imageH,
                             const unsigned short *first, float dx0, float dy0, float dx1, float dy1,
                             const unsigned short *second, int firstGamma, int secondGamma, int swap, int bandCount,
                             int bandMask, int colourFlag)
{
    if (!dst || !first || !second)
        return 0;
    fillBandHighlight(MP_itemp2_table, bandCount, bandMask);
    return renderCompare(viewW, viewH, dst, imageW, imageH, first, dx0, dy0, dx1, dy1, second, firstGamma,
                         secondGamma, swap, colourFlag != 0);
}

int MP_UI_previewCompareViewBarLumMode(int width, int height, unsigned int *dst, int bandMode, int hatchPhase,
                                       float bandLow, float bandHigh)
{
    if (!dst || width <= 0 || height <= 0)
        return 0;
    int *band = MP_itemp2_table;
    fillBandFlags(band, 256, bandMode, bandLow, bandHigh, false);

    int ticks[10];
    const float tickStep = (float)width / 11.0f;
    for (int k = 1; k <= 10; ++k)
        ticks[k - 1] = (int)((float)k * tickStep);

    for (int i = 0; i < width; ++i) {
        const int A = (int)(((int64_t)i * 255) / width);
        const unsigned int plain = bandMode == 0 ? (unsigned int)((A >> 2) + 63) : (unsigned int)A;
        const unsigned int B = argb(plain, plain, plain);
        bool tick = false;
        if (i > 0 && i < width - 1)
            for (int t : ticks)
                tick = tick || t == i;
        const unsigned int cv = tick ? (unsigned int)((303 - A) >> 1) : plain;
        const unsigned int C = argb(cv, cv, cv);
        unsigned int E = B;
        if (band[A]) {
            const unsigned int e = (cv * 176u + (unsigned int)(255 - A) * 80u) >> 8;
            E = argb(e, e, e);
        }
        const int m1 = i % 6, m2 = 5 - ((i + 1) % 6);
        for (int j = 0; j < height; ++j) {
            const int ph = ((hatchPhase + j) % 6 + 6) % 6;
            dst[(size_t)j * (size_t)width + i] = (ph == m1 || ph == m2) ? E : C;
        }
    }
    return 1;
}

void MP_UI_previewPixelGrid(int viewW, int viewH, int columns, int rows, const unsigned int *src,
                            unsigned int *dst)
{
    if (!src || !dst || columns <= 0 || rows <= 0 || viewW <= 0 || viewH <= 0)
        return;
    const int cw = viewW / columns, ch = viewH / rows;
    if (cw <= 0 || ch <= 0)
        return;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const unsigned int inside = src[(size_t)r * (size_t)columns + c] | 0xFF000000u;
            const unsigned int border = (c == columns / 2 && r == rows / 2) ? kWhite : kGridGrey;
            for (int y = r * ch; y < (r + 1) * ch; ++y) {
                unsigned int *out = dst + (size_t)y * (size_t)viewW;
                const bool rowEdge = y == r * ch || y == (r + 1) * ch - 1;
                const bool viewRowEdge = y == 0 || y == viewH - 1;
                for (int x = c * cw; x < (c + 1) * cw; ++x) {
                    const bool edge = rowEdge || x == c * cw || x == (c + 1) * cw - 1;
                    if (!edge)
                        out[x] = inside;
                    else if (viewRowEdge || x == 0 || x == viewW - 1)
                        out[x] = kWhite;
                    else
                        out[x] = border;
                }
            }
        }
    }
}

} // extern "C"
