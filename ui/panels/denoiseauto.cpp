// Automatic noise reduction of the DeNoise panel: the automatic, sharpen and
// level buttons, and the search over the ladder of shipped ISO presets. The
// search computes no filter itself: it applies presets through the preset
// browser, whose full-size run measures the result noise into
// m_fDeNoiseResultValue, and keeps the step whose noise comes closest to the
// target of the chosen level.
#include "ui/panels/postprocessingdock.h"
#include "ui/panels/presetbrowserlink.h"

#include "ui/widgets/infodialog.h"
#include "ui/widgets/widgethost.h"

#include "MP_calc.h"
#include "core/options.h"
#include "core/programsettings.h"
#include "stack/isoladder.h"

#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace {

// Category keys of the preset browser's buttons 2 and 3; the display names
// of the ISO presets are "ISO %d" in every language.
QString CategoryKey(int category)
{
    switch (category) {
    case 2: return QStringLiteral("percent");
    case 3: return QStringLiteral("sharpen");
    default: return QString();
    }
}

int LadderIndex(float iso)
{
    for (int i = 0; i < IsoLadder::kSteps; ++i)
        if (float(IsoLadder::kIso[i]) == iso)
            return i;
    return -1;
}

// The stored start step as an integer ISO value inside the ladder's range
// (a value read from a project may be anything).
int ClampedIso(float iso)
{
    if (!(iso >= 50.0f))
        return 50;
    if (iso > 4000000.0f)
        return 4000000;
    return int(iso);
}

} // namespace

void HDRPostProcessingDockWidget::ApplyDeNoiseIsoStep(float iso, int category, bool skipSelected)
{
    IPresetBrowserLink *browser = GetPresetBrowserLink();
    const QString name = QStringLiteral("ISO %1").arg(int(iso));
    HDRPresetGroupBox *tile = browser->GetPresetGroupBoxByKey(CategoryKey(category), name);
    if (!tile)
        return;
    if (skipSelected && tile == browser->GetSelectedPresetGroupBox())
        return;
    browser->LabelClicked(tile);
    browser->ScrollToActivePreset();
    browser->SelectFilterButton(category);
}

float HDRPostProcessingDockWidget::DeNoiseAutoTarget() const
{
    float target = 0.01f;
    if (m_pDeNoiseAutoLevel1Button->isChecked())
        target = 0.005f;
    if (m_pDeNoiseAutoLevel2Button->isChecked())
        target = 0.011f;
    if (m_pDeNoiseAutoLevel3Button->isChecked())
        target = 0.023f;
    return target;
}

void HDRPostProcessingDockWidget::SearchDeNoiseIsoStep()
{
    const float target = DeNoiseAutoTarget();
    float measured[30];
    bool known[30] = {};
    std::fill(std::begin(measured), std::end(measured), -1.0f);
    float cur = m_fDeNoiseBeforeIso;
    int best = -1;
    float bestDeviation = 100.0f;
    int direction = 0; // -1 down, +1 up
    int stops = 0;
    for (int iteration = 0;;) {
        const float m = m_fDeNoiseResultValue;
        const int i = LadderIndex(cur);
        if (i >= 0) {
            measured[i] = m;
            known[i] = true;
        }
        const float d = std::fabs(m - target);
        if (d < bestDeviation) {
            best = i;
            bestDeviation = d;
        }
        int next = i;
        if (bestDeviation <= 0.2f * target) {
            ++stops;
        } else if (m <= target) {
            if (i <= 0)
                break;
            next = i == 1 ? 0 : (bestDeviation > 0.75f * target ? i - 2 : i - 1);
            if (direction > 0)
                ++stops;
            direction = -1;
        } else {
            if (i == 29)
                break;
            next = i == 28 ? 29 : (bestDeviation > 2.5f * target ? i + 2 : i + 1);
            if (direction < 0)
                ++stops;
            direction = 1;
        }
        MP_UI_SetShowSmartNoiseTextMode(MP_UI_GetShowSmartNoiseTextMode() + 1);
        if (next >= 0 && !known[next]) {
            cur = float(IsoLadder::kIso[next]);
            ApplyDeNoiseIsoStep(cur, 2, true);
        }
        if (stops > 0 || ++iteration >= 28)
            break;
    }

    MP_UI_SetShowSmartNoiseTextMode(0);
    if (best >= 0) {
        m_fDeNoiseBeforeIso = float(IsoLadder::kIso[best]);
        ApplyDeNoiseIsoStep(m_fDeNoiseBeforeIso, 2, true);
    }
    m_bDeNoiseAutoOptimize = false;
}

