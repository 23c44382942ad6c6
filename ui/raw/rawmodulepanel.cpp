#include "ui/raw/rawmodulepanel.h"

#include "ui/raw/rawmodule.h"
#include "ui/widgets/dialogbase.h"
#include "ui/widgets/guihelpers.h"
#include "ui/widgets/helpermath.h"
#include "ui/widgets/widgetlog.h"

#include "MP_calc.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalMapper>
#include <QVBoxLayout>

namespace {

using R = SRawModuleData;

const char *const kSpinBoxArrowsOff =
    "QSpinBox::up-button { width: 0px; height: 0px; } QSpinBox::down-button { width: 0px; height: 0px; }";

CRawModuleValueContainer *Container() { return g_pRawModule ? g_pRawModule->pValueContainer : nullptr; }

bool IsGroupId(int id) { return id >= 0 && id <= 9; }

QPushButton *MakeIconButton(QWidget *parent, int w, int h, const char *icon, const QString &toolTip, bool checkable)
{
    auto *button = new QPushButton(parent);
    button->setFixedSize(w, h);
    button->setFlat(true);
    button->setIcon(QIcon::fromTheme(QLatin1String(icon)));
    button->setCheckable(checkable);
    button->setToolTip(RawModuleToolTip(toolTip));
    return button;
}

QWidget *MakeSpacer(QWidget *parent, int w, int h)
{
    auto *spacer = new QWidget(parent);
    spacer->setFixedSize(w, h);
    return spacer;
}

} // namespace

QString RawModuleToolTip(const QString &text)
{
    return QStringLiteral("<H3><p>") + text + QStringLiteral("</p></H3><p></p>");
}

QColor RawModuleChangedColor() { return QColor(QRgb(unsigned(MP_UI_GetSliderIsChangedColor()) & 0xFFFFFFu)); }

// --- construction --------------------------------------------------------------

CRawModuleControls::CRawModuleControls(QWidget *parent) : QScrollArea(parent)
{
    setFixedWidth(380);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);

    auto *inner = new QWidget;
    auto *layout = new QVBoxLayout(inner);
    layout->setSpacing(0);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    SetUpDefaultData();
    CreateGroups(layout);
    CreateCustomControls();
    CreateSlider();
    CreateCheckBoxes();
    CreateColorPicker();
    CreateGroupDefaultButtons();
    setWidget(inner);
    Init();
}

void CRawModuleControls::SetUpDefaultData()
{
    const CRawModuleValueContainer *c = Container();
    if (!c)
        return;
    for (int i = 0; i < c->m_SliderDescs.GetNum(); ++i)
        m_DefaultData.SetValue(c->m_SliderDescs.Get(i).eValue, c->m_SliderDescs.Get(i).GetDefaultRel());
    for (int i = 0; i < c->m_SpinBoxDescs.GetNum(); ++i)
        m_DefaultData.SetValue(c->m_SpinBoxDescs.Get(i).eValue, c->m_SpinBoxDescs.Get(i).GetDefaultRel());
    for (int i = 0; i < c->m_CheckBoxDescs.GetNum(); ++i)
        m_DefaultData.SetValue(c->m_CheckBoxDescs.Get(i).eValue, c->m_CheckBoxDescs.Get(i).bDefault);
}

void CRawModuleControls::CreateGroups(QBoxLayout *layout)
{
    for (int id = 0; id <= 9; ++id) {
        if (!CRawModuleValueContainer::sIsGroupAvailable(id))
            continue;
        auto *group = new CRawModuleGroup(nullptr, {});
        group->setFixedWidth(344);
        group->setStyleSheet(QStringLiteral("QGroupBox { padding-top: 0px; }"));
        group->SetHeader(CRawModuleValueContainer::sGetGroupName(id));
        group->iGroup = id;
        m_vGroups.append(group);
        connect(group, &HDRCollapsible::collapse, this, &CRawModuleControls::OnCollapseGroup);
        auto *spacer = new QWidget;
        spacer->setFixedSize(0, id == 0 ? 0 : id == 9 ? 16 : 6);
        m_vGroupSpacers.append(spacer);
        layout->addWidget(spacer);
        layout->addWidget(group);
    }
}

