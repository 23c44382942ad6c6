// Geometry of the whole document: crop to a selection (with an aspect ratio
// and a minimum size of 250 pixels), quarter turns, flip and mirror; each
// change is followed by the merge and the post stage through geometryClicked.
#include "ui/mainwindow/hdrmainwindow.h"

#include "MP_calc.h"
#include "core/hdrprogresswindow.h"
#include "document/exposureseries.h"
#include "ui/mainwindow/imagepreview.h"
#include "ui/widgets/infodialog.h"

#include <QAction>

#include <cmath>
#include <iostream>

namespace {

constexpr int kMinimumCropSize = 250;

// A relative value as the crop arithmetic takes it: finite and within 0..1.
float ClampRelative(float value)
{
    if (!std::isfinite(value))
        return 0.0f;
    return value < 0.0f ? 0.0f : value > 1.0f ? 1.0f : value;
}

} // namespace

int HDRMainWindow::CalcCropRectCoordsFromCropData(const SCropSelection *data, int *left, int *right, int *top,
                                                  int *bottom)
{
    auto write = [&](int l, int r, int t, int b) {
        if (left)
            *left = l;
        if (right)
            *right = r;
        if (top)
            *top = t;
        if (bottom)
            *bottom = b;
    };
    if (!data || !g_pExposureSeries) {
        write(0, kMinimumCropSize, 0, kMinimumCropSize);
        return -2;
    }
    const int W = g_pExposureSeries->m_iWidth;
    const int H = g_pExposureSeries->m_iHeight;
    const float fl = ClampRelative(data->fLeft);
    const float fr = ClampRelative(data->fRight);
    const float ft = ClampRelative(data->fTop);
    const float fb = ClampRelative(data->fBottom);
    int x1 = int(fl * float(W));
    int x2 = int(fr * float(W));
    int y1 = int(ft * float(H));
    int y2 = int(fb * float(H));
    std::cout << "Crop_f: " << data->fLeft << "," << data->fRight << " - " << data->fTop << "," << data->fBottom
              << std::endl;
    std::cout << "Crop_i: " << x1 << "," << y1 << " - " << x2 << "," << y2 << std::endl;

    const float r = data->fAspectRatio;
    if (r > 0.0f) {
        const float dx = float(x2 - x1);
        const float dy = float(y2 - y1);
        const float cx = float(x1 + x2) / 2.0f;
        const float cy = float(y1 + y2) / 2.0f;
        if (MP_UI_GetShowExecuteKernelOutput())
            std::cout << "Initial Ratio: " << dx / dy << std::endl;
        if (std::fabs(r - 1.0f) < 0.001f) {
            if (dx > dy) {
                x1 = int(cx - dy / 2.0f);
                x2 = int(cx + dy / 2.0f);
            } else if (dy > dx) {
                y1 = int(cy - dx / 2.0f);
                y2 = int(cy + dx / 2.0f);
            }
        } else if (dx / dy > r) {
            x1 = int(cx - r * dy / 2.0f);
            x2 = int(cx + r * dy / 2.0f);
        } else if (dx / dy < r) {
            y1 = int(cy - dx / (2.0f * r));
            y2 = int(cy + dx / (2.0f * r));
        }
        if (x1 < 0) {
            x2 -= x1;
            x1 = 0;
        }
        if (x2 > W) {
            x1 -= x2 - W;
            x2 = W;
        }
        if (y1 < 0) {
            y2 -= y1;
            y1 = 0;
        }
        if (y2 > H) {
            y1 -= y2 - H;
            y2 = H;
        }
        x1 = MP_iclamp(x1, 0, W);
        x2 = MP_iclamp(x2, 0, W);
        y1 = MP_iclamp(y1, 0, H);
        y2 = MP_iclamp(y2, 0, H);
        std::cout << "Corrected: " << x1 << "," << y1 << " - " << x2 << "," << y2 << " - s(" << W << "," << H
                  << ")" << std::endl;
        if (MP_UI_GetShowExecuteKernelOutput())
            std::cout << "Final Ratio: " << float(x2 - x1) / float(y2 - y1) << std::endl;
    }
    x1 = std::max(x1, 0);
    x2 = std::min(x2, W);
    y1 = std::max(y1, 0);
    y2 = std::min(y2, H);
    int result = 0;
    // Widening stops at the image edges: a document below the minimum
    // size keeps its whole width or height.
    while (x2 - x1 < kMinimumCropSize && (x1 > 0 || x2 < W)) {
        x1 = std::max(x1 - 1, 0);
        x2 = std::min(x2 + 1, W);
        result = -9;
    }
    while (y2 - y1 < kMinimumCropSize && (y1 > 0 || y2 < H)) {
        y1 = std::max(y1 - 1, 0);
        y2 = std::min(y2 + 1, H);
        result = -9;
    }
    write(x1, x2, y1, y2);
    return result;
}

