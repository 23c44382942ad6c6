// The dock's two modes and the panels each shows, the painter and stencil
// windows opened from the finishing mode with the preview switching around
// them, and the hidden web-animation group.
#include "dockfixture.h"

#include "ui/panels/dockwindowlink.h"
#include "ui/widgets/collapsible.h"
#include "ui/widgets/hdrslider.h"

#include "core/options.h"

#include "MP_calc.h"

#include <QGroupBox>
#include <QStackedWidget>

namespace {

// The painter windows and exports as the main window would run them; it
// records what the engine's passes and the preview mode were meanwhile.
class PainterLink : public NullDockWindowLink
{
public:
    PainterLink() { SetDockWindowLink(this); }
    ~PainterLink() override { SetDockWindowLink(nullptr); }
    bool ShowStencilPainter(const unsigned short *result, int w, int h) override
    {
        calls << QStringLiteral("stencil %1x%2 preview=%3 stencils=%4")
                     .arg(w)
                     .arg(h)
                     .arg(int(COptions::getInstance()->m_bPreviewMode))
                     .arg(MP_UI_GetPPStencilCopyMode());
        return accept;
    }
    bool ShowSelectivePainter() override
    {
        calls << QStringLiteral("painter preview=%1 selective=%2 stencils=%3")
                     .arg(int(COptions::getInstance()->m_bPreviewMode))
                     .arg(MP_UI_GetPPSelectiveCalcMode())
                     .arg(MP_UI_GetPPStencilCopyMode());
        return accept;
    }
    void SetUndo() override { calls << QStringLiteral("undo"); }
    void CountUsage(const QString &counter) override { calls << counter; }
    bool IsAutoUndoStencilChecked() const override { return autoUndo; }
    void CalcWebAnim(bool, int, int quality, int, int, int, int, int, const QString &author,
                     const QString &title) override
    {
        calls << QStringLiteral("web %1 %2 %3").arg(quality).arg(author, title);
    }

    QStringList calls;
    bool accept = true;
    bool autoUndo = false;
};

// The preview-mode button switches the options' flag (and recomputes).
class PreviewHost : public FakeMainWindow
{
public:
    void TogglePreviewButton() override
    {
        COptions *options = COptions::getInstance();
        options->m_bPreviewMode = !options->m_bPreviewMode;
        ++toggles;
    }
    const unsigned short *GetActualPPBuffer(int *w, int *h) const override
    {
        *w = 4;
        *h = 3;
        return pixels;
    }
    unsigned short pixels[36] = {};
    int toggles = 0;
};

class DockModesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        host.userFolder = home.path() + QStringLiteral("/Tavinor/");
        previewBefore = COptions::getInstance()->m_bPreviewMode;
        dock = std::make_unique<HDRPostProcessingDockWidget>(QStringLiteral("Expertenmodus"), nullptr);
        host.stack = &stack;
        dock->SetCurrentPostProcessing(&stack);
        MP_UI_SetPPSelectiveCalcMode(1);
        MP_UI_SetPPStencilCopyMode(1);
    }
    void TearDown() override
    {
        COptions::getInstance()->m_bPreviewMode = previewBefore;
        MP_UI_SetPPSelectiveCalcMode(0);
        MP_UI_SetPPStencilCopyMode(1);
    }
    // Which panels are shown, in a fixed order.
    QString shown() const
    {
        const std::pair<const char *, QWidget *> panels[] = {
            {"tonemapping", dock->m_pTonemappingCollapsible}, {"catalogue", dock->m_pPostProcessCollapsible},
            {"info", dock->m_pInfoAreaGroupBox},              {"grain", dock->m_pGrainGroupBox},
            {"denoise", dock->m_pDeNoiseGroupBox},            {"stencil", dock->m_pStencilGroupBox},
            {"painter", dock->m_pSelectivePainterGroupBox},   {"webanim", dock->m_pWebAnimGroupBox},
            {"stack", dock->m_pStackGroupBox},                {"pages", dock->ParameterStack()},
            {"grey", dock->m_pGreyGroupBox},                  {"optimizer", dock->m_pOptimizerGroupBox},
            {"light", dock->m_pTonemappingMultipleGroupBox},  {"magnifier", dock->m_pRadarGroupBox}};
        QStringList names;
        for (const auto &[name, widget] : panels)
            if (!widget->isHidden())
                names << QLatin1String(name);
        return names.join(QLatin1Char(' '));
    }

    TemporaryHome home;
    PreviewHost host;
    PainterLink link;
    CPostProcessing stack;
    bool previewBefore = false;
    std::unique_ptr<HDRPostProcessingDockWidget> dock;
};

