#include "ui/mainwindow/sequenceplayer.h"

#include "MP_calc.h"
#include "document/exposureseries.h"
#include "ui/mainwindow/sequenceviews.h"
#include "ui/widgets/guihelpers.h"
#include "ui/widgets/hdrslider.h"

#include <QButtonGroup>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

float Clamp(float v, float lo, float hi) { return v < lo ? lo : std::min(v, hi); }

int SeriesCount() { return g_pExposureSeries ? g_pExposureSeries->GetNumExposures() : 0; }

} // namespace

// --- play parameters ----------------------------------------------------------------------------

void SPlayParam::Reset()
{
    *this = SPlayParam();
    fSpeedMin = fSPEED_MIN;
    fSpeedMax = fSPEED_MAX;
    fSpeedDefault = 0.0f;
    eMode = ePM_NONE;
    bImageBlend = false;
    fSpeed = fDirection = fPosRel = fWeightBlend = 0.0f;
    SetDefault();
}

void SPlayParam::SetDefault()
{
    bImageBlend = true;
    fSpeed = fSpeedDefault;
    fWeightBlend = 0.75f;
    SetPlayMode(ePM_PINGPONG);
}

void SPlayParam::SetPlayMode(EPlayMode mode)
{
    eMode = mode;
    switch (mode) {
    case ePM_PINGPONG:
        fDirection = fDirection >= 0.0f ? 1.0f : -1.0f;
        break;
    case ePM_FORWARD:
        fDirection = 1.0f;
        break;
    case ePM_BACKWARD:
        fDirection = -1.0f;
        break;
    default:
        fDirection = 0.0f;
        break;
    }
}

void SPlayParam::Init(int n)
{
    if (n < 2) {
        Reset();
        return;
    }
    const float x = float(n) / 2.5f;
    fSpeedMin = Clamp(0.2f * x, fSPEED_MIN, 1.0f);
    fSpeedMax = Clamp(5.0f * x, 5.0f, fSPEED_MAX);
    fSpeedDefault = Clamp(x, fSpeedMin, fSpeedMax);
    if (fSpeed < 0.2f)
        fSpeed = fSpeedDefault;
    fSpeed = Clamp(fSpeed, fSpeedMin, fSpeedMax);
}

float SPlayParam::SpeedToPercent(float speed) const
{
    const float range = fSpeedMax - fSpeedMin;
    if (!(range > 0.0f))
        return 0.0f;
    return Clamp((Clamp(speed, fSpeedMin, fSpeedMax) - fSpeedMin) / range, 0.0f, 1.0f);
}

float SPlayParam::PercentToSpeed(float percent) const
{
    return Clamp(fSpeedMin + (fSpeedMax - fSpeedMin) * Clamp(percent, 0.0f, 1.0f), fSpeedMin, fSpeedMax);
}

bool SPlayParam::IsDefault() const
{
    return eMode == ePM_PINGPONG && bImageBlend && std::fabs(fSpeed - fSpeedDefault) <= 0.01f * (fSpeedMax - fSpeedMin)
           && std::fabs(fWeightBlend - 0.75f) <= 0.01f;
}

QString SPlayParam::ToString(EPlayMode mode)
{
    switch (mode) {
    case ePM_PINGPONG:
        return QStringLiteral("ePM_PINGPONG");
    case ePM_FORWARD:
        return QStringLiteral("ePM_FORWARD");
    case ePM_BACKWARD:
        return QStringLiteral("ePM_BACKWARD");
    default:
        return QStringLiteral("ePM_NONE");
    }
}

SPlayParam::EPlayMode SPlayParam::FromString(const QString &text)
{
    for (EPlayMode mode : {ePM_PINGPONG, ePM_FORWARD, ePM_BACKWARD})
        if (text == ToString(mode))
            return mode;
    return ePM_NONE;
}

void SPlayParam::Advance(float step, float dt)
{
    float q = fPosRel + fSpeed * step * dt * fDirection;
    if (q > 1.0f) {
        if (eMode == ePM_PINGPONG)
            fDirection = -1.0f;
        else
            q = 0.0f;
    } else if (q < 0.0f) {
        if (eMode == ePM_PINGPONG)
            fDirection = 1.0f;
        else
            q = 1.0f;
    }
    fPosRel = Clamp(q, 0.0f, 1.0f);
}

// --- metric ---------------------------------------------------------------------------------------

void SSequenceMetric::Init(int n)
{
    Reset();
    if (n > 1) {
        fStep = (1.0f / float(n)) * 0.001f;
        uiCount = unsigned(255 * n - 254);
    }
}

