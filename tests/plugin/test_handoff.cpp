// The hand-off file, plugin.ini and the start of the application with the
// wait for its end.
#include "FilterFiles.h"
#include "pluginfixture.h"

#include <unistd.h>

using namespace TavinorFilter;
using PluginTest::PluginFixture;
using PluginTest::ReadFile;
using PluginTest::WriteFile;

namespace {

class HandOffTest : public PluginFixture {};

std::string Escaped(const std::string &text)
{
    std::string out;
    for (char c : text)
        out += c == '&' ? std::string("&amp;") : std::string(1, c);
    return out;
}

TEST_F(HandOffTest, DataLifIsThirteenLinesWithEscapedFolder)
{
    system.tempPath = TempPath() + "/R&D <x>";
    std::filesystem::create_directories(system.tempPath);
    FakeFilterHost host(2, 2, kModeRGB48, 16, 3);
    ASSERT_EQ(host.call(kSelectorPrepare), kNoErr);
    EXPECT_EQ(host.call(kSelectorStart), kNoErr);

    ASSERT_EQ(system.launches.size(), 1u);
    ASSERT_EQ(system.runFolders.size(), 1u);
    const std::string folder = system.runFolders[0];
    const PluginTest::RecordingSystem::Launch &launch = system.launches[0];
    EXPECT_EQ(launch.argument, folder + "/Data.lif");
    EXPECT_EQ(launch.executable, std::filesystem::canonical(AppFolder()).string() + "/Tavinor");
    std::string esc = Escaped(folder);
    for (auto [from, to] : {std::pair<std::string, std::string>{"<", "&lt;"}, {">", "&gt;"}})
        for (size_t at; (at = esc.find(from)) != std::string::npos;)
            esc.replace(at, 1, to);
    ASSERT_NE(esc.find("R&amp;D &lt;x&gt;"), std::string::npos);
    EXPECT_EQ(launch.handOff, "<?xml version=\"1.0\"?>\r\n"
                              "<General>\r\n"
                              "<SourceApplication>Photoshop</SourceApplication>\r\n"
                              "<PluginType>FILTER</PluginType>\r\n"
                              "<ImageCount>1</ImageCount>\r\n"
                              "<ImportPath>" + esc + "</ImportPath>\r\n"
                              "<SourcePath>NA</SourcePath>\r\n"
                              "<ImageList>\r\n"
                              "<Image0000>Tavinor.ppm</Image0000>\r\n"
                              "</ImageList>\r\n"
                              "<ExportPath>" + esc + "</ExportPath>\r\n"
                              "<ExportImage>Tavinor_Processed.ppm</ExportImage>\r\n"
                              "</General>\r\n");
    // The folder, the exchange image and the hand-off file are gone afterwards.
    EXPECT_TRUE(std::filesystem::is_empty(system.tempPath));
    EXPECT_EQ(system.removed.count("Tavinor.ppm"), 1u);
}

TEST_F(HandOffTest, FloatDocumentsNameTheFloatFiles)
{
    FakeFilterHost host(2, 2, kModeGray32, 32, 1);
    ASSERT_EQ(host.call(kSelectorPrepare), kNoErr);
    EXPECT_EQ(host.call(kSelectorStart), kNoErr);
    ASSERT_EQ(system.launches.size(), 1u);
    EXPECT_NE(system.launches[0].handOff.find("<Image0000>Tavinor.pfm</Image0000>\r\n"), std::string::npos);
    EXPECT_NE(system.launches[0].handOff.find("<ExportImage>Tavinor_Processed.pfm</ExportImage>\r\n"), std::string::npos);
}

TEST_F(HandOffTest, ShortWriteOfTheHandOffFileStartsNothing)
{
    system.failHandOffWrite = true;
    FakeFilterHost host(2, 2, kModeRGB, 8, 3);
    ASSERT_EQ(host.call(kSelectorPrepare), kNoErr);
    EXPECT_EQ(host.call(kSelectorStart), kErrGeneral);
    EXPECT_TRUE(system.launches.empty());
    EXPECT_TRUE(TempFolderEmpty());
}

// plugin.ini contents and whether the application is started.
struct IniCase {
    const char *name;
    std::string ini;
    bool starts;
};

class PluginIniTest : public PluginFixture, public ::testing::WithParamInterface<IniCase> {};

TEST_P(PluginIniTest, OnlyAnAbsoluteFolderHoldingTheApplicationStartsIt)
{
    const IniCase &c = GetParam();
    std::string ini = c.ini;
    for (size_t at; (at = ini.find("@APP@")) != std::string::npos;)
        ini.replace(at, 5, AppFolder());
    WritePluginIni(ini);
    FakeFilterHost host(2, 2, kModeRGB, 8, 3);
    ASSERT_EQ(host.call(kSelectorPrepare), kNoErr);
    EXPECT_EQ(host.call(kSelectorStart), c.starts ? kNoErr : kErrLaunch);
    EXPECT_EQ(system.launches.size(), c.starts ? 1u : 0u);
    EXPECT_TRUE(TempFolderEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, PluginIniTest,
    ::testing::Values(
        IniCase{"Plain", "[General]\r\nApplicationPath=@APP@\r\n", true},
        IniCase{"TrailingSeparatorAndSpaces", "  [ General ]  \r\n\tApplicationPath =  @APP@/ \r\n", true},
        IniCase{"OtherKeysAndCommentsAround", "; written by Tavinor\r\n[General]\r\nLanguage=de\r\nApplicationPath=@APP@\r\n", true},
        IniCase{"KeyInALaterSectionIsFound", "[General]\r\n[Other]\r\nApplicationPath=@APP@\r\n", true},
        IniCase{"LineFeedsOnly", "[General]\nApplicationPath=@APP@\n", false},
        IniCase{"LastLineWithoutLineEnd", "[General]\r\nApplicationPath=@APP@", false},
        IniCase{"SectionNameInLowerCase", "[general]\r\nApplicationPath=@APP@\r\n", false},
        IniCase{"KeyBeforeTheSection", "ApplicationPath=@APP@\r\n[General]\r\n", false},
        IniCase{"RelativePath", "[General]\r\nApplicationPath=Tavinor app\r\n", false},
        IniCase{"MissingFolder", "[General]\r\nApplicationPath=@APP@/nowhere\r\n", false},
        IniCase{"FolderWithoutTheApplication", "[General]\r\nApplicationPath=/\r\n", false},
        IniCase{"Empty", "", false}),
    [](const ::testing::TestParamInfo<IniCase> &info) { return std::string(info.param.name); });

TEST_F(HandOffTest, NoPluginIniOrNoHostWindowStartsNothing)
{
    std::filesystem::remove(system.profilePath + "/Tavinor/plugin.ini");
    FakeFilterHost host(2, 2, kModeRGB, 8, 3);
    ASSERT_EQ(host.call(kSelectorPrepare), kNoErr);
    EXPECT_EQ(host.call(kSelectorStart), kErrLaunch);

    InstallApplication(false);
    host.record.platformData = nullptr;
    EXPECT_EQ(host.call(kSelectorStart), kErrLaunch);
    EXPECT_TRUE(system.launches.empty());
}

TEST(IniReaderTest, FileOfAtMost1022BytesIsRead)
{
    PluginTest::TempDir dir;
    const std::string head = "[General]\r\nApplicationPath=/opt/Tavinor\r\n";
    for (size_t size : {1022u, 1023u}) {
        const std::string filler = "; " + std::string(size - head.size() - 4, 'x') + "\r\n";
        const std::string path = dir.path() + "/plugin.ini";
        WriteFile(path, head + filler);
        ASSERT_EQ(std::filesystem::file_size(path), size);
        CIniReader reader;
        ASSERT_EQ(reader.Load(path.c_str()), size == 1022) << size;
        if (size == 1022)
            EXPECT_STREQ(reader.GetValue("General", "ApplicationPath", nullptr), "/opt/Tavinor");
    }
}

TEST(IniReaderTest, SixteenEntriesAreKeptTheRestIgnored)
{
    PluginTest::TempDir dir;
    std::string text = "[General]\r\n";
    for (int i = 1; i < 16; ++i)
        text += "Key" + std::to_string(i) + "=" + std::to_string(i) + "\r\n";
    text += "Key16=16\r\n";
    const std::string path = dir.path() + "/plugin.ini";
    WriteFile(path, text);
    CIniReader reader;
    ASSERT_TRUE(reader.Load(path.c_str()));
    EXPECT_EQ(reader.EntryCount(), 16u);
    EXPECT_STREQ(reader.GetValue("General", "Key15", nullptr), "15");
    EXPECT_STREQ(reader.GetValue("General", "Key16", "none"), "none");
    EXPECT_STREQ(reader.GetValue("General", "Key 1", "none"), "none");
    EXPECT_THROW(reader.GetValue(nullptr, "Key1", nullptr), EError);
    reader.Clear();
    EXPECT_THROW(reader.GetValue("General", "Key1", nullptr), EError);
}

TEST(IniReaderTest, ValuesAreTakenLiterally)
{
    PluginTest::TempDir dir;
    const std::string path = dir.path() + "/plugin.ini";
    WriteFile(path, "[General]\r\nApplicationPath = C:\\\\Program Files\\\\Tavinor  \r\nName=a=b\r\n[Tail]\r\n");
    CIniReader reader;
    ASSERT_TRUE(reader.Load(path.c_str()));
    EXPECT_STREQ(reader.GetValue("General", "ApplicationPath", nullptr), "C:\\\\Program Files\\\\Tavinor");
    EXPECT_STREQ(reader.GetValue("General", "Name", nullptr), "a=b");
    // A name that belongs to a section has no value.
    EXPECT_EQ(reader.GetValue("General", "Tail", "none"), nullptr);
}

// The wait loop, scripted.
class WaitTest : public PluginFixture {
protected:
    int16_t Wait(std::vector<WaitEvent> events, bool ends)
    {
        system.script = std::move(events);
        system.processEnds = ends;
        HostPlatformData platform{1};
        auto source = system.OpenMessageSource(&platform);
        auto process = system.StartProcess("/bin/true", "x");
        return WaitForApplication(*source, *process);
    }
};

TEST_F(WaitTest, OtherMessagesAreDispatchedUntilATickFindsTheProcessEnded)
{
    EXPECT_EQ(Wait({WaitEvent::Other, WaitEvent::Other, WaitEvent::Tick}, true), kNoErr);
    EXPECT_EQ(system.dispatched, 2);
    EXPECT_EQ(system.scriptPosition, 3u);
    EXPECT_TRUE(system.repostedQuits.empty());
}

TEST_F(WaitTest, QuitEndsTheWaitAndIsPostedAgainForTheHost)
{
    EXPECT_EQ(Wait({WaitEvent::Tick, WaitEvent::Quit, WaitEvent::Other}, false), kErrLaunch);
    EXPECT_EQ(system.repostedQuits, std::vector<intptr_t>{42});
    EXPECT_EQ(system.scriptPosition, 2u);
    EXPECT_EQ(system.dispatched, 0);
}

TEST_F(WaitTest, FailingFetchEndsTheWaitInsteadOfSpinning)
{
    EXPECT_EQ(Wait({WaitEvent::FetchFailed, WaitEvent::FetchFailed, WaitEvent::Other}, false), kErrGeneral);
    EXPECT_EQ(system.scriptPosition, 1u);
    EXPECT_TRUE(system.repostedQuits.empty());
}

TEST_F(WaitTest, AfterAQuitTheRunFolderStaysForTheStillRunningApplication)
{
    system.script = {WaitEvent::Quit};
    system.processEnds = false;
    FakeFilterHost host(2, 2, kModeRGB, 8, 3);
    ASSERT_EQ(host.call(kSelectorPrepare), kNoErr);
    EXPECT_EQ(host.call(kSelectorStart), kErrLaunch);
    ASSERT_EQ(system.runFolders.size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(system.runFolders[0] + "/Data.lif"));
    EXPECT_EQ(Globals(host).szRunFolder[0], '\0');
    // Nothing of a result was asked of the host.
    EXPECT_EQ(host.advanceCalls, 2);
}

} // namespace
