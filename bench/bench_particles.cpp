// Particle and sky kernels on the shared 6000 x 4000 picture, through the
// dispatcher at 1 and 8 threads: dust (128 specks), 1000 soap bubbles, snow
// at half density, rain at full density, 10,000 stars and a moon with glow.
// The textures have the sizes the program ships (dust atlas 512 x 512,
// bubbles 128 x 128, flake atlas 576 x 640, moon 1000 x 1000 bytes).
#include "MP_calc.h"
#include "bench_support.h"
#include "kernelparams.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

// Fills slot `slot` with width x height texels from f(x, y, c) (16-bit when
// itemSize is 6, 8-bit when 3); the slot is emptied at the end of scope.
class Texture
{
public:
    template <class F> Texture(int slot, int width, int height, int itemSize, F f) : m_slot(slot)
    {
        MP_UI_AllocTextureData(slot, width, height, itemSize, 0);
        void *data = MP_UI_GetTexturePointer(slot);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                for (int c = 0; c < 3; ++c) {
                    const size_t i = 3 * ((size_t)y * width + x) + c;
                    const int v = f(x, y, c);
                    if (itemSize == 3)
                        static_cast<uint8_t *>(data)[i] = (uint8_t)v;
                    else
                        static_cast<uint16_t *>(data)[i] = (uint16_t)v;
                }
    }
    ~Texture() { MP_UI_FreeTextureData(m_slot); }

private:
    int m_slot;
};

float distance(int x, int y, float cx, float cy) { return std::hypot((float)x - cx, (float)y - cy); }

void BM_Dust(benchmark::State &state)
{
    // A dark speck in the middle of each 128 x 128 cell.
    const Texture atlas(61, 512, 512, 6,
                        [](int x, int y, int) { return distance(x & 127, y & 127, 64, 64) < 30 ? 8000 : 65535; });
    const auto &img = Bench::picture();
    auto p = TestKernel::makeParams(img.width, img.height);
    TestKernel::setSliders(*p, {0.0f, 1.0f, 0.5f, 0.8f});
    TestKernel::setLayer(*p, 6);
    Bench::runKernel(state, "MP_calcPixelStructureDust", *p, (int)state.range(0));
}
BENCHMARK(BM_Dust)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SoapBubbles(benchmark::State &state)
{
    std::vector<std::unique_ptr<Texture>> bubbles;
    for (int i = 0; i < 6; ++i)
        bubbles.push_back(std::make_unique<Texture>(40 + i, 128, 128, 6, [](int x, int y, int) {
            const float d = distance(x, y, 64, 64);
            return d > 40 && d < 60 ? 30000 : 0;
        }));
    const auto &img = Bench::picture();
    auto p = TestKernel::makeParams(img.width, img.height);
    TestKernel::setSliders(*p, {1.0f, 0.5f, 0.5f, 0.8f});
    p->p[4][0] = p->p[4][1] = 0.5f;
    TestKernel::setLayer(*p, 5);
    Bench::runKernel(state, "MP_calcPixelSoapBubbles", *p, (int)state.range(0));
}
BENCHMARK(BM_SoapBubbles)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Snow(benchmark::State &state)
{
    const Texture atlas(32, 576, 640, 6, [](int x, int y, int) {
        const float d = distance(x & 63, y & 63, 32, 32);
        if (x >= 512)
            return d < 32 ? (int)(65535.0f * (1.0f - d / 32.0f)) : 0;
        return d < 8 + (x >> 6) ? 65535 : 0;
    });
    const auto &img = Bench::picture();
    auto p = TestKernel::makeParams(img.width, img.height);
    TestKernel::setSliders(*p, {0.5f, 0.5f, 0.7f});
    TestKernel::setLayer(*p, 3);
    Bench::runKernel(state, "MP_calcPixelSnow", *p, (int)state.range(0));
}
BENCHMARK(BM_Snow)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Rain(benchmark::State &state)
{
    const auto &img = Bench::picture();
    auto p = TestKernel::makeParams(img.width, img.height);
    TestKernel::setSliders(*p, {1.0f, 0.5f, 0.6f, 0.2f});
    TestKernel::setLayer(*p, 4);
    Bench::runKernel(state, "MP_calcPixelRain", *p, (int)state.range(0));
}
BENCHMARK(BM_Rain)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Stars(benchmark::State &state)
{
    const auto &img = Bench::picture();
    auto p = TestKernel::makeParams(img.width, img.height);
    TestKernel::setSliders(*p, {1.0f, 0.3f, 0.2f});
    p->p[3][1] = 0.6f;
    p->p[4][2] = p->p[4][3] = 0.2f, p->p[4][4] = 0.4f;
    TestKernel::setLayer(*p, 5);
    Bench::runKernel(state, "MP_calcPixelStars", *p, (int)state.range(0));
}
BENCHMARK(BM_Stars)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Moon(benchmark::State &state)
{
    const Texture surface(1, 1000, 1000, 3, [](int x, int y, int c) { return 150 + (x * 7 + y * 13) % 90 + 5 * c; });
    const auto &img = Bench::picture();
    auto p = TestKernel::makeParams(img.width, img.height);
    TestKernel::setSliders(*p, {0.5f, 0.4f, 0.8f, 0.3f, 0.5f});
    p->p[5][0] = 0.6f, p->p[5][1] = 0.4f;
    TestKernel::setLayer(*p, 6);
    Bench::runKernel(state, "MP_calcPixelMoon", *p, (int)state.range(0));
}
BENCHMARK(BM_Moon)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
