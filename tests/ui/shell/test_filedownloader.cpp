#include "ui/shell/filedownloader.h"

#include "httpsserver.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A plain TCP port that records whether anything connected.
class PlainListener : public QObject
{
public:
    bool Start()
    {
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // The server keeps each socket open and never answers.
            while (m_server.nextPendingConnection())
                ++connections;
        });
        return m_server.listen(QHostAddress::LocalHost, 0);
    }
    quint16 Port() const { return m_server.serverPort(); }

    int connections = 0;

private:
    QTcpServer m_server;
};

class FileDownloaderTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { s_cert = std::make_unique<SCertificate>(MakeCertificate()); }
    static void TearDownTestSuite() { s_cert.reset(); }

    // The certificate is trusted for this test only.
    void SetUp() override
    {
        ASSERT_TRUE(s_cert->error.isEmpty()) << qPrintable(s_cert->error);
        m_trust = std::make_unique<TrustedCertificate>(s_cert->certificate);
        ASSERT_TRUE(server.Start(*s_cert));
    }
    void TearDown() override { m_trust.reset(); }
    void DistrustCertificate() { m_trust->Distrust(); }

    // The data after the one downloaded(); fails the test unless it comes
    // exactly once, from the event loop.
    QByteArray Fetch(const QString &url, int timeoutMs = FileDownloader::kTransferTimeoutMs)
    {
        FileDownloader downloader(QUrl(url), nullptr, timeoutMs);
        QSignalSpy spy(&downloader, &FileDownloader::downloaded);
        EXPECT_TRUE(spy.wait(20000)) << qPrintable(url);
        QTest::qWait(50); // a second signal would come now
        EXPECT_EQ(spy.count(), 1) << qPrintable(url);
        return downloader.downloadedData();
    }

    HttpsServer server;
    static std::unique_ptr<SCertificate> s_cert;

private:
    std::unique_ptr<TrustedCertificate> m_trust;
};

std::unique_ptr<SCertificate> FileDownloaderTest::s_cert;

TEST_F(FileDownloaderTest, AnswersByStatusAndSize)
{
    const QByteArray limit(FileDownloader::kMaxBodySize, 'x');
    const QByteArray over(2 * FileDownloader::kMaxBodySize, 'y');
    server.answers["/welcome"] = SAnswer{"200 OK", "Willkommen bei Tavinor\n"};
    server.answers["/limit"] = SAnswer{"200 OK", limit};
    server.answers["/announced"] = SAnswer{"200 OK", over};
    server.answers["/unannounced"] = SAnswer{"200 OK", over, false};
    server.answers["/empty"] = SAnswer{"204 No Content", ""};
    server.answers["/error"] = SAnswer{"500 Internal Server Error", "Fehlerseite"};

    struct {
        const char *path;
        QByteArray expected;
    } const cases[] = {
        {"/welcome", "Willkommen bei Tavinor\n"},
        {"/limit", limit},
        {"/missing", ""}, // 404 with a body
        {"/announced", ""},
        {"/unannounced", ""},
        {"/empty", ""},
        {"/error", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        const QByteArray data = Fetch(server.Url(QLatin1String(c.path)));
        EXPECT_EQ(data.size(), c.expected.size());
        EXPECT_TRUE(data == c.expected);
    }
}

TEST_F(FileDownloaderTest, UntrustedCertificateGivesEmptyData)
{
    server.answers["/welcome"] = SAnswer{"200 OK", "Hallo"};
    DistrustCertificate();
    EXPECT_TRUE(Fetch(server.Url(QStringLiteral("/welcome"))).isEmpty());
}

TEST_F(FileDownloaderTest, OtherSchemesSendNothing)
{
    PlainListener plain;
    ASSERT_TRUE(plain.Start());
    const QString http = QStringLiteral("http://127.0.0.1:%1/welcome").arg(plain.Port());
    for (const QString &url : {http, QStringLiteral("ftp://127.0.0.1/x"), QStringLiteral("file:///etc/passwd"),
                               QStringLiteral("https:///nohost"), QStringLiteral("kein url")}) {
        SCOPED_TRACE(qPrintable(url));
        EXPECT_TRUE(Fetch(url).isEmpty());
    }
    EXPECT_EQ(plain.connections, 0);
    EXPECT_EQ(server.requests, 0);
}

TEST_F(FileDownloaderTest, RedirectNeverLeadsToPlainHttp)
{
    PlainListener plain;
    ASSERT_TRUE(plain.Start());
    server.answers["/moved"] = SAnswer{"302 Found", "", true,
                                       "Location: http://127.0.0.1:" + QByteArray::number(plain.Port()) + "/x\r\n"};
    server.answers["/again"] = SAnswer{"302 Found", "", true, "Location: /welcome\r\n"};
    server.answers["/welcome"] = SAnswer{"200 OK", "Hallo"};
    EXPECT_TRUE(Fetch(server.Url(QStringLiteral("/moved"))).isEmpty());
    EXPECT_EQ(plain.connections, 0);
    EXPECT_EQ(Fetch(server.Url(QStringLiteral("/again"))), QByteArray("Hallo"));
}

TEST_F(FileDownloaderTest, UnreachableOrSilentServerGivesEmptyData)
{
    quint16 closedPort = 0;
    {
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        closedPort = probe.serverPort();
    }
    EXPECT_TRUE(Fetch(QStringLiteral("https://127.0.0.1:%1/").arg(closedPort)).isEmpty());

    // Accepts the connection and never answers: the transfer timeout ends it.
    PlainListener silent;
    ASSERT_TRUE(silent.Start());
    EXPECT_TRUE(Fetch(QStringLiteral("https://127.0.0.1:%1/").arg(silent.Port()), 300).isEmpty());
    EXPECT_EQ(silent.connections, 1);
}

} // namespace
