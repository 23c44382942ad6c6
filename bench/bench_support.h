// What every benchmark shares: the seeded 6000 x 4000 picture and the
// megapixels-per-second counter.
#ifndef TAVINOR_BENCH_SUPPORT_H
#define TAVINOR_BENCH_SUPPORT_H

#include "MP_calc.h"
#include "testpicture.h"

#include <benchmark/benchmark.h>

namespace Bench {

// The natural test picture (gradients, texture, noise), generated once per run.
const TestPicture::Image &picture();

// Adds an "MP/s" rate counter for width x height pixels per iteration.
void setMegapixelRate(benchmark::State &state, int width, int height);

// Times the kernel `name` with the record `params` on the shared picture
// with the engine cut into `threads` tasks: one untimed run first (the
// engine's scratch buffer is then allocated and touched, as after the first
// picture of a session), then the timed runs. Sets the MP/s and threads
// counters and restores the machine's thread count.
void runKernel(benchmark::State &state, const char *name, const MP_Params &params, int threads);

// Fills `slot` with width x height texels of f(x, y, c) (8-bit for item
// size 3, 16-bit for 6) unless it holds a texture already; the slot stays
// filled for the program's run.
void texture(int slot, int width, int height, int itemSize, int (*f)(int, int, int));

} // namespace Bench

#endif
