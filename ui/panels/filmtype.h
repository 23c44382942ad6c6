// One record of the film-type list: the look of a photographic film as the
// operator stack's film-type pass turns it into kernel runs.
#ifndef TAVINOR_UI_PANELS_FILMTYPE_H
#define TAVINOR_UI_PANELS_FILMTYPE_H

#include "stack/processinghost.h"

// Film-type indices 0..kMaxFilmTypes-1; index 0 means no film type.
constexpr int kMaxFilmTypes = 512;

// The attribute names of a list entry, in the order of the record's values.
extern const char *const kFilmTypeAttributes[kFilmTypeValues];

struct SFilmTyp {
    // Position of the grain strength, which the pass does not read: it becomes
    // the graining slider's centre when the film type is chosen.
    static constexpr int kGrainStrength = 6;
    // gradation, brightness, contrast, denoisesharp, saturation, temperature,
    // grainstrength, grainsize, the eight palette hues, infrared, colorize_i,
    // colorize_r/g/b, aura, vignette, blackpoint, whitepoint.
    float afValue[kFilmTypeValues] = {};
};

#endif
