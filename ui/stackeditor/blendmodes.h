// The entries of a layer slot's blend-mode box, in display order. The order
// differs from the id order: consumers read the id from an entry, never from
// its position. Keys are translated in the dock's context.
#ifndef TAVINOR_UI_STACKEDITOR_BLENDMODES_H
#define TAVINOR_UI_STACKEDITOR_BLENDMODES_H

namespace BlendModes {

struct SEntry {
    int iId;          // blend-mode id 0..42 as the layer blending reads it
    const char *pKey; // translation key
};

constexpr int kCount = 43;
extern const SEntry kEntries[kCount];
constexpr const char *kContext = "HDRPostProcessingDockWidget";

} // namespace BlendModes

#endif
