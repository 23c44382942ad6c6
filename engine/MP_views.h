// Views the engine renders into 32-bit display buffers (0xAARRGGBB words,
// row r at word r * pitch): the panorama view, the sequence player's frames
// and the colour circle with its position <-> colour conversions.
#ifndef TAVINOR_MP_VIEWS_H
#define TAVINOR_MP_VIEWS_H

#ifdef __cplusplus
extern "C" {
#endif

// --- Panorama view ------------------------------------------------------------
// Renders the view rows [rowStart, rowEnd) of a viewWidth x viewHeight
// perspective view into an equirectangular RGB48 panorama of srcWidth x
// srcHeight pixels (360 degrees across, 180 down), looking along yaw and
// pitch (radians) with a zoom. The view is worked in square blocks (32
// pixels when viewWidth > 1599, else 16) whose source positions are
// interpolated from their corners unless the block straddles the seam or
// comes near a pole. Nothing is drawn for a null buffer or a size below 1;
// blocks are clipped to the view.
void MP_PanoramaViewRows(int viewWidth, int viewHeight, int viewPitch, int srcWidth, int srcHeight,
                         const unsigned short *src, float yaw, float pitch, float zoom, void *dst,
                         int rowStart, int rowEnd);

// --- Sequence player -----------------------------------------------------------
// Cross-fade of frames A and B of an exposure sequence (RGB48 exposures of
// srcWidth x srcHeight, each with an unsigned weight map and a signed
// correction map; effective weight = A + 2 x MP_mwtemp_table[M + 32768]),
// scaled (nearest) to viewWidth x viewHeight words (pitch = viewWidth).
// blend 0..1 moves from A to B (only at 0.5 without interpolate == 1);
// weightDisplay 0..1 shows the weights: mode 0 as transparency over a
// checkerboard of the background colour, mode 1 as brightness, mode 2 left
// half mode 0 and right half mode 1; other modes write nothing.
// 0, or -2 when any of the seven buffers is null.
int MP_UI_previewSequenceBlend(int srcWidth, int srcHeight, const unsigned short *exposureA,
                               const unsigned short *weightA, const short *correctionA,
                               const unsigned short *exposureB, float blend, float weightDisplay,
                               const unsigned short *weightB, const short *correctionB, int viewWidth,
                               int viewHeight, void *dst, int mode, int interpolate);
// Film strip of frame thumbnails (stripWidth x stripHeight words) from count
// RGB48 frames of frameWidth x frameHeight; with interpolate neighbouring
// frames are cross-faded by the thumbnail's position. 0; -1 when a buffer
// cannot be allocated or a size leaves no thumbnail (nothing written); -2
// for a null frame list or destination.
int MP_UI_previewSequenceTimeline(int frameWidth, int frameHeight, int stripWidth, int stripHeight, int count,
                                  const unsigned short *const *frames, void *dst, int interpolate);

// --- Colour circle ------------------------------------------------------------
// Colour of position (x, y) of the unit square on the colour circle (centre
// (0.5, 0.5), radius 0.5, red at the top turning clockwise, white in the
// centre darkening to black at the rim; black outside). r, g, b in 0..1.
void MP_UI_PostoRGB(float *r, float *g, float *b, float x, float y);
// The position whose colour is nearest to (r, g, b) (coarse grid of 1/64,
// then refined to 1/256 around the best).
void MP_UI_RGBtoPos(float *x, float *y, float r, float g, float b);
// Paint the colour circle over width x height pixels: 0, or -2 for a null buffer.
int MP_UI_argb_paintColorCircle(void *dst, int width, int height, int pitch);
// The same as the grey wr*r + wg*g + wb*b the luminance weights see.
int MP_UI_argb_paintColorCircleGreyscale(void *dst, int width, int height, int pitch, float wr, float wg,
                                         float wb);

#ifdef __cplusplus
}
#endif

#endif
