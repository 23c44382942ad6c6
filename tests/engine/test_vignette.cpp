// Vignette and centre light: the neutral intensity, the position, the tint
// and the centre gamma.
#include "tone_testing.h"

namespace {

using namespace ToneTesting;

class VignetteTest : public ToneTest
{
};

MP_Params vignette(float intensity, float tint[3] = nullptr)
{
    auto p = record();
    p->p[0][0] = intensity, p->p[1][0] = 0.0f, p->p[2][0] = 0.0f;
    p->p[3][0] = 0.5f, p->p[3][1] = 0.5f;
    for (int c = 0; c < 3; ++c)
        p->p[4][2 + c] = tint ? tint[c] : 1.0f;
    TestKernel::setLayer(*p, 5);
    return *p;
}

TEST_F(VignetteTest, NeutralIntensityOnlyLiftsZeros)
{
    Image src = TestPicture::natural(40, 30, 2);
    for (int i = 0; i < 200; i += 7)
        src.data[i] = 0;
    const Image out = apply("MP_calcPixelVignette", src, vignette(0.5f));
    for (size_t i = 0; i < src.data.size(); ++i)
        ASSERT_EQ(out.data[i], src.data[i] == 0 ? 1 : src.data[i]) << i;
}

TEST_F(VignetteTest, EdgesDarkenOrBrightenAroundTheKeptPosition)
{
    const Image grey = TestPicture::uniform(32, 32, 30000);
    const Image dark = apply("MP_calcPixelVignette", grey, vignette(0.2f));
    const Image light = apply("MP_calcPixelVignette", grey, vignette(0.8f));
    EXPECT_EQ(dark.at(16, 16, 0), 30000);
    EXPECT_EQ(light.at(16, 16, 0), 30000);
    EXPECT_LT(dark.at(0, 0, 0), dark.at(8, 8, 0));
    EXPECT_LT(dark.at(8, 8, 0), 30000);
    EXPECT_GT(light.at(0, 0, 0), light.at(8, 8, 0));
    EXPECT_GT(light.at(8, 8, 0), 30000);
    // Grey tints never tint; another colour does.
    float grey3[3] = {0.3f, 0.3f, 0.3f}, red[3] = {1.0f, 0.0f, 0.0f};
    const Image src = TestPicture::natural(32, 32, 4);
    EXPECT_EQ(apply("MP_calcPixelVignette", src, vignette(0.2f, grey3)).data,
              apply("MP_calcPixelVignette", src, vignette(0.2f)).data);
    EXPECT_NE(apply("MP_calcPixelVignette", src, vignette(0.2f, red)).data,
              apply("MP_calcPixelVignette", src, vignette(0.2f)).data);
}

TEST_F(VignetteTest, CenterLightFullBrightnessWhitensTheCentre)
{
    Image src = TestPicture::natural(32, 16, 9);
    for (int c = 0; c < 3; ++c)
        src.at(16, 8, c) = 0;
    for (bool full : {false, true}) {
        auto p = record();
        p->p[0][0] = 1.0f, p->p[1][0] = 0.5f, p->p[2][0] = 1.0f;
        p->p[3][0] = 0.5f, p->p[3][1] = 0.5f;
        TestKernel::setLayer(*p, 4, full ? 1.0f : 0.0f); // blend mode 1: the lighter of both
        const Image out = apply("MP_calcPixelCenterLight", src, *p);
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(out.at(16, 8, c), 65535) << c;
        // The outer zone at neutral edge brightness keeps its gamma of 1.
        EXPECT_NEAR(out.at(0, 0, 1), src.at(0, 0, 1), 1);
    }
    auto neutral = record();
    neutral->p[0][0] = neutral->p[1][0] = 0.5f;
    neutral->p[3][0] = neutral->p[3][1] = 0.5f;
    TestKernel::setLayer(*neutral, 4);
    const Image same = apply("MP_calcPixelCenterLight", src, *neutral);
    for (size_t i = 0; i < src.data.size(); ++i)
        ASSERT_EQ(same.data[i], roundTrip(src.data[i])) << i;
}

} // namespace
