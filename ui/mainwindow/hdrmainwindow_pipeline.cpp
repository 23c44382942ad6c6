// The control loop of the preview: when the merged image and the current
// operator stack are recomputed, at which size, and how the preset
// thumbnails pause meanwhile. Everything runs on the GUI thread; every
// progress message processes events, so a second change can arrive while a
// computation runs. Such a request is remembered and run once the running
// one has finished, never inside it.
#include "ui/mainwindow/hdrmainwindow.h"

#include "MP_calc.h"
#include "core/hdrprogresswindow.h"
#include "core/iproject.h"
#include "core/options.h"
#include "document/exposure.h"
#include "document/exposureseries.h"
#include "stack/postprocessing.h"
#include "ui/mainwindow/imagepreview.h"
#include "ui/mainwindow/presettimerstop.h"
#include "ui/raw/rawdevelopmentwindow.h"
#include "ui/widgets/dockwidget.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>

#include <iostream>

namespace {

// Opens category 5 of the running scope with the post-processing message.
void OpenPostProcessingCategory()
{
    HDRProgressThread::OpenCategory(5, false);
    HDRProgressThread::AddMessage(5, QCoreApplication::translate("HDRMainWindow", "Berechne Post Processing"), 0);
    HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Entrauschen"));
}

} // namespace

void HDRMainWindow::ShowMainResult(bool presetPreview)
{
    CPostProcessing *stack = m_pCurrentPostProcessing;
    if (!stack || !m_pImagePreview)
        return;
    const QPixmap pixmap = stack->CreatePixmap(true, presetPreview);
    if (!pixmap.isNull())
        m_pImagePreview->SetPixmap(pixmap);
}

// --- the post stage ------------------------------------------------------------------------------

void HDRMainWindow::updateCurrentPostProcessing()
{
    if (m_bComputing) {
        m_bPostProcessingPending = true;
        return;
    }
    m_bComputing = true;
    RunPostProcessingUpdate();
    DrainPendingRequests();
    m_bComputing = false;
}

void HDRMainWindow::DrainPendingRequests()
{
    while (m_bPostProcessingPending || m_bTilePending) {
        if (m_bTilePending) {
            m_bTilePending = false;
            RunTileUpdate(m_pPendingStack, m_pPendingTile);
            continue;
        }
        m_bPostProcessingPending = false;
        // The stack's main run cleared its change flag: compute the change
        // that arrived during it once more.
        CPostProcessing *stack = m_pCurrentPostProcessing;
        if (stack)
            stack->m_bRefresh = true;
        RunPostProcessingUpdate();
        if (stack)
            stack->m_bRefresh = false;
    }
}

void HDRMainWindow::RunPostProcessingUpdate()
{
    HDRPresetTimerStopHelper pause(m_pPresetsDockWidget);
    CPostProcessing *stack = m_pCurrentPostProcessing;
    int w = 0;
    int h = 0;
    const unsigned short *source = GetActualHDRBuffer(&w, &h);
    if (!stack || !m_pExposureSeries || !source || !m_pImagePreview)
        return;
    updateDockWidgets(ePOSTPROCESSING_DOCK);
    IPresetTile *tile = m_pPresetsDockWidget ? m_pPresetsDockWidget->GetSelectedPresetGroupBox() : nullptr;
    const unsigned int fullWidth = unsigned(m_pExposureSeries->m_iWidth);
    const unsigned int fullHeight = unsigned(m_pExposureSeries->m_iHeight);

    if (!COptions::getInstance()->m_bRealTimeMode) {
        m_pImagePreview->SetRefreshButtonEnabled(true);
        if (tile && !stack->m_bForced)
            tile->EnableChangeButtons();
        return;
    }
    if (MP_UI_GetAnimMode() == 0 && tile && (stack->m_bChanged || stack->m_bRefresh)) {
        stack->SetAccordingExposureSeries(m_pExposureSeries);
        CPostProcessing::InitBuffer(const_cast<unsigned short *>(source), QSize(w, h), tile->LabelSize(), true);
        stack->Process(fullWidth, fullHeight, true);
        tile->UpdateLabelPixmap();
        if (stack->m_bChanged && !stack->m_bForced)
            tile->EnableChangeButtons();
    }
    if (stack->m_bChanged || stack->m_bRefresh) {
        HDRProgressThread progress(1, unsigned(getProgressThreadDelay()));
        OpenPostProcessingCategory();
        stack->SetAccordingExposureSeries(m_pExposureSeries);
        CPostProcessing::InitBuffer(const_cast<unsigned short *>(source), QSize(w, h), QSize(w, h), false);
        stack->Process(fullWidth, fullHeight, false);
        ShowMainResult(false);
        updateHistogramDisplay(nullptr, true, HistogramSize().width(), HistogramSize().height(), true);
    }
    UpdateCompareWindow();
    if (m_pPostProcessingDockWidget)
        m_pPostProcessingDockWidget->UpdateRadarLabel(-1.0f, -1.0f);
    if (m_pGeometryPainter)
        m_pGeometryPainter->Refresh();
    stack->m_bForced = false;
}

