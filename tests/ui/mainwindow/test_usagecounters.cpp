// The usage counters through the real main window: statistic.ini after a
// start, the counting of user actions and of the lower windows' hosts, a
// loaded picture, and the report window run from its action.
#include "mainwindowfixture.h"

#include "core/statistic.h"
#include "ui/presets/presetshost.h"
#include "ui/mainwindow/hdroperatordock.h"
#include "ui/panels/dockwindowlink.h"
#include "ui/windows/statisticwindow.h"

#include <QMenu>
#include <QAction>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QImage>
#include <QMimeData>
#include <QSettings>
#include <QTextBrowser>
#include <QTimer>

namespace {

class UsageCountersTest : public MainWindowTest
{
protected:
    qint32 count(const char *key) const
    {
        for (int i = 0; i < HDRStatistic::kCounters; ++i)
            if (qstrcmp(HDRStatistic::CounterName(i), key) == 0)
                return m_window->m_pHDRStatistic->CounterValue(i);
        ADD_FAILURE() << "no counter " << key;
        return 0;
    }
    int stored(const char *key) const
    {
        return QSettings(userFolder() + QStringLiteral("statistic.ini"), QSettings::IniFormat)
            .value(QLatin1String(key))
            .toInt();
    }
    // The report page as the window shows it when run from its action.
    QString runReport()
    {
        HDRStatisticWindow *window = m_window->m_pStatisticWindow;
        QString shown;
        QTimer::singleShot(0, window, [&] {
            shown = window->m_pTextBrowser->toPlainText();
            window->m_pExitButton->click();
        });
        m_window->m_pStatisticAct->trigger();
        return shown;
    }
    void drop(const QStringList &paths)
    {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString &path : paths)
            urls << QUrl::fromLocalFile(path);
        data.setUrls(urls);
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_window.get(), &enter);
        QDropEvent event(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_window.get(), &event);
    }
};

TEST_F(UsageCountersTest, EveryStartCountsOnceAndTheStartLayoutNotAtAll)
{
    build();
    ASSERT_NE(m_window->m_pHDRStatistic, nullptr);
    EXPECT_EQ(count("m_iProgramStarted"), 1);
    EXPECT_EQ(count("m_iWindowsResetted"), 0);
    EXPECT_EQ(stored("m_iProgramStarted"), 1);
    EXPECT_EQ(stored("m_iWindowsResetted"), 0);
    EXPECT_EQ(QSettings(userFolder() + QStringLiteral("statistic.ini"), QSettings::IniFormat).allKeys().size(), 86);
    m_window.reset();
    build();
    EXPECT_EQ(count("m_iProgramStarted"), 2);
    EXPECT_EQ(stored("m_iProgramStarted"), 2);
}

TEST_F(UsageCountersTest, UserActionsAndTheLowerWindowsCount)
{
    build();
    // Commands of the window.
    m_window->m_pRestoreDefaultWindowStateAct->trigger();
    m_window->m_pHomepageAct->trigger();
    m_window->help();
    ASSERT_EQ(openedUrls.size(), 2);
    m_window->m_pHDROperatorDockWidget->m_pSigmoidDarkButton->click();
    m_window->m_pHDROperatorDockWidget->m_pSigmoidOptimalButton->click();
    m_window->m_pHDROperatorDockWidget->m_pSigmoidBrightButton->click();
    m_window->m_pHDROperatorDockWidget->m_pSigmoidBrightButton->click();
    // Three dropped files, loaded elsewhere.
    QStringList loaded;
    m_window->m_fnReceivedLoad = [&loaded](const QStringList &paths, bool) { loaded << paths; };
    const QString folder = m_home.path() + QLatin1Char('/');
    drop({folder + QStringLiteral("a.tif"), folder + QStringLiteral("b.tif"), folder + QStringLiteral("c.tif")});
    ASSERT_EQ(loaded.size(), 3);
    drop({folder + QStringLiteral("d.tif"), folder + QStringLiteral("e.tif")});
    // The hosts the lower windows count through.
    GetPresetsHost()->HandleStatistic(QStringLiteral("m_iPresetRenamed"), 1);
    GetDockWindowLink()->CountUsage(QStringLiteral("m_iStencilWindowOpened"));
    GetProcessingHost()->ReportStatistic("m_iHighestPPCalcTime", 1234);
    GetProcessingHost()->ReportStatistic("m_iHighestPPCalcTime", 800);

    const struct {
        const char *key;
        qint32 value;
    } expected[] = {
        {"m_iWindowsResetted", 1},        {"m_iHomepageOpened", 1},           {"m_iHelpOpened", 1},
        {"m_iHDRDynamicHighUsed", 1},     {"m_iHDRDynamicOptimalUsed", 1},    {"m_iHDRDynamicCompressedUsed", 2},
        {"m_iDragDropLoadSeries", 2},     {"m_iExposureSeriesImagesLoaded", 5}, {"m_iSeriesHighestImageAmount", 3},
        {"m_iPresetRenamed", 1},          {"m_iStencilWindowOpened", 1},      {"m_iHighestPPCalcTime", 1234},
        {"m_iProgramStarted", 1},         {"m_iAboutOpened", 0},
    };
    for (const auto &e : expected) {
        EXPECT_EQ(count(e.key), e.value) << e.key;
        EXPECT_EQ(stored(e.key), e.value) << e.key;
    }
}

