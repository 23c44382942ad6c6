#include "testdng.h"

#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <vector>

namespace TestDng {

namespace {

enum EType : quint16 { eBYTE = 1, eASCII = 2, eSHORT = 3, eLONG = 4, eRATIONAL = 5, eSRATIONAL = 10 };

struct SEntry {
    quint16 tag;
    quint16 type;
    quint32 count;
    QByteArray value; // little-endian bytes of all values
};

// Little-endian bytes of the values, each of the type's size.
template <typename T>
QByteArray littleEndian(std::initializer_list<T> values)
{
    QByteArray bytes;
    for (T v : values) {
        char b[sizeof(T)];
        qToLittleEndian(v, b);
        bytes.append(b, sizeof(T));
    }
    return bytes;
}

QByteArray shorts(std::initializer_list<quint16> values) { return littleEndian(values); }
QByteArray longs(std::initializer_list<quint32> values) { return littleEndian(values); }

// Signed rationals with the denominator 10^7.
QByteArray srationals(std::initializer_list<double> values)
{
    QByteArray bytes;
    for (double v : values) {
        char b[8];
        qToLittleEndian(qint32(std::lround(v * 1e7)), b);
        qToLittleEndian(qint32(10000000), b + 4);
        bytes.append(b, 8);
    }
    return bytes;
}

SEntry ascii(quint16 tag, const char *text)
{
    QByteArray bytes(text);
    bytes.append('\0');
    return {tag, eASCII, quint32(bytes.size()), bytes};
}

int typeSize(quint16 type)
{
    switch (type) {
    case eSHORT: return 2;
    case eLONG: return 4;
    case eRATIONAL:
    case eSRATIONAL: return 8;
    default: return 1;
    }
}

} // namespace

QByteArray make(int width, int height, const Scene &scene)
{
    // The samples: red at even rows and columns, blue at odd ones, green between.
    QByteArray samples;
    samples.reserve(width * height * 2);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::array<quint16, 3> rgb = scene(x, y);
            const int channel = (y % 2 == 0) ? (x % 2 == 0 ? 0 : 1) : (x % 2 == 0 ? 1 : 2);
            samples.append(shorts({rgb[size_t(channel)]}));
        }

    // XYZ to linear sRGB (D65): the sensor's colours are those of sRGB.
    const QByteArray colorMatrix = srationals({3.2404542, -1.5371385, -0.4985314, -0.9692660, 1.8760108, 0.0415560,
                                               0.0556434, -0.2040259, 1.0572252});
    QByteArray neutral;
    for (int i = 0; i < 3; ++i)
        neutral.append(longs({1, 1}));

    const quint32 dataOffset = 8; // the samples right after the header
    std::vector<SEntry> entries = {
        {254, eLONG, 1, longs({0})},                            // NewSubFileType: the main image
        {256, eLONG, 1, longs({quint32(width)})},               // ImageWidth
        {257, eLONG, 1, longs({quint32(height)})},              // ImageLength
        {258, eSHORT, 1, shorts({16})},                         // BitsPerSample
        {259, eSHORT, 1, shorts({1})},                          // Compression: none
        {262, eSHORT, 1, shorts({32803})},                      // PhotometricInterpretation: CFA
        ascii(271, "Tavinor"),                                  // Make
        ascii(272, "Test Sensor"),                              // Model
        {273, eLONG, 1, longs({dataOffset})},                   // StripOffsets
        {274, eSHORT, 1, shorts({1})},                          // Orientation
        {277, eSHORT, 1, shorts({1})},                          // SamplesPerPixel
        {278, eLONG, 1, longs({quint32(height)})},              // RowsPerStrip
        {279, eLONG, 1, longs({quint32(samples.size())})},      // StripByteCounts
        {284, eSHORT, 1, shorts({1})},                          // PlanarConfiguration
        {33421, eSHORT, 2, shorts({2, 2})},                     // CFARepeatPatternDim
        {33422, eBYTE, 4, QByteArray("\x00\x01\x01\x02", 4)},   // CFAPattern: R G / G B
        {50706, eBYTE, 4, QByteArray("\x01\x04\x00\x00", 4)},   // DNGVersion 1.4
        {50707, eBYTE, 4, QByteArray("\x01\x01\x00\x00", 4)},   // DNGBackwardVersion 1.1
        ascii(50708, "Tavinor Test Sensor"),                    // UniqueCameraModel
        {50710, eBYTE, 3, QByteArray("\x00\x01\x02", 3)},       // CFAPlaneColor
        {50711, eSHORT, 1, shorts({1})},                        // CFALayout: rectangular
        {50714, eLONG, 1, longs({0})},                          // BlackLevel
        {50717, eLONG, 1, longs({65535})},                      // WhiteLevel
        {50721, eSRATIONAL, 9, colorMatrix},                    // ColorMatrix1
        {50728, eRATIONAL, 3, neutral},                         // AsShotNeutral
        {50778, eSHORT, 1, shorts({21})},                       // CalibrationIlluminant1: D65
    };
    std::sort(entries.begin(), entries.end(), [](const SEntry &a, const SEntry &b) { return a.tag < b.tag; });

    // Header, samples, the directory, then the values that do not fit an entry.
    const quint32 ifdOffset = dataOffset + quint32(samples.size()) + (samples.size() % 2);
    const quint32 ifdSize = 2 + quint32(entries.size()) * 12 + 4;
    quint32 extraOffset = ifdOffset + ifdSize;
    QByteArray file("II*\0", 4);
    file.append(longs({ifdOffset}));
    file.append(samples);
    if (samples.size() % 2)
        file.append('\0');
    QByteArray directory = shorts({quint16(entries.size())});
    QByteArray extra;
    for (const SEntry &e : entries) {
        directory.append(shorts({e.tag, e.type}));
        directory.append(longs({e.count}));
        const int size = typeSize(e.type) * int(e.count);
        if (size <= 4) {
            QByteArray inline_ = e.value;
            inline_.resize(4, '\0');
            directory.append(inline_);
        } else {
            directory.append(longs({extraOffset + quint32(extra.size())}));
            extra.append(e.value);
            if (extra.size() % 2)
                extra.append('\0');
        }
    }
    directory.append(longs({0})); // no further directory
    file.append(directory);
    file.append(extra);
    return file;
}

bool write(const QString &path, int width, int height, const Scene &scene)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray bytes = make(width, height, scene);
    return file.write(bytes) == bytes.size() && file.flush();
}

QByteArray withTagValue(QByteArray file, quint16 tag, quint32 value)
{
    if (file.size() < 8)
        return file;
    const quint32 directory = qFromLittleEndian<quint32>(file.constData() + 4);
    if (directory + 2 > quint32(file.size()))
        return file;
    const quint16 count = qFromLittleEndian<quint16>(file.constData() + directory);
    for (quint16 i = 0; i < count; ++i) {
        const quint32 entry = directory + 2 + quint32(i) * 12;
        if (entry + 12 > quint32(file.size()))
            break;
        if (qFromLittleEndian<quint16>(file.constData() + entry) != tag)
            continue;
        const quint16 type = qFromLittleEndian<quint16>(file.constData() + entry + 2);
        if (type == eSHORT)
            qToLittleEndian(quint16(value), file.data() + entry + 8);
        else if (type == eLONG)
            qToLittleEndian(value, file.data() + entry + 8);
    }
    return file;
}

} // namespace TestDng
