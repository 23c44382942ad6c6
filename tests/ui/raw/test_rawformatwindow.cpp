// The supported camera table and the page the camera window builds from it.
#include "ui/raw/cameratable.h"
#include "ui/raw/rawformatwindow.h"
#include "ui/widgets/controls.h"

#include <QRegularExpression>
#include <QSet>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace {

QStringList Table()
{
    QStringList entries;
    for (int i = 0; i < g_iSupportedCameraCount; ++i)
        entries << QString::fromUtf8(g_szSupportedCameras[i]);
    return entries;
}

QString Maker(const QString &entry) { return entry.section(QLatin1Char(' '), 0, 0); }

// The lines of one maker's block on the page: from its heading to the next.
QStringList ModelLines(const QString &page, const QString &heading)
{
    const int start = page.indexOf(QStringLiteral("<u>") + heading + QStringLiteral("</u>"));
    if (start < 0)
        return {};
    int end = page.indexOf(QStringLiteral("<u>"), start + 3);
    if (end < 0)
        end = page.size();
    static const QRegularExpression line(QStringLiteral("<p>([^<]*)</p>"));
    QStringList lines;
    for (const auto &match : line.globalMatch(page.mid(start, end - start)))
        lines << match.captured(1);
    return lines;
}

TEST(SupportedCameraTable, EveryEntryIsMakerAndModelOnceWithTheRemarksEdited)
{
    const QStringList entries = Table();
    ASSERT_GT(entries.size(), 0);
    EXPECT_EQ(QSet<QString>(entries.begin(), entries.end()).size(), entries.size());

    QStringList makers;
    for (const QString &entry : entries) {
        const int blank = entry.indexOf(QLatin1Char(' '));
        EXPECT_GT(blank, 0) << entry.toStdString();
        EXPECT_LT(blank, entry.size() - 1) << entry.toStdString();
        for (const char *gone : {"(CHDK hack)", "\"DIAG RAW\" hack", "(hacked)", "(single shot only)",
                                 "(low compression mode only)", "hack", "DNG", "STV680", "HS10/HS11"})
            EXPECT_FALSE(entry.contains(QLatin1String(gone))) << entry.toStdString();
        if (!makers.contains(Maker(entry)))
            makers << Maker(entry);
    }
    // The window finds a maker's models by the maker at the start of the entry.
    for (const QString &a : makers)
        for (const QString &b : makers)
            EXPECT_TRUE(a == b || !b.startsWith(a, Qt::CaseInsensitive)) << a.toStdString() << " / " << b.toStdString();
}

TEST(SupportedCameraTable, DebianLibRawGivesTheKnownList)
{
    if (QLatin1String(g_szSupportedCameraSource) != QLatin1String("LibRaw 0.20.2-Release"))
        GTEST_SKIP() << "table read from " << g_szSupportedCameraSource;
    const QStringList entries = Table();
    EXPECT_EQ(entries.size(), 1114);
    EXPECT_EQ(entries.first(), QStringLiteral("AgfaPhoto DC-833m"));
    EXPECT_EQ(entries.last(), QStringLiteral("Zenit M"));
    QMap<QString, int> perMaker;
    for (const QString &entry : entries)
        ++perMaker[Maker(entry)];
    EXPECT_EQ(perMaker.size(), 75);
    EXPECT_EQ(perMaker.value(QStringLiteral("Canon")), 156);
    EXPECT_EQ(perMaker.value(QStringLiteral("Nikon")), 100);
    EXPECT_EQ(perMaker.value(QStringLiteral("Leica")), 51);
    const int hs10 = entries.indexOf(QStringLiteral("FujiFilm HS10"));
    ASSERT_GE(hs10, 0);
    EXPECT_EQ(entries.value(hs10 + 1), QStringLiteral("FujiFilm HS11"));
    EXPECT_TRUE(entries.contains(QStringLiteral("Leaf Credo 80 (low compression)")));
    EXPECT_TRUE(entries.contains(QStringLiteral("Canon PowerShot A460")));
    EXPECT_TRUE(entries.contains(QStringLiteral("Nikon Coolpix S6")));
    EXPECT_TRUE(entries.contains(QStringLiteral("Imacon Ixpress 384, 384C")));
    // Joint entries not named for splitting stay whole.
    EXPECT_TRUE(entries.contains(QStringLiteral("Casio EX-ZR4000 / 5000")));
}

