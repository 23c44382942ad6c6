// The magnifier at the end of the dock: a 262 x 196 picture at one image
// pixel per screen pixel around a point of the image, the unprocessed master
// on the left and the processed result on the right (split view) or the same
// strip of both side by side. The point follows the pointer over the preview
// until the lock shortcut holds it; a click on the picture switches the view.
#include "ui/panels/postprocessingdock.h"
#include "ui/panels/radarlabel.h"

#include "ui/widgets/collapsible.h"
#include "ui/widgets/widgethost.h"

#include "MP_display.h"

#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Shows an engine-painted picture on the label; the picture is freed with
// the image when this returns.
void ShowPicture(QLabel *label, const QImage &picture)
{
    if (label && !picture.isNull())
        label->setPixmap(QPixmap::fromImage(picture));
}

QImage NewPicture()
{
    return QImage(HDRPostProcessingDockWidget::kRadarWidth, HDRPostProcessingDockWidget::kRadarHeight,
                  QImage::Format_ARGB32);
}

} // namespace

void HDRPostProcessingDockWidget::InitializeRadarLabel()
{
    m_pContentLayout->addSpacing(-14);
    m_pRadarGroupBox = new HDRCollapsible(this);
    m_pContentLayout->addWidget(m_pRadarGroupBox);
    m_pRadarGroupBox->SetHeader(tr("Lupe"));
    m_pRadarGroupBox->setMaximumWidth(285);
    m_pRadarGroupBox->setStyleSheet(QStringLiteral("padding-top: 0px;"));
    UpdateRadarTooltip(QString());

    m_pRadarLabel = new _QRadarLabel(this);
    m_pRadarGroupBox->AddWidget(m_pRadarLabel, true, true);
    m_pRadarLabel->setFixedSize(kRadarWidth, kRadarHeight);
    connect(m_pRadarLabel, &_QRadarLabel::clicked, this, &HDRPostProcessingDockWidget::RadarLabelClicked);
    ResetRadarLabel();
}

void HDRPostProcessingDockWidget::SetRadarPosition(float x, float y)
{
    m_fRadarActualX = x;
    m_fRadarActualY = y;
}

void HDRPostProcessingDockWidget::ResetRadarLabel()
{
    SetRadarPosition(0.5f, 0.5f);
    m_bRadarLocked = false;
    m_iRadarMode = 0;
    m_fRadarLastX = 0.5f;
    m_fRadarLastY = 0.5f;
}

void HDRPostProcessingDockWidget::UpdateRadarLabel(float x, float y)
{
    // y must be strictly above 0: (-1, -1) and (0, 0) only repaint.
    if (!m_bRadarLocked && x >= 0.0f && y > 0.0f)
        SetRadarPosition(std::clamp(x, 0.0f, 1.0f), std::clamp(y, 0.0f, 1.0f));
    m_fRadarLastX = x;
    m_fRadarLastY = y;

    IWidgetHost *host = GetWidgetHost();
    int masterW = 0, masterH = 0, resultW = 0, resultH = 0;
    const unsigned short *master = host->GetActualMasterBuffer(&masterW, &masterH);
    const unsigned short *result = host->GetActualPPBuffer(&resultW, &resultH);
    // Both pictures are read with one size: with a master of another size
    // (or none) there is nothing to compare and the label keeps its picture.
    if (!master || !result || masterW != resultW || masterH != resultH || resultW <= 0 || resultH <= 0)
        return;

    QImage picture = NewPicture();
    if (picture.isNull())
        return;
    MP_UI_argb_paintRadarCompare(reinterpret_cast<unsigned int *>(picture.bits()), kRadarWidth, kRadarHeight,
                                 int(picture.bytesPerLine() / 4), resultW, resultH, m_fRadarActualX,
                                 m_fRadarActualY, master, result, m_iRadarMode, m_bRadarLocked ? 1 : 0);
    ShowPicture(m_pRadarLabel, picture);
}

void HDRPostProcessingDockWidget::ClearRadarLabel()
{
    QImage picture = NewPicture();
    if (picture.isNull())
        return;
    MP_UI_argb_clearRadarCompare(reinterpret_cast<unsigned int *>(picture.bits()), kRadarWidth, kRadarHeight,
                                 int(picture.bytesPerLine() / 4));
    ShowPicture(m_pRadarLabel, picture);
}

void HDRPostProcessingDockWidget::UpdateRadarTooltip(QString key)
{
    QString text = tr("tooltip Radar groupBox");
    // Only a translation carries the place marker for the key.
    if (text.contains(QLatin1Char('%')))
        text = text.arg(key);
    m_pRadarGroupBox->setToolTip(QStringLiteral("<H3><p>") + text + QStringLiteral("</p></H3><p></p>"));
}

void HDRPostProcessingDockWidget::RadarLabelClicked()
{
    m_iRadarMode = 1 - m_iRadarMode;
    UpdateRadarLabel(-1.0f, -1.0f);
}

void HDRPostProcessingDockWidget::OnRadarLock()
{
    const QLabel *preview = GetWidgetHost()->PreviewImageLabel();
    if (!isVisible() || !preview || !preview->underMouse())
        return;
    m_bRadarLocked = !m_bRadarLocked;
    UpdateRadarLabel(m_fRadarLastX, m_fRadarLastY);
}

void HDRPostProcessingDockWidget::radarTypIndexChanged() { UpdateRadarLabel(-1.0f, -1.0f); }
