// Helpers shared by the display views of this folder (not part of the
// engine's interface): the view fit, the background fill and the display
// pixel of a working-image pixel.
#ifndef TAVINOR_MP_VIEWCOMMON_H
#define TAVINOR_MP_VIEWCOMMON_H

#include "MP_calc.h"

#include <algorithm>
#include <cstddef>

namespace MP_view {

// Opaque display pixel from three 8-bit channels.
inline unsigned int argb(unsigned int r, unsigned int g, unsigned int b)
{
    return 0xFF000000u | (r << 16) | (g << 8) | b;
}

// Display pixel of a working-image pixel: the high byte of each sample.
inline unsigned int highBytes(const unsigned short *p) { return argb(p[0] >> 8, p[1] >> 8, p[2] >> 8); }

// The style's background colour, opaque.
inline unsigned int background() { return 0xFF000000u | (unsigned int)MP_UI_GetBackgroundColor(); }

// Image area [left, right) x [top, bottom) of a w x h image fitted into a
// W x H view (integer rule, centred, aspect kept).
struct Area {
    int left, top, right, bottom;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
};

// An image without pixels occupies no area; the whole view is background.
inline Area fit(int W, int H, int w, int h)
{
    Area a{0, 0, 0, 0};
    if (w <= 0 || h <= 0)
        return a;
    const int fw = (int)((float)H * (float)w / (float)h);
    if (W < fw) {
        const int fh = (int)((float)h * (float)W / (float)w);
        a.top = (H - fh) / 2;
        a.left = 0;
        a.right = W;
        a.bottom = fh + a.top;
        a.top = std::max(0, a.top);
    } else {
        a.left = (W - fw) / 2;
        a.right = fw + a.left;
        a.top = 0;
        a.bottom = H;
    }
    a.top = std::min(H, a.top);
    a.bottom = std::min(H, std::max(0, a.bottom));
    a.left = std::min(W, a.left);
    a.right = std::min(W, std::max(0, a.right));
    return a;
}

// Fills the view outside the image area with colour (pitch = W).
inline void fillOutside(unsigned int *dst, int W, int H, const Area &a, unsigned int colour)
{
    for (int y = 0; y < H; ++y) {
        unsigned int *row = dst + (size_t)y * (size_t)W;
        if (y < a.top || y >= a.bottom || a.right <= a.left) {
            std::fill(row, row + W, colour);
        } else {
            std::fill(row, row + std::max(0, a.left), colour);
            std::fill(row + std::max(0, a.right), row + W, colour);
        }
    }
}

// Image area as fractions of the view; a view without pixels gives 0.
inline void writeFractions(const Area &a, int W, int H, float *l, float *t, float *r, float *b)
{
    const float fw = W > 0 ? (float)W : 0.0f, fh = H > 0 ? (float)H : 0.0f;
    if (l)
        *l = fw > 0.0f ? (float)a.left / fw : 0.0f;
    if (t)
        *t = fh > 0.0f ? (float)a.top / fh : 0.0f;
    if (r)
        *r = fw > 0.0f ? (float)a.right / fw : 0.0f;
    if (b)
        *b = fh > 0.0f ? (float)a.bottom / fh : 0.0f;
}

// What every row pass of a view shares: the destination (pitch = view
// width W), the image area and the size of the picture shown in it.
struct Pass {
    unsigned int *dst;
    int W;
    Area area;
    int w, h;
};

// Runs task over the image rows of the view pass of vars (vars.view).
template <class Vars> void runImageRows(MP_TaskFunc task, Vars &vars)
{
    TaskFuncParams tp{};
    tp.vars = &vars;
    MP_RunRowBands(task, tp, vars.view.area.top, vars.view.area.bottom);
}

} // namespace MP_view

#endif
