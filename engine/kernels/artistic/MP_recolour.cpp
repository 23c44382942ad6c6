// Recolouring by lookup tables: Doppler (each pixel mixed with neighbours
// weighted by how much their luminance differs, doubling edges), neon light
// (parts near a chosen colour glow in it over a darkened picture) and
// pop-art (a grid of small copies, each with its own hue, saturated and
// posterised).
#include "MP_blur.h"
#include "MP_calc.h"
#include "MP_imagepasses.h"
#include "MP_interpol.h"
#include "kernels/artistic/MP_artistic.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

extern "C" {
void MP_TaskPre2_calcPixelDoppler(TaskFuncParams tp);
void MP_TaskPre1_calcPixelDoppler(TaskFuncParams tp);
void MP_Task_calcPixelDoppler(TaskFuncParams tp);
void MP_Task_calcPixelDopplerReduced(TaskFuncParams tp);
void MP_pre2Task_calcPixelNeonLight(TaskFuncParams tp);
void MP_pre1Task_calcPixelNeonLight(TaskFuncParams tp);
void MP_Task_calcPixelNeonLight(TaskFuncParams tp);
void MP_Task_calcPixelNeonLightReduced(TaskFuncParams tp);
void MP_TaskPre1_calcPixelPopart(TaskFuncParams tp);
void MP_Task_calcPixelPopart(TaskFuncParams tp);
void MP_Task_calcPixelPopartReduced(TaskFuncParams tp);
}

namespace {

// --- Doppler ------------------------------------------------------------------------

constexpr int kDopplerMaxRadius = 20;
constexpr int kDopplerSide = 2 * kDopplerMaxRadius + 1;

struct DopplerVars {
    MP_EffectRun run;
    int r = 1;                     // window half-size
    float sigma = 1.0f, shape = 0.0f;
    int panorama = 0;
    uint16_t *plane = nullptr;     // luminance plane
    unsigned short *out = nullptr; // scratch image
};

DopplerVars s_doppler;

void dopplerLuminanceRows(TaskFuncParams tp)
{
    const DopplerVars &v = *static_cast<const DopplerVars *>(tp.vars);
    MP_LuminanceRows(v.run.source, v.plane, (int)v.run.width, tp.starty, tp.endy, tp.params);
}

void dopplerEntries(TaskFuncParams tp) { MP_cubicSplineTableCurve(tp.starty, tp.endy, MP_temp2_table, tp.params->p[2]); }

void dopplerRows(TaskFuncParams tp)
{
    const DopplerVars &v = *static_cast<const DopplerVars *>(tp.vars);
    const MP_Params *params = tp.params;
    const int W = (int)v.run.width, H = (int)v.run.height, r = v.r;
    // The task's window weights W(dy, dx) (1/65535 folded in).
    float weight[kDopplerSide * kDopplerSide];
    const float s2 = v.sigma * v.sigma;
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx)
            weight[(dy + kDopplerMaxRadius) * kDopplerSide + dx + kDopplerMaxRadius] =
                (expf(-(float)(dx * dx + dy * dy) / s2) * v.shape + (1.0f - v.shape)) / 65535.0f;
    const unsigned short *src = v.run.source;
    for (int y = tp.starty; y < tp.endy; ++y)
        for (int x = 0; x < W; ++x) {
            const size_t i = 3 * ((size_t)y * (size_t)W + (size_t)x);
            MP_EffectStorePixel(v.run, src + i, v.out + i, x, y, [&] {
                const MP_RGBf c = MP_LoadRGB16(src + i);
                const float Jf = (params->lumr * c.r + params->lumg * c.g + params->lumb * c.b) * 65535.0f;
                const int J = Jf > 0.0f ? (int)std::min(Jf, 2147483520.0f) : 0;
                float ws = 0.0f, sr = 0.0f, sg = 0.0f, sb = 0.0f;
                const int x0 = v.panorama ? x - r : std::max(0, x - r);
                const int x1 = v.panorama ? x + r : std::min(W - 1, x + r);
                for (int yy = std::max(0, y - r); yy <= std::min(H - 1, y + r); ++yy) {
                    const float *wrow = weight + (yy - y + kDopplerMaxRadius) * kDopplerSide + kDopplerMaxRadius;
                    const size_t row = (size_t)yy * (size_t)W;
                    for (int xx = x0; xx <= x1; ++xx) {
                        const size_t q = row + (size_t)MP_WrapColumn(xx, W);
                        const int P = v.plane[q];
                        if (P == J)
                            continue;
                        const float w = (float)std::abs(P - J) * wrow[xx - x];
                        const unsigned short *px = src + 3 * q;
                        ws += w;
                        sr += w * (float)px[0];
                        sg += w * (float)px[1];
                        sb += w * (float)px[2];
                    }
                }
                const MP_RGBf avg = ws > 0.0f ? MP_RGBf{sr / ws / 65535.0f, sg / ws / 65535.0f, sb / ws / 65535.0f} : c;
                const float N = MP_temp2_table[J & 0xFFFF];
                const float k = 1.0f - N;
                return MP_RGBf{c.r * k + avg.r * N, c.g * k + avg.g * N, c.b * k + avg.b * N};
            });
        }
}

