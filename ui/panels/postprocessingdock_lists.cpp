// The catalogue panels of the dock: the hidden "Tonemapping" panel with its
// list, the "Post-Processing Filter" panel with the importance row, the search
// field and the catalogue list, the hidden category toggles, the filter rules
// that hide catalogue items, and the titles with their counts.
#include "ui/panels/docktexts.h"
#include "ui/panels/postprocessingdock.h"

#include "ui/stackeditor/stacklistwidget.h"
#include "ui/widgets/collapsible.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/guihelpers.h"
#include "ui/widgets/widgethost.h"

#include "MP_properties.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QListWidgetItem>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

using DockTexts::DockTooltip;

namespace {

constexpr int kPanelMaxWidth = 285;
constexpr int kListWidth = 256;

HDRCollapsible *newCataloguePanel(const QString &header, const char *tooltip)
{
    auto *panel = new HDRCollapsible;
    panel->SetHeader(header);
    panel->setMaximumWidth(kPanelMaxWidth);
    panel->setStyleSheet(QStringLiteral("padding-top: 0px;"));
    panel->setToolTip(DockTooltip(tooltip));
    return panel;
}

// A list of fixed width without horizontal scroll bar or scroll-bar menu.
void setUpCatalogueList(QListWidget *list)
{
    list->setFixedWidth(kListWidth);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
}

} // namespace

