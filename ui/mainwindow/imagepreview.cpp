#include "ui/mainwindow/imagepreview.h"

#include "core/options.h"
#include "document/exposure.h"
#include "document/iexposure.h"
#include "MP_calc.h"
#include "ui/mainwindow/hdrmainwindow.h"
#include "ui/mainwindow/previewlabel.h"
#include "ui/panels/postprocessingdock.h"
#include "document/exposureseries.h"
#include "ui/widgets/cursor.h"
#include "ui/widgets/hdrslider.h"

#include <QAction>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

HDRImagePreview *g_pHDRImagePreview = nullptr;

namespace {

QString RichToolTip(const QString &text) { return QStringLiteral("<H3><p>") + text + QStringLiteral("</p></H3><p></p>"); }

QWidget *ExpandingSpace()
{
    auto *space = new QWidget;
    space->setStyleSheet(QStringLiteral("QWidget { background: transparent; }"));
    space->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return space;
}

// The magnifier follows the pixel pos of the shown picture, passed as
// (pixel + 0.5) / size of the picture shown (preview or full size).
void FollowWithMagnifier(QPoint pos)
{
    const CExposureSeries *series = g_pExposureSeries;
    if (!series || !g_pHDRPostProcessingDockWidget)
        return;
    const bool preview = COptions::getInstance()->m_bPreviewMode;
    const float w = float(preview ? series->m_iPreviewWidth : series->m_iWidth);
    const float h = float(preview ? series->m_iPreviewHeight : series->m_iHeight);
    if (w <= 0.0f || h <= 0.0f)
        return;
    g_pHDRPostProcessingDockWidget->UpdateRadarLabel((float(pos.x()) + 0.5f) / w, (float(pos.y()) + 0.5f) / h);
}

} // namespace

QPushButton *HDRImagePreview::CreateButton(const char *icon, const char *toolTip)
{
    auto *button = new QPushButton(QIcon::fromTheme(QLatin1String(icon)), QString());
    button->setFixedSize(40, 40);
    button->setToolTip(RichToolTip(tr(toolTip)));
    return button;
}

