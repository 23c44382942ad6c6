// Progress scope, progress window and the engine's C_AddMessage.
#include "core/hdrprogresswindow.h"

#include "MP_calc.h"
#include "core/progressservices.h"
#include "core/threadhandoff.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QMutexLocker>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>
#include <utility>

namespace {

QString trProgress(const char *text) { return QCoreApplication::translate("HDRProgressWindow", text); }

QString styled(const QString &sheet)
{
    return ProgressServices::get().replaceStyleSheetCodes(sheet);
}

const char *const kLogSheet =
    "QTextEdit { border: 1px solid #STYLE_BORDERCOLOR; "
    "background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #STYLE_BACKGROUND, stop:1 #STYLE_BACKGROUND+1); }"
    "QScrollBar:vertical { border: 1px solid #STYLE_BORDERCOLOR; width: 12px; margin: 0px; "
    "background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #STYLE_BACKGROUND, stop:1 #STYLE_BACKGROUND+1); }"
    "QScrollBar::handle:vertical { min-height: 20px; "
    "background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #STYLE_MAINCOLOR+2, stop:1 #STYLE_MAINCOLOR-2); }"
    "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0px; }";

const char *const kProgressBarSheet =
    "QProgressBar { border: 1px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS; "
    "background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #STYLE_BACKGROUND, stop:1 #STYLE_BACKGROUND+2); "
    "font-weight: bold; font-size: 11px; text-align: center; color: #STYLE_PROBARTEXTCOL; }"
    "QProgressBar::chunk { border-radius: STYLE_BORDERRADIUS-2; margin: 2px; "
    "background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #STYLE_MAINCOLOR+3, stop:1 #STYLE_MAINCOLOR-2); }";

const char *const kButtonSheet =
    "QPushButton { border: 1px solid #STYLE_BORDERCOLOR; border-radius: STYLE_BORDERRADIUS; "
    "background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #STYLE_BACKGROUND+3, stop:1 #STYLE_BACKGROUND); }"
    "QPushButton:disabled { background: #STYLE_BACKGROUND; border-color: #STYLE_BACKGROUND+2; }"
    "QPushButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #STYLE_MAINCOLOR+2, stop:1 #STYLE_MAINCOLOR-1); }"
    "QPushButton:hover:checked { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #STYLE_MAINCOLOR+5, stop:1 #STYLE_MAINCOLOR+1); }"
    "QPushButton:checked { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #STYLE_MAINCOLOR+1, stop:1 #STYLE_MAINCOLOR-2); }"
    "QPushButton:pressed { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #STYLE_MAINCOLOR-2, stop:1 #STYLE_MAINCOLOR+1); }";

// The scope's category list and its window belong to the GUI thread. A call
// from another thread (the batch window's processing thread runs the image
// loader, for one) is posted there and true is returned; on the GUI thread
// (or without an application) false, and the caller goes on itself.
template <typename F> bool postToGuiThread(F call)
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread())
        return false;
    ThreadHandOff::post(app, std::move(call), Qt::QueuedConnection);
    return true;
}

QString buttonToolTip(const char *text)
{
    return QStringLiteral("<H3><p>") + trProgress(text) + QStringLiteral("</p></H3><p></p>");
}

} // namespace

// ---------------------------------------------------------------------------
// HDRProgressWindow
// ---------------------------------------------------------------------------

QRect HDRProgressWindow::ProgressInitialPosition(-1, -1, -1, -1);
QRect HDRProgressWindow::ProgressScreenPosition(-1, -1, -1, -1);