void HDRMainWindow::updatePostProcessing(CPostProcessing *stack, IPresetTile *tile, bool presetPreview)
{
    HDRPresetTimerStopHelper pause(m_pPresetsDockWidget);
    if (stack && m_pExposureSeries) {
        int w = 0;
        int h = 0;
        const unsigned short *source = GetActualHDRBuffer(&w, &h);
        if (presetPreview) {
            source = m_pExposureSeries->m_pusPreviewBuffer;
            w = m_pExposureSeries->m_iPreviewWidth;
            h = m_pExposureSeries->m_iPreviewHeight;
        }
        const unsigned int fullWidth = unsigned(m_pExposureSeries->m_iWidth);
        const unsigned int fullHeight = unsigned(m_pExposureSeries->m_iHeight);
        bool makeCurrent = true;
        if ((presetPreview || stack->m_bRefresh) && tile && source) {
            stack->SetAccordingExposureSeries(m_pExposureSeries);
            CPostProcessing::InitBuffer(const_cast<unsigned short *>(source), QSize(w, h), tile->LabelSize(), true);
            stack->Process(fullWidth, fullHeight, true);
            tile->UpdateLabelPixmap();
            makeCurrent = !(presetPreview && !stack->m_bRefresh);
        } else if (presetPreview && !stack->m_bRefresh) {
            makeCurrent = false;
        }
        if (makeCurrent) {
            if (m_pPostProcessingDockWidget)
                m_pPostProcessingDockWidget->SetCurrentPostProcessing(stack);
            if ((stack != m_pCurrentPostProcessing || stack->m_bRefresh) && source) {
                stack->SetAccordingExposureSeries(m_pExposureSeries);
                CPostProcessing::InitBuffer(const_cast<unsigned short *>(source), QSize(w, h), QSize(w, h), presetPreview);
                stack->Process(fullWidth, fullHeight, presetPreview);
                if (m_pImagePreview) {
                    const QPixmap pixmap = stack->CreatePixmap(true, presetPreview);
                    if (!pixmap.isNull())
                        m_pImagePreview->SetPixmap(pixmap);
                }
                updateHistogramDisplay(nullptr, true, HistogramSize().width(), HistogramSize().height(), true);
            }
            if (m_pPresetsDockWidget)
                m_pPresetsDockWidget->resetCalculatedStates();
            if (tile)
                tile->SetCalculated(true);
            m_pCurrentPostProcessing = stack;
        }
        UpdateCompareWindow();
        if (m_pPostProcessingDockWidget)
            m_pPostProcessingDockWidget->UpdateRadarLabel(-1.0f, -1.0f);
        if (!presetPreview && m_pImagePreview && m_pImagePreview->m_bIsHistogram) {
            const QPixmap pixmap = stack->CreatePixmap(true, false);
            if (!pixmap.isNull())
                m_pImagePreview->SetPixmap(pixmap);
        }
        stack->m_bRefresh = false;
    }
    if (m_pExposureSeriesDock)
        m_pExposureSeriesDock->resetLabelHighlights();
}

