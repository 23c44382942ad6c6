// The program's start: its pieces in this process, and the program itself
// started with HOME in a fresh temporary folder.
#include "ui/mainwindow/programrun.h"

#include "platform/desktopopener.h"
#include "ui/mainwindow/startuplog.h"
#include "temporaryhome.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <iostream>
#include <sstream>

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(ProgramStartPieces, LanguageSwitchesAreExact)
{
    const std::pair<const char *, const char *> cases[] = {
        {"-Lang_DE", "de_DE"}, {"-Lang_EN", "en_GB"}, {"-Lang_FR", "fr_FR"},
        {"-lang_fr", ""},      {"-Lang_IT", ""},      {"", ""},
    };
    for (const auto &[argument, locale] : cases)
        EXPECT_EQ(LocaleOfLanguageSwitch(QLatin1String(argument)), QLatin1String(locale)) << argument;
}

TEST(ProgramStartPieces, PluginIniHasTheLinesThePluginReads)
{
    QTemporaryDir folder;
    const QString user = folder.filePath(QStringLiteral("Tavinor/"));
    // A folder with blanks and an equals sign arrives as it is, without escapes.
    ASSERT_TRUE(WritePluginIni(user, QStringLiteral("/opt/Mein Programm=2/bin")));
    EXPECT_EQ(readAll(user + QStringLiteral("plugin.ini")),
              QByteArray("[General]\r\nApplicationPath=/opt/Mein Programm=2/bin\r\nMaxImages=3\r\n"));
    ASSERT_TRUE(WritePluginIni(user, QStringLiteral("/usr/bin")));
    QSettings settings(user + QStringLiteral("plugin.ini"), QSettings::IniFormat);
    EXPECT_EQ(settings.value(QStringLiteral("ApplicationPath")).toString(), QStringLiteral("/usr/bin"));
    EXPECT_EQ(settings.value(QStringLiteral("MaxImages")).toInt(), 3);
}

class StartPageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Platform::setUrlOpener([this](const QUrl &url) {
            opened << url;
            return true;
        });
    }
    void TearDown() override { Platform::setUrlOpener({}); }

    QString linkFile(const QByteArray &page)
    {
        const QString path = m_folder.filePath(QStringLiteral("link_tavin.ini"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("captiontext=\nopenbrowserpage=" + page + "\n");
        return path;
    }
    QString oemFile() const { return m_folder.filePath(QStringLiteral("oem.ini")); }
    QVariant loaded() const { return QSettings(oemFile(), QSettings::IniFormat).value(QStringLiteral("loaded")); }

    QTemporaryDir m_folder;
    QList<QUrl> opened;
};

TEST_F(StartPageTest, OpensOnTheFirstTwoStartsAndKeepsCounting)
{
    const QString link = linkFile("https://www.tavinor.example/start");
    const bool expected[] = {true, true, false, false};
    for (int start = 0; start < 4; ++start) {
        SCOPED_TRACE(start + 1);
        EXPECT_EQ(OpenStartPageIfDue(link, oemFile()), expected[start]);
        EXPECT_EQ(loaded().toInt(), start + 1);
    }
    EXPECT_EQ(opened, QList<QUrl>(2, QUrl(QStringLiteral("https://www.tavinor.example/start"))));
}

TEST_F(StartPageTest, NothingButAWebAddressIsOpened)
{
    struct SCase {
        const char *name;
        QByteArray page;
        bool counted;
    };
    const SCase cases[] = {
        {"empty page", "", false},
        {"local file", "file:///etc/passwd", true},
        {"other scheme", "javascript:alert(1)", true},
        {"no host", "https://", true},
    };
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(oemFile());
        EXPECT_FALSE(OpenStartPageIfDue(linkFile(c.page), oemFile()));
        EXPECT_EQ(QFile::exists(oemFile()), c.counted);
    }
    EXPECT_FALSE(OpenStartPageIfDue(m_folder.filePath(QStringLiteral("missing.ini")), oemFile()));
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(StartPageTest, CounterAtItsLargestValueNeverOpensAgain)
{
    {
        QSettings counter(oemFile(), QSettings::IniFormat);
        counter.setValue(QStringLiteral("loaded"), QStringLiteral("18446744073709551615"));
    }
    EXPECT_FALSE(OpenStartPageIfDue(linkFile("https://www.tavinor.example/"), oemFile()));
    EXPECT_TRUE(opened.isEmpty());
}

TEST(StartupLog, TakesStandardOutputAndGivesItBack)
{
    TemporaryHome home;
    std::stringstream console;
    std::streambuf *saved = std::cout.rdbuf(console.rdbuf());
    const QString log = home.path() + QStringLiteral("/Tavinor/startup.log");

    for (const char *start : {"erster Start", "zweiter Start"}) {
        ASSERT_TRUE(StartLogging());
        std::cout << start << std::endl;
        StopLogging();
        std::cout << "danach" << std::endl;
        EXPECT_EQ(readAll(log), QByteArray(start) + "\n"); // truncated at every start
    }
    EXPECT_EQ(console.str(), "danach\ndanach\n");

    // A log that cannot be opened leaves the output on the console: nothing is lost.
    QFile::remove(log);
    ASSERT_TRUE(QDir().mkpath(log));
    EXPECT_FALSE(StartLogging());
    std::cout << "sichtbar" << std::endl;
    StopLogging();
    EXPECT_EQ(console.str(), "danach\ndanach\nsichtbar\n");
    std::cout.rdbuf(saved);
}

// --- the program itself ----------------------------------------------------------------------

class ProgramStart : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_home.isValid()); }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), m_home.path());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return environment;
    }
    // Runs the installer switch without a display; the exit code (-1: did not
    // end by itself or crashed).
    int initialize(const QStringList &arguments)
    {
        // The installer may call it where no display exists.
        QProcessEnvironment noDisplay = environment();
        for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            noDisplay.remove(QLatin1String(name));
        QProcess program;
        program.setProcessEnvironment(noDisplay);
        program.start(QStringLiteral(TAVINOR_PROGRAM), arguments);
        if (!program.waitForFinished(20000)) {
            program.kill();
            program.waitForFinished(5000);
            return -1;
        }
        return program.exitStatus() == QProcess::NormalExit ? program.exitCode() : -1;
    }
    // An ordinary start, ended once it wrote its start-up time; its standard output.
    QByteArray startAndEnd()
    {
        QProcess program;
        program.setProcessEnvironment(environment());
        program.start(QStringLiteral(TAVINOR_PROGRAM), {});
        EXPECT_TRUE(program.waitForStarted(5000));
        QByteArray output;
        while (!output.contains("Startup-Time: ") && program.waitForReadyRead(8000))
            output += program.readAllStandardOutput();
        program.kill();
        program.waitForFinished(5000);
        return output + program.readAllStandardOutput();
    }
    QString user(const char *file) const { return m_home.path() + QStringLiteral("/Tavinor/") + QLatin1String(file); }

    TemporaryHome m_home;
};

