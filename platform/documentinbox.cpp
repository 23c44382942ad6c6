#include "platform/documentinbox.h"

#include "platform/paths.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStringDecoder>
#include <QTimer>
#include <QtEndian>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace Platform {

namespace {

constexpr int kFrameHeaderBytes = 4;
constexpr char kAccepted = 'A';
constexpr char kRefused = 'R';
constexpr int kProbeTimeoutMs = 1000;
const char *const kAnsweredProperty = "tavinorInboxAnswered";

QString systemError(const QString &what, const QString &path)
{
    return QStringLiteral("%1 %2: %3").arg(what, path, QString::fromLocal8Bit(std::strerror(errno)));
}

// The socket folder must be a real folder (lstat: a link is refused, never
// followed), owned by this user, with no rights for group or others. With
// create, a missing folder is made with mode 0700.
bool checkSocketFolder(const QString &folder, bool create, QString *error)
{
    const QByteArray path = QFile::encodeName(folder);
    struct stat st {};
    if (::lstat(path.constData(), &st) != 0) {
        if (errno != ENOENT || !create) {
            *error = systemError(QStringLiteral("Cannot use the inbox folder"), folder);
            return false;
        }
        if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) {
            *error = systemError(QStringLiteral("Cannot create the inbox folder"), folder);
            return false;
        }
        if (::lstat(path.constData(), &st) != 0) {
            *error = systemError(QStringLiteral("Cannot use the inbox folder"), folder);
            return false;
        }
    }
    if (!S_ISDIR(st.st_mode)) {
        *error = QStringLiteral("The inbox folder %1 is not a folder").arg(folder);
        return false;
    }
    if (st.st_uid != ::geteuid()) {
        *error = QStringLiteral("The inbox folder %1 belongs to another user").arg(folder);
        return false;
    }
    if ((st.st_mode & 077) != 0) {
        *error = QStringLiteral("The inbox folder %1 is open to other users (mode %2)")
                     .arg(folder)
                     .arg(st.st_mode & 0777, 0, 8);
        return false;
    }
    return true;
}

// 0: no such file, 1: a socket, -1: something else (or unusable).
int socketFileState(const QString &socketPath)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(socketPath).constData(), &st) != 0)
        return errno == ENOENT ? 0 : -1;
    return S_ISSOCK(st.st_mode) ? 1 : -1;
}

bool socketPathFits(const QString &socketPath)
{
    return static_cast<size_t>(QFile::encodeName(socketPath).size()) < sizeof(sockaddr_un::sun_path);
}

bool peerIsSameUser(qintptr descriptor)
{
    if (descriptor < 0)
        return false;
    ucred credentials {};
    socklen_t length = sizeof credentials;
    if (::getsockopt(static_cast<int>(descriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0
        || length != sizeof credentials)
        return false;
    return credentials.uid == ::geteuid();
}

bool somethingAnswers(const QString &socketPath)
{
    QLocalSocket probe;
    probe.connectToServer(socketPath);
    const bool answered = probe.waitForConnected(kProbeTimeoutMs);
    probe.abort();
    return answered;
}

int remainingMs(const QDeadlineTimer &deadline)
{
    return static_cast<int>(qMax<qint64>(0, deadline.remainingTime()));
}

void answer(QLocalSocket *socket, char reply)
{
    socket->setProperty(kAnsweredProperty, true);
    socket->write(&reply, 1);
    socket->disconnectFromServer(); // after the reply is written
}

} // namespace

DocumentInbox::DocumentInbox(QObject *parent) : QObject(parent) {}

DocumentInbox::~DocumentInbox() = default;

QString DocumentInbox::socketFolder() { return userFolder() + QStringLiteral("/inbox"); }

QString DocumentInbox::socketPath() { return socketFolder() + QStringLiteral("/documents.socket"); }

DocumentInbox::ListenResult DocumentInbox::listen()
{
    if (isListening())
        return ListenResult::Listening;
    m_strError.clear();
    const QString folder = socketFolder();
    const QString path = socketPath();
    if (!checkSocketFolder(folder, true, &m_strError))
        return ListenResult::Failed;
    if (!socketPathFits(path)) {
        m_strError = QStringLiteral("The inbox socket path %1 is too long").arg(path);
        return ListenResult::Failed;
    }

    switch (socketFileState(path)) {
    case 0:
        break;
    case 1:
        if (somethingAnswers(path))
            return ListenResult::AnotherInstance;
        // Left by a program that ended without closing it.
        if (::unlink(QFile::encodeName(path).constData()) != 0 && errno != ENOENT) {
            m_strError = systemError(QStringLiteral("Cannot replace the stale inbox socket"), path);
            return ListenResult::Failed;
        }
        break;
    default:
        m_strError = QStringLiteral("%1 exists and is not a socket").arg(path);
        return ListenResult::Failed;
    }

    auto *server = new QLocalServer(this);
    if (!server->listen(path)) {
        const bool inUse = server->serverError() == QAbstractSocket::AddressInUseError;
        m_strError = server->errorString();
        delete server;
        // Another program started at the same moment.
        if (inUse && somethingAnswers(path))
            return ListenResult::AnotherInstance;
        return ListenResult::Failed;
    }
    m_pServer = server;
    connect(m_pServer, &QLocalServer::newConnection, this, &DocumentInbox::acceptConnections);
    return ListenResult::Listening;
}

bool DocumentInbox::isListening() const { return m_pServer && m_pServer->isListening(); }

QString DocumentInbox::errorString() const { return m_strError; }

void DocumentInbox::acceptConnections()
{
    while (QLocalSocket *socket = m_pServer->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!peerIsSameUser(socket->socketDescriptor())) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        // Never buffer more than one frame (and a byte to notice excess).
        socket->setReadBufferSize(kFrameHeaderBytes + kInboxMessageLimit + 1);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readMessage(socket); });
        QTimer::singleShot(m_iConnectionTimeoutMs, socket, [socket] {
            socket->abort();
            socket->deleteLater();
        });
        if (socket->bytesAvailable() > 0)
            readMessage(socket);
    }
}

