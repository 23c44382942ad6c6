// The exposure dock: one group box per image of the open series (at most
// three) with the file name, the active switch (the box's check box), the
// master mark, the colour and weight-map thumbnails, and the sliders of the
// global weight and the exposure value. Every control announces its change
// through a signal carrying the exposure; the main window changes the
// exposure and merges again. A hidden weight-preset selector recomputes the
// global weights; its index is the dock's part of a project file.
#ifndef TAVINOR_UI_MAINWINDOW_EXPOSUREDOCK_H
#define TAVINOR_UI_MAINWINDOW_EXPOSUREDOCK_H

#include "core/iproject.h"
#include "ui/mainwindow/windowinterfaces.h"
#include "ui/widgets/dockwidget.h"

#include <QGroupBox>

class CExposure;
class CExposureSeries;
class HDRExposureDockWidget;
class HDRExposureLabel;
class HDRSlider;
class QCheckBox;
class QLabel;
class QPushButton;
namespace GUI {
class CComboBox;
}

class HDRExposureGroupBox : public QGroupBox
{
    Q_OBJECT

public:
    explicit HDRExposureGroupBox(QWidget *parent = nullptr);

    // Binds the box to an exposure (null empties it); refreshOnly redraws
    // only the two thumbnails of the given exposure. Emits nothing.
    void SetExposure(CExposure *exposure, bool refreshOnly);
    void SetLabelHighlights(bool colour, bool weightmap);
    CExposure *Exposure() const { return m_pExposure; }

    CExposure *m_pExposure = nullptr;
    QLabel *m_pMasterLabel = nullptr;
    QCheckBox *m_pSyntheticCheckBox = nullptr;
    QPushButton *m_pDeleteButton = nullptr;
    HDRExposureLabel *m_pColourLabel = nullptr;
    HDRExposureLabel *m_pWeightmapLabel = nullptr;
    HDRSlider *m_pWeightSlider = nullptr;
    HDRSlider *m_pExposureValueSlider = nullptr;
    QWidget *m_pSpacer = nullptr;
    // The checked state a thumbnail is about to take when it was clicked.
    bool m_bSelected = false;
    bool m_bStyled = false;

signals:
    void activateExposure(CExposure *pExposure, bool bActive);
    void syntheticExposure(CExposure *pExposure);
    void deleteExposure(CExposure *pExposure);
    void displayExposureColour(CExposure *pExposure);
    void displayExposureWeightmap(CExposure *pExposure);
    void globalWeightChanged(CExposure *pExposure, float fGlobalWeight);
    void synExposureValueChanged(CExposure *pExposure, float fExposureValue);

public slots:
    void activateClicked(bool checked);
    void syntheticClicked();
    void deleteClicked();
    void labelClicked();
    void sliderWeightValueChanged();
    void sliderSynExposureValueChanged();

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Clears the selection marks of every box of the dock.
    void ClearSelections();
};

class HDRExposureDockWidget : public HDRDockWidget, public IProject, public IExposureDock
{
    Q_OBJECT

public:
    static constexpr int kBoxes = 3;
    static constexpr int kPresets = 5;

    // The boxes' seven announcing signals go to the slots of the same names
    // of `parent` (the main window) when it has them.
    HDRExposureDockWidget(const QString &title, QWidget *parent = nullptr, Qt::WindowFlags flags = {});

    // IExposureDock
    HDRDockWidget *Widget() override { return this; }
    void UpdateDisplay(CExposureSeries *series, bool refreshOnly) override;
    void ClearAllSelectedStates(CExposureSeries *series) override;

    void ScrollToCenter();
    // Has no effect: the thumbnails follow the colour scheme by themselves.
    void ClearAllWeightColors() {}
    void GetInfoText(QString &text) override;
    void SaveProject(QSettings &settings, const QString &dataFolder) const override;
    void LoadProject(QSettings &settings, const QString &dataFolder) override;

    HDRExposureGroupBox *Box(int i) const { return m_pGroupBoxes[i]; }
    GUI::CComboBox *PresetSelector() const { return m_pPresetComboBox; }
    QWidget *Content() const { return m_pContentWidget; }
    QString StoredTitle() const { return m_strTitle; }

public slots:
    void resetLabelHighlights() override;
    void comboBoxIndexChanged(int index);
    void ResetPresetToIndex(int idx) override;

private:
    HDRExposureGroupBox *m_pGroupBoxes[kBoxes] = {};
    int m_iBoundBoxes = 0;
    GUI::CComboBox *m_pPresetComboBox = nullptr;
};

#endif
