// What the exposure stage shows: the merged image or one exposure alone (its
// colour or its weight map), the histograms that follow it, and the edits of
// one exposure from the exposure dock.
#include "ui/mainwindow/hdrmainwindow.h"

#include "MP_calc.h"
#include "core/hdrprogresswindow.h"
#include "core/options.h"
#include "document/exposure.h"
#include "document/exposureseries.h"
#include "stack/postprocessing.h"
#include "ui/mainwindow/histogramdock.h"
#include "ui/mainwindow/imagepreview.h"
#include "ui/raw/rawdevelopmentwindow.h"
#include "ui/widgets/hdrslider.h"
#include "ui/widgets/dockwidget.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QIcon>

#include <iostream>

QList<QAction *> HDRMainWindow::DocumentActions() const
{
    QList<QAction *> actions;
    for (QAction *action : {m_pRawModuleAct, m_pSaveResultImageAct, m_pSendToFamilyAct, m_pPrintResultAct,
                            m_pSendResultImageToAct, m_pCreateExposureSeriesAct, m_pPostProcessingAct, m_pExifAct,
                            m_pHistogramAct, m_pHistogramMenuAct, m_pShowFullscreenAct})
        if (action)
            actions << action;
    return actions;
}

QSize HDRMainWindow::HistogramSize() const
{
    if (!m_pHistogramDock || !m_pHistogramDock->m_pHistogramLabel)
        return QSize(-1, -1);
    return m_pHistogramDock->m_pHistogramLabel->size();
}

void HDRMainWindow::updateExposureDisplay(bool bUseDisplayed, bool bSetPixmap, bool bDockFlag)
{
    const QSize histogram = HistogramSize();
    if (m_pExposureSeries && m_pExposureSeries->GetNumExposures() > 0) {
        if (bUseDisplayed && m_pDisplayedExposure) {
            if (bSetPixmap && m_pImagePreview) {
                if (m_bDisplayExposureColour) {
                    m_pImagePreview->SetPixmap(m_pDisplayedExposure->CreatePixmap(-1, -1));
                } else {
                    m_pImagePreview->SetPixmap(m_pDisplayedExposure->CreatePixmapFromWeightmap(-1, -1));
                    updateHistogramDisplay(m_pDisplayedExposure, false, histogram.width(), histogram.height(), true);
                }
            }
        } else {
            if (bSetPixmap) {
                if (m_pImagePreview)
                    m_pImagePreview->SetPixmap(m_pExposureSeries->CreatePixmap(-1, -1));
                updateHistogramDisplay(m_pExposureSeries, false, histogram.width(), histogram.height(), true);
            }
            m_pDisplayedExposure = nullptr;
            if (m_pExposureSeriesDock)
                m_pExposureSeriesDock->resetLabelHighlights();
        }
        if (m_pExposureSeriesDock)
            m_pExposureSeriesDock->UpdateDisplay(m_pExposureSeries, bDockFlag);
        for (QAction *action : DocumentActions())
            action->setEnabled(true);
        return;
    }
    if (m_pImagePreview)
        m_pImagePreview->Clear();
    if (m_pExposureSeriesDock) {
        m_pExposureSeriesDock->UpdateDisplay(nullptr, bDockFlag);
        m_pExposureSeriesDock->resetLabelHighlights();
    }
    for (QAction *action : DocumentActions())
        action->setEnabled(false);
    if (m_pHistogramAct)
        m_pHistogramAct->setIcon(QIcon::fromTheme(QStringLiteral("histogramm")));
}

