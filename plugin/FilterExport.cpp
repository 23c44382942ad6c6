// The run's temporary folder, the exchange file names and the export of the
// host image into the exchange file, tile by tile.
#include "FilterPlugin.h"
#include "FilterSystem.h"

#include <cstdio>
#include <cstring>
#include <functional>

namespace TavinorFilter {

namespace {

bool BuildFileName(std::string &name, bool result)
{
    const FilterRecord *record = RequireGlobals().pFilterRecord;
    name = SanitizeFileName(kProductName);
    if (result)
        name += "_Processed";
    name += ".";
    switch (DepthClassOfFormat(GetHostFormat(record))) {
    case 1:
    case 2:
        name += "ppm";
        break;
    case 3:
        name += "pfm";
        break;
    default:
        name.clear();
        break;
    }
    return !name.empty();
}

int16_t BuildImagePath(char (&field)[kPathCapacity], bool result)
{
    std::memset(field, 0, sizeof field);
    std::string folder;
    std::string name;
    if (!MakePluginTempFolder(folder, true) || !BuildFileName(name, result))
        return kErrGeneral;
    if (!StorePath(field, JoinPath(folder, name)))
        return kErrGeneral;
    return kNoErr;
}

} // namespace

bool StorePath(char (&field)[kPathCapacity], const std::string &path)
{
    std::memset(field, 0, sizeof field);
    if (path.size() >= kPathCapacity || path.find('\0') != std::string::npos)
        return false;
    std::memcpy(field, path.data(), path.size());
    return true;
}

bool MakePluginTempFolder(std::string &folder, bool clear)
{
    folder.clear();
    SPluginGlobals &g = RequireGlobals();
    if (g.szRunFolder[0] != '\0') {
        std::string run = g.szRunFolder;
        if (!System().IsFolder(run))
            return false;
        if (clear)
            ClearFolder(run);
        folder = run;
        return true;
    }
    std::string temp;
    if (!System().TempPath(temp) || temp.empty() || temp.size() >= kPathCapacity)
        return false;
    std::string created;
    if (!System().CreateRunFolder(temp, created))
        return false;
    if (!StorePath(g.szRunFolder, created)) {
        System().RemoveFolder(created);
        return false;
    }
    folder = created;
    return true;
}

void ClearFolder(const std::string &folder)
{
    Require(!folder.empty());
    std::vector<std::string> names;
    if (!System().ListFiles(folder, names))
        return;
    for (const std::string &name : names)
        System().RemoveFile(JoinPath(folder, name));
}

void RemoveRunFolder()
{
    SPluginGlobals &g = RequireGlobals();
    if (g.szRunFolder[0] == '\0')
        return;
    const std::string folder = g.szRunFolder;
    std::memset(g.szRunFolder, 0, sizeof g.szRunFolder);
    ClearFolder(folder);
    System().RemoveFolder(folder);
}

std::string SanitizeFileName(const std::string &text)
{
    static const char allowed[] = "aAbBcCdDeEfFgGhHiIjJkKlLmMnNoOpPqQrRsStTuUvVwWxXyYzZ0123456789+-()_";
    std::string out = text;
    for (char &c : out) {
        if (c == '\0' || std::strchr(allowed, c) == nullptr)
            c = '_';
    }
    return out;
}

std::string JoinPath(const std::string &folder, const std::string &name)
{
    std::string path = folder;
    if (!path.empty() && path.back() != kPathSeparator)
        path += kPathSeparator;
    path += name;
    return path;
}

bool BuildExportFileName(std::string &name)
{
    return BuildFileName(name, false);
}

bool BuildResultFileName(std::string &name)
{
    return BuildFileName(name, true);
}

int16_t BuildExportImagePath()
{
    return BuildImagePath(RequireGlobals().szExportImagePath, false);
}

int16_t BuildResultImagePath()
{
    return BuildImagePath(RequireGlobals().szResultImagePath, true);
}

int16_t OpenImageFile(int32_t &file, const char *path, bool forWriting)
{
    if (file != -1) {
        const bool closed = System().Close(file);
        file = -1;
        if (!closed)
            return kErrOpen;
    }
    Require(path != nullptr && path[0] != '\0');
    const int32_t opened = forWriting ? System().OpenForWriting(path) : System().OpenForReading(path);
    if (opened < 0)
        return kErrOpen;
    file = opened;
    return kNoErr;
}

int16_t CloseImageFile(int32_t &file)
{
    if (file == -1)
        return kNoErr;
    const bool closed = System().Close(file);
    file = -1;
    return closed ? kNoErr : kErrGeneral;
}

int16_t OpenExportFile()
{
    SPluginGlobals &g = RequireGlobals();
    return OpenImageFile(g.nExportFile, g.szExportImagePath, true);
}

int16_t CloseExportFile()
{
    return CloseImageFile(RequireGlobals().nExportFile);
}

int16_t WriteFileBytes(const void *data, uint64_t bytes)
{
    SPluginGlobals &g = RequireGlobals();
    if (g.nExportFile == -1)
        return kErrWrite;
    const int64_t written = System().Write(g.nExportFile, data, (int64_t)bytes);
    return written >= 0 && (uint64_t)written == bytes ? kNoErr : kErrWrite;
}

int16_t WritePnmHeader(const SPnmHeader &header)
{
    SPluginGlobals &g = RequireGlobals();
    if (!g.pConverter)
        return kErrGeneral;
    for (int line = 0; line < 4; ++line) {
        char text[33] = {};
        int length = 0;
        switch (line) {
        case 0: length = std::snprintf(text, sizeof text, "%s", header.szMagic); break;
        case 1: length = std::snprintf(text, sizeof text, "%i", (int)header.nWidth); break;
        case 2: length = std::snprintf(text, sizeof text, "%i", (int)header.nHeight); break;
        default: length = std::snprintf(text, sizeof text, "%i", (int)header.nMaxValue); break;
        }
        if (length < 0 || length >= 32)
            return kErrGeneral;
        text[length] = '\n';
        const int16_t code = WriteFileBytes(text, (uint64_t)length + 1);
        if (code != kNoErr)
            return code;
    }
    return kNoErr;
}

void DeleteConverter()
{
    SPluginGlobals &g = RequireGlobals();
    delete g.pConverter;
    g.pConverter = nullptr;
}

bool CreateExportConverter()
{
    DeleteConverter();
    SPluginGlobals &g = RequireGlobals();
    g.pConverter = NewConverter(GetHostFormat(g.pFilterRecord), eExport);
    return g.pConverter != nullptr;
}

int16_t AdvanceToTile(const STileRect &rect)
{
    FilterRecord *record = RequireGlobals().pFilterRecord;
    if (!record->advanceState) {
        ShowHostVersionAlert();
        return kErrGeneral;
    }
    record->inputRate = kHostFixedOne;
    record->maskRate = kHostFixedOne;
    SetInRect(rect);
    record->inLoPlane = rect.nLoPlane;
    record->inHiPlane = rect.nHiPlane;
    SetOutRect(rect);
    record->outLoPlane = rect.nLoPlane;
    record->outHiPlane = rect.nHiPlane;
    return record->advanceState();
}

int16_t ReadTile(const STileRect &rect, const void **data, int32_t *rowBytes)
{
    Require(data != nullptr && rowBytes != nullptr);
    *data = nullptr;
    *rowBytes = 0;
    const int16_t code = AdvanceToTile(rect);
    if (code != kNoErr)
        return code;
    const FilterRecord *record = RequireGlobals().pFilterRecord;
    *data = record->inData;
    *rowBytes = record->inRowBytes;
    return kNoErr;
}

int16_t ConvertTile(const void **data, uint64_t *bytes, uint32_t pixels)
{
    Require(data != nullptr && *data != nullptr && bytes != nullptr && pixels != 0);
    IConvertBuffer *converter = RequireGlobals().pConverter;
    Require(converter != nullptr);
    if (!converter->SetSource(*data, *bytes, pixels) || !converter->Convert(pixels) ||
        !converter->GetDestination(data, bytes, pixels))
        return kErrGeneral;
    return kNoErr;
}

int16_t TestAbort()
{
    const FilterRecord *record = RequireGlobals().pFilterRecord;
    if (record->abortProc && record->abortProc())
        return kErrCancelled;
    return kNoErr;
}

int16_t ConvertImageByTiles(int direction, const std::function<int16_t(IConvertBuffer &, int32_t, int32_t)> &begin,
                            const std::function<int16_t(IConvertBuffer &, const STileRect &)> &tile)
{
    SPluginGlobals &g = RequireGlobals();
    const FilterRecord *record = g.pFilterRecord;
    if (!(direction == eExport ? CreateExportConverter() : CreateImportConverter()))
        return kErrGeneral;
    IConvertBuffer *converter = g.pConverter;
    int16_t code = kNoErr;
    do {
        if (!converter->Init()) {
            code = kErrGeneral;
            break;
        }
        // The host side's channels must be the document's planes or its layer planes.
        const uint32_t tileWidth = converter->GetMaxPixels();
        const int32_t channels =
            (int32_t)(direction == eExport ? converter->GetSrcChannels() : converter->GetDstChannels());
        const int16_t layerPlanes = direction == eExport ? record->outLayerPlanes : record->inLayerPlanes;
        if (tileWidth == 0 || (channels != record->planes && channels != layerPlanes)) {
            code = kErrGeneral;
            break;
        }
        int32_t height = 0;
        int32_t width = 0;
        GetImageSize(record, &height, &width);
        const int64_t tiles = width / tileWidth + (width % tileWidth != 0 ? 1 : 0);

        code = begin(*converter, width, height);
        for (int64_t row = 0; row < height && code == kNoErr; ++row) {
            for (int64_t t = 0; t < tiles && code == kNoErr; ++t) {
                code = tile(*converter, MakeTileRect(t, tileWidth, width, row, 0, channels));
                if (code == kNoErr)
                    code = TestAbort();
            }
        }
    } while (false);
    DeleteConverter();
    return code;
}

int16_t WriteExportImage()
{
    return ConvertImageByTiles(
        eExport,
        [](IConvertBuffer &converter, int32_t width, int32_t height) -> int16_t {
            SPnmHeader header;
            converter.GetDstHeader(header, width, height);
            return WritePnmHeader(header);
        },
        [](IConvertBuffer &, const STileRect &rect) -> int16_t {
            const void *data = nullptr;
            int32_t rowBytes = 0;
            int16_t code = ReadTile(rect, &data, &rowBytes);
            uint64_t bytes = rowBytes > 0 ? (uint64_t)rowBytes : 0;
            if (code == kNoErr)
                code = ConvertTile(&data, &bytes, (uint32_t)GetTileWidth(rect));
            if (code == kNoErr)
                code = WriteFileBytes(data, bytes);
            return code;
        });
}

} // namespace TavinorFilter
