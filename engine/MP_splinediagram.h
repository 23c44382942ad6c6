// N-point spline tables and the small curve diagrams of the settings
// dialog and the HDR operator panel.
#ifndef TAVINOR_MP_SPLINEDIAGRAM_H
#define TAVINOR_MP_SPLINEDIAGRAM_H

#ifdef __cplusplus
extern "C" {
#endif

// Largest number of points the cubic spline takes; further points are ignored.
#define MP_NPT_SPLINE_MAX 503

// Natural cubic spline through n points (xs strictly increasing) at x;
// negative values are raised to 0. Beyond the last knot it gives the last
// y, below the first it extends the first segment; 0 when n < 1.
float MP_CubicNPtSpline(int n, float xs[], float ys[], float x);
// Tabulates the spline at x0 + i * (x1 - x0) / count into out[0..count];
// writes nothing when count < 0.
void MP_CubicNPtSplineTable(int count, float out[], int n, float xs[], float ys[], float x0, float x1);
// Lagrange interpolating polynomial through n points at x, negatives
// raised to 0; 0 when n <= 0.
float MP_LagrangeNPtSpline(int n, float xs[], float ys[], float x);
void MP_LagrangeNPtSplineTable(int count, float out[], int n, float xs[], float ys[], float x0,
                               float x1);

// Area under 1 - u^exponent, shaded by a horizontal grey ramp, on a dark
// background (ARGB, rows pitch pixels apart). 0, or -2 for a null buffer.
int MP_UI_argb_paintOptimizeLatitudeExponent(unsigned int *buffer, int width, int height, int pitch,
                                             float exponent);
// The same area into an RGB48 buffer, without background.
int MP_UI_paintOptimizeLatitudeExponent(unsigned short *buffer, int width, int height, int pitch,
                                        float exponent);

// Stores the edge-protection slider value and the exponent 1 - 0.7 s^0.4.
void MP_UI_SetTMEdgeProtectExponentBySliderValue(float sliderValue);

// The HDR fusion sigmoid for a slider value 0..1 over a dotted grid on the
// style's background. 0, or -2 for a null buffer.
int MP_UI_argb_paintHDRsigmoidCurve(unsigned int *buffer, int width, int height, int pitch,
                                    float sliderValue);

// The superquadric kernel window of an exponent as a white shape with axes
// on a dark background. 0, or -2 for a null buffer.
int MP_UI_argb_paintSuperquadricKernel(unsigned int *buffer, int width, int height, int pitch,
                                       float exponent);
// Only the shape, into an RGB48 buffer.
int MP_UI_paintSuperquadricKernel(unsigned short *buffer, int width, int height, int pitch,
                                  float exponent);

#ifdef __cplusplus
}
#endif

#endif
