// What every HDR weight kernel shares, and the fast members, whose weight
// depends on the pixel's own colour only and is read from a table of 65,536
// codes.
#include "kernels/weightmap/MP_hdrweights.h"

#include "MP_windowwalk.h"

// ===========================================================================
// Shared conventions
// ===========================================================================

MP_HDRWindow MP_HDRWindowOf(MP_Params *params)
{
    MP_HDRWindow w;
    // A radius beyond the window tables (or not a number) from a hand-edited
    // record would read outside them: the shared window helpers limit it.
    w.r0 = MP_WindowRadius(50.0f * params->p[0][0], params);
    w.step = MP_WindowLoopstep(w.r0, params);
    w.radius = MP_WindowGridRadius(w.r0, w.step);
    w.t = 1.0f / (float)(w.radius * w.radius); // 1 where the radius was raised to 1
    return w;
}

void MP_HDRBegin(MP_HDRVars &v, unsigned int width, unsigned int height, const unsigned short *source,
                 unsigned short *dest, const MP_Params *params, float lumScale)
{
    v.width = (int)width;
    v.height = (int)height;
    v.source = source;
    v.dest = dest;
    v.lw = MP_MakeLumWeightsScaled(params, lumScale);
    v.lum[0] = params->lumr, v.lum[1] = params->lumg, v.lum[2] = params->lumb;
    v.W = MP_pow(2.0f * params->p[2][0], 3.0f);
    v.d = params->p[3][0];
    v.g = params->p[5][0];
    for (int i = 0; i < MP_LX_SIZE; ++i)
        v.halfWidth[i] = std::clamp((int)params->lx[i], 0, MP_MAX_BL_KERNELSIZE);
}

namespace {
TaskFuncParams templateOf(MP_HDRVars &v)
{
    TaskFuncParams t{};
    t.startx = 0;
    t.endx = v.width;
    t.vars = &v;
    return t;
}
} // namespace

void MP_HDRRunTable(MP_TaskFunc task, MP_HDRVars &v, int size) { MP_RunTableRanges(task, templateOf(v), size); }

void MP_HDRRunPrePass(MP_TaskFunc task, MP_HDRVars &v) { MP_RunRowBands(task, templateOf(v), 0, v.height); }

void MP_HDRRunMain(MP_TaskFunc task, MP_HDRVars &v) { MP_RunMainRowBlocks(task, templateOf(v), v.height, 64, 0); }

void MP_HDRFillSpatial(const MP_HDRVars &v)
{
    // The window's rows may be wider than the radius (the window table is
    // built for the radius before it is cut to the step): their columns get
    // factors of the same formula.
    int columns = v.radius;
    for (int ky = -v.radius; ky <= v.radius; ++ky)
        columns = std::max(columns, v.halfWidth[MP_LX_CENTER + ky]);
    MP_FillLocalexpRows(-v.radius, v.radius, columns, v.t);
}

// ===========================================================================
// Fast members
// ===========================================================================

