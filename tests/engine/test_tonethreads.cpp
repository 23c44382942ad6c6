// Every point kernel of the tone and colour families (black and white
// points, tone and channel curves, saturation, exposure, highlights, soft
// contrast, grain, vignette) gives the same bytes with 1 and 8 threads, and
// in place as with separate buffers, through its reduced and its full pass.
#include "tone_testing.h"

#include <functional>

namespace {

using namespace ToneTesting;

struct KernelCase {
    const char *kernel;
    int layerSlot, geometrySlot; // -1: none
    std::function<void(MP_Params &)> controls;
    int adaptive = 0;
};

void sCurve(MP_Params &p, int slot)
{
    const float ys[6] = {0.0f, 0.15f, 0.35f, 0.65f, 0.85f, 1.0f};
    for (int i = 0; i < 6; ++i) {
        p.p[slot][2 * i] = 0.2f * (float)i;
        p.p[slot][2 * i + 1] = ys[i];
    }
}

const KernelCase kCases[] = {
    {"MP_calcPixelbwpoint", -1, -1, [](MP_Params &p) { p.lummin = 0.1f, p.lummax = 0.9f; }},
    {"MP_calcPixelautomaticbwpoint", 0, 1, [](MP_Params &p) { p.lummin = 0.1f, p.lummax = 0.9f; }},
    {"MP_calcPixelmanualbwpoint", 2, 3, [](MP_Params &p) { p.p[0][0] = 0.3f, p.p[1][0] = 0.6f; }},
    {"MP_calcPixelWeighedBW", 1, 2, [](MP_Params &p) { p.p[0][0] = 0.5f; }},
    {"MP_calcPixelpercentbwpoint", 3, 4, [](MP_Params &p) { p.p[0][0] = p.p[1][0] = p.p[2][0] = 0.5f; }},
    {"MP_calcPixelGradationLagrange", 1, 2, [](MP_Params &p) { sCurve(p, 0); }},
    {"MP_calcPixelGradationLagrange", 1, 2, [](MP_Params &p) { sCurve(p, 0); }, 0x200},
    {"MP_calcPixelLogGradationLagrange", 1, 2, [](MP_Params &p) { sCurve(p, 0); }},
    {"MP_calcPixelAdjustLuminance", 8, 9,
     [](MP_Params &p) {
         for (int k = 0; k < 8; ++k)
             p.p[k][0] = 0.1f * (float)(k + 1) + (k % 2 ? 0.05f : -0.03f);
     }},
    {"MP_calcPixelDynamicLuminance", 2, 3, [](MP_Params &p) { p.p[0][0] = 0.3f, p.p[1][0] = 0.8f; }},
    {"MP_calcPixelHistogramEqualize", 1, 2, [](MP_Params &p) { p.p[0][0] = 0.8f; }},
    {"MP_calcPixelColorIntensity", 2, 3, [](MP_Params &p) { p.p[0][0] = 0.7f, sCurve(p, 1); }},
    {"MP_calcPixelColorVibrance", 2, 3, [](MP_Params &p) { p.p[0][0] = 0.7f, sCurve(p, 1); }},
    {"MP_calcPixelColorLightShadow", 2, 3, [](MP_Params &p) { p.p[0][0] = 0.7f, p.p[1][0] = 0.6f; }},
    {"MP_calcPixelColorMix", 2, 3,
     [](MP_Params &p) { p.p[0][0] = 0.4f, p.p[1][2] = 0.9f, p.p[1][3] = 0.5f, p.p[1][4] = 0.2f; }},
    {"MP_calcPixelColorTint", 2, 3, [](MP_Params &p) { p.p[0][0] = 0.4f, sCurve(p, 1); }},
    {"MP_calcPixelOriginalBlend", 2, 3, [](MP_Params &p) { p.p[0][0] = 0.8f, sCurve(p, 1); }},
    {"MP_calcPixelTiltColor", 4, 5,
     [](MP_Params &p) {
         p.p[0][0] = 0.5f, p.p[1][0] = 0.5f;
         p.p[2][0] = 0.1f, p.p[2][1] = 0.2f, p.p[2][2] = 0.8f, p.p[2][3] = 0.9f;
         p.p[3][2] = 0.2f, p.p[3][3] = 0.4f, p.p[3][4] = 0.9f;
     }},
    {"MP_calcPixelColorBalance", 3, 4, [](MP_Params &p) { p.p[0][0] = 0.7f, p.p[1][0] = 0.4f, p.p[2][0] = 0.55f; }},
    {"MP_calcPixelGammaColor", 3, 4, [](MP_Params &p) { p.p[0][0] = 0.7f, p.p[1][0] = 0.4f, p.p[2][0] = 0.55f; }},
    {"MP_calcPixelRGBTransform", 9, 10,
     [](MP_Params &p) {
         const float v[9] = {0.1f, 0.3f, 0.9f, 0.05f, 0.6f, 0.95f, 0.0f, 0.5f, 0.8f};
         for (int k = 0; k < 9; ++k)
             p.p[k][0] = v[k];
     }},
    {"MP_calcPixelManualRGBpoint", 6, 7,
     [](MP_Params &p) {
         const float v[6] = {0.1f, 0.9f, 0.2f, 0.7f, 0.0f, 0.8f};
         for (int k = 0; k < 6; ++k)
             p.p[k][0] = v[k];
     }},
    {"MP_calcPixelColorGradation", 3, 4, [](MP_Params &p) { sCurve(p, 0), sCurve(p, 1), setDiagonalCurve(p, 2); }},
    {"MP_calcPixelLogColorGradation", 3, 4, [](MP_Params &p) { sCurve(p, 0), sCurve(p, 1), sCurve(p, 2); }},
    {"MP_calcPixelSigmoidColor", 6, 7,
     [](MP_Params &p) {
         for (int k = 0; k < 6; ++k)
             p.p[k][0] = 0.2f + 0.1f * (float)k;
     }},
    {"MP_calcPixelWhitebalance", 1, 2, [](MP_Params &p) { p.p[0][2] = 0.8f, p.p[0][3] = 0.6f, p.p[0][4] = 0.5f; }},
    {"MP_calcPixelSyntheticExposePicture", -1, -1, [](MP_Params &p) { p.p[0][0] = 0.8f; }},
    {"MP_calcPixelSyntheticExposePicture", -1, -1, [](MP_Params &p) { p.p[0][0] = 0.3f; }},
    {"MP_calcPixelReExposePicture", -1, -1, [](MP_Params &p) { p.p[0][0] = 0.4f, p.p[1][0] = 0.7f; }},
    {"MP_calcPixelBasicTools", 4, 5,
     [](MP_Params &p) { p.p[0][0] = 0.6f, p.p[1][0] = 0.7f, p.p[2][0] = 0.3f, sCurve(p, 3); }},
    {"MP_calcPixelTiltGamma", 3, 4,
     [](MP_Params &p) {
         p.p[0][0] = 0.2f, p.p[1][0] = 0.4f;
         p.p[2][0] = 0.1f, p.p[2][1] = 0.3f, p.p[2][2] = 0.9f, p.p[2][3] = 0.6f;
     }},
    {"MP_calcPixelLightShadow", 4, 5,
     [](MP_Params &p) { p.p[0][0] = 0.6f, p.p[1][0] = 0.2f, p.p[2][0] = 0.3f, p.p[3][0] = 0.7f; }},
    {"MP_calcPixelLightShadow", 4, 5,
     [](MP_Params &p) { p.p[0][0] = 0.6f, p.p[1][0] = 0.2f, p.p[2][0] = 0.3f, p.p[3][0] = 0.7f; }, 0x200},
    {"MP_calcPixelHighlightProtect", 3, 4, [](MP_Params &p) { p.p[0][0] = 0.0f, p.p[1][0] = 0.8f, p.p[2][0] = 0.7f; }},
    {"MP_calcPixelHighlightRecover", 3, 4, [](MP_Params &p) { p.p[0][0] = 0.8f, p.p[1][0] = 0.3f, p.p[2][0] = 1.0f; }},
    {"MP_calcPixelHighlightRecover", 3, 4, [](MP_Params &p) { p.p[0][0] = 0.8f, p.p[1][0] = 0.3f, p.p[2][0] = 1.0f; },
     0x200},
    {"MP_calcPixelSoftContrast", 3, 4, [](MP_Params &p) { p.p[0][0] = 0.3f, p.p[1][0] = 0.8f, sCurve(p, 2); }},
    {"MP_calcPixelSoftContrast", 3, 4, [](MP_Params &p) { p.p[0][0] = 0.3f, p.p[1][0] = 0.2f, sCurve(p, 2); }, 0x200},
    {"MP_calcPixelSoftDetail", 3, 4, [](MP_Params &p) { p.p[0][0] = 0.3f, p.p[1][0] = 0.8f, sCurve(p, 2); }},
    {"MP_calcPixelLuminanceContrast", 4, 5,
     [](MP_Params &p) { p.p[0][0] = 0.6f, p.p[1][0] = 0.3f, p.p[2][0] = 0.4f, sCurve(p, 3); }},
    {"MP_calcPixelSoftContour", 3, 4, [](MP_Params &p) { p.p[0][0] = 0.3f, p.p[1][0] = 0.8f, sCurve(p, 2); }},
    {"MP_calcPixelSoftRGBContrast", 3, 4, [](MP_Params &p) { p.p[0][0] = 0.3f, p.p[1][0] = 0.8f, sCurve(p, 2); }},
    {"MP_calcPixelSoftBorderlight", 7, 8,
     [](MP_Params &p) {
         p.p[0][0] = 0.3f, p.p[1][0] = 0.2f, p.p[2][0] = 0.1f, p.p[3][0] = 0.9f, p.p[4][0] = 0.3f, p.p[5][0] = 0.6f;
         sCurve(p, 6);
     }},
    {"MP_calcPixelAddGrain", 3, 4, [](MP_Params &p) { p.p[0][0] = 0.5f, p.p[1][0] = 0.3f, sCurve(p, 2); }},
    {"MP_calcPixelFractalGrain", 4, 5,
     [](MP_Params &p) { p.p[0][0] = 0.5f, p.p[1][0] = 0.3f, p.p[2][0] = 0.2f, sCurve(p, 3); }},
    {"MP_calcPixelVignette", 5, 6,
     [](MP_Params &p) {
         p.p[0][0] = 0.2f, p.p[1][0] = 0.3f, p.p[2][0] = 0.6f, p.p[3][0] = 0.4f, p.p[3][1] = 0.6f;
         p.p[4][2] = 0.9f, p.p[4][3] = 0.5f, p.p[4][4] = 0.2f;
     }},
    {"MP_calcPixelCenterLight", 4, 5,
     [](MP_Params &p) { p.p[0][0] = 0.8f, p.p[1][0] = 0.2f, p.p[2][0] = 0.5f, p.p[3][0] = 0.4f, p.p[3][1] = 0.6f; }},
};

class ToneThreadsTest : public ToneTest
{
};

TEST_F(ToneThreadsTest, ThreadCountsAndInPlaceAgree)
{
    // Tall enough for several row blocks with one thread.
    const Image src = TestPicture::natural(40, 300, 41);
    // OriginalBlend blends the destination toward the source: a worked
    // picture stands in the destination; in place both are that picture.
    const Image worked = TestPicture::natural(40, 300, 42, 4000.0f);
    for (const KernelCase &c : kCases) {
        for (bool full : {false, true}) {
            if (full && c.layerSlot < 0)
                continue;
            MP_UI_SetAdaptiveLumPerPixelMode(c.adaptive);
            auto p = record();
            c.controls(*p);
            if (c.layerSlot >= 0)
                TestKernel::setLayer(*p, c.layerSlot, 0.0f, full ? 70.0f : 100.0f);
            if (full)
                setLeftGeometry(*p, c.geometrySlot);
            const std::string what = std::string(c.kernel) + (full ? " full" : " reduced") +
                                     (c.adaptive ? " adaptive" : "");
            const bool blend = std::string(c.kernel) == "MP_calcPixelOriginalBlend";
            const Image &in = blend ? worked : src;
            auto separate = [&](int threads) {
                Image s = src, d = in;
                MP_Params q = *p;
                EXPECT_EQ(run(c.kernel, s, d, q, threads), 0) << what;
                return d;
            };
            const Image one = separate(1);
            EXPECT_NE(one.data, in.data) << what;
            EXPECT_EQ(separate(8).data, one.data) << what;
            if (!blend) {
                EXPECT_EQ(applyInPlace(c.kernel, src, *p, 8).data, one.data) << what;
            } else {
                // In place the worked picture is its own reference.
                Image s = worked, d = worked;
                MP_Params q = *p;
                EXPECT_EQ(run(c.kernel, s, d, q, 1), 0) << what;
                EXPECT_EQ(applyInPlace(c.kernel, worked, *p, 8).data, d.data) << what;
            }
        }
    }
}

} // namespace
