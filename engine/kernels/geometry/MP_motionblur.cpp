// Motion blurs: the directional blur averages every pixel along a quarter of
// a drawn line centred on it (with a glow term, mixed in by a curve over the
// luminance), the radial blur along the circle about the picture's middle
// through it, as if the camera had turned during the exposure. Both always
// blend through the layer mode, opacity and geometry of the frame.
#include "MP_calc.h"
#include "kernels/MP_effectframe.h"
#include "kernels/geometry/MP_coordmap.h"
#include "kernels/geometry/MP_geometrykernels.h"

#include <cmath>
#include <cstdint>

namespace {

// --- Directional blur ---------------------------------------------------------------

struct DirBlurVars : MP_CoordMapVars {
    float glow = 0.0f;
    float x1 = 0.0f, y1 = 0.0f, x2 = 0.0f, y2 = 0.0f; // the line in pixels
    float lum[3] = {0.0f, 0.0f, 0.0f};
    float previewFactor = 1.0f;
};

DirBlurVars s_dirBlur;

// Largest quarter length and sample count the pass works with.
constexpr int kMaxQuarter = 1 << 30;
constexpr int kMaxDirSamples = 1 << 20;

// Column of a path coordinate: truncated, then limited to 0..size - 1, or
// in panorama mode wrapped onto the picture (not a number gives 0).
inline int pathColumn(float v, int size, bool wrap)
{
    if (!wrap)
        return MP_EffectTrunc(v, 0, size - 1);
    if (!(v > -9.0e18f && v < 9.0e18f))
        return 0;
    const int64_t c = (int64_t)v % size;
    return (int)(c < 0 ? c + size : c);
}

// True when trunc(v) lies in 2 .. size - 3.
inline bool wellInside(float v, int size) { return v >= 2.0f && v < (float)(size - 2); }

void dirBlurRows(const TaskFuncParams &tp)
{
    const DirBlurVars &v = MP_CoordVarsOf<DirBlurVars>(tp);
    const int w = (int)v.run.width, h = (int)v.run.height;
    const unsigned short *src = v.run.source;
    const bool wrap = MP_UI_GetPanoramaMode() != 0;

    const float dx = v.x2 - v.x1, dy = v.y2 - v.y1;
    const float qx = dx / 4.0f, qy = dy / 4.0f;
    const int q = MP_EffectTrunc(sqrtf(qx * qx + qy * qy), 0, kMaxQuarter);
    const int s = MP_imax(1, (int)powf((float)MP_imax(q - 1000, 0), 0.125f));
    const int l = MP_imax(1, MP_imin(q, MP_EffectTrunc(500.0f * v.previewFactor, 0, kMaxDirSamples)));
    const float t = (float)s / (float)l;
    const float ex = qx * t, ey = qy * t;
    const float hx = dx / 8.0f, hy = dy / 8.0f;

    for (int y = tp.starty; y < tp.endy; ++y) {
        const size_t row = (size_t)y * (size_t)w;
        for (int x = 0; x < w; ++x) {
            const size_t i = 3 * (row + (size_t)x);
            MP_FullPassPixel(v.run.tail, src + i, v.target + i, x, y, [&](MP_RGBf c) {
                float px = (float)x - hx, py = (float)y - hy;
                const bool inside = wellInside(px, w) && wellInside(py, h) && wellInside((float)x + hx, w) &&
                                    wellInside((float)y + hy, h);
                int64_t sr = 0, sg = 0, sb = 0;
                for (int k = 0; k < l; k += s) {
                    size_t j;
                    if (inside)
                        j = 3 * ((size_t)(int)py * (size_t)w + (size_t)(int)px);
                    else
                        j = 3 * ((size_t)MP_EffectTrunc(py, 0, h - 1) * (size_t)w + (size_t)pathColumn(px, w, wrap));
                    sr += src[j], sg += src[j + 1], sb += src[j + 2];
                    px += ex, py += ey;
                }
                const float scale = t * MP_SAMPLE_TO_UNIT;
                const MP_RGBf m{(float)sr * scale, (float)sg * scale, (float)sb * scale};
                const float lum = v.lum[0] * c.r + v.lum[1] * c.g + v.lum[2] * c.b;
                const float b = MP_temp_table[MP_CoordIndex16(lum * 65535.0f)];
                const auto mix = [&](float cc, float mc) {
                    const float glow = MP_min(1.0f, 0.707f * (cc * cc + mc * mc));
                    return cc * (1.0f - b) + (mc * (1.0f - v.glow) + glow * v.glow) * b;
                };
                return MP_RGBf{mix(c.r, m.r), mix(c.g, m.g), mix(c.b, m.b)};
            });
        }
    }
}

// --- Radial blur --------------------------------------------------------------------

struct RadialBlurVars : MP_CoordMapVars {
    int samples = 0;
    float turn = 0.0f; // radians
    float previewFactor = 1.0f;
};

RadialBlurVars s_radialBlur;

// Fixed-point angles: 2^24 units a turn.
constexpr float kAngleUnitsPerRadian = 2670136.0f;
constexpr int kMaxRadialStep = 1 << 28;

void radialBlurRows(const TaskFuncParams &tp)
{
    const RadialBlurVars &v = MP_CoordVarsOf<RadialBlurVars>(tp);
    const int w = (int)v.run.width, h = (int)v.run.height;
    const float W = (float)w, H = (float)h;
    const float halfW = 0.5f * W, halfH = 0.5f * H;
    const unsigned short *src = v.run.source;
    const int n = v.samples;
    const int64_t step = MP_EffectTrunc((1.0f / v.previewFactor) * 0.002f * v.turn * kAngleUnitsPerRadian,
                                        -kMaxRadialStep, kMaxRadialStep);
    const float inner = 0.5f * MP_min(W - 10.0f, H - 10.0f);

    for (int y = tp.starty; y < tp.endy; ++y) {
        const float yr = (float)y - halfH;
        const size_t row = (size_t)y * (size_t)w;
        for (int x = 0; x < w; ++x) {
            const size_t i = 3 * (row + (size_t)x);
            MP_FullPassPixel(v.run.tail, src + i, v.target + i, x, y, [&](MP_RGBf c) {
                if (n < 1)
                    return c;
                const float xr = (float)x - halfW;
                const float rho = sqrtf(xr * xr + yr * yr);
                const int64_t start = (int64_t)((atan2f(yr, xr) - 1.5707964f) * kAngleUnitsPerRadian);
                const bool free = rho < inner;
                int64_t sr = 0, sg = 0, sb = 0;
                int counted = 0;
                for (int k = 0; k < n; ++k) {
                    const int index = (int)(((start + (int64_t)k * step) >> 8) & 0xFFFF);
                    const float fr = rho * MP_CoordCos(index) + halfH;
                    const float fc = halfW - MP_CoordSin(index) * rho;
                    if (!free && !(fr > -1.0f && fr < H && fc > -1.0f && fc < W))
                        continue;
                    const size_t j = 3 * ((size_t)(int)fr * (size_t)w + (size_t)(int)fc);
                    sr += src[j], sg += src[j + 1], sb += src[j + 2];
                    ++counted;
                }
                if (counted == 0)
                    return c;
                const float scale = MP_SAMPLE_TO_UNIT / (float)counted;
                return MP_RGBf{(float)sr * scale, (float)sg * scale, (float)sb * scale};
            });
        }
    }
}

} // namespace

