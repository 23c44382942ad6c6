// Channel mixing, inversion and red-eye kernels: each pixel changes from its
// own channels alone.
//
// - ColorExchange: partial exchange of the channel pairs red-green, red-blue
//   and green-blue.
// - WeighedRGB: per channel a black level at a share of the darkest samples,
//   then a linear stretch; computed into an effect buffer and merged.
// - Negative: every channel inverted.
// - Posterize: the luminance quantised into steps, applied as a gain.
// - ColorSolarize: the luminance folded into a triangle wave at constant hue.
// - RedEyes: red pulled towards the mean of green and blue where it
//   dominates.
#include "kernels/colour/MP_colour.h"
#include "kernels/denoise/MP_bilateral.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

struct MixVars : MP_ImageVars {
    float a = 0.0f, b = 0.0f, d = 0.0f; // ColorExchange weights; RedEyes threshold in d
    float k = 0.0f;                     // ColorSolarize fold factor
    float step = 0.0f;                  // Posterize step
    // WeighedRGB: the channel in work, its black level and stretch, the
    // effect buffer.
    int channel = 0;
    float f = 0.0f, g = 1.0f;
    uint16_t *effect = nullptr;
};

MixVars TaskParamsV;

const MixVars &vars(const TaskFuncParams &p) { return MP_PassVars<MixVars>(p); }

// A pass over the rows whose effect is the same formula on samples (0..65535,
// reduced pass) and on 0..1 values (full pass): effect(c, one) with `one`
// the full scale; the reduced pass stores truncated.
template <bool Full, class Effect> inline void sameFormRows(const TaskFuncParams &p, Effect &&effect)
{
    const MixVars &v = vars(p);
    MP_ForEachPixel(p, v.width, [&](int x, int y, size_t i) {
        const uint16_t *px = v.source + i;
        if (Full) {
            MP_FullPassPixel(v.tail, px, v.dest + i, x, y, [&](MP_RGBf s) { return effect(s, 1.0f); });
        } else {
            const MP_RGBf e = effect(MP_RGBf{(float)px[0], (float)px[1], (float)px[2]}, 65535.0f);
            v.dest[i] = MP_BilateralSample(e.r);
            v.dest[i + 1] = MP_BilateralSample(e.g);
            v.dest[i + 2] = MP_BilateralSample(e.b);
        }
    });
}

template <bool Full> void exchangeRows(TaskFuncParams p)
{
    const MixVars &v = vars(p);
    const float a = v.a, b = v.b, d = v.d;
    sameFormRows<Full>(p, [=](MP_RGBf c, float) {
        const float R1 = (1.0f - a) * c.r + a * c.g, G1 = (1.0f - a) * c.g + a * c.r;
        const float R2 = (1.0f - b) * R1 + b * c.b, B2 = (1.0f - b) * c.b + b * R1;
        const float G3 = (1.0f - d) * G1 + d * B2, B3 = (1.0f - d) * B2 + d * G1;
        return MP_RGBf{R2, G3, B3};
    });
}

template <bool Full> void redEyeRows(TaskFuncParams p)
{
    const float d = vars(p).d;
    sameFormRows<Full>(p, [=](MP_RGBf c, float) {
        float m = (c.g + c.b) * 0.5f;
        if (!(m > 0.0f))
            m = 0.001f;
        const float r = c.r / m;
        if (r > d) {
            const float w = std::min(1.0f, (r - d) * 0.75f);
            c.r = c.r * (1.0f - w) + w * (c.g + c.b) * 0.5f;
        }
        return c;
    });
}

void negativeReduced(TaskFuncParams p)
{
    const MixVars &v = vars(p);
    const size_t i0 = 3 * (size_t)p.starty * v.width, i1 = 3 * (size_t)p.endy * v.width;
    for (size_t i = i0; i < i1; ++i)
        v.dest[i] = (uint16_t)(65535 - v.source[i]);
}

void negativeFull(TaskFuncParams p)
{
    const MixVars &v = vars(p);
    MP_ForEachPixel(p, v.width, [&](int x, int y, size_t i) {
        MP_FullPassPixel(v.tail, v.source + i, v.dest + i, x, y, [](MP_RGBf s) {
            return MP_RGBf{1.0f - s.r, 1.0f - s.g, 1.0f - s.b};
        });
    });
}

