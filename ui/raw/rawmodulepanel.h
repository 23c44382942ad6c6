// The right-hand column of the RAW adjustment window: the control panel (a
// scrolling list of collapsible groups, one per value group, built from the
// descriptor tables) and the category selector above it.
//
// The panel writes every user change into the window's value block and asks
// the window to update (SigUpdate with the update bits: 1 large preview,
// 2 thumbnails, 4 reload the controls, 0 repaint); it mirrors the block into
// its controls when the window asks, marks the groups whose values differ
// from the module defaults and shows the groups of the chosen category.
// Both reach the window, its value block and its value container through
// g_pRawModule.
#ifndef TAVINOR_UI_RAW_RAWMODULEPANEL_H
#define TAVINOR_UI_RAW_RAWMODULEPANEL_H

#include "ui/raw/rawmodulecontrol.h"

#include <QColor>
#include <QScrollArea>
#include <QVarLengthArray>

class QBoxLayout;
class QHBoxLayout;
class QPushButton;

class CRawModuleControls : public QScrollArea
{
    Q_OBJECT

public:
    explicit CRawModuleControls(QWidget *parent);

    // Prepares a showing: category All, grid off, every group folded, the
    // controls' active flags from the value container.
    void Init();
    // Only while visible and with bUpdate: the block into the controls, then
    // the groups' visibility, marks and reset buttons.
    void Update(bool bUpdate);
    // The block's current values become the reset values of sliders and spin boxes.
    void SetResetValues();
    void SetOpenModifiedGroups(bool open) { m_bOpenModifiedGroups = open; }
    // One value into the window's block; true when it changed.
    bool SetValue(SRawModuleData::EValueFloat value, float v);
    bool SetValue(SRawModuleData::EValueBool value, bool b);
    int GetGroupIdx(int iGroup) const;
    bool IsGroupModified(int iGroup) const;
    // Whether the large preview is to draw its alignment grid.
    bool IsGridEnabled() const;

    void SetUpDefaultData();
    void CreateGroups(QBoxLayout *layout);
    void CreateCustomControls();
    void CreateSlider();
    void CreateCheckBoxes();
    void CreateColorPicker();
    void CreateGroupDefaultButtons();
    void EnableControls();
    void EnableGroup();
    void MarkModifiedGroups();
    void OpenModifiedGroups();
    void EnableGroupDefaultButtons();

    bool m_bOpenModifiedGroups = false;
    bool m_bGroupSelectionChanged = true;
    int m_iSelectedGroup = -1;
    SRawModuleData m_DefaultData;
    QPushButton *m_pPipetteButton = nullptr;
    QPushButton *m_pResetColorButton = nullptr;
    QVarLengthArray<CRawModuleSlider *, 256> m_vSliders;
    QVarLengthArray<CRawModuleSpinBox *, 256> m_vSpinBoxes;
    QVarLengthArray<CRawModuleCheckBox *, 256> m_vCheckBoxes;
    QVarLengthArray<CRawModuleGroup *, 256> m_vGroups;
    QVarLengthArray<QPushButton *, 256> m_vGroupDefaultButtons;
    QVarLengthArray<QWidget *, 256> m_vGroupSpacers;
    bool m_bGridEnabled = false;
    float m_fGridSize = 0.5f;
    float m_fGridOpacity = 0.5f;
    QPushButton *m_pGridButton = nullptr;
    GUI::CSlider *m_pGridSizeSlider = nullptr;
    GUI::CSlider *m_pGridOpacitySlider = nullptr;

signals:
    void SigUpdate(quint32 uiUpdateFlags);
    void SigPipette(bool bState);

public slots:
    void OnControlUpdated();
    void OnPipette(bool bState);
    void OnSetColor(QColor Color);
    void OnResetColor();
    void OnGroupSelected(int iSelectedGroup);
    void OnGridEnable(bool bEnable);
    void OnGridSize();
    void OnGridOpacity();
    void OnCollapseGroup();
    void OnGroupDefaults(int iGroup);

private:
    CRawModuleGroup *GroupPanel(int iGroup) const;
    // An empty widget of 0 x AdjustHeight(n) at the end of the group.
    void AddGap(CRawModuleGroup *group, int n);
    // The control at the end of its group's panel (when the group has one),
    // after a gap of iSpacing when that is above 0.
    void Place(QWidget *control, int iGroup, int iSpacing);
    // A row of the group whose margins fold with it.
    QHBoxLayout *AddRow(CRawModuleGroup *group);
};

class CRawModuleSelector : public GUI::CSectionFrame
{
    Q_OBJECT

public:
    explicit CRawModuleSelector(QWidget *parent);

    // Selects All and shows the buttons of the active groups.
    void Init();
    void EnableSelectors();
    // Frames the buttons of modified groups.
    void Update();

    QVarLengthArray<CRawModuleGroupButton *, 256> m_vButtons;

signals:
    void SigGroupSelected(int iGroup);

public slots:
    void OnSelection(int iGroup);
};

// The tool-tip form of the window: "<H3><p>" + text + "</p></H3><p></p>".
QString RawModuleToolTip(const QString &text);
// The colour that marks a value away from its default.
QColor RawModuleChangedColor();

#endif
