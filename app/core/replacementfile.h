// A new file that replaces its target whole or not at all, and leaves
// nothing behind when its writer is killed half-way.
//
// Where the file system allows it, the content is written into an unnamed
// file in the target's folder (O_TMPFILE): a writer killed while writing
// leaves nothing, since the file has no name yet. Only at the commit does it
// get one, a hidden temporary name beside the target, and is renamed over the
// target at once. (Linking cannot replace an existing file, so the short step
// through a name of its own stays.) On file systems without unnamed files
// the hidden name is taken at the start.
//
// A hidden name is <prefix>XXXXXX<suffix> in the target's folder, the X from
// [A-Za-z0-9]. The writer holds a lock (flock) on its file for as long as it
// lives; the system drops the lock of a killed writer. Each new writer first
// removes the files of its pattern in the folder that no living writer locks:
// at the latest the next save of the same target clears what a killed one
// left.
#ifndef TAVINOR_REPLACEMENTFILE_H
#define TAVINOR_REPLACEMENTFILE_H

#include <QString>

#include <sys/types.h>

class ReplacementFile
{
public:
    ReplacementFile(const QString &target, const QString &prefix, const QString &suffix);
    ~ReplacementFile(); // what was not committed goes
    ReplacementFile(const ReplacementFile &) = delete;
    ReplacementFile &operator=(const ReplacementFile &) = delete;

    // Clears what killed writers left, then makes the file; false when it
    // cannot be made.
    bool open();
    // The file's descriptor (open for reading and writing), -1 before open.
    int handle() const { return m_iFd; }
    // A path that opens this same file again, for writers that take a name.
    QString path() const;
    bool isUnnamed() const { return m_bUnnamed; }

    // The mode the committed file gets; without one a replaced target keeps
    // its own and a new file gets rw-r--r--.
    void setMode(mode_t mode);
    // Flushes the content to the disk and puts the file in the target's
    // place; false (the target as it was) when any step fails.
    bool commit();

    // Removes the files of the pattern in the folder that no living writer
    // holds; links and other entries stay. Returns how many went.
    static int RemoveStale(const QString &folder, const QString &prefix, const QString &suffix);
    // Tests switch unnamed files off to run the named form.
    static void AllowUnnamed(bool allow);

private:
    bool openUnnamed();
    bool openNamed();
    QString freeName() const;
    void discard();

    QString m_strTarget;
    QString m_strFolder;
    QString m_strPrefix;
    QString m_strSuffix;
    QString m_strName; // the hidden name, when the file has one
    int m_iFd = -1;
    bool m_bUnnamed = false;
    bool m_bCommitted = false;
    bool m_bHasMode = false;
    mode_t m_mode = 0;
};

#endif
