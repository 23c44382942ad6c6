// Procedural pictures for the texture catalogue: each file is drawn from its
// catalogue entry alone (its name seeds every random choice), so the same
// entry always gives the same bytes, whatever else is drawn and in which order.
#ifndef TAVINOR_TOOLS_TEXTUREGEN_PATTERNS_H
#define TAVINOR_TOOLS_TEXTUREGEN_PATTERNS_H

#include "textures/texturecatalogue.h"

#include <cstdint>
#include <vector>

namespace TextureGen {

// Draws the entry into interleaved 16-bit RGB, width x height x 3 samples,
// rows top to bottom. Returns false for a family the generator does not know.
bool render(const TextureCatalogue::Entry &entry, std::vector<std::uint16_t> &rgb);

} // namespace TextureGen

#endif
