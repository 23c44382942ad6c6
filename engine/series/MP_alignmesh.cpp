// Mesh (detail) alignment: node displacements found on the bitmaps, then a
// piecewise affine warp of the exposure.
#include "MP_alignpass.h"
#include "MP_interpol.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <new>
#include <vector>

using mp_align::centreOut;
using mp_align::inside;

namespace {

constexpr int kMaxNodes = 101;

// Node positions of an n x n grid, row by row.
struct NodeTable {
    int n = 0;
    float cellWidth = 0.0f, cellHeight = 0.0f;
    float x[kMaxNodes * kMaxNodes];
    float y[kMaxNodes * kMaxNodes];
};

// The pass's own tables: the regular grid, the found positions and the
// copy the smoothing reads.
struct MeshTables {
    NodeTable regular, found, copy;
};

inline int clampTo(int v, int size) { return v < 0 ? 0 : (v >= size ? size - 1 : v); }

struct Sample {
    int dx, dy;
};

// The diamond of patch samples every fourth pixel.
std::vector<Sample> patchSamples(int K)
{
    std::vector<Sample> samples;
    for (int dy = -K; dy <= K; dy += 4) {
        const int reach = K - std::abs(dy);
        for (int dx = -reach; dx <= reach; dx += 4)
            samples.push_back({dx, dy});
    }
    return samples;
}

struct NodeSearch {
    const unsigned char *reference, *bitmap;
    int width, height;
    std::vector<Sample> samples;
    std::vector<unsigned char> patch; // reference classes at the samples
    int allowedMismatches = 0, required = 0;

    unsigned char bitmapAt(int x, int y) const
    {
        return bitmap[(size_t)clampTo(y, height) * width + clampTo(x, width)];
    }
    unsigned char referenceAt(int x, int y) const
    {
        return reference[(size_t)clampTo(y, height) * width + clampTo(x, width)];
    }

