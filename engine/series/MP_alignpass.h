// The frame every alignment pass shares: its working memory, the checks and
// the congruence before the search, and the decision after it.
#ifndef TAVINOR_MP_ALIGNPASS_H
#define TAVINOR_MP_ALIGNPASS_H

#include "MP_align.h"
#include "MP_series_common.h"

#include <cstddef>
#include <memory>

namespace mp_align {

// Candidate order from the middle outward: 0, -1, 1, -2, 2, ...
inline int centreOut(int k) { return (k & 1) ? -((k + 1) / 2) : k / 2; }

// Position i of 2m + 1 centres per axis: size / 2 + s(i) / (m + 1) * size / 2.
inline float centreAt(int i, int m, int size)
{
    const float half = (float)size * 0.5f;
    return half + (float)centreOut(i) / (float)(m + 1) * half;
}

inline bool inside(int v, int size) { return v >= 0 && v < size; }

// Writes the valid-area rectangle through the pointers that are given.
inline void setRectangle(int *left, int *top, int *right, int *bottom, int l, int t, int r, int b)
{
    if (left)
        *left = l;
    if (top)
        *top = t;
    if (right)
        *right = r;
    if (bottom)
        *bottom = b;
}

// One pass over an exposure. begin() runs the common checks and measures
// the congruence before; the search then fills work (a copy of the exposure
// transformed) and finish() decides whether it is kept.
class Pass
{
public:
    // flatByMedian: the shift search's extra flatness test (all three
    // levels within 0.0001 of the median).
    // Returns 0 to search, or the result code of the pass.
    int begin(void *scratch, const unsigned short *master, unsigned short *exposure, int width,
              int height, const unsigned char *reference, bool flatByMedian, float *before);

    // Copies the exposure into the working image.
    void copyExposureToWork() const;
    // Congruence of the working image with the reference (its smoothed
    // four-class bitmap, sampled congruence), written to after.
    float measureWork(float *after);
    // Keeps the working image when after improves enough: copies it over
    // the exposure and answers 0; otherwise -5.
    int finish(float after);

    // The exposure's smoothed bitmap (after begin()).
    const unsigned char *bitmap() const { return bitmap_; }
    unsigned short *work() const { return work_; }
    const unsigned short *exposure() const { return exposure_; }
    const unsigned char *reference() const { return reference_; }
    float before() const { return before_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    mp_series::Buffer<unsigned char> own_;
    unsigned char *bitmap_ = nullptr;
    unsigned char *scratch_ = nullptr;
    unsigned short *work_ = nullptr;
    unsigned short *exposure_ = nullptr;
    const unsigned char *reference_ = nullptr;
    int width_ = 0, height_ = 0;
    float before_ = 0.0f;
};

// Prints the pass's timing line (label padded to 12 characters, e.g.
// "AlignZoom   ") while the kernel-output setting is on.
void printPassLine(const char *label, float before, float after, double start);

} // namespace mp_align

#endif
