// Selective painter: the effect pass that applies the painted masks to a
// working image, and its twelve standard effects.
//
// Every standard effect is one per-pixel function; a shared driver runs it
// over the region in row bands, reading the slot's mask at the nearest mask
// pixel. Per pixel: m = mask value, K = slot weight (14-bit), t = (m K) >> 16
// (0..16383) and w = ((m K) >> 14) / 65535 (0..1).
#include "painter/MP_painter.h"

#include "MP_blur.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr float kUnit = 1.5259022e-05f; // 1 / 65535 as the engine writes it

// Pass variables of the standard effects.
struct StdVars {
    const SSePa_Data *rec;
    int slot;
    int x0, x1;
    const int *colmap, *rowmap;
    const unsigned short *work;
    int K;
};
StdVars s_std;

// One pixel of a standard effect.
struct StdPixel {
    unsigned short *d;          // destination pixel, worked on in place
    const unsigned short *ref;  // reference pixel
    size_t i;                   // pixel index y * width + x
    int x, y;
    int t;                      // 14-bit weight
    float w;                    // float weight 0..1
};

using StdEffect = void (*)(const StdVars &, const StdPixel &);

inline int clamp16(int v) { return v < 0 ? 0 : (v > 65535 ? 65535 : v); }

// 0 below 0, 65535 above 1, else trunc(y x 65535).
inline unsigned short unitToSample(float y)
{
    if (y < 0.0f)
        return 0;
    if (y > 1.0f)
        return 65535;
    return (unsigned short)(int)(y * 65535.0f);
}

// --- The members ------------------------------------------------------------------

void fxOriginalBlend(const StdVars &, const StdPixel &p)
{
    for (int c = 0; c < 3; ++c)
        p.d[c] = (unsigned short)(((16384 - p.t) * p.d[c] + p.t * p.ref[c]) >> 14);
}

void fxExposeNeg(const StdVars &, const StdPixel &p)
{
    for (int c = 0; c < 3; ++c) {
        const float v = (float)p.d[c] * kUnit;
        const float a = 0.999f * v;
        const float q = a * a;
        p.d[c] = (unsigned short)(int)((q * q * p.w + v * (1.0f - p.w)) * 65535.0f);
    }
}

void fxExpose(const StdVars &, const StdPixel &p)
{
    for (int c = 0; c < 3; ++c) {
        const float v = (float)p.d[c] * kUnit;
        const int i = (int)((0.999f * v + 0.001f) * 65535.0f);
        p.d[c] = (unsigned short)(int)((p.w * MP_qurt_table[i] + v * (1.0f - p.w)) * 65535.0f);
    }
}

void fxColorIntensity(const StdVars &, const StdPixel &p)
{
    const int a = (p.d[0] + p.d[1] + p.d[2]) / 3;
    for (int c = 0; c < 3; ++c)
        p.d[c] = (unsigned short)clamp16(p.d[c] + 2 * ((p.t * (p.d[c] - a)) >> 14));
}

void fxColorIntensityNeg(const StdVars &, const StdPixel &p)
{
    const int a = (p.d[0] + p.d[1] + p.d[2]) / 3;
    for (int c = 0; c < 3; ++c)
        p.d[c] = (unsigned short)((a * p.t + p.d[c] * (16384 - p.t)) >> 14);
}

void fxOriginalColor(const StdVars &, const StdPixel &p)
{
    const float e = (float)(4 * p.t) * kUnit;
    const float f = ((float)(p.d[0] + p.d[1] + p.d[2]) + 0.001f) /
                    ((float)(p.ref[0] + p.ref[1] + p.ref[2]) + 0.001f) * e;
    for (int c = 0; c < 3; ++c) {
        const float v = (float)p.ref[c] * f + (float)p.d[c] * (1.0f - e);
        p.d[c] = v > 65535.0f ? 65535 : (unsigned short)(int)v;
    }
}

