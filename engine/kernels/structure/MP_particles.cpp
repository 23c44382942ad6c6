// Scattered texture layers: dust specks cut from a dust atlas, soap bubbles
// around a centre, air bubbles rising from a start position, and ten depth
// layers of snow flakes. Each run reseeds the engine's generator, so the
// same controls and picture size always give the same picture.
#include "MP_calc.h"
#include "kernels/structure/MP_particles.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace {

// --- Dust ------------------------------------------------------------------------

constexpr int kCells = 16;     // the dust atlas: 4 x 4 cells
constexpr int kCellSize = 128; // of 128 x 128 texels
constexpr int kAtlasSize = 4 * kCellSize;
constexpr int kMaxSpecks = 128;
constexpr int kWhiteTexel = 64999; // texels above it are background

struct DustVars {
    const unsigned short *texture = nullptr;
    int texWidth = 0, texHeight = 0;
    unsigned short *target = nullptr; // the picture the specks are drawn into
    int width = 0;
    int specks = 0;
    int diameter = 0;
    float strength = 0.0f; // -1 (light specks) .. 1 (dark specks)
    int x[kMaxSpecks] = {}, y[kMaxSpecks] = {};
    // 1 where row j of cell c (or the row below it) holds dust.
    unsigned char occupied[kCells * kCellSize] = {};
};

DustVars s_dust;

// Green (second) sample of atlas texel (x, y).
inline int atlasGreen(const DustVars &v, int x, int y)
{
    return v.texture[3 * ((size_t)y * (size_t)v.texWidth + (size_t)x) + 1];
}

void scanOccupancy(DustVars &v)
{
    for (int c = 0; c < kCells; ++c) {
        const int left = (c & 3) * kCellSize, top = (c >> 2) * kCellSize;
        bool dusty[kCellSize];
        for (int j = 0; j < kCellSize; ++j) {
            dusty[j] = false;
            for (int col = 0; col < kCellSize && !dusty[j]; ++col)
                dusty[j] = atlasGreen(v, left + col, top + j) <= kWhiteTexel;
        }
        for (int j = 0; j < kCellSize; ++j)
            v.occupied[kCellSize * c + j] = dusty[j] || (j + 1 < kCellSize && dusty[j + 1]);
    }
}

// One speck pixel: a dark texel darkens the picture (strength above 0
// through the factor I of 1024ths), or lightens it (strength below 0).
inline void dustPixel(unsigned short *px, int G, int C, bool lighten)
{
    if (!lighten) {
        const int I = ((G * C) >> 16) + 1024 - C;
        for (int ch = 0; ch < 3; ++ch)
            px[ch] = (unsigned short)((px[ch] * I) >> 10);
        return;
    }
    for (int ch = 0; ch < 3; ++ch) {
        const int v = px[ch];
        const int t = ((((65000 - G) + v) * C) >> 10) + ((v * (1024 - C)) >> 10);
        px[ch] = (unsigned short)std::min(65535, t);
    }
}

// --- Bubbles ---------------------------------------------------------------------

constexpr int kBubbleSlot = 40;
constexpr int kBubblePictures = 6;

// The six bubble pictures, all of the size of the first.
struct Bubbles {
    const unsigned short *pictures[kBubblePictures] = {};
    int width = 0, height = 0;

    bool find()
    {
        for (int i = 0; i < kBubblePictures; ++i) {
            MP_EffectTexture t;
            if (MP_EffectFindTexture(kBubbleSlot + i, 0, 0.0f, 6, t) != 0)
                return false;
            if (i == 0) {
                width = t.width;
                height = t.height;
            } else if (t.width != width || t.height != height) {
                return false;
            }
            pictures[i] = static_cast<const unsigned short *>(t.pixels);
        }
        return true;
    }
};

// The picture the bubbles are drawn into.
struct Canvas {
    unsigned short *pixels;
    int width, height;
    bool panorama;
};

// Largest magnitude of a bubble centre: centres beyond it lie far outside
// the picture, and centre +- radius stays an int.
constexpr int kFarAway = 1 << 29;

// Bubble centre column: wrapped into the picture in panorama mode (the
// columns wrap there anyway), otherwise only bounded.
inline int bubbleColumn(const Canvas &cv, float x)
{
    return cv.panorama ? MP_WrapTrunc(x, cv.width) : MP_EffectTrunc(x, -kFarAway, kFarAway);
}

