// A small camera RAW file made at test time: an uncompressed DNG (a TIFF with
// the DNG tags) holding one 16-bit sample per pixel behind a 2 x 2 Bayer
// colour-filter pattern (red, green / green, blue), its colour matrix saying
// that the sensor's red, green and blue are those of linear sRGB, and a
// neutral white balance as shot. Each sample is the scene's linear value of
// its pixel's colour.
#ifndef TAVINOR_TESTSUPPORT_TESTDNG_H
#define TAVINOR_TESTSUPPORT_TESTDNG_H

#include <QByteArray>
#include <QString>

#include <array>
#include <functional>

namespace TestDng {

// Linear red, green, blue 0..65535 of the scene at pixel (x, y).
using Scene = std::function<std::array<quint16, 3>(int x, int y)>;

// The file's bytes (little-endian TIFF, raw data in the first image).
QByteArray make(int width, int height, const Scene &scene);
// Writes make() to path; false when the file could not be written.
bool write(const QString &path, int width, int height, const Scene &scene);
// The file with the value of one SHORT or LONG tag of its image replaced
// (a corrupt file for tests); unchanged when the tag is not there.
QByteArray withTagValue(QByteArray file, quint16 tag, quint32 value);

} // namespace TestDng

#endif
