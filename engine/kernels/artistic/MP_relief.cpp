// Relief lighting: the luminance read as a height field, its slope measured
// with signed window weights, a surface normal lit by a directional light,
// and the light response turned into colour (plastic sheen, wax, the light
// tuner, an added reflector, and the soft relief with its tint).
#include "MP_blur.h"
#include "MP_calc.h"
#include "MP_imagepasses.h"
#include "kernels/artistic/MP_artistic.h"
#include "kernels/artistic/MP_slopewindow.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

extern "C" {
void MP_TaskPre2_calcPixelPlastics(TaskFuncParams tp);
void MP_TaskPre2_calcPixelWaxPaint(TaskFuncParams tp);
void MP_TaskPre2_calcPixelLightTuner(TaskFuncParams tp);
void MP_TaskPre2_calcPixelAddReflector(TaskFuncParams tp);
void MP_TaskPre3_calcPixelSoftRelief(TaskFuncParams tp);
void MP_TaskPre2_calcPixelSoftRelief(TaskFuncParams tp);
void MP_TaskPre1_calcPixelPlastics(TaskFuncParams tp);
void MP_TaskPre1_calcPixelWaxPaint(TaskFuncParams tp);
void MP_TaskPre1_calcPixelLightTuner(TaskFuncParams tp);
void MP_TaskPre1_calcPixelSoftRelief(TaskFuncParams tp);
void MP_Task_calcPixelPlastics(TaskFuncParams tp);
void MP_Task_calcPixelPlasticsReduced(TaskFuncParams tp);
void MP_Task_calcPixelWaxPaint(TaskFuncParams tp);
void MP_Task_calcPixelWaxPaintReduced_split(TaskFuncParams tp);
void MP_Task_calcPixelLightTuner(TaskFuncParams tp);
void MP_Task_calcPixelLightTunerReduced_split(TaskFuncParams tp);
void MP_Task_calcPixelAddReflector(TaskFuncParams tp);
void MP_Task_calcPixelAddReflectorReduced_split(TaskFuncParams tp);
void MP_Task_calcPixelSoftRelief(TaskFuncParams tp);
void MP_Task_calcPixelSoftReliefReduced(TaskFuncParams tp);
}

