// A framed, checkable thumbnail of fixed size (104 x 60 by default). The
// exposure dock, the preset tiles, the undo timeline and the batch window
// show their pictures in it and set its public flags to their needs. The
// frame is thick while checked (the border width plus 2 pixels) and 1 pixel
// otherwise, drawn in the colours of the current colour scheme.
#ifndef TAVINOR_UI_WIDGETS_EXPOSURELABEL_H
#define TAVINOR_UI_WIDGETS_EXPOSURELABEL_H

#include <QLabel>

class HDRExposureLabel : public QLabel
{
    Q_OBJECT

public:
    static constexpr int kWidth = 104;
    static constexpr int kHeight = 60;

    explicit HDRExposureLabel(QWidget *parent = nullptr, Qt::WindowFlags flags = {});

    // Restyles and stores the state; nothing when the label is not checkable.
    void SetChecked(bool checked);
    bool IsChecked() const { return m_bChecked; }
    // Draws the frame of that state without storing it.
    void UpdateStyle(bool checked);
    void SetFixedSize(int width, int height) { setFixedSize(width, height); }

    // The style sheet of a state before the colour tokens are replaced.
    static QString StyleTemplate(bool checked, int borderWidth);

    bool m_bChecked = false;
    bool m_bCheckable = true;
    // A click on a checked label leaves it checked.
    bool m_bKeepChecked = false;
    // Presses neither emit clicked() nor toggle.
    bool m_bIgnoreClicks = false;
    int m_iBorderWidth = 2;

signals:
    // Emitted before the label toggles: receivers read the old state.
    void clicked();
    void doubleClicked();
    void entered();
    void left();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
};

#endif
