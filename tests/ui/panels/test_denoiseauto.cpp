// Automatic noise reduction: the search over the ISO ladder against a preset
// browser that answers a result noise per ISO preset from a table, the
// sharpen button, the level buttons, preview mode and the success box.
#include "dockfixture.h"

#include "ui/panels/presetbrowserlink.h"

#include "MP_calc.h"
#include "core/options.h"
#include "core/programsettings.h"

#include <QMap>
#include <QPushButton>

#include <limits>
#include <vector>

namespace {

// Stands for the preset browser: one tile per (category key, name) in the
// table; applying one sets the dock's result noise as a full-size run would.
class FakeBrowser : public NullPresetBrowserLink
{
public:
    explicit FakeBrowser(HDRPostProcessingDockWidget *dock) : m_dock(dock) { SetPresetBrowserLink(this); }
    ~FakeBrowser() override { SetPresetBrowserLink(nullptr); }

    HDRPresetGroupBox *GetPresetGroupBoxByKey(const QString &key, const QString &name) const override
    {
        const int i = m_names.indexOf(key + QLatin1Char('/') + name);
        // Handles only: the dock never looks inside a tile.
        return i < 0 ? nullptr : reinterpret_cast<HDRPresetGroupBox *>(const_cast<char *>(&m_handles[i]));
    }
    HDRPresetGroupBox *GetSelectedPresetGroupBox() const override { return m_selected; }
    void LabelClicked(HDRPresetGroupBox *tile) override
    {
        m_selected = tile;
        const QString name = m_names[int(reinterpret_cast<char *>(tile) - m_handles)];
        applied << name;
        if (m_noise.contains(name))
            m_dock->m_fDeNoiseResultValue = m_noise[name];
    }
    void SelectFilterButton(int category) override { filters << category; }

    // Tiles of both categories for every ladder value; `noise` answers the
    // percent ones.
    void fill(const QMap<int, float> &noise)
    {
        for (int iso : {50, 80, 100, 125, 200, 250, 400, 500, 800, 1000, 1250, 1600, 2000, 2500, 3200, 4000, 5000,
                        6400, 8000, 10000, 12800, 25600, 51200, 102400, 204800, 409600, 819200, 1000000, 2000000,
                        4000000})
            for (const char *key : {"percent", "sharpen"}) {
                const QString name = QStringLiteral("%1/ISO %2").arg(QLatin1String(key)).arg(iso);
                m_names << name;
                if (noise.contains(iso) && QLatin1String(key) == QLatin1String("percent"))
                    m_noise[name] = noise[iso];
            }
    }

    QStringList applied; // "percent/ISO 800", in order
    QList<int> filters;

private:
    HDRPostProcessingDockWidget *m_dock;
    QStringList m_names;
    QMap<QString, float> m_noise;
    char m_handles[64] = {};
    HDRPresetGroupBox *m_selected = nullptr;
};

class FakeSettings : public NullProgramSettings
{
public:
    FakeSettings() { ProgramSettings::set(this); }
    ~FakeSettings() override { ProgramSettings::set(nullptr); }
    int ProgressBarSetting() const override { return 0; }
    void SetLuminanceRGBBySliderValues() override {}
    bool IsDisplayGammaChecked() const override { return false; }
    bool AskSafetyQuestions() const override { return false; }
    bool IsAutoDenoiseChecked() const override { return autoDenoise; }
    bool IsAutoInfoBoxChecked() const override { return infoBox; }
    bool autoDenoise = true;
    bool infoBox = false;
};

// Records the boxes shown in place of the main window.
class BoxRecorder : public FakeMainWindow
{
public:
    void ExecMessageBox(HDRMessageBox &box) override { boxes << box.windowTitle() + QLatin1Char('|') + box.text(); }
    QStringList boxes;
};

class DeNoiseAutoTest : public DockTest
{
protected:
    void SetUp() override
    {
        DockTest::SetUp();
        MP_UI_SetIsBatchMode(0);
        MP_UI_SetShowSmartNoiseTextMode(0);
        COptions::getInstance()->m_bPreviewMode = false;
        build();
        browser = std::make_unique<FakeBrowser>(dock.get());
    }
    void TearDown() override
    {
        browser.reset();
        COptions::getInstance()->m_bPreviewMode = false;
        MP_UI_SetShowSmartNoiseTextMode(0);
    }
    QStringList percent(std::initializer_list<int> isos)
    {
        QStringList out;
        for (int iso : isos)
            out << QStringLiteral("percent/ISO %1").arg(iso);
        return out;
    }