void HDRMainWindow::CropExposureSeriesFromCropData(const SCropSelection *data)
{
    if (!data || !m_pExposureSeries)
        return;
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    const int result = CalcCropRectCoordsFromCropData(data, &left, &right, &top, &bottom);
    if (result == -2)
        return;
    if (result == -9) {
        QString text = tr("Gewählter Ausschnitt unterschreitet die Mindestgröße. Ausschnitt wird anpasst");
        if (text.contains(QLatin1String("%1")))
            text = text.arg(kMinimumCropSize);
        HDRMessageBox box(this, QMessageBox::Warning, tr("Warnung"), text, QString(), tr("Ok"));
        box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
        ExecMessageBox(box);
    }
    if (m_pExposureSeries->Resize(left, top, right, bottom, true) != 0)
        return;
    m_pExposureSeries->UpdateSynthetics();
    if (m_pImagePreview)
        m_pImagePreview->SetPreviewButtonVisible(MP_UI_GetPreviewScalingFactor() < 1.0f);
}

void HDRMainWindow::OnImageCrop()
{
    if (m_strPluginType == QLatin1String("FILTER")) {
        ShowFilterPluginModeInformation(0);
        return;
    }
    ReportStatistic("m_iOriginalImageCropOpened", 1);
    const bool post = m_pPostProcessingAct && m_pPostProcessingAct->isChecked();
    if (post && m_pPresetsDockWidget)
        m_pPresetsDockWidget->StopAllPreviews();
    SCropSelection selection;
    const bool accepted = m_pSeriesCropWindow && m_pSeriesCropWindow->Show(&selection);
    if (accepted) {
        {
            HDRProgressThread progress(1, unsigned(getProgressThreadDelay()));
            HDRProgressThread::OpenCategory(24, false);
            HDRProgressThread::SetTitle(tr("Bilddaten werden zugeschnitten"));
            HDRProgressThread::AddMessage(24, 0.0f);
            int left = 0;
            int right = 0;
            int top = 0;
            int bottom = 0;
            CalcCropRectCoordsFromCropData(&selection, &left, &right, &top, &bottom);
            HDRProgressThread::AddMessage(24, 0.01f);
            CropExposureSeriesFromCropData(&selection);
            HDRProgressThread::AddMessage(24, 0.5f);
            if (m_pSelectivePainter)
                m_pSelectivePainter->Crop(left, top, right, bottom);
            HDRProgressThread::AddMessage(24, 1.0f);
        }
        geometryClicked();
    } else if (!accepted && post && m_pPresetsDockWidget) {
        m_pPresetsDockWidget->CreateAllPreviews(true);
    }
}

void HDRMainWindow::ChangeSeriesGeometry(bool filterCheck, int category, const QString &title, const char *counter,
                                         int (CExposureSeries::*seriesCall)(),
                                         void (ISelectivePainter::*painterCall)())
{
    if (filterCheck && m_strPluginType == QLatin1String("FILTER")) {
        ShowFilterPluginModeInformation(0);
        return;
    }
    if (m_pPostProcessingAct && m_pPostProcessingAct->isChecked() && m_pPresetsDockWidget)
        m_pPresetsDockWidget->StopAllPreviews();
    {
        HDRProgressThread progress(1, unsigned(getProgressThreadDelay()));
        HDRProgressThread::OpenCategory(unsigned(category), false);
        HDRProgressThread::SetTitle(title);
        HDRProgressThread::AddMessage(unsigned(category), 0.01f);
        ReportStatistic(counter, 1);
        if (m_pExposureSeries && m_pExposureSeries->GetNumExposures() > 0)
            (m_pExposureSeries->*seriesCall)();
        HDRProgressThread::AddMessage(unsigned(category), 0.5f);
        if (m_pSelectivePainter)
            (m_pSelectivePainter->*painterCall)();
        HDRProgressThread::AddMessage(unsigned(category), 1.0f);
    }
    geometryClicked();
}

void HDRMainWindow::RotateRight()
{
    ChangeSeriesGeometry(true, 25, tr("Bilddaten werden gedreht"), "m_iRotateRightClicked",
                         &CExposureSeries::RotateRight, &ISelectivePainter::RotateRight);
}

void HDRMainWindow::RotateLeft()
{
    ChangeSeriesGeometry(true, 25, tr("Bilddaten werden gedreht"), "m_iRotateLeftClicked",
                         &CExposureSeries::RotateLeft, &ISelectivePainter::RotateLeft);
}

void HDRMainWindow::Flip()
{
    ChangeSeriesGeometry(false, 26, tr("Bilddaten werden gespiegelt"), "m_iVMirrorClicked", &CExposureSeries::Flip,
                         &ISelectivePainter::Flip);
}

void HDRMainWindow::Mirror()
{
    ChangeSeriesGeometry(false, 26, tr("Bilddaten werden gespiegelt"), "m_iHMirrorClicked",
                         &CExposureSeries::Mirror, &ISelectivePainter::Mirror);
}
