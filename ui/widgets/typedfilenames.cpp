#include "ui/widgets/typedfilenames.h"

#include "ui/widgets/infodialog.h"
#include "ui/widgets/widgethost.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// The names of the text: each quoted one as it stands, and what lies
// between the quotes unless it only separates them.
QStringList SplitTypedNames(const QString &text)
{
    if (!text.contains(QLatin1Char('"')))
        return text.isEmpty() ? QStringList() : QStringList{text};
    static const QRegularExpression separator(QStringLiteral("^[\\s,;]*$"));
    QStringList names;
    const QStringList parts = text.split(QLatin1Char('"'));
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const bool quoted = i % 2 == 1;
        const QString name = quoted ? parts[i] : parts[i].trimmed();
        if (!name.isEmpty() && (quoted || !separator.match(name).hasMatch()))
            names << name;
    }
    return names;
}

QString AbsoluteName(const QString &name, const QString &folder)
{
    if (name == QLatin1String("~"))
        return QDir::homePath();
    if (name.startsWith(QLatin1String("~/")))
        return QDir::cleanPath(QDir::homePath() + name.mid(1));
    return QDir::cleanPath(QDir(folder).absoluteFilePath(name));
}

// More than this many names end the list with their count.
constexpr qsizetype kListedNames = 10;

} // namespace

STypedFileNames ResolveTypedFileNames(const QString &text, const QString &folder)
{
    STypedFileNames result;
    for (const QString &name : SplitTypedNames(text)) {
        const QString path = AbsoluteName(name, folder);
        const QFileInfo info(path);
        if (info.isDir()) {
            if (!result.folders.contains(path))
                result.folders << path;
        } else if (info.exists()) {
            if (!result.files.contains(path))
                result.files << path;
        } else if (!result.missing.contains(name)) {
            result.missing << name;
        }
    }
    return result;
}

QStringList MissingFiles(const QStringList &paths)
{
    QStringList missing;
    for (const QString &path : paths) {
        const QFileInfo info(path);
        if (!info.exists() || info.isDir())
            missing << path;
    }
    return missing;
}

void ShowFilesNotFound(QWidget *parent, const QString &title, const QStringList &names)
{
    QString text = names.size() == 1
                       ? QCoreApplication::translate("HDRFileDialog", "Diese Datei wurde nicht gefunden:")
                       : QCoreApplication::translate("HDRFileDialog", "Diese Dateien wurden nicht gefunden:");
    for (qsizetype i = 0; i < names.size() && i < kListedNames; ++i)
        text += QLatin1Char('\n') + names[i];
    if (names.size() > kListedNames)
        text += QLatin1Char('\n')
                + QCoreApplication::translate("HDRFileDialog", "und %1 weitere").arg(names.size() - kListedNames);
    text += QStringLiteral("\n\n") + QCoreApplication::translate("HDRFileDialog", "Bitte wählen Sie erneut.");
    HDRMessageBox box(parent, QMessageBox::Warning, title, text, QString(),
                      QCoreApplication::translate("HDRFileDialog", "Ok"));
    box.setTextFormat(Qt::PlainText);
    GetWidgetHost()->ExecMessageBox(box);
}
