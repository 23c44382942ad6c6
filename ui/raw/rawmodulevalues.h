// What the RAW adjustment window can edit: one descriptor row per control
// (the value of the block it edits, its group, the smallest image side from
// which it is offered, its integer range and default, its texts and look),
// the three tables of those rows (sliders, spin boxes, check boxes), and the
// value container that owns the tables and knows which values and groups
// exist and which are active for the current image.
//
// Float values live in the block relative to their row's range: 0 at iMin,
// 1 at iMax. Building a table registers its values and groups as available
// (class-wide lists that only grow); SetValuesActive() then marks the rows
// whose smallest side the current document's full-size image meets.
#ifndef TAVINOR_UI_RAW_RAWMODULEVALUES_H
#define TAVINOR_UI_RAW_RAWMODULEVALUES_H

#include "document/rawmoduledata.h"

#include <QObject>
#include <QString>
#include <QVarLengthArray>
#include <QVector>

template <typename E>
struct SRawModuleValueDesc {
    SRawModuleValueDesc() = default;
    SRawModuleValueDesc(E value, int group, int minImageSize) : eValue(value), iGroup(group), iMinImageSize(minImageSize)
    {
    }

    E eValue = E(-1);
    int iGroup = -1;
    // The smallest image side (pixels) from which the value is offered; <= 0: always.
    int iMinImageSize = -1;
};

struct SRawModuleValueFloatDesc : SRawModuleValueDesc<SRawModuleData::EValueFloat> {
    SRawModuleValueFloatDesc() = default;
    SRawModuleValueFloatDesc(const SRawModuleValueDesc<SRawModuleData::EValueFloat> &desc, int min, int max,
                             int def)
        : SRawModuleValueDesc<SRawModuleData::EValueFloat>(desc), iMin(min), iMax(max), iDefault(def)
    {
    }
    // (iDefault - iMin) / (iMax - iMin) clamped to 0..1; 0 for an empty range.
    float GetDefaultRel() const;

    int iMin = 0;
    int iMax = 0;
    int iDefault = 0;
};

struct SRawModuleValueBoolDesc : SRawModuleValueDesc<SRawModuleData::EValueBool> {
    SRawModuleValueBoolDesc() = default;
    SRawModuleValueBoolDesc(const SRawModuleValueDesc<SRawModuleData::EValueBool> &desc, bool def)
        : SRawModuleValueDesc<SRawModuleData::EValueBool>(desc), bDefault(def)
    {
    }

    bool bDefault = false;
};

struct SRawModuleSliderDesc : SRawModuleValueFloatDesc {
    SRawModuleSliderDesc() = default;
    SRawModuleSliderDesc(const SRawModuleValueDesc<SRawModuleData::EValueFloat> &desc, int min, int max, int def,
                         int spacing, const QString &caption, const QString &left, const QString &right,
                         const QString &unit, const QString &gradient, const QString &toolTip)
        : SRawModuleValueFloatDesc(desc, min, max, def), iSpacing(spacing), strGradient(gradient),
          strCaption(caption), strLeft(left), strRight(right), strUnit(unit), strToolTip(toolTip)
    {
    }

    // Height of an empty gap above the slider (before height adjustment); 0: none.
    int iSpacing = 0;
    QString strGradient;
    QString strCaption;
    QString strLeft;
    QString strRight;
    QString strUnit;
    QString strToolTip;
};

struct SRawModuleSpinBoxDesc : SRawModuleValueFloatDesc {
    SRawModuleSpinBoxDesc() = default;
    SRawModuleSpinBoxDesc(const SRawModuleValueDesc<SRawModuleData::EValueFloat> &desc, int min, int max, int def,
                          const QString &styleSheet, const QString &toolTip)
        : SRawModuleValueFloatDesc(desc, min, max, def), strStyleSheet(styleSheet), strToolTip(toolTip)
    {
    }

    QString strStyleSheet;
    QString strToolTip;
};

struct SRawModuleCheckBoxDesc : SRawModuleValueBoolDesc {
    SRawModuleCheckBoxDesc() = default;
    SRawModuleCheckBoxDesc(const SRawModuleValueDesc<SRawModuleData::EValueBool> &desc, bool def, int spacing,
                           const QString &caption, const QString &toolTip)
        : SRawModuleValueBoolDesc(desc, def), iSpacing(spacing), strCaption(caption), strToolTip(toolTip)
    {
    }

    int iSpacing = 0;
    QString strCaption;
    QString strToolTip;
};

// Rows in the order they were added; Get() outside the table gives a
// default-constructed row.
template <typename T>
class CRawModuleDescContainer : public QObject
{
public:
    // With bRegister the row's value and group become available to the module.
    void Add(const T &row, bool bRegister);
    int GetNum() const { return int(m_vRows.size()); }
    const T &Get(int i) const { return i >= 0 && i < m_vRows.size() ? m_vRows[i] : m_Fallback; }

private:
    T m_Fallback;
    QVarLengthArray<T, 256> m_vRows;
};

