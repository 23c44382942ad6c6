// The post-processing dock: the finishing panels (finish mode) and the effect
// stack editor (expert mode) with the operator catalogue, the stack of
// applied operators and one parameter page per catalogue operator.
//
// The class is spread over several files, one per concern:
//   postprocessingdock.cpp            members, construction, destruction
//   postprocessingdock_catalogue.cpp  reading operator definition files
//   postprocessingdock_pages.cpp      the widgets of a parameter page
//   postprocessingdock_stack.cpp      editing the stack as a whole
//   postprocessingdock_changes.cpp    control changes and recompute requests
//   postprocessingdock_panels.cpp     panels still to come (empty builders)
//   postprocessingdock_lists.cpp      catalogue panels, filters and titles
//   postprocessingdock_stacklist.cpp  the stack group and its commands
//   postprocessingdock_collapsibles.cpp  panel state kept between runs
//   postprocessingdock_modes.cpp      the two modes, painter windows, web animations
//   postprocessingdock_project.cpp    the key group in project files
//   postprocessingdock_projectpanels.cpp  film type and structure as those keys see them
//   postprocessingdock_noisestate.cpp the measured noise and grain taken and put back
//   magnifier.cpp                     the magnifier panel
#ifndef TAVINOR_UI_PANELS_POSTPROCESSINGDOCK_H
#define TAVINOR_UI_PANELS_POSTPROCESSINGDOCK_H

#include "ui/widgets/dockwidget.h"

#include "ui/panels/filmtype.h"

#include "core/iproject.h"
#include "stack/postprocessing.h"
#include "stack/postprocessinghost.h"
#include "stack/processinghost.h"

#include <QDomDocument>
#include <QList>
#include <QMap>
#include <QPixmap>
#include <QStringList>
#include <QVarLengthArray>
#include <QVector>

#include <memory>

class HDRCollapsible;
class HDRPositionPicker;
class HDRSlider;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;
class _QListWidget;
class _QRadarLabel;
class HDRPostProcessListWidget;
class HDRTonemappingListWidget;
class QCheckBox;
class QHBoxLayout;
namespace GUI {
class QLineEditExt;
}

namespace GUI {
class CComboBox;
}
namespace OperatorCatalogue {
struct SControl;
struct SOperatorDefinition;
}

class HDRPostProcessingDockWidget : public HDRDockWidget, public IProject, private IPostProcessingHost
{
    Q_OBJECT

public:
    // The widgets of one parameter page, by kind, each in document order.
    struct SParameterSet {
        QVarLengthArray<GUI::CComboBox *, 256> vpComboBoxes;
        QVarLengthArray<QDoubleSpinBox *, 256> vpOpacitySpinBoxes;
        QVarLengthArray<HDRSlider *, 256> vpSliders;
        QVarLengthArray<QPushButton *, 256> vpTextureButtons;
        QVarLengthArray<HDRPositionPicker *, 256> vpPositionPickers;
        QVarLengthArray<HDRPositionPicker *, 256> vpLinePickers;
        QVarLengthArray<HDRPositionPicker *, 256> vpColorPickers;
        QVarLengthArray<HDRPositionPicker *, 256> vpSplinePickers;
        QVarLengthArray<HDRPositionPicker *, 256> vpGeometryPickers;
        QVarLengthArray<QPushButton *, 256> vpGeometryEditButtons;
        QVarLengthArray<QPushButton *, 256> vpGeometryCopyButtons;
        QVarLengthArray<QPushButton *, 256> vpGeometryPasteButtons;
        QVarLengthArray<QPushButton *, 256> vpGeometryDeleteButtons;
        QVarLengthArray<QPushButton *, 256> vpGeometryPresetButtons;
        // The page's widgets exist (they are built on the page's first use).
        bool bBuilt = false;
    };

    // Colours of the operator types (red, green, blue, alpha); entry 8 is the
    // catalogue's panorama category button.
    static const int s_PPOperatorColors[9][4];

    HDRPostProcessingDockWidget(const QString &title, QWidget *parent, Qt::WindowFlags flags = {});
    ~HDRPostProcessingDockWidget() override;

    void GetInfoText(QString &text) override;
    void SaveProject(QSettings &settings, const QString &folder) const override;
    void LoadProject(QSettings &settings, const QString &folder) override;

    void SetInitialUserPath(QString path);
    // The catalogue lists this kernel (exact spelling).
    bool IsKernelInWidgetList(const QString &kernel) const override;

    // Reads the operator definitions of one document into the catalogue;
    // source names the file in refusal lines.
    void AddToStackedWidgetFromDoc(QDomDocument doc, const QString &source = QStringLiteral("PPOperators.xml"));

    // --- look-ups between stack rows and catalogue entries ---------------------
    int FindOperatorListItemIdx(unsigned int hash) const;
    QListWidgetItem *FindOperatorListItem(unsigned int hash) const;
    int FindOperatorListItemIdxByRow(unsigned int row) const;

    // --- the stack being edited --------------------------------------------------
    void SetCurrentPostProcessing(CPostProcessing *stack);
    CPostProcessing *CurrentPostProcessing() const { return m_pCurrentPostProcessing; }
    void clearOperatorList();
    // The dock's one recompute request: sets the stack's flags and asks the
    // main window to recompute. A request made while a recompute runs (it
    // processes events) is queued and runs once when it returns.
    void UpdatePostProcessing(bool changed, bool forced);

    // The expert-mode button is checked.
    bool IsExpertMode() const;

