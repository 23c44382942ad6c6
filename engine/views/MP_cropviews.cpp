// The crop editor's view, the geometry painter's view, texture thumbnails
// and the shadow around a caption written into a saved image.
#include "MP_display.h"
#include "MP_calc.h"
#include "MP_interpol.h"
#include "views/MP_viewcommon.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

using MP_view::argb;

namespace {

// ---------------------------------------------------------------------------
// Crop view
// ---------------------------------------------------------------------------

struct CropVars {
    MP_view::Pass view;
    const unsigned short *src;
    int cl, cr, ct, cb; // crop edges in view pixels (exclusive)
};
CropVars cropVars;

void MP_task_previewCropView(TaskFuncParams tp)
{
    const CropVars &v = *static_cast<const CropVars *>(tp.vars);
    const MP_view::Area &a = v.view.area;
    const float iw = (float)a.width(), ih = (float)a.height();
    for (int y = tp.starty; y < tp.endy; ++y) {
        const size_t sy = (size_t)(int)((float)(y - a.top) / ih * (float)v.view.h);
        const unsigned short *row = v.src + sy * (size_t)v.view.w * 3;
        unsigned int *out = v.view.dst + (size_t)y * (size_t)v.view.W;
        const bool rowInside = v.ct < y && y < v.cb;
        for (int x = a.left; x < a.right; ++x) {
            const unsigned short *p = row + (size_t)(int)((float)(x - a.left) / iw * (float)v.view.w) * 3;
            const unsigned int R = p[0] >> 8, G = p[1] >> 8, B = p[2] >> 8;
            if (rowInside && v.cl < x && x < v.cr) {
                out[x] = argb(R, G, B);
            } else {
                const unsigned int g = (((R + 2 * G + B) >> 2) + 32) >> 1;
                out[x] = argb(g, g, g);
            }
        }
    }
}

// ---------------------------------------------------------------------------
// Geometry view
// ---------------------------------------------------------------------------

struct GeometryVars {
    MP_view::Pass view;
    const unsigned short *src;
    const MP_Params *record;
    bool list, drawSets;
    int g; // mask strength 0..256
};
GeometryVars geometryVars;
MP_Params geometryRecord;

void MP_task_previewGeometryView(TaskFuncParams tp)
{
    const GeometryVars &v = *static_cast<const GeometryVars *>(tp.vars);
    const MP_view::Area &a = v.view.area;
    const float stepX = (float)v.view.w / (float)(a.width() + 1);
    for (int y = tp.starty; y < tp.endy; ++y) {
        const float sy = (float)(y - a.top) / (float)(a.height() + 1) * (float)v.view.h;
        unsigned int *out = v.view.dst + (size_t)y * (size_t)v.view.W + a.left;
        for (int j = 0; j < a.width(); ++j) {
            int c[3];
            MP_tex2D16intBilinearToInt(v.view.w, v.view.h, v.src, &c[0], &c[1], &c[2], (float)j * stepX, sy);
            unsigned int ch[3];
            if (!v.list) {
                for (int k = 0; k < 3; ++k)
                    ch[k] = (unsigned int)(c[k] >> 8);
            } else if (v.drawSets) {
                const int o = (int)(MP_GeometryOpacity(j, y - a.top, v.record) * 65535.0f);
                for (int k = 0; k < 3; ++k)
                    ch[k] = (unsigned int)((o * v.g + (256 - v.g) * c[k]) >> 17);
            } else {
                for (int k = 0; k < 3; ++k)
                    ch[k] = (unsigned int)(((256 - v.g) * c[k]) >> 17);
            }
            out[j] = 0xFF000000u + (ch[0] << 16) + (ch[1] << 8) + ch[2];
        }
    }
}

// ---------------------------------------------------------------------------
// Texture view
// ---------------------------------------------------------------------------

struct TextureVars {
    MP_view::Pass view; // w, h: the texture's size
    const void *data;
    bool eightBit;
    int kind;
};
TextureVars textureVars;

inline int textureGreen(const TextureVars &v, float x, float y)
{
    return v.eightBit ? MP_tex2D8intBilinearGreenToInt(v.view.w, v.view.h, static_cast<const unsigned char *>(v.data), x, y)
                      : MP_tex2D16intBilinearGreenToInt(v.view.w, v.view.h, static_cast<const unsigned short *>(v.data), x, y);
}

inline void textureNearest(const TextureVars &v, float x, float y, int &r, int &g, int &b)
{
    if (v.eightBit)
        MP_tex2D8intToInt(v.view.w, v.view.h, static_cast<const unsigned char *>(v.data), &r, &g, &b, x, y);
    else
        MP_tex2D16intToInt(v.view.w, v.view.h, static_cast<const unsigned short *>(v.data), &r, &g, &b, x, y);
}

void MP_task_previewTextureView(TaskFuncParams tp)
{
    const TextureVars &v = *static_cast<const TextureVars *>(tp.vars);
    const MP_view::Area &a = v.view.area;
    const float stepX = (float)v.view.w / (float)(a.width() + 1);
    for (int y = tp.starty; y < tp.endy; ++y) {
        const float sy = (float)(y - a.top) / (float)(a.height() + 1) * (float)v.view.h;
        unsigned int *out = v.view.dst + (size_t)y * (size_t)v.view.W;
        for (int j = 0; j < a.width(); ++j) {
            const int x = a.left + j;
            const float sx = (float)j * stepX;
            int r, g, b;
            switch (v.kind) {
            case 0: {
                const unsigned int grey = (unsigned int)textureGreen(v, sx, sy) >> 8;
                out[x] = argb(grey, grey, grey);
                break;
            }
            case 1:
                textureNearest(v, sx, sy, r, g, b);
                if (r > 65279 && g == 0 && b > 65279) {
                    const unsigned int grey = ((x >> 3) & 1) == ((y >> 3) & 1) ? 0x2Fu : 0x4Fu;
                    out[x] = argb(grey, grey, grey);
                } else {
                    out[x] = argb((unsigned int)r >> 8, (unsigned int)g >> 8, (unsigned int)b >> 8);
                }
                break;
            case 2:
                textureNearest(v, sx, sy, r, g, b);
                out[x] = argb((unsigned int)(r + 0x7FFF) >> 9, (unsigned int)(g + 0x7FFF) >> 9,
                              (unsigned int)(b + 0x7FFF) >> 9);
                break;
            case 3: {
                textureNearest(v, sx, sy, r, g, b);
                const unsigned int grey = (unsigned int)(r + g) >> 9;
                out[x] = argb(grey, grey, grey);
                break;
            }
            default:
                return;
            }
        }
    }
}

// ---------------------------------------------------------------------------
// Caption shadow
// ---------------------------------------------------------------------------

constexpr int kShadowRadius = 5;

struct ShadowVars {
    unsigned short *image;
    const unsigned short *mask;
    int pitch, maskW, maskH;
    int colFrom, colTo;
    int regionLeft, regionTop;
};
ShadowVars shadowVars;

inline bool isText(const ShadowVars &v, int mx, int my)
{
    return v.mask[((size_t)my * (size_t)v.maskW + (size_t)mx) * 3] != 0;
}

void MP_task_calcCropViewShadowedText(TaskFuncParams tp)
{
    const ShadowVars &v = *static_cast<const ShadowVars *>(tp.vars);
    for (int y = tp.starty; y < tp.endy; ++y) {
        const int my = y - v.regionTop;
        const int wy0 = std::max(0, my - kShadowRadius), wy1 = std::min(my + kShadowRadius, v.maskH - 1);
        for (int x = v.colFrom; x < v.colTo; ++x) {
            const int mx = x - v.regionLeft;
            // Positions beyond the mask hold no text.
            const bool onMask = mx >= 0 && my >= 0 && mx < v.maskW && my < v.maskH;
            if (onMask && isText(v, mx, my))
                continue;
            const int wx0 = std::max(0, mx - kShadowRadius), wx1 = std::min(mx + kShadowRadius, v.maskW - 1);
            if (wx1 < wx0 || wy1 < wy0)
                continue;
            int n = 0;
            for (int j = wy0; j <= wy1; ++j)
                for (int i = wx0; i <= wx1; ++i)
                    n += isText(v, i, j) ? 1 : 0;
            const int count = (wx1 - wx0 + 1) * (wy1 - wy0 + 1);
            const int f = (int)((float)(count - n) / (float)count * 256.0f);
            unsigned short *p = v.image + ((size_t)y * (size_t)v.pitch + (size_t)x) * 3;
            for (int k = 0; k < 3; ++k)
                p[k] = (unsigned short)(((int)p[k] * f) >> 8);
        }
    }
}

} // namespace

