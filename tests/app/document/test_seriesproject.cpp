// The series' part of project files: keys, data files in both forms,
// stale files, and refusal of damaged projects.
#include "app/document/series_fixture.h"

#include "MP_compress.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <functional>

using namespace SeriesFixture;

namespace {

constexpr int W = 300, H = 260;

class SeriesProjectTest : public Base
{
protected:
    void SetUp() override
    {
        Base::SetUp();
        data = dir.filePath(QStringLiteral("project.tavinordata"));
        QDir().mkpath(data);
    }
    // Two real exposures with painted correction maps and a synthetic one.
    void build(CExposureSeries &series, bool synthetic)
    {
        add(series, TestPicture::natural(W, H, 11), QStringLiteral("IMG_1.CR2"));
        add(series, TestPicture::natural(W, H, 12, 3000.0f), QStringLiteral("IMG_2.CR2"));
        series.UpdateMaster();
        for (size_t k = 0; k < series.m_vecExposures.size(); ++k) {
            CExposure *e = series.m_vecExposures[k];
            for (size_t i = 0; i < (size_t)W * H; ++i)
                e->m_psMWeightBuffer[i] = (short)((int)(i * 7 + k * 1000) % 60000 - 30000);
            e->m_fGlobalWeight = 0.25f + 0.5f * (float)k;
        }
        if (synthetic) {
            auto *s = new CExposure;
            ASSERT_TRUE(s->Synthetic(series.m_pMaster, 0.7f));
            s->m_strFileName = QStringLiteral("IMG_1.CR2");
            series.m_vecExposures.push_back(s);
        }
    }
    void save(const CExposureSeries &series)
    {
        QSettings settings(dir.filePath(QStringLiteral("p.tavinorProject")), QSettings::IniFormat);
        series.SaveProject(settings, data);
        settings.sync();
    }
    void load(CExposureSeries &series)
    {
        QSettings settings(dir.filePath(QStringLiteral("p.tavinorProject")), QSettings::IniFormat);
        series.LoadProject(settings, data);
    }
    void setKey(const QString &key, const QVariant &value)
    {
        QSettings settings(dir.filePath(QStringLiteral("p.tavinorProject")), QSettings::IniFormat);
        settings.setValue(key, value);
    }
    QString dataFile(const char *name) const { return QDir(data).filePath(QLatin1String(name)); }

