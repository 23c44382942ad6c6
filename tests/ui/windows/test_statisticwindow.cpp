// The usage-statistics window on a store of its own: its widgets, the page
// rebuilt at every showing, the exit button and a window without a store.
#include "core/statistic.h"
#include "ui/windows/statisticwindow.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs the dialog modally; `whileOpen` acts once it is on screen.
int runModal(QDialog &dialog, const std::function<void()> &whileOpen)
{
    QTimer::singleShot(0, &dialog, whileOpen);
    return dialog.exec();
}

class StatisticWindowTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    QTemporaryDir m_dir;
};

TEST_F(StatisticWindowTest, WidgetsAsBuilt)
{
    HDRStatisticWindow window;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Statistic Window Title"));
    EXPECT_TRUE(window.m_pTextBrowser->isReadOnly());
    EXPECT_EQ(window.m_pTextBrowser->size(), QSize(600, 600));
    EXPECT_EQ(window.m_pTextBrowser->minimumSize(), window.m_pTextBrowser->maximumSize());
    EXPECT_EQ(window.m_pTextBrowser->contextMenuPolicy(), Qt::NoContextMenu);
    EXPECT_TRUE(window.m_pTextBrowser->toPlainText().isEmpty());
    EXPECT_EQ(window.m_pExitButton->text(), QStringLiteral("Statistic Exit"));
    EXPECT_EQ(window.m_pExitButton->minimumSize(), QSize(106, 34));
    EXPECT_EQ(window.m_pExitButton->maximumSize(), QSize(106, 34));
    EXPECT_EQ(window.m_pExitButton->toolTip(),
              QStringLiteral("<H3><p>tooltip StatistikWindow verlassen</p></H3><p></p>"));
}

TEST_F(StatisticWindowTest, EveryShowingReportsTheCountsOfThatMoment)
{
    HDRStatistic statistic(m_dir.path() + QStringLiteral("/"));
    HDRStatisticWindow window(nullptr, &statistic);
    statistic.HandleValue(QStringLiteral("m_iAboutOpened"), 1);
    QString shown;
    const int result = runModal(window, [&] {
        shown = window.m_pTextBrowser->toPlainText();
        window.m_pExitButton->click();
    });
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(shown.startsWith(QStringLiteral("VERSION_NAME TAVIN TAVIN VERSION_PRO - V2.27.02713 - Statistik")))
        << qPrintable(shown);
    EXPECT_TRUE(shown.contains(QStringLiteral("About Fenster angezeigt: 1")));

    // Counts while the window is closed show at the next showing.
    statistic.HandleValue(QStringLiteral("m_iAboutOpened"), 1);
    statistic.HandleValue(QStringLiteral("m_iLargestImageLoaded"), 24000000);
    runModal(window, [&] {
        shown = window.m_pTextBrowser->toPlainText();
        window.close();
    });
    EXPECT_TRUE(shown.contains(QStringLiteral("About Fenster angezeigt: 2")));
    EXPECT_TRUE(shown.contains(QStringLiteral("Größte geladene Bilddatei (in Megapixel): 24.00")));
}

TEST_F(StatisticWindowTest, WithoutAStoreThePageStaysEmpty)
{
    HDRStatisticWindow window;
    QString shown = QStringLiteral("not shown");
    runModal(window, [&] {
        shown = window.m_pTextBrowser->toPlainText();
        window.m_pExitButton->click();
    });
    EXPECT_TRUE(shown.isEmpty());
}

} // namespace
