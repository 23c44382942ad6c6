// Writes the texture catalogue's files as raw 16-bit RGB (.dat), the form the
// texture loader copies straight into the engine's texture table.
//
//   tavinor_texturegen --out DIR [--threads N] [--only NAME]...
//
// Every file depends on its catalogue entry alone, so the output is the same
// byte for byte on every run and for every thread count.
#include "patterns.h"

#include "textures/texturecatalogue.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QtEndian>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

int usage()
{
    std::fprintf(stderr, "usage: tavinor_texturegen --out DIR [--threads N] [--only NAME]...\n");
    return 2;
}

// Writes one file under a temporary name and renames it into place, so an
// interrupted run leaves no short file under the real name. (No sync to disk:
// a build step that is cut off runs again.)
bool writeFile(const QString &path, std::vector<std::uint16_t> &rgb, QString &error)
{
    if constexpr (Q_BYTE_ORDER != Q_LITTLE_ENDIAN)
        for (std::uint16_t &s : rgb)
            s = qToLittleEndian(s);
    const QString part = path + QStringLiteral(".part");
    QFile file(part);
    const qint64 bytes = qint64(rgb.size() * sizeof(std::uint16_t));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(reinterpret_cast<const char *>(rgb.data()), bytes) != bytes || !file.flush()) {
        error = file.errorString();
        file.remove();
        return false;
    }
    file.close();
    if (std::rename(QFile::encodeName(part).constData(), QFile::encodeName(path).constData()) != 0) {
        error = QString::fromLocal8Bit(std::strerror(errno));
        QFile::remove(part);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QString outDir;
    int threads = int(std::min(4u, std::max(1u, std::thread::hardware_concurrency())));
    std::set<std::string> only;
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (!std::strcmp(argv[i], "--out") && hasValue)
            outDir = QString::fromLocal8Bit(argv[++i]);
        else if (!std::strcmp(argv[i], "--threads") && hasValue)
            threads = std::max(1, std::atoi(argv[++i]));
        else if (!std::strcmp(argv[i], "--only") && hasValue)
            only.insert(argv[++i]);
        else
            return usage();
    }
    if (outDir.isEmpty())
        return usage();

    std::vector<const TextureCatalogue::Entry *> work;
    for (const TextureCatalogue::Entry &e : TextureCatalogue::entries())
        if (only.empty() || only.count(e.name))
            work.push_back(&e);
    for (const std::string &name : only)
        if (!TextureCatalogue::find(name)) {
            std::fprintf(stderr, "tavinor_texturegen: '%s' is not in the texture catalogue\n", name.c_str());
            return 1;
        }
    if (!QDir().mkpath(outDir)) {
        std::fprintf(stderr, "tavinor_texturegen: cannot create %s\n", qPrintable(outDir));
        return 1;
    }
    // Largest first, so the threads finish together.
    std::stable_sort(work.begin(), work.end(),
                     [](const auto *a, const auto *b) { return a->fileBytes() > b->fileBytes(); });

    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    std::mutex report;
    auto worker = [&] {
        std::vector<std::uint16_t> rgb;
        for (std::size_t i = next++; i < work.size() && !failed; i = next++) {
            const TextureCatalogue::Entry &e = *work[i];
            QString error;
            if (!TextureGen::render(e, rgb))
                error = QStringLiteral("no pattern for this family");
            else if (writeFile(outDir + QLatin1Char('/') + QString::fromStdString(e.name), rgb, error))
                continue;
            std::lock_guard<std::mutex> lock(report);
            std::fprintf(stderr, "tavinor_texturegen: %s: %s\n", e.name.c_str(), qPrintable(error));
            failed = true;
        }
    };
    std::vector<std::thread> pool;
    for (int t = 1; t < std::min<int>(threads, int(work.size())); ++t)
        pool.emplace_back(worker);
    worker();
    for (std::thread &t : pool)
        t.join();
    return failed ? 1 : 0;
}
