// Tone, light and double-exposure structures: the colour of a texture at the
// matching place, its hue turned and its saturation changed, combined with
// the pixel, and a tone curve of the pixel's own luminance deciding how much
// of the combination replaces it. Tone keeps each pixel's luminance and
// pulls the result toward middle grey; Light adds coloured light and ends
// with the automatic black and white point; Double blends a second picture,
// or a window of the photograph itself, at a chosen contrast.
#include "MP_calc.h"
#include "MP_zoom.h"
#include "kernels/artistic/MP_artistic.h"
#include "kernels/structure/MP_structurekernels.h"
#include "kernels/structure/MP_texturestructure.h"

#include <cmath>

extern "C" {
void MP_TaskPre1_calcPixelStructureTone(TaskFuncParams p);
void MP_Task_calcPixelStructureTone(TaskFuncParams p);
void MP_Task_calcPixelStructureToneReduced(TaskFuncParams p);
void MP_TaskPre1_calcPixelStructureLight(TaskFuncParams p);
void MP_Task_calcPixelStructureLight(TaskFuncParams p);
void MP_Task_calcPixelStructureLightReduced(TaskFuncParams p);
void MP_TaskPre1_calcPixelStructureDouble(TaskFuncParams p);
void MP_Task_calcPixelStructureDouble(TaskFuncParams p);
void MP_Task_calcPixelStructureDoubleReduced(TaskFuncParams p);
}

