// Add-on packages: import with its index, the start-up check, the cleanup of
// unlisted files, removal, and packages that try to reach outside their folders.
#include "core/addonstore.h"

#include "data/addons/addonpackage.h"
#include "filetree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sstream>

using namespace AddonStore;

namespace {

void write(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
}

class AddonStoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid() && source.isValid());
        user = home.path() + QStringLiteral("/Tavinor/");
        QDir().mkpath(user);
    }
    // A package in `folder` with 3 presets and 4 textures; returns its path.
    QString makePackage(const QString &folder, const QString &name, const QString &version = QStringLiteral("2.27.2713"),
                        const QString &xml = QStringLiteral("xml"), const QString &ppxml = QStringLiteral("ops.xml"))
    {
        const QString path = folder + QLatin1Char('/') + name + QLatin1String(kPackageSuffix);
        {
            QSettings s(path, QSettings::IniFormat);
            const QStringList v = version.split(QLatin1Char('.'));
            s.setValue("Addon/name", name);
            s.setValue("Addon/family", 5);
            s.setValue("Addon/hash", AddonPackage::kCompatibilityNumber);
            s.setValue("Addon/majorversion", v.value(0).toInt());
            s.setValue("Addon/minorversion", v.value(1).toInt());
            s.setValue("Addon/buildversion", v.value(2).toInt());
            s.setValue("Addon/xml", xml);
            s.setValue("Addon/ppxml", ppxml);
            s.setValue("Addon/settings", "settings");
            s.setValue("Addon/textures", "textures");
            s.setValue("Addon/presets", name);
            s.setValue("Addon/textures_2d", true);
        }
        write(folder + QStringLiteral("/xml/") + ppxml, "<ops/>");
        for (int i = 0; i < 3; ++i)
            write(folder + QStringLiteral("/settings/%1_%2.ini").arg(name).arg(i), "[p]\nv=1\n");
        write(folder + QStringLiteral("/settings/readme.txt"), "not a preset");
        for (int i = 0; i < 4; ++i)
            write(folder + QStringLiteral("/textures/%1_t%2.dat").arg(name).arg(i), QByteArray(24 + i, 'x'));
        return path;
    }
    std::vector<SSlot> load()
    {
        std::ostringstream out;
        auto table = LoadAll(user, out);
        log = QString::fromStdString(out.str());
        return table;
    }
    QString addons() const { return AddonsFolder(user); }

    QTemporaryDir home, source;
    QString user, log;
};

TEST_F(AddonStoreTest, ImportWritesTheIndexAndTheNextStartAcceptsIt)
{
    ASSERT_EQ(Import(user, makePackage(source.path(), QStringLiteral("alpha"))), EImport::Imported);
    const QSettings index(addons() + QStringLiteral("alpha.ini"), QSettings::IniFormat);
    ASSERT_EQ(index.value("Amount").toInt(), 9);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(index.value(QStringLiteral("remove%1").arg(i)).toBool(), i < 2) << i;
        EXPECT_EQ(index.value(QStringLiteral("checksize%1").arg(i)).toBool(), i < 2 || i >= 5) << i;
    }
    EXPECT_EQ(index.value("name1").toString(), addons() + QStringLiteral("xml/ops.xml"));
    EXPECT_FALSE(QFileInfo::exists(addons() + QStringLiteral("settings/readme.txt")));

    auto table = load();
    ASSERT_EQ(table.size(), 1u);
    EXPECT_TRUE(table[0].bValid);
    EXPECT_TRUE(table[0].package.bTextures2d);

    // A texture replaced by one of another size.
    write(addons() + QStringLiteral("textures/alpha_t2.dat"), QByteArray(99, 'y'));
    table = load();
    EXPECT_FALSE(table[0].bValid);
    EXPECT_EQ(table[0].iLoadState, 2);
    EXPECT_TRUE(log.contains(QStringLiteral("wrong size: 26/99"))) << log.toStdString();

    // An entry that is to be checked but records no size.
    QSettings(addons() + QStringLiteral("alpha.ini"), QSettings::IniFormat).remove("size2");
    write(addons() + QStringLiteral("textures/alpha_t2.dat"), QByteArray(26, 'x'));
    EXPECT_EQ(load()[0].iLoadState, 0);
    QSettings(addons() + QStringLiteral("alpha.ini"), QSettings::IniFormat).remove("size5");
    EXPECT_EQ(load()[0].iLoadState, 2);
}

