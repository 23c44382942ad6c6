#include "ui/painter/sepa_maskcontrols.h"

#include "ui/painter/selectivepainter.h"
#include "ui/painter/sepa_image.h"
#include "ui/shell/shortcuthelper.h"
#include "ui/widgets/compoundslider.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/dialogbase.h"
#include "ui/widgets/widgetlog.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QShortcut>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

using D = CSePa_MaskDescription;

QString tr(const char *text) { return QCoreApplication::translate("CSePa_MaskControls", text); }
QString ToolTip(const char *key) { return QStringLiteral("<H3><p>") + tr(key) + QStringLiteral("</p></H3><p></p>"); }
QIcon ThemeIcon(const char *name) { return QIcon::fromTheme(QLatin1String(name), QIcon()); }
QSpacerItem *Spacer() { return new QSpacerItem(1, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed); }

QIcon Square(const QColor &c)
{
    QPixmap pix(5, 5);
    pix.fill(c);
    QIcon icon;
    icon.addPixmap(pix, QIcon::Normal, QIcon::Off);
    return icon;
}

} // namespace

const CSePa_MaskDescription::EType CSePa_MaskControls::s_pType[4] = {D::eSTANDARD, D::eCOMPOSITE, D::eTEXTURE, D::e3D};

CSePa_MaskControls::CSePa_MaskControls(CSelectivePainter *dialog)
    : CSePa_ControlBase<CSePa_ScrollArea>(dialog), m_pPainterDialog(dialog)
{
    Reset();
    m_iconInactive = Square(QColor(0, 0, 0, 0));
    m_iconActive = Square(QColor(Qt::green));
    for (int v : {0, 1, 2, 5, 3, 4, 7, 8, 9, 10, 11, 6})
        m_aiSubTypeOrder.append(v);

    setFixedWidth(350);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    auto *content = new QWidget;
    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->setSizeConstraint(QLayout::SetFixedSize);
    setWidget(content);
    m_pGroupBox = new QGroupBox(tr("Mask control"), content);
    m_pGroupBox->setFixedWidth(320);
    m_pGroupBox->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
    auto *box = new QVBoxLayout(m_pGroupBox);
    contentLayout->addSpacing(14);
    contentLayout->addWidget(m_pGroupBox);

    CreateTypeSelector(box);
    box->addSpacing(10);
    CreateMaskSelector(box);
    CreateMaskControls(box);
    CreateGeneralControls(box);
    box->addSpacing(10);
    CreateTypeControls(box);
}

GUI::CPushButton *CSePa_MaskControls::MakeButton(const char *icon, const char *tip)
{
    auto *b = new GUI::CPushButton(this, true);
    b->setFixedSize(30, 30);
    if (icon)
        b->setIcon(ThemeIcon(icon));
    b->setToolTip(ToolTip(tip));
    return b;
}

