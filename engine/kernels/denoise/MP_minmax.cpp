// Luminance-ratio denoise on a 3 x 3 step: the min/max filter runs the step
// once, the iterative filter runs the variance denoise and then repeats the
// step with a falling strength.
//
// The step: where the luminance range of a pixel's 3 x 3 neighbourhood is
// small, the pixel's colour is scaled by the ratio of the neighbourhood's mean
// luminance to its own, so luminance noise evens out while the colour's
// proportions stay; where the range is large the pixel stays.
#include "kernels/denoise/MP_morph.h"
#include "kernels/denoise/MP_bilateral.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

struct MinMaxVars {
    int width = 0, height = 0;
    float t = 0.0f;                   // the step's strength
    bool panorama = false;            // columns wrap around
    const uint16_t *source = nullptr; // colour input of the step
    uint16_t *dest = nullptr;         // output of the step
    const uint16_t *plane = nullptr;  // luminance plane of the step's input
    const uint16_t *blendSource = nullptr; // final blend: the kernel's source
    MP_PixelTail tail{};
    const MP_Params *params = nullptr;
};

MinMaxVars TaskParamsV;

constexpr float kMeanFactor = 0.111111f;

const MinMaxVars &vars(const TaskFuncParams &p) { return *static_cast<const MinMaxVars *>(p.vars); }

// The strength's powers, computed once per task.
struct StepShape {
    float b;    // powf(t, 0.25)
    float gain; // 1 + (1 - powf(t, 4)) x 10
    explicit StepShape(float t)
    {
        const float d = powf(t, 4.0f);
        b = powf(t, 0.25f);
        gain = 1.0f + (1.0f - d) * 10.0f;
    }
};

// Colour factor o of the pixel (x, y) of the plane's row pointers. meanOf(L)
// gives 0.111111 / (L + 0.001).
template <class MeanOf>
inline float stepFactor(const StepShape &sh, const uint16_t *rowUp, const uint16_t *row, const uint16_t *rowDown,
                        int x, int xm, int xp, MeanOf meanOf)
{
    const int L = row[x];
    float m = 1.0f;
    if (L != 0) {
        const int v[9] = {rowUp[xm], rowUp[x], rowUp[xp], row[xm], row[x], row[xp], rowDown[xm], rowDown[x], rowDown[xp]};
        int hi = v[0], lo = v[0], sum = v[0];
        for (int k = 1; k < 9; ++k) {
            hi = std::max(hi, v[k]);
            lo = std::min(lo, v[k]);
            sum += v[k];
        }
        if (hi != lo) {
            float r = (float)(hi - lo) * MP_SAMPLE_TO_UNIT * sh.gain;
            r = std::min(r, 1.0f);
            m = 1.0f - sh.b + ((float)sum * meanOf(L) * (1.0f - r) + r) * sh.b;
        }
    }
    const float k = MP_temp2_table[L];
    return 1.0f - k + k * m;
}

inline uint16_t scaleSample(uint16_t v, float o)
{
    const float s = (float)v * o;
    if (!(s > 0.0f))
        return 0;
    if (s > 65535.0f)
        return 65535;
    return (uint16_t)(int)s;
}

// Runs the step over the task's rows; pixel(x, y, i, o) writes one pixel.
template <class MeanOf, class Pixel>
inline void stepRows(const MinMaxVars &v, int y0, int y1, MeanOf meanOf, Pixel pixel)
{
    const StepShape sh(v.t);
    const int w = v.width;
    for (int y = y0; y < y1; ++y) {
        const uint16_t *row = v.plane + (size_t)y * w;
        const uint16_t *up = v.plane + (size_t)std::max(y - 1, 0) * w;
        const uint16_t *down = v.plane + (size_t)std::min(y + 1, v.height - 1) * w;
        for (int x = 0; x < w; ++x) {
            const int xm = x > 0 ? x - 1 : (v.panorama ? w - 1 : 0);
            const int xp = x < w - 1 ? x + 1 : (v.panorama ? 0 : w - 1);
            pixel(x, y, (size_t)y * w + x, [&] { return stepFactor(sh, up, row, down, x, xm, xp, meanOf); });
        }
    }
}

