// Iterative tone mapping: 16 or 4 rounds of a weak Fattal step followed by
// a soft-contrast or soft-detail step on one working image, then the working
// image mixed back toward the source by the user's curve and merged through
// the layer slot and the geometry.
#include "kernels/tone/MP_tone.h"
#include "kernels/tonemap/MP_tonemap.h"

namespace {

// What tells the four kernels apart.
struct IterKernel {
    int rounds;          // N
    float level;         // spline level of every Fattal step
    bool hd;             // the finer kind: 16 rounds, smaller soft steps
    bool contrast;       // second step: soft contrast (brilliance), else soft detail
};

// The second step's curve (x0, y0 ... x5, y5).
const float kBrillanceCurve[12] = {0.0f, 0.0f, 0.2f, 0.8f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 0.8f, 1.0f, 0.0f};
const float kContrastCurve[12] = {0.0f, 1.0f, 0.2f, 0.9f, 0.4f, 0.65f, 0.6f, 0.35f, 0.8f, 0.1f, 1.0f, 0.0f};

// The working record of the second step of round k (1..N) with v = 0.01 +
// 0.99 u.
void setSecondStep(MP_Params &b, const IterKernel &kernel, int k, float v)
{
    const float scale = kernel.hd ? 0.25f : 1.0f;
    b.p[0][0] = kernel.hd ? (float)k * 0.0625f : (float)k * 0.25f * 3.0f;
    b.p[1][0] = kernel.contrast ? 0.5f - std::min(0.5f, v * 0.1f * scale) : std::min(0.5f, 0.5f * v * scale) + 0.5f;
    std::memcpy(b.p[2], kernel.contrast ? kBrillanceCurve : kContrastCurve, sizeof(kBrillanceCurve));
    MP_SetNeutralLayer(b, 3);
    MP_ClearParamSlot(b, 4);
}

int runIterative(const IterKernel &kernel, unsigned int width, unsigned int height, unsigned short *source,
                 unsigned short *dest, unsigned int bytesIn, unsigned int bytesOut, MP_Params *params)
{
    if (!source || !dest || !params)
        return -1;
    const float u = params->p[1][0];
    const size_t pixels = (size_t)width * (size_t)height;
    auto *work = static_cast<unsigned short *>(std::malloc(pixels ? pixels * 2 : 1));
    auto *colour = static_cast<unsigned short *>(std::malloc(pixels ? pixels * 6 : 1));
    MP_Composite composite(width, height, source, dest, params, 6, 7);
    if (!work || !colour || composite.begin(2 * kernel.rounds) != 0) {
        std::free(work);
        std::free(colour);
        return -1;
    }
    unsigned short *working = composite.effect();
    const float v = u * 0.99f + 0.01f;
    for (int k = 1; k <= kernel.rounds; ++k) {
        MP_Params &b = composite.restore();
        MP_SetFlatCurve(b, 5, kernel.level);
        MP_SetNeutralLayer(b, 6);
        MP_ClearParamSlot(b, 7);
        MP_ITER_calcPixelTMfattal(width, height, k == 1 ? source : working, working, bytesIn, bytesOut, &b, work,
                                  colour);
        composite.stepDone();
        setSecondStep(b, kernel, k, v);
        if (kernel.contrast)
            MP_ITER_calcPixelSoftContrast(width, height, working, working, bytesIn, bytesOut, &b, (short *)work,
                                          colour);
        else
            MP_ITER_calcPixelSoftDetail(width, height, working, working, bytesIn, bytesOut, &b, (short *)work,
                                        colour);
        composite.stepDone();
    }
    MP_TMiterSplineBlend((int)width, (int)height, source, working, params);
    std::free(work);
    std::free(colour);
    return composite.finish();
}

void MP_Task_calcPixelTMiterSplineBlend(TaskFuncParams p)
{
    const MP_TMPassVars &v = MP_TMVarsOf(p);
    const int64_t wR = (int)(p.params->lumr * 16383.0f), wG = (int)(p.params->lumg * 16383.0f),
                  wB = (int)(p.params->lumb * 16383.0f);
    const size_t n0 = (size_t)p.starty * (size_t)v.width, n1 = (size_t)p.endy * (size_t)v.width;
    for (size_t i = n0; i < n1; ++i) {
        const uint16_t *s = v.source + 3 * i;
        uint16_t *w = v.dest + 3 * i;
        const int L = (int)(((wR * s[0] + wG * s[1] + wB * s[2]) >> 14) & 0xFFFF);
        const int m = (int)(MP_temp2_table[L] * 16384.0f);
        for (int c = 0; c < 3; ++c)
            w[c] = (uint16_t)std::clamp((s[c] * (16384 - m) + w[c] * m) >> 14, 0, 65535);
    }
}

const IterKernel kHDbrillance{16, 0.0625f, true, true};
const IterKernel kHDcontrast{16, 0.1f, true, false};
const IterKernel kBrillance{4, 0.25f, false, true};
const IterKernel kContrast{4, 0.4f, false, false};

} // namespace

extern "C" {

void MP_TMiterSplineBlend(int width, int height, const unsigned short *source, unsigned short *working,
                          MP_Params *params)
{
    bool flat = true;
    for (int i = 0; i < 6; ++i)
        flat = flat && params->p[5][2 * i + 1] > 0.999f;
    if (flat)
        return;
    MP_RunSplineTablePass(params, 5, MP_temp2_table);
    MP_TMPassVars &v = MP_tm::TaskParamsV;
    v.width = width;
    v.height = height;
    v.source = source;
    v.dest = working;
    TaskFuncParams tmpl = MP_tm::TaskParams;
    tmpl.params = params;
    tmpl.vars = &v;
    MP_RunMainRowBlocks(MP_Task_calcPixelTMiterSplineBlend, tmpl, height, 64, 0);
}

#define MP_TM_ITER_DRIVER(Name, kernel)                                                                         \
    int MP_calcPixel##Name(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest, \
                           unsigned int bytesIn, unsigned int bytesOut, MP_Params *params)                      \
    {                                                                                                           \
        return runIterative(kernel, width, height, source, dest, bytesIn, bytesOut, params);                   \
    }
MP_TM_ITER_DRIVER(TMiterHDbrillance, kHDbrillance)
MP_TM_ITER_DRIVER(TMiterHDcontrast, kHDcontrast)
MP_TM_ITER_DRIVER(TMiterbrillance, kBrillance)
MP_TM_ITER_DRIVER(TMitercontrast, kContrast)
#undef MP_TM_ITER_DRIVER

} // extern "C"