void HDRMainWindow::updateHistogramDisplay(IExposure *pExposure, bool bStackResult, int iWidth, int iHeight,
                                           bool bDocked)
{
    bool curves[5] = {true, true, true, true, false};
    if (m_pHistogramDock) {
        const QCheckBox *boxes[5] = {m_pHistogramDock->m_pLuminanceCheckBox, m_pHistogramDock->m_pRedCheckBox,
                                     m_pHistogramDock->m_pGreenCheckBox, m_pHistogramDock->m_pBlueCheckBox,
                                     m_pHistogramDock->m_pCumulativeCheckBox};
        for (int i = 0; i < 5; ++i)
            if (boxes[i])
                curves[i] = boxes[i]->isChecked();
    }
    QPixmap main;
    QPixmap icon;
    if (pExposure) {
        main = pExposure->CreateHistogram(iWidth, iHeight, curves[0], curves[1], curves[2], curves[3], curves[4]);
        icon = pExposure->CreateHistogram(32, 28, curves[0], curves[1], curves[2], curves[3], curves[4]);
    } else if (bStackResult) {
        unsigned short *buffer = CPostProcessing::GetBuffer();
        const QSize size = CPostProcessing::GetBufferSize();
        if (buffer && size.width() > 0 && size.height() > 0) {
            auto histogram = [&](int w, int h) {
                // -1 asks for the buffer's own size.
                return IExposure::CreateHistogram(buffer, unsigned(size.width()), unsigned(size.height()),
                                                  unsigned(w < 0 ? size.width() : w),
                                                  unsigned(h < 0 ? size.height() : h), curves[0], curves[1],
                                                  curves[2], curves[3], curves[4]);
            };
            main = histogram(iWidth, iHeight);
            icon = histogram(32, 28);
        }
    }
    if (!main.isNull()) {
        if (bDocked && m_pHistogramDock)
            m_pHistogramDock->SetPixmap(main);
        else if (!bDocked && m_pImagePreview)
            m_pImagePreview->SetPixmap(main);
    }
    if (!icon.isNull() && m_pHistogramAct)
        m_pHistogramAct->setIcon(QIcon(icon));
}

void HDRMainWindow::showHistogram()
{
    if (!m_pExposureSeries)
        return;
    if (IsExposureStage() || !m_pExposureSeriesDock) {
        IExposure *holder = m_pDisplayedExposure ? static_cast<IExposure *>(m_pDisplayedExposure)
                                                 : static_cast<IExposure *>(m_pExposureSeries);
        updateHistogramDisplay(holder, false, -1, -1, false);
    } else {
        if (!m_pCurrentPostProcessing)
            return;
        int w = 0;
        int h = 0;
        GetActualHDRBuffer(&w, &h);
        updateHistogramDisplay(nullptr, true, w, h, false);
    }
    if (m_pImagePreview)
        m_pImagePreview->SetIsHistogram(true);
}

void HDRMainWindow::updateHistogram()
{
    if (!m_pExposureSeries)
        return;
    const QSize size = HistogramSize();
    if (IsExposureStage() || !m_pExposureSeriesDock) {
        IExposure *holder = m_pDisplayedExposure ? static_cast<IExposure *>(m_pDisplayedExposure)
                                                 : static_cast<IExposure *>(m_pExposureSeries);
        updateHistogramDisplay(holder, false, size.width(), size.height(), true);
    } else {
        if (!m_pCurrentPostProcessing)
            return;
        updateHistogramDisplay(nullptr, true, size.width(), size.height(), true);
    }
    if (m_pImagePreview && m_pImagePreview->m_bIsHistogram)
        showHistogram();
}

void HDRMainWindow::showResultImage()
{
    if (m_pExposureSeries) {
        if (m_pImagePreview)
            m_pImagePreview->SetPixmap(m_pExposureSeries->CreatePixmap(-1, -1));
        if (m_pExifDock)
            m_pExifDock->UpdateExif(m_pExposureSeries->m_pMaster);
        const QSize size = HistogramSize();
        updateHistogramDisplay(m_pExposureSeries, false, size.width(), size.height(), true);
        m_pDisplayedExposure = nullptr;
    }
    if (m_pExposureSeriesDock)
        m_pExposureSeriesDock->resetLabelHighlights();
    if (m_pPresetsDockWidget && m_pPresetsDockWidget->Widget()->isVisible())
        m_pPresetsDockWidget->resetLabelHighlights();
}

void HDRMainWindow::displayExposureWeightmap(CExposure *exposure)
{
    if (exposure) {
        if (m_pDisplayedExposure == exposure && !m_bDisplayExposureColour) {
            showResultImage();
        } else {
            if (m_pImagePreview)
                m_pImagePreview->SetPixmap(exposure->CreatePixmapFromWeightmap(-1, -1));
            const QSize size = HistogramSize();
            updateHistogramDisplay(exposure, false, size.width(), size.height(), true);
            m_pDisplayedExposure = exposure;
            m_bDisplayExposureColour = false;
            if (m_pExifDock)
                m_pExifDock->UpdateExif(exposure);
        }
    }
    updateDockWidgets(eEXPOSURE_DOCK);
}

void HDRMainWindow::displayExposureColour(CExposure *exposure)
{
    if (exposure) {
        if (m_pDisplayedExposure == exposure && m_bDisplayExposureColour) {
            showResultImage();
        } else {
            if (m_pImagePreview)
                m_pImagePreview->SetPixmap(exposure->CreatePixmap(-1, -1));
            const QSize size = HistogramSize();
            updateHistogramDisplay(exposure, false, size.width(), size.height(), true);
            m_pDisplayedExposure = exposure;
            m_bDisplayExposureColour = true;
            if (m_pExifDock)
                m_pExifDock->UpdateExif(exposure);
        }
    }
    updateDockWidgets(eEXPOSURE_DOCK);
}

