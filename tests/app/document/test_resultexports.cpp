// The writers under the result exports: the fourteen before-and-after
// frames, the picture sizes of the web animation and the movie frame, the
// web page, and the VRML relief with its grid.
#include "document/animationframes.h"
#include "document/vrmlrelief.h"
#include "document/webanimationpage.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace {

using Picture = std::vector<unsigned short>;

Picture Uniform(int w, int h, unsigned short value) { return Picture(size_t(w) * h * 3, value); }

// Which picture each column of row 0 shows: 'A' after, 'B' before.
std::string Columns(const Picture &frame, int w)
{
    std::string s;
    for (int x = 0; x < w; ++x)
        s += frame[size_t(x) * 3] == 1 ? 'A' : 'B';
    return s;
}

TEST(AnimationFramesTest, FramesWipeTheResultInAndOutFromTheLeft)
{
    const int w = 7, h = 2;
    const Picture after = Uniform(w, h, 1), before = Uniform(w, h, 2);
    struct Case {
        int frame;
        const char *columns;
    } cases[] = {{0, "BBBBBBB"},  {1, "ABBBBBB"},  {2, "AABBBBB"},  {4, "AAAAABB"}, {5, "AAAAAAA"},
                 {9, "AAAAAAA"},  {10, "BAAAAAA"}, {12, "BBBBAAA"}, {13, "BBBBBAA"}};
    for (const Case &c : cases) {
        Picture frame(after.size(), 0);
        ASSERT_TRUE(AnimationFrames::ComposeFrame(c.frame, after.data(), before.data(), w, h, frame.data()));
        EXPECT_EQ(Columns(frame, w), c.columns) << c.frame;
        // Every row is built alike.
        EXPECT_TRUE(std::equal(frame.begin(), frame.begin() + w * 3, frame.begin() + w * 3)) << c.frame;
    }
    // Narrower than five pixels the split can be 0: frame 1 is frame 0, frame 10 is frame 5.
    Picture narrow(Uniform(4, 1, 0));
    AnimationFrames::ComposeFrame(1, after.data(), before.data(), 4, 1, narrow.data());
    EXPECT_EQ(Columns(narrow, 4), "BBBB");
    AnimationFrames::ComposeFrame(10, after.data(), before.data(), 4, 1, narrow.data());
    EXPECT_EQ(Columns(narrow, 4), "AAAA");

    Picture untouched = Uniform(w, h, 9);
    EXPECT_FALSE(AnimationFrames::ComposeFrame(14, after.data(), before.data(), w, h, untouched.data()));
    EXPECT_FALSE(AnimationFrames::ComposeFrame(-1, after.data(), before.data(), w, h, untouched.data()));
    EXPECT_EQ(untouched, Uniform(w, h, 9));
}

TEST(AnimationFramesTest, EffectPassesLeaveTheFrameButStereoClearsAChannel)
{
    const int w = 5, h = 3;
    MP_Params params;
    AnimationFrames::FrameParameters(&params, 50, 30, w, h, 0, 0, nullptr);
    EXPECT_FLOAT_EQ(params.previewscalingfactor, 0.1f);

    Picture frame = Uniform(w, h, 1000);
    AnimationFrames::RunEffectPasses({1, 8, 15, 0}, frame.data(), w, h, &params); // no kernel of these names
    EXPECT_EQ(frame, Uniform(w, h, 1000));
    for (int stereo : {2, 3}) {
        Picture f = Uniform(w, h, 1000);
        AnimationFrames::RunEffectPasses({0, 0, 0, stereo}, f.data(), w, h, &params);
        for (size_t i = 0; i < f.size(); ++i)
            EXPECT_EQ(f[i], i % 3 == size_t(stereo - 1) ? 0 : 1000) << stereo << " " << i;
    }
}

