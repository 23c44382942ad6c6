// The benchmark window: report and rating, the timed kernel programme with an
// injected clock and a recording kernel seam, the speedometer, leaving, and
// the embedded pictures.
#include "ui/batch/batchhost.h"
#include "ui/batch/benchmarkwindow.h"

#include "MP_tables.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTimer>

#include <cmath>
#include <string>
#include <vector>

namespace {

class UsageHost : public NullBatchHost
{
public:
    UsageHost() { SetBatchHost(this); }
    ~UsageHost() override { SetBatchHost(nullptr); }
    QString SystemText() const override { return QStringLiteral("Testsystem (x64 Client)"); }
    void OnlineStatisticCallCounter(const QString &event) override { events << event; }
    QStringList events;
};

struct Call {
    std::string name;
    float p[6][8];
    float quality;
    int kernelOutput;
};

// A shown window whose clock and kernels the test drives; the run timer is
// stopped so that only the test ticks.
struct Bench {
    Bench()
    {
        window.SetClock([this] { return now; });
        window.SetKernelRunner([this](const char *name, unsigned short *, MP_Params *params) {
            Call c{name, {}, MP_UI_GetCalculationQuality(), MP_UI_GetShowExecuteKernelOutput()};
            for (int s = 0; s < 6; ++s)
                for (int i = 0; i < 8; ++i)
                    c.p[s][i] = params->p[s][i];
            calls.push_back(c);
        });
        window.show();
        window.Timer()->stop();
        calls.clear();
    }
    std::vector<std::string> tick(double t)
    {
        calls.clear();
        now = t;
        window.calcView();
        std::vector<std::string> names;
        for (const Call &c : calls)
            names.push_back(c.name);
        return names;
    }

    UsageHost host;
    double now = 0.0;
    std::vector<Call> calls;
    HDRBenchmarkWindow window;
};

using Names = std::vector<std::string>;

} // namespace

TEST(BenchmarkReport, HundredMillisecondTicksScoreAbout329WithOneStar)
{
    UsageHost host;
    HDRBenchmarkWindow window;
    for (int k = 0; k < 5; ++k)
        window.SetTally(k, 10.0f, 1000.0f);
    EXPECT_NEAR(HDRBenchmarkWindow::PhaseRate(10.0f, 1000.0f), 6.71f, 0.005f);

    window.SetElapsedTime(12000.0);
    window.SetText();
    EXPECT_TRUE(window.Report().contains(QStringLiteral("  6.71 Megapixel/Sekunde")));
    // The running phase in the scheme's red (the default scheme is a dark one).
    EXPECT_TRUE(window.Report().contains(QStringLiteral("<font color=\"#ff9f9f\">  6.71")));
    EXPECT_EQ(window.Report().count(QStringLiteral("#ff9f9f")), 1);
    EXPECT_FALSE(window.Report().contains(QStringLiteral("Ihr Ergebnis")));
    EXPECT_TRUE(window.Report().contains(QStringLiteral("Testsystem (x64 Client) - ")));

    // Exactly 25000 ms shows no result yet.
    window.SetElapsedTime(25000.0);
    window.SetText();
    EXPECT_FALSE(window.Report().contains(QStringLiteral("Ihr Ergebnis")));
    EXPECT_TRUE(host.events.isEmpty());

    window.SetElapsedTime(25000.5);
    window.SetText();
    const QString &r = window.Report();
    EXPECT_TRUE(r.contains(QStringLiteral("   329  VERSION_NAME TAVIN-Marks"))) << r.toStdString();
    EXPECT_TRUE(r.contains(QStringLiteral("<img src=\":images/Star100.png\"><img src=\":images/Star000.png\">"
                                          "<img src=\":images/Star000.png\"><img src=\":images/Star000.png\">"
                                          "<img src=\":images/Star000.png\"> (1/5)<br/>")));
    EXPECT_TRUE(r.endsWith(QStringLiteral("</font></center>")));
    EXPECT_EQ(host.events, QStringList({"0581_BenchmarkFinished", "0583_Benchmark_to00500pts"}));

    // Events once per run.
    window.SetText();
    EXPECT_EQ(host.events.size(), 2);
}