// Draws bubble picture `tex` (w x h texels) with radius u about (X, Y):
// picture row texRow(y - Y) and column trunc((x - X) x gx) + w / 2 land on
// pixel (x, y); add(pixel, texel) lays one texel on. Rows outside the
// picture are cut off; columns too, unless the panorama joins the edges.
template <class TexRow, class Add>
void drawBubble(const Canvas &cv, int X, int Y, int u, float gx, const unsigned short *tex, int w, int h,
                TexRow texRow, Add add)
{
    const int y0 = std::max(Y - u, 0), y1 = std::min(Y + u, cv.height - 1);
    const int x0 = cv.panorama ? X - u : std::max(X - u, 0);
    const int x1 = cv.panorama ? X + u : std::min(X + u, cv.width - 1);
    for (int y = y0; y <= y1; ++y) {
        const int ty = texRow(y - Y);
        if (ty < 0 || ty >= h)
            continue;
        unsigned short *row = cv.pixels + 3 * (size_t)y * (size_t)cv.width;
        const unsigned short *texels = tex + 3 * (size_t)ty * (size_t)w;
        for (int x = x0; x <= x1; ++x) {
            const int tx = (int)((float)(x - X) * gx) + (w >> 1);
            if (tx < 0 || tx >= w)
                continue;
            const int q = cv.panorama ? MP_WrapColumn(x, cv.width) : x;
            add(row + 3 * (size_t)q, texels + 3 * (size_t)tx);
        }
    }
}

// Each channel raised by gain P (in 16384ths) of `light`, capped.
inline void addLight(unsigned short *px, int ch, int light, int P)
{
    px[ch] = (unsigned short)std::min(65535, px[ch] + ((light * P) >> 14));
}

// The controls both bubble kernels share.
struct BubbleControls {
    int count;   // 10..1000
    float size;  // 0.01..1
    int gain;    // 0..16383
    float spread;
    float x, y;  // centre or start position (free)
    float scale; // preview scale, at most 1

    BubbleControls(const MP_Params *params, float spreadFactor)
        : count((int)((0.01f + 0.99f * MP_EffectSlider(params, 0)) * 1000.0f)),
          size(0.01f + 0.99f * MP_EffectSlider(params, 1)),
          gain((int)(MP_EffectSlider(params, 2) * 16383.0f)),
          spread(spreadFactor * MP_EffectSlider(params, 3)), x(params->p[4][0]), y(params->p[4][1]),
          scale(MP_ParticleScale(params))
    {
    }
};

inline float spreadDraw(int r) { return (float)(r & 2047) / 2047.0f - 0.5f; }

void drawSoapBubbles(const Canvas &cv, const Bubbles &b, const BubbleControls &c)
{
    const int TW = b.width, TH = b.height;
    for (int n = 0; n < c.count; ++n) {
        const int r1 = MP_rand(), r2 = MP_rand(), r3 = MP_rand();
        const float radius = (float)(r3 & 255) * 0.00390625f * c.size * c.scale * (float)TW * 2.0f;
        const int u = MP_EffectTrunc(radius, 0, kFarAway);
        const int X = bubbleColumn(cv, (spreadDraw(r1) * c.spread + c.x) * (float)cv.width);
        const int Y = MP_EffectTrunc((spreadDraw(r2) * c.spread + c.y) * (float)cv.height, -kFarAway, kFarAway);
        const unsigned short *tex = b.pictures[MP_rand() % kBubblePictures];
        if (u > 0) {
            const float gx = (float)((TW >> 1) - 1) * (1.0f / (float)u);
            const float gy = (1.0f / (float)u) * (float)((TH >> 1) - 1);
            // The first picture row lands at the bubble's bottom.
            const int top = TH - 1 - (TH >> 1);
            drawBubble(
                cv, X, Y, u, gx, tex, TW, TH, [&](int dy) { return top - (int)((float)dy * gy); },
                [&](unsigned short *px, const unsigned short *t) {
                    for (int ch = 0; ch < 3; ++ch)
                        addLight(px, ch, t[ch], c.gain);
                });
        }
        if ((n & 127) == 0)
            MP_ReportProgress((float)n / (float)c.count);
    }
}

