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
// The white-balance group names the light in three ways (a light source from
// the list, a typed temperature, a click or drag on the colour strip); all
// end in m_fWhiteBalanceTemperature, in kelvin, or about -1 for
// "automatisch".
#ifndef TAVINOR_UI_RAW_RAWDEVELOPMENTWINDOW_H
#define TAVINOR_UI_RAW_RAWDEVELOPMENTWINDOW_H

#include "ui/widgets/infodialog.h"

#include <QLabel>
#include <QSpinBox>

class HDRSlider;
class QCheckBox;
class QDoubleSpinBox;
class QGroupBox;
class QListWidget;
class QListWidgetItem;
class QPushButton;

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

class HDRRAWDevelopmentWindow : public HDRInfoDialog
{
    Q_OBJECT

public:
    // The ends of the colour strip and of the temperature field, in kelvin.
    static constexpr float kLowestTemperature = 1000.0f;
    static constexpr float kHighestTemperature = 16500.0f;

    explicit HDRRAWDevelopmentWindow(QWidget *parent = nullptr);
    ~HDRRAWDevelopmentWindow() override;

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

private:
    // The field's three looks: number hidden, scheme text colour, black.
    void setWhiteBalanceSpinBoxStyle(int look);
    void selectHiddenWhiteBalanceRow();
};

// The one RAW development dialog, from the end of its construction on.
extern HDRRAWDevelopmentWindow *g_pRAWDevelopment;

#endif