void HDRPostProcessingDockWidget::deNoiseAutoButtonClicked()
{
    m_pDeNoiseAutoButton->setChecked(true);
    m_pDeNoiseSharpenAutoButton->setChecked(false);
    m_pDeNoiseOriginalButton->setChecked(false);
    SetDeNoiseAutoLevelVisibility();

    const IProgramSettings *settings = ProgramSettings::get();
    if (settings && settings->IsResetGrainEngineChecked())
        SetDeNoiseAutoGrainValues(true);

    // A preview run measures nothing: searching there would step on a stale
    // value, so the search waits for a full-size run.
    const bool search = m_bDeNoiseAutoOptimize && !COptions::getInstance()->m_bPreviewMode;
    MP_UI_SetShowSmartNoiseTextMode(search ? 1 : 0);
    ApplyDeNoiseIsoStep(float(ClampedIso(m_fDeNoiseBeforeIso)), 2, false);
    if (search)
        SearchDeNoiseIsoStep();
    MP_UI_SetShowSmartNoiseTextMode(0);

    if (MP_UI_GetIsBatchMode() == 0 && settings && settings->IsAutoInfoBoxChecked()) {
        const float result = std::max(0.001f, m_fDeNoiseResultValue);
        const float ratio = m_fDeNoiseSourceValue / result;
        // Beyond any sensible factor (or not a number) the box says 1.
        const int factor = ratio >= 1.0f && ratio < 2.0e9f ? int(ratio) : 1;
        const QString text = QStringLiteral("<font size=\"5\">")
                             + tr("Ihr Bild ist jetzt fertig entrauscht.<br/><br/>Es enthält jetzt %1-mal weniger "
                                  "Bildrauschen.")
                                   .arg(factor)
                             + QStringLiteral("</font>");
        HDRMessageBox box(this, QMessageBox::Information, tr("Entrauschen erfolgreich"), text, QString(), tr("Ok"));
        box.setStyleSheet(QStringLiteral("QPushButton {min-width:50px; min-height: 20px}"));
        GetWidgetHost()->ExecMessageBox(box);
    }
}

void HDRPostProcessingDockWidget::deNoiseSharpenAutoButtonClicked()
{
    m_pDeNoiseAutoButton->setChecked(false);
    m_pDeNoiseSharpenAutoButton->setChecked(true);
    m_pDeNoiseOriginalButton->setChecked(false);
    SetDeNoiseAutoLevelVisibility();
    ApplyDeNoiseIsoStep(float(ClampedIso(m_fDeNoiseBeforeIso)), 3, false);
}

void HDRPostProcessingDockWidget::deNoiseAutoLevelButtonClicked()
{
    auto *clicked = qobject_cast<QPushButton *>(sender());
    QPushButton *const levels[3] = {m_pDeNoiseAutoLevel1Button, m_pDeNoiseAutoLevel2Button,
                                    m_pDeNoiseAutoLevel3Button};
    int checked = 0;
    for (QPushButton *b : levels)
        checked += b->isChecked() ? 1 : 0;
    for (QPushButton *b : levels)
        b->setChecked(b == clicked);
    const IProgramSettings *settings = ProgramSettings::get();
    if ((settings && !settings->IsAutoDenoiseChecked()) || checked >= 2) {
        m_bDeNoiseAutoOptimize = true;
        deNoiseAutoButtonClicked();
    }
}

void HDRPostProcessingDockWidget::DeNoiseAutoButtonClick()
{
    m_pDeNoiseAutoButton->click();
}
