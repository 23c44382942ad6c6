// The sequence player's rules (speed range, metric, steps of given lengths),
// its window and views offscreen with a three-exposure series, and the about
// and gradient windows.
#include "document/exposure.h"
#include "document/exposureseries.h"
#include "mainwindowfixture.h"
#include "ui/mainwindow/aboutwindows.h"
#include "ui/mainwindow/sequenceplayer.h"
#include "ui/mainwindow/sequenceviews.h"
#include "ui/widgets/hdrslider.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A series of n exposures of 30 x 20 with their pictures and weight maps
// (the test's own arrays), current while the object lives.
class TinySeries
{
public:
    explicit TinySeries(int n)
    {
        for (int i = 0; i < n; ++i) {
            auto *e = new CExposure;
            e->m_strFileName = QStringLiteral("bild%1.tif").arg(i);
            pictures[i].assign(size_t(30) * 20 * 3, (unsigned short)(10000 + 20000 * i));
            weights[i].assign(size_t(30) * 20, 40000);
            corrections[i].assign(size_t(30) * 20, 0);
            e->m_pusBuffer = e->m_pusPreviewBuffer = pictures[i].data();
            e->m_pusAWeightBuffer = e->m_pusAWeightBufferPreview = weights[i].data();
            e->m_psMWeightBuffer = e->m_psMWeightBufferPreview = corrections[i].data();
            series.m_vecExposures.push_back(e);
        }
        series.m_iWidth = series.m_iPreviewWidth = 30;
        series.m_iHeight = series.m_iPreviewHeight = 20;
    }
    ~TinySeries()
    {
        for (CExposure *e : series.m_vecExposures) {
            e->m_pusBuffer = e->m_pusPreviewBuffer = e->m_pusAWeightBuffer = e->m_pusAWeightBufferPreview = nullptr;
            e->m_psMWeightBuffer = e->m_psMWeightBufferPreview = nullptr;
        }
    }
    CExposureSeries series;
    std::vector<unsigned short> pictures[3], weights[3];
    std::vector<short> corrections[3];
};

} // namespace

TEST(SequenceRules, SpeedRangeByImageCount)
{
    SPlayParam p;
    p.Reset();
    p.Init(2);
    EXPECT_FLOAT_EQ(p.fSpeedMin, 0.2f);
    EXPECT_FLOAT_EQ(p.fSpeedMax, 5.0f);
    EXPECT_FLOAT_EQ(p.fSpeedDefault, 0.8f);
    EXPECT_FLOAT_EQ(p.fSpeed, 0.8f) << "an unset speed takes the default";
    EXPECT_FLOAT_EQ(p.PercentToSpeed(0.0f), 0.2f);
    EXPECT_FLOAT_EQ(p.PercentToSpeed(1.0f), 5.0f);
    EXPECT_TRUE(p.IsDefault());
    p.fSpeed += 0.04f;
    EXPECT_TRUE(p.IsDefault()) << "within 1 % of the range";
    p.fSpeed += 0.02f;
    EXPECT_FALSE(p.IsDefault());
    p.Init(3);
    EXPECT_FLOAT_EQ(p.fSpeedMin, 0.24f);
    EXPECT_FLOAT_EQ(p.fSpeedMax, 6.0f);
    EXPECT_FLOAT_EQ(p.fSpeedDefault, 1.2f);

    EXPECT_EQ(SPlayParam::FromString(QStringLiteral("ePM_FORWARD")), SPlayParam::ePM_FORWARD);
    EXPECT_EQ(SPlayParam::FromString(QStringLiteral("epm_forward")), SPlayParam::ePM_NONE);
    EXPECT_EQ(SPlayParam::ToString(SPlayParam::EPlayMode(7)), QStringLiteral("ePM_NONE"));
}

TEST(SequenceRules, MetricPairsAndShares)
{
    TinySeries tiny(3);
    SSequenceMetric m;
    m.Init(3);
    EXPECT_EQ(m.uiCount, 511u);
    struct Case {
        float pos;
        unsigned a, b;
        float share;
    };
    for (const Case &c : {Case{0.0f, 0, 1, 0.0f}, Case{0.25f, 0, 1, 127.0f / 256.0f}, Case{0.5f, 1, 2, 0.0f},
                          Case{254.0f / 511.0f + 1e-5f, 0, 1, 254.0f / 256.0f}, Case{1.0f, 1, 2, 1.0f}}) {
        m.Update(c.pos);
        EXPECT_EQ(m.uiIdx0, c.a) << c.pos;
        EXPECT_EQ(m.uiIdx1, c.b) << c.pos;
        EXPECT_FLOAT_EQ(m.fBlend, c.share) << c.pos;
    }
}

