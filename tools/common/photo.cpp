#include "photo.h"

#include "document/freeimageio.h"

#include <FreeImage.h>

#include <algorithm>

bool LoadPhoto(const QString &path, int width, Picture *out, int *w, int *h)
{
    FIBITMAP *raw = MP_FreeImage_Load(MP_FreeImage_GetFileType(path), path, 0);
    if (!raw)
        return false;
    FIBITMAP *rgb = FreeImage_ConvertTo24Bits(raw);
    FreeImage_Unload(raw);
    if (!rgb)
        return false;
    const int sw = int(FreeImage_GetWidth(rgb)), sh = int(FreeImage_GetHeight(rgb));
    const int tw = std::min(width, sw), th = std::max(1, int((long long)sh * tw / sw));
    FIBITMAP *scaled = FreeImage_Rescale(rgb, tw, th, FILTER_BILINEAR);
    FreeImage_Unload(rgb);
    if (!scaled)
        return false;
    out->assign(size_t(tw) * size_t(th) * 3, 0);
    for (int y = 0; y < th; ++y) {
        const BYTE *line = FreeImage_GetScanLine(scaled, th - 1 - y);
        for (int x = 0; x < tw; ++x) {
            uint16_t *p = out->data() + (size_t(y) * tw + x) * 3;
            p[0] = uint16_t(line[x * 3 + FI_RGBA_RED] * 257);
            p[1] = uint16_t(line[x * 3 + FI_RGBA_GREEN] * 257);
            p[2] = uint16_t(line[x * 3 + FI_RGBA_BLUE] * 257);
        }
    }
    FreeImage_Unload(scaled);
    *w = tw;
    *h = th;
    return true;
}
