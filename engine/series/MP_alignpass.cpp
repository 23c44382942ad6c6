// The common frame of the alignment passes.
#include "MP_alignpass.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace mp_align {

int Pass::begin(void *scratch, const unsigned short *master, unsigned short *exposure, int width,
                int height, const unsigned char *reference, bool flatByMedian, float *before)
{
    if (!master || !exposure || width <= 0 || height <= 0)
        return MP_ALIGN_NO_IMAGE;
    if (!reference)
        return MP_ALIGN_NO_REFERENCE_OR_MEMORY;
    const size_t pixels = (size_t)width * (size_t)height;
    auto *memory = static_cast<unsigned char *>(scratch);
    if (!memory) {
        own_ = mp_series::allocate<unsigned char>(pixels * 8);
        if (!own_)
            return MP_ALIGN_NO_REFERENCE_OR_MEMORY;
        memory = own_.get();
    }
    bitmap_ = memory;
    scratch_ = memory + pixels;
    work_ = reinterpret_cast<unsigned short *>(memory + 2 * pixels);
    exposure_ = exposure;
    reference_ = reference;
    width_ = width;
    height_ = height;

    float lower = 0.0f, median = 0.0f, upper = 0.0f;
    MP_convertToMTB(exposure, bitmap_, width, height, &lower, &median, &upper);
    if (upper < 0.001f || lower > 0.999f)
        return MP_ALIGN_TOO_FLAT;
    if (flatByMedian && std::fabs(lower - median) <= 0.0001f && std::fabs(upper - median) <= 0.0001f)
        return MP_ALIGN_TOO_FLAT;

    MP_smoothMTB(2, width, height, bitmap_, scratch_);
    before_ = MP_calcMTBcongruence(reference, bitmap_, width, height);
    if (before)
        *before = before_;
    if (before_ >= MP_def_pic_percentil_for_equal)
        return MP_ALIGN_ALREADY_CONGRUENT;
    return 0;
}

void Pass::copyExposureToWork() const
{
    std::memcpy(work_, exposure_, (size_t)width_ * (size_t)height_ * 3 * sizeof(unsigned short));
}

float Pass::measureWork(float *after)
{
    // The exposure's bitmap is no longer needed: the working image's takes
    // its place.
    MP_convertToMTB(work_, bitmap_, width_, height_, nullptr, nullptr, nullptr);
    MP_smoothMTB(2, width_, height_, bitmap_, scratch_);
    const float value = MP_calcMTBcongruence(reference_, bitmap_, width_, height_);
    if (after)
        *after = value;
    return value;
}

int Pass::finish(float after)
{
    if (!(after > before_ + MP_align_minimum_improvement) || !(after >= MP_def_pic_min_equality))
        return MP_ALIGN_NO_TRANSFORM;
    std::memcpy(exposure_, work_, (size_t)width_ * (size_t)height_ * 3 * sizeof(unsigned short));
    return MP_ALIGN_APPLIED;
}

void printPassLine(const char *label, float before, float after, double start)
{
    if (!MP_UI_GetShowExecuteKernelOutput())
        return;
    std::printf("%s%f -> %f | Time:%9.2f ms \r\n", label, before, after,
                MP_UI_CalcTimeDifference(start));
}

} // namespace mp_align
