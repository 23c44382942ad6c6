// Artistic kernels on the shared 6000 x 4000 picture, run through the
// dispatcher at 1 and 8 threads (the window built as the execution entry
// builds it).
#include "MP_calc.h"
#include "bench_support.h"
#include "kernelparams.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <functional>

namespace {

// Times `kernel` with a record whose layer slot is `layer` (mode 0, 100 %)
// and whose controls `setup` fills.
void kernelBench(benchmark::State &state, const char *kernel, int layer,
                 const std::function<void(MP_Params &)> &setup)
{
    const auto &img = Bench::picture();
    auto p = TestKernel::makeParams(img.width, img.height);
    TestKernel::setLayer(*p, layer);
    setup(*p);
    Bench::runKernel(state, kernel, *p, (int)state.range(0));
}

#define ARTISTIC_BENCHMARK(fn) BENCHMARK(fn)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()

// ---------------------------------------------------------------------------
// Relief lighting, oil paint, psychedelic colours, home-computer palette
// ---------------------------------------------------------------------------

void BM_Plastics(benchmark::State &state)
{
    kernelBench(state, "MP_calcPixelPlastics", 3, [](MP_Params &p) {
        p.p[0][0] = 0.5f, p.p[1][0] = 0.5f, p.p[2][0] = 0.7f, p.p[2][1] = 0.3f;
    });
}
ARTISTIC_BENCHMARK(BM_Plastics);

void BM_WaxPaint(benchmark::State &state)
{
    kernelBench(state, "MP_calcPixelWaxPaint", 3, [](MP_Params &p) {
        p.p[0][0] = 0.5f, p.p[1][0] = 0.5f, p.p[2][0] = 0.7f, p.p[2][1] = 0.3f;
    });
}
ARTISTIC_BENCHMARK(BM_WaxPaint);

void BM_SoftRelief(benchmark::State &state)
{
    kernelBench(state, "MP_calcPixelSoftRelief", 6, [](MP_Params &p) {
        p.p[0][0] = 0.5f, p.p[1][0] = 0.5f, p.p[2][0] = 0.5f, p.p[3][0] = 0.5f, p.p[4][0] = 0.7f;
        p.p[4][1] = 0.3f, p.p[5][2] = 0.9f, p.p[5][3] = 0.6f, p.p[5][4] = 0.3f;
    });
}
ARTISTIC_BENCHMARK(BM_SoftRelief);

// Radius l = 500 x 0.5 x 0.5 = 125 pixels (step 12).
void BM_Oilpaint(benchmark::State &state)
{
    kernelBench(state, "MP_calcPixelOilpaint", 1, [](MP_Params &p) { p.p[0][0] = 0.5f; });
}
ARTISTIC_BENCHMARK(BM_Oilpaint);

void BM_Psycho(benchmark::State &state)
{
    kernelBench(state, "MP_calcPixelPsycho", 4, [](MP_Params &p) {
        p.p[0][0] = 0.5f, p.p[1][0] = 0.5f, p.p[2][0] = 0.5f;
        TestKernel::setFlatCurve(p, 3, 0.5f);
    });
}
ARTISTIC_BENCHMARK(BM_Psycho);

void BM_C64(benchmark::State &state)
{
    kernelBench(state, "MP_calcPixelC64", 1, [](MP_Params &p) { p.p[0][0] = 0.5f; });
}
ARTISTIC_BENCHMARK(BM_C64);

} // namespace

// ---------------------------------------------------------------------------
// Pencil, colour pencil and comic drawing; Doppler, neon light, pop-art
// (sliders at 0.5, Doppler also at radius 10)
// ---------------------------------------------------------------------------

namespace {

void drawingControls(MP_Params &p)
{
    p.p[0][0] = 0.5f, p.p[1][0] = 0.5f;
    TestKernel::setFlatCurve(p, 2, 0.5f);
}

void BM_PencilPaint(benchmark::State &state)
{
    kernelBench(state, "MP_calcPixelPencilPaint", 3, drawingControls);
}
ARTISTIC_BENCHMARK(BM_PencilPaint);

void BM_ColorPencilPaint(benchmark::State &state)
{
    kernelBench(state, "MP_calcPixelColorPencilPaint", 3, drawingControls);
}
ARTISTIC_BENCHMARK(BM_ColorPencilPaint);

void BM_ComicPaint(benchmark::State &state)
{
    kernelBench(state, "MP_calcPixelComicPaint", 5, [](MP_Params &p) {
        p.p[0][0] = p.p[1][0] = p.p[2][0] = p.p[3][0] = 0.5f;
        p.p[4][2] = p.p[4][3] = p.p[4][4] = 0.5f;
    });
}
ARTISTIC_BENCHMARK(BM_ComicPaint);

void dopplerControls(MP_Params &p, float radius)
{
    p.p[0][0] = radius, p.p[1][0] = 0.5f;
    TestKernel::setFlatCurve(p, 2, 0.5f);
}

void BM_Doppler(benchmark::State &state)
{
    kernelBench(state, "MP_calcPixelDoppler", 3, [](MP_Params &p) { dopplerControls(p, 0.5f); });
}
ARTISTIC_BENCHMARK(BM_Doppler);

void BM_DopplerRadius10(benchmark::State &state)
{
    kernelBench(state, "MP_calcPixelDoppler", 3, [](MP_Params &p) { dopplerControls(p, 1.0f); });
}
ARTISTIC_BENCHMARK(BM_DopplerRadius10);

void BM_NeonLight(benchmark::State &state)
{
    kernelBench(state, "MP_calcPixelNeonLight", 4, [](MP_Params &p) {
        p.p[0][0] = p.p[1][0] = p.p[2][0] = 0.5f;
        p.p[3][2] = p.p[3][3] = p.p[3][4] = 0.5f;
    });
}
ARTISTIC_BENCHMARK(BM_NeonLight);

void BM_Popart(benchmark::State &state)
{
    kernelBench(state, "MP_calcPixelPopart", 5,
                [](MP_Params &p) { p.p[0][0] = p.p[1][0] = p.p[2][0] = p.p[3][0] = p.p[4][0] = 0.5f; });
}
ARTISTIC_BENCHMARK(BM_Popart);

} // namespace

