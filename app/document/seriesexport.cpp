#include "document/seriesexport.h"

#include "MP_calc.h"
#include "MP_driver.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

QString SSeriesTarget::FileName(int k) const
{
    return QStringLiteral("%1_%2.%3").arg(strBase).arg(k, 2, 10, QLatin1Char('0')).arg(strExtension);
}

SSeriesTarget SplitSeriesTarget(const QString &path, const QString &fallbackExtension)
{
    SSeriesTarget target;
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0) {
        target.strBase = path;
        target.strExtension = fallbackExtension;
        return target;
    }
    const qsizetype cut = path.size() - (name.size() - dot);
    target.strBase = path.left(cut);
    target.strExtension = path.mid(cut + 1);
    return target;
}

QString FilterExtension(const QString &filter)
{
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("\\*\\.(\\w+)")).match(filter);
    return m.hasMatch() ? m.captured(1) : QString();
}

void BuildExposureCurve(float exponent, unsigned short *table)
{
    const float step = 1.5259022e-05f; // 1 / 65535
    for (int v = 0; v < kExposureCurveSize; ++v) {
        const float x = float(v) * step;
        const float y = std::pow(x, exponent) * 65535.0f;
        // Truncation toward zero; the curve stays within the 16-bit range.
        table[v] = static_cast<unsigned short>(std::clamp(y, 0.0f, 65535.0f));
    }
}

namespace {

struct SCurvePass {
    const unsigned short *src;
    unsigned short *dst;
    const unsigned short *table;
    size_t rowSamples;
};

void MapRows(TaskFuncParams p)
{
    const auto *pass = static_cast<const SCurvePass *>(p.vars);
    const size_t begin = size_t(p.starty) * pass->rowSamples, end = size_t(p.endy) * pass->rowSamples;
    const unsigned short *__restrict src = pass->src;
    unsigned short *__restrict dst = pass->dst;
    const unsigned short *__restrict table = pass->table;
    for (size_t i = begin; i < end; ++i)
        dst[i] = table[src[i]];
}

} // namespace

void MapThroughExposureCurve(const unsigned short *src, unsigned short *dst, int width, int height,
                             const unsigned short *table)
{
    if (!src || !dst || !table || width <= 0 || height <= 0)
        return;
    SCurvePass pass{src, dst, table, size_t(width) * 3u};
    TaskFuncParams tmpl = {};
    tmpl.startx = 0;
    tmpl.endx = width;
    tmpl.vars = &pass;
    MP_RunRowBands(MapRows, tmpl, 0, height);
}

unsigned short ExposureAlpha(unsigned short weight, short correction)
{
    return static_cast<unsigned short>(std::clamp(int(weight) + int(correction), 0, 65535));
}

FIBITMAP *ExposureFileBitmap(const unsigned short *rgb, const unsigned short *weight, const short *correction,
                             int width, int height, int index, bool sixteenBit)
{
    if (!rgb || width <= 0 || height <= 0)
        return nullptr;
    FIBITMAP *bitmap = sixteenBit ? FreeImage_AllocateT(FIT_RGBA16, width, height)
                                  : FreeImage_AllocateT(FIT_BITMAP, width, height, 32);
    if (!bitmap)
        return nullptr;
    for (int y = 0; y < height; ++y) {
        // FreeImage keeps the bottom row first.
        BYTE *line = FreeImage_GetScanLine(bitmap, height - 1 - y);
        const size_t row = size_t(y) * size_t(width);
        for (int x = 0; x < width; ++x) {
            const size_t i = row + size_t(x);
            const unsigned short *px = rgb + i * 3u;
            const unsigned short a =
                index == 0 ? 65535 : ExposureAlpha(weight ? weight[i] : 0, correction ? correction[i] : 0);
            if (sixteenBit) {
                FIRGBA16 *out = reinterpret_cast<FIRGBA16 *>(line) + x;
                out->red = px[0];
                out->green = px[1];
                out->blue = px[2];
                out->alpha = a;
            } else {
                BYTE *out = line + size_t(x) * 4u;
                out[FI_RGBA_BLUE] = BYTE(px[2] >> 8);
                out[FI_RGBA_GREEN] = BYTE(px[1] >> 8);
                out[FI_RGBA_RED] = BYTE(px[0] >> 8);
                out[FI_RGBA_ALPHA] = index == 0 ? 255 : BYTE(a >> 8);
            }
        }
    }
    return bitmap;
}
