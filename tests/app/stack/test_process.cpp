// Running an operator stack: buffer preparation, the run split of the
// luminance denoise kernels, progress spans, the tone-mapping sequence,
// inactive stacks, preset round trip and the mended failure paths.
#include "app/processing_fixture.h"

#include "core/hdrprogresswindow.h"
#include "core/progressservices.h"

#include "MP_kernels.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>

#include <cmath>
#include <regex>

using namespace ProcessingTest;

namespace {

int countMatches(const std::string &text, const std::string &pattern)
{
    const std::regex re(pattern);
    return (int)std::distance(std::sregex_iterator(text.begin(), text.end(), re), std::sregex_iterator());
}

class ProcessRun : public Fixture
{
};

TEST_F(ProcessRun, LumHDMainRunSplitsIntoTwoRunsWithTwoTimingLines)
{
    stubs.bind("MP_calcPixelDeNoiseLumHD");
    auto img = TestPicture::natural(120, 80, 7);
    prepare(img);
    CPostProcessing stack;
    stack.m_vecOperators.push_back(lumHD(0.6f, 0.4f, 3.0f, 70.0f));

    MP_UI_SetShowExecuteKernelOutput(1);
    testing::internal::CaptureStdout();
    stack.Process(1200, 800, false);
    const std::string out = testing::internal::GetCapturedStdout();

    const auto runs = callsOf("MP_calcPixelDeNoiseLumHD");
    ASSERT_EQ(runs.size(), 2u);
    // First run: full strength, no blend, three quarters of the span.
    EXPECT_FLOAT_EQ(runs[0].params->p[0][0], 0.6f);
    EXPECT_FLOAT_EQ(runs[0].params->p[1][0], 0.4f);
    EXPECT_FLOAT_EQ(runs[0].params->p[3][0], 0.0f);
    EXPECT_FLOAT_EQ(runs[0].params->p[3][1], 100.0f);
    EXPECT_EQ(runs[0].category, 5);
    EXPECT_FLOAT_EQ(runs[0].start, 0.0f);
    EXPECT_FLOAT_EQ(runs[0].span, 0.75f);
    // Second run: a third of the strength, half the quality, the operator's blend.
    EXPECT_FLOAT_EQ(runs[1].params->p[0][0], 0.6f * 0.33333f);
    EXPECT_FLOAT_EQ(runs[1].params->p[1][0], 0.2f);
    EXPECT_FLOAT_EQ(runs[1].params->p[3][0], 3.0f);
    EXPECT_FLOAT_EQ(runs[1].params->p[3][1], 70.0f);
    EXPECT_FLOAT_EQ(runs[1].start, 0.75f);
    EXPECT_FLOAT_EQ(runs[1].span, 0.25f);
    // Header of the record: scaling factor from the full size to the buffer.
    EXPECT_FLOAT_EQ(runs[0].params->previewscalingfactor, 0.1f);
    EXPECT_EQ(runs[0].params->depthmapwidth, 1);
    EXPECT_EQ(runs[0].params->depthmapheight, 1);

    EXPECT_EQ(countMatches(out, R"(ms MP_calcPixelDeNoiseLumHD/CPU/komplett\(\d+,500\),Err:0)"), 2) << out;
    EXPECT_EQ(countMatches(out, R"(\n?BEGIN\n)"), 1);
    EXPECT_EQ(countMatches(out, R"(END\n)"), 1);
    EXPECT_EQ(countMatches(out, R"( ms Process\(\)\n)"), 1);
    EXPECT_LT(out.find("BEGIN"), out.find("Post-Processing ----"));
    EXPECT_FALSE(MP_UI_GetIsCalculatingMode());
    EXPECT_EQ(host.changeCounter, 1);
}

TEST_F(ProcessRun, ThumbnailRunHasReducedSizeAndOneKernelLine)
{
    stubs.bind("MP_calcPixelDeNoiseLumHD");
    auto img = TestPicture::natural(300, 200, 3);
    prepare(img, true, QSize(150, 150));
    ASSERT_EQ(CPostProcessing::GetPreviewBufferSize(), QSize(150, 100));
    CPostProcessing stack;
    stack.m_vecOperators.push_back(lumHD(0.6f, 0.4f, 3.0f, 70.0f));
    stack.m_bChanged = true;

    MP_UI_SetShowExecuteKernelOutput(1);
    testing::internal::CaptureStdout();
    stack.Process(300, 200, true);
    const std::string out = testing::internal::GetCapturedStdout();

    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].width, 150u);
    EXPECT_EQ(calls[0].height, 100u);
    EXPECT_FLOAT_EQ(calls[0].params->p[0][0], 0.6f) << "the operator's own values";
    EXPECT_FLOAT_EQ(calls[0].params->p[3][0], 3.0f);
    EXPECT_EQ(calls[0].category, -1);
    EXPECT_FLOAT_EQ(calls[0].start, 0.0f);
    EXPECT_FLOAT_EQ(calls[0].span, 0.0f);
    EXPECT_EQ(countMatches(out, "MP_calcPixelDeNoiseLumHD/CPU"), 1);
    EXPECT_EQ(out.find("BEGIN"), std::string::npos);
    EXPECT_EQ(host.changeCounter, 0) << "a thumbnail run touches no window";
    EXPECT_TRUE(stack.m_bChanged);
}

