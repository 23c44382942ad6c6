// Selective painter: masks from a picked colour or luminance, the prepared
// pick copy they read, and the flood fill.
#include "painter/MP_paintertools.h"

#include "MP_blur.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

unsigned short *MP_SP_CreateMaskBuffer = nullptr;
int MP_SP_CreateMaskBufferSizeX = 0;
int MP_SP_CreateMaskBufferSizeY = 0;
int MP_SP_CreateMaskBufferMode = -1;

namespace {

constexpr float kUnit = 1.5259022e-05f;

// Pass variables of the pick, preparation and fill passes.
struct PickVars {
    const unsigned short *image;
    unsigned short *copy;
    unsigned short *mask;
    unsigned char *flags;
    int width, height;
    int r0, r1, r2;     // reference colour
    int T;              // ramp length
    int b;              // fill value
};
PickVars s_vars;

TaskFuncParams pickTemplate()
{
    TaskFuncParams t{};
    t.vars = &s_vars;
    return t;
}

bool kernelOutputIsOne() { return MP_UI_GetShowExecuteKernelOutput() == 1; }

// Differences to the reference colour: colour directions weigh green twice;
// luminance compares the weighted sums.
inline int colourDifference(const PickVars &v, const unsigned short *p)
{
    return (std::abs(v.r0 - p[0]) + 2 * std::abs(v.r1 - p[1]) + std::abs(v.r2 - p[2])) >> 4;
}
inline int luminanceDifference(const PickVars &v, const unsigned short *p)
{
    return std::abs(((v.r0 + v.r2 + 2 * v.r1) >> 2) - ((p[0] + p[2] + 2 * p[1]) >> 2)) >> 2;
}

// One pick pass over a band of rows: solid writes the ramp value (0 from
// the tolerance on), additive only raises values.
template <int (*Difference)(const PickVars &, const unsigned short *), bool solid>
void pickRows(TaskFuncParams p)
{
    const PickVars &v = *static_cast<const PickVars *>(p.vars);
    const size_t n0 = (size_t)p.starty * (size_t)v.width, n1 = (size_t)p.endy * (size_t)v.width;
    for (size_t i = n0; i < n1; ++i) {
        const int d = Difference(v, v.copy + 3 * i);
        if (solid)
            v.mask[i] = d < v.T ? (unsigned short)MP_itemp_table[d] : 0;
        else if (d < v.T && v.mask[i] < MP_itemp_table[d])
            v.mask[i] = (unsigned short)MP_itemp_table[d];
    }
}

void rampTask(TaskFuncParams p)
{
    const int T = s_vars.T;
    for (int i = p.starty; i < p.endy; ++i)
        MP_itemp_table[i] = i < T ? 65535 * (T - i) / T : 0;
}

int pick(int mode, bool solid, int x, int y, int width, int height, unsigned short *mask, float tolerance,
         const unsigned short *image)
{
    const double started = MP_UI_GetActualTime();
    if (!mask || !image)
        return -2;
    if (width < 1 || height < 1)
        return 0;
    if (!MP_UpdateBuffer((size_t)width * (size_t)height * 6))
        return -1;
    unsigned short *copy = MP_UI_AllocCreateMaskBuffer(width, height, image, mode);
    if (!copy)
        return -1;
    tolerance = tolerance > 0.0f ? (tolerance < 1.0f ? tolerance : 1.0f) : 0.0f;
    s_vars.T = std::max(1, (int)(tolerance * tolerance * 16383.0f));
    MP_RunTableRanges(rampTask, pickTemplate(), 65536);

    MP_CreateBlurredRGBFromPos(x, y, width, height, copy, 3, &s_vars.r0, &s_vars.r1, &s_vars.r2);
    s_vars.copy = copy;
    s_vars.mask = mask;
    s_vars.width = width;
    s_vars.height = height;
    MP_TaskFunc task = mode == 1 ? (solid ? MP_task_CreateSolidMaskAtPosFromColor : MP_task_CreateAdditiveMaskAtPosFromColor)
                                 : (solid ? MP_task_CreateSolidMaskAtPosFromLuminance
                                          : MP_task_CreateAdditiveMaskAtPosFromLuminance);
    MP_RunRowBands(task, pickTemplate(), 0, height);
    if (kernelOutputIsOne())
        std::printf(mode == 1 ? "MP_UI_CreateMaskAtPosFromColor %10.4f ms \r\n"
                              : "MP_UI_CreateMaskAtPosFromLuminance %10.4f ms \r\n",
                    MP_UI_CalcTimeDifference(started));
    return 0;
}

// A list of fill points that grows when a wave needs more room.
struct PointList {
    int *xy = nullptr;
    size_t capacity = 0, count = 0;

