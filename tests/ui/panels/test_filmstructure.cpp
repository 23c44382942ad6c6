// The film-type panel (its list, the choice, the placement and the variant
// browser), the optimizer's type browser and the structure assistant
// (per-type memory and the record it hands to every preset tile).
#include "dockfixture.h"

#include "ui/panels/presetbrowserlink.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/hdrslider.h"

#include "core/options.h"

#include "MP_calc.h"

#include <QFile>
#include <QGroupBox>

#include <array>

namespace {

// Records what reaches every tile and the preview restarts, each with the
// number of recomputes so far.
class TileRecorder : public NullPresetBrowserLink
{
public:
    explicit TileRecorder(FakeMainWindow *host) : m_host(host) { SetPresetBrowserLink(this); }
    ~TileRecorder() override { SetPresetBrowserLink(nullptr); }
    void StopAllPreviews() override { log << QStringLiteral("stop"); }
    void CreateAllPreviews(bool) override { log << QStringLiteral("create after %1").arg(m_host->recomputes); }
    void SetAllFilmTypes(int filmTyp) override { films << filmTyp; }
    void SetAllStructureData(int type, float smooth, float v1, float v2, float v3, float v4, bool show, int c1, int c2,
                             int c3, int c4) override
    {
        structure.push_back({type, smooth, v1, v2, v3, v4, show, c1, c2, c3, c4});
    }
    bool IsBrowserVisible() const override { return visible; }

    struct SRecord {
        int type;
        float smooth, v[4];
        bool show;
        int colour[4];
    };
    QStringList log;
    QList<int> films;
    std::vector<SRecord> structure;
    bool visible = true;

private:
    FakeMainWindow *m_host;
};

class BrowserHost : public FakeMainWindow
{
public:
    void TogglePreviewButton() override
    {
        ++toggles;
        COptions::getInstance()->m_bPreviewMode = !COptions::getInstance()->m_bPreviewMode;
    }
    const unsigned short *GetActualResultBuffer(int *width, int *height) const override
    {
        *width = 1;
        *height = 1;
        return result.data();
    }
    int ExecVariantBrowser(const QVector<const unsigned char *> &images, int, int, const QStringList &captions,
                           int preselected) override
    {
        browserCaptions = captions;
        browserPreselected = preselected;
        browserPictures = int(std::count_if(images.begin(), images.end(), [](auto *p) { return p != nullptr; }));
        return browserAnswer;
    }
    std::array<unsigned short, 3> result{{0xff00, 0, 0}};
    int toggles = 0, browserAnswer = -1, browserPreselected = -1, browserPictures = 0;
    QStringList browserCaptions;
};

QByteArray Entry(const QString &name, const QString &extra = QString())
{
    return QStringLiteral("<operator visible=\"1\" name=\"%1\" %2/>").arg(name, extra).toUtf8();
}

class FilmStructureTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        host.userFolder = home.path() + QStringLiteral("/Tavinor/");
        COptions::getInstance()->m_bPreviewMode = true;
        MP_UI_SetFilmTypeAfterPPMode(1);
        dock.reset(new HDRPostProcessingDockWidget(QStringLiteral("Expertenmodus"), nullptr));
        host.stack = &stack;
        dock->SetCurrentPostProcessing(&stack);
        host.recomputes = 0;
    }
    void TearDown() override
    {
        MP_UI_SetFilmTypeAfterPPMode(1);
        COptions::getInstance()->m_bPreviewMode = true;
    }
    // Reads a list of entries (no stdout check).
    void list(const QByteArray &entries)
    {
        testing::internal::CaptureStdout();
        dock->ReadFilmTypeList("<filmtypes>" + entries + "</filmtypes>");
        printed = QString::fromStdString(testing::internal::GetCapturedStdout());
    }
    GUI::CComboBox *combo() const { return dock->m_pFilmTypComboBox; }
    float fraction(int c) const { return dock->m_pStructureSlider[c]->GetValueF(); }

    TemporaryHome home;
    BrowserHost host;
    CPostProcessing stack;
    std::unique_ptr<HDRPostProcessingDockWidget> dock;
    QString printed;
};

