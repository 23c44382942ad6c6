// The history view, the history entries and the variant browser: the plain
// rules by tables, the windows offscreen with entries in a fresh home.
#include "MP_calc.h"
#include "mainwindowfixture.h"
#include "ui/mainwindow/algorithmbrowser.h"
#include "ui/mainwindow/browserview.h"
#include "ui/mainwindow/historyentries.h"
#include "ui/mainwindow/historyview.h"
#include "ui/widgets/controls.h"

#include <QDate>
#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QSettings>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

TEST(BrowserRules, WindowSizeFollowsTheScreen)
{
    EXPECT_EQ(BrowserView::PictureSize(QSize(1920, 1080)), QSize(1728, 864));
    EXPECT_EQ(BrowserView::PictureSize(QSize(1080, 1920)), QSize(972, 486));
    EXPECT_EQ(BrowserView::PictureSize(QSize(2000, 800)).height() < 800, true);
}

TEST(BrowserRules, FrameIntervalIsQuantised)
{
    const std::pair<float, float> cases[] = {{15.0f, 16.66f},  {31.0f, 33.33f}, {48.9f, 50.0f},
                                             {64.0f, 66.66f},  {65.0f, 100.0f},
                                             {std::numeric_limits<float>::quiet_NaN(), 100.0f}};
    for (const auto &[calibration, interval] : cases)
        EXPECT_FLOAT_EQ(BrowserView::FrameInterval(calibration), interval) << calibration;
}

TEST(BrowserRules, PathLineShowsFurtherImagesAndShortensLongPaths)
{
    using HistoryEntries::PathLine;
    EXPECT_EQ(PathLine(QString(), {QStringLiteral("/a/b.tif"), QStringLiteral("/a/c.tif"), QStringLiteral("/a/d.tif")},
                       3, 1728),
              QStringLiteral("/a/b.tif (+2)"));
    EXPECT_EQ(PathLine(QStringLiteral("/p/x.tavinorProject"), {QStringLiteral("/ignored")}, 1, 1728),
              QStringLiteral("/p/x.tavinorProject"));
    EXPECT_EQ(PathLine(QString(), {}, 0, 1728), QString()) << "an entry without paths shows an empty line";
    const QString longPath = QString(200, QLatin1Char('a')) + QStringLiteral("END");
    const QString shortened = PathLine(longPath, {}, 1, 1728); // keep max(3, 1728/28 - 2) = 59
    EXPECT_EQ(shortened, longPath.left(59) + QStringLiteral(" ... ") + longPath.right(59));
    EXPECT_EQ(PathLine(longPath, {}, 1, 100), longPath.left(3) + QStringLiteral(" ... ") + longPath.right(3));
}

TEST(BrowserRules, VariantGridByCountAndOrientation)
{
    struct Case {
        int n;
        bool portrait;
        QSize grid;
    };
    const Case cases[] = {{181, false, QSize(21, 10)}, {172, false, QSize(20, 9)}, {150, true, QSize(25, 7)},
                          {0, false, QSize(1, 1)},     {1, true, QSize(1, 1)},     {512, false, QSize(32, 16)},
                          {512, true, QSize(42, 13)},  {3, false, QSize(2, 2)},    {3, true, QSize(3, 1)}};
    for (const Case &c : cases)
        EXPECT_EQ(HDRAlgorithmBrowser::GridSize(c.n, c.portrait), c.grid) << c.n << " " << c.portrait;
}

namespace {

class HistoryTest : public MainWindowTest
{
protected:
    QString folder() const { return userFolder() + QStringLiteral("History/"); }
    // Writes entry `number` with its keys and, with thumbnail, its picture.
    QString entry(int number, const QList<std::pair<QString, QVariant>> &keys, bool thumbnail = true)
    {
        QDir().mkpath(folder());
        const QString path = folder() + QString::asprintf("hist_%09d.ini", number);
        {
            QSettings settings(path, QSettings::IniFormat);
            for (const auto &[key, value] : keys)
                settings.setValue(key, value);
        }
        if (thumbnail) {
            QImage image(64, 48, QImage::Format_RGB32);
            image.fill(qRgb(200, 120, 40));
            image.save(folder() + QString::asprintf("image_%09d.png", number));
        }
        return path;
    }
    qint64 today = QDate::currentDate().toJulianDay();
};

} // namespace

