// The program's single QApplication, created before any window and deleted
// last. On top of the Qt application it
// - guards the dispatch of every event: an exception escaping a handler saves
//   the open document as a recovery project, tells the user and ends the
//   event loop with exit code 1;
// - receives documents as file-open events: before the main window exists the
//   last path is kept in m_strOpenFile for the start-up sequence, afterwards
//   it goes straight to the main window. The document arguments of the start
//   and the messages of the document inbox arrive this way;
// - blocks user input while a slider animation or a preview generation runs,
//   turning Escape into the engine's stop request.
#ifndef TAVINOR_UI_SHELL_HDRAPPLICATION_H
#define TAVINOR_UI_SHELL_HDRAPPLICATION_H

#include "platform/documentinbox.h"

#include <QApplication>
#include <QString>

class HDRApplication : public QApplication
{
    Q_OBJECT

public:
    // key: the single-instance key of the start-up sequence; accepted, not used.
    HDRApplication(int &argc, char **argv, const QString &key);
    ~HDRApplication() override;

    bool notify(QObject *receiver, QEvent *event) override;

    // The single-instance channel of the Qt application is not used: the
    // document inbox does its work (see Inbox()).
    bool isRunning() { return false; }
    bool sendMessage(const QString &) { return false; }

    // The recovery project the crash guard writes into the per-user folder.
    static QString RecoveryProjectPath();

    // How the document inbox started (a second start hands its documents to
    // the running program with Platform::DocumentInbox::handOver).
    Platform::DocumentInbox::ListenResult InboxState() const { return m_eInboxState; }
    Platform::DocumentInbox *Inbox() const { return m_pInbox; }

    // True while the engine asks for input to be blocked.
    static bool IsInputBlocked();

    // The path of the last file-open event before the main window existed.
    QString m_strOpenFile;
    // "Betriebssystem: " and the system's description.
    QString m_strOSInfo;

signals:
    void messageAvailable(QString message);

public slots:
    void checkForMessage();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool RunCrashGuard(QObject *receiver, QEvent *event, const char *memoryErrorWhat);
    void DeliverStartDocuments();

    Platform::DocumentInbox *m_pInbox = nullptr;
    Platform::DocumentInbox::ListenResult m_eInboxState = Platform::DocumentInbox::ListenResult::Failed;
    // Set from the first caught exception until the event loop has returned.
    bool m_bCrashGuardRunning = false;
};

#endif
