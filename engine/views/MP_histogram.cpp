// The histogram image: red, green, blue and luminance counts of a sampled
// working image painted as areas and curves over a dotted grid.
#include "MP_display.h"
#include "MP_calc.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <new>

namespace {

constexpr unsigned int kBackground = 0xFF202020u;
constexpr unsigned int kGrid = 0xFF606060u;

// Dotted horizontal and vertical lines every fifth of the area. Without
// fullGrid only the bottom row, the top row and the first and last column
// (each where the step lands on it). An area too small for a step of one
// pixel gets its four border lines.
void paintGrid(unsigned int *dst, int pitch, int w, int h, bool fullGrid)
{
    const int gy = h / 5, gx = w / 5;
    auto hline = [&](int y) {
        unsigned int *row = dst + (size_t)y * (size_t)pitch;
        for (int x = 0; x < w; x += 2)
            row[x] = kGrid;
    };
    auto vline = [&](int x) {
        for (int y = 0; y < h; y += 2)
            dst[(size_t)y * (size_t)pitch + x] = kGrid;
    };
    if (gy <= 0 || gx <= 0) {
        hline(h - 1);
        hline(0);
        vline(0);
        vline(w - 1);
        return;
    }
    for (int y = h - 1; y >= 0; y -= gy)
        if (fullGrid || y == h - 1 || y == 0)
            hline(y);
    for (int x = 0; x < w; x += gx)
        if (fullGrid || x == 0 || x == w - 1)
            vline(x);
}

// Height of a count on the histogram's scale, bounded so that the integer
// conversion stays defined for counts far above the scale.
inline int scaled(int count, int max, int h)
{
    const float v = (float)count / (float)max * (float)h;
    return (int)std::clamp(v, -1073741824.0f, 1073741824.0f);
}

inline int curveRow(int count, int max, int h)
{
    const float v = (float)count / (float)max * (float)h - 0.9f;
    return h - (int)std::clamp(v, -1073741824.0f, 1073741824.0f);
}

inline unsigned int addCapped(unsigned int channel, int grey) { return std::min(255u, channel + (unsigned int)grey); }

} // namespace

