// Removal of blocking and banding artefacts from flat areas. A parallel pass
// replaces every pixel of a flat area by a multi-scale mean of its
// surroundings and records the flatness in a mask; an error-diffusion scan
// then quantises the smoothed image and dithers it where the mask says the
// area is flat, so flat areas get a fine dither instead of bands.
#include "kernels/denoise/MP_morph.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int kMaxScales = 10; // N = trunc(1 + 8 b) is at most 9 for b <= 1
constexpr float kLumFactor = 5.085832e-6f;

struct ArtefactVars {
    int width = 0, height = 0;
    int scales = 1;                  // N
    float levelWeight[kMaxScales + 1] = {};
    const uint16_t *input = nullptr;
    uint16_t *smoothed = nullptr;    // S
    uint16_t *flatness = nullptr;    // F
    const int *column = nullptr;     // clamp(x + dx) at x + dx + 2 x width
};

ArtefactVars TaskParamsV;

// Sampling step of a scale of half-size D.
inline int samplingStep(int D)
{
    if (D <= 3)
        return 1;
    int s = 2;
    for (int limit = 7; D > limit && s < 256; limit = 2 * limit + 1)
        s *= 2;
    return s;
}

inline float luminance(const uint16_t *px) { return (float)(px[0] + px[1] + px[2]) * kLumFactor; }

} // namespace

extern "C" {

void MP_TaskLayer_calcPixelRemoveArtifacts(TaskFuncParams p)
{
    const ArtefactVars &v = *static_cast<const ArtefactVars *>(p.vars);
    const int w = v.width, h = v.height;
    const int *column = v.column + 2 * (size_t)w;
    const long long limit = 1LL << v.scales;
    for (int y = p.starty; y < p.endy; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t i = (size_t)y * w + x;
            const uint16_t *px = v.input + 3 * i;
            const float l0 = luminance(px);
            float M[3] = {0.0f, 0.0f, 0.0f};
            float omega = 0.0f, V = 0.0f;
            long long C = 0;
            int D = 0;
            for (int k = 0; k <= kMaxScales; ++k) {
                const int s = samplingStep(D);
                int sum[3] = {0, 0, 0};
                for (int dy = -D; dy <= D; dy += s) {
                    const uint16_t *row = v.input + (size_t)std::clamp(y + dy, 0, h - 1) * w * 3;
                    for (int dx = -D; dx <= D; dx += s) {
                        const uint16_t *q = row + 3 * column[x + dx];
                        sum[0] += q[0];
                        sum[1] += q[1];
                        sum[2] += q[2];
                        const float d = luminance(q) - l0;
                        V += d * d;
                    }
                }
                const int side = 2 * D / s + 1;
                const int count = side * side;
                const float wk = v.levelWeight[k];
                for (int c = 0; c < 3; ++c)
                    M[c] += wk * ((float)sum[c] / (float)count);
                omega += wk;
                C += count;
                const long long next = (long long)D + (1LL << k);
                if (!(limit >= next && (long long)w > next))
                    break;
                D = (int)next;
            }
            const float sigma2 = V / (float)C;
            v.flatness[i] = (uint16_t)(int)std::clamp((1.0f - sigma2) * 65535.0f, 0.0f, 65535.0f);
            const float alpha = std::min(1.0f, 1.5f * sqrtf(sigma2));
            uint16_t *out = v.smoothed + 3 * i;
            for (int c = 0; c < 3; ++c)
                out[c] = (uint16_t)(int)((float)px[c] * alpha + (M[c] / omega) * (1.0f - alpha));
        }
}

int MP_calcPixelRemoveArtifacts(unsigned int width, unsigned int height, unsigned short *source,
                                unsigned short *dest, unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut,
                                MP_Params *params)
{
    if (width == 0 || height == 0)
        return 0;
    const float a = params->p[0][0];
    const float b = params->p[1][0];
    const float z = params->p[2][0];
    const int scales = std::clamp((int)(1.0f + 8.0f * b), 1, kMaxScales - 1);

    const size_t pixels = (size_t)width * height;
    auto *smoothed = static_cast<uint16_t *>(std::malloc(pixels * 6));
    auto *flatness = static_cast<uint16_t *>(std::malloc(pixels * 2));
    // One read-only column table for every task, built before the pass.
    auto *column = static_cast<int *>(std::malloc(sizeof(int) * 5 * (size_t)width));
    auto release = [&] {
        std::free(smoothed);
        std::free(flatness);
        std::free(column);
    };
    if (!smoothed || !flatness || !column || MP_calcPrepareGeometry(width, height, 4, params) != 0) {
        release();
        return -1;
    }
    const int w = (int)width;
    for (int j = 0; j < 5 * w; ++j)
        column[j] = std::clamp(j - 2 * w, 0, w - 1);

    ArtefactVars &v = TaskParamsV;
    v = ArtefactVars{};
    v.width = w;
    v.height = (int)height;
    v.scales = scales;
    const float exponent = 1.0f + 8.0f * (1.0f - a);
    for (int k = 0; k <= scales; ++k)
        v.levelWeight[k] = powf(1.0f - (float)k / (float)(2 * scales + 1), exponent);
    v.input = dest;
    v.smoothed = smoothed;
    v.flatness = flatness;
    v.column = column;
    const TaskFuncParams tmpl = MP_MorphTemplate(params, &v);
    // The smoothing pass reports over the first 70 % of the kernel's range.
    const float delta = _progressdelta;
    _progressdelta = 0.7f * delta;
    MP_RunMainRowBlocks(MP_TaskLayer_calcPixelRemoveArtifacts, tmpl, (int)height, 64, 1);
    _progressdelta = delta;

    const float levels = (1.0f - powf(z, 0.001f)) * 65521.0f + 14.0f;
    MP_ErrorDiffusionScan(w, (int)height, dest, smoothed, flatness, 1, levels, 128.0f, MP_MakePixelTail(params, 3));
    release();
    return 0;
}

} // extern "C"
