// Selective painter brush: the weight plane of a disc or ray-cast brush that
// stops at edges of the picture, and the mask operations through it.
#include "painter/MP_paintertools.h"

#include "MP_blur.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

unsigned short MP_SP_Brush[MP_SP_BRUSH_PIXELS];
unsigned short MP_SP_BrushPic[MP_SP_BRUSH_PIXELS * 3];
unsigned short MP_SP_BrushLumBase[MP_SP_BRUSH_PIXELS];
unsigned char MP_SP_BrushDone[MP_SP_BRUSH_PIXELS];
unsigned short MP_SP_BrushEdgeTable[65536];
float MP_SP_BrushEdgeDetect = -1.0f;
unsigned short MP_SP_BrushX1[MP_SP_BRUSH_FRONTIER], MP_SP_BrushY1[MP_SP_BRUSH_FRONTIER];
unsigned short MP_SP_BrushX2[MP_SP_BRUSH_FRONTIER], MP_SP_BrushY2[MP_SP_BRUSH_FRONTIER];
int MP_SP_Brush1am = 0, MP_SP_Brush2am = 0;

namespace {

constexpr int kSide = MP_SP_BRUSH_SIDE;
constexpr int kCentre = kSide / 2;
constexpr float kUnit = 1.5259022e-05f;

// Pass variables of the brush passes.
struct BrushVars {
    // Building
    const unsigned short *image;
    int width, height, x, y;
    int Rg;             // radius of the edge-strength disc
    float shaped;       // shaped edge detect of the table
    int rays, R, K, threshold;
    // Mask operations
    unsigned short *mask;
    const unsigned short *copy;
    int maskWidth, maskHeight;
    int k0, k1;         // window columns over the mask
    unsigned short target;
    int mode, rb;
};
BrushVars s_vars;

TaskFuncParams brushTemplate()
{
    TaskFuncParams t{};
    t.vars = &s_vars;
    return t;
}

// Settings from the painter limited to 0..1; not a number counts as 0.
float unitRange(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }

inline size_t at(int k, int r) { return (size_t)r * kSide + (size_t)k; }

// Raises a brush weight to v unless it is larger; rays of several tasks may
// stamp the same pixel at once.
inline void stampMax(unsigned short *w, unsigned short v)
{
    unsigned short cur = __atomic_load_n(w, __ATOMIC_RELAXED);
    while (cur < v && !__atomic_compare_exchange_n(w, &cur, v, true, __ATOMIC_RELAXED, __ATOMIC_RELAXED)) {
    }
}

// A frontier of the disc fill: the engine's fixed lists, or larger lists of
// its own once a wave needs more room.
struct Frontier {
    unsigned short *x, *y;
    int capacity;
    bool owned;

