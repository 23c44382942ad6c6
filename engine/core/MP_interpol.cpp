// The interpolation curve table and the curve-weighted row resamplers.
#include "MP_interpol.h"

int MP_izoomtable[MP_IZOOMTABLE_SIZE];

namespace {

// Output pixel i of the row at (x + i * dx, y); with clip, pixels whose
// column falls outside the image stay as they are.
void alignRow(int width, int height, const unsigned short *image, unsigned short *row, float x,
              float dx, float y, bool clip)
{
    if (!image || !row || width <= 0 || height <= 0)
        return;
    const int iy = (int)y;
    const int y0 = MP_interp::clampTo(iy, 0, height - 1);
    const int y1 = y0 + 1 < height ? y0 + 1 : height - 1;
    const int fy = MP_interp::curveWeight(y - (float)iy);
    for (int i = 0; i < width; ++i) {
        const float xs = x + (float)i * dx;
        const int ix = (int)xs;
        if (clip && (ix < 0 || ix > width - 1))
            continue;
        const int x0 = MP_interp::clampTo(ix, 0, width - 1);
        const int x1 = x0 + 1 < width ? x0 + 1 : width - 1;
        const MP_interp::Taps t =
            MP_interp::makeTaps(width, x0, x1, y0, y1, MP_interp::curveWeight(xs - (float)ix), fy);
        unsigned short *o = row + (size_t)i * 3;
        for (int c = 0; c < 3; ++c)
            o[c] = (unsigned short)MP_interp::lerp16(image, t, c);
    }
}

} // namespace

extern "C" {

void MP_line2D16intAlignToUShort(int width, int height, const unsigned short *image,
                                 unsigned short *row, float x, float dx, float y)
{
    alignRow(width, height, image, row, x, dx, y, false);
}

void MP_lineclip2D16intAlignToUShort(int width, int height, const unsigned short *image,
                                     unsigned short *row, float x, float dx, float y)
{
    alignRow(width, height, image, row, x, dx, y, true);
}

} // extern "C"
