// options.ini: reading it into the controls, writing it whole from them, the
// default value of every control, and the values handed to the engine when
// the settings are applied.
#include "ui/settings/optionswindow.h"

#include "ui/widgets/controls.h"
#include "ui/widgets/dialogbase.h"
#include "ui/widgets/hdrslider.h"
#include "ui/widgets/widgethost.h"
#include "ui/widgets/widgetlog.h"

#include "core/options.h"
#include "core/settingsfile.h"
#include "core/settingsvalue.h"
#include "MP_calc.h"
#include "platform/paths.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>

#include <optional>

namespace {

// The keys, in the order they are read and written.
const char *const kPathKeys[HDROptionsWindow::kPathCount] = {"paths/projects", "paths/series", "paths/single",
                                                             "paths/results", "paths/presets"};
const char kUseOriginalPath[] = "external/useoriginalpath";
const char kSaveFormat[] = "external/saveformat";
const char *const kEditorKeys[HDROptionsWindow::kExternalCount] = {"external/editor", "external/editor_cs6",
                                                                   "external/editor_lr4", "external/editor_ele11"};
const char kExternalIndex[] = "external/index";
const char kExportPrefix[] = "external/exportprefix";
const char kExportSuffix[] = "external/exportsuffix";
const char kGammaValue[] = "gamma/value";
const char kGammaView[] = "gamma/view";
const char kOpenCL[] = "OpenCL/activated";
const char kUndoSave[] = "compression/undosave";
const char kUndoAmount[] = "compression/undoamountindex";
const char kUndoSafety[] = "compression/undosafetymem";
const char kToolTips[] = "ToolTips/enabled";
const char kProgressBar[] = "ProgressBar/m_pProgressBarComboBox";
const char kJpgQuality[] = "fileformat/m_pFFjpgQualitySlider";
const char kJpgProgressive[] = "fileformat/m_pFFjpgProgressiveCheckBox";
const char kJpgOptimize[] = "fileformat/m_pFFjpgOptimizeCheckBox";
const char kTifCompression[] = "fileformat/m_pFFtifCompressionComboBox";
const char kPngCompression[] = "fileformat/m_pFFpngCompressionComboBox";
const char kPngInterlace[] = "fileformat/m_pFFpngInterlaceCheckBox";
const char kFirstImage[] = "automatics/m_pAutoFirstImageComboBox";
const char kResetGrain[] = "automatics/m_pResetGrainEngineCheckBox";
const char kAutoDenoise[] = "automatics/m_pAutoDenoiseCheckBox";

const QString kDefaultEditors[HDROptionsWindow::kExternalCount] = {
    QString(), QStringLiteral("com.adobe.photoshop"), QStringLiteral("com.adobe.lightroom6"),
    QStringLiteral("com.adobe.photoshopelements")};

// A key's value when present and convertible; absent otherwise.
class Reader
{
public:
    explicit Reader(const QString &path) : m_settings(path, QSettings::IniFormat) {}

    std::optional<QString> text(const char *key) const
    {
        QString out;
        if (!present(key) || !SettingsValueToString(value(key), &out))
            return std::nullopt;
        return out;
    }
    std::optional<bool> flag(const char *key) const
    {
        bool out = false;
        if (!present(key) || !SettingsValueToBool(value(key), &out))
            return std::nullopt;
        return out;
    }
    std::optional<qint64> integer(const char *key) const
    {
        qint64 out = 0;
        if (!present(key) || !SettingsValueToInt64(value(key), &out))
            return std::nullopt;
        return out;
    }
    std::optional<double> number(const char *key) const
    {
        double out = 0.0;
        if (!present(key) || !SettingsValueToDouble(value(key), &out))
            return std::nullopt;
        return out;
    }

private:
    bool present(const char *key) const { return m_settings.contains(QLatin1String(key)); }
    QVariant value(const char *key) const { return m_settings.value(QLatin1String(key)); }

    QSettings m_settings;
};

void setChecked(QCheckBox *box, const std::optional<bool> &value)
{
    if (value)
        box->setChecked(*value);
}

// A stored entry index outside the box keeps the current entry.
void setIndex(QComboBox *combo, const std::optional<qint64> &value)
{
    if (value && *value >= 0 && *value < combo->count())
        combo->setCurrentIndex(int(*value));
}

} // namespace

QString HDROptionsWindow::SettingsPath() { return Platform::userFolder() + QStringLiteral("/options.ini"); }

// --- reading ---------------------------------------------------------------

