// The two tool bars at the top of the window (the main tool bar with its start
// and document sets, and the image-functions bar the preview fills) and the
// default layout of the window, its tool bars and its docks.
#include "ui/mainwindow/hdrmainwindow.h"

#include "ui/editors/comparedock.h"
#include "ui/mainwindow/histogramdock.h"
#include "ui/mainwindow/imagepreview.h"
#include "ui/mainwindow/infodock.h"
#include "ui/mainwindow/timelinedock.h"
#include "ui/windows/welcomewindow.h"

#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QToolBar>
#include <QWidgetAction>

namespace {

QDockWidget *DockOf(QWidget *widget) { return qobject_cast<QDockWidget *>(widget); }

} // namespace

void HDRMainWindow::createToolBar()
{
    m_pToolBar = new QToolBar(this);
    m_pToolBar->setObjectName(QStringLiteral("toolBar"));
    m_pToolBar->setWindowTitle(tr("Werkzeugleiste"));
    m_pImageToolBar = new QToolBar(this);
    m_pImageToolBar->setObjectName(QStringLiteral("toolBarImage"));
    m_pImageToolBar->setWindowTitle(tr("Bildfunktionen"));
    for (QToolBar *bar : {m_pToolBar, m_pImageToolBar}) {
        bar->setOrientation(Qt::Horizontal);
        bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
        bar->setIconSize(QSize(38, 38));
        bar->toggleViewAction()->setEnabled(false);
        bar->setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
    }
    // The logo fills its button (the tool bar's icon size does not reach it).
    if (m_pKorvaneLogoButton)
        m_pKorvaneLogoButton->setIconSize(QSize(64, 32));
    setupToolBar(false);
}

void HDRMainWindow::setupToolBar(bool documentSet)
{
    if (!m_pToolBar)
        return;
    // The logo button and the combo box enter the bar through widget actions
    // of their own, made once, so that rebuilding the bar never deletes them.
    auto widgetAction = [this](QWidgetAction *&action, QWidget *widget) {
        if (!action && widget) {
            action = new QWidgetAction(this);
            action->setDefaultWidget(widget);
        }
        return action;
    };
    for (QAction *action : m_pToolBar->actions())
        m_pToolBar->removeAction(action);
    auto add = [this](std::initializer_list<QAction *> actions) {
        for (QAction *action : actions)
            if (action)
                m_pToolBar->addAction(action);
    };
    auto addWidget = [this](QWidgetAction *action) {
        if (!action)
            return;
        // Hiding a bar's widget makes its entry invisible: show both again.
        action->setVisible(true);
        m_pToolBar->addAction(action);
        action->defaultWidget()->setVisible(true);
    };
    if (documentSet) {
        add({m_pNewProjectAct});
        m_pToolBar->addSeparator();
        add({m_pHistoryShowAct});
        m_pToolBar->addSeparator();
        add({m_pSaveProjectAct});
        m_pToolBar->addSeparator();
        add({m_pRawModuleAct, m_pPostProcessingAct});
        m_pToolBar->addSeparator();
        add({m_pSaveResultImageAct});
        if (!m_lstrSeriesDisplayNames.isEmpty()) {
            add({m_pSendToFamilyAct});
            if (m_pSelectedOrbavineComboBox) {
                addWidget(widgetAction(m_pFamilyToolBarAct, m_pSelectedOrbavineComboBox));
                m_pSelectedOrbavineComboBox->adjustSize();
                m_pSelectedOrbavineComboBox->setFixedWidth(m_pSelectedOrbavineComboBox->width());
            }
        }
        m_pToolBar->addSeparator();
        add({m_pSendResultImageToAct, m_pCreateExposureSeriesAct});
        m_pToolBar->addSeparator();
        add({m_pSetUndoAct, m_pTimelineWindowAct});
        m_pToolBar->addSeparator();
        add({m_pHistogramAct});
    } else {
        addWidget(widgetAction(m_pLogoToolBarAct, m_pKorvaneLogoButton));
        m_pToolBar->addSeparator();
        add({m_pExposureSeriesBrowseAct});
        m_pToolBar->addSeparator();
        add({m_pHistoryShowAct});
        m_pToolBar->addSeparator();
        add({m_pLoadImageAct, m_pLoadAndStackImagesAct, m_pOpenProjectAct});
        m_pToolBar->addSeparator();
        add({m_pBatchProcessingAct});
        m_pToolBar->addSeparator();
        add({m_pExample1Act, m_pExample2Act, m_pExample3Act});
    }
    setFocus(Qt::OtherFocusReason);
}

