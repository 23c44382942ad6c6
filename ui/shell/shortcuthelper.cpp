#include "ui/shell/shortcuthelper.h"

#include "platform/paths.h"
#include "ui/widgets/helpermath.h"

#include <QMetaEnum>
#include <QSettings>
#include <QShortcut>
#include <QStringList>
#include <QWidget>

#include <cstdio>

namespace {

const QString kStandardKeyPrefix = QStringLiteral("QKeySequence::");
const QString kKeyPrefix = QStringLiteral("Qt::");

Qt::KeyboardModifiers ModifiersOf(CShortcutHelper::EModifier modifier)
{
    switch (modifier) {
    case CShortcutHelper::MODIFIER_SHIFT:
        return Qt::ShiftModifier;
    case CShortcutHelper::MODIFIER_CTRL:
        return Qt::ControlModifier;
    default:
        return Qt::NoModifier;
    }
}

// A sequence that names a key for every step. Text that Qt cannot read parses
// to Qt::Key_unknown, which no key press ever matches.
bool NamesKeys(const QKeySequence &sequence)
{
    if (sequence.isEmpty())
        return false;
    for (int i = 0; i < sequence.count(); ++i) {
        if (sequence[i].key() == Qt::Key_unknown)
            return false;
    }
    return true;
}

void PrintLatin1(const QString &line)
{
    std::fputs(line.toLatin1().constData(), stdout);
    std::fputc('\n', stdout);
}

} // namespace

CShortcutHelper::SCategoryEntry::~SCategoryEntry() { qDeleteAll(vecKeys); }

QString CShortcutHelper::ShippedFilePath()
{
    return Platform::contentsFolder() + QStringLiteral("/settings/shortcuts.ini");
}

CShortcutHelper::CShortcutHelper(const QString &path)
    : m_pSettings(std::make_unique<QSettings>(path, QSettings::IniFormat))
{
}

CShortcutHelper::~CShortcutHelper() { DestroyShortcutList(); }

void CShortcutHelper::SetCategory(const QString &category) { m_strCategory = category; }

QKeySequence CShortcutHelper::GetShortcut(const QString &name, EModifier modifier)
{
    if (m_strCategory.isEmpty())
        return QKeySequence();
    const QString key = QStringLiteral("%1/%2").arg(m_strCategory, name);
    if (!m_pSettings->contains(key))
        return QKeySequence();
    // An unquoted value with commas ("Ctrl+K, Ctrl+C") comes back as a list.
    const QVariant stored = m_pSettings->value(key);
    const QString value = stored.typeId() == QMetaType::QStringList
                              ? stored.toStringList().join(QStringLiteral(", "))
                              : stored.toString();
    if (value.isEmpty())
        return QKeySequence();

    QKeySequence sequence;
    if (value.startsWith(kStandardKeyPrefix)) {
        // The platform's binding; the modifier does not apply.
        sequence = QKeySequence(TranslateStandardKey(value.mid(kStandardKeyPrefix.size())));
    } else if (value.startsWith(kKeyPrefix)) {
        // The modifier is added to the key code as it stands: a name the
        // table does not know (code 0) leaves the bare modifier, or nothing
        // without one.
        const int code = TranslateKey(value.mid(kKeyPrefix.size()));
        sequence = QKeySequence(QKeyCombination(ModifiersOf(modifier), Qt::Key(code)));
    } else {
        QString text = value;
        if (modifier == MODIFIER_SHIFT || modifier == MODIFIER_CTRL) {
            // "Shift+" or "Ctrl+" in front of the entry's own text.
            const QKeySequence alone(QKeyCombination(ModifiersOf(modifier), Qt::Key(0)));
            text = QStringLiteral("%1%2").arg(alone.toString(QKeySequence::PortableText), value);
        }
        sequence = QKeySequence(text, QKeySequence::PortableText);
    }
    if (!NamesKeys(sequence))
        return QKeySequence();
    AddShortcutToList(name, sequence);
    return sequence;
}