TEST_F(ProcessRun, InactiveStackReturnsThePreparedSourceUnchanged)
{
    stubs.bind("MP_calcPixelDeNoiseLumHD");
    stubs.bind("MP_calcPixelSharpen");
    auto img = TestPicture::natural(96, 64, 11);
    prepare(img);
    CPostProcessing stack;
    stack.m_vecOperators.push_back(lumHD(0.6f, 0.4f, 0.0f, 100.0f));
    stack.m_vecOperators.push_back(makeOperator("MP_calcPixelSharpen", {slider(0.5f), flatCurve(), combo(0, 100)}));
    for (SOperator &op : stack.m_vecOperators)
        op.bActive = false;
    stack.Process(96, 64, false);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(mainBuffer(), img.data);
}

TEST_F(ProcessRun, PresetWrittenAndReadBackProcessesIdentically)
{
    stubs.bind("MP_calcPixelDeNoiseLumHD");
    stubs.bind("MP_calcPixelSharpen");
    CPostProcessing stack;
    stack.m_vecOperators.push_back(lumHD(0.625f, 0.375f, 2.0f, 80.0f));
    stack.m_vecOperators.push_back(makeOperator("MP_calcPixelSharpen", {slider(0.25f), flatCurve(), combo(0, 100)}));
    stack.m_vecOperators.push_back(lumHD(0.5f, 0.5f, 0.0f, 100.0f));
    stack.m_vecOperators.back().bActive = false;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tavinpp_roundtrip.ini"));
    ASSERT_TRUE(stack.ToSettings(path, true));
    CPostProcessing readBack;
    readBack.SetSettingsPath(path);
    ASSERT_TRUE(readBack.FromSettings());
    ASSERT_EQ(readBack.m_vecOperators.size(), 3);

    auto img = TestPicture::flatNoisy(80, 60, 20000, 1500.0f, 5);
    prepare(img);
    stack.Process(80, 60, false);
    const auto first = mainBuffer();
    prepare(img);
    readBack.Process(80, 60, false);
    EXPECT_EQ(mainBuffer(), first);
    EXPECT_NE(first, img.data);
}

TEST_F(ProcessRun, ProgressSpansWithPrePassAndTwoOperators)
{
    stubs.bind("MP_calcPixelLocalContrast");
    stubs.bind("MP_calcPixelSharpen");
    auto img = TestPicture::natural(64, 48, 2);
    prepare(img);
    CPostProcessing stack;
    stack.m_vecOperators.push_back(makeOperator("MP_calcPixelSharpen", {slider(0.5f), flatCurve(), combo(0, 100)}));
    stack.m_vecOperators.push_back(makeOperator("MP_calcPixelSharpen", {slider(0.4f), flatCurve(), combo(0, 100)}));
    stack.m_vecOperators.back().iprecalcSmooth = 1;
    stack.Process(64, 48, false);

    const std::vector<std::string> order = {"MP_calcPixelSharpen", "MP_calcPixelLocalContrast", "MP_calcPixelSharpen"};
    ASSERT_EQ(kernelOrder(), order);
    EXPECT_FLOAT_EQ(calls[0].start, 0.0f);
    EXPECT_FLOAT_EQ(calls[0].span, 0.5f);
    // Pre-pass of operator 1: start 1/2, span 0.5/2; its main pass (k + 0.5)/n, 0.5/n.
    EXPECT_FLOAT_EQ(calls[1].start, 0.5f);
    EXPECT_FLOAT_EQ(calls[1].span, 0.25f);
    EXPECT_FLOAT_EQ(calls[1].params->p[0][0], 0.05f);
    EXPECT_FLOAT_EQ(calls[1].params->p[2][9], 0.8f);
    EXPECT_FLOAT_EQ(calls[2].start, 0.75f);
    EXPECT_FLOAT_EQ(calls[2].span, 0.25f);
    EXPECT_FLOAT_EQ(calls[2].params->p[0][0], 0.4f);
}