namespace {

constexpr size_t kCodeTableBytes = 65536 * sizeof(uint16_t);

inline float unit(int i) { return (float)i / 65535.0f; }

// Table index of a pixel: the integer luminance, or the largest channel.
struct LuminanceIndex {
    static uint32_t of(const MP_HDRVars &v, const uint16_t *px) { return MP_FixedLuminance(v.lw, px); }
};
struct MaxIndex {
    static uint32_t of(const MP_HDRVars &, const uint16_t *px) { return std::max(px[0], std::max(px[1], px[2])); }
};

template <class Index> void codeRows(TaskFuncParams p)
{
    const MP_HDRVars &v = MP_HDRVarsOf(p);
    const size_t n0 = (size_t)p.starty * (size_t)v.width, n1 = (size_t)p.endy * (size_t)v.width;
    for (size_t i = n0; i < n1; ++i)
        v.dest[i] = v.codes[Index::of(v, v.source + 3 * i)];
}

// Fills the code table over the task's index range with weight(i).
template <class F> void fillCodes(const TaskFuncParams &p, F weight)
{
    const MP_HDRVars &v = MP_HDRVarsOf(p);
    for (int i = p.starty; i < p.endy; ++i)
        v.codes[i] = MP_HDRWeightCode(weight(v, i));
}

void MP_Task_calcPixelHDRaverage(TaskFuncParams p)
{
    const MP_HDRVars &v = MP_HDRVarsOf(p);
    const uint16_t code = v.fill;
    const size_t n0 = (size_t)p.starty * (size_t)v.width, n1 = (size_t)p.endy * (size_t)v.width;
    std::fill(v.dest + n0, v.dest + n1, code);
}

void MP_TaskPre1_calcPixelFastHDRentropy(TaskFuncParams p)
{
    fillCodes(p, [](const MP_HDRVars &v, int i) {
        const float m = MP_pow(unit(i), v.g);
        return v.g * v.W * fabsf(1.0f - m) * (1.0f - fabsf(v.d - m));
    });
}
void MP_Task_calcPixelFastHDRentropy(TaskFuncParams p) { codeRows<LuminanceIndex>(p); }

void MP_TaskPre1_calcPixelFastHDRmaxentropy(TaskFuncParams p)
{
    fillCodes(p, [](const MP_HDRVars &v, int i) {
        const float m = MP_pow((0.999f * (float)i + 0.001f) / 65535.0f, v.g);
        const float e = -m * MP_log2(m);
        return e * (1.0f - fabsf(v.d - e)) * v.W;
    });
}
void MP_Task_calcPixelFastHDRmaxentropy(TaskFuncParams p) { codeRows<MaxIndex>(p); }

// Shared by the luminance and the largest-channel distance members.
float absdistWeight(const MP_HDRVars &v, int i)
{
    const float l = unit(i);
    const float c = 1.0f + v.d / 2.0f;
    return v.g * fabsf(c - l) / c * (1.0f - fabsf(v.d - l)) * v.W;
}
void MP_TaskPre1_calcPixelFastHDRabsdist(TaskFuncParams p) { fillCodes(p, absdistWeight); }
void MP_Task_calcPixelFastHDRabsdist(TaskFuncParams p) { codeRows<LuminanceIndex>(p); }
void MP_TaskPre1_calcPixelFastHDRrgbabsdist(TaskFuncParams p) { fillCodes(p, absdistWeight); }
void MP_Task_calcPixelFastHDRrgbabsdist(TaskFuncParams p) { codeRows<MaxIndex>(p); }

void MP_TaskPre1_calcPixelFastHDRdistance(TaskFuncParams p)
{
    fillCodes(p, [](const MP_HDRVars &v, int i) {
        const float m = MP_pow(unit(i), v.g);
        const float e = MP_pow(MP_log2(2.0f - 2.0f * fabsf(0.5f - m)), v.b);
        return e * (1.0f - fabsf(v.d - e)) * v.W;
    });
}
void MP_Task_calcPixelFastHDRdistance(TaskFuncParams p) { codeRows<LuminanceIndex>(p); }

// Two float tables: the colour-distance curve and the day/night factor.
void MP_TaskPre1_calcPixelFastHDRrgrbgb(TaskFuncParams p)
{
    const MP_HDRVars &v = MP_HDRVarsOf(p);
    for (int i = p.starty; i < p.endy; ++i) {
        const float l = unit(i);
        MP_temp_table[i] = MP_pow(l, v.b);
        MP_temp2_table[i] = (1.0f - fabsf(v.d - MP_pow(l, v.g))) * v.W;
    }
}

void MP_Task_calcPixelFastHDRrgrbgb(TaskFuncParams p)
{
    const MP_HDRVars &v = MP_HDRVarsOf(p);
    const uint32_t wr = v.lw.r, wg = v.lw.g, wb = v.lw.b;
    const size_t n0 = (size_t)p.starty * (size_t)v.width, n1 = (size_t)p.endy * (size_t)v.width;
    for (size_t i = n0; i < n1; ++i) {
        const uint16_t *px = v.source + 3 * i;
        const int R = px[0], G = px[1], B = px[2];
        const uint32_t c = ((uint32_t)std::abs(R - B) * wg + (uint32_t)std::abs(R - G) * wb +
                            (uint32_t)std::abs(G - B) * wr) >> 14;
        const float w = MP_temp_table[std::min(c, 65535u)] * MP_temp2_table[MP_FixedLuminance(v.lw, px)];
        v.dest[i] = MP_HDRWeightCode(w);
    }
}

// The driver of a member with a code table.
int runFast(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest, MP_Params *params,
            float lumScale, MP_TaskFunc table, MP_TaskFunc rows)
{
    MP_HDRVars v;
    MP_HDRBegin(v, width, height, source, dest, params, lumScale);
    v.b = (1.0f - params->p[1][0]) * 1.99f + 0.001f;
    v.codes = static_cast<uint16_t *>(MP_UpdateBuffer(kCodeTableBytes));
    if (!v.codes)
        return -1;
    MP_HDRRunTable(table, v);
    MP_HDRRunMain(rows, v);
    return 0;
}

} // namespace

