// Combined pre-pass of RAW development: brightness equalisation of flat
// areas, a shadow step, white-balance gains and two colour matrices in one
// pass over the full-size image.
#include "MP_calc.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

struct PrePassVars {
    int width, height;
    int radius;               // neighbourhood radius of the equalisation
    bool panorama;            // columns wrap around the left and right edge
    float s;                  // equalisation strength, < 0 off
    float g;                  // weight of the shadow step
    float wr, wg, wb;         // white values
    const unsigned short *source;
    unsigned short *result;   // scratch result
};

PrePassVars TaskParamsV;

struct Weights {
    float r, g, b;      // luminance weights
    int ir, ig, ib;     // the same in 14-bit fixed point (trunc(w * 16383))
};

inline float luminance(const Weights &w, float R, float G, float B)
{
    return (w.r * R + w.g * G + w.b * B) * MP_SAMPLE_TO_UNIT;
}

// Local brightness equalisation of pixel (x, y) with luminance N: pulls
// the channels toward the neighbourhood's mean brightness where the local
// range is small. Returns false when the neighbourhood is flat (nothing to do).
bool equalise(const PrePassVars &v, const Weights &w, int x, int y, float N, float c[3])
{
    int I = 0, J = 0x7FFFFFFF, sum = 0, n = 0;
    const int r = v.radius;
    for (int yy = std::max(0, y - r); yy <= std::min(v.height - 1, y + r); ++yy) {
        const unsigned short *row = v.source + (size_t)yy * v.width * 3;
        for (int dx = -r; dx <= r; ++dx) {
            int xx = x + dx;
            if (xx < 0 || xx >= v.width) {
                if (!v.panorama)
                    continue;
                xx = ((xx % v.width) + v.width) % v.width;
            }
            const unsigned short *p = row + (size_t)xx * 3;
            const int l = (w.ir * p[0] + w.ig * p[1] + w.ib * p[2]) >> 14;
            I = std::max(I, l);
            J = std::min(J, l);
            sum += l;
            ++n;
        }
    }
    if (I - J <= 0)
        return false;
    const float s = v.s;
    const float a = std::min((float)(I - J) / 65535.0f * (1.0f + (1.0f - powf(s, 4.0f)) * 10.0f), 1.0f);
    const float rr = 1.0f - a;
    const float S = ((float)sum / (float)n / 65535.0f) / ((float)(int)(N * 65535.0f) / 65535.0f + 0.001f);
    const float u = powf(s, 0.25f);
    for (int k = 0; k < 3; ++k)
        c[k] = (c[k] * (1.0f - rr) + c[k] * S * rr) * u + (1.0f - u) * c[k];
    return true;
}

// Applies the 3 x 3 matrix m (row by row) to c.
inline void applyMatrix(const float *m, float c[3])
{
    const float R = c[0], G = c[1], B = c[2];
    c[0] = R * m[0] + G * m[1] + B * m[2];
    c[1] = R * m[3] + G * m[4] + B * m[5];
    c[2] = R * m[6] + G * m[7] + B * m[8];
}

inline unsigned short toSample(float v) { return (unsigned short)(int)(v > 0.0f ? (v < 65535.0f ? v : 65535.0f) : 0.0f); }

} // namespace

extern "C" {

void MP_Task_calcPixelCombinedPrePass(TaskFuncParams tp)
{
    const PrePassVars &v = *static_cast<const PrePassVars *>(tp.vars);
    const MP_Params *prm = tp.params;
    const Weights w{prm->lumr, prm->lumg, prm->lumb, (int)(prm->lumr * 16383.0f), (int)(prm->lumg * 16383.0f),
                    (int)(prm->lumb * 16383.0f)};
    const float *m1 = prm->p[3], *m2 = prm->p[4];
    // The mean white value: neutral white (1, 1, 1) gives gains of exactly
    // 1, so that a run without white balance does not lower every sample.
    const float wm = (v.wr + v.wg + v.wb) / 3.0f;
    const float gain[3] = {1.0f + wm - v.wr, 1.0f + wm - v.wg, 1.0f + wm - v.wb};
    for (int y = std::max(0, tp.starty); y < std::min(v.height, tp.endy); ++y) {
        const unsigned short *src = v.source + (size_t)y * v.width * 3;
        unsigned short *out = v.result + (size_t)y * v.width * 3;
        for (int x = 0; x < v.width; ++x) {
            float c[3] = {(float)src[3 * x], (float)src[3 * x + 1], (float)src[3 * x + 2]};
            float N = luminance(w, c[0], c[1], c[2]);
            if (v.s >= 0.0f && equalise(v, w, x, y, N, c))
                N = luminance(w, c[0], c[1], c[2]);
            if (N < 0.5f) {
                // Mix toward the pixel's own grey value: the shadows lose
                // their colour, grey pixels stay as they are.
                const float ws = (1.0f - 2.0f * N) * (1.0f - 2.0f * N);
                const float T = 65535.0f * N;
                for (float &ch : c)
                    ch = (ch * (1.0f - ws) + T * ws) * v.g + (1.0f - v.g) * ch;
            }
            for (int k = 0; k < 3; ++k)
                c[k] = c[k] * gain[k];
            applyMatrix(m1, c);
            applyMatrix(m2, c);
            for (int k = 0; k < 3; ++k)
                out[3 * x + k] = toSample(c[k]);
        }
    }
}

int MP_calcPixelCombinedPrePass(unsigned int width, unsigned int height, unsigned short *source,
                                unsigned short *dest, unsigned int, unsigned int bytesPerPixelOut, MP_Params *params)
{
    if (!params || !source || !dest)
        return -2;
    if (width == 0 || height == 0)
        return 0;
    // The pass writes three samples per pixel, whatever the caller says.
    const size_t bytes = (size_t)width * (size_t)height * std::max<size_t>(bytesPerPixelOut, 6);
    auto *scratch = static_cast<unsigned short *>(MP_UpdateBuffer(bytes));
    if (!scratch)
        return -1;

    PrePassVars &v = TaskParamsV;
    v = PrePassVars{};
    v.width = (int)width;
    v.height = (int)height;
    v.radius = 1;
    v.panorama = MP_UI_GetPanoramaMode() != 0;
    v.s = params->p[0][0];
    v.g = params->p[1][0];
    v.wr = params->p[2][0];
    v.wg = params->p[2][1];
    v.wb = params->p[2][2];
    v.source = source;
    v.result = scratch;
    TaskFuncParams tmpl{};
    tmpl.params = params;
    tmpl.vars = &v;
    MP_RunMainRowBlocks(MP_Task_calcPixelCombinedPrePass, tmpl, (int)height, 64, 0);
    std::memcpy(dest, scratch, (size_t)width * (size_t)height * 6);
    return 0;
}

} // extern "C"
