// Exposure, brightness and gamma kernels: a synthetic over- or
// under-exposure, the re-exposure of a picture from one exposure value to
// another, brightness / contrast / gamma weighted by a luminance curve, and
// a gamma that grows with the distance from a line. Every kernel here reads
// each pixel alone, so source and destination may be one buffer.
#include "kernels/tone/MP_tone.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

struct ExposureVars : MP_ImageVars {
    float c = 0.0f, e = 0.0f;           // synthetic exposure: strength, exponent
    float k = 0.0f;                     // re-exposure exponent
    uint16_t *reexpose = nullptr;       // re-exposure table
    float B = 0.0f, C = 0.0f, G = 0.0f; // brightness, contrast, gamma
    float q = 0.0f;                     // tilt gamma: exponent of the distance weight
    float x1 = 0.0f, y1 = 0.0f, dx = 0.0f, dy = 0.0f, R = 0.0f; // the line
};

ExposureVars TaskParamsV;

const ExposureVars &vars(const TaskFuncParams &p) { return MP_PassVars<ExposureVars>(p); }

TaskFuncParams passTemplate(MP_Params *params, unsigned int width)
{
    return MP_PassTemplate(params, &TaskParamsV, width);
}

// ---------------------------------------------------------------------------
// SyntheticExposePicture
// ---------------------------------------------------------------------------

// Exposure factor by luminance: (i / 65535)^(e - 1). Entry 0 is infinite
// when brightening; the luminance offset keeps every read at 65 or above.
void MP_TaskPre1_calcPixelSyntheticExposePicture(TaskFuncParams p)
{
    const float e1 = vars(p).e - 1.0f;
    for (int i = p.starty; i < p.endy; ++i)
        MP_temp_table[i] = powf((float)i * MP_SAMPLE_TO_UNIT, e1);
}

inline float exposureFactor(const MP_Params *params, MP_RGBf s)
{
    const float L = params->lumr * s.r + params->lumg * s.g + params->lumb * s.b + 0.001f;
    return MP_temp_table[MP_UnitIndex(L)];
}

// Brightening: s f + c / 2, white above 1. Darkening: s f - c / 8, black
// below 0.
template <bool Brighten> void syntheticRows(TaskFuncParams p)
{
    const ExposureVars &v = vars(p);
    const float lift = v.c * 0.5f, drop = v.c * 0.125f;
    MP_ForEachPixel(p, v.width, [&](int, int, size_t i) {
        const MP_RGBf s = MP_LoadRGB16(v.source + i);
        const float f = exposureFactor(p.params, s);
        const float ch[3] = {s.r, s.g, s.b};
        for (int c = 0; c < 3; ++c) {
            const float x = Brighten ? ch[c] * f + lift : ch[c] * f - drop;
            if (Brighten)
                v.dest[i + c] = x > 1.0f ? (uint16_t)65535 : (uint16_t)(int)(x * 65535.0f);
            else
                v.dest[i + c] = x < 0.0f ? (uint16_t)0 : (uint16_t)(int)(x * 65535.0f);
        }
    });
}
void MP_Task1_calcPixelSyntheticExposePicture(TaskFuncParams p) { syntheticRows<true>(p); }
void MP_Task2_calcPixelSyntheticExposePicture(TaskFuncParams p) { syntheticRows<false>(p); }

// ---------------------------------------------------------------------------
// ReExposePicture
// ---------------------------------------------------------------------------

void MP_TaskPre_calcPixelReExposePicture(TaskFuncParams p)
{
    const ExposureVars &v = vars(p);
    for (int i = p.starty; i < p.endy; ++i)
        v.reexpose[i] = (uint16_t)(int)(powf((float)i * MP_SAMPLE_TO_UNIT, v.k) * 65535.0f);
}

void MP_Task_calcPixelReExposePicture(TaskFuncParams p)
{
    const ExposureVars &v = vars(p);
    const size_t n0 = 3 * (size_t)p.starty * v.width, n1 = 3 * (size_t)p.endy * v.width;
    for (size_t i = n0; i < n1; ++i)
        v.dest[i] = v.reexpose[v.source[i]];
}

// An exposure value limited to 0..1; not a number counts as 0.5 (as taken).
float exposureValue(float p) { return p == p ? std::clamp(p, 0.0f, 1.0f) : 0.5f; }

