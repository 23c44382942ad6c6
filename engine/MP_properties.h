// Kernel property table: what the engine knows about a kernel by its name
// (window radius, spline and geometry slots, loop-step multiplier, whether
// its current controls make it an identity, its kind and importance).
//
// Every function takes the full kernel name ("MP_calcPixel" + filter name),
// matched whole and case-sensitively like the dispatcher. A name the table
// does not know gets each property's default. Nothing here writes anything.
#ifndef TAVINOR_MP_PROPERTIES_H
#define TAVINOR_MP_PROPERTIES_H

#include "MP_calc.h"

#ifdef __cplusplus
extern "C" {
#endif

// 1 (most important), 2 or 3; 3 for unknown names.
int MP_UI_getKernelImportance(const char *name);
// Factor of the loop-step divisor: 0.9 for a group of tone-mapping kernels, else 1.0.
float MP_UI_getSpecificKernelMultiplier(const char *name);
// Slot of the kernel's 32 geometry sets (1..10), or -1.
int MP_UI_getKernelGeometryIndex(const char *name);
// Slot whose six curve points give the record's spline coefficients (0..7), or -1.
int MP_UI_getKernelSplineIndex(const char *name);
// Window radius in pixels, fixed or computed from p[0][0] and the preview
// scaling factor; 500 for names outside the kernel list.
int MP_UI_getKernelSize(const char *name, const MP_Params *params);
int MP_UI_checkKernelAllowsScaling(const char *name);
int MP_UI_checkKernelIsDetailRemove(const char *name);
int MP_UI_checkKernelIsFocusStacking(const char *name);
int MP_UI_checkKernelIsOriginalBlend(const char *name);
int MP_UI_checkKernelIsTonemapping(const char *name);
int MP_UI_checkKernelIsMask(const char *name);
// 0 when the kernel's controls in the record leave the image unchanged
// (the run can be skipped), 1 otherwise.
int MP_UI_isKernelExecutionNeeded(const char *name, const MP_Params *params);

// Properties of the parallel-device path. Every kernel runs on the processor
// in this system; the answers are offered for completeness.
int MP_UI_checkKernelForcesCPU(const char *name);
int MP_UI_checkKernelNeedFullSize(const char *name);
int MP_UI_checkKernelForcesSlowGPUExecution(const char *name, const MP_Params *params);
int MP_UI_getMaxPixelPerKernel(const char *name, const MP_Params *params);

#ifdef __cplusplus
}
#endif

#endif
