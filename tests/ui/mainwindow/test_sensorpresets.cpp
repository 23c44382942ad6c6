// The presets of the sensor-size buttons in the real main window: a click on
// "APS-C" or "Vollformat" applies the mildest noise reduction for such a
// camera, each of their tiles holds the step of the "Prozentual" ladder that
// fits its camera ISO, and the automatic noise reduction keeps to the tiles
// of "Prozentual", though the sensor tiles bear the same names.
#include "mainwindowfixture.h"

#include "noisytiff.h"
#include "stack/postprocessing.h"
#include "ui/panels/postprocessingdock.h"
#include "ui/presets/hdrpresetgroupbox.h"
#include "ui/presets/hdrpresetsdockwidget.h"

#include <QTest>
#include <QTranslator>

#include <cstring>
#include <functional>
#include <utility>
#include <vector>

namespace {

// The buttons of the sensor sizes.
constexpr int kApscButton = 4, kFullFrameButton = 5;

// Per camera ISO, the ladder ISO whose step a photograph of a 24-megapixel
// camera of that size shows, as tools/sensorsteps measured it.
struct SStep {
    int cameraIso;
    int ladderIso;
};
const std::vector<SStep> kApsc = {{100, 125},   {200, 200},   {400, 400},    {800, 500},   {1600, 800},
                                  {3200, 1600}, {6400, 3200}, {12800, 8000}, {25600, 25600}};
const std::vector<SStep> kFullFrame = {{100, 100},    {200, 125},     {400, 200},       {800, 250},
                                       {1600, 400},   {3200, 800},    {6400, 1250},     {12800, 2500},
                                       {25600, 6400}, {51200, 25600}, {102400, 102400}};

bool SameOperators(const CPostProcessing &a, const CPostProcessing &b)
{
    if (a.m_vecOperators.size() != b.m_vecOperators.size())
        return false;
    for (int i = 0; i < a.m_vecOperators.size(); ++i) {
        const SOperator &x = a.m_vecOperators[i], &y = b.m_vecOperators[i];
        if (x.strKernel != y.strKernel || x.bActive != y.bActive || x.vecParameters.size() != y.vecParameters.size())
            return false;
        for (int k = 0; k < x.vecParameters.size(); ++k)
            if (x.vecParameters[k].eType != y.vecParameters[k].eType
                || std::memcmp(x.vecParameters[k].pfValues, y.vecParameters[k].pfValues,
                               sizeof(x.vecParameters[k].pfValues)) != 0)
                return false;
    }
    return true;
}

QStringList VisibleTitles(HDRPresetsDockWidget *presets)
{
    QStringList titles;
    for (int i = 0; i < presets->GetPresetCount(); ++i)
        if (presets->GetPresetGroupBox(unsigned(i))->m_bVisible)
            titles << presets->GetPresetGroupBox(unsigned(i))->title();
    return titles;
}

// The program's translations of one language installed, as the program
// starts in it, for the lifetime of the object.
class InterfaceLanguage
{
public:
    explicit InterfaceLanguage(const char *locale)
    {
        COptions::getInstance()->m_strLocale = QLatin1String(locale);
        m_bLoaded = m_translator.load(COptions::translationsFolder() + QStringLiteral("/brelmont_") + QLatin1String(locale));
        QCoreApplication::installTranslator(&m_translator);
    }
    ~InterfaceLanguage() { QCoreApplication::removeTranslator(&m_translator); }
    InterfaceLanguage(const InterfaceLanguage &) = delete;
    InterfaceLanguage &operator=(const InterfaceLanguage &) = delete;
    bool loaded() const { return m_bLoaded; }

private:
    QTranslator m_translator;
    bool m_bLoaded = false;
};

const char *const kLanguages[] = {"de_DE", "en_GB"};

} // namespace

