// Structure detection by scene type: the structure buffer, the scene
// classification passes, the smoothing of the mask planes, and the blend and
// display of the planes.
#include "MP_structure.h"

#include "MP_blur.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

// Pass variables of the structure passes; one pass runs at a time.
struct StructureVars {
    int width = 0, height = 0;
    const unsigned short *image = nullptr;     // structure buffer pass: the picture
    unsigned short *structure = nullptr;       // the structure buffer being filled
    const unsigned short *shown = nullptr;     // structure display: the buffer shown
    short *planes[4] = {};                     // detection: the four mask planes
    const short *masks[4] = {};                // blend and show: the four mask planes
    const unsigned short *source = nullptr;    // blend: the unedited picture
    unsigned short *output = nullptr;          // blend: the edited picture; show: the output
    int64_t strength[4] = {};                  // blend: trunc(strength * 16384)
    float weight[4] = {};                      // show: weight * 65536 / (255 * 32767)
    int colour[4] = {};                        // show: 0xRRGGBB
    int showFirst = 0, showStep = 0;           // structure display: first value, step per channel
    int blurRadius = 0;                        // smoothing: radius of each of the two passes
    bool blurWraps = false;                    // smoothing: columns wrap (panorama)
};
StructureVars g_structure;

// Fresh pass variables for a width x height picture.
StructureVars &newPass(int width, int height)
{
    g_structure = StructureVars{};
    g_structure.width = width;
    g_structure.height = height;
    return g_structure;
}

// Runs task over the row bands of the picture and waits.
void runRows(MP_TaskFunc task)
{
    TaskFuncParams t{};
    t.vars = &g_structure;
    MP_RunRowBands(task, t, 0, g_structure.height);
}

constexpr int kValues = MP_STRUCTURE_VALUES;
constexpr short kMarked = 32767;

inline size_t pixelCount(int width, int height) { return (size_t)width * (size_t)height; }

inline bool validSize(int width, int height) { return width > 0 && height > 0; }

// floor(v * scale) with v limited to -limit..limit (not a number counts as
// 0): far beyond any useful value, but keeps the conversion defined.
inline int64_t fixedPoint(float v, float limit, float scale)
{
    return (int64_t)std::floor((std::isnan(v) ? 0.0f : MP_clamp(v, -limit, limit)) * scale);
}

// --- Measures of one pixel -----------------------------------------------------

struct Measures {
    float L, D, r, g, b; // luminance, detail, colour direction; all 0..1
};

inline Measures measuresAt(const unsigned short *s)
{
    return Measures{(float)s[0] * MP_SAMPLE_TO_UNIT, (float)s[1] * MP_SAMPLE_TO_UNIT,
                    (float)s[2] * MP_SAMPLE_TO_UNIT, (float)s[3] * MP_SAMPLE_TO_UNIT,
                    (float)s[4] * MP_SAMPLE_TO_UNIT};
}

// Triangular membership 1 - |centre - x| / width, not limited below.
inline float tri(float x, float centre, float width) { return 1.0f - std::fabs(centre - x) / width; }

// A reference colour as a direction-like triple 0..1 (8-bit values / 255).
struct Colour {
    float r, g, b;
};
constexpr Colour rgb8(int r, int g, int b) { return Colour{(float)r / 255.0f, (float)g / 255.0f, (float)b / 255.0f}; }

// Square roots of n values in place. sqrtps rounds exactly as sqrtss does;
// the library call would keep the loop from being vectorised.
inline void sqrtInPlace(float *v, int n)
{
    int i = 0;
#ifdef __SSE2__
    for (; i + 4 <= n; i += 4)
        _mm_storeu_ps(v + i, _mm_sqrt_ps(_mm_loadu_ps(v + i)));
#endif
    for (; i < n; ++i)
        v[i] = std::sqrt(v[i]);
}

inline bool nearNeutral(float r, float g, float b, float limit)
{
    return (std::fabs(r - g) < limit) & (std::fabs(r - b) < limit) & (std::fabs(g - b) < limit);
}

// --- Scene rules -----------------------------------------------------------------

