// The selective painter in the engine: its record, the effect pass that
// applies the painted masks to a working image, and the luminance, gradient,
// composite and texture passes that run before the standard effects.
//
// Pass conventions: a driver stores its inputs in the pass variables of its
// source file, cuts its row (or table) range into bands through the
// framework's band helpers and waits for them; so one pass of a file runs at
// a time and no function here is reentrant.
#ifndef TAVINOR_MP_PAINTER_H
#define TAVINOR_MP_PAINTER_H

#include "MP_calc.h"

#ifndef MP_SUCCESS
#define MP_SUCCESS 0
#endif
#ifndef MP_OUTOFMEMORY
#define MP_OUTOFMEMORY (-1)
#endif
#ifndef MP_ZEROPOINTER
#define MP_ZEROPOINTER (-2)
#endif

#define SEPA_STD_SLOTS 12
#define SEPA_COM_SLOTS 4
#define SEPA_TXT_SLOTS 16

// Declared here, defined with the painter's windows.
namespace Helper {
struct CSize;
}
struct SSePa_Brush;

// The painter's state as the engine sees it. Every pointer borrows a buffer
// of the painter's containers or of the caller; a copy borrows the same ones.
// Masks are uiMaskWidth x uiMaskHeight unsigned 16-bit planes (0 no effect,
// 65535 full effect); composite pictures are RGB48 of the mask size; the
// three images are RGB48 of uiImageWidth x uiImageHeight. A slot takes part
// when its mask is set, its active value is 1 and its intensity is above 0
// (a composite also needs its picture, a texture an index 0..1023).
struct SSePa_Data {
    int iBrushX;            // brush centre in mask pixels; negative: no brush, whole image
    int iBrushY;
    float fBrushSizeRel;    // brush diameter / 1024; the pass covers +-int(size * 512) mask pixels
    unsigned int uiImageWidth;
    unsigned int uiImageHeight;
    unsigned short *pusReference;   // the picture before post-processing
    unsigned short *pusSource;      // input of the pass
    unsigned short *pusDestination; // result; may be pusSource
    unsigned int uiMaskWidth;
    unsigned int uiMaskHeight;

    // Standard slots, index = effect: 0 blend back to the reference, 1 darken,
    // 2 brighten, 3 more colour, 4 less colour, 5 reference colour, 6 sharpen,
    // 7 blur, 8 more detail, 9 less detail, 10 more contrast, 11 less contrast.
    unsigned short *apusStdMask[SEPA_STD_SLOTS];
    int aiStdActive[SEPA_STD_SLOTS];
    float afStdIntensity[SEPA_STD_SLOTS];

    // Composites: a picture laid over the image through a mask.
    unsigned short *apusCOM_Mask[SEPA_COM_SLOTS];
    unsigned short *apusCOM_Image[SEPA_COM_SLOTS];
    int aiCOM_Active[SEPA_COM_SLOTS];
    float afCOM_Intensity[SEPA_COM_SLOTS];
    float afCOM_Zoom[SEPA_COM_SLOTS];       // 0.5..1.5, 1 fills the image
    float afCOM_ScrollH[SEPA_COM_SLOTS];    // -1..1
    float afCOM_ScrollV[SEPA_COM_SLOTS];    // -1..1
    int aiCOM_Tiling[SEPA_COM_SLOTS];       // non-zero: the picture repeats
    float afCOM_Luminance[SEPA_COM_SLOTS];  // 0.1..1.9, 1 unchanged
    int aiCOM_AutoAspect[SEPA_COM_SLOTS];   // 1: aspect from the original size
    float afCOM_Aspect[SEPA_COM_SLOTS];     // 0.1..1.9, 1 unchanged
    int aiCOM_OriginalWidth[SEPA_COM_SLOTS];
    int aiCOM_OriginalHeight[SEPA_COM_SLOTS];

