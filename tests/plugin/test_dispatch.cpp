// The entry and the selector dispatch: what each selector does to the host's
// records, the record kept in the data handle, and how failures end a call.
#include "pluginfixture.h"

using namespace TavinorFilter;
using PluginTest::PluginFixture;

namespace {

constexpr int16_t kModeCMYK = 4;
constexpr int16_t kModeLab = 9;
constexpr int16_t kModeIndexed = 2;

class DispatchTest : public PluginFixture {};

TEST_F(DispatchTest, MissingArgumentLeavesResultCellUntouched)
{
    FakeFilterHost host(4, 4, kModeRGB, 8, 3);
    intptr_t data = 0;
    int16_t result = 777;
    PluginMain(kSelectorPrepare, nullptr, &data, &result);
    EXPECT_EQ(result, 777);
    PluginMain(kSelectorPrepare, &host.record, &data, nullptr);
    PluginMain(kSelectorPrepare, &host.record, nullptr, &result);
    EXPECT_EQ(result, 777);
    EXPECT_EQ(data, 0);
    EXPECT_EQ(host.handlesCreated, 0);
    EXPECT_EQ(host.record.bufferSpace, 123456);
}

TEST_F(DispatchTest, AboutShowsTheBoxOnlyWithAWindowAndMakesNoRecord)
{
    FakeFilterHost host(4, 4, kModeRGB, 8, 3);
    host.withAboutWindow = false;
    EXPECT_EQ(host.call(kSelectorAbout), kErrGeneral);
    EXPECT_TRUE(system.aboutTexts.empty());

    host.withAboutWindow = true;
    EXPECT_EQ(host.call(kSelectorAbout), kNoErr);
    ASSERT_EQ(system.aboutTexts.size(), 1u);
    const std::string &text = system.aboutTexts[0];
    EXPECT_EQ(text.rfind("Tavinor Plugin (64-Bit) v1.11\n\n\nA Filter plug-in module for Adobe Photoshop\xC2\xAE.\n\n", 0), 0u);
    EXPECT_EQ(text.back(), '\n');
    EXPECT_EQ(host.data, 0);
    EXPECT_EQ(host.handlesCreated + host.handleLocks + host.handleUnlocks, 0);
}

TEST_F(DispatchTest, FirstFilterSelectorCreatesTheRecordLaterOnesReuseIt)
{
    FakeFilterHost host(4, 4, kModeRGB, 8, 3);
    host.setParametersHandle(true);
    EXPECT_EQ(host.call(kSelectorParameters), kNoErr);
    ASSERT_NE(host.data, 0);
    const SPluginGlobals &g = Globals(host);
    EXPECT_EQ(g.nPluginType, 1);
    EXPECT_EQ(g.nExportFile, -1);
    EXPECT_EQ(g.nResultFile, -1);
    EXPECT_EQ(g.pConverter, nullptr);
    EXPECT_EQ(g.szExportImagePath[0], '\0');
    EXPECT_EQ(g.szResultImagePath[0], '\0');
    EXPECT_EQ(g.szLifPath[0], '\0');

    const intptr_t handle = host.data;
    EXPECT_EQ(host.call(kSelectorPrepare), kNoErr);
    EXPECT_EQ(host.call(kSelectorFinish), kNoErr);
    EXPECT_EQ(host.data, handle);
    EXPECT_EQ(host.handlesCreated, 1);
    // Every call unlocks what it locked, and the parameters handle.
    EXPECT_EQ(host.handleLocks, 3);
    EXPECT_EQ(host.handleUnlocks, 3);
    EXPECT_EQ(host.parameterUnlocks, 3);
}

TEST_F(DispatchTest, WithoutUsableHostHandlesSystemMemoryKeepsTheRecord)
{
    FakeFilterHost host(4, 4, kModeRGB, 16, 3);
    host.setHandles(FakeFilterHost::Handles::None);
    EXPECT_EQ(host.call(kSelectorParameters), kNoErr);
    const intptr_t handle = host.data;
    ASSERT_NE(handle, 0);
    EXPECT_EQ(host.call(kSelectorPrepare), kNoErr);
    EXPECT_EQ(host.data, handle);
    EXPECT_EQ(host.record.bufferSpace, 0);
}

TEST_F(DispatchTest, FailedRecordAllocationRunsNoHandler)
{
    FakeFilterHost host(4, 4, kModeRGB, 16, 3);
    host.setHandles(FakeFilterHost::Handles::Failing);
    EXPECT_EQ(host.call(kSelectorPrepare), kErrMemory);
    EXPECT_EQ(host.data, 0);
    EXPECT_EQ(host.record.bufferSpace, 123456);
    EXPECT_EQ(host.bigDocument.PluginUsing32BitCoordinates, 0);
}

struct PrepareCase {
    int16_t mode;
    int depth;
    int planes;
    bool bigDocument;
    int16_t expected;
};

class PrepareTest : public PluginFixture, public ::testing::WithParamInterface<PrepareCase> {};

TEST_P(PrepareTest, AcceptsRgbAndGreyOfEveryDepthWithThe32BitBlock)
{
    const PrepareCase c = GetParam();
    FakeFilterHost host(8, 8, c.mode, c.depth, c.planes);
    if (!c.bigDocument)
        host.removeBigDocument();
    EXPECT_EQ(host.call(kSelectorPrepare), c.expected);
    if (c.expected == kNoErr) {
        EXPECT_EQ(host.record.bufferSpace, 0);
        EXPECT_EQ(host.bigDocument.PluginUsing32BitCoordinates, 1);
    } else {
        EXPECT_EQ(host.record.bufferSpace, 123456);
        EXPECT_EQ(host.bigDocument.PluginUsing32BitCoordinates, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, PrepareTest,
                         ::testing::Values(PrepareCase{kModeRGB48, 16, 3, false, kErrGeneral},
                                           PrepareCase{kModeCMYK, 8, 4, true, kErrUnsupportedMode},
                                           PrepareCase{kModeLab, 8, 3, true, kErrUnsupportedMode},
                                           PrepareCase{kModeIndexed, 8, 1, true, kErrUnsupportedMode},
                                           PrepareCase{kModeRGB, 8, 2, true, kErrUnsupportedMode},
                                           PrepareCase{kModeRGB, 12, 3, true, kErrUnsupportedMode},
                                           PrepareCase{kModeRGB, 8, 3, true, kNoErr},
                                           PrepareCase{kModeRGB48, 16, 3, true, kNoErr},
                                           PrepareCase{kModeRGB96, 32, 4, true, kNoErr},
                                           PrepareCase{kModeGrayScale, 8, 1, true, kNoErr},
                                           PrepareCase{kModeGray16, 16, 1, true, kNoErr},
                                           PrepareCase{kModeGray32, 32, 2, true, kNoErr}));

TEST_F(DispatchTest, ContinueAndFinishEmptyTheRectangles)
{
    for (int16_t selector : {kSelectorContinue, kSelectorFinish}) {
        FakeFilterHost host(8, 8, kModeRGB, 8, 3);
        ASSERT_EQ(host.call(kSelectorPrepare), kNoErr);
        host.bigDocument.inRect32 = {1, 2, 3, 4};
        host.bigDocument.outRect32 = {1, 2, 3, 4};
        host.bigDocument.maskRect32 = {1, 2, 3, 4};
        EXPECT_EQ(host.call(selector), kNoErr);
        for (const HostRect32 &r : {host.bigDocument.inRect32, host.bigDocument.outRect32, host.bigDocument.maskRect32})
            EXPECT_TRUE(r.top == 0 && r.left == 0 && r.bottom == 0 && r.right == 0);
    }
}

TEST_F(DispatchTest, BrokenPreconditionDuringExportClosesAndEmptiesEverything)
{
    FakeFilterHost host(3, 2, kModeRGB48, 16, 3);
    ASSERT_EQ(host.call(kSelectorPrepare), kNoErr);
    host.nullInData = true; // the host answers 0 but hands no data over
    EXPECT_EQ(host.call(kSelectorStart), kErrPrecondition);
    const SPluginGlobals &g = Globals(host);
    EXPECT_EQ(g.nExportFile, -1);
    EXPECT_EQ(g.nResultFile, -1);
    EXPECT_EQ(g.pConverter, nullptr);
    for (const HostRect32 &r : {host.bigDocument.inRect32, host.bigDocument.outRect32, host.bigDocument.maskRect32})
        EXPECT_TRUE(r.top == 0 && r.left == 0 && r.bottom == 0 && r.right == 0);
    EXPECT_TRUE(TempFolderEmpty());
    EXPECT_EQ(host.handleLocks, host.handleUnlocks);
}

TEST_F(DispatchTest, MemoryExhaustionEndsTheCallWithMemoryError)
{
    FakeFilterHost host(3, 2, kModeRGB, 8, 3);
    ASSERT_EQ(host.call(kSelectorPrepare), kNoErr);
    system.throwOnTempPath = true;
    EXPECT_EQ(host.call(kSelectorStart), kErrMemory);
    EXPECT_EQ(Globals(host).pConverter, nullptr);
    EXPECT_EQ(host.handleLocks, host.handleUnlocks);
}

} // namespace
