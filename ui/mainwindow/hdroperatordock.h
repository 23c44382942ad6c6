// The HDR operator dock: the merge operator (a weight kernel of the engine)
// with its parameter sliders, the HDR presets that set operator and values in
// one step, the dynamics ("Kompression"), deghost, fusion and depth-map
// controls, and the export area shown for an image handed over by a host
// application. Only the preset selector (and the export area on demand) is
// shown; the other groups are built, kept in step and saved, but hidden.
// As a project participant it writes the "OperatorDock" keys; the same keys
// with five version keys form an HDR profile file.
#ifndef TAVINOR_UI_MAINWINDOW_HDROPERATORDOCK_H
#define TAVINOR_UI_MAINWINDOW_HDROPERATORDOCK_H

#include "core/iproject.h"
#include "document/deghostvalues.h"
#include "ui/mainwindow/windowinterfaces.h"
#include "ui/widgets/dockwidget.h"

#include <QListWidget>
#include <QVector>

#include <array>
#include <functional>

class HDRSlider;
class QDomElement;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QStackedWidget;
namespace GUI {
class CComboBox;
}

// One row of the HDR preset table: operator row (-1: none) and the values of
// parameter slots 0 to 4; key is the preset selector's translation key.
struct SHDRPreset {
    float fOperator;
    float fValues[5];
    const char *pKey;
};
inline constexpr int kHDRPresetRows = 79;
extern const SHDRPreset HDRpresets[kHDRPresetRows];

// The operator list with a reset entry in its context menu.
class _QListWidgetWithContextMenu : public QListWidget
{
    Q_OBJECT

public:
    explicit _QListWidgetWithContextMenu(QWidget *parent = nullptr);

signals:
    void itemContextResetClicked(QListWidgetItem *item);

public slots:
    void contextClick();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QAction *m_pResetAction = nullptr;
    QListWidgetItem *m_pContextItem = nullptr;
};

class HDROperatorDockWidget : public HDRDockWidget, public IProject, public IHDROperatorDock
{
    Q_OBJECT

public:
    static constexpr int kSlots = 11;
    static constexpr int kValuesPerSlot = 256;
    static constexpr int kProfileFamily = 5;
    static constexpr int kProfileFormat = 300;

    // catalogue: the operator catalogue to read (the embedded one by default).
    HDROperatorDockWidget(const QString &title, QWidget *parent = nullptr, Qt::WindowFlags flags = {},
                          const QString &catalogue = QStringLiteral(":/operators/HDROperators.xml"));
    ~HDROperatorDockWidget() override;

    // --- IHDROperatorDock ---------------------------------------------------------------
    HDRDockWidget *Widget() override { return this; }
    QString GetKernelName() const override;
    void GetParameterValues(float *p) const override;
    void SetDeGhostValuesFromRAWDevelopment() override;
    void UpdateHDRContrastLabel() override;
    void ResetAllValues() override;
    void SetExportAreaByImportApplication(const QString &importApplication, const QString &mode) override;
    void SetDepthmapGroupboxVisible(bool) override {}
    float SigmoidValue() const override;

    // --- operators and presets -----------------------------------------------------------
    int GetCurrentHDRAlgorithmIndex() const;
    int GetHDRAlgorithmAmount() const;
    QString GetHDRAlgorithmText(int row) const;
    QString GetOperatorName(int row) const;
    void SetOperatorByIndex(int row);
    void ResetValues(unsigned row);
    void ResetPreset();
    bool IsChangedToPreset() const;
    void SetOperatorStackedWidgetStylesheet();
    void updateSmoothingComboBox();
    // The slider of a row's slot, or null.
    HDRSlider *Slider(int row, int slot) const;

    // --- dynamics, deghost, fusion, depth map -------------------------------------------
    void UpdateHDRSigmoidLabel();
    void optimizeSigmoidByValue(float power);
    void SetDeGhostComboBoxTypeDisabledState();
    void SetDeGhostPanoramaByState(bool state);
    void SetHdrFusionButtonState();
    SDeGhostValues DeGhostValues() const;
    void SetDynamicStylesheets();

    // --- project keys and profiles ------------------------------------------------------
    void GetInfoText(QString &text) override;
    void SaveProject(QSettings &settings, const QString &dataFolder) const override;
    void LoadProject(QSettings &settings, const QString &dataFolder) override;
    // False (with a reason) when the profile could not be written.
    bool SaveProfile(const QString &path, QString *error = nullptr) const;
    int LoadProfile(const QString &path);
    static int IsProfileCompatible(const QString &path);

    // --- seams ---------------------------------------------------------------------------
    // The peer of the deghost values (the RAW development window); null: none.
    IDeGhostPeer *m_pDeGhostPeer = nullptr;
    // The installed peer, or the null one.
    IDeGhostPeer *DeGhostPeer() const;
    // The merged buffer the automatic compression measures (the main
    // window's by default).
    std::function<const unsigned short *(int *width, int *height)> m_fnMergedBuffer;

