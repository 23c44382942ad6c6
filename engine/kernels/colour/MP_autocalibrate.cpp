// Automatic colour calibration: three composites that derive curves from
// their controls and from measurements of the picture and apply them with
// the channel curve and tone curve kernels on an effect buffer.
//
// - AutoRGBTransform: black and white levels per channel, then a search per
//   channel for the gamma that brings the channel's median to a target.
// - ToneCalibrate: a curve per channel bent around the channel's value in a
//   picked colour and a luminance curve bent around the colour's mean; the
//   curves can be drawn into the picture.
// - BWcorrection: brightness and channel balance corrected separately in the
//   highlights and in the shadows, with curve points that move with the
//   picture's median luminance.
#include "kernels/colour/MP_colour.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

struct FreeDeleter {
    void operator()(void *p) const { std::free(p); }
};

// All values of the slots 0..10 of a block set to 0.
void clearControlSlots(MP_Params &b)
{
    for (int k = 0; k <= 10; ++k)
        MP_ClearParamSlot(b, k);
}

// --- AutoRGBTransform ----------------------------------------------------------------

constexpr int kLevels = 65536;

// The first value whose running count reaches `count` (the last value when
// none does).
int firstReaching(const uint64_t *histogram, uint64_t count)
{
    uint64_t running = 0;
    for (int i = 0; i < kLevels; ++i) {
        running += histogram[i];
        if (running >= count)
            return i;
    }
    return kLevels - 1;
}

// Histograms of the three channels of every step-th pixel of every step-th
// row; returns the number of pixels counted.
uint64_t countChannels(const uint16_t *image, unsigned int width, unsigned int height, unsigned int step,
                       uint64_t *histograms)
{
    std::fill(histograms, histograms + 3 * kLevels, 0);
    uint64_t counted = 0;
    for (unsigned int y = 0; y < height; y += step) {
        const uint16_t *row = image + 3 * (size_t)y * width;
        for (unsigned int x = 0; x < width; x += step, ++counted) {
            const uint16_t *px = row + 3 * (size_t)x;
            ++histograms[px[0]];
            ++histograms[kLevels + px[1]];
            ++histograms[2 * kLevels + px[2]];
        }
    }
    return counted;
}

// --- BWcorrection ---------------------------------------------------------------------

int64_t g_lumHistogram[MP_SAMPLED_LUMINANCE_BINS];

// The sampled median luminance of every third pixel of every third row as
// m = (bin / 16384 - 0.5) * 2, -1..1; 0 when no bin reaches half the count.
float medianLuminance(const uint16_t *image, unsigned int width, unsigned int height, const MP_Params *params)
{
    const int64_t half = MP_SampledLuminanceHistogram(image, width, height, params, g_lumHistogram) / 2;
    int64_t sum = 0;
    for (int j = 0; j < MP_SAMPLED_LUMINANCE_BINS; ++j) {
        sum += g_lumHistogram[j];
        if (sum >= half)
            return ((float)j / 16384.0f - 0.5f) * 2.0f;
    }
    return 0.0f;
}

// A curve through (0, 0), (x_n, x_n + rise_n * v) for n = 1..4, and (1, 1).
void bentCurve(float *slot, const float (&x)[4], const float (&rise)[4], float v)
{
    slot[0] = slot[1] = 0.0f;
    for (int n = 0; n < 4; ++n) {
        slot[2 + 2 * n] = x[n];
        slot[3 + 2 * n] = x[n] + rise[n] * v;
    }
    slot[10] = slot[11] = 1.0f;
}

constexpr float kHighlightRise[4] = {0.02f, 0.05f, 0.1f, 0.15f};
constexpr float kShadowRise[4] = {0.15f, 0.1f, 0.05f, 0.02f};

// A colour step when any of the three channel values is not neutral: each
// channel's curve rises with the mean of the other two channels' values.
int colourStep(MP_Composite &c, const float (&x)[4], const float (&rise)[4], const float (&a)[3])
{
    if (!(std::fabs(a[0]) > 0.001f || std::fabs(a[1]) > 0.001f || std::fabs(a[2]) > 0.001f))
        return 0;
    MP_Params &b = c.block();
    clearControlSlots(b);
    bentCurve(b.p[0], x, rise, (a[1] + a[2]) / 2.0f);
    bentCurve(b.p[1], x, rise, (a[0] + a[2]) / 2.0f);
    bentCurve(b.p[2], x, rise, (a[0] + a[1]) / 2.0f);
    MP_SetNeutralLayer(b, 3);
    MP_ClearParamSlot(b, 4);
    return c.step("MP_calcPixelColorGradation");
}

