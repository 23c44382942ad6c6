// The program's settings dialog. Exactly one exists: the main window builds
// it while it builds itself and it lives as long as the main window. Its
// controls are the live copy of the user's settings; the rest of the program
// reads them through g_pOptionsWindow.
//
// Four tabs ("Programm", "Export", "Speicherformate", "Automatiken"), a row
// of four buttons and the help area of the tool-window base, whose text
// follows the tab. A fifth page of calculation settings is built but never
// shown: its controls hold calculation values for the rest of the program.
// Several groups are built and kept hidden; their controls exist all the same.
//
// The settings live in options.ini in the per-user folder: read while the
// dialog is built and by "Abbrechen", written whole on every apply (41 keys).
// The dialog registers itself as the program settings that the layers below
// ask (progress choice, luminance weights, display gamma, safety questions).
#ifndef TAVINOR_UI_SETTINGS_OPTIONSWINDOW_H
#define TAVINOR_UI_SETTINGS_OPTIONSWINDOW_H

#include "ui/widgets/infodialog.h"

#include "core/programsettings.h"

#include <QString>

class HDRSlider;
class QCheckBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QVBoxLayout;

namespace GUI {
class CComboBox;
class QLineEditExt;
} // namespace GUI

class HDROptionsWindow : public HDRInfoDialog, public IProgramSettings
{
    Q_OBJECT

public:
    // The five folder rows of the "Programm" tab.
    enum EPaths { PATH_PROJECTS = 0, PATH_SERIES = 1, PATH_SINGLE = 2, PATH_RESULTS = 3, PATH_PRESETS = 4 };
    static constexpr int kPathCount = 5;
    // The four external editor slots of the "Export" tab.
    enum EExternals { EXTERNAL_EDITOR = 0, EXTERNAL_EDITOR_CS6 = 1, EXTERNAL_EDITOR_LR4 = 2, EXTERNAL_EDITOR_ELE11 = 3 };
    static constexpr int kExternalCount = 4;
    static constexpr int kSampleRateCount = 6;

    // Entry texts of the language box, parallel to COptions::LOCALES.
    static const char *const LOCALE_NAMES[8];

    explicit HDROptionsWindow(QWidget *parent = nullptr);
    ~HDROptionsWindow() override;

    // Closes the dialog as the window's close button would.
    void CloseControlled();
    // Selects the language of the options object in the language box.
    void FromLocale();

    // --- settings file ---------------------------------------------------------
    // ~/Tavinor/options.ini.
    static QString SettingsPath();
    // Reads the file into the controls; absent, unconvertible or out-of-range
    // values leave the control as the key's rule says.
    void FromSettings();
    // Sets the defaults of each page whose flag is set, pages in this order.
    void defaultClickedSelective(bool programPage, bool exportPage, bool calcPage, bool fileFormatPage,
                                 bool automaticsPage);
    // The same, then applyClicked().
    void ResetToDefaults(bool programPage, bool exportPage, bool calcPage, bool fileFormatPage, bool automaticsPage);

    // --- for the rest of the program ---------------------------------------------
    // The folder of the field when it exists, else the current folder (an
    // empty field names the current folder and comes back empty).
    QString GetPath(EPaths path) const;
    // The editor field of the slot: a desktop-file id or an executable's
    // absolute path (empty for a slot out of range).
    QString GetExternal(EExternals slot) const;
    // Ticks that slot alone (slots above 3 are ignored); nothing is stored.
    void SetExternalCheckboxByIndex(unsigned int slot);
    // Sets the three weight sliders silently and hands what they hold to the engine.
    void SetLuminanceRGBSliderValues(float r, float g, float b) override;
    bool IsAutoDenoiseChecked() const override;
    void SetLuminanceRGBBySliderValues() override;
    // Asked by the automatic noise reduction.
    bool IsResetGrainEngineChecked() const override;
    bool IsAutoInfoBoxChecked() const override;

    // An external editor as kept: empty, an id of letters, digits, ".", "-"
    // and "_", or the absolute path of an executable file.
    static bool IsValidExternalEditor(const QString &text);

    // --- program settings asked by the layers below --------------------------------
    int ProgressBarSetting() const override;
    bool IsDisplayGammaChecked() const override;
    bool AskSafetyQuestions() const override;

    // The help text of a tooltip key: "<H3><p>" + translation + "</p></H3><p></p>".
    static QString ToolTip(const char *key);

    bool m_bSettingsApplied = false;

    QWidget *m_pProgramPage = nullptr;
    QWidget *m_pExportPage = nullptr;
    QWidget *m_pCalcPage = nullptr; // no parent; deleted with the dialog
    QWidget *m_pFileFormatPage = nullptr;
    QWidget *m_pAutomaticsPage = nullptr;

    QLabel *m_pPathLabels[kPathCount] = {};
    GUI::QLineEditExt *m_pPathLineEdits[kPathCount] = {};
    QPushButton *m_pPathButtons[kPathCount] = {};

    unsigned int m_uiExternalIndex = 0;
    QCheckBox *m_pUseOriginalPathCheckBox = nullptr;
    QLabel *m_pExportFormatLabel = nullptr;
    GUI::CComboBox *m_pExportFormatComboBox = nullptr;
    QString m_strExternalNames[kExternalCount];
    QCheckBox *m_pExternalCheckBoxes[kExternalCount] = {};
    GUI::QLineEditExt *m_pExternalLineEdits[kExternalCount] = {};
    QPushButton *m_pExternalButtons[kExternalCount] = {};
    QLabel *m_pExportPrefixLabel = nullptr;
    GUI::QLineEditExt *m_pExportPrefixLineEdit = nullptr;
    QLabel *m_pExportSuffixLabel = nullptr;
    GUI::QLineEditExt *m_pExportSuffixLineEdit = nullptr;
    QLabel *m_pSuffixInfoLabel = nullptr;