void HDROptionsWindow::FromSettings()
{
    const Reader file(SettingsPath());

    for (int i = 0; i < kPathCount; ++i)
        m_pPathLineEdits[i]->setText(file.text(kPathKeys[i]).value_or(QString()));

    setChecked(m_pUseOriginalPathCheckBox, file.flag(kUseOriginalPath));
    setIndex(m_pExportFormatComboBox, file.integer(kSaveFormat));

    m_uiExternalIndex = 0;
    for (int k = 0; k < kExternalCount; ++k) {
        std::optional<QString> editor = file.text(kEditorKeys[k]);
        if (editor && !IsValidExternalEditor(*editor))
            editor.reset();
        if (k == EXTERNAL_EDITOR)
            m_pExternalLineEdits[k]->setText(editor.value_or(QString()));
        else if (editor)
            m_pExternalLineEdits[k]->setText(*editor);
    }
    const std::optional<qint64> index = file.integer(kExternalIndex);
    SetExternalIndex(index && *index >= 0 && *index < kExternalCount ? unsigned(*index) : 0u);

    if (const auto prefix = file.text(kExportPrefix))
        m_pExportPrefixLineEdit->setText(*prefix);
    if (const auto suffix = file.text(kExportSuffix))
        m_pExportSuffixLineEdit->setText(*suffix);
    if (const auto gamma = file.number(kGammaValue))
        m_pGammaSpinBox->setValue(double(float(*gamma)));
    m_pGammaViewCheckBox->setChecked(file.flag(kGammaView).value_or(false));

    FromLocale();

    if (!m_pOpenCLCheckBox->isEnabled())
        m_pOpenCLCheckBox->setChecked(false);
    else
        m_pOpenCLCheckBox->setChecked(file.flag(kOpenCL).value_or(false));
    if (MP_UI_GetCalcForceMode() == 0)
        m_pOpenCLCheckBox->setChecked(true);

    if (const auto undoSave = file.flag(kUndoSave)) {
        m_pUndoSaveCheckBox->setChecked(*undoSave);
        UndoSaveChanged();
    }
    setIndex(m_pUndoMaxAmount, file.integer(kUndoAmount));
    if (const auto safety = file.number(kUndoSafety))
        m_pUndoSafetySpinBox->setValue(*safety);
    setChecked(m_pToolTipsCheckBox, file.flag(kToolTips));

    {
        const bool blocked = m_pProgressBarComboBox->blockSignals(true);
        const std::optional<qint64> progress = file.integer(kProgressBar);
        if (progress)
            setIndex(m_pProgressBarComboBox, progress);
        else
            m_pProgressBarComboBox->setCurrentIndex(3);
        m_pProgressBarComboBox->blockSignals(blocked);
    }

    if (const auto quality = file.number(kJpgQuality))
        m_pFFjpgQualitySlider->SetValueF(float(*quality));
    setChecked(m_pFFjpgProgressiveCheckBox, file.flag(kJpgProgressive));
    setChecked(m_pFFjpgOptimizeCheckBox, file.flag(kJpgOptimize));
    setIndex(m_pFFtifCompressionComboBox, file.integer(kTifCompression));
    setIndex(m_pFFpngCompressionComboBox, file.integer(kPngCompression));
    setChecked(m_pFFpngInterlaceCheckBox, file.flag(kPngInterlace));
    setIndex(m_pAutoFirstImageComboBox, file.integer(kFirstImage));
    setChecked(m_pResetGrainEngineCheckBox, file.flag(kResetGrain));
    m_pAutoDenoiseCheckBox->setChecked(file.flag(kAutoDenoise).value_or(true));
    for (QCheckBox *box : {m_pAutoSafeBoxCheckBox, m_pAutoInfoBoxCheckBox, m_pAutoUndoRAWCheckBox,
                           m_pAutoUndoHDRpaintCheckBox, m_pAutoUndoStencilCheckBox, m_pAutoUndoSelectivePaintCheckBox,
                           m_pAutoRawDevOnImportCheckBox, m_pAutoSaveImageCropWindowCheckBox,
                           m_pBatchRecsursiveCheckBox, m_pBatchAutoLoadCheckBox}) {
        // The member name is the key.
        const QByteArray key = "automatics/" + box->objectName().toLatin1();
        const std::optional<bool> stored = file.flag(key.constData());
        if (box == m_pAutoInfoBoxCheckBox)
            box->setChecked(stored.value_or(true));
        else
            setChecked(box, stored);
    }
}

// --- writing ---------------------------------------------------------------