// A brightness step when t is not neutral.
int brightnessStep(MP_Composite &c, const float (&x)[4], const float (&rise)[4], float t)
{
    if (!(std::fabs(t) > 0.001f))
        return 0;
    MP_Params &b = c.block();
    clearControlSlots(b);
    bentCurve(b.p[0], x, rise, t);
    MP_SetNeutralLayer(b, 1);
    MP_ClearParamSlot(b, 2);
    return c.step("MP_calcPixelGradationLagrange");
}

// --- ToneCalibrate curve display --------------------------------------------------------

// The four curves drawn as five-pixel crosses into the effect buffer, a grey
// rising from left to right; red, green, blue into their own samples, the
// luminance into all three. Needs at least 3 x 3 pixels.
void drawCurves(uint16_t *image, int width, int height, float *tables, const float (&curves)[4][12])
{
    for (int k = 0; k < 4; ++k)
        MP_cubicSplineTableCurve(0, kLevels, tables + (size_t)k * kLevels, curves[k]);
    for (int i = 0; i < kLevels; ++i) {
        const float f = (float)i / 65536.0f;
        const int x = std::clamp((int)((float)width * f), 1, width - 2);
        const uint16_t value = (uint16_t)(int)((f * 0.5f + 0.5f) * 65535.0f);
        for (int k = 0; k < 4; ++k) {
            const float h = std::clamp((float)height * tables[(size_t)k * kLevels + i], 0.0f, (float)height);
            const int y = std::clamp((height - 1) - (int)h, 1, height - 2);
            const int offsets[5][2] = {{0, 0}, {0, -1}, {-1, 0}, {1, 0}, {0, 1}};
            for (const auto &o : offsets) {
                uint16_t *px = image + 3 * ((size_t)(y + o[1]) * width + (x + o[0]));
                if (k == 3)
                    px[0] = px[1] = px[2] = value;
                else
                    px[k] = value;
            }
        }
    }
}

} // namespace

