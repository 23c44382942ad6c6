#include "ui/editors/comparedock.h"

#include "MP_display.h"
#include "app/stack/processinghost.h"
#include "ui/widgets/guihelpers.h"
#include "ui/widgets/widgethost.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPolygon>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

QColor LineColour(int type) { return QColor(QRgb(MP_UI_GetLineColor(type))); }

QPixmap PixmapOf(const unsigned int *pixels, int width, int height)
{
    const QImage image(reinterpret_cast<const uchar *>(pixels), width, height, 4 * width, QImage::Format_ARGB32);
    return QPixmap::fromImage(image);
}

bool LabelHasPixmap(const QLabel &label)
{
    const QPixmap pm = label.pixmap();
    return GUI::IsPixmapValid(&pm);
}

} // namespace

// --- CLuminanceLabel ---------------------------------------------------------------

CLuminanceLabel::CLuminanceLabel(QWidget *pParent) : GUI::CBaseLabel(pParent)
{
    setMouseTracking(true);
    Reset();
}

bool CLuminanceLabel::HasPixmap() const { return LabelHasPixmap(*this); }

QRect CLuminanceLabel::GetGradientRect() const { return QRect(QPoint(4, 1), QPoint(width() - 5, height() - 12)); }

void CLuminanceLabel::SyncColumns()
{
    const QRect gradient = GetGradientRect();
    m_Range.SetColumns(gradient.left(), gradient.right());
}

void CLuminanceLabel::Reset() { m_Range.Reset(); }

QColor CLuminanceLabel::AdjustColor(QColor colour) const { return isEnabled() ? colour : colour.darker(255); }

void CLuminanceLabel::Update(unsigned int uiLuminance)
{
    const QRect gradient = GetGradientRect();
    unsigned int *pixels = m_Buffer.Get(gradient.width(), gradient.height());
    if (!pixels)
        return;
    if (!MP_UI_previewCompareViewBarLumMode(gradient.width(), gradient.height(), pixels, int(uiLuminance), 2,
                                            GetPosRel(0), GetPosRel(1)))
        return;
    setPixmap(PixmapOf(pixels, gradient.width(), gradient.height()));
}

void CLuminanceLabel::mousePressEvent(QMouseEvent *event)
{
    if (HasPixmap()) {
        SyncColumns();
        m_Range.OnMousePress(event->position().toPoint().x(), event->button());
        emit SigUpdate();
    }
    GUI::CBaseLabel::mousePressEvent(event);
}

void CLuminanceLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (HasPixmap()) {
        SyncColumns();
        m_Range.OnMouseRelease(event->position().toPoint().x(), event->button());
        emit SigUpdate();
    }
    GUI::CBaseLabel::mouseReleaseEvent(event);
}

void CLuminanceLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (HasPixmap() && m_Range.OnMouseDoubleClick())
        emit SigUpdate();
    GUI::CBaseLabel::mouseDoubleClickEvent(event);
}

void CLuminanceLabel::mouseMoveEvent(QMouseEvent *event)
{
    if (HasPixmap()) {
        SyncColumns();
        m_Range.OnMouseMove(event->position().toPoint().x(), event->buttons() != Qt::NoButton);
        emit SigUpdate();
    }
    GUI::CBaseLabel::mouseMoveEvent(event);
}

void CLuminanceLabel::leaveEvent(QEvent *event)
{
    if (HasPixmap()) {
        m_Range.OnLeave();
        emit SigUpdate();
    }
    GUI::CBaseLabel::leaveEvent(event);
}

