// Editing the current operator stack as a whole: taking a stack, adding,
// copying, resetting, removing and reordering operators, selecting a row and
// switching an operator on or off. Row r of the stack list always shows
// operator r of the stack.
#include "ui/panels/postprocessingdock.h"
#include "ui/panels/docktexts.h"

#include "ui/stackeditor/positionpicker.h"
#include "ui/stackeditor/stacklistwidget.h"
#include "ui/widgets/compoundslider.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/hdrslider.h"
#include "ui/widgets/infodialog.h"
#include "ui/widgets/widgethost.h"

#include "core/programsettings.h"

#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStackedWidget>

namespace {

SParameter parameterOfKind(int kind)
{
    SParameter p;
    p.eType = kind;
    return p;
}

} // namespace

// --- look-ups ------------------------------------------------------------------

int HDRPostProcessingDockWidget::FindOperatorListItemIdx(unsigned int hash) const
{
    for (qsizetype i = 0; i < m_vpOperatorListItems.size(); ++i)
        if (m_vpOperatorListItems[i]->data(Qt::UserRole).toUInt() == hash)
            return int(i);
    return 0;
}

QListWidgetItem *HDRPostProcessingDockWidget::FindOperatorListItem(unsigned int hash) const
{
    if (m_vpOperatorListItems.isEmpty())
        return nullptr;
    return m_vpOperatorListItems[FindOperatorListItemIdx(hash)];
}

int HDRPostProcessingDockWidget::FindOperatorListItemIdxByRow(unsigned int row) const
{
    const QListWidgetItem *item = m_pStackList->item(int(row));
    return item ? FindOperatorListItemIdx(item->data(Qt::UserRole).toUInt()) : 0;
}

// --- helpers -------------------------------------------------------------------

bool HDRPostProcessingDockWidget::HasStack() const
{
    return m_pCurrentPostProcessing && m_pStackList && !m_vOperatorTemplates.isEmpty();
}

void HDRPostProcessingDockWidget::RebuildCheckStates()
{
    m_vbCheckStates.clear();
    for (int r = 0; r < m_pStackList->count(); ++r)
        m_vbCheckStates.append(m_pStackList->item(r)->checkState() == Qt::Checked);
}

void HDRPostProcessingDockWidget::UpdatePageVisibility()
{
    if (IsExpertMode())
        m_pParameterStack->setVisible(m_pStackList->count() > 0);
}

bool HDRPostProcessingDockWidget::AskQuestion(const QString &title, const QString &text)
{
    const IProgramSettings *settings = ProgramSettings::get();
    if (settings && !settings->AskSafetyQuestions())
        return true;
    HDRMessageBox box(this, QMessageBox::Question, title, text, tr("Ja"), tr("Nein"));
    box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
    GetWidgetHost()->ExecMessageBox(box);
    return box.YesClicked();
}

SOperator HDRPostProcessingDockWidget::NewOperatorFromTemplate(int index) const
{
    const SOperator &t = m_vOperatorTemplates[index];
    SOperator op;
    op.strKernel = t.strKernel;
    op.uiHash = t.uiHash;
    op.strName = t.strName;
    op.eType = t.eType;
    op.bActive = true;
    op.iprecalcSmooth = t.iprecalcSmooth;
    op.bReadBWPoint = t.bReadBWPoint;
    op.bCalcBW = t.bCalcBW;
    op.bCalcGradation = t.bCalcGradation;
    op.bPano = t.bPano;
    return op;
}

// --- operations ----------------------------------------------------------------

