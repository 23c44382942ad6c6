// Glow structures: a light texture drawn into an image-sized glow layer and
// added to the picture as light, sharp first, then once or twice more after
// the layer was blurred, so that a sharp core sits inside a soft halo. The
// light can be turned in hue and made more or less saturated; a tone curve
// of the picture's luminance decides where it acts.
//
// Four members share one driver: the glow (a texture placed at a point in
// a chosen size), the light border and the light leak (a texture stretched
// over the whole picture; the leak draws in row bands on the pool and tests
// only the row coordinate) and the firework (placed like the glow, drawn
// through a seeded scatter field, three stages, no tone curve). What differs
// comes from the member table and the controls each member reads.
#include "MP_blur.h"
#include "MP_calc.h"
#include "MP_interpol.h"
#include "MP_poolbytes.h"
#include "MP_rotate.h"
#include "kernels/MP_effectframe.h"
#include "kernels/artistic/MP_artistic.h"
#include "kernels/structure/MP_glowstructures.h"

#include <cmath>
#include <cstring>

namespace {

enum class Footprint {
    Placed,  // uniform scale of the texture about a chosen centre
    Centred, // stretched to the picture's proportions about its centre
};

enum class Drawing {
    Driver,  // by the calling thread, both texture coordinates tested
    Bands,   // in row bands on the pool, the row coordinate tested
    Scatter, // by the calling thread through the scatter field
};

// One member of the family: texture range, geometry of the footprint,
// drawing, stages and the slots of its controls.
struct GlowMember {
    int textureBase, textureCount;
    float upright;       // the turn is upright - p[2][0]
    Footprint footprint;
    float sizeScale;     // placed footprints: width max(w, h) x (0.01 + sizeScale x p[1][0])
    int positionSlot;    // placed footprints: relative centre
    Drawing drawing;
    int stages;          // sharp stage plus one or two blurred ones
    int hueSlot, saturationSlot;
    bool toneCurve;      // J from spline slot 7; without it J = 1
    bool haloSlider;     // p[4][0] gives the halo's strength and blur (border, leak)
};

enum Member { kGlow, kBorder, kLeak, kFirework };

const GlowMember kMembers[] = {
    /* glow     */ {600, 11, 1.0f, Footprint::Placed, 1.99f, 6, Drawing::Driver, 2, 4, 5, true, false},
    /* border   */ {630, 9, 0.5f, Footprint::Centred, 0.0f, 0, Drawing::Driver, 2, 5, 6, true, true},
    /* leak     */ {680, 9, 0.5f, Footprint::Centred, 0.0f, 0, Drawing::Bands, 2, 5, 6, true, true},
    /* firework */ {720, 17, 1.0f, Footprint::Placed, 0.29f, 7, Drawing::Scatter, 3, 4, 5, false, false},
};

constexpr int kGeometrySlot = 9;
constexpr int kToneSlot = 7;
constexpr int kMaxStages = 3;

// The footprint's edges on the picture, before clamping.
struct Edges {
    int x0, x1, y0, y1;
};
// Edges of the footprint of half-width hw and half-height hh about (cx, cy).
inline Edges edgesAround(float cx, float cy, float hw, float hh)
{
    return Edges{MP_StructureEdge(cx - hw), MP_StructureEdge(cx + hw), MP_StructureEdge(cy - hh),
                 MP_StructureEdge(cy + hh)};
}

// The footprint's part on a w x h picture: columns [xa, xb), rows [ya, yb).
struct Span {
    int xa, xb, ya, yb;
    bool empty() const { return ya >= yb || xa >= xb; }
};
inline Span spanOf(const Edges &e, int w, int h)
{
    return Span{MP_StructureClampEdge(e.x0, w), MP_StructureClampEdge(e.x1, w), MP_StructureClampEdge(e.y0, h),
                MP_StructureClampEdge(e.y1, h)};
}

struct GlowVars {
    MP_EffectRun run;
    float exponent = 1.0f;   // of the power curve T
    bool toneCurve = true;   // J from the spline slot, else 1
    float strength = 0.0f;   // s of the running stage
    float hueShift = 0.0f;   // fraction of a turn, -0.5..0.5
    float saturation = 0.0f; // change -1..1
    const unsigned short *glow = nullptr;
    // Light-leak drawing tasks.
    const unsigned short *texture = nullptr; // the turned 16-bit copy
    int texsizex = 0, texsizey = 0;
    Edges edges{};
    unsigned short *layer = nullptr;
};

GlowVars TaskParamsV;

const GlowVars &varsOf(const TaskFuncParams &tp) { return *static_cast<const GlowVars *>(tp.vars); }

// The light of one glow pixel, turned in hue and saturation. A black pixel
// stays black; grey counts as red of saturation 0.001 / V. A saturation
// raised above the texture's keeps more of the light's own colour where it
// is bright.
inline MP_RGBf shiftedLight(const unsigned short *g, float hueShift, float saturation)
{
    if ((g[0] | g[1] | g[2]) == 0)
        return MP_RGBf{0.0f, 0.0f, 0.0f};
    const MP_RGBf light = MP_LoadRGB16(g);
    const MP_ArtisticHSV hsv = MP_ArtisticToHSV(light);
    float s = hsv.s + saturation;
    s = s > 0.001f ? (s < 1.0f ? s : 1.0f) : 0.001f;
    const float h = MP_ArtisticWrapHue(hsv.h + 360.0f * hueShift);
    MP_RGBf c = MP_ArtisticFromHSV(h, s, hsv.v, light);
    if (saturation > 0.0f) {
        const float m = (light.r + light.g + light.b) * 0.33333f;
        c = MP_RGBf{c.r * (1.0f - m) + light.r * m, c.g * (1.0f - m) + light.g * m, c.b * (1.0f - m) + light.b * m};
    }
    return c;
}

// Low 16 bits of trunc(v); 0 for values too large for that or not a number.
inline int low16(float v) { return v > -2.0e9f && v < 2.0e9f ? (int)v & 0xFFFF : 0; }

// The glow colour of one pixel: per channel, with a = s x light,
// out = x (1 - J) + J ((1 - a) x + a T(x) + a).
inline MP_RGBf glowColour(const GlowVars &v, const MP_Params *params, MP_RGBf src, const unsigned short *g)
{
    const MP_RGBf light = shiftedLight(g, v.hueShift, v.saturation);
    const float J = v.toneCurve
                        ? MP_temp2_table[low16((params->lumr * src.r + params->lumg * src.g + params->lumb * src.b) *
                                               65535.0f)]
                        : 1.0f;
    const float *T = MP_temp_table;
    const auto channel = [&](float x, float l) {
        const float a = v.strength * l;
        return x * (1.0f - J) + J * ((1.0f - a) * x + a * T[(int)(x * 65535.0f)] + a);
    };
    return MP_RGBf{channel(src.r, light.r), channel(src.g, light.g), channel(src.b, light.b)};
}

template <bool Full> void glowRows(const TaskFuncParams &tp)
{
    const GlowVars &v = varsOf(tp);
    const size_t w = v.run.width;
    for (int y = tp.starty; y < tp.endy; ++y) {
        const size_t row = 3 * (size_t)y * w;
        const unsigned short *src = v.run.source + row;
        const unsigned short *glow = v.glow + row;
        unsigned short *dst = v.run.dest + row;
        for (size_t x = 0; x < w; ++x) {
            const size_t i = 3 * x;
            if (Full) {
                MP_FullPassPixel(v.run.tail, src + i, dst + i, (int)x, y, [&](MP_RGBf s) {
                    return MP_StructureAtMostOne(glowColour(v, tp.params, s, glow + i));
                });
            } else {
                // Light above 1 saturates at 65535.
                MP_StoreRGB16(dst + i, glowColour(v, tp.params, MP_LoadRGB16(src + i), glow + i));
            }
        }
    }
}

// The texture's bytes as 16-bit texels (each byte x 256, so 255 gives
// 65280).
void widenTexture(unsigned short *copy, const MP_EffectTexture &tex)
{
    const unsigned char *bytes = static_cast<const unsigned char *>(tex.pixels);
    const size_t n = MP_EffectSamples((unsigned)tex.width, (unsigned)tex.height);
    for (size_t i = 0; i < n; ++i)
        copy[i] = (unsigned short)(bytes[i] << 8);
}

// Glow and light border: the texture copy stretched over the footprint by
// the calling thread. A pixel is drawn only where both texture coordinates
// lie strictly inside 0..size - 1, so the footprint's first row and column
// stay black.
void drawFootprint(unsigned short *layer, int w, int h, const unsigned short *copy, int texW, int texH, Edges e)
{
    const Span span = spanOf(e, w, h);
    if (span.empty())
        return;
    const float rx = (float)texW * (1.0f / (float)(e.x1 - e.x0));
    for (int y = span.ya; y < span.yb; ++y) {
        const float ty = (float)(y - e.y0) / (float)(e.y1 - e.y0) * (float)texH;
        if (!(ty > 0.0f && ty < (float)(texH - 1)))
            continue;
        unsigned short *row = layer + 3 * (size_t)y * (size_t)w;
        for (int x = span.xa; x < span.xb; ++x) {
            const float tx = (float)(x - e.x0) * rx;
            if (tx > 0.0f && tx < (float)(texW - 1)) {
                unsigned short *px = row + 3 * (size_t)x;
                MP_tex2D16intBilinearToUShort(texW, texH, copy, px, px + 1, px + 2, tx, ty);
            }
        }
    }
}

// Firework: the scatter field, texW x texH texels of 16384 +- an offset up
// to 16383 x n / 1000 in the first two channels. The generator is seeded
// with a constant and moved on by the scatter amount n, so each amount has
// its own field and the same amount always the same one.
void buildScatterField(unsigned short *field, size_t texels, int n)
{
    MP_UI_SetRandomSeed(305419896);
    for (int i = 0; i < n; ++i) {
        const int a = MP_rand();
        const int b = MP_rand();
        MP_UI_SetRandomSeed((b & 0xFFFF) * 32768 + (a & 0xFFFF));
    }
    const auto offset = [n]() {
        int m = ((MP_rand() & 0x3FFF) * n) / 1000;
        if (MP_rand() & 1)
            m = -m;
        return (unsigned short)(16384 + m);
    };
    for (size_t t = 0; t < texels; ++t) {
        field[3 * t] = offset();
        field[3 * t + 1] = offset();
        field[3 * t + 2] = 0;
    }
}

// Firework: every look-up moved by the field's offset (up to 5 texels at
// full scatter). Pixels whose plain or moved coordinate leaves the inner
// texture range stay black.
void drawScattered(unsigned short *layer, int w, int h, const unsigned short *copy, const unsigned short *field,
                   int texW, int texH, Edges e)
{
    const Span span = spanOf(e, w, h);
    if (span.empty())
        return;
    const float rx = (float)texW * (1.0f / (float)(e.x1 - e.x0));
    const float ry = (float)texH * (1.0f / (float)(e.y1 - e.y0));
    const float inner_w = (float)(texW - 1), inner_h = (float)(texH - 1);
    const float unit = 1.0f / 32767.0f;
    for (int y = span.ya; y < span.yb; ++y) {
        const float ty = (float)(y - e.y0) * ry;
        unsigned short *row = layer + 3 * (size_t)y * (size_t)w;
        for (int x = span.xa; x < span.xb; ++x) {
            const float tx = (float)(x - e.x0) * rx;
            if (!(tx > 0.0f && tx < inner_w) || !(ty > 0.0f && ty < inner_h))
                continue;
            unsigned short d[3];
            MP_tex2D16intBilinearToUShort(texW, texH, field, d, d + 1, d + 2, tx, ty);
            const float sx = (float)d[0] * unit * 10.0f - 5.0f + tx;
            const float sy = (float)d[1] * unit * 10.0f - 5.0f + ty;
            if (sx > 0.0f && sx < inner_w && sy > 0.0f && sy < inner_h) {
                unsigned short *px = row + 3 * (size_t)x;
                MP_tex2D16intBilinearToUShort(texW, texH, copy, px, px + 1, px + 2, sx, sy);
            }
        }
    }
}

// What one run of a member reads of its controls.
struct GlowPlan {
    float turn;
    float exponent;
    float strength[kMaxStages];
    int blur[kMaxStages - 1]; // kernel sizes of the blurs before stages 2 and 3
    bool laterStagesKeepOpacity;
    float hueShift, saturation;
    int scatter; // firework: n = trunc(1000 x p[6][0])
    Edges edges;
};

GlowPlan planOf(const GlowMember &m, Member member, const MP_Params *params, int w, int h, int texW, int texH)
{
    GlowPlan plan{};
    const float shorter = MP_min((float)w, (float)h);
    const float strength = MP_EffectSlider(params, 3);
    plan.turn = m.upright - MP_EffectSlider(params, 2);
    plan.hueShift = MP_EffectSlider(params, m.hueSlot) - 0.5f;
    plan.saturation = 2.0f * MP_EffectSlider(params, m.saturationSlot) - 1.0f;
    if (member == kFirework) {
        const float s = 1.9f * strength;
        plan.exponent = 1.0f + 1.2f * s;
        plan.strength[0] = plan.strength[1] = plan.strength[2] = s;
        plan.blur[0] = (int)(0.02f * shorter);
        plan.blur[1] = (int)(0.06f * shorter);
        plan.laterStagesKeepOpacity = true;
        plan.scatter = (int)(1000.0f * MP_EffectSlider(params, 6));
    } else if (m.haloSlider) {
        const float halo = MP_EffectSlider(params, 4);
        plan.exponent = 1.0f + 1.2f * strength;
        plan.strength[0] = strength;
        plan.strength[1] = 3.0f * halo;
        plan.blur[0] = (int)(shorter * 0.3f * 0.5f * 3.0f * halo);
        plan.laterStagesKeepOpacity = false;
    } else {
        plan.exponent = 1.0f + 1.2f * strength;
        plan.strength[0] = plan.strength[1] = strength;
        plan.blur[0] = (int)(0.48f * shorter);
        plan.laterStagesKeepOpacity = true;
    }

    const float size = MP_EffectSlider(params, 1);
    if (m.footprint == Footprint::Placed) {
        const float t = (float)MP_imax(w, h) * (0.01f + m.sizeScale * size) / (float)texW;
        const float cx = (float)w * params->p[m.positionSlot][0], cy = (float)h * params->p[m.positionSlot][1];
        const float hw = 0.5f * (float)texW * t, hh = 0.5f * (float)texH * t;
        plan.edges = edgesAround(cx, cy, hw, hh);
    } else {
        const float z = 1.0f + 0.5f * size;
        const float sx = (float)w * z / (float)texW, sy = (float)h * z / (float)texH;
        plan.edges = edgesAround(0.5f * (float)w, 0.5f * (float)h, 0.5f * (float)texW * sx, 0.5f * (float)texH * sy);
    }
    return plan;
}

// The light leak's drawing bands over the footprint's clamped rows.
void drawInBands(GlowVars &v, int w, int h)
{
    const Edges &e = v.edges;
    const Span span = spanOf(e, w, h);
    if (span.empty())
        return;
    TaskFuncParams t{};
    t.startx = span.xa;
    t.endx = span.xb;
    t.vars = &v;
    MP_RunRowBands(MP_TaskPre2_calcPixelFaultExposure, t, span.ya, span.yb);
}

int runGlow(Member member, unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
            MP_Params *params)
{
    if (MP_EffectIsEmpty(width, height))
        return 0;
    const GlowMember &m = kMembers[member];
    const int w = (int)width, h = (int)height;
    const MP_EffectSavedSlot geometry(params, kGeometrySlot);

    MP_EffectTexture tex;
    if (MP_EffectFindTexture(m.textureBase, m.textureCount, MP_EffectSlider(params, 0), 3, tex) != 0)
        return -1;
    const size_t texels = (size_t)tex.width * (size_t)tex.height;
    unsigned short *scratch = MP_EffectScratchImage(width, height);
    MP_EffectBuffer<unsigned short> layer = MP_EffectAlloc<unsigned short>(MP_EffectSamples(width, height));
    MP_EffectBuffer<unsigned short> copy = MP_EffectAlloc<unsigned short>(3 * texels);
    MP_EffectBuffer<unsigned short> field;
    if (m.drawing == Drawing::Scatter)
        field = MP_EffectAlloc<unsigned short>(3 * texels);
    if (!scratch || !layer || !copy || (m.drawing == Drawing::Scatter && !field))
        return -1;

    const GlowPlan plan = planOf(m, member, params, w, h, tex.width, tex.height);

    // The turn runs before the look-up pass: the rotation fills the curve
    // table with its own sine table. Without memory for its buffer the
    // texture stays upright.
    widenTexture(copy.get(), tex);
    MP_UI_RotateBuffer(tex.width, tex.height, copy.get(), copy.get(), 0, plan.turn, 0.5f, 0.0f, 0.5f, 0.5f);

    GlowVars &v = TaskParamsV;
    v = GlowVars{};
    v.exponent = plan.exponent;
    v.toneCurve = m.toneCurve;
    TaskFuncParams table{};
    table.params = params;
    table.vars = &v;
    MP_RunTableRanges(MP_TaskPre1_calcPixelStructureGlow, table, 65536);

    MP_MT_FillBytes(layer.get(), 0, MP_EffectImageBytes(width, height));
    switch (m.drawing) {
    case Drawing::Driver:
        drawFootprint(layer.get(), w, h, copy.get(), tex.width, tex.height, plan.edges);
        break;
    case Drawing::Bands:
        v.texture = copy.get();
        v.texsizex = tex.width;
        v.texsizey = tex.height;
        v.edges = plan.edges;
        v.layer = layer.get();
        v.run.width = width;
        drawInBands(v, w, h);
        break;
    case Drawing::Scatter:
        buildScatterField(field.get(), texels, plan.scatter);
        drawScattered(layer.get(), w, h, copy.get(), field.get(), tex.width, tex.height, plan.edges);
        break;
    }
    field.reset();
    copy.reset();
    MP_ReportProgress(0.25f);

    // Progress: 0.25 after the drawing; with two stages 0.5 after the first
    // and 0.75 after the blur, with three 0.5 and 0.75 after the blurs.
    for (int stage = 0; stage < m.stages; ++stage) {
        if (stage > 0) {
            MP_MT_BlurUnsignedShort3BufferKernelSize(plan.blur[stage - 1], 4, w, h, layer.get(), layer.get(), 6, 6);
            MP_ReportProgress(0.75f - 0.25f * (float)(m.stages - 1 - stage));
        }
        // Each stage prepares the geometry from the caller's slot; the
        // choice of pass follows the layer slot in every stage alike.
        geometry.restore(params, kGeometrySlot);
        if (MP_BeginKernelRun(v.run, width, height, stage == 0 ? source : scratch, scratch, params,
                              kGeometrySlot) != 0)
            return -1;
        if (stage > 0) {
            v.run.tail.mode = 0;
            if (!plan.laterStagesKeepOpacity)
                v.run.tail.opacity = 1.0f;
        }
        v.strength = plan.strength[stage];
        v.hueShift = plan.hueShift;
        v.saturation = plan.saturation;
        v.glow = layer.get();
        MP_RunKernelMainPass(v.run, MP_Task_calcPixelStructureGlow, MP_Task_calcPixelStructureGlowReduced, &v, 64, 0);
        if (m.stages == 2 && stage == 0)
            MP_ReportProgress(0.5f);
    }
    v.glow = nullptr;
    MP_ReportProgress(1.0f);
    MP_EffectCopyImage(dest, scratch, width, height);
    return 0;
}

} // namespace

