// Exposure record, load-time development and transforms.
#include "document/exposure.h"
#include "document/imageloader.h"
#include "document/loaddevelopment.h"
#include "app/loading_fixture.h"
#include "core/options.h"

#include "MP_calc.h"
#include "MP_kernels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace LoadingFixture;

namespace {

std::vector<std::string> g_ran;
MP_Params g_lastParams;

int recordKernel(const char *name)
{
    g_ran.push_back(name);
    return 0;
}

#define STUB(NAME)                                                                                        \
    int stub_##NAME(unsigned, unsigned, unsigned short *, unsigned short *, unsigned, unsigned, MP_Params *p) \
    {                                                                                                      \
        g_lastParams = *p;                                                                                 \
        return recordKernel("MP_calcPixel" #NAME);                                                        \
    }
STUB(ReExposePicture)
STUB(CombinedPrePass)
STUB(ColorSpaceConversion)
STUB(DeNoiseLumHD)
STUB(DeNoiseMedian)

class ExposureTest : public Base
{
protected:
    void SetUp() override
    {
        Base::SetUp();
        g_ran.clear();
        SetLoadDevelopmentOptions(SLoadDevelopmentOptions{});
        COptions::getInstance()->m_bPreviewMode = true;
    }
    void TearDown() override
    {
        // Put back the drivers the stubs replaced (the real ones are linked).
        for (const auto &[name, driver] : m_replaced)
            MP_SetKernelDriver(name, driver);
        m_replaced.clear();
        SetLoadDevelopmentOptions(SLoadDevelopmentOptions{});
        Base::TearDown();
    }
    void bindStubs()
    {
        const std::pair<const char *, MP_KernelDriver> stubs[] = {
            {"MP_calcPixelReExposePicture", stub_ReExposePicture},
            {"MP_calcPixelCombinedPrePass", stub_CombinedPrePass},
            {"MP_calcPixelColorSpaceConversion", stub_ColorSpaceConversion},
            {"MP_calcPixelDeNoiseLumHD", stub_DeNoiseLumHD},
            {"MP_calcPixelDeNoiseMedian", stub_DeNoiseMedian}};
        for (const auto &[name, stub] : stubs)
            m_replaced.emplace_back(name, MP_SetKernelDriver(name, stub));
    }
    std::vector<std::pair<const char *, MP_KernelDriver>> m_replaced;
    // Loads the 300 x 200 red-top, blue-bottom PNG through the loader.
    bool loadPicture(CExposure &e)
    {
        FIBITMAP *b = redTopBlueBottom(300, 200);
        const QString path = file("picture.png");
        if (!save(b, FIF_PNG, path))
            return false;
        FreeImage_Unload(b);
        CImageLoader loader;
        loader.Enqueue(path, true);
        loader.Load();
        FIBITMAP *bitmap = loader.m_vecBitmaps.at(0);
        return e.Load(path, bitmap) && e.Prepare(bitmap, loader.m_vecAvgLuminance.at(0));
    }
    static std::vector<unsigned short> pixel(const unsigned short *img, int w, int x, int y)
    {
        const size_t i = ((size_t)y * w + x) * 3;
        return {img[i], img[i + 1], img[i + 2]};
    }
};

using V = std::vector<unsigned short>;

TEST_F(ExposureTest, NewExposureHasItsDefaults)
{
    CExposure e;
    EXPECT_TRUE(e.m_bActive);
    EXPECT_FALSE(e.m_bMaster || e.m_bDark || e.m_bFlat || e.m_bSynthetic);
    EXPECT_EQ(e.m_fGlobalWeight, 0.5f);
    EXPECT_EQ(e.m_fExposureValue, 0.5f);
    EXPECT_EQ(e.m_iDateTime, -1);
    EXPECT_EQ(e.m_iISOSpeedRatings, -1);
    EXPECT_EQ(e.m_iSourceDPIValue, 300);
    EXPECT_EQ(e.m_iDestDPIValue, 300);
}

TEST_F(ExposureTest, ExtractFileNameTakesTheTextBehindTheLastSeparator)
{
    const std::pair<const char *, const char *> cases[] = {
        {"C:\\Bilder\\a.jpg", "a.jpg"}, {"/home/x/b.tif", "b.tif"}, {"/home/x\\y/c.png", "c.png"},
        {"/home/x/y\\d.png", "d.png"},  {"e.jpg", "e.jpg"},         {"/home/x/", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(CExposure::ExtractFileName(QString::fromUtf8(c.first)), QString::fromUtf8(c.second)) << c.first;
}

TEST_F(ExposureTest, PngLoadsIntoBothSizesWithEveryOptionOff)
{
    bindStubs();
    CExposure e;
    ASSERT_TRUE(loadPicture(e));
    EXPECT_EQ(e.m_strFileName, QStringLiteral("picture.png"));
    ASSERT_EQ(e.m_iWidth, 300);
    ASSERT_EQ(e.m_iHeight, 200);
    for (int x : {0, 150, 299}) {
        EXPECT_EQ(pixel(e.m_pusBuffer, 300, x, 0), (V{65280, 0, 0}));
        EXPECT_EQ(pixel(e.m_pusBuffer, 300, x, 199), (V{0, 0, 65280}));
    }
    EXPECT_TRUE(g_ran.empty()) << "no option and no RAW value: no kernel runs";
    EXPECT_EQ(e.m_fExposureValue, 0.5f);
    ASSERT_GT(e.m_iPreviewWidth, 0);
    ASSERT_NE(e.m_pusPreviewBuffer, nullptr);
    size_t lit = 0;
    for (size_t i = 0; i < (size_t)e.m_iPreviewWidth * e.m_iPreviewHeight * 3; ++i)
        lit += e.m_pusPreviewBuffer[i] != 0;
    EXPECT_GT(lit, 0u) << "the preview is made";
    EXPECT_GT(e.m_fAvgLuminance, 0.0f);
    ASSERT_NE(e.m_psMWeightBuffer, nullptr);
    ASSERT_NE(e.m_pusAWeightBufferPreview, nullptr);
}

TEST_F(ExposureTest, RotationsFlipsAndMirrorsMoveEveryPlane)
{
    CExposure e;
    ASSERT_TRUE(loadPicture(e));
    e.m_psMWeightBuffer[0] = 7; // top-left correction
    const std::vector<unsigned short> original(e.m_pusBuffer, e.m_pusBuffer + 300 * 200 * 3);

    e.RotateRight();
    ASSERT_EQ(e.m_iWidth, 200);
    ASSERT_EQ(e.m_iHeight, 300);
    for (int y : {0, 150, 299}) {
        EXPECT_EQ(pixel(e.m_pusBuffer, 200, 199, y), (V{65280, 0, 0})) << "red row in the last column";
        EXPECT_EQ(pixel(e.m_pusBuffer, 200, 0, y), (V{0, 0, 65280}));
    }
    EXPECT_EQ(e.m_psMWeightBuffer[199], 7) << "the correction map turns with the picture";
    EXPECT_EQ(e.m_iPreviewWidth < e.m_iPreviewHeight, true);

    e.RotateLeft();
    EXPECT_EQ(std::vector<unsigned short>(e.m_pusBuffer, e.m_pusBuffer + 300 * 200 * 3), original);
    EXPECT_EQ(e.m_psMWeightBuffer[0], 7);

    e.Flip();
    EXPECT_EQ(pixel(e.m_pusBuffer, 300, 5, 0), (V{0, 0, 65280}));
    EXPECT_EQ(e.m_psMWeightBuffer[199 * 300], 7);
    e.Flip();
    e.Mirror();
    EXPECT_EQ(e.m_psMWeightBuffer[299], 7);
    e.Mirror();
    EXPECT_EQ(std::vector<unsigned short>(e.m_pusBuffer, e.m_pusBuffer + 300 * 200 * 3), original);
}

TEST_F(ExposureTest, SmallRotationMatchesThePixelRule)
{
    CExposure e;
    e.m_iWidth = 3;
    e.m_iHeight = 2;
    e.m_iPreviewWidth = 3;
    e.m_iPreviewHeight = 2;
    ASSERT_TRUE(e.CreateBuffer());
    for (int i = 0; i < 18; ++i)
        e.m_pusBuffer[i] = (unsigned short)i;
    e.RotateRight();
    EXPECT_EQ(pixel(e.m_pusBuffer, 2, 0, 0), (V{9, 10, 11})) << "top-left is the source's bottom-left";
    e.RotateLeft();
    e.RotateLeft();
    EXPECT_EQ(pixel(e.m_pusBuffer, 2, 0, 0), (V{6, 7, 8})) << "rotated left, top-left is the source's top-right";
}

TEST_F(ExposureTest, ClearBufferKeepsPaintedCorrectionsAfterTheFirstTime)
{
    CExposure e;
    e.m_iWidth = e.m_iPreviewWidth = 4;
    e.m_iHeight = e.m_iPreviewHeight = 4;
    ASSERT_TRUE(e.CreateBuffer());
    e.m_psMWeightBuffer[3] = -5;
    e.m_pusAWeightBuffer[3] = 9;
    e.ClearBuffer();
    EXPECT_EQ(e.m_psMWeightBuffer[3], -5);
    EXPECT_EQ(e.m_pusAWeightBuffer[3], 0);
}

TEST_F(ExposureTest, ResizeCropsAndClipsItsRectangle)
{
    CExposure e;
    ASSERT_TRUE(loadPicture(e));
    e.m_psMWeightBuffer[(size_t)10 * 300 + 20] = 3;
    e.Resize(20, 0, 120, 50, true);
    ASSERT_EQ(e.m_iWidth, 100);
    ASSERT_EQ(e.m_iHeight, 50);
    EXPECT_EQ(pixel(e.m_pusBuffer, 100, 0, 0), (V{65280, 0, 0}));
    EXPECT_EQ(pixel(e.m_pusBuffer, 100, 0, 1), (V{128 * 256, 128 * 256, 128 * 256}));
    EXPECT_EQ(e.m_psMWeightBuffer[10 * 100], 3);
    e.Resize(-10, 40, 500, 50, false); // clipped to the bottom ten rows
    EXPECT_EQ(e.m_iWidth, 100);
    EXPECT_EQ(e.m_iHeight, 10);
    e.Resize(50, 5, 50, 9, false); // empty: nothing changes
    EXPECT_EQ(e.m_iWidth, 100);
}

TEST_F(ExposureTest, ABitmapOfAnotherSizeIsRefusedAndReleased)
{
    CExposure e;
    FIBITMAP *small = redTopBlueBottom(30, 20);
    ASSERT_TRUE(e.Load(QStringLiteral("/x/a.png"), small));
    FIBITMAP *other = redTopBlueBottom(40, 20);
    EXPECT_FALSE(e.ConvertToExposure(other, -1.0f));
    EXPECT_EQ(other, nullptr) << "the refused bitmap was released";
    FreeImage_Unload(small);
}

// A decodable picture whose sample type the converter does not take (a
// signed 16-bit TIFF, say) must not become a black exposure reported as
// loaded; a reload of such a file keeps the picture the exposure holds.
TEST_F(ExposureTest, APictureOfAnUnconvertibleTypeIsRefusedNotLoadedBlack)
{
    recordMessages();
    FIBITMAP *b = FreeImage_AllocateT(FIT_INT16, 300, 260);
    ASSERT_NE(b, nullptr);
    for (unsigned y = 0; y < 260; ++y) {
        auto *row = reinterpret_cast<short *>(FreeImage_GetScanLine(b, (int)y));
        for (unsigned x = 0; x < 300; ++x)
            row[x] = 12000;
    }
    CExposure e;
    ASSERT_TRUE(e.Load(QStringLiteral("/x/signed.tif"), b));
    EXPECT_FALSE(e.Prepare(b, -1.0f));
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_EQ(errors()[0].strMessage, QStringLiteral("signed.tif: Datei konnte nicht geladen werden."));

    CExposure loaded;
    ASSERT_TRUE(loadPicture(loaded));
    const std::vector<unsigned short> before(loaded.m_pusBuffer, loaded.m_pusBuffer + 300 * 200 * 3);
    FIBITMAP *other = FreeImage_AllocateT(FIT_DOUBLE, 300, 200);
    EXPECT_FALSE(loaded.ConvertToExposure(other, -1.0f));
    EXPECT_EQ(other, nullptr) << "the refused bitmap was released";
    ASSERT_NE(loaded.m_pusBuffer, nullptr);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), loaded.m_pusBuffer)) << "the picture is kept";

    CExposureBatch batch;
    FIBITMAP *c = FreeImage_AllocateT(FIT_UINT32, 300, 260);
    ASSERT_TRUE(batch.Load(QStringLiteral("/x/b.tif"), c));
    EXPECT_FALSE(batch.Prepare(c, -1.0f));
    FreeImage_Unload(c);
}

TEST_F(ExposureTest, LoadWithoutBitmapPostsOneError)
{
    recordMessages();
    CExposure e;
    EXPECT_FALSE(e.Load(QStringLiteral("/x/kaputt.jpg"), nullptr));
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_EQ(errors()[0].strMessage, QStringLiteral("kaputt.jpg: Datei konnte nicht geladen werden."));
}

TEST_F(ExposureTest, DevelopmentOptionsChooseTheKernels)
{
    bindStubs();
    struct Case {
        const char *what;
        SLoadDevelopmentOptions o;
        std::vector<std::string> kernels;
    };
    SLoadDevelopmentOptions srgb;
    srgb.bColorspace = true;
    SLoadDevelopmentOptions apple = srgb;
    apple.iColorspace = 3;
    SLoadDevelopmentOptions wb;
    wb.bWhiteBalance = true;
    SLoadDevelopmentOptions dn2;
    dn2.bDenoise = true;
    dn2.iDenoiseQuality = 2;
    dn2.fDenoiseStrength = 0.5f;
    SLoadDevelopmentOptions dn0 = dn2;
    dn0.iDenoiseQuality = 0;
    SLoadDevelopmentOptions hot;
    hot.bDenoiseHotPixel = true;
    const Case cases[] = {
        {"sRGB alone", srgb, {}},
        {"Apple RGB alone", apple, {"MP_calcPixelColorSpaceConversion"}},
        {"white balance", wb, {"MP_calcPixelCombinedPrePass"}},
        {"denoise quality 2", dn2, {"MP_calcPixelDeNoiseLumHD"}},
        {"denoise quality 0", dn0, {"MP_calcPixelCombinedPrePass"}},
        {"hot pixels without denoise", hot, {}},
    };
    for (const Case &c : cases) {
        SetLoadDevelopmentOptions(c.o);
        g_ran.clear();
        CExposure e;
        ASSERT_TRUE(loadPicture(e)) << c.what;
        EXPECT_EQ(g_ran, c.kernels) << c.what;
        if (std::string(c.what) == "Apple RGB alone") {
            EXPECT_EQ(g_lastParams.p[3][0], ColorSpacesRGBXYZ[3][0]);
            EXPECT_EQ(g_lastParams.p[4][0], ColorSpacesXYZRGB[0][0]);
        }
        if (std::string(c.what) == "white balance") {
            EXPECT_EQ(g_lastParams.p[0][0], -1.0f);
            EXPECT_EQ(g_lastParams.p[1][0], 0.0f);
        }
        if (std::string(c.what) == "denoise quality 2")
            EXPECT_FLOAT_EQ(g_lastParams.p[1][0], 0.445f);
        if (std::string(c.what) == "denoise quality 0")
            EXPECT_FLOAT_EQ(g_lastParams.p[0][0], std::sqrt(0.5f));
    }
    EXPECT_NEAR(ColorSpacesRGBXYZ[0][0], 0.4360747f, 1e-7f);
    EXPECT_NEAR(ColorSpacesRGBXYZ[16][0], 0.4124564f, 1e-7f);
    EXPECT_NEAR(ColorSpacesXYZRGB[0][0], 3.1338561f, 1e-6f);
}

TEST_F(ExposureTest, AlignmentLeavesThePreviewEmptyAndRawValueReExposes)
{
    bindStubs();
    SLoadDevelopmentOptions align;
    align.bAlignment = true;
    align.bAlignMicroDetails = true;
    SetLoadDevelopmentOptions(align);
    CExposure e;
    ASSERT_TRUE(loadPicture(e));
    for (size_t i = 0; i < (size_t)e.m_iPreviewWidth * e.m_iPreviewHeight * 3; ++i)
        ASSERT_EQ(e.m_pusPreviewBuffer[i], 0);

    SetLoadDevelopmentOptions(SLoadDevelopmentOptions{});
    g_ran.clear();
    FIBITMAP *b = redTopBlueBottom(300, 200);
    ASSERT_TRUE(e.ConvertToExposure(b, 0.9f));
    ASSERT_EQ(g_ran.size(), 2u) << "preview and full size re-exposed";
    EXPECT_EQ(g_ran[0], "MP_calcPixelReExposePicture");
    EXPECT_EQ(g_lastParams.p[0][0], 0.5f);
    EXPECT_GT(g_lastParams.p[1][0], 0.5f);
    EXPECT_EQ(e.m_fExposureValue, 0.5f);
}

TEST_F(ExposureTest, SyntheticFollowsTheMasterAndWithoutFileRefuses)
{
    bindStubs();
    CExposure master;
    ASSERT_TRUE(loadPicture(master));
    CExposure s;
    EXPECT_FALSE(s.Synthetic(nullptr, -1.0f));
    ASSERT_TRUE(s.Synthetic(&master, -1.0f));
    EXPECT_TRUE(s.m_bSynthetic);
    EXPECT_EQ(s.m_fExposureValue, 0.5f);
    EXPECT_EQ(s.m_iWidth, 300);
    EXPECT_TRUE(s.m_bSyntheticPreviewMode);
    ASSERT_EQ(g_ran.back(), "MP_calcPixelReExposePicture");
}

TEST_F(ExposureTest, BatchExposureKeepsOnlyItsSmallPreviewInPreviewMode)
{
    CExposureBatch e;
    FIBITMAP *b = redTopBlueBottom(300, 260);
    ASSERT_TRUE(e.Load(QStringLiteral("/x/b.png"), b));
    EXPECT_LE((long long)e.m_iPreviewWidth * e.m_iPreviewHeight, 62500);
    ASSERT_TRUE(e.Prepare(b, -1.0f));
    EXPECT_EQ(e.m_pusBuffer, nullptr);
    EXPECT_NE(e.m_pusPreviewBuffer, nullptr);
    EXPECT_NE(FreeImage_GetWidth(b), 0u) << "the bitmap stays with the caller";
    FreeImage_Unload(b);

    CExposureBatch tiny;
    FIBITMAP *t = redTopBlueBottom(249, 300);
    ASSERT_TRUE(tiny.Load(QStringLiteral("/x/t.png"), t));
    EXPECT_FALSE(tiny.Prepare(t, -1.0f));
    FreeImage_Unload(t);
}

} // namespace
