// Home-computer palette: the picture cut into blocks twice as wide as high,
// each block painted in the colour of a fixed 16-colour palette nearest to
// its mean colour. Runs on the calling thread.
#include "MP_calc.h"
#include "kernels/artistic/MP_artistic.h"

#include <algorithm>

namespace {

const int s_palette[16][3] = {
    {0, 0, 0},       {255, 255, 255}, {104, 55, 43},  {112, 164, 178}, {111, 61, 134},  {88, 141, 67},
    {53, 40, 121},   {184, 199, 111}, {111, 79, 37},  {67, 57, 0},     {154, 103, 89},  {68, 68, 68},
    {108, 108, 108}, {154, 210, 132}, {108, 94, 181}, {149, 149, 149},
};

// Palette entry nearest to an 8-bit colour; ties keep the lower index.
int nearestEntry(int r, int g, int b)
{
    int best = 0, bestDistance = 134217727;
    for (int k = 0; k < 16; ++k) {
        const int dr = r - s_palette[k][0], dg = g - s_palette[k][1], db = b - s_palette[k][2];
        const int d = dr * dr + dg * dg + db * db;
        if (d < bestDistance) {
            bestDistance = d;
            best = k;
        }
    }
    return best;
}

} // namespace

extern "C" int MP_calcPixelC64(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                               unsigned int, unsigned int, MP_Params *params)
{
    if (width == 0 || height == 0)
        return 0;
    const int c = std::clamp((int)(9.0f * MP_EffectSlider(params, 0) + 1.0f + 0.05f), 1, 10);
    MP_EffectRun run;
    if (MP_BeginKernelRun(run, width, height, source, dest, params, 2) != 0)
        return -1;
    const int W = (int)width, H = (int)height;
    for (int y0 = 0; y0 < H; y0 += c) {
        const int y1 = std::min(H, y0 + c);
        for (int x0 = 0; x0 < W; x0 += 2 * c) {
            const int x1 = std::min(W, x0 + 2 * c);
            unsigned int sum[3] = {0, 0, 0};
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x)
                    for (int k = 0; k < 3; ++k)
                        sum[k] += source[3 * ((size_t)y * W + x) + k];
            const unsigned int count = (unsigned int)((y1 - y0) * (x1 - x0));
            const int *e = s_palette[nearestEntry((int)(sum[0] / count) >> 8, (int)(sum[1] / count) >> 8,
                                                  (int)(sum[2] / count) >> 8)];
            const unsigned short colour[3] = {(unsigned short)(e[0] * 256), (unsigned short)(e[1] * 256),
                                              (unsigned short)(e[2] * 256)};
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) {
                    const size_t i = 3 * ((size_t)y * W + x);
                    if (run.full) {
                        MP_FullPassPixel(run.tail, source + i, dest + i, x, y,
                                         [&](MP_RGBf) { return MP_LoadRGB16(colour); });
                    } else {
                        dest[i] = colour[0], dest[i + 1] = colour[1], dest[i + 2] = colour[2];
                    }
                }
        }
        if (y1 % 1024 == 0)
            MP_ReportProgress((float)y1 / (float)H);
    }
    return 0;
}
