#include "ui/stackeditor/stacklistwidget.h"

#include <QSignalBlocker>

QVarLengthArray<unsigned int, 256> _QListWidget::OldIndexList;

bool _QListWidget::ReorderRows(const QVector<int> &order)
{
    const int rows = count();
    if (order.size() != rows)
        return false;
    QVector<bool> seen(rows, false);
    for (int from : order) {
        if (from < 0 || from >= rows || seen[from])
            return false;
        seen[from] = true;
    }
    const int current = currentRow();
    QList<QListWidgetItem *> items;
    {
        QSignalBlocker blocker(this);
        for (int r = rows - 1; r >= 0; --r)
            items.prepend(takeItem(r));
        for (int from : order)
            addItem(items[from]);
        if (current >= 0)
            setCurrentRow(int(order.indexOf(current)));
    }
    OldIndexList.clear();
    for (int from : order)
        OldIndexList.append(unsigned(from));
    emit orderChanged();
    return true;
}
