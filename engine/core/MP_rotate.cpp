// Flip, mirror and rotate whole buffers on the task pool.
#include "MP_rotate.h"
#include "MP_calc.h"
#include "MP_interpol.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// Pass variables of the flips and mirrors.
struct FlipVars {
    void *buffer;
    int width, height;
    int bytesPerPixel;
};
FlipVars flipVars;

inline bool cancelled() { return MP_UI_GetIsCalculatingCancelRequest() != 0; }

inline unsigned char *rowOf(const FlipVars &v, int y)
{
    return static_cast<unsigned char *>(v.buffer) + (size_t)y * (size_t)v.width * (size_t)v.bytesPerPixel;
}

void flipRows(TaskFuncParams tp)
{
    if (cancelled())
        return;
    const FlipVars &v = *static_cast<const FlipVars *>(tp.vars);
    const size_t rowBytes = (size_t)v.width * (size_t)v.bytesPerPixel;
    for (int y = tp.starty; y < tp.endy; ++y)
        std::swap_ranges(rowOf(v, y), rowOf(v, y) + rowBytes, rowOf(v, v.height - 1 - y));
}

template <class Pixel> void mirrorRows(TaskFuncParams tp)
{
    if (cancelled())
        return;
    const FlipVars &v = *static_cast<const FlipVars *>(tp.vars);
    for (int y = tp.starty; y < tp.endy; ++y) {
        Pixel *row = reinterpret_cast<Pixel *>(rowOf(v, y));
        std::reverse(row, row + v.width);
    }
}

struct Pixel48 {
    unsigned short s[3];
};

void MP_MT_task_FlipImageBuffer_ushort3(TaskFuncParams tp) { flipRows(tp); }
void MP_MT_task_MirrorImageBuffer_ushort3(TaskFuncParams tp) { mirrorRows<Pixel48>(tp); }
void MP_MT_task_FlipImageBuffer_uchar(TaskFuncParams tp) { flipRows(tp); }
void MP_MT_task_MirrorImageBuffer_uchar(TaskFuncParams tp) { mirrorRows<unsigned char>(tp); }

void runFlip(MP_TaskFunc task, void *buffer, int width, int height, int bytesPerPixel, int rows)
{
    if (!buffer || width <= 0 || height <= 0)
        return;
    flipVars = FlipVars{buffer, width, height, bytesPerPixel};
    TaskFuncParams tp{};
    tp.vars = &flipVars;
    MP_RunRowBands(task, tp, 0, rows);
}

// ---------------------------------------------------------------------------
// Rotation
// ---------------------------------------------------------------------------

constexpr float kPi = 3.1415927f;

struct RotateVars {
    const unsigned short *src;
    unsigned short *dst; // the scratch image
    int width, height;
    float a0, twist, q, cx, cy;
};
RotateVars rotateVars;

// One period of the sine over 65,535 entries of MP_temp_table.
void MP_TaskPre1_RotateBuffer(TaskFuncParams tp)
{
    for (int i = tp.starty; i < tp.endy; ++i)
        MP_temp_table[i] = sinf((float)i * (1.0f / 65535.0f) * 2.0f * kPi);
}

// Source position of destination pixel (x, y).
inline void sourcePosition(const RotateVars &v, int x, int y, float &sx, float &sy)
{
    const float dx = (float)x - v.cx, dy = (float)y - v.cy;
    const float phi = atan2f(dy, dx);
    const float r = sqrtf(dx * dx + dy * dy) * v.q;
    // The angle index modulo 65,536; 64-bit so that strong swirls and
    // zooms far out keep the conversion defined.
    const float a = (v.twist * r + phi + v.a0) * 10430.378f;
    const int t = std::fabs(a) < 9.0e18f ? (int)((long long)a & 0xFFFF) : 0;
    sx = v.cx - MP_temp_table[t] * r;
    sy = v.cy + MP_temp_table[(t + 16384) & 0xFFFF] * r;
}