constexpr Colour kGrey = rgb8(147, 147, 147);
constexpr Colour kCoolGrey = rgb8(139, 147, 156);
constexpr Colour kSky[3] = {rgb8(109, 144, 180), rgb8(10, 121, 222), rgb8(2, 58, 241)};
constexpr Colour kLeaves[3] = {rgb8(144, 190, 55), rgb8(148, 174, 114), rgb8(154, 164, 122)};
constexpr Colour kWarmStone[3] = {rgb8(188, 134, 107), rgb8(188, 134, 107), rgb8(245, 67, 34)};
constexpr Colour kSand[3] = {rgb8(160, 149, 132), rgb8(190, 135, 105), rgb8(165, 160, 113)};
constexpr Colour kBlossom[4] = {rgb8(254, 23, 14), rgb8(207, 150, 2), rgb8(151, 83, 188), rgb8(180, 160, 86)};
constexpr Colour kAutumn[3] = {rgb8(254, 23, 14), rgb8(207, 150, 2), rgb8(215, 116, 75)};
constexpr Colour kOchre = rgb8(180, 160, 86);

// Which pixels a class considers at all.
enum class Gate {
    Always,
    GreenLeads,      // g > 0.8 r and g > b
    BlueLeads,       // b > r and b > g
    BlueStrong,      // b > 1.2 r and b > 1.2 g
    RedLeads,        // r > g and r > b
    SandTone,        // r > 0.95 g and r > b
    BlueOver,        // r < b and g < b
    Neutral10,       // near-neutral (0.1)
    Neutral15,       // near-neutral (0.15)
    Neutral15Cool,   // near-neutral (0.15) and r < b
    Coloured10,      // not near-neutral (0.1)
};

// (Conditions joined with & so that the block loops stay free of branches.)
template <Gate G>
inline bool passes(float r, float g, float b)
{
    if constexpr (G == Gate::Always)
        return true;
    else if constexpr (G == Gate::GreenLeads)
        return (g > 0.8f * r) & (g > b);
    else if constexpr (G == Gate::BlueLeads)
        return (b > r) & (b > g);
    else if constexpr (G == Gate::BlueStrong)
        return (b > 1.2f * r) & (b > 1.2f * g);
    else if constexpr (G == Gate::RedLeads)
        return (r > g) & (r > b);
    else if constexpr (G == Gate::SandTone)
        return (r > 0.95f * g) & (r > b);
    else if constexpr (G == Gate::BlueOver)
        return (r < b) & (g < b);
    else if constexpr (G == Gate::Neutral10)
        return nearNeutral(r, g, b, 0.1f);
    else if constexpr (G == Gate::Neutral15)
        return nearNeutral(r, g, b, 0.15f);
    else if constexpr (G == Gate::Neutral15Cool)
        return nearNeutral(r, g, b, 0.15f) & (r < b);
    else
        return !nearNeutral(r, g, b, 0.1f);
}

// How the similarity s enters a class's value.
enum class Likeness {
    Plain,        // s
    Half,         // (s - 0.5) * 2
    Quarter,      // (s - 0.75) * 4
    Grey,         // (s - 0.25) / 0.75
    GreyPositive, // max(0, (s - 0.25) / 0.75)
};

template <Likeness K>
inline float likeness(float s)
{
    if constexpr (K == Likeness::Plain)
        return s;
    else if constexpr (K == Likeness::Half)
        return (s - 0.5f) * 2.0f;
    else if constexpr (K == Likeness::Quarter)
        return (s - 0.75f) * 4.0f;
    else if constexpr (K == Likeness::Grey)
        return (s - 0.25f) / 0.75f;
    else
        return std::max(0.0f, (s - 0.25f) / 0.75f);
}

// How the detail D enters a class's value.
enum class DetailTerm {
    Fine,    // T(D; 0.05, 0.95)
    Mild,    // T(D; 0.1, 0.9)
    Coarse,  // T(D; 0.15, 0.85)
    Flat,    // 1 - D
    Spray,   // max(T(D; 0.3, 0.7), T(D; 0.1, 0.9))
};

template <DetailTerm K>
inline float detailTerm(float D)
{
    if constexpr (K == DetailTerm::Fine)
        return tri(D, 0.05f, 0.95f);
    else if constexpr (K == DetailTerm::Mild)
        return tri(D, 0.1f, 0.9f);
    else if constexpr (K == DetailTerm::Coarse)
        return tri(D, 0.15f, 0.85f);
    else if constexpr (K == DetailTerm::Flat)
        return 1.0f - D;
    else
        return std::max(tri(D, 0.3f, 0.7f), tri(D, 0.1f, 0.9f));
}

struct Band {
    float centre, width;
};

// A reference colour with its luminance bands; the luminance term is the
// largest membership over the bands.
struct Reference {
    Colour colour;
    Band bands[3];
    int bandCount;
};

