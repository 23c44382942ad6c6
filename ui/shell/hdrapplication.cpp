#include "ui/shell/hdrapplication.h"

#include "MP_calc.h"
#include "platform/paths.h"
#include "platform/sysdescription.h"
#include "ui/widgets/helpertypes.h"
#include "ui/widgets/widgethost.h"

#include <QDir>
#include <QFileOpenEvent>
#include <QKeyEvent>

#include <new>
#include <typeinfo>

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// What the input block eats: the user's own input. Everything else passes,
// queued calls and timers included (a worker waiting on the GUI thread must
// still be served).
bool IsUserInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::NonClientAreaMouseMove:
    case QEvent::Enter:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
    case QEvent::Wheel:
    case QEvent::KeyRelease:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::DragLeave:
    case QEvent::Drop:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::TabletEnterProximity:
    case QEvent::TabletLeaveProximity:
        return true;
    default:
        return false;
    }
}

} // namespace

HDRApplication::HDRApplication(int &argc, char **argv, const QString &)
    : QApplication(argc, argv)
{
    installEventFilter(this);
    m_strOSInfo = tr("Betriebssystem") + QStringLiteral(": ") + Platform::systemDescription();
    Helper::RegisterMetaTypes();

    connect(this, &QCoreApplication::aboutToQuit, this, [this] { m_bCrashGuardRunning = false; });

    m_pInbox = new Platform::DocumentInbox(this);
    m_eInboxState = m_pInbox->listen();
    connect(m_pInbox, &Platform::DocumentInbox::messageReceived, this,
            [this](const QString &message) { postEvent(this, new QFileOpenEvent(message)); });
    DeliverStartDocuments();
}

HDRApplication::~HDRApplication() = default;

void HDRApplication::DeliverStartDocuments()
{
    const QString message = Platform::DocumentInbox::messageFromArguments(arguments(), QDir::currentPath());
    if (message.isEmpty())
        return;
    // Delivered at once, so that the start-up sequence finds it in
    // m_strOpenFile before it builds the main window.
    QFileOpenEvent open(message);
    sendEvent(this, &open);
}

void HDRApplication::checkForMessage() {}

QString HDRApplication::RecoveryProjectPath()
{
    return Platform::userFolder() + QStringLiteral("/") + QStringLiteral("Recover") + QStringLiteral(".tavinorProject");
}

bool HDRApplication::IsInputBlocked()
{
    return MP_UI_GetBlockUserMode() != 0 || MP_UI_GetAnimMode() == 1 || MP_UI_GetShowPreviewGenerationMode() > 0;
}

bool HDRApplication::event(QEvent *event)
{
    if (event->type() != QEvent::FileOpen)
        return QApplication::event(event);
    const QString path = static_cast<QFileOpenEvent *>(event)->file();
    IWidgetHost *host = GetWidgetHost();
    if (host->HasMainWindow())
        host->InterpretReceivedMessage(path, false);
    else
        m_strOpenFile = path;
    return true;
}

bool HDRApplication::eventFilter(QObject *watched, QEvent *event)
{
    const bool passAnswer = QApplication::eventFilter(watched, event);
    if (!IsInputBlocked())
        return passAnswer;
    if (event->type() == QEvent::KeyPress) {
        if (static_cast<QKeyEvent *>(event)->key() != Qt::Key_Escape)
            return passAnswer;
        MP_UI_SetKeyPressedMode(1); // the animation loops and the preview generation stop
        return true;
    }
    return IsUserInput(event->type()) ? true : passAnswer;
}

bool HDRApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::bad_alloc &error) {
        return RunCrashGuard(receiver, event, error.what());
    } catch (...) {
        return RunCrashGuard(receiver, event, nullptr);
    }
}

bool HDRApplication::RunCrashGuard(QObject *receiver, QEvent *event, const char *memoryErrorWhat)
{
    // A throw while the guard runs (its message box has an event loop of its
    // own) only ends the loops: no second message, no second save.
    if (m_bCrashGuardRunning) {
        exit(1);
        return false;
    }
    m_bCrashGuardRunning = true;

    IWidgetHost *host = GetWidgetHost();
    bool saved = false;
    if (host->HasMainWindow()) {
        try {
            saved = host->SaveProjectFromFilePath(RecoveryProjectPath());
        } catch (...) {
            saved = false;
        }
    }

    QString text = tr("Client Version") + QStringLiteral(": ") + QStringLiteral("V2.27.02713")
                 + QStringLiteral(" (64-Bit)") + kCrLf + m_strOSInfo + kCrLf + kCrLf;
    text += memoryErrorWhat ? tr("Ein schwerwiegender Speicherfehler ist aufgetreten")
                            : tr("Ein schwerwiegender Fehler ist aufgetreten");
    const QString savedSentence = tr("Eine Projektdatei wurde gespeichert - dieses Projekt wird mit dem nächsten "
                                     "regulären Programmstart automatisch geladen.");
    if (memoryErrorWhat) {
        text += kCrLf + kCrLf;
        if (saved)
            text += savedSentence + kCrLf + kCrLf;
        const char *eventType = event ? typeid(*event).name() : "";
        const char *receiverType = receiver ? typeid(*receiver).name() : "";
        const QByteArray receiverName = receiver ? receiver->objectName().toLocal8Bit() : QByteArray();
        text += QString::asprintf("Error %s sending event %s to object %s (%s)", memoryErrorWhat, eventType,
                                  receiverName.constData(), receiverType);
    } else if (saved) {
        text += kCrLf + kCrLf + savedSentence + kCrLf + kCrLf;
    }

    try {
        host->ShowCrashMessage(text);
    } catch (...) {
    }
    exit(1);
    return false;
}
