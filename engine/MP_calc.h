// Chief header of the image engine.
//
// The engine is a set of plain functions over process-wide state. It works
// on interleaved 16-bit RGB buffers ("working images"), runs its passes in
// parallel through the task pool of the application (C_AddTask/C_WaitTasks)
// and reports progress through C_AddMessage. Every filter is a kernel known
// by its name and run through MP_UI_executeKernel.
#ifndef TAVINOR_MP_CALC_H
#define TAVINOR_MP_CALC_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// ---------------------------------------------------------------------------
// Kernel parameter record
// ---------------------------------------------------------------------------

#define MP_PARAM_SLOTS 11
#define MP_PARAM_VALUES 256
#define MP_LX_SIZE 1001
#define MP_LX_CENTER 500
#define MP_GEOMETRY_SETS 32

typedef struct MP_Params {
    int loopstep;
    float lumr, lumg, lumb;
    float lummin, lummax;
    float previewscalingfactor;
    float kernel_exponent;
    float anim_count;
    float gpu_loopstep_mulitplier;
    float cpu_loopstep_mulitplier;
    float unit_kernel_multiplier;
    float tmedgeprotectexp;
    float tmedgeprotectmul;
    int panoramamode;
    int geometry_needed;
    int geometry_addidx[MP_GEOMETRY_SETS];
    int geometry_addam;
    int geometry_subidx[MP_GEOMETRY_SETS];
    int geometry_subam;
    int width, height;
    int y_offset;
    float a[7], b[7], c[7], d[7], xp[7];
    float p[MP_PARAM_SLOTS][MP_PARAM_VALUES];
    short lx[MP_LX_SIZE];
    short lx_max;
    int depthmapwidth, depthmapheight;
    void *depthmap;
} MP_Params;

// Common signature of every kernel driver MP_calcPixel<Name>.
typedef int (*MP_KernelDriver)(unsigned int width, unsigned int height,
                               unsigned short *source, unsigned short *dest,
                               unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut,
                               MP_Params *params);

// ---------------------------------------------------------------------------
// Task record and the three call-backs into the application
// ---------------------------------------------------------------------------

typedef struct TaskFuncParams {
    int startx, endx;   // column rectangle [startx, endx)
    int starty, endy;   // row band or table range [starty, endy)
    int part, parts;    // pass-specific (column-interleaved passes: task k of n)
    void *source;       // pass-specific input
    void *dest;         // pass-specific output
    MP_Params *params;  // the running kernel's record, or null
    void *vars;         // the running driver's pass variables
} TaskFuncParams;

typedef void (*MP_TaskFunc)(TaskFuncParams);

void C_AddTask(MP_TaskFunc task, TaskFuncParams params);
void C_WaitTasks(void);
void C_AddMessage(unsigned int category, float progress);

// ---------------------------------------------------------------------------
// Engine settings (process-wide; Get/Set pairs)
// ---------------------------------------------------------------------------

void MP_UI_SetTestMode(int bit);
void MP_UI_SetTestModeAbsolut(int value);
int MP_UI_GetTestMode(int bit);