namespace {

enum class Kind { Tone, Light, Double };

struct ToneVars {
    MP_EffectRun run;
    MP_EffectTexture texture; // Tone: its turned copy
    unsigned short *out = nullptr;
    int curveSlot = 0;
    float strength = 0.0f;   // Tone, Double: c; Light: t
    float hueTurn = 0.0f;    // degrees (Tone, Light)
    float saturation = 0.0f; // sigma, -1..1
    float shadowPull = 0.0f, highlightPull = 0.0f; // Tone
    float contrast = 1.0f;                         // Double: kappa
    float window = 0.95f;                          // Tone: relative size of the sampled window
    float px = 0.5f, py = 0.5f;                    // Light, Double: position of the window
};

ToneVars TaskParamsV;

const ToneVars &varsOf(const TaskFuncParams &tp) { return *static_cast<const ToneVars *>(tp.vars); }

// T turned to hue, saturation and value, the saturation changed by sigma
// (kept within 0.001..1) and the hue turned by `turn` degrees, and back to
// a colour. The value is limited to 0..1, which changes nothing for the
// sampled texels.
MP_RGBf adjustedColour(MP_RGBf T, float sigma, float turn)
{
    const MP_ArtisticHSV hsv = MP_ArtisticToHSV(T);
    float S = hsv.s + sigma;
    S = S > 1.0f ? 1.0f : (S < 0.001f ? 0.001f : S);
    float H = hsv.h + turn;
    if (H < 0.0f)
        H += 360.0f;
    if (H >= 360.0f)
        H -= 360.0f;
    // A hue that rounds to 360 is red again.
    const float grey = hsv.v * (1.0f - S);
    return MP_ArtisticFromHSV(H, S, hsv.v, MP_RGBf{hsv.v, grey, grey});
}

// Luminance of a colour by the record's weights.
inline float luminance(const MP_Params *p, MP_RGBf c) { return p->lumr * c.r + p->lumg * c.g + p->lumb * c.b; }

// The tone curve at luminance L: entry trunc(65535 L) modulo 65536; 0 for
// a luminance beyond the int range or not a number.
inline float curveWeight(float L)
{
    const float t = 65535.0f * L;
    if (!(t > -2.1e9f && t < 2.1e9f))
        return MP_temp2_table[0];
    return MP_temp2_table[(int)t & 0xFFFF];
}

// The effect of one pixel (normalised source s); `reduced` selects the
// variant where Double limits its mix to 0..1.
template <Kind K> MP_RGBf effect(const ToneVars &v, int x, int y, MP_RGBf s, bool reduced)
{
    const float W = (float)v.run.width, H = (float)v.run.height;
    const float TW = (float)v.texture.width, TH = (float)v.texture.height;
    float X, Y;
    if (K == Kind::Tone) {
        X = ((float)x / W * v.window + (1.0f - v.window) * 0.5f) * TW;
        Y = (0.5f * (1.0f - v.window) + (float)y / H * v.window) * TH;
    } else {
        X = MP_StructurePosition(((float)x * (0.5f / W) + 0.5f * (1.0f - v.px)) * TW);
        Y = MP_StructurePosition(((float)y / H * 0.5f + 0.5f * (1.0f - v.py)) * TH);
    }
    const MP_RGBf T =
        K == Kind::Double
            ? MP_tex2D8intBilinear(v.texture.width, v.texture.height,
                                   static_cast<const unsigned char *>(v.texture.pixels), X, Y)
            : MP_tex2D16intBilinear(v.texture.width, v.texture.height,
                                    static_cast<const unsigned short *>(v.texture.pixels), X, Y);
    const MP_RGBf A = adjustedColour(T, v.saturation, K == Kind::Double ? 0.0f : v.hueTurn);
    const MP_Params *p = v.run.params;
    const float L = luminance(p, s);
    const float w = curveWeight(L), keep = 1.0f - w;
    const float sc[3] = {s.r, s.g, s.b}, Ac[3] = {A.r, A.g, A.b}, Tc[3] = {T.r, T.g, T.b};
    float e[3];
    if (K == Kind::Tone) {
        // Toned to the pixel's luminance, then pulled toward grey.
        const float c = v.strength;
        const MP_RGBf Q{A.r * L, A.g * L, A.b * L};
        const float Lq = luminance(p, Q);
        const float lambda = Lq <= 0.0f ? c : (L / Lq) * c;
        const float Qc[3] = {Q.r, Q.g, Q.b};
        float Xc[3];
        for (int i = 0; i < 3; ++i)
            Xc[i] = sc[i] * (1.0f - c) + Qc[i] * lambda;
        const float a = luminance(p, MP_RGBf{Xc[0], Xc[1], Xc[2]}) + 0.001f;
        const float pull = a < 0.5f ? v.shadowPull : v.highlightPull;
        const float gain = ((1.0f - pull) * a + 0.5f * pull) * 0.999f / a;
        for (int i = 0; i < 3; ++i)
            e[i] = sc[i] * keep + (Xc[i] + 0.001f) * gain * w;
    } else if (K == Kind::Light) {
        const float b = (T.r + T.g + T.b) * 0.33333f;
        for (int i = 0; i < 3; ++i) {
            const float G = v.saturation > 0.0f ? Ac[i] * (1.0f - b) + Tc[i] * b : Ac[i];
            e[i] = sc[i] * keep + (G * v.strength + sc[i]) * w;
        }
    } else {
        const float c = v.strength;
        for (int i = 0; i < 3; ++i) {
            const float D = (Ac[i] - 0.5f) * v.contrast + 0.5f;
            const float M = sc[i] * (1.0f - c) + D * c;
            e[i] = sc[i] * keep + (reduced ? MP_Clamp01(M) : M) * w;
        }
    }
    return MP_RGBf{e[0], e[1], e[2]};
}

template <Kind K, bool Full> void toneRows(const TaskFuncParams &tp)
{
    const ToneVars &v = varsOf(tp);
    MP_StructureRows<Full>(
        v.run, v.out, tp,
        [&](int x, int y, MP_RGBf s) {
            const MP_RGBf e = effect<K>(v, x, y, s, false);
            return MP_RGBf{MP_min(1.0f, e.r), MP_min(1.0f, e.g), MP_min(1.0f, e.b)};
        },
        [&](int x, int y, const unsigned short *src, unsigned short *dst) {
            MP_StoreRGB16(dst, effect<K>(v, x, y, MP_LoadRGB16(src), true));
        });
}

void curveRange(TaskFuncParams p)
{
    MP_cubicSplineTableCurve(p.starty, p.endy, MP_temp2_table, p.params->p[varsOf(p).curveSlot]);
}

// Light and Double: the window's position p[4], hue or contrast, the
// saturation change p[3], the tone curve p[5].
void setWindowControls(ToneVars &v, const MP_Params *params)
{
    v.saturation = 2.0f * MP_EffectSlider(params, 3) - 1.0f;
    v.px = MP_StructureOffset(params->p[4][0]) + 0.5f;
    v.py = MP_StructureOffset(params->p[4][1]) + 0.5f;
    v.curveSlot = 5;
}

} // namespace