TEST(SequenceRules, StepsTurnOrWrapAtTheEnds)
{
    SPlayParam p;
    p.Reset();
    p.Init(2);
    const float step = 0.5f * 0.001f; // two images
    p.fSpeed = 1.0f;
    p.fPosRel = 0.9f;
    p.Advance(step, 400.0f); // would reach 1.1
    EXPECT_FLOAT_EQ(p.fPosRel, 1.0f);
    EXPECT_FLOAT_EQ(p.fDirection, -1.0f);
    p.Advance(step, 2400.0f); // would reach -0.2
    EXPECT_FLOAT_EQ(p.fPosRel, 0.0f);
    EXPECT_FLOAT_EQ(p.fDirection, 1.0f);

    p.SetPlayMode(SPlayParam::ePM_FORWARD);
    p.fPosRel = 0.95f;
    p.Advance(step, 200.0f);
    EXPECT_FLOAT_EQ(p.fPosRel, 0.0f);
    p.SetPlayMode(SPlayParam::ePM_BACKWARD);
    p.fPosRel = 0.05f;
    p.Advance(step, 200.0f);
    EXPECT_FLOAT_EQ(p.fPosRel, 1.0f);
}

class SequencePlayerTest : public MainWindowTest
{
};

TEST_F(SequencePlayerTest, TicksRedrawTheFrameAtMostEvery50ms)
{
    TinySeries tiny(3);
    CSequencePlayer player;
    player.show();
    player.m_bPlay = true;
    const float start = player.m_PlayParam.fPosRel;
    int redraws = 0;
    for (int i = 0; i < 20; ++i)
        redraws += player.Tick(10.0f);
    EXPECT_EQ(redraws, 4);
    EXPECT_GT(player.m_PlayParam.fPosRel, start) << "the line moves every tick";
    player.m_pTimelineLabel->m_bDragging = true;
    const float held = player.m_PlayParam.fPosRel;
    player.Tick(100.0f);
    EXPECT_FLOAT_EQ(player.m_PlayParam.fPosRel, held) << "a drag holds the position";
    player.close();
}

