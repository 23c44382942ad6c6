// Engine settings: process-wide globals with plain Get/Set accessors.
#include "MP_calc.h"
#include "MP_runtime.h"

#include <atomic>
#include <cstdio>

namespace {

template <typename T> T clampTo(T v, T lo, T hi) { return v < lo ? lo : (v > hi ? hi : v); }

int mixChannel(int colour, int shift, int mul, int div, int cap)
{
    int c = ((colour >> shift) & 0xFF) * mul / div;
    return c > cap ? cap : c;
}

// Scales every channel of a 0xRRGGBB colour by mul/div, limited to 255.
int scaleColour(int colour, int mul, int div)
{
    return (mixChannel(colour, 16, mul, div, 255) << 16) | (mixChannel(colour, 8, mul, div, 255) << 8)
           | mixChannel(colour, 0, mul, div, 255);
}

} // namespace

// The settings that are nothing but a stored value, with their initial value.
// X(type, global, accessor suffix, initial)
#define MP_PLAIN_SETTINGS(X)                                              \
    X(int, MP_blurmode, BlurMode, 0)                                      \
    X(int, MP_calcforcemode, CalcForceMode, 0)                            \
    X(int, MP_PreviewScaleMode, PreviewScaleMode, 0)                      \
    X(float, MP_kernel_exponent, KernelExponent, 1.0f)                    \
    X(float, MP_latitude_optimize_exponent, LatitudeOptimizeExponent, 1.7f) \
    X(int, MP_show_executeKernel_output, ShowExecuteKernelOutput, 1)      \
    X(int, MP_alignmeshsmooth, AlignMeshSmooth, 1)                        \
    X(int, MP_alignmultipassmode, AlignMultiPassMode, 0)                  \
    X(int, MP_displayqualitymode, DisplayQualityMode, 0)                  \
    X(int, MP_limitpixelmode, LimitPixelMode, 0)                          \
    X(int, MP_heatmapmode, HeatmapMode, 0)                                \
    X(float, MP_kernelsamplerate, KernelSampleRate, 0.5f)                 \
    X(int, MP_randomseed, RandomSeed, MP_RANDOM_SEED_START)               \
    X(float, MP_animcount, AnimCount, 0.0f)                               \
    X(int, MP_panoramamode, PanoramaMode, 0)                              \
    X(int, MP_radiusdisplaymode, RadiusDisplayMode, 0)                    \
    X(int, MP_imagesizemode, ImageSizeMode, 1)                            \
    X(int, MP_loadedishdrmode, LoadedIsHDRMode, 1)                        \
    X(int, MP_deghostlocalmode, DeGhostLocalMode, 0)                      \
    X(int, MP_hdrnormalizemode, HDRNormalizeMode, 0)                      \
    X(int, MP_showRawDevOnLoad, RawDevOnLoadMode, 0)                      \
    X(int, MP_askForSaveProjectMode, AskForSaveProjectMode, 0)            \
    X(int, MP_bufferCompressionMode, BufferCompressionMode, 0)            \
    X(int, MP_useMultithreadingMode, UseMultithreadingMode, 0)            \
    X(int, MP_suppressAutoSyntheticsMode, SuppressAutoSyntheticsMode, 0)  \
    X(int, MP_filmTypeAfterPPMode, FilmTypeAfterPPMode, 0)                \
    X(int, MP_animMode, AnimMode, 0)                                      \
    X(float, MP_lastAnimModeTime, AnimModeFrameTime, 0.0f)                \
    X(int, MP_blockUserMode, BlockUserMode, 0)                            \
    X(int, MP_keyPressedMode, KeyPressedMode, 0)                          \
    X(int, MP_pixelperkernelpack, PixelPerKernelPack, 8192)               \
    X(float, MP_actualradiussize, ActualRadiusSize, 1.0f)                 \
    X(int, MP_displayHDRGammaMode, DisplayGammaHDRMode, 0)                \
    X(int, MP_backgroundcolor, BackgroundColor, 0x2E2E2E)                 \
    X(int, MP_highlightcolor, HighlightColor, 0xFFFFFF)                   \
    X(float, MP_highlightopacity, HighlightOpacity, 0.0f)                 \
    X(int, MP_buttonbackgroundcolor, ButtonBackgroundColor, 0x2E2E2E)     \
    X(int, MP_buttonhovercolor, ButtonHoverColor, 0x5E5E5E)               \
    X(int, MP_TonemappingMultipleMode, TonemappingMultipleMode, 0)        \
    X(int, MP_isHDRLuminanceBalanceNeeded, IsHDRLuminanceBalanceNeeded, 0) \
    X(int, MP_isCalculatingMode, IsCalculatingMode, 0)                    \
    X(int, MP_isCalculatingCancelRequest, IsCalculatingCancelRequest, 0)  \
    X(int, MP_ppFinishedMode, PPFinishedMode, 0)                          \
    X(int, MP_isBatchMode, IsBatchMode, 0)                                \
    X(int, MP_PPStencilCopyMode, PPStencilCopyMode, 0)                    \
    X(int, MP_PPSelectiveCalcMode, PPSelectiveCalcMode, 0)                \
    X(int, MP_SaveTimeLineMode, SaveTimeLineMode, 0)                      \
    X(int, MP_BrushTypeMode, BrushTypeMode, 0)                            \
    X(int, MP_PainterPanoramaMode, PainterPanoramaMode, 0)                \
    X(int, MP_ShowNoiseAreaMode, ShowNoiseAreaMode, 0)                    \
    X(int, MP_ShowSmartNoiseTextMode, ShowSmartNoiseTextMode, 0)          \
    X(int, MP_ShowPreviewGenerationMode, ShowPreviewGenerationMode, 0)    \
    X(float, MP_PreviewGenerationProgress, PreviewGenerationProgress, 0.0f) \
    X(float, MP_PreviewGenerationProgressTime, PreviewGenerationProgressTime, 0.0f) \
    X(int, MP_CreateHistoryMode, CreateHistoryMode, 1)                    \
    X(float, MP_TMEdgeProtectExponent, TMEdgeProtectExponent, 1.0f)       \
    X(int, MP_AdaptiveLumPerPixelMode, AdaptiveLumPerPixelMode, 0)        \
    X(int, MP_IntegralHDRFusionMetric, IntegralHDRFusionMetric, 0)        \
    X(int, MP_POIAllowMode, POIAllowMode, 0)

