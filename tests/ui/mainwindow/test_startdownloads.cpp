// The start-up downloads of the main window against an HTTPS server on
// 127.0.0.1 whose certificate the test trusts: the welcome page's digest, the
// cached version file with the update notice, the statistics text; late and
// failed answers.
#include "mainwindowfixture.h"

#include "MP_calc.h"
#include "MP_runtime.h"
#include "core/options.h"
#include "httpsserver.h"
#include "ui/mainwindow/aboutwindows.h"
#include "ui/shell/filedownloader.h"

#include <QCryptographicHash>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTextBrowser>
#include <QTranslator>

namespace {

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray versionFile(const QByteArray &prefix, int major, int minor, int build, const QByteArray &url)
{
    return prefix + "_major=" + QByteArray::number(major) + "\n" + prefix + "_minor=" + QByteArray::number(minor)
         + "\n" + prefix + "_build=" + QByteArray::number(build) + "\n" + prefix + "_mac_url=" + url + "\n";
}

class StartDownloadsTest : public MainWindowTest
{
protected:
    static void SetUpTestSuite() { s_cert = std::make_unique<SCertificate>(MakeCertificate()); }
    static void TearDownTestSuite() { s_cert.reset(); }

    void SetUp() override
    {
        MainWindowTest::SetUp();
        ASSERT_TRUE(s_cert->error.isEmpty()) << qPrintable(s_cert->error);
        m_trust = std::make_unique<TrustedCertificate>(s_cert->certificate);
        ASSERT_TRUE(server.Start(*s_cert));
        HDRMainWindow::SetDownloadServer(server.Url());
        // Nothing is answered before the test has set the window's clock.
        server.Hold();
    }
    void TearDown() override
    {
        MainWindowTest::TearDown();
        HDRMainWindow::SetDownloadServer(QString());
        m_trust.reset();
    }

    // Lets the three downloads answer, in time or 2001 ms late; what the
    // window wrote meanwhile.
    QStringList answer(bool late)
    {
        m_window->m_dMainWindowInitTime =
            late ? MP_UI_GetActualTime() - 2001.0 : MP_UI_GetActualTime() + 60000.0; // far from the limit
        CapturedOutput output;
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (FileDownloader *d : {m_window->m_pWelcomeDownloader, m_window->m_pVersionDownloader,
                                  m_window->m_pStatDownloader})
            spies.push_back(std::make_unique<QSignalSpy>(d, &FileDownloader::downloaded));
        server.Release();
        for (auto &spy : spies)
            EXPECT_TRUE(spy->count() > 0 || spy->wait(15000));
        return output.lines();
    }
    // The window asks again, wired as its constructor wires the downloads.
    void requestAgain()
    {
        const QString locale = COptions::getInstance()->m_strLocale;
        m_window->m_pWelcomeDownloader =
            new FileDownloader(QUrl(server.Url(HDRMainWindow::WelcomePagePath(locale))), m_window.get());
        m_window->m_pVersionDownloader =
            new FileDownloader(QUrl(server.Url(HDRMainWindow::VersionFilePath())), m_window.get());
        m_window->m_pStatDownloader =
            new FileDownloader(QUrl(server.Url(HDRMainWindow::StatisticsTextPath())), m_window.get());
        QObject::connect(m_window->m_pWelcomeDownloader, &FileDownloader::downloaded, m_window.get(),
                &HDRMainWindow::getDownloadedWelcomeText);
        QObject::connect(m_window->m_pVersionDownloader, &FileDownloader::downloaded, m_window.get(),
                &HDRMainWindow::getDownloadedVersionText);
        QObject::connect(m_window->m_pStatDownloader, &FileDownloader::downloaded, m_window.get(),
                &HDRMainWindow::getDownloadedStatText);
    }
    // Serves the body under that path as the request line spells it.
    void serve(const QString &path, const QByteArray &status, const QByteArray &body)
    {
        server.answers[QUrl(server.Url(path)).toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority)] =
            SAnswer{status, body};
    }
    QString hash() const
    {
        return QSettings(userFolder() + QStringLiteral("welcome.ini"), QSettings::IniFormat)
            .value(QStringLiteral("Hash"))
            .toString();
    }

    HttpsServer server;
    static std::unique_ptr<SCertificate> s_cert;

private:
    std::unique_ptr<TrustedCertificate> m_trust;
};

std::unique_ptr<SCertificate> StartDownloadsTest::s_cert;

