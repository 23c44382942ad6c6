// Neighbourhood HDR weights: a weighted mean, over a window around the
// pixel, of a measure of local contrast, colour or entropy, times the
// day/night factor and the exposure weight. Every member has a table pass,
// a row pre-pass that stores per-pixel values, a window pass and a pass for
// radius 1 that reads only the four direct neighbours.
#include "kernels/weightmap/MP_hdrweights.h"

namespace {

inline float unit(int k) { return (float)k / 65535.0f; }

// trunc(65535 (k / 65535)^e), limited to 0..65535.
inline int shaped(int k, float e) { return std::clamp(MP_HDRTruncInt(MP_pow(unit(k), e) * 65535.0f), 0, 65535); }

// The range table: a mirrored difference table of 1 / (k / 65535 + 0.001).
inline void rangeEntry(int k) { MP_HDRMirror(MP_temp4_table, k, 1.0f / (unit(k) + 0.001f)); }

// The day/night table: (1 - |d - m / 65535|) W c.
inline void dayNightEntry(const MP_HDRVars &v, int m, float c)
{
    MP_temp5_table[m] = (1.0f - fabsf(v.d - unit(m))) * v.W * c;
}

// Code of a weight v limited to at most 1 after a root of order 2^levels.
inline uint16_t rootCode(float v, int levels)
{
    if (!(v > 0.0f))
        return 1;
    v = std::min(v, 1.0f);
    for (int i = 0; i < levels; ++i)
        v = sqrtf(v);
    return (uint16_t)(int)(v * 65534.0f + 1.0f);
}

// A main pass: the code of every pixel of the task's rows from F.
using PixelCode = uint16_t (*)(const MP_HDRVars &, int x, int y, size_t i);
template <PixelCode F> void perPixel(TaskFuncParams p)
{
    const MP_HDRVars &v = MP_HDRVarsOf(p);
    for (int y = p.starty; y < p.endy; ++y)
        for (int x = 0; x < v.width; ++x) {
            const size_t i = (size_t)y * (size_t)v.width + (size_t)x;
            v.dest[i] = F(v, x, y, i);
        }
}

template <class F> inline void rows(const TaskFuncParams &p, F f)
{
    const MP_HDRVars &v = MP_HDRVarsOf(p);
    for (int y = p.starty; y < p.endy; ++y)
        for (int x = 0; x < v.width; ++x)
            f(v, x, y, (size_t)y * (size_t)v.width + (size_t)x);
}

// Scratch of bytesPerPixel bytes per pixel, or null.
void *scratch(const MP_HDRVars &v, size_t bytesPerPixel)
{
    const size_t n = (size_t)v.width * (size_t)v.height;
    if (n > SIZE_MAX / bytesPerPixel)
        return nullptr;
    return MP_UpdateBuffer(std::max<size_t>(n * bytesPerPixel, 1));
}

size_t pixelCount(const MP_HDRVars &v) { return (size_t)v.width * (size_t)v.height; }

// Radius, step, spatial scale and the member's range exponent.
void beginWindow(MP_HDRVars &v, MP_Params *params, float rangeScale)
{
    const MP_HDRWindow w = MP_HDRWindowOf(params);
    v.radius = w.radius;
    v.step = w.step;
    v.t = w.t;
    v.b = (1.0f - params->p[1][0]) * rangeScale + 0.001f;
}

// The 16-bit luminance of the pixel (weights of the run).
inline uint32_t lumOf(const MP_HDRVars &v, size_t i) { return MP_FixedLuminance(v.lw, v.source + 3 * i); }

// ===========================================================================
// Linear: range-power mean of luminance differences
// ===========================================================================

void MP_TaskPre1_calcPixelHDRlinear(TaskFuncParams p)
{
    const MP_HDRVars &v = MP_HDRVarsOf(p);
    for (int k = p.starty; k < p.endy; ++k) {
        MP_HDRMirror(MP_itemp_table, k, MP_HDRTruncInt(MP_pow(unit(k), v.b) * 65535.0f));
        MP_itemp2_table[k] = shaped(k, v.g);
        MP_temp2_table[k] = (1.0f - fabsf(v.d - (float)MP_itemp2_table[k] / 65535.0f)) * v.W;
    }
}

void MP_TaskPre2_calcPixelHDRlinear(TaskFuncParams p) { MP_HDRLuminanceRows(p); }

uint16_t linearWindow(const MP_HDRVars &v, int x, int y, size_t i)
{
    const uint16_t *li = static_cast<const uint16_t *>(v.plane);
    const int m0 = MP_itemp2_table[li[i]];
    const int *diff = MP_itemp_table + MP_HDR_MIRROR - m0;
    int64_t N = 0;
    int n = 0;
    MP_HDRWalk(v, x, y, v.step, [&](const float *, size_t row, int kx, int) {
        N += diff[MP_itemp2_table[li[row + kx]]];
        ++n;
    });
    const float w = (1.0f - fabsf(v.d - (float)m0 / 65535.0f)) * ((float)N / 65535.0f) / (float)n * v.W;
    return MP_HDRWeightCode(w);
}

uint16_t linearSmall(const MP_HDRVars &v, int x, int y, size_t i)
{
    const uint16_t *li = static_cast<const uint16_t *>(v.plane);
    const int m0 = MP_itemp2_table[li[i]];
    const int *diff = MP_itemp_table + MP_HDR_MIRROR - m0;
    const MP_HDRNeighbours q = MP_HDRNeighboursOf(v, x, y);
    const int64_t N = (int64_t)diff[MP_itemp2_table[li[q.up]]] + diff[MP_itemp2_table[li[q.down]]] +
                      diff[MP_itemp2_table[li[q.left]]] + diff[MP_itemp2_table[li[q.right]]];
    const float c = 1.0f / 16383.0f;
    return MP_HDRWeightCode((float)N * c * MP_temp2_table[li[i]]);
}

void MP_Task_calcPixelHDRlinear(TaskFuncParams p) { perPixel<linearWindow>(p); }
void MP_Task_calcPixelHDRlinear_size1(TaskFuncParams p) { perPixel<linearSmall>(p); }

// ===========================================================================
// Loglinear: range-power mean of squared log-luminance differences
// ===========================================================================

constexpr int kLogTableSize = 524288;

void MP_TaskPre1_calcPixelHDRloglinear(TaskFuncParams p)
{
    const MP_HDRVars &v = MP_HDRVarsOf(p);
    for (int k = p.starty; k < p.endy; ++k) {
        const float L = MP_pow(unit(k), v.g);
        MP_temp2_table[k] = L;
        MP_temp3_table[k] = MP_log2(L);
    }
}

void MP_TaskPre3_calcPixelHDRloglinear(TaskFuncParams p)
{
    const MP_HDRVars &v = MP_HDRVarsOf(p);
    const float c = 1.0f / 524287.0f;
    const bool linear = fabsf(1.0f - v.b) <= 0.001f;
    for (int i = p.starty; i < p.endy; ++i) {
        const float x = (float)i * c;
        const float q = x * x;
        v.table[i] = linear ? q : MP_pow(q, v.b);
    }
}

// Pairs (shaped luminance, its base-2 logarithm) per pixel.
void MP_TaskPre2_calcPixelHDRloglinear(TaskFuncParams p)
{
    rows(p, [](const MP_HDRVars &v, int, int, size_t i) {
        const uint32_t li = lumOf(v, i) & 0xFFFF;
        float *pair = static_cast<float *>(v.plane) + 2 * i;
        pair[0] = MP_temp2_table[li];
        pair[1] = MP_temp3_table[li];
    });
}

// Table index of a log difference: |trunc(e 524287)| modulo 524,288; 0 for
// a difference that is infinite, not a number or beyond the int range.
inline int logIndex(float e)
{
    const float f = e * 524287.0f;
    if (!(f > -2147483648.0f && f < 2147483648.0f))
        return 0;
    const int k = (int)f;
    return (k < 0 ? -k : k) & (kLogTableSize - 1);
}

uint16_t loglinearWindow(const MP_HDRVars &v, int x, int y, size_t i)
{
    const float *pairs = static_cast<const float *>(v.plane);
    const float L0 = pairs[2 * i], l0 = pairs[2 * i + 1];
    float N = 0.0f, D = 0.0f;
    MP_HDRWalk(v, x, y, v.step, [&](const float *sp, size_t row, int kx, int) {
        const float l = pairs[2 * (row + kx) + 1];
        const float u = sp[kx] / (fabsf(L0 - l) + 0.001f);
        N += u * v.table[logIndex(l - l0)];
        D += u;
    });
    // A window without weight (black samples only) has weight 0.
    if (!(D > 0.0f))
        return 1;
    const float w = (1.0f - fabsf(v.d - L0)) * N / D * v.W * 150.0f;
    return rootCode(MP_Clamp01(w), 2);
}

uint16_t loglinearSmall(const MP_HDRVars &v, int x, int y, size_t i)
{
    const float *pairs = static_cast<const float *>(v.plane);
    const float L0 = pairs[2 * i], l0 = pairs[2 * i + 1];
    const MP_HDRNeighbours q = MP_HDRNeighboursOf(v, x, y);
    float N = 0.0f, D = 0.0f;
    for (size_t j : {q.up, q.down, q.left, q.right}) {
        const float e = fabsf(pairs[2 * j + 1] - l0);
        const float u = 1.0f / (e + 0.001f);
        N += u * v.table[logIndex(e)];
        D += u;
    }
    if (!(D > 0.0f))
        return 1;
    const float f = v.d - L0 < 0.0f ? 1.0f : 1.0f - (v.d - L0);
    return rootCode(150.0f * v.W * f * N / D, 2);
}

void MP_Task_calcPixelHDRloglinear(TaskFuncParams p) { perPixel<loglinearWindow>(p); }
void MP_Task_calcPixelHDRloglinear_size1(TaskFuncParams p) { perPixel<loglinearSmall>(p); }

// ===========================================================================
// Quadriclinear: quartic range-power mean
// ===========================================================================

void MP_TaskPre1_calcPixelHDRquadriclinear(TaskFuncParams p)
{
    const MP_HDRVars &v = MP_HDRVarsOf(p);
    for (int k = p.starty; k < p.endy; ++k) {
        rangeEntry(k);
        MP_HDRMirror(MP_temp_table, k, MP_pow(unit(k), 4.0f * v.b) * MP_temp4_table[MP_HDR_MIRROR + k]);
        dayNightEntry(v, k, 150.0f);
        MP_itemp_table[k] = shaped(k, v.g);
    }
}

// The shaped luminance of every pixel (K = 16384).
void shapedLuminanceRows(const TaskFuncParams &p)
{
    rows(p, [](const MP_HDRVars &v, int, int, size_t i) {
        static_cast<uint16_t *>(v.plane)[i] = (uint16_t)MP_itemp_table[lumOf(v, i)];
    });
}
void MP_TaskPre2_calcPixelHDRquadriclinear(TaskFuncParams p) { shapedLuminanceRows(p); }

uint16_t quadricWindow(const MP_HDRVars &v, int x, int y, size_t i)
{
    const uint16_t *m = static_cast<const uint16_t *>(v.plane);
    const int m0 = m[i];
    const float *range = MP_temp4_table + MP_HDR_MIRROR + m0;
    const float *power = MP_temp_table + MP_HDR_MIRROR + m0;
    float N = 0.0f, D = 0.0f;
    MP_HDRWalk(v, x, y, v.step, [&](const float *sp, size_t row, int kx, int) {
        const int j = -(int)m[row + kx];
        D += sp[kx] * range[j];
        N += sp[kx] * range[j] * power[j];
    });
    return rootCode(MP_temp5_table[m0] / D * N, 3);
}

uint16_t quadricSmall(const MP_HDRVars &v, int x, int y, size_t i)
{
    const uint16_t *m = static_cast<const uint16_t *>(v.plane);
    const int m0 = m[i];
    const MP_HDRNeighbours q = MP_HDRNeighboursOf(v, x, y);
    float A = 0.0f, B = 0.0f;
    for (size_t j : {q.up, q.down, q.left, q.right}) {
        const int k = MP_HDR_MIRROR + m0 - m[j];
        A += MP_temp4_table[k];
        B += MP_temp_table[k];
    }
    return rootCode(MP_temp5_table[m0] / A * B, 3);
}

void MP_Task_calcPixelHDRquadriclinear(TaskFuncParams p) { perPixel<quadricWindow>(p); }
void MP_Task_calcPixelHDRquadriclinear_size1(TaskFuncParams p) { perPixel<quadricSmall>(p); }

// ===========================================================================
// Lumrgb: colour deviation relative to luminance
// ===========================================================================

// Planes: the luminance index (int) of every pixel, then its deviation (float).
inline int *lumPlane(const MP_HDRVars &v) { return static_cast<int *>(v.plane); }
inline float *devPlane(const MP_HDRVars &v) { return static_cast<float *>(v.plane) + pixelCount(v); }

void MP_TaskPre2_calcPixelHDRlumrgb(TaskFuncParams p)
{
    rows(p, [](const MP_HDRVars &v, int, int, size_t i) {
        const uint16_t *px = v.source + 3 * i;
        const int li = (int)lumOf(v, i);
        lumPlane(v)[i] = li;
        devPlane(v)[i] = (float)((std::abs(px[1] - li) + std::abs(px[0] - li) + std::abs(px[2] - li)) >> 2);
    });
}

void MP_TaskPre1_calcPixelHDRlumrgb(TaskFuncParams p)
{
    const MP_HDRVars &v = MP_HDRVarsOf(p);
    for (int k = p.starty; k < p.endy; ++k) {
        MP_temp_table[k] = MP_pow(4.0f * (float)k / 65535.0f, v.b);
        rangeEntry(k);
        dayNightEntry(v, k, 1.0f);
    }
}

// MP_temp_table at min(65535, trunc(a dev)).
inline float deviationTerm(float a, float dev) { return MP_temp_table[std::clamp(MP_HDRTruncInt(a * dev), 0, 65535)]; }

uint16_t lumrgbWindow(const MP_HDRVars &v, int x, int y, size_t i)
{
    const uint16_t *px = v.source + 3 * i;
    const float l0 = (float)px[0] / 65535.0f * v.lum[0] + (float)px[1] / 65535.0f * v.lum[1] +
                     (float)px[2] / 65535.0f * v.lum[2];
    const int i0 = std::clamp(MP_HDRTruncInt(l0 * 65535.0f), 0, 65535);
    const float a = 1.0f / (l0 + 0.001f);
    const int *li = lumPlane(v);
    const float *dev = devPlane(v);
    const float *range = MP_temp4_table + MP_HDR_MIRROR + i0;
    float N = 0.0f, D = 0.0f;
    MP_HDRWalk(v, x, y, v.step, [&](const float *sp, size_t row, int kx, int) {
        const size_t j = row + kx;
        const float u = sp[kx] * range[-li[j]];
        N += u * deviationTerm(a, dev[j]);
        D += u;
    });
    return MP_HDRWeightCode((1.0f - fabsf(v.d - l0)) * N / D * v.W);
}

uint16_t lumrgbSmall(const MP_HDRVars &v, int x, int y, size_t i)
{
    const int *li = lumPlane(v);
    const float *dev = devPlane(v);
    const int li0 = li[i];
    const float a = MP_temp4_table[MP_HDR_MIRROR + li0];
    const MP_HDRNeighbours q = MP_HDRNeighboursOf(v, x, y);
    float U = 0.0f, N = 0.0f;
    for (size_t j : {q.up, q.down, q.left, q.right}) {
        const float u = MP_temp4_table[MP_HDR_MIRROR + li0 - li[j]];
        U += u;
        N += u * deviationTerm(a, dev[j]);
    }
    return MP_HDRWeightCode(MP_temp5_table[li0] / U * N);
}

void MP_Task_calcPixelHDRlumrgb(TaskFuncParams p) { perPixel<lumrgbWindow>(p); }
void MP_Task_calcPixelHDRlumrgb_size1(TaskFuncParams p) { perPixel<lumrgbSmall>(p); }

// ===========================================================================
// Lumentropy: entropy plus a small-difference term
// ===========================================================================

void MP_TaskPre1_calcPixelHDRlumentropy(TaskFuncParams p)
{
    const MP_HDRVars &v = MP_HDRVarsOf(p);
    for (int k = p.starty; k < p.endy; ++k) {
        const float l = unit(k);
        MP_HDRMirror(MP_temp_table, k, MP_pow(l, 0.1f));
        MP_temp2_table[k] = -l * logf(0.999f * (float)k / 65535.0f + 0.001f) / logf(2.0f);
        MP_temp3_table[k] = MP_pow(2.0f * (float)k / 65535.0f, v.b);
        rangeEntry(k);
        dayNightEntry(v, k, 1.0f);
        MP_itemp_table[k] = shaped(k, v.g);
    }
}

void MP_TaskPre2_calcPixelHDRlumentropy(TaskFuncParams p) { shapedLuminanceRows(p); }

// The entropy term of a sample m seen from the pixel m0.
inline float entropyTerm(int m0, int m)
{
    const float Q = MP_temp2_table[m] + MP_temp_table[MP_HDR_MIRROR + m0 - m];
    int q;
    if (Q < 0.0f)
        q = 0;
    else if (Q > 2.0f)
        q = 65535;
    else
        q = (int)(Q * 32767.5f) & 0xFFFF;
    return MP_temp3_table[q];
}

uint16_t lumentropyWindow(const MP_HDRVars &v, int x, int y, size_t i)
{
    const uint16_t *m = static_cast<const uint16_t *>(v.plane);
    const int m0 = m[i];
    const float *range = MP_temp4_table + MP_HDR_MIRROR + m0;
    float N = 0.0f, D = 0.0f;
    MP_HDRWalk(v, x, y, v.step, [&](const float *sp, size_t row, int kx, int) {
        const int ms = m[row + kx];
        const float u = sp[kx] * range[-ms];
        N += u * entropyTerm(m0, ms);
        D += u;
    });
    const float dayNight = 1.0f - (float)std::abs((int64_t)v.dLevel - m0) / 65535.0f;
    return MP_HDRWeightCode(dayNight * N / D * v.W);
}

uint16_t lumentropySmall(const MP_HDRVars &v, int x, int y, size_t i)
{
    const uint16_t *m = static_cast<const uint16_t *>(v.plane);
    const int m0 = m[i];
    const float u0 = MP_LocalexpRow(0)[0] * MP_temp4_table[MP_HDR_MIRROR];
    const float w01 = MP_LocalexpRow(0)[1];
    float N = u0 * entropyTerm(m0, m0), D = u0;
    const MP_HDRNeighbours q = MP_HDRNeighboursOf(v, x, y);
    for (size_t j : {q.up, q.down, q.left, q.right}) {
        const float u = w01 * MP_temp4_table[MP_HDR_MIRROR + m0 - m[j]];
        N += u * entropyTerm(m0, m[j]);
        D += u;
    }
    return MP_HDRWeightCode(MP_temp5_table[m0] * N / D);
}

void MP_Task_calcPixelHDRlumentropy(TaskFuncParams p) { perPixel<lumentropyWindow>(p); }
void MP_Task_calcPixelHDRlumentropy_size1(TaskFuncParams p) { perPixel<lumentropySmall>(p); }

// ===========================================================================
// Satlig: saturation and value differences
// ===========================================================================

// Planes: value V and inverse saturation S (ints) in the scratch; the
// luminance index in the private plane.
inline int *valuePlane(const MP_HDRVars &v) { return static_cast<int *>(v.plane); }
inline int *saturationPlane(const MP_HDRVars &v) { return static_cast<int *>(v.plane) + pixelCount(v); }
inline uint16_t *satligLum(const MP_HDRVars &v) { return static_cast<uint16_t *>(v.plane2); }

void MP_TaskPre2_calcPixelHDRsatlig(TaskFuncParams p)
{
    rows(p, [](const MP_HDRVars &v, int, int, size_t i) {
        const uint16_t *px = v.source + 3 * i;
        const int V = std::max(px[0], std::max(px[1], px[2]));
        const int lo = std::min(px[0], std::min(px[1], px[2]));
        satligLum(v)[i] = (uint16_t)lumOf(v, i);
        valuePlane(v)[i] = V;
        saturationPlane(v)[i] = V == 0 ? 0 : (int)((float)lo / (float)V * 65535.0f);
    });
}

void MP_TaskPre1_calcPixelHDRsatlig(TaskFuncParams p)
{
    const MP_HDRVars &v = MP_HDRVarsOf(p);
    for (int k = p.starty; k < p.endy; ++k) {
        MP_HDRMirror(MP_temp_table, k, MP_pow(unit(k), v.b));
        rangeEntry(k);
        dayNightEntry(v, k, 10.0f);
    }
}

inline float satligTerm(const MP_HDRVars &v, size_t i, size_t j)
{
    const int *V = valuePlane(v), *S = saturationPlane(v);
    return MP_temp_table[MP_HDR_MIRROR + V[j] - V[i]] + MP_temp_table[MP_HDR_MIRROR + S[j] - S[i]];
}

uint16_t satligWindow(const MP_HDRVars &v, int x, int y, size_t i)
{
    const uint16_t *li = satligLum(v);
    const int li0 = li[i];
    const float *range = MP_temp4_table + MP_HDR_MIRROR + li0;
    float N = 0.0f, D = 0.0f;
    MP_HDRWalk(v, x, y, v.step, [&](const float *sp, size_t row, int kx, int) {
        const size_t j = row + kx;
        const float u = sp[kx] * range[-(int)li[j]];
        N += u * satligTerm(v, i, j);
        D += u;
    });
    return rootCode(MP_temp5_table[li0] / D * N, 1);
}

uint16_t satligSmall(const MP_HDRVars &v, int x, int y, size_t i)
{
    const uint16_t *li = satligLum(v);
    const int li0 = li[i];
    const float w00 = MP_LocalexpRow(0)[0], w01 = MP_LocalexpRow(0)[1];
    const MP_HDRNeighbours q = MP_HDRNeighboursOf(v, x, y);
    float U = 0.0f, N = 0.0f;
    for (size_t j : {q.up, q.down, q.left, q.right}) {
        const float u = w01 * MP_temp4_table[MP_HDR_MIRROR + li0 - li[j]];
        U += u;
        N += u * satligTerm(v, i, j);
    }
    const float D = U + w00 * MP_temp4_table[MP_HDR_MIRROR];
    return rootCode(MP_temp5_table[li0] / D * N, 1);
}

void MP_Task_calcPixelHDRsatlig(TaskFuncParams p) { perPixel<satligWindow>(p); }
void MP_Task_calcPixelHDRsatlig_size1(TaskFuncParams p) { perPixel<satligSmall>(p); }

// ===========================================================================
// Detail and rgbdetail: local gradient energy
// ===========================================================================

// Energy E in the scratch; the running four-sums in the private plane.
inline float *energyPlane(const MP_HDRVars &v) { return static_cast<float *>(v.plane); }
inline float *fourSumPlane(const MP_HDRVars &v) { return static_cast<float *>(v.plane2); }

template <class Energy> void energyRows(const TaskFuncParams &p, Energy energy)
{
    const MP_HDRVars &v = MP_HDRVarsOf(p);
    float *E = energyPlane(v);
    for (int y = p.starty; y < p.endy; ++y) {
        const size_t row = (size_t)y * (size_t)v.width;
        for (int x = 0; x < v.width; ++x)
            E[row + x] = energy(v, row + x, MP_HDRNeighboursOf(v, x, y));
        if (v.radius > 1)
            MP_HDRFourSums(E + row, fourSumPlane(v) + row, v.width);
    }
}

void MP_TaskPre1_calcPixelHDRdetail(TaskFuncParams p)
{
    const MP_HDRVars &v = MP_HDRVarsOf(p);
    const float e = sqrtf(v.g);
    for (int k = p.starty; k < p.endy; ++k) {
        MP_temp_table[k] = MP_pow(unit(k), e) * 65535.0f;
        dayNightEntry(v, k, 0.2f);
    }
}

void MP_TaskPre2_calcPixelHDRdetail(TaskFuncParams p)
{
    energyRows(p, [](const MP_HDRVars &v, size_t i, const MP_HDRNeighbours &q) {
        const float L = MP_temp_table[lumOf(v, i) & 0xFFFF];
        float E = 0.0f;
        for (size_t j : {q.up, q.down, q.left, q.right}) {
            const float d = MP_temp_table[lumOf(v, j) & 0xFFFF] - L;
            E += d * d;
        }
        return E;
    });
}

void MP_TaskPre1_calcPixelHDRrgbdetail(TaskFuncParams p)
{
    const MP_HDRVars &v = MP_HDRVarsOf(p);
    const float e = MP_pow(v.g, 1.5f);
    for (int k = p.starty; k < p.endy; ++k) {
        dayNightEntry(v, k, 0.2f);
        MP_itemp_table[k] = shaped(k, e);
    }
}

void MP_TaskPre2_calcPixelHDRrgbdetail(TaskFuncParams p)
{
    energyRows(p, [](const MP_HDRVars &v, size_t i, const MP_HDRNeighbours &q) {
        const uint16_t *px = v.source + 3 * i;
        const int r = MP_itemp_table[px[0]], g = MP_itemp_table[px[1]], b = MP_itemp_table[px[2]];
        int E = 0;
        for (size_t j : {q.up, q.down, q.left, q.right}) {
            const uint16_t *n = v.source + 3 * j;
            E += std::max(std::abs(MP_itemp_table[n[0]] - r),
                          std::max(std::abs(MP_itemp_table[n[1]] - g), std::abs(MP_itemp_table[n[2]] - b)));
        }
        return (float)E;
    });
}

inline uint16_t detailCode(const MP_HDRVars &v, size_t i, float sum)
{
    const uint16_t *px = v.source + 3 * i;
    const float f = MP_temp5_table[((px[0] + px[1] + px[2]) * 5461) >> 14];
    return MP_HDRWeightCode(sqrtf(sum / 65535.0f / 65535.0f) * f);
}

// The window advances by 1 and adds four energies at a time.
uint16_t detailWindow(const MP_HDRVars &v, int x, int y, size_t i)
{
    const float *E = energyPlane(v), *F = fourSumPlane(v);
    const int k0 = std::max(-v.radius, -y), k1 = std::min(v.radius, v.height - 1 - y);
    float sum = 0.0f;
    for (int ky = k0; ky <= k1; ++ky) {
        int c0, c1;
        MP_HDRRowSpan(v, x, ky, c0, c1);
        const size_t row = (size_t)(y + ky) * (size_t)v.width;
        sum = MP_HDRSpanSum(E + row, F + row, c0, c1, sum);
    }
    return detailCode(v, i, sum);
}

uint16_t detailSmall(const MP_HDRVars &v, int x, int y, size_t i)
{
    const float *E = energyPlane(v);
    const MP_HDRNeighbours q = MP_HDRNeighboursOf(v, x, y);
    return detailCode(v, i, E[i] + E[q.up] + E[q.down] + E[q.left] + E[q.right]);
}

void MP_Task_calcPixelHDRdetail(TaskFuncParams p) { perPixel<detailWindow>(p); }
void MP_Task_calcPixelHDRdetail_size1(TaskFuncParams p) { perPixel<detailSmall>(p); }
void MP_Task_calcPixelHDRrgbdetail(TaskFuncParams p) { perPixel<detailWindow>(p); }
void MP_Task_calcPixelHDRrgbdetail_size1(TaskFuncParams p) { perPixel<detailSmall>(p); }

// ===========================================================================
// Drivers
// ===========================================================================

// The main pass: the window pass, or the small-radius pass at radius 1.
void runMain(MP_HDRVars &v, MP_TaskFunc window, MP_TaskFunc small)
{
    MP_HDRRunMain(v.radius == 1 ? small : window, v);
}

} // namespace