void CSePa_MaskControls::CreateTypeSelector(QVBoxLayout *layout)
{
    for (int k = 0; k < 4; ++k) {
        if (D::sNumEnabled(s_pType[k]) > 0) {
            ++m_uiNumEnabledTypes;
            if (!IsTypeIdxValid(m_iTypeIdx))
                m_iTypeIdx = k;
        }
    }
    const char *icons[4] = {"SP_ModeEffects", "SP_ModeComposite", "SP_ModeTexture", "SP_Mode3D"};
    const char *tips[4] = {QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Type Select Standard"),
                           QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Type Select Composite"),
                           QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Type Select Texture"),
                           QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Type Select 3D")};
    auto *row = new QHBoxLayout();
    auto *group = new QButtonGroup(this);
    group->setExclusive(true);
    for (int k = 0; k < 4; ++k) {
        auto *b = new QPushButton(this);
        b->setFixedSize(30, 30);
        b->setCheckable(true);
        b->setChecked(false);
        b->setIcon(ThemeIcon(icons[k]));
        b->setToolTip(ToolTip(tips[k]));
        b->setVisible(m_uiNumEnabledTypes >= 2 && D::sNumEnabled(s_pType[k]) > 0);
        group->addButton(b, k);
        row->addWidget(b);
        m_apTypeButtons[k] = b;
    }
    row->addSpacerItem(new QSpacerItem(0, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    connect(group, &QButtonGroup::idPressed, this, [this](int k) { OnTypeSelected(k, false); });
    layout->addLayout(row);
}

void CSePa_MaskControls::CreateMaskSelector(QVBoxLayout *layout)
{
    auto *row = new QHBoxLayout();
    m_pActivateButton = MakeButton(nullptr, QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Activate Mask"));
    m_pActivateButton->setCheckable(true);
    m_pActivateButton->setChecked(false);
    row->addWidget(m_pActivateButton, 0, Qt::AlignLeft);
    m_pSubTypeSelector = new GUI::CComboBox(this);
    m_pSubTypeSelector->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    m_pSubTypeSelector->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pSubTypeSelector->setToolTip(ToolTip(QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Subtype Selector")));
    row->addWidget(m_pSubTypeSelector);
    m_pRemoveButton = MakeButton("SP_RemoveMask", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Remove Mask"));
    row->addWidget(m_pRemoveButton, 0, Qt::AlignRight);
    connect(m_pActivateButton, &QPushButton::clicked, this, &CSePa_MaskControls::OnActivate);
    connect(m_pSubTypeSelector, &QComboBox::currentIndexChanged, this, &CSePa_MaskControls::OnSubTypeSelected);
    connect(m_pRemoveButton, &QPushButton::clicked, this, &CSePa_MaskControls::OnRemove);
    layout->addLayout(row);
}

void CSePa_MaskControls::CreateMaskControls(QVBoxLayout *layout)
{
    m_pIntensitySlider = new GUI::CSlider(this, tr("Intensity"), tr("-"), tr("+"));
    m_pIntensitySlider->SetStyleSheet(QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"));
    m_pIntensitySlider->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    m_pIntensitySlider->SetResetValueFloat(SSePa_MaskBufferParam::sDefaultIntensityRel());
    m_pIntensitySlider->setToolTip(ToolTip(QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Mask Intensity")));
    connect(m_pIntensitySlider, &GUI::CSlider::SigValueChanged, this, &CSePa_MaskControls::OnIntensity);
    layout->addWidget(m_pIntensitySlider);
}

void CSePa_MaskControls::CreateGeneralControls(QVBoxLayout *layout)
{
    layout->addSpacing(10);
    auto *rows = new QVBoxLayout();
    auto *a = new QHBoxLayout();
    m_pUndoButton = MakeButton("SP_Undo", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Undo"));
    a->addWidget(m_pUndoButton, 0, Qt::AlignLeft);
    a->addSpacerItem(Spacer());
    m_pInvertButton = MakeButton("SP_MaskInvert", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Invert Mask"));
    a->addWidget(m_pInvertButton, 0, Qt::AlignRight);
    m_pClearButton = MakeButton("SP_MaskClear", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Clear Mask"));
    a->addWidget(m_pClearButton, 0, Qt::AlignRight);
    rows->addLayout(a);

    const char *icons[6] = {"SP_ErodeSmall", "SP_ErodeLarge", "SP_DilateSmall",
                            "SP_DilateLarge", "SP_SmoothLight", "SP_SmoothStrong"};
    const char *tips[6] = {QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Erode Mask Light"),
                           QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Erode Mask Strong"),
                           QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Dilate Mask Light"),
                           QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Dilate Mask Strong"),
                           QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Smooth Mask Light"),
                           QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Smooth Mask Strong")};
    auto *b = new QHBoxLayout();
    for (int i = 0; i < 6; ++i) {
        m_apOperationButtons[i] = MakeButton(icons[i], tips[i]);
        b->addWidget(m_apOperationButtons[i], 0, (i % 2 == 0) ? Qt::AlignRight : Qt::AlignLeft);
        if (i == 1 || i == 3)
            b->addSpacerItem(Spacer());
        connect(m_apOperationButtons[i], &QPushButton::clicked, this, [this, i] { OnOperation(i); });
    }
    rows->addLayout(b);

    auto *c = new QHBoxLayout();
    c->addSpacing(38);
    m_pCopyButton = MakeButton("SP_MaskCopy", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Copy Mask"));
    c->addWidget(m_pCopyButton, 0, Qt::AlignLeft);
    m_pPasteButton = MakeButton("SP_MaskPaste", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Paste Mask"));
    c->addWidget(m_pPasteButton, 0, Qt::AlignLeft);
    c->addSpacerItem(Spacer());
    m_pSaveButton = MakeButton("SP_save_mask", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Save Mask"));
    c->addWidget(m_pSaveButton, 0, Qt::AlignRight);
    m_pLoadButton = MakeButton("SP_load_mask", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Load Mask"));
    c->addWidget(m_pLoadButton, 0, Qt::AlignRight);
    c->addSpacing(38);
    rows->addLayout(c);
    layout->addLayout(rows);

    connect(m_pUndoButton, &QPushButton::clicked, this, &CSePa_MaskControls::OnUndo);
    connect(m_pInvertButton, &QPushButton::clicked, this, &CSePa_MaskControls::OnInvert);
    connect(m_pClearButton, &QPushButton::clicked, this, &CSePa_MaskControls::OnClear);
    connect(m_pCopyButton, &QPushButton::clicked, this, &CSePa_MaskControls::OnCopy);
    connect(m_pPasteButton, &QPushButton::clicked, this, &CSePa_MaskControls::OnPaste);
    connect(m_pSaveButton, &QPushButton::clicked, this, &CSePa_MaskControls::OnSave);
    connect(m_pLoadButton, &QPushButton::clicked, this, &CSePa_MaskControls::OnLoad);
}

void CSePa_MaskControls::CreateTypeControls(QVBoxLayout *layout)
{
    m_pTypeControlStack = new CSePa_TypeControlStack(this);
    m_pTypeControlStack->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    for (int k = 0; k < 4; ++k) {
        auto *page = new CSePa_TypeControlStack::CNestedTypeControl(m_pGroupBox);
        page->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Ignored);
        page->setObjectName(QStringLiteral("TypeControl"));
        auto *pageLayout = new QVBoxLayout(page);
        if (s_pType[k] == D::eCOMPOSITE)
            CreateCompositeControls(pageLayout);
        else if (s_pType[k] == D::eTEXTURE)
            CreateTextureControls(pageLayout);
        if (pageLayout->isEmpty())
            pageLayout->setContentsMargins(0, 0, 0, 0);
        m_pTypeControlStack->addWidget(page);
    }
    CSePa_Image *canvas = m_pPainterDialog->Canvas();
    connect(m_pTypeControlStack, &CSePa_TypeControlStack::SigEnter, canvas, &CSePa_Image::OnShowOnMaskControls);
    connect(m_pTypeControlStack, &CSePa_TypeControlStack::SigLeave, canvas, &CSePa_Image::OnHideOnMaskControls);
    layout->addWidget(m_pTypeControlStack);
}

// --- helpers ------------------------------------------------------------------------------------------

CSePa_MaskContainer *CSePa_MaskControls::Masks() const { return m_pPainterDialog->MaskContainer(); }

int CSePa_MaskControls::CurrentKindIdx() const { return m_pTypeControlStack->CurrentKindIndex(); }

void CSePa_MaskControls::Recompute() { m_pPainterDialog->Painter()->CalcResult(SSePa_Brush()); }

void CSePa_MaskControls::Reset()
{
    m_sImageIcon = CSePa_Thumbnail::SIconParam();
    m_sTextureIcon = CSePa_Thumbnail::SIconParam();
    m_bImageIconSet = m_bTextureIconSet = false;
    if (m_pCompositeThumbnail)
        m_pCompositeThumbnail->Clear();
    if (m_pTextureThumbnail)
        m_pTextureThumbnail->Clear();
}

int CSePa_MaskControls::MapToSubTypeIdx(int kindIdx, unsigned entry) const
{
    if (!IsTypeIdxValid(kindIdx))
        return -1;
    if (s_pType[kindIdx] == D::eSTANDARD)
        return entry < unsigned(m_aiSubTypeOrder.size()) ? m_aiSubTypeOrder[int(entry)] : -1;
    return int(entry);
}

QString CSePa_MaskControls::SubTypeName(int kindIdx, unsigned slot)
{
    QString name = QStringLiteral("___UNKNOWN___");
    if (!IsTypeIdxValid(kindIdx))
        return name;
    const int kind = s_pType[kindIdx];
    const int sub = D::sSubType(kind, int(slot));
    static const char *const kStandard[12] = {
        QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_originalblend"), QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_expose_pos"),   QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_expose_neg"),
        QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_colorize_pos"),  QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_colorize_neg"), QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_hueshift"),
        QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_sharpen"),       QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_blur"),         QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_details_pos"),
        QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_details_neg"),   QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_contrast_pos"), QT_TRANSLATE_NOOP("CSePa_MaskControls", "mask_standard_contrast_neg")};
    switch (kind) {
    case D::eSTANDARD:
        if (sub >= 0 && sub < 12)
            name = tr(kStandard[sub]);
        break;
    // No composite or texture masks are offered yet (their lists are empty),
    // and no catalogue names them: they show their keys.
    case D::eCOMPOSITE:
        if (sub >= 0)
            name = QStringLiteral("mask_composite_%1").arg(D::sSubTypeIdx(kind, sub) + 1);
        break;
    case D::eTEXTURE:
        if (sub >= 0)
            name = QStringLiteral("mask_texture_%1").arg(D::sSubTypeIdx(kind, sub) + 1);
        break;
    case D::e3D:
        if (sub == 300)
            name = tr("mask_3d_depth_map");
        else if (sub == 301)
            name = QStringLiteral("mask_3d_test_map");
        break;
    default:
        break;
    }
    return name;
}

bool CSePa_MaskControls::AreControlsEnabled() const
{
    return Masks()->GetMasterBufferParam(Masks()->SelectedMask())->bActive;
}

bool CSePa_MaskControls::IsMaskAvailable(const CSePa_MaskDescription &desc) const
{
    CSePa_MaskContainer *m = Masks();
    if (m->GetBufferParam(desc)->m_bMaster)
        return true;
    return m->GetMasterBufferParam(desc)->bActive;
}

// --- kinds and sub-types --------------------------------------------------------------------------------

void CSePa_MaskControls::showEvent(QShowEvent *event)
{
    InitTypeSelector();
    CSePa_ControlBase<CSePa_ScrollArea>::showEvent(event);
}

void CSePa_MaskControls::InitTypeSelector()
{
    if (!IsTypeIdxValid(m_iTypeIdx))
        return;
    m_apTypeButtons[m_iTypeIdx]->setChecked(true);
    OnTypeSelected(m_iTypeIdx, true);
}

void CSePa_MaskControls::OnTypeSelected(int kindIdx, bool bForce)
{
    if (!IsTypeIdxValid(kindIdx) || (!bForce && kindIdx == CurrentKindIdx()))
        return;
    GUI::LogLine(QStringLiteral("CSePa_MaskControls::OnTypeSelected() -> %1 - Forced: %2")
                     .arg(kindIdx)
                     .arg(bForce ? QStringLiteral("Yes") : QStringLiteral("No")));
    m_pTypeControlStack->SetCurrentIndex(kindIdx);
    InitSubTypeSelector();
    InitTypeControls();
    emit SigUpdate(16);
}

void CSePa_MaskControls::InitSubTypeSelector()
{
    const QSignalBlocker blocker(m_pSubTypeSelector);
    m_pSubTypeSelector->clear();
    const int kindIdx = CurrentKindIdx();
    if (IsTypeIdxValid(kindIdx)) {
        const int kind = s_pType[kindIdx];
        m_pSubTypeSelector->setMaxVisibleItems(D::sMaxSubTypes(kind));
        for (int entry = 0; entry < D::sMaxSubTypes(kind); ++entry) {
            const int slot = MapToSubTypeIdx(kindIdx, unsigned(entry));
            if (!D::sIsSlotEnabled(kind, slot))
                continue;
            m_pSubTypeSelector->addItem(QIcon(), SubTypeName(kindIdx, unsigned(slot)), QVariant(unsigned(slot)));
        }
    }
    if (m_pSubTypeSelector->count() > 0) {
        m_pSubTypeSelector->setCurrentIndex(0);
        OnSubTypeSelected(0);
    }
}

void CSePa_MaskControls::OnSubTypeSelected(int entry)
{
    const int kindIdx = CurrentKindIdx();
    if (!IsTypeIdxValid(kindIdx) || entry < 0 || entry >= m_pSubTypeSelector->count())
        return;
    const int slot = int(m_pSubTypeSelector->itemData(entry).toUInt());
    const CSePa_MaskDescription desc(s_pType[kindIdx], slot);
    GUI::LogLine(QStringLiteral("OCSePa_MaskControls::OnSubTypeSelected() -> Type: %1   Index: %2")
                     .arg(int(s_pType[kindIdx]))
                     .arg(slot));
    emit SigSelected(desc);
    emit SigStopPainting();
}

void CSePa_MaskControls::UpdateSubTypeSelector()
{
    const int kindIdx = CurrentKindIdx();
    if (!IsTypeIdxValid(kindIdx))
        return;
    for (int i = 0; i < m_pSubTypeSelector->count(); ++i)
        m_pSubTypeSelector->EnableEntry(
            i, IsMaskAvailable(CSePa_MaskDescription(s_pType[kindIdx], int(m_pSubTypeSelector->itemData(i).toUInt()))));
}

// --- state ------------------------------------------------------------------------------------------

void CSePa_MaskControls::Update(unsigned int flags)
{
    const int kindIdx = CurrentKindIdx();
    if (IsTypeIdxValid(kindIdx)) {
        for (int i = 0; i < m_pSubTypeSelector->count(); ++i) {
            const CSePa_MaskDescription d(s_pType[kindIdx], int(m_pSubTypeSelector->itemData(i).toUInt()));
            if (d.IsValid())
                m_pSubTypeSelector->setItemIcon(i, Masks()->GetBufferParam(d)->bActive ? m_iconActive : m_iconInactive);
        }
    }
    if (flags & 16) {
        UpdateImageParam();
        UpdateTextureParam();
    }
    UpdateControls();
    CSePa_ControlBase<CSePa_ScrollArea>::Update();
}

void CSePa_MaskControls::UpdateControls()
{
    CSePa_MaskContainer *m = Masks();
    const SSePa_MaskBufferParam *b = m->GetSelectedMaskBufferParam();
    const bool active = b->bActive;
    const bool occupied = m->AccessSelectedMaskBuffer()->Rec().bOccupied;
    {
        const QSignalBlocker blocker(m_pActivateButton);
        m_pActivateButton->setChecked(active);
    }
    m_pActivateButton->setIcon(ThemeIcon(active ? "SP_MaskActive" : "SP_MaskInActive"));
    m_pIntensitySlider->SetValueFloat(b->fIntensityRel, true);
    m_pRemoveButton->setEnabled(active);
    UpdateSubTypeSelector();
    const bool a = AreControlsEnabled();
    m_pTypeControlStack->ShowCurrentIndex(a);
    m_pActivateButton->setEnabled(true);
    m_pIntensitySlider->SetEnabled(a);
    const bool painted = active && occupied;
    for (GUI::CPushButton *button : {m_pCopyButton, m_pClearButton, m_pSaveButton})
        button->setEnabled(painted);
    for (GUI::CPushButton *button : m_apOperationButtons)
        button->setEnabled(painted);
    m_pPasteButton->setEnabled(m->IsClipboardAvailable());
    m_pUndoButton->setEnabled(active && m->IsUndoAvailable());
    m_pInvertButton->setEnabled(active);
    m_pLoadButton->setEnabled(true);
    const int kindIdx = CurrentKindIdx();
    m_pIntensitySlider->setVisible(!(IsTypeIdxValid(kindIdx) && s_pType[kindIdx] == D::e3D));
    if (!IsTypeIdxValid(kindIdx))
        return;
    if (s_pType[kindIdx] == D::eCOMPOSITE)
        UpdateCompositeControls(*m->GetSelectedMaskParam(), a);
    else if (s_pType[kindIdx] == D::eTEXTURE)
        UpdateTextureControls(*m->GetSelectedMaskParam(), a);
}

// --- actions ------------------------------------------------------------------------------------------

void CSePa_MaskControls::OnActivate()
{
    Masks()->GetSelectedMaskBufferParam()->bActive = m_pActivateButton->isChecked();
    Recompute();
    emit SigUpdate(1);
}

void CSePa_MaskControls::OnIntensity()
{
    Masks()->GetSelectedMaskBufferParam()->fIntensityRel = m_pIntensitySlider->GetValueFloat();
    Recompute();
    emit SigUpdate(1);
}

void CSePa_MaskControls::OnRemove()
{
    CSePa_MaskContainer *m = Masks();
    if (!m->IsMaskSelected())
        return;
    const bool master = m->GetSelectedMaskBufferParam()->m_bMaster;
    if (!GUI::SecurityQuery(this, tr("Maske Löschen"),
                            master ? tr("Soll die Maske inklusive aller Einstellungen gelöscht werden?")
                                   : tr("Soll die untergeordnete Maske wirklich gelöscht werden?"),
                            tr("Ja"), tr("Nein"), true, true))
        return;
    RemoveImage();
    Reset();
    m->ClearUndo();
    m->ClearSelectedMask();
    m->GetSelectedMaskBufferParam()->Reset();
    if (master)
        m->GetSelectedMaskParam()->Reset();
    Recompute();
    emit SigUpdate(1);
}

void CSePa_MaskControls::OnUndo()
{
    if (Masks()->CopyUndoToSelectedMask()) {
        Recompute();
        emit SigUpdate(1);
    } else {
        emit SigUpdate(0);
    }
}

void CSePa_MaskControls::PerformOperation(CSePa_MaskContainer::EMaskOperations op, bool strong)
{
    Masks()->CopySelectedMaskToUndo();
    if (Masks()->PerformOnSelectedMask(op, strong)) {
        Recompute();
        emit SigUpdate(1);
    }
}

void CSePa_MaskControls::OnOperation(int i)
{
    using M = CSePa_MaskContainer;
    static const M::EMaskOperations ops[3] = {M::eERODE, M::eDILATE, M::eSMOOTH};
    if (i < 0 || i > 5)
        return;
    PerformOperation(ops[i / 2], i % 2 == 1);
}

void CSePa_MaskControls::OnInvert()
{
    Masks()->CopySelectedMaskToUndo();
    Masks()->InvertSelectedMask();
    Recompute();
    emit SigUpdate(1);
}

void CSePa_MaskControls::OnClear()
{
    Masks()->CopySelectedMaskToUndo();
    Masks()->ClearSelectedMask();
    Recompute();
    emit SigUpdate(1);
}

void CSePa_MaskControls::OnCopy()
{
    Masks()->CopySelectedMaskToClipboard();
    emit SigUpdate(0);
}

void CSePa_MaskControls::OnPaste()
{
    Masks()->CopySelectedMaskToUndo();
    if (Masks()->CopyClipboardToSelectedMask()) {
        Recompute();
        emit SigUpdate(1);
    } else {
        emit SigUpdate(0);
    }
}

void CSePa_MaskControls::OnSave()
{
    Masks()->SaveSelectedMask();
    emit SigUpdate(0);
}

void CSePa_MaskControls::OnLoad()
{
    Masks()->CopySelectedMaskToUndo();
    if (Masks()->LoadToSelectedMask()) {
        Recompute();
        emit SigUpdate(1);
    } else {
        emit SigUpdate(0);
    }
}

void CSePa_MaskControls::CreateShortcuts(CShortcutHelper *helper)
{
    if (!helper)
        return;
    if (QShortcut *s = helper->CreateShortcut(this, QStringLiteral("undo")))
        connect(s, &QShortcut::activated, m_pUndoButton, &QPushButton::click);
}

// --- composite and texture pages ---------------------------------------------------------------------

GUI::CSlider *CSePa_MaskControls::MakeSlider(QVBoxLayout *layout, const char *name, const char *tip, float reset,
                                             void (CSePa_MaskControls::*slot)())
{
    auto *s = new GUI::CSlider(this, tr(name), tr("-"), tr("+"));
    s->SetStyleSheet(QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"));
    s->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    s->setToolTip(ToolTip(tip));
    s->SetResetValueFloat(reset);
    connect(s, &GUI::CSlider::SigValueChanged, this, slot);
    layout->addWidget(s);
    return s;
}

void CSePa_MaskControls::CreateCommonControls(QVBoxLayout *layout, GUI::CPushButton **slot)
{
    if (!slot)
        return;
    if (!layout->isEmpty())
        layout->addSpacing(20);
    auto *row = new QHBoxLayout();
    *slot = MakeButton("SP_ToDefault", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Defaults"));
    row->addWidget(*slot, 0, Qt::AlignLeft);
    connect(*slot, &QPushButton::clicked, this, &CSePa_MaskControls::Common_OnDefaults);
    layout->addLayout(row);
}

void CSePa_MaskControls::CreateCompositeControls(QVBoxLayout *layout)
{
    using P = SSePa_MaskParam;
    m_pCompositeThumbnail = new CSePa_Thumbnail(true, nullptr);
    m_pCompositeThumbnail->SetFixedSize(Helper::CSize(240, 180));
    m_pCompositeThumbnail->setToolTip(ToolTip(QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Composite Image Selector")));
    connect(m_pCompositeThumbnail, &QPushButton::clicked, this, &CSePa_MaskControls::COM_OnImageClicked);
    layout->addWidget(m_pCompositeThumbnail, 0, Qt::AlignHCenter);
    auto *row = new QHBoxLayout();
    row->addSpacerItem(Spacer());
    m_pTilingButton = MakeButton("SP_Tiling", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Composite Image Tiling"));
    m_pTilingButton->setCheckable(true);
    m_pAutoAspectButton = MakeButton("SP_AspectLock", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Composite Image Auto Aspect"));
    m_pAutoAspectButton->setCheckable(true);
    m_pFlipXButton = MakeButton("SP_ComposingMirror", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Composite Image Flip Horizontally"));
    m_pFlipYButton = MakeButton("SP_ComposingFlip", QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Composite Image Flip Vertically"));
    row->addWidget(m_pTilingButton, 0, Qt::AlignLeft);
    row->addWidget(m_pAutoAspectButton, 0, Qt::AlignLeft);
    row->addSpacing(15);
    row->addWidget(m_pFlipXButton, 0, Qt::AlignLeft);
    row->addWidget(m_pFlipYButton, 0, Qt::AlignLeft);
    row->addSpacerItem(Spacer());
    layout->addLayout(row);
    connect(m_pTilingButton, &QPushButton::clicked, this, &CSePa_MaskControls::COM_OnTiling);
    connect(m_pAutoAspectButton, &QPushButton::clicked, this, &CSePa_MaskControls::COM_OnAutoAspect);
    connect(m_pFlipXButton, &QPushButton::clicked, this, &CSePa_MaskControls::COM_OnImageFlipX);
    connect(m_pFlipYButton, &QPushButton::clicked, this, &CSePa_MaskControls::COM_OnImageFlipY);
    m_pAspectSlider = MakeSlider(layout, QT_TRANSLATE_NOOP("CSePa_MaskControls", "Aspect"), QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Composite Image Aspect"),
                                 P::sfCOM_DefaultAspectRel(), &CSePa_MaskControls::COM_OnAspect);
    m_pZoomSlider = MakeSlider(layout, QT_TRANSLATE_NOOP("CSePa_MaskControls", "Zoom"), QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Composite Image Zoom"),
                               P::sfCOM_DefaultZoomRel(), &CSePa_MaskControls::COM_OnZoom);
    m_pScrollHSlider = MakeSlider(layout, QT_TRANSLATE_NOOP("CSePa_MaskControls", "Scroll horizontal"),
                                  QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Composite Image Scroll Horizontal"),
                                  P::sfCOM_DefaultScrollHRel(), &CSePa_MaskControls::COM_OnScrollH);
    m_pScrollVSlider = MakeSlider(layout, QT_TRANSLATE_NOOP("CSePa_MaskControls", "Scroll vertical"),
                                  QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Composite Image Scroll Vertical"),
                                  P::sfCOM_DefaultScrollVRel(), &CSePa_MaskControls::COM_OnScrollV);
    m_pCOMLuminanceSlider = MakeSlider(layout, QT_TRANSLATE_NOOP("CSePa_MaskControls", "Luminance"), QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Composite Image Luminance"),
                                       P::sfCOM_DefaultLuminanceRel(), &CSePa_MaskControls::COM_OnLuminance);
    CreateCommonControls(layout, &m_pCOMDefaultsButton);
}

void CSePa_MaskControls::CreateTextureControls(QVBoxLayout *layout)
{
    using P = SSePa_MaskParam;
    m_pTextureThumbnail = new CSePa_Thumbnail(true, nullptr);
    m_pTextureThumbnail->SetFixedSize(Helper::CSize(180, 180));
    m_pTextureThumbnail->setToolTip(ToolTip(QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture Selector")));
    connect(m_pTextureThumbnail, &QPushButton::clicked, this, &CSePa_MaskControls::TXT_OnTextureClicked);
    layout->addWidget(m_pTextureThumbnail, 0, Qt::AlignHCenter);
    struct S {
        const char *name;
        const char *tip;
        float reset;
        void (CSePa_MaskControls::*slot)();
    } rows[7] = {
        {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Scale"), QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture Scale"), P::sfTXT_DefaultScaleRel(), &CSePa_MaskControls::TXT_OnScale},
        {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Specularity"), QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture Specularity"), P::sfTXT_DefaultSpecularityRel(),
         &CSePa_MaskControls::TXT_OnSpecularity},
        {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Luminance"), QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture Luminance"), P::sfTXT_DefaultLuminanceRel(),
         &CSePa_MaskControls::TXT_OnLuminance},
        {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Image structure"), QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture Image Structure"),
         P::sfTXT_DefaultImageStructureRel(), &CSePa_MaskControls::TXT_OnImageStructure},
        {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Distortion horizontal"), QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture Distortion Horizontal"),
         P::sfTXT_DefaultDistortHRel(), &CSePa_MaskControls::TXT_OnDistortH},
        {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Distortion vertical"), QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture Distortion Vertical"),
         P::sfTXT_DefaultDistortVRel(), &CSePa_MaskControls::TXT_OnDistortV},
        {QT_TRANSLATE_NOOP("CSePa_MaskControls", "Color source"), QT_TRANSLATE_NOOP("CSePa_MaskControls", "tooltip Selective Painter Window Texture Color source"), P::sfTXT_DefaultColorSourceRel(),
         &CSePa_MaskControls::TXT_OnColorSource},
    };
    for (int i = 0; i < 7; ++i)
        m_apTXTSliders[i] = MakeSlider(layout, rows[i].name, rows[i].tip, rows[i].reset, rows[i].slot);
    CreateCommonControls(layout, &m_pTXTDefaultsButton);
}

void CSePa_MaskControls::InitTypeControls()
{
    const int kindIdx = CurrentKindIdx();
    if (!IsTypeIdxValid(kindIdx))
        return;
    if (s_pType[kindIdx] == D::eCOMPOSITE && m_pCompositeThumbnail)
        m_pCompositeThumbnail->Clear();
    else if (s_pType[kindIdx] == D::eTEXTURE && m_pTextureThumbnail)
        m_pTextureThumbnail->Clear();
}

void CSePa_MaskControls::SetRel(float SSePa_MaskParam::*field, GUI::CSlider *slider)
{
    Masks()->GetSelectedMaskParam()->*field = slider->GetValueFloat();
    Recompute();
    emit SigUpdate(1);
}

void CSePa_MaskControls::COM_OnZoom() { SetRel(&SSePa_MaskParam::fCOM_ZoomRel, m_pZoomSlider); }
void CSePa_MaskControls::COM_OnScrollH() { SetRel(&SSePa_MaskParam::fCOM_ScrollHRel, m_pScrollHSlider); }
void CSePa_MaskControls::COM_OnScrollV() { SetRel(&SSePa_MaskParam::fCOM_ScrollVRel, m_pScrollVSlider); }
void CSePa_MaskControls::COM_OnLuminance() { SetRel(&SSePa_MaskParam::fCOM_LuminanceRel, m_pCOMLuminanceSlider); }
void CSePa_MaskControls::COM_OnAspect() { SetRel(&SSePa_MaskParam::fCOM_AspectRel, m_pAspectSlider); }
void CSePa_MaskControls::TXT_OnScale() { SetRel(&SSePa_MaskParam::fTXT_ScaleRel, m_apTXTSliders[0]); }
void CSePa_MaskControls::TXT_OnSpecularity() { SetRel(&SSePa_MaskParam::fTXT_SpecularityRel, m_apTXTSliders[1]); }
void CSePa_MaskControls::TXT_OnLuminance() { SetRel(&SSePa_MaskParam::fTXT_LuminanceRel, m_apTXTSliders[2]); }
void CSePa_MaskControls::TXT_OnImageStructure()
{
    SetRel(&SSePa_MaskParam::fTXT_ImageStructureRel, m_apTXTSliders[3]);
}
void CSePa_MaskControls::TXT_OnDistortH() { SetRel(&SSePa_MaskParam::fTXT_DistortHRel, m_apTXTSliders[4]); }
void CSePa_MaskControls::TXT_OnDistortV() { SetRel(&SSePa_MaskParam::fTXT_DistortVRel, m_apTXTSliders[5]); }
void CSePa_MaskControls::TXT_OnColorSource() { SetRel(&SSePa_MaskParam::fTXT_ColorSourceRel, m_apTXTSliders[6]); }

void CSePa_MaskControls::COM_OnTiling()
{
    Masks()->GetSelectedMaskParam()->bCOM_Tiling = m_pTilingButton->isChecked();
    Recompute();
    emit SigUpdate(1);
}

void CSePa_MaskControls::COM_OnAutoAspect()
{
    Masks()->GetSelectedMaskParam()->bCOM_AutoAspect = m_pAutoAspectButton->isChecked();
    Recompute();
    emit SigUpdate(1);
}

void CSePa_MaskControls::Common_OnDefaults()
{
    GUI::LogLine(QStringLiteral("CSePa_MaskControls::Common_OnDefaults()"));
    if (!Masks()->IsMaskSelected())
        return;
    Masks()->GetSelectedMaskParam()->SetParamDefaults();
    Recompute();
    emit SigUpdate(1);
}

void CSePa_MaskControls::COM_OnImageClicked()
{
    if (!LoadImage())
        return;
    Recompute();
    emit SigUpdate(17);
}

bool CSePa_MaskControls::LoadImage()
{
    const CSePa_MaskDescription d = Masks()->SelectedMask();
    if (!d.IsValid() || d.Type() != D::eCOMPOSITE)
        return false;
    const QString path = GetSePaHost()->ImageFileDialog(this);
    if (path.isEmpty())
        return false;
    SSePa_MaskParam *p = Masks()->GetSelectedMaskParam();
    p->strCOM_ImagePath = path;
    TSePa_ImageBuffer *b = m_pPainterDialog->ImageContainer()->AccessCompositeImageBuffer(unsigned(d.SubTypeIdx()));
    if (!b->IsUsable())
        return false;
    const int code = GetSePaHost()->LoadImageToRGB48Buffer(path, b->Width(), b->Height(), b->Buffer(),
                                                           &p->iCOM_OriginalWidth, &p->iCOM_OriginalHeight, true);
    QString text;
    switch (code) {
    case 0:
        text = QStringLiteral("Size: %1 / %2   File: %3").arg(p->iCOM_OriginalWidth).arg(p->iCOM_OriginalHeight).arg(path);
        break;
    case -8:
        text = QStringLiteral("MP_NOPATH");
        break;
    case -7:
        text = QStringLiteral("MP_NORESOLUTION");
        break;
    case -2:
        text = QStringLiteral("MP_ZEROPOINTER");
        break;
    case -1:
        text = QStringLiteral("MP_OUTOFMEMORY");
        break;
    default:
        text = QStringLiteral("___UNKNOWN___");
        break;
    }
    GUI::LogLine(QStringLiteral("CSePa_MaskControls::LoadImage() -> ") + text);
    if (code != 0)
        return false;
    b->Rec().bOccupied = true;
    return true;
}

void CSePa_MaskControls::RemoveImage()
{
    const CSePa_MaskDescription d = Masks()->SelectedMask();
    if (!d.IsValid() || d.Type() != D::eCOMPOSITE)
        return;
    TSePa_ImageBuffer *b = m_pPainterDialog->ImageContainer()->AccessCompositeImageBuffer(unsigned(d.SubTypeIdx()));
    if (!b->IsUsable())
        return;
    GUI::LogLine(QStringLiteral("CSePa_MaskControls::RemoveImage()"));
    b->SetCheckerboard();
}

void CSePa_MaskControls::FlipComposite(bool mirror)
{
    GUI::LogLine(mirror ? QStringLiteral("CSePa_MaskControls::COM_OnImageFlipX()")
                        : QStringLiteral("CSePa_MaskControls::COM_OnImageFlipY()"));
    const CSePa_MaskDescription d = Masks()->SelectedMask();
    if (!d.IsValid() || d.Type() != D::eCOMPOSITE)
        return;
    try {
        CSePa_ImageContainer::SSePa_BufferDesc desc;
        desc.iIndex = d.SubTypeIdx();
        if (mirror)
            m_pPainterDialog->ImageContainer()->tMirror(desc);
        else
            m_pPainterDialog->ImageContainer()->tFlip(desc);
    } catch (const std::exception &e) {
        m_pPainterDialog->ProcessException(e, false);
        return;
    }
    Recompute();
    emit SigUpdate(17);
}

void CSePa_MaskControls::COM_OnImageFlipX() { FlipComposite(true); }
void CSePa_MaskControls::COM_OnImageFlipY() { FlipComposite(false); }

void CSePa_MaskControls::TXT_OnTextureClicked()
{
    emit SigSelectTexture(Masks()->GetSelectedMaskParam()->iTXT_TextureIdx);
}

void CSePa_MaskControls::TXT_OnSelect(int iTextureIdx)
{
    GUI::LogLine(QStringLiteral("CSePa_MaskControls::TXT_OnSelect() -> Index: %1").arg(iTextureIdx));
    Masks()->GetSelectedMaskParam()->iTXT_TextureIdx = iTextureIdx;
    Recompute();
    emit SigUpdate(17);
}

void CSePa_MaskControls::UpdateImageParam()
{
    m_sImageIcon = CSePa_Thumbnail::SIconParam();
    CSePa_MaskContainer *m = Masks();
    if (!m->IsMaskSelected() || m->GetSelectedMaskParam()->m_eType != SSePa_ParamBase::eTYPE_COMPOSITE)
        return;
    GUI::LogLine(QStringLiteral("CSePa_MaskControls::UpdateImageParam()"));
    if (m->GetSelectedMaskParam()->strCOM_ImagePath.isEmpty())
        return;
    TSePa_ImageBuffer *b =
        m_pPainterDialog->ImageContainer()->AccessCompositeImageBuffer(unsigned(m->SelectedMask().SubTypeIdx()));
    const Helper::SImageMetric metric(b->Buffer(), b->Size());
    if (metric.IsValid())
        m_sImageIcon.Image = metric;
    m_bImageIconSet = false;
}

void CSePa_MaskControls::UpdateTextureParam()
{
    m_sTextureIcon = CSePa_Thumbnail::SIconParam();
    CSePa_MaskContainer *m = Masks();
    if (!m->IsMaskSelected() || m->GetSelectedMaskParam()->m_eType != SSePa_ParamBase::eTYPE_TEXTURE)
        return;
    GUI::LogLine(QStringLiteral("CSePa_MaskControls::UpdateTextureParam()"));
    if (m->GetSelectedMaskParam()->iTXT_TextureIdx < 0)
        return;
    m_sTextureIcon.iTextureIdx = m->GetSelectedMaskParam()->iTXT_TextureIdx;
    m_bTextureIconSet = false;
}

void CSePa_MaskControls::UpdateCompositeControls(const SSePa_MaskParam &p, bool a)
{
    m_pIntensitySlider->setVisible(true);
    if (!m_sImageIcon.Image.IsValid()) {
        m_pCompositeThumbnail->Clear();
    } else if (!m_bImageIconSet) {
        try {
            m_pCompositeThumbnail->SetImage(m_sImageIcon);
        } catch (const Helper::CExceptionInvalidParameter &e) {
            GUI::LogLine(QStringLiteral("CSePa_MaskControls::UpdateControls() -> ") + QLatin1String(e.what()));
        }
        m_bImageIconSet = true;
    }
    m_pZoomSlider->SetValueFloat(p.fCOM_ZoomRel, true);
    m_pScrollHSlider->SetValueFloat(p.fCOM_ScrollHRel, true);
    m_pScrollVSlider->SetValueFloat(p.fCOM_ScrollVRel, true);
    m_pTilingButton->SetChecked(p.bCOM_Tiling, true);
    m_pCOMLuminanceSlider->SetValueFloat(p.fCOM_LuminanceRel, true);
    m_pAutoAspectButton->SetChecked(p.bCOM_AutoAspect, true);
    m_pAspectSlider->SetValueFloat(p.fCOM_AspectRel, true);
    const bool c = a && !p.strCOM_ImagePath.isEmpty();
    m_pCompositeThumbnail->setEnabled(a);
    for (GUI::CSlider *s : {m_pZoomSlider, m_pScrollHSlider, m_pScrollVSlider, m_pCOMLuminanceSlider})
        s->SetEnabled(c);
    for (GUI::CPushButton *b : {m_pTilingButton, m_pAutoAspectButton, m_pFlipXButton, m_pFlipYButton})
        b->setEnabled(c);
    m_pAspectSlider->SetEnabled(c && !p.bCOM_AutoAspect);
    m_pCOMDefaultsButton->setEnabled(c && p.AreParamModified(SSePa_MaskParam(SSePa_ParamBase::eNONE, 0xffffffffu)));
}

void CSePa_MaskControls::UpdateTextureControls(const SSePa_MaskParam &p, bool a)
{
    m_pIntensitySlider->setVisible(true);
    if (m_sTextureIcon.iTextureIdx < 0) {
        m_pTextureThumbnail->Clear();
    } else if (!m_bTextureIconSet) {
        m_pTextureThumbnail->SetTexture(m_sTextureIcon);
        m_bTextureIconSet = true;
    }
    const float values[7] = {p.fTXT_ScaleRel,    p.fTXT_SpecularityRel, p.fTXT_LuminanceRel, p.fTXT_ImageStructureRel,
                             p.fTXT_DistortHRel, p.fTXT_DistortVRel,    p.fTXT_ColorSourceRel};
    const bool c = a && p.iTXT_TextureIdx >= 0;
    m_pTextureThumbnail->setEnabled(a);
    for (int i = 0; i < 7; ++i) {
        m_apTXTSliders[i]->SetValueFloat(values[i], true);
        m_apTXTSliders[i]->SetEnabled(c);
    }
    m_pTXTDefaultsButton->setEnabled(c && p.AreParamModified(SSePa_MaskParam(SSePa_ParamBase::eNONE, 0xffffffffu)));
}
