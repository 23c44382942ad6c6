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

void HDRMainWindow::SetAutoDenoiseActive(bool) {}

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

void HDRMainWindow::createActions()
{
    auto make = [this](const QString &icon, const QString &text) {
        return new QAction(QIcon::fromTheme(icon), text, this);
    };
    m_pNewProjectAct = make(QStringLiteral("newProject"), tr("Startseite"));
    m_pSaveProjectAct = make(QStringLiteral("saveProject"), tr("Projekt speichern"));
    m_pSaveProjectAct->setEnabled(false);
    m_pSaveProjectAsAct = make(QStringLiteral("saveProjectAs"), tr("Projekt speichern unter..."));
    m_pSaveProjectAsAct->setEnabled(false);
    m_pLoadImageAct = make(QStringLiteral("loadImage"), tr("Tavinor Einzelbild laden..."));
    connect(m_pLoadImageAct, &QAction::triggered, this, [this] { loadImageFromAction(); });
    m_pLoadAndStackImagesAct = make(QStringLiteral("NoiseStacking"), tr("Bildsequenz stapeln..."));
    m_pExposureSeriesBrowseAct = make(QStringLiteral("batchbrowser"), tr("Bilddaten-Browser..."));
    connect(m_pExposureSeriesBrowseAct, &QAction::triggered, this, &HDRMainWindow::exposureSeriesBrowse);
    m_pHistoryShowAct = make(QStringLiteral("History"), tr("History anzeigen..."));
    m_pExitAct = make(QStringLiteral("ProgramQuit"), tr("Beenden"));
    connect(m_pExitAct, &QAction::triggered, this, &HDRMainWindow::exit);
    m_pPostProcessingAct = make(QStringLiteral("postProcessing"), tr("Tonemapping/Post-Processing"));
    m_pPostProcessingAct->setCheckable(true);
    m_pPostProcessingAct->setEnabled(false);
    m_pPropertiesAct = make(QStringLiteral("properties"), tr("Einstellungen..."));
    connect(m_pPropertiesAct, &QAction::triggered, this, &HDRMainWindow::properties);
    m_pBatchProcessingAct = make(QStringLiteral("batch"), tr("Stapelverarbeitung..."));
    connect(m_pBatchProcessingAct, &QAction::triggered, this, &HDRMainWindow::batchProcessing);
    m_pInfoAct = make(QStringLiteral("help"), tr("Informationsfenster"));
    m_pInfoAct->setCheckable(true);
    m_pInfoAct->setEnabled(false);
    connect(m_pInfoAct, &QAction::triggered, this, &HDRMainWindow::showInfoClicked);
    m_pExifAct = make(QStringLiteral("showExifInfo"), tr("Exif"));
    m_pExifAct->setCheckable(true);
    m_pExifAct->setEnabled(false);
    connect(m_pExifAct, &QAction::triggered, this, &HDRMainWindow::showExifClicked);
    m_pHistogramAct = make(QStringLiteral("histogramm"), tr("Histogramm"));
    m_pHistogramMenuAct = make(QStringLiteral("histogramm"), tr("Histogramm"));
    for (QAction *action : {m_pHistogramAct, m_pHistogramMenuAct}) {
        action->setCheckable(true);
        action->setEnabled(false);
        connect(action, &QAction::triggered, this, &HDRMainWindow::showHistogramClicked);
    }
    m_pFrameColorAct = make(QStringLiteral("FrameColor"), QString());
    m_pFrameColorAct->setCheckable(true);
    m_pFrameColorAct->setChecked(true);
    m_pFrameColorAct->setEnabled(false);
    createDocumentActions();
}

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
}

void HDRMainWindow::persistentWindowState(bool) {}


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

void HDRMainWindow::postLoad(bool, bool, bool)
{
    if (m_pInfoDockWidgetStart)
        m_pInfoDockWidgetStart->setVisible(false);
    if (m_pInfoAct)
        m_pInfoAct->setEnabled(true);
    if (m_pSaveProjectAsAct)
        m_pSaveProjectAsAct->setEnabled(true);
    for (QAction *action : {m_pSetUndoAct, m_pSaveResultImageAct})
        if (action)
            action->setEnabled(true);
    if (m_pImageToolBar)
        m_pImageToolBar->setVisible(true);
    if (!m_pImagePreview)
        return;
    m_pImagePreview->setVisible(true);
    m_pImagePreview->SetPreviewButtonVisible(MP_UI_GetPreviewScalingFactor() < 1.0f);
    m_pImagePreview->SetPixmap(GetResultImage());
    if (m_bFirstCalculation) {
        m_bFirstCalculation = false;
        m_pImagePreview->FitToScreen();
        m_pImagePreview->CenterImageToScreen();
    }
}



QString HDRMainWindow::ReplaceStyleSheetCodes(QString text, int)
{
    const QString border = QString::number(0x5f5f5f, 16);
    const QString background = QString::number(m_uiStyleColor, 16).rightJustified(6, QLatin1Char('0'));
    text.replace(QStringLiteral("STYLE_BORDERCOLOR"), border);
    text.replace(QStringLiteral("STYLE_BACKGROUND"), background);
    text.replace(QStringLiteral("STYLE_BORDERRADIUS"), QStringLiteral("0"));
    return text;
}
