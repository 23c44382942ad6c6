// The benchmark window: runs a fixed, time-driven programme of noise-reduction
// kernels on a 512 x 512 cut of the embedded test scene, shows each result
// with a speedometer of the tick rate, and after 25 seconds rates the machine
// with a score and stars. Everything runs on the GUI thread in the window's
// modal loop, driven by a 1 ms timer.
//
// The clock (milliseconds, monotonic) and the kernel call are seams that
// tests replace. The main window's services (system text, usage counter) are
// reached through the batch host.
#ifndef TAVINOR_UI_BATCH_BENCHMARKWINDOW_H
#define TAVINOR_UI_BATCH_BENCHMARKWINDOW_H

#include "MP_calc.h"
#include "ui/widgets/infodialog.h"

#include <QImage>
#include <QLabel>
#include <QString>

#include <functional>

class QPushButton;
class QTimer;

// The view: the current result stretched over the label, the dial and a
// needle easing towards the rate of the last tick.
class benchmarkQLabel : public QLabel
{
public:
    explicit benchmarkQLabel(QWidget *parent = nullptr);

    // Degrees the needle aims at for a tick of tickTime ms.
    static float NeedleTarget(float tickTime);

    float m_fTickTime = 1000.0f;
    QImage m_imgDial;
    float m_fNeedleTarget = -120.0f;
    float m_fNeedleAngle = -120.0f;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The text browser of the report; resolves the report's ":images/..."
// sources from the embedded pictures.
class benchmarkTextBrowser : public _QTextBrowser
{
public:
    using _QTextBrowser::_QTextBrowser;
    QVariant loadResource(int type, const QUrl &name) override;
};

// The rating shown for a score: stars 1..5 in quarter steps and its text.
struct SBenchmarkRating {
    float fStars;
    const char *szText;
};

class HDRBenchmarkWindow : public HDRInfoDialog
{
    Q_OBJECT

public:
    // Milliseconds from any fixed origin, never stepping back.
    using Clock = std::function<double()>;
    // Runs one kernel in place on the 512 x 512 work buffer.
    using KernelRunner = std::function<void(const char *name, unsigned short *buffer, MP_Params *params)>;

    explicit HDRBenchmarkWindow(QWidget *parent = nullptr);
    ~HDRBenchmarkWindow() override;

    // Leaves the window as the exit button does.
    void CloseControlled();
    // Rebuilds the report from the tallies and the clock.
    void SetText();

    // Pure parts of the report.
    static float PhaseRate(float ticks, float summedMs);
    static float Score(const float tally[5][2]);
    static SBenchmarkRating Rating(float score);
    static const char *UsageEvent(float score);

    // Seams (tests).
    void SetClock(Clock clock) { m_clock = std::move(clock); }
    void SetKernelRunner(KernelRunner runner) { m_runner = std::move(runner); }

    // State, read by tests.
    benchmarkQLabel *Label() const { return m_pBenchmarkLabel; }
    QTextBrowser *ReportBrowser() const { return m_pReportBrowser; }
    const QString &Report() const { return m_strReport; }
    QTimer *Timer() const { return m_pTimer; }
    double ElapsedTime() const { return m_dElapsedTime; }
    float ViewOffset() const { return m_fViewOffset; }
    float ViewOffsetTarget() const { return m_fViewOffsetTarget; }
    float Tally(int phase, int which) const { return m_afPhaseTally[phase][which]; }
    void SetTally(int phase, float ticks, float summedMs);
    void SetElapsedTime(double t) { m_dElapsedTime = t; }
    bool Finished() const { return m_bFinished; }

public slots:
    void exitClicked();
    void done(int r) override;
    void SetGeometryToParams(MP_Params *params, qint32 par, float p1, float p2, float p3, float p4, float p5, float p6,
                             float p7, float p8);
    // One tick.
    void calcView();

protected:
    void showEvent(QShowEvent *event) override;

private:
    double Now() const;
    void RunProgramme(MP_Params &params, double t);
    void Run(const char *name, MP_Params &params);

    benchmarkQLabel *m_pBenchmarkLabel = nullptr;
    QTextBrowser *m_pReportBrowser = nullptr;
    QPushButton *m_pExitButton = nullptr;
    unsigned short *m_pWorkBuffer = nullptr;
    unsigned int *m_pDisplayBuffer = nullptr;
    double m_dStartTime = 0.0;
    double m_dElapsedTime = 0.0;
    QTimer *m_pTimer = nullptr;
    float m_fTimerInterval = 1.0f;
    float m_fViewOffset = 0.0f;
    float m_fViewOffsetTarget = 0.0f;
    QImage m_imgTestPicture;
    QString m_strReport;
    bool m_bFinished = false;
    // Between a show and the end of the dialog.
    bool m_bRunning = false;
    float m_afPhaseTally[5][2] = {};

    Clock m_clock;
    KernelRunner m_runner;
};

#endif
