// Local contrast: the pass variables and passes of LocalContrast and
// MaskLocalContrast. The windowed local mean they compute (MP_WindowWalk with
// MP_LocalMeanAcc over the range weights of MP_temp4_table) is the one the
// contour, glare, monochrome and local colour kernels share.
#ifndef TAVINOR_MP_LOCALCONTRAST_H
#define TAVINOR_MP_LOCALCONTRAST_H

#include "MP_calc.h"
#include "MP_framework.h"
#include "MP_windowwalk.h"

#include <cstdint>

// What the main passes read: the window (radius, step, half-widths, the
// luminance of the pre-denoised picture), the strength factor, the pictures
// and the detail mask.
struct MP_LocalContrastVars : MP_WindowVars {
    float k = 0.0f;                  // strength factor
    int splineSlot = 2;              // masking spline (table pass)
    const uint16_t *source = nullptr;
    uint16_t *dest = nullptr;
    const uint16_t *mask = nullptr;  // detail mask, one value per pixel
    MP_PixelTail tail{};             // layer slot and geometry of the full pass
};

extern "C" {
// Table pass over the entries [starty, endy): the masking spline of
// p[splineSlot] into MP_temp2_table, the amplification x^(1 + 4x) into
// MP_temp3_table and the range weights 1 / (d / 65535 + 0.0100000007)
// mirrored around entry 0x10000 of MP_temp4_table.
void MP_TaskPre1_calcPixelLocalContrast(TaskFuncParams p);
// Main passes over the rows [starty, endy): reduced (the effect written
// directly, each row cut into border and interior zones) and full (layer
// and geometry per pixel). Pixels whose mask is 255 or less keep the source.
void MP_Task_calcPixelLocalContrastReduced_split(TaskFuncParams p);
void MP_Task_calcPixelLocalContrast(TaskFuncParams p);
}

#endif