void HDRMainWindow::updatePostProcessing(CPostProcessing *stack, IPresetTile *tile)
{
    if (m_bComputing) {
        m_pPendingStack = stack;
        m_pPendingTile = tile;
        m_bTilePending = true;
        return;
    }
    m_bComputing = true;
    RunTileUpdate(stack, tile);
    DrainPendingRequests();
    m_bComputing = false;
}

void HDRMainWindow::RunTileUpdate(CPostProcessing *stack, IPresetTile *tile)
{
    HDRPresetTimerStopHelper pause(m_pPresetsDockWidget);
    updateDockWidgets(ePRESETS_DOCK);
    if (m_pImagePreview)
        m_pImagePreview->SetRefreshButtonEnabled(false);
    if (!stack)
        return;
    HDRProgressThread progress(1, unsigned(getProgressThreadDelay()));
    OpenPostProcessingCategory();
    if (!COptions::getInstance()->m_bRealTimeMode)
        stack->m_bRefresh = true;
    updatePostProcessing(stack, tile, false);
}

// --- buttons of the preview ----------------------------------------------------------------------

void HDRMainWindow::refreshClicked()
{
    if (IsExposureStage()) {
        if (m_pExposureSeries && m_pExposureSeries->GetNumExposures() > 0 && m_pImagePreview
            && m_pImagePreview->GetRefreshButtonEnabled()) {
            {
                HDRProgressThread progress(1, unsigned(getProgressThreadDelay()));
                m_pExposureSeries->HDR(false, true);
            }
            updateExposureDisplay(true, true, true);
        }
    } else {
        COptions *options = COptions::getInstance();
        const bool realTime = options->m_bRealTimeMode;
        options->m_bRealTimeMode = true;
        CPostProcessing *stack = m_pCurrentPostProcessing;
        if (stack)
            stack->m_bRefresh = true;
        updateCurrentPostProcessing();
        options->m_bRealTimeMode = realTime;
        if (stack)
            stack->m_bRefresh = false;
    }
    if (m_pImagePreview) {
        m_pImagePreview->SetNextRefreshButtonEnabledIgnore(false);
        m_pImagePreview->SetRefreshButtonEnabled(false);
    }
}

void HDRMainWindow::realTimeModeToggled(bool bEnabled)
{
    COptions::getInstance()->m_bRealTimeMode = bEnabled;
    if (bEnabled)
        refreshClicked();
    else if (m_pImagePreview)
        m_pImagePreview->SetRefreshButtonEnabled(false);
}

void HDRMainWindow::ProcessCurrentStackAtViewSize()
{
    int w = 0;
    int h = 0;
    const unsigned short *source = GetActualHDRBuffer(&w, &h);
    if (!m_pExposureSeries || !m_pCurrentPostProcessing || !source)
        return;
    // Preset previews render between progress messages: not inside this run.
    HDRPresetTimerStopHelper pause(m_pPresetsDockWidget);
    OpenPostProcessingCategory();
    m_pCurrentPostProcessing->SetAccordingExposureSeries(m_pExposureSeries);
    CPostProcessing::InitBuffer(const_cast<unsigned short *>(source), QSize(w, h), QSize(w, h), false);
    m_pCurrentPostProcessing->Process(unsigned(m_pExposureSeries->m_iWidth), unsigned(m_pExposureSeries->m_iHeight),
                                      false);
    UpdateCompareWindow();
    if (m_pPostProcessingDockWidget)
        m_pPostProcessingDockWidget->UpdateRadarLabel(-1.0f, -1.0f);
}

