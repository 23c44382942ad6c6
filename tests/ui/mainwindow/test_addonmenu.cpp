// The window's add-on menu and start-up table: import through the file
// dialog with its boxes, the next start's table and cleanup, removal, the
// information box, and packages that try to reach outside their folders.
#include "core/addonstore.h"
#include "data/addons/addonpackage.h"
#include "mainwindowfixture.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

namespace {

// Answers the file dialogs with the preset path and records their captions.
class DialogHost : public BoxAnsweringHost
{
public:
    QString GetOpenFileName(QWidget *, const QString &caption, const QString &directory, const QString &filter,
                            QString *selectedFilter) override
    {
        captions << caption;
        folders << directory;
        filters << filter + QStringLiteral(" | ") + (selectedFilter ? *selectedFilter : QString());
        return openAnswer;
    }
    QString openAnswer;
    QStringList captions, folders, filters;
};

void Write(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

struct SPackageSpec {
    QString name;
    QString version = QStringLiteral("2.27.2713");
    QString xml = QStringLiteral("xml");
    QString ppxml; // default: name + ".xml"
    int presets = 3;
    int textures = 4;
};

// A package in folder: its description, operator file, presets and textures.
QString MakePackage(const QString &folder, const SPackageSpec &spec)
{
    const QString path = folder + QLatin1Char('/') + spec.name + QStringLiteral(".orbaddon");
    const QString ppxml = spec.ppxml.isEmpty() ? spec.name + QStringLiteral(".xml") : spec.ppxml;
    const QStringList v = spec.version.split(QLatin1Char('.'));
    {
        QSettings s(path, QSettings::IniFormat);
        s.setValue("Addon/name", spec.name);
        s.setValue("Addon/family", 5);
        s.setValue("Addon/hash", AddonPackage::kCompatibilityNumber);
        s.setValue("Addon/majorversion", v.value(0).toInt());
        s.setValue("Addon/minorversion", v.value(1).toInt());
        s.setValue("Addon/buildversion", v.value(2).toInt());
        s.setValue("Addon/xml", spec.xml);
        s.setValue("Addon/ppxml", ppxml);
        s.setValue("Addon/settings", "settings");
        s.setValue("Addon/textures", "textures");
        s.setValue("Addon/presets", spec.name + QStringLiteral("_"));
    }
    if (!spec.xml.contains(QStringLiteral("..")) && !QFileInfo(ppxml).isAbsolute())
        Write(folder + QLatin1Char('/') + spec.xml + QLatin1Char('/') + ppxml, "<operators/>");
    for (int i = 0; i < spec.presets; ++i)
        Write(folder + QStringLiteral("/settings/%1_p%2.ini").arg(spec.name).arg(i), "[General]\nName=p\n");
    for (int i = 0; i < spec.textures; ++i)
        Write(folder + QStringLiteral("/textures/%1_t%2.dat").arg(spec.name).arg(i), QByteArray(24 + i, 'x'));
    return path;
}

class AddonMenuTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        ASSERT_TRUE(m_source.isValid());
        SetWidgetHost(&m_dialogs);
    }

    // The next start of the program: a new window on the same per-user folder.
    QStringList restart()
    {
        m_window.reset();
        m_dialogs.texts.clear();
        return build();
    }
    QString addons() const { return userFolder() + QStringLiteral("Addons/"); }
    QString lastBox() const { return m_dialogs.texts.value(m_dialogs.texts.size() - 1); }
    QString infoText()
    {
        m_window->infoAddonClicked();
        return lastBox();
    }

    DialogHost m_dialogs;
    QTemporaryDir m_source;
};

