// A heap array that only grows: asked for more elements than it holds (or
// for any while empty) it frees the old array and allocates the new count
// zero-filled; asked for fewer it keeps what it has. Its contents are not
// kept across a growth. An allocation that fails leaves it empty.
//
// Every allocation writes "CGrowingBuffer::Create-> " and the element count
// to standard output, every release of held memory "CGrowingBuffer::Destroy-> "
// and the count it held, so that the growth of the editors' shared picture
// buffers can be followed in the log.
//
// CImageBuffer<T, N> is a growing buffer that also knows a picture size:
// width x height pixels of N interleaved elements, rows top to bottom. Its
// Create keeps the storage (and its contents) when the capacity suffices and
// otherwise allocates the new, zero-filled array before it frees the old one,
// so a refused or failed request leaves the buffer as it was.
#ifndef TAVINOR_UI_WIDGETS_GROWINGBUFFER_H
#define TAVINOR_UI_WIDGETS_GROWINGBUFFER_H

#include "ui/widgets/guihelpers.h"
#include "ui/widgets/helperexceptions.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <type_traits>
#include <utility>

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

    // Exchanges the arrays (and their counts) of two buffers, nothing copied.
    void SwapStorage(CGrowingBuffer &other)
    {
        std::swap(m_pData, other.m_pData);
        std::swap(m_nCount, other.m_nCount);
    }

protected:
    // Replaces the array with a fresh zero-filled one of count elements;
    // false, with the held array untouched, when it cannot be had.
    bool Replace(std::size_t count)
    {
        if (count == 0 || count > SIZE_MAX / sizeof(T))
            return false;
        T *fresh = static_cast<T *>(std::calloc(count, sizeof(T)));
        if (!fresh)
            return false;
        Release();
        m_pData = fresh;
        m_nCount = count;
        std::printf("CGrowingBuffer::Create-> %zu\n", count);
        std::fflush(stdout);
        return true;
    }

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

template <typename T, unsigned N>
class CImageBuffer : public CGrowingBuffer<T>
{
public:
    using Element = T;
    using SPixel = T; // one sample of a one-element pixel
    static constexpr unsigned kElementsPerPixel = N;
    static constexpr int kBytesPerPixel = int(sizeof(T) * N);
    // The largest picture a buffer takes: 65,535 per side, 2^29 - 1 pixels.
    static constexpr int kMaxSide = 65535;
    static constexpr std::uint64_t kMaxPixels = 536870911u;

    // Whether a picture of width x height may be asked for at all.
    static bool IsSizeAllowed(int width, int height)
    {
        return width >= 1 && height >= 1 && width <= kMaxSide && height <= kMaxSide
               && std::uint64_t(width) * std::uint64_t(height) <= kMaxPixels;
    }

    // Room for width x height pixels, the size set. Throws
    // CExceptionInvalidParameter for a size outside IsSizeAllowed and
    // std::bad_alloc when the storage cannot be had; both leave the buffer
    // (storage, contents and size) as it was.
    void Create(int width, int height)
    {
        if (!IsSizeAllowed(width, height))
            throw CExceptionInvalidParameter();
        const std::size_t n = std::size_t(width) * std::size_t(height) * N;
        if (!this->m_pData || this->m_nCount < n) {
            if (!this->Replace(n))
                throw std::bad_alloc();
        }
        m_iWidth = width;
        m_iHeight = height;
    }
    void Create(const CSize &size) { Create(size.width(), size.height()); }

    // Frees the storage (tracing as the growing buffer does) and sets the
    // size to 0 x 0.
    void Destroy() override
    {
        m_iWidth = 0;
        m_iHeight = 0;
        CGrowingBuffer<T>::Destroy();
    }

    // The storage, or null for a buffer without data.
    T *Buffer() const { return HasData() ? this->m_pData : nullptr; }
    std::size_t Capacity() const { return this->m_nCount; }
    int Width() const { return m_iWidth; }
    int Height() const { return m_iHeight; }
    CSize Size() const { return CSize(m_iWidth, m_iHeight); }
    // Elements (not bytes) of the current picture size.
    std::size_t ElementCount() const { return std::size_t(std::max(m_iWidth, 0)) * std::size_t(std::max(m_iHeight, 0)) * N; }
    bool HasData() const { return this->m_pData && this->m_nCount != 0; }
    bool IsUsable() const { return HasData() && m_iWidth > 0 && m_iHeight > 0; }
    // Zeroes the current picture.
    void Clear()
    {
        if (IsUsable())
            std::fill_n(this->m_pData, ElementCount(), T(0));
    }

    // The grey checkerboard of a 16-bit RGB picture (GUI helpers' body);
    // false when the buffer is not usable.
    bool SetCheckerboard()
        requires(N == 3 && std::is_same_v<T, unsigned short>)
    {
        std::printf("CRGB48Buffer::SetCheckerboard()\n");
        std::fflush(stdout);
        if (!IsUsable())
            return false;
        return FillRGB48Checkerboard(Size(), this->m_pData);
    }

private:
    int m_iWidth = 0;
    int m_iHeight = 0;
};

using CMono16Buffer = CImageBuffer<unsigned short, 1u>;
using CRGB48Buffer = CImageBuffer<unsigned short, 3u>;
using CARGB32Buffer = CImageBuffer<unsigned int, 1u>;

} // namespace Helper

#endif
