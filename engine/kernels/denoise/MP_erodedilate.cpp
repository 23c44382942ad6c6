// Soft morphological erosion and dilation: every pixel is pulled towards the
// weighted mean of those 3 x 3 neighbours that are darker (erosion) or
// brighter (dilation) than it, as far as the mask curve at its own luminance
// allows. The drivers repeat the step and blend the result over the source.
#include "kernels/denoise/MP_morph.h"
#include "kernels/denoise/MP_bilateral.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kTableSide = 41;
constexpr int kTableCentre = 20;

struct MorphVars {
    int width = 0, height = 0;
    int radius = 1;
    const uint16_t *input = nullptr; // the step's input image
    uint16_t *output = nullptr;      // the step's output image
    uint16_t *plane = nullptr;       // luminance plane of the input
    const int *wrap = nullptr;       // panorama: column of x + dx at x + dx + width, or null
    float weights[kTableSide * kTableSide] = {};
    // Layer pass.
    const uint16_t *source = nullptr;
    uint16_t *dest = nullptr;
    const uint16_t *result = nullptr;
    MP_PixelTail tail{};
    const MP_Params *params = nullptr;
};

MorphVars TaskParamsV;

const MorphVars &vars(const TaskFuncParams &p) { return *static_cast<const MorphVars *>(p.vars); }

// One erosion (Dilate = false) or dilation step over the task's rows.
template <bool Dilate> void step(const TaskFuncParams &p)
{
    const MorphVars &v = vars(p);
    const int w = v.width, r = v.radius;
    const float lr = v.params->lumr, lg = v.params->lumg, lb = v.params->lumb;
    for (int y = p.starty; y < p.endy; ++y) {
        const int y0 = std::max(0, y - r), y1 = std::min(v.height - 1, y + r);
        for (int x = 0; x < w; ++x) {
            const size_t i = (size_t)y * w + x;
            const uint16_t *px = v.input + 3 * i;
            const float R = px[0], G = px[1], B = px[2];
            const int P = std::clamp((int)(lr * R + lg * G + lb * B), 0, 65535);
            const int x0 = v.wrap ? x - r : std::max(0, x - r);
            const int x1 = v.wrap ? x + r : std::min(w - 1, x + r);
            float S = 0.0f, sr = 0.0f, sg = 0.0f, sb = 0.0f;
            for (int yy = y0; yy <= y1; ++yy) {
                const uint16_t *planeRow = v.plane + (size_t)yy * w;
                const uint16_t *imageRow = v.input + (size_t)yy * w * 3;
                const float *weightRow = v.weights + (yy - y + kTableCentre) * kTableSide + kTableCentre;
                for (int xx = x0; xx <= x1; ++xx) {
                    const int col = v.wrap ? v.wrap[xx + w] : xx;
                    const int q = planeRow[col];
                    if (Dilate ? q > P : q < P) {
                        const float om = weightRow[xx - x];
                        const uint16_t *n = imageRow + 3 * col;
                        S += om;
                        sr += om * (float)n[0];
                        sg += om * (float)n[1];
                        sb += om * (float)n[2];
                    }
                }
            }
            uint16_t *out = v.output + 3 * i;
            if (S > 0.0f) {
                const float k = MP_temp2_table[P];
                const float keep = 1.0f - k, share = k / S;
                out[0] = (uint16_t)(int)(R * keep + sr * share);
                out[1] = (uint16_t)(int)(G * keep + sg * share);
                out[2] = (uint16_t)(int)(B * keep + sb * share);
            } else {
                out[0] = px[0];
                out[1] = px[1];
                out[2] = px[2];
            }
        }
    }
}

void layer(const TaskFuncParams &p)
{
    const MorphVars &v = vars(p);
    MP_BlendEffectRows(v.tail, v.source, v.result, v.dest, v.width, p.starty, p.endy);
}

struct MorphPasses {
    MP_TaskFunc maskCurve, luminance, step, layer;
};

