// The sequence player's views: the cross-faded frame and the film strip.
#include "MP_calc.h"
#include "MP_convert.h"
#include "MP_tonetables.h"
#include "MP_views.h"
#include "MP_zoom.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

struct SequenceBlendVars {
    int srcWidth, srcHeight, viewWidth, viewHeight;
    const unsigned short *exposureA, *exposureB;
    const unsigned short *weightA, *weightB;
    const short *correctionA, *correctionB;
    uint32_t *dst;
    int mode;
    int f, t;   // cross-fade factors, f + t = 256
    int g, u;   // weight display factors, g + u = 256
    int checker[2][3]; // light and dark checkerboard cells per channel
};

SequenceBlendVars TaskParamsV;

inline int effectiveWeight(const unsigned short *a, const short *m, size_t i)
{
    const int w = (int)a[i] + 2 * MP_mwtemp_table[(int)m[i] + 32768];
    return w > 0 ? w : 0;
}

inline uint32_t clampByte(int64_t v) { return (uint32_t)(v < 0 ? 0 : (v > 255 ? 255 : v)); }

// Releases what a failed timeline has allocated so far.
struct TimelineBuffers {
    unsigned short *strip = nullptr, *thumbA = nullptr, *thumbB = nullptr;
    ~TimelineBuffers()
    {
        std::free(strip);
        std::free(thumbA);
        std::free(thumbB);
    }
};

void zoomFrame(const unsigned short *frame, unsigned short *thumb, int tw, int th, int fw, int fh)
{
    MP_MT_zoomPreviewPicture(frame, thumb, (float)tw, (float)th, (float)tw, (float)fw, (float)fh, 0.0f, 0.0f,
                             (float)fw, (float)fh);
}

} // namespace

