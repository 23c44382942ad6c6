#include "patterns.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>

using TextureCatalogue::Entry;

namespace TextureGen {

namespace {

constexpr float kPi = 3.14159265358979f;

// --- Random numbers: an integer hash of position and seed -------------------

inline std::uint32_t mix(std::uint32_t x)
{
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

inline std::uint32_t hash(std::uint32_t seed, int a, int b = 0, int c = 0)
{
    return mix(mix(seed ^ (std::uint32_t(a) * 0x9E3779B1U)) ^ (std::uint32_t(b) * 0x85EBCA77U) ^ (std::uint32_t(c) * 0xC2B2AE3DU));
}

// Uniform in [0, 1).
inline float rnd(std::uint32_t seed, int a, int b = 0, int c = 0)
{
    return float(hash(seed, a, b, c) >> 8) * (1.0f / 16777216.0f);
}

std::uint32_t seedOf(const std::string &name)
{
    std::uint32_t h = 2166136261U; // FNV-1a
    for (unsigned char ch : name)
        h = (h ^ ch) * 16777619U;
    return mix(h);
}

inline int wrap(int i, int n)
{
    i %= n;
    return i < 0 ? i + n : i;
}

inline float clamp01(float v) { return std::min(1.0f, std::max(0.0f, v)); }

inline float smoothstep(float e0, float e1, float x)
{
    const float t = clamp01((x - e0) / (e1 - e0));
    return t * t * (3.0f - 2.0f * t);
}

inline float fract(float x) { return x - std::floor(x); }

// --- Noise --------------------------------------------------------------------

// A lattice of random values that repeats every px x py cells.
struct Lattice
{
    int px, py;
    std::vector<float> values;

    Lattice(int px_, int py_, std::uint32_t seed) : px(px_), py(py_), values(std::size_t(px_) * std::size_t(py_))
    {
        for (int y = 0; y < py; ++y)
            for (int x = 0; x < px; ++x)
                values[std::size_t(y) * std::size_t(px) + std::size_t(x)] = rnd(seed, x, y);
    }

    // Value noise with smooth interpolation; x, y in cells.
    float at(float x, float y) const
    {
        const float fx = std::floor(x), fy = std::floor(y);
        float tx = x - fx, ty = y - fy;
        tx = tx * tx * (3.0f - 2.0f * tx);
        ty = ty * ty * (3.0f - 2.0f * ty);
        const int x0 = wrap(int(fx), px), x1 = x0 + 1 == px ? 0 : x0 + 1;
        const int y0 = wrap(int(fy), py), y1 = y0 + 1 == py ? 0 : y0 + 1;
        const float *r0 = &values[std::size_t(y0) * std::size_t(px)], *r1 = &values[std::size_t(y1) * std::size_t(px)];
        const float top = r0[x0] + (r0[x1] - r0[x0]) * tx, bottom = r1[x0] + (r1[x1] - r1[x0]) * tx;
        return top + (bottom - top) * ty;
    }
};

// Fractal sum of value noise over the unit square, tileable, in [0, 1].
// cx, cy: cells of the coarsest octave across and down; each octave doubles them.
class Fbm
{
public:
    Fbm(int cx, int cy, int octaves, std::uint32_t seed, float gain = 0.5f)
    {
        float amp = 1.0f;
        for (int o = 0; o < octaves; ++o) {
            layers.push_back({Lattice(cx, cy, seed + std::uint32_t(o) * 7919U), amp});
            norm += amp;
            amp *= gain;
            cx *= 2;
            cy *= 2;
        }
    }
    Fbm(int cells, int octaves, std::uint32_t seed, float gain = 0.5f) : Fbm(cells, cells, octaves, seed, gain) {}

    float operator()(float u, float v) const
    {
        float sum = 0.0f;
        for (const Layer &l : layers)
            sum += l.amp * l.lattice.at(u * float(l.lattice.px), v * float(l.lattice.py));
        return sum / norm;
    }

private:
    struct Layer { Lattice lattice; float amp; };
    std::vector<Layer> layers;
    float norm = 0.0f;
};

// Distances (in cells) to the nearest and second nearest of one random point
// per cell, on a lattice of n x n cells that repeats over the unit square.
struct Worley { float f1, f2; };

class WorleyField
{
public:
    WorleyField(int n_, std::uint32_t seed) : n(n_), points(std::size_t(n_) * std::size_t(n_) * 2)
    {
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                points[(std::size_t(y) * std::size_t(n) + std::size_t(x)) * 2] = rnd(seed, x, y, 1);
                points[(std::size_t(y) * std::size_t(n) + std::size_t(x)) * 2 + 1] = rnd(seed, x, y, 2);
            }
    }

    Worley operator()(float u, float v) const
    {
        const float x = u * float(n), y = v * float(n);
        const int cx = int(std::floor(x)), cy = int(std::floor(y));
        Worley w{1e9f, 1e9f};
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const int gx = cx + dx, gy = cy + dy;
                const float *p = &points[(std::size_t(wrap(gy, n)) * std::size_t(n) + std::size_t(wrap(gx, n))) * 2];
                const float ptx = float(gx) + p[0], pty = float(gy) + p[1];
                const float d = std::sqrt((ptx - x) * (ptx - x) + (pty - y) * (pty - y));
                if (d < w.f1) {
                    w.f2 = w.f1;
                    w.f1 = d;
                } else if (d < w.f2) {
                    w.f2 = d;
                }
            }
        }
        return w;
    }

private:
    int n;
    std::vector<float> points;
};

// --- Colour -------------------------------------------------------------------

struct RGB { float r, g, b; };