CRawModuleGroup *CRawModuleControls::GroupPanel(int iGroup) const
{
    const int idx = GetGroupIdx(iGroup);
    return idx >= 0 ? m_vGroups[idx] : nullptr;
}

void CRawModuleControls::AddGap(CRawModuleGroup *group, int n)
{
    group->AddWidget(MakeSpacer(this, 0, GUI::AdjustHeight(n)), true, true);
}

void CRawModuleControls::Place(QWidget *control, int iGroup, int iSpacing)
{
    CRawModuleGroup *group = GroupPanel(iGroup);
    if (!group)
        return;
    if (iSpacing > 0)
        AddGap(group, iSpacing);
    group->AddWidget(control, true, true);
}

QHBoxLayout *CRawModuleControls::AddRow(CRawModuleGroup *group)
{
    auto *row = new QHBoxLayout;
    group->InsertLayout(row, true);
    return row;
}

void CRawModuleControls::CreateCustomControls()
{
    CRawModuleGroup *group = GroupPanel(7);
    if (!group)
        return;
    AddGap(group, 10);
    QHBoxLayout *row = AddRow(group);
    row->setContentsMargins(0, 0, 0, 0);
    auto *buttonColumn = new QVBoxLayout;
    buttonColumn->setContentsMargins(0, 0, 0, 0);
    auto *sliderColumn = new QVBoxLayout;
    sliderColumn->setContentsMargins(0, 0, 0, 0);
    row->addLayout(buttonColumn);
    row->addLayout(sliderColumn);

    m_pGridButton = MakeIconButton(this, 30, 60, "RAWadjust_grid", tr("tooltip Raw Adjust Window Grid"), true);
    buttonColumn->addWidget(m_pGridButton, 0, Qt::AlignLeft | Qt::AlignVCenter);
    group->AddWidgetToHideList(m_pGridButton);
    connect(m_pGridButton, &QPushButton::toggled, this, &CRawModuleControls::OnGridEnable);

    auto makeSlider = [&](const QString &caption, const QString &toolTip, float value) {
        auto *line = new QHBoxLayout;
        line->setContentsMargins(0, 0, 0, 0);
        QWidget *indent = MakeSpacer(this, 26, 0);
        line->addWidget(indent, 0, Qt::AlignLeft);
        auto *slider = new GUI::CSlider(this, caption, QStringLiteral("-"), QStringLiteral("+"));
        slider->SetStyleSheet(QStringLiteral("stop:0 #3f3f3f, stop:1 #dfdfdf"));
        slider->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
        slider->SetResetValueFloat(0.5f);
        slider->SetValueFloat(value, true);
        slider->SetSmoothUpdate(true);
        slider->setToolTip(RawModuleToolTip(toolTip));
        line->addWidget(slider);
        sliderColumn->addLayout(line);
        group->AddWidgetToHideList(indent);
        group->AddWidgetToHideList(slider);
        return slider;
    };
    m_pGridSizeSlider = makeSlider(tr("Größe"), tr("tooltip Raw Adjust Window Grid Size"), m_fGridSize);
    connect(m_pGridSizeSlider, &GUI::CSlider::SigValueChanged, this, &CRawModuleControls::OnGridSize);
    m_pGridOpacitySlider =
        makeSlider(tr("Sichtbarkeit"), tr("tooltip Raw Adjust Window Grid Visibility"), m_fGridOpacity);
    connect(m_pGridOpacitySlider, &GUI::CSlider::SigValueChanged, this, &CRawModuleControls::OnGridOpacity);
    AddGap(group, 15);
}

