// Parallel image loader.
#include "document/imageloader.h"

#include "document/freeimageio.h"
#include "core/hdrprogresswindow.h"
#include "core/threadhandoff.h"

#include <QCoreApplication>

namespace {

// File name of a path: the text behind its last "/" or "\".
QString fileNameOf(const QString &path)
{
    const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(cut + 1);
}

} // namespace

CLoadThread::CLoadThread(const QString &path, bool load) : QThread(nullptr), m_strFilePath(path), m_bLoad(load) {}

void CLoadThread::run()
{
    const ThreadHandOff::FinishMark end(this);
    const QString name = fileNameOf(m_strFilePath);
    const FREE_IMAGE_FORMAT format = MP_FreeImage_GetFormat(m_strFilePath);
    if (format == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(format)) {
        m_strError = name + QStringLiteral(": ") + QCoreApplication::translate("CLoadThread", "Datei ist kein Bild");
        return;
    }
    if (!m_bLoad) {
        m_pBitmap = CImageLoader::CheckedMarker();
        return;
    }
    EDecodeResult result = EDecodeResult::Ok;
    m_pBitmap = DecodeImageFile(m_strFilePath, nullptr, &result, format);
    if (m_pBitmap && format == FIF_RAW)
        m_pPreview = LoadRawPreview(m_strFilePath);
    switch (result) {
    case EDecodeResult::Ok:
        break;
    case EDecodeResult::NotAnImage:
        m_strError = name + QStringLiteral(": ") + QCoreApplication::translate("CLoadThread", "Datei ist kein Bild");
        break;
    case EDecodeResult::TooLarge:
        m_strError = name + QStringLiteral(": ") +
                     QCoreApplication::translate("CLoadThread", "Das Bild ist zu groß und kann nicht geladen werden.");
        break;
    case EDecodeResult::Failed:
        m_strError = name + QStringLiteral(": ") +
                     QCoreApplication::translate("CLoadThread", "Datei konnte nicht geladen werden.");
        break;
    }
}

CImageLoader::CImageLoader() : m_iMaxThreads(QThread::idealThreadCount()) {}

CImageLoader::~CImageLoader()
{
    DestroyThreads();
    m_vecBitmaps.clear();
    m_vecAvgLuminance.clear();
}

void CImageLoader::Enqueue(const QString &path, bool load) { m_vecThreads.push_back(new CLoadThread(path, load)); }

bool CImageLoader::HasNext() const
{
    for (const CLoadThread *t : m_vecThreads)
        if (!t->isRunning() && !t->isFinished())
            return true;
    return false;
}

bool CImageLoader::AllFinished() const
{
    for (const CLoadThread *t : m_vecThreads)
        if (!t->isFinished())
            return false;
    return true;
}

void CImageLoader::UpdateProgressBar()
{
    if (m_vecThreads.empty())
        return;
    size_t finished = 0;
    for (const CLoadThread *t : m_vecThreads)
        if (t->isFinished())
            ++finished;
    HDRProgressThread::AddMessage(1, (float)finished / (float)m_vecThreads.size());
}

void CImageLoader::DestroyThreads()
{
    for (CLoadThread *t : m_vecThreads) {
        ThreadHandOff::join(t);
        delete t;
    }
    m_vecThreads.clear();
}

void CImageLoader::Load()
{
    HDRProgressThread::OpenCategory(1, false);
    HDRProgressThread::AddMessage(1, QCoreApplication::translate("CImageLoader", "Ladevorgang"), 0);
    HDRProgressThread::SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Bilder laden"));

    size_t next = 0;
    while (next < m_vecThreads.size()) {
        // One wave: start the next threads in queue order up to the budget.
        std::vector<size_t> wave;
        for (; next < m_vecThreads.size(); ++next) {
            if (m_iMaxThreads > 0 && (int)wave.size() >= m_iMaxThreads)
                break;
            CLoadThread *t = m_vecThreads[next];
            if (t->isFinished())
                continue;
            const QString status = t->m_bLoad ? QCoreApplication::translate("CImageLoader", "Lade Bild")
                                              : QCoreApplication::translate("CImageLoader", "Prüfe Datei");
            HDRProgressThread::AddMessage(1, status + QStringLiteral(": ") + fileNameOf(t->m_strFilePath), 0);
            t->start(QThread::InheritPriority);
            if (!t->isRunning() && !t->isFinished())
                t->run(); // no thread could be made: decode here instead
            wave.push_back(next);
        }
        // Wait for the wave; each file's error goes to the log once it is done.
        for (size_t i : wave) {
            CLoadThread *t = m_vecThreads[i];
            ThreadHandOff::join(t);
            if (t->m_pPreview) {
                t->m_fAvgLuminance = MeasurePreviewLuminance(t->m_pPreview);
                FreeImage_Unload(t->m_pPreview);
                t->m_pPreview = nullptr;
            }
            if (!t->m_strError.isEmpty())
                HDRProgressThread::AddMessage(1, t->m_strError, 2);
            UpdateProgressBar();
        }
    }

    for (const CLoadThread *t : m_vecThreads) {
        m_vecBitmaps.push_back(t->m_pBitmap);
        m_vecAvgLuminance.push_back(t->m_fAvgLuminance);
    }
    DestroyThreads();
}
