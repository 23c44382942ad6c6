// Exposure, tone and local-contrast kernels, and what every tone and colour
// kernel shares: the table, luminance and window passes, the merge of an
// effect image, and the frame of composite kernels (kernels that run a chain
// of other kernels on an effect buffer and merge it at the end).
//
// The drivers themselves are declared with the kernel list (MP_kernels.h).
#ifndef TAVINOR_MP_TONE_H
#define TAVINOR_MP_TONE_H

#include "MP_calc.h"
#include "MP_imagepasses.h"

#include <cstddef>
#include <cstdint>

// Entries of a table indexed by a 16-bit value.
constexpr int MP_TONE_TABLE = 65536;

// ---------------------------------------------------------------------------
// Shared passes. Each runs on the task pool and returns when it is done; the
// table passes cut the 65,536 entries into one range per task, the image
// passes the rows into one band per task.
// ---------------------------------------------------------------------------

// table[i] = the six-point curve of p[slot] at i / 65535, limited to 0..1.
void MP_RunSplineTablePass(MP_Params *params, int slot, float *table);
// MP_temp_table[i] = (i / 65535)^e.
void MP_RunPowerTablePass(float e);
// MP_temp_table, MP_temp2_table, MP_temp3_table [i] = (i / 65535)^e1, ^e2, ^e3.
void MP_RunPowerTablesPass(float e1, float e2, float e3);
// table[i] = ln(1 + i / 65535)^e * k.
void MP_RunLogPowerTablePass(float e, float k, float *table = MP_temp_table);
// The 16-bit luminance plane of a working image (MP_LuminanceRows).
void MP_RunLuminancePass(const uint16_t *image, uint16_t *plane, int width, int height, MP_Params *params);
// localexp for the offsets -radius..radius in both directions with the
// exponent factor f (weight exp(-min(1, (i^2 + j^2) f / 65535))); radius is
// limited to 1..500.
void MP_RunWindowWeightPass(int radius, float factor);
// Merges an effect image over the source into dest through the layer slot
// and the geometry prepared last (MP_BlendEffectRows), in the row blocks of
// a main pass, without progress messages. dest may be the source.
void MP_RunCompositeMerge(MP_Params *params, int layerSlot, const uint16_t *source, const uint16_t *effect,
                          uint16_t *dest, int width, int height);

// ---------------------------------------------------------------------------
// Composite frame.
//
// A composite driver reads its controls, then:
//   MP_Composite c(width, height, source, dest, params, layerSlot, geometrySlot);
//   if (c.begin(steps) != 0) return -1;
//   MP_Params &b = c.block();          // a copy of the caller's block
//   ... write the step's controls, MP_SetNeutralLayer, MP_ClearParamSlot
//   if (c.step("MP_calcPixel...") != 0) return -1;
//   c.restore(); ... further steps ...
//   return c.finish();
// The effect buffer starts as a copy of the source, so a step whose kernel
// runs nothing leaves the picture as it was. A failing step ends the chain;
// the destination is then not written.
// ---------------------------------------------------------------------------

// The layer slot of a step: blend mode 0, opacity 100 %.
void MP_SetNeutralLayer(MP_Params &block, int slot);
// All 256 values of a slot set to 0 (a cleared geometry slot: no sets).
void MP_ClearParamSlot(MP_Params &block, int slot);

class MP_Composite
{
public:
    MP_Composite(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                 MP_Params *params, int layerSlot, int geometrySlot);
    ~MP_Composite();
    MP_Composite(const MP_Composite &) = delete;
    MP_Composite &operator=(const MP_Composite &) = delete;

    // Allocates the effect buffer (width * height * 6 bytes, a copy of the
    // source) and copies the caller's block into the step block. With
    // progressSteps > 0 the kernel's progress range is divided among that
    // many steps: _progressdelta is divided by it now and added to
    // _progressstart after every step (neither is restored). 0, or -1 when
    // the buffer cannot be allocated.
    int begin(int progressSteps);

    // The block the steps run with.
    MP_Params &block() { return m_block; }
    // Copies the caller's block into the step block again.
    MP_Params &restore();
    // The effect buffer.
    unsigned short *effect() const { return m_effect; }

    // Runs a kernel by name through the kernel table with the step block:
    // the first step from the caller's source into the effect buffer, the
    // later ones on the effect buffer in place. A kernel that is not bound
    // answers 0. Returns the kernel's result when it is negative, else 0.
    int step(const char *kernel);
    // The same from and to buffers of the caller's choice.
    int step(const char *kernel, unsigned short *from, unsigned short *to);

    // Prepares the caller's geometry slot and merges the effect buffer into
    // the destination through the caller's layer slot, or copies it when
    // neither blend mode, opacity nor geometry asks for a merge; frees the
    // effect buffer. 0, or -1 when the geometry tables cannot be had (the
    // destination is then not written).
    int finish();

private:
    unsigned int m_width, m_height;
    unsigned short *m_source, *m_dest;
    MP_Params *m_params;
    int m_layerSlot, m_geometrySlot;
    int m_progressSteps = 0;
    int m_stepsRun = 0;
    unsigned short *m_effect = nullptr;
    MP_Params m_block;
};

#endif
