// Lens geometry of the RAW adjustment: every output pixel maps through a
// fixed chain of coordinate steps (radial lens distortion, vertical and
// horizontal perspective, rotation with zoom, trapezoids, stretches, aspect
// and shift) to one source position, sampled bilinearly; a position outside
// the source gives black. The automatic fit searches the smallest zoom at
// which no border pixel maps outside.
#include "MP_calc.h"
#include "MP_interpol.h"
#include "kernels/MP_effectframe.h"
#include "kernels/geometry/MP_geometrykernels.h"

#include <algorithm>
#include <cmath>

namespace {

// Bands of one block at most; the fit keeps one counter per band.
constexpr int kMaxBands = 64;

struct LensVars {
    MP_EffectRun run;
    unsigned short *target = nullptr; // the scratch image
    float lens = 0.5f;                // the lens slider itself (0.5: no lens step)
    float K = 0.0f;                   // lens strength 0..9.5
    float kv = 0.0f, kh = 0.0f;       // vertical and horizontal perspective
    float theta0 = 0.0f;              // rotation offset (radians)
    float zoom = 1.0f;                // Z
    float aspect = 0.0f;              // a
    float shiftH = 0.0f, shiftV = 0.0f;
    float centreX = 0.5f, centreY = 0.5f; // relative
    float t = 0.0f, u = 0.0f;         // trapezoids H and V
    float qv = 0.0f, qh = 0.0f;       // stretches V and H
    int *counters = nullptr;          // coordinate pass: outside count of each band of a block
};

LensVars TaskParamsV;

const LensVars &varsOf(const TaskFuncParams &tp) { return *static_cast<const LensVars *>(tp.vars); }

// The coordinate chain with the values a task derives once.
class Mapping
{
public:
    explicit Mapping(const LensVars &v)
        : m_v(v), m_W((float)v.run.width), m_H((float)v.run.height), m_m(MP_min(m_W, m_H)),
          m_cx(m_W * v.centreX), m_cy(m_H * v.centreY), m_limitX((float)((int)v.run.width - 1)),
          m_limitY((float)((int)v.run.height - 1))
    {
        const float F = 1.0f / (powf(2.0f * fabsf(v.lens - 0.5f), 4.0f) * 0.4f + 1.0f);
        m_E = v.lens > 0.5f ? 1.0f / F : F;
        m_Kp = 10.0f - fabsf(v.K);
        m_zr = 1.0f / v.zoom * 0.9995f;
        m_vertical = 1.0f / m_H * v.kv;
        m_horizontal = 1.0f / m_W * v.kh;
    }

