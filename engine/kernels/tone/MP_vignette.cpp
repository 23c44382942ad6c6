// Vignette and centre light: brightness changed with the distance from a
// chosen point. Vignette darkens or brightens toward the edges along a
// cosine-law falloff and can tint the affected zone; CenterLight bends the
// central and the outer zone by gamma curves. Both allocate nothing.
#include "kernels/tone/MP_tone.h"

#include <algorithm>
#include <cmath>

namespace {

struct VignetteVars : MP_ImageVars {
    float c = 0.0f;                  // Vignette: intensity
    float falloff = 1.0f;            // Vignette: (1 + 5 sharpness)^2
    float kc = 0.0f, ke = 0.0f;      // CenterLight: centre and edge brightness
    float aspect = 0.0f, px = 0.5f, py = 0.5f;
    float tint[3] = {1, 1, 1};
    bool tinted = false;             // the tint colour is not grey
};

VignetteVars TaskParamsV;

const VignetteVars &vars(const TaskFuncParams &p) { return MP_PassVars<VignetteVars>(p); }

// The offsets of pixel (x, y) from the position: in units of the shorter
// side (aspect 0, a circle) up to units of each own side (aspect 1).
struct Distance {
    float invW, invH, sx, sy;
    explicit Distance(const VignetteVars &v)
    {
        const float m = (float)std::min(v.width, v.height);
        invW = 1.0f / (float)v.width;
        invH = 1.0f / (float)v.height;
        sx = (1.0f - v.aspect) * (float)v.width / m + v.aspect;
        sy = (1.0f - v.aspect) * (float)v.height / m + v.aspect;
    }
    float squared(const VignetteVars &v, int x, int y) const
    {
        const float dx = (invW * (float)x - v.px) * sx, dy = (invH * (float)y - v.py) * sy;
        return dx * dx + dy * dy;
    }
};

// Falloff (i / 65535)^(3 (1 + 5 sharpness)^2).
void MP_TaskPre1_calcPixelVignette(TaskFuncParams p)
{
    const float e = 3.0f * vars(p).falloff;
    for (int i = p.starty; i < p.endy; ++i)
        MP_temp_table[i] = powf((float)i * MP_SAMPLE_TO_UNIT, e);
}

// The vignette of channel values ch (0..1 or 16-bit units) at a squared
// distance d2.
inline MP_RGBf vignette(const VignetteVars &v, const MP_Params *params, float d2, MP_RGBf ch)
{
    const float D = 2.0f - std::fabs(v.c), t = sqrtf(std::fabs(2.0f * v.c));
    const float E = sqrtf(d2 + D * D);
    const float F = E > 0.0f ? MP_temp_table[MP_UnitIndex(D / E)] : MP_temp_table[0];
    const float J = MP_Clamp01(2.0f * (F - 0.25f));
    const float Q = v.c > 0.0f ? 1.0f / F : F;
    MP_RGBf tint = ch;
    if (v.tinted) {
        const float Y = MP_Luminance(params, ch), keep = 1.0f - J;
        tint = MP_RGBf{ch.r * J + v.tint[0] * Y * keep, ch.g * J + v.tint[1] * Y * keep,
                       ch.b * J + v.tint[2] * Y * keep};
    }
    const float own = 1.0f - t;
    return MP_RGBf{ch.r * own + tint.r * t * Q, ch.g * own + tint.g * t * Q, ch.b * own + tint.b * t * Q};
}

void MP_Task_calcPixelVignette(TaskFuncParams p)
{
    const VignetteVars &v = vars(p);
    const Distance dist(v);
    MP_ForEachPixel(p, v.width, [&](int x, int y, size_t i) {
        MP_FullPassPixel(v.tail, v.source + i, v.dest + i, x, y,
                         [&](MP_RGBf s) { return vignette(v, p.params, dist.squared(v, x, y), s); });
    });
}

void MP_Task_calcPixelVignetteReduced(TaskFuncParams p)
{
    const VignetteVars &v = vars(p);
    const Distance dist(v);
    MP_ForEachPixel(p, v.width, [&](int x, int y, size_t i) {
        const uint16_t *px = v.source + i;
        auto atLeastOne = [](uint16_t s) { return (float)std::max<int>(1, s); };
        const MP_RGBf e = vignette(v, p.params, dist.squared(v, x, y),
                                   MP_RGBf{atLeastOne(px[0]), atLeastOne(px[1]), atLeastOne(px[2])});
        v.dest[i] = (uint16_t)MP_SampleIndex(e.r);
        v.dest[i + 1] = (uint16_t)MP_SampleIndex(e.g);
        v.dest[i + 2] = (uint16_t)MP_SampleIndex(e.b);
    });
}

// The gamma of the central zone (r below 0.5) or of the outer zone.
inline float centreGamma(const VignetteVars &v, float d2)
{
    const float A = 1.0f - (2.0f * sqrtf(d2) - 0.5f);
    if (A > 0.5f)
        return 1.0f - MP_Clamp01(A - 0.5f) * v.kc;
    const float g = MP_Clamp01(1.0f - (A + 0.5f)) * v.ke + 1.0f;
    return g * g * g;
}

void MP_Task_calcPixelCenterLight(TaskFuncParams p)
{
    const VignetteVars &v = vars(p);
    const Distance dist(v);
    MP_ForEachPixel(p, v.width, [&](int x, int y, size_t i) {
        MP_FullPassPixel(v.tail, v.source + i, v.dest + i, x, y, [&](MP_RGBf s) {
            const float g = centreGamma(v, dist.squared(v, x, y));
            return MP_RGBf{powf(s.r, g), powf(s.g, g), powf(s.b, g)};
        });
    });
}

void MP_Task_calcPixelCenterLightReduced(TaskFuncParams p)
{
    const VignetteVars &v = vars(p);
    const Distance dist(v);
    MP_ForEachPixel(p, v.width, [&](int x, int y, size_t i) {
        const float g = centreGamma(v, dist.squared(v, x, y));
        const MP_RGBf s = MP_LoadRGB16(v.source + i);
        MP_StoreRGB16(v.dest + i, MP_RGBf{powf(s.r, g), powf(s.g, g), powf(s.b, g)});
    });
}

// What both drivers set: size, buffers, tail, aspect and position.
void setPlace(const MP_KernelRun &run, float aspect, const float *position)
{
    VignetteVars &v = TaskParamsV;
    v.take(run);
    v.aspect = aspect;
    v.px = position[0];
    v.py = position[1];
}

} // namespace

