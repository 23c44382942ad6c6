// Adding a list of image files to the series in one go.
#include "app/document/series_fixture.h"
#include "document/freeimageio.h"

#include <QFile>

#include <set>

using namespace SeriesFixture;

namespace {

std::vector<FIBITMAP *> g_released;
void noteRelease(FIBITMAP *b) { g_released.push_back(b); }

class AddSeriesTest : public Base
{
protected:
    void SetUp() override
    {
        Base::SetUp();
        g_released.clear();
        SetFreeImageReleaseObserver(noteRelease);
    }
    void TearDown() override
    {
        SetFreeImageReleaseObserver(nullptr);
        Base::TearDown();
    }
    // A grey 8-bit PNG of the size and level.
    QString png(const QString &name, int w, int h, int level)
    {
        FIBITMAP *b = FreeImage_Allocate(w, h, 24);
        for (int y = 0; y < h; ++y) {
            BYTE *s = FreeImage_GetScanLine(b, y);
            for (int x = 0; x < w * 3; ++x)
                s[x] = (BYTE)std::clamp(level + ((x * 7 + y * 13) % 21) - 10, 0, 255);
        }
        const QString path = file(name);
        EXPECT_TRUE(LoadingFixture::save(b, FIF_PNG, path));
        FreeImage_Unload(b);
        return path;
    }
    static bool releasedOnce()
    {
        return std::set<FIBITMAP *>(g_released.begin(), g_released.end()).size() == g_released.size();
    }
};

TEST_F(AddSeriesTest, FiveRequestsMakeThreeExposuresAndEveryBitmapIsReleasedOnce)
{
    record({1, 2, 3});
    QVector<SExposure> requests;
    for (int i = 0; i < 5; ++i)
        requests.push_back(SExposure{png(QStringLiteral("p%1.png").arg(i), 300, 260, 40 + 40 * i), nullptr, 0.0f});
    CExposureSeries series;
    series.AddSeries(requests);
    EXPECT_EQ(series.GetNumExposures(), 3);
    EXPECT_EQ(g_released.size(), 5u) << "three through their exposures, two left over";
    EXPECT_TRUE(releasedOnce());
    EXPECT_EQ(count(QStringLiteral("Die maximale Anzahl ladbarer Bilddateien ist erreicht.")), 1);
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_EQ(errors()[0].strMessage, QStringLiteral("Es konnten nicht alle Bilder geladen werden."));
    EXPECT_EQ(count(QStringLiteral("p2.png: Bild wird vorbereitet")), 1);
    EXPECT_EQ(count(QStringLiteral("p3.png: Bild wird vorbereitet")), 0) << "behind the full series nothing is prepared";
    EXPECT_NE(series.m_pMaster, nullptr);
    EXPECT_LT(series.m_vecExposures[0]->m_fAvgLuminance, series.m_vecExposures[2]->m_fAvgLuminance) << "sorted";
    EXPECT_EQ(host.statistics["m_iLargestImageLoaded"], 300 * 260);
    EXPECT_EQ(host.changeCounter, 1) << "merged once";
    EXPECT_EQ(count(QStringLiteral("Berechne HDR-Bild")), 1);
    EXPECT_EQ(series.m_iDummyRefCnt, 0);
    for (const SExposure &r : requests)
        EXPECT_EQ(r.pBitmap, nullptr) << "no request keeps a pointer to a released picture";
}

TEST_F(AddSeriesTest, AFullSeriesNeitherAlignsNorMerges)
{
    record({1, 2, 3});
    CExposureSeries series;
    for (int i = 0; i < 3; ++i)
        add(series, level(300, 260, (uint16_t)(10000 * (i + 1))), QStringLiteral("s%1.tif").arg(i));
    g_released.clear();
    QVector<SExposure> requests = {SExposure{png(QStringLiteral("x.png"), 300, 260, 100), nullptr, 0.0f},
                                   SExposure{png(QStringLiteral("y.png"), 300, 260, 150), nullptr, 0.0f}};
    series.AddSeries(requests);
    EXPECT_EQ(series.GetNumExposures(), 3);
    EXPECT_EQ(g_released.size(), 2u) << "the refused one and the one behind it";
    EXPECT_TRUE(releasedOnce());
    EXPECT_EQ(host.changeCounter, 0);
    EXPECT_EQ(count(QStringLiteral("Berechne HDR-Bild")), 0);
}

TEST_F(AddSeriesTest, ASimilarSecondImageIsScaledToTheFirstAndOthersAreRefused)
{
    record({1, 2, 3});
    // 1.5 times the pixels at the same aspect: scaled to 300 x 260. Twice
    // the side (4 times the pixels): default scaling, then refused for its size.
    QVector<SExposure> requests = {
        SExposure{png(QStringLiteral("first.png"), 300, 260, 100), nullptr, 0.0f},
        SExposure{QString(), nullptr, 0.0f},
        SExposure{png(QStringLiteral("larger.png"), 367, 318, 120), nullptr, 0.0f},
        SExposure{png(QStringLiteral("huge.png"), 600, 520, 140), nullptr, 0.0f},
    };
    CExposureSeries series;
    series.AddSeries(requests);
    ASSERT_EQ(series.GetNumExposures(), 2);
    for (const CExposure *e : series.m_vecExposures)
        EXPECT_EQ(e->m_iWidth, 300);
    EXPECT_EQ(count(QStringLiteral("huge.png: Die geladene Bilddatei hat nicht die passene Auflösung.")), 1);
    EXPECT_EQ(g_released.size(), 4u) << "three decoded, one replaced by its scaled copy";
    EXPECT_TRUE(releasedOnce());
    // The empty request counts in the progress of the preparation.
    std::vector<float> steps;
    for (const SMessage &m : messages)
        if (m.strMessage.endsWith(QStringLiteral("Bild wird vorbereitet")))
            steps.push_back(m.fProgress);
    EXPECT_EQ(steps, (std::vector<float>{0.25f, 0.75f, 1.0f}));
}

// Pictures the caller decoded are taken as they are: never decoded again
// (their files are gone here), each released once, also those behind a full
// series.
TEST_F(AddSeriesTest, PicturesDecodedByTheCallerAreTakenAsTheyAre)
{
    record({1, 2, 3});
    QVector<SExposure> requests;
    std::set<FIBITMAP *> given;
    for (int i = 0; i < 4; ++i) {
        const QString path = png(QStringLiteral("d%1.png").arg(i), 300, 260, 60 + 40 * i);
        FIBITMAP *picture = LoadImageToFiBitmap(path, nullptr);
        ASSERT_NE(picture, nullptr);
        given.insert(picture);
        ASSERT_TRUE(QFile::remove(path));
        requests.push_back(SExposure{path, picture, -1.0f});
    }
    CExposureSeries series;
    series.AddSeries(requests);
    EXPECT_EQ(series.GetNumExposures(), 3);
    EXPECT_EQ(count(QStringLiteral("d0.png: Datei konnte nicht geladen werden.")), 0);
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_EQ(errors()[0].strMessage, QStringLiteral("Es konnten nicht alle Bilder geladen werden."));
    EXPECT_EQ(std::set<FIBITMAP *>(g_released.begin(), g_released.end()), given) << "three through their exposures, one left over";
    EXPECT_TRUE(releasedOnce());
    for (const SExposure &r : requests)
        EXPECT_EQ(r.pBitmap, nullptr);
}

} // namespace
