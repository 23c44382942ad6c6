// Step timings of the artistic drivers.
#include "MP_artistic_frame.h"

#include <cstdio>

MP_ArtisticStepTimer::MP_ArtisticStepTimer() : m_start(MP_UI_GetActualTime()) {}

void MP_ArtisticStepTimer::step(const char *stage)
{
    std::printf("%8.2f ms %s\r\n", MP_UI_CalcTimeDifference(m_start), stage);
    m_start = MP_UI_GetActualTime();
}
