// What the DeNoise panel asks of the preset browser: its category buttons,
// the first visible preset and scrolling to the active one. The main window
// installs the browser; until then (and in tests without it) every call does
// nothing and no category button is checked.
#ifndef TAVINOR_UI_PANELS_PRESETBROWSERLINK_H
#define TAVINOR_UI_PANELS_PRESETBROWSERLINK_H

#include <QString>

class HDRPresetGroupBox;

class IPresetBrowserLink
{
public:
    virtual ~IPresetBrowserLink() = default;

    virtual bool IsFilterButtonChecked(int category) const { return false; }
    // Applies the first visible preset of the checked category.
    virtual void SelectFirstVisiblePreset() {}
    // Switches the browser to a category.
    virtual void SelectFilterButton(int category) {}
    virtual void ScrollToActivePreset() {}

    // --- automatic noise reduction --------------------------------------------
    // The tile whose preset has exactly this category key ("percent",
    // "sharpen", ...) and untranslated display name, or null. The tiles are
    // the browser's; the dock only hands them back.
    virtual HDRPresetGroupBox *GetPresetGroupBoxByKey(const QString &categoryKey, const QString &displayName) const
    {
        return nullptr;
    }
    virtual HDRPresetGroupBox *GetSelectedPresetGroupBox() const { return nullptr; }
    // Selects the tile and computes its preset on the current document at
    // once (a full-size run measures the result noise into the dock).
    virtual void LabelClicked(HDRPresetGroupBox *tile) {}

    // --- finishing panels that change every tile --------------------------------
    virtual void StopAllPreviews() {}
    // Copies the grey conversion (hue, intensity; relative) into every tile's stack.
    virtual void SetAllGreyScale(float colour, float saturation) {}
    virtual void CreateAllPreviews(bool force) {}

    // --- film types and structure assistant ------------------------------------
    // Every tile's stack gets the film-type index.
    virtual void SetAllFilmTypes(int filmTyp) {}
    // Every tile's stack gets the structure record (type, smoothing, four class
    // values, show flag, four class colours 0xRRGGBB).
    virtual void SetAllStructureData(int type, float smooth, float value1, float value2, float value3, float value4,
                                     bool show, int colour1, int colour2, int colour3, int colour4)
    {
    }
    // The browser is shown (its previews are restarted after a variant run).
    virtual bool IsBrowserVisible() const { return false; }
};

// The installed browser, or a do-nothing one; never null.
IPresetBrowserLink *GetPresetBrowserLink();
// Installs `link` (borrowed; null removes it).
void SetPresetBrowserLink(IPresetBrowserLink *link);

#endif
