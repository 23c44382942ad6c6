// Entry, selector dispatch, the globals record and the selector handlers.
#include "FilterPlugin.h"
#include "FilterSystem.h"

#include <cstring>
#include <new>

namespace TavinorFilter {

namespace {

// State of the one call in progress; the host calls one selector at a time.
SPluginGlobals *g_pGlobals = nullptr;
void *g_pBasicSuite = nullptr;
bool g_bGlobalsObtained = false;

void ForgetCallState()
{
    g_pGlobals = nullptr;
    g_pBasicSuite = nullptr;
    g_bGlobalsObtained = false;
}

bool HostHandlesUsable(const FilterRecord *record)
{
    const HostHandleProcs *procs = record->handleProcs;
    return procs && procs->handleProcVersion == 1 && procs->numHandleProcs >= 8 && procs->newProc &&
           procs->disposeProc && procs->getSizeProc && procs->setSizeProc && procs->lockProc &&
           procs->unlockProc;
}

HostHandle NewHandle(const FilterRecord *record, int32_t size)
{
    if (HostHandlesUsable(record))
        return record->handleProcs->newProc(size);
    return System().NewMemoryHandle(size);
}

void *LockHandle(const FilterRecord *record, HostHandle handle)
{
    if (HostHandlesUsable(record))
        return record->handleProcs->lockProc(handle, 1);
    return System().LockMemoryHandle(handle);
}

void UnlockHandle(const FilterRecord *record, HostHandle handle)
{
    if (HostHandlesUsable(record))
        record->handleProcs->unlockProc(handle);
    else
        System().UnlockMemoryHandle(handle);
}

void DisposeHandle(const FilterRecord *record, HostHandle handle)
{
    if (HostHandlesUsable(record))
        record->handleProcs->disposeProc(handle);
    else
        System().DisposeMemoryHandle(handle);
}

bool Using32BitCoordinates(const FilterRecord *record)
{
    return record->bigDocumentData && record->bigDocumentData->PluginUsing32BitCoordinates;
}

// After a failure that ends the call: nothing stays open or allocated.
void CleanUpAfterFailure()
{
    SPluginGlobals *g = g_pGlobals;
    if (!g)
        return;
    if (g->nResultFile != -1) {
        System().Close(g->nResultFile);
        g->nResultFile = -1;
    }
    if (g->nExportFile != -1) {
        System().Close(g->nExportFile);
        g->nExportFile = -1;
    }
    delete g->pConverter;
    g->pConverter = nullptr;
    EndFilterRects();
    try {
        RemoveRunFolder();
    } catch (...) {
        // The folder stays; it holds nothing of the host's.
    }
}

} // namespace

void InitGlobalsFields(SPluginGlobals &g)
{
    g.nPluginType = 1;
    g.nExportFile = -1;
    g.nResultFile = -1;
    g.pConverter = nullptr;
    std::memset(g.szExportImagePath, 0, sizeof g.szExportImagePath);
    std::memset(g.szResultImagePath, 0, sizeof g.szResultImagePath);
    std::memset(g.szLifPath, 0, sizeof g.szLifPath);
    std::memset(g.szRunFolder, 0, sizeof g.szRunFolder);
}

ScopedGlobals::ScopedGlobals(SPluginGlobals &globals) : m_pPrevious(g_pGlobals)
{
    g_pGlobals = &globals;
}

ScopedGlobals::~ScopedGlobals()
{
    g_pGlobals = m_pPrevious;
}

SPluginGlobals &RequireGlobals()
{
    Require(g_pGlobals != nullptr && g_pGlobals->pFilterRecord != nullptr);
    return *g_pGlobals;
}

bool StoreResult(int16_t code)
{
    if (code == kNoErr)
        return true;
    SPluginGlobals &g = RequireGlobals();
    if (g.pResult && *g.pResult == kNoErr)
        *g.pResult = code;
    return false;
}

int32_t GetHostFormat(const FilterRecord *record)
{
    Require(record != nullptr);
    const int16_t mode = record->imageMode;
    const bool rgb = (mode == kModeRGB || mode == kModeRGB48 || mode == kModeRGB96) && record->planes >= 3;
    const bool grey = (mode == kModeGrayScale || mode == kModeGray16 || mode == kModeGray32) && record->planes >= 1;
    if (rgb) {
        switch (record->depth) {
        case 8: return eFormatRGB8;
        case 16: return eFormatRGB16;
        case 32: return eFormatRGB32;
        default: return eFormatNone;
        }
    }
    if (grey) {
        switch (record->depth) {
        case 8: return eFormatGrey8;
        case 16: return eFormatGrey16;
        case 32: return eFormatGrey32;
        default: return eFormatNone;
        }
    }
    return eFormatNone;
}

int16_t InitGlobalsRecord(FilterRecord *record, intptr_t *data, int16_t *result)
{
    SPluginGlobals *g = nullptr;
    if (*data != 0)
        g = static_cast<SPluginGlobals *>(LockHandle(record, reinterpret_cast<HostHandle>(*data)));
    if (g) {
        g->pResult = result;
        *result = kNoErr;
        g->pFilterRecord = record;
    } else {
        HostHandle handle = NewHandle(record, (int32_t)sizeof(SPluginGlobals));
        if (!handle)
            return kErrMemory;
        g = static_cast<SPluginGlobals *>(LockHandle(record, handle));
        if (!g) {
            DisposeHandle(record, handle);
            return kErrMemory;
        }
        g->pResult = result;
        *result = kNoErr;
        g->pFilterRecord = record;
        InitGlobalsFields(*g);
        *data = reinterpret_cast<intptr_t>(handle);
    }
    g_pGlobals = g;
    g_bGlobalsObtained = true;
    return kNoErr;
}

void HandleSelector(int16_t selector, void *record, intptr_t *data, int16_t *result)
{
    if (!record || !data || !result)
        return;
    ForgetCallState();
    FilterRecord *filterRecord = nullptr;
    try {
        if (selector == kSelectorAbout) {
            const AboutRecord *about = static_cast<const AboutRecord *>(record);
            g_pBasicSuite = about->sSPBasic;
            *result = ShowAboutBox(about);
        } else {
            filterRecord = static_cast<FilterRecord *>(record);
            g_pBasicSuite = filterRecord->sSPBasic;
            *result = InitGlobalsRecord(filterRecord, data, result);
            if (*result == kNoErr) {
                switch (selector) {
                case kSelectorPrepare: DoPrepare(); break;
                case kSelectorStart: DoStart(); break;
                case kSelectorContinue:
                case kSelectorFinish: DoFinish(); break;
                default: break;
                }
            }
        }
    } catch (EError error) {
        CleanUpAfterFailure();
        *result = error;
    } catch (const std::bad_alloc &) {
        CleanUpAfterFailure();
        *result = kErrMemory;
    } catch (...) {
        CleanUpAfterFailure();
        *result = kErrGeneral;
    }
    if (filterRecord) {
        if (g_bGlobalsObtained && *data != 0)
            UnlockHandle(filterRecord, reinterpret_cast<HostHandle>(*data));
        if (filterRecord->parameters)
            UnlockHandle(filterRecord, filterRecord->parameters);
    }
    ForgetCallState();
}

void DoPrepare()
{
    SPluginGlobals &g = RequireGlobals();
    FilterRecord *record = g.pFilterRecord;
    if (!record->bigDocumentData) {
        StoreResult(kErrGeneral);
        return;
    }
    if (GetHostFormat(record) == eFormatNone) {
        StoreResult(kErrUnsupportedMode);
        return;
    }
    record->bufferSpace = 0;
    record->bigDocumentData->PluginUsing32BitCoordinates = 1;
}

void DoStart()
{
    SPluginGlobals &g = RequireGlobals();
    // Every Start works in a folder of its own, made by the first path builder.
    std::memset(g.szRunFolder, 0, sizeof g.szRunFolder);
    bool applicationMayRun = false;
    do {
        if (!StoreResult(BuildExportImagePath()))
            break;
        if (!StoreResult(BuildResultImagePath()))
            break;
        if (!StoreResult(OpenExportFile()))
            break;
        bool handedOff = StoreResult(WriteExportImage());
        if (handedOff)
            handedOff = StoreResult(WriteLifFile());
        if (!StoreResult(CloseExportFile()))
            break;
        if (!handedOff)
            break;
        if (!StoreResult(LaunchApplicationAndWait(g.pFilterRecord->platformData, g.szLifPath, true,
                                                  &applicationMayRun)))
            break;
        // No result: the user left the application without sending one back.
        if (OpenResultFile() != kNoErr)
            break;
        StoreResult(ReadResultImage());
        StoreResult(CloseResultFile());
    } while (false);
    StoreResult(EndFilterRects());
    // The folder goes with the run, unless the application may still use it.
    if (applicationMayRun)
        std::memset(g.szRunFolder, 0, sizeof g.szRunFolder);
    else
        RemoveRunFolder();
}

void DoFinish()
{
    RequireGlobals();
    StoreResult(EndFilterRects());
}

int16_t EndFilterRects()
{
    if (!g_pGlobals || !g_pGlobals->pFilterRecord)
        return kErrGeneral;
    const STileRect empty = {0, 0, 0, 0, 0, 0};
    SetInRect(empty);
    SetOutRect(empty);
    SetMaskRect(empty);
    return kNoErr;
}

std::string AboutText()
{
    return std::string("Tavinor Plugin (64-Bit) v1.11\n\n\n") +
           "A Filter plug-in module for Adobe Photoshop\xC2\xAE.\n\n" +
           "(c) Korvane. All rights reserved.\n";
}

int16_t ShowAboutBox(const AboutRecord *record)
{
    if (!record->platformData)
        return kErrGeneral;
    System().ShowAboutBox(record->platformData, AboutText());
    return kNoErr;
}

void ShowHostVersionAlert()
{
    System().ShowStringAlert(kStringHostVersion, "3.0");
}

// The coordinate bridge: 32-bit coordinates once Prepare switched them on.

namespace {

void SetRect(const STileRect &r, HostRect32 HostBigDocumentData::*rect32, HostRect16 FilterRecord::*rect16)
{
    FilterRecord *record = RequireGlobals().pFilterRecord;
    if (Using32BitCoordinates(record)) {
        HostRect32 &dst = record->bigDocumentData->*rect32;
        dst.top = r.nTop;
        dst.left = r.nLeft;
        dst.bottom = r.nBottom;
        dst.right = r.nRight;
    } else {
        HostRect16 &dst = record->*rect16;
        dst.top = (int16_t)(uint16_t)r.nTop;
        dst.left = (int16_t)(uint16_t)r.nLeft;
        dst.bottom = (int16_t)(uint16_t)r.nBottom;
        dst.right = (int16_t)(uint16_t)r.nRight;
    }
}

} // namespace

void SetInRect(const STileRect &rect)
{
    SetRect(rect, &HostBigDocumentData::inRect32, &FilterRecord::inRect);
}

void SetOutRect(const STileRect &rect)
{
    SetRect(rect, &HostBigDocumentData::outRect32, &FilterRecord::outRect);
}

void SetMaskRect(const STileRect &rect)
{
    SetRect(rect, &HostBigDocumentData::maskRect32, &FilterRecord::maskRect);
}

void GetImageSize(const FilterRecord *record, int32_t *height, int32_t *width)
{
    Require(record && height && width);
    if (Using32BitCoordinates(record)) {
        *height = record->bigDocumentData->imageSize32.v > 0 ? record->bigDocumentData->imageSize32.v : 0;
        *width = record->bigDocumentData->imageSize32.h > 0 ? record->bigDocumentData->imageSize32.h : 0;
    } else {
        *height = record->imageSize.v > 0 ? record->imageSize.v : 0;
        *width = record->imageSize.h > 0 ? record->imageSize.h : 0;
    }
}

} // namespace TavinorFilter

extern "C" void TAVINOR_FILTER_CALL PluginMain(int16_t selector, void *pluginParamBlock, intptr_t *data,
                                                 int16_t *result)
{
    try {
        TavinorFilter::HandleSelector(selector, pluginParamBlock, data, result);
    } catch (...) {
        // Nothing may leave the entry; the dispatch has answered already.
    }
}
