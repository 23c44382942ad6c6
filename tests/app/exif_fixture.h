// Builds small JPEG files with a chosen EXIF block for the loading and
// metadata tests: FreeImage writes the picture, and an APP1 segment made
// here (a little-endian TIFF structure) is put right behind the SOI marker.
#ifndef TAVINOR_TESTS_EXIF_FIXTURE_H
#define TAVINOR_TESTS_EXIF_FIXTURE_H

#include <FreeImage.h>

#include <QByteArray>
#include <QFile>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace ExifFixture {

struct Tag {
    uint16_t id;
    uint16_t type;              // 2 ASCII, 3 SHORT, 4 LONG, 5 RATIONAL
    std::vector<uint32_t> nums; // SHORT/LONG values, or numerator/denominator pairs
    std::string text;           // ASCII value (without the terminating zero)
};

inline Tag ascii(uint16_t id, const std::string &s) { return {id, 2, {}, s}; }
inline Tag shortTag(uint16_t id, uint16_t v) { return {id, 3, {v}, {}}; }
inline Tag rational(uint16_t id, std::vector<uint32_t> pairs) { return {id, 5, std::move(pairs), {}}; }

struct Exif {
    std::vector<Tag> main;     // IFD0
    std::vector<Tag> advanced; // the EXIF sub-IFD
    std::vector<Tag> gps;      // the GPS sub-IFD
};

namespace detail {

inline void put16(QByteArray &b, int at, uint16_t v)
{
    b[at] = char(v & 0xFF);
    b[at + 1] = char(v >> 8);
}
inline void put32(QByteArray &b, int at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = char((v >> (8 * i)) & 0xFF);
}

inline QByteArray valueBytes(const Tag &t, uint32_t &count)
{
    QByteArray v;
    if (t.type == 2) {
        v = QByteArray::fromStdString(t.text);
        v.append('\0');
        count = uint32_t(v.size());
    } else if (t.type == 3) {
        for (uint32_t n : t.nums) {
            v.append(char(n & 0xFF));
            v.append(char(n >> 8));
        }
        count = uint32_t(t.nums.size());
    } else {
        for (uint32_t n : t.nums)
            for (int i = 0; i < 4; ++i)
                v.append(char((n >> (8 * i)) & 0xFF));
        count = t.type == 5 ? uint32_t(t.nums.size() / 2) : uint32_t(t.nums.size());
    }
    return v;
}

// Appends one IFD (entries sorted by the caller) at the end of tiff; returns
// its offset. Values longer than four bytes follow the IFD.
inline uint32_t writeIfd(QByteArray &tiff, std::vector<Tag> tags)
{
    const uint32_t start = uint32_t(tiff.size());
    const int n = int(tags.size());
    tiff.append(QByteArray(2 + 12 * n + 4, '\0'));
    put16(tiff, int(start), uint16_t(n));
    for (int i = 0; i < n; ++i) {
        uint32_t count = 0;
        const QByteArray v = valueBytes(tags[i], count);
        const int e = int(start) + 2 + 12 * i;
        put16(tiff, e, tags[i].id);
        put16(tiff, e + 2, tags[i].type);
        put32(tiff, e + 4, count);
        if (v.size() <= 4) {
            for (int k = 0; k < v.size(); ++k)
                tiff[e + 8 + k] = v[k];
        } else {
            if (tiff.size() % 2)
                tiff.append('\0');
            put32(tiff, e + 8, uint32_t(tiff.size()));
            tiff.append(v);
        }
    }
    return start;
}

} // namespace detail

// The TIFF structure of an EXIF block (without the "Exif\0\0" header).
inline QByteArray tiffBlock(const Exif &exif)
{
    using namespace detail;
    QByteArray tiff("II*\0\x08\0\0\0", 8);
    std::vector<Tag> main = exif.main;
    // Pointers to the sub-IFDs, patched once those are written.
    if (!exif.advanced.empty())
        main.push_back({0x8769, 4, {0}, {}});
    if (!exif.gps.empty())
        main.push_back({0x8825, 4, {0}, {}});
    std::sort(main.begin(), main.end(), [](const Tag &a, const Tag &b) { return a.id < b.id; });
    const uint32_t ifd0 = writeIfd(tiff, main);
    auto patch = [&](uint16_t id, uint32_t offset) {
        const int n = int(uint8_t(tiff[ifd0])) | int(uint8_t(tiff[ifd0 + 1])) << 8;
        for (int i = 0; i < n; ++i) {
            const int e = int(ifd0) + 2 + 12 * i;
            if ((int(uint8_t(tiff[e])) | int(uint8_t(tiff[e + 1])) << 8) == id)
                put32(tiff, e + 8, offset);
        }
    };
    if (!exif.advanced.empty()) {
        auto adv = exif.advanced;
        std::sort(adv.begin(), adv.end(), [](const Tag &a, const Tag &b) { return a.id < b.id; });
        patch(0x8769, writeIfd(tiff, adv));
    }
    if (!exif.gps.empty()) {
        auto gps = exif.gps;
        std::sort(gps.begin(), gps.end(), [](const Tag &a, const Tag &b) { return a.id < b.id; });
        patch(0x8825, writeIfd(tiff, gps));
    }
    return tiff;
}

// Writes the bitmap as a JPEG to path and puts the EXIF block into it.
inline bool writeJpegWithExif(FIBITMAP *bitmap, const QString &path, const Exif &exif, int quality = 95)
{
    const QByteArray name = QFile::encodeName(path);
    if (!FreeImage_Save(FIF_JPEG, bitmap, name.constData(), quality))
        return false;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QByteArray jpeg = f.readAll();
    f.close();
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiffBlock(exif);
    QByteArray app1("\xFF\xE1", 2);
    const int len = int(payload.size()) + 2;
    app1.append(char(len >> 8));
    app1.append(char(len & 0xFF));
    app1.append(payload);
    jpeg.insert(2, app1);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return f.write(jpeg) == jpeg.size();
}

} // namespace ExifFixture

#endif