TEST_F(HistoryTest, AgeFilterAndCounts)
{
    entry(1, {{QStringLiteral("NumberOfDay"), today}, {QStringLiteral("Images"), 1},
              {QStringLiteral("ImagePath_00000"), QStringLiteral("/a.tif")}});
    entry(2, {{QStringLiteral("NumberOfDay"), today - 10}, {QStringLiteral("Images"), 1}});
    entry(3, {{QStringLiteral("Images"), 1}});
    entry(4, {{QStringLiteral("IsProject"), true}, {QStringLiteral("ProjectPath"), QStringLiteral("/p.x")},
              {QStringLiteral("NumberOfDay"), today - 400}});
    HDRHistoryView view;
    view.m_iToday = today;
    view.show();
    struct Case {
        int index;
        int images, projects;
    };
    for (const Case &c : {Case{0, 2, 0}, Case{1, 2, 0}, Case{2, 3, 0}, Case{5, 3, 1}}) {
        view.m_pDaysBackComboBox->setCurrentIndex(c.index);
        EXPECT_EQ(view.m_listImages.size(), c.images) << c.index;
        EXPECT_EQ(view.m_listProjects.size(), c.projects) << c.index;
    }
    EXPECT_EQ(view.m_pImageButton->text(), QStringLiteral("Bilder (3)"));
    EXPECT_EQ(view.m_pProjectButton->text(), QStringLiteral("Projekte (1)"));

    // Each list keeps its own position; a drag stops the sweep.
    view.toStart();
    view.projectButtonClicked();
    view.toEnd();
    view.imageButtonClicked();
    EXPECT_FLOAT_EQ(view.m_fTarget[0], 0.0f);
    view.m_pAutoButton->setChecked(true);
    view.cursorDrag(700, 0);
    EXPECT_FALSE(view.m_pAutoButton->isChecked());
    EXPECT_FLOAT_EQ(view.m_fTarget[0], 2.0f) << "clamped to the last index";
    view.toNext();
    EXPECT_FLOAT_EQ(view.m_fTarget[0], 2.0f);
    view.close();
}

TEST_F(HistoryTest, EmptyHistoryDrawsItsNoticeAndHoveringChoosesAnEntry)
{
    HDRHistoryView view;
    view.show();
    EXPECT_EQ(view.m_pImageButton->text(), QStringLiteral("Bilder (0)"));
    EXPECT_EQ(view.m_pProjectButton->text(), QStringLiteral("Projekte (0)"));
    const int H = view.m_iHeight, W = view.m_iWidth;
    int bright = 0;
    for (int y = int(0.45 * H); y < H / 2; ++y)
        for (int x = 0; x < W; ++x)
            bright += qGray(view.m_Frame.pixel(x, y)) > 150;
    EXPECT_GT(bright, 0) << "the notice is drawn";
    view.doubleClick();
    EXPECT_TRUE(view.isVisible()) << "a double click on nothing keeps the window";
    view.close();

    const QString only = entry(7, {{QStringLiteral("Images"), 1}});
    view.show();
    view.m_pView->m_CurrentPos = QPoint(W / 2, int(0.65 * H) - 5); // above the base line
    view.calcView();
    EXPECT_EQ(view.m_strCandidate, only);
    view.doubleClick();
    EXPECT_EQ(view.m_strSelectedEntry, only);
    EXPECT_FALSE(view.isVisible());
}

TEST_F(HistoryTest, ClearingWithoutConfirmationDeletesEveryFile)
{
    entry(1, {{QStringLiteral("Images"), 1}});
    entry(2, {{QStringLiteral("IsProject"), true}});
    HDRHistoryView view;
    view.show();
    view.m_pClearButton->click();
    EXPECT_TRUE(QDir(folder()).entryList(QDir::Files).isEmpty());
    EXPECT_FALSE(view.isVisible());
    EXPECT_TRUE(view.m_strSelectedEntry.isEmpty());
}