TEST_F(SequencePlayerTest, TimelinePressesAndDrags)
{
    TinySeries tiny(3);
    CSequencePlayer player;
    player.show();
    CSequenceTimelineLabel *strip = player.m_pTimelineLabel;
    const QRect r = strip->m_rcImage.toRect();
    ASSERT_GT(r.width(), 10);
    QSignalSpy positions(strip, &CSequenceTimelineLabel::SigSequencePosRel);
    QTest::mousePress(strip, Qt::LeftButton, {}, QPoint(r.x() + r.width() - 1, r.center().y()));
    EXPECT_FALSE(strip->m_bDragging) << "the last column starts no drag";
    QTest::mouseRelease(strip, Qt::LeftButton, {}, QPoint(r.x() + r.width() - 1, r.center().y()));
    EXPECT_EQ(positions.count(), 0);

    QTest::mousePress(strip, Qt::LeftButton, {}, r.center());
    EXPECT_TRUE(strip->m_bDragging);
    QMouseEvent beyond(QEvent::MouseMove, QPointF(r.right() + 200, r.center().y()), QPointF(), Qt::NoButton,
                       Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(strip, &beyond);
    EXPECT_FLOAT_EQ(positions.last().at(0).toFloat(), 1.0f);
    EXPECT_FLOAT_EQ(player.m_PlayParam.fPosRel, 1.0f);
    QMouseEvent before(QEvent::MouseMove, QPointF(r.left() - 200, r.center().y()), QPointF(), Qt::NoButton,
                       Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(strip, &before);
    EXPECT_FLOAT_EQ(player.m_PlayParam.fPosRel, 0.0f);
    QTest::mouseRelease(strip, Qt::LeftButton, {}, r.center());
    EXPECT_FALSE(strip->m_bDragging);
    player.close();
}

TEST_F(SequencePlayerTest, FrameNamesAndBlendSwitch)
{
    TinySeries tiny(3);
    CSequencePlayer player;
    player.show();
    player.m_PlayParam.fPosRel = 1.0f;
    player.Update(true, true);
    EXPECT_EQ(player.m_pImageLabel->ShownFileName(), QStringLiteral("bild2.tif"));
    EXPECT_FALSE(player.m_pImageLabel->pixmap().isNull());

    // Without blending the frame switches from the first to the second
    // image at the share 0.5.
    player.m_pBlendButton->setChecked(false);
    player.m_PlayParam.fWeightBlend = 0.0f;
    auto centre = [&] {
        const QImage frame = player.m_pImageLabel->pixmap().toImage();
        return qRed(frame.pixel(frame.width() / 2, frame.height() / 2));
    };
    player.m_PlayParam.fPosRel = 127.0f / 511.0f + 1e-5f; // share 127/256
    player.Update(false, true);
    const int first = centre();
    EXPECT_EQ(player.m_pImageLabel->ShownFileName(), QStringLiteral("bild0.tif"));
    player.m_PlayParam.fPosRel = 128.0f / 511.0f + 1e-5f; // share 0.5
    player.Update(false, true);
    EXPECT_EQ(player.m_pImageLabel->ShownFileName(), QStringLiteral("bild1.tif"));
    EXPECT_GT(centre(), first);
    player.close();
}

TEST_F(SequencePlayerTest, ReopeningKeepsSettingsAndAClearBringsDefaults)
{
    TinySeries tiny(2);
    CSequencePlayer player;
    player.show();
    player.m_pModeButtons[1]->click();
    player.m_pSpeedSlider->SetValueInt(100);
    player.OnSpeedUpdated();
    player.OnPlay();
    player.close();
    player.show();
    EXPECT_EQ(player.m_PlayParam.eMode, SPlayParam::ePM_FORWARD);
    EXPECT_FLOAT_EQ(player.m_PlayParam.fSpeed, 5.0f);
    EXPECT_FALSE(player.m_bPlay) << "opens paused";
    EXPECT_TRUE(player.m_pDefaultButton->isEnabled());
    player.close();
    player.Clear();
    player.show();
    EXPECT_EQ(player.m_PlayParam.eMode, SPlayParam::ePM_PINGPONG);
    EXPECT_FLOAT_EQ(player.m_PlayParam.fSpeed, 0.8f);
    EXPECT_FALSE(player.m_pDefaultButton->isEnabled());
    player.close();
}

TEST_F(SequencePlayerTest, NarrowSeriesShowsTheGroundAndOneImageNothing)
{
    {
        TinySeries tiny(2);
        tiny.series.m_iWidth = tiny.series.m_iPreviewWidth = 1;
        tiny.series.m_iHeight = tiny.series.m_iPreviewHeight = 600;
        CSequencePlayer player;
        player.show();
        EXPECT_FALSE(player.m_pTimelineLabel->pixmap().isNull()) << "grey ground under the line";
        player.close();
    }
    TinySeries one(1);
    CSequencePlayer player;
    player.show();
    EXPECT_FALSE(player.m_Metric.IsValid());
    EXPECT_TRUE(player.m_pImageLabel->pixmap().isNull());
    player.m_bPlay = true;
    player.Tick(500.0f);
    EXPECT_FLOAT_EQ(player.m_PlayParam.fPosRel, 0.0f);
    player.close();
}

TEST(AboutWindows, GradientButtonsAndVersionHeading)
{
    HDRGradientWindow gradients;
    EXPECT_EQ(gradients.m_pGradientButtons[0]->objectName(), QStringLiteral("Gradient00"));
    EXPECT_EQ(gradients.m_pGradientButtons[55]->objectName(), QStringLiteral("Gradient55"));
    gradients.show();
    gradients.m_pGradientButtons[8]->click();
    EXPECT_EQ(gradients.m_iSelected, 8);
    EXPECT_FALSE(gradients.isVisible());
    gradients.show();
    EXPECT_EQ(gradients.m_iSelected, -1);
    gradients.m_pCloseButton->click();
    EXPECT_EQ(gradients.m_iSelected, -1);

    EXPECT_TRUE(HDRAboutWindow::VersionText(QString())
                    .startsWith(QStringLiteral("<H4>VERSION_NAME TAVIN TAVIN VERSION_PRO - V2.27.02713 - ")));
    EXPECT_FALSE(HDRAboutWindow::VersionText(QString()).contains(QStringLiteral("CODE_HOMEPAGEURL")));
}
