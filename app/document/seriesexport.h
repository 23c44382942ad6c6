// The pieces of writing a series of exposures out for another program: the
// numbered file names, the power curve of a synthetic exposure and its
// mapping on the task pool, and the RGBA bitmap of one exposure whose alpha
// comes from its weight and correction maps.
#ifndef TAVINOR_DOCUMENT_SERIESEXPORT_H
#define TAVINOR_DOCUMENT_SERIESEXPORT_H

#include <FreeImage.h>
#include <QString>

#include <cstddef>

// The target of a series split into base and extension. The extension is
// taken from the file name only (a dot in a folder name is no extension);
// without one the fallback extension is used and the base is the whole path.
struct SSeriesTarget {
    QString strBase;
    QString strExtension;
    // File k (1, 2, ...): base + "_" + k with at least two digits + "." + extension.
    QString FileName(int k) const;
};
SSeriesTarget SplitSeriesTarget(const QString &path, const QString &fallbackExtension);
// The extension of a save-dialog filter such as "TIFF 16-Bit (*.tiff)"; empty when none.
QString FilterExtension(const QString &filter);

// The tone curve of one synthetic exposure: T[v] = trunc((v * (1/65535))^g *
// 65535) for every 16-bit value, in single precision.
constexpr int kExposureCurveSize = 65536;
void BuildExposureCurve(float exponent, unsigned short *table);
// Replaces every sample of a width x height RGB48 picture by its table entry
// (src and dst may be the same); the rows run in bands on the task pool.
void MapThroughExposureCurve(const unsigned short *src, unsigned short *dst, int width, int height,
                             const unsigned short *table);

// The alpha of one pixel: weight + correction, limited to 0..65535.
unsigned short ExposureAlpha(unsigned short weight, short correction);
// One exposure as a bitmap for a TIFF file: 8-bit RGBA (sixteenBit false) or
// 16-bit RGBA. Exposure 0 is opaque; any other takes its alpha from the maps
// (missing maps count as 0). Null when the bitmap cannot be had or an input is missing.
FIBITMAP *ExposureFileBitmap(const unsigned short *rgb, const unsigned short *weight, const short *correction,
                             int width, int height, int index, bool sixteenBit);

#endif
