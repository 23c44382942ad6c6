// Gradient sharpening (GradientSharpen, GradientHDSharpen) and gradient
// softening (GradientSoften).
//
// GradientSharpen estimates every pixel's luminance slope from a blurred
// luminance plane, averages the source bilinearly along a path in the slope's
// direction and one across it, each about as long as the slope is steep, and
// pushes the pixel away from that mean; the push is moderated by the local
// detail and by a limit on the luminance change, and can keep the pixel's
// colour and sharpen only its luminance.
//
// GradientHDSharpen and GradientSoften share one skeleton: a gradient map
// (inverted for softening), a copy of the image from the local-contrast
// kernel (at full strength for sharpening, at 0 for softening), and the blend
// of that copy into the image through the map.
#include "MP_blur.h"
#include "MP_calc.h"
#include "MP_imagepasses.h"
#include "MP_interpol.h"
#include "MP_runtime.h"
#include "kernels/sharpen/MP_gradient.h"
#include "kernels/sharpen/MP_gradientsharpen.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// ---------------------------------------------------------------------------
// GradientSharpen
// ---------------------------------------------------------------------------

struct SharpenVars {
    int width, height;
    int r;                        // window radius; the box half-size is r / 2, at least 1
    float k, rk;                  // amount, r x amount
    float lambda, delta, colour;  // limit, detail and colour weights
    const unsigned short *source;
    unsigned short *out;          // the driver's output buffer
    unsigned short *lum, *blurred;
    MP_PixelTail tail;
};

SharpenVars TaskParamsV;
TaskFuncParams TaskParams;

const SharpenVars &sharpenVars(const TaskFuncParams &tp) { return *static_cast<const SharpenVars *>(tp.vars); }

// 200 / 65535 in single precision.
constexpr float kSlopeScale = 0.0030518044f;
// The grey unit colour a black pixel takes.
constexpr float kGreyUnit = 0.57734996f;

