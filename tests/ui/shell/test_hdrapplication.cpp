#include "ui/shell/hdrapplication.h"

#include "MP_calc.h"
#include "platform/documentinbox.h"
#include "platform/paths.h"
#include "ui/widgets/widgethost.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QFileOpenEvent>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <sys/stat.h>

namespace {

HDRApplication *application() { return qobject_cast<HDRApplication *>(QCoreApplication::instance()); }

// A stand-in for the main window: records what reaches it.
class FakeHost : public NullWidgetHost
{
public:
    bool HasMainWindow() const override { return bMainWindow; }
    void InterpretReceivedMessage(const QString &message, bool bStartDocument) override
    {
        messages << message;
        startFlags << bStartDocument;
    }
    bool SaveProjectFromFilePath(const QString &path) override
    {
        savedPaths << path;
        if (bSaveThrows)
            throw std::runtime_error("disk gone");
        return bSaveSucceeds;
    }
    void ShowCrashMessage(const QString &text) override
    {
        crashTexts << text;
        if (onCrashMessage)
            onCrashMessage();
    }

    bool bMainWindow = false;
    bool bSaveSucceeds = false;
    bool bSaveThrows = false;
    std::function<void()> onCrashMessage;
    QStringList messages;
    QList<bool> startFlags;
    QStringList savedPaths;
    QStringList crashTexts;
};

class HostScope
{
public:
    explicit HostScope(IWidgetHost *host) { SetWidgetHost(host); }
    ~HostScope() { SetWidgetHost(nullptr); }
};

// Throws from its event handler when it receives a user event.
class Thrower : public QObject
{
public:
    enum { eOutOfMemory = QEvent::User, eOther };
    bool event(QEvent *e) override
    {
        if (e->type() == static_cast<QEvent::Type>(eOutOfMemory))
            throw std::bad_alloc();
        if (e->type() == static_cast<QEvent::Type>(eOther))
            throw std::runtime_error("broken");
        return QObject::event(e);
    }
};

// Runs the application's event loop with a watchdog (exit code 99).
int runLoop()
{
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    watchdog.start(10000);
    return QCoreApplication::exec();
}

const QString kVersionLine = QStringLiteral("Client Version: V2.27.02713 (64-Bit)\r\n");
const QString kMemoryError = QStringLiteral("Ein schwerwiegender Speicherfehler ist aufgetreten");
const QString kSavedSentence = QStringLiteral(
    "Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten regulären Programmstart automatisch "
    "geladen.");

TEST(HDRApplicationTest, DescribesTheSystem)
{
    EXPECT_TRUE(application()->m_strOSInfo.startsWith(QStringLiteral("Betriebssystem: ")));
    EXPECT_GT(application()->m_strOSInfo.size(), QStringLiteral("Betriebssystem: ").size());
    EXPECT_FALSE(application()->isRunning());
    EXPECT_FALSE(application()->sendMessage(QStringLiteral("x")));
}

TEST(HDRApplicationTest, FileOpenEventsWaitForTheMainWindow)
{
    HDRApplication *app = application();
    QFileOpenEvent first(QStringLiteral("/fotos/eins.jpg"));
    QFileOpenEvent second(QStringLiteral("/fotos/zwei.jpg"));
    EXPECT_TRUE(QCoreApplication::sendEvent(app, &first));
    EXPECT_TRUE(QCoreApplication::sendEvent(app, &second));
    EXPECT_EQ(app->m_strOpenFile, QStringLiteral("/fotos/zwei.jpg"));

    FakeHost host;
    host.bMainWindow = true;
    HostScope scope(&host);
    QFileOpenEvent third(QStringLiteral("/fotos/Data.lif"));
    EXPECT_TRUE(QCoreApplication::sendEvent(app, &third));
    EXPECT_EQ(host.messages, QStringList{QStringLiteral("/fotos/Data.lif")});
    EXPECT_EQ(host.startFlags, QList<bool>{false});
    EXPECT_EQ(app->m_strOpenFile, QStringLiteral("/fotos/zwei.jpg")); // not stored
}

TEST(HDRApplicationTest, SecondStartHandsItsDocumentsToTheRunningApplication)
{
    HDRApplication *app = application();
    ASSERT_EQ(app->InboxState(), Platform::DocumentInbox::ListenResult::Listening)
        << app->Inbox()->errorString().toStdString();
    struct stat folder {};
    ASSERT_EQ(::lstat(QFile::encodeName(Platform::DocumentInbox::socketFolder()).constData(), &folder), 0);
    EXPECT_TRUE(S_ISDIR(folder.st_mode));
    EXPECT_EQ(folder.st_mode & 0777, 0700u);

    FakeHost host;
    host.bMainWindow = true;
    HostScope scope(&host);

    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    QProcess secondStart;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment(); // HOME included
    environment.insert(QStringLiteral("TAVINOR_TEST_HAND_OVER"), QStringLiteral("1"));
    secondStart.setProcessEnvironment(environment);
    secondStart.setWorkingDirectory(elsewhere.path());
    secondStart.start(QCoreApplication::applicationFilePath(), {QStringLiteral("a.jpg"), QStringLiteral("b.jpg")});
    ASSERT_TRUE(secondStart.waitForStarted(5000));

    const QDeadlineTimer deadline(10000);
    while ((host.messages.isEmpty() || secondStart.state() != QProcess::NotRunning) && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_EQ(secondStart.state(), QProcess::NotRunning);
    EXPECT_EQ(secondStart.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(secondStart.exitCode(), 0); // acknowledged

    const QDir folderOfSecondStart(QFileInfo(elsewhere.path()).canonicalFilePath());
    const QString expected =
        folderOfSecondStart.absoluteFilePath("a.jpg") + QLatin1Char(' ') + folderOfSecondStart.absoluteFilePath("b.jpg");
    EXPECT_EQ(host.messages, QStringList{expected}); // one message, both documents
    EXPECT_EQ(host.startFlags, QList<bool>{false});
}

struct BlockSwitch {
    const char *name;
    void (*set)(int);
    int value;
};

TEST(HDRApplicationTest, InputBlockEatsOnlyUserInput)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *button = new QPushButton(QStringLiteral("Los"), &window);
    auto *edit = new QLineEdit(&window);
    layout->addWidget(button);
    layout->addWidget(edit);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    edit->setFocus();
    QSignalSpy clicked(button, &QPushButton::clicked);

    const BlockSwitch switches[] = {
        {"animation", MP_UI_SetAnimMode, 1},
        {"block user", MP_UI_SetBlockUserMode, 1},
        {"preview generation", MP_UI_SetShowPreviewGenerationMode, 1},
    };
    for (const BlockSwitch &s : switches) {
        SCOPED_TRACE(s.name);
        s.set(s.value);
        ASSERT_TRUE(HDRApplication::IsInputBlocked());

        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(clicked.count(), 0);

        // Queued calls and timers still run (a worker may wait on them).
        bool queued = false, timer = false;
        QMetaObject::invokeMethod(&window, [&queued] { queued = true; }, Qt::QueuedConnection);
        QTimer::singleShot(0, &window, [&timer] { timer = true; });
        const QDeadlineTimer deadline(2000);
        while (!(queued && timer) && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_TRUE(queued);
        EXPECT_TRUE(timer);

        MP_UI_SetKeyPressedMode(0);
        QTest::keyClick(edit, Qt::Key_Escape);
        EXPECT_EQ(MP_UI_GetKeyPressedMode(), 1);
        MP_UI_SetKeyPressedMode(0);

        edit->clear();
        QTest::keyClick(edit, Qt::Key_A);
        EXPECT_EQ(edit->text(), QStringLiteral("a"));

        s.set(0);
    }

    ASSERT_FALSE(HDRApplication::IsInputBlocked());
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_EQ(MP_UI_GetKeyPressedMode(), 0);
}

TEST(HDRApplicationTest, OutOfMemoryInAHandlerEndsTheLoopWithExitCodeOne)
{
    struct Case {
        const char *name;
        bool bMainWindow;
        bool bSaveSucceeds;
        bool bSaveThrows;
        bool bSavedSentence;
    };
    const Case cases[] = {
        {"no main window", false, true, false, false},
        {"saved", true, true, false, true},
        {"save refused", true, false, false, false},
        {"save throws", true, true, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FakeHost host;
        host.bMainWindow = c.bMainWindow;
        host.bSaveSucceeds = c.bSaveSucceeds;
        host.bSaveThrows = c.bSaveThrows;
        HostScope scope(&host);

        Thrower thrower;
        thrower.setObjectName(QStringLiteral("Werfer"));
        QCoreApplication::postEvent(&thrower, new QEvent(static_cast<QEvent::Type>(Thrower::eOutOfMemory)));
        EXPECT_EQ(runLoop(), 1);

        ASSERT_EQ(host.crashTexts.size(), 1);
        const QString &text = host.crashTexts.first();
        EXPECT_TRUE(text.startsWith(kVersionLine + application()->m_strOSInfo + "\r\n\r\n" + kMemoryError + "\r\n\r\n"))
            << text.toStdString();
        EXPECT_EQ(text.contains(kSavedSentence + "\r\n\r\n"), c.bSavedSentence) << text.toStdString();
        const QString technical = QStringLiteral("Error std::bad_alloc sending event ");
        ASSERT_TRUE(text.contains(technical));
        EXPECT_TRUE(text.section(technical, 1).contains(QStringLiteral(" to object Werfer (")));
        if (c.bMainWindow)
            EXPECT_EQ(host.savedPaths, QStringList{Platform::userFolder() + "/Recover.tavinorProject"});
        else
            EXPECT_TRUE(host.savedPaths.isEmpty());
    }
}

TEST(HDRApplicationTest, OtherExceptionsGetTheGeneralMessage)
{
    FakeHost host;
    host.bMainWindow = true;
    host.bSaveSucceeds = true;
    HostScope scope(&host);
    Thrower thrower;
    QCoreApplication::postEvent(&thrower, new QEvent(static_cast<QEvent::Type>(Thrower::eOther)));
    EXPECT_EQ(runLoop(), 1);
    ASSERT_EQ(host.crashTexts.size(), 1);
    EXPECT_EQ(host.crashTexts.first(), kVersionLine + application()->m_strOSInfo + "\r\n\r\n"
                                           + "Ein schwerwiegender Fehler ist aufgetreten" + "\r\n\r\n" + kSavedSentence
                                           + "\r\n\r\n");
}

TEST(HDRApplicationTest, AThrowWhileTheMessageIsUpEndsWithoutSecondMessageOrSave)
{
    FakeHost host;
    host.bMainWindow = true;
    host.bSaveSucceeds = true;
    Thrower thrower;
    bool nestedLoopEnded = false;
    // Like a modal box: an event loop of its own, in which the next throw comes.
    host.onCrashMessage = [&] {
        QCoreApplication::postEvent(&thrower, new QEvent(static_cast<QEvent::Type>(Thrower::eOutOfMemory)));
        QEventLoop box;
        QTimer::singleShot(5000, &box, [&box] { box.exit(42); });
        nestedLoopEnded = box.exec() == 1;
    };
    HostScope scope(&host);
    QCoreApplication::postEvent(&thrower, new QEvent(static_cast<QEvent::Type>(Thrower::eOther)));
    EXPECT_EQ(runLoop(), 1);
    EXPECT_TRUE(nestedLoopEnded);
    EXPECT_EQ(host.crashTexts.size(), 1);
    EXPECT_EQ(host.savedPaths.size(), 1);

    // After the loop has returned, the guard works again.
    host.onCrashMessage = nullptr;
    QCoreApplication::postEvent(&thrower, new QEvent(static_cast<QEvent::Type>(Thrower::eOther)));
    EXPECT_EQ(runLoop(), 1);
    EXPECT_EQ(host.crashTexts.size(), 2);
}

} // namespace
