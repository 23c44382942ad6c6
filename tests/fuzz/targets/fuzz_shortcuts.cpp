// shortcuts.ini: every category and name the file holds is asked for with
// each modifier, as the windows ask, and made into a window shortcut.
#include "fuzzsupport.h"

#include "ui/shell/shortcuthelper.h"

#include <QSettings>
#include <QShortcut>
#include <QWidget>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzSupport::Start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = FuzzSupport::Scratch() + QStringLiteral("/shortcuts.ini");
    FuzzSupport::Write(path, QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));

    QStringList categories;
    {
        QSettings file(path, QSettings::IniFormat);
        categories = file.childGroups();
        categories << QStringLiteral("MainWindow");
    }
    QWidget window;
    CShortcutHelper helper(path);
    int handedOut = 0;
    for (const QString &category : categories) {
        QStringList names;
        {
            QSettings file(path, QSettings::IniFormat);
            file.beginGroup(category);
            names = file.childKeys();
        }
        names << QStringLiteral("Open");
        helper.SetCategory(category);
        for (const QString &name : names) {
            for (auto modifier : {CShortcutHelper::MODIFIER_NONE, CShortcutHelper::MODIFIER_SHIFT,
                                  CShortcutHelper::MODIFIER_CTRL}) {
                const QKeySequence sequence = helper.GetShortcut(name, modifier);
                if (!sequence.isEmpty()) {
                    ++handedOut;
                    FUZZ_CHECK(helper.GetNumberOfShortcuts(category, name) >= 1);
                }
                if (QShortcut *shortcut = helper.CreateShortcut(&window, name, modifier))
                    FUZZ_CHECK(shortcut->key() == sequence);
            }
            const int count = helper.GetNumberOfShortcuts(category, name);
            FUZZ_CHECK(count >= 0 && count <= 3);
            for (int i = 0; i <= count; ++i)
                FUZZ_CHECK(helper.GetShortcut(category, name, i).isEmpty() == (i == count));
        }
    }
    FUZZ_CHECK(handedOut == 0 || !helper.Categories().isEmpty());
    return 0;
}
