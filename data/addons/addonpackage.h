// Constants that an add-on package description (.orbaddon) must carry to be
// imported and accepted by this program.
#ifndef TAVINOR_DATA_ADDONPACKAGE_H
#define TAVINOR_DATA_ADDONPACKAGE_H

#include <cstdint>

namespace AddonPackage {

// The product compatibility number: the "hash" key of every package made for
// this product; the import refuses a package with any other number.
constexpr std::int32_t kCompatibilityNumber = 0x54617669; // "Tavi"

// The product family number ("family"); only this family is accepted.
constexpr int kFamily = 5;

// The program's own version 2.27.2713 as major x 10,000,000 + minor x 100,000
// + build; a package that needs more is refused.
constexpr std::int64_t kProgramVersion = 22702713;

} // namespace AddonPackage

#endif
