// Small value types with which the editors and tool windows keep positions,
// selections and image sizes inside known limits: ranges, values clamped into
// their range, points and rectangles of such values, their relative forms
// (fractions 0..1 of some absolute extent), the toolkit's size, point and
// rectangle types under Helper names, and the image metric. All are plain
// values: copied by value, no heap memory, no ownership of what they point to.
//
// Clamping follows MathClamp: bounds given the wrong way round still clamp
// into the interval between them. A fresh ranged value, point or rectangle has
// the range 0..0, so every value written to it stays 0 until a range is set.
#ifndef TAVINOR_UI_WIDGETS_HELPERTYPES_H
#define TAVINOR_UI_WIDGETS_HELPERTYPES_H

#include "ui/widgets/helpermath.h"

#include <QMetaType>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QSize>
#include <QSizeF>

#include <limits>
#include <type_traits>

namespace Helper {

// --- ranges ------------------------------------------------------------------

// Minimum and maximum, stored as given (nothing orders them).
template <typename T>
struct SRange {
    SRange() = default;
    SRange(T min, T max) : m_Min(min), m_Max(max) {}

    void Set(const SRange &other) { *this = other; }
    void Set(T min, T max)
    {
        m_Min = min;
        m_Max = max;
    }
    void Clr() { Set(T(0), T(0)); }
    T Min() const { return m_Min; }
    T Max() const { return m_Max; }

private:
    T m_Min = T(0);
    T m_Max = T(0);
};

template <typename T>
struct SRange2D {
    SRange2D() = default;
    SRange2D(const SRange<T> &x, const SRange<T> &y) : m_X(x), m_Y(y) {}

    const SRange<T> &X() const { return m_X; }
    const SRange<T> &Y() const { return m_Y; }
    void Set(const SRange<T> &x, const SRange<T> &y)
    {
        m_X = x;
        m_Y = y;
    }
    void Clr()
    {
        m_X.Clr();
        m_Y.Clr();
    }

private:
    SRange<T> m_X;
    SRange<T> m_Y;
};

// --- ranged value, point and rectangle ---------------------------------------

// A value that always equals its own clamp into its range.
template <typename T>
struct SRangedValue {
    SRangedValue() = default;

    void Set(T v)
    {
        m_Value = v;
        Normalise();
    }
    T operator=(T v)
    {
        Clr();
        Set(v);
        return m_Value;
    }
    void Clr() { Set(T(0)); }
    void Normalise() { m_Value = MathClamp(m_Value, m_Range.Min(), m_Range.Max()); }
    void SetRange(const SRange<T> &r)
    {
        m_Range = r;
        Normalise();
    }
    const SRange<T> &GetRange() const { return m_Range; }
    T Get() const { return m_Value; }
    operator T() const { return m_Value; }

private:
    T m_Value = T(0);
    SRange<T> m_Range;
};

template <typename T>
struct SRangedPoint {
    SRangedPoint() = default;

    const SRangedValue<T> &X() const { return m_X; }
    const SRangedValue<T> &Y() const { return m_Y; }
    void SetX(T v) { m_X = v; }
    void SetY(T v) { m_Y = v; }
    void Set(T x, T y)
    {
        SetX(x);
        SetY(y);
    }
    void Clr() { Set(T(0), T(0)); }
    void SetXRange(const SRange<T> &r) { m_X.SetRange(r); }
    void SetYRange(const SRange<T> &r) { m_Y.SetRange(r); }
    const SRange<T> &GetXRange() const { return m_X.GetRange(); }
    const SRange<T> &GetYRange() const { return m_Y.GetRange(); }
    void SetRange(const SRange2D<T> &r)
    {
        SetXRange(r.X());
        SetYRange(r.Y());
    }
    void SetRange(T xMin, T xMax, T yMin, T yMax)
    {
        SetXRange(SRange<T>(xMin, xMax));
        SetYRange(SRange<T>(yMin, yMax));
    }

