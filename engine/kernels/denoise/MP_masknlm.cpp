// Masked luminance filters: the run shared by the masked denoise ("Mask
// Entrauschen Luminance (HD)") and the masked sharpening, and the denoise's
// driver.
//
// The HD luminance filter runs into a buffer of its own; a detail mask is
// built from the luminance of the source (local variance plus a brightness
// term, stretched, smoothed, stretched again, optionally inverted), and
// every source pixel moves towards its filtered value by the mask. The
// denoise operator inverts the mask by default, so flat areas take the full
// denoise and fine detail keeps more of the source; the sharpening operator
// does not, so detail is sharpened and flat areas stay. The mask can be
// overlaid on the result to show it.
#include "MP_calc.h"
#include "MP_detailmask.h"
#include "MP_tonetables.h"
#include "kernels/denoise/MP_masknlm.h"
#include "kernels/denoise/MP_nlm.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include <sys/mman.h>

namespace {

// Parameter slots of the mask controls.
constexpr int kStrength = 0, kDetails = 2, kSmooth = 3, kLumAdd = 4, kInvert = 5, kShow = 6;

MP_MaskBlendVars BlendVars;
MP_DetailMaskVars MaskVars;

// The driver's heap buffers, freed on every way out.
struct Buffers {
    float *fsource = nullptr;
    unsigned short *filtered = nullptr;
    unsigned short *lumpic = nullptr;
    unsigned short *mask = nullptr;
    unsigned short *colmap = nullptr;

    void freeFloat()
    {
        std::free(fsource);
        fsource = nullptr;
    }
    ~Buffers()
    {
        freeFloat();
        std::free(filtered);
        std::free(lumpic);
        std::free(mask);
        std::free(colmap);
    }
};

// A buffer of count elements from the heap. Large buffers are fresh pages
// on every run; asking for huge pages makes their first touch (in the
// parallel passes) far cheaper than one fault per 4 KiB page.
template <class T> T *allocate(size_t count)
{
    const size_t bytes = count * sizeof(T);
    void *p = std::malloc(bytes);
#ifdef MADV_HUGEPAGE
    constexpr uintptr_t kPage = 4096;
    if (p && bytes >= (size_t)4 << 20) {
        const uintptr_t a = ((uintptr_t)p + kPage - 1) & ~(kPage - 1);
        const uintptr_t e = ((uintptr_t)p + bytes) & ~(kPage - 1);
        madvise((void *)a, e - a, MADV_HUGEPAGE); // advice only: the result does not matter
    }
#endif
    return static_cast<T *>(p);
}

} // namespace

