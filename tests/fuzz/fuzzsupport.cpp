#include "fuzzsupport.h"

#include "document/freeimageio.h"

#include "MP_calc.h"
#include "MP_tables.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace FuzzSupport {

namespace {

QTemporaryDir *g_root = nullptr;
QString g_home;
QString g_scratch;

void quiet(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // Warnings about damaged input are expected by the thousand; only a
    // fatal message is worth a line (Qt aborts after it).
    if (type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

void removeRoot()
{
    delete g_root;
    g_root = nullptr;
}

} // namespace

void Start()
{
    if (g_root)
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!qEnvironmentVariableIsSet("TAVINOR_FUZZ_VERBOSE"))
        qInstallMessageHandler(quiet);
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "tavinor_fuzz";
        static char *argv[] = {name, nullptr};
        new QApplication(argc, argv); // lives as long as the process
    }
    g_root = new QTemporaryDir(QDir::tempPath() + QStringLiteral("/tavinor-fuzz-XXXXXX"));
    if (!g_root->isValid()) {
        std::fprintf(stderr, "fuzz: no temporary folder\n");
        std::abort();
    }
    std::atexit(removeRoot);
    g_home = g_root->path() + QStringLiteral("/home");
    g_scratch = g_root->path() + QStringLiteral("/scratch");
    QDir().mkpath(g_home + QStringLiteral("/Tavinor"));
    QDir().mkpath(g_scratch);
    qputenv("HOME", QFile::encodeName(g_home));

    InstallFreeImageMessageHandler();
    MP_UI_Init("", 2);
    MP_UI_SetShowExecuteKernelOutput(0);
}

QString Home() { return g_home; }

QString UserFolder() { return g_home + QStringLiteral("/Tavinor/"); }

QString Scratch()
{
    QDir(g_scratch).removeRecursively();
    QDir().mkpath(g_scratch);
    return g_scratch;
}

void ClearUserFolder()
{
    QDir(UserFolder()).removeRecursively();
    QDir().mkpath(UserFolder());
}

bool Write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray Read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::vector<QByteArray> Parts(const uint8_t *data, size_t size, size_t maxParts)
{
    std::vector<QByteArray> parts;
    const QByteArray all(reinterpret_cast<const char *>(data), qsizetype(size));
    const QByteArray separator(kPartSeparator);
    qsizetype from = 0;
    while (parts.size() + 1 < maxParts) {
        const qsizetype at = all.indexOf(separator, from);
        if (at < 0)
            break;
        parts.push_back(all.mid(from, at - from));
        from = at + separator.size();
    }
    if (from < all.size() || parts.empty())
        parts.push_back(all.mid(from));
    return parts;
}

QByteArray Join(const std::vector<QByteArray> &parts)
{
    QByteArray out;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i)
            out += kPartSeparator;
        out += parts[i];
    }
    return out;
}

void Fail(const char *file, int line, const char *condition)
{
    std::fprintf(stderr, "%s:%d: fuzz check failed: %s\n", file, line, condition);
    std::fflush(stderr);
    std::abort();
}

} // namespace FuzzSupport