// --- Neon light --------------------------------------------------------------------------

struct NeonVars {
    MP_EffectRun run;
    float exponent = 1.0f;   // darkening k
    MP_RGBf direction{};     // normalised glow colour
    MP_RGBf colour{};        // glow colour as stored
    float strength = 0.0f;   // p[0][0]
    short *mask = nullptr;
};

NeonVars s_neon;

void neonEntries(TaskFuncParams tp)
{
    MP_EffectPowerCurve(MP_temp_table, tp, static_cast<const NeonVars *>(tp.vars)->exponent);
}

void neonMaskRows(TaskFuncParams tp)
{
    const NeonVars &v = *static_cast<const NeonVars *>(tp.vars);
    const size_t W = v.run.width;
    const MP_RGBf e = v.direction;
    for (size_t i = (size_t)tp.starty * W; i < (size_t)tp.endy * W; ++i) {
        const MP_RGBf c = MP_LoadRGB16(v.run.source + 3 * i);
        const MP_RGBf u = MP_normalize(MP_RGBf{c.r + 0.001f, c.g + 0.001f, c.b + 0.001f});
        const float d = std::max(fabsf(e.r - u.r), std::max(fabsf(e.g - u.g), fabsf(e.b - u.b)));
        const float t = 1.0f - d - 0.4f;
        short m = 0;
        if (t >= 0.0f) {
            const float q = t / 0.6f, q2 = q * q, p = q2 * q2;
            m = p > 1.0f ? 32767 : (short)(int)(p * 32767.0f);
        }
        v.mask[i] = m;
    }
}

void neonRows(TaskFuncParams tp)
{
    const NeonVars &v = *static_cast<const NeonVars *>(tp.vars);
    const size_t W = v.run.width;
    for (int y = tp.starty; y < tp.endy; ++y)
        for (size_t x = 0; x < W; ++x) {
            const size_t p = (size_t)y * W + x;
            const unsigned short *src = v.run.source + 3 * p;
            MP_EffectStorePixel(v.run, src, v.run.dest + 3 * p, (int)x, y, [&] {
                const float g = (float)v.mask[p] / 32767.0f * 5.0f * v.strength;
                const auto ch = [&](float col, unsigned short s) { return std::min(1.0f, col * g + MP_temp_table[s]); };
                return MP_RGBf{ch(v.colour.r, src[0]), ch(v.colour.g, src[1]), ch(v.colour.b, src[2])};
            });
        }
}

// --- Pop-art ----------------------------------------------------------------------------

struct PopartVars {
    MP_EffectRun run;
    float step = 0.5f;   // posterisation step c
    int tiles = 1;       // m per side
    float hueShift = 0.0f, saturation = 0.0f, spread = 1.0f;
    unsigned short *out = nullptr;
};

PopartVars s_popart;

