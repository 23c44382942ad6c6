// Bokeh blur and bokeh light: an out-of-focus blur whose highlights take the
// shape of a lens aperture. Every pixel of a reduced copy is averaged over
// an aperture-shaped window in which bright pixels weigh more; the blurred
// copy is enlarged bilinearly when it is blended over the full picture. The
// light variant prefers bright pixels more strongly and lays the blur over
// the source as added light. One driver serves both.
#include "MP_calc.h"
#include "MP_driver.h"
#include "MP_interpol.h"
#include "MP_rotate.h"
#include "MP_zoom.h"
#include "kernels/MP_effectframe.h"
#include "kernels/geometry/MP_geometrykernels.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// Aperture values below this do not count for a mask row's bounds.
constexpr int kMaskThreshold = 9;
// Mask row bounds are bytes.
constexpr int kMaxApertureWidth = 255;
// Largest window diameter (keeps the 16.16 texture step at least 1).
constexpr int kMaxDiameter = 65536;

struct BokehVars {
    bool light = false;
    float highlight = 0.0f; // p[3]
    // Working size and aperture.
    int sw = 1, sh = 1, texW = 1, texH = 1;
    float size = 0.0f; // f
    const unsigned char *mask = nullptr;
    float *weights = nullptr; // R, G, B, luminance weight per small pixel
    const unsigned short *smallSource = nullptr;
    unsigned short *smallResult = nullptr;
    int lum[3] = {0, 0, 0};
    // Full size.
    int width = 0, height = 0;
    const unsigned short *source = nullptr;
    unsigned short *dest = nullptr;
    MP_PixelTail tail{};
    float saturation = 0.0f; // s
    const MP_Params *params = nullptr;
};

BokehVars s_bokeh;

const BokehVars &varsOf(const TaskFuncParams &p) { return *static_cast<const BokehVars *>(p.vars); }

// The aperture mask of a rotated texture: texH rows of aperture values (the
// high byte of the second channel) turned by 180 degrees, then for each row
// the first and the last column holding a value of 9 or more (texW and 0
// for a row without one), texH bytes each.
void buildMask(const unsigned short *rotated, unsigned char *mask, int texW, int texH)
{
    const size_t n = (size_t)texW * (size_t)texH;
    for (size_t i = 0; i < n; ++i)
        mask[n - 1 - i] = (unsigned char)(rotated[3 * i + 1] >> 8);
    unsigned char *left = mask + n, *right = left + texH;
    for (int r = 0; r < texH; ++r) {
        int first = texW, last = 0;
        for (int c = 0; c < texW; ++c)
            if (mask[(size_t)r * texW + c] >= kMaskThreshold) {
                first = std::min(first, c);
                last = c;
            }
        left[r] = (unsigned char)first;
        right[r] = (unsigned char)last;
    }
}

// The aperture-weighted mean of small pixel (x, y), as 0..1 colour.
MP_RGBf apertureMean(const BokehVars &v, int x, int y, MP_RGBf c0, float E)
{
    const int D = MP_EffectTrunc((float)v.texW * E * E * v.size, 0, kMaxDiameter) & ~1;
    if (D < 2)
        return c0;
    const int J = D / 2;
    const int u0 = std::max(0, J - x), u1 = D - std::max(0, x + J - v.sw);
    const int y0 = std::max(0, J - y), y1 = D - std::max(0, y + J - v.sh);
    const float sx = (float)v.texW / (float)D, sy = (float)v.texH / (float)D;
    const int64_t R = std::max<int64_t>(1, (int64_t)(65536.0f * sx));
    const int64_t W = ((int64_t)1 << 31) / R;
    const int64_t T0 = (int64_t)((float)u0 * sx), T1 = (int64_t)((float)u1 * sx);
    const unsigned char *leftRow = v.mask + (size_t)v.texW * v.texH, *rightRow = leftRow + v.texH;
    float sr = 0.0f, sg = 0.0f, sb = 0.0f, sw = 0.0f;
    for (int row = y0; row < y1; ++row) {
        const int t = std::min(v.texH - 1, (int)((float)row * sy));
        const int left = leftRow[t], right = rightRow[t];
        if (left >= v.texW)
            continue;
        int64_t k = u0;
        if (T0 < left)
            k = u0 + (((left - T0) * W) >> 15);
        const int64_t a = (int64_t)((float)k * sx);
        const int64_t end = right < T1 ? u1 - ((W * (T1 - right)) >> 15) : u1;
        const unsigned char *maskRow = v.mask + (size_t)t * v.texW;
        const ptrdiff_t first = (ptrdiff_t)(y - J + row) * v.sw + (x - J); // window column 0 of this row
        for (int64_t col = std::max<int64_t>(k, u0), last = std::min<int64_t>(end, u1); col < last; ++col) {
            const int64_t tc = (a * 65536 + (col - k) * R) >> 16;
            if (tc >= v.texW)
                break;
            const float *q = v.weights + 4 * (first + (ptrdiff_t)col);
            const float wt = (float)maskRow[tc] * q[3];
            sr += q[0] * wt, sg += q[1] * wt, sb += q[2] * wt, sw += wt;
        }
    }
    if (!(sw > 0.0f))
        return c0;
    const float scale = MP_SAMPLE_TO_UNIT / sw;
    return MP_RGBf{sr * scale, sg * scale, sb * scale};
}