void HDRPostProcessingDockWidget::InitializeTonemappingPostprocessList(QWidget *)
{
    // 1. The tone-mapping panel, kept hidden.
    m_pTonemappingCollapsible = newCataloguePanel(tr("Tonemapping"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Tonemapping groupBox"));
    m_pContentLayout->addWidget(m_pTonemappingCollapsible);
    m_pTonemappingList = new HDRTonemappingListWidget(this);
    setUpCatalogueList(m_pTonemappingList);
    m_pTonemappingCollapsible->AddWidget(m_pTonemappingList, true, true);
    m_pTonemappingCollapsible->hide();

    // 2. The catalogue panel.
    m_pPostProcessCollapsible = newCataloguePanel(tr("Post-Processing Filter"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Post-Processing Filter groupBox"));
    m_pContentLayout->addWidget(m_pPostProcessCollapsible);

    // 3. The importance row: one exclusive group of four.
    auto *importanceRow = new QHBoxLayout;
    m_pPostProcessCollapsible->InsertLayout(importanceRow, true);
    const struct {
        QPushButton **member;
        const char *icon;
        const char *tooltip;
    } importance[] = {
        {&m_pImportanceAllButton, "FilterList_ImportanceAll", QT_TR_NOOP("Tooltip gewählteFilter priority 0 aktivieren")},
        {&m_pImportance1Button, "FilterList_Importance1", QT_TR_NOOP("Tooltip gewählteFilter priority 1 aktivieren")},
        {&m_pImportance2Button, "FilterList_Importance2", QT_TR_NOOP("Tooltip gewählteFilter priority 2 aktivieren")},
        {&m_pImportance3Button, "FilterList_Importance3", QT_TR_NOOP("Tooltip gewählteFilter priority 3 aktivieren")},
    };
    for (const auto &b : importance) {
        auto *button = new QPushButton(this);
        importanceRow->addWidget(button);
        m_pPostProcessCollapsible->AddWidgetToHideList(button);
        button->setFlat(true);
        button->setCheckable(true);
        button->setFixedSize(56, 20);
        button->setIcon(QIcon::fromTheme(QLatin1String(b.icon)));
        button->setToolTip(DockTooltip(b.tooltip));
        connect(button, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::filterImportanceButtonClicked);
        *b.member = button;
    }
    m_pImportanceAllButton->setChecked(true);

    // 4. The hidden filter toggles, in a row that no panel shows.
    auto *filterHolder = new QWidget(this);
    filterHolder->hide();
    m_pFilterButtonLayout = new QHBoxLayout(filterHolder);
    m_pFilterButtonLayout->setContentsMargins(11, 5, 11, 5);
    removeFilterButtonMargins();
    QPushButton **filters[] = {&m_pFilterAllButton,      &m_pFilterMaskButton,     &m_pFilterEnhanceButton,
                               &m_pFilterGeometryButton, &m_pFilterExposureButton, &m_pFilterColorizeButton,
                               &m_pFilterSmoothButton,   &m_pFilterArtisticButton, &m_pFilterPanoramaButton,
                               &m_pFilterNoneButton};
    for (QPushButton **member : filters) {
        auto *button = new QPushButton(filterHolder);
        button->setCheckable(member != &m_pFilterAllButton && member != &m_pFilterNoneButton);
        button->setFixedSize(18, 18);
        button->hide();
        m_pFilterButtonLayout->addWidget(button);
        connect(button, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::filterButtonClicked);
        connect(button, &QPushButton::clicked, this, [] { GetWidgetHost()->HighlightPostProcessingDockWidget(); });
        *member = button;
    }

    // 5. The search field.
    m_pFilterSearchEdit = new GUI::QLineEditExt(this);
    m_pPostProcessCollapsible->AddWidget(m_pFilterSearchEdit, true, true);
    m_pFilterSearchEdit->setToolTip(DockTooltip(QT_TR_NOOP("Tooltip PP Effekt Suchfilter")));
    m_pFilterSearchEdit->setTextMargins(20, 1, 5, 1);
    m_pFilterSearchEdit->setMaxLength(100);
    m_pFilterSearchEdit->setFixedWidth(kListWidth);
    m_pFilterSearchEdit->setContextMenuPolicy(Qt::NoContextMenu);
    ApplyFilterSearchStyleSheet();
    connect(m_pFilterSearchEdit, &QLineEdit::textChanged, this, &HDRPostProcessingDockWidget::updateFilterList);

    // 6. The catalogue list; its menu shows the five category toggles.
    m_pPostProcessList = new HDRPostProcessListWidget(this);
    m_pPostProcessCollapsible->AddWidget(m_pPostProcessList, true, true);
    setUpCatalogueList(m_pPostProcessList);
    m_pPostProcessList->setFixedHeight(225);
    m_pPostProcessList->SetCategoryToggles({m_pFilterMaskButton, m_pFilterEnhanceButton, m_pFilterExposureButton,
                                            m_pFilterColorizeButton, m_pFilterSmoothButton});

    // 7. Folded until the stored state opens it.
    m_pPostProcessCollapsible->Collapse(false);
}

void HDRPostProcessingDockWidget::ApplyFilterSearchStyleSheet()
{
    if (m_pFilterSearchEdit)
        m_pFilterSearchEdit->setStyleSheet(
            GetWidgetHost()->ReplaceStyleSheetCodes(QLatin1String(GUI::kFilterSearchFieldStyle)));
}

void HDRPostProcessingDockWidget::removeFilterButtonMargins()
{
    if (!m_pFilterButtonLayout)
        return;
    m_pFilterButtonLayout->setSpacing(0);
    m_pFilterButtonLayout->setContentsMargins(0, 0, 0, 0);
}

bool HDRPostProcessingDockWidget::caseInsensitiveLessThan(const QString &a, const QString &b)
{
    // QString's operator< compares UTF-16 code units, never by locale.
    return a.toLower() < b.toLower();
}

void HDRPostProcessingDockWidget::AddEffectsToListWidgets()
{
    if (m_lstCategories.isEmpty() || !m_pPostProcessList || !m_pTonemappingList)
        return;
    for (const QString &word : std::as_const(m_lstCategories)) {
        // Each item once, in name order; items of equal names keep reading order.
        QList<QListWidgetItem *> items = m_mapCategoryItems.value(word);
        std::stable_sort(items.begin(), items.end(), [](const QListWidgetItem *a, const QListWidgetItem *b) {
            return caseInsensitiveLessThan(a->text(), b->text());
        });
        QListWidget *list = word == QLatin1String("tonemapping") ? static_cast<QListWidget *>(m_pTonemappingList)
                                                                  : m_pPostProcessList;
        for (QListWidgetItem *item : items)
            list->addItem(item);
    }
}

void HDRPostProcessingDockWidget::updateFilterList()
{
    if (!m_pPostProcessList)
        return;
    // The toggle of each type; its colour identifies the category.
    QPushButton *const toggles[8] = {nullptr,
                                     m_pFilterEnhanceButton,
                                     m_pFilterGeometryButton,
                                     m_pFilterExposureButton,
                                     m_pFilterColorizeButton,
                                     m_pFilterSmoothButton,
                                     m_pFilterArtisticButton,
                                     m_pFilterMaskButton};
    QPushButton *const levels[4] = {nullptr, m_pImportance1Button, m_pImportance2Button, m_pImportance3Button};
    const QString search = m_pFilterSearchEdit ? m_pFilterSearchEdit->text() : QString();
    const bool panoramaOnly = m_pFilterPanoramaButton && m_pFilterPanoramaButton->isChecked();
    const bool allLevels = !m_pImportanceAllButton || m_pImportanceAllButton->isChecked();

    for (int row = 0; row < m_pPostProcessList->count(); ++row) {
        QListWidgetItem *item = m_pPostProcessList->item(row);
        if (m_vOperatorTemplates.isEmpty())
            break;
        const SOperator &entry = m_vOperatorTemplates[FindOperatorListItemIdx(item->data(Qt::UserRole).toUInt())];
        if (!entry.strName.contains(search, Qt::CaseInsensitive)) {
            item->setHidden(true);
            continue;
        }
        const QColor colour = item->background().color();
        for (int t = 1; t <= 7; ++t) {
            const int *c = s_PPOperatorColors[t];
            if (colour == QColor(c[0], c[1], c[2], c[3]) && toggles[t])
                item->setHidden(!toggles[t]->isChecked());
        }
        if (panoramaOnly && !entry.bPano)
            item->setHidden(true);
        if (item->isHidden() || allLevels)
            continue;
        const int level = MP_UI_getKernelImportance(entry.strKernel.toUtf8().constData());
        if (level >= 1 && level <= 3 && levels[level] && !levels[level]->isChecked())
            item->setHidden(true);
    }
    updateListHeader();
}

void HDRPostProcessingDockWidget::filterButtonClicked()
{
    QObject *from = sender();
    if (from && (from == m_pFilterAllButton || from == m_pFilterNoneButton)) {
        const bool on = from == m_pFilterAllButton;
        for (QPushButton *toggle : {m_pFilterEnhanceButton, m_pFilterGeometryButton, m_pFilterExposureButton,
                                    m_pFilterColorizeButton, m_pFilterSmoothButton, m_pFilterArtisticButton,
                                    m_pFilterMaskButton})
            toggle->setChecked(on);
    }
    updateFilterList();
}

void HDRPostProcessingDockWidget::filterImportanceButtonClicked()
{
    QObject *from = sender();
    for (QPushButton *button : {m_pImportanceAllButton, m_pImportance1Button, m_pImportance2Button,
                                m_pImportance3Button})
        button->setChecked(button == from);
    updateFilterList();
}

void HDRPostProcessingDockWidget::updateListHeader()
{
    if (m_pTonemappingCollapsible && m_pTonemappingList)
        m_pTonemappingCollapsible->SetHeader(tr("Tonemapping") + QStringLiteral(" (%1)").arg(m_pTonemappingList->count()));
    if (m_pPostProcessCollapsible && m_pPostProcessList) {
        int shown = 0;
        for (int row = 0; row < m_pPostProcessList->count(); ++row)
            shown += m_pPostProcessList->item(row)->isHidden() ? 0 : 1;
        m_pPostProcessCollapsible->SetHeader(tr("Post-Processing Filter")
                                             + QStringLiteral(" (%1/%2)").arg(shown).arg(m_pPostProcessList->count()));
    }
    if (!m_pStackList)
        return;
    const int rows = m_pStackList->count();
    if (m_pStackGroupBox) {
        int active = 0;
        for (int row = 0; row < rows; ++row)
            active += m_pStackList->item(row)->checkState() == Qt::Checked ? 1 : 0;
        m_pStackGroupBox->setTitle(tr("gewählte Filter") + QStringLiteral(" (%1/%2)").arg(active).arg(rows));
    }
    // 20.9 pixels a row in single precision, cut after the multiplication.
    const float height = 20.9f * float(std::max(1, std::min(rows + 1, m_iMaxStackRows)));
    m_pStackList->setFixedHeight(int(height) + 2);
}

void HDRPostProcessingDockWidget::ResetAllFilterButtons()
{
    if (m_pFilterAllButton)
        m_pFilterAllButton->click();
}
