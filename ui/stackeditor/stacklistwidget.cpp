#include "ui/stackeditor/stacklistwidget.h"

#include <QAbstractButton>
#include <QAction>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QIcon>
#include <QMenu>
#include <QSignalBlocker>

// --- menu runs -------------------------------------------------------------------

namespace StackEditorMenus {
namespace {
Runner &runner()
{
    static Runner r;
    return r;
}
} // namespace

void SetRunner(Runner r) { runner() = std::move(r); }

void Run(QMenu &menu, const QPoint &globalPos)
{
    if (runner())
        runner()(menu, globalPos);
    else
        menu.exec(globalPos);
}
} // namespace StackEditorMenus

namespace {

QAction *newAction(QObject *owner, const char *icon, const QString &text)
{
    auto *action = new QAction(owner);
    if (icon)
        action->setIcon(QIcon::fromTheme(QLatin1String(icon)));
    action->setText(text);
    return action;
}

} // namespace

// --- tone-mapping list -----------------------------------------------------------

HDRTonemappingListWidget::HDRTonemappingListWidget(QWidget *pParent)
    : QListWidget(pParent)
{
    m_pAddAct = newAction(this, "KontextMenuTMadd", tr("hinzufügen"));
    connect(m_pAddAct, &QAction::triggered, this, &HDRTonemappingListWidget::contextClick);
}

void HDRTonemappingListWidget::contextClick()
{
    if (sender() == m_pAddAct)
        emit contextItemAdd(m_pContextItem);
}

void HDRTonemappingListWidget::contextMenuEvent(QContextMenuEvent *event)
{
    m_pContextItem = itemAt(event->pos());
    if (m_pContextItem) {
        QMenu menu(this);
        menu.addAction(m_pAddAct);
        StackEditorMenus::Run(menu, event->globalPos());
    }
    QAbstractScrollArea::contextMenuEvent(event);
}

// --- catalogue list --------------------------------------------------------------

HDRPostProcessListWidget::HDRPostProcessListWidget(QWidget *pParent)
    : HDRTonemappingListWidget(pParent)
{
    struct SEntry {
        QAction **member;
        const char *icon;
        const char *key;
    };
    const SEntry entries[] = {
        {&m_pFilterAllAct, "FilterListAllActive", QT_TR_NOOP("m_pFilterAllAct")},
        {&m_pFilterEnhanceAct, nullptr, QT_TR_NOOP("m_pFilterEnhanceAct")},
        {&m_pFilterGeometryAct, nullptr, QT_TR_NOOP("m_pFilterGeometryAct")},
        {&m_pFilterExposureAct, nullptr, QT_TR_NOOP("m_pFilterExposureAct")},
        {&m_pFilterColorizeAct, nullptr, QT_TR_NOOP("m_pFilterColorizeAct")},
        {&m_pFilterSmoothAct, nullptr, QT_TR_NOOP("m_pFilterSmoothAct")},
        {&m_pFilterArtisticAct, nullptr, QT_TR_NOOP("m_pFilterArtisticAct")},
        {&m_pFilterMaskAct, nullptr, QT_TR_NOOP("m_pFilterMaskAct")},
        {&m_pFilterPanoramaAct, nullptr, QT_TR_NOOP("m_pFilterPanoramaAct")},
        {&m_pFilterNoneAct, "FilterListAllInActive", QT_TR_NOOP("m_pFilterNoneAct")},
    };
    for (const SEntry &e : entries) {
        *e.member = newAction(this, e.icon, tr(e.key));
        connect(*e.member, &QAction::triggered, this, &HDRPostProcessListWidget::contextClick);
    }
}

void HDRPostProcessListWidget::SetCategoryToggles(const SCategoryToggles &toggles)
{
    m_pMask = toggles.pMask;
    m_pEnhance = toggles.pEnhance;
    m_pExposure = toggles.pExposure;
    m_pColorize = toggles.pColorize;
    m_pSmooth = toggles.pSmooth;
}

