// The pieces of the series export: numbered names, the power curve of a
// synthetic exposure and its mapping on the task pool, and the RGBA bitmap of
// one exposure with its alpha from the weight maps.
#include "document/seriesexport.h"

#include "MP_calc.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(SeriesExport, TargetNamesTakeTheExtensionFromTheFileNameOnly)
{
    struct Case {
        const char *path, *fallback, *first;
    };
    const Case cases[] = {
        {"/x/a.tiff", "tif", "/x/a_01.tiff"},
        {"/x/v1.2/shot", "tiff", "/x/v1.2/shot_01.tiff"}, // the folder's dot is no extension
        {"/x/v1.2/b.TIF", "tiff", "/x/v1.2/b_01.TIF"},
        {"/x/c.d.tif", "tiff", "/x/c.d_01.tif"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SplitSeriesTarget(QString::fromUtf8(c.path), QString::fromUtf8(c.fallback)).FileName(1),
                  QString::fromUtf8(c.first))
            << c.path;
    EXPECT_EQ(SplitSeriesTarget(QStringLiteral("/x/a.tiff"), QString()).FileName(10), QStringLiteral("/x/a_10.tiff"));
    EXPECT_EQ(FilterExtension(QStringLiteral("TIFF 16-Bit (*.tiff)")), QStringLiteral("tiff"));
    EXPECT_EQ(FilterExtension(QStringLiteral("Alle")), QString());
}

TEST(SeriesExport, CurveValuesInSinglePrecision)
{
    struct Case {
        float exponent;
        int value, expected;
    };
    const Case cases[] = {
        {4.0f, 32768, 4096}, {1.0f, 257, 256},     {0.25f, 1, 4095},
        {0.25f, 32768, 55108}, {4.0f, 0, 0},       {0.0625f, 65535, 65535},
    };
    std::vector<unsigned short> table(kExposureCurveSize);
    for (const Case &c : cases) {
        BuildExposureCurve(c.exponent, table.data());
        EXPECT_EQ(table[size_t(c.value)], c.expected) << c.exponent << " " << c.value;
    }
    // Every curve of the series keeps both ends.
    for (float g : {16.0f, 8.0f, 4.0f, 2.0f, 1.0f, 0.5f, 0.25f, 0.125f, 0.0625f}) {
        BuildExposureCurve(g, table.data());
        EXPECT_EQ(table[0], 0) << g;
        EXPECT_EQ(table[65535], 65535) << g;
    }
}

TEST(SeriesExport, MappingCoversEveryRowOfEveryBand)
{
    MP_UI_Init("", 3);
    MP_UI_SetIdealThreadCount(3);
    const int width = 5, height = 7;
    std::vector<unsigned short> src(size_t(width) * height * 3), dst(src.size(), 1);
    for (size_t i = 0; i < src.size(); ++i)
        src[i] = static_cast<unsigned short>(i * 617u);
    std::vector<unsigned short> table(kExposureCurveSize);
    BuildExposureCurve(0.5f, table.data());
    MapThroughExposureCurve(src.data(), dst.data(), width, height, table.data());
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_EQ(dst[i], table[src[i]]) << i;
}

TEST(SeriesExport, ExposureBitmapAlphaFromTheMapsExceptForTheFirst)
{
    // Two rows of one pixel: the top row dark red, the bottom row grey.
    const unsigned short rgb[6] = {0x8000, 0x0100, 0x0200, 0x4000, 0x4000, 0x4000};
    const unsigned short weight[2] = {100, 65000};
    const short correction[2] = {-300, 1000};
    struct Case {
        int index;
        bool sixteen;
        int topAlpha, bottomAlpha;
    };
    for (const Case &c : {Case{1, true, 0, 65535}, Case{0, true, 65535, 65535}, Case{2, false, 0, 255},
                          Case{0, false, 255, 255}}) {
        FIBITMAP *bitmap = ExposureFileBitmap(rgb, weight, correction, 1, 2, c.index, c.sixteen);
        ASSERT_NE(bitmap, nullptr);
        // FreeImage keeps the bottom row first: scan line 1 is the top row.
        const BYTE *top = FreeImage_GetScanLine(bitmap, 1), *bottom = FreeImage_GetScanLine(bitmap, 0);
        if (c.sixteen) {
            const auto *t = reinterpret_cast<const FIRGBA16 *>(top);
            EXPECT_EQ(t->red, 0x8000);
            EXPECT_EQ(t->blue, 0x0200);
            EXPECT_EQ(t->alpha, c.topAlpha) << c.index;
            EXPECT_EQ(reinterpret_cast<const FIRGBA16 *>(bottom)->alpha, c.bottomAlpha) << c.index;
        } else {
            EXPECT_EQ(top[FI_RGBA_RED], 0x80);
            EXPECT_EQ(top[FI_RGBA_BLUE], 0x02);
            EXPECT_EQ(top[FI_RGBA_ALPHA], c.topAlpha) << c.index;
            EXPECT_EQ(bottom[FI_RGBA_ALPHA], c.bottomAlpha) << c.index;
        }
        FreeImage_Unload(bitmap);
    }
    EXPECT_EQ(ExposureFileBitmap(nullptr, weight, correction, 1, 2, 1, true), nullptr);
}

} // namespace
