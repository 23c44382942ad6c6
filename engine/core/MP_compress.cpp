// Buffer compression transform for project files and undo points.
//
// The stored layout of each mode is a file format: the order of samples,
// the coefficient coding and the cosine tables below must stay as they are,
// or older projects decode wrongly. Everything here works on its arguments
// and private scratch memory only, so worker threads may transform
// different buffers at the same time.
#include "MP_compress.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kSqrtHalf = 0.70710677f;

// JPEG zigzag order: coefficient k sits in block column kZigX[k], row kZigY[k].
constexpr unsigned char kZigX[64] = {0, 1, 0, 0, 1, 2, 3, 2, 1, 0, 0, 1, 2, 3, 4, 5,
                                     4, 3, 2, 1, 0, 0, 1, 2, 3, 4, 5, 6, 7, 6, 5, 4,
                                     3, 2, 1, 0, 1, 2, 3, 4, 5, 6, 7, 7, 6, 5, 4, 3,
                                     2, 3, 4, 5, 6, 7, 7, 6, 5, 4, 5, 6, 7, 7, 6, 7};
constexpr unsigned char kZigY[64] = {0, 0, 1, 2, 1, 0, 0, 1, 2, 3, 4, 3, 2, 1, 0, 0,
                                     1, 2, 3, 4, 5, 6, 5, 4, 3, 2, 1, 0, 0, 1, 2, 3,
                                     4, 5, 6, 7, 7, 6, 5, 4, 3, 2, 1, 2, 3, 4, 5, 6,
                                     7, 7, 6, 5, 4, 3, 4, 5, 6, 7, 7, 6, 5, 6, 7, 7};

// Cosine tables indexed by m = j * i (j = 0..7, odd i = 1..15): the angle
// is m * pi / 16. Only the products that occur are filled.
struct CosineTables {
    int T[106] = {};      // trunc(2048 * cos)
    float cosv[106] = {}; // the single-precision cosine itself

    CosineTables()
    {
        for (int j = 0; j < 8; ++j)
            for (int i = 1; i <= 15; i += 2) {
                const int m = j * i;
                const float c = cosf((float)m * kPi * 0.0625f);
                cosv[m] = c;
                T[m] = (int)(2048.0f * c);
            }
        T[0] = 2048;
    }
};

inline unsigned short codeCoefficient(float c)
{
    if (c < -32767.0f)
        return 0;
    if (c > 32767.0f)
        return 65534;
    return (unsigned short)(int)(c + 32767.5f);
}

// --- Mode 2: horizontal delta of halved samples ---------------------------

void deltaForward(unsigned short *buf, int width, int height)
{
    const size_t rowSamples = (size_t)width * 3;
    for (int y = 0; y < height; ++y) {
        unsigned short *row = buf + (size_t)y * rowSamples;
        // Backwards, so that the left neighbour is still untransformed.
        for (int x = width - 1; x >= 1; --x)
            for (int c = 0; c < 3; ++c) {
                const int h = row[(size_t)x * 3 + c] >> 1;
                const int hl = row[(size_t)(x - 1) * 3 + c] >> 1;
                row[(size_t)x * 3 + c] = (unsigned short)((h - hl + 32768) & 0xFFFF);
            }
    }
}

void deltaInverse(unsigned short *buf, int width, int height)
{
    const size_t rowSamples = (size_t)width * 3;
    for (int y = 0; y < height; ++y) {
        unsigned short *row = buf + (size_t)y * rowSamples;
        for (int c = 0; c < 3; ++c) {
            unsigned int b = row[c];
            for (int x = 1; x < width; ++x) {
                b = (b + 2u * row[(size_t)x * 3 + c]) & 0xFFFFu;
                row[(size_t)x * 3 + c] = (unsigned short)b;
            }
        }
    }
}

// --- Mode 1: byte planes ---------------------------------------------------

void bytePlanesForward(unsigned short *buf, size_t n, unsigned char *scratch)
{
    for (size_t i = 0; i < n; ++i)
        for (int c = 0; c < 3; ++c) {
            const unsigned short s = buf[i * 3 + c];
            scratch[(size_t)c * n + i] = (unsigned char)(s & 0xFF);
            scratch[(size_t)(c + 3) * n + i] = (unsigned char)(s >> 8);
        }
    std::memcpy(buf, scratch, n * 6);
}

void bytePlanesInverse(unsigned short *buf, size_t n, unsigned char *scratch)
{
    std::memcpy(scratch, buf, n * 6);
    for (size_t i = 0; i < n; ++i)
        for (int c = 0; c < 3; ++c)
            buf[i * 3 + c] = (unsigned short)(scratch[(size_t)c * n + i] |
                                              (scratch[(size_t)(c + 3) * n + i] << 8));
}

// --- Modes 4 and 8: channel planes with the cosine transform --------------

