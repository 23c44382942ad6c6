// The central image view: the current picture (result, source, weight map or
// histogram) at an adjustable zoom in a scroll area, the tool-bar buttons for
// the reduced preview, real-time computation, recomputation, zoom and the
// additional geometry functions, and the status bar that reads out the pixel
// under the pointer. Exactly one exists, made by the main window.
#ifndef TAVINOR_UI_MAINWINDOW_IMAGEPREVIEW_H
#define TAVINOR_UI_MAINWINDOW_IMAGEPREVIEW_H

#include <QLabel>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QWidget>

class HDRSlider;
class QAction;
class QPushButton;
class QToolBar;
class _QPreviewLabel;
class _QScrollArea;

// The status bar's file label: a path followed by details (the picture's
// size). When the label is narrower than its text the path gives way in its
// middle, so that the details and the labels beside it keep their text; the
// shortening follows every change of the label's width.
class HDRElidedPathLabel : public QLabel
{
public:
    using QLabel::QLabel;

    void SetPathAndDetails(const QString &path, const QString &details);
    // The whole text's width; at least an ellipsis and the details.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void Elide();

    QString m_strPath;
    QString m_strDetails;
};

class HDRImagePreview : public QWidget
{
    Q_OBJECT

public:
    HDRImagePreview(QWidget *parent, QToolBar *toolBar, QToolBar *unused = nullptr);
    ~HDRImagePreview() override;

    QPushButton *m_pPreviewModeButton = nullptr;
    QAction *m_pPreviewModeAction = nullptr;
    QPushButton *m_pRealTimeButton = nullptr;
    QPushButton *m_pRefreshButton = nullptr;
    bool m_bIgnoreNextRefresh = false;
    unsigned char m_ucFrameColor[3] = {46, 46, 46};
    HDRSlider *m_pZoomSlider = nullptr;
    QPushButton *m_pActualSizeButton = nullptr;
    QPushButton *m_pFitButton = nullptr;
    QPushButton *m_pAdditionalButton = nullptr;
    QWidget *m_pSpacer = nullptr;
    QAction *m_pSpacerAction = nullptr;
    QPushButton *m_pCropButton = nullptr;
    QPushButton *m_pMirrorButton = nullptr;
    QPushButton *m_pFlipButton = nullptr;
    QPushButton *m_pRotateLeftButton = nullptr;
    QPushButton *m_pRotateRightButton = nullptr;
    _QScrollArea *m_pScrollArea = nullptr;
    _QPreviewLabel *m_pPreviewLabel = nullptr;
    QSize m_PixmapSize = QSize(-1, -1);
    bool m_bCleared = true;
    bool m_bIsHistogram = false;
    bool m_bAmbientFrame = false;
    HDRElidedPathLabel *m_pFileLabel = nullptr;
    QLabel *m_pCameraLabel = nullptr;
    QLabel *m_pPositionLabel = nullptr;
    QLabel *m_pCoordinatesLabel = nullptr;
    QLabel *m_pRedLabel = nullptr;
    QLabel *m_pGreenLabel = nullptr;
    QLabel *m_pBlueLabel = nullptr;
    QLabel *m_pColorLabel = nullptr;
    QString m_strDisplayText;
    QString m_strRadiusText;

    void resizeLabel(bool bKeepScrollBarPos = true);
    void MoveToPosition(float fx, float fy);
    void CenterImageToScreen();
    void GetPosition(float *fx, float *fy) const;
    void SetPixmap(const QPixmap &pixmap);
    void Clear();
    void SetIsHistogram(bool on);
    void SetRefreshButtonEnabled(bool bEnabled);
    bool GetRefreshButtonEnabled() const;
    void SetNextRefreshButtonEnabledIgnore(bool on) { m_bIgnoreNextRefresh = on; }
    void SetInitialButtonState();
    // Follows its argument: the preview-mode button shows exactly while the
    // preview is reduced.
    void SetPreviewButtonVisible(bool visible);
    void SetButtonIconsByState();
    void SetDisplayText(const QString &text) { m_strDisplayText = text; }
    void SetRadiusText(const QString &text) { m_strRadiusText = text; }
    void FitToScreen();
    float GetWeightSliderValue() const { return 0.0f; }
    float GetBrushSliderValue() const { return 0.0f; }
    float GetBrushOpacitySliderValue() const { return 0.5f; }
    void EnableShowLimits() {}
    void DisableShowLimits() {}
    void EnableShowHeatmap() {}
    void DisableShowHeatmap() {}

signals:
    void showLimitsClicked();
    void showHeatmapClicked();
    void geometryClicked();
    void alignScrollClicked();
    void alignRotateClicked();
    void alignZoomClicked();
    void alignDetailClicked();
    void alignMikroClicked();
    void weightSliderUpdated();
    void brushOpacitySliderUpdated();
    void brushSliderUpdated();

public slots:
    void zoomInClicked();
    void zoomOutClicked();
    void actualSizeClicked();
    void fitToScreenClicked();
    void fitToScreenResize();
    void wheelZoom(qint32 iDelta, QPoint iPos);
    void cursorDrag(qint32 iDeltaX, qint32 iDeltaY, quint32 uiScrollStartX, quint32 uiScrollStartY);
    void doubleClick();
    void sliderValueUpdated();
    void OnSwapImage(bool bSource);
    void updateFrameColor(bool bAmbient);
    void previewModeToggled(bool bEnabled);
    void realTimeModeToggled(bool bEnabled);
    void additionalButtonToggled(bool bChecked);
    void updateMirror();
    void updateFlip();
    void updateRotateLeft();
    void updateRotateRight();
    void updateStatusBar(QPoint pos, QRgb rgb);
    void clearStatusBar();
    void updateDisplayQuality() {}
    void updateShowLimits() {}
    void updateShowHeatmap() {}
    void updateAlignScroll() {}
    void updateAlignRotate() {}
    void updateAlignZoom() {}
    void updateAlignDetail() {}
    void updateAlignMikro() {}
    void weightZeroClicked() {}
    void weightFullClicked() {}
    void brushTypeIndexChanged(int) {}
    void weightSliderValueUpdated() {}
    void brushOpacitySliderValueUpdated() {}
    void brushSliderValueUpdated() {}

private:
    QPushButton *CreateButton(const char *icon, const char *toolTip);
    void SetZoom(int value);
    void CreateStatusBar();
};

extern HDRImagePreview *g_pHDRImagePreview;

#endif
