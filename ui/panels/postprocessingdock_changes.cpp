// Between a stacked operator's parameter groups and its page: loading the
// stored values into the widgets (silently) and taking a widget's change
// back, then asking for a recompute when the operator is active.
//
// Groups are stored by kind: sliders, positions, lines, curves, colours,
// blend boxes, geometry; the k-th group of a kind belongs to the k-th widget
// of that kind on the page.
#include "ui/panels/postprocessingdock.h"

#include "ui/stackeditor/positionpicker.h"
#include "ui/stackeditor/stacklistwidget.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/hdrslider.h"
#include "ui/widgets/widgethost.h"

#include "MP_calc.h"

#include <QDoubleSpinBox>
#include <QSignalBlocker>
#include <QStackedWidget>

#include <cmath>

namespace {

bool pickerValuesDiffer(const float *stored, const float *now, int count)
{
    for (int i = 0; i < count; ++i)
        if (!(stored[i] == now[i]))
            return true;
    return false;
}

} // namespace

void HDRPostProcessingDockWidget::LoadOperatorIntoPage(int row)
{
    if (!m_pCurrentPostProcessing || row < 0 || row >= m_pCurrentPostProcessing->m_vecOperators.size())
        return;
    const SParameterSet &set = ParameterSet(FindOperatorListItemIdxByRow(unsigned(row)));
    const SOperator &op = m_pCurrentPostProcessing->m_vecOperators[row];
    int next[eGEO + 1] = {};
    for (const SParameter &p : op.vecParameters) {
        if (p.eType < eSLIDER || p.eType > eGEO)
            continue;
        const int k = next[p.eType]++;
        const float *v = p.pfValues;
        switch (p.eType) {
        case eSLIDER:
            if (k < set.vpSliders.size())
                set.vpSliders[k]->SetResetToValueF(v[0]);
            break;
        case ePOS:
            if (k < set.vpPositionPickers.size()) {
                set.vpPositionPickers[k]->SetPos(v[0], v[1], 0);
                set.vpPositionPickers[k]->UpdateDisplay();
            }
            break;
        case eSPLINE:
            if (k < set.vpSplinePickers.size()) {
                HDRPositionPicker *picker = set.vpSplinePickers[k];
                for (unsigned int i = 0; i < 6; ++i)
                    picker->SetPos(v[2 * i], v[2 * i + 1], i);
                picker->UpdateDisplay();
                picker->RefreshComboBox();
            }
            break;
        case eCOLOR:
            if (k < set.vpColorPickers.size()) {
                set.vpColorPickers[k]->SetColor(v[2], v[3], v[4]);
                set.vpColorPickers[k]->UpdateDisplay();
            }
            break;
        case eLINE:
            if (k < set.vpLinePickers.size()) {
                set.vpLinePickers[k]->SetPos(v[0], v[1], 0);
                set.vpLinePickers[k]->SetPos(v[2], v[3], 1);
                set.vpLinePickers[k]->UpdateDisplay();
            }
            break;
        case eCOMBO:
            if (k < set.vpComboBoxes.size()) {
                GUI::CComboBox *combo = set.vpComboBoxes[k];
                {
                    QSignalBlocker blocker(combo);
                    const int id = std::isfinite(v[0]) ? int(v[0]) : 0;
                    for (int i = 0; i < combo->count(); ++i) {
                        combo->setCurrentIndex(i);
                        if (combo->itemData(i).toInt() == id)
                            break;
                    }
                }
                combo->update();
                QDoubleSpinBox *opacity = set.vpOpacitySpinBoxes[k];
                {
                    QSignalBlocker blocker(opacity);
                    opacity->setValue(v[1]);
                }
                opacity->update();
            }
            break;
        case eGEO:
            if (k < set.vpGeometryPickers.size()) {
                HDRPositionPicker *picker = set.vpGeometryPickers[k];
                for (unsigned int i = 0; i < unsigned(HDRPositionPicker::kPoints); ++i)
                    picker->SetPos(v[2 * i], v[2 * i + 1], i);
                picker->UpdateDisplay();
            }
            break;
        default:
            break;
        }
    }
}