// The sharpened colour of pixel (x, y), unlimited.
MP_RGBf sharpenPixel(const SharpenVars &v, const MP_Params *params, int x, int y, MP_RGBf O)
{
    const int W = v.width, H = v.height, b = std::max(1, v.r / 2);
    const unsigned short *P = v.blurred, *Y0 = v.lum;
    const size_t centre = (size_t)y * (size_t)W + (size_t)x;

    // Slope of the blurred plane over the box window, towards the brighter
    // side; each row's parts summed in integers.
    const int y0 = std::max(-b, -y), y1 = std::min(b, H - 1 - y);
    const int x0 = std::max(-b, -x), x1 = std::min(b, W - 1 - x);
    const int p = P[centre];
    float left = 0.0f, right = 0.0f, above = 0.0f, below = 0.0f;
    for (int dy = y0; dy <= y1; ++dy) {
        const unsigned short *row = P + (size_t)(y + dy) * (size_t)W + (size_t)x;
        int l = 0, r = 0;
        for (int dx = x0; dx < 0; ++dx)
            l += p - row[dx];
        for (int dx = 1; dx <= x1; ++dx)
            r += p - row[dx];
        left = left + (float)l;
        right = right + (float)r;
        const int all = l + r + (p - row[0]);
        if (dy < 0)
            above = above + (float)all;
        else if (dy > 0)
            below = below + (float)all;
    }
    const float f = kSlopeScale / (float)((x1 - x0 + 1) * (y1 - y0 + 1)) * v.rk;
    const float gh = (left - right) * f, gv = (above - below) * f;

    // Mean along the slope's path and across it.
    const float xf = (float)x, yf = (float)y;
    const float Lx = (xf + gh) - (xf - gh), Ly = (yf + gv) - (yf - gv);
    int n = (int)sqrtf(sqrtf(Lx * Lx + Ly * Ly));
    if (n < 1)
        n = 1;
    float p1x = xf - gh, p1y = yf - gv, p2x = xf - gv, p2y = yf + gh;
    const float s1x = ((xf + gh) - p1x) / (float)n, s1y = ((yf + gv) - p1y) / (float)n;
    const float s2x = ((xf + gv) - p2x) / (float)n, s2y = ((yf - gh) - p2y) / (float)n;
    int sr = 0, sg = 0, sb = 0;
    for (int i = 0; i <= n; ++i) {
        MP_tex2D16intBilinearAddToInt(W, H, v.source, &sr, &sg, &sb, p1x, p1y);
        MP_tex2D16intBilinearAddToInt(W, H, v.source, &sr, &sg, &sb, p2x, p2y);
        p1x = p1x + s1x, p1y = p1y + s1y;
        p2x = p2x + s2x, p2y = p2y + s2y;
    }
    const float norm = MP_SAMPLE_TO_UNIT / (float)(2 * n + 2);
    const MP_RGBf m{(float)sr * norm, (float)sg * norm, (float)sb * norm};

    // Local detail over the clipped 5 x 5 window.
    const int Yc = Y0[centre];
    int detail = 0, count = 0;
    for (int yy = std::max(0, y - 2); yy <= std::min(H - 1, y + 2); ++yy)
        for (int xx = std::max(0, x - 2); xx <= std::min(W - 1, x + 2); ++xx) {
            detail += std::abs(Yc - (int)Y0[(size_t)yy * (size_t)W + (size_t)xx]);
            ++count;
        }
    const float a = (sqrtf((float)detail / (float)count * MP_SAMPLE_TO_UNIT) - 1.0f) * v.delta + 1.0f;

    const float k = v.k, na = 1.0f - a;
    const MP_RGBf s{O.r * na + (O.r - (m.r - O.r) * k) * a, O.g * na + (O.g - (m.g - O.g) * k) * a,
                    O.b * na + (O.b - (m.b - O.b) * k) * a};
    const float lr = params->lumr, lg = params->lumg, lb = params->lumb;
    const float z = 1.0f - fabsf(lr * s.r + lg * s.g + lb * s.b - (float)Yc * MP_SAMPLE_TO_UNIT);
    const float omega = (1.0f - v.lambda) + z * z * z * v.lambda, no = 1.0f - omega;
    const MP_RGBf t{O.r * no + s.r * omega, O.g * no + s.g * omega, O.b * no + s.b * omega};

    // Colour: the source's hue carrying the sharpened luminance, by c.
    const float len2 = O.r * O.r + O.g * O.g + O.b * O.b;
    MP_RGBf u{kGreyUnit, kGreyUnit, kGreyUnit};
    if (len2 > 0.0f) {
        const float len = sqrtf(len2);
        u = MP_RGBf{O.r / len, O.g / len, O.b / len};
    }
    const float Yu = lr * u.r + lg * u.g + lb * u.b;
    const float q = (lr * t.r + lg * t.g + lb * t.b) / (Yu > 0.0f ? Yu : 0.001f) * v.colour;
    const float nc = 1.0f - v.colour;
    return MP_RGBf{u.r * q + t.r * nc, u.g * q + t.g * nc, u.b * q + t.b * nc};
}

template <bool Full> void sharpenRows(const TaskFuncParams &tp)
{
    const SharpenVars &v = sharpenVars(tp);
    for (int y = tp.starty; y < tp.endy; ++y)
        for (int x = 0; x < v.width; ++x) {
            const size_t i = 3 * ((size_t)y * (size_t)v.width + (size_t)x);
            if (Full) {
                MP_FullPassPixel(v.tail, v.source + i, v.out + i, x, y, [&](MP_RGBf o) {
                    const MP_RGBf e = sharpenPixel(v, tp.params, x, y, o);
                    return MP_RGBf{MP_Clamp01(e.r), MP_Clamp01(e.g), MP_Clamp01(e.b)};
                });
            } else {
                MP_StoreRGB16(v.out + i, sharpenPixel(v, tp.params, x, y, MP_LoadRGB16(v.source + i)));
            }
        }
}

// ---------------------------------------------------------------------------
// The gradient-map drivers
// ---------------------------------------------------------------------------

MP_GradientVars GradientVars;

// What sets the two gradient-map drivers apart.
struct MapDriver {
    bool inverted;                // inverted map: the effect goes where the picture is flat
    float localContrast;          // strength control handed to the local-contrast kernel
    float (*gamma)(float contours);
};

