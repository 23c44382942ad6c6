#include "ui/settings/panoramaview.h"

#include "MP_runtime.h"
#include "MP_zoom.h"
#include "core/enginelock.h"
#include "core/settingsvalue.h"
#include "platform/paths.h"
#include "stack/processinghost.h"
#include "ui/widgets/cursor.h"
#include "ui/widgets/textfitter.h"
#include "ui/widgets/widgethost.h"

#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cmath>
#include <cstdio>
#include <mutex>
#include <new>

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kHalfPi = 1.5707963f;

QString PanoramaSettingsFile() { return Platform::userFolder() + QStringLiteral("/panorama.ini"); }

QString ToolTip(const QString &text)
{
    return QStringLiteral("<H3><p>") + text + QStringLiteral("</p></H3><p></p>");
}

} // namespace

// --- panoviewQScrollArea -----------------------------------------------------

void panoviewQScrollArea::mousePressEvent(QMouseEvent *event)
{
    m_PressPos = event->position().toPoint();
    m_bPressed = true;
    QScrollArea::mousePressEvent(event);
}

void panoviewQScrollArea::mouseReleaseEvent(QMouseEvent *event)
{
    m_bPressed = false;
    QScrollArea::mouseReleaseEvent(event);
}

void panoviewQScrollArea::mouseMoveEvent(QMouseEvent *event)
{
    // Only a held button drags: with mouse tracking on, a move over the frame
    // would otherwise turn the view from a stale press position.
    if (m_bPressed) {
        const QPoint pos = event->position().toPoint();
        emit cursorDrag(m_PressPos.x() - pos.x(), m_PressPos.y() - pos.y());
    }
    QScrollArea::mouseMoveEvent(event);
}

void panoviewQScrollArea::wheelEvent(QWheelEvent *event)
{
    if (event->buttons() & Qt::LeftButton)
        return;
    emit wheelZoom(event->angleDelta().y());
}

void panoviewQScrollArea::resizeEvent(QResizeEvent *event) { QScrollArea::resizeEvent(event); }

// --- panoviewQLabel ----------------------------------------------------------

void panoviewQLabel::paintEvent(QPaintEvent *)
{
    const QPixmap shown = pixmap();
    if (shown.isNull())
        return;
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(rect(), shown, shown.rect());
}

// --- HDRPanoramaView ---------------------------------------------------------

QSize HDRPanoramaView::ViewSizeForScreen(const QSize &screen)
{
    const float W = (float)screen.width();
    const int H = screen.height();
    float f = 0.9f;
    int width = 0;
    int height = 0;
    for (int i = 0; i < 17; ++i) {
        const float e = f * W;
        width = (int)e & ~31;
        height = (int)(e * 0.5f) & ~31;
        if (height < H)
            break;
        f -= 0.05f;
    }
    return QSize(std::max(width, 0), std::max(height, 0));
}

float HDRPanoramaView::WheelZoomTarget(float zoom, int delta)
{
    const float target = (1.0f + 0.004f * (float)delta) * zoom;
    if (target < 0.5f)
        return 0.5f;
    if (target > 5.0f)
        return 5.0f;
    return target;
}

