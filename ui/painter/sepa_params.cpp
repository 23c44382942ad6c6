#include "ui/painter/sepa_params.h"

#include "core/settingsvalue.h"
#include "painter/MP_painter.h"
#include "ui/widgets/helpermath.h"
#include "ui/widgets/helpertypes.h"
#include "ui/widgets/widgetlog.h"

#include <QSettings>

#include <cmath>

namespace {

// --- bounded reads: the reset value when the key is absent ------------------

bool readBool(QSettings &s, const QString &key, bool current)
{
    if (!s.contains(key))
        return current;
    bool v = false;
    return SettingsValueToBool(s.value(key), &v) && v;
}

// An integer within lo..hi; outside it the value is clamped, or replaced by
// *outside when given.
int readInt(QSettings &s, const QString &key, int current, int lo, int hi, const int *outside = nullptr)
{
    if (!s.contains(key))
        return current;
    qint64 v = 0;
    if (!SettingsValueToInt64(s.value(key), &v))
        return 0;
    if (v < lo || v > hi)
        return outside ? *outside : int(Helper::MathClamp<qint64>(v, lo, hi));
    return int(v);
}

constexpr int kNoTexture = -1;

// A relative float: into 0..1; a non-finite one gives the relative default,
// a value that is no number at all 0.
float readRel(QSettings &s, const QString &key, float current, float relDefault)
{
    if (!s.contains(key))
        return current;
    const QVariant value = s.value(key);
    double v = 0.0;
    if (SettingsValueToDouble(value, &v))
        return Helper::MathClamp(float(v), 0.0f, 1.0f);
    bool ok = false;
    const double raw = value.toString().trimmed().toDouble(&ok);
    if ((ok && !std::isfinite(raw)) || (value.metaType().id() == QMetaType::Float && !std::isfinite(value.toFloat()))
        || (value.metaType().id() == QMetaType::Double && !std::isfinite(value.toDouble())))
        return relDefault;
    return 0.0f;
}

QString readText(QSettings &s, const QString &key, const QString &current)
{
    if (!s.contains(key))
        return current;
    QString v;
    return SettingsValueToString(s.value(key), &v) ? v : QString();
}

float relLerp(float lo, float hi, float rel) { return Helper::MathLerp<float>(lo, hi, rel); }

} // namespace

// --- base: groups -------------------------------------------------------------

QString SSePa_ParamBase::sGroupPrefix(EType type)
{
    switch (type) {
    case eTYPE_STANDARD:
    case eTYPE_COMPOSITE:
    case eTYPE_TEXTURE:
    case eTYPE_3D:
        return QStringLiteral("Type");
    case eMASK_STANDARD:
    case eMASK_COMPOSITE:
    case eMASK_TEXTURE:
    case eMASK_3D:
        return QStringLiteral("Mask");
    case eIMAGE_COMPOSITE:
        return QStringLiteral("Image");
    default:
        return QString();
    }
}

QString SSePa_ParamBase::sKindName(EType type)
{
    switch (type) {
    case eTYPE_STANDARD:
    case eMASK_STANDARD:
        return QStringLiteral("Standard");
    case eTYPE_COMPOSITE:
    case eMASK_COMPOSITE:
    case eIMAGE_COMPOSITE:
        return QStringLiteral("Composite");
    case eTYPE_TEXTURE:
    case eMASK_TEXTURE:
        return QStringLiteral("Texture");
    case eTYPE_3D:
    case eMASK_3D:
        return QStringLiteral("3D");
    default:
        return QString();
    }
}

QString SSePa_ParamBase::GroupName(const QString &prefix, const QString &name) const
{
    if (m_uiIndex == 0xffffffffu)
        return QStringLiteral("%1_%2").arg(prefix, name);
    return QStringLiteral("%1_%2_%3").arg(prefix, name).arg(m_uiIndex, 2, 10, QLatin1Char('0'));
}

bool SSePa_ParamBase::OpenGroup(QSettings &settings, EType type) const
{
    const EType t = type == eNONE ? m_eType : type;
    const QString prefix = sGroupPrefix(t);
    const QString name = sKindName(t);
    if (prefix.isEmpty() || name.isEmpty())
        return false;
    settings.beginGroup(GroupName(prefix, name));
    return true;
}

