// The main window's side of the post-processing dock's modes, magnifier and
// painter windows: the link the dock asks for undo points, the settings
// dialog's undo switches, the presets dock's visibility and the result
// writer, the stencil painter's slots and the two painter windows, and the
// dock's share of a new project.
#include "ui/mainwindow/hdrmainwindow.h"
#include "ui/painter/stencilpainter.h"

#include "ui/panels/dockwindowlink.h"
#include "ui/panels/postprocessingdock.h"
#include "ui/presets/hdrpresetsdockwidget.h"
#include "ui/settings/optionswindow.h"

#include <QCheckBox>
#include <QShortcut>

namespace {

class DockWindowLink final : public QObject, public IDockWindowLink
{
public:
    explicit DockWindowLink(HDRMainWindow *window) : QObject(window), m_pWindow(window) { SetDockWindowLink(this); }
    ~DockWindowLink() override
    {
        if (GetDockWindowLink() == this)
            SetDockWindowLink(nullptr);
    }

    void SetUndo() override { m_pWindow->SetUndo(); }
    void CountUsage(const QString &counter) override { m_pWindow->ReportStatistic(qPrintable(counter), 1); }
    bool IsAutoUndoStencilChecked() const override
    {
        const HDROptionsWindow *options = m_pWindow->m_pOptionsWindow;
        return options && options->m_pAutoUndoStencilCheckBox && options->m_pAutoUndoStencilCheckBox->isChecked();
    }
    bool IsAutoUndoSelectivePaintChecked() const override
    {
        const HDROptionsWindow *options = m_pWindow->m_pOptionsWindow;
        return options && options->m_pAutoUndoSelectivePaintCheckBox
               && options->m_pAutoUndoSelectivePaintCheckBox->isChecked();
    }
    bool IsPresetsDockVisible() const override
    {
        return m_pWindow->m_pPresetsDock && m_pWindow->m_pPresetsDock->isVisible();
    }
    bool SaveImageFile(const QString &path, const unsigned short *rgb48, int width, int height, int quality) override
    {
        // The writer takes a mutable pointer but only reads the picture.
        return m_pWindow->SaveImageFile(path, const_cast<unsigned short *>(rgb48), quality, false, width, height,
                                        QString(), nullptr);
    }

    // The stencil painter's slots and the two painter windows.
    int GetNumStencils() const override
    {
        return m_pWindow->m_pStencilPainterWindow ? int(m_pWindow->m_pStencilPainterWindow->GetNumStencils()) : 0;
    }
    SStencilData GetStencilData(int slot) const override
    {
        if (!m_pWindow->m_pStencilPainterWindow || slot < 0 || slot >= int(SStencilRawData::kCapacity))
            return SStencilData();
        return m_pWindow->m_pStencilPainterWindow->GetStencilData(unsigned(slot));
    }
    void SetStencilData(int slot, const SStencilData &data) override
    {
        if (m_pWindow->m_pStencilPainterWindow && slot >= 0 && slot < int(SStencilRawData::kCapacity))
            m_pWindow->m_pStencilPainterWindow->SetStencilData(unsigned(slot), data);
    }
    void ClearStencils() override
    {
        if (m_pWindow->m_pStencilPainterWindow)
            m_pWindow->m_pStencilPainterWindow->Clear();
    }
    bool ShowStencilPainter(const unsigned short *result, int width, int height) override
    {
        // The window edits stencil records only; it reads the picture.
        return m_pWindow->m_pStencilPainterWindow && result && width > 0 && height > 0
               && m_pWindow->m_pStencilPainterWindow->Show(const_cast<unsigned short *>(result), unsigned(width),
                                                            unsigned(height));
    }
    bool ShowSelectivePainter() override { return m_pWindow->ShowSelectivePainter(); }
    // The web-animation group's two save buttons.
    void CalcWebAnim(bool preview, int type, int quality, int a, int b, int c, int d, int e, const QString &author,
                     const QString &title) override
    {
        m_pWindow->CalcWebAnim(preview, type, quality, a, b, c, d, e, author, title);
    }
    void CalcVideoAnim(bool preview, int type, int quality, int a, int b, int c, int d, int e, const QString &author,
                       const QString &title) override
    {
        m_pWindow->CalcVideoAnim(preview, type, quality, a, b, c, d, e, author, title);
    }

private:
    HDRMainWindow *m_pWindow;
};

} // namespace

void HDRMainWindow::linkPostProcessingDockToWindow()
{
    new DockWindowLink(this);
    if (m_pPostProcessingDock && m_pRadarLockShortcut)
        m_pPostProcessingDock->UpdateRadarTooltip(m_pRadarLockShortcut->key().toString(QKeySequence::NativeText));
}

void HDRMainWindow::resetPostProcessingDockForNewProject()
{
    if (!m_pPostProcessingDock)
        return;
    m_pPostProcessingDock->ResetRadarLabel();
    m_pPostProcessingDock->ClearRadarLabel();
    // The painter switches and catalogue filters go back with the other docks
    // (ResetDocksForNewDocument).
}
