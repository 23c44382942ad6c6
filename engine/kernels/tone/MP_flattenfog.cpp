// Brightness flattening and fog reduction: two composites.
//
// - FlattenLuminance evens out the brightness of flat areas whose luminance
//   lies near that of a base colour: a processed copy (colour intensity
//   lowered, then smoothed by SoftDetail) raised to a brightness exponent
//   replaces the source in proportion to how flat the pixel's 7 x 7
//   neighbourhood is and how near its luminance lies to the base.
// - ReduceFog stretches the black and white points (at an opacity growing
//   with the square root of the strength), darkens the highlights and, from
//   a strength of 0.001 on, boosts the local contrast of the mid-tones.
#include "kernels/tone/MP_tone.h"
#include "MP_blur.h"
#include "MP_runtime.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace {

struct FlattenVars {
    int width = 0, height = 0;
    const uint16_t *source = nullptr;
    uint16_t *effect = nullptr;
    uint16_t *flat = nullptr; // 65535 for a flat neighbourhood, 0 for a busy one
    uint16_t *mean = nullptr; // mean of the pixel's three samples
};

FlattenVars TaskParamsV;

const FlattenVars &vars(const TaskFuncParams &p) { return MP_PassVars<FlattenVars>(p); }

struct FreeDeleter {
    void operator()(void *p) const { std::free(p); }
};
using Plane = std::unique_ptr<uint16_t, FreeDeleter>;

// Flatness from the mean absolute difference of the channel sums over the
// 7 x 7 neighbourhood inside the picture: 65535 up to 0.025 of full scale,
// falling with the square root to 0 at 0.26875.
void flatnessRows(TaskFuncParams p)
{
    const FlattenVars &v = vars(p);
    const int W = v.width, H = v.height;
    auto sum = [&](int x, int y) {
        const uint16_t *px = v.source + 3 * ((size_t)y * W + x);
        return (int)px[0] + px[1] + px[2];
    };
    for (int y = p.starty; y < p.endy; ++y) {
        const int y0 = std::max(0, y - 3), y1 = std::min(H - 1, y + 3);
        for (int x = 0; x < W; ++x) {
            const int x0 = std::max(0, x - 3), x1 = std::min(W - 1, x + 3);
            const int f = sum(x, y);
            int Sd = 0;
            for (int j = y0; j <= y1; ++j)
                for (int i = x0; i <= x1; ++i)
                    Sd += std::abs(sum(i, j) - f);
            const int N = (y1 - y0 + 1) * (x1 - x0 + 1);
            const float q = ((float)(Sd / 3) / (float)N * MP_SAMPLE_TO_UNIT - 0.025f) / 0.975f;
            const size_t i = (size_t)y * W + x;
            v.flat[i] = (uint16_t)(int)((1.0f - MP_Clamp01(2.0f * sqrtf(MP_Clamp01(q)))) * 65535.0f);
            v.mean[i] = (uint16_t)(f / 3);
        }
    }
}

// The replacement weight by luminance, 16383 s at the base luminance Lb
// falling to 0 at a distance w = 0.15 g + 0.1, into MP_itemp_table; the
// processed copy's power curve trunc(65535 (i / 65535)^gam) into
// MP_itemp2_table.
void replacementTables(float Lb, float s, float g, float gam)
{
    const float w = 0.15f * g + 0.1f;
    for (int i = 0; i < MP_TONE_TABLE; ++i) {
        const float x = (float)i / 65535.0f;
        const float d = std::min(std::fabs(Lb - x), w);
        MP_itemp_table[i] = (int)(MP_Clamp01(sqrtf(1.0f - d / w)) * 16383.0f * s);
        MP_itemp2_table[i] = (int)(MP_Clamp01(powf((float)i * MP_SAMPLE_TO_UNIT, gam)) * 65535.0f);
    }
}

// The source replaced by the powered copy as far as the luminance weight and
// the flatness allow, in 14-bit fixed point, into the effect buffer.
void replacementRows(TaskFuncParams p)
{
    const FlattenVars &v = vars(p);
    const size_t n0 = (size_t)p.starty * v.width, n1 = (size_t)p.endy * v.width;
    for (size_t i = n0; i < n1; ++i) {
        const int64_t w = MP_itemp_table[v.mean[i]];
        const int64_t A = v.flat[i] >> 2;
        for (int c = 0; c < 3; ++c) {
            const int64_t src = v.source[3 * i + c];
            const int64_t copy = MP_itemp2_table[v.effect[3 * i + c]];
            const int64_t t = ((16384 - w) * src + w * copy) >> 14;
            v.effect[3 * i + c] = (uint16_t)((t * A + src * (16384 - A)) >> 14);
        }
    }
}

