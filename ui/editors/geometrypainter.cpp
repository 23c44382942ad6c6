#include "ui/editors/geometrypainter.h"

#include "MP_calc.h"
#include "ui/editors/geometrylabel.h"
#include "ui/shell/shortcuthelper.h"
#include "ui/stackeditor/positionpicker.h"
#include "ui/widgets/guihelpers.h"
#include "ui/widgets/hdrslider.h"
#include "ui/widgets/helpermath.h"
#include "ui/widgets/opacitywidgets.h"
#include "ui/widgets/widgethost.h"
#include "ui/widgets/widgetlog.h"

#include <QAction>
#include <QCursor>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

enum EShortcut {
    eDELETE = 0,
    eSELECT_PREVIOUS,
    eSELECT_NEXT,
    eDISPLAY_NONE,
    eDISPLAY_SELECTED,
    eDISPLAY_ALL,
    eMOVE_FIRST
};

} // namespace

CGeometryPainter::CGeometryPainter(QWidget *pParent)
    : GUI::CDialog(pParent), m_DisplayGroup(this), m_FlashTimer(this)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    m_iDialogWidth = int(fWINDOW_SCALE * float(area.width()));
    m_iDialogHeight = int(fWINDOW_SCALE * float(area.height()));

    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowModality(Qt::WindowModal);
    setFixedSize(m_iDialogWidth, m_iDialogHeight);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setWindowTitle(tr("Geometry Painter"));
    setWindowOpacity(1.0);

    auto *layout = new QVBoxLayout(this);
    GUI::AdjustLayout(layout);
    layout->setAlignment(Qt::AlignTop | Qt::AlignLeft);

    CreateTimer();
    CreateTitle(layout);
    CreateUpperControls(layout);
    CreateImage(layout);
    CreateLowerControls(layout);
    ResetsDialogControls();
}

QString CGeometryPainter::ToolTip(const char *key) const
{
    return QStringLiteral("<H3><p>") + tr(key) + QStringLiteral("</p></H3><p></p>");
}

void CGeometryPainter::CreateTimer()
{
    m_FlashTimer.setSingleShot(false);
    connect(&m_FlashTimer, &QTimer::timeout, this, &CGeometryPainter::OnTimer);
    m_FlashTimer.stop();
}

void CGeometryPainter::CreateTitle(QVBoxLayout *pLayout)
{
    auto *row = new QHBoxLayout;
    GUI::AdjustLayout(row);
    m_pTitle = new QLabel(this);
    m_pTitle->setObjectName(QStringLiteral("geometryTitle"));
    // Operator names may come from add-on catalogues.
    m_pTitle->setTextFormat(Qt::PlainText);
    QFont font = m_pTitle->font();
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * 1.5);
    font.setUnderline(true);
    m_pTitle->setFont(font);
    row->addWidget(m_pTitle, 0, Qt::AlignCenter);
    pLayout->addLayout(row);
    pLayout->addSpacing(15);
}