extern "C" {

int MP_calcPixelHDRlinear(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                          unsigned int, unsigned int, MP_Params *params)
{
    MP_HDRVars v;
    MP_HDRBegin(v, width, height, source, dest, params, 16383.0f);
    beginWindow(v, params, 1.99f);
    if (!(v.plane = scratch(v, 2)))
        return -1;
    MP_HDRRunPrePass(MP_TaskPre2_calcPixelHDRlinear, v);
    MP_HDRRunTable(MP_TaskPre1_calcPixelHDRlinear, v);
    runMain(v, MP_Task_calcPixelHDRlinear, MP_Task_calcPixelHDRlinear_size1);
    return 0;
}

int MP_calcPixelHDRloglinear(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                             unsigned int, unsigned int, MP_Params *params)
{
    MP_HDRVars v;
    MP_HDRBegin(v, width, height, source, dest, params, 16383.0f);
    beginWindow(v, params, 1.999f);
    v.table = MP_HDRAlloc<float>(kLogTableSize);
    v.plane = v.table ? scratch(v, 8) : nullptr;
    if (!v.plane) {
        std::free(v.table);
        return -1;
    }
    MP_HDRRunTable(MP_TaskPre1_calcPixelHDRloglinear, v);
    MP_HDRRunTable(MP_TaskPre3_calcPixelHDRloglinear, v, kLogTableSize);
    MP_HDRRunPrePass(MP_TaskPre2_calcPixelHDRloglinear, v);
    MP_HDRFillSpatial(v);
    runMain(v, MP_Task_calcPixelHDRloglinear, MP_Task_calcPixelHDRloglinear_size1);
    std::free(v.table);
    return 0;
}

int MP_calcPixelHDRquadriclinear(unsigned int width, unsigned int height, unsigned short *source,
                                 unsigned short *dest, unsigned int, unsigned int, MP_Params *params)
{
    MP_HDRVars v;
    MP_HDRBegin(v, width, height, source, dest, params, 16384.0f);
    beginWindow(v, params, 1.99f);
    if (!(v.plane = scratch(v, 2)))
        return -1;
    MP_HDRRunTable(MP_TaskPre1_calcPixelHDRquadriclinear, v);
    MP_HDRRunPrePass(MP_TaskPre2_calcPixelHDRquadriclinear, v);
    MP_HDRFillSpatial(v);
    runMain(v, MP_Task_calcPixelHDRquadriclinear, MP_Task_calcPixelHDRquadriclinear_size1);
    return 0;
}

int MP_calcPixelHDRlumrgb(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                          unsigned int, unsigned int, MP_Params *params)
{
    MP_HDRVars v;
    MP_HDRBegin(v, width, height, source, dest, params, 16384.0f);
    beginWindow(v, params, 1.99f);
    if (!(v.plane = scratch(v, 8)))
        return -1;
    MP_HDRRunPrePass(MP_TaskPre2_calcPixelHDRlumrgb, v);
    MP_HDRFillSpatial(v);
    MP_HDRRunTable(MP_TaskPre1_calcPixelHDRlumrgb, v);
    runMain(v, MP_Task_calcPixelHDRlumrgb, MP_Task_calcPixelHDRlumrgb_size1);
    return 0;
}

int MP_calcPixelHDRlumentropy(unsigned int width, unsigned int height, unsigned short *source,
                              unsigned short *dest, unsigned int, unsigned int, MP_Params *params)
{
    MP_HDRVars v;
    MP_HDRBegin(v, width, height, source, dest, params, 16384.0f);
    beginWindow(v, params, 1.99f);
    v.dLevel = MP_HDRTruncInt(65535.0f * v.d);
    if (!(v.plane = scratch(v, 2)))
        return -1;
    MP_HDRRunTable(MP_TaskPre1_calcPixelHDRlumentropy, v);
    MP_HDRRunPrePass(MP_TaskPre2_calcPixelHDRlumentropy, v);
    MP_HDRFillSpatial(v);
    runMain(v, MP_Task_calcPixelHDRlumentropy, MP_Task_calcPixelHDRlumentropy_size1);
    return 0;
}

int MP_calcPixelHDRsatlig(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                          unsigned int, unsigned int, MP_Params *params)
{
    MP_HDRVars v;
    MP_HDRBegin(v, width, height, source, dest, params, 16384.0f);
    beginWindow(v, params, 1.99f);
    v.plane2 = MP_HDRAlloc<uint16_t>(pixelCount(v));
    v.plane = v.plane2 ? scratch(v, 8) : nullptr;
    if (!v.plane) {
        std::free(v.plane2);
        return -1;
    }
    MP_HDRRunPrePass(MP_TaskPre2_calcPixelHDRsatlig, v);
    MP_HDRFillSpatial(v);
    MP_HDRRunTable(MP_TaskPre1_calcPixelHDRsatlig, v);
    runMain(v, MP_Task_calcPixelHDRsatlig, MP_Task_calcPixelHDRsatlig_size1);
    std::free(v.plane2);
    return 0;
}

} // extern "C"

