#include "mainwindowfixture.h"

#include "MP_calc.h"
#include "core/options.h"
#include "document/exposure.h"
#include "ui/mainwindow/imagepreview.h"
#include "ui/mainwindow/previewlabel.h"
#include "ui/widgets/hdrslider.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>

TEST(PreviewZoom, StepsOnThePercentValue)
{
    struct SCase {
        const char *name;
        int (*step)(int);
        int from;
        int to;
    };
    const SCase cases[] = {
        {"in from 110", PreviewMath::ZoomIn, 110, 125},   {"in from 125", PreviewMath::ZoomIn, 125, 150},
        {"in from 995", PreviewMath::ZoomIn, 995, 1000},  {"out from 110", PreviewMath::ZoomOut, 110, 100},
        {"out from 100", PreviewMath::ZoomOut, 100, 75},  {"out from 124", PreviewMath::ZoomOut, 124, 100},
    };
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.step(c.from), c.to);
    }
    struct SWheel {
        int from;
        int delta;
        int to;
    };
    const SWheel wheels[] = {{10, -120, 9}, {6, -120, 5}, {5, 120, 6}, {100, 120, 110}, {100, -120, 90}, {100, 0, 100}};
    for (const SWheel &w : wheels) {
        SCOPED_TRACE(testing::Message() << w.from << " by " << w.delta);
        EXPECT_EQ(PreviewMath::WheelZoom(w.from, w.delta), w.to);
    }
    EXPECT_EQ(PreviewMath::FitZoom(1000, 500, 4000, 2000), 24);
    EXPECT_EQ(PreviewMath::FitZoom(1000, 500, 500, 1000), 49); // taller than the area: the height decides
}

TEST(PreviewRemainingTime, MinutesAndSeconds)
{
    EXPECT_EQ(PreviewMath::RemainingTimeText(0.25f, 3000.0f), QStringLiteral("10 Sekunden"));
    // r = trunc(60 * 1.1 * 0.5 / 0.5) + 1 = 67 s
    EXPECT_EQ(PreviewMath::RemainingTimeText(0.5f, 60000.0f), QStringLiteral("1 Minute 7 Sekunden"));
    // r = trunc(200 * 1.1) + 1 = 221 s
    EXPECT_EQ(PreviewMath::RemainingTimeText(0.5f, 200000.0f), QStringLiteral("3 Minuten 41 Sekunden"));
}

class ImagePreviewTest : public ::testing::Test
{
protected:
    ImagePreviewTest()
    {
        m_window.resize(1000, 700);
        m_pToolBar = new QToolBar(&m_window);
        m_pPreview = new HDRImagePreview(&m_window, m_pToolBar);
        m_window.setCentralWidget(m_pPreview);
        m_window.show();
        (void)QTest::qWaitForWindowExposed(&m_window);
    }

    void showPicture(int w, int h)
    {
        QPixmap picture(w, h);
        picture.fill(Qt::darkGreen);
        m_pPreview->SetPixmap(picture);
    }

    int zoom() const { return m_pPreview->m_pZoomSlider->GetValueInt(); }

    QMainWindow m_window;
    QToolBar *m_pToolBar;
    HDRImagePreview *m_pPreview;
};

TEST_F(ImagePreviewTest, ZoomButtonsStayInsideTheSliderRange)
{
    showPicture(400, 300);
    m_pPreview->m_pZoomSlider->SetValueInt(995);
    m_pPreview->zoomInClicked();
    EXPECT_EQ(zoom(), 1000);
    m_pPreview->m_pZoomSlider->SetValueInt(5);
    m_pPreview->zoomOutClicked();
    EXPECT_EQ(zoom(), 5);
    m_pPreview->m_pZoomSlider->SetValueInt(110);
    m_pPreview->zoomInClicked();
    EXPECT_EQ(zoom(), 125);
    EXPECT_EQ(m_pPreview->m_pPreviewLabel->size(), QSize(500, 375));
    m_pPreview->actualSizeClicked();
    EXPECT_EQ(zoom(), 100);
}

