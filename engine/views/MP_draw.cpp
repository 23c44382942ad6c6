// Drawing primitives into working images and display buffers: point
// markers, lines, dashed circles, dotted grids and the tone curve diagram.
#include "MP_display.h"
#include "MP_calc.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr unsigned short kRing = 0x3FFF;
constexpr unsigned short kInside = 0xFFFF;
constexpr float kTwoPi = 6.2831855f;

inline unsigned short *pixelAt(unsigned short *buffer, int pitch, int x, int y)
{
    return buffer + ((size_t)y * (size_t)pitch + (size_t)x) * 3;
}

// Calls plot(x, y) for every sample of the line from (x0, y0) to (x1, y1),
// at most maxSamples of them: samples lie at the middles of unit steps and
// are truncated toward zero; a zero-length line has one sample at its start;
// a line shorter than one pixel (or with a coordinate that is not a number
// or infinite) has none.
template <class Plot> void lineSamples(float x0, float y0, float x1, float y1, long long maxSamples, Plot &&plot)
{
    float dx = x1 - x0, dy = y1 - y0;
    const float len = std::sqrt(dx * dx + dy * dy);
    if (!std::isfinite(len) || !std::isfinite(x0) || !std::isfinite(y0))
        return;
    long long n = 1;
    if (len > 0.0f) {
        n = (long long)len;
        if (n < 1)
            return;
        dx /= len;
        dy /= len;
    }
    n = std::min(n, maxSamples);
    for (long long i = 0; i < n; ++i) {
        const float t = (float)i + 0.5f;
        plot((int)(x0 + t * dx), (int)(y0 + t * dy));
    }
}

constexpr long long kAllSamples = 1LL << 62;

inline bool inside(int x, int y, int width, int height) { return x >= 0 && y >= 0 && x < width && y < height; }

inline void setRGB(unsigned short *p, int r, int g, int b)
{
    p[0] = (unsigned short)r;
    p[1] = (unsigned short)g;
    p[2] = (unsigned short)b;
}

// Square marker; blend(sample, markerValue) gives the new sample.
template <class Blend>
void paintSquare(int x, int y, int width, int height, int pitch, int size, unsigned short *buffer, Blend &&blend)
{
    if (!buffer)
        return;
    if (x <= 0)
        x = 1;
    if (x > width - 2)
        x = width - 2;
    if (y <= 0)
        y = 1;
    if (y > height - 2)
        y = height - 2;
    for (int j = -size; j <= size; ++j) {
        const int py = y + j;
        if (py < 0 || py >= height)
            continue;
        for (int i = -size; i <= size; ++i) {
            const int px = x + i;
            if (px < 0 || px >= width)
                continue;
            const bool ring = i == -size || i == size || j == -size || j == size;
            unsigned short *p = pixelAt(buffer, pitch, px, py);
            const unsigned short m = ring ? kRing : kInside;
            p[0] = blend(p[0], m);
            p[1] = blend(p[1], m);
            p[2] = blend(p[2], m);
        }
    }
}

// One dotted grid line: every second pixel lightened halfway toward about
// 49151, or set to 0xBFFF on the buffer's outer rows and columns.
inline void gridDot(unsigned short *p, bool outer)
{
    for (int c = 0; c < 3; ++c)
        p[c] = outer ? (unsigned short)0xBFFF : (unsigned short)(int)((float)p[c] * 0.5f + 24575.625f);
}

// Position of grid line i of n over a side of `extent` pixels: i * (extent -
// 1) / n in single precision (0 for the first line, also when n is 0).
inline float gridOffset(int i, int n, int extent)
{
    return i == 0 ? 0.0f : (float)i * (float)(extent - 1) / (float)n;
}

} // namespace

