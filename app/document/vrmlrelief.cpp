#include "document/vrmlrelief.h"

#include "MP_zoom.h"

#include "core/wholesavefile.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace VrmlRelief {

namespace {

// Text into the file in large pieces; numbers without the C locale's say.
class CWriter
{
public:
    explicit CWriter(WholeSaveFile *file) : m_pFile(file) { m_Buffer.reserve(kChunk + 256); }
    CWriter &operator<<(const char *text)
    {
        m_Buffer += text;
        return flushIfFull();
    }
    CWriter &operator<<(int value)
    {
        char digits[16];
        const auto end = std::to_chars(digits, digits + sizeof(digits), value).ptr;
        m_Buffer.append(digits, end);
        return flushIfFull();
    }
    // Fixed point with that many decimals.
    CWriter &Fixed(float value, int decimals)
    {
        char digits[64];
        const auto end = std::to_chars(digits, digits + sizeof(digits), value, std::chars_format::fixed, decimals).ptr;
        m_Buffer.append(digits, end);
        return flushIfFull();
    }
    bool Finish()
    {
        Flush();
        return m_bOk;
    }

private:
    static constexpr size_t kChunk = 1 << 20;
    CWriter &flushIfFull()
    {
        if (m_Buffer.size() >= kChunk)
            Flush();
        return *this;
    }
    void Flush()
    {
        if (m_bOk && !m_Buffer.empty())
            m_bOk = m_pFile->write(m_Buffer.data(), qint64(m_Buffer.size())) == qint64(m_Buffer.size());
        m_Buffer.clear();
    }
    WholeSaveFile *m_pFile;
    std::string m_Buffer;
    bool m_bOk = true;
};

// Two triangles of a quad: (a, b, c) and (b, d, c).
void Quad(CWriter &out, int a, int b, int c, int d, bool texture)
{
    const char *sep = texture ? " -1, " : " -1 ";
    out << a << " " << b << " " << c << sep << b << " " << d << " " << c << sep;
}

// The index groups of the faces; returns the triangles written.
int Faces(CWriter &out, int gw, int gh, bool texture)
{
    const int n = gw * gh;
    int triangles = 0;
    for (int layer = 0; layer < 2; ++layer) {
        const int base = layer * n;
        for (int r = 1; r < gh; ++r) {
            for (int c = 0; c < gw - 1; ++c) {
                const int p = base + (r - 1) * gw + c, q = base + r * gw + c;
                Quad(out, p, p + 1, q, q + 1, texture);
                triangles += 2;
            }
            if (!texture)
                out << "\n";
        }
    }
    auto wall = [&](int u, int next) {
        Quad(out, u, next, u + n, next + n, texture);
        triangles += 2;
    };
    for (int r = 0; r < gh - 1; ++r)
        wall(r * gw, r * gw + gw);
    for (int r = 0; r < gh - 1; ++r)
        wall(r * gw + gw - 1, r * gw + gw - 1 + gw);
    for (int c = 0; c < gw - 1; ++c)
        wall((gh - 1) * gw + c, (gh - 1) * gw + c + 1);
    for (int c = 0; c < gw - 1; ++c)
        wall(c, c + 1);
    return triangles;
}

} // namespace

QSize GridSize(int width, int height, float density)
{
    if (!std::isfinite(density) || density <= 0.0f || width < 1 || height < 1)
        return QSize();
    const float f = density / std::sqrt(float(width) * float(height) / 1000000.0f);
    const float fw = float(width) * f, fh = float(height) * f;
    if (!(fw <= float(iMAX_GRID_SIDE)) || !(fh <= float(iMAX_GRID_SIDE)))
        return QSize();
    int gw = int(fw), gh = int(fh);
    if (gw <= 4)
        gw = 5;
    if (gh <= 4)
        gh = 5;
    return QSize(gw, gh);
}

bool ScaleDepthMap(const unsigned short *depth, int dw, int dh, unsigned short *grid, int gw, int gh)
{
    if (!depth || !grid || dw < 1 || dh < 1 || gw < 1 || gh < 1)
        return false;
    MP_MT_zoomPreviewPicture(depth, grid, float(gw), float(gh), float(gw), float(dw), float(dh), 0.0f, 0.0f,
                             float(dw), float(dh));
    return true;
}

