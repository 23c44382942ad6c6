#include "ui/widgets/bufferio.h"

#include "ui/widgets/widgethost.h"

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

int CImageBufferIOBase::tSaveIOBuffer() { return RunBatch(true); }

int CImageBufferIOBase::tLoadIOBuffer() { return RunBatch(false); }

} // namespace Helper
