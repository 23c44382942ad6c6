// The global alignment searches: zoom, rotation and shift of an exposure
// against the master's bitmap.
#include "MP_alignpass.h"
#include "MP_interpol.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>

using mp_align::centreAt;
using mp_align::centreOut;
using mp_align::inside;

namespace {

constexpr int kTableSide = 30000;
constexpr float kPi = 3.14159265358979f;

inline int sampleStep(int size, int rate) { return std::max(1, size / std::max(1, rate)); }

inline bool isImageCentre(float cx, float cy, int width, int height)
{
    return std::fabs(cx - (float)width * 0.5f) <= 0.001f && std::fabs(cy - (float)height * 0.5f) <= 0.001f;
}

inline unsigned short *pixel(unsigned short *image, int width, int x, int y)
{
    return image + ((size_t)y * (size_t)width + (size_t)x) * 3;
}
inline const unsigned short *pixel(const unsigned short *image, int width, int x, int y)
{
    return image + ((size_t)y * (size_t)width + (size_t)x) * 3;
}
inline void copyPixel(unsigned short *to, const unsigned short *from)
{
    to[0] = from[0];
    to[1] = from[1];
    to[2] = from[2];
}

// --- Zoom ----------------------------------------------------------------------

float zoomMeasureCounted(const unsigned char *reference, const unsigned char *bitmap, int width,
                         int height, float zoom, float cx, float cy, int colStep, int rowStep)
{
    int64_t counted = 0, matches = 0;
    for (int y = 0; y < height; y += rowStep) {
        const int sy = (int)(cy + ((float)y - cy) * zoom);
        if (!inside(sy, height))
            continue;
        for (int x = 0; x < width; x += colStep) {
            const int sx = (int)(cx + ((float)x - cx) * zoom);
            if (!inside(sx, width))
                continue;
            ++counted;
            matches += reference[(size_t)y * width + x] == bitmap[(size_t)sy * width + sx];
        }
    }
    return counted > 0 ? (float)matches / (float)counted : 0.0f;
}

// The zoom's source position of destination coordinate i of an axis.
struct ZoomAxis {
    float start, step; // source of coordinate i: start + i * step
};

// The working image of a zoom z about (cx, cy): row y takes source row
// y0 + (y1 - y0) * y / height, columns x0 + (x1 - x0) * x / width.
void zoomInto(const mp_align::Pass &pass, int interpolation, float x0, float y0, float x1, float y1)
{
    const int w = pass.width(), h = pass.height();
    const unsigned short *src = pass.exposure();
    unsigned short *work = pass.work();
    const ZoomAxis cols{x0, (x1 - x0) / (float)w};
    const bool spanLeaves = (int)x0 < 0 || (int)(cols.start + (float)(w - 1) * cols.step) > w - 1;
    for (int y = 0; y < h; ++y) {
        const float fy = y0 + (y1 - y0) * (float)y / (float)h;
        const int sy = (int)fy;
        if (!inside(sy, h))
            continue;
        unsigned short *out = work + (size_t)y * w * 3;
        if (interpolation < 1) {
            for (int x = 0; x < w; ++x) {
                const int sx = (int)(cols.start + (float)x * cols.step);
                if (inside(sx, w))
                    copyPixel(out + 3 * (size_t)x, pixel(src, w, sx, sy));
            }
        } else if (spanLeaves) {
            MP_lineclip2D16intAlignToUShort(w, h, src, out, cols.start, cols.step, fy);
        } else {
            MP_line2D16intAlignToUShort(w, h, src, out, cols.start, cols.step, fy);
        }
    }
}

// --- Rotation ------------------------------------------------------------------

struct Rotation {
    float cx, cy, c, s;
    Rotation(float angle, float centreX, float centreY)
        : cx(centreX), cy(centreY), c(std::cos(angle)), s(std::sin(angle))
    {
    }
    float x(float px, float py) const { return cx + (px - cx) * c - (py - cy) * s; }
    float y(float px, float py) const { return cy + (px - cx) * s + (py - cy) * c; }
};

// Coarse step of the rotation scan by the number of angle steps.
int coarseStep(int steps)
{
    if (steps <= 3)
        return 1;
    if (steps <= 15)
        return 2;
    if (steps <= 48)
        return 3;
    if (steps <= 120)
        return 4;
    return 5;
}

void rotateInto(const mp_align::Pass &pass, int interpolation, const Rotation &rot)
{
    const int w = pass.width(), h = pass.height();
    const unsigned short *src = pass.exposure();
    unsigned short *work = pass.work();
    const float maxX = (float)(w - 1), maxY = (float)(h - 1);
    for (int y = 0; y < h; ++y) {
        unsigned short *out = work + (size_t)y * w * 3;
        for (int x = 0; x < w; ++x) {
            const float fx = rot.x((float)x, (float)y), fy = rot.y((float)x, (float)y);
            const int sx = (int)fx, sy = (int)fy;
            if (!inside(sx, w) || !inside(sy, h))
                continue;
            if (interpolation < 1)
                copyPixel(out + 3 * (size_t)x, pixel(src, w, sx, sy));
            else
                MP_tex2D16intAlignToUShort(w, h, src, out + 3 * (size_t)x, MP_clamp(fx, 0.0f, maxX),
                                           MP_clamp(fy, 0.0f, maxY));
        }
    }
}

// --- Shift ---------------------------------------------------------------------

float shiftMeasure(const unsigned char *reference, const unsigned char *bitmap, int width, int height,
                   int dx, int dy, int colStep, int rowStep, float best)
{
    const int y0 = std::max(0, -dy), y1 = std::min(height, height - dy);
    const int x0 = std::max(0, -dx), x1 = std::min(width, width - dx);
    if (y1 <= y0 || x1 <= x0)
        return 0.0f;
    const int64_t perRow = (x1 - x0 + colStep - 1) / colStep;
    const int64_t rows = (y1 - y0 + rowStep - 1) / rowStep;
    const int64_t positions = perRow * rows;
    const int64_t need = (int64_t)((float)positions * best);
    int64_t matches = 0, rowsDone = 0;
    for (int y = y0; y < y1; y += rowStep) {
        const unsigned char *r = reference + (size_t)y * width;
        const unsigned char *b = bitmap + (size_t)(y + dy) * width + dx;
        for (int x = x0; x < x1; x += colStep)
            matches += r[x] == b[x];
        ++rowsDone;
        if (matches + (rows - rowsDone) * perRow < need)
            break;
    }
    return (float)matches / (float)positions;
}

} // namespace

