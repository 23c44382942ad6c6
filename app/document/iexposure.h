// Base of every holder of one image at two sizes (an exposure of a document,
// the batch browser's exposure, the document's merged result): a full-size
// and a preview-size working image, and their rendering into pixmaps and
// histogram pixmaps through one display scratch that all holders share.
//
// Working image: three unsigned 16-bit samples per pixel (red, green, blue),
// rows top to bottom without padding, width x height x 6 bytes. Display
// buffer: one 0xFFRRGGBB word per pixel (the samples' high bytes).
#ifndef TAVINOR_IEXPOSURE_H
#define TAVINOR_IEXPOSURE_H

#include <QPixmap>

#include <cstddef>

class IExposure
{
public:
    IExposure();
    virtual ~IExposure();
    IExposure(const IExposure &) = delete;
    IExposure &operator=(const IExposure &) = delete;

    // Allocates both working images and, if absent, the display scratch,
    // then clears them; false after an out-of-memory message (buffers
    // allocated before the failing step stay with the holder).
    virtual bool CreateBuffer();
    // Sets every byte of both working images to 0.
    virtual void ClearBuffer();

    // Posts the out-of-memory error (category 0, type 2).
    static void SendOutOfMemMessage();

    // Fits an image of W x H into the asked w x h without enlarging it.
    // Asking for w <= 0 gives the natural size and returns whether h was > 0.
    static bool GetScaledSize(int &w, int &h, unsigned int W, unsigned int H);
    // The same against this holder's current size (preview size in preview mode).
    bool GetScaledSize(int &w, int &h);

    // Renders a W x H working image at w x h.
    static QPixmap CreatePixmap(unsigned short *buffer, unsigned int W, unsigned int H, unsigned int w,
                                unsigned int h);
    // Renders this holder's image fitted into w x h; asking for the natural
    // size (0 x 0) also sets the frame colour from the rendered border.
    QPixmap CreatePixmap(int w, int h);
    // Histogram of a W x H working image, at most W x H in size; resets the
    // frame colour to (46, 46, 46).
    static QPixmap CreateHistogram(unsigned short *buffer, unsigned int W, unsigned int H, unsigned int w,
                                   unsigned int h, bool luminance, bool red, bool green, bool blue,
                                   bool cumulative);
    QPixmap CreateHistogram(int w, int h, bool luminance, bool red, bool green, bool blue, bool cumulative);

    // The display scratch holds at least `pixels` words afterwards (it grows,
    // never shrinks); null when it could not grow. Rendering calls this, so a
    // holder with a larger image than the one that created it never writes
    // past its end.
    static unsigned char *EnsureDisplayScratch(size_t pixels);
    // Frees the display scratch (the last holder's destructor does this).
    static void FreeDisplayScratch();
    static size_t DisplayScratchPixels() { return sm_uiRGBAPixels; }

    int m_iWidth = -1;
    int m_iHeight = -1;
    unsigned short *m_pusBuffer = nullptr;
    int m_iPreviewWidth = -1;
    int m_iPreviewHeight = -1;
    unsigned short *m_pusPreviewBuffer = nullptr;

    static unsigned int m_uiInstances;
    static unsigned char *sm_pbRGBA;
    static unsigned char sm_pbBackgroundColor[3];

private:
    static size_t sm_uiRGBAPixels;
};

#endif
