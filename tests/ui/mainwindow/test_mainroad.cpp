// The way through the program: open a photograph in the real main window,
// denoise it, save it, and read the saved file back. The shipped data of the
// build tree (presets, operators, textures) are used as they are.
#include "fakewindows.h"
#include "mainwindowfixture.h"

#include "core/options.h"
#include "noisytiff.h"
#include "stack/postprocessing.h"
#include "ui/panels/postprocessingdock.h"
#include "ui/presets/hdrpresetsdockwidget.h"

#include "MP_calc.h"

#include <FreeImage.h>

#include <QFile>
#include <QLabel>
#include <QRegularExpression>

#include <cstdint>

namespace {

// The number in a noise label ("12.6%"); NaN without one.
double labelValue(const QLabel *label)
{
    static const QRegularExpression number(QStringLiteral("[0-9]+([.,][0-9]+)?"));
    const QRegularExpressionMatch match = number.match(label ? label->text() : QString());
    return match.hasMatch() ? match.captured(0).replace(QLatin1Char(','), QLatin1Char('.')).toDouble()
                            : std::nan("");
}

// FNV-1a over the 16-bit samples of an RGB16 TIFF, top row first; 0 when
// the file cannot be read as such.
uint64_t sampleHash(const QString &path)
{
    FIBITMAP *bitmap = FreeImage_Load(FIF_TIFF, QFile::encodeName(path).constData());
    if (!bitmap)
        return 0;
    uint64_t hash = 0;
    if (FreeImage_GetImageType(bitmap) == FIT_RGB16) {
        hash = 14695981039346656037ull;
        const unsigned w = FreeImage_GetWidth(bitmap), h = FreeImage_GetHeight(bitmap);
        for (unsigned y = 0; y < h; ++y) {
            const auto *row = reinterpret_cast<const uint16_t *>(FreeImage_GetScanLine(bitmap, int(h - 1 - y)));
            for (unsigned i = 0; i < 3 * w; ++i) {
                hash = (hash ^ (row[i] & 0xFF)) * 1099511628211ull;
                hash = (hash ^ (row[i] >> 8)) * 1099511628211ull;
            }
        }
    }
    FreeImage_Unload(bitmap);
    return hash;
}

class MainRoadTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        COptions *options = COptions::getInstance();
        m_bRealTime = options->m_bRealTimeMode;
        m_bPreview = options->m_bPreviewMode;
        options->m_bRealTimeMode = true;
        // Saving in preview mode asks to recompute at full size: yes.
        m_host.answerYes = true;
        build();
        // A 640 x 480 16-bit photograph with seeded noise.
        m_strInput = NoisyTiff::write(m_home.path() + QStringLiteral("/photo.tif"), 640, 480, 11, 2400.0f);
        ASSERT_FALSE(m_strInput.isEmpty());
    }
    void TearDown() override
    {
        MainWindowTest::TearDown();
        COptions::getInstance()->m_bRealTimeMode = m_bRealTime;
        COptions::getInstance()->m_bPreviewMode = m_bPreview;
    }

    HDRPresetGroupBox *tileNamed(const QString &name) const
    {
        HDRPresetsDockWidget *presets = m_window->m_pPresetsDock;
        for (int i = 0; presets && i < presets->GetPresetCount(); ++i)
            if (presets->GetPresetGroupBox(unsigned(i))->title().contains(name))
                return presets->GetPresetGroupBox(unsigned(i));
        return nullptr;
    }

    QString m_strInput;
    bool m_bRealTime = true;
    bool m_bPreview = false;
};

