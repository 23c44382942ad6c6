#include "ui/batch/benchmarkwindow.h"

#include "ui/widgets/linkopening.h"
#include "core/openclmanager.h"
#include "MP_display.h"
#include "ui/batch/batchhost.h"

#include <QElapsedTimer>
#include <QHBoxLayout>
#include <QPainter>
#include <QPolygon>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>
#include <cstdlib>
#include <cstring>

static void InitBenchmarkResource() { Q_INIT_RESOURCE(tavinor_benchmark); }

namespace {

constexpr int kSide = 512;
constexpr size_t kWorkSamples = size_t(kSide) * kSide * 3;
constexpr size_t kDisplayWords = size_t(kSide) * kSide;
constexpr double kPhaseMs = 5000.0;
constexpr double kRunMs = 25000.0;

QString benchToolTip(const QString &text)
{
    return QStringLiteral("<H3><p>") + text + QStringLiteral("</p></H3><p></p>");
}

void flatCurve(MP_Params &p, int slot)
{
    static const float curve[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
    std::memcpy(p.p[slot], curve, sizeof(curve));
}

void layer(MP_Params &p, int slot)
{
    p.p[slot][0] = 0.0f;
    p.p[slot][1] = 100.0f;
}

float sweep(double t) { return 0.5f + 0.45f * std::sin(float(t * 0.0015)); }

QElapsedTimer &monotonic()
{
    static QElapsedTimer timer;
    if (!timer.isValid())
        timer.start();
    return timer;
}

} // namespace

// ---------------------------------------------------------------------------------
// Speedometer
// ---------------------------------------------------------------------------------

benchmarkQLabel::benchmarkQLabel(QWidget *parent) : QLabel(parent)
{
    InitBenchmarkResource();
    m_imgDial.load(QStringLiteral(":/images/Tacho.png"));
}

float benchmarkQLabel::NeedleTarget(float tickTime)
{
    // A tick too short to measure counts as a thousandth of a millisecond, so
    // the needle never turns into infinity.
    const float tick = tickTime > 0.0f ? tickTime : 0.001f;
    return 10.0f * std::log(1000.0f / tick + 1.0f) / std::log(1.35f) - 120.0f;
}

void benchmarkQLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QPixmap pix = pixmap();
    if (!pix.isNull())
        painter.drawPixmap(rect(), pix, pix.rect());

    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawImage(QPoint(4, 4), m_imgDial);

    m_fNeedleTarget = NeedleTarget(m_fTickTime);
    m_fNeedleAngle += (m_fNeedleTarget - m_fNeedleAngle) * 0.075f;

    static const float stops[3][3] = {{255, 0, 0}, {255, 255, 0}, {0, 255, 0}};
    const float h = 2.0f * (120.0f + m_fNeedleAngle) / 240.0f;
    float rgb[3];
    for (int c = 0; c < 3; ++c) {
        if (!(h >= 0.0f))
            rgb[c] = stops[0][c];
        else if (h > 1.9999f)
            rgb[c] = 0.0001f * stops[1][c] + 0.9999f * stops[2][c];
        else {
            const int i = int(std::floor(h));
            const float f = h - float(i);
            rgb[c] = (1.0f - f) * stops[i][c] + f * stops[i + 1][c];
        }
    }
    painter.setPen(QPen(QColor(16, 16, 16, 255), 1, Qt::SolidLine));
    painter.setBrush(QBrush(QColor(int(rgb[0]), int(rgb[1]), int(rgb[2]), 255), Qt::SolidPattern));
    painter.translate(m_imgDial.width() / 2 + 4, m_imgDial.height() / 2 + 4);
    painter.rotate(m_fNeedleAngle);
    static const QPoint needle[4] = {QPoint(0, -26), QPoint(-5, 10), QPoint(0, 5), QPoint(5, 10)};
    painter.drawPolygon(needle, 4, Qt::OddEvenFill);
}

QVariant benchmarkTextBrowser::loadResource(int type, const QUrl &name)
{
    // The report names its pictures ":images/..."; they live under ":/images/".
    const QString path = name.toString();
    if (path.startsWith(QLatin1String(":images/")))
        return _QTextBrowser::loadResource(type, QUrl(QStringLiteral("qrc:/") + path.mid(1)));
    return _QTextBrowser::loadResource(type, name);
}

// ---------------------------------------------------------------------------------
// Window
// ---------------------------------------------------------------------------------

