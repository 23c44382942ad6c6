// The texture selector: a modal grid of thumbnails of the texture slots a
// texture slider ranges over. Pressing a thumbnail chooses its slot.
#ifndef TAVINOR_UI_STACKEDITOR_TEXTURESELECTOR_H
#define TAVINOR_UI_STACKEDITOR_TEXTURESELECTOR_H

#include "ui/widgets/growingbuffer.h"

#include <QDialog>
#include <QSize>

class HDRSlider;
class QButtonGroup;
class QPushButton;

// One grid layout: columns (at most 10), rows (at most 5), the side of a
// square thumbnail and the frame around it.
struct SGridData {
    SGridData() { Reset(); }
    void Reset() { m_iNumX = m_iNumY = m_iThumbnailSize = m_iBorder = 0; }
    // Fits numX x numY thumbnails with a border into the available size;
    // all zero when they do not fit.
    void Set(int numX, int numY, int border, const QSize &available);
    int MaxThumbnails() const { return m_iNumX * m_iNumY; }
    QSize GetThumbnailSize() const { return QSize(m_iThumbnailSize, m_iThumbnailSize); }
    QSize GetFrameSize() const;
    QSize GetGridSize() const;
    int GetNumX() const { return m_iNumX; }
    int GetNumY() const { return m_iNumY; }

    int m_iNumX;
    int m_iNumY;
    int m_iThumbnailSize;
    int m_iBorder;
};

class CTextureSelector : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kGrids = 17;
    static constexpr int kColumns = 10;
    static constexpr int kRows = 5;
    static const float fWINDOW_SCALE;

    explicit CTextureSelector(QWidget *parent);

    // Shows the textures of the slider's range and returns the slot pressed;
    // the slider's value when the dialog is closed, and without opening it
    // when the range or value is unusable (negative, empty, or beyond the
    // texture table).
    int Show(const HDRSlider *slider);

    const SGridData &GetGridData() const;
    int GetGridIdx(int count) const;
    bool ParameterValid() const;
    int GridIndex() const { return m_iGridIndex; }
    QPushButton *Button(int row, int column) const { return m_ppButtons[row][column]; }
    // Sets the range and value as Show() does, without running the dialog.
    void Prepare(int minimum, int maximum, int value);

public slots:
    void OnTextureSelected(int id);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void CreateGrid();
    void SetupGrids();
    void RemoveThumbnails();
    void SetThumbnails();

    int m_iGridIndex = 0;
    QSize m_sizeAvailable{0, 0};
    int m_iValue = -1;
    int m_iMinimum = -1;
    int m_iMaximum = -1;
    int m_iCount = 0;
    Helper::CGrowingBuffer<unsigned int> m_bufThumbnail;
    SGridData m_pGridData[kGrids];
    QPushButton *m_ppButtons[kRows][kColumns];
    QButtonGroup *m_pButtonGroup = nullptr;
    // Thumbnails asked for while the engine computes are drawn afterwards.
    bool m_bThumbnailsPending = false;
};

#endif
