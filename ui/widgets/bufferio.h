// Batches of raw image-buffer writes and reads (file name, buffer, width,
// height, bytes per pixel), handed whole to the main window, which runs them
// as parallel jobs. The selective painter's image and mask containers fill
// the five lists, one entry per buffer; a failed or malformed batch throws.
#ifndef TAVINOR_UI_WIDGETS_BUFFERIO_H
#define TAVINOR_UI_WIDGETS_BUFFERIO_H

#include <QString>
#include <QVarLengthArray>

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

} // namespace Helper

#endif
