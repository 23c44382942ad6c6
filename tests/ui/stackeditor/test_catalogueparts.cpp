// The shipped operator catalogue against what each kernel makes of its
// controls: the k-th control of a kind fills the k-th parameter slot of that
// kind, so every slot's control must carry the name, range, unit, end texts
// and start value that fit the way its kernel reads the slot. The file is
// read with the catalogue reader the post-processing dock uses.
#include "ui/stackeditor/operatorcatalogue.h"

#include <QFile>
#include <QMap>
#include <QStringList>

#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>

namespace CatalogueParts {

using namespace OperatorCatalogue;

using Rgb = std::array<float, 3>;

// One control as its kernel needs it; an attribute left empty is free.
struct Control {
    const char *kernel;
    EControlKind kind;
    int index; // among the controls of its kind, which is its slot among them
    const char *name = nullptr;
    std::optional<bool> shown = {};
    const char *unit = nullptr;
    std::optional<int> min = {};
    std::optional<int> max = {};
    std::optional<float> start = {}; // default position, 0..1 of the range
    const char *low = nullptr;
    const char *high = nullptr;
    std::optional<bool> radius = {}; // the slider is a window radius
    std::optional<Rgb> colour = {};
    // curves
    std::optional<unsigned> category = {};
    std::optional<unsigned> preset = {};
    std::optional<unsigned> scheme = {};
};

// Controls by kernel in the order of their slots; a comment before a group
// says what the kernel does with a slot where the name alone does not.
const Control kControls[] = {
    // --- tone mapping --------------------------------------------------------
    {.kernel = "MP_calcPixelTMfattal", .kind = eSlider, .index = 0,
     .name = "Radius", .unit = "px", .min = 1, .max = 500, .start = 0.5f, .radius = true},
    {.kernel = "MP_calcPixelTMfattal", .kind = eSlider, .index = 1,
     .name = "Intensität", .unit = "%", .min = 0, .max = 100, .start = 0.65f},
    {.kernel = "MP_calcPixelTMfattal", .kind = eSlider, .index = 2,
     .name = "Lichtkompression", .unit = "%", .min = 0, .max = 100, .start = 0.25f},
    {.kernel = "MP_calcPixelTMfattal", .kind = eSlider, .index = 3,
     .name = "Makrodetail", .unit = "%", .min = 0, .max = 100, .start = 0.5f},
    {.kernel = "MP_calcPixelTMfattal", .kind = eSlider, .index = 4,
     .name = "Mikrodetail", .unit = "%", .min = 0, .max = 100, .start = 0.0f},
    {.kernel = "MP_calcPixelTMfattal", .kind = eSpline, .index = 0, .name = "Maskierung", .category = 1, .preset = 1},

    // --- masks ---------------------------------------------------------------
    // Every mask reads its strength through one curve (0.5 is linear),
    // smooths the mask over 50 px at most, adds luminance from the middle of
    // its range outwards (the middle adds nothing), inverts from 0.6 on and
    // shows the mask over the picture by its last slider.
    {.kernel = "MP_calcPixelMaskDetail", .kind = eSlider, .index = 0,
     .name = "Details", .shown = true, .unit = "‰", .min = 0, .max = 1000, .start = 0.5f, .low = "-", .high = "+"},
    {.kernel = "MP_calcPixelMaskDetail", .kind = eSlider, .index = 1,
     .name = "Maske glätten", .shown = true, .unit = "px", .min = 0, .max = 50, .start = 0.1f},
    {.kernel = "MP_calcPixelMaskDetail", .kind = eSlider, .index = 2,
     .name = "Luminanz addieren", .shown = true, .unit = "%", .min = -100, .max = 100, .start = 0.5f},
    {.kernel = "MP_calcPixelMaskDetail", .kind = eSlider, .index = 3,
     .name = "Maske invertieren", .shown = true, .min = 0, .max = 1, .start = 0.0f},
    {.kernel = "MP_calcPixelMaskDetail", .kind = eSlider, .index = 4,
     .name = "Maske anzeigen", .shown = true, .unit = "%", .min = 0, .max = 100, .start = 0.0f},

    {.kernel = "MP_calcPixelMaskLuminance", .kind = eSlider, .index = 0,
     .name = "Luminanz", .shown = true, .unit = "‰", .min = 0, .max = 1000, .start = 0.5f, .low = "-", .high = "+"},
    {.kernel = "MP_calcPixelMaskLuminance", .kind = eSlider, .index = 1,
     .name = "Maske glätten", .shown = true, .unit = "px", .min = 0, .max = 50, .start = 0.1f},
    {.kernel = "MP_calcPixelMaskLuminance", .kind = eSlider, .index = 2,
     .name = "Luminanz addieren", .shown = false, .unit = "%", .min = -100, .max = 100, .start = 0.5f},
    {.kernel = "MP_calcPixelMaskLuminance", .kind = eSlider, .index = 3,
     .name = "Maske invertieren", .shown = true, .min = 0, .max = 1, .start = 0.0f},
    {.kernel = "MP_calcPixelMaskLuminance", .kind = eSlider, .index = 4,
     .name = "Maske anzeigen", .shown = true, .unit = "%", .min = 0, .max = 100, .start = 0.0f},

    {.kernel = "MP_calcPixelMaskSaturation", .kind = eSlider, .index = 0,
     .name = "Sättigung", .shown = true, .unit = "‰", .min = 0, .max = 1000, .start = 0.5f, .low = "-", .high = "+"},
    {.kernel = "MP_calcPixelMaskSaturation", .kind = eSlider, .index = 1,
     .name = "Maske glätten", .shown = true, .unit = "px", .min = 0, .max = 50, .start = 0.1f},
    {.kernel = "MP_calcPixelMaskSaturation", .kind = eSlider, .index = 2,
     .name = "Luminanz addieren", .shown = true, .unit = "%", .min = -100, .max = 100, .start = 0.5f},
    {.kernel = "MP_calcPixelMaskSaturation", .kind = eSlider, .index = 3,
     .name = "Maske invertieren", .shown = true, .min = 0, .max = 1, .start = 0.0f},
    {.kernel = "MP_calcPixelMaskSaturation", .kind = eSlider, .index = 4,
     .name = "Maske anzeigen", .shown = true, .unit = "%", .min = 0, .max = 100, .start = 0.0f},

    // The colour mask compares every pixel with the colour of its sixth slot.
    {.kernel = "MP_calcPixelMaskColor", .kind = eSlider, .index = 0,
     .name = "Toleranz", .shown = true, .unit = "‰", .min = 0, .max = 1000, .start = 0.5f, .low = "scharf",
     .high = "weich"},
    {.kernel = "MP_calcPixelMaskColor", .kind = eSlider, .index = 1,
     .name = "Maske glätten", .shown = true, .unit = "px", .min = 0, .max = 50, .start = 0.1f},
    {.kernel = "MP_calcPixelMaskColor", .kind = eSlider, .index = 2,
     .name = "Luminanz addieren", .shown = true, .unit = "%", .min = -100, .max = 100, .start = 0.5f},
    {.kernel = "MP_calcPixelMaskColor", .kind = eSlider, .index = 3,
     .name = "Maske invertieren", .shown = true, .min = 0, .max = 1, .start = 0.0f},
    {.kernel = "MP_calcPixelMaskColor", .kind = eSlider, .index = 4,
     .name = "Maske anzeigen", .shown = true, .unit = "%", .min = 0, .max = 100, .start = 0.0f},
    {.kernel = "MP_calcPixelMaskColor", .kind = eColor, .index = 0, .name = "Farbton", .colour = Rgb{0.5f, 0.5f, 0.5f}},

    {.kernel = "MP_calcPixelMaskHighlights", .kind = eSlider, .index = 0,
     .name = "Lichter", .shown = true, .unit = "‰", .min = 0, .max = 1000, .start = 0.5f, .low = "-", .high = "+"},
    {.kernel = "MP_calcPixelMaskHighlights", .kind = eSlider, .index = 1,
     .name = "Maske glätten", .shown = true, .unit = "px", .min = 0, .max = 50, .start = 0.1f},
    {.kernel = "MP_calcPixelMaskHighlights", .kind = eSlider, .index = 2,
     .name = "Luminanz addieren", .shown = false, .unit = "%", .min = -100, .max = 100, .start = 0.5f},
    {.kernel = "MP_calcPixelMaskHighlights", .kind = eSlider, .index = 3,
     .name = "Maske invertieren", .shown = false, .min = 0, .max = 1, .start = 0.0f},
    {.kernel = "MP_calcPixelMaskHighlights", .kind = eSlider, .index = 4,
     .name = "Maske anzeigen", .shown = true, .unit = "%", .min = 0, .max = 100, .start = 0.0f},

    {.kernel = "MP_calcPixelMaskShadows", .kind = eSlider, .index = 0,
     .name = "Schatten", .shown = true, .unit = "‰", .min = 0, .max = 1000, .start = 0.5f, .low = "-", .high = "+"},
    {.kernel = "MP_calcPixelMaskShadows", .kind = eSlider, .index = 1,
     .name = "Maske glätten", .shown = true, .unit = "px", .min = 0, .max = 50, .start = 0.1f},
    {.kernel = "MP_calcPixelMaskShadows", .kind = eSlider, .index = 2,
     .name = "Luminanz addieren", .shown = false, .unit = "%", .min = -100, .max = 100, .start = 0.5f},
    {.kernel = "MP_calcPixelMaskShadows", .kind = eSlider, .index = 3,
     .name = "Maske invertieren", .shown = false, .min = 0, .max = 1, .start = 0.0f},
    {.kernel = "MP_calcPixelMaskShadows", .kind = eSlider, .index = 4,
     .name = "Maske anzeigen", .shown = true, .unit = "%", .min = 0, .max = 100, .start = 0.0f},

    {.kernel = "MP_calcPixelMaskChannelR", .kind = eSlider, .index = 0,
     .name = "Stärke", .shown = true, .unit = "‰", .min = 0, .max = 1000, .start = 0.5f, .low = "-", .high = "+"},
    {.kernel = "MP_calcPixelMaskChannelR", .kind = eSlider, .index = 1,
     .name = "Maske glätten", .shown = true, .unit = "px", .min = 0, .max = 50, .start = 0.1f},
    {.kernel = "MP_calcPixelMaskChannelR", .kind = eSlider, .index = 2,
     .name = "Luminanz addieren", .shown = true, .unit = "%", .min = -100, .max = 100, .start = 0.5f},
    {.kernel = "MP_calcPixelMaskChannelR", .kind = eSlider, .index = 3,
     .name = "Maske invertieren", .shown = true, .min = 0, .max = 1, .start = 0.0f},
    {.kernel = "MP_calcPixelMaskChannelR", .kind = eSlider, .index = 4,
     .name = "Maske anzeigen", .shown = true, .unit = "%", .min = 0, .max = 100, .start = 0.0f},

    {.kernel = "MP_calcPixelMaskChannelG", .kind = eSlider, .index = 0,
     .name = "Stärke", .shown = true, .unit = "‰", .min = 0, .max = 1000, .start = 0.5f, .low = "-", .high = "+"},
    {.kernel = "MP_calcPixelMaskChannelG", .kind = eSlider, .index = 1,
     .name = "Maske glätten", .shown = true, .unit = "px", .min = 0, .max = 50, .start = 0.1f},
    {.kernel = "MP_calcPixelMaskChannelG", .kind = eSlider, .index = 2,
     .name = "Luminanz addieren", .shown = true, .unit = "%", .min = -100, .max = 100, .start = 0.5f},
    {.kernel = "MP_calcPixelMaskChannelG", .kind = eSlider, .index = 3,
     .name = "Maske invertieren", .shown = true, .min = 0, .max = 1, .start = 0.0f},
    {.kernel = "MP_calcPixelMaskChannelG", .kind = eSlider, .index = 4,
     .name = "Maske anzeigen", .shown = true, .unit = "%", .min = 0, .max = 100, .start = 0.0f},

    {.kernel = "MP_calcPixelMaskChannelB", .kind = eSlider, .index = 0,
     .name = "Stärke", .shown = true, .unit = "‰", .min = 0, .max = 1000, .start = 0.5f, .low = "-", .high = "+"},
    {.kernel = "MP_calcPixelMaskChannelB", .kind = eSlider, .index = 1,
     .name = "Maske glätten", .shown = true, .unit = "px", .min = 0, .max = 50, .start = 0.1f},
    {.kernel = "MP_calcPixelMaskChannelB", .kind = eSlider, .index = 2,
     .name = "Luminanz addieren", .shown = true, .unit = "%", .min = -100, .max = 100, .start = 0.5f},
    {.kernel = "MP_calcPixelMaskChannelB", .kind = eSlider, .index = 3,
     .name = "Maske invertieren", .shown = true, .min = 0, .max = 1, .start = 0.0f},
    {.kernel = "MP_calcPixelMaskChannelB", .kind = eSlider, .index = 4,
     .name = "Maske anzeigen", .shown = true, .unit = "%", .min = 0, .max = 100, .start = 0.0f},

    // The min/max mask passes the luminances between its first two sliders.
    {.kernel = "MP_calcPixelMaskMinMax", .kind = eSlider, .index = 0,
     .name = "Schwarzpunkt", .shown = true, .unit = "‰", .min = 0, .max = 999, .start = 0.251f},
    {.kernel = "MP_calcPixelMaskMinMax", .kind = eSlider, .index = 1,
     .name = "Weißpunkt", .shown = true, .unit = "‰", .min = 1, .max = 1000, .start = 0.75f},
    {.kernel = "MP_calcPixelMaskMinMax", .kind = eSlider, .index = 2,
     .name = "Maske glätten", .shown = true, .unit = "px", .min = 0, .max = 50, .start = 0.1f},
    {.kernel = "MP_calcPixelMaskMinMax", .kind = eSlider, .index = 3,
     .name = "Luminanz addieren", .shown = false, .unit = "%", .min = -100, .max = 100, .start = 0.5f},
    {.kernel = "MP_calcPixelMaskMinMax", .kind = eSlider, .index = 4,
     .name = "Maske invertieren", .shown = true, .min = 0, .max = 1, .start = 0.0f},
    {.kernel = "MP_calcPixelMaskMinMax", .kind = eSlider, .index = 5,
     .name = "Maske anzeigen", .shown = true, .unit = "%", .min = 0, .max = 100, .start = 0.0f},

    {.kernel = "MP_calcPixelMaskGradation", .kind = eSlider, .index = 0,
     .name = "Maske glätten", .shown = true, .unit = "px", .min = 0, .max = 50, .start = 0.1f},
    {.kernel = "MP_calcPixelMaskGradation", .kind = eSlider, .index = 1,
     .name = "Luminanz addieren", .shown = false, .unit = "%", .min = -100, .max = 100, .start = 0.5f},
    {.kernel = "MP_calcPixelMaskGradation", .kind = eSlider, .index = 2,
     .name = "Maske invertieren", .shown = true, .min = 0, .max = 1, .start = 0.0f},
    {.kernel = "MP_calcPixelMaskGradation", .kind = eSlider, .index = 3,
     .name = "Maske anzeigen", .shown = true, .unit = "%", .min = 0, .max = 100, .start = 0.0f},
    {.kernel = "MP_calcPixelMaskGradation", .kind = eSpline, .index = 0, .name = "Luminanz"},

    // --- denoising and sharpening ----------------------------------------------
    // The masked denoiser blends by a detail mask that is inverted as it
    // comes, so flat areas get the full denoising.
    {.kernel = "MP_calcPixelMaskDeNoiseLumHD", .kind = eSlider, .index = 0,
     .name = "Schärfe", .unit = "%", .min = 0, .max = 100, .start = 0.3f, .low = "scharf", .high = "weich"},
    {.kernel = "MP_calcPixelMaskDeNoiseLumHD", .kind = eSlider, .index = 1,
     .name = "Qualität", .min = 1, .max = 10, .start = 0.223f},
    {.kernel = "MP_calcPixelMaskDeNoiseLumHD", .kind = eSlider, .index = 2,
     .name = "Details", .unit = "%", .min = 0, .max = 100, .start = 0.5f},
    {.kernel = "MP_calcPixelMaskDeNoiseLumHD", .kind = eSlider, .index = 3,
     .name = "Maske glätten", .unit = "px", .min = 0, .max = 50, .start = 0.1f},
    {.kernel = "MP_calcPixelMaskDeNoiseLumHD", .kind = eSlider, .index = 4,
     .name = "Luminanz addieren", .unit = "%", .min = -100, .max = 100, .start = 0.5f},
    {.kernel = "MP_calcPixelMaskDeNoiseLumHD", .kind = eSlider, .index = 5,
     .name = "Maske invertieren", .min = 0, .max = 1, .start = 1.0f},
    {.kernel = "MP_calcPixelMaskDeNoiseLumHD", .kind = eSlider, .index = 6,
     .name = "Maske anzeigen", .unit = "%", .min = 0, .max = 100, .start = 0.0f},
    {.kernel = "MP_calcPixelMaskDeNoiseLumHD", .kind = eSpline, .index = 0, .name = "Maskierung", .preset = 1},

    {.kernel = "MP_calcPixelMaskHDLumSharpen", .kind = eSlider, .index = 0,
     .name = "Stärke", .unit = "%", .min = 0, .max = 100, .start = 0.5f, .low = "gering", .high = "stark"},
    {.kernel = "MP_calcPixelMaskHDLumSharpen", .kind = eSlider, .index = 1,
     .name = "Qualität", .min = 1, .max = 10, .start = 0.223f},
    {.kernel = "MP_calcPixelMaskHDLumSharpen", .kind = eSlider, .index = 2,
     .name = "Details", .unit = "%", .min = 0, .max = 100, .start = 0.5f},
    {.kernel = "MP_calcPixelMaskHDLumSharpen", .kind = eSlider, .index = 3,
     .name = "Maske glätten", .unit = "px", .min = 0, .max = 50, .start = 0.1f},
    {.kernel = "MP_calcPixelMaskHDLumSharpen", .kind = eSlider, .index = 4,
     .name = "Luminanz addieren", .unit = "%", .min = -100, .max = 100, .start = 0.5f},
    {.kernel = "MP_calcPixelMaskHDLumSharpen", .kind = eSlider, .index = 5,
     .name = "Maske invertieren", .min = 0, .max = 1, .start = 0.0f},
    {.kernel = "MP_calcPixelMaskHDLumSharpen", .kind = eSlider, .index = 6,
     .name = "Maske anzeigen", .unit = "%", .min = 0, .max = 100, .start = 0.0f},
    {.kernel = "MP_calcPixelMaskHDLumSharpen", .kind = eSpline, .index = 0,
     .name = "Maskierung", .category = 1, .preset = 1},

    // The colour-cloud filter's window is 500 px times the first row; the
    // second row steers how fast detail stops the averaging.
    {.kernel = "MP_calcPixelColorClouds", .kind = eSlider, .index = 0,
     .name = "Radius", .shown = true, .unit = "px", .min = 1, .max = 500, .start = 0.5f, .radius = true},
    {.kernel = "MP_calcPixelColorClouds", .kind = eSlider, .index = 1,
     .name = "Stärke", .shown = true, .unit = "‰", .min = 0, .max = 1000, .start = 0.5f, .low = "schwach",
     .high = "stark", .radius = false},

    // The luminance denoisers: the quality row picks patch and search radius
    // (HD 1 to 10, UHD 11 to 20); iterations are counted by the stack.
    {.kernel = "MP_calcPixelDeNoiseLumUHD", .kind = eSlider, .index = 0,
     .name = "Schärfe", .unit = "‰", .min = 0, .max = 1000, .start = 0.3f, .low = "scharf", .high = "weich"},
    {.kernel = "MP_calcPixelDeNoiseLumUHD", .kind = eSlider, .index = 1,
     .name = "Qualität", .min = 11, .max = 20, .start = 0.5f},
    {.kernel = "MP_calcPixelDeNoiseLumHD", .kind = eSlider, .index = 0,
     .name = "Schärfe", .unit = "‰", .min = 0, .max = 1000, .start = 0.3f, .low = "scharf", .high = "weich"},
    {.kernel = "MP_calcPixelDeNoiseLumHD", .kind = eSlider, .index = 1,
     .name = "Qualität", .min = 1, .max = 10, .start = 0.223f},
    {.kernel = "MP_calcPixelDeNoiseLumIterHD", .kind = eSlider, .index = 0,
     .name = "Schärfe", .unit = "‰", .min = 0, .max = 1000, .start = 0.3f, .low = "scharf", .high = "weich"},
    {.kernel = "MP_calcPixelDeNoiseLumIterHD", .kind = eSlider, .index = 1,
     .name = "Qualität", .min = 1, .max = 10, .start = 0.223f},
    {.kernel = "MP_calcPixelDeNoiseLumIterHD", .kind = eSlider, .index = 2,
     .name = "Iterationen", .min = 1, .max = 200, .start = 0.05f},

    // Gap fill: threshold, number of runs (3 as it comes), share of the mean.
    {.kernel = "MP_calcPixelDeNoiseGapfill", .kind = eSlider, .index = 0,
     .name = "Grenzwert", .unit = "‰", .min = 0, .max = 1000, .start = 0.25f, .low = "gering", .high = "hoch"},
    {.kernel = "MP_calcPixelDeNoiseGapfill", .kind = eSlider, .index = 1,
     .name = "Iterationen", .min = 1, .max = 10, .start = 0.3f, .radius = false},
    {.kernel = "MP_calcPixelDeNoiseGapfill", .kind = eSlider, .index = 2,
     .name = "Glätten", .unit = "‰", .min = 0, .max = 1000, .start = 0.0f, .low = "gering", .high = "hoch"},

    {.kernel = "MP_calcPixelDeNoiseRecover", .kind = eSlider, .index = 0,
     .name = "Radius", .shown = false, .unit = "px", .min = 1, .max = 50, .start = 1.0f, .radius = true},
    {.kernel = "MP_calcPixelDeNoiseRecover", .kind = eSlider, .index = 1,
     .name = "Intensität", .shown = true, .unit = "‰", .min = 0, .max = 1000, .start = 0.5f},

    // Dithering: the levels fall as the intensity rises (about 77 as it comes).
    {.kernel = "MP_calcPixelDitherFS", .kind = eSlider, .index = 0,
     .name = "Intensität", .unit = "‰", .min = 0, .max = 1000, .start = 0.5f, .low = "gering", .high = "stark"},

    // Colour denoising: a window of 50/3 px times the first row, sampled
    // every fourth pixel.
    {.kernel = "MP_calcPixelDeNoiseColor", .kind = eSlider, .index = 0,
     .name = "Radius", .shown = false, .unit = "px", .min = 1, .max = 15, .start = 1.0f, .radius = true},
    {.kernel = "MP_calcPixelDeNoiseColor", .kind = eSlider, .index = 1,
     .name = "Intensität", .shown = true, .unit = "‰", .min = 0, .max = 1000, .start = 0.5f, .low = "schwach",
     .high = "stark"},

    {.kernel = "MP_calcPixelDeNoiseFlatten", .kind = eSlider, .index = 0,
     .name = "Radius", .shown = true, .unit = "px", .min = 1, .max = 50, .start = 1.0f},
    {.kernel = "MP_calcPixelDeNoiseFlatten", .kind = eSlider, .index = 1,
     .name = "Intensität", .shown = true, .unit = "‰", .min = 0, .max = 1000, .start = 0.5f},

    {.kernel = "MP_calcPixelDeNoiseBanding", .kind = eSlider, .index = 0,
     .name = "Radius", .shown = false, .unit = "px", .min = 1, .max = 500, .start = 1.0f},
    {.kernel = "MP_calcPixelDeNoiseBanding", .kind = eSlider, .index = 1,
     .name = "Intensität", .shown = true, .unit = "‰", .min = 0, .max = 1000, .start = 0.5f, .low = "schwach",
     .high = "stark"},

    // Gradient softening reads no quality; its radius stays hidden.
    {.kernel = "MP_calcPixelGradientSoften", .kind = eSlider, .index = 0,
     .name = "Radius", .shown = false, .unit = "px", .min = 1, .max = 50, .start = 0.125f},
    {.kernel = "MP_calcPixelGradientSoften", .kind = eSlider, .index = 1,
     .name = "Konturen", .shown = true, .unit = "‰", .min = 0, .max = 1000, .start = 0.5f},
    {.kernel = "MP_calcPixelGradientSoften", .kind = eSlider, .index = 2,
     .name = "Stärke", .shown = true, .unit = "‰", .min = 0, .max = 1000, .start = 0.75f},
    {.kernel = "MP_calcPixelGradientSoften", .kind = eSlider, .index = 3, .name = "Qualität", .shown = false},

    {.kernel = "MP_calcPixelGradientHDSharpen", .kind = eSlider, .index = 0,
     .name = "Radius", .shown = false, .unit = "px", .min = 1, .max = 50, .start = 0.125f, .low = "klein",
     .high = "groß", .radius = true},
    {.kernel = "MP_calcPixelGradientHDSharpen", .kind = eSlider, .index = 1,
     .name = "Konturen", .shown = true, .unit = "‰", .min = 0, .max = 1000, .start = 0.5f, .low = "wenige",
     .high = "viele"},
    {.kernel = "MP_calcPixelGradientHDSharpen", .kind = eSlider, .index = 2,
     .name = "Stärke", .shown = true, .unit = "‰", .min = 0, .max = 1000, .start = 0.75f, .low = "gering",
     .high = "stark"},
    {.kernel = "MP_calcPixelGradientHDSharpen", .kind = eSlider, .index = 3,
     .name = "Qualität", .shown = false, .min = 1, .max = 10, .start = 0.223f},
    {.kernel = "MP_calcPixelGradientHDSharpen", .kind = eSpline, .index = 0,
     .name = "Maskierung", .category = 1, .preset = 1},

    {.kernel = "MP_calcPixelHDLumSharpen", .kind = eSlider, .index = 0,
     .name = "Stärke", .unit = "‰", .min = 0, .max = 1000, .start = 0.5f, .low = "gering", .high = "stark"},
    {.kernel = "MP_calcPixelHDLumSharpen", .kind = eSlider, .index = 1,
     .name = "Qualität", .min = 1, .max = 10, .start = 0.223f},
    {.kernel = "MP_calcPixelHDLumSharpen", .kind = eSpline, .index = 0,
     .name = "Maskierung", .category = 1, .preset = 1},
    {.kernel = "MP_calcPixelUHDLumSharpen", .kind = eSlider, .index = 0,
     .name = "Stärke", .unit = "‰", .min = 0, .max = 1000, .start = 0.5f, .low = "gering", .high = "stark"},
    {.kernel = "MP_calcPixelUHDLumSharpen", .kind = eSlider, .index = 1,
     .name = "Qualität", .min = 11, .max = 20, .start = 0.5f},
    {.kernel = "MP_calcPixelUHDLumSharpen", .kind = eSpline, .index = 0,
     .name = "Maskierung", .category = 1, .preset = 1},

    // The median filter has a fixed 3 x 3 window; its one slider is the
    // median's share of the result.
    {.kernel = "MP_calcPixelDeNoiseMedian", .kind = eSlider, .index = 0,
     .name = "Schärfe", .unit = "‰", .min = 0, .max = 1000, .start = 0.5f, .low = "scharf", .high = "weich",
     .radius = false},

    {.kernel = "MP_calcPixelSkySmooth", .kind = eSlider, .index = 0,
     .name = "Radius", .shown = false, .unit = "px", .min = 1, .max = 500, .start = 0.25f},
    {.kernel = "MP_calcPixelSkySmooth", .kind = eSlider, .index = 1,
     .name = "Schärfe", .shown = true, .unit = "%", .min = 0, .max = 100, .start = 0.5f, .low = "scharf",
     .high = "weich"},
    {.kernel = "MP_calcPixelSkySmooth", .kind = eColor, .index = 0,
     .name = "Himmelfarbe", .colour = Rgb{0.39f, 0.50f, 0.74f}},

    // Erosion and dilation: 1 + 9 x the first row steps (2 as they come).
    {.kernel = "MP_calcPixelErode", .kind = eSlider, .index = 0,
     .name = "Qualität", .min = 1, .max = 10, .start = 0.112f, .low = "1", .high = "10"},
    {.kernel = "MP_calcPixelErode", .kind = eSlider, .index = 1,
     .name = "Schärfe", .unit = "%", .min = 0, .max = 100, .start = 0.75f, .low = "weich", .high = "scharf"},
    {.kernel = "MP_calcPixelDilate", .kind = eSlider, .index = 0,
     .name = "Qualität", .min = 1, .max = 10, .start = 0.112f, .low = "1", .high = "10"},
    {.kernel = "MP_calcPixelDilate", .kind = eSlider, .index = 1,
     .name = "Schärfe", .unit = "%", .min = 0, .max = 100, .start = 0.75f, .low = "weich", .high = "scharf"},

    // --- exposure --------------------------------------------------------------
    {.kernel = "MP_calcPixelMaskLocalContrast", .kind = eSlider, .index = 0, .name = "Radius"},
    {.kernel = "MP_calcPixelMaskLocalContrast", .kind = eSlider, .index = 1, .name = "Stärke"},
    {.kernel = "MP_calcPixelMaskLocalContrast", .kind = eSlider, .index = 2, .name = "Details"},
    {.kernel = "MP_calcPixelMaskLocalContrast", .kind = eSlider, .index = 3, .name = "Maske glätten"},
    {.kernel = "MP_calcPixelMaskLocalContrast", .kind = eSlider, .index = 4, .name = "Luminanz addieren"},
    {.kernel = "MP_calcPixelMaskLocalContrast", .kind = eSlider, .index = 5, .name = "Maske invertieren"},
    {.kernel = "MP_calcPixelMaskLocalContrast", .kind = eSlider, .index = 6, .name = "Maske anzeigen"},
    {.kernel = "MP_calcPixelMaskLocalContrast", .kind = eSpline, .index = 0, .name = "Maskierung"},
    {.kernel = "MP_calcPixelLuminanceContrast", .kind = eSlider, .index = 0, .name = "Stärke"},
    {.kernel = "MP_calcPixelLuminanceContrast", .kind = eSlider, .index = 1, .name = "Details"},
    {.kernel = "MP_calcPixelLuminanceContrast", .kind = eSlider, .index = 2, .name = "Helligkeit"},

    // Brightness flattening: strength, smoothing, the brightness exponent of
    // the processed copy, and the colour whose luminance it evens out.
    {.kernel = "MP_calcPixelFlattenLuminance", .kind = eSlider, .index = 0, .name = "Stärke", .radius = false},
    {.kernel = "MP_calcPixelFlattenLuminance", .kind = eSlider, .index = 1, .name = "Glättung"},
    {.kernel = "MP_calcPixelFlattenLuminance", .kind = eSlider, .index = 2, .name = "Helligkeit"},
    {.kernel = "MP_calcPixelFlattenLuminance", .kind = eColor, .index = 0, .name = "Basisfarbe"},

    {.kernel = "MP_calcPixelReduceFog", .kind = eSlider, .index = 0, .name = "Stärke"},
    {.kernel = "MP_calcPixelHighlightRecover", .kind = eSlider, .index = 0, .name = "Stärke"},
    {.kernel = "MP_calcPixelHighlightRecover", .kind = eSlider, .index = 1, .name = "Glättung"},
    {.kernel = "MP_calcPixelHighlightRecover", .kind = eSlider, .index = 2,
     .name = "Kontrast", .shown = false, .start = 1.0f},
    {.kernel = "MP_calcPixelSoftDetail", .kind = eSlider, .index = 0, .name = "Glättung"},
    {.kernel = "MP_calcPixelSoftDetail", .kind = eSlider, .index = 1, .name = "Details"},
    {.kernel = "MP_calcPixelBasicTools", .kind = eSlider, .index = 0, .name = "Helligkeit"},
    {.kernel = "MP_calcPixelBasicTools", .kind = eSlider, .index = 1, .name = "Kontrast"},
    {.kernel = "MP_calcPixelBasicTools", .kind = eSlider, .index = 2, .name = "Gamma Korrektur"},

    // Highlights are cut at 0.5 + 0.5 x the first row: it comes at 1, which
    // cuts nothing below white; the two adjustments are neutral at 0.5.
    {.kernel = "MP_calcPixelLightShadow", .kind = eSlider, .index = 0, .name = "Lichter abschneiden", .start = 1.0f},
    {.kernel = "MP_calcPixelLightShadow", .kind = eSlider, .index = 1, .name = "Schatten abschneiden", .start = 0.0f},
    {.kernel = "MP_calcPixelLightShadow", .kind = eSlider, .index = 2, .name = "Lichter anpassen", .start = 0.5f},
    {.kernel = "MP_calcPixelLightShadow", .kind = eSlider, .index = 3, .name = "Schatten anpassen", .start = 0.5f},

    // Vignetting comes neutral: the hidden fall-off at 0, the tint grey.
    {.kernel = "MP_calcPixelVignette", .kind = eSlider, .index = 0, .name = "Intensität", .shown = true},
    {.kernel = "MP_calcPixelVignette", .kind = eSlider, .index = 1, .name = "Schärfe", .shown = false, .start = 0.0f},
    {.kernel = "MP_calcPixelVignette", .kind = eSlider, .index = 2, .name = "Seitenverhältnis", .shown = true},
    {.kernel = "MP_calcPixelVignette", .kind = eColor, .index = 0, .name = "Farbton", .colour = Rgb{1.0f, 1.0f, 1.0f}},

    // The tone curve runs through (k/9, slider k): the start values put the
    // eight points on the diagonal, so the operator comes neutral.
    {.kernel = "MP_calcPixelAdjustLuminance", .kind = eSlider, .index = 0, .name = "tiefe Schatten", .start = 0.112f},
    {.kernel = "MP_calcPixelAdjustLuminance", .kind = eSlider, .index = 1, .start = 0.223f},
    {.kernel = "MP_calcPixelAdjustLuminance", .kind = eSlider, .index = 2, .start = 0.334f},
    {.kernel = "MP_calcPixelAdjustLuminance", .kind = eSlider, .index = 3, .start = 0.445f},
    {.kernel = "MP_calcPixelAdjustLuminance", .kind = eSlider, .index = 4, .start = 0.556f},
    {.kernel = "MP_calcPixelAdjustLuminance", .kind = eSlider, .index = 5, .start = 0.667f},
    {.kernel = "MP_calcPixelAdjustLuminance", .kind = eSlider, .index = 6, .start = 0.778f},
    {.kernel = "MP_calcPixelAdjustLuminance", .kind = eSlider, .index = 7, .name = "helle Lichter", .start = 0.889f},

    {.kernel = "MP_calcPixelAddGrain", .kind = eSlider, .index = 0, .name = "Körnung"},
    {.kernel = "MP_calcPixelAddGrain", .kind = eSlider, .index = 1, .name = "Glättung"},
    {.kernel = "MP_calcPixelFractalGrain", .kind = eSlider, .index = 0, .name = "ISO"},
    {.kernel = "MP_calcPixelFractalGrain", .kind = eSlider, .index = 1, .name = "Zufall"},
    {.kernel = "MP_calcPixelFractalGrain", .kind = eSlider, .index = 2, .name = "Iterationen"},
    {.kernel = "MP_calcPixelAnalogGrain", .kind = eSlider, .index = 0,
     .name = "Typ", .min = 900, .max = 917, .low = "idx1", .high = "idx7"},
    {.kernel = "MP_calcPixelAnalogGrain", .kind = eSlider, .index = 1, .name = "ISO", .min = 0, .max = 6400},
    {.kernel = "MP_calcPixelAnalogGrain", .kind = eSlider, .index = 2, .name = "Größe", .min = 1, .max = 100},
    {.kernel = "MP_calcPixelAnalogGrain", .kind = eSlider, .index = 3, .name = "Zufall", .min = 0, .max = 1000},
    {.kernel = "MP_calcPixelAnalogGrain", .kind = eColor, .index = 0, .name = "Farbton"},

    {.kernel = "MP_calcPixelLocalContrast", .kind = eSlider, .index = 0, .name = "Radius"},
    {.kernel = "MP_calcPixelLocalContrast", .kind = eSlider, .index = 1, .name = "Stärke"},
    {.kernel = "MP_calcPixelLocalContrast", .kind = eSpline, .index = 0, .name = "Maskierung"},

    // Soft contrast: k = 8 x strength - 4; it comes at k = -1, a gentle
    // softening (0.5 would give k = 0, no effect at all).
    {.kernel = "MP_calcPixelSoftContrast", .kind = eSlider, .index = 0, .name = "Glättung"},
    {.kernel = "MP_calcPixelSoftContrast", .kind = eSlider, .index = 1, .name = "Stärke", .start = 0.375f},

    // --- colour ----------------------------------------------------------------
    // The automatic RGB transformation pulls every channel's median towards
    // 65536 x the first row and searches 5 + 6 x the second row steps.
    {.kernel = "MP_calcPixelAutoRGBTransform", .kind = eSlider, .index = 0, .name = "Helligkeit", .start = 0.15f},
    {.kernel = "MP_calcPixelAutoRGBTransform", .kind = eSlider, .index = 1, .name = "Iterationen"},

    {.kernel = "MP_calcPixelToneCalibrate", .kind = eSlider, .index = 0, .name = "Rot"},
    {.kernel = "MP_calcPixelToneCalibrate", .kind = eSlider, .index = 1, .name = "Grün"},
    {.kernel = "MP_calcPixelToneCalibrate", .kind = eSlider, .index = 2, .name = "Blau"},
    {.kernel = "MP_calcPixelToneCalibrate", .kind = eSlider, .index = 3, .name = "Luminanz"},
    {.kernel = "MP_calcPixelToneCalibrate", .kind = eSlider, .index = 4, .name = "Glättung"},
    {.kernel = "MP_calcPixelToneCalibrate", .kind = eSlider, .index = 5, .name = "Anzeige"},
    {.kernel = "MP_calcPixelToneCalibrate", .kind = eColor, .index = 0, .name = "Farbton"},

    // Sigmoid per channel: value 0.5 and spread 0 give exponent 1 and
    // steepness 1, a gentle S that keeps 0, 0.5 and 1.
    {.kernel = "MP_calcPixelSigmoidColor", .kind = eSlider, .index = 0, .name = "Rotwert", .start = 0.5f},
    {.kernel = "MP_calcPixelSigmoidColor", .kind = eSlider, .index = 1, .start = 0.0f},
    {.kernel = "MP_calcPixelSigmoidColor", .kind = eSlider, .index = 2, .start = 0.5f},
    {.kernel = "MP_calcPixelSigmoidColor", .kind = eSlider, .index = 3, .start = 0.0f},
    {.kernel = "MP_calcPixelSigmoidColor", .kind = eSlider, .index = 4, .start = 0.5f},
    {.kernel = "MP_calcPixelSigmoidColor", .kind = eSlider, .index = 5, .start = 0.0f},

    // trunc(0.1 + 19 x the second row) + 1 iterations: 10 as it comes.
    {.kernel = "MP_calcPixelBalanceChroma", .kind = eSlider, .index = 0, .name = "Stärke"},
    {.kernel = "MP_calcPixelBalanceChroma", .kind = eSlider, .index = 1, .name = "Iterationen", .start = 0.49f},

    {.kernel = "MP_calcPixelColorGradation", .kind = eSpline, .index = 0,
     .name = "Rot", .category = 0, .preset = 1, .scheme = 1},
    {.kernel = "MP_calcPixelColorGradation", .kind = eSpline, .index = 1,
     .name = "Grün", .category = 0, .preset = 1, .scheme = 2},
    {.kernel = "MP_calcPixelColorGradation", .kind = eSpline, .index = 2,
     .name = "Blau", .category = 0, .preset = 1, .scheme = 3},
    {.kernel = "MP_calcPixelLogColorGradation", .kind = eSpline, .index = 0,
     .name = "Rot", .category = 0, .preset = 1, .scheme = 5},
    {.kernel = "MP_calcPixelLogColorGradation", .kind = eSpline, .index = 1,
     .name = "Grün", .category = 0, .preset = 1, .scheme = 6},
    {.kernel = "MP_calcPixelLogColorGradation", .kind = eSpline, .index = 2,
     .name = "Blau", .category = 0, .preset = 1, .scheme = 7},

    // The colour strength comes at exponent 1.875.
    {.kernel = "MP_calcPixelColorIntensity", .kind = eSlider, .index = 0, .name = "Stärke", .start = 0.5625f},

    // Neutral at 0.353851855 of the range: 5777 K on a 1000 to 14500 K scale.
    {.kernel = "MP_calcPixelColorTemperature", .kind = eSlider, .index = 0,
     .name = "Temperatur", .unit = "K", .min = 1000, .max = 14500, .start = 0.353851855f},

    {.kernel = "MP_calcPixelWhitebalance", .kind = eColor, .index = 0,
     .name = "Farbe", .colour = Rgb{1.0f, 1.0f, 1.0f}},

    // --- smoothing -------------------------------------------------------------
    {.kernel = "MP_calcPixelImageSmooth", .kind = eSlider, .index = 0,
     .name = "Radius", .unit = "px", .min = 1, .max = 500, .start = 0.5f, .radius = true},
    {.kernel = "MP_calcPixelImageSmooth", .kind = eSlider, .index = 1,
     .name = "Schärfe", .unit = "%", .min = 0, .max = 100, .start = 0.25f, .low = "scharf", .high = "weich"},
    {.kernel = "MP_calcPixelColorSmooth", .kind = eSlider, .index = 0,
     .name = "Radius", .shown = true, .unit = "px", .min = 1, .max = 500, .start = 0.5f},
    {.kernel = "MP_calcPixelColorSmooth", .kind = eSlider, .index = 1,
     .name = "Schärfe", .unit = "%", .min = 0, .max = 100, .start = 0.5f, .low = "scharf", .high = "weich"},
    {.kernel = "MP_calcPixelColorSmooth", .kind = eColor, .index = 0,
     .name = "Farbton", .colour = Rgb{1.0f, 1.0f, 1.0f}},
};

// Controls of a kind an operator has in all, where a slot changed its kind.
struct KindCount {
    const char *kernel;
    EControlKind kind;
    int count;
};
const KindCount kKindCounts[] = {
    // The fourth row is the base colour, not a fourth slider.
    {"MP_calcPixelFlattenLuminance", eSlider, 3},
    {"MP_calcPixelFlattenLuminance", eColor, 1},
};

// The five mask operators of a later version are left out of the catalogue
// by the reader, yet they stay in the file for the day they are offered: their
// controls are read as the reader would read them at an accepted version.
const char *const kLaterVersion[] = {"MP_calcPixelMaskLuminance", "MP_calcPixelMaskSaturation",
                                     "MP_calcPixelMaskChannelR", "MP_calcPixelMaskChannelG",
                                     "MP_calcPixelMaskChannelB"};

bool isLaterVersion(const QString &kernel)
{
    for (const char *k : kLaterVersion)
        if (kernel == QLatin1String(k))
            return true;
    return false;
}

// Every operator of the shipped file as the reader gives it, by kernel; the
// mismatch list gets a line for each operator the reader does not take.
QMap<QString, SOperatorDefinition> readShippedFile(QStringList *problems)
{
    QMap<QString, SOperatorDefinition> read;
    QFile file(QStringLiteral(TAVINOR_OPERATORS_XML));
    if (!file.open(QIODevice::ReadOnly)) {
        *problems << QStringLiteral("cannot open ") + file.fileName();
        return read;
    }
    QDomDocument doc;
    QString error;
    if (!ParseDocument(&file, &doc, &error)) {
        *problems << error;
        return read;
    }
    for (QDomElement element : OperatorElements(doc)) {
        const QString kernel = element.attribute(QStringLiteral("kernel"));
        if (isLaterVersion(kernel)) {
            element = element.cloneNode().toElement();
            element.setAttribute(QStringLiteral("version"), QStringLiteral("3"));
        }
        SOperatorDefinition definition;
        QString reason;
        switch (ReadOperator(element, &definition, &reason)) {
        case eAccepted: read.insert(kernel, definition); break;
        case eSkipped: *problems << kernel + QStringLiteral(": skipped by the reader"); break;
        case eRefused: *problems << kernel + QStringLiteral(": refused, ") + reason; break;
        }
    }
    return read;
}

QString quoted(const QString &text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

// One line per attribute of `want` that `got` does not hold.
QStringList mismatches(const Control &want, const SControl &got)
{
    QStringList lines;
    const auto text = [&](const char *attribute, const char *expected, const QString &actual) {
        if (expected && actual != QString::fromUtf8(expected))
            lines << QStringLiteral("%1 is %2, not %3")
                         .arg(QLatin1String(attribute), quoted(actual), quoted(QString::fromUtf8(expected)));
    };
    const auto number = [&](const char *attribute, const auto &expected, auto actual) {
        if (expected && *expected != actual)
            lines << QStringLiteral("%1 is %2, not %3").arg(QLatin1String(attribute)).arg(actual).arg(*expected);
    };
    const auto position = [&](const char *attribute, std::optional<float> expected, float actual) {
        if (expected && std::fabs(*expected - actual) > 1e-6f)
            lines << QStringLiteral("%1 is %2, not %3")
                         .arg(QLatin1String(attribute))
                         .arg(double(actual), 0, 'g', 7)
                         .arg(double(*expected), 0, 'g', 7);
    };
    text("name", want.name, got.strName);
    if (want.shown && *want.shown != got.bShown)
        lines << (*want.shown ? QStringLiteral("hidden, not shown") : QStringLiteral("shown, not hidden"));
    text("unit", want.unit, got.strUnit);
    number("min", want.min, got.iMin);
    number("max", want.max, got.iMax);
    position("default", want.start, got.fDefault);
    text("low", want.low, got.strLow);
    text("high", want.high, got.strHigh);
    if (want.radius && *want.radius != got.bIsRadius)
        lines << (*want.radius ? QStringLiteral("not marked as radius") : QStringLiteral("marked as radius"));
    if (want.colour) {
        position("red", (*want.colour)[0], got.fR);
        position("green", (*want.colour)[1], got.fG);
        position("blue", (*want.colour)[2], got.fB);
    }
    number("category", want.category, got.uiCategory);
    number("preset", want.preset, got.uiDefault);
    number("colour scheme", want.scheme, got.uiColor);
    return lines;
}

QString controlLabel(const char *kernel, EControlKind kind, int index)
{
    return QStringLiteral("%1 %2 %3").arg(QLatin1String(kernel), QLatin1String(KindElementName(kind))).arg(index);
}

} // namespace CatalogueParts

// Every control the kernels give a meaning, checked attribute by attribute;
// the failure lists every mismatch of the file at once, one line each.
TEST(CatalogueParts, ControlsFitTheirKernels)
{
    using namespace CatalogueParts;
    QStringList problems;
    const QMap<QString, SOperatorDefinition> read = readShippedFile(&problems);
    for (const Control &want : kControls) {
        const QString label = controlLabel(want.kernel, want.kind, want.index);
        const auto it = read.constFind(QLatin1String(want.kernel));
        if (it == read.constEnd()) {
            problems << label + QStringLiteral(": no such operator");
            continue;
        }
        const QVector<SControl> &controls = it->avControls[want.kind];
        if (want.index >= controls.size()) {
            problems << label + QStringLiteral(": missing");
            continue;
        }
        for (const QString &line : mismatches(want, controls[want.index]))
            problems << label + QStringLiteral(": ") + line;
    }
    for (const KindCount &want : kKindCounts) {
        const auto it = read.constFind(QLatin1String(want.kernel));
        const int count = it == read.constEnd() ? 0 : int(it->avControls[want.kind].size());
        if (count != want.count)
            problems << QStringLiteral("%1: %2 %3 controls, not %4")
                            .arg(QLatin1String(want.kernel))
                            .arg(count)
                            .arg(QLatin1String(KindElementName(want.kind)))
                            .arg(want.count);
    }
    EXPECT_TRUE(problems.isEmpty()) << problems.size() << " mismatches:\n"
                                    << problems.join(QLatin1Char('\n')).toStdString();
}

// The check itself: a file that departs in one attribute of one control
// gives exactly that line.
TEST(CatalogueParts, OneDepartureGivesOneLine)
{
    using namespace CatalogueParts;
    QDomDocument doc;
    ASSERT_TRUE(doc.setContent(QStringLiteral(
        "<operators><operator visible=\"1\" version=\"3\" name=\"x\" kernel=\"MP_calcPixelDeNoiseColor\" "
        "type=\"enhance\">"
        "<slider visible=\"1\" version=\"3\" name=\"Radius\" isradius=\"1\" unit=\"px\" min=\"1\" max=\"15\" "
        "default=\"1.0\"/></operator></operators>")));
    SOperatorDefinition definition;
    QString reason;
    ASSERT_EQ(ReadOperator(OperatorElements(doc).first(), &definition, &reason), eAccepted);
    const Control want = {.kernel = "MP_calcPixelDeNoiseColor", .kind = eSlider, .index = 0, .name = "Radius",
                          .shown = false, .unit = "px", .min = 1, .max = 15, .start = 1.0f, .radius = true};
    EXPECT_EQ(mismatches(want, definition.avControls[eSlider][0]), QStringList{QStringLiteral("shown, not hidden")});
}
