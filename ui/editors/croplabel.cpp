#include "ui/editors/croplabel.h"

#include "ui/editors/cropwindow.h"
#include "ui/shell/shortcuthelper.h"
#include "ui/widgets/guihelpers.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPaintDevice>
#include <QPainter>
#include <QShortcut>

CCropLabel::CCropLabel(CCropWindow *pParent)
    : GUI::CBaseLabel(pParent), m_pWindow(pParent), m_pSelection(new CCropSelection(this))
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setMouseTracking(true);
    SetBorderSize(float(BorderSize()));
    Reset();
}

CCropLabel::~CCropLabel() { delete m_pSelection; }

int CCropLabel::HandleSize() const { return m_pWindow->HandleSize(); }

const CAspectRatio *CCropLabel::AspectRatio() const { return &m_pWindow->AspectRatio(); }

const SCropData *CCropLabel::GetCropData() const { return m_pWindow->GetCropData(); }

bool CCropLabel::HasPixmap() const
{
    const QPixmap pm = pixmap();
    return GUI::IsPixmapValid(&pm);
}

void CCropLabel::SetImageFrameRel(const Helper::SRangedRectRel &rel)
{
    const int border = BorderSize();
    Helper::SRangedRect<int> area;
    area.SetRange(Helper::SRange<int>(border, width() - border), Helper::SRange<int>(border, height() - border));
    area.Maximise();
    m_ImageFrame = Helper::CombineRects<int>(area, rel);
    m_pSelection->SetFrame(m_ImageFrame);
}

void CCropLabel::Update() { m_pSelection->Update(); }

void CCropLabel::Reset()
{
    m_pSelection->Reset();
    m_ImageFrame = Helper::SRangedRect<int>();
}

Helper::SRangedRectRel CCropLabel::GetSelectionRel() const { return m_pSelection->GetRel(); }

bool CCropLabel::HasSelection() const { return m_pSelection->HasSelection(); }

bool CCropLabel::HasDefaultSelection() const { return m_pSelection->HasDefaultSelection(); }

void CCropLabel::DrawText(QPainter &painter, const Helper::SRangedRect<int> &rect, const SCropData &data,
                          bool bBackground)
{
    const int width = rect.Right() - rect.Left();
    const int height = rect.Bottom() - rect.Top();
    static constexpr float kDIVISOR[3] = {40.0f, 30.0f, 20.0f};
    if (width <= 0 || height <= 0 || data.iTextSize < 0 || data.iTextSize > 2 || !painter.device())
        return;
    const float size = Helper::MathMax(float(Helper::MathMin(width, height)) / kDIVISOR[data.iTextSize], 0.01f);
    const int margin = Helper::MathMax(height / 20, 1);
    const QPaintDevice *device = painter.device();
    const QRect box(rect.Left(), rect.Top() + margin, Helper::MathMin(width, device->width()),
                    Helper::MathMin(height - 2 * margin, device->height()));
    const int align = Qt::AlignHCenter | (data.bTextBottom ? Qt::AlignBottom : Qt::AlignTop);

    painter.save();
    // The size is meant in pixels of the device: points are scaled by its
    // resolution, so that screen, preview image and a 300 dpi result agree.
    QFont font(data.strFont);
    font.setItalic(false);
    font.setPointSizeF(double(size) * 72.0 / double(Helper::MathMax(device->logicalDpiY(), 1)));
    painter.setFont(font);
    painter.setRenderHint(QPainter::Antialiasing, false);

    if (bBackground && !data.strText.isEmpty() && data.bTextBackground) {
        const QRect bound = painter.boundingRect(box, align, data.strText);
        const int left = Helper::MathClamp(bound.left() - Helper::MathRound(0.35f * size), rect.Left(), rect.Right());
        const int right = Helper::MathClamp(bound.right() + Helper::MathRound(0.25f * size), rect.Left(), rect.Right());
        const int top = Helper::MathClamp(bound.top() - Helper::MathRound(0.2f * size), rect.Top(), rect.Bottom());
        const int bottom =
            Helper::MathClamp(bound.bottom() + Helper::MathRound(0.15f * size), rect.Top(), rect.Bottom());
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QBrush(QColor(64, 64, 64, 128)));
        painter.drawRect(QRect(QPoint(left, top), QPoint(right, bottom)));
    }
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setPen(QPen(QColor(255, 255, 255, 255)));
    painter.drawText(box, align, data.strText);
    painter.restore();
}

void CCropLabel::CreateShortcuts(CShortcutHelper *pHelper)
{
    if (!pHelper)
        return;
    static const char *const kNAMES[4] = {"moveLeft", "moveRight", "moveUp", "moveDown"};
    pHelper->SetCategory(QStringLiteral("CropWindow"));
    for (int level = 0; level < 3; ++level) {
        for (int direction = 0; direction < 4; ++direction) {
            QShortcut *shortcut = pHelper->CreateShortcut(this, QString::fromLatin1(kNAMES[direction]),
                                                          CShortcutHelper::EModifier(level));
            if (!shortcut)
                continue;
            shortcut->setAutoRepeat(false);
            const int index = level * 4 + direction;
            connect(shortcut, &QShortcut::activated, this, [this, index]() { OnMoveSelection(index); });
        }
    }
}

void CCropLabel::OnMoveSelection(int iIdx)
{
    static constexpr int kSTEP[3] = {1, 5, 10};
    if (!HasPixmap() || iIdx < 0 || iIdx >= 12)
        return;
    const int step = kSTEP[iIdx / 4];
    static const QPoint kDIRECTION[4] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    m_pSelection->OnMoveSelection(kDIRECTION[iIdx % 4] * step);
    m_pSelection->Update();
    emit SigUpdate(0);
}

void CCropLabel::mousePressEvent(QMouseEvent *event)
{
    if (HasPixmap()) {
        m_pSelection->OnMousePressEvent(event);
        emit SigUpdate(3);
    }
    QLabel::mousePressEvent(event);
}

void CCropLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (HasPixmap()) {
        m_pSelection->OnMouseReleaseEvent(event);
        emit SigUpdate(3);
    }
    QLabel::mouseReleaseEvent(event);
}

void CCropLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (HasPixmap() && m_pSelection->IsHitting(event->position().toPoint())) {
        m_pSelection->Reset();
        emit SigUpdate(3);
    }
    QLabel::mouseDoubleClickEvent(event);
}

void CCropLabel::mouseMoveEvent(QMouseEvent *event)
{
    if (HasPixmap()) {
        m_pSelection->OnMouseMoveEvent(event);
        emit SigUpdate(0);
    }
    QLabel::mouseMoveEvent(event);
}

void CCropLabel::leaveEvent(QEvent *event)
{
    if (HasPixmap()) {
        m_pSelection->OnLeaveEvent();
        emit SigUpdate(3);
    }
    QLabel::leaveEvent(event);
}

void CCropLabel::paintEvent(QPaintEvent *)
{
    if (!HasPixmap())
        return;
    QPainter painter(this);
    const int border = BorderSize();
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(border, border, pixmap());
    DrawText(painter, Helper::CombineRects<int>(m_ImageFrame, GetSelectionRel()), *GetCropData(), true);
    m_pSelection->OnPaint(painter);
}