    bool reserve(size_t n)
    {
        if (n <= capacity)
            return true;
        if (n > (size_t)-1 / (2 * sizeof(int)))
            return false;
        auto *p = static_cast<int *>(xy ? std::realloc(xy, n * 2 * sizeof(int)) : std::malloc(n * 2 * sizeof(int)));
        if (!p)
            return false;
        xy = p;
        capacity = n;
        return true;
    }
    bool push(int x, int y)
    {
        if (count == capacity && !reserve(capacity * 2))
            return false;
        xy[2 * count] = x;
        xy[2 * count + 1] = y;
        ++count;
        return true;
    }
    void release()
    {
        std::free(xy);
        xy = nullptr;
        capacity = count = 0;
    }
    PointList() = default;
    PointList(const PointList &) = delete;
    PointList &operator=(const PointList &) = delete;
    ~PointList() { release(); }
};

void printFillStep(double started, const char *text)
{
    if (MP_UI_GetShowExecuteKernelOutput())
        std::printf("%s %10.4f ms \r\n", text, MP_UI_CalcTimeDifference(started));
}

} // namespace

extern "C" {

// --- The prepared copy -------------------------------------------------------------------

void MP_task_CreateMaskBuffer(TaskFuncParams p)
{
    const PickVars &v = *static_cast<const PickVars *>(p.vars);
    const size_t n0 = (size_t)p.starty * (size_t)v.width, n1 = (size_t)p.endy * (size_t)v.width;
    for (size_t i = n0; i < n1; ++i) {
        const unsigned short *s = v.image + 3 * i;
        float c[3];
        for (int k = 0; k < 3; ++k) {
            const float u = (float)s[k] * kUnit;
            c[k] = u * u + 0.001f;
        }
        const float n = sqrtf(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]);
        for (int k = 0; k < 3; ++k)
            v.copy[3 * i + k] = (unsigned short)(int)(c[k] * 65535.0f / n);
    }
}

unsigned short *MP_UI_AllocCreateMaskBuffer(int width, int height, const unsigned short *image, int mode)
{
    if (MP_SP_CreateMaskBuffer && MP_SP_CreateMaskBufferSizeX == width && MP_SP_CreateMaskBufferSizeY == height &&
        MP_SP_CreateMaskBufferMode == mode)
        return MP_SP_CreateMaskBuffer;
    if (MP_SP_CreateMaskBuffer)
        MP_UI_ReleaseCreateMaskBuffer();
    if (!image || width < 1 || height < 1)
        return nullptr;
    const size_t pixels = (size_t)width * (size_t)height;
    auto *copy = static_cast<unsigned short *>(std::malloc(pixels * 6));
    if (!copy)
        return nullptr;
    MP_SP_CreateMaskBuffer = copy;
    MP_SP_CreateMaskBufferSizeX = width;
    MP_SP_CreateMaskBufferSizeY = height;
    MP_SP_CreateMaskBufferMode = mode;
    if (mode == 1) {
        s_vars.image = image;
        s_vars.copy = copy;
        s_vars.width = width;
        MP_RunRowBands(MP_task_CreateMaskBuffer, pickTemplate(), 0, height);
    } else {
        std::memcpy(copy, image, pixels * 6);
    }
    const float mp = (float)pixels / 1000000.0f;
    const int radius = mp < 3.0f ? 2 : (mp < 18.0f ? 4 : 6);
    MP_MT_BlurUnsignedShort3BufferKernelSize(radius, 2, width, height, copy, copy, 0, 6);
    if (kernelOutputIsOne())
        std::printf("MP ---> MP_UI_AllocCreateMaskBuffer - Blursize: %d \r\n", radius);
    return copy;
}

