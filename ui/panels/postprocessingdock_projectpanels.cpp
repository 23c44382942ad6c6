// The film-type and structure panels as the dock's project state reaches
// them: the values the writer stores and the neutral state loading leaves
// (the first film type with its graining, the intensity untouched, the
// placement buttons from the engine flag; structure type 0 with smoothing
// 0.25 and class values 1).
#include "ui/panels/postprocessingdock.h"

#include "ui/panels/presetbrowserlink.h"

#include "ui/widgets/controls.h"
#include "ui/widgets/hdrslider.h"

#include "MP_calc.h"

#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>

int HDRPostProcessingDockWidget::ProjectFilmTypIndex() const { return m_pFilmTypComboBox->currentIndex(); }
float HDRPostProcessingDockWidget::ProjectFilmTypIntensity() const { return m_pFilmTypIntensitySlider->GetValueF(); }
float HDRPostProcessingDockWidget::ProjectFilmTypGraining() const { return m_pFilmTypGrainingSlider->GetValueF(); }
int HDRPostProcessingDockWidget::ProjectStructureType() const { return getStructureType(); }
float HDRPostProcessingDockWidget::ProjectStructureSmooth() const { return m_pStructureSmoothSlider->GetValueF(); }

float HDRPostProcessingDockWidget::ProjectStructureValue(int index) const
{
    return m_pStructureSlider[index]->GetValueF();
}

void HDRPostProcessingDockWidget::ResetFilmTypForProject()
{
    // The first entry without its handler; the intensity keeps its value.
    int filmType = 0;
    {
        const QSignalBlocker block(m_pFilmTypComboBox);
        m_pFilmTypComboBox->setCurrentIndex(0);
        filmType = std::clamp(m_pFilmTypComboBox->itemData(0).toInt(), 0, kMaxFilmTypes - 1);
        GetPresetBrowserLink()->SetAllFilmTypes(filmType);
        m_pFilmTypResetButton->setEnabled(filmType != 0);
    }
    m_pFilmTypGrainingSlider->SetCenterValueF(m_asFilmTyp[filmType].afValue[SFilmTyp::kGrainStrength]);
    m_pFilmTypGrainingSlider->SetToCenterValue();
}

void HDRPostProcessingDockWidget::ShowFilmTypOrder()
{
    const bool after = MP_UI_GetFilmTypeAfterPPMode() != 0;
    const QSignalBlocker pre(m_pFilmTypPreButton);
    const QSignalBlocker post(m_pFilmTypPostButton);
    m_pFilmTypPreButton->setChecked(!after);
    m_pFilmTypPostButton->setChecked(after);
}

void HDRPostProcessingDockWidget::ResetStructureForProject()
{
    setStructureType(0);
    setStructureSliderValues(0.25f, 1.0f, 1.0f, 1.0f, 1.0f);
}

