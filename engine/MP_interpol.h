// Texture samplers: bilinear reads of interleaved 8- and 16-bit RGB images at
// fractional positions, in 14-bit fixed point (16384 = 1).
//
// Edges: clamped members repeat the edge pixel (weights come from the
// unclamped position, so callers keep positions inside the image);
// "Seemless" members wrap around for tileable textures; the black-border
// member answers black outside. "Align" members shape the weights through
// the interpolation curve table MP_izoomtable. Float results are on 0..1
// (sample * 1/65535); 8-bit samples enter on the 16-bit scale (x 256).
//
// The samplers are pure functions of their arguments, inline so that the
// hot loops of the filters that call them stay free of calls.
#ifndef TAVINOR_MP_INTERPOL_H
#define TAVINOR_MP_INTERPOL_H

#include "MP_calc.h"

#include <cmath>
#include <cstddef>

#ifdef __cplusplus
extern "C" {
#endif

// Interpolation curve table: 65,536 weights 0..16384 (MP_UI_CalcZoomTable).
#define MP_IZOOMTABLE_SIZE 65536
extern int MP_izoomtable[MP_IZOOMTABLE_SIZE];

// Row resamplers for image alignment: output pixel i (of width) is the
// curve-weighted sample at (x + i * dx, y), clamped. The clip form leaves a
// pixel unwritten when trunc(x + i * dx) lies outside 0..width-1.
void MP_line2D16intAlignToUShort(int width, int height, const unsigned short *image,
                                 unsigned short *row, float x, float dx, float y);
void MP_lineclip2D16intAlignToUShort(int width, int height, const unsigned short *image,
                                     unsigned short *row, float x, float dx, float y);

#ifdef __cplusplus
}
#endif

