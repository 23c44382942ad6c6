// Chromatic correction: lateral colour fringes closed by scaling each
// channel about a centre by its own small radial factor, with a common zoom
// that pulls the border of a shrunk channel back out of the picture.
#include "MP_calc.h"
#include "MP_interpol.h"
#include "kernels/MP_effectframe.h"
#include "kernels/geometry/MP_geometrykernels.h"

#include <cmath>

namespace {

struct ChromaVars {
    MP_EffectRun run;
    unsigned short *target = nullptr; // the scratch image
    float kR = 0.0f, kG = 0.0f, kB = 0.0f; // radial factor of each channel
    float zoom = 1.0f;                   // common zoom Z, 1..1.015
    float cx = 0.0f, cy = 0.0f;          // centre in pixels
};

ChromaVars TaskParamsV;

const ChromaVars &varsOf(const TaskFuncParams &tp) { return *static_cast<const ChromaVars *>(tp.vars); }

// Radial factor of a channel slider s: sign(s - 0.5) (s - 0.5)^2 x 2 x 0.05,
// 0 in the middle, +-0.025 at the ends.
float channelFactor(float s)
{
    const float d = s - 0.5f;
    return MP_sign(d) * (d * d) * 2.0f * 0.05f;
}

template <bool Full> void chromaRows(const TaskFuncParams &tp)
{
    const ChromaVars &v = varsOf(tp);
    const int w = (int)v.run.width, h = (int)v.run.height;
    const float W = (float)w, H = (float)h;
    const float diagonal = sqrtf(W * W + H * H);
    const float invZ = 1.0f / v.zoom;
    const unsigned short *src = v.run.source;
    for (int y = tp.starty; y < tp.endy; ++y) {
        const size_t row = (size_t)y * (size_t)w;
        const float dy = (float)y - v.cy;
        for (int x = 0; x < w; ++x) {
            const size_t i = 3 * (row + (size_t)x);
            const float dx = (float)x - v.cx;
            const float r = sqrtf(dx * dx + dy * dy) / diagonal;
            // Channel c sampled bilinearly at its own scaled position (as
            // MP_tex2D16intBilinearR/G/B do); black where that position
            // leaves the picture.
            const auto channel = [&](float k, int c) {
                const float f = r * k + 1.0f;
                const float sx = dx * f * invZ + v.cx;
                const float sy = f * dy * invZ + v.cy;
                if (!(sx >= 0.0f && sx < W && sy >= 0.0f && sy < H))
                    return 0.0f;
                return (float)MP_interp::lerp16(src, MP_interp::clampedTaps(w, h, sx, sy), c) * MP_interp::kInv65535;
            };
            const auto effect = [&]() { return MP_RGBf{channel(v.kR, 0), channel(v.kG, 1), channel(v.kB, 2)}; };
            unsigned short *dst = v.target + i;
            if (Full) {
                MP_FullPassPixel(v.run.tail, src + i, dst, x, y, [&](MP_RGBf) { return effect(); });
            } else {
                const MP_RGBf c = effect();
                dst[0] = (unsigned short)(int)(c.r * 65535.0f);
                dst[1] = (unsigned short)(int)(c.g * 65535.0f);
                dst[2] = (unsigned short)(int)(c.b * 65535.0f);
            }
        }
    }
}

} // namespace

extern "C" {

void MP_Task_calcPixelChromaticZoom(TaskFuncParams p) { chromaRows<true>(p); }
void MP_Task_calcPixelChromaticZoomReduced(TaskFuncParams p) { chromaRows<false>(p); }

// Slots: channel sliders green p[0], blue p[1], red p[2]; p[3] not read;
// centre p[4] (relative); layer slot 5; geometry slot 6.
int MP_calcPixelChromaticZoom(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                              unsigned int, unsigned int, MP_Params *params)
{
    if (MP_EffectIsEmpty(width, height))
        return 0;
    const float green = MP_EffectSlider(params, 0), blue = MP_EffectSlider(params, 1), red = MP_EffectSlider(params, 2);
    // The common zoom follows the largest channel setting above the middle.
    float largest = 0.0f;
    for (const float s : {green, blue, red})
        if (s > 0.5f) {
            const float t = 2.0f * fabsf(s - 0.5f);
            largest = MP_max(largest, t * t);
        }

    ChromaVars &v = TaskParamsV;
    unsigned short *scratch = MP_EffectBeginWithScratchImage(v.run, width, height, source, dest, params, 6);
    if (!scratch)
        return -1;
    v.target = scratch;
    v.kG = channelFactor(green);
    v.kB = channelFactor(blue);
    v.kR = channelFactor(red);
    v.zoom = 1.0f + 0.015f * largest;
    v.cx = (float)width * params->p[4][0];
    v.cy = (float)height * params->p[4][1];
    MP_RunKernelMainPass(v.run, MP_Task_calcPixelChromaticZoom, MP_Task_calcPixelChromaticZoomReduced, &v, 64, 8);
    MP_EffectCopyBack(v.run, scratch);
    return 0;
}

} // extern "C"