void CRawModuleControls::CreateSlider()
{
    const CRawModuleValueContainer *c = Container();
    if (!c)
        return;
    const QColor changed = RawModuleChangedColor();
    for (int i = 0; i < c->m_SliderDescs.GetNum(); ++i) {
        const SRawModuleSliderDesc &row = c->m_SliderDescs.Get(i);
        if (!CRawModuleValueContainer::sIsValueAvailable(row.eValue))
            continue;
        auto *slider = new CRawModuleSlider(this, row);
        slider->SetStyleSheet(row.strGradient);
        slider->setFixedWidth(320);
        slider->SetValueFloat(0.0f, true);
        slider->SetResetValueFloat(0.0f);
        slider->SetNeutralValueEnabled(true);
        slider->SetNeutralValueFloat(row.GetDefaultRel());
        slider->SetModifiedColor(changed);
        slider->setToolTip(RawModuleToolTip(row.strToolTip));
        Place(slider, row.iGroup, row.iSpacing);
        m_vSliders.append(slider);
        connect(slider, &GUI::CSlider::SigControlFinished, this, &CRawModuleControls::OnControlUpdated);
    }
}

void CRawModuleControls::CreateCheckBoxes()
{
    const CRawModuleValueContainer *c = Container();
    if (!c)
        return;
    const QColor changed = RawModuleChangedColor();
    for (int i = 0; i < c->m_CheckBoxDescs.GetNum(); ++i) {
        const SRawModuleCheckBoxDesc &row = c->m_CheckBoxDescs.Get(i);
        if (!CRawModuleValueContainer::sIsValueAvailable(row.eValue))
            continue;
        auto *box = new CRawModuleCheckBox(this, row);
        box->SetNeutralValueEnabled(true);
        box->SetNeutralValue(row.bDefault);
        box->SetModifiedColor(changed);
        box->setToolTip(RawModuleToolTip(row.strToolTip));
        Place(box, row.iGroup, row.iSpacing);
        m_vCheckBoxes.append(box);
        connect(box, &GUI::CCheckBox::SigValueChanged, this, &CRawModuleControls::OnControlUpdated);
    }
}

void CRawModuleControls::CreateColorPicker()
{
    const CRawModuleValueContainer *c = Container();
    CRawModuleGroup *group = GroupPanel(0);
    if (!c || !group)
        return;
    AddGap(group, 15);
    QHBoxLayout *row = AddRow(group);
    auto *caption = new QLabel(tr("Farbe"), this);
    row->addWidget(caption, 1, Qt::AlignLeft);
    group->AddWidgetToHideList(caption);

    m_pPipetteButton =
        MakeIconButton(this, 22, 22, "Pipette", tr("tooltip Raw Adjust Window Weißabgleich Farbe Pipette"), true);
    m_pPipetteButton->setChecked(false);
    connect(m_pPipetteButton, &QPushButton::toggled, this, &CRawModuleControls::OnPipette);
    m_pResetColorButton =
        MakeIconButton(this, 22, 22, "Reset", tr("tooltip Raw Adjust Window Weißabgleich Farbe Zurücksetzen"), false);
    connect(m_pResetColorButton, &QPushButton::clicked, this, &CRawModuleControls::OnResetColor);
    for (QWidget *w : {static_cast<QWidget *>(m_pPipetteButton), MakeSpacer(this, 22, 0),
                       static_cast<QWidget *>(m_pResetColorButton), MakeSpacer(this, 10, 0)}) {
        row->addWidget(w, 0, Qt::AlignRight);
        group->AddWidgetToHideList(w);
    }

    const QColor changed = RawModuleChangedColor();
    for (int i = 0; i < c->m_SpinBoxDescs.GetNum(); ++i) {
        const SRawModuleSpinBoxDesc &desc = c->m_SpinBoxDescs.Get(i);
        auto *box = new CRawModuleSpinBox(this, desc);
        box->setFixedWidth(40);
        box->SetNeutralValueEnabled(true);
        box->SetNeutralValue(desc.iDefault);
        box->SetModifiedColor(changed);
        box->SetValue(desc.iMin, true);
        box->SetStyleSheet(desc.strStyleSheet + QLatin1Char(' ') + QLatin1String(kSpinBoxArrowsOff));
        box->UpdateStyleSheet();
        box->setToolTip(RawModuleToolTip(desc.strToolTip));
        if (CRawModuleGroup *own = GroupPanel(desc.iGroup)) {
            row->addWidget(box, 0, Qt::AlignRight);
            own->AddWidgetToHideList(box);
        }
        m_vSpinBoxes.append(box);
        connect(box, &GUI::CSpinBoxExt::SigValueChanged, this, &CRawModuleControls::OnControlUpdated);
    }
    setTabOrder(m_pResetColorButton, m_pPipetteButton);
}

