// The main window's texture commands: loading one texture into the engine's
// table, the selective painter's user textures and texture databases.
#include "ui/mainwindow/hdrmainwindow.h"

#include "core/hdrprogresswindow.h"
#include "document/texturefiles.h"

#include "MP_runtime.h"

#include <QCoreApplication>

#include <functional>

#include <iostream>

namespace {

TextureFiles::Folders FoldersOf(const QString &userFolder) { return TextureFiles::Folders::ForUserFolder(userFolder); }

// A texture database command inside a progress scope of its own (shown at once).
int RunDatabaseCommand(quint32 category, const char *title, const std::function<int(QString *)> &command)
{
    HDRProgressThread progress(1, QCoreApplication::translate("ProgressWindowTitle", title), 0);
    HDRProgressThread::OpenCategory(category, true);
    HDRProgressThread::AddMessage(category, 0.0f);
    QString error;
    const int result = command(&error);
    if (result == -1)
        HDRProgressThread::AddMessage(category, QCoreApplication::translate("HDRMainWindow", "Dateifehler:") +
                                                    QLatin1Char(' ') + error, 2);
    HDRProgressThread::AddMessage(category, 1.0f);
    return result;
}

} // namespace

void HDRMainWindow::LoadTexture(QString name, int slot, int width, int height, int itemSize, int type, int reserved,
                                int to8Bit)
{
    TextureFiles::Load(FoldersOf(m_strUserFolder), name, slot, width, height, itemSize, type, reserved, to8Bit);
}

void HDRMainWindow::SelectivePainterLoadTextures() { TextureFiles::LoadUserTextures(FoldersOf(m_strUserFolder)); }

void HDRMainWindow::SelectivePainterFreeTextures() { TextureFiles::FreeUserTextures(); }

void HDRMainWindow::SelectivePainterUpdateTextures()
{
    SelectivePainterFreeTextures();
    SelectivePainterLoadTextures();
}

bool HDRMainWindow::SelectivePainterIsUserTexture(int slot)
{
    return TextureFiles::IsUserTexture(FoldersOf(m_strUserFolder), slot);
}

int HDRMainWindow::SelectivePainterRemoveUserTexture(int slot)
{
    return TextureFiles::RemoveUserTexture(FoldersOf(m_strUserFolder), slot);
}

void HDRMainWindow::SelectivePainterRemoveAllUserTextures()
{
    TextureFiles::RemoveAllUserTextures(FoldersOf(m_strUserFolder));
}

int HDRMainWindow::SaveTextureDatabase(QString path)
{
    if (path.isEmpty())
        return -8;
    return RunDatabaseCommand(29, QT_TRANSLATE_NOOP("ProgressWindowTitle", "Texturdatenbank speichern"),
                              [&](QString *error) { return TextureFiles::SaveDatabase(FoldersOf(m_strUserFolder), path, error); });
}

int HDRMainWindow::LoadTextureDatabase(QString path)
{
    if (path.isEmpty())
        return -8;
    const int result =
        RunDatabaseCommand(30, QT_TRANSLATE_NOOP("ProgressWindowTitle", "Texturdatenbank einladen"),
                           [&](QString *error) { return TextureFiles::LoadDatabase(FoldersOf(m_strUserFolder), path, error); });
    SelectivePainterUpdateTextures();
    return result;
}

void HDRMainWindow::FreeAllTextures()
{
    MP_UI_FreeTexturesData();
    m_bTexturesLoaded = false;
    std::cout << "FreeAllTextures - Texture Memory: " << MP_UI_GetTextureMemory() / 1048576.0 << " MB" << std::endl;
}
