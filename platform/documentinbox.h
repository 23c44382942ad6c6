// The document inbox: how documents opened with the program reach it. The
// document arguments of a start become one message; a second start hands its
// message to the running program over a per-user local socket.
//
// A message is the documents' absolute paths joined by one blank; a RAW
// development request keeps its switch ("-rawdevelopment <path>").
//
// The socket lives in a folder of the per-user folder that must be a real
// folder (not a link) owned by the user with mode 0700. Each connection
// carries one UTF-8 message of at most kInboxMessageLimit bytes, framed by a
// four-byte big-endian length, and is answered with one byte: 'A' accepted,
// 'R' refused. Both ends check that the peer runs under the same user.
#ifndef TAVINOR_PLATFORM_DOCUMENTINBOX_H
#define TAVINOR_PLATFORM_DOCUMENTINBOX_H

#include <QObject>
#include <QString>
#include <QStringList>

class QLocalServer;
class QLocalSocket;

namespace Platform {

constexpr qint64 kInboxMessageLimit = 64 * 1024;
// A connection that has not delivered its message by then is dropped.
constexpr int kInboxConnectionTimeoutMs = 5000;

class DocumentInbox : public QObject
{
    Q_OBJECT

public:
    enum class ListenResult {
        Listening,       // the inbox receives messages
        AnotherInstance, // a running program answers on the socket
        Failed           // folder or socket unusable; see errorString()
    };

    explicit DocumentInbox(QObject *parent = nullptr);
    ~DocumentInbox() override;

    // Opens the socket. A socket file that nothing answers on is stale and
    // replaced; one that answers belongs to a running program and stays.
    ListenResult listen();
    bool isListening() const;
    QString errorString() const;
    // Time a connection has to deliver its message (kInboxConnectionTimeoutMs).
    void setConnectionTimeout(int ms) { m_iConnectionTimeoutMs = ms; }

    // The socket's folder and path (in the per-user folder).
    static QString socketFolder();
    static QString socketPath();

    // The message of a start: arguments without the program name (the first
    // entry) and without switches, each path made absolute against
    // workingFolder, joined by one blank. "-rawdevelopment <path>" is kept
    // with its path made absolute. Empty when there are no documents.
    static QString messageFromArguments(const QStringList &arguments, const QString &workingFolder);

    // Sends one message to the running program; true once it acknowledged
    // the message. False when nothing listens, the peer is another user, the
    // message is longer than the limit or the time runs out.
    static bool sendMessage(const QString &message, int timeoutMs = kInboxConnectionTimeoutMs);
    // The hand-over of a second start: the message of its arguments (current
    // folder) sent to the running program.
    static bool handOver(const QStringList &arguments, int timeoutMs = kInboxConnectionTimeoutMs);

signals:
    // A non-empty message arrived and was acknowledged.
    void messageReceived(const QString &message);

private:
    void acceptConnections();
    void readMessage(QLocalSocket *socket);

    QLocalServer *m_pServer = nullptr;
    QString m_strError;
    int m_iConnectionTimeoutMs = kInboxConnectionTimeoutMs;
};

} // namespace Platform

#endif
