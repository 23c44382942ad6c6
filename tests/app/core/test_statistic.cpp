// The usage counters: statistic.ini as written and read, the update rules of
// sum and maximum counters, counting from two threads, a failed write, and
// the report page.
#include "core/settingsfile.h"
#include "core/statistic.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <thread>

namespace {

class StatisticTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    void TearDown() override { SetSettingsFileReplace(nullptr); }

    QString folder() const { return m_dir.path() + QStringLiteral("/"); }
    QString file() const { return folder() + QStringLiteral("statistic.ini"); }
    QVariant stored(const char *key) const
    {
        return QSettings(file(), QSettings::IniFormat).value(QLatin1String(key));
    }
    void writeFile(const QList<std::pair<const char *, QVariant>> &values) const
    {
        QSettings settings(file(), QSettings::IniFormat);
        for (const auto &[key, value] : values)
            settings.setValue(QLatin1String(key), value);
    }

    QTemporaryDir m_dir;
};

TEST_F(StatisticTest, FirstStartWritesTheHeaderAndEveryCounterAtZero)
{
    HDRStatistic statistic(folder());
    QSettings settings(file(), QSettings::IniFormat);
    EXPECT_EQ(settings.allKeys().size(), 86);
    EXPECT_EQ(settings.value("Title").toString(),
              QStringLiteral("This values are generated for support and debug purposes."));
    EXPECT_EQ(settings.value("VERSION_FAMILY").toString(), QStringLiteral("Tavinor"));
    EXPECT_EQ(settings.value("VERSION").toInt(), 300);
    EXPECT_EQ(settings.value("VERSION_MAJOR").toInt(), 2);
    EXPECT_EQ(settings.value("VERSION_MINOR").toInt(), 27);
    EXPECT_EQ(settings.value("VERSION_BUILD").toInt(), 2713);
    for (int i = 0; i < HDRStatistic::kCounters; ++i) {
        EXPECT_EQ(settings.value(QLatin1String(HDRStatistic::CounterName(i))).toString(), QStringLiteral("0"))
            << HDRStatistic::CounterName(i);
        EXPECT_EQ(statistic.CounterValue(i), 0);
    }
    // The three maximum counters and nothing else keep the largest amount.
    int maxima = 0;
    for (int i = 0; i < HDRStatistic::kCounters; ++i)
        maxima += HDRStatistic::CounterKind(i) == HDRStatistic::Max;
    EXPECT_EQ(maxima, 3);
}

TEST_F(StatisticTest, HandleValueCases)
{
    HDRStatistic statistic(folder());
    statistic.m_iHighestPPCalcTime = 800;
    statistic.m_iUndoSaved = 7;
    statistic.m_iAboutOpened = 2147483647;
    const struct {
        const char *name;
        const char *key;
        int n;
        qint32 HDRStatistic::*member;
        qint32 expected;
    } cases[] = {
        {"maximum, smaller amount", "m_iHighestPPCalcTime", 500, &HDRStatistic::m_iHighestPPCalcTime, 800},
        {"maximum, larger amount", "m_iHighestPPCalcTime", 900, &HDRStatistic::m_iHighestPPCalcTime, 900},
        {"maximum, negative amount", "m_iHighestPPCalcTime", -5, &HDRStatistic::m_iHighestPPCalcTime, 900},
        {"sum, minus one", "m_iUndoSaved", -1, &HDRStatistic::m_iUndoSaved, 6},
        {"sum, plus three", "m_iUndoSaved", 3, &HDRStatistic::m_iUndoSaved, 9},
        {"sum wraps", "m_iAboutOpened", 1, &HDRStatistic::m_iAboutOpened, -2147483647 - 1},
        {"other letter case", "m_iundosaved", 5, &HDRStatistic::m_iUndoSaved, 9},
        {"trailing blank", "m_iUndoSaved ", 5, &HDRStatistic::m_iUndoSaved, 9},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Every call writes the file, also one whose key names no counter.
        ASSERT_TRUE(QFile::remove(file()));
        statistic.HandleValue(QLatin1String(c.key), c.n);
        EXPECT_EQ(statistic.*c.member, c.expected);
        ASSERT_TRUE(QFile::exists(file()));
        EXPECT_EQ(QSettings(file(), QSettings::IniFormat).allKeys().size(), 86);
    }
    EXPECT_EQ(stored("m_iUndoSaved").toInt(), 9);
    EXPECT_EQ(stored("m_iHighestPPCalcTime").toInt(), 900);
    EXPECT_EQ(stored("m_iAboutOpened").toString(), QStringLiteral("-2147483648"));
}

TEST_F(StatisticTest, ReadingKeepsGoodValuesAndReadsZeroForBrokenOrMissingOnes)
{
    writeFile({{"m_iProgramStarted", 41},
               {"m_iImagesSaved", QStringLiteral("abc")},
               {"m_iUndoLoaded", QStringLiteral("2.5")},
               {"m_iAboutOpened", -3},
               {"VERSION", 1},
               {"Title", QStringLiteral("alt")}});
    HDRStatistic statistic(folder());
    EXPECT_EQ(statistic.m_iProgramStarted, 41);
    EXPECT_EQ(statistic.m_iImagesSaved, 0);
    EXPECT_EQ(statistic.m_iUndoLoaded, 0);
    EXPECT_EQ(statistic.m_iAboutOpened, -3);
    EXPECT_EQ(statistic.m_iHelpOpened, 0);
    // The constructor's write completes the file and renews the header.
    EXPECT_EQ(QSettings(file(), QSettings::IniFormat).allKeys().size(), 86);
    EXPECT_EQ(stored("m_iProgramStarted").toInt(), 41);
    EXPECT_EQ(stored("m_iImagesSaved").toString(), QStringLiteral("0"));
    EXPECT_EQ(stored("VERSION").toInt(), 300);
    EXPECT_EQ(stored("Title").toString(), QStringLiteral("This values are generated for support and debug purposes."));
    // A later start adds up.
    statistic.HandleValue(QStringLiteral("m_iProgramStarted"), 1);
    EXPECT_EQ(HDRStatistic(folder()).m_iProgramStarted, 42);
}

