// Global merge weights, rescaling of decoded images and the RAW geometry.
#include "app/document/series_fixture.h"
#include "document/freeimageio.h"
#include "document/rawmoduledata.h"

#include <cmath>

using namespace SeriesFixture;

namespace {

class WeightsTest : public Base
{
protected:
    void SetUp() override
    {
        Base::SetUp();
        // Weights whose 8-bit forms add up to 256: a grey v has luminance v / 65536.
        MP_UI_SetLuminanzConvRGB(0.25f, 0.5f, 0.25f);
    }
    void grey(CExposureSeries &series, std::initializer_list<float> luminances)
    {
        int i = 0;
        for (float l : luminances)
            add(series, TestPicture::uniform(300, 260, (uint16_t)std::min(65535.0f, std::round(l * 65536.0f))),
                QStringLiteral("g%1.tif").arg(i++));
    }
    static std::vector<float> weights(const CExposureSeries &series)
    {
        std::vector<float> w;
        for (const CExposure *e : series.m_vecExposures)
            w.push_back(e->m_fGlobalWeight);
        return w;
    }
};

void expectNear(const std::vector<float> &actual, const std::vector<float> &expected, float tolerance)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], tolerance) << "exposure " << i;
}

TEST_F(WeightsTest, Presets)
{
    {
        CExposureSeries series;
        grey(series, {0.4f, 0.9f, 0.0f});
        series.CalcGlobalHDRWeights(2);
        expectNear(weights(series), {1.0f, 0.2929f, 0.3675f}, 3e-3f);
        series.CalcGlobalHDRWeights(0);
        series.CalcGlobalHDRWeights(8);
        expectNear(weights(series), {1.0f, 0.2929f, 0.3675f}, 3e-3f);
        series.CalcGlobalHDRWeights(1);
        expectNear(weights(series), {0.5f, 0.5f, 0.5f}, 0.0f);
    }
    {
        CExposureSeries series;
        grey(series, {0.2f, 0.3f, 0.4f});
        series.CalcGlobalHDRWeights(5);
        expectNear(weights(series), {0.5613f, 1.0f, 0.5613f}, 1e-4f); // without a master: the middle one
        series.m_vecExposures[1]->m_bMaster = true;
        series.CalcGlobalHDRWeights(5);
        expectNear(weights(series), {0.5613f, 1.0f, 0.5613f}, 1e-4f);
    }
    {
        CExposureSeries series;
        grey(series, {0.3f, 0.3f, 0.3f});
        series.CalcGlobalHDRWeights(6);
        expectNear(weights(series), {0.1778f, 0.1778f, 0.1778f}, 1e-4f);
        series.CalcGlobalHDRWeights(7);
        expectNear(weights(series), {1.0f, 1.0f, 1.0f}, 1e-6f);
    }
    {
        CExposureSeries series;
        grey(series, {0.2f, 0.6f});
        series.CalcGlobalHDRWeights(7);
        expectNear(weights(series), {1.0f, 0.2f}, 1e-3f);
    }
}

TEST_F(WeightsTest, CongruencePresetsWithAndWithoutMaster)
{
    CExposureSeries series;
    add(series, TestPicture::natural(300, 260, 41), QStringLiteral("a.tif"));
    add(series, TestPicture::natural(300, 260, 41), QStringLiteral("b.tif"));
    add(series, TestPicture::stepEdge(300, 260, 40, 1000, 60000), QStringLiteral("c.tif"));
    for (CExposure *e : series.m_vecExposures)
        e->m_fGlobalWeight = 0.123f;
    // No master: nothing to compare with, every exposure counts as congruent.
    series.CalcGlobalHDRWeights(3);
    expectNear(weights(series), {1.0f, 1.0f, 1.0f}, 0.0f);

    series.SetMaster(series.m_vecExposures[0]);
    series.CalcGlobalHDRWeights(3);
    const std::vector<float> w = weights(series);
    EXPECT_EQ(w[0], 1.0f) << "the master";
    EXPECT_NEAR(w[1], 1.0f, 1e-3f) << "the same picture";
    EXPECT_LT(w[2], 0.5f) << "another picture";
    series.CalcGlobalHDRWeights(4);
    EXPECT_EQ(weights(series)[0], 1.0f);
    EXPECT_LT(weights(series)[2], w[2] + 1e-6f);
}

class RescaleTest : public Base
{
protected:
    static void scale(int percent, int method = 1)
    {
        SLoadDevelopmentOptions o;
        o.iScalePercent = percent;
        o.iScaleMethod = method;
        SetLoadDevelopmentOptions(o);
    }
    static std::pair<unsigned, unsigned> size(FIBITMAP *b) { return {FreeImage_GetWidth(b), FreeImage_GetHeight(b)}; }
};

std::vector<FIBITMAP *> g_released;
void noteRelease(FIBITMAP *b) { g_released.push_back(b); }

