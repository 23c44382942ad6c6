// The HDR operator dock's project keys ("OperatorDock") and HDR profiles.
// Values from files are checked: a float that is not finite counts as
// missing, relative values are clamped to 0..1, the deghost method to 0..3,
// and an operator row or preset entry outside its list becomes 0.
#include "ui/mainwindow/hdroperatordock.h"

#include "core/settingsfile.h"
#include "core/settingsvalue.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/hdrslider.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QSettings>

#include <algorithm>

namespace {

const QString kGroup = QStringLiteral("OperatorDock/");

QString ParameterKey(int row, int slot)
{
    return kGroup + QString::asprintf("Operator%04i/Parameter%04i", row, slot);
}

bool ReadRelative(const QSettings &settings, const QString &key, float *out)
{
    double v = 0.0;
    if (!settings.contains(key) || !SettingsValueToDouble(settings.value(key), &v))
        return false;
    *out = float(std::clamp(v, 0.0, 1.0));
    return true;
}

bool ReadInt(const QSettings &settings, const QString &key, qint64 *out)
{
    return settings.contains(key) && SettingsValueToInt64(settings.value(key), out);
}

bool ReadBool(const QSettings &settings, const QString &key, bool *out)
{
    return settings.contains(key) && SettingsValueToBool(settings.value(key), out);
}

} // namespace

void HDROperatorDockWidget::SaveKeys(QSettings &settings) const
{
    settings.setValue(kGroup + QStringLiteral("Preset"), m_pPresetComboBox->currentIndex());
    settings.setValue(kGroup + QStringLiteral("Operator"), GetCurrentHDRAlgorithmIndex());
    for (int row = 0; row < m_vecSliders.size(); ++row)
        for (int slot = 0; slot < kSlots; ++slot)
            if (const HDRSlider *slider = m_vecSliders[row][slot])
                settings.setValue(ParameterKey(row, slot), slider->GetValueF());
    settings.setValue(kGroup + QStringLiteral("Sigmoid"), m_pSigmoidSlider->GetValueF());
    settings.setValue(kGroup + QStringLiteral("DepthSmooth"), m_pDepthmapSmoothSlider->GetValueF());
    settings.setValue(kGroup + QStringLiteral("DepthInverted"), m_pDepthmapInvertButton->isChecked());
    settings.setValue(kGroup + QStringLiteral("m_pDeGhostGroupBox"), m_pDeGhostGroupBox->isChecked());
    settings.setValue(kGroup + QStringLiteral("m_pDeGhostLocalCheckBox"), m_pDeGhostLocalCheckBox->isChecked());
    settings.setValue(kGroup + QStringLiteral("m_pDeGhostLocalComboBox"), m_pDeGhostLocalComboBox->currentIndex());
    settings.setValue(kGroup + QStringLiteral("m_pDeGhostBlendSlider"), m_pDeGhostBlendSlider->GetValueF());
    settings.setValue(kGroup + QStringLiteral("m_pDeGhostSlider"), m_pDeGhostSlider->GetValueF());
    settings.setValue(kGroup + QStringLiteral("m_pDeGhostPanoramaCheckBox"),
                      m_pDeGhostPanoramaCheckBox->isChecked());
}

