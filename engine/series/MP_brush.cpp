// The weight-map brush: paint, flat and smooth strokes on a correction map,
// and the brush cursor image.
#include "MP_fusion.h"

#include "MP_blur.h"
#include "MP_masks.h"
#include "MP_series_common.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

int MP_Brush_type = -1;
int MP_Brush_sx = 0;
int MP_Brush_sy = 0;
int MP_Brush_red = 0;
int MP_Brush_grn = 0;
int MP_Brush_blu = 0;
float MP_Brush_opacity = 0.0f;

namespace {

using ll = long long;

constexpr ll kMaxRadius = (ll)1 << 30;
constexpr float kMaxCentre = 1.0e12f;

// One brush position: the shape's truncated geometry and the map rows and
// columns of its square clipped to the map (inclusive).
struct Brush {
    int type = 0;
    ll cx = 0, cy = 0, r = 0;
    float R = 0.0f;
    int width = 0, height = 0;
    ll xa = 0, xb = -1, ya = 0, yb = -1;

    // The columns dx (relative to cx) the shape covers in row y.
    bool span(ll y, ll &lo, ll &hi) const
    {
        const ll dy = y - cy, ady = dy < 0 ? -dy : dy;
        ll half = 0;
        switch (type) {
        case 0:
            if (ady > r)
                return false;
            half = (ll)std::floor(std::sqrt((double)(r * r - dy * dy)));
            break;
        case 1:
        case 2:
            half = r;
            break;
        case 3:
            half = r - 1 - ady;
            break;
        case 4:
            if (ady > r / 2)
                return false;
            half = r;
            break;
        case 5:
            half = r / 2;
            break;
        case 6:
        case 7: {
            const ll top = cy - r / 2, bottom = cy + r / 2;
            if (y < top || y >= bottom)
                return false;
            half = type == 6 ? y - top : bottom - y;
            break;
        }
        case 8:
            if (ady > r / 8)
                return false;
            half = r;
            break;
        case 9:
            half = r / 8;
            break;
        default:
            return false;
        }
        if (half < 0)
            return false;
        lo = -half;
        hi = half;
        return true;
    }

