// Local contrast: each pixel's luminance is pushed away from (or, with a
// negative strength, towards) an edge-preserving windowed mean of its
// surroundings, and its colour is scaled by the ratio of new to old
// luminance. The luminance comes from a pre-denoised copy of the picture,
// and the effect is weighted by a detail mask of that luminance, so flat and
// noisy areas change little. MaskLocalContrast exposes the mask's settings
// and can show the mask over its result.
#include "kernels/tone/MP_localcontrast.h"
#include "kernels/tone/MP_tone.h"
#include "MP_detailmask.h"
#include "MP_kernels.h"
#include "MP_tonetables.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// The float one step above 0.01: the offset of the range weights.
constexpr float kRangeOffset = 0.0100000007f;

MP_LocalContrastVars TaskParamsV;
MP_DetailMaskVars MaskParamsV;

const MP_LocalContrastVars &vars(const TaskFuncParams &p) { return *static_cast<const MP_LocalContrastVars *>(p.vars); }

// Masking spline into MP_temp2_table, amplification x^(1 + 4x) into
// MP_temp3_table, range weights 1 / (d / 65535 + 0.01) mirrored around
// 0x10000 of MP_temp4_table.
void tablePass(TaskFuncParams p)
{
    const MP_LocalContrastVars &v = vars(p);
    MP_cubicSplineTableCurve(p.starty, p.endy, MP_temp2_table, p.params->p[v.splineSlot]);
    for (int i = p.starty; i < p.endy; ++i) {
        const float x = (float)i * MP_SAMPLE_TO_UNIT;
        MP_temp3_table[i] = powf(x, 4.0f * (float)i * MP_SAMPLE_TO_UNIT + 1.0f);
        const float r = 1.0f / (x + kRangeOffset);
        MP_temp4_table[0x10000 + i] = r;
        MP_temp4_table[0xFFFF - i] = r;
    }
}

// Calls pixel(x, gather) for every column of row y, gather(acc) filling the
// local-mean accumulator of the pixel: a walk of its window at the borders,
// the eight-pixel lanes in the interior.
template <class Pixel> void forRow(const MP_LocalContrastVars &v, int y, Pixel &&pixel)
{
    int m0, m1;
    MP_WindowInterior(v, 0, v.width, m0, m1);
    const size_t row = (size_t)y * (size_t)v.width;
    auto walked = [&]<bool Clamp>(int x) {
        pixel(x, [&](MP_LocalMeanAcc &acc) { MP_WindowWalk<Clamp>(v, x, y, acc); });
    };
    int x = 0;
    for (; x < m0; ++x)
        walked.template operator()<true>(x);
    for (; x + MP_LOCALMEAN_LANES <= m1; x += MP_LOCALMEAN_LANES) {
        bool any = false;
        for (int j = 0; j < MP_LOCALMEAN_LANES; ++j)
            any |= v.mask[row + x + j] > 255;
        if (!any) {
            for (int j = 0; j < MP_LOCALMEAN_LANES; ++j)
                walked.template operator()<false>(x + j);
            continue;
        }
        MP_LocalMeanAcc lanes[MP_LOCALMEAN_LANES];
        for (int j = 0; j < MP_LOCALMEAN_LANES; ++j)
            lanes[j] = MP_LocalMeanAcc(MP_temp4_table, v.luminance[row + x + j]);
        MP_LocalMeanLanes(v, x, y, lanes);
        for (int j = 0; j < MP_LOCALMEAN_LANES; ++j)
            pixel(x + j, [&](MP_LocalMeanAcc &acc) { acc = lanes[j]; });
    }
    for (; x < m1; ++x)
        walked.template operator()<false>(x);
    for (; x < v.width; ++x)
        walked.template operator()<true>(x);
}

// Mask weight a = D * spline(V) / 65535.
inline float maskWeight(int D, int V) { return (float)D * MP_temp2_table[V] * MP_SAMPLE_TO_UNIT; }

void reducedRows(TaskFuncParams p)
{
    const MP_LocalContrastVars &v = vars(p);
    const float gain = v.k * 65535.0f;
    for (int y = p.starty; y < p.endy; ++y) {
        const size_t rowStart = (size_t)y * (size_t)v.width;
        forRow(v, y, [&](int x, auto &&gather) {
            const size_t i = rowStart + (size_t)x;
            const uint16_t *src = v.source + 3 * i;
            uint16_t *out = v.dest + 3 * i;
            const int D = v.mask[i];
            if (D <= 255) {
                out[0] = src[0], out[1] = src[1], out[2] = src[2];
                return;
            }
            const int V = v.luminance[i];
            const float fV = (float)V;
            float w = fV; // an empty window keeps the luminance
            MP_LocalMeanAcc acc(MP_temp4_table, V);
            gather(acc);
            if (acc.W > 0.0f) {
                const float mu = acc.S / acc.W;
                const int d = (int)(fV - mu);
                const float amp = gain * MP_temp3_table[d < 0 ? -d : d];
                w = mu > fV ? fV - amp : fV + amp;
            }
            const float a = maskWeight(D, V);
            const float F = std::max(0.0f, 1.0f - a + a * w / (fV + 65.536f));
            for (int c = 0; c < 3; ++c) {
                const float s = (float)src[c] * F;
                out[c] = s > 65535.0f ? (uint16_t)65535 : (uint16_t)(int)s;
            }
        });
    }
}

