// Editing the stack through the dock: adding, selecting, changing, removing
// and reordering operators, and the recompute requests that follow.
#include "dockfixture.h"

#include "ui/stackeditor/positionpicker.h"
#include "ui/stackeditor/stacklistwidget.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/hdrslider.h"

#include <QDoubleSpinBox>
#include <QListWidgetItem>
#include <QStackedWidget>

namespace {

// An operator with every kind of control, out of the shipped catalogue.
const QString kEveryKind = op(
    "MP_calcPixelOilpaint", QStringLiteral("visible=\"1\" type=\"artwork\""),
    QStringLiteral("<geometry visible=\"1\"/><combo visible=\"1\"/>"
                   "<color visible=\"1\" r=\"0\" g=\"0\" b=\"1\"/>"
                   "<spline visible=\"1\" category=\"1\" default=\"3\"/>"
                   "<position visible=\"1\" x=\"0.25\" y=\"0.75\"/>"
                   "<slider visible=\"1\" min=\"0\" max=\"100\" default=\"0.3\"/>"
                   "<slider visible=\"0\" min=\"0\" max=\"10000\" default=\"0.6\"/>"));

class StackTest : public DockTest
{
protected:
    void SetUp() override
    {
        DockTest::SetUp();
        build();
        read(kEveryKind);
        index = dock->CatalogueSize() - 1;
        edit();
    }
    QListWidgetItem *catalogueItem() const { return dock->CatalogueItem(index); }
    const HDRPostProcessingDockWidget::SParameterSet &page() const { return dock->ParameterSet(index); }
    QListWidgetItem *row(int r) const { return dock->StackList()->item(r); }
    SOperator &stacked(int r) { return stack.m_vecOperators[r]; }
    // A user's change of slider k of the page.
    void moveSlider(int k, float to)
    {
        page().vpSliders[k]->SetValueF(to);
        emit page().vpSliders[k]->valueUpdated();
    }
    void setActive(int r, bool active) { row(r)->setCheckState(active ? Qt::Checked : Qt::Unchecked); }

    int index = 0;
};

} // namespace

TEST_F(StackTest, NewOperatorGetsItsGroupsInKindOrder)
{
    dock->addNewOperator(catalogueItem());
    ASSERT_EQ(stack.m_vecOperators.size(), 1);
    EXPECT_EQ(host.recomputes, 1);
    EXPECT_EQ(host.flags, QStringList{QStringLiteral("10")});
    const SOperator &o = stacked(0);
    EXPECT_EQ(o.strKernel, QStringLiteral("MP_calcPixelOilpaint"));
    EXPECT_TRUE(o.bActive);
    QVector<int> kinds;
    for (const SParameter &p : o.vecParameters)
        kinds << p.eType;
    EXPECT_EQ(kinds, QVector<int>({eSLIDER, eSLIDER, ePOS, eSPLINE, eCOLOR, eCOMBO, eGEO}));
    EXPECT_NEAR(o.vecParameters[0].pfValues[0], 0.3f, 0.01f);
    EXPECT_NEAR(o.vecParameters[1].pfValues[0], 0.6f, 0.001f);
    EXPECT_EQ(o.vecParameters[2].pfValues[0], 0.25f);
    EXPECT_EQ(o.vecParameters[2].pfValues[1], 0.75f);
    EXPECT_EQ(o.vecParameters[3].pfValues[3], 0.15f); // "midtones" preset, second point
    EXPECT_EQ(o.vecParameters[4].pfValues[4], 1.0f);  // blue
    EXPECT_EQ(o.vecParameters[5].pfValues[0], 0.0f);
    EXPECT_EQ(o.vecParameters[5].pfValues[1], 100.0f);
    EXPECT_EQ(row(0)->data(Qt::UserRole).toUInt(), CPostProcessing::KernelHash(o.strKernel));
    EXPECT_EQ(dock->ParameterStack()->currentIndex(), index);

    // Reset of an inactive row restores the defaults silently.
    setActive(0, false);
    host.recomputes = 0;
    moveSlider(0, 0.9f);
    stacked(0).vecParameters[2].pfValues[0] = 0.9f;
    dock->resetOperator(row(0));
    EXPECT_NEAR(stacked(0).vecParameters[0].pfValues[0], 0.3f, 0.01f);
    EXPECT_EQ(stacked(0).vecParameters[2].pfValues[0], 0.25f);
    EXPECT_NEAR(page().vpSliders[0]->GetValueF(), 0.3f, 0.01f);
    EXPECT_EQ(host.recomputes, 0);
}