TEST_F(FilmStructureTest, ListSkipsHiddenAndNewerEntriesAndStopsAt512FilmTypes)
{
    QByteArray entries = Entry(QStringLiteral("Null"), QStringLiteral("grainstrength=\"0.4\""))
                         + "<operator visible=\"0\" name=\"Versteckt\"/>"
                         + Entry(QStringLiteral("Neu"), QStringLiteral("version=\"301\""))
                         + Entry(QStringLiteral("Eins"), QStringLiteral("version=\"300\" brightness=\"inf\" "
                                                                        "contrast=\"7\" aura=\"-3\" vignette=\"x\""))
                         + Entry(QStringLiteral("Separator A")) + Entry(QStringLiteral("Separator B"));
    for (int i = 2; i < 513; ++i)
        entries += Entry(QStringLiteral("Look %1").arg(i));
    entries += Entry(QStringLiteral("Separator spaet")) + Entry(QStringLiteral("Look 513"));
    list(entries);

    // 512 looks and the two separators; the hidden and the newer entry take no index.
    ASSERT_EQ(combo()->count(), 514);
    EXPECT_EQ(combo()->itemText(1), QStringLiteral("Eins"));
    EXPECT_EQ(combo()->itemData(1).toInt(), 1);
    EXPECT_TRUE(combo()->itemText(2).isEmpty());
    EXPECT_TRUE(combo()->itemText(3).isEmpty());
    EXPECT_FALSE(combo()->itemData(2).isValid());
    EXPECT_EQ(combo()->itemText(4), QStringLiteral("Look 2"));
    EXPECT_EQ(combo()->itemData(4).toInt(), 2);
    EXPECT_EQ(combo()->itemData(513).toInt(), 511);
    EXPECT_FALSE(printed.contains(QStringLiteral("Versteckt")));
    EXPECT_FALSE(printed.contains(QStringLiteral("spaet")));
    EXPECT_TRUE(printed.startsWith(QStringLiteral("filmtypes: Null, Eins, Separator A, Separator B, Look 2, ")));

    float values[kFilmTypeValues];
    ASSERT_TRUE(dock->GetFilmTypeRecord(1, values));
    EXPECT_EQ(values[1], 0.0f);  // brightness "inf" is no finite number
    EXPECT_EQ(values[2], 1.0f);  // contrast 7 limited
    EXPECT_EQ(values[21], -1.0f); // aura -3 limited
    EXPECT_EQ(values[22], 0.0f);  // vignette "x"
    EXPECT_FALSE(dock->GetFilmTypeRecord(512, values));
}

TEST_F(FilmStructureTest, MalformedListPrintsWhereAndLeavesTheComboEmpty)
{
    list(Entry(QStringLiteral("Eins")) + "<operator");
    EXPECT_EQ(combo()->count(), 0);
    EXPECT_TRUE(printed.startsWith(QStringLiteral("ERROR in filmtypes.xml: "))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QRegularExpression(QStringLiteral(" at line 1 column \\d+\\n"))))
        << printed.toStdString();
    EXPECT_EQ(dock->GetFilmTypeChoice().iFilmTyp, 0);
}

