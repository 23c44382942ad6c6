#include "bench_support.h"

namespace Bench {

const TestPicture::Image &picture()
{
    static const TestPicture::Image img = TestPicture::natural(6000, 4000, 1234);
    return img;
}

void setMegapixelRate(benchmark::State &state, int width, int height)
{
    const double megapixels = (double)width * (double)height * 1e-6;
    state.counters["MP/s"] = benchmark::Counter(megapixels * (double)state.iterations(), benchmark::Counter::kIsRate);
}

} // namespace Bench