HDRImagePreview::HDRImagePreview(QWidget *parent, QToolBar *toolBar, QToolBar *) : QWidget(parent)
{
    g_pHDRImagePreview = this;
    COptions *options = COptions::getInstance();

    auto *column = new QVBoxLayout(this);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    auto *emptyRow = new QHBoxLayout;
    emptyRow->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    emptyRow->setContentsMargins(0, 0, 0, 0);
    emptyRow->setSpacing(15);
    column->addLayout(emptyRow);

    m_pPreviewModeButton = CreateButton("PreviewMode", QT_TR_NOOP("Vorschaumodus an/aus"));
    m_pPreviewModeButton->setCheckable(true);
    m_pPreviewModeButton->setChecked(options->m_bPreviewMode);
    if (parent && parent->metaObject()->indexOfSlot("previewModeToggled(bool)") >= 0)
        connect(m_pPreviewModeButton, SIGNAL(toggled(bool)), parent, SLOT(previewModeToggled(bool)));
    connect(m_pPreviewModeButton, &QPushButton::toggled, this, &HDRImagePreview::previewModeToggled);

    m_pRealTimeButton = CreateButton("RealtimeMode", QT_TR_NOOP("Echtzeitberechnung an/aus"));
    m_pRealTimeButton->setCheckable(true);
    m_pRealTimeButton->setChecked(options->m_bRealTimeMode);
    if (parent && parent->metaObject()->indexOfSlot("realTimeModeToggled(bool)") >= 0)
        connect(m_pRealTimeButton, SIGNAL(toggled(bool)), parent, SLOT(realTimeModeToggled(bool)));
    connect(m_pRealTimeButton, &QPushButton::toggled, this, &HDRImagePreview::realTimeModeToggled);

    m_pRefreshButton = CreateButton("RealtimeModeRefresh", QT_TR_NOOP("neu berechnen"));
    m_pRefreshButton->setEnabled(!options->m_bRealTimeMode);
    if (parent && parent->metaObject()->indexOfSlot("refreshClicked()") >= 0)
        connect(m_pRefreshButton, SIGNAL(clicked()), parent, SLOT(refreshClicked()));

    m_pActualSizeButton = CreateButton("Zoom1to1", QT_TR_NOOP("Originalgröße"));
    connect(m_pActualSizeButton, &QPushButton::clicked, this, &HDRImagePreview::actualSizeClicked);

    m_pZoomSlider = new HDRSlider(nullptr, tr("Zoomfaktor"), tr("kleiner"), tr("größer"), QStringLiteral("%"), 5, 1000,
                                  1, 1, false, QStringLiteral(" "), false);
    m_pZoomSlider->setFixedWidth(220);
    m_pZoomSlider->SetCenterValueInt(100);
    m_pZoomSlider->SetValueInt(100);
    m_pZoomSlider->m_bSmoothUpdate = true;
    m_pZoomSlider->m_bDoubleClickReset = false;
    connect(m_pZoomSlider, &HDRSlider::valueUpdated, this, &HDRImagePreview::sliderValueUpdated);

    m_pFitButton = CreateButton("ZoomFit2Screen", QT_TR_NOOP("passende Größe"));
    m_pFitButton->setCheckable(true);
    connect(m_pFitButton, &QPushButton::clicked, this, &HDRImagePreview::fitToScreenClicked);

    m_pAdditionalButton = CreateButton("Geometrie", QT_TR_NOOP("Zusatzfunktionen ein-/ausblenden"));
    m_pAdditionalButton->setCheckable(true);
    m_pAdditionalButton->setChecked(true);

    m_pSpacer = new QWidget;
    m_pSpacer->setFixedWidth(200);
    m_pSpacer->setStyleSheet(QStringLiteral("QWidget { background: transparent; }"));

    m_pCropButton = CreateButton("ImageCrop", QT_TR_NOOP("Belichtungsreihe zuschneiden"));
    m_pMirrorButton = CreateButton("Mirror", QT_TR_NOOP("horizontal spiegeln COLOR SILVER"));
    m_pFlipButton = CreateButton("Flip", QT_TR_NOOP("vertikal spiegeln COLOR SILVER"));
    m_pRotateLeftButton = CreateButton("RotateLeft", QT_TR_NOOP("90 Grad nach links drehen COLOR SILVER"));
    m_pRotateRightButton = CreateButton("RotateRight", QT_TR_NOOP("90 Grad nach rechts drehen COLOR SILVER"));
    if (auto *window = qobject_cast<HDRMainWindow *>(parent))
        connect(m_pCropButton, &QPushButton::clicked, window, &HDRMainWindow::OnImageCrop);
    connect(m_pMirrorButton, &QPushButton::clicked, this, &HDRImagePreview::updateMirror);
    connect(m_pFlipButton, &QPushButton::clicked, this, &HDRImagePreview::updateFlip);
    connect(m_pRotateLeftButton, &QPushButton::clicked, this, &HDRImagePreview::updateRotateLeft);
    connect(m_pRotateRightButton, &QPushButton::clicked, this, &HDRImagePreview::updateRotateRight);

    if (toolBar) {
        toolBar->addWidget(ExpandingSpace());
        m_pPreviewModeAction = toolBar->addWidget(m_pPreviewModeButton);
        toolBar->addWidget(m_pRealTimeButton);
        toolBar->addWidget(m_pRefreshButton);
        toolBar->addSeparator();
        toolBar->addSeparator();
        toolBar->addWidget(m_pActualSizeButton);
        toolBar->addWidget(m_pZoomSlider);
        toolBar->addWidget(m_pFitButton);
        toolBar->addSeparator();
        toolBar->addWidget(m_pAdditionalButton);
        m_pSpacerAction = toolBar->addWidget(m_pSpacer);
        QAction *crop = toolBar->addWidget(m_pCropButton);
        QAction *separator = toolBar->addSeparator();
        QAction *mirror = toolBar->addWidget(m_pMirrorButton);
        QAction *flip = toolBar->addWidget(m_pFlipButton);
        QAction *left = toolBar->addWidget(m_pRotateLeftButton);
        QAction *right = toolBar->addWidget(m_pRotateRightButton);
        toolBar->addWidget(ExpandingSpace());
        for (QAction *action : {crop, separator, mirror, flip, left, right})
            connect(m_pAdditionalButton, &QPushButton::toggled, action, &QAction::setVisible);
    } else {
        // Without a tool bar the controls still need an owner.
        for (QWidget *widget : {static_cast<QWidget *>(m_pPreviewModeButton), static_cast<QWidget *>(m_pRealTimeButton),
                                static_cast<QWidget *>(m_pRefreshButton), static_cast<QWidget *>(m_pActualSizeButton),
                                static_cast<QWidget *>(m_pZoomSlider), static_cast<QWidget *>(m_pFitButton),
                                static_cast<QWidget *>(m_pAdditionalButton), m_pSpacer,
                                static_cast<QWidget *>(m_pCropButton), static_cast<QWidget *>(m_pMirrorButton),
                                static_cast<QWidget *>(m_pFlipButton), static_cast<QWidget *>(m_pRotateLeftButton),
                                static_cast<QWidget *>(m_pRotateRightButton)}) {
            widget->setParent(this);
            widget->hide();
        }
    }
    connect(m_pAdditionalButton, &QPushButton::toggled, this, &HDRImagePreview::additionalButtonToggled);
    m_pAdditionalButton->setChecked(false);
    SetButtonIconsByState();

    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    m_pScrollArea = new _QScrollArea(this);
    m_pScrollArea->setAlignment(Qt::AlignCenter);
    m_pScrollArea->setCursor(HDRCursor::OpenHand);
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    row->addWidget(m_pScrollArea);
    column->addLayout(row);
    connect(m_pScrollArea, &_QScrollArea::cursorDrag, this, &HDRImagePreview::cursorDrag);
    connect(m_pScrollArea, &_QScrollArea::sizeUpdated, this, &HDRImagePreview::fitToScreenResize);
    connect(m_pScrollArea, &_QScrollArea::doubleClick, this, &HDRImagePreview::doubleClick);
    if (parent && parent->metaObject()->indexOfSlot("weightDrawQuit()") >= 0)
        connect(m_pScrollArea, SIGNAL(drawQuit()), parent, SLOT(weightDrawQuit()));
    connect(m_pScrollArea, &_QScrollArea::SigSwapImage, this, &HDRImagePreview::OnSwapImage);

    m_pPreviewLabel = new _QPreviewLabel(m_pScrollArea, parent ? parent : this);
    m_pScrollArea->setWidget(m_pPreviewLabel);
    g_pPreviewImage = m_pPreviewLabel;
    connect(m_pPreviewLabel, &_QPreviewLabel::wheelZoom, this, &HDRImagePreview::wheelZoom);
    connect(m_pPreviewLabel, &_QPreviewLabel::moveSignal, this, &HDRImagePreview::updateStatusBar);
    connect(m_pPreviewLabel, &_QPreviewLabel::leaveSignal, this, &HDRImagePreview::clearStatusBar);

    CreateStatusBar();
}

