// The sequence player: plays the images of the current series as an
// animation. A play position 0..1 moves over the series; the frame shows the
// image at that position (blended from its neighbours by default) and a
// film strip below shows the whole series with a line at the position.
#ifndef TAVINOR_UI_MAINWINDOW_SEQUENCEPLAYER_H
#define TAVINOR_UI_MAINWINDOW_SEQUENCEPLAYER_H

#include "ui/widgets/dialogbase.h"

#include <QString>

class CSequenceImageLabel;
class CSequenceTimelineLabel;
class HDRSlider;
class QButtonGroup;
class QPushButton;
class QTimer;

struct SPlayParam {
    enum EPlayMode : qint32 { ePM_PINGPONG = 0, ePM_FORWARD = 1, ePM_BACKWARD = 2, ePM_NONE = 3 };
    static constexpr float fSPEED_MIN = 0.2f;
    static constexpr float fSPEED_MAX = 500.0f;

    EPlayMode eMode = ePM_PINGPONG;
    bool bImageBlend = true;
    float fSpeed = 0.0f;
    float fDirection = 1.0f;
    float fPosRel = 0.0f;
    float fWeightBlend = 0.75f;
    float fSpeedMin = fSPEED_MIN;
    float fSpeedMax = fSPEED_MAX;
    float fSpeedDefault = 0.0f;

    void Reset();
    void SetDefault();
    void SetPlayMode(EPlayMode mode);
    void Init(int n);
    float SpeedToPercent(float speed) const;
    float PercentToSpeed(float percent) const;
    bool IsDefault() const;
    static QString ToString(EPlayMode mode);
    static EPlayMode FromString(const QString &text);
    // Advances the position by dt milliseconds of play (turning round or
    // wrapping at the ends by the mode).
    void Advance(float step, float dt);
};

struct SSequenceMetric {
    unsigned int uiIdx0 = 0;
    unsigned int uiIdx1 = 0;
    float fBlend = 0.0f;
    float fStep = 0.0f;
    unsigned int uiCount = 0;

    void Reset() { *this = SSequenceMetric(); }
    void Init(int n);
    bool IsIdxValid(unsigned int i) const;
    bool IsValid() const { return uiIdx0 < uiIdx1 && IsIdxValid(uiIdx0) && IsIdxValid(uiIdx1); }
    void SetImageIdx(unsigned int i);
    void Update(float fPosRel);
};

class CSequencePlayer : public GUI::CDialog
{
    Q_OBJECT

public:
    static constexpr float kRedrawInterval = 50.0f;

    explicit CSequencePlayer(QWidget *parent = nullptr);

    void Clear();
    void Reset();
    bool IsEnabled() const;
    void InitSequence();
    void Update(bool bControls, bool bImage);
    void UpdateControls();
    void CreateTimer();
    void StartTimer();
    void StopTimer();
    // One tick of dt milliseconds: the position moves while playing (not
    // while the strip is dragged); true when the frame is due again.
    bool Tick(float dt);

    int m_iWidth = 0;
    int m_iHeight = 0;
    bool m_bPlay = false;
    double m_dLastTime = 0.0;
    float m_fRedrawTime = 0.0f;
    SPlayParam m_PlayParam;
    SSequenceMetric m_Metric;
    QTimer *m_pTimer = nullptr;
    CSequenceImageLabel *m_pImageLabel = nullptr;
    CSequenceTimelineLabel *m_pTimelineLabel = nullptr;
    QButtonGroup *m_pModeGroup = nullptr;
    QPushButton *m_pBlendButton = nullptr;
    QPushButton *m_pPlayButton = nullptr;
    QPushButton *m_pDefaultButton = nullptr;
    QPushButton *m_pCloseButton = nullptr;
    QPushButton *m_pModeButtons[3] = {};
    HDRSlider *m_pWeightSlider = nullptr;
    HDRSlider *m_pSpeedSlider = nullptr;

signals:
    void SigUpdateTimeline();

public slots:
    void OnTimer();
    void OnDefault();
    void OnFinish() { accept(); }
    void OnPlay();
    void OnEnableImageBlend(bool on);
    void OnWeightBlendUpdated();
    void OnModeChanged(int id);
    void OnSpeedUpdated();
    void OnSequencePosRel(float r);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
};

#endif
