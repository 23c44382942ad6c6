// The main window's view state: which buffers count as the current image,
// the two stages of work shown through the docks, hide-interface mode, the
// application-wide event filter, the window title and the main window's
// answers as processing host.
#include "ui/mainwindow/hdrmainwindow.h"

#include "MP_calc.h"
#include "core/options.h"
#include "core/threadhandoff.h"
#include "document/exposure.h"
#include "document/exposureseries.h"
#include "stack/postprocessing.h"
#include "ui/mainwindow/histogramdock.h"
#include "ui/mainwindow/imagepreview.h"
#include "ui/mainwindow/infodock.h"
#include "ui/mainwindow/pixmapcreator.h"
#include "ui/settings/optionswindow.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/dockwidget.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPushButton>
#include <QThread>
#include <QToolBar>

#include <iostream>

// --- documents and buffers -------------------------------------------------------------------

bool HDRMainWindow::IsExposureStage() const
{
    return m_pExposureSeriesDock && m_pExposureSeriesDock->Widget()->isVisible();
}

const unsigned short *HDRMainWindow::GetActualMasterBuffer(int *width, int *height) const
{
    const CExposureSeries *series = m_pExposureSeries;
    const CExposure *master = series ? series->m_pMaster : nullptr;
    if (!master) {
        *width = 0;
        *height = 0;
        return nullptr;
    }
    if (COptions::getInstance()->m_bPreviewMode) {
        *width = series->m_iPreviewWidth;
        *height = series->m_iPreviewHeight;
        return master->m_pusPreviewBuffer;
    }
    *width = series->m_iWidth;
    *height = series->m_iHeight;
    return master->m_pusBuffer;
}

const unsigned short *HDRMainWindow::GetActualHDRBuffer(int *width, int *height) const
{
    const CExposureSeries *series = m_pExposureSeries;
    if (!series) {
        *width = 0;
        *height = 0;
        return nullptr;
    }
    if (COptions::getInstance()->m_bPreviewMode) {
        *width = series->m_iPreviewWidth;
        *height = series->m_iPreviewHeight;
        return series->m_pusPreviewBuffer;
    }
    *width = series->m_iWidth;
    *height = series->m_iHeight;
    return series->m_pusBuffer;
}

const unsigned short *HDRMainWindow::GetActualPPBuffer(int *width, int *height) const
{
    *width = 0;
    *height = 0;
    if (!m_pExposureSeries || IsExposureStage() || !m_pCurrentPostProcessing)
        return nullptr;
    const QSize size = CPostProcessing::GetBufferSize();
    unsigned short *buffer = CPostProcessing::GetBuffer();
    if (!buffer)
        return nullptr;
    *width = size.width();
    *height = size.height();
    return buffer;
}

const unsigned short *HDRMainWindow::GetActualResultBuffer(int *width, int *height) const
{
    const unsigned short *merged = GetActualHDRBuffer(width, height);
    if (!m_pExposureSeries || IsExposureStage())
        return merged;
    // The shared result buffer with its own size: the document's size can
    // differ from it, and a caller must never read past its end.
    const QSize size = CPostProcessing::GetBufferSize();
    unsigned short *buffer = CPostProcessing::GetBuffer();
    if (!buffer)
        return merged; // no post-processed picture yet: the merged one
    *width = size.width();
    *height = size.height();
    return buffer;
}

void HDRMainWindow::CreatePixmap(QPixmap &pixmap, const unsigned short *buffer, int width, int height) const
{
    if (!buffer || width <= 0 || height <= 0)
        return;
    pixmap = IExposure::CreatePixmap(const_cast<unsigned short *>(buffer), unsigned(width), unsigned(height),
                                     unsigned(width), unsigned(height));
}

