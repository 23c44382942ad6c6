// The hand-off file: what is read from its text and the rules it must keep
// against its own folder.
#include "document/handofffile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace HandOff;

TEST(HandOffParse, ValuesAreReadOnceWithEntitiesDecodedAndBlanksKept)
{
    const SHandOffFile file = Parse(QStringLiteral(
        "<?xml version=\"1.0\"?>\r\n<General>"
        "<SourceApplication>Photoshop</SourceApplication><PluginType>FILTER</PluginType>"
        "<ImportPath>C:\\Temp\\a</ImportPath><SourcePath>NA</SourcePath>"
        // Before ImageCount the default count of 3 holds.
        "<Image0002>x &amp;  &lt;y&gt;.ppm</Image0002><Image0003>late.ppm</Image0003>"
        "<ImageCount>5</ImageCount>"
        "<Image0004>four.ppm</Image0004><Image0005>five.ppm</Image0005><Image004>short.ppm</Image004>"
        "<Image00001>padded.ppm</Image00001>"
        "<ExportPath>C:\\Temp\\a</ExportPath><ExportImage>r.ppm</ExportImage></General>"));
    EXPECT_FALSE(file.bInvalidToken);
    EXPECT_EQ(file.strSourceApplication, QStringLiteral("Photoshop"));
    EXPECT_TRUE(file.IsFilter());
    EXPECT_EQ(file.iImageCount, 5);
    EXPECT_TRUE(file.strSourcePath.isEmpty());
    EXPECT_EQ(file.lstImageNames, (QStringList{QStringLiteral("x &  <y>.ppm"), QStringLiteral("four.ppm")}));
    EXPECT_EQ(file.lstImagePaths.value(0), QStringLiteral("C:\\Temp\\a/x &  <y>.ppm"));
    EXPECT_EQ(file.strExportImage, QStringLiteral("r.ppm"));

    // A file that breaks off keeps what was read before; no number counts 0.
    const SHandOffFile broken =
        Parse(QStringLiteral("<General><SourcePath>/q</SourcePath><ImageCount>drei</ImageCount><Image0000>a.ppm"));
    EXPECT_TRUE(broken.bInvalidToken);
    EXPECT_EQ(broken.strSourcePath, QStringLiteral("/q/"));
    EXPECT_EQ(broken.iImageCount, 0);
    EXPECT_TRUE(broken.lstImageNames.isEmpty());
}

class HandOffCheckTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        folder = QFileInfo(m_dir.path()).canonicalFilePath() + QStringLiteral("/hand");
        ASSERT_TRUE(QDir().mkpath(folder));
        QFile image(folder + QStringLiteral("/bild.ppm"));
        ASSERT_TRUE(image.open(QIODevice::WriteOnly));
        image.write("P6\n1 1\n255\nabc");
        lif = folder + QStringLiteral("/Data.lif");
        QFile handOff(lif);
        ASSERT_TRUE(handOff.open(QIODevice::WriteOnly));
    }
    SHandOffFile filter(const QString &importPath) const
    {
        SHandOffFile file;
        file.strPluginType = QStringLiteral("FILTER");
        file.strImportPath = importPath;
        file.lstImageNames = {QStringLiteral("bild.ppm")};
        file.strExportPath = folder;
        file.strExportImage = QStringLiteral("Tavinor_Processed.PFM");
        return file;
    }
    QTemporaryDir m_dir;
    QString folder;
    QString lif;
};

TEST_F(HandOffCheckTest, ImportFolderMustBeTheFilesOwnFolderInAnySpelling)
{
    QString windowsStyle = folder + QStringLiteral("/sub/..");
    windowsStyle.replace(QLatin1Char('/'), QLatin1Char('\\'));
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/sub")));
    SHandOffFile file = filter(windowsStyle);
    EXPECT_EQ(Check(lif, &file), QString());
    EXPECT_EQ(file.strImportPath, folder);
    EXPECT_EQ(file.lstImagePaths, QStringList{folder + QStringLiteral("/bild.ppm")});

    for (const QString &wrong : {QFileInfo(m_dir.path()).canonicalFilePath(), QString(), folder + QStringLiteral("/sub")}) {
        SHandOffFile refused = filter(wrong);
        EXPECT_FALSE(Check(lif, &refused).isEmpty()) << wrong.toStdString();
    }
}

TEST_F(HandOffCheckTest, SourceFolderIsKeptOnlyWhenItExists)
{
    SHandOffFile file = filter(folder);
    file.strSourcePath = m_dir.path() + QStringLiteral("/");
    ASSERT_EQ(Check(lif, &file), QString());
    EXPECT_EQ(file.strSourcePath, m_dir.path() + QStringLiteral("/"));
    file = filter(folder);
    file.strSourcePath = m_dir.path() + QStringLiteral("/fehlt/");
    ASSERT_EQ(Check(lif, &file), QString());
    EXPECT_TRUE(file.strSourcePath.isEmpty());
}