TEST_F(FilmStructureTest, ShippedListStartsWithNeutralAndUsesEveryAttribute)
{
    QFile file(QStringLiteral(TAVINOR_TEST_SOURCE_DIR "/../../../data/settings/filmtypes_tavin.xml"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray xml = file.readAll();
    testing::internal::CaptureStdout();
    dock->ReadFilmTypeList(xml);
    const QString out = QString::fromStdString(testing::internal::GetCapturedStdout());
    EXPECT_FALSE(out.contains(QStringLiteral("ERROR")));
    ASSERT_GE(combo()->count(), 12);
    EXPECT_EQ(combo()->itemData(0).toInt(), 0);
    for (int v = 0; v < kFilmTypeValues; ++v)
        EXPECT_TRUE(xml.contains(QByteArray(kFilmTypeAttributes[v]) + "=\"")) << kFilmTypeAttributes[v];
    // The neutral record holds the pass's neutral values.
    float values[kFilmTypeValues];
    ASSERT_TRUE(dock->GetFilmTypeRecord(0, values));
    EXPECT_EQ(values[1], 0.5f);
    EXPECT_EQ(values[24], 1.0f);
}

TEST_F(FilmStructureTest, ChoosingAFilmTypeReachesEveryStackAndPlacementRecomputesOnlyWithOne)
{
    list(Entry(QStringLiteral("Neutral")) + Entry(QStringLiteral("Separator")) +
         Entry(QStringLiteral("Korn"), QStringLiteral("grainstrength=\"0.6\"")));
    TileRecorder tiles(&host);
    dock->m_pFilmTypIntensitySlider->SetValueF(0.3f);

    // Choosing pre with no film type moves the engine setting only.
    dock->m_pFilmTypPreButton->click();
    EXPECT_EQ(MP_UI_GetFilmTypeAfterPPMode(), 0);
    EXPECT_FALSE(dock->m_pFilmTypPostButton->isChecked());
    EXPECT_EQ(host.recomputes, 0);

    combo()->setCurrentIndex(2);
    EXPECT_EQ(tiles.films, QList<int>{1});
    EXPECT_EQ(stack.GetFilmTyp(), 1);
    EXPECT_TRUE(dock->m_pFilmTypResetButton->isEnabled());
    EXPECT_EQ(dock->m_pFilmTypIntensitySlider->GetValueInt(), 100);
    EXPECT_EQ(dock->m_pFilmTypGrainingSlider->GetValueInt(), 60);
    EXPECT_EQ(tiles.log, (QStringList{QStringLiteral("stop"), QStringLiteral("create after 1")}));
    const SFilmTypeChoice choice = dock->GetFilmTypeChoice();
    EXPECT_EQ(choice.iFilmTyp, 1);
    EXPECT_FLOAT_EQ(choice.fGraining, 0.6f);

    dock->m_pFilmTypPostButton->click(); // with a film type: recompute
    EXPECT_EQ(MP_UI_GetFilmTypeAfterPPMode(), 1);
    EXPECT_FALSE(dock->m_pFilmTypPreButton->isChecked());
    EXPECT_EQ(host.recomputes, 2);

    dock->m_pFilmTypResetButton->click();
    EXPECT_EQ(combo()->currentIndex(), 0);
    EXPECT_EQ(stack.GetFilmTyp(), 0);
    EXPECT_FALSE(dock->m_pFilmTypResetButton->isEnabled());
}

TEST_F(FilmStructureTest, BrowserMapsVariantsPastSeparatorsAndRestoresThePreviewMode)
{
    list(Entry(QStringLiteral("Neutral")) + Entry(QStringLiteral("Separator")) + Entry(QStringLiteral("Eins")) +
         Entry(QStringLiteral("Zwei"), QStringLiteral("grainstrength=\"0.3\"")));
    TileRecorder tiles(&host);
    COptions::getInstance()->m_bPreviewMode = false;

    struct Case {
        int answer;
        int entry;      // combo entry afterwards
        int toggles;    // preview button toggles
        bool restarted; // tile previews restarted
    };
    for (const Case &c : {Case{2, 3, 2, true}, Case{-1, 3, 2, true}, Case{-2, 3, 1, false}}) {
        host.toggles = 0;
        tiles.log.clear();
        host.browserAnswer = c.answer;
        dock->m_pFilmTypBrowserButton->click();
        EXPECT_EQ(host.browserCaptions,
                  (QStringList{QStringLiteral("Neutral"), QStringLiteral("Eins"), QStringLiteral("Zwei")}));
        EXPECT_EQ(host.browserPictures, 3);
        EXPECT_EQ(combo()->currentIndex(), c.entry) << c.answer;
        EXPECT_EQ(host.toggles, c.toggles) << c.answer;
        EXPECT_EQ(tiles.log.contains(QStringLiteral("create after %1").arg(host.recomputes)), c.restarted);
        COptions::getInstance()->m_bPreviewMode = false;
    }
    // The selection applied the film type again.
    EXPECT_EQ(dock->m_pFilmTypGrainingSlider->GetValueInt(), 30);
    EXPECT_EQ(host.browserPreselected, 2);
}

TEST_F(FilmStructureTest, OptimizerBrowserAsksToSwitchTheTrendsOn)
{
    host.answerYes = false;
    dock->optimizeTypBrowserButtonClicked();
    EXPECT_EQ(host.questions, QStringList{QStringLiteral("Optimierungen einschalten?")});
    EXPECT_TRUE(host.browserCaptions.isEmpty());

    host.answerYes = true;
    host.browserAnswer = 6;
    dock->optimizeTypBrowserButtonClicked();
    EXPECT_TRUE(dock->m_pOptimizeGammaButton->isChecked());
    EXPECT_TRUE(dock->m_pOptimizeContrastButton->isChecked());
    EXPECT_EQ(host.browserCaptions.size(), 8);
    EXPECT_EQ(host.browserCaptions.value(6), QStringLiteral("Optimierungstyp: High Key"));
    EXPECT_EQ(dock->m_pOptimizeTypComboBox->currentIndex(), 6);
    // Both trends on: no second question.
    dock->optimizeTypBrowserButtonClicked();
    EXPECT_EQ(host.questions.size(), 2);
}

TEST_F(FilmStructureTest, StructureStartsHiddenAtTypeNone)
{
    dock->ExpertModeButton()->click();
    dock->m_pSplittedModeFinishButton->click();
    EXPECT_TRUE(dock->m_pStructureGroupBox->isHidden());
    EXPECT_TRUE(dock->m_pFilmTypGroupBox->isHidden());
    EXPECT_EQ(dock->getStructureType(), 0);
    EXPECT_FALSE(dock->m_pStructureShowButton->isEnabled());
    EXPECT_EQ(fraction(0), 1.0f);
    EXPECT_EQ(dock->m_pStructureSmoothSlider->GetValueInt(), 25);
    dock->setStructureType(11);
    EXPECT_EQ(dock->getStructureType(), 0);
    EXPECT_FALSE(dock->m_pStructureTypButton[0]->isChecked());
}

TEST_F(FilmStructureTest, StructureRemembersClassValuesPerType)
{
    TileRecorder tiles(&host);
    dock->m_pStructureTypButton[1]->click();
    EXPECT_EQ(dock->getStructureType(), 1);
    EXPECT_FALSE(dock->m_pStructureSlider[3]->isHidden());
    dock->m_pStructureSlider[0]->SetValueInt(40);
    dock->structureSliderChanged();
    dock->m_pStructureTypButton[8]->click();
    EXPECT_EQ(fraction(0), 1.0f);
    EXPECT_TRUE(dock->m_pStructureSlider[3]->isHidden());
    // The hidden fourth class still travels with its colour.
    EXPECT_EQ(tiles.structure.back().type, 8);
    EXPECT_EQ(tiles.structure.back().colour[3], 0x0F0F0F);
    EXPECT_EQ(tiles.structure.back().v[3], 1.0f);
    dock->m_pStructureTypButton[1]->click();
    EXPECT_FLOAT_EQ(fraction(0), 0.4f);
    EXPECT_EQ(tiles.structure.back().colour[0], 0x1FDF1F);

    // To full does not write the memory: clicking the selected type again
    // brings back the values from before and stores 100 % into row 0.
    dock->m_pStructureTypToFullButton->click();
    EXPECT_EQ(fraction(0), 1.0f);
    const size_t pushes = tiles.structure.size();
    dock->m_pStructureTypToFullButton->click(); // all at 100 %: nothing
    EXPECT_EQ(tiles.structure.size(), pushes);
    dock->m_pStructureTypButton[1]->click();
    EXPECT_TRUE(dock->m_pStructureTypButton[1]->isChecked());
    EXPECT_FLOAT_EQ(fraction(0), 0.4f);
    EXPECT_EQ(dock->m_afStructureRecoverValue[0][0], 1.0f);
    EXPECT_EQ(tiles.structure.back().type, 1);
}

TEST_F(FilmStructureTest, StructureShowButtonKeepsThePreviewsRunning)
{
    TileRecorder tiles(&host);
    dock->m_pStructureTypButton[4]->click();
    tiles.log.clear();
    dock->m_pStructureShowButton->click();
    EXPECT_TRUE(tiles.structure.back().show);
    EXPECT_EQ(tiles.structure.back().type, 4);
    EXPECT_TRUE(tiles.log.isEmpty());
    const int recomputes = host.recomputes;
    dock->m_pStructureShowButton->click();
    EXPECT_EQ(tiles.log, (QStringList{QStringLiteral("stop"), QStringLiteral("create after %1").arg(recomputes + 1)}));

    dock->m_pStructureShowButton->click();
    dock->setStructureType(0);
    EXPECT_FALSE(dock->m_pStructureShowButton->isChecked());
    EXPECT_FALSE(dock->m_pStructureShowButton->isEnabled());
    dock->structureSliderChanged();
    EXPECT_FALSE(tiles.structure.back().show);
    EXPECT_EQ(tiles.structure.back().colour[0], 0xFFFFFF);
}

} // namespace
