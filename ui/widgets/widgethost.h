// What the widget library and the application object ask of the main window
// and its docks. The widget folders sit below the main window and never
// include it; the main window installs a host once it exists.
//
// Every call is answered by the host installed: the main window answers each
// one itself (the compiler checks it). Until it exists, and in tests and tools
// without a main window, NullWidgetHost answers as if no main window existed:
// no document is interpreted or open, no project is saved, there is no
// information dock, the show-information action is unchecked, tool windows
// centre on the primary screen, and the crash message is shown in a plain
// message box. Every call is safe at any time.
#ifndef TAVINOR_UI_WIDGETS_WIDGETHOST_H
#define TAVINOR_UI_WIDGETS_WIDGETHOST_H

#include "MP_rawadjust.h"

#include <QRect>
#include <QString>
#include <QStringList>
#include <QVector>

class CExposureSeries;
class HDRMessageBox;
class HDRPositionPicker;
class HDRSlider;
class QLabel;
class QPushButton;
class QWidget;

// What the post-processing dock's pickers see of the open document: its
// full size and its preview picture (16-bit RGB, borrowed).
struct SSeriesView {
    CExposureSeries *pSeries = nullptr; // the document the preview belongs to
    int iFullWidth = 0;
    int iFullHeight = 0;
    int iPreviewWidth = 0;
    int iPreviewHeight = 0;
    const unsigned short *pusPreview = nullptr;
};

class IWidgetHost
{
public:
    virtual ~IWidgetHost() = default;

    // --- main window ----------------------------------------------------------
    // The main window exists: documents go to it instead of waiting for start-up.
    virtual bool HasMainWindow() const = 0;
    // Opens what the text names (a path, an image list, a project, a hand-off
    // file or a "-rawdevelopment " request). bStartDocument is true only for
    // the document handed over by the start-up sequence.
    virtual void InterpretReceivedMessage(const QString &message, bool bStartDocument) = 0;
    // Saves the open project under path; false when nothing was saved (the
    // main window refuses while its project-save action is disabled).
    virtual bool SaveProjectFromFilePath(const QString &path) = 0;

    // The main window's geometry, on which tool windows centre. Without a main
    // window: the primary screen's available geometry (empty without a screen).
    virtual QRect MainWindowGeometry() const = 0;
    // The current result picture (16-bit RGB, width x height x 3 samples) at
    // preview or full size as the options choose: the operator stack's buffer
    // in the post-processing stage. Borrowed; valid until the document
    // changes. Null with 0 x 0 without a document.
    virtual const unsigned short *GetActualResultBuffer(int *width, int *height) const = 0;
    // The master exposure, the series result and the post-processed result
    // (16-bit RGB) at preview or full size as the view state says. Borrowed;
    // null with 0 x 0 while there is none (always without a main window).
    virtual const unsigned short *GetActualMasterBuffer(int *width, int *height) const = 0;
    virtual const unsigned short *GetActualHDRBuffer(int *width, int *height) const = 0;
    virtual const unsigned short *GetActualPPBuffer(int *width, int *height) const = 0;
    // The post-processing stage action ("Tonemapping/Post-Processing") is
    // checked; false without a main window.
    virtual bool IsPostProcessingStageChecked() const = 0;

    // Applies an accepted RAW adjustment record to every exposure of the
    // document and recomputes it; nothing without a document (or a main window).
    virtual void UpdateRAWAdjust(MP_RAWADJUST_DATA values) = 0;

