// Mandelbrot kernel and the engine's start-up picture.
#include "MP_calc.h"
#include "core/openclmanager.h"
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
    record.p[0][0] = 0.1f;  // 1014 iterations
    record.p[1][0] = 0.01f; // zoom 1.99
    record.p[3][0] = 0.4f;
    record.p[3][1] = 0.55f;
    record.p[4][2] = 1.0f;
    record.p[5][1] = 100.0f;
    const auto render = [&](TestPicture::Image &img) {
        MP_Params copy = record;
        return OpenCLManager::getInstance()->executeKernel("MP_calcPixelMandelbrot", (unsigned)img.width,
                                                           (unsigned)img.height, img.pixels(), img.pixels(), 6,
                                                           6, &copy, -1, 0.0f, 1.0f);
    };
    TestPicture::Image effect = TestPicture::uniform(120, 90, 0);
    ASSERT_EQ(render(effect), 0);
    record.p[5][1] = 50.0f;
    TestPicture::Image blended = TestPicture::uniform(120, 90, 40000);
    ASSERT_EQ(render(blended), 0);
    int lit = 0;
    for (int y = 0; y < 90; y += 7)
        for (int x = 0; x < 120; x += 11) {
            EXPECT_NEAR(blended.at(x, y, 0), (40000 + effect.at(x, y, 0)) / 2, 2) << x << "," << y;
            lit += effect.at(x, y, 0) > 0;
        }
    EXPECT_GT(lit, 10);
}

} // namespace
