// The RAW development options dialog: how images are developed while they are
// loaded and stacked into a document (image type, colour space, automatic
// EXIF rotation, scaling, white balance, noise reduction, exposure
// optimisation, alignment, de-ghosting) and whether the dialog shows again
// before the next load.
//
// There is one dialog for the whole run, built by the main window and reached
// through g_pRAWDevelopment. Several of its controls are built hidden: they
// keep their values all the same, because the settings file and the loading
// code use them.
//
// Loading code on any thread never reads the widgets: the dialog publishes
// its options as a snapshot (SetLoadDevelopmentOptions, and the EXIF
// orientation switch of the image decoder) at the end of its construction,
// after every change of a control and after each of its operations below.
// rawdev.ini in the per-user folder keeps the options from run to run.
//
// The white-balance group names the light in three ways (a light source from
// the list, a typed temperature, a click or drag on the colour strip); all
// end in m_fWhiteBalanceTemperature, in kelvin, or about -1 for
// "automatisch".
#ifndef TAVINOR_UI_RAW_RAWDEVELOPMENTWINDOW_H
#define TAVINOR_UI_RAW_RAWDEVELOPMENTWINDOW_H

#include "document/deghostvalues.h"
#include "document/loaddevelopment.h"
#include "ui/widgets/infodialog.h"

#include <QLabel>
#include <QSpinBox>

#include <array>
#include <utility>
#include <vector>

class HDRSlider;
class QCheckBox;
class QDoubleSpinBox;
class QGroupBox;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class IRAWDevelopmentHost;

namespace GUI {
class CComboBox;
}

using f32 = float;

// The temperature field: reports when it takes the keyboard focus.
class HDRWhiteBalanceSpinBox : public QSpinBox
{
    Q_OBJECT

public:
    explicit HDRWhiteBalanceSpinBox(QWidget *parent = nullptr) : QSpinBox(parent) {}

signals:
    void gotFocus();

protected:
    void focusInEvent(QFocusEvent *event) override;
};

// The colour strip from 1000 K (left) to 16500 K (right): a press, and a
// move while a button is held, report the temperature under the mouse,
// unclamped.
class HDRWhiteBalanceLabel : public QLabel
{
    Q_OBJECT

public:
    explicit HDRWhiteBalanceLabel(QWidget *parent = nullptr) : QLabel(parent) {}

signals:
    void valueSelected(f32 fValue);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void reportPosition(const QMouseEvent *event);
};

class HDRRAWDevelopmentWindow : public HDRInfoDialog, public IDeGhostPeer
{
    Q_OBJECT

public:
    // The ends of the colour strip and of the temperature field, in kelvin.
    static constexpr float kLowestTemperature = 1000.0f;
    static constexpr float kHighestTemperature = 16500.0f;

    explicit HDRRAWDevelopmentWindow(QWidget *parent = nullptr);
    ~HDRRAWDevelopmentWindow() override;

    // The main window's answers (borrowed; null restores the null host).
    void SetHost(IRAWDevelopmentHost *host);

    // The stored options: name + ".ini" in the per-user folder. Reading takes
    // only the keys the file holds, each converted strictly (a value that is
    // not a finite number counts as absent) and kept within its control's
    // range; an index outside its list leaves the list as it is. Writing
    // replaces the file whole and atomically; other keys in it remain.
    void FromSettings(QString name);
    void ToSettings(QString name);
    // Defaults, rawdev.ini written, de-ghost options copied to the dock.
    void ResetToDefaultValues();

    // The rows of exclusive buttons as numbers: the image type 1..9 of the
    // first ticked button (0 for none); the quality of the highest ticked
    // button counted from 0 (1 for none).
    int getImageTypeIndex() const;
    int GetDenoiseQualityByCheckdState() const;
    int GetAlignQualityByCheckdState() const;