// The slider rows (72), in the order of the panel.
class CRawModuleSliderDescContainer : public CRawModuleDescContainer<SRawModuleSliderDesc>
{
    Q_OBJECT

public:
    CRawModuleSliderDescContainer();
};

// The three white-balance colour rows: red, green, blue, in this order.
class CRawModuleSpinBoxDescContainer : public CRawModuleDescContainer<SRawModuleSpinBoxDesc>
{
    Q_OBJECT

public:
    CRawModuleSpinBoxDescContainer();
};

// The automatic fit of the geometry and the panorama mode.
class CRawModuleCheckBoxDescContainer : public CRawModuleDescContainer<SRawModuleCheckBoxDesc>
{
    Q_OBJECT

public:
    CRawModuleCheckBoxDescContainer();
};

class CRawModuleValueContainer : public QObject
{
    Q_OBJECT

public:
    // Builds the three tables and installs itself as the value block's query
    // of active values (until it is destroyed).
    explicit CRawModuleValueContainer(QObject *parent = nullptr);
    ~CRawModuleValueContainer() override;

    // The rows whose value is available and whose smallest side the current
    // image meets become active, with their groups, in table order.
    void SetValuesActive();
    bool IsValueActive(SRawModuleData::EValueFloat value) const { return m_vActiveFloatValues.contains(value); }
    bool IsValueActive(SRawModuleData::EValueBool value) const { return m_vActiveBoolValues.contains(value); }
    bool IsGroupActive(int group) const { return m_vActiveGroups.contains(group); }
    void SetValueActive(SRawModuleData::EValueFloat value);
    void SetValueActive(SRawModuleData::EValueBool value);
    void SetGroupActive(int group);
    // minImageSize <= 0: always; without a document never; else the smaller
    // full-size side of the current series is at least minImageSize.
    bool IsValueUsable(int minImageSize) const;

    int DBG_GetNumberOfActiveFloatValues() const { return int(m_vActiveFloatValues.size()); }
    int DBG_GetNumberOfActiveBoolValues() const { return int(m_vActiveBoolValues.size()); }
    int DBG_GetNumberOfActiveGroups() const { return int(m_vActiveGroups.size()); }

    static bool sIsValueAvailable(SRawModuleData::EValueFloat value) { return vAVAILABLE_FLOAT_VALUES.contains(value); }
    static bool sIsValueAvailable(SRawModuleData::EValueBool value) { return vAVAILABLE_BOOL_VALUES.contains(value); }
    static bool sIsGroupAvailable(int group) { return vAVAILABLE_GROUPS.contains(group); }
    static void sSetValueAvailable(SRawModuleData::EValueFloat value);
    static void sSetValueAvailable(SRawModuleData::EValueBool value);
    static void sSetGroupAvailable(int group);
    // The translated name of group 0..9; "___UNKNOWN___" for any other number.
    static QString sGetGroupName(int group);

    static int sDBG_GetNumberOfAvailableFloatValues() { return int(vAVAILABLE_FLOAT_VALUES.size()); }
    static int sDBG_GetNumberOfAvailableBoolValues() { return int(vAVAILABLE_BOOL_VALUES.size()); }
    static int sDBG_GetNumberOfAvailableGroups() { return int(vAVAILABLE_GROUPS.size()); }

    CRawModuleSliderDescContainer m_SliderDescs;
    CRawModuleSpinBoxDescContainer m_SpinBoxDescs;
    CRawModuleCheckBoxDescContainer m_CheckBoxDescs;

    static QVector<SRawModuleData::EValueFloat> vAVAILABLE_FLOAT_VALUES;
    static QVector<SRawModuleData::EValueBool> vAVAILABLE_BOOL_VALUES;
    static QVector<int> vAVAILABLE_GROUPS;

private:
    // The value block's view of the active lists.
    class CQuery : public SRawModuleData::IValueQuery
    {
    public:
        explicit CQuery(const CRawModuleValueContainer *owner) : m_pOwner(owner) {}
        bool IsValueActive(SRawModuleData::EValueFloat value) const override { return m_pOwner->IsValueActive(value); }
        bool IsValueActive(SRawModuleData::EValueBool value) const override { return m_pOwner->IsValueActive(value); }

    private:
        const CRawModuleValueContainer *m_pOwner;
    };

    QVector<SRawModuleData::EValueFloat> m_vActiveFloatValues;
    QVector<SRawModuleData::EValueBool> m_vActiveBoolValues;
    QVector<int> m_vActiveGroups;
    CQuery m_Query{this};
};

template <typename T>
void CRawModuleDescContainer<T>::Add(const T &row, bool bRegister)
{
    m_vRows.append(row);
    if (bRegister) {
        CRawModuleValueContainer::sSetValueAvailable(row.eValue);
        CRawModuleValueContainer::sSetGroupAvailable(row.iGroup);
    }
}

#endif
