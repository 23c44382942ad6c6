// The before/after compare dock: two stages of the document in one picture,
// split by a draggable divider in one of four orientations, with the pixels
// of a chosen luminance band marked. In the post-processing stage it
// compares the series result (left) with the post-processed result (right),
// otherwise the master exposure (left) with the series result (right); the
// buffers and the stage come from the widget host.
//
// The main window creates it once ("compare_window", hidden), calls
// Refresh() after each recomputation (it renders only while visible),
// Reset() on a new document and SetDefaultSizing(true) on the default layout.
// Every change of a control or a pointer event renders the bar and the view
// again.
#ifndef TAVINOR_UI_EDITORS_COMPAREDOCK_H
#define TAVINOR_UI_EDITORS_COMPAREDOCK_H

#include "ui/editors/comparedivider.h"
#include "ui/widgets/growingbuffer.h"
#include "ui/widgets/baselabel.h"

#include <QDockWidget>

class QButtonGroup;
class QPushButton;

// The luminance bar: a grey ramp with the band marked, and its two handles.
class CLuminanceLabel : public GUI::CBaseLabel
{
    Q_OBJECT

public:
    static constexpr float fHANDLE_OFFSET = CLuminanceRange::fHANDLE_OFFSET;
    static constexpr float fHANDLE_MIN_DIST_REL = CLuminanceRange::fHANDLE_MIN_DIST_REL;

    explicit CLuminanceLabel(QWidget *pParent);

    // Renders the ramp for luminance mode L (0 marking off, 1..3 the band).
    void Update(unsigned int uiLuminance);
    void Reset();
    float GetPosRel(unsigned int uiIdx) const { return m_Range.GetPosRel(uiIdx); }
    void SetHandlePos(unsigned int uiIdx, float v) { m_Range.SetHandlePos(uiIdx, v); }
    // Columns 4 .. width - 5 and rows 1 .. height - 12 (inclusive).
    QRect GetGradientRect() const;
    const CLuminanceRange &Range() const { return m_Range; }
    // Darker while the bar is disabled.
    QColor AdjustColor(QColor colour) const;

signals:
    void SigUpdate();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool HasPixmap() const;
    void SyncColumns();

    CLuminanceRange m_Range;
    Helper::CGrowingBuffer<unsigned int> m_Buffer;
};

// The compare view: both stages rendered by the engine, and the divider.
class CCompareLabel : public GUI::CBaseLabel
{
    Q_OBJECT

public:
    explicit CCompareLabel(QWidget *pParent);

    // Renders the view; nothing changes while a buffer is missing or the
    // two differ in size.
    void Update(unsigned int uiLuminance, bool bFlip, bool bGrey, const CLuminanceLabel *pBar);
    void Reset() { m_Divider.Reset(); }
    void SetOrientation(CCompareDivider::EOrientation eOrientation) { m_Divider.SetOrientation(eOrientation); }
    bool IsCompareAvailable() const { return m_Divider.IsAvailable(); }
    QLineF GetDividerPointsRel() const { return m_Divider.GetDividerPointsRel(); }
    const CCompareDivider &Divider() const { return m_Divider; }
    CCompareDivider &Divider() { return m_Divider; }

    const unsigned short *GetLeftBuffer(int &width, int &height) const;
    const unsigned short *GetRightBuffer(int &width, int &height) const;
    bool GetLeftShowGamma() const;
    bool GetRightShowGamma() const;

signals:
    void SigUpdate();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool HasPixmap() const;

    Helper::CGrowingBuffer<unsigned int> m_Buffer;
    CCompareDivider m_Divider;
};

class CCompareDockWidget : public QDockWidget
{
    Q_OBJECT

public:
    static constexpr int iDEFAULT_SIZE = 312;

    CCompareDockWidget(QWidget *pParent, Qt::WindowFlags flags = Qt::WindowFlags());

    // Renders while visible (true); hidden it does nothing (false).
    bool Refresh();
    // Vertical divider in the middle, no flip, marking off, mode 0.
    void Reset();
    // Docked: exactly 312 x 312; floating: at least that, and with bAdjust
    // sized to its contents.
    void SetDefaultSizing(bool bAdjust);
    void Update();
    void UpdateTitle();
    void EnableControls();

    CCompareLabel *View() const { return m_pView; }
    CLuminanceLabel *Bar() const { return m_pBar; }
    int LuminanceMode() const { return m_iLuminanceMode; }

signals:
    void SigClosed();

public slots:
    void OnUpdate();
    void OnOrientationChanged(int iOrientationId);
    void OnFlipSide(bool bChecked);
    void OnGreyEnable(bool bGrey);
    void OnLuminanceEnable(bool bEnable);
    void OnLuminanceMode();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QPushButton *CreateButton(const QString &tooltipKey, bool bCheckable);
    QString ToolTip(const char *key) const;
    void SetOrientationModeIcon();
    void SetLuminanceModeIcon();

    bool m_bFlip = false;
    bool m_bLuminance = false;
    bool m_bGrey = false;
    int m_iLuminanceMode = 0;
    QString m_strTitle;
    CCompareLabel *m_pView = nullptr;
    QPushButton *m_pOrientationButtons[4] = {};
    QPushButton *m_pFlipButton = nullptr;
    QPushButton *m_pLuminanceButton = nullptr;
    QPushButton *m_pLuminanceModeButton = nullptr;
    CLuminanceLabel *m_pBar = nullptr;
    QButtonGroup *m_pOrientationGroup = nullptr;
};

#endif