extern "C" {

void MP_TaskPre1_calcPixelStructureTone(TaskFuncParams p) { curveRange(p); }
void MP_Task_calcPixelStructureTone(TaskFuncParams p) { toneRows<Kind::Tone, true>(p); }
void MP_Task_calcPixelStructureToneReduced(TaskFuncParams p) { toneRows<Kind::Tone, false>(p); }
void MP_TaskPre1_calcPixelStructureLight(TaskFuncParams p) { curveRange(p); }
void MP_Task_calcPixelStructureLight(TaskFuncParams p) { toneRows<Kind::Light, true>(p); }
void MP_Task_calcPixelStructureLightReduced(TaskFuncParams p) { toneRows<Kind::Light, false>(p); }
void MP_TaskPre1_calcPixelStructureDouble(TaskFuncParams p) { curveRange(p); }
void MP_Task_calcPixelStructureDouble(TaskFuncParams p) { toneRows<Kind::Double, true>(p); }
void MP_Task_calcPixelStructureDoubleReduced(TaskFuncParams p) { toneRows<Kind::Double, false>(p); }

// Slots: tone texture p[0] (140..171, 16-bit), strength p[1], turn of the
// texture p[2] (0.5 none, 0.25 a quarter turn), hue shift p[3],
// saturation change p[4], shadow and highlight pull p[5] and p[6], tone
// curve p[7], layer slot 8, geometry slot 9. The main pass writes dest
// directly.
int MP_calcPixelStructureTone(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                              unsigned int, unsigned int, MP_Params *params)
{
    if (MP_EffectIsEmpty(width, height))
        return 0;
    MP_EffectTexture texture;
    if (MP_EffectFindTexture(140, 31, params->p[0][0], 6, texture) != 0)
        return -1;
    const float turn = MP_EffectSlider(params, 2);
    const MP_EffectBuffer<unsigned short> turned =
        MP_StructureTurnedTexture(texture, static_cast<const unsigned short *>(texture.pixels), false, 1.0f - turn);
    if (!turned)
        return -1;

    ToneVars &v = TaskParamsV;
    v = ToneVars{};
    if (MP_BeginKernelRun(v.run, width, height, source, dest, params, 9) != 0)
        return -1;
    v.curveSlot = 7;
    MP_EffectTablePass(v.run, MP_TaskPre1_calcPixelStructureTone, &v);
    // The window shrinks as the texture turns off the quarter turns, so it
    // stays inside the turned texture.
    const float u = fabsf((1.0f - turn) - 0.5f);
    const float r = fmodf(u, 0.25f);
    v.window = (0.5f - fabsf(r * -4.0f + 0.5f)) * -0.85f + 0.95f;
    v.texture = MP_EffectTexture{turned.get(), texture.width, texture.height, texture.slot};
    v.out = dest;
    v.strength = MP_EffectSlider(params, 1);
    v.hueTurn = 360.0f * (MP_EffectSlider(params, 3) - 0.5f);
    v.saturation = 2.0f * MP_EffectSlider(params, 4) - 1.0f;
    v.shadowPull = MP_EffectSlider(params, 5);
    v.highlightPull = MP_EffectSlider(params, 6);
    MP_RunKernelMainPass(v.run, MP_Task_calcPixelStructureTone, MP_Task_calcPixelStructureToneReduced, &v, 64,
                         MP_STRUCTURE_RHYTHM);
    v.texture = MP_EffectTexture{};
    return 0;
}

// Slots: light texture p[0] (110..139, 16-bit), strength p[1], hue shift
// p[2], saturation change p[3], window position p[4], tone curve p[5],
// layer slot 6, geometry slot 7. Ends with the automatic black and white
// point in the layer slot's mode and opacity over the caller's geometry;
// the record is left as that finish leaves it.
int MP_calcPixelStructureLight(unsigned int width, unsigned int height, unsigned short *source, unsigned short *dest,
                               unsigned int bytesPerPixelIn, unsigned int bytesPerPixelOut, MP_Params *params)
{
    if (MP_EffectIsEmpty(width, height))
        return 0;
    const MP_EffectSavedSlot geometry(params, 7);
    const int r = MP_RunTextureStructure(
        TaskParamsV, width, height, source, dest, params, 110, 29, 6, 7, MP_TaskPre1_calcPixelStructureLight,
        MP_Task_calcPixelStructureLight, MP_Task_calcPixelStructureLightReduced, [&](ToneVars &v) {
            setWindowControls(v, params);
            v.strength = MP_EffectSlider(params, 1);
            v.hueTurn = 360.0f * (MP_EffectSlider(params, 2) - 0.5f);
        });
    if (r != 0)
        return r;
    // The finish takes the scratch buffer for its own table: after the copy.
    const MP_PixelTail layer = TaskParamsV.run.tail;
    MP_RunAutoBlackWhiteFinish(width, height, dest, bytesPerPixelIn, bytesPerPixelOut, params, geometry.values,
                               layer.mode, 100.0f * layer.opacity);
    return 0;
}

// Slots: second picture p[0] (280..291, 8-bit), strength p[1], contrast
// p[2], saturation change p[3], window position p[4], tone curve p[5],
// layer slot 6, geometry slot 7. Picture 280 is the photograph itself: the
// run resamples it to the slot's size and leaves the high bytes in the
// slot.
int MP_calcPixelStructureDouble(unsigned int width, unsigned int height, unsigned short *source,
                                unsigned short *dest, unsigned int, unsigned int, MP_Params *params)
{
    if (MP_EffectIsEmpty(width, height))
        return 0;
    MP_EffectTexture texture;
    if (MP_EffectFindTexture(280, 11, params->p[0][0], 3, texture) != 0)
        return -1;
    const size_t samples = MP_EffectSamples((unsigned)texture.width, (unsigned)texture.height);
    MP_EffectBuffer<unsigned short> copy = MP_EffectAlloc<unsigned short>(samples);
    if (!copy)
        return -1;
    ToneVars &v = TaskParamsV;
    v = ToneVars{};
    v.out = MP_EffectBeginWithScratchImage(v.run, width, height, source, dest, params, 7);
    if (!v.out)
        return -1;
    if (texture.slot == 280) {
        MP_MT_zoomPreviewPicture(source, copy.get(), (float)texture.width, (float)texture.height,
                                 (float)texture.width, (float)width, (float)height, 0.0f, 0.0f, (float)width,
                                 (float)height);
        auto *bytes = static_cast<unsigned char *>(MP_UI_GetTexturePointer(280));
        for (size_t i = 0; i < samples; ++i)
            bytes[i] = (unsigned char)(copy[i] >> 8);
    }
    copy.reset();
    v.texture = texture;
    setWindowControls(v, params);
    v.strength = 0.75f * MP_EffectSlider(params, 1);
    v.contrast = 2.0f * MP_EffectSlider(params, 2);
    MP_EffectTablePass(v.run, MP_TaskPre1_calcPixelStructureDouble, &v);
    MP_FinishTextureStructure(v.run, v.out, MP_Task_calcPixelStructureDouble, MP_Task_calcPixelStructureDoubleReduced,
                              &v);
    return 0;
}

} // extern "C"