void drawAirBubbles(const Canvas &cv, const Bubbles &b, const BubbleControls &c)
{
    const int TW = b.width, TH = b.height;
    for (int n = 0; n < c.count; ++n) {
        float px = spreadDraw(MP_rand()) * c.spread + c.x;
        float py = spreadDraw(MP_rand()) * c.spread + c.y;
        const int r3 = MP_rand(), r4 = MP_rand(), r5 = MP_rand();
        if ((r5 & 255) != 0) {
            // Rises by an accelerating step and drifts by a fading one.
            float rise = ((float)(r4 & 2047) / 2047.0f + 0.1f) * 0.001f;
            float drift = spreadDraw(r3) * 0.002f;
            for (int s = 0; s < (r5 & 255); ++s) {
                px = px + drift;
                py = py - rise;
                drift = drift * 0.99f;
                rise = rise + 0.0001f;
            }
        }
        const int r6 = MP_rand();
        const int F = MP_EffectTrunc((float)(r6 & 255) * 0.00390625f * c.size * c.scale * (float)TW, 0, kFarAway);
        const unsigned short *tex = b.pictures[MP_rand() % kBubblePictures];
        const int X = bubbleColumn(cv, (float)cv.width * px);
        const int Y = MP_EffectTrunc((float)cv.height * py, -kFarAway, kFarAway);
        if (F > 0) {
            const float gx = (float)((TW >> 1) - 1) * (1.0f / (float)F);
            const float gy = (1.0f / (float)F) * (float)((TH >> 1) - 1);
            drawBubble(
                cv, X, Y, F, gx, tex, TW, TH, [&](int dy) { return (int)((float)dy * gy) + (TH >> 1); },
                [&](unsigned short *pxl, const unsigned short *t) {
                    const int light = (t[0] + 2 * t[1] + t[2]) >> 2;
                    if (light > 128)
                        for (int ch = 0; ch < 3; ++ch)
                            addLight(pxl, ch, light, c.gain);
                });
        }
        if ((n & 255) == 0)
            MP_ReportProgress((float)n / (float)c.count);
    }
}

template <class Draw>
int runBubbles(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
               MP_Params *params, int seed, float spreadFactor, Draw draw)
{
    if (MP_EffectIsEmpty(width, height))
        return 0;
    const BubbleControls controls(params, spreadFactor);
    Bubbles bubbles;
    const bool found = bubbles.find();
    return MP_RunDrawnParticles(width, height, source, dest, params, 6, 0, [&](unsigned short *image) {
        MP_UI_SetRandomSeed(seed);
        if (found)
            draw(Canvas{image, (int)width, (int)height, MP_UI_GetPanoramaMode() != 0}, bubbles, controls);
    });
}

// --- Snow --------------------------------------------------------------------------

constexpr int kFlakeSlot = 32;
constexpr int kFlakeTile = 64;         // flake shapes and masks: 64 x 64 texels
constexpr int kMaskColumn = 512;       // left edge of the column of masks
constexpr int kFlakeAtlasWidth = 576;  // the atlas read: 9 tiles across
constexpr int kFlakeAtlasHeight = 640; // and 10 down
constexpr int kSnowLayers = 10;

struct Flake {
    int sizeClass;
    int variant[3], mask[3], weight[3];
    int x0, y0;
};

// One flake of a layer: twelve draws after the size class.
Flake nextFlake(int layer, float scale, float depth, float weightScale, int width, int height)
{
    Flake f;
    const int r = MP_rand() & 0x7fff;
    f.sizeClass = std::max(0, 9 - (int)((float)layer * scale * (float)r * (1.0f / 32768.0f) * depth));
    for (int &v : f.variant)
        v = MP_rand() & 7;
    for (int &q : f.mask)
        q = MP_rand() % 10;
    for (int &w : f.weight)
        w = (int)((float)MP_rand() * weightScale * 16384.0f);
    f.x0 = (int)((float)MP_rand() * ((float)width * (1.0f / 32768.0f)));
    f.y0 = (int)((float)MP_rand() * ((float)height * (1.0f / 32768.0f)));
    return f;
}

