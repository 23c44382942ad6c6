// Selective painter: soft erosion, dilation and smoothing of a whole mask.
#include "painter/MP_paintertools.h"

#include "MP_blur.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

// Exact division by the weight sums of a step (1 + 16 a + 8 b, at most 97)
// for numerators up to 65535 times the divisor: n / d = (n * ceil(2^30 / d))
// >> 30 in that range.
struct WeightReciprocals {
    uint64_t m[98];
    WeightReciprocals()
    {
        for (uint64_t d = 1; d < 98; ++d)
            m[d] = ((1ull << 30) + d - 1) / d;
    }
};
const WeightReciprocals kReciprocal;

// Pass variables of one erosion or dilation step.
struct MorphVars {
    const unsigned short *from;
    unsigned short *to;
    int width, height;
};
MorphVars s_vars;

// One step over a band of rows: each pixel moves towards the neighbours on
// the taken side of its value, edge neighbours weighing 16, diagonal ones 8
// and the pixel itself 1.
template <bool dilate> void morphRows(TaskFuncParams p)
{
    const MorphVars &v = *static_cast<const MorphVars *>(p.vars);
    const size_t W = (size_t)v.width;
    const int last = v.width - 1;
    for (int y = p.starty; y < p.endy; ++y) {
        // Rows and columns beyond the plane repeat its edge.
        const unsigned short *up = v.from + (size_t)std::max(y - 1, 0) * W;
        const unsigned short *mid = v.from + (size_t)y * W;
        const unsigned short *down = v.from + (size_t)std::min(y + 1, v.height - 1) * W;
        unsigned short *out = v.to + (size_t)y * W;
        for (int x = 0; x < v.width; ++x) {
            const int l = x > 0 ? x - 1 : 0, r = x < last ? x + 1 : last;
            const int f = mid[x];
            const int n[8] = {up[x], mid[l], mid[r], down[x], up[l], up[r], down[l], down[r]};
            int sum = f, weights = 1;
            for (int i = 0; i < 8; ++i) {
                const int w = i < 4 ? 16 : 8;
                const bool taken = dilate ? n[i] > f : n[i] < f;
                sum += taken ? w * n[i] : 0;
                weights += taken ? w : 0;
            }
            out[x] = (unsigned short)(((uint64_t)sum * kReciprocal.m[weights]) >> 30);
        }
    }
}

int runSteps(MP_TaskFunc task, const char *timing, int steps, int width, int height, unsigned short *mask)
{
    const double started = MP_UI_GetActualTime();
    int result = 0;
    if (!mask)
        result = -2;
    else if (width < 1 || height < 1)
        result = -7;
    else {
        const size_t bytes = (size_t)width * (size_t)height * sizeof(unsigned short);
        auto *scratch = static_cast<unsigned short *>(MP_UpdateBuffer(bytes));
        if (!scratch)
            result = -1;
        else {
            TaskFuncParams tmpl{};
            tmpl.vars = &s_vars;
            s_vars.width = width;
            s_vars.height = height;
            for (int i = 0; i < steps; ++i) {
                s_vars.from = i % 2 ? scratch : mask;
                s_vars.to = i % 2 ? mask : scratch;
                MP_RunRowBands(task, tmpl, 0, height);
            }
            if (steps > 0 && steps % 2)
                std::memcpy(mask, scratch, bytes);
        }
    }
    if (MP_UI_GetShowExecuteKernelOutput())
        std::printf(timing, MP_UI_CalcTimeDifference(started));
    return result;
}

} // namespace

extern "C" {

void MP_task_CalcSPGrey16Erode(TaskFuncParams p) { morphRows<false>(p); }
void MP_task_CalcSPGrey16Dilate(TaskFuncParams p) { morphRows<true>(p); }

int MP_MT_CalcSPGrey16Erode(int steps, int width, int height, unsigned short *mask)
{
    return runSteps(MP_task_CalcSPGrey16Erode, "MP_MT_CalcSPGrey16Erode: %11.4f ms \r\n", steps, width, height, mask);
}

int MP_MT_CalcSPGrey16Dilate(int steps, int width, int height, unsigned short *mask)
{
    return runSteps(MP_task_CalcSPGrey16Dilate, "MP_MT_CalcSPGrey16Dilate: %11.4f ms \r\n", steps, width, height,
                    mask);
}

int MP_MT_CalcSPGrey16Smooth(int strong, int width, int height, unsigned short *mask)
{
    if (width < 1 || height < 1)
        return -7;
    if (!mask)
        return -2;
    const int side = std::max(width, height);
    if (strong)
        MP_MT_BlurUnsignedShortBufferKernelSize(std::max(18, side / 70), 3, width, height, mask, mask, 0, 2);
    else
        MP_MT_BlurUnsignedShortBufferKernelSize(std::max(6, side / 210), 2, width, height, mask, mask, 0, 2);
    return 0;
}

} // extern "C"
