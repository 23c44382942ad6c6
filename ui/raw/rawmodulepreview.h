// The live previews of the RAW adjustment window: what the large preview
// and every thumbnail share (CRawModuleLabel: the wish for a computation,
// the choice of buffers, the worker thread, the result shown as a pixmap and
// the turning progress display), the worker thread itself, and the column of
// exposure thumbnails.
//
// One computation runs at a time (g_pCalcThread). It starts only when the
// window can enter its busy state, which keeps every user input of the
// application away until it has finished, so neither the values nor the
// document change under the worker. The worker holds the engine lock for
// the whole chain and works on its own copy of the values and on the series
// it was started for. Each finished computation asks the window to update
// again, which starts the next waiting preview: the large one first, then
// the visible thumbnails in column order.
//
// Result and conversion buffers are shared and only grow; sizes are formed
// in 64 bits and a buffer that cannot grow leaves its preview idle with the
// picture it had.
#ifndef TAVINOR_UI_RAW_RAWMODULEPREVIEW_H
#define TAVINOR_UI_RAW_RAWMODULEPREVIEW_H

#include "document/rawmoduledata.h"
#include "ui/widgets/baselabel.h"
#include "ui/widgets/growingbuffer.h"

#include <QGroupBox>
#include <QScrollArea>
#include <QSize>
#include <QThread>
#include <QVarLengthArray>

class CExposureSeries;
class QLabel;
class QSignalMapper;
class QTimer;
class QVBoxLayout;

// One 16-bit RGB picture in memory (not owned).
struct SRawModuleImageParam {
    SRawModuleImageParam() = default;
    SRawModuleImageParam(unsigned short *data, const QSize &s) : pData(data), size(s) {}
    void Clr()
    {
        pData = nullptr;
        size = QSize(0, 0);
    }
    bool IsValid() const { return pData && size.width() > 0 && size.height() > 0; }

    unsigned short *pData = nullptr;
    QSize size{0, 0};
};

struct SRawModuleCalcThreadParam {
    SRawModuleCalcThreadParam() = default;
    SRawModuleCalcThreadParam(const SRawModuleImageParam &s, const SRawModuleImageParam &c, const SRawModuleData &v)
        : source(s), calc(c), values(v)
    {
    }
    bool IsValid() const { return source.IsValid() && calc.IsValid(); }

    SRawModuleImageParam source;
    SRawModuleImageParam calc;
    SRawModuleData values;
};

// The RAW adjustment chain the worker runs on one buffer: the source copied
// into the target, then the chain on the target. Tests put their own in.
using RawModuleChain = void (*)(CExposureSeries *series, const MP_RAWADJUST_DATA &values, unsigned width,
                                unsigned height, unsigned short *source, unsigned short *target);
// Null restores the series' own chain.
void SetRawModuleChain(RawModuleChain chain);

class CRawModuleCalcThread : public QThread
{
public:
    // The series is the current one when the computation starts.
    CRawModuleCalcThread(QObject *parent, const SRawModuleCalcThreadParam &param);

    // True once run() has computed the result (false when it found nothing to do).
    bool HasComputed() const { return m_bComputed; }

protected:
    void run() override;

private:
    SRawModuleCalcThreadParam m_Param;
    CExposureSeries *m_pSeries = nullptr;
    bool m_bComputed = false;
};

class CRawModuleLabel : public GUI::CBaseLabel
{
    Q_OBJECT

public:
    CRawModuleLabel(QWidget *parent, bool small);

    void Init();
    bool NeedsCalc() const { return bNeedsCalc; }
    void SetNeedsCalc(bool bNeeds);
    // Picks source and result for the exposure at uiSourceIdx of the
    // current series and starts the worker.
    void StartCalc(unsigned int uiSourceIdx, const SRawModuleData &data);
    void StartCalcThread(const SRawModuleCalcThreadParam &param);
    // The picture into the label's pixmap (then SpecialUpdate).
    void ShowImageBuffer(const SRawModuleImageParam &image);
    void ShowCalcImage();
    void ShowSourceImage();

    virtual Helper::CGrowingBuffer<unsigned short> *GetCalcBuffer() = 0;
    virtual void SpecialUpdate(const SRawModuleImageParam &image) = 0;

    const bool bSmall;
    bool bNeedsCalc = false;
    bool bCalculating = false;
    bool bShowProgress = false;
    int iProgressStep = 0;
    int iShownImage = 0;
    SRawModuleImageParam sourceImage;
    SRawModuleImageParam calcImage;
    QTimer *pDelayTimer = nullptr;
    QTimer *pProgressTimer = nullptr;

    static Helper::CGrowingBuffer<unsigned int> g_uiBitmapBuffer;
    static CRawModuleCalcThread *g_pCalcThread;

signals:
    void SigUpdate(quint32 uiUpdateFlags);

public slots:
    void OnProgressTimeout();
    void OnCalcFinished();

protected:
    void paintEvent(QPaintEvent *event) override;
};

class CRawModuleExposure;

class CRawModuleExposureLabel : public CRawModuleLabel
{
    Q_OBJECT

public:
    explicit CRawModuleExposureLabel(CRawModuleExposure *pExposure);

    void Init();
    void Exit();
    void Update(bool bCalc, const SRawModuleData &data);
    Helper::CGrowingBuffer<unsigned short> *GetCalcBuffer() override { return &g_usImageBuffer; }
    void SpecialUpdate(const SRawModuleImageParam &) override {}

    CRawModuleExposure *pExposure;
    static Helper::CGrowingBuffer<unsigned short> g_usImageBuffer;

protected:
    void paintEvent(QPaintEvent *event) override;
};

class CRawModuleExposureSeries;

// One entry of the column: the thumbnail, and "Masterbild" under the master's.
class CRawModuleExposure : public QGroupBox
{
    Q_OBJECT

public:
    explicit CRawModuleExposure(CRawModuleExposureSeries *pSeries);

    void Init();
    void Exit();
    void SetMaster(bool master) { bMaster = master; }
    void SetSourceIdx(unsigned int idx) { uiSourceIdx = idx; }
    void Select(bool selected);
    bool NeedsCalc() const;
    void Update(bool bCalc, const SRawModuleData &data);
    void UpdateTitle();

    CRawModuleExposureSeries *pSeries;
    bool bSelected = false;
    bool bMaster = false;
    unsigned int uiSourceIdx = unsigned(-1);
    CRawModuleExposureLabel *pLabel = nullptr;
    QLabel *pMasterLabel = nullptr;

signals:
    void SigClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
};

class CRawModuleExposureSeries : public QScrollArea
{
    Q_OBJECT

public:
    explicit CRawModuleExposureSeries(QWidget *parent);

    // One entry per exposure of the current series that is not synthetic;
    // the master's is selected. Shown only with more than one entry.
    void Init();
    void Exit();
    int GetNumExposures() const { return int(vExposures.size()); }
    int GetNumNeedsCalc() const;
    int GetSelectedExposureIdx() const;
    int GetSelectedExposureSourceIdx() const;
    void SelectExposure(int iIdx);
    void DeselectAll();
    void Update(bool bCalc, const SRawModuleData &data);
    void AdjustScrollAera();

    QVBoxLayout *pLayout = nullptr;
    QSignalMapper *pSignalMapper = nullptr;
    QVarLengthArray<CRawModuleExposure *, 256> vExposures;

signals:
    void SigUpdate(quint32 uiUpdateFlags);

public slots:
    void OnExposureClicked(int iIdx);
    void OnSliderValueChanged(int iValue);

protected:
    void showEvent(QShowEvent *event) override;
};

#endif