TEST_F(ProcessRun, IterativeDenoiseRunCount)
{
    struct Case {
        float strength, iterations;
        size_t runs;
    };
    const Case cases[] = {{0.01f, 1.0f, 67}, {0.001f, 1.0f, 1}, {0.5f, 0.0f, 1}};
    stubs.bind("MP_calcPixelDeNoiseLumIterHD");
    for (const Case &c : cases) {
        calls.clear();
        auto img = TestPicture::natural(64, 48, 4);
        prepare(img);
        CPostProcessing stack;
        stack.m_vecOperators.push_back(makeOperator(
            "MP_calcPixelDeNoiseLumIterHD",
            {slider(c.strength), slider(0.6f), slider(c.iterations), flatCurve(), combo(4, 90), geometry()}));
        stack.Process(64, 48, false);
        ASSERT_EQ(calls.size(), c.runs) << c.strength;
        const Call &last = calls.back();
        EXPECT_FLOAT_EQ(last.params->p[4][0], 4.0f) << "only the last run blends";
        EXPECT_FLOAT_EQ(last.span, 1.0f / (float)(c.runs + 1));
        if (c.runs > 1) {
            EXPECT_FLOAT_EQ(calls[0].params->p[4][0], 0.0f);
            EXPECT_FLOAT_EQ(calls[0].params->p[4][1], 100.0f);
            EXPECT_FLOAT_EQ(calls[1].params->p[0][0], c.strength * 0.9659f);
            EXPECT_FLOAT_EQ(calls[1].params->p[1][0], 0.3f);
        }
    }
}

TEST_F(ProcessRun, UltraDenoiseFinishesWithTheHDKernel)
{
    stubs.bind("MP_calcPixelDeNoiseLumUHD");
    stubs.bind("MP_calcPixelDeNoiseLumHD");
    auto img = TestPicture::natural(64, 48, 4);
    prepare(img);
    CPostProcessing stack;
    stack.m_vecOperators.push_back(lumHD(0.9f, 0.2f, 1.0f, 50.0f, "MP_calcPixelDeNoiseLumUHD"));
    stack.Process(64, 48, false);
    const std::vector<std::string> order = {"MP_calcPixelDeNoiseLumUHD", "MP_calcPixelDeNoiseLumHD"};
    ASSERT_EQ(kernelOrder(), order);
    EXPECT_FLOAT_EQ(calls[0].params->p[3][1], 100.0f);
    EXPECT_FLOAT_EQ(calls[1].params->p[0][0], 0.9f * 0.33333f);
    EXPECT_FLOAT_EQ(calls[1].params->p[1][0], 0.75f * 0.2f + 0.25f);
    EXPECT_FLOAT_EQ(calls[1].params->p[3][1], 50.0f);
}

TEST_F(ProcessRun, ToneMappingSequenceFillsItsUnits)
{
    stubs.bind("MP_calcPixelRetinex");
    stubs.bind("MP_calcPixelSubSharpen");
    stubs.bind("MP_calcPixelSubDeNoiseAverage");
    MP_UI_SetTM3dIterations(1);
    MP_UI_SetTonemappingMultipleMode(1);
    MP_UI_SetAdaptiveLumPerPixelMode(3);
    auto img = TestPicture::natural(64, 48, 4);
    prepare(img);
    CPostProcessing stack;
    SParameter seven = geometry();
    seven.pfValues[5] = 0.7f;
    stack.m_vecOperators.push_back(makeOperator(
        "MP_calcPixelRetinex", {slider(0.5f), slider(0.5f), slider(0.5f), slider(0.3f), slider(0.6f), slider(0.5f),
                                combo(0, 100), seven}));
    stack.Process(64, 48, false);

    const std::vector<std::string> order = {"MP_calcPixelRetinex", "MP_calcPixelRetinex", "MP_calcPixelSubSharpen",
                                            "MP_calcPixelSubDeNoiseAverage", "MP_calcPixelSubSharpen"};
    ASSERT_EQ(kernelOrder(), order);
    const float unit = 1.0f / 23.0f; // units = 2t + 21
    EXPECT_FLOAT_EQ(calls[0].span, 19.0f * unit);
    EXPECT_FLOAT_EQ(calls[0].params->p[1][0], 0.5f * 0.5f + 0.5f * std::pow(0.5f, 2.71f));
    EXPECT_FLOAT_EQ(calls[1].start, 19.0f * unit);
    EXPECT_FLOAT_EQ(calls[1].params->p[0][0], 0.0f);
    EXPECT_FLOAT_EQ(calls[1].params->p[7][5], 0.7f);
    EXPECT_FLOAT_EQ(calls[2].start, 20.0f * unit);
    EXPECT_FLOAT_EQ(calls[2].params->p[0][0], 0.6f) << "the larger of rows 3 and 4";
    EXPECT_FLOAT_EQ(calls[2].params->p[2][5], 0.7f);
    EXPECT_FLOAT_EQ(calls[3].start, 21.0f * unit);
    EXPECT_FLOAT_EQ(calls[4].start, 22.0f * unit);
    EXPECT_EQ(MP_UI_GetAdaptiveLumPerPixelMode(), 3) << "restored after the run";
}

