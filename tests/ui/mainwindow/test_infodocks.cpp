#include "ui/mainwindow/histogramdock.h"
#include "ui/mainwindow/infodock.h"

#include "platform/desktopopener.h"

#include <QCheckBox>
#include <QMainWindow>
#include <QPixmap>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>

#include <gtest/gtest.h>

TEST(HistogramDock, StartsWithTheColourChannelsAndNoPicture)
{
    HDRHistogramDockWidget dock(QStringLiteral("HDR-Histogramm"));
    EXPECT_TRUE(dock.m_pLuminanceCheckBox->isChecked());
    EXPECT_TRUE(dock.m_pRedCheckBox->isChecked());
    EXPECT_TRUE(dock.m_pGreenCheckBox->isChecked());
    EXPECT_TRUE(dock.m_pBlueCheckBox->isChecked());
    EXPECT_FALSE(dock.m_pCumulativeCheckBox->isChecked());
    EXPECT_TRUE(dock.m_pHistogramLabel->pixmap().isNull());
    EXPECT_EQ(dock.m_pHistogramLabel->size(), QSize(270, 160));
    // The dock's height is fixed to its content and 25 pixels of title.
    const QWidget *content = static_cast<QScrollArea *>(dock.widget())->widget();
    EXPECT_EQ(dock.minimumHeight(), content->height() + 25);
    EXPECT_EQ(dock.maximumHeight(), content->height() + 25);

    QPixmap picture(270, 160);
    picture.fill(Qt::red);
    dock.SetPixmap(picture);
    EXPECT_FALSE(dock.m_pHistogramLabel->pixmap().isNull());
    dock.SetPixmap(QPixmap());
    EXPECT_TRUE(dock.m_pHistogramLabel->pixmap().isNull());
}

TEST(HistogramDock, EachToggleAsksForOneHistogram)
{
    HDRHistogramDockWidget dock(QStringLiteral("HDR-Histogramm"));
    QSignalSpy update(&dock, &HDRHistogramDockWidget::updateHistogram);
    QSignalSpy show(&dock, &HDRHistogramDockWidget::showHistogram);
    for (QCheckBox *box : {dock.m_pLuminanceCheckBox, dock.m_pRedCheckBox, dock.m_pGreenCheckBox, dock.m_pBlueCheckBox,
                           dock.m_pCumulativeCheckBox}) {
        SCOPED_TRACE(box->text().toStdString());
        const int before = update.count();
        QTest::mouseClick(box, Qt::LeftButton);
        EXPECT_EQ(update.count(), before + 1);
    }
    EXPECT_EQ(show.count(), 0);
}

TEST(HistogramDock, ClickOnThePictureAsksForTheLargeHistogram)
{
    HDRHistogramDockWidget dock(QStringLiteral("HDR-Histogramm"));
    QSignalSpy update(&dock, &HDRHistogramDockWidget::updateHistogram);
    QSignalSpy show(&dock, &HDRHistogramDockWidget::showHistogram);
    QTest::mouseClick(dock.m_pHistogramLabel, Qt::LeftButton);
    EXPECT_EQ(show.count(), 1);
    EXPECT_EQ(update.count(), 0);
    EXPECT_TRUE(dock.m_pRedCheckBox->isChecked());
    EXPECT_FALSE(dock.m_pCumulativeCheckBox->isChecked());
}

TEST(HistogramDock, ClosingIsReported)
{
    QMainWindow window;
    auto *dock = new HDRHistogramDockWidget(QStringLiteral("HDR-Histogramm"), &window);
    window.addDockWidget(Qt::LeftDockWidgetArea, dock);
    window.show();
    QSignalSpy closed(dock, &HDRHistogramDockWidget::closeClicked);
    dock->close();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(dock->isVisible());
}

class InfoDockTest : public ::testing::Test
{
protected:
    InfoDockTest()
    {
        m_window.resize(1000, 700);
        m_pDock = new HDRInfoDockWidget(QStringLiteral("Informationen"), &m_window);
        m_window.setCentralWidget(new QWidget);
    }

