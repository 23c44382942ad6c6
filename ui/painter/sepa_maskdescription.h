// The name of a selective-painter mask: its kind and sub-type, with the static
// tables of which sub-types each kind offers and which are enabled. Only nine
// standard effects are enabled; the composite, texture and 3D kinds offer no
// sub-type, so no slot of theirs is ever valid.
#ifndef TAVINOR_UI_PAINTER_SEPA_MASKDESCRIPTION_H
#define TAVINOR_UI_PAINTER_SEPA_MASKDESCRIPTION_H

#include <QMetaType>
#include <QVector>

#include <cstdint>

class CSePa_MaskDescription
{
public:
    enum EType : std::int32_t { eSTANDARD = 0, eCOMPOSITE = 1, eTEXTURE = 2, e3D = 3 };
    enum ESubType : std::int32_t {
        eORIGINALBLEND = 0,
        eEXPOSE_POS = 1,
        eEXPOSE_NEG = 2,
        eCOLORIZE_POS = 3,
        eCOLORIZE_NEG = 4,
        eHUESHIFT = 5,
        eSHARPEN = 6,
        eBLUR = 7,
        eDETAILS_POS = 8,
        eDETAILS_NEG = 9,
        eCONTRAST_POS = 10,
        eCONTRAST_NEG = 11,
        e3D_DEPTH_MAP = 300,
        e3D_TEST_MAP = 301
    };

    CSePa_MaskDescription() = default;
    CSePa_MaskDescription(EType kind, ESubType subType) { Set(kind, subType); }
    CSePa_MaskDescription(EType kind, int slotIndex) { Set(kind, sSubType(kind, slotIndex)); }

    void Reset()
    {
        m_eType = -1;
        m_eSubType = -1;
    }
    // Stores both only when the sub-type is enabled; the enable result.
    bool Set(int kind, int subType);

    bool operator==(const CSePa_MaskDescription &o) const
    {
        return m_eType == o.m_eType && m_eSubType == o.m_eSubType;
    }
    bool operator!=(const CSePa_MaskDescription &o) const { return !(*this == o); }

    bool IsValid() const;
    int Type() const { return m_eType; }
    int SubType() const { return m_eSubType; }
    int SubTypeIdx() const { return sSubTypeIdx(m_eType, m_eSubType); }
    int MaxSubTypes() const { return sMaxSubTypes(m_eType); }
    int NumSubTypes() const;

    static void sInitSubTypes();
    static void sInitEnable();
    static int sMaxSubTypes(int kind);
    static int sSubType(int kind, int slotIndex);
    static int sSubTypeIdx(int kind, int subType);
    static bool sIsEnabled(int kind, int subType);
    static bool sIsSlotEnabled(int kind, int slotIndex) { return sIsEnabled(kind, sSubType(kind, slotIndex)); }
    static int sNumEnabled(int kind);
    // Tests only: offers and enables sub-types of the composite and texture
    // kinds (the program never calls it); false restores the shipped tables.
    static void sEnableExtraKindsForTesting(bool enable);

private:
    static QVector<int> &sList(int kind);

    std::int32_t m_eType = -1;
    std::int32_t m_eSubType = -1;

    static QVector<int> sm_veSubTypeStandard;
    static QVector<int> sm_veSubTypeComposite;
    static QVector<int> sm_veSubTypeTexture;
    static QVector<int> sm_veSubType3D;
    static bool sm_bSubTypesInitialised;
    static QVector<int> sm_veEnabled;
    static bool sm_bEnableInitialised;
    static bool sm_bExtraKinds;
};

Q_DECLARE_METATYPE(CSePa_MaskDescription)

#endif
