#include "stack/stencildata.h"

#include <algorithm>
#include <iterator>

namespace {

// Clamp that keeps a value that is not a number at the lower end.
float clampTo(float v, float low, float high) { return v >= low ? (v <= high ? v : high) : low; }

} // namespace

void SStencilData::Reset()
{
    bFindBestMatch = true;
    fRadiusRel = 0.025f;
    fOpacity = 1.0f;
    DstPosRel = QPointF(0.5, 0.5);
    SrcPosRel = QPointF(0.5, 0.5);
}

float SStencilData::RadiusRelToPercent(float r)
{
    r = clampTo(r, fRADIUS_REL_MIN, fRADIUS_REL_MAX);
    return clampTo((r - fRADIUS_REL_MIN) / fRADIUS_REL_SPAN, 0.0f, 1.0f);
}

float SStencilData::PercentToRadiusRel(float p)
{
    p = clampTo(p, 0.0f, 1.0f);
    return clampTo(p * fRADIUS_REL_SPAN + fRADIUS_REL_MIN, fRADIUS_REL_MIN, fRADIUS_REL_MAX);
}

void SStencilRawData::Reset()
{
    uiCount = 0;
    std::fill(std::begin(afDstX), std::end(afDstX), 0.0f);
    std::fill(std::begin(afDstY), std::end(afDstY), 0.0f);
    std::fill(std::begin(afSrcX), std::end(afSrcX), 0.0f);
    std::fill(std::begin(afSrcY), std::end(afSrcY), 0.0f);
    std::fill(std::begin(afRadiusRel), std::end(afRadiusRel), 0.0f);
}