// Local contrast from the 3 x 3 luminance range around the pixel.
void fxSharpen(const StdVars &v, const StdPixel &p)
{
    const int W = (int)v.rec->uiImageWidth, H = (int)v.rec->uiImageHeight;
    const unsigned short *L = v.work;
    const int l = L[p.i];
    int hi = l, lo = l;
    for (int dy = -1; dy <= 1; ++dy) {
        const size_t row = (size_t)std::clamp(p.y + dy, 0, H - 1) * (size_t)W;
        for (int dx = -1; dx <= 1; ++dx) {
            const int n = L[row + (size_t)std::clamp(p.x + dx, 0, W - 1)];
            hi = std::max(hi, n);
            lo = std::min(lo, n);
        }
    }
    float gain = 1.0f;
    if (hi - lo > 0) {
        // A black pixel beside a brighter one: the gain would be 0 / 0; the
        // pixel stays black.
        if (l == 0) {
            p.d[0] = p.d[1] = p.d[2] = 0;
            return;
        }
        float Hs = (float)(hi - lo) * 0.00045777066f;
        float I;
        if (Hs > 1.5f) {
            Hs = 1.5f;
            I = -0.5f;
        } else {
            I = 1.0f - Hs;
        }
        const int span = ((hi >> 1) + 32768) - (lo >> 1);
        gain = (1.0f - p.w) + p.w * (I + Hs * (float)(l - (lo >> 1)) / ((float)span * (float)l * kUnit));
    }
    for (int c = 0; c < 3; ++c)
        p.d[c] = unitToSample((float)p.d[c] * kUnit * gain);
}

void fxBlur(const StdVars &v, const StdPixel &p)
{
    const unsigned short *b = v.work + 3 * p.i;
    for (int c = 0; c < 3; ++c)
        p.d[c] = (unsigned short)(((16384 - p.t) * p.d[c] + p.t * b[c]) >> 14);
}

inline float positivePart(float x) { return x < 0.0f ? 0.0f : std::min(1.0f, x); }

// The three channels scaled by a common factor F that keeps the detail
// amplification A of the luminance.
inline void writeDetails(const StdPixel &p, float r, float g, float b, float L, float A)
{
    const float F = (positivePart(r * A) + positivePart(g * A) + positivePart(b * A)) * 0.33333f / (L + 0.001f);
    p.d[0] = unitToSample(r * F);
    p.d[1] = unitToSample(g * F);
    p.d[2] = unitToSample(b * F);
}

// Inputs of the detail effects: the channels (at least one step above 0)
// and the inverse of the blurred luminance around the pixel.
struct DetailInputs {
    float r, g, b, inv;
};
inline DetailInputs detailInputs(const StdVars &v, const StdPixel &p)
{
    return DetailInputs{std::max(kUnit, (float)p.d[0] * kUnit), std::max(kUnit, (float)p.d[1] * kUnit),
                        std::max(kUnit, (float)p.d[2] * kUnit), 1.0f / ((float)v.work[p.i] * kUnit + 0.001f)};
}

void fxDetails(const StdVars &v, const StdPixel &p)
{
    const float w = p.w;
    const DetailInputs in = detailInputs(v, p);
    const float L = (in.r + in.g + in.b) * 0.33333f;
    const float D = L * in.inv * w + (1.0f - w);
    const float C = (L * D * in.inv * w + (1.0f - w)) * D;
    const float E = 1.0f - std::fabs(L - std::min(1.0f, C * L));
    const float Hh = (1.0f - E) + E * C;
    const float dm = 0.5f - L;
    const float Q = 1.0f - 4.0f * (dm * dm);
    const float A = (1.0f - Q) + Q * Hh;
    writeDetails(p, in.r, in.g, in.b, L, A);
}

void fxDetailsNeg(const StdVars &v, const StdPixel &p)
{
    const float w = p.w;
    const DetailInputs in = detailInputs(v, p);
    const float L = (in.r + in.g + in.b) * 0.333333f;
    const float D = (1.0f + w) - L * in.inv * w;
    const float P = 1.0f - 2.0f * std::fabs(0.5f - L);
    const float A = (1.0f - P) + P * D * ((1.0f + w) - D * L * in.inv * w);
    writeDetails(p, in.r, in.g, in.b, L, A);
}

void fxContrast(const StdVars &, const StdPixel &p)
{
    const int g = p.t + 16384;
    for (int c = 0; c < 3; ++c)
        p.d[c] = (unsigned short)clamp16(((g * (p.d[c] - 32767)) >> 14) + 32767);
}

