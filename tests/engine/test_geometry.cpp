// Geometry masks: preparation of the sets, per-pixel opacity, and a full
// main pass limited to the sets' areas.
#include "MP_calc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <vector>

namespace {

constexpr int kLayerSlot = 1;
constexpr int kGeoSlot = 2;
constexpr int W = 96;
constexpr int H = 64;

struct GeoSet {
    float kind, halfWidth, halfHeight, hardness, shape, strength, cx, cy;
};

void putSet(MP_Params &p, int s, const GeoSet &g)
{
    float *q = &p.p[kGeoSlot][8 * s];
    const float v[8] = {g.kind, g.halfWidth, g.halfHeight, g.hardness, g.shape, g.strength, g.cx, g.cy};
    for (int i = 0; i < 8; ++i)
        q[i] = v[i];
}

// Shape value to superellipse exponent, as the sets define it.
double shapeExponent(double shape)
{
    const double g = 0.999 * shape + 0.001;
    return g < 0.5 ? 2 * g + 1 : (g - 0.5) * 8 * (g - 0.5) * 8 + 2;
}

// Normalised superelliptic distance of pixel (x, y) from a set (before conversion).
double setDistance(const GeoSet &g, int x, int y, int w = W, int h = H)
{
    const double e = shapeExponent(g.shape);
    const double dx = std::fabs(x - g.cx * w) / ((0.999 * g.halfWidth + 0.001) * w);
    const double dy = std::fabs(y - g.cy * h) / ((0.999 * g.halfHeight + 0.001) * h);
    return std::pow(dx, e) + std::pow(dy, e);
}

class GeometryMaskTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_UI_SetIdealThreadCount(4);
        MP_UI_SetPanoramaMode(0);
        MP_UI_SetIsCalculatingCancelRequest(0);
        params = MP_Params{};
        params.p[kLayerSlot][0] = 0.0f;   // mode Normal
        params.p[kLayerSlot][1] = 100.0f; // opacity 100 %
    }
    void TearDown() override { MP_UI_SetPanoramaMode(0); }

    float opacity(int x, int y) { return MP_calcGeometryMethodOpacity(x, y, W, H, kGeoSlot, &params); }

    MP_Params params{};
};

// --- A full main pass in the shape every filter uses -------------------------

struct InvertVars {
    const unsigned short *src;
    unsigned short *dst;
    int width;
    MP_PixelTail tail;
};

void MP_Task_calcPixelTestInvert(TaskFuncParams tp)
{
    const InvertVars &v = *static_cast<const InvertVars *>(tp.vars);
    for (int y = tp.starty; y < tp.endy; ++y)
        for (int x = 0; x < v.width; ++x) {
            const size_t i = 3 * ((size_t)y * v.width + x);
            MP_FullPassPixel(v.tail, v.src + i, v.dst + i, x, y,
                             [](MP_RGBf c) { return MP_RGBf{1.0f - c.r, 1.0f - c.g, 1.0f - c.b}; });
        }
}

std::vector<unsigned short> testImage()
{
    std::vector<unsigned short> img(3 * W * H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < 3; ++c)
                img[3 * (y * W + x) + c] = (unsigned short)(2000 + 517 * x + 613 * y + 9000 * c);
    return img;
}

// Prepares geometry and runs the inverting effect through the full pass, in place.
std::vector<unsigned short> runInvert(MP_Params &p, std::vector<unsigned short> img)
{
    EXPECT_EQ(MP_calcPrepareGeometry(W, H, kGeoSlot, &p), 0);
    InvertVars v{img.data(), img.data(), W, MP_MakePixelTail(&p, kLayerSlot)};
    TaskFuncParams tmpl{};
    tmpl.endx = W;
    tmpl.params = &p;
    tmpl.vars = &v;
    MP_RunMainRowBlocks(MP_Task_calcPixelTestInvert, tmpl, H, 64, 1);
    return img;
}

unsigned short roundTrip(unsigned short v)
{
    unsigned short px[3] = {v, v, v}, out[3];
    MP_StoreRGB16(out, MP_LoadRGB16(px));
    return out[0];
}