TEST_F(ProgramStart, InstallerSwitchWritesItsFilesAndEnds)
{
    ASSERT_EQ(initialize({QStringLiteral("-InitializeAndExit"), QStringLiteral("-Lang_FR")}), 0);
    const QString bin = QFileInfo(QStringLiteral(TAVINOR_PROGRAM)).absolutePath();
    QSettings plugin(user("plugin.ini"), QSettings::IniFormat);
    EXPECT_EQ(plugin.value(QStringLiteral("ApplicationPath")).toString(), bin);
    EXPECT_EQ(plugin.value(QStringLiteral("MaxImages")).toInt(), 3);
    EXPECT_EQ(QSettings(user("language.ini"), QSettings::IniFormat).value(QStringLiteral("locale")).toString(),
              QStringLiteral("fr_FR"));
    QSettings registry(m_home.path() + QStringLiteral("/Orbavine Series/Tavinor.ini"), QSettings::IniFormat);
    EXPECT_EQ(registry.allKeys().size(), 8);
    // The shipped identity names the executable beside the registry's path.
    EXPECT_EQ(registry.value(QStringLiteral("Path")).toString() + QStringLiteral("/")
                  + registry.value(QStringLiteral("Display_Name")).toString(),
              QFileInfo(QStringLiteral(TAVINOR_PROGRAM)).absoluteFilePath());
    EXPECT_FALSE(QFile::exists(user("startup.log")));
    EXPECT_FALSE(QFile::exists(user("starttime.ini"))) << "no window was built";

    QFile::remove(user("language.ini"));
    ASSERT_EQ(initialize({QStringLiteral("-InitializeAndExit"), QStringLiteral("-lang_fr")}), 0);
    EXPECT_FALSE(QFile::exists(user("language.ini")));
}

TEST_F(ProgramStart, EachStartLogsItselfIntoAFreshLog)
{
    const QByteArray first = startAndEnd();
    EXPECT_TRUE(first.contains("Startup-Time: ")) << first.constData();
    const QByteArray firstLog = readAll(user("startup.log"));
    EXPECT_TRUE(firstLog.contains("Start at Difference  : 0")) << firstLog.constData();
    EXPECT_TRUE(firstLog.contains(" ms - MainWindow Init"));
    // The window's lines go to the log, not the terminal.
    EXPECT_FALSE(first.contains(" ms - MainWindow Init"));

    startAndEnd();
    const QByteArray log = readAll(user("startup.log"));
    EXPECT_EQ(log.count("Programm-ID: Tavinor_2_3_FBC348A0\n"), 1) << log.constData();
    EXPECT_TRUE(log.contains("Programm-Version: 2.27.2713\n"));
    EXPECT_TRUE(log.contains("CPU -> possible maximum picture size: 89.4785 Megapixel\n"));
    EXPECT_TRUE(log.contains("Linux (x64 Client)\n"));
    EXPECT_TRUE(log.contains("Argc: 1 Argv: \n"));
    EXPECT_TRUE(log.endsWith("Starting...\n"));
    EXPECT_TRUE(QFile::exists(user("plugin.ini")));
}

} // namespace
