// The batch window's text rules: scan filters, titles, result names that
// never replace a file nor leave the folder, rename masks, the re-sort copy
// and the run's status line.
#include "ui/batch/batchnaming.h"

#include "batchfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace BatchNaming;

TEST(BatchNaming, TypeAndTextFilter)
{
    const QStringList jpeg = EndingsForTypes(1);
    EXPECT_TRUE(PassesFilter("/a/IMG_1.JPG", jpeg, QString()));
    EXPECT_FALSE(PassesFilter("/a/photo.jpeg.txt", jpeg, QString()));
    EXPECT_TRUE(PassesFilter("/a/img_3.jpg", jpeg, "/img"));
    EXPECT_FALSE(PassesFilter("/a/bimg.jpg", jpeg, "/img"));
    // A text only in a folder name does not let the file pass.
    EXPECT_FALSE(PassesFilter("/holiday/a.jpg", jpeg, "holiday"));
    // Bit 32 is the "other" group, only in "alle Bilder" (63).
    EXPECT_TRUE(PassesFilter("/a/b.PSD", EndingsForTypes(63), QString()));
    EXPECT_FALSE(PassesFilter("/a/b.psd", EndingsForTypes(31), QString()));
    EXPECT_TRUE(PassesFilter("/a/b.tif32", EndingsForTypes(2), QString()));
    EXPECT_TRUE(PassesFilter("/a/b.Cr2", EndingsForTypes(8), QString()));
}

TEST(BatchNaming, TitlesAndSafeComponents)
{
    EXPECT_EQ(SeriesTitle("/x/IMG_4711.CR2"), "IMG_4711_CR2");
    EXPECT_EQ(SeriesTitle("/x/noext"), "noext_noext");
    EXPECT_EQ(SeriesTitle("/x/Bär.jpg"), QString::fromUtf8("Bär_jpg"));
    EXPECT_EQ(SafeComponent(".."), "_");
    EXPECT_EQ(SafeComponent("."), "_");
    EXPECT_EQ(SafeComponent(""), "_");
    EXPECT_EQ(SafeComponent(QString("a\\b/c") + QChar(7)), "a_b_c_");
}

TEST(BatchNaming, OutputPathNeverReplacesAndStaysInFolder)
{
    QTemporaryDir dir;
    const QString d = dir.path();
    EXPECT_EQ(OutputPath(d, "IMG_1_JPG", ".jpg"), d + "/IMG_1_JPG.jpg");
    writeBytes(d + "/IMG_1_JPG.jpg", "old");
    writeBytes(d + "/IMG_1_JPG_0.jpg", "old");
    EXPECT_EQ(OutputPath(d, "IMG_1_JPG", ".jpg"), d + "/IMG_1_JPG_1.jpg");
    // The collision test looks at the name the writer writes: .tif32 lands as .tif.
    writeBytes(d + "/S_TIF.tif", "old");
    EXPECT_EQ(OutputPath(d, "S_TIF", ".tif32"), d + "/S_TIF_0.tif32");
    // A title made of separators stays a name in the folder.
    const QString escaped = OutputPath(d, "../evil", ".jpg");
    EXPECT_EQ(QFileInfo(escaped).absolutePath(), QFileInfo(d).absoluteFilePath());
    EXPECT_EQ(OutputPath(d, "..", ".jpg"), d + "/_.jpg");
    EXPECT_TRUE(OutputPath(d + "/missing", "a", ".jpg").isEmpty());
}

TEST(BatchNaming, MaskSanitizeAndFormat)
{
    EXPECT_EQ(SanitizeMask("Bild%5"), "Bild_5");
    EXPECT_EQ(SanitizeMask("a/b\\c.d"), "a_b_c_d");
    struct Case {
        const char *mask;
        int series, image;
        const char *expected;
    } cases[] = {
        {"Name_###_##", 1, 2, "Name_001_02"},
        {"", 3, 4, "_003_04"},
        {"Foto_##", 1, 1, "Foto_01_01"},
        {"Urlaub", 2, 5, "Urlaub_002_05"},
        {"X#", 12, 1, "X12_01"},
        {"#a#b#c#d#e#f#", 1, 2, "1a2b0c0d0e0f0"},
        {"%s%n", 1, 1, "%s%n_001_01"}, // formatting never interprets the mask
    };
    for (const Case &c : cases)
        EXPECT_EQ(FormatMask(c.mask, c.series, c.image), QString(c.expected)) << c.mask;
}

TEST(BatchNaming, ResortCopyDeletesOnlyAfterCompleteCopy)
{
    QTemporaryDir src, dst;
    writeBytes(src.path() + "/IMG_4712.CR2", "raw-bytes");
    ASSERT_TRUE(CopyForResort(src.path() + "/IMG_4712.CR2", dst.path(), "Name_001_02.CR2", true));
    EXPECT_EQ(readBytes(dst.path() + "/Name_001_02.CR2"), "raw-bytes");
    EXPECT_FALSE(QFile::exists(src.path() + "/IMG_4712.CR2"));

    // An existing target is never replaced and the source stays.
    writeBytes(src.path() + "/b.jpg", "new");
    writeBytes(dst.path() + "/b.jpg", "keep");
    EXPECT_FALSE(CopyForResort(src.path() + "/b.jpg", dst.path(), "b.jpg", true));
    EXPECT_EQ(readBytes(dst.path() + "/b.jpg"), "keep");
    EXPECT_TRUE(QFile::exists(src.path() + "/b.jpg"));

    // A name equal to the source (same folder) is neither copied nor deleted.
    EXPECT_FALSE(CopyForResort(src.path() + "/b.jpg", src.path(), "b.jpg", true));
    EXPECT_EQ(readBytes(src.path() + "/b.jpg"), "new");

    // An unreadable source leaves nothing behind.
    EXPECT_FALSE(CopyForResort(src.path() + "/missing.jpg", dst.path(), "m.jpg", true));
    EXPECT_EQ(QDir(dst.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

TEST(BatchNaming, StatusLine)
{
    EXPECT_EQ(StatusLine(1, 3, 180000.0), "1/3 abgeschlossen - geschätze Restzeit: 3 Minuten ");
    EXPECT_EQ(StatusLine(2, 3, 61000.0), "2/3 abgeschlossen - geschätze Restzeit: 1 Minute 1 Sekunde");
    EXPECT_EQ(StatusLine(3, 3, 0.0), "3/3 abgeschlossen");
    EXPECT_EQ(StatusLine(1, 2, 999.0), "1/2 abgeschlossen");
    EXPECT_EQ(StatusLine(1, 2, 60000.0), "1/2 abgeschlossen - geschätze Restzeit: 1 Minute ");
    EXPECT_EQ(StatusLine(1, 2, 5000.0), "1/2 abgeschlossen - geschätze Restzeit: 5 Sekunden");
}
