#include "ui/presets/hdrpresetgroupbox.h"

#include "stack/postprocessing.h"
#include "ui/presets/presetshost.h"
#include "ui/widgets/infodialog.h"
#include "ui/widgets/widgethost.h"

#include <QCoreApplication>
#include <QFile>
#include "core/wholesavefile.h"
#include <QTextStream>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

QString PresetToolTip(const QString &text)
{
    return QStringLiteral("<H3><p>") + text + QStringLiteral("</p></H3><p></p>");
}

void ShowPresetError(QWidget *parent, const QString &text)
{
    HDRMessageBox box(parent, QMessageBox::Warning,
                      QCoreApplication::translate("HDRPresetGroupBox", "Voreinstellungen"), text, QString(),
                      QCoreApplication::translate("HDRPresetGroupBox", "Ok"));
    GetWidgetHost()->ExecMessageBox(box);
}

bool AskPresetQuestion(QWidget *parent, const QString &title, const QString &text, const QString &style)
{
    HDRMessageBox box(parent, QMessageBox::Question, title, text,
                      QCoreApplication::translate("HDRPresetGroupBox", "Ja"),
                      QCoreApplication::translate("HDRPresetGroupBox", "Nein"));
    box.setStyleSheet(style);
    GetWidgetHost()->ExecMessageBox(box);
    return box.YesClicked();
}

bool AskPresetName(QWidget *parent, const QString &title, const QString &label, QString *text, const QString &style)
{
    HDRInputDialog dialog(parent, title, label, *text, QCoreApplication::translate("HDRPresetGroupBox", "OK"),
                          QCoreApplication::translate("HDRPresetGroupBox", "Abbrechen"));
    dialog.setStyleSheet(style);
    if (GetPresetsHost()->ExecInputDialog(dialog) != 1)
        return false;
    *text = dialog.textValue();
    return true;
}

