// Exports of the current result that do not go through the result dialog:
// the before-and-after movie and web animation, the VRML relief and
// printing. The frames, page, container and relief are made by the
// document folder's writers; this file asks the user and reports.
#include "ui/mainwindow/hdrmainwindow.h"

#include "MP_calc.h"
#include "MP_convert.h"
#include "MP_runtime.h"
#include "MP_zoom.h"
#include "core/hdrprogresswindow.h"
#include "document/animationframes.h"
#include "document/exposure.h"
#include "document/moviecontainer.h"
#include "document/vrmlrelief.h"
#include "document/webanimationpage.h"
#include "platform/desktopopener.h"
#include "ui/editors/cropdata.h"
#include "ui/mainwindow/imagepreview.h"
#include "ui/settings/optionswindow.h"
#include "ui/widgets/infodialog.h"
#include "ui/widgets/savefilename.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTime>
#include <QUrl>

#include <cstdio>
#include <iostream>
#include <new>
#include <vector>

namespace {

const QString kVersionText = QStringLiteral("V2.27.02713");

QString ProgramName() { return QCoreApplication::translate("Program", "VERSION_NAME TAVIN"); }

QString PageTitle()
{
    return QStringLiteral("%1 %2 - %3")
        .arg(ProgramName(), QCoreApplication::translate("Program", "TAVIN VERSION_PRO"), kVersionText);
}

// "_" + yyyyMMdd + "_" + the time without ":" as export names carry it.
QString DateTimeSuffix()
{
    const QDate date = QDate::currentDate();
    return QStringLiteral("_%1%2%3_")
               .arg(date.year(), 4, 10, QLatin1Char('0'))
               .arg(date.month(), 2, 10, QLatin1Char('0'))
               .arg(date.day(), 2, 10, QLatin1Char('0'))
           + QTime::currentTime().toString().remove(QLatin1Char(':'));
}

template <typename T> bool Allocate(std::vector<T> *buffer, size_t count)
{
    try {
        buffer->assign(count, T(0));
        return true;
    } catch (const std::bad_alloc &) {
        buffer->clear();
        return false;
    }
}

// The two pictures of the loop at one size and the frame buffer they are
// composed into. A before picture of another size than the after picture is
// resampled to it, so that no row is read past its end.
struct SAnimation {
    const unsigned short *pAfter = nullptr;
    const unsigned short *pBefore = nullptr;
    int iWidth = 0;
    int iHeight = 0;
    int iFullWidth = 0;
    int iFullHeight = 0;
    int iDepthWidth = 0;
    int iDepthHeight = 0;
    void *pDepth = nullptr;
    std::vector<unsigned short> vecFrame;
    std::vector<unsigned short> vecBefore;
    MP_Params params;

