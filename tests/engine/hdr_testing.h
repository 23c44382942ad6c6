// Shared by the weight-map kernel tests: records, pictures and a runner
// that builds the kernel window for a chosen radius.
#ifndef TAVINOR_TESTS_HDR_TESTING_H
#define TAVINOR_TESTS_HDR_TESTING_H

#include "MP_calc.h"
#include "failing_alloc.h"
#include "kernelparams.h"
#include "testpicture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

namespace HDRTest {

using TestPicture::Image;
using Map = std::vector<uint16_t>;

// A record with luminance weights 1/3 each, full-size preview, quality 1,
// loop step 1 and a loop-step divisor that keeps the step at 1 for every
// radius; controls radius p0, range p1, exposure weight p2 (0.5: W = 1),
// day/night p3 and luminance exponent p5.
inline std::unique_ptr<MP_Params> params(const Image &img, float p0, float p1 = 0.5f, float p2 = 0.5f,
                                         float p3 = 0.5f, float p5 = 1.0f)
{
    auto p = TestKernel::makeParams(img.width, img.height);
    p->lumr = p->lumg = p->lumb = 1.0f / 3.0f;
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->loopstep = 1;
    p->cpu_loopstep_mulitplier = 100000.0f;
    p->p[0][0] = p0;
    p->p[1][0] = p1;
    p->p[2][0] = p2;
    p->p[3][0] = p3;
    p->p[5][0] = p5;
    return p;
}

// Runs a kernel into `map` (width x height entries) with the window table
// built for `windowRadius`; returns the driver's result.
inline int runInto(const char *kernel, Image &src, MP_Params &p, int windowRadius, Map &map)
{
    MP_setKernelSuperquadricTable(windowRadius, &p);
    return MP_UI_executeKernel(kernel, (unsigned)src.width, (unsigned)src.height, src.pixels(), map.data(), 6, 2,
                               &p, -1, 0.0f, 1.0f);
}

// The same into a new map of zeros; the kernel must answer 0.
inline Map run(const char *kernel, Image &src, MP_Params &p, int windowRadius)
{
    Map map((size_t)src.width * src.height, 0);
    EXPECT_EQ(runInto(kernel, src, p, windowRadius, map), 0) << kernel;
    return map;
}

// Every sample drawn uniformly from 0..65535 (extremes included).
inline Image randomPicture(int w, int h, uint32_t seed)
{
    Image img{w, h, std::vector<uint16_t>((size_t)w * h * 3)};
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> d(0, 65535);
    for (uint16_t &s : img.data)
        s = (uint16_t)d(rng);
    return img;
}

inline bool allEqual(const Map &m, uint16_t v)
{
    for (uint16_t x : m)
        if (x != v)
            return false;
    return true;
}

inline bool anyEqual(const Map &m, uint16_t v)
{
    for (uint16_t x : m)
        if (x == v)
            return true;
    return false;
}

// Engine started with 4 threads; malloc failures disarmed after each test.
class Fixture : public ::testing::Test
{
protected:
    void SetUp() override { MP_UI_Init("", 4); }
    void TearDown() override
    {
        FailingAlloc::disarm();
        MP_UI_SetPanoramaMode(0);
        MP_UI_Release();
    }
};

} // namespace HDRTest

#endif
