#include "core/openclmanager.h"

#include "MP_runtime.h"

#include "core/enginelock.h"

#include <climits>
#include <cstdio>
#include <cstring>
#include <mutex>

OpenCLManager *OpenCLManager::m_pInstance = nullptr;

namespace {

constexpr size_t kNameCapacity = 256;

// Copies a kernel name into a run's own buffer (at most 255 characters).
void copyName(char (&target)[kNameCapacity], const char *name)
{
    if (!name)
        name = "";
    std::strncpy(target, name, kNameCapacity - 1);
    target[kNameCapacity - 1] = '\0';
}

// max(1, trunc(size * multiplier)) in single precision (NaN gives 1, values
// beyond int are bounded).
int windowRadius(int size, float multiplier)
{
    const float v = (float)size * multiplier;
    if (!(v >= 1.0f))
        return 1;
    return v >= 2147483520.0f ? INT_MAX : (int)v;
}

std::mutex &instanceMutex()
{
    static std::mutex s_mutex;
    return s_mutex;
}

} // namespace

OpenCLManager *OpenCLManager::getInstance()
{
    std::lock_guard<std::mutex> lock(instanceMutex());
    if (!m_pInstance)
        m_pInstance = new OpenCLManager();
    return m_pInstance;
}

void OpenCLManager::destroy()
{
    std::lock_guard<std::mutex> lock(instanceMutex());
    delete m_pInstance;
    m_pInstance = nullptr;
}

float OpenCLManager::getKernelMultiplier(const char *name)
{
    (void)MP_UI_checkKernelAllowsScaling(name);
    return MP_UI_GetCalculationQuality();
}

void OpenCLManager::setKernelSuperquadricTable(int count, MP_Params *params)
{
    MP_setKernelSuperquadricTable(count, params);
}

int OpenCLManager::executeKernel(const char *name, unsigned int width, unsigned int height, void *source,
                                 void *dest, unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut,
                                 MP_Params *params, int category, float progressStart, float progressDelta,
                                 bool, bool)
{
    CEngineLocker engineLock;
    // The engine's stopwatch restarts with every run, also for a kernel that
    // need not run; callers read it after the run.
    MP_UI_SetTime();

    static char localkernelname[kNameCapacity];
    copyName(localkernelname, name);

    if (!params)
        return -2;
    if (MP_UI_GetIsCalculatingCancelRequest() != 0 || MP_UI_isKernelExecutionNeeded(localkernelname, params) == 0)
        return 0;

    // Geometry count: the number of the last set of the geometry slot whose
    // first value is not 0.
    params->geometry_needed = 0;
    const int geometrySlot = MP_UI_getKernelGeometryIndex(localkernelname);
    if (geometrySlot >= 0 && geometrySlot < MP_PARAM_SLOTS)
        for (int i = 1; i <= MP_GEOMETRY_SETS; ++i)
            if (params->p[geometrySlot][8 * (i - 1)] != 0.0f)
                params->geometry_needed = i;

    const int splineSlot = MP_UI_getKernelSplineIndex(localkernelname);
    if (splineSlot >= 0 && splineSlot < MP_PARAM_SLOTS) {
        const float *c = params->p[splineSlot];
        MP_cubicSplineCoefficients(params, c[0], c[2], c[4], c[6], c[8], c[10], c[1], c[3], c[5], c[7], c[9],
                                   c[11]);
    }

    params->panoramamode = MP_UI_GetPanoramaMode();
    params->tmedgeprotectexp = MP_UI_GetTMEdgeProtectExponent();
    params->tmedgeprotectmul = MP_UI_GetTMEdgeProtectExponentSlider();
    params->width = (int)width;
    params->height = (int)height;
    params->y_offset = 0;

    int kernelSize = MP_UI_getKernelSize(localkernelname, params);
    if (kernelSize < 1)
        kernelSize = 1;

    MP_UI_SetCalcMode(1);

    params->unit_kernel_multiplier = getKernelMultiplier(localkernelname);
    params->anim_count = MP_UI_GetAnimCount();
    const float loopstepMultiplier =
        MP_UI_getSpecificKernelMultiplier(localkernelname) * MP_UI_GetKernelSampleRate() * 17.5f;
    params->gpu_loopstep_mulitplier = loopstepMultiplier;
    params->cpu_loopstep_mulitplier = loopstepMultiplier;

    // The window itself is built by the run step below.
    const int n = windowRadius(kernelSize, params->unit_kernel_multiplier);

    const int result = executeKernelFull(localkernelname, width, height, source, dest, bytesPerPixelIn,
                                         bytesPerPixelOut, params, category, progressStart, progressDelta);

    if (MP_UI_GetShowExecuteKernelOutput() != 0) {
        const double ms = MP_UI_GetTimeDifference();
        std::printf("%11.4f ms %s/%s/%s(%d,%d),Err:%d\n", ms, localkernelname, "CPU", "komplett", n, 500, result);
        std::fflush(stdout);
    }
    return result;
}

int OpenCLManager::executeKernelFull(const char *name, unsigned int width, unsigned int height, void *source,
                                     void *dest, unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut,
                                     MP_Params *params, int category, float progressStart,
                                     float progressDelta, bool, bool)
{
    CEngineLocker engineLock;
    static char localkernelname[kNameCapacity];
    copyName(localkernelname, name);
    if (!params)
        return -2;

    MP_UI_SetCalcMode(1);
    params->unit_kernel_multiplier = getKernelMultiplier(localkernelname);
    setKernelSuperquadricTable(
        windowRadius(MP_UI_getKernelSize(localkernelname, params), params->unit_kernel_multiplier), params);

    return MP_UI_executeKernel(localkernelname, width, height, static_cast<unsigned short *>(source),
                               static_cast<unsigned short *>(dest), bytesPerPixelIn, bytesPerPixelOut, params,
                               category, progressStart, progressDelta);
}