TEST_F(StartDownloadsTest, TimelyAnswersAreKeptLateAndFailedOnesChangeNothing)
{
    // The welcome window's box unticked: pages are taken in time and when new only.
    QSettings(userFolder() + QStringLiteral("welcome.ini"), QSettings::IniFormat)
        .setValue(QStringLiteral("ShowAlways"), false);
    // The window's locale names the welcome page: the paths are known once it is built.
    build();
    const QByteArray prefix = HDRMainWindow::VersionKeyPrefix().toUtf8();
    const QString welcomePath = HDRMainWindow::WelcomePagePath(COptions::getInstance()->m_strLocale);
    const QString cache = userFolder() + QStringLiteral("versiondownload.ini");
    const QByteArray served = versionFile(prefix, 2, 27, 2714, server.Url(QStringLiteral("/neu")).toUtf8());
    const QByteArray page = "<p>Willkommen \xc3\xa4</p>";
    const QString pageHash = QString::fromLatin1(QCryptographicHash::hash(page, QCryptographicHash::Md5).toHex());
    serve(HDRMainWindow::VersionFilePath(), "200 OK", served);
    serve(welcomePath, "200 OK", page);
    serve(HDRMainWindow::StatisticsTextPath(), "200 OK", "Zaehler 7");

    // In time: cached, announced, digested, printed.
    QStringList log = answer(false);
    EXPECT_EQ(readAll(cache), served + "\n");
    ASSERT_EQ(m_host.texts.size(), 1);
    EXPECT_TRUE(m_host.texts[0].contains(QString::fromUtf8(prefix) + QStringLiteral(" V2.27.02714")));
    EXPECT_TRUE(m_host.texts[0].contains(QStringLiteral("<a href=\"") + server.Url(QStringLiteral("/neu"))));
    EXPECT_EQ(hash(), pageHash);
    EXPECT_TRUE(log.contains(QStringLiteral("Zaehler 7")));
    EXPECT_EQ(server.requests, 3);

    // The same page again; the version file and the statistics text fail.
    m_host.texts.clear();
    serve(HDRMainWindow::VersionFilePath(), "404 Not Found", "nicht da");
    serve(HDRMainWindow::StatisticsTextPath(), "500 Internal Server Error", "kaputt");
    requestAgain();
    log = answer(false);
    EXPECT_TRUE(log.contains(QStringLiteral("Welcome Window skipped (hash identical)")));
    EXPECT_EQ(readAll(cache), served + "\n");
    ASSERT_EQ(m_host.texts.size(), 1);
    EXPECT_TRUE(m_host.texts[0].contains(QStringLiteral(" V2.27.02714")));
    EXPECT_FALSE(log.contains(QStringLiteral("kaputt")));

    // A failed welcome page leaves the digest alone.
    serve(welcomePath, "404 Not Found", "nicht da");
    requestAgain();
    answer(false);
    EXPECT_EQ(hash(), pageHash);

    // 2001 ms late: a newer version and another page change nothing.
    m_host.texts.clear();
    serve(HDRMainWindow::VersionFilePath(), "200 OK", versionFile(prefix, 2, 27, 2799, "https://127.0.0.1/x"));
    serve(welcomePath, "200 OK", "<p>anders</p>");
    serve(HDRMainWindow::StatisticsTextPath(), "200 OK", "Zaehler 8");
    requestAgain();
    log = answer(true);
    EXPECT_EQ(readAll(cache), served + "\n");
    ASSERT_EQ(m_host.texts.size(), 1);
    EXPECT_TRUE(m_host.texts[0].contains(QStringLiteral(" V2.27.02714")));
    EXPECT_EQ(hash(), pageHash);
    for (const char *line : {"VersionText skipped (2000ms elapsed)", "Welcome Window skipped (2000ms elapsed)",
                             "StatText skipped (2000ms elapsed)"})
        EXPECT_TRUE(log.contains(QLatin1String(line))) << line;
}