    // The falloff ratio of the shapes that fall off linearly; a divisor of
    // 0 gives 0.
    float ratio(ll dx, ll dy) const
    {
        const ll adx = dx < 0 ? -dx : dx, ady = dy < 0 ? -dy : dy;
        ll num = 0;
        float den = R;
        switch (type) {
        case 1:
            num = std::max(adx, ady);
            break;
        case 3:
            num = adx + ady;
            den = (float)r;
            break;
        case 4:
            num = std::max(adx, 2 * ady);
            break;
        case 5:
            num = std::max(2 * adx, ady);
            break;
        case 8:
            num = std::max(adx, 8 * ady);
            break;
        case 9:
            num = std::max(8 * adx, ady);
            break;
        default:
            return 0.0f;
        }
        return den > 0.0f ? (float)num / den : 0.0f;
    }
};

bool makeBrush(int type, int width, int height, const short *map, float cx, float cy, float radius,
               Brush &b)
{
    if (!map || width <= 0 || height <= 0 || type < 0 || type > 9)
        return false;
    if (!(radius >= 0.0f) || !(std::fabs(cx) < kMaxCentre) || !(std::fabs(cy) < kMaxCentre))
        return false;
    b.type = type;
    b.cx = (ll)cx;
    b.cy = (ll)cy;
    b.r = radius < (float)kMaxRadius ? (ll)radius : kMaxRadius;
    b.R = radius;
    b.width = width;
    b.height = height;
    b.xa = std::max<ll>(0, b.cx - b.r);
    b.xb = std::min<ll>(width - 1, b.cx + b.r);
    b.ya = std::max<ll>(0, b.cy - b.r);
    b.yb = std::min<ll>(height - 1, b.cy + b.r);
    return b.xa <= b.xb && b.ya <= b.yb;
}

inline short saturate(ll v) { return (short)std::min<ll>(32767, std::max<ll>(-32767, v)); }

// Calls f(x, y) for every covered pixel; lastRowCol: also the last row and
// column of the clipped square (for the diamond in flat strokes the last
// ones are left out).
template <class F>
void forCovered(const Brush &b, bool lastRowCol, F f)
{
    const ll yEnd = lastRowCol ? b.yb : b.yb - 1, xEnd = lastRowCol ? b.xb : b.xb - 1;
    for (ll y = b.ya; y <= yEnd; ++y) {
        ll lo, hi;
        if (!b.span(y, lo, hi))
            continue;
        const ll x0 = std::max(b.xa, b.cx + lo), x1 = std::min(xEnd, b.cx + hi);
        for (ll x = x0; x <= x1; ++x)
            f(x, y);
    }
}

constexpr int kEmpty = -1000000;

// Cursor alpha of pixel (x, y) before it is limited to 0..255; kEmpty where
// the disc leaves the pixel empty.
int cursorAlpha(int type, int width, int height, int x, int y, float opacity)
{
    const int W2 = width / 2, H2 = height / 2;
    const float K = (float)W2;
    const int ax = std::abs(x - W2), ay = std::abs(y - H2);
    auto pyramid = [&](int m) { return (int)(std::floor((1.0f - (float)m / K) * 32.0f) * opacity); };
    switch (type) {
    case 0: {
        const float D = (float)std::max(width, height) / 2.0f;
        const float ex = (float)width / 2.0f - (float)x, ey = (float)height / 2.0f - (float)y;
        const float d2 = ex * ex + ey * ey;
        if (!(d2 < D * D))
            return kEmpty;
        const int shade = (255 - (int)(d2 / (D * D) * 255.0f)) >> 3;
        return (int)((float)std::max(1, shade) * opacity);
    }
    case 1:
        return pyramid(std::max(ax, ay));
    case 2:
        return (int)(16.0f * opacity);
    case 3:
        return ax + ay < W2 ? pyramid(ax + ay) : 0;
    case 4:
        return y >= height / 4 && y <= 3 * height / 4 ? pyramid(std::max(ax, 2 * ay)) : 0;
    case 5:
        return x >= width / 4 && x <= 3 * width / 4 ? pyramid(std::max(2 * ax, ay)) : 0;
    case 6:
    case 7: {
        const int top = height / 4, bottom = 3 * height / 4;
        if (y < top || y >= bottom)
            return 0;
        return ax <= (type == 6 ? y - top : bottom - y) ? (int)(16.0f * opacity) : 0;
    }
    case 8:
        return y >= 7 * height / 16 && y <= 9 * height / 16 ? pyramid(std::max(ax, 8 * ay)) : 0;
    case 9:
        return x >= 7 * width / 16 && x <= 9 * width / 16 ? pyramid(std::max(8 * ax, ay)) : 0;
    default:
        return 0;
    }
}

} // namespace

namespace mp_series {

void paintBrush(int type, int width, int height, short *map, float cx, float cy, float radius,
                float strength)
{
    Brush b;
    if (!makeBrush(type, width, height, map, cx, cy, radius, b))
        return;
    const float s = strength == strength ? std::min(1.0f, std::max(-1.0f, strength)) : 0.0f;
    const size_t W = (size_t)width;
    if (type == 0) {
        // (r^2 - dx^2 - dy^2) * o, o worked out once.
        const float o = b.R > 0.0f ? s / (b.R * b.R) * 32767.0f : s * 32767.0f;
        const ll r2 = b.r * b.r;
        forCovered(b, true, [&](ll x, ll y) {
            const ll dx = x - b.cx, dy = y - b.cy;
            short &v = map[(size_t)y * W + (size_t)x];
            v = saturate(v + (ll)((float)(r2 - dx * dx - dy * dy) * o));
        });
        return;
    }
    forCovered(b, true, [&](ll x, ll y) {
        float f;
        if (type == 2 || type == 6 || type == 7)
            f = 0.25f * s;
        else if (type == 3)
            f = (1.0f - b.ratio(x - b.cx, y - b.cy)) * 0.5f * s;
        else
            f = (1.0f - b.ratio(x - b.cx, y - b.cy)) * s;
        short &v = map[(size_t)y * W + (size_t)x];
        v = saturate(v + (ll)(f * 32767.0f));
    });
}

} // namespace mp_series

