// The list of applied operators of the effect stack. After the user moved
// rows, OldIndexList holds the former row of every present row and
// orderChanged() is emitted, so that the stack can follow the rows.
#ifndef TAVINOR_UI_STACKEDITOR_STACKLISTWIDGET_H
#define TAVINOR_UI_STACKEDITOR_STACKLISTWIDGET_H

#include <QListWidget>
#include <QVarLengthArray>

class _QListWidget : public QListWidget
{
    Q_OBJECT

public:
    using QListWidget::QListWidget;

    // Former row of each present row after the last reordering.
    static QVarLengthArray<unsigned int, 256> OldIndexList;

    // Puts the rows into the order given by former rows (entry i: the row
    // that becomes row i), fills OldIndexList and emits orderChanged().
    // False (nothing moved) unless order is a permutation of the rows.
    bool ReorderRows(const QVector<int> &order);

signals:
    void orderChanged();
};

#endif