inline RGB grey(float v) { return {v, v, v}; }
inline RGB operator*(RGB c, float s) { return {c.r * s, c.g * s, c.b * s}; }
inline RGB operator+(RGB a, RGB b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
inline RGB mixRGB(RGB a, RGB b, float t) { return a * (1.0f - t) + b * t; }

RGB hsv(float h, float s, float v)
{
    h = fract(h) * 6.0f;
    const int i = int(h);
    const float f = h - float(i);
    const float p = v * (1.0f - s), q = v * (1.0f - s * f), t = v * (1.0f - s * (1.0f - f));
    switch (i) {
    case 0: return {v, t, p};
    case 1: return {q, v, p};
    case 2: return {p, v, t};
    case 3: return {p, q, v};
    case 4: return {t, p, v};
    default: return {v, p, q};
    }
}

// Pure magenta: the colour a colour texture leaves see-through.
constexpr RGB kClear{1.0f, 0.0f, 1.0f};

// --- Canvas -------------------------------------------------------------------

struct Canvas
{
    const Entry &e;
    std::vector<std::uint16_t> &px;
    std::uint32_t seed;
    int w, h;

    static std::uint16_t q(float v) { return std::uint16_t(clamp01(v) * 65535.0f + 0.5f); }

    void put(int x, int y, RGB c)
    {
        std::uint16_t *p = &px[(std::size_t(y) * std::size_t(w) + std::size_t(x)) * 3];
        p[0] = q(c.r);
        p[1] = q(c.g);
        p[2] = q(c.b);
    }

    // f(x, y, u, v) -> RGB with u, v the pixel centre in [0, 1).
    template <class F> void each(F f)
    {
        const float sx = 1.0f / float(w), sy = 1.0f / float(h);
        for (int y = 0; y < h; ++y) {
            const float v = (float(y) + 0.5f) * sy;
            for (int x = 0; x < w; ++x)
                put(x, y, f(x, y, (float(x) + 0.5f) * sx, v));
        }
    }

    // Variant number of the file within its family, from 0.
    int n() const { return std::max(0, e.number - 1); }
    float r(int a, int b = 0) const { return rnd(seed, a, b, 77); }
};

// --- Families -------------------------------------------------------------------

// Band-limited noise: white noise low-passed with a Gaussian whose width rises
// with the file number, so grain01 is the finest and grain18 the coarsest.
void grain(Canvas &c)
{
    const int w = c.w, h = c.h;
    std::vector<float> a(std::size_t(w) * h), t(a.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            a[std::size_t(y) * w + x] = rnd(c.seed, x, y, 1) + rnd(c.seed, x, y, 2) + rnd(c.seed, x, y, 3) - 1.5f;
    const float sigma = 0.35f * std::pow(1.155f, float(c.n()));
    const int radius = std::max(1, int(std::ceil(3.0f * sigma)));
    std::vector<float> k(std::size_t(2 * radius + 1));
    float ksum = 0.0f;
    for (int i = -radius; i <= radius; ++i)
        ksum += k[std::size_t(i + radius)] = std::exp(-float(i * i) / (2.0f * sigma * sigma));
    for (float &kv : k)
        kv /= ksum;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float s = 0.0f;
            for (int i = -radius; i <= radius; ++i)
                s += k[std::size_t(i + radius)] * a[std::size_t(y) * w + wrap(x + i, w)];
            t[std::size_t(y) * w + x] = s;
        }
    double mean = 0.0, var = 0.0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float s = 0.0f;
            for (int i = -radius; i <= radius; ++i)
                s += k[std::size_t(i + radius)] * t[std::size_t(wrap(y + i, h)) * w + x];
            a[std::size_t(y) * w + x] = s;
            mean += s;
        }
    mean /= double(a.size());
    for (float s : a)
        var += (s - mean) * (s - mean);
    const float scale = 0.16f / float(std::sqrt(var / double(a.size())) + 1e-12);
    c.each([&](int x, int y, float, float) { return grey(0.5f + (a[std::size_t(y) * w + x] - float(mean)) * scale); });
}

void glassStructure(Canvas &c)
{
    const Fbm base(8, 5, c.seed), ridges(16, 3, c.seed + 1);
    c.each([&](int, int, float u, float v) {
        const float n = base(u, v);
        return grey(0.5f + 0.9f * (n - 0.5f) + 0.1f * (1.0f - std::fabs(2.0f * ridges(u, v) - 1.0f)));
    });
}

// The cube picture of the cube relief: eight bands of 64 rows, band s - 1
// holding at its top-left corner one cube of size s, a hexagon 4 s + 2
// pixels wide and high seen from above, so that rows of cubes 3 s + 2
// apart and shifted by half a cube fit together. Outside the cube every
// sample is 0; inside, the samples are the face's shading factor
// (65535: 1.5 times brighter, 43690: unchanged), the top lit, the left
// face as it is, the right face in shadow.
void cubes(Canvas &c)
{
    constexpr std::uint16_t kTop = 65535, kLeft = 43690, kRight = 29127;
    for (int s = 1; s <= 8; ++s) {
        const int size = 4 * s + 2;
        for (int y = 0; y < size && 64 * (s - 1) + y < c.h; ++y)
            for (int x = 0; x < size && x < c.w; ++x) {
                const float u = (float(x) + 0.5f) / float(size) * 2.0f - 1.0f;
                const float v = (float(y) + 0.5f) / float(size);
                const float a = std::fabs(u);
                if (v < 0.25f * a || v > 1.0f - 0.25f * a)
                    continue;
                const std::uint16_t f = v <= 0.5f - 0.25f * a ? kTop : (u < 0.0f ? kLeft : kRight);
                std::uint16_t *p = &c.px[(std::size_t(64 * (s - 1) + y) * std::size_t(c.w) + std::size_t(x)) * 3];
                p[0] = p[1] = p[2] = f;
            }
    }
}

