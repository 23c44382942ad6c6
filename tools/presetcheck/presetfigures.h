// Figures that say what a preset did to a picture: tone, contrast, colour,
// noise, the edges against the middle and fine detail, measured on
// interleaved 16-bit RGB pictures. The preset measuring tool prints them and
// the shipped-preset test states each preset's promise with them, so both
// measure alike.
#ifndef TAVINOR_PRESETFIGURES_H
#define TAVINOR_PRESETFIGURES_H

#include <cstddef>
#include <cstdint>
#include <vector>

class CPostProcessing;

namespace PresetFigures {

// A picture to measure: width * height pixels of three 16-bit samples.
struct View {
    const uint16_t *rgb = nullptr;
    int width = 0;
    int height = 0;
    size_t samples() const { return size_t(width) * size_t(height) * 3; }
};

// Figures of one picture on its own. Luminance is 0.299 R + 0.587 G +
// 0.114 B on the scale 0..1.
struct Tone {
    double mean = 0.0;       // mean luminance
    double contrast = 0.0;   // standard deviation of the luminance
    double median = 0.0;     // luminance below which half the pixels lie
    double p90 = 0.0;        // ... and nine tenths
    double blueRed = 0.0;    // mean blue over mean red
    double saturation = 0.0; // mean of (max - min) / max over the pixels
    double corners = 0.0;    // mean luminance of the four corner squares (a fifth of the shorter side)
    double middle = 0.0;     // mean luminance of the middle third
    double detail = 0.0;     // mean squared 4-neighbour Laplacian of the luminance
};
Tone Measure(const View &picture);

// What a preset did: `after` against the `before` it ran on. Tone figures
// are relative changes (after / before - 1); the noise figures compare both
// with the clean picture `before` was made from.
struct Effect {
    Tone before, after;
    double mean = 0.0, contrast = 0.0, median = 0.0, p90 = 0.0;
    double blueRed = 0.0, saturation = 0.0, middle = 0.0, detail = 0.0;
    // Change of the corners' brightness relative to the middle's:
    // (corners / middle) after over before, minus 1.
    double edges = 0.0;
    // Share of the colour error against the clean picture that the preset
    // removed: 0.5 halves it, a negative share adds to it.
    double colourNoise = 0.0;
    // The same for the luminance error.
    double lumaNoise = 0.0;
    // Change of the mean luminance of the pixels whose luminance before lay
    // in the middle tones (0.25 to 0.55) and in the bright tones (0.65 to 0.95).
    double middleTones = 0.0, brightTones = 0.0;
    double psnrBefore = 0.0, psnrAfter = 0.0; // dB against the clean picture
};
Effect Compare(const View &before, const View &after, const View &clean);

// Peak signal-to-noise ratio of `picture` against `clean` over all samples, in dB.
double Psnr(const View &picture, const View &clean);
// Root mean square of the chroma difference (R - Y, B - Y) against `clean`, 16-bit units.
double ChromaError(const View &picture, const View &clean);
// Root mean square of the luminance difference against `clean`, 16-bit units.
double LumaError(const View &picture, const View &clean);

// `clean` blended `amount` (0..1) of the way towards the grey `level` (0..1),
// as haze veils a view.
std::vector<uint16_t> Veiled(const View &clean, double amount, double level);
// Adds Gaussian noise of `sigma` (16-bit units) to every sample, each on its
// own, from `seed`.
void AddNoise(std::vector<uint16_t> &rgb, double sigma, uint32_t seed);

// Runs `stack` over a copy of `input` as the program does for a full-size
// result and answers the result (empty when the engine made none).
std::vector<uint16_t> Run(CPostProcessing &stack, const View &input);

} // namespace PresetFigures

#endif
