// The "gewählte Filter" group: the stack list with its hidden activation
// buttons and display toggles, the wiring of the three lists to the dock's
// editing slots, and the four commands that switch stack rows on and off.
#include "ui/panels/docktexts.h"
#include "ui/panels/postprocessingdock.h"

#include "ui/stackeditor/stacklistwidget.h"
#include "ui/widgets/collapsible.h"
#include "ui/widgets/widgethost.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

void highlightDock() { GetWidgetHost()->HighlightPostProcessingDockWidget(); }

} // namespace

void HDRPostProcessingDockWidget::InitializeFilterStack(QWidget *)
{
    m_pStackGroupBox = new QGroupBox(tr("gewählte Filter"), this);
    m_pStackGroupBox->setMaximumWidth(285);
    m_pStackGroupBox->setToolTip(DockTexts::DockTooltip(QT_TR_NOOP("tooltip gewählte Filter groupBox")));
    m_pContentLayout->addWidget(m_pStackGroupBox);
    auto *layout = new QVBoxLayout(m_pStackGroupBox);
    layout->setContentsMargins(11, 5, 11, 11);
    layout->setSpacing(3);

    // The activation commands, reached through the list's menu.
    auto *activationHolder = new QWidget(this);
    activationHolder->hide();
    auto *activationRow = new QHBoxLayout(activationHolder);
    const struct {
        QPushButton **member;
        const char *icon;
    } activation[] = {{&m_pFilterAllActivateButton, "StacklistAllActive"},
                      {&m_pFilterAllToggleButton, "StacklistUptothis"},
                      {&m_pFilterAllSingleButton, "StacklistOnlythis"},
                      {&m_pFilterAllDeactivateButton, "StacklistAllInActive"}};
    for (const auto &a : activation) {
        auto *button = new QPushButton(activationHolder);
        button->setIcon(QIcon::fromTheme(QLatin1String(a.icon)));
        button->setFixedSize(18, 18);
        button->hide();
        activationRow->addWidget(button);
        *a.member = button;
    }

    m_pStackList = new _QListWidget(this);
    layout->addWidget(m_pStackList);
    m_pStackList->setDragEnabled(true);
    m_pStackList->setDragDropMode(QAbstractItemView::InternalMove);
    m_pStackList->setFixedWidth(256);
    m_pStackList->setFixedHeight(4182);
    m_pStackList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pStackList->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);

    // Display toggles; the project file sets them, nothing shows them.
    auto *toggleRow = new QHBoxLayout;
    layout->addLayout(toggleRow);
    m_pPanoramaModeCheckBox = new QCheckBox(tr("360 Grad Panorama mode"), m_pStackGroupBox);
    toggleRow->addWidget(m_pPanoramaModeCheckBox, 0, Qt::AlignLeft | Qt::AlignVCenter);
    m_pPanoramaModeCheckBox->hide();
    m_pRadiusDisplayButton = new QPushButton(m_pStackGroupBox);
    m_pRadiusDisplayButton->setIcon(QIcon::fromTheme(QStringLiteral("RadiusDisplay")));
    m_pRadiusDisplayButton->setCheckable(true);
    m_pRadiusDisplayButton->setChecked(false);
    m_pRadiusDisplayButton->setEnabled(true);
    m_pRadiusDisplayButton->setFixedSize(18, 18);
    toggleRow->addWidget(m_pRadiusDisplayButton, 0, Qt::AlignRight | Qt::AlignVCenter);
    m_pRadiusDisplayButton->hide();

    m_pContentLayout->addSpacing(-14);
    m_pParameterStack = new QStackedWidget;
    m_pContentLayout->addWidget(m_pParameterStack);

    // Wiring: a double click adds from the catalogue lists but removes from
    // the stack list.
    using Dock = HDRPostProcessingDockWidget;
    connect(m_pTonemappingList, &QListWidget::itemDoubleClicked, this, &Dock::addNewOperator);
    connect(m_pTonemappingList, &HDRTonemappingListWidget::contextItemAdd, this, &Dock::addNewOperator);
    connect(m_pPostProcessCollapsible, &HDRCollapsible::collapse, this, &Dock::removeFilterButtonMargins);
    connect(m_pPostProcessList, &QListWidget::itemDoubleClicked, this, &Dock::addNewOperator);
    connect(m_pPostProcessList, &HDRTonemappingListWidget::contextItemAdd, this, &Dock::addNewOperator);
    const std::pair<void (HDRPostProcessListWidget::*)(), QPushButton *> categoryEntries[] = {
        {&HDRPostProcessListWidget::contextFilterAll, m_pFilterAllButton},
        {&HDRPostProcessListWidget::contextFilterEnhance, m_pFilterEnhanceButton},
        {&HDRPostProcessListWidget::contextFilterGeometry, m_pFilterGeometryButton},
        {&HDRPostProcessListWidget::contextFilterExposure, m_pFilterExposureButton},
        {&HDRPostProcessListWidget::contextFilterColorize, m_pFilterColorizeButton},
        {&HDRPostProcessListWidget::contextFilterSmooth, m_pFilterSmoothButton},
        {&HDRPostProcessListWidget::contextFilterArtistic, m_pFilterArtisticButton},
        {&HDRPostProcessListWidget::contextFilterMask, m_pFilterMaskButton},
        {&HDRPostProcessListWidget::contextFilterPanorama, m_pFilterPanoramaButton},
        {&HDRPostProcessListWidget::contextFilterNone, m_pFilterNoneButton},
    };
    for (const auto &[signal, button] : categoryEntries) {
        connect(m_pPostProcessList, signal, button, &QPushButton::click);
        button->hide();
    }

    const auto direct = Qt::DirectConnection;
    connect(m_pStackList, &_QListWidget::itemContextRemoveAllClicked, this, &Dock::removeAllOperators, direct);
    connect(m_pStackList, &QListWidget::itemDoubleClicked, this, &Dock::removeOperator, direct);
    connect(m_pStackList, &_QListWidget::itemContextRemoveClicked, this, &Dock::removeOperator, direct);
    connect(m_pStackList, &_QListWidget::itemContextCopyClicked, this, &Dock::copyOperator, direct);
    connect(m_pStackList, &_QListWidget::itemContextResetClicked, this, &Dock::resetOperator, direct);
    connect(m_pStackList, &QListWidget::itemChanged, this, &Dock::operatorItemChanged, direct);
    connect(m_pStackList, &QListWidget::currentRowChanged, this, &Dock::stackListCurrentRowChanged, direct);
    connect(m_pStackList, &_QListWidget::orderChanged, this, &Dock::operatorOrderChanged, direct);
    const std::pair<void (_QListWidget::*)(), QPushButton *> activationEntries[] = {
        {&_QListWidget::contextFilterAllActivate, m_pFilterAllActivateButton},
        {&_QListWidget::contextFilterAllToggle, m_pFilterAllToggleButton},
        {&_QListWidget::contextFilterAllSingle, m_pFilterAllSingleButton},
        {&_QListWidget::contextFilterAllDeactivate, m_pFilterAllDeactivateButton},
    };
    for (const auto &[signal, button] : activationEntries) {
        connect(m_pStackList, signal, button, &QPushButton::click, direct);
        button->hide();
    }

    for (QListWidget *list : {static_cast<QListWidget *>(m_pTonemappingList),
                              static_cast<QListWidget *>(m_pPostProcessList), static_cast<QListWidget *>(m_pStackList)})
        connect(list, &QListWidget::itemClicked, this, highlightDock);
    for (QListWidget *list : {static_cast<QListWidget *>(m_pTonemappingList),
                              static_cast<QListWidget *>(m_pPostProcessList), static_cast<QListWidget *>(m_pStackList)}) {
        list->setMouseTracking(true);
        connect(list, &QListWidget::itemEntered, this, &Dock::listItemEntered);
    }
    for (const auto &a : activation) {
        connect(*a.member, &QPushButton::clicked, this, &Dock::choosenFilterButtonClicked);
        connect(*a.member, &QPushButton::clicked, this, highlightDock);
    }
    connect(m_pPanoramaModeCheckBox, &QCheckBox::clicked, this, &Dock::panoramaModeClicked);
    connect(m_pRadiusDisplayButton, &QPushButton::clicked, this, &Dock::radiusDisplayClicked);
}

