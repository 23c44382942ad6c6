// Tilt-shift: a sharp band along a line, a plain window mean growing with
// the distance from it, and a colour curve that keeps each channel sum.
#include "artistic_testing.h"

#include <algorithm>
#include <cstdlib>

namespace {

using namespace ArtisticTesting;

constexpr const char *kTilt = "MP_calcPixelTiltShift";

// Focus line through (x1, y1) and (x2, y2), relative coordinates.
MP_Params tiltShift(float radius, float sharpness, float colour, float x1, float y1, float x2, float y2)
{
    MP_Params p = record(4);
    TestKernel::setSliders(p, {radius, sharpness, colour});
    p.p[3][0] = x1, p.p[3][1] = y1, p.p[3][2] = x2, p.p[3][3] = y2;
    return p;
}

// A horizontal line through the middle.
MP_Params middleLine(float radius, float sharpness = 1.0f, float colour = 0.5f)
{
    return tiltShift(radius, sharpness, colour, 0.0f, 0.5f, 1.0f, 0.5f);
}

// The plain mean of channel c over the window of (x, y); -1 when the window
// holds no sample.
double windowMean(const Image &src, const MP_Params &p, int x, int y, int c)
{
    double sum = 0;
    int n = 0;
    forEachWindowSample(src.width, src.height, p, x, y, [&](int u, int v) { sum += src.at(u, v, c), ++n; });
    return n ? sum / n : -1.0;
}

class TiltShiftTest : public ArtisticTest
{
};

// A flat grey picture stays flat within two units in both passes, at small
// and large radii and for any colour curve.
TEST_F(TiltShiftTest, FlatGreyStaysFlat)
{
    const Image flat = TestPicture::uniform(70, 50, 31000);
    for (float radius : {0.0f, 0.05f, 0.3f})
        for (float colour : {0.0f, 0.5f, 1.0f})
            for (float opacity : {100.0f, 99.99f}) {
                MP_Params p = middleLine(radius, 0.4f, colour);
                TestKernel::setLayer(p, 4, 0.0f, opacity);
                const Image out = apply(kTilt, flat, p);
                for (size_t i = 0; i < out.data.size(); ++i)
                    ASSERT_NEAR(out.data[i], flat.data[i], 2)
                        << radius << " " << colour << " " << opacity << " sample " << i;
            }
}

// With the line far outside the picture every pixel takes the full blur:
// each one becomes the plain mean of its window, clipped at the edges
// (grey values, so the colour curve keeps them). Radii 6 and 40 (loop step
// above 1); threads and a shared buffer change nothing.
TEST_F(TiltShiftTest, FullBlurIsThePlainWindowMean)
{
    const Image noise = TestPicture::natural(97, 61, 11);
    const Image src = picture(97, 61, [&](int x, int y, int) { return noise.at(x, y, 1); });
    for (float pixels : {6.0f, 40.0f}) {
        SCOPED_TRACE(pixels);
        MP_Params p = tiltShift(radiusSlider(pixels), 0.5f, 0.5f, 0.0f, -5.0f, 1.0f, -5.0f);
        const Image out = apply(kTilt, src, p);
        TestKernel::buildWindow(kTilt, p);
        for (int y = 0; y < 61; ++y)
            for (int x = 0; x < 97; ++x) {
                const double m = windowMean(src, p, x, y, 0);
                const double expected = m < 0 ? src.at(x, y, 0) : m;
                ASSERT_NEAR(out.at(x, y, 0), expected, 1.5) << x << "," << y;
                ASSERT_EQ(out.at(x, y, 1), out.at(x, y, 0));
            }
        for (auto [threads, inPlace] : {std::pair{1, true}, {8, false}, {8, true}})
            EXPECT_EQ(firstDifference(apply(kTilt, src, p, threads, inPlace), out), -1);
    }
}

// A horizontal line through the middle: grey pixels near it keep their
// value, a black pixel on it stays black, the top and bottom rows lose the
// pattern's contrast.
TEST_F(TiltShiftTest, BandAlongTheLineStaysSharp)
{
    const Image src = picture(80, 60, [](int x, int y, int) {
        if (y == 30 && x == 40)
            return 0;
        return (x / 2) % 2 ? 50000 : 10000;
    });
    for (bool full : {false, true}) {
        MP_Params p = middleLine(radiusSlider(5.0f));
        if (full)
            TestKernel::setLayer(p, 4, 0.0f, 99.99f);
        const Image out = apply(kTilt, src, p);
        for (int y = 26; y <= 34; ++y) // within 0.07 of the line, far inside the band
            for (int x = 0; x < 80; ++x)
                ASSERT_NEAR(out.at(x, y, 0), src.at(x, y, 0), 2) << full << " " << x << "," << y;
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(out.at(40, 30, c), 0);
        for (int y : {0, 59}) {
            int lo = 65535, hi = 0;
            for (int x = 10; x < 70; ++x)
                lo = std::min<int>(lo, out.at(x, y, 0)), hi = std::max<int>(hi, out.at(x, y, 0));
            EXPECT_LT(hi - lo, 20000) << full << " row " << y;
        }
    }
}

// The colour curve keeps each channel sum: at 0 a coloured pixel on the line
// turns grey, at 1 its channels move apart.
TEST_F(TiltShiftTest, ColourCurveKeepsTheChannelSum)
{
    const Image src = picture(40, 40, [](int, int, int c) { return 8000 + 6000 * c; });
    const Image grey = apply(kTilt, src, middleLine(0.02f, 1.0f, 0.0f));
    const Image vivid = apply(kTilt, src, middleLine(0.02f, 1.0f, 1.0f));
    const int sum = 8000 + 14000 + 20000;
    for (int c = 0; c < 3; ++c)
        EXPECT_NEAR(grey.at(20, 20, c), sum / 3, 2) << c;
    EXPECT_NEAR(vivid.at(20, 20, 0) + vivid.at(20, 20, 1) + vivid.at(20, 20, 2), sum, 4);
    EXPECT_LT(vivid.at(20, 20, 0), 8000);
    EXPECT_GT(vivid.at(20, 20, 2), 20000);
}

} // namespace
