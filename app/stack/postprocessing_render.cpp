// Rendering the result buffers as pixmaps and histograms through the image
// holders' display scratch.
#include "stack/postprocessing.h"

#include "document/iexposure.h"

#include "MP_stats.h"

QPixmap CPostProcessing::CreatePixmap(bool borderColor, bool thumbnail)
{
    unsigned short *buffer = thumbnail ? _s_pusPreviewBuffer : _s_pusBuffer;
    const QSize size = thumbnail ? _s_PreviewSize : _s_Size;
    if (!buffer || size.width() <= 0 || size.height() <= 0)
        return QPixmap();
    const unsigned int w = (unsigned int)size.width(), h = (unsigned int)size.height();
    QPixmap pixmap = IExposure::CreatePixmap(buffer, w, h, w, h);
    unsigned char *frame = IExposure::sm_pbBackgroundColor;
    if (borderColor && !pixmap.isNull() && IExposure::sm_pbRGBA
        && (size_t)pixmap.width() * (size_t)pixmap.height() <= IExposure::DisplayScratchPixels()) {
        MP_UI_GetBorderColorFromBuffer(pixmap.width(), pixmap.height(),
                                       reinterpret_cast<const unsigned int *>(IExposure::sm_pbRGBA), &frame[0],
                                       &frame[1], &frame[2]);
    } else {
        frame[0] = frame[1] = frame[2] = 46;
    }
    return pixmap;
}

QPixmap CPostProcessing::CreateHistogram(int w, int h, bool luminance, bool red, bool green, bool blue,
                                         bool cumulative)
{
    if (!_s_pusBuffer || _s_Size.width() <= 0 || _s_Size.height() <= 0)
        return QPixmap();
    return IExposure::CreateHistogram(_s_pusBuffer, (unsigned int)_s_Size.width(), (unsigned int)_s_Size.height(),
                                      (unsigned int)w, (unsigned int)h, luminance, red, green, blue, cumulative);
}
