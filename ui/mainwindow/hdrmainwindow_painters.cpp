// The main window's side of the two painter windows: the selective painter
// and the stencil retouch window are built once as the window's children and
// live until the program ends. The window answers what they ask of it (file
// dialogs, picture loaders, the mask writer and the user textures for the
// selective painter; the current result and the pixmap bridge for the stencil
// window) through small adapters, and applies both to every post-processing
// run through its processing host. Their shortcuts come with the window's
// own (createShortcuts).
#include "ui/mainwindow/hdrmainwindow.h"

#include "ui/mainwindow/pixmapcreator.h"
#include "ui/painter/selectivepainter.h"
#include "ui/painter/sepa_host.h"
#include "ui/painter/stencilpainter.h"
#include "ui/settings/optionswindow.h"
#include "ui/shell/shortcuthelper.h"

#include "core/hdrprogresswindow.h"
#include "core/options.h"
#include "document/imagewriter.h"

#include <QCoreApplication>
#include <QImage>
#include <QObject>

#include <new>
#include <vector>

// The adapters through which the painter windows reach the main window. A
// child object created before both dialogs, so that Qt deletes it before
// them: it removes itself as the selective painter's host on the way out.
class HDRPainterHosts : public QObject, public ISePa_Host, public IStencilPainterHost, public ISelectivePainter
{
public:
    explicit HDRPainterHosts(HDRMainWindow *window) : QObject(window), m_pWindow(window) {}
    ~HDRPainterHosts() override
    {
        if (GetSePaHost() == this)
            SetSePaHost(nullptr);
    }

    CSelectivePainter *m_pSelectivePainter = nullptr;

    // --- selective painter ---------------------------------------------------------------
    QString ImageFileDialog(QWidget *) override { return m_pWindow->ImageFileDialog(); }
    int LoadImageToGrey16Buffer(const QString &path, int width, int height, unsigned short *buffer) override
    {
        return ::LoadImageToGrey16Buffer(path, width, height, buffer);
    }
    int LoadImageToRGB48Buffer(const QString &path, int width, int height, unsigned short *pixels, int *fileWidth,
                               int *fileHeight, bool showProgress) override
    {
        return ::LoadImageToRGB48Buffer(path, width, height, pixels, fileWidth, fileHeight, showProgress);
    }
    void SaveGrey16BufferToImage(int width, int height, const unsigned short *data) override
    {
        m_pWindow->SaveGrey16BufferToImage(width, height, data);
    }
    bool SelectivePainterIsUserTexture(int slot) override { return m_pWindow->SelectivePainterIsUserTexture(slot); }
    int SelectivePainterRemoveUserTexture(int slot) override
    {
        return m_pWindow->SelectivePainterRemoveUserTexture(slot);
    }
    void SelectivePainterRemoveAllUserTextures() override { m_pWindow->SelectivePainterRemoveAllUserTextures(); }
    void SelectivePainterUpdateTextures() override { m_pWindow->SelectivePainterUpdateTextures(); }
    int SelectivePainterLoadAndCreateUserTexture(const QString &path, int slot) override
    {
        return m_pWindow->SelectivePainterLoadAndCreateUserTexture(path, slot);
    }
    int SelectivePainterLoadTextureDatabase(const QString &path) override
    {
        return m_pWindow->SelectivePainterLoadTextureDatabase(path);
    }
    int SelectivePainterSaveTextureDatabase(const QString &path) override
    {
        return m_pWindow->SelectivePainterSaveTextureDatabase(path);
    }
    QString TextureDatabaseLoadFileDialog(QWidget *) override { return m_pWindow->TextureDatabaseLoadFileDialog(); }
    QString TextureDatabaseSaveFileDialog(QWidget *) override { return m_pWindow->TextureDatabaseSaveFileDialog(); }

    // --- stencil window --------------------------------------------------------------------
    const unsigned short *GetActualPPBuffer(int *width, int *height) override
    {
        return m_pWindow->GetActualPPBuffer(width, height);
    }
    QPixmap CreatePixmap(const QImage &image) override
    {
        HDRPixmapCreator creator;
        creator.Create(const_cast<QImage *>(&image));
        return creator.m_Pixmap;
    }