// ---------------------------------------------------------------------------
// BasicTools
// ---------------------------------------------------------------------------

// Brightness and contrast around 0.5, then the gamma curve of MP_temp_table,
// each mixed with the sample by the mask weight of the luminance.
inline MP_RGBf basicToolsEffect(const ExposureVars &v, const MP_Params *params, MP_RGBf s)
{
    const float w = MP_temp2_table[MP_WrappedIndex(MP_Luminance(params, s) * 65535.0f)];
    const float keep = 1.0f - w;
    auto channel = [&](float x) {
        const float y = ((x + v.B * w - 0.5f) * v.C + 0.5f) * w + x * keep;
        const int g = y < 0.0f ? 0 : (y > 1.0f ? 65535 : (int)(y * 65535.0f));
        return x * keep + w * MP_temp_table[g];
    };
    return MP_RGBf{channel(s.r), channel(s.g), channel(s.b)};
}

void MP_Task_calcPixelBasicTools(TaskFuncParams p)
{
    const ExposureVars &v = vars(p);
    MP_ForEachPixel(p, v.width, [&](int x, int y, size_t i) {
        MP_FullPassPixel(v.tail, v.source + i, v.dest + i, x, y,
                         [&](MP_RGBf s) { return basicToolsEffect(v, p.params, s); });
    });
}

void MP_Task_calcPixelBasicToolsReduced(TaskFuncParams p)
{
    const ExposureVars &v = vars(p);
    MP_ForEachPixel(p, v.width, [&](int, int, size_t i) {
        MP_StoreRGB16(v.dest + i, basicToolsEffect(v, p.params, MP_LoadRGB16(v.source + i)));
    });
}

// ---------------------------------------------------------------------------
// TiltGamma
// ---------------------------------------------------------------------------

// The gamma in sample units, entry 0 computed from 1.
void MP_TaskPre165535_calcPixelTiltGamma(TaskFuncParams p)
{
    const float G0 = vars(p).G;
    for (int i = p.starty; i < p.endy; ++i)
        MP_itemp_table[i] = (int)(powf((float)std::max(i, 1) * MP_SAMPLE_TO_UNIT, G0) * 65535.0f);
}

// Weight of the gamma at (px, py): the squared distance from the line
// through both points, raised to q.
inline float lineWeight(const ExposureVars &v, float px, float py)
{
    const float ax = px - v.x1, ay = py - v.y1;
    const float t = (ax * v.dx + ay * v.dy) * v.R;
    const float ex = ax - t * v.dx, ey = ay - t * v.dy;
    return powf(ex * ex + ey * ey, v.q);
}

void MP_Task_calcPixelTiltGamma(TaskFuncParams p)
{
    const ExposureVars &v = vars(p);
    const float invW = 1.0f / (float)v.width;
    MP_ForEachPixel(p, v.width, [&](int x, int y, size_t i) {
        MP_FullPassPixel(v.tail, v.source + i, v.dest + i, x, y, [&](MP_RGBf s) {
            const float w = lineWeight(v, (float)x * invW, (float)y / (float)v.height);
            auto channel = [&](float ch) {
                const float g = MP_temp_table[MP_UnitIndex(ch)];
                return w > 1.0f ? g : w * g + ch * (1.0f - w);
            };
            return MP_RGBf{channel(s.r), channel(s.g), channel(s.b)};
        });
    });
}

void MP_Task_calcPixelTiltGammaReduced(TaskFuncParams p)
{
    const ExposureVars &v = vars(p);
    const float step = 1.0f / (float)v.width;
    for (int y = p.starty; y < p.endy; ++y) {
        const float py = (float)y / (float)v.height;
        float px = 0.0f;
        size_t i = 3 * (size_t)y * v.width;
        for (int x = 0; x < v.width; ++x, i += 3, px += step) {
            const float w = lineWeight(v, px, py);
            const uint32_t A = w > 1.0f ? 16384u : (uint32_t)(int)(w * 16384.0f);
            for (int c = 0; c < 3; ++c) {
                const uint32_t n = v.source[i + c];
                v.dest[i + c] = (uint16_t)((n * (16384u - A) + (uint32_t)MP_itemp_table[n] * A) >> 14);
            }
        }
    }
}

} // namespace

