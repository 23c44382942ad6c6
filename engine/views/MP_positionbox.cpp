// The position picker's box: the square picture in which the user places a
// point, a line, three points, a tone curve or a colour for an operator.
// It is composed in the engine's scratch buffer as a working image and then
// converted into the display buffer.
#include "MP_display.h"
#include "MP_calc.h"
#include "MP_zoom.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr int kLineGrey = 52000;
constexpr float kPi = 3.1415927f;

struct Box {
    unsigned short *buf;
    int W, H;
};

// One of the engine's demonstration pictures (built at engine start) over
// the whole box.
void zoomPicture(const Box &b, const unsigned short *picture, int side)
{
    MP_UI_zoomPreviewPicture(picture, b.buf, (float)b.W, (float)b.H, (float)b.W, (float)side, (float)side, 0.0f,
                             0.0f, (float)side, (float)side);
}

void crosshair(const Box &b, float px, float py)
{
    MP_lineToBuffer(b.buf, b.W, b.H, 0xFFFF, 0xFFFF, 0xFFFF, px, py - 8.0f, px, py + 8.0f);
    MP_lineToBuffer(b.buf, b.W, b.H, 0xFFFF, 0xFFFF, 0xFFFF, px - 8.0f, py, px + 8.0f, py);
    MP_paintPoint((int)px, (int)py, b.W, b.H, b.W, 4, b.buf);
}

void marker(const Box &b, float px, float py) { MP_paintPoint((int)px, (int)py, b.W, b.H, b.W, 4, b.buf); }

void pointMode(const Box &b, const float *v, int markerType)
{
    MP_UI_paintGrid(b.buf, b.W, b.H, b.W, 4);
    const float px = (float)b.W * v[0], py = (float)b.H * v[1];
    switch (markerType) {
    case 0:
        crosshair(b, px, py);
        break;
    case 1:
        for (int k = 0; k < 64; ++k) {
            const float a = (float)k * kPi / 32.0f;
            MP_lineToBuffer(b.buf, b.W, b.H, 0, 0, 0, px + (float)(int)(9.0f * std::sin(a)),
                            py + (float)(int)(9.0f * std::cos(a)), px, py);
        }
        for (int k = 0; k < 16; ++k) {
            const float a = (float)k * kPi / 8.0f;
            MP_lineToBuffer(b.buf, b.W, b.H, 0xFFFF, 0xFFFF, 0, px + (float)(int)(9.0f * std::sin(a)),
                            py + (float)(int)(9.0f * std::cos(a)), px, py);
        }
        break;
    case 2:
        zoomPicture(b, MP_pic_mandelbrot, MP_PIC_MANDELBROT_SIZE);
        crosshair(b, px, py);
        break;
    case 3:
        MP_lineToBuffer3x3(b.buf, b.W, b.H, kLineGrey, kLineGrey, kLineGrey, 0.0f, py, (float)b.W, py);
        crosshair(b, px, py);
        break;
    default:
        break;
    }
}

void lineMode(const Box &b, const float *v)
{
    MP_UI_paintGrid(b.buf, b.W, b.H, b.W, 4);
    const float x0 = (float)b.W * v[0], y0 = (float)b.H * v[1];
    const float x1 = (float)b.W * v[2], y1 = (float)b.H * v[3];
    const float dx = x1 - x0, dy = y1 - y0;
    const float len = std::sqrt(dx * dx + dy * dy);
    // Two identical points give no direction: only the markers are drawn.
    if (len > 0.0f) {
        const float s = 1000.0f / len;
        MP_lineToBuffer3x3(b.buf, b.W, b.H, kLineGrey, kLineGrey, kLineGrey, x0 - s * dx, y0 - s * dy, x1 + s * dx,
                           y1 + s * dy);
    }
    marker(b, x0, y0);
    marker(b, x1, y1);
}

void threePointMode(const Box &b, const float *v)
{
    float x[3], y[3];
    for (int k = 0; k < 3; ++k) {
        x[k] = (float)b.W * v[2 * k];
        y[k] = (float)b.H * v[2 * k + 1];
    }
    for (int k = 0; k < 3; ++k) {
        const int n = (k + 1) % 3;
        MP_lineToBuffer(b.buf, b.W, b.H, kLineGrey, kLineGrey, kLineGrey, x[k], y[k], x[n], y[n]);
    }
    for (int k = 0; k < 3; ++k)
        marker(b, x[k], y[k]);
}

void curveColour(int kind, int &r, int &g, int &b)
{
    switch (kind) {
    case 1: case 5: r = 255; g = 96; b = 64; break;
    case 2: case 6: r = 96; g = 255; b = 96; break;
    case 3: case 7: r = 96; g = 96; b = 255; break;
    default: r = 255; g = 255; b = 255; break;
    }
}