void HDROperatorDockWidget::LoadKeys(QSettings &settings)
{
    const QSignalBlocker dockBlocker(this);
    for (int row = 0; row < m_vecSliders.size(); ++row)
        for (int slot = 0; slot < kSlots; ++slot)
            if (HDRSlider *slider = m_vecSliders[row][slot]) {
                float v = 0.0f;
                ReadRelative(settings, ParameterKey(row, slot), &v);
                slider->SetValueF(v);
            }
    qint64 row = 0;
    if (!ReadInt(settings, kGroup + QStringLiteral("Operator"), &row) || row < 0 || row >= GetHDRAlgorithmAmount())
        row = 0;
    m_pOperatorList->setCurrentRow(int(row));
    qint64 preset = 0;
    if (!ReadInt(settings, kGroup + QStringLiteral("Preset"), &preset) || preset < 0
        || preset >= m_pPresetComboBox->count())
        preset = 0;
    m_pPresetComboBox->setCurrentIndex(int(preset));

    float v = 0.0f;
    if (ReadRelative(settings, kGroup + QStringLiteral("Sigmoid"), &v))
        m_pSigmoidSlider->SetValueF(v);
    else
        m_pSigmoidSlider->SetToCenterValue();
    UpdateHDRSigmoidLabel();
    if (ReadRelative(settings, kGroup + QStringLiteral("DepthSmooth"), &v))
        m_pDepthmapSmoothSlider->SetValueF(v);
    else
        m_pDepthmapSmoothSlider->SetToCenterValue();
    bool flag = false;
    m_pDepthmapInvertButton->setChecked(ReadBool(settings, kGroup + QStringLiteral("DepthInverted"), &flag) && flag);
    m_pMetricComboBox->SetCurrentIndex(0, true);
    m_pFusionComboBox->SetCurrentIndex(0, true);
    SetHdrFusionButtonState();

    {
        const QSignalBlocker b1(m_pDeGhostLocalCheckBox), b2(m_pDeGhostLocalComboBox), b3(m_pDeGhostBlendSlider),
            b4(m_pDeGhostSlider), b5(m_pDeGhostPanoramaCheckBox);
        m_pDeGhostGroupBox->setChecked(false);
        m_pDeGhostLocalCheckBox->setChecked(true);
        m_pDeGhostLocalComboBox->setCurrentIndex(2);
        m_pDeGhostBlendSlider->SetToCenterValue();
        m_pDeGhostSlider->SetToCenterValue();
        if (ReadBool(settings, kGroup + QStringLiteral("m_pDeGhostGroupBox"), &flag))
            m_pDeGhostGroupBox->setChecked(flag);
        if (ReadBool(settings, kGroup + QStringLiteral("m_pDeGhostLocalCheckBox"), &flag))
            m_pDeGhostLocalCheckBox->setChecked(flag);
        qint64 method = 0;
        if (ReadInt(settings, kGroup + QStringLiteral("m_pDeGhostLocalComboBox"), &method))
            m_pDeGhostLocalComboBox->setCurrentIndex(int(std::clamp<qint64>(method, 0, 3)));
        if (ReadRelative(settings, kGroup + QStringLiteral("m_pDeGhostBlendSlider"), &v))
            m_pDeGhostBlendSlider->SetValueF(v);
        if (ReadRelative(settings, kGroup + QStringLiteral("m_pDeGhostSlider"), &v))
            m_pDeGhostSlider->SetValueF(v);
        if (ReadBool(settings, kGroup + QStringLiteral("m_pDeGhostPanoramaCheckBox"), &flag))
            m_pDeGhostPanoramaCheckBox->setChecked(flag);
        SendDeGhostValuesToRAWDevelopment();
        SetDeGhostComboBoxTypeDisabledState();
    }
}

void HDROperatorDockWidget::SaveProject(QSettings &settings, const QString &) const { SaveKeys(settings); }

void HDROperatorDockWidget::LoadProject(QSettings &settings, const QString &) { LoadKeys(settings); }

bool HDROperatorDockWidget::SaveProfile(const QString &path, QString *error) const
{
    return WriteSettingsFile(
        path,
        [this](QSettings &settings) {
            settings.setValue(QStringLiteral("VersionMajor"), 2);
            settings.setValue(QStringLiteral("VersionMinor"), 27);
            settings.setValue(QStringLiteral("VersionBuild"), 2713);
            settings.setValue(QStringLiteral("VersionFamily"), kProfileFamily);
            settings.setValue(QStringLiteral("VersionVersion"), kProfileFormat);
            SaveKeys(settings);
        },
        error);
}

int HDROperatorDockWidget::LoadProfile(const QString &path)
{
    QSettings settings(path, QSettings::IniFormat);
    LoadKeys(settings);
    return GetCurrentHDRAlgorithmIndex();
}

int HDROperatorDockWidget::IsProfileCompatible(const QString &path)
{
    const QSettings settings(path, QSettings::IniFormat);
    // 64 bits: a large major version must not wrap into the compatible range.
    qint64 version = 0, v = 0;
    if (ReadInt(settings, QStringLiteral("VersionMajor"), &v))
        version += v * 100000000;
    if (ReadInt(settings, QStringLiteral("VersionMinor"), &v))
        version += v * 100000;
    if (ReadInt(settings, QStringLiteral("VersionBuild"), &v))
        version += v;
    qint64 family = -1, format = 0;
    if (!ReadInt(settings, QStringLiteral("VersionFamily"), &family))
        family = -1;
    if (!ReadInt(settings, QStringLiteral("VersionVersion"), &format))
        format = 0;
    if (family != kProfileFamily)
        return -1;
    if (format != kProfileFormat)
        return -2;
    return version < 202702714 ? 1 : -3;
}
