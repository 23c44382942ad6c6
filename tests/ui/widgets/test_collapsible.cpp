#include "ui/widgets/collapsible.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class Panel : public HDRCollapsible
{
public:
    Panel()
    {
        SetHeader(QStringLiteral("Gruppe"));
        first = new QLabel(QStringLiteral("eins"), this);
        second = new QLabel(QStringLiteral("zwei"), this);
        AddWidget(first, true, true);
        AddWidget(second, true, true);
        inner = new QHBoxLayout;
        inner->setContentsMargins(5, 5, 5, 5);
        // Held by the inner layout, shown and hidden by the panel all the same.
        elsewhere = new QLabel(QStringLiteral("drei"), this);
        inner->addWidget(elsewhere);
        AddWidget(elsewhere, false, true);
        InsertLayout(inner, true);
    }
    HDRCollapsibleHeader *header() const { return m_pHeader; }
    QLabel *arrow() const { return m_pArrow; }
    QLabel *title() const { return m_pTitle; }
    int bottomMargin() const { return m_pLayout->contentsMargins().bottom(); }

    QLabel *first = nullptr;
    QLabel *second = nullptr;
    QLabel *elsewhere = nullptr;
    QHBoxLayout *inner = nullptr;
};

class HDRCollapsibleTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        panel.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&panel));
    }
    void clickHeader() { QTest::mouseClick(panel.header(), Qt::LeftButton); }

    Panel panel;
    QSignalSpy collapsed{&panel, &HDRCollapsible::collapse};
};

TEST_F(HDRCollapsibleTest, HeaderClickFoldsAndOpens)
{
    EXPECT_TRUE(panel.IsOpened());
    EXPECT_EQ(panel.ArrowIconName(), QStringLiteral("CollapsableArrowUp"));
    EXPECT_EQ(panel.title()->text(), QStringLiteral("Gruppe"));
    EXPECT_EQ(panel.bottomMargin(), 11);

    clickHeader();
    EXPECT_FALSE(panel.IsOpened());
    EXPECT_EQ(collapsed.count(), 1);
    EXPECT_TRUE(panel.first->isHidden());
    EXPECT_TRUE(panel.second->isHidden());
    EXPECT_TRUE(panel.elsewhere->isHidden());
    EXPECT_EQ(panel.bottomMargin(), 2);
    EXPECT_EQ(panel.inner->contentsMargins(), QMargins(0, 0, 0, 0));
    EXPECT_EQ(panel.ArrowIconName(), QStringLiteral("CollapsableArrowDown"));

    clickHeader();
    EXPECT_TRUE(panel.IsOpened());
    EXPECT_EQ(collapsed.count(), 2);
    EXPECT_TRUE(panel.first->isVisible());
    EXPECT_TRUE(panel.second->isVisible());
    EXPECT_TRUE(panel.elsewhere->isVisible());
    EXPECT_EQ(panel.bottomMargin(), 11);
    EXPECT_EQ(panel.layout()->contentsMargins(), QMargins(11, 2, 11, 11));
    EXPECT_EQ(panel.inner->contentsMargins(), QMargins(5, 5, 5, 5));
}

TEST_F(HDRCollapsibleTest, OpeningRestoresTheMarginsOfRegistration)
{
    panel.inner->setContentsMargins(9, 9, 9, 9);
    panel.Collapse(false);
    panel.Collapse(false); // no change, still reported
    EXPECT_EQ(collapsed.count(), 2);
    panel.Collapse(true);
    EXPECT_EQ(panel.inner->contentsMargins(), QMargins(5, 5, 5, 5));
}

TEST_F(HDRCollapsibleTest, SwitchingCollapsingOffOpensAndOnFoldsAgain)
{
    const QString hover = QStringLiteral("QLabel:hover");
    EXPECT_TRUE(panel.title()->styleSheet().contains(hover));
    EXPECT_FALSE(panel.title()->styleSheet().contains(QStringLiteral("STYLE_"))); // tokens replaced

    clickHeader();
    ASSERT_FALSE(panel.IsOpened());
    panel.EnableCollapse(false);
    EXPECT_TRUE(panel.IsOpened());
    EXPECT_TRUE(panel.first->isVisible());
    EXPECT_TRUE(panel.arrow()->isHidden());
    EXPECT_FALSE(panel.title()->styleSheet().contains(hover));

    const int signals_ = collapsed.count();
    clickHeader();
    panel.Collapse(false);
    EXPECT_TRUE(panel.IsOpened());
    EXPECT_EQ(collapsed.count(), signals_);

    panel.EnableCollapse(true);
    EXPECT_FALSE(panel.IsOpened());
    EXPECT_TRUE(panel.first->isHidden());
    EXPECT_TRUE(panel.arrow()->isVisible());
    EXPECT_TRUE(panel.title()->styleSheet().contains(hover));
}

TEST_F(HDRCollapsibleTest, ModifiedPanelShowsTheChangedArrow)
{
    panel.Collapse(false);
    panel.SetModified(true);
    EXPECT_EQ(panel.ArrowIconName(), QStringLiteral("CollapsableArrowDown_Changed"));
    panel.SetModified(true);
    EXPECT_EQ(panel.ArrowIconName(), QStringLiteral("CollapsableArrowDown_Changed"));
    panel.Collapse(true);
    EXPECT_EQ(panel.ArrowIconName(), QStringLiteral("CollapsableArrowUp_Changed"));
    panel.SetModified(false);
    EXPECT_EQ(panel.ArrowIconName(), QStringLiteral("CollapsableArrowUp"));
}

TEST_F(HDRCollapsibleTest, RegisteredWidgetsAndLayoutsMayBeDeletedByTheirOwners)
{
    delete panel.second;
    panel.second = nullptr;
    delete panel.inner;
    panel.inner = nullptr;
    panel.Collapse(false);
    EXPECT_TRUE(panel.first->isHidden());
    panel.Collapse(true);
    EXPECT_TRUE(panel.first->isVisible());
}

} // namespace