// Runs task over `rows` rows in blocks, each block handed to all tasks with
// interleaved columns (part, parts); progress after every block.
void interleavedBlocks(MP_TaskFunc task, const MP_Params *params, void *vars, int rows)
{
    TaskFuncParams tmpl{};
    tmpl.params = const_cast<MP_Params *>(params);
    tmpl.vars = vars;
    const int blocks = std::max(1, rows / (64 * MP_TaskCount()));
    for (int b = 1; b <= blocks; ++b) {
        const int start = std::min(rows, (int)((float)(b - 1) / (float)blocks * (float)rows));
        const int end = b == blocks ? rows : std::min(rows, (int)((float)b / (float)blocks * (float)rows));
        if (end <= start)
            continue;
        tmpl.starty = start;
        tmpl.endy = end;
        MP_RunColumnSplit(task, tmpl);
        MP_ReportProgress((float)end / (float)rows);
    }
}

} // namespace

extern "C" {

// Luminance weight tables: (i/65535)^(2 p[3]) for the blur, (i/65535)^(4 p[3])
// and (i/65535)^(9 p[3] + 1) for the light.
void MP_TaskPre1_calcPixelBokehBlur(TaskFuncParams p)
{
    MP_EffectPowerCurve(MP_temp_table, p, 2.0f * varsOf(p).highlight);
}
void MP_TaskPre1_calcPixelBokehLight(TaskFuncParams p)
{
    MP_EffectPowerCurve(MP_temp_table, p, 4.0f * varsOf(p).highlight);
    MP_EffectPowerCurve(MP_temp2_table, p, 9.0f * varsOf(p).highlight + 1.0f);
}

// Channels and luminance weight of the small rows [starty, endy).
void MP_TaskPre2_calcPixelBokehBlur(TaskFuncParams p)
{
    const BokehVars &v = varsOf(p);
    for (int y = p.starty; y < p.endy; ++y)
        for (int x = 0; x < v.sw; ++x) {
            const size_t i = (size_t)y * v.sw + x;
            const unsigned short *s = v.smallSource + 3 * i;
            const int Y = (s[0] * v.lum[0] + s[1] * v.lum[1] + s[2] * v.lum[2]) >> 14;
            float *w = v.weights + 4 * i;
            w[0] = s[0], w[1] = s[1], w[2] = s[2];
            w[3] = MP_temp_table[std::clamp(Y, 0, 65535)];
        }
}

// The aperture blur of the small image, columns part, part + parts, ...
void MP_Task_calcPixelBokehBlur(TaskFuncParams p)
{
    const BokehVars &v = varsOf(p);
    const bool geometry = v.params->geometry_needed != 0;
    for (int y = p.starty; y < p.endy; ++y)
        for (int x = p.part; x < v.sw; x += p.parts) {
            const size_t i = 3 * ((size_t)y * v.sw + x);
            const MP_RGBf c0 = MP_LoadRGB16(v.smallSource + i);
            const float E = geometry ? MP_GeometryOpacity(x, y, v.params) : 1.0f;
            MP_RGBf r = apertureMean(v, x, y, c0, E);
            if (E < 1.0f)
                r = MP_GeometryBlend(c0, r, E);
            MP_StoreRGB16(v.smallResult + i, r);
        }
}

// The small result enlarged and blended over the source into the
// destination, columns part, part + parts, ...
void MP_TaskBlend_calcPixelBokehBlur(TaskFuncParams p)
{
    const BokehVars &v = varsOf(p);
    const float s = v.saturation, h = v.highlight;
    const float fx = (float)v.sw / (float)v.width, fy = (float)v.sh / (float)v.height;
    for (int y = p.starty; y < p.endy; ++y)
        for (int x = p.part; x < v.width; x += p.parts) {
            const size_t i = 3 * ((size_t)y * v.width + x);
            const MP_RGBf c0 = MP_LoadRGB16(v.source + i);
            const float K = MP_PixelGeometryOpacity(v.tail, x, y);
            if (!(K > 0.0f)) {
                MP_StoreRGB16(v.dest + i, c0);
                continue;
            }
            const float L = v.tail.geometry ? 1.0f - K : 0.0f;
            const MP_RGBf B = MP_tex2D16intBilinear(v.sw, v.sh, v.smallResult, fx * (float)x, (float)y * fy);
            const float m = (B.r + B.g + B.b) * 0.3333f * s;
            const auto mix = [&](float c, float b) {
                const float e = c * L + (b * (1.0f - s) + m) * K;
                if (!v.light)
                    return e;
                const float added = e + (1.0f - e) * c + e * MP_temp2_table[MP_EffectTrunc(65535.0f * c, 0, 65535)];
                return std::min(1.0f, c * (1.0f - h) + added * h);
            };
            const MP_RGBf e{mix(c0.r, B.r), mix(c0.g, B.g), mix(c0.b, B.b)};
            MP_StoreRGB16(v.dest + i, MP_ApplyLayerAndGeometry(v.tail, c0, e, K));
        }
}

} // extern "C"

