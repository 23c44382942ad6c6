// Detail-mask passes shared by the masked filters.
#include "MP_calc.h"
#include "MP_blur.h"
#include "MP_detailmask.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

const MP_DetailMaskVars &varsOf(const TaskFuncParams &tp) { return *static_cast<const MP_DetailMaskVars *>(tp.vars); }

int rowBegin(const TaskFuncParams &tp) { return std::max(0, tp.starty); }
int rowEnd(const TaskFuncParams &tp, int height) { return std::min(height, tp.endy); }

// What the local-detail pass derives once from the pass variables.
struct DetailCurve {
    float base;   // floor of the detail curve
    float power;  // its exponent
    float e;      // brightness term weight
    bool invert;

    explicit DetailCurve(const MP_DetailMaskVars &v)
    {
        const float b = v.noisefloor;
        power = 0.8f - 0.799f * powf(b, 0.5f);
        base = MP_MaskCurveFloor(b);
        e = v.detail;
        invert = v.invert < 0.0f;
    }

    // Mask value of a pixel of luminance L with the detail measure D (the
    // weighted variance on the 0..1 scale).
    unsigned short value(int L, float D) const
    {
        const int v = std::min(65535, MP_MaskCurveValue(base, D, power) + MP_MaskLuminanceTerm(L, e));
        return (unsigned short)(invert ? 65535 - v : v);
    }
};

// Weighted variance (weights 1 2 1 / 2 4 2 / 1 2 1) of the nine samples
// a[0..8] (rows top to bottom) around their plain mean, on the 0..1 scale.
// The framework's pass forms the mean with the factor 0.11111111, the local
// contrast kernels' own pass divides by 9.
template <bool DivideByNine> inline float interiorVariance(const int *a)
{
    const float sum = (float)(a[0] + a[1] + a[2] + a[3] + a[4] + a[5] + a[6] + a[7] + a[8]);
    const float M = DivideByNine ? sum / 9.0f : sum * 0.11111111f;
    const auto q = [M](int x) {
        const float d = M - (float)x;
        return d * d;
    };
    const float s = q(a[0]) + 2.0f * q(a[1]) + q(a[2]) + 2.0f * q(a[3]) + 4.0f * q(a[4]) + 2.0f * q(a[5]) + q(a[6]) +
                    2.0f * q(a[7]) + q(a[8]);
    return s * MP_SAMPLE_TO_UNIT * MP_SAMPLE_TO_UNIT * 0.0625f;
}

// First and last column: only the neighbours that exist (in panorama mode
// the missing column comes from the opposite edge; in a one-pixel-wide
// picture that is the column itself), their plain mean and their weights
// divided out.
float borderVariance(const unsigned short *lum, int W, int H, int x, int y, bool panorama)
{
    int val[9], wt[9], n = 0, sum = 0, wsum = 0;
    for (int dy = -1; dy <= 1; ++dy) {
        const int yy = y + dy;
        if (yy < 0 || yy >= H)
            continue;
        for (int dx = -1; dx <= 1; ++dx) {
            int xx = x + dx;
            if (xx < 0 || xx >= W) {
                if (!panorama)
                    continue;
                xx = xx < 0 ? W - 1 : 0;
            }
            val[n] = lum[(size_t)yy * W + xx];
            wt[n] = (dx == 0 ? 2 : 1) * (dy == 0 ? 2 : 1);
            sum += val[n];
            wsum += wt[n];
            ++n;
        }
    }
    const float M = (float)sum / (float)n;
    float s = 0.0f;
    for (int i = 0; i < n; ++i) {
        const float d = M - (float)val[i];
        s = s + (float)wt[i] * (d * d);
    }
    return s * MP_SAMPLE_TO_UNIT * MP_SAMPLE_TO_UNIT / (float)wsum;
}