// Woven threads: over and under in a chequer of thread crossings, each thread
// with its own brightness and fibre noise along it.
void weave(Canvas &c, int period, float irregular, float fibres)
{
    const Fbm warpFibres(4, 256, 2, c.seed + 3), weftFibres(256, 4, 2, c.seed + 4), cloud(8, 3, c.seed + 5);
    c.each([&](int x, int y, float u, float v) {
        const int i = x / period, j = y / period;
        const float fx = float(x % period + 0.5f) / float(period), fy = float(y % period + 0.5f) / float(period);
        const bool warpOnTop = ((i + j) & 1) == 0;
        const float profile = std::sqrt(std::sin(kPi * (warpOnTop ? fx : fy)));
        const int thread = warpOnTop ? i : j;
        const float own = 1.0f - irregular * rnd(c.seed, thread, warpOnTop ? 1 : 2);
        const float fibre = warpOnTop ? warpFibres(u, v) : weftFibres(u, v);
        const float value = (0.28f + 0.52f * profile) * own + fibres * (fibre - 0.5f);
        return grey(value + 0.04f * (cloud(u, v) - 0.5f));
    });
}

void fabric(Canvas &c)
{
    static constexpr int periods[7] = {4, 8, 8, 16, 16, 32, 32};
    weave(c, periods[c.n() % 7], 0.1f + 0.05f * float(c.n() % 3), 0.15f);
}

void linen(Canvas &c)
{
    static constexpr int periods[7] = {2, 4, 4, 8, 8, 16, 4};
    weave(c, periods[c.n() % 7], 0.35f, 0.25f);
}

void crack(Canvas &c)
{
    const int cells = 3 + 2 * (c.n() + 1);
    const float width = 0.05f + 0.01f * float(c.n() % 3);
    const WorleyField bigCells(cells, c.seed), fineCells(cells * 3, c.seed + 1);
    const Fbm cloud(8, 4, c.seed + 2);
    c.each([&](int, int, float u, float v) {
        const Worley big = bigCells(u, v);
        const Worley fine = fineCells(u, v);
        const float line = smoothstep(0.0f, width, big.f2 - big.f1);
        const float hair = smoothstep(0.0f, width * 0.6f, fine.f2 - fine.f1);
        const float base = 0.78f + 0.12f * (cloud(u, v) - 0.5f);
        return grey(base * (0.2f + 0.8f * line) * (0.75f + 0.25f * hair));
    });
}

// Paper: a cloudy base with fibres running both ways.
void paper(Canvas &c, bool aged)
{
    const float fibreWeight = 0.06f + 0.02f * float(c.n());
    const Fbm cloud(8, 5, c.seed), across(64, 4, 3, c.seed + 1), down(4, 64, 3, c.seed + 2), stains(2, 4, c.seed + 3);
    c.each([&](int, int, float u, float v) {
        float value = (aged ? 0.7f : 0.82f) + 0.12f * (cloud(u, v) - 0.5f);
        value += fibreWeight * (across(u, v) - 0.5f);
        value += fibreWeight * (down(u, v) - 0.5f);
        if (aged) {
            const float stain = stains(u, v);
            value -= 0.25f * smoothstep(0.55f, 0.8f, stain);
            value -= 0.4f * smoothstep(0.93f, 0.97f, rnd(c.seed, int(u * 128.0f), int(v * 128.0f), 9));
        }
        return grey(value);
    });
}

void metal(Canvas &c)
{
    const bool across = (c.n() & 1) != 0;
    const float contrast = 0.2f + 0.04f * float(c.n());
    const Fbm streaks(across ? 256 : 4, across ? 4 : 256, 3, c.seed), cloud(6, 4, c.seed + 1);
    c.each([&](int, int, float u, float v) {
        return grey(0.55f + contrast * (streaks(u, v) - 0.5f) * 2.0f + 0.06f * (cloud(u, v) - 0.5f));
    });
}

// Puzzle pieces: a grid whose inner edges carry a round knob into one of the
// two neighbours; the outlines are dark.
void puzzle(Canvas &c)
{
    static constexpr int pieceSizes[7] = {128, 128, 64, 128, 96, 96, 64};
    const int piece = pieceSizes[c.n() % 7];
    const int nx = std::max(2, c.w / piece), ny = std::max(2, c.h / piece);
    const float cw = float(c.w) / float(nx), ch = float(c.h) / float(ny);
    const float radius = 0.17f * std::min(cw, ch), offset = 0.1f * std::min(cw, ch);
    const Fbm cloud(8, 3, c.seed + 1);
    auto knob = [&](int i, int j, int side) { return (hash(c.seed, i, j, side) & 1) ? 1.0f : -1.0f; };
    auto pieceAt = [&](float x, float y) {
        int i = std::min(nx - 1, int(x / cw)), j = std::min(ny - 1, int(y / ch));
        const float mx = (float(i) + 0.5f) * cw, my = (float(j) + 0.5f) * ch;
        auto inside = [&](float kx, float ky) { return (x - kx) * (x - kx) + (y - ky) * (y - ky) < radius * radius; };
        // Right edge of (i, j): a knob of the right neighbour reaching in.
        if (i + 1 < nx && knob(i, j, 0) < 0 && inside(float(i + 1) * cw - offset, my))
            return (j * nx + i + 1);
        if (i > 0 && knob(i - 1, j, 0) > 0 && inside(float(i) * cw + offset, my))
            return (j * nx + i - 1);
        if (j + 1 < ny && knob(i, j, 1) < 0 && inside(mx, float(j + 1) * ch - offset))
            return ((j + 1) * nx + i);
        if (j > 0 && knob(i, j - 1, 1) > 0 && inside(mx, float(j) * ch + offset))
            return ((j - 1) * nx + i);
        return j * nx + i;
    };
    c.each([&](int x, int y, float u, float v) {
        const float fx = float(x) + 0.5f, fy = float(y) + 0.5f;
        const int id = pieceAt(fx, fy);
        const bool edge = id != pieceAt(fx + 1.0f, fy) || id != pieceAt(fx, fy + 1.0f) || id != pieceAt(fx - 1.0f, fy)
                          || id != pieceAt(fx, fy - 1.0f);
        if (edge)
            return grey(0.18f);
        return grey(0.6f + 0.08f * (rnd(c.seed, id) - 0.5f) + 0.05f * (cloud(u, v) - 0.5f));
    });
}