void HDRMainWindow::resetWindowState()
{
    restoreDefaultWindowState();
    if (m_pWelcomeWindow)
        m_pWelcomeWindow->Reset();
}

void HDRMainWindow::restoreDefaultWindowState()
{
    ReportStatistic("m_iWindowsResetted", 1);
    if (m_pToolBar) {
        m_pToolBar->show();
        addToolBar(Qt::TopToolBarArea, m_pToolBar);
    }
    if (m_pImageToolBar)
        addToolBar(Qt::TopToolBarArea, m_pImageToolBar);

    auto place = [this](QDockWidget *dock, bool floating, Qt::DockWidgetArea area) {
        if (!dock)
            return false;
        dock->setFloating(floating);
        addDockWidget(area, dock);
        return true;
    };
    place(m_pHDROperatorDock ? DockOf(m_pHDROperatorDock->Widget()) : nullptr, false, Qt::LeftDockWidgetArea);
    place(m_pExposureSeriesDock ? DockOf(m_pExposureSeriesDock->Widget()) : nullptr, false, Qt::LeftDockWidgetArea);
    place(m_pPresetsDockWidget ? DockOf(m_pPresetsDockWidget->Widget()) : nullptr, false, Qt::LeftDockWidgetArea);
    place(m_pPostProcessingDockWidget ? DockOf(m_pPostProcessingDockWidget->Widget()) : nullptr, false,
          Qt::RightDockWidgetArea);
    QDockWidget *exif = m_pExifDock ? DockOf(m_pExifDock->Widget()) : nullptr;
    if (place(exif, true, Qt::LeftDockWidgetArea)) {
        exif->setVisible(m_pExifAct && m_pExifAct->isChecked());
        exif->resize(0, 0);
    }
    if (place(m_pHistogramDock, true, Qt::LeftDockWidgetArea))
        m_pHistogramDock->setVisible(m_pHistogramAct && m_pHistogramAct->isChecked());
    if (place(m_pInfoDockWidget, false, Qt::BottomDockWidgetArea)) {
        if (m_pInfoAct)
            m_pInfoAct->setChecked(false);
        m_pInfoDockWidget->setVisible(false);
        m_pInfoDockWidget->EnableFixedSize(m_pExposureSeries != nullptr);
    }
    if (place(m_pInfoDockWidgetStart, false, Qt::TopDockWidgetArea))
        m_pInfoDockWidgetStart->setVisible(m_pInfoAct && !m_pInfoAct->isEnabled());
    // The start page stands alone: no stage dock belongs beside it.
    if (!m_pExposureSeries)
        updateDockWidgets(0);

    if (m_pFrameColorAct && m_pFrameColorAct->isChecked())
        m_pFrameColorAct->toggle();
    if (m_pImagePreview && m_pImagePreview->m_pAdditionalButton)
        m_pImagePreview->m_pAdditionalButton->setChecked(false);

    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect full = screen->geometry();
        resize(int(float(full.width()) * 0.8f), int(float(full.height()) * 0.8f));
        const QRect available = screen->availableGeometry();
        QRect frame = frameGeometry();
        frame.moveCenter(QPoint((available.left() + available.right()) / 2, (available.top() + available.bottom()) / 2));
        move(frame.topLeft());
    }
    if (exif)
        exif->move(x() + width() - exif->width() - 40, y() + 120);
    if (m_pHistogramDock)
        m_pHistogramDock->move(x() + width() - m_pHistogramDock->width() - 40,
                               y() + 170 + (exif ? exif->height() : 0));
    if (place(m_pCompareWindow, true, Qt::LeftDockWidgetArea)) {
        m_pCompareWindow->setVisible(m_pCompareWindowAct && m_pCompareWindowAct->isChecked());
        m_pCompareWindow->move(x() + 40, y() + 120);
        m_pCompareWindow->SetDefaultSizing(true);
    }
    if (place(m_pTimelineDock, false, Qt::BottomDockWidgetArea)) {
        m_pTimelineDock->setVisible(m_pTimelineWindowAct && m_pTimelineWindowAct->isChecked());
        m_pTimelineDock->move(x() + 40, y() + 120);
        m_pTimelineDock->SetDefaultSizing(true);
        if (m_pInfoDockWidget)
            tabifyDockWidget(m_pInfoDockWidget, m_pTimelineDock);
    }
}
