// Panorama view and colour circle.
#include "MP_calc.h"
#include "MP_interpol.h"
#include "MP_views.h"
#include "MP_zoom.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

struct Vec3 {
    float x, y, z;
};

inline Vec3 lerp(Vec3 a, Vec3 b, float t)
{
    return Vec3{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), a.z + t * (b.z - a.z)};
}

// The view's four corner directions, rotated by yaw and pitch.
struct ViewCorners {
    Vec3 tl, tr, bl, br;
};

ViewCorners viewCorners(float yaw, float pitch, float zoom)
{
    const float cy = cosf(yaw), sy = sinf(yaw), cp = cosf(pitch), sp = sinf(pitch);
    const auto rotate = [&](float x, float y, float z) {
        return Vec3{cy * x + sp * sy * y - cp * sy * z, -cp * y - sp * z, sy * x - sp * cy * y + cp * cy * z};
    };
    const float w = 1.0f / zoom, h = 0.5f / zoom;
    return ViewCorners{rotate(-w, -h, 0.7f), rotate(w, -h, 0.7f), rotate(-w, h, 0.7f), rotate(w, h, 0.7f)};
}

struct SourcePos {
    float x, y;
};

// Source position of the view point (u, v) in 0..1 of the view.
inline SourcePos project(const ViewCorners &c, float u, float v, float srcW, float srcH)
{
    const Vec3 left = lerp(c.tl, c.bl, v);
    const Vec3 right = lerp(c.tr, c.br, v);
    const Vec3 d = lerp(left, right, u);
    const float lon = atan2f(d.z, d.x);
    const float len = sqrtf(d.x * d.x + d.y * d.y + d.z * d.z);
    const float lat = asinf(d.y / len);
    return SourcePos{srcW * (0.5f + lon * -0.15915494f), srcH * (0.5f + lat * -0.31830987f)};
}

// Nearest source pixel with wrap-around, through the 0..1 scale.
inline uint32_t sampleWrapped(const unsigned short *src, int w, int h, float x, float y)
{
    const MP_RGBf c = MP_tex2D16intSeemless(w, h, src, x, y);
    const int r = (int)(65535.0f * c.r) >> 8;
    const int g = (int)(65535.0f * c.g) >> 8;
    const int b = (int)(65535.0f * c.b) >> 8;
    return 0xFF000000u | ((uint32_t)r << 16) | ((uint32_t)g << 8) | (uint32_t)b;
}

inline uint32_t highBytes(const unsigned short *p)
{
    return 0xFF000000u | ((uint32_t)(p[0] >> 8) << 16) | ((uint32_t)(p[1] >> 8) << 8) | (uint32_t)(p[2] >> 8);
}

// 0..1 to a byte: trunc(255 x v), limited so that no channel spills into the next.
inline uint32_t byteOf(float v) { return (uint32_t)std::clamp((int)(255.0f * v), 0, 255); }

inline uint32_t argbOf(float r, float g, float b)
{
    return 0xFF000000u + (byteOf(r) << 16) + (byteOf(g) << 8) + byteOf(b);
}

} // namespace

namespace {

// Paints pixel (j, i) with pixelOf(colour of position (j/width, i/height)).
template <class PixelOf> int paintCircle(void *dst, int width, int height, int pitch, PixelOf pixelOf)
{
    if (!dst)
        return -2;
    const int stride = pitch > 0 ? pitch : width;
    uint32_t *out = static_cast<uint32_t *>(dst);
    for (int i = 0; i < height; ++i)
        for (int j = 0; j < width; ++j) {
            float r, g, b;
            MP_UI_PostoRGB(&r, &g, &b, (float)j / (float)width, (float)i / (float)height);
            out[(size_t)i * (size_t)stride + (size_t)j] = pixelOf(r, g, b);
        }
    return 0;
}

} // namespace

