// Names and congruence of the series.
#include "app/document/series_fixture.h"

#include <QStringList>

#include <cmath>

using namespace SeriesFixture;

namespace {

class SeriesNamesTest : public Base
{
protected:
    static CExposure *named(const QString &name, bool synthetic = false)
    {
        auto *e = new CExposure;
        e->SetFilePath(QStringLiteral("/pictures/") + name);
        e->m_bSynthetic = synthetic;
        return e;
    }
};

TEST_F(SeriesNamesTest, MergedFileName)
{
    struct Case {
        QStringList names;
        QString import;
        QString expected;
    };
    const Case cases[] = {
        {{"IMG_0101.CR2", "IMG_0102.CR2", "IMG_0103.CR2"}, "", "IMG_0101_2_3"},
        {{"IMG_0102.CR2", "IMG_0101.CR2", "IMG_0103.CR2"}, "Lightroom", "IMG_0103_2_1"},
        {{"Beach.jpg"}, "", "Beach"},
        {{"nodot"}, "", "nodot"},
        {{"abc.tif", "abd.tif"}, "", "abc_d"},
        {{"IMG_10.tif", "IMG_1.tif"}, "", "IMG_1_0"},
        {{"Sunset over the mountains A.tif", "Sunset over the mountains B.tif", "Sunset over the mountains C.tif"},
         "",
         "Sunset over the mountains A_B___C"},
    };
    for (const Case &c : cases) {
        CExposureSeries series;
        for (const QString &n : c.names)
            series.m_vecExposures.push_back(named(n));
        host.importApplication = c.import;
        EXPECT_EQ(series.GetMergedFilename(30, false), c.expected) << c.names.join(',').toStdString();
    }
    CExposureSeries series;
    EXPECT_EQ(series.GetMergedFilename(30, false), QString()) << "an empty series has no name";
    series.m_vecExposures = {named(QStringLiteral("a.jpg")), named(QStringLiteral("zzz.jpg"), true)};
    EXPECT_EQ(series.GetMergedFilename(30, false), QStringLiteral("a")) << "a synthetic exposure gives no name";
}

TEST_F(SeriesNamesTest, ProfileName)
{
    struct Case {
        const char *maker;
        const char *model;
        int iso;
        bool safe;
        const char *expected;
    };
    const Case cases[] = {
        {"NIKON CORPORATION", "NIKON D800", 200, false, "Nikon D800 - ISO 200"},
        {"SONY ERICSSON", "K800i", -1, false, "Sony K800i"},
        {"Canon Inc.", "EOS 5D", 0, false, "Canon EOS 5D"},
        {"Canon Inc.", "EOS 5D Mark II/III", 0, true, "Canon EOS 5D Mark II_III"},
        {"", "", 100, true, "Unknown"},
        {"  Maker of a very long name indeed  ", "A model name that is longer than allowed", 50, false,
         "Maker of a very long A model name that is long - ISO 50"},
    };
    for (const Case &c : cases) {
        CExposureSeries series;
        CExposure *e = named(QStringLiteral("a.jpg"));
        e->m_bMaster = true;
        e->m_strCameraMaker = QString::fromUtf8(c.maker);
        e->m_strCameraModel = QString::fromUtf8(c.model);
        e->m_iISOSpeedRatings = c.iso;
        series.m_vecExposures.push_back(e);
        EXPECT_EQ(series.GetProfileName(c.safe), QString::fromUtf8(c.expected)) << c.maker << " / " << c.model;
    }
    CExposureSeries noMaster;
    noMaster.m_vecExposures.push_back(named(QStringLiteral("a.jpg")));
    EXPECT_EQ(noMaster.GetProfileName(true), QStringLiteral("Unknown"));
}

class CongruenceTest : public SeriesNamesTest
{
protected:
    void SetUp() override
    {
        SeriesNamesTest::SetUp();
        for (int i = 0; i < 3; ++i)
            add(series, picture, QStringLiteral("p%1.jpg").arg(i));
    }
    // A candidate holding the same picture as the series.
    CExposure *candidate(const QString &name, qint64 time)
    {
        CExposureSeries single(true);
        add(single, picture, name);
        CExposure *e = single.m_vecExposures[0];
        single.m_vecExposures.clear();
        e->m_iDateTime = time;
        return e;
    }
    Image picture = TestPicture::natural(300, 260, 21);
    CExposureSeries series{true};
};

TEST_F(CongruenceTest, SizeExtensionAndCaptureTime)
{
    std::unique_ptr<CExposure> same(candidate(QStringLiteral("c.jpg"), -1));
    EXPECT_NEAR(series.CalcCongruence(same.get()), 1.0f, 1e-4f);
    std::unique_ptr<CExposure> upper(candidate(QStringLiteral("c.JPG"), -1));
    EXPECT_EQ(series.CalcCongruence(upper.get()), 0.0f);

    // Without any capture time in the series, time does not lower the score.
    std::unique_ptr<CExposure> late(candidate(QStringLiteral("c.jpg"), 5000));
    EXPECT_NEAR(series.CalcCongruence(late.get()), 1.0f, 1e-4f);

    const qint64 times[3] = {1000, 1010, 1020};
    for (int i = 0; i < 3; ++i)
        series.m_vecExposures[(size_t)i]->m_iDateTime = times[i];
    std::unique_ptr<CExposure> half(candidate(QStringLiteral("c.jpg"), 1620));
    EXPECT_NEAR(series.CalcCongruence(half.get()), std::sqrt(0.5f), 1e-4f);
    std::unique_ptr<CExposure> gone(candidate(QStringLiteral("c.jpg"), 2220));
    EXPECT_EQ(series.CalcCongruence(gone.get()), 0.0f);
    std::unique_ptr<CExposure> inside(candidate(QStringLiteral("c.jpg"), 1005));
    EXPECT_NEAR(series.CalcCongruence(inside.get()), 1.0f, 1e-4f);

    CExposureSeries other(true);
    add(other, TestPicture::natural(310, 260, 21), QStringLiteral("o.jpg"));
    EXPECT_EQ(other.CalcCongruence(same.get()), 0.0f) << "another size";
    CExposureSeries empty(true);
    EXPECT_EQ(empty.CalcCongruence(same.get()), 0.0f);
}

} // namespace
