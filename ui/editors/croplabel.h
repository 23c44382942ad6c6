// The crop canvas: shows the preview the crop dialog renders (the area
// outside the selection greyed), lets the user drag the selection's edges,
// corners and body or move it by keys, and draws the composition helpers and
// the caption. Every change is reported to the dialog through SigUpdate:
// 0 after a mouse or keyboard move (render only), 3 after a press, release,
// double click or when the pointer leaves (render and refresh the controls).
//
// The caption layout (DrawText) reads nothing but its arguments, so the
// result writer may call it on any thread with a painter of its own.
#ifndef TAVINOR_UI_EDITORS_CROPLABEL_H
#define TAVINOR_UI_EDITORS_CROPLABEL_H

#include "ui/editors/cropselection.h"
#include "ui/widgets/baselabel.h"

class CCropWindow;
class CShortcutHelper;
class QPainter;

class CCropLabel : public GUI::CBaseLabel, public ICropCanvas
{
    Q_OBJECT

public:
    explicit CCropLabel(CCropWindow *pParent);
    ~CCropLabel() override;

    // Where the image lies inside the preview area, relative to it.
    void SetImageFrameRel(const Helper::SRangedRectRel &rel);
    void Update();
    // The selection and the image frame empty; the next refresh rebuilds
    // the default selection.
    void Reset();
    Helper::SRangedRectRel GetSelectionRel() const;
    bool HasSelection() const;
    bool HasDefaultSelection() const;
    const Helper::SRangedRect<int> &ImageFrame() const { return m_ImageFrame; }
    CCropSelection *Selection() const { return m_pSelection; }

    // The caption of data laid out in rect: centred, at its bottom or top,
    // sized by iTextSize to the smaller side of rect (in pixels of the
    // painter's device), white; the dark box behind it only when
    // bBackground allows it and data asks for it.
    static void DrawText(QPainter &painter, const Helper::SRangedRect<int> &rect, const SCropData &data,
                         bool bBackground);

    // Arrow keys move the selection by 1, with Shift by 5, with Ctrl by 10 pixels.
    void CreateShortcuts(CShortcutHelper *pHelper);

    int HandleSize() const override;
    int BorderSize() const { return 2 * HandleSize(); }
    const CAspectRatio *AspectRatio() const override;
    const SCropData *GetCropData() const override;
    bool IsMouseInRange() const { return true; }

public slots:
    void OnMoveSelection(int iIdx);

signals:
    void SigUpdate(quint32 uiUpdateFlags);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool HasPixmap() const;

    CCropWindow *m_pWindow;
    CCropSelection *m_pSelection;
    Helper::SRangedRect<int> m_ImageFrame;
};

#endif
