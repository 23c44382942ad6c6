#include "ui/batch/batchnaming.h"

#include "document/exposure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

namespace BatchNaming {

namespace {

QString Tr(const char *text) { return QCoreApplication::translate("HDRBatchWindow", text); }

struct STypeGroup {
    int bit;
    const char *const *endings;
};

const char *const kJpeg[] = {".jpg", ".jpeg", ".jif", nullptr};
const char *const kTiff[] = {".tif", ".tiff", ".tif32", nullptr};
const char *const kPng[] = {".png", nullptr};
const char *const kOther[] = {".jp2", ".bmp", ".psd", ".pcx", ".tga", ".pcd", ".ppm",
                              ".koa", ".iff", ".lbm", ".pict", ".pct", ".pic", ".sgi", nullptr};
const char *const kHdr[] = {".exr", ".hdr", ".pfm", nullptr};
const char *const kRaw[] = {".dng", ".cr2", ".crw", ".raf", ".fff", ".3fr", ".iiq", ".kdc",
                            ".dcr", ".mrw", ".nef", ".nrw", ".nrf", ".orf", ".rw2", ".raw",
                            ".rwl", ".pef", ".x3f", ".srw", ".sr2", ".srf", ".arw", nullptr};
const STypeGroup kGroups[] = {{1, kJpeg}, {2, kTiff}, {16, kPng}, {32, kOther}, {4, kHdr}, {8, kRaw}};

bool insideFolder(const QString &folder, const QString &path)
{
    const QString base = QDir(folder).canonicalPath();
    const QString parent = QFileInfo(path).absoluteDir().canonicalPath();
    return !base.isEmpty() && parent == base;
}

} // namespace

const char kMaskCharacters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-+()_ #&$";
const char kDefaultMask[] = "Name_###_##";

QStringList EndingsForTypes(int bits)
{
    QStringList endings;
    for (const STypeGroup &g : kGroups)
        if (bits & g.bit)
            for (const char *const *e = g.endings; *e; ++e)
                endings << QLatin1String(*e);
    return endings;
}

bool PassesFilter(const QString &path, const QStringList &endings, const QString &filterText)
{
    bool typed = false;
    for (const QString &e : endings)
        if (path.endsWith(e, Qt::CaseInsensitive)) {
            typed = true;
            break;
        }
    if (!typed)
        return false;
    if (filterText.isEmpty())
        return true;
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    return path.mid(slash < 0 ? 0 : slash).contains(filterText, Qt::CaseInsensitive);
}

bool caseInsensitiveGreaterThan(const QString &a, const QString &b) { return a.toLower() > b.toLower(); }

QString SeriesTitle(const QString &filePath)
{
    const QString name = CExposure::ExtractFileName(filePath);
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    const QString base = dot < 0 ? name : name.left(dot);
    const QString ext = dot < 0 ? name : name.mid(dot + 1);
    return base + QLatin1Char('_') + ext;
}

QString SafeComponent(const QString &text)
{
    QString out = text;
    for (QChar &c : out)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = QLatin1Char('_');
    if (out.isEmpty() || out == QLatin1String(".") || out == QLatin1String(".."))
        out = QStringLiteral("_");
    return out;
}

QString WrittenExtension(const QString &extension)
{
    if (extension.compare(QLatin1String(".tif32"), Qt::CaseInsensitive) == 0)
        return QStringLiteral(".tif");
    return extension;
}

QString OutputPath(const QString &folder, const QString &title, const QString &extension,
                   const std::function<bool(const QString &)> &exists)
{
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return QString();
    const auto taken = [&](const QString &path) {
        return exists ? exists(path) : QFileInfo::exists(path);
    };
    const QString safe = SafeComponent(title);
    const QString written = WrittenExtension(extension);
    const QString base = QDir(folder).absolutePath() + QLatin1Char('/');
    QString name = safe;
    for (qint64 k = 0; taken(base + name + written); ++k)
        name = QStringLiteral("%1_%2").arg(safe).arg(k);
    const QString path = base + name + extension;
    return insideFolder(folder, path) ? path : QString();
}

QString SanitizeMask(const QString &mask)
{
    const QString allowed = QLatin1String(kMaskCharacters);
    QString out = mask;
    for (QChar &c : out)
        if (!allowed.contains(c))
            c = QLatin1Char('_');
    return out;
}

QString FormatMask(const QString &mask, int series, int image)
{
    const auto countRuns = [](const QString &m) {
        int runs = 0;
        for (int i = 0; i < m.size(); ++i)
            if (m[i] == QLatin1Char('#') && (i == 0 || m[i - 1] != QLatin1Char('#')))
                ++runs;
        return runs;
    };
    QString m = mask;
    const int runs = countRuns(m);
    if (runs == 0)
        m += QStringLiteral("_###_##");
    else if (runs == 1)
        m += QStringLiteral("_##");
    QString out;
    int run = 0;
    for (int i = 0; i < m.size();) {
        if (m[i] != QLatin1Char('#')) {
            out += m[i++];
            continue;
        }
        int n = 0;
        while (i < m.size() && m[i] == QLatin1Char('#')) {
            ++n;
            ++i;
        }
        const int value = run == 0 ? series : run == 1 ? image : 0;
        ++run;
        out += QStringLiteral("%1").arg(value, n, 10, QLatin1Char('0'));
    }
    return out;
}

bool CopyForResort(const QString &source, const QString &folder, const QString &newName, bool deleteSource)
{
    const QString safeName = SafeComponent(newName);
    const QString target = QDir(folder).absolutePath() + QLatin1Char('/') + safeName;
    if (!insideFolder(folder, target) || QFileInfo::exists(target))
        return false;
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QTemporaryFile temp(QDir(folder).absolutePath() + QStringLiteral("/.tavinor-resort-XXXXXX"));
    if (!temp.open())
        return false;
    char chunk[1 << 16];
    qint64 copied = 0;
    for (;;) {
        const qint64 got = in.read(chunk, sizeof(chunk));
        if (got < 0)
            return false;
        if (got == 0)
            break;
        if (temp.write(chunk, got) != got)
            return false;
        copied += got;
    }
    if (!temp.flush() || copied != in.size())
        return false;
    temp.close();
    // QFile::rename never replaces an existing target.
    if (!QFile::rename(temp.fileName(), target))
        return false;
    temp.setAutoRemove(false);
    if (QFileInfo(target).size() != copied)
        return false;
    if (deleteSource && QFileInfo(source).canonicalFilePath() != QFileInfo(target).canonicalFilePath())
        QFile::remove(source);
    return true;
}

QString StatusLine(int done, int total, double remainingMs)
{
    QString line = QStringLiteral("%1/%2 ").arg(done).arg(total) + Tr(QT_TRANSLATE_NOOP("HDRBatchWindow", "abgeschlossen"));
    const qint64 minutes = (qint64)(remainingMs / 60000.0);
    const qint64 seconds = (qint64)(remainingMs / 1000.0) % 60;
    if (minutes > 0 || seconds > 0) {
        line += QStringLiteral(" - ") + Tr(QT_TRANSLATE_NOOP("HDRBatchWindow", "geschätze Restzeit")) + QStringLiteral(": ");
        if (minutes > 1)
            line += QString::number(minutes) + QLatin1Char(' ') + Tr(QT_TRANSLATE_NOOP("HDRBatchWindow", "Minuten")) + QLatin1Char(' ');
        else if (minutes == 1)
            line += QStringLiteral("1 ") + Tr(QT_TRANSLATE_NOOP("HDRBatchWindow", "Minute")) + QLatin1Char(' ');
        if (seconds > 1)
            line += QString::number(seconds) + QLatin1Char(' ') + Tr(QT_TRANSLATE_NOOP("HDRBatchWindow", "Sekunden"));
        else if (seconds == 1)
            line += QStringLiteral("1 ") + Tr(QT_TRANSLATE_NOOP("HDRBatchWindow", "Sekunde"));
    }
    return line;
}

} // namespace BatchNaming
