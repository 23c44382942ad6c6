// TavinorFilter's own logic: the record it keeps in the host's data handle,
// the selector dispatch and the operations of a Start run. Plain C++ without
// platform headers; the platform is reached through FilterSystem.
#ifndef TAVINOR_FILTER_PLUGIN_H
#define TAVINOR_FILTER_PLUGIN_H

#include "ConvertBuffer.h"
#include "FilterHost.h"

#include <cstdint>
#include <string>

namespace TavinorFilter {

// Result codes left in the host's result cell.
enum : int16_t {
    kNoErr = 0,
    kErrMissingData = -19,
    kErrWrite = -20,
    kErrOpen = -23,
    kErrGeneral = -50,
    kErrMemory = -108,
    kErrCancelled = -128,
    kErrPrecondition = eErrorPrecondition,
    kErrUnsupportedMode = -30201,
    kErrLaunch = -30901
};

// String resources of the library.
enum : int {
    kStringHostVersion = 16992
};

inline constexpr const char *kProductName = "Tavinor";
inline constexpr size_t kPathCapacity = 260; // a path is at most 259 bytes

// The plug-in's state, one per document in the host's data handle. A plain
// record: the handle's memory is the storage.
struct SPluginGlobals {
    int16_t *pResult;
    FilterRecord *pFilterRecord;
    int32_t nPluginType; // 1 filter, 0 export
    int32_t nExportFile;
    int32_t nResultFile;
    IConvertBuffer *pConverter;
    char szExportImagePath[kPathCapacity];
    char szResultImagePath[kPathCapacity];
    char szLifPath[kPathCapacity];
    // The temporary folder of the running Start, empty outside one.
    char szRunFolder[kPathCapacity];
};

void InitGlobalsFields(SPluginGlobals &globals);

// Makes a record current for operations run outside a host call (tests and
// benchmarks); the record before is restored at the end of the scope.
class ScopedGlobals {
public:
    explicit ScopedGlobals(SPluginGlobals &globals);
    ~ScopedGlobals();
    ScopedGlobals(const ScopedGlobals &) = delete;
    ScopedGlobals &operator=(const ScopedGlobals &) = delete;

private:
    SPluginGlobals *m_pPrevious;
};

// Dispatch.
void HandleSelector(int16_t selector, void *record, intptr_t *data, int16_t *result);
int16_t InitGlobalsRecord(FilterRecord *record, intptr_t *data, int16_t *result);
// The current record; raises EError when there is none or it has no filter record.
SPluginGlobals &RequireGlobals();
bool StoreResult(int16_t code);
int32_t GetHostFormat(const FilterRecord *record);
void DoPrepare();
void DoStart();
void DoFinish();
int16_t EndFilterRects();
int16_t ShowAboutBox(const AboutRecord *record);
std::string AboutText();
// The alert of a host without the advance-state callback.
void ShowHostVersionAlert();

// Coordinate bridge between 32-bit and 16-bit coordinates.
void SetInRect(const STileRect &rect);
void SetOutRect(const STileRect &rect);
void SetMaskRect(const STileRect &rect);
void GetImageSize(const FilterRecord *record, int32_t *height, int32_t *width);

// Temporary folder, names and paths.
bool MakePluginTempFolder(std::string &folder, bool clear);
void ClearFolder(const std::string &folder);
// Removes the running Start's folder with its files and forgets it.
void RemoveRunFolder();
std::string SanitizeFileName(const std::string &text);
std::string JoinPath(const std::string &folder, const std::string &name);
bool BuildExportFileName(std::string &name);
bool BuildResultFileName(std::string &name);
int16_t BuildExportImagePath();
int16_t BuildResultImagePath();

// Export.
int16_t OpenExportFile();
int16_t CloseExportFile();
int16_t WriteExportImage();
int16_t WritePnmHeader(const SPnmHeader &header);
bool CreateExportConverter();
void DeleteConverter();
// Asks the host for the tile as input and output (one advance-state call).
int16_t AdvanceToTile(const STileRect &rect);
int16_t ReadTile(const STileRect &rect, const void **data, int32_t *rowBytes);
int16_t ConvertTile(const void **data, uint64_t *bytes, uint32_t pixels);
int16_t WriteFileBytes(const void *data, uint64_t bytes);
int16_t TestAbort();

} // namespace TavinorFilter

#endif
