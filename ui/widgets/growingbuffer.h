// A heap array that only grows: asked for more elements than it holds (or
// for any while empty) it frees the old array and allocates the new count
// zero-filled; asked for fewer it keeps what it has. Its contents are not
// kept across a growth. An allocation that fails leaves it empty.
#ifndef TAVINOR_UI_WIDGETS_GROWINGBUFFER_H
#define TAVINOR_UI_WIDGETS_GROWINGBUFFER_H

#include <cstddef>
#include <cstdlib>

namespace Helper {

template <typename T>
class CGrowingBuffer
{
public:
    CGrowingBuffer() = default;
    virtual ~CGrowingBuffer() { Destroy(); }
    CGrowingBuffer(const CGrowingBuffer &) = delete;
    CGrowingBuffer &operator=(const CGrowingBuffer &) = delete;

    // The array with room for at least count elements, or null when it
    // cannot be had.
    T *Get(std::size_t count)
    {
        if (m_pData && count <= m_nCount)
            return m_pData;
        Destroy();
        if (count == 0)
            return nullptr;
        m_pData = static_cast<T *>(std::calloc(count, sizeof(T)));
        m_nCount = m_pData ? count : 0;
        return m_pData;
    }
    T *Data() const { return m_pData; }
    std::size_t Count() const { return m_nCount; }

    virtual void Destroy()
    {
        std::free(m_pData);
        m_pData = nullptr;
        m_nCount = 0;
    }

private:
    T *m_pData = nullptr;
    std::size_t m_nCount = 0;
};

} // namespace Helper

#endif
