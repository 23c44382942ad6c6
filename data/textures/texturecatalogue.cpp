#include "textures/texturecatalogue.h"

#include <cstdio>

namespace TextureCatalogue {

namespace {

// One row per group of files that share everything but their number and slot.
// digits: width of the zero-padded number in the name (0: a single file
// without number). sizes: per-file sizes when the files differ, else null.
struct Group
{
    Gate gate;
    const char *stem;
    int digits;
    int count;
    int firstSlot;
    int width, height, kind, flag, reduce;
    const int (*sizes)[2];
};

constexpr int kPuzzleSizes[7][2] = {
    {1024, 768}, {768, 1024}, {512, 512}, {1024, 1024}, {1024, 768}, {768, 1024}, {512, 512}};
constexpr int kGlowSizes[12][2] = {
    {1400, 1400}, {1200, 1200}, {1000, 1000}, {1200, 1200}, {1200, 1200}, {900, 900},
    {1100, 1100}, {900, 900},   {1200, 1200}, {1100, 1100}, {1300, 1300}, {600, 600}};

constexpr Group kGroups[] = {
    {Gate::Textures2d, "2d_structure", 0, 1, 2, 993, 993, 0, 1, 0, nullptr},
    {Gate::Textures2d, "2d_cubes", 0, 1, 3, 512, 512, 0, 0, 0, nullptr},
    {Gate::Textures2d, "2d_Fabric", 2, 7, 4, 512, 512, 0, 1, 1, nullptr},
    {Gate::Textures2d, "2d_crack", 2, 7, 11, 512, 512, 0, 1, 1, nullptr},
    {Gate::Textures2d, "2d_paper", 2, 7, 18, 512, 512, 0, 1, 1, nullptr},
    {Gate::Textures2d, "2d_metal", 2, 7, 25, 512, 512, 0, 1, 1, nullptr},
    {Gate::Textures2d, "2d_puzzle", 1, 7, 33, 0, 0, 0, 1, 1, kPuzzleSizes},
    {Gate::Textures2d, "2d_bubble", 1, 6, 40, 128, 128, 0, 0, 0, nullptr},
    {Gate::Textures2d, "2d_linen", 2, 7, 46, 512, 512, 0, 1, 1, nullptr},
    {Gate::Textures2d, "2d_wave", 2, 4, 400, 1024, 1024, 0, 1, 1, nullptr},
    {Gate::Textures2d, "2d_pbrush", 2, 32, 440, 64, 64, 0, 0, 0, nullptr},
    {Gate::Textures2d, "2d_chalk", 2, 4, 510, 512, 512, 1, 1, 1, nullptr},
    {Gate::Textures2d, "2d_theme", 2, 4, 540, 384, 384, 1, 1, 0, nullptr},
    {Gate::Cd0, "cd0_flag", 2, 32, 360, 1024, 768, 1, 1, 1, nullptr},
    {Gate::Cd0, "cd0_motiv_", 2, 10, 420, 1024, 768, 1, 1, 1, nullptr},
    {Gate::Cd2, "cd2_hwmotiv", 2, 18, 480, 1024, 1024, 1, 1, 1, nullptr},
    {Gate::An, "an_paper", 2, 7, 18, 512, 512, 0, 1, 1, nullptr},
    {Gate::An, "an_lierr", 2, 10, 680, 1024, 1024, 1, 1, 1, nullptr},
    {Gate::An, "an_stone", 2, 28, 200, 512, 512, 0, 1, 1, nullptr},
    {Gate::An, "an_Staub", 2, 7, 61, 512, 512, 0, 0, 0, nullptr},
    {Gate::An, "an_Bokeh", 2, 32, 68, 64, 64, 0, 0, 0, nullptr},
    {Gate::An, "an_light", 2, 30, 110, 512, 512, 1, 1, 0, nullptr},
    {Gate::An, "an_tone", 2, 32, 140, 128, 128, 1, 0, 0, nullptr},
    {Gate::An, "an_vignette", 2, 21, 240, 320, 320, 1, 1, 1, nullptr},
    {Gate::An, "an_double", 2, 12, 280, 768, 768, 2, 1, 1, nullptr},
    {Gate::An, "an_frame", 2, 30, 300, 1024, 1024, 1, 1, 1, nullptr},
    {Gate::An, "an_obscura", 2, 6, 340, 1024, 1024, 3, 0, 1, nullptr},
    {Gate::Nat, "nat_snow", 0, 1, 32, 576, 640, 1, 0, 0, nullptr},
    {Gate::Nat, "nat_moon", 0, 1, 1, 1000, 1000, 0, 1, 1, nullptr},
    {Gate::Nat, "nat_fog", 2, 8, 520, 512, 512, 1, 1, 1, nullptr},
    {Gate::Li, "li_glow", 2, 12, 600, 0, 0, 1, 1, 1, kGlowSizes},
    {Gate::Li, "li_border", 2, 10, 630, 1000, 1000, 1, 1, 1, nullptr},
    {Gate::Li, "li_bokeh", 2, 18, 660, 64, 64, 0, 0, 0, nullptr},
    {Gate::Li, "li_lierr", 2, 10, 680, 1024, 1024, 1, 1, 1, nullptr},
    {Gate::Li, "li_firework", 2, 18, 720, 512, 512, 1, 1, 1, nullptr},
    {Gate::Li, "li_spot", 2, 8, 760, 600, 600, 1, 0, 1, nullptr},
    {Gate::Always, "gr_grain", 2, 18, 900, 64, 64, 0, 0, 0, nullptr},
};

std::vector<Entry> build()
{
    std::vector<Entry> list;
    for (const Group &g : kGroups) {
        for (int i = 0; i < g.count; ++i) {
            Entry e;
            e.family = g.stem;
            e.number = g.digits ? i + 1 : 0;
            char number[16] = "";
            if (g.digits)
                std::snprintf(number, sizeof number, "%0*d", g.digits, i + 1);
            e.name = e.family + number + ".dat";
            e.slot = g.firstSlot + i;
            e.width = g.sizes ? g.sizes[i][0] : g.width;
            e.height = g.sizes ? g.sizes[i][1] : g.height;
            e.itemSize = 6;
            e.kind = g.kind;
            e.flag = g.flag;
            e.reduce = g.reduce;
            e.gate = g.gate;
            list.push_back(e);
        }
    }
    return list;
}

} // namespace

const std::vector<Entry> &entries()
{
    static const std::vector<Entry> list = build();
    return list;
}

const std::vector<Gate> &gates()
{
    static const std::vector<Gate> order = {Gate::Textures2d, Gate::Cd0, Gate::Cd2, Gate::An,
                                            Gate::Nat,        Gate::Li,  Gate::Always};
    return order;
}

std::string gateKey(Gate gate)
{
    switch (gate) {
    case Gate::Textures2d: return "Addon/textures_2d";
    case Gate::Cd0: return "Addon/textures_cd0";
    case Gate::Cd2: return "Addon/textures_cd2";
    case Gate::An: return "Addon/textures_an";
    case Gate::Nat: return "Addon/textures_nat";
    case Gate::Li: return "Addon/textures_li";
    case Gate::Always: break;
    }
    return {};
}

std::vector<int> forcedNeededSlots(Gate gate)
{
    switch (gate) {
    case Gate::Textures2d: return {2, 3, 40, 41, 42, 43, 44, 45};
    case Gate::Nat: return {32, 1};
    case Gate::Always: {
        std::vector<int> grain;
        for (int slot = 900; slot <= 917; ++slot)
            grain.push_back(slot);
        return grain;
    }
    default: return {};
    }
}

const Entry *find(const std::string &name)
{
    for (const Entry &e : entries())
        if (e.name == name)
            return &e;
    return nullptr;
}

} // namespace TextureCatalogue