// ---------------------------------------------------------------------------
// Kirlian, soft and fluid Kirlian, smoke and fire (sliders at 0.5)
// ---------------------------------------------------------------------------

namespace {

void streakControls(MP_Params &p, int layer)
{
    for (int slot = 0; slot < layer; ++slot)
        p.p[slot][0] = 0.5f;
    if (layer == 8)
        p.p[7][2] = p.p[7][3] = p.p[7][4] = 0.5f;
}

void BM_Kirlian(benchmark::State &state)
{
    kernelBench(state, "MP_calcPixelKirlian", 8, [](MP_Params &p) { streakControls(p, 8); });
}
ARTISTIC_BENCHMARK(BM_Kirlian);

void BM_SoftKirlian(benchmark::State &state)
{
    kernelBench(state, "MP_calcPixelSoftKirlian", 3, [](MP_Params &p) { streakControls(p, 3); });
}
ARTISTIC_BENCHMARK(BM_SoftKirlian);

void BM_FluidKirlian(benchmark::State &state)
{
    kernelBench(state, "MP_calcPixelFluidKirlian", 3, [](MP_Params &p) { streakControls(p, 3); });
}
ARTISTIC_BENCHMARK(BM_FluidKirlian);

void BM_Smoke(benchmark::State &state)
{
    kernelBench(state, "MP_calcPixelSmoke", 8, [](MP_Params &p) { streakControls(p, 8); });
}
ARTISTIC_BENCHMARK(BM_Smoke);

void BM_Fire(benchmark::State &state)
{
    kernelBench(state, "MP_calcPixelFire", 8, [](MP_Params &p) { streakControls(p, 8); });
}
ARTISTIC_BENCHMARK(BM_Fire);

} // namespace

// ---------------------------------------------------------------------------
// Painting, oil painting (sliders at 0.5) and polygons (100 cells, relief,
// border and structure on)
// ---------------------------------------------------------------------------

namespace {

void BM_Painting(benchmark::State &state)
{
    kernelBench(state, "MP_calcPixelPainting", 2, [](MP_Params &p) { p.p[0][0] = p.p[1][0] = 0.5f; });
}
ARTISTIC_BENCHMARK(BM_Painting);

void BM_Oelbild(benchmark::State &state)
{
    kernelBench(state, "MP_calcPixelOelbild", 4, [](MP_Params &p) {
        p.p[0][0] = p.p[1][0] = p.p[2][0] = 0.5f;
        p.p[3][0] = p.p[3][1] = 0.5f;
    });
}
ARTISTIC_BENCHMARK(BM_Oelbild);

// n = int(p1^2 x 195 + 5) = 100 cells along the longer side.
void BM_Polygonize(benchmark::State &state)
{
    kernelBench(state, "MP_calcPixelPolygonize", 8, [](MP_Params &p) {
        p.p[0][0] = 0.5f, p.p[1][0] = 0.698f, p.p[2][0] = 0.5f, p.p[4][0] = 0.5f, p.p[5][0] = 0.5f;
        p.p[7][2] = 0.9f, p.p[7][3] = 0.2f, p.p[7][4] = 0.1f;
    });
}
ARTISTIC_BENCHMARK(BM_Polygonize);

} // namespace

// ---------------------------------------------------------------------------
// Motif, flag and cube overlays, chalk drawing and brush painting (sliders at
// 0.5) over textures the benchmark draws itself
// ---------------------------------------------------------------------------