    // Composes frame i and runs its effect passes.
    const unsigned short *Frame(int i, const AnimationFrames::SEffects &effects)
    {
        AnimationFrames::ComposeFrame(i, pAfter, pBefore, iWidth, iHeight, vecFrame.data());
        AnimationFrames::FrameParameters(&params, iFullWidth, iFullHeight, iWidth, iHeight, iDepthWidth, iDepthHeight,
                                         pDepth);
        AnimationFrames::RunEffectPasses(effects, vecFrame.data(), iWidth, iHeight, &params);
        return vecFrame.data();
    }
};

bool PrepareAnimation(const HDRMainWindow &window, SAnimation *anim)
{
    MP_ClearBuffer();
    anim->pAfter = window.GetActualResultBuffer(&anim->iWidth, &anim->iHeight);
    if (!anim->pAfter || anim->iWidth < 1 || anim->iHeight < 1)
        return false;
    const size_t samples = size_t(anim->iWidth) * size_t(anim->iHeight) * 3;
    if (!Allocate(&anim->vecFrame, samples))
        return false;
    int bw = 0, bh = 0;
    anim->pBefore = window.GetActualHDRBuffer(&bw, &bh);
    if (!anim->pBefore || bw < 1 || bh < 1)
        return false;
    if (bw != anim->iWidth || bh != anim->iHeight) {
        if (!Allocate(&anim->vecBefore, samples))
            return false;
        MP_MT_zoomPreviewPicture(anim->pBefore, anim->vecBefore.data(), float(anim->iWidth), float(anim->iHeight),
                                 float(anim->iWidth), float(bw), float(bh), 0.0f, 0.0f, float(bw), float(bh));
        anim->pBefore = anim->vecBefore.data();
    }
    if (const CExposureSeries *series = window.m_pExposureSeries) {
        anim->iFullWidth = series->m_iWidth;
        anim->iFullHeight = series->m_iHeight;
        anim->iDepthWidth = series->m_iDepthMapWidth;
        anim->iDepthHeight = series->m_iDepthMapHeight;
        anim->pDepth = series->m_pusDepthMap;
    }
    return true;
}

QString MasterPath(const HDRMainWindow &window, bool withMetadata)
{
    if (!withMetadata || !window.m_pExposureSeries || !window.m_pExposureSeries->m_pMaster)
        return QString();
    return window.m_pExposureSeries->m_pMaster->m_strFilePath;
}

QString HomepageWithoutScheme(QString homepage)
{
    for (const char *scheme : {"https://", "http://"})
        if (homepage.startsWith(QLatin1String(scheme), Qt::CaseInsensitive))
            return homepage.mid(int(qstrlen(scheme)));
    return homepage;
}

} // namespace

// --- animation exports -------------------------------------------------------------------------

void HDRMainWindow::CalcVideoAnim(bool withMetadata, int, int quality, int width, int focus, int light, int rotation,
                                  int stereo, QString author, QString title)
{
    SAnimation anim;
    if (!PrepareAnimation(*this, &anim))
        return;
    const QSize out = Movie::OutputSize(anim.iWidth, anim.iHeight, width);
    std::vector<unsigned short> scaled, frame;
    if (out.isEmpty() || !Allocate(&scaled, size_t(out.width()) * size_t(out.height()) * 3)
        || !Allocate(&frame, size_t(Movie::iFRAME_WIDTH) * Movie::iFRAME_HEIGHT * 3))
        return;

    QString start = pathfromFolderSettings(QStringLiteral("lastDialogPath"));
    if (m_pOptionsWindow && !m_pOptionsWindow->GetPath(HDROptionsWindow::PATH_RESULTS).isEmpty())
        start = m_pOptionsWindow->GetPath(HDROptionsWindow::PATH_RESULTS);
    const QString chosen = GetSaveFileNameWithEnding(this, tr("Video speichern"), start + QLatin1Char('/') + ProgramName() + DateTimeSuffix(),
                                           QStringLiteral(";;Quicktime (*.mov)"), nullptr);
    if (chosen.isEmpty())
        return;
    ReportStatistic("m_iVideoCreated", 1);

    SCropData caption;
    caption.bCropUsed = true;
    caption.bTextBottom = true;
    caption.bTextBackground = true;
    caption.iTextSize = 0;
    if (!title.isEmpty() && !author.isEmpty())
        caption.strText = title + QStringLiteral(" - ") + author;
    else
        caption.strText = title.isEmpty() ? author : title;

    HDRProgressThread progress(1, 0);
    HDRProgressThread::OpenCategory(14, false);
    HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Video"));
    const QString moviePath = Movie::MoviePath(chosen);
    auto report = [this](const QString &path) {
        HDRProgressThread::AddMessage(14, tr("Dateifehler:") + QLatin1Char(' ') + path + QLatin1Char(' ')
                                              + tr("konnte nicht erstellt werden"),
                                      2);
    };
    // The frames live only for this call, in a folder of their own.
    QTemporaryDir frames;
    if (!frames.isValid()) {
        report(moviePath);
        return;
    }
    const AnimationFrames::SEffects effects{focus, light, rotation, stereo};
    const QString master = MasterPath(*this, withMetadata);
    const float w = float(anim.iWidth), h = float(anim.iHeight);
    QList<QByteArray> frameFiles;
    for (int i = 0; i < Movie::iFRAMES; ++i) {
        const unsigned short *composed = anim.Frame(i, effects);
        MP_MT_zoomPreviewPicture(composed, scaled.data(), float(out.width()), float(out.height()), float(out.width()),
                                 w, h, 0.03f * w, 0.03f * h, 0.97f * w, 0.97f * h);
        AnimationFrames::PlaceInFrame(scaled.data(), out.width(), out.height(), frame.data(), Movie::iFRAME_WIDTH,
                                      Movie::iFRAME_HEIGHT);
        const QString path = frames.filePath(QString::asprintf("%04d.jpg", i));
        // The writer reports its own failure.
        if (!SaveImageFile(path, frame.data(), quality, false, Movie::iFRAME_WIDTH, Movie::iFRAME_HEIGHT, master,
                           caption.strText.isEmpty() ? nullptr : &caption))
            return;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            report(path);
            return;
        }
        frameFiles << file.readAll();
        HDRProgressThread::AddMessage(14, float(i + 1) / 14.0f * 0.995f);
    }
    QString error;
    if (!Movie::WriteContainer(moviePath, frameFiles, &error)) {
        report(moviePath);
        return;
    }
    HDRProgressThread::AddMessage(14, 1.0f);
    Platform::openUrl(QUrl::fromLocalFile(moviePath));
}