    std::unique_ptr<FakeBrowser> browser;
};

TEST_F(DeNoiseAutoTest, SearchMovesUpOneStepAndStopsAtTheTarget)
{
    browser->fill({{800, 0.015f}, {1000, 0.0105f}});
    dock->m_fDeNoiseBeforeIso = 800.0f;
    dock->m_bDeNoiseAutoOptimize = true;
    dock->deNoiseAutoButtonClicked();

    EXPECT_EQ(browser->applied, percent({800, 1000}));
    EXPECT_EQ(dock->m_fDeNoiseBeforeIso, 1000.0f);
    EXPECT_EQ(MP_UI_GetShowSmartNoiseTextMode(), 0);
    EXPECT_FALSE(dock->m_bDeNoiseAutoOptimize);
    EXPECT_TRUE(dock->m_pDeNoiseAutoButton->isChecked());
    EXPECT_FALSE(dock->m_pDeNoiseOriginalButton->isChecked());
    EXPECT_EQ(browser->filters, (QList<int>{2, 2}));
}

TEST_F(DeNoiseAutoTest, SearchCasesOverTheLadder)
{
    struct Case {
        const char *name;
        float start;
        float initialResult;
        QMap<int, float> noise;
        std::vector<int> applied;
        float stored;
    };
    QMap<int, float> flat;
    for (int iso : {50, 80, 100, 125, 200, 250, 400, 500, 800, 1000, 1250, 1600, 2000, 2500, 3200, 4000, 5000,
                    6400, 8000, 10000, 12800, 25600, 51200, 102400, 204800, 409600, 819200, 1000000, 2000000,
                    4000000})
        flat[iso] = 0.03f;
    const Case cases[] = {
        {"far too noisy jumps two up", 800, 0, {{800, 0.05f}, {1250, 0.011f}}, {800, 1250}, 1250},
        {"far too clean jumps two down", 1250, 0, {{1250, 0.001f}, {800, 0.013f}}, {1250, 800}, 800},
        {"reversal re-applies the better step", 800, 0, {{800, 0.0145f}, {1000, 0.007f}}, {800, 1000, 800}, 800},
        {"reversal keeps the selected better step", 800, 0, {{800, 0.016f}, {1000, 0.0075f}}, {800, 1000}, 1000},
        {"reversal onto an unmeasured step", 1250, 0, {{1250, 0.001f}, {800, 0.0145f}, {1000, 0.012f}},
         {1250, 800, 1000, 800}, 800},
        {"top of the ladder", 2000000, 0, {{2000000, 0.05f}, {4000000, 0.04f}}, {2000000, 4000000}, 4000000},
        {"bottom of the ladder", 50, 0, {{50, 0.002f}}, {50}, 50},
        {"28 iterations", 50, 0, flat,
         {50, 80, 100, 125, 200, 250, 400, 500, 800, 1000, 1250, 1600, 2000, 2500, 3200, 4000, 5000, 6400, 8000,
          10000, 12800, 25600, 51200, 102400, 204800, 409600, 819200, 1000000, 2000000, 50},
         50},
        {"off the ladder, noisy", 300, 0.03f, {{50, 0.011f}}, {50}, 50},
        {"off the ladder, clean", 300, 0.002f, {}, {}, 300},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        browser.reset();
        browser = std::make_unique<FakeBrowser>(dock.get());
        browser->fill(c.noise);
        dock->m_fDeNoiseResultValue = c.initialResult;
        dock->m_fDeNoiseBeforeIso = c.start;
        dock->m_bDeNoiseAutoOptimize = true;
        dock->deNoiseAutoButtonClicked();
        QStringList expected;
        for (int iso : c.applied)
            expected << QStringLiteral("percent/ISO %1").arg(iso);
        EXPECT_EQ(browser->applied.join(' ').toStdString(), expected.join(' ').toStdString());
        EXPECT_EQ(dock->m_fDeNoiseBeforeIso, c.stored);
        EXPECT_EQ(MP_UI_GetShowSmartNoiseTextMode(), 0);
        EXPECT_FALSE(dock->m_bDeNoiseAutoOptimize);
    }
}

TEST_F(DeNoiseAutoTest, WithoutPendingSearchOrInPreviewOnlyTheStartStepIsApplied)
{
    browser->fill({{800, 0.05f}, {1250, 0.011f}});
    dock->m_fDeNoiseBeforeIso = 800.0f;
    dock->m_bDeNoiseAutoOptimize = false;
    dock->deNoiseAutoButtonClicked();
    EXPECT_EQ(browser->applied, percent({800}));

    // A preview run measures nothing: the search waits for a full-size run.
    browser->applied.clear();
    COptions::getInstance()->m_bPreviewMode = true;
    dock->m_bDeNoiseAutoOptimize = true;
    dock->deNoiseAutoButtonClicked();
    EXPECT_EQ(browser->applied, percent({800}));
    EXPECT_TRUE(dock->m_bDeNoiseAutoOptimize);
    EXPECT_EQ(dock->m_fDeNoiseBeforeIso, 800.0f);
}

TEST_F(DeNoiseAutoTest, SharpenAppliesTheClampedStartStepOfItsCategory)
{
    browser->fill({});
    for (float start : {25600.0f, 30.0f, 9.0e9f, std::numeric_limits<float>::quiet_NaN()}) {
        dock->m_fDeNoiseBeforeIso = start;
        dock->deNoiseSharpenAutoButtonClicked();
    }
    EXPECT_EQ(browser->applied, (QStringList{"sharpen/ISO 25600", "sharpen/ISO 50", "sharpen/ISO 4000000",
                                             "sharpen/ISO 50"}));
    EXPECT_EQ(browser->filters.value(0), 3);
    EXPECT_TRUE(dock->m_pDeNoiseSharpenAutoButton->isChecked());
    EXPECT_FALSE(dock->m_pDeNoiseAutoButton->isChecked());
    EXPECT_TRUE(dock->m_pDeNoiseAutoLevel2Button->isHidden());
}

TEST_F(DeNoiseAutoTest, LevelButtonsSetTheTargetAndSearchOnlyOnAChange)
{
    // 800 gives 0.023: the "körnig" target is met there, "homogen" is not.
    browser->fill({{800, 0.023f}, {1000, 0.011f}});
    dock->m_fDeNoiseBeforeIso = 800.0f;
    dock->m_bDeNoiseAutoOptimize = false;
    dock->deNoiseAutoButtonClicked();
    browser->applied.clear();

    dock->m_pDeNoiseAutoLevel3Button->click(); // level 2 was checked: a change
    EXPECT_TRUE(dock->m_pDeNoiseAutoLevel3Button->isChecked());
    EXPECT_FALSE(dock->m_pDeNoiseAutoLevel2Button->isChecked());
    EXPECT_EQ(browser->applied, percent({800}));
    EXPECT_EQ(dock->m_fDeNoiseBeforeIso, 800.0f);

    browser->applied.clear();
    dock->m_pDeNoiseAutoLevel3Button->click(); // the checked one again: nothing
    EXPECT_TRUE(dock->m_pDeNoiseAutoLevel3Button->isChecked());
    EXPECT_TRUE(browser->applied.isEmpty());

    // With the automatic optimisation switched off every level click searches.
    FakeSettings settings;
    settings.autoDenoise = false;
    dock->m_pDeNoiseAutoLevel2Button->click();
    EXPECT_EQ(browser->applied, percent({800, 1000}));
    EXPECT_EQ(dock->m_fDeNoiseBeforeIso, 1000.0f);
    browser->applied.clear();
    dock->m_pDeNoiseAutoLevel2Button->click();
    EXPECT_EQ(browser->applied, percent({1000}));
}

TEST_F(DeNoiseAutoTest, SuccessBoxGivesTheFactorOutsideBatchMode)
{
    browser->fill({{800, 0.0001f}});
    FakeSettings settings;
    settings.infoBox = true;
    BoxRecorder boxes;
    dock->m_fDeNoiseSourceValue = 0.05f;
    dock->m_fDeNoiseBeforeIso = 800.0f;
    dock->m_bDeNoiseAutoOptimize = false;
    dock->deNoiseAutoButtonClicked(); // result below 0.001 divides by 0.001
    ASSERT_EQ(boxes.boxes.size(), 1);
    EXPECT_TRUE(boxes.boxes[0].startsWith(QStringLiteral("Entrauschen erfolgreich|<font size=\"5\">")));
    EXPECT_TRUE(boxes.boxes[0].contains(QStringLiteral("Es enthält jetzt 50-mal weniger Bildrauschen.")));

    dock->m_fDeNoiseSourceValue = 0.0f; // never below 1
    dock->deNoiseAutoButtonClicked();
    ASSERT_EQ(boxes.boxes.size(), 2);
    EXPECT_TRUE(boxes.boxes[1].contains(QStringLiteral("jetzt 1-mal")));

    MP_UI_SetIsBatchMode(1);
    dock->deNoiseAutoButtonClicked();
    MP_UI_SetIsBatchMode(0);
    EXPECT_EQ(boxes.boxes.size(), 2);
}

} // namespace
