// Stand-ins for the docks and tool windows the main window calls: each
// records what it was asked.
#ifndef TAVINOR_TESTS_FAKEWINDOWS_H
#define TAVINOR_TESTS_FAKEWINDOWS_H

#include "ui/mainwindow/windowinterfaces.h"
#include "ui/widgets/dockwidget.h"

#include <QList>
#include <QMainWindow>
#include <QSize>
#include <QString>

class FakeDockWidget : public HDRDockWidget
{
public:
    using HDRDockWidget::HDRDockWidget;
    void GetInfoText(QString &text) override { text = QStringLiteral("Hilfe"); }
};

// Builds its dock in the window's right area.
template <class Interface>
class FakeStageDock : public Interface
{
public:
    FakeStageDock(QMainWindow *window, const QString &title) : m_pDock(new FakeDockWidget(title, window))
    {
        window->addDockWidget(Qt::RightDockWidgetArea, m_pDock);
    }
    HDRDockWidget *Widget() override { return m_pDock; }
    FakeDockWidget *m_pDock;
};

class FakeExposureDock : public FakeStageDock<IExposureDock>
{
public:
    using FakeStageDock::FakeStageDock;
    void UpdateDisplay(CExposureSeries *series, bool) override { displayed << series; }
    void resetLabelHighlights() override { ++highlightResets; }
    void ResetPresetToIndex(int index) override { presetIndex = index; }
    void ClearAllSelectedStates(CExposureSeries *) override {}
    QList<CExposureSeries *> displayed;
    int highlightResets = 0;
    int presetIndex = -1;
};

class FakeOperatorDock : public FakeStageDock<IHDROperatorDock>
{
public:
    using FakeStageDock::FakeStageDock;
    QString GetKernelName() const override { return QStringLiteral("MP_calcPixelHDRMean"); }
    void GetParameterValues(float *) const override {}
    void SetDeGhostValuesFromRAWDevelopment() override {}
    void UpdateHDRContrastLabel() override { ++contrastUpdates; }
    void ResetAllValues() override { ++resets; }
    void SetExportAreaByImportApplication(const QString &application, const QString &type) override
    {
        exportAreas << application + QLatin1Char('/') + type;
    }
    void SetDepthmapGroupboxVisible(bool) override {}
    float SigmoidValue() const override { return 0.5f; }
    int contrastUpdates = 0;
    int resets = 0;
    QStringList exportAreas;
};

class FakePresetTile : public IPresetTile
{
public:
    CPostProcessing *Stack() override { return stack; }
    QSize LabelSize() const override { return QSize(40, 30); }
    void EnableChangeButtons() override { ++buttonEnables; }
    void SetCalculated(bool calculated) override { this->calculated = calculated; }
    void UpdateLabelPixmap() override { ++thumbnails; }
    CPostProcessing *stack = nullptr;
    int buttonEnables = 0;
    int thumbnails = 0;
    bool calculated = false;
};

class FakePresetsDock : public FakeStageDock<IPresetsDock>
{
public:
    using FakeStageDock::FakeStageDock;
    void StopPreviewTimer() override { timer << QStringLiteral("stop"); }
    void StartPreviewTimer(int ms) override { timer << QStringLiteral("start %1").arg(ms); }
    IPresetTile *GetSelectedPresetGroupBox() override { return selected; }
    void CreateAllPreviews(bool) override { ++previewRuns; }
    void StopAllPreviews() override { ++previewStops; }
    void resetCalculatedStates() override {}
    void resetLabelHighlights() override {}
    void ExecPresetCombineWindow() override {}
    QStringList timer;
    IPresetTile *selected = nullptr;
    int previewRuns = 0;
    int previewStops = 0;
};

class FakePostProcessingDock : public FakeStageDock<IPostProcessingDock>
{
public:
    using FakeStageDock::FakeStageDock;
    void SetCurrentPostProcessing(CPostProcessing *stack) override { current = stack; }
    void UpdateRadarLabel(float, float) override { ++radarUpdates; }
    void SetExportAreaByImportApplication(const QString &application, const QString &type) override
    {
        exportAreas << application + QLatin1Char('/') + type;
    }
    CPostProcessing *current = nullptr;
    int radarUpdates = 0;
    QStringList exportAreas;
};

// The four stage docks of one window.
struct FakeStageDocks {
    explicit FakeStageDocks(QMainWindow *window)
        : exposure(window, QStringLiteral("Belichtungen")), hdrOperator(window, QStringLiteral("Operator")),
          presets(window, QStringLiteral("Presets")), post(window, QStringLiteral("Post-Processing"))
    {
    }
    FakeExposureDock exposure;
    FakeOperatorDock hdrOperator;
    FakePresetsDock presets;
    FakePostProcessingDock post;
};

#endif
