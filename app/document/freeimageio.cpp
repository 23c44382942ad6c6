// FreeImage file access: message handler, file type, decoding, orientation.
#include "document/freeimageio.h"

#include "document/bitmapconvert.h"
#include "core/enginelock.h"

#include "MP_calc.h"
#include "MP_runtime.h"
#include "MP_stats.h"

#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QStringList>

#include <dlfcn.h>

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>

Q_LOGGING_CATEGORY(lcFreeImage, "tavinor.freeimage", QtInfoMsg)

namespace {

std::atomic<unsigned long long> s_messageCount{0};
std::atomic<bool> s_exifOrientation{true};
constexpr long long DefaultMaxImagePixels = 536870911LL;
std::atomic<long long> s_maxImagePixels{DefaultMaxImagePixels};

// Messages FreeImage raises on this thread while a decode listens.
thread_local QStringList *t_capture = nullptr;

void DLL_CALLCONV freeImageMessage(FREE_IMAGE_FORMAT format, const char *message)
{
    ++s_messageCount;
    const QString text = QString::fromLocal8Bit(message ? message : "");
    if (t_capture)
        t_capture->append(text);
    qCDebug(lcFreeImage, "%s", qPrintable(FreeImageErrorText(format, message)));
}

// libtiff, which FreeImage decodes TIFF files with, writes its complaints
// (unknown tags of every EXIF block, for one) straight to the terminal
// unless handlers of its own are set. Its setters are found in the process
// at run time, so that no header or link step of libtiff is needed.
void tiffMessage(const char *module, const char *format, va_list args)
{
    char text[1024];
    std::vsnprintf(text, sizeof text, format ? format : "", args);
    ++s_messageCount;
    qCDebug(lcFreeImage, "libtiff %s: %s", module ? module : "", text);
}

void installTiffHandlers()
{
    using Handler = void (*)(const char *, const char *, va_list);
    using Setter = Handler (*)(Handler);
    for (const char *name : {"TIFFSetErrorHandler", "TIFFSetWarningHandler"})
        if (auto set = reinterpret_cast<Setter>(dlsym(RTLD_DEFAULT, name)))
            set(tiffMessage);
}

QByteArray filePath(const QString &path) { return QFile::encodeName(QDir::fromNativeSeparators(path)); }

// Signs in a decode's messages that the file ended early or could not be
// read completely: the decoder then hands back a partly blank picture.
bool reportsTruncation(const QStringList &messages)
{
    for (const QString &m : messages)
        if (m.contains(QLatin1String("premature end"), Qt::CaseInsensitive) ||
            m.contains(QLatin1String("unexpected end"), Qt::CaseInsensitive) ||
            m.contains(QLatin1String("read error"), Qt::CaseInsensitive))
            return true;
    return false;
}

bool withinSizeLimit(unsigned width, unsigned height)
{
    return width <= (unsigned)MaxImageSide && height <= (unsigned)MaxImageSide &&
           (long long)width * (long long)height <= s_maxImagePixels.load();
}

class CaptureMessages
{
public:
    CaptureMessages() : m_previous(t_capture) { t_capture = &m_messages; }
    ~CaptureMessages() { t_capture = m_previous; }
    const QStringList &messages() const { return m_messages; }

private:
    QStringList m_messages;
    QStringList *m_previous;
};

int orientationOf(FIBITMAP *bitmap)
{
    FITAG *tag = nullptr;
    if (!FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, "Orientation", &tag) || !tag)
        return 0;
    const void *value = FreeImage_GetTagValue(tag);
    if (!value || FreeImage_GetTagCount(tag) < 1)
        return 0;
    switch (FreeImage_GetTagType(tag)) {
    case FIDT_SHORT:
        return *static_cast<const WORD *>(value);
    case FIDT_LONG:
        return (int)*static_cast<const DWORD *>(value);
    default:
        return 0;
    }
}

void setOrientation(FIBITMAP *bitmap, WORD value)
{
    FITAG *tag = FreeImage_CreateTag();
    if (!tag)
        return;
    FreeImage_SetTagKey(tag, "Orientation");
    FreeImage_SetTagID(tag, 0x0112);
    FreeImage_SetTagType(tag, FIDT_SHORT);
    FreeImage_SetTagCount(tag, 1);
    FreeImage_SetTagLength(tag, sizeof(WORD));
    FreeImage_SetTagValue(tag, &value);
    FreeImage_SetMetadata(FIMD_EXIF_MAIN, bitmap, "Orientation", tag);
    FreeImage_DeleteTag(tag);
}

// Where the bytes of one decode come from: a file, or a block of memory.
class CSource
{
public:
    explicit CSource(const QString &path) : m_strPath(path) {}
    explicit CSource(FIMEMORY *memory) : m_pMemory(memory) {}

