// Helpers of the tests of the effect kernels (artistic, structure, light and
// geometry effects): a fixture with the engine started, runs through the
// dispatcher with the kernel window built as the execution entry builds it,
// small pictures and texture slots.
#ifndef TAVINOR_TESTS_ARTISTIC_TESTING_H
#define TAVINOR_TESTS_ARTISTIC_TESTING_H

#include "MP_calc.h"
#include "MP_driver.h"
#include "failing_alloc.h"
#include "kernelparams.h"
#include "testpicture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>

namespace ArtisticTesting {

using TestPicture::Image;

constexpr float kUnit = 1.5259022e-5f;

// Engine started with 4 threads, no progress messages, panorama off.
class ArtisticTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_UI_Init("", 4);
        _category = -1;
        _progressstart = 0.0f;
        _progressdelta = 1.0f;
    }
    void TearDown() override
    {
        FailingAlloc::disarm();
        MP_UI_SetIdealThreadCount(4);
        MP_UI_SetPanoramaMode(0);
    }
};

// A zeroed record as the execution entry fills it, layer slot `layer` at
// mode 0 and 100 %.
inline MP_Params record(int layer)
{
    auto p = TestKernel::makeParams(0, 0);
    TestKernel::setLayer(*p, layer);
    return *p;
}

// Runs `kernel` with `threads` tasks per pass; the window is built for the
// record first. In place when inPlace, else from a copy of src into a
// destination that starts as a copy of src (that copy of the source goes to
// *sourceAfter when asked for). Returns the destination.
inline Image apply(const char *kernel, const Image &src, const MP_Params &params, int threads = 4,
                   bool inPlace = false, int *result = nullptr, Image *sourceAfter = nullptr)
{
    Image in = src, out = src;
    MP_Params p = params;
    TestKernel::buildWindow(kernel, p);
    MP_UI_SetIdealThreadCount(threads);
    const int r = MP_UI_executeKernel(kernel, (unsigned)src.width, (unsigned)src.height,
                                      inPlace ? out.pixels() : in.pixels(), out.pixels(), 6, 6, &p, -1, 0.0f, 1.0f);
    MP_UI_SetIdealThreadCount(4);
    if (result)
        *result = r;
    else
        EXPECT_EQ(r, 0) << kernel;
    if (sourceAfter)
        *sourceAfter = in;
    return out;
}

// A picture of width x height pixels whose samples come from f(x, y, c).
inline Image picture(int width, int height, const std::function<int(int, int, int)> &f)
{
    Image img{width, height, std::vector<uint16_t>((size_t)width * height * 3)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c)
                img.at(x, y, c) = (uint16_t)f(x, y, c);
    return img;
}

// A dark picture with a bright square in the middle.
inline Image brightSquare(int width, int height)
{
    return picture(width, height, [&](int x, int y, int c) {
        const bool in = x >= width / 3 && x < 2 * width / 3 && y >= height / 3 && y < 2 * height / 3;
        return in ? 52000 - 3000 * c : 6000 + 500 * c;
    });
}

// Index of the first differing sample, or -1.
inline long firstDifference(const Image &a, const Image &b)
{
    if (a.data.size() != b.data.size())
        return 0;
    for (size_t i = 0; i < a.data.size(); ++i)
        if (a.data[i] != b.data[i])
            return (long)i;
    return -1;
}

// A texture slot filled for one test and emptied again: width x height
// texels of three samples (8-bit when itemSize is 3, 16-bit when 6), each
// from f(x, y, c).
class TextureSlot
{
public:
    TextureSlot(int slot, int width, int height, int itemSize, const std::function<int(int, int, int)> &f)
        : m_slot(slot)
    {
        if (MP_UI_AllocTextureData(slot, width, height, itemSize, 0) != 0) {
            ADD_FAILURE() << "texture slot " << slot;
            return;
        }
        void *data = MP_UI_GetTexturePointer(slot);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                for (int c = 0; c < 3; ++c) {
                    const size_t i = 3 * ((size_t)y * width + x) + c;
                    if (itemSize == 3)
                        static_cast<uint8_t *>(data)[i] = (uint8_t)f(x, y, c);
                    else
                        static_cast<uint16_t *>(data)[i] = (uint16_t)f(x, y, c);
                }
    }
    ~TextureSlot() { MP_UI_FreeTextureData(m_slot); }
    TextureSlot(const TextureSlot &) = delete;
    TextureSlot &operator=(const TextureSlot &) = delete;

private:
    int m_slot;
};

// While alive, stands in for the automatic black and white point of the
// kernel list (the finish of some effect drivers) and keeps what reached it:
// the record, the source and the destination.
class FinishRecorder
{
public:
    FinishRecorder() : m_old(MP_SetKernelDriver("MP_calcPixelautomaticbwpoint", record)) { s_current = this; }
    ~FinishRecorder()
    {
        MP_SetKernelDriver("MP_calcPixelautomaticbwpoint", m_old);
        s_current = nullptr;
    }
    FinishRecorder(const FinishRecorder &) = delete;
    FinishRecorder &operator=(const FinishRecorder &) = delete;

    MP_Params params{};
    const unsigned short *source = nullptr, *dest = nullptr;

private:
    static int record(unsigned int, unsigned int, unsigned short *source, unsigned short *dest, unsigned int,
                      unsigned int, MP_Params *params)
    {
        s_current->params = *params;
        s_current->source = source;
        s_current->dest = dest;
        return 0;
    }
    inline static FinishRecorder *s_current = nullptr;
    MP_KernelDriver m_old;
};

// The slider value of p[0][0] that gives a window radius of about `pixels`.
inline float radiusSlider(float pixels)
{
    const MP_Params p = record(0);
    return (pixels + 0.5f) / (500.0f * p.unit_kernel_multiplier);
}

// The samples of the window of pixel (x, y) in a width x height picture, as
// the plain rule of the windowed blurs: radius 500 x p[0][0] on the loop-step
// grid, every window row limited to the picture and its half-width (from the
// record's lx) to the radius. Calls f(column, row) for each.
template <class F> void forEachWindowSample(int width, int height, const MP_Params &p, int x, int y, F &&f)
{
    MP_Params q = p;
    const int r0 = (int)(500.0f * p.p[0][0] * p.previewscalingfactor * p.unit_kernel_multiplier);
    const int s = std::max(1, MP_calcLoopstep(p.loopstep, r0, &q));
    const int r = std::max(1, r0 - r0 % s);
    const int k0 = y >= r ? -r : -r + ((r - y + s - 1) / s) * s, k1 = std::min(r, height - 1 - y);
    for (int K = k0; K <= k1; K += s) {
        const int M = std::clamp((int)p.lx[500 + K], 0, r);
        int p0 = -M;
        if (x + p0 < 0)
            p0 += ((-(x + p0)) + s - 1) / s * s;
        for (int P = p0; P <= std::min(M, width - 1 - x); P += s)
            f(x + P, y + K);
    }
}

// One sample through the engine's float round trip.
inline uint16_t roundTrip(uint16_t v) { return (uint16_t)(int)((float)v * kUnit * 65535.0f); }

} // namespace ArtisticTesting

#endif