TEST_F(AddonStoreTest, VersionsAndSlotLimit)
{
    struct Case {
        const char *version;
        bool accepted;
    } cases[] = {{"2.27.2713", true}, {"1.99.99999", true}, {"2.27.2714", false}};
    for (const Case &c : cases) {
        SPackage p;
        const QStringList v = QString::fromLatin1(c.version).split(QLatin1Char('.'));
        p.iFamily = 5;
        p.iMajorVersion = v[0].toInt();
        p.iMinorVersion = v[1].toInt();
        p.iBuildVersion = v[2].toInt();
        EXPECT_EQ(FitsProgram(p), c.accepted) << c.version;
    }
    QDir().mkpath(addons());
    for (int i = 0; i < 130; ++i) // plain text: many files
        write(addons() + QString::asprintf("p%03d", i) + QLatin1String(kPackageSuffix),
              QString::asprintf("[Addon]\nname=p%03d\nfamily=5\nmajorversion=2\nminorversion=27\nbuildversion=%d\n", i,
                                i == 3 ? 2714 : 2713)
                  .toLatin1());
    const auto table = load();
    ASSERT_EQ(table.size(), 128u);
    EXPECT_EQ(table.back().package.strName, QStringLiteral("p127"));
    EXPECT_EQ(table[3].iLoadState, 1);
    EXPECT_EQ(table[0].iLoadState, 0);
    EXPECT_FALSE(table[0].bValid); // no index
}

TEST_F(AddonStoreTest, PackagesReachingOutsideChangeNothing)
{
    const QString victim = home.path() + QStringLiteral("/.ssh");
    write(victim + QStringLiteral("/ops.xml"), "secret");
    QDir().mkpath(addons());
    const auto before = FileTree::snapshot(home.path());
    struct Case {
        const char *what;
        QString xml, ppxml;
    } cases[] = {{"xml climbs out", QStringLiteral("../../.ssh"), QStringLiteral("ops.xml")},
                 {"absolute ppxml", QStringLiteral("xml"), victim + QStringLiteral("/ops.xml")}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        const QString package = makePackage(folder.path(), QStringLiteral("evil"), QStringLiteral("2.27.2713"), c.xml,
                                            QStringLiteral("ops.xml"));
        QSettings(package, QSettings::IniFormat).setValue("Addon/ppxml", c.ppxml);
        EXPECT_EQ(Import(user, package), EImport::Incompatible);
        EXPECT_EQ(FileTree::snapshot(home.path()), before);
    }
    // A linked texture folder in the package.
    QTemporaryDir folder;
    const QString package = makePackage(folder.path(), QStringLiteral("linked"));
    QDir(folder.path() + QStringLiteral("/textures")).removeRecursively();
    ASSERT_TRUE(QFile::link(victim, folder.path() + QStringLiteral("/textures")));
    write(victim + QStringLiteral("/x.dat"), "secret");
    const auto withLink = FileTree::snapshot(home.path());
    EXPECT_EQ(Import(user, package), EImport::Incompatible);
    EXPECT_EQ(FileTree::snapshot(home.path()), withLink);
}

TEST_F(AddonStoreTest, RemovalAndCleanupTouchOnlyTheAddonFolder)
{
    ASSERT_EQ(Import(user, makePackage(source.path(), QStringLiteral("alpha"))), EImport::Imported);
    ASSERT_EQ(Import(user, makePackage(source.path(), QStringLiteral("beta"))), EImport::Imported);
    // An index entry naming a file outside, marked for removal.
    const QString outside = home.path() + QStringLiteral("/keep.txt");
    write(outside, "mine");
    {
        QSettings index(addons() + QStringLiteral("beta.ini"), QSettings::IniFormat);
        const int n = index.value("Amount").toInt();
        index.setValue("Amount", n + 1);
        index.setValue(QStringLiteral("name%1").arg(n), outside);
        index.setValue(QStringLiteral("remove%1").arg(n), true);
    }
    std::ostringstream out;
    Remove(user, QStringLiteral("beta") + QLatin1String(kPackageSuffix), out);
    EXPECT_TRUE(QFileInfo::exists(outside));
    EXPECT_FALSE(QFileInfo::exists(addons() + QStringLiteral("beta.ini")));
    EXPECT_FALSE(QFileInfo::exists(addons() + QStringLiteral("beta") + QLatin1String(kPackageSuffix)));
    EXPECT_TRUE(QFileInfo::exists(addons() + QStringLiteral("settings/beta_0.ini"))); // until the next start

    write(addons() + QStringLiteral("textures/stray.dat"), "x");
    CleanupFiles(user, out);
    EXPECT_FALSE(QFileInfo::exists(addons() + QStringLiteral("settings/beta_0.ini")));
    EXPECT_FALSE(QFileInfo::exists(addons() + QStringLiteral("textures/stray.dat")));
    EXPECT_TRUE(QFileInfo::exists(addons() + QStringLiteral("settings/alpha_0.ini")));
    EXPECT_TRUE(QFileInfo::exists(addons() + QStringLiteral("textures/alpha_t3.dat")));
    EXPECT_TRUE(QFileInfo::exists(outside));
}