void fullRows(TaskFuncParams p)
{
    const MP_LocalContrastVars &v = vars(p);
    for (int y = p.starty; y < p.endy; ++y) {
        const size_t rowStart = (size_t)y * (size_t)v.width;
        forRow(v, y, [&](int x, auto &&gather) {
            const size_t i = rowStart + (size_t)x;
            MP_FullPassPixel(v.tail, v.source + 3 * i, v.dest + 3 * i, x, y, [&](MP_RGBf s) {
                const int D = v.mask[i];
                if (D < 256)
                    return s;
                const int V = v.luminance[i];
                const float I = (float)V * MP_SAMPLE_TO_UNIT;
                float J = I; // an empty window keeps the luminance
                MP_LocalMeanAcc acc(MP_temp4_table, V);
                gather(acc);
                if (acc.W > 0.0f) {
                    const float mu = 1.0f / acc.W * (acc.S * MP_SAMPLE_TO_UNIT);
                    const float delta = I - mu;
                    J = delta < 0.0f ? I - v.k * MP_temp3_table[MP_WrappedIndex(-delta * 65535.0f)]
                                     : I + v.k * MP_temp3_table[MP_WrappedIndex(delta * 65535.0f)];
                }
                const float ratio = J / (I + 0.001f);
                const float a = maskWeight(D, V);
                const float keep = 1.0f - a;
                return MP_RGBf{s.r * keep + a * MP_Clamp01(s.r * ratio), s.g * keep + a * MP_Clamp01(s.g * ratio),
                               s.b * keep + a * MP_Clamp01(s.b * ratio)};
            });
        });
    }
}

// What the two kernels set differently.
struct Settings {
    int splineSlot, layerSlot, geometrySlot;
    MP_TaskFunc detailPass;
    float detail;      // detail parameter b of the mask
    float brightness;  // luminance add term e of the mask
    float blurRadius;  // mask smoothing A
    bool invert;       // invert the finished mask
    int show;          // display amount of the mask over the result
};

// Strength factor k: -1.25 at 0 up to 0 at 0.25, then 7.5 ((s - 0.25) / 0.75)^0.75.
float strengthFactor(float s)
{
    float t = s - 0.25f;
    if (t > 0.0f)
        t = 2.0f * 0.75f * powf(t / 0.75f, 0.75f);
    return 5.0f * t;
}

// The driver's heap buffers, freed on every way out.
struct Buffers {
    uint16_t *mask = nullptr, *denoised = nullptr, *colmap = nullptr, *luminance = nullptr;
    ~Buffers()
    {
        std::free(mask);
        std::free(denoised);
        std::free(colmap);
        std::free(luminance);
    }
};

