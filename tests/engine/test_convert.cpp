// Working-image conversions: display buffers, channel views, FreeImage bitmaps.
#include "MP_convert.h"
#include "testpicture.h"

#include <FreeImage.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace {

struct BitmapDeleter {
    void operator()(FIBITMAP *b) const { FreeImage_Unload(b); }
};
using Bitmap = std::unique_ptr<FIBITMAP, BitmapDeleter>;

class ConvertTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_ResetSettingsToInitialValues();
        MP_UI_SetIdealThreadCount(4);
        MP_UI_SetShowExecuteKernelOutput(0);
    }
};

TEST_F(ConvertTest, DisplayBuffersKeepTheHighByte)
{
    auto img = TestPicture::natural(37, 21, 8);
    img.at(5, 7, 0) = 65535;
    img.at(5, 7, 1) = 32768;
    img.at(5, 7, 2) = 255;
    std::vector<uint32_t> argb(37 * 21, 0);
    std::vector<uint8_t> rgb(37 * 21 * 3, 0);
    MP_UI_ConvertRGB48toARGB8888(37, 21, img.pixels(), argb.data());
    MP_UI_ConvertRGB48toRGB888(37, 21, img.pixels(), rgb.data());
    EXPECT_EQ(argb[7 * 37 + 5], 0xFFFF8000u);
    EXPECT_EQ(rgb[(7 * 37 + 5) * 3 + 0], 0xFF);
    EXPECT_EQ(rgb[(7 * 37 + 5) * 3 + 1], 0x80);
    EXPECT_EQ(rgb[(7 * 37 + 5) * 3 + 2], 0x00);
    for (int y = 0; y < 21; ++y)
        for (int x = 0; x < 37; ++x)
            ASSERT_EQ(argb[y * 37 + x] & 0xFF, (uint32_t)(img.at(x, y, 2) >> 8));

    std::vector<uint32_t> untouched(4, 7);
    MP_UI_ConvertRGB48toARGB8888(0, 1, img.pixels(), untouched.data());
    MP_UI_ConvertRGB48toARGB8888(2, 2, nullptr, untouched.data());
    EXPECT_EQ(untouched, std::vector<uint32_t>(4, 7));
}

TEST_F(ConvertTest, Grey16RectangleThroughGammaAndTint)
{
    const int W = 8, H = 6;
    std::vector<uint16_t> grey(W * H, 0x80FF);
    grey[2 * W + 3] = 0;
    std::vector<uint32_t> dst(5 * 4, 0xDEADBEEF);
    // Rectangle [3, 8) x [2, 6) into a 5-wide destination.
    MP_MT_ConvertGrey16toARGB8888(W, H, 3, 2, 99, 6, 1.0f, 5, 4, grey.data(), dst.data(), 0, 255, 255, 255);
    EXPECT_EQ(dst[1], 0xFF7F7F7Fu);          // entry 128 tinted by 255: 127
    EXPECT_EQ(dst[0], 0xFF000000u);          // sample 0: opaque black
    MP_MT_ConvertGrey16toARGB8888(W, H, 3, 2, 8, 6, 1.0f, 5, 4, grey.data(), dst.data(), 1, 255, 255, 255);
    EXPECT_EQ(dst[0], 0u);                   // transparent
    EXPECT_EQ(dst[1] >> 24, 128u);           // alpha from the value, untinted
    // A rectangle that clamps to nothing writes nothing.
    std::fill(dst.begin(), dst.end(), 1u);
    MP_MT_ConvertGrey16toARGB8888(W, H, 9, 2, 12, 6, 1.0f, 5, 4, grey.data(), dst.data(), 0, 255, 255, 255);
    EXPECT_EQ(dst, std::vector<uint32_t>(20, 1u));
}

TEST_F(ConvertTest, ColourMapRenderers)
{
    std::vector<uint16_t> src = {0x0000, 0x7F00, 0x8000, 0xFF00};
    std::vector<uint32_t> hi(4), hilo(4);
    MP_MT_ConvertRGB16toARGB8888_Hi(4, 1, 0, 0, 4, 1, 4, 1, src.data(), hi.data(), 0);
    MP_MT_ConvertRGB16toARGB8888_HiLo(4, 1, 0, 0, 4, 1, 4, 1, src.data(), hilo.data(), 1);
    EXPECT_EQ(hi[1], 0xFF7F7F00u);
    EXPECT_EQ(hi[2], 0xFF808000u); // max(127, 128) = 128, 256 - 128 = 128
    EXPECT_EQ(hi[3], 0xFFFE0100u);
    EXPECT_EQ(hilo[0], 0xFF0000FFu);             // alpha (128 * 255) >> 7 = 255
    EXPECT_EQ(hilo[2], 0x00000000u);             // middle: alpha 0, black
    EXPECT_EQ(hilo[3], ((uint32_t)((127 * 255) >> 7) << 24) | (253u << 16) | (2u << 8));
}

