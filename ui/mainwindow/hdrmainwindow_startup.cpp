// The edition's link settings, the start page of the information docks and
// the welcome window's one-time display.
#include "ui/mainwindow/hdrmainwindow.h"

#include "MP_calc.h"
#include "platform/paths.h"
#include "ui/windows/welcomewindow.h"

#include <QCheckBox>
#include <QFile>
#include <QSettings>

void HDRMainWindow::LoadAllLinkIniInformation()
{
    m_strCaptionSuffix.clear();
    const QString file = Platform::contentsFolder() + QStringLiteral("/settings/link_tavin.ini");
    if (QFile::exists(file)) {
        QSettings settings(file, QSettings::IniFormat);
        const QString caption = settings.value(QStringLiteral("captiontext")).toString();
        if (!caption.isEmpty())
            m_strCaptionSuffix = QStringLiteral(" - ") + caption;
    }
    m_strHomepageURL = tr("HomepageURL TAVIN PRO");
}

void HDRMainWindow::setDefaultWelcomeTextWithBackground()
{
    m_strStartPageText = QStringLiteral("<html><body bgcolor=\"#")
                       + QString::number(static_cast<unsigned int>(MP_UI_GetBackgroundColor()), 16)
                       + QStringLiteral("\">") + QStringLiteral("<center> <p><img src=\"") + QStringLiteral("../images/")
                       + QStringLiteral("tavinbackpro.png") + QStringLiteral("\" ></p></center>");
}

QString HDRMainWindow::WelcomeSettingsFile() const { return m_strUserFolder + QStringLiteral("welcome.ini"); }

bool HDRMainWindow::WelcomeShowAlways() const
{
    // The welcome window's box, read from welcome.ini when the window was built.
    return !m_pWelcomeWindow || m_pWelcomeWindow->m_pShowAlwaysCheckBox->isChecked();
}

void HDRMainWindow::showWelcomeWindow()
{
    if (m_iWelcomeShown != 0)
        return;
    m_iWelcomeShown = 1;
    if (!m_pWelcomeWindow)
        return;
    m_pWelcomeWindow->setModal(false);
    m_pWelcomeWindow->show();
}
