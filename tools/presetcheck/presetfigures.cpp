#include "presetfigures.h"

#include "stack/postprocessing.h"

#include <QSize>

#include <algorithm>
#include <cmath>
#include <random>

namespace PresetFigures {

namespace {

constexpr double kScale = 1.0 / 65535.0;

double Luma(const uint16_t *p)
{
    return 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2];
}

std::vector<double> LumaPlane(const View &v)
{
    std::vector<double> y(size_t(v.width) * size_t(v.height));
    for (size_t i = 0; i < y.size(); ++i)
        y[i] = Luma(v.rgb + 3 * i) * kScale;
    return y;
}

double MeanOver(const std::vector<double> &y, int width, int x0, int y0, int x1, int y1)
{
    double sum = 0.0;
    size_t n = 0;
    for (int r = y0; r < y1; ++r)
        for (int c = x0; c < x1; ++c) {
            sum += y[size_t(r) * size_t(width) + size_t(c)];
            ++n;
        }
    return n ? sum / double(n) : 0.0;
}

double Change(double before, double after)
{
    return before != 0.0 ? after / before - 1.0 : 0.0;
}

double Removed(double before, double after)
{
    return before > 0.0 ? 1.0 - after / before : 0.0;
}

} // namespace

Tone Measure(const View &v)
{
    Tone t;
    const size_t pixels = size_t(v.width) * size_t(v.height);
    if (!pixels)
        return t;
    const std::vector<double> y = LumaPlane(v);

    double sum = 0.0, sum2 = 0.0, red = 0.0, blue = 0.0, saturation = 0.0;
    std::vector<size_t> histogram(65536, 0);
    for (size_t i = 0; i < pixels; ++i) {
        sum += y[i];
        sum2 += y[i] * y[i];
        ++histogram[size_t(std::clamp(y[i], 0.0, 1.0) * 65535.0)];
        const uint16_t *p = v.rgb + 3 * i;
        red += p[0];
        blue += p[2];
        const int hi = std::max({p[0], p[1], p[2]}), lo = std::min({p[0], p[1], p[2]});
        if (hi > 0)
            saturation += double(hi - lo) / double(hi);
    }
    t.mean = sum / double(pixels);
    t.contrast = std::sqrt(std::max(0.0, sum2 / double(pixels) - t.mean * t.mean));
    t.blueRed = red > 0.0 ? blue / red : 0.0;
    t.saturation = saturation / double(pixels);

    auto quantile = [&](double q) {
        const size_t wanted = size_t(q * double(pixels));
        size_t seen = 0;
        for (size_t k = 0; k < histogram.size(); ++k) {
            seen += histogram[k];
            if (seen > wanted)
                return double(k) * kScale;
        }
        return 1.0;
    };
    t.median = quantile(0.5);
    t.p90 = quantile(0.9);

    const int w = v.width, h = v.height, side = std::max(1, std::min(w, h) / 5);
    t.corners = 0.25 * (MeanOver(y, w, 0, 0, side, side) + MeanOver(y, w, w - side, 0, w, side)
                        + MeanOver(y, w, 0, h - side, side, h) + MeanOver(y, w, w - side, h - side, w, h));
    t.middle = MeanOver(y, w, w / 3, h / 3, w - w / 3, h - h / 3);

    double energy = 0.0;
    size_t inner = 0;
    for (int r = 1; r + 1 < h; ++r)
        for (int c = 1; c + 1 < w; ++c) {
            const size_t i = size_t(r) * size_t(w) + size_t(c);
            const double lap = 4.0 * y[i] - y[i - 1] - y[i + 1] - y[i - size_t(w)] - y[i + size_t(w)];
            energy += lap * lap;
            ++inner;
        }
    t.detail = inner ? energy / double(inner) : 0.0;
    return t;
}

double Psnr(const View &picture, const View &clean)
{
    double sum = 0.0;
    const size_t n = std::min(picture.samples(), clean.samples());
    for (size_t i = 0; i < n; ++i) {
        const double d = double(picture.rgb[i]) - double(clean.rgb[i]);
        sum += d * d;
    }
    const double mse = n ? sum / double(n) : 0.0;
    return mse <= 0.0 ? 99.0 : 10.0 * std::log10(65535.0 * 65535.0 / mse);
}

