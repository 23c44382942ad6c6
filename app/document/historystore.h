// The history store: a folder of small INI files, one per document the user
// built from image files or project file the user saved, each with a PNG
// thumbnail beside it, and "index.ini" holding the running number.
//
// Entry n is "hist_NNNNNNNNN.ini" (nine digits), its thumbnail
// "image_NNNNNNNNN.png". Numbers only grow. The store trusts no number it
// reads: every list walks the entry files that are present, in ascending
// number, and an "Index" beyond the nine-digit names counts as unset.
#ifndef TAVINOR_DOCUMENT_HISTORYSTORE_H
#define TAVINOR_DOCUMENT_HISTORYSTORE_H

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class CHistoryStore
{
public:
    static constexpr int kProductFamily = 5;
    static constexpr int kMaxProjectEntries = 100;
    static constexpr int kMaxImageEntries = 250;
    static constexpr int kMaxNumber = 999999999;
    // Pixels of a thumbnail (about; the aspect ratio is kept).
    static constexpr float kThumbnailPixels = 50000.0f;

    // What one new entry records.
    struct SEntry {
        bool bIsProject = false;
        QString strProjectPath; // project entries only
        bool bHasDocument = false;
        QStringList lstrImagePaths; // the exposures' files, synthetic ones left out
        bool bHasMaster = false;
        QString strCameraData;
        unsigned int uiWidth = 0, uiHeight = 0;
    };

    // folder ends in "/".
    explicit CHistoryStore(QString folder) : m_strFolder(std::move(folder)) {}
    const QString &Folder() const { return m_strFolder; }

    QString EntryPath(int n) const;
    // The thumbnail of an entry file: "image_" for "hist_", ".png" for ".ini".
    static QString ThumbnailPath(const QString &entryPath);
    // The name the thumbnail is written under (the writer stores ".pn8" as an 8-bit ".png").
    QString ThumbnailWritePath(int n) const;
    static void ThumbnailSize(int width, int height, int *thumbWidth, int *thumbHeight);

    // "Index" of index.ini as stored (0 when missing).
    int GetIndex() const;
    void SetIndex(int index);
    // The entry numbers whose files exist, ascending.
    std::vector<int> EntryNumbers() const;
    // One above the larger of "Index" (when within the nine-digit names) and
    // the highest entry file; -1 when the names are used up.
    int NextNumber() const;

    // Readers of one entry file; a missing key answers the default given.
    static bool IsValid(const QString &path);
    static bool IsProject(const QString &path);
    static int Width(const QString &path);        // -1
    static int Height(const QString &path);       // -1
    static int ProductFamily(const QString &path); // -1
    static int Images(const QString &path);       // 1
    static int JulianDay(const QString &path);    // 0x7FFFFFF
    static QString ProjectPath(const QString &path);
    static QString CameraData(const QString &path);
    static QString TimeDate(const QString &path); // "Date, Time"
    static QStringList FilePaths(const QString &path);

    // Writes a new entry (index first, then the entry file, synced); its
    // number, or -1 when the folder or a file could not be written.
    int CreateEntry(const SEntry &entry);
    // Deletes the entry files that record the same document as entry n (its
    // thumbnails stay).
    void RemoveDoubleEntries(int n) const;
    // Appends the valid entries' paths in ascending number; progress gets
    // the share done now and then (may be empty).
    void Lists(QStringList *projects, QStringList *images, bool wantProjects, bool wantImages,
               const std::function<void(float)> &progress = {}) const;
    // Deletes the oldest valid entries beyond the limits, with their thumbnails.
    void Cleanup() const;
    // Deletes every plain file of the folder, index.ini included.
    void ClearAll() const;

private:
    QString m_strFolder;
};

#endif