void CLuminanceLabel::paintEvent(QPaintEvent *)
{
    if (!HasPixmap())
        return;
    SyncColumns();
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QRect gradient = GetGradientRect();
    painter.drawPixmap(gradient, pixmap());
    const int top = gradient.top(), bottom = gradient.bottom();
    if (isEnabled()) {
        const int lowerDefault = m_Range.GetPos(CLuminanceRange::pfHANDLE_DEFAULT_POS[0]);
        const int upperDefault = m_Range.GetPos(CLuminanceRange::pfHANDLE_DEFAULT_POS[1]);
        painter.setPen(QPen(QColor(192, 0, 255), 1));
        painter.drawLine(lowerDefault, top, lowerDefault, bottom);
        painter.setPen(QPen(QColor(255, 192, 0), 1));
        painter.drawLine(upperDefault, top, upperDefault, bottom);
    }
    painter.setPen(QPen(AdjustColor(LineColour(1)), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(QPoint(gradient.left(), top), QPoint(gradient.right() - 1, bottom - 1)));
    if (!isEnabled())
        return;
    for (int i = 0; i < 2; ++i) {
        const CLuminanceHandle &handle = m_Range.Handle(i);
        const int x = m_Range.GetPos(handle.Pos());
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(handle.m_bHovered ? QColor(255, 0, 0) : QColor(192, 0, 0), 1));
        painter.drawLine(x, top, x, bottom);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QPen(LineColour(handle.m_bHovered ? 1 : 0), 1));
        painter.setBrush(QBrush(LineColour(handle.m_bHovered ? 2 : 1)));
        painter.drawPolygon(QPolygon({QPoint(x, bottom), QPoint(x - 4, bottom + 8), QPoint(x + 4, bottom + 8)}));
    }
}

// --- CCompareLabel -----------------------------------------------------------------

CCompareLabel::CCompareLabel(QWidget *pParent) : GUI::CBaseLabel(pParent)
{
    setMinimumSize(100, 100);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    setMouseTracking(true);
    Reset();
}

bool CCompareLabel::HasPixmap() const { return LabelHasPixmap(*this); }

const unsigned short *CCompareLabel::GetLeftBuffer(int &width, int &height) const
{
    const IWidgetHost *host = GetWidgetHost();
    return host->IsPostProcessingStageChecked() ? host->GetActualHDRBuffer(&width, &height)
                                                : host->GetActualMasterBuffer(&width, &height);
}

const unsigned short *CCompareLabel::GetRightBuffer(int &width, int &height) const
{
    const IWidgetHost *host = GetWidgetHost();
    return host->IsPostProcessingStageChecked() ? host->GetActualPPBuffer(&width, &height)
                                                : host->GetActualHDRBuffer(&width, &height);
}

bool CCompareLabel::GetLeftShowGamma() const { return GetProcessingHost()->IsDisplayGammaChecked(); }

bool CCompareLabel::GetRightShowGamma() const
{
    return !GetWidgetHost()->IsPostProcessingStageChecked() && GetProcessingHost()->IsDisplayGammaChecked();
}

void CCompareLabel::Update(unsigned int uiLuminance, bool bFlip, bool bGrey, const CLuminanceLabel *pBar)
{
    int leftWidth = 0, leftHeight = 0, rightWidth = 0, rightHeight = 0;
    const unsigned short *left = GetLeftBuffer(leftWidth, leftHeight);
    const unsigned short *right = GetRightBuffer(rightWidth, rightHeight);
    if (!left || !right || leftWidth != rightWidth || leftHeight != rightHeight || leftWidth < 1 || leftHeight < 1)
        return;
    const QRect contents = contentsRect();
    const int w = contents.width(), h = contents.height();
    if (w < 1 || h < 1)
        return;

    float relLeft = 0.0f, relTop = 0.0f, relRight = 0.0f, relBottom = 0.0f;
    MP_UI_previewCompareViewCalcValues(w, h, leftWidth, leftHeight, &relLeft, &relTop, &relRight, &relBottom);
    Helper::SRangedRect<int> view;
    view.SetRange(Helper::SRange<int>(0, w), Helper::SRange<int>(0, h));
    view.Set(0, 0, w, h);
    Helper::SRangedRectRel area;
    area.Set(relLeft, relTop, relRight, relBottom);
    m_Divider.SetImageFrame(Helper::CombineRects<int>(view, area));

    unsigned int *pixels = m_Buffer.Get(w, h);
    if (!pixels)
        return;
    const QLineF points = GetDividerPointsRel();
    const float lower = pBar ? pBar->GetPosRel(0) : CLuminanceRange::pfHANDLE_DEFAULT_POS[0];
    const float upper = pBar ? pBar->GetPosRel(1) : CLuminanceRange::pfHANDLE_DEFAULT_POS[1];
    if (!MP_UI_previewCompareViewLumMode(w, h, pixels, leftWidth, leftHeight, left, float(points.x1()),
                                         float(points.y1()), float(points.x2()), float(points.y2()), lower, upper,
                                         right, GetLeftShowGamma(), GetRightShowGamma(), bFlip, int(uiLuminance),
                                         !bGrey))
        return;
    setPixmap(PixmapOf(pixels, w, h));
}