void HDROptionsWindow::applyClicked()
{
    m_bSettingsApplied = true;

    // Handed on at every apply, whether or not the file can be written.
    MP_UI_SetHDRGammaValue(float(m_pGammaSpinBox->value()));
    COptions::getInstance()->SetLocale(m_pLanguageComboBox->currentData(Qt::UserRole).toString());
    MP_UI_SetCalcForceMode(m_pOpenCLCheckBox->checkState() == Qt::Checked ? 0 : 1);
    UndoSaveChanged();
    GetWidgetHost()->SetAutoDenoiseActive(m_pAutoDenoiseCheckBox->isChecked());

    auto writeKeys = [this](QSettings &s) {
        for (int i = 0; i < kPathCount; ++i)
            s.setValue(QLatin1String(kPathKeys[i]), m_pPathLineEdits[i]->text());
        s.setValue(QLatin1String(kUseOriginalPath), m_pUseOriginalPathCheckBox->isChecked());
        s.setValue(QLatin1String(kSaveFormat), m_pExportFormatComboBox->currentIndex());
        for (int k = 0; k < kExternalCount; ++k)
            s.setValue(QLatin1String(kEditorKeys[k]), m_pExternalLineEdits[k]->text());
        s.setValue(QLatin1String(kExternalIndex), m_uiExternalIndex);
        s.setValue(QLatin1String(kExportPrefix), m_pExportPrefixLineEdit->text());
        s.setValue(QLatin1String(kExportSuffix), m_pExportSuffixLineEdit->text());
        s.setValue(QLatin1String(kGammaValue), m_pGammaSpinBox->value());
        s.setValue(QLatin1String(kGammaView), m_pGammaViewCheckBox->isChecked());
        s.setValue(QLatin1String(kOpenCL), int(m_pOpenCLCheckBox->checkState()));
        s.setValue(QLatin1String(kUndoSave), m_pUndoSaveCheckBox->isChecked());
        s.setValue(QLatin1String(kUndoAmount), m_pUndoMaxAmount->currentIndex());
        s.setValue(QLatin1String(kUndoSafety), m_pUndoSafetySpinBox->value());
        s.setValue(QLatin1String(kToolTips), int(m_pToolTipsCheckBox->checkState()));
        s.setValue(QLatin1String(kProgressBar), m_pProgressBarComboBox->currentIndex());
        s.setValue(QLatin1String(kJpgQuality), QVariant(m_pFFjpgQualitySlider->GetValueF()));
        s.setValue(QLatin1String(kJpgProgressive), m_pFFjpgProgressiveCheckBox->isChecked());
        s.setValue(QLatin1String(kJpgOptimize), m_pFFjpgOptimizeCheckBox->isChecked());
        s.setValue(QLatin1String(kTifCompression), m_pFFtifCompressionComboBox->currentIndex());
        s.setValue(QLatin1String(kPngCompression), m_pFFpngCompressionComboBox->currentIndex());
        s.setValue(QLatin1String(kPngInterlace), m_pFFpngInterlaceCheckBox->isChecked());
        s.setValue(QLatin1String(kFirstImage), m_pAutoFirstImageComboBox->currentIndex());
        s.setValue(QLatin1String(kResetGrain), m_pResetGrainEngineCheckBox->isChecked());
        s.setValue(QLatin1String(kAutoDenoise), m_pAutoDenoiseCheckBox->isChecked());
        for (QCheckBox *box : {m_pAutoSafeBoxCheckBox, m_pAutoInfoBoxCheckBox, m_pAutoUndoRAWCheckBox,
                               m_pAutoUndoHDRpaintCheckBox, m_pAutoUndoStencilCheckBox,
                               m_pAutoUndoSelectivePaintCheckBox, m_pAutoRawDevOnImportCheckBox,
                               m_pAutoSaveImageCropWindowCheckBox, m_pBatchRecsursiveCheckBox,
                               m_pBatchAutoLoadCheckBox})
            s.setValue(QStringLiteral("automatics/") + box->objectName(), box->isChecked());
    };

    const QString path = SettingsPath();
    QString error;
    if (!WriteSettingsFile(path, writeKeys, &error)) {
        // The old file stays; Apply stays enabled for another try.
        GUI::LogLine(QStringLiteral("HDROptionsWindow::applyClicked() -> Cannot write ") + path + QStringLiteral(": ")
                     + error);
        GUI::Warning(this, tr("Warnung"), tr("Die Einstellungen konnten nicht gespeichert werden."));
        m_pApplyButton->setEnabled(true);
        return;
    }
    m_pApplyButton->setEnabled(false);
}

void HDROptionsWindow::confirmClicked()
{
    applyClicked();
    close();
}

void HDROptionsWindow::cancelClicked()
{
    FromSettings();
    close();
}

// --- defaults --------------------------------------------------------------

void HDROptionsWindow::defaultClicked()
{
    // Only the page of the shown tab is visible.
    if (m_pProgramPage->isVisible())
        defaultClickedSelective(true, false, false, false, false);
    if (m_pExportPage->isVisible())
        defaultClickedSelective(false, true, false, false, false);
    if (m_pCalcPage->isVisible())
        defaultClickedSelective(false, false, true, false, false);
    if (m_pFileFormatPage->isVisible())
        defaultClickedSelective(false, false, false, true, false);
    if (m_pAutomaticsPage->isVisible())
        defaultClickedSelective(false, false, false, false, true);
}

