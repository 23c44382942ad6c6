#include "ui/raw/rawmodulepreview.h"

#include "core/enginelock.h"
#include "core/progressservices.h"
#include "core/threadhandoff.h"
#include "core/textmarkers.h"
#include "document/exposureseries.h"
#include "ui/raw/rawmodule.h"
#include "ui/raw/rawmodulepanel.h"
#include "ui/widgets/guihelpers.h"
#include "ui/widgets/helpermath.h"
#include "ui/widgets/widgetlog.h"

#include "MP_calc.h"
#include "MP_convert.h"
#include "MP_zoom.h"

#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QSignalMapper>
#include <QTimer>
#include <QVBoxLayout>

#include <atomic>
#include <cmath>

namespace {

void SeriesChain(CExposureSeries *series, const MP_RAWADJUST_DATA &values, unsigned width, unsigned height,
                 unsigned short *source, unsigned short *target)
{
    series->CalcRAWAdjustOnBuffer(values, width, height, source, target, -1, 0.0f, 1.0f, 1.0f);
}

std::atomic<RawModuleChain> g_Chain{&SeriesChain};

const CExposure *ExposureAt(unsigned int idx)
{
    const CExposureSeries *series = g_pExposureSeries;
    if (!series || idx >= series->m_vecExposures.size())
        return nullptr;
    return series->m_vecExposures[idx];
}

} // namespace

void SetRawModuleChain(RawModuleChain chain) { g_Chain = chain ? chain : &SeriesChain; }

// --- worker ----------------------------------------------------------------------------

CRawModuleCalcThread::CRawModuleCalcThread(QObject *parent, const SRawModuleCalcThreadParam &param)
    : QThread(parent), m_Param(param), m_pSeries(g_pExposureSeries)
{
}

void CRawModuleCalcThread::run()
{
    const ThreadHandOff::FinishMark end(this);
    CEngineLocker lock;
    const SRawModuleImageParam &source = m_Param.source;
    const SRawModuleImageParam &calc = m_Param.calc;
    if (!m_pSeries || !m_Param.IsValid() || source.size != calc.size)
        return;
    g_Chain.load()(m_pSeries, m_Param.values, unsigned(source.size.width()), unsigned(source.size.height()),
                   source.pData, calc.pData);
    m_bComputed = true;
}

// --- the common label ---------------------------------------------------------------------

Helper::CGrowingBuffer<unsigned int> CRawModuleLabel::g_uiBitmapBuffer;
CRawModuleCalcThread *CRawModuleLabel::g_pCalcThread = nullptr;

CRawModuleLabel::CRawModuleLabel(QWidget *parent, bool small) : GUI::CBaseLabel(parent), bSmall(small)
{
    Init();
    pDelayTimer = new QTimer(this);
    pDelayTimer->setSingleShot(true);
    pDelayTimer->setInterval(0);
    pProgressTimer = new QTimer(this);
    pProgressTimer->setSingleShot(true);
    pProgressTimer->setInterval(100);
    connect(pProgressTimer, &QTimer::timeout, this, &CRawModuleLabel::OnProgressTimeout);
}

void CRawModuleLabel::Init()
{
    bNeedsCalc = false;
    bCalculating = false;
    bShowProgress = false;
    iProgressStep = 0;
    iShownImage = 0;
    sourceImage.Clr();
    calcImage.Clr();
}

void CRawModuleLabel::SetNeedsCalc(bool bNeeds)
{
    bNeedsCalc = bNeeds;
    bShowProgress = false;
    if (bNeeds) {
        iProgressStep = 0;
        pDelayTimer->start();
        pProgressTimer->start();
    }
    update();
}

void CRawModuleLabel::StartCalc(unsigned int uiSourceIdx, const SRawModuleData &data)
{
    if (g_pCalcThread)
        return;
    const CExposure *exposure = ExposureAt(uiSourceIdx);
    if (!exposure)
        return;
    const bool preview = bSmall;
    unsigned short *picture = preview ? exposure->m_pusPreviewBuffer : exposure->m_pusBuffer;
    const int pw = preview ? exposure->m_iPreviewWidth : exposure->m_iWidth;
    const int ph = preview ? exposure->m_iPreviewHeight : exposure->m_iHeight;
    if (!picture || pw <= 0 || ph <= 0)
        return;
    unsigned w = unsigned(pw), h = unsigned(ph);
    if (preview)
        CExposureSeries::CalcRAWAdjustMinimumSize(unsigned(pw), unsigned(ph), &w, &h);

    unsigned short *buffer = GetCalcBuffer()->Get(size_t(w) * size_t(h) * 3);
    if (!buffer) {
        // The old picture stays; nothing waits for a computation that cannot run.
        GUI::LogLine(QStringLiteral("CRawModuleLabel::StartCalc() -> Not enough memory for %1 x %2.").arg(w).arg(h));
        sourceImage.Clr();
        calcImage.Clr();
        SetNeedsCalc(false);
        return;
    }
    const QSize size{int(w), int(h)};
    if (preview) {
        {
            CEngineLocker lock;
            MP_MT_zoomPreviewPicture(picture, buffer, float(w), float(h), float(w), float(pw), float(ph), 0.0f, 0.0f,
                                     float(pw), float(ph));
        }
        sourceImage = SRawModuleImageParam(buffer, size);
    } else {
        sourceImage = SRawModuleImageParam(picture, size);
    }
    calcImage = SRawModuleImageParam(buffer, size);
    StartCalcThread(SRawModuleCalcThreadParam(sourceImage, calcImage, data));
}