int runLocalContrast(const Settings &set, unsigned int width, unsigned int height, unsigned short *source,
                     unsigned short *dest, unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut,
                     MP_Params *params)
{
    if (width == 0 || height == 0)
        return 0;
    const int W = (int)width, H = (int)height;
    const size_t pixels = (size_t)width * (size_t)height;
    MP_Params local = *params;

    const float k = strengthFactor(params->p[1][0]);
    // Window radius (at most the 500 of the spatial table) on the loop-step grid.
    const int r0 = MP_WindowRadius(500.0f * params->p[0][0], params);
    const int step = MP_WindowLoopstep(r0, &local);
    const int R = MP_WindowGridRadius(r0, step);

    Buffers b;
    b.mask = static_cast<uint16_t *>(std::malloc(pixels * 2));
    b.denoised = static_cast<uint16_t *>(std::malloc(pixels * 6));
    if (!b.mask || !b.denoised)
        return -1;
    if (MP_UI_GetAdaptiveLumPerPixelMode() > 0)
        b.colmap = static_cast<uint16_t *>(std::malloc(pixels * 6)); // without it: the plain weights

    // Pre-denoise of the whole picture into the copy the luminance comes from.
    _progressdelta /= 10.0f;
    local.p[0][0] = 0.5f;
    MP_SetFlatCurve(local, 1, 1.0f);
    MP_SetNeutralLayer(local, 2);
    MP_ClearParamSlot(local, 3);
    const int denoised = MP_calcPixelDeNoiseMinMax(width, height, source, b.denoised, bytesPerPixelIn,
                                                   bytesPerPixelOut, &local);
    _progressdelta *= 10.0f;
    MP_ClearBuffer();
    if (denoised < 0)
        return -1;

    b.luminance = static_cast<uint16_t *>(std::malloc(pixels * 2));
    if (!b.luminance)
        return -1;
    if (b.colmap && MP_UI_GetAdaptiveLumPerPixelMode() > 0)
        MP_calcTMcalcColmap(b.denoised, b.colmap, W, H, (int)bytesPerPixelIn, (int)bytesPerPixelOut,
                            params->p[0][0]);

    MP_LocalContrastVars &v = TaskParamsV;
    v.splineSlot = set.splineSlot;
    TaskFuncParams tmpl{};
    tmpl.startx = 0;
    tmpl.endx = W;
    tmpl.params = params;
    tmpl.vars = &v;
    MP_RunTableRanges(tablePass, tmpl, MP_TONE_TABLE);

    MP_DetailMaskVars &m = MaskParamsV;
    m = MP_DetailMaskVars{};
    m.width = W;
    m.height = H;
    m.source = b.denoised;
    m.lumpic = b.luminance;
    m.mask = b.mask;
    m.colmap = b.colmap;
    m.detail = set.brightness;
    m.noisefloor = MP_Clamp01(set.detail);
    m.invert = k;
    m.geometryindex = set.geometrySlot;
    TaskFuncParams maskTmpl{};
    maskTmpl.params = params;
    maskTmpl.vars = &m;
    MP_RunRowBands(MP_TaskPreLumPic_calcPixelMask, maskTmpl, 0, H);
    std::free(b.denoised);
    b.denoised = nullptr;
    m.source = nullptr;
    MP_ReportProgress(0.2f);
    MP_BuildDetailMask(maskTmpl, set.detailPass, set.blurRadius, set.invert ? 1 : 0, 1);

    MP_RunWindowWeightPass(R, MP_WindowSpatialFactor(R));
    MP_ReportProgress(0.5f);

    if (MP_calcPrepareGeometry(width, height, set.geometrySlot, params) != 0)
        return -1;
    _progressstart += 0.5f * _progressdelta;
    _progressdelta *= 0.5f;

    v.width = W;
    v.height = H;
    v.radius = R;
    v.step = step;
    v.panorama = MP_UI_GetPanoramaMode() != 0;
    v.image = nullptr;
    v.luminance = b.luminance;
    MP_SetWindowHalfWidths(v, params);
    v.k = k;
    v.source = source;
    v.dest = dest;
    v.mask = b.mask;
    v.tail = MP_MakePixelTail(params, set.layerSlot);
    const MP_TaskFunc main = MP_UseFullPass(params, set.layerSlot) ? MP_Task_calcPixelLocalContrast
                                                                   : MP_Task_calcPixelLocalContrastReduced_split;
    MP_RunMainRowBlocks(main, tmpl, H, 64, 1);

    if (set.show > 2) {
        m.dest = dest;
        m.overlay = set.show;
        m.curve = MP_temp2_table;
        MP_RunRowBands(MP_TaskPreDetShow_calcPixelMask, maskTmpl, 0, H);
    }
    return 0;
}

} // namespace

extern "C" {

void MP_TaskPre1_calcPixelLocalContrast(TaskFuncParams p) { tablePass(p); }
void MP_Task_calcPixelLocalContrastReduced_split(TaskFuncParams p) { reducedRows(p); }
void MP_Task_calcPixelLocalContrast(TaskFuncParams p) { fullRows(p); }

int MP_calcPixelLocalContrast(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                              unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut, MP_Params *params)
{
    const Settings set{2, 3, 4, MP_TaskPreDetf323x3_calcPixelLocalContrast, 0.8f, 0.0f,
                       20.0f * params->previewscalingfactor, false, 0};
    return runLocalContrast(set, width, height, source, dest, bytesPerPixelIn, bytesPerPixelOut, params);
}

int MP_calcPixelMaskLocalContrast(unsigned int width, unsigned int height, unsigned short *source,
                                  unsigned short *dest, unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut,
                                  MP_Params *params)
{
    const Settings set{7,
                       8,
                       9,
                       MP_TaskPreDetf323x3_calcPixelMask,
                       params->p[2][0],
                       MP_DetailBrightnessTerm(params->p[4][0]),
                       50.0f * params->p[3][0] * params->previewscalingfactor,
                       (int)(0.4f + params->p[5][0]) != 0,
                       (int)(16384.0f * MP_Clamp01(params->p[6][0]))};
    return runLocalContrast(set, width, height, source, dest, bytesPerPixelIn, bytesPerPixelOut, params);
}

} // extern "C"
