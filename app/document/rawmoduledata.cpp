#include "document/rawmoduledata.h"

#include "core/settingsvalue.h"
#include "core/textmarkers.h"

#include <QSettings>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

const char *const kFloatNames[SRawModuleData::eVALUE_FLOAT_COUNT] = {
    "eWHITEBALANCE_TEMPERATURE",
    "eWHITEBALANCE_RED",
    "eWHITEBALANCE_GREEN",
    "eWHITEBALANCE_BLUE",
    "eDENOISE_QUALITY",
    "eDENOISE_NOISE",
    "eDENOISE_COLORCLOUDS",
    "eDENOISE_BANDING",
    "eDENOISE_SMOOTH",
    "eDENOISE_HOTPIXEL",
    "eDENOISE_SHARPEN",
    "eCOLORBALANCE_CR",
    "eCOLORBALANCE_MG",
    "eCOLORBALANCE_YB",
    "eCOLORBALANCE_WHITE",
    "eCOLORBALANCE_WHITE_CR",
    "eCOLORBALANCE_WHITE_MG",
    "eCOLORBALANCE_WHITE_YB",
    "eCOLORBALANCE_BLACK",
    "eCOLORBALANCE_BLACK_CR",
    "eCOLORBALANCE_BLACK_MG",
    "eCOLORBALANCE_BLACK_YB",
    "eEXPOSE_BRILLIANCE",
    "eEXPOSE_GAMMA",
    "eEXPOSE_DYN_BRIGHTNESS",
    "eEXPOSE_CONTRAST",
    "eEXPOSE_SHADOWS",
    "eEXPOSE_LIGHTS",
    "eEXPOSE_BLACKPOINT",
    "eEXPOSE_WHITEPOINT",
    "eDETAIL_CLARITY",
    "eDETAIL_CLARITY_SHADOWS",
    "eDETAIL_CLARITY_MIDTONES",
    "eDETAIL_CLARITY_LIGHTS",
    "eDETAIL_MICRODETAIL",
    "eDETAIL_MICRODETAIL_SHADOWS",
    "eDETAIL_MICRODETAIL_MIDTONES",
    "eDETAIL_MICRODETAIL_LIGHTS",
    "eCOLOR_CA_GREEN",
    "eCOLOR_CA_BLUE",
    "eCOLOR_CA_RED",
    "eCOLOR_ABERRATION",
    "eCOLOR_DYNAMIC",
    "eCOLOR_INTENSITY",
    "eCOLOR_SHADOWS",
    "eCOLOR_LIGHTS",
    "ePALETTE_RED",
    "ePALETTE_ORANGE",
    "ePALETTE_YELLOW",
    "ePALETTE_GREEN",
    "ePALETTE_CYAN",
    "ePALETTE_BLUE",
    "ePALETTE_PURPLE",
    "ePALETTE_MAGENTA",
    "eDISTORTION_VIGNETTE",
    "eDISTORTION_LENS",
    "eDISTORTION_ROTATE",
    "eDISTORTION_VERTICAL",
    "eDISTORTION_HORIZONTAL",
    "eDISTORTION_ZOOM",
    "eDISTORTION_TRAPEZH",
    "eDISTORTION_TRAPEZV",
    "eDISTORTION_STRETCHV",
    "eDISTORTION_STRETCHH",
    "eDISTORTION_ASPECT",
    "eDISTORTION_SCROLLH",
    "eDISTORTION_SCROLLV",
    "eFX_FOG",
    "eFX_HIGHLIGHTS",
    "eFX_SEPIA",
    "eFX_GRAIN",
    "eFX_ND_TOP",
    "eFX_ND_BOTTOM",
    "eFX_ND_LEFT",
    "eFX_ND_RIGHT",
};
const char *const kBoolNames[SRawModuleData::eVALUE_BOOL_COUNT] = {"eDISTORTION_AUTOFIT", "ePANORAMA_MODE"};

const SRawModuleData::IValueQuery *g_pValueQuery = nullptr;

bool IsInRange(SRawModuleData::EValueFloat value) { return value >= 0 && value < SRawModuleData::eVALUE_FLOAT_COUNT; }
bool IsInRange(SRawModuleData::EValueBool value) { return value >= 0 && value < SRawModuleData::eVALUE_BOOL_COUNT; }

