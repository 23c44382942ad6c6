#include "ui/raw/rawmodulevalues.h"

#include "core/textmarkers.h"
#include "document/exposureseries.h"
#include "ui/widgets/helpermath.h"

#include <algorithm>

namespace {

using R = SRawModuleData;

struct SSliderRow {
    R::EValueFloat value;
    int group, minSide, min, max, def, spacing;
    const char *unit, *caption, *left, *right, *gradient, *toolTip;
};

// Texts are the translation keys (German source texts); units and gradient
// stops are taken as they stand.
const SSliderRow kSliderRows[] = {
    {R::eWHITEBALANCE_TEMPERATURE, 0, -1, 1000, 14500, 5700, 0, "K", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Temperatur"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "kalt"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "warm"), "stop:0 #a0d0f0, stop:0.16 #a0d0ff, stop:0.33 #ffffff, stop:0.67 #ffc090, stop:1 #e04002", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Weißabgleich Temperatur")},
    {R::eDENOISE_QUALITY, 1, 10, 1, 10, 3, 0, "", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Qualität"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "gering"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch "), "stop:0 #1f9f1f, stop:0.5 #9f9f1f, stop:1 #9f1f1f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window EntrauschenSchärfen Qualität")},
    {R::eDENOISE_NOISE, 1, 10, 0, 1000, 0, 15, "‰", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Entrauschen"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "niedrig"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"), "stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #3f3f3f, stop:0.18 #bfbfbf, stop:0.26 #3f3f3f, stop:0.35 #bfbfbf, stop:0.45 #3f3f3f, stop:0.56 #bfbfbf, stop:0.68 #3f3f3f, stop:0.82 #bfbfbf, stop:1 #3f3f3f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window EntrauschenSchärfen Entrauschen")},
    {R::eDENOISE_COLORCLOUDS, 1, 250, 0, 100, 0, 15, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Farbwolken"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "stop:0 #3f3f3f, stop:1 #bfbfbf", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window EntrauschenSchärfen Farbwolken")},
    {R::eDENOISE_BANDING, 1, 500, 0, 100, 0, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Banding"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "stop:0 #3f3f3f, stop:1 #bfbfbf", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window EntrauschenSchärfen Banding")},
    {R::eDENOISE_SMOOTH, 1, 50, 0, 1000, 0, 0, "‰", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Glätten"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "rau"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "glatt"), "stop:0 #7f7f7f, stop:1 #ffffff", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window EntrauschenSchärfen Glätten")},
    {R::eDENOISE_HOTPIXEL, 1, -1, 0, 1000, 0, 0, "‰", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Hotpixel"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "scharf"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "weich"), "stop:0 #efefef, stop:1 #7f7f7f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window EntrauschenSchärfen Hotpixel")},
    {R::eDENOISE_SHARPEN, 1, 10, 0, 1000, 0, 15, "‰", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Schärfen"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "niedrig"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"), "stop:0 #3f3f3f, stop:0.18 #bfbfbf, stop:0.32 #3f3f3f, stop:0.44 #bfbfbf, stop:0.55 #3f3f3f, stop:0.65 #bfbfbf, stop:0.74 #3f3f3f, stop:0.82 #bfbfbf, stop:0.89 #3f3f3f, stop:0.95 #bfbfbf, stop:1 #3f3f3f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window EntrauschenSchärfen Schärfen")},
    {R::eCOLORBALANCE_CR, 2, -1, -100, 100, 0, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Cyan/Rot"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Cyan"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Rot"), "stop:0 #00ffff, stop:0.5 #7f7f7f, stop:1 #ff0000", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance CyanRot")},
    {R::eCOLORBALANCE_MG, 2, -1, -100, 100, 0, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Magenta/Grün"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Magenta"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Grün"), "stop:0 #ff00ff, stop:0.5 #7f7f7f, stop:1 #00ff00", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance MagentaGrün")},
    {R::eCOLORBALANCE_YB, 2, -1, -100, 100, 0, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Gelb/Blau"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Gelb"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Blau"), "stop:0 #ffff00, stop:0.5 #7f7f7f, stop:1 #0000ff", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance GelbBlau")},
    {R::eCOLORBALANCE_WHITE, 2, -1, -100, 100, 0, 15, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Weiß"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkel"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hell"), "stop:0 #9f9f9f, stop:1 #ffffff", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance Weiß")},
    {R::eCOLORBALANCE_WHITE_CR, 2, -1, -100, 100, 0, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Cyan/Rot"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "+"), "stop:0 #7fdfdf, stop:1 #df7f7f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance Weiß CyanRot")},
    {R::eCOLORBALANCE_WHITE_MG, 2, -1, -100, 100, 0, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Magenta/Grün"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "+"), "stop:0 #df7fdf, stop:1 #7fdf7f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance Weiß MagentaGrün")},
    {R::eCOLORBALANCE_WHITE_YB, 2, -1, -100, 100, 0, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Gelb/Blau"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "+"), "stop:0 #dfdf7f, stop:1 #7f7fdf", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance Weiß GelbBlau")},
    {R::eCOLORBALANCE_BLACK, 2, -1, -100, 100, 0, 15, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Schwarz"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkel"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hell"), "stop:0 #000000, stop:1 #5f5f5f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance Schwarz")},
    {R::eCOLORBALANCE_BLACK_CR, 2, -1, -100, 100, 0, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Cyan/Rot"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "+"), "stop:0 #1f5f5f, stop:1 #5f1f1f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance Schwarz CyanRot")},
    {R::eCOLORBALANCE_BLACK_MG, 2, -1, -100, 100, 0, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Magenta/Grün"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "+"), "stop:0 #5f1f5f, stop:1 #1f5f1f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance Schwarz MagentaGrün")},
    {R::eCOLORBALANCE_BLACK_YB, 2, -1, -100, 100, 0, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Gelb/Blau"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "+"), "stop:0 #5f5f1f, stop:1 #1f1f5f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance Schwarz GelbBlau")},
    {R::eEXPOSE_BRILLIANCE, 3, -1, 0, 100, 0, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Brillianz"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "normal"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "brilliant"), "stop:0 #7f7f7f, stop:1 #ffffff", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Brillianz")},
    {R::eEXPOSE_GAMMA, 3, -1, -100, 100, 0, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Helligkeit"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkel"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hell"), "stop:0 #0f0f0f, stop:1 #efefef", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Helligkeit")},
    {R::eEXPOSE_DYN_BRIGHTNESS, 3, -1, -100, 100, 0, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Dynamische Helligkeit"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkel"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hell"), "stop:0 #2f2f2f, stop:1 #cfcfcf", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Dynamische Helligkeit")},
    {R::eEXPOSE_CONTRAST, 3, -1, -100, 100, 0, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Kontrast"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "gering"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"), "stop:0 #7f7f7f, stop:1 #ffffff", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Kontrast")},
    {R::eEXPOSE_SHADOWS, 3, -1, -100, 100, 0, 15, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Schatten"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkler"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "heller"), "stop:0 #000000, stop:1 #bfbfbf", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Schatten")},
    {R::eEXPOSE_LIGHTS, 3, -1, -100, 100, 0, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Lichter"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkler"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "heller"), "stop:0 #404040, stop:1 #ffffff", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Lichter")},
    {R::eEXPOSE_BLACKPOINT, 3, -1, 0, 50, 0, 15, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Schwarzpunkt"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwarz"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "grau"), "stop:0 #000000, stop:1 #7f7f7f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Schwarzpunkt")},
    {R::eEXPOSE_WHITEPOINT, 3, -1, 50, 100, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Weißpunkt"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "grau"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "weiß"), "stop:0 #808080, stop:1 #ffffff", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Weißpunkt")},
    {R::eDETAIL_CLARITY, 4, 500, -100, 300, 0, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Klarheit"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "weich"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "klar"), "stop:0 #7f7f7f, stop:0.2 #7f7f7f, stop:0.201 #6f6f6f, stop:0.4 #6f6f6f, stop:0.401 #8f8f8f, stop:0.6 #8f8f8f, stop:0.601 #5f5f5f, stop:0.8 #5f5f5f, stop:0.801 #9f9f9f, stop:1.0 #9f9f9f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Detail Klarheit")},
    {R::eDETAIL_CLARITY_SHADOWS, 4, 500, 0, 200, 100, 5, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Schatten"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "stop:0 #1f1f1f, stop:1 #3f3f3f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Detail Klarheit Schatten")},
    {R::eDETAIL_CLARITY_MIDTONES, 4, 500, 0, 200, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Mitteltöne"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "stop:0 #3f3f3f, stop:1 #bfbfbf", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Detail Klarheit Mitteltöne")},
    {R::eDETAIL_CLARITY_LIGHTS, 4, 500, 0, 200, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Lichter"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "stop:0 #bfbfbf, stop:1 #efefef", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Detail Klarheit Lichter")},
    {R::eDETAIL_MICRODETAIL, 4, 50, -100, 300, 0, 20, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Mikrodetails"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "gering"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"), "stop:0 #7f7f7f, stop:0.11 #7f7f7f, stop:0.111 #6f6f6f, stop:0.22 #6f6f6f, stop:0.221 #8f8f8f, stop:0.33 #8f8f8f, stop:0.331 #5f5f5f, stop:0.44 #5f5f5f, stop:0.441 #9f9f9f, stop:0.55 #9f9f9f, stop:0.551 #4f4f4f, stop:0.66 #4f4f4f, stop:0.661 #afafaf, stop:0.77 #afafaf, stop:0.771 #3f3f3f, stop:0.88 #3f3f3f, stop:0.881 #bfbfbf, stop:1.0 #bfbfbf", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Detail Mikrodetails")},
    {R::eDETAIL_MICRODETAIL_SHADOWS, 4, 50, 0, 200, 100, 5, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Schatten"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "stop:0 #1f1f1f, stop:1 #3f3f3f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Detail Mikrodetails Schatten")},
    {R::eDETAIL_MICRODETAIL_MIDTONES, 4, 50, 0, 200, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Mitteltöne"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "stop:0 #3f3f3f, stop:1 #bfbfbf", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Detail Mikrodetails Mitteltöne")},
    {R::eDETAIL_MICRODETAIL_LIGHTS, 4, 50, 0, 200, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Lichter"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "stop:0 #bfbfbf, stop:1 #efefef", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Detail Mikrodetails Lichter")},
    {R::eCOLOR_CA_GREEN, 5, -1, -1000, 1000, 0, 0, "‰", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Beugung Grün"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "+"), "stop:0 #bf3fbf, stop:0.5 #7f7f7f, stop:1 #3fbf3f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Beugung Grün")},
    {R::eCOLOR_CA_BLUE, 5, -1, -1000, 1000, 0, 0, "‰", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Beugung Blau"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "+"), "stop:0 #bfbf3f, stop:0.5 #7f7f7f, stop:1 #3f3fbf", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Beugung Blau")},
    {R::eCOLOR_CA_RED, 5, -1, -1000, 1000, 0, 0, "‰", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Beugung Rot"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "-"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "+"), "stop:0 #3fbfbf, stop:0.5 #7f7f7f, stop:1 #bf3f3f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Beugung Rot")},
    {R::eCOLOR_ABERRATION, 5, 30, 0, 100, 0, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Aberrationsk."), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "gering"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"), "stop:0 #ff0000, stop:0.16 #3fff3f, stop:0.33 #7f7fff, stop:0.50 #7e7e7e, stop:1 #ffffff", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Aberrationskorrektur")},
    {R::eCOLOR_DYNAMIC, 5, -1, -100, 100, 0, 15, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Farbdynamik"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "niedrig"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"), "stop:0 #7f7f7f, stop:0.5 #7f7fdf, stop:0.75 #7fdf7f, stop:1 #df2f2f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Farbdynamik")},
    {R::eCOLOR_INTENSITY, 5, -1, -100, 300, 100, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Leuchtkraft"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "niedrig"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"), "stop:0 #7f7f7f, stop:0.5 #7f7fff, stop:0.75 #7fff7f, stop:1 #ff0000", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Leuchtkraft")},
    {R::eCOLOR_SHADOWS, 5, -1, -100, 100, 0, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Schatten"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "farblos"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "farbig"), "stop:0 #3f3f3f, stop:0.5 #3f3f7f, stop:0.75 #3f7f3f, stop:1 #7f1f1f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Schatten")},
    {R::eCOLOR_LIGHTS, 5, -1, -100, 100, 0, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Lichter"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "farblos"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "farbig"), "stop:0 #ffffff, stop:0.5 #7f7fdf, stop:0.75 #7fdf7f, stop:1 #df3f3f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Lichter")},
    {R::ePALETTE_RED, 6, -1, -100, 100, 0, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Rot"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "stop:0 #7f7f7f, stop:1 #ff0000", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Palette Rot")},
    {R::ePALETTE_ORANGE, 6, -1, -100, 100, 0, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Orange"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "stop:0 #7f7f7f, stop:1 #ff7f00", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Palette Orange")},
    {R::ePALETTE_YELLOW, 6, -1, -100, 100, 0, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Gelb"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "stop:0 #7f7f7f, stop:1 #ffff00", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Palette Gelb")},
    {R::ePALETTE_GREEN, 6, -1, -100, 100, 0, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Grün"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "stop:0 #7f7f7f, stop:1 #00ff00", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Palette Grün")},
    {R::ePALETTE_CYAN, 6, -1, -100, 100, 0, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Himmelblau"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "stop:0 #7f7f7f, stop:1 #007fff", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Palette Himmelblau")},
    {R::ePALETTE_BLUE, 6, -1, -100, 100, 0, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Königsblau"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "stop:0 #7f7f7f, stop:1 #0000ff", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Palette Königsblau")},
    {R::ePALETTE_PURPLE, 6, -1, -100, 100, 0, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Violett"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "stop:0 #7f7f7f, stop:1 #7f00ff", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Palette Violett")},
    {R::ePALETTE_MAGENTA, 6, -1, -100, 100, 0, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Magenta"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "stop:0 #7f7f7f, stop:1 #ff00ff", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Palette Magenta")},
    {R::eDISTORTION_VIGNETTE, 7, -1, -1000, 1000, 0, 0, "‰", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Randlicht"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkel"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hell"), "stop:0 #0f0f0f, stop:1 #efefef", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Randlicht")},
    {R::eDISTORTION_LENS, 7, -1, -1000, 1000, 0, 15, "‰", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Linsenkorrektur"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Tonne"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Kissen"), "stop:0 #bfbfbf, stop:0.5 #3f3f3f, stop:1 #bfbfbf", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Linsenkorrektur")},
    {R::eDISTORTION_ROTATE, 7, -1, -600, 600, 0, 0, "'", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Drehung"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "links"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "rechts"), "stop:0 #7f7f7f, stop:0.5 #ffffff, stop:1 #7f7f7f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Drehung")},
    {R::eDISTORTION_VERTICAL, 7, -1, -1000, 1000, 0, 0, "‰", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Vertikal"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "vorn"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hinten"), "stop:0 #3f3f3f, stop:0.5 #bfbfbf, stop:1 #3f3f3f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Vertikal")},
    {R::eDISTORTION_HORIZONTAL, 7, -1, -1000, 1000, 0, 0, "‰", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Horizontal"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "links"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "rechts"), "stop:0 #3f3f3f, stop:0.5 #bfbfbf, stop:1 #3f3f3f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Horizontal")},
    {R::eDISTORTION_ZOOM, 7, -1, 500, 1500, 1000, 0, "‰", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Zoom"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "kleiner"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "größer"), "stop:0 #efefef, stop:0.5 #7f7f7f, stop:1 #efefef", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Zoom")},
    {R::eDISTORTION_TRAPEZV, 7, -1, -1000, 1000, 0, 15, "‰", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Trapez L-R"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "links"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "rechts"), "stop:0 #3f3f3f, stop:0.5 #bfbfbf, stop:1 #3f3f3f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Trapez Vertikal")},
    {R::eDISTORTION_TRAPEZH, 7, -1, -1000, 1000, 0, 0, "‰", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Trapez O-U"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "oben"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "unten"), "stop:0 #3f3f3f, stop:0.5 #bfbfbf, stop:1 #3f3f3f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Trapez Horizontal")},
    {R::eDISTORTION_STRETCHH, 7, -1, -1000, 1000, 0, 0, "‰", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Strecken L-R"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "links"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "rechts"), "stop:0 #2f2f2f, stop:1 #dfdfdf", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Strecken Horizontal")},
    {R::eDISTORTION_STRETCHV, 7, -1, -1000, 1000, 0, 0, "‰", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Strecken O-U"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "oben"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "unten"), "stop:0 #2f2f2f, stop:1 #dfdfdf", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Strecken Vertikal")},
    {R::eDISTORTION_ASPECT, 7, -1, -1000, 1000, 0, 15, "‰", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Aspekt"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schmal"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "breit"), "stop:0 #7f7f7f, stop:1 #7f7f7f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Aspekt")},
    {R::eDISTORTION_SCROLLH, 7, -1, -1000, 1000, 0, 15, "‰", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Verschiebung L-R"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "links"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "rechts "), "stop:0 #bfbfbf, stop:0.5 #3f3f3f, stop:1 #bfbfbf", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Verschiebung L-R")},
    {R::eDISTORTION_SCROLLV, 7, -1, -1000, 1000, 0, 0, "‰", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Verschiebung O-U"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "oben"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "unten"), "stop:0 #bfbfbf, stop:0.5 #3f3f3f, stop:1 #bfbfbf", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Verschiebung O-U")},
    {R::eFX_FOG, 8, 250, 0, 100, 0, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Dunst & Nebel"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "gering"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hoch"), "stop:0 #8f8f8f, stop:1 #5f5f5f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX DunstNebel")},
    {R::eFX_HIGHLIGHTS, 8, 20, 0, 100, 0, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Spitzlichter retten"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "stop:0 #dfdfdf, stop:1 #7f7f7f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX Spitzlichter Retten")},
    {R::eFX_SEPIA, 8, -1, 0, 100, 0, 15, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Sepia"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "stop:0 #7f7f7f, stop:1 #9f8f7f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX Sepia")},
    {R::eFX_GRAIN, 8, 20, 0, 100, 0, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Filmkorn"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "schwach"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "stark"), "stop:0 #7f7f7f, stop:0.18 #8f8f8f, stop:0.32 #6f6f6f, stop:0.44 #9f9f9f, stop:0.55 #5f5f5f, stop:0.65 #afafaf, stop:0.74 #4f4f4f, stop:0.82 #bfbfbf, stop:0.89 #3f3f3f, stop:0.95 #cfcfcf, stop:1 #2f2f2f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX Filmkorn")},
    {R::eFX_ND_TOP, 8, -1, -100, 100, 0, 15, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Verlauf oben"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkel"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hell"), "stop:0 #1f1f1f, stop:0.5 #7f7f7f, stop:1 #dfdfdf", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX Verlauf Oben")},
    {R::eFX_ND_BOTTOM, 8, -1, -100, 100, 0, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Verlauf unten"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkel"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hell"), "stop:0 #1f1f1f, stop:0.5 #7f7f7f, stop:1 #dfdfdf", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX Verlauf Unten")},
    {R::eFX_ND_LEFT, 8, -1, -100, 100, 0, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Verlauf links"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkel"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hell"), "stop:0 #1f1f1f, stop:0.5 #7f7f7f, stop:1 #dfdfdf", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX Verlauf Links")},
    {R::eFX_ND_RIGHT, 8, -1, -100, 100, 0, 0, "%", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "Verlauf rechts"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "dunkel"), QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "hell"), "stop:0 #1f1f1f, stop:0.5 #7f7f7f, stop:1 #dfdfdf", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX Verlauf Rechts")},
};

struct SSpinBoxRow {
    R::EValueFloat value;
    const char *styleSheet;
};

const SSpinBoxRow kSpinBoxRows[] = {
    {R::eWHITEBALANCE_RED, "QSpinBox { border-style: solid; border-width: 2px; border-color: red; }"},
    {R::eWHITEBALANCE_GREEN, "QSpinBox { border-style: solid; border-width: 2px; border-color: green; }"},
    {R::eWHITEBALANCE_BLUE, "QSpinBox { border-style: solid; border-width: 2px; border-color: blue; }"},
};

template <typename T>
void AppendOnce(QVector<T> &list, T value)
{
    if (!list.contains(value))
        list.append(value);
}

} // namespace

float SRawModuleValueFloatDesc::GetDefaultRel() const { return Helper::MathPos(iMin, iMax, iDefault); }

CRawModuleSliderDescContainer::CRawModuleSliderDescContainer()
{
    for (const SSliderRow &r : kSliderRows)
        Add(SRawModuleSliderDesc({r.value, r.group, r.minSide}, r.min, r.max, r.def, r.spacing, tr(r.caption),
                                 tr(r.left), tr(r.right), QString::fromUtf8(r.unit), QString::fromUtf8(r.gradient),
                                 tr(r.toolTip)),
            true);
}

CRawModuleSpinBoxDescContainer::CRawModuleSpinBoxDescContainer()
{
    for (const SSpinBoxRow &r : kSpinBoxRows)
        Add(SRawModuleSpinBoxDesc({r.value, 0, -1}, 0, 255, 255, QString::fromUtf8(r.styleSheet),
                                  tr("tooltip Raw Adjust Window Weißabgleich Farbe")),
            true);
}

CRawModuleCheckBoxDescContainer::CRawModuleCheckBoxDescContainer()
{
    Add(SRawModuleCheckBoxDesc({R::eDISTORTION_AUTOFIT, 7, -1}, true, 20, tr("Automatisch einpassen"),
                               tr("tooltip Raw Adjust Window DistortionAutofit")),
        true);
    Add(SRawModuleCheckBoxDesc({R::ePANORAMA_MODE, 9, -1}, false, 15, tr("360-Grad Panorama-Modus"),
                               tr("tooltip Raw Adjust Window PanoramaMode")),
        true);
}

QVector<SRawModuleData::EValueFloat> CRawModuleValueContainer::vAVAILABLE_FLOAT_VALUES;
QVector<SRawModuleData::EValueBool> CRawModuleValueContainer::vAVAILABLE_BOOL_VALUES;
QVector<int> CRawModuleValueContainer::vAVAILABLE_GROUPS;

CRawModuleValueContainer::CRawModuleValueContainer(QObject *parent) : QObject(parent)
{
    SRawModuleData::SetValueQuery(&m_Query);
}

CRawModuleValueContainer::~CRawModuleValueContainer()
{
    if (SRawModuleData::GetValueQuery() == &m_Query)
        SRawModuleData::SetValueQuery(nullptr);
}

void CRawModuleValueContainer::SetValuesActive()
{
    m_vActiveFloatValues.clear();
    m_vActiveBoolValues.clear();
    m_vActiveGroups.clear();
    auto take = [this](const auto &table) {
        for (int i = 0; i < table.GetNum(); ++i) {
            const auto &row = table.Get(i);
            if (sIsValueAvailable(row.eValue) && IsValueUsable(row.iMinImageSize)) {
                SetValueActive(row.eValue);
                SetGroupActive(row.iGroup);
            }
        }
    };
    take(m_SliderDescs);
    take(m_SpinBoxDescs);
    take(m_CheckBoxDescs);
}

void CRawModuleValueContainer::SetValueActive(SRawModuleData::EValueFloat value) { AppendOnce(m_vActiveFloatValues, value); }

void CRawModuleValueContainer::SetValueActive(SRawModuleData::EValueBool value) { AppendOnce(m_vActiveBoolValues, value); }

void CRawModuleValueContainer::SetGroupActive(int group) { AppendOnce(m_vActiveGroups, group); }

bool CRawModuleValueContainer::IsValueUsable(int minImageSize) const
{
    if (minImageSize <= 0)
        return true;
    const CExposureSeries *series = g_pExposureSeries;
    if (!series)
        return false;
    return std::min(series->m_iWidth, series->m_iHeight) >= minImageSize;
}

void CRawModuleValueContainer::sSetValueAvailable(SRawModuleData::EValueFloat value)
{
    AppendOnce(vAVAILABLE_FLOAT_VALUES, value);
}

void CRawModuleValueContainer::sSetValueAvailable(SRawModuleData::EValueBool value)
{
    AppendOnce(vAVAILABLE_BOOL_VALUES, value);
}

void CRawModuleValueContainer::sSetGroupAvailable(int group) { AppendOnce(vAVAILABLE_GROUPS, group); }

QString CRawModuleValueContainer::sGetGroupName(int group)
{
    static const char *const kNames[] = {
        QT_TRANSLATE_NOOP("CRawModuleValueContainer", "Weißabgleich"),
        QT_TRANSLATE_NOOP("CRawModuleValueContainer", "Entrauschen / Schärfen"),
        QT_TRANSLATE_NOOP("CRawModuleValueContainer", "Farbbalance"),
        QT_TRANSLATE_NOOP("CRawModuleValueContainer", "Belichtung"),
        QT_TRANSLATE_NOOP("CRawModuleValueContainer", "Detail"),
        QT_TRANSLATE_NOOP("CRawModuleValueContainer", "Farbe"),
        QT_TRANSLATE_NOOP("CRawModuleValueContainer", "Palette"),
        QT_TRANSLATE_NOOP("CRawModuleValueContainer", "Verzeichnung"),
        QT_TRANSLATE_NOOP("CRawModuleValueContainer", "FX"),
        QT_TRANSLATE_NOOP("CRawModuleValueContainer", "Allgemein")};
    if (group < 0 || group >= int(std::size(kNames)))
        return QString::fromLatin1(Helper::pcUNKNOWN);
    return tr(kNames[group]);
}