template <bool DivideByNine> void detailRows(TaskFuncParams tp)
{
    const MP_DetailMaskVars &v = varsOf(tp);
    const int W = v.width, H = v.height;
    if (W <= 0 || H <= 0)
        return;
    const DetailCurve curve(v);
    const bool panorama = MP_UI_GetPanoramaMode() != 0;
    const unsigned short *lum = v.lumpic;
    for (int y = rowBegin(tp); y < rowEnd(tp, H); ++y) {
        // Inner columns: a missing row above or below is replaced by the
        // pixel's own row.
        const unsigned short *up = lum + (size_t)(y > 0 ? y - 1 : y) * W;
        const unsigned short *mid = lum + (size_t)y * W;
        const unsigned short *down = lum + (size_t)(y < H - 1 ? y + 1 : y) * W;
        unsigned short *out = v.mask + (size_t)y * W;
        for (int x = 1; x < W - 1; ++x) {
            const int a[9] = {up[x - 1],  up[x],  up[x + 1],  mid[x - 1], mid[x],
                              mid[x + 1], down[x - 1], down[x], down[x + 1]};
            out[x] = curve.value(mid[x], interiorVariance<DivideByNine>(a));
        }
        out[0] = curve.value(mid[0], borderVariance(lum, W, H, 0, y, panorama));
        if (W > 1)
            out[W - 1] = curve.value(mid[W - 1], borderVariance(lum, W, H, W - 1, y, panorama));
    }
}

} // namespace