extern "C" {

int MP_calcPixelSyntheticExposePicture(unsigned int width, unsigned int height, unsigned short *source,
                                       unsigned short *dest, unsigned int bytesPerPixelIn,
                                       unsigned int bytesPerPixelOut, MP_Params *params)
{
    const float p0 = params->p[0][0];
    const bool brighten = p0 > 0.5f;
    ExposureVars &v = TaskParamsV;
    v.c = brighten ? (p0 - 0.5f) * 2.0f : (0.5f - p0) * 2.0f;
    v.e = brighten ? 1.0f / (1.0f + 2.0f * v.c) : 1.0f + 2.0f * v.c;
    v.width = (int)width;
    v.source = source;
    v.dest = dest;
    const TaskFuncParams t = passTemplate(params, width);
    MP_RunTableRanges(MP_TaskPre1_calcPixelSyntheticExposePicture, t, MP_TONE_TABLE);
    MP_RunRowBands(brighten ? MP_Task1_calcPixelSyntheticExposePicture : MP_Task2_calcPixelSyntheticExposePicture, t,
                   0, (int)height);
    return 0;
}

int MP_calcPixelReExposePicture(unsigned int width, unsigned int height, unsigned short *source,
                                unsigned short *dest, unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut,
                                MP_Params *params)
{
    auto *table = static_cast<uint16_t *>(std::malloc(MP_TONE_TABLE * sizeof(uint16_t)));
    if (!table)
        return -1;
    // Exposure values of 1.5 or more would make the bases non-positive.
    const float a = MP_pow((1.0f - exposureValue(params->p[0][0])) + 0.5f, 1.3f);
    const float b = MP_pow((1.0f - exposureValue(params->p[1][0])) + 0.5f, 1.3f);
    ExposureVars &v = TaskParamsV;
    v.k = (1.0f / a) * b;
    v.width = (int)width;
    v.source = source;
    v.dest = dest;
    v.reexpose = table;
    const TaskFuncParams t = passTemplate(params, width);
    MP_RunTableRanges(MP_TaskPre_calcPixelReExposePicture, t, MP_TONE_TABLE);
    MP_RunRowBands(MP_Task_calcPixelReExposePicture, t, 0, (int)height);
    std::free(table);
    v.reexpose = nullptr;
    return 0;
}

int MP_calcPixelBasicTools(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                           unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut, MP_Params *params)
{
    MP_KernelRun run;
    return MP_RunPointKernel(run, width, height, source, dest, params, 5, MP_Task_calcPixelBasicTools,
                             MP_Task_calcPixelBasicToolsReduced, &TaskParamsV, [&] {
                                 ExposureVars &v = TaskParamsV;
                                 v.take(run);
                                 v.B = (params->p[0][0] - 0.5f) * 2.0f;
                                 v.C = params->p[1][0] * 2.0f;
                                 v.G = (1.0f - params->p[2][0]) * 1.99f + 0.005f;
                                 if (v.G >= 1.0f)
                                     v.G = v.G * v.G;
                                 MP_RunPowerTablePass(v.G);
                                 MP_RunSplineTablePass(params, 3, MP_temp2_table);
                             });
}

int MP_calcPixelTiltGamma(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                          unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut, MP_Params *params)
{
    MP_KernelRun run;
    return MP_RunPointKernel(run, width, height, source, dest, params, 4, MP_Task_calcPixelTiltGamma,
                             MP_Task_calcPixelTiltGammaReduced, &TaskParamsV, [&] {
                                 ExposureVars &v = TaskParamsV;
                                 v.take(run);
                                 float G0 = (1.0f - params->p[0][0]) * 1.8f + 0.1f;
                                 if (G0 > 1.0f)
                                     G0 = G0 * G0 * G0;
                                 v.G = G0;
                                 v.q = (params->p[1][0] * 2.0f + 1.0f) * 0.5f;
                                 v.x1 = params->p[2][0];
                                 v.y1 = params->p[2][1];
                                 v.dx = params->p[2][2] - v.x1;
                                 v.dy = params->p[2][3] - v.y1;
                                 const float D = v.dx * v.dx + v.dy * v.dy;
                                 v.R = D > 0.0f ? 1.0f / D : 999.99994f;
                                 if (run.full)
                                     MP_RunPowerTablePass(G0);
                                 else
                                     MP_RunTableRanges(MP_TaskPre165535_calcPixelTiltGamma,
                                                       passTemplate(params, width), MP_TONE_TABLE);
                             });
}

} // extern "C"
