// The kernel property table. Each property is one list of filter names
// (written without the common "MP_calcPixel" prefix) with its answer; a name
// in no list gets the property's default.
#include "MP_properties.h"
#include "MP_kernels.h"

#include <cmath>
#include <climits>
#include <cstring>
#include <initializer_list>

namespace {

constexpr const char kPrefix[] = "MP_calcPixel";
constexpr size_t kPrefixLength = sizeof(kPrefix) - 1;

// A list of filter names separated by single spaces.
using Names = const char *;

// The filter name after the prefix, or null when the name lacks it.
const char *filterName(const char *name)
{
    if (!name || std::strncmp(name, kPrefix, kPrefixLength) != 0)
        return nullptr;
    return name + kPrefixLength;
}

bool listed(Names names, const char *filter)
{
    if (!filter)
        return false;
    const size_t length = std::strlen(filter);
    for (const char *n = names; *n;) {
        const char *end = std::strchr(n, ' ');
        const size_t nameLength = end ? (size_t)(end - n) : std::strlen(n);
        if (nameLength == length && std::strncmp(n, filter, length) == 0)
            return true;
        if (!end)
            break;
        n = end + 1;
    }
    return false;
}

template <typename T> struct Group {
    T answer;
    Names names;
};

template <typename T> T lookup(std::initializer_list<Group<T>> groups, const char *name, T fallback)
{
    const char *filter = filterName(name);
    for (const Group<T> &g : groups)
        if (listed(g.names, filter))
            return g.answer;
    return fallback;
}

// Truncation toward zero of a computed size, safe for values a file can put
// into the record (NaN, huge): NaN gives 0, the rest is bounded to int.
int truncToInt(float v)
{
    if (!(v == v))
        return 0;
    if (v >= 2147483520.0f)
        return INT_MAX;
    if (v <= -2147483648.0f)
        return INT_MIN;
    return (int)v;
}

// Detail-removal kernels: known to this table only, no driver.
const Names kDetailRemoval = "DetailMedian DetailRGBMedian DetailMultiMedian DetailLumBubble DetailSigma "
    "DetailSimpleMedian DetailCreateLUM DetailCreateDark DetailCreateBright "
    "DetailCreateSaturationMaximum";

const Names kToneMapping14 = "TMmeandiff TMmeanlog TMmeanlin TMmeanexp TMfattal TMgradlum TMconstgradlum TMsigmoid "
    "TMlummeangrad TMintense TMitercontrast TMiterbrillance TMiterHDcontrast TMiterHDbrillance";

const Names kFocusStacking = "HDRfocusstacklin HDRfocusstacklum HDRfocusstackrgb HDRfocusstackvar HDRfocusstackmse "
    "HDRfocusstackmce HDRfocusstackpyramidmse HDRfocusstackpyramidmce";

const Names kMasks = "MaskRemove MaskDetail MaskLuminance MaskSaturation MaskColor MaskHighlights MaskShadows "
    "MaskChannelR MaskChannelG MaskChannelB MaskMinMax MaskGradation";

// --- Kernel size -----------------------------------------------------------

enum class SizeRule {
    P0Scaled,      // (factor * p0) * s
    P0ThirdScaled, // ((factor * p0) / 3) * s
    Scaled,        // factor * s
    P0,            // p0 itself
    Fixed,         // factor
};

struct SizeGroup {
    SizeRule rule;
    float factor;
    Names names;
};

const SizeGroup kSizes[] = {
    {SizeRule::P0Scaled, 500.0f,
     "Enhance ColorEnhance ArtworkEnhance Oilpaint TMmeandiff TMmeanlog TMmeanlin TMmeanexp "
     "TMfattal TMgradlum TMconstgradlum TMsigmoid TMlummeangrad TMintense TMitercontrast "
     "TMiterbrillance TMiterHDcontrast TMiterHDbrillance LocalWhitebalance Polfilter ReduceFog "
     "ChannelSmooth ImageSmooth VeilingGlare LocalContrast MaskLocalContrast LocalContour "
     "ColorContrast ColorClouds DeNoiseBanding ColorSmooth SkySmooth ImageBloom Focus TiltShift "
     "Warp BlackWhite"},
    {SizeRule::P0Scaled, 200.0f, "RadialBlur"},
    {SizeRule::P0Scaled, 50.0f,
     "DeNoiseVariance DeNoiseIterative ComicPaint DeNoiseFlatten DeNoiseRecover LightTuner "
     "WaxPaint GradientHDSharpen GradientSoften SoftRelief Oelbild Plastics Polygonize "
     "HDRlumentropy HDRlumrgb HDRlinear HDRloglinear HDRquadriclinear HDRsatlig HDRdetail "
     "HDRrgbdetail HDRfocusstacklin HDRfocusstacklum HDRfocusstackrgb HDRfocusstackvar "
     "HDRfocusstackmse HDRfocusstackmce HDRfocusstackpyramidmse HDRfocusstackpyramidmce "
     "HDRdistance HDRrgrbgb HDRgradient HDRentropy"},
    {SizeRule::P0Scaled, 30.0f, "ChromaticAberration"},
    {SizeRule::P0ThirdScaled, 50.0f, "DeNoiseColor"},
    {SizeRule::Scaled, 500.0f,
     "DirBlur DirSharpen StyleIndianSummer StyleDragan StyleLithPrint StyleInfrared "
     "StyleHighKey StyleLowKey StyleCross"},
    {SizeRule::Scaled, 100.0f, "StyleOrton StyleLomo"},
    {SizeRule::Scaled, 80.0f, "StyleHolga"},
    {SizeRule::Scaled, 50.0f, "StyleButtercream"},
    {SizeRule::Scaled, 5.0f, "Paintbrush"},
    {SizeRule::Scaled, 25.0f,
     "PencilPaint ColorPencilPaint Kirlian Fire Smoke SoftKirlian FluidKirlian AddReflector"},
    {SizeRule::P0, 0.0f, "HDRlinBlurHorVer"},
    {SizeRule::Fixed, 256.0f, "BokehBlur BokehLight"},
    {SizeRule::Fixed, 80.0f,
     "DeNoiseHD DeNoiseLumHD MaskDeNoiseLumHD DeNoiseLumIterHD DeNoiseLumUHD HDSharpen "
     "HDLumSharpen MaskHDLumSharpen UHDLumSharpen"},
    {SizeRule::Fixed, 25.0f, "GradientSharpen KernelSharpen KernelRGBSharpen"},
    {SizeRule::Fixed, 10.0f, "Erode Dilate Doppler"},
    {SizeRule::Fixed, 2.0f, "CombinedPrePass DeNoiseAverage SubDeNoiseAverage"},
    {SizeRule::Fixed, 1.0f,
     "MaskRemove MaskDetail MaskLuminance MaskSaturation MaskColor MaskHighlights MaskShadows "
     "MaskChannelR MaskChannelG MaskChannelB MaskMinMax MaskGradation DeNoiseMedian "
     "DeNoiseGapfill DeNoiseMinMax Sharpen SubSharpen"},
};

// --- Execution needed ------------------------------------------------------

constexpr float kEps = 0.001f;

struct Controls {
    const MP_Params *p;
    float v(int k) const { return p->p[k][0]; }
    bool off(int k) const { return v(k) <= kEps; }
    bool neutral(int k) const { return v(k) >= 0.499f && v(k) <= 0.501f; }
    bool neutralRange(int from, int to) const
    {
        for (int k = from; k <= to; ++k)
            if (!neutral(k))
                return false;
        return true;
    }
    bool near(int k, float target) const { return std::fabs(v(k) - target) <= kEps; }
};

// The condition under which a kernel's run changes nothing.
using NeutralTest = bool (*)(const Controls &);

struct NeutralRule {
    NeutralTest test;
    Names names;
};

const NeutralRule kNeutralRules[] = {
    {[](const Controls &c) { return c.off(0) && c.off(2); },
     "Sharpen DeNoiseAverage DeNoiseMedian DeNoiseMinMax ColorTint"},
    {[](const Controls &c) { return c.v(0) <= 0.0f && c.off(2); }, "ColorMix"},
    {[](const Controls &c) { return c.off(0) && c.off(3); }, "AddGrain"},
    {[](const Controls &c) { return c.off(0) && c.off(1); }, "RedEyes"},
    {[](const Controls &c) { return c.off(1) && c.off(2); }, "LocalWhitebalance"},
    {[](const Controls &c) { return c.off(1) && c.off(3); }, "ImageSmooth"},
    {[](const Controls &c) { return c.off(1) && c.off(4); }, "ImageBloom"},
    {[](const Controls &c) { return c.off(0) && c.v(1) >= 0.999f && c.off(2); }, "manualbwpoint"},
    {[](const Controls &c) {
         return c.v(0) >= 0.999f && c.off(1) && c.neutral(2) && c.neutral(3) && c.off(4);
     },
     "LightShadow"},
    {[](const Controls &c) { return c.off(0) && c.neutral(1) && c.off(2); }, "RadialBlur"},
    {[](const Controls &c) { return c.neutralRange(0, 1) && c.off(2); }, "ColorLightShadow"},
    {[](const Controls &c) { return c.neutralRange(0, 2) && c.off(3); }, "ColorBalance"},
    // Slot 3, the curve, is not tested.
    {[](const Controls &c) { return c.neutralRange(0, 2) && c.off(4); }, "HSL BasicTools"},
    {[](const Controls &c) { return c.neutralRange(0, 5) && c.off(6); }, "HueShift HueExpose"},
    {[](const Controls &c) { return c.neutralRange(0, 7) && c.off(8); }, "ColorPalette ColorSpectrum"},
    {[](const Controls &c) {
         for (int k = 0; k <= 7; ++k)
             if (!(c.v(k) >= 0.4999f && c.v(k) <= 0.5001f))
                 return false;
         return c.off(8);
     },
     "BWcorrection"},
    // 0.35385185 is the temperature slider's default.
    {[](const Controls &c) { return c.near(0, 0.35385185f) && c.off(2); }, "ColorTemperature"},
    {[](const Controls &c) {
         const float *col = c.p->p[0];
         return std::fabs(col[2] - col[3]) <= kEps && std::fabs(col[2] - col[4]) <= kEps &&
                std::fabs(col[3] - col[4]) <= kEps && c.off(1);
     },
     "Whitebalance"},
    {[](const Controls &c) {
         const float *curve = c.p->p[0];
         for (int i = 0; i < 6; ++i)
             if (std::fabs(curve[2 * i] - curve[2 * i + 1]) > kEps)
                 return false;
         return c.off(1);
     },
     "GradationLagrange LogGradationLagrange"},
    {[](const Controls &c) { return c.near(1, 0.5f) && c.off(3); }, "SoftContrast SoftDetail LocalContour"},
    {[](const Controls &c) { return c.near(1, 0.25f) && c.off(3); }, "LocalContrast ColorContrast"},
    {[](const Controls &c) { return std::fabs(c.v(1)) <= kEps && c.off(3); }, "SoftRGBContrast"},
};

// --- Device path -----------------------------------------------------------

// Kernels of the list that may run on the parallel device.
const Names kDeviceCapable = "TMintense DeNoiseMedian DeNoiseHD DeNoiseLumHD DeNoiseLumIterHD DeNoiseLumUHD "
    "SyntheticExposePicture ReExposePicture ChromaticAberration PencilPaint ImageSmooth "
    "ColorClouds BalanceChroma DeNoiseBanding DeNoiseColor DeNoiseFlatten ColorSmooth "
    "HDSharpen HDLumSharpen UHDLumSharpen Warp ColorSpaceConversion HDRlumentropy HDRlumrgb "
    "HDRlinear HDRloglinear HDRquadriclinear HDRsatlig HDRfocusstacklin HDRfocusstacklum "
    "HDRfocusstackrgb HDRfocusstackvar HDRfocusstackmse HDRfocusstackmce";

const Names kNeedsFullSize = "RAWGeometry LightPaint GaussSmooth GaussAura Vignette CenterLight LensCorrection "
    "ChromaticMove Focus TiltShift TiltFog Flash TiltColor TiltGamma Kirlian Fire Smoke "
    "SoftKirlian FluidKirlian Oelbild Paintbrush ChalkPaint UnderWater Mandelbrot Airbag "
    "Rotate ChromaticZoom Kaleidoskop AddFrame Trapez Offset Perspective Horizon Pointilize "
    "Dissolve HorMirror VerMirror Twirl Magnet Warp DirBlur DirSharpen GradientSharpen "
    "KernelSharpen KernelRGBSharpen RadialBlur WaveDistort Border Popart FotoMosaik "
    "ThemeMosaik";

} // namespace

