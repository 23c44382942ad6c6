// The before-and-after loop that the movie and the web animation show:
// fourteen frames in which the finished result wipes in from the left over
// the unprocessed image, stays, and is wiped away again from the left.
//
// A frame is composed at the document's working size from two interleaved
// 16-bit RGB pictures of the same size; scaling and writing it belong to the
// exports. The optional effect passes run through the kernel execution entry
// by name; the engine has no kernel of these names, so they change nothing.
#ifndef TAVINOR_APP_DOCUMENT_ANIMATIONFRAMES_H
#define TAVINOR_APP_DOCUMENT_ANIMATIONFRAMES_H

#include "MP_calc.h"

#include <QSize>

#include <cstdint>

namespace AnimationFrames {

constexpr int iFRAMES = 14;

// The four effect options in the exports' argument order.
struct SEffects {
    int iFocus = 0;
    int iLight = 0;
    int iRotation = 0;
    int iStereo = 0;
};

// The split column of frame i on a picture w pixels wide and which picture
// lies left of it: columns [0, split) come from the left picture, the rest
// from the right one.
struct SSplit {
    int iColumn = 0;
    bool bAfterLeft = false; // left part is the after image (else the before image)
    bool bAfterRight = false; // right part is the after image
};
SSplit Split(int frame, int width);

// Frame i of w x h pixels into out (w * h * 3 samples). frame outside 0..13
// composes nothing and returns false; so do null buffers or a size below 1.
bool ComposeFrame(int frame, const unsigned short *after, const unsigned short *before, int width, int height,
                  unsigned short *out);

// The engine parameters of one frame: the record cleared, then the loop
// step, luminance weights, preview scale (the frame against the document's
// full size), kernel exponent and the depth map (may be null).
void FrameParameters(MP_Params *params, int fullWidth, int fullHeight, int width, int height, int depthWidth,
                     int depthHeight, void *depthMap);

// The passes the options ask for, run in place on the frame; the stereo
// options 2 and 3 then clear the green or blue samples.
void RunEffectPasses(const SEffects &effects, unsigned short *frame, int width, int height, MP_Params *params);

// The web animation's picture size for a w x h working picture (single
// precision, truncated): widthOption > 0 asks for that width (no limit),
// otherwise the picture is kept but limited to 1280 wide (landscape or
// square) or 1024 high (portrait). Empty for a non-positive size.
QSize WebOutputSize(int width, int height, int widthOption);

// The picture (pw x ph, rows back to back) centred on a black frame of
// fw x fh (integer halves of the margins); a picture larger than the frame
// is cut at the frame's edges.
void PlaceInFrame(const unsigned short *picture, int pw, int ph, unsigned short *frame, int fw, int fh);

} // namespace AnimationFrames

#endif
