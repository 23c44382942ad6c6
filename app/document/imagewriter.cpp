#include "document/imagewriter.h"

#include "core/hdrprogresswindow.h"
#include "core/replacementfile.h"
#include "document/exposure.h"
#include "document/freeimageio.h"

#include "MP_calc.h"
#include "MP_convert.h"
#include "MP_display.h"
#include "MP_runtime.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr quint32 kCategory = 4;

std::mutex g_saverMutex;
FreeImageSaver g_saver;

QString Tr(const char *text) { return QCoreApplication::translate("HDRMainWindow", text); }

void postError(const QString &path)
{
    HDRProgressThread::AddMessage(kCategory, Tr(QT_TRANSLATE_NOOP("HDRMainWindow", "Dateifehler:")) + QLatin1Char(' ') + path + QLatin1Char(' ')
                                                 + Tr(QT_TRANSLATE_NOOP("HDRMainWindow", "konnte nicht erstellt werden")),
                                  2);
}

struct BitmapDeleter {
    void operator()(FIBITMAP *bitmap) const
    {
        if (bitmap)
            FreeImage_Unload(bitmap);
    }
};
using BitmapPtr = std::unique_ptr<FIBITMAP, BitmapDeleter>;

// Replaces the ending `from` (case-insensitive) of path by `to`.
QString replaceEnding(const QString &path, const QString &from, const QString &to)
{
    return path.left(path.size() - from.size()) + to;
}

// Scan line y of the bitmap takes source row height-1-y; the 8-bit form holds
// B, G, R high bytes. Progress every height/20+1 rows.
bool fillBitmap(FIBITMAP *bitmap, const unsigned short *buffer, int width, int height, bool eightBit, bool progress)
{
    const int step = height / 20 + 1;
    for (int y = 0; y < height; ++y) {
        const unsigned short *src = buffer + size_t(height - 1 - y) * size_t(width) * 3;
        BYTE *line = FreeImage_GetScanLine(bitmap, y);
        if (!line)
            return false;
        if (eightBit) {
            for (int x = 0; x < width; ++x) {
                line[x * 3 + 0] = BYTE(src[x * 3 + 2] >> 8);
                line[x * 3 + 1] = BYTE(src[x * 3 + 1] >> 8);
                line[x * 3 + 2] = BYTE(src[x * 3 + 0] >> 8);
            }
        } else {
            auto *pixels = reinterpret_cast<FIRGB16 *>(line);
            for (int x = 0; x < width; ++x)
                pixels[x] = FIRGB16{src[x * 3 + 0], src[x * 3 + 1], src[x * 3 + 2]};
        }
        if (progress && y % step == 0)
            HDRProgressThread::AddMessage(kCategory, float(y) / float(height) * 0.5f);
    }
    return true;
}

// The 8-bit form of an RGB48 buffer, or null.
BitmapPtr eightBitBitmap(const unsigned short *rgb48, int width, int height)
{
    if (!rgb48 || width < 1 || height < 1)
        return nullptr;
    BitmapPtr bitmap(FreeImage_AllocateT(FIT_BITMAP, width, height, 24, 0, 0, 0));
    if (bitmap && !fillBitmap(bitmap.get(), rgb48, width, height, true, false))
        bitmap.reset();
    return bitmap;
}

// Scratch buffers of the crop, released on every path.
struct CropBuffers {
    std::vector<unsigned short> crop;
    std::vector<unsigned short> working;
};

} // namespace

// --- flags ---------------------------------------------------------------------------

int TiffSaveFlags(const SFileFormatOptions &options)
{
    switch (options.iTifCompression) {
    case 0: return TIFF_NONE;
    case 1: return TIFF_PACKBITS;
    case 2: return TIFF_DEFLATE;
    case 3: return TIFF_LZW;
    default: return 0;
    }
}

