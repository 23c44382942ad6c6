#include "MP_calc.h"

#include <algorithm>
#include <cmath>
#include <iterator>

extern "C" {

int MP_TaskCount(void) { return MP_idealThreadCount < 1 ? 1 : MP_idealThreadCount; }

static void queueBands(MP_TaskFunc task, TaskFuncParams tmpl, int y0, int y1, int n, bool numbered)
{
    const float span = (float)(y1 - y0);
    int start = y0;
    for (int i = 1; i <= n; ++i) {
        int end = y0 + (int)((float)i * span / (float)n);
        end = std::min(end, y1);
        if (end > start) {
            tmpl.starty = start;
            tmpl.endy = end;
            if (numbered) {
                tmpl.part = i - 1;
                tmpl.parts = n;
            }
            C_AddTask(task, tmpl);
        }
        start = end;
    }
}

void MP_QueueRowBands(MP_TaskFunc task, TaskFuncParams tmpl, int y0, int y1)
{
    queueBands(task, tmpl, y0, y1, MP_TaskCount(), false);
}

void MP_QueueNumberedRowBands(MP_TaskFunc task, TaskFuncParams tmpl, int y0, int y1, int bands)
{
    queueBands(task, tmpl, y0, y1, bands < 1 ? 1 : bands, true);
}

void MP_RunRowBands(MP_TaskFunc task, TaskFuncParams tmpl, int y0, int y1)
{
    MP_QueueRowBands(task, tmpl, y0, y1);
    C_WaitTasks();
}

void MP_RunTableRanges(MP_TaskFunc task, TaskFuncParams tmpl, int size)
{
    // Table ranges follow the band rule over [0, size).
    MP_RunRowBands(task, tmpl, 0, size);
}

void MP_RunColumnSplit(MP_TaskFunc task, TaskFuncParams tmpl)
{
    const int n = MP_TaskCount();
    for (int k = 0; k < n; ++k) {
        tmpl.part = k;
        tmpl.parts = n;
        C_AddTask(task, tmpl);
    }
    C_WaitTasks();
}

void MP_ReportProgress(float fraction)
{
    if (_category < 0)
        return;
    C_AddMessage((unsigned int)_category, fraction * _progressdelta + _progressstart);
}

void MP_RunRowBlocks(MP_TaskFunc task, TaskFuncParams tmpl, int height, const MP_RowBlockOptions *options)
{
    if (height <= 0)
        return;
    const int tasks = MP_TaskCount();
    const int rowsPerTask = std::max(1, options->rowsPerTask);
    const int n = options->maxBands > 0 ? std::min(tasks, options->maxBands) : tasks;
    const float fh = (float)height;
    const int blocks = std::max(1, (int)(fh / (float)(tasks * rowsPerTask)));
    int start = 0;
    for (int j = 0; j < blocks; ++j) {
        int end = start;
        for (int k = 1; k <= n; ++k) {
            end = std::min(height, (int)((float)k * fh / (float)(blocks * n) + fh * ((float)j / (float)blocks)));
            // The sum can fall a row short in single precision: the last
            // band of the pass always ends at the height.
            if (j == blocks - 1 && k == n)
                end = height;
            if (end > start) {
                tmpl.starty = start;
                tmpl.endy = end;
                if (options->numbered) {
                    tmpl.part = k - 1;
                    tmpl.parts = n;
                }
                C_AddTask(task, tmpl);
                start = end;
            }
        }
        C_WaitTasks();
        if (options->progressEvery > 0 && j % options->progressEvery == 0)
            MP_ReportProgress((float)end / fh);
        if (options->afterBlock && !options->afterBlock(j, end, options->context))
            break;
    }
}

void MP_RunMainRowBlocks(MP_TaskFunc task, TaskFuncParams tmpl, int height, int rowsPerTask,
                         int progressEvery)
{
    MP_RowBlockOptions options{};
    options.rowsPerTask = rowsPerTask;
    options.progressEvery = progressEvery;
    MP_RunRowBlocks(task, tmpl, height, &options);
}

void MP_RunRowBandPieces(MP_TaskFunc task, TaskFuncParams tmpl, int height, int bands,
                         void (*afterBand)(int band, void *context), void *context)
{
    if (height <= 0 || bands <= 0)
        return;
    const int n = MP_TaskCount();
    const float fh = (float)height;
    int start = 0;
    for (int b = 0; b < bands; ++b) {
        for (int j = 1; j <= n; ++j) {
            int end = std::min(height, (int)(fh * (float)b / (float)bands + fh * (float)j / (float)(bands * n)));
            if (b == bands - 1 && j == n)
                end = height;
            if (end > start) {
                tmpl.starty = start;
                tmpl.endy = end;
                tmpl.part = j - 1;
                tmpl.parts = n;
                C_AddTask(task, tmpl);
                start = end;
            }
        }
        C_WaitTasks();
        if (afterBand)
            afterBand(b, context);
    }
}

void MP_RunMainColumnBlocks(MP_TaskFunc task, TaskFuncParams tmpl, int width, int height,
                            int blockMultiplier, int progressEvery)
{
    if (width <= 0 || height <= 0)
        return;
    const int n = MP_TaskCount();
    const int blocks = std::max(1, (int)((float)width / (float)(n * 64)) * std::max(1, blockMultiplier));
    for (int j = 0; j < blocks; ++j) {
        const int bs = std::max(0, (int)((float)width * (float)j / (float)blocks));
        const int be = std::min(width, (int)((float)width * (float)(j + 1) / (float)blocks));
        for (int k = 0; k < n; ++k) {
            if (bs + k >= be)
                break;
            tmpl.startx = bs + k;
            tmpl.endx = be;
            tmpl.parts = n;
            tmpl.starty = 0;
            tmpl.endy = height;
            C_AddTask(task, tmpl);
        }
        C_WaitTasks();
        if (progressEvery > 0 && j % progressEvery == 0)
            MP_ReportProgress((float)(j + 1) / (float)blocks);
    }
}

void MP_RunColumnBandBlocks(MP_TaskFunc task, TaskFuncParams tmpl, int width, int height, int progressEvery)
{
    if (width <= 0 || height <= 0)
        return;
    const int n = MP_TaskCount();
    const int blocks = std::max(1, (int)((float)height / (float)(n * 64)));
    int start = 0;
    for (int j = 0; j < blocks; ++j) {
        for (int k = 1; k <= n; ++k) {
            int end = std::min(width, (int)((float)k * (float)width / (float)(blocks * n) +
                                            (float)j / (float)blocks * (float)width));
            if (j == blocks - 1 && k == n)
                end = width;
            if (end > start) {
                tmpl.startx = start;
                tmpl.endx = end;
                tmpl.starty = 0;
                tmpl.endy = height;
                C_AddTask(task, tmpl);
                start = end;
            }
        }
        C_WaitTasks();
        if (progressEvery > 0 && j % progressEvery == 0)
            MP_ReportProgress((float)start / (float)width);
    }
}

int MP_UseFullPass(const MP_Params *params, int layerSlot)
{
    const float *layer = params->p[layerSlot];
    return (MP_LayerModeOf(layer[0]) > 0 || layer[1] * 0.01f < 1.0f || params->geometry_needed != 0) ? 1 : 0;
}

int MP_calcLoopstep(int loopstep, int radius, MP_Params *params)
{
    // A multiplier below 1 would divide by zero; such a record samples every step.
    int m = (int)params->cpu_loopstep_mulitplier;
    if (m < 1)
        m = 1;
    return loopstep + radius / m;
}

void MP_setKernelSuperquadricTable(int radius, MP_Params *params)
{
    std::fill(std::begin(params->lx), std::end(params->lx), (short)0);
    if (radius > 500) {
        params->lx_max = 501;
        return;
    }
    const float e = params->kernel_exponent;
    const float q = 1.0f / (float)std::max(radius, 1);
    short maxValue = 0;
    for (int i = 0; i <= radius; ++i) {
        const float base = 1.0f - powf((float)i * q, 2.0f / e);
        int t = (int)((float)radius * powf(base < 0.0f ? 0.0f : base, e / 2.0f));
        if ((t & 1) == 0)
            t += 1;
        params->lx[MP_LX_CENTER + i] = (short)t;
        params->lx[MP_LX_CENTER - i] = (short)t;
        maxValue = std::max(maxValue, (short)t);
    }
    params->lx_max = maxValue;
}

} // extern "C"

int MP_BeginKernelRun(MP_KernelRun &run, unsigned int width, unsigned int height, unsigned short *source,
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

void MP_RunKernelMainPass(const MP_KernelRun &run, MP_TaskFunc full, MP_TaskFunc reduced, void *vars,
                          int rowsPerTask, int progressEvery)
{
    TaskFuncParams tmpl{};
    tmpl.startx = 0;
    tmpl.endx = (int)run.width;
    tmpl.params = run.params;
    tmpl.vars = vars;
    MP_RunMainRowBlocks(run.full ? full : reduced, tmpl, (int)run.height, rowsPerTask, progressEvery);
}
