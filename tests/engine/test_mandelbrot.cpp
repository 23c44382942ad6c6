// Mandelbrot kernel and the engine's start-up picture.
#include "MP_calc.h"
#include "openclmanager.h"
#include "testpicture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const unsigned short *pixel(const unsigned short *img, int width, int x, int y)
{
    return img + ((size_t)y * width + x) * 3;
}

TEST(MandelbrotStartPicture, RenderedNonTrivialAndDeterministic)
{
    MP_UI_Init("", 4);
    const size_t n = sizeof(MP_pic_mandelbrot) / sizeof(MP_pic_mandelbrot[0]);
    const std::vector<unsigned short> first(MP_pic_mandelbrot, MP_pic_mandelbrot + n);
    // Point (-0.98, 0) on the real-axis row lies in the set: black.
    const unsigned short *inside = pixel(MP_pic_mandelbrot, 250, 100, 125);
    EXPECT_EQ(inside[0] + inside[1] + inside[2], 0);
    // Corner (-2.3, -1.3) escapes after one iteration: brightness
    // 1 - (1/256 + 0.5) = 0.49609375 of the colour (0.501, 0.701, 0.701) / 0.701.
    const unsigned short *corner = pixel(MP_pic_mandelbrot, 250, 0, 0);
    EXPECT_EQ(corner[1], 32511);
    EXPECT_EQ(corner[2], 32511);
    EXPECT_NEAR(corner[0], 0.49609375 * 0.501 / 0.701 * 65535, 2);
    size_t black = 0, lit = 0;
    for (size_t i = 0; i < n; i += 3)
        (MP_pic_mandelbrot[i + 1] == 0 ? black : lit)++;
    EXPECT_GT(black, n / 3 / 10);
    EXPECT_GT(lit, n / 3 / 2);

    // The same with one task per pass.
    MP_UI_Init("", 1);
    EXPECT_TRUE(std::equal(first.begin(), first.end(), MP_pic_mandelbrot));
    MP_UI_Init("", 4);
}

TEST(MandelbrotKernel, HalfOpacityBlendsOverSource)
{
    MP_UI_Init("", 4);
    MP_Params record{};
    record.p[0][0] = 0.0241f;
    record.p[2][0] = 0.25f;
    record.p[3][0] = 0.5f;
    record.p[3][1] = 0.5f;
    record.p[4][2] = 0.5f;
    record.p[4][3] = 0.7f;
    record.p[4][4] = 0.7f;
    record.p[5][1] = 100.0f;
    TestPicture::Image effect = TestPicture::uniform(250, 250, 0);
    MP_Params copy = record;
    ASSERT_EQ(OpenCLManager::getInstance()->executeKernel("MP_calcPixelMandelbrot", 250, 250, effect.pixels(),
                                                          effect.pixels(), 6, 6, &copy, -1, 0.0f, 1.0f),
              0);
    const size_t n = effect.data.size();
    EXPECT_TRUE(std::equal(effect.data.begin(), effect.data.end(), MP_pic_mandelbrot)) << n;

    record.p[5][1] = 50.0f;
    TestPicture::Image blended = TestPicture::uniform(250, 250, 40000);
    copy = record;
    ASSERT_EQ(OpenCLManager::getInstance()->executeKernel("MP_calcPixelMandelbrot", 250, 250, blended.pixels(),
                                                          blended.pixels(), 6, 6, &copy, -1, 0.0f, 1.0f),
              0);
    for (int y = 0; y < 250; y += 31)
        for (int x = 0; x < 250; x += 29)
            EXPECT_NEAR(blended.at(x, y, 1), (40000 + effect.at(x, y, 1)) / 2, 2) << x << "," << y;
}

} // namespace
