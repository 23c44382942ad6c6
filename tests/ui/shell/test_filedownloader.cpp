#include "ui/shell/filedownloader.h"

#include <QFile>
#include <QHostAddress>
#include <QMap>
#include <QProcess>
#include <QSignalSpy>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// One answer of the test server.
struct SAnswer {
    QByteArray status = "200 OK";
    QByteArray body;
    bool announceLength = true;
    QByteArray extraHeaders;
};

// A throwaway certificate for 127.0.0.1, made by the openssl command.
struct SCertificate {
    QSslCertificate certificate;
    QSslKey key;
    QString error;
};

SCertificate MakeCertificate()
{
    SCertificate made;
    QTemporaryDir folder;
    if (!folder.isValid()) {
        made.error = QStringLiteral("no temporary folder");
        return made;
    }
    const QString keyFile = folder.filePath(QStringLiteral("key.pem"));
    const QString certFile = folder.filePath(QStringLiteral("cert.pem"));
    QProcess openssl;
    openssl.start(QStringLiteral("openssl"),
                  {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                   QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
                   QStringLiteral("-keyout"), keyFile, QStringLiteral("-out"), certFile, QStringLiteral("-days"),
                   QStringLiteral("2"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                   QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1")});
    if (!openssl.waitForFinished(30000) || openssl.exitStatus() != QProcess::NormalExit || openssl.exitCode() != 0) {
        made.error = QStringLiteral("openssl failed: ") + QString::fromLocal8Bit(openssl.readAllStandardError())
                     + openssl.errorString();
        return made;
    }
    QFile keyIn(keyFile);
    QFile certIn(certFile);
    if (!keyIn.open(QIODevice::ReadOnly) || !certIn.open(QIODevice::ReadOnly)) {
        made.error = QStringLiteral("cannot read the certificate");
        return made;
    }
    made.key = QSslKey(keyIn.readAll(), QSsl::Ec);
    made.certificate = QSslCertificate(certIn.readAll());
    if (made.key.isNull() || made.certificate.isNull())
        made.error = QStringLiteral("unreadable certificate or key");
    return made;
}

// Answers every request by its path; counts the requests.
class HttpsServer : public QObject
{
public:
    bool Start(const SCertificate &cert)
    {
        QSslConfiguration config = QSslConfiguration::defaultConfiguration();
        config.setLocalCertificate(cert.certificate);
        config.setPrivateKey(cert.key);
        config.setPeerVerifyMode(QSslSocket::VerifyNone);
        m_server.setSslConfiguration(config);
        connect(&m_server, &QSslServer::pendingConnectionAvailable, this, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection())
                Serve(socket);
        });
        return m_server.listen(QHostAddress::LocalHost, 0);
    }
    QString Url(const QString &path) const
    {
        return QStringLiteral("https://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
    }

    QMap<QByteArray, SAnswer> answers;
    int requests = 0;

private:
    void Serve(QTcpSocket *socket)
    {
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
            *buffer += socket->readAll();
            const qsizetype end = buffer->indexOf("\r\n\r\n");
            if (end < 0)
                return;
            ++requests;
            const QByteArray path = buffer->left(buffer->indexOf("\r\n")).split(' ').value(1);
            buffer->clear();
            const SAnswer answer = answers.value(path, SAnswer{"404 Not Found", "nicht da"});
            QByteArray head = "HTTP/1.1 " + answer.status + "\r\n" + answer.extraHeaders;
            if (answer.announceLength)
                head += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
            head += "Connection: close\r\n\r\n";
            socket->write(head);
            socket->write(answer.body);
            socket->disconnectFromHost();
        });
    }

    QSslServer m_server;
};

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
        m_savedConfig = QSslConfiguration::defaultConfiguration();
        QSslConfiguration trusting = m_savedConfig;
        trusting.addCaCertificate(s_cert->certificate);
        QSslConfiguration::setDefaultConfiguration(trusting);
        ASSERT_TRUE(server.Start(*s_cert));
    }
    void TearDown() override { DistrustCertificate(); }
    void DistrustCertificate() { QSslConfiguration::setDefaultConfiguration(m_savedConfig); }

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
    QSslConfiguration m_savedConfig;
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