constexpr Reference ref(Colour c, Band b) { return Reference{c, {b, {}, {}}, 1}; }
constexpr Reference ref(Colour c, Band b0, Band b1) { return Reference{c, {b0, b1, {}}, 2}; }
constexpr Reference ref(Colour c, Band b0, Band b1, Band b2) { return Reference{c, {b0, b1, b2}, 3}; }

constexpr Band kMid{0.5f, 0.5f};

// One scored class: value = likeness(s) * luminance term * detail term,
// the largest over the references, at least 0; 0 where the gate is shut.
struct ClassRule {
    Gate gate;
    Likeness likeness;
    DetailTerm detail;
    Reference refs[5];
    int refCount;
};

// Three scored classes for planes 0..2; plane 3 takes the rest.
struct SceneRules {
    ClassRule classes[3];
};

constexpr ClassRule skyClass(Gate gate)
{
    return ClassRule{gate, Likeness::Plain, DetailTerm::Fine,
                     {ref(kSky[0], kMid), ref(kSky[1], kMid), ref(kSky[2], kMid)}, 3};
}

constexpr ClassRule skyAndGreyClass()
{
    constexpr Band kBright{0.9f, 0.1f};
    return ClassRule{Gate::Always, Likeness::Plain, DetailTerm::Fine,
                     {ref(kSky[0], kMid), ref(kSky[1], kMid), ref(kSky[2], kMid), ref(kGrey, kBright)}, 4};
}

constexpr ClassRule warmStoneClass()
{
    return ClassRule{Gate::RedLeads, Likeness::Plain, DetailTerm::Coarse,
                     {ref(kWarmStone[0], {0.7f, 0.3f}), ref(kWarmStone[1], {0.6f, 0.4f}),
                      ref(kWarmStone[2], kMid)},
                     3};
}

constexpr ClassRule leavesClass(Likeness likeness, DetailTerm detail)
{
    return ClassRule{Gate::GreenLeads, likeness, detail,
                     {ref(kLeaves[0], kMid), ref(kLeaves[1], kMid), ref(kLeaves[2], kMid)}, 3};
}

constexpr ClassRule cloudClass(Gate gate, DetailTerm detail)
{
    constexpr Band kLight{0.8f, 0.8f};
    return ClassRule{gate, Likeness::Grey, detail,
                     {ref(kGrey, kMid, kLight), ref(kCoolGrey, kMid, kLight)}, 2};
}

constexpr SceneRules kLandscape{{leavesClass(Likeness::Half, DetailTerm::Coarse), skyClass(Gate::BlueLeads),
                                 cloudClass(Gate::Neutral10, DetailTerm::Mild)}};

constexpr SceneRules kAltstadt{
    {skyClass(Gate::BlueLeads), warmStoneClass(),
     ClassRule{Gate::Neutral10, Likeness::Grey, DetailTerm::Flat,
               {ref(kGrey, {0.9f, 0.9f}, kMid, {0.7f, 0.7f})}, 1}}};

constexpr SceneRules kBeach{
    {ClassRule{Gate::SandTone, Likeness::Quarter, DetailTerm::Coarse,
               {ref(kSand[0], {0.7f, 0.3f}), ref(kSand[1], kMid), ref(kSand[2], {0.8f, 0.2f})}, 3},
     skyClass(Gate::BlueOver), cloudClass(Gate::Neutral15Cool, DetailTerm::Spray)}};

constexpr SceneRules kBlumen{
    {skyClass(Gate::BlueLeads),
     ClassRule{Gate::Coloured10, Likeness::Plain, DetailTerm::Mild,
               {ref(kBlossom[0], kMid), ref(kBlossom[1], {0.6f, 0.4f}), ref(kBlossom[2], kMid),
                ref(kBlossom[3], kMid)},
               4},
     leavesClass(Likeness::Plain, DetailTerm::Flat)}};

constexpr SceneRules kWald{
    {ClassRule{Gate::GreenLeads, Likeness::Plain, DetailTerm::Flat,
               {ref(kLeaves[0], kMid), ref(kLeaves[0], {0.2f, 0.8f}), ref(kLeaves[1], kMid),
                ref(kLeaves[2], kMid), ref(kOchre, {0.6f, 0.4f})},
               5},
     ClassRule{Gate::Coloured10, Likeness::Plain, DetailTerm::Mild,
               {ref(kAutumn[0], kMid), ref(kAutumn[1], {0.6f, 0.4f}), ref(kAutumn[2], {0.4f, 0.6f})}, 3},
     skyAndGreyClass()}};

