// Layer slots (blend-mode box, row icons, layer-mode browser), the geometry
// and texture buttons and the two display toggles, with the shipped grain
// operator and a stand-in main window for the editors and browsers.
#include "dockfixture.h"
#include "promptsfixture.h"

#include "ui/stackeditor/blendmodes.h"
#include "ui/stackeditor/gradientpresets.h"
#include "ui/stackeditor/positionpicker.h"
#include "ui/stackeditor/stacklistwidget.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/hdrslider.h"

#include "core/options.h"
#include "icons/icontheme.h"

#include "MP_calc.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QListWidgetItem>

#include <algorithm>
#include <array>

namespace {

class EditorHost : public FakeMainWindow
{
public:
    void TogglePreviewButton() override
    {
        ++toggles;
        COptions::getInstance()->m_bPreviewMode = !COptions::getInstance()->m_bPreviewMode;
    }
    void StopAllPresetPreviews() override { ++previewStops; }
    const unsigned short *GetActualResultBuffer(int *width, int *height) const override
    {
        *width = 2;
        *height = 1;
        return result.data();
    }
    int ExecVariantBrowser(const QVector<const unsigned char *> &images, int width, int height,
                           const QStringList &captions, int preselected) override
    {
        browserCaptions = captions;
        browserPreselected = preselected;
        browserSize = QSize(width, height);
        browserPictures = 0;
        for (const unsigned char *image : images)
            if (image) {
                ++browserPictures;
                firstByte = image[0];
            }
        return browserAnswer;
    }
    int ExecGradientWindow() override { return gradientAnswer; }
    int ShowTextureSelector(const HDRSlider *) override { return textureAnswer; }
    bool ShowGeometryPainter(HDRPositionPicker *picker, const QString &name) override
    {
        painterTitles << name;
        if (painterAnswer)
            picker->SetGeometry(1, 0.5f, 0.5f, 0.1f, 0.5f, 1, 0.5f, 0.5f, 3);
        picker->ForceValueUpdate();
        return painterAnswer;
    }

    std::array<unsigned short, 6> result{{0x1234, 0xffff, 0, 0, 0, 0}};
    int toggles = 0, previewStops = 0;
    int browserAnswer = -1, browserPreselected = -1, browserPictures = 0;
    unsigned char firstByte = 0;
    QSize browserSize;
    QStringList browserCaptions;
    int gradientAnswer = -1;
    int textureAnswer = -1;
    bool painterAnswer = true;
    QStringList painterTitles;
};

class LayerTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { IconTheme::install(); }
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        host.userFolder = home.path() + QStringLiteral("/Tavinor/");
        COptions::getInstance()->m_bPreviewMode = true;
        dock.reset(new HDRPostProcessingDockWidget(QStringLiteral("Expertenmodus"), nullptr));
        grain = int(dock->Kernels().indexOf(QStringLiteral("MP_calcPixelAnalogGrain")));
        ASSERT_GE(grain, 0);
        host.stack = &stack;
        dock->SetCurrentPostProcessing(&stack);
    }
    void TearDown() override { MP_UI_SetIsCalculatingMode(0); }

    const HDRPostProcessingDockWidget::SParameterSet &page() const { return dock->ParameterSet(grain); }
    // Adds the grain operator; recompute counts start afresh.
    void addGrain()
    {
        dock->addNewOperator(dock->CatalogueItem(grain));
        host.recomputes = 0;
        host.flags.clear();
    }
    SParameter &group(int row, int kind)
    {
        for (SParameter &p : stack.m_vecOperators[row].vecParameters)
            if (p.eType == kind)
                return p;
        ADD_FAILURE() << "no group of kind " << kind;
        return stack.m_vecOperators[row].vecParameters[0];
    }
    QString iconOf(int row) const { return dock->StackList()->item(row)->icon().name(); }
    QString tooltipOf(int row) const { return dock->StackList()->item(row)->toolTip(); }

    TemporaryHome home;
    EditorHost host;
    PromptsOff prompts;
    CPostProcessing stack;
    std::unique_ptr<HDRPostProcessingDockWidget> dock;
    int grain = -1;
};

} // namespace

