// Focus-stack weights: local sharpness of one exposure, averaged over a
// window around the pixel, times the exposure weight, less a threshold.
// Six members work at the image's own resolution; the two pyramid members
// average the maps of the full, half and quarter resolution.
#include "kernels/weightmap/MP_hdrweights.h"

#include "MP_zoom.h"

extern "C" float CalcThresholdByResolution(int width, int height, float threshold, float exponent, float radius)
{
    // The product is formed in 64 bits: in 32 it wraps above 2^31 pixels.
    const float mp = (float)((int64_t)width * (int64_t)height) / 1000000.0f;
    if (mp > 1.0f)
        threshold = threshold / MP_pow(mp, exponent);
    if (radius > 0.75f)
        return threshold * (1.0f + (0.75f - radius) * 1.8f);
    return threshold * (1.0f + (0.75f - radius) * 3.5f);
}

extern "C" float CalcFocusScaling(int, int, float, float) { return 1.0f; }

namespace {

// The luminance plane of the lin and lum members; the energy plane and its
// four-sums of the others (both in the scratch, one after the other).
inline uint16_t *lumPlane(const MP_HDRVars &v) { return static_cast<uint16_t *>(v.plane); }
inline float *energyPlane(const MP_HDRVars &v) { return static_cast<float *>(v.plane); }
inline float *fourSumPlane(const MP_HDRVars &v)
{
    return static_cast<float *>(v.plane) + (size_t)v.width * (size_t)v.height;
}

inline float unitLuminance(const MP_HDRVars &v, const uint16_t *px)
{
    return (float)px[0] / 65535.0f * v.lum[0] + (float)px[1] / 65535.0f * v.lum[1] +
           (float)px[2] / 65535.0f * v.lum[2];
}

// Rows of a pre-pass that stores E(pixel) per pixel and, per row, the
// four-sums.
template <class Energy> void energyRows(const TaskFuncParams &p, Energy energy)
{
    const MP_HDRVars &v = MP_HDRVarsOf(p);
    float *E = energyPlane(v);
    for (int y = p.starty; y < p.endy; ++y) {
        const size_t row = (size_t)y * (size_t)v.width;
        for (int x = 0; x < v.width; ++x)
            E[row + x] = energy(v, x, y, row + x);
        MP_HDRFourSums(E + row, fourSumPlane(v) + row, v.width);
    }
}

// The window of pixel (x, y) row by row: f(rowIndex, c0, c1) with the
// absolute columns c0..c1 of each window row.
template <class F> inline void windowRows(const MP_HDRVars &v, int x, int y, F f)
{
    const int k0 = std::max(-v.radius, -y), k1 = std::min(v.radius, v.height - 1 - y);
    for (int ky = k0; ky <= k1; ++ky) {
        int c0, c1;
        MP_HDRRowSpan(v, x, ky, c0, c1);
        f((size_t)(y + ky) * (size_t)v.width, c0, c1);
    }
}

// A main pass: the code of W m - threshold for every pixel, m from Measure.
using Measure = float (*)(const MP_HDRVars &, int x, int y, size_t i);
template <Measure M> void focusPass(TaskFuncParams p)
{
    const MP_HDRVars &v = MP_HDRVarsOf(p);
    for (int y = p.starty; y < p.endy; ++y)
        for (int x = 0; x < v.width; ++x) {
            const size_t i = (size_t)y * (size_t)v.width + (size_t)x;
            v.dest[i] = MP_HDRWeightCode(v.W * M(v, x, y, i) - v.threshold);
        }
}

// The energy sum over the window and the number of samples.
inline float energySum(const MP_HDRVars &v, int x, int y, int &n)
{
    const float *E = energyPlane(v), *F = fourSumPlane(v);
    float sum = 0.0f;
    n = 0;
    windowRows(v, x, y, [&](size_t row, int c0, int c1) {
        sum = MP_HDRSpanSum(E + row, F + row, c0, c1, sum);
        n += c1 - c0 + 1;
    });
    return sum;
}

// --- lin and lum: luminance differences -----------------------------------------

void MP_TaskPre2_calcPixelHDRfocusstacklin(TaskFuncParams p) { MP_HDRLuminanceRows(p); }
void MP_TaskPre2_calcPixelHDRfocusstacklum(TaskFuncParams p) { MP_HDRLuminanceRows(p); }

// Distance of the pixel from the window mean.
float linMeasure(const MP_HDRVars &v, int x, int y, size_t i)
{
    const uint16_t *li = lumPlane(v);
    int64_t sum = 0, n = 0;
    windowRows(v, x, y, [&](size_t row, int c0, int c1) {
        for (int c = c0; c <= c1; ++c)
            sum += li[row + c];
        n += c1 - c0 + 1;
    });
    const int64_t d = n * li[i] - sum;
    return (float)(d < 0 ? -d : d) / (float)n / 65535.0f;
}

// Mean absolute difference from the pixel.
float lumMeasure(const MP_HDRVars &v, int x, int y, size_t i)
{
    const uint16_t *li = lumPlane(v);
    const int l0 = li[i];
    int64_t sum = 0, n = 0;
    windowRows(v, x, y, [&](size_t row, int c0, int c1) {
        for (int c = c0; c <= c1; ++c)
            sum += std::abs(l0 - (int)li[row + c]);
        n += c1 - c0 + 1;
    });
    return (float)sum / (float)n / 65535.0f;
}

void MP_Task_calcPixelHDRfocusstacklin(TaskFuncParams p) { focusPass<linMeasure>(p); }
void MP_Task_calcPixelHDRfocusstacklum(TaskFuncParams p) { focusPass<lumMeasure>(p); }

// --- rgb: channel differences to the four neighbours ------------------------------

void MP_TaskPre2_calcPixelHDRfocusstackrgb(TaskFuncParams p)
{
    energyRows(p, [](const MP_HDRVars &v, int x, int y, size_t i) {
        const MP_HDRNeighbours q = MP_HDRNeighboursOf(v, x, y);
        const uint16_t *px = v.source + 3 * i;
        int sum = 0;
        for (size_t j : {q.up, q.down, q.left, q.right})
            for (int c = 0; c < 3; ++c)
                sum += std::abs((int)v.source[3 * j + c] - (int)px[c]);
        return (float)(sum / 12);
    });
}

float rgbMeasure(const MP_HDRVars &v, int x, int y, size_t i)
{
    int n;
    const float sum = energySum(v, x, y, n);
    return 1.0f / (unitLuminance(v, v.source + 3 * i) + 0.001f) * 0.3333f * (12.0f * sum) / 65535.0f /
           (float)(4 * n);
}
void MP_Task_calcPixelHDRfocusstackrgb(TaskFuncParams p) { focusPass<rgbMeasure>(p); }

// --- var: luminance deviation among the pixel and its neighbours --------------------

void MP_TaskPre2_calcPixelHDRfocusstackvar(TaskFuncParams p)
{
    energyRows(p, [](const MP_HDRVars &v, int x, int y, size_t i) {
        const MP_HDRNeighbours q = MP_HDRNeighboursOf(v, x, y);
        int l[5];
        int k = 0, sum = 0;
        for (size_t j : {i, q.up, q.down, q.left, q.right})
            sum += (l[k++] = (int)MP_FixedLuminance(v.lw, v.source + 3 * j));
        const int mean = sum / 5;
        int dev = 0;
        for (int m : l)
            dev += std::abs(m - mean);
        return (float)(dev / 5);
    });
}

float varMeasure(const MP_HDRVars &v, int x, int y, size_t i)
{
    int n;
    const float sum = energySum(v, x, y, n);
    return 1.0f / (unitLuminance(v, v.source + 3 * i) + 0.001f) * (5.0f * sum) / 65535.0f / (float)(5 * n);
}
void MP_Task_calcPixelHDRfocusstackvar(TaskFuncParams p) { focusPass<varMeasure>(p); }

// --- mse: squared channel differences to the four neighbours ------------------------

void MP_TaskPre2_calcPixelHDRfocusstackmse(TaskFuncParams p)
{
    energyRows(p, [](const MP_HDRVars &v, int x, int y, size_t i) {
        const MP_HDRNeighbours q = MP_HDRNeighboursOf(v, x, y);
        const uint16_t *px = v.source + 3 * i;
        int64_t sum = 0;
        for (size_t j : {q.up, q.down, q.left, q.right})
            for (int c = 0; c < 3; ++c) {
                const int64_t d = (int64_t)v.source[3 * j + c] - (int64_t)px[c];
                sum += d * d;
            }
        return (float)sum;
    });
}

float mseMeasure(const MP_HDRVars &v, int x, int y, size_t)
{
    int n;
    const float sum = energySum(v, x, y, n);
    return sqrtf(sum / 65535.0f / 65535.0f) / (float)n;
}
void MP_Task_calcPixelHDRfocusstackmse(TaskFuncParams p) { focusPass<mseMeasure>(p); }

// --- mce: cubed brightness differences over the 3 x 3 ring ---------------------------

void MP_TaskPre2_calcPixelHDRfocusstackmce(TaskFuncParams p)
{
    energyRows(p, [](const MP_HDRVars &v, int x, int y, size_t i) {
        const size_t w = (size_t)v.width;
        const size_t rows[3] = {(size_t)std::max(y - 1, 0) * w, (size_t)y * w, (size_t)std::min(y + 1, v.height - 1) * w};
        const size_t cols[3] = {(size_t)std::max(x - 1, 0), (size_t)x, (size_t)std::min(x + 1, v.width - 1)};
        auto brightness = [&](size_t j) {
            const uint16_t *px = v.source + 3 * j;
            return (int)px[0] + (int)px[1] + (int)px[2];
        };
        const int b0 = brightness(i);
        float sum = 0.0f;
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) {
                if (r == 1 && c == 1)
                    continue;
                const float a = (float)std::abs(brightness(rows[r] + cols[c]) - b0) / 65535.0f * 0.33333f;
                sum += a * a * a;
            }
        return sqrtf(sum / 12.0f);
    });
}

