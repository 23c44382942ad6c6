// Oil paint (a pixel among the brightest or darkest of its sparse
// neighbourhood takes the neighbourhood's mean colour) and psychedelic
// colours (hue turned by a fixed amount and by the luminance, saturation
// changed, mixed back by a curve over the luminance).
#include "MP_calc.h"
#include "kernels/artistic/MP_artistic.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

extern "C" {
void MP_Task_calcPixelOilpaint(TaskFuncParams tp);
void MP_Task_calcPixelOilpaintReduced(TaskFuncParams tp);
void MP_TaskPre1_calcPixelPsycho(TaskFuncParams tp);
void MP_Task_calcPixelPsycho(TaskFuncParams tp);
void MP_Task_calcPixelPsychoReduced(TaskFuncParams tp);
}

namespace {

// --- Oil paint ------------------------------------------------------------------

struct OilpaintVars {
    MP_EffectRun run;
    int l = 1;                   // window radius, a multiple of the step
    int m = 1;                   // sample step
    int panorama = 0;
    unsigned short *out = nullptr; // the scratch image
};

OilpaintVars s_oil;

// The first offset at or after -n on the step grid of -n that lies inside
// the picture for a centre at c (c - n < 0).
inline int firstOnGrid(int n, int c, int m) { return -n + ((n - c + m - 1) / m) * m; }

void oilpaintRows(TaskFuncParams tp)
{
    const OilpaintVars &v = *static_cast<const OilpaintVars *>(tp.vars);
    const MP_Params *params = tp.params;
    const int W = (int)v.run.width, H = (int)v.run.height, l = v.l, m = v.m;
    const unsigned short *src = v.run.source;
    for (int y = tp.starty; y < tp.endy; ++y) {
        const int y2 = std::min(l, H - 1 - y);
        const int y1 = y - l >= 0 ? -l : (v.panorama ? -y : firstOnGrid(l, y, m));
        for (int x = 0; x < W; ++x) {
            const size_t i = 3 * ((size_t)y * (size_t)W + (size_t)x);
            const unsigned short *c = src + i;
            const int Sc = c[0] + c[1] + c[2];
            int u = 0, darker = 0;
            uint64_t sr = 0, sg = 0, sb = 0;
            const auto add = [&](const unsigned short *q) {
                ++u;
                darker += (q[0] + q[1] + q[2]) < Sc;
                sr += q[0];
                sg += q[1];
                sb += q[2];
            };
            for (int ky = y1; ky <= y2; ky += m) {
                const int n = params->lx[MP_LX_CENTER + ky];
                const unsigned short *row = src + 3 * (size_t)(y + ky) * (size_t)W;
                if (!v.panorama) {
                    const int x2 = std::min(n, W - 1 - x);
                    for (int kx = x - n >= 0 ? -n : firstOnGrid(n, x, m); kx <= x2; kx += m)
                        add(row + 3 * (size_t)(x + kx));
                } else {
                    for (int kx = -n; kx <= n; kx += m)
                        add(row + 3 * (size_t)MP_WrapColumn(x + kx, W));
                }
            }
            unsigned short e[3] = {0, 0, 0};
            if (u > 0) {
                if ((u >> 2) < darker && darker < ((3 * u) >> 2)) {
                    e[0] = c[0], e[1] = c[1], e[2] = c[2];
                } else {
                    const float k = 1.0f / (float)u;
                    e[0] = (unsigned short)(int)((float)sr * k);
                    e[1] = (unsigned short)(int)((float)sg * k);
                    e[2] = (unsigned short)(int)((float)sb * k);
                }
            }
            unsigned short *dst = v.out + i;
            if (v.run.full) {
                MP_FullPassPixel(v.run.tail, c, dst, x, y, [&](MP_RGBf) { return MP_LoadRGB16(e); });
            } else {
                dst[0] = e[0], dst[1] = e[1], dst[2] = e[2];
            }
        }
    }
}

// --- Psycho -----------------------------------------------------------------------

struct PsychoVars {
    MP_EffectRun run;
    float hueShift = 0.0f;   // h0 / 360
    float saturation = 0.0f; // sigma
    float turn = 0.0f;       // f
    unsigned short *out = nullptr;
};

PsychoVars s_psycho;

void psychoEntries(TaskFuncParams tp)
{
    MP_cubicSplineTableCurve(tp.starty, tp.endy, MP_temp2_table, tp.params->p[3]);
}

inline MP_RGBf psychoColour(const PsychoVars &v, const MP_Params *params, MP_RGBf c)
{
    const float Y = params->lumr * c.r + params->lumg * c.g + params->lumb * c.b;
    const MP_ArtisticHSV hsv = MP_ArtisticToHSV(c);
    const float h = MP_ArtisticWrapHue((Y - 0.5f) * v.turn * 360.0f + v.hueShift * 360.0f + hsv.h);
    const float s = std::clamp(hsv.s + v.saturation, 0.001f, 1.0f);
    const MP_RGBf t = MP_ArtisticFromHSV(h, s, hsv.v, c);
    const float yi = 65535.0f * Y;
    const float w = MP_temp2_table[(uint16_t)(yi > 0.0f && yi < 2147483647.0f ? (int)yi : 0)];
    const float k = 1.0f - w;
    return MP_RGBf{c.r * k + t.r * w, c.g * k + t.g * w, c.b * k + t.b * w};
}

void psychoRows(TaskFuncParams tp)
{
    const PsychoVars &v = *static_cast<const PsychoVars *>(tp.vars);
    const size_t W = v.run.width;
    for (int y = tp.starty; y < tp.endy; ++y)
        for (size_t x = 0; x < W; ++x) {
            const size_t i = 3 * ((size_t)y * W + x);
            const unsigned short *src = v.run.source + i;
            MP_EffectStorePixel(v.run, src, v.out + i, (int)x, y,
                                  [&] { return psychoColour(v, tp.params, MP_LoadRGB16(src)); });
        }
}

} // namespace

