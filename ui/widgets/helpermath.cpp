#include "ui/widgets/helpermath.h"

#include <climits>
#include <cmath>

namespace Helper {

namespace {

int saturateToInt(int64_t v)
{
    if (v > INT_MAX)
        return INT_MAX;
    if (v < INT_MIN)
        return INT_MIN;
    return static_cast<int>(v);
}

} // namespace

int MathRound(float x)
{
    if (std::isnan(x))
        return 0;
    if (x >= 0.0f) {
        const float y = x + 0.5f;
        return y >= 2147483648.0f ? INT_MAX : static_cast<int>(y);
    }
    const float y = x - 0.5f;
    return y < -2147483648.0f ? INT_MIN : static_cast<int>(y);
}

float MathRound(float x, unsigned int n)
{
    if (n == 0)
        return static_cast<float>(MathRound(x));
    if (n > 8)
        return x;
    float p = 1.0f;
    for (unsigned int i = 0; i < n; ++i)
        p *= 10.0f; // exact up to 10^8
    const float y = x * p;
    // The scaled value must be an int (NaN and infinities fail this too).
    if (!(y > -2147483648.0f && y < 2147483647.0f))
        return x;
    const int r = y >= 0.0f ? static_cast<int>(y + 0.5f) : static_cast<int>(y - 0.5f);
    return static_cast<float>(r) / p;
}

QSize MathClamp(const QSize &v, const QSize &lo, const QSize &hi)
{
    return {MathClamp(v.width(), lo.width(), hi.width()), MathClamp(v.height(), lo.height(), hi.height())};
}

QPoint MathClamp(const QPoint &v, const QPoint &lo, const QPoint &hi)
{
    return {MathClamp(v.x(), lo.x(), hi.x()), MathClamp(v.y(), lo.y(), hi.y())};
}

QPointF MathClamp(const QPointF &v, const QPointF &lo, const QPointF &hi)
{
    return {MathClamp(v.x(), lo.x(), hi.x()), MathClamp(v.y(), lo.y(), hi.y())};
}

QSize MathMin(const QSize &a, const QSize &b)
{
    return {MathMin(a.width(), b.width()), MathMin(a.height(), b.height())};
}

QSize MathMax(const QSize &a, const QSize &b)
{
    return {MathMax(a.width(), b.width()), MathMax(a.height(), b.height())};
}

QPoint MathMax(const QPoint &a, const QPoint &b)
{
    return {MathMax(a.x(), b.x()), MathMax(a.y(), b.y())};
}

int MathAbs(int v)
{
    if (v == INT_MIN)
        return INT_MAX;
    return v < 0 ? -v : v;
}

float MathAbs(float v) { return std::fabs(v); }

int MathMean(int a, int b) { return static_cast<int>((static_cast<int64_t>(a) + b) / 2); }

float MathMean(float a, float b) { return (a + b) * 0.5f; }

bool MathIsEqualFlt(float a, float b) { return std::fabs(a - b) < 1.1920929e-6f; }

bool MathIsEqualFlt(const QPointF &a, const QPointF &b)
{
    return MathIsEqualFlt(static_cast<float>(a.x()), static_cast<float>(b.x()))
        && MathIsEqualFlt(static_cast<float>(a.y()), static_cast<float>(b.y()));
}

bool MathIsInRange(int v, int lo, int hi) { return lo <= hi && lo <= v && v <= hi; }

bool MathIsIndexValid(int i, int n) { return n > 0 && MathIsInRange(i, 0, n - 1); }

bool MathIsIndexValid(const QPoint &p, const QSize &s)
{
    return MathIsIndexValid(p.x(), s.width()) && MathIsIndexValid(p.y(), s.height());
}

int MathQuantise(int v, int step)
{
    if (step <= 0)
        return v;
    const int q = MathRound(static_cast<float>(v) / static_cast<float>(step));
    return saturateToInt(static_cast<int64_t>(q) * step);
}

template <>
int MathLerp<int>(int a, int b, float t)
{
    const float span = static_cast<float>(static_cast<int64_t>(b) - a);
    return MathClamp(MathRound(static_cast<float>(a) + span * t), a, b);
}

template <>
unsigned short MathLerp<unsigned short>(unsigned short a, unsigned short b, float t)
{
    return static_cast<unsigned short>(MathLerp<int>(a, b, t));
}

template <>
float MathLerp<float>(float a, float b, float t)
{
    return MathClamp(a + (b - a) * t, a, b);
}

template <>
QColor MathLerp<QColor>(QColor a, QColor b, float t)
{
    return QColor(MathLerp<int>(a.red(), b.red(), t), MathLerp<int>(a.green(), b.green(), t),
                  MathLerp<int>(a.blue(), b.blue(), t), MathLerp<int>(a.alpha(), b.alpha(), t));
}

float MathPos(float a, float b, float v)
{
    const float span = b - a;
    if (!(span > 0.0f))
        return 0.0f;
    return MathClamp((v - a) / span, 0.0f, 1.0f);
}

float MathPos(int a, int b, int v)
{
    const int64_t span = static_cast<int64_t>(b) - a;
    if (span <= 0)
        return 0.0f;
    const float pos = static_cast<float>(static_cast<int64_t>(v) - a) / static_cast<float>(span);
    return MathClamp(pos, 0.0f, 1.0f);
}

namespace {

float cycleFraction(float t)
{
    t = MathClamp(t, 0.0f, 1.0f);
    return t <= 0.5f ? 2.0f * t : 1.0f - 2.0f * (t - 0.5f);
}

} // namespace

int MathCycle(int a, int b, float t) { return MathLerp<int>(a, b, cycleFraction(t)); }

QColor MathCycle(const QColor &a, const QColor &b, float t) { return MathLerp<QColor>(a, b, cycleFraction(t)); }

int MathLoop(int v, int lo, int hi)
{
    const int64_t period = static_cast<int64_t>(hi) - lo + 1;
    int64_t offset = 0;
    if (period > 0 && !(lo <= v && v <= hi)) {
        if (v < lo) {
            const float q = static_cast<float>(static_cast<int64_t>(lo) - v) / static_cast<float>(period);
            offset = period * static_cast<int64_t>(std::ceil(q));
        } else {
            const float q = static_cast<float>(static_cast<int64_t>(hi) - v) / static_cast<float>(period);
            offset = period * static_cast<int64_t>(std::floor(q));
        }
    }
    // The single-precision quotient can miss by a period for huge values;
    // the clamp keeps the result inside the interval all the same.
    return static_cast<int>(MathClamp<int64_t>(static_cast<int64_t>(v) + offset, lo, hi));
}

float MathLimitToMax(float a, float b, float c)
{
    float r = 0.0f;
    if (a > 0.0f && b > 0.0f) {
        r = a / b;
        if (c > 0.0f) {
            const float q = a / b + c;
            r = q - std::floor(q);
        }
    }
    return MathClamp(r, 0.0f, 1.0f);
}

int MathDist(const QColor &a, const QColor &b)
{
    return MathAbs(a.red() - b.red()) + MathAbs(a.green() - b.green()) + MathAbs(a.blue() - b.blue());
}

float MathDist(const QPointF &a, const QPointF &b)
{
    const float dx = static_cast<float>(b.x() - a.x());
    const float dy = static_cast<float>(b.y() - a.y());
    return std::sqrt(dx * dx + dy * dy);
}

int MathDist(const QPoint &a, const QPoint &b) { return MathRound(MathDist(QPointF(a), QPointF(b))); }

float MathAngle(const QPointF &a, const QPointF &b)
{
    const float dy = -static_cast<float>(b.y() - a.y());
    const float dx = static_cast<float>(b.x() - a.x());
    return MathNormalizeAngleDeg(std::atan2(dy, dx) * 57.295776f);
}

float MathNormalizeAngleDeg(float a)
{
    if (a >= 0.0f)
        return a >= 360.0f ? a - 360.0f : a;
    return a + 360.0f;
}

float MathLogB(float a, float b)
{
    if (a > 1.0f && b >= 1.0f)
        return std::log(b) / std::log(a);
    return 0.0f;
}

QColor MathNormalizeColorMax(const QColor &c)
{
    if (c.spec() != QColor::Rgb)
        return c;
    const float r = c.redF(), g = c.greenF(), b = c.blueF();
    const float m = MathMax(r, g, b);
    if (!(m > 0.0f))
        return c;
    return QColor::fromRgbF(MathClamp(r / m, 0.0f, 1.0f), MathClamp(g / m, 0.0f, 1.0f),
                            MathClamp(b / m, 0.0f, 1.0f), c.alphaF());
}

QSizeF MathAdjustAspect(const QSizeF &a, const QSizeF &b)
{
    if (!(a.width() > 0 && a.height() > 0 && b.width() > 0 && b.height() > 0))
        return a;
    const float rb = static_cast<float>(b.width() / b.height());
    const float ra = static_cast<float>(a.width() / a.height());
    // The single-precision ratios may overshoot a by a rounding step; the
    // result never leaves a.
    if (ra > rb)
        return {MathMin(static_cast<double>(rb) * a.height(), a.width()), a.height()};
    if (ra < rb)
        return {a.width(), MathMin(a.width() / static_cast<double>(rb), a.height())};
    return a;
}

QSize MathAdjustAspect(const QSize &a, const QSize &b)
{
    const QSizeF r = MathAdjustAspect(QSizeF(a), QSizeF(b));
    return {static_cast<int>(std::floor(r.width() + 0.5)), static_cast<int>(std::floor(r.height() + 0.5))};
}

} // namespace Helper
