// Texture overlays: a motif multiplied into the picture (scaled to cover it,
// aspect kept), a flag mixed in (stretched to the picture), and the cube
// relief, which rebuilds the picture from small shaded cubes in a staggered
// grid and mixes them in by a tone curve over the source's brightness.
//
// The textures come from the engine's texture table, which add-ons and the
// user's folders fill: every driver checks the slot's pointer, size and
// sample format before it writes anything.
#include "MP_calc.h"
#include "MP_interpol.h"
#include "kernels/artistic/MP_artistic.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

extern "C" {
void MP_Task_calcPixelHWMotiv(TaskFuncParams tp);
void MP_Task_calcPixelHWMotivReduced(TaskFuncParams tp);
void MP_Task_calcPixelMotiv(TaskFuncParams tp);
void MP_Task_calcPixelMotivReduced(TaskFuncParams tp);
void MP_Task_calcPixelFlags(TaskFuncParams tp);
void MP_Task_calcPixelFlagsReduced(TaskFuncParams tp);
void MP_TaskPre1_calcPixelCubify(TaskFuncParams tp);
void MP_Task_calcPixelCubify(TaskFuncParams tp);
void MP_Task_calcPixelCubifyReduced(TaskFuncParams tp);
}

namespace {

// --- Motif and flag overlays ----------------------------------------------------

struct OverlayVars {
    MP_EffectRun run;
    MP_EffectTexture texture;
    float strength = 0.0f;
    bool flag = false; // stretched and mixed; else covering and multiplied
    float fx = 1.0f, fy = 1.0f;
    unsigned short *out = nullptr;
};

OverlayVars s_overlay;

void overlayRows(TaskFuncParams tp)
{
    const OverlayVars &v = *static_cast<const OverlayVars *>(tp.vars);
    const int W = (int)v.run.width, H = (int)v.run.height;
    const int tW = v.texture.width, tH = v.texture.height;
    const auto *tex = static_cast<const unsigned char *>(v.texture.pixels);
    const float k = v.strength, keep = 1.0f - k;
    for (int y = tp.starty; y < tp.endy; ++y) {
        const float ty = v.flag ? (float)y * ((float)tH / (float)H)
                                : (((float)y / (float)H - 0.5f) * v.fy + 0.5f) * (float)tH;
        for (int x = 0; x < W; ++x) {
            const size_t i = 3 * ((size_t)y * (size_t)W + (size_t)x);
            const unsigned short *src = v.run.source + i;
            MP_EffectStorePixel(v.run, src, v.out + i, x, y, [&] {
                const MP_RGBf c = MP_LoadRGB16(src);
                const float tx = v.flag ? (float)x * ((float)tW / (float)W)
                                        : (((float)x / (float)W - 0.5f) * v.fx + 0.5f) * (float)tW;
                const MP_RGBf t = MP_tex2D8intBilinearSeemless(tW, tH, tex, tx, ty);
                if (v.flag)
                    return MP_RGBf{k * t.r + c.r * keep, k * t.g + c.g * keep, k * t.b + c.b * keep};
                return MP_RGBf{c.r * t.r * k + c.r * keep, c.g * t.g * k + c.g * keep, c.b * t.b * k + c.b * keep};
            });
        }
    }
}

int overlay(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
            MP_Params *params, int base, int count, bool flag, MP_TaskFunc full, MP_TaskFunc reduced)
{
    if (width == 0 || height == 0)
        return 0;
    OverlayVars &v = s_overlay;
    if (MP_EffectFindTexture(base, count, params->p[0][0], 3, v.texture) != 0)
        return -1;
    unsigned short *out = MP_EffectBeginWithScratchImage(v.run, width, height, source, dest, params, 3);
    if (!out)
        return -1;
    v.strength = MP_EffectSlider(params, 1);
    v.flag = flag;
    const float aImg = (float)width / (float)height;
    const float aTex = (float)v.texture.width / (float)v.texture.height;
    if (aImg >= aTex)
        v.fx = 1.0f, v.fy = aTex / aImg;
    else
        v.fx = aImg / aTex, v.fy = 1.0f;
    v.out = out;
    MP_RunKernelMainPass(v.run, full, reduced, &v, 64, 4);
    MP_EffectCopyBack(v.run, out);
    return 0;
}

// --- Cube relief ------------------------------------------------------------------

// The cube picture: eight bands of 64 rows, band s - 1 the cube of size s;
// a cell reads up to 50 rows and columns of its band.
constexpr int kCubeSlot = 3;
constexpr int kCubeBand = 64;
constexpr int kCubeMinWidth = 50;
constexpr int kCubeMinHeight = 7 * kCubeBand + 50;

struct CubifyVars {
    MP_EffectRun run;
    const unsigned short *cubes = nullptr; // the cube image
};

CubifyVars s_cubify;

void cubifyCurve(TaskFuncParams tp) { MP_cubicSplineTableCurve(tp.starty, tp.endy, MP_temp_table, tp.params->p[3]); }

// One cell with its top-left corner at (x0, y0), clipped to the picture:
// the mean source colour over the cube's pixels, then each of them shaded
// by the cube's faces, keeping `detail` of the pixel's own colour.
void drawCube(const unsigned short *source, unsigned short *cubes, int W, int H, const MP_EffectTexture &tex,
              int s, int T, float detail, int x0, int y0)
{
    const auto *texels = static_cast<const unsigned short *>(tex.pixels);
    const int xa = std::max(x0, 0), xb = std::min(x0 + 2 * T, W);
    const int ya = std::max(y0, 0), yb = std::min(y0 + 2 * T, H);
    if (xa >= xb || ya >= yb)
        return;
    const auto texel = [&](int x, int y) {
        return texels + 3 * ((size_t)(kCubeBand * (s - 1) + y - y0) * (size_t)tex.width + (size_t)(x - x0));
    };
    uint64_t sum[3] = {0, 0, 0}, n = 0;
    for (int y = ya; y < yb; ++y)
        for (int x = xa; x < xb; ++x)
            if (texel(x, y)[0] != 0) {
                const unsigned short *px = source + 3 * ((size_t)y * (size_t)W + (size_t)x);
                sum[0] += px[0], sum[1] += px[1], sum[2] += px[2];
                ++n;
            }
    if (n == 0)
        return;
    const float avg[3] = {(float)(sum[0] / n), (float)(sum[1] / n), (float)(sum[2] / n)};
    const float flat = 1.0f - detail;
    for (int y = ya; y < yb; ++y)
        for (int x = xa; x < xb; ++x) {
            const unsigned short *t = texel(x, y);
            if (t[0] == 0)
                continue;
            const size_t i = 3 * ((size_t)y * (size_t)W + (size_t)x);
            for (int c = 0; c < 3; ++c) {
                const float value = ((float)source[i + c] * detail + flat * avg[c]) * (float)t[c] * (1.5f / 65535.0f);
                cubes[i + c] = value > 65535.0f ? 65535 : (unsigned short)(int)value;
            }
        }
}

// Cell rows overlap by s rows and every second one is shifted by T; each
// row runs until a cell lies wholly beyond the right edge, the rows until
// one lies wholly below the picture.
void drawCubes(const unsigned short *source, unsigned short *cubes, int W, int H, const MP_EffectTexture &tex,
               int s, int T, float detail)
{
    for (int r = 0;; ++r) {
        const int y0 = -3 * T + r * (2 * T - s);
        const int h = (r & 1) ? T : 0;
        for (int c = 0;; ++c) {
            drawCube(source, cubes, W, H, tex, s, T, detail, h - 3 * T + 2 * T * c, y0);
            if (2 * T * c >= W + 2 * T)
                break;
        }
        if (r * (2 * T - s) - s >= H + 2 * T)
            break;
    }
}

void cubifyRows(TaskFuncParams tp)
{
    const CubifyVars &v = *static_cast<const CubifyVars *>(tp.vars);
    const size_t W = v.run.width;
    for (int y = tp.starty; y < tp.endy; ++y)
        for (size_t x = 0; x < W; ++x) {
            const size_t i = 3 * ((size_t)y * W + x);
            const unsigned short *src = v.run.source + i;
            const unsigned short *cube = v.cubes + i;
            const float sum = (float)src[0] + (float)src[1] + (float)src[2];
            const float D = MP_temp_table[(uint16_t)(int)(sum * 0.33333f)];
            MP_RGBf m;
            float *mc = &m.r;
            for (int c = 0; c < 3; ++c)
                mc[c] = std::min(1.0f, ((float)src[c] * (1.0f - D) + (float)cube[c] * D) * MP_SAMPLE_TO_UNIT);
            unsigned short *dst = v.run.dest + i;
            if (v.run.full)
                MP_FullPassPixel(v.run.tail, src, dst, (int)x, y, [&](MP_RGBf) { return m; });
            else
                for (int c = 0; c < 3; ++c)
                    dst[c] = mc[c] > 1.0f ? 65535 : (unsigned short)(int)(65535.0f * mc[c]);
        }
}

} // namespace