void bubble(Canvas &c)
{
    const float size = float(c.w), centre = size * 0.5f;
    const float radius = size * (0.3f + 0.03f * float(c.n())), rim = 1.5f + 0.5f * float(c.n());
    c.each([&](int x, int y, float, float) {
        const float dx = float(x) + 0.5f - centre, dy = float(y) + 0.5f - centre;
        const float d = std::sqrt(dx * dx + dy * dy);
        const float ring = std::exp(-((d - radius) / rim) * ((d - radius) / rim));
        const float hx = dx + 0.4f * radius, hy = dy + 0.4f * radius;
        const float spot = std::exp(-(hx * hx + hy * hy) / (0.0225f * radius * radius));
        const float body = d < radius ? 0.08f : 0.0f;
        return grey(0.85f * ring + body + 0.8f * spot * (d < radius ? 1.0f : 0.0f));
    });
}

void wave(Canvas &c)
{
    static constexpr int k[4][2] = {{8, 0}, {0, 12}, {6, 6}, {10, -4}};
    const int kx = k[c.n() % 4][0], ky = k[c.n() % 4][1];
    const Fbm warp(4, 4, c.seed);
    c.each([&](int, int, float u, float v) {
        const float phase = float(kx) * u + float(ky) * v + 1.5f * warp(u, v);
        return grey(0.5f + 0.45f * std::sin(2.0f * kPi * phase));
    });
}

// A brush tip: a soft ellipse in a random direction with bristle streaks.
void brush(Canvas &c)
{
    const float angle = kPi * c.r(1), aspect = 0.3f + 0.6f * c.r(2), softness = 0.15f + 0.25f * c.r(3);
    const float ca = std::cos(angle), sa = std::sin(angle), radius = 0.42f * float(c.w), centre = 0.5f * float(c.w);
    const Lattice streaks(64, 1, c.seed);
    c.each([&](int x, int y, float, float) {
        const float dx = float(x) + 0.5f - centre, dy = float(y) + 0.5f - centre;
        const float along = (dx * ca + dy * sa) / radius, across = (-dx * sa + dy * ca) / (radius * aspect);
        const float d = std::sqrt(along * along + across * across);
        const float body = 1.0f - smoothstep(1.0f - softness, 1.0f, d);
        const float bristles = 0.55f + 0.45f * streaks.at(across * 6.0f + 16.0f, 0.5f);
        return grey(body * bristles);
    });
}

void chalk(Canvas &c)
{
    static const RGB papers[4] = {{0.93f, 0.9f, 0.82f}, {0.82f, 0.88f, 0.93f}, {0.93f, 0.84f, 0.86f}, {0.86f, 0.86f, 0.86f}};
    const RGB paperColour = papers[c.n() % 4];
    const Fbm fine(128, 2, c.seed), sweep(3, 12, 4, c.seed + 1);
    c.each([&](int, int, float u, float v) {
        const float grainValue = fine(u, v);
        const float strokes = smoothstep(0.45f, 0.55f, sweep(u, v));
        return paperColour * (0.7f + 0.3f * grainValue) * (0.85f + 0.15f * strokes);
    });
}

void theme(Canvas &c)
{
    const int cells = 6, shape = c.n() % 4;
    const float hue = 0.1f + 0.23f * float(c.n());
    const float px = 1.0f / (float(c.w) / float(cells));
    c.each([&](int, int, float u, float v) {
        const int i = int(u * cells), j = int(v * cells);
        const float fx = u * cells - float(i) - 0.5f, fy = v * cells - float(j) - 0.5f;
        const RGB back = hsv(hue + 0.08f * c.r(i, j), 0.45f, 0.55f + 0.25f * rnd(c.seed, i, j, 5));
        const RGB front = hsv(hue + 0.5f + 0.1f * rnd(c.seed, i, j, 6), 0.7f, 0.9f);
        float d = 0.0f; // signed distance to the shape's edge, negative inside, in cells
        switch (shape) {
        case 0: d = std::sqrt(fx * fx + fy * fy) - 0.35f; break;
        case 1: d = std::fabs(fx) + std::fabs(fy) - 0.42f; break;
        case 2: d = std::max(std::fabs(fx), std::fabs(fy)) - 0.3f; break;
        default: {
            const float cx = fx < 0.0f ? -0.5f : 0.5f, cy = fy < 0.0f ? -0.5f : 0.5f;
            d = 0.45f - std::sqrt((fx - cx) * (fx - cx) + (fy - cy) * (fy - cy));
        }
        }
        return mixRGB(front, back, smoothstep(-px, px, d));
    });
}

