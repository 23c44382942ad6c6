// Distortion, lens and blur kernels: their pass functions (the drivers
// themselves are declared with the kernel list in MP_kernels.h). Every
// driver runs in the effect frame (kernels/MP_effectframe.h).
#ifndef TAVINOR_MP_GEOMETRYKERNELS_H
#define TAVINOR_MP_GEOMETRYKERNELS_H

#include "MP_calc.h"

#ifdef __cplusplus
extern "C" {
#endif

// Chromatic correction: each channel scaled about the centre by its own
// radial factor, all three by a common zoom.
void MP_Task_calcPixelChromaticZoom(TaskFuncParams p);
void MP_Task_calcPixelChromaticZoomReduced(TaskFuncParams p);

// Lens geometry of the RAW adjustment: the main pass, and the coordinate
// pass of the automatic zoom fit, which counts the border pixels of its
// rows that map outside the source.
void MP_Task_calcPixelRAWGeometry(TaskFuncParams p);
void MP_Coord_calcPixelRAWGeometry(TaskFuncParams p);

// Distortions about a centre point (coordinate mappings, MP_coordmap.h).
void MP_Task_calcPixelRotate(TaskFuncParams p);
void MP_Task_calcPixelRotateReduced(TaskFuncParams p);
void MP_Task_calcPixelHorizon(TaskFuncParams p);
void MP_Task_calcPixelHorizonReduced(TaskFuncParams p);
void MP_Task_calcPixelTwirl(TaskFuncParams p);
void MP_Task_calcPixelTwirlReduced(TaskFuncParams p);
void MP_Task_calcPixelMagnet(TaskFuncParams p);
void MP_Task_calcPixelMagnetReduced(TaskFuncParams p);
void MP_TaskPre1_calcPixelAirbag(TaskFuncParams p);
void MP_Task_calcPixelAirbag(TaskFuncParams p);
void MP_Task_calcPixelAirbagReduced(TaskFuncParams p);

// Lens correction and chromatic move: radial resampling about the middle.
void MP_Task_calcPixelLensCorrection(TaskFuncParams p);
void MP_Task_calcPixelLensCorrectionReduced(TaskFuncParams p);
void MP_Task_calcPixelChromaticMove(TaskFuncParams p);
void MP_Task_calcPixelChromaticMoveReduced(TaskFuncParams p);

// Warp streaks and wave distortion (curve tables in the pre-passes).
void MP_TaskPre1_calcPixelWarp(TaskFuncParams p);
void MP_Task_calcPixelWarp(TaskFuncParams p);
void MP_Task_calcPixelWarpReduced(TaskFuncParams p);
void MP_TaskPre1_calcPixelWaveDistort(TaskFuncParams p);
void MP_Task_calcPixelWaveDistort(TaskFuncParams p);
void MP_Task_calcPixelWaveDistortReduced(TaskFuncParams p);

// Focus blur: range weight table and the two main passes.
void MP_TaskPre1_calcPixelFocus(TaskFuncParams p);
void MP_Task_calcPixelFocus(TaskFuncParams p);
void MP_Task_calcPixelFocusReduced_split(TaskFuncParams p);

// Motion blurs along a line and along circles about the middle (the
// luminance curve and the sine table in the pre-passes).
void MP_TaskPre1_calcPixelDirBlur(TaskFuncParams p);
void MP_Task_calcPixelDirBlur(TaskFuncParams p);
void MP_Task_calcPixelRadialBlur(TaskFuncParams p);

// Tilt-shift: colour curve and blur ramp tables, the two main passes.
void MP_TaskPre1_calcPixelTiltShift(TaskFuncParams p);
void MP_Task_calcPixelTiltShift(TaskFuncParams p);
void MP_Task_calcPixelTiltShiftReduced(TaskFuncParams p);

// Kaleidoscope: one turned-copy pass (per-channel maximum).
void MP_Task_calcPixelKaleidoskop(TaskFuncParams p);

// Bokeh blur and light: luminance weight tables, the weight pass of the
// reduced copy, its aperture blur and the blend at full size (the last
// two with columns interleaved by task: part, part + parts, ...).
void MP_TaskPre1_calcPixelBokehBlur(TaskFuncParams p);
void MP_TaskPre1_calcPixelBokehLight(TaskFuncParams p);
void MP_TaskPre2_calcPixelBokehBlur(TaskFuncParams p);
void MP_Task_calcPixelBokehBlur(TaskFuncParams p);
void MP_TaskBlend_calcPixelBokehBlur(TaskFuncParams p);

#ifdef __cplusplus
}
#endif

#endif
