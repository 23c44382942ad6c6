// Methods of the main window whose own groups are not built yet. Each body
// does the least that construction and the information docks need; the
// group that builds a method moves it out of this file.
#include "ui/mainwindow/hdrmainwindow.h"

#include "MP_calc.h"
#include "platform/paths.h"
#include "core/options.h"
#include "document/exposure.h"
#include "ui/mainwindow/histogramdock.h"
#include "ui/mainwindow/imagepreview.h"
#include "ui/mainwindow/infodock.h"
#include "core/hdrprogresswindow.h"
#include "core/iproject.h"
#include "ui/settings/optionswindow.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScreen>
#include <QSettings>
#include <QToolBar>

#include <algorithm>
#include <cstdio>
#include <iostream>

// --- documents ---------------------------------------------------------------------------

void HDRMainWindow::InterpretReceivedMessage(const QString &message, bool bStartDocument)
{
    // Documents are not opened yet: the message is only logged.
    if (!message.isEmpty())
        std::cout << "InterpretReceivedMessage (not opened): " << message.toStdString() << std::endl;
}


void HDRMainWindow::SetRadiusText(const QString &) {}


// --- start-up resources ----------------------------------------------------------------------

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

// --- slots of the view-state group ------------------------------------------------------------

void HDRMainWindow::getDownloadedWelcomeText() {}
void HDRMainWindow::getDownloadedVersionText() {}
void HDRMainWindow::getDownloadedStatText() {}



// --- document stand-ins ----------------------------------------------------------------------