HDRImagePreview::~HDRImagePreview()
{
    if (g_pHDRImagePreview == this)
        g_pHDRImagePreview = nullptr;
}

void HDRImagePreview::CreateStatusBar()
{
    auto *bar = new QWidget(this);
    auto *layout = new QHBoxLayout(bar);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *left = new QHBoxLayout;
    left->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    left->setContentsMargins(0, 0, 0, 0);
    auto *right = new QHBoxLayout;
    right->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    right->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(left);
    layout->addLayout(right);

    auto *spacer = new QLabel;
    spacer->setFixedWidth(4);
    left->addWidget(spacer);
    auto makeLabel = [](QHBoxLayout *row, Qt::Alignment alignment) {
        auto *label = new QLabel;
        label->setAlignment(alignment | Qt::AlignVCenter);
        row->addWidget(label);
        return label;
    };
    // Only the path gives way when the bar is short: every other label keeps
    // the width of its text.
    m_pFileLabel = new HDRElidedPathLabel;
    m_pFileLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    left->addWidget(m_pFileLabel);
    m_pCameraLabel = makeLabel(left, Qt::AlignLeft);
    m_pPositionLabel = makeLabel(right, Qt::AlignRight);
    m_pCoordinatesLabel = makeLabel(right, Qt::AlignRight);
    for (QLabel *label : {m_pCameraLabel, m_pPositionLabel, m_pCoordinatesLabel})
        label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    for (QLabel **label : {&m_pRedLabel, &m_pGreenLabel, &m_pBlueLabel, &m_pColorLabel}) {
        *label = makeLabel(right, Qt::AlignRight);
        (*label)->setFixedSize(25, 20);
    }
    static_cast<QVBoxLayout *>(this->layout())->addWidget(bar);
}

