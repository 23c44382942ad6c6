// Helpers of the tests of the painted light kernels (light paint, rainbow,
// lens light, lightning, polar light).
#ifndef TAVINOR_TESTS_LIGHT_TESTING_H
#define TAVINOR_TESTS_LIGHT_TESTING_H

#include "artistic_testing.h"

#include <string>

namespace LightTesting {

using namespace ArtisticTesting;

// Every sample of `img` through the engine's round trip `times` times.
inline Image roundTripped(const Image &img, int times = 1)
{
    Image out = img;
    for (uint16_t &v : out.data)
        for (int i = 0; i < times; ++i)
            v = roundTrip(v);
    return out;
}

// Runs the kernel with 1 and 8 tasks, each into a separate destination and
// in place, expects the same bytes from all four and returns them.
inline Image sameForEveryRun(const char *kernel, const Image &src, const MP_Params &params)
{
    const Image reference = apply(kernel, src, params, 1, false);
    for (int threads : {1, 8})
        for (bool inPlace : {false, true}) {
            if (threads == 1 && !inPlace)
                continue;
            EXPECT_EQ(firstDifference(apply(kernel, src, params, threads, inPlace), reference), -1)
                << kernel << ", " << threads << " tasks" << (inPlace ? ", in place" : "");
        }
    return reference;
}

// Number of samples that differ between two pictures of one size.
inline long differingSamples(const Image &a, const Image &b)
{
    long n = 0;
    for (size_t i = 0; i < a.data.size(); ++i)
        n += a.data[i] != b.data[i];
    return n;
}

// An additive geometry set in slot `slot`: a hard ellipse of full opacity
// with radii rx, ry (fractions of the picture) about (cx, cy).
inline void setGeometryEllipse(MP_Params &p, int slot, float rx, float ry, float cx, float cy)
{
    const float set[8] = {1.0f, rx, ry, 1.0f, 1.0f, 1.0f, cx, cy};
    std::copy(set, set + 8, p.p[slot]);
}

} // namespace LightTesting

#endif
