#include "ui/raw/rawmoduletop.h"

#include "core/enginelock.h"
#include "ui/raw/rawmodule.h"
#include "ui/raw/rawmoduleimage.h"
#include "ui/raw/rawmodulepanel.h"

#include "MP_display.h"

#include <QHBoxLayout>
#include <QImage>
#include <QPixmap>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

CRawModuleHistogramm::CRawModuleHistogramm(const QSize &size, QWidget *parent) : QLabel(parent), m_Size(size)
{
    setFixedSize(size);
}

void CRawModuleHistogramm::Init()
{
    const int w = m_Size.width(), h = m_Size.height();
    if (w < 1 || h < 1)
        return;
    unsigned int *pixels = m_uiBuffer.Get(size_t(w) * size_t(h));
    if (!pixels)
        return;
    {
        CEngineLocker lock;
        MP_UI_calcHistogram(nullptr, pixels, w, 0, 0, w, h, 0, 0, 0, 0, 0, 0);
    }
    ShowBuffer();
}

void CRawModuleHistogramm::Update(const SRawModuleImageParam &image)
{
    const int w = m_Size.width(), h = m_Size.height();
    if (w < 1 || h < 1 || !image.IsValid())
        return;
    unsigned int *pixels = m_uiBuffer.Get(size_t(w) * size_t(h));
    int result = -2;
    {
        CEngineLocker lock;
        result = MP_UI_calcHistogram(image.pData, pixels, w, image.size.width(), image.size.height(), w, h, 1, 1, 1, 1,
                                     0, 0);
    }
    if (result == 0)
        ShowBuffer();
}

void CRawModuleHistogramm::ShowBuffer()
{
    const int w = m_Size.width(), h = m_Size.height();
    if (!m_uiBuffer.Data() || m_uiBuffer.Count() < size_t(w) * size_t(h))
        return;
    const QImage picture(reinterpret_cast<const uchar *>(m_uiBuffer.Data()), w, h, qsizetype(w) * 4,
                         QImage::Format_ARGB32);
    setPixmap(QPixmap::fromImage(picture));
}

CRawModuleTopControls::CRawModuleTopControls(QWidget *parent) : GUI::CSectionFrame(parent)
{
    setFixedWidth(380);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    QMargins m = layout->contentsMargins();
    m.setBottom(std::max(0, style()->pixelMetric(QStyle::PM_LayoutBottomMargin) - 12));
    layout->setContentsMargins(m);
    m_pHistogramm = new CRawModuleHistogramm(QSize(356, 142), this);
    layout->addWidget(m_pHistogramm, 0, Qt::AlignHCenter);
}

CRawModuleOptions::CRawModuleOptions(QWidget *parent) : GUI::CSectionFrame(parent)
{
    setFixedWidth(380);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto *layout = new QHBoxLayout(this);
    QMargins m = layout->contentsMargins();
    m.setTop(std::max(0, style()->pixelMetric(QStyle::PM_LayoutTopMargin) - 6));
    m.setBottom(std::max(0, style()->pixelMetric(QStyle::PM_LayoutBottomMargin) - 12));
    layout->setContentsMargins(m);
    layout->addSpacing(6);
    m_pZoomSlider = new GUI::CSlider(this, tr("Zoom"), tr("-"), tr("+"));
    m_pZoomSlider->SetStyleSheet(QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"));
    m_pZoomSlider->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    m_pZoomSlider->SetResetValueFloat(0.0f);
    m_pZoomSlider->SetValueFloat(0.5f, true);
    m_pZoomSlider->SetSmoothUpdate(true);
    m_pZoomSlider->setToolTip(RawModuleToolTip(tr("tooltip Raw Adjust Window Zoom")));
    layout->addWidget(m_pZoomSlider);
    layout->addSpacing(6);
    connect(m_pZoomSlider, &GUI::CSlider::SigValueChanged, this, &CRawModuleOptions::OnZoom);
}

void CRawModuleOptions::UpdateControls()
{
    const CRawModuleImage *image = g_pRawModule ? g_pRawModule->pImage : nullptr;
    if (!image)
        return;
    m_pZoomSlider->SetValueFloat(image->GetZoomStrengthRel(), true);
    m_pZoomSlider->SetEnabled(image->IsZoomEnabled());
}

void CRawModuleOptions::OnZoom()
{
    if (g_pRawModule && g_pRawModule->pImage)
        g_pRawModule->pImage->SetZoomStrengthRel(m_pZoomSlider->GetValueFloat());
    emit SigUpdate(4);
}
