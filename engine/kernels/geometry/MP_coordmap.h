// Coordinate mappings: the scheme shared by the distortion kernels that move
// pixels (turns, swirls, bulges, planar reshapes, lens corrections).
//
// Every output pixel (x, y) is mapped to the position (sx, sy) of the source
// that it shows (inverse mapping). The position is tested as a float before
// any sampler or index sees it: inside when 0 <= sx < W and 0 <= sy < H
// (MP_CoordInside; a position in [W - 1, W) is inside and the sampler clamps
// its right neighbour to the last column; not a number is outside). Inside,
// the effect colour is the bilinear sample of the source there; outside it
// is black. The reduced pass stores the sample's 16-bit values directly (or
// 0, 0, 0); the full pass hands the effect colour to the frame's tail (layer
// mode, opacity, geometry), so a pixel outside the geometry keeps the source
// and black is blended like any effect colour.
//
// How a kernel uses it:
//
//   struct MyVars : MP_CoordMapVars { float cx, cy, ...; };
//   MyVars TaskParamsV;
//   template <bool Full> void myRows(const TaskFuncParams &tp)
//   {
//       const MyVars &v = MP_CoordVarsOf<MyVars>(tp);
//       MP_CoordMapRows<Full>(tp, v, [&](int y) {      // once per row
//           const float dy = (float)y - v.cy;
//           return [&, dy](int x) { ...; return MP_SourcePos{sx, sy}; };
//       });
//   }
//   void MP_Task_calcPixelMy(TaskFuncParams p) { myRows<true>(p); }
//   void MP_Task_calcPixelMyReduced(TaskFuncParams p) { myRows<false>(p); }
//   driver: guard, read the controls into v (sliders through
//   MP_EffectSlider), then
//   return MP_RunCoordMap(v, width, height, source, dest, params,
//                         geometrySlot, prePass or nullptr,
//                         MP_Task_calcPixelMy, MP_Task_calcPixelMyReduced,
//                         progressEvery);
//
// MP_RunCoordMap does the tail of every such driver: scratch image, geometry
// and layer slot (the slot before the geometry slot), the optional table
// pre-pass over 0..65535, the main pass in blocks of row bands with its
// progress rhythm, the copy into the destination. A kernel with its own
// inside test passes it as the Inside parameter of MP_CoordMapRows.
//
// Sine table: MP_CoordSineTableStep / MP_CoordSineTableTurn fill entries
// [starty, endy) of MP_temp_table with one period of the sine over 65,535
// entries (the argument i x 2pi/65535 formed as one constant or as
// i x 1/65535 x 2 x pi); MP_CoordSin / MP_CoordCos read an angle at
// MP_SineIndex, which counts 65,536 entries per turn. The mismatch is part
// of the result.
#ifndef TAVINOR_MP_COORDMAP_H
#define TAVINOR_MP_COORDMAP_H

#include "MP_calc.h"
#include "MP_interpol.h"
#include "kernels/MP_effectframe.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

// A source position in pixels.
struct MP_SourcePos {
    float x, y;
};

// The scheme's inside test: 0 <= sx < W and 0 <= sy < H (not a number is
// outside).
struct MP_CoordInside {
    bool operator()(float sx, float sy, float W, float H) const
    {
        return sx >= 0.0f && sx < W && sy >= 0.0f && sy < H;
    }
};

// What every coordinate-mapping pass reads: the run and the scratch image.
// Kernels derive their pass variables from it.
struct MP_CoordMapVars {
    MP_EffectRun run;
    unsigned short *target = nullptr; // the scratch image
};

// The pass variables of a task, as the kernel's own type.
template <class V> inline const V &MP_CoordVarsOf(const TaskFuncParams &tp)
{
    return static_cast<const V &>(*static_cast<const MP_CoordMapVars *>(tp.vars));
}

// The low 16 bits of trunc(v), through 64 bits; not a number or a value too
// large for that gives 0. The index of a 65,536-entry table read "mod 65536".
inline int MP_CoordIndex16(float v)
{
    if (!(v > -9.0e18f && v < 9.0e18f))
        return 0;
    return (int)((int64_t)v & 0xFFFF);
}

