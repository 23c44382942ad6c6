// A seeded noisy photograph written as a 16-bit RGB TIFF, and the engine's
// noise estimate of such a file: what the end-to-end checks of the automatic
// noise reduction open and read back.
#ifndef TAVINOR_TESTSUPPORT_NOISYTIFF_H
#define TAVINOR_TESTSUPPORT_NOISYTIFF_H

#include <QString>

#include <cstdint>

namespace NoisyTiff {

// Writes the natural test picture (width x height, `seed`, noise sigma in
// 16-bit levels) to `path`; returns the path, or an empty string when the
// file could not be written.
QString write(const QString &path, int width, int height, uint32_t seed, float noiseSigma);

// The engine's noise estimate (the rectangles of the DeNoise measurement,
// then the optimised value) of a 16-bit RGB TIFF; -1 when the file cannot be
// read or is not 16-bit RGB. `bitsPerPixel` receives the file's depth.
float measure(const QString &path, int *bitsPerPixel = nullptr);

} // namespace NoisyTiff

#endif