// Gain of the 14-bit luminance index (limited to 65535) from MP_temp_table.
template <bool Full> void posterizeRows(TaskFuncParams p)
{
    const MixVars &v = vars(p);
    const MP_LumWeights14 w = MP_MakeLumWeights14(p.params);
    MP_ForEachPixel(p, v.width, [&](int x, int y, size_t i) {
        const uint16_t *px = v.source + i;
        const float gain = MP_temp_table[MP_FixedLuminance(w, px)];
        if (Full) {
            const float k = gain * MP_SAMPLE_TO_UNIT;
            MP_FullPassPixel(v.tail, px, v.dest + i, x, y, [&](MP_RGBf) {
                return MP_RGBf{std::min(1.0f, (float)px[0] * k), std::min(1.0f, (float)px[1] * k),
                               std::min(1.0f, (float)px[2] * k)};
            });
        } else {
            for (int c = 0; c < 3; ++c)
                v.dest[i + c] = MP_BilateralSample((float)px[c] * gain);
        }
    });
}

// The luminance k L folded into 0..2 and mirrored above 1: the pixel's
// largest channel becomes that value, its hue stays.
inline MP_RGBf solarized(const MP_Params *params, float k, MP_RGBf s)
{
    const float L = MP_Luminance(params, s);
    float w = k * L;
    if (w >= 2.0f)
        w -= 2.0f;
    if (w >= 2.0f)
        w -= 2.0f;
    if (!(w > 0.0f && L > 0.0f))
        return s;
    const float t = w <= 1.0f ? w : 2.0f - w;
    const float n = 1.0f / sqrtf(s.r * s.r + s.g * s.g + s.b * s.b + 0.001f);
    const float M = std::max(s.r * n, std::max(s.g * n, s.b * n));
    const float q = t / M;
    return MP_RGBf{s.r * n * q, s.g * n * q, s.b * n * q};
}

template <bool Full> void solarizeRows(TaskFuncParams p)
{
    const MixVars &v = vars(p);
    MP_ForEachPixel(p, v.width, [&](int x, int y, size_t i) {
        if (Full)
            MP_FullPassPixel(v.tail, v.source + i, v.dest + i, x, y,
                             [&](MP_RGBf s) { return solarized(p.params, v.k, s); });
        else
            MP_StoreRGB16(v.dest + i, solarized(p.params, v.k, MP_LoadRGB16(v.source + i)));
    });
}

// One channel of the rows stretched from its black level into the effect
// buffer.
void weighedChannelRows(TaskFuncParams p)
{
    const MixVars &v = vars(p);
    const size_t i0 = 3 * (size_t)p.starty * v.width, i1 = 3 * (size_t)p.endy * v.width;
    for (size_t i = i0 + v.channel; i < i1; i += 3)
        v.effect[i] = MP_UnitToSample(((float)v.source[i] * MP_SAMPLE_TO_UNIT - v.f) * v.g);
}

} // namespace

