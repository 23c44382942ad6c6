// The main window's side of the geometry-mask editor: built once as the
// window's child, its shortcuts from the shipped file, refreshed after every
// recomputation (through IGeometryPainter) and opened for an operator's
// geometry control through the widget host.
#include "ui/editors/geometrypainter.h"
#include "ui/mainwindow/hdrmainwindow.h"
#include "ui/stackeditor/positionpicker.h"

namespace {

class CGeometryPainterRefresh : public IGeometryPainter
{
public:
    explicit CGeometryPainterRefresh(CGeometryPainter *pDialog) : m_pDialog(pDialog) {}
    void Refresh() override { m_pDialog->Refresh(); }

private:
    CGeometryPainter *m_pDialog;
};

} // namespace

void HDRMainWindow::createGeometryPainterWindow()
{
    m_pGeometryPainterWindow = new CGeometryPainter(this);
    m_pGeometryPainterWindow->setObjectName(QStringLiteral("geometry_painter_window"));
    m_pGeometryPainterRefresh = std::make_unique<CGeometryPainterRefresh>(m_pGeometryPainterWindow);
    m_pGeometryPainter = m_pGeometryPainterRefresh.get();
    // Its shortcuts come with the window's shortcut set-up, which records
    // them for the shortcut list.
}

bool HDRMainWindow::ShowGeometryPainter(HDRPositionPicker *picker, const QString &title)
{
    if (!m_pGeometryPainterWindow || !picker || picker->Mode() != HDRPositionPicker::eGeometry)
        return false;
    return m_pGeometryPainterWindow->Show(picker, title);
}
