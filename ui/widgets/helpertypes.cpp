#include "ui/widgets/helpertypes.h"

#include <climits>
#include <cmath>
#include <cstdint>

namespace Helper {

namespace {

int saturatedEdge(int64_t v) { return static_cast<int>(MathClamp<int64_t>(v, INT_MIN, INT_MAX)); }

// Truncation toward zero that saturates at the ends of the int range; NaN gives 0.
int truncatedSide(double v)
{
    if (std::isnan(v))
        return 0;
    return static_cast<int>(MathClamp(std::trunc(v), static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

// The toolkit's extent (right - left + 1) of a valid rectangle, in 64 bits.
int64_t toolkitExtent(int from, int to) { return static_cast<int64_t>(to) - from + 1; }

} // namespace

template <>
SRangedRect<int> CombineRects<int>(const SRangedRect<int> &abs, const SRangedRectRel &rel)
{
    SRangedRect<int> result;
    result.CopyRange(abs);
    const float width = static_cast<float>(abs.Width());
    const float height = static_cast<float>(abs.Height());
    auto place = [](float fraction, float extent, int start) {
        return saturatedEdge(static_cast<int64_t>(MathRound(fraction * extent)) + start);
    };
    result.SetLeft(place(rel.Left(), width, abs.Left()));
    result.SetTop(place(rel.Top(), height, abs.Top()));
    result.SetRight(place(rel.Right(), width, abs.Left()));
    result.SetBottom(place(rel.Bottom(), height, abs.Top()));
    return result;
}

CSize CSizeF::ToCSize(bool bRound) const
{
    if (bRound)
        return CSize(MathRound(static_cast<float>(width())), MathRound(static_cast<float>(height())));
    return CSize(truncatedSide(width()), truncatedSide(height()));
}

bool CRect::IsGreater(const CSize &s) const
{
    if (right() < left() || bottom() < top())
        return false;
    return toolkitExtent(left(), right()) > s.width() && toolkitExtent(top(), bottom()) > s.height();
}

bool CRect::IsGreaterOrEqual(const CSize &s) const
{
    if (right() < left() || bottom() < top())
        return false;
    return toolkitExtent(left(), right()) >= s.width() && toolkitExtent(top(), bottom()) >= s.height();
}

void CRect::Clamp(const QRect &b)
{
    setLeft(MathClamp(left(), b.left(), b.right()));
    setTop(MathClamp(top(), b.top(), b.bottom()));
    setRight(MathClamp(right(), b.left(), b.right()));
    setBottom(MathClamp(bottom(), b.top(), b.bottom()));
}

void RegisterMetaTypes()
{
    // The name must be the qualified one: queued connections look it up.
    qRegisterMetaType<Helper::CRectF>("Helper::CRectF");
}

} // namespace Helper