HDRBenchmarkWindow::HDRBenchmarkWindow(QWidget *parent) : HDRInfoDialog(parent)
{
    InitBenchmarkResource();
    m_dStartTime = Now();
    setWindowTitle(tr("Benchmark Window Title"));

    auto *column = new QVBoxLayout;
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_pMainLayout->addLayout(column);

    auto *top = new QHBoxLayout;
    column->addLayout(top);
    m_pBenchmarkLabel = new benchmarkQLabel(this);
    m_pBenchmarkLabel->setScaledContents(true);
    m_pBenchmarkLabel->setFixedSize(kSide, kSide);
    top->addWidget(m_pBenchmarkLabel);
    auto *browser = new benchmarkTextBrowser(this);
    browser->setReadOnly(true);
    browser->setFixedSize(400, kSide);
    browser->setContextMenuPolicy(Qt::NoContextMenu);
    GUI::SendPageLinksToDesktop(browser, this);
    m_pReportBrowser = browser;
    top->addWidget(m_pReportBrowser);

    auto *bottom = new QHBoxLayout;
    column->addLayout(bottom);
    m_pExitButton = new QPushButton(tr("Benchmark Exit"), this);
    m_pExitButton->setFixedSize(106, 34);
    m_pExitButton->setToolTip(benchToolTip(tr("tooltip BenchnarkWindow verlassen")));
    bottom->addWidget(m_pExitButton, 0, Qt::AlignRight | Qt::AlignBottom);
    connect(m_pExitButton, &QPushButton::clicked, this, &HDRBenchmarkWindow::exitClicked);

    m_pWorkBuffer = static_cast<unsigned short *>(std::malloc(kWorkSamples * sizeof(unsigned short)));
    m_pDisplayBuffer = static_cast<unsigned int *>(std::malloc(kDisplayWords * sizeof(unsigned int)));
    if (m_pWorkBuffer)
        std::memset(m_pWorkBuffer, 0, kWorkSamples * sizeof(unsigned short));
}

HDRBenchmarkWindow::~HDRBenchmarkWindow()
{
    std::free(m_pWorkBuffer);
    std::free(m_pDisplayBuffer);
}

double HDRBenchmarkWindow::Now() const
{
    if (m_clock)
        return m_clock();
    return double(monotonic().nsecsElapsed()) / 1.0e6;
}

void HDRBenchmarkWindow::SetTally(int phase, float ticks, float summedMs)
{
    m_afPhaseTally[phase][0] = ticks;
    m_afPhaseTally[phase][1] = summedMs;
}

void HDRBenchmarkWindow::showEvent(QShowEvent *event)
{
    if (m_imgTestPicture.isNull()) {
        m_imgTestPicture.load(QStringLiteral(":/images/Benchmark1.png"));
        if (!m_imgTestPicture.isNull())
            m_imgTestPicture = m_imgTestPicture.convertToFormat(QImage::Format_RGB888);
    }
    m_bFinished = false;
    m_bRunning = true;
    m_dStartTime = Now();
    m_dElapsedTime = 0.0;
    std::memset(m_afPhaseTally, 0, sizeof(m_afPhaseTally));
    m_fViewOffset = 0.0f;
    m_fViewOffsetTarget = 0.0f;

    calcView();
    SetText();

    m_fTimerInterval = 1.0f;
    delete m_pTimer;
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &HDRBenchmarkWindow::calcView);
    m_pTimer->start(int(m_fTimerInterval));

    QDialog::showEvent(event);
}

void HDRBenchmarkWindow::done(int r)
{
    delete m_pTimer;
    m_pTimer = nullptr;
    m_bRunning = false;
    QDialog::done(r);
}

void HDRBenchmarkWindow::exitClicked()
{
    if (m_bRunning && !m_bFinished)
        GetBatchHost()->OnlineStatisticCallCounter(QStringLiteral("0582_BenchmarkCancelled"));
    m_pBenchmarkLabel->m_fNeedleTarget = -120.0f;
    m_pBenchmarkLabel->m_fNeedleAngle = -120.0f;
    if (isVisible())
        close();
    else
        done(QDialog::Rejected);
}

void HDRBenchmarkWindow::CloseControlled() { exitClicked(); }