float mceMeasure(const MP_HDRVars &v, int x, int y, size_t)
{
    int n;
    const float sum = energySum(v, x, y, n);
    return sum / (float)n;
}
void MP_Task_calcPixelHDRfocusstackmce(TaskFuncParams p) { focusPass<mceMeasure>(p); }

// --- Pyramid passes -----------------------------------------------------------------

template <class F> inline void entries(const TaskFuncParams &p, F f)
{
    const MP_HDRVars &v = MP_HDRVarsOf(p);
    const size_t n0 = (size_t)p.starty * (size_t)v.width, n1 = (size_t)p.endy * (size_t)v.width;
    for (size_t i = n0; i < n1; ++i)
        f(v, i);
}
void addLevel(TaskFuncParams p)
{
    entries(p, [](const MP_HDRVars &v, size_t i) { v.sum[i] += v.dest[i]; });
}
void meanOfLevels(TaskFuncParams p)
{
    entries(p, [](const MP_HDRVars &v, size_t i) { v.dest[i] = (uint16_t)(v.sum[i] / 3u); });
}
void MP_Tasksum_calcPixelHDRfocusstackpyramidmse(TaskFuncParams p) { addLevel(p); }
void MP_Taskdiv_calcPixelHDRfocusstackpyramidmse(TaskFuncParams p) { meanOfLevels(p); }
void MP_Tasksum_calcPixelHDRfocusstackpyramidmce(TaskFuncParams p) { addLevel(p); }
void MP_Taskdiv_calcPixelHDRfocusstackpyramidmce(TaskFuncParams p) { meanOfLevels(p); }

