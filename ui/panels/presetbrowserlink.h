// What the DeNoise panel asks of the preset browser: its category buttons,
// the first visible preset and scrolling to the active one. The main window
// installs the browser; until then (and in tests without it) every call does
// nothing and no category button is checked.
#ifndef TAVINOR_UI_PANELS_PRESETBROWSERLINK_H
#define TAVINOR_UI_PANELS_PRESETBROWSERLINK_H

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
};

// The installed browser, or a do-nothing one; never null.
IPresetBrowserLink *GetPresetBrowserLink();
// Installs `link` (borrowed; null removes it).
void SetPresetBrowserLink(IPresetBrowserLink *link);

#endif
