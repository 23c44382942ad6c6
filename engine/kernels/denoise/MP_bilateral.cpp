// Skeleton of the bilateral filter family and its defining member, the
// edge-preserving smoothing.
#include "kernels/denoise/MP_bilateral.h"
#include "MP_poolbytes.h"

#include <cstdlib>
#include <cstring>

// Spatial table rows for the row offsets starty - r .. endy - r - 1.
void MP_BilateralSpatialPass(TaskFuncParams p)
{
    const MP_BilateralVars &v = MP_BilateralVarsOf(p);
    MP_FillLocalexpRows(p.starty - v.radius, p.endy - v.radius - 1, v.radius, v.spatialFactor);
}

// 16-bit luminance of the processed image.
void MP_BilateralLuminancePass(TaskFuncParams p)
{
    const MP_BilateralVars &v = MP_BilateralVarsOf(p);
    MP_LuminanceRows(v.image, const_cast<uint16_t *>(v.luminance), v.width, p.starty, p.endy, v.params);
}

int MP_BilateralRun(const MP_BilateralPlan &plan, MP_BilateralVars &v, unsigned int width, unsigned int height,
                    unsigned short *source, unsigned short *dest, MP_Params *params)
{
    if (width == 0 || height == 0)
        return 0;
    const size_t pixels = (size_t)width * height;
    const size_t imageBytes = pixels * 6;

    // Luminance buffer and result buffer.
    uint16_t *lum = nullptr;
    uint16_t *result = nullptr;
    if (plan.inPlace) {
        lum = static_cast<uint16_t *>(MP_UpdateBuffer(pixels * 2));
        if (!lum)
            return -1;
        result = dest;
    } else {
        lum = static_cast<uint16_t *>(MP_MallocLarge(pixels * 2));
        result = static_cast<uint16_t *>(MP_UpdateBuffer(imageBytes));
        if (!lum || !result) {
            std::free(lum);
            return -1;
        }
    }
    auto release = [&] {
        if (!plan.inPlace)
            std::free(lum);
    };
    if (MP_calcPrepareGeometry(width, height, plan.geometrySlot, params) != 0) {
        release();
        return -1;
    }

    v.width = (int)width;
    v.height = (int)height;
    v.radius = std::clamp(v.radius, 1, MP_MAX_BL_KERNELSIZE);
    v.step = std::max(1, v.step);
    v.spatialFactor = plan.spatialInverseSquare ? 1.0f / (float)(v.radius * v.radius)
                                                : MP_WindowSpatialFactor(v.radius);
    v.lum[0] = params->lumr, v.lum[1] = params->lumg, v.lum[2] = params->lumb;
    v.panorama = plan.panorama && MP_UI_GetPanoramaMode() != 0;
    v.params = params;
    v.tail = MP_MakePixelTail(params, plan.layerSlot);
    v.luminance = lum;
    v.result = result;
    if (plan.luminanceOfDest) {
        v.image = dest;
        v.reference = source;
    } else {
        v.image = source;
        v.reference = source;
    }
    // The window never reaches beyond the radius, whatever the window table
    // was built for, so no sample reads a spatial weight of another run.
    MP_SetWindowHalfWidths(v, params);

    TaskFuncParams tmpl{};
    tmpl.startx = 0;
    tmpl.endx = (int)width;
    tmpl.params = params;
    tmpl.vars = &v;

    if (plan.spatial)
        MP_RunTableRanges(plan.spatialPass, tmpl, 2 * v.radius + 1);
    if (plan.tablePass)
        MP_RunTableRanges(plan.tablePass, tmpl, 65536);
    MP_RunRowBands(plan.luminancePass, tmpl, 0, (int)height);

    const MP_TaskFunc main = MP_UseFullPass(params, plan.layerSlot) ? plan.fullPass : plan.reducedPass;
    MP_RunMainRowBlocks(main, tmpl, (int)height, 64, plan.progressEvery);

    if (!plan.inPlace)
        MP_MT_CopyBytes(dest, result, imageBytes);
    release();
    return 0;
}

// ===========================================================================
// Edge-preserving smoothing
// ===========================================================================

