// Curve controls: a six-point natural cubic spline (tabulated or evaluated
// at one point), and Lagrange and piecewise-parabola interpolation over the
// same points. All arithmetic is single precision.
#include "MP_calc.h"

namespace {

constexpr float kInv65535 = 1.0f / 65535.0f;

// Natural cubic spline through six points, intervals 1..6 (index 0 unused).
struct Spline {
    float x[7], a[7], b[7], c[7], d[7];

    Spline(float x1, float x2, float x3, float x4, float x5, float x6, float y1, float y2, float y3, float y4,
           float y5, float y6)
    {
        // The curve always spans 0..1 whatever the first and last x.
        const float xs[7] = {0.0f, -0.01f, x2, x3, x4, x5, 1.01f};
        const float ys[7] = {0.0f, y1, y2, y3, y4, y5, y6};
        float h[7], alpha[7], l[7], mu[7], z[7];
        for (int i = 0; i <= 6; ++i) {
            x[i] = xs[i];
            a[i] = ys[i];
            b[i] = c[i] = d[i] = 0.0f;
            h[i] = alpha[i] = l[i] = mu[i] = z[i] = 0.0f;
        }
        // Two equal x give an interval of width 0; it counts as 0.001 so the
        // coefficients stay finite.
        for (int i = 1; i <= 5; ++i) {
            h[i] = x[i + 1] - x[i];
            if (h[i] == 0.0f)
                h[i] = 0.001f;
        }
        for (int i = 2; i <= 5; ++i)
            alpha[i] = 3.0f * (a[i + 1] * h[i - 1] - a[i] * (x[i + 1] - x[i - 1]) + a[i - 1] * h[i]) /
                       (h[i] * h[i - 1]);
        l[1] = 1.0f;
        mu[1] = 0.0f;
        z[1] = 0.0f;
        for (int i = 2; i <= 5; ++i) {
            l[i] = 2.0f * (x[i + 1] - x[i - 1]) - h[i - 1] * mu[i - 1];
            if (l[i] == 0.0f)
                l[i] = 0.001f;
            mu[i] = h[i] / l[i];
            z[i] = (alpha[i] - h[i - 1] * z[i - 1]) / l[i];
        }
        c[6] = 0.0f;
        for (int j = 5; j >= 1; --j) {
            c[j] = z[j] - mu[j] * c[j + 1];
            b[j] = (a[j + 1] - a[j]) / h[j] - h[j] * (c[j + 1] + 2.0f * c[j]) / 3.0f;
            d[j] = (c[j + 1] - c[j]) / (3.0f * h[j]);
        }
    }

    float operator()(float v) const
    {
        int i = 1;
        for (int k = 6; k >= 1; --k)
            if (v >= x[k]) {
                i = k;
                break;
            }
        const float t = v - x[i];
        return ((d[i] * t + c[i]) * t + b[i]) * t + a[i];
    }
};

float limit01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

// Lagrange polynomial through n points; a point whose x repeats an earlier
// one is left out (the polynomial through both does not exist).
float lagrange(int n, const float *xs, const float *ys, float x)
{
    float sum = 0.0f;
    for (int i = 0; i < n; ++i) {
        bool repeated = false;
        for (int k = 0; k < i && !repeated; ++k)
            repeated = xs[k] == xs[i];
        if (repeated)
            continue;
        float term = ys[i];
        for (int j = 0; j < n; ++j) {
            if (j == i)
                continue;
            bool skip = xs[j] == xs[i];
            for (int k = 0; k < j && !skip; ++k)
                skip = xs[k] == xs[j];
            if (skip)
                continue;
            term *= (x - xs[j]) / (xs[i] - xs[j]);
        }
        sum += term;
    }
    return sum;
}

} // namespace

