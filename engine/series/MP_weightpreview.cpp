// Pictures of the weight maps: the grey weight picture, the weighted picture
// over the image, the box reduction of a map, the luminance heat map, and
// the dynamics ratio of the series' exposure values.
#include "MP_fusion.h"

#include "MP_series_common.h"
#include "MP_tonetables.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

float EVmin = 0.0f;
float EVmax = 0.0f;
float EVmin2 = 0.0f;

namespace {

// Source row of output row i (and column of output column j), limited to
// the source.
inline int sourceIndex(float start, float extent, float out, int i, int size)
{
    const int v = (int)std::floor(start + (float)i * extent / out);
    return std::min(size - 1, std::max(0, v));
}

inline int combinedWeight(int weight, int correction) { return weight + 2 * MP_mwtemp_table[correction + 32768]; }

// Pass variables of the weighted picture (one runs at a time).
struct WeightedVars {
    int w = 0, h = 0, pitch = 0, srcW = 0, srcH = 0;
    const unsigned short *image = nullptr;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int u = 0;
    const unsigned short *weight[3] = {};
    const short *correction[3] = {};
    unsigned int *out = nullptr;
    bool gamma = false, falseColour = false;
    const int *columns = nullptr; // source column of every output column
};
WeightedVars g_weighted;

// The base colour of limit-pixel mode: clipped highlights from yellow to
// red, shadows from blue to magenta, grey between.
inline void falseColour(const unsigned short *p, int base[3])
{
    const int L = (p[0] + 2 * p[1] + p[2]) >> 2;
    if (L > 57343) {
        base[0] = 65280;
        base[1] = (255 - ((L - 57344) >> 5)) * 256;
        base[2] = 0;
    } else if (L > 8191) {
        base[0] = base[1] = base[2] = (L >> 8) * 256;
    } else {
        base[0] = (L >> 5) * 256;
        base[1] = 0;
        base[2] = 65280;
    }
}

void weightedRows(const WeightedVars &v, int first, int end)
{
    const int u = v.u;
    for (int i = first; i < end; ++i) {
        const int sy = sourceIndex(v.y0, v.y1 - v.y0, (float)v.h, i, v.srcH);
        unsigned int *out = v.out + (size_t)i * v.pitch;
        for (int j = 0; j < v.w; ++j) {
            const int sx = v.columns[j];
            const size_t s = (size_t)sy * v.srcW + sx;
            const unsigned short *px = v.image + s * 3;
            int base[3];
            if (v.falseColour) {
                falseColour(px, base);
            } else {
                for (int c = 0; c < 3; ++c)
                    base[c] = v.gamma ? MP_itemp_table[px[c]] : px[c];
            }
            int channel[3];
            for (int c = 0; c < 3; ++c) {
                int term = 0;
                if (v.weight[c]) {
                    const int W = v.weight[c][s];
                    if (v.correction[c]) {
                        const int cw = combinedWeight(W, v.correction[c][s]);
                        term = cw < 0 ? 0 : (cw > 65535 ? 65535 * u : cw * u);
                    } else {
                        term = W * u;
                    }
                }
                channel[c] = (int)(((int64_t)term + (int64_t)base[c] * (16384 - u)) >> 22);
            }
            out[j] = 0xFF000000u | (unsigned)channel[0] << 16 | (unsigned)channel[1] << 8 | (unsigned)channel[2];
        }
    }
}

} // namespace

namespace mp_series {

void buildRamp(const float keys[6][3], unsigned short ramp[256][3])
{
    for (int i = 0; i < 256; ++i) {
        const float t = (float)i / 256.0f * 5.0f;
        const int k = (int)t;
        const float f = t - (float)k;
        for (int c = 0; c < 3; ++c)
            ramp[i][c] = (unsigned short)(int)(65535.0f * ((1.0f - f) * keys[k][c] + f * keys[k + 1][c]));
    }
}

} // namespace mp_series