extern "C" {

void MP_UI_BrushPaint(int width, int height, short *map, float cx, float cy, float radius, float strength)
{
    mp_series::paintBrush(MP_UI_GetBrushTypeMode(), width, height, map, cx, cy, radius, strength);
}

void MP_UI_BrushFlat(int width, int height, short *map, float cx, float cy, float radius)
{
    Brush b;
    const int type = MP_UI_GetBrushTypeMode();
    if (!makeBrush(type, width, height, map, cx, cy, radius, b))
        return;
    forCovered(b, type != 3, [&](ll x, ll y) { map[(size_t)y * (size_t)width + (size_t)x] = 0; });
}

void MP_UI_BrushSmooth(int width, int height, short *map, float cx, float cy, float radius)
{
    Brush b;
    const int type = MP_UI_GetBrushTypeMode();
    if (!makeBrush(type, width, height, map, cx, cy, radius, b) || b.r > (1 << 20))
        return;

    // The brush square plus 35 pixels on every side.
    const int side = (int)(2 * b.r + 70);
    const ll wx = b.cx - b.r - 35, wy = b.cy - b.r - 35;
    auto window = mp_series::allocate<short>((size_t)side * (size_t)side);
    if (!window)
        return;
    const bool wrap = MP_UI_GetPainterPanoramaMode() == 1;
    const bool inside = wx >= 0 && wy >= 0 && wx + side <= width && wy + side <= height;
    for (int j = 0; j < side; ++j) {
        short *out = window.get() + (size_t)j * side;
        const ll y = inside ? wy + j : std::min<ll>(height - 1, std::max<ll>(0, wy + j));
        const short *row = map + (size_t)y * (size_t)width;
        if (inside) {
            std::memcpy(out, row + wx, (size_t)side * sizeof(short));
            continue;
        }
        for (int i = 0; i < side; ++i) {
            const ll x = wx + i;
            const ll sx = wrap ? ((x % width) + width) % width : std::min<ll>(width - 1, std::max<ll>(0, x));
            out[i] = row[sx];
        }
    }
    MP_Params params;
    std::memset(&params, 0, sizeof(params));
    params.p[0][0] = 35.0f;
    params.p[1][0] = 1.0f;
    if (MP_BlurSignedShortBuffer(side, side, window.get(), window.get(), 2, 2, &params) != 0)
        return;

    // Types 1 to 3 stop before the last row and column of the clipped
    // square, the disc before cy + r and before its row's right end.
    const bool lastRowCol = type == 0 || type >= 4;
    const float R2 = b.R * b.R;
    forCovered(b, lastRowCol, [&](ll x, ll y) {
        const ll dx = x - b.cx, dy = y - b.cy;
        float k;
        if (type == 0) {
            if (y >= b.cy + b.r || dx >= (ll)std::floor(std::sqrt((double)(b.r * b.r - dy * dy))))
                return;
            k = R2 > 0.0f ? (float)(b.r * b.r - dx * dx - dy * dy) / R2 : 0.0f;
        } else if (type == 2 || type == 6 || type == 7) {
            k = 0.5f;
        } else {
            k = 0.5f * (1.0f - b.ratio(dx, dy));
        }
        short &v = map[(size_t)y * (size_t)width + (size_t)x];
        const float blurred = (float)window[(size_t)(y - wy) * side + (size_t)(x - wx)];
        v = saturate((ll)std::floor((float)v * (1.0f - k) + blurred * k));
    });
}

void MP_UI_BrushGenerateToBuffer(int width, int height, int red, int green, int blue, float opacity)
{
    if (width <= 0 || height <= 0)
        return;
    const int type = MP_UI_GetBrushTypeMode();
    if (MP_Brush_buffer && MP_Brush_type == type && MP_Brush_sx == width && MP_Brush_sy == height &&
        MP_Brush_red == red && MP_Brush_grn == green && MP_Brush_blu == blue && MP_Brush_opacity == opacity)
        return;
    std::free(MP_Brush_buffer);
    MP_Brush_buffer = static_cast<unsigned int *>(std::calloc((size_t)width * (size_t)height, sizeof(unsigned int)));
    if (!MP_Brush_buffer) {
        MP_Brush_type = -1;
        return;
    }
    MP_Brush_type = type;
    MP_Brush_sx = width;
    MP_Brush_sy = height;
    MP_Brush_red = red;
    MP_Brush_grn = green;
    MP_Brush_blu = blue;
    MP_Brush_opacity = opacity;
    const unsigned colour = (unsigned)(red & 0xFF) << 16 | (unsigned)(green & 0xFF) << 8 | (unsigned)(blue & 0xFF);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int alpha = cursorAlpha(type, width, height, x, y, opacity);
            if (alpha != kEmpty)
                MP_Brush_buffer[(size_t)y * width + x] = (unsigned)std::min(255, std::max(0, alpha)) << 24 | colour;
        }
}

} // extern "C"
