// Keyboard shortcuts are not compiled into the program: they are read from
// settings/shortcuts.ini beside the executable's folder, one INI group per
// window (category) and one key per shortcut name. Each value is
// - "QKeySequence::" and the name of a standard key (Open, ZoomIn, ...): the
//   platform's binding of that key;
// - "Qt::" and one of Key_Left, Key_Right, Key_Up, Key_Down, Key_Plus,
//   Key_Minus, Key_Space, Key_Enter: that key, with the caller's modifier;
// - anything else: a key sequence in Qt's portable text ("F5", "Ctrl+Shift+Z"),
//   with the caller's modifier put in front.
// A caller that wants one action at several step sizes reads the same name
// once per modifier: one entry then gives the plain, the Shift and the Ctrl
// variant.
//
// The main window makes one registry during its shortcut set-up; every window
// switches it to its own category and creates its shortcuts. The registry
// records every sequence it hands out, so that the shortcut list window can
// print them by category afterwards. A missing file, category or name, an
// empty value or one that names no key leaves the shortcut out.
#ifndef TAVINOR_UI_SHELL_SHORTCUTHELPER_H
#define TAVINOR_UI_SHELL_SHORTCUTHELPER_H

#include <QKeySequence>
#include <QString>
#include <QVector>

#include <memory>

class QSettings;
class QShortcut;
class QWidget;

class CShortcutHelper
{
public:
    enum EModifier { MODIFIER_NONE = 0, MODIFIER_SHIFT = 1, MODIFIER_CTRL = 2 };

    struct SKeyEntry {
        QString strName;
        QVector<QKeySequence> vecSequences; // no duplicates, in recorded order
    };

    struct SCategoryEntry {
        SCategoryEntry() = default;
        ~SCategoryEntry();
        SCategoryEntry(const SCategoryEntry &) = delete;
        SCategoryEntry &operator=(const SCategoryEntry &) = delete;

        QString strName;
        QVector<SKeyEntry *> vecKeys; // owned, in first-recorded order
    };

    // The shipped file: settings/shortcuts.ini beside the executable's folder.
    static QString ShippedFilePath();

    explicit CShortcutHelper(const QString &path);
    ~CShortcutHelper();
    CShortcutHelper(const CShortcutHelper &) = delete;
    CShortcutHelper &operator=(const CShortcutHelper &) = delete;

    // The INI group of every lookup; nothing is found while it is empty.
    void SetCategory(const QString &category);
    const QString &Category() const { return m_strCategory; }

    // The sequence of name in the current category (see above) and records it;
    // empty when the entry is missing or names no key.
    QKeySequence GetShortcut(const QString &name, EModifier modifier = MODIFIER_NONE);
    // A window shortcut of widget (its child) for GetShortcut(name, modifier);
    // null when that is empty. The caller connects activated().
    QShortcut *CreateShortcut(QWidget *widget, const QString &name, EModifier modifier = MODIFIER_NONE);
    // Records sequence under name in the current category, once.
    void AddShortcutToList(const QString &name, const QKeySequence &sequence);

    // The index-th recorded sequence; empty when there is none.
    QKeySequence GetShortcut(const QString &category, const QString &name, int index) const;
    int GetNumberOfShortcuts(const QString &category, const QString &name) const;
    const QVector<SCategoryEntry *> &Categories() const { return m_vecCategories; }
    SCategoryEntry *FindCategory(const QString &category) const;
    SKeyEntry *FindKey(const SCategoryEntry *category, const QString &name) const;
    void DestroyShortcutList();
    // Writes the recorded list to standard output.
    void PrintShortcutList() const;

    // The standard key of that enumerator name (HelpContents .. Quit, exact
    // case); UnknownKey for any other name.
    QKeySequence::StandardKey TranslateStandardKey(const QString &name) const;
    // The key code of "Key_Left" and its seven siblings; 0 for any other name.
    int TranslateKey(const QString &name) const;

private:
    std::unique_ptr<QSettings> m_pSettings;
    QString m_strCategory;
    QVector<SCategoryEntry *> m_vecCategories; // owned
};

#endif
