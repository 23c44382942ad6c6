// Helpers of the selective painter's engine tests.
#ifndef TAVINOR_TESTS_PAINTER_TESTING_H
#define TAVINOR_TESTS_PAINTER_TESTING_H

#include "MP_calc.h"
#include "MP_masks.h"
#include "failing_alloc.h"

#include <cstdint>
#include <random>
#include <vector>

namespace PainterTesting {

using Plane = std::vector<unsigned short>;

// Engine started with 4 threads and quiet; no pick copy left behind.
class Fixture : public FailingAlloc::Test
{
protected:
    void SetUp() override
    {
        FailingAlloc::Test::SetUp();
        MP_UI_Init("", 4);
        MP_UI_SetShowExecuteKernelOutput(0);
    }
    void TearDown() override
    {
        MP_UI_SetShowExecuteKernelOutput(0);
        MP_UI_ReleaseCreateMaskBuffer();
        FailingAlloc::Test::TearDown();
    }
};

// A plane of seeded values; every third one 0 when `zeros` is set.
inline Plane randomPlane(int w, int h, uint32_t seed, bool zeros = false)
{
    std::mt19937 rng(seed);
    Plane m((size_t)w * h);
    for (auto &v : m)
        v = (zeros && rng() % 3 == 0) ? 0 : (unsigned short)(rng() & 0xFFFF);
    return m;
}

} // namespace PainterTesting

#endif
