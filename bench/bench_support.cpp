#include "bench_support.h"

#include "kernelparams.h"

#include <QThread>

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

void runKernel(benchmark::State &state, const char *name, const MP_Params &params, int threads)
{
    MP_ApplySettingsStartValues(threads);
    TestPicture::Image src = picture();
    TestPicture::Image dst = src;
    MP_Params p = params;
    TestKernel::run(name, src, dst, p);
    for (auto _ : state) {
        p = params;
        if (TestKernel::run(name, src, dst, p) != 0)
            state.SkipWithError("kernel failed");
        benchmark::DoNotOptimize(dst.data.data());
    }
    setMegapixelRate(state, src.width, src.height);
    state.counters["threads"] = threads;
    MP_ApplySettingsStartValues(QThread::idealThreadCount());
}

void texture(int slot, int width, int height, int itemSize, int (*f)(int, int, int))
{
    if (MP_UI_GetTexturePointer(slot) || MP_UI_AllocTextureData(slot, width, height, itemSize, 0) != 0)
        return;
    void *data = MP_UI_GetTexturePointer(slot);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c) {
                const size_t i = 3 * ((size_t)y * (size_t)width + (size_t)x) + (size_t)c;
                if (itemSize == 3)
                    static_cast<unsigned char *>(data)[i] = (unsigned char)f(x, y, c);
                else
                    static_cast<unsigned short *>(data)[i] = (unsigned short)f(x, y, c);
            }
}

} // namespace Bench