class SensorPresetsTest : public MainWindowTest
{
protected:
    // Each sensor button shows its tiles from the lowest camera ISO up, one
    // per row of its table, and each tile holds the operators of the
    // "Prozentual" tile of its ladder step.
    void ExpectTheTables()
    {
        build();
        HDRPresetsDockWidget *presets = m_window->m_pPresetsDock;
        const QString percent = presets->GetCategoryName(2);
        for (const auto &[button, table] : {std::pair{kApscButton, kApsc}, std::pair{kFullFrameButton, kFullFrame}}) {
            const QString label = presets->GetCategoryName(button);
            SCOPED_TRACE(label.toStdString());
            QStringList expected;
            for (const SStep &step : table) {
                const QString title = label + QStringLiteral(" ISO %1").arg(step.cameraIso);
                expected << title;
                HDRPresetGroupBox *tile = presets->GetPresetGroupBoxByTitle(title);
                ASSERT_NE(tile, nullptr) << title.toStdString();
                HDRPresetGroupBox *ladder =
                    presets->GetPresetGroupBoxByTitle(percent + QStringLiteral(" ISO %1").arg(step.ladderIso));
                ASSERT_NE(ladder, nullptr) << step.ladderIso;
                EXPECT_TRUE(SameOperators(*tile->m_pPostProcessing, *ladder->m_pPostProcessing))
                    << title.toStdString() << " holds another step than " << ladder->title().toStdString();
            }
            presets->FilterButton(button)->click();
            EXPECT_EQ(VisibleTitles(presets).join(QStringLiteral(", ")).toStdString(),
                      expected.join(QStringLiteral(", ")).toStdString());
        }
    }

    // On a noisy photograph: the automatic noise reduction after the load
    // lands on a "Prozentual" tile; a click on each sensor button applies its
    // ISO 100 tile to the document; the automatic button and a level's search
    // afterwards land on "Prozentual" again and check that button.
    void WalkTheRoads()
    {
        COptions::getInstance()->m_bPreviewMode = false; // as the program starts: the search measures full size
        build();
        m_window->show();
        HDRPresetsDockWidget *presets = m_window->m_pPresetsDock;
        HDRPostProcessingDockWidget *panel = m_window->m_pPostProcessingDock;
        const QString photo = NoisyTiff::write(m_home.path() + QStringLiteral("/photo.tif"), 480, 360, 5, 4000.0f);
        ASSERT_FALSE(photo.isEmpty());

        auto applied = [&]() -> HDRPresetGroupBox * {
            HDRPresetGroupBox *selected = presets->GetSelectedPresetGroupBox();
            if (!selected || selected->m_pPostProcessing != m_window->m_pCurrentPostProcessing)
                return nullptr;
            return selected;
        };
        auto expectPercentage = [&] {
            HDRPresetGroupBox *tile = applied();
            ASSERT_NE(tile, nullptr);
            EXPECT_EQ(tile->m_pPostProcessing->GetCategory(), QStringLiteral("percent")) << tile->title().toStdString();
            EXPECT_TRUE(tile->title().startsWith(presets->GetCategoryName(2) + QStringLiteral(" ISO ")))
                << tile->title().toStdString();
            EXPECT_TRUE(presets->IsFilterButtonChecked(2));
        };
        auto expectFirstStepOf = [&](int button) {
            HDRPresetGroupBox *tile = applied();
            ASSERT_NE(tile, nullptr);
            EXPECT_EQ(tile->title().toStdString(),
                      (presets->GetCategoryName(button) + QStringLiteral(" ISO 100")).toStdString());
        };

        const std::pair<const char *, std::function<void()>> roads[] = {
            {"load", [&] {
                 m_window->loadImage(photo, true);
                 expectPercentage();
             }},
            {"APS-C", [&] {
                 QTest::mouseClick(presets->FilterButton(kApscButton), Qt::LeftButton);
                 expectFirstStepOf(kApscButton);
             }},
            {"automatic button", [&] {
                 panel->m_pDeNoiseAutoButton->click();
                 expectPercentage();
             }},
            {"full frame", [&] {
                 QTest::mouseClick(presets->FilterButton(kFullFrameButton), Qt::LeftButton);
                 expectFirstStepOf(kFullFrameButton);
             }},
            {"level \"grainy\"", [&] {
                 panel->m_pDeNoiseAutoLevel3Button->click();
                 EXPECT_FALSE(panel->m_bDeNoiseAutoOptimize) << "the search ran";
                 expectPercentage();
             }},
        };
        for (const auto &[name, road] : roads) {
            SCOPED_TRACE(name);
            road();
            ASSERT_NE(m_window->m_pExposureSeries, nullptr);
        }
    }
};

TEST_F(SensorPresetsTest, EachTileHoldsTheLadderStepOfItsCameraIso)
{
    KeptOptions options;
    for (const char *locale : kLanguages) {
        SCOPED_TRACE(locale);
        InterfaceLanguage language(locale);
        ASSERT_TRUE(language.loaded());
        ExpectTheTables();
    }
}

TEST_F(SensorPresetsTest, SensorClicksApplyTheirFirstStepAndTheAutomaticReductionKeepsToPercentage)
{
    KeptOptions options;
    for (const char *locale : kLanguages) {
        SCOPED_TRACE(locale);
        InterfaceLanguage language(locale);
        ASSERT_TRUE(language.loaded());
        WalkTheRoads();
    }
}
