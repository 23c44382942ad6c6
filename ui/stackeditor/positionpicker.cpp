#include "ui/stackeditor/positionpicker.h"

#include "ui/stackeditor/splinepresets.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/cursor.h"
#include "ui/widgets/dialogbase.h"
#include "ui/widgets/pickingmode.h"
#include "ui/widgets/widgethost.h"
#include "ui/widgets/widgetlog.h"

#include "MP_calc.h"
#include "MP_display.h"
#include "MP_views.h"
#include "core/progressservices.h"

#include <QApplication>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <vector>

int HDRPositionPicker::s_ePickingMode = -1;

namespace {

constexpr int kDisplaySide = 262;
constexpr int kDisplaySeriesHeight = 393;
constexpr unsigned short kBackground = 0x2E00;
// A redraw waiting for a running computation retries after this many ms.
constexpr int kRedrawRetryMs = 50;

QString tooltip(const char *key)
{
    return QStringLiteral("<H3><p>") + QCoreApplication::translate("HDRPositionPicker", key)
           + QStringLiteral("</p></H3><p></p>");
}

QPushButton *iconButton(const char *icon, const char *tip, QSize size, bool checkable)
{
    auto *button = new QPushButton;
    button->setIcon(QIcon::fromTheme(QLatin1String(icon)));
    button->setToolTip(tooltip(tip));
    button->setCheckable(checkable);
    button->setFixedSize(size);
    return button;
}

const char kArrowlessSpinBox[] =
    "QSpinBox::up-button { width: 0px; height: 0px; } QSpinBox::down-button { width: 0px; height: 0px; }";

float clampUnit(float v) { return MP_clamp(v, 0.0f, 1.0f); }

} // namespace

// --- display -----------------------------------------------------------------

void HDRPositionPickerLabel::relative(const QMouseEvent *event, f32 *fx, f32 *fy) const
{
    const QPointF p = event->position();
    *fx = MP_clamp(width() > 0 ? float(p.x() / width()) : 0.0f, 0.0f, 1.0f);
    *fy = MP_clamp(height() > 0 ? float(p.y() / height()) : 0.0f, 0.0f, 1.0f);
}

void HDRPositionPickerLabel::mousePressEvent(QMouseEvent *event)
{
    QLabel::mousePressEvent(event);
    f32 fx = 0, fy = 0;
    relative(event, &fx, &fy);
    emit mousePress(fx, fy);
}

void HDRPositionPickerLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    f32 fx = 0, fy = 0;
    relative(event, &fx, &fy);
    emit mouseRelease(fx, fy);
}

void HDRPositionPickerLabel::mouseMoveEvent(QMouseEvent *event)
{
    QLabel::mouseMoveEvent(event);
    f32 fx = 0, fy = 0;
    relative(event, &fx, &fy);
    if (event->buttons() & Qt::LeftButton)
        emit mouseDrag(fx, fy);
    else
        emit mouseMove(fx, fy);
}

// --- construction ------------------------------------------------------------

