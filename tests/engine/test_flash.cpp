// Lightning flash: no bolt without length or without a line, the same bolt
// for the same slots in every run and another for another variant, the
// light staying near its course, and the five timing lines.
#include "light_testing.h"

#include <regex>
#include <sstream>

namespace {

using namespace LightTesting;

constexpr const char *kKernel = "MP_calcPixelFlash";

// Thickness, length, branching, aura, jitter, variant; course from (x1, y1)
// to (x2, y2); white light; layer slot 8.
MP_Params flash(float length, float branching, float aura, float variant, float x1 = 0.1f, float y1 = 0.2f,
                float x2 = 0.9f, float y2 = 0.8f)
{
    MP_Params p = record(8);
    TestKernel::setSliders(p, {0.1f, length, branching, aura, 0.5f, variant});
    p.p[6][0] = x1, p.p[6][1] = y1, p.p[6][2] = x2, p.p[6][3] = y2;
    p.p[7][2] = p.p[7][3] = p.p[7][4] = 1.0f;
    return p;
}

class FlashTest : public ArtisticTest
{
};

// Both add passes still run: the picture comes back through two round trips.
TEST_F(FlashTest, NoLengthOrNoLineDrawsNothing)
{
    const Image src = TestPicture::natural(120, 90, 5);
    for (const MP_Params &p : {flash(0.0009f, 0.5f, 0.5f, 0.3f), flash(0.8f, 0.5f, 0.5f, 0.3f, 0.4f, 0.6f, 0.4f, 0.6f)})
        EXPECT_EQ(firstDifference(sameForEveryRun(kKernel, src, p), roundTripped(src, 2)), -1);
}

// The same slots give the same bolt with any task count and in place; a
// variant 0.001 further gives another. Without aura the light stays within
// the thickness and jitter of its course; its branches stay near it too.
TEST_F(FlashTest, SameSlotsGiveTheSameBoltAndAnotherVariantAnother)
{
    const Image src = picture(160, 120, [](int, int, int) { return 3000; });
    const MP_Params p = flash(0.6f, 0.5f, 0.0f, 0.3f);
    const Image bolt = sameForEveryRun(kKernel, src, p);
    EXPECT_EQ(firstDifference(apply(kKernel, src, p), bolt), -1);
    MP_Params other = p;
    other.p[5][0] += 0.001f;
    const Image another = apply(kKernel, src, other);
    EXPECT_GT(differingSamples(bolt, another), 100);

    const uint16_t background = roundTrip(roundTrip(3000));
    long lit = 0;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 160; ++x)
            if (bolt.at(x, y, 1) != background) {
                ++lit;
                // Distance from the course's line, which runs from
                // (13.44, 22.56) towards (146.56, 97.44): the slots' points
                // moved 2 % outwards.
                const float ux = 133.12f, uy = 74.88f;
                const float t = ((x - 13.44f) * ux + (y - 22.56f) * uy) / (ux * ux + uy * uy);
                const float dx = x - (13.44f + ux * t), dy = y - (22.56f + uy * t);
                EXPECT_LT(dx * dx + dy * dy, 40.0f * 40.0f) << x << "," << y;
            }
    EXPECT_GT(lit, 100);
}

// An aura adds the softened streaks: more pixels lit than by the streaks
// alone, and a layer opacity mixes the effect with the source.
TEST_F(FlashTest, AuraSpreadsTheLightAndOpacityMixes)
{
    const Image src = picture(160, 120, [](int, int, int) { return 3000; });
    const uint16_t background = roundTrip(roundTrip(3000));
    const auto litPixels = [&](const Image &img) {
        long n = 0;
        for (int y = 0; y < 120; ++y)
            for (int x = 0; x < 160; ++x)
                n += img.at(x, y, 0) != background;
        return n;
    };
    const Image streaks = apply(kKernel, src, flash(0.6f, 0.0f, 0.0f, 0.2f));
    const Image aura = sameForEveryRun(kKernel, src, flash(0.6f, 0.0f, 0.6f, 0.2f));
    EXPECT_GT(litPixels(aura), 2 * litPixels(streaks));

    MP_Params half = flash(0.6f, 0.0f, 0.6f, 0.2f);
    TestKernel::setLayer(half, 8, 0.0f, 50.0f);
    const Image mixed = sameForEveryRun(kKernel, src, half);
    for (size_t i = 0; i < src.data.size(); ++i)
        ASSERT_NEAR(mixed.data[i], (3000 + aura.data[i]) / 2.0, 1.5) << "sample " << i;
}

// Every run prints the times of its five stages in fixed formats.
TEST_F(FlashTest, PrintsTheTimesOfItsFiveStages)
{
    const Image src = TestPicture::natural(64, 48, 1);
    testing::internal::CaptureStdout();
    apply(kKernel, src, flash(0.5f, 0.5f, 0.3f, 0.1f));
    std::istringstream lines(testing::internal::GetCapturedStdout());
    std::string line;
    std::vector<std::string> stages;
    const std::regex timing(R"( *[0-9]+\.[0-9]{2} ms (.*)\r)");
    while (std::getline(lines, line)) {
        std::smatch m;
        if (std::regex_match(line, m, timing))
            stages.push_back(m[1]);
    }
    const std::vector<std::string> expected = {"Clear Buffer", "Calc Streaks", "Add Streaks to Image",
                                               "gauss-soften Aura", "Add Aura to Image"};
    EXPECT_EQ(stages, expected);
}

} // namespace