namespace {

enum class Relief { Plastics, WaxPaint, LightTuner, AddReflector, SoftRelief };

struct ReliefVars {
    MP_EffectRun run;
    Relief kind = Relief::Plastics;
    MP_SlopeWindow window;
    float lightx = 0.0f, lighty = 0.0f, lightz = 0.1f;
    float lightLength = 0.1f;      // |L|
    float exponent = 1.0f;         // e
    float F = 10.0f;               // slope normalisation
    float nz = 1.0f;               // normal's z component
    MP_RGBf reflector{};           // AddReflector
    float tintStrength = 0.0f;     // SoftRelief s
    MP_RGBf tint{};                // SoftRelief T
    float *plane = nullptr;        // luminance plane
    short *soft = nullptr;         // SoftRelief: 15-bit luminance, blurred
};

ReliefVars TaskParamsV;

const ReliefVars &varsOf(const TaskFuncParams &tp) { return *static_cast<const ReliefVars *>(tp.vars); }

// --- Luminance plane --------------------------------------------------------

void luminanceRows(const TaskFuncParams &tp)
{
    const ReliefVars &v = varsOf(tp);
    if (v.kind != Relief::WaxPaint) {
        MP_LuminanceFloatRows(v.run.source, v.plane, (int)v.run.width, tp.starty, tp.endy, tp.params);
        return;
    }
    // The wax relief: the plain channel sum weighted by red alone.
    const uint64_t wr = MP_MakeLumWeights14(tp.params).r;
    const size_t W = v.run.width;
    for (size_t i = (size_t)tp.starty * W; i < (size_t)tp.endy * W; ++i) {
        const unsigned short *px = v.run.source + 3 * i;
        v.plane[i] = (float)(uint32_t)(((uint64_t)px[0] + px[1] + px[2]) * wr >> 14) * MP_SAMPLE_TO_UNIT;
    }
}

void softLuminanceRows(const TaskFuncParams &tp)
{
    const ReliefVars &v = varsOf(tp);
    const MP_LumWeights14 w = MP_MakeLumWeights14(tp.params);
    const size_t W = v.run.width;
    for (size_t i = (size_t)tp.starty * W; i < (size_t)tp.endy * W; ++i) {
        const unsigned short *px = v.run.source + 3 * i;
        const uint64_t s = ((uint64_t)px[0] * w.r + (uint64_t)px[1] * w.g + (uint64_t)px[2] * w.b) >> 15;
        v.soft[i] = (short)std::min<uint64_t>(s, 32767);
    }
}

void softPlaneRows(const TaskFuncParams &tp)
{
    const ReliefVars &v = varsOf(tp);
    const size_t W = v.run.width;
    for (size_t i = (size_t)tp.starty * W; i < (size_t)tp.endy * W; ++i)
        v.plane[i] = (float)v.soft[i] / 32768.0f;
}

// Light response: (i / 65535)^e (1 + e / 2).
void responseEntries(const TaskFuncParams &tp)
{
    const float e = varsOf(tp).exponent;
    const float gain = 1.0f + e / 2.0f;
    for (int i = tp.starty; i < tp.endy; ++i)
        MP_temp_table[i] = powf((float)i * MP_SAMPLE_TO_UNIT, e) * gain;
}

// --- Slopes -------------------------------------------------------------------

struct SlopeAcc {
    float Y0;
    const float *w = MP_SlopeWeights(), *aw = MP_SlopeWeightsAbs();
    float Sx = 0.0f, Ax = 0.0f, Sy = 0.0f, Ay = 0.0f;
    void sample(float m, int kx, int ky)
    {
        const float d = Y0 - m;
        Sx += d * w[kx];
        Ax += aw[kx];
        Sy += d * w[ky];
        Ay += aw[ky];
    }
    void endRow(int, int) {}
};

struct SlopeLanes {
    MP_f8 Y0;
    const float *w = MP_SlopeWeights(), *aw = MP_SlopeWeightsAbs();
    MP_f8 Sx{}, Sy{};
    float Ax = 0.0f, Ay = 0.0f; // the same for every lane
    void sample(MP_f8 m, int kx, int ky)
    {
        const MP_f8 d = Y0 - m;
        Sx += d * w[kx];
        Ax += aw[kx];
        Sy += d * w[ky];
        Ay += aw[ky];
    }
    void endRow(int, int) {}
};

// The centre luminance: the plane, or for the soft relief the unblurred
// luminance of the source pixel.
inline float centre(const ReliefVars &v, const MP_Params *params, size_t i)
{
    if (v.kind != Relief::SoftRelief)
        return v.plane[i];
    const unsigned short *px = v.run.source + 3 * i;
    return params->lumr * ((float)px[0] * MP_SAMPLE_TO_UNIT) + params->lumg * ((float)px[1] * MP_SAMPLE_TO_UNIT) +
           params->lumb * ((float)px[2] * MP_SAMPLE_TO_UNIT);
}

// --- Colour ---------------------------------------------------------------------

// One tint step of the soft relief.
inline MP_RGBf tintStep(const ReliefVars &v, const MP_Params *params, MP_RGBf X, MP_RGBf P)
{
    const MP_RGBf U{v.tint.r + X.r, v.tint.g + X.g, v.tint.b + X.b};
    const float len2 = U.r * U.r + U.g * U.g + U.b * U.b;
    MP_RGBf N{0.57734996f, 0.57734996f, 0.57734996f};
    if (len2 > 0.0f) {
        const float len = sqrtf(len2);
        N = MP_RGBf{U.r / len, U.g / len, U.b / len};
    }
    const float lx = params->lumr * X.r + params->lumg * X.g + params->lumb * X.b;
    const float ln = params->lumr * N.r + params->lumg * N.g + params->lumb * N.b;
    const float s = v.tintStrength;
    const float u = s * lx / (ln + 0.001f);
    const float k = 1.0f - s;
    return MP_RGBf{N.r * u + k * P.r, N.g * u + k * P.g, N.b * u + k * P.b};
}

// The effect colour of a pixel from its colour c, its centre luminance and
// the light response M.
inline MP_RGBf effectColour(const ReliefVars &v, const MP_Params *params, MP_RGBf c, float Y0, float M)
{
    switch (v.kind) {
    case Relief::Plastics:
        return MP_RGBf{c.r > M ? c.r : M, c.g > M ? c.g : M, c.b > M ? c.b : M};
    case Relief::WaxPaint:
    case Relief::LightTuner:
        return MP_RGBf{c.r * M, c.g * M, c.b * M};
    case Relief::AddReflector: {
        const MP_RGBf &q = v.reflector;
        const float mx = std::max(q.r, std::max(q.g, q.b)) + 0.001f;
        const auto add = [&](float cc, float qc) { return cc + qc / mx * 0.95f * Y0 * M * v.lightLength; };
        return MP_RGBf{add(c.r, q.r), add(c.g, q.g), add(c.b, q.b)};
    }
    case Relief::SoftRelief: {
        const MP_RGBf P{c.r * M, c.g * M, c.b * M};
        const MP_RGBf t = tintStep(v, params, tintStep(v, params, P, P), P);
        return MP_RGBf{MP_Clamp01(t.r), MP_Clamp01(t.g), MP_Clamp01(t.b)};
    }
    }
    return c;
}

// Light response M of a pixel from its slope sums.
inline float lightResponse(const ReliefVars &v, float Sx, float Ax, float Sy, float Ay)
{
    const float dx = Ax > 0.0f ? v.F * Sx / Ax : Sx;
    const float dy = Ay > 0.0f ? v.F * Sy / Ay : Sy;
    const float a = (dx * v.lightx + dy * v.lighty + v.nz * v.lightz) /
                    (sqrtf(dx * dx + dy * dy + v.nz * v.nz) * v.lightLength);
    if (v.kind == Relief::AddReflector)
        return powf(fabsf(a), 4.001f) * (1.0f + 4.001f / 2.0f);
    const float ai = 65535.0f * a;
    int idx = ai == ai ? (int)std::min(fabsf(ai), 65535.0f) : 0;
    return MP_temp_table[idx];
}

// Stores pixel i: the blend tail (full variant), trunc(sample x M) (reduced
// wax and light tuner) or the limited effect colour.
inline void storePixel(const ReliefVars &v, const MP_Params *params, size_t i, int x, int y, float Y0, float M)
{
    const unsigned short *src = v.run.source + 3 * i;
    unsigned short *dst = v.run.dest + 3 * i;
    if (v.run.full) {
        MP_FullPassPixel(v.run.tail, src, dst, x, y, [&](MP_RGBf c) { return effectColour(v, params, c, Y0, M); });
    } else if (v.kind == Relief::WaxPaint || v.kind == Relief::LightTuner) {
        for (int k = 0; k < 3; ++k) {
            const float p = (float)src[k] * M;
            dst[k] = p > 65535.0f ? 65535 : (unsigned short)(int)p;
        }
    } else {
        MP_StoreRGB16(dst, effectColour(v, params, MP_LoadRGB16(src), Y0, M));
    }
}

void reliefRows(const TaskFuncParams &tp)
{
    const ReliefVars &v = varsOf(tp);
    const MP_Params *params = tp.params;
    const size_t W = v.run.width;
    for (int y = tp.starty; y < tp.endy; ++y) {
        const size_t row = (size_t)y * W;
        MP_SlopeRow(
            v.window,
            [&](int x) {
                const float Y0 = centre(v, params, row + x);
                SlopeAcc acc{Y0};
                MP_SlopeWalk(v.window, x, y, acc);
                storePixel(v, params, row + x, x, y, Y0, lightResponse(v, acc.Sx, acc.Ax, acc.Sy, acc.Ay));
            },
            [&](int x) {
                MP_f8 Y0;
                for (int j = 0; j < MP_SLOPE_LANES; ++j)
                    Y0[j] = centre(v, params, row + x + j);
                SlopeLanes acc{Y0};
                MP_SlopeWalkLanes(v.window, x, y, acc);
                for (int j = 0; j < MP_SLOPE_LANES; ++j)
                    storePixel(v, params, row + x + j, x + j, y, Y0[j],
                               lightResponse(v, acc.Sx[j], acc.Ax, acc.Sy[j], acc.Ay));
            });
    }
}

// Radius from a size times the preview scaling and the calculation quality,
// limited to 1..50.
int reliefRadius(float size, const MP_Params *params)
{
    const float k = size * params->previewscalingfactor * params->unit_kernel_multiplier;
    if (!(k >= 1.0f))
        return 1;
    return k < (float)MP_MAX_LT_KERNELSIZE ? (int)k : MP_MAX_LT_KERNELSIZE;
}

int runRelief(Relief kind, unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
              MP_Params *params)
{
    if (width == 0 || height == 0)
        return 0;
    const auto slider = [&](int slot, int i = 0) { return MP_EffectSlider(params, slot, i); };

    int K, geometrySlot = 4;
    float exponent, lightx, lighty, lightz = 0.1f;
    switch (kind) {
    case Relief::AddReflector:
        K = reliefRadius(25.0f, params);
        exponent = 4.001f;
        lightx = (slider(0, 0) - 0.5f) * 0.5f;
        lighty = (slider(0, 1) - 0.5f) * 0.5f;
        lightz = 0.15f;
        geometrySlot = 3;
        break;
    case Relief::SoftRelief:
        K = reliefRadius(50.0f * slider(0), params);
        exponent = 1.5f * slider(1) + 0.001f;
        lightx = (slider(4, 0) - 0.5f) * 0.95f;
        lighty = (slider(4, 1) - 0.5f) * 0.95f;
        geometrySlot = 7;
        break;
    case Relief::LightTuner:
        K = reliefRadius(50.0f * slider(0), params);
        exponent = 2.0f * slider(1) + 0.001f;
        lightx = (slider(2, 0) - 0.5f) * 0.5f;
        lighty = (slider(2, 1) - 0.5f) * 0.5f;
        break;
    default:
        K = reliefRadius(50.0f * slider(0), params);
        exponent = 2.0f * slider(1) + 0.001f;
        lightx = slider(2, 0) - 0.5f;
        lighty = slider(2, 1) - 0.5f;
        break;
    }

    const size_t pixels = (size_t)width * (size_t)height;
    float *plane = static_cast<float *>(MP_UpdateBuffer(pixels * sizeof(float)));
    if (!plane)
        return -1;
    MP_EffectBuffer<short> soft;
    if (kind == Relief::SoftRelief) {
        soft = MP_EffectAlloc<short>(pixels);
        if (!soft)
            return -1;
    }

    ReliefVars &v = TaskParamsV;
    if (MP_BeginKernelRun(v.run, width, height, source, dest, params, geometrySlot) != 0)
        return -1;
    v.kind = kind;
    v.lightx = lightx;
    v.lighty = lighty;
    v.lightz = lightz;
    v.lightLength = sqrtf(lightx * lightx + lighty * lighty + lightz * lightz);
    v.exponent = exponent;
    v.F = kind == Relief::SoftRelief ? 40.0f
          : (kind == Relief::LightTuner || kind == Relief::AddReflector) ? 1.0f
                                                                         : 10.0f;
    v.nz = kind == Relief::AddReflector ? 0.125f : 1.0f;
    v.reflector = MP_RGBf{slider(1, 2), slider(1, 3), slider(1, 4)};
    v.tintStrength = slider(3);
    v.tint = MP_RGBf{slider(5, 2), slider(5, 3), slider(5, 4)};
    v.plane = plane;
    v.soft = soft.get();

    if (kind == Relief::SoftRelief) {
        MP_EffectRowPass(v.run, MP_TaskPre3_calcPixelSoftRelief, &v);
        const float b = slider(2);
        const int r = (int)(0.5f * (float)std::max(width, height) * (0.001f + 0.05f * b));
        if (r > 0) {
            MP_Params blur{};
            blur.p[0][0] = (float)(2 * r);
            blur.p[1][0] = 2.0f;
            MP_BlurSignedShortBufferNoClip((int)width, (int)height, v.soft, v.soft, 2, 2, &blur);
        }
        MP_EffectRowPass(v.run, MP_TaskPre2_calcPixelSoftRelief, &v);
    } else {
        MP_EffectRowPass(v.run,
                           kind == Relief::Plastics       ? MP_TaskPre2_calcPixelPlastics
                           : kind == Relief::WaxPaint     ? MP_TaskPre2_calcPixelWaxPaint
                           : kind == Relief::LightTuner   ? MP_TaskPre2_calcPixelLightTuner
                                                          : MP_TaskPre2_calcPixelAddReflector,
                           &v);
    }

    MP_FillSlopeWeightRows(K, (kind == Relief::LightTuner || kind == Relief::AddReflector) ? MP_SLOPE_WEIGHTS_BELL
                                                                                           : MP_SLOPE_WEIGHTS_HARMONIC);
    MP_SetSlopeWindow(v.window, (int)width, (int)height, K, MP_UI_GetPanoramaMode(), plane, params);

    switch (kind) {
    case Relief::Plastics:
        MP_EffectTablePass(v.run, MP_TaskPre1_calcPixelPlastics, &v);
        MP_RunKernelMainPass(v.run, MP_Task_calcPixelPlastics, MP_Task_calcPixelPlasticsReduced, &v, 64, 1);
        break;
    case Relief::WaxPaint:
        MP_EffectTablePass(v.run, MP_TaskPre1_calcPixelWaxPaint, &v);
        MP_RunKernelMainPass(v.run, MP_Task_calcPixelWaxPaint, MP_Task_calcPixelWaxPaintReduced_split, &v, 64, 1);
        break;
    case Relief::LightTuner:
        MP_EffectTablePass(v.run, MP_TaskPre1_calcPixelLightTuner, &v);
        MP_RunKernelMainPass(v.run, MP_Task_calcPixelLightTuner, MP_Task_calcPixelLightTunerReduced_split, &v, 64,
                             1);
        break;
    case Relief::AddReflector:
        MP_RunKernelMainPass(v.run, MP_Task_calcPixelAddReflector, MP_Task_calcPixelAddReflectorReduced_split, &v,
                             64, 1);
        break;
    case Relief::SoftRelief:
        MP_EffectTablePass(v.run, MP_TaskPre1_calcPixelSoftRelief, &v);
        MP_RunKernelMainPass(v.run, MP_Task_calcPixelSoftRelief, MP_Task_calcPixelSoftReliefReduced, &v, 64, 1);
        break;
    }
    return 0;
}

} // namespace