TEST_F(HistoryTest, EntriesAreReadAsInput)
{
    const QString two = entry(1, {{QStringLiteral("Images"), 2}, {QStringLiteral("ImagePath_00000"), QStringLiteral("/a.tif")}});
    EXPECT_EQ(HistoryEntries::GetHistoryEntryFilePaths(two), (QStringList{QStringLiteral("/a.tif"), QString()}));
    const QString huge = entry(2, {{QStringLiteral("Images"), 50000000}, {QStringLiteral("Width"), QStringLiteral("x")}});
    EXPECT_EQ(HistoryEntries::GetHistoryEntryImages(huge), HistoryEntries::kMaxImages);
    EXPECT_EQ(HistoryEntries::GetHistoryEntryWidth(huge), -1);
    EXPECT_EQ(HistoryEntries::GetHistoryEntryJulianDay(huge), HistoryEntries::kNoDay);
    EXPECT_EQ(HistoryEntries::ThumbnailPath(two), folder() + QStringLiteral("image_000000001.png"));
}

TEST_F(HistoryTest, ChosenEntryLoadsWithoutANewEntry)
{
    build();
    const QString project = entry(3, {{QStringLiteral("IsProject"), true},
                                      {QStringLiteral("ProjectPath"), folder() + QStringLiteral("missing.tavinorProject")}});
    m_window->m_fnRunHistoryView = [&](HDRHistoryView *view) { view->m_strSelectedEntry = project; };
    MP_UI_SetCreateHistoryMode(0);
    {
        CapturedOutput quiet;
        m_window->historyShow();
    }
    EXPECT_EQ(MP_UI_GetCreateHistoryMode(), 1);
    EXPECT_EQ(QDir(folder()).entryList({QStringLiteral("hist_*.ini")}).size(), 1);

    m_window->m_strPluginType = QStringLiteral("FILTER");
    bool ran = false;
    m_window->m_fnRunHistoryView = [&](HDRHistoryView *) { ran = true; };
    m_window->historyShow();
    EXPECT_FALSE(ran) << "no browser in filter mode";
    m_window->m_strPluginType.clear();
}

TEST(VariantBrowser, ChoiceZoomStepsAndClosing)
{
    HDRAlgorithmBrowser browser;
    std::vector<unsigned char> pictures[3];
    for (int k = 0; k < 3; ++k) {
        pictures[k].assign(size_t(60) * 40 * 3, (unsigned char)(60 * k + 40));
        browser.SetImageBufferPointer(pictures[k].data(), k, 60, 40);
    }
    browser.SetImageBufferPointer(nullptr, 4, 60, 40);
    browser.SetImageBufferPointer(pictures[0].data(), 512, 60, 40);
    browser.m_iNumImages = 3;
    browser.m_lstNames = QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    browser.show();
    EXPECT_EQ(browser.m_iColumns, 2);
    EXPECT_EQ(browser.m_iRows, 2);
    const QRect second = browser.m_CellRects[1];
    browser.m_pView->m_CurrentPos = second.center();
    browser.calcView();
    EXPECT_EQ(browser.m_iHovered, 1);
    browser.doubleClick();
    EXPECT_EQ(browser.m_iSelected, 1);
    EXPECT_FALSE(browser.isVisible());

    // The slots were cleared with the close: a slot the caller leaves empty
    // shows an empty cell.
    browser.show();
    browser.m_pView->m_CurrentPos = second.center();
    browser.calcView();
    EXPECT_EQ(browser.m_iHovered, -1);
    browser.doubleClick();
    EXPECT_TRUE(browser.isVisible());
    browser.m_pExitButton->click();
    EXPECT_EQ(browser.m_iSelected, -1);
    browser.show();
    browser.CloseControlled();
    EXPECT_EQ(browser.m_iSelected, -2);

    for (const auto &[n, step] : {std::pair{150, 0.5f}, std::pair{151, 0.25f}}) {
        browser.m_iNumImages = n;
        browser.m_fMaxZoom = 3.0f;
        browser.m_fZoom = 1.0f;
        browser.shortcutZoomIn();
        EXPECT_FLOAT_EQ(browser.m_fZoom, 1.0f + 2.0f * step) << n;
    }
}
