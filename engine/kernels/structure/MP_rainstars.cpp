// Rain and stars: slanted, soft rain streaks of grey light, and round soft
// stars that show only in dark, sky-coloured parts of the photograph above
// a horizon, which they darken at the same time. Both place their elements
// from the engine's generator seeded at the start of every run.
#include "MP_calc.h"
#include "kernels/structure/MP_particles.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace {

// --- Rain -------------------------------------------------------------------------

// Drops per chunk: one entry of each shared table per drop.
constexpr int kChunk = 65536;
constexpr int kDropMarker = 65535;
constexpr int kRainGrey = 52428; // 80 % of white

struct RainVars {
    unsigned short *image = nullptr;
    int width = 0, height = 0;
    float slant = 0.0f; // columns per row
    int first = 0, last = 0;
    int marker = kDropMarker;
};

RainVars s_rain;

// Pixel (x, y) moved toward the rain grey by w (of 16383).
inline void rainPixel(unsigned short *image, int width, int x, int y, int w)
{
    unsigned short *px = image + 3 * ((size_t)y * (size_t)width + (size_t)x);
    for (int ch = 0; ch < 3; ++ch)
        px[ch] = (unsigned short)((w * kRainGrey + (16383 - w) * px[ch]) >> 14);
}

// --- Stars ------------------------------------------------------------------------

struct StarsVars {
    MP_EffectRun run;
    const unsigned short *stars = nullptr; // the star layer
    float horizon = 0.0f;                  // relative height of the horizon
    float sky[3] = {};                     // the sky colour
    float exponent = 1.0f;                 // of the likeness table
};

StarsVars s_stars;

// Draws `count` soft round stars into the black layer, each channel the
// larger of the layer and the star; stars wrap around all edges.
void drawStars(unsigned short *layer, int width, int height, float count, float size)
{
    for (int n = 0; (float)n < count; ++n) {
        const int r1 = MP_rand(), r2 = MP_rand(), r3 = MP_rand(), r4 = MP_rand();
        MP_rand(); // drawn and not used
        const int r6 = MP_rand(), r7 = MP_rand();
        const float D = (float)(r6 & 0x3fff) * (1.0f / 16384.0f) * size * 40.0f + 0.001f;
        const int e = (int)(D + 1.0f);
        // Bluish, through white, to reddish.
        float F = (float)(r7 & 0x3fff) / 16383.0f * 2.0f;
        float coefficient[3] = {0.2f, 0.3f, 0.5f};
        if (!(F < 1.0f)) {
            F = 2.0f - F;
            coefficient[0] = 0.5f, coefficient[2] = 0.2f;
        }
        float colour[3];
        for (int i = 0; i < 3; ++i)
            colour[i] = std::min(65535.0f, (coefficient[i] * (1.0f - F) + F) * 131070.0f);
        const int cx = (int)((float)(r1 & 0x7fff) / 32767.0f * (float)width);
        const int cy = (int)((float)(r2 & 0x7fff) / 32767.0f * (float)height);
        const float ox = (float)(r3 & 0x7fff) / 32767.0f, oy = (float)(r4 & 0x7fff) / 32767.0f;
        const float D2 = D * D, invD = 1.0f / D;
        for (int k = -e; k < e; ++k) {
            const float dy = (float)k + oy;
            unsigned short *row = layer + 3 * (size_t)MP_WrapColumn(cy + k, height) * (size_t)width;
            for (int m = -e; m < e; ++m) {
                const float dx = (float)m + ox;
                const float t = dx * dx + dy * dy;
                if (!(D2 > t))
                    continue;
                const float w = 1.0f - sqrtf(t) * invD;
                const float U = w * w * w;
                unsigned short *px = row + 3 * (size_t)MP_WrapColumn(cx + m, width);
                for (int i = 0; i < 3; ++i)
                    px[i] = std::max(px[i], (unsigned short)(int)(colour[i] * U));
            }
        }
    }
}

// The stars put into pixel (x, y) of source colour S with star colour T.
struct StarSky {
    MP_RGBf N; // the sky direction
    float hy;  // the horizon row
    float lum[3];

