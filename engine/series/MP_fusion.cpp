// Fusion of the up to three exposures of a series: the float fusion into a
// 32-bit bitmap (and its double-precision variant), the two 16-bit
// fusions, the weight normalisation, the depth map and the fusion metric.
#include "MP_fusion.h"

#include "MP_series_common.h"

#include "MP_splinediagram.h"
#include "MP_tables.h"
#include "MP_tonetables.h"

#include <FreeImage.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>

namespace {

// The exposures that take part, in slot order.
struct Exposures {
    int n = 0;
    const unsigned short *source[3] = {};
    const unsigned short *weight[3] = {};
    const short *correction[3] = {};

    explicit Exposures(const MP_HDR_DATA &d)
    {
        for (int k = 0; k < 3; ++k)
            if (d.source[k] && d.weightmap[k] && d.correctionmap[k]) {
                source[n] = d.source[k];
                weight[n] = d.weightmap[k];
                correction[n++] = d.correctionmap[k];
            }
    }
    // The combined weight A + 2 T[M + 32768] of exposure k at pixel i.
    int combined(int k, size_t i) const { return weight[k][i] + 2 * MP_mwtemp_table[correction[k][i] + 32768]; }
};

// Limits [first, end) to the record's rows; false when nothing is left.
bool rowRange(const MP_HDR_DATA &d, int &first, int &end)
{
    first = std::max(0, first);
    end = std::min(d.sizey, end);
    return d.sizex > 0 && first < end;
}

bool bitmapFits(const MP_HDR_DATA &d)
{
    return d.fibitmap && FreeImage_GetImageType(d.fibitmap) == FIT_RGBF &&
           (int)FreeImage_GetWidth(d.fibitmap) == d.sizex && (int)FreeImage_GetHeight(d.fibitmap) == d.sizey;
}

inline FIRGBF *scanLine(const MP_HDR_DATA &d, int y)
{
    return reinterpret_cast<FIRGBF *>(FreeImage_GetScanLine(d.fibitmap, d.sizey - 1 - y));
}

inline void progress(int category, float value) { C_AddMessage((unsigned int)category, value); }

// The fusion metric with the integral 16-bit fusion's variant: 0.999 times
// the product or minimum in metrics 1, 2 and 6, s from the square-root table.
float metricValue(int metric, float r, float g, float b, bool integral)
{
    const float mu = 0.33333f * (r + g + b);
    float s;
    if (integral) {
        const int index = (int)(64879.65f * mu + 655.35f);
        s = MP_sqrt_table[std::min(65535, std::max(0, index))];
    } else {
        s = std::sqrt(0.99f * mu + 0.01f);
    }
    const float k = integral ? 0.999f : 1.0f;
    const float product = r * g * b;
    switch (metric) {
    case 0:
        return 1.0f - mu;
    case 1: {
        const float t = 1.0f - (integral ? k * product : product);
        return t * t;
    }
    case 2: {
        const float m = std::min(r, std::min(g, b));
        return 1.0f - (integral ? k * m : m);
    }
    case 3:
        return (1.0f - s) * (1.0f - mu);
    case 4:
        return 0.1f * (1.0f - mu) + 0.9f * s * (1.0f - product);
    case 5:
        return 0.1f * (1.0f - mu) + 0.9f * mu * (1.0f - product);
    case 6:
        return (1.0f - mu) * (1.0f - mu) * s * (1.0f - (integral ? k * product : product));
    default:
        return 0.0f;
    }
}

// The integral path with spline samples for one pixel: curves of the
// weights (0 at both ends) and of each channel (first value squared at the
// start, square root of the last at the end) over n + 2 knots, sampled at
// s / (S + 1), s = 0..S, S = min(trunc((n + 2) * k), cap). false when the
// weighted metric sums to 0.
bool splinePixel(int n, const float *w, float wmax, const unsigned short *const *px, float k, int cap,
                 int metric, bool integral, float out[3])
{
    const int S = std::min((int)((float)(n + 2) * k), cap);
    if (S < 0)
        return false;
    float xs[5], wy[5], cy[3][5];
    float curveW[162], curve[3][162];
    for (int j = 0; j < n + 2; ++j)
        xs[j] = (float)j / (float)(n + 1);
    wy[0] = wy[n + 1] = 0.0f;
    for (int e = 0; e < n; ++e)
        wy[e + 1] = w[e] / wmax;
    for (int c = 0; c < 3; ++c) {
        const float firstValue = (float)px[0][c] / 65535.0f, lastValue = (float)px[n - 1][c] / 65535.0f;
        cy[c][0] = firstValue * firstValue;
        for (int e = 0; e < n; ++e)
            cy[c][e + 1] = (float)px[e][c] / 65535.0f;
        cy[c][n + 1] = std::sqrt(lastValue);
    }
    MP_CubicNPtSplineTable(S + 1, curveW, n + 2, xs, wy, 0.0f, 1.0f);
    for (int c = 0; c < 3; ++c)
        MP_CubicNPtSplineTable(S + 1, curve[c], n + 2, xs, cy[c], 0.0f, 1.0f);
    float sv = 0.0f, acc[3] = {0.0f, 0.0f, 0.0f};
    for (int s = 0; s <= S; ++s) {
        const float v = metricValue(metric, curve[0][s], curve[1][s], curve[2][s], integral) * curveW[s];
        sv += v;
        for (int c = 0; c < 3; ++c)
            acc[c] += v * curve[c][s];
    }
    if (!(sv != 0.0f))
        return false;
    for (int c = 0; c < 3; ++c)
        out[c] = acc[c] / sv;
    return true;
}

// Integer weights of the 16-bit fusions for one row: w[k][x] the combined
// weight (at least 32) and inverse[x] = 2^30 / sum.
struct IntRow {
    mp_series::Buffer<int> block;
    int *inverse = nullptr, *w[3] = {};