bool SSequenceMetric::IsIdxValid(unsigned int i) const { return int(i) < SeriesCount(); }

void SSequenceMetric::SetImageIdx(unsigned int i)
{
    const int last = std::max(0, SeriesCount() - 1);
    uiIdx0 = unsigned(std::clamp(int(i), 0, last));
    uiIdx1 = unsigned(std::clamp(int(i) + 1, 0, last));
}

void SSequenceMetric::Update(float fPosRel)
{
    const int n = SeriesCount();
    if (n < 2 || uiCount == 0)
        return;
    const unsigned v = unsigned(std::clamp<long long>((long long)(fPosRel * float(uiCount)), 0, uiCount));
    const unsigned k = v / 255;
    SetImageIdx(k);
    if (uiIdx0 < uiIdx1) {
        fBlend = float(v - 255 * k) * 0.00390625f;
    } else {
        SetImageIdx(unsigned(n - 2));
        fBlend = 1.0f;
    }
}

// --- player ---------------------------------------------------------------------------------------

CSequencePlayer::CSequencePlayer(QWidget *parent) : GUI::CDialog(parent)
{
    m_PlayParam.Reset();
    m_Metric.Reset();
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSize size = screen ? screen->geometry().size() : QSize(1920, 1080);
    m_iWidth = int(0.8 * size.width());
    m_iHeight = int(0.8 * size.height());
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint
                   | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    setFixedSize(m_iWidth, m_iHeight);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setWindowTitle(tr("Sequence Player"));
    setWindowOpacity(1.0);
    auto tip = [this](const char *key) {
        return QStringLiteral("<H3><p>") + tr(key) + QStringLiteral("</p></H3><p></p>");
    };

    auto *main = new QVBoxLayout(this);
    main->setSpacing(4);
    GUI::AdjustLayout(main);
    main->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    CreateTimer();

    auto spacer = [] { return new QSpacerItem(0, 34, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed); };
    auto makeSlider = [this](const QString &name) {
        auto *slider = new HDRSlider(this, name, tr("-"), tr("+"), QString(), 0, 100, 1, 1, true,
                                     QStringLiteral("stop:0 #3f3f3f, stop:1 #dfdfdf"), true);
        slider->setFixedWidth(136);
        slider->SetValueVisible(false);
        return slider;
    };
    auto *upper = new QHBoxLayout;
    upper->setSpacing(20);
    GUI::AdjustLayout(upper);
    upper->addSpacerItem(spacer());
    m_pBlendButton = new QPushButton(this);
    m_pBlendButton->setFixedSize(34, 34);
    m_pBlendButton->setCheckable(true);
    m_pBlendButton->setIcon(QIcon::fromTheme(QStringLiteral("SequenceEnableBlend")));
    m_pBlendButton->setToolTip(tip(QT_TRANSLATE_NOOP("CSequencePlayer", "tooltip Sequence Player Window Enable Image Blend")));
    upper->addWidget(m_pBlendButton, 0, Qt::AlignCenter);
    upper->addSpacing(GUI::AdjustWidth(34));
    m_pWeightSlider = makeSlider(tr("Gewichtung"));
    m_pWeightSlider->SetCenterValueF(0.75f);
    m_pWeightSlider->setToolTip(tip(QT_TRANSLATE_NOOP("CSequencePlayer", "tooltip Sequence Player Window Weight Blend")));
    upper->addWidget(m_pWeightSlider, 0, Qt::AlignCenter);
    upper->addSpacerItem(spacer());
    main->addLayout(upper);

    m_pImageLabel = new CSequenceImageLabel(this);
    m_pImageLabel->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    main->addWidget(m_pImageLabel);

    auto *play = new QHBoxLayout;
    play->setSpacing(20);
    GUI::AdjustLayout(play);
    play->addSpacerItem(spacer());
    m_pModeGroup = new QButtonGroup(this);
    m_pModeGroup->setExclusive(true);
    const std::pair<const char *, const char *> modes[3] = {
        {"SequenceFlipFlop", QT_TRANSLATE_NOOP("CSequencePlayer", "tooltip Sequence Player Window Mode PingPong")},
        {"SequenceForward", QT_TRANSLATE_NOOP("CSequencePlayer", "tooltip Sequence Player Window Mode Forward")},
        {"SequenceBackward", QT_TRANSLATE_NOOP("CSequencePlayer", "tooltip Sequence Player Window Mode Backward")}};
    for (int i = 0; i < 3; ++i) {
        m_pModeButtons[i] = new QPushButton(this);
        m_pModeButtons[i]->setFixedSize(34, 34);
        m_pModeButtons[i]->setCheckable(true);
        m_pModeButtons[i]->setIcon(QIcon::fromTheme(QString::fromLatin1(modes[i].first)));
        m_pModeButtons[i]->setToolTip(tip(modes[i].second));
        m_pModeGroup->addButton(m_pModeButtons[i], i);
        play->addWidget(m_pModeButtons[i], 0, Qt::AlignLeft);
    }
    play->addSpacing(GUI::AdjustWidth(34));
    m_pPlayButton = new QPushButton(this);
    m_pPlayButton->setFixedSize(68, 34);
    m_pPlayButton->setIcon(QIcon::fromTheme(QStringLiteral("SequencePlay")));
    m_pPlayButton->setToolTip(tip(QT_TRANSLATE_NOOP("CSequencePlayer", "tooltip Sequence Player Window Play Pause")));
    play->addWidget(m_pPlayButton, 0, Qt::AlignCenter);
    play->addSpacing(GUI::AdjustWidth(34));
    m_pSpeedSlider = makeSlider(tr("Geschwindigkeit"));
    m_pSpeedSlider->setToolTip(tip(QT_TRANSLATE_NOOP("CSequencePlayer", "tooltip Sequence Player Window Speed")));
    play->addWidget(m_pSpeedSlider, 0, Qt::AlignCenter);
    play->addSpacerItem(spacer());
    main->addLayout(play);

    m_pTimelineLabel = new CSequenceTimelineLabel(this);
    m_pTimelineLabel->setFixedHeight(m_iHeight / 16);
    m_pTimelineLabel->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    main->addWidget(m_pTimelineLabel);
    connect(this, &CSequencePlayer::SigUpdateTimeline, m_pTimelineLabel, &CSequenceTimelineLabel::OnUpdateTimeline);
    connect(m_pTimelineLabel, &CSequenceTimelineLabel::SigShowFileName, m_pImageLabel,
            &CSequenceImageLabel::OnShowFileName);
    connect(m_pTimelineLabel, &CSequenceTimelineLabel::SigSequencePosRel, this, &CSequencePlayer::OnSequencePosRel);

    main->addSpacing(GUI::AdjustHeight(17));
    auto *page = new QHBoxLayout;
    page->setSpacing(20);
    GUI::AdjustLayout(page);
    m_pDefaultButton = new QPushButton(this);
    m_pDefaultButton->setFixedSize(106, 34);
    m_pDefaultButton->setIcon(QIcon::fromTheme(QStringLiteral("SetDefault")));
    m_pDefaultButton->setToolTip(tip(QT_TRANSLATE_NOOP("CSequencePlayer", "tooltip Sequence Player Window Defaults")));
    page->addWidget(m_pDefaultButton, 0, Qt::AlignLeft);
    m_pCloseButton = new QPushButton(tr("Schließen"), this);
    m_pCloseButton->setFixedSize(106, 34);
    m_pCloseButton->setToolTip(tip(QT_TRANSLATE_NOOP("CSequencePlayer", "tooltip Sequence Player Window Close")));
    page->addWidget(m_pCloseButton, 0, Qt::AlignRight);
    main->addLayout(page);

    connect(m_pBlendButton, &QPushButton::toggled, this, &CSequencePlayer::OnEnableImageBlend);
    connect(m_pWeightSlider, &HDRSlider::valueUpdated, this, &CSequencePlayer::OnWeightBlendUpdated);
    connect(m_pModeGroup, &QButtonGroup::idPressed, this, &CSequencePlayer::OnModeChanged);
    connect(m_pPlayButton, &QPushButton::clicked, this, &CSequencePlayer::OnPlay);
    connect(m_pSpeedSlider, &HDRSlider::valueUpdated, this, &CSequencePlayer::OnSpeedUpdated, Qt::DirectConnection);
    connect(m_pDefaultButton, &QPushButton::clicked, this, &CSequencePlayer::OnDefault);
    connect(m_pCloseButton, &QPushButton::clicked, this, &CSequencePlayer::OnFinish);
    Clear();
}

