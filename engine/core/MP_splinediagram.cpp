// N-point spline tables and curve diagrams.
#include "MP_splinediagram.h"

#include "MP_calc.h"

#include <cmath>

namespace {

constexpr unsigned int kDarkGrey = 0xFF2E2E2Eu;

// Coefficients of the natural cubic spline, points numbered 1..n.
struct NaturalSpline {
    int n = 0;
    float x[MP_NPT_SPLINE_MAX + 1] = {};
    float y[MP_NPT_SPLINE_MAX + 1] = {};
    float b[MP_NPT_SPLINE_MAX + 1] = {};
    float c[MP_NPT_SPLINE_MAX + 1] = {};
    float d[MP_NPT_SPLINE_MAX + 1] = {};

    // tableForm: reciprocals and constant thirds as the tabulating form
    // computes them.
    NaturalSpline(int count, const float *xs, const float *ys, bool tableForm)
    {
        n = count < 0 ? 0 : (count > MP_NPT_SPLINE_MAX ? MP_NPT_SPLINE_MAX : count);
        for (int i = 1; i <= n; ++i) {
            x[i] = xs[i - 1];
            y[i] = ys[i - 1];
        }
        float h[MP_NPT_SPLINE_MAX + 1] = {};
        float alpha[MP_NPT_SPLINE_MAX + 1] = {};
        float l[MP_NPT_SPLINE_MAX + 1] = {};
        float mu[MP_NPT_SPLINE_MAX + 1] = {};
        float z[MP_NPT_SPLINE_MAX + 1] = {};
        for (int i = 1; i < n; ++i)
            h[i] = x[i + 1] - x[i];
        for (int i = 2; i < n; ++i) {
            // Equal knots would divide by zero here; the same 0.001 that
            // stands in for a zero interval below stands in for it.
            float hp = h[i - 1], hi = h[i];
            if (hp == 0.0f)
                hp = 0.001f;
            if (hi == 0.0f)
                hi = 0.001f;
            alpha[i] = 3.0f * (y[i + 1] * h[i - 1] - y[i] * (x[i + 1] - x[i - 1]) + y[i - 1] * h[i]) /
                       (hp * hi);
        }
        l[1] = 1.0f;
        mu[1] = 0.0f;
        z[1] = 0.0f;
        for (int i = 2; i < n; ++i) {
            l[i] = 2.0f * (x[i + 1] - x[i - 1]) - h[i - 1] * mu[i - 1];
            if (l[i] == 0.0f)
                l[i] = 0.001f;
            if (tableForm) {
                const float il = 1.0f / l[i];
                mu[i] = h[i] * il;
                z[i] = (alpha[i] - h[i - 1] * z[i - 1]) * il;
            } else {
                mu[i] = h[i] / l[i];
                z[i] = (alpha[i] - h[i - 1] * z[i - 1]) / l[i];
            }
        }
        if (n >= 1) {
            z[n] = 0.0f;
            c[n] = 0.0f;
        }
        for (int j = n - 1; j >= 1; --j) {
            c[j] = z[j] - mu[j] * c[j + 1];
            if (h[j] == 0.0f)
                h[j] = 0.001f;
            if (tableForm) {
                const float ih = 1.0f / h[j];
                b[j] = (y[j + 1] - y[j]) * ih + (2.0f * c[j] + c[j + 1]) * h[j] * -0.333333f;
                d[j] = (c[j + 1] - c[j]) * ih * 0.333333f;
            } else {
                b[j] = (y[j + 1] - y[j]) / h[j] + (2.0f * c[j] + c[j + 1]) * h[j] / -3.0f;
                d[j] = (c[j + 1] - c[j]) / (3.0f * h[j]);
            }
        }
        // The last knot: b = c = d = 0, so the spline stays at y[n] beyond it.
    }
};

inline float nonNegative(float v) { return v < 0.0f ? 0.0f : v; }

// Lagrange polynomial of the framework (which leaves out a point whose
// abscissa repeats), negatives raised to 0.
float lagrangeAt(int n, const float *xs, const float *ys, float x)
{
    return nonNegative(MP_NptLagrangePolynom(n, xs, ys, x));
}

inline unsigned int greyArgb(int g) { return 0xFF000000u + (unsigned int)g * 0x010101u; }

void fill(unsigned int *buffer, int width, int height, int pitch, unsigned int colour)
{
    for (int r = 0; r < height; ++r)
        for (int i = 0; i < width; ++i)
            buffer[(size_t)r * pitch + i] = colour;
}

// Visits the area under 1 - u^exponent: put(row, column, u) for the rows
// from trunc((1 - u^exponent) * height) (kept within the picture) down.
template <typename Put> void forLatitudeArea(int width, int height, float exponent, Put put)
{
    for (int i = 0; i < width; ++i) {
        const float u = (float)i / (float)width;
        const float t = (1.0f - powf(u, exponent)) * (float)height;
        const int top = !(t > 0.0f) ? 0 : (t >= (float)height ? height : (int)t);
        for (int r = top; r < height; ++r)
            put(r, i, u);
    }
}

// Visits the superquadric window: put(row, column) for the columns
// width/2 - c .. width/2 + c - 1 of each row, kept within the picture, with
// c = 0.5 width (1 - q^(2/p))^(p/2) (0 where undefined).
template <typename Put> void forSuperquadricShape(int width, int height, float p, Put put)
{
    const int mid = width / 2;
    const float half = (float)height * 0.5f;
    for (int i = 0; i < height; ++i) {
        const float q = std::fabs((float)i - half) / half;
        const float inner = powf(q, 2.0f / p);
        const float cf = 0.5f * (float)width * (float)std::pow((double)(1.0f - inner), (double)(p / 2.0f));
        const int c = !(cf > 0.0f) ? 0 : (cf >= (float)width ? width : (int)cf);
        const int x0 = mid - c < 0 ? 0 : mid - c;
        const int x1 = mid + c > width ? width : mid + c;
        for (int x = x0; x < x1; ++x)
            put(i, x);
    }
}

// Coefficients of the fusion sigmoid 1/(b e^(-a t) + 1) for a slider value
// and its values at t = -5 and t = 5.
void sigmoidCoefficients(float v, float &a, float &b, float &lo, float &hi)
{
    a = std::fabs(v - 0.5f) * 2.0f * 0.7f + 0.1f;
    b = v * -1.722f + 1.732f;
    lo = 1.0f / (b * expf(5.0f * a) + 1.0f);
    hi = 1.0f / (expf(-5.0f * a) * b + 1.0f);
}

} // namespace

