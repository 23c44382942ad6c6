#include "ui/widgets/collapsible.h"

#include "core/progressservices.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int kArrowIconSize = 16;

QString replaceStyleCodes(const QString &styleSheet)
{
    return ProgressServices::get().replaceStyleSheetCodes(styleSheet);
}

} // namespace

void HDRCollapsibleHeader::mousePressEvent(QMouseEvent *event)
{
    QWidget::mousePressEvent(event);
    emit clicked();
}

HDRCollapsible::HDRCollapsible(QWidget *parent, Qt::WindowFlags) : QGroupBox(parent)
{
    m_pLayout = new QVBoxLayout(this);
    m_pLayout->setAlignment(Qt::AlignTop);
    m_pLayout->setSpacing(3);
    updateContentsMargins();

    auto *headerLayout = new QHBoxLayout;
    headerLayout->setContentsMargins(0, 0, 0, 0);
    headerLayout->setSpacing(0);
    headerLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_pHeader = new HDRCollapsibleHeader(this);
    m_pLayout->addWidget(m_pHeader);
    m_pHeader->setLayout(headerLayout);
    connect(m_pHeader, &HDRCollapsibleHeader::clicked, this, &HDRCollapsible::collapseClicked);

    m_pArrow = new QLabel(this);
    headerLayout->addWidget(m_pArrow);
    m_pArrow->setFixedSize(22, 22);
    m_pArrow->setAlignment(Qt::AlignCenter);
    SetIcon();

    m_pTitle = new QLabel(this);
    headerLayout->addWidget(m_pTitle);
    m_pTitle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    SetTitleStyle();
    m_pTitle->setFixedWidth(200);
}

void HDRCollapsible::SetHeader(const QString &title) { m_pTitle->setText(title); }

void HDRCollapsible::AddWidget(QWidget *widget, bool addToLayout, bool addToHideList)
{
    if (addToLayout)
        m_pLayout->addWidget(widget);
    if (addToHideList)
        m_vecHideList.append(widget);
}

void HDRCollapsible::AddWidgetToHideList(QWidget *widget) { m_vecHideList.append(widget); }

void HDRCollapsible::InsertLayout(QLayout *layout, bool registerMargins)
{
    m_pLayout->addLayout(layout);
    if (registerMargins) {
        m_vecLayouts.append(layout);
        m_vecMargins.append(layout->contentsMargins());
    }
}

void HDRCollapsible::Collapse(bool open)
{
    if (!m_bCollapseEnabled)
        return;
    for (const QPointer<QWidget> &widget : m_vecHideList) {
        if (widget)
            widget->setVisible(open);
    }
    for (qsizetype i = 0; i < m_vecLayouts.size(); ++i) {
        if (m_vecLayouts[i])
            m_vecLayouts[i]->setContentsMargins(open ? m_vecMargins[i] : QMargins(0, 0, 0, 0));
    }
    m_bOpened = open;
    SetIcon();
    updateContentsMargins();
    emit collapse();
}

void HDRCollapsible::collapseClicked()
{
    if (m_bCollapseEnabled)
        Collapse(!m_bOpened);
}

void HDRCollapsible::SetModified(bool modified)
{
    if (modified == m_bModified)
        return;
    m_bModified = modified;
    SetIcon();
}

void HDRCollapsible::EnableCollapse(bool enable)
{
    if (enable == m_bCollapseEnabled)
        return;
    if (!enable) {
        m_bOpenedBeforeDisable = m_bOpened;
        Collapse(true);
        m_bCollapseEnabled = false;
    } else {
        m_bCollapseEnabled = true;
        Collapse(m_bOpenedBeforeDisable);
    }
    m_pArrow->setVisible(m_bCollapseEnabled);
    SetTitleStyle();
}

void HDRCollapsible::SetIcon()
{
    QString name = m_bOpened ? QStringLiteral("CollapsableArrowUp") : QStringLiteral("CollapsableArrowDown");
    if (m_bModified)
        name += QStringLiteral("_Changed");
    m_strArrowIcon = name;
    m_pArrow->setPixmap(QIcon::fromTheme(name).pixmap(kArrowIconSize, kArrowIconSize));
}

void HDRCollapsible::updateContentsMargins() { m_pLayout->setContentsMargins(11, 2, 11, m_bOpened ? 11 : 2); }

void HDRCollapsible::SetTitleStyle()
{
    QString style = QStringLiteral("QLabel { font-size: 11px; font-weight: bold; }");
    if (m_bCollapseEnabled)
        style += QStringLiteral(" QLabel:hover { color: #STYLE_TEXTCOLOR-4; }");
    style = replaceStyleCodes(style);
    if (m_pTitle->styleSheet() != style)
        m_pTitle->setStyleSheet(style);
}
