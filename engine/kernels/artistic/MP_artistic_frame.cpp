// The artistic drivers' frame.
#include "MP_artistic_frame.h"

#include <cstdio>

int MP_ArtisticBegin(MP_ArtisticRun &run, unsigned int width, unsigned int height, unsigned short *source,
                     unsigned short *dest, MP_Params *params, int geometrySlot)
{
    run.width = width;
    run.height = height;
    run.source = source;
    run.dest = dest;
    run.params = params;
    run.geometrySlot = geometrySlot;
    if (MP_calcPrepareGeometry(width, height, geometrySlot, params) != 0)
        return -1;
    run.tail = MP_MakePixelTail(params, geometrySlot - 1);
    run.full = MP_UseFullPass(params, geometrySlot - 1) != 0;
    return 0;
}

void MP_ArtisticRunBanded(const MP_ArtisticRun &run, MP_TaskFunc full, MP_TaskFunc reduced, void *vars,
                          int divisor, int cadence)
{
    TaskFuncParams tmpl{};
    tmpl.startx = 0;
    tmpl.endx = (int)run.width;
    tmpl.params = run.params;
    tmpl.vars = vars;
    MP_RunMainRowBlocks(run.full ? full : reduced, tmpl, (int)run.height, divisor, cadence);
}

MP_ArtisticStepTimer::MP_ArtisticStepTimer() : m_start(MP_UI_GetActualTime()) {}

void MP_ArtisticStepTimer::step(const char *stage)
{
    std::printf("%8.2f ms %s\r\n", MP_UI_CalcTimeDifference(m_start), stage);
    m_start = MP_UI_GetActualTime();
}