extern "C" {

int MP_calcPixelHDRaverage(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                           unsigned int, unsigned int, MP_Params *params)
{
    MP_HDRVars v;
    MP_HDRBegin(v, width, height, source, dest, params, 16384.0f);
    v.fill = (uint16_t)(int)(MP_Clamp01(params->p[2][0]) * 65534.0f + 1.0f);
    MP_HDRRunMain(MP_Task_calcPixelHDRaverage, v);
    return 0;
}

int MP_calcPixelFastHDRentropy(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                               unsigned int, unsigned int, MP_Params *params)
{
    return runFast(width, height, source, dest, params, 16383.0f, MP_TaskPre1_calcPixelFastHDRentropy,
                   MP_Task_calcPixelFastHDRentropy);
}

int MP_calcPixelFastHDRmaxentropy(unsigned int width, unsigned int height, unsigned short *source,
                                  unsigned short *dest, unsigned int, unsigned int, MP_Params *params)
{
    return runFast(width, height, source, dest, params, 16383.0f, MP_TaskPre1_calcPixelFastHDRmaxentropy,
                   MP_Task_calcPixelFastHDRmaxentropy);
}

int MP_calcPixelFastHDRabsdist(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                               unsigned int, unsigned int, MP_Params *params)
{
    return runFast(width, height, source, dest, params, 16383.0f, MP_TaskPre1_calcPixelFastHDRabsdist,
                   MP_Task_calcPixelFastHDRabsdist);
}

int MP_calcPixelFastHDRrgbabsdist(unsigned int width, unsigned int height, unsigned short *source,
                                  unsigned short *dest, unsigned int, unsigned int, MP_Params *params)
{
    return runFast(width, height, source, dest, params, 16383.0f, MP_TaskPre1_calcPixelFastHDRrgbabsdist,
                   MP_Task_calcPixelFastHDRrgbabsdist);
}

int MP_calcPixelFastHDRdistance(unsigned int width, unsigned int height, unsigned short *source,
                                unsigned short *dest, unsigned int, unsigned int, MP_Params *params)
{
    return runFast(width, height, source, dest, params, 16383.0f, MP_TaskPre1_calcPixelFastHDRdistance,
                   MP_Task_calcPixelFastHDRdistance);
}

int MP_calcPixelFastHDRrgrbgb(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                              unsigned int, unsigned int, MP_Params *params)
{
    MP_HDRVars v;
    MP_HDRBegin(v, width, height, source, dest, params, 16384.0f);
    v.b = (1.0f - params->p[1][0]) * 1.99f + 0.001f;
    MP_HDRRunTable(MP_TaskPre1_calcPixelFastHDRrgrbgb, v);
    MP_HDRRunMain(MP_Task_calcPixelFastHDRrgrbgb, v);
    return 0;
}

} // extern "C"