void SSePa_ParamBase::CloseGroup(QSettings &settings) const { settings.endGroup(); }

// --- buffer records -------------------------------------------------------------

void SSePa_BufferParam::SaveData(QSettings &settings) const
{
    settings.setValue(QStringLiteral("bOccupied"), bOccupied);
}

void SSePa_BufferParam::LoadData(QSettings &settings, const TSePa_Version &)
{
    bOccupied = readBool(settings, QStringLiteral("bOccupied"), bOccupied);
}

bool SSePa_BufferParam::Load(QSettings &settings, const TSePa_Version &version)
{
    Reset();
    if (!OpenGroup(settings))
        return false;
    LoadData(settings, version);
    CloseGroup(settings);
    return true;
}

bool SSePa_BufferParam::Save(QSettings &settings) const
{
    if (!OpenGroup(settings))
        return false;
    SaveData(settings);
    CloseGroup(settings);
    return true;
}

void SSePa_MaskBufferParam::Reset()
{
    SSePa_BufferParam::Reset();
    bActive = false;
    fIntensityRel = sDefaultIntensityRel();
}

void SSePa_MaskBufferParam::SaveData(QSettings &settings) const
{
    SSePa_BufferParam::SaveData(settings);
    settings.setValue(QStringLiteral("bActive"), bActive);
    settings.setValue(QStringLiteral("fIntensityRel"), fIntensityRel);
}

void SSePa_MaskBufferParam::LoadData(QSettings &settings, const TSePa_Version &version)
{
    SSePa_BufferParam::LoadData(settings, version);
    EType convert = eNONE;
    if (version.first == 1) {
        if (m_eType == eMASK_STANDARD)
            convert = eTYPE_STANDARD;
        else if (m_eType == eMASK_COMPOSITE)
            convert = eTYPE_COMPOSITE;
        else if (m_eType == eMASK_TEXTURE)
            convert = eTYPE_TEXTURE;
    }
    if (convert != eNONE) {
        GUI::LogLine(QStringLiteral("SSePa_MaskBufferParam::LoadData() -> Converting saved data from V1.x to V2.x..."));
        CloseGroup(settings);
        OpenGroup(settings, convert);
    }
    bActive = readBool(settings, QStringLiteral("bActive"), bActive);
    fIntensityRel = readRel(settings, QStringLiteral("fIntensityRel"), fIntensityRel, sDefaultIntensityRel());
    if (convert != eNONE) {
        CloseGroup(settings);
        OpenGroup(settings);
    }
}

float SSePa_MaskBufferParam::Intensity() const { return relLerp(fINTENSITY_MIN, fINTENSITY_MAX, fIntensityRel); }

float SSePa_MaskBufferParam::sDefaultIntensityRel()
{
    return Helper::MathPos(fINTENSITY_MIN, fINTENSITY_MAX, fINTENSITY_DEF);
}

// --- kind settings ----------------------------------------------------------------

#define SEPA_REL_DEFAULT(fn, LO, HI, DEF)                                                                            \
    float SSePa_MaskParam::fn() { return Helper::MathPos(LO, HI, DEF); }
SEPA_REL_DEFAULT(sfCOM_DefaultZoomRel, fCOM_ZOOM_MIN, fCOM_ZOOM_MAX, fCOM_ZOOM_DEF)
SEPA_REL_DEFAULT(sfCOM_DefaultScrollHRel, fCOM_SCROLL_H_MIN, fCOM_SCROLL_H_MAX, fCOM_SCROLL_H_DEF)
SEPA_REL_DEFAULT(sfCOM_DefaultScrollVRel, fCOM_SCROLL_V_MIN, fCOM_SCROLL_V_MAX, fCOM_SCROLL_V_DEF)
SEPA_REL_DEFAULT(sfCOM_DefaultLuminanceRel, fCOM_LUMINANCE_MIN, fCOM_LUMINANCE_MAX, fCOM_LUMINANCE_DEF)
SEPA_REL_DEFAULT(sfCOM_DefaultAspectRel, fCOM_ASPECT_MIN, fCOM_ASPECT_MAX, fCOM_ASPECT_DEF)
SEPA_REL_DEFAULT(sfTXT_DefaultScaleRel, fTXT_SCALE_MIN, fTXT_SCALE_MAX, fTXT_SCALE_DEF)
SEPA_REL_DEFAULT(sfTXT_DefaultSpecularityRel, fTXT_SPECULARITY_MIN, fTXT_SPECULARITY_MAX, fTXT_SPECULARITY_DEF)
SEPA_REL_DEFAULT(sfTXT_DefaultLuminanceRel, fTXT_LUMINANCE_MIN, fTXT_LUMINANCE_MAX, fTXT_LUMINANCE_DEF)
SEPA_REL_DEFAULT(sfTXT_DefaultImageStructureRel, fTXT_IMAGE_STRUCTURE_MIN, fTXT_IMAGE_STRUCTURE_MAX,
                 fTXT_IMAGE_STRUCTURE_DEF)