extern "C" {

float MP_CubicNPtSpline(int n, float xs[], float ys[], float x)
{
    if (n < 1 || !xs || !ys)
        return 0.0f;
    const NaturalSpline s(n, xs, ys, false);
    int k = 1;
    for (int i = 1; i <= s.n; ++i)
        if (x >= s.x[i])
            k = i;
    const float t = x - s.x[k];
    const float v = s.y[k] + s.b[k] * t + s.c[k] * t * t + s.d[k] * t * t * t;
    return nonNegative(v);
}

void MP_CubicNPtSplineTable(int count, float out[], int n, float xs[], float ys[], float x0, float x1)
{
    if (count < 0 || !out)
        return;
    if (n < 1 || !xs || !ys) {
        for (int i = 0; i <= count; ++i)
            out[i] = 0.0f;
        return;
    }
    const NaturalSpline s(n, xs, ys, true);
    const float step = count > 0 ? (1.0f / (float)count) * (x1 - x0) : 0.0f;
    float a = x0;
    int k = 1;
    for (int i = 0; i <= count; ++i) {
        while (k < s.n && a >= s.x[k + 1])
            ++k;
        const float t = a - s.x[k];
        out[i] = nonNegative(s.y[k] + t * (s.b[k] + t * (s.c[k] + t * s.d[k])));
        a += step;
    }
}

float MP_LagrangeNPtSpline(int n, float xs[], float ys[], float x)
{
    if (!xs || !ys)
        return 0.0f;
    return lagrangeAt(n, xs, ys, x);
}

void MP_LagrangeNPtSplineTable(int count, float out[], int n, float xs[], float ys[], float x0,
                               float x1)
{
    if (count < 0 || !out)
        return;
    for (int i = 0; i <= count; ++i) {
        const float a = count > 0 ? (float)i / (float)count * (x1 - x0) + x0 : x0;
        out[i] = (n > 0 && xs && ys) ? lagrangeAt(n, xs, ys, a) : 0.0f;
    }
}

int MP_UI_argb_paintOptimizeLatitudeExponent(unsigned int *buffer, int width, int height, int pitch,
                                             float exponent)
{
    if (!buffer)
        return -2;
    fill(buffer, width, height, pitch, kDarkGrey);
    forLatitudeArea(width, height, exponent, [&](int r, int i, float u) {
        buffer[(size_t)r * pitch + i] = greyArgb((int)(u * 255.0f));
    });
    return 0;
}

int MP_UI_paintOptimizeLatitudeExponent(unsigned short *buffer, int width, int height, int pitch,
                                        float exponent)
{
    if (!buffer)
        return -2;
    forLatitudeArea(width, height, exponent, [&](int r, int i, float u) {
        unsigned short *px = buffer + ((size_t)r * pitch + i) * 3;
        px[0] = px[1] = px[2] = (unsigned short)(int)(u * 65535.0f);
    });
    return 0;
}

void MP_UI_SetTMEdgeProtectExponentBySliderValue(float sliderValue)
{
    MP_UI_SetTMEdgeProtectExponentSliderValue(sliderValue);
    MP_UI_SetTMEdgeProtectExponent(1.0f - 0.7f * powf(sliderValue, 0.4f));
}

int MP_UI_argb_paintHDRsigmoidCurve(unsigned int *buffer, int width, int height, int pitch,
                                    float sliderValue)
{
    if (!buffer)
        return -2;
    float a, b, lo, hi;
    sigmoidCoefficients(sliderValue, a, b, lo, hi);
    fill(buffer, width, height, pitch, 0xFF000000u | (unsigned int)MP_UI_GetBackgroundColor());
    if (width <= 0 || height <= 0)
        return 0;

    for (int i = 0; i <= 4; ++i) {
        const int r = (int)((float)(height - 1) - (float)i * (float)(height - 1) * 0.25f);
        for (int x = 0; x < width; x += 2)
            buffer[(size_t)r * pitch + x] = 0xFF808080u;
        const int col = (int)((float)i * (float)(width - 1) * 0.25f);
        for (int y = 0; y < height; y += 2)
            buffer[(size_t)y * pitch + col] = 0xFF808080u;
    }

    // A single column stands at the curve's left end.
    const float span = width > 1 ? (float)(width - 1) : 1.0f;
    for (int j = 0; j < width; ++j) {
        const float s = 1.0f / (b * expf(-a * ((float)j / span * 10.0f - 5.0f)) + 1.0f);
        const float y = (s - lo) / (hi - lo) * (float)height;
        int top;
        if (!(y > 0.0f))
            top = height;
        else
            top = y >= (float)height ? 0 : height - (int)y;
        const unsigned int g = greyArgb((int)((float)j / (float)width * 255.0f));
        for (int r = top; r < height; ++r)
            buffer[(size_t)r * pitch + j] = g;
    }
    return 0;
}

int MP_UI_argb_paintSuperquadricKernel(unsigned int *buffer, int width, int height, int pitch,
                                       float exponent)
{
    if (!buffer)
        return -2;
    fill(buffer, width, height, pitch, kDarkGrey);
    if (width <= 0 || height <= 0)
        return 0;
    forSuperquadricShape(width, height, exponent,
                         [&](int i, int x) { buffer[(size_t)i * pitch + x] = 0xFFFFFFFFu; });
    const int mid = width / 2;
    for (int i = 0; i < height; ++i)
        buffer[(size_t)i * pitch + mid] = 0xFFFFFFFFu;
    if (width >= 2)
        for (int x = 0; x <= width - 2; ++x)
            buffer[(size_t)(height / 2) * pitch + x] = 0xFFFFFFFFu;
    return 0;
}

int MP_UI_paintSuperquadricKernel(unsigned short *buffer, int width, int height, int pitch,
                                  float exponent)
{
    if (!buffer)
        return -2;
    forSuperquadricShape(width, height, exponent, [&](int i, int x) {
        unsigned short *px = buffer + ((size_t)i * pitch + x) * 3;
        px[0] = px[1] = px[2] = 0xFFFF;
    });
    return 0;
}

} // extern "C"
