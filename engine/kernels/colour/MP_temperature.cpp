// Colour temperature and daylight kernels.
//
// - ColorTemperature: one power curve per channel whose exponents follow
//   from the temperature slider, faded by a curve over the luminance.
// - Daytime: the brightness and light colour of an hour of the day from two
//   hour tables, with an exposure correction from the picture's average
//   luminance and a luminance mask; fixed point per pixel.
// - Yeartime: a composite of ColorPalette, ColorTemperature and LightShadow
//   with values interpolated from a table of the seasons.
// - Polfilter: a composite polariser look from local contrast, soft
//   contrast, darkened highlights, coloured highlights, a darkening curve
//   and a stretch of the luminance range.
//
// The time of day and the season position are limited to 0..1 (a value
// that is not a number counts as 0) before they index their tables.
#include "kernels/colour/MP_colour.h"
#include "MP_colortemp.h"
#include "MP_stats.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

namespace {

struct TemperatureVars : MP_ImageVars {
    // Daytime: daylight exponent, exposure exponent and light colour.
    float daylight = 1.0f, exposure = 1.0f;
    float light[3] = {1.0f, 1.0f, 1.0f};
};

TemperatureVars TaskParamsV;

const TemperatureVars &vars(const TaskFuncParams &p) { return MP_PassVars<TemperatureVars>(p); }

constexpr float kNeutralTemperature = 0.353851855f;

// A control that positions within a table: 0..1, not a number as 0.
inline float tablePosition(float x) { return x > 0.0f ? (x < 1.0f ? x : 1.0f) : 0.0f; }

// --- ColorTemperature -------------------------------------------------------------

inline MP_RGBf temperatureEffect(const MP_Params *params, const uint16_t *px)
{
    const MP_RGBf s = MP_LoadRGB16(px);
    const float M = MP_temp4_table[MP_WrappedIndex(MP_Luminance(params, s) * 65535.0f)];
    const float keep = 1.0f - M;
    return MP_RGBf{s.r * keep + M * MP_temp_table[px[0]], s.g * keep + M * MP_temp2_table[px[1]],
                   s.b * keep + M * MP_temp3_table[px[2]]};
}

template <bool Full> void temperatureRows(TaskFuncParams p)
{
    const TemperatureVars &v = vars(p);
    MP_ForEachPixel(p, v.width, [&](int x, int y, size_t i) {
        const uint16_t *px = v.source + i;
        if (Full)
            MP_FullPassPixel(v.tail, px, v.dest + i, x, y, [&](MP_RGBf) { return temperatureEffect(p.params, px); });
        else
            MP_StoreRGB16(v.dest + i, temperatureEffect(p.params, px));
    });
}

// --- Daytime ----------------------------------------------------------------------

constexpr float kHourBrightness[25] = {0.0f,  0.08f, 0.15f, 0.3f,  0.55f, 0.7f, 0.8f, 0.86f, 0.92f,
                                       0.95f, 0.98f, 1.01f, 1.0f,  0.98f, 0.95f, 0.91f, 0.86f, 0.8f,
                                       0.7f,  0.55f, 0.3f,  0.15f, 0.08f, 0.0f, 0.0f};
constexpr float kHourTemperature[25] = {0.25f, 0.25f, 0.26f, 0.28f,   0.32f, 0.38f, 0.43f, 0.42f, 0.41f,
                                        0.38f, 0.36f, 0.3538f, 0.3538f, 0.36f, 0.38f, 0.41f, 0.43f, 0.45f,
                                        0.35f, 0.31f, 0.28f, 0.26f,   0.25f, 0.25f, 0.25f};

// The three 14-bit colour factors of the light: 16384 for a grey light.
struct LightFactors {
    int64_t f[3];
};

inline LightFactors lightFactors(const float (&k)[3])
{
    const int64_t m = (int64_t)((k[0] + k[1] + k[2]) / 3.0f * 16384.0f);
    LightFactors lf;
    for (int c = 0; c < 3; ++c)
        lf.f[c] = m + 16384 - (int64_t)(k[c] * 16384.0f);
    return lf;
}

// The daylight of one pixel in sample units.
inline void daylight(const MP_LumWeights14 &w, const LightFactors &lf, const uint16_t *px, int64_t (&out)[3])
{
    int64_t a[3];
    for (int c = 0; c < 3; ++c)
        a[c] = (int64_t)MP_temp_table[px[c]];
    const int64_t M = MP_itemp_table[std::min<int64_t>((w.r * a[0] + w.g * a[1] + w.b * a[2]) >> 14, 65535)];
    for (int c = 0; c < 3; ++c) {
        const int64_t t = std::clamp<int64_t>((lf.f[c] * a[c]) >> 14, 0, 65535);
        out[c] = (M * MP_itemp2_table[t] + (32767 - M) * a[c]) >> 15;
    }
}

template <bool Full> void daytimeRows(TaskFuncParams p)
{
    const TemperatureVars &v = vars(p);
    const MP_LumWeights14 w = MP_MakeLumWeights14(p.params);
    const LightFactors lf = lightFactors(v.light);
    MP_ForEachPixel(p, v.width, [&](int x, int y, size_t i) {
        int64_t o[3];
        daylight(w, lf, v.source + i, o);
        if (Full)
            MP_FullPassPixel(v.tail, v.source + i, v.dest + i, x, y, [&](MP_RGBf) {
                return MP_RGBf{(float)o[0] * MP_SAMPLE_TO_UNIT, (float)o[1] * MP_SAMPLE_TO_UNIT,
                               (float)o[2] * MP_SAMPLE_TO_UNIT};
            });
        else
            for (int c = 0; c < 3; ++c)
                v.dest[i + c] = (uint16_t)o[c];
    });
}

// --- Yeartime -----------------------------------------------------------------------

// Per season (the fifth repeats the first): the eight ColorPalette bands, the
// temperature and LightShadow's highlight adjustment.
constexpr int kSeasonValues = 10;
constexpr float kSeasons[kSeasonValues][5] = {
    {0.25f, 0.5f, 0.5f, 0.95f, 0.25f},  {0.28f, 0.55f, 0.57f, 0.92f, 0.28f}, {0.3f, 0.8f, 0.62f, 0.8f, 0.3f},
    {0.4f, 0.85f, 0.58f, 0.65f, 0.4f},  {0.5f, 0.55f, 0.5f, 0.43f, 0.5f},    {0.5f, 0.5f, 0.5f, 0.42f, 0.5f},
    {0.46f, 0.5f, 0.5f, 0.47f, 0.46f},  {0.4f, 0.5f, 0.5f, 0.5f, 0.4f},      {0.28f, 0.4f, 0.5f, 0.39f, 0.28f},
    {0.1f, 0.45f, 0.5f, 0.25f, 0.1f}};

// Mid-tone curve of Polfilter's contrast steps.
constexpr float kPolMidTones[12] = {0.0f, 0.0f, 0.2f, 0.8f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 0.8f, 1.0f, 0.0f};

} // namespace