#define MP_DEFINE_PLAIN(type, global, name, initial)          \
    static type global = initial;                             \
    extern "C" void MP_UI_Set##name(type v) { global = v; }  \
    extern "C" type MP_UI_Get##name(void) { return global; }
MP_PLAIN_SETTINGS(MP_DEFINE_PLAIN)
#undef MP_DEFINE_PLAIN

// Halves a display size until it fits 16,383 pixels a side and 536,870,911
// pixels; the image size mode counts the reduction for images of 250 px or more.
template <typename T> static void calcImageSize(T width, T height, T *outWidth, T *outHeight);

// Settings whose setter does more than store.
static unsigned int MP_testmode = 0;
static int MP_loopstep = 1;
static float MP_calculationquality = 0.5f;
static int MP_calcmode = 0;
int MP_idealThreadCount = 32;
static double MP_maxmemallocsize[4] = {0, 0, 0, 0};
static float MP_PreviewSize = 1.0f;
// Set by every preview resolution rule, also from the parallel resize jobs
// of the alignment scheduler (which work for the engine lock's holder).
static std::atomic<float> MP_previewscalefactor{1.0f};
static int MP_deghostlocalmethod = 0;
static int MP_tm3diterations = 0;
static float MP_hdrgammavalue = 1.0f;
static int MP_compressionLevel = 0;
static const int MP_sliderischangedcolor = 0xFF8528;
static int MP_linecolor = 0x8F8F8F;
static int MP_fillcolor = 0x9F9F9F;
static int MP_bordercolor = 0x3F3F3F;
static float MP_GlobalCalculationProgress = 0.0f;
static float MP_TMEdgeProtectExponentSlider = 0.0f;
static float MP_IntegralHDRMultiplier = 1.0f;
static int MP_POIactive = 0;
static float MP_POIposx = 0.5f, MP_POIposy = 0.5f, MP_POIsize = 0.1f;
float MP_LuminanzConv[3] = {0.2125f, 0.7154f, 0.0721f};

template <typename T> static void calcImageSize(T width, T height, T *outWidth, T *outHeight)
{
    bool countHalvings = false;
    if (width >= 250 || height >= 250) {
        MP_imagesizemode = 1;
        countHalvings = true;
    }
    while (width > 16383 || height > 16383 || (double)width * (double)height > 536870911.0) {
        if (countHalvings)
            MP_imagesizemode *= 2;
        width /= 2;
        height /= 2;
    }
    if (outWidth) *outWidth = width;
    if (outHeight) *outHeight = height;
}

