// Clone-stencil records. SStencilData is one stencil as the stencil window
// keeps it per slot and the project file stores it; SStencilRawData packs the
// valid stencils into the flat arrays the engine's copy takes
// (MP_UI_StencilCopyAll: destination x, destination y, radius, source x,
// source y). Both are plain values.
#ifndef TAVINOR_STENCILDATA_H
#define TAVINOR_STENCILDATA_H

#include <QPointF>

struct SStencilData {
    static constexpr float fRADIUS_REL_MIN = 0.009f;
    static constexpr float fRADIUS_REL_MAX = 0.05f;
    static constexpr float fRADIUS_REL_SPAN = 0.041f;

    SStencilData()
        : DstPosRel(0.0, 0.0), SrcPosRel(0.0, 0.0)
    {
        Reset();
    }
    // Best match on, radius 0.025, opacity 1, both centres (0.5, 0.5).
    void Reset();

    // Radius and the slider fraction 0..1 shown for it, each clamped.
    static float RadiusRelToPercent(float r);
    static float PercentToRadiusRel(float p);

    bool bFindBestMatch;
    float fRadiusRel;  // relative to the shorter image side
    float fOpacity;    // kept and stored; the copy always works at full strength
    QPointF DstPosRel; // destination centre, relative to width and height
    QPointF SrcPosRel; // source centre
};

struct SStencilRawData {
    static constexpr unsigned int kCapacity = 200;

    SStencilRawData() { Reset(); }
    // No entry, every array 0.
    void Reset();

    unsigned int uiCount;
    float afDstX[kCapacity];
    float afDstY[kCapacity];
    float afSrcX[kCapacity];
    float afSrcY[kCapacity];
    float afRadiusRel[kCapacity];
};

#endif