class RawformatWindowTest : public testing::Test
{
protected:
    void SetUp() override { window.CreateText(); }
    HDRRawformatWindow window;
};

TEST_F(RawformatWindowTest, MakersAreFirstWordsInOrderOfFirstAppearance)
{
    EXPECT_EQ(window.m_slCameras, Table());
    QStringList expected;
    for (const QString &entry : Table())
        if (!expected.contains(Maker(entry), Qt::CaseInsensitive))
            expected << Maker(entry);
    EXPECT_EQ(window.m_slProducers, expected);
    ASSERT_EQ(window.m_pProducerComboBox->count(), expected.size() + 2);
    EXPECT_EQ(window.m_pProducerComboBox->itemText(0), QStringLiteral("alle Hersteller"));
    EXPECT_EQ(window.m_pProducerComboBox->itemText(2), expected.first());
    EXPECT_EQ(window.m_pProducerComboBox->itemText(expected.size() + 1), expected.last());
}

TEST_F(RawformatWindowTest, EveryMakerBlockListsItsModelsWithTheirCount)
{
    const QString &page = window.m_strText;
    EXPECT_TRUE(page.startsWith(QStringLiteral("<center><p><font size=6><b>Rawformat Title (%1)</b></font></p></center>"
                                               "<center><p><font size=5>VERSION_NAME TAVIN TAVIN VERSION_PRO - "
                                               "V2.27.02713</font></p></center>")
                                    .arg(window.m_slCameras.size())));
    EXPECT_FALSE(page.contains(QStringLiteral("Suchfilter")));
    EXPECT_EQ(page.count(QStringLiteral("<u>")), window.m_slProducers.size());
    int lines = 0;
    for (const QString &maker : window.m_slProducers) {
        int count = 0;
        for (const QString &entry : window.m_slCameras)
            count += Maker(entry) == maker;
        const QStringList models = ModelLines(page, QStringLiteral("%1 (%2)").arg(maker).arg(count));
        EXPECT_EQ(models.size(), count) << maker.toStdString();
        lines += models.size();
    }
    EXPECT_EQ(lines, window.m_slCameras.size());
    EXPECT_FALSE(window.m_pTextBrowser->toPlainText().isEmpty());
}

TEST_F(RawformatWindowTest, ModelLinesLoseOnlyTheLeadingMaker)
{
    const struct {
        const char *heading, *line;
    } cases[] = {
        {"Digital (2)", "Bolex D16"},
        {"Leica (51)", "M (Typ 240)"},
        {"Ricoh (15)", "GXR Ricoh Lens A16 24-85mm F3.5-5.5"},
        {"Canon (156)", "EOS 5D Mark IV"},
    };
    if (QLatin1String(g_szSupportedCameraSource) != QLatin1String("LibRaw 0.20.2-Release"))
        GTEST_SKIP();
    for (const auto &c : cases)
        EXPECT_TRUE(ModelLines(window.m_strText, QLatin1String(c.heading)).contains(QLatin1String(c.line)))
            << c.heading << " " << c.line;
}

TEST_F(RawformatWindowTest, ChoosingAMakerShowsOnlyItsBlockAndTheSeparatorShowsAll)
{
    const int leica = window.m_slProducers.indexOf(QStringLiteral("Leica"));
    ASSERT_GE(leica, 0);
    window.m_pProducerComboBox->setCurrentIndex(leica + 2);
    const QString filtered = window.m_strText;
    EXPECT_TRUE(filtered.contains(QStringLiteral("<i>Suchfilter: Leica</i>")));
    EXPECT_EQ(filtered.count(QStringLiteral("<u>")), 1);
    EXPECT_TRUE(filtered.contains(QStringLiteral("Rawformat Title (%1)").arg(window.m_slCameras.size())));
    EXPECT_TRUE(window.m_pTextBrowser->toPlainText().contains(QStringLiteral("Suchfilter: Leica")));

    // Row 1, the separator, set from code counts as every maker.
    window.m_pProducerComboBox->setCurrentIndex(1);
    EXPECT_FALSE(window.m_strText.contains(QStringLiteral("Suchfilter")));
    EXPECT_EQ(window.m_strText.count(QStringLiteral("<u>")), window.m_slProducers.size());
}

} // namespace
