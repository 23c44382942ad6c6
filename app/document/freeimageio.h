// FreeImage file access for the whole application: file type, decoding and
// EXIF orientation. Every function here is free and thread-safe: the image
// loader's threads call them at the same time as the GUI thread.
//
// Paths are handed to FreeImage as the file system's own 8-bit form (UTF-8
// on Linux), so names with any characters open directly, without a copy.
#ifndef TAVINOR_FREEIMAGEIO_H
#define TAVINOR_FREEIMAGEIO_H

#include <FreeImage.h>

#include <QString>

#include <cstddef>
#include <functional>

// Installs the FreeImage message handler (once; later calls do nothing).
// Plug-in messages (libtiff's warnings among them) then go to the logging
// category "tavinor.freeimage" at debug level instead of standard output;
// QT_LOGGING_RULES="tavinor.freeimage.debug=true" shows them. The file-type
// query and the decode below call it themselves before touching a file, so
// every program recognises a truncated file from the decoder's messages.
void InstallFreeImageMessageHandler();
// Number of FreeImage messages received since the handler was installed.
unsigned long long FreeImageMessageCount();
// A FreeImage message as the handler writes it: "\n*** ", the format's
// name and " Format" on a line of their own (unless the format is
// FIF_UNKNOWN), the message on its line, then " ***" on the last line.
QString FreeImageErrorText(FREE_IMAGE_FORMAT format, const char *message);

// FreeImage_GetFileType of the file (its signature); FIF_UNKNOWN (-1) when
// the signature is not recognised or the file cannot be opened.
FREE_IMAGE_FORMAT MP_FreeImage_GetFileType(const QString &path, int size = 0);
// FreeImage_GetFIFFromFilename: the format that the extension names, or -1.
FREE_IMAGE_FORMAT MP_FreeImage_GetFIFFromFilename(const QString &path);
// FreeImage_Load of the file; null when it cannot be decoded.
FIBITMAP *MP_FreeImage_Load(FREE_IMAGE_FORMAT format, const QString &path, int flags);
// The format of a file: from its signature, else from its name; -1 when
// neither gives one.
FREE_IMAGE_FORMAT MP_FreeImage_GetFormat(const QString &path);

// The EXIF-orientation option of the main window (on at start).
void SetExifOrientationEnabled(bool on);
bool ExifOrientationEnabled();

// When the option is on and the bitmap carries an EXIF orientation that
// asks for a quarter or half turn, returns the turned bitmap (the old one
// is unloaded, the new one's orientation tag says "top, left side");
// otherwise the bitmap itself. Null stays null.
FIBITMAP *RotateFreeImageByExifOrientation(FIBITMAP *bitmap);
// Records in the bitmap's orientation tag that its pixels are upright
// already (FreeImage turns JPEGs and camera RAW files while decoding).
void MarkFreeImageOrientationApplied(FIBITMAP *bitmap);

// Largest picture the program accepts: each side at most this many pixels
// and the area at most MaxImagePixels (about 537 megapixels). Tests may
// lower the area limit; 0 or less restores it.
constexpr int MaxImageSide = 65535;
long long MaxImagePixels();
void SetMaxImagePixels(long long pixels);

// Why a decode gave no picture.
enum class EDecodeResult {
    Ok,
    NotAnImage,  // no format, or FreeImage cannot read it
    TooLarge,    // beyond the size limit (decided from the header)
    Failed,      // a readable format that did not decode (corrupt or truncated)
};

// Decodes one file as the loader does: JPEG accurately and turned by its
// EXIF orientation, camera RAW first as embedded preview (whose average
// luminance goes to *avgLuminance when the pointer is set) and then in
// full, other formats plainly; finally RotateFreeImageByExifOrientation.
// *avgLuminance is -1 for every file but a RAW file with a usable preview.
// The preview's measurement takes the engine lock. A picture beyond the
// size limit is refused from its header before any pixel memory is taken;
// a truncated file counts as failed, never as half a picture.
FIBITMAP *DecodeImageFile(const QString &path, float *avgLuminance, EDecodeResult *result,
                          FREE_IMAGE_FORMAT format = FIF_UNKNOWN);
// The same for a file's bytes in memory (a format from their signature
// only); the block stays the caller's and may go once this returns.
FIBITMAP *DecodeImageMemory(const void *data, size_t size, float *avgLuminance, EDecodeResult *result);
// Gives a decoded picture back to FreeImage (null does nothing). Every owner
// of a bitmap the loader decoded (an exposure that takes it, the series
// when it refuses or rescales one) releases it here, so a test can watch
// that each is released exactly once.
void ReleaseFreeImageBitmap(FIBITMAP *bitmap);
using FreeImageReleaseObserver = void (*)(FIBITMAP *bitmap);
// Installs an observer called before each release (null removes it);
// returns the one installed before.
FreeImageReleaseObserver SetFreeImageReleaseObserver(FreeImageReleaseObserver observer);

// A camera RAW file's embedded preview (else its quick 8-bit development);
// null when the file gives none. No engine work: any thread may call it.
FIBITMAP *LoadRawPreview(const QString &path);
// The average luminance of such a preview, or -1 for null. It takes the
// engine lock (a thread that holds it may call it).
float MeasurePreviewLuminance(FIBITMAP *preview);

// The main window's single-image loader: DecodeImageFile without the reason.
FIBITMAP *LoadImageToFiBitmap(const QString &path, float *avgLuminance);

#endif