    // --- DeNoise panel ------------------------------------------------------------
    // Channel display mode 0 (RGB) .. 6 (difference) and area mode 0 .. 7.
    int GetDeNoiseChannelShowMode() const;
    int GetDeNoiseAreaMode() const;
    // The colour reference is the image mean (weights from the source).
    bool IsDenoiseRGBBFromImage() const;
    // Difference contrast 0..1, area size 0..1 with the outline switch, and
    // the correction-frame controls, as the operator stack and merge read them.
    float GetDeNoiseDifferenceContrast() const;
    SNoiseAreaSettings GetDeNoiseAreaSettings() const;
    SFrameSettings GetDeNoiseFrameSettings() const;
    void EnableDeNoiseShowAreaByButtonStates();
    void SetDenoiseRGBBByButtonState();
    void SetDeNoiseAutoLevelVisibility();
    void ResetDeNoiseShowMode();
    void ResetDeNoiseChannelMode();
    void ResetDeNoiseAreaMode();
    void ResetDeNoiseAutoLevel();
    void ResetDenoiseRGBButtons();
    // The luminance weights of the colour reference ResetDenoiseRGBButtons
    // chooses (what a new document computes with).
    static void DefaultDenoiseRGBWeights(float *r, float *g, float *b);

    // Noise read-outs: ISO step and icon of a noise value, of an exact ISO
    // step, clearing an icon, and the camera's ISO.
    void SetDeNoiseIconByValue(bool bSource, float noise);
    void SetDeNoiseIconByIso(bool bSource, float iso);
    void ClearDeNoiseIcon(bool bSource);
    void SetDeNoiseExifToLabel(int iso);
    // ISO value and icon name of a noise value (x = noise * 100 on the ladder).
    static void DeNoiseIsoStep(float noise, float *iso, const char **icon);
    static const char *DeNoiseIconByIso(float iso);

    // --- automatic noise reduction (shipped ISO presets) ------------------------
    // Clicks the automatic button as the user would (after a load).
    void DeNoiseAutoButtonClick();
    // The grain panel takes values derived from the source noise; `reset`
    // also switches the grain engines to their defaults.
    void SetDeNoiseAutoGrainValues(bool reset);
    // The analog and fractal grain ISO values that follow source noise
    // `noise` (the sliders' centres before their steps).
    static void AutoGrainIsoValues(float noise, float *analog, float *fractal);

    // --- the document's measured noise, taken and put back ----------------------------
    // What a noise measurement and the automatic reduction leave in the dock:
    // the measured values with their ISO steps, read-outs and icons, the
    // pending search, and the grain controls that follow the source noise.
    // Work on other pictures (the batch window) writes the same members;
    // restoring the state taken before gives the document its own back
    // without running a handler or a calculation.
    struct SNoiseState {
        float fSourceValue = 0.0f, fResultValue = 0.0f;
        float fBeforeIso = 0.0f, fAfterIso = 0.0f;
        bool bAutoOptimize = false;
        QString strSource, strResult, strColourNoise, strExifIso;
        QPixmap sourceIcon, resultIcon;
        // Grain: the checkable buttons, the sliders' positions and centres
        // (as the sliders hold them), and the two seeds.
        QVector<bool> vGrainButtons;
        QVector<int> vGrainSliders;
        float fGrainAnalogSeed = 0.5f, fGrainFraktalSeed = 0.5f;
    };
    SNoiseState TakeNoiseState() const;
    void RestoreNoiseState(const SNoiseState &state);

    // --- grain engine --------------------------------------------------------------
    void GrainAnalogReset();
    void GrainFraktalReset();
    void GrainAreaUpdate();
    void GrainRecalcImage();
    // The grain settings as the operator stack reads them.
    SGrainSettings GetGrainSettings() const;
    // The grain settings as GrainAnalogReset and GrainFraktalReset would
    // leave them; the controls stay as they are.
    SGrainSettings GetResetGrainSettings() const;
    // The groove gradient of the ISO sliders: 20 alternating grey bands.
    static QString GrainIsoGrooveStops();
    // The random buttons' next seed from the current one (engine generator).
    static float NextGrainRandomValue(float value);

    // --- export area, painter and stencil areas ----------------------------------------
    // Shows the export buttons that match the host application and plug-in type.
    void SetExportAreaByImportApplication(const QString &sourceApplication, const QString &pluginType);
    void ResetSelectivePainterArea();
    void SetSelectiveCalcModefromButton();
    // The painter's work is applied before the film type.
    bool IsSelectivePainterOptimize() const;
    // Shows the finish-mode groups or the information area.
    void SetupFinishingPanelsByMode(bool expert);

    // --- optimizer panel (hidden) ---------------------------------------------------------
    // Hand a newly computed value (relative) to one trend.
    void SetOptimizeDenoiseSliderValueF(float v);
    void SetOptimizeGammaSliderValueF(float v);
    void SetOptimizeContrastSliderValueF(float v);
    void SetOptimizeColorSliderValueF(float v);
    void SetOptimizeSharpenSliderValueF(float v);
    // Groove stops marking the computed value a and the current value b.
    static QString CalcOptimizeSliderStylesheet(float a, float b);
    // Deletes optimizer.ini, clears every trend and puts the sliders back.
    void OptimizeReset();
    // Kept for the batch window and the result saver; they do nothing.
    void OptimizerDataToSettings() {}
    void RememberOptimizerForBatchProcessing() {}
    void RecoverOptimizerForBatchProcessing() {}
    void SetAllOptimizerButtonsActive() {}
    void SetAllOptimizerButtonsInActive() {}
    void EnableOptimizerResetButton() {}
    void SetAllActiveInactiveButtonState() {}
    void OptimizerAllTrendsFromSettings() {}
    void SetupOptimizeSlidersByButtons() {}
    float GetSingleTrendFromSettings(const QString &) const { return 0.0f; }