void CRawModuleLabel::StartCalcThread(const SRawModuleCalcThreadParam &param)
{
    if (g_pCalcThread || !g_pRawModule || !g_pRawModule->DisableControls(nullptr))
        return;
    bCalculating = true;
    MP_UI_ResetGlobalCalculationProgress();
    g_pCalcThread = new CRawModuleCalcThread(this, param);
    connect(g_pCalcThread, &QThread::finished, this, &CRawModuleLabel::OnCalcFinished);
    g_pCalcThread->start(QThread::InheritPriority);
}

void CRawModuleLabel::OnCalcFinished()
{
    CRawModuleCalcThread *thread = g_pCalcThread;
    bool computed = false;
    if (thread) {
        ThreadHandOff::join(thread);
        computed = thread->HasComputed();
        g_pCalcThread = nullptr;
        thread->deleteLater();
    }
    SetNeedsCalc(false);
    bCalculating = false;
    if (computed)
        ShowCalcImage();
    else
        GUI::LogLine(QStringLiteral("CRawModuleLabel::OnCalcFinished() -> Nothing computed; the picture stays."));
    if (g_pRawModule)
        g_pRawModule->EnableControls();
    emit SigUpdate(4);
}

void CRawModuleLabel::ShowImageBuffer(const SRawModuleImageParam &image)
{
    if (!image.IsValid())
        return;
    const int w = image.size.width(), h = image.size.height();
    unsigned int *pixels = g_uiBitmapBuffer.Get(size_t(w) * size_t(h));
    if (!pixels) {
        GUI::LogLine(QStringLiteral("CRawModuleLabel::ShowImageBuffer() -> Not enough memory for %1 x %2.").arg(w).arg(h));
        return;
    }
    {
        CEngineLocker lock;
        MP_UI_ConvertRGB48toARGB8888(w, h, image.pData, pixels);
    }
    const QImage picture(reinterpret_cast<const uchar *>(pixels), w, h, qsizetype(w) * 4, QImage::Format_ARGB32);
    setPixmap(QPixmap::fromImage(picture));
    SpecialUpdate(image);
}

void CRawModuleLabel::ShowCalcImage()
{
    if (bNeedsCalc || bCalculating)
        return;
    ShowImageBuffer(calcImage);
    iShownImage = 2;
}

void CRawModuleLabel::ShowSourceImage()
{
    ShowImageBuffer(sourceImage);
    iShownImage = 1;
}

void CRawModuleLabel::OnProgressTimeout()
{
    if (!bNeedsCalc)
        return;
    if (!pDelayTimer->isActive()) {
        bShowProgress = true;
        iProgressStep = Helper::MathLoop(iProgressStep - 1, 0, 15);
    }
    pProgressTimer->start();
    repaint();
}

void CRawModuleLabel::paintEvent(QPaintEvent *)
{
    if (!bShowProgress)
        return;
    const int ring = bSmall ? 24 : 40;
    const int dot = bSmall ? 3 : 5;
    const QRect contents = contentsRect();
    if (std::min(contents.width(), contents.height()) / 2 < ring + dot)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre = QRectF(contents).center();
    painter.setPen(QPen(QColor(0x50, 0x50, 0x50)));
    for (int i = 0; i < 16; ++i) {
        const double a = i * 22.5 * M_PI / 180.0;
        painter.setBrush(i == iProgressStep ? Qt::white : Qt::black);
        painter.drawEllipse(QPointF(centre.x() + ring * std::cos(a), centre.y() - ring * std::sin(a)), dot, dot);
    }
    if (bSmall || !bCalculating || ring <= 10)
        return;
    const int r = ring - 10;
    const int cx = contents.x() + contents.width() / 2, cy = contents.y() + contents.height() / 2;
    const QRect outer(cx - r, cy - r, 2 * r + 2, 2 * r + 2);
    const QRect inner(cx - r + 6, cy - r + 6, 2 * r - 10, 2 * r - 10);
    QPainterPath clip;
    clip.addRect(outer);
    QPainterPath hole;
    hole.addEllipse(inner);
    painter.save();
    painter.setClipPath(clip.subtracted(hole));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawEllipse(outer);
    const int degrees = int(MP_UI_GetGlobalCalculationProgress() * 360.0f);
    if (degrees > 1) {
        painter.setBrush(Qt::white);
        painter.drawPie(outer, 90 * 16, -degrees * 16);
    }
    painter.restore();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0x50, 0x50, 0x50), 2));
    painter.drawEllipse(outer);
    painter.drawEllipse(inner);
}