void MP_UI_ReleaseCreateMaskBuffer(void)
{
    std::free(MP_SP_CreateMaskBuffer);
    MP_SP_CreateMaskBuffer = nullptr;
    MP_SP_CreateMaskBufferSizeX = 0;
    MP_SP_CreateMaskBufferSizeY = -1;
    if (kernelOutputIsOne())
        std::printf("MP ---> MP_UI_ReleaseCreateMaskBuffer \r\n");
}

// --- Picks -----------------------------------------------------------------------------

void MP_CreateBlurredRGBFromPos(int x, int y, int width, int height, const unsigned short *image, int radius,
                                int *c0, int *c1, int *c2)
{
    long long sum[3] = {0, 0, 0};
    long long count = 0;
    if (image && width > 0 && height > 0 && radius >= 0) {
        for (int dy = -radius; dy <= radius; ++dy) {
            const int yy = std::clamp(y + dy, 0, height - 1);
            for (int dx = -radius; dx <= radius; ++dx) {
                const int xx = std::clamp(x + dx, 0, width - 1);
                const unsigned short *p = image + 3 * ((size_t)yy * (size_t)width + (size_t)xx);
                for (int c = 0; c < 3; ++c)
                    sum[c] += p[c];
                ++count;
            }
        }
    }
    int *out[3] = {c0, c1, c2};
    for (int c = 0; c < 3; ++c)
        if (out[c])
            *out[c] = count ? (int)(sum[c] / count) : 0;
}

void MP_task_CreateSolidMaskAtPosFromLuminance(TaskFuncParams p) { pickRows<luminanceDifference, true>(p); }
void MP_task_CreateAdditiveMaskAtPosFromLuminance(TaskFuncParams p) { pickRows<luminanceDifference, false>(p); }
void MP_task_CreateSolidMaskAtPosFromColor(TaskFuncParams p) { pickRows<colourDifference, true>(p); }
void MP_task_CreateAdditiveMaskAtPosFromColor(TaskFuncParams p) { pickRows<colourDifference, false>(p); }

int MP_CreateMaskAtPosFromLuminance(int solid, int x, int y, int width, int height, unsigned short *mask,
                                    float tolerance, const unsigned short *image)
{
    return pick(0, solid == 1, x, y, width, height, mask, tolerance, image);
}

int MP_CreateMaskAtPosFromColor(int solid, int x, int y, int width, int height, unsigned short *mask,
                                float tolerance, const unsigned short *image)
{
    return pick(1, solid == 1, x, y, width, height, mask, tolerance, image);
}

int MP_UI_CreateMaskAtPos(int kind, int mode, int x, int y, int width, int height, float tolerance,
                          unsigned short *mask, const unsigned short *image)
{
    if (kind != 0 && kind != 1)
        return -99;
    return pick(kind, mode != 1, x, y, width, height, mask, tolerance, image);
}

int MP_UI_CreateMaskAtPosFromLuminance(int x, int y, int width, int height, unsigned short *mask,
                                       const unsigned short *image, float tolerance)
{
    return MP_CreateMaskAtPosFromLuminance(0, x, y, width, height, mask, tolerance, image);
}

int MP_UI_CreateMaskAtPosFromColor(int x, int y, int width, int height, unsigned short *mask,
                                   const unsigned short *image, float tolerance)
{
    return MP_CreateMaskAtPosFromColor(0, x, y, width, height, mask, tolerance, image);
}

// --- Flood fill ---------------------------------------------------------------------------

// Flags of the fill map, one row and column of border around the mask.
enum : unsigned char { kOpen = 0, kBlocked = 1, kFilled = 2 };

void MP_Task_PrepareFillBuffer(TaskFuncParams p)
{
    const PickVars &v = *static_cast<const PickVars *>(p.vars);
    const size_t stride = (size_t)v.width + 2;
    for (int y = p.starty; y < p.endy; ++y) {
        const unsigned short *m = v.mask + (size_t)y * (size_t)v.width;
        unsigned char *f = v.flags + (size_t)(y + 1) * stride + 1;
        for (int x = 0; x < v.width; ++x)
            f[x] = m[x] >= v.b ? kBlocked : kOpen;
    }
}

