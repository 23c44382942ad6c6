// What the batch window asks of the windows above it: the main window (style
// tokens, remembered folders, texture catalogue, its height), the settings
// dialog (folders, automatics, file formats), the HDR operator dock, the
// post-processing dock, the presets dock with its ISO presets and the RAW
// development dialog. The batch folder never includes those windows; the
// main window installs a host once they exist.
//
// Every call is pure, so the compiler checks that the main window answers
// each one. Until then, and in tests, NullBatchHost answers as if none of them
// existed: no presets, no merge operators, every option off, no folders.
// Calls marked thread-safe are made from the batch worker too.
#ifndef TAVINOR_UI_BATCH_BATCHHOST_H
#define TAVINOR_UI_BATCH_BATCHHOST_H

#include "MP_calc.h"
#include "document/imagewriter.h"

#include <QString>
#include <QStringList>

#include <memory>

class CPostProcessing;

// One tile of the presets dock as the batch window sees it.
struct SBatchPresetTile {
    QString strTitle;
    bool bApplied = false;
    bool bUnreadable = false;
};

class IBatchHost
{
public:
    // Folder fields of the settings dialog.
    enum EPath { PATH_SERIES = 1, PATH_SINGLE = 2, PATH_RESULTS = 3 };

    virtual ~IBatchHost() = default;

    // --- main window -------------------------------------------------------------
    // The style sheet with every STYLE_ token replaced (the progress
    // services' colour scheme by default).
    virtual QString ReplaceStyleSheetCodes(const QString &styleSheet) const = 0;
    // Height of the main window's geometry without its frame.
    virtual int MainWindowHeight() const = 0;
    // The folder remembered under key (empty when none) and storing one.
    virtual QString PathFromFolderSettings(const QString &key) const = 0;
    virtual void PathToFolderSettings(const QString &path, const QString &key) = 0;
    virtual void LoadAllTexturesIfNeeded() = 0;
    // Shows the RAW development options dialog.
    virtual void ShowRawDevelopment() = 0;

    // --- settings dialog -----------------------------------------------------------
    // A configured folder (the current folder when the configured one is
    // missing); empty when none is set.
    virtual QString OptionsPath(EPath which) const = 0;
    virtual bool BatchRecursiveOption() const = 0;
    virtual bool BatchAutoLoadOption() const = 0;
    virtual bool ResetGrainOption() const = 0;
    // Snapshot of the file-format settings (GUI thread).
    virtual SFileFormatOptions FileFormatOptions() const = 0;

    // --- HDR operator dock -----------------------------------------------------------
    virtual QStringList HDRPresetTexts() const = 0;
    virtual QString CurrentHDRPresetText() const = 0;
    // Makes the entry of that text current with the dock's signals blocked;
    // false when the dock lists no such entry.
    virtual bool SelectHDRPresetSilently(const QString &text) = 0;
    virtual QString HDRKernelName() const = 0;
    // Zeroes the table and writes the selected operator's slider values.
    virtual void HDRParameterValues(float table[MP_PARAM_SLOTS][MP_PARAM_VALUES]) const = 0;
    virtual float HDRSigmoidValue() const = 0;

    // --- post-processing dock ----------------------------------------------------------
    virtual int StructureType() const = 0;
    virtual void SetStructureType(int type) = 0;
    virtual void SetAllOptimizerButtonsActive(bool active) = 0;
    // Sets the grain that the batch work runs with from the source noise
    // just measured. Thread-safe: called where the measurement ran.
    virtual void SetDeNoiseAutoGrainValues(bool reset) = 0;
    // Thread-safe: the source ISO step the last noise measurement left (one
    // of the 30 ISO steps; -1 when unknown) and the result noise value.
    virtual float SourceISOStep() const = 0;
    virtual float ResultNoiseValue() const = 0;

    // --- presets dock --------------------------------------------------------------------
    // The stacks handed out are the caller's own: the preset as its file
    // holds it (as a reset of the presets reads it again), never the tile's
    // stack, which the open document may have changed.
    virtual int PresetTileCount() const = 0;
    virtual SBatchPresetTile PresetTile(int index) const = 0;
    // The preset of tile index; null out of range or when it cannot be read.
    virtual std::shared_ptr<CPostProcessing> PresetStack(int index) const = 0;
    // Name (key) of filter category index; empty out of range.
    virtual QString CategoryName(int index) const = 0;
    // The shipped noise-reduction preset for ISO value iso (the "percent"
    // "ISO n" tile's), null when there is none.
    virtual std::shared_ptr<CPostProcessing> IsoPreset(int iso) const = 0;

    // --- benchmark window ---------------------------------------------------------------
    // The operating-system line of the benchmark report.
    virtual QString SystemText() const = 0;
    // Local usage counter (one event key such as "0581_BenchmarkFinished").
    virtual void OnlineStatisticCallCounter(const QString &event) = 0;
};

// The answers as if none of the windows above existed (see above): installed
// until the main window exists; tests derive their fakes from it.
class NullBatchHost : public IBatchHost
{
public:
    QString ReplaceStyleSheetCodes(const QString &styleSheet) const override;
    int MainWindowHeight() const override;
    QString PathFromFolderSettings(const QString &key) const override { return QString(); }
    void PathToFolderSettings(const QString &path, const QString &key) override {}
    void LoadAllTexturesIfNeeded() override {}
    void ShowRawDevelopment() override {}
    QString OptionsPath(EPath which) const override { return QString(); }
    bool BatchRecursiveOption() const override { return false; }
    bool BatchAutoLoadOption() const override { return false; }
    bool ResetGrainOption() const override { return false; }
    SFileFormatOptions FileFormatOptions() const override { return {}; }
    QStringList HDRPresetTexts() const override { return {}; }
    QString CurrentHDRPresetText() const override { return QString(); }
    bool SelectHDRPresetSilently(const QString &text) override { return false; }
    QString HDRKernelName() const override { return QString(); }
    void HDRParameterValues(float table[MP_PARAM_SLOTS][MP_PARAM_VALUES]) const override;
    float HDRSigmoidValue() const override { return 0.5f; }
    int StructureType() const override { return 0; }
    void SetStructureType(int type) override {}
    void SetAllOptimizerButtonsActive(bool active) override {}
    void SetDeNoiseAutoGrainValues(bool reset) override {}
    float SourceISOStep() const override { return -1.0f; }
    float ResultNoiseValue() const override { return 0.0f; }
    int PresetTileCount() const override { return 0; }
    SBatchPresetTile PresetTile(int index) const override { return {}; }
    std::shared_ptr<CPostProcessing> PresetStack(int index) const override { return nullptr; }
    QString CategoryName(int index) const override { return QString(); }
    std::shared_ptr<CPostProcessing> IsoPreset(int iso) const override { return nullptr; }
    QString SystemText() const override;
    void OnlineStatisticCallCounter(const QString &event) override {}
};

// The installed host, or the null one; never null.
IBatchHost *GetBatchHost();
// Installs host (borrowed; the caller removes it with null before deleting it).
void SetBatchHost(IBatchHost *host);

#endif
