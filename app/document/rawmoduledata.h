// The RAW adjustment value block: the engine's record (MP_RAWADJUST_DATA)
// addressed by value names. A float value k lies in slot k for k 0..5, in
// slot k + 1 for 6..66, k + 2 for 67..70 and k + 4 for 71..74; the two flags
// sit in slots 68 and 79.
//
// Blocks come from profile files, so every value read for a computation
// passes through Value(): clamped to 0..1, and a value that is not a number
// reads as its neutral setting.
#ifndef TAVINOR_RAWMODULEDATA_H
#define TAVINOR_RAWMODULEDATA_H

#include "MP_rawadjust.h"

struct SRawModuleData : MP_RAWADJUST_DATA {
    enum EValueFloat {
        eWHITEBALANCE_TEMPERATURE = 0,
        eWHITEBALANCE_RED,
        eWHITEBALANCE_GREEN,
        eWHITEBALANCE_BLUE,
        eDENOISE_QUALITY,
        eDENOISE_NOISE,
        eDENOISE_COLORCLOUDS,
        eDENOISE_BANDING,
        eDENOISE_SMOOTH,
        eDENOISE_HOTPIXEL,
        eDENOISE_SHARPEN,
        eCOLORBALANCE_CR,
        eCOLORBALANCE_MG,
        eCOLORBALANCE_YB,
        eCOLORBALANCE_WHITE,
        eCOLORBALANCE_WHITE_CR,
        eCOLORBALANCE_WHITE_MG,
        eCOLORBALANCE_WHITE_YB,
        eCOLORBALANCE_BLACK,
        eCOLORBALANCE_BLACK_CR,
        eCOLORBALANCE_BLACK_MG,
        eCOLORBALANCE_BLACK_YB,
        eEXPOSE_BRILLIANCE,
        eEXPOSE_GAMMA,
        eEXPOSE_DYN_BRIGHTNESS,
        eEXPOSE_CONTRAST,
        eEXPOSE_SHADOWS,
        eEXPOSE_LIGHTS,
        eEXPOSE_BLACKPOINT,
        eEXPOSE_WHITEPOINT,
        eDETAIL_CLARITY,
        eDETAIL_CLARITY_SHADOWS,
        eDETAIL_CLARITY_MIDTONES,
        eDETAIL_CLARITY_LIGHTS,
        eDETAIL_MICRODETAIL,
        eDETAIL_MICRODETAIL_SHADOWS,
        eDETAIL_MICRODETAIL_MIDTONES,
        eDETAIL_MICRODETAIL_LIGHTS,
        eCOLOR_CA_GREEN,
        eCOLOR_CA_BLUE,
        eCOLOR_CA_RED,
        eCOLOR_ABERRATION,
        eCOLOR_DYNAMIC,
        eCOLOR_INTENSITY,
        eCOLOR_SHADOWS,
        eCOLOR_LIGHTS,
        ePALETTE_RED,
        ePALETTE_ORANGE,
        ePALETTE_YELLOW,
        ePALETTE_GREEN,
        ePALETTE_CYAN,
        ePALETTE_BLUE,
        ePALETTE_PURPLE,
        ePALETTE_MAGENTA,
        eDISTORTION_VIGNETTE,
        eDISTORTION_LENS,
        eDISTORTION_ROTATE,
        eDISTORTION_VERTICAL,
        eDISTORTION_HORIZONTAL,
        eDISTORTION_ZOOM,
        eDISTORTION_TRAPEZH,
        eDISTORTION_TRAPEZV,
        eDISTORTION_STRETCHV,
        eDISTORTION_STRETCHH,
        eDISTORTION_ASPECT,
        eDISTORTION_SCROLLH,
        eDISTORTION_SCROLLV,
        eFX_FOG,
        eFX_HIGHLIGHTS,
        eFX_SEPIA,
        eFX_GRAIN,
        eFX_ND_TOP,
        eFX_ND_BOTTOM,
        eFX_ND_LEFT,
        eFX_ND_RIGHT,
        eVALUE_FLOAT_COUNT
    };
    enum EValueBool { eDISTORTION_AUTOFIT = 0, ePANORAMA_MODE, eVALUE_BOOL_COUNT };

    // Slot of a value in the record.
    static constexpr int SlotOf(EValueFloat value)
    {
        return value <= eDENOISE_NOISE ? value
               : value <= eDISTORTION_SCROLLV ? value + 1
               : value <= eFX_GRAIN         ? value + 2
                                             : value + 4;
    }
    static constexpr int SlotOf(EValueBool value) { return value == eDISTORTION_AUTOFIT ? 68 : 79; }

    // The value's setting that changes nothing: 0 for the denoise values,
    // brilliance, black point, aberration, fog, highlights, sepia and grain;
    // 1 for the white point; 0.25 for clarity and micro detail; 0.3481481
    // for the colour temperature; 0.5 for the rest.
    static float Neutral(EValueFloat value);

    // The stored value clamped to 0..1; not a number gives the neutral value.
    static float Value(const MP_RAWADJUST_DATA &data, EValueFloat value);
    static bool Flag(const MP_RAWADJUST_DATA &data, EValueBool value) { return data.slot[SlotOf(value)].i != 0; }
    static void SetValue(MP_RAWADJUST_DATA &data, EValueFloat value, float v) { data.slot[SlotOf(value)].f = v; }
    static void SetFlag(MP_RAWADJUST_DATA &data, EValueBool value, bool on) { data.slot[SlotOf(value)].i = on ? 1 : 0; }
    // A block with every value at its neutral setting and both flags off.
    static MP_RAWADJUST_DATA NeutralBlock();
};

static_assert(SRawModuleData::SlotOf(SRawModuleData::eDENOISE_COLORCLOUDS) == 7);
static_assert(SRawModuleData::SlotOf(SRawModuleData::eDISTORTION_SCROLLV) == 67);
static_assert(SRawModuleData::SlotOf(SRawModuleData::eFX_FOG) == 69);
static_assert(SRawModuleData::SlotOf(SRawModuleData::eFX_GRAIN) == 72);
static_assert(SRawModuleData::SlotOf(SRawModuleData::eFX_ND_TOP) == 75);
static_assert(SRawModuleData::SlotOf(SRawModuleData::eFX_ND_RIGHT) == 78);

#endif
