// Panels of the dock that are still to be built in full: empty builders
// called in their place of the construction order.
#include "ui/panels/postprocessingdock.h"

#include "ui/stackeditor/stacklistwidget.h"
#include "ui/widgets/collapsible.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/widgethost.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

void HDRPostProcessingDockWidget::InitializeFilmtypes() {}
void HDRPostProcessingDockWidget::InitializeStructureDetection() {}
