// The RAW adjustment value block: the engine's record (MP_RAWADJUST_DATA)
// addressed by value names. A float value k lies in slot k for k 0..5, in
// slot k + 1 for 6..66, k + 2 for 67..70 and k + 4 for 71..74; the two flags
// sit in slots 68 and 79.
//
// Blocks come from profile files, so every value read for a computation
// passes through Value(): clamped to 0..1, and a value that is not a number
// reads as its neutral setting.
//
// As an object the block is what the RAW adjustment dialog edits and what a
// camera profile stores: the record first, unchanged (so its first 320 bytes
// go to the engine as they are), then the profile's name, the hash that ties
// it to its file and the version of the stored form. Member values are
// relative (0..1) and clamped on every write and read.
//
// Profile files hold only the values that are active for the current image.
// Which those are is known to the RAW adjustment window's value container,
// which installs itself as the value query; without a query nothing counts
// as active: Store writes the header alone and Restore leaves every value at
// 0 or false.
#ifndef TAVINOR_RAWMODULEDATA_H
#define TAVINOR_RAWMODULEDATA_H

#include "MP_rawadjust.h"

#include <QString>

#include <cstddef>

class QSettings;

struct SRawModuleData : MP_RAWADJUST_DATA {
    enum EValueFloat : int {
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
    enum EValueBool : int { eDISTORTION_AUTOFIT = 0, ePANORAMA_MODE, eVALUE_BOOL_COUNT };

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

    // --- the block as an object ------------------------------------------------
    static constexpr const char *pcHEADER_SECTION = "Header";
    static constexpr const char *pcPARAM_SECTION = "Param";

    // Whether a value takes part in storing and restoring.
    class IValueQuery
    {
    public:
        virtual ~IValueQuery() = default;
        virtual bool IsValueActive(EValueFloat value) const = 0;
        virtual bool IsValueActive(EValueBool value) const = 0;
    };
    // Installs the query (borrowed; null removes it).
    static void SetValueQuery(const IValueQuery *query);
    static const IValueQuery *GetValueQuery();

    // Reserved slots 0, then Clr().
    SRawModuleData();
    SRawModuleData(const SRawModuleData &) = default;
    SRawModuleData &operator=(const SRawModuleData &) = default;

    // Version 1.0, name and hash not set, every value 0, both flags false;
    // the reserved slots stay as they are.
    void Clr();
    // The whole record of other (all 80 slots); the header stays.
    void CopySettings(const SRawModuleData &other);

    // The value's slot; null for a number outside the enumeration.
    float *GetValuePtr(EValueFloat value);
    int *GetValuePtr(EValueBool value);
    // Clamped to 0..1 (0 outside the enumeration or for a slot that holds no number).
    float GetValue(EValueFloat value) const;
    // Clamped to 0..1 (a value that is no number stores 0); nothing outside the enumeration.
    void SetValue(EValueFloat value, float v);
    bool GetValue(EValueBool value) const;
    void SetValue(EValueBool value, bool on);
    // The enumerator's name, which is also its settings key; "___UNKNOWN___"
    // outside the enumeration.
    QString GetValueName(EValueFloat value) const;
    QString GetValueName(EValueBool value) const;

    // Every float value equal within MathIsEqualFlt, then both flags equal;
    // the header and the reserved slots are not compared.
    bool AreSettingsEqual(const SRawModuleData &other) const;
    // A name is set, the hash is the given one, the major version above 0;
    // the first failure is reported on standard output.
    bool IsValid(const QString &hash) const;

    // The header, then every active value into the group "Param"; keys of
    // inactive values keep what the file holds.
    void Store(QSettings &settings) const;
    // Clr(), the header (missing versions 0, missing texts not set), then
    // every active value (fallback's where the key is missing); inactive
    // values take the fallback's.
    void Restore(const QSettings &settings, const SRawModuleData &fallback);
    void WriteToSettings(EValueFloat value, QSettings &settings) const;
    void WriteToSettings(EValueBool value, QSettings &settings) const;
    void ReadFromSettings(EValueFloat value, const QSettings &settings, const SRawModuleData &fallback);
    void ReadFromSettings(EValueBool value, const QSettings &settings, const SRawModuleData &fallback);
    // The key's content as a number (older files' float variants and plain
    // text alike); the default when the key is missing, 0 when it holds no
    // finite number.
    static float ReadFromSettings(const QSettings &settings, const QString &key, float fallback);
    // "true"/"false" or a number; the default when missing, false when it is neither.
    static bool ReadFromSettings(const QSettings &settings, const QString &key, bool fallback);

    QString strName;
    QString strHash;
    int iVersionMajor = 1;
    int iVersionMinor = 0;
};

static_assert(sizeof(MP_RAWADJUST_DATA) == 320);
static_assert(offsetof(MP_RAWADJUST_DATA, slot[68]) == 272);
static_assert(offsetof(MP_RAWADJUST_DATA, slot[75]) == 300);
static_assert(offsetof(MP_RAWADJUST_DATA, slot[79]) == 316);
static_assert(SRawModuleData::SlotOf(SRawModuleData::eDISTORTION_AUTOFIT) == 68);
static_assert(SRawModuleData::SlotOf(SRawModuleData::ePANORAMA_MODE) == 79);

static_assert(SRawModuleData::SlotOf(SRawModuleData::eDENOISE_COLORCLOUDS) == 7);
static_assert(SRawModuleData::SlotOf(SRawModuleData::eDISTORTION_SCROLLV) == 67);
static_assert(SRawModuleData::SlotOf(SRawModuleData::eFX_FOG) == 69);
static_assert(SRawModuleData::SlotOf(SRawModuleData::eFX_GRAIN) == 72);
static_assert(SRawModuleData::SlotOf(SRawModuleData::eFX_ND_TOP) == 75);
static_assert(SRawModuleData::SlotOf(SRawModuleData::eFX_ND_RIGHT) == 78);

#endif
