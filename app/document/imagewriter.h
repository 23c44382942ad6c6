// Writing pictures through FreeImage, and the buffer loaders beside them.
// Every function is free and thread-safe: the batch thread and the alignment
// worker write as well as the GUI thread. Settings come as a snapshot made
// on the GUI thread, never read from widgets here.
//
// Files are written atomically: FreeImage writes a temporary file in the
// target folder, which replaces the target only after FreeImage reported
// success. A failed save leaves the old file as it was and no partial one;
// a save killed half-way leaves none for good (core/replacementfile.h).
#ifndef TAVINOR_IMAGEWRITER_H
#define TAVINOR_IMAGEWRITER_H

#include "document/cropselection.h"

#include <FreeImage.h>

#include <QString>

#include <functional>

// The six file-format settings of the settings dialog.
struct SFileFormatOptions {
    int iTifCompression = 0; // 0 none, 1 PackBits, 2 Deflate, 3 LZW
    int iPngCompression = 0; // 0 none, 1 fast, 2 normal, 3 best
    bool bPngInterlace = false;
    float fJpgQuality = 1.0f; // the quality slider's relative position
    bool bJpgProgressive = false;
    bool bJpgOptimize = false;
};

// FreeImage save flags from the settings.
int TiffSaveFlags(const SFileFormatOptions &options);
int PngSaveFlags(const SFileFormatOptions &options);
// jpegQuality 1..99 as given; anything else from the quality slider.
int JpegSaveFlags(const SFileFormatOptions &options, int jpegQuality);

// The call that writes a bitmap to a file (FreeImage_Save by default); tests
// replace it to record or fail saves. An empty one restores FreeImage's.
using FreeImageSaver = std::function<bool(FREE_IMAGE_FORMAT format, FIBITMAP *bitmap, const QString &path, int flags)>;
void SetFreeImageSaver(FreeImageSaver saver);

// Flushes a written file's contents to the disk (before it is renamed into
// place); false when the system could not.
bool SyncToDisk(const QString &path);
// Saves through a temporary file in the target folder and renames it over
// path; true on success (the target then holds the new picture). The
// temporary file's hidden name, when it has one, is prefix, six letters or
// digits, suffix: ".<name>.XXXXXX.<ending>" beside "<name>.<ending>".
QString FreeImageTemporaryPrefix(const QString &path);
QString FreeImageTemporarySuffix(const QString &path);
bool MP_FreeImage_Save(FREE_IMAGE_FORMAT format, FIBITMAP *bitmap, const QString &path, int flags);
// FreeImage reads any UTF-8 path here: no copy is made, duplicated is false.
QString MP_FreeImage_DuplicateFileIfIllegalChars(const QString &path, bool *duplicated);
bool MP_FreeImage_RemoveFileIfIllegalChars(const QString &path, bool duplicated);

// One IPTC text tag; the program name and version tags.
void add_tag(FREE_IMAGE_MDMODEL model, FIBITMAP *bitmap, const char *key, const char *value);
void add_tags(FIBITMAP *bitmap);
// Resolution in dots per inch (as dots per metre).
void SetFreeImageDpi(FIBITMAP *bitmap, int dpi);

// Loads a file rescaled to width x height into a grey (R+G+B)/3 or an RGB48
// buffer: 0, -1 unreadable or not rescalable, -2 null buffer, -7 a size
// below 1, -8 empty path (tested in that order).
int LoadImageToGrey16Buffer(const QString &path, int width, int height, unsigned short *grey);
int LoadImageToRGB48Buffer(const QString &path, int width, int height, unsigned short *rgb48, int *fileWidth,
                           int *fileHeight, bool showProgress);
void GetImageResolution(const QString &path, int *width, int *height);

// A float RGB bitmap as ".hdr", ".exr", ".tif32" (written as ".tif") or ".pfm".
void SaveImageFileFromFiBitmap(const QString &path, int width, int height, FIBITMAP *bitmap);
// An RGB48 buffer as an 8-bit JPEG file or into a memory stream.
void SaveJpgImageFileSimple(const QString &path, const unsigned short *rgb48, int flags, int width, int height);
void SaveJpgImageFileToMemorySimple(FIMEMORY *stream, const QString &path, const unsigned short *rgb48, int flags,
                                    int width, int height);

// What the result writer takes from the windows around it.
struct SResultWriteContext {
    SFileFormatOptions options;
    // Fills the float bitmap from the exposures of the series (float formats
    // of a series result without crop); empty when there is no series.
    std::function<void(FIBITMAP *bitmap)> fuseSeries;
    // The master exposure's destination resolution, or 0 when unknown.
    int iMasterDpi = 0;
};

// The result image writer: the format from the path's ending, optional crop
// and caption, the master file's metadata, resolution, IPTC tags and a
// thumbnail; success and failure posted to progress category 4. True when
// the file was written.
bool WriteResultImage(const SResultWriteContext &context, const QString &path, const unsigned short *buffer,
                      int jpegQuality, bool seriesResult, int width, int height, const QString &masterPath,
                      const SCropSelection *crop);

#endif
