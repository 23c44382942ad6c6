// A heap array that only grows: asked for more elements than it holds (or
// for any while empty) it frees the old array and allocates the new count
// zero-filled; asked for fewer it keeps what it has. Its contents are not
// kept across a growth. An allocation that fails leaves it empty.
//
// Every allocation writes "CGrowingBuffer::Create-> " and the element count
// to standard output, every release of held memory "CGrowingBuffer::Destroy-> "
// and the count it held, so that the growth of the editors' shared picture
// buffers can be followed in the log.
#ifndef TAVINOR_UI_WIDGETS_GROWINGBUFFER_H
#define TAVINOR_UI_WIDGETS_GROWINGBUFFER_H

#include <cstddef>
#include <cstdio>
#include <cstdlib>

namespace Helper {

template <typename T>
class CGrowingBuffer
{
public:
    CGrowingBuffer() = default;
    virtual ~CGrowingBuffer() { Release(); }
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
        if (!m_pData)
            return nullptr;
        m_nCount = count;
        std::printf("CGrowingBuffer::Create-> %zu\n", count);
        std::fflush(stdout);
        return m_pData;
    }
    // Room for width x height elements (formed in 64 bits); null for an
    // empty size, which leaves the held array as it is.
    T *Get(int width, int height)
    {
        if (width < 1 || height < 1)
            return nullptr;
        return Get(std::size_t(width) * std::size_t(height));
    }
    T *Data() const { return m_pData; }
    std::size_t Count() const { return m_nCount; }

    virtual void Destroy() { Release(); }

private:
    void Release()
    {
        if (!m_pData && m_nCount == 0)
            return;
        std::printf("CGrowingBuffer::Destroy-> %zu\n", m_nCount);
        std::fflush(stdout);
        std::free(m_pData);
        m_pData = nullptr;
        m_nCount = 0;
    }

    T *m_pData = nullptr;
    std::size_t m_nCount = 0;
};

} // namespace Helper

#endif
