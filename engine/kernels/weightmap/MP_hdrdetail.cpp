// Detail-removal weights: the exposures of a series are compared with each
// other at every pixel through box means around it, and the weight maps
// give each exposure 65535 where it agrees with the others (or holds the
// chosen extreme) and 0 elsewhere; the reveal driver does the opposite.
#include "kernels/weightmap/MP_hdrweights.h"

#include <climits>
#include <cstring>

namespace {

constexpr int kMaxCount = 3;
constexpr int kMaxRadius = 51; // larger boxes overflow the 32-bit brightness sums

inline const MP_HDRDetailVars &varsOf(const TaskFuncParams &p)
{
    return *static_cast<const MP_HDRDetailVars *>(p.vars);
}

// ===========================================================================
// Box measures
// ===========================================================================
//
// Per exposure k and column x, the sum over the rows y - r .. y + r (edges
// repeated) of a per-pixel quantity, kept running down the task's rows;
// along a row, a running sum over 2r + 1 column sums (edges repeated).

struct BoxRows {
    const MP_HDRDetailVars &v;
    int width, height, radius, count;
    int *columns; // count x width running column sums
    BoxRows(const MP_HDRDetailVars &vars, int *buffer)
        : v(vars), width(vars.data->sizex), height(vars.data->sizey), radius(vars.radius), count(vars.count),
          columns(buffer)
    {
    }

    int rowClamp(int y) const { return std::clamp(y, 0, height - 1); }

    // q(px) of every pixel of exposure k's row y added (sign +1) or taken
    // (sign -1) from the column sums.
    template <class Q> void addRow(int k, int y, int sign, Q q)
    {
        const uint16_t *row = v.data->source[k] + (size_t)rowClamp(y) * (size_t)width * 3;
        int *col = columns + (size_t)k * (size_t)width;
        for (int x = 0; x < width; ++x)
            col[x] += sign * q(row + 3 * x);
    }

    // Column sums of the rows y - r .. y + r.
    template <class Q> void start(int y, Q q)
    {
        std::fill(columns, columns + (size_t)count * (size_t)width, 0);
        for (int k = 0; k < count; ++k)
            for (int yy = y - radius; yy <= y + radius; ++yy)
                addRow(k, yy, 1, q);
    }

    // From row y to row y + 1.
    template <class Q> void advance(int y, Q q)
    {
        for (int k = 0; k < count; ++k) {
            addRow(k, y + radius + 1, 1, q);
            addRow(k, y - radius, -1, q);
        }
    }