    FIBITMAP *Load(FREE_IMAGE_FORMAT format, int flags) const
    {
        if (!m_pMemory)
            return MP_FreeImage_Load(format, m_strPath, flags);
        if (format == FIF_UNKNOWN)
            return nullptr;
        InstallFreeImageMessageHandler();
        FreeImage_SeekMemory(m_pMemory, 0, SEEK_SET);
        return FreeImage_LoadFromMemory(format, m_pMemory, flags);
    }
    QByteArray Name() const { return m_pMemory ? QByteArray("(memory)") : filePath(m_strPath); }

private:
    QString m_strPath;
    FIMEMORY *m_pMemory = nullptr;
};

} // namespace

FIBITMAP *LoadRawPreview(const QString &path) { return CSource(path).Load(FIF_RAW, RAW_PREVIEW); }

float MeasurePreviewLuminance(FIBITMAP *preview)
{
    float luminance = -1.0f;
    if (preview && FreeImage_HasPixels(preview)) {
        const unsigned w = FreeImage_GetWidth(preview), h = FreeImage_GetHeight(preview);
        const size_t samples = (size_t)w * h * 3;
        unsigned short *buffer = samples ? static_cast<unsigned short *>(std::malloc(samples * 2)) : nullptr;
        if (buffer) {
            // The conversion sets engine-wide flags, and the measurement
            // reads the engine's weights: one engine operation at a time.
            CEngineLocker lock;
            if (ConvertFreeImageToRGB16(preview, buffer, false))
                luminance = MP_UI_GetAverageLuminance(buffer, (float)w, (float)h);
            std::free(buffer);
        }
    }
    return luminance;
}

namespace {

// Average luminance of a RAW file's embedded preview, -1 without one.
float previewLuminance(const CSource &source)
{
    FIBITMAP *preview = source.Load(FIF_RAW, RAW_PREVIEW);
    const float luminance = MeasurePreviewLuminance(preview);
    if (preview)
        FreeImage_Unload(preview);
    return luminance;
}

FIBITMAP *decode(const CSource &source, FREE_IMAGE_FORMAT format, float *avgLuminance, EDecodeResult *result)
{
    auto finish = [result](EDecodeResult r, FIBITMAP *b) {
        if (result)
            *result = r;
        return b;
    };
    if (avgLuminance)
        *avgLuminance = -1.0f;
    if (format == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(format))
        return finish(EDecodeResult::NotAnImage, nullptr);

    CaptureMessages capture;
    // The header alone tells the size; a picture beyond the limit is refused
    // before its pixels are allocated.
    if (FreeImage_FIFSupportsNoPixels(format)) {
        if (FIBITMAP *header = source.Load(format, FIF_LOAD_NOPIXELS)) {
            const bool fits = withinSizeLimit(FreeImage_GetWidth(header), FreeImage_GetHeight(header));
            FreeImage_Unload(header);
            if (!fits)
                return finish(EDecodeResult::TooLarge, nullptr);
        }
    }

    if (format == FIF_RAW && avgLuminance)
        *avgLuminance = previewLuminance(source);

    const int flags = format == FIF_JPEG ? (JPEG_ACCURATE | JPEG_EXIFROTATE) : 0;
    const double start = MP_UI_GetActualTime();
    FIBITMAP *bitmap = source.Load(format, flags);
    const double ms = MP_UI_CalcTimeDifference(start);
    if (MP_UI_GetShowExecuteKernelOutput()) {
        std::printf("%6.2f ms Load: %s\n", ms, source.Name().constData());
        std::fflush(stdout);
    }
    if (!bitmap)
        return finish(EDecodeResult::Failed, nullptr);
    if (!FreeImage_HasPixels(bitmap) || reportsTruncation(capture.messages())) {
        FreeImage_Unload(bitmap);
        return finish(EDecodeResult::Failed, nullptr);
    }
    if (!withinSizeLimit(FreeImage_GetWidth(bitmap), FreeImage_GetHeight(bitmap))) {
        FreeImage_Unload(bitmap);
        return finish(EDecodeResult::TooLarge, nullptr);
    }
    // JPEG and camera RAW pictures come out of FreeImage upright already.
    if (format == FIF_JPEG || format == FIF_RAW)
        MarkFreeImageOrientationApplied(bitmap);
    return finish(EDecodeResult::Ok, RotateFreeImageByExifOrientation(bitmap));
}

} // namespace

void InstallFreeImageMessageHandler()
{
    static std::once_flag once;
    std::call_once(once, [] {
        FreeImage_SetOutputMessage(freeImageMessage);
        installTiffHandlers();
    });
}

unsigned long long FreeImageMessageCount() { return s_messageCount.load(); }

QString FreeImageErrorText(FREE_IMAGE_FORMAT format, const char *message)
{
    QString text = QStringLiteral("\n*** ");
    const char *name = format != FIF_UNKNOWN ? FreeImage_GetFormatFromFIF(format) : nullptr;
    if (name)
        text += QString::fromLatin1(name) + QStringLiteral(" Format\n");
    text += QString::fromLocal8Bit(message ? message : "") + QStringLiteral("\n ***\n");
    return text;
}

