#include "testpicture.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace TestPicture {

static uint16_t clamp16(float v) { return (uint16_t)std::clamp(v, 0.0f, 65535.0f); }

Image natural(int width, int height, uint32_t seed, float noiseSigma)
{
    Image img{width, height, std::vector<uint16_t>((size_t)width * height * 3)};
    std::mt19937 rng(seed);
    std::normal_distribution<float> noise(0.0f, noiseSigma);
    for (int y = 0; y < height; ++y) {
        const float fy = (float)y / (float)std::max(1, height - 1);
        for (int x = 0; x < width; ++x) {
            const float fx = (float)x / (float)std::max(1, width - 1);
            const float texture = 3000.0f * std::sin(x * 0.21f) * std::cos(y * 0.17f)
                                  + (((x / 37) + (y / 29)) % 2 ? 4000.0f : -4000.0f);
            const float base[3] = {8000.0f + 40000.0f * fx, 12000.0f + 30000.0f * fy,
                                   20000.0f + 20000.0f * (1.0f - fx) * fy};
            for (int c = 0; c < 3; ++c)
                img.at(x, y, c) = clamp16(base[c] + texture + noise(rng));
        }
    }
    return img;
}

Image flatNoisy(int width, int height, uint16_t level, float noiseSigma, uint32_t seed)
{
    Image img{width, height, std::vector<uint16_t>((size_t)width * height * 3)};
    std::mt19937 rng(seed);
    std::normal_distribution<float> noise(0.0f, noiseSigma);
    for (uint16_t &s : img.data)
        s = clamp16((float)level + noise(rng));
    return img;
}

Image uniform(int width, int height, uint16_t value)
{
    return Image{width, height, std::vector<uint16_t>((size_t)width * height * 3, value)};
}

uint16_t roundTrip(uint16_t v) { return (uint16_t)(int)(65535.0f * ((float)v * 1.5259022e-5f)); }

Image stepEdge(int width, int height, int edge, uint16_t dark, uint16_t bright)
{
    Image img = uniform(width, height, dark);
    for (int y = 0; y < height; ++y)
        for (int x = std::max(0, edge); x < width; ++x)
            for (int c = 0; c < 3; ++c)
                img.at(x, y, c) = bright;
    return img;
}

void stats(const Image &img, int c, int x0, int y0, int x1, int y1, double &mean, double &stddev)
{
    double sum = 0, sum2 = 0;
    size_t n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const double v = img.data[((size_t)y * img.width + x) * 3 + c];
            sum += v;
            sum2 += v * v;
            ++n;
        }
    mean = n ? sum / n : 0;
    stddev = n ? std::sqrt(std::max(0.0, sum2 / n - mean * mean)) : 0;
}

} // namespace TestPicture