    // --- widgets -------------------------------------------------------------------------
    GUI::CComboBox *m_pPresetComboBox = nullptr;
    _QListWidgetWithContextMenu *m_pOperatorList = nullptr;
    QGroupBox *m_pSmoothingGroupBox = nullptr;
    GUI::CComboBox *m_pSmoothingComboBox = nullptr;
    QGroupBox *m_pParameterGroupBox = nullptr;
    QStackedWidget *m_pParameterStack = nullptr;

    QGroupBox *m_pFusionGroupBox = nullptr;
    QPushButton *m_pModeButton1 = nullptr;
    QPushButton *m_pModeButton2 = nullptr;
    QLabel *m_pScenarioLabel = nullptr;
    GUI::CComboBox *m_pMetricComboBox = nullptr;
    GUI::CComboBox *m_pFusionComboBox = nullptr;

    QGroupBox *m_pDeGhostGroupBox = nullptr;
    QCheckBox *m_pDeGhostLocalCheckBox = nullptr;
    GUI::CComboBox *m_pDeGhostLocalComboBox = nullptr;
    HDRSlider *m_pDeGhostBlendSlider = nullptr;
    HDRSlider *m_pDeGhostSlider = nullptr;
    QCheckBox *m_pDeGhostPanoramaCheckBox = nullptr;

    QGroupBox *m_pDepthmapGroupBox = nullptr;
    QPushButton *m_pDepthmapInvertButton = nullptr;
    HDRSlider *m_pDepthmapSmoothSlider = nullptr;
    QPushButton *m_pDepthmapSaveButton = nullptr;

    QGroupBox *m_pDynamicGroupBox = nullptr;
    HDRSlider *m_pSigmoidSlider = nullptr;
    QPushButton *m_pSigmoidDarkButton = nullptr;
    QPushButton *m_pSigmoidOptimalButton = nullptr;
    QPushButton *m_pSigmoidBrightButton = nullptr;
    QLabel *m_pSigmoidLabel = nullptr;
    QLabel *m_pDynamicLabel = nullptr;

    QPushButton *m_pExportLRButton = nullptr;
    QPushButton *m_pExportPSButton = nullptr;
    QPushButton *m_pExportPSEButton = nullptr;
    QPushButton *m_pExportCancelButton = nullptr;

signals:
    void operatorUpdated();
    void operatorUpdatedForced();

public slots:
    void comboBoxIndexChanged(int index);
    void operatorSelected(int row);
    void itemDoubleClicked(QListWidgetItem *item);
    void listItemEntered(QListWidgetItem *item);
    void parameterSliderValueChanged();
    void smoothingSelected(int index);
    void deghostOptimizeButtonClicked() {}
    void bwCheckBoxChanged() { emit operatorUpdatedForced(); }

    void sigmoidSliderValueChanged();
    void sigmoidDarkButtonClicked();
    void sigmoidOptimalButtonClicked();
    void sigmoidBrightButtonClicked();
    void deGhostGroupBoxClicked();
    void deGhostLocalCheckBoxClicked();
    void deGhostLocalComboBoxIndexChanged(int index);
    void deGhostPanoramaCheckBoxClicked();
    void deGhostSliderValueChanged();
    void deGhostBlendSliderValueChanged();
    void hdrFusionButtonClicked();
    void fusionComboBoxIndexChanged(int index);
    void fusionMetricComboBoxIndexChanged(int index);
    void depthmapInvertButtonClicked() { emit operatorUpdatedForced(); }
    void depthmapSmoothSliderValueChanged() { emit operatorUpdatedForced(); }
    void depthmapSaveButtonClicked();

    void exportLRButtonClicked();
    void exportPSButtonClicked();
    void exportPSEButtonClicked();
    void exportCancelButtonClicked();

private:
    // The accepted operator elements of the catalogue, in document order.
    static QVector<QDomElement> ReadCatalogue(const QString &path);
    void BuildParameterPages(const QVector<QDomElement> &operators);
    void BuildFusionGroup();
    void BuildDeGhostGroup();
    void BuildDepthmapGroup();
    void BuildDynamicGroup();
    void InitializeExportArea();
    void SendDeGhostValuesToRAWDevelopment();
    // The shared loading of project and profile keys.
    void LoadKeys(QSettings &settings);
    void SaveKeys(QSettings &settings) const;
    // A yes/no question through the widget host; true for yes.
    bool Ask(const QString &title, const QString &text);

    QVector<std::array<HDRSlider *, kSlots>> m_vecSliders;
};

extern HDROperatorDockWidget *g_pHDROperatorDockWidget;

#endif
