#include "ConvertBuffer.h"

#include <algorithm>
#include <cstdio>
#include <new>

namespace TavinorFilter {

uint32_t ChannelsOfFormat(int32_t format)
{
    Require(format != eFormatNone);
    if (format >= eFormatRGB8 && format <= eFormatRGB32)
        return 3;
    if (format >= eFormatGrey8 && format <= eFormatGrey32)
        return 1;
    return 0;
}

int DepthClassOfFormat(int32_t format)
{
    switch (format) {
    case eFormatRGB8:
    case eFormatGrey8:
        return 1;
    case eFormatRGB16:
    case eFormatGrey16:
        return 2;
    case eFormatRGB32:
    case eFormatGrey32:
        return 3;
    default:
        return 0;
    }
}

void ResetPnmHeader(SPnmHeader &header)
{
    std::memset(header.szMagic, 0, sizeof header.szMagic);
    header.nWidth = header.nHeight = header.nMaxValue = 0;
}

void MakePnmHeader(SPnmHeader &header, int32_t format, int32_t width, int32_t height)
{
    ResetPnmHeader(header);
    switch (format) {
    case eFormatRGB16:
    case eFormatGrey16:
        std::snprintf(header.szMagic, sizeof header.szMagic, "P6");
        header.nMaxValue = 65535;
        break;
    case eFormatRGB32:
    case eFormatGrey32:
        std::snprintf(header.szMagic, sizeof header.szMagic, "PF");
        header.nMaxValue = -1;
        break;
    case eFormatRGB8:
    case eFormatGrey8:
        std::snprintf(header.szMagic, sizeof header.szMagic, "P6");
        header.nMaxValue = 255;
        break;
    default:
        break;
    }
    header.nWidth = width;
    header.nHeight = height;
}

namespace {

int32_t LimitCoordinate(int64_t v)
{
    return (int32_t)std::min<int64_t>(v, 2147483647);
}

} // namespace

STileRect MakeTileRect(int64_t tile, int64_t tileWidth, int64_t imageWidth, int64_t row,
                       int64_t firstPlane, int64_t planes)
{
    STileRect r;
    r.nTop = LimitCoordinate(row);
    r.nBottom = LimitCoordinate(row + 1);
    r.nLeft = LimitCoordinate(tile * tileWidth);
    r.nRight = LimitCoordinate(std::min((tile + 1) * tileWidth, imageWidth));
    const int64_t lo = std::clamp<int64_t>(firstPlane, 0, 32767);
    r.nLoPlane = (int16_t)lo;
    r.nHiPlane = (int16_t)std::clamp<int64_t>(firstPlane + planes - 1, lo, 32767);
    return r;
}

int32_t GetTileWidth(const STileRect &rect)
{
    if ((int64_t)rect.nBottom - rect.nTop != 1)
        return 0;
    return rect.nRight - rect.nLeft;
}

IConvertBuffer *NewConverter(int32_t hostFormat, int direction)
{
    if (direction == eExport) {
        switch (hostFormat) {
        case eFormatRGB8:
        case eFormatGrey8:
            return new (std::nothrow) CConvertBuffer<unsigned short, unsigned char, eExport>(hostFormat, eFormatRGB16);
        case eFormatRGB16:
        case eFormatGrey16:
            return new (std::nothrow) CConvertBuffer<unsigned short, unsigned short, eExport>(hostFormat, eFormatRGB16);
        case eFormatRGB32:
        case eFormatGrey32:
            return new (std::nothrow) CConvertBuffer<float, float, eExport>(hostFormat, eFormatRGB32);
        default:
            return nullptr;
        }
    }
    switch (hostFormat) {
    case eFormatRGB8:
    case eFormatGrey8:
        return new (std::nothrow) CConvertBuffer<unsigned char, unsigned short, eImport>(eFormatRGB16, hostFormat);
    case eFormatRGB16:
    case eFormatGrey16:
        return new (std::nothrow) CConvertBuffer<unsigned short, unsigned short, eImport>(eFormatRGB16, hostFormat);
    case eFormatRGB32:
    case eFormatGrey32:
        return new (std::nothrow) CConvertBuffer<float, float, eImport>(eFormatRGB32, hostFormat);
    default:
        return nullptr;
    }
}

} // namespace TavinorFilter
