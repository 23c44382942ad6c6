// Selective painter: the luminance and gradient planes of the work buffer,
// and the composite and texture layers that the effect pass runs before its
// standard slots.
#include "painter/MP_painter.h"

#include "MP_blur.h"
#include "MP_interpol.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

constexpr float kUnit = 1.5259022e-05f; // 1 / 65535 as the engine writes it

// Pass variables of this file: written by a driver before it queues its
// tasks, read by the tasks.
struct LayerVars {
    const SSePa_Data *rec;
    int width, height;          // image size
    unsigned short *plane;      // luminance plane (gradient plane follows)
    unsigned short *temp;       // second plane of the smoothing
    short *signedOut;
    int x0, x1;                 // columns of the pass
    int slot;
    const int *colmap, *rowmap;
    const unsigned char *texture, *relief;
    int texW, texH;
    // Composite
    int K;
    float sx, sy, offX, offY;
    float invWidth;
    // Texture
    float exponent;
    float spec, structure, fx, fy, dx, dy, luminance, colourSource;
    float curveP;
};
LayerVars s_vars;

TaskFuncParams layerTemplate()
{
    TaskFuncParams t{};
    t.vars = &s_vars;
    return t;
}

// The range [lo - e, hi + e) limited to [0, size).
void widen(int lo, int hi, int e, int size, int &a, int &b)
{
    a = std::max(lo - e, 0);
    b = std::min(hi + e, size);
}

int clampInt(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

// A float result of 0..1 as a 16-bit sample: 65535 above 1, 0 below 0.
inline unsigned short unitToSample(float y)
{
    if (y > 1.0f)
        return 65535;
    return y > 0.0f ? (unsigned short)(int)(y * 65535.0f) : 0;
}

// Runs a pass over the rows of the widened range and stores its columns.
void runWidened(MP_TaskFunc task, const SSePa_Data *data, unsigned short *plane, int x0, int y0, int x1, int y1,
                int e)
{
    int r0, r1;
    s_vars.rec = data;
    s_vars.width = (int)data->uiImageWidth;
    s_vars.height = (int)data->uiImageHeight;
    s_vars.plane = plane;
    widen(x0, x1, e, s_vars.width, s_vars.x0, s_vars.x1);
    widen(y0, y1, e, s_vars.height, r0, r1);
    MP_RunRowBands(task, layerTemplate(), r0, r1);
}

} // namespace