void DocumentInbox::readMessage(QLocalSocket *socket)
{
    if (socket->property(kAnsweredProperty).toBool()) {
        socket->readAll();
        return;
    }
    if (socket->bytesAvailable() < kFrameHeaderBytes)
        return;
    char header[kFrameHeaderBytes];
    socket->peek(header, kFrameHeaderBytes);
    const qint64 length = qFromBigEndian<quint32>(header);
    if (length > kInboxMessageLimit) {
        answer(socket, kRefused);
        return;
    }
    const qint64 available = socket->bytesAvailable();
    if (available < kFrameHeaderBytes + length)
        return;
    if (available > kFrameHeaderBytes + length) { // one message per connection
        answer(socket, kRefused);
        return;
    }
    socket->skip(kFrameHeaderBytes);
    const QByteArray bytes = socket->read(length);
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString message = decoder(bytes);
    if (decoder.hasError()) {
        answer(socket, kRefused);
        return;
    }
    answer(socket, kAccepted);
    if (!message.isEmpty())
        emit messageReceived(message);
}

QString DocumentInbox::messageFromArguments(const QStringList &arguments, const QString &workingFolder)
{
    const QDir base(workingFolder);
    auto absolute = [&base](const QString &path) { return QDir::cleanPath(base.absoluteFilePath(path)); };
    QStringList parts;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == QLatin1String("-rawdevelopment")) {
            if (i + 1 < arguments.size())
                parts << QStringLiteral("-rawdevelopment ") + absolute(arguments.at(++i));
            continue;
        }
        if (argument.isEmpty() || argument.startsWith(QLatin1Char('-')))
            continue; // a switch of the start-up sequence
        parts << absolute(argument);
    }
    return parts.join(QLatin1Char(' '));
}

bool DocumentInbox::sendMessage(const QString &message, int timeoutMs)
{
    const QByteArray bytes = message.toUtf8();
    if (bytes.size() > kInboxMessageLimit)
        return false;
    QString error;
    const QString path = socketPath();
    if (!checkSocketFolder(socketFolder(), false, &error) || socketFileState(path) != 1)
        return false;

    const QDeadlineTimer deadline(timeoutMs);
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(remainingMs(deadline)))
        return false;
    if (!peerIsSameUser(socket.socketDescriptor())) {
        socket.abort();
        return false;
    }
    QByteArray frame(kFrameHeaderBytes, '\0');
    qToBigEndian<quint32>(static_cast<quint32>(bytes.size()), frame.data());
    frame += bytes;
    if (socket.write(frame) != frame.size())
        return false;
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(remainingMs(deadline)))
            return false;
    }
    while (socket.bytesAvailable() < 1) {
        if (!socket.waitForReadyRead(remainingMs(deadline)))
            return false;
    }
    char reply = 0;
    return socket.getChar(&reply) && reply == kAccepted;
}

bool DocumentInbox::handOver(const QStringList &arguments, int timeoutMs)
{
    return sendMessage(messageFromArguments(arguments, QDir::currentPath()), timeoutMs);
}

} // namespace Platform