extern "C" {

void MP_task_UI_previewSequenceBlend(TaskFuncParams tp)
{
    const SequenceBlendVars &v = *static_cast<const SequenceBlendVars *>(tp.vars);
    const float columnFactor = 1.0f / (float)v.viewWidth * (float)v.srcWidth;
    for (int row = tp.starty; row < tp.endy; ++row) {
        const int sy = std::clamp((int)((float)row / (float)v.viewHeight * (float)v.srcHeight), 0, v.srcHeight - 1);
        uint32_t *out = v.dst + (size_t)row * (size_t)v.viewWidth;
        for (int col = 0; col < v.viewWidth; ++col) {
            const int sx = std::clamp((int)((float)col * columnFactor), 0, v.srcWidth - 1);
            const size_t i = (size_t)sy * (size_t)v.srcWidth + (size_t)sx;
            const int64_t w = ((int64_t)v.f * effectiveWeight(v.weightB, v.correctionB, i) +
                               (int64_t)v.t * effectiveWeight(v.weightA, v.correctionA, i)) >> 16;
            const bool weightsAsBrightness = v.mode == 1 || (v.mode == 2 && col >= v.viewWidth / 2);
            const int dark = ((col >> 3) & 1) != ((row >> 3) & 1) ? 1 : 0;
            uint32_t px = 0xFF000000u;
            for (int ch = 0; ch < 3; ++ch) {
                const int64_t c = ((int64_t)v.f * v.exposureB[i * 3 + ch] + (int64_t)v.t * v.exposureA[i * 3 + ch]) >> 8;
                int64_t o;
                if (weightsAsBrightness) {
                    const int64_t w3 = (w * 3) >> 1;
                    o = std::min<int64_t>(255, ((int64_t)v.g * ((w3 * c) >> 8) + (int64_t)v.u * c) >> 16);
                } else {
                    const int64_t cell = v.checker[dark][ch];
                    const int64_t k = (c * w + cell * (256 - w)) >> 8;
                    o = ((int64_t)v.g * k + (int64_t)v.u * c) >> 16;
                }
                px |= clampByte(o) << (16 - 8 * ch);
            }
            out[col] = px;
        }
    }
}

int MP_UI_previewSequenceBlend(int srcWidth, int srcHeight, const unsigned short *exposureA,
                               const unsigned short *weightA, const short *correctionA,
                               const unsigned short *exposureB, float blend, float weightDisplay,
                               const unsigned short *weightB, const short *correctionB, int viewWidth,
                               int viewHeight, void *dst, int mode, int interpolate)
{
    if (!exposureA || !weightA || !correctionA || !exposureB || !weightB || !correctionB || !dst)
        return -2;
    if (mode < 0 || mode > 2 || srcWidth <= 0 || srcHeight <= 0 || viewWidth <= 0 || viewHeight <= 0)
        return 0;
    SequenceBlendVars &v = TaskParamsV;
    v.srcWidth = srcWidth;
    v.srcHeight = srcHeight;
    v.viewWidth = viewWidth;
    v.viewHeight = viewHeight;
    v.exposureA = exposureA;
    v.exposureB = exposureB;
    v.weightA = weightA;
    v.weightB = weightB;
    v.correctionA = correctionA;
    v.correctionB = correctionB;
    v.dst = static_cast<uint32_t *>(dst);
    v.mode = mode;
    v.f = interpolate == 1 ? (int)(blend * 256.0f) : (blend >= 0.5f ? 256 : 0);
    v.t = 256 - v.f;
    v.g = (int)(weightDisplay * 255.0f);
    v.u = 256 - v.g;
    const int bg = MP_UI_GetBackgroundColor();
    for (int ch = 0; ch < 3; ++ch) {
        const int b = (bg >> (16 - 8 * ch)) & 0xFF;
        v.checker[0][ch] = (b & 0xFE) * 256;
        v.checker[1][ch] = (b >> 1) * 256;
    }
    TaskFuncParams tmpl{};
    tmpl.endx = viewWidth;
    tmpl.vars = &v;
    MP_RunRowBands(MP_task_UI_previewSequenceBlend, tmpl, 0, viewHeight);
    return 0;
}

int MP_UI_previewSequenceTimeline(int frameWidth, int frameHeight, int stripWidth, int stripHeight, int count,
                                  const unsigned short *const *frames, void *dst, int interpolate)
{
    if (!frames || !dst)
        return -2;
    if (frameWidth <= 0 || frameHeight <= 0 || stripWidth <= 0 || stripHeight <= 0 || count <= 0)
        return -1;
    const int tw = (int)((int64_t)frameWidth * stripHeight / frameHeight);
    if (tw < 1)
        return -1;
    const size_t stripSamples = (size_t)stripWidth * (size_t)stripHeight * 3;
    const size_t thumbSamples = (size_t)tw * (size_t)stripHeight * 3;
    TimelineBuffers buf;
    buf.strip = static_cast<unsigned short *>(std::malloc(stripSamples * sizeof(unsigned short)));
    buf.thumbA = static_cast<unsigned short *>(std::malloc(thumbSamples * sizeof(unsigned short)));
    buf.thumbB = static_cast<unsigned short *>(std::malloc(thumbSamples * sizeof(unsigned short)));
    if (!buf.strip || !buf.thumbA || !buf.thumbB)
        return -1;
    std::fill(buf.strip, buf.strip + stripSamples, (unsigned short)0x2E00);

    const int n = std::max(1, stripWidth / tw);
    const int spread = std::max(1, n - 1);
    for (int i = 0; i < n; ++i) {
        const int x0 = (int)((float)i / (float)spread * (float)(stripWidth - tw));
        const unsigned short *thumb = buf.thumbA;
        if (interpolate) {
            const float p = (float)x0 * (float)std::max(1, count - 1) / (float)stripWidth;
            const int a = std::min(count - 1, (int)p), b = std::min(count - 1, (int)p + 1);
            if (!frames[a] || !frames[b])
                continue;
            zoomFrame(frames[a], buf.thumbA, tw, stripHeight, frameWidth, frameHeight);
            zoomFrame(frames[b], buf.thumbB, tw, stripHeight, frameWidth, frameHeight);
            const int C = (int)((p - (float)a) * 256.0f);
            for (size_t s = 0; s < thumbSamples; ++s)
                buf.thumbA[s] = (unsigned short)(((int)buf.thumbA[s] * (256 - C) + (int)buf.thumbB[s] * C) >> 8);
        } else {
            const int idx = std::min(count - 1, (int)((int64_t)x0 * count / stripWidth));
            if (!frames[idx])
                continue;
            zoomFrame(frames[idx], buf.thumbA, tw, stripHeight, frameWidth, frameHeight);
        }
        const int c0 = std::max(0, x0), c1 = std::min(stripWidth, x0 + tw);
        if (c1 <= c0)
            continue;
        for (int y = 0; y < stripHeight; ++y)
            std::copy(thumb + ((size_t)y * tw + (size_t)(c0 - x0)) * 3, thumb + ((size_t)y * tw + (size_t)(c1 - x0)) * 3,
                      buf.strip + ((size_t)y * stripWidth + (size_t)c0) * 3);
    }

    // Film border with sprocket holes that show the picture.
    for (int y = 0; y < stripHeight; ++y) {
        const int fromBottom = stripHeight - 1 - y;
        if (y > 6 && fromBottom > 6)
            continue;
        const bool holeRow = (y >= 3 && y <= 5) || (fromBottom >= 2 && fromBottom <= 4);
        unsigned short *row = buf.strip + (size_t)y * stripWidth * 3;
        for (int j = 0; j < stripWidth; ++j)
            if (!holeRow || ((j - 2) & 4) != 0)
                row[(size_t)j * 3] = row[(size_t)j * 3 + 1] = row[(size_t)j * 3 + 2] = 0x2E00;
    }

    MP_UI_ConvertRGB48toARGB8888(stripWidth, stripHeight, buf.strip, dst);
    return 0;
}

} // extern "C"
