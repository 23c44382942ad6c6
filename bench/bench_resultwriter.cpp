// The result image writer on the shared 6000 x 4000 picture: a 16-bit TIFF
// (LZW) and a JPEG of quality 90 written into a temporary folder, with the
// engine at 1 and 8 threads, in megapixels per second.
#include "document/imagewriter.h"
#include "bench_support.h"

#include "MP_calc.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <QThread>

namespace {

void writeResult(benchmark::State &state, const char *ending)
{
    const int threads = int(state.range(0));
    MP_UI_Init("", threads);
    const TestPicture::Image &img = Bench::picture();
    QTemporaryDir dir;
    SResultWriteContext context;
    context.options.iTifCompression = 3;
    const QString path = dir.path() + QStringLiteral("/result") + QLatin1String(ending);
    for (auto _ : state)
        WriteResultImage(context, path, img.data.data(), 90, false, img.width, img.height, QString(), nullptr);
    Bench::setMegapixelRate(state, img.width, img.height);
    state.counters["threads"] = threads;
    MP_UI_Init("", QThread::idealThreadCount());
}

void BM_ResultWriterTiff16(benchmark::State &state) { writeResult(state, ".tiff"); }
void BM_ResultWriterJpeg(benchmark::State &state) { writeResult(state, ".jpg"); }

BENCHMARK(BM_ResultWriterTiff16)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_ResultWriterJpeg)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
