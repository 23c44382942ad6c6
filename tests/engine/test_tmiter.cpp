// Iterative tone mapping: rounds of Fattal and soft steps on a working
// image, the curve that mixes it back toward the source, and the merge
// through the layer slot.
#include "MP_calc.h"
#include "failing_alloc.h"
#include "kernelparams.h"
#include "kernels/tonemap/MP_tonemap.h"
#include "testpicture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using TestPicture::Image;

const char *const kIterative[] = {"MP_calcPixelTMiterHDbrillance", "MP_calcPixelTMiterHDcontrast",
                                  "MP_calcPixelTMiterbrillance", "MP_calcPixelTMitercontrast"};

class ToneMapIterTest : public FailingAlloc::Test
{
protected:
    void SetUp() override
    {
        FailingAlloc::Test::SetUp();
        MP_UI_Init("", 4);
        _category = -1;
    }
    void TearDown() override
    {
        MP_UI_SetIdealThreadCount(4);
        MP_UI_Release();
        FailingAlloc::Test::TearDown();
    }

    static std::unique_ptr<MP_Params> controls(const Image &img, float curve, float opacity = 100.0f)
    {
        auto p = TestKernel::makeParams(img.width, img.height);
        p->p[0][0] = 0.02f; // "Radius"
        p->p[1][0] = 0.8f;  // strength
        p->p[2][0] = 0.25f; // light compression
        TestKernel::setFlatCurve(*p, 5, curve);
        TestKernel::setLayer(*p, 6, 0.0f, opacity);
        p->tmedgeprotectexp = 1.0f;
        p->tmedgeprotectmul = 0.5f;
        return p;
    }
    static Image run(const char *kernel, Image &src, MP_Params &p, int threads = 4)
    {
        MP_UI_SetIdealThreadCount(threads);
        Image out;
        EXPECT_EQ(TestKernel::run(kernel, src, out, p), 0) << kernel;
        return out;
    }
};

TEST_F(ToneMapIterTest, CurveDecidesHowMuchOfTheRoundsReachesThePicture)
{
    Image img = TestPicture::natural(40, 70, 13);
    for (const char *kernel : kIterative) {
        SCOPED_TRACE(kernel);
        // Curve at 0: the source itself; at half opacity through the layer
        // merge, its normal conversion.
        auto p = controls(img, 0.0f);
        EXPECT_EQ(run(kernel, img, *p).data, img.data);
        p = controls(img, 0.0f, 50.0f);
        const Image half = run(kernel, img, *p);
        for (size_t i = 0; i < img.data.size(); ++i)
            ASSERT_EQ(half.data[i], (int)((float)img.data[i] * 1.5259022e-05f * 65535.0f)) << i;

        // Curve at 1: the rounds' result, the same on one and eight threads.
        p = controls(img, 1.0f);
        const Image one = run(kernel, img, *p, 1);
        int changed = 0;
        for (size_t i = 0; i < img.data.size(); ++i)
            changed = std::max(changed, std::abs((int)one.data[i] - (int)img.data[i]));
        EXPECT_GT(changed, 1000);
        EXPECT_EQ(run(kernel, img, *p, 8).data, one.data);
    }
}

TEST_F(ToneMapIterTest, SplineBlendMixesByTheCurveInFourteenBits)
{
    const std::vector<unsigned short> source{10000, 20000, 30000, 0, 65535, 1000};
    const std::vector<unsigned short> working{50000, 0, 30001, 65535, 0, 1001};
    const struct {
        float curve;
        int m; // trunc(curve x 16384), 0 when the blend is skipped
    } cases[] = {{1.0f, 16384}, {0.9995f, 16384}, {0.999f, 16367}, {0.5f, 8192}, {0.0f, 0}};
    for (const auto &c : cases) {
        auto p = TestKernel::makeParams(2, 1);
        TestKernel::setFlatCurve(*p, 5, c.curve);
        std::vector<unsigned short> w = working;
        MP_TMiterSplineBlend(2, 1, source.data(), w.data(), p.get());
        for (size_t i = 0; i < w.size(); ++i)
            EXPECT_EQ(w[i], c.m == 16384 ? working[i] : (source[i] * (16384 - c.m) + working[i] * c.m) >> 14)
                << "curve " << c.curve << " sample " << i;
    }
}

TEST_F(ToneMapIterTest, MissingBufferLeavesTheDestination)
{
    Image img = TestPicture::natural(21, 13, 3);
    auto p = controls(img, 1.0f);
    TestKernel::buildWindow(kIterative[0], *p);
    const size_t plane = (size_t)21 * 13 * 2, image = plane * 3;
    const struct {
        size_t bytes;
        int n;
    } cases[] = {{plane, 1}, {image, 1}, {image, 2}}; // work, colour, working image
    for (const auto &c : cases) {
        Image out = TestPicture::uniform(21, 13, 77);
        {
            FailingAlloc::Scope fail(c.bytes, c.n);
            EXPECT_EQ(MP_UI_executeKernel(kIterative[0], 21, 13, img.pixels(), out.pixels(), 6, 6, p.get(), -1, 0.0f,
                                          1.0f),
                      -1);
            EXPECT_TRUE(FailingAlloc::fired()) << c.bytes << " #" << c.n;
        }
        EXPECT_EQ(out.data, TestPicture::uniform(21, 13, 77).data);
    }
}

} // namespace
