// Tone lookup tables built on the task pool, and the colour map.
#include "MP_tonetables.h"

#include "MP_blur.h"

#include <algorithm>
#include <cmath>

int MP_mwtemp_table[MP_TONETABLE_SIZE];
float MP_litemp_table[MP_TONETABLE_SIZE];
float MP_eptemp_table[MP_TONETABLE_SIZE];

namespace {

// Last arguments of the two remembering builders (-1 before the first build).
float licomp_act = -1.0f;
float exponent_act = -1.0f;
float multiplier_act = -1.0f;

// Pass variables of the running builder.
struct TonePassVars {
    float a, b;
    const unsigned short *src;
    unsigned short *map;
    int width;
    int power;
};

TonePassVars TaskParamsV;

TaskFuncParams passTemplate()
{
    TaskFuncParams t{};
    t.vars = &TaskParamsV;
    return t;
}

constexpr float kInv65535 = 1.0f / 65535.0f;

void MP_TaskPre_calcPixelMWtable(TaskFuncParams p)
{
    const float c = static_cast<const TonePassVars *>(p.vars)->a;
    for (int i = p.starty; i < p.endy; ++i) {
        const float e = (float)(i - 32768) / 32768.0f;
        float v;
        if (c < 1.0f) {
            const float s = e > 0.0f ? 1.0f : (e < 0.0f ? -1.0f : 0.0f);
            v = c * s * std::pow(std::fabs(e), 0.5f + 0.5f * c);
        } else {
            v = std::min(1.0f, std::max(-1.0f, c * e));
        }
        MP_mwtemp_table[i] = (int)(v * 32767.0f);
    }
}

void MP_TaskPre_calcPixelLItable(TaskFuncParams p)
{
    const float k = static_cast<const TonePassVars *>(p.vars)->a;
    for (int i = p.starty; i < p.endy; ++i)
        MP_litemp_table[i] = std::pow((float)i * kInv65535, k);
}

void MP_TaskPre_calcPixelEPtable(TaskFuncParams p)
{
    const auto &v = *static_cast<const TonePassVars *>(p.vars);
    for (int i = p.starty; i < p.endy; ++i)
        MP_eptemp_table[i] = 1.0f - std::pow((float)i * kInv65535, v.a) * v.b;
}

void MP_task_calcTMcalcColmap(TaskFuncParams p)
{
    const auto &v = *static_cast<const TonePassVars *>(p.vars);
    const int q = v.power;
    for (int y = p.starty; y < p.endy; ++y) {
        const unsigned short *s = v.src + (size_t)y * v.width * 3;
        unsigned short *o = v.map + (size_t)y * v.width * 3;
        for (int x = 0; x < v.width; ++x) {
            float c[3];
            for (int k = 0; k < 3; ++k) {
                const float base = (float)s[3 * x + k] * kInv65535 + 0.001f;
                float pw = base;
                for (int n = 1; n < q; ++n)
                    pw *= base;
                c[k] = pw;
            }
            const float sum = c[0] + c[1] + c[2];
            for (int k = 0; k < 3; ++k)
                o[3 * x + k] = (unsigned short)(int)(32767.0f * c[k] / sum);
        }
    }
}

} // namespace

extern "C" {

void MP_Pre_calcPixelMWtable(float x)
{
    TaskParamsV.a = 2.0f * x;
    MP_RunTableRanges(MP_TaskPre_calcPixelMWtable, passTemplate(), MP_TONETABLE_SIZE);
}

void MP_Pre_calcPixelLItable(float a)
{
    if (a != licomp_act) {
        TaskParamsV.a = 0.999f * a + 1.0f + 0.001f;
        MP_RunTableRanges(MP_TaskPre_calcPixelLItable, passTemplate(), MP_TONETABLE_SIZE);
    }
    licomp_act = a;
}

void MP_Pre_calcPixelEPtable(float exponent, float multiplier)
{
    if (exponent == exponent_act && multiplier == multiplier_act)
        return;
    if (multiplier >= 0.001f) {
        TaskParamsV.a = exponent;
        TaskParamsV.b = multiplier;
        MP_RunTableRanges(MP_TaskPre_calcPixelEPtable, passTemplate(), MP_TONETABLE_SIZE);
    }
    exponent_act = exponent;
    multiplier_act = multiplier;
}

void MP_calcTMcalcColmap(const unsigned short *source, unsigned short *map, int width, int height,
                         int, int bytesPerPixelOut, float size)
{
    if (!source || !map || width <= 0 || height <= 0)
        return;
    const int mode = MP_UI_GetAdaptiveLumPerPixelMode();
    int power = 0;
    if (mode & 0x100) power = 1;
    if (mode & 0x200) power = 2;
    if (mode & 0x400) power = 3;
    if (mode & 0x800) power = 4;
    if (power > 0) {
        TaskParamsV.src = source;
        TaskParamsV.map = map;
        TaskParamsV.width = width;
        TaskParamsV.power = power;
        MP_RunRowBands(MP_task_calcTMcalcColmap, passTemplate(), 0, height);
    } else {
        // No power chosen: a neutral map (equal shares) rather than
        // whatever the buffer held.
        std::fill(map, map + (size_t)width * height * 3, (unsigned short)10922);
    }
    const int passes = (mode & 0x80) ? 4 : (mode & 0x40) ? 3 : (mode & 0x20) ? 2 : 1;
    const float f = (mode & 0x2000) ? 0.1f : (mode & 0x1000) ? 0.05f : 0.2f;
    const float scaled = (float)std::min(width, height) * f * size;
    const int r = std::max(passes, scaled > 0.0f ? (int)std::min(scaled, 1.0e9f) : 0);
    MP_MT_BlurUnsignedShort3BufferKernelSize(r, passes, width, height, map, map, 0,
                                             bytesPerPixelOut);
}

} // extern "C"
