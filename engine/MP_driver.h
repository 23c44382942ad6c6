// Driver conventions shared by every kernel driver and engine pass: the
// cutting of a pass into tasks, the main pass in blocks with progress, the
// choice of the full or reduced main pass, the loop step and the kernel
// window table. Each is written once here; drivers only call them.
#ifndef TAVINOR_MP_DRIVER_H
#define TAVINOR_MP_DRIVER_H

#ifdef __cplusplus
extern "C" {
#endif

// Number of tasks a pass is cut into (the ideal thread count, at least 1).
int MP_TaskCount(void);

// Queues one task per non-empty band of [y0, y1), bands cut in single
// precision (end = y0 + trunc(i * (y1 - y0) / n)); does not wait.
void MP_QueueRowBands(MP_TaskFunc task, TaskFuncParams tmpl, int y0, int y1);
// Queues [y0, y1) cut the same way into `bands` bands (at least 1); each
// task gets part = its band number from 0 and parts = bands, so it can keep
// a result in a slot of its own. Does not wait.
void MP_QueueNumberedRowBands(MP_TaskFunc task, TaskFuncParams tmpl, int y0, int y1, int bands);
// The same, then C_WaitTasks.
void MP_RunRowBands(MP_TaskFunc task, TaskFuncParams tmpl, int y0, int y1);
// Table pass over [0, size) (65,536 for tone tables, 16,384 for geometry).
void MP_RunTableRanges(MP_TaskFunc task, TaskFuncParams tmpl, int size);
// Column-split pass: task k of n gets part = k, parts = n; then waits.
void MP_RunColumnSplit(MP_TaskFunc task, TaskFuncParams tmpl);

// Progress of the running kernel: fraction 0..1 of its share, posted through
// C_AddMessage unless the dispatcher's category is negative.
void MP_ReportProgress(float fraction);

// Main pass in row blocks of about rowsPerTask rows per task (64 for main
// passes, 16 for the dilate/erode steps): B = max(1, trunc(height / (n *
// rowsPerTask))) blocks, band k of block j ending at min(height, trunc(k *
// height / (B * n) + j / B * height)) in single precision, the last band of
// the last block at the height; only non-empty bands are queued. Waits after every block and
// reports progress after every block whose number is a multiple of
// progressEvery (0 = no progress).
void MP_RunMainRowBlocks(MP_TaskFunc task, TaskFuncParams tmpl, int height, int rowsPerTask,
                         int progressEvery);
// The same block loop with its further options.
typedef struct MP_RowBlockOptions {
    int rowsPerTask;   // rows per task and block that set the block count (64 for main passes)
    int maxBands;      // bands per block at most (0: one per task); the block count stays that of all tasks
    int progressEvery; // progress after every block whose number is a multiple of it (0: none)
    int numbered;      // non-zero: each task gets part = its band number in the block and parts = the bands a block
    // Called after the wait (and progress) of block `block` whose last band
    // ends at row endRow; returning 0 skips the remaining blocks. May be null.
    int (*afterBlock)(int block, int endRow, void *context);
    void *context;
} MP_RowBlockOptions;
void MP_RunRowBlocks(MP_TaskFunc task, TaskFuncParams tmpl, int height, const MP_RowBlockOptions *options);
// Rows [0, height) in `bands` bands of MP_TaskCount() = T pieces: piece j
// (1..T) of band b ends at min(height, trunc(height * b / bands + height * j
// / (bands * T))) in single precision, the last piece of the last band at
// the height. Non-empty pieces are queued with part = j - 1 and parts = T
// (a task's slot within its band); waits after every band and then calls
// afterBand(b, context) when it is given.
void MP_RunRowBandPieces(MP_TaskFunc task, TaskFuncParams tmpl, int height, int bands,
                         void (*afterBand)(int band, void *context), void *context);
// Main pass in column blocks (non-local-means filters): trunc(width / (n * 64))
// blocks times blockMultiplier (at least one); in block j the n tasks
// interleave column by column (startx = block start + k, parts = n, rows
// 0..height). Waits after every block, progress as above.
void MP_RunMainColumnBlocks(MP_TaskFunc task, TaskFuncParams tmpl, int width, int height,
                            int blockMultiplier, int progressEvery);

// Main pass in column bands: the block count follows the height as in
// MP_RunMainRowBlocks (B = max(1, trunc(height / (n * 64)))), each block cut
// into n column bands, band k of block j ending at min(width, trunc(k *
// width / (B * n) + j / B * width)) in single precision, the last band of
// the last block at the width. Each non-empty band is one task over all rows
// (startx/endx its columns, starty 0, endy height). Waits after every block;
// when progressEvery > 0, reports the end column / width after every block
// whose number is a multiple of it.
void MP_RunColumnBandBlocks(MP_TaskFunc task, TaskFuncParams tmpl, int width, int height, int progressEvery);

// 1 when the full main pass (layer blending and geometry per pixel) is
// needed for the layer slot: mode > 0, opacity below 100 % or an active
// geometry set; 0 for the reduced pass.
int MP_UseFullPass(const MP_Params *params, int layerSlot);

// Stride of neighbourhood loops: loopstep + radius / (int)cpu_loopstep_mulitplier.
int MP_calcLoopstep(int loopstep, int radius, MP_Params *params);
// Rebuilds the superquadric kernel window table lx / lx_max for a radius.
void MP_setKernelSuperquadricTable(int radius, MP_Params *params);

#ifdef __cplusplus
}
#endif

#endif
