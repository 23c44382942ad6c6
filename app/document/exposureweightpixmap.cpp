// The weight-map picture of an exposure.
#include "document/exposure.h"

#include "MP_fusion.h"
#include "core/options.h"
#include "stack/processinghost.h"

#include <QImage>

QPixmap CExposure::CreatePixmapFromWeightmap(int w, int h)
{
    const bool preview = COptions::getInstance()->m_bPreviewMode;
    const unsigned short *weights = preview ? m_pusAWeightBufferPreview : m_pusAWeightBuffer;
    const short *corrections = preview ? m_psMWeightBufferPreview : m_psMWeightBuffer;
    const int width = preview ? m_iPreviewWidth : m_iWidth;
    const int height = preview ? m_iPreviewHeight : m_iHeight;
    if (!weights || !corrections || width <= 0 || height <= 0)
        return QPixmap();
    GetScaledSize(w, h, unsigned(width), unsigned(height));
    if (w <= 0 || h <= 0)
        return QPixmap();
    QImage image(w, h, QImage::Format_RGB32);
    if (image.isNull())
        return QPixmap();
    MP_UI_previewWeightmap(weights, corrections, reinterpret_cast<unsigned int *>(image.bits()), float(w), float(h),
                           float(image.bytesPerLine() / 4), float(width), float(height), 0.0f, 0.0f, float(width),
                           float(height));
    return GetProcessingHost()->MakePixmap(image);
}
