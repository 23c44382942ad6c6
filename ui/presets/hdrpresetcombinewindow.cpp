#include "ui/presets/hdrpresetcombinewindow.h"

#include "stack/postprocessing.h"
#include "ui/presets/hdrpresetsdockwidget.h"
#include "ui/presets/presetshost.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/widgethost.h"

#include <QCoreApplication>
#include <QFile>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace {

const char *const kButtonStyle = "QPushButton{min-width:50px; min-height: 20px}";

QString tip(const char *key)
{
    return PresetToolTip(QCoreApplication::translate("HDRPresetCombineWindow", key));
}

HDRPresetGroupBox *newTile(QWidget *page, const char *tooltip)
{
    auto *tile = new HDRPresetGroupBox(page, true);
    tile->setToolTip(tip(tooltip));
    tile->m_pLabel->m_bCheckable = false;
    tile->HideAllButtons();
    return tile;
}

} // namespace

HDRPresetCombineWindow::HDRPresetCombineWindow(QWidget *parent, HDRPresetsDockWidget *dock)
    : HDRInfoDialog(parent), m_pPresetsDockWidget(dock)
{
    setWindowIcon(QIcon::fromTheme(QStringLiteral("PresetCombine"), QIcon()));
    setWindowTitle(tr("Voreinstellungen kombinieren"));

    auto *column = new QVBoxLayout();
    column->setAlignment(Qt::AlignBottom | Qt::AlignRight);
    m_pMainLayout->addLayout(column);

    auto *page = new QWidget();
    page->setObjectName(QStringLiteral("combine_addition"));
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->setSizeConstraint(QLayout::SetFixedSize);
    pageLayout->setSpacing(20);
    page->setStyleSheet(
        GetPresetsHost()->ReplaceStyleSheetCodes(QStringLiteral(".QWidget { background: #STYLE_BACKGROUND+1; }")));

    auto *row = new QHBoxLayout();
    pageLayout->addLayout(row);
    // A chooser above the tile of the preset it chose.
    auto addChooser = [page, row](const char *comboTip, const char *tileTip, GUI::CComboBox **combo,
                                  HDRPresetGroupBox **tile) {
        auto *column = new QVBoxLayout();
        column->setContentsMargins(0, 0, 0, 0);
        *combo = new GUI::CComboBox(page);
        (*combo)->setToolTip(tip(comboTip));
        (*combo)->setMaxVisibleItems(15);
        column->addWidget(*combo);
        *tile = newTile(page, tileTip);
        column->addWidget(*tile);
        row->addLayout(column);
    };
    addChooser(QT_TRANSLATE_NOOP("HDRPresetCombineWindow", "PostProcessing Preset A"), QT_TRANSLATE_NOOP("HDRPresetCombineWindow", "tooltip Preset Groupbox A"), &m_pComboBoxA, &m_pPresetGroupBoxA);
    row->addSpacing(10);
    auto *plus = new QLabel(page);
    plus->setPixmap(QIcon::fromTheme(QStringLiteral("PresetCombineAdd"), QIcon())
                        .pixmap(32, 32, QIcon::Normal, QIcon::Off));
    plus->setAlignment(Qt::AlignCenter);
    plus->setScaledContents(false);
    row->addWidget(plus);
    row->addSpacing(10);
    addChooser(QT_TRANSLATE_NOOP("HDRPresetCombineWindow", "PostProcessing Preset B"), QT_TRANSLATE_NOOP("HDRPresetCombineWindow", "tooltip Preset Groupbox B"), &m_pComboBoxB, &m_pPresetGroupBoxB);

    m_pPresetGroupBoxResult = newTile(page, QT_TRANSLATE_NOOP("HDRPresetCombineWindow", "tooltip Preset Groupbox Result"));
    m_pPresetGroupBoxResult->m_pLabel->setFixedSize(596, 320);
    pageLayout->addWidget(m_pPresetGroupBoxResult, 0, Qt::AlignCenter);

    connect(m_pComboBoxA, &QComboBox::currentIndexChanged, this, &HDRPresetCombineWindow::presetSelected);
    connect(m_pComboBoxB, &QComboBox::currentIndexChanged, this, &HDRPresetCombineWindow::presetSelected);

    m_pTabWidget = new QTabWidget(this);
    m_pTabWidget->addTab(page, tr("Addieren"));
    m_pTabWidget->setObjectName(QStringLiteral("combine_presets_tab"));
    connect(m_pTabWidget, &QTabWidget::currentChanged, this, &HDRPresetCombineWindow::tabChanged);
    column->addWidget(m_pTabWidget);

    auto *buttons = new QHBoxLayout();
    buttons->addWidget(new QWidget(this));
    m_pConfirmButton = new QPushButton(tr("Kombinieren"), this);
    m_pConfirmButton->setFixedSize(106, 34);
    m_pConfirmButton->setToolTip(PresetToolTip(tr("Kombinieren ausführen")));
    connect(m_pConfirmButton, &QPushButton::clicked, this, &HDRPresetCombineWindow::confirmClicked);
    buttons->addWidget(m_pConfirmButton);
    m_pCancelButton = new QPushButton(tr("Abbrechen"), this);
    m_pCancelButton->setFixedSize(106, 34);
    m_pCancelButton->setToolTip(PresetToolTip(tr("Kombinieren abbrechen")));
    connect(m_pCancelButton, &QPushButton::clicked, this, &HDRPresetCombineWindow::cancelClicked);
    buttons->addWidget(m_pCancelButton);
    column->addLayout(buttons);

    m_pConfirmButton->setFocus();
    CreateInfoArea();
}

