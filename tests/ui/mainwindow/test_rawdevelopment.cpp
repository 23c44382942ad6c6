// The RAW development options dialog inside the real main window: built once
// with it, opened from its action and run modally.
#include "mainwindowfixture.h"

#include "MP_calc.h"
#include "ui/raw/rawdevelopmentwindow.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

class RawDevelopmentTest : public MainWindowTest
{
protected:
    HDRRAWDevelopmentWindow *dialog() const { return m_window->m_pRAWDevelopmentWindow; }

    // Runs the step once the modal dialog is up; the step must close it.
    void whileModal(const std::function<void(HDRRAWDevelopmentWindow *)> &step)
    {
        QTimer::singleShot(0, m_window.get(), [this, step] {
            ASSERT_EQ(QApplication::activeModalWidget(), dialog());
            step(dialog());
        });
    }
};

TEST_F(RawDevelopmentTest, ActionOpensTheOneDialogModally)
{
    build();
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(g_pRAWDevelopment, dialog());
    EXPECT_EQ(dialog()->parent(), m_window.get());
    EXPECT_EQ(m_window->findChildren<HDRRAWDevelopmentWindow *>().size(), 1);
    EXPECT_FALSE(dialog()->isVisible());

    bool shown = false;
    int rows = 0;
    whileModal([&](HDRRAWDevelopmentWindow *d) {
        shown = d->isVisible() && d->m_pWhiteBalanceListWidget->isVisible();
        rows = d->m_pWhiteBalanceListWidget->count();
        QTest::keyClick(d, Qt::Key_Escape);
    });
    MP_UI_SetShowExecuteKernelOutput(1);
    CapturedOutput output;
    m_window->m_pRawDevelopmentAct->trigger();
    EXPECT_TRUE(shown);
    EXPECT_EQ(rows, 15);
    EXPECT_FALSE(dialog()->isVisible());
    EXPECT_TRUE(output.lines().contains(QStringLiteral("rawDevelopment: 0")));
}

} // namespace
