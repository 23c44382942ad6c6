// What the DeNoise panel asks of the preset browser: its category buttons,
// the first visible preset and scrolling to the active one. The main window
// installs the browser; until then (and in tests without it)
// NullPresetBrowserLink answers: every call does nothing and no category
// button is checked.
#ifndef TAVINOR_UI_PANELS_PRESETBROWSERLINK_H
#define TAVINOR_UI_PANELS_PRESETBROWSERLINK_H

#include <QString>

class HDRPresetGroupBox;

class IPresetBrowserLink
{
public:
    virtual ~IPresetBrowserLink() = default;

    virtual bool IsFilterButtonChecked(int category) const = 0;
    // Applies the first visible preset of the checked category.
    virtual void SelectFirstVisiblePreset() = 0;
    // Switches the browser to a category.
    virtual void SelectFilterButton(int category) = 0;
    virtual void ScrollToActivePreset() = 0;

    // --- automatic noise reduction --------------------------------------------
    // The tile whose preset has exactly this category key ("percent",
    // "sharpen", ...) and untranslated display name, or null. The tiles are
    // the browser's; the dock only hands them back.
    virtual HDRPresetGroupBox *GetPresetGroupBoxByKey(const QString &categoryKey, const QString &displayName) const = 0;
    virtual HDRPresetGroupBox *GetSelectedPresetGroupBox() const = 0;
    // Selects the tile and computes its preset on the current document at
    // once (a full-size run measures the result noise into the dock).
    virtual void LabelClicked(HDRPresetGroupBox *tile) = 0;

    // --- finishing panels that change every tile --------------------------------
    virtual void StopAllPreviews() = 0;
    // Copies the grey conversion (hue, intensity; relative) into every tile's stack.
    virtual void SetAllGreyScale(float colour, float saturation) = 0;
    virtual void CreateAllPreviews(bool force) = 0;

    // --- film types and structure assistant ------------------------------------
    // Every tile's stack gets the film-type index.
    virtual void SetAllFilmTypes(int filmTyp) = 0;
    // Every tile's stack gets the structure record (type, smoothing, four class
    // values, show flag, four class colours 0xRRGGBB).
    virtual void SetAllStructureData(int type, float smooth, float value1, float value2, float value3, float value4,
                                     bool show, int colour1, int colour2, int colour3, int colour4) = 0;
    // The browser is shown (its previews are restarted after a variant run).
    virtual bool IsBrowserVisible() const = 0;
};

// No preset browser: every call does nothing and no category button is checked.
class NullPresetBrowserLink : public IPresetBrowserLink
{
public:
    bool IsFilterButtonChecked(int category) const override { return false; }
    void SelectFirstVisiblePreset() override {}
    void SelectFilterButton(int category) override {}
    void ScrollToActivePreset() override {}
    HDRPresetGroupBox *GetPresetGroupBoxByKey(const QString &categoryKey, const QString &displayName) const override
    {
        return nullptr;
    }
    HDRPresetGroupBox *GetSelectedPresetGroupBox() const override { return nullptr; }
    void LabelClicked(HDRPresetGroupBox *tile) override {}
    void StopAllPreviews() override {}
    void SetAllGreyScale(float colour, float saturation) override {}
    void CreateAllPreviews(bool force) override {}
    void SetAllFilmTypes(int filmTyp) override {}
    void SetAllStructureData(int type, float smooth, float value1, float value2, float value3, float value4,
                             bool show, int colour1, int colour2, int colour3, int colour4) override
    {
    }
    bool IsBrowserVisible() const override { return false; }
};

// The installed browser, or the null one; never null.
IPresetBrowserLink *GetPresetBrowserLink();
// Installs `link` (borrowed; null removes it).
void SetPresetBrowserLink(IPresetBrowserLink *link);

#endif