    // Textures from the engine's texture table embossed through a mask.
    unsigned short *apusTXT_Mask[SEPA_TXT_SLOTS];
    int aiTXT_Active[SEPA_TXT_SLOTS];
    float afTXT_Intensity[SEPA_TXT_SLOTS];
    int aiTXT_TextureIdx[SEPA_TXT_SLOTS];     // 0..1023, -1 none
    float afTXT_Scale[SEPA_TXT_SLOTS];        // 1..10
    float afTXT_Specularity[SEPA_TXT_SLOTS];  // 1..256
    float afTXT_Luminance[SEPA_TXT_SLOTS];    // 0..2
    float afTXT_ImageStructure[SEPA_TXT_SLOTS]; // 0..2, weight of the image's relief
    float afTXT_DistortH[SEPA_TXT_SLOTS];     // -1..1
    float afTXT_DistortV[SEPA_TXT_SLOTS];     // -1..1
    float afTXT_ColorSource[SEPA_TXT_SLOTS];  // 1 texture colour, 0 image colour

    SSePa_Data() { Reset(); }
    // Sizes 0, brush (-1, -1) of size 0, every pointer null, every active
    // value, intensity and parameter 0, every texture index -1.
    void Reset();
    void SetImageResolution(const Helper::CSize &size);
    void SetMaskResolution(const Helper::CSize &size);
    void SetBrush(const SSePa_Brush &brush);
};

