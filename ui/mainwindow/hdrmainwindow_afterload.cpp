// What follows every successful load: the stage the document is shown in,
// the document actions, the textures, the noise measurement of the new
// master image and, when asked, the automatic noise reduction.
#include "ui/mainwindow/hdrmainwindow.h"

#include "MP_calc.h"
#include "core/hdrprogresswindow.h"
#include "document/exposure.h"
#include "document/exposureseries.h"
#include "ui/mainwindow/histogramdock.h"
#include "ui/mainwindow/imagepreview.h"
#include "ui/mainwindow/infodock.h"
#include "ui/panels/postprocessingdock.h"
#include "ui/widgets/dockwidget.h"

#include <QAction>
#include <QPushButton>
#include <QToolBar>

void HDRMainWindow::postLoad(bool fromProject, bool postProcessingStage, bool autoDeNoise)
{
    // Only a project saved in the exposure stage opens there.
    const bool postStage = !fromProject || postProcessingStage;
    MP_UI_SetDisplayGammaHDRMode(0);
    updateExposureDisplay(false, true, false);
    if (m_pExifDock && m_pExposureSeries)
        m_pExifDock->UpdateExif(m_pExposureSeries->m_pMaster);
    for (IStageDock *dock : std::initializer_list<IStageDock *>{m_pExposureSeriesDock, m_pHDROperatorDock})
        if (dock)
            dock->Widget()->setVisible(!postStage);
    if (m_pExifDock)
        m_pExifDock->Widget()->setVisible(m_pExifAct && m_pExifAct->isChecked());
    if (m_pHistogramDock)
        m_pHistogramDock->setVisible(m_pHistogramAct && m_pHistogramAct->isChecked());
    for (IStageDock *dock : std::initializer_list<IStageDock *>{m_pPresetsDockWidget, m_pPostProcessingDockWidget})
        if (dock)
            dock->Widget()->setVisible(postStage);
    // The next preset applied becomes the current stack again.
    m_pCurrentPostProcessing = nullptr;
    if (m_pImagePreview) {
        m_pImagePreview->setVisible(true);
        m_pImagePreview->SetPreviewButtonVisible(MP_UI_GetPreviewScalingFactor() < 1.0f);
        if (m_pExposureSeries && m_pExposureSeries->HasStateChanged(true))
            m_pImagePreview->SetRefreshButtonEnabled(false);
    }
    if (m_pImageToolBar)
        m_pImageToolBar->setVisible(true);
    setupToolBar(true);
    if (m_pInfoDockWidget) {
        m_pInfoDockWidget->EnableFixedSize(true);
        m_pInfoDockWidget->setVisible(m_pInfoAct && m_pInfoAct->isChecked());
    }
    if (m_pInfoAct)
        m_pInfoAct->setEnabled(true);
    if (m_pInfoDockWidgetStart)
        m_pInfoDockWidgetStart->setVisible(false);
    for (QAction *action : {m_pSaveProjectAsAct, m_pFrameColorAct, m_pSetUndoAct, m_pTimelineWindowAct})
        if (action)
            action->setEnabled(true);
    LoadAllTexturesIfNeeded();
    if (m_pExposureSeries) {
        HDRProgressThread progress(1, unsigned(getProgressThreadDelay()));
        m_pExposureSeries->SetDenoiseSourceValue();
    }
    // The automatic button starts from the step just measured.
    if (m_pPostProcessingDock && autoDeNoise && m_pPostProcessingDock->m_pDeNoiseAutoButton)
        m_pPostProcessingDock->m_pDeNoiseAutoButton->click();
    if (postStage)
        postProcessing();
    else
        updateDockWidgets(eEXPOSURE_DOCK);
    if (m_pCompareDock)
        m_pCompareDock->setVisible(m_pCompareWindowAct && m_pCompareWindowAct->isChecked());
    if (m_pImagePreview && m_bFirstCalculation) {
        m_bFirstCalculation = false;
        m_pImagePreview->FitToScreen();
        m_pImagePreview->CenterImageToScreen();
    }
}
