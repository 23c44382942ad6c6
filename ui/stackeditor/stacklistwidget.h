// The three lists of the effect stack editor.
//
// HDRTonemappingListWidget: a catalogue list whose context menu offers
// "hinzufügen" over an item. HDRPostProcessListWidget: the operator catalogue;
// its menu adds the category filters, whose icons show the checked state of
// the category toggles handed to it. _QListWidget: the stack of applied
// operators. Its rows move inside the list only (dragging or the menu); after
// a reordering OldIndexList holds the former row of every present row and
// orderChanged() is emitted when the order changed, so that the stack can
// follow the rows.
#ifndef TAVINOR_UI_STACKEDITOR_STACKLISTWIDGET_H
#define TAVINOR_UI_STACKEDITOR_STACKLISTWIDGET_H

#include <QList>
#include <QListWidget>
#include <QPointer>
#include <QVarLengthArray>

#include <functional>

class QAbstractButton;
class QAction;
class QMenu;

namespace StackEditorMenus {
// Runs a context menu of the lists modally at a global position; the chosen
// entry triggers its action. Tests install a runner that reads the entries
// and triggers one; null restores the modal run.
using Runner = std::function<void(QMenu &menu, const QPoint &globalPos)>;
void SetRunner(Runner runner);
void Run(QMenu &menu, const QPoint &globalPos);
} // namespace StackEditorMenus

class HDRTonemappingListWidget : public QListWidget
{
    Q_OBJECT

public:
    explicit HDRTonemappingListWidget(QWidget *pParent = nullptr);

    QAction *m_pAddAct = nullptr;
    // The item under the cursor when the last context menu opened.
    QListWidgetItem *m_pContextItem = nullptr;

signals:
    void contextItemAdd(QListWidgetItem *item);

public slots:
    void contextClick();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
};

class HDRPostProcessListWidget : public HDRTonemappingListWidget
{
    Q_OBJECT

public:
    // The category toggles whose state the menu shows (not owned).
    struct SCategoryToggles {
        QAbstractButton *pMask = nullptr;
        QAbstractButton *pEnhance = nullptr;
        QAbstractButton *pExposure = nullptr;
        QAbstractButton *pColorize = nullptr;
        QAbstractButton *pSmooth = nullptr;
    };

    explicit HDRPostProcessListWidget(QWidget *pParent = nullptr);
    void SetCategoryToggles(const SCategoryToggles &toggles);

    QAction *m_pFilterAllAct = nullptr;
    QAction *m_pFilterEnhanceAct = nullptr;
    QAction *m_pFilterGeometryAct = nullptr;
    QAction *m_pFilterExposureAct = nullptr;
    QAction *m_pFilterColorizeAct = nullptr;
    QAction *m_pFilterSmoothAct = nullptr;
    QAction *m_pFilterArtisticAct = nullptr;
    QAction *m_pFilterMaskAct = nullptr;
    QAction *m_pFilterPanoramaAct = nullptr;
    QAction *m_pFilterNoneAct = nullptr;

signals:
    void contextFilterAll();
    void contextFilterEnhance();
    void contextFilterGeometry();
    void contextFilterExposure();
    void contextFilterColorize();
    void contextFilterSmooth();
    void contextFilterArtistic();
    void contextFilterMask();
    void contextFilterPanorama();
    void contextFilterNone();

public slots:
    void contextClick();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QPointer<QAbstractButton> m_pMask, m_pEnhance, m_pExposure, m_pColorize, m_pSmooth;
};

class _QListWidget : public QListWidget
{
    Q_OBJECT

public:
    explicit _QListWidget(QWidget *pParent = nullptr);

    // Former row of each present row after the last reordering.
    static QVarLengthArray<unsigned int, 256> OldIndexList;

    // Puts the rows into the order given by former rows (entry i: the row
    // that becomes row i) and reports it as a drop does. False (nothing
    // moved) unless order is a permutation of the rows.
    bool ReorderRows(const QVector<int> &order);
    // Moves a row to the top or the bottom as the menu entries do.
    void MoveRow(QListWidgetItem *item, bool toTop);

    QAction *m_pActivateAct = nullptr;
    QAction *m_pDeactivateAct = nullptr;
    QAction *m_pFilterAllActivateAct = nullptr;
    QAction *m_pFilterAllToggleAct = nullptr;
    QAction *m_pFilterAllSingleAct = nullptr;
    QAction *m_pFilterAllDeactivateAct = nullptr;
    QAction *m_pCopyAct = nullptr;
    QAction *m_pResetAct = nullptr;
    QAction *m_pToTopAct = nullptr;
    QAction *m_pToBottomAct = nullptr;
    QAction *m_pRemoveAct = nullptr;
    QAction *m_pRemoveAllAct = nullptr;
    // The row under the cursor when the last context menu opened.
    QListWidgetItem *m_pContextItem = nullptr;

signals:
    void orderChanged();
    void contextFilterAllActivate();
    void contextFilterAllToggle();
    void contextFilterAllSingle();
    void contextFilterAllDeactivate();
    void itemContextCopyClicked(QListWidgetItem *pListWidgetItem);
    void itemContextResetClicked(QListWidgetItem *pListWidgetItem);
    void itemContextRemoveClicked(QListWidgetItem *pListWidgetItem);
    void itemContextRemoveAllClicked();

public slots:
    void contextClick();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    // The list's own drop (the base class moves the dragged rows); tests
    // stand in for a drag they cannot start.
    virtual void PerformDrop(QDropEvent *event);

private:
    QList<QListWidgetItem *> RowItems() const;
    // Rebuilds OldIndexList from the rows before and now; emits
    // orderChanged() when any row holds another item.
    void FinishReorder(const QList<QListWidgetItem *> &before);
};

#endif