    // --- grey conversion and colour tones (hidden panels) ---------------------------------
    void GreyScaleChanged();
    void SetGreyScaleResetEnabled();
    void UpdateColorTonesArea();
    int GetColorTonesMode() const;
    float GetColorTonesAngle() const;
    float GetColorTonesSaturation() const;
    float GetColorTonesIntensity() const;
    // The tone colour and its complement from the angle slider; null outputs are skipped.
    void GetColorTonesColors(float *r1, float *g1, float *b1, float *r2, float *g2, float *b2) const;
    // The colour raised to power + 0.01 and scaled to unit length.
    static void SaturateColorTones(float r, float g, float b, float power, float *rOut, float *gOut, float *bOut);
    void SetColorTonesSaturationSliderStylesheet();

    // --- light effect (hidden panel) ---------------------------------------------------
    void setTonemappingMultipleModeByButtonState();
    void setTonemappingMultipleButtonStateByMode();

    // Correction frames.
    bool IsDeNoiseDarkFrameActive() const;
    bool IsDeNoiseFlatFrameActive() const;
    void SetDeNoiseDarkFlatButtonsEnabled();
    void SetDeNoiseDarkFlatLoadButtonEnabled();
    void SetDeNoiseDarkFlatSliderVisible();
    void ResetDeNoiseDarkFlatButtons();

    // --- catalogue lists, stack list and collapsible state --------------------
    // Lower-case forms compared by UTF-16 code units.
    static bool caseInsensitiveLessThan(const QString &a, const QString &b);
    // Open state of the catalogue and magnifier panels in the per-user
    // collapsibles.ini.
    void CollapsiblesFromSettings();
    void CollapsiblesToSettings();

    // Catalogue and widgets, for the main window's editors and for tests.
    int CatalogueSize() const { return int(m_vOperatorTemplates.size()); }
    const SOperator &OperatorTemplate(int index) const { return m_vOperatorTemplates[index]; }
    QListWidgetItem *CatalogueItem(int index) const { return m_vpOperatorListItems[index]; }
    // The page's widgets, built on its first use.
    const SParameterSet &ParameterSet(int index);
    QStackedWidget *ParameterStack() const { return m_pParameterStack; }
    _QListWidget *StackList() const { return m_pStackList; }
    HDRPostProcessListWidget *CatalogueList() const { return m_pPostProcessList; }
    const QStringList &Kernels() const { return m_lstKernels; }
    const QStringList &Categories() const { return m_lstCategories; }
    QList<QListWidgetItem *> CategoryItems(const QString &word) const { return m_mapCategoryItems.value(word); }
    QPushButton *ExpertModeButton() const { return m_pSplittedModeExpertButton; }

    // --- magnifier -----------------------------------------------------------------------
    // The picture: 262 x 196, one image pixel per screen pixel.
    static constexpr int kRadarWidth = 262;
    static constexpr int kRadarHeight = 196;
    // Moves the point shown to (x, y), relative to the image.
    void SetRadarPosition(float x, float y);
    // Point (0.5, 0.5), unlocked, split view, last position (0.5, 0.5); paints nothing.
    void ResetRadarLabel();
    // Follows (x, y) unless locked (x >= 0 and y > 0 only), remembers it and
    // repaints from the master and the processed result; (-1, -1) only repaints.
    void UpdateRadarLabel(float x, float y);
    // Shows the empty picture.
    void ClearRadarLabel();
    // The panel's tooltip with the key text of the lock shortcut.
    void UpdateRadarTooltip(QString key);

    // --- dock modes, web animations and hand-over ----------------------------------------
    void SetStencilActiveModefromButton();
    // Writes the current result at its size to path (quality 100).
    void SaveBrowserImage(QString path);
    // The colour-spectrum values: always 0.5 each.
    void GetFarbSpektrumColorValues(float *red, float *orange, float *yellow, float *green, float *cyan,
                                    float *blue, float *purple, float *magenta);
    // Builders and setters kept for callers; they build and change nothing.
    void InitializeVRMLExportArea() {}
    void InitializeHSLBlendArea() {}
    void InitializeEmotionArea() {}
    void InitializeWeatherArea() {}
    void InitializeDocumentArea() {}
    void InitializeSCAArea() {}
    void SetFarbSpektrumSliderVisibility() {}
    void SetFarbSpektrumResetEnabled() {}
    void FarbSpectrumResetSlider() {}
    void SetWebAnimDetailsByButtonsState() {}

    // --- project state ---------------------------------------------------------------------
    // Film-type and structure values as the project file keeps them. The
    // panels are reached through these alone: until a panel is built they
    // answer its neutral values and the resets change nothing.
    int ProjectFilmTypIndex() const;
    float ProjectFilmTypIntensity() const;
    float ProjectFilmTypGraining() const;
    int ProjectStructureType() const;
    float ProjectStructureSmooth() const;
    float ProjectStructureValue(int index) const; // class slider 0..3
    // Film type entry 0 with its graining; the pre and post buttons from the
    // engine's placement flag; structure type 0 with smoothing 0.25 and 1s.
    void ResetFilmTypForProject();
    void ShowFilmTypOrder();
    void ResetStructureForProject();

public slots:
    QListWidgetItem *addOperator(QListWidgetItem *item, bool select);
    void addNewOperator(QListWidgetItem *catalogueItem);
    void copyOperator(QListWidgetItem *stackItem);
    void resetOperator(QListWidgetItem *stackItem);
    void removeOperator(QListWidgetItem *stackItem);
    void removeAllOperators();
    void operatorOrderChanged();
    void selectOperator(int row);
    void operatorItemChanged(QListWidgetItem *item);
    void listItemEntered(QListWidgetItem *item);
    void Resize();
    void removeFilterButtonMargins();