constexpr SceneRules kWuste{
    {warmStoneClass(), leavesClass(Likeness::Half, DetailTerm::Coarse), skyAndGreyClass()}};

constexpr SceneRules kSchneeberg{
    {ClassRule{Gate::Neutral15, Likeness::GreyPositive, DetailTerm::Mild,
               {ref(kGrey, {0.3f, 0.7f}, kMid, {0.8f, 0.8f}), ref(kCoolGrey, {0.3f, 0.7f}, kMid, {0.8f, 0.8f})},
               2},
     ClassRule{Gate::BlueStrong, Likeness::Plain, DetailTerm::Flat,
               {ref(kSky[0], kMid), ref(kSky[1], kMid), ref(kSky[2], kMid)}, 3},
     leavesClass(Likeness::Quarter, DetailTerm::Flat)}};

inline const unsigned short *structureRow(const StructureVars &v, int y)
{
    return v.structure + (size_t)y * (size_t)v.width * kValues;
}

// Writes the marks of pixel i into all four planes (0 or 32767).
inline void writeMarks(const StructureVars &v, size_t i, bool m0, bool m1, bool m2, bool m3)
{
    v.planes[0][i] = m0 ? kMarked : 0;
    v.planes[1][i] = m1 ? kMarked : 0;
    v.planes[2][i] = m2 ? kMarked : 0;
    v.planes[3][i] = m3 ? kMarked : 0;
}

// Measures of a block of pixels, one array per measure, so that the score
// loops run over plain arrays.
constexpr int kBlock = 128;
struct Block {
    int n;
    float L[kBlock], D[kBlock], r[kBlock], g[kBlock], b[kBlock];
};

// Score of one class for every pixel of the block: likeness(s) * luminance
// term * detail term, the largest over the references, at least 0; 0 where
// the gate is shut. s = 1 - 0.70710677 * |c - k| is the similarity of the
// colour direction c to the reference k (1 for the same direction, 0 at the
// largest distance sqrt(2)).
// (The class is named by its scene and position: a reference to the class
// itself as template argument is beyond some compilers.)
template <const SceneRules &Rules, int Class>
void scoreBlock(const Block &m, float *__restrict out)
{
    constexpr const ClassRule &Rule = Rules.classes[Class];
    const int n = m.n;
    float detail[kBlock], best[kBlock], distance[kBlock], lum[kBlock];
    for (int i = 0; i < n; ++i) {
        detail[i] = detailTerm<Rule.detail>(m.D[i]);
        best[i] = 0.0f;
    }
    for (int k = 0; k < Rule.refCount; ++k) {
        const Reference &ref = Rule.refs[k];
        const Colour c = ref.colour;
        for (int i = 0; i < n; ++i) {
            const float dr = m.r[i] - c.r, dg = m.g[i] - c.g, db = m.b[i] - c.b;
            distance[i] = dr * dr + dg * dg + db * db;
        }
        sqrtInPlace(distance, n);
        const Band b0 = ref.bands[0];
        for (int i = 0; i < n; ++i)
            lum[i] = tri(m.L[i], b0.centre, b0.width);
        for (int j = 1; j < ref.bandCount; ++j) {
            const Band bj = ref.bands[j];
            for (int i = 0; i < n; ++i)
                lum[i] = std::max(lum[i], tri(m.L[i], bj.centre, bj.width));
        }
        for (int i = 0; i < n; ++i) {
            const float s = 1.0f - 0.70710677f * distance[i];
            best[i] = std::max(best[i], likeness<Rule.likeness>(s) * lum[i] * detail[i]);
        }
    }
    for (int i = 0; i < n; ++i)
        out[i] = passes<Rule.gate>(m.r[i], m.g[i], m.b[i]) ? best[i] : 0.0f;
}