inline void store(unsigned short *p, MP_RGBf c)
{
    p[0] = (unsigned short)(int)(65535.0f * c.r);
    p[1] = (unsigned short)(int)(65535.0f * c.g);
    p[2] = (unsigned short)(int)(65535.0f * c.b);
}

void MP_Task_RotateBuffer(TaskFuncParams tp)
{
    const RotateVars &v = *static_cast<const RotateVars *>(tp.vars);
    const float fw = (float)v.width, fh = (float)v.height;
    for (int y = tp.starty; y < tp.endy; ++y) {
        unsigned short *out = v.dst + (size_t)y * (size_t)v.width * 3;
        for (int x = 0; x < v.width; ++x, out += 3) {
            float sx, sy;
            sourcePosition(v, x, y, sx, sy);
            if (sx >= 0.0f && sx < fw && sy >= 0.0f && sy < fh) {
                store(out, MP_tex2D16intBilinear(v.width, v.height, v.src, sx, sy));
            } else {
                out[0] = out[1] = out[2] = 0;
            }
        }
    }
}

void MP_Task_RotateBufferSeemless(TaskFuncParams tp)
{
    const RotateVars &v = *static_cast<const RotateVars *>(tp.vars);
    for (int y = tp.starty; y < tp.endy; ++y) {
        unsigned short *out = v.dst + (size_t)y * (size_t)v.width * 3;
        for (int x = 0; x < v.width; ++x, out += 3) {
            float sx, sy;
            sourcePosition(v, x, y, sx, sy);
            store(out, MP_tex2D16intBilinearSeemless(v.width, v.height, v.src, sx, sy));
        }
    }
}

} // namespace

extern "C" {

void MP_MT_FlipImageBuffer_ushort3(unsigned short *buffer, int width, int height)
{
    runFlip(MP_MT_task_FlipImageBuffer_ushort3, buffer, width, height, 6, height >> 1);
}

void MP_MT_MirrorImageBuffer_ushort3(unsigned short *buffer, int width, int height)
{
    runFlip(MP_MT_task_MirrorImageBuffer_ushort3, buffer, width, height, 6, height);
}

void MP_MT_FlipImageBuffer_uchar(unsigned char *buffer, int width, int height)
{
    runFlip(MP_MT_task_FlipImageBuffer_uchar, buffer, width, height, 1, height >> 1);
}

void MP_MT_MirrorImageBuffer_uchar(unsigned char *buffer, int width, int height)
{
    runFlip(MP_MT_task_MirrorImageBuffer_uchar, buffer, width, height, 1, height);
}

int MP_UI_RotateBuffer(int width, int height, const unsigned short *src, unsigned short *dst, int seamless,
                       float angle, float swirl, float zoom, float centreX, float centreY)
{
    if (!src || !dst)
        return -2;
    if (width <= 0 || height <= 0)
        return 0;
    const size_t bytes = (size_t)width * (size_t)height * 6;
    unsigned short *scratch = static_cast<unsigned short *>(std::malloc(bytes));
    if (!scratch)
        return -1;

    TaskFuncParams tp{};
    MP_RunTableRanges(MP_TaskPre1_RotateBuffer, tp, 65536);

    RotateVars &v = rotateVars;
    v.src = src;
    v.dst = scratch;
    v.width = width;
    v.height = height;
    v.a0 = (angle - 0.75f) * 2.0f * kPi;
    v.twist = (0.5f - swirl) * 0.01f;
    v.q = (1.0f / (1.0f + zoom)) * 0.9995f;
    v.cx = (float)width * centreX;
    v.cy = (float)height * centreY;
    tp.vars = &v;
    if (std::isfinite(v.q))
        MP_RunMainRowBlocks(seamless ? MP_Task_RotateBufferSeemless : MP_Task_RotateBuffer, tp, height, 64, 0);
    else
        std::memset(scratch, 0, bytes); // zoom -1: every source position lies at infinity

    std::memcpy(dst, scratch, bytes);
    std::free(scratch);
    return 0;
}

} // extern "C"