SEPA_REL_DEFAULT(sfTXT_DefaultDistortHRel, fTXT_DISTORT_H_MIN, fTXT_DISTORT_H_MAX, fTXT_DISTORT_H_DEF)
SEPA_REL_DEFAULT(sfTXT_DefaultDistortVRel, fTXT_DISTORT_V_MIN, fTXT_DISTORT_V_MAX, fTXT_DISTORT_V_DEF)
SEPA_REL_DEFAULT(sfTXT_DefaultColorSourceRel, fTXT_COLOR_SOURCE_MIN, fTXT_COLOR_SOURCE_MAX, fTXT_COLOR_SOURCE_DEF)
#undef SEPA_REL_DEFAULT

float SSePa_MaskParam::COM_Zoom() const { return relLerp(fCOM_ZOOM_MIN, fCOM_ZOOM_MAX, fCOM_ZoomRel); }
float SSePa_MaskParam::COM_ScrollH() const { return relLerp(fCOM_SCROLL_H_MIN, fCOM_SCROLL_H_MAX, fCOM_ScrollHRel); }
float SSePa_MaskParam::COM_ScrollV() const { return relLerp(fCOM_SCROLL_V_MIN, fCOM_SCROLL_V_MAX, fCOM_ScrollVRel); }
float SSePa_MaskParam::COM_Luminance() const
{
    return relLerp(fCOM_LUMINANCE_MIN, fCOM_LUMINANCE_MAX, fCOM_LuminanceRel);
}
float SSePa_MaskParam::COM_Aspect() const { return relLerp(fCOM_ASPECT_MIN, fCOM_ASPECT_MAX, fCOM_AspectRel); }
float SSePa_MaskParam::TXT_Scale() const { return relLerp(fTXT_SCALE_MIN, fTXT_SCALE_MAX, fTXT_ScaleRel); }
float SSePa_MaskParam::TXT_Specularity() const
{
    return relLerp(fTXT_SPECULARITY_MIN, fTXT_SPECULARITY_MAX, fTXT_SpecularityRel);
}
float SSePa_MaskParam::TXT_Luminance() const
{
    return relLerp(fTXT_LUMINANCE_MIN, fTXT_LUMINANCE_MAX, fTXT_LuminanceRel);
}
float SSePa_MaskParam::TXT_ImageStructure() const
{
    return relLerp(fTXT_IMAGE_STRUCTURE_MIN, fTXT_IMAGE_STRUCTURE_MAX, fTXT_ImageStructureRel);
}
float SSePa_MaskParam::TXT_DistortH() const { return relLerp(fTXT_DISTORT_H_MIN, fTXT_DISTORT_H_MAX, fTXT_DistortHRel); }
float SSePa_MaskParam::TXT_DistortV() const { return relLerp(fTXT_DISTORT_V_MIN, fTXT_DISTORT_V_MAX, fTXT_DistortVRel); }
float SSePa_MaskParam::TXT_ColorSource() const
{
    return relLerp(fTXT_COLOR_SOURCE_MIN, fTXT_COLOR_SOURCE_MAX, fTXT_ColorSourceRel);
}