    bool allocate(int width, int n)
    {
        block = mp_series::allocate<int>((size_t)width * (size_t)(n + 1));
        if (!block)
            return false;
        inverse = block.get();
        for (int k = 0; k < n; ++k)
            w[k] = inverse + (size_t)width * (k + 1);
        return true;
    }
    void fill(const Exposures &e, int width, size_t rowStart)
    {
        for (int x = 0; x < width; ++x)
            inverse[x] = 0;
        for (int k = 0; k < e.n; ++k)
            for (int x = 0; x < width; ++x) {
                const int c = std::max(32, e.combined(k, rowStart + x));
                w[k][x] = c;
                inverse[x] += c;
            }
        for (int x = 0; x < width; ++x)
            inverse[x] = inverse[x] > 0 ? (1 << 30) / inverse[x] : 0;
    }
    // The 13-bit weight of exposure k at x.
    int share(int k, int x) const { return ((inverse[x] >> 1) * (w[k][x] >> 1)) >> 15; }
    // Replaces the weights by their 13-bit shares (the integral paths read
    // the weights, so only the plain fusion calls this).
    void toShares(int width, int n)
    {
        for (int k = 0; k < n; ++k)
            for (int x = 0; x < width; ++x)
                w[k][x] = ((inverse[x] >> 1) * (w[k][x] >> 1)) >> 15;
    }
};

// Normalisation by the smallest and largest value of the rows written,
// then the gamma; progress as the float fusions report it.
struct Normaliser {
    float lo, scale;
    Normaliser(float lowest, float highest)
    {
        // A picture without contrast keeps its values.
        if (highest > lowest) {
            lo = lowest;
            scale = 1.0f / (highest - lowest);
        } else {
            lo = 0.0f;
            scale = 1.0f;
        }
    }
};

int fusionPrecheck(MP_HDR_DATA *data, int &first, int &end)
{
    if (!data || !bitmapFits(*data))
        return -2;
    rowRange(*data, first, end);
    return 0;
}

} // namespace

