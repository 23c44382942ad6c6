// The host's side of the filter plug-in protocol, as far as TavinorFilter
// uses it: the records the host passes in, their members, the callbacks, the
// selectors and the image modes. Written for this plug-in alone; it names
// only what the plug-in reads or writes.
#ifndef TAVINOR_FILTER_HOST_H
#define TAVINOR_FILTER_HOST_H

#include <cstdint>

#if defined(_WIN32)
#define TAVINOR_FILTER_CALL __cdecl
#else
#define TAVINOR_FILTER_CALL
#endif

// Selectors: the host calls the entry once for each.
enum : int16_t {
    kSelectorAbout = 0,
    kSelectorParameters = 1,
    kSelectorPrepare = 2,
    kSelectorStart = 3,
    kSelectorContinue = 4,
    kSelectorFinish = 5
};

// Image modes of the host document that the plug-in serves.
enum : int16_t {
    kModeGrayScale = 1,
    kModeRGB = 3,
    kModeGray16 = 10,
    kModeRGB48 = 11,
    kModeRGB96 = 16,
    kModeGray32 = 17
};

// 16.16 fixed point; 65536 is 1.0.
typedef int32_t HostFixed;
enum : HostFixed { kHostFixedOne = 65536 };

struct HostRect16 {
    int16_t top, left, bottom, right;
};

struct HostRect32 {
    int32_t top, left, bottom, right;
};

// Sizes are given height (v) first, then width (h).
struct HostPoint16 {
    int16_t v, h;
};

struct HostPoint32 {
    int32_t v, h;
};

// A host memory handle: opaque to the plug-in, locked to get at its block.
typedef struct HostHandleBlock *HostHandle;

// The host's handle procedures. Usable only when the version is 1, at least
// eight procedures are reported and the first four are present.
struct HostHandleProcs {
    int16_t handleProcVersion;
    int16_t numHandleProcs;
    HostHandle(TAVINOR_FILTER_CALL *newProc)(int32_t size);
    void(TAVINOR_FILTER_CALL *disposeProc)(HostHandle handle);
    int32_t(TAVINOR_FILTER_CALL *getSizeProc)(HostHandle handle);
    int16_t(TAVINOR_FILTER_CALL *setSizeProc)(HostHandle handle, int32_t size);
    void *(TAVINOR_FILTER_CALL *lockProc)(HostHandle handle, uint8_t moveHigh);
    void(TAVINOR_FILTER_CALL *unlockProc)(HostHandle handle);
    // Further procedures the host offers; the plug-in never calls them.
    void(TAVINOR_FILTER_CALL *reservedProcs[2])(void);
};

// What the host tells about its platform: the window that owns the About
// box and whose timer drives the wait for the application.
struct HostPlatformData {
    intptr_t hwnd;
};

// The host's 32-bit coordinate block.
struct HostBigDocumentData {
    int32_t PluginUsing32BitCoordinates;
    HostPoint32 imageSize32;
    HostRect32 inRect32;
    HostRect32 outRect32;
    HostRect32 maskRect32;
};

typedef uint8_t(TAVINOR_FILTER_CALL *HostAbortProc)(void);
typedef int16_t(TAVINOR_FILTER_CALL *HostAdvanceStateProc)(void);

// The filter record, passed with every selector but About.
struct FilterRecord {
    HostAbortProc abortProc;
    HostHandle parameters;
    HostPoint16 imageSize;
    int16_t planes;
    int32_t bufferSpace;

    HostRect16 inRect;
    int16_t inLoPlane, inHiPlane;
    HostRect16 outRect;
    int16_t outLoPlane, outHiPlane;
    HostRect16 maskRect;

    void *inData;
    int32_t inRowBytes;
    void *outData;
    int32_t outRowBytes;

    int16_t imageMode;
    HostPlatformData *platformData;
    HostHandleProcs *handleProcs;
    HostAdvanceStateProc advanceState;
    HostFixed inputRate;
    HostFixed maskRate;
    int16_t inLayerPlanes, outLayerPlanes;
    void *sSPBasic;
    int32_t depth;
    HostBigDocumentData *bigDocumentData;
};

// The about record, passed with the About selector in place of the filter record.
struct AboutRecord {
    HostPlatformData *platformData;
    void *sSPBasic;
};

// The one exported entry. For About the second argument is an AboutRecord,
// for every other selector a FilterRecord. The outcome is left in *result.
extern "C" void TAVINOR_FILTER_CALL PluginMain(int16_t selector, void *pluginParamBlock,
                                                 intptr_t *data, int16_t *result);

#endif