void CSequencePlayer::Clear()
{
    m_PlayParam.Reset();
    Reset();
}

void CSequencePlayer::Reset()
{
    m_bPlay = false;
    m_fRedrawTime = 0.0f;
    m_Metric.Reset();
}

bool CSequencePlayer::IsEnabled() const { return SeriesCount() > 1; }

void CSequencePlayer::InitSequence()
{
    const int n = SeriesCount();
    if (n <= 1)
        return;
    m_PlayParam.Init(n);
    m_pSpeedSlider->SetCenterValueF(m_PlayParam.SpeedToPercent(m_PlayParam.fSpeedDefault));
    m_Metric.Init(n);
    Update(true, true);
    emit SigUpdateTimeline();
}

void CSequencePlayer::Update(bool bControls, bool bImage)
{
    m_Metric.Update(m_PlayParam.fPosRel);
    if (bImage)
        m_pImageLabel->Update();
    m_pTimelineLabel->Update();
    if (bControls)
        UpdateControls();
}

void CSequencePlayer::UpdateControls()
{
    m_pBlendButton->setChecked(m_PlayParam.bImageBlend);
    m_pWeightSlider->SetValueF(m_PlayParam.fWeightBlend);
    for (int i = 0; i < 3; ++i) {
        const QSignalBlocker blocker(m_pModeButtons[i]);
        m_pModeButtons[i]->setChecked(int(m_PlayParam.eMode) == i);
    }
    m_pSpeedSlider->SetValueF(m_PlayParam.SpeedToPercent(m_PlayParam.fSpeed));
    m_pDefaultButton->setEnabled(!m_PlayParam.IsDefault());
}