TEST_F(ImagePreviewTest, FitModeEndsWithAWheelStep)
{
    showPicture(4000, 2000);
    m_pPreview->FitToScreen();
    EXPECT_TRUE(m_pPreview->m_pFitButton->isChecked());
    const int fitted = zoom();
    EXPECT_EQ(fitted, PreviewMath::FitZoom(m_pPreview->m_pScrollArea->width(), m_pPreview->m_pScrollArea->height(), 4000,
                                           2000));

    // While fitting, a resize fits again.
    m_window.resize(700, 500);
    QCoreApplication::processEvents();
    EXPECT_LT(zoom(), fitted);

    // A wheel step over the picture leaves fit mode; a later resize keeps the zoom.
    QWheelEvent wheel(QPointF(10, 10), m_pPreview->m_pPreviewLabel->mapToGlobal(QPointF(10, 10)), QPoint(),
                      QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(m_pPreview->m_pPreviewLabel, &wheel);
    EXPECT_FALSE(m_pPreview->m_pFitButton->isChecked());
    const int afterWheel = zoom();
    m_window.resize(1000, 700);
    QCoreApplication::processEvents();
    EXPECT_EQ(zoom(), afterWheel);
}

TEST_F(ImagePreviewTest, SamePictureSizeKeepsTheScrollPosition)
{
    showPicture(3000, 2000);
    QScrollBar *h = m_pPreview->m_pScrollArea->horizontalScrollBar();
    ASSERT_GT(h->maximum(), 100);
    h->setValue(37);
    showPicture(3000, 2000);
    EXPECT_EQ(h->value(), 37);
    showPicture(2000, 3000);
    EXPECT_EQ(h->value(), h->maximum() / 2);
}

TEST_F(ImagePreviewTest, RightButtonShowsTheSourceLeftDragTheNavigator)
{
    showPicture(3000, 2000);
    QSignalSpy swap(m_pPreview->m_pScrollArea, &_QScrollArea::SigSwapImage);
    QWidget *viewport = m_pPreview->m_pScrollArea->viewport();
    QTest::mousePress(viewport, Qt::RightButton, Qt::NoModifier, QPoint(100, 100));
    QTest::mouseRelease(viewport, Qt::RightButton, Qt::NoModifier, QPoint(100, 100));
    ASSERT_EQ(swap.count(), 2);
    EXPECT_TRUE(swap.at(0).at(0).toBool());
    EXPECT_FALSE(swap.at(1).at(0).toBool());

    // A left press on a picture larger than the view shows the navigator at once.
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    m_pPreview->m_pPreviewLabel->repaint();
    EXPECT_TRUE(m_pPreview->m_pPreviewLabel->IsNavigatorShown());
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    m_pPreview->m_pPreviewLabel->repaint();
    EXPECT_FALSE(m_pPreview->m_pPreviewLabel->IsNavigatorShown());

    // A picture that fits never shows it.
    showPicture(100, 80);
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    m_pPreview->m_pPreviewLabel->repaint();
    EXPECT_FALSE(m_pPreview->m_pPreviewLabel->IsNavigatorShown());
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
}

TEST_F(MainWindowTest, RefreshButtonCountsChangesAndHonoursTheIgnoreFlag)
{
    build();
    HDRImagePreview *preview = m_window->m_pImagePreview;
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(g_pHDRImagePreview, preview);

    preview->m_pRefreshButton->setEnabled(true);
    preview->SetNextRefreshButtonEnabledIgnore(true);
    preview->SetRefreshButtonEnabled(false);
    EXPECT_TRUE(preview->GetRefreshButtonEnabled());
    preview->SetRefreshButtonEnabled(false);
    EXPECT_FALSE(preview->GetRefreshButtonEnabled());

    m_window->m_uiChangeCounter = 0;
    EXPECT_FALSE(m_window->m_pSaveProjectAct->isEnabled());
    preview->SetRefreshButtonEnabled(true);
    preview->SetRefreshButtonEnabled(true);
    EXPECT_EQ(m_window->m_iTimelineUnselectRequests, 0);
    EXPECT_TRUE(m_window->m_pSaveProjectAct->isEnabled());
    preview->SetRefreshButtonEnabled(true);
    EXPECT_EQ(m_window->m_iTimelineUnselectRequests, 1);
    EXPECT_TRUE(preview->GetRefreshButtonEnabled());
}

TEST_F(MainWindowTest, StatusBarReadsOutThePixelOfTheLoadedImage)
{
    build();
    // The sizes come from the series; the master only names the file.
    auto *master = new CExposure;
    master->m_strFilePath = QStringLiteral("/bilder/abend.tif");
    master->m_strCameraModel = QStringLiteral("D800");
    auto *series = new CExposureSeries;
    series->m_iWidth = 4000;
    series->m_iHeight = 3000;
    series->m_iPreviewWidth = 1000;
    series->m_iPreviewHeight = 750;
    series->m_vecExposures.push_back(master);
    series->m_pMaster = master;
    m_window->m_pExposureSeries = series;
    const bool previewMode = COptions::getInstance()->m_bPreviewMode;
    COptions::getInstance()->m_bPreviewMode = true;
    HDRImagePreview *preview = m_window->m_pImagePreview;

    struct SCase {
        int sizeMode;
        const char *coordinates;
    };
    for (const SCase &c : {SCase{1, "(1998,1498) -"}, SCase{2, "(3996,2996) -"}}) {
        MP_UI_SetImageSizeMode(c.sizeMode);
        preview->updateStatusBar(QPoint(499, 374), qRgb(255, 0, 0));
        EXPECT_EQ(preview->m_pCoordinatesLabel->text(), QLatin1String(c.coordinates));
    }
    MP_UI_SetImageSizeMode(1);
    EXPECT_TRUE(preview->m_pFileLabel->text().startsWith(QStringLiteral("/bilder/abend.tif - 4000x3000 ")));
    EXPECT_TRUE(preview->m_pFileLabel->text().contains(QStringLiteral("(12.00 ")));
    EXPECT_EQ(preview->m_pCameraLabel->text(), QStringLiteral(" - D800"));
    EXPECT_EQ(preview->m_pRedLabel->text(), QStringLiteral("255"));
    EXPECT_EQ(preview->m_pGreenLabel->text(), QStringLiteral("0"));
    EXPECT_EQ(preview->m_pBlueLabel->text(), QStringLiteral("0"));
    EXPECT_TRUE(preview->m_pColorLabel->styleSheet().contains(QStringLiteral("rgb(255, 0, 0)")));

    preview->clearStatusBar();
    EXPECT_TRUE(preview->m_pFileLabel->text().isEmpty());
    EXPECT_TRUE(preview->m_pColorLabel->styleSheet().isEmpty());
    COptions::getInstance()->m_bPreviewMode = previewMode;
}