extern "C" {

// The curve of p[2] (blur share over luminance) into MP_temp_table.
void MP_TaskPre1_calcPixelDirBlur(TaskFuncParams p)
{
    MP_cubicSplineTableCurve(p.starty, p.endy, MP_temp_table, p.params->p[2]);
}

void MP_Task_calcPixelDirBlur(TaskFuncParams p) { dirBlurRows(p); }
void MP_Task_calcPixelRadialBlur(TaskFuncParams p) { radialBlurRows(p); }

// Slots: glow p[0], line p[1][0..3] (relative start and end), luminance
// curve p[2]; layer slot 3; geometry slot 4.
int MP_calcPixelDirBlur(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                        unsigned int, unsigned int, MP_Params *params)
{
    DirBlurVars &v = s_dirBlur;
    v.glow = MP_EffectSlider(params, 0);
    v.x1 = params->p[1][0] * (float)width, v.y1 = params->p[1][1] * (float)height;
    v.x2 = params->p[1][2] * (float)width, v.y2 = params->p[1][3] * (float)height;
    v.lum[0] = params->lumr, v.lum[1] = params->lumg, v.lum[2] = params->lumb;
    v.previewFactor = MP_EffectPreviewFactor(params);
    return MP_RunCoordMap(v, width, height, source, dest, params, 4, MP_TaskPre1_calcPixelDirBlur,
                          MP_Task_calcPixelDirBlur, MP_Task_calcPixelDirBlur, 1);
}

// Slots: samples p[0], turn p[1]; layer slot 2; geometry slot 3.
int MP_calcPixelRadialBlur(unsigned int width, unsigned int height, unsigned short *source,
                           unsigned short *dest, unsigned int, unsigned int, MP_Params *params)
{
    RadialBlurVars &v = s_radialBlur;
    v.previewFactor = MP_EffectPreviewFactor(params);
    v.samples = MP_EffectTrunc(MP_EffectSlider(params, 0) * 200.0f * v.previewFactor, 0, 1 << 20);
    v.turn = (1.0f - MP_EffectSlider(params, 1) - 0.5f) * 2.0f * 3.1415927f;
    return MP_RunCoordMap(v, width, height, source, dest, params, 3, MP_CoordSineTableTurn,
                          MP_Task_calcPixelRadialBlur, MP_Task_calcPixelRadialBlur, 1);
}

} // extern "C"
