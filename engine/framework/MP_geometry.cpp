// Geometry masks: per-set distance tables, opacity curves and per-row set
// lists, built before a kernel's main pass; the per-pixel opacity is read
// inline (MP_framework.h).
#include "MP_calc.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

int *MP_geo_table[MP_GEOMETRY_SETS];
int MP_geo_size[MP_GEOMETRY_SETS];
float MP_geo_exponent2[MP_GEOMETRY_SETS][MP_GEO_CURVE_SIZE];
float MP_geo_exponent2_par[MP_GEOMETRY_SETS][3];
int *MP_geo_lineaddam;
int *MP_geo_linesubam;
unsigned char *MP_geo_lineaddidx;
unsigned char *MP_geo_linesubidx;
int MP_geo_lineaddsize;

namespace {

// Pass variables of the geometry preparation.
struct GeometryVars {
    int width, height;
    int set;          // set index being prepared
    int slot;         // geometry slot of the record
    int panorama;     // columns wrap around the image edge
    MP_Params *params;
};
GeometryVars TaskParamsV;

const float *setValues(const GeometryVars &v) { return &v.params->p[v.slot][8 * v.set]; }

// Fixed-point term of a normalised distance d: trunc(d^h x 2^28) inside the
// border, MP_GEO_OUTSIDE beyond it.
inline int distanceTerm(float d, float h)
{
    return d <= 1.0f ? (int)(powf(d, h) * 268435456.0f) : MP_GEO_OUTSIDE;
}

void MP_TaskPre_calcPrepareGeometry(TaskFuncParams tp)
{
    const GeometryVars &v = *static_cast<const GeometryVars *>(tp.vars);
    const float *q = setValues(v);
    const float f = q[3], h = q[4], strength = q[5];
    const float e = 1.0f / (0.08f * h + 0.92f);
    float *curve = MP_geo_exponent2[v.set];
    for (int i = tp.starty; i < tp.endy; ++i)
        curve[i] = powf(1.0f - powf((float)i / 16383.0f, e), f) * strength;
}

void MP_TaskPre_calcPrepareGeometryXTable(TaskFuncParams tp)
{
    const GeometryVars &v = *static_cast<const GeometryVars *>(tp.vars);
    const float *q = setValues(v);
    const float rw = q[1], h = q[4], cx = q[6];
    const float w = (float)v.width;
    int *t = MP_geo_table[v.set];
    for (int x = tp.starty; x < tp.endy; ++x) {
        float d = fabsf((float)x - cx);
        if (v.panorama) {
            d = fminf(fabsf((float)x + w - cx), d);
            d = fminf(fabsf((float)x - w - cx), d);
        }
        t[2 * x] = distanceTerm(d * rw, h);
    }
}

void MP_TaskPre_calcPrepareGeometryYTable(TaskFuncParams tp)
{
    const GeometryVars &v = *static_cast<const GeometryVars *>(tp.vars);
    const float *q = setValues(v);
    const float rh = q[2], h = q[4], cy = q[7];
    int *t = MP_geo_table[v.set];
    for (int y = tp.starty; y < tp.endy; ++y)
        t[2 * y + 1] = distanceTerm(fabsf((float)y - cy) * rh, h);
}

void listRow(int y, const int *sets, int count, unsigned char *idx, int *am)
{
    unsigned char *row = idx + (size_t)y * MP_GEOMETRY_SETS;
    int n = 0;
    for (int k = 0; k < count; ++k)
        if (MP_geo_table[sets[k]][2 * y + 1] <= MP_GEO_INSIDE_MAX)
            row[n++] = (unsigned char)sets[k];
    am[y] = n;
}

void MP_TaskPre_calcPrepareGeometryLineTable(TaskFuncParams tp)
{
    const GeometryVars &v = *static_cast<const GeometryVars *>(tp.vars);
    const MP_Params *p = v.params;
    for (int y = tp.starty; y < tp.endy; ++y) {
        listRow(y, p->geometry_addidx, p->geometry_addam, MP_geo_lineaddidx, MP_geo_lineaddam);
        listRow(y, p->geometry_subidx, p->geometry_subam, MP_geo_linesubidx, MP_geo_linesubam);
    }
}

void freeLineTables()
{
    std::free(MP_geo_lineaddidx);
    std::free(MP_geo_linesubidx);
    std::free(MP_geo_lineaddam);
    std::free(MP_geo_linesubam);
    MP_geo_lineaddidx = MP_geo_linesubidx = nullptr;
    MP_geo_lineaddam = MP_geo_linesubam = nullptr;
    MP_geo_lineaddsize = 0;
}

} // namespace

