// The RAW adjustment value block as an object: construction, clamping,
// slot addresses, comparison, validity, and settings files read and written
// through a stand-in for the window's query of active values.
#include "document/rawmoduledata.h"

#include "core/textmarkers.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <limits>
#include <set>

namespace {

using R = SRawModuleData;

// Every value active except the ones named.
class FakeQuery : public R::IValueQuery
{
public:
    FakeQuery() { R::SetValueQuery(this); }
    ~FakeQuery() override { R::SetValueQuery(nullptr); }
    bool IsValueActive(R::EValueFloat v) const override { return !inactiveFloats.count(v); }
    bool IsValueActive(R::EValueBool v) const override { return !inactiveBools.count(v); }
    std::set<R::EValueFloat> inactiveFloats;
    std::set<R::EValueBool> inactiveBools;
};

QString Captured(const std::function<void()> &f)
{
    testing::internal::CaptureStdout();
    f();
    return QString::fromStdString(testing::internal::GetCapturedStdout());
}

TEST(RawModuleData, ANewBlockIsEmptyAndInvalidByItsName)
{
    R block;
    for (int v = 0; v < R::eVALUE_FLOAT_COUNT; ++v)
        EXPECT_EQ(block.GetValue(R::EValueFloat(v)), 0.0f) << v;
    EXPECT_FALSE(block.GetValue(R::eDISTORTION_AUTOFIT));
    EXPECT_FALSE(block.GetValue(R::ePANORAMA_MODE));
    for (int s : {6, 73, 74})
        EXPECT_EQ(block.slot[s].i, 0) << s;
    EXPECT_EQ(block.strName, QLatin1String(Helper::pcEMPTY));
    EXPECT_EQ(block.strHash, QLatin1String(Helper::pcEMPTY));
    EXPECT_EQ(block.iVersionMajor, 1);
    EXPECT_EQ(block.iVersionMinor, 0);
    bool valid = true;
    EXPECT_EQ(Captured([&] { valid = block.IsValid(QStringLiteral("x")); }),
              QStringLiteral("strName isn't valid: ___EMPTY___\n"));
    EXPECT_FALSE(valid);
}

TEST(RawModuleData, ValuesAreClampedAndAddressedBySlot)
{
    R block;
    block.SetValue(R::eFX_FOG, 1.5f);
    EXPECT_EQ(block.GetValue(R::eFX_FOG), 1.0f);
    EXPECT_EQ(block.slot[69].f, 1.0f);
    block.SetValue(R::eFX_FOG, -0.25f);
    EXPECT_EQ(block.GetValue(R::eFX_FOG), 0.0f);
    block.SetValue(R::eFX_FOG, std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(block.GetValue(R::eFX_FOG), 0.0f);

    const auto outside = R::EValueFloat(75);
    block.SetValue(outside, 0.5f);
    EXPECT_EQ(block.GetValue(outside), 0.0f);
    EXPECT_EQ(block.GetValueName(outside), QLatin1String(Helper::pcUNKNOWN));
    EXPECT_EQ(block.GetValuePtr(outside), nullptr);
    EXPECT_EQ(block.GetValuePtr(R::EValueBool(2)), nullptr);
    EXPECT_EQ(block.GetValueName(R::eFX_ND_RIGHT), QStringLiteral("eFX_ND_RIGHT"));
    EXPECT_EQ(block.GetValueName(R::ePANORAMA_MODE), QStringLiteral("ePANORAMA_MODE"));

    const char *start = reinterpret_cast<const char *>(static_cast<MP_RAWADJUST_DATA *>(&block));
    EXPECT_EQ(reinterpret_cast<const char *>(block.GetValuePtr(R::eFX_ND_TOP)) - start, 300);
    EXPECT_EQ(reinterpret_cast<const char *>(block.GetValuePtr(R::eDISTORTION_AUTOFIT)) - start, 272);

    // Any non-zero flag content reads as true.
    block.slot[79].i = 7;
    EXPECT_TRUE(block.GetValue(R::ePANORAMA_MODE));
}

TEST(RawModuleData, ComparisonIgnoresTheHeaderAndReservedSlots)
{
    R a, b;
    a.SetValue(R::eEXPOSE_GAMMA, 0.5f);
    b.SetValue(R::eEXPOSE_GAMMA, 0.5f);
    b.strName = QStringLiteral("Other");
    b.strHash = QStringLiteral("abc");
    b.iVersionMajor = 3;
    b.slot[73].f = 0.9f;
    EXPECT_TRUE(a.AreSettingsEqual(b));

    b.SetValue(R::eEXPOSE_GAMMA, 0.5f + 1e-6f);
    EXPECT_TRUE(a.AreSettingsEqual(b));
    b.SetValue(R::eEXPOSE_GAMMA, 0.5f + 2e-6f);
    EXPECT_FALSE(a.AreSettingsEqual(b));
    b.SetValue(R::eEXPOSE_GAMMA, 0.5f);
    b.SetValue(R::ePANORAMA_MODE, true);
    EXPECT_FALSE(a.AreSettingsEqual(b));

    // CopySettings takes the whole record and keeps the header.
    a.CopySettings(b);
    EXPECT_TRUE(a.GetValue(R::ePANORAMA_MODE));
    EXPECT_EQ(a.slot[73].f, 0.9f);
    EXPECT_EQ(a.strName, QLatin1String(Helper::pcEMPTY));
}

TEST(RawModuleData, ValidityChecksNameHashAndMajorVersion)
{
    struct Case {
        const char *name, *hash;
        int major;
        bool valid;
        const char *line;
    } cases[] = {
        {"Cam", "h1", 1, true, ""},
        {"Cam", "h1", 2, true, ""},
        {"Cam", "H1", 1, false, "strHash isn't valid: H1\n"},
        {"Cam", "h1", 0, false, "iVersionMajor isn't valid: 0\n"},
        {"Kämera", "h1", -3, false, "iVersionMajor isn't valid: -3\n"},
    };
    for (const Case &c : cases) {
        R block;
        block.strName = QString::fromUtf8(c.name);
        block.strHash = QString::fromUtf8(c.hash);
        block.iVersionMajor = c.major;
        bool valid = false;
        EXPECT_EQ(Captured([&] { valid = block.IsValid(QStringLiteral("h1")); }), QString::fromUtf8(c.line));
        EXPECT_EQ(valid, c.valid) << c.name << c.major;
    }
}

class RawModuleDataFile : public testing::Test
{
protected:
    QString path() const { return folder.filePath(QStringLiteral("profile.prf")); }
    void write(const QByteArray &content)
    {
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    R restored(const R &fallback)
    {
        R block;
        QSettings settings(path(), QSettings::IniFormat);
        testing::internal::CaptureStdout();
        block.Restore(settings, fallback);
        testing::internal::GetCapturedStdout();
        return block;
    }
    QTemporaryDir folder;
};

TEST_F(RawModuleDataFile, WithoutAQueryOnlyTheHeaderIsStoredAndNothingRestored)
{
    R block;
    block.strName = QStringLiteral("Cam");
    block.SetValue(R::eFX_SEPIA, 0.4f);
    {
        QSettings settings(path(), QSettings::IniFormat);
        const QString out = Captured([&] { block.Store(settings); });
        EXPECT_EQ(out, QStringLiteral("SRawModuleData::Store() -> File: ") + path() + QLatin1Char('\n'));
    }
    QSettings settings(path(), QSettings::IniFormat);
    EXPECT_EQ(settings.value(QStringLiteral("Header/strName")).toString(), QStringLiteral("Cam"));
    EXPECT_EQ(settings.allKeys().size(), 4);

    R fallback;
    fallback.SetValue(R::eFX_SEPIA, 0.9f);
    const R read = restored(fallback);
    EXPECT_EQ(read.GetValue(R::eFX_SEPIA), 0.0f);
    EXPECT_EQ(read.strName, QStringLiteral("Cam"));
}

TEST_F(RawModuleDataFile, StoredValuesComeBackAndInactiveOnesKeepTheFile)
{
    FakeQuery query;
    write("[Param]\neDETAIL_CLARITY=0.9\n");
    query.inactiveFloats = {R::eDETAIL_CLARITY};
    R block;
    block.strName = QStringLiteral("Cam");
    block.strHash = QStringLiteral("0123");
    block.iVersionMajor = 2;
    block.iVersionMinor = 5;
    for (int v = 0; v < R::eVALUE_FLOAT_COUNT; ++v)
        block.SetValue(R::EValueFloat(v), float(v) / 80.0f);
    block.SetValue(R::eDISTORTION_AUTOFIT, true);
    QString out;
    {
        QSettings settings(path(), QSettings::IniFormat);
        out = Captured([&] { block.Store(settings); });
    }
    EXPECT_TRUE(out.contains(QStringLiteral("  SRawModuleData::WriteToSettings() -> Skipping unused value "
                                            "'eDETAIL_CLARITY'.\n")));
    {
        QSettings settings(path(), QSettings::IniFormat);
        EXPECT_EQ(settings.value(QStringLiteral("Param/eDETAIL_CLARITY")).toString(), QStringLiteral("0.9"));
        EXPECT_EQ(settings.value(QStringLiteral("Param/eDISTORTION_AUTOFIT")).toString(), QStringLiteral("true"));
    }

    R fallback;
    fallback.SetValue(R::eDETAIL_CLARITY, 0.25f);
    const R read = restored(fallback);
    EXPECT_EQ(read.strName, QStringLiteral("Cam"));
    EXPECT_EQ(read.strHash, QStringLiteral("0123"));
    EXPECT_EQ(read.iVersionMajor, 2);
    EXPECT_EQ(read.iVersionMinor, 5);
    EXPECT_EQ(read.GetValue(R::eDETAIL_CLARITY), 0.25f); // the fallback's, whatever the file holds
    read.GetValue(R::eDISTORTION_AUTOFIT) ? SUCCEED() : ADD_FAILURE();
    for (int v = 0; v < R::eVALUE_FLOAT_COUNT; ++v)
        if (v != R::eDETAIL_CLARITY)
            EXPECT_EQ(read.GetValue(R::EValueFloat(v)), float(v) / 80.0f) << v;
}

TEST_F(RawModuleDataFile, StoredTextsAndOlderFloatVariantsAreRead)
{
    FakeQuery query;
    // eFX_GRAIN as the float variant older files hold (0x3F333333, 0.7).
    write("[Header]\niVersionMajor=1\n"
          "[Param]\neFX_FOG=0.7\neFX_SEPIA=2\neFX_HIGHLIGHTS=abc\neFX_GRAIN=@Variant(\\0\\0\\0\\x87?333)\n"
          "eEXPOSE_GAMMA=nan\neEXPOSE_CONTRAST=-1\nePANORAMA_MODE=maybe\n");
    R fallback;
    fallback.SetValue(R::eCOLOR_LIGHTS, 0.6f);
    fallback.SetValue(R::eDISTORTION_AUTOFIT, true);
    fallback.SetValue(R::ePANORAMA_MODE, true);
    const R read = restored(fallback);
    EXPECT_FLOAT_EQ(read.GetValue(R::eFX_FOG), 0.7f);
    EXPECT_EQ(read.GetValue(R::eFX_SEPIA), 1.0f);
    EXPECT_EQ(read.GetValue(R::eFX_HIGHLIGHTS), 0.0f);
    EXPECT_FLOAT_EQ(read.GetValue(R::eFX_GRAIN), 0.7f);
    EXPECT_EQ(read.GetValue(R::eEXPOSE_GAMMA), 0.0f);
    EXPECT_EQ(read.GetValue(R::eEXPOSE_CONTRAST), 0.0f);
    EXPECT_FALSE(read.GetValue(R::ePANORAMA_MODE));
    // Missing keys: the fallback's values, a name not set, version 0.
    EXPECT_EQ(read.GetValue(R::eCOLOR_LIGHTS), 0.6f);
    EXPECT_TRUE(read.GetValue(R::eDISTORTION_AUTOFIT));
    EXPECT_EQ(read.strName, QLatin1String(Helper::pcEMPTY));
    EXPECT_EQ(read.iVersionMajor, 1);
    EXPECT_EQ(read.iVersionMinor, 0);

    write("");
    const R empty = restored(fallback);
    EXPECT_EQ(empty.iVersionMajor, 0);
    EXPECT_EQ(empty.strHash, QLatin1String(Helper::pcEMPTY));
}

} // namespace