extern "C" {

void MP_cubicSplineTable(int start, int end, float *table, float x1, float x2, float x3, float x4, float x5,
                         float x6, float y1, float y2, float y3, float y4, float y5, float y6)
{
    const Spline s(x1, x2, x3, x4, x5, x6, y1, y2, y3, y4, y5, y6);
    for (int i = start; i < end; ++i)
        table[i] = limit01(s((float)i * kInv65535));
}

void MP_cubicSplineTableCurve(int start, int end, float *table, const float *c)
{
    MP_cubicSplineTable(start, end, table, c[0], c[2], c[4], c[6], c[8], c[10], c[1], c[3], c[5], c[7], c[9], c[11]);
}

void MP_cubicSplineTableUShort(int start, int end, unsigned short *table, float x1, float x2, float x3,
                               float x4, float x5, float x6, float y1, float y2, float y3, float y4, float y5,
                               float y6)
{
    const Spline s(x1, x2, x3, x4, x5, x6, y1, y2, y3, y4, y5, y6);
    for (int i = start; i < end; ++i) {
        const float v = s((float)i * kInv65535);
        if (v > 1.0f)
            table[i] = 65535;
        else if (v > 0.0f)
            table[i] = (unsigned short)(int)(v * 65535.0f);
        else
            table[i] = 0;
    }
}

void MP_cubicSplineCoefficients(MP_Params *params, float x1, float x2, float x3, float x4, float x5, float x6,
                                float y1, float y2, float y3, float y4, float y5, float y6)
{
    const Spline s(x1, x2, x3, x4, x5, x6, y1, y2, y3, y4, y5, y6);
    for (int i = 0; i <= 6; ++i) {
        params->a[i] = s.a[i];
        params->b[i] = s.b[i];
        params->c[i] = s.c[i];
        params->d[i] = s.d[i];
        params->xp[i] = s.x[i];
    }
}

float MP_cubicSpline(int limit, float x, float x1, float x2, float x3, float x4, float x5, float x6, float y1,
                     float y2, float y3, float y4, float y5, float y6)
{
    if (y1 == y2 && y1 == y3 && y1 == y4 && y1 == y5 && y1 == y6)
        return y1;
    const float v = Spline(x1, x2, x3, x4, x5, x6, y1, y2, y3, y4, y5, y6)(x);
    return limit ? limit01(v) : v;
}

float MP_lagrangePolynom(float x, float x1, float x2, float x3, float x4, float x5, float x6, float y1, float y2,
                         float y3, float y4, float y5, float y6)
{
    const float xs[6] = {x1, x2, x3, x4, x5, x6};
    const float ys[6] = {y1, y2, y3, y4, y5, y6};
    return limit01(lagrange(6, xs, ys, x));
}

float MP_NptLagrangePolynom(int n, const float *xs, const float *ys, float x)
{
    if (n <= 0 || !xs || !ys)
        return 0.0f;
    return lagrange(n, xs, ys, x);
}

float MP_parabelPolynom(float x, float x1, float x2, float x3, float x4, float x5, float x6, float y1, float y2,
                        float y3, float y4, float y5, float y6)
{
    const float xs[6] = {x1, x2, x3, x4, x5, x6};
    const float ys[6] = {y1, y2, y3, y4, y5, y6};
    // P(k) is the parabola through points k, k+1 and k+2 (k = 0..3).
    auto P = [&](int k) { return lagrange(3, xs + k, ys + k, x); };
    float v = 0.0f;
    if (x >= x1 && x < x2)
        v = P(0);
    else if (x >= x2 && x < x3)
        v = (1.0f - (x - x2)) * P(0) + (x - x2) * P(1);
    else if (x >= x3 && x < x4)
        v = (1.0f - (x - x3)) * P(1) + (x - x3) * P(2);
    else if (x >= x4 && x < x5)
        v = (1.0f - (x - x4)) * P(2) + (x - x4) * P(3);
    else if (x >= x5 && x <= x6)
        v = P(3);
    return limit01(v);
}

} // extern "C"
