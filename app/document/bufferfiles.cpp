#include "document/bufferfiles.h"

#include "document/alignmentscheduler.h"

#include "MP_calc.h"
#include "MP_runtime.h"

#include <iostream>

namespace BufferFiles {

namespace {

int RunBufferJobs(bool save, int count, QString *fileNames, unsigned char **buffers, int *widths, int *heights,
                  int *bytesPerPixel)
{
    std::cout << (save ? "MT_SaveDataBuffer" : "MT_LoadDataBuffer") << std::flush;
    const double start = MP_UI_GetActualTime();
    int result = 0;
    if (!fileNames || !buffers || !widths || !heights || !bytesPerPixel) {
        result = -2;
    } else {
        CAlignmentScheduler scheduler(0);
        for (int j = 0; j < count; ++j) {
            if (!buffers[j])
                continue;
            if (widths[j] < 0 || heights[j] < 0 || bytesPerPixel[j] < 0) {
                result = 1;
                continue;
            }
            CAlignmentThread *job = scheduler.Enqueue(save ? eSAVE_BUFFER : eLOAD_BUFFER);
            job->m_pScratch = buffers[j];
            job->m_strFile = fileNames[j];
            job->m_iWidth = widths[j];
            job->m_iHeight = heights[j];
            job->m_iBytesPerPixel = bytesPerPixel[j];
        }
        scheduler.Process();
        for (const CAlignmentThread *job : scheduler.m_vecThreads)
            if (job->m_iResult)
                result = 1;
    }
    std::cout << " - Error:" << result << " - Time: " << MP_UI_CalcTimeDifference(start) << " ms" << std::endl;
    return result;
}

} // namespace

int Save(int count, QString *paths, unsigned char **buffers, int *widths, int *heights, int *bytesPerPixel)
{
    return RunBufferJobs(true, count, paths, buffers, widths, heights, bytesPerPixel);
}

int Load(int count, QString *paths, unsigned char **buffers, int *widths, int *heights, int *bytesPerPixel)
{
    return RunBufferJobs(false, count, paths, buffers, widths, heights, bytesPerPixel);
}

} // namespace BufferFiles
