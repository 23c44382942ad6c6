// What a new document resets in the docks and browsers around the image,
// in the order the new-document step calls it: the tool browsers close, the
// post-processing dock and the presets dock go back to their start, and the
// docks of the series forget the previous document.
#include "ui/mainwindow/hdrmainwindow.h"

#include "MP_calc.h"
#include "core/threadhandoff.h"
#include "ui/mainwindow/algorithmbrowser.h"
#include "ui/mainwindow/exifdock.h"
#include "ui/mainwindow/exposuredock.h"
#include "ui/mainwindow/hdroperatordock.h"
#include "ui/mainwindow/historyview.h"
#include "ui/panels/postprocessingdock.h"
#include "ui/presets/hdrpresetsdockwidget.h"
#include "ui/settings/optionswindow.h"

#include <QAction>
#include <QMutexLocker>
#include <QPushButton>
#include <QThread>

#include <iostream>

void HDRMainWindow::CloseBrowsersControlled()
{
    if (m_pHistoryView && m_pHistoryView->isVisible())
        m_pHistoryView->CloseControlled();
    if (m_pAlgorithmBrowser && m_pAlgorithmBrowser->isVisible())
        m_pAlgorithmBrowser->CloseControlled();
    CloseBenchmarkControlled();
}

void HDRMainWindow::ResetPostProcessingForNewDocument()
{
    if (m_pPresetsDockWidget && m_pPostProcessingAct && m_pPostProcessingAct->isChecked())
        m_pPresetsDockWidget->StopAllPreviews();
    if (HDRPostProcessingDockWidget *dock = m_pPostProcessingDock) {
        if (m_pOptionsWindow && m_pOptionsWindow->IsResetGrainEngineChecked()) {
            dock->GrainAnalogReset();
            dock->GrainFraktalReset();
        }
        dock->GrainAreaUpdate();
        dock->ResetDeNoiseShowMode();
        dock->ResetDeNoiseChannelMode();
        dock->ResetDeNoiseAreaMode();
        dock->ResetDeNoiseAutoLevel();
        dock->ResetDenoiseRGBButtons();
        // The first automatic run of the new document searches again.
        dock->m_bDeNoiseAutoOptimize = m_pOptionsWindow ? m_pOptionsWindow->IsAutoDenoiseChecked() : true;
    }
    if (m_pPresetsDock)
        m_pPresetsDock->ClearSearchFilter();
}

void HDRMainWindow::ClearSeriesDockSelection()
{
    if (m_pExposureSeriesDock && m_pExposureSeries)
        m_pExposureSeriesDock->ClearAllSelectedStates(m_pExposureSeries);
}

void HDRMainWindow::ResetDocksForNewDocument()
{
    if (HDRPresetsDockWidget *presets = m_pPresetsDock) {
        const double start = MP_UI_GetActualTime();
        presets->ResetAllPresets();
        std::cout << "m_pPresetsDockWidget->ResetAllPresets() -> " << int(MP_UI_GetActualTime() - start) << " ms"
                  << std::endl;
        presets->resetCalculatedStates();
        presets->resetLabelHighlights();
        presets->ScrollToStart();
    }
    if (m_pPostProcessingDock)
        m_pPostProcessingDock->ResetDeNoiseDarkFlatButtons();
    if (m_pPresetsDock)
        m_pPresetsDock->ClearAllPreviews();
    if (m_pPostProcessingDock) {
        m_pPostProcessingDock->ResetAllFilterButtons();
        m_pPostProcessingDock->ResetSelectivePainterArea();
    }
    if (HDROperatorDockWidget *hdrOperator = m_pHDROperatorDockWidget) {
        hdrOperator->ResetPreset();
        if (hdrOperator->m_pDepthmapInvertButton)
            hdrOperator->m_pDepthmapInvertButton->setChecked(false);
    }
    if (m_pExposureSeriesDock)
        m_pExposureSeriesDock->ResetPresetToIndex(1);
    if (m_pExifDockWidget)
        m_pExifDockWidget->ShowDefaultCategories();
    for (ICropWindow *crop : {m_pCropWindow, m_pSeriesCropWindow})
        if (crop)
            crop->Reset();
}

void HDRMainWindow::createWindowWiring()
{
    // A new history entry starts its list afresh the next time the browser opens.
    connect(this, &HDRMainWindow::historyEntryCreated, this, [this](bool isProject) {
        if (m_pHistoryView)
            m_pHistoryView->ResetPosition(isProject);
    });
}

// --- processing host: grain, painter switch, thread hand-over -----------------------------------

void HDRMainWindow::RunOnGuiThread(std::function<void()> fn)
{
    if (QThread::currentThread() == thread()) {
        fn();
        return;
    }
    ThreadHandOff::post(this, std::move(fn), Qt::QueuedConnection);
}

SGrainSettings HDRMainWindow::GetGrainSettings() const
{
    QMutexLocker lock(&m_GrainSnapshotMutex);
    if (m_pPostProcessingDock && QThread::currentThread() == thread()) {
        m_sGrainSnapshot = m_pPostProcessingDock->GetGrainSettings();
        // The grain kernels read the grain textures; before they are loaded
        // (every load loads them) a grain pass could only fail.
        if (!m_bAllTexturesLoaded)
            m_sGrainSnapshot.bAnalog = m_sGrainSnapshot.bFractal = false;
    }
    return m_sGrainSnapshot;
}

bool HDRMainWindow::IsSelectivePainterOptimize() const
{
    QMutexLocker lock(&m_GrainSnapshotMutex);
    if (m_pPostProcessingDock && QThread::currentThread() == thread())
        m_bPainterOptimizeSnapshot = m_pPostProcessingDock->IsSelectivePainterOptimize();
    return m_bPainterOptimizeSnapshot;
}

// --- widget host ----------------------------------------------------------------------------------

void HDRMainWindow::ExitMainWindow() { exit(); }