void HDRMainWindow::CalcWebAnim(bool withMetadata, int, int quality, int width, int focus, int light, int rotation,
                                int stereo, QString author, QString title)
{
    SAnimation anim;
    if (!PrepareAnimation(*this, &anim))
        return;
    const QSize out = AnimationFrames::WebOutputSize(anim.iWidth, anim.iHeight, width);
    std::vector<unsigned short> scaled;
    if (out.isEmpty() || !Allocate(&scaled, size_t(out.width()) * size_t(out.height()) * 3))
        return;

    QString start = pathfromFolderSettings(QStringLiteral("lastDialogPath"));
    if (m_pOptionsWindow && !m_pOptionsWindow->GetPath(HDROptionsWindow::PATH_RESULTS).isEmpty())
        start = m_pOptionsWindow->GetPath(HDROptionsWindow::PATH_RESULTS);
    const QString folder = GetExistingDirectory(this, tr("Speicherpfad auswählen"), start);
    if (folder.isEmpty())
        return;
    SCropSelection crop;
    if (m_pCropWindow && !m_pCropWindow->Show(&crop))
        return;
    const bool useCrop = crop.IsUsed();
    ReportStatistic("m_iWebAnimCreated", 1);

    HDRProgressThread progress(1, 0);
    HDRProgressThread::OpenCategory(14, false);
    HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Web-Animation"));
    const QString exportFolder = folder + QLatin1Char('/') + ProgramName() + QStringLiteral("_html") + DateTimeSuffix();
    const QString frameFolder = exportFolder + QStringLiteral("/ImageSequence");
    auto report = [this](const QString &path) {
        HDRProgressThread::AddMessage(14, tr("Dateifehler:") + QLatin1Char(' ') + path + QLatin1Char(' ')
                                              + tr("konnte nicht erstellt werden"),
                                      2);
    };
    if (!QDir().mkpath(frameFolder)) {
        report(frameFolder);
        return;
    }
    const AnimationFrames::SEffects effects{focus, light, rotation, stereo};
    const QString master = MasterPath(*this, withMetadata);
    const float w = float(anim.iWidth), h = float(anim.iHeight);
    for (int i = 0; i < AnimationFrames::iFRAMES; ++i) {
        const unsigned short *composed = anim.Frame(i, effects);
        if (width <= 0)
            MP_MT_zoomPreviewPicture(composed, scaled.data(), float(out.width()), float(out.height()),
                                     float(out.width()), w, h, 0.0f, 0.0f, w, h);
        else
            MP_MT_zoomPreviewPicture(composed, scaled.data(), float(out.width()), float(out.height()),
                                     float(out.width()), w, h, 0.03f * w, 0.03f * h, 0.97f * w, 0.97f * h);
        // The writer reports a frame it cannot write; the page still follows.
        SaveImageFileWithSelection(frameFolder + QString::asprintf("/%04d.jpg", i), scaled.data(), quality, false,
                                   out.width(), out.height(), master, useCrop ? &crop : nullptr);
        HDRProgressThread::AddMessage(14, float(i + 1) / 14.0f * 0.995f);
    }

    WebAnimationPage::SPage page;
    page.strPageTitle = PageTitle();
    page.strTitle = title;
    page.strAuthor = author;
    page.strDate = QDate::currentDate().toString();
    page.strTime = QTime::currentTime().toString();
    page.strCreatedWith = tr("Erstellt mit");
    page.strHomepage = HomepageWithoutScheme(m_strHomepageURL);
    const QString pagePath = exportFolder + QStringLiteral("/Web.html");
    if (!WebAnimationPage::Write(pagePath, page)) {
        report(pagePath);
        return;
    }
    HDRProgressThread::AddMessage(14, 1.0f);
    Platform::openUrl(QUrl::fromLocalFile(pagePath));
}