// A scored scene: the first class (in plane order) whose score reaches 0.05
// and is at least the other two wins; ties go to the lower plane.
template <const SceneRules &Rules>
void classifyScene(TaskFuncParams p)
{
    const StructureVars &v = *static_cast<const StructureVars *>(p.vars);
    Block m;
    float a[kBlock], b[kBlock], c[kBlock];
    for (int y = p.starty; y < p.endy; ++y) {
        const size_t base = (size_t)y * (size_t)v.width;
        for (int x0 = 0; x0 < v.width; x0 += kBlock) {
            m.n = std::min(kBlock, v.width - x0);
            const unsigned short *s = v.structure + (base + x0) * kValues;
            for (int i = 0; i < m.n; ++i, s += kValues) {
                m.L[i] = (float)s[0] * MP_SAMPLE_TO_UNIT;
                m.D[i] = (float)s[1] * MP_SAMPLE_TO_UNIT;
                m.r[i] = (float)s[2] * MP_SAMPLE_TO_UNIT;
                m.g[i] = (float)s[3] * MP_SAMPLE_TO_UNIT;
                m.b[i] = (float)s[4] * MP_SAMPLE_TO_UNIT;
            }
            scoreBlock<Rules, 0>(m, a);
            scoreBlock<Rules, 1>(m, b);
            scoreBlock<Rules, 2>(m, c);
            for (int i = 0; i < m.n; ++i) {
                const bool in0 = (a[i] >= 0.05f) & (a[i] >= b[i]) & (a[i] >= c[i]);
                const bool in1 = !in0 & (b[i] >= 0.05f) & (b[i] >= a[i]) & (b[i] >= c[i]);
                const bool in2 = !in0 & !in1 & (c[i] >= 0.05f) & (c[i] >= a[i]) & (c[i] >= b[i]);
                writeMarks(v, base + x0 + i, in0, in1, in2, !(in0 | in1 | in2));
            }
        }
    }
}

// A measure scene: three memberships of one measure; every plane whose
// membership reaches 0.05 and is at least the other two is marked (ties
// mark several planes), plane 3 stays empty.
template <class Memberships>
void classifyMeasure(TaskFuncParams p, Memberships memberships)
{
    const StructureVars &v = *static_cast<const StructureVars *>(p.vars);
    for (int y = p.starty; y < p.endy; ++y) {
        const unsigned short *s = structureRow(v, y);
        const size_t base = (size_t)y * (size_t)v.width;
        for (int x = 0; x < v.width; ++x, s += kValues) {
            float a, b, c;
            memberships(measuresAt(s), a, b, c);
            writeMarks(v, base + x, a >= 0.05f && a >= b && a >= c, b >= 0.05f && b >= a && b >= c,
                       c >= 0.05f && c >= a && c >= b, false);
        }
    }
}

} // namespace

