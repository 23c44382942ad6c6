// The six deghost settings that the HDR operator dock and the RAW
// development window keep in step, as one plain record, and the small
// interface through which the dock reaches that window (installed by the
// window when it exists; until then NullDeGhostPeer answers from the window's
// published load options and sends nothing).
#ifndef TAVINOR_DEGHOSTVALUES_H
#define TAVINOR_DEGHOSTVALUES_H

#include "document/loaddevelopment.h"

struct SDeGhostValues {
    bool bGroup = false;      // deghost group checked
    bool bLocal = false;      // "use local MTB"
    int iMethod = 2;          // local method 0..3
    float fIntensity = 1.0f;  // relative 0..1
    float fSharpness = 0.5f;  // relative 0..1
    bool bPanorama = false;
};

class IDeGhostPeer
{
public:
    virtual ~IDeGhostPeer() = default;
    virtual SDeGhostValues GetDeGhostValues() const = 0;
    // SetDeGhostValuesFromHDROperator: a direct copy of all six values.
    virtual void SetDeGhostValuesFromHDROperator(const SDeGhostValues &values) = 0;
};

// No RAW development window yet: the values it published last in the load
// options (method and panorama at their defaults); nothing is sent.
class NullDeGhostPeer : public IDeGhostPeer
{
public:
    SDeGhostValues GetDeGhostValues() const override
    {
        const SLoadDevelopmentOptions options = GetLoadDevelopmentOptions();
        SDeGhostValues values;
        values.bGroup = options.bDeGhost;
        values.bLocal = options.bDeGhostLocal;
        values.fIntensity = options.fDeGhostBlend;
        values.fSharpness = options.fDeGhost;
        return values;
    }
    void SetDeGhostValuesFromHDROperator(const SDeGhostValues &) override {}
};

#endif