HDRProgressWindow::HDRProgressWindow(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint)
{
    setWindowModality(Qt::ApplicationModal);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 5, 10, 5);

    auto *logRow = new QHBoxLayout;
    logRow->setContentsMargins(0, 0, 0, 0);
    m_pLog = new QTextEdit(this);
    m_pLog->setReadOnly(true);
    m_pLog->setFixedHeight(200);
    m_pLog->setStyleSheet(styled(QString::fromLatin1(kLogSheet)));
    m_pLog->hide();
    logRow->addWidget(m_pLog);
    layout->addLayout(logRow);

    auto *barRow = new QHBoxLayout;
    barRow->setContentsMargins(0, 0, 0, 0);
    m_pProgressBar = new QProgressBar(this);
    m_pProgressBar->setFixedWidth(400);
    m_pProgressBar->setRange(0, 100);
    m_pProgressBar->setValue(0);
    m_pProgressBar->setTextVisible(true);
    m_pProgressBar->setStyleSheet(styled(QString::fromLatin1(kProgressBarSheet)));
    barRow->addWidget(m_pProgressBar);

    m_pWaitLabel = new QLabel(this);
    m_pWaitLabel->setFixedSize(34, 34);
    m_pWaitLabel->setAlignment(Qt::AlignCenter);
    m_pWaitLabel->setPixmap(QIcon::fromTheme(QStringLiteral("ProgressWait")).pixmap(32, 32));
    barRow->addWidget(m_pWaitLabel);

    m_pContinueButton = createButton(QStringLiteral("ProgressContinue"), buttonToolTip(QT_TRANSLATE_NOOP("HDRProgressWindow", "Fortfahren")));
    m_pContinueButton->hide();
    barRow->addWidget(m_pContinueButton);

    m_pStopButton = createButton(QStringLiteral("ProgressStop"), buttonToolTip(QT_TRANSLATE_NOOP("HDRProgressWindow", "Abbrechen")));
    m_pStopButton->setEnabled(false);
    m_pStopButton->hide();
    barRow->addWidget(m_pStopButton);
    layout->addLayout(barRow);

    MoveToScreenPosition();
}

QPushButton *HDRProgressWindow::createButton(const QString &iconName, const QString &tip)
{
    auto *button = new QPushButton(this);
    button->setFixedSize(34, 34);
    button->setIcon(QIcon::fromTheme(iconName));
    button->setToolTip(tip);
    button->setStyleSheet(styled(QString::fromLatin1(kButtonSheet)));
    return button;
}

void HDRProgressWindow::SetWindowTitle(const QString &title)
{
    m_strBaseTitle = title;
    setWindowTitle(title);
}

void HDRProgressWindow::updateWindowTitle(QString text)
{
    setWindowTitle(m_strBaseTitle + QLatin1Char(' ') + text);
}

void HDRProgressWindow::receiveMessage(SMessage sMessage, f32 fOverallProgress)
{
    if (!sMessage.strMessage.isEmpty()) {
        QColor colour(128, 255, 128);
        if (sMessage.uiType == 1)
            colour = QColor(255, 255, 128);
        else if (sMessage.uiType == 2)
            colour = QColor(255, 128, 128);
        m_pLog->setTextColor(colour);
        m_pLog->append(sMessage.strMessage);
    }
    if (fOverallProgress > 0.0f)
        m_pProgressBar->setValue(static_cast<int>(fOverallProgress * 100.0f));
    m_iHighestType = qMax(m_iHighestType, static_cast<int>(sMessage.uiType));
}

QPushButton *HDRProgressWindow::EnableCancelButton(bool showLog)
{
    m_pWaitLabel->hide();
    m_pContinueButton->hide();
    m_pStopButton->setEnabled(true);
    m_pStopButton->show();
    if (showLog)
        m_pLog->show();
    MoveToScreenPosition();
    return m_pStopButton;
}

void HDRProgressWindow::EnableContinueButton()
{
    m_pWaitLabel->hide();
    m_pContinueButton->show();
    HDRProgressThread::AddMessage(0, trProgress(QT_TRANSLATE_NOOP("HDRProgressWindow", "Es ist ein Fehler aufgetreten, Protokoll oder fortfahren")), 2);
    m_pLog->show();
    MoveToScreenPosition();
}

void HDRProgressWindow::MoveToScreenPosition()
{
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    adjustSize();
    if (ProgressScreenPosition.width() > 0) {
        move(ProgressScreenPosition.topLeft());
    } else if (QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        move(frame.topLeft());
    }
    setFixedSize(size());
}

QLabel *HDRProgressWindow::CreateLabel(const QString &iconName)
{
    auto *label = new QLabel(this);
    label->setEnabled(false);
    label->setFixedSize(48, 48);
    label->setFrameShape(QFrame::Box);
    label->setLineWidth(1);
    label->setScaledContents(true);
    label->setAlignment(Qt::AlignCenter);
    label->setPixmap(QIcon::fromTheme(iconName).pixmap(48, 48));
    return label;
}

void HDRProgressWindow::closeEvent(QCloseEvent *event) { event->ignore(); }

void HDRProgressWindow::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    const QRect frame = frameGeometry();
    if (ProgressInitialPosition.width() < 0 || ProgressInitialPosition.height() < 0)
        ProgressInitialPosition = frame;
    if (frame != ProgressInitialPosition)
        ProgressScreenPosition = frame;
}