    // --- information dock and show-information action -------------------------
    // The HTML of the information dock's help text (empty without the dock).
    virtual QString InfoDockHtml() const = 0;
    // Shows html as the information dock's help text.
    virtual void UpdateInfoText(const QString &html) = 0;
    // The dock's current text (as last given to UpdateInfoText) and its saved
    // text, which the settings dialog keeps while it shows its own help.
    virtual QString InfoDockText() const = 0;
    virtual QString InfoDockSavedText() const = 0;
    virtual void SetInfoDockSavedText(const QString &text) = 0;
    // Shows or hides the information dock (tool windows hide it while they
    // show their own copy of the help text).
    virtual void SetInfoDockVisible(bool bVisible) = 0;
    // The show-information action's check state.
    virtual bool IsShowInfoActChecked() const = 0;
    // Sets the action without its signals, then shows the dock when the
    // action is enabled and checked and hides it otherwise.
    virtual void SetShowInfoActChecked(bool bChecked) = 0;
    // Sets the action with its signals (a tool window's help button toggled).
    virtual void ShowInfoClickedExternal(bool bShow) = 0;

    // --- central image preview ------------------------------------------------
    // The text shown with the preview's radius indicator (the name of the
    // radius slider painted last). Without a preview nothing happens.
    virtual void SetRadiusText(const QString &text) = 0;

    // --- post-processing dock -------------------------------------------------
    // Sets the dock's automatic-denoise switch; nothing without the dock.
    virtual void SetAutoDenoiseActive(bool bActive) = 0;

    // --- post-processing dock and its editors -----------------------------------
    // The per-user folder, ending with a separator.
    virtual QString UserFolderPath() const = 0;
    // The operator-definition file name of add-on slot 0..127; empty for
    // other slots and empty ones. Without a main window no add-on exists.
    virtual QString AddonGetXmlName(int slot) const = 0;
    virtual bool AddonIsValid(int slot) const = 0;
    // Recomputes the current operator stack (the preview pipeline reads and
    // clears the stack's changed and forced flags). Without a main window
    // nothing is computed.
    virtual void UpdateCurrentPostProcessing() = 0;
    // Raises and highlights the post-processing dock.
    virtual void HighlightPostProcessingDockWidget() = 0;
    // A style sheet with the colour scheme's tokens (#STYLE_BORDERCOLOR,
    // STYLE_BORDERRADIUS-3, #STYLE_BACKGROUND+5 ...) replaced; without a main
    // window the text comes back unchanged.
    virtual QString ReplaceStyleSheetCodes(const QString &sheet) const = 0;
    // The curve file dialogs: a chosen *.ini path, empty when cancelled.
    virtual QString SplineLoadFileDialog(QWidget *parent) = 0;
    virtual QString SplineSaveFileDialog(QWidget *parent) = 0;
    // The central preview's image label, on which the pickers pick; null
    // without a preview.
    virtual QLabel *PreviewImageLabel() const = 0;
    // The open document; false (view untouched) without one.
    virtual bool CurrentSeriesView(SSeriesView *view) const = 0;
    // Rebuilds the series' merged result (not in preview mode when false);
    // nothing without a document.
    virtual void UpdateHDRForced(bool previewOnly) = 0;
    // Loads an image: an empty path asks with the open dialog; newDocument
    // false adds it to the current series. Nothing without a main window.
    virtual void LoadImage(const QString &path, bool newDocument) = 0;
    // Gives a button the main window's green style.
    virtual void SetButtonStyleGreen(QPushButton *button) = 0;