// --- zoom ---------------------------------------------------------------------------------------

void HDRImagePreview::SetZoom(int value)
{
    m_pZoomSlider->SetValueInt(value);
    m_pFitButton->setChecked(false);
    resizeLabel(true);
}

void HDRImagePreview::zoomInClicked() { SetZoom(PreviewMath::ZoomIn(m_pZoomSlider->GetValueInt())); }

void HDRImagePreview::zoomOutClicked() { SetZoom(PreviewMath::ZoomOut(m_pZoomSlider->GetValueInt())); }

void HDRImagePreview::actualSizeClicked() { SetZoom(m_pZoomSlider->GetCenterValueInt()); }

void HDRImagePreview::wheelZoom(qint32 iDelta, QPoint iPos)
{
    SetZoom(PreviewMath::WheelZoom(m_pZoomSlider->GetValueInt(), iDelta));
    FollowWithMagnifier(iPos);
}

void HDRImagePreview::sliderValueUpdated()
{
    m_pFitButton->setChecked(false);
    resizeLabel(true);
}

void HDRImagePreview::fitToScreenClicked()
{
    m_pZoomSlider->SetValueInt(PreviewMath::FitZoom(float(m_pScrollArea->width()), float(m_pScrollArea->height()),
                                                    float(m_PixmapSize.width()), float(m_PixmapSize.height())));
    resizeLabel(false);
}

void HDRImagePreview::fitToScreenResize()
{
    if (m_pFitButton->isChecked())
        fitToScreenClicked();
}

void HDRImagePreview::FitToScreen()
{
    fitToScreenClicked();
    m_pFitButton->setChecked(true);
}

void HDRImagePreview::doubleClick()
{
    if (m_pFitButton->isChecked())
        m_pActualSizeButton->click();
    else
        m_pFitButton->click();
}

void HDRImagePreview::cursorDrag(qint32 iDeltaX, qint32 iDeltaY, quint32 uiScrollStartX, quint32 uiScrollStartY)
{
    m_pScrollArea->horizontalScrollBar()->setValue(int(uiScrollStartX) + iDeltaX);
    m_pScrollArea->verticalScrollBar()->setValue(int(uiScrollStartY) + iDeltaY);
}

void HDRImagePreview::resizeLabel(bool bKeepScrollBarPos)
{
    QScrollBar *h = m_pScrollArea->horizontalScrollBar();
    QScrollBar *v = m_pScrollArea->verticalScrollBar();
    float fx = 0.5f;
    float fy = 0.5f;
    if (bKeepScrollBarPos) {
        fx = h->maximum() < 1 ? 0.5f : float(h->value()) / float(h->maximum());
        fy = v->maximum() < 1 ? 0.5f : float(v->value()) / float(v->maximum());
    }
    const float zoom = m_pZoomSlider->GetValueInt() / 100.0f;
    const int width = std::max(0, static_cast<int>(m_PixmapSize.width() * zoom));
    const int height = std::max(0, static_cast<int>(m_PixmapSize.height() * zoom));
    m_pPreviewLabel->resize(width, height);
    h->setValue(static_cast<int>(h->maximum() * fx));
    v->setValue(static_cast<int>(v->maximum() * fy));
}

