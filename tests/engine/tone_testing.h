// Helpers of the tests of the tone and colour kernels.
#ifndef TAVINOR_TESTS_TONE_TESTING_H
#define TAVINOR_TESTS_TONE_TESTING_H

#include "MP_calc.h"
#include "failing_alloc.h"
#include "kernelparams.h"
#include "testpicture.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

namespace ToneTesting {

using TestPicture::Image;

// 1/65535 in single precision, as the engine scales samples.
constexpr float kUnit = 1.5259022e-5f;

// Engine started with 4 threads, no progress messages, no failure armed.
class ToneTest : public ::testing::Test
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
        MP_UI_SetAdaptiveLumPerPixelMode(0);
    }
};

inline std::unique_ptr<MP_Params> record() { return TestKernel::makeParams(0, 0); }

// A picture of the given pixels in one row.
inline Image row(std::initializer_list<std::initializer_list<int>> pixels)
{
    Image img{(int)pixels.size(), 1, {}};
    for (const auto &px : pixels)
        for (int v : px)
            img.data.push_back((uint16_t)v);
    return img;
}

// A six-point curve at x = 0, 0.2, ..., 1 with y = x.
inline void setDiagonalCurve(MP_Params &p, int slot)
{
    for (int i = 0; i < 6; ++i)
        p.p[slot][2 * i] = p.p[slot][2 * i + 1] = 0.2f * (float)i;
}

// One hard additive geometry set over the left half of the picture.
inline void setLeftGeometry(MP_Params &p, int slot)
{
    const float set[8] = {1.0f, 0.25f, 2.0f, 1.0f, 1.0f, 1.0f, 0.25f, 0.5f};
    for (int i = 0; i < 8; ++i)
        p.p[slot][i] = set[i];
}

// Runs a kernel through the dispatcher with `threads` tasks per pass.
inline int run(const std::string &kernel, Image &src, Image &dst, MP_Params &p, int threads = 4)
{
    MP_UI_SetIdealThreadCount(threads);
    if (dst.data.size() != src.data.size())
        dst = Image{src.width, src.height, std::vector<uint16_t>(src.data.size(), 0)};
    const int r = MP_UI_executeKernel(kernel.c_str(), (unsigned)src.width, (unsigned)src.height, src.pixels(),
                                      dst.pixels(), 6, 6, &p, -1, 0.0f, 1.0f);
    MP_UI_SetIdealThreadCount(4);
    return r;
}

// The kernel's result on a copy of the source, into a fresh destination
// that starts as a copy of the source too.
inline Image apply(const std::string &kernel, const Image &src, const MP_Params &params, int threads = 4)
{
    Image in = src, out = src;
    MP_Params p = params;
    EXPECT_EQ(run(kernel, in, out, p, threads), 0) << kernel;
    return out;
}

// The same run in place (source and destination one buffer).
inline Image applyInPlace(const std::string &kernel, const Image &src, const MP_Params &params, int threads = 4)
{
    Image img = src;
    MP_Params p = params;
    MP_UI_SetIdealThreadCount(threads);
    EXPECT_EQ(MP_UI_executeKernel(kernel.c_str(), (unsigned)img.width, (unsigned)img.height, img.pixels(),
                                  img.pixels(), 6, 6, &p, -1, 0.0f, 1.0f),
              0)
        << kernel;
    MP_UI_SetIdealThreadCount(4);
    return img;
}

// The kernel with its window built as the execution entry builds it, from
// a copy of src into a copy of src, or in place.
inline Image applyWindowed(const std::string &kernel, const Image &src, const MP_Params &params, int threads = 4,
                           bool inPlace = false)
{
    Image in = src, out = src;
    MP_Params p = params;
    TestKernel::buildWindow(kernel.c_str(), p);
    MP_UI_SetIdealThreadCount(threads);
    EXPECT_EQ(MP_UI_executeKernel(kernel.c_str(), (unsigned)src.width, (unsigned)src.height,
                                  inPlace ? out.pixels() : in.pixels(), out.pixels(), 6, 6, &p, -1, 0.0f, 1.0f),
              0)
        << kernel;
    MP_UI_SetIdealThreadCount(4);
    return out;
}

// Every sample of `out` is its source sample v or v - 1 (a float round trip).
inline ::testing::AssertionResult keptWithinOneStep(const Image &src, const Image &out)
{
    for (size_t i = 0; i < src.data.size(); ++i)
        if (out.data[i] > src.data[i] || out.data[i] + 1 < src.data[i])
            return ::testing::AssertionFailure() << "sample " << i << ": " << src.data[i] << " -> " << out.data[i];
    return ::testing::AssertionSuccess();
}

// One sample through the engine's float round trip: trunc(v / 65535 * 65535).
inline uint16_t roundTrip(uint16_t v) { return (uint16_t)(int)((float)v * kUnit * 65535.0f); }

// A kernel with its slots and the controls of a run.
struct KernelCase {
    const char *kernel;
    int layerSlot, geometrySlot;
    std::function<void(MP_Params &)> controls;
};

// The reduced pass (opacity 100) and the full pass (opacity 70 with a set
// over the left half) change `src`, and give the same bytes with 1 and 8
// threads and in place. `what` names the run in failures.
inline void expectSameBytesAnyThreadsOrBuffers(const KernelCase &c, const Image &src, const std::string &what = "")
{
    for (bool full : {false, true}) {
        auto p = record();
        c.controls(*p);
        TestKernel::setLayer(*p, c.layerSlot, 0.0f, full ? 70.0f : 100.0f);
        if (full)
            setLeftGeometry(*p, c.geometrySlot);
        const std::string name = std::string(c.kernel) + (full ? " full" : " reduced") + what;
        const Image one = applyWindowed(c.kernel, src, *p, 1);
        EXPECT_NE(one.data, src.data) << name;
        EXPECT_EQ(applyWindowed(c.kernel, src, *p, 8).data, one.data) << name;
        EXPECT_EQ(applyWindowed(c.kernel, src, *p, 8, true).data, one.data) << name;
    }
}

} // namespace ToneTesting

#endif
