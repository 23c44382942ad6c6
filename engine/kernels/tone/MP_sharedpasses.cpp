// The passes every tone and colour kernel shares, and the composite frame.
#include "kernels/tone/MP_tone.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// Pass variables of the shared passes (one pass runs at a time).
struct SharedVars {
    float *table = nullptr;
    int slot = 0;
    float e1 = 0.0f, e2 = 0.0f, e3 = 0.0f, k = 0.0f;
    int radius = 1;
    float factor = 0.0f;
    const uint16_t *image = nullptr;
    uint16_t *plane = nullptr;
    int width = 0;
};

SharedVars TaskParamsV;

struct MergeVars {
    MP_PixelTail tail{};
    const uint16_t *source = nullptr;
    const uint16_t *effect = nullptr;
    uint16_t *dest = nullptr;
    int width = 0;
};

MergeVars MergeParamsV;

const SharedVars &vars(const TaskFuncParams &p) { return *static_cast<const SharedVars *>(p.vars); }

TaskFuncParams passTemplate(MP_Params *params, void *v)
{
    TaskFuncParams tmpl{};
    tmpl.params = params;
    tmpl.vars = v;
    return tmpl;
}

void splineTablePass(TaskFuncParams p)
{
    const SharedVars &v = vars(p);
    MP_cubicSplineTableCurve(p.starty, p.endy, v.table, p.params->p[v.slot]);
}

void powerTablePass(TaskFuncParams p)
{
    const float e = vars(p).e1;
    for (int i = p.starty; i < p.endy; ++i)
        MP_temp_table[i] = powf((float)i * MP_SAMPLE_TO_UNIT, e);
}

void powerTablesPass(TaskFuncParams p)
{
    const SharedVars &v = vars(p);
    for (int i = p.starty; i < p.endy; ++i) {
        const float x = (float)i * MP_SAMPLE_TO_UNIT;
        MP_temp_table[i] = powf(x, v.e1);
        MP_temp2_table[i] = powf(x, v.e2);
        MP_temp3_table[i] = powf(x, v.e3);
    }
}

void logPowerTablePass(TaskFuncParams p)
{
    const SharedVars &v = vars(p);
    for (int i = p.starty; i < p.endy; ++i)
        v.table[i] = powf(logf(1.0f + (float)i * MP_SAMPLE_TO_UNIT), v.e1) * v.k;
}

void luminancePass(TaskFuncParams p)
{
    const SharedVars &v = vars(p);
    MP_LuminanceRows(v.image, v.plane, v.width, p.starty, p.endy, p.params);
}

// Rows starty..endy of the window, both inclusive.
void windowWeightPass(TaskFuncParams p)
{
    const SharedVars &v = vars(p);
    MP_FillLocalexpRows(p.starty, p.endy, v.radius, v.factor);
}

void compositeMergePass(TaskFuncParams p)
{
    const MergeVars &v = *static_cast<const MergeVars *>(p.vars);
    MP_BlendEffectRows(v.tail, v.source, v.effect, v.dest, v.width, p.starty, p.endy);
}

void runTablePass(MP_TaskFunc task, MP_Params *params)
{
    MP_RunTableRanges(task, passTemplate(params, &TaskParamsV), MP_TONE_TABLE);
}

} // namespace

void MP_RunSplineTablePass(MP_Params *params, int slot, float *table)
{
    TaskParamsV.table = table;
    TaskParamsV.slot = slot;
    runTablePass(splineTablePass, params);
}

void MP_RunPowerTablePass(float e)
{
    TaskParamsV.e1 = e;
    runTablePass(powerTablePass, nullptr);
}

void MP_RunPowerTablesPass(float e1, float e2, float e3)
{
    TaskParamsV.e1 = e1;
    TaskParamsV.e2 = e2;
    TaskParamsV.e3 = e3;
    runTablePass(powerTablesPass, nullptr);
}

void MP_RunLogPowerTablePass(float e, float k, float *table)
{
    TaskParamsV.e1 = e;
    TaskParamsV.k = k;
    TaskParamsV.table = table;
    runTablePass(logPowerTablePass, nullptr);
}

void MP_RunLuminancePass(const uint16_t *image, uint16_t *plane, int width, int height, MP_Params *params)
{
    TaskParamsV.image = image;
    TaskParamsV.plane = plane;
    TaskParamsV.width = width;
    MP_RunRowBands(luminancePass, passTemplate(params, &TaskParamsV), 0, height);
}