// Flags of our own: simple layouts in a few strong colours.
void flag(Canvas &c)
{
    static const RGB colours[10] = {{0.8f, 0.1f, 0.12f}, {0.05f, 0.25f, 0.6f}, {0.98f, 0.98f, 0.98f}, {0.0f, 0.5f, 0.25f},
                                    {0.98f, 0.8f, 0.05f}, {0.05f, 0.05f, 0.05f}, {0.95f, 0.45f, 0.05f}, {0.4f, 0.7f, 0.9f},
                                    {0.45f, 0.1f, 0.45f}, {0.6f, 0.35f, 0.15f}};
    const int a = int(hash(c.seed, 1) % 10u);
    const int b = (a + 1 + int(hash(c.seed, 2) % 9u)) % 10;
    int third = (b + 1 + int(hash(c.seed, 3) % 9u)) % 10;
    if (third == a)
        third = (third + 1) % 10 == b ? (third + 2) % 10 : (third + 1) % 10;
    const RGB c0 = colours[a], c1 = colours[b], c2 = colours[third];
    const int layout = c.n() % 8;
    const float aspect = float(c.w) / float(c.h);
    c.each([&](int, int, float u, float v) {
        switch (layout) {
        case 0: return v < 1.0f / 3.0f ? c0 : v < 2.0f / 3.0f ? c1 : c2;
        case 1: return u < 1.0f / 3.0f ? c0 : u < 2.0f / 3.0f ? c1 : c2;
        case 2: return v < 0.5f ? c0 : c1;
        case 3: return (std::fabs(u - 0.36f) < 0.07f || std::fabs(v - 0.5f) < 0.09f) ? c1 : c0;
        case 4: {
            const float dx = (u - 0.5f) * aspect, dy = v - 0.5f;
            return dx * dx + dy * dy < 0.09f ? c1 : c0;
        }
        case 5: return u > v * 1.0f ? c0 : c1;
        case 6: {
            if (u < 0.4f && v < 0.5f)
                return c2;
            return (int(v * 8.0f) & 1) ? c1 : c0;
        }
        default: {
            const float d1 = std::fabs(u - v), d2 = std::fabs(u - (1.0f - v));
            return (d1 < 0.08f || d2 < 0.08f) ? c1 : c0;
        }
        }
    });
}

// Motifs: simple coloured pictures of a few kinds.
void motif(Canvas &c)
{
    const float hue = c.r(1);
    const RGB p0 = hsv(hue, 0.65f, 0.95f), p1 = hsv(hue + 0.33f, 0.6f, 0.75f), p2 = hsv(hue + 0.6f, 0.7f, 0.5f);
    const float aspect = float(c.w) / float(c.h);
    const int kind = c.n() % 6;
    const Fbm nearHills(3, 1, 4, c.seed), farHills(5, 1, 4, c.seed + 1);
    c.each([&](int, int, float u, float v) {
        const float dx = (u - 0.5f) * aspect, dy = v - 0.5f;
        const float d = std::sqrt(dx * dx + dy * dy);
        switch (kind) {
        case 0: { // sunset over hills
            const float hill = 0.62f + 0.12f * (nearHills(u, 0.5f) - 0.5f);
            const float far = 0.55f + 0.1f * (farHills(u, 0.25f) - 0.5f);
            if (v > hill)
                return p2 * 0.6f;
            if (v > far)
                return mixRGB(p2, p1, 0.5f);
            const float sx = (u - 0.62f) * aspect, sy = v - 0.42f;
            if (sx * sx + sy * sy < 0.01f)
                return RGB{1.0f, 0.95f, 0.7f};
            return mixRGB(p0, hsv(hue + 0.6f, 0.5f, 0.6f), 1.0f - v / far);
        }
        case 1: return (int(d * 16.0f) % 3 == 0) ? p0 : (int(d * 16.0f) % 3 == 1) ? p1 : p2;
        case 2: {
            if (d < 0.12f)
                return RGB{1.0f, 0.95f, 0.6f};
            const float angle = std::atan2(dy, dx) / (2.0f * kPi) + 0.5f;
            return (int(angle * 24.0f) & 1) ? p0 : p1;
        }
        case 3: { // scattered discs
            const int cells = 8;
            const float x = u * cells, y = v * float(cells) / aspect;
            const int ci = int(x), cj = int(y);
            RGB out = mixRGB(p2, p1, v);
            for (int oy = -1; oy <= 1; ++oy)
                for (int ox = -1; ox <= 1; ++ox) {
                    const int gi = ci + ox, gj = cj + oy;
                    const float px = float(gi) + rnd(c.seed, gi, gj, 1), py = float(gj) + rnd(c.seed, gi, gj, 2);
                    const float rad = 0.2f + 0.5f * rnd(c.seed, gi, gj, 3);
                    if ((x - px) * (x - px) + (y - py) * (y - py) < rad * rad)
                        out = hsv(hue + 0.3f * rnd(c.seed, gi, gj, 4), 0.6f, 0.95f);
                }
            return out;
        }
        case 4: {
            const float band = u * 6.0f + 0.6f * std::sin(v * 2.0f * kPi * 2.0f);
            const int k = int(std::floor(band)) % 3;
            return k == 0 ? p0 : k == 1 ? p1 : p2;
        }
        default: {
            const bool dark = ((int(u * 8.0f) + int(v * 8.0f / aspect)) & 1) != 0;
            return mixRGB(dark ? p2 : p0, p1, u * 0.6f);
        }
        }
    });
}

// Light leaks: warm soft blobs near the edges on black.
void lightLeak(Canvas &c)
{
    struct Blob { float x, y, r; RGB colour; };
    Blob blobs[3];
    for (int i = 0; i < 3; ++i) {
        const float side = c.r(i, 1);
        const float along = c.r(i, 2);
        blobs[i].x = side < 0.5f ? (side < 0.25f ? 0.0f : 1.0f) : along;
        blobs[i].y = side < 0.5f ? along : (side < 0.75f ? 0.0f : 1.0f);
        blobs[i].r = 0.2f + 0.25f * c.r(i, 3);
        blobs[i].colour = hsv(0.12f * c.r(i, 4), 0.75f + 0.25f * c.r(i, 5), 1.0f);
    }
    c.each([&](int, int, float u, float v) {
        RGB sum{0.0f, 0.0f, 0.0f};
        for (const Blob &b : blobs) {
            const float dx = u - b.x, dy = v - b.y;
            sum = sum + b.colour * std::exp(-(dx * dx + dy * dy) / (b.r * b.r));
        }
        return sum;
    });
}