HDRPositionPicker::HDRPositionPicker(EMode mode, const QString &title, QWidget *parent, ESplineMode splineMode)
    : QWidget(parent)
{
    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    outer->setSizeConstraint(QLayout::SetFixedSize);
    auto *row = new QHBoxLayout;
    row->setSpacing(0);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSizeConstraint(QLayout::SetFixedSize);
    outer->addLayout(row);

    if (mode != eGeometry) {
        m_pTitleLabel = new QLabel(title);
        m_pTitleLabel->setStyleSheet(QStringLiteral("font-size: 11px;"));
        row->addWidget(m_pTitleLabel, 1, Qt::AlignLeft | Qt::AlignVCenter);
    }

    m_pValueStack = new QStackedWidget;
    m_pValueStack->setMaximumWidth(160);
    row->addWidget(m_pValueStack, 2);
    m_pButtonPage = new QWidget;
    auto *buttons = new QHBoxLayout(m_pButtonPage);
    buttons->setSpacing(0);
    buttons->setContentsMargins(2, 2, 2, 2);
    buttons->setAlignment(Qt::AlignRight);
    m_pValueStack->addWidget(m_pButtonPage);

    if (mode != eSpline && mode != eGeometry) {
        m_pPipetteButton = iconButton(QT_TRANSLATE_NOOP("HDRPositionPicker", "Pipette"), QT_TRANSLATE_NOOP("HDRPositionPicker", "Pipette"), QSize(22, 22), true);
        m_pPositionButton =
            iconButton("PositionPicker", QT_TRANSLATE_NOOP("HDRPositionPicker", "tooltip Position Picker Position Pick Button"), QSize(22, 22), true);
        m_pPipetteButton->hide();
        m_pPositionButton->hide();
        buttons->addWidget(m_pPipetteButton);
        buttons->addWidget(m_pPositionButton);
        connect(m_pPipetteButton, &QPushButton::clicked, this, &HDRPositionPicker::pipetteButtonClicked);
        connect(m_pPositionButton, &QPushButton::clicked, this, &HDRPositionPicker::OnPositionButtonClicked);
    }
    if (mode == ePosition || mode == eColor) {
        for (int i = 0; i < 3; ++i) {
            m_ppSpinLabels[i] = new QLabel;
            m_ppSpinLabels[i]->setFixedWidth(20);
            m_ppSpinLabels[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            auto *spin = new QSpinBox;
            spin->setFixedWidth(45);
            spin->setButtonSymbols(QAbstractSpinBox::NoButtons);
            spin->setRange(0, 255);
            spin->setContextMenuPolicy(Qt::NoContextMenu);
            spin->setKeyboardTracking(false);
            m_ppSpinBoxes[i] = spin;
            buttons->addWidget(m_ppSpinLabels[i]);
            buttons->addWidget(spin);
            connect(spin, &QSpinBox::valueChanged, this, &HDRPositionPicker::spinboxEditingFinished);
        }
    }
    if (mode == eSpline) {
        auto *combo = new GUI::CComboBox;
        const int family = splineMode == eSplEffect ? 1 : 0;
        for (int entry = 0; entry <= SplinePresets::kPresets; ++entry)
            combo->addItem(QCoreApplication::translate("HDRPositionPicker",
                                                       SplinePresets::EntryKey(family, entry).toUtf8().constData()));
        combo->setMaxVisibleItems(12);
        m_ppSplineCombos[family] = combo;
        m_pValueStack->addWidget(combo);
        connect(combo, &QComboBox::currentIndexChanged, this, &HDRPositionPicker::comboBoxIndexChanged);
    }
    if (mode != eGeometry) {
        m_pDisplay = new HDRPositionPickerLabel;
        m_pDisplay->setMouseTracking(true);
        m_pDisplay->setFixedSize(kDisplaySide, kDisplaySide);
        m_pDisplay->setScaledContents(false);
        outer->addWidget(m_pDisplay);
        connect(m_pDisplay, &HDRPositionPickerLabel::mouseMove, this, &HDRPositionPicker::mouseMove);
        connect(m_pDisplay, &HDRPositionPickerLabel::mouseDrag, this, &HDRPositionPicker::mouseDrag);
        connect(m_pDisplay, &HDRPositionPickerLabel::mousePress, this, &HDRPositionPicker::mousePress);
        connect(m_pDisplay, &HDRPositionPickerLabel::mouseRelease, this, &HDRPositionPicker::mouseRelease);
    }
    if (mode == eSpline)
        CreateSplineWidgets();
    m_eSplineMode = splineMode;
    SetMode(mode);
    m_bLayoutAdjusted = false;
}

void HDRPositionPicker::CreateSplineWidgets()
{
    auto *row = new QHBoxLayout;
    auto *left = new QHBoxLayout;
    auto *right = new QHBoxLayout;
    left->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    right->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const QSize size(32, 24);
    m_pToClipboardButton = iconButton("Spline_toClipboard", QT_TRANSLATE_NOOP("HDRPositionPicker", "tooltip SplineToClipboard"), size, false);
    m_pFromClipboardButton = iconButton("Spline_fromClipboard", QT_TRANSLATE_NOOP("HDRPositionPicker", "tooltip SplineFromClipboard"), size, false);
    m_pSaveButton = iconButton("Spline_save", QT_TRANSLATE_NOOP("HDRPositionPicker", "tooltip SaveSpline"), size, false);
    m_pLoadButton = iconButton("Spline_load", QT_TRANSLATE_NOOP("HDRPositionPicker", "tooltip LoadSpline"), size, false);
    left->addWidget(m_pToClipboardButton);
    left->addSpacing(8);
    left->addWidget(m_pFromClipboardButton);
    right->addWidget(m_pSaveButton);
    right->addSpacing(8);
    right->addWidget(m_pLoadButton);
    row->addLayout(left);
    row->addLayout(right);
    static_cast<QVBoxLayout *>(layout())->addLayout(row);
    connect(m_pToClipboardButton, &QPushButton::clicked, this, &HDRPositionPicker::toClipboardButtonClicked);
    connect(m_pFromClipboardButton, &QPushButton::clicked, this, &HDRPositionPicker::fromClipboardButtonClicked);
    connect(m_pSaveButton, &QPushButton::clicked, this, &HDRPositionPicker::saveButtonClicked);
    connect(m_pLoadButton, &QPushButton::clicked, this, &HDRPositionPicker::loadButtonClicked);
}

void HDRPositionPicker::SetMode(EMode mode)
{
    switch (mode) {
    case ePosition:
        for (int i = 0; i < 3; ++i) {
            m_ppSpinBoxes[i]->setStyleSheet(QLatin1String(kArrowlessSpinBox));
            m_ppSpinLabels[i]->setStyleSheet(QStringLiteral("font-size: 11px;"));
        }
        m_pValueStack->setCurrentIndex(0);
        m_ppSpinLabels[0]->setText(QStringLiteral(" X:"));
        m_ppSpinLabels[1]->setText(QStringLiteral(" Y:"));
        m_ppSpinLabels[2]->hide();
        m_ppSpinBoxes[2]->hide();
        m_pPositionButton->show();
        break;
    case eColor: {
        m_pValueStack->setCurrentIndex(0);
        m_pValueStack->setMinimumWidth(180);
        m_pPipetteButton->show();
        m_ppSpinLabels[0]->setText(QStringLiteral(" "));
        m_ppSpinLabels[0]->setStyleSheet(QStringLiteral("font-size: 11px;"));
        m_ppSpinLabels[1]->hide();
        m_ppSpinLabels[2]->hide();
        const char *const colours[3] = {"red", "green", "blue"};
        for (int i = 0; i < 3; ++i)
            m_ppSpinBoxes[i]->setStyleSheet(
                QStringLiteral("QSpinBox { border-style: solid; border-width: 2px; border-color: %1; } ")
                    .arg(QLatin1String(colours[i]))
                + QLatin1String(kArrowlessSpinBox));
        break;
    }
    case eLine:
    case eGeometry:
        m_pValueStack->hide();
        break;
    case eSpline:
        m_pValueStack->setCurrentIndex(1);
        break;
    }
    m_eMode = mode;
}

GUI::CComboBox *HDRPositionPicker::SplineComboBox() const
{
    return m_ppSplineCombos[0] ? m_ppSplineCombos[0] : m_ppSplineCombos[1];
}

QPushButton *HDRPositionPicker::CurveButton(int i) const
{
    QPushButton *const buttons[4] = {m_pToClipboardButton, m_pFromClipboardButton, m_pSaveButton, m_pLoadButton};
    return i >= 0 && i < 4 ? buttons[i] : nullptr;
}

// --- values ------------------------------------------------------------------

void HDRPositionPicker::SetDefaultValue(float x, float y, unsigned int i)
{
    if (i >= unsigned(kPoints))
        return;
    m_pfDefaultValues[2 * i] = x;
    m_pfDefaultValues[2 * i + 1] = y;
}

void HDRPositionPicker::SetDefaultValue(int r, int g, int b)
{
    if (m_eMode != eColor)
        return;
    r = std::clamp(r, 0, 255);
    g = std::clamp(g, 0, 255);
    b = std::clamp(b, 0, 255);
    ColorToPos(r, g, b, m_pfDefaultValues[0], m_pfDefaultValues[1]);
    m_pfDefaultValues[2] = r / 255.0f;
    m_pfDefaultValues[3] = g / 255.0f;
    m_pfDefaultValues[4] = b / 255.0f;
}

void HDRPositionPicker::SetDefaultValue(float r, float g, float b)
{
    SetDefaultValue(int(r * 255.0f), int(g * 255.0f), int(b * 255.0f));
}

void HDRPositionPicker::GetDefaultValues(float *p) const { std::copy_n(m_pfDefaultValues, kValues, p); }

void HDRPositionPicker::GetValues(float *p) const { std::copy_n(m_pfValues, kValues, p); }

void HDRPositionPicker::GetPos(float *x, float *y, unsigned int i) const
{
    if (i >= unsigned(kPoints))
        return;
    if (x)
        *x = m_pfValues[2 * i];
    if (y)
        *y = m_pfValues[2 * i + 1];
}

void HDRPositionPicker::SetSpinBoxValue(int i, int value)
{
    if (!m_ppSpinBoxes[i])
        return;
    QSignalBlocker blocker(m_ppSpinBoxes[i]);
    m_ppSpinBoxes[i]->setValue(value);
}

void HDRPositionPicker::SetPos(float x, float y, unsigned int i)
{
    if (m_eMode == eColor) {
        int r = 0, g = 0, b = 0;
        PosToColor(x, y, r, g, b);
        m_pfValues[0] = x;
        m_pfValues[1] = y;
        m_pfValues[2] = r / 255.0f;
        m_pfValues[3] = g / 255.0f;
        m_pfValues[4] = b / 255.0f;
        SetSpinBoxValue(0, r);
        SetSpinBoxValue(1, g);
        SetSpinBoxValue(2, b);
        return;
    }
    if (i >= unsigned(kPoints))
        return;
    m_pfValues[2 * i] = x;
    m_pfValues[2 * i + 1] = y;
    if (m_eMode == ePosition && i == 0) {
        SetSpinBoxValue(0, int((m_ppSpinBoxes[0]->maximum() + 1) * x));
        SetSpinBoxValue(1, int((m_ppSpinBoxes[1]->maximum() + 1) * y));
    }
}

void HDRPositionPicker::SetColor(int r, int g, int b)
{
    if (m_eMode != eColor)
        return;
    r = std::clamp(r, 0, 255);
    g = std::clamp(g, 0, 255);
    b = std::clamp(b, 0, 255);
    ColorToPos(r, g, b, m_pfValues[0], m_pfValues[1]);
    m_pfValues[2] = r / 255.0f;
    m_pfValues[3] = g / 255.0f;
    m_pfValues[4] = b / 255.0f;
    SetSpinBoxValue(0, r);
    SetSpinBoxValue(1, g);
    SetSpinBoxValue(2, b);
}

void HDRPositionPicker::SetColor(float r, float g, float b)
{
    SetColor(int(clampUnit(r) * 255.0f), int(clampUnit(g) * 255.0f), int(clampUnit(b) * 255.0f));
}

void HDRPositionPicker::GetGeometry(float *x1, float *y1, float *x2, float *y2, float *x3, float *y3, float *x4,
                                    float *y4, unsigned int n) const
{
    if (n >= unsigned(kGeometries))
        return;
    GetPos(x1, y1, 4 * n);
    GetPos(x2, y2, 4 * n + 1);
    GetPos(x3, y3, 4 * n + 2);
    GetPos(x4, y4, 4 * n + 3);
}

void HDRPositionPicker::SetGeometry(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4,
                                    unsigned int n)
{
    if (n >= unsigned(kGeometries))
        return;
    SetPos(x1, y1, 4 * n);
    SetPos(x2, y2, 4 * n + 1);
    SetPos(x3, y3, 4 * n + 2);
    SetPos(x4, y4, 4 * n + 3);
}

void HDRPositionPicker::ResetToDefaultValues(bool updateDisplay)
{
    switch (m_eMode) {
    case ePosition:
        SetPos(m_pfDefaultValues[0], m_pfDefaultValues[1], 0);
        break;
    case eLine:
        SetPos(m_pfDefaultValues[0], m_pfDefaultValues[1], 0);
        SetPos(m_pfDefaultValues[2], m_pfDefaultValues[3], 1);
        break;
    case eGeometry:
        for (int i = 0; i < kPoints; ++i)
            SetPos(m_pfDefaultValues[2 * i], m_pfDefaultValues[2 * i + 1], unsigned(i));
        break;
    case eColor:
        SetPos(m_pfDefaultValues[0], m_pfDefaultValues[1], 0);
        break;
    case eSpline:
        SetSplineMode(m_eSplineMode, m_uiSplinePreset);
        return;
    }
    if (updateDisplay)
        UpdateDisplay();
}

void HDRPositionPicker::ForceValueUpdate() { emit valueUpdated(); }

void HDRPositionPicker::UpdateExposureSeries()
{
    SSeriesView view;
    if (!GetWidgetHost()->CurrentSeriesView(&view))
        return;
    if (m_eMode == ePosition) {
        m_ppSpinBoxes[0]->setMaximum(std::max(0, view.iFullWidth));
        m_ppSpinBoxes[1]->setMaximum(std::max(0, view.iFullHeight));
    }
    if (m_pDisplay)
        m_pDisplay->setFixedSize(kDisplaySide, kDisplaySeriesHeight);
}

// --- colour ------------------------------------------------------------------

void HDRPositionPicker::PosToColor(float x, float y, int &r, int &g, int &b) const
{
    float fr = 0, fg = 0, fb = 0;
    MP_UI_PostoRGB(&fr, &fg, &fb, x, y);
    r = int(fr * 255.0f);
    g = int(fg * 255.0f);
    b = int(fb * 255.0f);
}

void HDRPositionPicker::ColorToPos(int r, int g, int b, float &x, float &y) const
{
    MP_UI_RGBtoPos(&x, &y, r / 255.0f, g / 255.0f, b / 255.0f);
}

// --- interaction -------------------------------------------------------------

void HDRPositionPicker::ClampMinDist(float &x, float &y, unsigned int i) const
{
    switch (m_eMode) {
    case eColor: {
        const float a = x - 0.5f, b = y - 0.5f;
        const float d = std::sqrt(a * a + b * b);
        if (d > 0.5f) {
            x = 0.5f + 0.5f * a / d;
            y = 0.5f + 0.5f * b / d;
        }
        break;
    }
    case eLine: {
        const unsigned int other = i == 0 ? 1 : 0;
        const float dx = x - m_pfValues[2 * other], dy = y - m_pfValues[2 * other + 1];
        if (std::sqrt(dx * dx + dy * dy) <= 0.05f) {
            x = m_pfValues[2 * i];
            y = m_pfValues[2 * i + 1];
        }
        break;
    }
    case eSpline:
        if (i > 0 && x < m_pfValues[2 * (i - 1)] + 0.02f)
            x = m_pfValues[2 * i];
        if (i <= 4 && x > m_pfValues[2 * (i + 1)] - 0.02f)
            x = m_pfValues[2 * i];
        if (i == 0)
            x = 0.0f;
        if (i == 5)
            x = 1.0f;
        break;
    case ePosition:
    case eGeometry:
        break;
    }
}

void HDRPositionPicker::setPos(float x, float y, unsigned int i)
{
    ClampMinDist(x, y, i);
    SetPos(x, y, i);
    UpdateDisplay();
}

void HDRPositionPicker::setColor(int r, int g, int b)
{
    SetColor(r, g, b);
    UpdateDisplay();
}

void HDRPositionPicker::mouseMove(f32 fx, f32 fy)
{
    m_iActivePoint = -1;
    int points = 0;
    switch (m_eMode) {
    case ePosition:
    case eColor: points = 1; break;
    case eLine: points = 2; break;
    case eSpline: points = SplinePresets::kCurvePoints; break;
    case eGeometry: return;
    }
    const float tx = 6.0f / std::max(1, m_pDisplay->width());
    const float ty = 6.0f / std::max(1, m_pDisplay->height());
    for (int i = 0; i < points; ++i) {
        const float px = m_pfValues[2 * i];
        const float py = m_eMode == eSpline ? 1.0f - m_pfValues[2 * i + 1] : m_pfValues[2 * i + 1];
        if (px - tx < fx && fx < px + tx && py - ty < fy && fy < py + ty) {
            m_iActivePoint = i;
            return;
        }
    }
}

void HDRPositionPicker::mousePress(f32 fx, f32 fy)
{
    if (m_eMode != ePosition && m_eMode != eColor)
        return;
    setPos(fx, fy, 0);
    mouseMove(fx, fy);
    if (m_eMode == eColor)
        m_iActivePoint = 0;
}

void HDRPositionPicker::mouseDrag(f32 fx, f32 fy)
{
    if (m_iActivePoint < 0)
        return;
    const unsigned int i = unsigned(m_iActivePoint);
    const float oldX = m_pfValues[2 * i], oldY = m_pfValues[2 * i + 1];
    if (m_eMode == eSpline)
        fy = 1.0f - fy;
    setPos(fx, fy, i);
    if (m_eMode == eSpline && !(fx == oldX && fy == oldY)) {
        for (GUI::CComboBox *combo : m_ppSplineCombos)
            if (combo)
                combo->setCurrentIndex(0);
    }
}

void HDRPositionPicker::mouseRelease(f32, f32)
{
    if (m_iActivePoint >= 0)
        emit valueUpdated();
}

void HDRPositionPicker::spinboxEditingFinished()
{
    QObject *from = sender();
    if (m_eMode == eColor) {
        if (from == m_ppSpinBoxes[0] || from == m_ppSpinBoxes[1] || from == m_ppSpinBoxes[2])
            setColor(m_ppSpinBoxes[0]->value(), m_ppSpinBoxes[1]->value(), m_ppSpinBoxes[2]->value());
        emit valueUpdated();
    } else if (m_eMode == ePosition) {
        if (from == m_ppSpinBoxes[0] && m_ppSpinBoxes[0]->maximum() > 0)
            setPos(float(m_ppSpinBoxes[0]->value()) / m_ppSpinBoxes[0]->maximum(), m_pfValues[1], 0);
        else if (from == m_ppSpinBoxes[1] && m_ppSpinBoxes[1]->maximum() > 0)
            setPos(m_pfValues[0], float(m_ppSpinBoxes[1]->value()) / m_ppSpinBoxes[1]->maximum(), 0);
        emit valueUpdated();
    }
}

// --- picking from the preview ------------------------------------------------

void HDRPositionPicker::pipetteButtonClicked()
{
    if (m_bPipetteEndedUnderMouse) {
        m_bPipetteEndedUnderMouse = false;
        m_pPipetteButton->setChecked(false);
    } else if (m_pPipetteButton->isChecked()) {
        CGlobalState::Activate(this);
    }
}

void HDRPositionPicker::OnPositionButtonClicked()
{
    if (m_bPositionEndedUnderMouse) {
        m_bPositionEndedUnderMouse = false;
        m_pPositionButton->setChecked(false);
    } else if (m_pPositionButton->isChecked()) {
        CGlobalState::Activate(this);
    }
}

namespace {

// The mode is read by the picker's own code and, through the widget
// library, by the image preview (its pipette loupe).
void PublishPickingMode(int mode)
{
    HDRPositionPicker::s_ePickingMode = mode;
    Picker::SetPickingMode(mode);
}

} // namespace

void HDRPositionPicker::eventActivate()
{
    m_bPickPressed = false;
    if (m_pPipetteButton && m_pPipetteButton->isChecked()) {
        QApplication::setOverrideCursor(HDRCursor::Pipette);
        PublishPickingMode(eColor);
    }
    if (m_pPositionButton && m_pPositionButton->isChecked()) {
        QApplication::setOverrideCursor(HDRCursor::Cross);
        PublishPickingMode(ePosition);
    }
}

void HDRPositionPicker::eventDeactivate()
{
    bool restore = false;
    for (auto [button, flag] : {std::pair{m_pPipetteButton, &m_bPipetteEndedUnderMouse},
                                std::pair{m_pPositionButton, &m_bPositionEndedUnderMouse}}) {
        if (!button)
            continue;
        *flag = button->underMouse();
        if (button->isChecked()) {
            button->setChecked(false);
            restore = true;
        }
    }
    PublishPickingMode(-1);
    if (restore && QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void HDRPositionPicker::PickColour(const QLabel *label, const QPointF &at)
{
    const QPixmap pixmap = label->pixmap();
    if (pixmap.isNull() || label->width() <= 0 || label->height() <= 0)
        return;
    const QImage image = pixmap.toImage();
    const int px = int(at.x() * (double(image.width()) / label->width()));
    const int py = int(at.y() * (double(image.height()) / label->height()));
    int red = 0, green = 0, blue = 0;
    for (int dy = -2; dy <= 2; ++dy) {
        for (int dx = -2; dx <= 2; ++dx) {
            const QRgb c = image.pixel(std::clamp(px + dx, 0, image.width() - 1),
                                       std::clamp(py + dy, 0, image.height() - 1));
            red += qRed(c);
            green += qGreen(c);
            blue += qBlue(c);
        }
    }
    setColor(red / 25, green / 25, blue / 25);
    emit valueUpdated();
}

bool HDRPositionPicker::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        QLabel *preview = GetWidgetHost()->PreviewImageLabel();
        if (!preview || watched != preview || !(mouse->buttons() & Qt::LeftButton))
            return true;
        m_bPickPressed = true;
        const QPointF at = mouse->position();
        if (m_eMode == eColor) {
            PickColour(preview, at);
        } else if (m_eMode == ePosition && preview->width() > 0 && preview->height() > 0) {
            setPos(clampUnit(float(at.x() / preview->width())), clampUnit(float(at.y() / preview->height())), 0);
            emit valueUpdated();
        }
        return false;
    }
    case QEvent::MouseButtonRelease:
        if (m_bPickPressed) {
            m_bPickPressed = false;
            return false;
        }
        return true;
    default:
        return true;
    }
}