HDRPanoramaView::HDRPanoramaView(QWidget *parent) : HDRInfoDialog(parent)
{
    m_fFrameTime = 1.0f;
    m_bMouseVertikalInvert = false;
    m_bMouseHorizontalInvert = false;

    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSize view = ViewSizeForScreen(screen ? screen->geometry().size() : QSize());
    m_iViewWidth = view.width();
    m_iViewHeight = view.height();

    setWindowTitle(tr("Panorama Viewer"));
    auto *layout = new QVBoxLayout;
    m_pMainLayout->addLayout(layout);
    m_pMainLayout->setAlignment(layout, Qt::AlignTop | Qt::AlignHCenter);

    m_pViewScrollArea = new panoviewQScrollArea(this);
    m_pViewScrollArea->setAlignment(Qt::AlignCenter);
    m_pViewScrollArea->setCursor(HDRCursor::DragDirection);
    m_pViewScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pViewScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pViewScrollArea->setFixedSize(m_iViewWidth, m_iViewHeight);
    m_pViewScrollArea->setMouseTracking(true);
    m_pViewLabel = new panoviewQLabel;
    m_pViewLabel->setScaledContents(true);
    m_pViewLabel->setFixedSize(m_iViewWidth, m_iViewHeight);
    m_pViewLabel->setMouseTracking(false);
    m_pViewScrollArea->setWidget(m_pViewLabel);
    layout->addWidget(m_pViewScrollArea);
    connect(m_pViewScrollArea, &panoviewQScrollArea::wheelZoom, this, &HDRPanoramaView::wheelZoom);
    connect(m_pViewScrollArea, &panoviewQScrollArea::cursorDrag, this, &HDRPanoramaView::cursorDrag);

    auto *row = new QHBoxLayout;
    layout->addLayout(row);
    auto makeButton = [this, row](const QString &text, int width, Qt::Alignment alignment, const QString &tip) {
        auto *button = new QPushButton(text, this);
        button->setFixedSize(width, 34);
        button->setToolTip(ToolTip(tip));
        row->addWidget(button, 0, alignment);
        return button;
    };
    m_pResetButton = makeButton(tr("Panorama Reset"), 106, Qt::AlignLeft | Qt::AlignBottom,
                                tr("tooltip Panoramaview reset"));
    m_pInvertVerticalButton = makeButton(QString(), 34, Qt::AlignRight | Qt::AlignBottom,
                                         tr("tooltip Panoramaview MouseVertikalInvert"));
    m_pInvertVerticalButton->setIcon(QIcon::fromTheme(QStringLiteral("MouseInvertVertikal")));
    m_pInvertVerticalButton->setCheckable(true);
    m_pInvertVerticalButton->setChecked(false);
    m_pInvertHorizontalButton = makeButton(QString(), 34, Qt::AlignLeft | Qt::AlignBottom,
                                           tr("tooltip Panoramaview MouseHorizontalInvert"));
    m_pInvertHorizontalButton->setIcon(QIcon::fromTheme(QStringLiteral("MouseInvertHorizontal")));
    m_pInvertHorizontalButton->setCheckable(true);
    m_pInvertHorizontalButton->setChecked(false);
    m_pAutoButton = makeButton(tr("Panorama Automatic"), 106, Qt::AlignLeft | Qt::AlignBottom,
                               tr("tooltip Panoramaview automatic"));
    m_pAutoButton->setCheckable(true);
    m_pAutoButton->setChecked(false);
    m_pExitButton = makeButton(tr("Panorama Exit"), 106, Qt::AlignRight | Qt::AlignBottom,
                               tr("tooltip Panoramaview verlassen"));
    GUI::CTextFitter::Fit({m_pResetButton, m_pAutoButton, m_pExitButton});

    connect(m_pResetButton, &QPushButton::clicked, this, &HDRPanoramaView::resetClicked);
    connect(m_pInvertVerticalButton, &QPushButton::clicked, this, &HDRPanoramaView::mouseVertikalInvertClicked);
    connect(m_pInvertHorizontalButton, &QPushButton::clicked, this, &HDRPanoramaView::mouseHorizontalInvertClicked);
    connect(m_pAutoButton, &QPushButton::clicked, this, &HDRPanoramaView::autoClicked);
    connect(m_pExitButton, &QPushButton::clicked, this, &HDRPanoramaView::exitClicked);

    resetClicked();
    m_iTourStep = 0;
}

HDRPanoramaView::~HDRPanoramaView() = default;

void HDRPanoramaView::SetPixmap(const QPixmap &pixmap) { m_pViewLabel->setPixmap(pixmap); }

void HDRPanoramaView::CloseControlled() { reject(); }

void HDRPanoramaView::StopTour()
{
    m_bAutoTour = false;
    m_pAutoButton->setChecked(false);
}

void HDRPanoramaView::resetClicked()
{
    m_bForceRedraw = true;
    m_fYaw = -1.57f;
    m_fPitch = 0.0f;
    m_fYawSpeed = 0.003f;
    m_fPitchSpeed = 0.0f;
    m_fZoom = 1.3f;
    m_fZoomTarget = 1.0f;
    StopTour();
}

void HDRPanoramaView::autoClicked()
{
    if (m_pAutoButton->isChecked()) {
        m_bAutoTour = true;
        m_fYawSpeed = 0.0f;
        m_fPitchSpeed = 0.0f;
        m_fZoomTarget = 1.0f;
    } else {
        m_bAutoTour = false;
    }
}

void HDRPanoramaView::exitClicked() { close(); }

void HDRPanoramaView::mouseVertikalInvertClicked()
{
    m_bMouseVertikalInvert = m_pInvertVerticalButton->isChecked();
    MouseInvertToSettings();
}

void HDRPanoramaView::mouseHorizontalInvertClicked()
{
    m_bMouseHorizontalInvert = m_pInvertHorizontalButton->isChecked();
    MouseInvertToSettings();
}

void HDRPanoramaView::cursorDrag(int dx, int dy)
{
    const float s = std::sqrt(m_fZoom);
    m_fYawSpeed = (float)dx / 15000.0f / s * 2.0f;
    if (m_bMouseHorizontalInvert)
        m_fYawSpeed = -m_fYawSpeed;
    m_fPitchSpeed = (float)dy / -7500.0f / s * 2.0f;
    if (m_bMouseVertikalInvert)
        m_fPitchSpeed = -m_fPitchSpeed;
    StopTour();
}

void HDRPanoramaView::wheelZoom(int delta)
{
    m_fZoomTarget = WheelZoomTarget(m_fZoom, delta);
    StopTour();
}

