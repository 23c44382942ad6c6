// The modal-dialog base of the full-screen editors and the two message
// helpers the editors and docks share.
//
// CDialog::Show() runs the dialog and tells whether it was accepted, rejected
// by the user (closing the window counts as rejected) or closed by the
// program through CloseControlled(), for example when a new project starts
// while an editor is open.
//
// Warning() shows a warning with one "Ok" button; SecurityQuery() asks a
// yes/no safety question, which the user can switch off in the program
// settings (then it answers yes without asking). Both run their box through
// the widget host, so tests answer them.
#ifndef TAVINOR_UI_WIDGETS_DIALOGBASE_H
#define TAVINOR_UI_WIDGETS_DIALOGBASE_H

#include <QDialog>
#include <QString>

namespace GUI {

class CDialog : public QDialog
{
    Q_OBJECT

public:
    enum EResult { eACCEPTED = 0, eREJECTED = 1, eCONTROLLED_CLOSED = 2 };

    explicit CDialog(QWidget *parent = nullptr) : QDialog(parent) {}

    // Runs the dialog modally and maps its outcome; an unknown result code
    // counts as closed by the program.
    int Show();
    // Only while the dialog is shown: rejects it as closed by the program.
    void CloseControlled();

private:
    bool m_bControlledClose = false;
};

// A modal warning box with the title, the text and one "Ok" button; nothing
// when bShow is false.
void Warning(QWidget *parent, const QString &title, const QString &text, bool bShow = true);

// True (yes) or false. bAsk false: true without asking. Asked when the
// settings' safety questions are on or bUseOption is false; an empty yes
// text leaves only the no button (the default), so the answer is no.
// Otherwise the suppression is logged and the answer is yes.
bool SecurityQuery(QWidget *parent, const QString &title, const QString &text, const QString &yesText,
                   const QString &noText, bool bAsk = true, bool bUseOption = true);

} // namespace GUI

#endif
