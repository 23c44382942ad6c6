#include "ui/stackeditor/textureselector.h"

#include "ui/widgets/guihelpers.h"
#include "ui/widgets/helpermath.h"
#include "ui/widgets/hdrslider.h"

#include "MP_calc.h"
#include "MP_display.h"
#include "MP_runtime.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

const float CTextureSelector::fWINDOW_SCALE = 0.7f;

namespace {

constexpr int kBorder = 5;
constexpr int kRetryMs = 50;
// Ids of buttons that show no slot (a button group reserves -1).
constexpr int kNoSlot = -2;

// Columns and rows of the layouts, smallest capacity first.
constexpr int kGridShapes[CTextureSelector::kGrids][2] = {{3, 1}, {4, 1}, {6, 1}, {4, 2}, {5, 2}, {4, 3},
                                                          {5, 3}, {6, 3}, {7, 3}, {6, 4}, {7, 4}, {6, 5},
                                                          {8, 4}, {9, 4}, {8, 5}, {9, 5}, {10, 5}};

} // namespace

void SGridData::Set(int numX, int numY, int border, const QSize &available)
{
    Reset();
    const int columns = std::min(numX, CTextureSelector::kColumns);
    const int rows = std::min(numY, CTextureSelector::kRows);
    if (columns <= 0 || rows <= 0)
        return;
    const int w = std::max(0, available.width() / columns - 2 * border);
    const int h = std::max(0, available.height() / rows - 2 * border);
    if (w == 0 || h == 0)
        return;
    m_iNumX = columns;
    m_iNumY = rows;
    m_iThumbnailSize = std::min(w, h);
    m_iBorder = border;
}

QSize SGridData::GetFrameSize() const
{
    return QSize(m_iThumbnailSize + 2 * m_iBorder, m_iThumbnailSize + 2 * m_iBorder);
}

QSize SGridData::GetGridSize() const
{
    const QSize frame = GetFrameSize();
    return QSize(m_iNumX * frame.width(), m_iNumY * frame.height());
}

CTextureSelector::CTextureSelector(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Texture Selector"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    setWindowModality(Qt::WindowModal);
    setWindowOpacity(1.0);
    Helper::ArrFill(m_ppButtons, static_cast<QPushButton *>(nullptr));
    auto *layout = new QVBoxLayout(this);
    GUI::AdjustLayout(layout);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    CreateGrid();
}

void CTextureSelector::CreateGrid()
{
    auto *grid = new QGridLayout;
    GUI::AdjustLayout(grid);
    grid->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    grid->setSizeConstraint(QLayout::SetMinimumSize);
    m_pButtonGroup = new QButtonGroup(this);
    m_pButtonGroup->setExclusive(false);
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            auto *button = new QPushButton(this);
            m_ppButtons[r][c] = button;
            grid->addWidget(button, r, c);
            m_pButtonGroup->addButton(button, kNoSlot - (r * kColumns + c));
        }
    }
    static_cast<QVBoxLayout *>(layout())->addLayout(grid);
    connect(m_pButtonGroup, &QButtonGroup::idPressed, this, &CTextureSelector::OnTextureSelected);
}

void CTextureSelector::SetupGrids()
{
    for (int i = 0; i < kGrids; ++i)
        m_pGridData[i].Set(kGridShapes[i][0], kGridShapes[i][1], kBorder, m_sizeAvailable);
}

const SGridData &CTextureSelector::GetGridData() const
{
    return m_pGridData[std::clamp(m_iGridIndex, 0, kGrids - 1)];
}

int CTextureSelector::GetGridIdx(int count) const
{
    for (int i = 0; i < kGrids; ++i)
        if (m_pGridData[i].MaxThumbnails() >= count)
            return i;
    return kGrids - 1;
}

bool CTextureSelector::ParameterValid() const
{
    return m_iMinimum >= 0 && m_iMaximum >= 0 && m_iMaximum < MP_TEXTURE_SLOTS && m_iCount > 0 && m_iValue >= 0
           && m_iGridIndex <= kGrids - 1;
}

void CTextureSelector::Prepare(int minimum, int maximum, int value)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSize screenSize = screen ? screen->geometry().size() : QSize(0, 0);
    m_sizeAvailable = QSize(int(screenSize.width() * fWINDOW_SCALE), int(screenSize.height() * fWINDOW_SCALE));
    SetupGrids();
    m_iMinimum = minimum;
    m_iMaximum = maximum;
    m_iCount = maximum - minimum + 1;
    m_iValue = value;
    m_iGridIndex = GetGridIdx(m_iCount);
}

int CTextureSelector::Show(const HDRSlider *slider)
{
    if (!slider)
        return -1;
    Prepare(slider->minimum(), slider->maximum(), slider->GetValueInt());
    if (ParameterValid())
        exec();
    return m_iValue;
}

void CTextureSelector::OnTextureSelected(int id)
{
    m_iValue = id;
    accept();
}

void CTextureSelector::RemoveThumbnails()
{
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            QPushButton *button = m_ppButtons[r][c];
            button->hide();
            button->setIcon(QIcon());
            button->setEnabled(false);
            m_pButtonGroup->setId(button, kNoSlot - (r * kColumns + c));
        }
    }
    adjustSize();
}

void CTextureSelector::SetThumbnails()
{
    if (!ParameterValid())
        return;
    // The texture view draws through the engine; while a computation runs
    // (it processes events) the thumbnails wait.
    if (MP_UI_GetIsCalculatingMode() == 1) {
        if (!m_bThumbnailsPending) {
            m_bThumbnailsPending = true;
            QTimer::singleShot(kRetryMs, this, [this] {
                m_bThumbnailsPending = false;
                if (isVisible())
                    SetThumbnails();
            });
        }
        return;
    }
    RemoveThumbnails();
    const SGridData &grid = GetGridData();
    const int side = grid.m_iThumbnailSize;
    unsigned int *pixels = side > 0 ? m_bufThumbnail.Get(size_t(side) * size_t(side)) : nullptr;
    int t = m_iMinimum;
    for (int r = 0; r < grid.GetNumY(); ++r) {
        for (int c = 0; c < grid.GetNumX(); ++c, ++t) {
            QPushButton *button = m_ppButtons[r][c];
            button->setFixedSize(grid.GetFrameSize());
            button->setIconSize(grid.GetThumbnailSize());
            button->show();
            if (t > m_iMaximum || !pixels || MP_UI_previewTextureView(side, side, pixels, t) != 1)
                continue;
            QImage image(reinterpret_cast<uchar *>(pixels), side, side, 4 * side, QImage::Format_ARGB32);
            if (t == m_iValue) {
                QPainter painter(&image);
                painter.setPen(Qt::red);
                painter.drawRect(0, 0, side - 1, side - 1);
                painter.drawRect(1, 1, side - 3, side - 3);
                painter.setPen(QColor(0x2E2E2E));
                painter.drawRect(2, 2, side - 5, side - 5);
            }
            button->setIcon(QIcon(QPixmap::fromImage(image)));
            button->setEnabled(true);
            m_pButtonGroup->setId(button, t);
        }
    }
    adjustSize();
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(screen->geometry().center());
        move(frame.topLeft());
    }
}

void CTextureSelector::showEvent(QShowEvent *event)
{
    SetThumbnails();
    setFocus(Qt::OtherFocusReason);
    QDialog::showEvent(event);
}
