#include "ui/widgets/dialogbase.h"

#include "ui/widgets/infodialog.h"
#include "ui/widgets/widgethost.h"
#include "ui/widgets/widgetlog.h"

#include "core/programsettings.h"

#include <QCoreApplication>

namespace GUI {

namespace {

const char *resultName(int result)
{
    switch (result) {
    case CDialog::eACCEPTED:
        return "eACCEPTED";
    case CDialog::eREJECTED:
        return "eREJECTED";
    default:
        return "eCONTROLLED_CLOSED";
    }
}

} // namespace

int CDialog::Show()
{
    m_bControlledClose = false;
    const int code = exec();
    int result = eCONTROLLED_CLOSED;
    if (!m_bControlledClose && code == QDialog::Accepted)
        result = eACCEPTED;
    else if (!m_bControlledClose && code == QDialog::Rejected)
        result = eREJECTED;
    LogLine(QStringLiteral("GUI::CDialog::Show() -> Return value: %1").arg(QLatin1String(resultName(result))));
    return result;
}

void CDialog::CloseControlled()
{
    if (!isVisible())
        return;
    m_bControlledClose = true;
    reject();
    LogLine(QStringLiteral("GUI::CDialog::CloseControlled() -> Window closed."));
}

void Warning(QWidget *parent, const QString &title, const QString &text, bool bShow)
{
    if (!bShow)
        return;
    HDRMessageBox box(parent, QMessageBox::Warning, title, text, QString(),
                      QCoreApplication::translate("GUI", "Ok"));
    GetWidgetHost()->ExecMessageBox(box);
}

bool SecurityQuery(QWidget *parent, const QString &title, const QString &text, const QString &yesText,
                   const QString &noText, bool bAsk, bool bUseOption)
{
    if (!bAsk)
        return true;
    // Without the settings dialog the question is asked.
    const IProgramSettings *settings = ProgramSettings::get();
    const bool askAlways = !settings || settings->AskSafetyQuestions();
    if (askAlways || !bUseOption) {
        HDRMessageBox box(parent, QMessageBox::Question, title, text, yesText, noText);
        GetWidgetHost()->ExecMessageBox(box);
        return box.YesClicked();
    }
    LogLine(QStringLiteral("GUI::SecurityQuery() -> Security query suppressed."));
    return true;
}

} // namespace GUI