    void showDocked(Qt::DockWidgetArea area)
    {
        m_window.addDockWidget(area, m_pDock);
        m_window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
        QCoreApplication::processEvents();
    }

    QMainWindow m_window;
    HDRInfoDockWidget *m_pDock;
};

TEST_F(InfoDockTest, FixedSizeDockedAtTheSideIs312Wide)
{
    m_pDock->EnableFixedSize(true);
    showDocked(Qt::RightDockWidgetArea);
    EXPECT_EQ(m_pDock->width(), 312);
    EXPECT_EQ(m_pDock->minimumHeight(), 200);
    EXPECT_GE(m_pDock->height(), 200);
}

TEST_F(InfoDockTest, FixedSizeDockedAtTheBottomIs193High)
{
    m_pDock->EnableFixedSize(false);
    showDocked(Qt::BottomDockWidgetArea);
    m_pDock->EnableFixedSize(true);
    QCoreApplication::processEvents();
    EXPECT_EQ(m_pDock->height(), 193);
    EXPECT_GT(m_pDock->width(), 312); // as wide as the area allows
}

TEST_F(InfoDockTest, FixedSizeWhileHiddenWaitsForTheNextShow)
{
    m_window.addDockWidget(Qt::BottomDockWidgetArea, m_pDock);
    m_pDock->EnableFixedSize(false);
    m_pDock->hide();
    m_pDock->EnableFixedSize(true);
    EXPECT_EQ(m_pDock->maximumHeight(), QWIDGETSIZE_MAX);
    showDocked(Qt::BottomDockWidgetArea);
    m_pDock->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(m_pDock->maximumHeight(), 193);
}

TEST_F(InfoDockTest, FreeSizeLiftsEveryLimit)
{
    m_pDock->EnableFixedSize(true);
    showDocked(Qt::RightDockWidgetArea);
    m_pDock->EnableFixedSize(false);
    EXPECT_EQ(m_pDock->minimumSize(), QSize(1, 1));
    EXPECT_EQ(m_pDock->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    EXPECT_EQ(m_pDock->sizeHint(), QSize(1, 1));
}

TEST_F(InfoDockTest, TextIsKeptAndShown)
{
    m_pDock->UpdateText(QStringLiteral("<b>Hilfe</b> zum Fenster"));
    EXPECT_EQ(m_pDock->Text(), QStringLiteral("<b>Hilfe</b> zum Fenster"));
    EXPECT_EQ(m_pDock->Browser()->toPlainText(), QStringLiteral("Hilfe zum Fenster"));
    m_pDock->UpdateText(QString());
    EXPECT_TRUE(m_pDock->Browser()->toPlainText().isEmpty());
    EXPECT_TRUE(m_pDock->Browser()->isReadOnly());
    EXPECT_EQ(m_pDock->Browser()->contextMenuPolicy(), Qt::DefaultContextMenu);
}

TEST(InfoDockLinks, OnlyWebAddressesReachTheBrowser)
{
    QList<QUrl> opened;
    Platform::setUrlOpener([&opened](const QUrl &url) {
        opened << url;
        return true;
    });
    struct SCase {
        const char *url;
        bool opens;
    };
    const SCase cases[] = {
        {"https://www.tavinor.example/", true},
        {"HTTP://www.tavinor.example/hilfe", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"smb://server/share", false},
        {"../images/start.png", false},
    };
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.url);
        opened.clear();
        EXPECT_EQ(HDRInfoDockWidget::OpenLink(QUrl(QString::fromLatin1(c.url))), c.opens);
        EXPECT_EQ(opened.size(), c.opens ? 1 : 0);
    }

    // A click on a link of the page goes the same way.
    HDRInfoDockWidget dock(QStringLiteral("Informationen"));
    opened.clear();
    emit dock.Browser()->anchorClicked(QUrl(QStringLiteral("https://www.tavinor.example/start")));
    EXPECT_EQ(opened, QList<QUrl>{QUrl(QStringLiteral("https://www.tavinor.example/start"))});
    Platform::setUrlOpener({});
}