void HDRPostProcessingDockWidget::SetCurrentPostProcessing(CPostProcessing *stack)
{
    m_strTitle = tr("Expertenmodus") + QStringLiteral(": ") + (stack ? stack->GetDisplayName() : QString());
    SetHighlighted(false);
    m_pCurrentPostProcessing = stack;
    if (!stack || !m_pStackList)
        return;
    // The finish-mode panels' grey conversion and film type travel with every
    // stack; until those panels exist the stack keeps its own.
    {
        QSignalBlocker blocker(m_pStackList);
        m_pStackList->clear();
    }
    const int count = int(stack->m_vecOperators.size());
    for (int i = 0; i < count && !m_vOperatorTemplates.isEmpty(); ++i)
        addOperator(FindOperatorListItem(stack->m_vecOperators[i].uiHash), i == count - 1);
    for (int j = 0; j < m_pStackList->count() && j < count; ++j) {
        SOperator &op = stack->m_vecOperators[j];
        op.strName = m_pStackList->item(j)->text();
        if (!op.bActive) {
            QSignalBlocker blocker(m_pStackList);
            m_pStackList->item(j)->setCheckState(Qt::Unchecked);
        }
    }
    // Pages not built yet take the stack when they are built.
    for (SParameterSet &set : m_vParameterSets) {
        for (auto *list : {&set.vpPositionPickers, &set.vpLinePickers, &set.vpSplinePickers, &set.vpGeometryPickers})
            for (HDRPositionPicker *picker : *list) {
                picker->UpdateExposureSeries();
                picker->SetPostProcessing(stack);
            }
    }
    selectOperator(0);
    updateListHeader();
}

QListWidgetItem *HDRPostProcessingDockWidget::addOperator(QListWidgetItem *item, bool select)
{
    if (!item || !m_pStackList)
        return nullptr;
    auto *row = new QListWidgetItem(*item);
    row->setCheckState(Qt::Checked);
    {
        // The check state is set before the row enters the list; the list
        // reports nothing for it.
        QSignalBlocker blocker(m_pStackList);
        m_pStackList->addItem(row);
    }
    if (select) {
        selectOperator(m_pStackList->count() - 1);
        UpdatePageVisibility();
    }
    updateAllLayerIcons();
    return row;
}

void HDRPostProcessingDockWidget::addNewOperator(QListWidgetItem *catalogueItem)
{
    if (!HasStack() || !catalogueItem)
        return;
    const int idx = FindOperatorListItemIdx(catalogueItem->data(Qt::UserRole).toUInt());
    const SParameterSet &set = ParameterSet(idx);
    SOperator op = NewOperatorFromTemplate(idx);

    for (HDRSlider *slider : set.vpSliders) {
        SParameter p = parameterOfKind(eSLIDER);
        p.pfValues[0] = slider->GetCenterValueF();
        op.vecParameters.append(p);
    }
    const std::pair<const QVarLengthArray<HDRPositionPicker *, 256> *, int> pickers[] = {
        {&set.vpPositionPickers, ePOS}, {&set.vpLinePickers, eLINE}, {&set.vpSplinePickers, eSPLINE},
        {&set.vpColorPickers, eCOLOR}};
    for (const auto &[list, kind] : pickers) {
        for (HDRPositionPicker *picker : *list) {
            SParameter p = parameterOfKind(kind);
            picker->GetDefaultValues(p.pfValues);
            op.vecParameters.append(p);
        }
    }
    for (qsizetype i = 0; i < set.vpComboBoxes.size(); ++i) {
        SParameter p = parameterOfKind(eCOMBO);
        p.pfValues[0] = 0.0f;
        p.pfValues[1] = 100.0f;
        op.vecParameters.append(p);
    }
    for (HDRPositionPicker *picker : set.vpGeometryPickers) {
        SParameter p = parameterOfKind(eGEO);
        picker->GetDefaultValues(p.pfValues);
        op.vecParameters.append(p);
    }

    m_pCurrentPostProcessing->m_vecOperators.append(op);
    addOperator(catalogueItem, true);
    UpdatePostProcessing(true, false);
    updateListHeader();
}

void HDRPostProcessingDockWidget::copyOperator(QListWidgetItem *stackItem)
{
    if (!HasStack() || !stackItem)
        return;
    const int row = m_pStackList->row(stackItem);
    if (row < 0 || row >= m_pCurrentPostProcessing->m_vecOperators.size())
        return;
    const int idx = FindOperatorListItemIdx(stackItem->data(Qt::UserRole).toUInt());
    SOperator op = NewOperatorFromTemplate(idx);
    op.vecParameters = m_pCurrentPostProcessing->m_vecOperators[row].vecParameters;
    m_pCurrentPostProcessing->m_vecOperators.append(op);
    addOperator(stackItem, true);
    UpdatePostProcessing(true, false);
    updateListHeader();
}