    operator QPoint() const
        requires std::is_integral_v<T>
    {
        return QPoint(m_X.Get(), m_Y.Get());
    }
    // Coordinates only; the ranges are not compared.
    bool operator==(const SRangedPoint &o) const
        requires std::is_integral_v<T>
    {
        return m_X.Get() == o.m_X.Get() && m_Y.Get() == o.m_Y.Get();
    }

private:
    SRangedValue<T> m_X;
    SRangedValue<T> m_Y;
};

// Two ranged corners. The range setters set both corners alike; nothing keeps
// Left at or below Right or Top at or below Bottom.
template <typename T>
struct SRangedRect {
    SRangedRect() = default;

    T Left() const { return m_TopLeft.X(); }
    T Top() const { return m_TopLeft.Y(); }
    T Right() const { return m_BottomRight.X(); }
    T Bottom() const { return m_BottomRight.Y(); }
    void SetLeft(T v) { m_TopLeft.SetX(v); }
    void SetTop(T v) { m_TopLeft.SetY(v); }
    void SetRight(T v) { m_BottomRight.SetX(v); }
    void SetBottom(T v) { m_BottomRight.SetY(v); }
    void Set(T l, T t, T r, T b)
    {
        SetLeft(l);
        SetTop(t);
        SetRight(r);
        SetBottom(b);
    }
    void Clr() { Set(T(0), T(0), T(0), T(0)); }

    void SetXRange(const SRange<T> &r)
    {
        m_TopLeft.SetXRange(r);
        m_BottomRight.SetXRange(r);
    }
    void SetYRange(const SRange<T> &r)
    {
        m_TopLeft.SetYRange(r);
        m_BottomRight.SetYRange(r);
    }
    void SetRange(const SRange<T> &x, const SRange<T> &y)
    {
        SetXRange(x);
        SetYRange(y);
    }
    const SRange<T> &GetXRange() const { return m_TopLeft.GetXRange(); }
    const SRange<T> &GetYRange() const { return m_TopLeft.GetYRange(); }
    SRange2D<T> GetRange() const { return SRange2D<T>(GetXRange(), GetYRange()); }
    void CopyRange(const SRangedRect &o)
    {
        SetXRange(o.GetXRange());
        SetYRange(o.GetYRange());
    }
    // The current extent becomes the range of both corners.
    void InheritRange()
    {
        const SRange<T> x(Left(), Right());
        const SRange<T> y(Top(), Bottom());
        SetRange(x, y);
    }
    // The corners move to the ends of their ranges.
    void Maximise()
    {
        m_TopLeft.Set(GetXRange().Min(), GetYRange().Min());
        m_BottomRight.Set(m_BottomRight.GetXRange().Max(), m_BottomRight.GetYRange().Max());
    }

    // Right - Left and Bottom - Top, never negative (no +1, unlike QRect);
    // formed in 64 bits and capped at the largest T.
    T Width() const
        requires std::is_integral_v<T>
    {
        return extent(Left(), Right());
    }
    T Height() const
        requires std::is_integral_v<T>
    {
        return extent(Top(), Bottom());
    }
    bool IsEmpty() const
        requires std::is_integral_v<T>
    {
        return Width() == 0 || Height() == 0;
    }
    // Corners (Left, Top) and (Right, Bottom): the QRect is one wider and
    // one higher than Width() and Height().
    operator QRect() const
        requires std::is_integral_v<T>
    {
        return QRect(QPoint(Left(), Top()), QPoint(Right(), Bottom()));
    }
    bool operator==(const SRangedRect &o) const
        requires std::is_integral_v<T>
    {
        return m_TopLeft == o.m_TopLeft && m_BottomRight == o.m_BottomRight;
    }

private:
    static T extent(T from, T to)
    {
        const long long d = static_cast<long long>(to) - static_cast<long long>(from);
        return static_cast<T>(MathClamp<long long>(d, 0, static_cast<long long>(std::numeric_limits<T>::max())));
    }