extern "C" {

void MP_ToneCalibrateCurve(float I, float slider, float smoothing, float *slot)
{
    const float D = slider * 2.0f - 1.0f;
    float W = 0.0f;
    if (D > 0.0f)
        W = I == 0.5f ? 1.0f : I;
    else if (D < 0.0f)
        W = I == 0.5f ? 1.0f : 1.0f - I;
    const float E = (smoothing * 0.4f + 0.1f) * 0.5f;
    const float k1 = E * D * W, k2 = 0.5f * D * W;
    const float x[6] = {0.0f, I * 0.54f, I * 0.9f, 0.1f * (1.0f - I) + I, 0.46f * (1.0f - I) + I, 1.0f};
    float y[6] = {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f};
    if (D >= 0.0f) {
        y[1] = x[1] * (1.0f - k1) + k1;
        y[2] = x[2] * (1.0f - k2) + k2;
        y[3] = x[3] * (1.0f - k2) + k2;
        y[4] = x[4] * (1.0f - k1) + k1;
    } else {
        y[1] = x[1] * (1.0f + k1);
        y[2] = x[2] * (1.0f + k2);
        y[3] = x[3] * (1.0f + k2);
        y[4] = x[4] * (1.0f + k1);
    }
    for (int n = 0; n < 6; ++n) {
        slot[2 * n] = x[n];
        slot[2 * n + 1] = y[n];
    }
}

// Search steps share the progress range; the result is the last step's run.
int MP_calcPixelAutoRGBTransform(unsigned int width, unsigned int height, unsigned short *source,
                                 unsigned short *dest, unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut,
                                 MP_Params *params)
{
    if (width == 0 || height == 0)
        return 0;
    std::unique_ptr<uint64_t, FreeDeleter> histograms(
        static_cast<uint64_t *>(std::malloc(3 * kLevels * sizeof(uint64_t))));
    if (!histograms)
        return -1;
    uint64_t *H = histograms.get();
    const int N = (int)(MP_Clamp01(params->p[1][0]) * 6.0f) + 5;
    const int target = (int)(params->p[0][0] * 65536.0f);
    MP_Composite c(width, height, source, dest, params, 2, 3);
    if (c.begin(N) != 0)
        return -1;

    countChannels(source, width, height, 1, H);
    const uint64_t blackCount = (uint64_t)((float)width * 0.0025f * (float)height);
    const uint64_t whiteCount = (uint64_t)((float)width * 0.99999f * (float)height);
    float black[3], white[3], gamma[3], step[3];
    for (int ch = 0; ch < 3; ++ch) {
        black[ch] = (float)firstReaching(H + ch * kLevels, blackCount) * MP_SAMPLE_TO_UNIT;
        white[ch] = (float)firstReaching(H + ch * kLevels, whiteCount) * MP_SAMPLE_TO_UNIT;
        gamma[ch] = 0.5f;
        step[ch] = 0.25f;
    }

    MP_Params &b = c.block();
    for (int n = 1; n <= N; ++n) {
        for (int ch = 0; ch < 3; ++ch) {
            b.p[3 * ch][0] = black[ch];
            b.p[3 * ch + 1][0] = gamma[ch];
            b.p[3 * ch + 2][0] = white[ch];
        }
        MP_SetNeutralLayer(b, 9);
        MP_ClearParamSlot(b, 10);
        if (const int r = c.step("MP_calcPixelRGBTransform", source, c.effect()))
            return r;
        const uint64_t M = countChannels(c.effect(), width, height, 2, H);
        for (int ch = 0; ch < 3; ++ch) {
            const int median = firstReaching(H + ch * kLevels, M / 2);
            gamma[ch] += target < median ? -step[ch] : step[ch];
            if (n < N)
                step[ch] *= 0.5f;
        }
    }
    return c.finish();
}

// The kernels it runs post their own progress over the whole range.
int MP_calcPixelToneCalibrate(unsigned int width, unsigned int height, unsigned short *source,
                              unsigned short *dest, unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut,
                              MP_Params *params)
{
    if (width == 0 || height == 0)
        return 0;
    const float picked[3] = {MP_clamp(params->p[6][2], 0.01f, 0.99f), MP_clamp(params->p[6][3], 0.01f, 0.99f),
                             MP_clamp(params->p[6][4], 0.01f, 0.99f)};
    const float smoothing = params->p[4][0];
    std::unique_ptr<float, FreeDeleter> tables(static_cast<float *>(std::malloc(4 * kLevels * sizeof(float))));
    MP_Composite c(width, height, source, dest, params, 7, 8);
    if (!tables || c.begin(0) != 0) {
        MP_ReportProgress(1.0f);
        return -1;
    }

    float curves[4][12];
    MP_Params &b = c.block();
    clearControlSlots(b);
    for (int ch = 0; ch < 3; ++ch) {
        MP_ToneCalibrateCurve(picked[ch], params->p[ch][0], smoothing, b.p[ch]);
        std::copy(b.p[ch], b.p[ch] + 12, curves[ch]);
    }
    MP_SetNeutralLayer(b, 3);
    MP_ClearParamSlot(b, 4);
    if (const int r = c.step("MP_calcPixelColorGradation"))
        return r;

    clearControlSlots(b);
    MP_ToneCalibrateCurve((picked[0] + picked[1] + picked[2]) / 3.0f, params->p[3][0], smoothing, b.p[0]);
    std::copy(b.p[0], b.p[0] + 12, curves[3]);
    MP_SetNeutralLayer(b, 1);
    MP_ClearParamSlot(b, 2);
    if (const int r = c.step("MP_calcPixelGradationLagrange"))
        return r;

    if (params->p[5][0] >= 0.5f && width >= 3 && height >= 3)
        drawCurves(c.effect(), (int)width, (int)height, tables.get(), curves);
    MP_ReportProgress(0.9f);
    const int result = c.finish();
    if (result == 0)
        MP_ReportProgress(1.0f);
    return result;
}

// Steps whose controls are neutral are skipped; with none left the source
// is merged (or copied) as it is.
int MP_calcPixelBWcorrection(unsigned int width, unsigned int height, unsigned short *source,
                             unsigned short *dest, unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut,
                             MP_Params *params)
{
    if (width == 0 || height == 0)
        return 0;
    MP_Composite c(width, height, source, dest, params, 8, 9);
    if (c.begin(0) != 0) {
        MP_ReportProgress(1.0f);
        return -1;
    }
    const float m = medianLuminance(source, width, height, params);
    const float highlights[4] = {m * 0.05f + 0.2f, m * 0.12f + 0.5f, m * 0.09f + 0.65f, m * 0.04f + 0.8f};
    const float shadows[4] = {0.2f - m * 0.04f, 0.35f - m * 0.09f, 0.5f - m * 0.12f, 0.8f - m * 0.05f};
    const struct {
        bool colour;
        const float (&x)[4];
        const float (&rise)[4];
        int control;
        float progress;
    } steps[4] = {{true, highlights, kHighlightRise, 1, 0.3f},
                  {false, highlights, kHighlightRise, 0, 0.5f},
                  {true, shadows, kShadowRise, 5, 0.8f},
                  {false, shadows, kShadowRise, 4, 0.9f}};
    for (const auto &s : steps) {
        int r;
        if (s.colour) {
            float a[3];
            for (int k = 0; k < 3; ++k)
                a[k] = 1.1f * ((1.0f - params->p[s.control + k][0]) * 2.0f - 1.0f);
            r = colourStep(c, s.x, s.rise, a);
        } else {
            r = brightnessStep(c, s.x, s.rise, (params->p[s.control][0] * 2.0f - 1.0f) * 1.1f);
        }
        if (r)
            return r;
        MP_ReportProgress(s.progress);
    }
    const int result = c.finish();
    if (result == 0)
        MP_ReportProgress(1.0f);
    return result;
}

} // extern "C"
