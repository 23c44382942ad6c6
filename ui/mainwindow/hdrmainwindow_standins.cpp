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

void HDRMainWindow::AddonCleanupFiles() {}

void HDRMainWindow::AddonLoadAllInformation() {}

int HDRMainWindow::StyleCodeFromFolderSettings() { return 2; }

unsigned int HDRMainWindow::StyleColorFromFolderSettings() { return 0x3f3f3f; }

bool HDRMainWindow::StyleBorderFromFolderSettings() { return false; }

int HDRMainWindow::StyleFontSizeFromFolderSettings() { return 1; }

void HDRMainWindow::setStyleSheetFromCSS() {}

void HDRMainWindow::setDefaultWelcomeTextWithBackground()
{
    m_strStartPageText = QStringLiteral("<html><body bgcolor=\"#")
                       + QString::number(static_cast<unsigned int>(MP_UI_GetBackgroundColor()), 16)
                       + QStringLiteral("\">") + QStringLiteral("<center> <p><img src=\"") + QStringLiteral("../images/")
                       + QStringLiteral("tavinbackpro.png") + QStringLiteral("\" ></p></center>");
}

// --- actions, menus, tool bars ------------------------------------------------------------

void HDRMainWindow::createMenus()
{
    QMenu *file = menuBar()->addMenu(tr("Datei"));
    file->addAction(m_pNewProjectAct);
    file->addAction(m_pLoadImageAct);
    file->addAction(m_pLoadAndStackImagesAct);
    file->addAction(m_pExposureSeriesBrowseAct);
    file->addAction(m_pHistoryShowAct);
    file->addSeparator();
    file->addAction(m_pSaveProjectAct);
    file->addAction(m_pSaveProjectAsAct);
    file->addSeparator();
    file->addAction(m_pExitAct);
    QMenu *view = menuBar()->addMenu(tr("Ansicht"));
    view->addAction(m_pExifAct);
    view->addAction(m_pHistogramMenuAct);
    QMenu *extras = menuBar()->addMenu(tr("Extras"));
    extras->addAction(m_pBatchProcessingAct);
    extras->addAction(m_pPropertiesAct);
    addDocumentActions(file);
}

void HDRMainWindow::createToolBar()
{
    m_pToolBar = new QToolBar(tr("Werkzeugleiste"), this);
    m_pToolBar->setObjectName(QStringLiteral("toolBar"));
    m_pImageToolBar = new QToolBar(tr("Bild"), this);
    m_pImageToolBar->setObjectName(QStringLiteral("toolBarImage"));
    for (QToolBar *bar : {m_pToolBar, m_pImageToolBar}) {
        bar->setOrientation(Qt::Horizontal);
        bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
        bar->setIconSize(QSize(38, 38));
        bar->toggleViewAction()->setEnabled(false);
        bar->setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
    }
    m_pToolBar->addAction(m_pLoadImageAct);
    m_pToolBar->addAction(m_pLoadAndStackImagesAct);
    m_pToolBar->addAction(m_pExposureSeriesBrowseAct);
}

void HDRMainWindow::createShortcuts() {}

// --- view state -------------------------------------------------------------------------------


void HDRMainWindow::restoreDefaultWindowState()
{
    addToolBar(Qt::TopToolBarArea, m_pToolBar);
    addToolBar(Qt::TopToolBarArea, m_pImageToolBar);
    m_pToolBar->show();
    if (m_pHistogramDock) {
        m_pHistogramDock->setFloating(true);
        addDockWidget(Qt::LeftDockWidgetArea, m_pHistogramDock);
        m_pHistogramDock->setVisible(m_pHistogramAct && m_pHistogramAct->isChecked());
    }
    if (m_pInfoDockWidget) {
        m_pInfoDockWidget->setFloating(false);
        addDockWidget(Qt::BottomDockWidgetArea, m_pInfoDockWidget);
        if (m_pInfoAct)
            m_pInfoAct->setChecked(false);
        m_pInfoDockWidget->setVisible(false);
        m_pInfoDockWidget->EnableFixedSize(false);
    }
    if (m_pInfoDockWidgetStart) {
        m_pInfoDockWidgetStart->setFloating(false);
        addDockWidget(Qt::TopDockWidgetArea, m_pInfoDockWidgetStart);
        m_pInfoDockWidgetStart->setVisible(m_pInfoAct && !m_pInfoAct->isEnabled());
    }
    if (m_pFrameColorAct && m_pFrameColorAct->isChecked())
        m_pFrameColorAct->toggle();
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect full = screen->geometry();
        resize(static_cast<int>(full.width() * 0.8f), static_cast<int>(full.height() * 0.8f));
        const QRect available = screen->availableGeometry();
        QRect frame = frameGeometry();
        frame.moveCenter(QPoint((available.left() + available.right()) / 2, (available.top() + available.bottom()) / 2));
        move(frame.topLeft());
    }
    restoreLowerWindowsState();
}



// --- slots of the view-state group ------------------------------------------------------------

void HDRMainWindow::getDownloadedWelcomeText() {}
void HDRMainWindow::getDownloadedVersionText() {}
void HDRMainWindow::getDownloadedStatText() {}



void HDRMainWindow::properties()
{
    if (m_pOptionsWindow)
        m_pOptionsWindow->exec();
}

// --- document stand-ins ----------------------------------------------------------------------



QString HDRMainWindow::ReplaceStyleSheetCodes(QString text, int)
{
    // Until the colour schemes are read, one grey scheme: each colour token
    // with its "+n"/"-n" shade steps (ten levels per step), the border
    // radius with its steps as whole pixels.
    static const QRegularExpression colour(
        QStringLiteral("STYLE_(BACKGROUND|BORDERCOLOR|TEXTCOLOR|MAINCOLOR)([+-][0-9]+)?"));
    static const QRegularExpression radius(QStringLiteral("STYLE_BORDERRADIUS([+-][0-9]+)?"));
    QString result;
    qsizetype last = 0;
    for (QRegularExpressionMatchIterator it = colour.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString name = match.captured(1);
        unsigned int base = m_uiStyleColor;
        if (name == QLatin1String("BORDERCOLOR"))
            base = 0x5f5f5f;
        else if (name == QLatin1String("TEXTCOLOR"))
            base = 0xdfdfdf;
        else if (name == QLatin1String("MAINCOLOR"))
            base = 0x4f6f8f;
        const int step = match.captured(2).toInt() * 10;
        unsigned int shaded = 0;
        for (int shift : {16, 8, 0})
            shaded |= unsigned(std::clamp(int((base >> shift) & 0xff) + step, 0, 255)) << shift;
        result += QStringView(text).mid(last, match.capturedStart() - last);
        result += QString::number(shaded, 16).rightJustified(6, QLatin1Char('0'));
        last = match.capturedEnd();
    }
    result += QStringView(text).mid(last);
    result.replace(radius, QStringLiteral("0px"));
    return result;
}