void popartEntries(TaskFuncParams tp)
{
    const float c = static_cast<const PopartVars *>(tp.vars)->step;
    for (int i = tp.starty; i < tp.endy; ++i) {
        const float e = (float)i * MP_SAMPLE_TO_UNIT;
        MP_temp_table[i] = i == 0 ? 0.0f : (e - fmodf(e, c)) / e * 0.99f + 0.005f;
    }
}

// Number of k in 1..9 with k x size <= pos x m.
inline int tileIndex(int pos, int size, int m)
{
    int n = 0;
    for (int k = 1; k <= 9; ++k)
        n += (int64_t)k * size <= (int64_t)pos * m;
    return n;
}

// pos x m reduced by whole sizes while larger than size.
inline int tilePosition(int pos, int size, int m)
{
    int64_t a = (int64_t)pos * m;
    while (a > size)
        a -= size;
    return (int)a;
}

void popartRows(TaskFuncParams tp)
{
    const PopartVars &v = *static_cast<const PopartVars *>(tp.vars);
    const MP_Params *params = tp.params;
    const int W = (int)v.run.width, H = (int)v.run.height, m = v.tiles;
    const float m2 = (float)(m * m);
    for (int y = tp.starty; y < tp.endy; ++y) {
        const int cy = tileIndex(y, H, m);
        const float B = (float)tilePosition(y, H, m);
        for (int x = 0; x < W; ++x) {
            const size_t i = 3 * ((size_t)y * (size_t)W + (size_t)x);
            MP_EffectStorePixel(v.run, v.run.source + i, v.out + i, x, y, [&] {
                const int E = tileIndex(x, W, m) + m * cy;
                const MP_RGBf s =
                    MP_tex2D16intBilinearSeemless(W, H, v.run.source, (float)tilePosition(x, W, m), B);
                const MP_ArtisticHSV hsv = MP_ArtisticToHSV(s);
                const float h = MP_ArtisticWrapHue(((float)E / m2 * v.spread * 0.8f - 0.4f) * 360.0f +
                                                   360.0f * v.hueShift + hsv.h);
                const float sat = std::clamp(hsv.s + v.saturation, 0.001f, 1.0f);
                const MP_RGBf rgb = MP_ArtisticFromHSV(h, sat, hsv.v, s);
                const float lf = (params->lumr * s.r + params->lumg * s.g + params->lumb * s.b) * 65535.0f;
                const float L = MP_temp_table[(lf > 0.0f ? (int64_t)std::min(lf, 1.0e9f) : 0) & 0xFFFF];
                return MP_RGBf{std::min(1.0f, rgb.r * L), std::min(1.0f, rgb.g * L), std::min(1.0f, rgb.b * L)};
            });
        }
    }
}

} // namespace