extern "C" {

void MP_UI_SetTestMode(int bit)
{
    if (bit >= 0 && bit <= 31)
        MP_testmode |= 1u << bit;
}
void MP_UI_SetTestModeAbsolut(int value) { MP_testmode = (unsigned int)value; }
int MP_UI_GetTestMode(int bit)
{
    if (bit < 0 || bit > 31)
        return 0;
    return (int)(MP_testmode & (1u << bit));
}

void MP_UI_SetCalcMode(int mode)
{
    if (mode == 1) {
        MP_calcmode = 1;
    } else if (mode == 3) {
        if (MP_maxmemallocsize[3] > 0)
            MP_calcmode = 3;
        else if (MP_maxmemallocsize[2] > 0)
            MP_calcmode = 2;
        else
            MP_calcmode = 1;
    } else if (mode == 2) {
        MP_calcmode = MP_maxmemallocsize[2] > 0 ? 2 : 1;
    }
}
int MP_UI_GetCalcMode(void) { return MP_calcmode; }

void MP_UI_SetIdealThreadCount(int v) { MP_idealThreadCount = v <= 0 ? 1 : v; }
int MP_UI_GetIdealThreadCount(void) { return MP_idealThreadCount; }

void MP_UI_SetMaxMemAllocSize(int index, double bytes)
{
    if (index >= 0 && index <= 3)
        MP_maxmemallocsize[index] = bytes;
}
double MP_UI_GetMaxMemAllocSize(int index)
{
    return (index >= 0 && index <= 3) ? MP_maxmemallocsize[index] : 0.0;
}
double MP_UI_GetMegapixelMaxMemAllocSize(int index)
{
    return MP_UI_GetMaxMemAllocSize(index) / 12.0 / 1000000.0;
}

// The loop step is a stride of neighbourhood loops: below 1 a loop would never
// advance, so it is kept at 1 or more.
void MP_UI_SetLoopstep(int v) { MP_loopstep = v < 1 ? 1 : v; }
int MP_UI_GetLoopstep(void) { return MP_loopstep; }

// The calculation quality multiplies kernel radii; outside 0.01..4 a radius
// turns negative or leaves every table behind.
void MP_UI_SetCalculationQuality(float v) { MP_calculationquality = clampTo(v, 0.01f, 4.0f); }
float MP_UI_GetCalculationQuality(void) { return MP_calculationquality; }

void MP_UI_SetPreviewSize(float v) { MP_PreviewSize = v < 0.1f ? 0.1f : v; }
float MP_UI_GetPreviewSize(void) { return MP_PreviewSize; }

void MP_UI_SetPreviewScalingFactor(float v)
{
    MP_previewscalefactor.store(clampTo(v, 0.0f, 1.0f), std::memory_order_relaxed);
}
float MP_UI_GetPreviewScalingFactor(void) { return MP_previewscalefactor.load(std::memory_order_relaxed); }

void MP_UI_SetDeGhostLocalMethod(int v)
{
    MP_deghostlocalmethod = v;
    printf("DeGhostLocalMethod: %d\n", v);
}
int MP_UI_GetDeGhostLocalMethod(void) { return MP_deghostlocalmethod; }

void MP_UI_SetTM3dIterations(int v) { MP_tm3diterations = v < 0 ? 0 : v; }
int MP_UI_GetTM3dIterations(void) { return MP_tm3diterations; }

void MP_UI_SetHDRGammaValue(float v) { MP_hdrgammavalue = clampTo(v, 0.01f, 9.99f); }
float MP_UI_GetHDRGammaValue(void) { return MP_hdrgammavalue; }

void MP_UI_SetCompressionLevel(int v) { MP_compressionLevel = clampTo(v, 0, 5); }
int MP_UI_GetCompressionLevel(void) { return MP_compressionLevel; }

int MP_UI_GetSliderIsChangedColor(void)
{
    const int bg = MP_backgroundcolor;
    int out = 0;
    for (int shift = 16; shift >= 0; shift -= 8) {
        int c = (7 * ((MP_sliderischangedcolor >> shift) & 0xFF) + 3 * ((bg >> shift) & 0xFF)) / 10;
        out |= c << shift;
    }
    return out;
}

void MP_UI_SetLineColor(int v) { MP_linecolor = v; }
int MP_UI_GetLineColor(int variant)
{
    switch (variant) {
    case 0: return scaleColour(MP_linecolor, 1, 2);
    case 2: return scaleColour(MP_linecolor, 150, 100);
    case 3: return scaleColour(MP_linecolor, 3, 1);
    default: return MP_linecolor;
    }
}

static int fillOrBorderVariant(int colour, int variant)
{
    switch (variant) {
    case 0: return scaleColour(colour, 1, 2);
    case 2: return scaleColour(colour, 150, 100);
    default: return colour;
    }
}
void MP_UI_SetFillColor(int v) { MP_fillcolor = v; }
int MP_UI_GetFillColor(int variant) { return fillOrBorderVariant(MP_fillcolor, variant); }
void MP_UI_SetBorderColor(int v) { MP_bordercolor = v; }
int MP_UI_GetBorderColor(int variant) { return fillOrBorderVariant(MP_bordercolor, variant); }

void MP_UI_SetGlobalCalculationProgress(float v)
{
    v = clampTo(v, 0.0f, 1.0f);
    if (v > MP_GlobalCalculationProgress)
        MP_GlobalCalculationProgress = v;
}
float MP_UI_GetGlobalCalculationProgress(void) { return clampTo(MP_GlobalCalculationProgress, 0.0f, 1.0f); }
void MP_UI_ResetGlobalCalculationProgress(void) { MP_GlobalCalculationProgress = 0.0f; }

void MP_UI_SetTMEdgeProtectExponentSliderValue(float v) { MP_TMEdgeProtectExponentSlider = v; }
float MP_UI_GetTMEdgeProtectExponentSlider(void) { return MP_TMEdgeProtectExponentSlider; }

void MP_UI_SetIntegralHDRMultiplier(float v) { MP_IntegralHDRMultiplier = clampTo(v, 0.0f, 31.0f); }
float MP_UI_GetIntegralHDRMultiplier(void) { return MP_IntegralHDRMultiplier; }

void MP_UI_SetPOIData(int active, float x, float y, float size)
{
    MP_POIactive = active;
    MP_POIposx = clampTo(x, 0.0f, 1.0f);
    MP_POIposy = clampTo(y, 0.0f, 1.0f);
    MP_POIsize = clampTo(size, 0.0f, 1.0f);
}
void MP_UI_GetPOIData(int *active, float *x, float *y, float *size)
{
    if (active) *active = MP_POIactive;
    if (x) *x = MP_POIposx;
    if (y) *y = MP_POIposy;
    if (size) *size = MP_POIsize;
}

void MP_UI_SetLuminanzConv(int type)
{
    switch (type) {
    case 1: MP_LuminanzConv[0] = 0.3333f; MP_LuminanzConv[1] = 0.3334f; MP_LuminanzConv[2] = 0.3333f; break;
    case 2: MP_LuminanzConv[0] = 0.2125f; MP_LuminanzConv[1] = 0.7154f; MP_LuminanzConv[2] = 0.0721f; break;
    case 3: MP_LuminanzConv[0] = 0.299f; MP_LuminanzConv[1] = 0.587f; MP_LuminanzConv[2] = 0.114f; break;
    default: break;
    }
}

void MP_UI_GetLuminanzConvFromType(int type, float *r, float *g, float *b)
{
    float w[3];
    switch (type) {
    case 1: w[0] = 0.3333f; w[1] = 0.3333f; w[2] = 0.3333f; break;
    case 2: w[0] = 0.2125f; w[1] = 0.7154f; w[2] = 0.0721f; break;
    case 3: w[0] = 0.299f; w[1] = 0.587f; w[2] = 0.114f; break;
    default: return;
    }
    if (r) *r = w[0];
    if (g) *g = w[1];
    if (b) *b = w[2];
}

void MP_UI_SetLuminanzConvRGB(float r, float g, float b)
{
    const float sum = r + g + b;
    if (sum > 0.0f) {
        r /= sum;
        g /= sum;
        b /= sum;
    }
    MP_LuminanzConv[0] = r;
    MP_LuminanzConv[1] = g;
    MP_LuminanzConv[2] = b;
}

void MP_UI_GetLuminanzConvRGB(float *r, float *g, float *b)
{
    if (r) *r = MP_LuminanzConv[0];
    if (g) *g = MP_LuminanzConv[1];
    if (b) *b = MP_LuminanzConv[2];
}

void MP_UI_CalcImageSizeSigned(int width, int height, int *outWidth, int *outHeight)
{
    calcImageSize(width, height, outWidth, outHeight);
}

void MP_UI_CalcImageSize(unsigned int width, unsigned int height, unsigned int *outWidth,
                         unsigned int *outHeight)
{
    calcImageSize(width, height, outWidth, outHeight);
}

void MP_ResetSettingsToInitialValues(void)
{
#define MP_RESET_PLAIN(type, global, name, initial) global = initial;
    MP_PLAIN_SETTINGS(MP_RESET_PLAIN)
#undef MP_RESET_PLAIN
    MP_testmode = 0;
    MP_loopstep = 1;
    MP_calculationquality = 0.5f;
    MP_calcmode = 0;
    MP_idealThreadCount = 32;
    for (double &m : MP_maxmemallocsize)
        m = 0;
    MP_PreviewSize = 1.0f;
    MP_previewscalefactor.store(1.0f, std::memory_order_relaxed);
    MP_deghostlocalmethod = 0;
    MP_tm3diterations = 0;
    MP_hdrgammavalue = 1.0f;
    MP_compressionLevel = 0;
    MP_linecolor = 0x8F8F8F;
    MP_fillcolor = 0x9F9F9F;
    MP_bordercolor = 0x3F3F3F;
    MP_GlobalCalculationProgress = 0.0f;
    MP_TMEdgeProtectExponentSlider = 0.0f;
    MP_IntegralHDRMultiplier = 1.0f;
    MP_POIactive = 0;
    MP_POIposx = 0.5f;
    MP_POIposy = 0.5f;
    MP_POIsize = 0.1f;
    MP_LuminanzConv[0] = 0.2125f;
    MP_LuminanzConv[1] = 0.7154f;
    MP_LuminanzConv[2] = 0.0721f;
}

void MP_ApplySettingsStartValues(int threadCount)
{
    MP_blurmode = 1;
    MP_UI_SetIdealThreadCount(threadCount);
    MP_PreviewSize = 1.0f;
    MP_PreviewScaleMode = 0;
    MP_kernel_exponent = 4.0f;
    MP_loopstep = 1;
    MP_latitude_optimize_exponent = 1.7f;
    MP_show_executeKernel_output = 1;
    MP_alignmeshsmooth = 1;
    MP_calculationquality = 0.5f;
    MP_displayqualitymode = 0;
    MP_limitpixelmode = 0;
    MP_heatmapmode = 0;
    MP_kernelsamplerate = 0.65f;
    MP_panoramamode = 0;
    MP_radiusdisplaymode = 0;
    MP_imagesizemode = 1;
    MP_loadedishdrmode = 0;
    MP_deghostlocalmode = 1;
    MP_tm3diterations = 0;
    MP_hdrnormalizemode = 0;
    MP_hdrgammavalue = 2.2f;
    MP_compressionLevel = 1;
    MP_showRawDevOnLoad = 1;
    MP_askForSaveProjectMode = 1;
    MP_bufferCompressionMode = 1;
    MP_useMultithreadingMode = 1;
    MP_suppressAutoSyntheticsMode = 0;
    MP_filmTypeAfterPPMode = 1;
    MP_animMode = 0;
    MP_blockUserMode = 0;
    MP_displayHDRGammaMode = 0;
    MP_backgroundcolor = 0x2E2E2E;
    MP_highlightcolor = 0xFFFFFF;
    MP_highlightopacity = 0.0f;
    MP_TonemappingMultipleMode = 0;
    MP_isCalculatingMode = 0;
    MP_isCalculatingCancelRequest = 0;
    MP_isBatchMode = 0;
    MP_PPStencilCopyMode = 1;
    MP_PPSelectiveCalcMode = 0;
    MP_SaveTimeLineMode = 1;
    MP_BrushTypeMode = 0;
    MP_PainterPanoramaMode = 0;
    MP_ShowNoiseAreaMode = 0;
    MP_ShowSmartNoiseTextMode = 0;
    MP_ShowPreviewGenerationMode = 0;
    MP_CreateHistoryMode = 1;
    MP_AdaptiveLumPerPixelMode = 0;
    MP_UI_SetLuminanzConv(1);
}

} // extern "C"
