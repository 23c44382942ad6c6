// The film-type and structure panels as the dock's project state reaches
// them. Until those panels are built they answer their neutral values (the
// first film type at full intensity and 20 % graining; structure type 0 with
// smoothing 0.25 and class values 1), and their resets have nothing to change.
#include "ui/panels/postprocessingdock.h"

int HDRPostProcessingDockWidget::ProjectFilmTypIndex() const { return 0; }
float HDRPostProcessingDockWidget::ProjectFilmTypIntensity() const { return 1.0f; }
float HDRPostProcessingDockWidget::ProjectFilmTypGraining() const { return 0.2f; }
int HDRPostProcessingDockWidget::ProjectStructureType() const { return 0; }
float HDRPostProcessingDockWidget::ProjectStructureSmooth() const { return 0.25f; }
float HDRPostProcessingDockWidget::ProjectStructureValue(int) const { return 1.0f; }
void HDRPostProcessingDockWidget::ResetFilmTypForProject() {}
void HDRPostProcessingDockWidget::ShowFilmTypOrder() {}
void HDRPostProcessingDockWidget::ResetStructureForProject() {}