void SSePa_MaskParam::SetParamDefaults()
{
    fCOM_ZoomRel = sfCOM_DefaultZoomRel();
    fCOM_ScrollHRel = sfCOM_DefaultScrollHRel();
    fCOM_ScrollVRel = sfCOM_DefaultScrollVRel();
    fCOM_LuminanceRel = sfCOM_DefaultLuminanceRel();
    fCOM_AspectRel = sfCOM_DefaultAspectRel();
    fTXT_ScaleRel = sfTXT_DefaultScaleRel();
    fTXT_SpecularityRel = sfTXT_DefaultSpecularityRel();
    fTXT_LuminanceRel = sfTXT_DefaultLuminanceRel();
    fTXT_ImageStructureRel = sfTXT_DefaultImageStructureRel();
    fTXT_DistortHRel = sfTXT_DefaultDistortHRel();
    fTXT_DistortVRel = sfTXT_DefaultDistortVRel();
    fTXT_ColorSourceRel = sfTXT_DefaultColorSourceRel();
}

void SSePa_MaskParam::Reset()
{
    strCOM_ImagePath.clear();
    bCOM_Tiling = false;
    bCOM_AutoAspect = false;
    iCOM_OriginalWidth = 0;
    iCOM_OriginalHeight = 0;
    iTXT_TextureIdx = -1;
    SetParamDefaults();
}

bool SSePa_MaskParam::Save(QSettings &s) const
{
    if (!OpenGroup(s))
        return false;
    if (m_eType == eTYPE_COMPOSITE) {
        s.setValue(QStringLiteral("strCOM_ImagePath"), strCOM_ImagePath);
        s.setValue(QStringLiteral("bCOM_Tiling"), bCOM_Tiling);
        s.setValue(QStringLiteral("bCOM_AutoAspect"), bCOM_AutoAspect);
        s.setValue(QStringLiteral("iCOM_OriginalWidth"), iCOM_OriginalWidth);
        s.setValue(QStringLiteral("iCOM_OriginalHeight"), iCOM_OriginalHeight);
        s.setValue(QStringLiteral("fCOM_ZoomRel"), fCOM_ZoomRel);
        s.setValue(QStringLiteral("fCOM_ScrollHRel"), fCOM_ScrollHRel);
        s.setValue(QStringLiteral("fCOM_ScrollVRel"), fCOM_ScrollVRel);
        s.setValue(QStringLiteral("fCOM_LuminanceRel"), fCOM_LuminanceRel);
        s.setValue(QStringLiteral("fCOM_AspectRel"), fCOM_AspectRel);
    } else if (m_eType == eTYPE_TEXTURE) {
        s.setValue(QStringLiteral("iTXT_TextureIdx"), iTXT_TextureIdx);
        s.setValue(QStringLiteral("fTXT_ScaleRel"), fTXT_ScaleRel);
        s.setValue(QStringLiteral("fTXT_SpecularityRel"), fTXT_SpecularityRel);
        s.setValue(QStringLiteral("fTXT_LuminanceRel"), fTXT_LuminanceRel);
        s.setValue(QStringLiteral("fTXT_ImageStructureRel"), fTXT_ImageStructureRel);
        s.setValue(QStringLiteral("fTXT_DistortHRel"), fTXT_DistortHRel);
        s.setValue(QStringLiteral("fTXT_DistortVRel"), fTXT_DistortVRel);
        s.setValue(QStringLiteral("fTXT_ColorSourceRel"), fTXT_ColorSourceRel);
    }
    CloseGroup(s);
    return true;
}