void CRawModuleControls::CreateGroupDefaultButtons()
{
    for (CRawModuleGroup *group : m_vGroups) {
        AddGap(group, 20);
        QHBoxLayout *row = AddRow(group);
        auto *mapper = new QSignalMapper(this);
        connect(mapper, &QSignalMapper::mappedInt, this, &CRawModuleControls::OnGroupDefaults);
        QPushButton *button =
            MakeIconButton(this, 30, 30, "RAWToDefault", tr("tooltip Raw Adjust Window Group Defaults"), false);
        row->addWidget(button, 0, Qt::AlignLeft);
        m_vGroupDefaultButtons.append(button);
        group->AddWidgetToHideList(button);
        mapper->setMapping(button, group->iGroup);
        connect(button, &QPushButton::clicked, mapper, qOverload<>(&QSignalMapper::map));
    }
}

// --- showing and updating ---------------------------------------------------------

void CRawModuleControls::Init()
{
    m_bOpenModifiedGroups = false;
    m_bGroupSelectionChanged = true;
    m_iSelectedGroup = -1;
    m_bGridEnabled = false;
    m_fGridSize = 0.5f;
    m_fGridOpacity = 0.5f;
    EnableControls();
    for (CRawModuleGroup *group : m_vGroups)
        group->Collapse(false);
}

void CRawModuleControls::EnableControls()
{
    const CRawModuleValueContainer *c = Container();
    for (CRawModuleSlider *s : m_vSliders)
        s->bValueActive = c && c->IsValueActive(s->sControlDesc.eValue);
    for (CRawModuleSpinBox *s : m_vSpinBoxes)
        s->bValueActive = c && c->IsValueActive(s->sControlDesc.eValue);
    for (CRawModuleCheckBox *b : m_vCheckBoxes)
        b->bValueActive = c && c->IsValueActive(b->sControlDesc.eValue);
}

void CRawModuleControls::Update(bool bUpdate)
{
    if (!isVisible() || !bUpdate || !g_pRawModule)
        return;
    const SRawModuleData &data = g_pRawModule->data;
    for (CRawModuleSlider *s : m_vSliders)
        s->SetValueFloat(data.GetValue(s->sControlDesc.eValue), true);
    bool colourAway = false;
    for (CRawModuleSpinBox *s : m_vSpinBoxes) {
        const SRawModuleSpinBoxDesc &d = s->sControlDesc;
        s->SetValue(Helper::MathLerp(d.iMin, d.iMax, data.GetValue(d.eValue)), true);
        colourAway = colourAway || !s->HasResetValue();
    }
    if (m_pResetColorButton)
        m_pResetColorButton->setEnabled(colourAway);
    for (CRawModuleCheckBox *b : m_vCheckBoxes)
        b->SetValue(data.GetValue(b->sControlDesc.eValue), true);
    if (m_pGridButton && m_pGridButton->isChecked() != m_bGridEnabled) {
        const bool blocked = m_pGridButton->blockSignals(true);
        m_pGridButton->setChecked(m_bGridEnabled);
        m_pGridButton->blockSignals(blocked);
    }
    for (auto [slider, value] : {std::pair{m_pGridSizeSlider, m_fGridSize}, {m_pGridOpacitySlider, m_fGridOpacity}})
        if (slider) {
            slider->SetEnabled(m_bGridEnabled);
            slider->SetValueFloat(value, true);
        }
    EnableGroup();
    MarkModifiedGroups();
    OpenModifiedGroups();
    EnableGroupDefaultButtons();
}