    // out[x] = f(sum over the 2r + 1 column sums around x) for exposure k.
    template <class F> void rowSums(int k, int *out, F f) const
    {
        const int *col = columns + (size_t)k * (size_t)width;
        auto at = [&](int x) { return col[std::clamp(x, 0, width - 1)]; };
        int sum = 0;
        for (int x = -radius; x <= radius; ++x)
            sum += at(x);
        for (int x = 0; x < width; ++x) {
            out[x] = f(sum);
            sum += at(x + radius + 1) - at(x - radius);
        }
    }
};

// Per-pixel quantities.
inline int brightnessOf(const uint16_t *px) { return (int)px[0] + (int)px[1] + (int)px[2]; }
inline int saturationOf(const uint16_t *px)
{
    const int hi = std::max(px[0], std::max(px[1], px[2])), lo = std::min(px[0], std::min(px[1], px[2]));
    return hi == 0 ? 0 : (hi - lo) * 16383 / hi;
}

inline int table(int index) { return MP_itemp_table[index]; }

// Runs one value per exposure and pixel through the rows of a task:
// values(box, y, out) fills out[k * width + x]; decide(y, x, value(k))
// writes the weights of pixel (x, y).
template <class Quantity, class Decide>
void boxPass(const TaskFuncParams &p, Quantity q, int divisorFactor, Decide decide)
{
    const MP_HDRDetailVars &v = varsOf(p);
    int *buffer = v.buffers[p.part];
    const int width = v.data->sizex;
    BoxRows box(v, buffer);
    int *values = buffer + (size_t)v.count * (size_t)width;
    const int side = 2 * v.radius + 1;
    const int divisor = divisorFactor * side * side;
    box.start(p.starty, q);
    for (int y = p.starty; y < p.endy; ++y) {
        for (int k = 0; k < v.count; ++k)
            box.rowSums(k, values + (size_t)k * width, [&](int sum) { return table(sum / divisor); });
        for (int x = 0; x < width; ++x) {
            int value[kMaxCount];
            for (int k = 0; k < v.count; ++k)
                value[k] = values[(size_t)k * width + x];
            decide(v, (size_t)y * (size_t)width + (size_t)x, value);
        }
        if (y + 1 < p.endy)
            box.advance(y, q);
    }
}

template <class Decide> void brightnessPass(const TaskFuncParams &p, Decide decide)
{
    boxPass(p, brightnessOf, 3, decide);
}

inline void setWeight(const MP_HDRDetailVars &v, int k, size_t i, uint16_t w) { v.data->weightmap[k][i] = w; }

// ===========================================================================
// Orders and the consensus run
// ===========================================================================

// Exposures by ascending value, equal values with the higher number first.
inline void mergeOrder(const int *value, int count, int *keys, int *exposure)
{
    for (int j = 0; j < count; ++j) {
        exposure[j] = count - 1 - j;
        keys[j] = value[exposure[j]];
    }
    MP_insertionSort(keys, exposure, 0, count);
}

struct Run {
    int first = 0;
    int length = 1;
};

// The longest run of consecutive elements (in the given order) whose
// components each spread less than the limit; a tie in length goes to the
// run with the smaller key spread. While the best run is shorter than 2 the
// limit widens by 208 x tolerance, up to `tolerance` attempts.
Run consensusRun(const int (*comp)[4], int count, int components, int tolerance)
{
    Run best;
    if (count <= 1)
        return best;
    int limit = tolerance * 208;
    for (int attempt = 1;; ++attempt) {
        Run current;
        int lo[4], hi[4];
        for (int c = 0; c < components; ++c)
            lo[c] = hi[c] = comp[0][c];
        best = Run();
        int bestSpread = 0;
        for (int pos = 1; pos < count; ++pos) {
            bool joins = true;
            for (int c = 0; c < components && joins; ++c) {
                lo[c] = std::min(lo[c], comp[pos][c]);
                hi[c] = std::max(hi[c], comp[pos][c]);
                joins = hi[c] - lo[c] < limit;
            }
            if (!joins) {
                current = Run{pos, 1};
                for (int c = 0; c < components; ++c)
                    lo[c] = hi[c] = comp[pos][c];
                continue;
            }
            ++current.length;
            const int spread = hi[0] - lo[0];
            if (current.length > best.length || (current.length == best.length && spread < bestSpread)) {
                best = current;
                bestSpread = spread;
            }
        }
        if (best.length >= 2 || attempt >= tolerance)
            return best;
        limit += tolerance * 208;
    }
}

// A one-component run over values in merge order: its members get 65535.
inline void markRun(const MP_HDRDetailVars &v, const int *keys, const int *exposure, int count, bool *member)
{
    int comp[kMaxCount][4];
    for (int j = 0; j < count; ++j)
        comp[j][0] = keys[j];
    const Run run = consensusRun(comp, count, 1, v.tolerance);
    for (int j = 0; j < count; ++j)
        member[j] = false;
    for (int j = run.first; j < run.first + run.length; ++j)
        member[exposure[j]] = true;
}

// The reveal weight of a key v outside the run lo..hi: (d x d) / 256 with d
// the distance in steps of 16 (rounded down below the run). 65536, the
// weight of a key more than 65520 below the run, is kept at 65535.
inline uint16_t revealWeight(int v, int lo, int hi)
{
    int d = 0;
    if (v < lo)
        d = (v - lo) >> 4;
    else if (v > hi)
        d = (v - hi) / 16;
    return (uint16_t)std::min((d * d) >> 8, 65535);
}

// Gives the exposures outside the consensus run of the sorted keys their
// reveal weights; the run's members keep 0.
template <class Exposure>
void revealOutsideRun(const MP_HDRDetailVars &v, size_t i, const int (*comp)[4], int components, const int *keys,
                      Exposure exposureAt)
{
    const Run run = consensusRun(comp, v.count, components, v.tolerance);
    const int lo = keys[run.first], hi = keys[run.first + run.length - 1];
    for (int j = 0; j < v.count; ++j)
        if (j < run.first || j >= run.first + run.length)
            setWeight(v, (int)exposureAt(j), i, revealWeight(keys[j], lo, hi));
}

} // namespace