TEST(BenchmarkReport, RatingRowsAndUsageBandsAtTheirBounds)
{
    struct Case {
        float score;
        float stars;
        const char *text;
        const char *event;
    } cases[] = {
        {0.0f, 1.0f, " (1/5)", "0583_Benchmark_to00500pts"},
        {500.0f, 1.0f, " (1/5)", "0583_Benchmark_to00500pts"},
        {999.0f, 1.0f, " (1/5)", "0584_Benchmark_to01000pts"},
        {1000.0f, 1.25f, " (1.25/5)", "0584_Benchmark_to01000pts"},
        {4300.0f, 2.75f, " (2.75/5)", "0589_Benchmark_to05000pts"},
        {15999.0f, 4.75f, " (4.75/5)", "0594_Benchmark_to20000pts"},
        {16000.0f, 5.0f, " (5/5)", "0594_Benchmark_to20000pts"},
        {25000.0f, 5.0f, " (5/5)", "0595_Benchmark_to25000pts"},
        {25001.0f, 5.0f, " (5/5)", "0596_Benchmark_MOREpts"},
    };
    for (const Case &c : cases) {
        const SBenchmarkRating rating = HDRBenchmarkWindow::Rating(c.score);
        EXPECT_EQ(rating.fStars, c.stars) << c.score;
        EXPECT_STREQ(rating.szText, c.text) << c.score;
        EXPECT_STREQ(HDRBenchmarkWindow::UsageEvent(c.score), c.event) << c.score;
    }
    const float none[5][2] = {};
    EXPECT_EQ(HDRBenchmarkWindow::Score(none), 0.0f);
}

TEST(BenchmarkReport, FractionalStarIsDrawnAfterTheFullOnes)
{
    // 5 phases of 7.3 ms ticks: a score between 4300 and 5200 (2.75 stars).
    UsageHost host;
    HDRBenchmarkWindow window;
    float tally[5][2];
    for (int k = 0; k < 5; ++k) {
        tally[k][0] = 1.0f;
        tally[k][1] = 7.3f;
        window.SetTally(k, 1.0f, 7.3f);
    }
    const float score = HDRBenchmarkWindow::Score(tally);
    ASSERT_GE(score, 4300.0f);
    ASSERT_LT(score, 5200.0f);
    window.SetElapsedTime(26000.0);
    window.SetText();
    EXPECT_TRUE(window.Report().contains(
        QStringLiteral("<img src=\":images/Star100.png\"><img src=\":images/Star100.png\">"
                       "<img src=\":images/Star075.png\"><img src=\":images/Star000.png\">"
                       "<img src=\":images/Star000.png\"> (2.75/5)")));
    EXPECT_EQ(host.events, QStringList({"0581_BenchmarkFinished", "0589_Benchmark_to05000pts"}));
}