void HDRPostProcessListWidget::contextClick()
{
    // The add entry reaches the base class's slot.
    QObject *from = sender();
    if (from == m_pFilterAllAct)
        emit contextFilterAll();
    else if (from == m_pFilterEnhanceAct)
        emit contextFilterEnhance();
    else if (from == m_pFilterGeometryAct)
        emit contextFilterGeometry();
    else if (from == m_pFilterExposureAct)
        emit contextFilterExposure();
    else if (from == m_pFilterColorizeAct)
        emit contextFilterColorize();
    else if (from == m_pFilterSmoothAct)
        emit contextFilterSmooth();
    else if (from == m_pFilterArtisticAct)
        emit contextFilterArtistic();
    else if (from == m_pFilterMaskAct)
        emit contextFilterMask();
    else if (from == m_pFilterPanoramaAct)
        emit contextFilterPanorama();
    else if (from == m_pFilterNoneAct)
        emit contextFilterNone();
}

void HDRPostProcessListWidget::contextMenuEvent(QContextMenuEvent *event)
{
    m_pContextItem = itemAt(event->pos());
    QMenu menu(this);
    if (m_pContextItem) {
        menu.addAction(m_pAddAct);
        menu.addSeparator();
    }
    menu.addAction(m_pFilterAllAct);
    menu.addAction(m_pFilterNoneAct);
    menu.addSeparator();
    // Each category entry shows whether its toggle is on.
    const struct {
        QAction *action;
        QAbstractButton *toggle;
        const char *word;
    } categories[] = {
        {m_pFilterMaskAct, m_pMask, "Mask"},
        {m_pFilterEnhanceAct, m_pEnhance, "Enhance"},
        {m_pFilterExposureAct, m_pExposure, "Luminance"},
        {m_pFilterColorizeAct, m_pColorize, "Color"},
        {m_pFilterSmoothAct, m_pSmooth, "Smooth"},
    };
    for (const auto &c : categories) {
        const bool on = c.toggle && c.toggle->isChecked();
        c.action->setIcon(QIcon::fromTheme(QStringLiteral("FilterList") + QLatin1String(c.word)
                                           + (on ? QStringLiteral("Active") : QStringLiteral("InActive"))));
        menu.addAction(c.action);
    }
    StackEditorMenus::Run(menu, event->globalPos());
    QAbstractScrollArea::contextMenuEvent(event);
}

// --- stack list ------------------------------------------------------------------

QVarLengthArray<unsigned int, 256> _QListWidget::OldIndexList;

_QListWidget::_QListWidget(QWidget *pParent)
    : QListWidget(pParent)
{
    struct SEntry {
        QAction **member;
        const char *icon;
        const char *key;
    };
    const SEntry entries[] = {
        {&m_pActivateAct, "KontextMenuInactive", QT_TR_NOOP("aktivieren")},
        {&m_pDeactivateAct, "KontextMenuActive", QT_TR_NOOP("deaktivieren")},
        {&m_pFilterAllActivateAct, "StacklistAllActive", QT_TR_NOOP("m_pFilterAllActivateAct")},
        {&m_pFilterAllToggleAct, "StacklistUptothis", QT_TR_NOOP("m_pFilterAllToggleAct")},
        {&m_pFilterAllSingleAct, "StacklistOnlythis", QT_TR_NOOP("m_pFilterAllSingleAct")},
        {&m_pFilterAllDeactivateAct, "StacklistAllInActive", QT_TR_NOOP("m_pFilterAllDeactivateAct")},
        {&m_pCopyAct, "KontextMenuDuplicate", QT_TR_NOOP("kopieren")},
        {&m_pResetAct, "KontextMenuToDefault", QT_TR_NOOP("zurücksetzen")},
        {&m_pToTopAct, "KontextMenuTop", QT_TR_NOOP("zum Listenanfang")},
        {&m_pToBottomAct, "KontextMenuBottom", QT_TR_NOOP("zum Listenende")},
        {&m_pRemoveAct, "KontextMenuDelete", QT_TR_NOOP("entfernen")},
        {&m_pRemoveAllAct, "KontextMenuDeleteAll", QT_TR_NOOP("alle entfernen")},
    };
    for (const SEntry &e : entries) {
        *e.member = newAction(this, e.icon, tr(e.key));
        connect(*e.member, &QAction::triggered, this, &_QListWidget::contextClick);
    }
}