// --- curves --------------------------------------------------------------------

void HDRPositionPicker::SetPresetCurve(int family, int preset)
{
    for (int i = 0; i < kPoints; ++i)
        SetPos(SplinePresets::s_ppppfSplineDefaults[family][preset][i][0],
               SplinePresets::s_ppppfSplineDefaults[family][preset][i][1], unsigned(i));
}

void HDRPositionPicker::comboBoxIndexChanged(int index)
{
    if (m_eMode != eSpline || index < 1 || index > SplinePresets::kPresets)
        return;
    const int family = m_ppSplineCombos[0] ? 0 : 1;
    SetPresetCurve(family, index - 1);
    UpdateDisplay();
    emit valueUpdated();
}

void HDRPositionPicker::SetSplineMode(ESplineMode family, unsigned int preset)
{
    const int f = family == eSplEffect ? 1 : 0;
    if (m_eMode == eSpline) {
        if (GUI::CComboBox *combo = m_ppSplineCombos[f])
            combo->setCurrentIndex(int(std::min<unsigned int>(preset, SplinePresets::kPresets)));
        if (GUI::CComboBox *other = m_ppSplineCombos[1 - f]) {
            other->hide();
            other->setEnabled(false);
        }
        m_pValueStack->setCurrentIndex(1);
    }
    m_eSplineMode = family;
    m_uiSplinePreset = preset;
    std::copy_n(m_pfValues, kValues, m_pfDefaultValues);
}