// The menu entry calls this version current only after a version file of
// this start arrived; before it, or after a failed or late request, it says
// that no check could be made.
TEST_F(StartDownloadsTest, UpdateCheckOnTheMenuSaysWhetherTheCheckWasMade)
{
    build();
    const QByteArray prefix = HDRMainWindow::VersionKeyPrefix().toUtf8();
    auto menuText = [this] {
        m_host.texts.clear();
        m_window->m_pUpdateCheckAct->trigger();
        return m_host.texts.size() == 1 ? m_host.texts[0] : QString();
    };
    const QString failed = QStringLiteral("Die Suche nach einer neuen Version war nicht möglich.");
    const QString current = QStringLiteral("Sie benutze die aktuelle Version");
    EXPECT_TRUE(menuText().contains(failed)); // nothing has arrived yet

    serve(HDRMainWindow::VersionFilePath(), "404 Not Found", "nicht da");
    answer(false);
    EXPECT_TRUE(menuText().contains(failed));

    serve(HDRMainWindow::VersionFilePath(), "200 OK", versionFile(prefix, 2, 27, 2713, "https://127.0.0.1/x"));
    requestAgain();
    answer(true);
    EXPECT_TRUE(menuText().contains(failed)); // too late to count

    requestAgain();
    answer(false);
    EXPECT_TRUE(menuText().contains(current));
}

TEST_F(StartDownloadsTest, ShowAlwaysTakesALatePageAndRecordsItAgain)
{
    {
        QSettings welcome(userFolder() + QStringLiteral("welcome.ini"), QSettings::IniFormat);
        welcome.setValue(QStringLiteral("ShowAlways"), true);
        welcome.setValue(QStringLiteral("Hash"), QStringLiteral("alt"));
    }
    build();
    serve(HDRMainWindow::WelcomePagePath(COptions::getInstance()->m_strLocale), "200 OK", "<p>spaet</p>");
    const QStringList log = answer(true);
    EXPECT_EQ(hash(), QString::fromLatin1(QCryptographicHash::hash("<p>spaet</p>", QCryptographicHash::Md5).toHex()));
    EXPECT_FALSE(log.contains(QStringLiteral("Welcome Window skipped (2000ms elapsed)")));
}

// The cached version file as the window reads it, without a server (every
// request fails at once and the cache alone speaks).
TEST_F(MainWindowTest, UpdateNoticeFromTheCachedVersionFile)
{
    build();
    QSignalSpy answered(m_window->m_pVersionDownloader, &FileDownloader::downloaded);
    ASSERT_TRUE(answered.wait(5000));
    const QString prefix = HDRMainWindow::VersionKeyPrefix();
    COptions *options = COptions::getInstance();
    const QString savedLocale = options->m_strLocale;

    struct SCase {
        const char *name;
        QString cache;  // keys after the prefix, one per line
        QString locale;
        const char *notice;  // expected in the notice; null: none
        const char *icon;
    };
    const SCase cases[] = {
        {"newer build", QStringLiteral("_major=2\n_minor=27\n_build=2714"), QStringLiteral("de_DE"), " V2.27.02714",
         "Korvane"},
        {"same version", QStringLiteral("_major=2\n_minor=27\n_build=2713"), QStringLiteral("de_DE"), nullptr,
         "Korvane"},
        {"major only", QStringLiteral("_major=3"), QStringLiteral("de_DE"), " V3.00.00000", "Korvane"},
        {"major beyond 32 bits", QStringLiteral("_major=22"), QStringLiteral("de_DE"), " V22.00.00000", "Korvane"},
        {"build spills into minor", QStringLiteral("_major=2\n_minor=27\n_build=100000"), QStringLiteral("de_DE"),
         " V2.27.100000", "Korvane"},
        {"news of another locale", QStringLiteral("_en_GB=Neu!"), QStringLiteral("en_US"), nullptr, "KorvaneNews"},
        {"news of de_DE only", QStringLiteral("_de_DE=Neu!"), QStringLiteral("fr_FR"), nullptr, "Korvane"},
        {"no cache", QString(), QStringLiteral("de_DE"), nullptr, "Korvane"},
    };
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.name);
        const QString cache = userFolder() + QStringLiteral("versiondownload.ini");
        QFile::remove(cache);
        if (!c.cache.isEmpty()) {
            QFile file(cache);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            for (const QString &line : c.cache.split(QLatin1Char('\n')))
                file.write((prefix + line + QStringLiteral("\n")).toUtf8());
        }
        options->m_strLocale = c.locale;
        m_host.texts.clear();
        m_window->getDownloadedVersionText();
        if (c.notice) {
            ASSERT_EQ(m_host.texts.size(), 1);
            EXPECT_TRUE(m_host.texts[0].contains(prefix + QLatin1String(c.notice))) << qPrintable(m_host.texts[0]);
        } else {
            // The request of this start failed: the menu entry cannot call
            // this version current.
            EXPECT_TRUE(m_host.texts.isEmpty());
            m_window->updateCheckOnMenu();
            ASSERT_EQ(m_host.texts.size(), 1);
            EXPECT_TRUE(m_host.texts[0].contains(QStringLiteral("Die Suche nach einer neuen Version war nicht möglich.")))
                << qPrintable(m_host.texts[0]);
            EXPECT_FALSE(m_host.texts[0].contains(QStringLiteral("aktuelle Version")));
        }
        EXPECT_EQ(m_window->m_pKorvaneLogoButton->icon().name(), QLatin1String(c.icon));
    }
    options->m_strLocale = savedLocale;
}

