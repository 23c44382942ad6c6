// Texture files: where a texture's file is found, loading it into a slot of
// the engine's texture table, the 64 user textures of the selective painter
// and the texture database files (".tdb") that carry them.
//
// A texture is named by its ".dat" file name. Three folders are searched in
// order (add-on, user, application) and the first folder holding any of
// base + ".tif", base + ".jpg" or the ".dat" itself is used, in that order
// of preference. A ".dat" holds raw pixels, width x height x item size
// bytes, and must have exactly that size. A slot whose file is missing, fails
// to decode or has the wrong size is left zero-filled, never undefined.
//
// Everything here runs on the GUI thread (the engine's table is global).
#ifndef TAVINOR_DOCUMENT_TEXTUREFILES_H
#define TAVINOR_DOCUMENT_TEXTUREFILES_H

#include <QString>

#include <cstdint>

namespace TextureFiles {

// The three texture folders, each ending in "/".
struct Folders {
    QString addon;       // <user folder>Addons/textures/
    QString user;        // <user folder>textures/
    QString application; // textures/ beside the executable's folder

    // userFolder ends in "/".
    static Folders ForUserFolder(const QString &userFolder);
};

// The file that stands for the texture, or an empty string when no folder
// holds one.
QString FindFile(const Folders &folders, const QString &name);

// Fills slot with the texture `name` at width x height x itemSize: nothing
// happens for a slot that is not marked needed. reserved has no effect;
// to8Bit non-zero keeps the slot as 8-bit RGB afterwards (item size 6 only).
void Load(const Folders &folders, const QString &name, int slot, int width, int height, int itemSize, int type,
          int reserved, int to8Bit);

// --- user textures -----------------------------------------------------------------------
constexpr int kUserFirstSlot = 800;
constexpr int kUserCount = 64;
constexpr int kUserSize = 800;                                          // pixels per side
constexpr std::int64_t kUserFileBytes = std::int64_t(kUserSize) * kUserSize * 6; // 16-bit RGB
constexpr std::int64_t kUserSlotBytes = std::int64_t(kUserSize) * kUserSize * 3; // 8-bit RGB

inline bool IsUserSlot(int slot) { return slot >= kUserFirstSlot && slot < kUserFirstSlot + kUserCount; }
// "sp_%03d.dat" of user texture k.
QString UserFileName(int k);
QString UserFilePath(const Folders &folders, int k);
// Whether the file of the slot's user texture exists (false outside 800..863).
bool IsUserTexture(const Folders &folders, int slot);
// -10 for a slot outside 800..863, else deletes the file (a missing file is
// no error) and answers 0.
int RemoveUserTexture(const Folders &folders, int slot);
void RemoveAllUserTextures(const Folders &folders);
// Every user slot holds an 800 x 800 8-bit buffer afterwards (zero where no file exists).
void LoadUserTextures(const Folders &folders);
void FreeUserTextures();

// --- texture databases -------------------------------------------------------------------
// Layout: N (int32, little-endian; written as 64), N presence bytes, then
// 800 x 800 x 3 bytes per present texture in ascending order.
constexpr int kDatabaseMaxCount = 64;
std::int64_t DatabaseSize(int count, int present);

// Writes the user textures held in the slots (those whose files exist) to
// path through a temporary file. 0, -8 empty path, -1 the file could not be
// written (message in *error; the old file stays).
int SaveDatabase(const Folders &folders, const QString &path, QString *error = nullptr);
// Checks the whole file, writes each texture it holds as a user texture file
// (each through a temporary file and a rename), then removes the user
// textures the database does not hold. 0, -8 empty path, -1 a file that is
// unreadable, malformed or could not be applied (message in *error; user
// texture files that were not yet replaced stay as they were).
// The slots are not touched: the caller reloads them.
int LoadDatabase(const Folders &folders, const QString &path, QString *error = nullptr);

} // namespace TextureFiles

#endif
