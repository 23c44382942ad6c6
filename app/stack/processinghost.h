// What a run of the operator stack and the image holders' displays ask of the
// windows around them: the main window (view, actions, change counter, usage
// counters, document buffers, painters, pixmap bridge), the settings dialog
// (luminance weights, display gamma) and the post-processing dock (film type,
// frames, noise display, grain, channel and area views).
//
// The main window installs a host once its windows exist. Until then, and in
// tests, tools and threads without windows, NullProcessingHost answers as if no
// window existed: no dock, no document frames, no painters, every display
// switch off. A run then processes the operators alone. Every call is pure,
// so the compiler checks that the main window answers each one.
#ifndef TAVINOR_PROCESSINGHOST_H
#define TAVINOR_PROCESSINGHOST_H

#include <QPixmap>
#include <QSize>
#include <QString>

class CExposureSeries;
class QImage;

// Film-type choice of the dock: the item data of the film-type box's current
// entry, the intensity and the graining slider.
struct SFilmTypeChoice {
    int iFilmTyp = 0;
    float fIntensity = 0.0f;
    float fGraining = 0.0f;
};

// Number of values of one film-type record.
constexpr int kFilmTypeValues = 25;

// Noise-area controls of the dock.
struct SNoiseAreaSettings {
    int iMode = 0;          // 0 off, 1..7 area shapes
    float fSize = 0.0f;     // area-size slider 0..1
    bool bShowArea = false; // show-area button
};

// Dark- and flat-frame controls of the dock.
struct SFrameSettings {
    bool bShowDark = false;  // dark-frame display button
    bool bShowFlat = false;  // flat-frame display button
    bool bDarkActive = false; // dark-frame correction switch
    float fIteration = 0.0f; // "DeNoiseDarkFlatIterationSlider"
    float fSigma = 0.0f;     // "DeNoiseDarkFlatSigmaSlider"
    float fMatrix = 0.0f;    // "DeNoiseDarkFlatMatrixSlider"
    bool bFlatActive = false; // flat-frame correction switch
    float fCloud = 0.0f;     // "DeNoiseDarkFlatCloudSlider"
    float fIntensity = 0.0f; // "DeNoiseDarkFlatIntensitySlider"
};

// Grain controls of the dock.
struct SGrainSettings {
    bool bAnalog = false;           // "m_pGrainAnalogButton"
    bool bAnalogForm[6] = {};       // "m_pGrainAnalogFormButton1".."6"
    float fAnalogISO = 0.0f;        // "m_pGrainAnalogISOSlider"
    float fAnalogSize = 0.0f;       // "m_pGrainAnalogSizeSlider"
    float fAnalogRandom = 0.0f;     // "m_pGrainAnalogRandomValue"
    bool bAnalogMask[4] = {};       // "m_pGrainAnalogMaskButton1".."4"
    bool bFractal = false;          // "m_pGrainFraktalButton"
    float fFractalISO = 0.0f;       // "m_pGrainFraktalISOSlider"
    float fFractalRandom = 0.0f;    // "m_pGrainFraktalRandomValue"
    float fFractalIteration = 0.0f; // "m_pGrainFraktalIterationSlider"
};

// The selective painter's twelve standard masks (16-bit grey, width x
// height each, null where a mask is not in use), borrowed from the painter.
struct SPainterMasks {
    static constexpr int kCount = 12;
    int iWidth = 0;
    int iHeight = 0;
    unsigned short *pMasks[kCount] = {};
};

// A working image borrowed from the document (not owned by the caller).
struct SBorrowedImage {
    const unsigned short *pusBuffer = nullptr;
    int iWidth = 0;
    int iHeight = 0;
};

class IProcessingHost
{
public:
    virtual ~IProcessingHost() = default;

