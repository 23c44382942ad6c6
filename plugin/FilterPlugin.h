// TavinorFilter's own logic: the record it keeps in the host's data handle,
// the selector dispatch and the operations of a Start run. Plain C++ without
// platform headers; the platform is reached through FilterSystem.
#ifndef TAVINOR_FILTER_PLUGIN_H
#define TAVINOR_FILTER_PLUGIN_H

#include "ConvertBuffer.h"
#include "FilterHost.h"

#include <cstdint>
#include <functional>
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
// Copies path into a path field; a path that does not fit is refused
// (the field is left empty), never cut.
bool StorePath(char (&field)[kPathCapacity], const std::string &path);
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

// The image files: opened (after closing one still open) into a descriptor field.
int16_t OpenImageFile(int32_t &file, const char *path, bool forWriting);
int16_t CloseImageFile(int32_t &file);

// Both directions of conversion: makes the direction's converter, checks it
// against the document's planes, runs begin (the header) and then tile for
// every tile of every row, asking the host's abort callback after each; the
// first failure ends it. The converter is deleted at the end.
int16_t ConvertImageByTiles(int direction, const std::function<int16_t(IConvertBuffer &, int32_t, int32_t)> &begin,
                            const std::function<int16_t(IConvertBuffer &, const STileRect &)> &tile);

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

// Hand-off file.
int16_t WriteLifFile();

// Starting the application and waiting for its end.
class FilterProcess;
class MessageSource;
// The folder of the application from plugin.ini, ending with a separator.
bool ReadApplicationPath(std::string &path);
// Starts the application with the hand-off file and, when wait is set, pumps
// the host's messages until it has ended. *applicationMayRun tells whether
// the application may still be running when this returns.
int16_t LaunchApplicationAndWait(const HostPlatformData *platform, const char *handOffPath, bool wait,
                                 bool *applicationMayRun);
// The wait loop: 0 when the process has ended, -30901 after a quit message
// (posted again for the host), -50 when the queue cannot be read.
int16_t WaitForApplication(MessageSource &source, FilterProcess &process);

// Result import.
int16_t OpenResultFile();
int16_t CloseResultFile();
int16_t ReadResultImage();
bool CreateImportConverter();
int16_t ReadPnmHeader(SPnmHeader &header);
int16_t ReadHeaderToken(char *buffer, size_t size);
int16_t ReadFileTile(const STileRect &rect, IConvertBuffer *converter);
int16_t ConvertFileTile(const STileRect &rect, IConvertBuffer *converter);
int16_t WriteTile(const STileRect &rect, IConvertBuffer *converter);

} // namespace TavinorFilter

#endif
