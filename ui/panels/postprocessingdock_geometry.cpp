// Geometry buttons, texture buttons and the two display toggles of the
// stack group (radius display, panorama mode).
#include "ui/panels/postprocessingdock.h"

#include "ui/stackeditor/gradientpresets.h"
#include "ui/stackeditor/positionpicker.h"
#include "ui/stackeditor/stacklistwidget.h"
#include "ui/widgets/hdrslider.h"
#include "ui/widgets/widgethost.h"
#include "ui/widgets/widgetlog.h"

#include "core/options.h"
#include "document/exposureseries.h"

#include "MP_calc.h"

#include <QCheckBox>
#include <QPushButton>

#include <algorithm>

// The clipboard and a preset hold records of the stack's geometry groups.
static_assert(kGeometryRecordValues == GradientPresets::kRecordValues);

void HDRPostProcessingDockWidget::radiusDisplayClicked()
{
    MP_UI_SetRadiusDisplayMode(m_pRadiusDisplayButton && m_pRadiusDisplayButton->isChecked() ? 1 : 0);
    UpdatePostProcessing(true, true);
}

void HDRPostProcessingDockWidget::panoramaModeClicked()
{
    MP_UI_SetPanoramaMode(m_pPanoramaModeCheckBox && m_pPanoramaModeCheckBox->isChecked() ? 1 : 0);
    if (g_pExposureSeries)
        g_pExposureSeries->HDR(false, true);
    UpdatePostProcessing(true, true);
}

// --- geometry buttons ------------------------------------------------------------

void HDRPostProcessingDockWidget::EnablePasteAndCopyGeometry(HDRPositionPicker *picker)
{
    m_bGeometryPasteEnabled = true; // pages built later enable theirs
    for (const SParameterSet &set : std::as_const(m_vParameterSets))
        for (QPushButton *paste : set.vpGeometryPasteButtons)
            paste->setEnabled(true);
    for (unsigned int j = 0; j < unsigned(kGeometryRecords); ++j) {
        float *r = m_pfGeometryClipboard + j * kGeometryRecordValues;
        picker->GetGeometry(&r[0], &r[1], &r[2], &r[3], &r[4], &r[5], &r[6], &r[7], j);
    }
}

void HDRPostProcessingDockWidget::geometryButtonPressed()
{
    if (!HasStack() || m_pStackList->currentRow() < 0)
        return;
    const int row = m_pStackList->currentRow();
    const SParameterSet &set = ParameterSet(FindOperatorListItemIdxByRow(unsigned(row)));
    enum EAction { eNone, eEdit, ePreset, eCopy, ePaste, eDelete } action = eNone;
    HDRPositionPicker *picker = nullptr;
    QObject *from = sender();
    for (qsizetype i = 0; i < set.vpGeometryEditButtons.size() && action == eNone; ++i) {
        const std::pair<QPushButton *, EAction> buttons[] = {
            {set.vpGeometryEditButtons[i], eEdit},
            {i < set.vpGeometryPresetButtons.size() ? set.vpGeometryPresetButtons[i] : nullptr, ePreset},
            {i < set.vpGeometryCopyButtons.size() ? set.vpGeometryCopyButtons[i] : nullptr, eCopy},
            {i < set.vpGeometryPasteButtons.size() ? set.vpGeometryPasteButtons[i] : nullptr, ePaste},
            {i < set.vpGeometryDeleteButtons.size() ? set.vpGeometryDeleteButtons[i] : nullptr, eDelete}};
        for (const auto &[button, kind] : buttons) {
            if (button && button == from) {
                action = kind;
                picker = i < set.vpGeometryPickers.size() ? set.vpGeometryPickers[i] : nullptr;
                break;
            }
        }
    }
    if (action == eNone)
        return;
    if (picker)
        GUI::LogLine(QStringLiteral("corresponding GeometryPicker found"));
    else
        return;
    IWidgetHost *host = GetWidgetHost();

    switch (action) {
    case eEdit: {
        COptions *options = COptions::getInstance();
        const bool previewMode = options->m_bPreviewMode;
        if (!previewMode)
            host->TogglePreviewButton();
        const QString name = m_pCurrentPostProcessing->m_vecOperators.value(row).strName;
        if (host->ShowGeometryPainter(picker, name)) {
            if (options->m_bPreviewMode != previewMode)
                host->TogglePreviewButton();
            updateAllLayerIcons();
        }
        break;
    }
    case eCopy:
        EnablePasteAndCopyGeometry(picker);
        break;
    case ePaste:
        if (!AskQuestion(tr("Geometrien einfügen"), tr("Sollen alle Geometrien aus dem Zwischenspeicher eingefügt werden?")))
            break;
        for (unsigned int j = 0; j < unsigned(kGeometryRecords); ++j) {
            const float *r = m_pfGeometryClipboard + j * kGeometryRecordValues;
            picker->SetGeometry(r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], j);
        }
        picker->ForceValueUpdate();
        updateAllLayerIcons();
        break;
    case eDelete:
        if (AskQuestion(tr("Alle Geometrien löschen"), tr("Sollen alle Geometrien für diesen Effekt entfernt werden?"))) {
            picker->ResetToDefaultValues(true);
            picker->ForceValueUpdate();
        }
        updateAllLayerIcons();
        break;
    case ePreset: {
        // Shapes in use are copied first, so that paste brings them back.
        bool used = false;
        for (unsigned int j = 0; j < unsigned(kGeometryRecords) && !used; ++j) {
            float r[GradientPresets::kRecordValues];
            picker->GetGeometry(&r[0], &r[1], &r[2], &r[3], &r[4], &r[5], &r[6], &r[7], j);
            used = r[0] != 0.0f;
        }
        if (used)
            EnablePasteAndCopyGeometry(picker);
        float r[GradientPresets::kRecordValues];
        const int preset = host->ExecGradientWindow();
        if (GradientPresets::Record(preset, r)) {
            picker->ResetToDefaultValues(true);
            picker->SetGeometry(r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], 0);
        }
        picker->ForceValueUpdate();
        updateAllLayerIcons();
        break;
    }
    case eNone:
        break;
    }
}

// --- texture buttons -------------------------------------------------------------

void HDRPostProcessingDockWidget::textureButtonPressed()
{
    if (!HasStack() || m_pStackList->currentRow() < 0)
        return;
    const SParameterSet &set = ParameterSet(FindOperatorListItemIdxByRow(unsigned(m_pStackList->currentRow())));
    // The k-th texture button stands in the row of the k-th slider: texture
    // sliders come first on a page.
    const qsizetype k = set.vpTextureButtons.indexOf(qobject_cast<QPushButton *>(sender()));
    if (k < 0 || k >= set.vpSliders.size())
        return;
    HDRSlider *slider = set.vpSliders[k];
    const int value = GetWidgetHost()->ShowTextureSelector(slider);
    if (value < 0)
        return;
    slider->SetValueInt(std::clamp(value, slider->minimum(), slider->maximum()));
    emit slider->valueUpdated();
}