namespace {

QString favouritesPath()
{
    return GetPresetsHost()->UserFolderPath() + QStringLiteral("favourites.ini");
}

QStringList readFavourites()
{
    QStringList list;
    QFile file(favouritesPath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return list;
    QTextStream in(&file);
    while (!in.atEnd())
        list.append(in.readLine());
    return list;
}

bool writeFavourites(const QStringList &list)
{
    WholeSaveFile file(favouritesPath());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    QByteArray content;
    for (const QString &entry : list)
        content += entry.toUtf8() + '\n';
    if (file.write(content) != content.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace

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
    connect(m_pResetButton, &QPushButton::clicked, this, &HDRPresetGroupBox::reloadButtonClicked);
    if (m_bEditButtons) {
        m_pSaveButton = addButton(column, "PresetSave", QT_TR_NOOP("Einstellungen speichern"));
        connect(m_pSaveButton, &QPushButton::clicked, this, &HDRPresetGroupBox::saveClicked);
        m_pRenameButton = addButton(column, "PresetEdit", QT_TR_NOOP("Umbenennen"));
        connect(m_pRenameButton, &QPushButton::clicked, this, &HDRPresetGroupBox::renameClicked);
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

bool HDRPresetGroupBox::writePreset()
{
    if (m_pPostProcessing->ToSettings(false))
        return true;
    ShowPresetError(this, tr("Die Voreinstellung \"%1\" konnte nicht gespeichert werden: %2")
                              .arg(m_pPostProcessing->GetDisplayName(), m_pPostProcessing->GetLastPresetError()));
    return false;
}

void HDRPresetGroupBox::saveClicked()
{
    if (!writePreset())
        return;
    m_pResetButton->setEnabled(false);
    if (m_pSaveButton)
        m_pSaveButton->setEnabled(false);
}

void HDRPresetGroupBox::reloadButtonClicked()
{
    reloadClicked(true, true);
}

void HDRPresetGroupBox::reloadClicked(bool bForceUpdate, bool askforreload)
{
    if (askforreload && GetPresetsHost()->AskSafetyQuestions()
        && !AskPresetQuestion(this, tr("Voreinstellung zurücksetzen"),
                              tr("Soll die Voreinstellung \"%1\" wirklich zurückgesetzt werden?")
                                  .arg(m_pPostProcessing->GetDisplayName())))
        return;
    const bool read = m_pPostProcessing->FromSettings();
    if (!read && m_pPostProcessing->WasLastPresetRefused()) {
        // A damaged file would lose the preset in memory: keep it, say why.
        ShowPresetError(this, tr("Die Voreinstellung \"%1\" konnte nicht gelesen werden: %2")
                                  .arg(m_pPostProcessing->GetDisplayName(), m_pPostProcessing->GetLastPresetError()));
        return;
    }
    m_bMissingOperator = !read;
    m_pPostProcessing->m_bRefresh = bForceUpdate;
    m_pResetButton->setEnabled(false);
    if (m_pSaveButton)
        m_pSaveButton->setEnabled(false);
    emit labelClicked(this);
    m_pLabel->SetChecked(true);
}

void HDRPresetGroupBox::renameClicked()
{
    QString name = m_pPostProcessing->GetDisplayName();
    if (!AskPresetName(this, tr("Voreinstellung umbenennen"), tr("Vergeben sie einen neuen Namen:"), &name))
        return;
    GetPresetsHost()->HandleStatistic(QStringLiteral("m_iPresetRenamed"), 1);
    const QString old = m_pPostProcessing->GetDisplayName();
    m_pPostProcessing->SetDisplayName(name);
    if (!writePreset()) {
        m_pPostProcessing->SetDisplayName(old);
        return;
    }
    setTitle(m_pPostProcessing->GetDisplayNameWithCategory());
    m_pResetButton->setEnabled(false);
    if (m_pSaveButton)
        m_pSaveButton->setEnabled(false);
}

void HDRPresetGroupBox::copyClicked()
{
    QString name = m_pPostProcessing->GetDisplayName() + QStringLiteral(" (") + tr("Kopie") + QStringLiteral(")");
    if (!AskPresetName(this, tr("Voreinstellung kopieren"), tr("Vergeben sie einen Namen:"), &name))
        return;
    GetPresetsHost()->HandleStatistic(QStringLiteral("m_iPresetCreated"), 1);
    emit copyPresetClicked(this, name);
}

void HDRPresetGroupBox::deleteClicked()
{
    if (GetPresetsHost()->AskSafetyQuestions()
        && !AskPresetQuestion(this, tr("Voreinstellung löschen"),
                              tr("Soll die Voreinstellung \"%1\" wirklich gelöscht werden?")
                                  .arg(m_pPostProcessing->GetDisplayName())))
        return;
    // The dock removes the favourites entry once the file is really gone.
    GetPresetsHost()->HandleStatistic(QStringLiteral("m_iPresetDeleted"), 1);
    emit deletePresetClicked(this);
}

void HDRPresetGroupBox::favouriteClicked()
{
    const bool add = m_pFavouriteButton->isChecked();
    if (!HandleFavouritesList(add, m_pPostProcessing->GetSettingsPath())) {
        m_pFavouriteButton->setChecked(!add);
        ShowPresetError(this, tr("Die Favoritenliste konnte nicht gespeichert werden."));
        return;
    }
    SetFavouriteIcon();
    emit favouritePresetClicked(this);
}

void HDRPresetGroupBox::moveUpClicked()
{
    GetPresetsHost()->HandleStatistic(QStringLiteral("m_iPresetResorted"), 1);
    emit movePresetUpClicked(this);
}

void HDRPresetGroupBox::moveDownClicked()
{
    GetPresetsHost()->HandleStatistic(QStringLiteral("m_iPresetResorted"), 1);
    emit movePresetDownClicked(this);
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
    // The stack may still name the document it last ran on, which a later
    // load has deleted: it runs on the one the preview comes from.
    m_pPostProcessing->SetAccordingExposureSeries(view.pSeries);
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

bool HDRPresetGroupBox::IsInFavouritesList(const QString &path)
{
    return readFavourites().contains(path, Qt::CaseInsensitive);
}

bool HDRPresetGroupBox::HandleFavouritesList(bool add, const QString &path)
{
    QStringList list = readFavourites();
    if (add) {
        if (list.contains(path, Qt::CaseInsensitive))
            return true;
        list.append(path);
    } else {
        if (list.removeAll(path) == 0)
            return true;
    }
    return writeFavourites(list);
}