void HDRBenchmarkWindow::SetGeometryToParams(MP_Params *params, qint32 par, float p1, float p2, float p3, float p4,
                                             float p5, float p6, float p7, float p8)
{
    if (!params || par < 0 || par >= MP_PARAM_SLOTS)
        return;
    float *slot = params->p[par];
    slot[0] = p1;
    slot[1] = p2;
    slot[2] = p3;
    slot[3] = p4;
    slot[4] = p5;
    slot[5] = p6;
    slot[6] = p7;
    slot[7] = p8;
}

void HDRBenchmarkWindow::Run(const char *name, MP_Params &params)
{
    if (m_runner) {
        m_runner(name, m_pWorkBuffer, &params);
        return;
    }
    OpenCLManager::getInstance()->executeKernel(name, kSide, kSide, m_pWorkBuffer, m_pWorkBuffer, 6, 6, &params, -1,
                                                0.0f, 0.0f, true, true);
}

void HDRBenchmarkWindow::RunProgramme(MP_Params &params, double t)
{
    auto horizontalBand = [&](int slot) {
        std::memset(params.p[slot], 0, sizeof(params.p[slot]));
        SetGeometryToParams(&params, slot, 1.0f, 0.75f, 0.25f, 1.0f, 1.0f, 1.0f, 0.5f, sweep(t));
    };
    auto verticalBand = [&](int slot) {
        std::memset(params.p[slot], 0, sizeof(params.p[slot]));
        SetGeometryToParams(&params, slot, 1.0f, 0.25f, 0.75f, 1.0f, 1.0f, 1.0f, sweep(t), 0.5f);
    };
    // The usual shape: strength, amount, flat curve, full layer, a band.
    auto plain = [&](const char *name, float strength, float amount, bool vertical) {
        params.p[0][0] = strength;
        params.p[1][0] = amount;
        flatCurve(params, 2);
        layer(params, 3);
        vertical ? verticalBand(4) : horizontalBand(4);
        Run(name, params);
    };

    if (t > 0.0 && t < kPhaseMs) {
        m_fViewOffsetTarget = 0.0f;
        plain("MP_calcPixelDeNoiseLumHD", 0.9f, 0.334f, false);
    } else if (t > kPhaseMs && t < 2 * kPhaseMs) {
        m_fViewOffsetTarget = 512.0f;
        plain("MP_calcPixelDeNoiseFlatten", 1.0f, 1.0f, true);
        plain("MP_calcPixelDeNoiseBanding", 1.0f, 1.0f, true);
    } else if (t > 2 * kPhaseMs && t < 3 * kPhaseMs) {
        m_fViewOffsetTarget = 1024.0f;
        plain("MP_calcPixelColorClouds", 0.5f, 1.0f, false);
    } else if (t > 3 * kPhaseMs && t < 4 * kPhaseMs) {
        m_fViewOffsetTarget = 1536.0f;
        params.p[0][0] = 1.0f;
        flatCurve(params, 1);
        layer(params, 2);
        verticalBand(3);
        Run("MP_calcPixelDeNoiseMedian", params);
    } else if (t > 4 * kPhaseMs && t < kRunMs) {
        m_fViewOffsetTarget = 2048.0f;
        plain("MP_calcPixelDeNoiseColor", 1.0f, 0.5f, false);
        plain("MP_calcPixelDeNoiseLumHD", 0.232f, 0.334f, false);
        plain("MP_calcPixelDeNoiseFlatten", 1.0f, 0.25f, false);
        params.p[0][0] = 0.2f;
        params.p[1][0] = 0.8f;
        layer(params, 2);
        horizontalBand(3);
        Run("MP_calcPixelmanualbwpoint", params);
    } else if (t > kRunMs) {
        const float offset = 2047.0f * (0.5f * std::cos(float((t - kRunMs) * 0.000057)) + 0.5f);
        m_fViewOffsetTarget = offset;
        m_fViewOffset = offset;

        params.p[0][0] = 0.5f;
        params.p[1][0] = 0.5f + 0.05f * std::sin(float(t * 0.00031));
        params.p[2][0] = 0.1f * std::sin(float(t * 0.00043)) + 0.2f + 0.1f;
        params.p[3][0] = 0.5f;
        params.p[3][1] = 0.5f;
        layer(params, 4);
        std::memset(params.p[5], 0, sizeof(params.p[5]));
        Run("MP_calcPixelRotate", params);

        params.p[0][0] = 0.4f;
        params.p[1][0] = 0.9f;
        params.p[2][0] = 0.5f + 0.35f * std::sin(float(t * 0.00051));
        params.p[2][1] = 0.5f + 0.35f * std::cos(float(t * 0.00063));
        flatCurve(params, 3);
        layer(params, 4);
        std::memset(params.p[5], 0, sizeof(params.p[5]));
        Run("MP_calcPixelWarp", params);
    }
}