    // --- effect stack editor: the main window's editors and browsers ----------
    // Toggles the image preview's preview button: the main window switches
    // between the reduced preview and the full size (and the options' preview
    // mode with it). Nothing without a main window.
    virtual void TogglePreviewButton() = 0;
    // Stops the preset previews of the presets dock; nothing without it.
    virtual void StopAllPresetPreviews() = 0;
    // Runs the variant browser modally on the pictures given (8-bit RGB,
    // width x height x 3 bytes each, rows top to bottom; null where a variant
    // has no picture) with one caption each, `preselected` chosen at first.
    // Returns the variant chosen, -1 when closed without a choice, -2 when the
    // program closed it. The pictures stay the caller's.
    virtual int ExecVariantBrowser(const QVector<const unsigned char *> &images, int width, int height,
                                   const QStringList &captions, int preselected) = 0;
    // Runs the gradient preset window modally: the preset 0..55 clicked, -1
    // when closed without a choice.
    virtual int ExecGradientWindow() = 0;
    // Opens the geometry-mask editor modally on picker with title text name;
    // false when the program closed it (or there is no editor).
    virtual bool ShowGeometryPainter(HDRPositionPicker *picker, const QString &name) = 0;
    // Runs the texture selector on a texture slider: the slot chosen, or the
    // slider's value when closed without a choice; -1 without a selector.
    virtual int ShowTextureSelector(const HDRSlider *slider) = 0;
    // --- painter windows (the post-processing dock opens them) ------------------
    // Runs the stencil retouch window on the current post-processing result;
    // false without the window or a result, or when the program closed it.
    virtual bool ShowStencilPainter() = 0;
    // Runs the selective painter; false without it, when it could not start
    // or when the program closed it.
    virtual bool ShowSelectivePainter() = 0;
    // --- finishing panels: export buttons ---------------------------------------
    // Gives a button the main window's red style.
    virtual void SetButtonStyleRed(QPushButton *button) = 0;
    // Sends the result back to the host application that handed the document over.
    virtual void SendToImportApplication() = 0;
    // Closes the main window as its exit command does.
    virtual void ExitMainWindow() = 0;

    // --- data-buffer batches --------------------------------------------------
    // Writes (reads) width * height * bytes-per-pixel bytes of each buffer to
    // (from) its file in parallel jobs; null buffers are skipped. 0 on
    // success; without a main window the batch fails with -1.
    virtual int MT_SaveDataBuffer(int count, QString *fileNames, unsigned char **buffers, int *widths, int *heights,
                                  int *bytesPerPixel) = 0;
    virtual int MT_LoadDataBuffer(int count, QString *fileNames, unsigned char **buffers, int *widths, int *heights,
                                  int *bytesPerPixel) = 0;

    // --- modal runs ------------------------------------------------------------
    // Runs a message box modally and returns when it is closed (its clicked
    // button tells the answer). Tests answer it instead.
    virtual void ExecMessageBox(HDRMessageBox &box) = 0;
    // A folder chosen by the user (only folders shown); empty when none.
    virtual QString GetExistingDirectory(QWidget *parent, const QString &caption, const QString &directory) = 0;
    // A file chosen by the user; empty when none. selectedFilter (may be
    // null) gives the filter to start with and receives the one chosen.
    // Several names typed at once are refused while the dialog stays open,
    // and so is a name that finds no file (the box names it).
    virtual QString GetOpenFileName(QWidget *parent, const QString &caption, const QString &directory,
                                    const QString &filter, QString *selectedFilter = nullptr) = 0;
    // Several files chosen by the user, in the dialog's order, each once;
    // empty when none. Names typed that find no file are listed in a box
    // while the dialog stays open, never dropped.
    virtual QStringList GetOpenFileNames(QWidget *parent, const QString &caption, const QString &directory,
                                         const QString &filter, QString *selectedFilter = nullptr) = 0;
    // A file name to save under, chosen by the user, as typed (no ending is
    // added: callers go through GetSaveFileNameWithEnding, savefilename.h);
    // empty when cancelled. selectedFilter works as for GetOpenFileName.
    virtual QString GetSaveFileName(QWidget *parent, const QString &caption, const QString &suggestedPath,
                                    const QString &filter, QString *selectedFilter = nullptr) = 0;

    // --- application object ---------------------------------------------------
    // Shows the crash guard's message modally and returns when it is closed.
    // The default is a box without parent, title or icon, with one OK button.
    virtual void ShowCrashMessage(const QString &text) = 0;
};