extern "C" {

float MP_buildAlignmentZoomSingle(int *table, const unsigned char *reference,
                                  const unsigned char *bitmap, int width, int height, float zoom,
                                  float cx, float cy, float best)
{
    if (!reference || !bitmap || width <= 0 || height <= 0)
        return 0.0f;
    const int rate = isImageCentre(cx, cy, width, height) ? MP_align_zoom_abtastrateC
                                                          : MP_align_zoom_abtastrate;
    const int colStep = sampleStep(width, rate), rowStep = sampleStep(height, rate);
    if (!table || width >= kTableSide || height >= kTableSide)
        return zoomMeasureCounted(reference, bitmap, width, height, zoom, cx, cy, colStep, rowStep);

    // Source column and row of every sampled position, -1 outside the
    // exposure; only the positions inside count.
    int *colSrc = table, *rowSrc = table + kTableSide;
    int nc = 0, nr = 0, sampledCols = 0, sampledRows = 0;
    for (int x = 0; x < width; x += colStep) {
        const int sx = (int)(cx + ((float)x - cx) * zoom);
        colSrc[sampledCols++] = inside(sx, width) ? sx : -1;
        nc += inside(sx, width);
    }
    for (int y = 0; y < height; y += rowStep) {
        const int sy = (int)(cy + ((float)y - cy) * zoom);
        rowSrc[sampledRows++] = inside(sy, height) ? sy : -1;
        nr += inside(sy, height);
    }
    const int64_t total = (int64_t)nc * nr;
    if (total == 0)
        return 0.0f;
    const int64_t allowed = (int64_t)((1.0f - best) * (float)total);
    int64_t matches = 0, mismatches = 0;
    for (int j = 0; j < sampledRows; ++j) {
        if (rowSrc[j] < 0)
            continue;
        const unsigned char *r = reference + (size_t)j * rowStep * width;
        const unsigned char *b = bitmap + (size_t)rowSrc[j] * width;
        int64_t m = 0;
        for (int i = 0; i < sampledCols; ++i)
            m += colSrc[i] >= 0 && r[(size_t)i * colStep] == b[colSrc[i]];
        matches += m;
        mismatches += nc - m;
        if (mismatches > allowed)
            break;
    }
    return (float)matches / (float)total;
}

float MP_buildAlignmentRotateSingle(const unsigned char *reference, const unsigned char *bitmap,
                                    int width, int height, float angle, float cx, float cy,
                                    float best)
{
    if (!reference || !bitmap || width <= 0 || height <= 0)
        return 0.0f;
    const int rate = isImageCentre(cx, cy, width, height) ? MP_align_rotate_abtastrateC
                                                          : MP_align_rotate_abtastrate;
    const int colStep = sampleStep(width, rate), rowStep = sampleStep(height, rate);
    const int64_t nominal = std::max<int64_t>(1, (int64_t)height * (width / colStep) / rowStep);
    const int64_t perRow = (width + colStep - 1) / colStep;
    const int64_t rows = (height + rowStep - 1) / rowStep;
    const int64_t need = best > 0.0f ? (int64_t)((float)nominal * best) : 0;
    const Rotation rot(angle, cx, cy);
    int64_t matches = 0, rowsDone = 0;
    for (int y = 0; y < height; y += rowStep) {
        const unsigned char *r = reference + (size_t)y * width;
        const float fy = (float)y;
        for (int x = 0; x < width; x += colStep) {
            const int sx = (int)rot.x((float)x, fy), sy = (int)rot.y((float)x, fy);
            if (inside(sx, width) && inside(sy, height))
                matches += r[x] == bitmap[(size_t)sy * width + sx];
        }
        ++rowsDone;
        if (best > 0.0f && matches + (rows - rowsDone) * perRow < need)
            break;
    }
    return (float)matches / (float)nominal;
}

int MP_UI_buildAlignmentZoom(int, void *scratch, const unsigned short *master,
                             unsigned short *exposure, int width, int height, int interpolation,
                             float *before, float *after, int *left, int *top, int *right,
                             int *bottom, const unsigned char *reference)
{
    const double start = MP_UI_GetActualTime();
    mp_align::Pass pass;
    int result = pass.begin(scratch, master, exposure, width, height, reference, false, before);
    if (result == MP_ALIGN_NO_IMAGE)
        return result;
    float shownAfter = after ? *after : 0.0f;
    mp_series::Buffer<int> table;
    if (result == 0) {
        table = mp_series::allocate<int>(MP_ALIGN_ZOOM_TABLE_SIZE);
        if (!table)
            result = MP_ALIGN_NO_REFERENCE_OR_MEMORY;
    }
    if (result == 0) {
        const unsigned char *ref = pass.reference(), *bm = pass.bitmap();
        const int m = MP_align_zoom_centersteps, n = std::max(1, MP_align_zoom_steps);
        const float percent = MP_align_zoom_percent;
        float cxBest = (float)width * 0.5f, cyBest = (float)height * 0.5f, zBest = 1.0f;
        float best = MP_buildAlignmentZoomSingle(table.get(), ref, bm, width, height, 1.0f, cxBest,
                                                 cyBest, 0.0f);
        for (int u = 0; u <= 2 * m; ++u) {
            const float cy = centreAt(u, m, height);
            for (int v = 0; v <= 2 * m; ++v) {
                const float cx = centreAt(v, m, width);
                for (int k = 1; k <= 2 * n; ++k) {
                    const float z = 1.0f - (float)centreOut(k) * percent / (float)n;
                    const float c = MP_buildAlignmentZoomSingle(table.get(), ref, bm, width, height,
                                                                z, cx, cy, best);
                    if (c > best) {
                        best = c;
                        zBest = z;
                        cxBest = cx;
                        cyBest = cy;
                    }
                }
            }
        }
        const float z0 = zBest;
        for (int k = 1; k <= 2 * n - 2; ++k) {
            const float z = z0 - (float)centreOut(k) * percent / (float)n / (float)n;
            const float c = MP_buildAlignmentZoomSingle(table.get(), ref, bm, width, height, z,
                                                        cxBest, cyBest, best);
            if (c > best) {
                best = c;
                zBest = z;
            }
        }

        if (std::fabs(zBest - 1.0f) <= 0.0001f) {
            result = MP_ALIGN_NO_TRANSFORM;
        } else {
            const float x0 = cxBest - cxBest * zBest, y0 = cyBest - cyBest * zBest;
            const float x1 = cxBest + ((float)width - cxBest) * zBest;
            const float y1 = cyBest + ((float)height - cyBest) * zBest;
            pass.copyExposureToWork();
            zoomInto(pass, interpolation, x0, y0, x1, y1);
            shownAfter = pass.measureWork(after);
            result = pass.finish(shownAfter);
            if (result == 0 && zBest > 1.0f)
                mp_align::setRectangle(left, top, right, bottom, (int)(-x0), (int)(-y0),
                                       width - (int)(x1 - (float)width),
                                       height - (int)(y1 - (float)height));
        }
    }
    mp_align::printPassLine("AlignZoom   ", pass.before(), shownAfter, start);
    return result;
}

int MP_UI_buildAlignmentRotate(int, void *scratch, const unsigned short *master,
                               unsigned short *exposure, int width, int height, int interpolation,
                               float *before, float *after, int *left, int *top, int *right,
                               int *bottom, const unsigned char *reference)
{
    const double start = MP_UI_GetActualTime();
    mp_align::Pass pass;
    int result = pass.begin(scratch, master, exposure, width, height, reference, false, before);
    if (result == MP_ALIGN_NO_IMAGE)
        return result;
    float shownAfter = after ? *after : 0.0f;
    if (result == 0) {
        const unsigned char *ref = pass.reference(), *bm = pass.bitmap();
        const int N = std::max(1, MP_align_rotate_anglesteps), c = coarseStep(N);
        const int m = MP_align_rotate_centersteps;
        const float maxAngle = MP_align_rotate_maxangle;
        auto angleOf = [&](int i) {
            const float t = (float)i / (float)N;
            return t * t * maxAngle / 180.0f * kPi;
        };
        float cxBest = (float)width * 0.5f, cyBest = (float)height * 0.5f, aBest = 0.0f;
        const float r0 = MP_buildAlignmentRotateSingle(ref, bm, width, height, 0.0f, cxBest, cyBest, 0.0f);
        float best = r0;
        for (int u = 0; u <= 2 * m; ++u) {
            const float cy = centreAt(u, m, height);
            for (int v = 0; v <= 2 * m; ++v) {
                const float cx = centreAt(v, m, width);
                auto tryAngle = [&](float a) {
                    const float value = MP_buildAlignmentRotateSingle(ref, bm, width, height, a, cx, cy, best);
                    if (value > best) {
                        best = value;
                        aBest = a;
                        cxBest = cx;
                        cyBest = cy;
                    }
                    return value;
                };
                for (const float sign : {-1.0f, 1.0f}) {
                    // Coarse scan with a stop after a steady decline.
                    float scanRef = r0, previous = r0;
                    int e = 0, drops = 0;
                    for (int i = c; i <= N; i += c) {
                        const float value = tryAngle(sign * angleOf(i));
                        if (value > scanRef) {
                            e = i;
                            scanRef = best;
                        }
                        drops = value < previous ? drops + 1 : 0;
                        previous = value;
                        if (drops >= 3 && value < 0.95f * r0)
                            break;
                    }
                    // Fine scan around the scan's improving step.
                    for (int i = std::max(1, e - c + 1); i <= std::min(N, e + c - 1); ++i)
                        if (i % c != 0)
                            tryAngle(sign * angleOf(i));
                }
            }
        }

        if (std::fabs(aBest) * 180.0f / kPi < 0.0001f) {
            result = MP_ALIGN_NO_TRANSFORM;
        } else {
            const Rotation rot(aBest, cxBest, cyBest);
            pass.copyExposureToWork();
            rotateInto(pass, interpolation, rot);
            shownAfter = pass.measureWork(after);
            result = pass.finish(shownAfter);
            if (result == 0) {
                const float W = (float)width, H = (float)height;
                mp_align::setRectangle(left, top, right, bottom,
                                       std::max(0, (int)std::max(rot.x(0.0f, 0.0f), rot.x(0.0f, H))),
                                       std::max(0, (int)std::max(rot.y(0.0f, 0.0f), rot.y(W, 0.0f))),
                                       std::min(width, (int)std::min(rot.x(W, 0.0f), rot.x(W, H))),
                                       std::min(height, (int)std::min(rot.y(0.0f, H), rot.y(W, H))));
            }
        }
    }
    mp_align::printPassLine("AlignRotate ", pass.before(), shownAfter, start);
    return result;
}

int MP_UI_buildAlignmentScroll(void *scratch, const unsigned short *master, unsigned short *exposure,
                               int width, int height, float *before, float radiusScale, float *after,
                               int *left, int *top, int *right, int *bottom,
                               const unsigned char *reference)
{
    const double start = MP_UI_GetActualTime();
    mp_align::Pass pass;
    int result = pass.begin(scratch, master, exposure, width, height, reference, true, before);
    if (result == MP_ALIGN_NO_IMAGE)
        return result;
    mp_align::setRectangle(left, top, right, bottom, 0, 0, width, height);
    float shownAfter = after ? *after : 0.0f;
    if (result == 0) {
        const unsigned char *ref = pass.reference(), *bm = pass.bitmap();
        const int R = std::max(0, (int)((float)(width + height) * 0.5f * MP_align_scroll_radius * radiusScale));
        const int colStep = sampleStep(width, MP_align_scroll_abtastrate);
        const int rowStep = sampleStep(height, MP_align_scroll_abtastrate);
        const int xStop = MP_align_scroll_equallinesx_stop / 2, yStop = MP_align_scroll_equallinesy_stop / 2;
        const float enough = MP_def_pic_percentil_for_equal;
        float best = 0.0f;
        int dxBest = 0, dyBest = 0;

        // The three phases of an axis: 0; -1, -2, ...; 1, 2, ... The body
        // answers whether the best changed; a phase ends after `stop`
        // fruitless steps in a row or once the best is good enough.
        auto phases = [&](int stop, auto body) {
            for (int phase = 0; phase < 3 && best < enough; ++phase) {
                const int first = phase == 0 ? 0 : 1, last = phase == 0 ? 0 : R;
                const int sign = phase == 1 ? -1 : 1;
                int fruitless = 0;
                for (int d = first; d <= last && best < enough; ++d) {
                    fruitless = body(sign * d) ? 0 : fruitless + 1;
                    if (fruitless >= stop)
                        break;
                }
            }
        };
        phases(yStop, [&](int dy) {
            bool changed = false;
            phases(xStop, [&](int dx) {
                const float value = shiftMeasure(ref, bm, width, height, dx, dy, colStep, rowStep, best);
                if (!(value > best))
                    return false;
                best = value;
                dxBest = dx;
                dyBest = dy;
                changed = true;
                return true;
            });
            return changed;
        });

        if (dxBest == 0 && dyBest == 0) {
            result = MP_ALIGN_NO_TRANSFORM;
        } else {
            const unsigned short *src = pass.exposure();
            unsigned short *work = pass.work();
            for (int y = 0; y < height; ++y) {
                const int sy = MP_iclamp(y + dyBest, 0, height - 1);
                unsigned short *out = work + (size_t)y * width * 3;
                for (int x = 0; x < width; ++x)
                    copyPixel(out + 3 * (size_t)x, pixel(src, width, MP_iclamp(x + dxBest, 0, width - 1), sy));
            }
            shownAfter = pass.measureWork(after);
            result = pass.finish(shownAfter);
            if (result == 0)
                mp_align::setRectangle(left, top, right, bottom, -dxBest, -dyBest, width - dxBest,
                                       height - dyBest);
        }
    }
    mp_align::printPassLine("AlignScroll ", pass.before(), shownAfter, start);
    return result;
}

} // extern "C"
