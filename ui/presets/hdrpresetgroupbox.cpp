#include "ui/presets/hdrpresetgroupbox.h"

#include "stack/postprocessing.h"
#include "ui/widgets/widgethost.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

QString PresetToolTip(const QString &text)
{
    return QStringLiteral("<H3><p>") + text + QStringLiteral("</p></H3><p></p>");
}

HDRPresetGroupBox::HDRPresetGroupBox(QWidget *parent, bool editButtons)
    : QGroupBox(parent), m_bEditButtons(editButtons)
{
    m_pPostProcessing = new CPostProcessing();

    auto *row = new QHBoxLayout(this);
    row->setSizeConstraint(QLayout::SetFixedSize);
    row->setSpacing(8);

    m_pLabel = new HDRExposureLabel(this);
    row->addWidget(m_pLabel);
    m_pLabel->setFixedSize(kThumbnailWidth, kThumbnailHeight);
    m_pLabel->m_bKeepChecked = true;
    m_pLabel->m_iBorderWidth = 3;
    connect(m_pLabel, &HDRExposureLabel::clicked, this, qOverload<>(&HDRPresetGroupBox::labelClicked));

    auto *column = new QVBoxLayout();
    row->addLayout(column);
    column->setAlignment(Qt::AlignTop);
    column->setSpacing(15);

    m_pFavouriteButton = addButton(column, "PresetFavouriteUnselected", QT_TR_NOOP("Favourit"));
    m_pFavouriteButton->setCheckable(true);
    connect(m_pFavouriteButton, &QPushButton::clicked, this, &HDRPresetGroupBox::favouriteClicked);
    column->addSpacerItem(new QSpacerItem(1, 8, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    m_pCopyButton = addButton(column, "PresetCopy", QT_TR_NOOP("Duplizieren"));
    connect(m_pCopyButton, &QPushButton::clicked, this, &HDRPresetGroupBox::copyClicked);
    m_pResetButton = addButton(column, "PresetToDefault", QT_TR_NOOP("Zurücksetzen"));
    if (m_bEditButtons) {
        m_pSaveButton = addButton(column, "PresetSave", QT_TR_NOOP("Einstellungen speichern"));
        m_pRenameButton = addButton(column, "PresetEdit", QT_TR_NOOP("Umbenennen"));
        m_pDeleteButton = addButton(column, "PresetDelete", QT_TR_NOOP("Löschen"));
        connect(m_pDeleteButton, &QPushButton::clicked, this, &HDRPresetGroupBox::deleteClicked);
    }
    adjustSize();
}

HDRPresetGroupBox::~HDRPresetGroupBox()
{
    delete m_pPostProcessing;
}

QPushButton *HDRPresetGroupBox::addButton(QLayout *column, const char *icon, const char *tooltip)
{
    auto *button = new QPushButton(this);
    button->setMaximumSize(18, 18);
    button->setIcon(QIcon::fromTheme(QLatin1String(icon), QIcon()));
    button->setToolTip(PresetToolTip(tr(tooltip)));
    column->addWidget(button);
    return button;
}

void HDRPresetGroupBox::SetSettingsPath(const QString &path)
{
    m_bUserPreset = path.contains(QLatin1String("_vu_"));

    m_pFavouriteButton->show();
    if (m_pRenameButton)
        m_pRenameButton->setVisible(m_bUserPreset);
    m_pResetButton->setEnabled(false);
    if (m_pSaveButton) {
        m_pSaveButton->setEnabled(false);
        m_pSaveButton->setVisible(m_bUserPreset);
    }
    if (m_pDeleteButton)
        m_pDeleteButton->setVisible(m_bUserPreset);
    if (m_pMoveUpButton)
        m_pMoveUpButton->hide();
    if (m_pMoveDownButton)
        m_pMoveDownButton->hide();

    m_pPostProcessing->SetSettingsPath(path);
    // A file refused as damaged leaves the stack empty and is reported like
    // one that names an unknown operator: its tile is never offered.
    m_bMissingOperator = !m_pPostProcessing->FromSettings();

    m_pFavouriteButton->setChecked(IsInFavouritesList(path));
    SetFavouriteIcon();
    setTitle(m_pPostProcessing->GetDisplayNameWithCategory());
}

void HDRPresetGroupBox::labelClicked()
{
    emit labelClicked(this);
}

void HDRPresetGroupBox::favouriteClicked()
{
    SetFavouriteIcon();
    emit favouritePresetClicked(this);
}

void HDRPresetGroupBox::copyClicked()
{
    emit copyPresetClicked(this, m_pPostProcessing->GetDisplayName());
}

void HDRPresetGroupBox::deleteClicked()
{
    emit deletePresetClicked(this);
}

void HDRPresetGroupBox::SetLabelHighlight(bool highlighted)
{
    m_pLabel->SetChecked(highlighted);
}

void HDRPresetGroupBox::UpdatePostProcessingInternal()
{
    SSeriesView view;
    if (!GetWidgetHost()->CurrentSeriesView(&view) || !view.pusPreview)
        return;
    CPostProcessing::InitBuffer(const_cast<unsigned short *>(view.pusPreview),
                                QSize(view.iPreviewWidth, view.iPreviewHeight), m_pLabel->size(), true);
    m_pPostProcessing->Process(static_cast<unsigned int>(view.iFullWidth), static_cast<unsigned int>(view.iFullHeight),
                               true);
    UpdateLabelPixmap();
}

void HDRPresetGroupBox::UpdateLabelPixmap()
{
    const QPixmap pixmap = m_pPostProcessing->CreatePixmap(false, true);
    if (!pixmap.isNull())
        m_pLabel->setPixmap(pixmap);
}

void HDRPresetGroupBox::ClearLabel()
{
    m_pLabel->clear();
}

void HDRPresetGroupBox::HideAllButtons()
{
    for (QPushButton *button : {m_pFavouriteButton, m_pMoveUpButton, m_pMoveDownButton, m_pRenameButton,
                                m_pResetButton, m_pCopyButton, m_pDeleteButton, m_pSaveButton})
        if (button)
            button->hide();
    m_pLabel->UpdateStyle(false);
}

void HDRPresetGroupBox::UpdateMoveButtons(bool up, bool down)
{
    if (m_pMoveUpButton)
        m_pMoveUpButton->setEnabled(up);
    if (m_pMoveDownButton)
        m_pMoveDownButton->setEnabled(down);
}

void HDRPresetGroupBox::SetReloadButtonEnabledState(bool enabled)
{
    m_pResetButton->setEnabled(enabled);
}

void HDRPresetGroupBox::SetFavouriteIcon()
{
    const char *name = m_pFavouriteButton->isChecked() ? "PresetFavourite" : "PresetFavouriteUnselected";
    m_pFavouriteButton->setIcon(QIcon::fromTheme(QLatin1String(name), QIcon()));
}

bool HDRPresetGroupBox::IsInFavouritesList(const QString &)
{
    return false;
}
