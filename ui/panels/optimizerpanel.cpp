// The optimizer panel's behaviour: five trends, each the user's offset from a
// computed value, the groove that marks both, and the reset. The panel stays
// hidden and no processing step reads it; the project file keeps its values.
#include "ui/panels/postprocessingdock.h"
#include "ui/panels/presetbrowserlink.h"
#include "ui/panels/variantrun.h"

#include "ui/widgets/controls.h"
#include "ui/widgets/hdrslider.h"
#include "ui/widgets/infodialog.h"
#include "ui/widgets/widgethost.h"

#include "core/programsettings.h"

#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QPushButton>

#include <algorithm>
#include <utility>
#include <cstdio>

namespace {

void SetTrendSlider(HDRSlider *slider, float *computed, float trend, float v)
{
    if (!slider)
        return;
    *computed = v;
    slider->SetValueF(std::clamp(v + trend, 0.0f, 1.0f));
    slider->SetCenterValueF(v);
    slider->SetStyleSheet(HDRPostProcessingDockWidget::CalcOptimizeSliderStylesheet(
        std::clamp(*computed, 0.01f, 0.99f), std::clamp(slider->GetValueF(), 0.01f, 0.99f)));
}

QString Stop(float position, const char *colour)
{
    return QString::asprintf(", stop:%f %s", double(position), colour);
}

} // namespace

QString HDRPostProcessingDockWidget::CalcOptimizeSliderStylesheet(float a, float b)
{
    QString s = QStringLiteral("stop:0 #5f5f5f");
    if (a == b) {
        s += Stop(a - 0.001f, "#5f5f5f") + Stop(a, "#bfbfbf") + Stop(b + 0.001f, "#5f5f5f");
    } else if (a < b) {
        s += Stop(a - 0.001f, "#5f5f5f") + Stop(a, "#bfbfbf") + Stop(b, "#bfbfbf") + Stop(b + 0.001f, "#5f5f5f");
    } else {
        s += Stop(b - 0.001f, "#5f5f5f") + Stop(b, "#9f9f9f") + Stop(a, "#9f9f9f") + Stop(a + 0.001f, "#5f5f5f");
    }
    return s + QStringLiteral(", stop:1 #5f5f5f");
}

void HDRPostProcessingDockWidget::SetOptimizeDenoiseSliderValueF(float v)
{
    SetTrendSlider(m_pOptimizeDenoiseSlider, &m_fOptimizeDenoiseValue, m_fOptimizeDenoiseTrend, v);
}
void HDRPostProcessingDockWidget::SetOptimizeGammaSliderValueF(float v)
{
    SetTrendSlider(m_pOptimizeGammaSlider, &m_fOptimizeGammaValue, m_fOptimizeGammaTrend, v);
}
void HDRPostProcessingDockWidget::SetOptimizeContrastSliderValueF(float v)
{
    SetTrendSlider(m_pOptimizeContrastSlider, &m_fOptimizeContrastValue, m_fOptimizeContrastTrend, v);
}
void HDRPostProcessingDockWidget::SetOptimizeColorSliderValueF(float v)
{
    SetTrendSlider(m_pOptimizeColorSlider, &m_fOptimizeColorValue, m_fOptimizeColorTrend, v);
}
void HDRPostProcessingDockWidget::SetOptimizeSharpenSliderValueF(float v)
{
    SetTrendSlider(m_pOptimizeSharpenSlider, &m_fOptimizeSharpenValue, m_fOptimizeSharpenTrend, v);
}

void HDRPostProcessingDockWidget::optimizeDenoiseSliderChanged()
{
    m_fOptimizeDenoiseTrend = m_pOptimizeDenoiseSlider->GetValueF() - m_fOptimizeDenoiseValue;
    UpdatePostProcessing(true, true);
}
void HDRPostProcessingDockWidget::optimizeGammaSliderChanged()
{
    m_fOptimizeGammaTrend = m_pOptimizeGammaSlider->GetValueF() - m_fOptimizeGammaValue;
    UpdatePostProcessing(true, true);
}
void HDRPostProcessingDockWidget::optimizeContrastSliderChanged()
{
    m_fOptimizeContrastTrend = m_pOptimizeContrastSlider->GetValueF() - m_fOptimizeContrastValue;
    UpdatePostProcessing(true, true);
}
void HDRPostProcessingDockWidget::optimizeColorSliderChanged()
{
    m_fOptimizeColorTrend = m_pOptimizeColorSlider->GetValueF() - m_fOptimizeColorValue;
    UpdatePostProcessing(true, true);
}
void HDRPostProcessingDockWidget::optimizeSharpenSliderChanged()
{
    m_fOptimizeSharpenTrend = m_pOptimizeSharpenSlider->GetValueF() - m_fOptimizeSharpenValue;
    UpdatePostProcessing(true, true);
}