// ===========================================================================
// Pass tasks
// ===========================================================================

extern "C" {

void MP_TaskPre_calcDetailCompressionTable(TaskFuncParams p)
{
    const float compression = varsOf(p).compression;
    const float c = 1.0f / 65535.0f;
    const float pi = 3.14159265358979323846f;
    for (int i = p.starty; i < p.endy; ++i) {
        const float h = -1.7f * compression;
        const float S = 0.5f + 0.5f * sinf((2.0f * (float)i * c - 1.0f) * pi * 0.5f);
        const float v = h * S + (float)i * (1.0f - h) * c;
        MP_itemp_table[i] = (int)(65535.0f * MP_clamp(v, 0.0f, 1.0f));
    }
}

void MP_calcDetailCompressionTable(float compression)
{
    MP_HDRDetailVars v;
    v.compression = compression;
    TaskFuncParams t{};
    t.starty = 0;
    t.endy = 65536;
    t.vars = &v;
    C_AddTask(MP_TaskPre_calcDetailCompressionTable, t);
    C_WaitTasks();
}

void MP_TaskErode_calcPixelHDRDetailMedian(TaskFuncParams p)
{
    const MP_HDRDetailVars &v = varsOf(p);
    const int w = v.data->sizex, h = v.data->sizey;
    for (int y = p.starty; y < p.endy; ++y) {
        const uint16_t *rows[3] = {v.erodeSource + (size_t)std::max(y - 1, 0) * w, v.erodeSource + (size_t)y * w,
                                   v.erodeSource + (size_t)std::min(y + 1, h - 1) * w};
        uint16_t *out = v.erodeDest + (size_t)y * w;
        for (int x = 0; x < w; ++x) {
            const int l = std::max(x - 1, 0), r = std::min(x + 1, w - 1);
            int sum = 0;
            for (const uint16_t *row : rows)
                sum += row[l] + row[x] + row[r];
            out[x] = sum >= 5 * 65535 ? 65535 : 0;
        }
    }
}

void MP_Task_calcPixelHDRDetailCreateSaturationMaximum(TaskFuncParams p)
{
    boxPass(p, saturationOf, 3, [](const MP_HDRDetailVars &v, size_t i, const int *value) {
        int keys[kMaxCount], exposure[kMaxCount];
        mergeOrder(value, v.count, keys, exposure);
        setWeight(v, exposure[v.count - 1], i, 65535);
    });
}

void MP_Task_calcPixelHDRDetailCreateBright(TaskFuncParams p)
{
    brightnessPass(p, [](const MP_HDRDetailVars &v, size_t i, const int *value) {
        int best = 0, k = 0;
        for (int e = 0; e < v.count; ++e)
            if (value[e] > best)
                best = value[e], k = e;
        setWeight(v, k, i, 65535);
    });
}

void MP_Task_calcPixelHDRDetailCreateDark(TaskFuncParams p)
{
    brightnessPass(p, [](const MP_HDRDetailVars &v, size_t i, const int *value) {
        int best = INT_MAX, k = 0;
        for (int e = 0; e < v.count; ++e)
            if (value[e] < best)
                best = value[e], k = e;
        setWeight(v, k, i, 65535);
    });
}

void MP_Task_calcPixelHDRDetailSimpleMedian(TaskFuncParams p)
{
    brightnessPass(p, [](const MP_HDRDetailVars &v, size_t i, const int *value) {
        int keys[kMaxCount], exposure[kMaxCount];
        mergeOrder(value, v.count, keys, exposure);
        setWeight(v, exposure[v.count / 2], i, 65535);
    });
}

void MP_Task_calcPixelHDRDetailSigma(TaskFuncParams p)
{
    brightnessPass(p, [](const MP_HDRDetailVars &v, size_t i, const int *value) {
        float t[kMaxCount];
        float mu = 0.0f;
        for (int k = 0; k < v.count; ++k) {
            t[k] = (float)value[k] / 65535.0f / 3.0f;
            mu += t[k];
        }
        mu = mu / (float)v.count;
        float var = 0.0f;
        for (int k = 0; k < v.count; ++k)
            var += (t[k] - mu) * (t[k] - mu);
        const float limit = sqrtf(var / (float)v.count) * (1.8f * v.strength + 0.1f);
        for (int k = 0; k < v.count; ++k) {
            const float d = fabsf(t[k] - mu);
            if (d < limit)
                setWeight(v, k, i, (uint16_t)(int)((1.0f - d) * 65535.0f));
        }
    });
}

void MP_Task_calcPixelHDRDetailLumBubble(TaskFuncParams p)
{
    brightnessPass(p, [](const MP_HDRDetailVars &v, size_t i, const int *value) {
        const int limit = (v.tolerance * 208) >> 1;
        int partners[kMaxCount] = {0, 0, 0};
        for (int a = 0; a < v.count; ++a)
            for (int b = a + 1; b < v.count; ++b)
                if (std::abs(value[a] - value[b]) < limit)
                    ++partners[a], ++partners[b];
        const int most = *std::max_element(partners, partners + v.count);
        for (int k = 0; k < v.count; ++k)
            if (partners[k] == most)
                setWeight(v, k, i, 65535);
    });
}

void MP_Task_calcPixelHDRDetailMedian(TaskFuncParams p)
{
    brightnessPass(p, [](const MP_HDRDetailVars &v, size_t i, const int *value) {
        int keys[kMaxCount], exposure[kMaxCount];
        bool member[kMaxCount];
        mergeOrder(value, v.count, keys, exposure);
        markRun(v, keys, exposure, v.count, member);
        for (int k = 0; k < v.count; ++k)
            if (member[k])
                setWeight(v, k, i, 65535);
    });
}

void MP_Task_calcPixelHDRDetailRevealLum(TaskFuncParams p)
{
    brightnessPass(p, [](const MP_HDRDetailVars &v, size_t i, const int *value) {
        int keys[kMaxCount], exposure[kMaxCount];
        for (int k = 0; k < v.count; ++k)
            keys[k] = value[k], exposure[k] = k;
        MP_quickSortInsertion(keys, exposure, 0, v.count - 1);
        int comp[kMaxCount][4];
        for (int j = 0; j < v.count; ++j)
            comp[j][0] = keys[j];
        revealOutsideRun(v, i, comp, 1, keys, [&](int j) { return exposure[j]; });
    });
}

} // extern "C"