void HDRPositionPicker::RefreshComboBox()
{
    GUI::CComboBox *combo = SplineComboBox();
    if (m_eMode != eSpline || !combo)
        return;
    const int family = m_ppSplineCombos[0] ? 0 : 1;
    int entry = 0;
    for (int p = 0; p < SplinePresets::kPresets && entry == 0; ++p) {
        const float *preset = &SplinePresets::s_ppppfSplineDefaults[family][p][0][0];
        bool match = true;
        for (int v = 0; v < kValues && match; ++v)
            match = std::fabs(preset[v] - m_pfValues[v]) <= 0.05f;
        if (match)
            entry = p + 1;
    }
    QSignalBlocker blocker(combo);
    combo->setCurrentIndex(entry);
}

bool HDRPositionPicker::SplineToSettings(const QString &path, QString *error)
{
    QString why;
    const bool ok = SplinePresets::WriteCurveFile(path, m_pfValues, &why);
    for (int i = 0; i < SplinePresets::kCurvePoints; ++i)
        GUI::LogLine(QStringLiteral("x%1: %2 - y%1: %3")
                    .arg(i + 1)
                    .arg(QString::number(m_pfValues[2 * i]), QString::number(m_pfValues[2 * i + 1])));
    if (!ok) {
        GUI::LogLine(QStringLiteral("Curve file not written: ") + why);
        if (error)
            *error = why;
    }
    return ok;
}