extern "C" {

void MP_Task_calcPixelColorTemperature(TaskFuncParams p) { temperatureRows<true>(p); }
void MP_Task_calcPixelColorTemperatureReduced(TaskFuncParams p) { temperatureRows<false>(p); }
void MP_Task_calcPixelDaytime(TaskFuncParams p) { daytimeRows<true>(p); }
void MP_Task_calcPixelDaytimeReduced(TaskFuncParams p) { daytimeRows<false>(p); }

// Daytime's mask (0..32767, through MP_temp4_table), daylight curve
// (0..65535) and exposure curve (floats 0..65535).
void MP_TaskPre1_calcPixelDaytime(TaskFuncParams p)
{
    const TemperatureVars &v = vars(p);
    MP_cubicSplineTableCurve(p.starty, p.endy, MP_temp4_table, p.params->p[1]);
    for (int i = p.starty; i < p.endy; ++i) {
        const float x = (float)i * MP_SAMPLE_TO_UNIT;
        MP_itemp_table[i] = (int)(MP_temp4_table[i] * 32767.0f);
        MP_itemp2_table[i] = (int)(powf(x, v.daylight) * 65535.0f);
        MP_temp_table[i] = powf(x, v.exposure) * 65535.0f;
    }
}

void MP_ColorTemperatureExponents(float T, float e[3])
{
    float gr, gg, gb;
    if (T < kNeutralTemperature) {
        const float d = kNeutralTemperature - T;
        gr = 1.0f + d * 0.4f / kNeutralTemperature;
        gg = 1.0f + d * 0.05f / kNeutralTemperature;
        gb = 1.0f - d * 0.3f / kNeutralTemperature;
    } else {
        const float d = T - kNeutralTemperature;
        gr = 1.0f - d * 0.7f / 0.646148145f;
        gg = 1.0f - d * 0.12f / 0.646148145f;
        gb = 1.0f + d * 0.6f / 0.646148145f;
    }
    e[0] = gr - 0.5f * (std::fabs(1.0f - gg) - std::fabs(1.0f - gb));
    e[1] = gg - 0.5f * (std::fabs(1.0f - gr) - std::fabs(1.0f - gb));
    e[2] = gb - 0.5f * (std::fabs(1.0f - gr) - std::fabs(1.0f - gg));
    for (int c = 0; c < 3; ++c)
        e[c] = std::clamp(e[c], 0.0f, 4.0f);
}

int MP_calcPixelColorTemperature(unsigned int width, unsigned int height, unsigned short *source,
                                 unsigned short *dest, unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut,
                                 MP_Params *params)
{
    return MP_RunPointKernelVars(TaskParamsV, width, height, source, dest, params, 3,
                                 MP_Task_calcPixelColorTemperature, MP_Task_calcPixelColorTemperatureReduced,
                                 [&](TemperatureVars &) {
                                     float e[3];
                                     MP_ColorTemperatureExponents(params->p[0][0], e);
                                     MP_RunSplineTablePass(params, 1, MP_temp4_table);
                                     MP_RunPowerTablesPass(e[0], e[1], e[2]);
                                 });
}

int MP_calcPixelDaytime(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                        unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut, MP_Params *params)
{
    const float h = 24.0f * tablePosition(params->p[0][0]) * 0.9999f;
    const int i = (int)h;
    const float f = h - (float)i;
    const float B = (1.0f - f) * kHourBrightness[i] + f * kHourBrightness[i + 1];
    const float K = (1.0f - f) * kHourTemperature[i] + f * kHourTemperature[i + 1];
    float l = (B * -0.5f + 1.0f) * 1.99f + 0.005f;
    if (l >= 1.0f)
        l = l * l;
    float k[3];
    MP_UI_GetRGBFromTemperatur(&k[0], &k[1], &k[2], K * 15500.0f + 1000.0f);
    return MP_RunPointKernelVars(TaskParamsV, width, height, source, dest, params, 3, MP_Task_calcPixelDaytime,
                                 MP_Task_calcPixelDaytimeReduced, [&](TemperatureVars &v) {
                                     v.daylight = l;
                                     std::copy(k, k + 3, v.light);
                                     const float A =
                                         MP_UI_GetAverageLuminance(source, (float)width, (float)height);
                                     v.exposure = (A - 0.5f) * 1.7f + 1.0f;
                                     MP_RunTableRanges(MP_TaskPre1_calcPixelDaytime,
                                                       MP_PassTemplate(params, &v, width), MP_TONE_TABLE);
                                 });
}

// The steps get the caller's geometry slot as it came (each step prepares
// it again for itself); the caller's slot is prepared once, before them.
// The steps post progress over the kernel's whole range.
int MP_calcPixelYeartime(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                         unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut, MP_Params *params)
{
    if (width == 0 || height == 0)
        return 0;
    const float s = tablePosition(params->p[0][0]) * 4.0f * 0.9999f;
    const int i = (int)s;
    const float f = s - (float)i;
    float season[kSeasonValues];
    for (int k = 0; k < kSeasonValues; ++k)
        season[k] = (1.0f - f) * kSeasons[k][i] + f * kSeasons[k][i + 1];

    MP_Composite c(width, height, source, dest, params, 1, 2);
    if (c.begin(0) != 0)
        return -1;
    MP_Params &b = c.block();
    float geometry[MP_PARAM_VALUES]; // the slot as it came, unprepared
    std::copy(std::begin(b.p[2]), std::end(b.p[2]), geometry);
    if (MP_calcPrepareGeometry(width, height, 2, params) != 0)
        return -1;

    for (int k = 0; k < 8; ++k)
        b.p[k][0] = season[k];
    MP_SetNeutralLayer(b, 8);
    std::memcpy(b.p[9], geometry, sizeof(b.p[9]));
    if (const int r = c.step("MP_calcPixelColorPalette"))
        return r;
    b.p[0][0] = season[8];
    MP_SetFlatCurve(b, 1, 1.0f);
    MP_SetNeutralLayer(b, 2);
    std::memcpy(b.p[3], geometry, sizeof(b.p[3]));
    if (const int r = c.step("MP_calcPixelColorTemperature"))
        return r;
    b.p[0][0] = 1.0f;
    b.p[1][0] = 0.0f;
    b.p[2][0] = season[9];
    b.p[3][0] = 0.5f;
    MP_SetNeutralLayer(b, 4);
    std::memcpy(b.p[5], geometry, sizeof(b.p[5]));
    if (const int r = c.step("MP_calcPixelLightShadow"))
        return r;
    return c.finish(false);
}

// The LocalContrast step runs with the window the caller prepared; the
// steps post progress over the kernel's whole range.
int MP_calcPixelPolfilter(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                          unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut, MP_Params *params)
{
    if (width == 0 || height == 0)
        return 0;
    const float a = params->p[0][0], darken = params->p[1][0], colour = params->p[2][0];
    MP_Composite c(width, height, source, dest, params, 3, 4);
    if (c.begin(0) != 0)
        return -1;
    MP_Params &b = c.block();

    b.p[0][0] = 1.0f;
    b.p[1][0] = 0.75f * a + 0.25f;
    std::copy(kPolMidTones, kPolMidTones + 12, b.p[2]);
    MP_SetNeutralLayer(b, 3);
    MP_ClearParamSlot(b, 4);
    if (const int r = c.step("MP_calcPixelLocalContrast"))
        return r;
    b.p[0][0] = 1.0f;
    b.p[1][0] = 0.5f - 0.15f * a;
    std::copy(kPolMidTones, kPolMidTones + 12, b.p[2]);
    MP_SetNeutralLayer(b, 3);
    MP_ClearParamSlot(b, 4);
    if (const int r = c.step("MP_calcPixelSoftContrast"))
        return r;
    b.p[0][0] = 1.0f;
    b.p[1][0] = 0.0f;
    b.p[2][0] = darken;
    b.p[3][0] = 0.5f;
    MP_SetNeutralLayer(b, 4);
    MP_ClearParamSlot(b, 5);
    if (const int r = c.step("MP_calcPixelLightShadow"))
        return r;
    b.p[0][0] = colour;
    b.p[1][0] = 0.5f;
    MP_SetNeutralLayer(b, 2);
    MP_ClearParamSlot(b, 3);
    if (const int r = c.step("MP_calcPixelColorLightShadow"))
        return r;
    const float k = 1.0f - 0.4f * darken;
    const float curve[12] = {0.0f, 0.0f, 0.2f, 0.2f * k, 0.4f, 0.4f * k, 0.6f, 0.6f * k, 0.8f, 0.8f * k, 1.0f, 1.0f};
    std::copy(curve, curve + 12, b.p[0]);
    MP_SetNeutralLayer(b, 1);
    MP_ClearParamSlot(b, 2);
    if (const int r = c.step("MP_calcPixelGradationLagrange"))
        return r;
    MP_SetNeutralLayer(b, 0);
    MP_ClearParamSlot(b, 1);
    MP_UI_GetMinMaxLuminance(c.effect(), &b.lummin, &b.lummax, (float)width, (float)height);
    if (const int r = c.step("MP_calcPixelautomaticbwpoint"))
        return r;
    return c.finish();
}

} // extern "C"
