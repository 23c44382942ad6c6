// The values of one crop: the settings the crop dialog edits (SCropData),
// what the dialog hands back (SCropResult) and the current aspect preset with
// its two values A and B (CAspectRatio), plus the table of the 72 presets the
// dialog lists.
//
// The main window's readers (exposure-series crop, result saving, web
// export, image writer) include this header alone; it needs nothing of the
// dialog. All types are plain values for the GUI thread; the preset table is
// constant data that any thread may read.
#ifndef TAVINOR_UI_EDITORS_CROPDATA_H
#define TAVINOR_UI_EDITORS_CROPDATA_H

#include "ui/widgets/helpertypes.h"

#include <QMetaType>
#include <QString>

// Every setting of one crop.
struct SCropData {
    SCropData();
    // The defaults: no crop used, caption empty at the bottom in normal size
    // without background, "Arial", no helpers (spiral frames on), free aspect,
    // selection 0, 0 .. 1, 1.
    void Reset();

    bool bCropUsed;       // the accepted result carries a selection
    bool bTextBottom;     // caption at the bottom edge (else the top edge)
    bool bTextBackground; // dark box behind the caption
    bool bShowCenter;     // centre mark on the crop canvas
    bool bHelperFlipX;    // golden spiral mirrored horizontally
    bool bHelperFlipY;    // golden spiral mirrored vertically
    bool bSpiralFrames;   // the spiral also draws the frames of its cells
    float fAspectRatio;   // width : height the selection keeps; <= 0 free
    float fHelperRatio;   // division of the helper lines or spiral; <= 0 none
    int iHelperType;      // 0 none, 1 lines, 2 golden spiral
    int iTextSize;        // 0 small, 1 normal, 2 large
    QString strText;      // caption; empty for none
    QString strFont;      // caption font family
    Helper::SRangedRectRel rcSelection; // relative to the image
};

// The outcome of one showing of the crop dialog.
struct SCropResult {
    SCropResult();
    void Reset();

    bool bRejected; // not accepted (cancelled, rejected, closed by the program)
    SCropData sCropData;
};

class CAspectRatio
{
public:
    // The presets in list order. Their A : B values are in sPRESETS.
    enum ERatios {
        eFREE = 0,
        eIMAGE,
        eUSER,
        eFOTO_10_7,
        eFOTO_7_10,
        eFOTO_13_9,
        eFOTO_9_13,
        eFOTO_13_10,
        eFOTO_10_13,
        eFOTO_15_10,
        eFOTO_10_15,
        eFOTO_18_13,
        eFOTO_13_18,
        eFOTO_19_13,
        eFOTO_13_19,
        eFOTO_24_18,
        eFOTO_18_24,
        eFOTO_30_20,
        eFOTO_20_30,
        eMEDIUM_SMALLEST,
        eMEDIUM_SMALLEST_UPRIGHT,
        eMEDIUM_CLASSIC,
        eMEDIUM_RECTANGULAR,
        eMEDIUM_RECTANGULAR_UPRIGHT,
        eMEDIUM_LARGE,
        eMEDIUM_LARGE_UPRIGHT,
        ePOCKET,
        ePOCKET_UPRIGHT,
        eINSTAMATIC,
        eHALF_FRAME,
        eMINOX,
        eMINOX_UPRIGHT,
        ePORTRAIT_2_1,
        ePORTRAIT_1_2,
        ePORTRAIT_3_2,
        ePORTRAIT_2_3,
        ePORTRAIT_4_3,
        ePORTRAIT_3_4,
        eDIN_A4,
        eDIN_A4_UPRIGHT,
        eDIN_B4,
        eDIN_B4_UPRIGHT,
        eDIN_C4,
        eDIN_C4_UPRIGHT,
        eDIN_D4,
        eDIN_D4_UPRIGHT,
        eGOLDEN,
        eGOLDEN_UPRIGHT,
        ePOSTCARD,
        ePOSTCARD_UPRIGHT,
        ePOSTCARD_LARGE,
        ePOSTCARD_LARGE_UPRIGHT,
        ePOSTCARD_US,
        ePOSTCARD_US_UPRIGHT,
        ePOSTCARD_US_LARGE,
        ePOSTCARD_US_LARGE_UPRIGHT,
        eMONITOR_3_2,
        eMONITOR_2_3,
        eMONITOR_4_3,
        eMONITOR_3_4,
        eMONITOR_5_3,
        eMONITOR_3_5,
        eMONITOR_5_4,
        eMONITOR_4_5,
        eMONITOR_16_9,
        eMONITOR_9_16,
        eMONITOR_16_10,
        eMONITOR_10_16,
        eMONITOR_17_10,
        eMONITOR_10_17,
        eMONITOR_25_16,
        eMONITOR_16_25,
    };
    static constexpr int iNUM_PRESETS = 72;

    // One row of the preset table: the description key, the size text (null
    // for none), whether the entry reads "(hoch)", A and B (preset 1 takes
    // the image's own ratio, preset 0 and 2 their fixed 1 : 1 stand-ins), and
    // whether the list shows a separator line in front of it.
    struct SPreset {
        const char *pcKey;
        const char *pcSize;
        bool bUpright;
        float fA;
        float fB;
        bool bSeparatorBefore;
    };
    static const SPreset sPRESETS[iNUM_PRESETS];

    static constexpr float fASPECT_VALUE_MIN = 1.0f;
    static constexpr float fASPECT_VALUE_MAX = 999.99f;

    CAspectRatio();

    // Preset 0.
    void Reset();
    // Both values -1; a preset above 71 stops there (the preset is kept),
    // any other stores its A and B through Set(a, b, preset).
    void Set(ERatios eRatio);
    void Set(float fA, float fB, ERatios eRatio);
    // Index 0 (A) or 1 (B), clamped to 1 .. 999.99; other indices do nothing.
    void SetValue(unsigned int uiIdx, float fValue);
    // A or B; -1 for other indices.
    float GetValue(unsigned int uiIdx) const;
    // A / B; -1 for the free preset or a value not above 0.
    float Ratio() const;
    // A and B can be edited: every preset but free (0) and the image's own (1).
    bool InputAvailable() const;
    // The image's own ratio, used by preset 1 (stored as given).
    void SetFixedAB(float fA, float fB);

    // The id under which list entries carry their preset; registered on the
    // first call.
    static int sMetaTypeId();

    ERatios eRatio;
    float fFixedA;
    float fFixedB;
    float pfValue[2];
};

Q_DECLARE_METATYPE(CAspectRatio::ERatios)

#endif
