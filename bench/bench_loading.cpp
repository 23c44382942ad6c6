// Loading on the shared 6000 x 4000 picture: a 16-bit TIFF and an 8-bit JPEG
// written to a temporary folder once, each decoded and converted into an
// exposure (full-size and preview pictures), in megapixels per second.
#include "document/exposure.h"
#include "document/freeimageio.h"
#include "core/options.h"
#include "bench_support.h"
#include "testpicture.h"

#include "MP_calc.h"
#include "MP_tables.h"

#include <benchmark/benchmark.h>

#include <FreeImage.h>

#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <memory>

namespace {

struct Files {
    QTemporaryDir dir;
    QString tiff16, jpeg8;
};

const Files &files()
{
    static std::unique_ptr<Files> f = [] {
        auto out = std::make_unique<Files>();
        MP_UI_Init("", QThread::idealThreadCount());
        const TestPicture::Image &img = Bench::picture();
        FIBITMAP *rgb16 = FreeImage_AllocateT(FIT_RGB16, img.width, img.height);
        FIBITMAP *rgb8 = FreeImage_Allocate(img.width, img.height, 24);
        for (int y = 0; y < img.height; ++y) {
            const uint16_t *s = img.data.data() + (size_t)y * img.width * 3;
            auto *d16 = reinterpret_cast<FIRGB16 *>(FreeImage_GetScanLine(rgb16, img.height - 1 - y));
            BYTE *d8 = FreeImage_GetScanLine(rgb8, img.height - 1 - y);
            for (int x = 0; x < img.width; ++x, s += 3, d8 += 3) {
                d16[x] = {s[0], s[1], s[2]};
                d8[FI_RGBA_RED] = (BYTE)(s[0] >> 8);
                d8[FI_RGBA_GREEN] = (BYTE)(s[1] >> 8);
                d8[FI_RGBA_BLUE] = (BYTE)(s[2] >> 8);
            }
        }
        out->tiff16 = out->dir.filePath(QStringLiteral("natural16.tif"));
        out->jpeg8 = out->dir.filePath(QStringLiteral("natural8.jpg"));
        FreeImage_Save(FIF_TIFF, rgb16, QFile::encodeName(out->tiff16).constData(), TIFF_NONE);
        FreeImage_Save(FIF_JPEG, rgb8, QFile::encodeName(out->jpeg8).constData(), 92);
        FreeImage_Unload(rgb16);
        FreeImage_Unload(rgb8);
        return out;
    }();
    return *f;
}

void loadIntoExposure(benchmark::State &state, const QString &path)
{
    MP_UI_SetShowExecuteKernelOutput(0);
    COptions::getInstance()->m_bPreviewMode = true;
    for (auto _ : state) {
        float value = -1.0f;
        FIBITMAP *bitmap = LoadImageToFiBitmap(path, &value);
        CExposure e;
        if (!bitmap || !e.Load(path, bitmap) || !e.Prepare(bitmap, value)) {
            state.SkipWithError("could not load");
            return;
        }
        benchmark::DoNotOptimize(e.m_pusPreviewBuffer);
    }
    Bench::setMegapixelRate(state, 6000, 4000);
}

void BM_LoadTiff16IntoExposure(benchmark::State &state) { loadIntoExposure(state, files().tiff16); }
void BM_LoadJpeg8IntoExposure(benchmark::State &state) { loadIntoExposure(state, files().jpeg8); }

BENCHMARK(BM_LoadTiff16IntoExposure)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadJpeg8IntoExposure)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
