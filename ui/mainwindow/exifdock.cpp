#include "ui/mainwindow/exifdock.h"

#include "document/exposure.h"
#include "document/exposureseries.h"
#include "ui/widgets/collapsible.h"
#include "ui/widgets/linkopening.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The web map's start page; the fragment names zoom, latitude and longitude.
const char kMapStartPage[] = "https://www.openstreetmap.org/";

QString Signed(QString value, const QString &reference, QChar negative)
{
    if (value.isEmpty() || !reference.trimmed().startsWith(negative, Qt::CaseInsensitive))
        return value;
    return value.startsWith(QLatin1Char('-')) ? value : QStringLiteral("-") + value;
}

} // namespace

HDRExifDockwidget::HDRExifDockwidget(const QString &title, QWidget *parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    setMinimumSize(312, 312);
    setMaximumSize(16777215, 16777215);

    m_pContentLayout->setContentsMargins(1, 1, 1, 1);
    m_pContentLayout->setSpacing(1);
    m_pContentLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    for (int k = 0; k < kPanes; ++k) {
        auto *pane = new HDRCollapsible(m_pContentWidget);
        m_pPanes[k] = pane;
        m_pContentLayout->addWidget(pane);
        pane->setStyleSheet(QStringLiteral("padding-top: 0px;"));
        auto *browser = new QTextBrowser(pane);
        m_pBrowsers[k] = browser;
        pane->AddWidget(browser, true, true);
        browser->setStyleSheet(QStringLiteral("padding-top: 6px;"));
        browser->setContextMenuPolicy(Qt::NoContextMenu);
        browser->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
        browser->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
        pane->Collapse(k < 2);
        connect(pane, &HDRCollapsible::collapse, this, &HDRExifDockwidget::resizeContent);
    }

    auto *gap = new QLabel(m_pContentWidget);
    gap->setFixedHeight(10);
    m_pContentLayout->addWidget(gap);

    m_pGpsButton = new QPushButton(tr("GPS auf Google Maps öffnen"), m_pContentWidget);
    m_pGpsButton->setToolTip(QStringLiteral("<H3><p>") + tr("tooltip GPS auf Google Maps öffnen")
                             + QStringLiteral("</p></H3><p></p>"));
    m_pGpsButton->setFixedHeight(30);
    connect(m_pGpsButton, &QPushButton::clicked, this, &HDRExifDockwidget::gpsButtonClicked);
    m_pContentLayout->addWidget(m_pGpsButton);

    ShowDefaultCategories();
}

void HDRExifDockwidget::ShowDefaultCategories()
{
    for (int k = 0; k < kPanes; ++k) {
        const QSignalBlocker blocker(m_pPanes[k]);
        m_pPanes[k]->Collapse(k < 2);
    }
}

void HDRExifDockwidget::UpdateExif(CExposure *exposure)
{
    if (!exposure)
        return;
    setWindowTitle(m_strTitle + QStringLiteral(": ") + exposure->m_strFileName);
    const auto tables = exposure->GetExif();
    const QMap<unsigned int, QString> &titles = tables.first;
    const QMap<unsigned int, QString> &texts = tables.second;
    m_bHasTables = true;
    for (int k = 0; k < kPanes; ++k) {
        const unsigned int key = static_cast<unsigned int>(k + 1);
        m_bHasTitle[k] = titles.contains(key);
        m_strTexts[k] = m_bHasTitle[k] ? texts.value(key) : QString();
        if (m_bHasTitle[k]) {
            m_pPanes[k]->SetHeader(titles.value(key));
            m_pBrowsers[k]->setHtml(m_strTexts[k]);
            m_pPanes[k]->show();
        } else {
            m_pPanes[k]->hide();
        }
    }
    resizeContent();
}

void HDRExifDockwidget::resizeContent()
{
    if (!m_bHasTables)
        return;
    int sum = 0;
    for (int k = 0; k < kPanes; ++k) {
        HDRCollapsible *pane = m_pPanes[k];
        if (!pane->isVisible())
            continue;
        const int height =
            pane->IsOpened() ? 17 * static_cast<int>(m_strTexts[k].count(QStringLiteral("<tr>"), Qt::CaseInsensitive)) + 67
                             : 50;
        pane->setFixedHeight(height);
        pane->setFixedWidth(kPaneWidth);
        sum += height;
    }
    m_pContentWidget->setFixedWidth(m_pPanes[0]->width() + 20);
    m_pContentWidget->setFixedHeight(sum + 50);
    setMaximumWidth(m_pContentWidget->width() + 20);
}

QString HDRExifDockwidget::SignedLatitude(const CExposure *exposure)
{
    return Signed(exposure->GetGPSNSvalue(), exposure->GetGPSLatitudeRef(), QLatin1Char('S'));
}

QString HDRExifDockwidget::SignedLongitude(const CExposure *exposure)
{
    return Signed(exposure->GetGPSWEvalue(), exposure->GetGPSLongitudeRef(), QLatin1Char('W'));
}

QString HDRExifDockwidget::MapAddress(const QString &latitude, const QString &longitude)
{
    return QString::fromLatin1(kMapStartPage) + QStringLiteral("#map=17/") + latitude + QLatin1Char('/') + longitude;
}

void HDRExifDockwidget::gpsButtonClicked()
{
    const CExposure *master = g_pExposureSeries ? g_pExposureSeries->m_pMaster : nullptr;
    if (!master || master->GetGPSNSvalue().isEmpty())
        return;
    GUI::OpenLinkOrShowAddress(QUrl(MapAddress(SignedLatitude(master), SignedLongitude(master))), this);
}

void HDRExifDockwidget::closeEvent(QCloseEvent *event)
{
    emit closeClicked();
    HDRDockWidget::closeEvent(event);
}

void HDRExifDockwidget::showEvent(QShowEvent *event)
{
    const CExposure *master = g_pExposureSeries ? g_pExposureSeries->m_pMaster : nullptr;
    m_pGpsButton->setVisible(master && !master->GetGPSNSvalue().isEmpty());
    HDRDockWidget::showEvent(event);
    resizeContent();
    if (isVisible()) {
        if (isFloating()) {
            setMinimumWidth(312);
            setMaximumWidth(m_pContentWidget->width() + 20);
        } else {
            setFixedWidth(312);
        }
    }
}