void fxContrastNeg(const StdVars &, const StdPixel &p)
{
    const int g = 16384 - p.t;
    for (int c = 0; c < 3; ++c)
        p.d[c] = (unsigned short)clamp16((((p.d[c] - 32767) * g) >> 14) + 32767);
}

void fxColorShift(const StdVars &, const StdPixel &p)
{
    float rgb[3];
    for (int c = 0; c < 3; ++c)
        rgb[c] = (float)p.d[c] * kUnit;
    const float mx = std::max(std::max(rgb[0], rgb[1]), rgb[2]);
    const float mn = std::min(std::min(rgb[0], rgb[1]), rgb[2]);
    float hue = 0.0f, sat = 0.001f, val = 0.0f;
    if (mx > 0.0f) {
        float delta = mx - mn;
        if (delta <= 0.0f)
            delta = 0.001f;
        val = std::min(mx, 1.0f);
        sat = std::clamp(delta / mx, 0.001f, 1.0f);
        if (mx == rgb[0])
            hue = 60.0f * ((rgb[1] - rgb[2]) / delta);
        else if (mx == rgb[1])
            hue = 60.0f * (2.0f + (rgb[2] - rgb[0]) / delta);
        else
            hue = 60.0f * (4.0f + (rgb[0] - rgb[1]) / delta);
    }
    hue = std::fmod(hue + p.w * 360.0f, 360.0f);
    if (hue < 0.0f)
        hue += 360.0f;
    const float h = hue / 60.0f;
    const int sector = std::min((int)h, 5);
    const float f = h - (float)sector;
    const float pp = val * (1.0f - sat), q = val * (1.0f - sat * f), t = val * (1.0f - sat * (1.0f - f));
    float out[3];
    switch (sector) {
    case 0: out[0] = val, out[1] = t, out[2] = pp; break;
    case 1: out[0] = q, out[1] = val, out[2] = pp; break;
    case 2: out[0] = pp, out[1] = val, out[2] = t; break;
    case 3: out[0] = pp, out[1] = q, out[2] = val; break;
    case 4: out[0] = t, out[1] = pp, out[2] = val; break;
    default: out[0] = val, out[1] = pp, out[2] = q; break;
    }
    for (int c = 0; c < 3; ++c)
        p.d[c] = unitToSample(out[c]);
}

// --- The shared driver ---------------------------------------------------------

// Slots 0 and 5 need a 14-bit weight of at least 1, the others any mask value.
enum class Gate { Mask, Weight };

template <StdEffect Fx, Gate gate> void stdTask(TaskFuncParams tp)
{
    const StdVars &v = *static_cast<const StdVars *>(tp.vars);
    const SSePa_Data &r = *v.rec;
    const unsigned short *mask = r.apusStdMask[v.slot];
    const size_t W = r.uiImageWidth;
    for (int y = tp.starty; y < tp.endy; ++y) {
        const unsigned short *mrow = mask + (size_t)v.rowmap[y] * (size_t)r.uiMaskWidth;
        for (int x = v.x0; x < v.x1; ++x) {
            const int m = mrow[v.colmap[x]];
            const int mk = m * v.K;
            const int t = mk >> 16;
            if (gate == Gate::Weight ? t < 1 : m == 0)
                continue;
            const size_t i = (size_t)y * W + (size_t)x;
            Fx(v, StdPixel{r.pusDestination + 3 * i, r.pusReference + 3 * i, i, x, y, t,
                           (float)(mk >> 14) * kUnit});
        }
    }
}

void runStd(MP_TaskFunc task, const SSePa_Data *data, int slot, int x0, int y0, int x1, int y1, const int *colmap,
            const int *rowmap, const unsigned short *work, float weightScale)
{
    s_std = StdVars{data, slot, x0, x1, colmap, rowmap, work,
                    MP_SPSlotWeight(data->afStdIntensity[slot], weightScale)};
    TaskFuncParams tmpl{};
    tmpl.vars = &s_std;
    MP_RunRowBands(task, tmpl, y0, y1);
}

// --- Work buffer and timing -------------------------------------------------------

enum class WorkContent { None, SharpenLuminance, BlurredSource, DetailsLuminance, ReducedDetailsLuminance, TextureRelief };

bool timingOn() { return MP_UI_GetShowExecuteKernelOutput() != 0; }

