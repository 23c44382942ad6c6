// Small helpers shared by the files of the exposure series: translated
// texts, diagnostic lines, working memory, and the parameter shapes its
// kernels are given.
#ifndef TAVINOR_SERIESSUPPORT_H
#define TAVINOR_SERIESSUPPORT_H

#include "MP_calc.h"
#include "MP_rawadjust.h"
#include "MP_poolbytes.h"

#include <QCoreApplication>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace SeriesSupport {

inline QString tr(const char *text) { return QCoreApplication::translate("CExposureSeries", text); }
inline QString trTitle(const char *text) { return QCoreApplication::translate("ProgressWindowTitle", text); }
inline QString trExposure(const char *text) { return QCoreApplication::translate("IExposure", text); }

inline bool kernelOutput() { return MP_UI_GetShowExecuteKernelOutput() != 0; }

// A line of 61 underscores, then the title when there is one.
inline void printRule(const char *title = nullptr)
{
    std::printf("_____________________________________________________________\n");
    if (title && *title)
        std::printf("%s\n", title);
    std::fflush(stdout);
}

// "Using up to n threads at 32BIT" while the kernel output is on.
inline void printThreads(int threads)
{
    if (kernelOutput()) {
        std::printf("Using up to %d threads at 32BIT\n", threads);
        std::fflush(stdout);
    }
}

inline void printTime(const char *format, double ms)
{
    std::printf(format, ms);
    std::printf("\n");
    std::fflush(stdout);
}

// A malloc'd block freed with its owner (large ones with the engine's
// huge-page advice).
template <typename T> using Block = std::unique_ptr<T, decltype(&std::free)>;
template <typename T> Block<T> allocBlock(size_t count)
{
    return Block<T>(count ? static_cast<T *>(MP_MallocLarge(count * sizeof(T))) : nullptr, &std::free);
}

// A zeroed kernel record with the engine's run-time values.
inline std::unique_ptr<MP_Params> makeParams(float previewScale)
{
    auto params = std::make_unique<MP_Params>();
    std::memset(params.get(), 0, sizeof(MP_Params));
    params->loopstep = MP_UI_GetLoopstep();
    params->kernel_exponent = MP_UI_GetKernelExponent();
    MP_UI_GetLuminanzConvRGB(&params->lumr, &params->lumg, &params->lumb);
    params->previewscalingfactor = previewScale;
    return params;
}

// Six curve points at x = 0, 0.2, ..., 1 with the given heights.
inline void setCurve(MP_Params &p, int slot, const float (&y)[6])
{
    static const float x[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
    for (int i = 0; i < 6; ++i) {
        p.p[slot][2 * i] = x[i];
        p.p[slot][2 * i + 1] = y[i];
    }
}
inline void setFlatCurve(MP_Params &p, int slot)
{
    static const float flat[6] = {1, 1, 1, 1, 1, 1};
    setCurve(p, slot, flat);
}
inline void setBellCurve(MP_Params &p, int slot)
{
    static const float bell[6] = {0.0f, 0.8f, 1.0f, 1.0f, 0.8f, 0.0f};
    setCurve(p, slot, bell);
}
// Layer slot: blend mode 0, opacity in percent.
inline void setLayer(MP_Params &p, int slot, float opacity = 100.0f)
{
    p.p[slot][0] = 0.0f;
    p.p[slot][1] = opacity;
}
inline void clearSlot(MP_Params &p, int slot) { std::memset(p.p[slot], 0, sizeof(p.p[slot])); }

} // namespace SeriesSupport

// The warp's parameter slots from the geometry values of a RAW block.
void FillRAWGeometryParameters(MP_Params &params, const MP_RAWADJUST_DATA &data);

#endif