QPixmap HDRMainWindow::GetSourceImage()
{
    QPixmap pixmap;
    int width = 0;
    int height = 0;
    const unsigned short *buffer = GetActualMasterBuffer(&width, &height);
    CreatePixmap(pixmap, buffer, width, height);
    if (pixmap.isNull() && m_pExposureSeries && m_pExposureSeries->m_pMaster)
        return m_pExposureSeries->m_pMaster->CreatePixmap(0, 0);
    return pixmap;
}

QPixmap HDRMainWindow::GetResultImage()
{
    QPixmap pixmap;
    int width = 0;
    int height = 0;
    if (m_pPostProcessingAct && m_pPostProcessingAct->isChecked()) {
        const unsigned short *buffer = GetActualPPBuffer(&width, &height);
        CreatePixmap(pixmap, buffer, width, height);
    } else if (m_pDisplayedExposure) {
        pixmap = m_bDisplayExposureColour ? m_pDisplayedExposure->CreatePixmap(-1, -1)
                                          : m_pDisplayedExposure->CreatePixmapFromWeightmap(-1, -1);
    } else if (g_pExposureSeries && m_pExposureSeriesDock) {
        const unsigned short *buffer = GetActualHDRBuffer(&width, &height);
        CreatePixmap(pixmap, buffer, width, height);
    }
    if (pixmap.isNull() && m_pExposureSeries && m_pExposureSeries->m_pMaster) {
        // Without the exposure dock: the series' merged picture, or the
        // master's until a merge produced one.
        const bool preview = COptions::getInstance()->m_bPreviewMode;
        if (preview ? m_pExposureSeries->m_pusPreviewBuffer : m_pExposureSeries->m_pusBuffer)
            return m_pExposureSeries->CreatePixmap(0, 0);
        return GetSourceImage();
    }
    return pixmap;
}

// --- processing host --------------------------------------------------------------------------

SBorrowedImage HDRMainWindow::GetActualMasterBuffer(bool preview) const
{
    const CExposureSeries *series = m_pExposureSeries;
    const CExposure *master = series ? series->m_pMaster : nullptr;
    if (!master)
        return {};
    if (preview)
        return {master->m_pusPreviewBuffer, series->m_iPreviewWidth, series->m_iPreviewHeight};
    return {master->m_pusBuffer, series->m_iWidth, series->m_iHeight};
}

SBorrowedImage HDRMainWindow::GetActualHDRBuffer(bool preview) const
{
    const CExposureSeries *series = m_pExposureSeries;
    if (!series)
        return {};
    if (preview)
        return {series->m_pusPreviewBuffer, series->m_iPreviewWidth, series->m_iPreviewHeight};
    return {series->m_pusBuffer, series->m_iWidth, series->m_iHeight};
}

void HDRMainWindow::FitToScreenOnFirstCalculation()
{
    if (MP_UI_GetIsBatchMode() || !m_bFirstCalculation || !m_pImagePreview)
        return;
    m_pImagePreview->FitToScreen();
    m_bFirstCalculation = false;
}

void HDRMainWindow::EnableSaveProject()
{
    if (m_pSaveProjectAct)
        m_pSaveProjectAct->setEnabled(true);
}

int HDRMainWindow::IncreaseChangeCounter() { return int(++m_uiChangeCounter); }

QPixmap HDRMainWindow::MakePixmap(const QImage &image)
{
    QImage copy = image;
    HDRPixmapCreator creator(&copy);
    return creator.m_Pixmap;
}

void HDRMainWindow::UpdateCompareWindow()
{
    const bool operatorShown = m_pHDROperatorDock && m_pHDROperatorDock->Widget()->isVisible();
    const bool postShown = m_pPostProcessingDockWidget && m_pPostProcessingDockWidget->Widget()->isVisible();
    if ((operatorShown || postShown) && m_pCompareDock && m_pCompareDock->Refresh())
        std::cout << "m_pCompareDock->Refresh()" << std::endl;
}

// --- pixmap bridge -----------------------------------------------------------------------------

