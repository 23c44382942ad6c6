// Bokeh blur and bokeh light: an aperture-shaped blur of a reduced copy,
// enlarged and blended (as added light for the light variant).
#include "artistic_testing.h"

#include <cmath>

namespace {

using namespace ArtisticTesting;

constexpr const char *kBlur = "MP_calcPixelBokehBlur";
constexpr const char *kLight = "MP_calcPixelBokehLight";

// A 16-bit aperture texture of size x size texels whose second channel's
// high byte is 255 where inside(x, y) holds, else 0.
template <class Inside> TextureSlot aperture(int slot, int size, Inside inside)
{
    return TextureSlot(slot, size, size, 6, [=](int x, int y, int c) { return c == 1 && inside(x, y) ? 0xFF00 : 0; });
}
bool disc(int x, int y) { return (x - 15.5) * (x - 15.5) + (y - 15.5) * (y - 15.5) < 14.0 * 14.0; }
bool bar(int, int y) { return y >= 14 && y < 18; }

// Aperture slider 0 (the first slot), blur size, rotation, highlight,
// saturation slider (0.5 keeps the colour), working scale.
MP_Params bokeh(float size, float turn, float highlight, float saturation = 0.5f, float scale = 1.0f)
{
    MP_Params p = record(6);
    TestKernel::setSliders(p, {0.0f, size, turn, highlight, saturation, scale});
    return p;
}

class BokehTest : public ArtisticTest
{
};

// The blur keeps a flat picture within two units, whatever the highlight
// weighting and scale; the light brightens it to
// c/2 + (e + (1 - e) c + e c^5.5)/2 at highlight 0.5, e the flat blur (c).
TEST_F(BokehTest, FlatPictureBlursToItselfAndLightsUp)
{
    const TextureSlot blurAperture = aperture(68, 32, disc);
    const TextureSlot lightAperture = aperture(660, 32, disc);
    const Image flat = picture(90, 60, [](int, int, int c) { return 9000 + 20000 * c; });
    for (float highlight : {0.0f, 0.5f, 1.0f})
        for (float scale : {0.0f, 1.0f}) {
            const Image out = apply(kBlur, flat, bokeh(0.4f, 0.3f, highlight, 0.5f, scale));
            for (size_t i = 0; i < flat.data.size(); ++i)
                ASSERT_NEAR(out.data[i], flat.data[i], 2) << highlight << " " << scale << " sample " << i;
        }
    const Image lit = apply(kLight, flat, bokeh(0.4f, 0.3f, 0.5f));
    for (int c = 0; c < 3; ++c) {
        const double v = flat.at(0, 0, c) / 65535.0;
        const double expected = v / 2 + (v + (1 - v) * v + v * std::pow(v, 5.5)) / 2;
        for (int y = 0; y < 60; y += 7)
            for (int x = 0; x < 90; x += 7)
                ASSERT_NEAR(lit.at(x, y, c), 65535 * expected, 3) << c << " " << x << "," << y;
    }
}

// Without a usable aperture the kernels answer -1 and leave the destination
// as it was: an empty slot, an 8-bit texture, one wider than 255 texels.
TEST_F(BokehTest, UnusableApertureIsRefused)
{
    const Image src = TestPicture::natural(40, 30, 3);
    const Image before = TestPicture::uniform(40, 30, 77);
    MP_UI_FreeTextureData(68);
    MP_UI_FreeTextureData(660);
    const auto refused = [&](const char *kernel, const char *what) {
        Image in = src, out = before;
        MP_Params p = bokeh(0.4f, 0.0f, 0.5f);
        EXPECT_EQ(MP_UI_executeKernel(kernel, 40, 30, in.pixels(), out.pixels(), 6, 6, &p, -1, 0.0f, 1.0f), -1)
            << kernel << " " << what;
        EXPECT_EQ(firstDifference(out, before), -1) << kernel << " " << what;
    };
    refused(kBlur, "empty");
    refused(kLight, "empty");
    {
        const TextureSlot a(68, 32, 32, 3, [](int, int, int) { return 255; });
        const TextureSlot b(660, 32, 32, 3, [](int, int, int) { return 255; });
        refused(kBlur, "8-bit");
        refused(kLight, "8-bit");
    }
    {
        const TextureSlot a(68, 300, 4, 6, [](int, int, int) { return 0xFF00; });
        const TextureSlot b(660, 300, 4, 6, [](int, int, int) { return 0xFF00; });
        refused(kBlur, "300 wide");
        refused(kLight, "300 wide");
    }
}

// A bright spot spreads in the aperture's shape: a horizontal bar smears it
// sideways only, a quarter turn of the bar up and down only; rotation 0 and
// 1 give the same orientation; threads and a shared buffer change nothing.
TEST_F(BokehTest, SpotTakesTheApertureShape)
{
    const TextureSlot slot = aperture(68, 32, bar);
    const Image src = picture(200, 120, [](int x, int y, int) {
        return std::abs(x - 100) < 2 && std::abs(y - 60) < 2 ? 65535 : 3000;
    });
    const auto spread = [](const Image &img, int dx, int dy) { return img.at(100 + dx, 60 + dy, 0); };

    // Spread sideways when across, up and down otherwise.
    const auto expectShape = [&](const Image &img, bool across, const char *what) {
        for (int d : {-20, 20}) {
            EXPECT_EQ(spread(img, d, 0) > 6000, across) << what << " " << d;
            EXPECT_EQ(spread(img, 0, d) > 6000, !across) << what << " " << d;
            EXPECT_LT(across ? spread(img, 0, d) : spread(img, d, 0), 3500) << what << " " << d;
        }
    };
    const MP_Params flat = bokeh(0.4f, 0.0f, 0.5f);
    const Image level = apply(kBlur, src, flat);
    expectShape(level, true, "turn 0");
    expectShape(apply(kBlur, src, bokeh(0.4f, 1.0f, 0.5f)), true, "turn 1");
    expectShape(apply(kBlur, src, bokeh(0.4f, 0.25f, 0.5f)), false, "quarter turn");
    for (auto [threads, inPlace] : {std::pair{1, true}, {8, false}, {8, true}})
        EXPECT_EQ(firstDifference(apply(kBlur, src, flat, threads, inPlace), level), -1);
}

// Blur size 0: no window, so the result is the source through the
// reduction and enlargement; saturation 0 makes it grey.
TEST_F(BokehTest, SizeZeroAndSaturation)
{
    const TextureSlot slot = aperture(68, 32, disc);
    const Image src = picture(80, 60, [](int, int, int c) { return 10000 + 15000 * c; });
    const Image same = apply(kBlur, src, bokeh(0.0f, 0.0f, 0.5f));
    for (size_t i = 0; i < src.data.size(); ++i)
        ASSERT_NEAR(same.data[i], src.data[i], 2) << i;
    const Image grey = apply(kBlur, src, bokeh(0.0f, 0.0f, 0.5f, 0.0f));
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(grey.at(40, 30, c), (10000 + 25000 + 40000) / 3.0, 30) << c;
}

} // namespace
