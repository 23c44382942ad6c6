#include "ui/mainwindow/histogramdock.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

QString RichToolTip(const QString &text) { return QStringLiteral("<H3><p>") + text + QStringLiteral("</p></H3><p></p>"); }

} // namespace

void _QLabel::mousePressEvent(QMouseEvent *event)
{
    QLabel::mousePressEvent(event);
    emit clicked();
}

HDRHistogramDockWidget::HDRHistogramDockWidget(const QString &title, QWidget *parent, Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    m_pContentLayout->setSizeConstraint(QLayout::SetFixedSize);

    struct SBox {
        QCheckBox **member;
        const char *text;
        bool checked;
        const char *styleSheet;
        const char *toolTip;
    };
    const SBox boxes[] = {
        {&m_pLuminanceCheckBox, QT_TR_NOOP("Luminanz"), true, nullptr, QT_TR_NOOP("tooltip Histogramm Luminanz")},
        {&m_pRedCheckBox, QT_TR_NOOP("R"), true, "QCheckBox { color: red; }", QT_TR_NOOP("tooltip Histogramm Rotanteil")},
        {&m_pGreenCheckBox, QT_TR_NOOP("G"), true, "QCheckBox { color: green; }",
         QT_TR_NOOP("tooltip Histogramm Grünanteil")},
        {&m_pBlueCheckBox, QT_TR_NOOP("B"), true, "QCheckBox { color: blue; }",
         QT_TR_NOOP("tooltip Histogramm Blauanteil")},
        {&m_pCumulativeCheckBox, QT_TR_NOOP("kumulativ"), false, nullptr, QT_TR_NOOP("tooltip Histogramm kumulativ")},
    };

    auto *row = new QHBoxLayout;
    m_pContentLayout->addLayout(row);
    for (const SBox &box : boxes) {
        auto *checkBox = new QCheckBox(tr(box.text));
        checkBox->setChecked(box.checked);
        if (box.styleSheet)
            checkBox->setStyleSheet(QLatin1String(box.styleSheet));
        checkBox->setToolTip(RichToolTip(tr(box.toolTip)));
        // Connected after the initial state, so building the dock emits nothing.
        connect(checkBox, &QCheckBox::toggled, this, &HDRHistogramDockWidget::checkBoxToggled);
        row->addWidget(checkBox);
        *box.member = checkBox;
    }

    m_pHistogramLabel = new _QLabel;
    m_pHistogramLabel->setFixedSize(kPictureWidth, kPictureHeight);
    m_pContentLayout->addWidget(m_pHistogramLabel);
    connect(m_pHistogramLabel, &_QLabel::clicked, this, &HDRHistogramDockWidget::labelClicked);

    m_pContentWidget->adjustSize();
    setFixedHeight(m_pContentWidget->height() + 25);
}

void HDRHistogramDockWidget::SetPixmap(const QPixmap &pixmap)
{
    if (pixmap.isNull())
        m_pHistogramLabel->clear();
    else
        m_pHistogramLabel->setPixmap(pixmap);
}

void HDRHistogramDockWidget::GetInfoText(QString &) {}

void HDRHistogramDockWidget::closeEvent(QCloseEvent *event)
{
    emit closeClicked();
    HDRDockWidget::closeEvent(event);
}

void HDRHistogramDockWidget::checkBoxToggled() { emit updateHistogram(); }

void HDRHistogramDockWidget::labelClicked() { emit showHistogram(); }