void CRawModuleControls::EnableGroup()
{
    if (!m_bGroupSelectionChanged)
        return;
    m_bGroupSelectionChanged = false;
    const CRawModuleValueContainer *c = Container();
    const int selected = IsGroupId(m_iSelectedGroup) ? GetGroupIdx(m_iSelectedGroup) : -1;
    for (int i = 0; i < m_vGroups.size(); ++i) {
        CRawModuleGroup *group = m_vGroups[i];
        const bool active = c && c->IsGroupActive(group->iGroup);
        if (selected >= 0) {
            m_vGroupSpacers[i]->hide();
            group->setVisible(i == selected && active);
            group->EnableCollapse(false);
        } else {
            m_vGroupSpacers[i]->setVisible(active);
            group->setVisible(active);
            group->EnableCollapse(active);
        }
    }
}

void CRawModuleControls::MarkModifiedGroups()
{
    for (CRawModuleGroup *group : m_vGroups)
        group->SetModified(false);
    auto mark = [this](int iGroup) {
        if (CRawModuleGroup *group = GroupPanel(iGroup))
            group->SetModified(true);
    };
    for (CRawModuleSlider *s : m_vSliders)
        if (!s->HasNeutralValue())
            mark(s->sControlDesc.iGroup);
    for (CRawModuleSpinBox *s : m_vSpinBoxes)
        if (!s->HasNeutralValue())
            mark(s->sControlDesc.iGroup);
    for (CRawModuleCheckBox *b : m_vCheckBoxes)
        if (!b->HasNeutralValue())
            mark(b->sControlDesc.iGroup);
}

void CRawModuleControls::OpenModifiedGroups()
{
    if (!m_bOpenModifiedGroups)
        return;
    for (CRawModuleGroup *group : m_vGroups)
        group->Collapse(group->IsModified());
    m_bOpenModifiedGroups = false;
}

void CRawModuleControls::EnableGroupDefaultButtons()
{
    if (m_vGroupDefaultButtons.isEmpty() || m_vGroupDefaultButtons.size() != m_vGroups.size())
        return;
    for (int i = 0; i < m_vGroups.size(); ++i) {
        m_vGroupDefaultButtons[i]->clearFocus();
        m_vGroupDefaultButtons[i]->setEnabled(m_vGroups[i]->IsModified());
    }
}

void CRawModuleControls::SetResetValues()
{
    if (!g_pRawModule)
        return;
    const SRawModuleData &data = g_pRawModule->data;
    for (CRawModuleSlider *s : m_vSliders)
        s->SetResetValueFloat(data.GetValue(s->sControlDesc.eValue));
    for (CRawModuleSpinBox *s : m_vSpinBoxes) {
        const SRawModuleSpinBoxDesc &d = s->sControlDesc;
        s->SetResetValue(Helper::MathLerp(d.iMin, d.iMax, data.GetValue(d.eValue)));
    }
}

bool CRawModuleControls::SetValue(SRawModuleData::EValueFloat value, float v)
{
    if (!g_pRawModule || Helper::MathIsEqualFlt(g_pRawModule->data.GetValue(value), v))
        return false;
    g_pRawModule->data.SetValue(value, v);
    return true;
}

bool CRawModuleControls::SetValue(SRawModuleData::EValueBool value, bool b)
{
    if (!g_pRawModule || g_pRawModule->data.GetValue(value) == b)
        return false;
    g_pRawModule->data.SetValue(value, b);
    return true;
}

int CRawModuleControls::GetGroupIdx(int iGroup) const
{
    for (int i = 0; i < m_vGroups.size(); ++i)
        if (m_vGroups[i]->iGroup == iGroup)
            return i;
    return -1;
}

bool CRawModuleControls::IsGroupModified(int iGroup) const
{
    const CRawModuleGroup *group = GroupPanel(iGroup);
    return group && group->IsModified();
}