// ===========================================================================
// Drivers
// ===========================================================================

struct Member {
    float k;             // threshold factor
    float e;             // threshold exponent of the megapixels
    MP_TaskFunc pre;     // row pre-pass
    MP_TaskFunc main;    // window pass
    bool luminance;      // a 16-bit luminance plane instead of the two float planes
    MP_TaskFunc sum = nullptr, div = nullptr; // pyramid passes
};

// Radius, exposure weight and threshold of a run on the full image.
void beginFocus(MP_HDRVars &v, unsigned int width, unsigned int height, const unsigned short *source,
                unsigned short *dest, MP_Params *params, const Member &m)
{
    MP_HDRBegin(v, width, height, source, dest, params, 16384.0f);
    v.radius = MP_HDRWindowOf(params).radius;
    v.step = 1;
    v.threshold = CalcThresholdByResolution((int)width, (int)height, m.k * params->p[3][0], m.e, params->p[0][0]);
    (void)CalcFocusScaling((int)width, (int)height, 9.0f * params->p[1][0] + 1.0f, params->p[0][0]);
}

void *focusScratch(size_t pixels, const Member &m)
{
    const size_t per = m.luminance ? 2 : 8;
    if (pixels > SIZE_MAX / per)
        return nullptr;
    return MP_UpdateBuffer(std::max<size_t>(pixels * per, 1));
}

void runLevel(MP_HDRVars &v, const Member &m)
{
    MP_HDRRunPrePass(m.pre, v);
    MP_HDRRunMain(m.main, v);
}

int runSingle(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
              MP_Params *params, const Member &m)
{
    MP_HDRVars v;
    beginFocus(v, width, height, source, dest, params, m);
    if (!(v.plane = focusScratch((size_t)width * height, m)))
        return -1;
    runLevel(v, m);
    return 0;
}