void stone(Canvas &c)
{
    const int cells = 3 + 2 * (c.n() % 10);
    const float mottle = 0.1f + 0.05f * float(c.n() / 10);
    const WorleyField pebbles(cells, c.seed);
    const Fbm cloud(16, 4, c.seed + 1);
    c.each([&](int, int, float u, float v) {
        const Worley wv = pebbles(u, v);
        const float gap = smoothstep(0.0f, 0.15f, wv.f2 - wv.f1);
        const float shade = 0.45f + 0.25f * (1.0f - std::min(1.0f, wv.f1)) + mottle * (cloud(u, v) - 0.5f) * 2.0f;
        return grey(shade * (0.35f + 0.65f * gap));
    });
}

// Dust: dark specks of random size on white.
void dust(Canvas &c)
{
    const int cell = 8;
    const float chance = 0.03f + 0.03f * float(c.n());
    c.each([&](int x, int y, float, float) {
        const float fx = float(x) + 0.5f, fy = float(y) + 0.5f;
        const int ci = x / cell, cj = y / cell, nx = c.w / cell, ny = c.h / cell;
        float value = 1.0f;
        for (int oy = -1; oy <= 1; ++oy)
            for (int ox = -1; ox <= 1; ++ox) {
                const int gi = wrap(ci + ox, nx), gj = wrap(cj + oy, ny);
                if (rnd(c.seed, gi, gj, 1) >= chance)
                    continue;
                const float sx = float((ci + ox) * cell) + float(cell) * rnd(c.seed, gi, gj, 2);
                const float sy = float((cj + oy) * cell) + float(cell) * rnd(c.seed, gi, gj, 3);
                const float rad = 0.5f + 2.0f * rnd(c.seed, gi, gj, 4);
                const float d = std::sqrt((fx - sx) * (fx - sx) + (fy - sy) * (fy - sy));
                const float cover = 1.0f - smoothstep(rad - 0.5f, rad + 0.5f, d);
                value = std::min(value, 1.0f - cover * (0.3f + 0.6f * rnd(c.seed, gi, gj, 5)));
            }
        return grey(value);
    });
}

// Bokeh discs: circles and regular polygons with a brighter rim on black.
void bokeh(Canvas &c, bool soft)
{
    static constexpr int sides[6] = {0, 5, 6, 7, 8, 6};
    const int n = sides[c.n() % 6];
    const float turn = 2.0f * kPi * c.r(1), centre = 0.5f * float(c.w);
    const float radius = (0.36f + 0.06f * c.r(2)) * float(c.w);
    c.each([&](int x, int y, float, float) {
        const float dx = float(x) + 0.5f - centre, dy = float(y) + 0.5f - centre;
        const float d = std::sqrt(dx * dx + dy * dy);
        float edge = radius;
        if (n > 0) {
            const float sector = 2.0f * kPi / float(n);
            float a = std::atan2(dy, dx) + turn;
            a = a - sector * std::floor(a / sector) - 0.5f * sector;
            edge = radius * std::cos(0.5f * sector) / std::cos(a);
        }
        const float inside = 1.0f - smoothstep(edge - 1.5f, edge + 0.5f, d);
        const float rim = soft ? 0.6f + 0.4f * (1.0f - d / radius) : 0.75f + 0.25f * smoothstep(0.7f * edge, edge, d);
        return grey(inside * rim);
    });
}

void lightStructure(Canvas &c)
{
    const RGB colour = hsv(float(c.n()) / 30.0f, 0.6f, 1.0f);
    const float ox = c.r(1) < 0.5f ? -0.2f : 1.2f, oy = -0.2f + 0.4f * c.r(2);
    const float rays = 6.0f + 10.0f * c.r(3);
    const Fbm warp(4, 3, c.seed);
    c.each([&](int, int, float u, float v) {
        const float dx = u - ox, dy = v - oy;
        const float d = std::sqrt(dx * dx + dy * dy);
        const float a = std::atan2(dy, dx);
        const float beam = std::pow(0.5f + 0.5f * std::sin(a * rays * 2.0f + 3.0f * warp(u, v)), 4.0f);
        return colour * (beam * std::exp(-d * 1.2f) + 0.1f * std::exp(-d * 3.0f));
    });
}

void tone(Canvas &c)
{
    const float hue = float(c.n()) / 32.0f;
    const RGB corners[4] = {hsv(hue, 0.5f, 0.95f), hsv(hue + 0.08f, 0.7f, 0.65f), hsv(hue - 0.06f, 0.35f, 0.8f),
                            hsv(hue + 0.15f, 0.8f, 0.4f)};
    c.each([&](int, int, float u, float v) {
        return mixRGB(mixRGB(corners[0], corners[1], u), mixRGB(corners[2], corners[3], u), v);
    });
}

void vignette(Canvas &c)
{
    static const RGB edges[3] = {{0.0f, 0.0f, 0.0f}, {0.35f, 0.22f, 0.1f}, {0.1f, 0.15f, 0.35f}};
    const float power = 2.0f + 2.0f * float(c.n() % 4);
    const float strength = 0.4f + 0.5f * float(c.n()) / 20.0f;
    const RGB edge = edges[c.n() % 3];
    c.each([&](int, int, float u, float v) {
        const float dx = std::fabs(2.0f * u - 1.0f), dy = std::fabs(2.0f * v - 1.0f);
        const float d = std::pow(std::pow(dx, power) + std::pow(dy, power), 1.0f / power);
        const float fall = strength * smoothstep(0.3f, 1.3f, d);
        return mixRGB(RGB{1.0f, 1.0f, 1.0f}, edge, fall);
    });
}