bool HDRPositionPicker::SplineFromSettings(const QString &path, QString *error)
{
    SplinePresets::SCurveFile file;
    QString why;
    if (!SplinePresets::ReadCurveFile(path, &file, &why)) {
        GUI::LogLine(QStringLiteral("Curve file refused: ") + why);
        if (error)
            *error = why;
        return false;
    }
    for (int i = 0; i < SplinePresets::kCurvePoints; ++i)
        if (file.abHasPoint[i])
            SetPos(file.afX[i], file.afY[i], unsigned(i));
    SplinePresets::SortCurvePoints(m_pfValues);
    for (GUI::CComboBox *combo : m_ppSplineCombos)
        if (combo)
            combo->setCurrentIndex(0);
    return true;
}

QString HDRPositionPicker::ClipboardPath() const { return GetWidgetHost()->UserFolderPath() + QStringLiteral("spline.ini"); }

void HDRPositionPicker::ReportCurveFileError(const QString &error)
{
    GUI::Warning(this, QCoreApplication::translate("HDRPositionPicker", "Kurvendatei"), error);
}

void HDRPositionPicker::saveButtonClicked()
{
    const QString path = GetWidgetHost()->SplineSaveFileDialog(this);
    QString error;
    if (!path.isEmpty() && !SplineToSettings(path, &error))
        ReportCurveFileError(error);
}