bool CRawModuleControls::IsGridEnabled() const
{
    if (IsGroupId(m_iSelectedGroup))
        return m_iSelectedGroup == 7 && m_bGridEnabled;
    const CRawModuleGroup *group = GroupPanel(7);
    return m_bGridEnabled && group && group->IsOpened();
}

// --- slots ---------------------------------------------------------------------------

void CRawModuleControls::OnControlUpdated()
{
    bool changed = false;
    for (CRawModuleSlider *s : m_vSliders)
        changed |= SetValue(s->sControlDesc.eValue, s->GetValueFloat());
    for (CRawModuleSpinBox *s : m_vSpinBoxes) {
        const SRawModuleSpinBoxDesc &d = s->sControlDesc;
        changed |= SetValue(d.eValue, Helper::MathPos(d.iMin, d.iMax, s->GetValue()));
    }
    for (CRawModuleCheckBox *b : m_vCheckBoxes)
        changed |= SetValue(b->sControlDesc.eValue, b->GetValue());
    if (changed)
        emit SigUpdate(7);
}

void CRawModuleControls::OnPipette(bool bState)
{
    if (!bState && m_pPipetteButton) {
        const bool blocked = m_pPipetteButton->blockSignals(true);
        m_pPipetteButton->setChecked(false);
        m_pPipetteButton->blockSignals(blocked);
    }
    emit SigPipette(bState);
}

void CRawModuleControls::OnSetColor(QColor Color)
{
    const CRawModuleValueContainer *c = Container();
    if (!c || !g_pRawModule)
        return;
    const int channels[] = {Color.red(), Color.green(), Color.blue()};
    for (int i = 0; i < 3 && i < c->m_SpinBoxDescs.GetNum(); ++i) {
        const SRawModuleSpinBoxDesc &d = c->m_SpinBoxDescs.Get(i);
        g_pRawModule->data.SetValue(d.eValue, Helper::MathPos(d.iMin, d.iMax, channels[i]));
    }
    emit SigUpdate(7);
}

void CRawModuleControls::OnResetColor()
{
    for (int i = 0; i < 3 && i < m_vSpinBoxes.size(); ++i)
        m_vSpinBoxes[i]->Reset(true);
    OnControlUpdated();
}

void CRawModuleControls::OnGroupSelected(int iSelectedGroup)
{
    if (!m_vGroups.isEmpty() && !IsGroupId(iSelectedGroup))
        m_bOpenModifiedGroups = true;
    m_bGroupSelectionChanged = true;
    m_iSelectedGroup = iSelectedGroup;
    emit SigUpdate(4);
}

void CRawModuleControls::OnGridEnable(bool bEnable)
{
    m_bGridEnabled = bEnable;
    emit SigUpdate(4);
}

void CRawModuleControls::OnGridSize()
{
    if (m_pGridSizeSlider)
        m_fGridSize = m_pGridSizeSlider->GetValueFloat();
    emit SigUpdate(4);
}

void CRawModuleControls::OnGridOpacity()
{
    if (m_pGridOpacitySlider)
        m_fGridOpacity = m_pGridOpacitySlider->GetValueFloat();
    emit SigUpdate(4);
}

void CRawModuleControls::OnCollapseGroup()
{
    const bool drawn = g_pRawModule && g_pRawModule->IsGridDrawn();
    if (IsGridEnabled() == drawn)
        return;
    GUI::LogLine(QStringLiteral("CRawModuleControls::OnCollapseGroup -> Redraw grid."));
    emit SigUpdate(0);
}

void CRawModuleControls::OnGroupDefaults(int iGroup)
{
    GUI::LogLine(QStringLiteral("CRawModuleControls::OnGroupDefaults: ") + QString::number(iGroup));
    const CRawModuleValueContainer *c = Container();
    if (!IsGroupId(iGroup) || !c || !g_pRawModule)
        return;
    if (!GUI::SecurityQuery(this, tr("Bereich zurücksetzen"),
                            tr("Sollen die Einstellungen von diesem Bereich auf Standardwerte zurückgesetzt werden?"),
                            tr("Ja"), tr("Nein"), true, true))
        return;
    SRawModuleData &data = g_pRawModule->data;
    auto resetFloats = [&](const auto &table) {
        for (int i = 0; i < table.GetNum(); ++i)
            if (table.Get(i).iGroup == iGroup)
                data.SetValue(table.Get(i).eValue, m_DefaultData.GetValue(table.Get(i).eValue));
    };
    resetFloats(c->m_SliderDescs);
    resetFloats(c->m_SpinBoxDescs);
    resetFloats(c->m_CheckBoxDescs);
    SetResetValues();
    emit SigUpdate(7);
}

