// Export of the host image into the exchange file: the bytes of the file for
// each host format, the tiles asked of the host, the run's own temporary
// folder, and the ways an export ends early.
#include "pluginfixture.h"

#include <sys/stat.h>
#include <unistd.h>

using namespace TavinorFilter;
using PluginTest::Be16;
using PluginTest::LeFloats;
using PluginTest::PluginFixture;

namespace {

class ExportTest : public PluginFixture {
protected:
    // Runs Prepare and Start; the exchange file as the plug-in left it.
    std::string Export(FakeFilterHost &host, bool prepare = true)
    {
        if (prepare)
            EXPECT_EQ(host.call(kSelectorPrepare), kNoErr);
        lastResult = host.call(kSelectorStart);
        for (const char *name : {"Tavinor.ppm", "Tavinor.pfm"})
            if (system.removed.count(name))
                return system.removed[name];
        return std::string();
    }
    int16_t lastResult = 0;
};

const std::string kP6OneByOne = "P6\n1\n1\n65535\n";

TEST_F(ExportTest, EightBitRgbBecomesSixteenBitSamplesMostSignificantFirst)
{
    FakeFilterHost host(1, 1, kModeRGB, 8, 3);
    host.setSource(0, 0, 0, 0);
    host.setSource(0, 0, 1, 128);
    host.setSource(0, 0, 2, 255);
    EXPECT_EQ(Export(host), kP6OneByOne + Be16({0x0000, 0x8080, 0xFFFF}));
    EXPECT_EQ(lastResult, kNoErr);
}

TEST_F(ExportTest, SixteenBitHostRangeIsScaledToTheFullRange)
{
    FakeFilterHost host(1, 1, kModeRGB48, 16, 3);
    host.setSource(0, 0, 0, 32768);
    host.setSource(0, 0, 1, 16384);
    host.setSource(0, 0, 2, 1);
    EXPECT_EQ(Export(host), kP6OneByOne + Be16({0xFFFF, 0x7FFF, 0x0001}));
}

TEST_F(ExportTest, GreyDocumentsWriteEachValueIntoAllThreeSamples)
{
    FakeFilterHost grey8(2, 1, kModeGrayScale, 8, 1);
    grey8.setSource(0, 0, 0, 1);
    grey8.setSource(1, 0, 0, 255);
    EXPECT_EQ(Export(grey8), "P6\n2\n1\n65535\n" + Be16({0x0101, 0x0101, 0x0101, 0xFFFF, 0xFFFF, 0xFFFF}));

    FakeFilterHost grey16(1, 1, kModeGray16, 16, 1);
    grey16.setSource(0, 0, 0, 32768);
    EXPECT_EQ(Export(grey16), kP6OneByOne + Be16({0xFFFF, 0xFFFF, 0xFFFF}));
}

TEST_F(ExportTest, ThirtyTwoBitDocumentsGiveLittleEndianFloatsUnchanged)
{
    FakeFilterHost grey(2, 1, kModeGray32, 32, 1);
    grey.setSource(0, 0, 0, 0.25);
    grey.setSource(1, 0, 0, 3.5);
    EXPECT_EQ(Export(grey), "PF\n2\n1\n-1\n" + LeFloats({0.25f, 0.25f, 0.25f, 3.5f, 3.5f, 3.5f}));

    FakeFilterHost rgb(1, 1, kModeRGB96, 32, 3);
    rgb.setSource(0, 0, 0, -0.5);
    rgb.setSource(0, 0, 1, 1.5);
    rgb.setSource(0, 0, 2, 0.125);
    EXPECT_EQ(Export(rgb), "PF\n1\n1\n-1\n" + LeFloats({-0.5f, 1.5f, 0.125f}));
}

TEST_F(ExportTest, RowsAreAskedForInTilesOfAtMostOneThousandPixels)
{
    FakeFilterHost host(2500, 2, kModeRGB, 8, 3);
    host.setSource(2499, 1, 2, 255);
    const std::string file = Export(host);
    ASSERT_EQ(host.inputTiles.size(), 6u);
    const int32_t lefts[] = {0, 1000, 2000};
    const int32_t rights[] = {1000, 2000, 2500};
    for (size_t i = 0; i < host.inputTiles.size(); ++i) {
        const HostRect32 &r = host.inputTiles[i];
        EXPECT_EQ(r.top, (int32_t)(i / 3));
        EXPECT_EQ(r.bottom, (int32_t)(i / 3) + 1);
        EXPECT_EQ(r.left, lefts[i % 3]);
        EXPECT_EQ(r.right, rights[i % 3]);
    }
    EXPECT_EQ(host.record.inLoPlane, 0);
    EXPECT_EQ(host.record.inHiPlane, 2);
    const std::string header = "P6\n2500\n2\n65535\n";
    ASSERT_EQ(file.size(), header.size() + 2500 * 2 * 6);
    EXPECT_EQ(file.substr(file.size() - 2), "\xFF\xFF");
    // Every tile was asked at full input and mask rate.
    EXPECT_EQ(host.record.inputRate, 65536);
    EXPECT_EQ(host.record.maskRate, 65536);
}

TEST_F(ExportTest, WithoutPrepareSixteenBitCoordinatesAreUsed)
{
    FakeFilterHost host(1200, 1, kModeRGB, 8, 3);
    host.setSource(1100, 0, 0, 255);
    const std::string file = Export(host, false);
    EXPECT_EQ(lastResult, kNoErr);
    ASSERT_EQ(host.inputTiles.size(), 2u);
    EXPECT_EQ(host.inputTiles[1].left, 1000);
    EXPECT_EQ(host.inputTiles[1].right, 1200);
    const std::string header = "P6\n1200\n1\n65535\n";
    EXPECT_EQ(file.substr(header.size() + 1100 * 6, 2), "\xFF\xFF");
}

TEST_F(ExportTest, LayerPlanesAreAcceptedAnOddPlaneCountIsRefusedBeforeReading)
{
    FakeFilterHost layer(2, 1, kModeRGB, 8, 4); // RGB with transparency
    layer.record.outLayerPlanes = 3;
    Export(layer);
    EXPECT_EQ(lastResult, kNoErr);
    EXPECT_EQ(layer.record.inHiPlane, 2);

    FakeFilterHost odd(2, 1, kModeRGB, 8, 4);
    Export(odd);
    EXPECT_EQ(lastResult, kErrGeneral);
    EXPECT_EQ(odd.advanceCalls, 0);
    EXPECT_TRUE(TempFolderEmpty());
}

TEST_F(ExportTest, CancelAndHostErrorsEndTheExportAtThatTile)
{
    FakeFilterHost cancelled(3000, 2, kModeRGB, 8, 3);
    cancelled.abortAtQuery = 1;
    Export(cancelled);
    EXPECT_EQ(lastResult, kErrCancelled);
    EXPECT_EQ(cancelled.advanceCalls, 2);

    FakeFilterHost failing(3000, 2, kModeRGB, 8, 3);
    failing.failAdvanceAt = 4;
    failing.advanceError = -1234;
    Export(failing);
    EXPECT_EQ(lastResult, -1234);
    EXPECT_EQ(failing.advanceCalls, 5);
    EXPECT_TRUE(TempFolderEmpty());
}

TEST_F(ExportTest, HostWithoutAdvanceStateGetsTheVersionAlert)
{
    FakeFilterHost host(2, 2, kModeRGB, 8, 3);
    host.withAdvanceState = false;
    Export(host);
    EXPECT_EQ(lastResult, kErrGeneral);
    ASSERT_EQ(system.alerts.size(), 1u);
    EXPECT_EQ(system.alerts[0].first, 16992);
    EXPECT_EQ(system.alerts[0].second, "3.0");
}

TEST_F(ExportTest, EachStartWorksInANewPrivateFolderRemovedAtTheEnd)
{
    FakeFilterHost host(2, 2, kModeRGB, 8, 3);
    Export(host);
    Export(host);
    ASSERT_EQ(system.runFolders.size(), 2u);
    EXPECT_NE(system.runFolders[0], system.runFolders[1]);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(system.runFolders[i].rfind(TempPath() + "/tavinorfilter-", 0), 0u);
        EXPECT_EQ(system.runFolderModes[i] & 0777u, 0700u);
    }
    EXPECT_TRUE(TempFolderEmpty());
    EXPECT_EQ(Globals(host).szRunFolder[0], '\0');
}

