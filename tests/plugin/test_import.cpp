// Reading the result back: end to end through the stand-in application
// started by the real launcher, and the checks on the result file with
// results written by the test itself.
#include "pluginfixture.h"

#include <cstdlib>

using namespace TavinorFilter;
using PluginTest::Be16;
using PluginTest::PluginFixture;
using PluginTest::WriteFile;

namespace {

class EndToEndTest : public PluginFixture {
protected:
    EndToEndTest() { InstallApplication(true); }
    ~EndToEndTest() override { unsetenv("TAVINOR_STANDIN_MODE"); }

    int16_t Run(FakeFilterHost &host, const char *mode)
    {
        setenv("TAVINOR_STANDIN_MODE", mode, 1);
        EXPECT_EQ(host.call(kSelectorPrepare), kNoErr);
        return host.call(kSelectorStart);
    }
};

TEST_F(EndToEndTest, SixteenBitGreyComesBackInverted)
{
    FakeFilterHost host(4, 1, kModeGray16, 16, 1);
    const double values[] = {0, 16384, 32768, 1};
    for (int x = 0; x < 4; ++x)
        host.setSource(x, 0, 0, values[x]);
    EXPECT_EQ(Run(host, "invert"), kNoErr);
    // File samples 0, 32767, 65535, 1 inverted, scaled back and averaged.
    const double expected[] = {32768, 16384, 0, 32767};
    for (int x = 0; x < 4; ++x)
        EXPECT_EQ(host.output(x, 0, 0), expected[x]) << x;
    EXPECT_TRUE(TempFolderEmpty());
}

TEST_F(EndToEndTest, GreyHostAveragesTheResultsThreeSamples)
{
    FakeFilterHost host(2, 1, kModeGray16, 16, 1);
    host.setSource(0, 0, 0, 0);
    host.setSource(1, 0, 0, 32768);
    EXPECT_EQ(Run(host, "invert-red"), kNoErr);
    EXPECT_EQ(host.output(0, 0, 0), 10923); // file pixel 65535, 0, 0
    EXPECT_EQ(host.output(1, 0, 0), 0);
}

TEST_F(EndToEndTest, EightBitAndFloatDocumentsComeBackInverted)
{
    FakeFilterHost rgb8(1, 1, kModeRGB, 8, 3);
    rgb8.setSource(0, 0, 0, 0);
    rgb8.setSource(0, 0, 1, 128);
    rgb8.setSource(0, 0, 2, 255);
    EXPECT_EQ(Run(rgb8, "invert"), kNoErr);
    EXPECT_EQ(rgb8.output(0, 0, 0), 255);
    EXPECT_EQ(rgb8.output(0, 0, 1), 127);
    EXPECT_EQ(rgb8.output(0, 0, 2), 0);

    FakeFilterHost rgb32(1, 1, kModeRGB96, 32, 3);
    rgb32.setSource(0, 0, 0, 0.25);
    rgb32.setSource(0, 0, 1, 1.5);
    rgb32.setSource(0, 0, 2, -0.5);
    EXPECT_EQ(Run(rgb32, "invert"), kNoErr);
    EXPECT_EQ(rgb32.output(0, 0, 0), 0.75);
    EXPECT_EQ(rgb32.output(0, 0, 1), -0.5);
    EXPECT_EQ(rgb32.output(0, 0, 2), 1.5);
}

TEST_F(EndToEndTest, NoResultLeavesTheDocumentAsItWas)
{
    FakeFilterHost host(3, 2, kModeRGB48, 16, 3);
    host.setSource(1, 1, 1, 1234);
    EXPECT_EQ(Run(host, "none"), kNoErr);
    EXPECT_TRUE(host.outputEqualsSource());
    EXPECT_EQ(host.advanceCalls, 2);
    EXPECT_TRUE(TempFolderEmpty());
}

TEST_F(EndToEndTest, ShortOrMalformedResultsReachNoOutputTile)
{
    for (const char *mode : {"short", "crlf"}) {
        FakeFilterHost host(1500, 2, kModeRGB48, 16, 3);
        host.setSource(0, 0, 0, 1000);
        EXPECT_EQ(Run(host, mode), kErrMissingData) << mode;
        EXPECT_TRUE(host.outputEqualsSource()) << mode;
        EXPECT_EQ(host.advanceCalls, 4) << mode; // the export's tiles only
        EXPECT_TRUE(TempFolderEmpty());
    }
}

// Results written by the test at the launch, for the header and size checks.
class ResultFileTest : public PluginFixture {
protected:
    int16_t Run(FakeFilterHost &host, const std::string &result)
    {
        system.onLaunch = [result](const std::string &handOff) {
            const std::string folder = std::filesystem::path(handOff).parent_path().string();
            const bool isFloat = PluginTest::ReadFile(handOff).find("Tavinor_Processed.pfm") != std::string::npos;
            WriteFile(folder + (isFloat ? "/Tavinor_Processed.pfm" : "/Tavinor_Processed.ppm"), result);
        };
        EXPECT_EQ(host.call(kSelectorPrepare), kNoErr);
        return host.call(kSelectorStart);
    }
};

const std::string kTwoPixels = Be16({0xFFFF, 0x8000, 0x0001, 0x0000, 0x0002, 0xFFFE});

TEST_F(ResultFileTest, HeaderTokensMayBeEndedBySpacesAndExtraBytesAreIgnored)
{
    FakeFilterHost host(2, 1, kModeRGB48, 16, 3);
    EXPECT_EQ(Run(host, "P6 2 1\n65535 " + kTwoPixels + "trailing bytes"), kNoErr);
    const double expected[] = {32768, 16384, 0, 0, 1, 32767};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(host.output(i / 3, 0, i % 3), expected[i]) << i;
}

struct BadResult {
    const char *name;
    std::string bytes;
    int16_t expected;
};

class BadResultTest : public ResultFileTest, public ::testing::WithParamInterface<BadResult> {};

TEST_P(BadResultTest, DocumentStaysUntouched)
{
    FakeFilterHost host(2, 1, kModeRGB48, 16, 3);
    host.setSource(0, 0, 0, 500);
    EXPECT_EQ(Run(host, GetParam().bytes), GetParam().expected);
    EXPECT_TRUE(host.outputEqualsSource());
    EXPECT_EQ(host.advanceCalls, 1);
    EXPECT_EQ(Globals(host).nResultFile, -1);
    EXPECT_EQ(Globals(host).pConverter, nullptr);
    EXPECT_TRUE(TempFolderEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Results, BadResultTest,
    ::testing::Values(BadResult{"OtherWidth", "P6\n3\n1\n65535\n" + kTwoPixels + kTwoPixels, kErrMissingData},
                      BadResult{"OtherHeight", "P6\n2\n2\n65535\n" + kTwoPixels + kTwoPixels, kErrMissingData},
                      BadResult{"OtherMagic", "PF\n2\n1\n65535\n" + kTwoPixels, kErrMissingData},
                      BadResult{"OtherMaximum", "P6\n2\n1\n255\n" + kTwoPixels, kErrMissingData},
                      BadResult{"CarriageReturns", "P6\r\n2\r\n1\r\n65535\r\n" + kTwoPixels, kErrMissingData},
                      BadResult{"OnePixelShort", "P6\n2\n1\n65535\n" + kTwoPixels.substr(0, 11), kErrMissingData},
                      BadResult{"TokenWithoutSeparator", std::string(40, '7'), kErrGeneral},
                      BadResult{"Empty", "", kErrGeneral}),
    [](const ::testing::TestParamInfo<BadResult> &info) { return std::string(info.param.name); });

TEST_F(ResultFileTest, OutputRowNarrowerThanTheTileIsAFailure)
{
    FakeFilterHost host(2, 1, kModeRGB48, 16, 3);
    host.outRowBytesShortfall = 2;
    EXPECT_EQ(Run(host, "P6\n2\n1\n65535\n" + kTwoPixels), kErrGeneral);
    EXPECT_TRUE(host.outputEqualsSource());
}

TEST_F(ResultFileTest, CancelDuringImportStopsAtThatTile)
{
    FakeFilterHost host(1500, 1, kModeGray16, 16, 1);
    host.abortAtQuery = 2; // after the export's two tiles, the first import tile
    std::string pixels;
    for (int i = 0; i < 1500 * 3; ++i)
        pixels += Be16({0xFFFF});
    EXPECT_EQ(Run(host, "P6\n1500\n1\n65535\n" + pixels), kErrCancelled);
    EXPECT_EQ(host.output(999, 0, 0), 32768);
    EXPECT_EQ(host.output(1000, 0, 0), 0);
}

} // namespace