extern "C" {

int MP_calcPixelVignette(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                         unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut, MP_Params *params)
{
    MP_KernelRun run;
    if (MP_BeginKernelRun(run, width, height, source, dest, params, 6) != 0)
        return -1;
    setPlace(run, params->p[2][0], params->p[3]);
    VignetteVars &v = TaskParamsV;
    const float d = params->p[0][0] - 0.5f;
    v.c = MP_sign(d) * MP_pow(std::fabs(d), 1.0f) * 3.9f;
    const float sharp = 1.0f + 5.0f * params->p[1][0];
    v.falloff = sharp * sharp;
    for (int c = 0; c < 3; ++c)
        v.tint[c] = params->p[4][2 + c];
    v.tinted = v.tint[0] != v.tint[1] || v.tint[1] != v.tint[2];
    MP_RunTableRanges(MP_TaskPre1_calcPixelVignette, MP_PassTemplate(params, &TaskParamsV, width), MP_TONE_TABLE);
    MP_RunKernelMainPass(run, MP_Task_calcPixelVignette, MP_Task_calcPixelVignetteReduced, &TaskParamsV, 64, 4);
    return 0;
}

int MP_calcPixelCenterLight(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                            unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut, MP_Params *params)
{
    MP_KernelRun run;
    if (MP_BeginKernelRun(run, width, height, source, dest, params, 5) != 0)
        return -1;
    setPlace(run, params->p[2][0], params->p[3]);
    TaskParamsV.kc = 2.0f * params->p[0][0] - 1.0f;
    TaskParamsV.ke = 1.0f - 2.0f * params->p[1][0];
    MP_RunKernelMainPass(run, MP_Task_calcPixelCenterLight, MP_Task_calcPixelCenterLightReduced, &TaskParamsV, 64,
                         4);
    return 0;
}

} // extern "C"