    void parameterValueChanged();
    void opactiySpinBoxValueChanged();

    // DeNoise panel.
    void deNoiseShowButtonClicked();
    void deNoiseOriginalButtonClicked();
    void deNoiseAutoButtonClicked();
    void deNoiseSharpenAutoButtonClicked();
    void deNoiseAutoLevelButtonClicked();
    void denoiseRGBButtonClicked();
    void denoiseChannelModeButtonClicked();
    void deNoiseChannelDifferenceSliderChanged();
    void denoiseAreaButtonClicked();
    void denoiseShowAreaButtonClicked();
    void deNoiseAreaSliderChanged();
    void denoiseDarkDeleteButtonClicked();
    void denoiseDarkButtonClicked();
    void denoiseDarkShowButtonClicked();
    void denoiseDarkFlatLoadButtonClicked();
    void denoiseFlatShowButtonClicked();
    void denoiseFlatButtonClicked();
    void denoiseFlatDeleteButtonClicked();
    void deNoiseDarkFlatIterationSliderChanged();
    void deNoiseDarkFlatSigmaSliderChanged();
    void deNoiseDarkFlatMatrixSliderChanged();
    void deNoiseDarkFlatCloudSliderChanged();
    void deNoiseDarkFlatIntensitySliderChanged();

    // --- catalogue lists, stack list and collapsible state --------------------
    // --- grain engine --------------------------------------------------------------
    void GrainAnalogResetButtonClicked();
    void GrainAnalogButtonClicked();
    void GrainAnalogRandomButtonClicked();
    void GrainAnalogFormButtonClicked();
    void GrainAnalogISOSliderChanged();
    void GrainAnalogSizeSliderChanged();
    void GrainAnalogMaskButtonClicked();
    void GrainFraktalResetButtonClicked();
    void GrainFraktalButtonClicked();
    void GrainFraktalRandomButtonClicked();
    void GrainFraktalISOSliderChanged();
    void GrainFraktalIterationSliderChanged();

    // --- expert information area, export area, painter and stencil areas, optimiser
    void finishModeButtonClicked();
    void infoAreaClearButtonClicked();
    void exportLRButtonClicked();
    void exportPSButtonClicked();
    void exportPSEButtonClicked();
    void exportCancelButtonClicked();
    void selectivePainterOptimizerButtonClicked();
    void selectivePainterOpenButtonClicked();
    void selectivePainterActiveButtonClicked();
    void stencilOpenButtonClicked();
    void stencilActiveButtonClicked();
    void optimizeTypBrowserButtonClicked();
    void optimizeTypComboBoxChanged(int index);
    void optimizeResetButtonClicked();
    void optimizeAllActiveButtonClicked();
    void optimizeAllInActiveButtonClicked();
    void optimizeOpacitySliderChanged();
    void optimizeDenoiseButtonClicked();
    void optimizeGammaButtonClicked();
    void optimizeContrastButtonClicked();
    void optimizeColorButtonClicked();
    void optimizeSharpenButtonClicked();
    void optimizeDenoiseSliderChanged();
    void optimizeGammaSliderChanged();
    void optimizeContrastSliderChanged();
    void optimizeColorSliderChanged();
    void optimizeSharpenSliderChanged();

    // --- light effect (hidden panel) ---------------------------------------------------
    void tonemappingMultipleButtonClicked();
    void tonemappingEdgeProtectSliderClicked();

    // --- grey conversion and colour tones (hidden panels) ---------------------------------
    void farbfilterButtonClicked();
    void greyScaleColorSliderChanged();
    void greyScaleIntensitySliderChanged();
    void colortonesButtonClicked();
    void ColorTonesChanged();

    void updateListHeader();
    void updateFilterList();
    void filterButtonClicked();
    void filterImportanceButtonClicked();
    void choosenFilterButtonClicked();
    void panoramaModeClicked();
    void radiusDisplayClicked();
    // Icon and tooltip of a stack row by its layer icon index.
    void setOperatorLayerIcon(QListWidgetItem *item, int iconIndex);

    // Panels still to come answer these with nothing.
    void updateAllLayerIcons();
    void layermodeTypBrowserButtonClicked();
    void textureButtonPressed();
    void geometryButtonPressed();
    void modeButtonClicked();

    // --- magnifier -----------------------------------------------------------------------
    void RadarLabelClicked();
    void OnRadarLock();
    void radarTypIndexChanged();

    // --- dock modes, web animations and hand-over ----------------------------------------
    void webAnimSaveButtonClicked();
    void webAnimVideoSaveButtonClicked();
    void webAnimResetButtonClicked() {}
    void webAnimDetailsButtonClicked() {}
    void webAnimAnaglyphButtonClicked() {}
    void webAnim3DButtonClicked() {}
    void webAnimLightButtonClicked() {}
    void webAnimFocusButtonClicked() {}
    void vrmlResetButtonClicked() {}
    void vrmlExportButtonClicked() {}
    void PPIntensityChanged() {}
    void farbspektrumSliderRedChanged() {}
    void farbspektrumSliderOrangeChanged() {}
    void farbspektrumSliderYellowChanged() {}
    void farbspektrumSliderGreenChanged() {}
    void farbspektrumSliderCyanChanged() {}
    void farbspektrumSliderBlueChanged() {}
    void farbspektrumSliderPurpleChanged() {}
    void farbspektrumSliderMagentaChanged() {}
    void farbspektrumSliderChanged() {}
    void farbspectrumButtonClicked() {}
    void farbspectrumResetButtonClicked() {}