bool SSePa_MaskParam::Load(QSettings &s, const TSePa_Version &)
{
    Reset();
    if (!OpenGroup(s))
        return false;
    if (m_eType == eTYPE_COMPOSITE) {
        strCOM_ImagePath = readText(s, QStringLiteral("strCOM_ImagePath"), strCOM_ImagePath);
        bCOM_Tiling = readBool(s, QStringLiteral("bCOM_Tiling"), bCOM_Tiling);
        bCOM_AutoAspect = readBool(s, QStringLiteral("bCOM_AutoAspect"), bCOM_AutoAspect);
        iCOM_OriginalWidth = readInt(s, QStringLiteral("iCOM_OriginalWidth"), iCOM_OriginalWidth, 0, 65535);
        iCOM_OriginalHeight = readInt(s, QStringLiteral("iCOM_OriginalHeight"), iCOM_OriginalHeight, 0, 65535);
        fCOM_ZoomRel = readRel(s, QStringLiteral("fCOM_ZoomRel"), fCOM_ZoomRel, sfCOM_DefaultZoomRel());
        fCOM_ScrollHRel = readRel(s, QStringLiteral("fCOM_ScrollHRel"), fCOM_ScrollHRel, sfCOM_DefaultScrollHRel());
        fCOM_ScrollVRel = readRel(s, QStringLiteral("fCOM_ScrollVRel"), fCOM_ScrollVRel, sfCOM_DefaultScrollVRel());
        fCOM_LuminanceRel =
            readRel(s, QStringLiteral("fCOM_LuminanceRel"), fCOM_LuminanceRel, sfCOM_DefaultLuminanceRel());
        fCOM_AspectRel = readRel(s, QStringLiteral("fCOM_AspectRel"), fCOM_AspectRel, sfCOM_DefaultAspectRel());
    } else if (m_eType == eTYPE_TEXTURE) {
        iTXT_TextureIdx = readInt(s, QStringLiteral("iTXT_TextureIdx"), iTXT_TextureIdx, -1, 1023, &kNoTexture);
        fTXT_ScaleRel = readRel(s, QStringLiteral("fTXT_ScaleRel"), fTXT_ScaleRel, sfTXT_DefaultScaleRel());
        fTXT_SpecularityRel =
            readRel(s, QStringLiteral("fTXT_SpecularityRel"), fTXT_SpecularityRel, sfTXT_DefaultSpecularityRel());
        fTXT_LuminanceRel =
            readRel(s, QStringLiteral("fTXT_LuminanceRel"), fTXT_LuminanceRel, sfTXT_DefaultLuminanceRel());
        fTXT_ImageStructureRel = readRel(s, QStringLiteral("fTXT_ImageStructureRel"), fTXT_ImageStructureRel,
                                         sfTXT_DefaultImageStructureRel());
        fTXT_DistortHRel = readRel(s, QStringLiteral("fTXT_DistortHRel"), fTXT_DistortHRel, sfTXT_DefaultDistortHRel());
        fTXT_DistortVRel = readRel(s, QStringLiteral("fTXT_DistortVRel"), fTXT_DistortVRel, sfTXT_DefaultDistortVRel());
        fTXT_ColorSourceRel =
            readRel(s, QStringLiteral("fTXT_ColorSourceRel"), fTXT_ColorSourceRel, sfTXT_DefaultColorSourceRel());
    }
    CloseGroup(s);
    return true;
}

bool SSePa_MaskParam::AreParamModified(const SSePa_MaskParam &o) const
{
    const float a[] = {fCOM_ZoomRel,     fCOM_ScrollHRel,        fCOM_ScrollVRel,  fCOM_LuminanceRel,
                       fCOM_AspectRel,   fTXT_ScaleRel,          fTXT_SpecularityRel, fTXT_LuminanceRel,
                       fTXT_ImageStructureRel, fTXT_DistortHRel, fTXT_DistortVRel, fTXT_ColorSourceRel};
    const float b[] = {o.fCOM_ZoomRel,     o.fCOM_ScrollHRel,        o.fCOM_ScrollVRel,  o.fCOM_LuminanceRel,
                       o.fCOM_AspectRel,   o.fTXT_ScaleRel,          o.fTXT_SpecularityRel, o.fTXT_LuminanceRel,
                       o.fTXT_ImageStructureRel, o.fTXT_DistortHRel, o.fTXT_DistortVRel, o.fTXT_ColorSourceRel};
    for (int i = 0; i < 12; ++i)
        if (!(a[i] == b[i]))
            return true;
    return false;
}

// --- brush --------------------------------------------------------------------------

void SSePa_Brush::Reset()
{
    iBrushSize = 0;
    fBrushSizeRel = 0.0f;
    ptStart = QPoint(-1, -1);
    ptEnd = QPoint(-1, -1);
    imgBrush = QImage();
    bValid = false;
}

void SSePa_Brush::Set(const QPoint &canvas, const QPoint &image, int size, float sizeRel, const QImage &brush)
{
    Reset();
    ptStart = canvas;
    ptEnd = image;
    iBrushSize = size;
    fBrushSizeRel = sizeRel;
    imgBrush = brush;
    bValid = true;
}