void HDRMainWindow::CreatePixmapThreadSafe(HDRPixmapCreator *creator)
{
    if (!creator)
        return;
    if (QThread::currentThread() == qApp->thread()) {
        // The GUI thread converts at once; it never touches the request slot,
        // so a worker waiting there cannot block it.
        creator->m_Pixmap = creator->m_pImage ? QPixmap::fromImage(*creator->m_pImage) : QPixmap();
        return;
    }
    QMutexLocker serial(&m_PixmapRequestMutex);
    QMutexLocker lock(&m_PixmapMutex);
    if (m_bPixmapClosing)
        return;
    m_pPixmapCreator = creator;
    m_bPixmapCreated = false;
    emit CreatePixmapThreadSafeSignal();
    while (!m_bPixmapCreated && !m_bPixmapClosing)
        ThreadHandOff::wait(m_PixmapWaitCondition, m_PixmapMutex, QDeadlineTimer(5));
    m_pPixmapCreator = nullptr;
}

void HDRMainWindow::CreatePixmapThreadSafeSlot()
{
    QMutexLocker lock(&m_PixmapMutex);
    if (!m_pPixmapCreator || m_bPixmapCreated)
        return;
    m_pPixmapCreator->m_Pixmap =
        m_pPixmapCreator->m_pImage ? QPixmap::fromImage(*m_pPixmapCreator->m_pImage) : QPixmap();
    m_bPixmapCreated = true;
    m_PixmapWaitCondition.wakeAll();
}

// --- stages ------------------------------------------------------------------------------------

void HDRMainWindow::SetStageDocks(IExposureDock *exposure, IHDROperatorDock *hdrOperator, IPresetsDock *presets,
                                  IPostProcessingDock *postProcessing)
{
    m_pExposureSeriesDock = exposure;
    m_pHDROperatorDock = hdrOperator;
    m_pPresetsDockWidget = presets;
    m_pPostProcessingDockWidget = postProcessing;
    for (IStageDock *dock : std::initializer_list<IStageDock *>{exposure, hdrOperator, presets, postProcessing})
        if (dock)
            connect(dock->Widget(), &QDockWidget::visibilityChanged, this, &HDRMainWindow::dockVisibilityChanged,
                    Qt::UniqueConnection);
}

void HDRMainWindow::updateDockWidgets(int dockWidget)
{
    // A stage dock that is not built is left out; the others still switch.
    HDRDockWidget *exposure = m_pExposureSeriesDock ? m_pExposureSeriesDock->Widget() : nullptr;
    HDRDockWidget *hdrOperator = m_pHDROperatorDock ? m_pHDROperatorDock->Widget() : nullptr;
    HDRDockWidget *presets = m_pPresetsDockWidget ? m_pPresetsDockWidget->Widget() : nullptr;
    HDRDockWidget *post = m_pPostProcessingDockWidget ? m_pPostProcessingDockWidget->Widget() : nullptr;
    if (!exposure && !hdrOperator && !presets && !post)
        return;
    HDRDockWidget *const docks[] = {exposure, hdrOperator, presets, post};
    bool blocked[4] = {};
    for (int i = 0; i < 4; ++i)
        if (docks[i])
            blocked[i] = docks[i]->blockSignals(true);
    const bool exposureStage = dockWidget == eEXPOSURE_DOCK || dockWidget == eHDROPERATOR_DOCK;
    const bool postStage = dockWidget == ePRESETS_DOCK || dockWidget == ePOSTPROCESSING_DOCK;
    if (exposure)
        exposure->setVisible(exposureStage);
    if (hdrOperator) {
        hdrOperator->setVisible(exposureStage);
        if (dockWidget == eHDROPERATOR_DOCK)
            hdrOperator->raise();
    }
    if (presets) {
        presets->setVisible(postStage);
        presets->SetHighlighted(dockWidget == ePRESETS_DOCK);
        if (dockWidget == ePRESETS_DOCK)
            presets->raise();
    }
    if (post) {
        post->setVisible(postStage);
        post->SetHighlighted(dockWidget == ePOSTPROCESSING_DOCK);
        if (dockWidget == ePOSTPROCESSING_DOCK)
            post->raise();
    }
    if (m_pPostProcessingAct)
        m_pPostProcessingAct->setChecked(postStage);
    for (int i = 0; i < 4; ++i)
        if (docks[i])
            docks[i]->blockSignals(blocked[i]);
    if (m_pHDROperatorDock)
        m_pHDROperatorDock->UpdateHDRContrastLabel();
}