void HDRBenchmarkWindow::calcView()
{
    // Every engine setting changed here is put back before the tick returns,
    // the kernel timing printout included.
    const float quality = MP_UI_GetCalculationQuality();
    const float sampleRate = MP_UI_GetKernelSampleRate();
    const float exponent = MP_UI_GetKernelExponent();
    const int adaptive = MP_UI_GetAdaptiveLumPerPixelMode();
    const int kernelOutput = MP_UI_GetShowExecuteKernelOutput();
    MP_UI_SetCalculationQuality(0.25f);
    MP_UI_SetKernelSampleRate(0.45f);
    MP_UI_SetKernelExponent(3.5f);
    MP_UI_SetShowExecuteKernelOutput(0);
    MP_UI_SetAdaptiveLumPerPixelMode(0);

    // The view window of the test scene into the work buffer.
    const int x0 = int(m_fViewOffset);
    if (m_pWorkBuffer && m_imgTestPicture.format() == QImage::Format_RGB888 && x0 >= 0
        && x0 + kSide <= m_imgTestPicture.width() && m_imgTestPicture.height() >= kSide) {
        for (int y = 0; y < kSide; ++y) {
            const uchar *src = m_imgTestPicture.constScanLine(y) + size_t(x0) * 3;
            unsigned short *dst = m_pWorkBuffer + size_t(y) * kSide * 3;
            for (int i = 0; i < kSide * 3; ++i)
                dst[i] = static_cast<unsigned short>(src[i] * 256);
        }
    }

    m_dElapsedTime = Now() - m_dStartTime;
    const double t = m_dElapsedTime;
    const bool buffers = m_pWorkBuffer && m_pDisplayBuffer;
    double tickTime = 0.0;
    if (buffers) {
        const double tickStart = Now();
        MP_Params params;
        std::memset(&params, 0, sizeof(params));
        MP_UI_GetLuminanzConvRGB(&params.lumr, &params.lumg, &params.lumb);
        params.lummin = 0.1f;
        params.lummax = 0.9f;
        params.previewscalingfactor = 1.0f;
        params.kernel_exponent = MP_UI_GetKernelExponent();
        params.loopstep = MP_UI_GetLoopstep();
        RunProgramme(params, t);
        tickTime = Now() - tickStart;

        MP_UI_previewColorSimple(m_pWorkBuffer, m_pDisplayBuffer, float(kSide), float(kSide), float(kSide),
                                 float(kSide), 0.0f, 0.0f, 0.0f, float(kSide), float(kSide));
        const QImage view(reinterpret_cast<const uchar *>(m_pDisplayBuffer), kSide, kSide, kSide * 4,
                          QImage::Format_RGB32);
        // A deep copy: the pixmap must not keep reading the display buffer.
        m_pBenchmarkLabel->setPixmap(QPixmap::fromImage(view.copy()));
    }

    // Slide the view window towards its target, at least a pixel a tick.
    float step = float(double((m_fViewOffsetTarget - m_fViewOffset) * 0.005f) * tickTime);
    if (step > 0.0f) {
        step = std::max(step, 1.0f);
        m_fViewOffset = std::min(m_fViewOffsetTarget, m_fViewOffset + step);
    } else if (step < 0.0f) {
        step = std::min(step, -1.0f);
        m_fViewOffset = std::max(m_fViewOffsetTarget, m_fViewOffset + step);
    }

    // A tick without buffers ran nothing and counts nowhere.
    if (buffers) {
        for (int k = 1; k <= 5; ++k) {
            if (t > kPhaseMs * (k - 1) && t < kPhaseMs * k) {
                m_afPhaseTally[k - 1][0] += 1.0f;
                m_afPhaseTally[k - 1][1] = float(double(m_afPhaseTally[k - 1][1]) + tickTime);
            }
        }
    }

    SetText();
    if (buffers)
        m_pBenchmarkLabel->m_fTickTime = float(tickTime);

    MP_UI_SetShowExecuteKernelOutput(kernelOutput);
    MP_UI_SetKernelSampleRate(sampleRate);
    MP_UI_SetKernelExponent(exponent);
    MP_UI_SetCalculationQuality(quality);
    MP_UI_SetAdaptiveLumPerPixelMode(adaptive);
}