    // Source position (xs, ys) of output pixel (x, y); true when it lies
    // inside: 0 <= xs < width - 1 and 0 <= ys < height - 1.
    bool map(int x, int y, float &xs, float &ys) const
    {
        const LensVars &v = m_v;
        const float W = m_W, H = m_H, cx = m_cx, cy = m_cy;
        float X = (float)x, Y = (float)y;
        // Radial lens distortion: the radius from the centre in units of the
        // shorter side, the scaling about the picture's middle.
        if (v.lens != 0.5f) {
            const float A = (X - cx) / m_m, B = (Y - cy) / m_m;
            const float rho0 = sqrtf(A * A + (m_Kp * m_Kp + B * B));
            const float g = v.lens > 0.5f ? m_Kp / rho0 * m_E : rho0 / m_Kp * m_E;
            X = (X - W / 2.0f) * g + W / 2.0f;
            Y = (Y - H / 2.0f) * g + H / 2.0f;
        }
        // Vertical, then horizontal perspective.
        const float L1 = logf(1.0f + m_vertical * (Y - cy));
        const float X1 = X - (X - cx) * L1;
        const float Y1 = Y - (Y - cy) * L1;
        const float L2 = logf(1.0f + m_horizontal * (X1 - cx));
        const float x2 = X1 - (X1 - cx) * L2 - cx;
        const float y2 = Y1 - (Y1 - cy) * L2 - cy;
        // Rotation and zoom about the centre.
        const float rho = sqrtf(x2 * x2 + y2 * y2) * m_zr;
        const float phi = atan2f(y2, x2) + v.theta0;
        X = cx - sinf(phi) * rho;
        Y = cosf(phi) * rho + cy;
        // Trapezoid across the width: Y first, then X.
        if (v.t < 0.0f) {
            Y = (2.0f / (2.0f - Y / H) - 1.0f) * (-v.t) * H + (1.0f + v.t) * Y;
            const float S = (1.0f - Y / H) * ((-v.t) * W * 0.25f);
            X = (X / W) * (W - 2.0f * S) + S;
        } else if (v.t > 0.0f) {
            Y = (1.0f - (2.0f / (Y / H + 1.0f) - 1.0f)) * v.t * H + (1.0f - v.t) * Y;
            const float S = (Y / H) * (W * 0.25f * v.t);
            X = (X / W) * (W - 2.0f * S) + S;
        }
        // Trapezoid down the height: X first, then Y.
        if (v.u < 0.0f) {
            X = (2.0f / (2.0f - X / W) - 1.0f) * (-v.u) * W + (1.0f + v.u) * X;
            const float S = (1.0f - X / W) * ((-v.u) * H * 0.25f);
            Y = (Y / H) * (H - 2.0f * S) + S;
        } else if (v.u > 0.0f) {
            X = (1.0f - (2.0f / (X / W + 1.0f) - 1.0f)) * v.u * W + (1.0f - v.u) * X;
            const float S = (X / W) * (H * 0.25f * v.u);
            Y = (Y / H) * (H - 2.0f * S) + S;
        }
        // Stretches: a negative value compresses towards the far edge, a
        // positive one towards 0.
        if (v.qv < 0.0f)
            Y = H - (H - Y) * (1.0f + 0.5f * v.qv);
        else if (v.qv > 0.0f)
            Y = Y * (1.0f - 0.5f * v.qv);
        if (v.qh < 0.0f)
            X = W - (W - X) * (1.0f + 0.5f * v.qh);
        else if (v.qh > 0.0f)
            X = X * (1.0f - 0.5f * v.qh);
        // Aspect and shift.
        xs = (X - cx) / (1.0f + v.aspect) + cx - v.shiftH * W;
        ys = (Y - cy) * (1.0f + v.aspect) + cy - v.shiftV * H;
        return xs >= 0.0f && ys >= 0.0f && xs < m_limitX && ys < m_limitY;
    }

private:
    const LensVars &m_v;
    float m_W, m_H, m_m, m_cx, m_cy, m_limitX, m_limitY;
    float m_E = 1.0f, m_Kp = 10.0f, m_zr = 0.9995f, m_vertical = 0.0f, m_horizontal = 0.0f;
};

void geometryRows(const TaskFuncParams &tp)
{
    const LensVars &v = varsOf(tp);
    const Mapping mapping(v);
    const int w = (int)v.run.width, h = (int)v.run.height;
    for (int y = tp.starty; y < tp.endy; ++y) {
        unsigned short *dst = v.target + 3 * (size_t)y * (size_t)w;
        for (int x = 0; x < w; ++x, dst += 3) {
            float xs, ys;
            if (mapping.map(x, y, xs, ys)) {
                const MP_RGBf c = MP_tex2D16intBilinear(w, h, v.run.source, xs, ys);
                dst[0] = (unsigned short)(int)(65535.0f * c.r);
                dst[1] = (unsigned short)(int)(65535.0f * c.g);
                dst[2] = (unsigned short)(int)(65535.0f * c.b);
            } else {
                dst[0] = dst[1] = dst[2] = 0;
            }
        }
    }
}

// Counts the border pixels of the task's rows that map outside: every
// column of the first and the last row, the first and the last column of
// the others; stops after the first row that finds one.
void coordinateRows(const TaskFuncParams &tp)
{
    const LensVars &v = varsOf(tp);
    const Mapping mapping(v);
    const int w = (int)v.run.width, h = (int)v.run.height;
    int outside = 0;
    const auto test = [&](int x, int y) {
        float xs, ys;
        if (!mapping.map(x, y, xs, ys))
            ++outside;
    };
    for (int y = tp.starty; y < tp.endy && outside == 0; ++y) {
        if (y == 0 || y == h - 1) {
            for (int x = 0; x < w; ++x)
                test(x, y);
        } else {
            test(0, y);
            if (w > 1)
                test(w - 1, y);
        }
    }
    v.counters[tp.part] = outside;
}

TaskFuncParams passTemplate(LensVars &v) { return MP_EffectTaskTemplate(v.run, &v); }

// After a block of the coordinate pass: the block's sum; a non-zero sum
// ends the evaluation.
struct FitBlock {
    const int *counters;
    int bands;
    long outside;
};

int sumFitBlock(int, int, void *context)
{
    FitBlock &b = *static_cast<FitBlock *>(context);
    for (int k = 0; k < b.bands; ++k)
        b.outside += b.counters[k];
    return b.outside == 0 ? 1 : 0;
}

// Border pixels (of the blocks evaluated) that map outside at zoom z.
long outsideAtZoom(LensVars &v, float z)
{
    v.zoom = z;
    std::fill(v.counters, v.counters + kMaxBands, 0);
    FitBlock block{v.counters, std::min(MP_TaskCount(), kMaxBands), 0};
    MP_RowBlockOptions options{};
    options.rowsPerTask = 64;
    options.maxBands = kMaxBands;
    options.numbered = 1;
    options.afterBlock = sumFitBlock;
    options.context = &block;
    MP_RunRowBlocks(MP_Coord_calcPixelRAWGeometry, passTemplate(v), (int)v.run.height, &options);
    return block.outside;
}

// The smallest zoom found in 20 bisection steps from 5.01 at which no
// border pixel maps outside (5.01 when none is found).
float fittedZoom(LensVars &v)
{
    float candidate = 5.01f, step = 5.0f, best = 5.01f;
    for (int evaluation = 1; evaluation <= 20; ++evaluation) {
        float next;
        if (outsideAtZoom(v, candidate) != 0) {
            next = fabsf(step);
        } else {
            best = candidate;
            next = -fabsf(step);
        }
        if (evaluation == 20)
            break;
        candidate += next;
        step = next * 0.5f;
    }
    return best;
}

} // namespace