    // The finish-mode panels' upkeep called by the constructor.
    void RecalcExpertInfoArea();
    void SetDynamicStyleSheets();
    void ResetAllFilterButtons();
    void SetupDockWidgetByMode();

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

    // Panel builders, in the order the constructor calls them.
    void InitializeEditingMode();
    void InitializeExportArea();
    void InitializeRadarLabel();
    void InitializeExpertInfoArea();
    void InitializeDeNoiseArea();
    void InitializeTonemappingPostprocessList(QWidget *parent);
    void InitializeGreyConversion();
    void InitializeFilmtypes();
    void InitializeMultipleTonemapping();
    void InitializeStructureDetection();
    void InitializeOptimizerArea();
    void InitializeColorTones();
    void InitializeGrainEngine();
    void InitializeSelectivePainter();
    void InitializeStencilPainter();
    void InitializeWebAnimArea();
    void InitializeFilterStack(QWidget *parent);
    void AddEffectsToListWidgets();
    void FillLayerEffectComboBox(GUI::CComboBox *combo);

private:
    // Page building (one control of a definition).
    void AddComboRow(QVBoxLayout *page, const OperatorCatalogue::SControl &c, SParameterSet &set);
    void AddGeometryRow(QVBoxLayout *page, const OperatorCatalogue::SControl &c, SParameterSet &set);
    void AddSliderRow(QVBoxLayout *page, const OperatorCatalogue::SControl &c, SParameterSet &set);
    HDRPositionPicker *AddPicker(QVBoxLayout *page, const OperatorCatalogue::SControl &c);
    void AddCatalogueEntry(const OperatorCatalogue::SOperatorDefinition &d, double *stageMs);
    // Builds the widgets of catalogue entry `index` into its page.
    void BuildParameterPage(int index);

    // Stack editing helpers.
    void RebuildCheckStates();
    void UpdatePageVisibility();
    bool HasStack() const;
    SOperator NewOperatorFromTemplate(int index) const;
    void LoadOperatorIntoPage(int row);
    bool AskQuestion(const QString &title, const QString &text);
    void stackListCurrentRowChanged(int row);

    // --- catalogue lists, stack list and collapsible state --------------------
    // The search field's themed sheet (again after a change of colour scheme).
    void ApplyFilterSearchStyleSheet();

    // --- layer modes, geometry and texture buttons ---------------------------
    // Enables every page's paste buttons and copies the picker's 32 geometry
    // records into the clipboard.
    void EnablePasteAndCopyGeometry(HDRPositionPicker *picker);

    // IPostProcessingHost
    bool HasPostProcessingDock() const override { return true; }

    // --- automatic noise reduction (shipped ISO presets) ------------------------
    // Applies the browser's preset "ISO <iso>" of category 2 (noise reduction)
    // or 3 (sharpening); with skipSelected a tile already selected stays.
    void ApplyDeNoiseIsoStep(float iso, int category, bool skipSelected);
    // Target noise of the checked level button.
    float DeNoiseAutoTarget() const;
    // Walks the ISO ladder from m_fDeNoiseBeforeIso to the step whose result
    // noise comes closest to the target and applies it.
    void SearchDeNoiseIsoStep();

public:
    // --- members shared by the panels -------------------------------------------
    QString m_strUserPath;

    // Finish-mode panel values.
    float m_afStructureRecoverValue[11][4];
    float m_fOptimizeDenoiseValue = 0.5f, m_fOptimizeGammaValue = 0.5f, m_fOptimizeContrastValue = 0.5f,
          m_fOptimizeColorValue = 0.5f, m_fOptimizeSharpenValue = 0.5f;
    float m_fOptimizeDenoiseTrend = 0.0f, m_fOptimizeGammaTrend = 0.0f, m_fOptimizeContrastTrend = 0.0f,
          m_fOptimizeColorTrend = 0.0f, m_fOptimizeSharpenTrend = 0.0f;
    float m_fOptimizeDenoiseTrendStored = 0.0f, m_fOptimizeGammaTrendStored = 0.0f,
          m_fOptimizeContrastTrendStored = 0.0f, m_fOptimizeColorTrendStored = 0.0f,
          m_fOptimizeSharpenTrendStored = 0.0f;

    QPushButton *m_pSplittedModeFinishButton = nullptr;
    QPushButton *m_pSplittedModeExpertButton = nullptr;
    HDRCollapsible *m_pPostProcessCollapsible = nullptr;
    HDRPostProcessListWidget *m_pPostProcessList = nullptr;
    QGroupBox *m_pStackGroupBox = nullptr;

