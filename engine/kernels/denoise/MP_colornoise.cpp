// Colour noise reduction: each pixel takes the colour of its bilateral
// neighbourhood mean, rescaled to keep the pixel's own luminance.
#include "kernels/denoise/MP_bilateral.h"

namespace {

struct ColourNoise : MP_BilateralCentreFromBuffer {
    using Acc = MP_BilateralRangeAcc<false>;
    static bool empty(const Acc &a) { return !(a.W > 0.0f); }
    static MP_RGBf effect(const MP_BilateralVars &v, const Acc &a, const uint16_t *, MP_RGBf c0, int c)
    {
        const float s = v.strength;
        const float inv = MP_SAMPLE_TO_UNIT / a.W;
        const MP_RGBf m{a.R * inv, a.G * inv, a.B * inv};
        const float ratio = ((float)c * MP_SAMPLE_TO_UNIT) / (MP_BilateralLuminance(v, m) + 0.001f) * s;
        const float own = 1.0f - s;
        MP_RGBf e{std::min(1.0f, m.r * ratio + c0.r * own), std::min(1.0f, m.g * ratio + c0.g * own),
                  std::min(1.0f, m.b * ratio + c0.b * own)};
        const float j = MP_temp2_table[c];
        if (j < 1.0f) {
            const float k = 1.0f - j;
            e = MP_RGBf{e.r * j + c0.r * k, e.g * j + c0.g * k, e.b * j + c0.b * k};
        }
        return e;
    }
    static void reduced(const MP_BilateralVars &v, const Acc &a, const uint16_t *pix, int c, uint16_t *out)
    {
        const float s = v.strength;
        const MP_RGBf m{a.R / a.W, a.G / a.W, a.B / a.W};
        const float j = MP_temp2_table[c];
        const float ratio = (float)c / (MP_BilateralLuminance(v, m) + 0.001f) * s * j;
        const float own = (1.0f - j) + j * (1.0f - s);
        out[0] = MP_BilateralSample((float)pix[0] * own + m.r * ratio);
        out[1] = MP_BilateralSample((float)pix[1] * own + m.g * ratio);
        out[2] = MP_BilateralSample((float)pix[2] * own + m.b * ratio);
    }
};

// Mask curve and the sharp range weight 1 / (d + 0.001).
void MP_TaskPre1_calcPixelDeNoiseColor(TaskFuncParams p)
{
    MP_BilateralMaskCurve(p.starty, p.endy, p.params, 2);
    for (int k = p.starty; k < p.endy; ++k)
        MP_BilateralMirror(MP_temp4_table, k, 1.0f / ((float)k * MP_SAMPLE_TO_UNIT + 0.001f));
}

void MP_Task_calcPixelDeNoiseColor(TaskFuncParams p) { MP_BilateralFullPass<ColourNoise>(p); }
void MP_Task_calcPixelDeNoiseColorReduced(TaskFuncParams p) { MP_BilateralReducedPass<ColourNoise>(p); }

} // namespace

extern "C" int MP_calcPixelDeNoiseColor(unsigned int width, unsigned int height, unsigned short *source,
                                        unsigned short *dest, unsigned int bytesPerPixelIn,
                                        unsigned int bytesPerPixelOut, MP_Params *params)
{
    MP_BilateralVars v;
    // Radius a multiple of the fixed step 4; below 4 the window is 3 x 3 at step 1.
    const int r0 = MP_WindowRadius(50.0f * params->p[0][0] / 3.0f, params);
    const int r = r0 - r0 % 4;
    v.radius = r > 0 ? r : 1;
    v.step = r > 0 ? 4 : 1;
    v.strength = params->p[1][0];

    MP_BilateralPlan plan(MP_TaskPre1_calcPixelDeNoiseColor, MP_Task_calcPixelDeNoiseColor,
                          MP_Task_calcPixelDeNoiseColorReduced);
    plan.progressEvery = 4;
    return MP_BilateralRun(plan, v, width, height, source, dest, params);
}
