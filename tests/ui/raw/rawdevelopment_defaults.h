// The 48 keys of rawdev.ini with the values of the dialog's defaults, and a
// check of a written file against them.
#ifndef TAVINOR_TESTS_RAW_RAWDEVELOPMENT_DEFAULTS_H
#define TAVINOR_TESTS_RAW_RAWDEVELOPMENT_DEFAULTS_H

#include "core/settingsvalue.h"

#include <QSettings>
#include <QStringList>
#include <QVariant>

#include <gtest/gtest.h>

#include <vector>

namespace RawDevelopmentDefaults {

struct SKey {
    const char *name;
    QVariant value; // bool, int (index), double (scale) or float (slider fraction)
};

inline const std::vector<SKey> &Keys()
{
    static const std::vector<SKey> keys = {
        {"Typ1Button", false},
        {"Typ2Button", false},
        {"Typ3Button", false},
        {"Typ4Button", false},
        {"Typ5Button", false},
        {"Typ6Button", false},
        {"Typ7Button", false},
        {"Typ8Button", false},
        {"Typ9Button", false},
        {"m_pColorspaceGroupBox", false},
        {"m_pColorspaceComboBox", 1},
        {"m_pOrientationCheckBox", true},
        {"m_pRAWOptimizeCheckBox", false},
        {"m_pScaleSpinBox", 100.0},
        {"m_pScaleComboBox", 4},
        {"m_pWhiteBalanceGroupBox", false},
        {"m_pDenoiseGroupBox", false},
        {"m_pDenoiseQualityButton1", true},
        {"m_pDenoiseQualityButton2", false},
        {"m_pDenoiseQualityButton3", false},
        {"m_pDenoiseSlider", 24.0f / 99.0f},
        {"m_pDenoiseDarkCheckBox", true},
        {"m_pDenoiseHotPixelCheckBox", false},
        {"m_pOptimizeGroupBox", false},
        {"m_pOptimizeExposureCheckBox", true},
        {"m_pOptimizeDarkGreyCheckBox", false},
        {"m_pOptimizeLightsCheckBox", false},
        {"m_pOptimizeUseSensorDataCheckBox", true},
        {"m_pAlignmentGroupBox", true},
        {"m_pAlignmentQualityButton1", false},
        {"m_pAlignmentQualityButton2", true},
        {"m_pAlignmentQualityButton3", false},
        {"m_pAlignmentQualityButton4", false},
        {"m_pAlignmentAutoCropCheckBox", false},
        {"m_pAlignmentReduceArtifactsComboBox", 6},
        {"m_pAlignmentDisplacementCheckBox", false},
        {"m_pAlignmentRotateCheckBox", false},
        {"m_pAlignmentZoomCheckBox", false},
        {"m_pAlignmentDetailCheckBox", false},
        {"m_pAlignmentMicroDetailsCheckBox", false},
        {"m_pAlignmentAlignGeneticCheckBox", false},
        {"m_pDeGhostGroupBox", false},
        {"m_pDeGhostLocalCheckBox", true},
        {"m_pDeGhostLocalComboBox", 2},
        {"m_pDeGhostBlendSlider", 0.5f},
        {"m_pDeGhostSlider", 49.0f / 99.0f},
        {"m_pDeGhostPanoramaCheckBox", false},
        {"m_pShowAgainCheckBox", false},
    };
    return keys;
}

// The file at path holds exactly the 48 keys, each with its default except
// those named in `changed`.
inline void ExpectDefaults(const QString &path, const QStringList &changed = {})
{
    const QSettings file(path, QSettings::IniFormat);
    QStringList expected;
    for (const SKey &key : Keys())
        expected << QString::fromLatin1(key.name);
    QStringList stored = file.allKeys();
    stored.sort();
    expected.sort();
    EXPECT_EQ(stored, expected);
    for (const SKey &key : Keys()) {
        const QString name = QString::fromLatin1(key.name);
        if (changed.contains(name))
            continue;
        const QVariant value = file.value(name);
        SCOPED_TRACE(key.name);
        switch (key.value.typeId()) {
        case QMetaType::Bool: {
            bool b = !key.value.toBool();
            EXPECT_TRUE(SettingsValueToBool(value, &b));
            EXPECT_EQ(b, key.value.toBool());
            break;
        }
        case QMetaType::Int: {
            qint64 i = -1;
            EXPECT_TRUE(SettingsValueToInt64(value, &i));
            EXPECT_EQ(i, key.value.toInt());
            break;
        }
        default: {
            double d = -1.0;
            EXPECT_TRUE(SettingsValueToDouble(value, &d));
            EXPECT_FLOAT_EQ(float(d), key.value.toFloat());
        }
        }
    }
}

} // namespace RawDevelopmentDefaults

#endif