extern "C" {

void MP_Task_calcPixelRAWGeometry(TaskFuncParams p) { geometryRows(p); }
void MP_Coord_calcPixelRAWGeometry(TaskFuncParams p) { coordinateRows(p); }

// Slots (each setting 0..1 with 0.5 for no change): lens p[0], vertical and
// horizontal perspective p[1], p[2], rotation p[3], zoom setting - 0.5 in
// p[4][0], aspect p[5], shifts p[6][0], p[6][1], centre p[7], auto-fit
// p[8][0], and 1 - setting for the trapezoids and stretches in p[9][0..3].
int MP_calcPixelRAWGeometry(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                            unsigned int, unsigned int, MP_Params *params)
{
    if (MP_EffectIsEmpty(width, height))
        return 0;
    const auto slider = [&](int slot, int i = 0) { return MP_EffectSlider(params, slot, i); };
    LensVars &v = TaskParamsV;
    v.lens = slider(0);
    const float s = 2.0f * fabsf(v.lens - 0.5f);
    v.K = 9.5f * powf(2.0f * fabsf(0.5f * MP_sign(v.lens - 0.5f) * powf(s, 0.5f)), 0.25f);
    v.kv = slider(1) - 0.5f;
    v.kh = slider(2) - 0.5f;
    v.theta0 = (1.0f + (slider(3) - 0.5f) / -18.0f + 0.5f - 0.75f) * 2.0f * 3.1415927f;
    v.aspect = (slider(5) - 0.5f) * 2.0f * 0.2f;
    v.shiftH = (slider(6, 0) - 0.5f) * 2.0f * 0.2f;
    v.shiftV = 0.2f * ((slider(6, 1) - 0.5f) * 2.0f);
    v.centreX = params->p[7][0];
    v.centreY = params->p[7][1];
    const bool autoFit = (int)slider(8) != 0;
    v.t = (1.0f - slider(9, 0) - 0.5f) * 2.0f;
    v.u = (1.0f - slider(9, 1) - 0.5f) * 2.0f;
    v.qv = (1.0f - slider(9, 2) - 0.5f) * 2.0f;
    v.qh = (1.0f - slider(9, 3) - 0.5f) * 2.0f;

    unsigned short *scratch = MP_EffectScratchImage(width, height);
    if (!scratch)
        return -1;
    MP_EffectBeginPlain(v.run, width, height, source, dest, params);
    v.target = scratch;
    int counters[kMaxBands] = {};
    v.counters = counters;

    // The zoom setting is added to the fitted zoom (1 without the fit).
    const float fitted = autoFit ? fittedZoom(v) : 1.0f;
    v.zoom = params->p[4][0] + fitted;

    MP_RowBlockOptions options{};
    options.rowsPerTask = 64;
    options.maxBands = kMaxBands;
    options.progressEvery = 1;
    MP_RunRowBlocks(MP_Task_calcPixelRAWGeometry, passTemplate(v), (int)height, &options);
    v.counters = nullptr;
    MP_EffectCopyBack(v.run, scratch);
    return 0;
}

} // extern "C"