FREE_IMAGE_FORMAT MP_FreeImage_GetFileType(const QString &path, int size)
{
    if (path.isEmpty())
        return FIF_UNKNOWN;
    InstallFreeImageMessageHandler();
    return FreeImage_GetFileType(filePath(path).constData(), size);
}

FREE_IMAGE_FORMAT MP_FreeImage_GetFIFFromFilename(const QString &path)
{
    if (path.isEmpty())
        return FIF_UNKNOWN;
    return FreeImage_GetFIFFromFilename(filePath(path).constData());
}

FIBITMAP *MP_FreeImage_Load(FREE_IMAGE_FORMAT format, const QString &path, int flags)
{
    if (format == FIF_UNKNOWN || path.isEmpty())
        return nullptr;
    // The decoder's messages tell a truncated file from a good one: the
    // handler is in place before the first decode, whoever calls.
    InstallFreeImageMessageHandler();
    return FreeImage_Load(format, filePath(path).constData(), flags);
}

FREE_IMAGE_FORMAT MP_FreeImage_GetFormat(const QString &path)
{
    FREE_IMAGE_FORMAT format = MP_FreeImage_GetFileType(path, 0);
    if (format == FIF_UNKNOWN)
        format = MP_FreeImage_GetFIFFromFilename(path);
    return format;
}

void SetExifOrientationEnabled(bool on) { s_exifOrientation = on; }
bool ExifOrientationEnabled() { return s_exifOrientation.load(); }

long long MaxImagePixels() { return s_maxImagePixels.load(); }
void SetMaxImagePixels(long long pixels) { s_maxImagePixels = pixels > 0 ? pixels : DefaultMaxImagePixels; }

void MarkFreeImageOrientationApplied(FIBITMAP *bitmap)
{
    if (bitmap && orientationOf(bitmap) > 1)
        setOrientation(bitmap, 1);
}

FIBITMAP *RotateFreeImageByExifOrientation(FIBITMAP *bitmap)
{
    if (!bitmap || !ExifOrientationEnabled())
        return bitmap;
    // FreeImage_Rotate turns counter-clockwise for positive angles. "right
    // side, top" (6) means the picture's top lies on the right: it is shown
    // upright after a clockwise quarter turn; "left side, bottom" (8) needs
    // the counter-clockwise one.
    double angle = 0.0;
    switch (orientationOf(bitmap)) {
    case 3: angle = 180.0; break;  // bottom, right side
    case 6: angle = -90.0; break;  // right side, top
    case 8: angle = 90.0; break;   // left side, bottom
    default: return bitmap;
    }
    FIBITMAP *turned = FreeImage_Rotate(bitmap, angle);
    if (!turned)
        return bitmap;
    setOrientation(turned, 1);
    FreeImage_Unload(bitmap);
    return turned;
}

FIBITMAP *DecodeImageFile(const QString &path, float *avgLuminance, EDecodeResult *result,
                          FREE_IMAGE_FORMAT format)
{
    if (format == FIF_UNKNOWN)
        format = MP_FreeImage_GetFormat(path);
    return decode(CSource(path), format, avgLuminance, result);
}

FIBITMAP *DecodeImageMemory(const void *data, size_t size, float *avgLuminance, EDecodeResult *result)
{
    if (avgLuminance)
        *avgLuminance = -1.0f;
    if (!data || size == 0 || size > 0xFFFFFFFFu) {
        if (result)
            *result = EDecodeResult::NotAnImage;
        return nullptr;
    }
    InstallFreeImageMessageHandler();
    // FreeImage reads the block and never writes it.
    FIMEMORY *memory = FreeImage_OpenMemory(static_cast<BYTE *>(const_cast<void *>(data)), DWORD(size));
    if (!memory) {
        if (result)
            *result = EDecodeResult::Failed;
        return nullptr;
    }
    const FREE_IMAGE_FORMAT format = FreeImage_GetFileTypeFromMemory(memory, 0);
    FIBITMAP *bitmap = decode(CSource(memory), format, avgLuminance, result);
    FreeImage_CloseMemory(memory);
    return bitmap;
}

FIBITMAP *LoadImageToFiBitmap(const QString &path, float *avgLuminance)
{
    return DecodeImageFile(path, avgLuminance, nullptr);
}

namespace {
std::atomic<FreeImageReleaseObserver> g_releaseObserver{nullptr};
}

void ReleaseFreeImageBitmap(FIBITMAP *bitmap)
{
    if (!bitmap)
        return;
    if (FreeImageReleaseObserver observer = g_releaseObserver.load())
        observer(bitmap);
    FreeImage_Unload(bitmap);
}

FreeImageReleaseObserver SetFreeImageReleaseObserver(FreeImageReleaseObserver observer)
{
    return g_releaseObserver.exchange(observer);
}
