// The widgets of a parameter page: one row or picker per control of an
// operator definition, shared by every stack row of that operator.
#include "ui/panels/postprocessingdock.h"
#include "ui/panels/docktexts.h"

#include "ui/stackeditor/operatorcatalogue.h"
#include "ui/stackeditor/positionpicker.h"
#include "ui/widgets/compoundslider.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/hdrslider.h"

#include "MP_runtime.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using OperatorCatalogue::SControl;

namespace {

constexpr int kControlWidth = 253;

using DockTexts::WrapTooltip;
QString wrapTooltip(const QString &text) { return WrapTooltip(text); }
QString operatorText(const QString &text) { return DockTexts::Operator(text); }
QString dockText(const char *key) { return DockTexts::Dock(key); }

QPushButton *pageButton(const char *icon, const char *tip, QSize size)
{
    auto *button = new QPushButton;
    button->setIcon(QIcon::fromTheme(QLatin1String(icon)));
    button->setToolTip(wrapTooltip(dockText(tip)));
    button->setFixedSize(size);
    return button;
}

} // namespace

void HDRPostProcessingDockWidget::AddComboRow(QVBoxLayout *page, const SControl &c, SParameterSet &set)
{
    auto *row = new QHBoxLayout;
    page->addLayout(row);

    auto *browser = pageButton("HDRBrowser", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip LayerMode Browser Button"), QSize(32, 26));
    browser->setFlat(true);
    browser->setCheckable(false);
    browser->hide();
    row->addWidget(browser);
    connect(browser, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::layermodeTypBrowserButtonClicked);

    auto *combo = new GUI::CComboBox;
    FillLayerEffectComboBox(combo);
    combo->setToolTip(wrapTooltip(operatorText(c.strTooltip)));
    combo->setMaxVisibleItems(std::max(1, combo->count()));
    combo->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    combo->setStyleSheet(QStringLiteral("font: 10px;"));
    combo->setVisible(c.bShown);
    row->addWidget(combo);
    connect(combo, &QComboBox::currentIndexChanged, this, &HDRPostProcessingDockWidget::parameterValueChanged);

    if (c.bShown) {
        auto *label = new QLabel(dockText(QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Deckkraft")));
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setStyleSheet(QStringLiteral("font: 9px;"));
        row->addWidget(label);
    }

    auto *opacity = new GUI::CDoubleSpinBox;
    opacity->setToolTip(wrapTooltip(dockText(QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip LayerEffekt SpinBox"))));
    opacity->setFixedSize(55, 22);
    opacity->setDecimals(0);
    opacity->setRange(0.0, 100.0);
    opacity->setSingleStep(10.0);
    opacity->setAccelerated(true);
    opacity->setValue(100.0);
    opacity->setSuffix(QStringLiteral("%"));
    opacity->setVisible(c.bShown);
    row->addWidget(opacity);
    connect(opacity, &QDoubleSpinBox::valueChanged, this, &HDRPostProcessingDockWidget::opactiySpinBoxValueChanged);

    set.vpComboBoxes.append(combo);
    set.vpOpacitySpinBoxes.append(opacity);
}

void HDRPostProcessingDockWidget::AddGeometryRow(QVBoxLayout *page, const SControl &c, SParameterSet &set)
{
    auto *picker = new HDRPositionPicker(HDRPositionPicker::eGeometry, QString(), nullptr);
    picker->setFixedWidth(kControlWidth);
    picker->setToolTip(wrapTooltip(operatorText(c.strTooltip)));
    picker->setEnabled(c.bShown);
    for (unsigned int i = 0; i < unsigned(HDRPositionPicker::kPoints); ++i)
        picker->SetDefaultValue(0.0f, 0.0f, i);
    picker->ResetToDefaultValues(false);
    page->addWidget(picker);
    picker->hide();
    connect(picker, &HDRPositionPicker::valueUpdated, this, &HDRPostProcessingDockWidget::parameterValueChanged);
    set.vpGeometryPickers.append(picker);

    page->addSpacing(-10);
    auto *row = new QHBoxLayout;
    page->addLayout(row);
    struct SButton {
        const char *icon;
        const char *tip;
        QSize size;
        QVarLengthArray<QPushButton *, 256> *list;
    };
    const SButton buttons[] = {
        {"GeometryEdit", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip GeometryButton Select"), QSize(52, 32), &set.vpGeometryEditButtons},
        {"GeometryCopy", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip GeometryButtonCopy Select"), QSize(32, 32), &set.vpGeometryCopyButtons},
        {"GeometryPaste", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip GeometryButtonPaste Select"), QSize(32, 32), &set.vpGeometryPasteButtons},
        {"GeometryPreset", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip GeometryButtonPreset Select"), QSize(32, 32), &set.vpGeometryPresetButtons},
        {"GeometryDelete", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip GeometryButtonClear Select"), QSize(40, 32), &set.vpGeometryDeleteButtons},
    };
    for (const SButton &b : buttons) {
        QPushButton *button = pageButton(b.icon, b.tip, b.size);
        button->setVisible(c.bShown);
        button->setEnabled(b.list != &set.vpGeometryPasteButtons);
        row->addWidget(button);
        connect(button, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::geometryButtonPressed);
        b.list->append(button);
    }
    // No negative gap below the row: the next control would overlap it.
}

void HDRPostProcessingDockWidget::AddSliderRow(QVBoxLayout *page, const SControl &c, SParameterSet &set)
{
    auto *row = new QHBoxLayout;
    page->addLayout(row);
    if (c.bHasTexture) {
        // The catalogue marked the texture slots as needed when it was read.
        auto *button = new QPushButton;
        button->setIcon(QIcon::fromTheme(QStringLiteral("TextureSelect")));
        button->setToolTip(wrapTooltip(dockText(QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "Tooltip SliderButton Texture Select"))));
        button->setFixedHeight(51);
        button->setVisible(c.bShown);
        row->addWidget(button);
        connect(button, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::textureButtonPressed);
        set.vpTextureButtons.append(button);
        row->addSpacerItem(new QSpacerItem(10, 16, QSizePolicy::Minimum, QSizePolicy::Minimum));
    }
    auto *slider = new HDRSlider(nullptr, operatorText(c.strName), operatorText(c.strLow), operatorText(c.strHigh),
                                 c.strUnit, c.iMin, c.iMax, HDRSlider::kAutomaticStep, unsigned(std::max(0, c.iGrating)),
                                 true, operatorText(c.strStyle), false);
    slider->setFixedWidth(kControlWidth);
    slider->setToolTip(wrapTooltip(operatorText(c.strTooltip)));
    row->addWidget(slider);
    slider->setVisible(c.bShown && !c.bHasTexture);
    slider->SetEnabled(c.bShown);
    slider->SetValueF(c.fDefault);
    slider->SetCenterValueF(c.fDefault);
    slider->m_bRadiusMode = c.bIsRadius;
    connect(slider, &HDRSlider::valueUpdated, this, &HDRPostProcessingDockWidget::parameterValueChanged);
    set.vpSliders.append(slider);
}

HDRPositionPicker *HDRPostProcessingDockWidget::AddPicker(QVBoxLayout *page, const SControl &c)
{
    using OperatorCatalogue::EControlKind;
    HDRPositionPicker *picker = nullptr;
    const QString title = operatorText(c.strName);
    switch (c.eKind) {
    case OperatorCatalogue::eLine:
        picker = new HDRPositionPicker(HDRPositionPicker::eLine, title, nullptr);
        picker->SetDefaultValue(c.fX, c.fY, 0u);
        picker->SetDefaultValue(c.fX2, c.fY2, 1u);
        picker->ResetToDefaultValues(false);
        break;
    case OperatorCatalogue::ePosition:
        picker = new HDRPositionPicker(HDRPositionPicker::ePosition, title, nullptr);
        picker->SetPositionType(c.uiPositionType);
        picker->SetDefaultValue(c.fX, c.fY, 0u);
        picker->ResetToDefaultValues(false);
        break;
    case OperatorCatalogue::eSpline: {
        const auto family = c.uiCategory == 1 ? HDRPositionPicker::eSplEffect : HDRPositionPicker::eSplGradation;
        picker = new HDRPositionPicker(HDRPositionPicker::eSpline, title, nullptr, family);
        picker->SetSplineMode(family, c.uiDefault);
        picker->SetDisplayColorMode(c.uiColor);
        break;
    }
    case OperatorCatalogue::eColor:
        picker = new HDRPositionPicker(HDRPositionPicker::eColor, title, nullptr);
        picker->SetDefaultValue(c.fR, c.fG, c.fB);
        picker->ResetToDefaultValues(false);
        break;
    default:
        return nullptr;
    }
    picker->setFixedWidth(kControlWidth);
    picker->setToolTip(wrapTooltip(operatorText(c.strTooltip)));
    page->addWidget(picker);
    if (!c.bShown) {
        picker->hide();
        picker->setEnabled(false);
    }
    connect(picker, &HDRPositionPicker::valueUpdated, this, &HDRPostProcessingDockWidget::parameterValueChanged);
    return picker;
}