void HDRMainWindow::dockVisibilityChanged(bool visible)
{
    if (!visible)
        return;
    const QObject *dock = sender();
    if (m_pExposureSeriesDock && dock == m_pExposureSeriesDock->Widget())
        updateDockWidgets(eEXPOSURE_DOCK);
    else if (m_pHDROperatorDock && dock == m_pHDROperatorDock->Widget())
        updateDockWidgets(eHDROPERATOR_DOCK);
    else if (m_pPresetsDockWidget && dock == m_pPresetsDockWidget->Widget())
        updateDockWidgets(ePRESETS_DOCK);
    else if (m_pPostProcessingDockWidget && dock == m_pPostProcessingDockWidget->Widget())
        updateDockWidgets(ePOSTPROCESSING_DOCK);
}

void HDRMainWindow::hideAllSubWindows()
{
    if (m_pExposureSeriesDock) {
        m_pExposureSeriesDock->Widget()->raise();
        m_pExposureSeriesDock->Widget()->hide();
    }
    if (m_pHDROperatorDock) {
        m_pHDROperatorDock->Widget()->hide();
        const bool blocked = m_pHDROperatorDock->Widget()->blockSignals(true);
        m_pHDROperatorDock->ResetAllValues();
        m_pHDROperatorDock->Widget()->blockSignals(blocked);
    }
    if (m_pPresetsDockWidget) {
        m_pPresetsDockWidget->Widget()->raise();
        m_pPresetsDockWidget->Widget()->hide();
    }
    if (m_pPostProcessingDockWidget)
        m_pPostProcessingDockWidget->Widget()->hide();
    m_pCurrentPostProcessing = nullptr;
    if (m_pExifDock)
        m_pExifDock->Widget()->hide();
    if (m_pHistogramDock)
        m_pHistogramDock->setVisible(false);
    if (m_pImagePreview)
        m_pImagePreview->setVisible(false);
    if (m_pImageToolBar)
        m_pImageToolBar->setVisible(false);
    if (m_pCompareDock)
        m_pCompareDock->setVisible(false);
}

void HDRMainWindow::OnCompareWindowClosed()
{
    if (m_pCompareWindowAct)
        m_pCompareWindowAct->setChecked(false);
}

// --- hide-interface mode ---------------------------------------------------------------------------

bool HDRMainWindow::IsFullscreen() const { return m_pShowFullscreenAct && m_pShowFullscreenAct->isChecked(); }

void HDRMainWindow::SetFullscreenTo(bool fullscreen)
{
    if (!m_pShowFullscreenAct)
        return;
    m_pShowFullscreenAct->setChecked(fullscreen);
    showFullscreenClicked();
}

