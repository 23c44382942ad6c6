// Mask operators in a running stack: the later operators act only where the
// mask lets them, removing the mask lets them act everywhere, and no store
// outlives the run.
#include "app/processing_fixture.h"

#include "MP_masks.h"

using namespace ProcessingTest;

namespace {

class MaskStack : public Fixture
{
};

// "Maske - MinMax" with its definition's defaults: "Schwarzpunkt",
// "Weißpunkt", "Maske glätten", "Luminanz addieren", "Maske invertieren",
// "Maske anzeigen", layer, geometry.
SOperator minMax(float smoothing = 0.10f)
{
    return makeOperator("MP_calcPixelMaskMinMax", {slider(0.251f), slider(0.750f), slider(smoothing), slider(0.5f),
                                                   slider(0.0f), slider(0.0f), combo(0.0f, 100.0f), geometry()});
}

// Left half around grey 8000, right half around 30000.
TestPicture::Image darkAndMid(int w, int h)
{
    auto img = TestPicture::flatNoisy(w, h, 8000, 1000.0f, 23);
    const auto right = TestPicture::flatNoisy(w, h, 30000, 1000.0f, 29);
    for (int y = 0; y < h; ++y)
        for (int x = w / 2; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                img.at(x, y, c) = right.data[((size_t)y * w + x) * 3 + c];
    return img;
}

// The denoise acts on the right half only. Smoothing the mask reaches as far
// into the left half as its radius (5 pixels at the default, none at 0).
TEST_F(MaskStack, DenoiseAfterAMinMaxMaskLeavesTheDarkHalfExactly)
{
    const int w = 96, h = 64;
    const struct {
        float smoothing;
        int reach;
    } cases[] = {{0.10f, 5}, {0.0f, 0}};
    for (const auto &c : cases) {
        auto img = darkAndMid(w, h);
        prepare(img);
        CPostProcessing stack;
        stack.m_vecOperators.push_back(minMax(c.smoothing));
        stack.m_vecOperators.push_back(lumHD(0.5f, 0.3f));
        stack.Process(w, h, false);
        TestPicture::Image out;
        out.width = w;
        out.height = h;
        out.data = mainBuffer();
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w / 2 - c.reach; ++x)
                for (int ch = 0; ch < 3; ++ch)
                    ASSERT_EQ(out.at(x, y, ch), img.at(x, y, ch)) << x << "," << y << " smoothing " << c.smoothing;
        double m0, s0, m1, s1;
        TestPicture::stats(img, 1, w / 2 + 8, 8, w - 8, h - 8, m0, s0);
        TestPicture::stats(out, 1, w / 2 + 8, 8, w - 8, h - 8, m1, s1);
        EXPECT_LT(s1, 0.5 * s0) << "smoothing " << c.smoothing;
        EXPECT_EQ(MP_FXMaskBufferGetImage(), nullptr);
    }
}

// A mask operator that selects nothing holds back every later operator,
// until "Maske entfernen" empties the store.
TEST_F(MaskStack, RemovingTheMaskLetsLaterOperatorsActEverywhere)
{
    stubs.bind("MP_calcPixelSharpen");
    const SOperator brighten = makeOperator("MP_calcPixelSharpen", {slider(0.5f)});
    const SOperator remove = makeOperator("MP_calcPixelMaskRemove", {});
    SOperator nothing = minMax(0.0f);
    nothing.vecParameters[0].pfValues[0] = 0.9f; // a band above the picture's light
    nothing.vecParameters[1].pfValues[0] = 1.0f;

    const struct {
        std::vector<SOperator> ops;
        int added;
    } cases[] = {
        {{nothing, brighten}, 0},
        {{nothing, remove, brighten}, 500},
        {{brighten}, 500},
    };
    for (const auto &c : cases) {
        auto img = TestPicture::uniform(24, 16, 20000);
        prepare(img);
        CPostProcessing stack;
        for (const SOperator &op : c.ops)
            stack.m_vecOperators.push_back(op);
        stack.Process(24, 16, false);
        const auto out = mainBuffer();
        EXPECT_TRUE(std::all_of(out.begin(), out.end(), [&](unsigned short v) { return v == 20000 + c.added; }))
            << c.ops.size() << " operators, first " << out[0];
        EXPECT_EQ(MP_FXMaskBufferGetImage(), nullptr);
    }
}

} // namespace