TEST_F(StatisticTest, TwoThreadsCountEveryCall)
{
    HDRStatistic statistic(folder());
    auto count = [&statistic](const char *key) {
        for (int i = 0; i < 500; ++i)
            statistic.HandleValue(QLatin1String(key), 1);
    };
    std::thread first(count, "m_iUndoSaved");
    std::thread second(count, "m_iUndoSaved");
    first.join();
    second.join();
    EXPECT_EQ(statistic.m_iUndoSaved, 1000);
    QSettings settings(file(), QSettings::IniFormat);
    EXPECT_EQ(settings.status(), QSettings::NoError);
    EXPECT_EQ(settings.allKeys().size(), 86);
    EXPECT_EQ(settings.value("m_iUndoSaved").toInt(), 1000);
    // Nothing is left beside the file.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("statistic.ini")});
}

TEST_F(StatisticTest, AFailedWriteKeepsTheCountsForTheNextOne)
{
    HDRStatistic statistic(folder());
    statistic.HandleValue(QStringLiteral("m_iHelpOpened"), 1);
    SetSettingsFileReplace([](const QString &, const QString &) { return false; });
    testing::internal::CaptureStderr();
    statistic.HandleValue(QStringLiteral("m_iHelpOpened"), 1);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("statistic.ini could not be written"), std::string::npos);
    EXPECT_EQ(statistic.m_iHelpOpened, 2);
    EXPECT_EQ(stored("m_iHelpOpened").toInt(), 1);
    SetSettingsFileReplace(nullptr);
    statistic.HandleValue(QStringLiteral("m_iHomepageOpened"), 1);
    EXPECT_EQ(stored("m_iHelpOpened").toInt(), 2);
}

TEST(StatisticPixelCount, FormedIn64BitsAndCapped)
{
    EXPECT_EQ(HDRStatistic::PixelCount(300, 260), 78000);
    EXPECT_EQ(HDRStatistic::PixelCount(46341, 46341), 2147483647); // 2147488281 pixels
    EXPECT_EQ(HDRStatistic::PixelCount(100000, 100000), 2147483647);
    EXPECT_EQ(HDRStatistic::PixelCount(0, 5000), 0);
}

TEST_F(StatisticTest, ReportLines)
{
    HDRStatistic statistic(folder());
    QString text = statistic.CreateText();
    EXPECT_TRUE(text.startsWith(QStringLiteral(
        "<center><font size=\"5\">VERSION_NAME TAVIN TAVIN VERSION_PRO - V2.27.02713 - Statistik<br/><br/>"
        "</font><font size=\"4\">Programmstarts: 0<br/><br/><b>Laden & Speichern</b><br/>")))
        << qPrintable(text);
    EXPECT_TRUE(text.contains(QStringLiteral("Größte geladene Bilddatei (in Megapixel):   0.00<br/>")));
    EXPECT_TRUE(text.contains(QStringLiteral("Aufwendigste Berechnung (in Sekunden): 0.00<br/>")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("Belichtungsreihe nach rechts rotiert: 0<br/></font></center>")));
    // 44 rows: 40 count lines and four headings.
    EXPECT_EQ(text.count(QStringLiteral(": ")), 40);
    EXPECT_EQ(text.count(QStringLiteral("<b>")), 4);

    const struct {
        qint32 HDRStatistic::*member;
        qint32 value;
        const char *line;
    } cases[] = {
        {&HDRStatistic::m_iLargestImageLoaded, 24000000, "(in Megapixel):  24.00<br/>"},
        {&HDRStatistic::m_iLargestImageLoaded, 12345678, "(in Megapixel):  12.35<br/>"},
        {&HDRStatistic::m_iLargestImageLoaded, 250000000, "(in Megapixel): 250.00<br/>"},
        {&HDRStatistic::m_iHighestPPCalcTime, 2500, "(in Sekunden): 2.50<br/>"},
        {&HDRStatistic::m_iHighestPPCalcTime, 1234, "(in Sekunden): 1.23<br/>"},
        {&HDRStatistic::m_iHighestPPCalcTime, 61999, "(in Sekunden): 62.00<br/>"},
        {&HDRStatistic::m_iUndoSaved, 12345, "Gesicherte Wiederherstellungspunkte: 12345<br/>"},
        {&HDRStatistic::m_iUndoLoaded, -4, "Geladene Wiederherstellungspunkte: -4<br/>"},
    };
    for (const auto &c : cases) {
        statistic.*c.member = c.value;
        text = statistic.CreateText();
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.line))) << c.line;
    }
    // The report neither counts nor writes.
    EXPECT_EQ(stored("m_iUndoSaved").toInt(), 0);
}

} // namespace
