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

// Table index of a value in sample units: trunc(v), limited to 0..65535
// (luminance weights summing to more than 1 could pass the last entry).
inline int MP_SampleIndex(float v) { return v > 0.0f ? (v < 65535.0f ? (int)v : 65535) : 0; }
// Table index of a value 0..1: trunc(65535 v), limited to 0..65535.
inline int MP_UnitIndex(float v) { return MP_UnitToSample(v); }
// The low 16 bits of trunc(v): an index taken modulo the table.
inline int MP_WrappedIndex(float v) { return (int)v & 0xFFFF; }

// Float luminance of a colour with the record's weights, summed from the left.
inline float MP_Luminance(const MP_Params *params, MP_RGBf c)
{
    return params->lumr * c.r + params->lumg * c.g + params->lumb * c.b;
}

// Pass variables that the passes of a point kernel read: the run's size,
// pictures and per-pixel tail. A kernel's own variables derive from it.
struct MP_ImageVars {
    int width = 0, height = 0;
    const uint16_t *source = nullptr;
    uint16_t *dest = nullptr;
    MP_PixelTail tail{};
    void take(const MP_KernelRun &run)
    {
        width = (int)run.width;
        height = (int)run.height;
        source = run.source;
        dest = run.dest;
        tail = run.tail;
    }
};

// The pass variables a task was queued with.
template <class Vars> inline const Vars &MP_PassVars(const TaskFuncParams &p)
{
    return *static_cast<const Vars *>(p.vars);
}
// A task template of a driver's passes: its record and pass variables, the
// columns 0..width.
inline TaskFuncParams MP_PassTemplate(MP_Params *params, void *vars, unsigned int width)
{
    TaskFuncParams t{};
    t.startx = 0;
    t.endx = (int)width;
    t.params = params;
    t.vars = vars;
    return t;
}

// Calls pixel(x, y, i) for every pixel of the rows [starty, endy) of a task
// over a width-wide picture, i being the pixel's sample offset 3 (y width + x).
template <class Pixel> inline void MP_ForEachPixel(const TaskFuncParams &p, int width, Pixel &&pixel)
{
    for (int y = p.starty; y < p.endy; ++y) {
        size_t i = 3 * (size_t)y * (size_t)width;
        for (int x = 0; x < width; ++x, i += 3)
            pixel(x, y, i);
    }
}

// The frame of a point kernel (one whose layer slot lies just before its
// geometry slot): prepares the run, lets prepare() fill the pass variables and
// run the table passes, then runs the full or the reduced main pass in the
// row blocks of a main pass with progress after every progressEvery-th block
// (every eighth unless the kernel says otherwise). 0, or -1 when the
// geometry tables cannot be had (nothing written).
template <class Prepare>
int MP_RunPointKernel(MP_KernelRun &run, unsigned int width, unsigned int height, unsigned short *source,
                      unsigned short *dest, MP_Params *params, int geometrySlot, MP_TaskFunc full,
                      MP_TaskFunc reduced, void *vars, Prepare &&prepare, int progressEvery = 8)
{
    if (MP_BeginKernelRun(run, width, height, source, dest, params, geometrySlot) != 0)
        return -1;
    prepare();
    MP_RunKernelMainPass(run, full, reduced, vars, 64, progressEvery);
    return 0;
}

// The same frame for a kernel whose pass variables derive from
// MP_ImageVars: an empty picture runs nothing; the variables start afresh
// and take the run before prepare(vars) fills the kernel's own.
template <class Vars, class Prepare>
int MP_RunPointKernelVars(Vars &vars, unsigned int width, unsigned int height, unsigned short *source,
                          unsigned short *dest, MP_Params *params, int geometrySlot, MP_TaskFunc full,
                          MP_TaskFunc reduced, Prepare &&prepare, int progressEvery = 8)
{
    if (width == 0 || height == 0)
        return 0;
    vars = Vars{};
    MP_KernelRun run;
    return MP_RunPointKernel(
        run, width, height, source, dest, params, geometrySlot, full, reduced, &vars,
        [&] {
            vars.take(run);
            prepare(vars);
        },
        progressEvery);
}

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
// Histogram of the luminance of every third pixel of every third row in
// 16,384 bins: (R wr + G wg + B wb) >> 16 with the weights in units of
// 1/16383, limited to the last bin. Returns the number of pixels counted.
int64_t MP_SampledLuminanceHistogram(const uint16_t *image, unsigned int width, unsigned int height,
                                     const MP_Params *params, int64_t *bins);