struct MapBuffers {
    float *lum;
    unsigned short *map, *effect;
    explicit MapBuffers(size_t pixels)
        : lum(static_cast<float *>(std::malloc(pixels * sizeof(float)))),
          map(static_cast<unsigned short *>(std::malloc(pixels * 2))),
          effect(static_cast<unsigned short *>(std::malloc(pixels * 6)))
    {
    }
    ~MapBuffers()
    {
        std::free(lum);
        std::free(map);
        std::free(effect);
    }
    MapBuffers(const MapBuffers &) = delete;
    MapBuffers &operator=(const MapBuffers &) = delete;
};

// Slots: 0 radius, 1 contours, 2 strength, 3 quality (not read), 4 mask
// curve, 5 layer, 6 geometry. The record is restored whole before the
// blend; _progressdelta is halved and _progressstart advanced by that half
// for the local-contrast kernel, and left so.
int runMapDriver(const MapDriver &kind, unsigned int width, unsigned int height, unsigned short *source,
                 unsigned short *dest, unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut,
                 MP_Params *params)
{
    if (width == 0 || height == 0)
        return 0;
    const size_t pixels = (size_t)width * (size_t)height;
    const int W = (int)width, H = (int)height;
    const float radius = MP_Clamp01(params->p[0][0]), contours = MP_Clamp01(params->p[1][0]);
    const float strength = MP_Clamp01(params->p[2][0]);
    const float R = 50.0f * radius * params->previewscalingfactor * params->unit_kernel_multiplier;

    MapBuffers buffers(pixels);
    if (!buffers.lum || !buffers.map || !buffers.effect || MP_geometryAllocBuffers(width, height) != 0)
        return -1;
    MP_Params saved = *params;

    MP_GradientVars &v = GradientVars;
    v = MP_GradientVars{};
    v.width = W;
    v.height = H;
    v.R = std::clamp(R >= 1.0f ? (int)std::min(R, 1.0e6f) : 1, 1, MP_GRADIENT_MAX_RADIUS);
    v.gamma = kind.gamma(contours);
    v.source = source;
    v.lum = buffers.lum;
    v.map = buffers.map;
    TaskFuncParams tmpl{};
    tmpl.endx = W;
    tmpl.params = params;
    tmpl.vars = &v;
    _progressdelta = _progressdelta * 0.5f;
    MP_RunGradientMap(tmpl, kind.inverted, 1);
    _progressstart = _progressstart + _progressdelta;

    // The local-contrast copy: radius control 0.1 with its window, the
    // strength of this kind, the mask curve, no blend and no geometry.
    params->p[0][0] = 0.1f;
    const float window = 50.0f * params->previewscalingfactor * params->unit_kernel_multiplier;
    MP_setKernelSuperquadricTable(window > 0.0f ? (int)std::min(window, 1.0e6f) : 0, params);
    params->p[1][0] = kind.localContrast;
    std::memcpy(params->p[2], saved.p[4], sizeof(params->p[2]));
    params->p[3][0] = 0.0f;
    params->p[3][1] = 100.0f;
    std::memset(params->p[4], 0, sizeof(params->p[4]));
    const int contrast = MP_UI_executeKernel("MP_calcPixelLocalContrast", width, height, source, buffers.effect,
                                             bytesPerPixelIn, bytesPerPixelOut, params, _category, _progressstart,
                                             _progressdelta);
    *params = saved;
    MP_KernelRun run;
    if (contrast != 0 || MP_BeginKernelRun(run, width, height, source, dest, params, 6) != 0)
        return -1;

    v.strength = strength;
    v.layertype = run.tail.mode;
    v.layeropa = run.tail.opacity;
    v.effect = buffers.effect;
    v.dest = dest;
    MP_RunKernelMainPass(run, MP_Taskblend_calcPixelGradient, MP_Taskblend_calcPixelGradientReduced, &v, 64, 0);
    return 0;
}

} // namespace