extern "C" {

// Applies composites 0..3, textures 0..15 and the standard slots (order 7, 0,
// 1, 2, 8, 9, 5, 3, 4, 10, 11, 6) to pusDestination over the whole image or
// the brush square. With separate source and destination the region is first
// copied from the source. Returns 0, -2 for a null record or image pointer,
// -1 when the working memory cannot be had (nothing changed).
int MP_UI_CalcSPEffects(SSePa_Data *data);

// --- Standard effects: one driver and one task per member -------------------
// Arguments: record, slot, region [x0, x1) x [y0, y1), nearest-mask column
// and row maps; the members that read the work buffer take it last.
void MP_CalcSPEffects_OriginalBlend(const SSePa_Data *data, int slot, int x0, int y0, int x1, int y1,
                                    const int *colmap, const int *rowmap);
void MP_CalcSPEffects_Expose_Neg(const SSePa_Data *data, int slot, int x0, int y0, int x1, int y1,
                                 const int *colmap, const int *rowmap);
void MP_CalcSPEffects_Expose(const SSePa_Data *data, int slot, int x0, int y0, int x1, int y1, const int *colmap,
                             const int *rowmap);
void MP_CalcSPEffects_ColorIntensity(const SSePa_Data *data, int slot, int x0, int y0, int x1, int y1,
                                     const int *colmap, const int *rowmap);
void MP_CalcSPEffects_ColorIntensity_Neg(const SSePa_Data *data, int slot, int x0, int y0, int x1, int y1,
                                         const int *colmap, const int *rowmap);
void MP_CalcSPEffects_OriginalColor(const SSePa_Data *data, int slot, int x0, int y0, int x1, int y1,
                                    const int *colmap, const int *rowmap);
void MP_CalcSPEffects_Sharpen(const SSePa_Data *data, int slot, int x0, int y0, int x1, int y1,
                              const int *colmap, const int *rowmap, const unsigned short *work);
void MP_CalcSPEffects_Blur(const SSePa_Data *data, int slot, int x0, int y0, int x1, int y1, const int *colmap,
                           const int *rowmap, const unsigned short *work);
void MP_CalcSPEffects_Details(const SSePa_Data *data, int slot, int x0, int y0, int x1, int y1,
                              const int *colmap, const int *rowmap, const unsigned short *work);
void MP_CalcSPEffects_Details_Neg(const SSePa_Data *data, int slot, int x0, int y0, int x1, int y1,
                                  const int *colmap, const int *rowmap, const unsigned short *work);
void MP_CalcSPEffects_Contrast(const SSePa_Data *data, int slot, int x0, int y0, int x1, int y1,
                               const int *colmap, const int *rowmap);
void MP_CalcSPEffects_Contrast_Neg(const SSePa_Data *data, int slot, int x0, int y0, int x1, int y1,
                                   const int *colmap, const int *rowmap);
// Hue rotation by w x 360 degrees; not among the slots the pass runs.
void MP_CalcSPEffects_ColorShift(const SSePa_Data *data, int slot, int x0, int y0, int x1, int y1,
                                 const int *colmap, const int *rowmap);

void MP_Task_CalcSPEffects_OriginalBlend(TaskFuncParams p);
void MP_Task_CalcSPEffects_Expose_Neg(TaskFuncParams p);
void MP_Task_CalcSPEffects_Expose(TaskFuncParams p);
void MP_Task_CalcSPEffects_ColorIntensity(TaskFuncParams p);
void MP_Task_CalcSPEffects_ColorIntensity_Neg(TaskFuncParams p);
void MP_Task_CalcSPEffects_OriginalColor(TaskFuncParams p);
void MP_Task_CalcSPEffects_Sharpen(TaskFuncParams p);
void MP_Task_CalcSPEffects_Blur(TaskFuncParams p);
void MP_Task_CalcSPEffects_Details(TaskFuncParams p);
void MP_Task_CalcSPEffects_Details_Neg(TaskFuncParams p);
void MP_Task_CalcSPEffects_Contrast(TaskFuncParams p);
void MP_Task_CalcSPEffects_Contrast_Neg(TaskFuncParams p);
void MP_Task_CalcSPEffects_ColorShift(TaskFuncParams p);

// --- Luminance and gradient planes ------------------------------------------
// Over columns [max(x0 - e, 0), min(x1 + e, width)) and the rows likewise.
// Luminance ((R + G + B) * 5461) >> 14 of pusDestination into plane.
void MP_CalcSPLuminanceMap(const SSePa_Data *data, unsigned short *plane, int x0, int y0, int x1, int y1, int e);
// Sobel-like gradient of the luminance plane into the two words per pixel
// that follow it (gx + 32768, gy + 32768).
void MP_CalcGradientFromLuminanceMap(const SSePa_Data *data, unsigned short *plane, int x0, int y0, int x1,
                                     int y1, int e);
// (R + G + B) / 6 of pusReference as signed 16-bit into out.
void MP_CalcSPSignedLuminanceMap(const SSePa_Data *data, unsigned short *plane, int x0, int y0, int x1, int y1,
                                 int e, short *out);
// Edge-preserving 3 x 3 smoothing of the luminance plane, count times.
void MP_CalcSPBlurLuminanceMap(const SSePa_Data *data, unsigned short *plane, int x0, int y0, int x1, int y1,
                               int e, int count);
void MP_Task_CalcSPLuminanceMap(TaskFuncParams p);
void MP_Task_CalcGradientFromLuminanceMap(TaskFuncParams p);
void MP_Task_CalcSPSignedLuminanceMap(TaskFuncParams p);
void MP_Task_CalcSPBlurLuminanceMap(TaskFuncParams p);

// --- Composite and texture layers -------------------------------------------
// Brightness curve of composite slot into MP_itemp_table[0..65535].
void MP_Pre_CalcSPEffects_Composite(const SSePa_Data *data, int slot);
void MP_CalcSPEffects_Composite(const SSePa_Data *data, int slot, int x0, int y0, int x1, int y1,
                                const int *colmap, const int *rowmap);
// Lighting curve of texture slot into MP_temp_table[0..65535].
void MP_Pre_CalcSPEffects_Texture(const SSePa_Data *data, int slot);
// Relief map of the slot's texture in the scratch buffer (3 bytes a texel:
// horizontal relief, luminance, vertical relief; 128 flat); null when the
// scratch buffer cannot be had. Not filled when the texture slot is empty.
unsigned char *MPPreUV_CalcSPEffects_Texture(const SSePa_Data *data, int slot);
void MP_CalcSPEffects_Texture(const SSePa_Data *data, int slot, int x0, int y0, int x1, int y1, int width,
                              int height, const int *colmap, const int *rowmap, const unsigned short *work,
                              const unsigned char *relief);
void MP_TaskPre_CalcSPEffects_Composite(TaskFuncParams p);
void MP_Task_CalcSPEffects_Composite(TaskFuncParams p);
void MP_TaskPre_CalcSPEffects_Texture(TaskFuncParams p);
void MP_TaskPreUVLum_CalcSPEffects_Texture(TaskFuncParams p);
void MP_TaskPreUV_CalcSPEffects_Texture(TaskFuncParams p);
void MP_Task_CalcSPEffects_Texture(TaskFuncParams p);

// --- Entries without effect ---------------------------------------------------
void MP_Task_CalcSPEffects_TextureWithLayer(void);
void MP_Task_CalcSPEffects_CompositeWithLayer(void);
void MP_Task_CalcSPuvMap(void);
void MP_CalcSPuvMap(void);
void MP_Task_CalcSPEffects_3D_ScaledShadowZBuffer(void);
void MP_CalcSPEffects_3D_ScaledShadowZBuffer(void);
void MP_Task_CalcSPEffects_3D_MinimumShadowZBufferVertical(void);
void MP_Task_CalcSPEffects_3D_MinimumShadowZBufferHorizontal(void);
void MP_CalcSPEffects_3D_MinimumShadowZBuffer(void);
void MP_Task_CalcSPEffects_3D_ShadowMaps(void);
void MP_CalcSPEffects_3D_LightShadowMaps(void);
void MP_Task_CalcSPEffects_3D_LightShadowMemSetup(void);
void MP_CalcSPEffects_3D_LightShadowMemSetup(void);
void MP_Task_CalcSPEffects_3D_Light(void);
void MP_CalcSPEffects_3D_Light(void);
void MP_Task_CalcSPEffects_3DDofTable(void);
void MP_CalcSPEffects_3D_DofTable(void);
void MP_Task_CalcSPEffects_3DDof(void);
void MP_CalcSPEffects_3D_Dof(void);
void MP_Task_CalcSPEffects_3DFocal(void);
void MP_CalcSPEffects_3D_Focal(void);
void MP_Task_CalcSPEffects_3DZoom(void);
void MP_CalcSPEffects_3D_Zoom(void);
void MP_Task_CalcSPEffects_3DAnaglyph(void);
void MP_CalcSPEffects_3D_Anaglyph(void);
void MP_Task_CalcSPEffects_3DImageCopy(void);
void MP_CalcSPEffects_3D_ImageCopy(void);
int MP_IsActive_SPEffects_3D_Light(void);   // 0
float MP_SP_GetZFromPosition(void);         // 0.5

} // extern "C"

// --- Shared by the painter's pass files -----------------------------------------

// Slot weight in 14-bit fixed point: int(16384 x intensity x scale), the
// intensity limited to 1 (a value from a file above 1 would overflow m x K).
// A slot whose intensity is not above 0 (or not a number) never gets here.
inline int MP_SPSlotWeight(float intensity, float scale = 1.0f)
{
    const float i = intensity < 1.0f ? intensity : 1.0f;
    return (int)(scale * i * 16384.0f);
}

// A parameter from the record limited to its range; not a number gives the
// neutral value.
inline float MP_SPLimit(float v, float lo, float hi, float neutral)
{
    if (v != v)
        return neutral;
    return v < lo ? lo : (v > hi ? hi : v);
}

// The image's luminance plane lies first in the work buffer, the gradient
// plane after it.
inline unsigned short *MP_SPGradientPlane(unsigned short *work, const SSePa_Data *data)
{
    return work + (size_t)data->uiImageWidth * (size_t)data->uiImageHeight;
}

#endif