void HDRMainWindow::showHistogramClicked()
{
    QAction *source = qobject_cast<QAction *>(sender());
    QAction *other = source == m_pHistogramAct ? m_pHistogramMenuAct
                   : source == m_pHistogramMenuAct ? m_pHistogramAct : nullptr;
    if (source && other) {
        other->setChecked(source->isChecked());
        if (m_pHistogramDock)
            m_pHistogramDock->setVisible(source->isChecked());
    }
    if (m_pHistogramDock && !m_pHistogramDock->isHidden())
        ReportStatistic("m_iHistogramViewed", 1);
}

void HDRMainWindow::showExifClicked()
{
    if (m_pExifAct && m_pExifAct->isChecked())
        ReportStatistic("m_iExifViewed", 1);
    if (m_pExifDock && m_pExifAct)
        m_pExifDock->Widget()->setVisible(m_pExifAct->isChecked());
}

void HDRMainWindow::showHeatmapClicked()
{
    if (m_pHDROperatorDock)
        m_pHDROperatorDock->SetDepthmapGroupboxVisible(MP_UI_GetHeatmapMode() == 1);
    if (!m_pExposureSeries)
        return;
    {
        HDRProgressThread progress(1, unsigned(getProgressThreadDelay()));
        m_pExposureSeries->HasStateChanged(true);
        m_pExposureSeries->HDR(false, true);
    }
    updateExposureDisplay(true, IsExposureStage() || IsFullscreen(), true);
}

void HDRMainWindow::showLimitsClicked()
{
    if (!m_pExposureSeries)
        return;
    const bool exposureStage = IsExposureStage();
    updateExposureDisplay(true, exposureStage, false);
    if (!exposureStage)
        refreshPostProcessingStage();
}

// --- edits of one exposure --------------------------------------------------------------------

// Merges when the series changed (real-time) or enables the refresh button.
static bool MergeOrOfferRefresh(CExposureSeries *series, HDRImagePreview *preview)
{
    if (COptions::getInstance()->m_bRealTimeMode) {
        HDRProgressThread progress(1, unsigned(HDRMainWindow::getProgressThreadDelay()));
        return series->HDR(false, true);
    }
    if (preview)
        preview->SetRefreshButtonEnabled(true);
    return false;
}

void HDRMainWindow::globalWeightChanged(CExposure *exposure, float value)
{
    if (exposure && m_pExposureSeries) {
        if (exposure->m_fGlobalWeight != -1.0f && m_pExposureSeriesDock)
            m_pExposureSeriesDock->ResetPresetToIndex(0);
        m_pExposureSeries->RememberState();
        exposure->m_fGlobalWeight = value;
        if (m_pExposureSeries->HasStateChanged(false) && MergeOrOfferRefresh(m_pExposureSeries, m_pImagePreview))
            updateExposureDisplay(true, true, true);
    }
    updateDockWidgets(eEXPOSURE_DOCK);
}

void HDRMainWindow::synExposureValueChanged(CExposure *exposure, float value)
{
    if (!exposure || !m_pExposureSeries || value == exposure->m_fExposureValue) {
        updateDockWidgets(eEXPOSURE_DOCK);
        return;
    }
    const bool realTime = COptions::getInstance()->m_bRealTimeMode;
    m_pExposureSeries->RememberState();
    bool merged = true;
    {
        HDRProgressThread progress(1, unsigned(getProgressThreadDelay()));
        if (exposure->m_bSynthetic) {
            exposure->Synthetic(m_pExposureSeries->m_pMaster, value);
        } else {
            exposure->ReExpose(value);
            if (exposure->m_bMaster)
                m_pExposureSeries->UpdateSynthetics();
        }
        if (realTime)
            merged = m_pExposureSeries->HDR(false, true);
    }
    if (merged)
        updateExposureDisplay(true, true, true);
    if (m_pDisplayedExposure)
        updateHistogram();
    if (!realTime && m_pImagePreview)
        m_pImagePreview->SetRefreshButtonEnabled(true);
    updateDockWidgets(eEXPOSURE_DOCK);
}