extern "C" {

void MP_TaskPreLumPic_calcPixelMask(TaskFuncParams tp)
{
    const MP_DetailMaskVars &v = varsOf(tp);
    const size_t W = (size_t)v.width;
    const bool adaptive = v.colmap && MP_UI_GetAdaptiveLumPerPixelMode() > 0;
    const unsigned wr = (unsigned)(int)(tp.params->lumr * 16384.0f);
    const unsigned wg = (unsigned)(int)(tp.params->lumg * 16384.0f);
    const unsigned wb = (unsigned)(int)(tp.params->lumb * 16384.0f);
    for (int y = rowBegin(tp); y < rowEnd(tp, v.height); ++y) {
        const unsigned short *s = v.source + (size_t)y * W * 3;
        unsigned short *out = v.lumpic + (size_t)y * W;
        if (adaptive) {
            const unsigned short *m = v.colmap + (size_t)y * W * 3;
            for (size_t x = 0; x < W; ++x) {
                const uint64_t l = ((uint64_t)m[3 * x] * s[3 * x] + (uint64_t)m[3 * x + 1] * s[3 * x + 1] +
                                    (uint64_t)m[3 * x + 2] * s[3 * x + 2]) >> 15;
                out[x] = (unsigned short)std::min<uint64_t>(l, 65535);
            }
        } else {
            for (size_t x = 0; x < W; ++x) {
                const uint64_t l = ((uint64_t)wr * s[3 * x] + (uint64_t)wg * s[3 * x + 1] + (uint64_t)wb * s[3 * x + 2]) >> 14;
                out[x] = (unsigned short)std::min<uint64_t>(l, 65535);
            }
        }
    }
}

void MP_TaskPreDetf323x3_calcPixelMask(TaskFuncParams tp) { detailRows<false>(tp); }

void MP_TaskPreDetf323x3_calcPixelLocalContrast(TaskFuncParams tp) { detailRows<true>(tp); }

void MP_TaskPreDetMinMax_calcPixelMask(TaskFuncParams tp)
{
    MP_DetailMaskVars &v = *static_cast<MP_DetailMaskVars *>(tp.vars);
    if (tp.part < 0 || tp.part >= MP_DETAILMASK_BANDS)
        return;
    const size_t W = (size_t)v.width;
    int lo = 65535, hi = 0;
    for (int y = rowBegin(tp); y < rowEnd(tp, v.height); ++y) {
        const unsigned short *m = v.mask + (size_t)y * W;
        for (size_t x = 0; x < W; ++x) {
            const int val = m[x];
            // Zero marks "no value": it never lowers the minimum.
            const int cand = val == 0 ? 65535 : val;
            lo = std::min(lo, cand);
            hi = std::max(hi, val);
        }
    }
    v.bandmin[tp.part] = lo;
    v.bandmax[tp.part] = hi;
}

void MP_TaskPreDetNorm_calcPixelMask(TaskFuncParams tp)
{
    const MP_DetailMaskVars &v = varsOf(tp);
    const size_t W = (size_t)v.width;
    const int lo = v.lo;
    const int hi = v.hi > lo ? v.hi : lo + 1;
    const int range = hi - lo;
    for (int y = rowBegin(tp); y < rowEnd(tp, v.height); ++y) {
        unsigned short *m = v.mask + (size_t)y * W;
        for (size_t x = 0; x < W; ++x) {
            const int d = (int)m[x] - lo;
            const int s = d < 0 ? 0 : 4 * (d * 16383 / range);
            m[x] = (unsigned short)std::min(s, 65535);
        }
    }
}

void MP_TaskPreDetInvert_calcPixelMask(TaskFuncParams tp)
{
    const MP_DetailMaskVars &v = varsOf(tp);
    const size_t W = (size_t)v.width;
    for (int y = rowBegin(tp); y < rowEnd(tp, v.height); ++y) {
        unsigned short *m = v.mask + (size_t)y * W;
        for (size_t x = 0; x < W; ++x)
            m[x] = (unsigned short)(65535 - m[x]);
    }
}

void MP_TaskPreDetShow_calcPixelMask(TaskFuncParams tp)
{
    const MP_DetailMaskVars &v = varsOf(tp);
    const size_t W = (size_t)v.width;
    const int64_t d = std::clamp(v.overlay, 0, 16384);
    const bool geometry = tp.params->geometry_needed != 0;
    for (int y = rowBegin(tp); y < rowEnd(tp, v.height); ++y) {
        unsigned short *row = v.dest + (size_t)y * W * 3;
        const unsigned short *lum = v.lumpic + (size_t)y * W;
        const unsigned short *mask = v.mask + (size_t)y * W;
        for (size_t x = 0; x < W; ++x) {
            unsigned short *px = row + 3 * x;
            const MP_RGBf c0 = MP_LoadRGB16(px);
            const float g = geometry ? MP_GeometryOpacity((int)x, y, tp.params) : 1.0f;
            if (!(g > 0.0f)) {
                MP_StoreRGB16(px, c0);
                continue;
            }
            const int64_t m = ((int64_t)(int)(16383.0f * v.curve[lum[x]]) * mask[x]) >> 14;
            const auto over = [&](unsigned short ch) {
                return (float)((d * m + (int64_t)ch * (16384 - d)) >> 14) * MP_SAMPLE_TO_UNIT;
            };
            MP_StoreRGB16(px, MP_GeometryBlend(c0, MP_RGBf{over(px[0]), over(px[1]), over(px[2])}, g));
        }
    }
}

void MP_StretchDetailMask(TaskFuncParams tmpl)
{
    MP_DetailMaskVars &v = *static_cast<MP_DetailMaskVars *>(tmpl.vars);
    std::fill(std::begin(v.bandmin), std::end(v.bandmin), 65535);
    std::fill(std::begin(v.bandmax), std::end(v.bandmax), 0);
    // One array entry per band; a band not queued keeps the neutral entries.
    MP_QueueNumberedRowBands(MP_TaskPreDetMinMax_calcPixelMask, tmpl, 0, v.height,
                             std::min(MP_TaskCount(), MP_DETAILMASK_BANDS));
    C_WaitTasks();
    v.lo = *std::min_element(std::begin(v.bandmin), std::end(v.bandmin));
    v.hi = *std::max_element(std::begin(v.bandmax), std::end(v.bandmax));
    tmpl.part = 0;
    MP_RunRowBands(MP_TaskPreDetNorm_calcPixelMask, tmpl, 0, v.height);
}

void MP_BuildDetailMask(TaskFuncParams tmpl, MP_TaskFunc detailPass, float blurRadius, int invert, int progress)
{
    MP_DetailMaskVars &v = *static_cast<MP_DetailMaskVars *>(tmpl.vars);
    MP_RunRowBands(detailPass, tmpl, 0, v.height);
    MP_StretchDetailMask(tmpl);
    if (progress)
        MP_ReportProgress(0.4f);
    // Radius A in 2 passes above 1, none below 1; a failed blur leaves the
    // mask unblurred.
    if (blurRadius >= 1.0f)
        MP_BlurUnsignedShortPlaneByMode(blurRadius, blurRadius > 1.0f ? 2 : 1, v.width, v.height, v.mask);
    if (progress)
        MP_ReportProgress(0.45f);
    MP_StretchDetailMask(tmpl);
    if (invert)
        MP_RunRowBands(MP_TaskPreDetInvert_calcPixelMask, tmpl, 0, v.height);
}

} // extern "C"