void HDRMainWindow::showFullscreenClicked()
{
    QWidget *const widgets[9] = {
        m_pExposureSeriesDock ? m_pExposureSeriesDock->Widget() : nullptr,
        m_pHDROperatorDock ? m_pHDROperatorDock->Widget() : nullptr,
        m_pPresetsDockWidget ? m_pPresetsDockWidget->Widget() : nullptr,
        m_pPostProcessingDockWidget ? m_pPostProcessingDockWidget->Widget() : nullptr,
        m_pHistogramDock,
        m_pExifDock ? m_pExifDock->Widget() : nullptr,
        m_pInfoDockWidget,
        m_pToolBar,
        reinterpret_cast<QWidget *>(m_pTimelineDock), // not built yet: always null
    };
    QAction *const actions[] = {m_pPostProcessingAct, m_pInfoAct,          m_pExifAct,
                                m_pHistogramAct,      m_pHistogramMenuAct, m_pRestoreDefaultWindowStateAct};
    const bool entering = IsFullscreen();
    if (entering) {
        m_rectNormalGeometry = geometry();
        m_bWasMaximized = isMaximized();
        showFullScreen();
        if (m_pImagePreview && m_pImagePreview->m_pFitButton
            && !m_pImagePreview->m_pFitButton->isChecked())
            m_pImagePreview->m_pFitButton->toggle();
        for (int i = 0; i < 9; ++i) {
            m_bDockWasVisible[i] = widgets[i] && widgets[i]->isVisible();
            if (widgets[i])
                widgets[i]->hide();
        }
    } else {
        setGeometry(m_rectNormalGeometry);
        if (m_bWasMaximized)
            showMaximized();
        else
            showNormal();
        if (m_pImagePreview)
            m_pImagePreview->actualSizeClicked();
        for (int i = 0; i < 9; ++i)
            if (widgets[i])
                widgets[i]->setVisible(m_bDockWasVisible[i]);
    }
    for (QAction *action : actions)
        if (action)
            action->setEnabled(!entering);
}

// --- event filter, drags, raising ---------------------------------------------------------------------

bool HDRMainWindow::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::ToolTip:
        if (!m_pOptionsWindow || !m_pOptionsWindow->m_pToolTipsCheckBox
            || !m_pOptionsWindow->m_pToolTipsCheckBox->isChecked())
            return true;
        break;
    case QEvent::Wheel:
        if (qobject_cast<QComboBox *>(watched) && !qobject_cast<GUI::CComboBox *>(watched)) {
            std::cout << "HDRMainWindow::eventFilter() -> Wheel event of a 'QComboBox' caught." << std::endl;
            return true;
        }
        break;
    case QEvent::KeyPress:
        if (IsFullscreen() && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
            SetFullscreenTo(false);
            return true;
        }
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void HDRMainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData() && event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void HDRMainWindow::exit() { close(); }

void HDRMainWindow::pushToFront()
{
    activateWindow();
    raise();
}

// --- window title -------------------------------------------------------------------------------------

void HDRMainWindow::updateWindowTitle()
{
    if (MP_UI_GetIsBatchMode())
        return;
    QString document;
    if (m_strPluginType == QLatin1String("FILTER")) {
        // The host's image: no file name.
    } else if (!m_strProjectPath.isEmpty()) {
        document = QStringLiteral(" - ");
        if (m_pSaveProjectAct && m_pSaveProjectAct->isEnabled())
            document += QLatin1Char('*');
        document += m_strProjectPath;
    } else if (g_pExposureSeries) {
        document = QStringLiteral(" - ");
        if (g_pExposureSeries->m_pMaster)
            document += g_pExposureSeries->m_pMaster->m_strFilePath;
        const int count = g_pExposureSeries->GetNumExposures();
        if (count >= 2)
            document += QStringLiteral(" (+%1)").arg(count - 1);
    }
    QString title = QStringLiteral("%1 %2 %3 %4- %5%6%7%8")
                        .arg(QCoreApplication::translate("Program", "VERSION_NAME TAVIN"),
                             QCoreApplication::translate("Program", "TAVIN VERSION_PRO"),
                             QStringLiteral("(") + tr("64-Bit") + QStringLiteral(")"), QString(),
                             QStringLiteral("V2.27.02713"), QString(), m_strCaptionSuffix, document);
    for (int i = 0; i < 5; ++i)
        title.replace(QStringLiteral("  "), QStringLiteral(" "));
    setWindowTitle(title);
}