// Sine and cosine of an angle (radians) from the sine table in MP_temp_table.
inline float MP_CoordSin(int index) { return MP_temp_table[index]; }
inline float MP_CoordCos(int index) { return MP_temp_table[(index + 16384) & 0xFFFF]; }

// Rows [starty, endy) of a mapping into the scratch image with the given
// sampling: rowMap(y) is called once per row and returns the mapping of
// that row, a callable giving the source position of column x; full(s)
// gives the effect colour at position s (0..1), reduced(s, dst) stores the
// 16-bit values there.
template <bool Full, class RowMap, class FullSample, class ReducedSample>
inline void MP_CoordRows(const TaskFuncParams &tp, const MP_CoordMapVars &v, RowMap &&rowMap, FullSample &&full,
                         ReducedSample &&reduced)
{
    const int w = (int)v.run.width;
    const unsigned short *src = v.run.source;
    for (int y = tp.starty; y < tp.endy; ++y) {
        auto at = rowMap(y);
        const size_t row = (size_t)y * (size_t)w;
        for (int x = 0; x < w; ++x) {
            const size_t i = 3 * (row + (size_t)x);
            unsigned short *dst = v.target + i;
            if (Full)
                MP_FullPassPixel(v.run.tail, src + i, dst, x, y, [&](MP_RGBf) { return full(at(x)); });
            else
                reduced(at(x), dst);
        }
    }
}

// The scheme's rows: inside the bilinear sample, outside black.
template <bool Full, class Inside = MP_CoordInside, class RowMap>
inline void MP_CoordMapRows(const TaskFuncParams &tp, const MP_CoordMapVars &v, RowMap &&rowMap)
{
    const int w = (int)v.run.width, h = (int)v.run.height;
    const float W = (float)w, H = (float)h;
    const unsigned short *src = v.run.source;
    const Inside inside{};
    MP_CoordRows<Full>(
        tp, v, rowMap,
        [&](MP_SourcePos s) {
            return inside(s.x, s.y, W, H) ? MP_tex2D16intBilinear(w, h, src, s.x, s.y) : MP_RGBf{0.0f, 0.0f, 0.0f};
        },
        [&](MP_SourcePos s, unsigned short *dst) {
            if (inside(s.x, s.y, W, H))
                MP_tex2D16intBilinearToUShort(w, h, src, dst, dst + 1, dst + 2, s.x, s.y);
            else
                dst[0] = dst[1] = dst[2] = 0;
        });
}

// Rows of a mapping that wraps around instead of going black: every
// position is sampled with the seamless samplers (what leaves one edge
// comes back at the opposite one; the bilinear weights blend across the
// seam).
template <bool Full, class RowMap>
inline void MP_CoordWrapRows(const TaskFuncParams &tp, const MP_CoordMapVars &v, RowMap &&rowMap)
{
    const int w = (int)v.run.width, h = (int)v.run.height;
    const unsigned short *src = v.run.source;
    MP_CoordRows<Full>(
        tp, v, rowMap, [&](MP_SourcePos s) { return MP_tex2D16intBilinearSeemless(w, h, src, s.x, s.y); },
        [&](MP_SourcePos s, unsigned short *dst) {
            int r, g, b;
            MP_tex2D16intBilinearSeemlessToInt(w, h, src, &r, &g, &b, s.x, s.y);
            dst[0] = (unsigned short)r;
            dst[1] = (unsigned short)g;
            dst[2] = (unsigned short)b;
        });
}

// Sine table pre-passes (entries [starty, endy) of MP_temp_table):
// sinf(i x 9.5875264e-5), and sinf(i x (1/65535) x 2 x 3.1415927).
extern "C" void MP_CoordSineTableStep(TaskFuncParams p);
extern "C" void MP_CoordSineTableTurn(TaskFuncParams p);

// The driver of a mapping, after its controls are in v: 0 (also for an
// empty picture, nothing written), or -1 when the scratch image or the
// geometry tables cannot be had (nothing written).
// prePass (or null) runs over the 65,536 table entries before the main pass.
int MP_RunCoordMap(MP_CoordMapVars &v, unsigned int width, unsigned int height, unsigned short *source,
                   unsigned short *dest, MP_Params *params, int geometrySlot, MP_TaskFunc prePass,
                   MP_TaskFunc full, MP_TaskFunc reduced, int progressEvery);

#endif
