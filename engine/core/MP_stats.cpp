// Image statistics of working images.
#include "MP_stats.h"

#include "MP_colortemp.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>

namespace {

constexpr float kScale = 1.5259022e-5f; // 1/65535
constexpr float kFullWhite14 = 1073725440.0f; // 65535 x 16384

int pixels(float v)
{
    if (!(v > 0.0f))
        return 0;
    return v >= 2147483647.0f ? 2147483647 : (int)v;
}

struct Weights {
    float r, g, b;
};

Weights weights()
{
    Weights w;
    MP_UI_GetLuminanzConvRGB(&w.r, &w.g, &w.b);
    return w;
}

// 14-bit fixed-point luminance weights (sum about 16384).
struct Weights14 {
    int64_t r, g, b;
    explicit Weights14(const Weights &w)
        : r((int64_t)(16384.0f * w.r)), g((int64_t)(16384.0f * w.g)), b((int64_t)(16384.0f * w.b))
    {
    }
    int64_t operator()(const unsigned short *px) const { return g * px[1] + r * px[0] + b * px[2]; }
};

inline float clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

inline size_t gridCount(int w, int h) { return (size_t)((w + 3) / 4) * (size_t)((h + 3) / 4); }

inline const unsigned short *row(const unsigned short *img, int width, int y)
{
    return img + (size_t)y * width * 3;
}

// Sum of wr R + wg G + wb B over a row of more than 29,999 pixels, four
// pixels at a time in single precision.
float wideRowSum(const unsigned short *p, int width, const Weights &w)
{
    float total = 0.0f;
    int x = 0;
    for (; x + 4 <= width; x += 4, p += 12)
        total += (w.r * p[0] + w.g * p[1] + w.b * p[2]) + (w.r * p[3] + w.g * p[4] + w.b * p[5]) +
                 (w.r * p[6] + w.g * p[7] + w.b * p[8]) + (w.r * p[9] + w.g * p[10] + w.b * p[11]);
    for (; x < width; ++x, p += 3)
        total += w.r * p[0] + w.g * p[1] + w.b * p[2];
    return total;
}

// Channel sums of one row in integers (a row of up to 29,999 pixels cannot
// overflow 32 bits).
struct RowSums {
    uint32_t r = 0, g = 0, b = 0;
};
RowSums rowSums(const unsigned short *p, int width, int step)
{
    RowSums s;
    for (int x = 0; x < width; x += step, p += 3 * step) {
        s.r += p[0];
        s.g += p[1];
        s.b += p[2];
    }
    return s;
}

// Scan of the 14-bit luminances: the minimum over those that pass
// minFilter, the maximum over those that pass maxFilter.
template <typename MinFilter, typename MaxFilter>
void scanMinMax(const unsigned short *img, float *outMin, float *outMax, float width, float height,
                MinFilter minFilter, MaxFilter maxFilter)
{
    const int w = pixels(width), h = pixels(height);
    int64_t lo = 2147483647, hi = 0;
    if (img) {
        const Weights14 lum(weights());
        for (int y = 0; y < h; ++y) {
            const unsigned short *p = row(img, w, y);
            for (int x = 0; x < w; ++x, p += 3) {
                const int64_t l = lum(p);
                if (minFilter(l) && l < lo)
                    lo = l;
                if (maxFilter(l) && l > hi)
                    hi = l;
            }
        }
    }
    if (outMin)
        *outMin = (float)lo / kFullWhite14;
    if (outMax)
        *outMax = (float)hi / kFullWhite14;
}

// Extreme single-precision luminance of a float RGB buffer: the start value
// is replaced by every luminance that beats it.
template <typename Beats>
float floatLuminanceExtreme(const float *rgb, float width, float height, float start, Beats beats)
{
    const size_t n = (size_t)pixels(width) * (size_t)pixels(height);
    const Weights w = weights();
    float m = start;
    if (rgb)
        for (size_t i = 0; i < n; ++i) {
            const float l = w.r * rgb[i * 3] + w.g * rgb[i * 3 + 1] + w.b * rgb[i * 3 + 2];
            m = beats(l, m) ? l : m;
        }
    return m;
}

// --- threaded passes -------------------------------------------------------

// Pass variables of the threaded measurements. Each band writes its sums
// into the slot of its first row; the other slots stay 0, so adding all
// slots in order adds the band sums in order.
struct LuminanceVars {
    const unsigned short *image;
    int width;
    Weights w;
    float *slots; // one per row
};

struct WeightVars {
    const unsigned short *image;
    int width;
    float *sr, *sg, *sb, *sw; // one per row each
};

// Accumulation step of the luminance weights: mid-greys count most, black
// and white not at all.
inline void addWeighted(const unsigned short *p, float &sr, float &sg, float &sb, float &sw)
{
    const float r = p[0] * kScale, g = p[1] * kScale, b = p[2] * kScale;
    const float wt = 1.5f - std::fabs(r + g + b - 1.5f);
    sr += wt * r;
    sg += wt * g;
    sb += wt * b;
    sw += wt;
}

void storeWeightsFromSums(float sr, float sg, float sb, float sw)
{
    float R = sr, G = sg, B = sb;
    if (sw > 0.0f) {
        R = sr / sw;
        G = sg / sw;
        B = sb / sw;
    }
    const float s = std::fmax(0.001f, R + G + B);
    float r = R / s, g = G / s, b = B / s;
    for (int i = 0; i < 100 && r > 0.2f && g > 0.2f && b > 0.2f; ++i) {
        r = powf(r, 1.01f);
        g = powf(g, 1.01f);
        b = powf(b, 1.01f);
        const float t = std::fmax(0.001f, r + g + b);
        r /= t;
        g /= t;
        b /= t;
    }
    const float h = r + g + b;
    if (h > 1.0f) {
        r /= h;
        g /= h;
        b /= h;
    }
    const float sum = r + g + b;
    if (sum > 0.95f && sum <= 1.0f)
        MP_UI_SetLuminanzConvRGB(r, g, b);
    else
        MP_UI_SetLuminanzConvRGB(0.33333334f, 0.33333334f, 0.33333334f);
}

} // namespace