TEST_F(ProcessRun, OriginalBlendKernelReadsTheUnprocessedCopy)
{
    stubs.bind("MP_calcPixelSharpen");
    stubs.bind("MP_calcPixelOriginalBlend");
    auto img = TestPicture::natural(64, 48, 9);
    prepare(img);
    CPostProcessing stack;
    stack.m_vecOperators.push_back(makeOperator("MP_calcPixelSharpen", {slider(0.5f), flatCurve(), combo(0, 100)}));
    stack.m_vecOperators.push_back(makeOperator("MP_calcPixelOriginalBlend", {slider(0.5f), combo(0, 100)}));
    stack.Process(64, 48, false);
    const auto blend = callsOf("MP_calcPixelOriginalBlend");
    ASSERT_EQ(blend.size(), 1u);
    EXPECT_FALSE(blend[0].sourceIsDest);
    EXPECT_EQ(blend[0].source, std::vector<unsigned short>(img.data.begin(), img.data.begin() + 12));
}

TEST_F(ProcessRun, SmallBufferSwitchesPanoramaOffForTheRun)
{
    stubs.bind("MP_calcPixelSharpen");
    MP_UI_SetPanoramaMode(1);
    auto img = TestPicture::natural(400, 300, 1);
    prepare(img, true, QSize(200, 150));
    CPostProcessing stack;
    stack.m_vecOperators.push_back(makeOperator("MP_calcPixelSharpen", {slider(0.5f), flatCurve(), combo(0, 100)}));
    stack.Process(400, 300, true);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].params->panoramamode, 0);
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 1);
}

TEST_F(ProcessRun, FrameDisplaySkipsTheOperators)
{
    stubs.bind("MP_calcPixelSharpen");
    auto img = TestPicture::natural(64, 48, 9);
    prepare(img);
    host.frames.bShowDark = true;
    CPostProcessing stack;
    stack.m_vecOperators.push_back(makeOperator("MP_calcPixelSharpen", {slider(0.5f), flatCurve(), combo(0, 100)}));
    stack.Process(64, 48, false);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(mainBuffer(), img.data);
}

TEST_F(ProcessRun, MissingBufferDoesNothing)
{
    stubs.bind("MP_calcPixelSharpen");
    CPostProcessing stack;
    stack.m_vecOperators.push_back(makeOperator("MP_calcPixelSharpen", {slider(0.5f), flatCurve(), combo(0, 100)}));
    stack.Process(64, 48, false);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(host.changeCounter, 0);
}

// A kernel that cannot get memory is an error line of the run (not a silent success).
class ContinueAtOnce : public NullProgressServices
{
public:
    std::vector<QString> lines;
    int progressBarSetting() const override { return eProgressAlways; }
    void waitingForContinue(HDRProgressWindow &window) override
    {
        if (lines.empty())
            for (QTextBlock b = window.Log()->document()->begin(); b.isValid(); b = b.next())
                lines.push_back(b.text());
        window.ContinueButton()->click();
    }
};

