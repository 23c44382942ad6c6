#include "noisytiff.h"

#include "MP_noise.h"
#include "testpicture.h"

#include <FreeImage.h>

#include <QFile>

#include <vector>

namespace NoisyTiff {

QString write(const QString &path, int width, int height, uint32_t seed, float noiseSigma)
{
    const TestPicture::Image img = TestPicture::natural(width, height, seed, noiseSigma);
    FIBITMAP *bitmap = FreeImage_AllocateT(FIT_RGB16, img.width, img.height);
    if (!bitmap)
        return QString();
    for (int y = 0; y < img.height; ++y) {
        auto *row = reinterpret_cast<FIRGB16 *>(FreeImage_GetScanLine(bitmap, img.height - 1 - y));
        for (int x = 0; x < img.width; ++x)
            row[x] = FIRGB16{img.at(x, y, 0), img.at(x, y, 1), img.at(x, y, 2)};
    }
    const bool saved = FreeImage_Save(FIF_TIFF, bitmap, QFile::encodeName(path).constData(), TIFF_NONE);
    FreeImage_Unload(bitmap);
    return saved ? path : QString();
}

float measure(const QString &path, int *bitsPerPixel)
{
    FIBITMAP *bitmap = FreeImage_Load(FIF_TIFF, QFile::encodeName(path).constData());
    if (!bitmap)
        return -1.0f;
    if (bitsPerPixel)
        *bitsPerPixel = int(FreeImage_GetBPP(bitmap));
    const int w = int(FreeImage_GetWidth(bitmap));
    const int h = int(FreeImage_GetHeight(bitmap));
    float noise = -1.0f;
    if (FreeImage_GetImageType(bitmap) == FIT_RGB16) {
        std::vector<unsigned short> rgb(size_t(w) * size_t(h) * 3);
        for (int y = 0; y < h; ++y) {
            const auto *row = reinterpret_cast<const FIRGB16 *>(FreeImage_GetScanLine(bitmap, h - 1 - y));
            for (int x = 0; x < w; ++x) {
                unsigned short *p = &rgb[(size_t(y) * size_t(w) + size_t(x)) * 3];
                p[0] = row[x].red;
                p[1] = row[x].green;
                p[2] = row[x].blue;
            }
        }
        MP_UI_FindBestDeNoiseRectangles(w, h, rgb.data());
        noise = MP_MT_GetOptimizeDeNoiseValue(w, h, rgb.data(), 1);
    }
    FreeImage_Unload(bitmap);
    return noise;
}

} // namespace NoisyTiff