extern "C" {

// Entries [starty, endy): the tone curve J of spline slot 7 where the
// member has one, then the power curve T = (i / 65535)^e.
void MP_TaskPre1_calcPixelStructureGlow(TaskFuncParams p)
{
    const GlowVars &v = varsOf(p);
    if (v.toneCurve)
        MP_cubicSplineTableCurve(p.starty, p.endy, MP_temp2_table, p.params->p[kToneSlot]);
    MP_EffectPowerCurve(MP_temp_table, p, v.exponent);
}

void MP_Task_calcPixelStructureGlow(TaskFuncParams p) { glowRows<true>(p); }
void MP_Task_calcPixelStructureGlowReduced(TaskFuncParams p) { glowRows<false>(p); }

// Rows [starty, endy), columns [startx, endx) of the light leak's footprint.
void MP_TaskPre2_calcPixelFaultExposure(TaskFuncParams p)
{
    const GlowVars &v = varsOf(p);
    const Edges &e = v.edges;
    const int texW = v.texsizex, texH = v.texsizey;
    const size_t w = v.run.width;
    const float rx = 1.0f / (float)(e.x1 - e.x0) * (float)texW;
    for (int y = p.starty; y < p.endy; ++y) {
        const float ty = (float)(y - e.y0) / (float)(e.y1 - e.y0) * (float)texH;
        if (!(ty > 0.0f && ty < (float)(texH - 1)))
            continue;
        unsigned short *row = v.layer + 3 * (size_t)y * w;
        for (int x = p.startx; x < p.endx; ++x) {
            unsigned short *px = row + 3 * (size_t)x;
            MP_tex2D16intBilinearToUShort(texW, texH, v.texture, px, px + 1, px + 2, rx * (float)(x - e.x0), ty);
        }
    }
}

// Slots: texture p[0] (600..611), size p[1], turn p[2], strength p[3],
// hue p[4], saturation p[5], position p[6], tone curve p[7], layer slot 8,
// geometry slot 9.
int MP_calcPixelStructureGlow(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                              unsigned int, unsigned int, MP_Params *params)
{
    return runGlow(kGlow, width, height, source, dest, params);
}

// Slots: texture p[0] (630..639), zoom p[1], turn p[2], strength p[3],
// halo p[4], hue p[5], saturation p[6], tone curve p[7], layer slot 8,
// geometry slot 9.
int MP_calcPixelLightBorder(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                            unsigned int, unsigned int, MP_Params *params)
{
    return runGlow(kBorder, width, height, source, dest, params);
}

// As the light border, textures 680..689.
int MP_calcPixelFaultExposure(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                              unsigned int, unsigned int, MP_Params *params)
{
    return runGlow(kLeak, width, height, source, dest, params);
}

// Slots: texture p[0] (720..737), size p[1], turn p[2], strength p[3],
// hue p[4], saturation p[5], scatter p[6], position p[7], layer slot 8,
// geometry slot 9. Leaves the engine's generator where the scatter field
// left it.
int MP_calcPixelStructureFirework(unsigned int width, unsigned int height, unsigned short *source,
                                  unsigned short *dest, unsigned int, unsigned int, MP_Params *params)
{
    return runGlow(kFirework, width, height, source, dest, params);
}

} // extern "C"