void HDRPostProcessingDockWidget::resetOperator(QListWidgetItem *stackItem)
{
    if (!HasStack() || !stackItem)
        return;
    const int row = m_pStackList->row(stackItem);
    if (row < 0 || row >= m_pCurrentPostProcessing->m_vecOperators.size())
        return;
    const SParameterSet &set = ParameterSet(FindOperatorListItemIdx(stackItem->data(Qt::UserRole).toUInt()));
    SOperator &op = m_pCurrentPostProcessing->m_vecOperators[row];
    int next[eGEO + 1] = {};
    for (SParameter &p : op.vecParameters) {
        if (p.eType < eSLIDER || p.eType > eGEO)
            continue;
        const int k = next[p.eType]++;
        HDRPositionPicker *picker = nullptr;
        switch (p.eType) {
        case eSLIDER:
            if (k < set.vpSliders.size()) {
                p.pfValues[0] = set.vpSliders[k]->GetCenterValueF();
                set.vpSliders[k]->SetResetToValueF(p.pfValues[0]);
            }
            continue;
        case eCOMBO:
            if (k < set.vpComboBoxes.size()) {
                GUI::CComboBox *combo = set.vpComboBoxes[k];
                QDoubleSpinBox *opacity = set.vpOpacitySpinBoxes[k];
                {
                    QSignalBlocker b1(combo), b2(opacity);
                    combo->setCurrentIndex(0);
                    opacity->setValue(100.0);
                }
                p.pfValues[0] = combo->count() > 0 ? combo->itemData(0).toFloat() : 0.0f;
                p.pfValues[1] = float(opacity->value());
            }
            continue;
        case ePOS: picker = k < set.vpPositionPickers.size() ? set.vpPositionPickers[k] : nullptr; break;
        case eLINE: picker = k < set.vpLinePickers.size() ? set.vpLinePickers[k] : nullptr; break;
        case eSPLINE: picker = k < set.vpSplinePickers.size() ? set.vpSplinePickers[k] : nullptr; break;
        case eCOLOR: picker = k < set.vpColorPickers.size() ? set.vpColorPickers[k] : nullptr; break;
        case eGEO: picker = k < set.vpGeometryPickers.size() ? set.vpGeometryPickers[k] : nullptr; break;
        default: break;
        }
        if (picker)
            picker->GetDefaultValues(p.pfValues);
    }
    // The page shows the reset values the way selecting the row shows them.
    if (m_pStackList->currentRow() == row)
        LoadOperatorIntoPage(row);
    if (stackItem->checkState() == Qt::Checked)
        UpdatePostProcessing(true, false);
    updateAllLayerIcons();
    updateListHeader();
}

void HDRPostProcessingDockWidget::removeOperator(QListWidgetItem *stackItem)
{
    if (!HasStack() || !stackItem)
        return;
    const int row = m_pStackList->row(stackItem);
    if (row < 0)
        return;
    if (!AskQuestion(tr("Operator entfernen"),
                     tr("Soll der Operator \"%1\" aus der Liste entfernt werden?").arg(stackItem->text()))) {
        updateListHeader();
        return;
    }
    const bool wasActive = stackItem->checkState() == Qt::Checked;
    // The list moves its current row while the item goes; the page is loaded
    // once list and stack agree again.
    {
        QSignalBlocker blocker(m_pStackList);
        delete m_pStackList->takeItem(row);
    }
    if (row < m_pCurrentPostProcessing->m_vecOperators.size())
        m_pCurrentPostProcessing->m_vecOperators.remove(row);
    if (m_pStackList->count() > 0)
        selectOperator(std::max(0, m_pStackList->currentRow()));
    UpdatePageVisibility();
    if (wasActive)
        UpdatePostProcessing(true, false);
    RebuildCheckStates();
    updateListHeader();
}

void HDRPostProcessingDockWidget::clearOperatorList()
{
    if (!HasStack())
        return;
    for (int row = m_pStackList->count() - 1; row >= 0; --row) {
        {
            QSignalBlocker blocker(m_pStackList);
            delete m_pStackList->takeItem(row);
        }
        if (row < m_pCurrentPostProcessing->m_vecOperators.size())
            m_pCurrentPostProcessing->m_vecOperators.remove(row);
        UpdatePageVisibility();
    }
    UpdatePostProcessing(true, false);
    RebuildCheckStates();
    updateListHeader();
}