    QString data;
};

TEST_F(SeriesProjectTest, PicturesAndMapsComeBackWhateverTheSettingWhenLoading)
{
    for (const bool savedCompressed : {false, true}) {
        MP_UI_SetBufferCompressionMode(savedCompressed ? 1 : 0);
        std::vector<std::vector<uint16_t>> pictures;
        std::vector<std::vector<short>> maps;
        {
            CExposureSeries original;
            build(original, true);
            for (const CExposure *e : original.m_vecExposures) {
                std::vector<uint16_t> p = pixels(e->m_pusBuffer, W, H);
                if (savedCompressed && !e->m_bSynthetic) {
                    // What the lossy transform of the save mode gives back.
                    unsigned short *coded = MP_EncodeBufferCopy(p.data(), W, H, 8);
                    ASSERT_NE(coded, nullptr);
                    ASSERT_EQ(MP_UI_ConvertFromCompress(coded, W, H, 8), 0);
                    p.assign(coded, coded + p.size());
                    MP_FreeEncodedBuffer(coded);
                }
                pictures.push_back(p);
                maps.emplace_back(e->m_psMWeightBuffer, e->m_psMWeightBuffer + (size_t)W * H);
            }
            const auto before = pixels(original.m_vecExposures[0]->m_pusBuffer, W, H);
            save(original);
            EXPECT_EQ(pixels(original.m_vecExposures[0]->m_pusBuffer, W, H), before)
                << "saving leaves the document's pictures as they were";
        }
        EXPECT_FALSE(QFile::exists(dataFile("CMap0002.dat"))) << "a synthetic exposure stores only its map";
        EXPECT_TRUE(QFile::exists(dataFile("MWMap0002.dat")));
        for (const bool loadCompressed : {false, true}) {
            MP_UI_SetBufferCompressionMode(loadCompressed ? 1 : 0);
            CExposureSeries series;
            load(series);
            ASSERT_FALSE(series.ProjectLoadFailed());
            ASSERT_EQ(series.GetNumExposures(), 3);
            EXPECT_EQ(series.m_iWidth, W);
            EXPECT_EQ(series.m_iHeight, H);
            for (int i = 0; i < 3; ++i) {
                const CExposure *e = series.m_vecExposures[(size_t)i];
                if (!e->m_bSynthetic)
                    EXPECT_EQ(pixels(e->m_pusBuffer, W, H), pictures[(size_t)i])
                        << "saved " << savedCompressed << " loaded " << loadCompressed << " exposure " << i;
                EXPECT_EQ(std::vector<short>(e->m_psMWeightBuffer, e->m_psMWeightBuffer + (size_t)W * H),
                          maps[(size_t)i]);
            }
            EXPECT_TRUE(series.m_vecExposures[2]->m_bSynthetic);
            EXPECT_FLOAT_EQ(series.m_vecExposures[1]->m_fGlobalWeight, 0.75f);
            EXPECT_EQ(series.m_vecExposures[0]->m_strFileName, QStringLiteral("IMG_1.CR2"));
            EXPECT_EQ(series.m_pMaster, series.m_vecExposures[series.m_pMaster == series.m_vecExposures[0] ? 0 : 1]);
            EXPECT_TRUE(series.m_pMaster && series.m_pMaster->m_bMaster);
        }
    }
}

TEST_F(SeriesProjectTest, CompressedFilesStartWithTheirLength)
{
    MP_UI_SetBufferCompressionMode(1);
    CExposureSeries series;
    build(series, false);
    save(series);
    QFile map(dataFile("MWMap0001.dat"));
    ASSERT_TRUE(map.open(QIODevice::ReadOnly));
    const QByteArray head = map.read(4);
    const quint32 length = (quint32(uchar(head[0])) << 24) | (quint32(uchar(head[1])) << 16) |
                           (quint32(uchar(head[2])) << 8) | quint32(uchar(head[3]));
    EXPECT_EQ(length, (quint32)(W * H * 2));
    MP_UI_SetBufferCompressionMode(0);
    save(series);
    EXPECT_EQ(QFile(dataFile("CMap0000.dat")).size(), (qint64)W * H * 6);
    EXPECT_EQ(QFile(dataFile("MWMap0000.dat")).size(), (qint64)W * H * 2);
}

TEST_F(SeriesProjectTest, StaleFilesOfAnEarlierLargerSeriesGo)
{
    record({9, 10});
    LoadingFixture::writeBytes(dataFile("CMap0002.dat"), "old");
    LoadingFixture::writeBytes(dataFile("MWMap0002.dat"), "old");
    CExposureSeries series;
    build(series, false);
    save(series);
    EXPECT_FALSE(QFile::exists(dataFile("CMap0002.dat")));
    EXPECT_FALSE(QFile::exists(dataFile("MWMap0002.dat")));
    QSettings settings(dir.filePath(QStringLiteral("p.tavinorProject")), QSettings::IniFormat);
    EXPECT_EQ(settings.childGroups(), (QStringList{QStringLiteral("Exposure0000"), QStringLiteral("Exposure0001"),
                                                   QStringLiteral("ExposureSeries")}));
    EXPECT_EQ(count(QStringLiteral("Projekt gespeichert")), 1);
    EXPECT_EQ(count(QStringLiteral("Belichtungsreihenbild wird komprimiert ... 2/2")), 1);
}

TEST_F(SeriesProjectTest, AnUnwritableDataFolderIsReported)
{
    record({9, 10});
    LoadingFixture::writeBytes(dir.filePath(QStringLiteral("blocked")), "x");
    data = dir.filePath(QStringLiteral("blocked/data")); // its parent is a file
    CExposureSeries series;
    build(series, false);
    save(series);
    EXPECT_EQ(count(QStringLiteral("Dateifehler: Eine Datei konnte nicht geschrieben werden")), 2);
    EXPECT_EQ(count(QStringLiteral("Projekt gespeichert")), 0);
}

TEST_F(SeriesProjectTest, DamagedProjectsAreRefusedWithAMessage)
{
    record({9, 10});
    {
        CExposureSeries series;
        build(series, false);
        save(series);
    }
    struct Case {
        const char *what;
        std::function<void()> damage;
    };
    const QString picture = dataFile("CMap0001.dat");
    const Case cases[] = {
        {"truncated picture", [&] { QFile f(picture); ASSERT_TRUE(f.open(QIODevice::ReadWrite)); f.resize(f.size() - 1); }},
        {"missing map", [&] { QFile::remove(dataFile("MWMap0000.dat")); }},
        {"huge sides", [&] { setKey(QStringLiteral("ExposureSeries/Width"), 60000); setKey(QStringLiteral("ExposureSeries/Height"), 60000); }},
        {"preview larger than the picture", [&] { setKey(QStringLiteral("ExposureSeries/WidthPrev"), W + 1); }},
        {"size no number", [&] { setKey(QStringLiteral("ExposureSeries/Height"), QStringLiteral("tall")); }},
    };
    // The intact project, put back before each damage.
    const QStringList files = QDir(data).entryList(QDir::Files) << QStringLiteral("../p.tavinorProject");
    std::map<QString, QByteArray> intact;
    for (const QString &name : files) {
        QFile f(QDir(data).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        intact[name] = f.readAll();
    }
    for (const Case &c : cases) {
        for (const auto &[name, bytes] : intact)
            LoadingFixture::writeBytes(QDir(data).filePath(name), bytes);
        c.damage();
        messages.clear();
        CExposureSeries series;
        load(series);
        EXPECT_TRUE(series.ProjectLoadFailed()) << c.what;
        EXPECT_EQ(series.GetNumExposures(), 0) << c.what;
        EXPECT_EQ(series.m_pMaster, nullptr) << c.what;
        EXPECT_EQ(count(QStringLiteral("Projekt could not be loaded")), 1) << c.what;
        EXPECT_EQ(count(QStringLiteral("Projekt geladen")), 0) << c.what;
    }
}

TEST_F(SeriesProjectTest, KeysAsOlderOrEditedFilesHoldThem)
{
    {
        CExposureSeries series;
        build(series, true);
        save(series);
    }
    {
        QSettings settings(dir.filePath(QStringLiteral("p.tavinorProject")), QSettings::IniFormat);
        for (const char *group : {"Exposure0000", "Exposure0001"}) {
            settings.remove(QLatin1String(group) + QStringLiteral("/Dark"));
            settings.remove(QLatin1String(group) + QStringLiteral("/Flat"));
            settings.setValue(QLatin1String(group) + QStringLiteral("/Master"), true);
        }
        settings.setValue(QStringLiteral("ExposureSeries/ScalingFactor"), 0.0f);
        settings.setValue(QStringLiteral("ExposureSeries/WidthPrev"), W / 2);
        settings.setValue(QStringLiteral("ExposureSeries/HeightPrev"), H / 2);
        settings.setValue(QStringLiteral("ExposureSeries/Size"), 5);
    }
    MP_UI_SetPreviewScalingFactor(1.0f);
    CExposureSeries series;
    load(series);
    ASSERT_FALSE(series.ProjectLoadFailed());
    ASSERT_EQ(series.GetNumExposures(), 3) << "no more than three are read";
    for (const CExposure *e : series.m_vecExposures)
        EXPECT_FALSE(e->m_bDark || e->m_bFlat);
    EXPECT_EQ(series.m_pMaster, series.m_vecExposures[1]) << "the later master flag wins";
    EXPECT_TRUE(series.m_vecExposures[0]->m_bMaster);
    EXPECT_FLOAT_EQ(MP_UI_GetPreviewScalingFactor(), 0.5f) << "a zero factor is derived from the sizes";
    EXPECT_EQ(series.m_vecExposures[2]->m_iPreviewWidth, W / 2);
}

TEST_F(SeriesProjectTest, DataBufferLimits)
{
    MP_UI_SetBufferCompressionMode(0);
    std::vector<char> small(16, 'a');
    EXPECT_TRUE(CExposureSeries::SaveDataBuffer(small.data(), 5000000000LL, file(QStringLiteral("big.dat"))))
        << "a length the four-byte header cannot hold is refused";
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("big.dat"))));
    ASSERT_FALSE(CExposureSeries::SaveDataBuffer(small.data(), 16, file(QStringLiteral("s.dat"))));
    std::vector<char> back(16, 0);
    bool compressed = true;
    EXPECT_FALSE(CExposureSeries::LoadDataBuffer(back.data(), 16, file(QStringLiteral("s.dat")), &compressed));
    EXPECT_FALSE(compressed);
    EXPECT_EQ(back, small);
    std::vector<char> longer(20, 0);
    EXPECT_TRUE(CExposureSeries::LoadDataBuffer(longer.data(), 20, file(QStringLiteral("s.dat"))));
    EXPECT_EQ(longer, std::vector<char>(20, 0)) << "a refused read leaves the buffer alone";
    EXPECT_TRUE(CExposureSeries::LoadDataBuffer(back.data(), 8, file(QStringLiteral("s.dat"))));
    EXPECT_TRUE(CExposureSeries::LoadDataBuffer(back.data(), 16, file(QStringLiteral("none.dat"))));
}

} // namespace
