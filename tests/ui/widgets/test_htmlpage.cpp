// The page view size of the tool windows that show a generated page, and the
// export of such a page for the web browser.
#include "platform/desktopopener.h"
#include "testsupport/temporaryhome.h"
#include "ui/widgets/htmlpage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

TEST(PageViewSize, SeventyPercentOfTheWidthUnlessThatIsTooHigh)
{
    const struct {
        QSize screen, view;
    } cases[] = {
        {{1920, 1080}, {1344, 672}},  // the first try fits
        {{3840, 1080}, {2111, 1055}}, // the fourth try, factor 0.55 in single precision
        {{10000, 100}, {999, 499}},   // all 13 tries, the last stays
        {{0, 0}, {0, 0}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(GUI::PageViewSize(c.screen), c.view) << c.screen.width() << "x" << c.screen.height();
}

class PageExport : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        Platform::setUrlOpener([this](const QUrl &url) {
            opened << url;
            return true;
        });
    }
    void TearDown() override { Platform::setUrlOpener({}); }
    QString path() const { return home.path() + QStringLiteral("/Tavinor/page.html"); }
    QByteArray contents() const
    {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    TemporaryHome home;
    QList<QUrl> opened;
};

TEST_F(PageExport, WritesUtf8WithMarkReplacesTheOldFileAndOpensIt)
{
    ASSERT_TRUE(
        GUI::ExportPageToBrowser(QStringLiteral("page.html"), QStringLiteral("<p>Schließen: a long first page</p>")));
    EXPECT_EQ(contents(), QByteArray("\xEF\xBB\xBF<font face=Arial,Verdana><p>Schlie\xC3\x9F"
                                     "en: a long first page</p>\n"));
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first(), QUrl::fromLocalFile(path()));

    ASSERT_TRUE(GUI::ExportPageToBrowser(QStringLiteral("page.html"), QStringLiteral("<p>b</p>")));
    EXPECT_EQ(contents(), QByteArray("\xEF\xBB\xBF<font face=Arial,Verdana><p>b</p>\n"));
    EXPECT_EQ(opened.size(), 2);
}

TEST_F(PageExport, AFailedWriteOpensNothing)
{
    ASSERT_TRUE(QDir().mkpath(path()));
    EXPECT_FALSE(GUI::ExportPageToBrowser(QStringLiteral("page.html"), QStringLiteral("<p>a</p>")));
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(QFileInfo(path()).isDir());
    EXPECT_TRUE(QDir(home.path() + QStringLiteral("/Tavinor")).entryList(QDir::Files).isEmpty());
}

} // namespace