void curveMode(const Box &b, const float *v, int kind, bool diagonal)
{
    float *table = MP_temp_table;
    for (int i = 0; i < 256; ++i)
        table[i] = MP_cubicSpline(1, (float)i / 255.0f, v[0], v[2], v[4], v[6], v[8], v[10], v[1], v[3], v[5], v[7],
                                  v[9], v[11]);

    float fr, fg, fb;
    MP_UI_GetLuminanzConvRGB(&fr, &fg, &fb);
    const int wr = (int)(fr * 16384.0f), wg = (int)(fg * 16384.0f), wb = (int)(fb * 16384.0f);
    const size_t n = (size_t)b.W * (size_t)b.H;
    for (size_t i = 0; i < n; ++i) {
        unsigned short *p = b.buf + i * 3;
        const int L = (int)(((long long)p[0] * wr + (long long)p[1] * wg + (long long)p[2] * wb) >> 14);
        const int val =
            (int)(((float)L * (1.0f / 65535.0f) * 0.1f + table[std::min(255, L >> 8)] * 0.9f) * 32767.0f);
        p[0] = p[1] = p[2] = (unsigned short)val;
    }

    int cr, cg, cb;
    curveColour(kind, cr, cg, cb);
    int ticks[10];
    for (int k = 1; k <= 10; ++k)
        ticks[k - 1] = (int)((float)k * (float)b.W / 11.0f);
    const bool linear = kind >= 0 && kind <= 3;
    for (int col = 0; col < b.W; ++col) {
        const float f = (float)col / (float)b.W;
        const int a = linear ? (int)(f * 65535.0f) : (int)((float)col * f / (float)b.W * 65535.0f);
        const bool tick = linear && std::find(ticks, ticks + 10, col) != ticks + 10;
        const unsigned short contrast = (unsigned short)((77823 - a) >> 1);
        for (int row = std::max(0, b.H - 12); row < b.H; ++row) {
            unsigned short *p = b.buf + ((size_t)row * (size_t)b.W + (size_t)col) * 3;
            if (row == b.H - 12 || tick) {
                p[0] = p[1] = p[2] = contrast;
            } else {
                p[0] = (unsigned short)((cr * a) >> 8);
                p[1] = (unsigned short)((cg * a) >> 8);
                p[2] = (unsigned short)((cb * a) >> 8);
            }
        }
    }
    if (diagonal)
        MP_lineToBufferOpacity(b.buf, b.W, b.H, 0xFFFF, 0xFFFF, 0xFFFF, 0.0f, (float)b.H, (float)b.W, 0.0f, 0.4f);
    MP_UI_paintGradationsSpline(b.buf, b.W, b.H, b.W, v, kind);
}

void colourMode(const Box &b, const float *v)
{
    zoomPicture(b, MP_pic_colorcicle, MP_PIC_COLORCICLE_SIZE);
    const unsigned short c[3] = {(unsigned short)(int)(65535.0f * v[2]), (unsigned short)(int)(65535.0f * v[3]),
                                 (unsigned short)(int)(65535.0f * v[4])};
    for (int i = -30; i <= 30; ++i) {
        const int reach = 30 - std::abs(i);
        for (int j = -reach; j <= reach; ++j) {
            const int xs[2] = {j, b.W + j}, ys[2] = {i, b.H + i};
            for (int x : xs)
                for (int y : ys)
                    MP_paintPixel(x, y, b.W, b.H, b.W, b.buf, c[0], c[1], c[2]);
        }
    }
    crosshair(b, (float)b.W * v[0], (float)b.H * v[1]);
}

} // namespace

extern "C" int MP_UI_positionBox(int imageW, int imageH, const unsigned short *image, int boxW, int boxH,
                                 unsigned int *dst, const float *values, int bgR, int bgG, int bgB, int fillFlag,
                                 int imageFlag, int pointMode_, int lineMode_, int threePointMode_, int curveMode_,
                                 int colourMode_, int markerType, int kind, int diagonalFlag)
{
    if (!dst)
        return -2;
    if (boxW <= 0 || boxH <= 0)
        return 0;
    const size_t pixels = (size_t)boxW * (size_t)boxH;
    unsigned short *buf = static_cast<unsigned short *>(MP_UpdateBuffer(pixels * 6));
    if (!buf)
        return -2;
    std::memset(buf, 0, pixels * 6);
    const Box b{buf, boxW, boxH};
    static const float kNoValues[256] = {};
    const float *v = values ? values : kNoValues;

    if (fillFlag)
        for (size_t i = 0; i < pixels; ++i) {
            buf[i * 3] = (unsigned short)bgR;
            buf[i * 3 + 1] = (unsigned short)bgG;
            buf[i * 3 + 2] = (unsigned short)bgB;
        }
    if (imageFlag && image && imageW > 0 && imageH > 0)
        MP_UI_zoomPreviewPicture(image, buf, (float)boxW, (float)boxH, (float)boxW, (float)imageW, (float)imageH,
                                 0.0f, 0.0f, (float)imageW, (float)imageH);
    if (pointMode_)
        pointMode(b, v, markerType);
    if (lineMode_)
        lineMode(b, v);
    if (threePointMode_)
        threePointMode(b, v);
    if (curveMode_)
        curveMode(b, v, kind, diagonalFlag != 0);
    if (colourMode_)
        colourMode(b, v);

    for (size_t i = 0; i < pixels; ++i)
        dst[i] = 0xFF000000u | (unsigned int)(buf[i * 3] >> 8) << 16 | (unsigned int)(buf[i * 3 + 1] >> 8) << 8 |
                 (unsigned int)(buf[i * 3 + 2] >> 8);
    return 0;
}
