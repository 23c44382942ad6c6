#include "ui/widgets/savefilename.h"

#include "ui/widgets/infodialog.h"
#include "ui/widgets/widgethost.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

namespace {

// The endings a filter names: ".tif" for "*.tif". Patterns that take any
// ending ("*", "*.*") or whole names give none.
QStringList FilterEndings(const QString &filter)
{
    const QString text = filter.trimmed();
    const int open = text.lastIndexOf(QLatin1Char('('));
    const int close = text.lastIndexOf(QLatin1Char(')'));
    const QString patterns = open >= 0 && close > open ? text.mid(open + 1, close - open - 1) : text;
    static const QRegularExpression kSeparators(QStringLiteral("[ ;]"));
    static const QRegularExpression kEnding(QStringLiteral("^\\*(\\.[^*?\\[\\]]+)$"));
    QStringList endings;
    for (const QString &pattern : patterns.split(kSeparators, Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch match = kEnding.match(pattern);
        if (match.hasMatch() && match.captured(1) != QLatin1String(".*"))
            endings << match.captured(1);
    }
    return endings;
}

// The name ends in what a person types as an ending.
bool HasTypedEnding(const QString &name)
{
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot <= 0)
        return false;
    const QString ending = name.mid(dot + 1);
    if (ending.isEmpty() || ending.size() > 5)
        return false;
    bool letter = false;
    for (const QChar c : ending) {
        if (c.unicode() > 127 || !c.isLetterOrNumber())
            return false;
        letter = letter || c.isLetter();
    }
    return letter;
}

} // namespace

QString CompleteSaveFileName(const QString &path, const QString &filters, const QString &selectedFilter)
{
    const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    if (name.isEmpty())
        return path;
    const QStringList list = filters.split(QStringLiteral(";;"));
    for (const QString &filter : list)
        for (const QString &ending : FilterEndings(filter))
            if (name.endsWith(ending, Qt::CaseInsensitive))
                return path;
    if (HasTypedEnding(name))
        return path;

    // The dialog shows its first filter when the one asked for is not in its list.
    QString chosen;
    for (const QString &filter : list)
        if (!filter.trimmed().isEmpty() && filter.trimmed() == selectedFilter.trimmed())
            chosen = filter;
    if (chosen.isEmpty())
        for (const QString &filter : list)
            if (!filter.trimmed().isEmpty()) {
                chosen = filter;
                break;
            }
    const QStringList endings = FilterEndings(chosen);
    return endings.isEmpty() ? path : path + endings.first();
}

QString GetSaveFileNameWithEnding(QWidget *parent, const QString &caption, const QString &suggestedPath,
                                  const QString &filter, QString *selectedFilter)
{
    QString chosenFilter = selectedFilter ? *selectedFilter : QString();
    QString suggested = suggestedPath;
    for (;;) {
        const QString answer = GetWidgetHost()->GetSaveFileName(parent, caption, suggested, filter, &chosenFilter);
        if (selectedFilter)
            *selectedFilter = chosenFilter;
        if (answer.isEmpty())
            return QString();
        const QString path = CompleteSaveFileName(answer, filter, chosenFilter);
        if (path == answer || !QFileInfo::exists(path))
            return path;
        HDRMessageBox box(parent, QMessageBox::Warning, caption,
                          QCoreApplication::translate("HDRFileDialog",
                                                      "Die Datei %1 existiert bereits. Wollen Sie sie ersetzen?")
                              .arg(QFileInfo(path).fileName()),
                          QCoreApplication::translate("HDRFileDialog", "Ja"),
                          QCoreApplication::translate("HDRFileDialog", "Nein"));
        GetWidgetHost()->ExecMessageBox(box);
        if (box.YesClicked())
            return path;
        suggested = path;
    }
}
