// Access to the batch window's controls for the tests.
#ifndef TAVINOR_TESTS_BATCHWINDOWTEST_H
#define TAVINOR_TESTS_BATCHWINDOWTEST_H

#include "ui/batch/batchwindow.h"
#include "ui/widgets/controls.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>

#include <functional>

class BatchWindowTest
{
public:
    explicit BatchWindowTest(HDRBatchWindow &w) : w(w) {}
    HDRBatchWindow &w;
    QScrollArea *area() const { return w.m_pImagesScrollArea; }
    QGroupBox *processing() const { return w.m_pProcessingGroupBox; }
    QGroupBox *output() const { return w.m_pOutputGroupBox; }
    QGroupBox *images() const { return w.m_pImagesGroupBox; }
    QPushButton *closeButton() const { return w.m_pCloseButton; }
    QPushButton *cancelButton() const { return w.m_pCancelButton; }
    QPushButton *startButton() const { return w.m_pStartButton; }
    QPushButton *defaultButton() const { return w.m_pDefaultButton; }
    QLabel *presetLabel() const { return w.m_pPresetLabel; }
    GUI::CComboBox *presets() const { return w.m_pPresetComboBox; }
    GUI::CComboBox *formats() const { return w.m_pTargetFormatComboBox; }
    GUI::CComboBox *strength() const { return w.m_pDenoiseAutomatikComboBox; }
    GUI::CComboBox *matchMode() const { return w.m_pMatchModeComboBox; }
    QCheckBox *automatik() const { return w.m_pDenoiseAutomatikCheckBox; }
    QCheckBox *resort() const { return w.m_pResortOnlyCheckBox; }
    QCheckBox *deleteOriginals() const { return w.m_pDeleteOriginalsCheckBox; }
    QCheckBox *subfolder() const { return w.m_pSubfolderPerSeriesCheckBox; }
    GUI::QLineEditExt *mask() const { return w.m_pRenameMaskLineEdit; }
    QLabel *status() const { return w.m_pStatusLabel; }
    GUI::QLineEditExt *source() const { return w.m_pSourcePathLineEdit; }
    GUI::QLineEditExt *target() const { return w.m_pTargetPathLineEdit; }
    QPushButton *targetButton() const { return w.m_pTargetPathButton; }
    void startPreviews(int a, int b, bool recalc) { w.startPreviewCalculation(a, b, recalc); }
    QProgressBar *bar() const { return w.m_pProgressBar; }
    int loadThreads() const { return w.m_vLoadThreads.size(); }
    void cancelRun() { w.progressCancelRequested(); }

#if defined(__SANITIZE_THREAD__)
    static constexpr int kWaitMs = 120000; // the thread sanitizer slows every thread down
#else
    static constexpr int kWaitMs = 10000;
#endif
    // Processes events until the condition holds (false after the timeout).
    static bool waitFor(const std::function<bool()> &condition, int timeoutMs = kWaitMs)
    {
        QElapsedTimer timer;
        timer.start();
        while (!condition()) {
            if (timer.elapsed() > timeoutMs)
                return false;
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        return true;
    }
    // Scan finished: walk, loading and previews done.
    bool waitForScan()
    {
        return waitFor([this] { return !w.IsScanning() && !w.IsLoading() && w.PreviewsDone(); });
    }
};

#endif