void HDRMainWindow::activateExposure(CExposure *exposure, bool active)
{
    if (exposure && m_pExposureSeries) {
        m_pExposureSeries->RememberState();
        exposure->m_bActive = active;
        if (MergeOrOfferRefresh(m_pExposureSeries, m_pImagePreview))
            updateExposureDisplay(false, true, false);
    }
    updateDockWidgets(eEXPOSURE_DOCK);
}

void HDRMainWindow::deleteExposure(CExposure *exposure)
{
    if (exposure && m_pExposureSeries) {
        if (m_pDisplayedExposure == exposure)
            m_pDisplayedExposure = nullptr;
        {
            HDRProgressThread progress(1, unsigned(getProgressThreadDelay()));
            m_pExposureSeries->Remove(exposure, true, false);
        }
        updateExposureDisplay(false, true, false);
        if (m_pImagePreview)
            m_pImagePreview->SetRefreshButtonEnabled(false);
    }
    updateDockWidgets(eEXPOSURE_DOCK);
}

void HDRMainWindow::syntheticExposure(CExposure *exposure)
{
    if (!m_pExposureSeries)
        return;
    const int before = m_pExposureSeries->GetNumExposures();
    const bool align = exposure && exposure->m_bSynthetic && !exposure->m_strFilePath.isEmpty();
    unsigned int categories = 1;
    if (align) {
        categories = 2;
        if (const HDRRAWDevelopmentWindow *raw = m_pRAWDevelopmentWindow) {
            const bool alignment = raw->m_pAlignmentGroupBox->isChecked()
                                   && (raw->m_pAlignmentDisplacementCheckBox->isChecked()
                                       || raw->m_pAlignmentDetailCheckBox->isChecked()
                                       || raw->m_pAlignmentMicroDetailsCheckBox->isChecked());
            categories += alignment ? 1 : 0;
            categories += raw->m_pOptimizeGroupBox->isChecked() ? 1 : 0;
            categories += raw->m_pDeGhostGroupBox->isChecked() ? 1 : 0;
        }
    }
    {
        HDRProgressThread progress(categories, unsigned(getProgressThreadDelay()));
        m_pExposureSeries->AddSynthetic(exposure, -1.0f, true, true);
        if (align) {
            m_pExposureSeries->AlignAndOptimizeFromDialog(exposure, true);
            m_pExposureSeries->HDR(false, true);
        }
    }
    const bool changed = m_pExposureSeries->GetNumExposures() != before;
    updateExposureDisplay(!changed, true, false);
    if (!COptions::getInstance()->m_bRealTimeMode && changed && m_pImagePreview)
        m_pImagePreview->SetRefreshButtonEnabled(true);
    updateDockWidgets(eEXPOSURE_DOCK);
}

// --- de-ghosting, the exposure stage, RAW development ---------------------------------------------

void HDRMainWindow::DeGhostHDROnly()
{
    if (m_pExposureSeries)
        operatorUpdatedForced();
}

void HDRMainWindow::DeGhostErase(bool merge)
{
    if (!m_pExposureSeries)
        return;
    m_pExposureSeries->ClearManualWeightmaps();
    if (merge)
        operatorUpdatedForced();
}

void HDRMainWindow::DeGhostFull(bool merge)
{
    if (!m_pExposureSeries)
        return;
    {
        HDRProgressThread progress(1, unsigned(getProgressThreadDelay()));
        m_pExposureSeries->ClearManualWeightmaps();
        m_pExposureSeries->CalcDeGhostWeights(
            m_pRAWDevelopmentWindow ? m_pRAWDevelopmentWindow->m_pDeGhostSlider->GetValueF() : 0.0f);
    }
    if (merge)
        operatorUpdatedForced();
}

void HDRMainWindow::editWeightMaps(bool)
{
    MP_UI_SetDisplayGammaHDRMode(1);
    if (m_pImagePreview) {
        m_pImagePreview->DisableShowLimits();
        m_pImagePreview->EnableShowHeatmap();
    }
    updateExposureDisplay(false, true, false);
    UpdateCompareWindow();
}

void HDRMainWindow::editExposureLatitude()
{
    MP_UI_SetDisplayGammaHDRMode(1);
    if (m_pImagePreview) {
        m_pImagePreview->DisableShowLimits();
        m_pImagePreview->EnableShowHeatmap();
    }
    updateExposureDisplay(false, true, false);
    if (m_pExposureSeriesDock && !m_pExposureSeriesDock->Widget()->isVisible())
        showResultImage();
    m_pCurrentPostProcessing = nullptr;
    updateDockWidgets(eEXPOSURE_DOCK);
    UpdateCompareWindow();
}