extern "C" {

void MP_Task_calcPixelHWMotiv(TaskFuncParams tp) { overlayRows(tp); }
void MP_Task_calcPixelHWMotivReduced(TaskFuncParams tp) { overlayRows(tp); }
void MP_Task_calcPixelMotiv(TaskFuncParams tp) { overlayRows(tp); }
void MP_Task_calcPixelMotivReduced(TaskFuncParams tp) { overlayRows(tp); }
void MP_Task_calcPixelFlags(TaskFuncParams tp) { overlayRows(tp); }
void MP_Task_calcPixelFlagsReduced(TaskFuncParams tp) { overlayRows(tp); }
void MP_TaskPre1_calcPixelCubify(TaskFuncParams tp) { cubifyCurve(tp); }
void MP_Task_calcPixelCubify(TaskFuncParams tp) { cubifyRows(tp); }
void MP_Task_calcPixelCubifyReduced(TaskFuncParams tp) { cubifyRows(tp); }

int MP_calcPixelHWMotiv(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                        unsigned int, unsigned int, MP_Params *params)
{
    return overlay(width, height, source, dest, params, 480, 17, false, MP_Task_calcPixelHWMotiv,
                   MP_Task_calcPixelHWMotivReduced);
}

int MP_calcPixelMotiv(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                      unsigned int, unsigned int, MP_Params *params)
{
    return overlay(width, height, source, dest, params, 420, 9, false, MP_Task_calcPixelMotiv,
                   MP_Task_calcPixelMotivReduced);
}

int MP_calcPixelFlags(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                      unsigned int, unsigned int, MP_Params *params)
{
    return overlay(width, height, source, dest, params, 360, 31, true, MP_Task_calcPixelFlags,
                   MP_Task_calcPixelFlagsReduced);
}

int MP_calcPixelCubify(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                       unsigned int, unsigned int, MP_Params *params)
{
    if (width == 0 || height == 0)
        return 0;
    // The cube picture: 16-bit and large enough for the largest cell.
    MP_EffectTexture tex;
    if (MP_EffectFindTexture(kCubeSlot, 0, 0.0f, 6, tex) != 0 || tex.width < kCubeMinWidth ||
        tex.height < kCubeMinHeight)
        return -1;
    const int s = (int)(7.0f * MP_EffectSlider(params, 0) + 1.0f);
    const int T = (int)(8.0f * MP_EffectSlider(params, 2) + 0.05f) + 2 * s + 1;
    const float detail = MP_EffectSlider(params, 1);

    CubifyVars &v = s_cubify;
    unsigned short *cubes = MP_EffectBeginWithScratchImage(v.run, width, height, source, dest, params, 5);
    if (!cubes)
        return -1;
    MP_EffectTablePass(v.run, MP_TaskPre1_calcPixelCubify, &v);
    std::memset(cubes, 0, MP_EffectSamples(width, height) * sizeof(unsigned short));
    drawCubes(source, cubes, (int)width, (int)height, tex, s, T, detail);
    v.cubes = cubes;
    MP_RunKernelMainPass(v.run, MP_Task_calcPixelCubify, MP_Task_calcPixelCubifyReduced, &v, 64, 8);
    return 0;
}

} // extern "C"