void CCompareLabel::mousePressEvent(QMouseEvent *event)
{
    if (HasPixmap()) {
        m_Divider.OnMousePressEvent(event->position().toPoint(), event->button());
        emit SigUpdate();
    }
    GUI::CBaseLabel::mousePressEvent(event);
}

void CCompareLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (HasPixmap()) {
        m_Divider.OnMouseReleaseEvent(event->position().toPoint(), event->button());
        emit SigUpdate();
    }
    GUI::CBaseLabel::mouseReleaseEvent(event);
}

void CCompareLabel::mouseMoveEvent(QMouseEvent *event)
{
    if (HasPixmap()) {
        m_Divider.OnMouseMove(event->position().toPoint(), event->buttons() != Qt::NoButton);
        emit SigUpdate();
    }
    GUI::CBaseLabel::mouseMoveEvent(event);
}

void CCompareLabel::leaveEvent(QEvent *event)
{
    if (HasPixmap()) {
        m_Divider.OnLeaveEvent();
        emit SigUpdate();
    }
    GUI::CBaseLabel::leaveEvent(event);
}

void CCompareLabel::paintEvent(QPaintEvent *)
{
    if (!HasPixmap())
        return;
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QPixmap pm = pixmap();
    painter.drawPixmap(0, 0, pm);
    m_Divider.OnPaint(painter);
}

// --- CCompareDockWidget --------------------------------------------------------------