void HDRPostProcessingDockWidget::choosenFilterButtonClicked()
{
    if (!m_pStackList)
        return;
    QObject *from = sender();
    const int rows = m_pStackList->count();
    {
        QSignalBlocker blocker(m_pStackList);
        if (from == m_pFilterAllToggleButton) {
            // Up to the last selected row (row 0 without a selection).
            int last = 0;
            for (int row = 0; row < rows; ++row)
                if (m_pStackList->item(row)->isSelected())
                    last = row;
            for (int row = 0; row < rows; ++row)
                m_pStackList->item(row)->setCheckState(row <= last ? Qt::Checked : Qt::Unchecked);
        } else {
            for (int row = 0; row < rows; ++row) {
                QListWidgetItem *item = m_pStackList->item(row);
                bool on = false;
                if (from == m_pFilterAllActivateButton)
                    on = true;
                else if (from == m_pFilterAllSingleButton)
                    on = item->isSelected();
                else if (from != m_pFilterAllDeactivateButton)
                    on = item->checkState() == Qt::Checked;
                item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
            }
        }
    }
    RebuildCheckStates();
    if (m_pCurrentPostProcessing) {
        QVector<SOperator> &ops = m_pCurrentPostProcessing->m_vecOperators;
        for (qsizetype row = 0; row < m_vbCheckStates.size() && row < ops.size(); ++row)
            ops[row].bActive = m_vbCheckStates[row];
    }
    UpdatePostProcessing(true, false);
    updateListHeader();
}
