// The 56 gradient presets of a geometry slot: one geometry record each,
// built by rows of four presets that share a centre and a direction and
// step their size, softness and shape.
#ifndef TAVINOR_UI_STACKEDITOR_GRADIENTPRESETS_H
#define TAVINOR_UI_STACKEDITOR_GRADIENTPRESETS_H

namespace GradientPresets {

constexpr int kCount = 56;
// Values of a geometry record: direction (1 adds, 2 subtracts), half width,
// half height, edge softness, shape, strength, centre x, centre y.
constexpr int kRecordValues = 8;

// Writes preset n's record; false (record untouched) outside 0..55.
bool Record(int n, float *record);

} // namespace GradientPresets

#endif