    // Searches node (x0, y0) within the half ranges; writes the found
    // position when a candidate beats the required count.
    void search(int x0, int y0, int halfX, int halfY, float &foundX, float &foundY)
    {
        const int S = (int)samples.size();
        for (size_t i = 0; i < samples.size(); ++i)
            patch[i] = referenceAt(x0 + samples[i].dx, y0 + samples[i].dy);
        const unsigned char q0 = referenceAt(x0, y0), qu = referenceAt(x0, y0 - 2),
                            ql = referenceAt(x0 - 2, y0), qr = referenceAt(x0 + 2, y0),
                            qd = referenceAt(x0, y0 + 2);
        int best = required, bestAtLastRow = required, fruitlessRows = 0;
        for (int kv = 0; kv <= 2 * halfY && best < S; ++kv) {
            const int y = y0 + centreOut(kv);
            if (inside(y, height)) {
                for (int kh = 0; kh <= 2 * halfX && best < S; ++kh) {
                    const int x = x0 + centreOut(kh);
                    if (!inside(x, width))
                        continue;
                    if (bitmapAt(x, y) != q0 || bitmapAt(x, y - 2) != qu || bitmapAt(x - 2, y) != ql ||
                        bitmapAt(x + 2, y) != qr || bitmapAt(x, y + 2) != qd)
                        continue;
                    int mismatches = 0;
                    for (int i = 0; i < S && mismatches < allowedMismatches; ++i)
                        mismatches += bitmapAt(x + samples[i].dx, y + samples[i].dy) != patch[i];
                    const int count = S - mismatches;
                    if (mismatches < allowedMismatches && count > best) {
                        best = count;
                        foundX = (float)x;
                        foundY = (float)y;
                    }
                }
            }
            fruitlessRows = best == bestAtLastRow ? fruitlessRows + 1 : 0;
            bestAtLastRow = best;
            if (fruitlessRows > MP_align_detail_equallines_stop)
                break;
        }
    }
};

// The displacements of the inner nodes blended with their neighbours.
void smoothDisplacements(MeshTables &t)
{
    const int n = t.found.n;
    t.copy = t.found;
    auto d = [&](const float *found, const float *regular, int r, int c) {
        return found[r * n + c] - regular[r * n + c];
    };
    for (int axis = 0; axis < 2; ++axis) {
        const float *f = axis == 0 ? t.copy.x : t.copy.y;
        const float *g = axis == 0 ? t.regular.x : t.regular.y;
        float *out = axis == 0 ? t.found.x : t.found.y;
        for (int r = 1; r < n - 1; ++r)
            for (int c = 1; c < n - 1; ++c) {
                const float sides = d(f, g, r, c - 1) + d(f, g, r, c + 1) + d(f, g, r - 1, c) + d(f, g, r + 1, c);
                const float corners = d(f, g, r - 1, c - 1) + d(f, g, r - 1, c + 1) +
                                      d(f, g, r + 1, c - 1) + d(f, g, r + 1, c + 1);
                out[r * n + c] = g[r * n + c] + 0.05f * (8.0f * d(f, g, r, c) + 2.0f * sides + corners);
            }
    }
}

struct Point {
    float x, y;
};

// Draws the destination triangle with the top edge from (xl, yt) to
// (xr, yt) and the bottom corner (xr, yb) (upper: the part right of the
// diagonal), or with the corners (xl, yt), (xl, yb), (xr, yb) (lower: left
// of the diagonal). origin + u * du + v * dv is the source of the
// destination point at the fractions u across and v down the cell.
void drawTriangle(const mp_align::Pass &pass, int interpolation, bool upper, float xl, float xr,
                  float yt, float yb, Point origin, Point du, Point dv)
{
    const int w = pass.width(), h = pass.height();
    const unsigned short *src = pass.exposure();
    unsigned short *work = pass.work();
    const float spanX = xr - xl, spanY = yb - yt;
    if (!(spanX > 0.0f) || !(spanY > 0.0f))
        return;
    const float maxX = (float)(w - 1), maxY = (float)(h - 1);
    for (int y = (int)yt; y <= (int)yb; ++y) {
        if (!inside(y, h))
            continue;
        const float v = ((float)y - yt) / spanY;
        const float diagonal = xl + v * spanX;
        const int first = std::max(0, (int)(upper ? diagonal : xl));
        const int last = std::min(w - 1, (int)(upper ? xr : diagonal));
        if (last < first)
            continue;
        const float rowX = origin.x + v * dv.x, rowY = origin.y + v * dv.y;
        auto sourceOf = [&](int x, float &sx, float &sy) {
            const float u = ((float)x - xl) / spanX;
            sx = rowX + u * du.x;
            sy = rowY + u * du.y;
        };
        float sx, sy;
        sourceOf(first, sx, sy);
        unsigned short *out = work + (size_t)y * w * 3;
        if (interpolation < 1) {
            // 14-bit fixed point, truncated.
            auto fixed = [](float v) { return (int)((int64_t)(v * 16384.0f) >> 14); };
            if (!inside(fixed(sy), h))
                continue;
            for (int x = first; x <= last; ++x) {
                sourceOf(x, sx, sy);
                const int ix = fixed(sx), iy = fixed(sy);
                if (!inside(ix, w) || !inside(iy, h))
                    continue;
                const unsigned short *p = src + ((size_t)iy * w + ix) * 3;
                unsigned short *o = out + 3 * (size_t)x;
                o[0] = p[0];
                o[1] = p[1];
                o[2] = p[2];
            }
        } else {
            if (!inside((int)sy, h))
                continue;
            for (int x = first; x <= last; ++x) {
                sourceOf(x, sx, sy);
                MP_tex2D16intAlignToUShort(w, h, src, out + 3 * (size_t)x, MP_clamp(sx, 0.0f, maxX),
                                           MP_clamp(sy, 0.0f, maxY));
            }
        }
    }
}

// Warps the working image cell by cell; false when no triangle moved.
bool warp(const mp_align::Pass &pass, int interpolation, const MeshTables &t)
{
    const int n = t.regular.n;
    const NodeTable &g = t.regular, &f = t.found;
    auto moved = [&](int i) { return f.x[i] != g.x[i] || f.y[i] != g.y[i]; };
    bool drawn = false;
    for (int r = 0; r < n - 1; ++r)
        for (int c = 0; c < n - 1; ++c) {
            const int tl = r * n + c, tr = tl + 1, bl = tl + n, br = bl + 1;
            const float xl = g.x[tl], xr = g.x[tr], yt = g.y[tl], yb = g.y[bl];
            const Point TL{f.x[tl], f.y[tl]}, TR{f.x[tr], f.y[tr]}, BL{f.x[bl], f.y[bl]},
                BR{f.x[br], f.y[br]};
            if (moved(tl) || moved(tr) || moved(br)) {
                drawTriangle(pass, interpolation, true, xl, xr, yt, yb, TL,
                             Point{TR.x - TL.x, TR.y - TL.y}, Point{BR.x - TR.x, BR.y - TR.y});
                drawn = true;
            }
            if (moved(tl) || moved(bl) || moved(br)) {
                drawTriangle(pass, interpolation, false, xl, xr, yt, yb, TL,
                             Point{BR.x - BL.x, BR.y - BL.y}, Point{BL.x - TL.x, BL.y - TL.y});
                drawn = true;
            }
        }
    return drawn;
}

} // namespace