    HDRTonemappingListWidget *m_pTonemappingList = nullptr;
    _QListWidget *m_pStackList = nullptr;
    QVarLengthArray<QListWidgetItem *, 256> m_vpOperatorListItems;
    QVector<SOperator> m_vOperatorTemplates;
    QVarLengthArray<bool, 256> m_vbCheckStates;
    QStackedWidget *m_pParameterStack = nullptr;
    // Reserved for 256 entries on the heap (a set is large).
    QVector<SParameterSet> m_vParameterSets;
    // The definition each page is built from, by catalogue index.
    QVector<std::shared_ptr<const OperatorCatalogue::SOperatorDefinition>> m_vOperatorDefinitions;
    // A geometry was copied: the paste buttons of every page are enabled.
    bool m_bGeometryPasteEnabled = false;
    float m_pfGeometryClipboard[256];
    CPostProcessing *m_pCurrentPostProcessing = nullptr;
    QStringList m_lstKernels;
    QStringList m_lstCategories;
    QMap<QString, QList<QListWidgetItem *>> m_mapCategoryItems;

    // --- catalogue lists, stack list and collapsible state --------------------
    HDRCollapsible *m_pTonemappingCollapsible = nullptr;
    QPushButton *m_pImportanceAllButton = nullptr, *m_pImportance1Button = nullptr,
                *m_pImportance2Button = nullptr, *m_pImportance3Button = nullptr;
    GUI::QLineEditExt *m_pFilterSearchEdit = nullptr;
    QHBoxLayout *m_pFilterButtonLayout = nullptr;
    QPushButton *m_pFilterAllButton = nullptr, *m_pFilterMaskButton = nullptr, *m_pFilterEnhanceButton = nullptr,
                *m_pFilterGeometryButton = nullptr, *m_pFilterExposureButton = nullptr,
                *m_pFilterColorizeButton = nullptr, *m_pFilterSmoothButton = nullptr,
                *m_pFilterArtisticButton = nullptr, *m_pFilterPanoramaButton = nullptr,
                *m_pFilterNoneButton = nullptr;
    QPushButton *m_pFilterAllActivateButton = nullptr, *m_pFilterAllToggleButton = nullptr,
                *m_pFilterAllSingleButton = nullptr, *m_pFilterAllDeactivateButton = nullptr;
    QCheckBox *m_pPanoramaModeCheckBox = nullptr;
    QPushButton *m_pRadiusDisplayButton = nullptr;
    int m_iMaxStackRows = 200;

    // DeNoise panel.
    bool m_bDeNoiseAutoOptimize = false;
    float m_fDeNoiseSourceValue = 0.0f, m_fDeNoiseResultValue = 0.0f;
    float m_fDeNoiseBeforeIso = 0.0f, m_fDeNoiseAfterIso = 0.0f;
    QGroupBox *m_pDeNoiseGroupBox = nullptr;
    QLabel *m_pDeNoiseExifIsoCaption = nullptr, *m_pDeNoiseExifIsoLabel = nullptr;
    QLabel *m_pDeNoiseAnalysisCaption = nullptr;
    QLabel *m_pDeNoiseSourceCaption = nullptr, *m_pDeNoiseSourceValueLabel = nullptr,
           *m_pDeNoiseSourceIsoIcon = nullptr;
    QLabel *m_pDeNoiseResultCaption = nullptr, *m_pDeNoiseResultValueLabel = nullptr,
           *m_pDeNoiseResultIsoIcon = nullptr;
    QPushButton *m_pDeNoiseShowButton = nullptr;
    QPushButton *m_pDeNoiseAutoButton = nullptr, *m_pDeNoiseSharpenAutoButton = nullptr,
                *m_pDeNoiseOriginalButton = nullptr;
    QPushButton *m_pDeNoiseAutoLevel1Button = nullptr, *m_pDeNoiseAutoLevel2Button = nullptr,
                *m_pDeNoiseAutoLevel3Button = nullptr;
    QLabel *m_pDeNoiseColorNoiseCaption = nullptr, *m_pDeNoiseColorNoiseValueLabel = nullptr;
    QLabel *m_pDeNoiseColorSpaceCaption = nullptr;
    QPushButton *m_pDeNoiseRGBButton[10] = {};
    QLabel *m_pDeNoiseDisplayCaption = nullptr;
    QPushButton *m_pDeNoiseShowRGBButton = nullptr, *m_pDeNoiseShowLumButton = nullptr,
                *m_pDeNoiseShowColormapButton = nullptr, *m_pDeNoiseShowRedButton = nullptr,
                *m_pDeNoiseShowGreenButton = nullptr, *m_pDeNoiseShowBlueButton = nullptr,
                *m_pDeNoiseShowDifferenceButton = nullptr;
    HDRSlider *m_pDeNoiseChannelDifferenceSlider = nullptr;
    QLabel *m_pDeNoiseAreaCaption = nullptr;
    QPushButton *m_pDeNoiseAreaButton[8] = {}; // area buttons 1..8
    QPushButton *m_pDeNoiseShowAreaButton = nullptr;
    HDRSlider *m_pDeNoiseAreaSlider = nullptr;
    QLabel *m_pDeNoiseCorrectionCaption = nullptr;
    QPushButton *m_pDeNoiseDarkDeleteButton = nullptr, *m_pDeNoiseDarkButton = nullptr,
                *m_pDeNoiseDarkShowButton = nullptr, *m_pDeNoiseDarkFlatLoadButton = nullptr,
                *m_pDeNoiseFlatShowButton = nullptr, *m_pDeNoiseFlatButton = nullptr,
                *m_pDeNoiseFlatDeleteButton = nullptr;
    HDRSlider *m_pDeNoiseDarkFlatIterationSlider = nullptr, *m_pDeNoiseDarkFlatSigmaSlider = nullptr,
              *m_pDeNoiseDarkFlatMatrixSlider = nullptr, *m_pDeNoiseDarkFlatCloudSlider = nullptr,
              *m_pDeNoiseDarkFlatIntensitySlider = nullptr;