void MP_Task_FinalizeFillBuffer(TaskFuncParams p)
{
    const PickVars &v = *static_cast<const PickVars *>(p.vars);
    const size_t stride = (size_t)v.width + 2;
    for (int y = p.starty; y < p.endy; ++y) {
        unsigned short *m = v.mask + (size_t)y * (size_t)v.width;
        const unsigned char *f = v.flags + (size_t)(y + 1) * stride + 1;
        for (int x = 0; x < v.width; ++x)
            if (f[x] == kFilled)
                m[x] = (unsigned short)v.b;
    }
}

void MP_UI_FillMaskAtPos(int x, int y, int width, int height, unsigned short *mask, unsigned short level)
{
    if (MP_UI_GetShowExecuteKernelOutput())
        std::printf("MP_UI_FillMaskAtPos(ipx=%d, ipy=%d, isizex=%d, isizey=%d, *mask=%p, opacity=%d) \r\n", x, y,
                    width, height, (void *)mask, (int)level);
    // A seed outside the mask has nothing to fill.
    if (!mask || width < 1 || height < 1 || x < 0 || y < 0 || x >= width || y >= height)
        return;
    double started = MP_UI_GetActualTime();
    const size_t stride = (size_t)width + 2;
    auto *flags = static_cast<unsigned char *>(MP_UpdateBuffer(stride * ((size_t)height + 2)));
    PointList lists[2];
    const size_t start = ((size_t)width + (size_t)height + 1) * 4;
    bool ok = flags && lists[0].reserve(start) && lists[1].reserve(start);
    if (ok) {
        s_vars.mask = mask;
        s_vars.flags = flags;
        s_vars.width = width;
        s_vars.b = std::max(0, (int)level - 192);
        std::memset(flags, kBlocked, stride);
        std::memset(flags + stride * ((size_t)height + 1), kBlocked, stride);
        for (int r = 1; r <= height; ++r)
            flags[(size_t)r * stride] = flags[(size_t)r * stride + stride - 1] = kBlocked;
        MP_RunRowBands(MP_Task_PrepareFillBuffer, pickTemplate(), 0, height);
        printFillStep(started, "Prepare Buffer..");

        started = MP_UI_GetActualTime();
        // The seed is written with the rest of the area below.
        auto flag = [&](int c, int r) -> unsigned char & { return flags[(size_t)(r + 1) * stride + (size_t)(c + 1)]; };
        flag(x, y) = kFilled;
        lists[0].push(x, y);
        long long waves = 0;
        size_t maxCount = 1;
        const long long maxWaves = (long long)width * height;
        int cur = 0;
        while (ok && lists[cur].count > 0 && waves < maxWaves) {
            PointList &from = lists[cur], &to = lists[1 - cur];
            to.count = 0;
            auto take = [&](int c, int r) {
                unsigned char &f = flag(c, r);
                if (f != kOpen)
                    return false;
                f = kFilled;
                ok = ok && to.push(c, r);
                return true;
            };
            for (size_t i = 0; i < from.count && ok; ++i) {
                const int c = from.xy[2 * i], r = from.xy[2 * i + 1];
                take(c, r - 1);
                take(c, r + 1);
                for (int cc = c - 1; take(cc, r); --cc) {
                }
                for (int cc = c + 1; take(cc, r); ++cc) {
                }
            }
            maxCount = std::max(maxCount, to.count);
            ++waves;
            cur = 1 - cur;
        }
        if (MP_UI_GetShowExecuteKernelOutput())
            std::printf("Flood fill...... %10.4f ms - Iterations: %d  MaxAm: %d\r\n", MP_UI_CalcTimeDifference(started),
                        (int)waves, (int)maxCount);

        // A fill whose lists could not grow changes nothing.
        if (ok) {
            started = MP_UI_GetActualTime();
            MP_RunRowBands(MP_Task_FinalizeFillBuffer, pickTemplate(), 0, height);
            printFillStep(started, "Finalize Buffer.");
        }
    }
    started = MP_UI_GetActualTime();
    lists[0].release();
    lists[1].release();
    printFillStep(started, "Free Memory.....");
}

} // extern "C"
