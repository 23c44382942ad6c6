// What the dock's modes, hand-over buttons and project state ask of the main
// window beyond the widget host: the stencil painter's slots, the two painter
// windows, the undo point, the usage counters, the switches of the settings
// dialog and the web-animation export. The main window installs a link once
// it exists; until then (and in tests without it) the answers are those of a
// window without painters: no stencils, the painter windows are declined,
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
    virtual int GetNumStencils() const { return 0; }
    virtual SStencilData GetStencilData(int slot) const { return SStencilData(); }
    // Stores a record in slot 0..199; other slots are ignored.
    virtual void SetStencilData(int slot, const SStencilData &data) {}
    // No stencils, current stencil reset, the painter's view switches reset.
    virtual void ClearStencils() {}

    // --- painter windows ------------------------------------------------------------
    // Runs the stencil retouch window on a result (16-bit RGB, borrowed);
    // true when the user accepted.
    virtual bool ShowStencilPainter(const unsigned short *result, int width, int height) { return false; }
    // Runs the selective painter (it takes the images itself); true when accepted.
    virtual bool ShowSelectivePainter() { return false; }

    // --- main window --------------------------------------------------------------
    virtual void SetUndo() {}
    // Adds 1 to a usage counter when the window keeps statistics.
    virtual void CountUsage(const QString &counter) {}
    // "automatischen Undo-Punkt vor der Sensorfehlerkorrektur" and
    // "automatischen Undo-Punkt vor dem selektiven Zeichnen" are ticked.
    virtual bool IsAutoUndoStencilChecked() const { return false; }
    virtual bool IsAutoUndoSelectivePaintChecked() const { return false; }
    // The presets dock is visible (its previews are stopped around the painters).
    virtual bool IsPresetsDockVisible() const { return false; }
    // Writes a picture (16-bit RGB, borrowed) in the format of the path's
    // ending with no crop; true when written.
    virtual bool SaveImageFile(const QString &path, const unsigned short *rgb48, int width, int height, int quality)
    {
        return false;
    }
    // The web-animation and video exports with the dock's settings.
    virtual void CalcWebAnim(bool preview, int type, int quality, int a, int b, int c, int d, int e,
                             const QString &author, const QString &title)
    {
    }
    virtual void CalcVideoAnim(bool preview, int type, int quality, int a, int b, int c, int d, int e,
                               const QString &author, const QString &title)
    {
    }
};

// The installed link, or one answering as above; never null.
IDockWindowLink *GetDockWindowLink();
// Installs link (borrowed; null removes it).
void SetDockWindowLink(IDockWindowLink *link);

#endif