TEST_F(MainWindowTest, UpdateNoticeLinksOnlyTheMakersHttpsAddress)
{
    build();
    QSignalSpy answered(m_window->m_pVersionDownloader, &FileDownloader::downloaded);
    ASSERT_TRUE(answered.wait(5000));
    m_window->m_strHomepageURL = QStringLiteral("https://www.tavinor.example/");
    struct SCase {
        QString url;
        QString expected;
    };
    const SCase cases[] = {
        {QStringLiteral("https://www.tavinor.example/neu.tar.xz"),
         QStringLiteral("<a href=\"https://www.tavinor.example/neu.tar.xz\">https://www.tavinor.example/neu.tar.xz</a>")},
        {QStringLiteral("http://www.tavinor.example/neu"), QStringLiteral("http://www.tavinor.example/neu</font>")},
        {QStringLiteral("https://anderswo.example/\"><script>x</script>"),
         QStringLiteral("https://anderswo.example/&quot;&gt;&lt;script&gt;x&lt;/script&gt;</font>")},
    };
    for (const SCase &c : cases) {
        SCOPED_TRACE(qPrintable(c.url));
        QSettings cache(userFolder() + QStringLiteral("versiondownload.ini"), QSettings::IniFormat);
        cache.clear();
        cache.setValue(HDRMainWindow::VersionKeyPrefix() + QStringLiteral("_major"), 9);
        cache.setValue(HDRMainWindow::VersionKeyPrefix() + QStringLiteral("_mac_url"), c.url);
        cache.sync();
        m_window->EvaluateVersionCache();
        EXPECT_TRUE(m_window->m_strUpdateText.contains(c.expected)) << qPrintable(m_window->m_strUpdateText);
        const bool linked = c.expected.startsWith(QLatin1String("<a "));
        EXPECT_EQ(m_window->m_strUpdateText.count(QStringLiteral("<a ")), linked ? 1 : 0);
    }
}

} // namespace

namespace {

// The about window's version pane with the shipped German texts: its
// home-page line links the address the window read with its link settings.
TEST_F(MainWindowTest, AboutWindowLinksTheHomePage)
{
    QTranslator shipped;
    ASSERT_TRUE(shipped.load(COptions::translationsFolder() + QStringLiteral("/brelmont_de_DE")));
    QCoreApplication::installTranslator(&shipped);
    build();
    const QString homepage = m_window->m_strHomepageURL;
    const QString pane = m_window->m_pAboutWindow->m_pVersionBrowser->toHtml();
    QCoreApplication::removeTranslator(&shipped);
    EXPECT_TRUE(homepage.startsWith(QLatin1String("https://"))) << qPrintable(homepage);
    EXPECT_TRUE(pane.contains(QStringLiteral("Homepage: ")));
    EXPECT_TRUE(pane.contains(QStringLiteral("href=\"") + homepage + QLatin1Char('"'))) << qPrintable(pane);
    EXPECT_FALSE(pane.contains(QStringLiteral("href=\"\"")));
}

TEST_F(MainWindowTest, StartPageAndCaptionFromTheShippedLinks)
{
    build();
    // The shipped link settings name no caption: no " - " alone.
    EXPECT_TRUE(m_window->m_strCaptionSuffix.isEmpty());
    const int saved = MP_UI_GetBackgroundColor();
    const std::pair<int, const char *> colours[] = {{0x2E2E2E, "2e2e2e"}, {0x0A0B0C, "a0b0c"}};
    for (const auto &[colour, digits] : colours) {
        MP_UI_SetBackgroundColor(colour);
        m_window->setDefaultWelcomeTextWithBackground();
        EXPECT_EQ(m_window->m_strStartPageText,
                  QStringLiteral("<html><body bgcolor=\"#") + QLatin1String(digits)
                      + QStringLiteral("\"><center> <p><img src=\"../images/tavinbackpro.png\" ></p></center>"));
    }
    MP_UI_SetBackgroundColor(saved);
}

} // namespace