    bool grow()
    {
        const size_t cap = (size_t)capacity * 2;
        auto *nx = static_cast<unsigned short *>(std::malloc(cap * sizeof(unsigned short)));
        auto *ny = static_cast<unsigned short *>(std::malloc(cap * sizeof(unsigned short)));
        if (!nx || !ny) {
            std::free(nx);
            std::free(ny);
            return false;
        }
        std::memcpy(nx, x, (size_t)capacity * sizeof(unsigned short));
        std::memcpy(ny, y, (size_t)capacity * sizeof(unsigned short));
        release();
        x = nx, y = ny, capacity = (int)cap, owned = true;
        return true;
    }
    void release()
    {
        if (owned) {
            std::free(x);
            std::free(y);
        }
    }
};

// Fills the disc wave after wave from the centre; a pixel is taken when it
// is still open and its edge strength lies below the threshold. Returns
// false when a wave could not get room (the plane is then cleared).
bool fillDisc(int g, int B, int threshold)
{
    const float perG = (float)B / (float)g;
    Frontier cur{MP_SP_BrushX1, MP_SP_BrushY1, MP_SP_BRUSH_FRONTIER, false};
    Frontier next{MP_SP_BrushX2, MP_SP_BrushY2, MP_SP_BRUSH_FRONTIER, false};
    int curCount = 1, nextCount = 0;
    cur.x[0] = cur.y[0] = (unsigned short)kCentre;
    bool ok = true;
    static const int kSteps[4][2] = {{0, -1}, {-1, 0}, {1, 0}, {0, 1}};
    for (int wave = 0; wave < (1 << 20) && curCount > 0 && ok; ++wave) {
        nextCount = 0;
        for (int i = 0; i < curCount && ok; ++i)
            for (const auto &s : kSteps) {
                const int k = cur.x[i] + s[0], r = cur.y[i] + s[1];
                // The outer ring of the window is never open (its state is 1).
                const size_t j = at(k, r);
                if (MP_SP_BrushDone[j] != 0 || (int)MP_SP_BrushLumBase[j] >= threshold)
                    continue;
                const int dk = k - kCentre, dr = r - kCentre;
                MP_SP_Brush[j] = (unsigned short)(int)((float)(g - dk * dk - dr * dr) * perG);
                MP_SP_BrushDone[j] = 2;
                if (nextCount == next.capacity && !next.grow()) {
                    ok = false;
                    break;
                }
                next.x[nextCount] = (unsigned short)k;
                next.y[nextCount] = (unsigned short)r;
                ++nextCount;
            }
        std::swap(cur, next);
        curCount = nextCount;
    }
    MP_SP_Brush1am = MP_SP_Brush2am = nextCount;
    cur.release();
    next.release();
    if (!ok)
        std::memset(MP_SP_Brush, 0, sizeof(MP_SP_Brush));
    return ok;
}

// Stores the mask of a brush operation at (x, y) in the pass variables with
// the window columns that lie over it; gives the window rows. False when the
// window misses the mask.
bool setMaskPass(int x, int y, int maskWidth, int maskHeight, unsigned short *mask, int &r0, int &r1)
{
    auto lo = [](int p) { return (int)std::clamp<long long>((long long)kCentre - p, 0, kSide); };
    auto hi = [](int p, int n) { return (int)std::clamp<long long>((long long)n - p + kCentre, 0, kSide); };
    s_vars.k0 = lo(x), s_vars.k1 = hi(x, maskWidth), r0 = lo(y), r1 = hi(y, maskHeight);
    s_vars.mask = mask;
    s_vars.maskWidth = maskWidth;
    s_vars.maskHeight = maskHeight;
    s_vars.x = x;
    s_vars.y = y;
    return s_vars.k1 > s_vars.k0 && r1 > r0;
}

} // namespace

