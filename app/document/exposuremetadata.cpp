// Exposure metadata: the tag tables of the EXIF dock, the members a few
// tags fill, the capture time and the GPS position in decimal degrees.
#include "document/exposure.h"

#include "document/freeimageio.h"

#include "MP_calc.h"
#include "MP_runtime.h"

#include <QStringList>

#include <cmath>
#include <cstdio>

namespace {

// A decimal integer, or `fallback` when the text is not one.
int toIntOr(const QString &text, int fallback)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok ? v : fallback;
}

// A resolution text: a whole number or a fraction "N/D".
bool parseResolution(const QString &text, int *dpi)
{
    bool ok = false;
    const int whole = text.trimmed().toInt(&ok);
    if (ok) {
        *dpi = whole;
        return true;
    }
    const QStringList parts = text.trimmed().split(QLatin1Char('/'));
    if (parts.size() != 2)
        return false;
    bool okN = false, okD = false;
    const double n = parts[0].trimmed().toDouble(&okN), d = parts[1].trimmed().toDouble(&okD);
    if (!okN || !okD || d <= 0.0 || n < 0.0 || n / d > 1e6)
        return false;
    *dpi = (int)std::lround(n / d);
    return true;
}

// Snaps a shutter denominator to the usual series.
int snapShutter(int q)
{
    struct Grid {
        int from, to, step, tolerance;
    };
    static const Grid grids[] = {
        {10, 100, 5, 2}, {100, 200, 10, 4}, {200, 500, 25, 12}, {500, 1000, 50, 24}, {1000, 10000, 500, 249},
    };
    for (const Grid &g : grids)
        for (int v = g.from; v <= g.to; v += g.step)
            if (v - g.tolerance <= q && q <= v + g.tolerance) {
                q = v;
                break;
            }
    return q;
}

const QString rowWithDescription = QStringLiteral(
    "<TR><TD width=\"125\">%1</TD><TD width=\"200\">%2</TD><TD width=\"200\">%3</TD></TR>");
const QString rowWithoutDescription = QStringLiteral(
    "<TR><TD width=\"125\">%1</TD><TD width=\"200\">%2</TD><TD width=\"200\">&nbsp;</TD></TR>");

// Degrees, minutes and seconds "d:m:s.hh" as decimal degrees.
QString decimalDegrees(const QString &text)
{
    if (text.isEmpty())
        return QString();
    const qsizetype c1 = text.indexOf(QLatin1Char(':'));
    const qsizetype c2 = c1 < 0 ? -1 : text.indexOf(QLatin1Char(':'), c1 + 1);
    const QString degrees = c1 < 0 ? text : text.left(c1);
    const QString minutes = c1 < 0 ? QString() : (c2 < 0 ? text.mid(c1 + 1) : text.mid(c1 + 1, c2 - c1 - 1));
    const QString rest = c2 < 0 ? QString() : text.mid(c2 + 1);
    const qsizetype dot = rest.indexOf(QLatin1Char('.'));
    const QString seconds = dot < 0 ? rest : rest.left(dot);
    const QString hundredths = dot < 0 ? QString() : rest.mid(dot + 1);
    const float v = (float)toIntOr(degrees, 0) + (float)toIntOr(minutes, 0) / 60.0f +
                    (float)toIntOr(seconds, 0) / 3600.0f + (float)toIntOr(hundredths, 0) / 360000.0f;
    return QString::asprintf("%.8f", v);
}

} // namespace

std::pair<QMap<unsigned int, QString> &, QMap<unsigned int, QString> &> CExposure::GetExif()
{
    if (!m_bExifLoaded)
        LoadExif();
    return {m_mapExifTitles, m_mapExifTables};
}

