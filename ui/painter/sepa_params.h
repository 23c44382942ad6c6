// The selective painter's plain records: the settings of a mask kind, the
// state of a mask or picture buffer, one brush dab and the brush and pick
// settings. Slider values are stored relative (0..1) and turned into absolute
// values through fixed ranges on demand.
//
// The records are written to and read from groups of the painter's settings
// file ("Type_Standard_03", "Mask_Texture_02", "Image_Composite_00", ...).
// Every read takes the record's reset value as its default; values read are
// bounded before they are kept: relative floats into 0..1 (a non-finite one
// gives the relative default), a texture index outside -1..1023 gives -1 and
// stored picture sizes are kept within 0..65535.
#ifndef TAVINOR_UI_PAINTER_SEPA_PARAMS_H
#define TAVINOR_UI_PAINTER_SEPA_PARAMS_H

#include <QImage>
#include <QPair>
#include <QPoint>
#include <QString>

#include <cstdint>

class QSettings;

// The file's version: major and minor number.
using TSePa_Version = QPair<int, int>;

struct SSePa_ParamBase {
    enum EType : std::int32_t {
        eNONE = 0,
        eTYPE_STANDARD = 1,
        eTYPE_COMPOSITE = 2,
        eTYPE_TEXTURE = 3,
        eTYPE_3D = 4,
        eMASK_STANDARD = 5,
        eMASK_COMPOSITE = 6,
        eMASK_TEXTURE = 7,
        eMASK_3D = 8,
        eIMAGE_COMPOSITE = 9
    };

    SSePa_ParamBase(EType type, std::uint32_t index, bool master) : m_eType(type), m_uiIndex(index), m_bMaster(master) {}

    // Opens the group of type (0: the record's own) with the record's index;
    // false, with nothing opened, for a type without a group.
    bool OpenGroup(QSettings &settings, EType type = eNONE) const;
    void CloseGroup(QSettings &settings) const;
    // "%1_%2" for the index -1, else "%1_%2_%3" with the index two digits wide.
    QString GroupName(const QString &prefix, const QString &name) const;
    static QString sGroupPrefix(EType type);
    static QString sKindName(EType type);

    EType m_eType;
    std::uint32_t m_uiIndex; // 0xffffffff: no index
    bool m_bMaster;          // the master slot of its kind
};

// The state of one picture buffer.
struct SSePa_BufferParam : SSePa_ParamBase {
    SSePa_BufferParam(EType type, std::uint32_t index, bool master) : SSePa_ParamBase(type, index, master)
    {
        SSePa_BufferParam::Reset();
    }
    virtual ~SSePa_BufferParam() = default;
    SSePa_BufferParam(const SSePa_BufferParam &) = default;
    SSePa_BufferParam &operator=(const SSePa_BufferParam &) = default;

    virtual void Reset() { bOccupied = false; }
    virtual void SaveData(QSettings &settings) const;
    virtual void LoadData(QSettings &settings, const TSePa_Version &version);

    // Reset, then the own group when it exists; whether it was opened.
    bool Load(QSettings &settings, const TSePa_Version &version);
    bool Save(QSettings &settings) const;

    bool bOccupied = false; // the buffer holds data to keep
};

// The state of one mask buffer.
struct SSePa_MaskBufferParam : SSePa_BufferParam {
    static constexpr float fINTENSITY_MIN = 0.0f;
    static constexpr float fINTENSITY_MAX = 1.0f;
    static constexpr float fINTENSITY_DEF = 1.0f;

    SSePa_MaskBufferParam(EType type, std::uint32_t index, bool master) : SSePa_BufferParam(type, index, master)
    {
        SSePa_MaskBufferParam::Reset();
    }

    void Reset() override;
    void SaveData(QSettings &settings) const override;
    // Version 1 files kept "bActive" and "fIntensityRel" in the kind's
    // "Type" group; they are read from there.
    void LoadData(QSettings &settings, const TSePa_Version &version) override;

    float Intensity() const;
    static float sDefaultIntensityRel();

    bool bActive = false;
    float fIntensityRel = 1.0f;
};

// The settings of a mask kind (composite and texture fields).
struct SSePa_MaskParam : SSePa_ParamBase {
    static constexpr float fCOM_ZOOM_MIN = 0.5f, fCOM_ZOOM_MAX = 1.5f, fCOM_ZOOM_DEF = 1.0f;
    static constexpr float fCOM_SCROLL_H_MIN = -1.0f, fCOM_SCROLL_H_MAX = 1.0f, fCOM_SCROLL_H_DEF = 0.0f;
    static constexpr float fCOM_SCROLL_V_MIN = -1.0f, fCOM_SCROLL_V_MAX = 1.0f, fCOM_SCROLL_V_DEF = 0.0f;
    static constexpr float fCOM_LUMINANCE_MIN = 0.1f, fCOM_LUMINANCE_MAX = 1.9f, fCOM_LUMINANCE_DEF = 1.0f;
    static constexpr float fCOM_ASPECT_MIN = 0.1f, fCOM_ASPECT_MAX = 1.9f, fCOM_ASPECT_DEF = 1.0f;
    static constexpr float fTXT_SCALE_MIN = 1.0f, fTXT_SCALE_MAX = 10.0f, fTXT_SCALE_DEF = 1.0f;
    static constexpr float fTXT_SPECULARITY_MIN = 1.0f, fTXT_SPECULARITY_MAX = 256.0f, fTXT_SPECULARITY_DEF = 1.0f;
    static constexpr float fTXT_LUMINANCE_MIN = 0.0f, fTXT_LUMINANCE_MAX = 2.0f, fTXT_LUMINANCE_DEF = 1.0f;
    static constexpr float fTXT_IMAGE_STRUCTURE_MIN = 0.0f, fTXT_IMAGE_STRUCTURE_MAX = 2.0f,
                           fTXT_IMAGE_STRUCTURE_DEF = 1.0f;
    static constexpr float fTXT_DISTORT_H_MIN = -1.0f, fTXT_DISTORT_H_MAX = 1.0f, fTXT_DISTORT_H_DEF = 0.0f;
    static constexpr float fTXT_DISTORT_V_MIN = -1.0f, fTXT_DISTORT_V_MAX = 1.0f, fTXT_DISTORT_V_DEF = 0.5f;
    static constexpr float fTXT_COLOR_SOURCE_MIN = 0.0f, fTXT_COLOR_SOURCE_MAX = 1.0f, fTXT_COLOR_SOURCE_DEF = 0.5f;

