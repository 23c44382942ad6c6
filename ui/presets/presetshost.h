// What the preset browser asks of the main window. The browser sits below the
// main window and never includes it; the main window installs a host once it
// exists. Every call is pure, so the compiler checks that the main window
// answers each one. Without it (tests, tools) NullPresetsHost answers as if no main
// window and no add-on existed: presets are looked for beside the program,
// style tokens stay as written, and a fatal start-up error is shown in a
// critical box before the process ends. Every call is safe at any time.
#ifndef TAVINOR_UI_PRESETS_PRESETSHOST_H
#define TAVINOR_UI_PRESETS_PRESETSHOST_H

#include <QString>
#include <QStringList>
#include <QVector>

class HDRInputDialog;
class QDialog;

// One picture handed to the variant browser: interleaved 8-bit RGB, owned by
// the caller; null when it could not be made.
struct SPresetPicture {
    const unsigned char *pucRGB = nullptr;
    int iWidth = 0;
    int iHeight = 0;
};

class IPresetsHost
{
public:
    // The settings dialog's default folders that the preset exchange asks for.
    enum EPath { PATH_RESULTS = 3, PATH_PRESETS = 4 };

    virtual ~IPresetsHost() = default;

    // The folder of the running executable (its "bin" folder).
    virtual QString ApplicationFolder() const = 0;
    // The per-user folder, ending with "/" (the widget host's answer).
    virtual QString UserFolderPath() const = 0;
    // Add-on slot 0..127: valid, and the file-name prefix of its presets.
    virtual bool AddonIsValid(int slot) const = 0;
    virtual QString AddonGetPresetPrefix(int slot) const = 0;
    // Replaces the style tokens (#STYLE_...) of a style sheet.
    virtual QString ReplaceStyleSheetCodes(const QString &styleSheet) const = 0;
    // Opens the maker's web page in the default browser.
    virtual void Homepage() = 0;
    // Shows a critical message without parent and ends the process with code.
    virtual void FatalError(const QString &title, const QString &text, int code) = 0;

    // "Sicherheitsabfragen immer anzeigen" is ticked (the registered program
    // settings; asked when there are none).
    virtual bool AskSafetyQuestions() const = 0;
    // Adds n to a usage counter; without usage statistics nothing is counted.
    virtual void HandleStatistic(const QString &name, int n) = 0;
    // Runs a text input modally; 1 when accepted. Tests answer it instead.
    virtual int ExecInputDialog(HDRInputDialog &dialog) = 0;
    // Runs a tool window modally and returns its result.
    virtual int ExecDialog(QDialog &dialog) = 0;
    // The folder remembered under key ("lastsaveformat.ini"); empty when none.
    virtual QString PathFromFolderSettings(const QString &key) const = 0;
    // A default folder of the settings dialog (its answer; empty without it).
    virtual QString OptionsPath(EPath which) const = 0;

    // The document's preview-mode flag, and the central view's button that
    // switches it (and recomputes the document). Without a main window the
    // flag is the options' and the button is absent.
    virtual bool IsPreviewMode() const = 0;
    virtual void TogglePreviewModeButton() = 0;
    // Writes a 16-bit RGB picture as an image file in the format of the path's
    // ending (quality 100: the settings dialog's JPEG quality); true when the
    // file was written. Without a main window: a plain 8-bit JPEG, written
    // through a temporary file.
    virtual bool SaveImageFile(const QString &path, const unsigned short *rgb48, int quality, int width, int height) = 0;
    // Camera model and ISO speed of the master exposure; empty and 0 without one.
    virtual QString MasterCameraModel() const = 0;
    virtual int MasterIsoSpeed() const = 0;
    // Opens a local file with the desktop's default application.
    virtual void OpenLocalFile(const QString &path) = 0;
    // Shows the pictures in the variant browser (reference slot highlighted,
    // -1 none) and returns the slot the user chose, -1 without a choice, -2
    // when the program closed the browser. Without a browser: -1.
    virtual int RunPictureBrowser(const QVector<SPresetPicture> &pictures, const QStringList &names,
                                  int referenceSlot) = 0;
};

// The answers as if no main window and no add-on existed (see above):
// installed until the main window exists; tests and tools derive from it.
class NullPresetsHost : public IPresetsHost
{
public:
    QString ApplicationFolder() const override;
    QString UserFolderPath() const override;
    bool AddonIsValid(int slot) const override { return false; }
    QString AddonGetPresetPrefix(int slot) const override { return QString(); }
    QString ReplaceStyleSheetCodes(const QString &styleSheet) const override { return styleSheet; }
    void Homepage() override;
    void FatalError(const QString &title, const QString &text, int code) override;
    bool AskSafetyQuestions() const override;
    void HandleStatistic(const QString &name, int n) override {}
    int ExecInputDialog(HDRInputDialog &dialog) override;
    int ExecDialog(QDialog &dialog) override;
    QString PathFromFolderSettings(const QString &key) const override { return QString(); }
    QString OptionsPath(EPath which) const override;
    bool IsPreviewMode() const override;
    void TogglePreviewModeButton() override {}
    bool SaveImageFile(const QString &path, const unsigned short *rgb48, int quality, int width, int height) override;
    QString MasterCameraModel() const override { return QString(); }
    int MasterIsoSpeed() const override { return 0; }
    void OpenLocalFile(const QString &path) override;
    int RunPictureBrowser(const QVector<SPresetPicture> &pictures, const QStringList &names,
                          int referenceSlot) override
    {
        return -1;
    }
};

// The installed host, or the null one; never null.
IPresetsHost *GetPresetsHost();
// Installs host (borrowed; the caller removes it with null before deleting it).
void SetPresetsHost(IPresetsHost *host);

// The maker's web site.
QString PresetsHomepageAddress();

#endif
