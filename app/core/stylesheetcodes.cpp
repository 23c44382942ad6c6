#include "core/stylesheetcodes.h"

#include "MP_calc.h"

#include <algorithm>

namespace StyleSheetCodes {

namespace {

enum ESource { eBASE, eGREY, eFIXED };

struct SToken {
    int group;
    const char *token;
    ESource source;
    float bright;
    float dark;
    const char *fixedBright = nullptr;
    const char *fixedDark = nullptr;
};

// In replacement order: within a group every token with a suffix comes
// before the bare token that is its prefix.
const SToken kColourTokens[] = {
    {eBACKGROUND, "STYLE_BACKGROUND+9", eBASE, 0.89f, 1.0f},
    {eBACKGROUND, "STYLE_BACKGROUND+6", eBASE, 0.86f, 0.8f},
    {eBACKGROUND, "STYLE_BACKGROUND+5", eBASE, 0.85f, 0.65f},
    {eBACKGROUND, "STYLE_BACKGROUND+4", eBASE, 0.84f, 0.6f},
    {eBACKGROUND, "STYLE_BACKGROUND+3", eBASE, 0.83f, 0.55f},
    {eBACKGROUND, "STYLE_BACKGROUND+2", eBASE, 0.82f, 0.5f},
    {eBACKGROUND, "STYLE_BACKGROUND+1", eBASE, 0.81f, 0.45f},
    {eBACKGROUND, "STYLE_BACKGROUND", eBASE, 0.8f, 0.4f},
    {eBORDERCOLOR, "STYLE_BORDERCOLOR+3", eBASE, 0.73f, 0.38f},
    {eBORDERCOLOR, "STYLE_BORDERCOLOR+2", eBASE, 0.72f, 0.37f},
    {eBORDERCOLOR, "STYLE_BORDERCOLOR+1", eBASE, 0.71f, 0.36f},
    {eBORDERCOLOR, "STYLE_BORDERCOLOR", eBASE, 0.7f, 0.25f},
    {eBOXCOLOR, "STYLE_BOXCOLOR+1", eBASE, 0.91f, 0.51f},
    {eBOXCOLOR, "STYLE_BOXCOLOR-1", eBASE, 0.89f, 0.49f},
    {eBOXCOLOR, "STYLE_BOXCOLOR", eBASE, 0.9f, 0.5f},
    {ePROBARTEXT, "STYLE_PROBARTEXTCOL", eFIXED, 0, 0, "212121", "f1e7df"},
    // Bright schemes write their texts in a dark grey at half the level the
    // dark schemes brighten theirs by, so that text on the background and in
    // the fields of the bright scheme stands out by 4.5:1 and more.
    {eTEXTCOLOR, "STYLE_TEXTCOLOR-9", eGREY, 0.155f, 1.55f},
    {eTEXTCOLOR, "STYLE_TEXTCOLOR-8", eGREY, 0.16f, 1.6f},
    {eTEXTCOLOR, "STYLE_TEXTCOLOR-4", eGREY, 0.18f, 1.8f},
    {eTEXTCOLOR, "STYLE_TEXTCOLOR-1", eGREY, 0.195f, 1.95f},
    {eTEXTCOLOR, "STYLE_TEXTCOLOR+1", eGREY, 0.205f, 2.05f},
    {eTEXTCOLOR, "STYLE_TEXTCOLOR+2", eGREY, 0.21f, 2.1f},
    {eTEXTCOLOR, "STYLE_TEXTCOLOR", eGREY, 0.2f, 2.0f},
    // Links and texts in colour (what went well, what failed, what to heed):
    // dark on the bright schemes, light on the dark ones, readable on every
    // background of the scheme.
    {eTEXTCOLOR, "STYLE_LINKCOLOR", eFIXED, 0, 0, "001870", "9ccfff"},
    {eTEXTCOLOR, "STYLE_GREENTEXT", eFIXED, 0, 0, "003000", "6fcf6f"},
    {eTEXTCOLOR, "STYLE_REDTEXT", eFIXED, 0, 0, "5a0000", "ff9f9f"},
    {eTEXTCOLOR, "STYLE_YELLOWTEXT", eFIXED, 0, 0, "2a2a00", "dfdf7f"},
    {eTEXTCOLOR, "STYLE_BLUETEXT", eFIXED, 0, 0, "00108f", "a7b7ff"},
    {eSELECTCOLOR, "STYLE_SELECTCOLOR", eFIXED, 0, 0, "7fff7f", "57af57"},
    {eMAINCOLOR, "STYLE_MAINCOLOR-2", eBASE, 0.98f, 0.78f},
    {eMAINCOLOR, "STYLE_MAINCOLOR-1", eBASE, 0.99f, 0.79f},
    {eMAINCOLOR, "STYLE_MAINCOLOR+1", eBASE, 1.01f, 0.81f},
    {eMAINCOLOR, "STYLE_MAINCOLOR+2", eBASE, 1.02f, 0.82f},
    {eMAINCOLOR, "STYLE_MAINCOLOR+3", eBASE, 1.03f, 0.83f},
    {eMAINCOLOR, "STYLE_MAINCOLOR+5", eBASE, 1.15f, 0.93f},
    {eMAINCOLOR, "STYLE_MAINCOLOR", eBASE, 1.0f, 0.8f},
};

// Group order of a replacement; the engine colours sit between the border
// colours and the box colours, the radii come last.
const int kGroupOrder[] = {eBACKGROUND, eBORDERCOLOR, eENGINECOLORS, eBOXCOLOR, ePROBARTEXT,
                           eTEXTCOLOR,  eSELECTCOLOR, eMAINCOLOR,    eBORDERRADIUS};

const struct {
    const char *token;
    const char *withBorder;
    const char *withoutBorder;
} kRadii[] = {
    {"STYLE_BORDERRADIUS-3", "4px", "0px"}, {"STYLE_BORDERRADIUS-2", "5px", "0px"},
    {"STYLE_BORDERRADIUS-1", "5px", "1px"}, {"STYLE_BORDERRADIUS+1", "6px", "6px"},
    {"STYLE_BORDERRADIUS", "6px", "1px"},
};

const struct {
    const char *token;
    const char *sizes[3];
} kFontSizes[] = {
    {"STYLE_FONTSIZEMENU", {"11px", "13px", "16px"}},
    {"STYLE_FONTSIZETOOLTIP", {"10px", "11px", "13px"}},
    {"STYLE_FONTSIZEHEADLINE", {"10px", "11px", "13px"}},
    {"STYLE_FONTSIZESPINBOX", {"11px", "11px", "13px"}},
};

int Scaled(int channel, float factor) { return std::clamp(int(float(channel) * factor), 0, 255); }

int ScaledColor(int r, int g, int b, float factor)
{
    return (Scaled(r, factor) << 16) + (Scaled(g, factor) << 8) + Scaled(b, factor);
}

void SetEngineColors(int r, int g, int b, bool bright)
{
    MP_UI_SetButtonBackgroundColor(ScaledColor(r, g, b, bright ? 0.83f : 0.55f));
    MP_UI_SetButtonHoverColor(ScaledColor(r, g, b, bright ? 1.0f : 0.8f));
    MP_UI_SetBackgroundColor(ScaledColor(r, g, b, bright ? 0.8f : 0.4f));
    MP_UI_SetHighlightColor(0xffffff);
    MP_UI_SetHighlightOpacity(0.09f);
    MP_UI_SetLineColor(bright ? 0x5f5f5f : 0xafafaf);
    MP_UI_SetFillColor(bright ? 0x7f7f7f : 0x9f9f9f);
    MP_UI_SetBorderColor(bright ? 0x4f4f4f : 0x2f2f2f);
}

} // namespace

QString RGBToHexString(int r, int g, int b, float factor)
{
    return QString::number(ScaledColor(r, g, b, factor), 16).rightJustified(6, QLatin1Char('0'));
}

bool IsBright(int r, int g, int b) { return (r + g + b) / 3 > 127; }

SScheme SchemeOf(int code, int freeColor, bool freeBorder)
{
    switch (code) {
    case 0:
        return {88, 85, 101, false};
    case 1:
        return {100, 97, 75, false};
    case 2:
        return {101, 101, 101, false};
    case 3:
        return {191, 191, 191, false};
    case 4:
        return {79, 79, 100, false};
    case 5:
        return {100, 69, 69, false};
    case 99:
        return {(freeColor >> 16) & 0xff, (freeColor >> 8) & 0xff, freeColor & 0xff, freeBorder};
    default:
        return {100, 84, 70, false};
    }
}

QString ReplaceFromColor(QString text, int r, int g, int b, bool border, int groups)
{
    const bool bright = IsBright(r, g, b);
    const int grey = (r + g + b) / 3;
    for (int group : kGroupOrder) {
        if (!(groups & group))
            continue;
        if (group == eENGINECOLORS) {
            SetEngineColors(r, g, b, bright);
            continue;
        }
        if (group == eBORDERRADIUS) {
            for (const auto &radius : kRadii)
                text.replace(QLatin1String(radius.token),
                             QLatin1String(border ? radius.withBorder : radius.withoutBorder));
            continue;
        }
        for (const SToken &token : kColourTokens) {
            if (token.group != group)
                continue;
            QString value;
            if (token.source == eFIXED)
                value = QLatin1String(bright ? token.fixedBright : token.fixedDark);
            else if (token.source == eGREY)
                value = RGBToHexString(grey, grey, grey, bright ? token.bright : token.dark);
            else
                value = RGBToHexString(r, g, b, bright ? token.bright : token.dark);
            text.replace(QLatin1String(token.token), value);
        }
    }
    return text;
}

QString ReplaceFontSizes(QString text, int fontSize)
{
    if (fontSize < 0 || fontSize > 2)
        return text;
    for (const auto &size : kFontSizes)
        text.replace(QLatin1String(size.token), QLatin1String(size.sizes[fontSize]));
    return text;
}

} // namespace StyleSheetCodes
