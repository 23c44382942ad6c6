// Camera profiles: the folder read at every showing, the camera's own
// profile made and applied, files accepted only under their own name, the
// list order, the question on closing, and writes that never damage the
// file they replace.
#include "dialog_fixture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSettings>

#include <csignal>
#include <sys/resource.h>

namespace {

using R = SRawModuleData;
using namespace RawFixture;

QByteArray ReadAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class RawProfileTest : public DialogTest
{
protected:
    // A profile file as the program writes it (every value active here).
    void WriteProfile(const QString &fileName, const QString &name, int major = 1, const QString &hashOf = QString())
    {
        CRawModuleProfile p;
        p.m_strFileName = fileName;
        p.m_ProfileData = panel()->m_DefaultData;
        p.m_ProfileData.strName = name;
        p.m_ProfileData.strHash = profiles()->HashFilename(hashOf.isEmpty() ? fileName : hashOf);
        p.m_ProfileData.iVersionMajor = major;
        CCapture quiet;
        ASSERT_TRUE(p.Store());
    }
    QStringList Entries() const
    {
        QStringList names;
        for (int i = 0; i < profiles()->m_pProfileComboBox->count(); ++i)
            names << profiles()->m_pProfileComboBox->itemText(i);
        return names;
    }
};

TEST_F(RawProfileTest, AnEmptyFolderGetsTheCamerasOwnProfile)
{
    Build({Sized(4000, 3000)});
    Run([&] {
        EXPECT_EQ(Entries(), QStringList({camera()}));
        EXPECT_EQ(profiles()->m_pProfileCountLabel->text(), QStringLiteral("Profile (1):"));
        EXPECT_EQ(profiles()->m_pProfileComboBox->currentIndex(), 0); // selected as the window opened
        EXPECT_EQ(dialog->data.strName, camera());
        EXPECT_FALSE(profiles()->m_pAutoProfileButton->isEnabled());
        EXPECT_FALSE(profiles()->m_pSaveButton->isEnabled());

        const QString fileName = camera() + QStringLiteral(".prf");
        QSettings file(profileFolder() + fileName, QSettings::IniFormat);
        EXPECT_EQ(file.value(QStringLiteral("Header/iVersionMajor")).toInt(), 1);
        EXPECT_EQ(file.value(QStringLiteral("Header/iVersionMinor")).toInt(), 0);
        EXPECT_EQ(file.value(QStringLiteral("Header/strName")).toString(), camera());
        const QByteArray md5 = QCryptographicHash::hash(
            (fileName + QLatin1String(CRawModuleProfileControls::pcFILENAME_SALT)).toUtf8(), QCryptographicHash::Md5);
        EXPECT_EQ(file.value(QStringLiteral("Header/strHash")).toString(), QString::fromLatin1(md5.toHex()));
        EXPECT_EQ(QString::fromLatin1(CRawModuleProfileControls::pcFILENAME_SALT).size(), 8);
        EXPECT_NEAR(file.value(QStringLiteral("Param/eWHITEBALANCE_TEMPERATURE")).toFloat(), 0.348148f, 1e-6);
        EXPECT_EQ(file.value(QStringLiteral("Param/eDISTORTION_AUTOFIT")).toString(), QStringLiteral("true"));
    });
}

TEST_F(RawProfileTest, OnlyValidFilesUnderTheirOwnNameAreListedInCodeOrder)
{
    Build({Sized(4000, 3000)});
    Run([&] {
        WriteProfile(QStringLiteral("zeta.prf"), QStringLiteral("Zeta"));
        WriteProfile(QStringLiteral("canon.PRF"), QStringLiteral("canon"));
        WriteProfile(QStringLiteral("a.prf"), QStringLiteral("Nikon D3 - ISO 200"));
        WriteProfile(QStringLiteral("b.prf"), QStringLiteral("Nikon D3 - ISO 1600"));
        WriteProfile(QStringLiteral("copy.prf"), QStringLiteral("Copied"), 1, QStringLiteral("zeta.prf"));
        WriteProfile(QStringLiteral("old.prf"), QStringLiteral("Old"), 0);
        WriteProfile(QStringLiteral("notes.txt"), QStringLiteral("Text"));
        {
            QFile nameless(profileFolder() + QStringLiteral("nameless.prf"));
            ASSERT_TRUE(nameless.open(QIODevice::WriteOnly));
            nameless.write("[Header]\niVersionMajor=1\n");
        }
        QFile::link(profileFolder() + QStringLiteral("zeta.prf"), profileFolder() + QStringLiteral("link.prf"));

        CCapture out;
        profiles()->Init();
        const QString log = out.Take();
        EXPECT_EQ(Entries(), QStringList({camera(), QStringLiteral("Nikon D3 - ISO 1600"),
                                          QStringLiteral("Nikon D3 - ISO 200"), QStringLiteral("Zeta"),
                                          QStringLiteral("canon")}));
        EXPECT_EQ(profiles()->m_iAutoProfileIdx, 0);
        EXPECT_EQ(profiles()->m_pProfileComboBox->currentIndex(), -1);
        EXPECT_TRUE(log.contains(QStringLiteral("Profile isn't valid: copy.prf")));
        EXPECT_TRUE(log.contains(QStringLiteral("iVersionMajor isn't valid: 0\nProfile isn't valid: old.prf")));
        EXPECT_TRUE(log.contains(QStringLiteral("strName isn't valid: ___EMPTY___\nProfile isn't valid: nameless.prf")));
        EXPECT_FALSE(log.contains(QStringLiteral("link.prf")));
    });
}

TEST_F(RawProfileTest, ClosingAsksOnlyAfterAChange)
{
    Build({Sized(4000, 3000)});
    Run([&] {
        dialog->reject();
        EXPECT_TRUE(host.boxes.isEmpty());
    });
    Run([&] {
        dialog->data.SetValue(R::eFX_SEPIA, 0.5f);
        dialog->Update(4);
        EXPECT_TRUE(profiles()->m_pSaveButton->isEnabled());
        host.answerYes = true;
        dialog->reject();
        ASSERT_EQ(host.boxes.size(), 1);
        EXPECT_EQ(host.boxes[0], QStringLiteral("Profil speichern|Soll das Profil gespeichert werden?"));
    });
    QSettings file(profileFolder() + camera() + QStringLiteral(".prf"), QSettings::IniFormat);
    EXPECT_FLOAT_EQ(file.value(QStringLiteral("Param/eFX_SEPIA")).toFloat(), 0.5f);
    EXPECT_TRUE(host.applied.empty());
}

TEST_F(RawProfileTest, AFailedSaveLeavesTheOldFileAndTheChange)
{
    Build({Sized(4000, 3000)});
    Run([&] {
        const QString path = profileFolder() + camera() + QStringLiteral(".prf");
        const QByteArray before = ReadAll(path);
        ASSERT_FALSE(before.isEmpty());
        dialog->data.SetValue(R::eFX_GRAIN, 0.5f);
        dialog->Update(4);

        // A folder that cannot be written; the superuser writes anyway, so
        // files are also held to a size the new one cannot reach.
        ASSERT_TRUE(QFile::setPermissions(profileFolder(), QFile::ReadOwner | QFile::ExeOwner));
        rlimit old{};
        getrlimit(RLIMIT_FSIZE, &old);
        rlimit small = old;
        small.rlim_cur = 64;
        auto *previous = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &small);
        host.answerYes = true;
        profiles()->OnSaveProfile();
        setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, previous);
        QFile::setPermissions(profileFolder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        EXPECT_EQ(ReadAll(path), before);
        ASSERT_EQ(host.boxes.size(), 2); // the question, then the warning
        EXPECT_TRUE(host.boxes[1].startsWith(QStringLiteral("Profil speichern|Das Profil konnte nicht gespeichert")));
        EXPECT_EQ(dialog->data.GetValue(R::eFX_GRAIN), 0.5f); // the change stays
        EXPECT_TRUE(profiles()->m_pSaveButton->isEnabled());
        EXPECT_EQ(QDir(profileFolder()).entryList(QDir::Files).size(), 1); // no temporary left

        profiles()->OnSaveProfile(); // now it goes through
        EXPECT_FALSE(profiles()->m_pSaveButton->isEnabled());
        EXPECT_NE(ReadAll(path), before);
    });
}

TEST_F(RawProfileTest, AnInvalidCameraFileIsKeptAside)
{
    Build({Sized(4000, 3000)});
    const QString path = profileFolder() + camera() + QStringLiteral(".prf");
    ASSERT_TRUE(QDir().mkpath(profileFolder()));
    {
        QFile broken(path);
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("[Param]\neFX_FOG=0.3\n");
    }
    {
        QFile taken(path + QStringLiteral(".invalid"));
        ASSERT_TRUE(taken.open(QIODevice::WriteOnly));
    }
    Run([&] {
        EXPECT_EQ(ReadAll(path + QStringLiteral(".invalid2")), QByteArray("[Param]\neFX_FOG=0.3\n"));
        QSettings file(path, QSettings::IniFormat);
        EXPECT_EQ(file.value(QStringLiteral("Header/strName")).toString(), camera());
        EXPECT_EQ(Entries(), QStringList({camera()}));
    });
}

} // namespace