TEST(AnimationFramesTest, OutputSizesAndPlacement)
{
    struct Case {
        int w, h, option, W, H;
    } cases[] = {{3000, 2000, 0, 1280, 853}, {2000, 3000, 0, 682, 1024}, {1200, 900, 0, 1200, 900},
                 {3000, 2000, 4000, 4000, 2666}, {1000, 1000, 0, 1000, 1000}};
    for (const Case &c : cases)
        EXPECT_EQ(AnimationFrames::WebOutputSize(c.w, c.h, c.option), QSize(c.W, c.H)) << c.w << "x" << c.h;
    EXPECT_TRUE(AnimationFrames::WebOutputSize(0, 10, 0).isEmpty());

    // 450 x 600 centred in the 800 x 600 frame: 175 black columns on each side.
    const Picture picture = Uniform(450, 600, 500);
    Picture frame = Uniform(800, 600, 7);
    AnimationFrames::PlaceInFrame(picture.data(), 450, 600, frame.data(), 800, 600);
    for (int x : {0, 174, 175, 624, 625, 799})
        EXPECT_EQ(frame[(size_t(300) * 800 + x) * 3], (x >= 175 && x < 625) ? 500 : 0) << x;
    // 800 x 133: 233 rows above, 234 below.
    AnimationFrames::PlaceInFrame(Uniform(800, 133, 500).data(), 800, 133, frame.data(), 800, 600);
    for (int y : {232, 233, 365, 366})
        EXPECT_EQ(frame[size_t(y) * 800 * 3], (y >= 233 && y < 366) ? 500 : 0) << y;
}

WebAnimationPage::SPage Page(const QString &title, const QString &author)
{
    WebAnimationPage::SPage page;
    page.strPageTitle = QStringLiteral("Tavinor Pro - V2.27.02713");
    page.strTitle = title;
    page.strAuthor = author;
    page.strDate = QStringLiteral("Mon Dec 14 2026");
    page.strTime = QStringLiteral("18:30:05");
    page.strCreatedWith = QStringLiteral("Créé avec");
    page.strHomepage = QStringLiteral("example.org/tavinor");
    return page;
}

TEST(WebAnimationPageTest, LinesHeadingAndEscaping)
{
    const QStringList both = WebAnimationPage::Lines(Page(QStringLiteral("<b>A&B"), QStringLiteral("Jörg")));
    ASSERT_EQ(both.size(), 84);
    EXPECT_EQ(both[59], QStringLiteral(" <font size=\"6\" color=\"#cfcfcf\"> &lt;b&gt;A&amp;B - J&#246;rg</br>"));
    EXPECT_EQ(both[83], QStringLiteral("</html>"));
    EXPECT_TRUE(both[73].startsWith(QStringLiteral("<div id=\"LoadAllImages\"> <img src=\"ImageSequence/0000.jpg\" id=\"FP0\"/>")));
    EXPECT_TRUE(both[73].contains(QStringLiteral(" <img src=\"ImageSequence/0007.jpg\" id=\"FP7\"/>")));
    EXPECT_TRUE(both[73].endsWith(QStringLiteral("id=\"FP13\"/></div>")));
    EXPECT_EQ(both[75], QStringLiteral(" <font size=\"5\" color=\"#cfcfcf\">Cr&#233;&#233; avec <a href=\"https://example.org/tavinor\">"
                                       "Tavinor Pro - V2.27.02713</a></font></br>"));
    EXPECT_EQ(both[79], QStringLiteral("    window.onload = function() \t{"));

    EXPECT_EQ(WebAnimationPage::Lines(Page(QStringLiteral("A"), QString()))[59],
              QStringLiteral(" <font size=\"6\" color=\"#cfcfcf\"> A</br>"));
    const QStringList none = WebAnimationPage::Lines(Page(QString(), QString()));
    ASSERT_EQ(none.size(), 83);
    EXPECT_EQ(none[59], QStringLiteral("<div id=\"frame\">"));
}

TEST(WebAnimationPageTest, WritesUtf8OrReportsTheFailure)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Web.html"));
    ASSERT_TRUE(WebAnimationPage::Write(path, Page(QStringLiteral("T"), QStringLiteral("A"))));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_EQ(bytes.count('\n'), 84);
    EXPECT_TRUE(bytes.endsWith("</html>\n"));

    QString error;
    EXPECT_FALSE(WebAnimationPage::Write(dir.filePath(QStringLiteral("missing/Web.html")), Page({}, {}), &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(VrmlReliefTest, GridSizeAndItsLimits)
{
    EXPECT_EQ(VrmlRelief::GridSize(2000, 1500, 0.1f), QSize(115, 86));
    EXPECT_EQ(VrmlRelief::GridSize(2000, 1500, 0.001f), QSize(5, 5));
    for (float bad : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), 1000.0f})
        EXPECT_TRUE(VrmlRelief::GridSize(2000, 1500, bad).isEmpty()) << bad;
    EXPECT_TRUE(VrmlRelief::GridSize(0, 1500, 0.1f).isEmpty());
    // 4096 points a side are the most.
    EXPECT_EQ(VrmlRelief::GridSize(1000, 1000, 4.0f), QSize(4000, 4000));
    EXPECT_TRUE(VrmlRelief::GridSize(1000, 1000, 4.2f).isEmpty());
}

