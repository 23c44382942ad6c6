// Non-local-means detail sharpening ("Schärfen Luminance (HD)", "Schärfen
// Luminance (UHD)", "Mask Schärfen Luminance (HD)" and the per-channel
// filter).
//
// Every pixel is compared with the candidates of a search window by the
// patches around them, exactly as the non-local-means denoise does; the
// weighted mean M of the candidates is the pixel's smooth estimate, and the
// pixel is pushed away from it by the blend curve u at its luminance:
// o + 1.2 u (o - M) for the luminance filters, o + u (o - M) per channel.
// The candidate search, weights, working image and the cutting into tasks
// are the denoise's (kernels/denoise/MP_nlm.h); this file names the passes
// and binds them into drivers.
#include "MP_calc.h"
#include "kernels/denoise/MP_masknlm.h"
#include "kernels/denoise/MP_nlm.h"
#include "kernels/sharpen/MP_nlmsharpen.h"

extern "C" {

// ---------------------------------------------------------------------------
// Passes
// ---------------------------------------------------------------------------

void MP_TaskPre2_calcPixelHDLumSharpen(TaskFuncParams tp) { MP_TaskPre2_calcPixelDeNoiseLumHD(tp); }
void MP_TaskPre1_calcPixelHDLumSharpen(TaskFuncParams tp) { MP_TaskPre1_calcPixelDeNoiseLumHD(tp); }
void MP_Task_calcPixelHDLumSharpenk1(TaskFuncParams tp) { MP_NlmLumMainPass(tp, 1, 1, MP_NLM_SHARPEN); }
void MP_Task_calcPixelHDLumSharpenk1Reduced(TaskFuncParams tp) { MP_NlmLumMainPass(tp, 1, 0, MP_NLM_SHARPEN); }
void MP_Task_calcPixelHDLumSharpenk2(TaskFuncParams tp) { MP_NlmLumMainPass(tp, 2, 1, MP_NLM_SHARPEN); }
void MP_Task_calcPixelHDLumSharpenk2Reduced(TaskFuncParams tp) { MP_NlmLumMainPass(tp, 2, 0, MP_NLM_SHARPEN); }

void MP_TaskPre2_calcPixelMaskHDLumSharpen(TaskFuncParams tp) { MP_TaskPre2_calcPixelDeNoiseLumHD(tp); }
void MP_TaskBlend_calcPixelMaskHDLumSharpen(TaskFuncParams tp) { MP_TaskBlend_calcPixelMaskDeNoiseLumHD(tp); }

void MP_TaskPre2_calcPixelHDSharpen(TaskFuncParams tp) { MP_TaskPre2_calcPixelDeNoiseHD(tp); }
void MP_TaskPre1_calcPixelHDSharpen(TaskFuncParams tp) { MP_TaskPre1_calcPixelDeNoiseHD(tp); }
void MP_Task_calcPixelHDSharpen(TaskFuncParams tp) { MP_NlmColourMainPass(tp, 1, MP_NLM_SHARPEN); }
void MP_Task_calcPixelHDSharpenReduced(TaskFuncParams tp) { MP_NlmColourMainPass(tp, 0, MP_NLM_SHARPEN); }

// ---------------------------------------------------------------------------
// Drivers
// ---------------------------------------------------------------------------

// The luminance filters: slot 2 blend curve, 3 layer, 4 geometry; column
// blocks of about 64 columns per task with progress after every block.
static constexpr MP_NlmDriver kLumSharpen{MP_NLM_SHARPEN,
                                          MP_NLM_RADII_HD,
                                          2,
                                          3,
                                          4,
                                          1,
                                          MP_TaskPre2_calcPixelHDLumSharpen,
                                          MP_TaskPre1_calcPixelHDLumSharpen,
                                          {MP_Task_calcPixelHDLumSharpenk1, MP_Task_calcPixelHDLumSharpenk2},
                                          {MP_Task_calcPixelHDLumSharpenk1Reduced,
                                           MP_Task_calcPixelHDLumSharpenk2Reduced}};

int MP_calcPixelHDLumSharpen(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                             unsigned int, unsigned int, MP_Params *params)
{
    return MP_RunNlmLumDriver(&kLumSharpen, width, height, source, dest, nullptr, params);
}

int MP_calcPixelUHDLumSharpen(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                              unsigned int, unsigned int, MP_Params *params)
{
    MP_NlmDriver d = kLumSharpen;
    d.radii = MP_NLM_RADII_UHD;
    return MP_RunNlmLumDriver(&d, width, height, source, dest, nullptr, params);
}

// Slots 0 and 2 to 6 shape the mask (MP_RunMaskedNlmLum); 7 blend curve,
// 8 layer (applied to the sharpened image), 9 geometry.
int MP_calcPixelMaskHDLumSharpen(unsigned int width, unsigned int height, unsigned short *source,
                                 unsigned short *dest, unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut,
                                 MP_Params *params)
{
    MP_NlmDriver filter = kLumSharpen;
    filter.splineSlot = 7;
    filter.layerSlot = 8;
    filter.geometrySlot = 9;
    filter.table = MP_TaskPre2_calcPixelMaskHDLumSharpen;
    return MP_RunMaskedNlmLum(&filter, MP_TaskBlend_calcPixelMaskHDLumSharpen, width, height, source, dest,
                              bytesPerPixelIn, bytesPerPixelOut, params);
}

// Slot 2 blend curve, 3 layer, 4 geometry; row blocks of about 16 rows per
// task.
int MP_calcPixelHDSharpen(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                          unsigned int, unsigned int, MP_Params *params)
{
    static constexpr MP_NlmDriver d{MP_NLM_SHARPEN,
                                    MP_NLM_RADII_HD,
                                    2,
                                    3,
                                    4,
                                    1,
                                    MP_TaskPre2_calcPixelHDSharpen,
                                    MP_TaskPre1_calcPixelHDSharpen,
                                    {MP_Task_calcPixelHDSharpen, nullptr},
                                    {MP_Task_calcPixelHDSharpenReduced, nullptr}};
    return MP_RunNlmColourDriver(&d, width, height, source, dest, params);
}

} // extern "C"