TEST_F(StackTest, RowsOfOneOperatorShareThePageButNotTheirValues)
{
    dock->addNewOperator(catalogueItem());
    dock->addNewOperator(catalogueItem());
    ASSERT_EQ(dock->StackList()->count(), 2);
    EXPECT_EQ(dock->ParameterStack()->count(), dock->CatalogueSize());
    dock->selectOperator(0);
    moveSlider(0, 0.8f);
    EXPECT_NEAR(stacked(0).vecParameters[0].pfValues[0], 0.8f, 0.01f);
    EXPECT_NEAR(stacked(1).vecParameters[0].pfValues[0], 0.3f, 0.01f);

    host.recomputes = 0;
    dock->StackList()->setCurrentRow(1);
    EXPECT_NEAR(page().vpSliders[0]->GetValueF(), 0.3f, 0.01f);
    dock->StackList()->setCurrentRow(0);
    EXPECT_NEAR(page().vpSliders[0]->GetValueF(), 0.8f, 0.01f);
    EXPECT_EQ(host.recomputes, 0);

    // Copies come at the end, active, with the source's values.
    setActive(0, false);
    dock->copyOperator(row(0));
    ASSERT_EQ(stack.m_vecOperators.size(), 3);
    EXPECT_TRUE(stacked(2).bActive);
    EXPECT_NEAR(stacked(2).vecParameters[0].pfValues[0], 0.8f, 0.01f);
}

TEST_F(StackTest, OnlyActiveOperatorsAskForARecompute)
{
    dock->addNewOperator(catalogueItem());
    setActive(0, false);
    host.recomputes = 0;
    host.flags.clear();
    moveSlider(0, 0.7f);
    EXPECT_NEAR(stacked(0).vecParameters[0].pfValues[0], 0.7f, 0.01f);
    EXPECT_EQ(host.recomputes, 0);
    EXPECT_FALSE(stacked(0).bActive);

    setActive(0, true);
    EXPECT_EQ(host.flags, QStringList{QStringLiteral("10")});
    EXPECT_TRUE(stacked(0).bActive);

    // A change of the text is no switch.
    row(0)->setText(QStringLiteral("anders"));
    EXPECT_EQ(host.recomputes, 1);

    // Below 0.0002 of the range: stored, requested, but not marked changed.
    host.flags.clear();
    const float before = stacked(0).vecParameters[1].pfValues[0];
    page().vpSliders[1]->SetValueInt(page().vpSliders[1]->GetValueInt() + 1);
    emit page().vpSliders[1]->valueUpdated();
    EXPECT_NE(stacked(0).vecParameters[1].pfValues[0], before);
    EXPECT_EQ(host.flags, QStringList{QStringLiteral("00")});
    host.flags.clear();
    moveSlider(1, 0.9f);
    EXPECT_EQ(host.flags, QStringList{QStringLiteral("10")});
}

TEST_F(StackTest, RemovingAsksAndRequestsOnlyForActiveRows)
{
    dock->addNewOperator(catalogueItem());
    dock->addNewOperator(catalogueItem());
    dock->addNewOperator(catalogueItem());
    setActive(1, false);
    host.recomputes = 0;

    host.answerYes = false;
    dock->removeOperator(row(0));
    EXPECT_EQ(dock->StackList()->count(), 3);
    EXPECT_EQ(stack.m_vecOperators.size(), 3);
    EXPECT_EQ(host.questions, QStringList{QStringLiteral("Operator entfernen")});
    EXPECT_EQ(host.recomputes, 0);

    host.answerYes = true;
    dock->removeOperator(row(1)); // inactive
    EXPECT_EQ(host.recomputes, 0);
    ASSERT_EQ(stack.m_vecOperators.size(), 2);
    EXPECT_TRUE(stacked(0).bActive && stacked(1).bActive);
    dock->removeOperator(row(0)); // active
    EXPECT_EQ(host.recomputes, 1);
    EXPECT_EQ(dock->StackList()->count(), 1);
    EXPECT_EQ(stack.m_vecOperators.size(), 1);

    setActive(0, false); // one switch, one request
    EXPECT_EQ(host.recomputes, 2);

    dock->removeAllOperators();
    EXPECT_EQ(stack.m_vecOperators.size(), 0);
    host.recomputes = 0;
    dock->removeAllOperators();
    EXPECT_EQ(host.recomputes, 1);
}

