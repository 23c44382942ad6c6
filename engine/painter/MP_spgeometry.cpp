// Geometry masks of the filters: the area of a filter's geometry sets as a
// 16-bit mask, and its outline drawn onto a working image.
#include "painter/MP_paintertools.h"

#include <algorithm>

namespace {

// Pass variables of the two passes.
struct GeometryMaskVars {
    int width, height;
    unsigned short *mask;
    const unsigned short *outlineMask;
    unsigned short *image;
};
GeometryMaskVars s_vars;

TaskFuncParams geometryTemplate(MP_Params *params)
{
    TaskFuncParams t{};
    t.params = params;
    t.vars = &s_vars;
    return t;
}

} // namespace

extern "C" {

void MP_Task_calcPixelGeomtries(TaskFuncParams p)
{
    const GeometryMaskVars &v = *static_cast<const GeometryMaskVars *>(p.vars);
    MP_Params *params = p.params;
    const bool geometry = params->geometry_needed != 0;
    for (int y = p.starty; y < p.endy; ++y) {
        unsigned short *row = v.mask + (size_t)y * (size_t)v.width;
        for (int x = 0; x < v.width; ++x)
            row[x] = geometry ? (unsigned short)(int)(MP_calcGeometryMethodOpacity(x, y, v.width, v.height, 3, params) *
                                                      65535.0f)
                              : 65535;
    }
}

int MP_UI_calcPixelGeomtries(int width, int height, unsigned short *source, unsigned short *destination,
                             int bytesPerPixelIn, int bytesPerPixelOut, MP_Params *params)
{
    if (!destination || !params)
        return -2;
    if (width < 1 || height < 1)
        return 0;
    if (MP_calcPrepareGeometry((unsigned)width, (unsigned)height, 0, params) != 0)
        return -1;
    s_vars.width = width;
    s_vars.height = height;
    s_vars.mask = destination;
    MP_RunMainRowBlocks(MP_Task_calcPixelGeomtries, geometryTemplate(params), height, 64, 0);
    return 0;
}

void MP_Task_calcPixelGeomtriesBorder(TaskFuncParams p)
{
    const GeometryMaskVars &v = *static_cast<const GeometryMaskVars *>(p.vars);
    const size_t W = (size_t)v.width;
    const int last = v.width - 1;
    auto row = [&](int y) { return v.outlineMask + (size_t)std::clamp(y, 0, v.height - 1) * W; };
    for (int y = p.starty; y < p.endy; ++y) {
        const unsigned short *r2u = row(y - 2), *r1u = row(y - 1), *r0 = row(y), *r1d = row(y + 1), *r2d = row(y + 2);
        for (int x = 0; x < v.width; ++x) {
            const int l1 = std::max(x - 1, 0), l2 = std::max(x - 2, 0);
            const int h1 = std::min(x + 1, last), h2 = std::min(x + 2, last);
            // The pixel, its eight neighbours and the four two steps away.
            const unsigned short n[13] = {r0[x],   r1u[x],  r0[l1],  r0[h1],  r1d[x], r1u[l1], r1u[h1],
                                          r1d[l1], r1d[h1], r2u[x],  r0[l2],  r0[h2], r2d[x]};
            bool zero = false, set = false;
            for (unsigned short m : n) {
                zero |= m == 0;
                set |= m != 0;
            }
            if (zero && set) {
                unsigned short *px = v.image + 3 * ((size_t)y * W + (size_t)x);
                for (int c = 0; c < 3; ++c)
                    px[c] = (unsigned short)((px[c] + 65535) >> 1);
            }
        }
    }
}

int MP_UI_calcPixelGeomtriesBorder(int width, int height, unsigned short *image, const unsigned short *mask)
{
    if (!image || !mask || width < 1 || height < 1)
        return 0;
    s_vars.width = width;
    s_vars.height = height;
    s_vars.image = image;
    s_vars.outlineMask = mask;
    MP_RunMainRowBlocks(MP_Task_calcPixelGeomtriesBorder, geometryTemplate(nullptr), height, 64, 0);
    return 0;
}

} // extern "C"
