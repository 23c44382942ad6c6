// Gap fill denoise ("Entrauschen (Gap Fill)"): pixels whose neighbourhood
// differs from them by a little (but not by nothing) become a mix of the
// neighbourhood's median and mean, in several runs with falling thresholds,
// followed by one layer and geometry pass.
#include "MP_calc.h"
#include "kernels/denoise/MP_denoise3x3.h"

#include <cstdlib>

using namespace MP_denoise3x3;

namespace {

struct GapfillVars {
    unsigned int width, height;
    int radius;                  // window radius (1)
    const unsigned short *input; // this run's input
    unsigned short *output;      // this run's output
    float threshold;             // t_j
    float lower;                 // lo_j
    float softening;             // s_j
    // Final pass.
    const unsigned short *source;
    const unsigned short *filtered;
    unsigned short *dest;
    MP_PixelTail tail;
};

GapfillVars TaskParamsV;
TaskFuncParams TaskParams;

template <bool Geometry, bool Panorama> void gapfillRows(const TaskFuncParams &tp)
{
    const GapfillVars &v = *static_cast<const GapfillVars *>(tp.vars);
    const MP_Params *params = tp.params;
    const LumWeights lw = lumWeights(params, 16384.0f);
    const int width = (int)v.width, height = (int)v.height;
    const float meanFactor = v.softening * MP_SAMPLE_TO_UNIT * 0.11111111f;
    const float medianFactor = 1.0f - v.softening;
    Window w;
    for (int y = tp.starty; y < tp.endy; ++y) {
        windowRows(w, v.input, width, height, y);
        for (int x = 0; x < width; ++x) {
            windowColumns(w, width, x, Panorama);
            const unsigned short *src = w.at(1, 1);
            unsigned short *dst = v.output + ((size_t)y * (size_t)width + (size_t)x) * 3;
            if (Geometry && !(MP_PixelGeometryOpacity(v.tail, x, y) > 0.0f)) {
                dst[0] = src[0];
                dst[1] = src[1];
                dst[2] = src[2];
                continue;
            }
            const MP_RGBf c = MP_LoadRGB16(src);
            const int lc = lumFloat(params, c);
            int64_t maxDiff = 0;
            for (int dy = 0; dy < 3; ++dy)
                for (int dx = 0; dx < 3; ++dx) {
                    int64_t d = lw.of(w.at(dy, dx)) - lc;
                    d = d < 0 ? -d : d;
                    maxDiff = d > maxDiff ? d : maxDiff;
                }
            const float e = (float)maxDiff * MP_SAMPLE_TO_UNIT;
            MP_RGBf out = c;
            if (v.lower <= e && e < v.threshold) {
                const float m = MP_temp2_table[lc & 0xFFFF];
                const auto fill = [&](float cc, int ch) {
                    return cc * (1.0f - m) +
                           ((float)sum9(w, ch) * meanFactor + (float)median9(w, ch) * medianFactor * MP_SAMPLE_TO_UNIT) * m;
                };
                out = MP_RGBf{fill(c.r, 0), fill(c.g, 1), fill(c.b, 2)};
            }
            MP_StoreRGB16(dst, out);
        }
    }
}

} // namespace

extern "C" {

void MP_TaskPre2_calcPixelDeNoiseGapfill(TaskFuncParams tp)
{
    fillCurveTable(MP_temp2_table, tp.starty, tp.endy, tp.params->p[3]);
}

void MP_Task_calcPixelDeNoiseGapfill(TaskFuncParams tp) { gapfillRows<true, false>(tp); }
void MP_Task_calcPixelDeNoiseGapfillReduced(TaskFuncParams tp) { gapfillRows<false, false>(tp); }
void MP_Task_calcPixelDeNoiseGapfillPanorama(TaskFuncParams tp) { gapfillRows<true, true>(tp); }
void MP_Task_calcPixelDeNoiseGapfillReducedPanorama(TaskFuncParams tp) { gapfillRows<false, true>(tp); }

void MP_TaskLayer_calcPixelDeNoiseGapfill(TaskFuncParams tp)
{
    const GapfillVars &v = *static_cast<const GapfillVars *>(tp.vars);
    const size_t width = v.width;
    for (int y = tp.starty; y < tp.endy; ++y)
        for (int x = 0; x < (int)width; ++x) {
            const size_t i = ((size_t)y * width + (size_t)x) * 3;
            const MP_RGBf c = MP_LoadRGB16(v.source + i);
            MP_StoreRGB16(v.dest + i, MP_ApplyLayerAndGeometry(v.tail, x, y, c, MP_LoadRGB16(v.filtered + i)));
        }
}

int MP_calcPixelDeNoiseGapfill(unsigned int width, unsigned int height, unsigned short *source,
                               unsigned short *dest, unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut,
                               MP_Params *params)
{
    const float threshold = params->p[0][0];
    const int runs = (int)(params->p[1][0] * 9.0f + 0.1f) + 1;
    const float softening = params->p[2][0];
    const size_t bytes = (size_t)width * (size_t)height * 6;
    auto *imageA = static_cast<unsigned short *>(MP_UpdateBuffer(bytes));
    auto *imageB = static_cast<unsigned short *>(std::malloc(bytes));
    if (!imageA || !imageB || MP_calcPrepareGeometry(width, height, 5, params) != 0) {
        std::free(imageB);
        return -1;
    }
    GapfillVars &v = TaskParamsV;
    TaskParams = TaskFuncParams{};
    TaskParams.endx = (int)width;
    TaskParams.params = params;
    TaskParams.vars = &v;
    MP_RunTableRanges(MP_TaskPre2_calcPixelDeNoiseGapfill, TaskParams, 65536);

    v.width = width;
    v.height = height;
    v.radius = 1;
    v.tail = MP_MakePixelTail(params, 4);
    const bool geometry = params->geometry_needed != 0;
    const bool panorama = MP_UI_GetPanoramaMode() != 0;
    MP_TaskFunc task;
    if (panorama)
        task = geometry ? MP_Task_calcPixelDeNoiseGapfillPanorama : MP_Task_calcPixelDeNoiseGapfillReducedPanorama;
    else
        task = geometry ? MP_Task_calcPixelDeNoiseGapfill : MP_Task_calcPixelDeNoiseGapfillReduced;
    const unsigned short *input = source;
    unsigned short *output = imageA;
    for (int j = 0; j < runs; ++j) {
        v.threshold = threshold * (float)(runs - j) / (float)runs;
        v.softening = (float)(runs - j) * softening / (float)runs;
        v.lower = v.threshold / 4.0f <= 0.02f ? v.threshold / 4.0f : 0.02f;
        v.input = input;
        v.output = output;
        MP_RunMainRowBlocks(task, TaskParams, (int)height, 64, 0);
        MP_ReportProgress((float)(j + 1) / (float)runs);
        input = output;
        output = output == imageA ? imageB : imageA;
    }

    if (MP_UseFullPass(params, 4)) {
        v.source = source;
        v.filtered = input;
        v.dest = dest;
        MP_RunMainRowBlocks(MP_TaskLayer_calcPixelDeNoiseGapfill, TaskParams, (int)height, 64, 0);
    } else {
        copyImage(dest, input, width, height);
    }
    std::free(imageB);
    return 0;
}

} // extern "C"
