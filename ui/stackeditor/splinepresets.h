// The preset tone curves of the curve picker and the curve file format.
//
// A curve is six control points (x, y), x from 0 (left) to 1 (right), y from
// 0 (bottom) to 1 (top), held as values [0..11] of a picker's 256 values.
// Two families of eleven presets: gradation curves (output over input
// brightness) and effect curves (strength of an effect over the brightness).
//
// A curve file (also the curve clipboard spline.ini in the per-user folder)
// is an INI file with the keys x1, y1 .. x6, y6 at top level.
#ifndef TAVINOR_UI_STACKEDITOR_SPLINEPRESETS_H
#define TAVINOR_UI_STACKEDITOR_SPLINEPRESETS_H

#include <QString>

namespace SplinePresets {

constexpr int kFamilies = 2;
constexpr int kPresets = 11;
constexpr int kCurvePoints = 6;
constexpr int kPickerPoints = 128;

// [family][preset][point][x, y]; points 6..127 are (0, 0).
extern const float s_ppppfSplineDefaults[kFamilies][kPresets][kPickerPoints][2];

// Translation keys (context "HDRPositionPicker") of the twelve combo entries
// of a family: entry 0 is the custom curve, entry p + 1 preset p.
QString EntryKey(int family, int entry);

// Curve points read from a file: which points the file gave, and their values.
struct SCurveFile {
    bool abHasPoint[kCurvePoints] = {};
    float afX[kCurvePoints] = {};
    float afY[kCurvePoints] = {};
};

// Reads the curve file at path. A point counts only when both its keys are
// there. False with *error set when the file exists but a value is no
// finite number (nothing is taken from such a file); a missing file reads as
// a file without points. Values are limited to 0..1.
bool ReadCurveFile(const QString &path, SCurveFile *file, QString *error);

// Writes the six points (values [0..11]) atomically. False with *error set
// when the file could not be written; the old file then stays.
bool WriteCurveFile(const QString &path, const float *values, QString *error);

// Puts the six points of values [0..11] in order of x (equal x keep their order).
void SortCurvePoints(float *values);

} // namespace SplinePresets

#endif