void printStep(double started, const char *name)
{
    if (timingOn())
        std::printf("%6.2f ms - %s \r\n", MP_UI_CalcTimeDifference(started), name);
}

// Luminance of the destination over the region widened by e. When the whole
// plane is blurred afterwards and the widened region is not the whole image,
// the rest of the plane is cleared first so that the blur reads defined
// values (they never reach the region).
void luminanceOver(const SSePa_Data *d, unsigned short *work, int x0, int y0, int x1, int y1, int e,
                   bool blurredAfter)
{
    const int W = (int)d->uiImageWidth, H = (int)d->uiImageHeight;
    if (blurredAfter && (x0 - e > 0 || y0 - e > 0 || x1 + e < W || y1 + e < H))
        std::memset(work, 0, (size_t)W * (size_t)H * sizeof(unsigned short));
    const double started = MP_UI_GetActualTime();
    MP_CalcSPLuminanceMap(d, work, x0, y0, x1, y1, e);
    printStep(started, "MP_CalcSPLuminanceMap");
}

void blurPlane(const SSePa_Data *d, unsigned short *work, int radius, int passes)
{
    const double started = MP_UI_GetActualTime();
    const int W = (int)d->uiImageWidth, H = (int)d->uiImageHeight;
    MP_MT_BlurUnsignedShortBufferKernelSize(radius, passes, W, H, work, work, 0, 2);
    printStep(started, "MP_MT_BlurUnsignedShortBufferKernelSize");
}

bool slotRuns(const unsigned short *mask, int active, float intensity)
{
    return mask && active == 1 && intensity > 0.0f;
}

} // namespace

// --- Named drivers and tasks ---------------------------------------------------------

