// Geometry buttons, texture buttons and the two display toggles of the
// stack group (radius display, panorama mode).
#include "ui/panels/postprocessingdock.h"

#include "document/exposureseries.h"

#include "MP_calc.h"

#include <QCheckBox>
#include <QPushButton>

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
