// The history store: index.ini and two entry files, each read by every reader
// of the store, then a new entry is written. "@FOLDER@" in the input stands
// for a folder holding two image files and a project file, so that entries
// can be valid.
#include "fuzzsupport.h"

#include "document/historystore.h"

#include <QDir>
#include <QFile>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzSupport::Start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::vector<QByteArray> parts = FuzzSupport::Parts(data, size, 3);
    const QString scratch = FuzzSupport::Scratch();
    const QString pictures = scratch + QStringLiteral("/pictures");
    FuzzSupport::Write(pictures + QStringLiteral("/a.jpg"), "a");
    FuzzSupport::Write(pictures + QStringLiteral("/b.tif"), "b");
    FuzzSupport::Write(pictures + QStringLiteral("/p.tavinorProject"), "[General]\nVersion=300\n");
    const QString folder = scratch + QStringLiteral("/History/");
    const char *const names[] = {"index.ini", "hist_000000001.ini", "hist_000000002.ini"};
    for (size_t i = 0; i < parts.size(); ++i) {
        QByteArray bytes = parts[i];
        bytes.replace("@FOLDER@", QFile::encodeName(pictures));
        FuzzSupport::Write(folder + QLatin1String(names[i]), bytes);
        FuzzSupport::Write(folder + QString::fromLatin1(names[i]).replace(QStringLiteral("hist_"), QStringLiteral("image_")).replace(QStringLiteral(".ini"), QStringLiteral(".png")), "png");
    }

    CHistoryStore store(folder);
    const std::vector<int> numbers = store.EntryNumbers();
    FUZZ_CHECK(numbers.size() <= 2);
    const int next = store.NextNumber();
    FUZZ_CHECK(next == -1 || (next >= 1 && next <= CHistoryStore::kMaxNumber));
    for (int n : numbers) {
        FUZZ_CHECK(next == -1 || next > n);
        const QString entry = store.EntryPath(n);
        const bool valid = CHistoryStore::IsValid(entry);
        (void)CHistoryStore::IsProject(entry);
        (void)CHistoryStore::Width(entry);
        (void)CHistoryStore::Height(entry);
        (void)CHistoryStore::ProductFamily(entry);
        (void)CHistoryStore::Images(entry);
        (void)CHistoryStore::JulianDay(entry);
        (void)CHistoryStore::ProjectPath(entry);
        (void)CHistoryStore::CameraData(entry);
        (void)CHistoryStore::TimeDate(entry);
        const QStringList paths = CHistoryStore::FilePaths(entry);
        if (valid && !CHistoryStore::IsProject(entry))
            for (const QString &p : paths)
                FUZZ_CHECK(QFile::exists(p));
    }
    QStringList projects, images;
    store.Lists(&projects, &images, true, true);
    FUZZ_CHECK(projects.size() + images.size() <= numbers.size());
    if (!numbers.empty())
        store.RemoveDoubleEntries(numbers.front());
    store.Cleanup();

    // A new entry takes a number above every entry left.
    CHistoryStore::SEntry entry;
    entry.bHasDocument = true;
    entry.lstrImagePaths = {pictures + QStringLiteral("/a.jpg")};
    const int expected = store.NextNumber();
    const std::vector<int> left = store.EntryNumbers();
    const int written = store.CreateEntry(entry);
    FUZZ_CHECK(written == expected);
    if (written > 0) {
        FUZZ_CHECK(left.empty() || written > left.back());
        FUZZ_CHECK(CHistoryStore::IsValid(store.EntryPath(written)));
    }
    return 0;
}