TEST_F(GeometryMaskTest, PreparationConvertsSetsAndListsThem)
{
    putSet(params, 3, {1, 0.5f, 0.25f, 1, 0, 0.8f, 0.5f, 0.25f});
    putSet(params, 7, {2, 0.2f, 0.2f, 0, 1, 1, 0.1f, 0.9f});
    putSet(params, 9, {5, 0.2f, 0.2f, 0, 1, 1, 0.1f, 0.9f}); // present, in no list
    ASSERT_EQ(MP_calcPrepareGeometry(W, H, kGeoSlot, &params), 0);
    EXPECT_EQ(params.geometry_needed, 3);
    ASSERT_EQ(params.geometry_addam, 1);
    EXPECT_EQ(params.geometry_addidx[0], 3);
    ASSERT_EQ(params.geometry_subam, 1);
    EXPECT_EQ(params.geometry_subidx[0], 7);

    const float *q = &params.p[kGeoSlot][24];
    EXPECT_FLOAT_EQ(q[1], 1.0f / (0.5005f * W));
    EXPECT_FLOAT_EQ(q[2], 1.0f / (0.25075f * H));
    EXPECT_FLOAT_EQ(q[3], 0.001f);      // hard edge
    EXPECT_NEAR(q[4], 1.002f, 1e-6f);   // shape 0
    EXPECT_FLOAT_EQ(q[5], 0.8f);
    EXPECT_FLOAT_EQ(q[6], 48.0f);
    EXPECT_FLOAT_EQ(q[7], 16.0f);
    EXPECT_FLOAT_EQ(params.p[kGeoSlot][56 + 3], 2.0f); // soft: 1.999 + 0.001
    EXPECT_FLOAT_EQ(params.p[kGeoSlot][56 + 4], 18.0f); // shape 1

    // Rows reached by the additive set (rows 0..31) list it; row 63 does not.
    EXPECT_EQ(MP_geo_lineaddam[16], 1);
    EXPECT_EQ(MP_geo_lineaddidx[16 * 32], 3);
    EXPECT_EQ(MP_geo_lineaddam[63], 0);
    EXPECT_EQ(MP_geo_linesubam[60], 1);
    EXPECT_EQ(MP_geo_linesubidx[60 * 32], 7);
}

TEST_F(GeometryMaskTest, NoPresentSetNeedsNoGeometry)
{
    putSet(params, 0, {0, 0.5f, 0.5f, 1, 0, 1, 0.5f, 0.5f});
    ASSERT_EQ(MP_calcPrepareGeometry(W, H, kGeoSlot, &params), 0);
    EXPECT_EQ(params.geometry_needed, 0);
    EXPECT_EQ(MP_UseFullPass(&params, kLayerSlot), 0);
    // The slot stays as filled for off sets.
    EXPECT_EQ(params.p[kGeoSlot][1], 0.5f);
}

TEST_F(GeometryMaskTest, RectangleAndEllipseLimitTheEffectToTheirAreas)
{
    // Rectangle-like set on the left, ellipse on the right, both hard, full strength.
    const GeoSet rect{1, 0.2f, 0.3f, 1, 1, 1, 0.25f, 0.5f};
    const GeoSet ellipse{1, 0.2f, 0.3f, 1, 0.5f, 1, 0.75f, 0.5f};
    putSet(params, 0, rect);
    putSet(params, 5, ellipse);
    const auto src = testImage();
    const auto out = runInvert(params, src);
    ASSERT_EQ(params.geometry_needed, 2);

    int inside = 0, outside = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const double l = std::min(setDistance(rect, x, y), setDistance(ellipse, x, y));
            for (int c = 0; c < 3; ++c) {
                const size_t i = 3 * (y * W + x) + c;
                if (l < 0.5) {
                    // Deep inside a hard set: the full effect.
                    ASSERT_NEAR(out[i], 65535 - src[i], 0.01 * 65535) << x << "," << y;
                    ++inside;
                } else if (l > 1.02) {
                    // Outside: the source after the load/store round trip.
                    ASSERT_EQ(out[i], roundTrip(src[i])) << x << "," << y;
                    ++outside;
                }
            }
        }
    EXPECT_GT(inside, 300);
    EXPECT_GT(outside, 3000);

    // A rectangle reaches into its corners, an ellipse does not.
    const int rx = (int)(0.25f * W + 0.85f * 0.2f * W), ry = (int)(0.5f * H + 0.85f * 0.3f * H);
    const int ex = (int)(0.75f * W + 0.85f * 0.2f * W);
    EXPECT_GT(opacity(rx, ry), 0.9f);
    EXPECT_EQ(opacity(ex, ry), 0.0f);
    // Centre of a set: exactly the effect (opacity = strength = 1).
    EXPECT_EQ(opacity(24, 32), 1.0f);
    const size_t c = 3 * (32 * W + 24);
    EXPECT_NEAR(out[c], 65535 - src[c], 1);
}

