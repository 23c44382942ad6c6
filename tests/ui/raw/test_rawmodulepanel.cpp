// The control panel and the category selector of the RAW adjustment window:
// a user change reaches the value block once, groups and categories are
// marked and shown as the values and the image say, the pipette's colour
// becomes the white balance, and a group reset restores its defaults.
#include "dialog_fixture.h"
#include "ui/widgets/sliderdrive.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

using R = SRawModuleData;
using namespace RawFixture;

template <typename C>
C *ControlOf(const QVarLengthArray<C *, 256> &controls, int value)
{
    for (C *c : controls)
        if (int(c->sControlDesc.eValue) == value)
            return c;
    return nullptr;
}

CRawModuleGroupButton *ButtonOf(CRawModuleSelector *selector, int group)
{
    for (CRawModuleGroupButton *b : selector->m_vButtons)
        if (b->iGroup == group)
            return b;
    return nullptr;
}

class RawPanelTest : public DialogTest
{
protected:
    // The slider's handle pressed, moved to each position in turn, released.
    static void Drag(CRawModuleSlider *slider, std::initializer_list<int> positions)
    {
        QSlider *inner = slider->InnerSlider();
        SliderDrive::press(inner, SliderDrive::handleCentreAt(inner, inner->value()));
        QPoint last;
        for (int p : positions) {
            last = SliderDrive::handleCentreAt(inner, p);
            SliderDrive::move(inner, last);
        }
        SliderDrive::release(inner, last);
    }
};

TEST_F(RawPanelTest, ADistortionChangeReachesTheBlockOnceAndMarksItsGroup)
{
    Build({Sized(4000, 3000)});
    Run([&] {
        EXPECT_TRUE(dialog->data.AreSettingsEqual(panel()->m_DefaultData));
        // The distortion category: group 7 alone, open, not foldable, no spacers.
        QTest::mouseClick(ButtonOf(selector(), 7), Qt::LeftButton);
        QCoreApplication::processEvents(); // lay the opened group out
        CRawModuleGroup *distortion = panel()->m_vGroups[panel()->GetGroupIdx(7)];
        for (int i = 0; i < panel()->m_vGroups.size(); ++i) {
            EXPECT_EQ(panel()->m_vGroups[i]->isVisible(), panel()->m_vGroups[i] == distortion) << i;
            EXPECT_FALSE(panel()->m_vGroupSpacers[i]->isVisible()) << i;
        }
        EXPECT_TRUE(distortion->IsOpened());
        distortion->Collapse(false); // folding is off in a single category
        EXPECT_TRUE(distortion->IsOpened());
        CRawModuleSlider *lens = ControlOf(panel()->m_vSliders, R::eDISTORTION_LENS);
        ASSERT_TRUE(lens && lens->isVisible());
        // A groove style without the theme's handle style leaves the handle
        // without a size; the test grabs the handle the plain style draws.
        lens->SetStyleSheet(QString());

        QSignalSpy updates(panel(), &CRawModuleControls::SigUpdate);
        const int old = lens->GetValue();
        Drag(lens, {old + 300});
        ASSERT_EQ(updates.count(), 1);
        EXPECT_EQ(updates[0][0].toUInt(), 7u);
        EXPECT_NE(lens->GetValue(), old);
        EXPECT_FLOAT_EQ(dialog->data.GetValue(R::eDISTORTION_LENS), lens->GetValueFloat());

        EXPECT_TRUE(panel()->IsGroupModified(7));
        EXPECT_FALSE(panel()->IsGroupModified(8));
        EXPECT_TRUE(panel()->m_vGroupDefaultButtons[panel()->GetGroupIdx(7)]->isEnabled());
        EXPECT_FALSE(panel()->m_vGroupDefaultButtons[panel()->GetGroupIdx(8)]->isEnabled());
        EXPECT_TRUE(ButtonOf(selector(), 7)->styleSheet().contains(QStringLiteral("2px solid")));
        EXPECT_TRUE(ButtonOf(selector(), 8)->styleSheet().isEmpty());

        // Back to All: every active group, and exactly the modified ones open.
        QTest::mouseClick(ButtonOf(selector(), -1), Qt::LeftButton);
        for (CRawModuleGroup *g : panel()->m_vGroups) {
            EXPECT_TRUE(g->isVisible()) << g->iGroup;
            EXPECT_EQ(g->IsOpened(), g->iGroup == 7) << g->iGroup;
        }
    });
}

TEST_F(RawPanelTest, ASliderReleasedWhereItStartedReportsNothing)
{
    Build({Sized(4000, 3000)});
    Run([&] {
        QTest::mouseClick(ButtonOf(selector(), 8), Qt::LeftButton);
        QCoreApplication::processEvents();
        CRawModuleSlider *sepia = ControlOf(panel()->m_vSliders, R::eFX_SEPIA); // 0..100: every step a pixel
        ASSERT_TRUE(sepia && sepia->isVisible());
        sepia->SetStyleSheet(QString());
        QSignalSpy updates(panel(), &CRawModuleControls::SigUpdate);
        Drag(sepia, {60, 20, 0});
        EXPECT_EQ(sepia->GetValue(), 0);
        EXPECT_EQ(updates.count(), 0);
        EXPECT_EQ(dialog->data.GetValue(R::eFX_SEPIA), 0.0f);
        Drag(sepia, {25});
        ASSERT_EQ(updates.count(), 1);
        EXPECT_FLOAT_EQ(dialog->data.GetValue(R::eFX_SEPIA), 0.25f);
    });
}