extern "C" {

void MP_PanoramaViewRows(int viewWidth, int viewHeight, int viewPitch, int srcWidth, int srcHeight,
                         const unsigned short *src, float yaw, float pitch, float zoom, void *dst,
                         int rowStart, int rowEnd)
{
    if (!src || !dst || viewWidth <= 0 || viewHeight <= 0 || srcWidth <= 0 || srcHeight <= 0)
        return;
    rowStart = std::max(rowStart, 0);
    rowEnd = std::min(rowEnd, viewHeight);
    const int pitchWords = viewPitch > 0 ? viewPitch : viewWidth;
    uint32_t *out = static_cast<uint32_t *>(dst);
    const ViewCorners corners = viewCorners(yaw, pitch, zoom);
    const int B = viewWidth > 1599 ? 32 : 16;
    const float W = (float)viewWidth, H = (float)viewHeight;
    const float fsw = (float)srcWidth, fsh = (float)srcHeight;
    const float poleLow = 0.05f * fsh, poleHigh = 0.95f * fsh;
    const float invB = 1.0f / (float)B;
    const int cornerCount = (viewWidth + B - 1) / B + 1;
    std::vector<SourcePos> top(cornerCount), bottom(cornerCount);

    for (int by = rowStart; by < rowEnd; by += B) {
        const float v0 = (float)by / H, v1 = (float)(by + B) / H;
        for (int i = 0; i < cornerCount; ++i) {
            const float u = (float)(i * B) / W;
            top[i] = project(corners, u, v0, fsw, fsh);
            bottom[i] = project(corners, u, v1, fsw, fsh);
        }
        const int rows = std::min(B, rowEnd - by);
        for (int bi = 0, bx = 0; bx < viewWidth; ++bi, bx += B) {
            const int cols = std::min(B, viewWidth - bx);
            const SourcePos tl = top[bi], tr = top[bi + 1], bl = bottom[bi], br = bottom[bi + 1];
            const float minX = std::min(std::min(tl.x, tr.x), std::min(bl.x, br.x));
            const float maxX = std::max(std::max(tl.x, tr.x), std::max(bl.x, br.x));
            const auto awayFromPole = [&](float y) { return y > poleLow && y < poleHigh; };
            const bool fast = (maxX - minX) < 0.5f * fsw && awayFromPole(tl.y) && awayFromPole(tr.y) &&
                              awayFromPole(bl.y) && awayFromPole(br.y);
            if (fast) {
                const float rowStepX = (bl.x - tl.x) * invB, rowStepY = (bl.y - tl.y) * invB;
                const float colStepX = (tr.x - tl.x) * invB, colStepY = (tr.y - tl.y) * invB;
                for (int j = 0; j < rows; ++j) {
                    uint32_t *o = out + (size_t)(by + j) * (size_t)pitchWords + (size_t)bx;
                    const float rx = tl.x + (float)j * rowStepX, ry = tl.y + (float)j * rowStepY;
                    for (int k = 0; k < cols; ++k) {
                        const int sx = std::clamp((int)(rx + (float)k * colStepX), 0, srcWidth - 1);
                        const int sy = std::clamp((int)(ry + (float)k * colStepY), 0, srcHeight - 1);
                        o[k] = highBytes(src + ((size_t)sy * (size_t)srcWidth + (size_t)sx) * 3);
                    }
                }
            } else {
                for (int j = 0; j < rows; ++j) {
                    uint32_t *o = out + (size_t)(by + j) * (size_t)pitchWords + (size_t)bx;
                    const float v = (float)(by + j) / H;
                    for (int k = 0; k < cols; ++k) {
                        const SourcePos s = project(corners, (float)(bx + k) / W, v, fsw, fsh);
                        o[k] = sampleWrapped(src, srcWidth, srcHeight, s.x, s.y);
                    }
                }
            }
        }
    }
}

void MP_task_CalcPanoramaView(TaskFuncParams params)
{
    const MP_PanoramaViewArgs *a = static_cast<const MP_PanoramaViewArgs *>(params.vars);
    if (!a)
        return;
    MP_PanoramaViewRows(a->viewWidth, a->viewHeight, a->viewPitch, a->srcWidth, a->srcHeight, a->src, a->yaw,
                        a->pitch, a->zoom, a->dst, params.starty, params.endy);
}

void MP_UI_PostoRGB(float *r, float *g, float *b, float x, float y)
{
    float R = 0.0f, G = 0.0f, Bl = 0.0f;
    const float dx = (x - 0.5f) * 2.0f, dy = (y - 0.5f) * 2.0f;
    const float rho = sqrtf(dx * dx + dy * dy);
    const float V = 1.0f - rho;
    if (V >= 0.0f) {
        float hue = (float)(atan2((double)dy, (double)dx) * 180.0 / M_PI) + 90.0f;
        if (hue < 0.0f)
            hue += 360.0f;
        if (hue >= 360.0f)
            hue -= 360.0f;
        if (rho == 0.0f) {
            R = G = Bl = 1.0f;
        } else {
            const float S = rho;
            const float h = hue / 60.0f;
            const float fi = floorf(h);
            const float f = h - fi;
            const float p = V * (1.0f - S), q = V * (1.0f - S * f), t = V * (1.0f - S * (1.0f - f));
            switch ((int)fi) {
            case 0: R = V; G = t; Bl = p; break;
            case 1: R = q; G = V; Bl = p; break;
            case 2: R = p; G = V; Bl = t; break;
            case 3: R = p; G = q; Bl = V; break;
            case 4: R = t; G = p; Bl = V; break;
            default: R = V; G = p; Bl = q; break;
            }
        }
    }
    if (r)
        *r = R;
    if (g)
        *g = G;
    if (b)
        *b = Bl;
}

void MP_UI_RGBtoPos(float *x, float *y, float r, float g, float b)
{
    float best = 1e8f;
    int bx = 128, by = 128;
    const auto consider = [&](int px, int py) {
        float cr, cg, cb;
        MP_UI_PostoRGB(&cr, &cg, &cb, (float)px / 256.0f, (float)py / 256.0f);
        const float d = (cr - r) * (cr - r) + (cg - g) * (cg - g) + (cb - b) * (cb - b);
        if (d < best) {
            best = d;
            bx = px;
            by = py;
        }
    };
    for (int py = 0; py <= 252; py += 4)
        for (int px = 0; px <= 252; px += 4)
            consider(px, py);
    const int cx = bx, cy = by;
    for (int py = std::max(0, cy - 4); py <= std::min(255, cy + 4); ++py)
        for (int px = std::max(0, cx - 4); px <= std::min(255, cx + 4); ++px)
            consider(px, py);
    if (x)
        *x = (float)bx / 256.0f;
    if (y)
        *y = (float)by / 256.0f;
}

int MP_UI_argb_paintColorCircle(void *dst, int width, int height, int pitch)
{
    return paintCircle(dst, width, height, pitch, [](float r, float g, float b) { return argbOf(r, g, b); });
}

int MP_UI_argb_paintColorCircleGreyscale(void *dst, int width, int height, int pitch, float wr, float wg,
                                         float wb)
{
    return paintCircle(dst, width, height, pitch, [=](float r, float g, float b) {
        const float l = wr * r + wg * g + wb * b;
        return argbOf(l, l, l);
    });
}

} // extern "C"
