// The grain engine area of the finish mode: natural grain (six forms, ISO,
// size, tonal range, random pattern) and fractal grain (ISO, quality, random
// pattern). The builder only makes and connects the widgets; the panel's
// behaviour lives in grainpanel.cpp.
#include "ui/panels/postprocessingdock.h"
#include "ui/panels/paneltip.h"

#include "ui/widgets/hdrslider.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPushButton *GrainButton(const char *icon, const char *tip)
{
    auto *button = new QPushButton;
    button->setToolTip(PanelTip(tip));
    button->setIcon(QIcon::fromTheme(QLatin1String(icon), QIcon()));
    return button;
}

// A grain slider: taken over on release, keys at most every 400 ms.
HDRSlider *GrainSlider(QWidget *parent, const QString &name, const QString &unit, int max, const QString &stops,
                       const char *tip, float centre)
{
    auto *slider = new HDRSlider(parent, name, QCoreApplication::translate("HDRPostProcessingDockWidget", "-"),
                                 QCoreApplication::translate("HDRPostProcessingDockWidget", "+"), unit, 0, max, 10, 1,
                                 false, stops, false);
    slider->setToolTip(PanelTip(tip));
    slider->SetCenterValueF(centre);
    slider->SetToCenterValue();
    static_cast<_QSlider *>(slider->InnerSlider())->SetKeyInterval(400.0);
    return slider;
}

} // namespace

QString HDRPostProcessingDockWidget::GrainIsoGrooveStops()
{
    QStringList stops;
    for (int k = 0; k < 20; ++k) {
        int grey = 0x7f;
        if (k > 0)
            grey = k % 2 ? 0x7b - 4 * (k / 2) : 0x80 + 4 * (k / 2);
        const QString byte = QStringLiteral("%1").arg(grey, 2, 16, QLatin1Char('0'));
        const QString hex = QLatin1Char('#') + byte + byte + byte;
        const QString from = k == 0 ? QStringLiteral("0") : QString::number(0.05 * k + 0.001, 'f', 3);
        stops << QStringLiteral("stop:%1 %2").arg(from, hex)
              << QStringLiteral("stop:%1 %2").arg(QString::number(0.05 * k + 0.049, 'f', 3), hex);
    }
    return stops.join(QStringLiteral(", "));
}

