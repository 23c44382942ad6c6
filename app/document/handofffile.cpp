#include "document/handofffile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

namespace HandOff {

namespace {

QString trHandOff(const char *text) { return QCoreApplication::translate("HandOff", text); }

QString slashes(QString path)
{
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return path;
}

// Lower case one UTF-16 unit at a time, so that positions stay those of the
// original text.
QString lowerKeepingPositions(const QString &text)
{
    QString lower = text;
    for (QChar &c : lower)
        c = c.toLower();
    return lower;
}

// The number n of an element "Image" + n (zero-padded to four digits or
// more), or -1.
int imageNumber(QStringView name)
{
    if (!name.startsWith(QLatin1String("Image")))
        return -1;
    const QStringView digits = name.mid(5);
    if (digits.size() < 4)
        return -1;
    for (QChar c : digits)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
    bool ok = false;
    const int n = digits.toInt(&ok);
    if (!ok || QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0')) != digits)
        return -1;
    return n;
}

// A name that stays one entry of its folder.
bool isBareName(const QString &name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
           && !name.contains(QLatin1String("..")) && !name.contains(QChar(0)) && name != QLatin1String(".");
}

// The canonical folder a path from the file names, when it is the folder.
bool namesFolder(const QString &path, const QString &folder, QString *canonical)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(slashes(path));
    *canonical = info.canonicalFilePath();
    return info.isDir() && *canonical == folder;
}

} // namespace

const QStringList &KnownImageExtensions()
{
    static const QStringList extensions = {
        ".ppm",  ".pfm", ".jpg", ".jpe", ".jpeg", ".jif", ".tiff", ".tif", ".tif32", ".bmp", ".png", ".psd",
        ".pcx",  ".tga", ".exr", ".hdr", ".cr2",  ".crw", ".raf",  ".fff", ".3fr",   ".dng", ".kdc", ".dcr",
        ".mrw",  ".nef", ".nrw", ".nrf", ".orf",  ".rw2", ".raw",  ".rwl", ".pef",   ".srw", ".sr2", ".srf",
        ".arw",  ".pcd", ".koa", ".iff", ".lbm",  ".pict", ".pct", ".pic", ".sgi"};
    return extensions;
}

bool HasKnownImageExtension(const QString &name)
{
    const QString lower = lowerKeepingPositions(name);
    for (const QString &extension : KnownImageExtensions())
        if (lower.endsWith(extension))
            return true;
    return false;
}

SHandOffFile Parse(const QString &text)
{
    SHandOffFile file;
    QXmlStreamReader reader(text);
    while (!reader.atEnd() && !reader.hasError()) {
        if (reader.readNext() == QXmlStreamReader::Invalid) {
            file.bInvalidToken = true;
            break;
        }
        if (!reader.isStartElement())
            continue;
        const QString name = reader.name().toString();
        auto value = [&reader] { return reader.readElementText(QXmlStreamReader::IncludeChildElements); };
        if (name == QLatin1String("SourceApplication")) {
            file.strSourceApplication = value();
        } else if (name == QLatin1String("PluginType")) {
            file.strPluginType = value();
        } else if (name == QLatin1String("ImageCount")) {
            bool ok = false;
            file.iImageCount = value().trimmed().toInt(&ok);
            if (!ok)
                file.iImageCount = 0;
        } else if (name == QLatin1String("ImportPath")) {
            file.strImportPath = value();
        } else if (name == QLatin1String("SourcePath")) {
            const QString source = value();
            file.strSourcePath = source == QLatin1String("NA") ? QString() : source + QLatin1Char('/');
        } else if (name == QLatin1String("ExportPath")) {
            file.strExportPath = value();
        } else if (name == QLatin1String("ExportImage")) {
            file.strExportImage = value();
        } else {
            const int n = imageNumber(name);
            if (n >= 0 && n < file.iImageCount) {
                const QString image = value();
                file.lstImageNames << image;
                file.lstImagePaths << file.strImportPath + QLatin1Char('/') + image;
            }
        }
        if (reader.hasError())
            file.bInvalidToken = true;
    }
    return file;
}

bool Read(const QString &path, SHandOffFile *file, QString *reason)
{
    QFile input(path);
    QString text;
    if (input.open(QIODevice::ReadOnly)) {
        if (input.size() > kMaxFileBytes) {
            *reason = trHandOff(QT_TRANSLATE_NOOP("HandOff", "Die Datei ist zu groß."));
            return false;
        }
        text = QString::fromUtf8(input.read(kMaxFileBytes));
    }
    *file = Parse(text);
    return true;
}

QString Check(const QString &lifPath, SHandOffFile *file)
{
    const QString folder = QFileInfo(QFileInfo(lifPath).absolutePath()).canonicalFilePath();
    if (folder.isEmpty() || !QFileInfo(lifPath).isFile())
        return trHandOff(QT_TRANSLATE_NOOP("HandOff", "Die Datei wurde nicht gefunden."));

    // Images: plain names of regular files of a known kind in the folder.
    if (!file->lstImageNames.isEmpty() || !file->strImportPath.isEmpty()) {
        QString importFolder;
        if (!namesFolder(file->strImportPath, folder, &importFolder))
            return trHandOff(QT_TRANSLATE_NOOP("HandOff", "ImportPath ist nicht der Ordner der Übergabedatei."));
        file->strImportPath = importFolder;
    }
    QStringList paths;
    for (const QString &name : file->lstImageNames) {
        if (!isBareName(name))
            return trHandOff(QT_TRANSLATE_NOOP("HandOff", "Ungültiger Bildname: %1")).arg(name);
        if (!HasKnownImageExtension(name))
            return trHandOff(QT_TRANSLATE_NOOP("HandOff", "Unbekanntes Bildformat: %1")).arg(name);
        const QFileInfo image(folder + QLatin1Char('/') + name);
        if (!image.isFile() || image.isSymLink() || QFileInfo(image.canonicalFilePath()).path() != folder)
            return trHandOff(QT_TRANSLATE_NOOP("HandOff", "Das Bild wurde nicht gefunden: %1")).arg(name);
        paths << image.absoluteFilePath();
    }
    file->lstImagePaths = paths;

    // The result goes back only for a filter, and only into the folder.
    if (file->IsFilter()) {
        if (!file->strExportPath.isEmpty()) {
            QString exportFolder;
            if (!namesFolder(file->strExportPath, folder, &exportFolder))
                return trHandOff(QT_TRANSLATE_NOOP("HandOff", "ExportPath ist nicht der Ordner der Übergabedatei."));
            file->strExportPath = exportFolder;
            if (file->strExportImage.isEmpty())
                return trHandOff(QT_TRANSLATE_NOOP("HandOff", "ExportImage fehlt."));
        }
        if (!file->strExportImage.isEmpty()) {
            const QString lower = lowerKeepingPositions(file->strExportImage);
            if (!isBareName(file->strExportImage)
                || !(lower.endsWith(QLatin1String(".ppm")) || lower.endsWith(QLatin1String(".pfm"))))
                return trHandOff(QT_TRANSLATE_NOOP("HandOff", "Ungültige Ergebnisdatei: %1")).arg(file->strExportImage);
        }
    } else {
        file->strExportPath.clear();
        file->strExportImage.clear();
    }

    // The host's source folder only serves to write results beside it.
    if (!file->strSourcePath.isEmpty()) {
        file->strSourcePath = slashes(file->strSourcePath);
        if (!QFileInfo(file->strSourcePath).isDir())
            file->strSourcePath.clear();
    }
    return QString();
}

bool SplitReceivedImages(const QString &message, SReceivedImages *images)
{
    QString rest = message;
    QString lower = lowerKeepingPositions(message);
    for (const QString &extension : KnownImageExtensions()) {
        const qsizetype count = lower.count(extension);
        if (count == 1 && lower.endsWith(extension)) {
            images->lstPaths = {slashes(rest)};
            images->strExtension = extension;
            images->bSeries = false;
            return true;
        }
        if (count > 1) {
            rest = slashes(rest);
            images->lstPaths.clear();
            for (qsizetype k = 0; k < count; ++k) {
                const qsizetype end = lower.indexOf(extension) + extension.size();
                images->lstPaths << rest.left(end);
                rest.remove(0, end + 1);
                lower.remove(0, end + 1);
            }
            images->strExtension = extension;
            images->bSeries = true;
            return true;
        }
    }
    return false;
}

} // namespace HandOff