void HDRPanoramaView::calcView()
{
    // The engine's pass variables are process-wide: while another thread
    // runs the engine, this frame is skipped rather than waited for.
    std::unique_lock<std::recursive_mutex> engine(EngineLock::mutex(), std::try_to_lock);
    if (!engine.owns_lock())
        return;

    const double start = MP_UI_GetActualTime();
    const float dt = m_fFrameTime;

    if (std::fabs(m_fZoom - m_fZoomTarget) < 0.01f && std::fabs(m_fYawSpeed) < 0.0001f
        && std::fabs(m_fPitchSpeed) < 0.0001f && !m_bForceRedraw && !m_bAutoTour)
        return;

    m_fYaw += m_fYawSpeed * dt / 30.0f;
    m_fPitch += m_fPitchSpeed * dt / 30.0f;
    if (!(m_fPitch > -kHalfPi)) {
        m_fPitch = -kHalfPi;
        m_fPitchSpeed = 0.0f;
    } else if (m_fPitch >= kHalfPi) {
        m_fPitch = kHalfPi;
        m_fPitchSpeed = 0.0f;
    }

    if (m_bAutoTour) {
        m_iTourStep += 4;
        const float a = (float)m_iTourStep * 1.3f;
        const float b = (float)m_iTourStep * 1.2f;
        const float yawSin = a * 0.000473f * dt / 30.0f;
        const float yawCos = a * 0.000179f * dt / 30.0f;
        const float pitchCos = b * 0.0037f * dt / 30.0f;
        const float pitchSin = b * 0.0017f * dt / 30.0f;
        m_fYaw = (float)((double)kPi * std::sin((double)yawSin) + (double)kPi * 0.7721 * std::cos((double)yawCos));
        m_fPitch = (float)(0.12 * std::cos((double)pitchCos) + 0.12 * std::sin((double)pitchSin));
    } else {
        const float damping = 1.0f - 0.05f * dt / 30.0f;
        m_fYawSpeed *= damping;
        m_fPitchSpeed *= damping;
    }

    m_fZoom += (m_fZoomTarget - m_fZoom) * 0.1f * dt / 30.0f;

    int width = 0;
    int height = 0;
    const unsigned short *result = GetWidgetHost()->GetActualResultBuffer(&width, &height);
    if (m_pViewBuffer && result && width > 0 && height > 0) {
        MP_MT_CalcPanoramaView(m_iViewWidth, m_iViewHeight, m_iViewWidth, width, height, result, m_fYaw, m_fPitch,
                               m_fZoom, m_pViewBuffer.get());
        // A pixmap made from an image over foreign memory may share that
        // memory: the pixmap gets a copy of its own.
        const QImage view(reinterpret_cast<const uchar *>(m_pViewBuffer.get()), m_iViewWidth, m_iViewHeight,
                          (qsizetype)m_iViewWidth * 4, QImage::Format_RGB32);
        m_pViewLabel->setPixmap(GetProcessingHost()->MakePixmap(view.copy()));
    }

    m_pViewLabel->m_fRenderTime = (float)MP_UI_CalcTimeDifference(start);
    m_bForceRedraw = false;
}

void HDRPanoramaView::showEvent(QShowEvent *event)
{
    // The view's own pixels: an engine run on another thread may regrow the
    // engine's shared scratch buffer at any time.
    const size_t pixels = (size_t)m_iViewWidth * (size_t)m_iViewHeight;
    m_pViewBuffer.reset(pixels ? new (std::nothrow) quint32[pixels] : nullptr);

    m_bForceRedraw = true;
    calcView();
    m_fFrameTime = 1.5f * m_pViewLabel->m_fRenderTime + 1.0f;

    delete m_pTimer; // a second show without done() starts afresh
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &HDRPanoramaView::calcView);
    m_pTimer->start((int)m_fFrameTime);

    MouseInvertFromSettings();
    QDialog::showEvent(event);
}

void HDRPanoramaView::done(int r)
{
    delete m_pTimer;
    m_pTimer = nullptr;
    m_pViewBuffer.reset();
    QDialog::done(r);
}

void HDRPanoramaView::MouseInvertFromSettings()
{
    const QString file = PanoramaSettingsFile();
    if (!QFile::exists(file))
        return;
    QSettings settings(file, QSettings::IniFormat);
    auto readFlag = [&settings](const char *key) {
        bool value = false;
        if (!SettingsValueToBool(settings.value(QLatin1String(key)), &value))
            value = false;
        return value;
    };
    m_bMouseVertikalInvert = readFlag("mousevertikalinvert");
    m_bMouseHorizontalInvert = readFlag("mousehorizontalinvert");
    m_pInvertVerticalButton->setChecked(m_bMouseVertikalInvert);
    m_pInvertHorizontalButton->setChecked(m_bMouseHorizontalInvert);
}

void HDRPanoramaView::MouseInvertToSettings()
{
    // QSettings writes through a temporary file and renames it into place.
    const QString file = PanoramaSettingsFile();
    QSettings settings(file, QSettings::IniFormat);
    settings.setAtomicSyncRequired(true);
    settings.setValue(QStringLiteral("mousevertikalinvert"), m_bMouseVertikalInvert);
    settings.setValue(QStringLiteral("mousehorizontalinvert"), m_bMouseHorizontalInvert);
    settings.sync();
    if (settings.status() != QSettings::NoError)
        std::fprintf(stderr, "Cannot write %s\n", qPrintable(file));
}