namespace {

// Channel means of all three channels: three blocks of column sums, three
// of the row's box sums and (withKey) one of the brightness keys; calls
// decide(v, i, C, key) with C[k][c] = table[sum / (2r + 1)^2] and key[k] =
// table[(sum of the three sums) / (3 (2r + 1)^2)].
template <bool withKey, class Decide> void channelPass(const TaskFuncParams &p, Decide decide)
{
    const MP_HDRDetailVars &v = varsOf(p);
    const int width = v.data->sizex;
    const size_t block = (size_t)v.count * (size_t)width;
    int *buffer = v.buffers[p.part];
    BoxRows box[3] = {BoxRows(v, buffer), BoxRows(v, buffer + block), BoxRows(v, buffer + 2 * block)};
    int *sums = buffer + 3 * block;
    int *keys = buffer + 6 * block;
    const int side = 2 * v.radius + 1;
    const int divisor = side * side;
    auto channel = [](int c) { return [c](const uint16_t *px) { return (int)px[c]; }; };
    for (int c = 0; c < 3; ++c)
        box[c].start(p.starty, channel(c));
    for (int y = p.starty; y < p.endy; ++y) {
        for (int c = 0; c < 3; ++c)
            for (int k = 0; k < v.count; ++k)
                box[c].rowSums(k, sums + c * block + (size_t)k * width, [](int s) { return s; });
        if (withKey)
            for (size_t j = 0; j < block; ++j)
                keys[j] = table((sums[j] + sums[block + j] + sums[2 * block + j]) / (3 * divisor));
        for (int x = 0; x < width; ++x) {
            int C[kMaxCount][3];
            int key[kMaxCount] = {0, 0, 0};
            for (int k = 0; k < v.count; ++k) {
                const size_t j = (size_t)k * width + x;
                for (int c = 0; c < 3; ++c)
                    C[k][c] = table(sums[c * block + j] / divisor);
                if (withKey)
                    key[k] = keys[j];
            }
            decide(v, (size_t)y * (size_t)width + (size_t)x, C, key);
        }
        if (y + 1 < p.endy)
            for (int c = 0; c < 3; ++c)
                box[c].advance(y, channel(c));
    }
}

} // namespace