    // --- grain engine --------------------------------------------------------------
    QGroupBox *m_pGrainGroupBox = nullptr;
    QPushButton *m_pGrainAnalogResetButton = nullptr, *m_pGrainAnalogButton = nullptr,
                *m_pGrainAnalogRandomButton = nullptr;
    float m_pGrainAnalogRandomValue = 0.5f;
    QLabel *m_pGrainAnalogFormLabel = nullptr;
    QPushButton *m_pGrainAnalogFormButton1 = nullptr, *m_pGrainAnalogFormButton2 = nullptr,
                *m_pGrainAnalogFormButton3 = nullptr, *m_pGrainAnalogFormButton4 = nullptr,
                *m_pGrainAnalogFormButton5 = nullptr, *m_pGrainAnalogFormButton6 = nullptr;
    HDRSlider *m_pGrainAnalogISOSlider = nullptr, *m_pGrainAnalogSizeSlider = nullptr;
    QLabel *m_pGrainAnalogMaskLabel = nullptr;
    QPushButton *m_pGrainAnalogMaskButton1 = nullptr, *m_pGrainAnalogMaskButton2 = nullptr,
                *m_pGrainAnalogMaskButton3 = nullptr, *m_pGrainAnalogMaskButton4 = nullptr;
    QPushButton *m_pGrainFraktalResetButton = nullptr, *m_pGrainFraktalButton = nullptr,
                *m_pGrainFraktalRandomButton = nullptr;
    float m_pGrainFraktalRandomValue = 0.5f;
    HDRSlider *m_pGrainFraktalISOSlider = nullptr, *m_pGrainFraktalIterationSlider = nullptr;

    // --- expert information area ---------------------------------------------------
    QGroupBox *m_pInfoAreaGroupBox = nullptr;
    QPushButton *m_pInfoAreaColorFilterButton = nullptr, *m_pInfoAreaColorFilterClearButton = nullptr;
    QLabel *m_pInfoAreaColorFilterLabel = nullptr;
    QPushButton *m_pInfoAreaFilmTypeButton = nullptr, *m_pInfoAreaFilmTypeClearButton = nullptr;
    QLabel *m_pInfoAreaFilmTypeLabel = nullptr;
    QPushButton *m_pInfoAreaOptimizerButton = nullptr, *m_pInfoAreaOptimizerClearButton = nullptr;
    QLabel *m_pInfoAreaOptimizerLabel = nullptr;
    QPushButton *m_pInfoAreaHSLBlendButton = nullptr, *m_pInfoAreaHSLBlendClearButton = nullptr;
    QLabel *m_pInfoAreaHSLBlendLabel = nullptr;
    QPushButton *m_pInfoAreaColorToneButton = nullptr, *m_pInfoAreaColorToneClearButton = nullptr;
    QLabel *m_pInfoAreaColorToneLabel = nullptr;
    QPushButton *m_pInfoAreaGrainAnalogButton = nullptr, *m_pInfoAreaGrainAnalogClearButton = nullptr;
    QLabel *m_pInfoAreaGrainAnalogLabel = nullptr;
    QPushButton *m_pInfoAreaGrainFraktalButton = nullptr, *m_pInfoAreaGrainFraktalClearButton = nullptr;
    QLabel *m_pInfoAreaGrainFraktalLabel = nullptr;
    QLabel *m_pInfoAreaNoneActiveLabel = nullptr;

    // --- export area ------------------------------------------------------------------
    QPushButton *m_pExportLRButton = nullptr, *m_pExportPSButton = nullptr, *m_pExportPSEButton = nullptr,
                *m_pExportCancelButton = nullptr;

    // --- selective painter and stencil areas -------------------------------------------
    QGroupBox *m_pSelectivePainterGroupBox = nullptr;
    QPushButton *m_pSelectivePainterOptimizerButton = nullptr, *m_pSelectivePainterOpenButton = nullptr,
                *m_pSelectivePainterActiveButton = nullptr;
    QGroupBox *m_pStencilGroupBox = nullptr;
    QPushButton *m_pStencilOpenButton = nullptr, *m_pStencilActiveButton = nullptr;

    // --- optimiser area ----------------------------------------------------------------
    QGroupBox *m_pOptimizerGroupBox = nullptr;
    QPushButton *m_pOptimizeTypBrowserButton = nullptr;
    GUI::CComboBox *m_pOptimizeTypComboBox = nullptr;
    QPushButton *m_pOptimizeResetButton = nullptr, *m_pOptimizeAllActiveButton = nullptr,
                *m_pOptimizeAllInActiveButton = nullptr;
    HDRSlider *m_pOptimizeOpacitySlider = nullptr;
    QPushButton *m_pOptimizeDenoiseButton = nullptr, *m_pOptimizeGammaButton = nullptr,
                *m_pOptimizeContrastButton = nullptr, *m_pOptimizeColorButton = nullptr,
                *m_pOptimizeSharpenButton = nullptr;
    HDRSlider *m_pOptimizeDenoiseSlider = nullptr, *m_pOptimizeGammaSlider = nullptr,
              *m_pOptimizeContrastSlider = nullptr, *m_pOptimizeColorSlider = nullptr,
              *m_pOptimizeSharpenSlider = nullptr;

