#include "core/hdrprogresswindow.h"
#include "core/progressservices.h"

#include "MP_calc.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTextBlock>
#include <QTextEdit>
#include <QThread>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

struct LogLine {
    QString text;
    QColor colour;
};

std::vector<LogLine> logLines(const QTextEdit *log)
{
    std::vector<LogLine> lines;
    for (QTextBlock b = log->document()->begin(); b.isValid(); b = b.next()) {
        if (b.text().isEmpty())
            continue;
        lines.push_back({b.text(), b.begin().fragment().charFormat().foreground().color()});
    }
    return lines;
}

// Stands in for the settings dialog and for the user at the Continue button.
class FakeServices : public NullProgressServices
{
public:
    int setting = eProgressAlways;
    int answerAfter = 3; // press Continue on this call of the wait
    int waitCalls = 0;
    std::vector<LogLine> logWhileWaiting;
    bool continueVisible = false, waitLabelVisible = true, logVisible = false;

    int progressBarSetting() const override { return setting; }
    void waitingForContinue(HDRProgressWindow &window) override
    {
        if (++waitCalls == 1) {
            logWhileWaiting = logLines(window.Log());
            continueVisible = window.ContinueButton()->isVisible();
            waitLabelVisible = window.WaitLabel()->isVisible();
            logVisible = window.Log()->isVisible();
        }
        if (waitCalls == answerAfter)
            window.ContinueButton()->click();
    }
};

class ShowCounter : public QObject
{
public:
    int shows = 0;
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Show)
            ++shows;
        return false;
    }
};

void processFor(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

class ProgressScope : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ProgressServices::set(&services);
        HDRProgressWindow::ProgressInitialPosition = QRect(-1, -1, -1, -1);
        HDRProgressWindow::ProgressScreenPosition = QRect(-1, -1, -1, -1);
        MP_UI_ResetGlobalCalculationProgress();
        MP_UI_SetShowExecuteKernelOutput(0);
    }
    void TearDown() override
    {
        ProgressServices::set(nullptr);
        MP_ResetSettingsToInitialValues();
    }
    FakeServices services;
};

TEST_F(ProgressScope, TypedMessagesArriveInOrderAndAnErrorWaitsForContinue)
{
    services.answerAfter = 4;
    {
        HDRProgressThread scope(1, 0);
        ASSERT_EQ(HDRProgressThread::Instance(), &scope);
        HDRProgressThread::OpenCategory(0, false);
        HDRProgressThread::AddMessage(0, QStringLiteral("eins"), 0);
        HDRProgressThread::AddMessage(7, QStringLiteral("nie"), 0); // category never opened
        HDRProgressThread::AddMessage(0, QStringLiteral("zwei"), 1);
        HDRProgressThread::AddMessage(0, QStringLiteral("drei"), 2);
        HDRProgressThread::AddMessage(0, QStringLiteral("vier"), 0, 0.5f);
        EXPECT_EQ(services.waitCalls, 0);
    }
    EXPECT_EQ(services.waitCalls, 4) << "the end waits until Continue is answered";
    EXPECT_EQ(HDRProgressThread::Instance(), nullptr);
    EXPECT_TRUE(services.continueVisible);
    EXPECT_FALSE(services.waitLabelVisible);
    EXPECT_TRUE(services.logVisible);

    const QColor green(128, 255, 128), yellow(255, 255, 128), red(255, 128, 128);
    const std::vector<std::pair<QString, QColor>> expected = {
        {QStringLiteral("eins"), green},
        {QStringLiteral("zwei"), yellow},
        {QStringLiteral("drei"), red},
        {QStringLiteral("vier"), green},
        {QStringLiteral("Es ist ein Fehler aufgetreten, Protokoll oder fortfahren"), red},
    };
    ASSERT_EQ(services.logWhileWaiting.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(services.logWhileWaiting[i].text, expected[i].first);
        EXPECT_EQ(services.logWhileWaiting[i].colour, expected[i].second) << i;
    }
}

TEST_F(ProgressScope, WithoutAnErrorTheEndDoesNotWait)
{
    {
        HDRProgressThread scope(1, 0);
        HDRProgressThread::OpenCategory(0, false);
        HDRProgressThread::AddMessage(0, QStringLiteral("gut"), 1);
    }
    EXPECT_EQ(services.waitCalls, 0);
}

