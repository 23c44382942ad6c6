#include "document/rawmoduledata.h"

#include <algorithm>
#include <cmath>
#include <cstring>

float SRawModuleData::Neutral(EValueFloat value)
{
    switch (value) {
    case eDENOISE_QUALITY:
    case eDENOISE_NOISE:
    case eDENOISE_COLORCLOUDS:
    case eDENOISE_BANDING:
    case eDENOISE_SMOOTH:
    case eDENOISE_HOTPIXEL:
    case eDENOISE_SHARPEN:
    case eEXPOSE_BRILLIANCE:
    case eEXPOSE_BLACKPOINT:
    case eCOLOR_ABERRATION:
    case eFX_FOG:
    case eFX_HIGHLIGHTS:
    case eFX_SEPIA:
    case eFX_GRAIN:
        return 0.0f;
    case eEXPOSE_WHITEPOINT:
        return 1.0f;
    case eDETAIL_CLARITY:
    case eDETAIL_MICRODETAIL:
        return 0.25f;
    case eWHITEBALANCE_TEMPERATURE:
        return 0.3481481f;
    default:
        return 0.5f;
    }
}

float SRawModuleData::Value(const MP_RAWADJUST_DATA &data, EValueFloat value)
{
    if (value < 0 || value >= eVALUE_FLOAT_COUNT)
        return 0.0f;
    const float v = data.slot[SlotOf(value)].f;
    if (std::isnan(v))
        return Neutral(value);
    return std::clamp(v, 0.0f, 1.0f);
}

MP_RAWADJUST_DATA SRawModuleData::NeutralBlock()
{
    MP_RAWADJUST_DATA data;
    std::memset(&data, 0, sizeof(data));
    for (int v = 0; v < eVALUE_FLOAT_COUNT; ++v)
        SetValue(data, (EValueFloat)v, Neutral((EValueFloat)v));
    return data;
}