namespace {

// Effect shared by the edge-preserving smoothing and the variance denoise:
// the bilateral mean, held back by the edge measure and weighted by the mask
// curve over the pixel's luminance.
struct EdgePreservingSmooth : MP_BilateralCentreFromBuffer {
    using Acc = MP_BilateralRangeAcc<true>;
    static bool empty(const Acc &a) { return !(a.W > 0.0f); }
    static MP_RGBf effect(const MP_BilateralVars &, const Acc &a, const uint16_t *, MP_RGBf c0, int c)
    {
        const float ge = a.E / a.W;
        const float inv = (1.0f / a.W) * MP_SAMPLE_TO_UNIT;
        const float k = MP_temp2_table[c];
        const float keep = 1.0f - k, hold = 1.0f - ge;
        auto mix = [&](float x, float sum) { return x * keep + (sum * inv * hold + x * ge) * k; };
        return MP_RGBf{mix(c0.r, a.R), mix(c0.g, a.G), mix(c0.b, a.B)};
    }
    static void reduced(const MP_BilateralVars &, const Acc &a, const uint16_t *pix, int c, uint16_t *out)
    {
        const float ge = a.E / a.W;
        const float k = MP_temp2_table[c];
        const float own = 1.0f - k + ge * k;
        const float hold = 1.0f - ge;
        out[0] = MP_BilateralSample((float)pix[0] * own + a.R * k * hold / a.W);
        out[1] = MP_BilateralSample((float)pix[1] * own + a.G * k * hold / a.W);
        out[2] = MP_BilateralSample((float)pix[2] * own + a.B * k * hold / a.W);
    }
};

// Mask curve, edge term and range weight.
void MP_TaskPre1_calcPixelImageSmooth(TaskFuncParams p)
{
    const MP_BilateralVars &v = MP_BilateralVarsOf(p);
    MP_BilateralMaskCurve(p.starty, p.endy, p.params, 2);
    for (int k = p.starty; k < p.endy; ++k) {
        const float d = (float)k * MP_SAMPLE_TO_UNIT;
        MP_BilateralMirror(MP_temp_table, k, powf(d, v.exponent));
        MP_BilateralMirror(MP_temp4_table, k, 1.0f / (d + 0.05f));
    }
}

void MP_Task_calcPixelImageSmooth(TaskFuncParams p) { MP_BilateralFullPass<EdgePreservingSmooth>(p); }
void MP_Task_calcPixelImageSmoothReduced_split(TaskFuncParams p) { MP_BilateralReducedPass<EdgePreservingSmooth>(p); }

MP_BilateralPlan smoothPlan()
{
    return MP_BilateralPlan(MP_TaskPre1_calcPixelImageSmooth, MP_Task_calcPixelImageSmooth,
                            MP_Task_calcPixelImageSmoothReduced_split);
}

} // namespace

extern "C" int MP_calcPixelImageSmooth(unsigned int width, unsigned int height, unsigned short *source,
                                       unsigned short *dest, unsigned int bytesPerPixelIn,
                                       unsigned int bytesPerPixelOut, MP_Params *params)
{
    MP_BilateralVars v;
    MP_SetGridWindow(v, 500.0f * params->p[0][0], params);
    v.exponent = (params->p[1][0] * 0.999f + 0.001f) * 2.0f;
    return MP_BilateralRun(smoothPlan(), v, width, height, source, dest, params);
}

// The variance denoise: the same passes, with a radius scale of 50, every
// pixel of the window and an edge exponent without the factor 2.
extern "C" int MP_calcPixelDeNoiseVariance(unsigned int width, unsigned int height, unsigned short *source,
                                           unsigned short *dest, unsigned int bytesPerPixelIn,
                                           unsigned int bytesPerPixelOut, MP_Params *params)
{
    MP_BilateralVars v;
    v.radius = std::max(1, MP_WindowRadius(50.0f * params->p[0][0], params));
    v.step = 1;
    v.exponent = params->p[1][0] * 0.999f + 0.001f;
    return MP_BilateralRun(smoothPlan(), v, width, height, source, dest, params);
}