extern "C" {

int MP_UI_previewCropView(int viewW, int viewH, unsigned int *dst, int imageW, int imageH,
                          const unsigned short *src, float cropLeft, float cropTop, float cropRight, float cropBottom,
                          float *outLeft, float *outTop, float *outRight, float *outBottom)
{
    if (!dst || !src) {
        for (float *o : {outLeft, outTop, outRight, outBottom})
            if (o)
                *o = -1.0f;
        return 0;
    }
    const bool areaOnly = outLeft && outTop && outRight;
    if (!areaOnly)
        for (int y = 0; y < viewH; ++y)
            std::fill(dst + (size_t)y * (size_t)viewW, dst + (size_t)y * (size_t)viewW + viewW, MP_view::background());
    const MP_view::Area a = MP_view::fit(viewW, viewH, imageW, imageH);

    if (!areaOnly && a.width() > 0 && a.height() > 0) {
        const int iw = a.width(), ih = a.height();
        CropVars &v = cropVars;
        v.view = MP_view::Pass{dst, viewW, a, imageW, imageH};
        v.src = src;
        v.cl = a.left + MP_f2int((float)(iw - 1) * cropLeft) - (cropLeft >= 0.5f ? 1 : 0);
        v.cr = a.left + MP_f2int((float)(iw - 1) * cropRight) + (cropRight <= 0.5f ? 1 : 0);
        v.ct = a.top + MP_f2int((float)(ih - 1) * cropTop) - (cropTop >= 0.5f ? 1 : 0);
        v.cb = a.top + MP_f2int((float)(ih - 1) * cropBottom) + (cropBottom <= 0.5f ? 1 : 0);
        MP_view::runImageRows(MP_task_previewCropView, v);
    }
    MP_view::writeFractions(a, viewW, viewH, outLeft, outTop, outRight, outBottom);
    return 1;
}

int MP_UI_previewGeometryViewCalcValues(int viewW, int viewH, int imageW, int imageH, float *outLeft,
                                        float *outTop, float *outRight, float *outBottom)
{
    const float W = (float)viewW, H = (float)viewH, w = (float)imageW, h = (float)imageH;
    float left = 0.0f, top = 0.0f, right = W, bottom = H;
    // An image or a view without pixels has no area to place.
    if (imageW > 0 && imageH > 0 && viewW > 0 && viewH > 0) {
        const float l = w * H / h;
        if (W >= l) {
            left = (W - l) * 0.5f;
            right = l + left;
            left = std::max(0.0f, left);
        } else {
            top = (H - h * W / w) * 0.5f;
            bottom = h * W / w + top;
        }
    } else {
        right = bottom = 0.0f;
    }
    const float fw = viewW > 0 ? W : 1.0f, fh = viewH > 0 ? H : 1.0f;
    if (outLeft)
        *outLeft = std::min(W, left) / fw;
    if (outTop)
        *outTop = std::clamp(top, 0.0f, std::max(0.0f, H)) / fh;
    if (outRight)
        *outRight = std::clamp(right, 0.0f, std::max(0.0f, W)) / fw;
    if (outBottom)
        *outBottom = std::clamp(bottom, 0.0f, std::max(0.0f, H)) / fh;
    return 1;
}

int MP_UI_previewGeometryViewGeometries(int viewW, int viewH, unsigned int *dst, int imageW, int imageH,
                                        const unsigned short *src, float opacity, const float *geometry,
                                        int geometryCount)
{
    if (MP_UI_GetIsCalculatingMode() || !dst || !src)
        return 0;
    const MP_view::Area a = MP_view::fit(viewW, viewH, imageW, imageH);
    MP_view::fillOutside(dst, viewW, viewH, a, MP_view::background());
    if (a.width() <= 0 || a.height() <= 0)
        return 1;

    MP_Params &rec = geometryRecord;
    std::memset(&rec, 0, sizeof rec);
    if (geometry) {
        const int n = std::clamp(geometryCount, 0, MP_PARAM_VALUES);
        std::copy(geometry, geometry + n, rec.p[0]);
        if (MP_calcPrepareGeometry((unsigned int)a.width(), (unsigned int)a.height(), 0, &rec) != 0)
            return 0;
    }
    GeometryVars &v = geometryVars;
    v.view = MP_view::Pass{dst, viewW, a, imageW, imageH};
    v.src = src;
    v.record = &rec;
    v.list = geometry != nullptr;
    v.drawSets = geometry && rec.geometry_needed != 0;
    v.g = (int)(std::clamp(opacity, 0.0f, 1.0f) * 256.0f);
    MP_view::runImageRows(MP_task_previewGeometryView, v);
    return 1;
}

int MP_UI_previewTextureView(int viewW, int viewH, unsigned int *dst, int slot)
{
    const void *data = MP_UI_GetTexturePointer(slot);
    const int tw = MP_UI_GetTextureSizeX(slot), th = MP_UI_GetTextureSizeY(slot);
    if (!dst || !data || tw <= 0 || th <= 0)
        return 0;
    const MP_view::Area a = MP_view::fit(viewW, viewH, tw, th);
    MP_view::fillOutside(dst, viewW, viewH, a, MP_view::background());
    if (a.width() <= 0 || a.height() <= 0)
        return 1;
    TextureVars &v = textureVars;
    v.view = MP_view::Pass{dst, viewW, a, tw, th};
    v.data = data;
    v.eightBit = MP_UI_GetTextureItemsize(slot) == 3;
    v.kind = MP_UI_GetTextureTyp(slot);
    MP_view::runImageRows(MP_task_previewTextureView, v);
    return 1;
}

void MP_UI_calcCropViewShadowedText(unsigned short *image, const unsigned short *textMask, int imagePitch,
                                    int maskW, int maskH, int textLeft, int textRight, int textTop, int textBottom,
                                    int regionLeft, int regionRight, int regionTop, int regionBottom)
{
    if (!image || !textMask || maskW <= 0 || maskH <= 0)
        return;
    ShadowVars &v = shadowVars;
    v.image = image;
    v.mask = textMask;
    v.pitch = imagePitch;
    v.maskW = maskW;
    v.maskH = maskH;
    v.regionLeft = regionLeft;
    v.regionTop = regionTop;
    v.colFrom = std::min(regionRight, std::max(regionLeft, textLeft - kShadowRadius));
    v.colTo = std::min(regionRight, std::max(regionLeft, textRight + kShadowRadius));
    const int rowFrom = std::min(regionBottom, std::max(regionTop, textTop - kShadowRadius));
    const int rowTo = std::min(regionBottom, std::max(regionTop, textBottom + kShadowRadius));
    if (v.colFrom >= v.colTo || rowFrom >= rowTo)
        return;
    TaskFuncParams tp{};
    tp.vars = &v;
    MP_RunRowBands(MP_task_calcCropViewShadowedText, tp, rowFrom, rowTo);
}

} // extern "C"