bool Write(const QString &path, const unsigned short *grid, int gw, int gh, const SModel &model,
           const std::function<void(float)> &progress, int *triangles, int *vertices, QString *error)
{
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    if (!grid || gw < 2 || gh < 2)
        return fail(QStringLiteral("no grid"));
    WholeSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    auto post = [&progress](float value) {
        if (progress)
            progress(value);
    };
    CWriter out(&file);
    const int n = gw * gh;
    const float m = float(std::max(gw, gh));
    const float cx = float(gw - 1) / 2.0f, cy = float(gh - 1) / 2.0f;
    const float size = model.fSize, d = model.fBaseThickness;

    out << "#VRML V2.0 utf8\n";
    out << "#created with " << model.strTitle.toUtf8().constData() << "\n" << "\n";
    out << "DEF Entry1 Viewpoint { position 0.0   0.0 20 orientation 0.0 0.0 1.0 0.0 description \"Top view\" }\n";
    out << "DEF Entry2 Viewpoint { position 0.0 -10.0 15 orientation 1.0 0.0 0.0 0.7 description \"Front view\" }\n"
        << "\n";
    out << "NavigationInfo {\n" << "    type [ \"EXAMINE\", \"ANY\" ]\n" << "    headlight FALSE\n" << "}\n" << "\n";
    out << "Background { skyColor 0.18 0.18 0.18 }\n";
    out << "PointLight { ambientIntensity 0.1  color 1.0 1.0 1.0 location -10.0 -15.0 20.0 }\n";
    out << "PointLight { ambientIntensity 0.1  color 1.0 1.0 1.0 location   5.0   5.0 20.0 }\n";
    out << "Shape {\n" << "    appearance Appearance {\n"
        << "    material Material { ambientIntensity 0.1 shininess 0.9 specularColor 0.6 0.6 0.6 }\n"
        << "    texture ImageTexture { url \"texture.jpg\" }\n" << "    }\n" << "    geometry IndexedFaceSet {\n"
        << "    coord Coordinate {\n" << "        point [\n";

    for (int layer = 0; layer < 2; ++layer) {
        for (int r = 0; r < gh; ++r) {
            for (int c = 0; c < gw; ++c) {
                const float x = (float(c) / float(gw) - 0.5f) * size * float(gw) / m;
                const float y = ((1.0f - float(r) / float(gh)) - 0.5f) * size * float(gh) / m;
                float e = 1.0f;
                if (model.bEdgeFallOff) {
                    const float ex = cx > 0.0f ? std::fabs(cx - float(c)) / cx : 0.0f;
                    const float ey = cy > 0.0f ? std::fabs(cy - float(r)) / cy : 0.0f;
                    e = 1.0f - std::pow(std::max(ex, ey), 12.0f);
                }
                const float g = float(grid[(size_t(r) * gw + c) * 3 + 1]);
                const float upper = g / 65535.0f * model.fHeight * e;
                float z = upper;
                if (layer == 1) {
                    if (model.iBaseMode == 2) {
                        z = -d;
                    } else if (model.iBaseMode == 1) {
                        const bool inner = c >= 2 && c <= gw - 3 && r >= 2 && r <= gh - 3
                                           && size * float(c) / m > d && size * float(gw - c) / m > d
                                           && size * float(r) / m > d && size * float(gh - r) / m > d;
                        z = inner ? upper - d : -d;
                    } else {
                        z = upper - d;
                    }
                }
                out.Fixed(x, 4) << " ";
                out.Fixed(y, 4) << " ";
                out.Fixed(z, 4) << ",";
            }
            out << "\n";
        }
    }
    post(0.3f);
    out << "    ]\n" << "}\n" << "coordIndex [\n";
    const int written = Faces(out, gw, gh, false);
    post(0.6f);
    out << "]\n" << "texCoord TextureCoordinate {\n" << "point [\n";
    for (int layer = 0; layer < 2; ++layer) {
        for (int r = 0; r < gh; ++r) {
            for (int c = 0; c < gw; ++c) {
                const float u = float(c) / float(gw - 1) * (1.0f - 1.0f / float(gw));
                const float v = (1.0f - float(r) / float(gh - 1)) * (1.0f - 1.0f / float(gh));
                out.Fixed(u, 6) << " ";
                out.Fixed(v, 6) << ",";
            }
            out << "\n";
        }
    }
    post(0.85f);
    out << " ]\n" << "}\n" << "texCoordIndex [ ";
    Faces(out, gw, gh, true);
    out << " ]\n" << " solid FALSE\n" << " }\n" << "}\n";
    if (!out.Finish() || !file.commit())
        return fail(file.errorString());
    if (triangles)
        *triangles = written;
    if (vertices)
        *vertices = 2 * n;
    return true;
}

} // namespace VrmlRelief