void HDRImagePreview::MoveToPosition(float fx, float fy)
{
    const float aW = m_pScrollArea->width();
    const float aH = m_pScrollArea->height();
    QScrollBar *h = m_pScrollArea->horizontalScrollBar();
    QScrollBar *v = m_pScrollArea->verticalScrollBar();
    const float hMax = h->maximum();
    const float vMax = v->maximum();
    if (hMax >= 1.0f) {
        const float cx = std::clamp((aW + hMax) / hMax * (fx - 0.5f) + 0.5f, 0.0f, 1.0f);
        h->setValue(static_cast<int>(cx * hMax));
    }
    if (vMax >= 1.0f) {
        const float cy = std::clamp((aH + vMax) / vMax * (fy - 0.5f) + 0.5f, 0.0f, 1.0f);
        v->setValue(static_cast<int>(cy * vMax));
    }
}

void HDRImagePreview::CenterImageToScreen()
{
    MoveToPosition(0.5f, 0.5f);
    resizeLabel(false);
}

void HDRImagePreview::GetPosition(float *fx, float *fy) const
{
    const float aW = m_pScrollArea->width();
    const float aH = m_pScrollArea->height();
    const QScrollBar *h = m_pScrollArea->horizontalScrollBar();
    const QScrollBar *v = m_pScrollArea->verticalScrollBar();
    if (fx)
        *fx = h->maximum() >= 1 ? aW * 0.5f / (h->maximum() + aW) + h->value() / (h->maximum() + aW) : 0.5f;
    if (fy)
        *fy = v->maximum() >= 1 ? aH * 0.5f / (v->maximum() + aH) + v->value() / (v->maximum() + aH) : 0.5f;
}

// --- picture ----------------------------------------------------------------------------------------

void HDRImagePreview::SetPixmap(const QPixmap &pixmap)
{
    const QSize oldSize = m_pPreviewLabel->size();
    const int oldX = m_pScrollArea->horizontalScrollBar()->value();
    const int oldY = m_pScrollArea->verticalScrollBar()->value();
    m_PixmapSize = pixmap.size();
    m_pPreviewLabel->setPixmap(pixmap);
    std::copy(IExposure::sm_pbBackgroundColor, IExposure::sm_pbBackgroundColor + 3, m_ucFrameColor);
    updateFrameColor(m_bAmbientFrame);
    resizeLabel(false);
    if (m_pPreviewLabel->size() == oldSize) {
        m_pScrollArea->horizontalScrollBar()->setValue(oldX);
        m_pScrollArea->verticalScrollBar()->setValue(oldY);
    }
    m_bCleared = false;
    m_bIsHistogram = false;
}

void HDRImagePreview::Clear()
{
    m_pPreviewLabel->clear();
    m_PixmapSize = QSize(-1, -1);
    m_pPreviewLabel->resize(0, 0);
    m_pZoomSlider->SetValueInt(100);
    m_pFitButton->setChecked(false);
    clearStatusBar();
    m_bCleared = true;
}

void HDRImagePreview::OnSwapImage(bool bSource)
{
    if (!g_pHDRMainWindow)
        return;
    SetPixmap(bSource ? g_pHDRMainWindow->GetSourceImage() : g_pHDRMainWindow->GetResultImage());
}

void HDRImagePreview::SetIsHistogram(bool on)
{
    if (on != m_bIsHistogram)
        fitToScreenClicked();
    m_bIsHistogram = on;
}

void HDRImagePreview::updateFrameColor(bool bAmbient)
{
    QString sheet = bAmbient ? QStringLiteral("QScrollArea { border: 2px inset #STYLE_BORDERCOLOR; background-color: rgb(%1, %2, "
                                              "%3); }")
                                   .arg(m_ucFrameColor[0])
                                   .arg(m_ucFrameColor[1])
                                   .arg(m_ucFrameColor[2])
                             : QStringLiteral(
                                   "QScrollArea { border: 2px inset #STYLE_BORDERCOLOR; background-color: #STYLE_BACKGROUND; }");
    if (g_pHDRMainWindow)
        sheet = g_pHDRMainWindow->ReplaceStyleSheetCodes(sheet, 2147483647);
    m_pScrollArea->setStyleSheet(sheet);
    m_bAmbientFrame = bAmbient;
}

