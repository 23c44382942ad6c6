// Moon: a disc textured with the moon's surface, lit as a sphere from the
// direction of its phase, tinted by a colour temperature and surrounded by
// an additive glow, painted into a moon layer and added onto the
// photograph with a strength. In panorama mode the moon and its glow
// continue across the left and right edges.
#include "MP_calc.h"
#include "kernels/structure/MP_particles.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

// Largest magnitude of the moon's centre: beyond it the moon lies far
// outside the picture, and centre +- radius stays an int.
constexpr int kFarAway = 1 << 29;

struct MoonVars {
    MP_EffectRun run;
    const unsigned char *texture = nullptr;
    int texWidth = 0, texHeight = 0;
    unsigned short *layer = nullptr; // the moon layer
    int cx = 0, cy = 0;              // centre pixel
    bool panorama = false;
    int firstRow = 0;   // image row of a stage's row 0
    float radius = 1.0f; // C (disc) or C2 (glow)
    float Lx = 0.0f, Ly = 0.0f, Lz = 0.0f, L2 = 0.0f; // the light
    float colour[3] = {1.0f, 1.0f, 1.0f};
    float glow = 0.0f;        // g
    float phaseWeight = 0.0f; // v: 1.5 at full moon, 0 at new moon
    float strength = 0.0f;    // k of the final addition
};

MoonVars s_moon;

inline const MoonVars &varsOf(const TaskFuncParams &p) { return *static_cast<const MoonVars *>(p.vars); }

// Column cx + k of a stage: wrapped in panorama mode, else -1 outside.
inline int stageColumn(const MoonVars &v, int k)
{
    const int x = v.cx + k;
    if (v.panorama)
        return MP_WrapColumn(x, (int)v.run.width);
    return x >= 0 && x < (int)v.run.width ? x : -1;
}

// Columns k of -e .. e-1 that can land in the picture.
inline void stageColumns(const MoonVars &v, int e, int &k0, int &k1)
{
    k0 = -e, k1 = e;
    if (!v.panorama) {
        k0 = std::max(k0, -v.cx);
        k1 = std::min(k1, (int)v.run.width - v.cx);
    }
}

inline unsigned short toSample(float v) { return (unsigned short)MP_EffectTrunc(v, 0, 65535); }

// Runs a stage over the rows of the moon's (or glow's) square that lie in
// the picture: relative rows -R .. R-1 about the centre row.
void runStage(MoonVars &v, MP_TaskFunc task, int R)
{
    const int64_t y0 = std::max<int64_t>(0, (int64_t)v.cy - R);
    const int64_t y1 = std::min<int64_t>(v.run.height, (int64_t)v.cy + R);
    if (y1 <= y0)
        return;
    v.firstRow = (int)y0;
    MP_RunMainRowBlocks(task, MP_EffectTaskTemplate(v.run, &v), (int)(y1 - y0), 64, 0);
}

// Squared distance of (i, k) from the centre, as a float.
inline float distance2(int i, int k) { return (float)((int64_t)i * i + (int64_t)k * k); }

template <bool Full> void moonRows(const TaskFuncParams &p)
{
    const MoonVars &v = varsOf(p);
    const size_t w = v.run.width;
    const float k = v.strength;
    const uint32_t wk = (uint32_t)(int)(16384.0f * k);
    for (int y = p.starty; y < p.endy; ++y) {
        const size_t row = 3 * (size_t)y * w;
        const unsigned short *src = v.run.source + row, *moon = v.layer + row;
        unsigned short *dst = v.run.dest + row;
        if (!Full) {
            // s + m x k, capped.
            for (size_t i = 0; i < 3 * w; ++i) {
                const uint32_t s = src[i];
                const uint32_t t = (16384u - wk) * s + wk * (s + moon[i]);
                dst[i] = t > 0x3FFFFFFFu ? 65535 : (unsigned short)(t >> 14);
            }
            continue;
        }
        for (size_t x = 0; x < w; ++x) {
            const size_t i = 3 * x;
            const MP_RGBf M = MP_LoadRGB16(moon + i);
            MP_FullPassPixel(v.run.tail, src + i, dst + i, (int)x, y, [&](MP_RGBf S) {
                const auto add = [k](float m, float s) { return std::min(1.0f, (m + s) * k + s * (1.0f - k)); };
                return MP_RGBf{add(M.r, S.r), add(M.g, S.g), add(M.b, S.b)};
            });
        }
    }
}

} // namespace