    explicit StarSky(const StarsVars &v)
        : N(MP_normalize(MP_RGBf{v.sky[0] + 0.001f, v.sky[1] + 0.001f, v.sky[2] + 0.001f})),
          hy((float)v.run.height * v.horizon),
          lum{v.run.params->lumr, v.run.params->lumg, v.run.params->lumb}
    {
    }

    MP_RGBf operator()(int y, MP_RGBf S, MP_RGBf T) const
    {
        float M = 0.0f;
        if (hy > (float)y) {
            const float a0 = S.r + 0.001f, a1 = S.g + 0.001f, a2 = S.b + 0.001f;
            const float g = 1.0f / sqrtf(a0 * a0 + a1 * a1 + a2 * a2);
            const float likeness =
                1.0f - (fabsf(N.r - a0 * g) + fabsf(N.g - a1 * g) + fabsf(N.b - a2 * g)) * 0.33333f;
            M = (hy - (float)y) / hy * MP_temp2_table[MP_EffectTrunc(likeness * 65535.0f, 0, 65535)];
        }
        const float l = lum[0] * S.r + lum[1] * S.g + lum[2] * S.b;
        const float K = (1.0f - l * l) * M; // dark pixels take the most
        const float J = 1.0f - K;
        return MP_RGBf{S.r * J + T.r * K, S.g * J + T.g * K, S.b * J + T.b * K};
    }
};

template <bool Full> void starRows(const TaskFuncParams &p)
{
    const StarsVars &v = *static_cast<const StarsVars *>(p.vars);
    const StarSky sky(v);
    const size_t w = v.run.width;
    for (int y = p.starty; y < p.endy; ++y) {
        const size_t row = 3 * (size_t)y * w;
        const unsigned short *src = v.run.source + row, *star = v.stars + row;
        unsigned short *dst = v.run.dest + row;
        for (size_t x = 0; x < w; ++x) {
            const size_t i = 3 * x;
            const MP_RGBf T = MP_LoadRGB16(star + i);
            if (Full)
                MP_FullPassPixel(v.run.tail, src + i, dst + i, (int)x, y,
                                 [&](MP_RGBf S) { return sky(y, S, T); });
            else
                MP_StoreRGB16(dst + i, sky(y, MP_LoadRGB16(src + i), T));
        }
    }
}

} // namespace