void HDRPostProcessingDockWidget::optimizeDenoiseButtonClicked()
{
    if (m_pOptimizeDenoiseButton->isChecked())
        m_fOptimizeDenoiseTrend = m_fOptimizeDenoiseTrendStored;
    UpdatePostProcessing(true, true);
}
void HDRPostProcessingDockWidget::optimizeGammaButtonClicked()
{
    if (m_pOptimizeGammaButton->isChecked())
        m_fOptimizeGammaTrend = m_fOptimizeGammaTrendStored;
    UpdatePostProcessing(true, true);
}
void HDRPostProcessingDockWidget::optimizeContrastButtonClicked()
{
    if (m_pOptimizeContrastButton->isChecked())
        m_fOptimizeContrastTrend = m_fOptimizeContrastTrendStored;
    UpdatePostProcessing(true, true);
}
void HDRPostProcessingDockWidget::optimizeColorButtonClicked()
{
    if (m_pOptimizeColorButton->isChecked())
        m_fOptimizeColorTrend = m_fOptimizeColorTrendStored;
    UpdatePostProcessing(true, true);
}
void HDRPostProcessingDockWidget::optimizeSharpenButtonClicked()
{
    if (m_pOptimizeSharpenButton->isChecked())
        m_fOptimizeSharpenTrend = m_fOptimizeSharpenTrendStored;
    UpdatePostProcessing(true, true);
}

void HDRPostProcessingDockWidget::optimizeOpacitySliderChanged() { UpdatePostProcessing(true, true); }

void HDRPostProcessingDockWidget::optimizeTypComboBoxChanged(int)
{
    std::printf("HDRPostProcessingDockWidget::optimizeTypComboBoxChanged()\n");
    UpdatePostProcessing(true, true);
}

void HDRPostProcessingDockWidget::optimizeAllActiveButtonClicked()
{
    if (m_pOptimizerGroupBox->isVisible())
        m_pOptimizerGroupBox->adjustSize();
    UpdatePostProcessing(true, true);
}

void HDRPostProcessingDockWidget::optimizeAllInActiveButtonClicked()
{
    if (m_pOptimizerGroupBox->isVisible())
        m_pOptimizerGroupBox->adjustSize();
    UpdatePostProcessing(true, true);
}

void HDRPostProcessingDockWidget::optimizeTypBrowserButtonClicked()
{
    // The types compare well only with the tone-value and clarity trends on.
    const bool switchOn = !m_pOptimizeGammaButton->isChecked() || !m_pOptimizeContrastButton->isChecked();
    if (switchOn) {
        HDRMessageBox box(this, QMessageBox::Question, tr("Optimierungen einschalten?"),
                          tr("Für einen guten Vergleich der Voreinstellungen des Optimierungs-Assistenten sollten die "
                             "Tonwert- sowie die Klarheitsoptimierung aktiv sein. Wollen Sie diese Optimierungen "
                             "aktivieren?"),
                          tr("Ja"), tr("Nein"));
        GetWidgetHost()->ExecMessageBox(box);
        if (!box.YesClicked())
            return;
        for (auto [button, slot] : {std::pair{m_pOptimizeGammaButton, &HDRPostProcessingDockWidget::optimizeGammaButtonClicked},
                                    std::pair{m_pOptimizeContrastButton,
                                              &HDRPostProcessingDockWidget::optimizeContrastButtonClicked}})
            if (!button->isChecked()) {
                button->setChecked(true);
                (this->*slot)();
            }
    }

    SVariantRun run;
    run.iCount = m_pOptimizeTypComboBox->count();
    run.iCurrent = m_pOptimizeTypComboBox->currentIndex();
    run.caption = [this](int i) { return m_pOptimizeTypComboBox->itemText(i); };
    run.show = [this](int i) { m_pOptimizeTypComboBox->SetCurrentIndex(i, true); };
    run.recompute = [this] { RecomputeForced(m_pCurrentPostProcessing); };
    RunVariantBrowser(run);
}

void HDRPostProcessingDockWidget::optimizeResetButtonClicked()
{
    const IProgramSettings *settings = ProgramSettings::get();
    if (settings && settings->AskSafetyQuestions()) {
        HDRMessageBox box(this, QMessageBox::Question, tr("Alle Trends löschen?"),
                          tr("Sollen alle Trends gelöscht werden?"), tr("Ja"), tr("Nein"));
        GetWidgetHost()->ExecMessageBox(box);
        if (!box.YesClicked())
            return;
    }
    OptimizeReset();
}

void HDRPostProcessingDockWidget::OptimizeReset()
{
    // Only a regular file of that name goes, never a folder or a link's target.
    const QString path = GetWidgetHost()->UserFolderPath() + QStringLiteral("optimizer.ini");
    const QFileInfo info(path);
    if (info.isFile() && !info.isSymLink())
        QFile::remove(path);
    for (float *t : {&m_fOptimizeDenoiseTrend, &m_fOptimizeGammaTrend, &m_fOptimizeContrastTrend,
                     &m_fOptimizeColorTrend, &m_fOptimizeSharpenTrend, &m_fOptimizeDenoiseTrendStored,
                     &m_fOptimizeGammaTrendStored, &m_fOptimizeContrastTrendStored, &m_fOptimizeColorTrendStored,
                     &m_fOptimizeSharpenTrendStored})
        *t = 0.0f;
    SetOptimizeDenoiseSliderValueF(m_fOptimizeDenoiseValue);
    SetOptimizeGammaSliderValueF(m_fOptimizeGammaValue);
    SetOptimizeContrastSliderValueF(m_fOptimizeContrastValue);
    SetOptimizeColorSliderValueF(m_fOptimizeColorValue);
    SetOptimizeSharpenSliderValueF(m_fOptimizeSharpenValue);
    if (GetWidgetHost()->IsPostProcessingStageChecked()) {
        IPresetBrowserLink *browser = GetPresetBrowserLink();
        browser->StopAllPreviews();
        UpdatePostProcessing(true, true);
        browser->CreateAllPreviews(true);
    }
}