void HDRPostProcessingDockWidget::removeAllOperators()
{
    if (!HasStack())
        return;
    if (!AskQuestion(tr("Alle Operatoren entfernen"), tr("Sollen alle Operatoren aus der Liste entfernt werden?")))
        return;
    clearOperatorList();
}

void HDRPostProcessingDockWidget::operatorOrderChanged()
{
    if (!HasStack())
        return;
    const QVector<SOperator> &before = m_pCurrentPostProcessing->m_vecOperators;
    const int rows = m_pStackList->count();
    const auto &order = _QListWidget::OldIndexList;
    if (order.size() < rows || before.size() != rows)
        return;
    QVector<SOperator> after;
    after.reserve(rows);
    for (int i = 0; i < rows; ++i) {
        if (order[i] >= unsigned(before.size()))
            return;
        after.append(before[order[i]]);
    }
    m_pCurrentPostProcessing->m_vecOperators = after;
    RebuildCheckStates();
    const QListWidgetItem *current = m_pStackList->currentItem();
    if (current && current->checkState() != Qt::Unchecked)
        UpdatePostProcessing(true, false);
}

void HDRPostProcessingDockWidget::stackListCurrentRowChanged(int row)
{
    if (row < 0)
        return;
    selectOperator(row);
}

void HDRPostProcessingDockWidget::selectOperator(int row)
{
    if (!m_pStackList || !m_pParameterStack)
        return;
    if (m_pStackList->count() > 0) {
        row = std::clamp(row, 0, m_pStackList->count() - 1);
        const int page = FindOperatorListItemIdxByRow(unsigned(row));
        if (page >= 0 && page < int(m_vParameterSets.size()))
            ParameterSet(page); // the page exists before it is shown
        m_pParameterStack->setCurrentIndex(page);
        if (IsExpertMode())
            m_pParameterStack->setVisible(true);
        {
            QSignalBlocker blocker(m_pStackList);
            m_pStackList->setCurrentRow(row);
        }
        LoadOperatorIntoPage(row);
    } else if (IsExpertMode()) {
        m_pParameterStack->setVisible(false);
    }
    RebuildCheckStates();
    Resize();
}

void HDRPostProcessingDockWidget::operatorItemChanged(QListWidgetItem *item)
{
    if (!item || !m_pCurrentPostProcessing)
        return;
    const int row = m_pStackList->row(item);
    if (row < 0 || row >= m_pCurrentPostProcessing->m_vecOperators.size())
        return;
    const bool active = item->checkState() == Qt::Checked;
    m_pCurrentPostProcessing->m_vecOperators[row].bActive = active;
    if (row >= m_vbCheckStates.size())
        RebuildCheckStates();
    if (m_vbCheckStates[row] != active)
        UpdatePostProcessing(true, false);
    m_vbCheckStates[row] = active;
    updateListHeader();
}

void HDRPostProcessingDockWidget::listItemEntered(QListWidgetItem *item)
{
    if (!item || m_vOperatorTemplates.isEmpty())
        return;
    auto *list = qobject_cast<QListWidget *>(sender());
    if (!list)
        list = item->listWidget();
    if (!list)
        return;
    const SOperator &t = m_vOperatorTemplates[FindOperatorListItemIdx(item->data(Qt::UserRole).toUInt())];
    // The operator's own text is shared by every list; what a double click
    // does differs: the catalogue lists add, the stack list removes (its rows
    // carry a tooltip of their own that says so).
    const QString key = QStringLiteral("tooltip ") + t.strKernel;
    QString text = QCoreApplication::translate("PPOperators.xml", key.toUtf8().constData());
    if (list != m_pStackList)
        text += QStringLiteral("<br/><br/>") + tr("Doppelklick fügt den Operator dem Stapel hinzu.");
    list->setToolTip(DockTexts::WrapTooltip(text));
}

void HDRPostProcessingDockWidget::Resize()
{
    if (m_pContentWidget)
        m_pContentWidget->adjustSize();
}