TEST_F(DockModesTest, EachModeShowsItsPanels)
{
    const QString finish = QStringLiteral("grain denoise stencil painter magnifier");
    EXPECT_EQ(shown(), finish);

    dock->m_pSplittedModeExpertButton->click();
    EXPECT_EQ(shown(), QStringLiteral("catalogue info stack magnifier"));
    // A click on the checked expert button keeps the mode.
    dock->m_pSplittedModeExpertButton->click();
    EXPECT_TRUE(dock->m_pSplittedModeExpertButton->isChecked());
    EXPECT_FALSE(dock->m_pSplittedModeFinishButton->isChecked());

    // The parameter pages come with the first operator.
    dock->addNewOperator(dock->CatalogueItem(0));
    dock->SetupDockWidgetByMode();
    EXPECT_EQ(shown(), QStringLiteral("catalogue info stack pages magnifier"));

    // Both buttons checked: the finishing mode wins; neither: nothing changes.
    dock->m_pSplittedModeFinishButton->setChecked(true);
    dock->SetupDockWidgetByMode();
    EXPECT_EQ(shown(), finish);
    dock->m_pSplittedModeFinishButton->setChecked(false);
    dock->m_pSplittedModeExpertButton->setChecked(false);
    dock->SetupDockWidgetByMode();
    EXPECT_EQ(shown(), finish);

    dock->m_pSplittedModeFinishButton->click();
    EXPECT_EQ(shown(), finish);
}

TEST_F(DockModesTest, StencilWindowGetsAReducedResultWithoutStencils)
{
    link.autoUndo = true;
    dock->m_pStencilActiveButton->setChecked(false);
    COptions::getInstance()->m_bPreviewMode = false; // full size

    dock->m_pStencilOpenButton->click();
    // Undo point, counter, then the window on the reduced result; the
    // stencil pass is restored before the window runs.
    EXPECT_EQ(link.calls, (QStringList{QStringLiteral("undo"), QStringLiteral("m_iStencilWindowOpened"),
                                       QStringLiteral("stencil 4x3 preview=1 stencils=1")}));
    // Accepted: back to full size; the switch ends up on.
    EXPECT_EQ(host.toggles, 2);
    EXPECT_FALSE(COptions::getInstance()->m_bPreviewMode);
    EXPECT_TRUE(dock->m_pStencilActiveButton->isChecked());
    EXPECT_EQ(MP_UI_GetPPStencilCopyMode(), 1);

    // Declined: the preview stays as the opening switched it.
    link.accept = false;
    link.autoUndo = false;
    link.calls.clear();
    dock->m_pStencilOpenButton->click();
    EXPECT_EQ(link.calls.size(), 2);
    EXPECT_EQ(host.toggles, 3);
    EXPECT_TRUE(COptions::getInstance()->m_bPreviewMode);

    // Already in preview mode: recomputed there, no switching.
    link.accept = true;
    const int recomputes = host.recomputes;
    dock->m_pStencilOpenButton->click();
    EXPECT_EQ(host.toggles, 3);
    EXPECT_EQ(host.recomputes, recomputes + 2);
}

TEST_F(DockModesTest, SelectivePainterWorksAtFullSizeWithoutStencils)
{
    dock->m_pSelectivePainterActiveButton->setChecked(false);
    MP_UI_SetPPSelectiveCalcMode(0);
    COptions::getInstance()->m_bPreviewMode = true;

    dock->m_pSelectivePainterOpenButton->click();
    EXPECT_EQ(link.calls, (QStringList{QStringLiteral("m_iSelectivePaintWindowOpened"),
                                       QStringLiteral("painter preview=0 selective=0 stencils=0")}));
    EXPECT_EQ(MP_UI_GetPPStencilCopyMode(), 1);
    EXPECT_TRUE(dock->m_pSelectivePainterActiveButton->isChecked());
    EXPECT_EQ(MP_UI_GetPPSelectiveCalcMode(), 1);
    EXPECT_TRUE(COptions::getInstance()->m_bPreviewMode); // switched back after accepting
    EXPECT_EQ(host.toggles, 2);
}

TEST_F(DockModesTest, WebAnimationGroupIsHiddenAndPassesItsQuality)
{
    EXPECT_TRUE(dock->m_pWebAnimGroupBox->isHidden());
    dock->m_pSplittedModeExpertButton->click();
    EXPECT_TRUE(dock->m_pWebAnimGroupBox->isHidden());
    EXPECT_EQ(dock->m_pWebAnimQualitySlider->GetValueInt(), 80);

    dock->m_pWebAnimTitleEdit->setText(QStringLiteral("Titel"));
    dock->m_pWebAnimAuthorEdit->setText(QStringLiteral("Autorin"));
    for (const auto &[position, quality] : {std::pair{0.0f, 10}, std::pair{1.0f, 100}}) {
        dock->m_pWebAnimQualitySlider->SetValueF(position);
        link.calls.clear();
        dock->m_pWebAnimSaveButton->click();
        EXPECT_EQ(link.calls, QStringList{QStringLiteral("web %1 Autorin Titel").arg(quality)});
    }
}

} // namespace
