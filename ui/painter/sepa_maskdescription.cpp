#include "ui/painter/sepa_maskdescription.h"

#include "ui/widgets/widgetlog.h"

#include <QString>

QVector<int> CSePa_MaskDescription::sm_veSubTypeStandard;
QVector<int> CSePa_MaskDescription::sm_veSubTypeComposite;
QVector<int> CSePa_MaskDescription::sm_veSubTypeTexture;
QVector<int> CSePa_MaskDescription::sm_veSubType3D;
bool CSePa_MaskDescription::sm_bSubTypesInitialised = false;
QVector<int> CSePa_MaskDescription::sm_veEnabled;
bool CSePa_MaskDescription::sm_bEnableInitialised = false;
bool CSePa_MaskDescription::sm_bExtraKinds = false;

namespace {
// Sub-type values the test hook offers for the composite and texture kinds
// (unique across kinds, like the shipped ones).
constexpr int kTestCompositeBase = 100;
constexpr int kTestTextureBase = 200;
} // namespace

QVector<int> &CSePa_MaskDescription::sList(int kind)
{
    switch (kind) {
    case eCOMPOSITE:
        return sm_veSubTypeComposite;
    case eTEXTURE:
        return sm_veSubTypeTexture;
    case e3D:
        return sm_veSubType3D;
    default:
        return sm_veSubTypeStandard;
    }
}

void CSePa_MaskDescription::sInitSubTypes()
{
    if (sm_bSubTypesInitialised)
        return;
    sm_veSubTypeStandard = {eORIGINALBLEND, eEXPOSE_POS,   eEXPOSE_NEG,   eCOLORIZE_POS, eCOLORIZE_NEG,
                            eDETAILS_POS,   eDETAILS_NEG, eCONTRAST_POS, eCONTRAST_NEG};
    sm_veSubTypeComposite.clear();
    sm_veSubTypeTexture.clear();
    sm_veSubType3D.clear();
    if (sm_bExtraKinds) {
        for (int i = 0; i < 4; ++i)
            sm_veSubTypeComposite.append(kTestCompositeBase + i);
        for (int i = 0; i < 16; ++i)
            sm_veSubTypeTexture.append(kTestTextureBase + i);
    }
    sm_bSubTypesInitialised = true;
}

void CSePa_MaskDescription::sInitEnable()
{
    if (sm_bEnableInitialised)
        return;
    sInitSubTypes();
    sm_veEnabled.clear();
    const int limits[4] = {12, 4, 16, 2};
    for (int kind = eSTANDARD; kind <= e3D; ++kind) {
        const QVector<int> &list = sList(kind);
        for (int i = 0; i < std::min<int>(limits[kind], int(list.size())); ++i)
            sm_veEnabled.append(list[i]);
    }
    sm_bEnableInitialised = true;
}

void CSePa_MaskDescription::sEnableExtraKindsForTesting(bool enable)
{
    sm_bExtraKinds = enable;
    sm_bSubTypesInitialised = false;
    sm_bEnableInitialised = false;
    sInitEnable();
}

int CSePa_MaskDescription::sMaxSubTypes(int kind)
{
    switch (kind) {
    case eSTANDARD:
        return 12;
    case eCOMPOSITE:
        return 4;
    case eTEXTURE:
        return 16;
    case e3D:
        return 2;
    default:
        return 0;
    }
}

int CSePa_MaskDescription::sSubType(int kind, int slotIndex)
{
    sInitSubTypes();
    if (kind == eSTANDARD)
        return (slotIndex >= 0 && slotIndex <= 11) ? slotIndex : -1;
    if (kind == eCOMPOSITE || kind == eTEXTURE || kind == e3D) {
        const QVector<int> &list = sList(kind);
        return (slotIndex >= 0 && slotIndex < list.size()) ? list[slotIndex] : -1;
    }
    return -1;
}

int CSePa_MaskDescription::sSubTypeIdx(int kind, int subType)
{
    sInitSubTypes();
    if (kind == eSTANDARD)
        return (subType >= 0 && subType <= 11) ? subType : -1;
    if (kind == eCOMPOSITE || kind == eTEXTURE || kind == e3D)
        return int(sList(kind).indexOf(subType));
    return -1;
}

bool CSePa_MaskDescription::sIsEnabled(int kind, int subType)
{
    sInitEnable();
    if (kind >= eSTANDARD && kind <= e3D && sm_veEnabled.contains(subType))
        return true;
    GUI::LogLine(QStringLiteral("CSePa_MaskDescription::sIsEnabled() -> Mask not enabled: %1 / %2").arg(kind).arg(subType));
    return false;
}

int CSePa_MaskDescription::sNumEnabled(int kind)
{
    int n = 0;
    for (int i = 0; i < sMaxSubTypes(kind); ++i)
        if (sIsSlotEnabled(kind, i))
            ++n;
    return n;
}

bool CSePa_MaskDescription::Set(int kind, int subType)
{
    Reset();
    const bool enabled = sIsEnabled(kind, subType);
    if (enabled) {
        m_eType = kind;
        m_eSubType = subType;
    }
    return enabled;
}

bool CSePa_MaskDescription::IsValid() const
{
    if (m_eType == -1 || m_eSubType == -1)
        return false;
    return unsigned(SubTypeIdx()) < unsigned(MaxSubTypes());
}

int CSePa_MaskDescription::NumSubTypes() const
{
    if (m_eType < eSTANDARD || m_eType > e3D)
        return 0;
    sInitSubTypes();
    return int(sList(m_eType).size());
}