extern "C" {

void MP_Task_calcPixelColorExchange(TaskFuncParams p) { exchangeRows<true>(p); }
void MP_Task_calcPixelColorExchangeReduced(TaskFuncParams p) { exchangeRows<false>(p); }
void MP_Task_calcPixelNegative(TaskFuncParams p) { negativeFull(p); }
void MP_Task_calcPixelNegativeReduced(TaskFuncParams p) { negativeReduced(p); }
void MP_Task_calcPixelPosterize(TaskFuncParams p) { posterizeRows<true>(p); }
void MP_Task_calcPixelPosterizeReduced(TaskFuncParams p) { posterizeRows<false>(p); }
void MP_Task_calcPixelColorSolarize(TaskFuncParams p) { solarizeRows<true>(p); }
void MP_Task_calcPixelColorSolarizeReduced(TaskFuncParams p) { solarizeRows<false>(p); }
void MP_Task_calcPixelRedEyes(TaskFuncParams p) { redEyeRows<true>(p); }
void MP_Task_calcPixelRedEyesReduced(TaskFuncParams p) { redEyeRows<false>(p); }
void MP_TaskPre_calcPixelWeighedRGB(TaskFuncParams p) { weighedChannelRows(p); }

// Gain of the quantised luminance: (x - x mod step) / x * 0.99 + 0.005, 0 at 0.
void MP_TaskPre1_calcPixelPosterize(TaskFuncParams p)
{
    const float step = vars(p).step;
    for (int i = p.starty; i < p.endy; ++i) {
        const float x = (float)i * MP_SAMPLE_TO_UNIT;
        MP_temp_table[i] = i == 0 ? 0.0f : (x - fmodf(x, step)) / x * 0.99f + 0.005f;
    }
}

int MP_calcPixelColorExchange(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                              unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut, MP_Params *params)
{
    return MP_RunPointKernelVars(TaskParamsV, width, height, source, dest, params, 4, MP_Task_calcPixelColorExchange,
                                 MP_Task_calcPixelColorExchangeReduced, [&](MixVars &v) {
                                     v.a = params->p[0][0];
                                     v.b = params->p[1][0];
                                     v.d = params->p[2][0];
                                 });
}

int MP_calcPixelNegative(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                         unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut, MP_Params *params)
{
    return MP_RunPointKernelVars(TaskParamsV, width, height, source, dest, params, 1, MP_Task_calcPixelNegative,
                                 MP_Task_calcPixelNegativeReduced, [](MixVars &) {});
}

int MP_calcPixelPosterize(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                          unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut, MP_Params *params)
{
    return MP_RunPointKernelVars(
        TaskParamsV, width, height, source, dest, params, 2, MP_Task_calcPixelPosterize,
        MP_Task_calcPixelPosterizeReduced,
        [&](MixVars &v) {
            v.step = (-0.3f * params->p[0][0] + 0.3f) * 0.99f + 0.005f;
            MP_RunTableRanges(MP_TaskPre1_calcPixelPosterize, MP_PassTemplate(params, &v, width), MP_TONE_TABLE);
        },
        4);
}

int MP_calcPixelColorSolarize(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                              unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut, MP_Params *params)
{
    return MP_RunPointKernelVars(TaskParamsV, width, height, source, dest, params, 2, MP_Task_calcPixelColorSolarize,
                                 MP_Task_calcPixelColorSolarizeReduced,
                                 [&](MixVars &v) { v.k = params->p[0][0] * 5.0f + 0.999f; });
}

int MP_calcPixelRedEyes(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                        unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut, MP_Params *params)
{
    return MP_RunPointKernelVars(TaskParamsV, width, height, source, dest, params, 2, MP_Task_calcPixelRedEyes,
                                 MP_Task_calcPixelRedEyesReduced,
                                 [&](MixVars &v) { v.d = (1.0f - params->p[0][0]) * 5.0f; });
}

// The effect buffer holds three samples per pixel whatever bytesPerPixelOut
// says; the histograms are counted in the calling thread.
int MP_calcPixelWeighedRGB(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                           unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut, MP_Params *params)
{
    if (width == 0 || height == 0)
        return 0;
    const size_t pixels = (size_t)width * height;
    uint16_t *effect = static_cast<uint16_t *>(std::malloc(pixels * 6));
    if (!effect)
        return -1;
    MixVars &v = TaskParamsV;
    v = MixVars{};
    v.width = (int)width;
    v.height = (int)height;
    v.source = source;
    v.effect = effect;
    const float inv = 1.0f / (float)pixels;
    std::vector<uint64_t> sums(MP_TONE_TABLE);
    for (int ch = 0; ch < 3; ++ch) {
        const float q = 0.0001f + 0.25f * powf(params->p[ch][0], 1.5f);
        std::fill(sums.begin(), sums.end(), 0);
        for (size_t i = (size_t)ch; i < 3 * pixels; i += 3)
            ++sums[source[i]];
        // The black level: the largest value whose running share is at most q.
        uint64_t running = 0;
        int black = -1;
        for (int i = 0; i < MP_TONE_TABLE; ++i) {
            running += sums[i];
            if (q >= (float)running * inv)
                black = i;
        }
        v.channel = ch;
        v.f = black > 0 ? (float)black / 65535.0f : 0.0f;
        v.g = 1.0f - v.f > 0.0f ? 1.0f / (1.0f - v.f) : 1.0f;
        MP_RunRowBands(MP_TaskPre_calcPixelWeighedRGB, MP_PassTemplate(params, &v, width), 0, (int)height);
    }
    MP_ReportProgress(0.5f);
    int result = 0;
    if (MP_calcPrepareGeometry(width, height, 4, params) != 0)
        result = -1;
    else if (MP_UseFullPass(params, 3))
        MP_RunCompositeMerge(params, 3, source, effect, dest, (int)width, (int)height);
    else
        std::memcpy(dest, effect, pixels * 6);
    if (result == 0)
        MP_ReportProgress(1.0f);
    std::free(effect);
    return result;
}

} // extern "C"