extern "C" {

void MP_TaskPre2_calcPixelGradientSharpen(TaskFuncParams tp)
{
    const SharpenVars &v = sharpenVars(tp);
    MP_LuminanceRows(v.source, v.lum, v.width, tp.starty, tp.endy, tp.params);
}

void MP_Task_calcPixelGradientSharpen(TaskFuncParams tp) { sharpenRows<true>(tp); }
void MP_Task_calcPixelGradientSharpenReduced(TaskFuncParams tp) { sharpenRows<false>(tp); }

// Slots: 0 window radius, 1 amount, 2 blur radius of the slope plane,
// 3 limit weight, 4 detail weight, 5 colour weight, 6 layer, 7 geometry.
// The main pass writes into the scratch buffer (at least 6 bytes a pixel),
// which is copied into the destination at the end, so source and
// destination may be one buffer.
int MP_calcPixelGradientSharpen(unsigned int width, unsigned int height, unsigned short *source,
                                unsigned short *dest, unsigned int, unsigned int bytesPerPixelOut, MP_Params *params)
{
    if (width == 0 || height == 0)
        return 0;
    const size_t pixels = (size_t)width * (size_t)height;
    const int W = (int)width, H = (int)height;
    float c[6];
    for (int k = 0; k < 6; ++k)
        c[k] = MP_Clamp01(params->p[k][0]);

    auto *lum = static_cast<unsigned short *>(std::malloc(pixels * 2));
    auto *blurred = static_cast<unsigned short *>(std::malloc(pixels * 2));
    auto *out = static_cast<unsigned short *>(MP_UpdateBuffer(pixels * std::max(6u, bytesPerPixelOut)));
    const auto release = [&] {
        std::free(lum);
        std::free(blurred);
    };
    MP_KernelRun run;
    if (!lum || !blurred || !out || MP_BeginKernelRun(run, width, height, source, dest, params, 7) != 0) {
        release();
        return -1;
    }

    SharpenVars &v = TaskParamsV;
    v = SharpenVars{};
    v.width = W;
    v.height = H;
    v.r = (int)(c[0] * 24.0f * params->previewscalingfactor) + 1;
    v.k = 4.0f * sqrtf(c[1]);
    v.rk = (float)v.r * v.k;
    v.lambda = c[3];
    v.delta = c[4];
    v.colour = c[5];
    v.source = source;
    v.out = out;
    v.lum = lum;
    v.blurred = blurred;
    v.tail = run.tail;
    TaskParams = TaskFuncParams{};
    TaskParams.endx = W;
    TaskParams.params = params;
    TaskParams.vars = &v;

    MP_RunRowBands(MP_TaskPre2_calcPixelGradientSharpen, TaskParams, 0, H);
    // When the blur cannot get its buffer the plane stays unblurred.
    std::memcpy(blurred, lum, pixels * 2);
    const int K = std::max(3, (int)((float)W * 0.75f * (float)(int)(c[2] * 100.0f) / 100.0f));
    MP_MT_BlurUnsignedShortBufferKernelSize(K, 3, W, H, blurred, blurred, 2, 2);
    MP_RunKernelMainPass(run, MP_Task_calcPixelGradientSharpen, MP_Task_calcPixelGradientSharpenReduced, &v, 64, 1);
    std::memcpy(dest, out, pixels * 6);
    release();
    return 0;
}

// "Schärfen HD Gradient": the contrast-raised copy where the picture is
// steep; contours 1 gives the exponent 0.001 (almost everywhere), 0 the
// exponent 2.251 (steep edges only).
int MP_calcPixelGradientHDSharpen(unsigned int width, unsigned int height, unsigned short *source,
                                  unsigned short *dest, unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut,
                                  MP_Params *params)
{
    static constexpr MapDriver kind{false, 1.0f, [](float contours) {
                                        const float t = (1.0f - contours) * 0.75f;
                                        return t * t * 4.0f + 0.001f;
                                    }};
    return runMapDriver(kind, width, height, source, dest, bytesPerPixelIn, bytesPerPixelOut, params);
}

// "Entrauschen (soften)": the contrast-lowered copy where the picture is
// flat.
int MP_calcPixelGradientSoften(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                               unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut, MP_Params *params)
{
    static constexpr MapDriver kind{true, 0.0f, [](float contours) {
                                        const float t = 0.75f * contours;
                                        return 4.0f * (t * t) + 0.001f;
                                    }};
    return runMapDriver(kind, width, height, source, dest, bytesPerPixelIn, bytesPerPixelOut, params);
}

} // extern "C"
