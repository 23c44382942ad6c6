// The main window's texture commands: loading one texture into the engine's
// table, the selective painter's user textures and texture databases.
#include "ui/mainwindow/hdrmainwindow.h"

#include "core/hdrprogresswindow.h"
#include "document/texturefiles.h"
#include "ui/settings/optionswindow.h"
#include "ui/widgets/infodialog.h"
#include "ui/widgets/savefilename.h"

#include "MP_runtime.h"

#include <QCoreApplication>
#include <QPushButton>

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
    m_bAllTexturesLoaded = false;
    std::cout << "FreeAllTextures - Texture Memory: " << MP_UI_GetTextureMemory() / 1048576.0 << " MB" << std::endl;
}

// --- new user textures and the texture database dialogs --------------------------------------

QString HDRMainWindow::QuestionBoxStyleSheet(int minWidth, int minHeight)
{
    return QStringLiteral(
               "QLabel { color: #STYLE_TEXTCOLOR; } QMessageBox { background-color: #STYLE_BACKGROUND; } "
               "QPushButton { min-width:%1px; min-height: %2px;  background-color: qlineargradient(x1: 0, y1: 0, "
               "x2: 0, y2: 1, stop: 0 #STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); border: 1px solid "
               "qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #STYLE_BORDERCOLOR+1, stop: 1 "
               "#STYLE_BORDERCOLOR+3); border-radius: STYLE_BORDERRADIUS-1; color: #STYLE_TEXTCOLOR+1; } "
               "QPushButton:hover { background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 "
               "#STYLE_MAINCOLOR-2, stop: 1 #STYLE_MAINCOLOR-2); border-radius: STYLE_BORDERRADIUS-1; border: 1px "
               "solid #STYLE_MAINCOLOR+3; }")
        .arg(minWidth)
        .arg(minHeight);
}

int HDRMainWindow::SelectivePainterLoadAndCreateUserTexture(QString path, int slot)
{
    if (!TextureFiles::IsUserSlot(slot))
        return -10;
    if (path.isEmpty())
        path = ImageFileDialog();
    if (path.isEmpty())
        return -8;

    HDRMessageBox box(nullptr, QMessageBox::Question, QString(),
                      QCoreApplication::translate("CExposureSeries", "Automatischer Kantenangleich"), QString(),
                      QCoreApplication::translate("CExposureSeries", "Abbrechen"));
    box.setInformativeText(QCoreApplication::translate(
        "CExposureSeries", "Welches Verfahren zum automatischen Kantenangleich soll angewandt werden?"));
    // The box's own button becomes the cancel button after the three modes.
    box.removeButton(box.m_pNoButton);
    QPushButton *none =
        box.addButton(QCoreApplication::translate("CExposureSeries", "Kein Kantenangleich"), QMessageBox::ActionRole);
    QPushButton *symmetry =
        box.addButton(QCoreApplication::translate("CExposureSeries", "Symmetrie"), QMessageBox::ActionRole);
    QPushButton *radial = box.addButton(QCoreApplication::translate("CExposureSeries", "Radial"), QMessageBox::ActionRole);
    box.addButton(box.m_pNoButton, QMessageBox::RejectRole);
    box.setDefaultButton(none);
    box.setEscapeButton(box.m_pNoButton);
    box.setStyleSheet(ReplaceStyleSheetCodes(QuestionBoxStyleSheet(200, 30), 2147483647));
    ExecMessageBox(box);
    const QAbstractButton *clicked = box.clickedButton();
    if (clicked == box.m_pNoButton)
        return -11;
    const TextureFiles::SeamMode mode = clicked == symmetry ? TextureFiles::SeamMode::Symmetry
                                        : clicked == radial ? TextureFiles::SeamMode::Radial
                                                            : TextureFiles::SeamMode::None;

    HDRProgressThread progress(1, QCoreApplication::translate("ProgressWindowTitle", "Textur erzeugen"), 0);
    HDRProgressThread::OpenCategory(1, true);
    QString error;
    const int result = TextureFiles::CreateUserTexture(
        FoldersOf(m_strUserFolder), path, slot - TextureFiles::kUserFirstSlot, mode,
        [](float done) { HDRProgressThread::AddMessage(1, done); }, &error);
    if (result == -1)
        HDRProgressThread::AddMessage(1, tr("Dateifehler:") + QLatin1Char(' ') + error, 2);
    if (result != 0)
        return result;
    SelectivePainterFreeTextures();
    HDRProgressThread::AddMessage(1, 0.85f);
    SelectivePainterLoadTextures();
    HDRProgressThread::AddMessage(1, 1.0f);
    return 0;
}

namespace {

// The start folder of the texture database dialogs: the remembered one, or
// the settings' presets folder while a single-images folder is set.
QString DatabaseDialogFolder(HDRMainWindow &window, bool *remember)
{
    const QString single = window.m_pOptionsWindow ? window.m_pOptionsWindow->GetPath(HDROptionsWindow::PATH_SINGLE)
                                                   : QString();
    *remember = single.isEmpty();
    if (!single.isEmpty())
        return window.m_pOptionsWindow->GetPath(HDROptionsWindow::PATH_PRESETS);
    return window.pathfromFolderSettings(QStringLiteral("lastDialogPath"));
}

// Adds the ".tdb" ending unless the path has it in any case.
QString WithDatabaseEnding(QString path)
{
    if (!path.endsWith(QStringLiteral(".tdb"), Qt::CaseInsensitive))
        path += QStringLiteral(".tdb");
    return path;
}

} // namespace

QString HDRMainWindow::TextureDatabaseLoadFileDialog()
{
    bool remember = false;
    const QString start = DatabaseDialogFolder(*this, &remember);
    const QString path = GetOpenFileName(this, tr("Texturdatenbank einladen"), start, tr("Texture Database (*.tdb)"));
    if (!path.isEmpty() && remember)
        pathToFolderSettings(path, QStringLiteral("lastDialogPath"), true);
    return path;
}

QString HDRMainWindow::TextureDatabaseSaveFileDialog()
{
    bool remember = false;
    const QString start = DatabaseDialogFolder(*this, &remember);
    const QString path = GetSaveFileNameWithEnding(this, tr("Texturdatenbank speichern"), start, tr("Texture Database (*.tdb)"));
    if (!path.isEmpty() && remember)
        pathToFolderSettings(path, QStringLiteral("lastDialogPath"), true);
    return path;
}

int HDRMainWindow::SelectivePainterLoadTextureDatabase(QString path)
{
    if (path.isEmpty())
        path = TextureDatabaseLoadFileDialog();
    if (path.isEmpty())
        return -8;
    return LoadTextureDatabase(WithDatabaseEnding(path));
}

int HDRMainWindow::SelectivePainterSaveTextureDatabase(QString path)
{
    if (path.isEmpty())
        path = TextureDatabaseSaveFileDialog();
    if (path.isEmpty())
        return -8;
    return SaveTextureDatabase(WithDatabaseEnding(path));
}
