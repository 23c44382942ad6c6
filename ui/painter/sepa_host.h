// What the selective painter asks of the windows around it, as small
// interfaces whose calls are all pure; the null implementations answer as
// below:
//
// ISePa_Host: the main window's file dialogs, picture loaders and mask writer.
// The main window installs one; without it a file dialog counts as cancelled
// and every load fails (-1), so nothing is changed.
//
// ISePa_Owner: the painter's dialog as its containers see it: the mask colour
// of the display controls and the painter's effect recomputation. Without a
// dialog the colour is white and nothing is recomputed.
#ifndef TAVINOR_UI_PAINTER_SEPA_HOST_H
#define TAVINOR_UI_PAINTER_SEPA_HOST_H

#include <QColor>
#include <QString>

#include <exception>

class QWidget;
struct SSePa_Brush;

class ISePa_Host
{
public:
    virtual ~ISePa_Host() = default;

    // An open-file dialog for one picture; the path, empty when cancelled.
    virtual QString ImageFileDialog(QWidget *parent) = 0;
    // Loads the picture at path scaled to width x height as grey
    // ((R + G + B) / 3) into buffer: 0, -2 null buffer, -7 empty size,
    // -8 empty path, -1 unreadable (buffer unchanged).
    virtual int LoadImageToGrey16Buffer(const QString &path, int width, int height, unsigned short *buffer) = 0;
    // The same as 16-bit RGB; the file's own size through the pointers
    // (when not null).
    virtual int LoadImageToRGB48Buffer(const QString &path, int width, int height, unsigned short *pixels,
                                       int *fileWidth, int *fileHeight, bool showProgress) = 0;
    // Asks for a file and writes the mask there as a picture.
    virtual void SaveGrey16BufferToImage(int width, int height, const unsigned short *data) = 0;

    // --- user textures: slots 800..863, backed by "textures/sp_%03d.dat"
    // (slot - 800) in the per-user folder ---------------------------------------
    // The file of the slot; empty for a slot outside 800..863.
    static QString sUserTextureFile(int slot);
    // The slot's file exists.
    virtual bool SelectivePainterIsUserTexture(int slot) = 0;
    // Deletes the slot's file: 0, -10 for a slot outside the range.
    virtual int SelectivePainterRemoveUserTexture(int slot) = 0;
    virtual void SelectivePainterRemoveAllUserTextures() = 0;
    // Reloads the engine's user texture slots from their files.
    virtual void SelectivePainterUpdateTextures() = 0;
    // Makes the slot's texture from a picture (asking for one when the path
    // is empty): 0, or the main window's error (-1 without it).
    virtual int SelectivePainterLoadAndCreateUserTexture(const QString &path, int slot) = 0;
    virtual int SelectivePainterLoadTextureDatabase(const QString &path) = 0;
    virtual int SelectivePainterSaveTextureDatabase(const QString &path) = 0;
    // Texture database file dialogs: the path, empty when cancelled.
    virtual QString TextureDatabaseLoadFileDialog(QWidget *parent) = 0;
    virtual QString TextureDatabaseSaveFileDialog(QWidget *parent) = 0;
};

// No main window: a file dialog counts as cancelled and every load fails (-1);
// the user-texture files are handled directly.
class NullSePaHost : public ISePa_Host
{
public:
    QString ImageFileDialog(QWidget *parent) override { return QString(); }
    int LoadImageToGrey16Buffer(const QString &path, int width, int height, unsigned short *buffer) override
    {
        return -1;
    }
    int LoadImageToRGB48Buffer(const QString &path, int width, int height, unsigned short *pixels,
                               int *fileWidth, int *fileHeight, bool showProgress) override
    {
        return -1;
    }
    void SaveGrey16BufferToImage(int width, int height, const unsigned short *data) override {}
    bool SelectivePainterIsUserTexture(int slot) override;
    int SelectivePainterRemoveUserTexture(int slot) override;
    void SelectivePainterRemoveAllUserTextures() override;
    void SelectivePainterUpdateTextures() override {}
    int SelectivePainterLoadAndCreateUserTexture(const QString &path, int slot) override { return -1; }
    int SelectivePainterLoadTextureDatabase(const QString &path) override { return -1; }
    int SelectivePainterSaveTextureDatabase(const QString &path) override { return -1; }
    QString TextureDatabaseLoadFileDialog(QWidget *parent) override { return QString(); }
    QString TextureDatabaseSaveFileDialog(QWidget *parent) override { return QString(); }
};

// The installed host or the null one; never null.
ISePa_Host *GetSePaHost();
// Installs host (borrowed; null removes it).
void SetSePaHost(ISePa_Host *host);

class ISePa_Owner
{
public:
    virtual ~ISePa_Owner() = default;
    virtual QColor GetMaskColor() const = 0;
    // Recomputes the effect result inside the brush area (the whole picture
    // for an unset brush).
    virtual void CalcResult(const SSePa_Brush &brush) = 0;
};

// No painter dialog: a white mask colour and nothing recomputed.
class NullSePaOwner : public ISePa_Owner
{
public:
    QColor GetMaskColor() const override { return QColor(Qt::white); }
    void CalcResult(const SSePa_Brush &brush) override {}
};

class CSePa_ExceptionMasksNotAvailable : public std::exception
{
public:
    const char *what() const noexcept override { return "Masks are not available"; }
};

class CSePa_ExceptionImagesNotAvailable : public std::exception
{
public:
    const char *what() const noexcept override { return "Images are not available"; }
};

#endif