void CSequencePlayer::CreateTimer()
{
    m_pTimer = new QTimer(this);
    m_pTimer->setSingleShot(false);
    connect(m_pTimer, &QTimer::timeout, this, &CSequencePlayer::OnTimer);
    m_dLastTime = 0.0;
}

void CSequencePlayer::StartTimer()
{
    m_dLastTime = MP_UI_GetActualTime();
    m_pTimer->start(10);
}

void CSequencePlayer::StopTimer() { m_pTimer->stop(); }

bool CSequencePlayer::Tick(float dt)
{
    if (m_bPlay && !m_pTimelineLabel->m_bDragging)
        m_PlayParam.Advance(m_Metric.fStep, dt);
    m_fRedrawTime += dt;
    if (m_fRedrawTime >= kRedrawInterval) {
        m_fRedrawTime = std::max(m_fRedrawTime - kRedrawInterval, 0.0f);
        return true;
    }
    return false;
}

void CSequencePlayer::OnTimer()
{
    if (!isVisible())
        return;
    const float dt = float(MP_UI_CalcTimeDifference(m_dLastTime));
    m_dLastTime = MP_UI_GetActualTime();
    Update(false, Tick(dt));
}

void CSequencePlayer::OnPlay()
{
    m_bPlay = !m_bPlay;
    if (m_bPlay)
        m_dLastTime = MP_UI_GetActualTime();
    Update(true, true);
}

void CSequencePlayer::OnEnableImageBlend(bool on)
{
    m_PlayParam.bImageBlend = on;
    Update(true, true);
    emit SigUpdateTimeline();
}

void CSequencePlayer::OnWeightBlendUpdated()
{
    m_PlayParam.fWeightBlend = m_pWeightSlider->GetValueFloat();
    Update(true, true);
}

void CSequencePlayer::OnModeChanged(int id)
{
    static const SPlayParam::EPlayMode modes[3] = {SPlayParam::ePM_PINGPONG, SPlayParam::ePM_FORWARD,
                                                   SPlayParam::ePM_BACKWARD};
    if (id >= 0 && id < 3)
        m_PlayParam.SetPlayMode(modes[id]);
    Update(true, true);
}

void CSequencePlayer::OnSpeedUpdated()
{
    m_PlayParam.fSpeed = m_PlayParam.PercentToSpeed(m_pSpeedSlider->GetValueFloat());
    Update(true, true);
}

void CSequencePlayer::OnDefault()
{
    m_PlayParam.SetDefault();
    Update(true, true);
}

void CSequencePlayer::OnSequencePosRel(float r)
{
    if (m_Metric.IsValid())
        m_PlayParam.fPosRel = Clamp(r, 0.0f, 1.0f);
}

void CSequencePlayer::showEvent(QShowEvent *event)
{
    Reset();
    InitSequence();
    Update(true, true);
    StartTimer();
    setFocus(Qt::OtherFocusReason);
    GUI::CDialog::showEvent(event);
}

void CSequencePlayer::hideEvent(QHideEvent *event)
{
    StopTimer();
    GUI::CDialog::hideEvent(event);
}
