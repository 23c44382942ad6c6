// The presets dock's thumbnails: a repeating 20 ms timer renders at most two
// tiles per tick on the GUI thread, the checked category's tiles first.
#include "ui/presets/hdrpresetsdockwidget.h"

#include "stack/postprocessing.h"
#include "ui/widgets/widgethost.h"

#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace {

constexpr int kPreviewTickMs = 20;

// Counts a render in progress for as long as it is on the stack.
class RunningRender
{
public:
    explicit RunningRender(int &count) : m_count(count) { ++m_count; }
    ~RunningRender() { --m_count; }
    RunningRender(const RunningRender &) = delete;
    RunningRender &operator=(const RunningRender &) = delete;

private:
    int &m_count;
};

void applyPending(int &pending, QScrollBar *bar)
{
    if (pending < 0)
        return;
    bar->setValue(std::clamp(pending, bar->minimum(), bar->maximum()));
    pending = -1;
}

} // namespace

void HDRPresetsDockWidget::RenderPreview(HDRPresetGroupBox *tile)
{
    tile->UpdatePostProcessingInternal();
}

void HDRPresetsDockWidget::StopAllPreviews()
{
    // Renders never nest, so a render still running means this call comes
    // from inside it (an event handled during the render): waiting for it
    // could only time out. Stopping the timer is all there is to do.
    m_PreviewTimer.stop();
}

void HDRPresetsDockWidget::createOnePreview()
{
    // All renders share one preview buffer: a tick reached from inside a
    // render (events handled while it runs) must not start another.
    if (m_iPreviewsRunning > 0)
        return;
    RunningRender running(m_iPreviewsRunning);
    if (!isVisible())
        return;
    SSeriesView view;
    if (!GetWidgetHost()->CurrentSeriesView(&view))
        return;

    QString category;
    for (int i = 1; i < m_FilterButtons.size(); ++i) {
        if (m_FilterButtons[i]->isChecked()) {
            category = m_FilterButtons[i]->m_strKey;
            break;
        }
    }
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 1)
            category.clear();
        for (HDRPresetGroupBox *tile : m_PresetGroupBoxes) {
            if (tile->m_bPreviewCalculated)
                continue;
            if (!category.isEmpty() && tile->m_pPostProcessing->GetCategory() != category)
                continue;
            RenderPreview(tile);
            tile->m_bPreviewCalculated = true;
            m_PreviewTimer.start(kPreviewTickMs);
            break;
        }
    }
}

void HDRPresetsDockWidget::CreateAllPreviews(bool)
{
    StopAllPreviews();
    bool anyActive = false;
    for (int i = m_PresetGroupBoxes.size() - 1; i >= 0; --i) {
        if (m_PresetGroupBoxes[i]->m_bActive) {
            m_PresetGroupBoxes[i]->SetLabelHighlight(true);
            anyActive = true;
        }
    }
    if (!anyActive) {
        for (HDRPresetGroupBox *tile : m_PresetGroupBoxes) {
            if (tile->m_bVisible) {
                tile->SetLabelHighlight(true);
                break;
            }
        }
    }
    for (HDRPresetGroupBox *tile : m_PresetGroupBoxes)
        tile->m_bPreviewCalculated = false;

    if (!m_PresetGroupBoxes.isEmpty()) {
        const int index = std::max(0, highlightedIndex());
        HDRPresetGroupBox *selected = m_PresetGroupBoxes[index];
        emit updatePostProcessing(selected->m_pPostProcessing, selected, true);
        selected->m_bPreviewCalculated = true;
        emit updatePostProcessing(selected->m_pPostProcessing, selected, false);
    }
    m_PreviewTimer.start(kPreviewTickMs);

    // Positions restored from a project are kept within the bars' range.
    applyPending(m_iScrollVerPos, m_pTileScrollArea->verticalScrollBar());
    applyPending(m_iScrollHorPos, m_pTileScrollArea->horizontalScrollBar());
}

int HDRPresetsDockWidget::highlightedIndex() const
{
    int index = -1;
    for (int i = 0; i < m_PresetGroupBoxes.size(); ++i)
        if (m_PresetGroupBoxes[i]->m_pLabel->IsChecked())
            index = i;
    return index;
}

void HDRPresetsDockWidget::ClearAllPreviews()
{
    m_PreviewTimer.stop();
    for (HDRPresetGroupBox *tile : m_PresetGroupBoxes)
        tile->ClearLabel();
}

void HDRPresetsDockWidget::SetAllPresetsCalculated()
{
    m_PreviewTimer.stop();
    for (HDRPresetGroupBox *tile : m_PresetGroupBoxes)
        tile->m_bPreviewCalculated = true;
}

void HDRPresetsDockWidget::SetAllStructureData(int mode, float f0, float f1, float f2, float f3, float f4, bool flag,
                                               int color0, int color1, int color2, int color3)
{
    for (int i = m_PresetGroupBoxes.size() - 1; i >= 0; --i)
        m_PresetGroupBoxes[i]->m_pPostProcessing->SetStructureData(mode, f0, f1, f2, f3, f4, flag, color0, color1,
                                                                   color2, color3);
}

void HDRPresetsDockWidget::SetAllFilmTypes(int filmTyp)
{
    for (int i = m_PresetGroupBoxes.size() - 1; i >= 0; --i)
        m_PresetGroupBoxes[i]->m_pPostProcessing->SetFilmTyp(filmTyp);
}

void HDRPresetsDockWidget::SetAllGreyScale(float color, float saturation)
{
    for (int i = m_PresetGroupBoxes.size() - 1; i >= 0; --i) {
        m_PresetGroupBoxes[i]->m_pPostProcessing->SetGreyScaleColor(color);
        m_PresetGroupBoxes[i]->m_pPostProcessing->SetGreyScaleSaturation(saturation);
    }
}