// Mid-tone spline of the fog's local contrast step.
constexpr float kMidTones[12] = {0.0f, 0.0f, 0.2f, 0.5f, 0.4f, 0.8f, 0.6f, 0.8f, 0.8f, 0.5f, 1.0f, 0.0f};

} // namespace

extern "C" {

void MP_TaskGrad_calcPixelFlattenLuminance(TaskFuncParams p) { flatnessRows(p); }
void MP_Task2_calcPixelFlattenLuminance(TaskFuncParams p) { replacementRows(p); }

int MP_calcPixelFlattenLuminance(unsigned int width, unsigned int height, unsigned short *source,
                                 unsigned short *dest, unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut,
                                 MP_Params *params)
{
    if (width == 0 || height == 0)
        return 0;
    const float s = params->p[0][0], g = params->p[1][0], b = params->p[2][0];
    const float *base = &params->p[3][2];
    const size_t pixels = (size_t)width * height;
    Plane flat(static_cast<uint16_t *>(std::malloc(pixels * 2)));
    Plane mean(static_cast<uint16_t *>(std::malloc(pixels * 2)));
    if (!flat || !mean)
        return -1;
    MP_Composite c(width, height, source, dest, params, 4, 5);
    if (c.begin(2) != 0)
        return -1;

    MP_Params &k = c.block();
    k.p[0][0] = 0.25f - 0.25f * s;
    MP_SetFlatCurve(k, 1, 1.0f);
    MP_SetNeutralLayer(k, 2);
    MP_ClearParamSlot(k, 3);
    if (c.step("MP_calcPixelColorIntensity") != 0)
        return -1;
    k.p[0][0] = g;
    k.p[1][0] = 0.0f;
    MP_SetFlatCurve(k, 2, 1.0f);
    MP_SetNeutralLayer(k, 3);
    MP_ClearParamSlot(k, 4);
    if (c.step("MP_calcPixelSoftDetail") != 0)
        return -1;

    FlattenVars &v = TaskParamsV;
    v = FlattenVars{(int)width, (int)height, source, c.effect(), flat.get(), mean.get()};
    const TaskFuncParams tmpl = MP_PassTemplate(params, &v, width);
    MP_RunMainRowBlocks(MP_TaskGrad_calcPixelFlattenLuminance, tmpl, (int)height, 64, 0);
    MP_MT_BlurUnsignedShortBufferKernelSize(2, 2, (int)width, (int)height, flat.get(), flat.get(), 2, 2);
    const float Lb = (params->lumr * base[0] + params->lumg * base[1]) + params->lumb * base[2];
    replacementTables(Lb, s, g, (1.0f - b) * 1.9f + 0.05f);
    MP_RunMainRowBlocks(MP_Task2_calcPixelFlattenLuminance, tmpl, (int)height, 64, 0);
    return c.finish();
}

// With a strength below 0.001 the local contrast step is left out and its
// share of the progress skipped.
int MP_calcPixelReduceFog(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                          unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut, MP_Params *params)
{
    if (width == 0 || height == 0)
        return 0;
    const float s = params->p[0][0];
    MP_Composite c(width, height, source, dest, params, 1, 2);
    if (c.begin(3) != 0)
        return -1;

    MP_Params &k = c.block();
    k.p[0][0] = 0.25f * s;
    k.p[1][0] = 0.0f;
    k.p[1][1] = 100.0f * sqrtf(s);
    MP_ClearParamSlot(k, 2);
    if (c.step("MP_calcPixelWeighedBW") != 0)
        return -1;
    k.p[0][0] = 1.0f;
    k.p[1][0] = 0.0f;
    k.p[2][0] = 0.5f - 0.5f * s;
    k.p[3][0] = 0.5f;
    MP_SetNeutralLayer(k, 4);
    MP_ClearParamSlot(k, 5);
    if (c.step("MP_calcPixelLightShadow") != 0)
        return -1;
    if (s >= 0.001f) {
        k.p[0][0] = 0.5f;
        MP_setKernelSuperquadricTable((int)(250.0f * k.previewscalingfactor * k.unit_kernel_multiplier), &k);
        k.p[1][0] = 0.25f + 0.5f * s;
        std::copy(kMidTones, kMidTones + 12, k.p[2]);
        MP_SetNeutralLayer(k, 3);
        MP_ClearParamSlot(k, 4);
        if (c.step("MP_calcPixelLocalContrast") != 0)
            return -1;
    } else {
        c.skip();
    }
    return c.finish();
}

} // extern "C"