int PngSaveFlags(const SFileFormatOptions &options)
{
    int flags = 0;
    switch (options.iPngCompression) {
    case 0: flags = PNG_Z_NO_COMPRESSION; break;
    case 1: flags = PNG_Z_BEST_SPEED; break;
    case 2: flags = PNG_Z_DEFAULT_COMPRESSION; break;
    case 3: flags = PNG_Z_BEST_COMPRESSION; break;
    default: break;
    }
    if (options.bPngInterlace)
        flags |= PNG_INTERLACED;
    return flags;
}

int JpegSaveFlags(const SFileFormatOptions &options, int jpegQuality)
{
    int quality = jpegQuality;
    if (quality < 1 || quality > 99) {
        float fromSlider = 90.0f * options.fJpgQuality + 10.0f;
        if (!std::isfinite(fromSlider))
            fromSlider = 100.0f;
        quality = std::clamp(int(std::clamp(fromSlider, 1.0f, 100.0f)), 1, 100);
    }
    int flags = quality;
    if (options.bJpgOptimize)
        flags |= JPEG_OPTIMIZE;
    if (options.bJpgProgressive)
        flags |= JPEG_PROGRESSIVE;
    return flags;
}

// --- saving ------------------------------------------------------------------------------

void SetFreeImageSaver(FreeImageSaver saver)
{
    std::lock_guard<std::mutex> lock(g_saverMutex);
    g_saver = std::move(saver);
}

namespace {

// FreeImage's own file output ignores failed writes (a full disk) and
// reports such a file as saved; this one counts them.
struct SCheckedOutput {
    std::FILE *file = nullptr;
    bool failed = false;
};

unsigned DLL_CALLCONV CheckedWrite(void *buffer, unsigned size, unsigned count, fi_handle handle)
{
    auto *out = static_cast<SCheckedOutput *>(handle);
    const size_t written = std::fwrite(buffer, size, count, out->file);
    if (written != count)
        out->failed = true;
    return unsigned(written);
}

int DLL_CALLCONV CheckedSeek(fi_handle handle, long offset, int origin)
{
    return std::fseek(static_cast<SCheckedOutput *>(handle)->file, offset, origin);
}

long DLL_CALLCONV CheckedTell(fi_handle handle) { return std::ftell(static_cast<SCheckedOutput *>(handle)->file); }

unsigned DLL_CALLCONV CheckedRead(void *buffer, unsigned size, unsigned count, fi_handle handle)
{
    return unsigned(std::fread(buffer, size, count, static_cast<SCheckedOutput *>(handle)->file));
}

// Writes into the open file fd (which stays open).
bool SaveChecked(FREE_IMAGE_FORMAT format, FIBITMAP *bitmap, int fd, int flags)
{
    const int own = ::dup(fd);
    SCheckedOutput out;
    out.file = own < 0 ? nullptr : ::fdopen(own, "w+b");
    if (!out.file) {
        if (own >= 0)
            ::close(own);
        return false;
    }
    FreeImageIO io{CheckedRead, CheckedWrite, CheckedSeek, CheckedTell};
    const bool saved = FreeImage_SaveToHandle(format, bitmap, &io, &out, flags) != 0;
    const bool flushed = std::fflush(out.file) == 0 && !std::ferror(out.file);
    const bool closed = std::fclose(out.file) == 0;
    return saved && flushed && closed && !out.failed;
}

} // namespace

