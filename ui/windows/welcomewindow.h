// The welcome window: an HTML welcome text in a read-only browser, the box
// "Fenster immer anzeigen" and a close button. The box is kept as ShowAlways
// in welcome.ini in the per-user folder (beside the main window's Hash of the
// last downloaded welcome page); a missing key means ticked. Links of the
// text open in the web browser, web addresses only.
#ifndef TAVINOR_UI_WINDOWS_WELCOMEWINDOW_H
#define TAVINOR_UI_WINDOWS_WELCOMEWINDOW_H

#include "ui/widgets/infodialog.h"

class QCheckBox;
class QPushButton;
class QTextBrowser;

class HDRWelcomeWindow : public HDRInfoDialog
{
    Q_OBJECT

public:
    // strIniPath: the folder of welcome.ini, ending with its separator. The
    // box is read from the file at once and shown when bShowCheckBox is true.
    HDRWelcomeWindow(QString strText, QString strIniPath, bool bShowCheckBox, QWidget *parent = nullptr);
    ~HDRWelcomeWindow() override;

    void SetIniPath(QString strIniPath);
    // Adds to the text and shows the whole of it again.
    void AppendText(QString strText);
    // Sets the box from welcome.ini (ticked without the key) and prints
    // "WelcomeShowAlways " with 1 or 0 when the key was read.
    void ShowAlwaysFromSettings();
    // Writes the box to welcome.ini, keeping every other key; a failure
    // leaves one line on standard error.
    void ShowAlwaysToSettings();
    // Ticks the box and writes it (also while the window is hidden).
    void Reset();

    bool m_bShowCheckBox = true;
    QString m_strText;
    QString m_strIniPath;
    QCheckBox *m_pShowAlwaysCheckBox = nullptr;
    QPushButton *m_pConfirmButton = nullptr;
    QTextBrowser *m_pTextBrowser = nullptr;

public slots:
    void showAlwaysClicked();
    void confirmClicked();
    // Closes as a plain dialog (the window has no information area).
    void done(int r) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QString SettingsFile() const;
};

#endif
