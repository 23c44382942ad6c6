// The generic part of the selective painter's buffer containers: a buffer
// with its parameter record, and a container that knows whether its buffers
// exist and at which common size, applies the main window's geometry
// operations (rotations, flip, mirror, crop) to every buffer through one
// scratch buffer, and queues buffers for the project's buffer files.
//
// Buffer files: "<folder>/<prefix><index two digits>.dat", the samples as
// little-endian 16-bit values, rows top to bottom, no header (or that in
// qCompress form while the engine's buffer compression is on). A file holds
// no size: a load takes it from the settings file and checks every file
// against it before any buffer is touched.
#ifndef TAVINOR_UI_PAINTER_SEPA_BUFFERCONTAINER_H
#define TAVINOR_UI_PAINTER_SEPA_BUFFERCONTAINER_H

#include "ui/painter/sepa_params.h"
#include "ui/widgets/bufferio.h"
#include "ui/widgets/growingbuffer.h"
#include "ui/widgets/guihelpers.h"
#include "ui/widgets/helperexceptions.h"
#include "ui/widgets/helpertypes.h"
#include "ui/widgets/widgetlog.h"

#include <QString>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>

// A picture buffer (B: Helper::CMono16Buffer or Helper::CRGB48Buffer) with
// its record (P: SSePa_MaskBufferParam or SSePa_BufferParam), owned.
template <typename B, typename P>
class CSePa_Buffer : public B
{
public:
    using ParamType = P;

    CSePa_Buffer(P *param, bool transparent = true) : m_bTransparent(transparent), m_pParam(param) {}

    P *Param() const { return m_pParam.get(); }
    P &Rec() const { return *m_pParam; }

    bool m_bTransparent; // the mask value is the display alpha

private:
    std::unique_ptr<P> m_pParam;
};

using TSePa_MaskBuffer = CSePa_Buffer<Helper::CMono16Buffer, SSePa_MaskBufferParam>;
using TSePa_ImageBuffer = CSePa_Buffer<Helper::CRGB48Buffer, SSePa_BufferParam>;

template <typename T>
class CSePa_BufferContainer
{
public:
    struct SSePa_BufferDesc {
        std::int32_t iIndex = -1; // -1: every buffer
    };
    enum ETask : std::int32_t { eCROP = 0, eMIRROR = 1, eFLIP = 2, eROTATE_LEFT = 3, eROTATE_RIGHT = 4 };

    CSePa_BufferContainer() : m_Scratch(new typename T::ParamType(SSePa_ParamBase::eNONE, 0xffffffffu, true)) {}
    CSePa_BufferContainer(const CSePa_BufferContainer &) = delete;
    CSePa_BufferContainer &operator=(const CSePa_BufferContainer &) = delete;

    bool IsCreated() const { return m_bCreated; }
    int Width() const { return m_iWidth; }
    int Height() const { return m_iHeight; }
    Helper::CSize Size() const { return Helper::CSize(m_iWidth, m_iHeight); }

    void tRotateRight() { tGeometry(eROTATE_RIGHT); }
    void tRotateLeft() { tGeometry(eROTATE_LEFT); }
    void tFlip() { tGeometry(eFLIP); }
    void tMirror() { tGeometry(eMIRROR); }
    // Flip or mirror of the buffers desc selects only (one slot, or every
    // one for -1).
    void tFlip(const SSePa_BufferDesc &desc) { tGeometry(eFLIP, desc); }
    void tMirror(const SSePa_BufferDesc &desc) { tGeometry(eMIRROR, desc); }
    // rect: left, top, right and bottom with the right and bottom edges
    // exclusive. An empty rectangle or a negative top or left edge throws
    // CExceptionInvalidParameter before anything changes.
    void tCrop(const SSePa_BufferDesc &desc, const Helper::CRect &rect)
    {
        if (!m_bCreated)
            return;
        const Helper::CRect inner(QPoint(rect.left(), rect.top()), QPoint(rect.right() - 1, rect.bottom() - 1));
        if (!inner.IsGreater(Helper::CSize(0, 0)) || inner.left() < 0 || inner.top() < 0)
            throw Helper::CExceptionInvalidParameter();
        GUI::LogLine(QStringLiteral("CSePa_BufferContainer::Crop() -> TL = %1/%2   BR = %3/%4")
                         .arg(inner.top())
                         .arg(inner.left())
                         .arg(inner.bottom())
                         .arg(inner.right()));
        const int w = inner.right() - inner.left() + 1;
        const int h = inner.bottom() - inner.top() + 1;
        PrepareScratch(w, h);
        RunOnScratch([&] { tPerformCrop(desc, inner, m_Scratch); });
        m_iWidth = w;
        m_iHeight = h;
    }