// The point lines of the file: (x, y, z) triples in file order.
std::vector<std::array<double, 3>> Points(const QString &text)
{
    const int from = text.indexOf(QStringLiteral("point [\n")) + 8;
    const int to = text.indexOf(QStringLiteral("    ]"), from);
    std::vector<std::array<double, 3>> points;
    for (const QString &item : text.mid(from, to - from).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList v = item.simplified().split(QLatin1Char(' '));
        if (v.size() == 3)
            points.push_back({v[0].toDouble(), v[1].toDouble(), v[2].toDouble()});
    }
    return points;
}

TEST(VrmlReliefTest, WritesTheSolidOfTheGrid)
{
    QTemporaryDir dir;
    const int gw = 115, gh = 86;
    // A depth map smaller than the grid is scaled from its own size.
    const Picture depth = Uniform(20, 15, 65535);
    Picture grid = Uniform(gw, gh, 0);
    ASSERT_TRUE(VrmlRelief::ScaleDepthMap(depth.data(), 20, 15, grid.data(), gw, gh));
    EXPECT_EQ(grid, Uniform(gw, gh, 65535));

    VrmlRelief::SModel model;
    model.fSize = 10.0f;
    model.fHeight = 2.0f;
    model.iBaseMode = 2;
    model.bEdgeFallOff = true;
    model.fBaseThickness = 0.5f;
    model.strTitle = QStringLiteral("Tavinor Pro - V2.27.02713");
    std::vector<float> posted;
    int triangles = 0, vertices = 0;
    const QString path = dir.filePath(QStringLiteral("vrml.wrl"));
    ASSERT_TRUE(VrmlRelief::Write(path, grid.data(), gw, gh, model, [&](float v) { posted.push_back(v); }, &triangles,
                                  &vertices));
    EXPECT_EQ(triangles, 39556);
    EXPECT_EQ(vertices, 19780);
    EXPECT_EQ(posted, (std::vector<float>{0.3f, 0.6f, 0.85f}));

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.startsWith(QStringLiteral("#VRML V2.0 utf8\n#created with Tavinor Pro - V2.27.02713\n\n")));
    const auto points = Points(text);
    ASSERT_EQ(points.size(), size_t(2 * gw * gh));
    // The corner at the top left, upper layer: on the edge, so height 0.
    EXPECT_NEAR(points[0][0], -5.0, 1e-4);
    EXPECT_NEAR(points[0][1], 5.0 * 86 / 115, 1e-4);
    EXPECT_EQ(points[0][2], 0.0);
    // The centre rises to full height; the flat base lies at -d.
    const size_t centre = size_t(43) * gw + 57;
    EXPECT_NEAR(points[centre][2], 2.0, 1e-3);
    EXPECT_NEAR(points[gw * gh + centre][2], -0.5, 1e-6);
    // Faces: one group of six indices per triangle pair in each list.
    const int faces = text.indexOf(QStringLiteral("coordIndex [\n"));
    const QString firstFace = text.mid(faces + 13, 40);
    EXPECT_TRUE(firstFace.startsWith(QStringLiteral("0 1 115 -1 1 116 115 -1 "))) << firstFace.toStdString();
    const int texIndex = text.indexOf(QStringLiteral("texCoordIndex [ "));
    EXPECT_EQ(text.mid(texIndex + 16, 26), QStringLiteral("0 1 115 -1, 1 116 115 -1, "));
    EXPECT_EQ(text.mid(texIndex).count(QStringLiteral("-1,")), 39556);

    QString error;
    EXPECT_FALSE(VrmlRelief::Write(dir.filePath(QStringLiteral("no/such/vrml.wrl")), grid.data(), gw, gh, model, {},
                                   &triangles, &vertices, &error));
}

} // namespace