TEST_F(StackTest, ReorderedRowsReorderTheStack)
{
    for (int i = 0; i < 4; ++i) {
        dock->addNewOperator(catalogueItem());
        stacked(i).vecParameters[0].pfValues[0] = 0.1f * float(i + 1);
    }
    setActive(2, false);
    host.recomputes = 0;
    dock->StackList()->setCurrentRow(2);
    ASSERT_TRUE(dock->StackList()->ReorderRows({2, 0, 1, 3}));
    QVector<float> order;
    for (const SOperator &o : stack.m_vecOperators)
        order << o.vecParameters[0].pfValues[0];
    EXPECT_EQ(order, QVector<float>({0.3f, 0.1f, 0.2f, 0.4f}));
    EXPECT_FALSE(stacked(0).bActive);
    EXPECT_EQ(host.recomputes, 0); // the current row is the inactive one

    dock->StackList()->setCurrentRow(1);
    ASSERT_TRUE(dock->StackList()->ReorderRows({1, 0, 2, 3}));
    EXPECT_EQ(host.recomputes, 1);
    EXPECT_EQ(stack.m_vecOperators[0].vecParameters[0].pfValues[0], 0.1f);
}

TEST_F(StackTest, RequestDuringARecomputeRunsAfterIt)
{
    dock->addNewOperator(catalogueItem());
    host.recomputes = 0;
    host.flags.clear();
    int depth = 0, deepest = 0;
    host.duringRecompute = [&] {
        ++depth;
        deepest = std::max(deepest, depth);
        moveSlider(0, 0.95f); // a control released while the preview computes
        --depth;
    };
    dock->UpdatePostProcessing(true, false);
    EXPECT_EQ(host.recomputes, 2);
    EXPECT_EQ(deepest, 1);
    EXPECT_EQ(host.flags, QStringList({QStringLiteral("10"), QStringLiteral("10")}));
}

TEST_F(StackTest, TakingAStackShowsItsRowsWithoutARecompute)
{
    dock->addNewOperator(catalogueItem());
    SOperator a = stacked(0);
    a.bActive = false;
    a.vecParameters[0].pfValues[0] = 0.42f;
    CPostProcessing other;
    other.m_vecOperators = {stacked(0), a};
    host.recomputes = 0;
    dock->SetCurrentPostProcessing(&other);
    EXPECT_EQ(dock->StackList()->count(), 2);
    EXPECT_EQ(row(1)->checkState(), Qt::Unchecked);
    EXPECT_EQ(dock->StackList()->currentRow(), 0);
    EXPECT_EQ(host.recomputes, 0);
    dock->StackList()->setCurrentRow(1);
    EXPECT_NEAR(page().vpSliders[0]->GetValueF(), 0.42f, 0.01f);
    dock->SetCurrentPostProcessing(&stack);
}

TEST_F(StackTest, OperatorFromAnotherCatalogueIsNeverWrittenOutsideItsGroups)
{
    dock->addNewOperator(catalogueItem());
    // As if read from a preset of another catalogue: one slider group only.
    stacked(0).vecParameters.resize(1);
    dock->selectOperator(0);
    page().vpSplinePickers[0]->ForceValueUpdate();
    moveSlider(1, 0.1f);
    ASSERT_EQ(stacked(0).vecParameters.size(), 1);
    moveSlider(0, 0.9f);
    EXPECT_NEAR(stacked(0).vecParameters[0].pfValues[0], 0.9f, 0.01f);
}

TEST_F(StackTest, EditingWithoutAStackDoesNothing)
{
    dock->SetCurrentPostProcessing(nullptr);
    dock->addNewOperator(catalogueItem());
    dock->removeAllOperators();
    dock->UpdatePostProcessing(true, true);
    EXPECT_EQ(dock->StackList()->count(), 0);
    EXPECT_EQ(host.recomputes, 0);
}
