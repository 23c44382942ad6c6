// The kernel execution entry: record completion, timing line, and runs from
// two threads serialised by the engine lock.
#include "core/enginelock.h"
#include "core/openclmanager.h"

#include "MP_runtime.h"

#include <QThread>
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <regex>
#include <string>
#include <thread>
#include <vector>

namespace {

// --- Stub drivers -----------------------------------------------------------

std::unique_ptr<MP_Params> g_seen; // the record as the last stub saw it
int g_calls = 0;

int recordingDriver(unsigned, unsigned, unsigned short *, unsigned short *, unsigned, unsigned, MP_Params *params)
{
    ++g_calls;
    *g_seen = *params;
    return 0;
}

// A driver shaped like the real ones: pass variables in a static, a pass cut
// into row bands on the task pool. Two of these running at once would
// overwrite each other's pass variables.
struct PassVars {
    const unsigned short *source;
    unsigned short *dest;
    int width;
    int add;
};
PassVars g_vars;
std::atomic<int> g_running{0};
std::atomic<int> g_maxRunning{0};

void passTask(TaskFuncParams t)
{
    const PassVars *v = static_cast<const PassVars *>(t.vars);
    for (int y = t.starty; y < t.endy; ++y)
        for (int i = 0; i < v->width * 3; ++i) {
            const size_t k = (size_t)y * (size_t)v->width * 3 + (size_t)i;
            v->dest[k] = (unsigned short)(v->source[k] * 3 + v->add);
        }
}

int poolDriver(unsigned width, unsigned height, unsigned short *source, unsigned short *dest, unsigned, unsigned,
               MP_Params *params)
{
    const int now = ++g_running;
    int seen = g_maxRunning.load();
    while (now > seen && !g_maxRunning.compare_exchange_weak(seen, now)) {
    }
    TaskFuncParams tmpl{};
    tmpl.vars = &g_vars;
    for (int pass = 0; pass < 4; ++pass) {
        g_vars = {source, dest, (int)width, (int)params->p[0][0] + pass};
        std::this_thread::yield();
        MP_RunRowBands(passTask, tmpl, 0, (int)height);
    }
    --g_running;
    return 0;
}

const char kRecorded[] = "MP_calcPixelDeNoiseLumHD";  // geometry slot 4, spline slot 2, size 80
const char kNoGeometry[] = "MP_calcPixelCombinedPrePass"; // no geometry or spline slot, size 2
const char kPooled[] = "MP_calcPixelNegative";        // size 0, always run

class ExecuteKernelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MP_ResetSettingsToInitialValues();
        MP_ApplySettingsStartValues(4);
        g_seen = std::make_unique<MP_Params>();
        g_calls = 0;
        for (const char *name : {kRecorded, kNoGeometry, kPooled, "MP_calcPixelHSL"})
            saved.emplace_back(name, MP_SetKernelDriver(name, recordingDriver));
        MP_SetKernelDriver(kPooled, poolDriver);
        params = std::make_unique<MP_Params>();
        params->kernel_exponent = 4.0f;
    }
    void TearDown() override
    {
        for (const auto &[name, driver] : saved)
            MP_SetKernelDriver(name.c_str(), driver);
        MP_ResetSettingsToInitialValues();
    }

    int run(const char *name, unsigned short *dest)
    {
        return OpenCLManager::getInstance()->executeKernel(name, 4, 2, pixels, dest, 6, 6, params.get(), -1, 0.0f,
                                                           1.0f, false, false);
    }
    std::string runCapturingOutput(const char *name, unsigned short *dest, int *result)
    {
        ::testing::internal::CaptureStdout();
        *result = run(name, dest);
        return ::testing::internal::GetCapturedStdout();
    }

    std::vector<std::pair<std::string, MP_KernelDriver>> saved;
    std::unique_ptr<MP_Params> params;
    unsigned short pixels[4 * 2 * 3] = {};
};

