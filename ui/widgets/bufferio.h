// Batches of raw image-buffer writes and reads (file name, buffer, width,
// height, bytes per pixel), handed whole to the main window, which runs them
// as parallel jobs. The selective painter's image and mask containers fill
// the five lists, one entry per buffer; a failed or malformed batch throws.
#ifndef TAVINOR_UI_WIDGETS_BUFFERIO_H
#define TAVINOR_UI_WIDGETS_BUFFERIO_H

#include <QString>
#include <QVarLengthArray>

#include <cstdint>
#include <cstdio>
#include <exception>

namespace Helper {

class CExceptionIOFailure : public std::exception
{
public:
    const char *what() const noexcept override { return "Failure during IO process detected"; }
};

class CImageBufferIOBase
{
public:
    CImageBufferIOBase() = default;
    virtual ~CImageBufferIOBase() = default;

    // Empties the five lists (their storage stays).
    void ClrIOBuffer();
    // Runs the batch as writes (reads); 0, or throws CExceptionIOFailure for
    // an empty batch, lists of unequal length or a failed run. The lists
    // are not emptied.
    int tSaveIOBuffer();
    int tLoadIOBuffer();

    // Throws CExceptionIOFailure unless path holds a buffer file of length
    // content bytes: exactly length bytes, or the compressed form (a 4-byte
    // big-endian length equal to length, then a stream that decodes to
    // length bytes). Nothing is written anywhere.
    static void tCheckBufferFile(const QString &path, qint64 length);

protected:
    // Entry i of every list describes one job.
    QVarLengthArray<QString, 256> m_strFileNames;
    QVarLengthArray<unsigned char *, 256> m_pBuffers; // not owned
    QVarLengthArray<int, 256> m_iWidths;
    QVarLengthArray<int, 256> m_iHeights;
    QVarLengthArray<int, 256> m_iBytesPerPixel;

private:
    bool IsBatchComplete() const;
    int RunBatch(bool save);
};

// The buffer-file queue of a container of image buffers (T derives from a
// CImageBuffer): one record per buffer to write or read, turned into the
// base's five lists by tSetUpIOBuffer.
template <typename T>
class CImageBufferIO : public CImageBufferIOBase
{
public:
    struct SIOParam {
        QString strFilePath;
        T *pBuffer = nullptr; // not owned
    };

    void ClrQueue() { m_Queue.clear(); }
    void Enqueue(const QString &path, T *buffer) { m_Queue.append(SIOParam{path, buffer}); }
    int QueueSize() const { return int(m_Queue.size()); }
    const SIOParam &QueueEntry(int i) const { return m_Queue[i]; }

    // Fills the base lists from the queue (path, storage or null, width,
    // height, bytes per pixel) with one trace line each; the count. Throws
    // CExceptionIOFailure for an empty queue.
    int tSetUpIOBuffer()
    {
        ClrIOBuffer();
        if (m_Queue.isEmpty())
            throw CExceptionIOFailure();
        for (const SIOParam &e : m_Queue) {
            T *b = e.pBuffer;
            unsigned char *data = b ? reinterpret_cast<unsigned char *>(b->Buffer()) : nullptr;
            const int w = b ? b->Width() : 0;
            const int h = b ? b->Height() : 0;
            m_strFileNames.append(e.strFilePath);
            m_pBuffers.append(data);
            m_iWidths.append(w);
            m_iHeights.append(h);
            m_iBytesPerPixel.append(T::kBytesPerPixel);
            std::printf("%s  0x%llx   %d   %d   %d\n", e.strFilePath.toUtf8().constData(),
                        (unsigned long long)(std::uintptr_t)data, w, h, int(T::kBytesPerPixel));
        }
        std::fflush(stdout);
        return int(m_Queue.size());
    }

    // Checks every queued file against its buffer's picture size before a
    // load touches any buffer; throws CExceptionIOFailure for the first file
    // that is missing, short, long or undecodable, or a buffer not usable.
    void tCheckLoadFiles() const
    {
        for (const SIOParam &e : m_Queue) {
            if (!e.pBuffer || !e.pBuffer->IsUsable())
                throw CExceptionIOFailure();
            tCheckBufferFile(e.strFilePath, qint64(e.pBuffer->ElementCount()) * qint64(sizeof(typename T::Element)));
        }
    }

private:
    QVarLengthArray<SIOParam, 256> m_Queue;
};

} // namespace Helper

#endif
