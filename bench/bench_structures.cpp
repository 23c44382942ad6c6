// Texture structure kernels on the shared 6000 x 4000 picture, run through
// the dispatcher at 1 and 8 threads, each with a texture of the size the
// texture catalogue loads into its slot.
#include "MP_calc.h"
#include "bench_support.h"
#include "kernelparams.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

// Slot `slot` filled with a width x height texture with relief in every
// channel (itemSize 3: bytes, 6: 16-bit values).
void fillTexture(int slot, int width, int height, int itemSize)
{
    MP_UI_FreeTextureData(slot);
    if (MP_UI_AllocTextureData(slot, width, height, itemSize, 0) != 0)
        return;
    void *data = MP_UI_GetTexturePointer(slot);
    const size_t n = (size_t)width * height * 3;
    for (size_t i = 0; i < n; ++i) {
        const size_t px = i / 3;
        const int x = (int)(px % (size_t)width), y = (int)(px / (size_t)width);
        const int v = (x * 7 + y * 5 + (int)(i % 3) * 40 + ((x / 16 + y / 16) % 2) * 90) % 256;
        if (itemSize == 3)
            static_cast<uint8_t *>(data)[i] = (uint8_t)v;
        else
            static_cast<uint16_t *>(data)[i] = (uint16_t)(v * 257);
    }
}

struct Case {
    const char *kernel;
    int slot, width, height, itemSize, layer;
    void (*set)(MP_Params &);
};

void run(benchmark::State &state, const Case &c)
{
    const auto &img = Bench::picture();
    fillTexture(c.slot, c.width, c.height, c.itemSize);
    auto p = TestKernel::makeParams(img.width, img.height);
    TestKernel::setLayer(*p, c.layer);
    c.set(*p);
    Bench::runKernel(state, c.kernel, *p, (int)state.range(0));
    MP_UI_FreeTextureData(c.slot);
}

#define STRUCTURE_BENCH(Name, ...)                                                                                     \
    void BM_##Name(benchmark::State &state) { run(state, Case{__VA_ARGS__}); }                                         \
    BENCHMARK(BM_##Name)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

STRUCTURE_BENCH(StructurePuzzle, "MP_calcPixelStructurePuzzle", 33, 1024, 768, 3, 4, [](MP_Params &p) {
    TestKernel::setSliders(p, {0.0f, 0.5f, 0.6f});
    p.p[3][0] = 0.3f, p.p[3][1] = 0.4f;
})
STRUCTURE_BENCH(StructureMetal, "MP_calcPixelStructureMetal", 25, 512, 512, 3, 5, [](MP_Params &p) {
    TestKernel::setSliders(p, {0.0f, 0.5f, 0.8f, 0.5f});
    p.p[4][0] = 0.3f, p.p[4][1] = 0.4f;
})
STRUCTURE_BENCH(StructureStone, "MP_calcPixelStructureStone", 200, 512, 512, 3, 6, [](MP_Params &p) {
    TestKernel::setSliders(p, {0.0f, 0.5f, 0.8f, 0.5f, 0.3f});
    p.p[5][0] = 0.4f, p.p[5][1] = 0.6f;
})
STRUCTURE_BENCH(StructurePaper, "MP_calcPixelStructurePaper", 18, 512, 512, 3, 4, [](MP_Params &p) {
    TestKernel::setSliders(p, {0.0f, 0.5f, 0.8f});
    p.p[3][2] = 1.0f, p.p[3][3] = 0.8f, p.p[3][4] = 0.5f;
})
STRUCTURE_BENCH(StructureVignette, "MP_calcPixelStructureVignette", 240, 320, 320, 3, 4, [](MP_Params &p) {
    TestKernel::setSliders(p, {0.0f, 0.8f, 0.5f});
    p.p[3][0] = 0.5f, p.p[3][1] = 0.5f;
})
STRUCTURE_BENCH(StructureProjection, "MP_calcPixelStructureProjection", 340, 1024, 1024, 3, 4,
                [](MP_Params &p) { TestKernel::setSliders(p, {0.0f, 0.5f, 0.5f, 0.0f}); })
STRUCTURE_BENCH(StructureFilmframe, "MP_calcPixelStructureFilmframe", 300, 1024, 1024, 3, 2,
                [](MP_Params &p) { TestKernel::setSliders(p, {0.0f, 0.8f}); })
STRUCTURE_BENCH(StructureTone, "MP_calcPixelStructureTone", 140, 128, 128, 6, 8, [](MP_Params &p) {
    TestKernel::setSliders(p, {0.0f, 0.7f, 0.4f, 0.6f, 0.6f, 0.3f, 0.3f});
    TestKernel::setSCurve(p, 7);
})
STRUCTURE_BENCH(StructureLight, "MP_calcPixelStructureLight", 110, 512, 512, 6, 6, [](MP_Params &p) {
    TestKernel::setSliders(p, {0.0f, 0.7f, 0.6f, 0.7f});
    p.p[4][0] = 0.4f, p.p[4][1] = 0.6f;
    TestKernel::setSCurve(p, 5);
})
// Texture 281: a second picture (280 would resample the photograph first).
STRUCTURE_BENCH(StructureDouble, "MP_calcPixelStructureDouble", 281, 768, 768, 3, 6, [](MP_Params &p) {
    TestKernel::setSliders(p, {1.0f / 11.0f, 0.7f, 0.6f, 0.6f});
    p.p[4][0] = 0.4f, p.p[4][1] = 0.6f;
    TestKernel::setSCurve(p, 5);
})

} // namespace