extern "C" {

void MP_TaskPre2_calcPixelDoppler(TaskFuncParams tp) { dopplerLuminanceRows(tp); }
void MP_TaskPre1_calcPixelDoppler(TaskFuncParams tp) { dopplerEntries(tp); }
void MP_Task_calcPixelDoppler(TaskFuncParams tp) { dopplerRows(tp); }
void MP_Task_calcPixelDopplerReduced(TaskFuncParams tp) { dopplerRows(tp); }
void MP_pre2Task_calcPixelNeonLight(TaskFuncParams tp) { neonEntries(tp); }
void MP_pre1Task_calcPixelNeonLight(TaskFuncParams tp) { neonMaskRows(tp); }
void MP_Task_calcPixelNeonLight(TaskFuncParams tp) { neonRows(tp); }
void MP_Task_calcPixelNeonLightReduced(TaskFuncParams tp) { neonRows(tp); }
void MP_TaskPre1_calcPixelPopart(TaskFuncParams tp) { popartEntries(tp); }
void MP_Task_calcPixelPopart(TaskFuncParams tp) { popartRows(tp); }
void MP_Task_calcPixelPopartReduced(TaskFuncParams tp) { popartRows(tp); }

int MP_calcPixelDoppler(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                        unsigned int, unsigned int, MP_Params *params)
{
    if (width == 0 || height == 0)
        return 0;
    const size_t pixels = (size_t)width * (size_t)height;
    MP_EffectBuffer<uint16_t> plane = MP_EffectAlloc<uint16_t>(pixels);
    if (!plane)
        return -1;
    DopplerVars &v = s_doppler;
    unsigned short *out = MP_EffectBeginWithScratchImage(v.run, width, height, source, dest, params, 4);
    if (!out)
        return -1;
    const float radius = MP_EffectSlider(params, 0), shape = MP_EffectSlider(params, 1);
    v.r = std::clamp((int)(radius * 9.0f + 1.01f), 0, kDopplerMaxRadius);
    v.sigma = (float)v.r * (shape * 0.5f + 0.5f);
    v.shape = powf(shape, 0.75f);
    v.panorama = MP_UI_GetPanoramaMode() != 0;
    v.plane = plane.get();
    v.out = out;
    MP_EffectRowPass(v.run, MP_TaskPre2_calcPixelDoppler, &v);
    MP_EffectTablePass(v.run, MP_TaskPre1_calcPixelDoppler, &v);
    MP_RunKernelMainPass(v.run, MP_Task_calcPixelDoppler, MP_Task_calcPixelDopplerReduced, &v, 16, v.r > 4 ? 4 : 8);
    MP_EffectCopyBack(v.run, out);
    return 0;
}

int MP_calcPixelNeonLight(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                          unsigned int, unsigned int, MP_Params *params)
{
    if (width == 0 || height == 0)
        return 0;
    // A missing scratch buffer is a failure: the destination is untouched.
    // The mask takes the first third of it.
    NeonVars &v = s_neon;
    short *mask = reinterpret_cast<short *>(MP_EffectBeginWithScratchImage(v.run, width, height, source, dest, params, 5));
    if (!mask)
        return -1;
    const float darkening = MP_EffectSlider(params, 2);
    v.exponent = 1.0f + darkening * darkening * 10.0f;
    v.colour = MP_RGBf{MP_EffectSlider(params, 3, 2), MP_EffectSlider(params, 3, 3), MP_EffectSlider(params, 3, 4)};
    v.direction = MP_normalize(MP_RGBf{v.colour.r + 0.001f, v.colour.g + 0.001f, v.colour.b + 0.001f});
    v.strength = MP_EffectSlider(params, 0);
    v.mask = mask;
    MP_EffectTablePass(v.run, MP_pre2Task_calcPixelNeonLight, &v);
    MP_EffectBandedPass(v.run, MP_pre1Task_calcPixelNeonLight, &v, 64, 0);
    const float R = std::max((float)std::max(width, height) * (MP_EffectSlider(params, 1) * 0.1f + 0.025f) * 0.48f - 1.0f,
                             2.0f);
    MP_BlurSignedShortPlaneByMode(R, 2, (int)width, (int)height, mask);
    MP_RunKernelMainPass(v.run, MP_Task_calcPixelNeonLight, MP_Task_calcPixelNeonLightReduced, &v, 64, 8);
    return 0;
}

int MP_calcPixelPopart(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                       unsigned int, unsigned int, MP_Params *params)
{
    if (width == 0 || height == 0)
        return 0;
    // A missing scratch buffer is a failure: the destination is untouched.
    PopartVars &v = s_popart;
    unsigned short *out = MP_EffectBeginWithScratchImage(v.run, width, height, source, dest, params, 6);
    if (!out)
        return -1;
    v.step = (0.5f - 0.5f * MP_EffectSlider(params, 4)) * 0.99f + 0.005f;
    v.tiles = std::clamp((int)(MP_EffectSlider(params, 0) * 9.01f + 1.0f), 1, 10);
    v.hueShift = MP_EffectSlider(params, 1) - 0.5f;
    v.saturation = MP_EffectSlider(params, 2) * 2.0f - 1.0f;
    v.spread = 1.0f + MP_EffectSlider(params, 3) * 10.0f;
    v.out = out;
    MP_EffectTablePass(v.run, MP_TaskPre1_calcPixelPopart, &v);
    MP_RunKernelMainPass(v.run, MP_Task_calcPixelPopart, MP_Task_calcPixelPopartReduced, &v, 64, 8);
    MP_EffectCopyBack(v.run, out);
    return 0;
}

} // extern "C"