// --- buttons ------------------------------------------------------------------------------------------

void HDRImagePreview::SetRefreshButtonEnabled(bool bEnabled)
{
    if (bEnabled && g_pHDRMainWindow) {
        HDRMainWindow *window = g_pHDRMainWindow;
        if (window->m_pSaveProjectAct)
            window->m_pSaveProjectAct->setEnabled(true);
        ++window->m_uiChangeCounter;
        if (window->m_uiChangeCounter > 2)
            window->TimelineSetAllUnselected();
        window->updateWindowTitle();
    }
    if (!m_bIgnoreNextRefresh)
        m_pRefreshButton->setEnabled(bEnabled);
    m_bIgnoreNextRefresh = false;
}

bool HDRImagePreview::GetRefreshButtonEnabled() const { return m_pRefreshButton->isEnabled(); }

void HDRImagePreview::SetInitialButtonState()
{
    const COptions *options = COptions::getInstance();
    m_pPreviewModeButton->setVisible(true);
    if (m_pPreviewModeAction)
        m_pPreviewModeAction->setVisible(true);
    m_pPreviewModeButton->setChecked(options->m_bPreviewMode);
    m_pRealTimeButton->setChecked(options->m_bRealTimeMode);
    m_pRefreshButton->setEnabled(!options->m_bRealTimeMode);
    m_pFitButton->setChecked(false);
}

void HDRImagePreview::SetPreviewButtonVisible(bool visible)
{
    if (m_pPreviewModeAction)
        m_pPreviewModeAction->setVisible(visible);
    else
        m_pPreviewModeButton->setVisible(visible);
}

void HDRImagePreview::previewModeToggled(bool bEnabled)
{
    if (bEnabled)
        m_pRealTimeButton->setChecked(true);
    SetButtonIconsByState();
}

void HDRImagePreview::realTimeModeToggled(bool)
{
    m_pRefreshButton->setEnabled(false);
    SetButtonIconsByState();
}

void HDRImagePreview::SetButtonIconsByState()
{
    m_pPreviewModeButton->setIcon(QIcon::fromTheme(m_pPreviewModeButton->isChecked() ? QStringLiteral("PreviewMode")
                                                                                      : QStringLiteral("PreviewMode_off")));
    m_pRealTimeButton->setIcon(QIcon::fromTheme(m_pRealTimeButton->isChecked() ? QStringLiteral("RealtimeMode")
                                                                              : QStringLiteral("RealtimeMode_off")));
}

void HDRImagePreview::additionalButtonToggled(bool bChecked)
{
    if (m_pSpacerAction)
        m_pSpacerAction->setVisible(!bChecked);
}

void HDRImagePreview::updateMirror()
{
    if (g_pHDRMainWindow)
        g_pHDRMainWindow->Mirror();
}

void HDRImagePreview::updateFlip()
{
    if (g_pHDRMainWindow)
        g_pHDRMainWindow->Flip();
}

void HDRImagePreview::updateRotateLeft()
{
    if (g_pHDRMainWindow)
        g_pHDRMainWindow->RotateLeft();
}

void HDRImagePreview::updateRotateRight()
{
    if (g_pHDRMainWindow)
        g_pHDRMainWindow->RotateRight();
}

// --- status bar -------------------------------------------------------------------------------------

