// The selective painter and stencil retouch groups of the finish mode: an
// open button for each editor and an on/off button that mirrors the engine
// mode deciding whether the operator stack applies the editor's work.
#include "ui/panels/postprocessingdock.h"
#include "ui/panels/paneltip.h"

#include "MP_calc.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPushButton *PainterButton(const QString &text, const char *icon, const char *tip)
{
    auto *button = new QPushButton(text);
    if (icon)
        button->setIcon(QIcon::fromTheme(QLatin1String(icon), QIcon()));
    button->setToolTip(PanelTip(tip));
    return button;
}

QPushButton *OnOffButton(const char *icon, const char *tip, bool checked)
{
    QPushButton *button = PainterButton(QString(), icon, tip);
    button->setFixedSize(22, 22);
    button->setCheckable(true);
    button->setChecked(checked);
    return button;
}

} // namespace

void HDRPostProcessingDockWidget::InitializeSelectivePainter()
{
    m_pSelectivePainterGroupBox = new QGroupBox(tr("lokale Anpassungen"), this);
    m_pSelectivePainterGroupBox->setMaximumWidth(285);
    m_pContentLayout->addWidget(m_pSelectivePainterGroupBox);
    m_pSelectivePainterGroupBox->setToolTip(PanelTip(QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip SelectivePainter")));
    auto *layout = new QVBoxLayout(m_pSelectivePainterGroupBox);
    auto *row = new QHBoxLayout;
    layout->addLayout(row);

    m_pSelectivePainterOptimizerButton =
        OnOffButton("SP_optimize", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip SelectivePainter Optimizer an/aus"), false);
    m_pSelectivePainterOptimizerButton->hide();
    connect(m_pSelectivePainterOptimizerButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::selectivePainterOptimizerButtonClicked);
    m_pSelectivePainterOpenButton =
        PainterButton(tr("Lokale Anpassungen öffnen TAVIN"), "SP_open", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip SelectivePainter Öffnen TAVIN"));
    m_pSelectivePainterOpenButton->setFixedHeight(32);
    connect(m_pSelectivePainterOpenButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::selectivePainterOpenButtonClicked);
    m_pSelectivePainterActiveButton = OnOffButton("StencilView", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip SelectivePainter an/aus"), true);
    connect(m_pSelectivePainterActiveButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::selectivePainterActiveButtonClicked);
    row->addWidget(m_pSelectivePainterOptimizerButton);
    row->addWidget(m_pSelectivePainterOpenButton);
    row->addWidget(m_pSelectivePainterActiveButton);

    ResetSelectivePainterArea();
    SetSelectiveCalcModefromButton();
}

void HDRPostProcessingDockWidget::InitializeStencilPainter()
{
    m_pStencilGroupBox = new QGroupBox(tr("Kratzer/Sensorverunreinigungen"), this);
    m_pStencilGroupBox->setMaximumWidth(285);
    m_pContentLayout->addWidget(m_pStencilGroupBox);
    m_pStencilGroupBox->setToolTip(PanelTip(QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Kratzer & Sensorfehler")));
    auto *layout = new QVBoxLayout(m_pStencilGroupBox);
    auto *row = new QHBoxLayout;
    layout->addLayout(row);
    m_pStencilOpenButton = PainterButton(tr("Korrekturfenster Öffnen"), nullptr, QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Korrekturfenster Öffnen"));
    m_pStencilOpenButton->setFixedHeight(22);
    connect(m_pStencilOpenButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::stencilOpenButtonClicked);
    m_pStencilActiveButton = OnOffButton("StencilView", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Stencil an/aus"), true);
    connect(m_pStencilActiveButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::stencilActiveButtonClicked);
    row->addWidget(m_pStencilOpenButton);
    row->addWidget(m_pStencilActiveButton);
}

void HDRPostProcessingDockWidget::ResetSelectivePainterArea()
{
    m_pSelectivePainterOptimizerButton->setChecked(false);
    m_pSelectivePainterActiveButton->setChecked(true);
}

void HDRPostProcessingDockWidget::SetSelectiveCalcModefromButton()
{
    MP_UI_SetPPSelectiveCalcMode(m_pSelectivePainterActiveButton->isChecked() ? 1 : 0);
}

bool HDRPostProcessingDockWidget::IsSelectivePainterOptimize() const
{
    return m_pSelectivePainterOptimizerButton && m_pSelectivePainterOptimizerButton->isChecked();
}

void HDRPostProcessingDockWidget::selectivePainterActiveButtonClicked()
{
    SetSelectiveCalcModefromButton();
    UpdatePostProcessing(true, true);
}

void HDRPostProcessingDockWidget::stencilActiveButtonClicked()
{
    SetStencilActiveModefromButton();
    UpdatePostProcessing(true, true);
}

void HDRPostProcessingDockWidget::selectivePainterOptimizerButtonClicked()
{
    m_pSelectivePainterActiveButton->setChecked(true);
    SetSelectiveCalcModefromButton();
    UpdatePostProcessing(true, true);
}
