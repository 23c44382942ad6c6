// The base of every tool window, and the small dialog wrappers used all over
// the application.
//
// HDRInfoDialog: window-modal, fixed size, title and close button only. A
// subclass puts its content into m_pMainLayout and may call CreateInfoArea()
// last in its constructor: a help browser on the right shows the information
// dock's help text while the dock itself is hidden. Whether the help shows
// follows the main window's show-information action; closing the window
// hands the state back. The main window is reached through the widget host.
#ifndef TAVINOR_UI_WIDGETS_INFODIALOG_H
#define TAVINOR_UI_WIDGETS_INFODIALOG_H

#include <QDialog>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QTextBrowser>
#include <QVBoxLayout>

class QPushButton;

// A text browser without a context menu.
class _QTextBrowser : public QTextBrowser
{
public:
    using QTextBrowser::QTextBrowser;

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
};

class HDRInfoDialog : public QDialog
{
    Q_OBJECT

public:
    explicit HDRInfoDialog(QWidget *parent = nullptr);

    // Appends the separator, the (hidden) help button and the help browser to
    // the right of the content. showInfo(bool) goes to the parent's slot
    // showInfoClickedExternal(bool) when it has one, else to the host.
    void CreateInfoArea();
    // Fits the window to its content; with centre, also centres it on the
    // main window (half sizes rounded toward zero).
    void Resize(bool centre);

signals:
    void showInfo(bool bShow);

public slots:
    // Hands the help button's state to the show-information action, then closes.
    void done(int r) override;
    // Shows or hides the help browser with the help button.
    void infoButtonClicked();

protected:
    // Copies the help text and the action's state into the information area,
    // hides the information dock and centres the window.
    void showEvent(QShowEvent *event) override;

    QHBoxLayout *m_pMainLayout = nullptr;
    // The information area exists only after CreateInfoArea().
    QVBoxLayout *m_pInfoLayout = nullptr;
    QPushButton *m_pInfoButton = nullptr;
    _QTextBrowser *m_pInfoBrowser = nullptr;
};

// A notice (empty yes text: one button, the no button) or a yes/no question
// whose default is the no button. Callers run it with exec().
class HDRMessageBox : public QMessageBox
{
public:
    HDRMessageBox(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text,
                  const QString &yesText, const QString &noText);

    // The box has a yes button and it was the one clicked.
    bool YesClicked() const;
    // Makes the yes button the default (where yes is the expected answer).
    void SetYesIsStandardButton();

    QPushButton *m_pYesButton = nullptr; // null without a yes text
    QPushButton *m_pNoButton = nullptr;
};

// A one-line text input; callers run it with exec() and read textValue().
class HDRInputDialog : public QInputDialog
{
public:
    HDRInputDialog(QWidget *parent, const QString &title, const QString &label, const QString &defaultValue,
                   const QString &okText, const QString &cancelText);
};

// A file dialog with the plain dialog flag. Caption, folder, filter, file mode
// and option are accepted and not applied.
class HDRFileDialog : public QFileDialog
{
public:
    HDRFileDialog(QWidget *parent, const QString &caption, const QString &directory, const QString &filter,
                  QFileDialog::FileMode fileMode, QFileDialog::Options option);
};

#endif