    // --- grey conversion and colour tones (hidden panels) ---------------------------------
    QGroupBox *m_pGreyGroupBox = nullptr;
    QPushButton *m_pColorFilterResetButton = nullptr, *m_pColorFilterWhiteButton = nullptr,
                *m_pColorFilterRedButton = nullptr, *m_pColorFilterOrangeButton = nullptr,
                *m_pColorFilterYellowButton = nullptr, *m_pColorFilterGreenButton = nullptr,
                *m_pColorFilterCyanButton = nullptr, *m_pColorFilterBlueButton = nullptr,
                *m_pColorFilterPurpleButton = nullptr;
    HDRSlider *m_pGreyScaleColorSlider = nullptr, *m_pGreyScaleIntensitySlider = nullptr;
    QGroupBox *m_pColorTonesGroupBox = nullptr;
    QPushButton *m_pColorTonesResetButton = nullptr;
    QPushButton *m_pColorTonesButton[8] = {}; // m_pColorTonesButton1..8
    HDRSlider *m_pColorTonesAngleSlider = nullptr, *m_pColorTonesSaturationSlider = nullptr,
              *m_pColorTonesIntensitySlider = nullptr;

    // --- light effect (hidden panel) ---------------------------------------------------
    QGroupBox *m_pTonemappingMultipleGroupBox = nullptr;
    QPushButton *m_pTonemappingMultipleButton1 = nullptr, *m_pTonemappingMultipleButton2 = nullptr,
                *m_pTonemappingMultipleButton3 = nullptr;
    HDRSlider *m_pTonemappingEdgeProtectSlider = nullptr;

    // --- magnifier -----------------------------------------------------------------------
    HDRCollapsible *m_pRadarGroupBox = nullptr;
    _QRadarLabel *m_pRadarLabel = nullptr;
    int m_iRadarMode = 0; // 0 split view, 1 side by side
    float m_fRadarActualX = 0.5f, m_fRadarActualY = 0.5f;
    bool m_bRadarLocked = false;
    float m_fRadarLastX = 0.5f, m_fRadarLastY = 0.5f;

    // --- web animations (built hidden) -------------------------------------------------
    QGroupBox *m_pWebAnimGroupBox = nullptr;
    QLineEdit *m_pWebAnimTitleEdit = nullptr, *m_pWebAnimAuthorEdit = nullptr;
    HDRSlider *m_pWebAnimQualitySlider = nullptr;
    QPushButton *m_pWebAnimSaveButton = nullptr;
    // --- film types and structure assistant (hidden panels) ---------------------------
public:
    // Reads a film-type list (XML) into the table and the combo, replacing
    // both; a list that does not parse prints one error line and leaves the
    // combo empty.
    void ReadFilmTypeList(const QByteArray &xml);
    // Applies the combo's current film type (sliders, every stack); no recompute.
    void handleFilmTypIndexChanged();
    // Sets the engine's placement of the film type from the pre button.
    void SetFilmTypPrePost();
    // The choice and the records as the operator stack reads them.
    SFilmTypeChoice GetFilmTypeChoice() const;
    bool GetFilmTypeRecord(int index, float *values) const;
    // The highest checked type button (0 when none).
    int getStructureType() const;
    // Shows a type (buttons, slider names, grooves, colours) without storing
    // or handing on anything.
    void setStructureType(int type);
    void setStructureSliderValues(float smooth, float value1, float value2, float value3, float value4);

public slots:
    void filmTypIndexChanged();
    void filmTypResetButtonClicked();
    void filmTypPreButtonClicked();
    void filmTypPostButtonClicked();
    void filmTypeTypBrowserButtonClicked();
    void filmTypIntensitySliderChanged();
    void filmTypGrainingSliderChanged();
    void structureTypButtonClicked();
    void structureSliderChanged();
    void structureTypToZeroButtonClicked();
    void structureTypToFullButtonClicked();

public:
    QGroupBox *m_pFilmTypGroupBox = nullptr;
    QPushButton *m_pFilmTypResetButton = nullptr, *m_pFilmTypBrowserButton = nullptr;
    GUI::CComboBox *m_pFilmTypComboBox = nullptr;
    QPushButton *m_pFilmTypPreButton = nullptr, *m_pFilmTypPostButton = nullptr;
    HDRSlider *m_pFilmTypIntensitySlider = nullptr, *m_pFilmTypGrainingSlider = nullptr;
    SFilmTyp m_asFilmTyp[kMaxFilmTypes];

    QGroupBox *m_pStructureGroupBox = nullptr;
    QPushButton *m_pStructureTypButton[11] = {};
    QPushButton *m_pStructureShowButton = nullptr;
    QPushButton *m_pStructureTypToZeroButton = nullptr, *m_pStructureTypToFullButton = nullptr;
    QWidget *m_pStructureSeparator1 = nullptr, *m_pStructureSeparator2 = nullptr;
    HDRSlider *m_pStructureSlider[4] = {};
    HDRSlider *m_pStructureSmoothSlider = nullptr;
    int m_aiStructureColor[4] = {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};

private:
    // Hands the structure record of `type` to every preset tile's stack.
    void PushStructureData(int type);
    // The stop / recompute / restart sequence of the panels.
    void RefreshWithPreviews();

private:
    // Re-entrancy of recompute requests.
    bool m_bUpdating = false;
    bool m_bUpdatePending = false;
    // Wall-clock start of the step being logged.
    double m_dStepStart = 0.0;
    void LogStep(const QString &name);
    // Stage timing of the catalogue reader: init, base, then the kinds.
    double m_adStageMs[9] = {};
    int m_aiStageCount[9] = {};
};

extern HDRPostProcessingDockWidget *g_pHDRPostProcessingDockWidget;

#endif
