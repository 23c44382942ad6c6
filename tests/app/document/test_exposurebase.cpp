// Image holder base: size fitting, buffers, the shared display scratch and
// the rendering of pixmaps and histograms (also of the operator stack).
#include "app/processing_fixture.h"

#include <QImage>

#include <cmath>
#include <thread>

using namespace ProcessingTest;

namespace {

class Holder : public IExposure
{
public:
    Holder(int w, int h, int pw, int ph)
    {
        m_iWidth = w;
        m_iHeight = h;
        m_iPreviewWidth = pw;
        m_iPreviewHeight = ph;
    }
};

void fill(unsigned short *b, int w, int h, unsigned short r, unsigned short g, unsigned short bl)
{
    for (size_t i = 0; i < (size_t)w * h; ++i) {
        b[3 * i] = r;
        b[3 * i + 1] = g;
        b[3 * i + 2] = bl;
    }
}

class ExposureBase : public Fixture
{
};

TEST_F(ExposureBase, GetScaledSizeCases)
{
    struct Case {
        int w, h;
        unsigned W, H;
        int ew, eh;
        bool result;
    };
    const Case cases[] = {
        {0, 0, 4000, 3000, 4000, 3000, false}, {0, 100, 4000, 3000, 4000, 3000, true},
        {800, 800, 4000, 3000, 800, 600, true}, {800, 800, 3000, 4000, 600, 800, true},
        {4001, 10, 4000, 3000, 4000, 3000, true}, {5000, 100, 4000, 3000, 4000, 3000, true},
        {800, 0, 4000, 3000, 4000, 3000, true},
    };
    for (const Case &c : cases) {
        int w = c.w, h = c.h;
        EXPECT_EQ(IExposure::GetScaledSize(w, h, c.W, c.H), c.result) << c.w << "x" << c.h;
        EXPECT_EQ(w, c.ew);
        EXPECT_EQ(h, c.eh);
    }
}

// A batch run makes exposures on its thread while the GUI thread deletes the
// finished ones: the count of holders and the shared scratch stay whole.
TEST_F(ExposureBase, HoldersMadeAndDeletedOnTwoThreadsKeepTheCountAndTheScratch)
{
    const unsigned before = IExposure::m_uiInstances;
    auto churn = [] {
        for (int i = 0; i < 300; ++i) {
            Holder h(20, 10, 10, 5);
            if (!h.CreateBuffer())
                return;
        }
    };
    std::thread other(churn);
    churn();
    other.join();
    EXPECT_EQ(IExposure::m_uiInstances, before);
    if (before == 0)
        EXPECT_EQ(IExposure::sm_pbRGBA, nullptr);
}

TEST_F(ExposureBase, LastHolderFreesTheScratchAndTheNextCreatesItAgain)
{
    ASSERT_EQ(IExposure::sm_pbRGBA, nullptr);
    {
        Holder a(60, 40, 30, 20);
        ASSERT_TRUE(a.CreateBuffer());
        EXPECT_EQ(IExposure::DisplayScratchPixels(), 2400u);
        EXPECT_EQ(a.m_pusBuffer[0], 0);
        Holder b(10, 10, 5, 5);
        ASSERT_TRUE(b.CreateBuffer());
        EXPECT_EQ(IExposure::DisplayScratchPixels(), 2400u) << "kept by the first holder";
        EXPECT_EQ(IExposure::m_uiInstances, 2u);
    }
    EXPECT_EQ(IExposure::sm_pbRGBA, nullptr);
    Holder c(20, 10, 10, 5);
    ASSERT_TRUE(c.CreateBuffer());
    EXPECT_EQ(IExposure::DisplayScratchPixels(), 200u);
}

TEST_F(ExposureBase, ScratchGrowsForALargerRenderInsteadOfOverflowing)
{
    Holder small(40, 30, 20, 15);
    ASSERT_TRUE(small.CreateBuffer());
    ASSERT_EQ(IExposure::DisplayScratchPixels(), 1200u);
    auto big = TestPicture::uniform(300, 260, 0x8000);
    const QPixmap pm = IExposure::CreatePixmap(big.pixels(), 300, 260, 300, 260);
    EXPECT_EQ(pm.size(), QSize(300, 260));
    EXPECT_GE(IExposure::DisplayScratchPixels(), 300u * 260u);
    EXPECT_EQ(pm.toImage().pixel(299, 259), qRgb(0x80, 0x80, 0x80));
}

TEST_F(ExposureBase, FailedPreviewAllocationKeepsTheFullBuffer)
{
    Holder h(40, 30, 1000000, 1000000);
    EXPECT_FALSE(h.CreateBuffer());
    EXPECT_NE(h.m_pusBuffer, nullptr);
    EXPECT_EQ(h.m_pusPreviewBuffer, nullptr);
    // A second attempt takes the blocks anew; the one kept from the failed
    // attempt is released, not lost (the leak checker of a sanitizer build
    // reports it otherwise).
    h.m_iPreviewWidth = 20;
    h.m_iPreviewHeight = 15;
    ASSERT_TRUE(h.CreateBuffer());
    EXPECT_EQ(h.m_pusBuffer[0], 0);
    EXPECT_EQ(h.m_pusPreviewBuffer[20 * 15 * 3 - 1], 0);
}

TEST_F(ExposureBase, NaturalPixmapSetsTheFrameColourSmallOneUsesThePreview)
{
    Holder h(400, 300, 200, 150);
    ASSERT_TRUE(h.CreateBuffer());
    fill(h.m_pusBuffer, 400, 300, 0x1000, 0x2000, 0x3000);
    fill(h.m_pusPreviewBuffer, 200, 150, 0xA000, 0xB000, 0xC000);
    IExposure::sm_pbBackgroundColor[0] = 1;

    QPixmap pm = h.CreatePixmap(0, 0);
    EXPECT_EQ(pm.size(), QSize(400, 300));
    EXPECT_EQ(pm.toImage().pixel(10, 10), qRgb(0x10, 0x20, 0x30));
    EXPECT_EQ(IExposure::sm_pbBackgroundColor[0], 0x10);
    EXPECT_EQ(IExposure::sm_pbBackgroundColor[2], 0x30);

    pm = h.CreatePixmap(200, 150);
    EXPECT_EQ(pm.toImage().pixel(10, 10), qRgb(0xA0, 0xB0, 0xC0)) << "small displays use the preview";
    EXPECT_EQ(IExposure::sm_pbBackgroundColor[0], 0x10) << "frame colour unchanged";

    COptions::getInstance()->m_bPreviewMode = true;
    pm = h.CreatePixmap(0, 0);
    EXPECT_EQ(pm.size(), QSize(200, 150));
    EXPECT_EQ(IExposure::sm_pbBackgroundColor[0], 0xA0);
}

// The display gamma needs both the settings check box and the engine's
// mode; it raises the samples to the HDR gamma (darkening mid tones), and
// the limit-pixel mode shows clipped highlights in false colour instead.
TEST_F(ExposureBase, PixmapAppliesDisplayGammaOnlyWhenCheckedAndShowsClipping)
{
    auto mid = TestPicture::uniform(40, 30, 0x8000);
    const auto pixel = [&] { return IExposure::CreatePixmap(mid.pixels(), 40, 30, 40, 30).toImage().pixel(3, 3); };

    MP_UI_SetDisplayGammaHDRMode(1);
    EXPECT_EQ(pixel(), qRgb(0x80, 0x80, 0x80)) << "box unchecked";
    host.displayGamma = true;
    MP_UI_SetDisplayGammaHDRMode(0);
    EXPECT_EQ(pixel(), qRgb(0x80, 0x80, 0x80)) << "engine mode off";
    MP_UI_SetDisplayGammaHDRMode(1);
    const int g = (int)(std::pow(0x8000 / 65535.0f, MP_UI_GetHDRGammaValue()) * 65535.0f) >> 8;
    EXPECT_LT(g, 0x80);
    EXPECT_EQ(pixel(), qRgb(g, g, g));

    auto white = TestPicture::uniform(40, 30, 0xFFFF);
    MP_UI_SetLimitPixelMode(1);
    EXPECT_EQ(IExposure::CreatePixmap(white.pixels(), 40, 30, 40, 30).toImage().pixel(0, 0), qRgb(255, 0, 0));
}

TEST_F(ExposureBase, HistogramIsAtMostTheImageAndResetsTheFrameColour)
{
    auto img = TestPicture::natural(120, 90, 3);
    IExposure::sm_pbBackgroundColor[0] = 7;
    const QPixmap pm = IExposure::CreateHistogram(img.pixels(), 120, 90, 500, 400, true, true, true, true, false);
    EXPECT_EQ(pm.size(), QSize(120, 90));
    EXPECT_EQ(IExposure::sm_pbBackgroundColor[0], 46);
    EXPECT_EQ(IExposure::sm_pbBackgroundColor[1], 46);
    // Dark background above the curves and the dotted full grid.
    const QImage im = pm.toImage();
    EXPECT_EQ(im.pixel(24, 89), 0xFF606060u) << "bottom grid line";
    EXPECT_EQ(im.pixel(24, 17), 0xFF606060u) << "grid row h - 1 - h/5";
    EXPECT_EQ(im.pixel(1, 17), 0xFF202020u) << "between the dots";
}

TEST_F(ExposureBase, StackRendersItsBuffersAndFrameColour)
{
    auto img = TestPicture::uniform(80, 60, 0x4000);
    prepare(img);
    auto thumb = TestPicture::uniform(300, 200, 0xC000);
    prepare(thumb, true, QSize(90, 90));
    CPostProcessing stack;

    QPixmap pm = stack.CreatePixmap(true, false);
    EXPECT_EQ(pm.size(), QSize(80, 60));
    EXPECT_EQ(IExposure::sm_pbBackgroundColor[0], 0x40);

    pm = stack.CreatePixmap(false, true);
    EXPECT_EQ(pm.size(), QSize(90, 60));
    EXPECT_EQ(pm.toImage().pixel(5, 5), qRgb(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(IExposure::sm_pbBackgroundColor[0], 46);

    pm = stack.CreateHistogram(32, 28, true, false, false, false, false);
    EXPECT_EQ(pm.size(), QSize(32, 28));
}

} // namespace
