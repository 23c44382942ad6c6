// Display renderings: the engine paints working images (three 16-bit
// samples per pixel) into 32-bit display buffers (0xAARRGGBB) that the
// windows wrap into images. A display pixel made from a working-image pixel
// takes the high byte of each sample (value >> 8) and alpha 0xFF.
//
// - display previews, the before/after compare view, its luminance bar and
//   the pixel magnifier;
// - the crop, geometry-mask and texture views and the caption shadow;
// - the radar and super-resolution compare views;
// - drawing primitives (points, lines, circles, grids, tone curves) and the
//   position picker's box;
// - the histogram image.
//
// The view functions place an image of w x h pixels into a view of W x H
// pixels keeping its aspect ratio ("view fit") and fill the rest of the view
// with the style's background colour. Everything here runs on the calling
// thread (the GUI thread); the views marked "threaded" run row bands on the
// task pool and return when they are done. Scratch tables are process-wide:
// one view renders at a time.
#ifndef TAVINOR_MP_DISPLAY_H
#define TAVINOR_MP_DISPLAY_H

#include "MP_calc.h"

#include <wchar.h>

#ifdef __cplusplus
extern "C" {
#endif

// ---------------------------------------------------------------------------
// Display previews and compare views
// ---------------------------------------------------------------------------

// Renders the source rectangle (x0, y0)-(x1, y1) into outW x outH display
// pixels (nearest sample). With the limit-pixel setting on, clipped
// highlights show yellow to red and deep shadows blue to magenta; otherwise
// with gammaFlag the samples pass the display gamma (exponent = the HDR
// gamma setting). Sizes and pitches are in pixels. `unused` is not read.
// Nothing is done for a null pointer or a non-positive output size.
void MP_UI_previewColor(const unsigned short *src, unsigned int *dst, int gammaFlag, float outW, float outH,
                        float dstPitch, float srcPitch, float unused, float x0, float y0, float x1, float y1);
// As MP_UI_previewColor; output columns left of outW / 2 come from srcB,
// the others from srcA.
void MP_UI_previewColorSplit(const unsigned short *srcA, const unsigned short *srcB, unsigned int *dst,
                             int gammaFlag, float outW, float outH, float dstPitch, float srcPitch,
                             float unused, float x0, float y0, float x1, float y1);
// High bytes only: no gamma, no clipping colours.
void MP_UI_previewColorSimple(const unsigned short *src, unsigned int *dst, float outW, float outH,
                              float dstPitch, float srcPitch, float unused, float x0, float y0, float x1,
                              float y1);

// Image area of the view fit as fractions of the view (each pointer may be
// null). Returns 1.
int MP_UI_previewCompareViewCalcValues(int viewW, int viewH, int imageW, int imageH, float *outLeft,
                                       float *outTop, float *outRight, float *outBottom);
// Before/after view (threaded): the two images split by a divider through
// (dx0, dy0) and (dx1, dy1) (fractions of the image area); luminances in a
// band (bandMode 1: near the marks, 2: inside, 3: outside, 0: none) are
// hatched inverted. swap exchanges the sides and their gamma flags; without
// colourFlag the view is grey. Returns 1; 0 for a null pointer or when the
// row table cannot be allocated.
int MP_UI_previewCompareViewLumMode(int viewW, int viewH, unsigned int *dst, int imageW, int imageH,
                                    const unsigned short *first, float dx0, float dy0, float dx1, float dy1,
                                    float bandLow, float bandHigh, const unsigned short *second,
                                    int firstGamma, int secondGamma, int swap, int bandMode, int colourFlag);
// As above; the highlight marks the bands b of bandCount equal slices of the
// luminance range whose bit b of bandMask is set (bandCount 0 keeps the
// previous marks).
int MP_UI_previewCompareView(int viewW, int viewH, unsigned int *dst, int imageW, int imageH,
                             const unsigned short *first, float dx0, float dy0, float dx1, float dy1,
                             const unsigned short *second, int firstGamma, int secondGamma, int swap,
                             int bandCount, int bandMask, int colourFlag);
// The compare window's luminance bar (pitch = width). Returns 1; 0 for a
// null buffer or a non-positive size.
int MP_UI_previewCompareViewBarLumMode(int width, int height, unsigned int *dst, int bandMode, int hatchPhase,
                                       float bandLow, float bandHigh);
// Pixel magnifier: source pixel (c, r) of a columns x rows display buffer as
// one cell of a viewW x viewH grid.
void MP_UI_previewPixelGrid(int viewW, int viewH, int columns, int rows, const unsigned int *src,
                            unsigned int *dst);

// ---------------------------------------------------------------------------
// Crop, geometry and texture views
// ---------------------------------------------------------------------------

// The crop editor's view (threaded): pixels outside the crop rectangle
// (fractions of the image) are dimmed to grey. When outLeft, outTop and
// outRight are all given only the image area is computed and written;
// otherwise the view is rendered and the given results written. Returns 1;
// 0 for a null destination or source (each given result then -1).
int MP_UI_previewCropView(int viewW, int viewH, unsigned int *dst, int imageW, int imageH,
                          const unsigned short *src, float cropLeft, float cropTop, float cropRight,
                          float cropBottom, float *outLeft, float *outTop, float *outRight, float *outBottom);
// Image area of the geometry view (unrounded fit) as fractions of the view.
// Returns 1.
int MP_UI_previewGeometryViewCalcValues(int viewW, int viewH, int imageW, int imageH, float *outLeft,
                                        float *outTop, float *outRight, float *outBottom);
// The geometry painter's view (threaded): the image, with a geometry list at
// half brightness blended by `opacity` toward the mask in half-white.
// Returns 1; 0 while the engine calculates or for a null buffer.
int MP_UI_previewGeometryViewGeometries(int viewW, int viewH, unsigned int *dst, int imageW, int imageH,
                                        const unsigned short *src, float opacity, const float *geometry,
                                        int geometryCount);
// Texture slot as a thumbnail (threaded). Returns 1; 0 for a null
// destination or an empty slot.
int MP_UI_previewTextureView(int viewW, int viewH, unsigned int *dst, int slot);
// Darkens the image around a caption (text mask placed at the region's
// top-left corner) so that the text stands out (threaded).
void MP_UI_calcCropViewShadowedText(unsigned short *image, const unsigned short *textMask, int imagePitch,
                                    int maskW, int maskH, int textLeft, int textRight, int textTop,
                                    int textBottom, int regionLeft, int regionRight, int regionTop,
                                    int regionBottom);

// ---------------------------------------------------------------------------
// Radar and super-resolution compare views
// ---------------------------------------------------------------------------

// Background colour and the centre line. Returns 0; -2 for a null buffer.
int MP_UI_argb_clearRadarCompare(unsigned int *dst, int width, int height, int pitch);
// 1:1 detail window around (centreX, centreY) (fractions of the source):
// mode 0 one window, left half from imageA and right half from imageB;
// mode 1 the same region of both side by side. With frameFlag a dashed
// frame. Returns 0; -2 for a null buffer.
int MP_UI_argb_paintRadarCompare(unsigned int *dst, int width, int height, int pitch, int srcW, int srcH,
                                 float centreX, float centreY, const unsigned short *imageA,
                                 const unsigned short *imageB, int mode, int frameFlag);

// The compare window's record. The view reads the images, the output and
// the fields from the split column to the quality flag.
typedef struct MP_SRCOMPARE_DATA {
    const wchar_t *title;
    unsigned short *original;
    int originalWidth, originalHeight;
    unsigned short *processed;
    int processedWidth, processedHeight;
    unsigned int *output;
    int outputWidth, outputHeight;
    int splitColumn;
    float top, left, bottom, right;
    int mode;    // 0..3
    int quality; // 1 bilinear, 0 nearest
    float initialCentreX, initialCentreY;
} MP_SRCOMPARE_DATA;

// Renders the record's rectangle of both images into its output (threaded).
// Returns 0; -2 when the output or either image is null.
int MP_UI_CalcSRCompareViewBitmap(MP_SRCOMPARE_DATA *data);

// ---------------------------------------------------------------------------
// Drawing primitives and the position picker box
// ---------------------------------------------------------------------------

// White square marker of side 2 size + 1 with a dark edge, its centre kept
// inside the inner area of the buffer. Nothing for a null buffer.
void MP_paintPoint(int x, int y, int width, int height, int pitch, int size, unsigned short *buffer);
void MP_paintPointOpacity(int x, int y, int width, int height, int pitch, int size, float opacity,
                          unsigned short *buffer);
void MP_paintPixel(int x, int y, int width, int height, int pitch, unsigned short *buffer, int r, int g, int b);
// Dotted grid of `divisions` cells per direction (nothing when negative).
void MP_UI_paintGrid(unsigned short *buffer, int width, int height, int pitch, int divisions);
// Lines in packed working images (pitch = width), 16-bit colour. Return 0;
// -2 for a null buffer.
int MP_lineToBuffer(unsigned short *buffer, int width, int height, int r, int g, int b, float x0, float y0,
                    float x1, float y1);
int MP_lineToBufferOpacity(unsigned short *buffer, int width, int height, int r, int g, int b, float x0,
                           float y0, float x1, float y1, float opacity);
int MP_lineToBuffer3x3(unsigned short *buffer, int width, int height, int r, int g, int b, float x0, float y0,
                       float x1, float y1);
// Line in a display buffer, 8-bit colour; at most `height` samples.
int MP_lineToArgbPitchBuffer(unsigned int *buffer, int pitch, int width, int height, int r, int g, int b,
                             float x0, float y0, float x1, float y1);
// Dashed circle (packed working image, 8-bit colour); centre as fractions,
// radius as a fraction of half the smaller side.
void MP_paintCircle(int dashPeriod, int width, int height, unsigned short *buffer, int r, int g, int b,
                    float centreX, float centreY, float radius);
// Grid and the six-point tone curve; points holds x1, y1, ..., x6, y6.
// Returns 0; -2 for a null buffer.
int MP_UI_paintGradationsSpline(unsigned short *buffer, int width, int height, int pitch, const float *points,
                                int kind);
// The position picker's picture (W x H packed into dst). The mode flags
// choose point, line, three points, tone curve or colour; values holds the
// picker's fractions. Returns 0; -2 for a null destination or without the
// scratch buffer.
int MP_UI_positionBox(int imageW, int imageH, const unsigned short *image, int boxW, int boxH, unsigned int *dst,
                      const float *values, int bgR, int bgG, int bgB, int fillFlag, int imageFlag,
                      int pointMode, int lineMode, int threePointMode, int curveMode, int colourMode,
                      int markerType, int kind, int diagonalFlag);

// ---------------------------------------------------------------------------
// Histogram image
// ---------------------------------------------------------------------------

// Paints the histogram of src (sampled) into the first histHeight rows and
// histWidth columns of dst. Returns 0; -1 when the count arrays cannot be
// allocated; -2 for a null dst (nothing painted) or a null src (background
// and grid painted).
int MP_UI_calcHistogram(const unsigned short *src, unsigned int *dst, int dstPitch, int srcWidth, int srcHeight,
                        int histWidth, int histHeight, int luminance, int red, int green, int blue,
                        int cumulative, int fullGrid);

#ifdef __cplusplus
}
#endif

#endif
