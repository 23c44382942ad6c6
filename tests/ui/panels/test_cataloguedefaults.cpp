// Operators added from the shipped catalogue as a double click in the
// catalogue list adds them, every control at its start value, and run by the
// operator stack over the synthetic test picture: each does what its kernel
// does at those values. A start value that fits no slot of its kernel shows
// here as a picture that comes out wrong.
#include "dockfixture.h"

#include "ui/widgets/hdrslider.h"

#include "MP_calc.h"
#include "MP_kernels.h"
#include "core/options.h"
#include "testpicture.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace CatalogueDefaults {

using TestPicture::Image;

constexpr int kWidth = 128;
constexpr int kHeight = 96;
constexpr uint32_t kSeed = 159;
constexpr float kFullScale = 65535.0f;

// The test picture without noise (a trace of it: the generator needs a
// spread above 0) and with the generator's noise.
Image cleanPicture() { return TestPicture::natural(kWidth, kHeight, kSeed, 0.001f); }
Image noisyPicture() { return TestPicture::natural(kWidth, kHeight, kSeed); }

struct Weights {
    float r = 0.0f, g = 0.0f, b = 0.0f;
};
Weights g_weights;

// Luminance 0..1 with the engine's weights.
float luminance(const Image &img, size_t pixel)
{
    const uint16_t *s = &img.data[3 * pixel];
    return (g_weights.r * s[0] + g_weights.g * s[1] + g_weights.b * s[2]) / kFullScale;
}

// The test picture in grey: every channel carries the pixel's luminance.
Image greyPicture()
{
    Image img = cleanPicture();
    for (size_t i = 0; i < img.data.size() / 3; ++i) {
        const auto grey = static_cast<uint16_t>(luminance(img, i) * kFullScale);
        std::fill_n(&img.data[3 * i], 3, grey);
    }
    return img;
}

size_t pixels(const Image &img) { return img.data.size() / 3; }

double meanAbsDifference(const Image &a, const Image &b)
{
    double sum = 0.0;
    for (size_t i = 0; i < a.data.size(); ++i)
        sum += std::abs(int(a.data[i]) - int(b.data[i]));
    return sum / double(a.data.size()) / kFullScale;
}

double maxAbsDifference(const Image &a, const Image &b)
{
    int worst = 0;
    for (size_t i = 0; i < a.data.size(); ++i)
        worst = std::max(worst, std::abs(int(a.data[i]) - int(b.data[i])));
    return worst / kFullScale;
}

double luminanceSpread(const Image &img)
{
    double sum = 0.0, sum2 = 0.0;
    for (size_t i = 0; i < pixels(img); ++i) {
        const double l = luminance(img, i);
        sum += l;
        sum2 += l * l;
    }
    const double n = double(pixels(img));
    return std::sqrt(std::max(0.0, sum2 / n - (sum / n) * (sum / n)));
}

// Root mean square of the samples of `img` against `reference`.
double noise(const Image &img, const Image &reference)
{
    double sum = 0.0;
    for (size_t i = 0; i < img.data.size(); ++i) {
        const double d = double(img.data[i]) - reference.data[i];
        sum += d * d;
    }
    return std::sqrt(sum / double(img.data.size())) / kFullScale;
}

// Mean square of the difference of horizontal neighbours' luminance: how
// much fine contrast the picture has.
double fineContrast(const Image &img)
{
    double sum = 0.0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 1; x < img.width; ++x) {
            const double d = luminance(img, size_t(y) * img.width + x) - luminance(img, size_t(y) * img.width + x - 1);
            sum += d * d;
        }
    return sum / double(img.height * (img.width - 1));
}

double channelMedian(const Image &img, int c)
{
    std::vector<uint16_t> v;
    for (size_t i = 0; i < pixels(img); ++i)
        v.push_back(img.data[3 * i + c]);
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2] / kFullScale;
}

// Mean output of the samples whose input lies within 0.005 of `level`; not a
// number when there are none.
double meanOutputNear(const Image &in, const Image &out, double level)
{
    double sum = 0.0;
    int n = 0;
    for (size_t i = 0; i < in.data.size(); ++i)
        if (std::abs(in.data[i] / kFullScale - level) <= 0.005) {
            sum += out.data[i];
            ++n;
        }
    return n ? sum / n / kFullScale : std::nan("");
}

// The greatest loss of luminance of any pixel.
double largestLuminanceLoss(const Image &in, const Image &out)
{
    double worst = 0.0;
    for (size_t i = 0; i < pixels(in); ++i)
        worst = std::max(worst, double(luminance(in, i)) - luminance(out, i));
    return worst;
}

int distinctSamples(const Image &img, int c)
{
    std::set<uint16_t> values;
    for (size_t i = 0; i < pixels(img); ++i)
        values.insert(img.data[3 * i + c]);
    return int(values.size());
}

// --- masks -------------------------------------------------------------------

