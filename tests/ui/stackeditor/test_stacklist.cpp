// The stack list's reordering: a drop reports the former rows of the present
// ones and announces only a real change of order.
#include "ui/stackeditor/stacklistwidget.h"

#include <QDropEvent>
#include <QMimeData>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Stands in for the drag the base class would carry out.
class DropList : public _QListWidget
{
public:
    using _QListWidget::_QListWidget;
    std::function<void()> move;
    void drop()
    {
        QMimeData data;
        QDropEvent event(QPointF(1, 1), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        dropEvent(&event);
    }

protected:
    void PerformDrop(QDropEvent *) override
    {
        if (move)
            move();
    }
};

QVector<unsigned> oldIndexList()
{
    return QVector<unsigned>(_QListWidget::OldIndexList.begin(), _QListWidget::OldIndexList.end());
}

} // namespace

TEST(StackListDrop, ReportsFormerRowsAndOnlyRealChanges)
{
    DropList list;
    for (const char *name : {"a", "b", "c", "d"})
        list.addItem(QString::fromLatin1(name));
    EXPECT_EQ(list.dragDropMode(), QAbstractItemView::NoDragDrop); // the dock switches it on
    QSignalSpy spy(&list, &_QListWidget::orderChanged);

    // Row 2 dragged to the top.
    list.move = [&] { list.insertItem(0, list.takeItem(2)); };
    list.drop();
    EXPECT_EQ(oldIndexList(), QVector<unsigned>({2, 0, 1, 3}));
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(list.item(0)->text(), QStringLiteral("c"));

    // A row dropped onto its own place.
    list.move = [&] { list.insertItem(1, list.takeItem(1)); };
    list.drop();
    EXPECT_EQ(oldIndexList(), QVector<unsigned>({0, 1, 2, 3}));
    EXPECT_EQ(spy.count(), 1);

    // A refused drop moves nothing.
    list.move = nullptr;
    list.drop();
    EXPECT_EQ(spy.count(), 1);

    EXPECT_FALSE(list.ReorderRows({0, 0, 1, 2}));
    EXPECT_TRUE(list.ReorderRows({3, 2, 1, 0}));
    EXPECT_EQ(oldIndexList(), QVector<unsigned>({3, 2, 1, 0}));
    EXPECT_EQ(spy.count(), 2);
}