    // --- post-processing dock -----------------------------------------------
    virtual bool HasDock() const = 0;
    virtual SFilmTypeChoice GetFilmTypeChoice() const = 0;
    // The dock's record of film type `index` (kFilmTypeValues floats in the
    // list's order); false when the dock has no such record.
    virtual bool GetFilmTypeRecord(int index, float *values) const = 0;
    virtual SNoiseAreaSettings GetNoiseAreaSettings() const = 0;
    virtual SFrameSettings GetFrameSettings() const = 0;
    virtual SGrainSettings GetGrainSettings() const = 0;
    // "SelectivePainterOptimize" is checked.
    virtual bool IsSelectivePainterOptimize() const = 0;
    // The noise colour reference is taken from the image.
    virtual bool IsDenoiseRGBFromImage() const = 0;
    // Channel display mode 0..6 and the difference-contrast slider.
    virtual int GetChannelShowMode() const = 0;
    virtual float GetDifferenceContrast() const = 0;
    // Source and result noise values with the result label and ISO icon.
    virtual float GetSourceNoiseValue() const = 0;
    virtual void SetResultNoiseValue(float value) = 0;
    virtual void SetResultNoiseLabel(const QString &text) = 0;
    virtual void SetResultNoiseIcon(float noise) = 0;
    virtual void ClearResultNoiseIcon() = 0;

    // --- settings dialog ----------------------------------------------------
    // Sets the engine's luminance weights from the dialog's sliders; without
    // the dialog the engine keeps its weights. The defaults ask the
    // registered settings dialog.
    virtual void SetLuminanceRGBBySliderValues() = 0;
    // "HDR-Gamma in der Bildanzeige" is checked (false without the dialog).
    virtual bool IsDisplayGammaChecked() const = 0;

    // --- main window --------------------------------------------------------
    virtual void FitToScreenOnFirstCalculation() = 0;
    virtual void EnableSaveProject() = 0;
    // Increases the change counter and returns the new count (0 without a window).
    virtual int IncreaseChangeCounter() = 0;
    virtual void UnselectTimeline() = 0;
    virtual void UpdateWindowTitle() = 0;
    // Usage counters: reports a value under its name when they exist.
    virtual void ReportStatistic(const char *name, int value) = 0;
    // The master exposure's and the current merged or source working image at
    // preview size when `preview`, else full size.
    virtual SBorrowedImage GetActualMasterBuffer(bool preview) const = 0;
    virtual SBorrowedImage GetActualHDRBuffer(bool preview) const = 0;
    // The document's dark or flat frame at preview or full size.
    virtual SBorrowedImage GetDarkFrame(bool preview) const = 0;
    virtual SBorrowedImage GetFlatFrame(bool preview) const = 0;
    // The depth map of a document (RGB48); empty without one.
    virtual SBorrowedImage GetDepthMap(const CExposureSeries *series) const = 0;
    // Applies the selective painter's effects to the buffer (brush point off,
    // reference image the current merged or source image); false when there
    // is no painter.
    virtual bool ApplySelectivePainter(unsigned short *buffer, QSize size) = 0;
    // Applies every clone stencil of the stencil painter to the buffer in
    // place; false when there is no painter.
    virtual bool ApplyStencils(unsigned short *buffer, QSize size) = 0;

    // --- what the open document asks of the windows --------------------------
    // The dock's dark- and flat-frame buttons after the document's frames
    // changed (they look at g_pExposureSeries).
    virtual void SetDeNoiseDarkFlatButtonsEnabled() = 0;
    virtual void SetDeNoiseDarkFlatLoadButtonEnabled() = 0;
    // The dock is visible (the merge refreshes the compare window otherwise).
    virtual bool IsPostProcessingDockVisible() const = 0;
    virtual void UpdateCompareWindow() = 0;
    // Source noise: the value the dock keeps, the "Quellbild-Rauschen:" and
    // "Quellbild-Farbrauschen:" labels, the source icon and the ISO label
    // (-1: no ISO known). The result label and icon are set above.
    virtual void SetSourceNoiseValue(float value) = 0;
    // Thread-safe, called at once from the measuring thread (before the
    // updates above reach the dock on the GUI thread): the source noise just
    // measured, for readers on that thread such as the batch search.
    virtual void NoteMeasuredSourceNoise(float value) = 0;
    virtual void SetSourceNoiseLabel(const QString &text) = 0;
    virtual void SetSourceNoiseIcon(float noise) = 0;
    virtual void SetColorNoiseLabel(const QString &text) = 0;
    virtual void SetDeNoiseExifToLabel(int iso) = 0;
    // The host application that handed the images over ("Lightroom"), empty
    // when they did not come from one; the plug-in type of a hand-off
    // ("FILTER" while the program runs as the host's filter).
    virtual QString GetImportApplication() const = 0;
    virtual QString GetPluginType() const = 0;
    // Mode of the reversible transform of the pictures in project data
    // files: 8 whenever a project is written; on reading, the file's
    // "SaveMode" (3 when the key is missing).
    virtual int GetProjectSaveMode() const = 0;
    // The selective painter's standard masks (none without a painter).
    virtual SPainterMasks GetSelectivePainterMasks() = 0;

