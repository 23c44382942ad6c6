// Edge-preserving 3 x 3 average denoise: the graded filter with edge and
// mask curves, and the integer sub-step of the operator stack.
#include "MP_calc.h"
#include "kernels/denoise/MP_denoise3x3.h"

#include <cmath>

using namespace MP_denoise3x3;

namespace {

struct AverageVars {
    float strength;            // edge curve exponent - 0.005
    unsigned int width, height;
    const unsigned short *source;
    unsigned short *dest;      // the scratch buffer
    bool panorama;
    MP_PixelTail tail;
    float meanShare;           // sub-step: f
    float amount;              // sub-step: g
};

AverageVars TaskParamsV;
TaskFuncParams TaskParams;

constexpr float kNinth = 0.11111111f;
constexpr float kNinthOf65535 = 1.6954469e-6f; // 1 / (9 x 65535)

// --- Graded average ----------------------------------------------------------

template <bool Full> void averageRows(const TaskFuncParams &tp)
{
    const AverageVars &v = *static_cast<const AverageVars *>(tp.vars);
    const MP_Params *params = tp.params;
    const LumWeights lw = lumWeights(params, 16383.0f);
    const int width = (int)v.width, height = (int)v.height;
    Window w;
    for (int y = tp.starty; y < tp.endy; ++y) {
        windowRows(w, v.source, width, height, y);
        for (int x = 0; x < width; ++x) {
            windowColumns(w, width, x, v.panorama);
            const auto effect = [&](MP_RGBf c) {
                const int lc = lumFloat(params, c);
                float j = 0.0f;
                for (int dy = 0; dy < 3; ++dy)
                    for (int dx = 0; dx < 3; ++dx)
                        if (dy != 1 || dx != 1) {
                            const int64_t d = lc - lw.of(w.at(dy, dx));
                            j += MP_temp_table[(d < 0 ? -d : d) & 0xFFFF];
                        }
                j *= kNinth;
                const float m = MP_temp2_table[lc < 0 ? 0 : (lc > 65535 ? 65535 : lc)];
                const float keep = 1.0f - m, flat = 1.0f - j;
                const auto mix = [&](float cc, int ch) {
                    return cc * keep + (cc * j + (float)sum9(w, ch) * flat * kNinthOf65535) * m;
                };
                return MP_RGBf{mix(c.r, 0), mix(c.g, 1), mix(c.b, 2)};
            };
            const unsigned short *src = w.at(1, 1);
            unsigned short *dst = v.dest + ((size_t)y * (size_t)width + (size_t)x) * 3;
            if (Full)
                MP_FullPassPixel(v.tail, src, dst, x, y, effect);
            else
                MP_StoreRGB16(dst, effect(MP_LoadRGB16(src)));
        }
    }
}

// --- Integer sub-step --------------------------------------------------------

template <bool Geometry> void subAverageRows(const TaskFuncParams &tp)
{
    const AverageVars &v = *static_cast<const AverageVars *>(tp.vars);
    const LumWeights lw = lumWeights(tp.params, 16383.0f);
    const int width = (int)v.width, height = (int)v.height;
    const float f = v.meanShare, g = v.amount;
    const int64_t W = (int64_t)(f * 16384.0f);
    const size_t pitch = (size_t)width * 3;
    for (int y = tp.starty; y < tp.endy; ++y) {
        // Rows: clamped (always three) in normal mode, only existing ones in
        // panorama mode; columns the other way round.
        const unsigned short *rows[3];
        int rowCount = 0;
        for (int dy = -1; dy <= 1; ++dy) {
            int yy = y + dy;
            if (yy < 0 || yy >= height) {
                if (v.panorama)
                    continue;
                yy = yy < 0 ? 0 : height - 1;
            }
            rows[rowCount++] = v.source + (size_t)yy * pitch;
        }
        for (int x = 0; x < width; ++x) {
            const unsigned short *c = v.source + (size_t)y * pitch + (size_t)x * 3;
            unsigned short *dst = v.dest + (size_t)y * pitch + (size_t)x * 3;
            float o = 1.0f;
            if (Geometry) {
                o = MP_PixelGeometryOpacity(v.tail, x, y);
                if (!(o > 0.0f)) {
                    dst[0] = c[0];
                    dst[1] = c[1];
                    dst[2] = c[2];
                    continue;
                }
            }
            size_t cols[3];
            int colCount = 0;
            for (int dx = -1; dx <= 1; ++dx) {
                int xx = x + dx;
                if (xx < 0 || xx >= width) {
                    if (!v.panorama)
                        continue;
                    xx = xx < 0 ? width - 1 : 0;
                }
                cols[colCount++] = (size_t)xx * 3;
            }
            int64_t S[3] = {0, 0, 0};
            for (int r = 0; r < rowCount; ++r)
                for (int k = 0; k < colCount; ++k)
                    for (int ch = 0; ch < 3; ++ch)
                        S[ch] += rows[r][cols[k] + ch];
            const int64_t M = (int64_t)rowCount * colCount;
            const int64_t lc = lw.of(c);
            const int64_t lm = ((lw.r * S[0] + lw.g * S[1] + lw.b * S[2]) / M) >> 14;
            const int64_t D = lc - (((W * lm + (16384 - W) * lc) >> 14) / M);
            const float invM = 1.0f / (float)M;
            const float E = (float)(D < 0 ? -D : D) * invM * MP_SAMPLE_TO_UNIT;
            const float A = 1.0f - g + ((1.0f - f) * (1.0f - E) + E) * g;
            const float B = invM * f * (1.0f - E) * g;
            for (int ch = 0; ch < 3; ++ch) {
                float val = (float)S[ch] * B + (float)c[ch] * A;
                if (Geometry && o < 1.0f)
                    val = (float)c[ch] * (1.0f - o) + val * o;
                dst[ch] = (unsigned short)(val <= 0.0f ? 0 : (val >= 65535.0f ? 65535 : (int)val));
            }
        }
    }
}

// Pass variables and task template shared by both drivers.
void setPass(unsigned int width, unsigned int height, const unsigned short *source, unsigned short *scratch,
             MP_Params *params, int layerSlot)
{
    AverageVars &v = TaskParamsV;
    v.width = width;
    v.height = height;
    v.source = source;
    v.dest = scratch;
    v.panorama = MP_UI_GetPanoramaMode() != 0;
    v.tail = MP_MakePixelTail(params, layerSlot);
    TaskParams = TaskFuncParams{};
    TaskParams.endx = (int)width;
    TaskParams.params = params;
    TaskParams.vars = &v;
}

} // namespace

