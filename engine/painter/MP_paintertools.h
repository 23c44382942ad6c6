// The selective painter's mask tools in the engine: the brush, colour and
// luminance picks, the flood fill, mask morphology, and the geometry masks
// of the filters (declared with the engine's mask buffers, MP_masks.h).
//
// All state is engine-wide: one brush, one prepared pick copy, the shared
// scratch buffer and tables; so only one of these operations runs at a time.
// Values that come from the painter's settings (size, opacity, edge detect,
// softness, tolerance) are limited to 0..1, not a number counting as 0.
#ifndef TAVINOR_MP_PAINTERTOOLS_H
#define TAVINOR_MP_PAINTERTOOLS_H

#include "MP_calc.h"
#include "MP_masks.h"

#ifdef __cplusplus
extern "C" {
#endif

// --- Brush -----------------------------------------------------------------------
// The brush lives in a 1024 x 1024 window centred on the cursor: window
// pixel (k, r) lies over image or mask pixel (x + k - 512, y + r - 512).
#define MP_SP_BRUSH_SIDE 1024
#define MP_SP_BRUSH_PIXELS (MP_SP_BRUSH_SIDE * MP_SP_BRUSH_SIDE)
#define MP_SP_BRUSH_FRONTIER 8192

extern unsigned short MP_SP_Brush[MP_SP_BRUSH_PIXELS];          // weights; (512, 512) the centre
extern unsigned short MP_SP_BrushPic[MP_SP_BRUSH_PIXELS * 3];   // picture under the brush (RGB48)
extern unsigned short MP_SP_BrushLumBase[MP_SP_BRUSH_PIXELS];   // edge strength, 65535 outside the disc
extern unsigned char MP_SP_BrushDone[MP_SP_BRUSH_PIXELS];       // disc fill: 1 outside, 0 open, 2 filled
extern unsigned short MP_SP_BrushEdgeTable[65536];              // ray loss per edge strength above the threshold
extern float MP_SP_BrushEdgeDetect;                             // shaped edge detect of the table; -1 at start
// Frontier lists of the disc fill (window coordinates). A wave that needs
// more room continues in larger lists of its own.
extern unsigned short MP_SP_BrushX1[MP_SP_BRUSH_FRONTIER], MP_SP_BrushY1[MP_SP_BRUSH_FRONTIER];
extern unsigned short MP_SP_BrushX2[MP_SP_BRUSH_FRONTIER], MP_SP_BrushY2[MP_SP_BRUSH_FRONTIER];
extern int MP_SP_Brush1am, MP_SP_Brush2am;

// Builds MP_SP_Brush for a brush at image pixel (x, y): type 1 ray-cast, 2
// disc, others no shape. size = diameter / 1024 (radius max(1, int(size x
// 510))), opacity = centre weight, edgeDetect 0 = no edge stopping, softness =
// final blur. A null image or a side below 1 leaves a cleared plane.
void MP_UI_CalcSPBrush(int type, int x, int y, int width, int height, const unsigned short *image, float size,
                       float opacity, float edgeDetect, float softness);
void MP_UI_ClearSPBrush(void);
unsigned short *MP_UI_GetSPBrushPointer(void);
unsigned short *MP_UI_GetSPLumBaseBrushPointer(void);
// size x clamp(sqrt(width x height / 24e6), 0, 1).
float MP_UI_MatchSPBrushSizeToReferenceSize(int width, int height, float size);
// Blends the mask through the brush at mask pixel (x, y), twice: mode 1
// raises values below target, -1 lowers values above it, others nothing.
void MP_UI_ClrSPBrushToMask(int x, int y, int maskWidth, int maskHeight, unsigned short *mask, unsigned short target,
                            int mode);
void MP_UI_AddSPBrushToMask(int x, int y, int maskWidth, int maskHeight, unsigned short *mask);
void MP_UI_SubSPBrushToMask(int x, int y, int maskWidth, int maskHeight, unsigned short *mask);
void MP_UI_AddSPBrushToMaskClip(int x, int y, int maskWidth, int maskHeight, unsigned short *mask,
                                unsigned short target);
void MP_UI_SubSPBrushToMaskClip(int x, int y, int maskWidth, int maskHeight, unsigned short *mask,
                                unsigned short target);
// Pulls the mask towards its local mean through the brush.
void MP_UI_BlurSPBrushToMask(int x, int y, int maskWidth, int maskHeight, unsigned short *mask);
// Radius of that mean: 4 below 8 megapixels, 5 below 33, else 6.
int MP_CalcBlurBrushSizeFromImageSize(int width, int height);

void MP_TaskCopy_CalcSPBrush(TaskFuncParams p);
void MP_TaskPre_CalcSPBrush(TaskFuncParams p);
void MP_TaskGradient_CalcSPBrush(TaskFuncParams p);
void MP_TaskRayCast_CalcSPBrush(TaskFuncParams p);
void MP_Task_ClrSPBrushToMask(TaskFuncParams p);
void MP_Task_BlurSPBrushToMask(TaskFuncParams p);

// --- Picks -------------------------------------------------------------------------
// kind 0 luminance, 1 colour (others -99); mode 1 adds to the mask keeping the
// larger value, others write the pick solidly. 0 done, -1 out of memory, -2
// null mask or image (the mask is then unchanged).
int MP_UI_CreateMaskAtPos(int kind, int mode, int x, int y, int width, int height, float tolerance,
                          unsigned short *mask, const unsigned short *image);
int MP_UI_CreateMaskAtPosFromLuminance(int x, int y, int width, int height, unsigned short *mask,
                                       const unsigned short *image, float tolerance);
int MP_UI_CreateMaskAtPosFromColor(int x, int y, int width, int height, unsigned short *mask,
                                   const unsigned short *image, float tolerance);
int MP_CreateMaskAtPosFromLuminance(int solid, int x, int y, int width, int height, unsigned short *mask,
                                    float tolerance, const unsigned short *image);
int MP_CreateMaskAtPosFromColor(int solid, int x, int y, int width, int height, unsigned short *mask,
                                float tolerance, const unsigned short *image);
// Mean of each channel over the (2 radius + 1)^2 window, coordinates clamped.
void MP_CreateBlurredRGBFromPos(int x, int y, int width, int height, const unsigned short *image, int radius,
                                int *c0, int *c1, int *c2);
void MP_task_CreateMaskBuffer(TaskFuncParams p);
void MP_task_CreateSolidMaskAtPosFromLuminance(TaskFuncParams p);
void MP_task_CreateAdditiveMaskAtPosFromLuminance(TaskFuncParams p);
void MP_task_CreateSolidMaskAtPosFromColor(TaskFuncParams p);
void MP_task_CreateAdditiveMaskAtPosFromColor(TaskFuncParams p);

// --- Flood fill ----------------------------------------------------------------------
// Sets the 4-connected area around mask pixel (x, y) whose values lie below
// max(0, level - 192) to that value. A seed outside the mask does nothing.
void MP_UI_FillMaskAtPos(int x, int y, int width, int height, unsigned short *mask, unsigned short level);
void MP_Task_PrepareFillBuffer(TaskFuncParams p);
void MP_Task_FinalizeFillBuffer(TaskFuncParams p);

// --- Morphology ------------------------------------------------------------------------
// Soft erosion and dilation steps in place: -2 null mask, -7 a side not
// positive, -1 no scratch plane, else 0.
int MP_MT_CalcSPGrey16Erode(int steps, int width, int height, unsigned short *mask);
int MP_MT_CalcSPGrey16Dilate(int steps, int width, int height, unsigned short *mask);
// Box blur of the mask in place, wider when strong.
int MP_MT_CalcSPGrey16Smooth(int strong, int width, int height, unsigned short *mask);
void MP_task_CalcSPGrey16Erode(TaskFuncParams p);
void MP_task_CalcSPGrey16Dilate(TaskFuncParams p);

// --- Geometry masks ----------------------------------------------------------------------
void MP_Task_calcPixelGeomtries(TaskFuncParams p);
void MP_Task_calcPixelGeomtriesBorder(TaskFuncParams p);

#ifdef __cplusplus
}
#endif

#endif