void HDROptionsWindow::ResetToDefaults(bool programPage, bool exportPage, bool calcPage, bool fileFormatPage,
                                       bool automaticsPage)
{
    defaultClickedSelective(programPage, exportPage, calcPage, fileFormatPage, automaticsPage);
    applyClicked();
}

void HDROptionsWindow::defaultClickedSelective(bool programPage, bool exportPage, bool calcPage, bool fileFormatPage,
                                               bool automaticsPage)
{
    if (programPage) {
        for (GUI::QLineEditExt *edit : m_pPathLineEdits)
            edit->setText(QString());
        m_pOpenCLCheckBox->setChecked(m_pOpenCLCheckBox->isEnabled());
        m_pGammaSpinBox->setValue(2.2);
        m_pGammaViewCheckBox->setChecked(false);
        m_pCompressionSlider->SetValueF(0.2f);
        m_pUndoSaveCheckBox->setChecked(true);
        const double totalGB = UserVolumeSizeGB();
        if (totalGB > 0.0)
            m_pUndoSafetySpinBox->setValue(double(int(totalGB / 10.0)));
        m_pUndoMaxAmount->setCurrentIndex(5);
        m_pPreviewSizeSpinBox->setValue(1.0);
        m_pPreviewSizeSpinBox->setEnabled(true);
        m_pPreviewOneToOneButton->setChecked(false);
        m_pPreviewFastButton->setChecked(false);
        m_pToolTipsCheckBox->setChecked(true);
        m_pProgressBarComboBox->SetCurrentIndex(3, true);
    }
    if (exportPage) {
        m_pExportFormatComboBox->setCurrentIndex(2);
        m_pUseOriginalPathCheckBox->setChecked(true);
        for (GUI::QLineEditExt *edit : m_pExternalLineEdits)
            edit->setText(QString());
        for (int k = 1; k < kExternalCount; ++k)
            m_pExternalLineEdits[k]->setText(kDefaultEditors[k]);
        unsigned int first = 0;
        while (first < unsigned(kExternalCount) && m_pExternalLineEdits[first]->text().isEmpty())
            ++first;
        SetExternalIndex(first < unsigned(kExternalCount) ? first : 0u);
        m_pExportPrefixLineEdit->setText(QString());
        m_pExportSuffixLineEdit->setText(QStringLiteral("Tavinor"));
        SetExportNameWidgetsVisible(m_pUseOriginalPathCheckBox->isChecked());
    }
    if (calcPage) {
        m_pQualitySlider->SetValueInt(m_pQualitySlider->GetCenterValueInt());
        m_pSuperquadricSlider->SetValueInt(m_pSuperquadricSlider->GetCenterValueInt());
        for (int i = 0; i < kSampleRateCount; ++i)
            m_pSampleRateButtons[i]->setChecked(i == 1);
        qualityChanged();
        m_pBlurModeComboBox->setCurrentIndex(1);
        m_pOptimizeSlider->SetValueInt(m_pOptimizeSlider->GetCenterValueInt());
        optimizeChanged();
        m_pTM3dRSlider->SetValueF(0.0f);
        m_pLuminancePresetsComboBox->setCurrentIndex(3);
    }
    if (fileFormatPage) {
        m_pFFjpgQualitySlider->SetValueInt(m_pFFjpgQualitySlider->GetCenterValueInt());
        m_pFFjpgOptimizeCheckBox->setChecked(false);
        m_pFFjpgProgressiveCheckBox->setChecked(false);
        m_pFFtifCompressionComboBox->setCurrentIndex(3);
        m_pFFpngCompressionComboBox->setCurrentIndex(2);
        m_pFFpngInterlaceCheckBox->setChecked(false);
    }
    if (automaticsPage) {
        m_pAutoFirstImageComboBox->setCurrentIndex(1);
        for (QCheckBox *box : {m_pResetGrainEngineCheckBox, m_pAutoDenoiseCheckBox, m_pAutoSafeBoxCheckBox,
                               m_pAutoInfoBoxCheckBox, m_pAutoRawDevOnImportCheckBox,
                               m_pAutoSaveImageCropWindowCheckBox})
            box->setChecked(true);
        for (QCheckBox *box : {m_pAutoUndoRAWCheckBox, m_pAutoUndoHDRpaintCheckBox, m_pAutoUndoStencilCheckBox,
                               m_pAutoUndoSelectivePaintCheckBox, m_pBatchRecsursiveCheckBox,
                               m_pBatchAutoLoadCheckBox})
            box->setChecked(false);
    }
}
