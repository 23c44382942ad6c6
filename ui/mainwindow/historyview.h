// The "History Viewer": earlier worked images and project files as an
// animated carousel of thumbnails, browsed with the mouse, the keys or an
// automatic sweep, filtered by age, cleared as a whole, and one picked by a
// double click. It loads nothing itself: the main window reads
// m_strSelectedEntry after the modal run.
#ifndef TAVINOR_UI_MAINWINDOW_HISTORYVIEW_H
#define TAVINOR_UI_MAINWINDOW_HISTORYVIEW_H

#include "ui/mainwindow/browserview.h"
#include "ui/widgets/infodialog.h"

#include <QImage>
#include <QStringList>

class CShortcutHelper;
class QPushButton;
class QShortcut;
class QTimer;
namespace GUI {
class CComboBox;
}

class HDRHistoryView : public HDRInfoDialog
{
    Q_OBJECT

public:
    static constexpr int kCacheSlots = 500;

    explicit HDRHistoryView(QWidget *parent = nullptr);
    ~HDRHistoryView() override;

    void ResetPosition(bool bProject);
    void CreateShortcuts(CShortcutHelper *pHelper);
    void CloseControlled() { reject(); }
    void SetPixmap(const QPixmap &pixmap) { m_pLabel->setPixmap(pixmap); }

    // The age filter's days for its item index (0, 7, 30, 90, 365, all).
    static int DaysBack(int index);
    // Entries of `all` whose day is at most `days` before `today` (entries
    // without a day always stay).
    static QStringList FilterByAge(const QStringList &all, int today, int days);

    QString m_strSelectedEntry;

    // Widgets and state, open to the tests.
    BrowserScrollArea *m_pView = nullptr;
    BrowserLabel *m_pLabel = nullptr;
    QPushButton *m_pImageButton = nullptr;
    QPushButton *m_pProjectButton = nullptr;
    GUI::CComboBox *m_pDaysBackComboBox = nullptr;
    QPushButton *m_pClearButton = nullptr;
    QPushButton *m_pAutoButton = nullptr;
    QPushButton *m_pExitButton = nullptr;
    QStringList m_listImages, m_listProjects, m_listAllImages, m_listAllProjects;
    QString m_strCandidate;
    QImage m_Frame;
    int m_iWidth = 0, m_iHeight = 0;
    float m_fFrameInterval = 1.0f;
    // Per list (0 images, 1 projects): shown position, last index, target.
    float m_fShown[2] = {-1.0f, -1.0f};
    float m_fLast[2] = {-1.0f, -1.0f};
    float m_fTarget[2] = {0.0f, 0.0f};
    // Overrides today's Julian day (tests); 0: the current date.
    qint64 m_iToday = 0;

public slots:
    void calcView();
    void imageButtonClicked();
    void projectButtonClicked();
    void daysBackIndexChanged();
    void clearClicked();
    void exitClicked() { close(); }
    void previousPage();
    void nextPage();
    void toStart();
    void toEnd();
    void toPrev();
    void toNext();
    void doubleClick();
    void wheelZoom(qint32) {}
    void cursorDrag(qint32 iDeltaX, qint32 iDeltaY);
    void mousePressed(qint32 iPosX, qint32 iPosY);
    void done(int r) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void resetData();
    void filterEntryLists(int iDays);
    int GetImageCacheIndex(const QString &path) const;
    int AddImageToCache(const QString &path);
    void ClearImageCache();
    int Current() const;
    void ClampTargets();

    QImage m_Cache[kCacheSlots];
    QString m_CacheKeys[kCacheSlots];
    int m_iCacheCounter = 0;
    QString m_strInfoText;
    float m_fInfoOpacity = 0.0f;
    float m_fAutoPhase = 0.01f;
    QTimer *m_pTimer = nullptr;
    int m_iSliderX1 = 2147483647, m_iSliderY1 = 2147483647, m_iSliderX2 = 0, m_iSliderY2 = 0;
    QShortcut *m_pShortcuts[6] = {};
};

#endif
