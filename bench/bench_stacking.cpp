// The stacking command's per-frame path on a 6000 x 4000 light frame
// (conversion of the decoded 16-bit picture, luminance match by re-exposure
// search, addition to the stack) and its noise-removal pass over the strip
// files of 8 frames (read back, sigma clipping), at 1 and 8 threads.
#include "MP_align.h"
#include "MP_kernels.h"
#include "MP_stats.h"
#include "bench_support.h"
#include "document/exposure.h"

#include <FreeImage.h>

#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <cstring>
#include <vector>

namespace {

constexpr int kStripRows = 512;

FIBITMAP *decodedFrame()
{
    const TestPicture::Image &m = Bench::picture();
    FIBITMAP *b = FreeImage_AllocateT(FIT_RGB16, m.width, m.height);
    for (int y = 0; y < m.height; ++y) {
        auto *row = reinterpret_cast<FIRGB16 *>(FreeImage_GetScanLine(b, m.height - 1 - y));
        for (int x = 0; x < m.width; ++x)
            row[x] = FIRGB16{m.at(x, y, 0), m.at(x, y, 1), m.at(x, y, 2)};
    }
    return b;
}

void BM_StackLightFrame(benchmark::State &state)
{
    const int threads = (int)state.range(0);
    MP_UI_SetIdealThreadCount(threads);
    const TestPicture::Image &m = Bench::picture();
    const int w = m.width, h = m.height;
    const size_t samples = size_t(w) * h * 3;
    FIBITMAP *bitmap = decodedFrame();
    std::vector<unsigned short> frame(samples), scratch(samples), copy(samples);
    std::vector<unsigned int> accumulation(samples, 0);
    const MP_KernelDriver reExpose = MP_GetKernelDriver("MP_calcPixelReExposePicture");
    MP_Params params;
    std::memset(&params, 0, sizeof(params));
    const float reference = 0.45f;
    for (auto _ : state) {
        CExposure::own_FreeImage_ConvertToRGB16(bitmap, frame.data(), true);
        float x = 0.5f, step = 0.25f;
        for (int t = 0; t < 10; ++t) {
            params.p[0][0] = 0.5f;
            params.p[1][0] = x;
            reExpose(unsigned(w), unsigned(h), frame.data(), scratch.data(), 6, 6, &params);
            const float lum = MP_MT_GetAverageLuminanceFull(scratch.data(), float(w), float(h));
            if (std::fabs(lum - reference) < 0.001f)
                break;
            x += lum > reference ? -step : step;
            step *= 0.5f;
        }
        std::memcpy(copy.data(), frame.data(), samples * sizeof(unsigned short));
        params.p[1][0] = x;
        reExpose(unsigned(w), unsigned(h), copy.data(), frame.data(), 6, 6, &params);
        MP_UI_calcAddToStack(w, h, accumulation.data(), frame.data());
    }
    FreeImage_Unload(bitmap);
    Bench::setMegapixelRate(state, w, h);
    state.counters["threads"] = threads;
}
BENCHMARK(BM_StackLightFrame)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StackNoiseRemoval8(benchmark::State &state)
{
    const int threads = (int)state.range(0);
    MP_UI_SetIdealThreadCount(threads);
    const TestPicture::Image &m = Bench::picture();
    const int w = m.width, h = m.height, frames = 8;
    QTemporaryDir folder;
    const qint64 rowBytes = qint64(w) * 6;
    for (int k = 0; k < frames; ++k)
        for (int y = 0; y < h; y += kStripRows) {
            QFile file(folder.filePath(QString::asprintf("temp_%05d_%05d.dat", k, y)));
            file.open(QIODevice::WriteOnly);
            file.write(reinterpret_cast<const char *>(m.data.data() + size_t(y) * w * 3),
                       rowBytes * std::min(kStripRows, h - y));
        }
    std::vector<std::vector<unsigned short>> strips(frames, std::vector<unsigned short>(size_t(w) * kStripRows * 3));
    std::vector<unsigned int> accumulation(size_t(w) * h * 3);
    for (auto _ : state) {
        int rejected[3] = {};
        for (int y = 0; y < h; y += kStripRows) {
            const int rows = std::min(kStripRows, h - y);
            std::vector<const unsigned short *> read;
            for (int k = 0; k < frames; ++k) {
                QFile file(folder.filePath(QString::asprintf("temp_%05d_%05d.dat", k, y)));
                if (file.open(QIODevice::ReadOnly)
                    && file.read(reinterpret_cast<char *>(strips[k].data()), rowBytes * rows) == rowBytes * rows)
                    read.push_back(strips[k].data());
            }
            const float kk = 0.666f * std::log10(float(read.size())) + 1.0f;
            MP_MT_CalcSigmaClipping(2, int(read.size()), y, y + rows, w, read.data(), kk, kk, accumulation.data(),
                                    &rejected[0], &rejected[1], &rejected[2]);
        }
    }
    Bench::setMegapixelRate(state, w, h);
    state.counters["threads"] = threads;
}
BENCHMARK(BM_StackNoiseRemoval8)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