HDRPresetCombineWindow::~HDRPresetCombineWindow() = default;

QString HDRPresetCombineWindow::userFile(const char *name) const
{
    return GetPresetsHost()->UserFolderPath() + QLatin1String(name);
}

void HDRPresetCombineWindow::showEvent(QShowEvent *event)
{
    IWidgetHost *widgets = GetWidgetHost();
    widgets->SetInfoDockSavedText(widgets->InfoDockText());
    if (m_pTabWidget->currentIndex() != 0)
        m_pTabWidget->setCurrentIndex(0);
    else
        tabChanged(0);

    // The result file is reserved now; it goes again unless confirmed.
    m_strResultPath = m_pPresetsDockWidget->createNewPresetFilePath();
    m_bConfirmed = false;
    {
        const QSignalBlocker blockA(m_pComboBoxA);
        const QSignalBlocker blockB(m_pComboBoxB);
        m_pComboBoxA->clear();
        m_pComboBoxB->clear();
        int current = 0;
        for (int i = 0; i < m_pPresetsDockWidget->GetPresetCount(); ++i) {
            HDRPresetGroupBox *tile = m_pPresetsDockWidget->GetPresetGroupBox(unsigned(i));
            if (tile->m_bMissingOperator)
                continue;
            if (tile->m_pLabel->IsChecked())
                current = m_pComboBoxA->count();
            m_pComboBoxA->addItem(tile->title(), i);
            m_pComboBoxB->addItem(tile->title(), i);
        }
        m_pComboBoxA->setCurrentIndex(m_pComboBoxA->count() > 0 ? current : -1);
        m_pComboBoxB->setCurrentIndex(m_pComboBoxB->count() > 0 ? 0 : -1);
    }
    presetSelected(-1);
    m_pComboBoxA->setFixedWidth(m_pPresetGroupBoxA->width());
    m_pComboBoxB->setFixedWidth(m_pPresetGroupBoxB->width());
    HDRInfoDialog::showEvent(event);
}

void HDRPresetCombineWindow::tabChanged(int index)
{
    IWidgetHost *widgets = GetWidgetHost();
    if (index == 0)
        widgets->UpdateInfoText(tr("HDRPresetCombineWindow Addition"));
    if (m_pInfoBrowser)
        m_pInfoBrowser->setHtml(widgets->InfoDockHtml());
}

