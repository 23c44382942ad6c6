// The "Varianten-Browser": up to 512 rendered variants of one choice in a
// zoomable, pannable grid with a caption on each; one is picked by a double
// click or the select key. The caller fills the slots with 8-bit RGB
// pictures (rows packed, top to bottom), runs the window modally, frees the
// pictures and reads m_iSelected: the slot, -1 closed otherwise, -2 closed
// by the program.
#ifndef TAVINOR_UI_MAINWINDOW_ALGORITHMBROWSER_H
#define TAVINOR_UI_MAINWINDOW_ALGORITHMBROWSER_H

#include "ui/mainwindow/browserview.h"
#include "ui/widgets/infodialog.h"

#include <QImage>
#include <QSize>
#include <QStringList>

class CShortcutHelper;
class QPushButton;
class QShortcut;
class QTimer;

class HDRAlgorithmBrowser : public HDRInfoDialog
{
    Q_OBJECT

public:
    static constexpr int kSlots = 512;

    explicit HDRAlgorithmBrowser(QWidget *parent = nullptr);
    ~HDRAlgorithmBrowser() override;

    void SetImageBufferPointer(unsigned char *pBuffer, int iIndex, int iWidth, int iHeight);
    // Empties every slot: the callers free their pictures after the run, so
    // the browser must not keep pointers to them.
    void ClearImageBufferPointers();
    // The picture of a slot; null for an empty slot or one outside 0..511.
    const unsigned char *ImageBufferPointer(int iIndex) const
    {
        return iIndex >= 0 && iIndex < kSlots ? m_Slots[iIndex].pBuffer : nullptr;
    }
    void CloseControlled();
    void CreateShortcuts(CShortcutHelper *pHelper);
    void SetPixmap(const QPixmap &pixmap) { m_pLabel->setPixmap(pixmap); }

    // Columns x rows of the grid for n variants.
    static QSize GridSize(int n, bool portrait);

    int m_iNumImages = 0;
    QStringList m_lstNames;
    int m_iSelected = -1;
    // The slot of the variant current before the run (-1 none); kept for the caller.
    int m_iReference = -1;

    // Widgets and state, open to the tests.
    BrowserScrollArea *m_pView = nullptr;
    BrowserLabel *m_pLabel = nullptr;
    QPushButton *m_pExitButton = nullptr;
    QImage m_Frame;
    int m_iWidth = 0, m_iHeight = 0;
    int m_iColumns = 1, m_iRows = 1;
    float m_fFrameInterval = 1.0f;
    int m_iHovered = -1;
    float m_fZoom = 1.0f, m_fCenterX = 0.5f, m_fCenterY = 0.5f;
    float m_fZoomS = 1.0f, m_fCenterXS = 0.5f, m_fCenterYS = 0.5f;
    float m_fMaxZoom = 2.2f;
    float m_fMarginX = 0.1f, m_fMarginY = 0.1f;
    // The rectangle of each cell drawn last (tests find a thumbnail there).
    QRect m_CellRects[kSlots];

public slots:
    void calcView();
    void exitClicked() { close(); }
    void doubleClick();
    void wheelZoom(qint32 iDelta);
    void cursorDrag(qint32 iDeltaX, qint32 iDeltaY);
    void shortcutZoomIn();
    void shortcutZoomOut();
    void shortcutMoveLeft();
    void shortcutMoveRight();
    void shortcutMoveUp();
    void shortcutMoveDown();
    void shortcutToStart();
    void shortcutToCenter();
    void shortcutSelect() { doubleClick(); }
    void done(int r) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void UpdateGrid();

    struct SSlot {
        unsigned char *pBuffer = nullptr;
        int iWidth = 0, iHeight = 0;
        float fGrowth = 0.05f;
    };
    SSlot m_Slots[kSlots];
    QTimer *m_pTimer = nullptr;
    QShortcut *m_pShortcuts[9] = {};
};

#endif
