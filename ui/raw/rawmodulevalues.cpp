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
    {R::eWHITEBALANCE_TEMPERATURE, 0, -1, 1000, 14500, 5700, 0, "K", "Temperatur", "kalt", "warm", "stop:0 #a0d0f0, stop:0.16 #a0d0ff, stop:0.33 #ffffff, stop:0.67 #ffc090, stop:1 #e04002", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Weißabgleich Temperatur")},
    {R::eDENOISE_QUALITY, 1, 10, 1, 10, 3, 0, "", "Qualität", "gering", "hoch ", "stop:0 #1f9f1f, stop:0.5 #9f9f1f, stop:1 #9f1f1f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window EntrauschenSchärfen Qualität")},
    {R::eDENOISE_NOISE, 1, 10, 0, 1000, 0, 15, "‰", "Entrauschen", "niedrig", "hoch", "stop:0 #3f3f3f, stop:0.05 #bfbfbf, stop:0.11 #3f3f3f, stop:0.18 #bfbfbf, stop:0.26 #3f3f3f, stop:0.35 #bfbfbf, stop:0.45 #3f3f3f, stop:0.56 #bfbfbf, stop:0.68 #3f3f3f, stop:0.82 #bfbfbf, stop:1 #3f3f3f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window EntrauschenSchärfen Entrauschen")},
    {R::eDENOISE_COLORCLOUDS, 1, 250, 0, 100, 0, 15, "%", "Farbwolken", "schwach", "stark", "stop:0 #3f3f3f, stop:1 #bfbfbf", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window EntrauschenSchärfen Farbwolken")},
    {R::eDENOISE_BANDING, 1, 500, 0, 100, 0, 0, "%", "Banding", "schwach", "stark", "stop:0 #3f3f3f, stop:1 #bfbfbf", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window EntrauschenSchärfen Banding")},
    {R::eDENOISE_SMOOTH, 1, 50, 0, 1000, 0, 0, "‰", "Glätten", "rau", "glatt", "stop:0 #7f7f7f, stop:1 #ffffff", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window EntrauschenSchärfen Glätten")},
    {R::eDENOISE_HOTPIXEL, 1, -1, 0, 1000, 0, 0, "‰", "Hotpixel", "scharf", "weich", "stop:0 #efefef, stop:1 #7f7f7f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window EntrauschenSchärfen Hotpixel")},
    {R::eDENOISE_SHARPEN, 1, 10, 0, 1000, 0, 15, "‰", "Schärfen", "niedrig", "hoch", "stop:0 #3f3f3f, stop:0.18 #bfbfbf, stop:0.32 #3f3f3f, stop:0.44 #bfbfbf, stop:0.55 #3f3f3f, stop:0.65 #bfbfbf, stop:0.74 #3f3f3f, stop:0.82 #bfbfbf, stop:0.89 #3f3f3f, stop:0.95 #bfbfbf, stop:1 #3f3f3f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window EntrauschenSchärfen Schärfen")},
    {R::eCOLORBALANCE_CR, 2, -1, -100, 100, 0, 0, "%", "Cyan/Rot", "Cyan", "Rot", "stop:0 #00ffff, stop:0.5 #7f7f7f, stop:1 #ff0000", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance CyanRot")},
    {R::eCOLORBALANCE_MG, 2, -1, -100, 100, 0, 0, "%", "Magenta/Grün", "Magenta", "Grün", "stop:0 #ff00ff, stop:0.5 #7f7f7f, stop:1 #00ff00", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance MagentaGrün")},
    {R::eCOLORBALANCE_YB, 2, -1, -100, 100, 0, 0, "%", "Gelb/Blau", "Gelb", "Blau", "stop:0 #ffff00, stop:0.5 #7f7f7f, stop:1 #0000ff", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance GelbBlau")},
    {R::eCOLORBALANCE_WHITE, 2, -1, -100, 100, 0, 15, "%", "Weiß", "dunkel", "hell", "stop:0 #9f9f9f, stop:1 #ffffff", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance Weiß")},
    {R::eCOLORBALANCE_WHITE_CR, 2, -1, -100, 100, 0, 0, "%", "Cyan/Rot", "-", "+", "stop:0 #7fdfdf, stop:1 #df7f7f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance Weiß CyanRot")},
    {R::eCOLORBALANCE_WHITE_MG, 2, -1, -100, 100, 0, 0, "%", "Magenta/Grün", "-", "+", "stop:0 #df7fdf, stop:1 #7fdf7f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance Weiß MagentaGrün")},
    {R::eCOLORBALANCE_WHITE_YB, 2, -1, -100, 100, 0, 0, "%", "Gelb/Blau", "-", "+", "stop:0 #dfdf7f, stop:1 #7f7fdf", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance Weiß GelbBlau")},
    {R::eCOLORBALANCE_BLACK, 2, -1, -100, 100, 0, 15, "%", "Schwarz", "dunkel", "hell", "stop:0 #000000, stop:1 #5f5f5f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance Schwarz")},
    {R::eCOLORBALANCE_BLACK_CR, 2, -1, -100, 100, 0, 0, "%", "Cyan/Rot", "-", "+", "stop:0 #1f5f5f, stop:1 #5f1f1f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance Schwarz CyanRot")},
    {R::eCOLORBALANCE_BLACK_MG, 2, -1, -100, 100, 0, 0, "%", "Magenta/Grün", "-", "+", "stop:0 #5f1f5f, stop:1 #1f5f1f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance Schwarz MagentaGrün")},
    {R::eCOLORBALANCE_BLACK_YB, 2, -1, -100, 100, 0, 0, "%", "Gelb/Blau", "-", "+", "stop:0 #5f5f1f, stop:1 #1f1f5f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbbalance Schwarz GelbBlau")},
    {R::eEXPOSE_BRILLIANCE, 3, -1, 0, 100, 0, 0, "%", "Brillianz", "normal", "brilliant", "stop:0 #7f7f7f, stop:1 #ffffff", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Brillianz")},
    {R::eEXPOSE_GAMMA, 3, -1, -100, 100, 0, 0, "%", "Helligkeit", "dunkel", "hell", "stop:0 #0f0f0f, stop:1 #efefef", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Helligkeit")},
    {R::eEXPOSE_DYN_BRIGHTNESS, 3, -1, -100, 100, 0, 0, "%", "Dynamische Helligkeit", "dunkel", "hell", "stop:0 #2f2f2f, stop:1 #cfcfcf", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Dynamische Helligkeit")},
    {R::eEXPOSE_CONTRAST, 3, -1, -100, 100, 0, 0, "%", "Kontrast", "gering", "hoch", "stop:0 #7f7f7f, stop:1 #ffffff", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Kontrast")},
    {R::eEXPOSE_SHADOWS, 3, -1, -100, 100, 0, 15, "%", "Schatten", "dunkler", "heller", "stop:0 #000000, stop:1 #bfbfbf", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Schatten")},
    {R::eEXPOSE_LIGHTS, 3, -1, -100, 100, 0, 0, "%", "Lichter", "dunkler", "heller", "stop:0 #404040, stop:1 #ffffff", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Lichter")},
    {R::eEXPOSE_BLACKPOINT, 3, -1, 0, 50, 0, 15, "%", "Schwarzpunkt", "schwarz", "grau", "stop:0 #000000, stop:1 #7f7f7f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Schwarzpunkt")},
    {R::eEXPOSE_WHITEPOINT, 3, -1, 50, 100, 100, 0, "%", "Weißpunkt", "grau", "weiß", "stop:0 #808080, stop:1 #ffffff", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Belichtung Weißpunkt")},
    {R::eDETAIL_CLARITY, 4, 500, -100, 300, 0, 0, "%", "Klarheit", "weich", "klar", "stop:0 #7f7f7f, stop:0.2 #7f7f7f, stop:0.201 #6f6f6f, stop:0.4 #6f6f6f, stop:0.401 #8f8f8f, stop:0.6 #8f8f8f, stop:0.601 #5f5f5f, stop:0.8 #5f5f5f, stop:0.801 #9f9f9f, stop:1.0 #9f9f9f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Detail Klarheit")},
    {R::eDETAIL_CLARITY_SHADOWS, 4, 500, 0, 200, 100, 5, "%", "Schatten", "schwach", "stark", "stop:0 #1f1f1f, stop:1 #3f3f3f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Detail Klarheit Schatten")},
    {R::eDETAIL_CLARITY_MIDTONES, 4, 500, 0, 200, 100, 0, "%", "Mitteltöne", "schwach", "stark", "stop:0 #3f3f3f, stop:1 #bfbfbf", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Detail Klarheit Mitteltöne")},
    {R::eDETAIL_CLARITY_LIGHTS, 4, 500, 0, 200, 100, 0, "%", "Lichter", "schwach", "stark", "stop:0 #bfbfbf, stop:1 #efefef", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Detail Klarheit Lichter")},
    {R::eDETAIL_MICRODETAIL, 4, 50, -100, 300, 0, 20, "%", "Mikrodetails", "gering", "hoch", "stop:0 #7f7f7f, stop:0.11 #7f7f7f, stop:0.111 #6f6f6f, stop:0.22 #6f6f6f, stop:0.221 #8f8f8f, stop:0.33 #8f8f8f, stop:0.331 #5f5f5f, stop:0.44 #5f5f5f, stop:0.441 #9f9f9f, stop:0.55 #9f9f9f, stop:0.551 #4f4f4f, stop:0.66 #4f4f4f, stop:0.661 #afafaf, stop:0.77 #afafaf, stop:0.771 #3f3f3f, stop:0.88 #3f3f3f, stop:0.881 #bfbfbf, stop:1.0 #bfbfbf", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Detail Mikrodetails")},
    {R::eDETAIL_MICRODETAIL_SHADOWS, 4, 50, 0, 200, 100, 5, "%", "Schatten", "schwach", "stark", "stop:0 #1f1f1f, stop:1 #3f3f3f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Detail Mikrodetails Schatten")},
    {R::eDETAIL_MICRODETAIL_MIDTONES, 4, 50, 0, 200, 100, 0, "%", "Mitteltöne", "schwach", "stark", "stop:0 #3f3f3f, stop:1 #bfbfbf", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Detail Mikrodetails Mitteltöne")},
    {R::eDETAIL_MICRODETAIL_LIGHTS, 4, 50, 0, 200, 100, 0, "%", "Lichter", "schwach", "stark", "stop:0 #bfbfbf, stop:1 #efefef", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Detail Mikrodetails Lichter")},
    {R::eCOLOR_CA_GREEN, 5, -1, -1000, 1000, 0, 0, "‰", "Beugung Grün", "-", "+", "stop:0 #bf3fbf, stop:0.5 #7f7f7f, stop:1 #3fbf3f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Beugung Grün")},
    {R::eCOLOR_CA_BLUE, 5, -1, -1000, 1000, 0, 0, "‰", "Beugung Blau", "-", "+", "stop:0 #bfbf3f, stop:0.5 #7f7f7f, stop:1 #3f3fbf", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Beugung Blau")},
    {R::eCOLOR_CA_RED, 5, -1, -1000, 1000, 0, 0, "‰", "Beugung Rot", "-", "+", "stop:0 #3fbfbf, stop:0.5 #7f7f7f, stop:1 #bf3f3f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Beugung Rot")},
    {R::eCOLOR_ABERRATION, 5, 30, 0, 100, 0, 0, "%", "Aberrationsk.", "gering", "hoch", "stop:0 #ff0000, stop:0.16 #3fff3f, stop:0.33 #7f7fff, stop:0.50 #7e7e7e, stop:1 #ffffff", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Aberrationskorrektur")},
    {R::eCOLOR_DYNAMIC, 5, -1, -100, 100, 0, 15, "%", "Farbdynamik", "niedrig", "hoch", "stop:0 #7f7f7f, stop:0.5 #7f7fdf, stop:0.75 #7fdf7f, stop:1 #df2f2f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Farbdynamik")},
    {R::eCOLOR_INTENSITY, 5, -1, -100, 300, 100, 0, "%", "Leuchtkraft", "niedrig", "hoch", "stop:0 #7f7f7f, stop:0.5 #7f7fff, stop:0.75 #7fff7f, stop:1 #ff0000", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Leuchtkraft")},
    {R::eCOLOR_SHADOWS, 5, -1, -100, 100, 0, 0, "%", "Schatten", "farblos", "farbig", "stop:0 #3f3f3f, stop:0.5 #3f3f7f, stop:0.75 #3f7f3f, stop:1 #7f1f1f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Schatten")},
    {R::eCOLOR_LIGHTS, 5, -1, -100, 100, 0, 0, "%", "Lichter", "farblos", "farbig", "stop:0 #ffffff, stop:0.5 #7f7fdf, stop:0.75 #7fdf7f, stop:1 #df3f3f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Farbe Lichter")},
    {R::ePALETTE_RED, 6, -1, -100, 100, 0, 0, "%", "Rot", "schwach", "stark", "stop:0 #7f7f7f, stop:1 #ff0000", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Palette Rot")},
    {R::ePALETTE_ORANGE, 6, -1, -100, 100, 0, 0, "%", "Orange", "schwach", "stark", "stop:0 #7f7f7f, stop:1 #ff7f00", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Palette Orange")},
    {R::ePALETTE_YELLOW, 6, -1, -100, 100, 0, 0, "%", "Gelb", "schwach", "stark", "stop:0 #7f7f7f, stop:1 #ffff00", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Palette Gelb")},
    {R::ePALETTE_GREEN, 6, -1, -100, 100, 0, 0, "%", "Grün", "schwach", "stark", "stop:0 #7f7f7f, stop:1 #00ff00", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Palette Grün")},
    {R::ePALETTE_CYAN, 6, -1, -100, 100, 0, 0, "%", "Himmelblau", "schwach", "stark", "stop:0 #7f7f7f, stop:1 #007fff", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Palette Himmelblau")},
    {R::ePALETTE_BLUE, 6, -1, -100, 100, 0, 0, "%", "Königsblau", "schwach", "stark", "stop:0 #7f7f7f, stop:1 #0000ff", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Palette Königsblau")},
    {R::ePALETTE_PURPLE, 6, -1, -100, 100, 0, 0, "%", "Violett", "schwach", "stark", "stop:0 #7f7f7f, stop:1 #7f00ff", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Palette Violett")},
    {R::ePALETTE_MAGENTA, 6, -1, -100, 100, 0, 0, "%", "Magenta", "schwach", "stark", "stop:0 #7f7f7f, stop:1 #ff00ff", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Palette Magenta")},
    {R::eDISTORTION_VIGNETTE, 7, -1, -1000, 1000, 0, 0, "‰", "Randlicht", "dunkel", "hell", "stop:0 #0f0f0f, stop:1 #efefef", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Randlicht")},
    {R::eDISTORTION_LENS, 7, -1, -1000, 1000, 0, 15, "‰", "Linsenkorrektur", "Tonne", "Kissen", "stop:0 #bfbfbf, stop:0.5 #3f3f3f, stop:1 #bfbfbf", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Linsenkorrektur")},
    {R::eDISTORTION_ROTATE, 7, -1, -600, 600, 0, 0, "'", "Drehung", "links", "rechts", "stop:0 #7f7f7f, stop:0.5 #ffffff, stop:1 #7f7f7f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Drehung")},
    {R::eDISTORTION_VERTICAL, 7, -1, -1000, 1000, 0, 0, "‰", "Vertikal", "vorn", "hinten", "stop:0 #3f3f3f, stop:0.5 #bfbfbf, stop:1 #3f3f3f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Vertikal")},
    {R::eDISTORTION_HORIZONTAL, 7, -1, -1000, 1000, 0, 0, "‰", "Horizontal", "links", "rechts", "stop:0 #3f3f3f, stop:0.5 #bfbfbf, stop:1 #3f3f3f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Horizontal")},
    {R::eDISTORTION_ZOOM, 7, -1, 500, 1500, 1000, 0, "‰", "Zoom", "kleiner", "größer", "stop:0 #efefef, stop:0.5 #7f7f7f, stop:1 #efefef", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Zoom")},
    {R::eDISTORTION_TRAPEZV, 7, -1, -1000, 1000, 0, 15, "‰", "Trapez L-R", "links", "rechts", "stop:0 #3f3f3f, stop:0.5 #bfbfbf, stop:1 #3f3f3f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Trapez Vertikal")},
    {R::eDISTORTION_TRAPEZH, 7, -1, -1000, 1000, 0, 0, "‰", "Trapez O-U", "oben", "unten", "stop:0 #3f3f3f, stop:0.5 #bfbfbf, stop:1 #3f3f3f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Trapez Horizontal")},
    {R::eDISTORTION_STRETCHH, 7, -1, -1000, 1000, 0, 0, "‰", "Strecken L-R", "links", "rechts", "stop:0 #2f2f2f, stop:1 #dfdfdf", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Strecken Horizontal")},
    {R::eDISTORTION_STRETCHV, 7, -1, -1000, 1000, 0, 0, "‰", "Strecken O-U", "oben", "unten", "stop:0 #2f2f2f, stop:1 #dfdfdf", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Strecken Vertikal")},
    {R::eDISTORTION_ASPECT, 7, -1, -1000, 1000, 0, 15, "‰", "Aspekt", "schmal", "breit", "stop:0 #7f7f7f, stop:1 #7f7f7f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Aspekt")},
    {R::eDISTORTION_SCROLLH, 7, -1, -1000, 1000, 0, 15, "‰", "Verschiebung L-R", "links", "rechts ", "stop:0 #bfbfbf, stop:0.5 #3f3f3f, stop:1 #bfbfbf", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Verschiebung L-R")},
    {R::eDISTORTION_SCROLLV, 7, -1, -1000, 1000, 0, 0, "‰", "Verschiebung O-U", "oben", "unten", "stop:0 #bfbfbf, stop:0.5 #3f3f3f, stop:1 #bfbfbf", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window Verzeichnung Verschiebung O-U")},
    {R::eFX_FOG, 8, 250, 0, 100, 0, 0, "%", "Dunst & Nebel", "gering", "hoch", "stop:0 #8f8f8f, stop:1 #5f5f5f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX DunstNebel")},
    {R::eFX_HIGHLIGHTS, 8, 20, 0, 100, 0, 0, "%", "Spitzlichter retten", "schwach", "stark", "stop:0 #dfdfdf, stop:1 #7f7f7f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX Spitzlichter Retten")},
    {R::eFX_SEPIA, 8, -1, 0, 100, 0, 15, "%", "Sepia", "schwach", "stark", "stop:0 #7f7f7f, stop:1 #9f8f7f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX Sepia")},
    {R::eFX_GRAIN, 8, 20, 0, 100, 0, 0, "%", "Filmkorn", "schwach", "stark", "stop:0 #7f7f7f, stop:0.18 #8f8f8f, stop:0.32 #6f6f6f, stop:0.44 #9f9f9f, stop:0.55 #5f5f5f, stop:0.65 #afafaf, stop:0.74 #4f4f4f, stop:0.82 #bfbfbf, stop:0.89 #3f3f3f, stop:0.95 #cfcfcf, stop:1 #2f2f2f", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX Filmkorn")},
    {R::eFX_ND_TOP, 8, -1, -100, 100, 0, 15, "%", "Verlauf oben", "dunkel", "hell", "stop:0 #1f1f1f, stop:0.5 #7f7f7f, stop:1 #dfdfdf", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX Verlauf Oben")},
    {R::eFX_ND_BOTTOM, 8, -1, -100, 100, 0, 0, "%", "Verlauf unten", "dunkel", "hell", "stop:0 #1f1f1f, stop:0.5 #7f7f7f, stop:1 #dfdfdf", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX Verlauf Unten")},
    {R::eFX_ND_LEFT, 8, -1, -100, 100, 0, 0, "%", "Verlauf links", "dunkel", "hell", "stop:0 #1f1f1f, stop:0.5 #7f7f7f, stop:1 #dfdfdf", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX Verlauf Links")},
    {R::eFX_ND_RIGHT, 8, -1, -100, 100, 0, 0, "%", "Verlauf rechts", "dunkel", "hell", "stop:0 #1f1f1f, stop:0.5 #7f7f7f, stop:1 #dfdfdf", QT_TRANSLATE_NOOP("CRawModuleSliderDescContainer", "tooltip Raw Adjust Window FX Verlauf Rechts")},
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
    static const char *const kNames[] = {"Weißabgleich", "Entrauschen / Schärfen", "Farbbalance", "Belichtung",
                                         "Detail",       "Farbe",                  "Palette",     "Verzeichnung",
                                         "FX",           "Allgemein"};
    if (group < 0 || group >= int(std::size(kNames)))
        return QString::fromLatin1(Helper::pcUNKNOWN);
    return tr(kNames[group]);
}
