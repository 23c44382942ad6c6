// Lightning flash: a bolt with branches along a line the user places. The
// bolt is a damped random walk drawn as soft discs into a float light
// buffer; the streaks are added onto the photograph, a blurred copy of them
// is added again as a glowing aura, and the result is blended over the
// source. The walk draws from the engine's one random generator after a
// fixed seed and a variant slider, so the same controls give the same bolt.
#include "MP_blur.h"
#include "MP_calc.h"
#include "MP_kernels.h"
#include "MP_runtime.h"
#include "kernels/MP_effectframe.h"
#include "kernels/structure/MP_lightkernels.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// Number of MP_calcFlash calls now active (the recursion depth); no branch
// is spawned while it is at the limit.
int _flashes = 0;
constexpr int kMaxActiveBolts = 300;

// Positions beyond this many pixels from the origin draw no disc (and are
// never converted to int).
constexpr float kFarAway = 1073741824.0f;

// 2^-14: a draw of 0..32767 less 16384 becomes a kick in [-1, 1).
constexpr float kStepUnit = 1.0f / 16384.0f;

struct FlashVars {
    MP_EffectRun run;
    float gain = 1.0f;                   // weight of the light in an add pass
    const unsigned short *from = nullptr; // image read by an add pass
    unsigned short *to = nullptr;         // image written by an add pass
    float *light = nullptr;
    const unsigned short *effect = nullptr; // the effect image, for the layer pass
};

FlashVars TaskParamsV;

const FlashVars &varsOf(const TaskFuncParams &tp) { return *static_cast<const FlashVars *>(tp.vars); }

void clearRows(TaskFuncParams p)
{
    const FlashVars &v = varsOf(p);
    const size_t row = 3 * (size_t)v.run.width;
    std::memset(v.light + row * (size_t)p.starty, 0,
                row * (size_t)(p.endy - p.starty) * sizeof(float));
}

// One soft disc of radius R (brightness c) centred on pixel (px, py),
// clipped to the image: weight (1 - d^2 / R^2)^4 inside it.
void drawDisc(float *light, int width, int height, int64_t px, int64_t py, int r, float R, float c, float cR,
              float cG, float cB)
{
    const int64_t y0 = std::max<int64_t>(0, py - r), y1 = std::min<int64_t>(height - 1, py + r);
    const int64_t x0 = std::max<int64_t>(0, px - r), x1 = std::min<int64_t>(width - 1, px + r);
    const float R2 = R * R;
    for (int64_t iy = y0; iy <= y1; ++iy)
        for (int64_t ix = x0; ix <= x1; ++ix) {
            const float q = (float)((ix - px) * (ix - px) + (iy - py) * (iy - py)) / R2;
            if (!(q < 1.0f))
                continue;
            const float t = 1.0f - q;
            const float w = t * t * t * t;
            float *l = light + 3 * ((size_t)iy * (size_t)width + (size_t)ix);
            l[0] += cR * c * w;
            l[1] += cG * c * w;
            l[2] += cB * c * w;
        }
}

} // namespace

