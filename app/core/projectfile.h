// Project files on disk: the names derived from a project path, writing a
// project file with its data folder so that a failure never touches the
// project already there, and the folder copy and removal the project and the
// undo timeline use. Symbolic links are never followed.
#ifndef TAVINOR_CORE_PROJECTFILE_H
#define TAVINOR_CORE_PROJECTFILE_H

#include <QString>

#include <functional>

class QSettings;

namespace ProjectFile {

constexpr int kVersion = 300;

// The folder holding the project (the path up to its last "/").
QString FolderOf(const QString &projectPath);
// The file name up to its last "." (the whole name without one).
QString BaseNameOf(const QString &projectPath);
// FolderOf + "/" + BaseNameOf + ".tavinordata".
QString DataFolderOf(const QString &projectPath);

// Copies the tree below source into destination (created as needed):
// subfolders first, then files; with replace an existing file is replaced.
// Links are not copied. True when everything was copied.
bool CopyDir(const QString &source, const QString &destination, bool replace);
// Deletes path with everything below it (a link is removed as a link); stops
// at the first entry that cannot be removed. True when path is gone or never existed.
bool RemoveDir(const QString &path);

struct SWriteRequest {
    int iSaveMode = 8;
    bool bPostProcessing = false;
    bool bIsUndo = false;
    // Runs after the participants with the new data folder (not yet in
    // place); false fails the save. May be empty.
    std::function<bool(const QString &stagedDataFolder, const QString &oldDataFolder)> fnFinish;
};

// Recovers a cut-off earlier save (Recover), then writes the project file
// and its data folder beside the target under temporary names: the four keys of the writer, every registered project
// participant, the number of keys in the file (so that a reader can tell a
// file cut short), then fnFinish. Only when all of it succeeded are the old file
// and data folder moved aside, the new ones renamed into place and the old
// removed. On failure nothing of the earlier project changes, the temporary
// files are gone and *errorPath names what could not be written.
bool Write(const QString &path, const SWriteRequest &request, QString *errorPath = nullptr);

// Puts the project at path back into one piece after a save that a crash
// (or a kill) cut off, before the project is read or written: when the old
// file had been moved aside and the new one was not yet in place, the old
// file and data folder come back; whatever the save left under its staged
// and old names (with the settings lock of the staged file) is removed.
void Recover(const QString &path);

// The writer's keys as a reader takes them: an absent key keeps its default;
// false when a key holds no number (or truth value) or the file was written
// by a newer version.
struct SHeader {
    qint64 iVersion = 0;
    qint64 iSaveMode = 3;
    bool bPostProcessing = false;
    // How many keys the writer wrote; -1 when the file does not say (files
    // of earlier writers).
    qint64 iKeyCount = -1;
    // The file holds less than its writer wrote: its last line is cut, or
    // keys the writer counted are missing. (A file without the count is
    // judged by its last line alone.) A file cut inside a section name may
    // not parse to the end; what it holds before the cut is read. Set also
    // when ReadHeader refuses the file.
    bool bEndsEarly = false;
};
bool ReadHeader(const QSettings &settings, SHeader *header);

// The undo level the data folder's "timeline.ini" records ("undolevel"),
// limited to the undo folders "temp0", "temp1", ... present without a gap;
// -1 when there is none (or no such file).
int TimelineLevel(const QString &dataFolder);

} // namespace ProjectFile

#endif
