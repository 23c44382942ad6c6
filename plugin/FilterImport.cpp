// Reading the application's result back into the host document.
#include "FilterPlugin.h"
#include "FilterSystem.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace TavinorFilter {

namespace {

// A decimal integer as the header tokens hold it: leading white space and a
// sign allowed, reading stops at the first other character, no digits give 0.
int32_t ParseHeaderNumber(const char *text)
{
    const long long v = std::strtoll(text, nullptr, 10);
    if (v > 2147483647LL)
        return 2147483647;
    if (v < -2147483647LL - 1)
        return -2147483647 - 1;
    return (int32_t)v;
}

} // namespace

int16_t OpenResultFile()
{
    SPluginGlobals &g = RequireGlobals();
    return OpenImageFile(g.nResultFile, g.szResultImagePath, false);
}

int16_t CloseResultFile()
{
    return CloseImageFile(RequireGlobals().nResultFile);
}

bool CreateImportConverter()
{
    DeleteConverter();
    SPluginGlobals &g = RequireGlobals();
    g.pConverter = NewConverter(GetHostFormat(g.pFilterRecord), eImport);
    return g.pConverter != nullptr;
}

int16_t ReadHeaderToken(char *buffer, size_t size)
{
    Require(buffer != nullptr && size > 0);
    SPluginGlobals &g = RequireGlobals();
    std::memset(buffer, 0, size);
    for (size_t i = 0; i < size; ++i) {
        char c = 0;
        if (g.nResultFile == -1 || System().Read(g.nResultFile, &c, 1) != 1)
            continue; // the position stays zero
        if (c == ' ' || c == '\n') {
            buffer[i] = '\0';
            return kNoErr;
        }
        buffer[i] = c;
    }
    return kErrGeneral;
}

int16_t ReadPnmHeader(SPnmHeader &header)
{
    ResetPnmHeader(header);
    char token[33];
    int16_t code = ReadHeaderToken(token, sizeof token);
    if (code != kNoErr)
        return code;
    std::memcpy(header.szMagic, token, sizeof header.szMagic);
    header.szMagic[sizeof header.szMagic - 1] = '\0';
    if ((code = ReadHeaderToken(token, sizeof token)) != kNoErr)
        return code;
    header.nWidth = std::max(0, ParseHeaderNumber(token));
    if ((code = ReadHeaderToken(token, sizeof token)) != kNoErr)
        return code;
    header.nHeight = std::max(0, ParseHeaderNumber(token));
    if ((code = ReadHeaderToken(token, sizeof token)) != kNoErr)
        return code;
    header.nMaxValue = ParseHeaderNumber(token);
    return kNoErr;
}

int16_t ReadFileTile(const STileRect &rect, IConvertBuffer *converter)
{
    Require(converter != nullptr);
    SPluginGlobals &g = RequireGlobals();
    const uint64_t bytes = (uint64_t)converter->GetSrcBytesPerPixel() * (uint64_t)std::max(0, GetTileWidth(rect));
    if (bytes == 0 || bytes > converter->GetSrcBufferBytes())
        return kErrMissingData;
    if (g.nResultFile == -1 || System().Read(g.nResultFile, converter->GetSrcBuffer(), (int64_t)bytes) != (int64_t)bytes)
        return kErrMissingData;
    return kNoErr;
}

int16_t ConvertFileTile(const STileRect &rect, IConvertBuffer *converter)
{
    Require(converter != nullptr);
    return converter->Convert((uint32_t)std::max(0, GetTileWidth(rect))) ? kNoErr : kErrGeneral;
}

int16_t WriteTile(const STileRect &rect, IConvertBuffer *converter)
{
    Require(converter != nullptr);
    const uint64_t bytes = (uint64_t)converter->GetDstBytesPerPixel() * (uint64_t)std::max(0, GetTileWidth(rect));
    if (bytes == 0 || bytes > converter->GetDstBufferBytes())
        return kErrGeneral;
    const int16_t code = AdvanceToTile(rect);
    if (code != kNoErr)
        return code;
    const FilterRecord *record = RequireGlobals().pFilterRecord;
    // An output row narrower than the tile cannot take it: a failure, not a
    // silent success with nothing written.
    if (record->outRowBytes < 0 || (uint64_t)record->outRowBytes < bytes)
        return kErrGeneral;
    Require(record->outData != nullptr);
    std::memcpy(record->outData, converter->GetDstBuffer(), (size_t)bytes);
    return kNoErr;
}

int16_t ReadResultImage()
{
    return ConvertImageByTiles(
        eImport,
        [](IConvertBuffer &converter, int32_t width, int32_t height) -> int16_t {
            SPnmHeader header;
            int16_t code = ReadPnmHeader(header);
            if (code != kNoErr)
                return code;
            SPnmHeader expected;
            converter.GetSrcHeader(expected, width, height);
            if (std::strcmp(header.szMagic, expected.szMagic) != 0 || header.nWidth != expected.nWidth ||
                header.nHeight != expected.nHeight || header.nMaxValue != expected.nMaxValue)
                return kErrMissingData;
            // Every pixel must be there before the first tile reaches the
            // host, so a short result never leaves the document half written.
            const int32_t file = RequireGlobals().nResultFile;
            const int64_t position = System().Position(file);
            const int64_t length = System().Length(file);
            const int64_t needed = (int64_t)width * (int64_t)height * (int64_t)converter.GetSrcBytesPerPixel();
            if (position < 0 || length < 0 || length - position < needed)
                return kErrMissingData;
            return kNoErr;
        },
        [](IConvertBuffer &converter, const STileRect &rect) -> int16_t {
            int16_t code = ReadFileTile(rect, &converter);
            if (code == kNoErr)
                code = ConvertFileTile(rect, &converter);
            if (code == kNoErr)
                code = WriteTile(rect, &converter);
            return code;
        });
}

} // namespace TavinorFilter