TEST(BlendModeTable, EveryIdOnceAndTheDisplayOrderKept)
{
    std::vector<int> ids;
    for (const BlendModes::SEntry &e : BlendModes::kEntries)
        ids.push_back(e.iId);
    std::vector<int> sorted = ids;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < BlendModes::kCount; ++i)
        EXPECT_EQ(sorted[i], i);
    EXPECT_EQ(ids[3], 4);
    EXPECT_EQ(ids[4], 3);
    EXPECT_EQ(ids[9], 30);
    EXPECT_EQ(ids[29], 11);
    EXPECT_EQ(ids[42], 42);
}

TEST(GradientPresetTable, RowsFollowTheirRule)
{
    const struct {
        int preset;
        std::array<float, 8> record;
    } cases[] = {
        {0, {1, 1, 1, 0.1f, 0.9f, 1, 0.5f, 0}},
        {7, {1, 1, 1, 0.1f, 0.9f, 1, 0.5f, 1}},
        {17, {1, 0.85f, 0.85f, 0.2f, 0.4f, 1, 0, 0}},
        {31, {1, 1, 1, 0.3f, 0.5f, 1, 1, 1}},
        {36, {2, 1, 0.2f, 0.1f, 0.8f, 1, 0.5f, 0.5f}},
        {45, {2, 0.3f, 1, 0.1f, 0.8f, 1, 0.5f, 0.5f}},
        {55, {2, 0.8f, 0.8f, 0.1f, 0.5f, 1, 0.5f, 0.5f}},
    };
    for (const auto &c : cases) {
        std::array<float, 8> r{};
        ASSERT_TRUE(GradientPresets::Record(c.preset, r.data()));
        EXPECT_EQ(r, c.record) << "preset " << c.preset;
    }
    // Every preset adds or subtracts at full strength; the last four of each
    // band and ellipse group subtract.
    for (int n = 0; n < GradientPresets::kCount; ++n) {
        std::array<float, 8> r{};
        ASSERT_TRUE(GradientPresets::Record(n, r.data()));
        EXPECT_EQ(r[5], 1.0f);
        const bool subtracts = (n >= 36 && n < 40) || (n >= 44 && n < 48) || n >= 52;
        EXPECT_EQ(r[0], subtracts ? 2.0f : 1.0f) << n;
    }
    std::array<float, 8> untouched{};
    EXPECT_FALSE(GradientPresets::Record(-1, untouched.data()));
    EXPECT_FALSE(GradientPresets::Record(56, untouched.data()));
    EXPECT_EQ(untouched, (std::array<float, 8>{}));
}

TEST_F(LayerTest, StoredIdChoosesTheEntryThatCarriesIt)
{
    GUI::CComboBox *combo = page().vpComboBoxes[0];
    ASSERT_EQ(combo->count(), 43);
    EXPECT_EQ(combo->currentIndex(), 0);
    addGrain();
    const struct {
        float id;
        int position;
    } cases[] = {{30, 9}, {3, 4}, {99, 42}, {0, 0}};
    for (const auto &c : cases) {
        group(0, eCOMBO).pfValues[0] = c.id;
        dock->selectOperator(0);
        EXPECT_EQ(combo->currentIndex(), c.position) << c.id;
    }
    group(0, eCOMBO).pfValues[0] = 30;
    dock->selectOperator(0);
    EXPECT_EQ(combo->currentText(), QStringLiteral("Blendmode Überblenden"));
    EXPECT_EQ(host.recomputes, 0); // loading a page is silent
}

