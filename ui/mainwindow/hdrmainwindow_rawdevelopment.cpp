// The RAW development options dialog as the main window builds, runs and
// resets it, and what the dialog asks of the main window.
#include "ui/mainwindow/hdrmainwindow.h"

#include "MP_calc.h"
#include "ui/mainwindow/hdroperatordock.h"
#include "ui/raw/rawdevelopmenthost.h"
#include "ui/raw/rawdevelopmentwindow.h"

#include <iostream>

namespace {

// The dialog's host: the HDR operator dock (when the window has one) and the
// window's two panorama hooks. A child of the dialog, so the two go together.
class RAWDevelopmentHostAdapter final : public QObject, public IRAWDevelopmentHost
{
public:
    RAWDevelopmentHostAdapter(HDRMainWindow *window, QObject *owner) : QObject(owner), m_pWindow(window) {}

    void CopyDeGhostValuesToOperatorDock() override
    {
        if (m_pWindow->m_pHDROperatorDock)
            m_pWindow->m_pHDROperatorDock->SetDeGhostValuesFromRAWDevelopment();
    }
    void SetPaintPanoramaActionByMode() override { m_pWindow->SetPaintPanoramaActionByMode(); }
    void SetPaintPanoramaButtonState(bool state) override { m_pWindow->SetPaintPanoramaButtonState(state); }

private:
    HDRMainWindow *m_pWindow;
};

} // namespace

void HDRMainWindow::createRAWDevelopmentWindow()
{
    m_pRAWDevelopmentWindow = new HDRRAWDevelopmentWindow(this);
    m_pRAWDevelopmentWindow->setObjectName(QStringLiteral("raw_development_window"));
    m_pRAWDevelopmentWindow->SetHost(new RAWDevelopmentHostAdapter(this, m_pRAWDevelopmentWindow));
    // The dock sends its de-ghost changes to the dialog.
    if (m_pHDROperatorDockWidget)
        m_pHDROperatorDockWidget->m_pDeGhostPeer = m_pRAWDevelopmentWindow;
}

void HDRMainWindow::rawDevelopment()
{
    if (!m_pRAWDevelopmentWindow)
        return;
    m_pRAWDevelopmentWindow->exec();
    if (MP_UI_GetShowExecuteKernelOutput() != 0)
        std::cout << "rawDevelopment: " << (m_pRAWDevelopmentWindow->m_bConfirmed ? 1 : 0) << std::endl;
}