TEST_F(ExecuteKernelTest, CompletesTheRecordBeforeTheRun)
{
    MP_UI_SetPanoramaMode(1);
    MP_UI_SetTMEdgeProtectExponent(2.5f);
    MP_UI_SetAnimCount(3.0f);
    // Geometry sets 3 and 7 in use: the last one decides.
    params->p[4][8 * 2] = 1.0f;
    params->p[4][8 * 6] = 2.0f;
    const float curve[12] = {0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.6f, 0.6f, 0.5f, 0.8f, 0.9f, 1.0f, 1.0f};
    std::memcpy(params->p[2], curve, sizeof curve);
    params->y_offset = 9;
    const MP_Params before = *params;

    EXPECT_EQ(run(kRecorded, pixels), 0);
    ASSERT_EQ(g_calls, 1);
    const MP_Params &seen = *g_seen;
    EXPECT_EQ(seen.geometry_needed, 7);
    EXPECT_EQ(seen.width, 4);
    EXPECT_EQ(seen.height, 2);
    EXPECT_EQ(seen.y_offset, 0);
    EXPECT_EQ(seen.panoramamode, 1);
    EXPECT_EQ(seen.tmedgeprotectexp, 2.5f);
    EXPECT_EQ(seen.anim_count, 3.0f);
    EXPECT_EQ(seen.unit_kernel_multiplier, 0.5f);
    EXPECT_EQ(seen.cpu_loopstep_mulitplier, 1.0f * 0.65f * 17.5f);
    EXPECT_EQ(seen.gpu_loopstep_mulitplier, seen.cpu_loopstep_mulitplier);
    EXPECT_NEAR(seen.cpu_loopstep_mulitplier, 11.375f, 1e-5f);

    MP_Params expected = before;
    MP_cubicSplineCoefficients(&expected, 0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 0.1f, 0.3f, 0.6f, 0.5f, 0.9f, 1.0f);
    EXPECT_EQ(std::memcmp(seen.a, expected.a, sizeof expected.a), 0);
    EXPECT_EQ(std::memcmp(seen.d, expected.d, sizeof expected.d), 0);
    EXPECT_EQ(std::memcmp(seen.xp, expected.xp, sizeof expected.xp), 0);
    // Window of 80 x 0.5 = 40 rows: the centre holds 41.
    MP_setKernelSuperquadricTable(40, &expected);
    EXPECT_EQ(std::memcmp(seen.lx, expected.lx, sizeof expected.lx), 0);
    EXPECT_EQ(seen.lx_max, 41);
    // The parameter slots are not changed.
    EXPECT_EQ(std::memcmp(seen.p, before.p, sizeof before.p), 0);

    // A tone-mapping kernel's multiplier carries its factor 0.9.
    MP_KernelDriver old = MP_SetKernelDriver("MP_calcPixelTMfattal", recordingDriver);
    run("MP_calcPixelTMfattal", pixels);
    MP_SetKernelDriver("MP_calcPixelTMfattal", old);
    EXPECT_EQ(g_seen->cpu_loopstep_mulitplier, 0.9f * 0.65f * 17.5f);
}

TEST_F(ExecuteKernelTest, KernelWithoutGeometrySlotAndSmallWindow)
{
    params->geometry_needed = 5; // left over from an earlier run
    params->p[4][0] = 1.0f;
    EXPECT_EQ(run(kNoGeometry, pixels), 0);
    EXPECT_EQ(g_seen->geometry_needed, 0);
    EXPECT_EQ(g_seen->a[1], 0.0f); // no spline slot: coefficients untouched
    // Size 2 x 0.5 = 1 row: lx[499..501] are 1, everything else 0.
    for (int i = 0; i < MP_LX_SIZE; ++i)
        ASSERT_EQ(g_seen->lx[i], (i >= 499 && i <= 501) ? 1 : 0) << i;
    EXPECT_EQ(g_seen->lx_max, 1);
}

TEST_F(ExecuteKernelTest, NeutralControlsOrCancelRunNothing)
{
    // HSL with neutral sliders and blend mode 0 need not run.
    params->p[0][0] = params->p[1][0] = params->p[2][0] = 0.5f;
    params->geometry_needed = 3;
    const MP_Params before = *params;
    int result = -9;
    const std::string out = runCapturingOutput("MP_calcPixelHSL", pixels, &result);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(g_calls, 0);
    EXPECT_EQ(out, "");
    EXPECT_EQ(std::memcmp(params.get(), &before, sizeof before), 0);

    MP_UI_SetIsCalculatingCancelRequest(1);
    EXPECT_EQ(run(kRecorded, pixels), 0);
    EXPECT_EQ(g_calls, 0);
}

// The run restarts the engine's stopwatch first, also when the kernel need
// not run, so a caller's reading after the run measures the run alone.
TEST_F(ExecuteKernelTest, RunRestartsTheEngineStopwatch)
{
    params->p[0][0] = params->p[1][0] = params->p[2][0] = 0.5f; // neutral HSL: skipped
    for (const char *name : {"MP_calcPixelHSL", kRecorded}) {
        MP_UI_SetTime();
        QThread::msleep(300);
        run(name, pixels);
        EXPECT_LT(MP_UI_GetTimeDifference(), 150.0) << name;
    }
}

