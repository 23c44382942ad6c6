// The calculations of one batch series, free of widgets so that the batch
// worker can run them: build the series afresh from its files and
// post-process it (CalculateResult), fuse it into a 32-bit bitmap
// (Calculate32BitHDR), or post-process it as it stands (CalculatePP) with
// the chosen preset or the automatic ISO noise search.
//
// Everything a calculation reads of the windows comes in a snapshot taken
// on the GUI thread (SBatchCalcSnapshot); only the measured noise values
// are read through the batch host while it runs.
#ifndef TAVINOR_UI_BATCH_BATCHSERIESJOB_H
#define TAVINOR_UI_BATCH_BATCHSERIESJOB_H

#include "MP_calc.h"
#include "MP_fusion.h"
#include "document/exposureseries.h"
#include "stack/isoladder.h"

#include <FreeImage.h>

#include <QString>

#include <functional>
#include <memory>

class CPostProcessing;

// Progress category of every batch message.
constexpr quint32 kBatchCategory = 11;

// The 30 ISO steps in which the dock expresses noise, ascending.
constexpr int kIsoSteps = IsoLadder::kSteps;
constexpr const int *kIsoTable = IsoLadder::kIso;
// Index of an ISO value in the table (the nearest step for other values).
int IsoIndex(float iso);

// Target noise of the automatic search by strength (0 soft, 2 grainy, else balanced).
float IsoSearchTarget(int strength);

// The automatic search over the ISO presets. process(i) runs the preset of
// table index i; measure() reads the result noise it left. Starts with
// the preset of sourceIndex; at preview size (nothing is measured there)
// that is all. Returns the best index (-1 when nothing was measured).
int RunIsoSearch(int sourceIndex, float target, bool previewSize, const std::function<float()> &measure,
                 const std::function<void(int index)> &process, const std::function<QString(int index)> &title);

// What the calculations read of the windows, taken on the GUI thread. The
// stacks are the snapshot's own, read as the preset files hold them.
struct SBatchCalcSnapshot {
    QString strHDRKernel;
    float pfHDRParameters[MP_PARAM_SLOTS][MP_PARAM_VALUES] = {};
    float fSigmoid = 0.5f;
    bool bDenoiseAutomatik = true;
    int iStrength = 1;
    unsigned int uiPresetIdx = 0;
    bool bResetGrain = false;
    std::shared_ptr<CPostProcessing> pPresetStack; // the chosen tile's preset, null when unreadable
    std::shared_ptr<CPostProcessing> pIsoStacks[kIsoSteps];
    QString strIsoTitles[kIsoSteps];
};
// Reads the batch host (GUI thread) with the window's three noise choices.
SBatchCalcSnapshot TakeCalcSnapshot(bool automatik, int strength, unsigned int presetIdx);

// Seams: how a stack is run over a series (InitBuffer and Process by
// default) and how the 32-bit fusion runs. Empty functions restore them.
using StackRunner = std::function<void(CPostProcessing *stack, CExposureSeries *series, bool preview)>;
void SetStackRunner(StackRunner runner);
using FusionRunner = std::function<void(MP_HDR_DATA *data)>;
void SetFusionRunner(FusionRunner runner);

// Messages of a run: (text, type) lines and progress values of category
// 11. The default sends them to the open progress scope; tests record them.
using BatchMessageSink = std::function<void(const QString &text, int type, float progress)>;
void SetBatchMessageSink(BatchMessageSink sink);
void PostBatchMessage(const QString &text, int type);
void PostBatchProgress(float progress);

class CBatchSeriesJob
{
public:
    CBatchSeriesJob();
    ~CBatchSeriesJob();
    CBatchSeriesJob(const CBatchSeriesJob &) = delete;
    CBatchSeriesJob &operator=(const CBatchSeriesJob &) = delete;

    CExposureSeries *Series() const { return m_pExposureSeries; }
    // A fresh empty batch series (the old one deleted).
    CExposureSeries *NewSeries();
    void DeleteSeries();
    // The series' files in series order, no bitmap, value -1.
    void RememberFilePaths();

    // Merges the series again with the snapshot's operator (only when it changed).
    void CalculateHDR(const SBatchCalcSnapshot &snapshot);
    // The shared full-size result buffer (the series' merged result when no
    // preset ran), or null when the files cannot be loaded; *width, *height
    // and *masterPath describe it.
    unsigned short *CalculateResult(const SBatchCalcSnapshot &snapshot, int *width, int *height,
                                    QString *masterPath);
    // A new FIT_RGBF bitmap (the caller saves and unloads it), or null.
    FIBITMAP *Calculate32BitHDR(const SBatchCalcSnapshot &snapshot);
    // Post-processes the series in the current size mode; false when no
    // stack ran (no preset to apply): the shared result buffers then hold
    // another picture, and the series' own merged result stands instead.
    bool CalculatePP(const SBatchCalcSnapshot &snapshot);

    VecSExp m_vecFiles;
    QString m_strTitle;

private:
    bool Build(const SBatchCalcSnapshot &snapshot);

    CExposureSeries *m_pExposureSeries = nullptr;
};

#endif