QShortcut *CShortcutHelper::CreateShortcut(QWidget *widget, const QString &name, EModifier modifier)
{
    if (!widget)
        return nullptr;
    const QKeySequence sequence = GetShortcut(name, modifier);
    if (sequence.isEmpty())
        return nullptr;
    auto *shortcut = new QShortcut(sequence, widget);
    shortcut->setContext(Qt::WindowShortcut);
    return shortcut;
}

void CShortcutHelper::AddShortcutToList(const QString &name, const QKeySequence &sequence)
{
    if (m_strCategory.isEmpty() || name.isEmpty() || sequence.isEmpty())
        return;
    SCategoryEntry *category = FindCategory(m_strCategory);
    if (!category) {
        category = new SCategoryEntry;
        category->strName = m_strCategory;
        m_vecCategories.append(category);
    }
    SKeyEntry *key = FindKey(category, name);
    if (!key) {
        key = new SKeyEntry;
        key->strName = name;
        category->vecKeys.append(key);
    }
    if (!key->vecSequences.contains(sequence))
        key->vecSequences.append(sequence);
}

QKeySequence CShortcutHelper::GetShortcut(const QString &category, const QString &name, int index) const
{
    const SKeyEntry *key = FindKey(FindCategory(category), name);
    if (!key || !Helper::MathIsIndexValid(index, int(key->vecSequences.size())))
        return QKeySequence();
    return key->vecSequences.at(index);
}

int CShortcutHelper::GetNumberOfShortcuts(const QString &category, const QString &name) const
{
    const SKeyEntry *key = FindKey(FindCategory(category), name);
    return key ? int(key->vecSequences.size()) : 0;
}

CShortcutHelper::SCategoryEntry *CShortcutHelper::FindCategory(const QString &category) const
{
    for (SCategoryEntry *entry : m_vecCategories) {
        if (entry->strName == category)
            return entry;
    }
    return nullptr;
}

CShortcutHelper::SKeyEntry *CShortcutHelper::FindKey(const SCategoryEntry *category, const QString &name) const
{
    if (!category)
        return nullptr;
    for (SKeyEntry *entry : category->vecKeys) {
        if (entry->strName == name)
            return entry;
    }
    return nullptr;
}

void CShortcutHelper::DestroyShortcutList()
{
    qDeleteAll(m_vecCategories);
    m_vecCategories.clear();
}

void CShortcutHelper::PrintShortcutList() const
{
    PrintLatin1(QString());
    PrintLatin1(QStringLiteral("List of registered shortcuts"));
    for (const SCategoryEntry *category : m_vecCategories) {
        PrintLatin1(QString());
        PrintLatin1(category->strName);
        for (const SKeyEntry *key : category->vecKeys) {
            PrintLatin1(QStringLiteral("  ") + key->strName);
            for (const QKeySequence &sequence : key->vecSequences)
                PrintLatin1(QStringLiteral("    ") + sequence.toString(QKeySequence::PortableText));
        }
    }
    PrintLatin1(QString());
    std::fflush(stdout);
}

QKeySequence::StandardKey CShortcutHelper::TranslateStandardKey(const QString &name) const
{
    // The enumerators HelpContents (1) to Quit (65) by their exact names.
    const QMetaEnum keys = QMetaEnum::fromType<QKeySequence::StandardKey>();
    for (int value = QKeySequence::HelpContents; value <= QKeySequence::Quit; ++value) {
        if (name == QLatin1String(keys.valueToKey(value)))
            return QKeySequence::StandardKey(value);
    }
    return QKeySequence::UnknownKey;
}

int CShortcutHelper::TranslateKey(const QString &name) const
{
    static const struct {
        const char *name;
        Qt::Key key;
    } keys[] = {
        {"Key_Left", Qt::Key_Left}, {"Key_Right", Qt::Key_Right}, {"Key_Up", Qt::Key_Up},
        {"Key_Down", Qt::Key_Down}, {"Key_Plus", Qt::Key_Plus},   {"Key_Minus", Qt::Key_Minus},
        {"Key_Space", Qt::Key_Space}, {"Key_Enter", Qt::Key_Enter},
    };
    for (const auto &entry : keys) {
        if (name == QLatin1String(entry.name))
            return entry.key;
    }
    return 0;
}
