// The application's single entry for running one engine kernel by its name.
//
// Callers fill the operator's part of an MP_Params record (parameter slots,
// luminance weights, preview scale, kernel exponent); executeKernel adds the
// run-time part (image size, geometry count, curve coefficients, loop-step
// and kernel-size multipliers, the kernel window), runs the kernel through the
// engine's dispatcher and prints one timing line per run while the engine's
// kernel-output setting is on. Runs are serialised by the engine lock.
#ifndef TAVINOR_OPENCLMANAGER_H
#define TAVINOR_OPENCLMANAGER_H

#include "MP_calc.h"

class OpenCLManager
{
public:
    static OpenCLManager *getInstance();
    static void destroy();

    // Runs the kernel over width x height pixels of source into dest (16-bit
    // RGB working images of the given bytes per pixel; may be the same
    // buffer). Returns 0 without running when the kernel's controls leave the
    // image unchanged or a cancel is requested, otherwise the dispatcher's
    // result (-2 for a null buffer, -1 when the kernel cannot get memory).
    // The two trailing flags belong to a parallel-device path that this
    // program never takes; they are not read.
    int executeKernel(const char *name, unsigned int width, unsigned int height, void *source, void *dest,
                      unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut, MP_Params *params,
                      int category, float progressStart, float progressDelta, bool = false, bool = false);
    // The run step alone: multiplier, kernel window, dispatcher.
    int executeKernelFull(const char *name, unsigned int width, unsigned int height, void *source, void *dest,
                          unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut, MP_Params *params,
                          int category, float progressStart, float progressDelta, bool = false,
                          bool = false);

    // Fills lx / lx_max of the record with the superquadric window of count
    // rows above and below the centre (the record's kernel_exponent).
    void setKernelSuperquadricTable(int count, MP_Params *params);
    // The unit kernel multiplier: the calculation quality, for every kernel.
    float getKernelMultiplier(const char *name);

private:
    OpenCLManager() = default;
    ~OpenCLManager() = default;
    OpenCLManager(const OpenCLManager &) = delete;
    OpenCLManager &operator=(const OpenCLManager &) = delete;

    static OpenCLManager *m_pInstance;
};

#endif