// Adds flake f (the three shapes through their masks, cropped to its size
// class) onto the picture; flakes crossing an edge continue on the
// opposite edge.
void drawFlake(unsigned short *image, int width, int height, const unsigned short *atlas, int atlasWidth,
               const Flake &f)
{
    const int O = 3 * f.sizeClass, E = kFlakeTile - O;
    const auto green = [&](int x, int y) { return (int)atlas[3 * ((size_t)y * (size_t)atlasWidth + (size_t)x) + 1]; };
    for (int n = O; n < E; ++n) {
        const int yy = MP_WrapColumn(f.y0 + n, height);
        unsigned short *row = image + 3 * (size_t)yy * (size_t)width;
        for (int l = O; l < E; ++l) {
            int value = 0;
            for (int k = 0; k < 3; ++k) {
                const int s = green(kFlakeTile * f.variant[k] + l, kFlakeTile * f.sizeClass + n);
                const int m = green(kMaskColumn + l, kFlakeTile * f.mask[k] + n);
                value += ((((m >> 1) * (s >> 1)) >> 14) * f.weight[k]) >> 14;
            }
            unsigned short *px = row + 3 * (size_t)MP_WrapColumn(f.x0 + l, width);
            for (int ch = 0; ch < 3; ++ch)
                px[ch] = (unsigned short)std::min(65535, px[ch] + value);
        }
    }
}

} // namespace

