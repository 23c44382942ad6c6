// A program linked the ordinary way against the three static libraries (no
// whole-archive flag), as a consumer project does: running a filter by name
// must change the picture, never silently run nothing.
#include "MP_calc.h"
#include "MP_kernels.h"
#include "MP_tables.h"
#include "kernelparams.h"

#include <cstdio>
#include <cstring>
#include <vector>

int main()
{
    MP_UI_Init("", 2);
    const int w = 16, h = 16;
    std::vector<unsigned short> src(w * h * 3, 1000), dst(w * h * 3, 0);
    src[(8 * w + 8) * 3 + 0] = src[(8 * w + 8) * 3 + 1] = src[(8 * w + 8) * 3 + 2] = 60000; // one hot pixel
    MP_Params params = *TestKernel::makeParams(w, h);
    params.p[0][0] = 1.0f;
    TestKernel::setFlatCurve(params, 1, 1.0f);
    TestKernel::setLayer(params, 2);
    const int rc = MP_UI_executeKernel("MP_calcPixelDeNoiseMedian", w, h, src.data(), dst.data(), 6, 6, &params, 0,
                                       0.0f, 1.0f);
    MP_UI_Release();
    const unsigned short centre = dst[(8 * w + 8) * 3];
    std::printf("rc=%d centre=%u\n", rc, centre);
    return (rc == 0 && centre == 1000) ? 0 : 1;
}
