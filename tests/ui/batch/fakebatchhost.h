// A stand-in for the windows above the batch window: answers from its
// fields and records the calls. Installed for the lifetime of the object.
#ifndef TAVINOR_TESTS_FAKEBATCHHOST_H
#define TAVINOR_TESTS_FAKEBATCHHOST_H

#include "ui/batch/batchhost.h"

#include <QList>
#include <QMap>
#include <QStringList>

#include <atomic>
#include <memory>

class FakeBatchHost : public NullBatchHost
{
public:
    FakeBatchHost() { SetBatchHost(this); }
    ~FakeBatchHost() override { SetBatchHost(nullptr); }

    int MainWindowHeight() const override { return mainHeight; }
    QString PathFromFolderSettings(const QString &key) const override { return folders.value(key); }
    void PathToFolderSettings(const QString &path, const QString &key) override
    {
        stored << key + QLatin1Char('=') + path;
        folders[key] = path;
    }
    QString OptionsPath(EPath which) const override { return options.value(which); }
    bool BatchRecursiveOption() const override { return recursive; }
    QStringList HDRPresetTexts() const override { return hdrPresets; }
    QString CurrentHDRPresetText() const override { return currentHdrPreset; }
    bool SelectHDRPresetSilently(const QString &text) override
    {
        selectedHdr << text;
        return hdrPresets.contains(text);
    }
    int StructureType() const override { return structureType; }
    void SetStructureType(int type) override
    {
        structureCalls << type;
        structureType = type;
    }
    void SetDeNoiseAutoGrainValues(bool reset) override { ++grainResets; }
    float SourceISOStep() const override { return sourceIso; }
    float ResultNoiseValue() const override { return resultNoise.load(); }
    int PresetTileCount() const override { return tiles.size(); }
    SBatchPresetTile PresetTile(int index) const override { return tiles.value(index); }
    std::shared_ptr<CPostProcessing> PresetStack(int index) const override { return tileStacks.value(index); }
    QString CategoryName(int index) const override { return index == 2 ? QStringLiteral("Rauschen") : QString(); }
    std::shared_ptr<CPostProcessing> IsoPreset(int iso) const override { return isoPresets.value(iso); }

    int mainHeight = 800;
    QMap<QString, QString> folders;
    QStringList stored;
    QMap<int, QString> options;
    bool recursive = false;
    QStringList hdrPresets;
    QString currentHdrPreset;
    QStringList selectedHdr;
    int structureType = 0;
    QList<int> structureCalls;
    int grainResets = 0;
    float sourceIso = 800.0f;
    std::atomic<float> resultNoise{0.0f};
    QList<SBatchPresetTile> tiles;
    QMap<int, std::shared_ptr<CPostProcessing>> tileStacks;
    QMap<int, std::shared_ptr<CPostProcessing>> isoPresets;
};

#endif