constexpr int MP_SAMPLED_LUMINANCE_BINS = 16384;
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
// A six-point curve at x = 0, 0.2, ..., 1 with every y the same.
void MP_SetFlatCurve(MP_Params &block, int slot, float y);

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
    // A step that runs no kernel (left out, or the composite's own pass):
    // its share of the progress passes.
    void skip();
    // Counts a step the caller ran itself and moves the progress on.
    void stepDone();

    // Prepares the caller's geometry slot and merges the effect buffer into
    // the destination through the caller's layer slot, or copies it when
    // neither blend mode, opacity nor geometry asks for a merge; frees the
    // effect buffer. 0, or -1 when the geometry tables cannot be had (the
    // destination is then not written). With prepareGeometry false the
    // driver has prepared the slot itself (preparing converts it in place,
    // so it is done once).
    int finish(bool prepareGeometry = true);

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

// ---------------------------------------------------------------------------
// Passes of the black and white point and tone curve kernels (their pass
// variables are their files' own).
// ---------------------------------------------------------------------------
extern "C" {
// Stretch table of lummin..lummax over the entries [starty, endy).
void MP_TaskPre1_calcPixelbwpoint(TaskFuncParams p);
// Every sample of the rows through the stretch table.
void MP_Task_calcPixelbwpoint(TaskFuncParams p);
// The stretch through layer and geometry (full passes).
void MP_Task_calcPixelautomaticbwpoint(TaskFuncParams p);
void MP_Task_calcPixelmanualbwpoint(TaskFuncParams p);
// WeighedBW: histogram of the rows' samples into histogram `part`, and the
// fixed-point opacity merge of the source and the stretched copy.
void MP_Taskpre_calcPixelWeighedBW(TaskFuncParams p);
void MP_TaskOpacity_calcPixelWeighedBW(TaskFuncParams p);
// percentbwpoint's tone curve, full and reduced.
void MP_Task_calcPixelpercentbwpoint(TaskFuncParams p);
void MP_Task_calcPixelpercentbwpointReduced(TaskFuncParams p);

// Tone curves: the gain table of the spline p[0] over the entries
// [starty, endy); the full pass (every curve kernel); the reduced passes on
// raw samples (the spline curves) and on normalised samples (AdjustLuminance).
void MP_TaskPre1_calcPixelGradationLagrange(TaskFuncParams p);
void MP_Task_calcPixelGradationLagrange(TaskFuncParams p);
void MP_Task_calcPixelGradationLagrangeReduced(TaskFuncParams p);
void MP_Task_calcPixelAdjustLuminanceReduced(TaskFuncParams p);

// SoftContrast and SoftDetail in the caller's guide plane (width x height
// values) and colour map (width x height x 3), which are reused over many
// calls: the entries of the iterative tone mapping. Both return -1 when a
// buffer is null, else 0 (-1 too when the geometry tables cannot be had).
// SoftDetail posts one progress message at the end of its range instead of
// one per row block, also when it returns -1.
int MP_ITER_calcPixelSoftContrast(unsigned int width, unsigned int height, unsigned short *source,
                                  unsigned short *dest, unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut,
                                  MP_Params *params, short *guide, unsigned short *colmap);
// FlattenLuminance: flatness and mean maps of the rows [starty, endy); the
// replacement of the source by the processed copy in the effect buffer.
void MP_TaskGrad_calcPixelFlattenLuminance(TaskFuncParams p);
void MP_Task2_calcPixelFlattenLuminance(TaskFuncParams p);

int MP_ITER_calcPixelSoftDetail(unsigned int width, unsigned int height, unsigned short *source,
                                unsigned short *dest, unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut,
                                MP_Params *params, short *guide, unsigned short *colmap);
}

#endif