// --- thumbnails ----------------------------------------------------------------------------

Helper::CGrowingBuffer<unsigned short> CRawModuleExposureLabel::g_usImageBuffer;

CRawModuleExposureLabel::CRawModuleExposureLabel(CRawModuleExposure *exposure)
    : CRawModuleLabel(exposure, true), pExposure(exposure)
{
    setFixedSize(160, 120);
}

void CRawModuleExposureLabel::Init()
{
    setPixmap(QPixmap());
    CRawModuleLabel::Init();
}

void CRawModuleExposureLabel::Exit() { setPixmap(QPixmap()); }

void CRawModuleExposureLabel::Update(bool bCalc, const SRawModuleData &data)
{
    if (bCalc)
        SetNeedsCalc(true);
    else if (!NeedsCalc()) {
        update();
        return;
    }
    if (visibleRegion().isEmpty())
        return;
    StartCalc(pExposure->uiSourceIdx, data);
}

void CRawModuleExposureLabel::paintEvent(QPaintEvent *event)
{
    {
        QPainter painter(this);
        const QRect contents = contentsRect();
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(contents, BackgroundColor());
        const QPixmap shown = pixmap();
        if (!shown.isNull()) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            const QSize fitted = Helper::MathAdjustAspect(contents.size(), shown.size());
            const int dx = std::max(0, Helper::MathRound(float(contents.width() - fitted.width()) / 2.0f));
            const int dy = std::max(0, Helper::MathRound(float(contents.height() - fitted.height()) / 2.0f));
            painter.drawPixmap(QRect(contents.topLeft() + QPoint(dx, dy), fitted), shown);
        }
        if (pExposure->bSelected) {
            bool ok = false;
            const uint rgb =
                ProgressServices::get().replaceStyleSheetCodes(QStringLiteral("STYLE_SELECTCOLOR")).trimmed().toUInt(&ok, 16);
            if (ok) {
                const QColor shadow(0x2E, 0x2E, 0x2E), select{QRgb(rgb)};
                painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
                for (int i = 0; i < 4; ++i)
                    GUI::DrawRectangle(painter, contents.adjusted(i, i, -i, -i), i == 0 || i == 3 ? shadow : select);
            }
        }
    }
    CRawModuleLabel::paintEvent(event);
}

CRawModuleExposure::CRawModuleExposure(CRawModuleExposureSeries *series) : QGroupBox(series), pSeries(series)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(4);
    pLabel = new CRawModuleExposureLabel(this);
    pMasterLabel = new QLabel(tr("Masterbild"), this);
    layout->addWidget(pLabel, 0, Qt::AlignHCenter);
    layout->addWidget(pMasterLabel, 0, Qt::AlignLeft);
    if (g_pRawModule)
        connect(pLabel, &CRawModuleLabel::SigUpdate, g_pRawModule, &CRawModule::OnUpdate);
    setStyleSheet(QStringLiteral("QGroupBox { margin-top: 8px; }"));
    Init();
}

void CRawModuleExposure::Init()
{
    Exit();
    bSelected = false;
    bMaster = false;
    uiSourceIdx = unsigned(-1);
    pLabel->Init();
    pMasterLabel->hide();
    setTitle(QLatin1String(Helper::pcEMPTY));
}

void CRawModuleExposure::Exit() { pLabel->Exit(); }

void CRawModuleExposure::Select(bool selected)
{
    bSelected = selected;
    pLabel->update();
}

bool CRawModuleExposure::NeedsCalc() const { return pLabel->NeedsCalc(); }

void CRawModuleExposure::Update(bool bCalc, const SRawModuleData &data) { pLabel->Update(bCalc, data); }

void CRawModuleExposure::UpdateTitle()
{
    const CExposure *exposure = ExposureAt(uiSourceIdx);
    if (!exposure)
        return;
    const QString name = exposure->m_strFileName;
    setTitle(GUI::TruncateString(name, QStringLiteral("..."), font(), width()));
    setToolTip(RawModuleToolTip(name.toHtmlEscaped()));
}

