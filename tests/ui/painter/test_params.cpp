// Parameter records, their settings groups and the mask descriptions.
#include "painter_fixture.h"

#include "temporaryhome.h"
#include "ui/painter/sepa_maskdescription.h"
#include "ui/painter/sepa_params.h"

#include <QSettings>
#include <QTemporaryDir>

#include <cmath>

namespace {

using B = SSePa_ParamBase;

struct SettingsFile {
    QTemporaryDir dir;
    QString path() const { return dir.filePath(QStringLiteral("SelectivePainter.ini")); }
    void write(const QString &text) const
    {
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
    }
};

TEST(SePaParams, GroupNamesFollowTypeAndIndex)
{
    struct Case {
        B::EType type;
        std::uint32_t index;
        const char *group; // null: no group
    } cases[] = {
        {B::eMASK_STANDARD, 3, "Mask_Standard_03"}, {B::eTYPE_TEXTURE, 15, "Type_Texture_15"},
        {B::eTYPE_3D, 0xffffffffu, "Type_3D"},      {B::eIMAGE_COMPOSITE, 2, "Image_Composite_02"},
        {B::eMASK_3D, 123, "Mask_3D_123"},          {B::eNONE, 0, nullptr},
    };
    SettingsFile file;
    for (const Case &c : cases) {
        QSettings s(file.path(), QSettings::IniFormat);
        SSePa_BufferParam p(c.type, c.index, true);
        EXPECT_EQ(p.OpenGroup(s), c.group != nullptr) << c.type;
        if (c.group) {
            EXPECT_EQ(s.group(), QLatin1String(c.group));
            p.CloseGroup(s);
        }
        EXPECT_TRUE(s.group().isEmpty());
    }
}

TEST(SePaParams, MaskBufferRecordRoundTripsAndBoundsValues)
{
    TemporaryHome home;
    SettingsFile file;
    {
        QSettings s(file.path(), QSettings::IniFormat);
        SSePa_MaskBufferParam p(B::eMASK_STANDARD, 4, true);
        p.bOccupied = true;
        p.bActive = true;
        p.fIntensityRel = 0.25f;
        EXPECT_TRUE(p.Save(s));
        SSePa_MaskBufferParam none(B::eNONE, 0, true);
        EXPECT_FALSE(none.Save(s));
    }
    QSettings s(file.path(), QSettings::IniFormat);
    SSePa_MaskBufferParam q(B::eMASK_STANDARD, 4, true);
    ASSERT_TRUE(q.Load(s, {2, 0}));
    EXPECT_TRUE(q.bOccupied);
    EXPECT_TRUE(q.bActive);
    EXPECT_FLOAT_EQ(q.fIntensityRel, 0.25f);
    EXPECT_TRUE(s.group().isEmpty());
    // A record without a group loads as reset.
    SSePa_MaskBufferParam other(B::eMASK_STANDARD, 5, true);
    other.bActive = true;
    EXPECT_TRUE(other.Load(s, {2, 0}));
    EXPECT_FALSE(other.bActive);
    EXPECT_FLOAT_EQ(other.fIntensityRel, 1.0f);
}

TEST(SePaParams, VersionOneKeepsActiveAndIntensityInTheTypeGroup)
{
    struct Case {
        const char *intensity;
        float expected;
    } cases[] = {{"0.3", 0.3f}, {"nan", 1.0f}, {"7", 1.0f}, {"-2", 0.0f}, {"@Variant(\\0\\0\\0\\x87>\\x80\\0\\0)", 0.25f}};
    for (const Case &c : cases) {
        SettingsFile file;
        file.write(QStringLiteral("[Mask_Texture_02]\nbOccupied=true\n[Type_Texture_02]\nbActive=true\nfIntensityRel=%1\n"
                                  "[Mask_3D_00]\nbOccupied=true\nbActive=true\n")
                       .arg(QLatin1String(c.intensity)));
        QSettings s(file.path(), QSettings::IniFormat);
        StdoutCapture out;
        SSePa_MaskBufferParam p(B::eMASK_TEXTURE, 2, true);
        ASSERT_TRUE(p.Load(s, {1, 0}));
        EXPECT_TRUE(out.Take().contains(QLatin1String("Converting saved data from V1.x to V2.x...")));
        EXPECT_TRUE(p.bOccupied);
        EXPECT_TRUE(p.bActive);
        EXPECT_FLOAT_EQ(p.fIntensityRel, c.expected) << c.intensity;
        EXPECT_TRUE(s.group().isEmpty());
        // 3D records are read from their own group, version 1 or not.
        SSePa_MaskBufferParam d(B::eMASK_3D, 0, true);
        ASSERT_TRUE(d.Load(s, {1, 0}));
        EXPECT_TRUE(d.bActive);
        // A version 2 file reads the mask group only.
        SSePa_MaskBufferParam v2(B::eMASK_TEXTURE, 2, true);
        ASSERT_TRUE(v2.Load(s, {2, 0}));
        EXPECT_TRUE(v2.bOccupied);
        EXPECT_FALSE(v2.bActive);
    }
}

TEST(SePaParams, KindSettingsSaveTheirKindsKeysAndLoadBounded)
{
    SettingsFile file;
    {
        QSettings s(file.path(), QSettings::IniFormat);
        SSePa_MaskParam std(B::eTYPE_STANDARD, 1);
        std.fTXT_ScaleRel = 0.9f;
        EXPECT_TRUE(std.Save(s));
        SSePa_MaskParam com(B::eTYPE_COMPOSITE, 0);
        com.strCOM_ImagePath = QStringLiteral("/pictures/a, b.tif");
        com.iCOM_OriginalWidth = 640;
        com.fCOM_ZoomRel = 0.8f;
        EXPECT_TRUE(com.Save(s));
        s.sync();
        EXPECT_TRUE(s.childGroups().contains(QLatin1String("Type_Composite_00")));
        s.beginGroup(QStringLiteral("Type_Standard_01"));
        EXPECT_TRUE(s.childKeys().isEmpty());
        s.endGroup();
    }
    {
        QSettings s(file.path(), QSettings::IniFormat);
        SSePa_MaskParam com(B::eTYPE_COMPOSITE, 0);
        ASSERT_TRUE(com.Load(s, {2, 0}));
        EXPECT_EQ(com.strCOM_ImagePath, QLatin1String("/pictures/a, b.tif"));
        EXPECT_EQ(com.iCOM_OriginalWidth, 640);
        EXPECT_FLOAT_EQ(com.fCOM_ZoomRel, 0.8f);
        SSePa_MaskParam std(B::eTYPE_STANDARD, 1);
        ASSERT_TRUE(std.Load(s, {2, 0}));
        EXPECT_FALSE(std.AreParamModified(SSePa_MaskParam(B::eTYPE_STANDARD, 1)));
    }
    file.write(QStringLiteral("[Type_Texture_03]\niTXT_TextureIdx=5000\nfTXT_ScaleRel=inf\nfTXT_DistortVRel=3\n"
                              "[Type_Composite_01]\niCOM_OriginalWidth=70000\niCOM_OriginalHeight=-4\n"));
    QSettings s(file.path(), QSettings::IniFormat);
    SSePa_MaskParam txt(B::eTYPE_TEXTURE, 3);
    ASSERT_TRUE(txt.Load(s, {2, 0}));
    EXPECT_EQ(txt.iTXT_TextureIdx, -1);
    EXPECT_FLOAT_EQ(txt.fTXT_ScaleRel, SSePa_MaskParam::sfTXT_DefaultScaleRel());
    EXPECT_FLOAT_EQ(txt.fTXT_DistortVRel, 1.0f);
    SSePa_MaskParam com(B::eTYPE_COMPOSITE, 1);
    ASSERT_TRUE(com.Load(s, {2, 0}));
    EXPECT_EQ(com.iCOM_OriginalWidth, 65535);
    EXPECT_EQ(com.iCOM_OriginalHeight, 0);
}

TEST(SePaParams, AbsoluteValuesDefaultsAndModification)
{
    SSePa_MaskParam p(B::eTYPE_TEXTURE, 0);
    EXPECT_FLOAT_EQ(p.TXT_DistortV(), 0.5f);
    EXPECT_FLOAT_EQ(p.TXT_DistortH(), 0.0f);
    EXPECT_FLOAT_EQ(p.fTXT_DistortVRel, 0.75f);
    EXPECT_FLOAT_EQ(p.TXT_Scale(), 1.0f);
    EXPECT_FLOAT_EQ(p.COM_Zoom(), 1.0f);
    SSePa_MaskParam q = p;
    q.iTXT_TextureIdx = 7; // not compared
    EXPECT_FALSE(p.AreParamModified(q));
    q.fTXT_ColorSourceRel = NAN;
    EXPECT_TRUE(p.AreParamModified(q));
    q.fTXT_ColorSourceRel = 2.0f; // beyond the range: the absolute value stays inside
    EXPECT_FLOAT_EQ(q.TXT_ColorSource(), 1.0f);
}

TEST(SePaParams, PaintSettingsAndBrush)
{
    CSePa_PaintParam p;
    EXPECT_EQ(p.GetBrushSize(), 2);
    const CSePa_PaintParam::SParam a = p.GetParam();
    EXPECT_EQ(a.iPickMode, 1);
    EXPECT_EQ(a.iBrushMode, 2);
    for (float v : {a.fOpacity, a.fEdgeDetect, a.fSoftness, a.fTolerance})
        EXPECT_FLOAT_EQ(v, 0.5f);
    p.Init(0.001f);
    EXPECT_EQ(p.iBrushSizeMax, 2);
    p.Init(2.0f);
    EXPECT_EQ(p.iBrushSizeMax, 1024);
    p.Init(0.5f);
    p.SetBrushSizeRel(1.5f);
    p.EnableRayCast(true);
    p.EnablePickLuminance(true);
    const CSePa_PaintParam::SParam b = p.GetParam();
    EXPECT_EQ(b.iBrushSize, 512);
    EXPECT_FLOAT_EQ(b.fBrushSizeRel, 0.5f);
    EXPECT_EQ(b.iPickMode, 2);
    EXPECT_EQ(b.iBrushMode, 1);

    const QImage img(4, 4, QImage::Format_ARGB32);
    SSePa_Brush brush;
    EXPECT_FALSE(brush.IsValid());
    brush.Set(QPoint(3, 4), QPoint(10, 20), 8, 8.0f / 1024, img);
    EXPECT_TRUE(brush.IsValid());
    brush.Set(QPoint(-1, -1), QPoint(10, 20), 8, 8.0f / 1024, img);
    EXPECT_FALSE(brush.IsValid());
    brush.Set(QPoint(3, 4), QPoint(10, 20), 8, 8.0f / 1024, QImage());
    EXPECT_FALSE(brush.IsValid());
}

// --- mask descriptions ----------------------------------------------------------------

using D = CSePa_MaskDescription;

TEST(SePaMaskDescription, EnabledSlotsAndLookups)
{
    {
        StdoutCapture out;
        const D d(D::eSTANDARD, 5);
        EXPECT_EQ(d.Type(), -1);
        EXPECT_EQ(d.SubType(), -1);
        EXPECT_FALSE(d.IsValid());
        EXPECT_TRUE(out.Take().contains(QLatin1String("CSePa_MaskDescription::sIsEnabled() -> Mask not enabled: 0 / 5")));
    }
    const D eight(D::eSTANDARD, 8);
    EXPECT_EQ(eight.Type(), 0);
    EXPECT_EQ(eight.SubType(), 8);
    EXPECT_TRUE(eight.IsValid());
    {
        StdoutCapture out;
        const D com(D::eCOMPOSITE, 0);
        EXPECT_FALSE(com.IsValid());
        EXPECT_TRUE(out.Take().contains(QLatin1String("Mask not enabled: 1 / -1")));
    }
    D set;
    EXPECT_TRUE(set.Set(D::eCOMPOSITE, 0)); // sub-type 0 is enabled ...
    EXPECT_FALSE(set.IsValid());            // ... but not a composite one
    EXPECT_EQ(D::sNumEnabled(D::eSTANDARD), 9);
    EXPECT_EQ(D::sNumEnabled(D::eCOMPOSITE), 0);
    EXPECT_EQ(D::sNumEnabled(D::eTEXTURE), 0);
    EXPECT_EQ(D::sNumEnabled(D::e3D), 0);
    EXPECT_EQ(D::sMaxSubTypes(4), 0);
    EXPECT_EQ(D::sSubType(D::eSTANDARD, 12), -1);
    EXPECT_EQ(D::sSubTypeIdx(D::eSTANDARD, 300), -1);
    EXPECT_EQ(D(), D());
    EXPECT_NE(eight, D(D::eSTANDARD, 9));
}

TEST(SePaMaskDescription, TestHookOffersCompositeAndTextureKinds)
{
    D::sEnableExtraKindsForTesting(true);
    EXPECT_EQ(D::sNumEnabled(D::eCOMPOSITE), 4);
    EXPECT_EQ(D::sNumEnabled(D::eTEXTURE), 16);
    EXPECT_TRUE(D(D::eTEXTURE, 15).IsValid());
    D::sEnableExtraKindsForTesting(false);
    EXPECT_EQ(D::sNumEnabled(D::eTEXTURE), 0);
    EXPECT_FALSE(D(D::eTEXTURE, 15).IsValid());
}

} // namespace
