// Colour transfer onto a target's brightness (five ways) and the intensity
// fade between a source and an edited picture, in row bands.
#include "MP_blendhsl.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// Pass variables of the blends; one blend runs at a time.
struct BlendVars {
    int width = 0;
    const unsigned short *source = nullptr;
    unsigned short *target = nullptr; // read and overwritten
    float amount = 0.0f;              // colour transfer
    int64_t k = 0;                    // intensity: floor(intensity * 8192)
};
BlendVars g_blend;

// Fresh pass variables for the pictures.
BlendVars &newPass(int width, const unsigned short *source, unsigned short *target)
{
    g_blend = BlendVars{};
    g_blend.width = width;
    g_blend.source = source;
    g_blend.target = target;
    return g_blend;
}

// Runs task over the row bands of [0, height) and waits.
void runRows(MP_TaskFunc task, int height)
{
    TaskFuncParams t{};
    t.vars = &g_blend;
    MP_RunRowBands(task, t, 0, height);
}

// Runs a per-pixel rule over the band: out = a * rule(source, target) +
// (1 - a) * target per channel.
template <class Rule>
void transferBand(TaskFuncParams p, Rule rule)
{
    const BlendVars &v = *static_cast<const BlendVars *>(p.vars);
    const float a = v.amount, keep = 1.0f - a;
    for (int y = p.starty; y < p.endy; ++y) {
        const size_t base = (size_t)y * (size_t)v.width * 3;
        const unsigned short *s = v.source + base;
        unsigned short *t = v.target + base;
        for (int x = 0; x < v.width; ++x, s += 3, t += 3) {
            const MP_RGBf sc = MP_LoadRGB16(s), tc = MP_LoadRGB16(t);
            const MP_RGBf r = rule(sc, tc);
            MP_StoreRGB16(t, MP_RGBf{a * r.r + keep * tc.r, a * r.g + keep * tc.g, a * r.b + keep * tc.b});
        }
    }
}

inline MP_RGBf scaled(MP_RGBf c, float k) { return MP_RGBf{k * c.r, k * c.g, k * c.b}; }

// Hue and saturation of s (HSV) with the value v.
inline MP_RGBf hueSaturationWithValue(MP_RGBf s, float v)
{
    const float V = std::max(std::max(s.r, s.g), s.b);
    float C = V - std::min(std::min(s.r, s.g), s.b);
    if (C <= 0.0f)
        C = 0.001f;
    float hue = 0.0f, S = 0.0f;
    if (V != 0.0f) {
        S = C / V;
        if (s.r == V)
            hue = 60.0f * (s.g - s.b) / C;
        else if (s.g == V)
            hue = 60.0f * ((s.b - s.r) / C + 2.0f);
        else
            hue = 60.0f * ((s.r - s.g) / C + 4.0f);
        if (hue < 0.0f)
            hue += 360.0f;
    }
    S = MP_clamp(S, 0.001f, 1.0f);
    hue = MP_clamp(hue, 0.0f, 360.0f);
    if (hue >= 360.0f) // a full turn is sector 0
        hue = 0.0f;

    const int h = (int)(hue / 60.0f);
    const float f = hue / 60.0f - (float)h;
    const float pv = (1.0f - S) * v, qv = (1.0f - S * f) * v, tv = (1.0f - (1.0f - f) * S) * v;
    switch (h) {
    case 0: return MP_RGBf{v, tv, pv};
    case 1: return MP_RGBf{qv, v, pv};
    case 2: return MP_RGBf{pv, v, tv};
    case 3: return MP_RGBf{pv, qv, v};
    case 4: return MP_RGBf{tv, pv, v};
    default: return MP_RGBf{v, pv, qv};
    }
}

inline float squaredLength(MP_RGBf c) { return c.r * c.r + c.g * c.g + c.b * c.b; }

} // namespace

extern "C" {

static void MP_task_HslBlend(TaskFuncParams p)
{
    transferBand(p, [](MP_RGBf s, MP_RGBf t) { return hueSaturationWithValue(s, MP_clamp(t.g, 0.0f, 1.0f)); });
}

static void MP_task_HslBlend2(TaskFuncParams p)
{
    transferBand(p, [](MP_RGBf s, MP_RGBf t) {
        return scaled(s, std::max(0.001f, t.g) / std::max(0.001f, (s.r + s.g + s.b) / 3.0f));
    });
}

static void MP_task_HslBlend3(TaskFuncParams p)
{
    transferBand(p, [](MP_RGBf s, MP_RGBf t) {
        return scaled(s, std::max(0.001f, t.g) / std::max(0.001f, 0.2126f * s.r + 0.7152f * s.g + 0.0722f * s.b));
    });
}

static void MP_task_HslBlend4(TaskFuncParams p)
{
    transferBand(p, [](MP_RGBf s, MP_RGBf t) {
        return scaled(s, squaredLength(t) / std::max(0.001f, squaredLength(s)));
    });
}

static void MP_task_HslBlend5(TaskFuncParams p)
{
    transferBand(p, [](MP_RGBf s, MP_RGBf t) {
        return scaled(s, std::sqrt(squaredLength(t)) / std::max(0.001f, std::sqrt(squaredLength(s))));
    });
}

void MP_UI_HslBlend(int width, int height, const unsigned short *source, unsigned short *target, int type,
                    float amount)
{
    static const MP_TaskFunc kTasks[5] = {MP_task_HslBlend, MP_task_HslBlend2, MP_task_HslBlend3,
                                          MP_task_HslBlend4, MP_task_HslBlend5};
    if (type < 0 || type > 4 || !source || !target || width <= 0 || height <= 0)
        return;
    newPass(width, source, target).amount = amount;
    runRows(kTasks[type], height);
}

static void MP_task_blendBufferIntensity(TaskFuncParams p)
{
    const BlendVars &v = *static_cast<const BlendVars *>(p.vars);
    const size_t rowSamples = (size_t)v.width * 3;
    for (int y = p.starty; y < p.endy; ++y) {
        const unsigned short *s = v.source + (size_t)y * rowSamples;
        unsigned short *e = v.target + (size_t)y * rowSamples;
        for (size_t i = 0; i < rowSamples; ++i) {
            const int64_t mixed = s[i] + ((v.k * ((int64_t)e[i] - s[i])) >> 13);
            e[i] = (unsigned short)std::clamp<int64_t>(mixed, 0, 65535);
        }
    }
}

void MP_blendBufferIntensity(const unsigned short *source, unsigned short *edited, int width, int height,
                             float intensity)
{
    if (!source || !edited || width <= 0 || height <= 0)
        return;
    // Far beyond any useful extrapolation, but keeps the conversion defined
    // (a value that is not a number counts as 0).
    const float limited = std::isnan(intensity) ? 0.0f : MP_clamp(intensity, -65536.0f, 65536.0f);
    newPass(width, source, edited).k = (int64_t)std::floor(limited * 8192.0f);
    runRows(MP_task_blendBufferIntensity, height);
}

} // extern "C"
