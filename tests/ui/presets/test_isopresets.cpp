// The shipped ISO presets of the automatic noise reduction: found by category
// key and untranslated name in every interface language, and rising in
// strength along the ladder on a seeded picture.
#include "presetfixture.h"

#include "MP_calc.h"
#include "MP_noise.h"
#include "stack/postprocessing.h"
#include "testpicture.h"
#include "ui/presets/hdrpresetsdockwidget.h"

#include <gtest/gtest.h>

#include <QMainWindow>

namespace {

const int kLadder[30] = {50, 80, 100, 125, 200, 250, 400, 500, 800, 1000, 1250, 1600, 2000, 2500, 3200,
                         4000, 5000, 6400, 8000, 10000, 12800, 25600, 51200, 102400, 204800, 409600,
                         819200, 1000000, 2000000, 4000000};

TEST(IsoPresets, FoundByKeyInEveryInterfaceLanguage)
{
    ShippedFolderHost host;
    QMainWindow parent;
    ForEachInterfaceLanguage({"de_DE", "en_GB", "fr_FR"}, [&](const char *) {
        HDRPresetsDockWidget dock(QStringLiteral("Presets"), &parent);
        for (const char *key : {"percent", "sharpen"}) {
            HDRPresetGroupBox *tile = dock.GetPresetGroupBoxByKey(QLatin1String(key), QStringLiteral("ISO 800"));
            ASSERT_NE(tile, nullptr) << key;
            EXPECT_EQ(tile->m_pPostProcessing->GetCategory(), QLatin1String(key));
            EXPECT_TRUE(tile->m_pPostProcessing->GetSettingsPath().endsWith(
                QStringLiteral("tavinpp_v3_%1_08.ini").arg(QLatin1String(key))));
        }
        EXPECT_EQ(dock.GetPresetGroupBoxByKey(QStringLiteral("percent"), QStringLiteral("ISO 801")), nullptr);
        EXPECT_EQ(dock.GetPresetGroupBoxByKey(QStringLiteral("Prozentual"), QStringLiteral("ISO 800")), nullptr);
    });
}

// Each step's preset holds both denoisers, named after its step, with
// strengths that never fall; run over one noisy picture, a later step never
// leaves more noise than an earlier one.
TEST(IsoPresets, LadderOfStrengthsAndFallingNoise)
{
    EngineSession engine;
    TestPicture::Image noisy = TestPicture::natural(256, 192, 7, 6000.0f);
    MP_UI_FindBestDeNoiseRectangles(noisy.width, noisy.height, noisy.pixels());

    float previous[4] = {};
    float previousNoise = 2.0f, firstNoise = 0.0f;
    for (int k = 0; k < 30; ++k) {
        SCOPED_TRACE(kLadder[k]);
        CPostProcessing preset;
        preset.SetSettingsPath(ShippedFolderHost::SettingsFolder() + QStringLiteral("/tavinpp_v3_percent_%1.ini").arg(k, 2, 10, QLatin1Char('0')));
        ASSERT_TRUE(preset.FromSettings()) << preset.GetLastPresetError().toStdString();
        EXPECT_EQ(preset.GetCategory(), QStringLiteral("percent"));
        EXPECT_EQ(preset.GetUntranslatedDisplayName(), QStringLiteral("ISO %1").arg(kLadder[k]));
        ASSERT_EQ(preset.m_vecOperators.size(), 2);
        EXPECT_EQ(preset.m_vecOperators[0].strKernel, QStringLiteral("MP_calcPixelDeNoiseLumHD"));
        EXPECT_EQ(preset.m_vecOperators[1].strKernel, QStringLiteral("MP_calcPixelDeNoiseColor"));
        const float strengths[4] = {preset.m_vecOperators[0].vecParameters[0].pfValues[0],
                                    preset.m_vecOperators[0].vecParameters[1].pfValues[0],
                                    preset.m_vecOperators[1].vecParameters[0].pfValues[0],
                                    preset.m_vecOperators[1].vecParameters[1].pfValues[0]};
        for (int i = 0; i < 4; ++i)
            EXPECT_GE(strengths[i], previous[i]) << "strength " << i;
        std::copy(strengths, strengths + 4, previous);

        TestPicture::Image copy = noisy;
        CPostProcessing::InitBuffer(copy.pixels(), QSize(copy.width, copy.height), QSize(0, 0), false);
        preset.Process(unsigned(copy.width), unsigned(copy.height), false);
        const float noise = MP_MT_GetOptimizeDeNoiseValue(copy.width, copy.height, CPostProcessing::GetBuffer(), 1);
        EXPECT_LE(noise, previousNoise * 1.02f);
        previousNoise = noise;
        if (k == 0)
            firstNoise = noise;
    }
    EXPECT_LT(previousNoise, 0.5f * firstNoise);
}

} // namespace