    // --- services -----------------------------------------------------------
    // Makes a pixmap of the image on the GUI thread (waiting for it when
    // called from another thread).
    virtual QPixmap MakePixmap(const QImage &image) = 0;
    // Out of memory for a result buffer: a critical message box, then the
    // process ends with -1. Tests replace it; when it returns, the caller
    // goes on without the buffer.
    virtual void FatalOutOfMemory(const QString &title, const QString &text) = 0;
};

// The answers as if no window existed (see above): installed until the main
// window exists; tests, tools and threads without windows derive from it.
class NullProcessingHost : public IProcessingHost
{
public:
    bool HasDock() const override { return false; }
    SFilmTypeChoice GetFilmTypeChoice() const override { return {}; }
    bool GetFilmTypeRecord(int index, float *values) const override { return false; }
    SNoiseAreaSettings GetNoiseAreaSettings() const override { return {}; }
    SFrameSettings GetFrameSettings() const override { return {}; }
    SGrainSettings GetGrainSettings() const override { return {}; }
    bool IsSelectivePainterOptimize() const override { return false; }
    bool IsDenoiseRGBFromImage() const override { return false; }
    int GetChannelShowMode() const override { return 0; }
    float GetDifferenceContrast() const override { return 0.0f; }
    float GetSourceNoiseValue() const override { return 0.0f; }
    void SetResultNoiseValue(float value) override {}
    void SetResultNoiseLabel(const QString &text) override {}
    void SetResultNoiseIcon(float noise) override {}
    void ClearResultNoiseIcon() override {}
    void SetLuminanceRGBBySliderValues() override;
    bool IsDisplayGammaChecked() const override;
    void FitToScreenOnFirstCalculation() override {}
    void EnableSaveProject() override {}
    int IncreaseChangeCounter() override { return 0; }
    void UnselectTimeline() override {}
    void UpdateWindowTitle() override {}
    void ReportStatistic(const char *name, int value) override {}
    SBorrowedImage GetActualMasterBuffer(bool preview) const override { return {}; }
    SBorrowedImage GetActualHDRBuffer(bool preview) const override { return {}; }
    SBorrowedImage GetDarkFrame(bool preview) const override { return {}; }
    SBorrowedImage GetFlatFrame(bool preview) const override { return {}; }
    SBorrowedImage GetDepthMap(const CExposureSeries *series) const override { return {}; }
    bool ApplySelectivePainter(unsigned short *buffer, QSize size) override { return false; }
    bool ApplyStencils(unsigned short *buffer, QSize size) override { return false; }
    void SetDeNoiseDarkFlatButtonsEnabled() override {}
    void SetDeNoiseDarkFlatLoadButtonEnabled() override {}
    bool IsPostProcessingDockVisible() const override { return false; }
    void UpdateCompareWindow() override {}
    void SetSourceNoiseValue(float value) override {}
    void NoteMeasuredSourceNoise(float value) override {}
    void SetSourceNoiseLabel(const QString &text) override {}
    void SetSourceNoiseIcon(float noise) override {}
    void SetColorNoiseLabel(const QString &text) override {}
    void SetDeNoiseExifToLabel(int iso) override {}
    QString GetImportApplication() const override { return {}; }
    QString GetPluginType() const override { return {}; }
    int GetProjectSaveMode() const override { return 8; }
    SPainterMasks GetSelectivePainterMasks() override { return {}; }
    QPixmap MakePixmap(const QImage &image) override;
    void FatalOutOfMemory(const QString &title, const QString &text) override;
};

// The installed host, or the null one; never null.
IProcessingHost *GetProcessingHost();
// Installs `host` (borrowed; the caller removes it with null before deleting it).
void SetProcessingHost(IProcessingHost *host);

#endif