// Pictures for double exposure: colour at half contrast around mid-grey.
void doubleExposure(Canvas &c)
{
    const float hue = c.r(1);
    const Fbm hues(3, 4, c.seed), light(4, 5, c.seed + 1);
    c.each([&](int, int, float u, float v) {
        const RGB cloud = hsv(hue + 0.2f * hues(u, v), 0.6f, light(u, v));
        const float dx = u - 0.5f, dy = v - 0.55f;
        const float shape = 1.0f - smoothstep(0.28f, 0.3f, std::sqrt(dx * dx + dy * dy));
        const RGB full = mixRGB(cloud, RGB{0.15f, 0.12f, 0.1f}, 0.6f * shape);
        return RGB{0.25f + 0.5f * full.r, 0.25f + 0.5f * full.g, 0.25f + 0.5f * full.b};
    });
}

// Film frames: a grainy border around a see-through (magenta) window.
void frame(Canvas &c)
{
    const float border = 0.04f + 0.012f * float(c.n() % 5);
    const float corner = 0.02f * float(c.n() % 4);
    const bool holes = c.n() % 3 == 0;
    const bool white = c.n() % 4 == 1;
    const Fbm noise(64, 2, c.seed);
    c.each([&](int, int, float u, float v) {
        const float bottom = white ? border * 2.5f : border;
        const float qx = std::max(border - u, u - (1.0f - border)), qy = std::max(border - v, v - (1.0f - bottom));
        // Rounded rectangle window: outside distance from the window's corners.
        const float cx = std::max(0.0f, std::max(border + corner - u, u - (1.0f - border - corner)));
        const float cy = std::max(0.0f, std::max(border + corner - v, v - (1.0f - bottom - corner)));
        const bool outside = qx > 0.0f || qy > 0.0f || (cx > 0.0f && cy > 0.0f && cx * cx + cy * cy > corner * corner);
        if (!outside)
            return kClear;
        if (holes && (v < border * 0.5f || v > 1.0f - border * 0.5f)) {
            const float hx = fract(u * 24.0f);
            if (hx > 0.35f && hx < 0.65f && std::fabs(fract(v < 0.5f ? v / border : (1.0f - v) / border) - 0.25f) < 0.12f)
                return RGB{0.9f, 0.9f, 0.85f};
        }
        const float grainValue = 0.04f * (noise(u, v) - 0.5f);
        return grey(white ? 0.94f + grainValue : 0.05f + grainValue);
    });
}

void obscura(Canvas &c)
{
    const float radius = 0.3f + 0.035f * float(c.n()), soft = 0.05f + 0.03f * float(c.n() % 3);
    c.each([&](int, int, float u, float v) {
        const float dx = u - 0.5f, dy = v - 0.5f;
        const float d = std::sqrt(dx * dx + dy * dy);
        return grey((1.0f - smoothstep(radius - soft, radius + soft, d)) * (1.0f - 0.3f * d * d / (radius * radius)));
    });
}

void snow(Canvas &c)
{
    c.each([&](int x, int y, float, float) {
        const float fx = float(x) + 0.5f, fy = float(y) + 0.5f;
        float value = 0.0f;
        for (int layer = 0; layer < 2; ++layer) {
            const int cell = layer ? 48 : 16;
            const float maxRadius = layer ? 7.0f : 3.0f;
            const int ci = x / cell, cj = y / cell;
            for (int oy = -1; oy <= 1; ++oy)
                for (int ox = -1; ox <= 1; ++ox) {
                    const int gi = ci + ox, gj = cj + oy;
                    if (rnd(c.seed, gi, gj, 10 * layer + 1) > 0.6f)
                        continue;
                    const float sx = float(gi * cell) + float(cell) * rnd(c.seed, gi, gj, 10 * layer + 2);
                    const float sy = float(gj * cell) + float(cell) * rnd(c.seed, gi, gj, 10 * layer + 3);
                    const float rad = 0.6f + (maxRadius - 0.6f) * rnd(c.seed, gi, gj, 10 * layer + 4);
                    const float d = std::sqrt((fx - sx) * (fx - sx) + (fy - sy) * (fy - sy));
                    const float bright = (layer ? 0.35f : 0.6f) + 0.4f * rnd(c.seed, gi, gj, 10 * layer + 5);
                    value = std::max(value, bright * (1.0f - smoothstep(rad * (layer ? 0.3f : 0.7f), rad, d)));
                }
        }
        return grey(value);
    });
}

void moon(Canvas &c)
{
    const float size = float(c.w), radius = 0.45f * size, centre = 0.5f * size;
    const WorleyField bigCraters(6, c.seed), smallCraters(14, c.seed + 1);
    const Fbm surface(4, 5, c.seed + 2);
    c.each([&](int x, int y, float u, float v) {
        const float dx = float(x) + 0.5f - centre, dy = float(y) + 0.5f - centre;
        const float d = std::sqrt(dx * dx + dy * dy);
        if (d > radius + 1.0f)
            return grey(0.0f);
        const Worley big = bigCraters(u, v), small = smallCraters(u, v);
        float value = 0.72f + 0.14f * (surface(u, v) - 0.5f);
        value -= 0.18f * (1.0f - smoothstep(0.1f, 0.35f, big.f1)) - 0.08f * smoothstep(0.32f, 0.38f, big.f1) * (1.0f - smoothstep(0.38f, 0.45f, big.f1));
        value -= 0.1f * (1.0f - smoothstep(0.05f, 0.25f, small.f1));
        const float limb = std::pow(std::max(0.0f, 1.0f - (d / radius) * (d / radius)), 0.3f);
        return grey(value * limb * (1.0f - smoothstep(radius - 0.5f, radius + 0.5f, d)));
    });
}

