// What the preset browser asks of the main window. The browser sits below the
// main window and never includes it; the main window installs a host once it
// exists. Without one (tests, tools) the default host answers as if no main
// window and no add-on existed: presets are looked for beside the program,
// style tokens stay as written, and a fatal start-up error is shown in a
// critical box before the process ends. Every call is safe at any time.
#ifndef TAVINOR_UI_PRESETS_PRESETSHOST_H
#define TAVINOR_UI_PRESETS_PRESETSHOST_H

#include <QString>

class IPresetsHost
{
public:
    virtual ~IPresetsHost() = default;

    // The folder of the running executable (its "bin" folder).
    virtual QString ApplicationFolder() const;
    // The per-user folder, ending with "/" (the widget host's answer).
    virtual QString UserFolderPath() const;
    // Add-on slot 0..127: valid, and the file-name prefix of its presets.
    virtual bool AddonIsValid(int slot) const { return false; }
    virtual QString AddonGetPresetPrefix(int slot) const { return QString(); }
    // Replaces the style tokens (#STYLE_...) of a style sheet.
    virtual QString ReplaceStyleSheetCodes(const QString &styleSheet) const { return styleSheet; }
    // Opens the maker's web page in the default browser.
    virtual void Homepage();
    // Shows a critical message without parent and ends the process with code.
    virtual void FatalError(const QString &title, const QString &text, int code);
};

// The installed host, or the default one; never null.
IPresetsHost *GetPresetsHost();
// Installs host (borrowed; the caller removes it with null before deleting it).
void SetPresetsHost(IPresetsHost *host);

#endif