    SRangedPoint<T> m_TopLeft;
    SRangedPoint<T> m_BottomRight;
};

// --- relative forms: every write clamped into 0..1 ---------------------------

struct SRangedValueRel : SRangedValue<float> {
    SRangedValueRel() { SetRange(SRange<float>(0.0f, 1.0f)); }
    SRangedValueRel(float v) : SRangedValueRel() { Set(v); }
    SRangedValueRel &operator=(float v)
    {
        SRangedValue<float>::operator=(v);
        return *this;
    }
};

struct SRangedPointRel : SRangedPoint<float> {
    SRangedPointRel() { SetRange(0.0f, 1.0f, 0.0f, 1.0f); }
    SRangedPointRel(float x, float y) : SRangedPointRel() { Set(x, y); }
};

struct SRangedRectRel : SRangedRect<float> {
    SRangedRectRel() { SetRange(SRange<float>(0.0f, 1.0f), SRange<float>(0.0f, 1.0f)); }
};

// Places rel into abs: each edge is the absolute start plus the rounded
// product of the relative edge and the absolute width or height, clamped into
// the ranges of abs. A relative right edge of 1 lands on abs.Right().
template <typename T>
SRangedRect<T> CombineRects(const SRangedRect<T> &abs, const SRangedRectRel &rel);

template <>
SRangedRect<int> CombineRects<int>(const SRangedRect<int> &abs, const SRangedRectRel &rel);

// --- the toolkit's types under Helper names ----------------------------------

struct CSize : QSize {
    using QSize::QSize;
    CSize() = default;
    CSize(const QSize &s) : QSize(s) {}
};

struct CSizeF : QSizeF {
    using QSizeF::QSizeF;
    CSizeF() = default;
    CSizeF(const QSizeF &s) : QSizeF(s) {}

    bool IsGreater(const QSizeF &o) const { return width() > o.width() && height() > o.height(); }
    bool IsGreaterOrEqual(const QSizeF &o) const { return width() >= o.width() && height() >= o.height(); }
    // bRound: each side in single precision, rounded half away from zero;
    // else truncated toward zero.
    CSize ToCSize(bool bRound) const;
};

struct CPoint : QPoint {
    using QPoint::QPoint;
    CPoint() = default;
    CPoint(const QPoint &p) : QPoint(p) {}
};

struct CRect : QRect {
    using QRect::QRect;
    CRect() = default;
    CRect(const QRect &r) : QRect(r) {}

    // False for an invalid rectangle; else the toolkit width and height
    // (right - left + 1) compared with s.
    bool IsGreater(const CSize &s) const;
    bool IsGreaterOrEqual(const CSize &s) const;
    // Each edge clamped into b, in the order left, top, right, bottom.
    void Clamp(const QRect &b);
};

struct CRectF : QRectF {
    using QRectF::QRectF;
    CRectF() = default;
    CRectF(const QRectF &r) : QRectF(r) {}
};

inline CSize MathMax(const CSize &a, const CSize &b) { return CSize(MathMax(QSize(a), QSize(b))); }

// --- image metric ------------------------------------------------------------

// A 16-bit sample buffer (not owned) and its size.
struct SImageMetric {
    SImageMetric() = default;
    SImageMetric(unsigned short *buffer, const CSize &size) { Set(buffer, size); }

    void Reset()
    {
        m_pBuffer = nullptr;
        m_Size = CSize(0, 0);
    }
    void Set(unsigned short *buffer, const CSize &size)
    {
        Reset();
        m_pBuffer = buffer;
        m_Size = size;
    }
    bool IsValid() const { return m_pBuffer && m_Size.width() > 0 && m_Size.height() > 0; }
    bool operator==(const SImageMetric &o) const
    {
        return m_pBuffer == o.m_pBuffer && m_Size.width() == o.m_Size.width() && m_Size.height() == o.m_Size.height();
    }

    unsigned short *m_pBuffer = nullptr;
    CSize m_Size{0, 0};
};

// Registers the types that travel in queued signals (Helper::CRectF). The
// application object calls it once; calling it again does no harm.
void RegisterMetaTypes();

} // namespace Helper

Q_DECLARE_METATYPE(Helper::CRectF)

#endif
