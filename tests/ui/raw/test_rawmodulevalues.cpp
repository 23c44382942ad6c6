// The descriptor tables of the RAW adjustment panel and the value container
// that knows which of their values exist and which the current image allows.
#include "raw_fixture.h"
#include "ui/raw/rawmodulevalues.h"

#include "core/textmarkers.h"

#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>

namespace {

using R = SRawModuleData;
using namespace RawFixture;

// Every slider row: value|group|smallest side|min|max|default|relative default|
// spacing|unit|caption|left|right|tool-tip key after "tooltip Raw Adjust Window ".
const char *const kSliderRows[] = {
    "eWHITEBALANCE_TEMPERATURE|0|-1|1000|14500|5700|0.348148|0|K|Temperatur|kalt|warm|Weißabgleich Temperatur",
    "eDENOISE_QUALITY|1|10|1|10|3|0.222222|0||Qualität|gering|hoch |EntrauschenSchärfen Qualität",
    "eDENOISE_NOISE|1|10|0|1000|0|0|15|‰|Entrauschen|niedrig|hoch|EntrauschenSchärfen Entrauschen",
    "eDENOISE_COLORCLOUDS|1|250|0|100|0|0|15|%|Farbwolken|schwach|stark|EntrauschenSchärfen Farbwolken",
    "eDENOISE_BANDING|1|500|0|100|0|0|0|%|Banding|schwach|stark|EntrauschenSchärfen Banding",
    "eDENOISE_SMOOTH|1|50|0|1000|0|0|0|‰|Glätten|rau|glatt|EntrauschenSchärfen Glätten",
    "eDENOISE_HOTPIXEL|1|-1|0|1000|0|0|0|‰|Hotpixel|scharf|weich|EntrauschenSchärfen Hotpixel",
    "eDENOISE_SHARPEN|1|10|0|1000|0|0|15|‰|Schärfen|niedrig|hoch|EntrauschenSchärfen Schärfen",
    "eCOLORBALANCE_CR|2|-1|-100|100|0|0.5|0|%|Cyan/Rot|Cyan|Rot|Farbbalance CyanRot",
    "eCOLORBALANCE_MG|2|-1|-100|100|0|0.5|0|%|Magenta/Grün|Magenta|Grün|Farbbalance MagentaGrün",
    "eCOLORBALANCE_YB|2|-1|-100|100|0|0.5|0|%|Gelb/Blau|Gelb|Blau|Farbbalance GelbBlau",
    "eCOLORBALANCE_WHITE|2|-1|-100|100|0|0.5|15|%|Weiß|dunkel|hell|Farbbalance Weiß",
    "eCOLORBALANCE_WHITE_CR|2|-1|-100|100|0|0.5|0|%|Cyan/Rot|-|+|Farbbalance Weiß CyanRot",
    "eCOLORBALANCE_WHITE_MG|2|-1|-100|100|0|0.5|0|%|Magenta/Grün|-|+|Farbbalance Weiß MagentaGrün",
    "eCOLORBALANCE_WHITE_YB|2|-1|-100|100|0|0.5|0|%|Gelb/Blau|-|+|Farbbalance Weiß GelbBlau",
    "eCOLORBALANCE_BLACK|2|-1|-100|100|0|0.5|15|%|Schwarz|dunkel|hell|Farbbalance Schwarz",
    "eCOLORBALANCE_BLACK_CR|2|-1|-100|100|0|0.5|0|%|Cyan/Rot|-|+|Farbbalance Schwarz CyanRot",
    "eCOLORBALANCE_BLACK_MG|2|-1|-100|100|0|0.5|0|%|Magenta/Grün|-|+|Farbbalance Schwarz MagentaGrün",
    "eCOLORBALANCE_BLACK_YB|2|-1|-100|100|0|0.5|0|%|Gelb/Blau|-|+|Farbbalance Schwarz GelbBlau",
    "eEXPOSE_BRILLIANCE|3|-1|0|100|0|0|0|%|Brillianz|normal|brilliant|Belichtung Brillianz",
    "eEXPOSE_GAMMA|3|-1|-100|100|0|0.5|0|%|Helligkeit|dunkel|hell|Belichtung Helligkeit",
    "eEXPOSE_DYN_BRIGHTNESS|3|-1|-100|100|0|0.5|0|%|Dynamische Helligkeit|dunkel|hell|Belichtung Dynamische Helligkeit",
    "eEXPOSE_CONTRAST|3|-1|-100|100|0|0.5|0|%|Kontrast|gering|hoch|Belichtung Kontrast",
    "eEXPOSE_SHADOWS|3|-1|-100|100|0|0.5|15|%|Schatten|dunkler|heller|Belichtung Schatten",
    "eEXPOSE_LIGHTS|3|-1|-100|100|0|0.5|0|%|Lichter|dunkler|heller|Belichtung Lichter",
    "eEXPOSE_BLACKPOINT|3|-1|0|50|0|0|15|%|Schwarzpunkt|schwarz|grau|Belichtung Schwarzpunkt",
    "eEXPOSE_WHITEPOINT|3|-1|50|100|100|1|0|%|Weißpunkt|grau|weiß|Belichtung Weißpunkt",
    "eDETAIL_CLARITY|4|500|-100|300|0|0.25|0|%|Klarheit|weich|klar|Detail Klarheit",
    "eDETAIL_CLARITY_SHADOWS|4|500|0|200|100|0.5|5|%|Schatten|schwach|stark|Detail Klarheit Schatten",
    "eDETAIL_CLARITY_MIDTONES|4|500|0|200|100|0.5|0|%|Mitteltöne|schwach|stark|Detail Klarheit Mitteltöne",
    "eDETAIL_CLARITY_LIGHTS|4|500|0|200|100|0.5|0|%|Lichter|schwach|stark|Detail Klarheit Lichter",
    "eDETAIL_MICRODETAIL|4|50|-100|300|0|0.25|20|%|Mikrodetails|gering|hoch|Detail Mikrodetails",
    "eDETAIL_MICRODETAIL_SHADOWS|4|50|0|200|100|0.5|5|%|Schatten|schwach|stark|Detail Mikrodetails Schatten",
    "eDETAIL_MICRODETAIL_MIDTONES|4|50|0|200|100|0.5|0|%|Mitteltöne|schwach|stark|Detail Mikrodetails Mitteltöne",
    "eDETAIL_MICRODETAIL_LIGHTS|4|50|0|200|100|0.5|0|%|Lichter|schwach|stark|Detail Mikrodetails Lichter",
    "eCOLOR_CA_GREEN|5|-1|-1000|1000|0|0.5|0|‰|Beugung Grün|-|+|Farbe Beugung Grün",
    "eCOLOR_CA_BLUE|5|-1|-1000|1000|0|0.5|0|‰|Beugung Blau|-|+|Farbe Beugung Blau",
    "eCOLOR_CA_RED|5|-1|-1000|1000|0|0.5|0|‰|Beugung Rot|-|+|Farbe Beugung Rot",
    "eCOLOR_ABERRATION|5|30|0|100|0|0|0|%|Aberrationsk.|gering|hoch|Farbe Aberrationskorrektur",
    "eCOLOR_DYNAMIC|5|-1|-100|100|0|0.5|15|%|Farbdynamik|niedrig|hoch|Farbe Farbdynamik",
    "eCOLOR_INTENSITY|5|-1|-100|300|100|0.5|0|%|Leuchtkraft|niedrig|hoch|Farbe Leuchtkraft",
    "eCOLOR_SHADOWS|5|-1|-100|100|0|0.5|0|%|Schatten|farblos|farbig|Farbe Schatten",
    "eCOLOR_LIGHTS|5|-1|-100|100|0|0.5|0|%|Lichter|farblos|farbig|Farbe Lichter",
    "ePALETTE_RED|6|-1|-100|100|0|0.5|0|%|Rot|schwach|stark|Palette Rot",
    "ePALETTE_ORANGE|6|-1|-100|100|0|0.5|0|%|Orange|schwach|stark|Palette Orange",
    "ePALETTE_YELLOW|6|-1|-100|100|0|0.5|0|%|Gelb|schwach|stark|Palette Gelb",
    "ePALETTE_GREEN|6|-1|-100|100|0|0.5|0|%|Grün|schwach|stark|Palette Grün",
    "ePALETTE_CYAN|6|-1|-100|100|0|0.5|0|%|Himmelblau|schwach|stark|Palette Himmelblau",
    "ePALETTE_BLUE|6|-1|-100|100|0|0.5|0|%|Königsblau|schwach|stark|Palette Königsblau",
    "ePALETTE_PURPLE|6|-1|-100|100|0|0.5|0|%|Violett|schwach|stark|Palette Violett",
    "ePALETTE_MAGENTA|6|-1|-100|100|0|0.5|0|%|Magenta|schwach|stark|Palette Magenta",
    "eDISTORTION_VIGNETTE|7|-1|-1000|1000|0|0.5|0|‰|Randlicht|dunkel|hell|Verzeichnung Randlicht",
    "eDISTORTION_LENS|7|-1|-1000|1000|0|0.5|15|‰|Linsenkorrektur|Tonne|Kissen|Verzeichnung Linsenkorrektur",
    "eDISTORTION_ROTATE|7|-1|-600|600|0|0.5|0|'|Drehung|links|rechts|Verzeichnung Drehung",
    "eDISTORTION_VERTICAL|7|-1|-1000|1000|0|0.5|0|‰|Vertikal|vorn|hinten|Verzeichnung Vertikal",
    "eDISTORTION_HORIZONTAL|7|-1|-1000|1000|0|0.5|0|‰|Horizontal|links|rechts|Verzeichnung Horizontal",
    "eDISTORTION_ZOOM|7|-1|500|1500|1000|0.5|0|‰|Zoom|kleiner|größer|Verzeichnung Zoom",
    "eDISTORTION_TRAPEZV|7|-1|-1000|1000|0|0.5|15|‰|Trapez L-R|links|rechts|Verzeichnung Trapez Vertikal",
    "eDISTORTION_TRAPEZH|7|-1|-1000|1000|0|0.5|0|‰|Trapez O-U|oben|unten|Verzeichnung Trapez Horizontal",
    "eDISTORTION_STRETCHH|7|-1|-1000|1000|0|0.5|0|‰|Strecken L-R|links|rechts|Verzeichnung Strecken Horizontal",
    "eDISTORTION_STRETCHV|7|-1|-1000|1000|0|0.5|0|‰|Strecken O-U|oben|unten|Verzeichnung Strecken Vertikal",
    "eDISTORTION_ASPECT|7|-1|-1000|1000|0|0.5|15|‰|Aspekt|schmal|breit|Verzeichnung Aspekt",
    "eDISTORTION_SCROLLH|7|-1|-1000|1000|0|0.5|15|‰|Verschiebung L-R|links|rechts |Verzeichnung Verschiebung L-R",
    "eDISTORTION_SCROLLV|7|-1|-1000|1000|0|0.5|0|‰|Verschiebung O-U|oben|unten|Verzeichnung Verschiebung O-U",
    "eFX_FOG|8|250|0|100|0|0|0|%|Dunst & Nebel|gering|hoch|FX DunstNebel",
    "eFX_HIGHLIGHTS|8|20|0|100|0|0|0|%|Spitzlichter retten|schwach|stark|FX Spitzlichter Retten",
    "eFX_SEPIA|8|-1|0|100|0|0|15|%|Sepia|schwach|stark|FX Sepia",
    "eFX_GRAIN|8|20|0|100|0|0|0|%|Filmkorn|schwach|stark|FX Filmkorn",
    "eFX_ND_TOP|8|-1|-100|100|0|0.5|15|%|Verlauf oben|dunkel|hell|FX Verlauf Oben",
    "eFX_ND_BOTTOM|8|-1|-100|100|0|0.5|0|%|Verlauf unten|dunkel|hell|FX Verlauf Unten",
    "eFX_ND_LEFT|8|-1|-100|100|0|0.5|0|%|Verlauf links|dunkel|hell|FX Verlauf Links",
    "eFX_ND_RIGHT|8|-1|-100|100|0|0.5|0|%|Verlauf rechts|dunkel|hell|FX Verlauf Rechts",
};

QString Name(R::EValueFloat v) { return R().GetValueName(v); }

TEST(RawModuleTables, SliderRowsAreTheDesignedOnes)
{
    CRawModuleValueContainer container;
    const auto &table = container.m_SliderDescs;
    ASSERT_EQ(table.GetNum(), int(std::size(kSliderRows)));
    for (int i = 0; i < table.GetNum(); ++i) {
        const SRawModuleSliderDesc &row = table.Get(i);
        const QStringList f = QString::fromUtf8(kSliderRows[i]).split(QLatin1Char('|'));
        SCOPED_TRACE(kSliderRows[i]);
        EXPECT_EQ(Name(row.eValue), f[0]);
        EXPECT_EQ(row.iGroup, f[1].toInt());
        EXPECT_EQ(row.iMinImageSize, f[2].toInt());
        EXPECT_EQ(row.iMin, f[3].toInt());
        EXPECT_EQ(row.iMax, f[4].toInt());
        EXPECT_EQ(row.iDefault, f[5].toInt());
        EXPECT_NEAR(row.GetDefaultRel(), f[6].toFloat(), 5e-7);
        EXPECT_EQ(row.iSpacing, f[7].toInt());
        EXPECT_EQ(row.strUnit, f[8]);
        EXPECT_EQ(row.strCaption, f[9]);
        EXPECT_EQ(row.strLeft, f[10]);
        EXPECT_EQ(row.strRight, f[11]);
        EXPECT_EQ(row.strToolTip, QStringLiteral("tooltip Raw Adjust Window ") + f[12]);
        EXPECT_TRUE(row.strGradient.startsWith(QStringLiteral("stop:0 #")));
    }
}

TEST(RawModuleTables, SpinBoxAndCheckBoxRows)
{
    CRawModuleValueContainer container;
    const auto &spin = container.m_SpinBoxDescs;
    ASSERT_EQ(spin.GetNum(), 3);
    const R::EValueFloat colours[] = {R::eWHITEBALANCE_RED, R::eWHITEBALANCE_GREEN, R::eWHITEBALANCE_BLUE};
    const char *const names[] = {"red", "green", "blue"};
    for (int i = 0; i < 3; ++i) {
        const SRawModuleSpinBoxDesc &row = spin.Get(i);
        EXPECT_EQ(row.eValue, colours[i]);
        EXPECT_EQ(row.iGroup, 0);
        EXPECT_EQ(row.iMinImageSize, -1);
        EXPECT_EQ(row.iMin, 0);
        EXPECT_EQ(row.iMax, 255);
        EXPECT_EQ(row.GetDefaultRel(), 1.0f);
        EXPECT_EQ(row.strStyleSheet, QStringLiteral("QSpinBox { border-style: solid; border-width: 2px; "
                                                    "border-color: %1; }").arg(QLatin1String(names[i])));
        EXPECT_EQ(row.strToolTip, QStringLiteral("tooltip Raw Adjust Window Weißabgleich Farbe"));
    }
    const auto &check = container.m_CheckBoxDescs;
    ASSERT_EQ(check.GetNum(), 2);
    EXPECT_EQ(check.Get(0).eValue, R::eDISTORTION_AUTOFIT);
    EXPECT_EQ(check.Get(0).iGroup, 7);
    EXPECT_TRUE(check.Get(0).bDefault);
    EXPECT_EQ(check.Get(0).iSpacing, 20);
    EXPECT_EQ(check.Get(0).strCaption, QStringLiteral("Automatisch einpassen"));
    EXPECT_EQ(check.Get(0).strToolTip, QStringLiteral("tooltip Raw Adjust Window DistortionAutofit"));
    EXPECT_EQ(check.Get(1).eValue, R::ePANORAMA_MODE);
    EXPECT_EQ(check.Get(1).iGroup, 9);
    EXPECT_FALSE(check.Get(1).bDefault);
    EXPECT_EQ(check.Get(1).iSpacing, 15);
    EXPECT_EQ(check.Get(1).strCaption, QStringLiteral("360-Grad Panorama-Modus"));
}

TEST(RawModuleTables, IndicesOutsideATableGiveTheFallbackRow)
{
    CRawModuleValueContainer container;
    for (const SRawModuleSliderDesc *row : {&container.m_SliderDescs.Get(72), &container.m_SliderDescs.Get(-1)}) {
        EXPECT_EQ(int(row->eValue), -1);
        EXPECT_EQ(row->iGroup, -1);
        EXPECT_EQ(row->iMinImageSize, -1);
        EXPECT_EQ(row->iMin, 0);
        EXPECT_EQ(row->iMax, 0);
        EXPECT_EQ(row->GetDefaultRel(), 0.0f);
        EXPECT_TRUE(row->strCaption.isEmpty());
    }
    EXPECT_EQ(int(container.m_SpinBoxDescs.Get(-1).eValue), -1);
    EXPECT_EQ(int(container.m_CheckBoxDescs.Get(2).eValue), -1);
    EXPECT_FALSE(container.m_CheckBoxDescs.Get(-1).bDefault);
}

TEST(RawModuleValueContainer, EveryValueAndGroupIsAvailableOnce)
{
    CRawModuleValueContainer first;
    CRawModuleValueContainer second; // a second container adds nothing
    EXPECT_EQ(CRawModuleValueContainer::sDBG_GetNumberOfAvailableFloatValues(), 75);
    EXPECT_EQ(CRawModuleValueContainer::sDBG_GetNumberOfAvailableBoolValues(), 2);
    EXPECT_EQ(CRawModuleValueContainer::vAVAILABLE_GROUPS, QVector<int>({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    for (int v = 0; v < R::eVALUE_FLOAT_COUNT; ++v)
        EXPECT_TRUE(CRawModuleValueContainer::sIsValueAvailable(R::EValueFloat(v))) << v;
    EXPECT_FALSE(CRawModuleValueContainer::sIsValueAvailable(R::EValueFloat(75)));
    EXPECT_FALSE(CRawModuleValueContainer::sIsGroupAvailable(10));
    EXPECT_EQ(CRawModuleValueContainer::sGetGroupName(1), QStringLiteral("Entrauschen / Schärfen"));
    EXPECT_EQ(CRawModuleValueContainer::sGetGroupName(9), QStringLiteral("Allgemein"));
    EXPECT_EQ(CRawModuleValueContainer::sGetGroupName(10), QLatin1String(Helper::pcUNKNOWN));
    EXPECT_EQ(CRawModuleValueContainer::sGetGroupName(-1), QLatin1String(Helper::pcUNKNOWN));
}

TEST(RawModuleValueContainer, TheImageDecidesWhatIsActive)
{
    CRawModuleValueContainer container;
    {
        CDocument narrow(40, 3000);
        container.SetValuesActive();
        const R::EValueFloat inactive[] = {
            R::eDENOISE_COLORCLOUDS,         R::eDENOISE_BANDING,         R::eDENOISE_SMOOTH,
            R::eDETAIL_CLARITY,              R::eDETAIL_CLARITY_SHADOWS,  R::eDETAIL_CLARITY_MIDTONES,
            R::eDETAIL_CLARITY_LIGHTS,       R::eDETAIL_MICRODETAIL,      R::eDETAIL_MICRODETAIL_SHADOWS,
            R::eDETAIL_MICRODETAIL_MIDTONES, R::eDETAIL_MICRODETAIL_LIGHTS, R::eFX_FOG};
        for (int v = 0; v < R::eVALUE_FLOAT_COUNT; ++v) {
            const bool expected = std::find(std::begin(inactive), std::end(inactive), v) == std::end(inactive);
            EXPECT_EQ(container.IsValueActive(R::EValueFloat(v)), expected) << v;
        }
        EXPECT_EQ(container.DBG_GetNumberOfActiveFloatValues(), 75 - 12);
        EXPECT_EQ(container.DBG_GetNumberOfActiveBoolValues(), 2);
        EXPECT_FALSE(container.IsGroupActive(4));
        EXPECT_TRUE(container.IsGroupActive(1));
        EXPECT_TRUE(container.IsGroupActive(8));
        EXPECT_EQ(container.DBG_GetNumberOfActiveGroups(), 9);
        container.SetValuesActive(); // again: the same lists
        EXPECT_EQ(container.DBG_GetNumberOfActiveFloatValues(), 63);
        container.SetValueActive(R::eWHITEBALANCE_RED);
        EXPECT_EQ(container.DBG_GetNumberOfActiveFloatValues(), 63);
    }
    {
        CDocument exact(500, 800); // the smaller side exactly 500 pixels
        container.SetValuesActive();
        EXPECT_TRUE(container.IsValueActive(R::eDETAIL_CLARITY));
        EXPECT_EQ(container.DBG_GetNumberOfActiveFloatValues(), 75);
        EXPECT_EQ(container.DBG_GetNumberOfActiveGroups(), 10);
    }
    // No document: only the values offered always.
    container.SetValuesActive();
    EXPECT_TRUE(container.IsValueActive(R::eDENOISE_HOTPIXEL));
    EXPECT_FALSE(container.IsValueActive(R::eDENOISE_NOISE));
    EXPECT_FALSE(container.IsValueUsable(10));
    EXPECT_TRUE(container.IsValueUsable(-1));
}

// The container answers the value block which values a profile file holds.
class RawModuleValueFile : public testing::Test
{
protected:
    QString path() const { return folder.filePath(QStringLiteral("Cam.prf")); }
    QTemporaryDir folder;
    CDocument document{40, 3000};
    CRawModuleValueContainer container;
};

TEST_F(RawModuleValueFile, InactiveValuesKeepTheFileAndReadTheFallback)
{
    container.SetValuesActive();
    {
        QSettings settings(path(), QSettings::IniFormat);
        settings.setValue(QStringLiteral("Param/eDETAIL_CLARITY"), QStringLiteral("0.9"));
    }
    R block;
    block.SetValue(R::eDETAIL_CLARITY, 0.1f);
    block.SetValue(R::eEXPOSE_GAMMA, 0.75f);
    {
        QSettings settings(path(), QSettings::IniFormat);
        CCapture out;
        block.Store(settings);
    }
    {
        QSettings settings(path(), QSettings::IniFormat);
        EXPECT_EQ(settings.value(QStringLiteral("Param/eDETAIL_CLARITY")).toString(), QStringLiteral("0.9"));
        EXPECT_EQ(settings.value(QStringLiteral("Param/eEXPOSE_GAMMA")).toFloat(), 0.75f);
    }
    const QString older = folder.filePath(QStringLiteral("Older.prf"));
    {
        QFile file(older);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Param]\neDETAIL_CLARITY=0.9\neEXPOSE_GAMMA=0.75\neFX_SEPIA=\"0.7\"\neFX_GRAIN=2\n"
                   "eFX_HIGHLIGHTS=abc\neCOLOR_SHADOWS=@Variant(\\0\\0\\0\\x87?333)\n");
    }
    QSettings settings(older, QSettings::IniFormat);
    R fallback;
    fallback.SetValue(R::eDETAIL_CLARITY, 0.25f);
    R read;
    CCapture out;
    read.Restore(settings, fallback);
    const QString lines = out.Take();
    EXPECT_TRUE(lines.contains(QStringLiteral("  SRawModuleData::ReadFromSettings() -> Skipping unused value "
                                              "'eDETAIL_CLARITY' -> Using default.\n")));
    EXPECT_EQ(read.GetValue(R::eDETAIL_CLARITY), 0.25f);
    EXPECT_EQ(read.GetValue(R::eEXPOSE_GAMMA), 0.75f);
    EXPECT_FLOAT_EQ(read.GetValue(R::eFX_SEPIA), 0.7f);
    EXPECT_EQ(read.GetValue(R::eFX_GRAIN), 1.0f);
    EXPECT_EQ(read.GetValue(R::eFX_HIGHLIGHTS), 0.0f);
    EXPECT_FLOAT_EQ(read.GetValue(R::eCOLOR_SHADOWS), 0.7f);
}

} // namespace