// ---------------------------------------------------------------------------
// HDRProgressThread
// ---------------------------------------------------------------------------

std::atomic<HDRProgressThread *> HDRProgressThread::s_pInstance{nullptr};

HDRProgressThread::HDRProgressThread(unsigned int count, unsigned int delay)
{
    Init(count, trProgress(QT_TRANSLATE_NOOP("HDRProgressWindow", "Fortschritt")), delay);
}

HDRProgressThread::HDRProgressThread(unsigned int count, const QString &title, unsigned int delay)
{
    Init(count, title, delay);
}

bool HDRProgressThread::DisplayOn()
{
    return ProgressServices::get().progressBarSetting() != IProgressServices::eProgressNever;
}

void HDRProgressThread::Init(unsigned int count, const QString &title, unsigned int delay)
{
    const int setting = ProgressServices::get().progressBarSetting();
    if (setting == IProgressServices::eProgressNever)
        return; // display off: inert
    // The window is modal: shown while a mouse button is held it would take
    // the rest of the gesture, and a slider that recomputes at every step of
    // its drag would stop following the pointer. Work started in the middle
    // of a drag runs without the window.
    if (QGuiApplication::mouseButtons() != Qt::NoButton)
        return;
    HDRProgressThread *expected = nullptr;
    if (!s_pInstance.compare_exchange_strong(expected, this))
        return; // another scope is open: inert

    m_uiCategoryCount = count > 0 ? count : 1;
    m_bCategoriesClosed = false;
    m_bQuit = false;
    m_bWaitForContinue = false;
    m_uiDelay = ProgressServices::delayFor(setting, delay);

    m_pWindow = new HDRProgressWindow;
    m_pWindow->SetWindowTitle(title);
    m_pWindow->setStyleSheet(styled(QStringLiteral("QWidget { background-color: #STYLE_BACKGROUND; }")));

    qRegisterMetaType<SMessage>("SMessage");
    qRegisterMetaType<f32>("f32");
    connect(this, &HDRProgressThread::showWindow, m_pWindow, &QWidget::show, Qt::QueuedConnection);
    connect(this, &HDRProgressThread::repaintWindow, m_pWindow, qOverload<>(&QWidget::update),
            Qt::QueuedConnection);
    connect(this, &HDRProgressThread::sendMessage, m_pWindow, &HDRProgressWindow::receiveMessage,
            Qt::QueuedConnection);
    connect(this, &HDRProgressThread::updateWindowTitle, m_pWindow, &HDRProgressWindow::updateWindowTitle,
            Qt::QueuedConnection);
    connect(m_pWindow->ContinueButton(), &QPushButton::clicked, this, &HDRProgressThread::continueClicked,
            Qt::QueuedConnection);

    if (m_uiDelay == 0) {
        emit showWindow();
        QTimer::singleShot(500, m_pWindow, qOverload<>(&QWidget::update));
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    start();
}

HDRProgressThread::~HDRProgressThread()
{
    if (s_pInstance.load() == this) {
        Quit();
        s_pInstance.store(nullptr);
        QElapsedTimer timer;
        timer.start();
        m_pWindow->hide();
        const double ms = timer.nsecsElapsed() / 1.0e6;
        if (MP_UI_GetShowExecuteKernelOutput()) {
            std::printf("ProgressBar->hide(): %.3f ms\n", ms);
            std::fflush(stdout);
        }
        delete m_pWindow;
        m_pWindow = nullptr;
    }
    ThreadHandOff::join(this);
}

void HDRProgressThread::AddCategory(quint32 category)
{
    if (!GetCategory(category))
        m_vCategories.append(SCategory{category, 0.0f});
}

HDRProgressThread::SCategory *HDRProgressThread::GetCategory(quint32 category)
{
    for (SCategory &c : m_vCategories)
        if (c.uiCategory == category)
            return &c;
    return nullptr;
}

void HDRProgressThread::OpenCategory(quint32 category, bool close)
{
    if (!DisplayOn() || postToGuiThread([category, close] { OpenCategory(category, close); }))
        return;
    HDRProgressThread *scope = s_pInstance.load();
    if (!scope || scope->m_bCategoriesClosed)
        return;
    scope->AddCategory(category);
    scope->m_bCategoriesClosed = close;
}

void HDRProgressThread::AddMessage(quint32 category, const QString &text, quint32 type)
{
    AddMessage(category, text, type, -1.0f);
}

void HDRProgressThread::AddMessage(quint32 category, float progress)
{
    AddMessage(category, QString(), 0, progress);
}

void HDRProgressThread::AddMessage(quint32 category, const QString &text, quint32 type, float progress)
{
    SMessage message;
    message.uiCategory = category;
    message.strMessage = text;
    message.uiType = type;
    message.fProgress = progress;
    AddMessage(message);
}

void HDRProgressThread::AddMessage(const SMessage &message)
{
    if (!DisplayOn() || postToGuiThread([message] { AddMessage(message); }))
        return;
    HDRProgressThread *scope = s_pInstance.load();
    if (!scope)
        return;
    SCategory *entry = scope->GetCategory(message.uiCategory);
    if (!entry)
        return;
    if (message.fProgress >= 0.0f && message.fProgress >= entry->fProgress)
        entry->fProgress = message.fProgress;
    float overall = 0.0f;
    for (const SCategory &c : scope->m_vCategories)
        overall += c.fProgress / static_cast<float>(scope->m_uiCategoryCount);
    overall = qBound(0.0f, overall, 1.0f);
    emit scope->sendMessage(message, overall);
    emit scope->repaintWindow();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void HDRProgressThread::SetTitle(const QString &text)
{
    if (!DisplayOn() || postToGuiThread([text] { SetTitle(text); }))
        return;
    HDRProgressThread *scope = s_pInstance.load();
    if (!scope)
        return;
    emit scope->updateWindowTitle(text);
    emit scope->repaintWindow();
}

void HDRProgressThread::ForcedQuit()
{
    if (!DisplayOn())
        return;
    if (HDRProgressThread *scope = s_pInstance.load()) {
        scope->Quit();
        scope->m_pWindow->hide();
    }
}

void HDRProgressThread::Quit()
{
    if (s_pInstance.load() != this || !m_pWindow)
        return;
    // Every message posted so far reaches the window first, so that its
    // highest message type is current.
    QCoreApplication::sendPostedEvents(m_pWindow, QEvent::MetaCall);
    bool error = false;
    {
        QMutexLocker lock(&m_Mutex);
        if (!m_bQuit) {
            m_bQuit = true;
            error = m_pWindow->HighestMessageType() > 1;
            m_bWaitForContinue = error;
        }
        m_WaitCondition.wakeAll();
    }
    if (error) {
        m_pWindow->EnableContinueButton();
        // Everything, user input included, is processed until Continue is
        // pressed; the flag is looked at every 50 ms.
        QEventLoop loop;
        QTimer step;
        step.setInterval(50);
        connect(&step, &QTimer::timeout, &loop, [this, &loop] {
            {
                QMutexLocker lock(&m_Mutex);
                if (!m_bWaitForContinue) {
                    loop.quit();
                    return;
                }
            }
            ProgressServices::get().waitingForContinue(*m_pWindow);
        });
        step.start();
        loop.exec();
    }
    ThreadHandOff::join(this);
}

void HDRProgressThread::continueClicked()
{
    QMutexLocker lock(&m_Mutex);
    m_bWaitForContinue = false;
    m_WaitCondition.wakeAll();
}

void HDRProgressThread::run()
{
    const ThreadHandOff::FinishMark end(this);
    QMutexLocker lock(&m_Mutex);
    if (m_bQuit && !m_bWaitForContinue)
        return;
    const QDeadlineTimer deadline(m_uiDelay);
    while (!m_bQuit) {
        if (!ThreadHandOff::wait(m_WaitCondition, m_Mutex, deadline))
            break;
    }
    if (m_bQuit && !m_bWaitForContinue)
        return; // finished within the delay: the window never shows
    emit showWindow();
    while (!m_bQuit)
        ThreadHandOff::wait(m_WaitCondition, m_Mutex, QDeadlineTimer(250));
    while (m_bWaitForContinue)
        ThreadHandOff::wait(m_WaitCondition, m_Mutex, QDeadlineTimer(250));
}

// ---------------------------------------------------------------------------
// The engine's one way to report
// ---------------------------------------------------------------------------

extern "C" void C_AddMessage(unsigned int category, float progress)
{
    MP_UI_SetGlobalCalculationProgress(progress);
    if (HDRProgressThread::DisplayOn() && static_cast<int>(category) >= 0)
        HDRProgressThread::AddMessage(category, progress);
}