TEST_F(ConvertTest, ChannelViews)
{
    auto img = TestPicture::natural(20, 10, 1);
    img.at(0, 0, 0) = img.at(0, 0, 1) = img.at(0, 0, 2) = 0;
    img.at(1, 0, 0) = 65535;
    img.at(1, 0, 1) = img.at(1, 0, 2) = 0;
    auto map = img;
    MP_UI_ChannelConvertColorMap(map.pixels(), 20, 10);
    EXPECT_EQ(map.at(0, 0, 0), 37836);
    EXPECT_EQ(map.at(0, 0, 2), 37836);
    EXPECT_EQ(map.at(1, 0, 0), 65535);
    EXPECT_EQ(map.at(1, 0, 1), 0);

    auto green = img;
    MP_UI_ChannelConvertGreenLuminance(green.pixels(), 20, 10);
    for (int x = 0; x < 20; ++x)
        EXPECT_EQ(green.at(x, 5, 0), img.at(x, 5, 1));

    MP_UI_SetLuminanzConvRGB(0.25f, 0.5f, 0.25f);
    float wr, wg, wb;
    MP_UI_GetLuminanzConvRGB(&wr, &wg, &wb);
    auto lum = img;
    MP_UI_ChannelConvertLuminance(lum.pixels(), 20, 10);
    const float l = (float)img.at(4, 4, 0) * wr + (float)img.at(4, 4, 1) * wg + (float)img.at(4, 4, 2) * wb;
    EXPECT_EQ(lum.at(4, 4, 0), (uint16_t)(int)l);
    EXPECT_EQ(lum.at(4, 4, 2), (uint16_t)(int)l);

    // Grey conversion at hue 0 with full strength weighs red (1, 0.1, 0.1).
    auto grey = img;
    MP_UI_calcGreyConversion(img.pixels(), grey.pixels(), 20, 10, 0.0f, 1.0f);
    const float g = ((float)img.at(3, 3, 0) * 1.0f + (float)img.at(3, 3, 1) * 0.1f + (float)img.at(3, 3, 2) * 0.1f) * (1.0f / 1.2f);
    EXPECT_NEAR(grey.at(3, 3, 1), (int)g, 1);
}

TEST_F(ConvertTest, DifferenceViewAroundTheMiddle)
{
    std::vector<uint16_t> buf = {100, 65535, 0, 500, 500, 500};
    std::vector<uint16_t> ref = {100, 0, 65535, 500, 500, 500};
    MP_UI_ChannelConvertDifference(buf.data(), ref.data(), 2, 1, 0.5f);
    EXPECT_EQ(buf[0], 32767);
    EXPECT_EQ(buf[1], 0);
    EXPECT_EQ(buf[2], 65534);
    EXPECT_EQ(buf[3], 32767);
    std::vector<uint16_t> keep = {1, 2, 3};
    MP_UI_ChannelConvertDifference(keep.data(), nullptr, 1, 1, 0.5f);
    EXPECT_EQ(keep, (std::vector<uint16_t>{1, 2, 3}));
}

TEST_F(ConvertTest, EightBitBitmapShiftsBy8AndFlipsRows)
{
    for (int bpp : {24, 32}) {
        Bitmap bmp(FreeImage_Allocate(5, 3, bpp));
        ASSERT_TRUE(bmp);
        for (int i = 0; i < 3; ++i)
            std::memset(FreeImage_GetScanLine(bmp.get(), i), 0, FreeImage_GetLine(bmp.get()));
        BYTE *s0 = FreeImage_GetScanLine(bmp.get(), 0);
        s0[0] = 0;    // blue
        s0[1] = 128;  // green
        s0[2] = 255;  // red
        std::vector<uint16_t> dst(5 * 3 * 3, 1);
        MP_own_FreeImage_frombitmap(5, 3, bmp.get(), (int)FreeImage_GetPitch(bmp.get()), dst.data());
        // Scanline 0 is the bottom row.
        EXPECT_EQ(dst[(2 * 5) * 3 + 0], 65280) << bpp;
        EXPECT_EQ(dst[(2 * 5) * 3 + 1], 32768) << bpp;
        EXPECT_EQ(dst[(2 * 5) * 3 + 2], 0) << bpp;
        EXPECT_EQ(dst[0], 0) << bpp;
    }
}

