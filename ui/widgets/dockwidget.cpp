#include "ui/widgets/dockwidget.h"

#include "ui/widgets/widgethost.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

HDRDockWidget::HDRDockWidget(const QString &title, QWidget *parent, Qt::WindowFlags flags)
    : QDockWidget(title, parent, flags)
{
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    setFixedWidth(kDockWidth);
    m_strTitle = title;

    m_pContentWidget = new QWidget;
    m_pContentWidget->setFixedWidth(width() - 10);

    m_pScrollArea = new QScrollArea;
    m_pScrollArea->setWidget(m_pContentWidget);
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScrollArea->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pScrollArea->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);

    m_pContentLayout = new QVBoxLayout(m_pContentWidget);
    // The column grows with what the subclass adds (a layout set after
    // setWidget() would otherwise never resize it) and stays packed at the top.
    m_pScrollArea->setWidgetResizable(true);
    m_pContentLayout->setAlignment(Qt::AlignTop);
    setWidget(m_pScrollArea);

    m_pExtraLayout = new QVBoxLayout;
    m_pExtraLayout->setSpacing(6);
    m_pExtraLayoutGuard = m_pExtraLayout;

    SetHighlighted(false);
}

HDRDockWidget::~HDRDockWidget()
{
    // Placed on a widget or into a layout, its owner deletes it.
    if (m_pExtraLayoutGuard && !m_pExtraLayoutGuard->parent())
        delete m_pExtraLayoutGuard.data();
}

void HDRDockWidget::SetHighlighted(bool highlighted)
{
    if (!highlighted) {
        setWindowTitle(m_strTitle);
        return;
    }
    setWindowTitle(QStringLiteral(">> ") + m_strTitle + QStringLiteral(" <<"));
    QString text;
    GetInfoText(text);
    GetWidgetHost()->UpdateInfoText(text);
}