TEST_F(AddonMenuTest, ImportedPackageIsCheckedAtTheNextStart)
{
    build();
    const QString package = MakePackage(m_source.path(), {QStringLiteral("alpha")});
    m_dialogs.openAnswer = package;
    m_window->importAddonClicked();
    EXPECT_EQ(m_dialogs.captions, QStringList{QStringLiteral("Addon importieren")});
    EXPECT_EQ(m_dialogs.filters, QStringList{QStringLiteral("Orbavine Addon (*.orbaddon) | Orbavine Addon (*.orbaddon)")});
    EXPECT_TRUE(lastBox().startsWith(QStringLiteral("Das Addon wurde erfolgtreich importiert.\r\n\r\n\r\nNEUSTART erforderlich:")))
        << lastBox().toStdString();
    EXPECT_EQ(m_window->m_listAddonMenuImport, QStringList{QStringLiteral("alpha.orbaddon")});

    const QSettings index(addons() + QStringLiteral("alpha.ini"), QSettings::IniFormat);
    ASSERT_EQ(index.value("Amount").toInt(), 9);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(index.value(QStringLiteral("remove%1").arg(i)).toBool(), i < 2) << i;
        EXPECT_EQ(index.value(QStringLiteral("checksize%1").arg(i)).toBool(), i < 2 || i >= 5) << i;
    }
    // The running table stays as it was loaded; the box lists the import as pending.
    EXPECT_FALSE(m_window->AddonIsValid(0));
    EXPECT_TRUE(infoText().contains(QStringLiteral("<font color=\"#6fcf6f\">alpha.orbaddon - Aktivierung</font>")));

    QStringList log = restart();
    EXPECT_TRUE(log.contains(QStringLiteral(" Addon 'alpha' accepted")));
    EXPECT_TRUE(m_window->AddonIsValid(0));
    EXPECT_EQ(m_window->m_sAddon[0].iLoadState, 0);
    EXPECT_EQ(m_window->AddonGetPresetPrefix(0), QStringLiteral("alpha_"));
    // The operator catalogue reads the operator file itself, not the package's subfolder.
    EXPECT_EQ(m_window->AddonGetXmlName(0), QStringLiteral("alpha.xml"));
    EXPECT_TRUE(m_window->m_listAddonMenuImport.isEmpty());
    EXPECT_TRUE(infoText().contains(QStringLiteral("<font color=\"#6fcf6f\">Addon -> alpha -  aktiv</font>")));

    // A texture replaced by one of another size.
    Write(addons() + QStringLiteral("textures/alpha_t1.dat"), QByteArray(99, 'y'));
    log = restart();
    EXPECT_FALSE(m_window->AddonIsValid(0));
    EXPECT_EQ(m_window->m_sAddon[0].iLoadState, 2);
    EXPECT_TRUE(log.contains(QStringLiteral(" Addon File ") + addons() + QStringLiteral("textures/alpha_t1.dat -> wrong size: 25/99")))
        << log.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(infoText().contains(QStringLiteral("<font color=\"#ff9f9f\">Addon -> alpha -  deaktiviert - veränderte Dateien wurden festgestellt.")));
}

TEST_F(AddonMenuTest, VersionsSlotsAndTheInformationBox)
{
    // Installed packages with an index whose one entry is not size-checked.
    auto install = [this](const QString &name, const QString &version) {
        const QString path = MakePackage(addons(), {name, version, QStringLiteral("xml"), QString(), 0, 0});
        QSettings index(AddonStore::IndexPathOf(path), QSettings::IniFormat);
        index.setValue("Amount", 1);
        index.setValue("name0", path);
        index.setValue("checksize0", false);
    };
    install(QStringLiteral("a"), QStringLiteral("2.27.2713"));
    install(QStringLiteral("b"), QStringLiteral("1.99.99999"));
    install(QStringLiteral("c"), QStringLiteral("2.27.2714"));
    build();
    EXPECT_TRUE(m_window->AddonIsValid(0));
    EXPECT_TRUE(m_window->AddonIsValid(1));
    EXPECT_FALSE(m_window->AddonIsValid(2));
    EXPECT_EQ(m_window->m_sAddon[2].iLoadState, 1);
    const QString text = infoText();
    EXPECT_TRUE(text.contains(QStringLiteral("<font color=\"#ff9f9f\">Addon -> c -  deaktiviert - erfordert ")));
    EXPECT_TRUE(text.contains(QStringLiteral(" V2.27.02713</font>")));

    // Of 130 packages the first 128 by name get slots (the names sort after a, b, c).
    for (int i = 0; i < 130; ++i)
        Write(addons() + QStringLiteral("p%1.orbaddon").arg(i, 3, 10, QLatin1Char('0')),
              "[Addon]\nname=p" + QByteArray::number(i) + "\n");
    restart();
    EXPECT_EQ(m_window->m_sAddon[3].strName, QStringLiteral("p0"));
    EXPECT_EQ(m_window->m_sAddon[127].strName, QStringLiteral("p124"));
    EXPECT_EQ(m_window->m_sAddon[127].iLoadState, 1); // no family
}

TEST_F(AddonMenuTest, PackagesReachingOutsideChangeNothing)
{
    build();
    struct Case {
        const char *name, *xml, *ppxml;
    } cases[] = {{"sshpack", "../../.ssh", "authorized_keys"}, {"abspack", "xml", "/etc/hostname"}};
    for (const Case &c : cases) {
        m_dialogs.texts.clear();
        SPackageSpec spec{QString::fromLatin1(c.name)};
        spec.xml = QString::fromLatin1(c.xml);
        spec.ppxml = QString::fromLatin1(c.ppxml);
        m_window->AddonImport(MakePackage(m_source.path(), spec));
        ASSERT_EQ(m_dialogs.texts.size(), 1) << c.name;
        EXPECT_TRUE(m_dialogs.texts[0].startsWith(QStringLiteral("Dieses Addon ist nicht kompatibel zu "))) << c.name;
        EXPECT_FALSE(QFileInfo::exists(addons())) << c.name;
    }
    EXPECT_TRUE(m_window->m_listAddonMenuImport.isEmpty());

    // An index entry naming a file outside "Addons/" survives removal and cleanup.
    m_window->AddonImport(MakePackage(m_source.filePath(QStringLiteral("alpha")), {QStringLiteral("alpha")}));
    const QString outside = m_source.filePath(QStringLiteral("victim.txt"));
    const QString upward = userFolder() + QStringLiteral("Addons/../victim.txt");
    Write(outside, "keep");
    Write(upward, "keep");
    {
        QSettings index(addons() + QStringLiteral("alpha.ini"), QSettings::IniFormat);
        index.setValue("Amount", 11);
        index.setValue("name9", outside);
        index.setValue("remove9", true);
        index.setValue("name10", upward);
        index.setValue("remove10", true);
    }
    restart();
    m_dialogs.openAnswer = addons() + QStringLiteral("alpha.orbaddon");
    m_dialogs.answerYes = true;
    m_window->removeAddonClicked();
    EXPECT_FALSE(QFileInfo::exists(addons() + QStringLiteral("alpha.ini")));
    restart();
    EXPECT_TRUE(QFileInfo::exists(outside));
    EXPECT_TRUE(QFileInfo::exists(userFolder() + QStringLiteral("victim.txt")));
}