TEST_F(RescaleTest, SizesFromTheRawDevelopmentScale)
{
    g_released.clear();
    SetFreeImageReleaseObserver(noteRelease);
    scale(100);
    FIBITMAP *b = FreeImage_Allocate(6000, 4000, 24);
    testing::internal::CaptureStdout();
    EXPECT_EQ(CExposureSeries::RescaleFreeImage(b, -1.0f, -1, -1), b);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << "nothing to do, nothing printed";

    scale(50, 0);
    FIBITMAP *half = CExposureSeries::RescaleFreeImage(b, -1.0f, -1, -1);
    EXPECT_EQ(size(half), std::make_pair(4200u, 2800u));
    EXPECT_EQ(g_released, std::vector<FIBITMAP *>{b}) << "the source is released once";
    FreeImage_Unload(half);

    scale(25);
    FIBITMAP *small = CExposureSeries::RescaleFreeImage(FreeImage_Allocate(300, 200, 24), -1.0f, -1, -1);
    EXPECT_EQ(size(small), std::make_pair(375u, 250u)) << "grown until the short side reaches 250";
    FIBITMAP *exact = CExposureSeries::RescaleFreeImage(small, -1.0f, 1024, 768);
    EXPECT_EQ(size(exact), std::make_pair(1024u, 768u));
    FreeImage_Unload(exact);

    host.pluginType = QStringLiteral("FILTER"); // the host's filter keeps the size
    FIBITMAP *filter = FreeImage_Allocate(600, 400, 24);
    EXPECT_EQ(CExposureSeries::RescaleFreeImage(filter, -1.0f, -1, -1), filter);
    FreeImage_Unload(filter);
    EXPECT_EQ(CExposureSeries::RescaleFreeImage(nullptr, -1.0f, 10, 10), nullptr);
    SetFreeImageReleaseObserver(nullptr);
}

TEST(RawGeometry, MinimumSizeAndActivity)
{
    unsigned w = 0, h = 0;
    CExposureSeries::CalcRAWAdjustMinimumSize(6000, 4000, &w, &h);
    EXPECT_EQ(w, 180u);
    EXPECT_EQ(h, 120u);
    CExposureSeries::CalcRAWAdjustMinimumSize(150, 2000, &w, &h);
    EXPECT_EQ(w, 150u);
    EXPECT_EQ(h, 2000u);

    using R = SRawModuleData;
    struct Case {
        R::EValueFloat value;
        float v;
        bool active;
    };
    const Case cases[] = {
        {R::eDISTORTION_LENS, 0.50005f, false}, {R::eDISTORTION_LENS, 0.5002f, true},
        {R::eDISTORTION_ZOOM, 0.5009f, false},  {R::eDISTORTION_ZOOM, 0.501f, false},
        {R::eDISTORTION_ZOOM, 0.5011f, true},   {R::eDISTORTION_ROTATE, 0.4998f, true},
        {R::eDISTORTION_VIGNETTE, 0.9f, false}, {R::eDISTORTION_SCROLLV, std::nanf(""), false},
        {R::eDISTORTION_TRAPEZH, 7.0f, true},
    };
    for (const Case &c : cases) {
        MP_RAWADJUST_DATA data = R::NeutralBlock();
        R::SetValue(data, c.value, c.v);
        EXPECT_EQ(CExposureSeries::IsRAWAdjustDistortionActive(data), c.active) << c.value << " = " << c.v;
    }
}

int g_geometryRuns = 0;
MP_Params g_geometryParams;
int recordGeometry(unsigned, unsigned, unsigned short *, unsigned short *d, unsigned, unsigned, MP_Params *p)
{
    ++g_geometryRuns;
    g_geometryParams = *p;
    d[0] = 1234; // the warp moved something
    return 0;
}

TEST_F(WeightsTest, MaskWarpSpreadsTheMaskAndWritesItBack)
{
    bind("MP_calcPixelRAWGeometry", recordGeometry);
    g_geometryRuns = 0;
    CExposureSeries series;
    add(series, level(400, 300, 1000), QStringLiteral("a.tif"));
    using R = SRawModuleData;
    MP_RAWADJUST_DATA data = R::NeutralBlock();
    R::SetValue(data, R::eDISTORTION_ZOOM, 0.75f);
    R::SetValue(data, R::eDISTORTION_TRAPEZV, 0.2f);
    R::SetFlag(data, R::eDISTORTION_AUTOFIT, true);
    std::vector<unsigned short> mask(200 * 150, 500), rgb(200 * 150 * 3, 0);
    series.CalcRAWAdjustDistortionOnMask(data, 200, 150, nullptr, rgb.data(), 1);
    EXPECT_EQ(g_geometryRuns, 0) << "a null mask does nothing";
    series.CalcRAWAdjustDistortionOnMask(data, 200, 150, mask.data(), rgb.data(), 1);
    ASSERT_EQ(g_geometryRuns, 1);
    EXPECT_EQ(mask[0], 1234);
    EXPECT_EQ(mask[1], 500);
    EXPECT_EQ(rgb[4], 500) << "spread into every channel";
    EXPECT_FLOAT_EQ(g_geometryParams.previewscalingfactor, 0.5f);
    EXPECT_FLOAT_EQ(g_geometryParams.p[4][0], 0.25f);
    EXPECT_FLOAT_EQ(g_geometryParams.p[9][1], 0.8f);
    EXPECT_FLOAT_EQ(g_geometryParams.p[8][0], 1.0f);
    EXPECT_FLOAT_EQ(g_geometryParams.p[7][0], 0.5f);
    // Mode 0 warps the picture and leaves the mask alone.
    mask.assign(mask.size(), 77);
    series.CalcRAWAdjustDistortionOnMask(data, 200, 150, mask.data(), rgb.data(), 0);
    EXPECT_EQ(mask[0], 77);
}

} // namespace