// --- relief --------------------------------------------------------------------------------------

void HDRMainWindow::ExportVrml(float density, float size, float height, int baseMode, bool edgeFallOff,
                               float baseThickness)
{
    QString start = pathfromFolderSettings(QStringLiteral("lastDialogPath"));
    if (m_pOptionsWindow && !m_pOptionsWindow->GetPath(HDROptionsWindow::PATH_RESULTS).isEmpty())
        start = m_pOptionsWindow->GetPath(HDROptionsWindow::PATH_RESULTS);
    int w = 0, h = 0;
    const unsigned short *result = GetActualResultBuffer(&w, &h);
    const QSize grid = VrmlRelief::GridSize(w, h, density);
    const CExposureSeries *series = m_pExposureSeries;
    std::vector<unsigned short> points;
    if (!series || !series->m_pusDepthMap || !result || grid.isEmpty()
        || !Allocate(&points, size_t(grid.width()) * size_t(grid.height()) * 3)
        || !VrmlRelief::ScaleDepthMap(series->m_pusDepthMap, series->m_iDepthMapWidth, series->m_iDepthMapHeight,
                                      points.data(), grid.width(), grid.height())) {
        ShowOkBox(QMessageBox::Warning, tr("Warnung"), tr("Zu wenig Speicher für den VRML-Export verfügbar."));
        return;
    }
    const QString folder = GetExistingDirectory(this, tr("Speicherpfad auswählen"), start);
    if (folder.isEmpty())
        return;
    ReportStatistic("m_iVrmlCreated", 1);

    HDRProgressThread progress(1, 0);
    HDRProgressThread::OpenCategory(15, false);
    HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "VRML Export"));
    const QString exportFolder = folder + QLatin1Char('/') + ProgramName() + QStringLiteral("_vrml") + DateTimeSuffix();
    auto report = [this](const QString &path) {
        HDRProgressThread::AddMessage(15, tr("Dateifehler:") + QLatin1Char(' ') + path + QLatin1Char(' ')
                                              + tr("konnte nicht erstellt werden"),
                                      2);
    };
    if (!QDir().mkpath(exportFolder)) {
        report(exportFolder);
        return;
    }
    HDRProgressThread::AddMessage(15, 0.0f);
    SaveImageFileWithSelection(exportFolder + QStringLiteral("/texture.jpg"), result, 95, false, w, h, QString(),
                               nullptr);
    VrmlRelief::SModel model;
    model.fSize = size;
    model.fHeight = height;
    model.iBaseMode = baseMode;
    model.bEdgeFallOff = edgeFallOff;
    model.fBaseThickness = baseThickness;
    model.strTitle = PageTitle();
    const QString path = exportFolder + QStringLiteral("/vrml.wrl");
    int triangles = 0, vertices = 0;
    if (!VrmlRelief::Write(path, points.data(), grid.width(), grid.height(), model,
                           [](float value) { HDRProgressThread::AddMessage(15, value); }, &triangles, &vertices)) {
        report(path);
        return;
    }
    HDRProgressThread::AddMessage(15, 1.0f);
    std::cout << "VRML Export - " << triangles << " triganles / vertices " << vertices << std::endl;
    Platform::openUrl(QUrl::fromLocalFile(path));
}