extern "C" {

int MP_UI_getKernelImportance(const char *name)
{
    return lookup<int>(
        {{1,
          "MaskRemove MaskDetail MaskColor MaskHighlights MaskShadows MaskMinMax MaskGradation "
          "DeNoiseMedian DeNoiseMinMax DeNoiseLumHD MaskDeNoiseLumHD ColorIntensity ColorVibrance "
          "ColorTemperature WeighedBW ReduceFog manualbwpoint LightShadow ColorLightShadow "
          "ChromaticAberration GaussAura LocalContrast MaskLocalContrast ColorClouds DeNoiseBanding "
          "SkySmooth ImageBloom HDLumSharpen MaskHDLumSharpen BasicTools HighlightRecover AddGrain "
          "HSL Vignette BWcorrection ToneCalibrate RGBTransform AutoRGBTransform GradationLagrange "
          "ColorGradation DynamicLuminance Sepia ColorBalance Border SoftContrast SoftDetail"},
         {2,
          "Enhance ColorEnhance MaskLuminance MaskSaturation MaskChannelR MaskChannelG MaskChannelB "
          "DeNoiseAverage DeNoiseGapfill DeNoiseIterative DeNoiseHD DeNoiseLumIterHD OriginalBlend "
          "LocalWhitebalance Polfilter WeighedRGB FlattenLuminance bwpoint automaticbwpoint "
          "ManualRGBpoint ComicPaint PencilPaint ColorPencilPaint GaussSmooth VeilingGlare "
          "ColorContrast DeNoiseColor Sharpen HDSharpen AnalogGrain AdjustHSL HueShift HueExpose "
          "LensCorrection Focus TiltColor TiltGamma Whitebalance LogGradationLagrange "
          "LogColorGradation LightTuner AddReflector Greyscale ColorFilter Negative ColorExchange "
          "ColorPalette Rotate ChromaticZoom Trapez Offset Perspective Horizon HorMirror VerMirror "
          "GradientSharpen KernelSharpen KernelRGBSharpen LuminanceContrast SoftBorderlight RedEyes"}},
        name, 3);
}

float MP_UI_getSpecificKernelMultiplier(const char *name)
{
    return lookup<float>({{0.9f,
                           "TMmeandiff TMmeanlog TMmeanlin TMmeanexp TMfattal TMgradlum TMconstgradlum TMlummeangrad "
                           "TMitercontrast TMiterbrillance TMiterHDcontrast TMiterHDbrillance"}},
                         name, 1.0f);
}

int MP_UI_getKernelGeometryIndex(const char *name)
{
    return lookup<int>(
        {{1, "MaskRemove automaticbwpoint Negative"},
         {2,
          "Oilpaint Yeartime WeighedBW ReduceFog GaussSmooth HistogramEqualize Whitebalance "
          "GradationLagrange LogGradationLagrange Posterize UnderWater ColorSolarize C64 DitherFS "
          "RedEyes 3dshowz"},
         {3,
          "ArtworkEnhance DeNoiseAverage DeNoiseMedian DeNoiseMinMax OriginalBlend LocalWhitebalance "
          "ColorIntensity ColorVibrance ColorMix ColorTemperature Daytime ColorTint manualbwpoint "
          "ColorLightShadow ChromaticAberration Sharpen LensCorrection AutoRGBTransform "
          "DynamicLuminance AddReflector Sepia Painting AddFrame Offset Pointilize HorMirror "
          "VerMirror RadialBlur SinCity InvSinCity StructureFilmframe Flags Motiv HWMotiv 3dsmooth "
          "3dstereo"},
         {4,
          "DeNoiseVariance DeNoiseHD DeNoiseLumHD DeNoiseLumUHD Polfilter WeighedRGB PencilPaint "
          "ColorPencilPaint ImageSmooth GaussAura VeilingGlare LocalContrast LocalContour "
          "ColorContrast ColorClouds BalanceChroma DeNoiseBanding DeNoiseColor DeNoiseFlatten "
          "DeNoiseRecover ColorSmooth SkySmooth HDSharpen HDLumSharpen UHDLumSharpen "
          "HighlightProtect HighlightRecover AddGrain Focus TiltGamma ColorGradation "
          "LogColorGradation BleachBypass LightTuner WaxPaint SoftKirlian FluidKirlian Plastics "
          "ColorFilter GammaColor ColorBalance ColorExchange Halftone Bubble Airbag Horizon Dissolve "
          "DirBlur DirSharpen Border GlasStruct BlackWhite Snow SoftContrast SoftDetail SoftContour "
          "SoftRGBContrast RemoveArtifacts percentbwpoint Erode Dilate Doppler StyleOrton "
          "StyleInfrared FotoMosaik ThemeMosaik 3ddepthfog 3dfocallength"},
         {5,
          "Enhance ColorEnhance DeNoiseGapfill DeNoiseIterative DeNoiseLumIterHD FlattenLuminance "
          "LightShadow ChannelSmooth ImageBloom NeonLight BasicTools FractalGrain HSL CenterLight "
          "TiltShift TiltColor Oelbild Rotate Trapez Perspective Twirl Magnet Warp Reflection Cubify "
          "StructureProjection StructureVignette StructureCloth StructureLinen StructureCrack "
          "StructurePaper StructureWave StructurePuzzle Rain Hatching Psycho LuminanceContrast "
          "StyleButtercream StyleHolga StyleLomo StyleDragan StyleLithPrint StyleLowKey"},
         {6,
          "MaskDetail MaskLuminance MaskSaturation MaskHighlights MaskShadows MaskChannelR "
          "MaskChannelG MaskChannelB MaskGradation LightPaint ComicPaint AdjustHSL Vignette "
          "ChromaticMove BokehBlur BokehLight GradientHDSharpen GradientSoften Mandelbrot "
          "ChromaticZoom Kaleidoskop Stars StructureStone StructureMetal AirBubbles SoapBubbles "
          "Popart StyleIndianSummer StyleHighKey 3dlight 3dsnowcover"},
         {7,
          "TMmeandiff TMmeanlog TMmeanlin TMmeanexp TMfattal TMgradlum TMconstgradlum TMsigmoid "
          "TMlummeangrad TMintense TMitercontrast TMiterbrillance TMiterHDcontrast TMiterHDbrillance "
          "MaskColor MaskMinMax ManualRGBpoint AnalogGrain HueShift HueExpose TiltFog Retinex "
          "LumRetinex SoftRelief ChalkPaint Greyscale SigmoidColor GradientSharpen WaveDistort Moon "
          "StructureDust StructureLight StructureDouble Regenbogen PolarLight StyleCross 3dstructure"},
         {8,
          "ToneCalibrate Paintbrush KernelSharpen KernelRGBSharpen StructureSpot LensFlare LensGlow "
          "SoftBorderlight"},
         {9,
          "MaskDeNoiseLumHD MaskLocalContrast MaskHDLumSharpen Flash BWcorrection AdjustLuminance "
          "Kirlian Fire Smoke ColorPalette ColorSpectrum Ornament LightBorder FaultExposure "
          "StructureTone StructureGlow StructureFirework Polygonize 3ddof 3draytrace 3drotation"},
         {10, "RGBTransform"}},
        name, -1);
}

int MP_UI_getKernelSplineIndex(const char *name)
{
    return lookup<int>(
        {{0, "GradationLagrange LogGradationLagrange ColorGradation LogColorGradation Sepia"},
         {1,
          "DeNoiseAverage DeNoiseMedian DeNoiseMinMax OriginalBlend ColorIntensity ColorVibrance "
          "ColorTemperature Daytime ColorTint Sharpen"},
         {2,
          "DeNoiseVariance DeNoiseHD DeNoiseLumHD DeNoiseLumUHD PencilPaint ColorPencilPaint "
          "ImageSmooth VeilingGlare LocalContrast MaskLocalContrast LocalContour ColorContrast "
          "ColorClouds BalanceChroma DeNoiseBanding DeNoiseColor DeNoiseFlatten DeNoiseRecover "
          "HDSharpen HDLumSharpen UHDLumSharpen BleachBypass DirBlur DirSharpen SoftContrast "
          "SoftDetail SoftContour SoftRGBContrast SoftBorderlight Erode Dilate Doppler"},
         {3,
          "Enhance DeNoiseGapfill DeNoiseIterative DeNoiseLumIterHD ImageBloom BasicTools HSL Warp "
          "Psycho LuminanceContrast"},
         {4, "GradientHDSharpen GradientSoften"},
         {5,
          "TMmeandiff TMmeanlog TMmeanlin TMmeanexp TMfattal TMgradlum TMconstgradlum TMsigmoid "
          "TMlummeangrad TMintense TMitercontrast TMiterbrillance TMiterHDcontrast TMiterHDbrillance "
          "Retinex LumRetinex WaveDistort StructureLight StructureDouble"},
         {7,
          "MaskDeNoiseLumHD MaskHDLumSharpen LightBorder FaultExposure StructureTone StructureGlow"}},
        name, -1);
}

int MP_UI_getKernelSize(const char *name, const MP_Params *params)
{
    // Names outside the kernel list (the table-only names included) answer 500.
    if (MP_GetKernelPosition(name) == 0)
        return 500;
    const char *filter = filterName(name);
    const float p0 = params->p[0][0];
    const float s = params->previewscalingfactor;
    for (const SizeGroup &g : kSizes) {
        if (!listed(g.names, filter))
            continue;
        switch (g.rule) {
        case SizeRule::P0Scaled: return truncToInt((g.factor * p0) * s);
        case SizeRule::P0ThirdScaled: return truncToInt(((g.factor * p0) / 3.0f) * s);
        case SizeRule::Scaled: return truncToInt(g.factor * s);
        case SizeRule::P0: return truncToInt(p0);
        case SizeRule::Fixed: return (int)g.factor;
        }
    }
    return 0;
}

int MP_UI_checkKernelAllowsScaling(const char *name)
{
    return lookup<int>({{0,
                         "RAWGeometry DeNoiseAverage SubDeNoiseAverage DeNoiseMedian DeNoiseGapfill DeNoiseMinMax "
                         "Airbag Rotate ChromaticZoom Kaleidoskop AddFrame Trapez Offset Perspective Horizon "
                         "Pointilize Dissolve HorMirror VerMirror Twirl Magnet Warp DirBlur DirSharpen "
                         "GradientSharpen KernelSharpen KernelRGBSharpen RadialBlur"}},
                       name, 1);
}

int MP_UI_checkKernelIsDetailRemove(const char *name) { return listed(kDetailRemoval, filterName(name)) ? 1 : 0; }

int MP_UI_checkKernelIsFocusStacking(const char *name) { return listed(kFocusStacking, filterName(name)) ? 1 : 0; }

int MP_UI_checkKernelIsOriginalBlend(const char *name)
{
    return listed("OriginalBlend DeNoiseRecover", filterName(name)) ? 1 : 0;
}

int MP_UI_checkKernelIsTonemapping(const char *name)
{
    const char *filter = filterName(name);
    return (listed(kToneMapping14, filter) || listed("Retinex LumRetinex", filter)) ? 1 : 0;
}

int MP_UI_checkKernelIsMask(const char *name) { return listed(kMasks, filterName(name)) ? 1 : 0; }

int MP_UI_isKernelExecutionNeeded(const char *name, const MP_Params *params)
{
    const char *filter = filterName(name);
    if (!filter || !params)
        return 1;
    const Controls controls{params};
    for (const NeutralRule &rule : kNeutralRules)
        if (listed(rule.names, filter))
            return rule.test(controls) ? 0 : 1;
    return 1;
}

int MP_UI_checkKernelForcesCPU(const char *name)
{
    if (MP_GetKernelPosition(name) == 0)
        return 0;
    const char *filter = filterName(name);
    if (!listed(kDeviceCapable, filter))
        return 1;
    // The per-kernel device flags of the others are 0: nothing in this
    // system sets them.
    if (std::strcmp(filter, "TMintense") == 0)
        return MP_UI_GetAdaptiveLumPerPixelMode() >= 1 ? 1 : 0;
    return 0;
}

int MP_UI_checkKernelNeedFullSize(const char *name) { return listed(kNeedsFullSize, filterName(name)) ? 1 : 0; }

int MP_UI_checkKernelForcesSlowGPUExecution(const char *name, const MP_Params *params)
{
    const char *filter = filterName(name);
    if (listed("DeNoiseLumUHD UHDLumSharpen", filter))
        return 2;
    if (!listed("DeNoiseHD DeNoiseLumHD DeNoiseLumIterHD HDSharpen HDLumSharpen", filter))
        return 0;
    const int q = truncToInt(9.0f * params->p[1][0] + 0.1f);
    if (q <= 1)
        return 64;
    if (q <= 3)
        return 32;
    if (q <= 5)
        return 16;
    if (q <= 7)
        return 8;
    return 4;
}

int MP_UI_getMaxPixelPerKernel(const char *name, const MP_Params *params)
{
    const int d = truncToInt((float)MP_UI_getKernelSize(name, params) * params->unit_kernel_multiplier);
    int b = 128;
    if (d > 2) {
        static const struct {
            int upTo;
            int pixels;
        } kBands[] = {{10, 112}, {20, 96}, {30, 88}, {50, 80}, {70, 72}, {110, 64},
                      {150, 56}, {250, 48}, {350, 40}, {450, 36}, {INT_MAX, 32}};
        for (const auto &band : kBands)
            if (d <= band.upTo) {
                b = band.pixels;
                break;
            }
        b = truncToInt((float)b * ((1.0f + params->kernel_exponent) * 0.5f));
    }
    const int slow = MP_UI_checkKernelForcesSlowGPUExecution(name, params);
    if (slow > 0)
        b = slow;
    if (b <= 1)
        b = 2;
    else if (b >= 257)
        b = 256;
    const long long pixels = (long long)b * MP_UI_GetPixelPerKernelPack();
    return pixels > INT_MAX ? INT_MAX : (pixels < INT_MIN ? INT_MIN : (int)pixels);
}

} // extern "C"
