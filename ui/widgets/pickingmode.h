// The position picker's picking mode, readable by the windows below the
// picker: 0 position picking, 4 colour pipette, -1 while no picker is active
// (and before any picker has set it).
#ifndef TAVINOR_UI_WIDGETS_PICKINGMODE_H
#define TAVINOR_UI_WIDGETS_PICKINGMODE_H

namespace Picker {

constexpr int kPickingModeNone = -1;
constexpr int kPickingModePosition = 0;
constexpr int kPickingModePipette = 4;

int PickingMode();
void SetPickingMode(int mode);

} // namespace Picker

#endif