void _QListWidget::contextMenuEvent(QContextMenuEvent *event)
{
    m_pContextItem = itemAt(event->pos());
    QListWidgetItem *item = m_pContextItem;
    QMenu menu(this);
    if (item) {
        menu.addAction(item->checkState() == Qt::Checked ? m_pDeactivateAct : m_pActivateAct);
        menu.addSeparator();
    }
    menu.addAction(m_pFilterAllActivateAct);
    if (item) {
        menu.addAction(m_pFilterAllToggleAct);
        menu.addAction(m_pFilterAllSingleAct);
    }
    menu.addAction(m_pFilterAllDeactivateAct);
    if (item) {
        menu.addSeparator();
        menu.addAction(m_pCopyAct);
        menu.addAction(m_pResetAct);
        menu.addSeparator();
        const int r = row(item);
        bool moved = false;
        if (r > 0) {
            menu.addAction(m_pToTopAct);
            moved = true;
        }
        if (r < count() - 1) {
            menu.addAction(m_pToBottomAct);
            moved = true;
        }
        if (moved)
            menu.addSeparator();
        menu.addAction(m_pRemoveAct);
    } else {
        menu.addSeparator();
    }
    menu.addAction(m_pRemoveAllAct);
    StackEditorMenus::Run(menu, event->globalPos());
    QAbstractScrollArea::contextMenuEvent(event);
}

void _QListWidget::contextClick()
{
    QObject *from = sender();
    if (from == m_pActivateAct && m_pContextItem)
        m_pContextItem->setCheckState(Qt::Checked);
    else if (from == m_pDeactivateAct && m_pContextItem)
        m_pContextItem->setCheckState(Qt::Unchecked);
    else if (from == m_pFilterAllActivateAct)
        emit contextFilterAllActivate();
    else if (from == m_pFilterAllToggleAct)
        emit contextFilterAllToggle();
    else if (from == m_pFilterAllSingleAct)
        emit contextFilterAllSingle();
    else if (from == m_pFilterAllDeactivateAct)
        emit contextFilterAllDeactivate();
    else if (from == m_pCopyAct)
        emit itemContextCopyClicked(m_pContextItem);
    else if (from == m_pResetAct)
        emit itemContextResetClicked(m_pContextItem);
    else if (from == m_pRemoveAct)
        emit itemContextRemoveClicked(m_pContextItem);
    else if (from == m_pRemoveAllAct)
        emit itemContextRemoveAllClicked();
    else if ((from == m_pToTopAct || from == m_pToBottomAct) && m_pContextItem)
        MoveRow(m_pContextItem, from == m_pToTopAct);
}

QList<QListWidgetItem *> _QListWidget::RowItems() const
{
    QList<QListWidgetItem *> items;
    for (int r = 0; r < count(); ++r)
        items.append(item(r));
    return items;
}

void _QListWidget::FinishReorder(const QList<QListWidgetItem *> &before)
{
    bool changed = false;
    OldIndexList.clear();
    for (int r = 0; r < count(); ++r) {
        const int from = int(before.indexOf(item(r)));
        changed = changed || from != r;
        OldIndexList.append(unsigned(std::max(0, from)));
    }
    if (changed)
        emit orderChanged();
}

void _QListWidget::MoveRow(QListWidgetItem *item, bool toTop)
{
    const int from = row(item);
    if (from < 0)
        return;
    const QList<QListWidgetItem *> before = RowItems();
    {
        QSignalBlocker blocker(this);
        takeItem(from);
        const int to = toTop ? 0 : count();
        insertItem(to, item);
        setCurrentRow(to);
    }
    FinishReorder(before);
}

void _QListWidget::PerformDrop(QDropEvent *event) { QListWidget::dropEvent(event); }

void _QListWidget::dropEvent(QDropEvent *event)
{
    const QList<QListWidgetItem *> before = RowItems();
    PerformDrop(event);
    FinishReorder(before);
}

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
    const QList<QListWidgetItem *> before = RowItems();
    {
        QSignalBlocker blocker(this);
        for (int r = rows - 1; r >= 0; --r)
            takeItem(r);
        for (int from : order)
            addItem(before[from]);
        if (current >= 0)
            setCurrentRow(int(order.indexOf(current)));
    }
    FinishReorder(before);
    return true;
}