TEST_F(ExportTest, PathThatDoesNotFitIsRefusedNotCut)
{
    // A temporary path whose run folder fits but whose file path does not.
    std::string deep = TempPath();
    while (deep.size() < 230)
        deep += "/" + std::string(std::min<size_t>(40, 230 - deep.size()), 'd');
    std::filesystem::create_directories(deep);
    system.tempPath = deep;
    FakeFilterHost host(2, 2, kModeRGB, 8, 3);
    Export(host);
    EXPECT_EQ(lastResult, kErrGeneral);
    EXPECT_EQ(host.advanceCalls, 0);
    EXPECT_EQ(Globals(host).szExportImagePath[0], '\0');
    EXPECT_TRUE(std::filesystem::is_empty(deep));
}

TEST(FolderTest, ClearingRemovesFilesAndLinksButNoFolderNorWhatLinksPointTo)
{
    PluginTest::TempDir dir;
    PluginTest::TempDir outside;
    const std::string target = outside.path() + "/keep.txt";
    PluginTest::WriteFile(target, "keep");
    PluginTest::WriteFile(dir.path() + "/Tavinor.ppm", "old");
    PluginTest::WriteFile(dir.path() + "/Data.lif", "old");
    std::filesystem::create_directory(dir.path() + "/sub");
    PluginTest::WriteFile(dir.path() + "/sub/inner.txt", "inner");
    ASSERT_EQ(symlink(target.c_str(), (dir.path() + "/link").c_str()), 0);
    ASSERT_EQ(symlink(outside.path().c_str(), (dir.path() + "/folderlink").c_str()), 0);

    ClearFolder(dir.path());

    std::vector<std::string> left;
    for (const auto &e : std::filesystem::directory_iterator(dir.path()))
        left.push_back(e.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, std::vector<std::string>({"sub"}));
    EXPECT_TRUE(std::filesystem::exists(dir.path() + "/sub/inner.txt"));
    EXPECT_EQ(PluginTest::ReadFile(target), "keep");
    EXPECT_THROW(ClearFolder(""), EError);
}

TEST(FileNameTest, OnlyLettersDigitsAndPlusMinusParenthesesUnderscoreStay)
{
    const std::pair<std::string, std::string> cases[] = {
        {"Tavinor", "Tavinor"},
        {"My Image.v2", "My_Image_v2"},
        {"a+b-c(d)_e", "a+b-c(d)_e"},
        {"x/y\\z:*?\"<>|", "x_y_z_______"},
        {"\xC3\xA4", "__"},
        {"", ""},
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(SanitizeFileName(text), expected) << text;
    EXPECT_EQ(JoinPath("a", "b"), std::string("a") + kPathSeparator + "b");
    EXPECT_EQ(JoinPath(std::string("a") + kPathSeparator, "b"), std::string("a") + kPathSeparator + "b");
    EXPECT_EQ(JoinPath("", "b"), "b");
}

} // namespace
