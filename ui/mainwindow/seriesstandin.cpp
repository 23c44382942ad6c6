#include "ui/mainwindow/seriesstandin.h"

#include "core/hdrprogresswindow.h"
#include "document/exposure.h"
#include "document/freeimageio.h"

#include <QCoreApplication>

namespace SeriesStandIn {

CSeries::~CSeries()
{
    for (CExposure *exposure : m_vecExposures)
        delete exposure;
}

void CSeries::AddSeries(QVector<SExposure> &requests)
{
    const auto tr = [](const char *text) { return QCoreApplication::translate("CExposureSeries", text); };
    for (SExposure &request : requests) {
        if (GetNumExposures() >= kMaxExposures) {
            HDRProgressThread::AddMessage(0, tr("Maximale Anzahl an Bildern erreicht: ") + request.strFilePath, 2);
            continue;
        }
        FIBITMAP *bitmap = request.pBitmap;
        request.pBitmap = nullptr;
        if (!bitmap)
            bitmap = LoadImageToFiBitmap(request.strFilePath, &request.fAvgLuminance);
        if (!bitmap) {
            HDRProgressThread::AddMessage(0, tr("Bild konnte nicht geladen werden: ") + request.strFilePath, 2);
            continue;
        }
        auto *exposure = new CExposure;
        if (!exposure->Load(request.strFilePath, bitmap)) {
            FreeImage_Unload(bitmap);
            delete exposure;
            HDRProgressThread::AddMessage(0, tr("Bild konnte nicht geladen werden: ") + request.strFilePath, 2);
            continue;
        }
        // Prepare takes the bitmap in every case.
        if (!exposure->Prepare(bitmap, request.fAvgLuminance)) {
            delete exposure;
            HDRProgressThread::AddMessage(0, tr("Bild konnte nicht geladen werden: ") + request.strFilePath, 2);
            continue;
        }
        m_vecExposures.push_back(exposure);
        if (!m_pMaster) {
            m_pMaster = exposure;
            exposure->m_bMaster = true;
        }
    }
}

int CSeries::FullWidth() const { return m_pMaster ? m_pMaster->m_iWidth : 0; }
int CSeries::FullHeight() const { return m_pMaster ? m_pMaster->m_iHeight : 0; }
int CSeries::PreviewWidth() const { return m_pMaster ? m_pMaster->m_iPreviewWidth : 0; }
int CSeries::PreviewHeight() const { return m_pMaster ? m_pMaster->m_iPreviewHeight : 0; }

} // namespace SeriesStandIn
