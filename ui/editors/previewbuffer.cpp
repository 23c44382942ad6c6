#include "ui/editors/previewbuffer.h"

#include "ui/widgets/widgetlog.h"

#include <cstdint>
#include <cstdlib>

unsigned int *CPreviewBuffer::Get(int width, int height)
{
    if (width < 1 || height < 1)
        return nullptr;
    const std::size_t count = std::size_t(width) * std::size_t(height);
    if (count > SIZE_MAX / sizeof(unsigned int))
        return nullptr;
    if (m_pData && count <= m_nCount)
        return m_pData;
    Destroy();
    m_pData = static_cast<unsigned int *>(std::calloc(count, sizeof(unsigned int)));
    if (!m_pData)
        return nullptr;
    m_nCount = count;
    GUI::LogLine(QStringLiteral("CGrowingBuffer::Create-> %1").arg(qulonglong(count)));
    return m_pData;
}

void CPreviewBuffer::Destroy()
{
    if (!m_pData && m_nCount == 0)
        return;
    GUI::LogLine(QStringLiteral("CGrowingBuffer::Destroy-> %1").arg(qulonglong(m_nCount)));
    std::free(m_pData);
    m_pData = nullptr;
    m_nCount = 0;
}
