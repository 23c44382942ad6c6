// The light-effect panel (kept hidden): the tone-mapping light mode chosen by
// three exclusive buttons and the edge-protection exponent from the detail
// slider, both engine settings the tone-mapping operators read.
#include "ui/panels/postprocessingdock.h"
#include "ui/panels/paneltip.h"
#include "ui/panels/presetbrowserlink.h"

#include "ui/widgets/hdrslider.h"

#include "MP_calc.h"
#include "MP_splinediagram.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

void HDRPostProcessingDockWidget::InitializeMultipleTonemapping()
{
    m_pTonemappingMultipleGroupBox = new QGroupBox(tr("Lichtwirkung"), this);
    m_pTonemappingMultipleGroupBox->setMaximumWidth(285);
    m_pTonemappingMultipleGroupBox->setToolTip(PanelTip(QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Lichtwirkung im Tonemapping")));
    m_pContentLayout->addWidget(m_pTonemappingMultipleGroupBox);
    auto *layout = new QVBoxLayout(m_pTonemappingMultipleGroupBox);
    auto *row = new QHBoxLayout;
    layout->addLayout(row);

    struct Mode {
        QPushButton **button;
        const char *text, *tip;
    };
    const Mode modes[3] = {
        {&m_pTonemappingMultipleButton1, QT_TR_NOOP("Tageslicht"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Lichtwirkung Tageslicht")},
        {&m_pTonemappingMultipleButton2, QT_TR_NOOP("Dämmerung"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Lichtwirkung Dämmerung")},
        {&m_pTonemappingMultipleButton3, QT_TR_NOOP("Nacht"), QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Lichtwirkung Nacht")},
    };
    for (const Mode &m : modes) {
        auto *b = *m.button = new QPushButton(tr(m.text));
        b->setToolTip(PanelTip(m.tip));
        b->setFixedHeight(20);
        b->setCheckable(true);
        b->setChecked(m.button == &m_pTonemappingMultipleButton1);
        connect(b, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::tonemappingMultipleButtonClicked);
        row->addWidget(b);
    }

    m_pTonemappingEdgeProtectSlider =
        new HDRSlider(m_pTonemappingMultipleGroupBox, tr("Detailschutz"), tr("-"), tr("+"), QStringLiteral("%"), 0,
                      100, 10, 1, false, QStringLiteral("stop:0 #7f7f7f, stop:1 #2f2f2f"), false);
    layout->addWidget(m_pTonemappingEdgeProtectSlider);
    m_pTonemappingEdgeProtectSlider->setToolTip(PanelTip(QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip TM Detailschutz Slider")));
    m_pTonemappingEdgeProtectSlider->SetCenterValueF(0.0f);
    m_pTonemappingEdgeProtectSlider->SetToCenterValue();
    static_cast<_QSlider *>(m_pTonemappingEdgeProtectSlider->InnerSlider())->SetKeyInterval(400.0);
    connect(m_pTonemappingEdgeProtectSlider, &HDRSlider::valueUpdated, this,
            &HDRPostProcessingDockWidget::tonemappingEdgeProtectSliderClicked);

    setTonemappingMultipleModeByButtonState();
    MP_UI_SetTMEdgeProtectExponentBySliderValue(m_pTonemappingEdgeProtectSlider->GetValueF());
    m_pTonemappingEdgeProtectSlider->hide();
    m_pTonemappingMultipleGroupBox->hide();
}

void HDRPostProcessingDockWidget::setTonemappingMultipleModeByButtonState()
{
    if (m_pTonemappingMultipleButton1->isChecked())
        MP_UI_SetTonemappingMultipleMode(0);
    if (m_pTonemappingMultipleButton2->isChecked())
        MP_UI_SetTonemappingMultipleMode(1);
    if (m_pTonemappingMultipleButton3->isChecked())
        MP_UI_SetTonemappingMultipleMode(2);
}

void HDRPostProcessingDockWidget::setTonemappingMultipleButtonStateByMode()
{
    const int mode = MP_UI_GetTonemappingMultipleMode();
    m_pTonemappingMultipleButton1->setChecked(mode != 1 && mode != 2);
    m_pTonemappingMultipleButton2->setChecked(mode == 1);
    m_pTonemappingMultipleButton3->setChecked(mode == 2);
}

void HDRPostProcessingDockWidget::tonemappingMultipleButtonClicked()
{
    const int before = MP_UI_GetTonemappingMultipleMode();
    auto *clicked = qobject_cast<QPushButton *>(sender());
    for (QPushButton *b : {m_pTonemappingMultipleButton1, m_pTonemappingMultipleButton2, m_pTonemappingMultipleButton3})
        b->setChecked(b == clicked);
    setTonemappingMultipleModeByButtonState();
    if (MP_UI_GetTonemappingMultipleMode() == before)
        return;
    IPresetBrowserLink *browser = GetPresetBrowserLink();
    browser->StopAllPreviews();
    UpdatePostProcessing(true, true);
    browser->CreateAllPreviews(true);
}

void HDRPostProcessingDockWidget::tonemappingEdgeProtectSliderClicked()
{
    MP_UI_SetTMEdgeProtectExponentBySliderValue(m_pTonemappingEdgeProtectSlider->GetValueF());
    UpdatePostProcessing(true, true);
}