CCompareDockWidget::CCompareDockWidget(QWidget *pParent, Qt::WindowFlags flags) : QDockWidget(pParent, flags)
{
    m_strTitle = tr("Compare Window");
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                QDockWidget::DockWidgetFloatable);
    setContentsMargins(0, 0, 0, 0);
    setFixedSize(iDEFAULT_SIZE, iDEFAULT_SIZE);

    auto *inner = new QWidget(this);
    auto *layout = new QVBoxLayout(inner);
    GUI::AdjustLayout(layout);

    auto *upper = new QHBoxLayout;
    GUI::AdjustLayout(upper);
    upper->addSpacerItem(new QSpacerItem(GUI::AdjustWidth(0), 1, QSizePolicy::Expanding, QSizePolicy::Fixed));
    static const char *const kORIENTATION_TIPS[4] = {
        QT_TRANSLATE_NOOP("CCompareDockWidget", "tooltip Compare Window Vertikal"), QT_TRANSLATE_NOOP("CCompareDockWidget", "tooltip Compare Window Horizontal"), QT_TRANSLATE_NOOP("CCompareDockWidget", "tooltip Compare Window Diagonal1"),
        QT_TRANSLATE_NOOP("CCompareDockWidget", "tooltip Compare Window Diagonal2")};
    m_pOrientationGroup = new QButtonGroup(this);
    m_pOrientationGroup->setExclusive(true);
    for (int i = 0; i < 4; ++i) {
        m_pOrientationButtons[i] = CreateButton(QString::fromLatin1(kORIENTATION_TIPS[i]), true);
        m_pOrientationButtons[i]->setObjectName(QStringLiteral("orientation%1").arg(i));
        m_pOrientationGroup->addButton(m_pOrientationButtons[i], i);
        upper->addWidget(m_pOrientationButtons[i], 0, Qt::AlignCenter);
    }
    connect(m_pOrientationGroup, &QButtonGroup::idPressed, this, &CCompareDockWidget::OnOrientationChanged);
    upper->addSpacing(GUI::AdjustWidth(10));
    m_pFlipButton = CreateButton(QStringLiteral(QT_TRANSLATE_NOOP("CCompareDockWidget", "tooltip Compare Window Buffer Flip")), true);
    m_pFlipButton->setObjectName(QStringLiteral("flip"));
    m_pFlipButton->setIcon(QIcon::fromTheme(QStringLiteral("CompareBufferFlip"), QIcon()));
    connect(m_pFlipButton, &QPushButton::toggled, this, &CCompareDockWidget::OnFlipSide);
    upper->addWidget(m_pFlipButton);
    upper->addSpacerItem(new QSpacerItem(GUI::AdjustWidth(0), 1, QSizePolicy::Expanding, QSizePolicy::Fixed));
    layout->addLayout(upper);
    layout->addSpacing(3);

    m_pView = new CCompareLabel(inner);
    m_pView->setObjectName(QStringLiteral("compareView"));
    connect(m_pView, &CCompareLabel::SigUpdate, this, &CCompareDockWidget::OnUpdate);
    layout->addWidget(m_pView);

    auto *lower = new QHBoxLayout;
    GUI::AdjustLayout(lower);
    lower->addSpacerItem(new QSpacerItem(GUI::AdjustWidth(0), 1, QSizePolicy::Expanding, QSizePolicy::Fixed));
    m_pLuminanceButton = CreateButton(QStringLiteral(QT_TRANSLATE_NOOP("CCompareDockWidget", "tooltip Compare Window Luminance Toggle")), true);
    m_pLuminanceButton->setObjectName(QStringLiteral("luminanceToggle"));
    m_pLuminanceButton->setIcon(QIcon::fromTheme(QStringLiteral("CompareLuminanceSelectOnOff"), QIcon()));
    connect(m_pLuminanceButton, &QPushButton::toggled, this, &CCompareDockWidget::OnLuminanceEnable);
    lower->addWidget(m_pLuminanceButton, 0, Qt::AlignRight);
    m_pLuminanceModeButton = CreateButton(QStringLiteral(QT_TRANSLATE_NOOP("CCompareDockWidget", "tooltip Compare Window Luminance Mode")), false);
    m_pLuminanceModeButton->setObjectName(QStringLiteral("luminanceMode"));
    connect(m_pLuminanceModeButton, &QPushButton::pressed, this, &CCompareDockWidget::OnLuminanceMode);
    lower->addWidget(m_pLuminanceModeButton, 0, Qt::AlignRight);
    m_pBar = new CLuminanceLabel(inner);
    m_pBar->setObjectName(QStringLiteral("luminanceBar"));
    m_pBar->setFixedHeight(29);
    m_pBar->setMinimumWidth(30);
    m_pBar->setMaximumWidth(600);
    m_pBar->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    m_pBar->setToolTip(ToolTip(QT_TRANSLATE_NOOP("CCompareDockWidget", "tooltip Compare Window Luminance Thresholds")));
    connect(m_pBar, &CLuminanceLabel::SigUpdate, this, &CCompareDockWidget::OnUpdate);
    lower->addWidget(m_pBar, 1, Qt::AlignBottom);
    lower->addSpacerItem(new QSpacerItem(GUI::AdjustWidth(0), 1, QSizePolicy::Expanding, QSizePolicy::Fixed));
    layout->addLayout(lower);
    setWidget(inner);

    UpdateTitle();
    Reset();
}

QString CCompareDockWidget::ToolTip(const char *key) const
{
    return QStringLiteral("<H3><p>") + QCoreApplication::translate("CCompareDockWidget", key) +
           QStringLiteral("</p></H3><p></p>");
}

QPushButton *CCompareDockWidget::CreateButton(const QString &tooltipKey, bool bCheckable)
{
    auto *button = new QPushButton(this);
    button->setFixedSize(30, 30);
    button->setCheckable(bCheckable);
    button->setChecked(false);
    button->setToolTip(ToolTip(tooltipKey.toLatin1().constData()));
    return button;
}

