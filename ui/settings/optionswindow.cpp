#include "ui/settings/optionswindow.h"

#include "ui/widgets/controls.h"
#include "ui/widgets/hdrslider.h"
#include "ui/widgets/widgethost.h"

#include "core/options.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

HDROptionsWindow *g_pOptionsWindow = nullptr;

const char *const HDROptionsWindow::LOCALE_NAMES[8] = {
    QT_TRANSLATE_NOOP("HDROptionsWindow", "Deutsch"),    QT_TRANSLATE_NOOP("HDROptionsWindow", "English GB"),
    QT_TRANSLATE_NOOP("HDROptionsWindow", "English US"), QT_TRANSLATE_NOOP("HDROptionsWindow", "French"),
    QT_TRANSLATE_NOOP("HDROptionsWindow", "Italian"),    QT_TRANSLATE_NOOP("HDROptionsWindow", "Espanol"),
    QT_TRANSLATE_NOOP("HDROptionsWindow", "Japanese"),   QT_TRANSLATE_NOOP("HDROptionsWindow", "Russian"),
};

QString HDROptionsWindow::ToolTip(const char *key)
{
    return QStringLiteral("<H3><p>") + tr(key) + QStringLiteral("</p></H3><p></p>");
}

HDROptionsWindow::HDROptionsWindow(QWidget *parent) : HDRInfoDialog(parent)
{
    setWindowIcon(QIcon::fromTheme(QStringLiteral("properties")));
    setWindowTitle(tr("Einstellungen"));

    auto *column = new QVBoxLayout;
    m_pMainLayout->addLayout(column);
    m_pMainLayout->setAlignment(column, Qt::AlignTop | Qt::AlignHCenter);

    BuildProgramPage();
    BuildExportPage();
    BuildCalcPage();
    BuildFileFormatPage();
    BuildAutomaticsPage();

    m_pTabWidget = new QTabWidget(this);
    column->addWidget(m_pTabWidget);
    m_pTabWidget->addTab(m_pProgramPage, tr("Programm"));
    m_pTabWidget->addTab(m_pExportPage, tr("Export"));
    m_pTabWidget->addTab(m_pFileFormatPage, tr("Speicherformate"));
    m_pTabWidget->addTab(m_pAutomaticsPage, tr("Automatiken"));
    m_pTabWidget->setObjectName(QStringLiteral("options_programm_tab"));
    connect(m_pTabWidget, &QTabWidget::currentChanged, this, &HDROptionsWindow::tabChanged);

    BuildButtonRow(column);

    g_pOptionsWindow = this;
    ProgramSettings::set(this);

    // Defaults page by page, then the stored values (a missing file is
    // written with the defaults first); the file is written back at the end.
    defaultClickedSelective(true, false, false, false, false);
    defaultClickedSelective(false, true, false, false, false);
    defaultClickedSelective(false, false, true, false, false);
    defaultClickedSelective(false, false, false, true, false);
    defaultClickedSelective(false, false, false, false, true);
    if (!QFileInfo::exists(SettingsPath()))
        applyClicked();
    FromSettings();
    applyClicked();

    m_pConfirmButton->setFocus();
    CreateInfoArea();
}

HDROptionsWindow::~HDROptionsWindow()
{
    delete[] m_pbColorCircle;
    m_pbColorCircle = nullptr;
    // The calculation page was never placed in the widget tree.
    delete m_pCalcPage;
    m_pCalcPage = nullptr;
    if (g_pOptionsWindow == this)
        g_pOptionsWindow = nullptr;
    if (ProgramSettings::get() == this)
        ProgramSettings::set(nullptr);
}

void HDROptionsWindow::BuildButtonRow(QVBoxLayout *layout)
{
    auto *row = new QHBoxLayout;
    layout->addLayout(row);
    auto makeButton = [this, row](const QString &text, QSize size, const char *tip) {
        auto *button = new QPushButton(text, this);
        button->setFixedSize(size);
        button->setToolTip(ToolTip(tip));
        row->addWidget(button);
        return button;
    };
    m_pDefaultButton = makeButton(QString(), QSize(34, 34), QT_TRANSLATE_NOOP("HDROptionsWindow", "Einstellungen auf Standardwerte zurücksetzen"));
    m_pDefaultButton->setIcon(QIcon::fromTheme(QStringLiteral("SetDefault")));
    row->setAlignment(m_pDefaultButton, Qt::AlignLeft | Qt::AlignBottom);
    m_pConfirmButton = makeButton(tr("OK"), QSize(106, 34), QT_TRANSLATE_NOOP("HDROptionsWindow", "Einstellungen Bestätigen"));
    m_pCancelButton = makeButton(tr("Abbrechen"), QSize(106, 34), QT_TRANSLATE_NOOP("HDROptionsWindow", "Einstellungen Abbrechen"));
    m_pApplyButton = makeButton(tr("Übernehmen"), QSize(106, 34), QT_TRANSLATE_NOOP("HDROptionsWindow", "Einstellungen Übernehmen"));
    connect(m_pDefaultButton, &QPushButton::clicked, this, &HDROptionsWindow::defaultClicked);
    connect(m_pConfirmButton, &QPushButton::clicked, this, &HDROptionsWindow::confirmClicked);
    connect(m_pCancelButton, &QPushButton::clicked, this, &HDROptionsWindow::cancelClicked);
    connect(m_pApplyButton, &QPushButton::clicked, this, &HDROptionsWindow::applyClicked);
}

void HDROptionsWindow::CloseControlled() { close(); }

void HDROptionsWindow::FromLocale()
{
    const QString locale = COptions::getInstance()->m_strLocale;
    for (int i = 0; i < m_pLanguageComboBox->count(); ++i) {
        if (m_pLanguageComboBox->itemData(i, Qt::UserRole).toString() == locale) {
            m_pLanguageComboBox->setCurrentIndex(i);
            return;
        }
    }
}

// --- help, show and close --------------------------------------------------

void HDROptionsWindow::tabChanged(int index)
{
    IWidgetHost *host = GetWidgetHost();
    switch (index) {
    case 0:
    case 1:
        host->UpdateInfoText(tr("HDROptionsWindow Programm tavin") + tr("HDROptionsWindow ToolTips")
                             + tr("HDROptionsWindow Undo"));
        break;
    case 2:
        host->UpdateInfoText(tr("HDROptionsWindow Fileformat"));
        break;
    case 3:
        host->UpdateInfoText(tr("HDROptionsWindow Automatics"));
        break;
    default: // the dock keeps its text
        break;
    }
    if (m_pInfoBrowser)
        m_pInfoBrowser->setHtml(host->InfoDockHtml());
}

void HDROptionsWindow::showEvent(QShowEvent *event)
{
    m_bSettingsApplied = false;
    IWidgetHost *host = GetWidgetHost();
    host->SetInfoDockSavedText(host->InfoDockText());
    if (m_pTabWidget->currentIndex() != 0)
        m_pTabWidget->setCurrentIndex(0);
    else
        tabChanged(0);
    m_pApplyButton->setEnabled(false);
    HDRInfoDialog::showEvent(event);
}

void HDROptionsWindow::done(int r)
{
    IWidgetHost *host = GetWidgetHost();
    host->UpdateInfoText(host->InfoDockSavedText());
    HDRInfoDialog::done(r);
}