void CExposure::LoadExif()
{
    const double start = MP_UI_GetActualTime();
    // The tables describe the file as read now: a reload keeps nothing of before.
    m_mapExifTitles.clear();
    m_mapExifTables.clear();
    const FREE_IMAGE_FORMAT format = MP_FreeImage_GetFormat(m_strFilePath);
    const bool wanted = format == FIF_JPEG || format == FIF_PNG || format == FIF_TIFF || format == FIF_GIF ||
                        format == FIF_RAW;
    if (format != FIF_UNKNOWN && wanted && FreeImage_FIFSupportsReading(format)) {
        // The tags come with the header: no pixels are decoded for them, except
        // for camera RAW files, whose tags travel with the embedded preview.
        const int flags = format == FIF_RAW ? RAW_PREVIEW : FIF_LOAD_NOPIXELS;
        if (FIBITMAP *bitmap = MP_FreeImage_Load(format, m_strFilePath, flags)) {
            ParseExif(bitmap);
            FreeImage_Unload(bitmap);
        }
    }
    m_bExifLoaded = true;
    if (MP_UI_GetShowExecuteKernelOutput()) {
        std::printf("%11.4f ms LoadExif()\n", MP_UI_CalcTimeDifference(start));
        std::fflush(stdout);
    }
}

void CExposure::ParseExif(FIBITMAP *bitmap)
{
    m_iSourceDPIValue = 300;
    m_iDestDPIValue = 300;
    // A model gets a table only when the picture has at least one tag of it:
    // the EXIF dock shows a pane for every table there is.
    auto parse = [this, bitmap](const char *title, FREE_IMAGE_MDMODEL model) {
        if (FreeImage_GetMetadataCount(model, bitmap) > 0)
            ParseMetadata(bitmap, title, model);
    };
    parse("Comments", FIMD_COMMENTS);
    parse("Exif - main info", FIMD_EXIF_MAIN);
    parse("Exif - advanced info", FIMD_EXIF_EXIF);
    parse("Exif GPS", FIMD_EXIF_GPS);
    parse("Exif interoperability", FIMD_EXIF_INTEROP);
    FITAG *make = nullptr;
    if (FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, "Make", &make) && make) {
        const QByteArray title =
            QByteArray(FreeImage_TagToString(FIMD_EXIF_MAIN, make, nullptr)) + QByteArray(" Makernote");
        parse(title.constData(), FIMD_EXIF_MAKERNOTE);
    }
    parse("IPTC/NAA", FIMD_IPTC);
    parse("GEOTIFF", FIMD_GEOTIFF);
}

QString CExposure::ExposureTimeText(const QString &value, float *seconds)
{
    const qsizetype slash = value.indexOf(QLatin1Char('/'));
    const qsizetype space = value.lastIndexOf(QLatin1Char(' '));
    const int n = toIntOr(slash < 0 ? value : value.left(slash), 0);
    const qsizetype from = slash + 1;
    const int d = toIntOr(space >= from ? value.mid(from, space - from) : value.mid(from), 0);
    const QString unit = space < 0 ? QString() : value.mid(space + 1);

    QString text = value;
    if (n > 0 && d > 0) {
        const float t = (float)n / (float)d;
        if (n < d) {
            // Rounded: 1/125 s stays 1/125 (truncation made it 1/124).
            const int q = snapShutter((int)std::lround(1.0f / t));
            text = QString::asprintf("1/%i ", q) + unit;
        } else {
            text = QString::asprintf("%i ", (int)t) + unit;
        }
    }
    if (seconds)
        *seconds = n == 0 ? (float)d : (d == 0 ? 0.0f : (float)n / (float)d);
    return text;
}

