// Structure detection by scene type: a working image is divided into up to
// four soft region masks (sky, clouds, vegetation, ... as the scene type
// defines them), so that an edited version can be mixed back into the source
// with a strength per region, or the regions can be shown in colours.
//
// Pictures are working images (interleaved RGB, three unsigned 16-bit
// samples per pixel, row pitch width * 3 samples). Mask planes are signed
// 16-bit, width * height values, 0 (outside) .. 32767 (inside).
//
// The structure buffer holds five 16-bit values per pixel, interleaved:
// luminance (R + 2G + B) >> 2, local detail (square root of the weighted
// mean absolute difference to the eight neighbours, rows and columns
// wrapping at the borders) and the colour direction R, G, B / |RGB| (a black
// pixel gets the grey direction, 37836 three times), each scaled to 0..65535.
#ifndef TAVINOR_MP_STRUCTURE_H
#define TAVINOR_MP_STRUCTURE_H

#include "MP_calc.h"

#ifdef __cplusplus
extern "C" {
#endif

// Values per pixel of the structure buffer.
#define MP_STRUCTURE_VALUES 5

// Scene types 1..10.
enum {
    MP_SCENE_LANDSCAPE = 1,  // vegetation, blue sky, clouds and fog, rest
    MP_SCENE_ALTSTADT = 2,   // sky, wood and stone, concrete and clouds, rest
    MP_SCENE_BEACH = 3,      // sand, water and sky, clouds and spray, rest
    MP_SCENE_BLUMEN = 4,     // sky, blossoms, leaves, rest
    MP_SCENE_WALD = 5,       // foliage, autumn leaves, sky and clouds, rest
    MP_SCENE_WUSTE = 6,      // sand and stone, vegetation, sky and clouds, rest
    MP_SCENE_SCHNEEBERG = 7, // snow and clouds, blue sky, vegetation, rest
    MP_SCENE_SHARPNESS = 8,  // high, medium, low detail (no rest plane)
    MP_SCENE_LUMINANCE = 9,  // highlights, midtones, shadows (no rest plane)
    MP_SCENE_SATURATION = 10 // strong, normal, weak colour (no rest plane)
};

// Builds the structure buffer in the engine's scratch buffer (width * height
// * 10 bytes), clears the four planes, marks every pixel with 32767 in the
// plane(s) of its class and smooths the planes with two box-blur passes of
// radius trunc(max(width, height) * 0.48 * smoothing^1.5 * 0.5 / 2) (wrapping
// horizontally in panorama mode). A scene type outside 1..10 leaves the
// planes cleared (still smoothed). The scratch buffer is released at the end.
// 0; -1 (planes untouched) for a missing picture or plane, a size below 1 or
// no scratch memory. unused is not read.
int MP_calcStructureDetection(int sceneType, unsigned short *image, unsigned short *unused, int width,
                              int height, short *plane0, float smoothing, short *plane1, short *plane2,
                              short *plane3);

// Fills a caller's structure buffer (width * height * 5 values) in row bands.
void MP_calcStructureBuffer(const unsigned short *image, int width, int height, unsigned short *structure);

// Mixes, per pixel, edited = (source * (16384 - k) + edited * k) >> 14 with
// k = (sum of trunc(strength_i * 16384) * plane_i) >> 15, at most 32767;
// strengths above 1 extrapolate beyond the edit, results are limited to
// 0..65535.
void MP_blendStructureDetection(const unsigned short *source, unsigned short *edited, int width, int height,
                                const short *plane0, const short *plane1, float strength0, float strength1,
                                float strength2, float strength3, const short *plane2, const short *plane3);

// Paints the planes as colours: each output channel is the sum over the four
// planes of trunc(weight_i * 65536 * plane_i / (255 * 32767)) times that
// channel's byte of colour_i (0xRRGGBB), limited to 0..65535. A fully marked
// pixel with weight 1 shows its colour at full scale. unused is not read.
void MP_showStructureDetection(const unsigned short *unused, unsigned short *output, int width, int height,
                               const short *plane0, const short *plane1, float weight0, float weight1,
                               float weight2, float weight3, const short *plane2, const short *plane3,
                               int colour0, int colour1, int colour2, int colour3);

// Write one part of a structure buffer into all three channels of the output:
// the luminance, the detail, or the colour direction as R, G, B.
void MP_showStructureLuminance(const void *unused, unsigned short *output, int width, int height,
                               const unsigned short *structure);
void MP_showStructureDetail(const void *unused, unsigned short *output, int width, int height,
                            const unsigned short *structure);
void MP_showStructureChrominance(const void *unused, unsigned short *output, int width, int height,
                                 const unsigned short *structure);

#ifdef __cplusplus
}
#endif

#endif