TEST_F(UsageCountersTest, ALoadedPictureCountsItsSizeTheLoadAndTheRun)
{
    ContinuingServices progress;
    build();
    QImage image(320, 240, QImage::Format_RGB32);
    image.fill(qRgb(120, 90, 60));
    const QString path = m_home.path() + QStringLiteral("/bild.png");
    ASSERT_TRUE(image.save(path));
    m_window->loadImage(path, true);
    ASSERT_NE(m_window->m_pExposureSeries, nullptr);
    EXPECT_EQ(count("m_iSingleImagesLoaded"), 1);
    EXPECT_EQ(count("m_iRawDevMotiv0"), 1);
    // The series' size (the picture with the series' margins).
    const qint32 pixels = m_window->m_pExposureSeries->m_iWidth * m_window->m_pExposureSeries->m_iHeight;
    EXPECT_GE(pixels, 320 * 240);
    EXPECT_EQ(count("m_iLargestImageLoaded"), pixels);
    EXPECT_EQ(stored("m_iLargestImageLoaded"), pixels);
    // A load by path is no series picked in the dialog.
    EXPECT_EQ(count("m_iExposureSeriesLoaded"), 0);
}

TEST_F(UsageCountersTest, TheReportWindowRunsFromItsActionAndShowsTheCountsOfThatMoment)
{
    build();
    HDRStatisticWindow *window = m_window->m_pStatisticWindow;
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->objectName(), QStringLiteral("statistic_window"));
    EXPECT_EQ(window->parent(), m_window.get());
    ASSERT_NE(m_window->m_pStatisticAct, nullptr);
    EXPECT_EQ(m_window->m_pStatisticAct->text(), QStringLiteral("Statistik"));
    EXPECT_TRUE(m_window->m_pStatisticAct->isEnabled());
    EXPECT_FALSE(m_window->m_pStatisticAct->icon().isNull());
    // A person reaches the report from the Information menu.
    EXPECT_TRUE(m_window->m_pInfoMenu->actions().contains(m_window->m_pStatisticAct));

    m_window->show();
    m_window->m_pInfoAct->setEnabled(true);
    m_window->m_pInfoAct->setChecked(true);
    QString shown = runReport();
    EXPECT_TRUE(shown.contains(QStringLiteral("Programmstarts: 1"))) << qPrintable(shown);
    EXPECT_TRUE(shown.contains(QStringLiteral("Fenster zurückgesetzt: 0")));
    EXPECT_FALSE(window->isVisible());
    // Closing the report leaves the information action as it was.
    EXPECT_TRUE(m_window->m_pInfoAct->isChecked());

    // Counts made while the report is closed show at its next run; the
    // layout reset also unticks the information action.
    m_window->m_pRestoreDefaultWindowStateAct->trigger();
    m_window->m_pRestoreDefaultWindowStateAct->trigger();
    EXPECT_FALSE(m_window->m_pInfoAct->isChecked());
    shown = runReport();
    EXPECT_TRUE(shown.contains(QStringLiteral("Fenster zurückgesetzt: 2")));
    EXPECT_FALSE(m_window->m_pInfoAct->isChecked());
}

} // namespace
