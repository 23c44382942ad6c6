#include "core/progressservices.h"

#include "core/programsettings.h"

#include <QColor>
#include <QHash>
#include <QRegularExpression>

int IProgressServices::progressBarSetting() const
{
    const IProgramSettings *settings = ProgramSettings::get();
    return settings ? settings->ProgressBarSetting() : eNoSettingsDialog;
}

// The standard dark colour scheme. A token is "STYLE_NAME" with an optional
// shade step "+n" or "-n" (n steps of 8 per channel lighter or darker).
QString IProgressServices::replaceStyleSheetCodes(const QString &styleSheet) const
{
    static const QHash<QString, QString> scheme = {
        {QStringLiteral("BACKGROUND"), QStringLiteral("2E2E2E")},
        {QStringLiteral("MAINCOLOR"), QStringLiteral("5E5E5E")},
        {QStringLiteral("BORDERCOLOR"), QStringLiteral("3F3F3F")},
        {QStringLiteral("PROBARTEXTCOL"), QStringLiteral("E0E0E0")},
        {QStringLiteral("TEXTCOLOR"), QStringLiteral("D0D0D0")},
        {QStringLiteral("BORDERRADIUS"), QStringLiteral("4")},
        {QStringLiteral("SELECTCOLOR"), QStringLiteral("F0A020")},
        {QStringLiteral("FONTSIZE"), QStringLiteral("11")},
    };
    static const QRegularExpression token(QStringLiteral("STYLE_([A-Z]+)([+-]\\d+)?"));

    QString out;
    qsizetype last = 0;
    auto it = token.globalMatch(styleSheet);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        out += QStringView(styleSheet).mid(last, m.capturedStart() - last);
        last = m.capturedEnd();
        const auto found = scheme.constFind(m.captured(1));
        if (found == scheme.constEnd()) {
            out += m.captured(0);
            continue;
        }
        const int steps = m.captured(2).isEmpty() ? 0 : m.captured(2).toInt();
        const QColor base(QLatin1Char('#') + *found);
        if (base.isValid() && found->size() == 6) {
            auto shade = [steps](int c) { return qBound(0, c + steps * 8, 255); };
            const QColor c(shade(base.red()), shade(base.green()), shade(base.blue()));
            out += c.name().mid(1).toUpper();
        } else {
            // A number (radius, size): the step is added to it.
            out += QString::number(found->toInt() + steps);
        }
    }
    out += QStringView(styleSheet).mid(last);
    return out;
}

void IProgressServices::waitingForContinue(HDRProgressWindow &) {}

namespace ProgressServices {

static IProgressServices s_default;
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
