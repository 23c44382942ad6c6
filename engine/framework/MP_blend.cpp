// Layer blend modes: the out-of-line entries. The per-pixel forms live
// inline in MP_framework.h so that full main passes can inline them.
#include "MP_calc.h"

extern "C" {

MP_RGBf MP_calcLayerMethod(int mode, MP_RGBf colour0, MP_RGBf colourE)
{
    return MP_LayerBlend(mode, colour0, colourE);
}

MP_RGBf MP_calcLayerMethodOpacity(int mode, MP_RGBf colour0, MP_RGBf colourE, float opacity)
{
    return MP_LayerBlendOpacity(mode, colour0, colourE, opacity);
}

} // extern "C"