TEST_F(ConvertTest, Rgb16RoundTripIsLossless)
{
    auto img = TestPicture::natural(67, 45, 12, 5000.0f);
    Bitmap bmp(FreeImage_AllocateT(FIT_RGB16, 67, 45));
    ASSERT_TRUE(bmp);
    // Working image -> bitmap (bottom-up) by hand, then back through the engine.
    for (int i = 0; i < 45; ++i)
        std::memcpy(FreeImage_GetScanLine(bmp.get(), i), img.pixels() + (size_t)(44 - i) * 67 * 3, 67 * 6);
    std::vector<uint16_t> back(img.data.size(), 0);
    MP_own_FreeImage_fromrgb16(67, 45, bmp.get(), (int)FreeImage_GetPitch(bmp.get()), back.data());
    EXPECT_EQ(back, img.data);

    // The wrong bitmap type or a bitmap smaller than the image writes nothing.
    std::vector<uint16_t> untouched(img.data.size(), 3);
    MP_own_FreeImage_fromrgbf(67, 45, bmp.get(), 0, untouched.data());
    MP_own_FreeImage_fromrgb16(68, 45, bmp.get(), 0, untouched.data());
    MP_own_FreeImage_fromrgb16(67, 45, nullptr, 0, untouched.data());
    EXPECT_EQ(untouched, std::vector<uint16_t>(img.data.size(), 3));
}

TEST_F(ConvertTest, FloatBitmapsNormaliseAndGammaEncode)
{
    const float gamma = MP_UI_GetHDRGammaValue();
    Bitmap bmp(FreeImage_AllocateT(FIT_RGBF, 4, 2));
    ASSERT_TRUE(bmp);
    auto fill = [&](auto f) {
        for (int i = 0; i < 2; ++i) {
            float *s = reinterpret_cast<float *>(FreeImage_GetScanLine(bmp.get(), i));
            for (int k = 0; k < 12; ++k)
                s[k] = f(i, k);
        }
    };
    std::vector<uint16_t> dst(4 * 2 * 3);

    // All 0.5: range 0.001, every sample 0.
    fill([](int, int) { return 0.5f; });
    MP_own_FreeImage_fromrgbf(4, 2, bmp.get(), 0, dst.data());
    EXPECT_EQ(dst, std::vector<uint16_t>(dst.size(), 0));

    // Range 0..1: exponent 1 / gamma; negatives clipped to 0 in the bitmap.
    fill([](int i, int k) { return i == 0 && k == 0 ? -3.0f : (i == 1 && k == 0 ? 1.0f : 0.25f); });
    MP_own_FreeImage_fromrgbf(4, 2, bmp.get(), 0, dst.data());
    EXPECT_EQ(reinterpret_cast<float *>(FreeImage_GetScanLine(bmp.get(), 0))[0], 0.0f);
    EXPECT_EQ(dst[3 * 4 + 0], 0);      // scanline 0 -> last row
    EXPECT_EQ(dst[0], 65535);          // scanline 1 sample 1.0 -> first row
    EXPECT_EQ(dst[1], (uint16_t)(int)(std::pow(0.25f, 1.0f / gamma) * 65535.0f));

    // Range 0..100: exponent 1 / (gamma + ln(ln(100) + 1)); NaN becomes 0.
    fill([](int i, int k) { return i == 0 && k == 1 ? NAN : (i == 1 && k == 0 ? 100.0f : 10.0f); });
    MP_own_FreeImage_fromrgbf(4, 2, bmp.get(), 0, dst.data());
    const float e = 1.0f / (gamma + std::log(std::log(100.0f) + 1.0f));
    EXPECT_EQ(dst[0], 65535);
    EXPECT_NEAR(dst[2], std::pow(0.1f, e) * 65535.0f, 1.0f);
    EXPECT_EQ(dst[3 * 4 + 1], 0);

    // Export: (s / 65535) ^ gamma, rows flipped.
    Bitmap out(FreeImage_AllocateT(FIT_RGBF, 4, 2));
    std::vector<uint16_t> src(4 * 2 * 3, 0);
    src[0] = 65535;
    src[3 * 4 + 1] = 32768;
    MP_own_FreeImage_torgbf(4, 2, out.get(), src.data());
    const float *row1 = reinterpret_cast<float *>(FreeImage_GetScanLine(out.get(), 1));
    const float *row0 = reinterpret_cast<float *>(FreeImage_GetScanLine(out.get(), 0));
    EXPECT_EQ(row1[0], 1.0f);
    EXPECT_EQ(row0[1], std::pow(32768.0f * (1.0f / 65535.0f), gamma));
}

} // namespace