void MP_UI_SetBlurMode(int v);            int MP_UI_GetBlurMode(void);
void MP_UI_SetCalcMode(int v);            int MP_UI_GetCalcMode(void);
void MP_UI_SetCalcForceMode(int v);       int MP_UI_GetCalcForceMode(void);
void MP_UI_SetIdealThreadCount(int v);    int MP_UI_GetIdealThreadCount(void);
void MP_UI_SetMaxMemAllocSize(int index, double bytes);
double MP_UI_GetMaxMemAllocSize(int index);
double MP_UI_GetMegapixelMaxMemAllocSize(int index);
void MP_UI_SetPreviewSize(float v);       float MP_UI_GetPreviewSize(void);
void MP_UI_SetPreviewScaleMode(int v);    int MP_UI_GetPreviewScaleMode(void);
void MP_UI_SetPreviewScalingFactor(float v); float MP_UI_GetPreviewScalingFactor(void);
void MP_UI_SetKernelExponent(float v);    float MP_UI_GetKernelExponent(void);
void MP_UI_SetLoopstep(int v);            int MP_UI_GetLoopstep(void);
void MP_UI_SetLatitudeOptimizeExponent(float v); float MP_UI_GetLatitudeOptimizeExponent(void);
void MP_UI_SetShowExecuteKernelOutput(int v); int MP_UI_GetShowExecuteKernelOutput(void);
void MP_UI_SetAlignMeshSmooth(int v);     int MP_UI_GetAlignMeshSmooth(void);
void MP_UI_SetAlignMultiPassMode(int v);  int MP_UI_GetAlignMultiPassMode(void);
void MP_UI_SetCalculationQuality(float v); float MP_UI_GetCalculationQuality(void);
void MP_UI_SetDisplayQualityMode(int v);  int MP_UI_GetDisplayQualityMode(void);
void MP_UI_SetLimitPixelMode(int v);      int MP_UI_GetLimitPixelMode(void);
void MP_UI_SetHeatmapMode(int v);         int MP_UI_GetHeatmapMode(void);
void MP_UI_SetKernelSampleRate(float v);  float MP_UI_GetKernelSampleRate(void);
void MP_UI_SetRandomSeed(int v);          int MP_UI_GetRandomSeed(void);
void MP_UI_SetAnimCount(float v);         float MP_UI_GetAnimCount(void);
void MP_UI_SetPanoramaMode(int v);        int MP_UI_GetPanoramaMode(void);
void MP_UI_SetRadiusDisplayMode(int v);   int MP_UI_GetRadiusDisplayMode(void);
void MP_UI_SetImageSizeMode(int v);       int MP_UI_GetImageSizeMode(void);
void MP_UI_SetLoadedIsHDRMode(int v);     int MP_UI_GetLoadedIsHDRMode(void);
void MP_UI_SetDeGhostLocalMode(int v);    int MP_UI_GetDeGhostLocalMode(void);
void MP_UI_SetDeGhostLocalMethod(int v);  int MP_UI_GetDeGhostLocalMethod(void);
void MP_UI_SetTM3dIterations(int v);      int MP_UI_GetTM3dIterations(void);
void MP_UI_SetHDRNormalizeMode(int v);    int MP_UI_GetHDRNormalizeMode(void);
void MP_UI_SetHDRGammaValue(float v);     float MP_UI_GetHDRGammaValue(void);
void MP_UI_SetCompressionLevel(int v);    int MP_UI_GetCompressionLevel(void);
void MP_UI_SetRawDevOnLoadMode(int v);    int MP_UI_GetRawDevOnLoadMode(void);
void MP_UI_SetAskForSaveProjectMode(int v); int MP_UI_GetAskForSaveProjectMode(void);
void MP_UI_SetBufferCompressionMode(int v); int MP_UI_GetBufferCompressionMode(void);
void MP_UI_SetUseMultithreadingMode(int v); int MP_UI_GetUseMultithreadingMode(void);
void MP_UI_SetSuppressAutoSyntheticsMode(int v); int MP_UI_GetSuppressAutoSyntheticsMode(void);
void MP_UI_SetFilmTypeAfterPPMode(int v); int MP_UI_GetFilmTypeAfterPPMode(void);
void MP_UI_SetAnimMode(int v);            int MP_UI_GetAnimMode(void);
void MP_UI_SetAnimModeFrameTime(float v); float MP_UI_GetAnimModeFrameTime(void);
void MP_UI_SetBlockUserMode(int v);       int MP_UI_GetBlockUserMode(void);
void MP_UI_SetKeyPressedMode(int v);      int MP_UI_GetKeyPressedMode(void);
void MP_UI_SetPixelPerKernelPack(int v);  int MP_UI_GetPixelPerKernelPack(void);
void MP_UI_SetActualRadiusSize(float v);  float MP_UI_GetActualRadiusSize(void);
void MP_UI_SetDisplayGammaHDRMode(int v); int MP_UI_GetDisplayGammaHDRMode(void);
void MP_UI_SetBackgroundColor(int v);     int MP_UI_GetBackgroundColor(void);
void MP_UI_SetHighlightColor(int v);      int MP_UI_GetHighlightColor(void);
void MP_UI_SetHighlightOpacity(float v);  float MP_UI_GetHighlightOpacity(void);
void MP_UI_SetButtonBackgroundColor(int v); int MP_UI_GetButtonBackgroundColor(void);
void MP_UI_SetButtonHoverColor(int v);    int MP_UI_GetButtonHoverColor(void);
int MP_UI_GetSliderIsChangedColor(void);
void MP_UI_SetLineColor(int v);           int MP_UI_GetLineColor(int variant);
void MP_UI_SetFillColor(int v);           int MP_UI_GetFillColor(int variant);
void MP_UI_SetBorderColor(int v);         int MP_UI_GetBorderColor(int variant);
void MP_UI_SetTonemappingMultipleMode(int v); int MP_UI_GetTonemappingMultipleMode(void);
void MP_UI_SetIsHDRLuminanceBalanceNeeded(int v); int MP_UI_GetIsHDRLuminanceBalanceNeeded(void);
void MP_UI_SetIsCalculatingMode(int v);   int MP_UI_GetIsCalculatingMode(void);
void MP_UI_SetIsCalculatingCancelRequest(int v); int MP_UI_GetIsCalculatingCancelRequest(void);
void MP_UI_SetPPFinishedMode(int v);      int MP_UI_GetPPFinishedMode(void);
void MP_UI_SetIsBatchMode(int v);         int MP_UI_GetIsBatchMode(void);
void MP_UI_SetPPStencilCopyMode(int v);   int MP_UI_GetPPStencilCopyMode(void);
void MP_UI_SetPPSelectiveCalcMode(int v); int MP_UI_GetPPSelectiveCalcMode(void);
void MP_UI_SetSaveTimeLineMode(int v);    int MP_UI_GetSaveTimeLineMode(void);
void MP_UI_SetBrushTypeMode(int v);       int MP_UI_GetBrushTypeMode(void);
void MP_UI_SetPainterPanoramaMode(int v); int MP_UI_GetPainterPanoramaMode(void);
void MP_UI_SetShowNoiseAreaMode(int v);   int MP_UI_GetShowNoiseAreaMode(void);
void MP_UI_SetShowSmartNoiseTextMode(int v); int MP_UI_GetShowSmartNoiseTextMode(void);
void MP_UI_SetShowPreviewGenerationMode(int v); int MP_UI_GetShowPreviewGenerationMode(void);
void MP_UI_SetPreviewGenerationProgress(float v); float MP_UI_GetPreviewGenerationProgress(void);
void MP_UI_SetPreviewGenerationProgressTime(float v); float MP_UI_GetPreviewGenerationProgressTime(void);
void MP_UI_SetCreateHistoryMode(int v);   int MP_UI_GetCreateHistoryMode(void);
void MP_UI_SetGlobalCalculationProgress(float v);
float MP_UI_GetGlobalCalculationProgress(void);
void MP_UI_ResetGlobalCalculationProgress(void);
void MP_UI_SetTMEdgeProtectExponent(float v); float MP_UI_GetTMEdgeProtectExponent(void);
void MP_UI_SetTMEdgeProtectExponentSliderValue(float v); float MP_UI_GetTMEdgeProtectExponentSlider(void);
void MP_UI_SetAdaptiveLumPerPixelMode(int v); int MP_UI_GetAdaptiveLumPerPixelMode(void);
void MP_UI_SetIntegralHDRMultiplier(float v); float MP_UI_GetIntegralHDRMultiplier(void);
void MP_UI_SetIntegralHDRFusionMetric(int v); int MP_UI_GetIntegralHDRFusionMetric(void);
void MP_UI_SetPOIAllowMode(int v);        int MP_UI_GetPOIAllowMode(void);
void MP_UI_SetPOIData(int active, float x, float y, float size);
void MP_UI_GetPOIData(int *active, float *x, float *y, float *size);
void MP_UI_SetLuminanzConv(int type);
void MP_UI_GetLuminanzConvFromType(int type, float *r, float *g, float *b);
void MP_UI_SetLuminanzConvRGB(float r, float g, float b);
void MP_UI_GetLuminanzConvRGB(float *r, float *g, float *b);
void MP_UI_CalcImageSize(unsigned int width, unsigned int height,
                         unsigned int *outWidth, unsigned int *outHeight);
void MP_UI_CalcImageSizeSigned(int width, int height, int *outWidth, int *outHeight);

// Puts every setting back to its value at program start (before MP_UI_Init).
void MP_ResetSettingsToInitialValues(void);
// Sets the start values that MP_UI_Init gives; threadCount as MP_UI_Init's caller passes it.
void MP_ApplySettingsStartValues(int threadCount);

// Engine globals read directly by passes (one word each, written between passes).
extern int MP_idealThreadCount;
extern float MP_LuminanzConv[3];

// ---------------------------------------------------------------------------
// Kernel dispatcher and progress globals
// ---------------------------------------------------------------------------

extern int _category;
extern float _progressstart;
extern float _progressdelta;

int MP_UI_executeKernel(const char *name, unsigned int width, unsigned int height,
                        unsigned short *source, unsigned short *dest,
                        unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut,
                        MP_Params *params, int category, float progressStart,
                        float progressDelta);

#ifdef __cplusplus
}
#endif

// Further groups of the engine, one header per file group.
#include "MP_driver.h"
#include "MP_runtime.h"
#include "MP_framework.h"
#include "MP_kernels.h"
#include "MP_properties.h"
#include "MP_tables.h"

#endif
