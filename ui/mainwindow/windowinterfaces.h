// What the main window calls on its docks and tool windows, one small
// interface each with only those calls. A window implements its interface
// itself (or, when it lives in a lower folder, through a small adapter here)
// and is handed to the main window when it is built; until then the main
// window's pointer stays null and every use checks it. Signals of the windows
// are connected to the main window's slots by whoever builds them.
#ifndef TAVINOR_UI_MAINWINDOW_WINDOWINTERFACES_H
#define TAVINOR_UI_MAINWINDOW_WINDOWINTERFACES_H

#include <QSize>
#include <QString>

class CExposure;
class CExposureSeries;
class CPostProcessing;
class HDRDockWidget;
class QPainter;
struct SCropSelection;

// A dock of one of the two stages of work.
class IStageDock
{
public:
    virtual ~IStageDock() = default;
    // The dock itself (shown, hidden, raised and highlighted by the stage switch).
    virtual HDRDockWidget *Widget() = 0;
};

// The exposure tiles of the document.
class IExposureDock : public IStageDock
{
public:
    virtual void UpdateDisplay(CExposureSeries *series, bool dockFlag) = 0;
    virtual void resetLabelHighlights() = 0;
    virtual void ResetPresetToIndex(int index) = 0;
    virtual void ClearAllSelectedStates(CExposureSeries *series) = 0;
};

// The merge operator and its parameters.
class IHDROperatorDock : public IStageDock
{
public:
    virtual QString GetKernelName() const = 0;
    // Fills the table of MP_PARAM_SLOTS x MP_PARAM_VALUES floats.
    virtual void GetParameterValues(float *values) const = 0;
    virtual void SetDeGhostValuesFromRAWDevelopment() = 0;
    virtual void UpdateHDRContrastLabel() = 0;
    virtual void ResetAllValues() = 0;
    virtual void SetExportAreaByImportApplication(const QString &application, const QString &pluginType) = 0;
    virtual void SetDepthmapGroupboxVisible(bool visible) = 0;
    // Relative position 0..1 of the "Kompression" slider.
    virtual float SigmoidValue() const = 0;
};

// One preset tile of the presets dock.
class IPresetTile
{
public:
    virtual ~IPresetTile() = default;
    virtual CPostProcessing *Stack() = 0;
    // The size of the tile's picture label.
    virtual QSize LabelSize() const = 0;
    // Enables the reset button and, when the tile has one, the save button.
    virtual void EnableChangeButtons() = 0;
    // Marks the tile as the one whose preset is applied (m_bActive).
    virtual void SetCalculated(bool calculated) = 0;
    // Shows the preset-preview buffer as the tile's thumbnail.
    virtual void UpdateLabelPixmap() = 0;
};

// The preset browser with its thumbnail timer.
class IPresetsDock : public IStageDock
{
public:
    virtual void StopPreviewTimer() = 0;
    virtual void StartPreviewTimer(int intervalMs) = 0;
    // The first highlighted tile, or null.
    virtual IPresetTile *GetSelectedPresetGroupBox() = 0;
    virtual void CreateAllPreviews(bool reapply) = 0;
    virtual void StopAllPreviews() = 0;
    virtual void resetCalculatedStates() = 0;
    virtual void resetLabelHighlights() = 0;
    // Runs the preset combination dialog modally.
    virtual void ExecPresetCombineWindow() = 0;
};

// The post-processing dock.
class IPostProcessingDock : public IStageDock
{
public:
    virtual void SetCurrentPostProcessing(CPostProcessing *stack) = 0;
    virtual void UpdateRadarLabel(float x, float y) = 0;
    virtual void SetExportAreaByImportApplication(const QString &application, const QString &pluginType) = 0;
};

// The EXIF dock.
class IExifDock
{
public:
    virtual ~IExifDock() = default;
    virtual HDRDockWidget *Widget() = 0;
    virtual void UpdateExif(CExposure *exposure) = 0;
};

// The before/after compare dock.
class ICompareDock
{
public:
    virtual ~ICompareDock() = default;
    // True when the view was updated (only while it is visible).
    virtual bool Refresh() = 0;
    virtual void setVisible(bool visible) = 0;
};

// The crop dialog (result crop and series crop).
class ICropWindow
{
public:
    virtual ~ICropWindow() = default;
    // Runs the dialog modally; false when it was not accepted. *selection
    // receives the chosen selection, ratio and caption.
    virtual bool Show(SCropSelection *selection) = 0;
    virtual void Reset() = 0;
};

// The geometry-mask editor.
class IGeometryPainter
{
public:
    virtual ~IGeometryPainter() = default;
    virtual void Refresh() = 0;
};

// The selective painter's geometry changes of its masks.
class ISelectivePainter
{
public:
    virtual ~ISelectivePainter() = default;
    virtual void Crop(int left, int top, int right, int bottom) = 0;
    virtual void RotateRight() = 0;
    virtual void RotateLeft() = 0;
    virtual void Flip() = 0;
    virtual void Mirror() = 0;
};

#endif