void CExposure::ParseMetadata(FIBITMAP *bitmap, const char *title, FREE_IMAGE_MDMODEL model)
{
    QString titleText, table;
    FITAG *tag = nullptr;
    FIMETADATA *search = bitmap ? FreeImage_FindFirstMetadata(model, bitmap, &tag) : nullptr;
    if (search) {
        titleText = QString::fromLatin1(title);
        table = QStringLiteral("<table border=\"0\" cellspacing=\"0\" cellpadding=\"2\">");
        do {
            const char *raw = FreeImage_TagToString(model, tag, nullptr);
            const QString original = QString::fromLatin1(raw ? raw : "");
            QString value = original;
            const char *keyText = FreeImage_GetTagKey(tag);
            const QString key = QString::fromLatin1(keyText ? keyText : "");
            if (key == QLatin1String("ExposureTime")) {
                value = ExposureTimeText(original, &m_fExposureTime);
            } else if (key == QLatin1String("XResolution") || key == QLatin1String("YResolution")) {
                int dpi = 0;
                // A text that is no resolution leaves the one before (300 at first).
                if (parseResolution(original, &dpi) && dpi > 0)
                    m_iSourceDPIValue = m_iDestDPIValue = dpi;
                if (MP_UI_GetShowExecuteKernelOutput()) {
                    std::printf("%s found: %s|%d\n", qPrintable(key), qPrintable(original), m_iSourceDPIValue);
                    std::fflush(stdout);
                }
            } else if (key == QLatin1String("ISOSpeedRatings") || key == QLatin1String("Tag 0x8832")) {
                m_iISOSpeedRatings = toIntOr(original, 0);
            } else if (key == QLatin1String("Make")) {
                m_strCameraMaker = original;
            } else if (key == QLatin1String("Model")) {
                m_strCameraModel = original;
            } else if (key == QLatin1String("DateTime")) {
                m_strDateTime = original;
            } else if (key == QLatin1String("DateTimeOriginal")) {
                m_strDateTimeOriginal = original;
            } else if (key == QLatin1String("GPSLatitudeRef")) {
                SetGPSData(original, QString(), QString(), QString());
            } else if (key == QLatin1String("GPSLongitudeRef")) {
                SetGPSData(QString(), original, QString(), QString());
            } else if (key == QLatin1String("GPSLatitude")) {
                SetGPSData(QString(), QString(), original, QString());
            } else if (key == QLatin1String("GPSLongitude")) {
                SetGPSData(QString(), QString(), QString(), original);
            }
            // Texts from the file are shown as text, never as markup.
            const char *description = FreeImage_GetTagDescription(tag);
            if (description)
                table += rowWithDescription.arg(key.toHtmlEscaped(), value.toHtmlEscaped(),
                                                QString::fromLatin1(description).toHtmlEscaped());
            else
                table += rowWithoutDescription.arg(key.toHtmlEscaped(), original.toHtmlEscaped());
        } while (FreeImage_FindNextMetadata(search, &tag));
        FreeImage_FindCloseMetadata(search);
        table += QStringLiteral("</table>");
    }
    m_mapExifTitles[(unsigned int)model] = titleText;
    m_mapExifTables[(unsigned int)model] = table;
}

qint64 CExposure::CaptureTimeFromText(const QString &text)
{
    QString t = text;
    t.replace(QLatin1Char(' '), QLatin1Char(':'));
    const QStringList fields = t.split(QLatin1Char(':'));
    // Read from the end: seconds, minutes, hours, day, month, year.
    auto field = [&fields](int fromEnd) {
        const qsizetype i = fields.size() - 1 - fromEnd;
        return i >= 0 ? toIntOr(fields[i], 0) : 0;
    };
    const int seconds = field(0), minutes = field(1), hours = field(2), day = field(3), month = field(4),
              year = field(5);
    if (year < 1980 || year > 2054 || month < 1 || month > 12)
        return -1;
    static const int monthDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    qint64 days = (qint64)(year - 1980) * 365;
    for (int y = 1980; y < year; ++y)
        if (y % 4 == 0)
            ++days;
    if (year % 4 == 0 && month >= 3)
        ++days;
    for (int m = 1; m < month; ++m)
        days += monthDays[m - 1];
    days += day - 1;
    return days * 86400 + (qint64)hours * 3600 + (qint64)minutes * 60 + seconds;
}

void CExposure::SetDateTime(FIBITMAP *bitmap)
{
    FITAG *tag = nullptr;
    if (!bitmap || !FreeImage_GetMetadata(FIMD_EXIF_MAIN, bitmap, "DateTime", &tag) || !tag) {
        m_iDateTime = -1;
        return;
    }
    const char *text = FreeImage_TagToString(FIMD_EXIF_MAIN, tag, nullptr);
    m_iDateTime = CaptureTimeFromText(QString::fromLatin1(text ? text : ""));
}

QString CExposure::GetGPSNSvalue() const { return decimalDegrees(m_strGPSLatitude); }
QString CExposure::GetGPSWEvalue() const { return decimalDegrees(m_strGPSLongitude); }

void CExposure::SetGPSData(const QString &latitudeRef, const QString &longitudeRef, const QString &latitude,
                           const QString &longitude)
{
    if (!latitudeRef.isEmpty())
        m_strGPSLatitudeRef = latitudeRef;
    if (!longitudeRef.isEmpty())
        m_strGPSLongitudeRef = longitudeRef;
    if (!latitude.isEmpty())
        m_strGPSLatitude = latitude;
    if (!longitude.isEmpty())
        m_strGPSLongitude = longitude;
}