void splitPlanes(const unsigned short *buf, size_t n, unsigned short *planes)
{
    for (size_t i = 0; i < n; ++i) {
        planes[i] = buf[i * 3];
        planes[n + i] = buf[i * 3 + 1];
        planes[2 * n + i] = buf[i * 3 + 2];
    }
}

void joinPlanes(const unsigned short *planes, size_t n, unsigned short *buf)
{
    for (size_t i = 0; i < n; ++i) {
        buf[i * 3] = planes[i];
        buf[i * 3 + 1] = planes[n + i];
        buf[i * 3 + 2] = planes[2 * n + i];
    }
}

void dctForward(unsigned short *buf, int width, int height, unsigned short *scratch)
{
    const size_t n = (size_t)width * height;
    splitPlanes(buf, n, scratch);
    std::memcpy(buf, scratch, n * 6);
    for (int p = 0; p < 3; ++p)
        Dct(scratch + (size_t)p * n, buf + (size_t)p * n, width, height);
}

// Expects planar coded coefficients in buf; leaves the interleaved picture.
void dctInverse(unsigned short *buf, int width, int height, unsigned short *scratch)
{
    const size_t n = (size_t)width * height;
    std::memcpy(scratch, buf, n * 6);
    for (int p = 0; p < 3; ++p)
        IDct(buf + (size_t)p * n, scratch + (size_t)p * n, width, height);
    joinPlanes(scratch, n, buf);
}

// Visits one plane in the grouped order of mode 8: the coefficients of all
// blocks by zigzag position, then the right strip row by row, then the
// bottom rows. f(index in the grouped order, index in the plane).
template <typename F> void forGroupedOrder(int width, int height, F f)
{
    const int w8 = width & ~7;
    const int h8 = height & ~7;
    const int bx = w8 / 8;
    const int by = h8 / 8;
    size_t idx = 0;
    for (int k = 0; k < 64; ++k)
        for (int j = 0; j < by; ++j)
            for (int i = 0; i < bx; ++i)
                f(idx++, (size_t)(j * 8 + kZigY[k]) * width + (size_t)(i * 8 + kZigX[k]));
    for (int y = 0; y < h8; ++y)
        for (int x = w8; x < width; ++x)
            f(idx++, (size_t)y * width + x);
    for (int y = h8; y < height; ++y)
        for (int x = 0; x < width; ++x)
            f(idx++, (size_t)y * width + x);
}

void groupForward(unsigned short *buf, int width, int height, unsigned short *scratch)
{
    const size_t n = (size_t)width * height;
    std::memcpy(scratch, buf, n * 6);
    for (int p = 0; p < 3; ++p) {
        const unsigned short *src = scratch + (size_t)p * n;
        unsigned short *dst = buf + (size_t)p * n;
        forGroupedOrder(width, height, [&](size_t g, size_t i) { dst[g] = src[i]; });
    }
}

void groupInverse(unsigned short *buf, int width, int height, unsigned short *scratch)
{
    const size_t n = (size_t)width * height;
    for (int p = 0; p < 3; ++p) {
        const unsigned short *src = buf + (size_t)p * n;
        unsigned short *dst = scratch + (size_t)p * n;
        forGroupedOrder(width, height, [&](size_t g, size_t i) { dst[i] = src[g]; });
    }
    std::memcpy(buf, scratch, n * 6);
}

bool validArgs(int width, int height) { return width > 0 && height > 0; }

// Scratch block of 6n bytes, or null when it cannot be had (or its size
// does not fit the address space).
void *allocScratch(size_t n)
{
    if (n > SIZE_MAX / 6)
        return nullptr;
    return std::malloc(n * 6);
}

// Runs body(n, scratch) for a transform of the buffer. One scratch block
// of 6n bytes serves every mode; it is taken before anything is changed, so
// that a shortage (-1) leaves the buffer as it was. -2 for a null buffer.
template <typename Body> int withScratch(unsigned short *buffer, int width, int height, int flags, Body body)
{
    if (!buffer)
        return -2;
    if (!validArgs(width, height))
        return 0;
    const size_t n = (size_t)width * (size_t)height;
    void *scratch = nullptr;
    if (flags & (1 | 4 | 8)) {
        scratch = allocScratch(n);
        if (!scratch)
            return -1;
    }
    body(n, scratch);
    std::free(scratch);
    return 0;
}

} // namespace

