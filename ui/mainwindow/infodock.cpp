#include "ui/mainwindow/infodock.h"

#include "platform/paths.h"
#include "ui/widgets/infodialog.h"
#include "ui/widgets/linkopening.h"

#include <QMainWindow>
#include <QScrollBar>
#include <QUrl>
#include <QVBoxLayout>

HDRInfoDockWidget *g_pInfoDockWidget = nullptr;

namespace {

constexpr int kNoLimit = QWIDGETSIZE_MAX;

} // namespace

HDRInfoDockWidget::HDRInfoDockWidget(const QString &title, QWidget *parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    setAllowedAreas(Qt::AllDockWidgetAreas);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);

    m_pContentLayout->setContentsMargins(0, 0, 0, 0);
    m_pTextBrowser = new _QTextBrowser;
    m_pTextBrowser->setReadOnly(true);
    // Web links go to the browser as OpenLink sends them, never inside the page.
    GUI::SendPageLinksToDesktop(m_pTextBrowser, this);
    // Pages name their pictures relative to the program's folder ("../images/...").
    m_pTextBrowser->setSearchPaths({Platform::contentsFolder() + QStringLiteral("/bin")});
    m_pContentLayout->addWidget(m_pTextBrowser);
}

bool HDRInfoDockWidget::OpenLink(const QUrl &url)
{
    return GUI::OpenWebLinkOrShowAddress(url);
}

void HDRInfoDockWidget::UpdateText(const QString &html)
{
    m_strText = html;
    m_pTextBrowser->setHtml(html);
}

void HDRInfoDockWidget::EnableFixedSize(bool on)
{
    m_bFixedSize = on;
    if (on) {
        ApplyShowSizes();
        return;
    }
    setMinimumSize(1, 1);
    setMaximumSize(kNoLimit, kNoLimit);
}

void HDRInfoDockWidget::GetInfoText(QString &) {}

QSize HDRInfoDockWidget::sizeHint() const { return QSize(1, 1); }

void HDRInfoDockWidget::CentreAndHideScrollBars()
{
    for (QScrollBar *bar : {m_pTextBrowser->verticalScrollBar(), m_pTextBrowser->horizontalScrollBar()}) {
        bar->setValue(static_cast<int>(bar->maximum() * 0.5));
        bar->hide();
    }
    m_pTextBrowser->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pTextBrowser->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void HDRInfoDockWidget::ApplyShowSizes()
{
    if (m_bIsTitleScreen)
        CentreAndHideScrollBars();
    if (!m_bFixedSize || !isVisible())
        return;
    if (isFloating()) {
        setMinimumSize(kDockWidth, kMinimumHeight);
        setMaximumSize(kNoLimit, kNoLimit);
        return;
    }
    const auto *window = qobject_cast<QMainWindow *>(parentWidget());
    const Qt::DockWidgetArea area = window ? window->dockWidgetArea(this) : Qt::NoDockWidgetArea;
    if (area == Qt::TopDockWidgetArea || area == Qt::BottomDockWidgetArea) {
        setMinimumWidth(1);
        setMaximumWidth(kNoLimit);
        setFixedHeight(kDockedHeight);
    } else {
        setFixedWidth(kDockWidth);
        setMinimumHeight(kMinimumHeight);
        setMaximumHeight(kNoLimit);
    }
}

void HDRInfoDockWidget::showEvent(QShowEvent *event)
{
    ApplyShowSizes();
    HDRDockWidget::showEvent(event);
}

void HDRInfoDockWidget::resizeEvent(QResizeEvent *event)
{
    const int w = width();
    const int h = height();
    if (m_bIsTitleScreen) {
        m_pContentWidget->setFixedSize(w - 10, h - 10);
        m_pTextBrowser->setFixedSize(m_pContentWidget->width(), m_pContentWidget->height() + 2);
        CentreAndHideScrollBars();
    } else {
        m_pContentWidget->setFixedSize(w - 10, h - 30);
        m_pTextBrowser->setFixedSize(m_pContentWidget->width() - 10, m_pContentWidget->height());
    }
    HDRDockWidget::resizeEvent(event);
}

void HDRInfoDockWidget::closeEvent(QCloseEvent *event)
{
    emit closeClicked();
    HDRDockWidget::closeEvent(event);
}