extern "C" {

void MP_Task_calcPixelHDRDetailMultiMedian(TaskFuncParams p)
{
    channelPass<false>(p, [](const MP_HDRDetailVars &v, size_t i, const int (*C)[3], const int *) {
        int channels[kMaxCount] = {0, 0, 0};
        for (int c = 0; c < 3; ++c) {
            int value[kMaxCount], keys[kMaxCount], exposure[kMaxCount];
            bool member[kMaxCount];
            for (int k = 0; k < v.count; ++k)
                value[k] = C[k][c];
            mergeOrder(value, v.count, keys, exposure);
            markRun(v, keys, exposure, v.count, member);
            for (int k = 0; k < v.count; ++k)
                channels[k] += member[k];
        }
        for (int k = 0; k < v.count; ++k)
            setWeight(v, k, i, channels[k] == 3 ? 65535 : 0);
    });
}

void MP_Task_calcPixelHDRDetailRGBMedian(TaskFuncParams p)
{
    channelPass<true>(p, [](const MP_HDRDetailVars &v, size_t i, const int (*C)[3], const int *key) {
        int keys[kMaxCount], r[kMaxCount], g[kMaxCount], b[kMaxCount];
        unsigned int exposure[kMaxCount];
        for (int k = 0; k < v.count; ++k) {
            keys[k] = key[k];
            r[k] = C[k][0], g[k] = C[k][1], b[k] = C[k][2];
            exposure[k] = (unsigned int)k;
        }
        MP_quickSortInsertionRGB(keys, r, g, b, exposure, 0, v.count - 1);
        int comp[kMaxCount][4];
        for (int j = 0; j < v.count; ++j)
            comp[j][0] = keys[j], comp[j][1] = r[j], comp[j][2] = g[j], comp[j][3] = b[j];
        const Run run = consensusRun(comp, v.count, 4, v.tolerance);
        for (int j = run.first; j < run.first + run.length; ++j)
            setWeight(v, (int)exposure[j], i, 65535);
    });
}

// Per row: for every exposure and column the sums over the rows y - r ..
// y + r of R + G + B and of each channel; per pixel the window clipped at
// the left and right edges.
void MP_Task_calcPixelHDRDetailRevealRGB(TaskFuncParams p)
{
    const MP_HDRDetailVars &v = varsOf(p);
    const int width = v.data->sizex, height = v.data->sizey, r = v.radius;
    const size_t block = (size_t)v.count * (size_t)width;
    int *S = v.buffers[p.part];
    for (int y = p.starty; y < p.endy; ++y) {
        std::fill(S, S + 4 * block, 0);
        for (int k = 0; k < v.count; ++k)
            for (int yy = y - r; yy <= y + r; ++yy) {
                const uint16_t *row = v.data->source[k] + (size_t)std::clamp(yy, 0, height - 1) * width * 3;
                int *s = S + (size_t)k * width;
                for (int x = 0; x < width; ++x) {
                    const uint16_t *px = row + 3 * x;
                    s[x] += brightnessOf(px);
                    for (int c = 0; c < 3; ++c)
                        s[(c + 1) * block + x] += px[c];
                }
            }
        for (int x = 0; x < width; ++x) {
            const int x0 = std::max(0, x - r), x1 = std::min(width - 1, x + r);
            const int N = (x1 - x0 + 1) * (2 * r + 1);
            int keys[kMaxCount], m[3][kMaxCount];
            unsigned int exposure[kMaxCount];
            for (int k = 0; k < v.count; ++k) {
                int sum[4] = {0, 0, 0, 0};
                for (int q = 0; q < 4; ++q) {
                    const int *s = S + q * block + (size_t)k * width;
                    for (int xx = x0; xx <= x1; ++xx)
                        sum[q] += s[xx];
                }
                keys[k] = sum[0] / (3 * N);
                for (int c = 0; c < 3; ++c)
                    m[c][k] = sum[c + 1] / N;
                exposure[k] = (unsigned int)k;
            }
            MP_quickSortRGB(keys, m[0], m[1], m[2], exposure, 0, v.count - 1);
            int comp[kMaxCount][4];
            for (int j = 0; j < v.count; ++j)
                comp[j][0] = keys[j], comp[j][1] = m[0][j], comp[j][2] = m[1][j], comp[j][3] = m[2][j];
            revealOutsideRun(v, (size_t)y * width + x, comp, 4, keys, [&](int j) { return exposure[j]; });
        }
    }
}

} // extern "C"

