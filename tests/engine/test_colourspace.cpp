// Colour-space conversion through XYZ in fixed point.
#include "tone_testing.h"

#include <array>

namespace {

using namespace ToneTesting;

using Matrix = std::array<float, 9>;

const Matrix kIdentity = {1, 0, 0, 0, 1, 0, 0, 0, 1};
// RGB to XYZ of the first working space and XYZ to sRGB, both adapted to D50.
const Matrix kFirstToXYZ = {0.436075f, 0.385065f, 0.143080f, 0.222504f, 0.716879f,
                            0.060617f, 0.013932f, 0.097104f, 0.714173f};
const Matrix kXYZToSRGB = {3.133856f, -1.616867f, -0.490615f, -0.978768f, 1.916142f,
                           0.033454f, 0.071945f,  -0.228991f, 1.405243f};
// sRGB to XYZ under D65.
const Matrix kSRGBD65ToXYZ = {0.412456f, 0.357576f, 0.180438f, 0.212673f, 0.715152f,
                              0.072175f, 0.019334f, 0.119192f, 0.950304f};

std::unique_ptr<MP_Params> conversion(const Matrix &in, const Matrix &out)
{
    auto p = record();
    for (int i = 0; i < 9; ++i) {
        p->p[3][i] = in[i];
        p->p[4][i] = out[i];
    }
    return p;
}

class ColourSpaceTest : public ToneTest
{
};

TEST_F(ColourSpaceTest, ConvertsByTheIntegerRule)
{
    const Matrix twenties = {20, 20, 20, 20, 20, 20, 20, 20, 20};
    const Matrix eighths = {0, 0, 0, 0, 1.0f / 128, 0, 0, 0, 0};
    const Matrix diagonal128 = {1.0f / 128, 0, 0, 0, 1.0f / 128, 0, 0, 0, 1.0f / 128};
    // Coefficients below 1/1024 are truncated to 0.
    const Matrix nearIdentity = {1, 0.0009f, -0.0009f, 0.0009f, 1, 0, -0.0009f, 0, 1};
    struct Case {
        const char *what;
        Matrix in, out;
        std::array<int, 3> pixel, expected;
    } cases[] = {
        {"white", kFirstToXYZ, kXYZToSRGB, {65535, 65535, 65535}, {65456, 65489, 65390}},
        {"grey", kFirstToXYZ, kXYZToSRGB, {32768, 32768, 32768}, {32728, 32745, 32695}},
        {"D65 red", kSRGBD65ToXYZ, kXYZToSRGB, {65535, 0, 0}, {61594, 222, 459}},
        {"a negative sum is 0", kFirstToXYZ, kXYZToSRGB, {0, 0, 65535}, {0, 12, 65456}},
        {"black", kFirstToXYZ, kXYZToSRGB, {0, 0, 0}, {0, 0, 0}},
        // Sums of 4.0e9 after the first matrix: 32-bit sums would wrap to 0.
        {"large sums", twenties, eighths, {65535, 65535, 65535}, {0, 30719, 0}},
        {"large sums on every channel", twenties, diagonal128, {65535, 65535, 65535}, {30719, 30719, 30719}},
        {"tiny coefficients", nearIdentity, kIdentity, {1000, 50000, 65535}, {1000, 50000, 65535}},
    };
    for (const Case &c : cases) {
        Image img = row({{c.pixel[0], c.pixel[1], c.pixel[2]}});
        Image out = apply("MP_calcPixelColorSpaceConversion", img, *conversion(c.in, c.out));
        EXPECT_EQ(out.at(0, 0, 0), c.expected[0]) << c.what;
        EXPECT_EQ(out.at(0, 0, 1), c.expected[1]) << c.what;
        EXPECT_EQ(out.at(0, 0, 2), c.expected[2]) << c.what;
    }
}

TEST_F(ColourSpaceTest, IdentityKeepsEverySample)
{
    Image img = TestPicture::natural(48, 40, 5);
    img.at(0, 0, 0) = 65535;
    img.at(1, 0, 1) = 0;
    img.at(2, 0, 2) = 257;
    EXPECT_EQ(apply("MP_calcPixelColorSpaceConversion", img, *conversion(kIdentity, kIdentity)).data, img.data);
}

TEST_F(ColourSpaceTest, InPlaceSeparateBuffersAndThreadCountsAgree)
{
    const Image img = TestPicture::natural(64, 150, 9);
    auto p = conversion(kFirstToXYZ, kXYZToSRGB);
    const Image one = apply("MP_calcPixelColorSpaceConversion", img, *p, 1);
    EXPECT_NE(one.data, img.data);
    EXPECT_EQ(apply("MP_calcPixelColorSpaceConversion", img, *p, 8).data, one.data);
    EXPECT_EQ(applyInPlace("MP_calcPixelColorSpaceConversion", img, *p, 8).data, one.data);
    EXPECT_EQ(applyInPlace("MP_calcPixelColorSpaceConversion", img, *p, 3).data, one.data);
}

TEST_F(ColourSpaceTest, EmptyPictureWritesNothing)
{
    unsigned short src[3] = {1, 2, 3}, dst[3] = {7, 8, 9};
    auto p = conversion(kIdentity, kIdentity);
    EXPECT_EQ(MP_UI_executeKernel("MP_calcPixelColorSpaceConversion", 1, 0, src, dst, 6, 6, p.get(), -1, 0, 1), 0);
    EXPECT_EQ(MP_UI_executeKernel("MP_calcPixelColorSpaceConversion", 0, 1, src, dst, 6, 6, p.get(), -1, 0, 1), 0);
    EXPECT_EQ(dst[0], 7);
}

} // namespace
