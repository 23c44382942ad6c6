// Spot light: a spot texture shaped by a brightness curve, turned on a
// fixed canvas, scaled to a chosen size and placed at a chosen point, then
// added to the picture as light of a chosen colour and strength.
#include "MP_calc.h"
#include "MP_interpol.h"
#include "MP_poolbytes.h"
#include "MP_rotate.h"
#include "kernels/MP_effectframe.h"
#include "kernels/structure/MP_glowstructures.h"

#include <cmath>
#include <cstring>

namespace {

// The spot is prepared once on a square canvas whatever the picture's
// size; a texture's last column and row fall on canvas column and row
// kCanvasEnd - 1, so a texture larger than kCanvasEnd texels would start
// outside the canvas and is refused.
constexpr int kCanvas = 1174;
constexpr int kCanvasEnd = 1099;
constexpr float kCanvasHalf = 587.0f;
constexpr int kGeometrySlot = 8;

struct SpotVars {
    MP_EffectRun run;
    float exponent = 1.0f;           // gamma of the brightness curve
    float strength = 0.0f;
    float colour[3] = {0.0f, 0.0f, 0.0f};
    const unsigned short *spot = nullptr; // the spot layer
};

SpotVars TaskParamsV;

const SpotVars &varsOf(const TaskFuncParams &tp) { return *static_cast<const SpotVars *>(tp.vars); }


// Per channel: light l x 1/65535 x colour x strength added to the source.
template <bool Full> void spotRows(const TaskFuncParams &tp)
{
    const SpotVars &v = varsOf(tp);
    const size_t w = v.run.width;
    const float c0 = v.colour[0], c1 = v.colour[1], c2 = v.colour[2], st = v.strength;
    for (int y = tp.starty; y < tp.endy; ++y) {
        const size_t row = 3 * (size_t)y * w;
        const unsigned short *src = v.run.source + row;
        const unsigned short *spot = v.spot + row;
        unsigned short *dst = v.run.dest + row;
        for (size_t x = 0; x < w; ++x) {
            const size_t i = 3 * x;
            const auto effect = [&](MP_RGBf s) {
                return MP_RGBf{(float)spot[i] * MP_SAMPLE_TO_UNIT * c0 * st + s.r,
                               (float)spot[i + 1] * MP_SAMPLE_TO_UNIT * c1 * st + s.g,
                               (float)spot[i + 2] * MP_SAMPLE_TO_UNIT * c2 * st + s.b};
            };
            if (Full) {
                MP_FullPassPixel(v.run.tail, src + i, dst + i, (int)x, y,
                                 [&](MP_RGBf s) { return MP_StructureAtMostOne(effect(s)); });
            } else {
                // Light above 1 saturates at 65535.
                MP_StoreRGB16(dst + i, effect(MP_LoadRGB16(src + i)));
            }
        }
    }
}

// The texture through the brightness curve onto the cleared canvas, its
// last texel at (kCanvasEnd - 1, kCanvasEnd - 1).
void fillCanvas(unsigned short *canvas, const MP_EffectTexture &tex)
{
    std::memset(canvas, 0, MP_EffectImageBytes(kCanvas, kCanvas));
    const unsigned char *bytes = static_cast<const unsigned char *>(tex.pixels);
    const int left = kCanvasEnd - tex.width, top = kCanvasEnd - tex.height;
    for (int ty = 0; ty < tex.height; ++ty) {
        const unsigned char *in = bytes + 3 * (size_t)ty * (size_t)tex.width;
        unsigned short *out = canvas + 3 * ((size_t)(top + ty) * kCanvas + (size_t)left);
        for (size_t i = 0; i < 3 * (size_t)tex.width; ++i)
            out[i] = (unsigned short)MP_itemp_table[in[i] << 8];
    }
}

// The canvas stretched over the square of side `side` centred on (cx, cy),
// clipped to the picture, into the cleared spot layer. The outermost canvas
// rows and columns are never sampled.
void drawSpot(unsigned short *layer, int w, int h, const unsigned short *canvas, float side, float cx, float cy)
{
    MP_MT_FillBytes(layer, 0, MP_EffectImageBytes((unsigned)w, (unsigned)h));
    const float m = side / (float)kCanvas;
    const int x0 = MP_StructureEdge(cx - kCanvasHalf * m), x1 = MP_StructureEdge(cx + kCanvasHalf * m);
    const int y0 = MP_StructureEdge(cy - kCanvasHalf * m), y1 = MP_StructureEdge(cy + kCanvasHalf * m);
    const int xa = MP_StructureClampEdge(x0, w), xb = MP_StructureClampEdge(x1, w);
    const int ya = MP_StructureClampEdge(y0, h), yb = MP_StructureClampEdge(y1, h);
    if (xa >= xb || ya >= yb)
        return;
    const float rx = 1.0f / (float)(x1 - x0) * (float)kCanvas;
    const float last = (float)(kCanvas - 1);
    for (int y = ya; y < yb; ++y) {
        const float v = (float)(y - y0) / (float)(y1 - y0) * (float)kCanvas;
        if (!(v > 0.0f && v < last))
            continue;
        unsigned short *row = layer + 3 * (size_t)y * (size_t)w;
        for (int x = xa; x < xb; ++x) {
            const float u = (float)(x - x0) * rx;
            if (u > 0.0f && u < last) {
                unsigned short *px = row + 3 * (size_t)x;
                MP_tex2D16intBilinearToUShort(kCanvas, kCanvas, canvas, px, px + 1, px + 2, u, v);
            }
        }
    }
}

} // namespace