void HDRPresetCombineWindow::presetSelected(int)
{
    const int a = m_pComboBoxA->currentData().isValid() ? m_pComboBoxA->currentData().toInt() : -1;
    const int b = m_pComboBoxB->currentData().isValid() ? m_pComboBoxB->currentData().toInt() : -1;
    const int count = m_pPresetsDockWidget->GetPresetCount();
    if (a < 0 || b < 0 || a >= count || b >= count || m_strResultPath.isEmpty())
        return;
    CPostProcessing *stackA = m_pPresetsDockWidget->GetPresetGroupBox(unsigned(a))->m_pPostProcessing;
    CPostProcessing *stackB = m_pPresetsDockWidget->GetPresetGroupBox(unsigned(b))->m_pPostProcessing;
    const QString tempA = userFile("_tempA.ini");
    const QString tempB = userFile("_tempB.ini");
    stackA->ToSettings(tempA, false);
    stackB->ToSettings(tempB, false);
    m_pPresetGroupBoxA->SetSettingsPath(tempA);
    m_pPresetGroupBoxA->HideAllButtons();
    m_pPresetGroupBoxA->UpdatePostProcessingInternal();
    m_pPresetGroupBoxB->SetSettingsPath(tempB);
    m_pPresetGroupBoxB->HideAllButtons();
    m_pPresetGroupBoxB->UpdatePostProcessingInternal();

    CPostProcessing combined;
    combined.FromSettings(tempA);
    combined.FromSettings(tempB);
    combined.SetDisplayName(stackA->GetDisplayName() + QStringLiteral(" + ") + stackB->GetDisplayName());
    combined.SetCategory(QStringLiteral("user"));
    combined.SetTimeStamp(m_pPresetsDockWidget->NewUserPresetTimeStamp());
    // The reserved file is replaced atomically, never deleted in between.
    combined.ToSettings(m_strResultPath, false);
    m_pPresetGroupBoxResult->SetSettingsPath(m_strResultPath);
    m_pPresetGroupBoxResult->HideAllButtons();
    m_pPresetGroupBoxResult->UpdatePostProcessingInternal();
}

void HDRPresetCombineWindow::confirmClicked()
{
    if (m_strResultPath.isEmpty()) {
        ShowPresetError(this, tr("Für die Kombination konnte keine neue Datei angelegt werden."));
        return;
    }
    CPostProcessing *result = m_pPresetGroupBoxResult->m_pPostProcessing;
    QString name = result->GetDisplayName();
    if (!AskPresetName(this, tr("Voreinstellungen kombinieren"), tr("Vergeben sie einen Namen:"), &name,
                       QLatin1String(kButtonStyle)))
        return;
    result->SetDisplayName(name);
    // A time stamp no other user preset has: projects tell user presets apart by it.
    result->SetTimeStamp(m_pPresetsDockWidget->NewUserPresetTimeStamp());
    if (!result->ToSettings(false)) {
        ShowPresetError(this, tr("Die Kombination konnte nicht gespeichert werden: %1").arg(result->GetLastPresetError()));
        return;
    }
    m_bConfirmed = true;
    const QString path = m_strResultPath;
    accept();
    GetPresetsHost()->HandleStatistic(QStringLiteral("m_iPresetCreated"), 1);
    m_pPresetsDockWidget->createNewPresetFromFilePath(path);
}

void HDRPresetCombineWindow::cancelClicked()
{
    reject();
}

void HDRPresetCombineWindow::CloseControlled()
{
    reject();
}

void HDRPresetCombineWindow::done(int r)
{
    IWidgetHost *widgets = GetWidgetHost();
    widgets->UpdateInfoText(widgets->InfoDockSavedText());
    QFile::remove(userFile("_tempA.ini"));
    QFile::remove(userFile("_tempB.ini"));
    if (!m_bConfirmed && !m_strResultPath.isEmpty())
        QFile::remove(m_strResultPath);
    HDRInfoDialog::done(r);
}
