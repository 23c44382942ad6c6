// Light paint: edges keep their own colours, one layer is the sharp edge
// image, more layers spread the glow, the colour slot moves the glow
// towards grey, the geometry keeps pixels outside it, and a failed buffer
// changes nothing.
#include "light_testing.h"

#include <cmath>

namespace {

using namespace LightTesting;

constexpr const char *kKernel = "MP_calcPixelLightPaint";

// Intensity, threshold, glow colour, layers, photograph kept; layer slot 5
// at mode 0 and 100 %.
MP_Params lightPaint(float intensity, float threshold, float colour, float layers, float kept)
{
    MP_Params p = record(5);
    TestKernel::setSliders(p, {intensity, threshold, colour, layers, kept});
    return p;
}

// A black picture with one vertical step to (r, g, b) at column 48.
Image colourStep(int r, int g, int b)
{
    const int level[3] = {r, g, b};
    return picture(96, 24, [=](int x, int, int c) { return x >= 48 ? level[c] : 0; });
}

class LightPaintTest : public ArtisticTest
{
};

// No edges, no glow: keeping all of the photograph gives it back through
// the round trip, whatever the other controls say.
TEST_F(LightPaintTest, FlatPictureKeptWholeIsTheRoundTrip)
{
    const Image src = picture(40, 30, [](int, int, int c) { return 20000 + 9000 * c + 257; });
    for (float intensity : {0.0f, 1.0f})
        for (float colour : {0.0f, 0.5f, 1.0f})
            for (float layers : {0.0f, 1.0f}) {
                const Image out = sameForEveryRun(kKernel, src, lightPaint(intensity, 0.0f, colour, layers, 1.0f));
                EXPECT_EQ(firstDifference(out, roundTripped(src)), -1) << intensity << " " << colour << " " << layers;
            }
}

// One layer is the sharp edge image: on a step from black to grey only the
// first bright column glows (the dark side keeps its own black), with the
// gradient 5 x (step / 65535) of the 3-1 weighted difference, the layer gain
// 0.3 and the intensity 6 x p[0] x 0.7.
TEST_F(LightPaintTest, OneLayerIsTheSharpEdgeImage)
{
    const int step = 6553;
    const Image out = apply(kKernel, colourStep(step, step, step), lightPaint(0.5f, 0.0f, 0.5f, 0.0f, 0.0f), 8);
    const double u = std::min(1.0, 5.0 * step / 65535.0);
    const double glow = std::floor(std::floor(step * u) * 0.3);
    const double expected = std::floor(65535.0 * glow / 65535.0 * 6.0 * 0.5 * 0.7);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            for (int c = 0; c < 3; ++c) {
                if (x == 48)
                    ASSERT_NEAR(out.at(x, y, c), expected, 2) << x << "," << y;
                else
                    ASSERT_EQ(out.at(x, y, c), 0) << x << "," << y;
            }
}

// Every further layer adds the edges blurred once more: ten layers reach
// far beside the edge, where one layer leaves black.
TEST_F(LightPaintTest, MoreLayersSpreadTheGlow)
{
    const Image src = colourStep(30000, 30000, 30000);
    const Image one = apply(kKernel, src, lightPaint(0.5f, 0.0f, 0.5f, 0.0f, 0.0f));
    const Image ten = apply(kKernel, src, lightPaint(0.5f, 0.0f, 0.5f, 1.0f, 0.0f));
    for (int x : {28, 68}) {
        EXPECT_EQ(one.at(x, 12, 1), 0) << x;
        EXPECT_GT(ten.at(x, 12, 1), 0) << x;
    }
}

// The colour slot: 0 gives a grey glow (all channels alike), 0.5 the edge's
// own colour, 1 pushes it away from grey.
TEST_F(LightPaintTest, ColourSlotMovesTheGlowTowardsGrey)
{
    const Image src = colourStep(30000, 15000, 5000);
    const Image grey = apply(kKernel, src, lightPaint(0.3f, 0.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_GT(grey.at(48, 5, 0), 0);
    EXPECT_EQ(grey.at(48, 5, 0), grey.at(48, 5, 1));
    EXPECT_EQ(grey.at(48, 5, 1), grey.at(48, 5, 2));

    const Image own = apply(kKernel, src, lightPaint(0.3f, 0.0f, 0.5f, 0.0f, 0.0f));
    const Image pushed = apply(kKernel, src, lightPaint(0.3f, 0.0f, 1.0f, 0.0f, 0.0f));
    EXPECT_NEAR(own.at(48, 5, 0), 6.0 * own.at(48, 5, 2), 12.0);
    EXPECT_GT(pushed.at(48, 5, 0), own.at(48, 5, 0));
    EXPECT_LT(pushed.at(48, 5, 2), own.at(48, 5, 2));
}

// With a geometry set the pixels outside it keep the photograph (through
// the round trip); the same bytes come with any task count and in place.
TEST_F(LightPaintTest, GeometryAndLayerModeGiveTheSameBytesInEveryRun)
{
    const Image src = TestPicture::natural(120, 80, 4);
    MP_Params p = lightPaint(0.8f, 0.05f, 0.3f, 0.4f, 0.6f);
    setGeometryEllipse(p, 6, 0.2f, 0.9f, 0.25f, 0.5f);
    const Image out = sameForEveryRun(kKernel, src, p);
    long changedInside = 0;
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x)
            for (int c = 0; c < 3; ++c) {
                if (x >= 75)
                    ASSERT_EQ(out.at(x, y, c), roundTrip(src.at(x, y, c))) << x << "," << y;
                else if (x > 10 && x < 45)
                    changedInside += out.at(x, y, c) != roundTrip(src.at(x, y, c));
            }
    EXPECT_GT(changedInside, 0);

    MP_Params layered = lightPaint(0.8f, 0.05f, 0.7f, 0.2f, 0.5f);
    TestKernel::setLayer(layered, 5, 3.0f, 70.0f);
    EXPECT_NE(firstDifference(sameForEveryRun(kKernel, src, layered), src), -1);
}

// Both picture-sized buffers are had before anything is written: when the
// second (the edge image) is refused the destination stays as it was.
TEST_F(LightPaintTest, NoMemoryForTheEdgeImageLeavesTheDestination)
{
    Image in = TestPicture::natural(53, 41, 1), out = TestPicture::uniform(53, 41, 77);
    MP_Params p = lightPaint(0.5f, 0.1f, 0.5f, 0.5f, 0.5f);
    FailingAlloc::Scope fail((size_t)53 * 41 * 6, 2);
    EXPECT_EQ(MP_UI_executeKernel(kKernel, 53, 41, in.pixels(), out.pixels(), 6, 6, &p, -1, 0.0f, 1.0f), -1);
    EXPECT_TRUE(FailingAlloc::fired());
    EXPECT_EQ(firstDifference(out, TestPicture::uniform(53, 41, 77)), -1);
}

} // namespace
