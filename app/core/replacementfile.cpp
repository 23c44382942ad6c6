#include "core/replacementfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <atomic>
#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::atomic<bool> g_unnamedAllowed{true};

constexpr int kRandomLength = 6;
constexpr int kAttempts = 64;

QByteArray native(const QString &path) { return QFile::encodeName(path); }

QString procPath(int fd) { return QStringLiteral("/proc/self/fd/%1").arg(fd); }

bool isRandomPart(QStringView part)
{
    if (part.size() != kRandomLength)
        return false;
    for (QChar c : part)
        if (!((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')))
            return false;
    return true;
}

bool sameFile(const struct stat &a, const struct stat &b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// The path still names the file behind fd (no one removed or replaced it).
bool namesFile(const QString &path, int fd)
{
    struct stat byFd, byName;
    return ::fstat(fd, &byFd) == 0 && ::lstat(native(path).constData(), &byName) == 0 && sameFile(byFd, byName);
}

} // namespace

ReplacementFile::ReplacementFile(const QString &target, const QString &prefix, const QString &suffix)
    : m_strTarget(target), m_strFolder(QFileInfo(target).absolutePath()), m_strPrefix(prefix), m_strSuffix(suffix)
{
}

ReplacementFile::~ReplacementFile() { discard(); }

void ReplacementFile::AllowUnnamed(bool allow) { g_unnamedAllowed = allow; }

void ReplacementFile::setMode(mode_t mode)
{
    m_mode = mode;
    m_bHasMode = true;
}

QString ReplacementFile::path() const
{
    if (m_iFd < 0)
        return QString();
    return m_bUnnamed ? procPath(m_iFd) : m_strName;
}

QString ReplacementFile::freeName() const
{
    static const char kChars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString random(kRandomLength, Qt::Uninitialized);
    for (QChar &c : random)
        c = QLatin1Char(kChars[QRandomGenerator::global()->bounded(int(sizeof(kChars) - 1))]);
    return m_strFolder + QLatin1Char('/') + m_strPrefix + random + m_strSuffix;
}

int ReplacementFile::RemoveStale(const QString &folder, const QString &prefix, const QString &suffix)
{
    int removed = 0;
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted);
    for (const QString &name : names) {
        if (name.size() != prefix.size() + kRandomLength + suffix.size() || !name.startsWith(prefix)
            || !name.endsWith(suffix) || !isRandomPart(QStringView(name).mid(prefix.size(), kRandomLength)))
            continue;
        const QString path = folder + QLatin1Char('/') + name;
        // Links are never followed; a file not ours to write is not ours to remove.
        const int fd = ::open(native(path).constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat info;
        // A living writer holds its file locked: only an unlocked one is left over.
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0
            && namesFile(path, fd) && ::unlink(native(path).constData()) == 0)
            ++removed;
        ::close(fd);
    }
    return removed;
}

bool ReplacementFile::openUnnamed()
{
    // Giving it a name later goes through /proc.
    if (!g_unnamedAllowed || ::access("/proc/self/fd", X_OK) != 0)
        return false;
    const int fd = ::open(native(m_strFolder).constData(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    if (::flock(fd, LOCK_EX) != 0) {
        ::close(fd);
        return false;
    }
    m_iFd = fd;
    m_bUnnamed = true;
    return true;
}

bool ReplacementFile::openNamed()
{
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const QString name = freeName();
        const int fd = ::open(native(name).constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return false;
        }
        // Between making and locking, another writer's clearing may have
        // taken the file for a left-over one: then the next name.
        if (::flock(fd, LOCK_EX) == 0 && namesFile(name, fd)) {
            m_iFd = fd;
            m_strName = name;
            return true;
        }
        ::close(fd);
    }
    return false;
}

bool ReplacementFile::open()
{
    if (m_iFd >= 0)
        return true;
    RemoveStale(m_strFolder, m_strPrefix, m_strSuffix);
    m_bCommitted = false;
    return openUnnamed() || openNamed();
}

bool ReplacementFile::commit()
{
    if (m_iFd < 0 || m_bCommitted)
        return false;
    // Before the new name: a system stopped after the rename finds the whole
    // file, not an empty one.
    if (::fsync(m_iFd) != 0)
        return false;
    mode_t mode = 0644;
    struct stat target;
    if (m_bHasMode)
        mode = m_mode;
    else if (::stat(native(m_strTarget).constData(), &target) == 0)
        mode = target.st_mode & 07777;
    if (::fchmod(m_iFd, mode) != 0)
        return false;
    if (m_bUnnamed) {
        // The name exists only for the instant before the rename; the lock
        // keeps other writers' clearing away from it meanwhile.
        const QByteArray source = native(procPath(m_iFd));
        for (int attempt = 0; m_strName.isEmpty() && attempt < kAttempts; ++attempt) {
            const QString name = freeName();
            if (::linkat(AT_FDCWD, source.constData(), AT_FDCWD, native(name).constData(), AT_SYMLINK_FOLLOW) == 0)
                m_strName = name;
            else if (errno != EEXIST)
                return false;
        }
        if (m_strName.isEmpty())
            return false;
    }
    if (std::rename(native(m_strName).constData(), native(m_strTarget).constData()) != 0)
        return false; // the name goes with discard()
    m_strName.clear();
    m_bCommitted = true;
    discard();
    return true;
}

void ReplacementFile::discard()
{
    if (!m_strName.isEmpty()) {
        ::unlink(native(m_strName).constData());
        m_strName.clear();
    }
    if (m_iFd >= 0) {
        ::close(m_iFd);
        m_iFd = -1;
    }
    m_bUnnamed = false;
}
