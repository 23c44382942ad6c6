// The undo timeline: one entry per undo point, oldest on the left, each with
// its thumbnail, date and time, a load and a delete button. Entry n belongs
// to the folder "temp<n>" of the per-user folder; entries are numbered 0 ..
// m_iLastIndex without gaps. The dock also does the arithmetic and the loop
// of the automatic clean-up the main window starts.
#ifndef TAVINOR_UI_MAINWINDOW_TIMELINEDOCK_H
#define TAVINOR_UI_MAINWINDOW_TIMELINEDOCK_H

#include <QDockWidget>
#include <QLabel>
#include <QString>
#include <QVector>

#include <functional>

class QGroupBox;
class QHBoxLayout;
class QPushButton;
class QScrollArea;

// The thumbnail of an entry: a picture with a frame while it is marked.
class HDRTimelineLabel : public QLabel
{
public:
    explicit HDRTimelineLabel(QWidget *parent = nullptr);
    void SetChecked(bool checked);
    bool IsChecked() const { return m_bChecked; }

private:
    bool m_bChecked = false;
};

class HDRTimelineDockWidget : public QDockWidget
{
    Q_OBJECT

public:
    static constexpr int kThumbWidth = 160;
    static constexpr int kThumbHeight = 120;
    static constexpr qint64 kThumbBytes = qint64(kThumbWidth) * kThumbHeight * 6;

    // Disk figures of the timeline; tests replace them. Bytes of one undo
    // point folder (every file at every depth, links not followed), and the
    // free space of the volume holding a folder in GiB (negative: unknown).
    using FolderBytesQuery = std::function<qint64(const QString &folder)>;
    using FreeSpaceQuery = std::function<double(const QString &folder)>;
    static void SetDiskQueries(FolderBytesQuery folderBytes, FreeSpaceQuery freeSpace);

    HDRTimelineDockWidget(const QString &title, QWidget *parent = nullptr, Qt::WindowFlags flags = {});

    void AddItem(const unsigned short *rgb48, int width, int height, int index, const QString &title, bool updateTitle);
    void DeleteItem(int index);
    void Reset();
    // Empties the dock and adds one entry per undo point folder of this
    // document, temp0 to temp<lastIndex> (up to the first gap), from its
    // "undo.dat" and "datetime.ini". Folders beyond lastIndex belong to an
    // earlier document and are not listed. Returns the number of entries.
    int RebuildFromFolders(int lastIndex);
    void SetTitle();
    double GetUsedHDDMemoryInGB() const;
    double GetFreeHDDMemoryInGB() const;
    int GetAutoDeleteAmount(int limit, double minFree) const;
    void AutoDeleteCheck(int limit, double minFree, int expected);
    void SetAllUnselected();
    void SetSelectedByIndex(int index);
    int GetEntryAmount() const { return int(m_vecLabels.size()); }
    void SetDefaultSizing(bool resize);

    QString m_strTitle;
    int m_iLastIndex = -1;
    bool m_bRestoring = false;
    QHBoxLayout *m_pRowLayout = nullptr;
    QWidget *m_pContainer = nullptr;
    QScrollArea *m_pScrollArea = nullptr;
    QVector<HDRTimelineLabel *> m_vecLabels;
    QVector<QPushButton *> m_vecLoadButtons;
    QVector<QPushButton *> m_vecDeleteButtons;
    QVector<QGroupBox *> m_vecGroupBoxes;

signals:
    void SigClosed();

public slots:
    void labelEntered() {}
    void labelLeft() {}
    void loadButtonClicked();
    void deleteButtonClicked();
    void labelClicked() {}
    void labelDoubleClicked() {}

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QString UserFolder() const;
    QString PointFolder(int index) const;
    void RemoveEntryWidgets(int index);
    void UpdateTooltips();
};

#endif