extern "C" {

// --- Luminance and gradient planes ----------------------------------------------

void MP_Task_CalcSPLuminanceMap(TaskFuncParams p)
{
    const LayerVars &v = *static_cast<const LayerVars *>(p.vars);
    const unsigned short *img = v.rec->pusDestination;
    for (int y = p.starty; y < p.endy; ++y) {
        const size_t row = (size_t)y * (size_t)v.width;
        for (int x = v.x0; x < v.x1; ++x) {
            const unsigned short *px = img + 3 * (row + (size_t)x);
            v.plane[row + (size_t)x] = (unsigned short)(((px[0] + px[1] + px[2]) * 5461) >> 14);
        }
    }
}

void MP_CalcSPLuminanceMap(const SSePa_Data *data, unsigned short *plane, int x0, int y0, int x1, int y1, int e)
{
    runWidened(MP_Task_CalcSPLuminanceMap, data, plane, x0, y0, x1, y1, e);
}

void MP_Task_CalcGradientFromLuminanceMap(TaskFuncParams p)
{
    const LayerVars &v = *static_cast<const LayerVars *>(p.vars);
    const size_t W = (size_t)v.width;
    const unsigned short *L = v.plane;
    unsigned short *grad = v.plane + W * (size_t)v.height;
    for (int y = p.starty; y < p.endy; ++y) {
        const unsigned short *T = L + (size_t)std::max(y - 1, 0) * W;
        const unsigned short *M = L + (size_t)y * W;
        const unsigned short *B = L + (size_t)std::min(y + 1, v.height - 1) * W;
        for (int x = v.x0; x < v.x1; ++x) {
            const int l = std::max(x - 1, 0), r = std::min(x + 1, v.width - 1);
            const int gx = (T[r] + M[r] + B[r] - T[l] - M[l] - B[l]) >> 4;
            const int gy = (B[l] + B[x] + B[r] - T[l] - T[x] - T[r]) >> 4;
            unsigned short *g = grad + 2 * ((size_t)y * W + (size_t)x);
            g[0] = (unsigned short)(gx + 32768);
            g[1] = (unsigned short)(gy + 32768);
        }
    }
}

void MP_CalcGradientFromLuminanceMap(const SSePa_Data *data, unsigned short *plane, int x0, int y0, int x1, int y1,
                                     int e)
{
    runWidened(MP_Task_CalcGradientFromLuminanceMap, data, plane, x0, y0, x1, y1, e);
}

void MP_Task_CalcSPSignedLuminanceMap(TaskFuncParams p)
{
    const LayerVars &v = *static_cast<const LayerVars *>(p.vars);
    const unsigned short *img = v.rec->pusReference;
    for (int y = p.starty; y < p.endy; ++y) {
        const size_t row = (size_t)y * (size_t)v.width;
        for (int x = v.x0; x < v.x1; ++x) {
            const unsigned short *px = img + 3 * (row + (size_t)x);
            v.signedOut[row + (size_t)x] = (short)((px[0] + px[1] + px[2]) / 6);
        }
    }
}

void MP_CalcSPSignedLuminanceMap(const SSePa_Data *data, unsigned short *plane, int x0, int y0, int x1, int y1,
                                 int e, short *out)
{
    if (!data || !data->pusReference || !out)
        return;
    s_vars.signedOut = out;
    runWidened(MP_Task_CalcSPSignedLuminanceMap, data, plane, x0, y0, x1, y1, e);
}

void MP_Task_CalcSPBlurLuminanceMap(TaskFuncParams p)
{
    const LayerVars &v = *static_cast<const LayerVars *>(p.vars);
    const size_t W = (size_t)v.width;
    for (int y = p.starty; y < p.endy; ++y)
        for (int x = v.x0; x < v.x1; ++x) {
            const float e = (float)v.plane[(size_t)y * W + (size_t)x];
            float sum = 0.0f, weights = 0.0f;
            for (int dy = -1; dy <= 1; ++dy) {
                const size_t row = (size_t)clampInt(y + dy, 0, v.height - 1) * W;
                for (int dx = -1; dx <= 1; ++dx) {
                    const float n = (float)v.plane[row + (size_t)clampInt(x + dx, 0, v.width - 1)];
                    const float w = (dx == 0 && dy == 0) ? 1.0f : 1.0f - std::fabs(n - e) * kUnit;
                    sum += w * n;
                    weights += w;
                }
            }
            if (!(weights > 0.0f))
                weights = 1.0f;
            v.temp[(size_t)y * W + (size_t)x] = (unsigned short)(int)(sum / weights);
        }
}

void MP_CalcSPBlurLuminanceMap(const SSePa_Data *data, unsigned short *plane, int x0, int y0, int x1, int y1, int e,
                               int count)
{
    if (!data || !plane)
        return;
    const size_t W = data->uiImageWidth, H = data->uiImageHeight;
    auto *temp = static_cast<unsigned short *>(std::malloc(W * H * sizeof(unsigned short)));
    if (!temp)
        return;
    int r0, r1, c0, c1;
    widen(y0, y1, e, (int)H, r0, r1);
    widen(x0, x1, e, (int)W, c0, c1);
    for (int i = 0; i < count; ++i) {
        s_vars.temp = temp;
        runWidened(MP_Task_CalcSPBlurLuminanceMap, data, plane, x0, y0, x1, y1, e);
        for (int y = r0; y < r1 && c1 > c0; ++y)
            std::memcpy(plane + (size_t)y * W + (size_t)c0, temp + (size_t)y * W + (size_t)c0,
                        (size_t)(c1 - c0) * sizeof(unsigned short));
    }
    std::free(temp);
}

// --- Composite layers ------------------------------------------------------------

void MP_TaskPre_CalcSPEffects_Composite(TaskFuncParams p)
{
    const float e = s_vars.curveP;
    for (int j = p.starty; j < p.endy; ++j)
        MP_itemp_table[j] = (int)(powf((float)j * kUnit, e) * 65535.0f);
}

void MP_Pre_CalcSPEffects_Composite(const SSePa_Data *data, int slot)
{
    // Brightness 1 is the identity; lower values darken, higher ones brighten.
    float p = 2.0f - MP_SPLimit(data->afCOM_Luminance[slot], 0.1f, 1.9f, 1.0f);
    if (p > 1.0f)
        p = p * p;
    else
        p = (p - 1.0f) * 0.75f + 1.0f;
    s_vars.curveP = p;
    MP_RunTableRanges(MP_TaskPre_CalcSPEffects_Composite, layerTemplate(), 65536);
}

void MP_Task_CalcSPEffects_Composite(TaskFuncParams p)
{
    const LayerVars &v = *static_cast<const LayerVars *>(p.vars);
    const SSePa_Data &r = *v.rec;
    const int mw = (int)r.uiMaskWidth, mh = (int)r.uiMaskHeight;
    const unsigned short *mask = r.apusCOM_Mask[v.slot];
    const unsigned short *picture = r.apusCOM_Image[v.slot];
    const bool tiling = r.aiCOM_Tiling[v.slot] != 0;
    const float lastU = (float)(mw - 1), lastV = (float)(mh - 1);
    unsigned short *dst = r.pusDestination;
    const size_t W = (size_t)v.width;
    for (int y = p.starty; y < p.endy; ++y) {
        const float sv = (((float)y / (float)v.height - 0.5f) * v.sy + 0.5f - v.offY) * (float)mh;
        // Written as "not inside" so that a position that is not a number
        // counts as outside.
        const bool rowOutside = !(sv >= 0.0f && sv <= lastV);
        const unsigned short *mrow = mask + (size_t)v.rowmap[y] * (size_t)mw;
        for (int x = v.x0; x < v.x1; ++x) {
            const int m = mrow[v.colmap[x]];
            if (m == 0)
                continue;
            const int g = (m * v.K) >> 16;
            const float su = (((float)x * v.invWidth - 0.5f) * v.sx + 0.5f - v.offX) * (float)mw;
            int s[3];
            if (tiling) {
                MP_tex2D16intBilinearSeemlessToInt(mw, mh, picture, &s[0], &s[1], &s[2], su, sv);
            } else {
                if (rowOutside || !(su >= 0.0f && su <= lastU))
                    continue;
                MP_tex2D16intBilinearToInt(mw, mh, picture, &s[0], &s[1], &s[2], su, sv);
            }
            unsigned short *d = dst + 3 * ((size_t)y * W + (size_t)x);
            for (int c = 0; c < 3; ++c)
                d[c] = (unsigned short)(((16383 - g) * d[c] + g * MP_itemp_table[s[c]]) >> 14);
        }
    }
}

void MP_CalcSPEffects_Composite(const SSePa_Data *data, int slot, int x0, int y0, int x1, int y1, const int *colmap,
                                const int *rowmap)
{
    const float zoom = MP_SPLimit(data->afCOM_Zoom[slot], 0.5f, 1.5f, 1.0f);
    const float s = 1.0f / powf(zoom, 5.0f);
    float e;
    if (data->aiCOM_AutoAspect[slot] == 1) {
        const float maskAspect = (float)std::max(1u, data->uiMaskWidth) / (float)std::max(1u, data->uiMaskHeight);
        const float pictureAspect = (float)std::max(1, data->aiCOM_OriginalWidth[slot]) /
                                    (float)std::max(1, data->aiCOM_OriginalHeight[slot]);
        e = sqrtf(maskAspect / pictureAspect);
    } else {
        e = MP_SPLimit(data->afCOM_Aspect[slot], 0.1f, 1.9f, 1.0f);
        if (e > 1.0f)
            e = e * e;
        if (e < 1.0f)
            e = sqrtf(e);
    }
    s_vars.rec = data;
    s_vars.width = (int)data->uiImageWidth;
    s_vars.height = (int)data->uiImageHeight;
    s_vars.slot = slot;
    s_vars.x0 = x0;
    s_vars.x1 = x1;
    s_vars.colmap = colmap;
    s_vars.rowmap = rowmap;
    s_vars.sx = s * e;
    s_vars.sy = s / e;
    s_vars.offX = 0.5f * s_vars.sx * data->afCOM_ScrollH[slot];
    s_vars.offY = 0.5f * s_vars.sy * data->afCOM_ScrollV[slot];
    s_vars.K = MP_SPSlotWeight(data->afCOM_Intensity[slot]);
    s_vars.invWidth = 1.0f / (float)s_vars.width;
    MP_RunRowBands(MP_Task_CalcSPEffects_Composite, layerTemplate(), y0, y1);
}

// --- Texture layers --------------------------------------------------------------

void MP_TaskPre_CalcSPEffects_Texture(TaskFuncParams p)
{
    const float e = s_vars.exponent;
    for (int j = p.starty; j < p.endy; ++j)
        MP_temp_table[j] = powf((float)j * kUnit, e) + 0.5f;
}

void MP_Pre_CalcSPEffects_Texture(const SSePa_Data *data, int slot)
{
    const float q = (float)((unsigned long long)data->uiImageWidth * data->uiImageHeight) /
                    (float)((unsigned long long)data->uiMaskWidth * data->uiMaskHeight + 1);
    const float specularity = MP_SPLimit(data->afTXT_Specularity[slot], 1.0f, 256.0f, 1.0f);
    s_vars.exponent = q * (255.0f * powf((specularity - 1.0f) / 255.0f, 1.5f) + 1.0f) * 0.2f + 1.0f;
    MP_RunTableRanges(MP_TaskPre_CalcSPEffects_Texture, layerTemplate(), 65536);
}

void MP_TaskPreUVLum_CalcSPEffects_Texture(TaskFuncParams p)
{
    const LayerVars &v = *static_cast<const LayerVars *>(p.vars);
    unsigned char *relief = const_cast<unsigned char *>(v.relief);
    const size_t n0 = (size_t)p.starty * (size_t)v.texW, n1 = (size_t)p.endy * (size_t)v.texW;
    for (size_t i = n0; i < n1; ++i) {
        const unsigned char *t = v.texture + 3 * i;
        relief[3 * i + 1] = (unsigned char)((t[0] + t[1] + t[2]) / 3);
    }
}

void MP_TaskPreUV_CalcSPEffects_Texture(TaskFuncParams p)
{
    const LayerVars &v = *static_cast<const LayerVars *>(p.vars);
    unsigned char *relief = const_cast<unsigned char *>(v.relief);
    const int W = v.texW, H = v.texH;
    // Wide textures take a 9 x 9 window, narrow ones 7 x 7.
    const int a = W >= 500 ? 4 : 3;
    const int shift = W >= 500 ? 5 : 4;
    auto lum = [&](int x, int y) -> int {
        x %= W;
        y %= H;
        return relief[3 * ((size_t)(y < 0 ? y + H : y) * (size_t)W + (size_t)(x < 0 ? x + W : x)) + 1];
    };
    for (int y = p.starty; y < p.endy; ++y)
        for (int x = 0; x < W; ++x) {
            int hx = 0, hy = 0;
            for (int dy = -a; dy <= a; ++dy) {
                int side = 0, row = lum(x, y + dy);
                for (int dx = 1; dx <= a; ++dx) {
                    const int right = lum(x + dx, y + dy), left = lum(x - dx, y + dy);
                    side += right - left;
                    row += right + left;
                }
                hx += side;
                if (dy > 0)
                    hy += row;
                else if (dy < 0)
                    hy -= row;
            }
            unsigned char *out = relief + 3 * ((size_t)y * (size_t)W + (size_t)x);
            out[0] = (unsigned char)(clampInt(hx >> shift, -127, 127) + 128);
            out[2] = (unsigned char)(clampInt(hy >> shift, -127, 127) + 128);
        }
}

unsigned char *MPPreUV_CalcSPEffects_Texture(const SSePa_Data *data, int slot)
{
    const int index = data->aiTXT_TextureIdx[slot];
    const int W = MP_UI_GetTextureSizeX(index), H = MP_UI_GetTextureSizeY(index);
    const auto *texture = static_cast<const unsigned char *>(MP_UI_GetTexturePointer(index));
    if (!texture || W < 1 || H < 1)
        return static_cast<unsigned char *>(MP_UpdateBuffer(0));
    auto *relief = static_cast<unsigned char *>(MP_UpdateBuffer((size_t)W * (size_t)H * 3));
    if (!relief)
        return nullptr;
    s_vars.texture = texture;
    s_vars.relief = relief;
    s_vars.texW = W;
    s_vars.texH = H;
    MP_RunRowBands(MP_TaskPreUVLum_CalcSPEffects_Texture, layerTemplate(), 0, H);
    MP_RunRowBands(MP_TaskPreUV_CalcSPEffects_Texture, layerTemplate(), 0, H);
    return relief;
}

void MP_Task_CalcSPEffects_Texture(TaskFuncParams p)
{
    const LayerVars &v = *static_cast<const LayerVars *>(p.vars);
    const SSePa_Data &r = *v.rec;
    const size_t W = (size_t)v.width;
    const int halfW = v.width / 2, halfH = v.height / 2;
    const unsigned short *mask = r.apusTXT_Mask[v.slot];
    const unsigned short *lumPlane = v.plane;
    const unsigned short *grad = v.plane + W * (size_t)v.height;
    unsigned short *dst = r.pusDestination;
    for (int y = p.starty; y < p.endy; ++y) {
        const unsigned short *mrow = mask + (size_t)v.rowmap[y] * (size_t)r.uiMaskWidth;
        for (int x = v.x0; x < v.x1; ++x) {
            const int m = mrow[v.colmap[x]];
            if (m == 0)
                continue;
            const size_t i = (size_t)y * W + (size_t)x;
            unsigned short *d = dst + 3 * i;
            const float a = (float)((m * v.K) >> 14) * kUnit;
            const float R = (float)d[0] * kUnit, G = (float)d[1] * kUnit, B = (float)d[2] * kUnit;
            const float n = (float)lumPlane[i];
            const float u = (float)(x - halfW) * v.fx + n * v.dx;
            const float w = (float)(y - halfH) * v.fy + n * v.dy;
            float t[3], uv[3];
            MP_tex2D8intBilinearSeemlessRGBUV(v.texW, v.texH, v.texture, v.relief, t, uv, u, w);
            const float S = (n * kUnit * 1.5f + v.spec + std::max(std::max(R, G), B)) * v.luminance;
            t[0] *= S;
            t[1] *= S;
            t[2] *= S;
            // Colour source 1 keeps the texture's colour, 0 gives the image's
            // colour at the texture's brightness.
            const float cs = v.colourSource;
            const float sum = R + G + B;
            const float X = (t[0] + t[1] + t[2]) / (sum > 0.0f ? sum : 0.001f) * (1.0f - cs);
            t[0] = t[0] * cs + R * X;
            t[1] = t[1] * cs + G * X;
            t[2] = t[2] * cs + B * X;
            const float nx = (float)((int)grad[2 * i] - 32768) * v.structure - (uv[0] * 2.0f - 1.0f);
            const float ny = (float)((int)grad[2 * i + 1] - 32768) * v.structure - (uv[2] * 2.0f - 1.0f);
            const float q = 65535.0f / (nx * nx + ny * ny + 1.0f);
            const float L = MP_temp_table[(q >= 0.0f ? (int)q : 0) & 0xFFFF];
            const float la = L * a;
            d[0] = unitToSample(R * (1.0f - a) + t[0] * la);
            d[1] = unitToSample(G * (1.0f - a) + t[1] * la);
            d[2] = unitToSample(B * (1.0f - a) + t[2] * la);
        }
    }
}

void MP_CalcSPEffects_Texture(const SSePa_Data *data, int slot, int x0, int y0, int x1, int y1, int width,
                              int height, const int *colmap, const int *rowmap, const unsigned short *work,
                              const unsigned char *relief)
{
    const int index = data->aiTXT_TextureIdx[slot];
    const auto *texture = static_cast<const unsigned char *>(MP_UI_GetTexturePointer(index));
    const int W = MP_UI_GetTextureSizeX(index), H = MP_UI_GetTextureSizeY(index);
    if (!relief || !texture || W < 1 || H < 1)
        return;
    const float scale = MP_SPLimit(data->afTXT_Scale[slot], 1.0f, 10.0f, 1.0f);
    const float l = std::max((float)width, (float)height);
    const float k1 = scale * 0.25f + 1.0f;
    s_vars.rec = data;
    s_vars.width = width;
    s_vars.height = height;
    s_vars.plane = const_cast<unsigned short *>(work);
    s_vars.slot = slot;
    s_vars.x0 = x0;
    s_vars.x1 = x1;
    s_vars.colmap = colmap;
    s_vars.rowmap = rowmap;
    s_vars.texture = texture;
    s_vars.relief = relief;
    s_vars.texW = W;
    s_vars.texH = H;
    s_vars.spec = MP_SPLimit(data->afTXT_Specularity[slot], 1.0f, 256.0f, 1.0f) * 0.00048828125f;
    s_vars.structure = data->afTXT_ImageStructure[slot] * 0.015259022f;
    s_vars.fx = (float)W / l * scale * 2.0f;
    s_vars.fy = (float)H / l * scale * 2.0f;
    s_vars.dx = (float)W * kUnit * data->afTXT_DistortH[slot] * k1;
    s_vars.dy = (float)H * kUnit * data->afTXT_DistortV[slot] * k1;
    s_vars.luminance = data->afTXT_Luminance[slot];
    s_vars.colourSource = data->afTXT_ColorSource[slot];
    s_vars.K = MP_SPSlotWeight(data->afTXT_Intensity[slot]);
    MP_RunRowBands(MP_Task_CalcSPEffects_Texture, layerTemplate(), y0, y1);
}

} // extern "C"