float Clamped(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }

void Log(const QString &line)
{
    std::fputs(line.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

QString ParamKey(const QString &name) { return QLatin1String(SRawModuleData::pcPARAM_SECTION) + QLatin1Char('/') + name; }
QString HeaderKey(const char *name)
{
    return QLatin1String(SRawModuleData::pcHEADER_SECTION) + QLatin1Char('/') + QLatin1String(name);
}

} // namespace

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

void SRawModuleData::SetValueQuery(const IValueQuery *query) { g_pValueQuery = query; }

const SRawModuleData::IValueQuery *SRawModuleData::GetValueQuery() { return g_pValueQuery; }

SRawModuleData::SRawModuleData()
{
    std::memset(slot, 0, sizeof(slot));
    Clr();
}

void SRawModuleData::Clr()
{
    iVersionMajor = 1;
    iVersionMinor = 0;
    strName = QLatin1String(Helper::pcEMPTY);
    strHash = QLatin1String(Helper::pcEMPTY);
    for (int v = 0; v < eVALUE_FLOAT_COUNT; ++v)
        SetValue(EValueFloat(v), 0.0f);
    for (int v = 0; v < eVALUE_BOOL_COUNT; ++v)
        SetValue(EValueBool(v), false);
}

void SRawModuleData::CopySettings(const SRawModuleData &other)
{
    std::memcpy(slot, other.slot, sizeof(slot));
}

float *SRawModuleData::GetValuePtr(EValueFloat value) { return IsInRange(value) ? &slot[SlotOf(value)].f : nullptr; }

int *SRawModuleData::GetValuePtr(EValueBool value) { return IsInRange(value) ? &slot[SlotOf(value)].i : nullptr; }

float SRawModuleData::GetValue(EValueFloat value) const
{
    return IsInRange(value) ? Clamped(slot[SlotOf(value)].f) : 0.0f;
}

void SRawModuleData::SetValue(EValueFloat value, float v)
{
    if (IsInRange(value))
        slot[SlotOf(value)].f = Clamped(v);
}

bool SRawModuleData::GetValue(EValueBool value) const { return IsInRange(value) && slot[SlotOf(value)].i != 0; }

void SRawModuleData::SetValue(EValueBool value, bool on)
{
    if (IsInRange(value))
        slot[SlotOf(value)].i = on ? 1 : 0;
}

QString SRawModuleData::GetValueName(EValueFloat value) const
{
    return QLatin1String(IsInRange(value) ? kFloatNames[value] : Helper::pcUNKNOWN);
}

QString SRawModuleData::GetValueName(EValueBool value) const
{
    return QLatin1String(IsInRange(value) ? kBoolNames[value] : Helper::pcUNKNOWN);
}

bool SRawModuleData::AreSettingsEqual(const SRawModuleData &other) const
{
    for (int v = 0; v < eVALUE_FLOAT_COUNT; ++v)
        // |a - b| below ten single-precision epsilons, as the widgets compare.
        if (!(std::fabs(GetValue(EValueFloat(v)) - other.GetValue(EValueFloat(v))) < 1.1920929e-6f))
            return false;
    for (int v = 0; v < eVALUE_BOOL_COUNT; ++v)
        if (GetValue(EValueBool(v)) != other.GetValue(EValueBool(v)))
            return false;
    return true;
}

bool SRawModuleData::IsValid(const QString &hash) const
{
    if (strName == QLatin1String(Helper::pcEMPTY)) {
        Log(QStringLiteral("strName isn't valid: ") + strName);
        return false;
    }
    if (strHash != hash) {
        Log(QStringLiteral("strHash isn't valid: ") + strHash);
        return false;
    }
    if (iVersionMajor <= 0) {
        Log(QStringLiteral("iVersionMajor isn't valid: ") + QString::number(iVersionMajor));
        return false;
    }
    return true;
}

void SRawModuleData::Store(QSettings &settings) const
{
    settings.setValue(HeaderKey("iVersionMajor"), iVersionMajor);
    settings.setValue(HeaderKey("iVersionMinor"), iVersionMinor);
    settings.setValue(HeaderKey("strName"), strName);
    settings.setValue(HeaderKey("strHash"), strHash);
    Log(QStringLiteral("SRawModuleData::Store() -> File: ") + settings.fileName());
    for (int v = 0; v < eVALUE_FLOAT_COUNT; ++v)
        WriteToSettings(EValueFloat(v), settings);
    for (int v = 0; v < eVALUE_BOOL_COUNT; ++v)
        WriteToSettings(EValueBool(v), settings);
}

void SRawModuleData::Restore(const QSettings &settings, const SRawModuleData &fallback)
{
    Clr();
    auto version = [&](const char *key) {
        qint64 v = 0;
        const QVariant raw = settings.value(HeaderKey(key));
        if (!raw.isValid() || !SettingsValueToInt64(raw, &v) || v < INT32_MIN || v > INT32_MAX)
            return 0;
        return int(v);
    };
    auto text = [&](const char *key) {
        QString t;
        const QVariant raw = settings.value(HeaderKey(key));
        if (!raw.isValid() || !SettingsValueToString(raw, &t))
            return QString::fromLatin1(Helper::pcEMPTY);
        return t;
    };
    iVersionMajor = version("iVersionMajor");
    iVersionMinor = version("iVersionMinor");
    strName = text("strName");
    strHash = text("strHash");
    Log(QStringLiteral("SRawModuleData::Restore() -> File: ") + settings.fileName());
    for (int v = 0; v < eVALUE_FLOAT_COUNT; ++v)
        ReadFromSettings(EValueFloat(v), settings, fallback);
    for (int v = 0; v < eVALUE_BOOL_COUNT; ++v)
        ReadFromSettings(EValueBool(v), settings, fallback);
}

namespace {

// One value of either kind: written only while active.
template <typename E>
void WriteOne(const SRawModuleData &block, E value, QSettings &settings)
{
    if (!g_pValueQuery)
        return;
    const QString key = block.GetValueName(value);
    if (g_pValueQuery->IsValueActive(value))
        settings.setValue(ParamKey(key), QVariant(block.GetValue(value)));
    else
        Log(QStringLiteral("  SRawModuleData::WriteToSettings() -> Skipping unused value '") + key +
            QStringLiteral("'."));
}

// One value of either kind: read while active, the fallback's otherwise.
template <typename E>
void ReadOne(SRawModuleData &block, E value, const QSettings &settings, const SRawModuleData &fallback)
{
    if (!g_pValueQuery)
        return;
    const QString key = block.GetValueName(value);
    if (g_pValueQuery->IsValueActive(value)) {
        block.SetValue(value, SRawModuleData::ReadFromSettings(settings, ParamKey(key), fallback.GetValue(value)));
        return;
    }
    Log(QStringLiteral("  SRawModuleData::ReadFromSettings() -> Skipping unused value '") + key +
        QStringLiteral("' -> Using default."));
    block.SetValue(value, fallback.GetValue(value));
}

} // namespace

void SRawModuleData::WriteToSettings(EValueFloat value, QSettings &settings) const { WriteOne(*this, value, settings); }

void SRawModuleData::WriteToSettings(EValueBool value, QSettings &settings) const { WriteOne(*this, value, settings); }

void SRawModuleData::ReadFromSettings(EValueFloat value, const QSettings &settings, const SRawModuleData &fallback)
{
    ReadOne(*this, value, settings, fallback);
}

void SRawModuleData::ReadFromSettings(EValueBool value, const QSettings &settings, const SRawModuleData &fallback)
{
    ReadOne(*this, value, settings, fallback);
}

float SRawModuleData::ReadFromSettings(const QSettings &settings, const QString &key, float fallback)
{
    const QVariant raw = settings.value(key);
    if (!raw.isValid())
        return fallback;
    double d = 0.0;
    return SettingsValueToDouble(raw, &d) ? float(d) : 0.0f;
}

bool SRawModuleData::ReadFromSettings(const QSettings &settings, const QString &key, bool fallback)
{
    const QVariant raw = settings.value(key);
    if (!raw.isValid())
        return fallback;
    bool b = false;
    return SettingsValueToBool(raw, &b) && b;
}