bool SSePa_Brush::IsValid() const
{
    return bValid && iBrushSize >= 1 && fBrushSizeRel > 0.0f && ptStart.x() >= 0 && ptStart.y() >= 0
           && ptEnd.x() >= 0 && ptEnd.y() >= 0 && !imgBrush.isNull();
}

// --- brush and pick settings -------------------------------------------------------

void CSePa_PaintParam::SParam::Reset()
{
    iPickMode = iBrushMode = iBrushSize = 0;
    fBrushSizeRel = fOpacity = fEdgeDetect = fSoftness = fTolerance = 0.0f;
}

void CSePa_PaintParam::Reset()
{
    iBrushSizeMin = iBrushSizeMax = 2;
    fOpacityMin = fEdgeDetectMin = fSoftnessMin = fToleranceMin = 0.0f;
    fOpacityMax = fEdgeDetectMax = fSoftnessMax = fToleranceMax = 1.0f;
    bRayCast = bPickLuminance = false;
    fBrushSizeRel = 0.495f;
    fOpacityRel = fEdgeDetectRel = fSoftnessRel = fToleranceRel = 0.5f;
}

void CSePa_PaintParam::Init(float referenceRel)
{
    iBrushSizeMax = Helper::MathClamp(Helper::MathRound(referenceRel * 1024.0f), 2, 1024);
    GUI::LogLine(QStringLiteral("CSePa_BrushParam::Init() -> Brush size: %1 - %2").arg(iBrushSizeMin).arg(iBrushSizeMax));
}

void CSePa_PaintParam::SetBrushSizeRel(float v)
{
    GUI::LogLine(QStringLiteral("CSePa_PaintParam::SetBrushSizeRel() -> %1").arg(v));
    fBrushSizeRel = Helper::MathClamp(v, 0.0f, 1.0f);
}
void CSePa_PaintParam::SetOpacityRel(float v) { fOpacityRel = Helper::MathClamp(v, 0.0f, 1.0f); }
void CSePa_PaintParam::SetEdgeDetectRel(float v) { fEdgeDetectRel = Helper::MathClamp(v, 0.0f, 1.0f); }
void CSePa_PaintParam::SetSoftnessRel(float v) { fSoftnessRel = Helper::MathClamp(v, 0.0f, 1.0f); }
void CSePa_PaintParam::SetToleranceRel(float v) { fToleranceRel = Helper::MathClamp(v, 0.0f, 1.0f); }

int CSePa_PaintParam::GetBrushSize() const
{
    const int size = Helper::MathRound(float(iBrushSizeMin) + float(iBrushSizeMax - iBrushSizeMin) * fBrushSizeRel);
    return Helper::MathClamp(size, iBrushSizeMin, iBrushSizeMax);
}

CSePa_PaintParam::SParam CSePa_PaintParam::GetParam() const
{
    SParam p;
    p.iPickMode = bPickLuminance ? 2 : 1;
    p.iBrushMode = bRayCast ? 1 : 2;
    p.iBrushSize = GetBrushSize();
    p.fBrushSizeRel = Helper::MathClamp(float(p.iBrushSize) / 1024.0f, 0.0f, 1.0f);
    p.fOpacity = relLerp(fOpacityMin, fOpacityMax, fOpacityRel);
    p.fEdgeDetect = relLerp(fEdgeDetectMin, fEdgeDetectMax, fEdgeDetectRel);
    p.fSoftness = relLerp(fSoftnessMin, fSoftnessMax, fSoftnessRel);
    p.fTolerance = relLerp(fToleranceMin, fToleranceMax, fToleranceRel);
    return p;
}

// --- the engine record's setters that take the painter's types -----------------------

void SSePa_Data::SetImageResolution(const Helper::CSize &size)
{
    uiImageWidth = unsigned(std::max(size.width(), 0));
    uiImageHeight = unsigned(std::max(size.height(), 0));
}

void SSePa_Data::SetMaskResolution(const Helper::CSize &size)
{
    uiMaskWidth = unsigned(std::max(size.width(), 0));
    uiMaskHeight = unsigned(std::max(size.height(), 0));
}

void SSePa_Data::SetBrush(const SSePa_Brush &brush)
{
    iBrushX = brush.ptEnd.x();
    iBrushY = brush.ptEnd.y();
    fBrushSizeRel = brush.fBrushSizeRel;
}