TEST_F(MainRoadTest, OpenApplyAPresetAtFullSizeAndSaveSixteenBits)
{
    HDRMainWindow *window = m_window.get();
    HDRPostProcessingDockWidget *panel = window->m_pPostProcessingDock;
    ASSERT_NE(panel, nullptr);
    window->loadImage(m_strInput, true);
    ASSERT_NE(window->m_pExposureSeries, nullptr);
    // The after-load sequence: post stage with its docks, the noise of the master measured.
    EXPECT_TRUE(panel->isVisibleTo(window));
    EXPECT_TRUE(window->m_pPresetsDock->isVisibleTo(window));
    EXPECT_TRUE(window->m_pPostProcessingAct->isChecked());
    EXPECT_TRUE(window->m_bAllTexturesLoaded);
    const float inputNoise = NoisyTiff::measure(m_strInput);
    ASSERT_GT(inputNoise, 0.0f);
    EXPECT_GT(panel->m_fDeNoiseSourceValue, 0.0f);
    EXPECT_GT(labelValue(panel->m_pDeNoiseSourceValueLabel), 0.0);

    // The night preset (a luminance noise filter) at full size, the
    // preview button switched off as a user would; the analog grain, on by
    // default, is switched off first: it adds noise of its own.
    if (COptions::getInstance()->m_bPreviewMode)
        window->previewModeToggled(false);
    panel->m_pGrainAnalogButton->click();
    ASSERT_FALSE(panel->m_pGrainAnalogButton->isChecked());
    HDRPresetGroupBox *night = tileNamed(QStringLiteral("Stadtlichter"));
    ASSERT_NE(night, nullptr);
    window->m_pPresetsDock->LabelClicked(night);
    ASSERT_EQ(window->m_pCurrentPostProcessing, night->m_pPostProcessing);
    EXPECT_EQ(panel->CurrentPostProcessing(), night->m_pPostProcessing);
    EXPECT_EQ(CPostProcessing::GetBufferSize(), QSize(640, 480));
    // A full-size run measures the result.
    EXPECT_LE(labelValue(panel->m_pDeNoiseResultValueLabel), labelValue(panel->m_pDeNoiseSourceValueLabel));

    const QString output = m_home.path() + QStringLiteral("/result.tiff");
    window->saveResultImage(output);
    ASSERT_TRUE(window->m_bLastSaveSucceeded);
    int bits = 0;
    const float outputNoise = NoisyTiff::measure(output, &bits);
    EXPECT_EQ(bits, 48);
    EXPECT_GT(outputNoise, 0.0f);
    EXPECT_LE(outputNoise, inputNoise * 1.001f);

    // The grain of the dock reaches the saved result.
    panel->m_pGrainAnalogButton->click();
    const QString grained = m_home.path() + QStringLiteral("/grained.tiff");
    window->saveResultImage(grained);
    ASSERT_TRUE(window->m_bLastSaveSucceeded);
    EXPECT_GT(NoisyTiff::measure(grained), outputNoise * 1.005f);
}

// A project saved in the exposure stage opens there; an ordinary load
// measures the noise before the automatic button runs.
TEST_F(MainRoadTest, AfterLoadChoosesTheStageAndMeasuresBeforeTheAutomaticButton)
{
    HDRMainWindow *window = m_window.get();
    HDRPostProcessingDockWidget *panel = window->m_pPostProcessingDock;
    FakeStageDocks fakes(window);
    window->SetStageDocks(&fakes.exposure, &fakes.hdrOperator, window->m_pPresetsDockWidget,
                          window->m_pPostProcessingDockWidget);
    window->show();
    window->loadImage(m_strInput, true);
    ASSERT_NE(window->m_pExposureSeries, nullptr);

    window->postLoad(true, false, false);
    EXPECT_TRUE(fakes.exposure.m_pDock->isVisible());
    EXPECT_TRUE(fakes.hdrOperator.m_pDock->isVisible());
    EXPECT_FALSE(window->m_pPresetsDock->isVisible());
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(window->m_pPostProcessingAct->isChecked());
    EXPECT_EQ(window->m_pCurrentPostProcessing, nullptr);

    float sourceAtClick = -1.0f;
    panel->m_fDeNoiseSourceValue = 0.0f;
    QObject::connect(panel->m_pDeNoiseAutoButton, &QPushButton::clicked, panel,
                     [&] { sourceAtClick = panel->m_fDeNoiseSourceValue; });
    window->postLoad(false, false, true);
    EXPECT_GT(sourceAtClick, 0.0f);
    EXPECT_FALSE(fakes.exposure.m_pDock->isVisible());
    EXPECT_TRUE(window->m_pPresetsDock->isVisible());
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(window->m_pPostProcessingAct->isChecked());
}

