// The original/processed compare window: a modal dialog that puts an original
// image against its larger processed counterpart at the processed image's
// pixel scale, so that the user can judge the result and accept it. Four
// display modes (two split views with a divider at the centre, two
// side-by-side views), nearest or bilinear sampling, a radar overview and a
// three-times zoom frame that follows the pointer. A caption line names the
// image on each side; the only visible button accepts.
//
// The main window builds one instance ("super_resolution_compare_window")
// and gives it its shortcut. The caller of Show() owns both images and keeps
// them alive while the dialog runs; the window only reads them.
//
// Controls report changes as update flags (see SuRe:: in srcompareimage.h),
// which the window hands to the picture area and then to the top controls.
#ifndef TAVINOR_UI_EDITORS_SRCOMPAREWINDOW_H
#define TAVINOR_UI_EDITORS_SRCOMPAREWINDOW_H

#include "MP_display.h"
#include "ui/editors/srcompareimage.h"
#include "ui/widgets/dialogbase.h"

#include <QSize>
#include <QWidget>

class CShortcutHelper;
class CSRCompareWindow;
class QBoxLayout;
class QButtonGroup;
class QLabel;
class QPushButton;
class QShortcut;

// The row of mode buttons above the picture.
class CSuRe_TopControls : public QWidget
{
    Q_OBJECT

public:
    // Which image stands left of the divider (or in the left half).
    enum EDisplayMode {
        eSPLIT_PROCESSED_LEFT = 0,
        eSPLIT_ORIGINAL_LEFT = 1,
        eSIDE_PROCESSED_LEFT = 2,
        eSIDE_ORIGINAL_LEFT = 3
    };
    enum EDisplayModeType { eSPLIT = 0, eSIDE_BY_SIDE = 1 };

    explicit CSuRe_TopControls(CSRCompareWindow *pOwner);

    void Init() { Reset(); }
    // Mode 1, nearest sampling, zoom mode 0, radar on, zoom off.
    void Reset();
    // Brings every button in line with the state (signals blocked).
    void Update(quint32 uiUpdateFlags);
    int GetDisplayModeType() const { return GetDisplayModeType(EDisplayMode(m_uiDisplayMode)); }
    static int GetDisplayModeType(EDisplayMode eMode);
    void CreateDisplayModeControls(QBoxLayout *pLayout);
    void CreateShortcuts(CShortcutHelper *pHelper);

    unsigned DisplayMode() const { return m_uiDisplayMode; }
    unsigned Quality() const { return m_uiQuality; }
    unsigned ZoomMode() const { return m_uiZoomMode; }
    bool IsRadarEnabled() const { return m_bRadarEnabled; }
    bool IsZoomEnabled() const { return m_bZoomEnabled; }

    QPushButton *DisplayModeButton(int id) const { return (id >= 0 && id < 4) ? m_pDisplayModeButtons[id] : nullptr; }
    QPushButton *QualityButton() const { return m_pQualityButton; }
    QPushButton *RadarButton() const { return m_pRadarButton; }
    QPushButton *ZoomButton() const { return m_pZoomButton; }
    QPushButton *ZoomModeButton(int id) const { return (id >= 0 && id < 2) ? m_pZoomModeButtons[id] : nullptr; }
    QShortcut *ToggleZoomShortcut() const { return m_pToggleZoomShortcut; }

signals:
    void SigUpdate(quint32 uiUpdateFlags);
    void SigDisplayModeChanged();

public slots:
    void OnDisplayModeChanged(int iDisplayMode);
    void OnQualityModeChanged(bool bState);
    void OnRadarEnabled(bool bState);
    void OnZoomEnabled(bool bState);
    void OnZoomModeChanged(int iZoomMode);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPushButton *CreateButton(const char *icon, const char *tooltipKey, const QSize &size);

    CSRCompareWindow *m_pOwner;
    unsigned m_uiDisplayMode = eSPLIT_ORIGINAL_LEFT;
    unsigned m_uiQuality = 0;
    unsigned m_uiZoomMode = 0;
    bool m_bRadarEnabled = true;
    bool m_bZoomEnabled = false;
    QButtonGroup *m_pDisplayModeGroup = nullptr;
    QButtonGroup *m_pZoomModeGroup = nullptr;
    QPushButton *m_pDisplayModeButtons[4] = {};
    QPushButton *m_pQualityButton = nullptr;
    QPushButton *m_pRadarButton = nullptr;
    QPushButton *m_pZoomButton = nullptr;
    QPushButton *m_pZoomModeButtons[2] = {};
    QShortcut *m_pToggleZoomShortcut = nullptr;
};

// The caption line: which image each side shows.
class CSuRe_InfoAera : public QWidget
{
    Q_OBJECT

public:
    explicit CSuRe_InfoAera(CSRCompareWindow *pOwner);
    static QString GetOriginalText();
    static QString GetResultText();
    QLabel *LeftCaption() const { return m_pLeft; }
    QLabel *RightCaption() const { return m_pRight; }

public slots:
    void OnSetInfo();

protected:
    void showEvent(QShowEvent *event) override;

private:
    CSRCompareWindow *m_pOwner;
    QLabel *m_pLeft = nullptr;
    QLabel *m_pRight = nullptr;
};

// Discard (hidden) and Accept.
class CSuRe_PageControls : public QWidget
{
    Q_OBJECT

public:
    explicit CSuRe_PageControls(CSRCompareWindow *pOwner);
    static QString GetAcceptText();
    static QString GetDiscardText();
    static QString GetAcceptTooltip();
    static QString GetDiscardTooltip();
    QPushButton *AcceptButton() const { return m_pAccept; }
    QPushButton *DiscardButton() const { return m_pDiscard; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    QPushButton *m_pDiscard = nullptr;
    QPushButton *m_pAccept = nullptr;
};

class CSRCompareWindow : public GUI::CDialog
{
    Q_OBJECT

public:
    static constexpr float fSCREEN_SHARE = 0.85f;

    explicit CSRCompareWindow(QWidget *pParent);

    // Runs the dialog over the record's two images: 0 accepted, 1 rejected,
    // 2 closed by the program. A record without both images or with a size
    // that is not positive is refused with one line on standard output and 1.
    int Show(const MP_SRCOMPARE_DATA &data);
    // Whether both images are set and all four sizes are positive.
    static bool sIsRecordUsable(const MP_SRCOMPARE_DATA &data);
    void Init(const MP_SRCOMPARE_DATA &data);
    // Zeroes the record copy.
    void Reset();
    void Update(quint32 uiUpdateFlags);
    void CreateShortcuts(CShortcutHelper *pHelper);

    MP_SRCOMPARE_DATA &Record() { return m_Data; }
    const MP_SRCOMPARE_DATA &Record() const { return m_Data; }
    const QSize &WindowSize() const { return m_WindowSize; }
    CSuRe_TopControls *TopControls() const { return m_pTopControls; }
    CSuRe_InfoAera *InfoArea() const { return m_pInfoArea; }
    CSuRe_Image *Image() const { return m_pImage; }
    CSuRe_PageControls *PageControls() const { return m_pPageControls; }

public slots:
    void OnUpdate(quint32 uiUpdateFlags);
    void OnAccept();
    void OnDiscard();

protected:
    void showEvent(QShowEvent *event) override;

private:
    MP_SRCOMPARE_DATA m_Data{};
    QSize m_WindowSize;
    CSuRe_TopControls *m_pTopControls = nullptr;
    CSuRe_InfoAera *m_pInfoArea = nullptr;
    CSuRe_Image *m_pImage = nullptr;
    CSuRe_PageControls *m_pPageControls = nullptr;
};

#endif