    // --- geometry operations of the series reach the painter's masks ------------------------
    void Crop(int left, int top, int right, int bottom) override
    {
        if (m_pSelectivePainter)
            m_pSelectivePainter->Crop(Helper::CRect(QPoint(left, top), QPoint(right, bottom)));
    }
    void RotateRight() override
    {
        if (m_pSelectivePainter)
            m_pSelectivePainter->RotateRight();
    }
    void RotateLeft() override
    {
        if (m_pSelectivePainter)
            m_pSelectivePainter->RotateLeft();
    }
    void Flip() override
    {
        if (m_pSelectivePainter)
            m_pSelectivePainter->Flip();
    }
    void Mirror() override
    {
        if (m_pSelectivePainter)
            m_pSelectivePainter->Mirror();
    }

private:
    HDRMainWindow *m_pWindow;
};

void HDRMainWindow::createPainterWindows()
{
    m_pPainterHosts = new HDRPainterHosts(this);
    SetSePaHost(m_pPainterHosts);

    m_pStencilPainterWindow = new CStencilPainter(this);
    m_pStencilPainterWindow->setObjectName(QStringLiteral("stencil_painter_window"));
    m_pStencilPainterWindow->SetHost(m_pPainterHosts);
    m_pSelectivePainterWindow = new CSelectivePainter(this);
    m_pSelectivePainterWindow->setObjectName(QStringLiteral("selective_painter_window"));
    m_pPainterHosts->m_pSelectivePainter = m_pSelectivePainterWindow;
    m_pSelectivePainter = m_pPainterHosts;
}

void HDRMainWindow::createPainterShortcuts(CShortcutHelper *helper)
{
    // A second reading of the shortcut file would give the dialogs every key twice.
    if (!helper || m_bPainterShortcutsCreated || !m_pStencilPainterWindow || !m_pSelectivePainterWindow)
        return;
    m_bPainterShortcutsCreated = true;
    m_pStencilPainterWindow->CreateShortcuts(helper);
    m_pSelectivePainterWindow->CreateShortcuts(helper);
}

void HDRMainWindow::ResetPainterWindows()
{
    if (m_pStencilPainterWindow) {
        if (m_pStencilPainterWindow->isVisible())
            m_pStencilPainterWindow->CloseControlled();
        m_pStencilPainterWindow->Clear();
    }
    if (m_pSelectivePainterWindow) {
        if (m_pSelectivePainterWindow->isVisible())
            m_pSelectivePainterWindow->CloseControlled();
        m_pSelectivePainterWindow->Clear();
    }
}

bool HDRMainWindow::ApplySelectivePainter(unsigned short *buffer, QSize size)
{
    if (!m_pSelectivePainterWindow || !buffer)
        return false;
    // The reference is the merged (or source) picture of the run's size:
    // the preview-size one in preview mode, else the full-size one.
    const bool preview = COptions::getInstance()->m_bPreviewMode;
    for (const bool p : {preview, !preview}) {
        const SBorrowedImage reference = GetActualHDRBuffer(p);
        if (reference.pusBuffer && QSize(reference.iWidth, reference.iHeight) == size)
            return m_pSelectivePainterWindow->ApplyToBuffer(buffer, size, reference.pusBuffer);
    }
    return false;
}

bool HDRMainWindow::ApplyStencils(unsigned short *buffer, QSize size)
{
    return m_pStencilPainterWindow && m_pStencilPainterWindow->ApplyToBuffer(buffer, size);
}

SPainterMasks HDRMainWindow::GetSelectivePainterMasks()
{
    return m_pSelectivePainterWindow ? m_pSelectivePainterWindow->GetStandardMasks() : SPainterMasks();
}

bool HDRMainWindow::ShowStencilPainter()
{
    return m_pStencilPainterWindow && m_pStencilPainterWindow->ShowOnHostPicture();
}

bool HDRMainWindow::ShowSelectivePainter() { return m_pSelectivePainterWindow && m_pSelectivePainterWindow->Show(); }