TEST_F(GeometryMaskTest, SoftEdgeFallsFromStrengthToZero)
{
    putSet(params, 0, {1, 0.4f, 0.4f, 0, 0.5f, 0.6f, 0.5f, 0.5f});
    ASSERT_EQ(MP_calcPrepareGeometry(W, H, kGeoSlot, &params), 0);
    EXPECT_NEAR(opacity(48, 32), 0.6f, 1e-6f);
    float last = 1.0f;
    for (int x = 48; x < W; ++x) {
        const float o = opacity(x, 32);
        EXPECT_LE(o, last) << x;
        last = o;
    }
    EXPECT_EQ(opacity(W - 1, 32), 0.0f);
    // The same value through the out-of-line blend.
    const MP_RGBf m = MP_calcGeometryMethod(MP_RGBf{0, 0, 0}, MP_RGBf{1, 1, 1}, 48, 32, W, H, kGeoSlot, &params);
    EXPECT_NEAR(m.r, 0.6f, 1e-6f);
}

TEST_F(GeometryMaskTest, SubtractiveSetsCutTheEffectAway)
{
    putSet(params, 4, {2, 0.2f, 0.2f, 1, 0.5f, 0.7f, 0.5f, 0.5f});
    const auto src = testImage();
    const auto out = runInvert(params, src);
    // Outside the only (subtractive) set the effect applies fully.
    EXPECT_EQ(opacity(2, 2), 1.0f);
    EXPECT_NEAR(out[0], 65535 - src[0], 1);
    // At its centre 1 - strength.
    EXPECT_NEAR(opacity(48, 32), 0.3f, 1e-6f);
    const size_t c = 3 * (32 * W + 48);
    EXPECT_NEAR(out[c], 0.7 * src[c] + 0.3 * (65535 - src[c]), 1.5);
}

TEST_F(GeometryMaskTest, AdditiveAndSubtractiveCombine)
{
    // Two overlapping additive sets combine by maximum; an equal subtractive
    // set at the same place removes the effect; a tiny strength clips to 0.
    putSet(params, 0, {1, 0.3f, 0.3f, 1, 0.5f, 0.5f, 0.25f, 0.5f});
    putSet(params, 1, {1, 0.2f, 0.3f, 1, 0.5f, 0.9f, 0.6f, 0.5f});
    putSet(params, 2, {2, 0.1f, 0.1f, 1, 0.5f, 0.9f, 0.6f, 0.5f});
    putSet(params, 3, {1, 0.05f, 0.05f, 1, 0.5f, 0.002f, 0.1f, 0.1f});
    ASSERT_EQ(MP_calcPrepareGeometry(W, H, kGeoSlot, &params), 0);
    EXPECT_NEAR(opacity(45, 32), 0.9f, 1e-3f);    // in both additive sets, outside the subtractive
    EXPECT_EQ(opacity((int)(0.6f * W), 32), 0.0f);  // 0.9 - 0.9
    EXPECT_NEAR(opacity(24, 32), 0.5f, 1e-3f);     // only in the weaker one
    EXPECT_EQ(opacity((int)(0.1f * W), (int)(0.1f * H)), 0.0f);  // 0.002 below the clipping limit
    EXPECT_EQ(opacity(W - 1, 0), 0.0f);  // outside every additive set
}

TEST_F(GeometryMaskTest, PixelOnTheBorderIsOutside)
{
    // Half-height 1 and centre y 1: row 0 lies at distance exactly 1.
    putSet(params, 0, {1, 0.5f, 1.0f, 1, 0.5f, 1, 0.5f, 1.0f});
    ASSERT_EQ(MP_calcPrepareGeometry(W, H, kGeoSlot, &params), 0);
    EXPECT_EQ(MP_geo_lineaddam[0], 0);
    EXPECT_EQ(opacity(48, 0), 0.0f);
    EXPECT_GT(opacity(48, 1), 0.0f);
}

TEST_F(GeometryMaskTest, PanoramaWrapsColumnsButNotRows)
{
    const GeoSet edge{1, 0.1f, 0.1f, 1, 0.5f, 1, 0.0f, 0.0f};
    putSet(params, 0, edge);
    ASSERT_EQ(MP_calcPrepareGeometry(W, H, kGeoSlot, &params), 0);
    EXPECT_GT(opacity(0, 0), 0.9f);
    EXPECT_EQ(opacity(W - 2, 0), 0.0f);

    MP_Params wrapped{};
    putSet(wrapped, 0, edge);
    MP_UI_SetPanoramaMode(1);
    ASSERT_EQ(MP_calcPrepareGeometry(W, H, kGeoSlot, &wrapped), 0);
    EXPECT_GT(MP_calcGeometryMethodOpacity(W - 2, 0, W, H, kGeoSlot, &wrapped), 0.5f);
    EXPECT_GT(MP_calcGeometryMethodOpacity(1, 0, W, H, kGeoSlot, &wrapped), 0.5f);
    EXPECT_EQ(MP_calcGeometryMethodOpacity(0, H - 2, W, H, kGeoSlot, &wrapped), 0.0f);
}