void HDRPositionPicker::loadButtonClicked()
{
    const QString path = GetWidgetHost()->SplineLoadFileDialog(this);
    if (path.isEmpty())
        return;
    QString error;
    if (!SplineFromSettings(path, &error)) {
        ReportCurveFileError(error);
        return;
    }
    UpdateDisplay();
    ForceValueUpdate();
}

void HDRPositionPicker::toClipboardButtonClicked()
{
    QString error;
    if (!SplineToSettings(ClipboardPath(), &error))
        ReportCurveFileError(error);
}

void HDRPositionPicker::fromClipboardButtonClicked()
{
    if (!SplineFromSettings(ClipboardPath()))
        return;
    UpdateDisplay();
    ForceValueUpdate();
}

// --- drawing -------------------------------------------------------------------

void HDRPositionPicker::UpdateDisplay()
{
    if (!m_pDisplay)
        return;
    // The picker box uses the engine's scratch buffer, which a computation
    // running under us (it processes events) is using.
    if (MP_UI_GetIsCalculatingMode() == 1) {
        if (!m_bRedrawPending) {
            m_bRedrawPending = true;
            QTimer::singleShot(kRedrawRetryMs, this, [this] {
                m_bRedrawPending = false;
                UpdateDisplay();
            });
        }
        return;
    }
    // A picker out of sight draws when it is shown.
    if (!isVisible()) {
        m_bDisplayStale = true;
        return;
    }
    m_bDisplayStale = false;
    const int w = m_pDisplay->width(), h = m_pDisplay->height();
    if (w <= 0 || h <= 0)
        return;
    SSeriesView view;
    const bool withImage = (m_eMode == ePosition || m_eMode == eLine || m_eMode == eSpline)
                           && GetWidgetHost()->CurrentSeriesView(&view) && view.pusPreview
                           && view.iPreviewWidth > 0 && view.iPreviewHeight > 0;
    std::vector<unsigned int> argb;
    try {
        argb.resize(size_t(w) * size_t(h));
    } catch (const std::bad_alloc &) {
        return;
    }
    const int result = MP_UI_positionBox(withImage ? view.iPreviewWidth : 0, withImage ? view.iPreviewHeight : 0,
                                         withImage ? view.pusPreview : nullptr, w, h, argb.data(), m_pfValues,
                                         kBackground, kBackground, kBackground, withImage ? 0 : 1, withImage ? 1 : 0,
                                         m_eMode == ePosition, m_eMode == eLine, 0, m_eMode == eSpline,
                                         m_eMode == eColor, int(m_uiPositionType), int(m_uiDisplayColorMode),
                                         m_eSplineMode == eSplGradation);
    if (result != 0)
        return;
    const QImage image(reinterpret_cast<const uchar *>(argb.data()), w, h, 4 * w, QImage::Format_ARGB32);
    m_pDisplay->setPixmap(QPixmap::fromImage(image));
}

void HDRPositionPicker::showEvent(QShowEvent *event)
{
    m_pButtonPage->setStyleSheet(
        ProgressServices::get().replaceStyleSheetCodes(QStringLiteral(".QWidget { background-color: #STYLE_BOXCOLOR+1; }")));
    if (!m_bLayoutAdjusted) {
        m_bLayoutAdjusted = true;
        adjustSize();
    }
    QWidget::showEvent(event);
    if (m_bDisplayStale)
        QTimer::singleShot(0, this, [this] {
            if (m_bDisplayStale)
                UpdateDisplay();
        });
}
