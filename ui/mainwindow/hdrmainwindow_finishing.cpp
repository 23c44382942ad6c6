// What the operator stack reads of the post-processing dock's film-type panel.
#include "ui/mainwindow/hdrmainwindow.h"

#include "ui/panels/postprocessingdock.h"

SFilmTypeChoice HDRMainWindow::GetFilmTypeChoice() const
{
    return m_pPostProcessingDock ? m_pPostProcessingDock->GetFilmTypeChoice() : SFilmTypeChoice{};
}

bool HDRMainWindow::GetFilmTypeRecord(int index, float *values) const
{
    return m_pPostProcessingDock && m_pPostProcessingDock->GetFilmTypeRecord(index, values);
}
