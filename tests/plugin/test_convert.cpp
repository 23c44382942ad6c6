// The pixel converters on their own: the per-sample conversions of every
// instance, the tile size, the refusals and broken preconditions, the file
// header and the tile rectangle.
#include "ConvertBuffer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

using namespace TavinorFilter;

namespace {

std::unique_ptr<IConvertBuffer> Ready(int32_t hostFormat, int direction)
{
    std::unique_ptr<IConvertBuffer> c(NewConverter(hostFormat, direction));
    EXPECT_TRUE(c && c->Init());
    return c;
}

// Converts one tile given as file bytes; the destination as raw bytes.
std::string Convert(IConvertBuffer &c, const std::string &source, uint32_t pixels)
{
    EXPECT_TRUE(c.SetSource(source.data(), source.size(), pixels));
    EXPECT_TRUE(c.Convert(pixels));
    const void *out = nullptr;
    uint64_t bytes = 0;
    EXPECT_TRUE(c.GetDestination(&out, &bytes, pixels));
    return std::string(static_cast<const char *>(out), (size_t)bytes);
}

template <typename T>
std::vector<T> As(const std::string &bytes)
{
    std::vector<T> v(bytes.size() / sizeof(T));
    std::memcpy(v.data(), bytes.data(), v.size() * sizeof(T));
    return v;
}

std::string Bytes(std::initializer_list<int> bytes)
{
    std::string s;
    for (int b : bytes)
        s += (char)b;
    return s;
}

template <typename T>
std::string Raw(std::initializer_list<T> values)
{
    std::string s(values.size() * sizeof(T), '\0');
    std::memcpy(s.data(), std::data(values), s.size());
    return s;
}

TEST(ConvertTest, EveryInstanceTakesTilesOfOneThousandPixels)
{
    for (int direction : {eExport, eImport}) {
        for (int32_t format = eFormatRGB8; format <= eFormatGrey32; ++format) {
            auto c = Ready(format, direction);
            EXPECT_EQ(c->GetMaxPixels(), 1000u);
            const uint32_t host = format <= eFormatRGB32 ? 3u : 1u;
            EXPECT_EQ(direction == eExport ? c->GetSrcChannels() : c->GetDstChannels(), host);
            EXPECT_EQ(direction == eExport ? c->GetDstChannels() : c->GetSrcChannels(), 3u);
        }
    }
    EXPECT_EQ(NewConverter(eFormatNone, eExport), nullptr);
    EXPECT_EQ(NewConverter(eFormatNone, eImport), nullptr);
}

TEST(ConvertTest, ImportOfSixteenBitSamplesScalesToTheHostRange)
{
    auto c = Ready(eFormatRGB16, eImport);
    EXPECT_EQ(As<uint16_t>(Convert(*c, Bytes({0xFF, 0xFF, 0x80, 0x00, 0x00, 0x01}), 1)),
              (std::vector<uint16_t>{32768, 16384, 0}));
}

TEST(ConvertTest, ImportForEightBitHostsTakesTheFirstByte)
{
    auto c = Ready(eFormatRGB8, eImport);
    EXPECT_EQ(As<uint8_t>(Convert(*c, Bytes({0x80, 0xFF, 0x00, 0xFF, 0xFF, 0x00}), 1)),
              (std::vector<uint8_t>{128, 0, 255}));
}

TEST(ConvertTest, ImportForGreyHostsAveragesWithRounding)
{
    auto grey16 = Ready(eFormatGrey16, eImport);
    EXPECT_EQ(As<uint16_t>(Convert(*grey16, Bytes({0xFF, 0xFF, 0, 0, 0, 0, 0x80, 0, 0x80, 0, 0x80, 0}), 2)),
              (std::vector<uint16_t>{10923, 16384}));

    auto grey8 = Ready(eFormatGrey8, eImport);
    EXPECT_EQ(As<uint8_t>(Convert(*grey8, Bytes({0xFF, 0, 0xFF, 0, 0, 0}), 1)), (std::vector<uint8_t>{170}));

    auto grey32 = Ready(eFormatGrey32, eImport);
    EXPECT_EQ(As<float>(Convert(*grey32, Raw<float>({3.0f, 0.0f, 0.0f, -3.0f, 0.0f, 0.0f, 0.3f, 0.6f, 0.9f}), 3)),
              (std::vector<float>{1.0f, 0.0f, (0.3f + 0.6f + 0.9f) * (1.0f / 3.0f)}));
}

TEST(ConvertTest, ExportConversionsAreExactInSinglePrecision)
{
    // Every 16-bit host value: truncation of v x 1.999969482421875 in float.
    auto c = Ready(eFormatGrey16, eExport);
    for (unsigned v = 0; v <= 32768; v += 1000) {
        const std::string out = Convert(*c, Raw<uint16_t>({(uint16_t)v}), 1);
        const unsigned expected = (unsigned)((float)v * 1.999969482421875f);
        EXPECT_EQ((unsigned char)out[0], expected >> 8) << v;
        EXPECT_EQ((unsigned char)out[1], expected & 0xFF) << v;
        EXPECT_EQ(out.substr(0, 2), out.substr(2, 2));
    }
    // Out-of-range host values are limited, never wrapped.
    EXPECT_EQ(Convert(*c, Raw<uint16_t>({65535}), 1), Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
}

TEST(ConvertTest, RefusalsAndBrokenPreconditions)
{
    auto c = Ready(eFormatRGB16, eExport);
    const std::vector<uint16_t> data(3000, 1);
    // Fewer bytes than the pixels need: refused.
    EXPECT_FALSE(c->SetSource(data.data(), 5, 1));
    EXPECT_THROW(c->SetSource(data.data(), 6000, 0), EError);
    EXPECT_THROW(c->SetSource(data.data(), 6000, 1001), EError);
    EXPECT_THROW(c->SetSource(nullptr, 6000, 1), EError);
    EXPECT_THROW(c->Convert(0), EError);
    EXPECT_THROW(c->Convert(1001), EError);

    std::unique_ptr<IConvertBuffer> fresh(NewConverter(eFormatRGB16, eExport));
    EXPECT_THROW(fresh->GetMaxPixels(), EError);
    EXPECT_THROW(fresh->SetSource(data.data(), 6000, 1), EError);
    EXPECT_THROW(fresh->Convert(1), EError);
}

TEST(ConvertTest, HeadersFollowTheFormatOfTheirSide)
{
    SPnmHeader h;
    MakePnmHeader(h, eFormatGrey16, 30, 20);
    EXPECT_STREQ(h.szMagic, "P6");
    EXPECT_EQ(h.nMaxValue, 65535);
    EXPECT_EQ(h.nWidth, 30);
    EXPECT_EQ(h.nHeight, 20);
    MakePnmHeader(h, eFormatRGB32, 1, 1);
    EXPECT_STREQ(h.szMagic, "PF");
    EXPECT_EQ(h.nMaxValue, -1);
    MakePnmHeader(h, eFormatRGB8, 1, 1);
    EXPECT_EQ(h.nMaxValue, 255);
    MakePnmHeader(h, 9, 1, 1);
    EXPECT_STREQ(h.szMagic, "");
    EXPECT_EQ(h.nMaxValue, 0);
}

TEST(ConvertTest, TileRectangleIsOneRowClippedToTheImage)
{
    const STileRect r = MakeTileRect(2, 1000, 2500, 7, 0, 3);
    EXPECT_EQ(r.nTop, 7);
    EXPECT_EQ(r.nBottom, 8);
    EXPECT_EQ(r.nLeft, 2000);
    EXPECT_EQ(r.nRight, 2500);
    EXPECT_EQ(r.nLoPlane, 0);
    EXPECT_EQ(r.nHiPlane, 2);
    EXPECT_EQ(GetTileWidth(r), 500);
    const STileRect far = MakeTileRect(3000000, 1000, 4000000000LL, 2147483647LL, 40000, 3);
    EXPECT_EQ(far.nLeft, 2147483647);
    EXPECT_EQ(far.nBottom, 2147483647);
    EXPECT_EQ(far.nLoPlane, 32767);
    EXPECT_EQ(far.nHiPlane, 32767);
    EXPECT_EQ(GetTileWidth(far), 0);
}

} // namespace