extern "C" int MP_UI_calcHistogram(const unsigned short *src, unsigned int *dst, int dstPitch, int srcWidth,
                                   int srcHeight, int histWidth, int histHeight, int luminance, int red, int green,
                                   int blue, int cumulative, int fullGrid)
{
    if (!dst)
        return -2;
    if (histWidth <= 0 || histHeight <= 0)
        return src ? 0 : -2;
    const int W = histWidth, H = histHeight;
    for (int y = 0; y < H; ++y)
        std::fill(dst + (size_t)y * (size_t)dstPitch, dst + (size_t)y * (size_t)dstPitch + W, kBackground);
    paintGrid(dst, dstPitch, W, H, fullGrid != 0);
    if (!src)
        return -2;

    std::unique_ptr<int[]> counts[4];
    for (auto &c : counts) {
        c.reset(new (std::nothrow) int[(size_t)W]());
        if (!c)
            return -1;
    }
    std::unique_ptr<int[]> smooth(new (std::nothrow) int[(size_t)W]);
    if (!smooth)
        return -1;
    int *cr = counts[0].get(), *cg = counts[1].get(), *cb = counts[2].get(), *cl = counts[3].get();

    const int r = W < 50 ? 0 : std::max(1, W / 150);
    const int stepX = std::max(4, srcWidth / 150), stepY = std::max(4, srcHeight / 150);

    float wr, wg, wb;
    MP_UI_GetLuminanzConvRGB(&wr, &wg, &wb);
    const int last = W - 1;
    if (W <= 16383) {
        const int ir = (int)(256.0f * wr), ig = (int)(256.0f * wg), ib = (int)(256.0f * wb);
        for (int y = 0; y < srcHeight; y += stepY) {
            const unsigned short *row = src + (size_t)y * (size_t)srcWidth * 3;
            for (int x = 0; x < srcWidth; x += stepX) {
                const int R = row[x * 3], G = row[x * 3 + 1], B = row[x * 3 + 2];
                ++cr[(R * W) >> 16];
                ++cg[(G * W) >> 16];
                ++cb[(B * W) >> 16];
                const int l = (ig * G + ir * R + ib * B) >> 8;
                ++cl[std::min(last, (int)(((long long)l * W) >> 16))];
            }
        }
    } else {
        const float unit = 1.0f / 65536.0f;
        for (int y = 0; y < srcHeight; y += stepY) {
            const unsigned short *row = src + (size_t)y * (size_t)srcWidth * 3;
            for (int x = 0; x < srcWidth; x += stepX) {
                const float R = (float)row[x * 3] * unit, G = (float)row[x * 3 + 1] * unit,
                            B = (float)row[x * 3 + 2] * unit;
                ++cr[(int)(R * (float)W)];
                ++cg[(int)(G * (float)W)];
                ++cb[(int)(B * (float)W)];
                ++cl[std::min(last, (int)((wr * R + wg * G + wb * B) * (float)W))];
            }
        }
    }

    if (r > 0) {
        for (auto &c : counts) {
            int *v = c.get();
            for (int i = 0; i < W; ++i) {
                long long s = 0;
                for (int k = -r; k <= r; ++k)
                    s += 64LL * v[std::clamp(i + k, 0, last)];
                smooth[i] = (int)(s / (2 * r + 1));
            }
            std::copy(smooth.get(), smooth.get() + W, v);
        }
    }
    if (cumulative)
        for (auto &c : counts)
            for (int i = 1; i < W; ++i)
                c[i] += c[i - 1];

    const bool on[4] = {red != 0, green != 0, blue != 0, luminance != 0};
    int max = 1;
    int from = r + 1, to = W - r - 1;
    if (from >= to) {
        to = std::min(W, from + 1);
    }
    for (int k = 0; k < 4; ++k)
        if (on[k])
            for (int i = from; i < to; ++i)
                max = std::max(max, counts[k][i]);

    for (int x = 0; x < W; ++x) {
        int hgt[4];
        int top = H;
        for (int k = 0; k < 4; ++k) {
            hgt[k] = on[k] ? H - scaled(counts[k][x], max, H) : H;
            if (on[k])
                top = std::min(top, hgt[k]);
        }
        top = std::max(0, top);
        const int lumTop = on[3] ? std::max(0, hgt[3]) : H;
        const int grey = (int)((float)x / (float)W * 255.0f);
        for (int y = top; y < lumTop && y < H; ++y) {
            unsigned int &p = dst[(size_t)y * (size_t)dstPitch + x];
            unsigned int R = (p >> 16) & 0xFF, G = (p >> 8) & 0xFF, B = p & 0xFF;
            if (hgt[0] < y)
                R = addCapped(R, grey);
            if (hgt[1] < y)
                G = addCapped(G, grey);
            if (hgt[2] < y)
                B = addCapped(B, grey);
            p = 0xFF000000u | R << 16 | G << 8 | B;
        }
        const unsigned int g = (unsigned int)grey;
        for (int y = lumTop; y < H; ++y)
            dst[(size_t)y * (size_t)dstPitch + x] = 0xFF000000u | g << 16 | g << 8 | g;
    }

    static const int colours[4][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
    for (int x = 0; x + 1 < W; ++x)
        for (int k = 0; k < 4; ++k)
            if (on[k])
                MP_lineToArgbPitchBuffer(dst, dstPitch, W, H, colours[k][0], colours[k][1], colours[k][2], (float)x,
                                         (float)curveRow(counts[k][x], max, H), (float)(x + 1),
                                         (float)curveRow(counts[k][x + 1], max, H));

    paintGrid(dst, dstPitch, W, H, fullGrid != 0);
    return 0;
}
