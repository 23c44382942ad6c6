// 3 x 3 median denoise ("Entrauschen (Median)"), per colour channel, mixed
// with the pixel by strength and mask curve.
#include "MP_calc.h"
#include "kernels/denoise/MP_denoise3x3.h"

#include <cstdlib>

using namespace MP_denoise3x3;

namespace {

struct MedianVars {
    float strength; // d: share of the median
    unsigned int width, height;
    int radius;     // window radius (1)
    const unsigned short *source;
    unsigned short *dest; // the temporary image
    MP_PixelTail tail;
};

MedianVars TaskParamsV;
TaskFuncParams TaskParams;

// Full passes work on the 0..1 scale with layer blending and geometry,
// reduced passes on the 16-bit scale; panorama passes wrap the columns.
template <bool Full, bool Panorama> void medianRows(const TaskFuncParams &tp)
{
    const MedianVars &v = *static_cast<const MedianVars *>(tp.vars);
    const MP_Params *params = tp.params;
    const int width = (int)v.width, height = (int)v.height;
    const float d = v.strength, keep = 1.0f - d;
    Window w;
    for (int y = tp.starty; y < tp.endy; ++y) {
        windowRows(w, v.source, width, height, y);
        for (int x = tp.startx; x < tp.endx; ++x) {
            windowColumns(w, width, x, Panorama);
            const unsigned short *src = w.at(1, 1);
            unsigned short *dst = v.dest + ((size_t)y * (size_t)width + (size_t)x) * 3;
            const MP_RGBf c = MP_LoadRGB16(src);
            const float m = MP_temp2_table[lumFloat(params, c) & 0xFFFF];
            if (Full) {
                MP_FullPassPixel(v.tail, src, dst, x, y, [&](MP_RGBf c0) {
                    const auto mix = [&](float cc, int ch) {
                        float r = (float)median9(w, ch) * MP_SAMPLE_TO_UNIT * d + cc * keep;
                        if (m < 1.0f)
                            r = cc * (1.0f - m) + r * m;
                        return r;
                    };
                    return MP_RGBf{mix(c0.r, 0), mix(c0.g, 1), mix(c0.b, 2)};
                });
            } else {
                for (int ch = 0; ch < 3; ++ch) {
                    const float cc = (float)src[ch];
                    float r = (float)median9(w, ch) * d + cc * keep;
                    if (m < 1.0f)
                        r = cc * (1.0f - m) + r * m;
                    dst[ch] = (unsigned short)(r <= 0.0f ? 0 : (r >= 65535.0f ? 65535 : (int)r));
                }
            }
        }
    }
}

} // namespace

extern "C" {

void MP_TaskPre2_calcPixelDeNoiseMedian(TaskFuncParams tp)
{
    fillCurveTable(MP_temp2_table, tp.starty, tp.endy, tp.params->p[1]);
}

void MP_Task_calcPixelDeNoiseMedian(TaskFuncParams tp) { medianRows<true, false>(tp); }
void MP_Task_calcPixelDeNoiseMedianReduced(TaskFuncParams tp) { medianRows<false, false>(tp); }
void MP_Task_calcPixelDeNoiseMedianPanorama(TaskFuncParams tp) { medianRows<true, true>(tp); }
void MP_Task_calcPixelDeNoiseMedianReducedPanorama(TaskFuncParams tp) { medianRows<false, true>(tp); }

int MP_calcPixelDeNoiseMedian(unsigned int width, unsigned int height, unsigned short *source,
                              unsigned short *dest, unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut,
                              MP_Params *params)
{
    const float strength = params->p[0][0];
    auto *image = static_cast<unsigned short *>(std::malloc((size_t)width * (size_t)height * 6));
    if (!image)
        return -1;
    if (MP_calcPrepareGeometry(width, height, 3, params) != 0) {
        std::free(image);
        return -1;
    }
    MedianVars &v = TaskParamsV;
    TaskParams = TaskFuncParams{};
    TaskParams.startx = 0;
    TaskParams.endx = (int)width;
    TaskParams.params = params;
    TaskParams.vars = &v;
    MP_RunTableRanges(MP_TaskPre2_calcPixelDeNoiseMedian, TaskParams, 65536);

    const bool full = MP_UseFullPass(params, 2) != 0;
    v.strength = strength;
    v.width = width;
    v.height = height;
    v.radius = 1;
    v.source = source;
    v.dest = image;
    v.tail = MP_MakePixelTail(params, 2);
    MP_TaskFunc task;
    if (MP_UI_GetPanoramaMode())
        task = full ? MP_Task_calcPixelDeNoiseMedianPanorama : MP_Task_calcPixelDeNoiseMedianReducedPanorama;
    else
        task = full ? MP_Task_calcPixelDeNoiseMedian : MP_Task_calcPixelDeNoiseMedianReduced;
    MP_RunMainRowBlocks(task, TaskParams, (int)height, 64, 8);

    copyImage(dest, image, width, height);
    std::free(image);
    return 0;
}

} // extern "C"