TEST_F(LayerTest, RowIconShowsModeGeometryAndMissingSlot)
{
    addGrain();
    addGrain();
    // An operator without a layer slot, with geometry in use.
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(QStringLiteral("<operators>")
                               + op("MP_calcPixelOilpaint", QStringLiteral("visible=\"1\" type=\"artwork\""),
                                    QStringLiteral("<geometry visible=\"1\"/><slider visible=\"1\" min=\"0\" "
                                                   "max=\"10\" default=\"0.5\"/>"))
                               + QStringLiteral("</operators>")));
    dock->AddToStackedWidgetFromDoc(doc);
    dock->addNewOperator(dock->CatalogueItem(dock->CatalogueSize() - 1));

    group(0, eGEO).pfValues[0] = 1.0f; // mode 0, one record in use
    group(1, eCOMBO).pfValues[0] = 9.0f;
    group(2, eGEO).pfValues[8] = 2.0f;
    dock->updateAllLayerIcons();
    const struct {
        int row;
        const char *icon;
        const char *state;
    } cases[] = {{0, "Layer_00_normal+selective", "normal"},
                 {1, "Layer_01_lighten", "aktiv"},
                 {2, "Layer_xx_impossible", "nicht verfügbar"}};
    for (const auto &c : cases) {
        EXPECT_EQ(iconOf(c.row), QString::fromUtf8(c.icon));
        EXPECT_TRUE(tooltipOf(c.row).startsWith(QStringLiteral("<H3><p>Layer Effekt: ") + QString::fromUtf8(c.state)
                                                + QStringLiteral("<br/><br/>")))
            << tooltipOf(c.row).toStdString();
        EXPECT_TRUE(tooltipOf(c.row).endsWith(QStringLiteral("</p></H3><p></p>")));
    }

    // Opacity alone changes no icon; a mode chosen in the box does.
    dock->selectOperator(0);
    page().vpOpacitySpinBoxes[0]->setValue(0.0);
    EXPECT_EQ(iconOf(0), QStringLiteral("Layer_00_normal+selective"));
    page().vpComboBoxes[0]->setCurrentIndex(1);
    EXPECT_EQ(iconOf(0), QStringLiteral("Layer_01_lighten+selective"));
    EXPECT_EQ(group(0, eCOMBO).pfValues[1], 0.0f);
}

TEST_F(LayerTest, PresetCopiesUsedShapesAndPasteAndDeleteRestore)
{
    addGrain();
    HDRPositionPicker *picker = page().vpGeometryPickers[0];
    QPushButton *preset = page().vpGeometryPresetButtons[0];
    QPushButton *paste = page().vpGeometryPasteButtons[0];
    EXPECT_FALSE(paste->isEnabled());

    // On an empty geometry the clipboard stays as it was.
    host.gradientAnswer = 36;
    preset->click();
    EXPECT_FALSE(paste->isEnabled());
    const SParameter &geo = group(0, eGEO);
    EXPECT_EQ(std::vector<float>(geo.pfValues, geo.pfValues + 8),
              (std::vector<float>{2, 1, 0.2f, 0.1f, 0.8f, 1, 0.5f, 0.5f}));
    EXPECT_TRUE(std::all_of(geo.pfValues + 8, geo.pfValues + 256, [](float v) { return v == 0.0f; }));
    EXPECT_EQ(iconOf(0), QStringLiteral("Layer_00_normal+selective"));
    EXPECT_EQ(host.flags.size(), 1);

    // On a used one the shapes go to the clipboard first; paste brings them back.
    host.gradientAnswer = 0;
    preset->click();
    EXPECT_TRUE(paste->isEnabled());
    EXPECT_EQ(group(0, eGEO).pfValues[0], 1.0f);
    EXPECT_EQ(group(0, eGEO).pfValues[2], 1.0f);
    paste->click();
    EXPECT_EQ(group(0, eGEO).pfValues[0], 2.0f);
    EXPECT_EQ(group(0, eGEO).pfValues[2], 0.2f);

    // A closed window changes nothing.
    host.gradientAnswer = -1;
    preset->click();
    EXPECT_EQ(group(0, eGEO).pfValues[0], 2.0f);

    // Delete (prompts off) gives back the whole image.
    page().vpGeometryDeleteButtons[0]->click();
    EXPECT_EQ(group(0, eGEO).pfValues[0], 0.0f);
    EXPECT_EQ(iconOf(0), QStringLiteral("Layer_00_normal"));
    EXPECT_TRUE(host.questions.isEmpty());
    float x = -1, y = -1;
    picker->GetPos(&x, &y, 0);
    EXPECT_EQ(x, 0.0f);
}