void CCompareDockWidget::SetOrientationModeIcon()
{
    static const char *const kICONS[4] = {"CompareVertikal", "CompareHorizontal", "CompareDiagonal1",
                                          "CompareDiagonal2"};
    for (int i = 0; i < 4; ++i) {
        QString name = QString::fromLatin1(kICONS[i]);
        if (m_bFlip)
            name += QStringLiteral("Flipped");
        m_pOrientationButtons[i]->setIcon(QIcon::fromTheme(name, QIcon()));
    }
}

void CCompareDockWidget::SetLuminanceModeIcon()
{
    const QString name = QStringLiteral("CompareLuminanceSelect%1").arg(m_iLuminanceMode + 1);
    m_pLuminanceModeButton->setIcon(QIcon::fromTheme(name, QIcon()));
}

bool CCompareDockWidget::Refresh()
{
    if (!isVisible())
        return false;
    Update();
    return true;
}

void CCompareDockWidget::Reset()
{
    m_pView->Reset();
    m_pBar->Reset();
    m_pOrientationButtons[0]->setChecked(true);
    m_pView->SetOrientation(CCompareDivider::eVERTICAL);
    {
        const QSignalBlocker flipBlocker(m_pFlipButton);
        const QSignalBlocker luminanceBlocker(m_pLuminanceButton);
        m_pFlipButton->setChecked(false);
        m_pLuminanceButton->setChecked(false);
    }
    m_bFlip = false;
    m_bLuminance = false;
    m_iLuminanceMode = 0;
    m_bGrey = false;
    SetOrientationModeIcon();
    SetLuminanceModeIcon();
}

void CCompareDockWidget::SetDefaultSizing(bool bAdjust)
{
    if (!isWindow()) {
        setFixedSize(iDEFAULT_SIZE, iDEFAULT_SIZE);
        return;
    }
    setMinimumSize(iDEFAULT_SIZE, iDEFAULT_SIZE);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (bAdjust)
        adjustSize();
}

void CCompareDockWidget::Update()
{
    const unsigned int luminance = m_bLuminance ? unsigned(m_iLuminanceMode + 1) : 0u;
    UpdateTitle();
    m_pBar->Update(luminance);
    m_pView->Update(luminance, m_bFlip, m_bGrey, m_pBar);
    EnableControls();
    repaint();
}

void CCompareDockWidget::UpdateTitle() { setWindowTitle(m_strTitle); }

void CCompareDockWidget::EnableControls()
{
    const bool bAvailable = m_pView->IsCompareAvailable();
    for (QPushButton *button : m_pOrientationButtons)
        button->setEnabled(bAvailable);
    m_pFlipButton->setEnabled(bAvailable);
    m_pLuminanceModeButton->setEnabled(m_bLuminance);
    m_pBar->setEnabled(m_bLuminance);
    m_pLuminanceButton->setEnabled(true);
}

void CCompareDockWidget::OnUpdate() { Update(); }

void CCompareDockWidget::OnOrientationChanged(int iOrientationId)
{
    if (iOrientationId >= 0 && iOrientationId <= 3)
        m_pView->SetOrientation(CCompareDivider::EOrientation(iOrientationId + 1));
    Update();
}

void CCompareDockWidget::OnFlipSide(bool bChecked)
{
    m_bFlip = bChecked;
    SetOrientationModeIcon();
    SetLuminanceModeIcon();
    Update();
}

void CCompareDockWidget::OnGreyEnable(bool bGrey)
{
    m_bGrey = bGrey;
    Update();
}

void CCompareDockWidget::OnLuminanceEnable(bool bEnable)
{
    m_bLuminance = bEnable;
    Update();
}

void CCompareDockWidget::OnLuminanceMode()
{
    m_iLuminanceMode = m_iLuminanceMode >= 2 ? 0 : m_iLuminanceMode + 1;
    SetLuminanceModeIcon();
    Update();
}

void CCompareDockWidget::resizeEvent(QResizeEvent *event)
{
    Update();
    QDockWidget::resizeEvent(event);
}

void CCompareDockWidget::closeEvent(QCloseEvent *event)
{
    emit SigClosed();
    QDockWidget::closeEvent(event);
}

void CCompareDockWidget::showEvent(QShowEvent *event)
{
    SetDefaultSizing(false);
    Update();
    QDockWidget::showEvent(event);
}