extern "C" {

void MP_UI_previewWeightmap(const unsigned short *weightmap, const short *correctionmap, unsigned int *out,
                            float w, float h, float pitch, float sourceWidth, float sourceHeight, float x0,
                            float y0, float x1, float y1)
{
    if (!weightmap || !correctionmap || !out || !(w >= 1.0f) || !(h >= 1.0f) || !(sourceWidth >= 1.0f) ||
        !(sourceHeight >= 1.0f))
        return;
    const int W = (int)w, H = (int)h, P = (int)pitch, srcW = (int)sourceWidth, srcH = (int)sourceHeight;
    // Columns step in 14-bit fixed point.
    const int64_t start = (int64_t)(x0 * 16384.0f), step = (int64_t)((x1 - x0) / w * 16384.0f);
    for (int i = 0; i < H; ++i) {
        const int sy = sourceIndex(y0, y1 - y0, h, i, srcH);
        unsigned int *row = out + (size_t)i * P;
        int64_t pos = start;
        for (int j = 0; j < W; ++j, pos += step) {
            const int sx = (int)std::min<int64_t>(srcW - 1, std::max<int64_t>(0, pos >> 14));
            const size_t s = (size_t)sy * srcW + sx;
            const int v = combinedWeight(weightmap[s], correctionmap[s]) >> 8;
            row[j] = v < 0 ? 0xFF000000u : (v > 255 ? 0xFFFFFFFFu : 0xFF000000u + (unsigned)v * 0x010101u);
        }
    }
}

void MP_task_previewWeightmapFusion(TaskFuncParams p)
{
    weightedRows(*static_cast<const WeightedVars *>(p.vars), p.starty, p.endy);
}

void MP_UI_previewWeightmapFusion(int w, int h, int pitch, int sourceWidth, int sourceHeight,
                                  const unsigned short *image, float x0, float y0, float x1, float y1,
                                  float opacity, const unsigned short *weightRed,
                                  const unsigned short *weightGreen, const unsigned short *weightBlue,
                                  const short *correctionRed, const short *correctionGreen,
                                  const short *correctionBlue, unsigned int *out, int gammaFlag)
{
    if (!image || !out || w <= 0 || h <= 0 || sourceWidth <= 0 || sourceHeight <= 0)
        return;
    const float o = opacity == opacity ? std::min(1.0f, std::max(0.0f, opacity)) : 0.0f;
    const bool limit = MP_UI_GetLimitPixelMode() != 0;
    WeightedVars v;
    v.w = w;
    v.h = h;
    v.pitch = pitch;
    v.srcW = sourceWidth;
    v.srcH = sourceHeight;
    v.image = image;
    v.x0 = x0;
    v.y0 = y0;
    v.x1 = x1;
    v.y1 = y1;
    v.u = (int)(o * 16384.0f);
    v.weight[0] = weightRed;
    v.weight[1] = weightGreen;
    v.weight[2] = weightBlue;
    v.correction[0] = correctionRed;
    v.correction[1] = correctionGreen;
    v.correction[2] = correctionBlue;
    v.out = out;
    auto columns = mp_series::allocate<int>((size_t)w);
    if (!columns)
        return;
    for (int j = 0; j < w; ++j)
        columns[j] = sourceIndex(x0, x1 - x0, (float)w, j, sourceWidth);
    v.columns = columns.get();
    if (limit) {
        v.falseColour = true;
        weightedRows(v, 0, h);
        return;
    }
    if (gammaFlag) {
        const float gamma = MP_UI_GetHDRGammaValue();
        MP_itemp_table[0] = 0;
        for (int i = 1; i < 65536; ++i)
            MP_itemp_table[i] = (int)(std::pow((float)i / 65535.0f, gamma) * 65535.0f);
        v.gamma = true;
    }
    g_weighted = v;
    TaskFuncParams t{};
    t.vars = &g_weighted;
    MP_RunRowBands(MP_task_previewWeightmapFusion, t, 0, h);
    g_weighted = WeightedVars{};
}

void MP_UI_zoomPreviewWeightmapInterpolateLowQuantize(const short *source, short *out, float w, float h,
                                                      float pitch, float sourceWidth, float sourceHeight,
                                                      float x0, float y0, float x1, float y1)
{
    if (!source || !out || !(w >= 1.0f) || !(h >= 1.0f) || !(sourceWidth >= 1.0f) || !(sourceHeight >= 1.0f))
        return;
    const int W = (int)w, H = (int)h, P = (int)pitch, srcW = (int)sourceWidth, srcH = (int)sourceHeight;
    const float sx = (x1 - x0) / w, sy = (y1 - y0) / h;
    const int hx = (int)std::floor(sx / 2.0f), hy = (int)std::floor(sy / 2.0f);
    const int fx0 = (int)std::floor(x0), fy0 = (int)std::floor(y0);
    for (int i = 0; i < H; ++i) {
        const int centreY = fy0 + (int)std::floor((float)i * sy);
        const int ra = std::max(0, centreY - hy), rb = std::min(srcH - 1, centreY + hy);
        short *row = out + (size_t)i * P;
        for (int j = 0; j < W; ++j) {
            const int centreX = fx0 + (int)std::floor((float)j * sx);
            const int ca = std::max(0, centreX - hx), cb = std::min(srcW - 1, centreX + hx);
            if (ra > rb || ca > cb) {
                row[j] = 0;
                continue;
            }
            int64_t sum = 0;
            for (int y = ra; y <= rb; ++y) {
                const short *s = source + (size_t)y * srcW;
                for (int x = ca; x <= cb; ++x)
                    sum += s[x];
            }
            const float inverse = 1.0f / (float)((int64_t)(rb - ra + 1) * (cb - ca + 1));
            row[j] = (short)(int)((float)sum * inverse);
        }
    }
}

void MP_UI_calcHDRLuminanceMap(MP_HDR_DATA *data, int first, int end)
{
    if (!data || !data->dest || data->sizex <= 0)
        return;
    static const float kKeys[6][3] = {{1, 0, 1}, {0, 0, 1}, {0, 1, 1}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    unsigned short ramp[256][3];
    mp_series::buildRamp(kKeys, ramp);
    int n = 0;
    while (n < 3 && data->source[n])
        ++n;
    const int k = n > 0 ? 65536 / n : 0;
    first = std::max(0, first);
    end = std::min(data->sizey, end);
    const int W = data->sizex;
    for (int y = first; y < end; ++y)
        for (int x = 0; x < W; ++x) {
            const size_t i = ((size_t)y * W + x) * 3;
            int sum = 0;
            for (int s = 0; s < n; ++s)
                sum += data->source[s][i] + data->source[s][i + 1] + data->source[s][i + 2];
            const int index = std::min(255, std::max(0, (int)(((int64_t)((sum / 3) >> 8) * k) >> 16)));
            unsigned short *out = data->dest + i;
            out[0] = ramp[index][0];
            out[1] = ramp[index][1];
            out[2] = ramp[index][2];
        }
}

double MP_UI_calcHDRDynamik(void *, float *a, float *b)
{
    const double d = (double)EVmax - (double)EVmin;
    if (d == 0.0) {
        // No range: nothing to compare.
        if (a)
            *a = 0.0f;
        if (b)
            *b = 0.0f;
        return 1.0;
    }
    const double ta = std::pow(((double)EVmin2 - (double)EVmin) * (1.0 / d), 1.39);
    const double tb = std::pow(d * (1.0 / d), 1.39);
    if (a)
        *a = (float)ta;
    if (b)
        *b = (float)tb;
    return ta > 0.0 ? tb / ta : 1.0;
}

} // extern "C"