const auto kTableMean = [](int L) { return MP_temp_table[L]; };
const auto kComputedMean = [](int L) { return kMeanFactor / ((float)L + 0.001f); };

// Reduced step: each channel scaled by o, limited to 0..65535.
template <class MeanOf> void reducedStep(const MinMaxVars &v, int y0, int y1, MeanOf meanOf)
{
    stepRows(v, y0, y1, meanOf, [&](int, int, size_t i, auto factor) {
        const float o = factor();
        const uint16_t *s = v.source + 3 * i;
        uint16_t *d = v.dest + 3 * i;
        d[0] = scaleSample(s[0], o);
        d[1] = scaleSample(s[1], o);
        d[2] = scaleSample(s[2], o);
    });
}

MinMaxVars makeVars(unsigned int width, unsigned int height, MP_Params *params)
{
    MinMaxVars v;
    v.width = (int)width;
    v.height = (int)height;
    v.panorama = MP_UI_GetPanoramaMode() != 0;
    v.params = params;
    return v;
}

} // namespace

extern "C" {

void MP_TaskPre2_calcPixelDeNoiseMinMax(TaskFuncParams p)
{
    const MinMaxVars &v = vars(p);
    MP_LuminanceRows(v.source, const_cast<uint16_t *>(v.plane), v.width, p.starty, p.endy, v.params);
}

void MP_TaskPre2_calcPixelDeNoiseIterative(TaskFuncParams p) { MP_TaskPre2_calcPixelDeNoiseMinMax(p); }

void MP_TaskPre1_calcPixelDeNoiseMinMax(TaskFuncParams p)
{
    MP_BilateralMaskCurve(p.starty, p.endy, p.params, 1);
    for (int i = p.starty; i < p.endy; ++i)
        MP_temp_table[i] = kMeanFactor / ((float)i + 0.001f);
}

void MP_TaskPre1_calcPixelDeNoiseIterative(TaskFuncParams p) { MP_BilateralMaskCurve(p.starty, p.endy, p.params, 3); }

void MP_Task_calcPixelDeNoiseMinMaxReduced(TaskFuncParams p) { reducedStep(vars(p), p.starty, p.endy, kTableMean); }

void MP_Task_calcPixelDeNoiseIterative(TaskFuncParams p) { reducedStep(vars(p), p.starty, p.endy, kComputedMean); }

void MP_Task_calcPixelDeNoiseMinMax(TaskFuncParams p)
{
    const MinMaxVars &v = vars(p);
    stepRows(v, p.starty, p.endy, kTableMean, [&](int x, int y, size_t i, auto factor) {
        MP_FullPassPixel(v.tail, v.source + 3 * i, v.dest + 3 * i, x, y, [&](MP_RGBf c) {
            const float o = factor();
            return MP_RGBf{c.r * o, c.g * o, c.b * o};
        });
    });
}

void MP_Task_blendPixelDeNoiseIterative(TaskFuncParams p)
{
    const MinMaxVars &v = vars(p);
    MP_BlendEffectRows(v.tail, v.blendSource, v.source, v.dest, v.width, p.starty, p.endy);
}

int MP_calcPixelDeNoiseMinMax(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                              unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut, MP_Params *params)
{
    if (width == 0 || height == 0)
        return 0;
    const float s = params->p[0][0];
    auto *plane = static_cast<uint16_t *>(MP_UpdateBuffer((size_t)width * 2 * height));
    if (!plane)
        return -1;
    if (MP_calcPrepareGeometry(width, height, 3, params) != 0)
        return -1;

    MinMaxVars &v = TaskParamsV;
    v = makeVars(width, height, params);
    v.source = source;
    v.dest = dest;
    v.plane = plane;
    const TaskFuncParams tmpl = MP_MorphTemplate(params, &TaskParamsV);
    MP_RunRowBands(MP_TaskPre2_calcPixelDeNoiseMinMax, tmpl, 0, (int)height);
    MP_RunTableRanges(MP_TaskPre1_calcPixelDeNoiseMinMax, tmpl, 65536);

    v.t = powf(s, 0.25f) * 0.99f;
    v.tail = MP_MakePixelTail(params, 2);
    const MP_TaskFunc pass =
        MP_UseFullPass(params, 2) ? MP_Task_calcPixelDeNoiseMinMax : MP_Task_calcPixelDeNoiseMinMaxReduced;
    MP_RunMainRowBlocks(pass, tmpl, (int)height, 64, 8);
    return 0;
}

int MP_calcPixelDeNoiseIterative(unsigned int width, unsigned int height, unsigned short *source,
                                 unsigned short *dest, unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut,
                                 MP_Params *params)
{
    if (width == 0 || height == 0)
        return 0;
    const int repetitions = std::max(1, (int)(params->p[1][0] * 9.0f + 1.0f));
    const float w = 0.99f * params->p[2][0];

    // The variance stage's record: strength as its edge exponent, the mask
    // curve, a plain layer and no geometry.
    MP_Params *stage = static_cast<MP_Params *>(std::malloc(sizeof(MP_Params)));
    const size_t pixels = (size_t)width * height;
    // Image A, image B (6 bytes per pixel each) and the luminance plane.
    auto *buffer = static_cast<uint16_t *>(std::malloc(pixels * 14));
    if (!stage || !buffer) {
        std::free(stage);
        std::free(buffer);
        return -1;
    }
    *stage = *params;
    stage->p[1][0] = params->p[2][0];
    std::memcpy(stage->p[2], params->p[3], sizeof(stage->p[2]));
    stage->p[3][0] = 0.0f;
    stage->p[3][1] = 100.0f;
    std::memset(stage->p[4], 0, sizeof(stage->p[4]));

    uint16_t *imageA = buffer;
    uint16_t *imageB = buffer + pixels * 3;
    uint16_t *plane = buffer + pixels * 6;

    // The variance stage reports over the first half of the kernel's range.
    _progressdelta *= 0.5f;
    // The variance denoise as the kernel table binds it (tests may bind a stand-in).
    const MP_KernelDriver variance = MP_GetKernelDriver("MP_calcPixelDeNoiseVariance");
    const int stageResult = variance ? variance(width, height, source, imageA, bytesPerPixelIn, bytesPerPixelOut, stage)
                                     : -1;
    std::free(stage);
    // Without the variance result image A holds no picture.
    if (stageResult != 0) {
        std::free(buffer);
        return -1;
    }
    _progressstart += _progressdelta;

    if (MP_calcPrepareGeometry(width, height, 5, params) != 0) {
        std::free(buffer);
        return -1;
    }
    MinMaxVars &v = TaskParamsV;
    v = makeVars(width, height, params);
    v.plane = plane;
    const TaskFuncParams tmpl = MP_MorphTemplate(params, &TaskParamsV);
    MP_RunTableRanges(MP_TaskPre1_calcPixelDeNoiseIterative, tmpl, 65536);

    for (int i = 0; i < repetitions; ++i) {
        v.source = imageA;
        MP_RunRowBands(MP_TaskPre2_calcPixelDeNoiseIterative, tmpl, 0, (int)height);
        v.t = w - (float)i * w / (float)repetitions;
        v.dest = imageB;
        MP_RunMainRowBlocks(MP_Task_calcPixelDeNoiseIterative, tmpl, (int)height, 64, 0);
        std::memcpy(imageA, imageB, pixels * 6);
        MP_ReportProgress((float)(i + 1) / (float)repetitions);
    }

    v.tail = MP_MakePixelTail(params, 4);
    v.blendSource = source;
    v.source = imageA;
    v.dest = dest;
    MP_RunMainRowBlocks(MP_Task_blendPixelDeNoiseIterative, tmpl, (int)height, 64, 0);
    std::free(buffer);
    return 0;
}

} // extern "C"