    SSePa_MaskParam(EType type, std::uint32_t index) : SSePa_ParamBase(type, index, true) { Reset(); }

    void Reset();
    void SetParamDefaults();
    bool Load(QSettings &settings, const TSePa_Version &version);
    bool Save(QSettings &settings) const;
    // Any of the twelve relative floats differs (NaN counts as different).
    bool AreParamModified(const SSePa_MaskParam &other) const;

    float COM_Zoom() const;
    float COM_ScrollH() const;
    float COM_ScrollV() const;
    float COM_Luminance() const;
    float COM_Aspect() const;
    float TXT_Scale() const;
    float TXT_Specularity() const;
    float TXT_Luminance() const;
    float TXT_ImageStructure() const;
    float TXT_DistortH() const;
    float TXT_DistortV() const;
    float TXT_ColorSource() const;

    static float sfCOM_DefaultZoomRel();
    static float sfCOM_DefaultScrollHRel();
    static float sfCOM_DefaultScrollVRel();
    static float sfCOM_DefaultLuminanceRel();
    static float sfCOM_DefaultAspectRel();
    static float sfTXT_DefaultScaleRel();
    static float sfTXT_DefaultSpecularityRel();
    static float sfTXT_DefaultLuminanceRel();
    static float sfTXT_DefaultImageStructureRel();
    static float sfTXT_DefaultDistortHRel();
    static float sfTXT_DefaultDistortVRel();
    static float sfTXT_DefaultColorSourceRel();

    QString strCOM_ImagePath;
    bool bCOM_Tiling = false;
    bool bCOM_AutoAspect = false;
    std::int32_t iCOM_OriginalWidth = 0;
    std::int32_t iCOM_OriginalHeight = 0;
    float fCOM_ZoomRel = 0.0f;
    float fCOM_ScrollHRel = 0.0f;
    float fCOM_ScrollVRel = 0.0f;
    float fCOM_LuminanceRel = 0.0f;
    float fCOM_AspectRel = 0.0f;
    std::int32_t iTXT_TextureIdx = -1;
    float fTXT_ScaleRel = 0.0f;
    float fTXT_SpecularityRel = 0.0f;
    float fTXT_LuminanceRel = 0.0f;
    float fTXT_ImageStructureRel = 0.0f;
    float fTXT_DistortHRel = 0.0f;
    float fTXT_DistortVRel = 0.0f;
    float fTXT_ColorSourceRel = 0.0f;
};

// One brush dab at one position.
struct SSePa_Brush {
    SSePa_Brush() { Reset(); }
    void Reset();
    // canvas: the dab's centre on the canvas widget; image: in picture pixels.
    // The brush picture is shared, not copied.
    void Set(const QPoint &canvas, const QPoint &image, int size, float sizeRel, const QImage &brush);
    bool IsValid() const;

    std::int32_t iBrushSize = 0;
    float fBrushSizeRel = 0.0f;
    QPoint ptStart{-1, -1};
    QPoint ptEnd{-1, -1};
    QImage imgBrush;
    bool bValid = false;
};

// Brush and pick settings.
class CSePa_PaintParam
{
public:
    // The absolute values handed to the painting calls.
    struct SParam {
        SParam() { Reset(); }
        void Reset();

        std::int32_t iPickMode = 0;  // 1 colour, 2 luminance
        std::int32_t iBrushMode = 0; // 1 ray-cast, 2 plain
        std::int32_t iBrushSize = 0;
        float fBrushSizeRel = 0.0f;
        float fOpacity = 0.0f;
        float fEdgeDetect = 0.0f;
        float fSoftness = 0.0f;
        float fTolerance = 0.0f;
    };

    CSePa_PaintParam() { Reset(); }
    void Reset();
    // The largest brush: referenceRel x 1024 pixels, kept within 2..1024.
    void Init(float referenceRel);
    void SetBrushSizeRel(float v);
    void SetOpacityRel(float v);
    void SetEdgeDetectRel(float v);
    void SetSoftnessRel(float v);
    void SetToleranceRel(float v);
    void EnableRayCast(bool b) { bRayCast = b; }
    void EnablePickLuminance(bool b) { bPickLuminance = b; }
    int GetBrushSize() const;
    SParam GetParam() const;

    std::int32_t iBrushSizeMin = 2;
    std::int32_t iBrushSizeMax = 2;
    float fOpacityMin = 0.0f, fOpacityMax = 1.0f;
    float fEdgeDetectMin = 0.0f, fEdgeDetectMax = 1.0f;
    float fSoftnessMin = 0.0f, fSoftnessMax = 1.0f;
    float fToleranceMin = 0.0f, fToleranceMax = 1.0f;
    bool bRayCast = false;
    bool bPickLuminance = false;
    float fBrushSizeRel = 0.495f;
    float fOpacityRel = 0.5f;
    float fEdgeDetectRel = 0.5f;
    float fSoftnessRel = 0.5f;
    float fToleranceRel = 0.5f;
};

#endif
