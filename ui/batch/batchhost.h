// What the batch window asks of the windows above it: the main window (style
// tokens, remembered folders, texture catalogue, its height), the settings
// dialog (folders, automatics, file formats), the HDR operator dock, the
// post-processing dock, the presets dock with its ISO presets and the RAW
// development dialog. The batch folder never includes those windows; the
// main window installs a host once they exist.
//
// Until then, and in tests, the default host answers as if none of them
// existed: no presets, no merge operators, every option off, no folders.
// Calls marked thread-safe are made from the batch worker too.
#ifndef TAVINOR_UI_BATCH_BATCHHOST_H
#define TAVINOR_UI_BATCH_BATCHHOST_H

#include "MP_calc.h"
#include "document/imagewriter.h"

#include <QString>
#include <QStringList>

class CPostProcessing;

// One tile of the presets dock as the batch window sees it.
struct SBatchPresetTile {
    QString strTitle;
    bool bApplied = false;
    bool bUnreadable = false;
    CPostProcessing *pStack = nullptr; // owned by the tile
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
    virtual QString ReplaceStyleSheetCodes(const QString &styleSheet) const;
    // Height of the main window's geometry without its frame.
    virtual int MainWindowHeight() const;
    // The folder remembered under key (empty when none) and storing one.
    virtual QString PathFromFolderSettings(const QString &key) const { return QString(); }
    virtual void PathToFolderSettings(const QString &path, const QString &key) {}
    virtual void LoadAllTexturesIfNeeded() {}
    // Shows the RAW development options dialog.
    virtual void ShowRawDevelopment() {}

    // --- settings dialog -----------------------------------------------------------
    // A configured folder (the current folder when the configured one is
    // missing); empty when none is set.
    virtual QString OptionsPath(EPath which) const { return QString(); }
    virtual bool BatchRecursiveOption() const { return false; }
    virtual bool BatchAutoLoadOption() const { return false; }
    virtual bool ResetGrainOption() const { return false; }
    // Snapshot of the file-format settings (GUI thread).
    virtual SFileFormatOptions FileFormatOptions() const { return {}; }

    // --- HDR operator dock -----------------------------------------------------------
    virtual QStringList HDRPresetTexts() const { return {}; }
    virtual QString CurrentHDRPresetText() const { return QString(); }
    // Makes the entry of that text current with the dock's signals blocked;
    // false when the dock lists no such entry.
    virtual bool SelectHDRPresetSilently(const QString &text) { return false; }
    virtual QString HDRKernelName() const { return QString(); }
    // Zeroes the table and writes the selected operator's slider values.
    virtual void HDRParameterValues(float table[MP_PARAM_SLOTS][MP_PARAM_VALUES]) const;
    virtual float HDRSigmoidValue() const { return 0.5f; }

    // --- post-processing dock ----------------------------------------------------------
    virtual int StructureType() const { return 0; }
    virtual void SetStructureType(int type) {}
    virtual void SetAllOptimizerButtonsActive(bool active) {}
    // Resets the grain controls from the source noise (GUI thread only).
    virtual void SetDeNoiseAutoGrainValues(bool reset) {}
    // Thread-safe: the source ISO step the last noise measurement left (one
    // of the 30 ISO steps; -1 when unknown) and the result noise value.
    virtual float SourceISOStep() const { return -1.0f; }
    virtual float ResultNoiseValue() const { return 0.0f; }

    // --- presets dock --------------------------------------------------------------------
    virtual int PresetTileCount() const { return 0; }
    virtual SBatchPresetTile PresetTile(int index) const { return {}; }
    // Name (key) of filter category index; empty out of range.
    virtual QString CategoryName(int index) const { return QString(); }
    // The shipped noise-reduction preset for ISO value iso (the "percent"
    // "ISO n" tile's stack), null when there is none.
    virtual CPostProcessing *IsoPreset(int iso) const { return nullptr; }

    // --- benchmark window ---------------------------------------------------------------
    // The operating-system line of the benchmark report.
    virtual QString SystemText() const;
    // Local usage counter (one event key such as "0581_BenchmarkFinished").
    virtual void OnlineStatisticCallCounter(const QString &event) {}
};

// The installed host, or the default one; never null.
IBatchHost *GetBatchHost();
// Installs host (borrowed; the caller removes it with null before deleting it).
void SetBatchHost(IBatchHost *host);

#endif
