// The passes, scratch image, copy-back, blending pass, texture lookup and
// step timings of the effect frame.
#include "kernels/MP_effectframe.h"
#include "MP_imagepasses.h"

#include <cstdio>
#include <cstring>

unsigned short *MP_EffectScratchImage(unsigned int width, unsigned int height)
{
    return static_cast<unsigned short *>(MP_UpdateBuffer(MP_EffectImageBytes(width, height)));
}

unsigned short *MP_EffectBeginWithScratchImage(MP_EffectRun &run, unsigned int width, unsigned int height,
                                               unsigned short *source, unsigned short *dest, MP_Params *params,
                                               int geometrySlot)
{
    unsigned short *image = MP_EffectScratchImage(width, height);
    if (!image || MP_BeginKernelRun(run, width, height, source, dest, params, geometrySlot) != 0)
        return nullptr;
    return image;
}

void MP_EffectBeginPlain(MP_EffectRun &run, unsigned int width, unsigned int height, unsigned short *source,
                         unsigned short *dest, MP_Params *params)
{
    run = MP_EffectRun{};
    run.width = width;
    run.height = height;
    run.source = source;
    run.dest = dest;
    run.params = params;
    run.geometrySlot = -1;
    run.tail = MP_PixelTail{params, 0, 1.0f, false};
    run.full = false;
}

void MP_EffectRowPass(const MP_EffectRun &run, MP_TaskFunc task, void *vars)
{
    MP_RunRowBands(task, MP_EffectTaskTemplate(run, vars), 0, (int)run.height);
}

void MP_EffectTablePass(const MP_EffectRun &run, MP_TaskFunc task, void *vars)
{
    MP_RunTableRanges(task, MP_EffectTaskTemplate(run, vars), 65536);
}

void MP_EffectBandedPass(const MP_EffectRun &run, MP_TaskFunc task, void *vars, int rowsPerTask,
                         int progressEvery)
{
    MP_RunMainRowBlocks(task, MP_EffectTaskTemplate(run, vars), (int)run.height, rowsPerTask, progressEvery);
}

namespace {

struct CopyVars {
    const unsigned short *from;
    unsigned short *to;
    size_t rowSamples;
};

void copyRows(TaskFuncParams tp)
{
    const CopyVars &v = *static_cast<const CopyVars *>(tp.vars);
    const size_t first = (size_t)tp.starty * v.rowSamples, count = (size_t)(tp.endy - tp.starty) * v.rowSamples;
    std::memcpy(v.to + first, v.from + first, count * sizeof(unsigned short));
}

} // namespace

void MP_EffectCopyImage(unsigned short *to, const unsigned short *from, unsigned int width, unsigned int height)
{
    if (to == from || MP_EffectIsEmpty(width, height))
        return;
    CopyVars v{from, to, MP_EffectSamples(width, 1)};
    TaskFuncParams t{};
    t.vars = &v;
    MP_RunRowBands(copyRows, t, 0, (int)height);
}

void MP_EffectCopyBack(const MP_EffectRun &run, const unsigned short *image)
{
    MP_EffectCopyImage(run.dest, image, run.width, run.height);
}

namespace {

struct BlendVars {
    const MP_EffectRun *run;
    const unsigned short *effect;
};

void blendRows(TaskFuncParams tp)
{
    const BlendVars &v = *static_cast<const BlendVars *>(tp.vars);
    MP_BlendEffectRows(v.run->tail, v.run->source, v.effect, v.run->dest, (int)v.run->width, tp.starty, tp.endy);
}

} // namespace

void MP_EffectBlendPass(const MP_EffectRun &run, const unsigned short *effect, int rowsPerTask, int progressEvery)
{
    BlendVars v{&run, effect};
    MP_EffectBandedPass(run, blendRows, &v, rowsPerTask, progressEvery);
}

int MP_EffectFindTexture(int base, int count, float slider, int itemSize, MP_EffectTexture &texture, int minWidth,
                         int minHeight)
{
    texture = MP_EffectTexture{};
    const int slot = base + (int)((float)count * MP_Clamp01(slider) + 0.05f);
    const void *pixels = MP_UI_GetTexturePointer(slot);
    const int w = MP_UI_GetTextureSizeX(slot), h = MP_UI_GetTextureSizeY(slot);
    if (!pixels || w < 1 || h < 1 || w < minWidth || h < minHeight || MP_UI_GetTextureItemsize(slot) != itemSize)
        return -1;
    texture = MP_EffectTexture{pixels, w, h, slot};
    return 0;
}

MP_EffectStepTimer::MP_EffectStepTimer(bool print) : m_start(MP_UI_GetActualTime()), m_print(print) {}

void MP_EffectStepTimer::step(const char *stage)
{
    if (m_print)
        std::printf("%8.2f ms %s\r\n", MP_UI_CalcTimeDifference(m_start), stage);
    m_start = MP_UI_GetActualTime();
}

void MP_EffectStepTimer::stepValue(const char *prefix, double value)
{
    if (m_print)
        std::printf("%8.2f ms %s%f\r\n", MP_UI_CalcTimeDifference(m_start), prefix, value);
    m_start = MP_UI_GetActualTime();
}