int runPyramid(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
               MP_Params *params, const Member &m)
{
    MP_HDRVars v;
    beginFocus(v, width, height, source, dest, params, m);
    const size_t pixels = (size_t)width * height;
    uint16_t *level = pixels <= SIZE_MAX / 4 ? MP_HDRAlloc<uint16_t>(pixels * 4) : nullptr;
    v.sum = level ? MP_HDRAlloc<unsigned int>(pixels) : nullptr;
    void *scratch = v.sum ? focusScratch(pixels, m) : nullptr;
    if (!scratch) {
        std::free(v.sum);
        std::free(level);
        return -1;
    }
    std::fill(v.sum, v.sum + pixels, 0u);
    float c = CalcFocusScaling((int)width, (int)height, 9.0f * params->p[1][0] + 1.0f, params->p[0][0]);
    for (int l = 0; l < 3; ++l, c *= 0.5f) {
        const int w = (int)(c * (float)width), h = (int)(c * (float)height);
        if (l == 0) {
            MP_HDRVars lv = v;
            lv.plane = scratch;
            runLevel(lv, m);
        } else if (w >= 1 && h >= 1) {
            // The exposure resampled to the level, its map right after it.
            uint16_t *image = level, *map = level + (size_t)w * h * 3;
            MP_MT_zoomPreviewPicture(source, image, (float)w, (float)h, (float)w, (float)width, (float)height, 0.0f,
                                     0.0f, (float)width, (float)height);
            MP_HDRVars lv = v;
            lv.width = w;
            lv.height = h;
            lv.source = image;
            lv.dest = map;
            lv.plane = scratch;
            runLevel(lv, m);
            MP_MT_zoomWeightBufferInterpolate(map, dest, (float)width, (float)height, (float)width, (float)w,
                                              (float)h, 0.0f, 0.0f, (float)w, (float)h);
        }
        // A level below one pixel keeps the map of the level before.
        MP_HDRRunPrePass(m.sum, v);
    }
    MP_HDRRunPrePass(m.div, v);
    std::free(v.sum);
    std::free(level);
    return 0;
}

const Member kLin{0.13f, 0.0f, MP_TaskPre2_calcPixelHDRfocusstacklin, MP_Task_calcPixelHDRfocusstacklin, true};
const Member kLum{0.29f, 0.01f, MP_TaskPre2_calcPixelHDRfocusstacklum, MP_Task_calcPixelHDRfocusstacklum, true};
const Member kRgb{0.32f, 0.05f, MP_TaskPre2_calcPixelHDRfocusstackrgb, MP_Task_calcPixelHDRfocusstackrgb, false};
const Member kVar{0.2f, 0.05f, MP_TaskPre2_calcPixelHDRfocusstackvar, MP_Task_calcPixelHDRfocusstackvar, false};
const Member kMse{0.05f, 0.45f, MP_TaskPre2_calcPixelHDRfocusstackmse, MP_Task_calcPixelHDRfocusstackmse, false};
const Member kMce{0.006f, 0.11f, MP_TaskPre2_calcPixelHDRfocusstackmce, MP_Task_calcPixelHDRfocusstackmce, false};
const Member kPyramidMse{0.08f, 0.45f, MP_TaskPre2_calcPixelHDRfocusstackmse, MP_Task_calcPixelHDRfocusstackmse,
                         false, MP_Tasksum_calcPixelHDRfocusstackpyramidmse,
                         MP_Taskdiv_calcPixelHDRfocusstackpyramidmse};
const Member kPyramidMce{0.007f, 0.11f, MP_TaskPre2_calcPixelHDRfocusstackmce, MP_Task_calcPixelHDRfocusstackmce,
                         false, MP_Tasksum_calcPixelHDRfocusstackpyramidmce,
                         MP_Taskdiv_calcPixelHDRfocusstackpyramidmce};

} // namespace

extern "C" {

#define MP_FOCUS_DRIVER(Name, run, member)                                                                    \
    int MP_calcPixel##Name(unsigned int width, unsigned int height, unsigned short *source,                  \
                           unsigned short *dest, unsigned int, unsigned int, MP_Params *params)             \
    {                                                                                                       \
        return run(width, height, source, dest, params, member);                                            \
    }

MP_FOCUS_DRIVER(HDRfocusstacklin, runSingle, kLin)
MP_FOCUS_DRIVER(HDRfocusstacklum, runSingle, kLum)
MP_FOCUS_DRIVER(HDRfocusstackrgb, runSingle, kRgb)
MP_FOCUS_DRIVER(HDRfocusstackvar, runSingle, kVar)
MP_FOCUS_DRIVER(HDRfocusstackmse, runSingle, kMse)
MP_FOCUS_DRIVER(HDRfocusstackmce, runSingle, kMce)
MP_FOCUS_DRIVER(HDRfocusstackpyramidmse, runPyramid, kPyramidMse)
MP_FOCUS_DRIVER(HDRfocusstackpyramidmce, runPyramid, kPyramidMce)

#undef MP_FOCUS_DRIVER

} // extern "C"
