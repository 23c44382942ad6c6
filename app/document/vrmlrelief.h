// The result as a textured relief for a VRML 2.0 viewer: a grid of points
// whose heights come from the document's depth map, closed into a solid by a
// lower layer and four side walls, with "texture.jpg" beside the file as its
// texture.
#ifndef TAVINOR_APP_DOCUMENT_VRMLRELIEF_H
#define TAVINOR_APP_DOCUMENT_VRMLRELIEF_H

#include <QSize>
#include <QString>

#include <functional>

namespace VrmlRelief {

// The largest grid side written.
constexpr int iMAX_GRID_SIDE = 4096;

struct SModel {
    float fSize = 10.0f;        // extent of the longer side in VRML units
    float fHeight = 1.0f;       // height of a point of full depth
    int iBaseMode = 0;          // 0 shell, 1 hollow shell with a flat rim, 2 flat base
    bool bEdgeFallOff = false;  // heights fall to 0 towards the edges
    float fBaseThickness = 0.1f;
    QString strTitle;           // written into the header comment
};

// Grid points per axis for a w x h result at that density (points per axis
// as a fraction of the size normalised to one million pixels; a side of 4 or
// less becomes 5). Empty for a density that is not finite and positive, a
// non-positive result size or a side above iMAX_GRID_SIDE.
QSize GridSize(int width, int height, float density);

// Scales the depth map (16-bit RGB, dw x dh) over its whole rectangle into
// the grid (gw x gh); false when a buffer is missing or a size is below 1.
bool ScaleDepthMap(const unsigned short *depth, int dw, int dh, unsigned short *grid, int gw, int gh);

// Writes the relief of the grid (16-bit RGB, its green samples the depth)
// to path through a temporary file and a rename. progress receives 0.3,
// 0.6 and 0.85 after the points, faces and texture points (may be empty).
// False with *error set when it could not be written; *triangles and
// *vertices receive what the file holds.
bool Write(const QString &path, const unsigned short *grid, int gw, int gh, const SModel &model,
           const std::function<void(float)> &progress, int *triangles, int *vertices, QString *error = nullptr);

} // namespace VrmlRelief

#endif
