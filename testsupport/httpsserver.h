// An HTTPS server on 127.0.0.1 for tests of downloads: a throwaway
// certificate made by the openssl command, answers by request path, and a
// certificate trust that lasts as long as a TrustedCertificate object.
#ifndef TAVINOR_TESTSUPPORT_HTTPSSERVER_H
#define TAVINOR_TESTSUPPORT_HTTPSSERVER_H

#include <QByteArray>
#include <QFile>
#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QObject>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <functional>
#include <memory>

// One answer of the test server.
struct SAnswer {
    QByteArray status = "200 OK";
    QByteArray body;
    bool announceLength = true;
    QByteArray extraHeaders;
};

// A throwaway certificate for 127.0.0.1; error says what went wrong.
struct SCertificate {
    QSslCertificate certificate;
    QSslKey key;
    QString error;
};

inline SCertificate MakeCertificate()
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

// Trusts the certificate in the default TLS configuration while it lives.
class TrustedCertificate
{
public:
    explicit TrustedCertificate(const QSslCertificate &certificate)
        : m_saved(QSslConfiguration::defaultConfiguration())
    {
        QSslConfiguration trusting = m_saved;
        trusting.addCaCertificate(certificate);
        QSslConfiguration::setDefaultConfiguration(trusting);
    }
    ~TrustedCertificate() { Distrust(); }
    TrustedCertificate(const TrustedCertificate &) = delete;
    TrustedCertificate &operator=(const TrustedCertificate &) = delete;
    void Distrust() { QSslConfiguration::setDefaultConfiguration(m_saved); }

private:
    QSslConfiguration m_saved;
};

// Answers every request by its path (a 404 for unknown ones) and counts the
// requests. While held, requests wait until Release().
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
    // https://127.0.0.1:<port> followed by path.
    QString Url(const QString &path = QString()) const
    {
        return QStringLiteral("https://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
    }
    void Hold() { m_bHeld = true; }
    void Release()
    {
        m_bHeld = false;
        const QList<std::function<void()>> waiting = std::move(m_waiting);
        m_waiting.clear();
        for (const auto &answer : waiting)
            answer();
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
            auto answer = [this, socket, path] { Answer(socket, path); };
            if (m_bHeld)
                m_waiting << answer;
            else
                answer();
        });
    }
    void Answer(QTcpSocket *socket, const QByteArray &path)
    {
        const SAnswer answer = answers.value(path, SAnswer{"404 Not Found", "nicht da"});
        QByteArray head = "HTTP/1.1 " + answer.status + "\r\n" + answer.extraHeaders;
        if (answer.announceLength)
            head += "Content-Length: " + QByteArray::number(answer.body.size()) + "\r\n";
        head += "Connection: close\r\n\r\n";
        socket->write(head);
        socket->write(answer.body);
        socket->disconnectFromHost();
    }

    QSslServer m_server;
    bool m_bHeld = false;
    QList<std::function<void()>> m_waiting;
};

#endif