TEST_F(ProgressScope, WindowShowsOnlyAfterItsDelay)
{
    HDRProgressThread scope(1, 300);
    ASSERT_EQ(scope.Delay(), 300u);
    QElapsedTimer clock;
    clock.start();
    HDRProgressWindow *window = scope.Window();
    ASSERT_NE(window, nullptr);
    HDRProgressThread::OpenCategory(0, false);
    HDRProgressThread::AddMessage(0, 0.1f);
    EXPECT_FALSE(window->isVisible());
    while (!window->isVisible() && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_TRUE(window->isVisible());
    EXPECT_GE(clock.elapsed(), 290);
}

TEST_F(ProgressScope, ForcedQuitEndsTheDisplayOnce)
{
    services.answerAfter = 2;
    {
        HDRProgressThread scope(1, 0);
        HDRProgressThread::OpenCategory(0, false);
        HDRProgressThread::AddMessage(0, QStringLiteral("Fehler"), 2);
        HDRProgressThread::ForcedQuit();
        EXPECT_EQ(services.waitCalls, 2);
        EXPECT_FALSE(scope.Window()->isVisible());
    }
    EXPECT_EQ(services.waitCalls, 2) << "the end does not ask a second time";
}

TEST_F(ProgressScope, ZeroDelayShowsAtOnce)
{
    HDRProgressThread scope(1, 0);
    EXPECT_TRUE(scope.Window()->isVisible());
}

TEST_F(ProgressScope, ShortOperationNeverShowsTheWindow)
{
    services.setting = IProgressServices::eProgressAfterOneSecond;
    ShowCounter counter;
    {
        HDRProgressThread scope(1, 0);
        EXPECT_EQ(scope.Delay(), 1000u);
        scope.Window()->installEventFilter(&counter);
        HDRProgressThread::OpenCategory(0, false);
        for (int i = 1; i <= 5; ++i) {
            HDRProgressThread::AddMessage(0, i / 5.0f);
            processFor(60);
        }
    }
    processFor(50);
    EXPECT_EQ(counter.shows, 0);
}

TEST(ProgressDelay, SettingChoosesTheDelay)
{
    const struct {
        int setting;
        unsigned int expected;
    } cases[] = {
        {IProgressServices::eNoSettingsDialog, 250}, {IProgressServices::eNoProgressChoice, 500},
        {IProgressServices::eProgressAfterHalfSecond, 500},
        {IProgressServices::eProgressAfterOneSecond, 1000}, {IProgressServices::eProgressAlways, 250},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ProgressServices::delayFor(c.setting, 250), c.expected) << c.setting;
}

TEST_F(ProgressScope, DisplayOffStoresNothingButEngineProgressRises)
{
    services.setting = IProgressServices::eProgressNever;
    HDRProgressThread scope(1, 0);
    EXPECT_EQ(scope.Window(), nullptr);
    EXPECT_EQ(HDRProgressThread::Instance(), nullptr);
    HDRProgressThread::OpenCategory(0, false);
    HDRProgressThread::AddMessage(0, QStringLiteral("x"), 2);
    EXPECT_EQ(scope.GetCategory(0), nullptr);
    C_AddMessage(0, 0.4f);
    EXPECT_FLOAT_EQ(MP_UI_GetGlobalCalculationProgress(), 0.4f);
}

TEST_F(ProgressScope, OverallProgressOfTwoCategories)
{
    HDRProgressThread scope(2, 0);
    HDRProgressThread::OpenCategory(1, false);
    HDRProgressThread::OpenCategory(2, false);
    QProgressBar *bar = scope.Window()->ProgressBar();

    HDRProgressThread::AddMessage(1, 0.5f);
    HDRProgressThread::AddMessage(2, 1.0f);
    EXPECT_EQ(bar->value(), 75);
    HDRProgressThread::AddMessage(1, 0.3f); // a category's progress never goes back
    EXPECT_EQ(bar->value(), 75);
    HDRProgressThread::AddMessage(9, 1.0f); // never opened
    EXPECT_EQ(bar->value(), 75);
    EXPECT_FLOAT_EQ(scope.GetCategory(1)->fProgress, 0.5f);
}

TEST_F(ProgressScope, ClosedCategoriesTakeNoMore)
{
    HDRProgressThread scope(1, 0);
    HDRProgressThread::OpenCategory(3, true);
    HDRProgressThread::OpenCategory(4, false);
    EXPECT_NE(scope.GetCategory(3), nullptr);
    EXPECT_EQ(scope.GetCategory(4), nullptr);
}

TEST_F(ProgressScope, EngineMessages)
{
    HDRProgressThread scope(0, 0); // a count of 0 counts as 1
    HDRProgressThread::OpenCategory(5, false);
    QProgressBar *bar = scope.Window()->ProgressBar();

    C_AddMessage(static_cast<unsigned int>(-1), 0.3f); // negative category: engine progress only
    EXPECT_FLOAT_EQ(MP_UI_GetGlobalCalculationProgress(), 0.3f);
    EXPECT_EQ(bar->value(), 0);

    C_AddMessage(5, 0.6f);
    EXPECT_EQ(bar->value(), 60);
    EXPECT_FLOAT_EQ(MP_UI_GetGlobalCalculationProgress(), 0.6f);

    // A thread that drives the engine beside the GUI thread.
    QThread *worker = QThread::create([] { C_AddMessage(5, 0.9f); });
    worker->start();
    worker->wait();
    delete worker;
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(bar->value(), 90);
}

// The image loader runs on the batch window's processing thread too: its
// category, title and messages reach the scope through the GUI thread, which
// owns the scope's category list and window; the other thread never changes
// them itself.
TEST_F(ProgressScope, CategoryTitleAndMessagesFromAnotherThreadGoThroughTheGuiThread)
{
    HDRProgressThread scope(1, QStringLiteral("Stapel"), 0);
    QThread *worker = QThread::create([] {
        HDRProgressThread::OpenCategory(9, false);
        HDRProgressThread::SetTitle(QStringLiteral("Bilder laden"));
        HDRProgressThread::AddMessage(9, QStringLiteral("von draussen"), 0, 0.5f);
    });
    worker->start();
    worker->wait();
    delete worker;
    EXPECT_EQ(scope.GetCategory(9), nullptr) << "the list is changed on the GUI thread only";
    processFor(50);
    ASSERT_NE(scope.GetCategory(9), nullptr);
    EXPECT_FLOAT_EQ(scope.GetCategory(9)->fProgress, 0.5f);
    const std::vector<LogLine> lines = logLines(scope.Window()->Log());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, QStringLiteral("von draussen"));
    EXPECT_EQ(scope.Window()->windowTitle(), QStringLiteral("Stapel Bilder laden"));
}

