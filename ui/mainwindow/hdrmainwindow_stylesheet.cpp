// The colour scheme of the window: the style-sheet tokens of every window
// replaced for the current scheme, the application style sheet, and the
// styles of the send-to menu and the red and green action buttons.
#include "ui/mainwindow/hdrmainwindow.h"

#include "core/progressservices.h"
#include "core/stylesheetcodes.h"
#include "ui/widgets/infodialog.h"
#include "ui/widgets/linkopening.h"

#include <QColor>
#include <QFile>
#include <QMenu>
#include <QPushButton>

namespace {

const char *const kSendToMenuStyle =
    "QMenu { background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #STYLE_BACKGROUND+3, stop: 1 "
    "#STYLE_BACKGROUND+2); font: bold 11px; border: 1px solid #STYLE_BORDERCOLOR; color: #STYLE_TEXTCOLOR; } "
    "QMenu::item { spacing: 25px; padding: 8px 40px 8px 40px; border: 1px solid transparent; color: "
    "#STYLE_TEXTCOLOR; } QMenu::item:selected { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
    "#STYLE_MAINCOLOR-1, stop: 1 #STYLE_MAINCOLOR); color: #STYLE_TEXTCOLOR; }";

// The action buttons; NORMAL_START and NORMAL_END are the normal state's gradient.
const char *const kActionButtonStyle =
    "QPushButton { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #NORMAL_START, stop: 1 "
    "#NORMAL_END); border: 1px solid qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #1f1f1f, stop: 1 "
    "#3f3f3f); border-radius: STYLE_BORDERRADIUS-1; color: #STYLE_TEXTCOLOR+1; }QPushButton:disabled { "
    "background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BACKGROUND+4, stop: 1 "
    "#STYLE_BACKGROUND+5); border: 1px solid qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
    "#STYLE_BORDERCOLOR+1, stop: 1 #STYLE_BORDERCOLOR+3); border-radius: STYLE_BORDERRADIUS-1; color: "
    "#STYLE_TEXTCOLOR-4; }QPushButton:hover { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: "
    "0 #STYLE_MAINCOLOR, stop: 1 #STYLE_MAINCOLOR+1); border: 1px solid #STYLE_MAINCOLOR+3; border-radius: "
    "STYLE_BORDERRADIUS-1; color: #STYLE_TEXTCOLOR+1; }QPushButton:hover:checked { background-color: "
    "qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR+1, stop: 1 #STYLE_MAINCOLOR+3); border: "
    "1px solid #STYLE_MAINCOLOR+3; border-radius: STYLE_BORDERRADIUS-1;  color: #STYLE_TEXTCOLOR+1; "
    "}QPushButton:checked { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
    "#STYLE_MAINCOLOR, stop: 1 #STYLE_MAINCOLOR+1); border: 1px solid #STYLE_MAINCOLOR; border-radius: "
    "STYLE_BORDERRADIUS-1;  color: #STYLE_TEXTCOLOR+1; }QPushButton:pressed { background-color: "
    "qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_MAINCOLOR-2, stop: 1 #STYLE_MAINCOLOR-1); border: "
    "1px solid qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BORDERCOLOR+1, stop: 1 "
    "#STYLE_BORDERCOLOR+3); border-radius: STYLE_BORDERRADIUS-1;  color: #STYLE_TEXTCOLOR+1; }";

// The progress window and every other window asking the progress services
// get the scheme of the main window while one exists.
bool ReplaceWithMainWindowScheme(QString &sheet)
{
    if (!g_pHDRMainWindow)
        return false;
    sheet = g_pHDRMainWindow->ReplaceStyleSheetCodes(sheet, 0);
    return true;
}

} // namespace

QString HDRMainWindow::RGBToHexString(int r, int g, int b, float factor)
{
    return StyleSheetCodes::RGBToHexString(r, g, b, factor);
}

QString HDRMainWindow::ReplaceStyleSheetCodefromColor(QString text, int r, int g, int b, bool border, int groups)
{
    return StyleSheetCodes::ReplaceFromColor(std::move(text), r, g, b, border, groups);
}

QString HDRMainWindow::ReplaceStyleSheetCodes(QString text, int)
{
    const StyleSheetCodes::SScheme scheme = StyleSheetCodes::SchemeOf(m_iStyleCode, m_iStyleColor, m_bStyleBorder);
    text = ReplaceStyleSheetCodefromColor(std::move(text), scheme.r, scheme.g, scheme.b, scheme.border,
                                          StyleSheetCodes::eALL);
    return StyleSheetCodes::ReplaceFontSizes(std::move(text), m_iStyleFontSize);
}

QString HDRMainWindow::ReplaceStyleSheetCodes(const QString &sheet) const
{
    return const_cast<HDRMainWindow *>(this)->ReplaceStyleSheetCodes(sheet, 0);
}

void HDRMainWindow::setStyleSheetFromCSS()
{
    ProgressServices::setStyleSheetReplacer(&ReplaceWithMainWindowScheme);
    QFile file(QStringLiteral(":/styles/style_flat.css"));
    if (!file.open(QIODevice::ReadOnly))
        return;
    // The sheet is UTF-8 text and stays Unicode all the way.
    const QString sheet = QString::fromUtf8(file.readAll());
    file.close();
    setStyleSheet(ReplaceStyleSheetCodes(sheet, 0));
    GUI::SetLinkColour(QColor(ReplaceStyleSheetCodes(QStringLiteral("#STYLE_LINKCOLOR"), 0)));
}

void HDRMainWindow::SetStylesheetSendResultImageToMenu()
{
    if (m_pSendToMenu)
        m_pSendToMenu->setStyleSheet(ReplaceStyleSheetCodes(QLatin1String(kSendToMenuStyle), 0));
}

void HDRMainWindow::SetNoticeBoxStyle(HDRMessageBox &box)
{
    box.setStyleSheet(QStringLiteral("QPushButton {min-width:90px; min-height: 25px}"));
}

// The action button template with its normal state's gradient.
static QString ActionButtonSheet(const char *start, const char *end)
{
    QString sheet = QLatin1String(kActionButtonStyle);
    sheet.replace(QLatin1String("NORMAL_START"), QLatin1String(start));
    sheet.replace(QLatin1String("NORMAL_END"), QLatin1String(end));
    return sheet;
}

void HDRMainWindow::SetButtonStyleRed(QPushButton *button)
{
    if (button)
        button->setStyleSheet(ReplaceStyleSheetCodes(ActionButtonSheet("8f6f6f", "7f5f5f"), 0));
}

void HDRMainWindow::SetButtonStyleGreen(QPushButton *button)
{
    if (button)
        button->setStyleSheet(ReplaceStyleSheetCodes(ActionButtonSheet("6f8f6f", "5f7f5f"), 0));
}