// --- category selector ------------------------------------------------------------------

CRawModuleSelector::CRawModuleSelector(QWidget *parent) : GUI::CSectionFrame(parent)
{
    setFixedWidth(380);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(18);
    layout->setContentsMargins(12, 14, 12, 18);
    layout->addSpacing(6);

    auto *buttons = new QButtonGroup(this);
    buttons->setExclusive(true);
    connect(buttons, &QButtonGroup::idPressed, this, &CRawModuleSelector::OnSelection);

    static const struct {
        const char *icon;
        int group;
    } kCategories[] = {{"Raw_Cat00_All", -1},         {"Raw_Cat01_WhiteBalance", 0}, {"Raw_Cat02_DeNoise", 1},
                       {"Raw_Cat03_ColorBalance", 2}, {"Raw_Cat04_Luminance", 3},    {"Raw_Cat05_Detail", 4},
                       {"Raw_Cat06_Color", 5},        {"Raw_Cat07_Palette", 6},      {"Raw_Cat08_Verzeichnung", 7},
                       {"Raw_Cat10_FX", 8},           {"Raw_Cat09_General", 9}};
    const QColor changed = RawModuleChangedColor();
    for (int row = 0; row < int(std::size(kCategories)); ++row) {
        const int id = kCategories[row].group;
        if (id != -1 && !CRawModuleValueContainer::sIsGroupAvailable(id))
            continue;
        auto *button = new CRawModuleGroupButton(nullptr);
        button->setFixedSize(26, 26);
        button->setIcon(QIcon::fromTheme(QLatin1String(kCategories[row].icon)));
        button->setCheckable(true);
        button->SetModifiedColor(changed);
        button->setToolTip(RawModuleToolTip(
            id == -1 ? tr("tooltip Raw Adjust Window Category Selector All")
                     : tr("tooltip Raw Adjust Window Category Selector %1").arg(CRawModuleValueContainer::sGetGroupName(id))));
        button->iGroup = id;
        m_vButtons.append(button);
        buttons->addButton(button, id);
        if (row == 0)
            layout->addWidget(button, 0, Qt::AlignLeft);
        else
            layout->addWidget(button, row == 1 ? 1 : 0, Qt::AlignRight);
    }
    layout->addSpacing(6);
}

void CRawModuleSelector::Init()
{
    for (CRawModuleGroupButton *button : m_vButtons)
        if (button->iGroup == -1) {
            button->setChecked(true);
            OnSelection(-1);
            break;
        }
    EnableSelectors();
}

void CRawModuleSelector::EnableSelectors()
{
    const CRawModuleValueContainer *c = Container();
    for (CRawModuleGroupButton *button : m_vButtons) {
        if (button->iGroup == -1 || (c && c->IsGroupActive(button->iGroup))) {
            button->show();
            continue;
        }
        button->hide();
        GUI::LogLine(QStringLiteral("CRawModuleSelector::EnableSelectors() -> Disable selector: ") +
                     QString::number(button->iGroup));
    }
}

void CRawModuleSelector::Update()
{
    const CRawModuleControls *panel = g_pRawModule ? g_pRawModule->pControls : nullptr;
    for (CRawModuleGroupButton *button : m_vButtons)
        if (IsGroupId(button->iGroup))
            button->SetModified(panel && panel->IsGroupModified(button->iGroup));
}

void CRawModuleSelector::OnSelection(int iGroup) { emit SigGroupSelected(iGroup); }
