// The shortcut list window: every keyboard shortcut in force as a read-only
// HTML page grouped by window, with an export of the page to the web browser
// (shortcuts.html in the per-user folder).
//
// The page is built once at start-up from the shortcut registry, after the
// main window and the editor windows have taken their keys from it, so that
// it lists the keys really assigned. Its categories and rows are fixed here;
// only the keys come from the registry. A row without a key is left out, a
// category heading always stays.
#ifndef TAVINOR_UI_WINDOWS_SHORTCUTWINDOW_H
#define TAVINOR_UI_WINDOWS_SHORTCUTWINDOW_H

#include "ui/widgets/infodialog.h"

class CShortcutHelper;
class QKeySequence;
class QPushButton;
class QTextBrowser;

class HDRShortcutWindow : public HDRInfoDialog
{
    Q_OBJECT

public:
    explicit HDRShortcutWindow(QWidget *parent = nullptr);
    ~HDRShortcutWindow() override;

    // Rebuilds the page from the registry and shows it. A null registry only
    // empties the page text; the view keeps what it shows.
    void CreateText(CShortcutHelper *helper);
    // Appends the row of (category, name) when the registry recorded a key
    // for it: the label, then every key, in recording order.
    void AddShortcutEntryToText(QString category, QString name, QString label, CShortcutHelper *helper);
    // Closes the window as if cancelled.
    void CloseControlled();

    // A key sequence as the page shows it: the portable text with blanks in
    // place of the modifiers' "+" and the key names in the translations' words.
    static QString KeySequenceText(const QKeySequence &sequence);

    QPushButton *m_pBrowserButton = nullptr;
    QPushButton *m_pConfirmButton = nullptr;
    QTextBrowser *m_pTextBrowser = nullptr;
    QString m_strText;
    int m_iTextWidth = 0;
    int m_iTextHeight = 0;

public slots:
    void browserClicked();
    void confirmClicked();
    // The plain dialog's done: the window has no help area.
    void done(int r) override;

protected:
    void showEvent(QShowEvent *event) override;
};

#endif
