#include "ui/windows/welcomewindow.h"

#include "core/settingsfile.h"
#include "core/settingsvalue.h"
#include "platform/paths.h"
#include "ui/widgets/linkopening.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSettings>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <iostream>

namespace {

const QString kShowAlwaysKey = QStringLiteral("ShowAlways");

QString ToolTipForm(const QString &text) { return QStringLiteral("<H3><p>") + text + QStringLiteral("</p></H3><p></p>"); }

} // namespace

HDRWelcomeWindow::HDRWelcomeWindow(QString strText, QString strIniPath, bool bShowCheckBox, QWidget *parent)
    : HDRInfoDialog(parent)
{
    setWindowTitle(tr("Willkommen"));
    SetIniPath(strIniPath);
    m_bShowCheckBox = bShowCheckBox;
    auto *content = new QVBoxLayout;
    m_pMainLayout->addLayout(content);
    content->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_strText = strText;

    m_pTextBrowser = new QTextBrowser(this);
    content->addWidget(m_pTextBrowser);
    m_pTextBrowser->setReadOnly(true);
    m_pTextBrowser->setContextMenuPolicy(Qt::NoContextMenu);
    // Pages name their pictures relative to the program's folder ("../images/...").
    m_pTextBrowser->setSearchPaths({Platform::contentsFolder() + QStringLiteral("/bin")});
    m_pTextBrowser->setText(strText);
    m_pTextBrowser->setFixedSize(640, 670);
    GUI::SendPageLinksToDesktop(m_pTextBrowser, this);

    auto *row = new QHBoxLayout;
    content->addLayout(row);
    m_pShowAlwaysCheckBox = new QCheckBox(tr("Fenster immer anzeigen"), this);
    row->addWidget(m_pShowAlwaysCheckBox);
    m_pShowAlwaysCheckBox->setToolTip(ToolTipForm(tr("tooltip Checkbox immer anzeigen")));
    ShowAlwaysFromSettings();
    connect(m_pShowAlwaysCheckBox, &QCheckBox::clicked, this, &HDRWelcomeWindow::showAlwaysClicked);
    if (!m_bShowCheckBox)
        m_pShowAlwaysCheckBox->hide();

    m_pConfirmButton = new QPushButton(tr("Schließen"), this);
    row->addWidget(m_pConfirmButton, 0, Qt::AlignRight | Qt::AlignBottom);
    m_pConfirmButton->setFixedSize(106, 34);
    m_pConfirmButton->setToolTip(ToolTipForm(tr("Welcome verlassen")));
    connect(m_pConfirmButton, &QPushButton::clicked, this, &HDRWelcomeWindow::confirmClicked);
}

HDRWelcomeWindow::~HDRWelcomeWindow() = default;

QString HDRWelcomeWindow::SettingsFile() const { return m_strIniPath + QStringLiteral("welcome.ini"); }

void HDRWelcomeWindow::SetIniPath(QString strIniPath) { m_strIniPath = strIniPath; }

void HDRWelcomeWindow::AppendText(QString strText)
{
    m_strText += strText;
    m_pTextBrowser->setText(m_strText);
}

void HDRWelcomeWindow::ShowAlwaysFromSettings()
{
    bool showAlways = true;
    if (QFileInfo::exists(SettingsFile())) {
        const QSettings settings(SettingsFile(), QSettings::IniFormat);
        bool value = true;
        if (settings.contains(kShowAlwaysKey) && SettingsValueToBool(settings.value(kShowAlwaysKey), &value)) {
            std::cout << "WelcomeShowAlways " << (value ? 1 : 0) << std::endl;
            showAlways = value;
        }
    }
    m_pShowAlwaysCheckBox->setChecked(showAlways);
}

void HDRWelcomeWindow::ShowAlwaysToSettings()
{
    const QString path = SettingsFile();
    const bool showAlways = m_pShowAlwaysCheckBox->isChecked();
    QString error;
    const bool written = WriteSettingsFile(
        path,
        [&path, showAlways](QSettings &settings) {
            // The file also holds the main window's Hash: every key stays.
            if (QFileInfo::exists(path)) {
                const QSettings old(path, QSettings::IniFormat);
                for (const QString &key : old.allKeys())
                    settings.setValue(key, old.value(key));
            }
            settings.setValue(kShowAlwaysKey, showAlways);
        },
        &error);
    if (!written)
        std::cerr << "welcome.ini could not be written (" << error.toStdString() << ")" << std::endl;
}

void HDRWelcomeWindow::showAlwaysClicked() { ShowAlwaysToSettings(); }

void HDRWelcomeWindow::Reset()
{
    m_pShowAlwaysCheckBox->setChecked(true);
    ShowAlwaysToSettings();
}

void HDRWelcomeWindow::confirmClicked() { close(); }

void HDRWelcomeWindow::showEvent(QShowEvent *event) { QDialog::showEvent(event); }

void HDRWelcomeWindow::done(int r) { QDialog::done(r); }
