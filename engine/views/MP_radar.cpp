// The radar compare view of the post-processing dock (a 1:1 detail window
// of the master and the processed image) and the compare window's
// super-resolution view (two images of different sizes at one relative
// position).
#include "MP_display.h"
#include "MP_calc.h"
#include "MP_interpol.h"
#include "views/MP_viewcommon.h"

#include <algorithm>

using MP_view::argb;

namespace {

constexpr unsigned int kBlack = 0xFF000000u;

// A position outside the source (or a missing source) shows black.
inline unsigned int fetch(const unsigned short *img, int w, int h, int x, int y)
{
    if (!img || x < 0 || y < 0 || x >= w || y >= h)
        return kBlack;
    return MP_view::highBytes(img + ((size_t)y * (size_t)w + (size_t)x) * 3);
}

// The centre column mixed half and half with the line colour variant 2.
void mixCentreLine(unsigned int *dst, int width, int height, int pitch)
{
    const unsigned int line = (unsigned int)MP_UI_GetLineColor(2);
    const int x = width / 2;
    for (int y = 0; y < height; ++y) {
        unsigned int &p = dst[(size_t)y * (size_t)pitch + x];
        const unsigned int r = ((line >> 16) & 0xFF) / 2 + ((p >> 16) & 0xFF) / 2;
        const unsigned int g = ((line >> 8) & 0xFF) / 2 + ((p >> 8) & 0xFF) / 2;
        const unsigned int b = (line & 0xFF) / 2 + (p & 0xFF) / 2;
        p = argb(r, g, b);
    }
}

inline unsigned int halve(unsigned int p) { return kBlack | ((p >> 1) & 0x7F7F7Fu); }

// ---------------------------------------------------------------------------
// Super-resolution compare view
// ---------------------------------------------------------------------------

struct SRVars {
    const MP_SRCOMPARE_DATA *d;
    float dx, dy;
};
SRVars srVars;

// Display pixel of image (w x h) at the relative position (fx, fy).
inline unsigned int srSample(const unsigned short *img, int w, int h, float fx, float fy, bool bilinear)
{
    if (bilinear) {
        int r, g, b;
        MP_ui64_tex2D16intBilinearToInt(w, h, img, &r, &g, &b, fx * (float)w, fy * (float)h);
        return argb((unsigned int)r >> 8, (unsigned int)g >> 8, (unsigned int)b >> 8);
    }
    const int x = std::clamp((int)((float)w * fx), 0, w - 1);
    const int y = std::clamp((int)((float)h * fy), 0, h - 1);
    return MP_view::highBytes(img + ((size_t)y * (size_t)w + (size_t)x) * 3);
}

void MP_task_CalcSRCompareViewBitmap(TaskFuncParams tp)
{
    const SRVars &v = *static_cast<const SRVars *>(tp.vars);
    const MP_SRCOMPARE_DATA &d = *v.d;
    const bool bilinear = d.quality != 0;
    const int split = d.splitColumn;
    for (int i = tp.starty; i < tp.endy; ++i) {
        const float fy = d.top + (float)i * v.dy;
        unsigned int *out = d.output + (size_t)i * (size_t)d.outputWidth;
        for (int j = 0; j < d.outputWidth; ++j) {
            bool fromB;
            int col = j;
            switch (d.mode) {
            case 0: fromB = j < split; break;
            case 1: fromB = j >= split; break;
            case 2:
                fromB = j < split;
                col = fromB ? j : j - split;
                break;
            default:
                fromB = j >= split;
                col = fromB ? j - split : j;
                break;
            }
            const float fx = d.left + (float)col * v.dx;
            out[j] = fromB ? srSample(d.processed, d.processedWidth, d.processedHeight, fx, fy, bilinear)
                           : srSample(d.original, d.originalWidth, d.originalHeight, fx, fy, bilinear);
        }
    }
}

} // namespace

extern "C" {

int MP_UI_argb_clearRadarCompare(unsigned int *dst, int width, int height, int pitch)
{
    if (!dst)
        return -2;
    if (width <= 0 || height <= 0)
        return 0;
    const unsigned int bg = MP_view::background();
    for (int y = 0; y < height; ++y)
        std::fill(dst + (size_t)y * (size_t)pitch, dst + (size_t)y * (size_t)pitch + width, bg);
    mixCentreLine(dst, width, height, pitch);
    return 0;
}

int MP_UI_argb_paintRadarCompare(unsigned int *dst, int width, int height, int pitch, int srcW, int srcH,
                                 float centreX, float centreY, const unsigned short *imageA,
                                 const unsigned short *imageB, int mode, int frameFlag)
{
    if (!dst)
        return -2;
    if (width <= 0 || height <= 0)
        return 0;

    int t = (int)((float)srcH * centreY + (float)height * -0.5f);
    t = std::min(std::max(t, 0), srcH - height);

    if (mode == 0 || mode == 1) {
        const int half = width / 2;
        int l;
        if (mode == 0) {
            l = (int)((float)srcW * centreX + (float)width * -0.5f);
            l = std::min(std::max(l, 0), srcW - width);
        } else {
            l = (int)((float)srcW * centreX + (float)width * -0.25f);
            l = std::min(std::max(l, 0), srcW - half);
        }
        for (int y = 0; y < height; ++y) {
            unsigned int *out = dst + (size_t)y * (size_t)pitch;
            for (int x = 0; x < width; ++x) {
                if (x < half)
                    out[x] = fetch(imageA, srcW, srcH, l + x, t + y);
                else
                    out[x] = fetch(imageB, srcW, srcH, mode == 0 ? l + x : l + x - half, t + y);
            }
        }
    }

    // Darkened border: first and last column, then first and last row.
    for (int y = 0; y < height; ++y) {
        unsigned int *out = dst + (size_t)y * (size_t)pitch;
        out[0] = halve(out[0]);
        out[width - 1] = halve(out[width - 1]);
    }
    for (int x = 0; x < width; ++x) {
        dst[x] = halve(dst[x]);
        unsigned int &p = dst[(size_t)(height - 1) * (size_t)pitch + x];
        p = halve(p);
    }

    mixCentreLine(dst, width, height, pitch);

    if (frameFlag) {
        const unsigned int frame = 0xFF000000u | (unsigned int)MP_UI_GetLineColor(3);
        for (int y = 0; y < height; ++y) {
            unsigned int *out = dst + (size_t)y * (size_t)pitch;
            for (int x = 0; x < width; ++x) {
                const bool onFrame = x < 3 || x >= width - 3 || y < 3 || y > height - 4;
                if (onFrame && ((x + y) & 4) == 0)
                    out[x] = frame;
            }
        }
    }
    return 0;
}

int MP_UI_CalcSRCompareViewBitmap(MP_SRCOMPARE_DATA *data)
{
    if (!data || !data->output || !data->original || !data->processed)
        return -2;
    const MP_SRCOMPARE_DATA &d = *data;
    if (d.mode < 0 || d.mode > 3 || d.outputWidth <= 0 || d.outputHeight <= 0)
        return 0;
    // An empty image has nothing to sample.
    if (d.originalWidth <= 0 || d.originalHeight <= 0 || d.processedWidth <= 0 || d.processedHeight <= 0)
        return 0;
    SRVars &v = srVars;
    v.d = data;
    v.dx = (d.right - d.left) / (float)d.outputWidth;
    v.dy = (d.bottom - d.top) / (float)d.outputHeight;
    TaskFuncParams tp{};
    tp.vars = &v;
    MP_RunRowBands(MP_task_CalcSRCompareViewBitmap, tp, 0, d.outputHeight);
    return 0;
}

} // extern "C"