    // "<folder>/<prefix><index, two digits>.dat"
    static QString sFilePath(const QString &folder, const QString &prefix, unsigned index)
    {
        return QStringLiteral("%1/%2%3.dat").arg(folder, prefix).arg(index, 2, 10, QLatin1Char('0'));
    }

protected:
    virtual void tPerformCrop(const SSePa_BufferDesc &desc, const Helper::CRect &rect, T &scratch) = 0;
    virtual void tPerformMirror(const SSePa_BufferDesc &desc, T &scratch) = 0;
    virtual void tPerformFlip(const SSePa_BufferDesc &desc, T &scratch) = 0;
    virtual void tPerformRotateLeft(const SSePa_BufferDesc &desc, T &scratch) = 0;
    virtual void tPerformRotateRight(const SSePa_BufferDesc &desc, T &scratch) = 0;

    void SetCreated(const Helper::CSize &size)
    {
        m_bCreated = true;
        m_iWidth = size.width();
        m_iHeight = size.height();
        if (m_uiBufferCount > 0)
            GUI::LogLine(QStringLiteral("CSePa_BufferContainer::SetCreated() -> %1 Buffer created (%2/%3 = %4).")
                             .arg(m_uiBufferCount)
                             .arg(m_iWidth)
                             .arg(m_iHeight)
                             .arg(GUI::CreateMemorySizeString(m_uiTotalBytes)));
    }
    // Not created, 0 x 0, counters cleared (the start of a create or destroy pass).
    void ClearCreated()
    {
        m_bCreated = false;
        m_iWidth = m_iHeight = 0;
        m_uiBufferCount = m_uiTotalBytes = 0;
    }

    bool IsBufferValid(const T &buffer, const Helper::CSize &size) const
    {
        const bool valid = buffer.Width() == size.width() && buffer.Height() == size.height();
        GUI::LogLine(QStringLiteral("CSePa_BufferContainer< T_BUFFER >::IsBufferValid() -> Buffer size ( %1 / %2 ) - "
                                    "Requested size: ( %3 / %4 ) -> %5")
                         .arg(buffer.Width())
                         .arg(buffer.Height())
                         .arg(size.width())
                         .arg(size.height())
                         .arg(valid ? QStringLiteral("Valid") : QStringLiteral("Invalid")));
        return valid;
    }

    // One buffer of a create pass: storage for the size (kept when it
    // suffices), its record reset, counted.
    void tCreateBuffer(T &buffer, const Helper::CSize &size)
    {
        buffer.Create(size);
        buffer.Rec().Reset();
        ++m_uiBufferCount;
        m_uiTotalBytes += std::uint64_t(buffer.Capacity()) * sizeof(typename T::Element);
    }
    // One buffer of a destroy pass: freed and its record reset when it had data.
    void DestroyBuffer(T &buffer)
    {
        if (!buffer.HasData())
            return;
        ++m_uiBufferCount;
        m_uiTotalBytes += std::uint64_t(buffer.Capacity()) * sizeof(typename T::Element);
        buffer.Destroy();
        buffer.Rec().Reset();
    }
    void CommitDestroy()
    {
        if (m_uiBufferCount > 0)
            GUI::LogLine(QStringLiteral("CSePa_BufferContainer< T_BUFFER >::CommitDestroy() -> %1 Buffer destroyed (%2).")
                             .arg(m_uiBufferCount)
                             .arg(GUI::CreateMemorySizeString(m_uiTotalBytes)));
        m_uiBufferCount = m_uiTotalBytes = 0;
    }

    // The part of a geometry operation that concerns one buffer: an occupied
    // buffer carries its transformed content, an unoccupied one with storage
    // becomes all zero at the new size, one without storage stays without.
    void tPerformTask(ETask task, const Helper::CRect &rect, T &scratch, T &buffer)
    {
        bool done = false;
        if (buffer.Rec().bOccupied) {
            GUI::LogLine(QStringLiteral(
                "CSePa_BufferContainer< T_BUFFER >::tPerformTask() -> Buffer is occupied -> Performing task."));
            done = Transform(task, rect, scratch, buffer);
        }
        if (!buffer.HasData())
            return;
        if (scratch.Width() < 1 || scratch.Height() < 1)
            throw Helper::CExceptionInvalidParameter();
        if (done) {
            // The scratch's storage becomes the buffer's; the scratch takes
            // the old storage for the next buffer (every transform writes
            // each scratch pixel, so it needs no clearing).
            const int w = scratch.Width(), h = scratch.Height();
            buffer.SwapStorage(scratch);
            buffer.Create(w, h);
            scratch.Create(w, h);
        } else {
            buffer.Create(scratch.Width(), scratch.Height());
            buffer.Clear();
        }
    }

