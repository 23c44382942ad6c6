// The colour tokens of the style sheets: scaled colours, the bright and the
// dark column, token order, radii, font sizes and the engine's colours.
#include "core/stylesheetcodes.h"

#include "MP_calc.h"

#include <gtest/gtest.h>

namespace {

using namespace StyleSheetCodes;

QString Replace(const char *text, int code, int fontSize = 1, int freeColor = 0, bool freeBorder = false)
{
    const SScheme scheme = SchemeOf(code, freeColor, freeBorder);
    return ReplaceFontSizes(ReplaceFromColor(QString::fromLatin1(text), scheme.r, scheme.g, scheme.b, scheme.border,
                                             eALL & ~eENGINECOLORS),
                            fontSize);
}

TEST(StyleSheetCodes, HexStringScalesTruncatesAndClamps)
{
    const struct {
        int r, g, b;
        float factor;
        const char *hex;
    } cases[] = {
        {0, 0, 0, 1.0f, "000000"},       {255, 255, 255, 1.15f, "ffffff"}, {16, 32, 48, 1.0f, "102030"},
        {191, 191, 191, 0.8f, "989898"}, {101, 101, 101, 0.4f, "282828"}, {200, 10, 0, -1.0f, "000000"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(RGBToHexString(c.r, c.g, c.b, c.factor), QLatin1String(c.hex)) << c.hex;
}

TEST(StyleSheetCodes, SchemeBrightnessPicksTheColumn)
{
    // Scheme 3 (grey 191) is bright, scheme 2 (grey 101) dark.
    EXPECT_EQ(Replace("#STYLE_BACKGROUND #STYLE_TEXTCOLOR", 3), QStringLiteral("#989898 #262626"));
    EXPECT_EQ(Replace("#STYLE_BACKGROUND #STYLE_TEXTCOLOR", 2), QStringLiteral("#282828 #cacaca"));
    EXPECT_EQ(Replace("STYLE_PROBARTEXTCOL STYLE_SELECTCOLOR", 3), QStringLiteral("212121 7fff7f"));
    EXPECT_EQ(Replace("STYLE_PROBARTEXTCOL STYLE_SELECTCOLOR", 2), QStringLiteral("f1e7df 57af57"));
    const char *coloured = "STYLE_LINKCOLOR STYLE_GREENTEXT STYLE_REDTEXT STYLE_YELLOWTEXT";
    EXPECT_EQ(Replace(coloured, 3), QStringLiteral("001870 003000 5a0000 2a2a00"));
    EXPECT_EQ(Replace(coloured, 2), QStringLiteral("9ccfff 6fcf6f ff9f9f dfdf7f"));
    // The free colour's grey level decides: 128 is bright, 127 dark.
    EXPECT_TRUE(IsBright(0x80, 0x80, 0x80));
    EXPECT_FALSE(IsBright(0x7f, 0x7f, 0x7f));
    EXPECT_EQ(Replace("STYLE_MAINCOLOR", 99, 1, 0x808080), QStringLiteral("808080"));
    EXPECT_EQ(Replace("STYLE_MAINCOLOR", 99, 1, 0x7f7f7f), QStringLiteral("656565"));
    // Codes without a table row take the seventh scheme.
    EXPECT_EQ(Replace("STYLE_MAINCOLOR+5", 6), Replace("STYLE_MAINCOLOR+5", 42));
}

TEST(StyleSheetCodes, SuffixedTokensAreNeverSplit)
{
    const QString out = Replace("a:#STYLE_BACKGROUND+9; b:#STYLE_BORDERCOLOR+3; c:#STYLE_BOXCOLOR-1; "
                                "d:#STYLE_TEXTCOLOR-9; e:#STYLE_MAINCOLOR+5; f:STYLE_BORDERRADIUS+1;",
                                2);
    EXPECT_EQ(out, QStringLiteral("a:#656565; b:#262626; c:#313131; d:#9c9c9c; e:#5d5d5d; f:6px;"));
}

TEST(StyleSheetCodes, RadiiFollowTheBorderFlagAndFontSizesTheSize)
{
    const char *radii = "STYLE_BORDERRADIUS-3 STYLE_BORDERRADIUS-2 STYLE_BORDERRADIUS-1 STYLE_BORDERRADIUS";
    EXPECT_EQ(Replace(radii, 99, 1, 0x404040, true), QStringLiteral("4px 5px 5px 6px"));
    EXPECT_EQ(Replace(radii, 99, 1, 0x404040, false), QStringLiteral("0px 0px 1px 1px"));
    const char *sizes = "STYLE_FONTSIZEMENU STYLE_FONTSIZETOOLTIP STYLE_FONTSIZEHEADLINE STYLE_FONTSIZESPINBOX";
    EXPECT_EQ(Replace(sizes, 2, 0), QStringLiteral("11px 10px 10px 11px"));
    EXPECT_EQ(Replace(sizes, 2, 2), QStringLiteral("16px 13px 13px 13px"));
    EXPECT_EQ(Replace(sizes, 2, 3), QLatin1String(sizes));
    EXPECT_EQ(Replace(sizes, 2, -1), QLatin1String(sizes));
}

TEST(StyleSheetCodes, EngineColoursOnlyWithTheirGroup)
{
    MP_UI_SetButtonBackgroundColor(0x123456);
    ReplaceFromColor(QStringLiteral("x"), 101, 101, 101, false, eALL & ~eENGINECOLORS);
    EXPECT_EQ(MP_UI_GetButtonBackgroundColor(), 0x123456);
    ReplaceFromColor(QStringLiteral("x"), 101, 101, 101, false, eENGINECOLORS);
    EXPECT_EQ(MP_UI_GetButtonBackgroundColor(), 0x373737); // 101 x 0.55
    EXPECT_EQ(MP_UI_GetBackgroundColor(), 0x282828);
    ReplaceFromColor(QStringLiteral("x"), 191, 191, 191, false, eENGINECOLORS);
    EXPECT_EQ(MP_UI_GetButtonHoverColor(), 0xbfbfbf);
    EXPECT_EQ(MP_UI_GetBackgroundColor(), 0x989898);
}

} // namespace