namespace {

// Slots: aperture p[0], size p[1], rotation p[2], highlight weighting p[3],
// saturation p[4], working scale p[5]; layer slot 6; geometry slot 7.
int runBokeh(bool light, unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
             MP_Params *params)
{
    if (MP_EffectIsEmpty(width, height))
        return 0;
    MP_EffectTexture tex;
    const int found = light ? MP_EffectFindTexture(660, 17, params->p[0][0], 6, tex)
                            : MP_EffectFindTexture(68, 31, params->p[0][0], 6, tex);
    if (found != 0 || tex.width > kMaxApertureWidth)
        return -1;
    const int texW = tex.width, texH = tex.height;
    const float z = MP_clamp(0.2f * MP_EffectSlider(params, 5) + 0.3f, 0.01f, 1.0f);
    const int sw = std::max(1, (int)(z * (float)width)), sh = std::max(1, (int)(z * (float)height));
    const size_t smallPixels = (size_t)sw * (size_t)sh;

    MP_EffectBuffer<unsigned short> rotated = MP_EffectAlloc<unsigned short>((size_t)texW * texH * 3);
    MP_EffectBuffer<unsigned char> mask = MP_EffectAlloc<unsigned char>(((size_t)texW + 2) * texH);
    auto *weights = static_cast<float *>(MP_UpdateBuffer(smallPixels * 16));
    MP_EffectBuffer<unsigned short> smallSource = MP_EffectAlloc<unsigned short>(smallPixels * 3);
    MP_EffectBuffer<unsigned short> smallResult = MP_EffectAlloc<unsigned short>(smallPixels * 3);
    if (!rotated || !mask || !weights || !smallSource || !smallResult)
        return -1;

    if (MP_UI_RotateBuffer(texW, texH, static_cast<const unsigned short *>(tex.pixels), rotated.get(), 0,
                           1.0f - MP_EffectSlider(params, 2) - 0.0166f, 0.0f, 0.0f, 0.5f, 0.5f) != 0)
        return -1;
    buildMask(rotated.get(), mask.get(), texW, texH);
    MP_MT_zoomPreviewPicture(source, smallSource.get(), (float)sw, (float)sh, (float)sw, (float)width,
                             (float)height, 0.0f, 0.0f, (float)width, (float)height);

    BokehVars &v = s_bokeh;
    v = BokehVars{};
    v.light = light;
    v.highlight = MP_EffectSlider(params, 3);
    v.sw = sw, v.sh = sh, v.texW = texW, v.texH = texH;
    v.size = 5.0f * MP_EffectSlider(params, 1) * MP_EffectPreviewFactor(params) * z;
    v.mask = mask.get();
    v.weights = weights;
    v.smallSource = smallSource.get();
    v.smallResult = smallResult.get();
    v.lum[0] = (int)(params->lumr * 16384.0f);
    v.lum[1] = (int)(params->lumg * 16384.0f);
    v.lum[2] = (int)(params->lumb * 16384.0f);
    v.width = (int)width, v.height = (int)height;
    v.source = source;
    v.dest = dest;
    v.saturation = (1.0f - MP_EffectSlider(params, 4)) * 2.0f - 1.0f;
    v.params = params;

    MP_EffectRun run;
    MP_EffectBeginPlain(run, width, height, source, dest, params);
    MP_EffectTablePass(run, light ? MP_TaskPre1_calcPixelBokehLight : MP_TaskPre1_calcPixelBokehBlur, &v);

    // Both geometry preparations start from the slot as the caller filled it.
    const MP_EffectSavedSlot geometry(params, 7);
    if (MP_calcPrepareGeometry((unsigned)sw, (unsigned)sh, 7, params) != 0) {
        geometry.restore(params, 7);
        return -1;
    }
    TaskFuncParams rows{};
    rows.params = params;
    rows.vars = &v;
    rows.startx = 0;
    rows.endx = sw;
    MP_RunRowBands(MP_TaskPre2_calcPixelBokehBlur, rows, 0, sh);
    interleavedBlocks(MP_Task_calcPixelBokehBlur, params, &v, sh);

    geometry.restore(params, 7);
    if (MP_calcPrepareGeometry(width, height, 7, params) != 0)
        return -1;
    v.tail = MP_MakePixelTail(params, 6);
    interleavedBlocks(MP_TaskBlend_calcPixelBokehBlur, params, &v, (int)height);
    return 0;
}

} // namespace

extern "C" {

int MP_calcPixelBokehBlur(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                          unsigned int, unsigned int, MP_Params *params)
{
    return runBokeh(false, width, height, source, dest, params);
}

int MP_calcPixelBokehLight(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                           unsigned int, unsigned int, MP_Params *params)
{
    return runBokeh(true, width, height, source, dest, params);
}

} // extern "C"