    bool m_bCreated = false;
    int m_iWidth = 0;
    int m_iHeight = 0;
    T m_Scratch;
    mutable Helper::CImageBufferIO<T> m_IO; // rebuilt by every save and load
    std::uint64_t m_uiBufferCount = 0;
    std::uint64_t m_uiTotalBytes = 0;

private:
    static constexpr unsigned N = T::kElementsPerPixel;
    using E = typename T::Element;

    void PrepareScratch(int w, int h)
    {
        m_Scratch.Destroy();
        m_Scratch.Create(w, h);
        m_Scratch.Rec().Reset();
    }
    template <typename F>
    void RunOnScratch(F &&f)
    {
        try {
            f();
        } catch (...) {
            m_Scratch.Destroy();
            m_Scratch.Rec().Reset();
            throw;
        }
        m_Scratch.Destroy();
        m_Scratch.Rec().Reset();
    }

    void tGeometry(ETask task, const SSePa_BufferDesc &all = SSePa_BufferDesc())
    {
        if (!m_bCreated)
            return;
        if (m_iWidth < 1 || m_iHeight < 1)
            throw Helper::CExceptionInvalidParameter();
        const bool rotate = task == eROTATE_LEFT || task == eROTATE_RIGHT;
        PrepareScratch(rotate ? m_iHeight : m_iWidth, rotate ? m_iWidth : m_iHeight);
        RunOnScratch([&] {
            switch (task) {
            case eROTATE_RIGHT:
                tPerformRotateRight(all, m_Scratch);
                break;
            case eROTATE_LEFT:
                tPerformRotateLeft(all, m_Scratch);
                break;
            case eFLIP:
                tPerformFlip(all, m_Scratch);
                break;
            case eMIRROR:
                tPerformMirror(all, m_Scratch);
                break;
            default:
                break;
            }
        });
        if (rotate)
            std::swap(m_iWidth, m_iHeight);
    }

    // Visits every pixel in 64 x 64 tiles, so that a rotation writes the
    // scratch's columns from cache.
    template <typename F>
    static void forTiles(int W, int H, F &&f)
    {
        constexpr int kTile = 64;
        for (int ty = 0; ty < H; ty += kTile)
            for (int tx = 0; tx < W; tx += kTile)
                for (int y = ty; y < std::min(ty + kTile, H); ++y)
                    for (int x = tx; x < std::min(tx + kTile, W); ++x)
                        f(x, y);
    }

    // Writes the transformed buffer into the scratch; false (scratch
    // untouched) when the buffer is not usable or the scratch has the wrong
    // size for the task.
    static bool Transform(ETask task, const Helper::CRect &rect, T &scratch, const T &buffer)
    {
        if (!buffer.IsUsable() || !scratch.IsUsable())
            return false;
        const int W = buffer.Width(), H = buffer.Height();
        const int sw = scratch.Width(), sh = scratch.Height();
        const E *src = buffer.Buffer();
        E *dst = scratch.Buffer();
        const std::size_t srcPitch = std::size_t(W) * N;
        const std::size_t dstPitch = std::size_t(sw) * N;
        auto px = [&](int x, int y) { return src + std::size_t(y) * srcPitch + std::size_t(x) * N; };
        auto put = [&](int x, int y, const E *p) {
            E *d = dst + std::size_t(y) * dstPitch + std::size_t(x) * N;
            for (unsigned k = 0; k < N; ++k)
                d[k] = p[k];
        };
        switch (task) {
        case eCROP: {
            const int top = rect.top(), left = rect.left();
            if (top < 0 || left < 0 || sw != rect.right() - left + 1 || sh != rect.bottom() - top + 1
                || H - top < sh || W - left < sw)
                return false;
            for (int y = 0; y < sh; ++y)
                std::memcpy(dst + std::size_t(y) * dstPitch, px(left, top + y), dstPitch * sizeof(E));
            return true;
        }
        case eMIRROR:
            if (sw != W || sh != H)
                return false;
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x)
                    put(W - 1 - x, y, px(x, y));
            return true;
        case eFLIP:
            if (sw != W || sh != H)
                return false;
            for (int y = 0; y < H; ++y)
                std::memcpy(dst + std::size_t(H - 1 - y) * dstPitch, px(0, y), srcPitch * sizeof(E));
            return true;
        case eROTATE_LEFT:
            if (sw != H || sh != W)
                return false;
            forTiles(W, H, [&](int x, int y) { put(y, W - 1 - x, px(x, y)); });
            return true;
        case eROTATE_RIGHT:
            if (sw != H || sh != W)
                return false;
            forTiles(W, H, [&](int x, int y) { put(H - 1 - y, x, px(x, y)); });
            return true;
        default:
            return false;
        }
    }
};

#endif
