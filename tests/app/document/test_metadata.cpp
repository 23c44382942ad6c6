// Exposure metadata: tag tables, members, capture time, shutter texts, GPS.
#include "app/exif_fixture.h"
#include "document/exposure.h"
#include "app/loading_fixture.h"

#include <gtest/gtest.h>

using namespace LoadingFixture;
using namespace ExifFixture;

namespace {

class MetadataTest : public Base
{
};

TEST_F(MetadataTest, JpegTagsFillTheTablesAndMembers)
{
    Exif exif;
    exif.main = {ascii(0x010F, "Canon"), ascii(0x0110, "EOS <5D>"), rational(0x011A, {240, 1}),
                 rational(0x011B, {240, 1}), ascii(0x0132, "2021:06:15 12:30:45")};
    exif.advanced = {rational(0x829A, {1, 125}), shortTag(0x8827, 400), ascii(0x9003, "2021:06:15 12:30:40")};
    exif.gps = {ascii(0x0001, "N"), rational(0x0002, {48, 1, 51, 1, 2412, 100}), ascii(0x0003, "E"),
                rational(0x0004, {2, 1, 21, 1, 0, 1})};
    FIBITMAP *b = redTopBlueBottom(32, 24);
    const QString path = file("tags.jpg");
    ASSERT_TRUE(writeJpegWithExif(b, path, exif));
    FreeImage_Unload(b);

    CExposure e;
    e.SetFilePath(path);
    auto tables = e.GetExif();
    EXPECT_TRUE(e.m_bExifLoaded);
    EXPECT_EQ(tables.first.value(FIMD_EXIF_MAIN), QStringLiteral("Exif - main info"));
    EXPECT_EQ(tables.first.value(FIMD_EXIF_EXIF), QStringLiteral("Exif - advanced info"));
    EXPECT_EQ(tables.first.value(FIMD_EXIF_GPS), QStringLiteral("Exif GPS"));
    const QString main = tables.second.value(FIMD_EXIF_MAIN);
    EXPECT_TRUE(main.startsWith(QStringLiteral("<table border=\"0\" cellspacing=\"0\" cellpadding=\"2\">")));
    EXPECT_TRUE(main.endsWith(QStringLiteral("</table>")));
    EXPECT_TRUE(main.contains(QStringLiteral("<TD width=\"125\">Make</TD><TD width=\"200\">Canon</TD>")));
    EXPECT_TRUE(main.contains(QStringLiteral("EOS &lt;5D&gt;"))) << "file texts are escaped";
    EXPECT_TRUE(tables.second.value(FIMD_EXIF_EXIF).contains(QStringLiteral("1/125 sec")));
    EXPECT_EQ(tables.first.value(FIMD_EXIF_MAKERNOTE), QString()) << "no maker note in the file";

    EXPECT_EQ(e.m_strCameraMaker, QStringLiteral("Canon"));
    EXPECT_EQ(e.m_strCameraModel, QStringLiteral("EOS <5D>"));
    EXPECT_EQ(e.m_iSourceDPIValue, 240);
    EXPECT_EQ(e.m_iDestDPIValue, 240);
    EXPECT_EQ(e.m_iISOSpeedRatings, 400);
    EXPECT_FLOAT_EQ(e.m_fExposureTime, 0.008f);
    EXPECT_EQ(e.m_strDateTime, QStringLiteral("2021:06:15 12:30:45"));
    EXPECT_EQ(e.m_strDateTimeOriginal, QStringLiteral("2021:06:15 12:30:40"));
    EXPECT_EQ(e.m_strGPSLatitudeRef, QStringLiteral("N"));
    EXPECT_EQ(e.m_strGPSLongitudeRef, QStringLiteral("E"));
    EXPECT_NEAR(e.GetGPSNSvalue().toDouble(), 48.0 + 51 / 60.0 + 24.12 / 3600.0, 1e-4);

    FIBITMAP *withTags = FreeImage_Load(FIF_JPEG, QFile::encodeName(path).constData(), 0);
    e.SetDateTime(withTags);
    EXPECT_EQ(e.m_iDateTime, CExposure::CaptureTimeFromText(QStringLiteral("2021:06:15 12:30:45")));
    FreeImage_Unload(withTags);
}

TEST_F(MetadataTest, FilesWithoutTagsAndUnreadFormatsKeepTheDefaults)
{
    FIBITMAP *b = redTopBlueBottom(16, 16);
    ASSERT_TRUE(save(b, FIF_PNG, file("plain.png")));
    ASSERT_TRUE(save(b, FIF_BMP, file("plain.bmp")));
    FreeImage_Unload(b);
    for (const char *name : {"plain.png", "plain.bmp", "missing.jpg"}) {
        CExposure e;
        e.SetFilePath(file(name));
        e.m_iSourceDPIValue = 123;
        auto tables = e.GetExif();
        EXPECT_TRUE(e.m_bExifLoaded) << name;
        EXPECT_TRUE(tables.first.isEmpty()) << name << ": a title without tags";
        EXPECT_TRUE(tables.second.isEmpty()) << name << ": a table without tags";
        EXPECT_EQ(e.m_iSourceDPIValue, std::string(name) == "plain.png" ? 300 : 123) << name;
    }
}

// Only the models a file carries get a table: a TIFF without Exif data has
// its file tags and nothing else, every entry titled and filled.
TEST_F(MetadataTest, OnlyModelsWithTagsGetATitledTable)
{
    FIBITMAP *b = redTopBlueBottom(16, 16);
    ASSERT_TRUE(save(b, FIF_TIFF, file("plain.tif")));
    FreeImage_Unload(b);
    CExposure e;
    e.SetFilePath(file("plain.tif"));
    auto tables = e.GetExif();
    EXPECT_EQ(tables.first.keys(), tables.second.keys());
    for (auto it = tables.first.cbegin(); it != tables.first.cend(); ++it) {
        EXPECT_FALSE(it.value().isEmpty()) << "model " << it.key() << " has no title";
        EXPECT_TRUE(tables.second.value(it.key()).contains(QStringLiteral("<TR>"))) << "model " << it.key();
    }
    for (FREE_IMAGE_MDMODEL absent : {FIMD_COMMENTS, FIMD_EXIF_EXIF, FIMD_EXIF_GPS, FIMD_EXIF_MAKERNOTE,
                                      FIMD_EXIF_INTEROP, FIMD_IPTC, FIMD_GEOTIFF})
        EXPECT_FALSE(tables.first.contains(absent)) << "model " << int(absent);

    // A reload reads the file again and keeps nothing of the old tables.
    e.m_mapExifTitles[FIMD_EXIF_GPS] = QStringLiteral("Exif GPS");
    e.m_bExifLoaded = false;
    EXPECT_FALSE(e.GetExif().first.contains(FIMD_EXIF_GPS));
}

TEST_F(MetadataTest, ExposureTimesAreShownOnTheShutterSeries)
{
    struct Case {
        const char *value, *shown;
        float seconds;
    };
    const Case cases[] = {
        {"1/250 sec", "1/250 sec", 0.004f},   {"1/62 sec", "1/60 sec", 1.0f / 62.0f},
        {"1/125 sec", "1/125 sec", 0.008f},   {"10/2493 sec", "1/250 sec", 10.0f / 2493.0f},
        {"30 sec", "30 sec", 30.0f},          {"3/2 sec", "1 sec", 1.5f},
        {"1/8000 sec", "1/8000 sec", 1.0f / 8000.0f},
    };
    for (const Case &c : cases) {
        float t = -1.0f;
        EXPECT_EQ(CExposure::ExposureTimeText(QString::fromLatin1(c.value), &t), QString::fromLatin1(c.shown))
            << c.value;
        EXPECT_FLOAT_EQ(t, c.seconds) << c.value;
    }
}

TEST_F(MetadataTest, CaptureTimeCountsFrom1980AndRefusesBadDates)
{
    EXPECT_EQ(CExposure::CaptureTimeFromText(QStringLiteral("1980:01:01 00:00:00")), 0);
    EXPECT_EQ(CExposure::CaptureTimeFromText(QStringLiteral("1980:01:02 00:00:01")), 86401);
    EXPECT_EQ(CExposure::CaptureTimeFromText(QStringLiteral("1980:03:01 00:00:00")), 60LL * 86400);
    // Past 2038 the count needs 64 bits.
    const qint64 late = CExposure::CaptureTimeFromText(QStringLiteral("2054:12:31 23:59:59"));
    EXPECT_GT(late, (qint64)INT32_MAX);
    for (const char *bad : {"2055:01:01 00:00:00", "1979:12:31 23:59:59", "2020:13:01 00:00:00",
                            "2020:00:10 00:00:00", "Unsinn"})
        EXPECT_EQ(CExposure::CaptureTimeFromText(QString::fromLatin1(bad)), -1) << bad;

    CExposure e;
    FIBITMAP *b = FreeImage_Allocate(4, 4, 24);
    e.m_iDateTime = 5;
    e.SetDateTime(b);
    EXPECT_EQ(e.m_iDateTime, -1) << "no DateTime tag";
    FreeImage_Unload(b);
}

TEST_F(MetadataTest, GpsTextsBecomeDecimalDegreesAndEmptyTextsKeepTheOldOnes)
{
    CExposure e;
    EXPECT_EQ(e.GetGPSNSvalue(), QString());
    e.SetGPSData(QStringLiteral("S"), QString(), QStringLiteral("5:15:30.25"), QStringLiteral("13:24:0.00"));
    EXPECT_EQ(e.GetGPSNSvalue(), QString::asprintf("%.8f", 5.0f + 15.0f / 60.0f + 30.0f / 3600.0f + 25.0f / 360000.0f));
    EXPECT_NEAR(e.GetGPSWEvalue().toDouble(), 13.4, 1e-5);
    e.SetGPSData(QString(), QStringLiteral("W"), QString(), QString());
    EXPECT_EQ(e.m_strGPSLatitude, QStringLiteral("5:15:30.25"));
    EXPECT_EQ(e.m_strGPSLatitudeRef, QStringLiteral("S"));
    EXPECT_EQ(e.m_strGPSLongitudeRef, QStringLiteral("W"));
}

} // namespace