extern "C" {

void MP_TaskBlend_calcPixelMaskDeNoiseLumHD(TaskFuncParams tp)
{
    const MP_MaskBlendVars &v = *static_cast<const MP_MaskBlendVars *>(tp.vars);
    const size_t W = (size_t)v.width;
    const int k = (int)(256.0f * v.gain);
    for (int y = std::max(0, tp.starty); y < std::min(v.height, tp.endy); ++y) {
        const size_t row = (size_t)y * W;
        const unsigned short *src = v.source + row * 3;
        const unsigned short *den = v.filtered + row * 3;
        const unsigned short *mask = v.mask + row;
        unsigned short *out = v.dest + row * 3;
        for (size_t x = 0; x < W; ++x) {
            const int m = (k * (int)mask[x]) >> 10;
            for (size_t c = 3 * x; c < 3 * x + 3; ++c) {
                const int s = src[c];
                const int o = s + ((m * ((int)den[c] - s)) >> 14);
                out[c] = (unsigned short)std::clamp(o, 0, 65535);
            }
        }
    }
}

int MP_RunMaskedNlmLum(const MP_NlmDriver *filter, MP_TaskFunc blend, unsigned int width, unsigned int height,
                       unsigned short *source, unsigned short *dest, unsigned int bytesPerPixelIn,
                       unsigned int bytesPerPixelOut, MP_Params *params)
{
    if (!filter || !blend || !params || !source || !dest)
        return -2;
    if (width == 0 || height == 0)
        return 0;
    const size_t pixels = (size_t)width * (size_t)height;
    const int W = (int)width, H = (int)height;

    // Filter into a buffer of our own.
    Buffers b;
    b.fsource = allocate<float>(pixels * 4);
    b.filtered = allocate<unsigned short>(pixels * 3);
    if (!b.fsource || !b.filtered)
        return -1;
    if (const int r = MP_RunNlmLumDriver(filter, width, height, source, b.filtered, b.fsource, params))
        return r;
    b.freeFloat();

    // Detail mask of the source.
    b.lumpic = allocate<unsigned short>(pixels);
    b.mask = allocate<unsigned short>(pixels);
    if (!b.lumpic || !b.mask)
        return -1;
    if (MP_UI_GetAdaptiveLumPerPixelMode() > 0) {
        b.colmap = allocate<unsigned short>(pixels * 3);
        if (b.colmap)
            MP_calcTMcalcColmap(source, b.colmap, W, H, (int)bytesPerPixelIn, (int)bytesPerPixelOut,
                                params->p[kStrength][0]);
    }

    MaskVars = MP_DetailMaskVars{};
    MaskVars.width = W;
    MaskVars.height = H;
    MaskVars.source = source;
    MaskVars.lumpic = b.lumpic;
    MaskVars.mask = b.mask;
    MaskVars.colmap = b.colmap;
    MaskVars.detail = MP_DetailBrightnessTerm(params->p[kLumAdd][0]);
    MaskVars.noisefloor = MP_Clamp01(params->p[kDetails][0]);
    MaskVars.invert = 1.0f;
    MaskVars.geometryindex = filter->geometrySlot;
    TaskFuncParams tmpl{};
    tmpl.params = params;
    tmpl.vars = &MaskVars;
    MP_RunRowBands(MP_TaskPreLumPic_calcPixelMask, tmpl, 0, H);
    MP_BuildDetailMask(tmpl, MP_TaskPreDetf323x3_calcPixelMask,
                       MP_Clamp01(params->p[kSmooth][0]) * 50.0f * params->previewscalingfactor,
                       (int)(params->p[kInvert][0] + 0.4f) != 0, 0);

    // Blend through the mask.
    BlendVars = MP_MaskBlendVars{W, H, source, b.filtered, b.mask, dest,
                                 0.75f * MP_Clamp01(params->p[kStrength][0]) + 1.0f};
    TaskFuncParams blendTask{};
    blendTask.params = params;
    blendTask.vars = &BlendVars;
    MP_RunMainRowBlocks(blend, blendTask, H, 64, 0);

    // Show the mask, weighted by the blend curve the filter left in
    // MP_temp2_table.
    const int show = (int)(16384.0f * MP_Clamp01(params->p[kShow][0]));
    if (show > 2) {
        MaskVars.dest = dest;
        MaskVars.overlay = show;
        MaskVars.curve = MP_temp2_table;
        MP_RunRowBands(MP_TaskPreDetShow_calcPixelMask, tmpl, 0, H);
    }
    return 0;
}

int MP_calcPixelMaskDeNoiseLumHD(unsigned int width, unsigned int height, unsigned short *source,
                                 unsigned short *dest, unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut,
                                 MP_Params *params)
{
    static constexpr MP_NlmDriver filter{MP_NLM_DENOISE, MP_NLM_RADII_HD, 7, 8, 9, 1,
                                         MP_TaskPre2_calcPixelDeNoiseLumHD, MP_TaskPre1_calcPixelDeNoiseLumHD,
                                         {MP_Task_calcPixelDeNoiseLumHDk1, MP_Task_calcPixelDeNoiseLumHDk2},
                                         {MP_Task_calcPixelDeNoiseLumHDk1Reduced,
                                          MP_Task_calcPixelDeNoiseLumHDk2Reduced}};
    return MP_RunMaskedNlmLum(&filter, MP_TaskBlend_calcPixelMaskDeNoiseLumHD, width, height, source, dest,
                              bytesPerPixelIn, bytesPerPixelOut, params);
}

} // extern "C"