extern "C" {

float MP_calcHDRfusionMetricValue(int metric, float r, float g, float b)
{
    return metricValue(metric, r, g, b, false);
}

void MP_calcHDRSigmoidCoefficients(float *steepness, float *offset, float *low, float *high, float parameter)
{
    const float a = 0.1f + 0.7f * 2.0f * std::fabs(parameter - 0.5f);
    const float q = 1.732f - 1.722f * parameter;
    if (steepness)
        *steepness = a;
    if (offset)
        *offset = q;
    if (low)
        *low = 1.0f / (q * std::exp(5.0f * a) + 1.0f);
    if (high)
        *high = 1.0f / (q * std::exp(-5.0f * a) + 1.0f);
}

int MP_UI_calcHDRfusionIntegralf32toFiBitmap(MP_HDR_DATA *data, int first, int end, int category)
{
    if (fusionPrecheck(data, first, end) != 0)
        return -2;
    const MP_HDR_DATA &d = *data;
    const int metric = MP_UI_GetIntegralHDRFusionMetric();
    const float k = MP_UI_GetIntegralHDRMultiplier();
    const float gamma = MP_UI_GetHDRGammaValue();
    const Exposures e(d);
    const int n = e.n, W = d.sizex;

    // Row 0 the inverse weight sums, row j + 1 the weights of exposure j;
    // then the accumulator row.
    auto rows = mp_series::allocate<float>((size_t)W * (size_t)(n + 1 + 3));
    if (!rows) {
        for (int y = first; y < end; ++y)
            std::fill_n(reinterpret_cast<float *>(scanLine(d, y)), (size_t)W * 3, 0.0f);
        return -1;
    }
    float *sum = rows.get(), *acc = rows.get() + (size_t)W * (n + 1);
    auto weightRow = [&](int j) { return rows.get() + (size_t)W * (j + 1); };
    const bool plain = n == 1 || k <= 0.0f;

    float lowest = 100000.0f, highest = 0.0f;
    for (int y = first; y < end; ++y) {
        if (y % 128 == 0)
            progress(category, 0.4f * (float)y / (float)d.sizey);
        const size_t rowStart = (size_t)y * W;
        std::fill_n(sum, W, 0.0f);
        for (int j = 0; j < n; ++j) {
            float *w = weightRow(j);
            for (int x = 0; x < W; ++x) {
                const float v = std::max(0.0f, (float)e.combined(j, rowStart + x) * (1.0f / 65535.0f));
                w[x] = v;
                sum[x] += v;
            }
        }
        for (int x = 0; x < W; ++x)
            sum[x] = sum[x] > 0.0f ? 1.0f / sum[x] : 0.0f;

        // The weighted mean, the base of every path.
        std::fill_n(acc, (size_t)W * 3, 0.0f);
        for (int j = 0; j < n; ++j) {
            const float *w = weightRow(j);
            const unsigned short *src = e.source[j] + rowStart * 3;
            for (int x = 0; x < W; ++x)
                for (int c = 0; c < 3; ++c)
                    acc[3 * x + c] += ((float)src[3 * x + c] / 65535.0f) * w[x] * sum[x];
        }
        if (!plain)
            for (int x = 0; x < W; ++x) {
                float w[3], wmax = 0.001f;
                const unsigned short *px[3];
                for (int j = 0; j < n; ++j) {
                    w[j] = weightRow(j)[x];
                    wmax = std::max(wmax, w[j]);
                    px[j] = e.source[j] + (rowStart + x) * 3;
                }
                float out[3];
                if (k == 1.0f) {
                    float sv = 0.0f, a[3] = {0.0f, 0.0f, 0.0f};
                    for (int j = 0; j < n; ++j) {
                        const float r = (float)px[j][0] / 65535.0f, g = (float)px[j][1] / 65535.0f,
                                    b = (float)px[j][2] / 65535.0f;
                        const float v = metricValue(metric, r, g, b, false) * w[j] / wmax;
                        sv += v;
                        a[0] += v * r;
                        a[1] += v * g;
                        a[2] += v * b;
                    }
                    // Where the metric gives no weight the weighted mean stays.
                    if (!(sv != 0.0f))
                        continue;
                    for (int c = 0; c < 3; ++c)
                        out[c] = a[c] / sv;
                } else if (!splinePixel(n, w, wmax, px, k, 96, metric, false, out)) {
                    continue;
                }
                for (int c = 0; c < 3; ++c)
                    acc[3 * x + c] = out[c];
            }

        FIRGBF *line = scanLine(d, y);
        for (int x = 0; x < W; ++x) {
            line[x].red = acc[3 * x];
            line[x].green = acc[3 * x + 1];
            line[x].blue = acc[3 * x + 2];
            const float mean = (acc[3 * x] + acc[3 * x + 1] + acc[3 * x + 2]) / 3.0f;
            lowest = std::min(lowest, mean);
            highest = std::max(highest, mean);
        }
    }
    rows.reset();

    const Normaliser norm(lowest, highest);
    progress(category, 0.25f);
    for (int y = first; y < end; ++y) {
        if (y % 128 == 0)
            progress(category, 0.4f + 0.4f * (float)y / (float)d.sizey);
        float *v = reinterpret_cast<float *>(scanLine(d, y));
        for (size_t i = 0; i < (size_t)W * 3; ++i)
            v[i] = std::pow(std::max(0.0f, (v[i] - norm.lo) * norm.scale), gamma);
    }
    progress(category, 0.8f);
    return 0;
}

int MP_UI_calcHDRfusionf64toFiBitmap(MP_HDR_DATA *data, int first, int end, int category)
{
    if (fusionPrecheck(data, first, end) != 0)
        return -2;
    const MP_HDR_DATA &d = *data;
    const double gamma = MP_UI_GetHDRGammaValue();
    const Exposures e(d);
    const int n = e.n, W = d.sizex;
    const size_t samples = (size_t)W * (size_t)std::max(0, end - first) * 3;
    auto values = mp_series::allocate<double>(samples + 1);
    if (!values)
        return -1;

    double lowest = 1.0e9, highest = 0.0;
    for (int y = first; y < end; ++y) {
        if (y % 128 == 0)
            progress(category, 0.4f * (float)y / (float)d.sizey);
        const size_t rowStart = (size_t)y * W;
        double *out = values.get() + (size_t)(y - first) * W * 3;
        for (int x = 0; x < W; ++x) {
            double w[3], sum = 0.0;
            for (int j = 0; j < n; ++j) {
                const int c = e.combined(j, rowStart + x);
                w[j] = c < 1 ? 1.0 / 65535.0 : (double)c / 65535.0;
                sum += w[j];
            }
            const double inverse = sum > 0.0 ? 1.0 / sum : 0.0;
            for (int c = 0; c < 3; ++c) {
                double v = 0.0;
                for (int j = 0; j < n; ++j)
                    v += ((double)e.source[j][(rowStart + x) * 3 + c] / 65535.0) * w[j] * inverse;
                out[3 * x + c] = v;
                lowest = std::min(lowest, v);
                highest = std::max(highest, v);
            }
        }
    }

    auto printRange = [&](double &smallest, double &largest) {
        smallest = 0.0;
        largest = 0.0;
        for (size_t i = 0; i < samples; ++i) {
            const double v = values[i];
            if (v > 0.0 && (smallest == 0.0 || v < smallest))
                smallest = v;
            largest = std::max(largest, v);
        }
        std::printf("Min: %40.38lf - Max: %40.38lf\r\n", smallest, largest);
    };
    double smallest, largest;
    printRange(smallest, largest);

    double lo = lowest, scale = 1.0;
    if (highest > lowest)
        scale = 1.0 / (highest - lowest);
    else
        lo = 0.0;
    progress(category, 0.25f);
    for (int y = first; y < end; ++y) {
        if (y % 128 == 0)
            progress(category, 0.4f + 0.4f * (float)y / (float)d.sizey);
        double *v = values.get() + (size_t)(y - first) * W * 3;
        FIRGBF *line = scanLine(d, y);
        for (int x = 0; x < W; ++x) {
            double *p = v + 3 * x;
            for (int c = 0; c < 3; ++c)
                p[c] = std::pow((p[c] - lo) * scale, gamma);
            line[x].red = (float)p[0];
            line[x].green = (float)p[1];
            line[x].blue = (float)p[2];
        }
    }
    printRange(smallest, largest);
    const double contrast = smallest > 0.0 ? largest / smallest : 0.0;
    std::printf("Kontrast: %lf -> EV: %lf\r\n", contrast, contrast > 0.0 ? std::log(contrast) / std::log(2.0) : 0.0);
    progress(category, 0.8f);
    return 0;
}

void MP_UI_calcHDRfusion(MP_HDR_DATA *data, int first, int end)
{
    if (!data || !data->dest || !rowRange(*data, first, end))
        return;
    const MP_HDR_DATA &d = *data;
    const Exposures e(d);
    const int W = d.sizex;
    IntRow w;
    if (!w.allocate(W, e.n))
        return;
    for (int y = first; y < end; ++y) {
        const size_t rowStart = (size_t)y * W;
        w.fill(e, W, rowStart);
        w.toShares(W, e.n);
        unsigned short *out = d.dest + rowStart * 3;
        for (int x = 0; x < W; ++x) {
            int acc[3] = {0, 0, 0};
            for (int j = 0; j < e.n; ++j) {
                const unsigned short *p = e.source[j] + (rowStart + x) * 3;
                const int share = w.w[j][x];
                acc[0] += p[0] * share;
                acc[1] += p[1] * share;
                acc[2] += p[2] * share;
            }
            for (int c = 0; c < 3; ++c)
                out[3 * x + c] = (unsigned short)std::min(65535, std::max(0, acc[c] >> 13));
        }
    }
}

void MP_UI_calcHDRfusionIntegral(MP_HDR_DATA *data, int first, int end)
{
    if (!data || !data->dest || !rowRange(*data, first, end))
        return;
    const MP_HDR_DATA &d = *data;
    const Exposures e(d);
    const int n = e.n, W = d.sizex;
    const int metric = MP_UI_GetIntegralHDRFusionMetric();
    const float k = MP_UI_GetIntegralHDRMultiplier();
    const bool plain = n == 1 || k <= 0.0f;
    IntRow w;
    if (!w.allocate(W, n))
        return;
    for (int y = first; y < end; ++y) {
        const size_t rowStart = (size_t)y * W;
        w.fill(e, W, rowStart);
        unsigned short *out = d.dest + rowStart * 3;
        for (int x = 0; x < W; ++x) {
            const unsigned short *px[3];
            float acc[3] = {0.0f, 0.0f, 0.0f};
            for (int j = 0; j < n; ++j) {
                px[j] = e.source[j] + (rowStart + x) * 3;
                const int share = w.share(j, x);
                for (int c = 0; c < 3; ++c)
                    acc[c] += (float)(px[j][c] * share) * (1.0f / 536870912.0f);
            }
            if (!plain) {
                // The integral paths take c / 65535 as weight; where the
                // metric gives no weight the weighted mean above stays.
                float wf[3], wmax = 0.001f;
                for (int j = 0; j < n; ++j) {
                    wf[j] = (float)w.w[j][x] / 65535.0f;
                    wmax = std::max(wmax, wf[j]);
                }
                float result[3];
                bool weighted = false;
                if (k == 1.0f) {
                    float sv = 0.0f, a[3] = {0.0f, 0.0f, 0.0f};
                    for (int j = 0; j < n; ++j) {
                        const float r = (float)px[j][0] / 65535.0f, g = (float)px[j][1] / 65535.0f,
                                    b = (float)px[j][2] / 65535.0f;
                        const float v = wf[j] * metricValue(metric, r, g, b, true);
                        sv += v;
                        a[0] += v * r;
                        a[1] += v * g;
                        a[2] += v * b;
                    }
                    if (sv > 0.0f) {
                        for (int c = 0; c < 3; ++c)
                            result[c] = a[c] / sv;
                        weighted = true;
                    }
                } else {
                    weighted = splinePixel(n, wf, wmax, px, k, 160, metric, true, result);
                }
                if (weighted)
                    std::copy(result, result + 3, acc);
            }
            for (int c = 0; c < 3; ++c)
                out[3 * x + c] = (unsigned short)std::min(65535.0f, std::max(0.0f, std::floor(65535.0f * acc[c])));
        }
    }
}

void MP_UI_normalizeWeightmaps(MP_HDR_DATA *data, int first, int end, int baseFirst)
{
    if (!data || !rowRange(*data, first, end))
        return;
    unsigned short *maps[3];
    int count = 0;
    for (int k = 0; k < 3; ++k)
        if (data->weightmap[k])
            maps[count++] = data->weightmap[k];
    if (count < 2)
        return;
    const int W = data->sizex;
    const bool sum = MP_UI_GetHDRNormalizeMode() == 0;
    const int base = baseFirst ? 0 : count - 1;
    for (int y = first; y < end; ++y)
        for (int x = 0; x < W; ++x) {
            const size_t i = (size_t)y * W + x;
            if (sum) {
                int64_t S = 0;
                for (int k = 0; k < count; ++k)
                    S += maps[k][i];
                const int64_t factor = S > 0 ? ((int64_t)1 << 24) / S : 0;
                for (int k = 0; k < count; ++k)
                    maps[k][i] = (unsigned short)std::min<int64_t>(65535, ((int64_t)maps[k][i] * factor) >> 8);
            } else {
                int m = 0;
                for (int k = 0; k < count; ++k)
                    m = std::max(m, (int)maps[k][i]);
                for (int k = 0; k < count; ++k) {
                    const bool holds = maps[k][i] == m;
                    maps[k][i] = (k == base ? holds : holds && m > 254) ? 65535 : 0;
                }
            }
        }
}

void MP_UI_calcDepthMapFusion(MP_HDR_DATA *data, int first, int end, int invert)
{
    if (!data || !data->dest || !data->depthmap || !rowRange(*data, first, end))
        return;
    const Exposures e(*data);
    const int n = e.n, W = data->sizex;
    for (int y = first; y < end; ++y)
        for (int x = 0; x < W; ++x) {
            const size_t i = (size_t)y * W + x;
            // From the last exposure towards the first; ties go to the earlier.
            int best = 0, bestD = 0;
            for (int j = n - 1; j >= 0; --j) {
                const int dj = e.weight[j][i] + 2 * e.correction[j][i];
                if (j == n - 1 || dj >= bestD) {
                    bestD = dj;
                    best = j;
                }
            }
            const int value = n > 1 ? (n - 1 - best) * 65535 / (n - 1) : 0;
            data->depthmap[i] = (unsigned short)(invert ? 65535 - value : value);
        }
}

} // extern "C"
