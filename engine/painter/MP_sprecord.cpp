// The selective painter's engine record: its reset state. The setters that
// take the painter's value types are defined with the painter's windows.
#include "painter/MP_painter.h"

#include <algorithm>
#include <iterator>

void SSePa_Data::Reset()
{
    iBrushX = -1;
    iBrushY = -1;
    fBrushSizeRel = 0.0f;
    uiImageWidth = uiImageHeight = 0;
    pusReference = pusSource = pusDestination = nullptr;
    uiMaskWidth = uiMaskHeight = 0;

    auto clear = [](auto &array, auto value) { std::fill(std::begin(array), std::end(array), value); };
    clear(apusStdMask, nullptr);
    clear(aiStdActive, 0);
    clear(afStdIntensity, 0.0f);

    clear(apusCOM_Mask, nullptr);
    clear(apusCOM_Image, nullptr);
    clear(aiCOM_Active, 0);
    clear(afCOM_Intensity, 0.0f);
    clear(afCOM_Zoom, 0.0f);
    clear(afCOM_ScrollH, 0.0f);
    clear(afCOM_ScrollV, 0.0f);
    clear(aiCOM_Tiling, 0);
    clear(afCOM_Luminance, 0.0f);
    clear(aiCOM_AutoAspect, 0);
    clear(afCOM_Aspect, 0.0f);
    clear(aiCOM_OriginalWidth, 0);
    clear(aiCOM_OriginalHeight, 0);

    clear(apusTXT_Mask, nullptr);
    clear(aiTXT_Active, 0);
    clear(afTXT_Intensity, 0.0f);
    clear(aiTXT_TextureIdx, -1);
    clear(afTXT_Scale, 0.0f);
    clear(afTXT_Specularity, 0.0f);
    clear(afTXT_Luminance, 0.0f);
    clear(afTXT_ImageStructure, 0.0f);
    clear(afTXT_DistortH, 0.0f);
    clear(afTXT_DistortV, 0.0f);
    clear(afTXT_ColorSource, 0.0f);
}
