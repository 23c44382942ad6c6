// Mandelbrot picture: one colour whose brightness follows the escape count,
// the set itself black.
#include "MP_calc.h"
#include "kernels/artistic/MP_artistic.h"

#include <cmath>

namespace {

struct MandelbrotVars {
    MP_EffectRun run;
    int limit;             // iteration limit N
    float offset;          // colour offset o
    float left, top;       // view edges on the real and imaginary axes
    float spanX, spanY;    // view spans
    float halfRowStep;     // rows closer to the real axis lie on it
    MP_RGBf colour;        // drawing colour, largest channel 1
};

MandelbrotVars TaskParamsV;

// Colour of the point c = (cr, ci).
inline MP_RGBf mandelbrotColour(const MandelbrotVars &v, float cr, float ci)
{
    float re = 0.0f, im = 0.0f;
    float sre = 1.0f, sim = 1.0f;
    int period = 1, q = 0, k = 0;
    bool inside = v.limit < 1;
    while (!inside) {
        const float nre = re * re - im * im + cr;
        const float nim = 2.0f * re * im + ci;
        re = nre;
        im = nim;
        if (fabsf(re - sre) < 1e-8f && fabsf(im - sim) < 1e-8f) {
            inside = true;
            break;
        }
        if (++q == period) {
            sre = re;
            sim = im;
            ++period;
            q = 0;
        }
        if (++k >= v.limit) {
            inside = true;
            break;
        }
        if (re * re + im * im >= 4.0f)
            break;
    }
    if (inside)
        return MP_RGBf{0.0f, 0.0f, 0.0f};
    const float t = fmodf((float)k * 0.00390625f + v.offset, 2.0f);
    const float phi = 1.0f - (t <= 1.0f ? t : 2.0f - t);
    return MP_RGBf{phi * v.colour.r, phi * v.colour.g, phi * v.colour.b};
}

void mandelbrotRows(const TaskFuncParams &tp)
{
    const MandelbrotVars &v = *static_cast<const MandelbrotVars *>(tp.vars);
    const size_t width = v.run.width;
    for (int y = tp.starty; y < tp.endy; ++y) {
        float ci = v.top + (float)y * v.spanY / (float)v.run.height;
        if (fabsf(ci) < v.halfRowStep)
            ci = 0.0f;
        const size_t row = (size_t)y * width * 3;
        for (int x = 0; x < (int)width; ++x) {
            const float cr = v.left + (float)x * v.spanX / (float)v.run.width;
            const size_t i = row + (size_t)x * 3;
            MP_EffectStorePixel(v.run, v.run.source + i, v.run.dest + i, x, y,
                                  [&] { return mandelbrotColour(v, cr, ci); });
        }
    }
}

} // namespace

extern "C" {

void MP_Task_calcPixelMandelbrot(TaskFuncParams tp) { mandelbrotRows(tp); }
void MP_Task_calcPixelMandelbrotReduced(TaskFuncParams tp) { mandelbrotRows(tp); }

int MP_calcPixelMandelbrot(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                           unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut, MP_Params *params)
{
    const float *p0 = params->p[0];
    const int limit = (int)(p0[0] * 9984.0f + 16.0f);
    const float zoom = (params->p[1][0] * 9900.0f + 100.0f) / 100.0f;
    const float offset = 2.0f * params->p[2][0];
    const float cx = params->p[3][0] * 3.3f - 2.3f;
    const float cy = params->p[3][1] * 2.6f - 1.3f;
    MP_RGBf colour{params->p[4][2] + 0.001f, params->p[4][3] + 0.001f, params->p[4][4] + 0.001f};
    float mx = colour.r > colour.g ? colour.r : colour.g;
    mx = mx > colour.b ? mx : colour.b;
    if (!(mx > 0.0f))
        mx = 0.001f;

    MandelbrotVars &v = TaskParamsV;
    if (MP_BeginKernelRun(v.run, width, height, source, dest, params, 6) != 0)
        return -1;
    v.limit = limit;
    v.offset = offset;
    v.left = cx - 1.65f / zoom;
    v.top = cy - 1.3f / zoom;
    v.spanX = (cx + 1.65f / zoom) - v.left;
    v.spanY = (cy + 1.3f / zoom) - v.top;
    v.halfRowStep = 0.5f * ((2.6f / zoom) / (float)height);
    v.colour = MP_RGBf{colour.r / mx, colour.g / mx, colour.b / mx};
    MP_RunKernelMainPass(v.run, MP_Task_calcPixelMandelbrot, MP_Task_calcPixelMandelbrotReduced, &v, 64, 1);
    return 0;
}

} // extern "C"