void HDRMainWindow::previewModeToggled(bool bEnabled)
{
    HDRPresetTimerStopHelper pause(m_pPresetsDockWidget);
    COptions::getInstance()->m_bPreviewMode = bEnabled;
    if (!m_pExposureSeries || m_pExposureSeries->GetNumExposures() < 1) {
        // A document without exposures shows what it has.
        if (m_pImagePreview && m_pExposureSeries) {
            m_pImagePreview->SetPixmap(GetResultImage());
            m_pImagePreview->actualSizeClicked();
        }
        return;
    }
    const bool post = m_pCurrentPostProcessing && !IsExposureStage();
    {
        HDRProgressThread progress(post ? 2 : 1, unsigned(getProgressThreadDelay()));
        m_pExposureSeries->HasStateChanged(true);
        m_pExposureSeries->HDR(false, true);
        if (post)
            ProcessCurrentStackAtViewSize();
    }
    if (post) {
        ShowMainResult(false);
        updateHistogramDisplay(nullptr, true, HistogramSize().width(), HistogramSize().height(), true);
    } else {
        updateExposureDisplay(true, true, true);
    }
    if (m_pImagePreview) {
        m_pImagePreview->SetRefreshButtonEnabled(false);
        m_pImagePreview->actualSizeClicked();
    }
    if (m_pHDROperatorDock)
        m_pHDROperatorDock->UpdateHDRContrastLabel();
}

// --- entering the post stage and the merge operator --------------------------------------------------

void HDRMainWindow::postProcessing()
{
    if (sender() == m_pPostProcessingAct && m_pPostProcessingAct && !m_pPostProcessingAct->isChecked()) {
        updateDockWidgets(ePRESETS_DOCK);
        m_pPostProcessingAct->setChecked(true);
        return;
    }
    MP_UI_SetDisplayGammaHDRMode(0);
    const int heatmap = MP_UI_GetHeatmapMode();
    if (m_pImagePreview) {
        m_pImagePreview->EnableShowLimits();
        m_pImagePreview->DisableShowHeatmap();
    }
    if (!COptions::getInstance()->m_bRealTimeMode && IsExposureStage())
        refreshClicked();
    if (heatmap != 0 && m_pExposureSeries) {
        bool merged = false;
        {
            HDRProgressThread progress(1, unsigned(getProgressThreadDelay()));
            m_pExposureSeries->HasStateChanged(true);
            merged = m_pExposureSeries->HDR(true, false);
        }
        if (merged)
            updateExposureDisplay(false, true, false);
    }
    HDRProgressThread progress(1, unsigned(getProgressThreadDelay()));
    OpenPostProcessingCategory();
    if (m_pPresetsDockWidget)
        m_pPresetsDockWidget->CreateAllPreviews(true);
    if (m_pImagePreview)
        m_pImagePreview->SetRefreshButtonEnabled(false);
    if (m_pExifDock && m_pExposureSeries)
        m_pExifDock->UpdateExif(m_pExposureSeries->m_pMaster);
    updateDockWidgets(ePRESETS_DOCK);
    UpdateCompareWindow();
    if (m_pPostProcessingDockWidget)
        m_pPostProcessingDockWidget->UpdateRadarLabel(-1.0f, -1.0f);
}

void HDRMainWindow::operatorUpdated()
{
    if (m_pExposureSeries) {
        m_pExposureSeries->RememberState();
        prepareExposureSeries();
        if (m_pExposureSeries->HasStateChanged(false)) {
            if (COptions::getInstance()->m_bRealTimeMode) {
                bool merged = false;
                {
                    HDRProgressThread progress(1, unsigned(getProgressThreadDelay()));
                    merged = m_pExposureSeries->HDR(false, true);
                }
                if (merged)
                    updateExposureDisplay(!m_bDisplayExposureColour, true, true);
            } else if (m_pImagePreview) {
                m_pImagePreview->SetRefreshButtonEnabled(true);
            }
        }
    }
    updateDockWidgets(eHDROPERATOR_DOCK);
}

void HDRMainWindow::operatorUpdatedForced()
{
    if (m_pExposureSeries) {
        m_pExposureSeries->RememberState();
        prepareExposureSeries();
        if (COptions::getInstance()->m_bRealTimeMode) {
            bool merged = false;
            {
                HDRProgressThread progress(1, unsigned(getProgressThreadDelay()));
                merged = m_pExposureSeries->HDR(true, true);
            }
            if (merged)
                updateExposureDisplay(!m_bDisplayExposureColour, true, true);
        } else if (m_pImagePreview) {
            m_pImagePreview->SetRefreshButtonEnabled(true);
        }
    }
    updateDockWidgets(eHDROPERATOR_DOCK);
}