void CRawModuleExposure::mousePressEvent(QMouseEvent *event)
{
    if (GUI::IsActionButton(event->button()))
        emit SigClicked();
    QGroupBox::mousePressEvent(event);
}

void CRawModuleExposure::resizeEvent(QResizeEvent *event)
{
    UpdateTitle();
    QGroupBox::resizeEvent(event);
}

void CRawModuleExposure::showEvent(QShowEvent *event)
{
    pMasterLabel->setVisible(bMaster);
    UpdateTitle();
    QGroupBox::showEvent(event);
}

// --- the column --------------------------------------------------------------------------------

CRawModuleExposureSeries::CRawModuleExposureSeries(QWidget *parent) : QScrollArea(parent)
{
    setFixedWidth(222);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &CRawModuleExposureSeries::OnSliderValueChanged);
    auto *inner = new QWidget;
    pLayout = new QVBoxLayout(inner);
    GUI::AdjustLayout(pLayout);
    pLayout->setSizeConstraint(QLayout::SetFixedSize);
    setWidget(inner);
    pSignalMapper = new QSignalMapper(this);
    connect(pSignalMapper, &QSignalMapper::mappedInt, this, &CRawModuleExposureSeries::OnExposureClicked);
}

void CRawModuleExposureSeries::Init()
{
    Exit();
    const CExposureSeries *series = g_pExposureSeries;
    if (series) {
        for (size_t i = 0; i < series->m_vecExposures.size(); ++i) {
            const CExposure *e = series->m_vecExposures[i];
            if (!e || e->m_bSynthetic)
                continue;
            auto *entry = new CRawModuleExposure(this);
            entry->SetSourceIdx(unsigned(i));
            entry->SetMaster(e->m_bMaster);
            pLayout->addWidget(entry);
            vExposures.append(entry);
        }
    }
    for (int i = 0; i < vExposures.size(); ++i) {
        connect(vExposures[i], &CRawModuleExposure::SigClicked, pSignalMapper, qOverload<>(&QSignalMapper::map));
        pSignalMapper->setMapping(vExposures[i], i);
        if (vExposures[i]->bMaster)
            vExposures[i]->Select(true);
    }
    setVisible(vExposures.size() > 1);
}

void CRawModuleExposureSeries::Exit()
{
    while (!vExposures.isEmpty()) {
        CRawModuleExposure *entry = vExposures.front();
        pSignalMapper->removeMappings(entry);
        pLayout->removeWidget(entry);
        vExposures.remove(0);
        delete entry;
    }
}

int CRawModuleExposureSeries::GetNumNeedsCalc() const
{
    int n = 0;
    for (const CRawModuleExposure *e : vExposures)
        n += e->NeedsCalc() ? 1 : 0;
    return n;
}

int CRawModuleExposureSeries::GetSelectedExposureIdx() const
{
    for (int i = 0; i < vExposures.size(); ++i)
        if (vExposures[i]->bSelected)
            return i;
    return -1;
}

int CRawModuleExposureSeries::GetSelectedExposureSourceIdx() const
{
    const int i = GetSelectedExposureIdx();
    return i < 0 ? -1 : int(vExposures[i]->uiSourceIdx);
}

void CRawModuleExposureSeries::SelectExposure(int iIdx)
{
    if (iIdx < 0 || iIdx >= vExposures.size())
        return;
    DeselectAll();
    vExposures[iIdx]->Select(true);
}

void CRawModuleExposureSeries::DeselectAll()
{
    for (CRawModuleExposure *e : vExposures)
        e->Select(false);
}

void CRawModuleExposureSeries::Update(bool bCalc, const SRawModuleData &data)
{
    if (!isVisible())
        return;
    for (CRawModuleExposure *e : vExposures)
        e->Update(bCalc, data);
}

void CRawModuleExposureSeries::AdjustScrollAera()
{
    const int selected = GetSelectedExposureIdx();
    if (selected < 0) {
        verticalScrollBar()->setValue(verticalScrollBar()->minimum());
        return;
    }
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    ensureWidgetVisible(vExposures[selected], 50, 50);
}

void CRawModuleExposureSeries::OnExposureClicked(int iIdx)
{
    SelectExposure(iIdx);
    emit SigUpdate(5);
}

void CRawModuleExposureSeries::OnSliderValueChanged(int)
{
    if (GetNumNeedsCalc() > 0)
        emit SigUpdate(4);
}

void CRawModuleExposureSeries::showEvent(QShowEvent *event)
{
    AdjustScrollAera();
    QScrollArea::showEvent(event);
}
