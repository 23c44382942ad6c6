// Marker texts shared by the windows and the records they edit: a text that
// is not set, and the name answered for a number outside its enumeration.
#ifndef TAVINOR_TEXTMARKERS_H
#define TAVINOR_TEXTMARKERS_H

namespace Helper {

inline constexpr const char pcEMPTY[] = "___EMPTY___";
inline constexpr const char pcUNKNOWN[] = "___UNKNOWN___";

} // namespace Helper

#endif