// ===========================================================================
// Drivers
// ===========================================================================

namespace {

struct Pass {
    MP_TaskFunc task;
    int factor;   // band factor of the main pass
    int buffers;  // integer buffers of count x width entries per task
    bool majority;
};

struct BandProgress {
    int category;
    float start, span;
    int bands;
};

void reportBand(int band, void *context)
{
    const BandProgress &p = *static_cast<const BandProgress *>(context);
    C_AddMessage((unsigned int)p.category, p.start + p.span * 0.7f * (float)(band + 1) / (float)p.bands);
}

// trunc(factor x height / (64 T)) bands, at least 2.
int bandCount(int factor, int height)
{
    const int nb = (int)((float)factor * (float)height / (float)(64 * MP_TaskCount()));
    return nb <= 1 ? 2 : nb;
}

int checkArguments(const MP_HDR_DATA *data, int radius, int count)
{
    if (!data)
        return -2;
    if (count < 1 || count > kMaxCount)
        return -1;
    for (int k = 0; k < count; ++k)
        if (!data->source[k] || !data->weightmap[k])
            return -2;
    if (data->sizex < 1 || data->sizey < 1)
        return -7;
    if (radius < 0 || radius > kMaxRadius || 2 * radius > data->sizex)
        return -1;
    return 0;
}

void freeBuffers(int **buffers, int n)
{
    if (!buffers)
        return;
    for (int t = 0; t < n; ++t)
        std::free(buffers[t]);
    std::free(buffers);
}

// `radius` majority passes on every map, through the scratch map and back.
void majorityFilter(MP_HDRDetailVars &v, uint16_t *scratch, const BandProgress &progress)
{
    const MP_HDR_DATA &d = *v.data;
    const size_t pixels = (size_t)d.sizex * (size_t)d.sizey;
    TaskFuncParams tmpl{};
    tmpl.endx = d.sizex;
    tmpl.vars = &v;
    for (int k = 0; k < v.count; ++k) {
        uint16_t *map = d.weightmap[k];
        for (int pass = 1; pass <= v.radius; ++pass) {
            v.erodeSource = pass % 2 ? map : scratch;
            v.erodeDest = pass % 2 ? scratch : map;
            MP_RunRowBandPieces(MP_TaskErode_calcPixelHDRDetailMedian, tmpl, d.sizey, bandCount(1, d.sizey), nullptr,
                                nullptr);
        }
        if (v.radius % 2)
            std::memcpy(map, scratch, pixels * sizeof(uint16_t));
        if (k % 8 == 0 || k == v.count - 1)
            C_AddMessage((unsigned int)progress.category,
                         progress.start + 0.7f * progress.span + 0.3f * progress.span * (float)(k + 1) / (float)v.count);
    }
}

int runDetail(const Pass &pass, MP_HDR_DATA *data, float strength, int tolerance, int radius, int count,
              float compression, int category, float start, float span)
{
    if (const int bad = checkArguments(data, radius, count))
        return bad;
    const int T = MP_TaskCount();
    const int width = data->sizex, height = data->sizey;
    const size_t pixels = (size_t)width * (size_t)height;
    uint16_t *scratch = pass.majority ? static_cast<uint16_t *>(MP_UpdateBuffer(pixels * sizeof(uint16_t))) : nullptr;

    // Every task's buffers are had before anything is written.
    const size_t perTask = (size_t)pass.buffers * (size_t)count * (size_t)width;
    int **buffers = MP_HDRAlloc<int *>((size_t)T);
    if (!buffers)
        return -1;
    std::fill(buffers, buffers + T, nullptr);
    for (int t = 0; t < T; ++t)
        if (!(buffers[t] = MP_HDRAlloc<int>(perTask))) {
            freeBuffers(buffers, T);
            return -1;
        }

    MP_calcDetailCompressionTable(compression);
    for (int k = 0; k < count; ++k)
        std::fill(data->weightmap[k], data->weightmap[k] + pixels, (uint16_t)0);

    MP_HDRDetailVars v;
    v.data = data;
    v.strength = strength;
    v.tolerance = tolerance;
    v.radius = radius;
    v.count = count;
    v.compression = compression;
    v.buffers = buffers;
    TaskFuncParams tmpl{};
    tmpl.endx = width;
    tmpl.vars = &v;
    const BandProgress progress{category, start, span, bandCount(pass.factor, height)};
    MP_RunRowBandPieces(pass.task, tmpl, height, progress.bands, reportBand, const_cast<BandProgress *>(&progress));
    if (pass.majority && radius > 0 && scratch)
        majorityFilter(v, scratch, progress);
    freeBuffers(buffers, T);
    return 0;
}

} // namespace