int runMorph(const MorphPasses &passes, unsigned int width, unsigned int height, unsigned short *source,
             unsigned short *dest, MP_Params *params)
{
    if (width == 0 || height == 0)
        return 0;
    // At least one step, so the result image always holds a picture.
    const int steps = std::max(1, (int)(9.0f * params->p[0][0] + 1.01f));
    const float k = 0.98f * params->p[1][0] + 0.5f;

    MorphVars &v = TaskParamsV;
    v = MorphVars{};
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            v.weights[(kTableCentre + dy) * kTableSide + kTableCentre + dx] =
                expf(-(float)(dx * dx + dy * dy) * k) / 65535.0f;

    const size_t pixels = (size_t)width * height;
    const bool panorama = MP_UI_GetPanoramaMode() != 0;
    auto *plane = static_cast<uint16_t *>(std::malloc(pixels * 2));
    auto *scratch = static_cast<uint16_t *>(MP_UpdateBuffer(pixels * 6));
    auto *work = static_cast<uint16_t *>(std::malloc(pixels * 6));
    // Panorama: one read-only table of wrapped column indices for every task.
    int *wrap = panorama ? static_cast<int *>(std::malloc(sizeof(int) * 3 * width)) : nullptr;
    auto release = [&] {
        std::free(plane);
        std::free(work);
        std::free(wrap);
    };
    if (!plane || !scratch || !work || (panorama && !wrap) ||
        MP_calcPrepareGeometry(width, height, 4, params) != 0) {
        release();
        return -1;
    }
    if (wrap)
        for (int j = 0; j < 3 * (int)width; ++j)
            wrap[j] = j % (int)width;

    v.width = (int)width;
    v.height = (int)height;
    v.radius = 1;
    v.plane = plane;
    v.wrap = wrap;
    v.params = params;
    const TaskFuncParams tmpl = MP_MorphTemplate(params, &v);
    MP_RunTableRanges(passes.maskCurve, tmpl, 65536);

    std::memcpy(work, source, pixels * 6);
    v.input = work;
    v.output = scratch;
    for (int i = 0; i < steps; ++i) {
        MP_RunRowBands(passes.luminance, tmpl, 0, (int)height);
        MP_RunMainRowBlocks(passes.step, tmpl, (int)height, 16, 0);
        if (i < steps - 1)
            std::memcpy(work, scratch, pixels * 6);
        MP_ReportProgress((float)(i + 1) / (float)steps);
    }

    if (MP_UseFullPass(params, 3)) {
        v.tail = MP_MakePixelTail(params, 3);
        v.source = source;
        v.dest = dest;
        v.result = scratch;
        MP_RunMainRowBlocks(passes.layer, tmpl, (int)height, 64, 0);
    } else {
        std::memcpy(dest, scratch, pixels * 6);
    }
    release();
    return 0;
}

} // namespace

extern "C" {

void MP_TaskPre1_calcPixelErode(TaskFuncParams p) { MP_BilateralMaskCurve(p.starty, p.endy, p.params, 2); }
void MP_TaskPre1_calcPixelDilate(TaskFuncParams p) { MP_BilateralMaskCurve(p.starty, p.endy, p.params, 2); }

void MP_TaskPre2_calcPixelErode(TaskFuncParams p)
{
    const MorphVars &v = vars(p);
    MP_LuminanceRows(v.input, v.plane, v.width, p.starty, p.endy, v.params);
}
void MP_TaskPre2_calcPixelDilate(TaskFuncParams p) { MP_TaskPre2_calcPixelErode(p); }

void MP_Task_calcPixelErodeReduced(TaskFuncParams p) { step<false>(p); }
void MP_Task_calcPixelDilateReduced(TaskFuncParams p) { step<true>(p); }

void MP_TaskLayer_calcPixelErode(TaskFuncParams p) { layer(p); }
void MP_TaskLayer_calcPixelDilate(TaskFuncParams p) { layer(p); }

int MP_calcPixelErode(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                      unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut, MP_Params *params)
{
    static const MorphPasses passes{MP_TaskPre1_calcPixelErode, MP_TaskPre2_calcPixelErode,
                                    MP_Task_calcPixelErodeReduced, MP_TaskLayer_calcPixelErode};
    return runMorph(passes, width, height, source, dest, params);
}

int MP_calcPixelDilate(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                       unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut, MP_Params *params)
{
    static const MorphPasses passes{MP_TaskPre1_calcPixelDilate, MP_TaskPre2_calcPixelDilate,
                                    MP_Task_calcPixelDilateReduced, MP_TaskLayer_calcPixelDilate};
    return runMorph(passes, width, height, source, dest, params);
}

} // extern "C"
