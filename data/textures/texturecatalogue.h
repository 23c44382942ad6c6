// The built-in texture catalogue: every texture file the program ships, the
// engine texture slot it fills and the size, kind and storage form in which
// the texture filters expect it. The texture generator writes these files at
// build time; the main window loads them by this table.
#ifndef TAVINOR_DATA_TEXTURECATALOGUE_H
#define TAVINOR_DATA_TEXTURECATALOGUE_H

#include <cstdint>
#include <string>
#include <vector>

namespace TextureCatalogue {

// The families open only for an accepted add-on that declares them, except
// the analog grain, which is always loaded. Listed in loading order.
enum class Gate { Textures2d, Cd0, Cd2, An, Nat, Li, Always };

struct Entry
{
    std::string name;   // file name, e.g. "gr_grain01.dat"
    std::string family; // the name without its number, e.g. "gr_grain"
    int number;         // 1, 2, ... within the family; 0 for a single file
    int slot;           // engine texture slot, 0 to 1023
    int width, height;  // stored size in pixels
    int itemSize;       // bytes per pixel of the loaded data: always 6
    int kind;           // how the texture preview draws it (0 to 3)
    int flag;           // passed to the loader, which ignores it
    int reduce;         // 1: the loaded slot is kept as 8-bit RGB
    Gate gate;

    // Bytes of the raw file: width x height x 6 (16-bit RGB).
    std::int64_t fileBytes() const { return std::int64_t(width) * height * 6; }
    // Bytes the slot occupies once loaded.
    std::int64_t memoryBytes() const { return std::int64_t(width) * height * (reduce ? 3 : 6); }
};

// All 473 entries in loading order.
const std::vector<Entry> &entries();

// The gates in the order the catalogue visits them (Always last).
const std::vector<Gate> &gates();

// The add-on description key that opens a gate ("Addon/textures_2d", ...);
// empty for Always.
std::string gateKey(Gate gate);

// Slots the catalogue marks needed before it loads a family, because filters
// read them at a fixed number: 2d 2, 3, 40..45; nat 32 then 1; grain 900..917.
std::vector<int> forcedNeededSlots(Gate gate);

// The entry of a file name, or nullptr.
const Entry *find(const std::string &name);

} // namespace TextureCatalogue

#endif
