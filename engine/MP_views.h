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