extern "C" {

void MP_paintPoint(int x, int y, int width, int height, int pitch, int size, unsigned short *buffer)
{
    paintSquare(x, y, width, height, pitch, size, buffer, [](unsigned short, unsigned short m) { return m; });
}

void MP_paintPointOpacity(int x, int y, int width, int height, int pitch, int size, float opacity,
                          unsigned short *buffer)
{
    const int l = (int)(opacity * 256.0f);
    paintSquare(x, y, width, height, pitch, size, buffer, [l](unsigned short s, unsigned short m) {
        return (unsigned short)((l * (int)m + (int)s * (256 - l)) >> 8);
    });
}

void MP_paintPixel(int x, int y, int width, int height, int pitch, unsigned short *buffer, int r, int g, int b)
{
    if (!buffer || !inside(x, y, width, height))
        return;
    setRGB(pixelAt(buffer, pitch, x, y), r, g, b);
}

void MP_UI_paintGrid(unsigned short *buffer, int width, int height, int pitch, int divisions)
{
    if (!buffer || divisions < 0 || width <= 0 || height <= 0)
        return;
    for (int i = 0; i <= divisions; ++i) {
        const int row = (int)((float)(height - 1) - gridOffset(i, divisions, height));
        if (row < 0 || row >= height)
            continue;
        const bool outer = row == 0 || row == height - 1;
        for (int x = 0; x < width; x += 2)
            gridDot(pixelAt(buffer, pitch, x, row), outer);
    }
    for (int i = 0; i <= divisions; ++i) {
        const int col = (int)gridOffset(i, divisions, width);
        if (col < 0 || col >= width)
            continue;
        const bool outer = col == 0 || col == width - 1;
        for (int y = 0; y < height; y += 2)
            gridDot(pixelAt(buffer, pitch, col, y), outer);
    }
}

int MP_lineToBuffer(unsigned short *buffer, int width, int height, int r, int g, int b, float x0, float y0,
                    float x1, float y1)
{
    if (!buffer)
        return -2;
    lineSamples(x0, y0, x1, y1, kAllSamples, [&](int x, int y) {
        if (inside(x, y, width, height)) {
            setRGB(pixelAt(buffer, width, x, y), r, g, b);
        }
    });
    return 0;
}

int MP_lineToBufferOpacity(unsigned short *buffer, int width, int height, int r, int g, int b, float x0,
                           float y0, float x1, float y1, float opacity)
{
    if (!buffer)
        return -2;
    const float keep = 1.0f - opacity;
    const float c[3] = {(float)r, (float)g, (float)b};
    lineSamples(x0, y0, x1, y1, kAllSamples, [&](int x, int y) {
        if (inside(x, y, width, height)) {
            unsigned short *p = pixelAt(buffer, width, x, y);
            for (int k = 0; k < 3; ++k)
                p[k] = (unsigned short)(int)((float)p[k] * keep + c[k] * opacity);
        }
    });
    return 0;
}

int MP_lineToBuffer3x3(unsigned short *buffer, int width, int height, int r, int g, int b, float x0, float y0,
                       float x1, float y1)
{
    if (!buffer)
        return -2;
    lineSamples(x0, y0, x1, y1, kAllSamples, [&](int x, int y) {
        for (int j = -1; j <= 1; ++j)
            for (int i = -1; i <= 1; ++i)
                if (inside(x + i, y + j, width, height)) {
                    setRGB(pixelAt(buffer, width, x + i, y + j), r, g, b);
                }
    });
    return 0;
}

int MP_lineToArgbPitchBuffer(unsigned int *buffer, int pitch, int width, int height, int r, int g, int b,
                             float x0, float y0, float x1, float y1)
{
    if (!buffer)
        return -2;
    const unsigned int colour = 0xFF000000u + (unsigned int)r * 65536u + (unsigned int)g * 256u + (unsigned int)b;
    lineSamples(x0, y0, x1, y1, std::max(0, height), [&](int x, int y) {
        if (inside(x, y, width, height))
            buffer[(size_t)x + (size_t)y * (size_t)pitch] = colour;
    });
    return 0;
}

void MP_paintCircle(int dashPeriod, int width, int height, unsigned short *buffer, int r, int g, int b,
                    float centreX, float centreY, float radius)
{
    if (!buffer || width <= 0 || height <= 0)
        return;
    const float side = (float)std::min(width, height);
    const float m = kTwoPi * radius * side * 0.5f + 1.0f;
    if (!std::isfinite(m))
        return;
    const int n = (int)m;
    const float R = side * 0.5f * radius;
    const int p = std::max(1, dashPeriod);
    const float cx = (float)width * centreX, cy = (float)height * centreY;
    for (int i = 0; i < n; ++i) {
        if (i % p > p / 2)
            continue;
        const float a = (float)i / m * kTwoPi;
        const int x = (int)(std::sin(a) * R + cx), y = (int)(std::cos(a) * R + cy);
        if (inside(x, y, width, height)) {
            unsigned short *px = pixelAt(buffer, width, x, y);
            px[0] = (unsigned short)(r * 256);
            px[1] = (unsigned short)(g * 256);
            px[2] = (unsigned short)(b * 256);
        }
    }
}

int MP_UI_paintGradationsSpline(unsigned short *buffer, int width, int height, int pitch, const float *points,
                                int kind)
{
    if (!buffer || !points)
        return -2;
    if (width <= 0 || height <= 0)
        return 0;
    MP_UI_paintGrid(buffer, width, height, pitch, 5);
    const float *v = points;
    for (int i = 0; i < width; ++i) {
        const float e = MP_cubicSpline(0, (float)i / (float)width, v[0], v[2], v[4], v[6], v[8], v[10], v[1], v[3],
                                       v[5], v[7], v[9], v[11]);
        int R = 52000, G = 52000, B = 52000;
        if (e < 0.0f) {
            R = 16000;
            G = 16000;
            B = 52000;
        } else if (e > 1.0f) {
            R = 52000;
            G = 22000;
            B = 16000;
        }
        if (kind == 1 || kind == 5) {
            G /= 2;
            B /= 2;
        } else if (kind == 2 || kind == 6) {
            R /= 2;
            B /= 2;
        } else if (kind == 3 || kind == 7) {
            R /= 2;
            G /= 2;
        }
        // A curve far outside the box (or not a number) is drawn at the edge.
        const float eh = e * (float)height;
        const int ie = std::isnan(eh) ? height : (int)std::clamp(eh, -(float)height - 2.0f, 2.0f * (float)height + 2.0f);
        const int o = std::clamp(height - ie, 0, height - 1);
        for (int d = -1; d <= 1; ++d)
            MP_paintPixel(i, std::clamp(o + d, 0, height - 1), width, height, pitch, buffer, R, G, B);
    }
    for (int k = 0; k < 6; ++k)
        MP_paintPointOpacity((int)((float)width * v[2 * k]), height - (int)((float)height * v[2 * k + 1]), width,
                             height, pitch, 4, 0.5f, buffer);
    return 0;
}

} // extern "C"