namespace {

// Both detail members: the energy plane in the scratch, the four-sum plane
// private (needed only for the window pass).
int runDetail(MP_HDRVars &v, MP_TaskFunc table, MP_TaskFunc pre, MP_TaskFunc window, MP_TaskFunc small)
{
    if (v.radius > 1 && !(v.plane2 = MP_HDRAlloc<float>(pixelCount(v))))
        return -1;
    if (!(v.plane = scratch(v, 4))) {
        std::free(v.plane2);
        return -1;
    }
    MP_HDRRunTable(table, v);
    MP_HDRRunPrePass(pre, v);
    runMain(v, window, small);
    std::free(v.plane2);
    return 0;
}

} // namespace

extern "C" {

int MP_calcPixelHDRdetail(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                          unsigned int, unsigned int, MP_Params *params)
{
    MP_HDRVars v;
    MP_HDRBegin(v, width, height, source, dest, params, 16383.0f);
    beginWindow(v, params, 1.99f);
    return runDetail(v, MP_TaskPre1_calcPixelHDRdetail, MP_TaskPre2_calcPixelHDRdetail, MP_Task_calcPixelHDRdetail,
                     MP_Task_calcPixelHDRdetail_size1);
}

int MP_calcPixelHDRrgbdetail(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                             unsigned int, unsigned int, MP_Params *params)
{
    MP_HDRVars v;
    MP_HDRBegin(v, width, height, source, dest, params, 16384.0f);
    beginWindow(v, params, 1.99f);
    return runDetail(v, MP_TaskPre1_calcPixelHDRrgbdetail, MP_TaskPre2_calcPixelHDRrgbdetail,
                     MP_Task_calcPixelHDRrgbdetail, MP_Task_calcPixelHDRrgbdetail_size1);
}

} // extern "C"