TEST(BenchmarkRun, PhasesRunTheirKernelsAndBoundariesRunNothing)
{
    Bench b;
    EXPECT_EQ(b.window.Tally(0, 0), 0.0f); // the first tick at t = 0 counts nowhere

    EXPECT_EQ(b.tick(1000.0), Names({"MP_calcPixelDeNoiseLumHD"}));
    EXPECT_EQ(b.window.Tally(0, 0), 1.0f);
    EXPECT_FLOAT_EQ(b.calls[0].p[0][0], 0.9f);
    EXPECT_FLOAT_EQ(b.calls[0].p[4][7], 0.5f + 0.45f * std::sin(float(1000.0 * 0.0015)));
    EXPECT_FLOAT_EQ(b.calls[0].p[3][1], 100.0f);

    for (double boundary : {5000.0, 10000.0, 25000.0}) {
        EXPECT_TRUE(b.tick(boundary).empty()) << boundary;
    }
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(b.window.Tally(k, 0), k == 0 ? 1.0f : 0.0f) << k;

    EXPECT_EQ(b.tick(7000.0), Names({"MP_calcPixelDeNoiseFlatten", "MP_calcPixelDeNoiseBanding"}));
    const float centreX = 0.5f + 0.45f * std::sin(float(7000.0 * 0.0015));
    for (const Call &c : b.calls) {
        const float band[8] = {1.0f, 0.25f, 0.75f, 1.0f, 1.0f, 1.0f, centreX, 0.5f};
        for (int i = 0; i < 8; ++i)
            EXPECT_FLOAT_EQ(c.p[4][i], band[i]) << c.name << " " << i;
        EXPECT_FLOAT_EQ(c.p[2][7], 1.0f);
        EXPECT_EQ(c.quality, 0.25f);
        EXPECT_EQ(c.kernelOutput, 0);
    }
    EXPECT_EQ(b.window.ViewOffsetTarget(), 512.0f);
    EXPECT_EQ(b.window.Tally(1, 0), 1.0f);

    EXPECT_EQ(b.tick(17000.0), Names({"MP_calcPixelDeNoiseMedian"}));
    EXPECT_FLOAT_EQ(b.calls[0].p[1][7], 1.0f); // the curve in slot 1
    EXPECT_FLOAT_EQ(b.calls[0].p[3][1], 0.25f); // the vertical band in slot 3
    EXPECT_EQ(b.tick(21000.0), Names({"MP_calcPixelDeNoiseColor", "MP_calcPixelDeNoiseLumHD",
                                      "MP_calcPixelDeNoiseFlatten", "MP_calcPixelmanualbwpoint"}));
    EXPECT_FLOAT_EQ(b.calls[3].p[3][1], 0.75f);

    // Closing animation: not tallied, view follows the cosine exactly.
    EXPECT_EQ(b.tick(30000.0), Names({"MP_calcPixelRotate", "MP_calcPixelWarp"}));
    const float offset = 2047.0f * (0.5f * std::cos(float(5000.0 * 0.000057)) + 0.5f);
    EXPECT_FLOAT_EQ(b.window.ViewOffset(), offset);
    EXPECT_FLOAT_EQ(b.window.ViewOffsetTarget(), offset);
    EXPECT_FLOAT_EQ(b.calls[0].p[2][0], 0.1f * std::sin(float(30000.0 * 0.00043)) + 0.2f + 0.1f);
    EXPECT_EQ(b.calls[0].p[5][0], 0.0f);
    EXPECT_FLOAT_EQ(b.calls[1].p[2][1], 0.5f + 0.35f * std::cos(float(30000.0 * 0.00063)));
    float counted = 0.0f;
    for (int k = 0; k < 5; ++k)
        counted += b.window.Tally(k, 0);
    EXPECT_EQ(counted, 4.0f);
}

TEST(BenchmarkRun, TickRestoresEngineSettings)
{
    const float quality = MP_UI_GetCalculationQuality();
    const float rate = MP_UI_GetKernelSampleRate();
    const float exponent = MP_UI_GetKernelExponent();
    const int adaptive = MP_UI_GetAdaptiveLumPerPixelMode();
    const int output = MP_UI_GetShowExecuteKernelOutput();
    MP_UI_SetCalculationQuality(0.7f);
    MP_UI_SetKernelSampleRate(0.9f);
    MP_UI_SetKernelExponent(2.0f);
    MP_UI_SetAdaptiveLumPerPixelMode(1);
    MP_UI_SetShowExecuteKernelOutput(0);
    {
        Bench b;
        b.tick(1000.0);
        b.tick(30000.0);
    }
    EXPECT_EQ(MP_UI_GetCalculationQuality(), 0.7f);
    EXPECT_EQ(MP_UI_GetKernelSampleRate(), 0.9f);
    EXPECT_EQ(MP_UI_GetKernelExponent(), 2.0f);
    EXPECT_EQ(MP_UI_GetAdaptiveLumPerPixelMode(), 1);
    EXPECT_EQ(MP_UI_GetShowExecuteKernelOutput(), 0);
    MP_UI_SetCalculationQuality(quality);
    MP_UI_SetKernelSampleRate(rate);
    MP_UI_SetKernelExponent(exponent);
    MP_UI_SetAdaptiveLumPerPixelMode(adaptive);
    MP_UI_SetShowExecuteKernelOutput(output);
}

