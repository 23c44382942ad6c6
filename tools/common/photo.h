// Photographs for the measuring tools: read through the program's FreeImage
// loader and scaled to a width, as interleaved 16-bit RGB.
#ifndef TAVINOR_TOOLS_COMMON_PHOTO_H
#define TAVINOR_TOOLS_COMMON_PHOTO_H

#include <QString>

#include <cstdint>
#include <vector>

using Picture = std::vector<uint16_t>;

// The picture at `path` scaled to at most `width` pixels wide (never
// enlarged), bilinear; false when it cannot be read.
bool LoadPhoto(const QString &path, int width, Picture *out, int *w, int *h);

#endif