extern "C" {

// The lit side of the disc: the moon texture stretched over the disc's
// square, shaded as a sphere and tinted, set into the moon layer.
void MP_Task_calcPixelMoonBase(TaskFuncParams p)
{
    const MoonVars &v = varsOf(p);
    const float C = v.radius, c = 1.0f / C;
    const int e = (int)(C + 1.0f);
    int k0, k1;
    stageColumns(v, e, k0, k1);
    for (int r = p.starty; r < p.endy; ++r) {
        const int y = v.firstRow + r, i = y - v.cy;
        const float ty = ((float)i / (float)e * 0.5f + 0.5f) * (float)v.texHeight;
        const float yi = c * (float)i;
        unsigned short *row = v.layer + 3 * (size_t)y * v.run.width;
        for (int k = k0; k < k1; ++k) {
            const float rho = sqrtf(distance2(i, k)) * c;
            if (!(rho < 1.0f))
                continue;
            const float z = sqrtf(1.0f - rho);
            const float xk = c * (float)k;
            const float V = v.Lx * xk + v.Ly * yi + v.Lz * z;
            if (!(V < 0.0f))
                continue;
            const float shade = -(V / sqrtf((xk * xk + yi * yi + z * z) * v.L2)) * z * 0.99f + 0.01f;
            const MP_RGBf t = MP_tex2D8intBilinear(v.texWidth, v.texHeight, v.texture,
                                                   ((float)k / (float)e * 0.5f + 0.5f) * (float)v.texWidth, ty);
            const int x = stageColumn(v, k);
            if (x < 0)
                continue;
            unsigned short *px = row + 3 * (size_t)x;
            px[0] = toSample(65535.0f * v.colour[0] * t.r * shade);
            px[1] = toSample(65535.0f * v.colour[1] * t.g * shade);
            px[2] = toSample(65535.0f * v.colour[2] * t.b * shade);
        }
    }
}

// The glow added onto the moon layer: fading linearly toward its rim and
// following the lit side.
void MP_Task_calcPixelMoonGlow(TaskFuncParams p)
{
    const MoonVars &v = varsOf(p);
    const float C2 = v.radius, c2 = 1.0f / C2;
    const int e2 = (int)(C2 + 1.0f);
    float gain[3];
    for (int ch = 0; ch < 3; ++ch)
        gain[ch] = v.colour[ch] * 65535.0f * v.glow * 0.25f;
    int k0, k1;
    stageColumns(v, e2, k0, k1);
    for (int r = p.starty; r < p.endy; ++r) {
        const int y = v.firstRow + r, i = y - v.cy;
        const float yi = (float)i * c2;
        unsigned short *row = v.layer + 3 * (size_t)y * v.run.width;
        for (int k = k0; k < k1; ++k) {
            const float rho = sqrtf(distance2(i, k)) * c2;
            if (!(rho < 1.0f))
                continue;
            const float K = 1.0f - rho;
            const float m = sqrtf(K);
            const float xk = (float)k * c2;
            const float N = xk * v.Lx + yi * v.Ly + v.Lz * m;
            if (!(N < 0.0f))
                continue;
            const float J =
                K * v.phaseWeight * (-(N / sqrtf((xk * xk + yi * yi + m * m) * v.L2)) * m * 0.99f + 0.01f);
            const int x = stageColumn(v, k);
            if (x < 0)
                continue;
            unsigned short *px = row + 3 * (size_t)x;
            for (int ch = 0; ch < 3; ++ch)
                px[ch] = (unsigned short)std::min(65535, px[ch] + MP_EffectTrunc(gain[ch] * J, 0, 65535));
        }
    }
}

void MP_Task_calcPixelMoon(TaskFuncParams p) { moonRows<true>(p); }
void MP_Task_calcPixelMoonReduced(TaskFuncParams p) { moonRows<false>(p); }

// Slots: p[0] size, p[1] phase (0 and 1 new moon, 0.5 full moon), p[2]
// strength, p[3] colour temperature, p[4] glow, p[5] centre position; layer
// slot 6, geometry slot 7. Texture 1 (8-bit) is the moon's surface. The
// main pass writes dest directly. -1 without the texture or the scratch
// image (the moon layer), nothing written.
int MP_calcPixelMoon(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                     unsigned int, unsigned int, MP_Params *params)
{
    if (MP_EffectIsEmpty(width, height))
        return 0;
    const float size = MP_EffectSlider(params, 0), phase = MP_EffectSlider(params, 1);
    const float strength = MP_EffectSlider(params, 2), temperature = MP_EffectSlider(params, 3);
    const float glow = MP_EffectSlider(params, 4);
    const float centreX = params->p[5][0], centreY = params->p[5][1];
    const float psf = MP_EffectPreviewFactor(params);

    unsigned short *layer = MP_EffectScratchImage(width, height);
    MP_EffectTexture surface;
    if (MP_EffectFindTexture(1, 0, 0.0f, 3, surface) != 0 || !layer)
        return -1;
    MoonVars &v = s_moon;
    if (MP_BeginKernelRun(v.run, width, height, source, dest, params, 7) != 0)
        return -1;
    std::memset(layer, 0, MP_EffectImageBytes(width, height));

    const float W = (float)width, H = (float)height;
    const float C = MP_min(W, H) * (size * psf) / psf * 0.5f + 1.0f;
    const float phi = (0.0f + phase) * 3.1415927f * 2.0f;
    v.Lx = 2.0f * sinf(phi);
    v.Ly = -0.4f * sinf(phi);
    v.Lz = 2.0f * cosf(phi);
    v.L2 = v.Lx * v.Lx + v.Ly * v.Ly + v.Lz * v.Lz;
    // White at 0, (255, 240, 96) at 0.5, (255, 96, 32) at 1.
    const float f = 2.0f * temperature;
    if (f < 1.0f) {
        v.colour[0] = (f * 255.0f + (1.0f - f) * 255.0f) / 255.0f;
        v.colour[1] = (f * 240.0f + (1.0f - f) * 255.0f) / 255.0f;
        v.colour[2] = (f * 96.0f + (1.0f - f) * 255.0f) / 255.0f;
    } else {
        const float h = f - 1.0f;
        v.colour[0] = ((1.0f - h) * 255.0f + h * 255.0f) / 255.0f;
        v.colour[1] = ((1.0f - h) * 240.0f + h * 96.0f) / 255.0f;
        v.colour[2] = ((1.0f - h) * 96.0f + h * 32.0f) / 255.0f;
    }
    v.panorama = MP_UI_GetPanoramaMode() != 0;
    v.cx = v.panorama ? MP_WrapTrunc(W * centreX, (int)width) : MP_EffectTrunc(W * centreX, -kFarAway, kFarAway);
    v.cy = MP_EffectTrunc(H * centreY, -kFarAway, kFarAway);
    v.glow = 3.0f * glow;
    v.phaseWeight = (fabsf(phase - 0.5f) * -2.0f + 1.0f) * 1.5f;
    v.strength = strength;
    v.texture = static_cast<const unsigned char *>(surface.pixels);
    v.texWidth = surface.width;
    v.texHeight = surface.height;
    v.layer = layer;

    v.radius = C;
    runStage(v, MP_Task_calcPixelMoonBase, (int)(C + 1.0f));
    v.radius = (3.0f * glow * 2.0f + 1.0f) * C;
    runStage(v, MP_Task_calcPixelMoonGlow, (int)(v.radius + 1.0f));

    MP_RunKernelMainPass(v.run, MP_Task_calcPixelMoon, MP_Task_calcPixelMoonReduced, &v, 64, 8);
    v.layer = nullptr;
    v.texture = nullptr;
    return 0;
}

} // extern "C"
