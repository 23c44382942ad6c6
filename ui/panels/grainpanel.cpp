// The grain panel of the post-processing dock.
#include "ui/panels/postprocessingdock.h"

void HDRPostProcessingDockWidget::SetDeNoiseAutoGrainValues(bool reset) {}