extern "C" {

int MP_geometryAllocBuffers(unsigned int width, unsigned int height)
{
    // The passes index with int; larger sides cannot be prepared.
    if (width > 0x7FFFFFFFu || height > 0x7FFFFFFFu)
        return -1;
    const int n = (int)(width > height ? width : height);
    int result = 0;
    for (int s = 0; s < MP_GEOMETRY_SETS; ++s) {
        if (MP_geo_size[s] >= n)
            continue;
        std::free(MP_geo_table[s]);
        MP_geo_table[s] = static_cast<int *>(std::malloc((size_t)n * 2 * sizeof(int)));
        MP_geo_size[s] = MP_geo_table[s] ? n : 0;
        if (!MP_geo_table[s])
            result = -1;
    }
    if (MP_geo_lineaddsize < (int)height) {
        freeLineTables();
        const size_t rows = height;
        MP_geo_lineaddidx = static_cast<unsigned char *>(std::malloc(rows * MP_GEOMETRY_SETS));
        MP_geo_linesubidx = static_cast<unsigned char *>(std::malloc(rows * MP_GEOMETRY_SETS));
        MP_geo_lineaddam = static_cast<int *>(std::malloc(rows * sizeof(int)));
        MP_geo_linesubam = static_cast<int *>(std::malloc(rows * sizeof(int)));
        if (MP_geo_lineaddidx && MP_geo_linesubidx && MP_geo_lineaddam && MP_geo_linesubam)
            MP_geo_lineaddsize = (int)height;
        else {
            freeLineTables();
            result = -1;
        }
    }
    return result;
}

void MP_geometryFreeBuffers(void)
{
    for (int s = 0; s < MP_GEOMETRY_SETS; ++s) {
        std::free(MP_geo_table[s]);
        MP_geo_table[s] = nullptr;
        MP_geo_size[s] = 0;
    }
    freeLineTables();
}

int MP_calcPrepareGeometry(unsigned int width, unsigned int height, int slot, MP_Params *params)
{
    if (MP_geometryAllocBuffers(width, height) != 0)
        return -1;
    params->geometry_addam = 0;
    params->geometry_subam = 0;
    // A slot outside the record holds no sets.
    if (slot < 0 || slot >= MP_PARAM_SLOTS) {
        params->geometry_needed = 0;
        return 0;
    }

    GeometryVars &v = TaskParamsV;
    v.width = (int)width;
    v.height = (int)height;
    v.slot = slot;
    v.panorama = MP_UI_GetPanoramaMode() != 0;
    v.params = params;
    TaskFuncParams tmpl{};
    tmpl.endx = (int)width;
    tmpl.params = params;
    tmpl.vars = &v;

    const float w = (float)width, h = (float)height;
    int count = 0;
    for (int s = 0; s < MP_GEOMETRY_SETS; ++s) {
        float *q = &params->p[slot][8 * s];
        if (q[0] == 0.0f)
            continue;
        if (q[0] == 1.0f)
            params->geometry_addidx[params->geometry_addam++] = s;
        else if (q[0] == 2.0f)
            params->geometry_subidx[params->geometry_subam++] = s;

        q[1] = 1.0f / ((0.999f * q[1] + 0.001f) * w);
        q[2] = 1.0f / ((0.999f * q[2] + 0.001f) * h);
        q[3] = (1.0f - q[3]) * 1.999f + 0.001f;
        const float g = 0.999f * q[4] + 0.001f;
        if (g < 0.5f)
            q[4] = 2.0f * g + 1.0f;
        else {
            const float a = (g - 0.5f) * 8.0f;
            q[4] = a * a + 2.0f;
        }
        q[6] = q[6] * w;
        q[7] = q[7] * h;

        v.set = s;
        float *par = MP_geo_exponent2_par[s];
        if (par[0] != q[3] || par[1] != q[4] || par[2] != q[5]) {
            par[0] = q[3];
            par[1] = q[4];
            par[2] = q[5];
            MP_RunTableRanges(MP_TaskPre_calcPrepareGeometry, tmpl, MP_GEO_CURVE_SIZE);
            // A cancel request drops queued tasks: the curve may be
            // incomplete and must not be reused by the next run.
            if (MP_UI_GetIsCalculatingCancelRequest() != 0)
                par[0] = par[1] = par[2] = NAN;
        }
        MP_RunTableRanges(MP_TaskPre_calcPrepareGeometryXTable, tmpl, (int)width);
        MP_RunRowBands(MP_TaskPre_calcPrepareGeometryYTable, tmpl, 0, (int)height);
        ++count;
    }
    MP_RunRowBands(MP_TaskPre_calcPrepareGeometryLineTable, tmpl, 0, (int)height);
    params->geometry_needed = count;
    return 0;
}

float MP_calcGeometryMethodOpacity(int x, int y, int width, int height, int slot, MP_Params *params)
{
    return MP_GeometryOpacity(x, y, params);
}

MP_RGBf MP_calcGeometryMethodBlend(MP_RGBf colour0, MP_RGBf colourE, float g)
{
    return MP_GeometryBlend(colour0, colourE, g);
}

MP_RGBf MP_calcGeometryMethod(MP_RGBf colour0, MP_RGBf colourE, int x, int y, int width, int height,
                              int slot, MP_Params *params)
{
    return MP_GeometryBlend(colour0, colourE, MP_GeometryOpacity(x, y, params));
}

} // extern "C"
