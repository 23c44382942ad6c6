// What every benchmark shares: the seeded 6000 x 4000 picture and the
// megapixels-per-second counter.
#ifndef TAVINOR_BENCH_SUPPORT_H
#define TAVINOR_BENCH_SUPPORT_H

#include "testpicture.h"

#include <benchmark/benchmark.h>

namespace Bench {

// The natural test picture (gradients, texture, noise), generated once per run.
const TestPicture::Image &picture();

// Adds an "MP/s" rate counter for width x height pixels per iteration.
void setMegapixelRate(benchmark::State &state, int width, int height);

} // namespace Bench

#endif