TEST_F(ExecuteKernelTest, TimingLineFormat)
{
    struct Case {
        const char *name;
        bool nullDest;
        const char *tail; // what follows the milliseconds
    };
    const Case cases[] = {
        {kRecorded, false, " ms MP_calcPixelDeNoiseLumHD/CPU/komplett(40,500),Err:0\n"},
        {kNoGeometry, true, " ms MP_calcPixelCombinedPrePass/CPU/komplett(1,500),Err:-2\n"},
        {"MP_calcPixelNoSuchKernel", false, " ms MP_calcPixelNoSuchKernel/CPU/komplett(250,500),Err:0\n"},
    };
    unsigned short dest[4 * 2 * 3] = {};
    for (const Case &c : cases) {
        int result = -9;
        const std::string out = runCapturingOutput(c.name, c.nullDest ? nullptr : dest, &result);
        SCOPED_TRACE(out);
        // "%11.4f": the milliseconds right-aligned in at least 11 characters.
        std::smatch m;
        ASSERT_TRUE(std::regex_match(out, m, std::regex(R"(( *)([0-9]+\.[0-9]{4})( ms .*\n))")));
        EXPECT_GE(m[1].length() + m[2].length(), 11);
        EXPECT_EQ(m[3].str(), c.tail);
        EXPECT_EQ(result, c.nullDest ? -2 : 0);
    }

    MP_UI_SetShowExecuteKernelOutput(0);
    int result = -9;
    EXPECT_EQ(runCapturingOutput(kRecorded, nullptr, &result), "");
    EXPECT_EQ(result, -2);
}

TEST_F(ExecuteKernelTest, SuperquadricWindowShapes)
{
    OpenCLManager *m = OpenCLManager::getInstance();
    auto row = [&](int offset) { return params->lx[MP_LX_CENTER + offset]; };

    params->kernel_exponent = 4.0f;
    m->setKernelSuperquadricTable(10, params.get());
    const short star[11] = {11, 5, 3, 3, 1, 1, 1, 1, 1, 1, 1};
    for (int i = 0; i <= 10; ++i) {
        EXPECT_EQ(row(i), star[i]) << i;
        EXPECT_EQ(row(-i), star[i]) << i;
    }
    EXPECT_EQ(row(11), 0);
    EXPECT_EQ(params->lx_max, 11);

    params->kernel_exponent = 1.0f;
    m->setKernelSuperquadricTable(8, params.get());
    const short circle[9] = {9, 7, 7, 7, 7, 7, 5, 3, 1};
    for (int i = 0; i <= 8; ++i)
        EXPECT_EQ(row(i), circle[i]) << i;

    m->setKernelSuperquadricTable(501, params.get());
    for (short v : params->lx)
        ASSERT_EQ(v, 0);
    EXPECT_EQ(params->lx_max, 501);
}

// Runs kPooled `rounds` times on a fresh picture with its own offset and
// returns the last output.
std::vector<unsigned short> pooledRuns(int add, int rounds)
{
    const int w = 64, h = 48;
    std::vector<unsigned short> source((size_t)w * h * 3), dest(source.size());
    for (size_t i = 0; i < source.size(); ++i)
        source[i] = (unsigned short)(i * 7 + add);
    auto params = std::make_unique<MP_Params>();
    for (int r = 0; r < rounds; ++r) {
        params->p[0][0] = (float)add;
        OpenCLManager::getInstance()->executeKernel(kPooled, w, h, source.data(), dest.data(), 6, 6, params.get(),
                                                    -1, 0.0f, 1.0f, false, false);
    }
    return dest;
}

TEST_F(ExecuteKernelTest, TwoThreadsRunOneAfterTheOther)
{
    MP_UI_SetShowExecuteKernelOutput(0);
    const auto expectedA = pooledRuns(100, 1);
    const auto expectedB = pooledRuns(20000, 1);
    ASSERT_NE(expectedA, expectedB);
    g_maxRunning = 0;

    std::vector<unsigned short> a, b;
    std::thread ta([&] { a = pooledRuns(100, 40); });
    std::thread tb([&] { b = pooledRuns(20000, 40); });
    ta.join();
    tb.join();
    EXPECT_EQ(a, expectedA);
    EXPECT_EQ(b, expectedB);
    EXPECT_EQ(g_maxRunning.load(), 1);
}

TEST_F(ExecuteKernelTest, EngineLockIsRecursiveAndExcludesOtherThreads)
{
    CEngineLocker outer;
    CEngineLocker inner; // the holder may take it again
    bool otherGotIt = true;
    std::thread t([&] { otherGotIt = EngineLock::mutex().try_lock(); if (otherGotIt) EngineLock::mutex().unlock(); });
    t.join();
    EXPECT_FALSE(otherGotIt);
}

} // namespace
