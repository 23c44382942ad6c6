// Chromatic correction: each channel scaled about the centre by its own
// factor, a common zoom from the largest setting above the middle, black
// where a channel's position leaves the picture, layer and geometry blending.
#include "artistic_testing.h"

#include <cmath>
#include <cstdlib>

namespace {

using namespace ArtisticTesting;

constexpr const char *kKernel = "MP_calcPixelChromaticZoom";

MP_Params controls(float green, float blue, float red, float cx = 0.5f, float cy = 0.5f)
{
    MP_Params p = record(5);
    p.p[0][0] = green;
    p.p[1][0] = blue;
    p.p[2][0] = red;
    p.p[4][0] = cx;
    p.p[4][1] = cy;
    return p;
}

// Every 16-bit value once in each channel, in three different orders.
Image everyValue()
{
    return picture(256, 256, [](int x, int y, int c) {
        const int v = y * 256 + x;
        return c == 0 ? v : c == 1 ? 65535 - v : (v * 7) & 0xFFFF;
    });
}

struct RunMode {
    int threads;
    bool inPlace;
};
const RunMode kRuns[] = {{1, false}, {1, true}, {8, false}, {8, true}};

class ChromaticZoomTest : public ArtisticTest
{
};

TEST_F(ChromaticZoomTest, MiddleSettingsGiveEverySampleBackThroughTheUnitScale)
{
    const Image src = everyValue();
    for (const RunMode &r : kRuns) {
        const Image out = apply(kKernel, src, controls(0.5f, 0.5f, 0.5f), r.threads, r.inPlace);
        for (size_t i = 0; i < src.data.size(); ++i)
            ASSERT_EQ(out.data[i], roundTrip(src.data[i])) << "sample " << i << ", threads " << r.threads;
    }
}

// Red below the middle scales red alone and raises no zoom: green and blue
// stay, red moves except at the centre.
TEST_F(ChromaticZoomTest, RedBelowTheMiddleChangesRedAlone)
{
    const Image src = everyValue();
    const Image reference = apply(kKernel, src, controls(0.5f, 0.5f, 0.0f), 1, false);
    bool redMoved = false;
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x) {
            ASSERT_EQ(reference.at(x, y, 1), roundTrip(src.at(x, y, 1))) << x << "," << y;
            ASSERT_EQ(reference.at(x, y, 2), roundTrip(src.at(x, y, 2))) << x << "," << y;
            redMoved |= reference.at(x, y, 0) != roundTrip(src.at(x, y, 0));
        }
    EXPECT_TRUE(redMoved);
    EXPECT_EQ(reference.at(128, 128, 0), roundTrip(src.at(128, 128, 0)));
    for (const RunMode &r : kRuns)
        EXPECT_EQ(firstDifference(apply(kKernel, src, controls(0.5f, 0.5f, 0.0f), r.threads, r.inPlace), reference),
                  -1);
}

// Green at the middle keeps its own factor 0, so its samples show the
// common zoom alone: position cx + (x - cx) / Z on a ramp across the width.
TEST_F(ChromaticZoomTest, CommonZoomFollowsTheLargestSettingAboveTheMiddle)
{
    const Image src = picture(300, 40, [](int x, int, int) { return 1000 + 200 * x; });
    struct Case {
        float blue, red, zoom;
    };
    const Case cases[] = {
        {1.0f, 0.5f, 1.015f},   {0.0f, 0.5f, 1.0f},   {0.0f, 0.0f, 1.0f},
        {0.5f, 0.75f, 1.00375f}, {0.9f, 0.75f, 1.0096f}, {0.0f, 1.0f, 1.015f},
    };
    for (const Case &c : cases) {
        MP_Params p = controls(0.5f, c.blue, c.red);
        p.p[3][0] = 1.0f; // the hidden zoom slider is not read
        const Image out = apply(kKernel, src, p);
        const double cx = 150.0;
        for (int y = 0; y < src.height; y += 13)
            for (int x = 0; x < src.width; ++x) {
                const double expected = 1000.0 + 200.0 * (cx + (x - cx) / c.zoom);
                ASSERT_NEAR(out.at(x, y, 1), expected, 2.0) << "blue " << c.blue << " red " << c.red << " x " << x;
            }
    }
}

// With the centre in the top left corner, red above the middle samples the
// far corner beyond the picture: red turns black there, green does not.
TEST_F(ChromaticZoomTest, ChannelLeavingThePictureTurnsBlack)
{
    const Image src = picture(200, 150, [](int, int, int) { return 40000; });
    const Image out = apply(kKernel, src, controls(0.5f, 0.5f, 1.0f, 0.0f, 0.0f));
    EXPECT_EQ(out.at(199, 149, 0), 0);
    EXPECT_EQ(out.at(199, 149, 1), roundTrip(40000));
    EXPECT_EQ(out.at(0, 0, 0), roundTrip(40000));
}

// An additive set over the left part: pixels outside it keep the source
// after the unit round trip, the layer opacity mixes inside it.
TEST_F(ChromaticZoomTest, GeometryAndLayerLimitTheCorrection)
{
    const Image src = everyValue();
    MP_Params p = controls(0.2f, 1.0f, 0.0f);
    TestKernel::setLayer(p, 5, 0.0f, 60.0f);
    const float set[8] = {1.0f, 0.2f, 0.9f, 1.0f, 1.0f, 1.0f, 0.25f, 0.5f};
    std::copy(set, set + 8, p.p[6]);
    const Image reference = apply(kKernel, src, p, 1, false);
    bool changedInside = false;
    for (int y = 0; y < src.height; ++y)
        for (int x = 0; x < src.width; ++x)
            for (int c = 0; c < 3; ++c) {
                if (x >= 160)
                    ASSERT_EQ(reference.at(x, y, c), roundTrip(src.at(x, y, c))) << x << "," << y;
                else if (x > 20 && x < 100)
                    changedInside |= reference.at(x, y, c) != roundTrip(src.at(x, y, c));
            }
    EXPECT_TRUE(changedInside);
    for (const RunMode &r : kRuns)
        EXPECT_EQ(firstDifference(apply(kKernel, src, p, r.threads, r.inPlace), reference), -1);
}

} // namespace
