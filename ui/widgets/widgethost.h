// What the widget library and the application object ask of the main window
// and its docks. The widget folders sit below the main window and never
// include it; the main window installs a host once it exists.
//
// Until then, and in tests and tools without a main window, the default host
// answers as if no main window existed: no document is interpreted, no
// project is saved, and the crash message is shown in a plain message box.
// Every call is safe at any time.
#ifndef TAVINOR_UI_WIDGETS_WIDGETHOST_H
#define TAVINOR_UI_WIDGETS_WIDGETHOST_H

#include <QString>

class IWidgetHost
{
public:
    virtual ~IWidgetHost() = default;

    // --- main window ----------------------------------------------------------
    // The main window exists: documents go to it instead of waiting for start-up.
    virtual bool HasMainWindow() const { return false; }
    // Opens what the text names (a path, an image list, a project, a hand-off
    // file or a "-rawdevelopment " request). bStartDocument is true only for
    // the document handed over by the start-up sequence.
    virtual void InterpretReceivedMessage(const QString &message, bool bStartDocument) {}
    // Saves the open project under path; false when nothing was saved (the
    // main window refuses while its project-save action is disabled).
    virtual bool SaveProjectFromFilePath(const QString &path) { return false; }

    // --- application object ---------------------------------------------------
    // Shows the crash guard's message modally and returns when it is closed.
    // The default is a box without parent, title or icon, with one OK button.
    virtual void ShowCrashMessage(const QString &text);
};

// The installed host, or the default one; never null.
IWidgetHost *GetWidgetHost();
// Installs host (borrowed; the caller removes it with null before deleting it).
void SetWidgetHost(IWidgetHost *host);

#endif
