// The thumbnail of a preset tile: a picture label that can be clicked and
// highlighted. Clicking emits clicked() and then highlights the label (or,
// without keep-checked, toggles the highlight). The highlight is drawn as a
// frame of the border value plus 2 pixels.
#ifndef TAVINOR_UI_PRESETS_EXPOSURELABEL_H
#define TAVINOR_UI_PRESETS_EXPOSURELABEL_H

#include <QLabel>

class HDRExposureLabel : public QLabel
{
    Q_OBJECT

public:
    explicit HDRExposureLabel(QWidget *parent = nullptr);

    void SetChecked(bool checked);
    bool IsChecked() const { return m_bChecked; }
    void SetKeepChecked(bool keep) { m_bKeepChecked = keep; }
    // An uncheckable label never shows a highlight (SetChecked does nothing).
    void SetCheckable(bool checkable) { m_bCheckable = checkable; }
    void SetBorder(int border);
    // Draws the frame for highlighted (or not) without changing the checked state.
    void UpdateStyle(bool highlighted);
    bool IsDrawnHighlighted() const { return m_bDrawnHighlighted; }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    bool m_bChecked = false;
    bool m_bKeepChecked = false;
    bool m_bCheckable = true;
    bool m_bDrawnHighlighted = false;
    int m_iBorder = 0;
    int m_iStyledWidth = -1;
};

#endif