extern "C" {

// One bolt and, depth first, its branches. Positions and steps count in
// units of sqrt(preview factor) pixels.
void MP_calcFlash(float *light, int mainBolt, int width, int height, MP_Params *params, float J, float T, float L,
                  float dL, float N0, float dN, float x, float y, float dx, float dy, float cR, float cG, float cB)
{
    const float iF = 1.0f / sqrtf(MP_EffectPreviewFactor(params));
    ++_flashes;
    if (!(L >= 0.001f) || !(T > 0.0f)) {
        --_flashes;
        return;
    }
    const float L95 = L * 0.95f, L05 = L * 0.05f;
    const float bx = dx * 0.125f, by = dy * 0.125f;
    float life = L, N = N0, vx = dx, vy = dy;
    do {
        const float fx = x * iF, fy = y * iF;
        const bool near = fabsf(fx) < kFarAway && fabsf(fy) < kFarAway;
        const int64_t px = near ? (int64_t)fx : 0, py = near ? (int64_t)fy : 0;
        float G = 1.0f;
        if (near && params->geometry_needed != 0 && px >= 0 && px < width && py >= 0 && py < height)
            G = MP_GeometryOpacity((int)px, (int)py, params);
        const float R = T * G;
        float c = life;
        if (mainBolt && life > L95)
            c = (L - life) * life / L05; // fade-in over the first 5 % of the life
        const int r = MP_EffectTrunc(R, 0, 1 << 30);
        if (near && (r >= 1 || T < 1.0f))
            drawDisc(light, width, height, px, py, r, R, c, cR, cG, cB);

        x += vx;
        y += vy;
        const int a = MP_rand(), b = MP_rand();
        const float m = 0.5f * life + 0.5f;
        vx = 0.875f * ((float)((a & 0x7fff) - 0x4000) * kStepUnit * 0.5f * m * J / iF + vx) + bx;
        vy = 0.875f * ((float)((b & 0x7fff) - 0x4000) * kStepUnit * 0.5f * m * J / iF + vy) + by;
        life -= dL;
        N += dN;
        if (_flashes < kMaxActiveBolts) {
            const int e = MP_rand() & 0x7fff;
            if (e < MP_EffectTrunc(32767.0f * N, INT_MIN, INT_MAX)) {
                const float u = (float)(MP_rand() & 0x7fff) / 32767.0f * 0.25f + 0.5f;
                MP_calcFlash(light, 0, width, height, params, J, T * u, life * u, 0.001f, N0, dN, x, y,
                             (dx + vx) * 0.5f, (dy + vy) * 0.5f, cR, cG, cB);
            }
        }
    } while (life >= 0.001f);
    --_flashes;
}

// out = image x 1/65535 + gain x light per sample, saturated at 65535.
void MP_TaskAddGlow_calcPixelFlash(TaskFuncParams p)
{
    const FlashVars &v = varsOf(p);
    const size_t first = 3 * (size_t)v.run.width * (size_t)p.starty;
    const size_t end = 3 * (size_t)v.run.width * (size_t)p.endy;
    const float gain = v.gain;
    for (size_t i = first; i < end; ++i) {
        const float out = (float)v.from[i] * MP_SAMPLE_TO_UNIT + gain * v.light[i];
        v.to[i] = out > 1.0f ? (unsigned short)65535 : (unsigned short)(int)(out * 65535.0f);
    }
}

// The effect image over the source by layer mode and opacity (no geometry:
// the geometry acts through the streak radius), into dest.
void MP_TaskLayer_calcPixelFlash(TaskFuncParams p)
{
    const FlashVars &v = varsOf(p);
    const MP_PixelTail &tail = v.run.tail;
    const size_t first = (size_t)v.run.width * (size_t)p.starty, end = (size_t)v.run.width * (size_t)p.endy;
    for (size_t px = first; px < end; ++px) {
        const size_t i = 3 * px;
        MP_StoreRGB16(v.run.dest + i, MP_LayerBlendOpacity(tail.mode, MP_LoadRGB16(v.run.source + i),
                                                           MP_LoadRGB16(v.effect + i), tail.opacity));
    }
}

// Slots: thickness p[0], length p[1], branching p[2], aura p[3], jitter
// p[4], variant p[5] (sliders 0..1), course p[6][0..3] (start and end,
// relative to the image, limited to 0..1 so the walk stays bounded),
// colour p[7][2..4], layer slot 8, geometry slot 9. Prints the times of its
// five stages. dest is written only at the end, so source and dest may be
// one buffer.
int MP_calcPixelFlash(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                      unsigned int, unsigned int, MP_Params *params)
{
    if (MP_EffectIsEmpty(width, height))
        return 0;
    const float s = MP_EffectPreviewFactor(params), F = sqrtf(s);
    const float T = (1.0f + MP_EffectSlider(params, 0) * 15.0f) * s;
    const float L = MP_EffectSlider(params, 1);
    const float dN = powf(MP_EffectSlider(params, 2), 1.5f) * 7e-5f;
    const float aura = MP_EffectSlider(params, 3);
    const int K = MP_EffectTrunc((float)std::min(width, height) * 0.45f * aura * s, 0, INT_MAX);
    const float J = MP_EffectSlider(params, 4) * 2.0f;
    const int seedSteps = MP_EffectTrunc(MP_EffectSlider(params, 5) * 1000.0f, 0, 1000);
    float course[4];
    for (int i = 0; i < 4; ++i)
        course[i] = (MP_EffectSlider(params, 6, i) * 1.04f - 0.02f) * F;
    const float cR = MP_EffectSlider(params, 7, 2), cG = MP_EffectSlider(params, 7, 3),
                cB = MP_EffectSlider(params, 7, 4);

    float *light = static_cast<float *>(MP_UpdateBuffer(MP_EffectImageBytes(width, height) * 2));
    MP_EffectBuffer<unsigned short> effect = light ? MP_EffectAlloc<unsigned short>(MP_EffectSamples(width, height))
                                                   : nullptr;
    FlashVars &v = TaskParamsV;
    if (!light || !effect || MP_BeginKernelRun(v.run, width, height, source, dest, params, 9) != 0) {
        MP_ReportProgress(1.0f);
        return -1;
    }
    v.light = light;

    MP_EffectStepTimer timer;
    MP_EffectRowPass(v.run, clearRows, &v);
    timer.step("Clear Buffer");

    MP_UI_SetRandomSeed(305419896);
    for (int i = 0; i < seedSteps; ++i) {
        const int a = MP_rand(), b = MP_rand();
        MP_UI_SetRandomSeed(((a & 0x7fff) << 16) + (b & 0x7fff));
    }
    _flashes = 0;
    const float W = (float)width, H = (float)height;
    const float DX = (course[2] - course[0]) * W, DY = (course[3] - course[1]) * H;
    const float len = sqrtf(DX * DX + DY * DY);
    // A line of no length has no direction: it draws nothing.
    if (len > 0.0f) {
        const float k = F * 0.70710677f / len;
        MP_calcFlash(light, 1, (int)width, (int)height, params, J, T, L, F * 0.5f / len, 0.0f, dN, course[0] * W,
                     course[1] * H, DX * k, DY * k, cR, cG, cB);
    }
    timer.step("Calc Streaks");
    MP_ReportProgress(0.1f);

    v.gain = 1.0f;
    v.from = source;
    v.to = effect.get();
    MP_EffectBandedPass(v.run, MP_TaskAddGlow_calcPixelFlash, &v, 64, 0);
    timer.step("Add Streaks to Image");
    MP_ReportProgress(0.2f);

    // Eight compounding box passes soften the streaks into the aura.
    MP_MT_BlurFloat3BufferKernelSize(K, 8, (int)width, (int)height, light, light, 12, 12);
    timer.step("gauss-soften Aura");

    v.gain = 13.0f * aura;
    v.from = effect.get();
    MP_EffectBandedPass(v.run, MP_TaskAddGlow_calcPixelFlash, &v, 64, 0);
    timer.step("Add Aura to Image");
    MP_ReportProgress(0.9f);

    if (v.run.full) {
        v.effect = effect.get();
        MP_EffectBandedPass(v.run, MP_TaskLayer_calcPixelFlash, &v, 64, 0);
    } else {
        MP_EffectCopyBack(v.run, effect.get());
    }
    v.light = nullptr;
    v.from = v.effect = nullptr;
    v.to = nullptr;
    MP_ReportProgress(1.0f);
    return 0;
}

} // extern "C"