    QDoubleSpinBox *m_pGammaSpinBox = nullptr;
    QCheckBox *m_pGammaViewCheckBox = nullptr;
    QDoubleSpinBox *m_pPreviewSizeSpinBox = nullptr;
    QPushButton *m_pPreviewOneToOneButton = nullptr;
    QPushButton *m_pPreviewFastButton = nullptr;
    QLabel *m_pLanguageLabel = nullptr;
    GUI::CComboBox *m_pLanguageComboBox = nullptr;
    QLabel *m_pRestartLabel = nullptr;
    QCheckBox *m_pOpenCLCheckBox = nullptr;
    HDRSlider *m_pCompressionSlider = nullptr;
    QCheckBox *m_pUndoSaveCheckBox = nullptr;
    GUI::CComboBox *m_pUndoMaxAmount = nullptr;
    QDoubleSpinBox *m_pUndoSafetySpinBox = nullptr;
    QCheckBox *m_pToolTipsCheckBox = nullptr;
    QLabel *m_pProgressBarLabel = nullptr;
    GUI::CComboBox *m_pProgressBarComboBox = nullptr;

    HDRSlider *m_pQualitySlider = nullptr;
    HDRSlider *m_pSuperquadricSlider = nullptr;
    QLabel *m_pQualityLabel = nullptr;
    QPushButton *m_pSampleRateButtons[kSampleRateCount] = {};
    QLabel *m_pBlurModeLabel = nullptr;
    GUI::CComboBox *m_pBlurModeComboBox = nullptr;
    HDRSlider *m_pOptimizeSlider = nullptr;
    QLabel *m_pOptimizeLabel = nullptr;
    HDRSlider *m_pTM3dRSlider = nullptr;
    QLabel *m_pLuminancePresetsLabel = nullptr;
    GUI::CComboBox *m_pLuminancePresetsComboBox = nullptr;
    HDRSlider *m_pLuminanceRSlider = nullptr;
    HDRSlider *m_pLuminanceGSlider = nullptr;
    HDRSlider *m_pLuminanceBSlider = nullptr;
    QLabel *m_pLuminanceColorLabel = nullptr;
    QLabel *m_pLuminanceArrowLabel = nullptr;
    QLabel *m_pLuminanceGrayLabel = nullptr;
    // ARGB pixels of the colour circle (width * height * 4 bytes of the colour
    // label), painted on first use; owned by the dialog.
    unsigned char *m_pbColorCircle = nullptr;

    HDRSlider *m_pFFjpgQualitySlider = nullptr;
    QCheckBox *m_pFFjpgProgressiveCheckBox = nullptr;
    QCheckBox *m_pFFjpgOptimizeCheckBox = nullptr;
    QLabel *m_pFFtifCompressionLabel = nullptr;
    GUI::CComboBox *m_pFFtifCompressionComboBox = nullptr;
    QLabel *m_pFFpngCompressionLabel = nullptr;
    GUI::CComboBox *m_pFFpngCompressionComboBox = nullptr;
    QCheckBox *m_pFFpngInterlaceCheckBox = nullptr;

    QLabel *m_pAutoFirstImageLabel = nullptr;
    GUI::CComboBox *m_pAutoFirstImageComboBox = nullptr;
    QCheckBox *m_pAutoSafeBoxCheckBox = nullptr;
    QCheckBox *m_pAutoInfoBoxCheckBox = nullptr;
    QCheckBox *m_pAutoUndoRAWCheckBox = nullptr;
    QCheckBox *m_pAutoUndoHDRpaintCheckBox = nullptr;
    QCheckBox *m_pAutoUndoStencilCheckBox = nullptr;
    QCheckBox *m_pAutoUndoSelectivePaintCheckBox = nullptr;
    QCheckBox *m_pAutoRawDevOnImportCheckBox = nullptr;
    QCheckBox *m_pAutoDenoiseCheckBox = nullptr;
    QCheckBox *m_pResetGrainEngineCheckBox = nullptr;
    QCheckBox *m_pAutoSaveImageCropWindowCheckBox = nullptr;
    QCheckBox *m_pBatchRecsursiveCheckBox = nullptr;
    QCheckBox *m_pBatchAutoLoadCheckBox = nullptr;

    QPushButton *m_pDefaultButton = nullptr;
    QPushButton *m_pConfirmButton = nullptr;
    QPushButton *m_pCancelButton = nullptr;
    QPushButton *m_pApplyButton = nullptr;
    QTabWidget *m_pTabWidget = nullptr;

public slots:
    void selectPathClicked();
    void selectExternalCheckboxClicked();
    void selectExternalClicked();
    void defaultClicked();
    void confirmClicked();
    void cancelClicked();
    void applyClicked();
    void CompressionLevelChanged();
    void UndoSaveChanged();
    void previewSizeClicked();
    void sampleRateClicked();
    void qualityChanged();
    void optimizeChanged();
    void TM3dChanged();
    void luminancePresetSelected();
    void luminanceSliderUpdated();
    void luminanceUpdated();
    void tabChanged(int index);
    void anythingChanged();
    void done(int r) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void BuildProgramPage();
    void BuildExportPage();
    void BuildCalcPage();
    void BuildFileFormatPage();
    void BuildAutomaticsPage();
    void BuildButtonRow(QVBoxLayout *layout);
    // Total size of the volume holding the per-user folder in GB; -1 unknown.
    static double UserVolumeSizeGB();
    void SetExportNameWidgetsVisible(bool visible);
    void SetExternalIndex(unsigned int slot);
};

// The one settings dialog; null until it is built.
extern HDROptionsWindow *g_pOptionsWindow;

#endif