extern "C" {

// The drops of one chunk in table order: each streak runs down from its
// start row, fading in over four fifths of its length and out over the
// last fifth, spread over two neighbouring columns; streaks wrap around the
// bottom and the side edges.
void MP_Task_calcPixelRain(TaskFuncParams p)
{
    const RainVars &v = *static_cast<const RainVars *>(p.vars);
    for (int j = 0; j < v.last - v.first; ++j) {
        if (MP_itemp_table[j] != v.marker)
            continue;
        float x = MP_temp_table[j];
        const float a = MP_temp3_table[j];
        const float L = MP_temp4_table[j];
        int r = MP_WrapColumn((int)MP_temp2_table[j], v.height);
        const int length = (int)L;
        for (int k = 0; k < length; ++k) {
            const float u = (float)k * (1.0f / L);
            const float f = u < 0.8f ? u * 1.25f : (u - 0.8f) * -5.0f + 1.0f;
            const int c = (int)x;
            const int cl = MP_WrapColumn(c, v.width);
            const int cr = cl + 1 == v.width ? 0 : cl + 1;
            const float B = (1.0f - (x - (float)c)) * a * f;
            rainPixel(v.image, v.width, cl, r, (int)(B * 16383.0f));
            rainPixel(v.image, v.width, cr, r, (int)((1.0f - B) * a * f * 16383.0f));
            if (++r == v.height)
                r = 0;
            x = x + v.slant;
        }
    }
}

// Slots: p[0] density, p[1] streak length, p[2] slant (0.5 vertical), p[3]
// transparency; layer slot 4, geometry slot 5.
int MP_calcPixelRain(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                     unsigned int, unsigned int, MP_Params *params)
{
    if (MP_EffectIsEmpty(width, height))
        return 0;
    const float W = (float)width, H = (float)height;
    const int drops =
        MP_EffectTrunc((H + W) * 50.0f * (0.01f + 0.99f * MP_EffectSlider(params, 0)), 1, INT_MAX - kChunk);
    const float length = powf(H, 0.6f) * (0.01f + 0.99f * MP_EffectSlider(params, 1));
    const float slant = (MP_EffectSlider(params, 2) - 0.5f) * 2.0f;
    const float strength = 1.0f - MP_EffectSlider(params, 3);
    return MP_RunDrawnParticles(width, height, source, dest, params, 5, 8, [&](unsigned short *image) {
        MP_UI_SetRandomSeed(MP_PARTICLE_SEED);
        RainVars &v = s_rain;
        v = RainVars{image, (int)width, (int)height, slant, 0, 0, kDropMarker};
        TaskFuncParams task{};
        task.params = params;
        task.vars = &v;
        for (int first = 0; first < drops; first += kChunk) {
            const int last = std::min(first + kChunk, drops);
            for (int d = first; d < last; ++d) {
                const int j = d - first;
                MP_temp_table[j] = MP_DrawFraction15() * W;
                MP_temp2_table[j] = (float)d / (float)drops * H; // start rows spread evenly
                MP_temp3_table[j] = MP_DrawFraction15() * 0.4f * strength;
                MP_temp4_table[j] = std::max(1.0f, length * (MP_DrawFraction15() * 0.5f + 0.5f));
                MP_itemp_table[j] = kDropMarker;
            }
            v.first = first;
            v.last = last;
            // One task, so overlapping streaks blend in drop order.
            C_AddTask(MP_Task_calcPixelRain, task);
            C_WaitTasks();
            MP_ReportProgress((float)first / (float)drops);
        }
        v.image = nullptr;
    });
}

// Likeness table entries [starty, endy): (i x 1/65535)^exponent.
void MP_TaskPre1_calcPixelStars(TaskFuncParams p)
{
    MP_EffectPowerCurve(MP_temp2_table, p, static_cast<const StarsVars *>(p.vars)->exponent);
}

void MP_Task_calcPixelStars(TaskFuncParams p) { starRows<true>(p); }
void MP_Task_calcPixelStarsReduced(TaskFuncParams p) { starRows<false>(p); }

// Slots: p[0] number of stars, p[1] star size, p[2] mask sharpness, p[3]
// horizon position (its height), p[4] sky colour (p[4][2..4]); layer slot
// 5, geometry slot 6. The main pass writes dest directly. -1 without the
// scratch image (the star layer), nothing written.
int MP_calcPixelStars(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                      unsigned int, unsigned int, MP_Params *params)
{
    if (MP_EffectIsEmpty(width, height))
        return 0;
    const float amount = MP_EffectSlider(params, 0);
    const float size = MP_EffectSlider(params, 1) * MP_ParticleScale(params);
    const float sharpness = MP_EffectSlider(params, 2);
    const float horizon = std::isfinite(params->p[3][1]) ? std::clamp(params->p[3][1], -1.0e6f, 1.0e6f) : 0.0f;
    StarsVars &v = s_stars;
    for (int i = 0; i < 3; ++i)
        v.sky[i] = MP_EffectSlider(params, 4, 2 + i);

    unsigned short *layer = MP_EffectBeginWithScratchImage(v.run, width, height, source, dest, params, 6);
    if (!layer)
        return -1;
    v.exponent = 1.0f + 46.0f * sharpness;
    MP_EffectTablePass(v.run, MP_TaskPre1_calcPixelStars, &v);

    std::memset(layer, 0, MP_EffectImageBytes(width, height));
    MP_UI_SetRandomSeed(MP_PARTICLE_SEED);
    drawStars(layer, (int)width, (int)height, amount * amount * 10000.0f, size);

    v.stars = layer;
    v.horizon = horizon;
    MP_RunKernelMainPass(v.run, MP_Task_calcPixelStars, MP_Task_calcPixelStarsReduced, &v, 64, 8);
    v.stars = nullptr;
    return 0;
}

} // extern "C"