void HDRImagePreview::updateStatusBar(QPoint pos, QRgb rgb)
{
    const CExposureSeries *series = g_pExposureSeries;
    if (!series || !series->m_pMaster)
        return;
    const int W = series->m_iWidth;
    const int H = series->m_iHeight;
    const CExposure *master = series->m_pMaster;
    m_pFileLabel->SetPathAndDetails(master->m_strFilePath,
                                    QStringLiteral(" - %1x%2 ").arg(W).arg(H) + tr("Pixel")
                                        + QString::asprintf(" (%.2f ", double(W) * double(H) / 1000000.0)
                                        + tr("Abkürzung Megapixel") + QStringLiteral(")"));
    m_pCameraLabel->setText(master->m_strCameraModel.isEmpty() ? QString()
                                                               : QStringLiteral(" - ") + master->m_strCameraModel);
    m_pPositionLabel->setText(tr("Position"));
    const bool preview = COptions::getInstance()->m_bPreviewMode;
    const float Wd = preview ? series->m_iPreviewWidth : W;
    const float Hd = preview ? series->m_iPreviewHeight : H;
    const float fx = (pos.x() + 0.5f) / Wd;
    const float fy = (pos.y() + 0.5f) / Hd;
    const int m = MP_UI_GetImageSizeMode();
    m_pCoordinatesLabel->setText(QStringLiteral("(%1,%2)")
                                     .arg(static_cast<int>(W * fx * m))
                                     .arg(static_cast<int>(H * fy * m))
                                 + QStringLiteral(" -"));
    m_pRedLabel->setText(QStringLiteral("%1").arg(qRed(rgb)));
    m_pGreenLabel->setText(QStringLiteral("%1").arg(qGreen(rgb)));
    m_pBlueLabel->setText(QStringLiteral("%1").arg(qBlue(rgb)));
    // Each value in its channel's colour, as readable as any text of the scheme.
    const auto channelSheet = [](const char *token) {
        const QString sheet = QStringLiteral("QLabel { color: #%1; }").arg(QLatin1String(token));
        return g_pHDRMainWindow ? g_pHDRMainWindow->ReplaceStyleSheetCodes(sheet, 2147483647) : sheet;
    };
    m_pRedLabel->setStyleSheet(channelSheet("STYLE_REDTEXT"));
    m_pGreenLabel->setStyleSheet(channelSheet("STYLE_GREENTEXT"));
    m_pBlueLabel->setStyleSheet(channelSheet("STYLE_BLUETEXT"));
    m_pColorLabel->setStyleSheet(
        QStringLiteral("QLabel { background: rgb(%1, %2, %3); border: 1px solid; border-color: #6f6f7f; }")
            .arg(qRed(rgb))
            .arg(qGreen(rgb))
            .arg(qBlue(rgb)));
    FollowWithMagnifier(pos);
}

void HDRImagePreview::clearStatusBar()
{
    m_pFileLabel->SetPathAndDetails(QString(), QString());
    for (QLabel *label : {m_pCameraLabel, m_pPositionLabel, m_pCoordinatesLabel, m_pRedLabel, m_pGreenLabel,
                          m_pBlueLabel})
        label->setText(QString());
    m_pColorLabel->setStyleSheet(QString());
}

// --- file label of the status bar ------------------------------------------------------------------

void HDRElidedPathLabel::SetPathAndDetails(const QString &path, const QString &details)
{
    // The pointer's every move sets the same texts again.
    if (path == m_strPath && details == m_strDetails)
        return;
    m_strPath = path;
    m_strDetails = details;
    updateGeometry();
    Elide();
}

QSize HDRElidedPathLabel::sizeHint() const
{
    const QMargins margins = contentsMargins();
    return QSize(fontMetrics().horizontalAdvance(m_strPath + m_strDetails) + margins.left() + margins.right(),
                 QLabel::sizeHint().height());
}

QSize HDRElidedPathLabel::minimumSizeHint() const
{
    const QMargins margins = contentsMargins();
    const QString shortest = m_strPath.isEmpty() ? m_strDetails : QString(QChar(0x2026)) + m_strDetails;
    return QSize(fontMetrics().horizontalAdvance(shortest) + margins.left() + margins.right(),
                 QLabel::minimumSizeHint().height());
}

void HDRElidedPathLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    Elide();
}

void HDRElidedPathLabel::Elide()
{
    const QFontMetrics metrics = fontMetrics();
    const int room = std::max(0, contentsRect().width() - metrics.horizontalAdvance(m_strDetails));
    setText(metrics.elidedText(m_strPath, Qt::ElideMiddle, room) + m_strDetails);
}
