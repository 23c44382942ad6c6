// Small numeric helpers shared by the widgets, editors and tool windows:
// rounding, clamping, interpolation, cyclic wrapping, index checks, distances,
// angles, aspect fitting and array filling. Pure functions without state, safe
// on any thread. Arithmetic runs in single precision where a result depends
// on it (sliders and editor geometry rest on the exact rounding); differences
// of integers are formed in 64 bits so that no input overflows.
#ifndef TAVINOR_UI_WIDGETS_HELPERMATH_H
#define TAVINOR_UI_WIDGETS_HELPERMATH_H

#include <QColor>
#include <QPoint>
#include <QPointF>
#include <QSize>
#include <QSizeF>

#include <cstdint>

namespace Helper {

// --- rounding, clamping, comparison ------------------------------------------

// Half away from zero in single precision (2.5 -> 3, -2.5 -> -3). NaN gives 0;
// values outside the int range saturate at its ends.
int MathRound(float x);
// x rounded to n decimals (n = 0: MathRound(x) as a float). For n > 8, or when
// x * 10^n does not fit into an int, x comes back unchanged.
float MathRound(float x, unsigned int n);

// v clamped into lo..hi; bounds given the wrong way round clamp into hi..lo.
template <typename T>
constexpr T MathClamp(T v, T lo, T hi)
{
    if (hi < lo) {
        const T t = lo;
        lo = hi;
        hi = t;
    }
    if (v < lo)
        return lo;
    if (hi < v)
        return hi;
    return v;
}

QSize MathClamp(const QSize &v, const QSize &lo, const QSize &hi);
QPoint MathClamp(const QPoint &v, const QPoint &lo, const QPoint &hi);
QPointF MathClamp(const QPointF &v, const QPointF &lo, const QPointF &hi);

// For floating point a < b ? a : b (and a > b ? a : b), so a NaN in a gives b.
template <typename T>
constexpr T MathMin(T a, T b)
{
    return a < b ? a : b;
}
template <typename T>
constexpr T MathMax(T a, T b)
{
    return a > b ? a : b;
}
template <typename T>
constexpr T MathMax(T a, T b, T c)
{
    return MathMax(MathMax(a, b), c);
}
QSize MathMin(const QSize &a, const QSize &b);
QSize MathMax(const QSize &a, const QSize &b);
QPoint MathMax(const QPoint &a, const QPoint &b);

// The int form saturates (the absolute value of INT_MIN is INT_MAX); the float
// form clears the sign bit, so -0 gives +0.
int MathAbs(int v);
float MathAbs(float v);

// int: (a + b) / 2 truncated toward zero; float: (a + b) * 0.5.
int MathMean(int a, int b);
float MathMean(float a, float b);

// |a - b| below ten single-precision epsilons.
bool MathIsEqualFlt(float a, float b);
bool MathIsEqualFlt(const QPointF &a, const QPointF &b);

// lo <= v <= hi, and false whenever lo > hi.
bool MathIsInRange(int v, int lo, int hi);
// 0 <= i < n (false for n <= 0).
bool MathIsIndexValid(int i, int n);
bool MathIsIndexValid(const QPoint &p, const QSize &s);

// The nearest multiple of step (halves away from zero); step <= 0 gives v.
// Saturates at the ends of the int range.
int MathQuantise(int v, int step);

// --- interpolation and position ----------------------------------------------

// a + (b - a) * t, clamped between a and b (so t outside 0..1 ends at a or b).
// The integer forms round the single-precision value by MathRound.
template <typename T>
T MathLerp(T a, T b, float t);
template <>
int MathLerp<int>(int a, int b, float t);
template <>
unsigned short MathLerp<unsigned short>(unsigned short a, unsigned short b, float t);
template <>
float MathLerp<float>(float a, float b, float t);
// Red, green, blue and alpha each by the int form.
template <>
QColor MathLerp<QColor>(QColor a, QColor b, float t);

// Where v lies between a and b: (v - a) / (b - a) clamped to 0..1; 0 when
// b - a is not positive.
float MathPos(float a, float b, float v);
float MathPos(int a, int b, int v);

// a, b, a as t runs 0, 0.5, 1 (t clamped to 0..1).
int MathCycle(int a, int b, float t);
QColor MathCycle(const QColor &a, const QColor &b, float t);

// v wrapped cyclically into lo..hi (period hi - lo + 1); with hi < lo only the
// clamp applies.
int MathLoop(int v, int lo, int hi);

// a / b, or the fractional part of a / b + c when c > 0, clamped to 0..1;
// 0 unless a and b are positive.
float MathLimitToMax(float a, float b, float c);

// --- distances, angles, logarithms, colours and aspect -----------------------

// Sum of the absolute red, green and blue differences (0..765); alpha ignored.
int MathDist(const QColor &a, const QColor &b);
// Euclidean distance in single precision.
float MathDist(const QPointF &a, const QPointF &b);
int MathDist(const QPoint &a, const QPoint &b);

// Direction from a to b in degrees, 0..360: 0 along +x, counter-clockwise on
// the screen (screen y points down).
float MathAngle(const QPointF &a, const QPointF &b);
// Wraps once: a >= 360 loses 360, a < 0 gains 360.
float MathNormalizeAngleDeg(float a);

// Logarithm of b to the base a; 0 unless a > 1 and b >= 1.
float MathLogB(float a, float b);

// An RGB colour scaled so that its largest channel is full; black and colours
// of other models come back unchanged. Alpha is kept.
QColor MathNormalizeColorMax(const QColor &c);

// The largest size inside a with the aspect ratio of b; a unchanged when any
// side of a or b is not positive. The integer form rounds each side, halves up.
QSizeF MathAdjustAspect(const QSizeF &a, const QSizeF &b);
QSize MathAdjustAspect(const QSize &a, const QSize &b);

// --- arrays ------------------------------------------------------------------

// Writes v into n consecutive elements; a null dst does nothing.
template <typename T>
void MemFill(T *dst, unsigned int n, const T &v)
{
    if (!dst)
        return;
    for (unsigned int i = 0; i < n; ++i)
        dst[i] = v;
}

template <typename T, unsigned int N>
void ArrFill(T (&array)[N], const T &v)
{
    MemFill(array, N, v);
}

template <typename T, unsigned int R, unsigned int C>
void ArrFill(T (&array)[R][C], const T &v)
{
    for (unsigned int r = 0; r < R; ++r)
        MemFill(array[r], C, v);
}

template <typename T>
void Swap(T &a, T &b)
{
    T t = a;
    a = b;
    b = t;
}

} // namespace Helper

#endif
