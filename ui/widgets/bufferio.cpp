#include "ui/widgets/bufferio.h"

#include "ui/widgets/widgethost.h"

#include <QFile>
#include <QFileInfo>

namespace Helper {

void CImageBufferIOBase::ClrIOBuffer()
{
    m_strFileNames.clear();
    m_pBuffers.clear();
    m_iWidths.clear();
    m_iHeights.clear();
    m_iBytesPerPixel.clear();
}

bool CImageBufferIOBase::IsBatchComplete() const
{
    const qsizetype n = m_strFileNames.size();
    return n > 0 && m_pBuffers.size() == n && m_iWidths.size() == n && m_iHeights.size() == n
           && m_iBytesPerPixel.size() == n;
}

int CImageBufferIOBase::RunBatch(bool save)
{
    if (!IsBatchComplete())
        throw CExceptionIOFailure();
    IWidgetHost *host = GetWidgetHost();
    const int n = int(m_strFileNames.size());
    const int result = save ? host->MT_SaveDataBuffer(n, m_strFileNames.data(), m_pBuffers.data(), m_iWidths.data(),
                                                      m_iHeights.data(), m_iBytesPerPixel.data())
                            : host->MT_LoadDataBuffer(n, m_strFileNames.data(), m_pBuffers.data(), m_iWidths.data(),
                                                      m_iHeights.data(), m_iBytesPerPixel.data());
    if (result != 0)
        throw CExceptionIOFailure();
    return 0;
}

void CImageBufferIOBase::tCheckBufferFile(const QString &path, qint64 length)
{
    const QFileInfo info(path);
    if (length < 0 || !info.isFile())
        throw CExceptionIOFailure();
    const qint64 size = info.size();
    if (size == length)
        return;
    // The compressed form records the length in four bytes.
    if (size < 4 || length > qint64(0xffffffffu))
        throw CExceptionIOFailure();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw CExceptionIOFailure();
    const QByteArray packed = file.readAll();
    if (packed.size() != size)
        throw CExceptionIOFailure();
    const quint32 header = (quint32(uchar(packed[0])) << 24) | (quint32(uchar(packed[1])) << 16)
                           | (quint32(uchar(packed[2])) << 8) | quint32(uchar(packed[3]));
    if (qint64(header) != length || qUncompress(packed).size() != length)
        throw CExceptionIOFailure();
}

int CImageBufferIOBase::tSaveIOBuffer() { return RunBatch(true); }

int CImageBufferIOBase::tLoadIOBuffer() { return RunBatch(false); }

} // namespace Helper