extern "C" {

void MP_TaskPre2_calcPixelPlastics(TaskFuncParams tp) { luminanceRows(tp); }
void MP_TaskPre2_calcPixelWaxPaint(TaskFuncParams tp) { luminanceRows(tp); }
void MP_TaskPre2_calcPixelLightTuner(TaskFuncParams tp) { luminanceRows(tp); }
void MP_TaskPre2_calcPixelAddReflector(TaskFuncParams tp) { luminanceRows(tp); }
void MP_TaskPre3_calcPixelSoftRelief(TaskFuncParams tp) { softLuminanceRows(tp); }
void MP_TaskPre2_calcPixelSoftRelief(TaskFuncParams tp) { softPlaneRows(tp); }

void MP_TaskPre1_calcPixelPlastics(TaskFuncParams tp) { responseEntries(tp); }
void MP_TaskPre1_calcPixelWaxPaint(TaskFuncParams tp) { responseEntries(tp); }
void MP_TaskPre1_calcPixelLightTuner(TaskFuncParams tp) { responseEntries(tp); }
void MP_TaskPre1_calcPixelSoftRelief(TaskFuncParams tp) { responseEntries(tp); }

// Every main pass runs the same rows: the run's variant decides the store,
// and each row is cut into border and interior columns.
void MP_Task_calcPixelPlastics(TaskFuncParams tp) { reliefRows(tp); }
void MP_Task_calcPixelPlasticsReduced(TaskFuncParams tp) { reliefRows(tp); }
void MP_Task_calcPixelWaxPaint(TaskFuncParams tp) { reliefRows(tp); }
void MP_Task_calcPixelWaxPaintReduced_split(TaskFuncParams tp) { reliefRows(tp); }
void MP_Task_calcPixelLightTuner(TaskFuncParams tp) { reliefRows(tp); }
void MP_Task_calcPixelLightTunerReduced_split(TaskFuncParams tp) { reliefRows(tp); }
void MP_Task_calcPixelAddReflector(TaskFuncParams tp) { reliefRows(tp); }
void MP_Task_calcPixelAddReflectorReduced_split(TaskFuncParams tp) { reliefRows(tp); }
void MP_Task_calcPixelSoftRelief(TaskFuncParams tp) { reliefRows(tp); }
void MP_Task_calcPixelSoftReliefReduced(TaskFuncParams tp) { reliefRows(tp); }

int MP_calcPixelPlastics(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                         unsigned int, unsigned int, MP_Params *params)
{
    return runRelief(Relief::Plastics, width, height, source, dest, params);
}

int MP_calcPixelWaxPaint(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                         unsigned int, unsigned int, MP_Params *params)
{
    return runRelief(Relief::WaxPaint, width, height, source, dest, params);
}

int MP_calcPixelLightTuner(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                           unsigned int, unsigned int, MP_Params *params)
{
    return runRelief(Relief::LightTuner, width, height, source, dest, params);
}

int MP_calcPixelAddReflector(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                             unsigned int, unsigned int, MP_Params *params)
{
    return runRelief(Relief::AddReflector, width, height, source, dest, params);
}

int MP_calcPixelSoftRelief(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                           unsigned int, unsigned int, MP_Params *params)
{
    return runRelief(Relief::SoftRelief, width, height, source, dest, params);
}

} // extern "C"

int MP_RunWaxPaintStage(unsigned int width, unsigned int height, unsigned short *image, const MP_Params &run,
                        const MP_WaxPaintStage &stage)
{
    MP_EffectBuffer<MP_Params> record = MP_EffectAlloc<MP_Params>(1);
    if (!record)
        return -1;
    MP_Params &p = *record.get();
    p = run;
    p.p[0][0] = stage.radius;
    p.p[1][0] = stage.exponent;
    p.p[2][0] = stage.lightX;
    p.p[2][1] = stage.lightY;
    p.p[3][0] = stage.layerMode;
    p.p[3][1] = stage.layerOpacity;
    for (int i = 0; i < MP_PARAM_VALUES; ++i)
        p.p[4][i] = stage.geometry ? stage.geometry[i] : 0.0f;
    return MP_calcPixelWaxPaint(width, height, image, image, 6, 6, &p);
}
