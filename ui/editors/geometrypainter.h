// The geometry-mask editor: a modal dialog in which the user places the up
// to 32 positive and negative shapes of one operator's geometry control (a
// position picker in geometry mode) over the current result. Every finished
// edit is written back into the picker at once and reported as a parameter
// change; the main window recomputes and calls Refresh(). Closing the dialog
// in any way keeps what was edited.
#ifndef TAVINOR_UI_EDITORS_GEOMETRYPAINTER_H
#define TAVINOR_UI_EDITORS_GEOMETRYPAINTER_H

#include "ui/widgets/dialogbase.h"

#include <QButtonGroup>
#include <QTimer>

class CGeometryLabel;
class CShortcutHelper;
class HDRPositionPicker;
class HDRSlider;
class QEnterEvent;
class QLabel;
class QPushButton;
class QShortcut;
class QVBoxLayout;

namespace GUI {
class CContextMenuPushButton;
}

class CGeometryPainter : public GUI::CDialog
{
    Q_OBJECT

public:
    static constexpr float fWINDOW_SCALE = 0.8f;
    static constexpr float fSLIDER_SPACER_SCALE = 0.026f;
    static constexpr int iNUM_SHORTCUTS = 18;

    explicit CGeometryPainter(QWidget *pParent);

    // False without a picker (nothing shown); otherwise true unless the
    // program closed the dialog.
    bool Show(HDRPositionPicker *pPicker, const QString &strTitle);
    // Only while visible: renders the view again; false otherwise.
    bool Refresh();
    void CreateShortcuts(CShortcutHelper *pHelper);

    bool ShowGeometries() const { return m_bShowGeometries; }
    int DisplayGeometriesMode() const { return m_iDisplayMode; }
    float DisplayGeometriesIntensity() const { return m_fDisplayIntensity; }

    CGeometryLabel *Canvas() const { return m_pCanvas; }
    HDRPositionPicker *Picker() const { return m_pPicker; }
    // Null where the shortcut file gave no key.
    QShortcut *Shortcut(int i) const { return (i >= 0 && i < iNUM_SHORTCUTS) ? m_pShortcuts[i] : nullptr; }

public slots:
    void OnUpdate();
    void OnSliderControlUpdated();
    void OnSliderControlFinished();
    void OnReset();
    void OnAddPos();
    void OnAddNeg();
    void OnSelectOther(int iMode);
    void OnMoveGeometry(int iIdx);
    void OnInvertSelected();
    void OnDuplicateSelected();
    void OnDeleteSelected();
    void OnInvertAll();
    void OnFinish();
    void OnDisplayGeometriesChanged(int iButtonId);
    void OnContextmenu(int iId, const QPoint &rPos);
    void OnTimer();
    void OnUpdateGeometry();
    void OnSelectionChanged();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void Update();
    void SyncSliderControls(bool bToSliders);
    void AddGeometry(bool bPositive);
    void EnableShortcuts(bool bEnable);
    void CreateTimer();
    void StartTimer();
    void StopTimer();
    void CreateTitle(QVBoxLayout *pLayout);
    void CreateUpperControls(QVBoxLayout *pLayout);
    void CreateImage(QVBoxLayout *pLayout);
    void CreateLowerControls(QVBoxLayout *pLayout);
    void ResetsDialogControls();
    void GeometryContextMenu(const QPoint &rPos);
    QPushButton *CreateButton(const QString &icon, const QString &text, const char *tooltipKey, const char *name);
    QString ToolTip(const char *key) const;

    int m_iDialogWidth = 0;
    int m_iDialogHeight = 0;
    double m_dFlashTime = 0.0;
    bool m_bShortcutsCreated = false;
    bool m_bShowGeometries = false;
    float m_fDisplayIntensity = 0.5f;
    int m_iDisplayMode = 0;
    HDRPositionPicker *m_pPicker = nullptr;
    CGeometryLabel *m_pCanvas = nullptr;
    QLabel *m_pTitle = nullptr;
    HDRSlider *m_pShapeSlider = nullptr;
    HDRSlider *m_pSharpnessSlider = nullptr;
    HDRSlider *m_pIntensitySlider = nullptr;
    QPushButton *m_pResetButton = nullptr;
    QPushButton *m_pAddPosButton = nullptr;
    QPushButton *m_pAddNegButton = nullptr;
    QPushButton *m_pInvertButton = nullptr;
    QPushButton *m_pDuplicateButton = nullptr;
    QPushButton *m_pDeleteButton = nullptr;
    QPushButton *m_pInvertAllButton = nullptr;
    GUI::CContextMenuPushButton *m_pDisplayButtons[3] = {};
    QPushButton *m_pSelectNextButton = nullptr;
    QPushButton *m_pSelectPreviousButton = nullptr;
    QPushButton *m_pFinishButton = nullptr;
    QButtonGroup m_DisplayGroup;
    QShortcut *m_pShortcuts[iNUM_SHORTCUTS] = {};
    QTimer m_FlashTimer;
};

#endif
