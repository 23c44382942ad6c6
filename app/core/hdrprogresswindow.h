// Progress scope and progress window.
//
// A long operation opens an HDRProgressThread on its stack for as long as it
// runs. While it is open, messages from the application (AddMessage) and
// from the engine (C_AddMessage) reach one small window with a progress bar,
// a coloured log and the Continue and Stop buttons. The scope's own thread
// only decides when the window appears: after the delay chosen in the
// settings, so short operations never show it. After an error message
// (type 2) the end of the scope waits until the user presses Continue.
#ifndef TAVINOR_HDRPROGRESSWINDOW_H
#define TAVINOR_HDRPROGRESSWINDOW_H

#include <QMetaType>
#include <QMutex>
#include <QRect>
#include <QString>
#include <QThread>
#include <QVector>
#include <QWaitCondition>
#include <QWidget>

#include <atomic>

class QLabel;
class QProgressBar;
class QTextEdit;
class QPushButton;

typedef float f32;

// One progress message: a log line, a progress update, or both.
struct SMessage {
    quint32 uiCategory = 0;
    QString strMessage;  // empty for pure progress updates
    quint32 uiType = 0;  // 0 normal, 1 highlighted, 2 error
    float fProgress = -1.0f; // 0..1 of the category; -1 without progress
};
Q_DECLARE_METATYPE(SMessage)

class HDRProgressWindow : public QWidget
{
    Q_OBJECT
public:
    explicit HDRProgressWindow(QWidget *parent = nullptr);

    void SetWindowTitle(const QString &title);
    // Stop state: returns the Stop button for the caller to connect.
    QPushButton *EnableCancelButton(bool showLog);
    // Continue state after an error: log, Continue button, error line.
    void EnableContinueButton();
    void MoveToScreenPosition();
    QLabel *CreateLabel(const QString &iconName);

    int HighestMessageType() const { return m_iHighestType; }
    QTextEdit *Log() const { return m_pLog; }
    QProgressBar *ProgressBar() const { return m_pProgressBar; }
    QPushButton *ContinueButton() const { return m_pContinueButton; }
    QPushButton *StopButton() const { return m_pStopButton; }
    QLabel *WaitLabel() const { return m_pWaitLabel; }

    // The first frame a progress window ever took, and the frame a later one
    // was moved to by the user; both invalid (-1, -1, -1 x -1) at start.
    static QRect ProgressInitialPosition;
    static QRect ProgressScreenPosition;

public slots:
    void receiveMessage(SMessage sMessage, f32 fOverallProgress);
    void updateWindowTitle(QString text);

protected:
    void closeEvent(QCloseEvent *event) override;
    void moveEvent(QMoveEvent *event) override;

private:
    QPushButton *createButton(const QString &iconName, const QString &toolTip);

    QTextEdit *m_pLog = nullptr;
    QProgressBar *m_pProgressBar = nullptr;
    QLabel *m_pWaitLabel = nullptr;
    QPushButton *m_pContinueButton = nullptr;
    QPushButton *m_pStopButton = nullptr;
    int m_iHighestType = 0;
    QString m_strBaseTitle;
};

class HDRProgressThread : public QThread
{
    Q_OBJECT
public:
    struct SCategory {
        quint32 uiCategory = 0;
        float fProgress = 0.0f;
    };

    HDRProgressThread(unsigned int count, unsigned int delay);
    HDRProgressThread(unsigned int count, const QString &title, unsigned int delay);
    ~HDRProgressThread() override;

    // Static entries: they work on the open scope and do nothing while the
    // progress display is switched off.
    static void OpenCategory(quint32 category, bool close);
    static void AddMessage(quint32 category, const QString &text, quint32 type);
    static void AddMessage(quint32 category, float progress);
    static void AddMessage(quint32 category, const QString &text, quint32 type, float progress);
    static void AddMessage(const SMessage &message);
    static void SetTitle(const QString &text);
    static void ForcedQuit();

    // The open scope, or null.
    static HDRProgressThread *Instance() { return s_pInstance.load(); }
    // True while the settings leave the progress display on.
    static bool DisplayOn();

    void AddCategory(quint32 category);
    SCategory *GetCategory(quint32 category);
    void Quit();

    HDRProgressWindow *Window() const { return m_pWindow; }
    unsigned int Delay() const { return m_uiDelay; }

signals:
    void showWindow();
    void repaintWindow();
    void sendMessage(SMessage sMessage, f32 fOverallProgress);
    void updateWindowTitle(QString text);

public slots:
    void continueClicked();

protected:
    void run() override;

private:
    void Init(unsigned int count, const QString &title, unsigned int delay);

    QVector<SCategory> m_vCategories;
    unsigned int m_uiCategoryCount = 1;
    bool m_bCategoriesClosed = false;
    QMutex m_Mutex;
    bool m_bQuit = false;            // guarded by m_Mutex
    bool m_bWaitForContinue = false; // guarded by m_Mutex
    unsigned int m_uiDelay = 0;
    QWaitCondition m_WaitCondition;
    HDRProgressWindow *m_pWindow = nullptr;

    static std::atomic<HDRProgressThread *> s_pInstance;
};

#endif
