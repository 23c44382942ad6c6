// The series calculations on real small pictures (with the stack run and
// the fusion replaced by recorders) and the previews: ranges, progress,
// superseded preview runs and the empty list.
#include "core/options.h"
#include "document/exposure.h"
#include "stack/postprocessing.h"

#include "batchfiles.h"
#include "batchwindowtest.h"
#include "fakebatchhost.h"
#include "ui/widgets/fakewidgethost.h"

#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct Recorders {
    QStringList messages;
    QList<CExposureSeries *> processed;
    Recorders()
    {
        SetBatchMessageSink([this](const QString &text, int type, float progress) {
            if (progress < 0.0f)
                messages << QString::number(type) + QLatin1Char(':') + text;
        });
        SetStackRunner([this](CPostProcessing *, CExposureSeries *series, bool) { processed << series; });
    }
    ~Recorders()
    {
        SetBatchMessageSink({});
        SetStackRunner({});
        SetFusionRunner({});
    }
};

} // namespace

TEST(BatchCalc, FusionOfOneImageAndMissingFiles)
{
    FakeBatchHost host;
    Recorders r;
    QTemporaryDir dir;
    writePicture(dir.path() + "/one.png", 300, 300);
    bool fused = false;
    SetFusionRunner([&](MP_HDR_DATA *data) {
        fused = true;
        EXPECT_NE(data->source[0], nullptr);
        EXPECT_EQ(data->source[1], nullptr);
        EXPECT_EQ(data->master, data->source[0]);
        EXPECT_EQ(data->sizex, 300);
        EXPECT_FLOAT_EQ(data->fusionparameter, 0.5f);
        EXPECT_NE(data->fibitmap, nullptr);
    });
    CBatchSeriesJob job;
    job.m_vecFiles = {SExposure{dir.path() + "/one.png", nullptr, -1.0f}};
    job.m_strTitle = "one_png";
    COptions::getInstance()->m_bPreviewMode = false;
    FIBITMAP *bitmap = job.Calculate32BitHDR(TakeCalcSnapshot(true, 1, 0));
    ASSERT_NE(bitmap, nullptr);
    EXPECT_TRUE(fused);
    EXPECT_EQ(FreeImage_GetImageType(bitmap), FIT_RGBF);
    EXPECT_EQ(FreeImage_GetWidth(bitmap), 300u);
    FreeImage_Unload(bitmap);
    EXPECT_TRUE(COptions::getInstance()->m_bPreviewMode);
    EXPECT_TRUE(job.Series()->IsBatch());

    // A moved file: a notice and nothing to save, preview mode back on.
    COptions::getInstance()->m_bPreviewMode = false;
    r.messages.clear();
    job.m_vecFiles = {SExposure{dir.path() + "/moved.png", nullptr, -1.0f}};
    int w = 0, h = 0;
    QString master;
    EXPECT_EQ(job.CalculateResult(TakeCalcSnapshot(true, 1, 0), &w, &h, &master), nullptr);
    EXPECT_TRUE(r.messages.contains("1:Belichtungsreihe konnte nicht geladen werden.")) << r.messages.join("|").toStdString();
    EXPECT_TRUE(COptions::getInstance()->m_bPreviewMode);
    COptions::getInstance()->m_bPreviewMode = false;
    EXPECT_EQ(job.Calculate32BitHDR(TakeCalcSnapshot(true, 1, 0)), nullptr);
    EXPECT_TRUE(COptions::getInstance()->m_bPreviewMode);
}

TEST(BatchPreviews, RangeProgressAndSupersededRuns)
{
    FakeWidgetHost widgets;
    FakeBatchHost host;
    Recorders r;
    host.tiles = {SBatchPresetTile{"P", true, false}};
    host.tileStacks[0] = std::make_shared<CPostProcessing>();
    QTemporaryDir dir;
    for (int i = 0; i < 4; ++i)
        writePicture(dir.path() + QString("/p%1.png").arg(i), 260, 260, 40 * i);
    HDRBatchWindow w(nullptr);
    BatchWindowTest t(w);
    w.show();
    t.automatik()->click(); // the chosen preset, so every preview runs the recorder
    t.source()->setText(dir.path());
    ASSERT_TRUE(t.waitForScan());
    ASSERT_EQ(w.NumSlots(), 4);

    r.processed.clear();
    QList<int> values;
    QObject::connect(t.bar(), &QProgressBar::valueChanged, [&](int v) { values << v; });
    t.startPreviews(3, -1, false);
    ASSERT_TRUE(t.waitFor([&] { return w.PreviewsDone(); }));
    EXPECT_EQ(r.processed, QList<CExposureSeries *>{w.SeriesWidget(3)->Series()});
    // Single precision: 80 + 19.999999 * 1 / 4 rounds to 85.
    EXPECT_EQ(values, (QList<int>{85, 90, 95, 100}));

    // Two quick changes: the first run's requests and end notice are ignored.
    r.processed.clear();
    t.startPreviews(-1, -1, false);
    t.startPreviews(-1, -1, false);
    ASSERT_TRUE(t.waitFor([&] { return w.PreviewsDone(); }));
    t.waitFor([] { return false; }, 50);
    EXPECT_EQ(r.processed.size(), 4);
    w.close();
}

TEST(BatchPreviews, EmptyListIsDoneAtOnce)
{
    FakeWidgetHost widgets;
    FakeBatchHost host;
    HDRBatchWindow w(nullptr);
    BatchWindowTest t(w);
    t.startButton()->setEnabled(false);
    t.bar()->setValue(50);
    t.startPreviews(-1, -1, true);
    EXPECT_EQ(t.status()->text(), "Der Quellordner enthält keine Bilddateien.");
    EXPECT_EQ(t.bar()->value(), 0);
    EXPECT_TRUE(t.startButton()->isEnabled());
    EXPECT_EQ(t.startButton()->text(), "Starten");
    EXPECT_TRUE(w.PreviewsDone());
}
