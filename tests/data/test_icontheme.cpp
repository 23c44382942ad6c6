// The embedded icon theme: every name of the icon map resolves through
// QIcon::fromTheme to the picture the map binds it to.
#include "icons/icontheme.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QSettings>
#include <QTextStream>

#include <set>
#include <vector>

namespace {

struct MapLine
{
    QString name;
    QStringList source;
};

std::vector<MapLine> readMap()
{
    std::vector<MapLine> lines;
    QFile file(QStringLiteral(TAVINOR_DATA_SOURCE_DIR "/icons/silk.map"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const QString name = fields.takeFirst();
        lines.push_back({name, fields});
    }
    return lines;
}

// Pixmaps hold premultiplied pixels: compare in that form.
QImage argb(const QImage &image) { return image.convertToFormat(QImage::Format_ARGB32_Premultiplied); }

class IconThemeTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { IconTheme::install(); }
};

TEST_F(IconThemeTest, IndexDescribesOneFolderOfSixteenPixelPictures)
{
    EXPECT_EQ(QIcon::themeName(), QStringLiteral("silk"));
    EXPECT_EQ(QIcon::themeSearchPaths().value(0), QStringLiteral(":/icons"));
    QSettings index(QStringLiteral(":/icons/silk/index.theme"), QSettings::IniFormat);
    EXPECT_EQ(index.value(QStringLiteral("Icon Theme/Name")).toString(), QStringLiteral("Silk"));
    EXPECT_EQ(index.value(QStringLiteral("Icon Theme/Comment")).toString(), QStringLiteral("Silk Theme"));
    EXPECT_EQ(index.value(QStringLiteral("Icon Theme/Inherits")).toString(), QStringLiteral("default"));
    EXPECT_EQ(index.value(QStringLiteral("Icon Theme/Directories")).toString(), QStringLiteral("16x16"));
    EXPECT_EQ(index.value(QStringLiteral("16x16/Size")).toInt(), 16);
}

TEST_F(IconThemeTest, ActionIconAndIsoStepComeAtTheirSizes)
{
    const QPixmap load = QIcon::fromTheme(QStringLiteral("loadImage")).pixmap(QSize(16, 16));
    ASSERT_FALSE(load.isNull());
    EXPECT_EQ(load.size(), QSize(16, 16));

    // The noise panel draws the ISO steps as 64 x 20 pixmaps showing the value.
    const QIcon iso = QIcon::fromTheme(QStringLiteral("iso000800"));
    ASSERT_FALSE(iso.isNull());
    const QImage image = argb(iso.pixmap(QSize(64, 20)).toImage());
    EXPECT_EQ(image.size(), QSize(64, 20));
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    EXPECT_GT(colours.size(), 2u) << "an ISO step shows its value on its field";
}

TEST_F(IconThemeTest, EveryMappedNameResolvesToItsPicture)
{
    const std::vector<MapLine> map = readMap();
    ASSERT_FALSE(map.empty());
    for (const MapLine &line : map) {
        SCOPED_TRACE(line.name.toStdString());
        EXPECT_TRUE(QIcon::hasThemeIcon(line.name));
        const QImage stored(QStringLiteral(":/icons/silk/16x16/") + line.name + QStringLiteral(".png"));
        ASSERT_FALSE(stored.isNull());
        const QIcon icon = QIcon::fromTheme(line.name);
        ASSERT_FALSE(icon.isNull());
        const QPixmap pixmap = icon.pixmap(stored.size());
        EXPECT_EQ(pixmap.size(), stored.size());
        EXPECT_EQ(argb(pixmap.toImage()), argb(stored));
        // A name bound to a picture of the set shows exactly that picture.
        if (!line.source.first().startsWith(QLatin1Char('@'))) {
            const QImage silk(QStringLiteral(TAVINOR_SILK_DIR "/") + line.source.first() + QStringLiteral(".png"));
            ASSERT_FALSE(silk.isNull());
            EXPECT_EQ(stored.size(), QSize(16, 16));
            EXPECT_EQ(argb(stored), argb(silk));
        }
    }
}

TEST_F(IconThemeTest, DrawnPicturesDifferFromEachOther)
{
    // ISO steps show their values and gradient previews their presets: two
    // equal pictures would mean a value or a preset was lost on the way.
    for (const QString &prefix : {QStringLiteral("iso"), QStringLiteral("Gradient"), QStringLiteral("UndoLaden")}) {
        std::vector<std::pair<QString, QImage>> seen;
        for (const MapLine &line : readMap()) {
            if (!line.name.startsWith(prefix))
                continue;
            const QImage image(QStringLiteral(":/icons/silk/16x16/") + line.name + QStringLiteral(".png"));
            for (const auto &[other, picture] : seen)
                EXPECT_NE(argb(image), argb(picture)) << line.name.toStdString() << " equals " << other.toStdString();
            seen.emplace_back(line.name, image);
        }
        EXPECT_GT(seen.size(), 10u) << prefix.toStdString();
    }
}

TEST_F(IconThemeTest, UnknownNameGivesNoIcon)
{
    EXPECT_FALSE(QIcon::hasThemeIcon(QStringLiteral("noSuchIconName")));
    EXPECT_TRUE(QIcon::fromTheme(QStringLiteral("noSuchIconName"), QIcon()).isNull());
}

} // namespace