extern "C" {

// --- Building the brush ---------------------------------------------------------------

void MP_TaskPre_CalcSPBrush(TaskFuncParams p)
{
    const float b = s_vars.shaped;
    const float e = 1.0f - 0.25f * b, scale = b * 65535.0f;
    for (int i = p.starty; i < p.endy; ++i)
        MP_SP_BrushEdgeTable[i] = (unsigned short)std::min(65535, (int)(powf((float)i * kUnit, e) * scale));
}

void MP_TaskCopy_CalcSPBrush(TaskFuncParams p)
{
    const BrushVars &v = *static_cast<const BrushVars *>(p.vars);
    for (int r = p.starty; r < p.endy; ++r) {
        const long long iy = std::clamp<long long>((long long)v.y + r - kCentre, 0, v.height - 1);
        const unsigned short *row = v.image + (size_t)iy * (size_t)v.width * 3;
        unsigned short *out = MP_SP_BrushPic + at(0, r) * 3;
        for (int k = 0; k < kSide; ++k) {
            const long long ix = std::clamp<long long>((long long)v.x + k - kCentre, 0, v.width - 1);
            std::memcpy(out + 3 * k, row + 3 * ix, 3 * sizeof(unsigned short));
        }
    }
}

void MP_TaskGradient_CalcSPBrush(TaskFuncParams p)
{
    const BrushVars &v = *static_cast<const BrushVars *>(p.vars);
    static const int kNeighbours[12][2] = {{0, -1}, {0, 1}, {0, -2}, {0, 2}, {-1, 0}, {1, 0},
                                           {-2, 0}, {2, 0}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    for (int r = p.starty; r < p.endy; ++r) {
        unsigned short *out = MP_SP_BrushLumBase + at(0, r);
        const int d = std::abs(r - kCentre);
        int o = -1;
        if (d <= v.Rg)
            o = (int)sqrtf((float)(v.Rg * v.Rg) - (float)(d * d));
        for (int k = 0; k < kSide; ++k) {
            if (o < 0 || k < kCentre - o || k >= kCentre + o) {
                out[k] = 65535;
                continue;
            }
            const unsigned short *c = MP_SP_BrushPic + at(k, r) * 3;
            int strength = 0;
            for (const auto &n : kNeighbours) {
                const int rr = std::clamp(r + n[1], 0, kSide - 1);
                const unsigned short *q = MP_SP_BrushPic + at(k + n[0], rr) * 3;
                for (int ch = 0; ch < 3; ++ch)
                    strength = std::max(strength, std::abs((int)c[ch] - (int)q[ch]));
            }
            out[k] = (unsigned short)strength;
        }
    }
}

void MP_TaskRayCast_CalcSPBrush(TaskFuncParams p)
{
    const BrushVars &v = *static_cast<const BrushVars *>(p.vars);
    for (int j = p.starty; j < p.endy; ++j) {
        const float angle = (float)j / (float)v.rays * 3.1415927f * 2.0f;
        float sx = (float)-(int)(sinf(angle) * (float)v.R);
        float sy = (float)-(int)(cosf(angle) * (float)v.R);
        const float len = sqrtf(sx * sx + sy * sy);
        if (!(len > 0.0f)) {
            // A ray of zero length stamps the centre once.
            stampMax(&MP_SP_Brush[at(kCentre, kCentre)], (unsigned short)((65535 * v.K) >> 14));
            continue;
        }
        sx /= len;
        sy /= len;
        const int step = (int)(65536.0f / len);
        const int ax = (int)(sx * 65536.0f), ay = (int)(sy * 65536.0f);
        int E = 65535;
        int px = kCentre << 16, py = kCentre << 16;
        do {
            const int k = px >> 16, r = py >> 16;
            // The window ends the ray.
            if (k < 0 || k >= kSide || r < 0 || r >= kSide)
                break;
            const unsigned short w = (unsigned short)((E * v.K) >> 14);
            static const int kStamp[5][2] = {{0, -1}, {-1, 0}, {0, 0}, {1, 0}, {0, 1}};
            for (const auto &s : kStamp) {
                const int kk = k + s[0], rr = r + s[1];
                if (kk >= 0 && kk < kSide && rr >= 0 && rr < kSide)
                    stampMax(&MP_SP_Brush[at(kk, rr)], w);
            }
            const int edge = MP_SP_BrushLumBase[at(k, r)];
            if (edge > v.threshold)
                E -= MP_SP_BrushEdgeTable[edge - v.threshold];
            E -= step;
            px += ax;
            py += ay;
        } while (E > 0);
    }
}

void MP_UI_CalcSPBrush(int type, int x, int y, int width, int height, const unsigned short *image, float size,
                       float opacity, float edgeDetect, float softness)
{
    if (!image || width < 1 || height < 1) {
        MP_UI_ClearSPBrush();
        return;
    }
    size = unitRange(size);
    opacity = unitRange(opacity);
    edgeDetect = unitRange(edgeDetect);
    softness = unitRange(softness);

    const int R = std::max(1, (int)(size * 510.0f));
    const int g = std::max(1, R * R);

    // Edge stopping: the threshold falls from 12,582 (edge detect 0.001) to
    // 20 (edge detect 1); 65536 switches it off.
    float b = edgeDetect < 0.001f ? 0.0f : edgeDetect;
    b = powf(b, 0.166f);
    const int threshold = b < 0.001f ? 65536 : (int)((1.0f - b) * 16384.0f + (1.0f - 0.99f * b) * 2048.0f);
    if (b != MP_SP_BrushEdgeDetect) {
        MP_SP_BrushEdgeDetect = b;
        s_vars.shaped = b;
        MP_RunTableRanges(MP_TaskPre_CalcSPBrush, brushTemplate(), 65536);
    }

    s_vars.image = image;
    s_vars.width = width;
    s_vars.height = height;
    s_vars.x = x;
    s_vars.y = y;
    MP_RunRowBands(MP_TaskCopy_CalcSPBrush, brushTemplate(), 0, kSide);

    // Only the rows the disc touches are blurred.
    const int e = std::min(512, 514 - R);
    if (kSide - 2 * e > 0)
        MP_MT_BlurUnsignedShort3BufferKernelSize(4, 1, kSide, kSide - 2 * e, MP_SP_BrushPic + at(0, e) * 3,
                                                 MP_SP_BrushPic + at(0, e) * 3, 0, 6);

    std::memset(MP_SP_BrushLumBase, 0, sizeof(MP_SP_BrushLumBase));
    s_vars.Rg = std::max(1, (int)(size * 509.0f));
    MP_RunRowBands(MP_TaskGradient_CalcSPBrush, brushTemplate(), 0, kSide);

    if (type == 2) {
        std::memset(MP_SP_Brush, 0, sizeof(MP_SP_Brush));
        std::memset(MP_SP_BrushDone, 1, sizeof(MP_SP_BrushDone));
        for (int r = 0; r < kSide; ++r)
            for (int k = 0; k < kSide; ++k) {
                const int dk = k - kCentre, dr = r - kCentre;
                if (dk * dk + dr * dr <= g)
                    MP_SP_BrushDone[at(k, r)] = 0;
            }
        fillDisc(g, (int)(opacity * 65535.0f), threshold);
    } else if (type == 1) {
        std::memset(MP_SP_Brush, 0, sizeof(MP_SP_Brush));
        s_vars.rays = (int)((float)R * 6.2831855f);
        s_vars.R = R;
        s_vars.K = (int)(16384.0f * opacity);
        s_vars.threshold = threshold;
        MP_RunRowBands(MP_TaskRayCast_CalcSPBrush, brushTemplate(), 0, s_vars.rays);
    }

    const int D = (int)(powf(softness, 1.5f) * (float)R * 0.1f);
    if (D >= 1)
        MP_MT_BlurUnsignedShortBufferKernelSize(D, D == 1 ? 1 : 2, kSide, kSide, MP_SP_Brush, MP_SP_Brush, 0, 2);
}

void MP_UI_ClearSPBrush(void) { std::memset(MP_SP_Brush, 0, sizeof(MP_SP_Brush)); }
unsigned short *MP_UI_GetSPBrushPointer(void) { return MP_SP_Brush; }
unsigned short *MP_UI_GetSPLumBaseBrushPointer(void) { return MP_SP_BrushLumBase; }

float MP_UI_MatchSPBrushSizeToReferenceSize(int width, int height, float size)
{
    const float f = sqrtf((float)((long long)width * height) / 24000000.0f);
    return size * std::clamp(f, 0.0f, 1.0f);
}

int MP_CalcBlurBrushSizeFromImageSize(int width, int height)
{
    const float mp = (float)((long long)width * height) / 1000000.0f;
    return mp < 8.0f ? 4 : (mp < 33.0f ? 5 : 6);
}

// --- Mask operations ---------------------------------------------------------------------

void MP_Task_ClrSPBrushToMask(TaskFuncParams p)
{
    const BrushVars &v = *static_cast<const BrushVars *>(p.vars);
    const int target = v.target;
    for (int r = p.starty; r < p.endy; ++r) {
        // Mask pixel of window column k: column x + k - 512 of row y + r - 512.
        unsigned short *row = v.mask + (size_t)(v.y + r - kCentre) * (size_t)v.maskWidth;
        const unsigned short *brush = MP_SP_Brush + at(0, r);
        for (int k = v.k0; k < v.k1; ++k) {
            const int o = brush[k] >> 3;
            unsigned short &m = row[v.x + k - kCentre];
            if ((v.mode == 1 && m < target) || (v.mode == -1 && m > target))
                m = (unsigned short)(((16384 - o) * m + target * o) >> 14);
        }
    }
}

void MP_UI_ClrSPBrushToMask(int x, int y, int maskWidth, int maskHeight, unsigned short *mask, unsigned short target,
                            int mode)
{
    if (!mask || (mode != 1 && mode != -1))
        return;
    int r0, r1;
    if (!setMaskPass(x, y, maskWidth, maskHeight, mask, r0, r1))
        return;
    s_vars.target = target;
    s_vars.mode = mode;
    // A full-strength brush moves a pixel about three quarters of the way
    // to the target per commit.
    for (int pass = 0; pass < 2; ++pass)
        MP_RunRowBands(MP_Task_ClrSPBrushToMask, brushTemplate(), r0, r1);
}

void MP_UI_AddSPBrushToMask(int x, int y, int maskWidth, int maskHeight, unsigned short *mask)
{
    MP_UI_ClrSPBrushToMask(x, y, maskWidth, maskHeight, mask, 65535, 1);
}

void MP_UI_SubSPBrushToMask(int x, int y, int maskWidth, int maskHeight, unsigned short *mask)
{
    MP_UI_ClrSPBrushToMask(x, y, maskWidth, maskHeight, mask, 0, -1);
}

void MP_UI_AddSPBrushToMaskClip(int x, int y, int maskWidth, int maskHeight, unsigned short *mask,
                                unsigned short target)
{
    MP_UI_ClrSPBrushToMask(x, y, maskWidth, maskHeight, mask, target, 1);
}

void MP_UI_SubSPBrushToMaskClip(int x, int y, int maskWidth, int maskHeight, unsigned short *mask,
                                unsigned short target)
{
    MP_UI_ClrSPBrushToMask(x, y, maskWidth, maskHeight, mask, target, -1);
}

void MP_Task_BlurSPBrushToMask(TaskFuncParams p)
{
    const BrushVars &v = *static_cast<const BrushVars *>(p.vars);
    const size_t W = (size_t)v.maskWidth;
    for (int r = p.starty; r < p.endy; ++r) {
        const int my = v.y + r - kCentre;
        const int ya = std::max(my - v.rb, 0), yb = std::min(my + v.rb, v.maskHeight - 1);
        const unsigned short *brush = MP_SP_Brush + at(0, r);
        for (int k = v.k0; k < v.k1; ++k) {
            const int B = brush[k];
            if (B <= 7)
                continue;
            const int mx = v.x + k - kCentre;
            const int xa = std::max(mx - v.rb, 0), xb = std::min(mx + v.rb, v.maskWidth - 1);
            long long sum = 0;
            for (int yy = ya; yy <= yb; ++yy) {
                const unsigned short *row = v.copy + (size_t)yy * W;
                for (int xx = xa; xx <= xb; ++xx)
                    sum += row[xx];
            }
            const int a = (int)(sum / ((long long)(xb - xa + 1) * (yb - ya + 1)));
            const int o = B >> 3;
            unsigned short &m = v.mask[(size_t)my * W + (size_t)mx];
            m = (unsigned short)((a * o + (16384 - o) * m) >> 14);
        }
    }
}

void MP_UI_BlurSPBrushToMask(int x, int y, int maskWidth, int maskHeight, unsigned short *mask)
{
    if (!mask || maskWidth < 1 || maskHeight < 1)
        return;
    auto *copy = static_cast<unsigned short *>(
        MP_UpdateBuffer((size_t)maskWidth * (size_t)maskHeight * sizeof(unsigned short)));
    if (!copy)
        return;
    const int rb = MP_CalcBlurBrushSizeFromImageSize(maskWidth, maskHeight);
    // The part of the mask the means read, at the same place in the copy.
    auto span = [](long long a, long long b, int n, int &lo, int &hi) {
        lo = (int)std::clamp<long long>(a, 0, n);
        hi = (int)std::clamp<long long>(b, 0, n);
    };
    int cx0, cx1, cy0, cy1;
    span((long long)x - rb - kCentre, (long long)x + rb + kCentre, maskWidth, cx0, cx1);
    span((long long)y - rb - kCentre, (long long)y + rb + kCentre, maskHeight, cy0, cy1);
    for (int yy = cy0; yy < cy1 && cx1 > cx0; ++yy) {
        const size_t o = (size_t)yy * (size_t)maskWidth + (size_t)cx0;
        std::memcpy(copy + o, mask + o, (size_t)(cx1 - cx0) * sizeof(unsigned short));
    }
    int r0, r1;
    if (!setMaskPass(x, y, maskWidth, maskHeight, mask, r0, r1))
        return;
    s_vars.copy = copy;
    s_vars.rb = rb;
    MP_RunRowBands(MP_Task_BlurSPBrushToMask, brushTemplate(), r0, r1);
}

} // extern "C"