extern "C" {

#define MP_DETAIL_DRIVER_A(Name, factor, buffers)                                                                  \
    int MP_calcPixelHDR##Name(MP_HDR_DATA *data, float strength, int radius, int count, float compression,         \
                              int category, float start, float span)                                              \
    {                                                                                                              \
        return runDetail(Pass{MP_Task_calcPixelHDR##Name, factor, buffers, true}, data, strength, 0, radius, count, \
                         compression, category, start, span);                                                      \
    }
#define MP_DETAIL_DRIVER_B(Name, factor, buffers, majority)                                                          \
    int MP_calcPixelHDR##Name(MP_HDR_DATA *data, int tolerance, int radius, int count, float compression,             \
                              int category, float start, float span)                                                \
    {                                                                                                                \
        return runDetail(Pass{MP_Task_calcPixelHDR##Name, factor, buffers, majority}, data, 0.0f, tolerance, radius, \
                         count, compression, category, start, span);                                                 \
    }

MP_DETAIL_DRIVER_A(DetailCreateSaturationMaximum, 1, 2)
MP_DETAIL_DRIVER_A(DetailCreateBright, 1, 2)
MP_DETAIL_DRIVER_A(DetailCreateDark, 1, 2)
MP_DETAIL_DRIVER_A(DetailSimpleMedian, 1, 2)
MP_DETAIL_DRIVER_A(DetailSigma, 1, 2)
MP_DETAIL_DRIVER_B(DetailMultiMedian, 2, 6, true)
MP_DETAIL_DRIVER_B(DetailLumBubble, 2, 2, true)
MP_DETAIL_DRIVER_B(DetailRGBMedian, 1, 7, true)
MP_DETAIL_DRIVER_B(DetailMedian, 1, 2, true)
MP_DETAIL_DRIVER_B(DetailRevealLum, 1, 2, false)

#undef MP_DETAIL_DRIVER_A
#undef MP_DETAIL_DRIVER_B

} // extern "C"