extern "C" {

// Entries [starty, endy): trunc((i / 65535)^gamma x 65535).
void MP_TaskPre1_calcPixelStructureSpot(TaskFuncParams p)
{
    const float gamma = varsOf(p).exponent;
    for (int i = p.starty; i < p.endy; ++i)
        MP_itemp_table[i] = (int)(powf((float)i * MP_SAMPLE_TO_UNIT, gamma) * 65535.0f);
}

void MP_Task_calcPixelStructureSpot(TaskFuncParams p) { spotRows<true>(p); }
void MP_Task_calcPixelStructureSpotReduced(TaskFuncParams p) { spotRows<false>(p); }

// Slots: texture p[0] (760..767), size p[1] (side max(w, h) x 0.01..3),
// turn p[2] (0.375 upright, 0.25 a quarter turn), strength p[3], curve
// p[4] (gamma 1..3), position p[5], colour p[6][2..4], layer slot 7,
// geometry slot 8.
int MP_calcPixelStructureSpot(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                              unsigned int, unsigned int, MP_Params *params)
{
    if (MP_EffectIsEmpty(width, height))
        return 0;
    const int w = (int)width, h = (int)height;
    MP_EffectTexture tex;
    if (MP_EffectFindTexture(760, 7, MP_EffectSlider(params, 0), 3, tex) != 0 || tex.width > kCanvasEnd ||
        tex.height > kCanvasEnd)
        return -1;
    unsigned short *scratch = MP_EffectScratchImage(width, height);
    MP_EffectBuffer<unsigned short> layer = MP_EffectAlloc<unsigned short>(MP_EffectSamples(width, height));
    MP_EffectBuffer<unsigned short> canvas = MP_EffectAlloc<unsigned short>(MP_EffectSamples(kCanvas, kCanvas));
    if (!scratch || !layer || !canvas)
        return -1;

    SpotVars &v = TaskParamsV;
    v = SpotVars{};
    v.exponent = 1.0f + 2.0f * MP_EffectSlider(params, 4);
    v.strength = MP_EffectSlider(params, 3);
    for (int c = 0; c < 3; ++c)
        v.colour[c] = MP_EffectSlider(params, 6, 2 + c);
    TaskFuncParams table{};
    table.params = params;
    table.vars = &v;
    MP_RunTableRanges(MP_TaskPre1_calcPixelStructureSpot, table, 65536);

    // Turned in place about the canvas centre; without memory for the turn
    // the spot stays unturned.
    fillCanvas(canvas.get(), tex);
    MP_UI_RotateBuffer(kCanvas, kCanvas, canvas.get(), canvas.get(), 0, 1.0f - (MP_EffectSlider(params, 2) + 0.125f),
                       0.5f, 0.0f, 0.5f, 0.5f);
    const float side = (float)MP_imax(w, h) * (0.01f + 2.99f * MP_EffectSlider(params, 1));
    drawSpot(layer.get(), w, h, canvas.get(), side, (float)w * params->p[5][0], (float)h * params->p[5][1]);
    canvas.reset();
    MP_ReportProgress(0.4f);

    if (MP_BeginKernelRun(v.run, width, height, source, scratch, params, kGeometrySlot) != 0)
        return -1;
    v.spot = layer.get();
    MP_RunKernelMainPass(v.run, MP_Task_calcPixelStructureSpot, MP_Task_calcPixelStructureSpotReduced, &v, 64, 0);
    v.spot = nullptr;
    MP_ReportProgress(0.9f);
    MP_EffectCopyImage(dest, scratch, width, height);
    MP_ReportProgress(1.0f);
    return 0;
}

} // extern "C"
