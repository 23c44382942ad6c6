// The main window's result image writer: it takes what the writer needs of
// the windows (a snapshot of the file-format settings, the series' fusion,
// the master's resolution, the caption painter) and hands the work to the
// thread-safe writer beside the FreeImage helpers.
#include "ui/mainwindow/hdrmainwindow.h"

#include "MP_fusion.h"
#include "core/options.h"
#include "document/exposure.h"
#include "document/exposureseries.h"
#include "document/imagewriter.h"
#include "ui/editors/cropdata.h"
#include "ui/editors/cropwindow.h"
#include "ui/settings/optionswindow.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/hdrslider.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFont>
#include <QMutexLocker>
#include <QPainter>
#include <QThread>

#include <cstring>

namespace {

QMutex g_formatMutex;
SFileFormatOptions g_lastFormatOptions;

} // namespace

SFileFormatOptions HDRMainWindow::FileFormatOptions() const
{
    QMutexLocker lock(&g_formatMutex);
    if (QThread::currentThread() != qApp->thread() || !m_pOptionsWindow)
        return g_lastFormatOptions;
    const HDROptionsWindow *o = m_pOptionsWindow;
    SFileFormatOptions options;
    if (o->m_pFFtifCompressionComboBox)
        options.iTifCompression = o->m_pFFtifCompressionComboBox->currentIndex();
    if (o->m_pFFpngCompressionComboBox)
        options.iPngCompression = o->m_pFFpngCompressionComboBox->currentIndex();
    if (o->m_pFFpngInterlaceCheckBox)
        options.bPngInterlace = o->m_pFFpngInterlaceCheckBox->isChecked();
    if (o->m_pFFjpgQualitySlider)
        options.fJpgQuality = o->m_pFFjpgQualitySlider->GetValueF();
    if (o->m_pFFjpgProgressiveCheckBox)
        options.bJpgProgressive = o->m_pFFjpgProgressiveCheckBox->isChecked();
    if (o->m_pFFjpgOptimizeCheckBox)
        options.bJpgOptimize = o->m_pFFjpgOptimizeCheckBox->isChecked();
    g_lastFormatOptions = options;
    return options;
}

bool HDRMainWindow::CropSelectionFromCropData(const SCropData *crop, SCropSelection *selection) const
{
    if (!crop || !selection)
        return false;
    selection->fLeft = crop->rcSelection.Left();
    selection->fTop = crop->rcSelection.Top();
    selection->fRight = crop->rcSelection.Right();
    selection->fBottom = crop->rcSelection.Bottom();
    selection->fAspectRatio = crop->fAspectRatio;
    selection->strText = crop->strText;
    selection->bTextBackground = crop->bTextBackground;
    // The caption as the crop dialog draws it: its position, size and font.
    selection->drawCaption = [data = *crop](QPainter &painter) { CCropWindow::DrawText(painter, data); };
    return true;
}

bool HDRMainWindow::SaveImageFile(const QString &path, unsigned short *buffer, int jpegQuality, bool seriesResult,
                                  int width, int height, const QString &masterPath, SCropData *crop)
{
    SCropSelection selection;
    const bool cropped = CropSelectionFromCropData(crop, &selection);
    return SaveImageFileWithSelection(path, buffer, jpegQuality, seriesResult, width, height, masterPath,
                                      cropped ? &selection : nullptr);
}

bool HDRMainWindow::SaveImageFileWithSelection(const QString &path, const unsigned short *buffer, int jpegQuality,
                                               bool seriesResult, int width, int height,
                                               const QString &masterPath, const SCropSelection *crop)
{
    SResultWriteContext context;
    context.options = FileFormatOptions();
    CExposureSeries *series = m_pExposureSeries;
    if (series && series->m_pMaster)
        context.iMasterDpi = series->m_pMaster->m_iDestDPIValue;
    if (series && series->GetNumExposures() > 0) {
        const float sigmoid = m_pHDROperatorDock ? m_pHDROperatorDock->SigmoidValue() : 0.5f;
        context.fuseSeries = [series, sigmoid](FIBITMAP *bitmap) {
            const bool preview = COptions::getInstance()->m_bPreviewMode;
            MP_HDR_DATA data;
            std::memset(&data, 0, sizeof(data));
            data.sizex = preview ? series->m_iPreviewWidth : series->m_iWidth;
            data.sizey = preview ? series->m_iPreviewHeight : series->m_iHeight;
            data.fibitmap = bitmap;
            data.fusionparameter = sigmoid;
            int used = 0;
            unsigned short *lastDark = nullptr;
            std::vector<unsigned short *> active;
            for (CExposure *e : series->m_vecExposures) {
                if (!e->m_bActive || used >= 3)
                    continue;
                unsigned short *image = preview ? e->m_pusPreviewBuffer : e->m_pusBuffer;
                data.source[used] = image;
                data.weightmap[used] = preview ? e->m_pusAWeightBufferPreview : e->m_pusAWeightBuffer;
                data.correctionmap[used] = preview ? e->m_psMWeightBufferPreview : e->m_psMWeightBuffer;
                data.averageluminance[used] = e->m_fExposureValue;
                if (e->m_bMaster)
                    data.master = image;
                if (e->m_fExposureValue < 0.5f)
                    lastDark = image;
                active.push_back(image);
                ++used;
            }
            if (!data.master && !active.empty())
                data.master = lastDark ? lastDark : active[active.size() / 2];
            MP_UI_calcHDRfusionIntegralf32toFiBitmap(&data, 0, data.sizey, 4);
        };
    }
    return WriteResultImage(context, path, buffer, jpegQuality, seriesResult, width, height, masterPath, crop);
}

void HDRMainWindow::SaveSuperResolutionImageFile(const QString &path, unsigned short *buffer, int jpegQuality,
                                                 bool seriesResult, int width, int height,
                                                 const QString &masterPath, SCropData *crop)
{
    SaveImageFile(path, buffer, jpegQuality, seriesResult, width, height, masterPath, crop);
}
