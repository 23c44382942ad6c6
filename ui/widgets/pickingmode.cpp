#include "ui/widgets/pickingmode.h"

namespace Picker {

namespace {
int g_iPickingMode = kPickingModeNone;
} // namespace

int PickingMode() { return g_iPickingMode; }

void SetPickingMode(int mode) { g_iPickingMode = mode; }

} // namespace Picker