TEST_F(LayerTest, LayerBrowserRestoresModeAndPreview)
{
    addGrain();
    GUI::CComboBox *combo = page().vpComboBoxes[0];
    combo->setCurrentIndex(9); // overlay, id 30
    host.recomputes = 0;
    host.flags.clear();

    // Closed without a choice: the former mode, stored again; previews stopped.
    host.browserAnswer = -1;
    dock->layermodeTypBrowserButtonClicked();
    EXPECT_EQ(host.browserCaptions.size(), 43);
    EXPECT_EQ(host.browserCaptions[9], QStringLiteral("Blendmode Überblenden"));
    EXPECT_EQ(host.browserPreselected, 9);
    EXPECT_EQ(host.browserPictures, 43);
    EXPECT_EQ(host.browserSize, QSize(2, 1));
    EXPECT_EQ(host.firstByte, 0x12);
    EXPECT_EQ(combo->currentIndex(), 9);
    EXPECT_EQ(group(0, eCOMBO).pfValues[0], 30.0f);
    EXPECT_EQ(host.previewStops, 2);
    EXPECT_EQ(host.toggles, 0);
    EXPECT_EQ(MP_UI_GetShowPreviewGenerationMode(), 0);
    // One render per entry, the mode stored again, then the forced recompute.
    ASSERT_EQ(host.flags.size(), 43 + 2);
    EXPECT_EQ(host.flags.last(), QStringLiteral("11"));

    // A variant sets the mode of the entry it shows; from full size the
    // rendering runs at preview size and switches back.
    COptions::getInstance()->m_bPreviewMode = false;
    host.browserAnswer = 4;
    host.flags.clear();
    dock->layermodeTypBrowserButtonClicked();
    EXPECT_EQ(combo->currentIndex(), 4);
    EXPECT_EQ(group(0, eCOMBO).pfValues[0], 3.0f);
    EXPECT_EQ(host.toggles, 2);
    EXPECT_FALSE(COptions::getInstance()->m_bPreviewMode);
    EXPECT_NE(host.flags.last(), QStringLiteral("11"));

    // Closed by the program: nothing is restored.
    host.toggles = 0;
    host.browserAnswer = -2;
    dock->layermodeTypBrowserButtonClicked();
    EXPECT_EQ(combo->currentIndex(), 42);
    EXPECT_EQ(host.toggles, 1);

    // Ignored while the engine computes.
    MP_UI_SetIsCalculatingMode(1);
    host.browserCaptions.clear();
    dock->layermodeTypBrowserButtonClicked();
    EXPECT_TRUE(host.browserCaptions.isEmpty());
}

TEST_F(LayerTest, TextureChoiceIsLimitedToTheSliderRange)
{
    addGrain();
    HDRSlider *type = page().vpSliders[0];
    ASSERT_EQ(type->minimum(), 900);
    ASSERT_EQ(type->maximum(), 917);
    const struct {
        int answer;
        int value;
    } cases[] = {{905, 905}, {2000, 917}, {-1, 917}};
    for (const auto &c : cases) {
        host.textureAnswer = c.answer;
        page().vpTextureButtons[0]->click();
        EXPECT_EQ(type->GetValueInt(), c.value) << c.answer;
        EXPECT_FLOAT_EQ(group(0, eSLIDER).pfValues[0], float(c.value - 900) / 17.0f);
    }
    EXPECT_EQ(host.flags, (QStringList{QStringLiteral("10"), QStringLiteral("10")}));
}

TEST_F(LayerTest, DisplayTogglesSetEngineModesAndForceARecompute)
{
    addGrain();
    dock->m_pPanoramaModeCheckBox->click();
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 1);
    dock->m_pPanoramaModeCheckBox->click();
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 0);
    dock->m_pRadiusDisplayButton->click();
    EXPECT_EQ(MP_UI_GetRadiusDisplayMode(), 1);
    dock->m_pRadiusDisplayButton->click();
    EXPECT_EQ(MP_UI_GetRadiusDisplayMode(), 0);
    EXPECT_EQ(host.flags, QStringList(4, QStringLiteral("11")));
}