void fog(Canvas &c)
{
    const int cells = 2 + c.n() % 3;
    const float density = 0.45f + 0.06f * float(c.n());
    const Fbm cloud(cells, 5, c.seed);
    c.each([&](int, int, float u, float v) {
        const float f = cloud(u, v);
        return RGB{0.82f, 0.85f, 0.9f} * (1.0f - density + density * f);
    });
}

void glow(Canvas &c)
{
    const RGB colour = hsv(float(c.n()) / 12.0f, 0.7f, 1.0f);
    const float core = 0.06f + 0.01f * float(c.n() % 4), halo = 0.22f + 0.02f * float(c.n() % 5);
    c.each([&](int, int, float u, float v) {
        const float d2 = (u - 0.5f) * (u - 0.5f) + (v - 0.5f) * (v - 0.5f);
        return RGB{1.0f, 1.0f, 1.0f} * std::exp(-d2 / (core * core)) + colour * std::exp(-d2 / (halo * halo));
    });
}

void lightBorder(Canvas &c)
{
    const RGB colour = hsv(float(c.n()) / 10.0f, 0.5f, 1.0f);
    const float sigma = 0.03f + 0.01f * float(c.n());
    const Fbm flicker(8, 3, c.seed);
    c.each([&](int, int, float u, float v) {
        const float edge = std::min(std::min(u, 1.0f - u), std::min(v, 1.0f - v));
        return colour * (std::exp(-edge / sigma) * (0.6f + 0.4f * flicker(u, v)));
    });
}

void firework(Canvas &c)
{
    const RGB colour = hsv(c.r(1), 0.75f, 1.0f), second = hsv(c.r(1) + 0.5f, 0.6f, 1.0f);
    const int rays = 48 + 8 * (c.n() % 4);
    const float cx = 0.5f + 0.1f * (c.r(2) - 0.5f), cy = 0.5f + 0.1f * (c.r(3) - 0.5f);
    c.each([&](int, int, float u, float v) {
        const float dx = u - cx, dy = v - cy;
        const float d = std::sqrt(dx * dx + dy * dy);
        const float a = (std::atan2(dy, dx) / (2.0f * kPi) + 0.5f) * float(rays);
        const int bin = int(a) % rays;
        const float length = 0.22f + 0.2f * rnd(c.seed, bin);
        const float off = (a - float(int(a)) - 0.5f) * (2.0f * kPi * d / float(rays)); // across the ray
        const float streak = std::exp(-(off * off) / 0.00004f) * (1.0f - smoothstep(length * 0.5f, length, d)) * smoothstep(0.0f, 0.05f, d);
        const float spark = std::exp(-((d - length) * (d - length) + off * off) / 0.00008f);
        return colour * (1.5f * streak) + second * (1.5f * spark) + RGB{1.0f, 1.0f, 0.9f} * std::exp(-d * d / 0.0008f);
    });
}

void spot(Canvas &c)
{
    const RGB colour = mixRGB(RGB{1.0f, 0.95f, 0.85f}, hsv(c.r(1), 0.4f, 1.0f), 0.3f);
    const float cx = 0.5f + 0.2f * (c.r(2) - 0.5f), cy = 0.5f + 0.2f * (c.r(3) - 0.5f);
    const float angle = kPi * c.r(4), ca = std::cos(angle), sa = std::sin(angle);
    const float rx = 0.28f + 0.06f * c.r(5), ry = 0.2f + 0.06f * c.r(6);
    c.each([&](int, int, float u, float v) {
        const float dx = u - cx, dy = v - cy;
        const float a = (dx * ca + dy * sa) / rx, b = (-dx * sa + dy * ca) / ry;
        return colour * std::pow(1.0f - smoothstep(0.5f, 1.0f, std::sqrt(a * a + b * b)), 1.5f);
    });
}

using Painter = std::function<void(Canvas &)>;

const std::map<std::string, Painter> &painters()
{
    static const std::map<std::string, Painter> table = {
        {"2d_structure", glassStructure},
        {"2d_cubes", cubes},
        {"2d_Fabric", fabric},
        {"2d_crack", crack},
        {"2d_paper", [](Canvas &c) { paper(c, false); }},
        {"2d_metal", metal},
        {"2d_puzzle", puzzle},
        {"2d_bubble", bubble},
        {"2d_linen", linen},
        {"2d_wave", wave},
        {"2d_pbrush", brush},
        {"2d_chalk", chalk},
        {"2d_theme", theme},
        {"cd0_flag", flag},
        {"cd0_motiv_", motif},
        {"cd2_hwmotiv", motif},
        {"an_paper", [](Canvas &c) { paper(c, true); }},
        {"an_lierr", lightLeak},
        {"an_stone", stone},
        {"an_Staub", dust},
        {"an_Bokeh", [](Canvas &c) { bokeh(c, false); }},
        {"an_light", lightStructure},
        {"an_tone", tone},
        {"an_vignette", vignette},
        {"an_double", doubleExposure},
        {"an_frame", frame},
        {"an_obscura", obscura},
        {"nat_snow", snow},
        {"nat_moon", moon},
        {"nat_fog", fog},
        {"li_glow", glow},
        {"li_border", lightBorder},
        {"li_bokeh", [](Canvas &c) { bokeh(c, true); }},
        {"li_lierr", lightLeak},
        {"li_firework", firework},
        {"li_spot", spot},
        {"gr_grain", grain},
    };
    return table;
}

} // namespace

bool render(const Entry &entry, std::vector<std::uint16_t> &rgb)
{
    const auto it = painters().find(entry.family);
    if (it == painters().end())
        return false;
    rgb.assign(std::size_t(entry.width) * std::size_t(entry.height) * 3, 0);
    Canvas canvas{entry, rgb, seedOf(entry.name), entry.width, entry.height};
    it->second(canvas);
    return true;
}

} // namespace TextureGen
