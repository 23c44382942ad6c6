// The history store: numbering that survives a corrupt index, validity,
// duplicates, trimming to the limits and clearing.
#include "document/historystore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class HistoryStoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        store = std::make_unique<CHistoryStore>(dir.path() + QStringLiteral("/History/"));
        image = dir.filePath(QStringLiteral("a.tif"));
        QFile f(image);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    CHistoryStore::SEntry imageEntry(const QStringList &paths) const
    {
        CHistoryStore::SEntry e;
        e.bHasDocument = true;
        e.lstrImagePaths = paths;
        e.bHasMaster = true;
        e.strCameraData = QStringLiteral("Cam");
        e.uiWidth = 600;
        e.uiHeight = 400;
        return e;
    }
    // An entry file written by hand (plain text: many of them are written).
    void writeEntry(int n, const QStringList &paths)
    {
        QDir().mkpath(store->Folder());
        QString text = QStringLiteral("[General]\nIsProject=false\nProductFamily=5\nImages=%1\n").arg(paths.size());
        for (int k = 0; k < paths.size(); ++k)
            text += QString::asprintf("ImagePath_%05d=", k) + paths[k] + QLatin1Char('\n');
        QFile f(store->EntryPath(n));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
    }
    QStringList images() const
    {
        QStringList projects, list;
        store->Lists(&projects, &list, true, true);
        return list;
    }

    QTemporaryDir dir;
    std::unique_ptr<CHistoryStore> store;
    QString image;
};

TEST_F(HistoryStoreTest, FirstEntryIsNumberOneWithItsKeysAndThumbnailName)
{
    const int n = store->CreateEntry(imageEntry({image}));
    ASSERT_EQ(n, 1);
    const QString path = store->EntryPath(1);
    EXPECT_TRUE(path.endsWith(QStringLiteral("History/hist_000000001.ini")));
    EXPECT_EQ(CHistoryStore::ThumbnailPath(path), store->Folder() + QStringLiteral("image_000000001.png"));
    EXPECT_TRUE(store->ThumbnailWritePath(1).endsWith(QStringLiteral("image_000000001.pn8")));
    EXPECT_EQ(store->GetIndex(), 1);
    EXPECT_TRUE(CHistoryStore::IsValid(path));
    EXPECT_FALSE(CHistoryStore::IsProject(path));
    EXPECT_EQ(CHistoryStore::Width(path), 600);
    EXPECT_EQ(CHistoryStore::CameraData(path), QStringLiteral("Cam"));
    EXPECT_EQ(CHistoryStore::FilePaths(path), QStringList{image});
    EXPECT_EQ(CHistoryStore::ProductFamily(path), 5);
    EXPECT_TRUE(CHistoryStore::TimeDate(path).contains(QStringLiteral(", ")));
    // Defaults of a missing file.
    const QString none = store->EntryPath(77);
    EXPECT_EQ(CHistoryStore::Images(none), 1);
    EXPECT_EQ(CHistoryStore::JulianDay(none), 0x7FFFFFF);
    EXPECT_EQ(CHistoryStore::Width(none), -1);
    EXPECT_EQ(CHistoryStore::TimeDate(none), QStringLiteral(", "));
}

TEST_F(HistoryStoreTest, ThumbnailKeepsAboutFiftyThousandPixels)
{
    int w = 0, h = 0;
    CHistoryStore::ThumbnailSize(6000, 4000, &w, &h);
    EXPECT_EQ(w, 273);
    EXPECT_EQ(h, 182);
}

TEST_F(HistoryStoreTest, ValidityFollowsTheFilesAnEntryNames)
{
    const QString missing = dir.filePath(QStringLiteral("gone.tif"));
    struct Case {
        const char *what;
        QStringList paths;
        bool valid;
    } cases[] = {{"existing file", {image}, true}, {"no images", {}, true}, {"missing file", {missing}, false}};
    int n = 1;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        writeEntry(n, c.paths);
        EXPECT_EQ(CHistoryStore::IsValid(store->EntryPath(n)), c.valid);
        ++n;
    }
    // A project entry needs its project file; a wrong family is never valid.
    CHistoryStore::SEntry project;
    project.bIsProject = true;
    project.strProjectPath = missing;
    const int p = store->CreateEntry(project);
    EXPECT_FALSE(CHistoryStore::IsValid(store->EntryPath(p)));
    project.strProjectPath = image;
    EXPECT_TRUE(CHistoryStore::IsValid(store->EntryPath(store->CreateEntry(project))));
    QSettings(store->EntryPath(1), QSettings::IniFormat).setValue("ProductFamily", 4);
    EXPECT_FALSE(CHistoryStore::IsValid(store->EntryPath(1)));
}

TEST_F(HistoryStoreTest, HugeIndexNeitherHangsNorHidesEntries)
{
    writeEntry(3, {image});
    writeEntry(40, {image});
    writeEntry(7, {});
    store->SetIndex(2147483647);
    EXPECT_EQ(images().size(), 3);
    EXPECT_TRUE(images().first().endsWith(QStringLiteral("hist_000000003.ini"))); // ascending
    // The next number follows the highest file; the index counts as unset.
    EXPECT_EQ(store->NextNumber(), 41);
    store->SetIndex(100);
    EXPECT_EQ(store->NextNumber(), 101);
    store->SetIndex(-5);
    EXPECT_EQ(store->NextNumber(), 41);
}

TEST_F(HistoryStoreTest, SameImagesTwiceLeaveOneEntry)
{
    const QString other = dir.filePath(QStringLiteral("b.tif"));
    QFile(other).open(QIODevice::WriteOnly);
    const int first = store->CreateEntry(imageEntry({image}));
    store->CreateEntry(imageEntry({image, other}));
    const int again = store->CreateEntry(imageEntry({image}));
    store->RemoveDoubleEntries(again);
    EXPECT_FALSE(QFileInfo::exists(store->EntryPath(first)));
    EXPECT_EQ(images().size(), 2);
    EXPECT_EQ(store->NextNumber(), again + 1); // numbers are never given twice
}

TEST_F(HistoryStoreTest, CleanupDeletesTheOldestBeyondTheLimitWithThumbnails)
{
    for (int n = 1; n <= CHistoryStore::kMaxImageEntries + 1; ++n) {
        writeEntry(n, {image});
        QFile(CHistoryStore::ThumbnailPath(store->EntryPath(n))).open(QIODevice::WriteOnly);
    }
    writeEntry(500, {dir.filePath(QStringLiteral("gone.tif"))}); // invalid: neither counted nor trimmed
    store->Cleanup();
    EXPECT_FALSE(QFileInfo::exists(store->EntryPath(1)));
    EXPECT_FALSE(QFileInfo::exists(CHistoryStore::ThumbnailPath(store->EntryPath(1))));
    EXPECT_TRUE(QFileInfo::exists(store->EntryPath(2)));
    EXPECT_TRUE(QFileInfo::exists(store->EntryPath(500)));
    EXPECT_EQ(images().size(), CHistoryStore::kMaxImageEntries);

    store->ClearAll();
    EXPECT_TRUE(QDir(store->Folder()).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(store->NextNumber(), 1);
}

} // namespace