namespace {

int texturePattern(int x, int y, int c) { return (x * 7 + y * 13 + c * 50 + (x * y) % 31) & 255; }
// Cubes of every size: a diamond in each 64-row band.
int cubePattern(int x, int y, int c)
{
    const int s = y / 64 + 1, size = 4 * s + 2, dy = y % 64;
    if (x >= size || dy >= size)
        return 0;
    const int d = std::abs(2 * x - size) + std::abs(2 * dy - size);
    return d <= size ? 30000 + 10000 * c : 0;
}
int brushPattern(int x, int y, int)
{
    const int dx = x - 32, dy = y - 32;
    return dx * dx + dy * dy < 900 ? (200 + (x * 3 + y) % 50) * 256 : 0;
}

void BM_HWMotiv(benchmark::State &state)
{
    Bench::texture(488, 1024, 1024, 3, texturePattern);
    kernelBench(state, "MP_calcPixelHWMotiv", 2, [](MP_Params &p) { p.p[0][0] = p.p[1][0] = 0.5f; });
}
ARTISTIC_BENCHMARK(BM_HWMotiv);

void BM_Flags(benchmark::State &state)
{
    Bench::texture(375, 1024, 768, 3, texturePattern);
    kernelBench(state, "MP_calcPixelFlags", 2, [](MP_Params &p) { p.p[0][0] = p.p[1][0] = 0.5f; });
}
ARTISTIC_BENCHMARK(BM_Flags);

void BM_Cubify(benchmark::State &state)
{
    Bench::texture(3, 512, 512, 6, cubePattern);
    kernelBench(state, "MP_calcPixelCubify", 4, [](MP_Params &p) {
        p.p[0][0] = p.p[1][0] = p.p[2][0] = 0.5f;
        TestKernel::setFlatCurve(p, 3, 0.5f);
    });
}
ARTISTIC_BENCHMARK(BM_Cubify);

void BM_ChalkPaint(benchmark::State &state)
{
    Bench::texture(511, 512, 512, 3, texturePattern);
    kernelBench(state, "MP_calcPixelChalkPaint", 6, [](MP_Params &p) {
        for (int slot = 0; slot < 5; ++slot)
            p.p[slot][0] = 0.5f;
        p.p[5][2] = p.p[5][3] = p.p[5][4] = 0.5f;
    });
}
ARTISTIC_BENCHMARK(BM_ChalkPaint);

void BM_Paintbrush(benchmark::State &state)
{
    Bench::texture(455, 64, 64, 6, brushPattern);
    kernelBench(state, "MP_calcPixelPaintbrush", 7, [](MP_Params &p) {
        for (int slot = 0; slot < 6; ++slot)
            p.p[slot][0] = 0.5f;
        p.p[6][0] = p.p[6][1] = 0.5f;
    });
}
ARTISTIC_BENCHMARK(BM_Paintbrush);

// ---------------------------------------------------------------------------
// Mosaics, dot and stroke patterns (sliders at 0.5); the theme picture is a
// 384 x 384 16-bit texture the benchmark draws itself
// ---------------------------------------------------------------------------

int themePattern(int x, int y, int c) { return ((x / 64) * 9000 + (y / 64) * 5000 + c * 12000 + (x ^ y) * 20) % 65536; }

void halfSliders(MP_Params &p, int count)
{
    for (int slot = 0; slot < count; ++slot)
        p.p[slot][0] = 0.5f, p.p[slot][1] = 0.5f;
}

void BM_ThemeMosaik(benchmark::State &state)
{
    Bench::texture(541, 384, 384, 6, themePattern);
    kernelBench(state, "MP_calcPixelThemeMosaik", 3, [](MP_Params &p) { halfSliders(p, 3); });
}
ARTISTIC_BENCHMARK(BM_ThemeMosaik);

void BM_FotoMosaik(benchmark::State &state)
{
    kernelBench(state, "MP_calcPixelFotoMosaik", 3, [](MP_Params &p) { halfSliders(p, 3); });
}
ARTISTIC_BENCHMARK(BM_FotoMosaik);

void BM_Halftone(benchmark::State &state)
{
    kernelBench(state, "MP_calcPixelHalftone", 3, [](MP_Params &p) { halfSliders(p, 3); });
}
ARTISTIC_BENCHMARK(BM_Halftone);

void BM_Bubble(benchmark::State &state)
{
    kernelBench(state, "MP_calcPixelBubble", 3, [](MP_Params &p) { halfSliders(p, 3); });
}
ARTISTIC_BENCHMARK(BM_Bubble);

void BM_Pointilize(benchmark::State &state)
{
    kernelBench(state, "MP_calcPixelPointilize", 2, [](MP_Params &p) { halfSliders(p, 2); });
}
ARTISTIC_BENCHMARK(BM_Pointilize);

void BM_Dissolve(benchmark::State &state)
{
    kernelBench(state, "MP_calcPixelDissolve", 3, [](MP_Params &p) { halfSliders(p, 3); });
}
ARTISTIC_BENCHMARK(BM_Dissolve);

void BM_Hatching(benchmark::State &state)
{
    kernelBench(state, "MP_calcPixelHatching", 4, [](MP_Params &p) { halfSliders(p, 4); });
}
ARTISTIC_BENCHMARK(BM_Hatching);

} // namespace
