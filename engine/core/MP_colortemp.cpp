// Colour temperature model and colour fields.
#include "MP_colortemp.h"

#include "MP_calc.h"

#include <cmath>

namespace {

// A level outside 0..255 is limited; an unordered one (from a temperature
// of 0 or below) counts as 0 so that no NaN reaches a white balance.
float levelFactor(float level)
{
    if (!(level >= 0.0f))
        level = 0.0f;
    else if (level > 255.0f)
        level = 255.0f;
    const float f = level / 255.0f;
    return (float)((double)f * (double)f);
}

void temperatureFactors(float t, float &r, float &g, float &b)
{
    const float x = (float)std::pow((double)t, -1.5);
    const float y = logf(t);
    const float rl = t >= 800.0f ? 56100000.0f * x + 148.0f : 36.09f * y - 2204.0f;
    const float gl = t > 6500.0f ? 35200000.0f * x + 184.0f : 100.04f * y - 623.6f;
    const float bl = 194.18f * y - 1448.6f;
    r = levelFactor(rl);
    g = levelFactor(gl);
    b = levelFactor(bl);
}

inline unsigned int argbOf(float r, float g, float b)
{
    return 0xFF000000u + ((unsigned int)(int)(255.0f * r) << 16) +
           ((unsigned int)(int)(255.0f * g) << 8) + (unsigned int)(int)(255.0f * b);
}

// Hue table of the colour-scheme field on a scale of 256 (the seventh entry
// repeats the first): red, yellow, green, cyan, blue, magenta, red.
constexpr float kHue[7][3] = {{100, 54, 54},  {100, 100, 54}, {54, 100, 54}, {54, 100, 100},
                              {54, 54, 100},  {100, 54, 100}, {100, 54, 54}};

void fieldColour(int l, int j, int width, int height, int bright, float out[3])
{
    const float u = (float)l / (float)width * 6.0f;
    const int k = (int)u;
    const float f = u - (float)k;
    const float fade = 1.0f - (float)j / (float)height;
    const float grey = 0.4f * (float)j / (float)height;
    for (int c = 0; c < 3; ++c) {
        float v = (kHue[k][c] * (1.0f - f) + kHue[k + 1][c] * f) / 256.0f * fade + grey;
        if (bright)
            v *= 1.9f;
        out[c] = v;
    }
}

} // namespace

extern "C" {

void MP_UI_GetRGBFromTemperatur(float *r, float *g, float *b, float temperature)
{
    float fr, fg, fb;
    temperatureFactors(temperature, fr, fg, fb);
    if (r)
        *r = fr;
    if (g)
        *g = fg;
    if (b)
        *b = fb;
}

float MP_UI_paintColorTemperatur(unsigned int *buffer, int width, int height, int pitch,
                                 float lowest, float highest, float position)
{
    if (!buffer)
        return -2.0f;
    int m = (int)((float)width * position);
    if (m < 0 && position >= 0.0f)
        m = 0;
    if (m > width - 1)
        m = width - 1;
    for (int i = 0; i < width; ++i) {
        const float t = (float)i / (float)width * (highest - lowest) + lowest;
        float f[3];
        temperatureFactors(t, f[0], f[1], f[2]);
        for (float &v : f) {
            if (i == m)
                v = 1.0f - v;
            else if (i == m - 2 || i == m - 1)
                v = (0.7f + v) * 0.5f;
            else if (i == m + 1 || i == m + 2)
                v = (0.3f + v) * 0.5f;
        }
        const unsigned int px = argbOf(f[0], f[1], f[2]);
        for (int row = 0; row < height; ++row)
            buffer[(size_t)row * pitch + i] = px;
    }
    return lowest + (highest - lowest) * position;
}

int MP_UI_paintStyleColorSelect(unsigned int *buffer, int width, int height, int pitch, int bright,
                                float markerX, float markerY)
{
    if (!buffer)
        return 0x5F5F5F;
    for (int j = 0; j < height; ++j)
        for (int l = 0; l < width; ++l) {
            float c[3];
            fieldColour(l, j, width, height, bright, c);
            buffer[(size_t)j * pitch + l] = argbOf(c[0], c[1], c[2]);
        }
    const int gx = (int)(markerX * (float)width);
    const int gy = (int)(markerY * (float)height);
    if (gx < 0 || gx >= width || gy < 0 || gy >= height)
        return 0x5F5F5F;
    const int result = (int)(buffer[(size_t)gy * pitch + gx] & 0xFFFFFFu);
    // The marker is clipped to the field.
    for (int j = gy - 3; j <= gy + 3; ++j)
        for (int l = gx - 3; l <= gx + 3; ++l) {
            if (l < 0 || l >= width || j < 0 || j >= height)
                continue;
            const bool ring = l == gx - 3 || l == gx + 3 || j == gy - 3 || j == gy + 3;
            buffer[(size_t)j * pitch + l] = ring ? 0xFF191919u : 0xFFE5E5E5u;
        }
    return result;
}

void MP_UI_getStyleColorSelectPos(int width, int height, int colour, int bright, float *x, float *y)
{
    if (!x || !y)
        return;
    const float tr = (float)((colour >> 16) & 0xFF) / 256.0f;
    const float tg = (float)((colour >> 8) & 0xFF) / 256.0f;
    const float tb = (float)(colour & 0xFF) / 256.0f;
    float best = 100.0f;
    float bx = 0.5f, by = 0.5f;
    for (int j = 0; j < height; ++j)
        for (int l = 0; l < width; ++l) {
            float c[3];
            fieldColour(l, j, width, height, bright, c);
            const float d = std::fabs(c[0] - tr) + std::fabs(c[1] - tg) + std::fabs(c[2] - tb);
            if (d < best) {
                best = d;
                bx = (float)l / (float)width;
                by = (float)j / (float)height;
            }
        }
    *x = bx;
    *y = by;
}

int MP_UI_GetCheckerBoardColor(int level)
{
    const int n = level < 0 ? 0 : (level < 1000 ? level : 1000);
    const int bg = MP_UI_GetBackgroundColor();
    int result = 0;
    for (int shift = 16; shift >= 0; shift -= 8) {
        int v = n * (((bg >> shift) & 0xFF) / 2 + 30) / 100;
        v = v < 0 ? 0 : (v > 255 ? 255 : v);
        result |= v << shift;
    }
    return result;
}

} // extern "C"