TEST_F(GeometryMaskTest, OpacityCurvesAreReusedUntilTheirParametersChange)
{
    const GeoSet set{1, 0.3f, 0.3f, 0.5f, 0.5f, 0.8f, 0.5f, 0.5f};
    putSet(params, 6, set);
    ASSERT_EQ(MP_calcPrepareGeometry(W, H, kGeoSlot, &params), 0);
    EXPECT_FLOAT_EQ(MP_geo_exponent2[6][0], 0.8f);
    MP_geo_exponent2[6][0] = 0.123f; // marks the stored curve

    MP_Params again{};
    putSet(again, 6, set);
    ASSERT_EQ(MP_calcPrepareGeometry(W, H, kGeoSlot, &again), 0);
    EXPECT_EQ(MP_geo_exponent2[6][0], 0.123f);

    MP_Params stronger{};
    putSet(stronger, 6, {1, 0.3f, 0.3f, 0.5f, 0.5f, 0.9f, 0.5f, 0.5f});
    ASSERT_EQ(MP_calcPrepareGeometry(W, H, kGeoSlot, &stronger), 0);
    EXPECT_FLOAT_EQ(MP_geo_exponent2[6][0], 0.9f);
}

TEST_F(GeometryMaskTest, CancelledCurvePassIsNotReused)
{
    const GeoSet set{1, 0.3f, 0.3f, 0.25f, 0.3f, 0.7f, 0.5f, 0.5f};
    putSet(params, 8, set);
    MP_geo_exponent2[8][0] = 0.0f;
    MP_UI_SetIsCalculatingCancelRequest(1); // every task is dropped
    ASSERT_EQ(MP_calcPrepareGeometry(W, H, kGeoSlot, &params), 0);
    MP_UI_SetIsCalculatingCancelRequest(0);

    MP_Params again{};
    putSet(again, 8, set);
    ASSERT_EQ(MP_calcPrepareGeometry(W, H, kGeoSlot, &again), 0);
    EXPECT_FLOAT_EQ(MP_geo_exponent2[8][0], 0.7f);
}

TEST_F(GeometryMaskTest, UnpreparableSizeIsReportedAndLeavesTheSlot)
{
    putSet(params, 0, {1, 0.5f, 0.5f, 1, 0.5f, 1, 0.5f, 0.5f});
    EXPECT_EQ(MP_calcPrepareGeometry(0x80000000u, 4, kGeoSlot, &params), -1);
    EXPECT_EQ(params.p[kGeoSlot][1], 0.5f); // nothing converted
    EXPECT_EQ(params.geometry_addam, 0);

    // The tables still work for a normal size afterwards.
    ASSERT_EQ(MP_calcPrepareGeometry(W, H, kGeoSlot, &params), 0);
    EXPECT_EQ(opacity(48, 32), 1.0f);
}

TEST_F(GeometryMaskTest, FailedAllocationIsReported)
{
    // Row lists for 2^31 - 1 rows need 64 GiB each; refused unless memory
    // is over-committed without limit.
    int mode = -1;
    std::ifstream("/proc/sys/vm/overcommit_memory") >> mode;
    if (mode == 1)
        GTEST_SKIP() << "over-commit without limit";
    const int r = MP_geometryAllocBuffers(1, 0x7FFFFFFFu);
    if (r == 0) {
        MP_geometryFreeBuffers();
        GTEST_SKIP() << "the allocation succeeded on this machine";
    }
    EXPECT_EQ(r, -1);
    EXPECT_EQ(MP_geo_lineaddsize, 0);
    EXPECT_EQ(MP_geo_lineaddam, nullptr);
    MP_geometryFreeBuffers();
    for (int s = 0; s < MP_GEOMETRY_SETS; ++s)
        ASSERT_EQ(MP_geo_size[s], 0);

    putSet(params, 0, {1, 0.5f, 0.5f, 1, 0.5f, 1, 0.5f, 0.5f});
    ASSERT_EQ(MP_calcPrepareGeometry(W, H, kGeoSlot, &params), 0);
    EXPECT_EQ(opacity(48, 32), 1.0f);
}

} // namespace