// The answers as if no main window existed (see above): installed until the
// main window exists; tests and tools derive their fakes from it.
class NullWidgetHost : public IWidgetHost
{
public:
    bool HasMainWindow() const override { return false; }
    void InterpretReceivedMessage(const QString &message, bool bStartDocument) override {}
    bool SaveProjectFromFilePath(const QString &path) override { return false; }
    QRect MainWindowGeometry() const override;
    const unsigned short *GetActualResultBuffer(int *width, int *height) const override;
    const unsigned short *GetActualMasterBuffer(int *width, int *height) const override;
    const unsigned short *GetActualHDRBuffer(int *width, int *height) const override;
    const unsigned short *GetActualPPBuffer(int *width, int *height) const override;
    bool IsPostProcessingStageChecked() const override { return false; }
    void UpdateRAWAdjust(MP_RAWADJUST_DATA values) override {}
    QString InfoDockHtml() const override { return QString(); }
    void UpdateInfoText(const QString &html) override {}
    QString InfoDockText() const override { return QString(); }
    QString InfoDockSavedText() const override { return QString(); }
    void SetInfoDockSavedText(const QString &text) override {}
    void SetInfoDockVisible(bool bVisible) override {}
    bool IsShowInfoActChecked() const override { return false; }
    void SetShowInfoActChecked(bool bChecked) override {}
    void ShowInfoClickedExternal(bool bShow) override {}
    void SetRadiusText(const QString &text) override {}
    void SetAutoDenoiseActive(bool bActive) override {}
    QString UserFolderPath() const override;
    QString AddonGetXmlName(int slot) const override { return QString(); }
    bool AddonIsValid(int slot) const override { return false; }
    void UpdateCurrentPostProcessing() override {}
    void HighlightPostProcessingDockWidget() override {}
    QString ReplaceStyleSheetCodes(const QString &sheet) const override { return sheet; }
    QString SplineLoadFileDialog(QWidget *parent) override;
    QString SplineSaveFileDialog(QWidget *parent) override;
    QLabel *PreviewImageLabel() const override { return nullptr; }
    bool CurrentSeriesView(SSeriesView *view) const override { return false; }
    void UpdateHDRForced(bool previewOnly) override {}
    void LoadImage(const QString &path, bool newDocument) override {}
    void SetButtonStyleGreen(QPushButton *button) override {}
    void TogglePreviewButton() override {}
    void StopAllPresetPreviews() override {}
    int ExecVariantBrowser(const QVector<const unsigned char *> &images, int width, int height,
                           const QStringList &captions, int preselected) override
    {
        return -1;
    }
    int ExecGradientWindow() override { return -1; }
    bool ShowGeometryPainter(HDRPositionPicker *picker, const QString &name) override { return false; }
    int ShowTextureSelector(const HDRSlider *slider) override { return -1; }
    bool ShowStencilPainter() override { return false; }
    bool ShowSelectivePainter() override { return false; }
    void SetButtonStyleRed(QPushButton *button) override {}
    void SendToImportApplication() override {}
    void ExitMainWindow() override {}
    int MT_SaveDataBuffer(int count, QString *fileNames, unsigned char **buffers, int *widths, int *heights,
                          int *bytesPerPixel) override
    {
        return -1;
    }
    int MT_LoadDataBuffer(int count, QString *fileNames, unsigned char **buffers, int *widths, int *heights,
                          int *bytesPerPixel) override
    {
        return -1;
    }
    void ExecMessageBox(HDRMessageBox &box) override;
    QString GetExistingDirectory(QWidget *parent, const QString &caption, const QString &directory) override;
    QString GetOpenFileName(QWidget *parent, const QString &caption, const QString &directory,
                            const QString &filter, QString *selectedFilter = nullptr) override;
    QStringList GetOpenFileNames(QWidget *parent, const QString &caption, const QString &directory,
                                 const QString &filter, QString *selectedFilter = nullptr) override;
    QString GetSaveFileName(QWidget *parent, const QString &caption, const QString &suggestedPath,
                            const QString &filter, QString *selectedFilter = nullptr) override;
    void ShowCrashMessage(const QString &text) override;
};

// The installed host, or the null one; never null.
IWidgetHost *GetWidgetHost();
// Installs host (borrowed; the caller removes it with null before deleting it).
void SetWidgetHost(IWidgetHost *host);

#endif
