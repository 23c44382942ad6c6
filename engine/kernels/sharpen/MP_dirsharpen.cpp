// Directional sharpening.
//
// The drawn line (slot 1, start and end relative to the image) gives a
// direction and a length. For each pixel the kernel averages the image over
// a segment of a quarter of the line's length centred on the pixel, in that
// direction, and pushes the pixel away from the average by the compressed
// difference |b - O|^0.65, masked by a luminance curve and mixed in by the
// strength. Samples are capped at 500 at full size, and segments longer
// than 1255 pixels are sampled with a step growing with the eighth root of
// the excess length.
#include "MP_calc.h"
#include "kernels/sharpen/MP_dirsharpen.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

struct DirVars {
    int width, height;
    float strength;                    // s, 0..1
    float x1, y1, x2, y2;              // the line in pixels
    const unsigned short *source;
    unsigned short *out;               // output buffer (3 samples per pixel)
    bool panorama;
    MP_PixelTail tail;
};

DirVars TaskParamsV;
TaskFuncParams TaskParams;

const DirVars &varsOf(const TaskFuncParams &tp) { return *static_cast<const DirVars *>(tp.vars); }

// Sampling of the segment: m / step samples, `step` apart, over the length m.
struct Sampling {
    int step, m;
};

Sampling sampling(const DirVars &v, float previewScale)
{
    const float dx = v.x2 - v.x1, dy = v.y2 - v.y1;
    const float sx = dx / 4.0f, sy = dy / 4.0f;
    const int n = (int)sqrtf(sx * sx + sy * sy);
    int step = (int)powf((float)std::max(n - 1000, 0), 0.125f);
    if (step <= 0)
        step = 1;
    int m = std::min((int)(500.0f * previewScale), n);
    if (m <= 0)
        m = 1;
    return Sampling{step, m};
}

} // namespace

extern "C" {

void MP_TaskPre1_calcPixelDirSharpen(TaskFuncParams tp)
{
    for (int i = tp.starty; i < tp.endy; ++i)
        MP_temp2_table[i] = powf((float)i * MP_SAMPLE_TO_UNIT, 0.65f);
    const float *c = tp.params->p[2];
    MP_cubicSplineTable(tp.starty, tp.endy, MP_temp_table, c[0], c[2], c[4], c[6], c[8], c[10], c[1], c[3], c[5],
                        c[7], c[9], c[11]);
}

void MP_Task_calcPixelDirSharpen(TaskFuncParams tp)
{
    const DirVars &v = varsOf(tp);
    const MP_Params *params = tp.params;
    const int W = v.width, H = v.height;
    const float dx = v.x2 - v.x1, dy = v.y2 - v.y1;
    const Sampling smp = sampling(v, params->previewscalingfactor);
    // Per sample the position advances by a quarter of the line over m / step.
    const float ax = dx / 4.0f * (float)smp.step / (float)smp.m;
    const float ay = dy / 4.0f * (float)smp.step / (float)smp.m;
    const float norm = MP_SAMPLE_TO_UNIT * (float)smp.step / (float)smp.m;
    const float s = v.strength;
    for (int y = tp.starty; y < tp.endy; ++y)
        for (int x = 0; x < W; ++x) {
            const size_t i = 3 * ((size_t)y * (size_t)W + (size_t)x);
            MP_FullPassPixel(v.tail, v.source + i, v.out + i, x, y, [&](MP_RGBf o) {
                // Directional mean b.
                float px = (float)x - dx / 8.0f, py = (float)y - dy / 8.0f;
                long long sum[3] = {0, 0, 0};
                for (int k = 0; k < smp.m; k += smp.step) {
                    int col = (int)px, row = (int)py;
                    if (v.panorama) {
                        col = col < 0 ? col + W : (col >= W ? col - W : col);
                        col = std::clamp(col, 0, W - 1);
                    } else {
                        col = std::clamp(col, 0, W - 1);
                    }
                    row = std::clamp(row, 0, H - 1);
                    const unsigned short *q = v.source + 3 * ((size_t)row * (size_t)W + (size_t)col);
                    sum[0] += q[0], sum[1] += q[1], sum[2] += q[2];
                    px = px + ax;
                    py = py + ay;
                }
                // Away from b by |b - O|^0.65, by the curve at O's luminance.
                const float lum = params->lumr * o.r + params->lumg * o.g + params->lumb * o.b;
                const float cv = MP_temp_table[(int)(lum * 65535.0f) & 0xFFFF];
                const auto channel = [&](float oc, long long sc) {
                    const float b = (float)sc * norm;
                    const float d = fabsf(b - oc) * 65535.0f;
                    const float P = MP_temp2_table[d < 65535.0f ? (int)d : 65535];
                    const float a = b >= oc ? oc - P : oc + P;
                    return oc * (1.0f - cv) + (a * s + oc * (1.0f - s)) * cv;
                };
                return MP_RGBf{channel(o.r, sum[0]), channel(o.g, sum[1]), channel(o.b, sum[2])};
            });
        }
}

// Slots: 0 strength, 1 line (start x, y, end x, y relative to the image),
// 2 luminance curve, 3 layer, 4 geometry. The output buffer holds width x
// height x (destination bytes per pixel, at least 6) bytes; the result is
// copied into the destination at the end, so source and destination may be
// one buffer.
int MP_calcPixelDirSharpen(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                           unsigned int, unsigned int bytesPerPixelOut, MP_Params *params)
{
    if (width == 0 || height == 0)
        return 0;
    const size_t pixels = (size_t)width * (size_t)height;
    auto *out = static_cast<unsigned short *>(MP_UpdateBuffer(pixels * std::max(6u, bytesPerPixelOut)));
    if (!out)
        return -1;
    if (MP_calcPrepareGeometry(width, height, 4, params) != 0)
        return -1;

    DirVars &v = TaskParamsV;
    v = DirVars{};
    v.width = (int)width;
    v.height = (int)height;
    v.strength = MP_Clamp01(params->p[0][0]);
    const float *line = params->p[1];
    v.x1 = MP_Clamp01(line[0]) * (float)width;
    v.y1 = MP_Clamp01(line[1]) * (float)height;
    v.x2 = MP_Clamp01(line[2]) * (float)width;
    v.y2 = MP_Clamp01(line[3]) * (float)height;
    v.source = source;
    v.out = out;
    v.panorama = MP_UI_GetPanoramaMode() != 0;
    v.tail = MP_MakePixelTail(params, 3);
    TaskParams = TaskFuncParams{};
    TaskParams.endx = (int)width;
    TaskParams.params = params;
    TaskParams.vars = &v;

    MP_RunTableRanges(MP_TaskPre1_calcPixelDirSharpen, TaskParams, 65536);
    MP_RunMainRowBlocks(MP_Task_calcPixelDirSharpen, TaskParams, (int)height, 64, 1);
    std::memcpy(dest, out, pixels * 6);
    return 0;
}

} // extern "C"