void HDRPostProcessingDockWidget::InitializeGrainEngine()
{
    m_pGrainGroupBox = new QGroupBox(tr("Filmkorn FAMILY_TAVIN"), this);
    m_pGrainGroupBox->setMaximumWidth(285);
    m_pContentLayout->addWidget(m_pGrainGroupBox);
    m_pGrainGroupBox->setToolTip(PanelTip(QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Natural Grain Engine")));
    auto *layout = new QVBoxLayout(m_pGrainGroupBox);

    auto *row = new QHBoxLayout;
    m_pGrainAnalogResetButton = GrainButton("FarbfilterToDefault", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip AnalogGrain Reset"));
    m_pGrainAnalogResetButton->setFixedSize(18, 18);
    m_pGrainAnalogResetButton->setEnabled(false);
    connect(m_pGrainAnalogResetButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::GrainAnalogResetButtonClicked);
    m_pGrainAnalogButton = GrainButton("InfoArea_Grain", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip AnalogGrain"));
    m_pGrainAnalogButton->setText(QStringLiteral("  ") + tr("Natürliches Filmkorn"));
    m_pGrainAnalogButton->setFixedHeight(24);
    m_pGrainAnalogButton->setCheckable(true);
    connect(m_pGrainAnalogButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::GrainAnalogButtonClicked);
    m_pGrainAnalogRandomValue = 0.5f;
    m_pGrainAnalogRandomButton = GrainButton("GrainRandom", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip AnalogGrain Random"));
    m_pGrainAnalogRandomButton->setFixedSize(24, 24);
    connect(m_pGrainAnalogRandomButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::GrainAnalogRandomButtonClicked);
    row->addWidget(m_pGrainAnalogResetButton);
    row->addWidget(m_pGrainAnalogButton);
    row->addWidget(m_pGrainAnalogRandomButton);
    layout->addLayout(row);

    m_pGrainAnalogFormLabel = new QLabel(tr("Form"));
    layout->addWidget(m_pGrainAnalogFormLabel);
    row = new QHBoxLayout;
    QPushButton **forms[6] = {&m_pGrainAnalogFormButton1, &m_pGrainAnalogFormButton2, &m_pGrainAnalogFormButton3,
                              &m_pGrainAnalogFormButton4, &m_pGrainAnalogFormButton5, &m_pGrainAnalogFormButton6};
    for (int i = 0; i < 6; ++i) {
        const QByteArray icon = "GrainForm" + QByteArray::number(i + 1);
        QPushButton *b = *forms[i] = GrainButton(icon.constData(), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip AnalogGrain Formbutton"));
        b->setCheckable(true);
        b->setFlat(true);
        b->setFixedHeight(i == 0 ? 25 : 24);
        b->setChecked(i == 0);
        connect(b, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::GrainAnalogFormButtonClicked);
        row->addWidget(b);
    }
    layout->addLayout(row);

    m_pGrainAnalogISOSlider = GrainSlider(m_pGrainGroupBox, tr("ISO"), QStringLiteral(" "), 6400,
                                          GrainIsoGrooveStops(), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip AnalogGrain Iso Slider"), 1.0f / 64.0f);
    connect(m_pGrainAnalogISOSlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::GrainAnalogISOSliderChanged);
    layout->addWidget(m_pGrainAnalogISOSlider);
    m_pGrainAnalogSizeSlider = GrainSlider(
        m_pGrainGroupBox, tr("Größe"), QStringLiteral("%"), 100,
        QStringLiteral("stop:0 #4f4f4f, stop:0.05 #afafaf, stop:0.11 #535353, stop:0.18 #ababab, stop:0.26 #575757, "
                       "stop:0.35 #a7a7a7, stop:0.45 #5b5b5b, stop:0.56 #a3a3a3, stop:0.68 #5f5f5f, stop:0.82 "
                       "#9f9f9f, stop:1 #5b5b5b"),
        QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip AnalogGrain Size Slider"), 0.05f);
    connect(m_pGrainAnalogSizeSlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::GrainAnalogSizeSliderChanged);
    layout->addWidget(m_pGrainAnalogSizeSlider);

    m_pGrainAnalogMaskLabel = new QLabel(tr("Wirkungsbereich"));
    layout->addWidget(m_pGrainAnalogMaskLabel);
    row = new QHBoxLayout;
    QPushButton **masks[4] = {&m_pGrainAnalogMaskButton1, &m_pGrainAnalogMaskButton2, &m_pGrainAnalogMaskButton3,
                              &m_pGrainAnalogMaskButton4};
    const char *const maskTips[4] = {QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip AnalogGrain maskbutton vollständig"),
                                     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip AnalogGrain maskbutton lichter"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip AnalogGrain maskbutton schatten"),
                                     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip AnalogGrain maskbutton lichter+schatten")};
    for (int i = 0; i < 4; ++i) {
        const QByteArray icon = "GrainMask" + QByteArray::number(i + 1);
        QPushButton *b = *masks[i] = GrainButton(icon.constData(), maskTips[i]);
        b->setFixedHeight(25);
        b->setCheckable(true);
        b->setFlat(true);
        b->setChecked(i == 0);
        connect(b, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::GrainAnalogMaskButtonClicked);
        row->addWidget(b);
    }
    layout->addLayout(row);
    layout->addSpacing(8);

    row = new QHBoxLayout;
    m_pGrainFraktalResetButton = GrainButton("FarbfilterToDefault", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip FraktalGrain Reset"));
    m_pGrainFraktalResetButton->setFixedSize(18, 18);
    m_pGrainFraktalResetButton->setEnabled(false);
    connect(m_pGrainFraktalResetButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::GrainFraktalResetButtonClicked);
    m_pGrainFraktalButton = GrainButton("InfoArea_GrainFraktal", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip FraktalGrain"));
    m_pGrainFraktalButton->setText(QStringLiteral("  ") + tr("Fraktales Filmkorn"));
    m_pGrainFraktalButton->setFixedHeight(24);
    m_pGrainFraktalButton->setCheckable(true);
    connect(m_pGrainFraktalButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::GrainFraktalButtonClicked);
    m_pGrainFraktalRandomValue = 0.5f;
    m_pGrainFraktalRandomButton = GrainButton("GrainRandom", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip AnalogGrain Random"));
    m_pGrainFraktalRandomButton->setFixedSize(24, 24);
    connect(m_pGrainFraktalRandomButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::GrainFraktalRandomButtonClicked);
    row->addWidget(m_pGrainFraktalResetButton);
    row->addWidget(m_pGrainFraktalButton);
    row->addWidget(m_pGrainFraktalRandomButton);
    layout->addLayout(row);

    m_pGrainFraktalISOSlider = GrainSlider(m_pGrainGroupBox, tr("ISO"), QStringLiteral(" "), 6400,
                                           GrainIsoGrooveStops(), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip FraktalGrain Iso Slider"), 1.0f / 32.0f);
    connect(m_pGrainFraktalISOSlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::GrainFraktalISOSliderChanged);
    layout->addWidget(m_pGrainFraktalISOSlider);
    m_pGrainFraktalIterationSlider =
        GrainSlider(m_pGrainGroupBox, tr("Qualität"), QStringLiteral("%"), 100,
                    QStringLiteral("stop:0.0 #3f3f3f, stop:1.0 #bfbfbf"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip FraktalGrain Iteration Slider"), 0.5f);
    connect(m_pGrainFraktalIterationSlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::GrainFraktalIterationSliderChanged);
    layout->addWidget(m_pGrainFraktalIterationSlider);

    GrainAnalogReset();
    GrainFraktalReset();
    GrainAreaUpdate();
}