namespace MP_interp {

constexpr int kOne = 16384;
constexpr float kInv65535 = 1.0f / 65535.0f;

// The four neighbour pixels (sample offsets of their red samples) and the
// two weights of one bilinear read.
struct Taps {
    size_t x0y0, x0y1, x1y0, x1y1;
    int fx, fy;
};

inline int clampTo(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

inline Taps makeTaps(int w, int x0, int x1, int y0, int y1, int fx, int fy)
{
    const size_t W = (size_t)w;
    return Taps{((size_t)y0 * W + (size_t)x0) * 3, ((size_t)y1 * W + (size_t)x0) * 3,
                ((size_t)y0 * W + (size_t)x1) * 3, ((size_t)y1 * W + (size_t)x1) * 3, fx, fy};
}

// Clamped neighbours, weights from the unclamped integer parts.
inline Taps clampedTaps(int w, int h, float x, float y)
{
    const int ix = (int)x, iy = (int)y;
    const int x0 = clampTo(ix, 0, w - 1), y0 = clampTo(iy, 0, h - 1);
    const int x1 = x0 + 1 < w ? x0 + 1 : w - 1, y1 = y0 + 1 < h ? y0 + 1 : h - 1;
    return makeTaps(w, x0, x1, y0, y1, (int)(16384.0f * (x - (float)ix)),
                    (int)(16384.0f * (y - (float)iy)));
}

// Wraps one coordinate into [0, n): negative positions are lifted by whole
// periods, the integer part reduced below n; the neighbour wraps to 0.
// Positions far outside (or not a number) are reduced with fmodf so that the
// integer conversion stays defined.
inline void wrapAxis(float &x, int n, int &i0, int &i1)
{
    const float fn = (float)n;
    if (!(x >= 0.0f)) {
        if (x != x)
            x = 0.0f;
        else if (x > -64.0f * fn)
            while (x < 0.0f)
                x += fn;
        else {
            x = std::fmod(x, fn);
            if (x < 0.0f)
                x += fn;
        }
    }
    if (x >= 1073741824.0f)
        x = std::fmod(x, fn);
    int i = (int)x;
    if (i >= n)
        i %= n;
    i0 = i;
    i1 = i + 1 >= n ? i + 1 - n : i + 1;
}

inline Taps wrappedTaps(int w, int h, float x, float y)
{
    int x0, x1, y0, y1;
    wrapAxis(x, w, x0, x1);
    wrapAxis(y, h, y0, y1);
    return makeTaps(w, x0, x1, y0, y1, (int)(16384.0f * (x - (float)(int)x)),
                    (int)(16384.0f * (y - (float)(int)y)));
}

// 16-bit channel c: along y in both columns (>> 14), then along x (>> 14).
inline int lerp16(const unsigned short *img, const Taps &t, int c)
{
    const int l = ((int)img[t.x0y1 + c] * t.fy + (int)img[t.x0y0 + c] * (kOne - t.fy)) >> 14;
    const int r = ((int)img[t.x1y1 + c] * t.fy + (int)img[t.x1y0 + c] * (kOne - t.fy)) >> 14;
    return (r * t.fx + l * (kOne - t.fx)) >> 14;
}

// 8-bit channel c: the first stage shifts by 6, giving the 16-bit scale.
inline int lerp8(const unsigned char *img, const Taps &t, int c)
{
    const int l = ((int)img[t.x0y1 + c] * t.fy + (int)img[t.x0y0 + c] * (kOne - t.fy)) >> 6;
    const int r = ((int)img[t.x1y1 + c] * t.fy + (int)img[t.x1y0 + c] * (kOne - t.fy)) >> 6;
    return (r * t.fx + l * (kOne - t.fx)) >> 14;
}

// 8-bit channel c with the first stage in difference form.
inline int lerp8Diff(const unsigned char *img, const Taps &t, int c)
{
    const int s00 = img[t.x0y0 + c], s01 = img[t.x0y1 + c];
    const int s10 = img[t.x1y0 + c], s11 = img[t.x1y1 + c];
    const int l = s00 * 256 + (((s01 - s00) * t.fy) >> 6);
    const int r = s10 * 256 + (((s11 - s10) * t.fy) >> 6);
    return (r * t.fx + l * (kOne - t.fx)) >> 14;
}

// Curve weight of a fraction: the table entry at trunc(fraction * 65535)
// taken as an unsigned 16-bit index.
inline int curveWeight(float fraction)
{
    return MP_izoomtable[(unsigned short)(int)(fraction * 65535.0f)];
}

inline void ints16(const unsigned short *img, const Taps &t, int *r, int *g, int *b)
{
    *r = lerp16(img, t, 0);
    *g = lerp16(img, t, 1);
    *b = lerp16(img, t, 2);
}

inline MP_RGBf rgb16(const unsigned short *img, const Taps &t)
{
    return MP_RGBf{(float)lerp16(img, t, 0) * kInv65535, (float)lerp16(img, t, 1) * kInv65535,
                   (float)lerp16(img, t, 2) * kInv65535};
}

inline MP_RGBf rgb8(const unsigned char *img, const Taps &t)
{
    return MP_RGBf{(float)lerp8(img, t, 0) * kInv65535, (float)lerp8(img, t, 1) * kInv65535,
                   (float)lerp8(img, t, 2) * kInv65535};
}

inline float squaredDeviation(float r, float g, float b, float m)
{
    const float d = 0.3333f * (r + g + b) - m;
    return d * d;
}

} // namespace MP_interp

extern "C" {

// --- 16-bit RGB, clamped edges ----------------------------------------------

inline MP_RGBf MP_tex2D16intBilinear(int width, int height, const unsigned short *image, float x,
                                     float y)
{
    return MP_interp::rgb16(image, MP_interp::clampedTaps(width, height, x, y));
}

inline float MP_tex2D16intBilinearR(int width, int height, const unsigned short *image, float x,
                                    float y)
{
    return (float)MP_interp::lerp16(image, MP_interp::clampedTaps(width, height, x, y), 0) *
           MP_interp::kInv65535;
}

inline float MP_tex2D16intBilinearG(int width, int height, const unsigned short *image, float x,
                                    float y)
{
    return (float)MP_interp::lerp16(image, MP_interp::clampedTaps(width, height, x, y), 1) *
           MP_interp::kInv65535;
}

inline float MP_tex2D16intBilinearB(int width, int height, const unsigned short *image, float x,
                                    float y)
{
    return (float)MP_interp::lerp16(image, MP_interp::clampedTaps(width, height, x, y), 2) *
           MP_interp::kInv65535;
}

// Red and green; b of the result is 0.
inline MP_RGBf MP_tex2D16intBilinearRG(int width, int height, const unsigned short *image, float x,
                                       float y)
{
    const MP_interp::Taps t = MP_interp::clampedTaps(width, height, x, y);
    return MP_RGBf{(float)MP_interp::lerp16(image, t, 0) * MP_interp::kInv65535,
                   (float)MP_interp::lerp16(image, t, 1) * MP_interp::kInv65535, 0.0f};
}

inline void MP_tex2D16intBilinearToInt(int width, int height, const unsigned short *image, int *r,
                                       int *g, int *b, float x, float y)
{
    const MP_interp::Taps t = MP_interp::clampedTaps(width, height, x, y);
    MP_interp::ints16(image, t, r, g, b);
}

inline void MP_tex2D16intBilinearAddToInt(int width, int height, const unsigned short *image,
                                          int *r, int *g, int *b, float x, float y)
{
    const MP_interp::Taps t = MP_interp::clampedTaps(width, height, x, y);
    *r += MP_interp::lerp16(image, t, 0);
    *g += MP_interp::lerp16(image, t, 1);
    *b += MP_interp::lerp16(image, t, 2);
}

inline void MP_tex2D16intBilinearToUShort(int width, int height, const unsigned short *image,
                                          unsigned short *r, unsigned short *g, unsigned short *b,
                                          float x, float y)
{
    const MP_interp::Taps t = MP_interp::clampedTaps(width, height, x, y);
    const int vr = MP_interp::lerp16(image, t, 0), vg = MP_interp::lerp16(image, t, 1),
              vb = MP_interp::lerp16(image, t, 2);
    *r = (unsigned short)vr;
    *g = (unsigned short)vg;
    *b = (unsigned short)vb;
}

// Black outside: the last column and row count as outside.
inline void MP_tex2D16intBilinearToUShortBlackBorder(int width, int height,
                                                     const unsigned short *image,
                                                     unsigned short *r, unsigned short *g,
                                                     unsigned short *b, float x, float y)
{
    const int ix = (int)x, iy = (int)y;
    if (!(ix >= 0 && iy >= 0 && ix < width - 1 && iy < height - 1)) {
        *r = *g = *b = 0;
        return;
    }
    MP_tex2D16intBilinearToUShort(width, height, image, r, g, b, x, y);
}

inline int MP_tex2D16intBilinearGreenToInt(int width, int height, const unsigned short *image,
                                           float x, float y)
{
    return MP_interp::lerp16(image, MP_interp::clampedTaps(width, height, x, y), 1);
}

// (0.3333 * (r + g + b) - mean)^2 of the sample, all on the 0..1 scale.
inline float MP_tex2D16intBilinearAddVar(int width, int height, const unsigned short *image,
                                         float x, float y, float mean)
{
    const MP_RGBf c = MP_tex2D16intBilinear(width, height, image, x, y);
    return MP_interp::squaredDeviation(c.r, c.g, c.b, mean);
}

// For images of more than 2^31 samples: 64-bit offsets; coordinates are
// compared as unsigned, so a negative one selects the last column or row.
inline void MP_ui64_tex2D16intBilinearToInt(int width, int height, const unsigned short *image,
                                            int *r, int *g, int *b, float x, float y)
{
    const int ix = (int)x, iy = (int)y;
    const unsigned wl = (unsigned)(width - 1), hl = (unsigned)(height - 1);
    const unsigned x0 = (unsigned)ix > wl ? wl : (unsigned)ix;
    const unsigned y0 = (unsigned)iy > hl ? hl : (unsigned)iy;
    const unsigned x1 = x0 + 1 > wl ? wl : x0 + 1, y1 = y0 + 1 > hl ? hl : y0 + 1;
    const MP_interp::Taps t = MP_interp::makeTaps(width, (int)x0, (int)x1, (int)y0, (int)y1,
                                                  (int)(16384.0f * (x - (float)ix)),
                                                  (int)(16384.0f * (y - (float)iy)));
    MP_interp::ints16(image, t, r, g, b);
}

// --- 16-bit RGB, wrapped edges -----------------------------------------------

inline MP_RGBf MP_tex2D16intBilinearSeemless(int width, int height, const unsigned short *image,
                                             float x, float y)
{
    return MP_interp::rgb16(image, MP_interp::wrappedTaps(width, height, x, y));
}

inline void MP_tex2D16intBilinearSeemlessToInt(int width, int height, const unsigned short *image,
                                               int *r, int *g, int *b, float x, float y)
{
    const MP_interp::Taps t = MP_interp::wrappedTaps(width, height, x, y);
    MP_interp::ints16(image, t, r, g, b);
}

inline float MP_tex2D16intBilinearSeemlessG(int width, int height, const unsigned short *image,
                                            float x, float y)
{
    return (float)MP_interp::lerp16(image, MP_interp::wrappedTaps(width, height, x, y), 1) *
           MP_interp::kInv65535;
}

// Red and blue; g of the result is 0.
inline MP_RGBf MP_tex2D16intBilinearSeemlessRB(int width, int height, const unsigned short *image,
                                               float x, float y)
{
    const MP_interp::Taps t = MP_interp::wrappedTaps(width, height, x, y);
    return MP_RGBf{(float)MP_interp::lerp16(image, t, 0) * MP_interp::kInv65535, 0.0f,
                   (float)MP_interp::lerp16(image, t, 2) * MP_interp::kInv65535};
}

// --- 8-bit RGB textures --------------------------------------------------------

inline MP_RGBf MP_tex2D8intBilinear(int width, int height, const unsigned char *texture, float x,
                                    float y)
{
    return MP_interp::rgb8(texture, MP_interp::clampedTaps(width, height, x, y));
}

// Red and green; b of the result is 0.
inline MP_RGBf MP_tex2D8intBilinearRG(int width, int height, const unsigned char *texture, float x,
                                      float y)
{
    const MP_interp::Taps t = MP_interp::clampedTaps(width, height, x, y);
    return MP_RGBf{(float)MP_interp::lerp8(texture, t, 0) * MP_interp::kInv65535,
                   (float)MP_interp::lerp8(texture, t, 1) * MP_interp::kInv65535, 0.0f};
}

inline int MP_tex2D8intBilinearGreenToInt(int width, int height, const unsigned char *texture,
                                          float x, float y)
{
    return MP_interp::lerp8(texture, MP_interp::clampedTaps(width, height, x, y), 1);
}

inline MP_RGBf MP_tex2D8intBilinearSeemless(int width, int height, const unsigned char *texture,
                                            float x, float y)
{
    return MP_interp::rgb8(texture, MP_interp::wrappedTaps(width, height, x, y));
}

inline float MP_tex2D8intBilinearSeemlessG(int width, int height, const unsigned char *texture,
                                           float x, float y)
{
    return (float)MP_interp::lerp8(texture, MP_interp::wrappedTaps(width, height, x, y), 1) *
           MP_interp::kInv65535;
}

inline int MP_tex2D8intBilinearSeemlessGToInt(int width, int height, const unsigned char *texture,
                                              float x, float y)
{
    return MP_interp::lerp8(texture, MP_interp::wrappedTaps(width, height, x, y), 1);
}

// Red and blue; g of the result is 0.
inline MP_RGBf MP_tex2D8intBilinearSeemlessRB(int width, int height, const unsigned char *texture,
                                              float x, float y)
{
    const MP_interp::Taps t = MP_interp::wrappedTaps(width, height, x, y);
    return MP_RGBf{(float)MP_interp::lerp8(texture, t, 0) * MP_interp::kInv65535, 0.0f,
                   (float)MP_interp::lerp8(texture, t, 2) * MP_interp::kInv65535};
}

// The texture colour into rgb[0..2]; channels 0 and 2 of the second texture
// (same size) into uv[0] and uv[2] (uv[1] is not written).
inline void MP_tex2D8intBilinearSeemlessRGBUV(int width, int height, const unsigned char *texture,
                                              const unsigned char *uvTexture, float *rgb,
                                              float *uv, float x, float y)
{
    const MP_interp::Taps t = MP_interp::wrappedTaps(width, height, x, y);
    for (int c = 0; c < 3; ++c)
        rgb[c] = (float)MP_interp::lerp8Diff(texture, t, c) * MP_interp::kInv65535;
    uv[0] = (float)MP_interp::lerp8Diff(uvTexture, t, 0) * MP_interp::kInv65535;
    uv[2] = (float)MP_interp::lerp8Diff(uvTexture, t, 2) * MP_interp::kInv65535;
}

// --- Curve-shaped weights ------------------------------------------------------

inline void MP_tex2D16intAlignToUShort(int width, int height, const unsigned short *image,
                                       unsigned short *out, float x, float y)
{
    const int ix = (int)x, iy = (int)y;
    const int x0 = MP_interp::clampTo(ix, 0, width - 1), y0 = MP_interp::clampTo(iy, 0, height - 1);
    const int x1 = x0 + 1 < width ? x0 + 1 : width - 1, y1 = y0 + 1 < height ? y0 + 1 : height - 1;
    const MP_interp::Taps t =
        MP_interp::makeTaps(width, x0, x1, y0, y1, MP_interp::curveWeight(x - (float)ix),
                            MP_interp::curveWeight(y - (float)iy));
    const int r = MP_interp::lerp16(image, t, 0), g = MP_interp::lerp16(image, t, 1),
              b = MP_interp::lerp16(image, t, 2);
    out[0] = (unsigned short)r;
    out[1] = (unsigned short)g;
    out[2] = (unsigned short)b;
}

// --- Nearest-pixel readers -----------------------------------------------------

inline void MP_tex2D16intToInt(int width, int height, const unsigned short *image, int *r, int *g,
                               int *b, float x, float y)
{
    const size_t i = ((size_t)MP_interp::clampTo((int)y, 0, height - 1) * (size_t)width +
                      (size_t)MP_interp::clampTo((int)x, 0, width - 1)) * 3;
    *r = image[i];
    *g = image[i + 1];
    *b = image[i + 2];
}

inline void MP_ui64_tex2D16intToInt(int width, int height, const unsigned short *image, int *r,
                                    int *g, int *b, float x, float y)
{
    const unsigned wl = (unsigned)(width - 1), hl = (unsigned)(height - 1);
    const unsigned ix = (unsigned)(int)x, iy = (unsigned)(int)y;
    const size_t i = ((size_t)(iy > hl ? hl : iy) * (size_t)width + (ix > wl ? wl : ix)) * 3;
    *r = image[i];
    *g = image[i + 1];
    *b = image[i + 2];
}

// Each sample x 256.
inline void MP_tex2D8intToInt(int width, int height, const unsigned char *texture, int *r, int *g,
                              int *b, float x, float y)
{
    const size_t i = ((size_t)MP_interp::clampTo((int)y, 0, height - 1) * (size_t)width +
                      (size_t)MP_interp::clampTo((int)x, 0, width - 1)) * 3;
    *r = texture[i] * 256;
    *g = texture[i + 1] * 256;
    *b = texture[i + 2] * 256;
}

inline int MP_tex2D16intGreenToInt(int width, int height, const unsigned short *image, float x,
                                   float y)
{
    return image[((size_t)MP_interp::clampTo((int)y, 0, height - 1) * (size_t)width +
                  (size_t)MP_interp::clampTo((int)x, 0, width - 1)) * 3 + 1];
}

inline MP_RGBf MP_tex2D16intSeemless(int width, int height, const unsigned short *image, float x,
                                     float y)
{
    int x0, x1, y0, y1;
    MP_interp::wrapAxis(x, width, x0, x1);
    MP_interp::wrapAxis(y, height, y0, y1);
    const size_t i = ((size_t)y0 * (size_t)width + (size_t)x0) * 3;
    return MP_RGBf{(float)image[i] * MP_interp::kInv65535, (float)image[i + 1] * MP_interp::kInv65535,
                   (float)image[i + 2] * MP_interp::kInv65535};
}

inline MP_RGBf MP_tex2D16intClip(int width, int height, const unsigned short *image, int x, int y)
{
    const size_t i = ((size_t)MP_interp::clampTo(y, 0, height - 1) * (size_t)width +
                      (size_t)MP_interp::clampTo(x, 0, width - 1)) * 3;
    return MP_RGBf{(float)image[i] * MP_interp::kInv65535, (float)image[i + 1] * MP_interp::kInv65535,
                   (float)image[i + 2] * MP_interp::kInv65535};
}

inline float MP_tex2D16intClipAddVar(int width, int height, const unsigned short *image, int x,
                                     int y, float mean)
{
    const MP_RGBf c = MP_tex2D16intClip(width, height, image, x, y);
    return MP_interp::squaredDeviation(c.r, c.g, c.b, mean);
}

} // extern "C"

#endif