void MP_RunWindowWeightPass(int radius, float factor)
{
    const int R = std::clamp(radius, 1, MP_MAX_BL_KERNELSIZE);
    TaskParamsV.radius = R;
    TaskParamsV.factor = factor;
    // Piece t of n holds the rows up to t (2R + 1) / n - R - 1 from the row
    // after the one before ended: no row is written by two pieces.
    TaskFuncParams tmpl = passTemplate(nullptr, &TaskParamsV);
    const int n = MP_TaskCount();
    int start = -R;
    for (int t = 1; t <= n; ++t) {
        const int end = std::min(R, (int)((long long)t * (2 * R + 1) / n) - R - 1);
        if (end >= start) {
            tmpl.starty = start;
            tmpl.endy = end;
            C_AddTask(windowWeightPass, tmpl);
            start = end + 1;
        }
    }
    C_WaitTasks();
}

int64_t MP_SampledLuminanceHistogram(const uint16_t *image, unsigned int width, unsigned int height,
                                     const MP_Params *params, int64_t *bins)
{
    const int64_t wr = (int64_t)(params->lumr * 16383.0f), wg = (int64_t)(params->lumg * 16383.0f),
                  wb = (int64_t)(params->lumb * 16383.0f);
    std::fill(bins, bins + MP_SAMPLED_LUMINANCE_BINS, 0);
    int64_t counted = 0;
    for (unsigned int y = 0; y < height; y += 3)
        for (unsigned int x = 0; x < width; x += 3, ++counted) {
            const uint16_t *px = image + 3 * ((size_t)y * width + x);
            const int64_t bin = (px[0] * wr + px[1] * wg + px[2] * wb) >> 16;
            ++bins[std::clamp<int64_t>(bin, 0, MP_SAMPLED_LUMINANCE_BINS - 1)];
        }
    return counted;
}

void MP_RunCompositeMerge(MP_Params *params, int layerSlot, const uint16_t *source, const uint16_t *effect,
                          uint16_t *dest, int width, int height)
{
    MergeVars &v = MergeParamsV;
    v.tail = MP_MakePixelTail(params, layerSlot);
    v.source = source;
    v.effect = effect;
    v.dest = dest;
    v.width = width;
    MP_RunMainRowBlocks(compositeMergePass, passTemplate(params, &v), height, 64, 0);
}

// ---------------------------------------------------------------------------
// Composite frame
// ---------------------------------------------------------------------------

void MP_SetNeutralLayer(MP_Params &block, int slot)
{
    block.p[slot][0] = 0.0f;
    block.p[slot][1] = 100.0f;
}

void MP_ClearParamSlot(MP_Params &block, int slot) { std::memset(block.p[slot], 0, sizeof(block.p[slot])); }

void MP_SetFlatCurve(MP_Params &block, int slot, float y)
{
    for (int i = 0; i < 6; ++i) {
        block.p[slot][2 * i] = 0.2f * (float)i;
        block.p[slot][2 * i + 1] = y;
    }
}

MP_Composite::MP_Composite(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                           MP_Params *params, int layerSlot, int geometrySlot)
    : m_width(width), m_height(height), m_source(source), m_dest(dest), m_params(params), m_layerSlot(layerSlot),
      m_geometrySlot(geometrySlot), m_block(*params)
{
}

MP_Composite::~MP_Composite() { std::free(m_effect); }

int MP_Composite::begin(int progressSteps)
{
    const size_t bytes = (size_t)m_width * (size_t)m_height * 6;
    m_effect = static_cast<unsigned short *>(std::malloc(bytes ? bytes : 1));
    if (!m_effect)
        return -1;
    std::memcpy(m_effect, m_source, bytes);
    m_block = *m_params;
    m_progressSteps = progressSteps;
    if (progressSteps > 0)
        _progressdelta /= (float)progressSteps;
    return 0;
}

MP_Params &MP_Composite::restore()
{
    m_block = *m_params;
    return m_block;
}

int MP_Composite::step(const char *kernel)
{
    return step(kernel, m_stepsRun == 0 ? m_source : m_effect, m_effect);
}

int MP_Composite::step(const char *kernel, unsigned short *from, unsigned short *to)
{
    ++m_stepsRun;
    const MP_KernelDriver driver = MP_GetKernelDriver(kernel);
    const int result = driver ? driver(m_width, m_height, from, to, 6, 6, &m_block) : 0;
    skip();
    return result < 0 ? result : 0;
}

void MP_Composite::stepDone()
{
    ++m_stepsRun;
    skip();
}

void MP_Composite::skip()
{
    if (m_progressSteps > 0)
        _progressstart += _progressdelta;
}

int MP_Composite::finish(bool prepareGeometry)
{
    int result = 0;
    if (prepareGeometry && MP_calcPrepareGeometry(m_width, m_height, m_geometrySlot, m_params) != 0) {
        result = -1;
    } else if (MP_UseFullPass(m_params, m_layerSlot)) {
        MP_RunCompositeMerge(m_params, m_layerSlot, m_source, m_effect, m_dest, (int)m_width, (int)m_height);
    } else {
        std::memcpy(m_dest, m_effect, (size_t)m_width * (size_t)m_height * 6);
    }
    std::free(m_effect);
    m_effect = nullptr;
    return result;
}