// A stand-in for the operator after a mask: it paints the picture white, so
// the stack's blend through the mask leaves in - out = (in - white) x mask.
int paintWhite(unsigned width, unsigned height, unsigned short *, unsigned short *dest, unsigned, unsigned,
               MP_Params *)
{
    std::fill_n(dest, size_t(width) * height * 3, static_cast<unsigned short>(65535));
    return 0;
}

// The mask a white painter saw, per pixel: the share of the way to white,
// read on the channel with the most room.
std::vector<double> maskSeen(const Image &in, const Image &out)
{
    std::vector<double> mask(pixels(in));
    for (size_t i = 0; i < pixels(in); ++i) {
        int c = 0;
        for (int k = 1; k < 3; ++k)
            if (in.data[3 * i + k] < in.data[3 * i + c])
                c = k;
        const double room = 65535.0 - in.data[3 * i + c];
        mask[i] = room > 0.0 ? (double(out.data[3 * i + c]) - in.data[3 * i + c]) / room : 0.0;
    }
    return mask;
}

// Mean mask over the pixels whose luminance lies in [lo, hi); not a number
// when there are none, which fails every comparison.
double meanMask(const Image &in, const std::vector<double> &mask, double lo, double hi)
{
    double sum = 0.0;
    int n = 0;
    for (size_t i = 0; i < pixels(in); ++i) {
        const double l = luminance(in, i);
        if (l >= lo && l < hi) {
            sum += mask[i];
            ++n;
        }
    }
    return n ? sum / n : std::nan("");
}

// The operator whose driver the white painter takes for a run. The stack
// skips some kernels while their controls are neutral; this one it always
// runs, and every operator after a mask is blended through the mask.
const char *const kPainterKernel = "MP_calcPixelColorVibrance";

class PainterDriver
{
public:
    PainterDriver() : m_old(MP_SetKernelDriver(kPainterKernel, paintWhite)) {}
    ~PainterDriver() { MP_SetKernelDriver(kPainterKernel, m_old); }

private:
    MP_KernelDriver m_old;
};

// --- the table ---------------------------------------------------------------

using Page = HDRPostProcessingDockWidget::SParameterSet;

struct ActsAtDefaults {
    const char *kernel;
    const char *does;        // what the operator does as it comes
    Image (*picture)();
    bool masked = false;     // run before a white painter, to see its mask
    std::function<void(const Image &in, const Image &out, const Page &page)> holds;
};