extern "C" {

// Rows [starty, endy) of the dust target: every speck, its rows of the
// band only, skipping rows of the cell without dust and white texels.
void MP_Task_calcPixelDust(TaskFuncParams p)
{
    const DustVars &v = *static_cast<const DustVars *>(p.vars);
    const int D = v.diameter;
    if (D <= 0)
        return;
    const int h = D >> 1;
    const float s = (1.0f / (float)D) * 128.0f; // texels per pixel
    const bool lighten = v.strength < 0.0f;
    const int C = lighten ? (int)(v.strength * -1024.0f) : (int)(v.strength * 1024.0f);
    for (int i = 0; i < v.specks; ++i) {
        const int c = i & 15;
        const float cx = (float)((i & 3) * kCellSize), cy = (float)((c >> 2) * kCellSize);
        const int top = v.y[i] - h, left = v.x[i] - h;
        const int k0 = std::max(0, p.starty - top), k1 = std::min(D, p.endy - top);
        const int m0 = std::max(0, -left), m1 = std::min(D, v.width - left);
        for (int k = k0; k < k1; ++k) {
            if (!v.occupied[kCellSize * c + std::min(kCellSize - 1, (int)((float)k * s))])
                continue;
            const float ty = (float)k / (float)D * 128.0f + cy;
            unsigned short *row = v.target + 3 * (size_t)(top + k) * (size_t)v.width;
            for (int m = m0; m < m1; ++m) {
                const int G =
                    MP_tex2D16intBilinearGreenToInt(v.texWidth, v.texHeight, v.texture, (float)m * s + cx, ty);
                if (G > kWhiteTexel)
                    continue;
                dustPixel(row + 3 * (size_t)(left + m), G, C, lighten);
            }
        }
    }
}

// Slots: p[0] atlas choice (textures 61..67), p[1] number of specks, p[2]
// speck size, p[3] strength (0.5 leaves the picture), p[4] variant, p[5]
// offset position; layer slot 6, geometry slot 7. -1 without the atlas (16
// cells of 128 x 128 texels) or the scratch image, nothing written.
int MP_calcPixelStructureDust(unsigned int width, unsigned int height, unsigned short *source,
                              unsigned short *dest, unsigned int, unsigned int, MP_Params *params)
{
    if (MP_EffectIsEmpty(width, height))
        return 0;
    const float choice = MP_EffectSlider(params, 0), amount = MP_EffectSlider(params, 1);
    const float size = MP_EffectSlider(params, 2), strength = MP_EffectSlider(params, 3);
    const float variant = MP_EffectSlider(params, 4);
    const float offsetX = params->p[5][0], offsetY = params->p[5][1];

    unsigned short *scratch = MP_EffectScratchImage(width, height);
    MP_EffectTexture atlas;
    if (MP_EffectFindTexture(61, 6, choice, 6, atlas, kAtlasSize, kAtlasSize) != 0 || !scratch)
        return -1;
    MP_EffectRun run;
    if (MP_BeginKernelRun(run, width, height, source, dest, params, 7) != 0)
        return -1;

    DustVars &v = s_dust;
    v.texture = static_cast<const unsigned short *>(atlas.pixels);
    v.texWidth = atlas.width;
    v.texHeight = atlas.height;
    v.width = (int)width;

    // Every value of the variant control gives another speck pattern.
    MP_UI_SetRandomSeed(MP_PARTICLE_SEED);
    for (int i = (int)(1000.0f * variant); i > 0; --i) {
        const int a = MP_rand(), b = MP_rand();
        MP_UI_SetRandomSeed(((a & 0x7fff) << 16) + (b & 0x7fff));
    }
    scanOccupancy(v);
    const float W = (float)width, H = (float)height;
    v.specks = (int)(1.0f + 127.0f * amount);
    for (int i = 0; i < v.specks; ++i) {
        v.x[i] = MP_WrapTrunc((float)(MP_rand() & 0x7fff) / 32767.0f * W + offsetX * W, (int)width);
        v.y[i] = MP_WrapTrunc((float)(MP_rand() & 0x7fff) / 32767.0f * H + offsetY * H, (int)height);
    }
    v.diameter = (int)((float)MP_imax((int)width, (int)height) * size / 640.0f * 128.0f);
    v.strength = 2.0f * strength - 1.0f;

    // With the layer stage the specks go into a copy, blended over the
    // untouched source afterwards; otherwise straight into the destination.
    v.target = run.full ? scratch : dest;
    MP_EffectCopyImage(v.target, source, width, height);
    MP_EffectBandedPass(run, MP_Task_calcPixelDust, &v, 64, 0);
    if (run.full)
        MP_RunParticleLayer(run, source, scratch, 0);
    v.target = nullptr;
    return 0;
}

// Slots: p[0] number of bubbles, p[1] size, p[2] intensity, p[3] spread,
// p[4] centre position; layer slot 5, geometry slot 6. Textures 40..45.
int MP_calcPixelSoapBubbles(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                            unsigned int, unsigned int, MP_Params *params)
{
    return runBubbles(width, height, source, dest, params, (int)0x86315279u, 1.0f, drawSoapBubbles);
}

// As the soap bubbles, with p[4] the start position the bubbles rise from.
int MP_calcPixelAirBubbles(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                           unsigned int, unsigned int, MP_Params *params)
{
    return runBubbles(width, height, source, dest, params, MP_PARTICLE_SEED, 0.5f, drawAirBubbles);
}

// Slots: p[0] density, p[1] depth spread, p[2] intensity; layer slot 3,
// geometry slot 4. Texture 32: the flake atlas (8 shapes in 10 size classes,
// the masks beside them).
int MP_calcPixelSnow(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                     unsigned int, unsigned int, MP_Params *params)
{
    if (MP_EffectIsEmpty(width, height))
        return 0;
    const float scale = MP_ParticleScale(params);
    const int flakes = (int)((0.01f + 0.99f * MP_EffectSlider(params, 0)) * 40000.0f * scale);
    const float depth = 0.01f + 0.99f * MP_EffectSlider(params, 1);
    const float weightScale = MP_EffectSlider(params, 2) * std::bit_cast<float>(0x36A9FBE7u);
    MP_EffectTexture atlas;
    const bool found = MP_EffectFindTexture(kFlakeSlot, 0, 0.0f, 6, atlas, kFlakeAtlasWidth, kFlakeAtlasHeight) == 0;
    const auto *texels = static_cast<const unsigned short *>(atlas.pixels);
    const int w = (int)width, h = (int)height;
    return MP_RunDrawnParticles(width, height, source, dest, params, 4, 0, [&](unsigned short *image) {
        MP_UI_SetRandomSeed(MP_PARTICLE_SEED);
        if (!found)
            return;
        for (int layer = 0; layer < kSnowLayers; ++layer) {
            for (int j = 0; j < flakes; ++j)
                drawFlake(image, w, h, texels, atlas.width, nextFlake(layer, scale, depth, weightScale, w, h));
            MP_ReportProgress((float)layer / 9.0f);
        }
    });
}

} // extern "C"
