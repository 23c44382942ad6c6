// The crop dialog: the user picks an aspect preset or a free A : B ratio,
// composition helpers (golden section, thirds, golden spiral, centre mark)
// and, when saving a result, a caption burnt into the saved picture; the
// canvas shows the main window's current result, where the selection is
// dragged. Show() runs it modally and hands the settings back.
//
// The main window builds one instance per mode: 0 serves saving results and
// the web export ("crop_window"), 1 the exposure-series crop
// ("crop_window_es"; no caption row, accepting needs a selection). Each
// showing starts from the defaults. While the dialog runs, Return and Enter
// do nothing anywhere in the application.
//
// The picture comes from the widget host (GetActualResultBuffer); without a
// picture the canvas stays empty and only the free preset is offered.
#ifndef TAVINOR_UI_EDITORS_CROPWINDOW_H
#define TAVINOR_UI_EDITORS_CROPWINDOW_H

#include "ui/editors/cropdata.h"
#include "ui/widgets/growingbuffer.h"
#include "ui/widgets/dialogbase.h"

#include <QString>

#include <array>

class CCropLabel;
class CShortcutHelper;
class QButtonGroup;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPainter;
class QPushButton;

namespace GUI {
class CComboBox;
class CPushButton;
} // namespace GUI

class CCropWindow : public GUI::CDialog
{
    Q_OBJECT

public:
    enum EMode { eMODE_RESULT = 0, eMODE_EXPOSURE_SERIES = 1 };

    static constexpr float fWINDOW_SCALE = 0.8f;
    static constexpr float fGOLDEN_RATIO = 0.381966f;
    static constexpr float fRULE_OF_THIRDS = 0.333333f;
    static constexpr float fHANDLE_BASE_SIZE = 3.0f;
    static constexpr float fHANDLE_SIZE_REFERENCE = 1440.0f;

    static const QString strDESC_SEPARATOR;
    // The description of each preset: its pieces joined by the separator.
    static const std::array<QString, CAspectRatio::iNUM_PRESETS> pstrASPECT_ITEM_DESC;
    // The preset at each list position.
    static const std::array<CAspectRatio::ERatios, CAspectRatio::iNUM_PRESETS> peASPECT_ITEM_RATIO;

    CCropWindow(QWidget *pParent, EMode eMode);
    ~CCropWindow() override;

    SCropResult Show();
    void Reset();
    // The caption of data over the painter's whole device (no background
    // box: the image writer darkens its own). Reads only its arguments.
    static void DrawText(QPainter &painter, const SCropData &data);
    void CreateShortcuts(CShortcutHelper *pHelper);
    const SCropData *GetCropData() const { return &m_CropData; }
    const CAspectRatio &AspectRatio() const { return m_AspectRatio; }
    int HandleSize() const { return m_iHandleSize; }
    EMode Mode() const { return m_eMode; }
    // The list text of a preset: its pieces translated and joined by blanks.
    static QString sAspectItemText(CAspectRatio::ERatios eRatio);

    // Flag 1: refresh the controls; flag 2: move the focus off A and B.
    void Update(unsigned int uiUpdateFlags);

public slots:
    void OnUpdate(quint32 uiUpdateFlags);
    void OnAspectSelected(int iIdx);
    void OnAspectValueChanged(int iIdx);
    void OnAspectReset();
    void OnHelperChanged(int iButtonId);
    void OnEnableCenter(bool bState);
    void OnHelperFlipX(bool bState);
    void OnHelperFlipY(bool bState);
    void OnBackgroundChanged(bool bState);
    void OnSubTitleChanged(const QString &strSubTitle);
    void OnSizeChanged(int iId);
    void OnPositionChanged(int iId);
    void OnResetClicked();
    void OnAccept();
    void OnReject();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void CreateAspectRow(class QVBoxLayout *layout);
    void CreateCaptionRow(class QVBoxLayout *layout);
    void CreateButtonRow(class QVBoxLayout *layout);
    QPushButton *CreateIconButton(const QString &icon, const QString &tooltipKey, int width, int height,
                                  bool bCheckable);
    QString ToolTip(const QString &key) const;
    void RenderPreview();
    void UpdateTopControls(bool bFocus);
    void UpdateDialogControls();
    void SetAspect(CAspectRatio::ERatios eRatio);
    void SetUpAspectRatios();
    int ListIndexOfPreset(CAspectRatio::ERatios eRatio) const;

    EMode m_eMode;
    int m_iDialogWidth = 0;
    int m_iDialogHeight = 0;
    int m_iHandleSize = 3;
    CAspectRatio m_AspectRatio;
    SCropData m_CropData;
    Helper::CGrowingBuffer<unsigned int> m_PreviewBuffer;
    CCropLabel *m_pCanvas = nullptr;
    QLineEdit *m_pCaption = nullptr;
    QPushButton *m_pBackgroundButton = nullptr;
    QPushButton *m_pAcceptButton = nullptr;
    QPushButton *m_pPositionButtons[2] = {};
    QPushButton *m_pSizeButtons[3] = {};
    QButtonGroup *m_pPositionGroup = nullptr;
    QButtonGroup *m_pSizeGroup = nullptr;
    QWidget *m_pCaptionRow = nullptr;
    QDoubleSpinBox *m_pValueFields[2] = {};
    QLabel *m_pColonLabel = nullptr;
    QPushButton *m_pAspectResetButton = nullptr;
    QPushButton *m_pHelperButtons[4] = {};
    GUI::CPushButton *m_pCenterButton = nullptr;
    QPushButton *m_pFlipXButton = nullptr;
    QPushButton *m_pFlipYButton = nullptr;
    QButtonGroup *m_pHelperGroup = nullptr;
    GUI::CComboBox *m_pAspectList = nullptr;
};

#endif
