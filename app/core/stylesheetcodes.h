// The colour tokens of every style sheet. Templates write "#STYLE_BACKGROUND+3"
// and the like in place of colours, "STYLE_BORDERRADIUS" in place of corner
// radii and "STYLE_FONTSIZEMENU" in place of font sizes; the main window turns
// them into the values of its colour scheme. Every colour derives from one
// base colour: a bright scheme (grey level above 127) scales it with the
// light factors, a dark one with the dark factors. A few colours are fixed
// per column instead: the progress bar's text and chunk, the colour of links
// ("STYLE_LINKCOLOR") and of texts in green, red and yellow
// ("STYLE_GREENTEXT", "STYLE_REDTEXT", "STYLE_YELLOWTEXT", "STYLE_BLUETEXT").
#ifndef TAVINOR_APP_CORE_STYLESHEETCODES_H
#define TAVINOR_APP_CORE_STYLESHEETCODES_H

#include <QString>

namespace StyleSheetCodes {

// Token groups; a replacement applies the groups whose bits are set.
enum EGroup : int {
    eBACKGROUND = 0x1,
    eBORDERCOLOR = 0x2,
    eBOXCOLOR = 0x4,
    eBORDERRADIUS = 0x8,
    eTEXTCOLOR = 0x10,
    eMAINCOLOR = 0x20,
    ePROBARTEXT = 0x40,
    eSELECTCOLOR = 0x80,
    eENGINECOLORS = 0x8000000, // the engine's own drawing colours
    eALL = 0x7fffffff,
};

struct SScheme {
    int r = 101;
    int g = 101;
    int b = 101;
    bool border = false;
};

// Six lower-case hex digits of (trunc(r * factor), ...) clamped to 0..255.
QString RGBToHexString(int r, int g, int b, float factor);
// True when the grey level (r + g + b) / 3 is above 127.
bool IsBright(int r, int g, int b);
// Base colour and border flag of a scheme: codes 0..5 fixed, 99 the free
// colour (0xRRGGBB) with its border flag, anything else the seventh scheme.
SScheme SchemeOf(int code, int freeColor, bool freeBorder);
// Replaces the tokens of the groups set in `groups` for that base colour;
// eENGINECOLORS also hands the engine its drawing colours.
QString ReplaceFromColor(QString text, int r, int g, int b, bool border, int groups);
// The font-size tokens for size 0, 1 or 2; any other size leaves them.
QString ReplaceFontSizes(QString text, int fontSize);

} // namespace StyleSheetCodes

#endif