extern "C" {

int MP_UI_buildAlignmentDetail(void *scratch, const unsigned short *master, unsigned short *exposure,
                               int width, int height, int interpolation, float patchFactor,
                               float radiusPercent, float matchFraction, int cellSize,
                               float *before, float *after, const unsigned char *reference)
{
    mp_align::Pass pass;
    int result = pass.begin(scratch, master, exposure, width, height, reference, false, before);
    if (result != 0)
        return result;
    std::unique_ptr<MeshTables> tables(new (std::nothrow) MeshTables);
    if (!tables)
        return MP_ALIGN_NO_REFERENCE_OR_MEMORY;

    const int R = (int)((float)(width + height) * 0.5f * 0.01f * radiusPercent) + 4;
    const float match = std::min(std::max(matchFraction, 0.8f), 0.9999999f);
    const int K = std::min(64, (int)(patchFactor * 54.0f) + 10);

    // Grid of n x n nodes; a cell below one pixel counts as one.
    const int64_t cell = std::max(1, cellSize);
    const int64_t cells = (int64_t)width * height / (cell * cell) + 1;
    const int n = std::min(kMaxNodes, std::max(2, (int)std::sqrt((double)cells)));
    NodeTable &g = tables->regular;
    g.n = n;
    g.cellWidth = (float)width / (float)n;
    g.cellHeight = (float)height / (float)n;
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            g.x[r * n + c] = (float)c * (float)width / (float)(n - 1);
            g.y[r * n + c] = std::min((float)r * (float)height / (float)(n - 1), (float)(height - 1));
        }
    tables->found = g;

    NodeSearch search{reference, pass.bitmap(), width, height, patchSamples(K), {}};
    search.patch.resize(search.samples.size());
    const int S = (int)search.samples.size();
    search.required = (int)((float)S * match);
    search.allowedMismatches = S - search.required;
    const int rangeY = std::min((int)(g.cellHeight * 0.25f), R);
    const int rangeX = std::min((int)(g.cellWidth * 0.25f), R);
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            const int i = r * n + c;
            const int halfY = r == 0 || r == n - 1 ? 0 : rangeY;
            const int halfX = c == 0 || c == n - 1 ? 0 : rangeX;
            search.search((int)g.x[i], (int)g.y[i], halfX, halfY, tables->found.x[i], tables->found.y[i]);
        }

    if (MP_UI_GetAlignMeshSmooth())
        smoothDisplacements(*tables);

    pass.copyExposureToWork();
    float value = pass.before();
    if (warp(pass, interpolation, *tables))
        value = pass.measureWork(nullptr);
    if (after)
        *after = value;
    return pass.finish(value);
}

int MP_UI_buildAlignmentMicroDetail(void *scratch, const unsigned short *master,
                                    unsigned short *exposure, int width, int height,
                                    int interpolation, float *before, float *after,
                                    const unsigned char *reference)
{
    return MP_UI_buildAlignmentDetail(scratch, master, exposure, width, height, interpolation, 0.0f,
                                      0.0f, 0.9f, 10, before, after, reference);
}

} // extern "C"