TEST(BenchmarkRun, LeavingBeforeTheResultCancelsOnceAndAfterItSendsNothing)
{
    Bench b;
    b.tick(3000.0);
    b.window.exitClicked();
    EXPECT_FALSE(b.window.isVisible());
    EXPECT_EQ(b.window.Timer(), nullptr);
    EXPECT_EQ(b.window.Label()->m_fNeedleAngle, -120.0f);
    b.window.CloseControlled(); // already gone: nothing more
    EXPECT_EQ(b.host.events, QStringList({"0582_BenchmarkCancelled"}));

    // A new run starts from zero and finishes.
    b.now = 100000.0;
    b.window.show();
    b.window.Timer()->stop();
    EXPECT_EQ(b.window.Tally(0, 0), 0.0f);
    EXPECT_EQ(b.window.ViewOffset(), 0.0f);
    b.tick(126000.0);
    EXPECT_TRUE(b.window.Finished());
    b.window.CloseControlled();
    EXPECT_EQ(b.host.events, QStringList({"0582_BenchmarkCancelled", "0581_BenchmarkFinished",
                                          "0583_Benchmark_to00500pts"}));
}

TEST(BenchmarkView, NeedleAimsAtTheTickRate)
{
    Bench b;
    b.window.Label()->m_fTickTime = 1000.0f;
    b.window.Label()->m_fNeedleAngle = -120.0f;
    b.window.Label()->grab();
    EXPECT_NEAR(b.window.Label()->m_fNeedleTarget, -96.90f, 0.01f);
    EXPECT_NEAR(b.window.Label()->m_fNeedleAngle, -120.0f + 23.10f * 0.075f, 0.01f);
    EXPECT_TRUE(std::isfinite(benchmarkQLabel::NeedleTarget(0.0f)));
}

TEST(BenchmarkView, EmbeddedPicturesAndReportImagesResolve)
{
    Bench b;
    EXPECT_EQ(QImage(QStringLiteral(":/images/Benchmark1.png")).size(), QSize(2560, 512));
    EXPECT_EQ(b.window.Label()->m_imgDial.size(), QSize(63, 63));
    for (const char *star : {"Star000", "Star025", "Star050", "Star075", "Star100"}) {
        const QVariant res = b.window.ReportBrowser()->loadResource(
            QTextDocument::ImageResource, QUrl(QStringLiteral(":images/%1.png").arg(QLatin1String(star))));
        QImage img;
        img.loadFromData(res.toByteArray());
        if (img.isNull())
            img = res.value<QImage>();
        EXPECT_EQ(img.size(), QSize(16, 16)) << star;
    }
    // The first tick filled the view from the scene.
    EXPECT_FALSE(b.window.Label()->pixmap().isNull());
}

TEST(BenchmarkRun, RealKernelsRunOnTheWorkBuffer)
{
    MP_UI_Init("", 2);
    MP_UI_SetShowExecuteKernelOutput(0);
    UsageHost host;
    HDRBenchmarkWindow window;
    double now = 0.0;
    window.SetClock([&] { return now; });
    window.show();
    window.Timer()->stop();
    const QImage before = window.Label()->pixmap().toImage();
    now = 1000.0;
    window.calcView();
    EXPECT_EQ(window.Tally(0, 0), 1.0f);
    EXPECT_NE(window.Label()->pixmap().toImage(), before);
    window.CloseControlled();
}