extern "C" {

void MP_Task_calcPixelOilpaint(TaskFuncParams tp) { oilpaintRows(tp); }
void MP_Task_calcPixelOilpaintReduced(TaskFuncParams tp) { oilpaintRows(tp); }
void MP_TaskPre1_calcPixelPsycho(TaskFuncParams tp) { psychoEntries(tp); }
void MP_Task_calcPixelPsycho(TaskFuncParams tp) { psychoRows(tp); }
void MP_Task_calcPixelPsychoReduced(TaskFuncParams tp) { psychoRows(tp); }

int MP_calcPixelOilpaint(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                         unsigned int, unsigned int, MP_Params *params)
{
    if (width == 0 || height == 0)
        return 0;
    // Radius from the slider, limited to the kernel window table (500).
    const float size = 500.0f * MP_EffectSlider(params, 0) * params->previewscalingfactor *
                       params->unit_kernel_multiplier;
    int l = size > 0.0f ? (int)std::min(size, (float)(MP_LX_CENTER)) : 0;
    const int m = std::max(1, MP_calcLoopstep(params->loopstep, l, params));
    l -= l % m;
    if (l <= 0)
        l = 1;

    OilpaintVars &v = s_oil;
    unsigned short *out = MP_EffectBeginWithScratchImage(v.run, width, height, source, dest, params, 2);
    if (!out)
        return -1;
    v.l = l;
    v.m = m;
    v.panorama = MP_UI_GetPanoramaMode() != 0;
    v.out = out;
    MP_RunKernelMainPass(v.run, MP_Task_calcPixelOilpaint, MP_Task_calcPixelOilpaintReduced, &v, 64, 1);
    MP_EffectCopyBack(v.run, out);
    return 0;
}

int MP_calcPixelPsycho(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                       unsigned int, unsigned int, MP_Params *params)
{
    if (width == 0 || height == 0)
        return 0;
    // A missing scratch buffer is a failure: the destination is untouched.
    PsychoVars &v = s_psycho;
    unsigned short *out = MP_EffectBeginWithScratchImage(v.run, width, height, source, dest, params, 5);
    if (!out)
        return -1;
    v.hueShift = MP_EffectSlider(params, 0) - 0.5f;
    v.saturation = 2.0f * MP_EffectSlider(params, 1) - 1.0f;
    v.turn = 10.0f * MP_EffectSlider(params, 2);
    v.out = out;
    MP_EffectTablePass(v.run, MP_TaskPre1_calcPixelPsycho, &v);
    MP_RunKernelMainPass(v.run, MP_Task_calcPixelPsycho, MP_Task_calcPixelPsychoReduced, &v, 64, 8);
    MP_EffectCopyBack(v.run, out);
    return 0;
}

} // extern "C"
