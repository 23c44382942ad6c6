// What the progress scope asks of the rest of the application: the progress
// choice of the settings dialog, the style-sheet colour tokens of the main
// window, and the wait for the user after an error. The default provider
// (NullProgressServices) answers as if no settings dialog existed yet, with
// the standard colour scheme; the settings dialog and the main window install
// their own, and tests derive their fakes from the default provider.
#ifndef TAVINOR_PROGRESSSERVICES_H
#define TAVINOR_PROGRESSSERVICES_H

#include <QString>

class HDRProgressWindow;

class IProgressServices
{
public:
    // Answers of progressBarSetting() besides the combo's index 0..3.
    static constexpr int eNoSettingsDialog = -2; // the caller's delay holds
    static constexpr int eNoProgressChoice = -1; // dialog without the choice: 500 ms

    // Items of the settings dialog's progress choice.
    static constexpr int eProgressNever = 0;
    static constexpr int eProgressAfterHalfSecond = 1;
    static constexpr int eProgressAfterOneSecond = 2;
    static constexpr int eProgressAlways = 3;

    virtual ~IProgressServices() = default;

    // Current index of the progress choice ("ProgressBar/m_pProgressBarComboBox");
    // the default asks the registered settings dialog.
    virtual int progressBarSetting() const = 0;
    // The style sheet with every STYLE_ token replaced by the colour scheme.
    virtual QString replaceStyleSheetCodes(const QString &styleSheet) const = 0;
    // Called every 50 ms while the end of a scope waits for Continue after an
    // error; the window shows the log and its Continue button. The user
    // answers through the button, so the default does nothing.
    virtual void waitingForContinue(HDRProgressWindow &window) = 0;
};

// The default provider: the registered settings dialog's choice (none: the
// caller's delay), the standard colour scheme or the main window's token
// routine, and no wait of its own for Continue. Tests derive from it.
class NullProgressServices : public IProgressServices
{
public:
    int progressBarSetting() const override;
    QString replaceStyleSheetCodes(const QString &styleSheet) const override;
    void waitingForContinue(HDRProgressWindow &window) override;
};

namespace ProgressServices {

IProgressServices &get();
// Installs a provider (not owned); null restores the default.
void set(IProgressServices *services);

// The main window's token routine: while one is installed and answers
// (returns true), the default provider's replaceStyleSheetCodes uses it in
// place of the standard scheme. Null removes it.
using StyleSheetReplacer = bool (*)(QString &styleSheet);
void setStyleSheetReplacer(StyleSheetReplacer replacer);
StyleSheetReplacer styleSheetReplacer();

// Delay before the window shows, from the setting and the caller's delay.
unsigned int delayFor(int setting, unsigned int requestedDelay);

} // namespace ProgressServices

#endif
