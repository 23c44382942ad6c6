#include "ui/stackeditor/gradientpresets.h"

namespace GradientPresets {
namespace {

// One row of four presets; a half height below 0 repeats the half width.
struct SRow {
    float fCentreX, fCentreY;
    float afHalfWidth[4];
    float afHalfHeight[4];
    float afSoftness[4];
    float afShape[4];
    float fDirection;
};

constexpr float kSame = -1.0f;

const SRow kRows[kCount / 4] = {
    // edges: top, bottom, left, right
    {0.5f, 0.0f, {1, 1, 1, 1}, {1, 0.75f, 0.5f, 0.25f}, {0.1f, 0.1f, 0.1f, 0.1f}, {0.9f, 0.8f, 0.7f, 0.6f}, 1},
    {0.5f, 1.0f, {1, 1, 1, 1}, {0.25f, 0.5f, 0.75f, 1}, {0.1f, 0.1f, 0.1f, 0.1f}, {0.6f, 0.7f, 0.8f, 0.9f}, 1},
    {0.0f, 0.5f, {1, 0.75f, 0.5f, 0.25f}, {1, 1, 1, 1}, {0.1f, 0.1f, 0.1f, 0.1f}, {0.9f, 0.8f, 0.7f, 0.6f}, 1},
    {1.0f, 0.5f, {0.25f, 0.5f, 0.75f, 1}, {1, 1, 1, 1}, {0.1f, 0.1f, 0.1f, 0.1f}, {0.6f, 0.7f, 0.8f, 0.9f}, 1},
    // corners: top-left, top-right, bottom-left, bottom-right
    {0.0f, 0.0f, {1, 0.85f, 0.7f, 0.6f}, {kSame, kSame, kSame, kSame}, {0.3f, 0.2f, 0.1f, 0.1f}, {0.5f, 0.4f, 0.3f, 0.2f}, 1},
    {1.0f, 0.0f, {0.6f, 0.7f, 0.85f, 1}, {kSame, kSame, kSame, kSame}, {0.1f, 0.1f, 0.2f, 0.3f}, {0.2f, 0.3f, 0.4f, 0.5f}, 1},
    {0.0f, 1.0f, {1, 0.85f, 0.7f, 0.6f}, {kSame, kSame, kSame, kSame}, {0.3f, 0.2f, 0.1f, 0.1f}, {0.5f, 0.4f, 0.3f, 0.2f}, 1},
    {1.0f, 1.0f, {0.6f, 0.7f, 0.85f, 1}, {kSame, kSame, kSame, kSame}, {0.1f, 0.1f, 0.2f, 0.3f}, {0.2f, 0.3f, 0.4f, 0.5f}, 1},
    // horizontal bands, adding then subtracting
    {0.5f, 0.5f, {1, 1, 1, 1}, {0.5f, 0.4f, 0.3f, 0.2f}, {0.1f, 0.1f, 0.1f, 0.1f}, {0.8f, 0.8f, 0.8f, 0.8f}, 1},
    {0.5f, 0.5f, {1, 1, 1, 1}, {0.2f, 0.3f, 0.4f, 0.5f}, {0.1f, 0.1f, 0.1f, 0.1f}, {0.8f, 0.8f, 0.8f, 0.8f}, 2},
    // vertical bands
    {0.5f, 0.5f, {0.5f, 0.4f, 0.3f, 0.2f}, {1, 1, 1, 1}, {0.1f, 0.1f, 0.1f, 0.1f}, {0.8f, 0.8f, 0.8f, 0.8f}, 1},
    {0.5f, 0.5f, {0.2f, 0.3f, 0.4f, 0.5f}, {1, 1, 1, 1}, {0.1f, 0.1f, 0.1f, 0.1f}, {0.8f, 0.8f, 0.8f, 0.8f}, 2},
    // centred ellipses
    {0.5f, 0.5f, {0.8f, 0.65f, 0.5f, 0.35f}, {kSame, kSame, kSame, kSame}, {0.1f, 0.1f, 0.1f, 0.1f}, {0.5f, 0.5f, 0.5f, 0.5f}, 1},
    {0.5f, 0.5f, {0.35f, 0.5f, 0.65f, 0.8f}, {kSame, kSame, kSame, kSame}, {0.1f, 0.1f, 0.1f, 0.1f}, {0.5f, 0.5f, 0.5f, 0.5f}, 2},
};

} // namespace

bool Record(int n, float *record)
{
    if (n < 0 || n >= kCount || !record)
        return false;
    const SRow &row = kRows[n / 4];
    const int k = n % 4;
    record[0] = row.fDirection;
    record[1] = row.afHalfWidth[k];
    record[2] = row.afHalfHeight[k] == kSame ? row.afHalfWidth[k] : row.afHalfHeight[k];
    record[3] = row.afSoftness[k];
    record[4] = row.afShape[k];
    record[5] = 1.0f;
    record[6] = row.fCentreX;
    record[7] = row.fCentreY;
    return true;
}

} // namespace GradientPresets