extern "C" {

float MP_UI_GetAverageLuminance(const unsigned short *image, float width, float height)
{
    const int w = pixels(width), h = pixels(height);
    const size_t samples = gridCount(w, h);
    if (!image || samples == 0)
        return 0.0f;
    const Weights wf = weights();
    const int ir = (int)(256.0f * wf.r), ig = (int)(256.0f * wf.g), ib = (int)(256.0f * wf.b);
    float total = 0.0f;
    for (int y = 0; y < h; y += 4) {
        const unsigned short *p = row(image, w, y);
        uint32_t sum = 0;
        for (int x = 0; x < w; x += 4, p += 12)
            sum += (uint32_t)(ig * p[1] + ir * p[0] + ib * p[2]) >> 8;
        total += (float)sum * (1.0f / 65536.0f);
    }
    return clamp01(total / (float)samples);
}

float MP_UI_GetAverageLuminanceFull(const unsigned short *image, float width, float height)
{
    const int w = pixels(width), h = pixels(height);
    if (!image || w == 0 || h == 0)
        return 0.0f;
    const Weights wf = weights();
    float total = 0.0f;
    if (w <= 29999) {
        for (int y = 0; y < h; ++y) {
            const RowSums s = rowSums(row(image, w, y), w, 1);
            total += (float)s.r * kScale * wf.r + (float)s.g * kScale * wf.g + (float)s.b * kScale * wf.b;
        }
        return clamp01(total / (width * height));
    }
    for (int y = 0; y < h; ++y)
        total += wideRowSum(row(image, w, y), w, wf);
    return clamp01(total * kScale / (width * height));
}

void MP_task_GetAverageLuminanceFull(TaskFuncParams p)
{
    const auto *v = static_cast<const LuminanceVars *>(p.vars);
    float total = 0.0f;
    for (int y = p.starty; y < p.endy; ++y) {
        const unsigned short *r = row(v->image, v->width, y);
        if (v->width <= 29999) {
            const RowSums s = rowSums(r, v->width, 1);
            total += (float)s.r * v->w.r + (float)s.g * v->w.g + (float)s.b * v->w.b;
        } else {
            total += wideRowSum(r, v->width, v->w);
        }
    }
    v->slots[p.starty] = total;
}

float MP_MT_GetAverageLuminanceFull(void *image, float width, float height)
{
    const int w = pixels(width), h = pixels(height);
    if (!image || w == 0 || h == 0)
        return 0.0f;
    float *slots = static_cast<float *>(std::calloc((size_t)h, sizeof(float)));
    if (!slots)
        return 0.0f;
    LuminanceVars vars{static_cast<const unsigned short *>(image), w, weights(), slots};
    TaskFuncParams tmpl{};
    tmpl.endx = w;
    tmpl.vars = &vars;
    MP_RunRowBands(MP_task_GetAverageLuminanceFull, tmpl, 0, h);
    float total = 0.0f;
    for (int y = 0; y < h; ++y)
        total += slots[y];
    std::free(slots);
    return clamp01(total * kScale / (width * height));
}

void MP_UI_GetAverageRGBFull(const unsigned short *image, float *outR, float *outG, float *outB,
                             float width, float height)
{
    const int w = pixels(width), h = pixels(height);
    float mr = 0.0f, mg = 0.0f, mb = 0.0f;
    if (image && w > 0 && h > 0) {
        // The channel sums are kept exactly in integers and only the totals
        // are taken to single precision, so large pictures keep their mean.
        uint64_t r = 0, g = 0, b = 0;
        for (int y = 0; y < h; ++y) {
            const unsigned short *p = row(image, w, y);
            for (int x = 0; x < w; ++x, p += 3) {
                r += p[0];
                g += p[1];
                b += p[2];
            }
        }
        const float sr = (float)r, sg = (float)g, sb = (float)b;
        const float n = width * height;
        mr = clamp01(sr * kScale / n);
        mg = clamp01(sg * kScale / n);
        mb = clamp01(sb * kScale / n);
    }
    if (outR)
        *outR = mr;
    if (outG)
        *outG = mg;
    if (outB)
        *outB = mb;
}

void MP_UI_GetMinMaxLuminance(const unsigned short *image, float *outMin, float *outMax, float width,
                              float height)
{
    const auto all = [](int64_t) { return true; };
    scanMinMax(image, outMin, outMax, width, height, all, all);
}

void MP_UI_GetMinMaxLuminanceNoBlack(const unsigned short *image, float *outMin, float *outMax,
                                     float width, float height)
{
    scanMinMax(image, outMin, outMax, width, height, [](int64_t l) { return l > 0; },
               [](int64_t) { return true; });
}

void MP_UI_GetMinMaxLuminancePercent(const unsigned short *image, float *outMin, float *outMax,
                                     float fraction, float width, float height)
{
    const int64_t lo = (int64_t)(fraction * 16384.0f * 65535.0f);
    const int64_t hi = (int64_t)((1.0f - fraction) * 16384.0f * 65535.0f);
    scanMinMax(image, outMin, outMax, width, height, [lo](int64_t l) { return l >= lo; },
               [hi](int64_t l) { return l <= hi; });
}

void MP_UI_EstimateMinMaxLuminance(const unsigned short *image, float *outMin, float *outMax,
                                   float width, float height)
{
    const int w = pixels(width), h = pixels(height);
    int lo = 2147483647, hi = 0;
    if (image)
        for (int y = 0; y < h; ++y) {
            const unsigned short *p = row(image, w, y);
            for (int x = 0; x < w; ++x, p += 3) {
                const int s = p[0] + p[1] + p[2];
                lo = s < lo ? s : lo;
                hi = s > hi ? s : hi;
            }
        }
    if (outMin)
        *outMin = (float)lo / 196605.0f;
    if (outMax)
        *outMax = (float)hi / 196605.0f;
}

float MP_GetMinLuminance(const float *rgb, float width, float height)
{
    return floatLuminanceExtreme(rgb, width, height, 1e8f, [](float l, float m) { return l < m; });
}

float MP_GetMaxLuminance(const float *rgb, float width, float height)
{
    return floatLuminanceExtreme(rgb, width, height, 0.0f, [](float l, float m) { return l > m; });
}

void MP_GetWhiteValueFromPicture(const unsigned short *image, float *outR, float *outG, float *outB,
                                 float width, float height)
{
    const int w = pixels(width), h = pixels(height);
    const size_t samples = gridCount(w, h);
    float mr = 0.0f, mg = 0.0f, mb = 0.0f;
    if (image && samples > 0) {
        float tr = 0.0f, tg = 0.0f, tb = 0.0f;
        for (int y = 0; y < h; y += 4) {
            const RowSums s = rowSums(row(image, w, y), w, 4);
            tr += (float)s.r;
            tg += (float)s.g;
            tb += (float)s.b;
        }
        const float n = (float)samples;
        mr = tr * kScale / n;
        mg = tg * kScale / n;
        mb = tb * kScale / n;
    }
    if (outR)
        *outR = mr;
    if (outG)
        *outG = mg;
    if (outB)
        *outB = mb;
}

void MP_UI_GetWhiteValue(const unsigned short *image, float *outR, float *outG, float *outB,
                         float temperature, float width, float height)
{
    if (temperature >= 0.0f) {
        MP_UI_GetRGBFromTemperatur(outR, outG, outB, temperature);
        return;
    }
    float m[3];
    MP_GetWhiteValueFromPicture(image, &m[0], &m[1], &m[2], width, height);
    float *out[3] = {outR, outG, outB};
    for (int c = 0; c < 3; ++c)
        if (out[c])
            *out[c] = (float)((double)m[c] * (double)m[c]);
}

float MP_UI_GetAverageLuminanceDistance(const unsigned short *image, float width, float height,
                                        float reference)
{
    const int w = pixels(width), h = pixels(height);
    const size_t samples = gridCount(w, h);
    if (!image || samples == 0)
        return 0.0f;
    const Weights wf = weights();
    float sum = 0.0f;
    for (int y = 0; y < h; y += 4) {
        const unsigned short *p = row(image, w, y);
        for (int x = 0; x < w; x += 4, p += 12) {
            const float l = (wf.r * p[0] + wf.g * p[1] + wf.b * p[2]) * kScale;
            const float d = reference - l;
            sum += d * d;
        }
    }
    return std::sqrt(sum / (float)samples);
}

void MP_UI_GetBorderColorFromBuffer(int width, int height, const unsigned int *argb,
                                    unsigned char *outR, unsigned char *outG, unsigned char *outB)
{
    uint64_t sr = 0, sg = 0, sb = 0, count = 0;
    const auto add = [&](unsigned int px) {
        sr += (px >> 16) & 0xFF;
        sg += (px >> 8) & 0xFF;
        sb += px & 0xFF;
        ++count;
    };
    if (argb && width > 0 && height > 0) {
        const int rows = height / 25 < 10 ? height / 25 : 10;
        const int cols = width / 25 < 10 ? width / 25 : 10;
        for (int i = 0; i < rows; ++i)
            for (int y : {i, height - 1 - i})
                for (int x = 0; x < width; x += 4)
                    add(argb[(size_t)y * width + x]);
        for (int i = 0; i < cols; ++i)
            for (int x : {i, width - 1 - i})
                for (int y = 0; y < height; y += 4)
                    add(argb[(size_t)y * width + x]);
    }
    // No pixel visited: black rather than a division by zero.
    const auto mean = [&](uint64_t s) { return (unsigned char)(count ? s / count : 0); };
    if (outR)
        *outR = mean(sr);
    if (outG)
        *outG = mean(sg);
    if (outB)
        *outB = mean(sb);
}

void MP_UI_CalcHistogramPercentil(const unsigned short *image, int width, int height, float *outA,
                                  float *outB, float *outC, float pA, float pB, float pC)
{
    float res[3] = {0.0f, 0.0f, 0.0f};
    uint64_t *hist = nullptr;
    if (image && width > 0 && height > 0)
        hist = static_cast<uint64_t *>(std::calloc(16384, sizeof(uint64_t)));
    if (hist) {
        const Weights14 lum(weights());
        for (int y = 0; y < height; ++y) {
            const unsigned short *p = row(image, width, y);
            for (int x = 0; x < width; ++x, p += 3) {
                const int64_t bin = lum(p) >> 16;
                ++hist[bin < 16383 ? bin : 16383];
            }
        }
        const float n = (float)((int64_t)width * height);
        const float p[3] = {pA, pB, pC};
        int64_t target[3];
        for (int i = 0; i < 3; ++i)
            target[i] = (int64_t)(p[i] * n);
        uint64_t running = 0;
        for (int b = 0; b < 16384; ++b) {
            running += hist[b];
            for (int i = 0; i < 3; ++i)
                if (res[i] == 0.0f && (int64_t)running >= target[i])
                    res[i] = (float)b / 16384.0f;
        }
        std::free(hist);
    }
    if (outA)
        *outA = res[0];
    if (outB)
        *outB = res[1];
    if (outC)
        *outC = res[2];
}

void MP_task_SetLuminanceRGBFromBuffer(TaskFuncParams p)
{
    const auto *v = static_cast<const WeightVars *>(p.vars);
    float sr = 0.0f, sg = 0.0f, sb = 0.0f, sw = 0.0f;
    for (int y = p.starty; y < p.endy; y += 2) {
        const unsigned short *px = row(v->image, v->width, y);
        for (int x = 0; x < v->width; x += 2, px += 6)
            addWeighted(px, sr, sg, sb, sw);
    }
    v->sr[p.starty] = sr;
    v->sg[p.starty] = sg;
    v->sb[p.starty] = sb;
    v->sw[p.starty] = sw;
}

void MP_UI_SetLuminanceRGBFromBuffer(const unsigned short *image, int width, int height, int threaded)
{
    if (!image || width <= 0 || height <= 0) {
        MP_UI_SetLuminanzConvRGB(0.33333334f, 0.33333334f, 0.33333334f);
        return;
    }
    float sr = 0.0f, sg = 0.0f, sb = 0.0f, sw = 0.0f;
    float *slots = threaded ? static_cast<float *>(std::calloc((size_t)height * 4, sizeof(float)))
                            : nullptr;
    if (slots) {
        const size_t h = (size_t)height;
        WeightVars vars{image, width, slots, slots + h, slots + 2 * h, slots + 3 * h};
        TaskFuncParams tmpl{};
        tmpl.endx = width;
        tmpl.vars = &vars;
        MP_RunRowBands(MP_task_SetLuminanceRGBFromBuffer, tmpl, 0, height);
        for (size_t y = 0; y < h; ++y) {
            sr += vars.sr[y];
            sg += vars.sg[y];
            sb += vars.sb[y];
            sw += vars.sw[y];
        }
        std::free(slots);
    } else {
        // Unthreaded (or no memory for the partial sums): the every-fourth grid.
        for (int y = 0; y < height; y += 4) {
            const unsigned short *p = row(image, width, y);
            for (int x = 0; x < width; x += 4, p += 12)
                addWeighted(p, sr, sg, sb, sw);
        }
    }
    storeWeightsFromSums(sr, sg, sb, sw);
}

} // extern "C"
