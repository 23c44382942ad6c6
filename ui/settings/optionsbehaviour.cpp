// The dialog's reactions to its controls.
#include "ui/settings/optionswindow.h"

void HDROptionsWindow::selectPathClicked() {}
void HDROptionsWindow::selectExternalCheckboxClicked() {}
void HDROptionsWindow::selectExternalClicked() {}
void HDROptionsWindow::defaultClicked() {}
void HDROptionsWindow::confirmClicked() {}
void HDROptionsWindow::cancelClicked() {}
void HDROptionsWindow::applyClicked() {}
void HDROptionsWindow::CompressionLevelChanged() {}
void HDROptionsWindow::UndoSaveChanged() {}
void HDROptionsWindow::previewSizeClicked() {}
void HDROptionsWindow::sampleRateClicked() {}
void HDROptionsWindow::qualityChanged() {}
void HDROptionsWindow::optimizeChanged() {}
void HDROptionsWindow::TM3dChanged() {}
void HDROptionsWindow::luminancePresetSelected() {}
void HDROptionsWindow::luminanceSliderUpdated() {}
void HDROptionsWindow::luminanceUpdated() {}
void HDROptionsWindow::anythingChanged() {}
