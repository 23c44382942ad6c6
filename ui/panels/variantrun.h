// The variant browser run shared by the finishing panels that render the
// current image once per entry of a list (film types, optimizer types): the
// reduced preview is switched on for the renderings, every entry is shown and
// rendered, 8-bit copies go to the browser, and the preview mode is put back.
#ifndef TAVINOR_UI_PANELS_VARIANTRUN_H
#define TAVINOR_UI_PANELS_VARIANTRUN_H

#include <QString>

#include <functional>
#include <memory>

// The browser shows at most this many variants.
constexpr int kMaxBrowserVariants = 512;

// An 8-bit copy (high bytes) of a 16-bit RGB picture of width x height;
// null when the memory cannot be had or there is no picture.
std::unique_ptr<unsigned char[]> EightBitCopy(const unsigned short *picture, int width, int height);

struct SVariantRun {
    int iCount = 0;   // entries of the list
    int iCurrent = 0; // the entry shown before the run
    // The caption of entry i; an empty caption (a separator) gets no variant.
    std::function<QString(int)> caption;
    // Shows entry i in the panel and hands it on, without recomputing.
    std::function<void(int)> show;
    // Renders the preview of the entry shown, in the loop and afterwards;
    // empty when showing an entry recomputes by itself.
    std::function<void()> recompute;
    // Recomputes once after the browser when the preview mode was not
    // switched back (recompute when empty).
    std::function<void()> recomputeAfter;
    // Restarts the preset previews afterwards when their browser is shown.
    bool bRestartPresetPreviews = true;
};

class CPostProcessing;

// Marks the stack (when there is one) changed and forced and lets the main
// window recompute the preview.
void RecomputeForced(CPostProcessing *stack);

// Runs the browser: the entry chosen (the entry before the run when it was
// closed without a choice), shown again afterwards with the preview mode as
// it was; -2 when the program closed the browser, in which case the last
// rendered entry stays and the reduced preview stays on.
int RunVariantBrowser(const SVariantRun &run);

#endif
