// The passes, copy-back, blending pass, texture lookup and step timings of
// the artistic frame.
#include "MP_artistic_frame.h"
#include "MP_imagepasses.h"

#include <cstdio>
#include <cstring>

unsigned short *MP_ArtisticBeginWithScratchImage(MP_ArtisticRun &run, unsigned int width, unsigned int height,
                                                 unsigned short *source, unsigned short *dest, MP_Params *params,
                                                 int geometrySlot)
{
    void *image = MP_UpdateBuffer(MP_ArtisticSamples(width, height) * sizeof(unsigned short));
    if (!image || MP_BeginKernelRun(run, width, height, source, dest, params, geometrySlot) != 0)
        return nullptr;
    return static_cast<unsigned short *>(image);
}

void MP_ArtisticRowPass(const MP_ArtisticRun &run, MP_TaskFunc task, void *vars)
{
    MP_RunRowBands(task, MP_ArtisticTaskTemplate(run, vars), 0, (int)run.height);
}

void MP_ArtisticTablePass(const MP_ArtisticRun &run, MP_TaskFunc task, void *vars)
{
    MP_RunTableRanges(task, MP_ArtisticTaskTemplate(run, vars), 65536);
}

void MP_ArtisticBandedPass(const MP_ArtisticRun &run, MP_TaskFunc task, void *vars, int rowsPerTask,
                           int progressEvery)
{
    MP_RunMainRowBlocks(task, MP_ArtisticTaskTemplate(run, vars), (int)run.height, rowsPerTask, progressEvery);
}

void MP_ArtisticCopyBack(const MP_ArtisticRun &run, const unsigned short *image)
{
    if (image != run.dest)
        std::memcpy(run.dest, image, MP_ArtisticSamples(run.width, run.height) * sizeof(unsigned short));
}

namespace {

struct BlendVars {
    const MP_ArtisticRun *run;
    const unsigned short *effect;
};

void blendRows(TaskFuncParams tp)
{
    const BlendVars &v = *static_cast<const BlendVars *>(tp.vars);
    MP_BlendEffectRows(v.run->tail, v.run->source, v.effect, v.run->dest, (int)v.run->width, tp.starty, tp.endy);
}

} // namespace

void MP_ArtisticBlendPass(const MP_ArtisticRun &run, const unsigned short *effect, int rowsPerTask,
                          int progressEvery)
{
    BlendVars v{&run, effect};
    MP_ArtisticBandedPass(run, blendRows, &v, rowsPerTask, progressEvery);
}

int MP_ArtisticFindTexture(int base, int count, float slider, int itemSize, MP_ArtisticTexture &texture)
{
    const int slot = base + (int)((float)count * MP_Clamp01(slider) + 0.05f);
    texture = MP_ArtisticTexture{};
    const void *pixels = MP_UI_GetTexturePointer(slot);
    const int w = MP_UI_GetTextureSizeX(slot), h = MP_UI_GetTextureSizeY(slot);
    if (!pixels || w <= 0 || h <= 0 || MP_UI_GetTextureItemsize(slot) != itemSize)
        return -1;
    texture = MP_ArtisticTexture{pixels, w, h, slot};
    return 0;
}

MP_ArtisticStepTimer::MP_ArtisticStepTimer(bool print) : m_start(MP_UI_GetActualTime()), m_print(print) {}

void MP_ArtisticStepTimer::step(const char *stage)
{
    if (m_print)
        std::printf("%8.2f ms %s\r\n", MP_UI_CalcTimeDifference(m_start), stage);
    m_start = MP_UI_GetActualTime();
}

void MP_ArtisticStepTimer::stepValue(const char *prefix, double value)
{
    if (m_print)
        std::printf("%8.2f ms %s%f\r\n", MP_UI_CalcTimeDifference(m_start), prefix, value);
    m_start = MP_UI_GetActualTime();
}