extern "C" {

void Dct(const unsigned short *src, unsigned short *dst, int width, int height)
{
    if (!src || !dst || width < 8 || height < 8)
        return;
    const CosineTables tab;
    float F[106];
    for (int m = 0; m < 106; ++m)
        F[m] = tab.cosv[m] * 0.25f * (1.0f / 64.0f) * (1.0f / 2048.0f);

    const int w8 = width & ~7;
    const int h8 = height & ~7;
    float t[8][8]; // t[u][y]
    for (int y0 = 0; y0 < h8; y0 += 8)
        for (int x0 = 0; x0 < w8; x0 += 8) {
            const unsigned short *p = src + (size_t)y0 * width + x0;
            for (int u = 0; u < 8; ++u)
                for (int y = 0; y < 8; ++y) {
                    const unsigned short *row = p + (size_t)y * width;
                    int s = 0;
                    for (int x = 0; x < 8; ++x)
                        s += tab.T[u * (2 * x + 1)] * (int)row[x];
                    t[u][y] = (float)s;
                }
            unsigned short *q = dst + (size_t)y0 * width + x0;
            for (int v = 0; v < 8; ++v) {
                const float cv = v == 0 ? kSqrtHalf : 1.0f;
                for (int u = 0; u < 8; ++u) {
                    float c = 0.0f;
                    for (int y = 0; y < 8; ++y)
                        c += F[v * (2 * y + 1)] * t[u][y];
                    c *= cv;
                    if (u == 0)
                        c *= kSqrtHalf;
                    q[(size_t)v * width + u] = codeCoefficient(c);
                }
            }
        }
}

void IDct(const unsigned short *src, unsigned short *dst, int width, int height)
{
    if (!src || !dst || width < 8 || height < 8)
        return;
    const CosineTables tab;
    float G[106];
    for (int m = 0; m < 106; ++m)
        G[m] = tab.cosv[m] * (1.0f / 2048.0f) * 0.25f * 64.0f;
    const float g0 = G[0] * kSqrtHalf;

    const int w8 = width & ~7;
    const int h8 = height & ~7;
    int d[8][8];   // d[v][u]
    float t[8][8]; // t[x][v]
    for (int y0 = 0; y0 < h8; y0 += 8)
        for (int x0 = 0; x0 < w8; x0 += 8) {
            const unsigned short *q = src + (size_t)y0 * width + x0;
            for (int v = 0; v < 8; ++v)
                for (int u = 0; u < 8; ++u)
                    d[v][u] = (int)q[(size_t)v * width + u] - 32767;
            for (int x = 0; x < 8; ++x)
                for (int v = 0; v < 8; ++v) {
                    int s = 0;
                    for (int u = 1; u < 8; ++u)
                        s += d[v][u] * tab.T[u * (2 * x + 1)];
                    t[x][v] = (float)(d[v][0] * 2048) * kSqrtHalf + (float)s;
                }
            unsigned short *out = dst + (size_t)y0 * width + x0;
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 8; ++x) {
                    float r = g0 * t[x][0];
                    for (int v = 1; v < 8; ++v)
                        r += G[v * (2 * y + 1)] * t[x][v];
                    unsigned short o;
                    if (r < 0.0f)
                        o = 0;
                    else if (r > 65535.0f)
                        o = 65535;
                    else
                        o = (unsigned short)(int)r;
                    out[(size_t)y * width + x] = o;
                }
        }
}

int MP_UI_ConvertToCompress(unsigned short *buffer, int width, int height, int flags)
{
    return withScratch(buffer, width, height, flags, [&](size_t n, void *scratch) {
        auto *words = static_cast<unsigned short *>(scratch);
        if (flags & 2)
            deltaForward(buffer, width, height);
        if (flags & 1)
            bytePlanesForward(buffer, n, static_cast<unsigned char *>(scratch));
        if (flags & 4)
            dctForward(buffer, width, height, words);
        if (flags & 8) {
            dctForward(buffer, width, height, words);
            groupForward(buffer, width, height, words);
        }
    });
}

int MP_UI_ConvertFromCompress(unsigned short *buffer, int width, int height, int flags)
{
    return withScratch(buffer, width, height, flags, [&](size_t n, void *scratch) {
        auto *words = static_cast<unsigned short *>(scratch);
        if (flags & 8) {
            groupInverse(buffer, width, height, words);
            dctInverse(buffer, width, height, words);
        }
        if (flags & 4)
            dctInverse(buffer, width, height, words);
        if (flags & 1)
            bytePlanesInverse(buffer, n, static_cast<unsigned char *>(scratch));
        if (flags & 2)
            deltaInverse(buffer, width, height);
    });
}

unsigned short *MP_EncodeBufferCopy(const unsigned short *source, int width, int height, int flags)
{
    if (!source)
        return nullptr;
    const size_t n = validArgs(width, height) ? (size_t)width * (size_t)height : 0;
    auto *copy = static_cast<unsigned short *>(n ? allocScratch(n) : std::malloc(1));
    if (!copy)
        return nullptr;
    if (n)
        std::memcpy(copy, source, n * 6);
    if (MP_UI_ConvertToCompress(copy, width, height, flags) != 0) {
        std::free(copy);
        return nullptr;
    }
    return copy;
}

void MP_FreeEncodedBuffer(unsigned short *buffer) { std::free(buffer); }

} // extern "C"