TEST_F(RawPanelTest, GroupsOfASmallImageStayHidden)
{
    Build({Sized(40, 3000)});
    Run([&] {
        const int detail = panel()->GetGroupIdx(4);
        EXPECT_FALSE(panel()->m_vGroups[detail]->isVisible());
        EXPECT_FALSE(panel()->m_vGroupSpacers[detail]->isVisible());
        EXPECT_FALSE(ButtonOf(selector(), 4)->isVisible());
        EXPECT_TRUE(panel()->m_vGroups[panel()->GetGroupIdx(1)]->isVisible());
        EXPECT_TRUE(ButtonOf(selector(), 1)->isVisible());
    });
}

TEST_F(RawPanelTest, ThePipetteColourBecomesTheWhiteBalance)
{
    Build({Sized(4000, 3000)});
    Run([&] {
        QSignalSpy pipette(panel(), &CRawModuleControls::SigPipette);
        panel()->m_pPipetteButton->setChecked(true);
        ASSERT_EQ(pipette.count(), 1);
        EXPECT_TRUE(pipette[0][0].toBool());

        QSignalSpy updates(panel(), &CRawModuleControls::SigUpdate);
        panel()->OnPipette(false);
        panel()->OnSetColor(QColor(255, 0, 0));
        EXPECT_FALSE(panel()->m_pPipetteButton->isChecked());
        EXPECT_EQ(pipette.count(), 2); // no second toggle from unchecking
        ASSERT_EQ(updates.count(), 1);
        EXPECT_EQ(updates[0][0].toUInt(), 7u);
        EXPECT_EQ(dialog->data.GetValue(R::eWHITEBALANCE_RED), 1.0f);
        EXPECT_EQ(dialog->data.GetValue(R::eWHITEBALANCE_GREEN), 0.0f);
        EXPECT_EQ(dialog->data.GetValue(R::eWHITEBALANCE_BLUE), 0.0f);
        EXPECT_EQ(panel()->m_vSpinBoxes[0]->GetValue(), 255);
        EXPECT_EQ(panel()->m_vSpinBoxes[1]->GetValue(), 0);
        EXPECT_EQ(panel()->m_vSpinBoxes[2]->GetValue(), 0);
        EXPECT_TRUE(panel()->m_pResetColorButton->isEnabled());

        // The colour row's reset returns to the profile's colour.
        panel()->m_pResetColorButton->click();
        EXPECT_EQ(dialog->data.GetValue(R::eWHITEBALANCE_GREEN), 1.0f);
        EXPECT_FALSE(panel()->m_pResetColorButton->isEnabled());
    });
}

TEST_F(RawPanelTest, AGroupResetRestoresInactiveValuesToo)
{
    Build({Sized(400, 300)}); // banding needs a side of 500 pixels
    Run([&] {
        ASSERT_FALSE(dialog->pValueContainer->IsValueActive(R::eDENOISE_BANDING));
        const R::EValueFloat denoise[] = {R::eDENOISE_QUALITY,  R::eDENOISE_NOISE,    R::eDENOISE_COLORCLOUDS,
                                          R::eDENOISE_BANDING,  R::eDENOISE_SMOOTH,   R::eDENOISE_HOTPIXEL,
                                          R::eDENOISE_SHARPEN};
        for (R::EValueFloat v : denoise)
            dialog->data.SetValue(v, 0.9f);
        dialog->data.SetValue(R::eFX_SEPIA, 0.9f);

        host.answerYes = false;
        panel()->OnGroupDefaults(1);
        EXPECT_EQ(dialog->data.GetValue(R::eDENOISE_BANDING), 0.9f);
        ASSERT_EQ(host.boxes.size(), 1);
        EXPECT_EQ(host.boxes[0], QStringLiteral("Bereich zurücksetzen|Sollen die Einstellungen von diesem Bereich "
                                                "auf Standardwerte zurückgesetzt werden?"));

        host.answerYes = true;
        QSignalSpy updates(panel(), &CRawModuleControls::SigUpdate);
        panel()->OnGroupDefaults(1);
        for (R::EValueFloat v : denoise)
            EXPECT_EQ(dialog->data.GetValue(v), panel()->m_DefaultData.GetValue(v)) << v;
        EXPECT_EQ(dialog->data.GetValue(R::eFX_SEPIA), 0.9f);
        ASSERT_EQ(updates.count(), 1);
        EXPECT_EQ(updates[0][0].toUInt(), 7u);

        panel()->OnGroupDefaults(10); // outside: nothing asked
        EXPECT_EQ(host.boxes.size(), 2);
    });
}

TEST_F(RawPanelTest, TheGridFollowsItsGroupInTheAllView)
{
    Build({Sized(4000, 3000)});
    Run([&] {
        panel()->m_pGridButton->setChecked(true);
        CRawModuleGroup *distortion = panel()->m_vGroups[panel()->GetGroupIdx(7)];
        EXPECT_FALSE(panel()->IsGridEnabled()); // folded
        distortion->Collapse(true);
        EXPECT_TRUE(panel()->IsGridEnabled());
        panel()->OnGroupSelected(7);
        EXPECT_TRUE(panel()->IsGridEnabled());
        panel()->OnGroupSelected(3);
        EXPECT_FALSE(panel()->IsGridEnabled());
    });
}

} // namespace