void CGeometryPainter::CreateUpperControls(QVBoxLayout *pLayout)
{
    const int spacing = std::max(Helper::MathRound(float(m_iDialogWidth) * fSLIDER_SPACER_SCALE), 20);
    auto *row = new QHBoxLayout;
    GUI::AdjustLayout(row);
    row->addItem(new QSpacerItem(GUI::AdjustWidth(0), 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
    struct SSlider {
        HDRSlider **slot;
        const char *name, *left, *right, *tip, *object;
    };
    const SSlider sliders[3] = {
        {&m_pShapeSlider, QT_TRANSLATE_NOOP("CGeometryPainter", "Rundung"), QT_TRANSLATE_NOOP("CGeometryPainter", "Raute"), QT_TRANSLATE_NOOP("CGeometryPainter", "Rechteck"), QT_TRANSLATE_NOOP("CGeometryPainter", "tooltip Geometry Window Exponent"), "shapeSlider"},
        {&m_pSharpnessSlider, QT_TRANSLATE_NOOP("CGeometryPainter", "Schärfe"), QT_TRANSLATE_NOOP("CGeometryPainter", "Weich"), QT_TRANSLATE_NOOP("CGeometryPainter", "Scharf"), QT_TRANSLATE_NOOP("CGeometryPainter", "tooltip Geometry Window Sharpness"), "sharpnessSlider"},
        {&m_pIntensitySlider, QT_TRANSLATE_NOOP("CGeometryPainter", "Stärke"), QT_TRANSLATE_NOOP("CGeometryPainter", "Gering"), QT_TRANSLATE_NOOP("CGeometryPainter", "Hoch"), QT_TRANSLATE_NOOP("CGeometryPainter", "tooltip Geometry Window Intensity"), "intensitySlider"},
    };
    for (int i = 0; i < 3; ++i) {
        const SSlider &s = sliders[i];
        auto *slider = new HDRSlider(this, tr(s.name), tr(s.left), tr(s.right));
        slider->setObjectName(QString::fromLatin1(s.object));
        slider->SetStyleSheet(QStringLiteral("stop:0 #3f3f3f, stop:1 #dfdfdf"));
        slider->setFixedWidth(200);
        slider->SetValueWidth(28);
        slider->SetCenterValueF(0.5f);
        slider->m_bSmoothUpdate = true;
        slider->setToolTip(ToolTip(s.tip));
        connect(slider, &HDRSlider::controlUpdated, this, &CGeometryPainter::OnSliderControlUpdated);
        connect(slider, &HDRSlider::controlFinished, this, &CGeometryPainter::OnSliderControlFinished);
        if (i > 0)
            row->addSpacing(spacing);
        row->addWidget(slider, 0, Qt::AlignCenter);
        *s.slot = slider;
    }
    row->addItem(new QSpacerItem(GUI::AdjustWidth(0), 1, QSizePolicy::Expanding, QSizePolicy::Minimum));
    pLayout->addLayout(row);
}

void CGeometryPainter::CreateImage(QVBoxLayout *pLayout)
{
    auto *row = new QHBoxLayout;
    m_pCanvas = new CGeometryLabel(this);
    m_pCanvas->setObjectName(QStringLiteral("geometryCanvas"));
    m_pCanvas->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    connect(m_pCanvas, &CGeometryLabel::SigUpdate, this, &CGeometryPainter::OnUpdate);
    row->addWidget(m_pCanvas);
    pLayout->addLayout(row, 1);
}

QPushButton *CGeometryPainter::CreateButton(const QString &icon, const QString &text, const char *tooltipKey,
                                            const char *name)
{
    QPushButton *button = icon.isEmpty() ? new QPushButton(text, this) : new GUI::CContextMenuPushButton(this);
    if (!icon.isEmpty()) {
        button->setIcon(QIcon::fromTheme(icon, QIcon()));
        button->setFixedSize(34, 34);
    } else {
        button->setFixedSize(106, 34);
    }
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(ToolTip(tooltipKey));
    return button;
}

void CGeometryPainter::CreateLowerControls(QVBoxLayout *pLayout)
{
    auto *row = new QHBoxLayout;
    GUI::AdjustLayout(row);
    row->addSpacing(9);
    m_pResetButton = CreateButton(QString(), tr("Reset"), QT_TRANSLATE_NOOP("CGeometryPainter", "tooltip Geometry Window Reset"), "resetButton");
    connect(m_pResetButton, &QPushButton::clicked, this, &CGeometryPainter::OnReset);
    row->addWidget(m_pResetButton, 1, Qt::AlignLeft);

    auto *inner = new QHBoxLayout;
    GUI::AdjustLayout(inner);
    auto add = [&](QPushButton *button) { inner->addWidget(button, 0, Qt::AlignCenter); };
    m_pAddPosButton = CreateButton(QStringLiteral("GeometryAddPositive"), QString(),
                                   QT_TRANSLATE_NOOP("CGeometryPainter", "tooltip Geometry Window Add Positive"), "addPositiveButton");
    m_pAddNegButton = CreateButton(QStringLiteral("GeometryAddNegative"), QString(),
                                   QT_TRANSLATE_NOOP("CGeometryPainter", "tooltip Geometry Window Add Negative"), "addNegativeButton");
    m_pInvertButton = CreateButton(QStringLiteral("GeometryInvert"), QString(),
                                   QT_TRANSLATE_NOOP("CGeometryPainter", "tooltip Geometry Window Invert Selected"), "invertButton");
    m_pDuplicateButton = CreateButton(QStringLiteral("GeometryDuplicate"), QString(),
                                      QT_TRANSLATE_NOOP("CGeometryPainter", "tooltip Geometry Window Duplicate Selected"), "duplicateButton");
    m_pDeleteButton = CreateButton(QStringLiteral("GeometrySingleDelete"), QString(),
                                   QT_TRANSLATE_NOOP("CGeometryPainter", "tooltip Geometry Window Delete Selected"), "deleteButton");
    m_pInvertAllButton = CreateButton(QStringLiteral("GeometryInvertAll"), QString(),
                                      QT_TRANSLATE_NOOP("CGeometryPainter", "tooltip Geometry Window Invert All"), "invertAllButton");
    connect(m_pAddPosButton, &QPushButton::clicked, this, &CGeometryPainter::OnAddPos);
    connect(m_pAddNegButton, &QPushButton::clicked, this, &CGeometryPainter::OnAddNeg);
    connect(m_pInvertButton, &QPushButton::clicked, this, &CGeometryPainter::OnInvertSelected);
    connect(m_pDuplicateButton, &QPushButton::clicked, this, &CGeometryPainter::OnDuplicateSelected);
    connect(m_pDeleteButton, &QPushButton::clicked, this, &CGeometryPainter::OnDeleteSelected);
    connect(m_pInvertAllButton, &QPushButton::clicked, this, &CGeometryPainter::OnInvertAll);
    add(m_pAddPosButton);
    add(m_pAddNegButton);
    inner->addSpacing(GUI::AdjustWidth(10));
    add(m_pInvertButton);
    add(m_pDuplicateButton);
    add(m_pDeleteButton);
    inner->addSpacing(GUI::AdjustWidth(10));
    add(m_pInvertAllButton);
    inner->addSpacing(GUI::AdjustWidth(50));

    static const char *const kDISPLAY_ICONS[3] = {"GeometryShowNone", "GeometryShowSingle", "GeometryShowAll"};
    static const char *const kDISPLAY_TIPS[3] = {QT_TRANSLATE_NOOP("CGeometryPainter", "tooltip Geometry Window Display Geometries None"),
                                                 QT_TRANSLATE_NOOP("CGeometryPainter", "tooltip Geometry Window Display Geometries Single"),
                                                 QT_TRANSLATE_NOOP("CGeometryPainter", "tooltip Geometry Window Display Geometries All")};
    static const char *const kDISPLAY_NAMES[3] = {"displayNoneButton", "displaySingleButton", "displayAllButton"};
    m_DisplayGroup.setExclusive(true);
    for (int i = 0; i < 3; ++i) {
        auto *button = static_cast<GUI::CContextMenuPushButton *>(
            CreateButton(QString::fromLatin1(kDISPLAY_ICONS[i]), QString(), kDISPLAY_TIPS[i], kDISPLAY_NAMES[i]));
        button->setCheckable(true);
        button->SetContextMenuId(i == 0 ? -1 : 0);
        button->SetCheckedOnly(true);
        connect(button, &GUI::CContextMenuPushButton::SigContextMenu, this, &CGeometryPainter::OnContextmenu);
        m_DisplayGroup.addButton(button, i);
        m_pDisplayButtons[i] = button;
        add(button);
    }
    connect(&m_DisplayGroup, &QButtonGroup::idPressed, this, &CGeometryPainter::OnDisplayGeometriesChanged);
    inner->addSpacing(GUI::AdjustWidth(50));

    m_pSelectNextButton = CreateButton(QStringLiteral("GeometrySelectNext"), QString(),
                                       QT_TRANSLATE_NOOP("CGeometryPainter", "tooltip Geometry Window Select Next Geometry"), "selectNextButton");
    m_pSelectPreviousButton = CreateButton(QStringLiteral("GeometrySelectPrevious"), QString(),
                                           QT_TRANSLATE_NOOP("CGeometryPainter", "tooltip Geometry Window Select Previous Geometry"), "selectPreviousButton");
    connect(m_pSelectNextButton, &QPushButton::clicked, this, [this]() { OnSelectOther(1); });
    connect(m_pSelectPreviousButton, &QPushButton::clicked, this, [this]() { OnSelectOther(0); });
    add(m_pSelectNextButton);
    add(m_pSelectPreviousButton);
    row->addLayout(inner);

    m_pFinishButton = CreateButton(QString(), tr("Beenden"), QT_TRANSLATE_NOOP("CGeometryPainter", "tooltip Geometry Window Beenden"), "finishButton");
    connect(m_pFinishButton, &QPushButton::clicked, this, &CGeometryPainter::OnFinish);
    row->addWidget(m_pFinishButton, 1, Qt::AlignRight);
    row->addSpacing(9);
    pLayout->addLayout(row);
}

void CGeometryPainter::ResetsDialogControls()
{
    m_pShapeSlider->SetValueF(0.5f);
    m_pSharpnessSlider->SetValueF(0.5f);
    m_pIntensitySlider->SetValueF(0.5f);
    m_iDisplayMode = 0;
    m_pDisplayButtons[0]->setChecked(true);
}

void CGeometryPainter::Update()
{
    m_pCanvas->Update();
    const bool inUse = m_pCanvas->IsGeometryInUse();
    const bool selected = m_pCanvas->IsGeometrySelected();
    const bool free = m_pCanvas->IsGeometryUnused();
    const bool several = m_pCanvas->GetNumGeometries() > 1;
    m_pResetButton->setEnabled(inUse);
    m_pAddPosButton->setEnabled(free);
    m_pAddNegButton->setEnabled(free);
    m_pInvertButton->setEnabled(selected);
    m_pDuplicateButton->setEnabled(selected && free);
    m_pDeleteButton->setEnabled(selected);
    m_pInvertAllButton->setEnabled(inUse);
    m_pSelectNextButton->setEnabled(several);
    m_pSelectPreviousButton->setEnabled(several);
    for (HDRSlider *slider : {m_pShapeSlider, m_pSharpnessSlider, m_pIntensitySlider})
        slider->SetEnabled(selected);
    update();
}

bool CGeometryPainter::Show(HDRPositionPicker *pPicker, const QString &strTitle)
{
    bool result = false;
    if (pPicker) {
        m_pPicker = pPicker;
        m_pTitle->setText(strTitle);
        m_pCanvas->SetGeometries(pPicker);
        result = GUI::CDialog::Show() != GUI::CDialog::eCONTROLLED_CLOSED;
    }
    GUI::LogLine(QStringLiteral("CGeometryPainter::Show() -> Return value: %1").arg(result ? 1 : 0));
    return result;
}

bool CGeometryPainter::Refresh()
{
    if (!isVisible())
        return false;
    Update();
    return true;
}

void CGeometryPainter::showEvent(QShowEvent *event)
{
    int width = 0;
    int height = 0;
    GetWidgetHost()->GetActualResultBuffer(&width, &height);
    m_pCanvas->SetWorkingSize(QSize(width, height));
    StartTimer();
    Update();
    setFocus();
    GUI::CDialog::showEvent(event);
}

void CGeometryPainter::hideEvent(QHideEvent *event)
{
    m_pCanvas->SetWorkingSize(QSize(0, 0));
    StopTimer();
    GUI::CDialog::hideEvent(event);
}

void CGeometryPainter::enterEvent(QEnterEvent *event)
{
    m_bShowGeometries = true;
    EnableShortcuts(true);
    Update();
    GUI::CDialog::enterEvent(event);
}

void CGeometryPainter::leaveEvent(QEvent *event)
{
    // A popup over the dialog does not count as leaving it.
    if (!geometry().contains(QCursor::pos())) {
        m_bShowGeometries = false;
        EnableShortcuts(false);
        Update();
    }
    GUI::CDialog::leaveEvent(event);
}

void CGeometryPainter::StartTimer()
{
    m_dFlashTime = MP_UI_GetActualTime();
    m_FlashTimer.start(100);
}

void CGeometryPainter::StopTimer() { m_FlashTimer.stop(); }

void CGeometryPainter::OnTimer()
{
    if (!m_pPicker || !isVisible())
        return;
    m_pCanvas->OnTimer(float(MP_UI_CalcTimeDifference(m_dFlashTime)));
    m_dFlashTime = MP_UI_GetActualTime();
    m_pCanvas->update();
    update();
}

void CGeometryPainter::OnUpdate() { Update(); }

void CGeometryPainter::OnUpdateGeometry()
{
    if (!m_pPicker)
        return;
    m_pCanvas->GetGeometries(m_pPicker);
    m_pPicker->ForceValueUpdate();
}

void CGeometryPainter::AddGeometry(bool bPositive)
{
    if (!m_pPicker)
        return;
    m_pCanvas->AddGeometry(bPositive);
    OnUpdateGeometry();
}

void CGeometryPainter::OnAddPos() { AddGeometry(true); }
void CGeometryPainter::OnAddNeg() { AddGeometry(false); }

void CGeometryPainter::OnDeleteSelected()
{
    if (!m_pPicker)
        return;
    m_pCanvas->DeleteSelectedGeometry();
    OnUpdateGeometry();
}

void CGeometryPainter::OnDuplicateSelected()
{
    if (!m_pPicker)
        return;
    m_pCanvas->DuplicateSelectedGeometry();
    OnUpdateGeometry();
}

void CGeometryPainter::OnInvertSelected()
{
    if (!m_pPicker)
        return;
    m_pCanvas->InvertSelectedGeometry();
    OnUpdateGeometry();
}

void CGeometryPainter::OnInvertAll()
{
    if (!m_pPicker)
        return;
    m_pCanvas->InvertAll();
    OnUpdateGeometry();
}

void CGeometryPainter::OnSelectOther(int iMode)
{
    m_pCanvas->SelectOther(iMode != 0);
    Update();
}

void CGeometryPainter::OnMoveGeometry(int iIdx)
{
    static const QPoint kDIRECTION[4] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    static constexpr int kSTEP[3] = {1, 5, 10};
    QPoint delta;
    if (iIdx >= 0 && iIdx < 12)
        delta = kDIRECTION[iIdx % 4] * kSTEP[iIdx / 4];
    m_pCanvas->MoveSelectedGeometry(delta);
    OnUpdateGeometry();
}

void CGeometryPainter::SyncSliderControls(bool bToSliders)
{
    if (!m_pCanvas->IsGeometrySelected())
        return;
    if (bToSliders) {
        const SGeometryData &data = m_pCanvas->GetSelectedData();
        m_pShapeSlider->SetValueF(data.Value(SGeometryData::eSHAPE_EXPONENT));
        m_pSharpnessSlider->SetValueF(data.Value(SGeometryData::eSHARPNESS));
        m_pIntensitySlider->SetValueF(data.Value(SGeometryData::eINTENSITY));
        return;
    }
    SGeometryData data = m_pCanvas->GetSelectedData();
    data.SetValue(SGeometryData::eSHAPE_EXPONENT, m_pShapeSlider->GetValueF());
    data.SetValue(SGeometryData::eSHARPNESS, m_pSharpnessSlider->GetValueF());
    data.SetValue(SGeometryData::eINTENSITY, m_pIntensitySlider->GetValueF());
    m_pCanvas->SetSelectedData(data);
}

void CGeometryPainter::OnSelectionChanged() { SyncSliderControls(true); }

void CGeometryPainter::OnSliderControlUpdated()
{
    SyncSliderControls(false);
    Update();
}

void CGeometryPainter::OnSliderControlFinished()
{
    SyncSliderControls(false);
    OnUpdateGeometry();
}

void CGeometryPainter::OnDisplayGeometriesChanged(int iButtonId)
{
    m_iDisplayMode = (iButtonId == 1 || iButtonId == 2) ? iButtonId : 0;
    Update();
}

void CGeometryPainter::OnContextmenu(int iId, const QPoint &rPos)
{
    if (iId == 0)
        GeometryContextMenu(rPos);
}

void CGeometryPainter::GeometryContextMenu(const QPoint &rPos)
{
    struct SEntry {
        const char *text;
        float value;
    };
    static const SEntry kENTRIES[3] = {
        {QT_TRANSLATE_NOOP("CGeometryPainter", "Darstellung stark"), 0.7f}, {QT_TRANSLATE_NOOP("CGeometryPainter", "Darstellung normal"), 0.5f}, {QT_TRANSLATE_NOOP("CGeometryPainter", "Darstellung schwach"), 0.3f}};
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("geometryIntensityMenu"));
    QAction *actions[3];
    for (int i = 0; i < 3; ++i) {
        actions[i] = menu.addAction(tr(kENTRIES[i].text));
        actions[i]->setCheckable(true);
        actions[i]->setChecked(std::abs(m_fDisplayIntensity - kENTRIES[i].value) < 0.1f);
    }
    menu.adjustSize();
    const QAction *chosen = menu.exec(QPoint(rPos.x(), rPos.y() - menu.sizeHint().height()));
    for (int i = 0; i < 3; ++i) {
        if (chosen && chosen == actions[i]) {
            m_fDisplayIntensity = kENTRIES[i].value;
            Update();
        }
    }
}

void CGeometryPainter::OnReset()
{
    if (!m_pPicker)
        return;
    if (!GUI::SecurityQuery(this, tr("Alle Geometrien löschen"), tr("Sollen alle Geometrien wirklich gelöscht werden?"),
                            tr("Ja"), tr("Nein"), true, true))
        return;
    m_pPicker->ResetToDefaultValues(true);
    m_pCanvas->SetGeometries(m_pPicker);
    OnUpdateGeometry();
}

void CGeometryPainter::OnFinish() { accept(); }

void CGeometryPainter::CreateShortcuts(CShortcutHelper *pHelper)
{
    if (!pHelper || m_bShortcutsCreated)
        return;
    pHelper->SetCategory(QStringLiteral("GeometryPainter"));
    auto make = [&](int slot, const char *name, CShortcutHelper::EModifier modifier) {
        QShortcut *shortcut = pHelper->CreateShortcut(this, QString::fromLatin1(name), modifier);
        if (shortcut)
            shortcut->blockSignals(true);
        m_pShortcuts[slot] = shortcut;
        return shortcut;
    };
    if (QShortcut *s = make(eDELETE, "deleteSelected", CShortcutHelper::MODIFIER_NONE))
        connect(s, &QShortcut::activated, m_pDeleteButton, &QPushButton::click);
    if (QShortcut *s = make(eSELECT_PREVIOUS, "selectPrevious", CShortcutHelper::MODIFIER_NONE))
        connect(s, &QShortcut::activated, this, [this]() { OnSelectOther(0); });
    if (QShortcut *s = make(eSELECT_NEXT, "selectNext", CShortcutHelper::MODIFIER_NONE))
        connect(s, &QShortcut::activated, this, [this]() { OnSelectOther(1); });
    static const char *const kDISPLAY[3] = {"displayNone", "displaySelected", "displayAll"};
    for (int i = 0; i < 3; ++i) {
        if (QShortcut *s = make(eDISPLAY_NONE + i, kDISPLAY[i], CShortcutHelper::MODIFIER_NONE))
            connect(s, &QShortcut::activated, m_pDisplayButtons[i], &QPushButton::click);
    }
    static const char *const kMOVES[4] = {"moveLeft", "moveRight", "moveUp", "moveDown"};
    for (int level = 0; level < 3; ++level) {
        for (int direction = 0; direction < 4; ++direction) {
            const int index = level * 4 + direction;
            QShortcut *s = make(eMOVE_FIRST + index, kMOVES[direction], CShortcutHelper::EModifier(level));
            if (!s)
                continue;
            s->setAutoRepeat(false);
            connect(s, &QShortcut::activated, this, [this, index]() { OnMoveGeometry(index); });
        }
    }
    m_bShortcutsCreated = true;
}

void CGeometryPainter::EnableShortcuts(bool bEnable)
{
    if (!m_bShortcutsCreated)
        return;
    for (QShortcut *s : m_pShortcuts)
        if (s)
            s->blockSignals(!bEnable);
}