// Before a new name: a system stopped after the rename finds the whole
// file, not an empty one.
bool SyncToDisk(const QString &path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

QString FreeImageTemporaryPrefix(const QString &path)
{
    return QStringLiteral(".") + QFileInfo(path).completeBaseName() + QStringLiteral(".");
}

QString FreeImageTemporarySuffix(const QString &path) { return QStringLiteral(".") + QFileInfo(path).suffix(); }

bool MP_FreeImage_Save(FREE_IMAGE_FORMAT format, FIBITMAP *bitmap, const QString &path, int flags)
{
    if (!bitmap || path.isEmpty())
        return false;
    InstallFreeImageMessageHandler();
    // A save killed half-way leaves nothing for good (see ReplacementFile).
    ReplacementFile temporary(path, FreeImageTemporaryPrefix(path), FreeImageTemporarySuffix(path));
    if (!temporary.open())
        return false;
    FreeImageSaver saver;
    {
        std::lock_guard<std::mutex> lock(g_saverMutex);
        saver = g_saver;
    }
    const bool saved = saver ? saver(format, bitmap, temporary.path(), flags)
                             : SaveChecked(format, bitmap, temporary.handle(), flags);
    struct stat written;
    if (!saved || ::fstat(temporary.handle(), &written) != 0 || written.st_size <= 0)
        return false; // the temporary file goes with its object
    return temporary.commit();
}

QString MP_FreeImage_DuplicateFileIfIllegalChars(const QString &path, bool *duplicated)
{
    if (duplicated)
        *duplicated = false;
    return path;
}

bool MP_FreeImage_RemoveFileIfIllegalChars(const QString &path, bool duplicated)
{
    return duplicated && QFile::remove(path);
}

// --- metadata ------------------------------------------------------------------------------

void add_tag(FREE_IMAGE_MDMODEL model, FIBITMAP *bitmap, const char *key, const char *value)
{
    if (!bitmap || !key || !value)
        return;
    FITAG *tag = FreeImage_CreateTag();
    if (!tag)
        return;
    const DWORD length = DWORD(std::strlen(value) + 1);
    FreeImage_SetTagKey(tag, key);
    FreeImage_SetTagLength(tag, length);
    FreeImage_SetTagCount(tag, length);
    FreeImage_SetTagType(tag, FIDT_ASCII);
    FreeImage_SetTagValue(tag, value);
    FreeImage_SetMetadata(model, bitmap, key, tag);
    FreeImage_DeleteTag(tag);
}

void add_tags(FIBITMAP *bitmap)
{
    const QString program = QStringLiteral("%1").arg(QCoreApplication::translate("Program", "VERSION_NAME TAVIN"));
    const QString version = QStringLiteral("%1 %2").arg(QCoreApplication::translate("Program", "TAVIN VERSION_PRO"),
                                                         QCoreApplication::translate("Program", "V2.27.02713"));
    add_tag(FIMD_IPTC, bitmap, "OriginatingProgram", program.toUtf8().constData());
    add_tag(FIMD_IPTC, bitmap, "ProgramVersion", version.toUtf8().constData());
}

void SetFreeImageDpi(FIBITMAP *bitmap, int dpi)
{
    if (!bitmap)
        return;
    const unsigned int perMetre = unsigned(float(dpi) / 0.0254f);
    FreeImage_SetDotsPerMeterX(bitmap, perMetre);
    FreeImage_SetDotsPerMeterY(bitmap, perMetre);
}

// --- loading into buffers -------------------------------------------------------------------

namespace {

int LoadRescaled(const QString &path, int width, int height, unsigned short *rgb48, int *fileWidth,
                 int *fileHeight)
{
    BitmapPtr bitmap(LoadImageToFiBitmap(path, nullptr));
    HDRProgressThread::AddMessage(1, 0.7f);
    if (!bitmap)
        return -1;
    if (fileWidth)
        *fileWidth = int(FreeImage_GetWidth(bitmap.get()));
    if (fileHeight)
        *fileHeight = int(FreeImage_GetHeight(bitmap.get()));
    BitmapPtr rescaled(FreeImage_Rescale(bitmap.get(), width, height, FILTER_CATMULLROM));
    HDRProgressThread::AddMessage(1, 0.9f);
    // A picture FreeImage cannot rescale leaves the destination as it was.
    if (!rescaled || int(FreeImage_GetWidth(rescaled.get())) != width
        || int(FreeImage_GetHeight(rescaled.get())) != height)
        return -1;
    CExposure::own_FreeImage_ConvertToRGB16(rescaled.get(), rgb48, false);
    return 0;
}

void openLoadScope()
{
    HDRProgressThread::OpenCategory(1, false);
    HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Bild einladen"));
    HDRProgressThread::AddMessage(1, 0.0f);
}

} // namespace

int LoadImageToGrey16Buffer(const QString &path, int width, int height, unsigned short *grey)
{
    if (!grey)
        return -2;
    if (width < 1 || height < 1)
        return -7;
    if (path.isEmpty())
        return -8;
    std::vector<unsigned short> scratch;
    try {
        scratch.resize(size_t(width) * size_t(height) * 3);
    } catch (const std::bad_alloc &) {
        return -1;
    }
    HDRProgressThread progress(1, 0);
    openLoadScope();
    const int result = LoadRescaled(path, width, height, scratch.data(), nullptr, nullptr);
    if (result == 0) {
        const size_t pixels = size_t(width) * size_t(height);
        for (size_t i = 0; i < pixels; ++i)
            grey[i] = (unsigned short)((unsigned(scratch[i * 3]) + scratch[i * 3 + 1] + scratch[i * 3 + 2]) / 3);
        HDRProgressThread::AddMessage(1, 0.99f);
    }
    HDRProgressThread::AddMessage(1, 1.0f);
    return result;
}

int LoadImageToRGB48Buffer(const QString &path, int width, int height, unsigned short *rgb48, int *fileWidth,
                           int *fileHeight, bool showProgress)
{
    if (!rgb48)
        return -2;
    if (width < 1 || height < 1)
        return -7;
    if (path.isEmpty())
        return -8;
    std::unique_ptr<HDRProgressThread> progress;
    if (showProgress) {
        progress = std::make_unique<HDRProgressThread>(1, 0);
        openLoadScope();
    }
    const int result = LoadRescaled(path, width, height, rgb48, fileWidth, fileHeight);
    HDRProgressThread::AddMessage(1, 1.0f);
    return result;
}

void GetImageResolution(const QString &path, int *width, int *height)
{
    if (path.isEmpty())
        return;
    BitmapPtr bitmap(LoadImageToFiBitmap(path, nullptr));
    HDRProgressThread::AddMessage(1, 0.7f);
    if (!bitmap)
        return;
    if (width)
        *width = int(FreeImage_GetWidth(bitmap.get()));
    if (height)
        *height = int(FreeImage_GetHeight(bitmap.get()));
}

// --- simple writers ---------------------------------------------------------------------------

void SaveImageFileFromFiBitmap(const QString &path, int, int, FIBITMAP *bitmap)
{
    MP_ClearBuffer();
    const QString lower = path.toLower();
    struct SFormat {
        const char *ending;
        FREE_IMAGE_FORMAT format;
        int flags;
        const char *message;
    };
    static const SFormat kFormats[] = {
        {".hdr", FIF_HDR, 0, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als HDR .hdr gespeichert.")},
        {".exr", FIF_EXR, EXR_NONE, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als OpenEXR .exr gespeichert.")},
        {".tif32", FIF_TIFF, TIFF_LZW, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 32-Bit .tif32 gespeichert.")},
        {".pfm", FIF_PFM, 0, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 32-Bit .pfm gespeichert.")},
    };
    const SFormat *format = nullptr;
    for (const SFormat &f : kFormats)
        if (lower.endsWith(QLatin1String(f.ending)))
            format = &f;
    if (!format)
        return;
    if (!bitmap) {
        HDRProgressThread::AddMessage(kCategory, Tr(QT_TRANSLATE_NOOP("HDRMainWindow", "Nicht genug Arbeitsspeicher zum Speichern verfügbar.")), 2, 1.0f);
        return;
    }
    std::cout << "Saving " << path.toLatin1().constData() << std::endl;
    HDRProgressThread::AddMessage(kCategory, path + QLatin1Char(' ') + Tr(format->message), 0, 0.5f);
    QString target = path;
    if (format->format == FIF_TIFF)
        target = replaceEnding(path, QStringLiteral(".tif32"), QStringLiteral(".tif"));
    if (MP_FreeImage_Save(format->format, bitmap, target, format->flags))
        HDRProgressThread::AddMessage(kCategory, Tr(QT_TRANSLATE_NOOP("HDRMainWindow", "Speichern erfolgreich")), 0, 1.0f);
    else
        postError(path);
}

void SaveJpgImageFileSimple(const QString &path, const unsigned short *rgb48, int flags, int width, int height)
{
    MP_ClearBuffer();
    if (!path.toLower().endsWith(QLatin1String(".jpg")))
        return;
    BitmapPtr bitmap = eightBitBitmap(rgb48, width, height);
    if (bitmap)
        MP_FreeImage_Save(FIF_JPEG, bitmap.get(), path, flags);
}

void SaveJpgImageFileToMemorySimple(FIMEMORY *stream, const QString &path, const unsigned short *rgb48, int flags,
                                    int width, int height)
{
    if (!stream)
        return;
    MP_ClearBuffer();
    if (!path.toLower().endsWith(QLatin1String(".jpg")))
        return;
    BitmapPtr bitmap = eightBitBitmap(rgb48, width, height);
    if (bitmap)
        FreeImage_SaveToMemory(FIF_JPEG, bitmap.get(), stream, flags);
}

// --- the result writer --------------------------------------------------------------------------

namespace {

// Crops (and captions) buffer into buffers.crop; false when the whole
// buffer is to be saved.
bool cropAndCaption(const SCropSelection &crop, const unsigned short *buffer, int W, int H, CropBuffers &buffers,
                    int *cropWidth, int *cropHeight)
{
    auto relative = [](float v) { return std::isfinite(v) ? v : 0.0f; };
    int x0 = std::clamp(int(relative(crop.fLeft) * float(W)), 0, W - 1);
    int x1 = std::clamp(int(relative(crop.fRight) * float(W)), 1, W);
    int y0 = std::clamp(int(relative(crop.fTop) * float(H)), 0, H - 1);
    int y1 = std::clamp(int(relative(crop.fBottom) * float(H)), 1, H);
    const float r = crop.fAspectRatio;
    if (r > 0.0f) {
        const float w = float(x1 - x0);
        const float h = float(y1 - y0);
        const float cx = float(x0 + x1) / 2.0f;
        const float cy = float(y0 + y1) / 2.0f;
        std::cout << "Initial Ratio: " << w / h << std::endl;
        if (std::fabs(r - 1.0f) < 0.001f) {
            if (w > h) {
                x0 = int(cx - h / 2.0f);
                x1 = int(cx + h / 2.0f);
            } else if (h > w) {
                y0 = int(cy - w / 2.0f);
                y1 = int(cy + w / 2.0f);
            }
        } else if (w / h > r) {
            x0 = int(cx - h * r / 2.0f);
            x1 = int(cx + h * r / 2.0f);
        } else if (w / h < r) {
            y0 = int(cy - w / r / 2.0f);
            y1 = int(cy + w / r / 2.0f);
        }
        if (x0 < 0) {
            x1 -= x0;
            x0 = 0;
        }
        if (x1 > W) {
            x0 -= x1 - W;
            x1 = W;
        }
        if (y0 < 0) {
            y1 -= y0;
            y0 = 0;
        }
        if (y1 > H) {
            y0 -= y1 - H;
            y1 = H;
        }
        x0 = std::clamp(x0, 0, W);
        x1 = std::clamp(x1, 0, W);
        y0 = std::clamp(y0, 0, H);
        y1 = std::clamp(y1, 0, H);
        std::cout << "Final Ratio: " << float(x1 - x0) / float(y1 - y0) << std::endl;
    }
    const int cw = x1 - x0;
    const int ch = y1 - y0;
    if (cw < 1 || ch < 1)
        return false;
    try {
        buffers.crop.assign(size_t(cw) * size_t(ch) * 3, 0);
        buffers.working.assign(buffer, buffer + size_t(W) * size_t(H) * 3);
    } catch (const std::bad_alloc &) {
        buffers.crop = {};
        buffers.working = {};
        HDRProgressThread::AddMessage(kCategory, Tr(QT_TRANSLATE_NOOP("HDRMainWindow", "Nicht genug Arbeitsspeicher für den Bildbeschnitt verfügbar.")), 0);
        return false;
    }
    unsigned short *mask = buffers.crop.data();
    unsigned short *work = buffers.working.data();
    const bool caption = !crop.strText.isEmpty();
    if (caption) {
        int s = 1;
        int sw = cw;
        int sh = ch;
        while (sw > 16383 || sh > 16383) {
            sw = std::max(sw / 2, 1);
            sh = std::max(sh / 2, 1);
            s *= 2;
        }
        std::cout << "QImage scaling Faktor: " << s << " - " << sw << "," << sh << std::endl;
        QImage image(sw, sh, QImage::Format_RGB32);
        if (!image.isNull()) {
            image.fill(0xFF000000u);
            if (crop.drawCaption) {
                QPainter painter(&image);
                crop.drawCaption(painter);
            }
            for (int y = 0; y < ch; ++y) {
                const int sy = s == 1 ? y : int(qint64(y) * sh / ch);
                const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(sy));
                for (int x = 0; x < cw; ++x) {
                    const int sx = s == 1 ? x : int(qint64(x) * sw / cw);
                    if ((line[sx] & 0xffffffu) != 0) {
                        unsigned short *m = mask + (size_t(y) * cw + x) * 3;
                        m[0] = m[1] = m[2] = 65535;
                    }
                }
            }
        }
        std::cout << "CropData.strText=" << crop.strText.toLatin1().constData() << std::endl;
    }
    std::cout << "Crop Dimension: " << W << "," << H << " to " << cw << "," << ch << std::endl;
    if (caption) {
        int minX = x1, maxX = x0, minY = y1, maxY = y0;
        for (int y = 0; y < ch; ++y)
            for (int x = 0; x < cw; ++x)
                if (mask[(size_t(y) * cw + x) * 3] != 0) {
                    minX = std::min(minX, x0 + x);
                    maxX = std::max(maxX, x0 + x);
                    minY = std::min(minY, y0 + y);
                    maxY = std::max(maxY, y0 + y);
                }
        std::cout << " ms - Find minimum rectangle of Text (" << minX << "," << minY << ")-(" << maxX << "," << maxY
                  << ")" << std::endl;
        const bool textFound = minX <= maxX && minY <= maxY;
        if (textFound)
            MP_UI_calcCropViewShadowedText(work, mask, W, cw, ch, minX, maxX, minY, maxY, x0, x1, y0, y1);
        // An empty text box gets no background (its size would be negative).
        if (crop.bTextBackground && textFound) {
            const int m = std::max(int(std::pow(float(maxY - minY) / 6.0f, 0.8f)) + 1, 2);
            int left = minX - m, top = minY - m, right = maxX + m, bottom = maxY + m;
            for (int pass = 0; pass < 4; ++pass) {
                left = std::max(left, x0);
                top = std::max(top, y0);
                if (right >= x1)
                    right = x1 - 1;
                if (bottom >= y1)
                    bottom = y1 - 1;
                for (int y = top; y < bottom; ++y)
                    for (int x = left; x < right; ++x) {
                        unsigned short *p = work + (size_t(y) * W + x) * 3;
                        for (int c = 0; c < 3; ++c)
                            p[c] = (unsigned short)((unsigned(p[c]) * 240) >> 8);
                    }
                --left;
                --top;
                ++right;
                ++bottom;
            }
        }
    }
    for (int y = 0; y < ch; ++y)
        for (int x = 0; x < cw; ++x) {
            unsigned short *t = mask + (size_t(y) * cw + x) * 3;
            const unsigned short *src = work + (size_t(y0 + y) * W + x0 + x) * 3;
            if (t[0] != 0) {
                for (int c = 0; c < 3; ++c)
                    t[c] = (unsigned short)((unsigned(src[c]) * 76 + unsigned(t[c]) * 180) >> 8);
            } else {
                t[0] = src[0];
                t[1] = src[1];
                t[2] = src[2];
            }
        }
    buffers.working = {};
    *cropWidth = cw;
    *cropHeight = ch;
    return true;
}

BitmapPtr loadMaster(const QString &masterPath)
{
    if (masterPath.isEmpty())
        return nullptr;
    FREE_IMAGE_FORMAT format = MP_FreeImage_GetFileType(masterPath, 0);
    if (format == FIF_UNKNOWN)
        format = MP_FreeImage_GetFIFFromFilename(masterPath);
    if (format == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(format))
        return nullptr;
    BitmapPtr master(MP_FreeImage_Load(format, masterPath, format == FIF_RAW ? RAW_PREVIEW : 0));
    if (master && MP_UI_GetShowExecuteKernelOutput()) {
        std::cout << "Load Master to CloneMetaData: " << masterPath.toStdString() << std::endl;
        if (FIICCPROFILE *icc = FreeImage_GetICCProfile(master.get()); icc && icc->data)
            std::cout << "ICC Profile in " << masterPath.toStdString() << " -> Size: " << icc->size << std::endl;
    }
    return master;
}

enum class EGroup { Eight, Sixteen, Float };

struct SFormatRow {
    const char *ending;
    EGroup group;
    FREE_IMAGE_FORMAT format;
    const char *message;
    bool metadata;
    bool thumbnail;
    const char *writtenAs; // replacement ending, or null
};

const SFormatRow kRows[] = {
    {".tif", EGroup::Eight, FIF_TIFF, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 8-Bit .tif gespeichert."), true, true, nullptr},
    {".pn8", EGroup::Eight, FIF_PNG, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 8-Bit .png gespeichert."), true, false, ".png"},
    {".jpg", EGroup::Eight, FIF_JPEG, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 8-Bit .jpg gespeichert."), true, true, nullptr},
    {".tiff", EGroup::Sixteen, FIF_TIFF, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 16-Bit .tiff gespeichert."), true, true, nullptr},
    {".png", EGroup::Sixteen, FIF_PNG, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 16-Bit .png gespeichert."), true, false, nullptr},
    {".jp2", EGroup::Sixteen, FIF_JP2, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 16-Bit .jp2 gespeichert."), true, false, nullptr},
    {".ppm", EGroup::Sixteen, FIF_PPMRAW, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 16-Bit .ppm gespeichert."), false, false, nullptr},
    {".hdr", EGroup::Float, FIF_HDR, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als HDR .hdr gespeichert."), false, false, nullptr},
    {".exr", EGroup::Float, FIF_EXR, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als OpenEXR .exr gespeichert."), false, false, nullptr},
    {".tif32", EGroup::Float, FIF_TIFF, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 32-Bit .tif32 gespeichert."), true, false, ".tif"},
    {".pfm", EGroup::Float, FIF_PFM, QT_TRANSLATE_NOOP("HDRMainWindow", "wird als 32-Bit .pfm gespeichert."), false, false, nullptr},
};

} // namespace

bool WriteResultImage(const SResultWriteContext &context, const QString &path, const unsigned short *buffer,
                      int jpegQuality, bool seriesResult, int width, int height, const QString &masterPath,
                      const SCropSelection *crop)
{
    MP_ClearBuffer();
    const QString lower = path.toLower();
    const SFormatRow *row = nullptr;
    for (const SFormatRow &r : kRows)
        if (lower.endsWith(QLatin1String(r.ending)))
            row = &r;
    if (!row) {
        // An ending no format handles is reported instead of writing nothing silently.
        HDRProgressThread::AddMessage(kCategory, Tr(QT_TRANSLATE_NOOP("HDRMainWindow", "Dateiformat wird nicht unterstützt:")) + QLatin1Char(' ') + path, 2);
        return false;
    }
    if (!buffer || width < 1 || height < 1) {
        postError(path);
        return false;
    }
    CropBuffers buffers;
    const unsigned short *source = buffer;
    if (crop) {
        int cw = 0;
        int ch = 0;
        if (cropAndCaption(*crop, buffer, width, height, buffers, &cw, &ch)) {
            source = buffers.crop.data();
            width = cw;
            height = ch;
        }
    } else if (MP_UI_GetShowExecuteKernelOutput()) {
        std::cout << "CropData=NULL" << std::endl;
    }
    BitmapPtr master = row->metadata ? loadMaster(masterPath) : nullptr;

    BitmapPtr output;
    if (row->group == EGroup::Eight)
        output.reset(FreeImage_AllocateT(FIT_BITMAP, width, height, 24, 0, 0, 0));
    else if (row->group == EGroup::Sixteen)
        output.reset(FreeImage_AllocateT(FIT_RGB16, width, height, 8, 0, 0, 0));
    else
        output.reset(FreeImage_AllocateT(FIT_RGBF, width, height, 8, 0, 0, 0));
    if (!output) {
        HDRProgressThread::AddMessage(kCategory, Tr(QT_TRANSLATE_NOOP("HDRMainWindow", "Nicht genug Arbeitsspeicher zum Speichern verfügbar.")), 2, 1.0f);
        return false;
    }
    if (row->group == EGroup::Float) {
        if (seriesResult && !crop && context.fuseSeries)
            context.fuseSeries(output.get());
        else
            MP_own_FreeImage_torgbf(width, height, output.get(), source);
    } else {
        fillBitmap(output.get(), source, width, height, row->group == EGroup::Eight, true);
    }
    HDRProgressThread::AddMessage(kCategory, path + QLatin1Char(' ') + Tr(row->message), 0, 0.5f);
    if (master) {
        FreeImage_CloneMetadata(output.get(), master.get());
        SetFreeImageDpi(output.get(), 300);
        if (context.iMasterDpi > 0)
            SetFreeImageDpi(output.get(), context.iMasterDpi);
        add_tags(output.get());
    }
    if (row->thumbnail) {
        if (FIBITMAP *thumbnail = FreeImage_MakeThumbnail(output.get(), 100, TRUE)) {
            FreeImage_SetThumbnail(output.get(), thumbnail);
            FreeImage_Unload(thumbnail);
        }
    }
    int flags = 0;
    if (row->format == FIF_TIFF)
        flags = TiffSaveFlags(context.options);
    else if (row->format == FIF_PNG)
        flags = (row->writtenAs && MP_UI_GetShowPreviewGenerationMode()) ? PNG_Z_NO_COMPRESSION
                                                                          : PngSaveFlags(context.options);
    else if (row->format == FIF_JPEG)
        flags = JpegSaveFlags(context.options, jpegQuality);
    else if (row->format == FIF_EXR)
        flags = EXR_NONE;
    const QString target = row->writtenAs ? replaceEnding(path, QLatin1String(row->ending), QLatin1String(row->writtenAs))
                                          : path;
    if (MP_FreeImage_Save(row->format, output.get(), target, flags)) {
        HDRProgressThread::AddMessage(kCategory, Tr(QT_TRANSLATE_NOOP("HDRMainWindow", "Speichern erfolgreich")), 0, 1.0f);
        return true;
    }
    postError(path);
    return false;
}
