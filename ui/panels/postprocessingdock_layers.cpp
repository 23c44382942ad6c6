// Layer slots: the entries of the blend-mode box, the icon and tooltip each
// stack row shows for its operator's layer slot and geometry, and the
// layer-mode browser that renders the current operator once per blend mode.
#include "ui/panels/docktexts.h"
#include "ui/panels/postprocessingdock.h"
#include "ui/panels/variantrun.h"

#include "ui/stackeditor/blendmodes.h"
#include "ui/stackeditor/stacklistwidget.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/widgethost.h"
#include "ui/widgets/widgetlog.h"

#include "core/options.h"

#include "MP_calc.h"

#include <QCoreApplication>
#include <QIcon>
#include <QListWidgetItem>
#include <QSignalBlocker>

#include <memory>
#include <new>
#include <vector>

namespace {

struct SLayerIcon {
    const char *pName;
    const char *pState; // translated in the dock's context
};

// By icon index 0..3; above 3 the operator has no layer slot.
const SLayerIcon kLayerIcons[4] = {
    {"Layer_00_normal", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "normal")},
    {"Layer_01_lighten", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "aktiv")},
    {"Layer_00_normal+selective", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "normal")},
    {"Layer_01_lighten+selective", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "aktiv")},
};
const SLayerIcon kNoLayerSlot = {"Layer_xx_impossible", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "nicht verfügbar")};

} // namespace

void HDRPostProcessingDockWidget::FillLayerEffectComboBox(GUI::CComboBox *combo)
{
    if (!combo)
        return;
    for (const BlendModes::SEntry &entry : BlendModes::kEntries)
        combo->addItem(QIcon(), QCoreApplication::translate(BlendModes::kContext, entry.pKey), entry.iId);
}

void HDRPostProcessingDockWidget::setOperatorLayerIcon(QListWidgetItem *item, int iconIndex)
{
    if (!item)
        return;
    QString state;
    if (iconIndex >= 0) {
        const SLayerIcon &icon = iconIndex <= 3 ? kLayerIcons[iconIndex] : kNoLayerSlot;
        item->setData(Qt::DecorationRole, QIcon::fromTheme(QLatin1String(icon.pName), QIcon()));
        state = DockTexts::Dock(icon.pState);
    }
    QString kernel;
    if (!m_vOperatorTemplates.isEmpty())
        kernel = m_vOperatorTemplates[FindOperatorListItemIdx(item->data(Qt::UserRole).toUInt())].strKernel;
    item->setData(Qt::ToolTipRole, QStringLiteral("<H3><p>") + tr("Layer Effekt: ") + state
                                       + QStringLiteral("<br/><br/>")
                                       + DockTexts::Operator(QStringLiteral("tooltip ") + kernel)
                                       + QStringLiteral("<br/><br/>")
                                       + tr("Doppelklick entfernt den Operator aus dem Stapel.")
                                       + QStringLiteral("</p></H3><p></p>"));
}

void HDRPostProcessingDockWidget::updateAllLayerIcons()
{
    if (!m_pStackList)
        return;
    QSignalBlocker blocker(m_pStackList);
    for (int row = 0; row < m_pStackList->count() && m_pCurrentPostProcessing; ++row)
        if (QListWidgetItem *item = m_pStackList->item(row))
            setOperatorLayerIcon(item, m_pCurrentPostProcessing->GetLayerIconIndex(row));
}

void HDRPostProcessingDockWidget::layermodeTypBrowserButtonClicked()
{
    // A click while the engine computes would start a run inside the run.
    if (MP_UI_GetIsCalculatingMode() == 1)
        return;
    if (!HasStack() || m_pStackList->currentRow() < 0)
        return;
    const SParameterSet &set = ParameterSet(FindOperatorListItemIdxByRow(unsigned(m_pStackList->currentRow())));
    if (set.vpComboBoxes.isEmpty())
        return;
    GUI::CComboBox *combo = set.vpComboBoxes[0];
    // Each variant is the box's entry set as the user would, which recomputes.
    SVariantRun run;
    run.iCount = combo->count();
    run.iCurrent = combo->currentIndex();
    run.caption = [combo](int i) { return combo->itemText(i); };
    run.show = [combo](int i) { combo->setCurrentIndex(i); };
    run.recomputeAfter = [this] { RecomputeForced(m_pCurrentPostProcessing); };
    run.bRestartPresetPreviews = false;
    RunVariantBrowser(run);
}