TEST_F(ProcessRun, KernelWithoutMemoryIsReportedAsError)
{
    stubs.bind("MP_calcPixelSharpen", [](unsigned, unsigned, unsigned short *, unsigned short *, MP_Params *) {
        return -1;
    });
    ContinueAtOnce services;
    ProgressServices::set(&services);
    auto img = TestPicture::natural(64, 48, 9);
    prepare(img);
    CPostProcessing stack;
    stack.m_vecOperators.push_back(makeOperator("MP_calcPixelSharpen", {slider(0.5f), flatCurve(), combo(0, 100)}));
    {
        HDRProgressThread scope(1, 0);
        HDRProgressThread::OpenCategory(5, true);
        stack.Process(64, 48, false);
    }
    ProgressServices::set(nullptr);
    bool found = false;
    for (const QString &line : services.lines)
        found |= line.startsWith(QStringLiteral("Sharpen: Es steht nicht genügend Arbeitsspeicher"));
    EXPECT_TRUE(found) << services.lines.size();
}

class ProcessInitBuffer : public Fixture
{
};

TEST_F(ProcessInitBuffer, FitsIntoTheAskedSizeWithoutEnlarging)
{
    struct Case {
        QSize source, max, fitted;
    };
    const Case cases[] = {
        {{300, 200}, {150, 150}, {150, 100}}, {{200, 300}, {150, 150}, {100, 150}},
        {{300, 200}, {600, 600}, {300, 200}}, {{300, 200}, {0, 0}, {300, 200}},
        {{300, 200}, {400, 100}, {300, 200}}, {{301, 199}, {100, 100}, {100, 66}},
    };
    for (const Case &c : cases) {
        auto img = TestPicture::uniform(c.source.width(), c.source.height(), 1234);
        CPostProcessing::InitBuffer(img.pixels(), c.source, c.max, true);
        EXPECT_EQ(CPostProcessing::GetPreviewBufferSize(), c.fitted) << c.source.width() << "x" << c.max.width();
        const unsigned short *b = CPostProcessing::GetPreviewBuffer();
        EXPECT_EQ(b[0], 1234);
        EXPECT_EQ(b[(size_t)c.fitted.width() * c.fitted.height() * 3 - 1], 1234);
    }
}

TEST_F(ProcessInitBuffer, SameSizeReusesTheBufferAndRefreshesIt)
{
    auto a = TestPicture::uniform(80, 60, 100);
    auto b = TestPicture::uniform(80, 60, 200);
    CPostProcessing::InitBuffer(a.pixels(), QSize(80, 60), QSize(80, 60), false);
    const unsigned short *first = CPostProcessing::GetBuffer();
    CPostProcessing::InitBuffer(b.pixels(), QSize(80, 60), QSize(80, 60), false);
    EXPECT_EQ(CPostProcessing::GetBuffer(), first);
    EXPECT_EQ(mainBuffer(), b.data);
}

TEST_F(ProcessInitBuffer, OutOfMemoryGoesToTheFatalSeamWithoutTheBuffer)
{
    // 10^6 x 10^6 pixels: 6 TB, more than 32 bits can count.
    auto img = TestPicture::uniform(2, 2, 1);
    CPostProcessing::InitBuffer(img.pixels(), QSize(1000000, 1000000), QSize(0, 0), false);
    EXPECT_EQ(host.fatalCalls, 1);
    EXPECT_EQ(CPostProcessing::GetBuffer(), nullptr);
    CPostProcessing stack;
    stack.Process(10, 10, false); // no buffer: nothing happens
    EXPECT_EQ(host.changeCounter, 0);
}

// The real luminance denoise through the whole stack: a noisy picture comes
// out quieter with its brightness kept.
TEST_F(ProcessRun, RealLumHDReducesNoiseOfASeededPicture)
{
    ASSERT_NE(MP_GetKernelDriver("MP_calcPixelDeNoiseLumHD"), nullptr) << "luminance denoise not linked";
    auto img = TestPicture::flatNoisy(96, 64, 30000, 2000.0f, 17);
    prepare(img);
    CPostProcessing stack;
    stack.m_vecOperators.push_back(lumHD(0.5f, 0.3f));
    stack.Process(96, 64, false);
    TestPicture::Image out;
    out.width = 96;
    out.height = 64;
    out.data = mainBuffer();
    double m0, s0, m1, s1;
    TestPicture::stats(img, 1, 8, 8, 88, 56, m0, s0);
    TestPicture::stats(out, 1, 8, 8, 88, 56, m1, s1);
    EXPECT_LT(s1, 0.3 * s0); // about 0.15 with both passes of the main run
    EXPECT_NEAR(m1, m0, 300.0);
}

} // namespace
