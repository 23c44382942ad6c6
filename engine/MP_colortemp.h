// Colour temperature model and the small colour fields painted for the
// RAW development window, the style window and the compare window.
#ifndef TAVINOR_MP_COLORTEMP_H
#define TAVINOR_MP_COLORTEMP_H

#ifdef __cplusplus
extern "C" {
#endif

// Red, green and blue factors 0..1 of a colour temperature in kelvin (the
// square of a clamped 8-bit level). Null pointers are skipped.
void MP_UI_GetRGBFromTemperatur(float *r, float *g, float *b, float temperature);

// Paints the temperature strip from lowest (left) to highest (right) with a
// five-pixel marker at position 0..1 into an ARGB buffer (row r at r*pitch).
// Returns the temperature at the marker, or -2.0 when the buffer is null.
float MP_UI_paintColorTemperatur(unsigned int *buffer, int width, int height, int pitch,
                                 float lowest, float highest, float position);

// Paints the colour-scheme field (muted hue strip fading to grey, brighter
// with the bright flag) and a marker at (markerX, markerY) given as
// fractions. Returns the field colour 0xRRGGBB under the marker, or
// 0x5F5F5F when the buffer is null or the marker lies outside the field.
int MP_UI_paintStyleColorSelect(unsigned int *buffer, int width, int height, int pitch, int bright,
                                float markerX, float markerY);
// Position (fractions) of the field colour nearest to colour 0xRRGGBB;
// writes nothing when a result pointer is null.
void MP_UI_getStyleColorSelectPos(int width, int height, int colour, int bright, float *x, float *y);

// Grey of the transparency checkerboard from the style's background colour
// at a level 0..1000 (100 = half the background plus 30). Returns 0xRRGGBB.
int MP_UI_GetCheckerBoardColor(int level);

#ifdef __cplusplus
}
#endif

#endif