double ChromaError(const View &picture, const View &clean)
{
    double sum = 0.0;
    const size_t n = std::min(picture.samples(), clean.samples()) / 3;
    for (size_t i = 0; i < n; ++i) {
        const uint16_t *p = picture.rgb + 3 * i, *q = clean.rgb + 3 * i;
        const double yp = Luma(p), yq = Luma(q);
        const double dr = (p[0] - yp) - (q[0] - yq), db = (p[2] - yp) - (q[2] - yq);
        sum += dr * dr + db * db;
    }
    return n ? std::sqrt(sum / double(n)) : 0.0;
}

double LumaError(const View &picture, const View &clean)
{
    double sum = 0.0;
    const size_t n = std::min(picture.samples(), clean.samples()) / 3;
    for (size_t i = 0; i < n; ++i) {
        const double d = Luma(picture.rgb + 3 * i) - Luma(clean.rgb + 3 * i);
        sum += d * d;
    }
    return n ? std::sqrt(sum / double(n)) : 0.0;
}

// Mean luminance of `after` over the pixels whose luminance in `before`
// lies in [low, high), relative to their mean in `before`, minus 1.
double BandChange(const View &before, const View &after, double low, double high)
{
    double was = 0.0, is = 0.0;
    const size_t n = std::min(before.samples(), after.samples()) / 3;
    for (size_t i = 0; i < n; ++i) {
        const double y = Luma(before.rgb + 3 * i) * kScale;
        if (y >= low && y < high) {
            was += y;
            is += Luma(after.rgb + 3 * i) * kScale;
        }
    }
    return Change(was, is);
}

Effect Compare(const View &before, const View &after, const View &clean)
{
    Effect e;
    e.before = Measure(before);
    e.after = Measure(after);
    const Tone &a = e.before, &b = e.after;
    e.mean = Change(a.mean, b.mean);
    e.contrast = Change(a.contrast, b.contrast);
    e.median = Change(a.median, b.median);
    e.p90 = Change(a.p90, b.p90);
    e.blueRed = Change(a.blueRed, b.blueRed);
    e.saturation = Change(a.saturation, b.saturation);
    e.middle = Change(a.middle, b.middle);
    e.detail = Change(a.detail, b.detail);
    if (a.middle > 0.0 && b.middle > 0.0)
        e.edges = Change(a.corners / a.middle, b.corners / b.middle);
    e.colourNoise = Removed(ChromaError(before, clean), ChromaError(after, clean));
    e.lumaNoise = Removed(LumaError(before, clean), LumaError(after, clean));
    e.middleTones = BandChange(before, after, 0.25, 0.55);
    e.brightTones = BandChange(before, after, 0.65, 0.95);
    e.psnrBefore = Psnr(before, clean);
    e.psnrAfter = Psnr(after, clean);
    return e;
}

std::vector<uint16_t> Veiled(const View &clean, double amount, double level)
{
    std::vector<uint16_t> out(clean.samples());
    const double grey = level * 65535.0;
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = uint16_t(std::lround((1.0 - amount) * clean.rgb[i] + amount * grey));
    return out;
}

void AddNoise(std::vector<uint16_t> &rgb, double sigma, uint32_t seed)
{
    std::mt19937 rng(seed);
    std::normal_distribution<double> noise(0.0, sigma);
    for (uint16_t &s : rgb)
        s = uint16_t(std::clamp(std::lround(double(s) + noise(rng)), 0L, 65535L));
}

std::vector<uint16_t> Run(CPostProcessing &stack, const View &input)
{
    std::vector<uint16_t> work(input.rgb, input.rgb + input.samples());
    CPostProcessing::InitBuffer(work.data(), QSize(input.width, input.height), QSize(0, 0), false);
    stack.Process(unsigned(input.width), unsigned(input.height), false);
    const QSize size = CPostProcessing::GetBufferSize();
    if (!CPostProcessing::GetBuffer() || size != QSize(input.width, input.height))
        return {};
    const uint16_t *result = CPostProcessing::GetBuffer();
    return std::vector<uint16_t>(result, result + input.samples());
}

} // namespace PresetFigures
