// What the dock's modes, hand-over buttons and project state ask of the main
// window beyond the widget host: the stencil painter's slots, the two painter
// windows, the undo point, the usage counters, the switches of the settings
// dialog and the web-animation export. The main window installs a link once
// it exists; until then (and in tests without it) NullDockWindowLink answers as
// a window without painters: no stencils, the painter windows are declined,
// nothing is counted and no switch is on.
#ifndef TAVINOR_UI_PANELS_DOCKWINDOWLINK_H
#define TAVINOR_UI_PANELS_DOCKWINDOWLINK_H

#include "stack/stencildata.h"

#include <QString>

class IDockWindowLink
{
public:
    virtual ~IDockWindowLink() = default;

    // --- stencil painter ----------------------------------------------------------
    // The stencils the painter holds (at most 200) and the record of a slot.
    virtual int GetNumStencils() const = 0;
    virtual SStencilData GetStencilData(int slot) const = 0;
    // Stores a record in slot 0..199; other slots are ignored.
    virtual void SetStencilData(int slot, const SStencilData &data) = 0;
    // No stencils, current stencil reset, the painter's view switches reset.
    virtual void ClearStencils() = 0;

    // --- painter windows ------------------------------------------------------------
    // Runs the stencil retouch window on a result (16-bit RGB, borrowed);
    // true when the user accepted.
    virtual bool ShowStencilPainter(const unsigned short *result, int width, int height) = 0;
    // Runs the selective painter (it takes the images itself); true when accepted.
    virtual bool ShowSelectivePainter() = 0;

    // --- main window --------------------------------------------------------------
    virtual void SetUndo() = 0;
    // Adds 1 to a usage counter when the window keeps statistics.
    virtual void CountUsage(const QString &counter) = 0;
    // "automatischen Undo-Punkt vor der Sensorfehlerkorrektur" and
    // "automatischen Undo-Punkt vor dem selektiven Zeichnen" are ticked.
    virtual bool IsAutoUndoStencilChecked() const = 0;
    virtual bool IsAutoUndoSelectivePaintChecked() const = 0;
    // The presets dock is visible (its previews are stopped around the painters).
    virtual bool IsPresetsDockVisible() const = 0;
    // Writes a picture (16-bit RGB, borrowed) in the format of the path's
    // ending with no crop; true when written.
    virtual bool SaveImageFile(const QString &path, const unsigned short *rgb48, int width, int height, int quality) = 0;
    // The web-animation and video exports with the dock's settings.
    virtual void CalcWebAnim(bool preview, int type, int quality, int a, int b, int c, int d, int e,
                             const QString &author, const QString &title) = 0;
    virtual void CalcVideoAnim(bool preview, int type, int quality, int a, int b, int c, int d, int e,
                               const QString &author, const QString &title) = 0;
};

// A window without painters (see above): installed until the main window
// exists; tests derive their fakes from it.
class NullDockWindowLink : public IDockWindowLink
{
public:
    int GetNumStencils() const override { return 0; }
    SStencilData GetStencilData(int slot) const override { return SStencilData(); }
    void SetStencilData(int slot, const SStencilData &data) override {}
    void ClearStencils() override {}
    bool ShowStencilPainter(const unsigned short *result, int width, int height) override { return false; }
    bool ShowSelectivePainter() override { return false; }
    void SetUndo() override {}
    void CountUsage(const QString &counter) override {}
    bool IsAutoUndoStencilChecked() const override { return false; }
    bool IsAutoUndoSelectivePaintChecked() const override { return false; }
    bool IsPresetsDockVisible() const override { return false; }
    bool SaveImageFile(const QString &path, const unsigned short *rgb48, int width, int height, int quality) override
    {
        return false;
    }
    void CalcWebAnim(bool preview, int type, int quality, int a, int b, int c, int d, int e,
                     const QString &author, const QString &title) override
    {
    }
    void CalcVideoAnim(bool preview, int type, int quality, int a, int b, int c, int d, int e,
                       const QString &author, const QString &title) override
    {
    }
};

// The installed link, or the null one; never null.
IDockWindowLink *GetDockWindowLink();
// Installs link (borrowed; null removes it).
void SetDockWindowLink(IDockWindowLink *link);

#endif
