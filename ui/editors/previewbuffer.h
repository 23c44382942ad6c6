// The 32-bit ARGB pixels an editor's preview is rendered into. The buffer
// only grows: asked for more pixels than it holds it frees the old ones and
// allocates exactly the new count, zero-filled; asked for fewer it is used
// as it is. Each growth and release is logged with its pixel count. A failed
// allocation leaves it empty, so the caller keeps its previous picture.
#ifndef TAVINOR_UI_EDITORS_PREVIEWBUFFER_H
#define TAVINOR_UI_EDITORS_PREVIEWBUFFER_H

#include <cstddef>

class CPreviewBuffer
{
public:
    CPreviewBuffer() = default;
    ~CPreviewBuffer() { Destroy(); }
    CPreviewBuffer(const CPreviewBuffer &) = delete;
    CPreviewBuffer &operator=(const CPreviewBuffer &) = delete;

    // Room for width x height pixels (formed in 64 bits); null for an empty
    // size or when the memory cannot be had.
    unsigned int *Get(int width, int height);
    unsigned int *Data() const { return m_pData; }
    std::size_t Count() const { return m_nCount; }
    void Destroy();

private:
    unsigned int *m_pData = nullptr;
    std::size_t m_nCount = 0;
};

#endif