TEST_F(AddonMenuTest, RemovalKeepsSharedFilesUntilNoIndexListsThem)
{
    build();
    // alpha is imported from "Addons/" itself; beta brings a texture of alpha's name.
    const QString alpha = MakePackage(addons(), {QStringLiteral("alpha")});
    const QString betaFolder = m_source.filePath(QStringLiteral("beta"));
    MakePackage(betaFolder, {QStringLiteral("beta")});
    Write(betaFolder + QStringLiteral("/textures/alpha_t0.dat"), QByteArray(24, 'x'));
    m_window->AddonImport(alpha);
    m_window->AddonImport(betaFolder + QStringLiteral("/beta.orbaddon"));
    EXPECT_EQ(m_window->m_listAddonMenuImport, (QStringList{QStringLiteral("alpha.orbaddon"), QStringLiteral("beta.orbaddon")}));
    for (const char *file : {"alpha.orbaddon", "xml/alpha.xml", "settings/alpha_p0.ini", "textures/alpha_t3.dat"})
        EXPECT_TRUE(QFileInfo(addons() + QLatin1String(file)).size() > 0) << file;

    // Nothing loaded at this start: removal finds nothing.
    m_dialogs.texts.clear();
    m_window->removeAddonClicked();
    EXPECT_EQ(m_dialogs.texts, QStringList{QStringLiteral("Es konnten keine importierten Addons gefunden werden.")});
    EXPECT_TRUE(m_dialogs.captions.isEmpty());

    restart();
    m_dialogs.openAnswer = QStringLiteral("C:\\elsewhere\\alpha.orbaddon"); // only the name counts
    m_dialogs.answerYes = false;
    m_window->removeAddonClicked();
    EXPECT_EQ(lastBox(), QStringLiteral("alpha.orbaddon\r\n\r\nWollen Sie das Addon wirklich entfernen?"));
    EXPECT_TRUE(QFileInfo::exists(addons() + QStringLiteral("alpha.ini")));
    EXPECT_TRUE(m_window->m_listAddonMenuRemove.isEmpty());

    m_dialogs.answerYes = true;
    m_window->removeAddonClicked();
    m_window->removeAddonClicked();
    EXPECT_TRUE(lastBox().startsWith(QStringLiteral("Das Addon wurde erfolgtreich entfernt.")));
    EXPECT_EQ(m_window->m_listAddonMenuRemove, QStringList{QStringLiteral("alpha.orbaddon")});
    for (const char *gone : {"alpha.orbaddon", "alpha.ini", "xml/alpha.xml"})
        EXPECT_FALSE(QFileInfo::exists(addons() + QLatin1String(gone))) << gone;
    for (const char *kept : {"beta.orbaddon", "xml/beta.xml", "settings/alpha_p0.ini", "textures/alpha_t1.dat"})
        EXPECT_TRUE(QFileInfo::exists(addons() + QLatin1String(kept))) << kept;
    EXPECT_TRUE(infoText().contains(QStringLiteral("alpha.orbaddon - Deaktivierung")));

    // The next start's cleanup: alpha's presets and textures go, the texture beta lists stays.
    restart();
    for (const char *gone : {"settings/alpha_p0.ini", "textures/alpha_t1.dat", "textures/alpha_t3.dat"})
        EXPECT_FALSE(QFileInfo::exists(addons() + QLatin1String(gone))) << gone;
    for (const char *kept : {"textures/alpha_t0.dat", "textures/beta_t0.dat", "settings/beta_p2.ini"})
        EXPECT_TRUE(QFileInfo::exists(addons() + QLatin1String(kept))) << kept;
    EXPECT_TRUE(m_window->AddonIsValid(0));
    EXPECT_EQ(m_window->m_sAddon[0].strName, QStringLiteral("beta"));
}

TEST_F(AddonMenuTest, InformationBoxEscapesNames)
{
    build();
    EXPECT_EQ(infoText(), QStringLiteral("Es konnten keine importierten Addons gefunden werden."));
    SPackageSpec spec{QStringLiteral("bold")};
    const QString path = MakePackage(m_source.path(), spec);
    QSettings(path, QSettings::IniFormat).setValue("Addon/name", "<b>bold");
    m_window->AddonImport(path);
    restart();
    const QString text = infoText();
    EXPECT_TRUE(text.contains(QStringLiteral("Addon -> &lt;b&gt;bold - "))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("<b>")));
}

} // namespace