void HDRMainWindow::UpdateHDRForced(bool show)
{
    if (!m_pExposureSeries)
        return;
    {
        HDRProgressThread progress(1, unsigned(getProgressThreadDelay()));
        m_pExposureSeries->HDR(true, true);
    }
    if (show) {
        updateExposureDisplay(false, true, false);
        updateDockWidgets(eEXPOSURE_DOCK);
    }
}

bool HDRMainWindow::prepareExposureSeries(bool askRawDevelopment)
{
    bool result = true;
    if (!m_pExposureSeries) {
        if (askRawDevelopment)
            result = ConfirmRawDevelopment();
        if (m_pHDROperatorDock)
            m_pHDROperatorDock->SetDeGhostValuesFromRAWDevelopment();
        m_pExposureSeries = new CExposureSeries;
    }
    if (m_pHDROperatorDock) {
        m_pExposureSeries->m_strHDRKernel = m_pHDROperatorDock->GetKernelName();
        m_pHDROperatorDock->GetParameterValues(&m_pExposureSeries->m_pfHDRParameters[0][0]);
    }
    return result;
}

void HDRMainWindow::geometryClicked()
{
    if (!m_pExposureSeries)
        return;
    for (ICropWindow *crop : {m_pCropWindow, m_pSeriesCropWindow})
        if (crop)
            crop->Reset();
    {
        HDRProgressThread progress(1, unsigned(getProgressThreadDelay()));
        m_pExposureSeries->HasStateChanged(true);
        m_pExposureSeries->HDR(true, false);
        m_pExposureSeries->SetDenoiseSourceValue();
    }
    const bool exposureStage = IsExposureStage();
    updateExposureDisplay(true, exposureStage, true);
    if (!exposureStage)
        refreshPostProcessingStage();
}

void HDRMainWindow::UpdateRAWAdjust(MP_RAWADJUST_DATA data)
{
    if (!m_pExposureSeries)
        return;
    {
        HDRProgressThread progress(1, unsigned(getProgressThreadDelay()));
        HDRProgressThread::OpenCategory(22, false);
        HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "RAW-Entwicklung"));
        HDRProgressThread::AddMessage(22, 0.0f);
        m_pExposureSeries->CalcRAWAdjust(data);
        HDRProgressThread::AddMessage(22, 1.0f);
    }
    geometryClicked();
}

void HDRMainWindow::presetCombineClicked()
{
    HDRPresetTimerStopHelper pause(m_pPresetsDockWidget);
    if (m_pPresetsDockWidget)
        m_pPresetsDockWidget->ExecPresetCombineWindow();
}

void HDRMainWindow::highlightPresetsDockWidget()
{
    if (!IProject::s_bLoading && m_pPostProcessingAct && m_pPostProcessingAct->isChecked())
        updateDockWidgets(ePRESETS_DOCK);
}

void HDRMainWindow::highlightPostProcessingDockWidget()
{
    if (!IProject::s_bLoading && m_pPostProcessingDockWidget && m_pPostProcessingDockWidget->Widget()->isVisible())
        updateDockWidgets(ePOSTPROCESSING_DOCK);
}

void HDRMainWindow::CenterImageOnFirstCalculation()
{
    if (MP_UI_GetIsBatchMode() || !m_bFirstCalculation || !m_pImagePreview)
        return;
    m_pImagePreview->CenterImageToScreen();
    m_bFirstCalculation = false;
}

void HDRMainWindow::ClearAllSelectedExposureDockStates()
{
    if (m_pExposureSeriesDock && m_pExposureSeries)
        m_pExposureSeriesDock->ClearAllSelectedStates(m_pExposureSeries);
}

void HDRMainWindow::refreshPostProcessingStage()
{
    if (!m_pExposureSeriesDock)
        return;
    CPostProcessing *stack = m_pCurrentPostProcessing;
    if (stack)
        stack->m_bRefresh = true;
    updateCurrentPostProcessing();
    if (stack)
        stack->m_bRefresh = false;
    if (m_pPresetsDockWidget)
        m_pPresetsDockWidget->CreateAllPreviews(true);
    if (m_pImagePreview)
        m_pImagePreview->SetRefreshButtonEnabled(false);
}