// Pages are built on their first use: a page first opened after a copy
// offers paste, takes its stand-in's place in the page stack, and the
// texture slots of a page never opened are still marked as needed.
TEST_F(LayerTest, PagesBuiltLateKnowTheCopyAndTheirPlace)
{
    for (int slot = 900; slot <= 917; ++slot)
        MP_UI_SetTextureNeeded(slot, 0);
    dock.reset(new HDRPostProcessingDockWidget(QStringLiteral("Expertenmodus"), nullptr));
    dock->SetCurrentPostProcessing(&stack);
    ASSERT_FALSE(dock->m_vParameterSets[grain].bBuilt);
    EXPECT_EQ(MP_UI_GetTextureNeeded(900), 1);
    EXPECT_EQ(MP_UI_GetTextureNeeded(917), 1);

    addGrain();
    host.gradientAnswer = 48;
    page().vpGeometryPresetButtons[0]->click();
    page().vpGeometryCopyButtons[0]->click();

    int other = -1;
    for (int i = 0; i < dock->CatalogueSize() && other < 0; ++i)
        if (!dock->m_vParameterSets[i].bBuilt)
            other = i;
    ASSERT_GE(other, 0);
    dock->ParameterStack()->setCurrentIndex(other); // the stand-in is shown
    const HDRPostProcessingDockWidget::SParameterSet &late = dock->ParameterSet(other);
    ASSERT_FALSE(late.vpGeometryPasteButtons.isEmpty());
    EXPECT_TRUE(late.vpGeometryPasteButtons[0]->isEnabled());
    EXPECT_EQ(dock->ParameterStack()->count(), dock->CatalogueSize());
    EXPECT_EQ(dock->ParameterStack()->currentIndex(), other);
    EXPECT_TRUE(dock->ParameterStack()->currentWidget()->isAncestorOf(late.vpGeometryPickers[0]));
    EXPECT_EQ(&dock->ParameterSet(other), &late); // built once
}

TEST_F(LayerTest, SafetyQuestionsGuardPasteAndDelete)
{
    addGrain();
    host.gradientAnswer = 48;
    page().vpGeometryPresetButtons[0]->click();
    page().vpGeometryCopyButtons[0]->click();
    page().vpGeometryDeleteButtons[0]->click();
    ASSERT_EQ(group(0, eGEO).pfValues[0], 0.0f);

    ProgramSettings::set(nullptr); // questions asked again
    host.answerYes = false;
    page().vpGeometryPasteButtons[0]->click();
    EXPECT_EQ(group(0, eGEO).pfValues[0], 0.0f);
    host.answerYes = true;
    page().vpGeometryPasteButtons[0]->click();
    EXPECT_EQ(group(0, eGEO).pfValues[1], 0.8f);
    host.answerYes = false;
    page().vpGeometryDeleteButtons[0]->click();
    EXPECT_EQ(group(0, eGEO).pfValues[1], 0.8f);
    EXPECT_EQ(iconOf(0), QStringLiteral("Layer_00_normal+selective"));
    EXPECT_EQ(host.questions, (QStringList{QStringLiteral("Geometrien einfügen"), QStringLiteral("Geometrien einfügen"),
                                           QStringLiteral("Alle Geometrien löschen")}));
    ProgramSettings::set(&prompts);
}

TEST_F(LayerTest, GeometryEditorRunsAtPreviewSize)
{
    addGrain();
    COptions::getInstance()->m_bPreviewMode = false;
    page().vpGeometryEditButtons[0]->click();
    EXPECT_EQ(host.painterTitles, QStringList{stack.m_vecOperators[0].strName});
    EXPECT_EQ(host.toggles, 2);
    EXPECT_FALSE(COptions::getInstance()->m_bPreviewMode);
    EXPECT_EQ(group(0, eGEO).pfValues[24], 1.0f);
    EXPECT_EQ(iconOf(0), QStringLiteral("Layer_00_normal+selective"));

    // Closed by the program: the preview stays.
    host.painterAnswer = false;
    page().vpGeometryEditButtons[0]->click();
    EXPECT_EQ(host.toggles, 3);
    EXPECT_TRUE(COptions::getInstance()->m_bPreviewMode);
}
