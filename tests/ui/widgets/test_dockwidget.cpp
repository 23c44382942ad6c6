#include "ui/widgets/dockwidget.h"

#include "fakewidgethost.h"

#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

class TestDock : public HDRDockWidget
{
public:
    TestDock() : HDRDockWidget(QStringLiteral("Titel")) {}
    // Appends, so that a text handed in non-empty would show.
    void GetInfoText(QString &text) override { text += QStringLiteral("<p>Dock-Hilfe</p>"); }

    using HDRDockWidget::m_pContentLayout;
    using HDRDockWidget::m_pContentWidget;
    using HDRDockWidget::m_pExtraLayout;
    using HDRDockWidget::m_pScrollArea;
};

TEST(HDRDockWidgetTest, HighlightFramesThePlainTitleAndShowsTheDockHelp)
{
    FakeWidgetHost host;
    TestDock dock;
    EXPECT_EQ(dock.windowTitle(), QStringLiteral("Titel"));
    EXPECT_TRUE(host.infoTexts.isEmpty());

    dock.SetHighlighted(true);
    dock.SetHighlighted(true);
    EXPECT_EQ(dock.windowTitle(), QStringLiteral(">> Titel <<"));
    EXPECT_EQ(host.infoTexts, QStringList(2, QStringLiteral("<p>Dock-Hilfe</p>")));

    dock.SetHighlighted(false);
    EXPECT_EQ(dock.windowTitle(), QStringLiteral("Titel"));
    EXPECT_EQ(host.infoTexts.size(), 2);
}

TEST(HDRDockWidgetTest, PlaceSizeAndScrolling)
{
    TestDock dock;
    EXPECT_EQ(dock.features(), QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    EXPECT_EQ(dock.allowedAreas(), Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    EXPECT_EQ(dock.minimumWidth(), 312);
    EXPECT_EQ(dock.maximumWidth(), 312);
    EXPECT_EQ(dock.m_pContentWidget->minimumWidth(), 302);
    EXPECT_EQ(dock.m_pContentWidget->maximumWidth(), 302);
    EXPECT_EQ(dock.widget(), dock.m_pScrollArea);
    EXPECT_EQ(dock.m_pScrollArea->widget(), dock.m_pContentWidget);
    EXPECT_EQ(dock.m_pScrollArea->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(dock.m_pScrollArea->verticalScrollBar()->contextMenuPolicy(), Qt::NoContextMenu);

    // A long column scrolls vertically, never sideways.
    for (int i = 0; i < 40; ++i) {
        auto *row = new QLabel(QStringLiteral("Zeile %1").arg(i));
        row->setFixedHeight(30);
        dock.m_pContentLayout->addWidget(row);
    }
    dock.resize(312, 300);
    dock.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dock));
    QCoreApplication::processEvents();
    EXPECT_GT(dock.m_pScrollArea->verticalScrollBar()->maximum(), 0);
    EXPECT_FALSE(dock.m_pScrollArea->horizontalScrollBar()->isVisible());
    EXPECT_EQ(dock.m_pContentWidget->width(), 302);
}

TEST(HDRDockWidgetTest, ExtraLayoutBelongsToWhoeverPlacesIt)
{
    auto *unplaced = new TestDock;
    QPointer<QVBoxLayout> extra = unplaced->m_pExtraLayout;
    EXPECT_EQ(extra->spacing(), 6);
    delete unplaced;
    EXPECT_TRUE(extra.isNull());

    auto *placed = new TestDock;
    auto *holder = new QWidget;
    holder->setLayout(placed->m_pExtraLayout);
    extra = placed->m_pExtraLayout;
    delete placed;
    EXPECT_FALSE(extra.isNull());
    EXPECT_EQ(holder->layout(), extra.data());
    delete holder;
    EXPECT_TRUE(extra.isNull());
}

} // namespace