extern "C" {

// --- Structure buffer ----------------------------------------------------------

static inline int luminance16(const unsigned short *p) { return (p[0] + 2 * p[1] + p[2]) >> 2; }

// Works in blocks of pixels with the values of each step in plain arrays, so
// that the arithmetic is vectorised; the results are those of the per-pixel
// formulas.
static void MP_task_calcStructureBuffer(TaskFuncParams p)
{
    const StructureVars &v = *static_cast<const StructureVars *>(p.vars);
    const int w = v.width, h = v.height;
    const size_t pitch = (size_t)w * 3;
    // Luminance of the rows north, here and south for the block's columns
    // and one more on either side (wrapped); entry i + 1 is column x0 + i.
    int lum[3][kBlock + 2];
    float detail[kBlock], R[kBlock], G[kBlock], B[kBlock], len[kBlock];
    for (int y = p.starty; y < p.endy; ++y) {
        const unsigned short *rows[3] = {v.image + (size_t)(y == 0 ? h - 1 : y - 1) * pitch,
                                         v.image + (size_t)y * pitch,
                                         v.image + (size_t)(y + 1 == h ? 0 : y + 1) * pitch};
        unsigned short *out = v.structure + (size_t)y * (size_t)w * kValues;
        for (int x0 = 0; x0 < w; x0 += kBlock) {
            const int n = std::min(kBlock, w - x0);
            for (int r = 0; r < 3; ++r) {
                lum[r][0] = luminance16(rows[r] + (size_t)(x0 == 0 ? w - 1 : x0 - 1) * 3);
                for (int i = 0; i < n; ++i)
                    lum[r][i + 1] = luminance16(rows[r] + (size_t)(x0 + i) * 3);
                lum[r][n + 1] = luminance16(rows[r] + (size_t)(x0 + n == w ? 0 : x0 + n) * 3);
            }
            const int *N = lum[0], *C = lum[1], *S = lum[2];
            for (int i = 0; i < n; ++i) {
                const int l = C[i + 1];
                const int sum = 2 * (std::abs(N[i + 1] - l) + std::abs(S[i + 1] - l) + std::abs(C[i] - l) +
                                     std::abs(C[i + 2] - l)) +
                                std::abs(N[i] - l) + std::abs(N[i + 2] - l) + std::abs(S[i] - l) + std::abs(S[i + 2] - l);
                detail[i] = (float)sum * 1.2715851e-6f;
            }
            sqrtInPlace(detail, n);

            const unsigned short *px = rows[1] + (size_t)x0 * 3;
            for (int i = 0; i < n; ++i) {
                R[i] = (float)px[3 * i];
                G[i] = (float)px[3 * i + 1];
                B[i] = (float)px[3 * i + 2];
                len[i] = R[i] * R[i] + G[i] * G[i] + B[i] * B[i];
            }
            sqrtInPlace(len, n);

            for (int i = 0; i < n; ++i) {
                detail[i] = std::min(detail[i] * 65535.0f, 65535.0f);
                // Divided unconditionally (black gives 0 / 0) so that the
                // loop has no branch; black takes the grey direction.
                const bool black = len[i] == 0.0f;
                const float r = std::min(R[i] / len[i] * 65535.0f, 65535.0f);
                const float g = std::min(G[i] / len[i] * 65535.0f, 65535.0f);
                const float b = std::min(B[i] / len[i] * 65535.0f, 65535.0f);
                R[i] = black ? 37836.0f : r;
                G[i] = black ? 37836.0f : g;
                B[i] = black ? 37836.0f : b;
            }
            unsigned short *o = out + (size_t)x0 * kValues;
            for (int i = 0; i < n; ++i, o += kValues) {
                o[0] = (unsigned short)C[i + 1];
                o[1] = (unsigned short)(int)detail[i];
                o[2] = (unsigned short)(int)R[i];
                o[3] = (unsigned short)(int)G[i];
                o[4] = (unsigned short)(int)B[i];
            }
        }
    }
}

void MP_calcStructureBuffer(const unsigned short *image, int width, int height, unsigned short *structure)
{
    if (!image || !structure || !validSize(width, height))
        return;
    StructureVars &v = newPass(width, height);
    v.image = image;
    v.structure = structure;
    runRows(MP_task_calcStructureBuffer);
}

// --- Scene classification ------------------------------------------------------

static void MP_task_calcStructureDetection_Landscape(TaskFuncParams p) { classifyScene<kLandscape>(p); }
static void MP_task_calcStructureDetection_Altstadt(TaskFuncParams p) { classifyScene<kAltstadt>(p); }
static void MP_task_calcStructureDetection_Beach(TaskFuncParams p) { classifyScene<kBeach>(p); }
static void MP_task_calcStructureDetection_Blumen(TaskFuncParams p) { classifyScene<kBlumen>(p); }
static void MP_task_calcStructureDetection_Wald(TaskFuncParams p) { classifyScene<kWald>(p); }
static void MP_task_calcStructureDetection_Wuste(TaskFuncParams p) { classifyScene<kWuste>(p); }
static void MP_task_calcStructureDetection_Schneeberg(TaskFuncParams p) { classifyScene<kSchneeberg>(p); }

static void MP_task_calcStructureDetection_Sharpness(TaskFuncParams p)
{
    classifyMeasure(p, [](const Measures &m, float &a, float &b, float &c) {
        const float d = m.L + 0.001f;
        a = tri(m.D, 0.2f, 0.8f) / d;
        b = tri(m.D, 0.1f, 0.9f) / d;
        c = tri(m.D, 0.05f, 0.95f) / d;
    });
}

static void MP_task_calcStructureDetection_Luminance(TaskFuncParams p)
{
    classifyMeasure(p, [](const Measures &m, float &a, float &b, float &c) {
        const float l = m.L + 0.001f;
        a = tri(l, 0.75f, 0.75f);
        b = tri(l, 0.4f, 0.6f);
        c = tri(l, 0.15f, 0.85f);
    });
}

static void MP_task_calcStructureDetection_Saturation(TaskFuncParams p)
{
    classifyMeasure(p, [](const Measures &m, float &a, float &b, float &c) {
        const float dr = m.r - kGrey.r, dg = m.g - kGrey.g, db = m.b - kGrey.b;
        const float s = std::sqrt(dr * dr + dg * dg + db * db) / 1.4142135f;
        a = tri(s, 0.24f, 0.76f);
        b = tri(s, 0.12f, 0.88f);
        c = tri(s, 0.06f, 0.94f);
    });
}

// Blurs plane p.part (1..4) with two box passes of the pass radius. It runs
// on the calling thread, one plane after the other: the blur cuts each plane
// into tasks of its own.
static void MP_task_blurStructureDetection(TaskFuncParams p)
{
    const StructureVars &v = *static_cast<const StructureVars *>(p.vars);
    if (p.part < 1 || p.part > 4 || v.blurRadius <= 0)
        return;
    short *plane = v.planes[p.part - 1];
    if (v.blurWraps) {
        MP_Params params{};
        params.p[0][0] = (float)(2 * v.blurRadius);
        params.p[1][0] = 2.0f;
        MP_BlurSignedShortBufferNoClip(v.width, v.height, plane, plane, 2, 2, &params);
    } else {
        MP_MT_BlurSignedShortBufferKernelSize(2 * v.blurRadius, 2, v.width, v.height, plane, plane, 2, 2);
    }
}

int MP_calcStructureDetection(int sceneType, unsigned short *image, unsigned short *, int width, int height,
                              short *plane0, float smoothing, short *plane1, short *plane2, short *plane3)
{
    static const MP_TaskFunc kScenePasses[11] = {
        nullptr,
        MP_task_calcStructureDetection_Landscape,
        MP_task_calcStructureDetection_Altstadt,
        MP_task_calcStructureDetection_Beach,
        MP_task_calcStructureDetection_Blumen,
        MP_task_calcStructureDetection_Wald,
        MP_task_calcStructureDetection_Wuste,
        MP_task_calcStructureDetection_Schneeberg,
        MP_task_calcStructureDetection_Sharpness,
        MP_task_calcStructureDetection_Luminance,
        MP_task_calcStructureDetection_Saturation,
    };
    if (!image || !plane0 || !plane1 || !plane2 || !plane3 || !validSize(width, height))
        return -1;
    const size_t pixels = pixelCount(width, height);
    auto *structure = static_cast<unsigned short *>(MP_UpdateBuffer(pixels * kValues * sizeof(unsigned short)));
    if (!structure)
        return -1;

    MP_calcStructureBuffer(image, width, height, structure);
    StructureVars &v = g_structure; // the structure buffer pass set picture and buffer
    v.planes[0] = plane0;
    v.planes[1] = plane1;
    v.planes[2] = plane2;
    v.planes[3] = plane3;
    if (sceneType >= 1 && sceneType <= 10) {
        // The pass writes every plane of every pixel, which also clears them.
        runRows(kScenePasses[sceneType]);
    } else {
        for (short *plane : v.planes)
            std::memset(plane, 0, pixels * sizeof(short));
    }

    // Two passes of half the smoothing radius each.
    const float radius = (float)std::max(width, height) * 0.48f * (MP_pow(smoothing, 1.5f) * 0.5f);
    const float half = radius / 2.0f;
    v.blurRadius = half >= 1.0f ? (int)std::min(half, (float)std::max(width, height)) : 0;
    v.blurWraps = MP_UI_GetPanoramaMode() != 0;
    TaskFuncParams t{};
    t.vars = &v;
    for (int plane = 1; plane <= 4; ++plane) {
        t.part = plane;
        MP_task_blurStructureDetection(t);
    }

    MP_ClearBuffer();
    return 0;
}

// --- Blend and display -----------------------------------------------------------

static void MP_task_blendStructureDetection(TaskFuncParams p)
{
    const StructureVars &v = *static_cast<const StructureVars *>(p.vars);
    for (int y = p.starty; y < p.endy; ++y) {
        const size_t base = (size_t)y * (size_t)v.width;
        const unsigned short *s = v.source + base * 3;
        unsigned short *e = v.output + base * 3;
        for (int x = 0; x < v.width; ++x, s += 3, e += 3) {
            const size_t i = base + x;
            int64_t k = (v.strength[0] * v.masks[0][i] + v.strength[1] * v.masks[1][i] +
                         v.strength[2] * v.masks[2][i] + v.strength[3] * v.masks[3][i]) >> 15;
            k = std::min<int64_t>(k, 32767);
            for (int c = 0; c < 3; ++c) {
                const int64_t mixed = ((int64_t)s[c] * (16384 - k) + (int64_t)e[c] * k) >> 14;
                e[c] = (unsigned short)std::clamp<int64_t>(mixed, 0, 65535);
            }
        }
    }
}

void MP_blendStructureDetection(const unsigned short *source, unsigned short *edited, int width, int height,
                                const short *plane0, const short *plane1, float strength0, float strength1,
                                float strength2, float strength3, const short *plane2, const short *plane3)
{
    if (!source || !edited || !plane0 || !plane1 || !plane2 || !plane3 || !validSize(width, height))
        return;
    StructureVars &v = newPass(width, height);
    v.source = source;
    v.output = edited;
    const short *planes[4] = {plane0, plane1, plane2, plane3};
    const float strengths[4] = {strength0, strength1, strength2, strength3};
    for (int i = 0; i < 4; ++i) {
        v.masks[i] = planes[i];
        v.strength[i] = fixedPoint(strengths[i], 65536.0f, 16384.0f);
    }
    runRows(MP_task_blendStructureDetection);
}

static void MP_task_showStructureDetection(TaskFuncParams p)
{
    const StructureVars &v = *static_cast<const StructureVars *>(p.vars);
    for (int y = p.starty; y < p.endy; ++y) {
        const size_t base = (size_t)y * (size_t)v.width;
        unsigned short *o = v.output + base * 3;
        for (int x = 0; x < v.width; ++x, o += 3) {
            int64_t sum[3] = {0, 0, 0};
            for (int k = 0; k < 4; ++k) {
                const int64_t a = fixedPoint(v.weight[k] * (float)v.masks[k][base + x], 1.0e9f, 1.0f);
                sum[0] += a * ((v.colour[k] >> 16) & 255);
                sum[1] += a * ((v.colour[k] >> 8) & 255);
                sum[2] += a * (v.colour[k] & 255);
            }
            for (int c = 0; c < 3; ++c)
                o[c] = (unsigned short)std::clamp<int64_t>(sum[c], 0, 65535);
        }
    }
}

void MP_showStructureDetection(const unsigned short *, unsigned short *output, int width, int height,
                               const short *plane0, const short *plane1, float weight0, float weight1,
                               float weight2, float weight3, const short *plane2, const short *plane3,
                               int colour0, int colour1, int colour2, int colour3)
{
    if (!output || !plane0 || !plane1 || !plane2 || !plane3 || !validSize(width, height))
        return;
    StructureVars &v = newPass(width, height);
    v.output = output;
    const short *planes[4] = {plane0, plane1, plane2, plane3};
    const float weights[4] = {weight0, weight1, weight2, weight3};
    const int colours[4] = {colour0, colour1, colour2, colour3};
    for (int i = 0; i < 4; ++i) {
        v.masks[i] = planes[i];
        // 1.1968044e-7 = 1 / (255 * 32767): a full plane with weight 1 gives 257 per colour unit.
        v.weight[i] = weights[i] * 1.1968044e-7f * 65536.0f;
        v.colour[i] = colours[i];
    }
    runRows(MP_task_showStructureDetection);
}

// Copies value showFirst (+ showStep per channel) of every structure-buffer
// pixel into the three channels of the output.
static void MP_task_showStructureValues(TaskFuncParams p)
{
    const StructureVars &v = *static_cast<const StructureVars *>(p.vars);
    for (int y = p.starty; y < p.endy; ++y) {
        const size_t base = (size_t)y * (size_t)v.width;
        const unsigned short *s = v.shown + base * kValues + v.showFirst;
        unsigned short *o = v.output + base * 3;
        for (int x = 0; x < v.width; ++x, s += kValues, o += 3) {
            o[0] = s[0];
            o[1] = s[v.showStep];
            o[2] = s[2 * v.showStep];
        }
    }
}

static void showStructureValues(unsigned short *output, int width, int height, const unsigned short *structure,
                                int first, int step)
{
    if (!output || !structure || !validSize(width, height))
        return;
    StructureVars &v = newPass(width, height);
    v.output = output;
    v.shown = structure;
    v.showFirst = first;
    v.showStep = step;
    runRows(MP_task_showStructureValues);
}

void MP_showStructureLuminance(const void *, unsigned short *output, int width, int height,
                               const unsigned short *structure)
{
    showStructureValues(output, width, height, structure, 0, 0);
}

void MP_showStructureDetail(const void *, unsigned short *output, int width, int height,
                            const unsigned short *structure)
{
    showStructureValues(output, width, height, structure, 1, 0);
}

void MP_showStructureChrominance(const void *, unsigned short *output, int width, int height,
                                 const unsigned short *structure)
{
    showStructureValues(output, width, height, structure, 2, 1);
}

} // extern "C"