// The automatic setting of the DeNoise panel searches the ISO presets right
// after loading; the saved result then holds at most half the noise, and the
// success box says so.
TEST_F(MainRoadTest, AutomaticSettingHalvesTheNoise)
{
    HDRMainWindow *window = m_window.get();
    HDRPostProcessingDockWidget *panel = window->m_pPostProcessingDock;
    window->m_pOptionsWindow->m_pAutoInfoBoxCheckBox->setChecked(true);
    if (COptions::getInstance()->m_bPreviewMode)
        window->previewModeToggled(false);
    QStringList applied;
    QObject::connect(window->m_pPresetsDock,
                     qOverload<CPostProcessing *, HDRPresetGroupBox *>(&HDRPresetsDockWidget::updatePostProcessing),
                     window, [&](CPostProcessing *stack, HDRPresetGroupBox *) {
                         applied << stack->GetCategory() + QLatin1Char('/') + stack->GetUntranslatedDisplayName();
                     });
    window->loadImage(m_strInput, true);
    ASSERT_NE(window->m_pExposureSeries, nullptr);

    // The search went past its start step, and the document's stack is the
    // ISO preset it ended on.
    EXPECT_GE(applied.size(), 2) << applied.join(QLatin1Char(' ')).toStdString();
    const CPostProcessing *stack = window->m_pCurrentPostProcessing;
    ASSERT_NE(stack, nullptr);
    EXPECT_EQ(stack->GetCategory(), QStringLiteral("percent"));
    EXPECT_EQ(stack->GetUntranslatedDisplayName(), QStringLiteral("ISO %1").arg(int(panel->m_fDeNoiseBeforeIso)));
    EXPECT_EQ(panel->CurrentPostProcessing(), stack);
    EXPECT_FALSE(panel->m_bDeNoiseAutoOptimize);
    EXPECT_LT(labelValue(panel->m_pDeNoiseResultValueLabel), labelValue(panel->m_pDeNoiseSourceValueLabel));
    ASSERT_EQ(m_host.texts.size(), 1);
    static const QRegularExpression factor(QStringLiteral("jetzt ([0-9]+)-mal weniger"));
    const QRegularExpressionMatch said = factor.match(m_host.texts.first());
    ASSERT_TRUE(said.hasMatch()) << m_host.texts.first().toStdString();
    EXPECT_GE(said.captured(1).toInt(), 2);

    const QString output = m_home.path() + QStringLiteral("/auto.tiff");
    window->saveResultImage(output);
    ASSERT_TRUE(window->m_bLastSaveSucceeded);
    const float inputNoise = NoisyTiff::measure(m_strInput);
    const float outputNoise = NoisyTiff::measure(output);
    EXPECT_GT(outputNoise, 0.0f);
    EXPECT_LE(outputNoise, inputNoise / 2.0f) << "input " << inputNoise << " output " << outputNoise;
}

// The searched result of a fixed photograph is a fixed picture: the same
// samples whatever the number of tasks the engine cuts its passes into, and
// the same as the program has always saved for this photograph (the search,
// its full-size runs, the noise measurements and the grain all on the way).
TEST_F(MainRoadTest, TheSearchedResultOfAFixedPhotographKeepsItsSamples)
{
    HDRMainWindow *window = m_window.get();
    if (COptions::getInstance()->m_bPreviewMode)
        window->previewModeToggled(false);
    const QString input =
        NoisyTiff::write(m_home.path() + QStringLiteral("/wide.tif"), 1500, 1000, 29, 2400.0f);
    ASSERT_FALSE(input.isEmpty());
    const int threads = MP_UI_GetIdealThreadCount();
    for (const int cut : {threads, 3}) {
        MP_UI_SetIdealThreadCount(cut);
        window->loadImage(input, true);
        const QString output = m_home.path() + QStringLiteral("/searched%1.tiff").arg(cut);
        window->saveResultImage(output);
        ASSERT_TRUE(window->m_bLastSaveSucceeded);
        EXPECT_EQ(sampleHash(output), 0xdb9d222f97eae5b4ull) << "tasks " << cut << std::hex << " hash 0x" << sampleHash(output);
    }
    MP_UI_SetIdealThreadCount(threads);
}

// Each new document searches afresh: the search of the first photograph
// used up the pending flag, the new-document step sets it again.
TEST_F(MainRoadTest, TheNextPhotographSearchesAgain)
{
    HDRMainWindow *window = m_window.get();
    HDRPostProcessingDockWidget *panel = window->m_pPostProcessingDock;
    if (COptions::getInstance()->m_bPreviewMode)
        window->previewModeToggled(false);
    window->loadImage(m_strInput, true);
    ASSERT_FALSE(panel->m_bDeNoiseAutoOptimize);
    panel->m_pDeNoiseAutoLevel3Button->click();
    ASSERT_TRUE(panel->m_pDeNoiseAutoLevel3Button->isChecked());

    int applied = 0;
    QObject::connect(window->m_pPresetsDock,
                     qOverload<CPostProcessing *, HDRPresetGroupBox *>(&HDRPresetsDockWidget::updatePostProcessing),
                     window, [&](CPostProcessing *, HDRPresetGroupBox *) { ++applied; });
    window->loadImage(m_strInput, true);
    EXPECT_GE(applied, 2);
    EXPECT_FALSE(panel->m_bDeNoiseAutoOptimize);
    // The level is back at "homogen", the search's target.
    EXPECT_TRUE(panel->m_pDeNoiseAutoLevel2Button->isChecked());
    EXPECT_FALSE(panel->m_pDeNoiseAutoLevel3Button->isChecked());
    EXPECT_LT(labelValue(panel->m_pDeNoiseResultValueLabel), labelValue(panel->m_pDeNoiseSourceValueLabel) / 2.0);
}

} // namespace
