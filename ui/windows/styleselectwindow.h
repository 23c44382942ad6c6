// The colour-scheme window: the interface colour is picked in a painted field
// of six hue sectors fading to grey, in a dark or a bright family, with the
// round design on or off. The owner hands in its colour (0xRRGGBB) and flag
// with SetData, runs the window and reads the chosen pair back; "Übernehmen"
// takes the pair under the marker, every other way out keeps the one handed in.
#ifndef TAVINOR_UI_WINDOWS_STYLESELECTWINDOW_H
#define TAVINOR_UI_WINDOWS_STYLESELECTWINDOW_H

#include "ui/widgets/infodialog.h"

#include <QLabel>

class QCheckBox;
class QPushButton;

// A label that reports presses and drags as a relative position, each
// coordinate clamped to 0.001 .. 0.999.
class HDRStyleColorLabel : public QLabel
{
    Q_OBJECT

public:
    explicit HDRStyleColorLabel(QWidget *parent = nullptr);

signals:
    void valueSelected(float x, float y);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void emitPosition(const QMouseEvent *event);
};

class HDRStyleSelectWindow : public HDRInfoDialog
{
    Q_OBJECT

public:
    // The field and the preview are painted at their own sizes.
    static constexpr int kFieldWidth = 350;
    static constexpr int kFieldHeight = 150;
    static constexpr int kPreviewSize = 150;

    explicit HDRStyleSelectWindow(QWidget *parent = nullptr);
    ~HDRStyleSelectWindow() override;

    // The pair the window starts from and answers when nothing is taken.
    void SetData(int iColor, bool bBorder);
    // Paints the field with its marker at (x, y), takes the colour there as
    // the current one and paints the preview in it.
    void updateColorSelectLabel(float x, float y);

    // The chosen pair (the owner reads it after the run) and the current one.
    int m_iStyleColor = 0x5F5F5F;
    bool m_bStyleBorder = true;
    int m_iCurrentColor = 0x5F5F5F;
    bool m_bCurrentBorder = true;
    float m_fPosX = 0.5f;
    float m_fPosY = 0.5f;

    HDRStyleColorLabel *m_pColorSelectLabel = nullptr;
    HDRStyleColorLabel *m_pColorLabel = nullptr;
    QCheckBox *m_pBorderCheckBox = nullptr;
    QCheckBox *m_pBrightCheckBox = nullptr;
    QPushButton *m_pDiscardButton = nullptr;
    QPushButton *m_pConfirmButton = nullptr;

public slots:
    void styleColorSelected(float x, float y);
    void brightCheckBoxClicked();
    void borderCheckBoxClicked();
    void discardClicked();
    void confirmClicked();
    // Closes as a plain dialog (the window has no information area).
    void done(int r) override;

protected:
    // Derives the family from the chosen colour and puts the marker on the
    // field colour nearest to it.
    void showEvent(QShowEvent *event) override;
};

#endif