extern "C" {

void MP_TaskPre1_calcPixelDeNoiseAverage(TaskFuncParams tp)
{
    const AverageVars &v = *static_cast<const AverageVars *>(tp.vars);
    const float e = v.strength + 0.005f;
    for (int i = tp.starty; i < tp.endy; ++i)
        MP_temp_table[i] = powf((float)i * MP_SAMPLE_TO_UNIT, e);
}

void MP_TaskPre2_calcPixelDeNoiseAverage(TaskFuncParams tp)
{
    fillCurveTable(MP_temp2_table, tp.starty, tp.endy, tp.params->p[1]);
}

void MP_Task_calcPixelDeNoiseAverage(TaskFuncParams tp) { averageRows<true>(tp); }
void MP_Task_calcPixelDeNoiseAverageReduced(TaskFuncParams tp) { averageRows<false>(tp); }
void MP_Task_calcPixelSubDeNoiseAverage(TaskFuncParams tp) { subAverageRows<true>(tp); }
void MP_Task_calcPixelSubDeNoiseAverageReduced(TaskFuncParams tp) { subAverageRows<false>(tp); }

int MP_calcPixelDeNoiseAverage(unsigned int width, unsigned int height, unsigned short *source,
                               unsigned short *dest, unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut,
                               MP_Params *params)
{
    const float strength = params->p[0][0];
    auto *scratch = static_cast<unsigned short *>(MP_UpdateBuffer((size_t)width * (size_t)height * 6));
    if (!scratch)
        return -1;
    if (MP_calcPrepareGeometry(width, height, 3, params) != 0)
        return -1;
    setPass(width, height, source, scratch, params, 2);
    TaskParamsV.strength = strength;
    MP_RunTableRanges(MP_TaskPre1_calcPixelDeNoiseAverage, TaskParams, 65536);
    MP_RunTableRanges(MP_TaskPre2_calcPixelDeNoiseAverage, TaskParams, 65536);
    const bool full = MP_UseFullPass(params, 2) != 0;
    MP_RunMainRowBlocks(full ? MP_Task_calcPixelDeNoiseAverage : MP_Task_calcPixelDeNoiseAverageReduced,
                        TaskParams, (int)height, 64, 4);
    copyImage(dest, scratch, width, height);
    return 0;
}

int MP_calcPixelSubDeNoiseAverage(unsigned int width, unsigned int height, unsigned short *source,
                                  unsigned short *dest, unsigned int bytesPerPixelIn,
                                  unsigned int bytesPerPixelOut, MP_Params *params)
{
    const float amount = params->p[0][0];
    const float meanShare = params->p[1][0];
    if (MP_calcPrepareGeometry(width, height, 2, params) != 0)
        return -1;
    auto *scratch = static_cast<unsigned short *>(MP_UpdateBuffer((size_t)width * (size_t)height * 6));
    if (!scratch)
        return -1;
    setPass(width, height, source, scratch, params, -1);
    TaskParamsV.meanShare = meanShare;
    TaskParamsV.amount = amount;
    MP_RunMainRowBlocks(params->geometry_needed ? MP_Task_calcPixelSubDeNoiseAverage
                                                : MP_Task_calcPixelSubDeNoiseAverageReduced,
                        TaskParams, (int)height, 64, 8);
    copyImage(dest, scratch, width, height);
    return 0;
}

} // extern "C"
