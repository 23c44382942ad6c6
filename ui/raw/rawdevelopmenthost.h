// What the RAW development options dialog asks of the main window beyond the
// widget host: the HDR operator dock, which copies the dialog's de-ghost
// options, and the main window's two panorama hooks. The main window hands
// the dialog its answer when it builds it (HDRRAWDevelopmentWindow::SetHost);
// until then, and in tests and tools, the null host answers as if there were
// no main window: there is no dock to copy to, and the hooks do nothing.
#ifndef TAVINOR_UI_RAW_RAWDEVELOPMENTHOST_H
#define TAVINOR_UI_RAW_RAWDEVELOPMENTHOST_H

class IRAWDevelopmentHost
{
public:
    virtual ~IRAWDevelopmentHost() = default;
    // The HDR operator dock takes the dialog's de-ghost options
    // (SetDeGhostValuesFromRAWDevelopment); nothing without the dock.
    virtual void CopyDeGhostValuesToOperatorDock() = 0;
    // Called after the dialog has set the engine's painter panorama mode.
    virtual void SetPaintPanoramaActionByMode() = 0;
    // Called with the panorama option after the dock's de-ghost options came in.
    virtual void SetPaintPanoramaButtonState(bool state) = 0;
};

class NullRAWDevelopmentHost : public IRAWDevelopmentHost
{
public:
    void CopyDeGhostValuesToOperatorDock() override {}
    void SetPaintPanoramaActionByMode() override {}
    void SetPaintPanoramaButtonState(bool) override {}
};

#endif