TEST_F(AddonStoreTest, ImportFromTheAddonFolderItselfKeepsItsFiles)
{
    ASSERT_EQ(Import(user, makePackage(source.path(), QStringLiteral("alpha"))), EImport::Imported);
    QDir().mkpath(addons() + QStringLiteral("xml"));
    const auto before = FileTree::snapshot(addons());
    // The installed copy sits in "Addons/" beside "xml/", "settings/" and "textures/".
    EXPECT_EQ(Import(user, addons() + QStringLiteral("alpha") + QLatin1String(kPackageSuffix)), EImport::Imported);
    EXPECT_EQ(FileTree::snapshot(addons()), before);
}

TEST_F(AddonStoreTest, MovedHomeKeepsInstalledFiles)
{
    ASSERT_EQ(Import(user, makePackage(source.path(), QStringLiteral("alpha"))), EImport::Imported);
    // Rewrite every entry as if the home folder had been elsewhere at import.
    {
        QSettings index(addons() + QStringLiteral("alpha.ini"), QSettings::IniFormat);
        for (int i = 0; i < 9; ++i) {
            QString name = index.value(QStringLiteral("name%1").arg(i)).toString();
            name.replace(home.path(), QStringLiteral("/old/home"));
            index.setValue(QStringLiteral("name%1").arg(i), name);
        }
    }
    std::ostringstream out;
    CleanupFiles(user, out);
    EXPECT_TRUE(QFileInfo::exists(addons() + QStringLiteral("settings/alpha_2.ini")));
    EXPECT_TRUE(load()[0].bValid);
}

TEST_F(AddonStoreTest, InformationTextEscapesNamesAndShowsStates)
{
    EXPECT_EQ(InformationText({}, {}, {}), QStringLiteral("Es konnten keine importierten Addons gefunden werden."));
    std::vector<SSlot> table(3);
    table[0].package.strName = QStringLiteral("<b>bold</b>");
    table[0].bValid = true;
    table[1].package.strName = QStringLiteral("old");
    table[1].iLoadState = 1;
    table[2].package.strName = QStringLiteral("not loaded");
    const QString text = InformationText(table, {QStringLiteral("x<i>.orbaddon")}, {});
    EXPECT_TRUE(text.contains(QStringLiteral("Addon -> &lt;b&gt;bold&lt;/b&gt; -  aktiv")));
    EXPECT_FALSE(text.contains(QStringLiteral("<b>")));
    EXPECT_TRUE(text.contains(QStringLiteral("erfordert")));
    EXPECT_TRUE(text.contains(QStringLiteral("V2.27.02713")));
    EXPECT_FALSE(text.contains(QStringLiteral("not loaded")));
    EXPECT_TRUE(text.contains(QStringLiteral("x&lt;i&gt;.orbaddon - Aktivierung")));
    EXPECT_TRUE(text.contains(QStringLiteral("NEUSTART erforderlich")));
}

} // namespace

// A description that brings no files of its own (as the shipped texture
// description): only the package copy is installed and checked.
TEST(AddonStoreOwnFiles, DescriptionWithoutFilesImportsAndIsAccepted)
{
    QTemporaryDir home, source;
    const QString user = home.path() + QStringLiteral("/Tavinor/");
    const QString path = source.filePath(QStringLiteral("textures") + QLatin1String(kPackageSuffix));
    {
        QSettings s(path, QSettings::IniFormat);
        s.setValue("Addon/name", "Textures");
        s.setValue("Addon/textures_an", true);
        s.setValue("Addon/family", 5);
        s.setValue("Addon/hash", AddonPackage::kCompatibilityNumber);
        s.setValue("Addon/majorversion", 2);
        s.setValue("Addon/minorversion", 27);
        s.setValue("Addon/buildversion", 2713);
    }
    ASSERT_EQ(Import(user, path), EImport::Imported);
    const QSettings index(AddonsFolder(user) + QStringLiteral("textures.ini"), QSettings::IniFormat);
    EXPECT_EQ(index.value("Amount").toInt(), 1);
    EXPECT_TRUE(index.value("remove0").toBool());
    EXPECT_TRUE(index.value("checksize0").toBool());
    std::ostringstream log;
    const auto table = LoadAll(user, log);
    ASSERT_EQ(table.size(), 1u);
    EXPECT_TRUE(table[0].bValid);
    EXPECT_TRUE(table[0].package.bTexturesAn);
}