    // Around images received from outside: the checked states of the seven
    // option groups are remembered, switched off and restored.
    void rememberGroupboxStates();
    void disableAllGroupboxStates();
    void recoverGroupboxStates();

    // The de-ghost options as the HDR operator dock mirrors them.
    SDeGhostValues GetDeGhostValues() const override;
    void SetDeGhostValuesFromHDROperator(const SDeGhostValues &values) override;

    // The option snapshot as the controls hold it now.
    SLoadDevelopmentOptions CurrentLoadDevelopmentOptions() const;

    // A row of the light-source list: text shown, kelvin in the user role.
    static QListWidgetItem *createListWidgetItem(const QString &text, int value);

    // Repaints the strip with its marker at t kelvin and keeps the
    // temperature the painting reports.
    void updateWhiteBalanceColorLabel(float t);

    QGroupBox *m_pScaleGroupBox = nullptr;
    QDoubleSpinBox *m_pScaleSpinBox = nullptr;
    GUI::CComboBox *m_pScaleComboBox = nullptr;
    bool m_bColorspaceGroupBoxState = false;
    QGroupBox *m_pColorspaceGroupBox = nullptr;
    GUI::CComboBox *m_pColorspaceComboBox = nullptr;
    bool m_bRAWOptionsGroupBoxState = false;
    QGroupBox *m_pRAWOptionsGroupBox = nullptr;
    QCheckBox *m_pRAWOptimizeCheckBox = nullptr;
    QCheckBox *m_pOrientationCheckBox = nullptr;
    bool m_bWhiteBalanceGroupBoxState = false;
    QGroupBox *m_pWhiteBalanceGroupBox = nullptr;
    QListWidget *m_pWhiteBalanceListWidget = nullptr;
    QLabel *m_pWhiteBalanceMinLabel = nullptr;
    QLabel *m_pWhiteBalanceTextLabel = nullptr;
    HDRWhiteBalanceSpinBox *m_pWhiteBalanceSpinBox = nullptr;
    QLabel *m_pWhiteBalanceMaxLabel = nullptr;
    HDRWhiteBalanceLabel *m_pWhiteBalanceColorLabel = nullptr;
    f32 m_fWhiteBalanceTemperature = -1.0f;
    bool m_bDenoiseGroupBoxState = false;
    QGroupBox *m_pDenoiseGroupBox = nullptr;
    QPushButton *m_pDenoiseQualityButton1 = nullptr;
    QPushButton *m_pDenoiseQualityButton2 = nullptr;
    QPushButton *m_pDenoiseQualityButton3 = nullptr;
    HDRSlider *m_pDenoiseSlider = nullptr;
    QCheckBox *m_pDenoiseDarkCheckBox = nullptr;
    QCheckBox *m_pDenoiseHotPixelCheckBox = nullptr;
    bool m_bOptimizeGroupBoxState = false;
    QGroupBox *m_pOptimizeGroupBox = nullptr;
    QCheckBox *m_pOptimizeExposureCheckBox = nullptr;
    QCheckBox *m_pOptimizeDarkGreyCheckBox = nullptr;
    QCheckBox *m_pOptimizeLightsCheckBox = nullptr;
    QCheckBox *m_pOptimizeUseSensorDataCheckBox = nullptr;
    bool m_bAlignmentGroupBoxState = false;
    QGroupBox *m_pAlignmentGroupBox = nullptr;
    QPushButton *m_pAlignmentQualityButton1 = nullptr;
    QPushButton *m_pAlignmentQualityButton2 = nullptr;
    QPushButton *m_pAlignmentQualityButton3 = nullptr;
    QPushButton *m_pAlignmentQualityButton4 = nullptr;
    QCheckBox *m_pAlignmentDisplacementCheckBox = nullptr;
    QCheckBox *m_pAlignmentRotateCheckBox = nullptr;
    QCheckBox *m_pAlignmentZoomCheckBox = nullptr;
    QCheckBox *m_pAlignmentDetailCheckBox = nullptr;
    QCheckBox *m_pAlignmentMicroDetailsCheckBox = nullptr;
    HDRSlider *m_pAlignmentSearchRadiusSlider = nullptr;
    HDRSlider *m_pAlignmentAccuracySlider = nullptr;
    QCheckBox *m_pAlignmentAlignGeneticCheckBox = nullptr;
    QCheckBox *m_pAlignmentAutoCropCheckBox = nullptr;
    GUI::CComboBox *m_pAlignmentReduceArtifactsComboBox = nullptr;
    bool m_bDeGhostGroupBoxState = false;
    QGroupBox *m_pDeGhostGroupBox = nullptr;
    QCheckBox *m_pDeGhostLocalCheckBox = nullptr;
    GUI::CComboBox *m_pDeGhostLocalComboBox = nullptr;
    HDRSlider *m_pDeGhostBlendSlider = nullptr;
    HDRSlider *m_pDeGhostSlider = nullptr;
    QCheckBox *m_pDeGhostPanoramaCheckBox = nullptr;
    QPushButton *m_pConfirmButton = nullptr;
    QPushButton *m_pDefaultButton = nullptr;
    QGroupBox *m_pImageTypeGroupBox = nullptr;
    QPushButton *Typ1Button = nullptr;
    QPushButton *Typ2Button = nullptr;
    QPushButton *Typ3Button = nullptr;
    QPushButton *Typ4Button = nullptr;
    QPushButton *Typ5Button = nullptr;
    QPushButton *Typ6Button = nullptr;
    QPushButton *Typ7Button = nullptr;
    QPushButton *Typ8Button = nullptr;
    QPushButton *Typ9Button = nullptr;
    QCheckBox *m_pShowAgainCheckBox = nullptr;
    bool m_bConfirmed = false;

signals:
    void closed();

public slots:
    // A light source of the list; the hidden last row and no row change nothing.
    void whiteBalanceSelected(int row);
    // A strip position, clamped to 1000..16500.
    void whiteBalanceSelected(f32 fValue);
    // The typed temperature (Return, Enter or leaving the field).
    void whiteBalanceSpinboxUpdated();
    // The field is being edited: black text.
    void whiteBalanceSpinboxChanged();
    // The local method list is enabled only with the group and "use local MTB".
    void deGhostLocalClicked();
    // Keeps the genetic search enabled while one of the five corrections is ticked.
    void alignmentAlgorithmSelected();
    // Hands the panorama option to the engine, confirms and closes.
    void confirmClicked();
    // Sets every option control to its default (the panorama option stays).
    void defaultClicked();
    // At most one image type; exactly one quality of each row.
    void imageTypeClicked();
    void denoiseQualityClicked();
    void alignQualityClicked();
    // Every way of closing: the dock's text back, rawdev.ini written, the
    // de-ghost options copied to the dock, closed() emitted.
    void done(int r) override;
    // Publishes the options snapshot (connected to every control).
    void publishOptions();

protected:
    // Puts the help into the information dock, clears the confirmation and
    // shows the engine's panorama mode.
    void showEvent(QShowEvent *event) override;

private:
    struct SSettingsKey {
        const char *name;
        QObject *control;
    };
    // The stored controls in the order of the file.
    std::vector<SSettingsKey> settingsKeys() const;
    QString settingsPath(const QString &name) const;
    // The seven option groups with their remembered states, in handling order.
    std::array<std::pair<QGroupBox *, bool *>, 7> optionGroups();
    void connectPublishing();
    IRAWDevelopmentHost &host() const;

    // The field's three looks: number hidden, scheme text colour, black.
    void setWhiteBalanceSpinBoxStyle(int look);
    void selectHiddenWhiteBalanceRow();

    IRAWDevelopmentHost *m_pHost = nullptr;
};

// The one RAW development dialog, from the end of its construction on.
extern HDRRAWDevelopmentWindow *g_pRAWDevelopment;

#endif
