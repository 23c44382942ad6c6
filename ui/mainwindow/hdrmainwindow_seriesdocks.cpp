// The main window's docks of the exposure series: built once by the
// constructor, hidden until a document is shown.
#include "ui/mainwindow/hdrmainwindow.h"

#include "MP_calc.h"

#include <QAction>
#include "ui/mainwindow/aboutwindows.h"
#include "ui/mainwindow/algorithmbrowser.h"
#include "ui/mainwindow/exifdock.h"
#include "ui/mainwindow/exposuredock.h"
#include "ui/mainwindow/hdroperatordock.h"
#include "ui/mainwindow/historyview.h"
#include "ui/mainwindow/sequenceplayer.h"

void HDRMainWindow::createSeriesDocks()
{
    double t = MP_UI_GetActualTime();
    // The dock connects its boxes' announcements to this window's slots.
    m_pExposureDockWidget = new HDRExposureDockWidget(tr("Belichtungsreihe"), this);
    m_pExposureDockWidget->setObjectName(QStringLiteral("m_pExposureSeriesDock"));
    addDockWidget(Qt::RightDockWidgetArea, m_pExposureDockWidget);
    m_pExposureDockWidget->setVisible(false);
    m_pExposureSeriesDock = m_pExposureDockWidget;
    connect(m_pExposureDockWidget, &QDockWidget::visibilityChanged, this, &HDRMainWindow::dockVisibilityChanged,
            Qt::UniqueConnection);
    LogStep(t, " ms - createExposureDock");

    t = MP_UI_GetActualTime();
    m_pHDROperatorDockWidget = new HDROperatorDockWidget(tr("HDR Algorithmen"), this);
    m_pHDROperatorDockWidget->setObjectName(QStringLiteral("m_pHDROperatorDock"));
    addDockWidget(Qt::RightDockWidgetArea, m_pHDROperatorDockWidget);
    m_pHDROperatorDockWidget->setVisible(false);
    m_pHDROperatorDock = m_pHDROperatorDockWidget;
    connect(m_pHDROperatorDockWidget, &QDockWidget::visibilityChanged, this, &HDRMainWindow::dockVisibilityChanged,
            Qt::UniqueConnection);
    LogStep(t, " ms - createHDROperatorDock");

    t = MP_UI_GetActualTime();
    m_pExifDockWidget = new HDRExifDockwidget(tr("Exif-Informationen"), this);
    m_pExifDockWidget->setObjectName(QStringLiteral("m_pExifDock"));
    addDockWidget(Qt::RightDockWidgetArea, m_pExifDockWidget);
    m_pExifDockWidget->setVisible(false);
    m_pExifDock = m_pExifDockWidget;
    connect(m_pExifDockWidget, &HDRExifDockwidget::closeClicked, this, &HDRMainWindow::exifDockClosed);
    LogStep(t, " ms - createExifDock");

    // The browsers of the history and of variants, hidden tool windows.
    m_pHistoryView = new HDRHistoryView(this);
    m_pHistoryView->setObjectName(QStringLiteral("history_window"));
    m_pAlgorithmBrowser = new HDRAlgorithmBrowser(this);
    m_pAlgorithmBrowser->setObjectName(QStringLiteral("HDRalgorithmbrowser"));
    m_pSequencePlayer = new CSequencePlayer(this);
    m_pSequencePlayer->setObjectName(QStringLiteral("sequence_player_window"));
    // The link settings are read before the windows are built.
    m_pAboutWindow = new HDRAboutWindow(this, m_strHomepageURL);
    m_pAboutWindow->setObjectName(QStringLiteral("about_window"));
    m_pGradientWindow = new HDRGradientWindow(this);
    m_pGradientWindow->setObjectName(QStringLiteral("gradient_window"));
    if (m_pHistoryShowAct)
        connect(m_pHistoryShowAct, &QAction::triggered, this, &HDRMainWindow::historyShow, Qt::UniqueConnection);
    if (m_pLoadAndStackImagesAct)
        connect(m_pLoadAndStackImagesAct, &QAction::triggered, this, &HDRMainWindow::loadAndStackImages,
                Qt::UniqueConnection);
}

void HDRMainWindow::sequencePlayer()
{
    if (!m_pSequencePlayer)
        return;
    ReportStatistic("m_iSequencePlayerOpened", 1);
    const bool previews = m_pPresetsDockWidget && m_pPostProcessingAct && m_pPostProcessingAct->isChecked();
    if (previews)
        m_pPresetsDockWidget->StopPreviewTimer();
    m_pSequencePlayer->Show();
    if (previews)
        m_pPresetsDockWidget->StartPreviewTimer(20);
}

void HDRMainWindow::about()
{
    ReportStatistic("m_iAboutOpened", 1);
    if (m_pAboutWindow)
        m_pAboutWindow->exec();
}
