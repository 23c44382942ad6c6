#include "ui/windows/statisticwindow.h"

#include "ui/widgets/linkopening.h"
#include "core/statistic.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

HDRStatisticWindow::HDRStatisticWindow(QWidget *parent, HDRStatistic *statistic)
    : HDRInfoDialog(parent), m_pStatistic(statistic)
{
    setWindowTitle(tr("Statistic Window Title"));
    auto *column = new QVBoxLayout;
    m_pMainLayout->addLayout(column);
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);

    m_pTextBrowser = new QTextBrowser(this);
    column->addWidget(m_pTextBrowser);
    m_pTextBrowser->setReadOnly(true);
    m_pTextBrowser->setFixedSize(600, 600);
    m_pTextBrowser->setContextMenuPolicy(Qt::NoContextMenu);
    GUI::SendPageLinksToDesktop(m_pTextBrowser, this);

    auto *row = new QHBoxLayout;
    column->addLayout(row);
    m_pExitButton = new QPushButton(tr("Statistic Exit"), this);
    row->addWidget(m_pExitButton, 0, Qt::AlignRight | Qt::AlignBottom);
    m_pExitButton->setFixedSize(106, 34);
    m_pExitButton->setToolTip(QStringLiteral("<H3><p>") + tr("tooltip StatistikWindow verlassen")
                              + QStringLiteral("</p></H3><p></p>"));
    connect(m_pExitButton, &QPushButton::clicked, this, &HDRStatisticWindow::exitClicked);
}

HDRStatisticWindow::~HDRStatisticWindow() = default;

void HDRStatisticWindow::showEvent(QShowEvent *event)
{
    m_pTextBrowser->setHtml(m_pStatistic ? m_pStatistic->CreateText() : QString());
    QDialog::showEvent(event);
}

void HDRStatisticWindow::done(int r) { QDialog::done(r); }

void HDRStatisticWindow::exitClicked() { close(); }
