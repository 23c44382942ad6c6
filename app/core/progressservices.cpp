#include "core/progressservices.h"

#include "core/programsettings.h"
#include "core/stylesheetcodes.h"

int NullProgressServices::progressBarSetting() const
{
    const IProgramSettings *settings = ProgramSettings::get();
    return settings ? settings->ProgressBarSetting() : eNoSettingsDialog;
}

// The main window's scheme while it answers; otherwise the standard scheme
// ("StyleSheet 3", middle font size) through the same token table, without
// touching the engine's drawing colours.
QString NullProgressServices::replaceStyleSheetCodes(const QString &styleSheet) const
{
    QString replaced = styleSheet;
    if (ProgressServices::styleSheetReplacer() && ProgressServices::styleSheetReplacer()(replaced))
        return replaced;
    const StyleSheetCodes::SScheme scheme = StyleSheetCodes::SchemeOf(2, 0, false);
    replaced = StyleSheetCodes::ReplaceFromColor(styleSheet, scheme.r, scheme.g, scheme.b, scheme.border,
                                                 StyleSheetCodes::eALL & ~StyleSheetCodes::eENGINECOLORS);
    return StyleSheetCodes::ReplaceFontSizes(replaced, 1);
}

void NullProgressServices::waitingForContinue(HDRProgressWindow &) {}

namespace ProgressServices {

static StyleSheetReplacer s_styleSheetReplacer = nullptr;

StyleSheetReplacer styleSheetReplacer() { return s_styleSheetReplacer; }

void setStyleSheetReplacer(StyleSheetReplacer replacer) { s_styleSheetReplacer = replacer; }

static NullProgressServices s_default;
static IProgressServices *s_current = &s_default;

IProgressServices &get() { return *s_current; }

void set(IProgressServices *services) { s_current = services ? services : &s_default; }

unsigned int delayFor(int setting, unsigned int requestedDelay)
{
    switch (setting) {
    case IProgressServices::eNoSettingsDialog:
    case IProgressServices::eProgressAlways:
        return requestedDelay;
    case IProgressServices::eProgressAfterOneSecond:
        return 1000;
    default: // half a second, also for a dialog without the choice
        return 500;
    }
}

} // namespace ProgressServices
