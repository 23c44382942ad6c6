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
    const SParameterSet &set = m_vParameterSets[FindOperatorListItemIdxByRow(unsigned(m_pStackList->currentRow()))];
    if (set.vpComboBoxes.isEmpty())
        return;
    GUI::CComboBox *combo = set.vpComboBoxes[0];
    IWidgetHost *host = GetWidgetHost();
    COptions *options = COptions::getInstance();

    // Variants are rendered at preview size.
    const bool previewMode = options->m_bPreviewMode;
    host->StopAllPresetPreviews();
    if (!previewMode)
        host->TogglePreviewButton();

    const int n = combo->count();
    int current = combo->currentIndex();
    MP_UI_SetShowPreviewGenerationMode(1);
    MP_UI_SetPreviewGenerationProgressTime(0.0f);
    const double start = MP_UI_GetActualTime();

    // The pictures are the browser's only while it runs; they go with this
    // call on every path.
    std::vector<std::unique_ptr<unsigned char[]>> pictures;
    QVector<const unsigned char *> images;
    QStringList captions;
    QVector<int> entryOfVariant;
    int width = 0, height = 0, preselected = 0;
    for (int j = 0; j < n; ++j) {
        MP_UI_SetPreviewGenerationProgress(float(j + 1) / float(n));
        if (combo->itemText(j).isEmpty())
            continue;
        combo->setCurrentIndex(j);
        MP_UI_SetPreviewGenerationProgressTime(float(MP_UI_CalcTimeDifference(start)));
        int w = 0, h = 0;
        const unsigned short *result = host->GetActualResultBuffer(&w, &h);
        std::unique_ptr<unsigned char[]> picture = EightBitCopy(result, w, h);
        // Every picture handed over has the browser's size; one that differs
        // or could not be made leaves its variant without a picture.
        if (picture && images.isEmpty() && width == 0) {
            width = w;
            height = h;
        }
        const bool usable = picture && w == width && h == height;
        images.append(usable ? picture.get() : nullptr);
        if (usable)
            pictures.push_back(std::move(picture));
        captions.append(combo->itemText(j));
        if (j == current)
            preselected = int(entryOfVariant.size());
        entryOfVariant.append(j);
    }
    MP_UI_SetShowPreviewGenerationMode(0);
    GUI::LogLine(QStringLiteral("Create Images: ") + QString::number(MP_UI_CalcTimeDifference(start))
                 + QStringLiteral(" ms"));
    host->StopAllPresetPreviews();

    const int chosen = host->ExecVariantBrowser(images, width, height, captions, preselected);
    pictures.clear();
    if (chosen == -2)
        return;
    if (chosen >= 0 && chosen < entryOfVariant.size())
        current = entryOfVariant[chosen];
    // After the run the box shows its last entry: going back stores the mode.
    combo->setCurrentIndex(current);

    if (options->m_bPreviewMode == previewMode) {
        m_pCurrentPostProcessing->m_bChanged = true;
        m_pCurrentPostProcessing->m_bForced = true;
        host->UpdateCurrentPostProcessing();
    } else {
        host->TogglePreviewButton();
    }
}