void HDRPostProcessingDockWidget::parameterValueChanged()
{
    if (!m_pStackList || m_pStackList->count() == 0 || !m_pCurrentPostProcessing)
        return;
    const int row = m_pStackList->currentRow();
    if (row < 0 || row >= m_pCurrentPostProcessing->m_vecOperators.size())
        return;
    const SParameterSet &set = ParameterSet(FindOperatorListItemIdxByRow(unsigned(row)));
    SOperator &op = m_pCurrentPostProcessing->m_vecOperators[row];
    const bool active = m_pStackList->item(row)->checkState() == Qt::Checked;
    QObject *from = sender();

    // Find the sender; base is the number of groups of the kinds before its own.
    int group = -1;
    int kind = -1;
    HDRPositionPicker *picker = nullptr;
    int base = 0;
    auto search = [&](const auto &list, int listKind) {
        if (group >= 0)
            return;
        for (qsizetype i = 0; i < list.size(); ++i) {
            if (list[i] == from) {
                group = base + int(i);
                kind = listKind;
                if constexpr (std::is_same_v<std::decay_t<decltype(list[i])>, HDRPositionPicker *>)
                    picker = list[i];
                return;
            }
        }
        base += int(list.size());
    };
    search(set.vpSliders, eSLIDER);
    search(set.vpPositionPickers, ePOS);
    search(set.vpLinePickers, eLINE);
    search(set.vpSplinePickers, eSPLINE);
    search(set.vpColorPickers, eCOLOR);
    int comboIndex = -1;
    if (group < 0) {
        for (qsizetype i = 0; i < set.vpComboBoxes.size(); ++i) {
            if (set.vpComboBoxes[i] == from || set.vpOpacitySpinBoxes[i] == from) {
                group = base + int(i);
                kind = eCOMBO;
                comboIndex = int(i);
                break;
            }
        }
        base += int(set.vpComboBoxes.size());
    }
    search(set.vpGeometryPickers, eGEO);
    // An operator whose groups do not match its page (read from a preset of
    // another catalogue) is never written outside its own groups.
    if (group < 0 || group >= op.vecParameters.size() || op.vecParameters[group].eType != kind)
        return;

    SParameter &p = op.vecParameters[group];
    bool counts = false;
    if (kind == eSLIDER) {
        const float now = static_cast<HDRSlider *>(from)->GetValueF();
        counts = std::fabs(p.pfValues[0] - now) >= 0.0002f;
        p.pfValues[0] = now;
    } else if (kind == eCOMBO) {
        const GUI::CComboBox *combo = set.vpComboBoxes[comboIndex];
        const float id = combo->currentIndex() >= 0 ? combo->currentData().toFloat() : 0.0f;
        const float opacity = float(set.vpOpacitySpinBoxes[comboIndex]->value());
        counts = std::fabs(p.pfValues[0] - id) >= 0.002f || std::fabs(p.pfValues[1] - opacity) >= 0.001f;
        p.pfValues[0] = id;
        p.pfValues[1] = opacity;
    } else if (picker) {
        float now[HDRPositionPicker::kValues];
        picker->GetValues(now);
        const int used = kind == ePOS ? 2 : kind == eSPLINE ? 12 : kind == eCOLOR ? 5 : kind == eLINE ? 4 : 256;
        counts = pickerValuesDiffer(p.pfValues, now, used);
        std::copy(std::begin(now), std::end(now), p.pfValues);
    }
    if (counts && active)
        m_pCurrentPostProcessing->m_bChanged = true;
    if (kind == eCOMBO)
        updateAllLayerIcons();
    if (active)
        UpdatePostProcessing(false, false);
}

void HDRPostProcessingDockWidget::opactiySpinBoxValueChanged()
{
    if (MP_UI_GetIsCalculatingMode() == 1)
        return;
    parameterValueChanged();
}

void HDRPostProcessingDockWidget::UpdatePostProcessing(bool changed, bool forced)
{
    if (!m_pCurrentPostProcessing)
        return;
    if (changed)
        m_pCurrentPostProcessing->m_bChanged = true;
    if (forced)
        m_pCurrentPostProcessing->m_bForced = true;
    // A recompute processes events; a control released meanwhile must not
    // start a second computation on the same buffers inside the first.
    if (m_bUpdating) {
        m_bUpdatePending = true;
        return;
    }
    m_bUpdating = true;
    do {
        m_bUpdatePending = false;
        GetWidgetHost()->UpdateCurrentPostProcessing();
    } while (m_bUpdatePending);
    m_bUpdating = false;
}