TEST_F(ProgressScope, NestedScopeIsInert)
{
    services.answerAfter = 1;
    HDRProgressThread outer(1, 0);
    HDRProgressThread::OpenCategory(0, false);
    {
        HDRProgressThread inner(1, QStringLiteral("Innen"), 0);
        EXPECT_EQ(inner.Window(), nullptr);
        EXPECT_EQ(HDRProgressThread::Instance(), &outer);
        HDRProgressThread::AddMessage(0, QStringLiteral("innen"), 2);
    }
    EXPECT_EQ(HDRProgressThread::Instance(), &outer);
    EXPECT_EQ(services.waitCalls, 0);
    ASSERT_EQ(logLines(outer.Window()->Log()).size(), 1u);
    EXPECT_EQ(outer.Window()->HighestMessageType(), 2);
}

TEST_F(ProgressScope, TitleAndWindowKind)
{
    HDRProgressThread scope(1, QStringLiteral("Speichern"), 0);
    HDRProgressWindow *w = scope.Window();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Speichern"));
    HDRProgressThread::SetTitle(QStringLiteral("Bild 2"));
    QCoreApplication::processEvents();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Speichern Bild 2"));

    const Qt::WindowFlags f = w->windowFlags();
    EXPECT_TRUE(f.testFlag(Qt::CustomizeWindowHint));
    EXPECT_TRUE(f.testFlag(Qt::WindowTitleHint));
    EXPECT_TRUE(f.testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(f.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(w->windowModality(), Qt::ApplicationModal);
    EXPECT_EQ(w->ProgressBar()->width(), 400);
    EXPECT_FALSE(w->Log()->isVisible());
    EXPECT_FALSE(w->StopButton()->isVisible());
    EXPECT_TRUE(w->ContinueButton()->toolTip().contains(QStringLiteral("Fortfahren")));

    QCloseEvent close;
    QApplication::sendEvent(w, &close);
    EXPECT_FALSE(close.isAccepted());
    EXPECT_TRUE(w->isVisible());

    QPushButton *stop = w->EnableCancelButton(true);
    EXPECT_EQ(stop, w->StopButton());
    EXPECT_TRUE(stop->isEnabled());
    EXPECT_TRUE(stop->isVisible());
    EXPECT_TRUE(w->Log()->isVisible());
}

TEST_F(ProgressScope, WindowOpensCentredThenWhereTheUserDraggedIt)
{
    QScreen *screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    {
        HDRProgressThread scope(1, 0);
        HDRProgressWindow *w = scope.Window();
        // Within the frame margins, which are only known once the window shows.
        EXPECT_LE((w->frameGeometry().center() - screen->availableGeometry().center()).manhattanLength(), 8);
        w->move(40, 30); // the user drags it
        QCoreApplication::processEvents();
    }
    HDRProgressThread next(1, 0);
    EXPECT_EQ(next.Window()->frameGeometry().topLeft(), QPoint(40, 30));
}

TEST(ProgressStyle, DefaultSchemeReplacesEveryToken)
{
    // Without a main window: the standard grey scheme (101, 101, 101, dark).
    NullProgressServices defaults;
    const QString sheet = defaults.replaceStyleSheetCodes(
        QStringLiteral("a { color: #STYLE_BACKGROUND; border: #STYLE_MAINCOLOR+2; r: STYLE_BORDERRADIUS-2; }"));
    EXPECT_EQ(sheet, QStringLiteral("a { color: #282828; border: #525252; r: 0px; }"));
}

} // namespace