// --- printing ------------------------------------------------------------------------------------

QRect HDRMainWindow::PrintPlacement(const QRect &viewport, const QSize &image)
{
    if (image.width() < 1 || image.height() < 1 || viewport.width() < 1 || viewport.height() < 1)
        return QRect();
    const qint64 vw = viewport.width(), vh = viewport.height(), w = image.width(), h = image.height();
    qint64 sw = vw, sh = vw * h / w;
    if (sh > vh) {
        sh = vh;
        sw = vh * w / h;
    }
    return QRect(int(viewport.left() + (vw - sw) / 2 + sw * 5 / 100), int(viewport.top() + (vh - sh) / 2 + sh * 5 / 100),
                 int(sw * 90 / 100), int(sh * 90 / 100));
}

void HDRMainWindow::printResultImage()
{
    QPushButton *previewButton = m_pImagePreview ? m_pImagePreview->m_pPreviewModeButton : nullptr;
    const bool wasPreview = previewButton && previewButton->isChecked();
    if (wasPreview)
        previewButton->toggle();
    const bool postStage = m_pPostProcessingAct && m_pPostProcessingAct->isChecked();
    if (postStage && m_pPresetsDockWidget)
        m_pPresetsDockWidget->StopAllPreviews();

    // The page is laid out from the painter's viewport, so the printer's own
    // resolution serves.
    QPrinter printer(QPrinter::HighResolution);
    int w = 0, h = 0;
    const unsigned short *result = GetActualResultBuffer(&w, &h);
    if (w > h)
        printer.setPageOrientation(QPageLayout::Landscape);
    std::vector<quint32> copy;
    if (result && w > 0 && h > 0)
        Allocate(&copy, size_t(w) * size_t(h));

    const bool accepted = m_fnExecPrintDialog ? m_fnExecPrintDialog(printer)
                                              : QPrintDialog(&printer).exec() == QDialog::Accepted;
    if (accepted) {
        if (!copy.empty() && result) {
            HDRProgressThread progress(1, 0);
            HDRProgressThread::OpenCategory(31, false);
            HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Druck wird vorbereitet"));
            HDRProgressThread::AddMessage(31, 0.0f);
            MP_UI_ConvertRGB48toARGB8888(w, h, result, copy.data());
            HDRProgressThread::AddMessage(31, 0.05f);
            const QImage image(reinterpret_cast<const uchar *>(copy.data()), w, h, qsizetype(w) * 4,
                               QImage::Format_ARGB32);
            const QPixmap pixmap = QPixmap::fromImage(image);
            HDRProgressThread::AddMessage(31, 0.1f);
            QPainter painter;
            if (pixmap.isNull() || !painter.begin(&printer)) {
                HDRProgressThread::AddMessage(31, tr("Druck fehlgeschlagen."), 2);
            } else {
                painter.setRenderHint(QPainter::SmoothPixmapTransform);
                painter.setViewport(PrintPlacement(painter.viewport(), QSize(w, h)));
                painter.setWindow(pixmap.rect());
                HDRProgressThread::AddMessage(31, 0.15f);
                painter.drawPixmap(0, 0, pixmap);
                HDRProgressThread::AddMessage(31, 0.95f);
                painter.end();
                HDRProgressThread::AddMessage(31, 1.0f);
            }
        } else {
            ShowOkBox(QMessageBox::Warning, tr("Warnung"), tr("Nicht genug Arbeitsspeicher vorhanden."));
        }
    }
    copy.clear();
    if (wasPreview && previewButton && !previewButton->isChecked())
        previewButton->toggle();
    if (postStage && m_pPresetsDockWidget)
        m_pPresetsDockWidget->CreateAllPreviews(true);
}
