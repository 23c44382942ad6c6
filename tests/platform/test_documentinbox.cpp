#include "platform/documentinbox.h"
#include "temporaryhome.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using Platform::DocumentInbox;

namespace {

QByteArray frame(quint32 length, const QByteArray &payload)
{
    QByteArray bytes(4, '\0');
    qToBigEndian<quint32>(length, bytes.data());
    return bytes + payload;
}

QByteArray frame(const QByteArray &payload) { return frame(static_cast<quint32>(payload.size()), payload); }

// Sends raw bytes as a client and returns the inbox's reply (empty when the
// connection ended without one). The inbox runs in this thread, so the
// client waits through the event loop.
QByteArray exchange(const QByteArray &bytes)
{
    QLocalSocket socket;
    socket.connectToServer(DocumentInbox::socketPath());
    if (!socket.waitForConnected(2000))
        return "no connection";
    QSignalSpy ready(&socket, &QLocalSocket::readyRead);
    socket.write(bytes);
    if (socket.bytesAvailable() == 0)
        ready.wait(3000);
    return socket.readAll();
}

mode_t modeOf(const QString &path)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return 0;
    return st.st_mode;
}

class DocumentInboxTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_home.isValid()); }

    TemporaryHome m_home;
};

TEST(DocumentInboxMessage, DocumentArgumentsBecomeOneMessage)
{
    struct Case {
        QStringList arguments;
        QString expected;
    };
    const Case cases[] = {
        {{"prog", "a.jpg", "b.jpg"}, "/work/a.jpg /work/b.jpg"},
        {{"prog", "-Lang_DE", "../c.tif", "-InitializeAndExit"}, "/c.tif"},
        {{"prog", "/abs/d.lif"}, "/abs/d.lif"},
        {{"prog", "-rawdevelopment", "raw/e.cr2", "f.jpg"}, "-rawdevelopment /work/raw/e.cr2 /work/f.jpg"},
        {{"prog", "-rawdevelopment"}, ""},
        {{"prog"}, ""},
        {{}, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(DocumentInbox::messageFromArguments(c.arguments, "/work"), c.expected) << c.arguments.join('|').toStdString();
}

TEST_F(DocumentInboxTest, ListensInAPrivateFolderAndDeliversMessages)
{
    DocumentInbox inbox;
    ASSERT_EQ(inbox.listen(), DocumentInbox::ListenResult::Listening) << inbox.errorString().toStdString();
    const mode_t folderMode = modeOf(DocumentInbox::socketFolder());
    EXPECT_TRUE(S_ISDIR(folderMode));
    EXPECT_EQ(folderMode & 0777, 0700u);
    EXPECT_TRUE(DocumentInbox::socketFolder().startsWith(m_home.path()));

    QSignalSpy received(&inbox, &DocumentInbox::messageReceived);
    const QByteArray text = QStringLiteral("/fotos/straße 1.jpg").toUtf8();
    EXPECT_EQ(exchange(frame(text)), "A");
    ASSERT_EQ(received.count(), 1);
    EXPECT_EQ(received.at(0).at(0).toString(), QStringLiteral("/fotos/straße 1.jpg"));

    // The largest message passes whole.
    const QByteArray largest(Platform::kInboxMessageLimit, 'x');
    EXPECT_EQ(exchange(frame(largest)), "A");
    ASSERT_EQ(received.count(), 2);
    EXPECT_EQ(received.at(1).at(0).toString().size(), Platform::kInboxMessageLimit);
}

TEST_F(DocumentInboxTest, RefusesOversizedMalformedAndRepeatedMessages)
{
    DocumentInbox inbox;
    ASSERT_EQ(inbox.listen(), DocumentInbox::ListenResult::Listening);
    QSignalSpy received(&inbox, &DocumentInbox::messageReceived);

    const QByteArray cases[] = {
        frame(1024 * 1024, QByteArray(4096, 'x')),           // announces 1 MiB
        frame(Platform::kInboxMessageLimit + 1, QByteArray()), // one byte over
        frame(QByteArray("\xff\xfe broken", 9)),               // not UTF-8
        frame("a.jpg") + frame("b.jpg"),                       // one message per connection
    };
    for (const QByteArray &bytes : cases)
        EXPECT_EQ(exchange(bytes), "R");
    EXPECT_EQ(received.count(), 0);

    // The sender refuses such a message before it connects.
    EXPECT_FALSE(DocumentInbox::sendMessage(QString(1024 * 1024, QLatin1Char('x')), 200));
}

TEST_F(DocumentInboxTest, DropsAConnectionThatNeverFinishes)
{
    DocumentInbox inbox;
    inbox.setConnectionTimeout(100);
    ASSERT_EQ(inbox.listen(), DocumentInbox::ListenResult::Listening);
    QLocalSocket socket;
    socket.connectToServer(DocumentInbox::socketPath());
    ASSERT_TRUE(socket.waitForConnected(2000));
    QSignalSpy closed(&socket, &QLocalSocket::disconnected);
    socket.write(QByteArray(2, '\0')); // half a header
    EXPECT_TRUE(closed.wait(3000));
}

TEST_F(DocumentInboxTest, RefusesFoldersOthersCouldReachOrThatAreLinks)
{
    const QString folder = DocumentInbox::socketFolder();

    ASSERT_EQ(::mkdir(QFile::encodeName(folder).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
    DocumentInbox open;
    EXPECT_EQ(open.listen(), DocumentInbox::ListenResult::Failed);
    EXPECT_FALSE(open.errorString().isEmpty());
    EXPECT_FALSE(DocumentInbox::sendMessage("a.jpg", 200));
    ASSERT_EQ(::rmdir(QFile::encodeName(folder).constData()), 0);

    // A link is never followed, even to a private folder.
    const QString target = m_home.path() + "/elsewhere";
    ASSERT_EQ(::mkdir(QFile::encodeName(target).constData(), 0700), 0);
    ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(folder).constData()), 0);
    DocumentInbox linked;
    EXPECT_EQ(linked.listen(), DocumentInbox::ListenResult::Failed);
    EXPECT_TRUE(QDir(target).isEmpty());
}

TEST_F(DocumentInboxTest, ReplacesAStaleSocketButNotALiveOneOrAFile)
{
    const QString folder = DocumentInbox::socketFolder();
    const QString path = DocumentInbox::socketPath();
    ASSERT_EQ(::mkdir(QFile::encodeName(folder).constData(), 0700), 0);

    // Not a socket: left alone.
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("keep");
    }
    DocumentInbox blocked;
    EXPECT_EQ(blocked.listen(), DocumentInbox::ListenResult::Failed);
    EXPECT_EQ(QFile(path).size(), 4);
    ASSERT_TRUE(QFile::remove(path));

    // A socket file nobody listens on, left by a program that ended.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, QFile::encodeName(path).constData(), sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    ::close(fd);
    ASSERT_TRUE(S_ISSOCK(modeOf(path)));

    DocumentInbox first;
    ASSERT_EQ(first.listen(), DocumentInbox::ListenResult::Listening) << first.errorString().toStdString();

    DocumentInbox second;
    EXPECT_EQ(second.listen(), DocumentInbox::ListenResult::AnotherInstance);
    EXPECT_FALSE(second.isListening());
    QSignalSpy received(&first, &DocumentInbox::messageReceived);
    EXPECT_EQ(exchange(frame("still.jpg")), "A");
    EXPECT_EQ(received.count(), 1);
}

TEST_F(DocumentInboxTest, SendingWithoutARunningProgramFails)
{
    EXPECT_FALSE(DocumentInbox::sendMessage("a.jpg", 200));
    EXPECT_FALSE(DocumentInbox::handOver({"prog", "a.jpg"}, 200));
}

} // namespace
