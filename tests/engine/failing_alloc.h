// A seam for out-of-memory tests: makes one chosen malloc of this test
// program return null. The program's malloc forwards to the C library's
// allocator otherwise, so free and every other allocator call stay valid.
#ifndef TAVINOR_TESTS_FAILING_ALLOC_H
#define TAVINOR_TESTS_FAILING_ALLOC_H

#include "MP_calc.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace FailingAlloc {

// The n-th (1-based) malloc of exactly `size` bytes from now on returns
// null; later ones succeed again.
void failNth(std::size_t size, int n = 1);
// Cancels a failure that has not happened yet.
void disarm();
// True once the chosen allocation has been refused.
bool fired();

// Arms a failure for the scope of the object.
class Scope
{
public:
    Scope(std::size_t size, int n = 1) { failNth(size, n); }
    ~Scope() { disarm(); }
    Scope(const Scope &) = delete;
    Scope &operator=(const Scope &) = delete;
};

// Fixture of kernel tests that arm failures: engine settings at their start
// values with 4 threads, and no failure left armed after the test.
class Test : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_ResetSettingsToInitialValues();
        MP_ApplySettingsStartValues(4);
    }
    void TearDown() override
    {
        disarm();
        MP_ApplySettingsStartValues(4);
    }
};

} // namespace FailingAlloc

#endif
