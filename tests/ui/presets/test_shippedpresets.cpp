// The shipped effect presets, that is every shipped preset but the ISO
// ladders of the automatic noise reduction (categories "percent" and
// "sharpen"): each one changes a picture when it is applied.
#include "presetfixture.h"

#include "stack/postprocessing.h"
#include "testpicture.h"

#include <gtest/gtest.h>

#include <QDir>

#include <cstdlib>

namespace {

bool isIsoLadder(const QString &category)
{
    return category == QLatin1String("percent") || category == QLatin1String("sharpen");
}

// Mean absolute difference of two pictures of `samples` 16-bit samples.
double meanDifference(const unsigned short *a, const unsigned short *b, size_t samples)
{
    double sum = 0.0;
    for (size_t i = 0; i < samples; ++i)
        sum += std::abs(int(a[i]) - int(b[i]));
    return samples ? sum / double(samples) : 0.0;
}

// Every shipped effect preset, read by the program's reader from the build
// tree and run through its operator stack over a noisy, coloured picture
// with structure, moves that picture on average by far more than the one
// level a neutral run may leave. The message names each preset that does not.
TEST(ShippedEffectPresets, EachOneChangesThePicture)
{
    constexpr double kLeast = 64.0; // 16-bit levels, about a thousandth of the range
    EngineSession engine;
    const TestPicture::Image picture = TestPicture::natural(256, 192, 7, 2500.0f);

    const QDir folder(ShippedFolderHost::SettingsFolder());
    QStringList tried, idle;
    for (const QString &name : folder.entryList({QStringLiteral("tavinpp_v3_*.ini")}, QDir::Files, QDir::Name)) {
        CPostProcessing preset;
        preset.SetSettingsPath(folder.filePath(name));
        ASSERT_TRUE(preset.FromSettings()) << name.toStdString() << ": " << preset.GetLastPresetError().toStdString();
        if (isIsoLadder(preset.GetCategory()))
            continue;
        tried << name;
        TestPicture::Image copy = picture;
        CPostProcessing::InitBuffer(copy.pixels(), QSize(copy.width, copy.height), QSize(0, 0), false);
        preset.Process(unsigned(copy.width), unsigned(copy.height), false);
        const double moved = meanDifference(CPostProcessing::GetBuffer(), picture.data.data(), picture.data.size());
        if (moved < kLeast)
            idle << QStringLiteral("%1 \"%2\" (%3)").arg(name, preset.GetUntranslatedDisplayName()).arg(moved, 0, 'f', 1);
    }
    EXPECT_FALSE(tried.isEmpty()) << "no effect presets in " << folder.path().toStdString();
    EXPECT_TRUE(idle.isEmpty()) << "presets that leave the picture as it was: "
                                << idle.join(QStringLiteral(", ")).toStdString();
}

} // namespace