const ActsAtDefaults kRows[] = {
    // The tone curve runs through the eight slider values at k/9: it comes
    // on the diagonal (up to the slider's grid).
    {"MP_calcPixelAdjustLuminance", "leaves the picture as it was", cleanPicture, false,
     [](const Image &in, const Image &out, const Page &) {
         EXPECT_LE(maxAbsDifference(in, out), 0.02);
         EXPECT_LE(meanAbsDifference(in, out), 0.01);
     }},
    // Highlights are cut at 0.5 + 0.5 x the first slider: at 1 nothing is cut.
    {"MP_calcPixelLightShadow", "cuts no tone below white and leaves the picture", cleanPicture, false,
     [](const Image &in, const Image &out, const Page &) {
         EXPECT_LE(largestLuminanceLoss(in, out), 0.01);
         EXPECT_LE(meanAbsDifference(in, out), 0.005);
     }},
    {"MP_calcPixelColorTemperature", "is neutral: grey stays grey, and the slider reads 5777 K", greyPicture, false,
     [](const Image &in, const Image &out, const Page &page) {
         EXPECT_LE(maxAbsDifference(in, out), 0.002);
         ASSERT_FALSE(page.vpSliders.isEmpty());
         EXPECT_EQ(page.vpSliders[0]->value(), 5777);
     }},
    // k = 8 x strength - 4 comes at -1: the guide is inverted, the tones
    // drawn towards the middle (0.5 would be k = 0, no change at all).
    {"MP_calcPixelSoftContrast", "softens: the spread of luminance falls", cleanPicture, false,
     [](const Image &in, const Image &out, const Page &) {
         EXPECT_LE(luminanceSpread(out), 0.9 * luminanceSpread(in));
     }},
    // Values 0.5 and spreads 0: exponent 1 and steepness 1 per channel.
    {"MP_calcPixelSigmoidColor", "bends gently: 0.5 stays, 0.25 becomes about 0.235, 0.75 about 0.765",
     cleanPicture, false,
     [](const Image &in, const Image &out, const Page &) {
         EXPECT_NEAR(meanOutputNear(in, out, 0.5), 0.5, 0.005);
         EXPECT_NEAR(meanOutputNear(in, out, 0.25), 0.235, 0.005);
         EXPECT_NEAR(meanOutputNear(in, out, 0.75), 0.765, 0.005);
     }},
    // The search aims every channel's median at 65536 x 0.15 = 9830; the
    // steps as they come do not reach it from this picture's 0.38 to 0.43.
    {"MP_calcPixelAutoRGBTransform", "pulls every channel's median down towards 0.15", noisyPicture, false,
     [](const Image &in, const Image &out, const Page &) {
         for (int c = 0; c < 3; ++c) {
             EXPECT_LE(channelMedian(out, c), 0.3) << "channel " << c;
             EXPECT_LT(channelMedian(out, c), channelMedian(in, c)) << "channel " << c;
         }
     }},
    // (1 - 0.5^0.001) x 65503 + 32 = 77.4 levels.
    {"MP_calcPixelDitherFS", "quantises each channel to at most 78 levels", cleanPicture, false,
     [](const Image &, const Image &out, const Page &) {
         for (int c = 0; c < 3; ++c)
             EXPECT_LE(distinctSamples(out, c), 78) << "channel " << c;
     }},
    {"MP_calcPixelDeNoiseMedian", "mixes half the 3 x 3 median in: the noise falls", noisyPicture, false,
     [](const Image &in, const Image &out, const Page &) {
         const Image clean = cleanPicture();
         EXPECT_LE(noise(out, clean), 0.8 * noise(in, clean));
     }},
    // Strength 0.75 of a copy with strongly raised local contrast, blended
    // in along the edges.
    {"MP_calcPixelGradientHDSharpen", "raises fine contrast clearly", cleanPicture, false,
     [](const Image &in, const Image &out, const Page &) {
         EXPECT_GE(fineContrast(out), 1.6 * fineContrast(in));
     }},
    // The criterion is 2 x luminance - 1 and nothing below mid-grey; the
    // luminance add comes at its middle, where it adds nothing.
    {"MP_calcPixelMaskHighlights", "masks the highlights and leaves the shadows out", cleanPicture, true,
     [](const Image &in, const Image &out, const Page &) {
         const std::vector<double> mask = maskSeen(in, out);
         EXPECT_LE(meanMask(in, mask, 0.0, 0.35), 0.05);
         EXPECT_GE(meanMask(in, mask, 0.55, 1.0), 0.4);
     }},
    // Black point 0.251, white point 0.75.
    {"MP_calcPixelMaskMinMax", "passes the luminances from 0.25 to 0.75 and holds back the darker ones",
     cleanPicture, true,
     [](const Image &in, const Image &out, const Page &) {
         const std::vector<double> mask = maskSeen(in, out);
         EXPECT_GE(meanMask(in, mask, 0.35, 0.65), 0.8);
         EXPECT_LE(meanMask(in, mask, 0.0, 0.2), 0.2);
     }},
};

} // namespace CatalogueDefaults

class CatalogueDefaultsTest : public DockTest
{
protected:
    void SetUp() override
    {
        DockTest::SetUp();
        build();
        edit();
        MP_UI_Init("", 4);
        MP_UI_SetShowExecuteKernelOutput(0);
        COptions::getInstance()->m_bPreviewMode = false;
        MP_UI_GetLuminanzConvRGB(&CatalogueDefaults::g_weights.r, &CatalogueDefaults::g_weights.g,
                                 &CatalogueDefaults::g_weights.b);
    }
    void TearDown() override
    {
        CPostProcessing::DeleteBuffer();
        MP_UI_Release();
        MP_ResetSettingsToInitialValues();
    }

    // Adds the catalogue's operator of `kernel` as a double click does; -1
    // when the catalogue has none.
    int add(const char *kernel)
    {
        const int index = int(dock->Kernels().indexOf(QLatin1String(kernel)));
        if (index >= 0)
            dock->addNewOperator(dock->CatalogueItem(index));
        return index;
    }

    // The stack run over a copy of `picture` as the main picture.
    TestPicture::Image run(const TestPicture::Image &picture)
    {
        TestPicture::Image out = picture;
        CPostProcessing::InitBuffer(out.pixels(), QSize(out.width, out.height), QSize(0, 0), false);
        stack.Process(unsigned(out.width), unsigned(out.height), false);
        std::copy_n(CPostProcessing::GetBuffer(), out.data.size(), out.data.begin());
        return out;
    }
};

TEST_F(CatalogueDefaultsTest, OperatorsDoAsAddedWhatTheirKernelsDoThere)
{
    using namespace CatalogueDefaults;
    for (const ActsAtDefaults &row : kRows) {
        SCOPED_TRACE(std::string(row.kernel) + " " + row.does);
        dock->clearOperatorList();
        const int index = add(row.kernel);
        ASSERT_GE(index, 0);
        std::unique_ptr<PainterDriver> painter;
        if (row.masked) {
            ASSERT_GE(add(kPainterKernel), 0);
            painter = std::make_unique<PainterDriver>();
        }
        const Image in = row.picture();
        const Image out = run(in);
        painter.reset();
        row.holds(in, out, dock->ParameterSet(index));
    }
}