#define SP_STANDARD_MEMBER(Name, Fx, G, Scale)                                                                      \
    void MP_Task_CalcSPEffects_##Name(TaskFuncParams p) { stdTask<Fx, G>(p); }                                      \
    void MP_CalcSPEffects_##Name(const SSePa_Data *data, int slot, int x0, int y0, int x1, int y1,                  \
                                 const int *colmap, const int *rowmap)                                              \
    {                                                                                                               \
        runStd(MP_Task_CalcSPEffects_##Name, data, slot, x0, y0, x1, y1, colmap, rowmap, nullptr, Scale);           \
    }
#define SP_STANDARD_MEMBER_WORK(Name, Fx, G, Scale)                                                                 \
    void MP_Task_CalcSPEffects_##Name(TaskFuncParams p) { stdTask<Fx, G>(p); }                                      \
    void MP_CalcSPEffects_##Name(const SSePa_Data *data, int slot, int x0, int y0, int x1, int y1,                  \
                                 const int *colmap, const int *rowmap, const unsigned short *work)                  \
    {                                                                                                               \
        runStd(MP_Task_CalcSPEffects_##Name, data, slot, x0, y0, x1, y1, colmap, rowmap, work, Scale);              \
    }

extern "C" {

SP_STANDARD_MEMBER(OriginalBlend, fxOriginalBlend, Gate::Weight, 1.0f)
SP_STANDARD_MEMBER(Expose_Neg, fxExposeNeg, Gate::Mask, 1.0f)
SP_STANDARD_MEMBER(Expose, fxExpose, Gate::Mask, 1.0f)
SP_STANDARD_MEMBER(ColorIntensity, fxColorIntensity, Gate::Mask, 1.0f)
SP_STANDARD_MEMBER(ColorIntensity_Neg, fxColorIntensityNeg, Gate::Mask, 1.0f)
SP_STANDARD_MEMBER(OriginalColor, fxOriginalColor, Gate::Weight, 1.0f)
SP_STANDARD_MEMBER_WORK(Sharpen, fxSharpen, Gate::Mask, 1.0f)
SP_STANDARD_MEMBER_WORK(Blur, fxBlur, Gate::Mask, 1.0f)
SP_STANDARD_MEMBER_WORK(Details, fxDetails, Gate::Mask, 1.0f)
SP_STANDARD_MEMBER_WORK(Details_Neg, fxDetailsNeg, Gate::Mask, 0.75f)
SP_STANDARD_MEMBER(Contrast, fxContrast, Gate::Mask, 1.0f)
SP_STANDARD_MEMBER(Contrast_Neg, fxContrastNeg, Gate::Mask, 1.0f)
SP_STANDARD_MEMBER(ColorShift, fxColorShift, Gate::Mask, 1.0f)

#undef SP_STANDARD_MEMBER
#undef SP_STANDARD_MEMBER_WORK

int MP_UI_CalcSPEffects(SSePa_Data *d)
{
    const double started = MP_UI_GetActualTime();
    if (!d || !d->pusReference || !d->pusSource || !d->pusDestination)
        return MP_ZEROPOINTER;
    const unsigned int uW = d->uiImageWidth, uH = d->uiImageHeight;
    if (uW == 0 || uH == 0)
        return MP_SUCCESS;
    if (uW > 0x7FFFFFFFu / 3 || uH > 0x7FFFFFFFu)
        return MP_OUTOFMEMORY;
    const int W = (int)uW, H = (int)uH;
    const size_t pixels = (size_t)uW * (size_t)uH;

    int *colmap = static_cast<int *>(std::malloc((size_t)uW * sizeof(int)));
    int *rowmap = static_cast<int *>(std::malloc((size_t)uH * sizeof(int)));
    auto *work = static_cast<unsigned short *>(std::malloc(pixels * 3 * sizeof(unsigned short)));
    if (!colmap || !rowmap || !work) {
        std::free(colmap);
        std::free(rowmap);
        std::free(work);
        return MP_OUTOFMEMORY;
    }

    // Nearest mask pixel of every image column and row. A mask side of 0
    // has no pixel to read: then no slot runs.
    const int mw = (int)std::min(d->uiMaskWidth, 0x7FFFFFFFu), mh = (int)std::min(d->uiMaskHeight, 0x7FFFFFFFu);
    const bool masksReadable = mw > 0 && mh > 0;
    for (int x = 0; x < W; ++x)
        colmap[x] = std::clamp((int)((float)x * (float)mw / (float)W), 0, std::max(mw - 1, 0));
    for (int y = 0; y < H; ++y)
        rowmap[y] = std::clamp((int)((float)y * (float)mh / (float)H), 0, std::max(mh - 1, 0));

    // Region: the whole image, or the square around the brush.
    int x0 = 0, y0 = 0, x1 = W, y1 = H;
    if (d->iBrushX >= 0 && d->iBrushY >= 0) {
        x0 = y0 = x1 = y1 = 0;
        const float size = d->fBrushSizeRel;
        if (std::isfinite(size) && masksReadable) {
            const float half = size * 512.0f;
            // Limited before the conversion; any wider square covers the mask.
            const long long r = half > 1073741824.0f ? 1073741824LL : (half < -1073741824.0f ? -1073741824LL : (long long)half);
            auto maskEdge = [](long long v, int n) { return (int)std::clamp<long long>(v, 0, n); };
            auto imageEdge = [](int m, int mn, int n) {
                return std::clamp((int)((float)m / (float)mn * (float)n), 0, n);
            };
            const int mx0 = maskEdge(d->iBrushX - r, mw), mx1 = maskEdge(d->iBrushX + r, mw);
            const int my0 = maskEdge(d->iBrushY - r, mh), my1 = maskEdge(d->iBrushY + r, mh);
            x0 = imageEdge(mx0, mw, W);
            x1 = std::max(x0, imageEdge(mx1, mw, W));
            y0 = imageEdge(my0, mh, H);
            y1 = std::max(y0, imageEdge(my1, mh, H));
        }
    }

    if (d->pusDestination != d->pusSource && x1 > x0)
        for (int y = y0; y < y1; ++y) {
            const size_t at = ((size_t)y * (size_t)W + (size_t)x0) * 3;
            std::memcpy(d->pusDestination + at, d->pusSource + at, (size_t)(x1 - x0) * 3 * sizeof(unsigned short));
        }

    if (masksReadable && x1 > x0 && y1 > y0) {
        WorkContent content = WorkContent::None;

        // Composites.
        for (int i = 0; i < SEPA_COM_SLOTS; ++i) {
            if (!slotRuns(d->apusCOM_Mask[i], d->aiCOM_Active[i], d->afCOM_Intensity[i]) || !d->apusCOM_Image[i])
                continue;
            double step = MP_UI_GetActualTime();
            MP_Pre_CalcSPEffects_Composite(d, i);
            printStep(step, "Composite create table");
            step = MP_UI_GetActualTime();
            MP_CalcSPEffects_Composite(d, i, x0, y0, x1, y1, colmap, rowmap);
            if (timingOn())
                std::printf("%6.2f ms - Compositemask: %d - Active: %d - Scale:%f - Scroll H:%f V:%f \r\n",
                            MP_UI_CalcTimeDifference(step), i, d->aiCOM_Active[i], (double)d->afCOM_Zoom[i],
                            (double)d->afCOM_ScrollH[i], (double)d->afCOM_ScrollV[i]);
        }

        // Textures.
        for (int i = 0; i < SEPA_TXT_SLOTS; ++i) {
            if (!slotRuns(d->apusTXT_Mask[i], d->aiTXT_Active[i], d->afTXT_Intensity[i]) ||
                (unsigned)d->aiTXT_TextureIdx[i] > 1023u)
                continue;
            if (content != WorkContent::TextureRelief) {
                const int c = (int)(std::max((float)W, (float)H) * 0.02f);
                luminanceOver(d, work, x0, y0, x1, y1, c, true);
                blurPlane(d, work, c, 2);
                const double step = MP_UI_GetActualTime();
                MP_CalcGradientFromLuminanceMap(d, work, x0, y0, x1, y1, 1);
                printStep(step, "MP_CalcGradientFromLuminanceMap");
                content = WorkContent::TextureRelief;
            }
            double step = MP_UI_GetActualTime();
            MP_Pre_CalcSPEffects_Texture(d, i);
            printStep(step, "Phongtable");
            step = MP_UI_GetActualTime();
            const unsigned char *relief = MPPreUV_CalcSPEffects_Texture(d, i);
            printStep(step, "Create UV-Map");
            step = MP_UI_GetActualTime();
            MP_CalcSPEffects_Texture(d, i, x0, y0, x1, y1, W, H, colmap, rowmap, work, relief);
            if (timingOn())
                std::printf("%6.2f ms - Texturemask: %d - Index:%d - Scale:%f - Phong:%f \r\n",
                            MP_UI_CalcTimeDifference(step), i, d->aiTXT_TextureIdx[i], (double)d->afTXT_Scale[i],
                            (double)d->afTXT_Specularity[i]);
        }

        // Standard slots in their fixed order.
        static const int kOrder[SEPA_STD_SLOTS] = {7, 0, 1, 2, 8, 9, 5, 3, 4, 10, 11, 6};
        for (int slot : kOrder) {
            if (!slotRuns(d->apusStdMask[slot], d->aiStdActive[slot], d->afStdIntensity[slot]))
                continue;
            const double step = MP_UI_GetActualTime();
            switch (slot) {
            case 7:
                if (content != WorkContent::BlurredSource) {
                    std::memcpy(work, d->pusSource, pixels * 3 * sizeof(unsigned short));
                    const int radius = std::max(W, H) / 10;
                    MP_MT_BlurUnsignedShort3BufferKernelSize(radius, 2, W, H, work, work, 0, 6);
                    content = WorkContent::BlurredSource;
                }
                MP_CalcSPEffects_Blur(d, slot, x0, y0, x1, y1, colmap, rowmap, work);
                printStep(step, "MP_CalcSPEffects_Blur");
                break;
            case 8:
            case 9: {
                const WorkContent wanted =
                    slot == 8 ? WorkContent::DetailsLuminance : WorkContent::ReducedDetailsLuminance;
                if (content != wanted) {
                    const int c = std::max(3, (int)(std::max((float)W, (float)H) * 0.02f));
                    luminanceOver(d, work, x0, y0, x1, y1, c, true);
                    blurPlane(d, work, c, 3);
                    content = wanted;
                }
                if (slot == 8) {
                    MP_CalcSPEffects_Details(d, slot, x0, y0, x1, y1, colmap, rowmap, work);
                    printStep(step, "MP_CalcSPEffects_Details");
                } else {
                    MP_CalcSPEffects_Details_Neg(d, slot, x0, y0, x1, y1, colmap, rowmap, work);
                    printStep(step, "MP_CalcSPEffects_Details_Neg");
                }
                break;
            }
            case 6:
                if (content != WorkContent::SharpenLuminance) {
                    luminanceOver(d, work, x0, y0, x1, y1, 1, false);
                    content = WorkContent::SharpenLuminance;
                }
                MP_CalcSPEffects_Sharpen(d, slot, x0, y0, x1, y1, colmap, rowmap, work);
                printStep(step, "MP_CalcSPEffects_Sharpen");
                break;
            default: {
                // The members without a work buffer; slots 1, 2, 5, 10 and 11 print no timing.
                using Driver = void (*)(const SSePa_Data *, int, int, int, int, int, const int *, const int *);
                static const struct {
                    Driver driver;
                    const char *timing;
                } kPlain[SEPA_STD_SLOTS] = {
                    {MP_CalcSPEffects_OriginalBlend, "MP_CalcSPEffects_OriginalBlend"},
                    {MP_CalcSPEffects_Expose_Neg, nullptr},
                    {MP_CalcSPEffects_Expose, nullptr},
                    {MP_CalcSPEffects_ColorIntensity, "MP_CalcSPEffects_ColorIntensity"},
                    {MP_CalcSPEffects_ColorIntensity_Neg, "MP_CalcSPEffects_ColorIntensity_Neg"},
                    {MP_CalcSPEffects_OriginalColor, nullptr},
                    {nullptr, nullptr},
                    {nullptr, nullptr},
                    {nullptr, nullptr},
                    {nullptr, nullptr},
                    {MP_CalcSPEffects_Contrast, nullptr},
                    {MP_CalcSPEffects_Contrast_Neg, nullptr},
                };
                kPlain[slot].driver(d, slot, x0, y0, x1, y1, colmap, rowmap);
                if (kPlain[slot].timing)
                    printStep(step, kPlain[slot].timing);
                break;
            }
            }
        }
    }

    std::free(colmap);
    std::free(rowmap);
    std::free(work);
    printStep(started, "MP_UI_CalcSPEffects Full");
    return MP_SUCCESS;
}

// --- Entries without effect ------------------------------------------------------------

void MP_Task_CalcSPEffects_TextureWithLayer(void) {}
void MP_Task_CalcSPEffects_CompositeWithLayer(void) {}
void MP_Task_CalcSPuvMap(void) {}
void MP_CalcSPuvMap(void) {}
void MP_Task_CalcSPEffects_3D_ScaledShadowZBuffer(void) {}
void MP_CalcSPEffects_3D_ScaledShadowZBuffer(void) {}
void MP_Task_CalcSPEffects_3D_MinimumShadowZBufferVertical(void) {}
void MP_Task_CalcSPEffects_3D_MinimumShadowZBufferHorizontal(void) {}
void MP_CalcSPEffects_3D_MinimumShadowZBuffer(void) {}
void MP_Task_CalcSPEffects_3D_ShadowMaps(void) {}
void MP_CalcSPEffects_3D_LightShadowMaps(void) {}
void MP_Task_CalcSPEffects_3D_LightShadowMemSetup(void) {}
void MP_CalcSPEffects_3D_LightShadowMemSetup(void) {}
void MP_Task_CalcSPEffects_3D_Light(void) {}
void MP_CalcSPEffects_3D_Light(void) {}
void MP_Task_CalcSPEffects_3DDofTable(void) {}
void MP_CalcSPEffects_3D_DofTable(void) {}
void MP_Task_CalcSPEffects_3DDof(void) {}
void MP_CalcSPEffects_3D_Dof(void) {}
void MP_Task_CalcSPEffects_3DFocal(void) {}
void MP_CalcSPEffects_3D_Focal(void) {}
void MP_Task_CalcSPEffects_3DZoom(void) {}
void MP_CalcSPEffects_3D_Zoom(void) {}
void MP_Task_CalcSPEffects_3DAnaglyph(void) {}
void MP_CalcSPEffects_3D_Anaglyph(void) {}
void MP_Task_CalcSPEffects_3DImageCopy(void) {}
void MP_CalcSPEffects_3D_ImageCopy(void) {}
int MP_IsActive_SPEffects_3D_Light(void) { return 0; }
float MP_SP_GetZFromPosition(void) { return 0.5f; }

} // extern "C"
