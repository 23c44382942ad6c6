#include "ui/painter/sepa_maskdisplaycontrols.h"

#include "ui/painter/selectivepainter.h"
#include "ui/shell/shortcuthelper.h"
#include "ui/widgets/compoundslider.h"
#include "ui/widgets/guihelpers.h"
#include "ui/widgets/helpermath.h"
#include "ui/widgets/widgetlog.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QShortcut>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

QString tr(const char *text) { return QCoreApplication::translate("CSePa_MaskDisplayControls", text); }

QString ToolTip(const char *key) { return QStringLiteral("<H3><p>") + tr(key) + QStringLiteral("</p></H3><p></p>"); }

const char *const kColorIcons[8] = {"Farbfilter_weiss", "Farbfilter_rot",  "Farbfilter_orange", "Farbfilter_gelb",
                                    "Farbfilter_grun",  "Farbfilter_cyan", "Farbfilter_blau",   "Farbfilter_violett"};

} // namespace

CSePa_MaskDisplayControls::CSePa_MaskDisplayControls(CSelectivePainter *dialog)
    : CSePa_ControlBase<GUI::CSectionFrame>(dialog), m_pPainterDialog(dialog)
{
    setFixedWidth(350);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    auto *layout = new QVBoxLayout(this);

    m_pOpacitySlider = new GUI::CSlider(this, tr("Mask opacity"), tr("-"), tr("+"));
    m_pOpacitySlider->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    m_pOpacitySlider->setFixedWidth(324);
    m_pOpacitySlider->setToolTip(ToolTip(QT_TRANSLATE_NOOP("CSePa_MaskDisplayControls", "tooltip Selective Painter Window Mask Opacity")));
    m_pOpacitySlider->SetResetValueFloat(0.5f);
    m_pOpacitySlider->SetSmoothUpdate(true);
    layout->addWidget(m_pOpacitySlider, 0, Qt::AlignHCenter);
    connect(m_pOpacitySlider, &GUI::CSlider::SigValueChanged, this, &CSePa_MaskDisplayControls::OnMaskOpacity);

    CreateMaskColorControls(layout);
    Clear();
}

void CSePa_MaskDisplayControls::CreateMaskColorControls(QVBoxLayout *layout)
{
    layout->addSpacing(4);
    auto *row = new QHBoxLayout();
    layout->addLayout(row);
    row->addSpacerItem(new QSpacerItem(GUI::AdjustWidth(0), 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    m_pColorGroup = new QButtonGroup(this);
    m_pColorGroup->setExclusive(true);
    for (int i = 0; i < 8; ++i) {
        auto *b = new QPushButton(this);
        b->setFixedSize(20, 20);
        b->setCheckable(true);
        b->setChecked(false);
        b->setIcon(QIcon::fromTheme(QLatin1String(kColorIcons[i])));
        b->setToolTip(ToolTip(QT_TRANSLATE_NOOP("CSePa_MaskDisplayControls", "tooltip Selective Painter Window Mask Color")));
        m_pColorGroup->addButton(b, i);
        m_apColorButtons[i] = b;
        row->addWidget(b, 0, Qt::AlignHCenter);
    }
    row->addSpacerItem(new QSpacerItem(GUI::AdjustWidth(0), 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    connect(m_pColorGroup, &QButtonGroup::idPressed, this, &CSePa_MaskDisplayControls::OnMaskColorChanged);
}

void CSePa_MaskDisplayControls::Clear()
{
    m_fMaskOpacity = 0.5f;
    m_fOpacityOverwrite = 0.0f;
    m_bOpacityOverwrite = false;
    m_uiMaskColorIdx = 0;
    m_apColorButtons[0]->setChecked(true);
    SetMaskOpacitySliderStyle();
}

QColor CSePa_MaskDisplayControls::sMaskColor(unsigned index)
{
    switch (index) {
    case 1:
        return QColor(Qt::red);
    case 2:
        return QColor(QStringLiteral("orange"));
    case 3:
        return QColor(Qt::yellow);
    case 4:
        return QColor(Qt::green);
    case 5:
        return QColor(Qt::cyan);
    case 6:
        return QColor(Qt::blue);
    case 7:
        return QColor(QStringLiteral("purple"));
    default:
        return QColor(Qt::white);
    }
}

QColor CSePa_MaskDisplayControls::GetMaskColor() const { return sMaskColor(m_uiMaskColorIdx); }

float CSePa_MaskDisplayControls::GetMaskOpacity() const
{
    return m_bOpacityOverwrite ? m_fOpacityOverwrite : m_fMaskOpacity;
}

void CSePa_MaskDisplayControls::SetMaskOpacitySliderStyle()
{
    const QColor c = GetMaskColor();
    m_strGrooveStops = QStringLiteral("stop:0 #3f3f3f, stop:1 #ColorEnd");
    m_strGrooveStops.replace(QStringLiteral("ColorEnd"), SePa_RGBToHexString(c.red(), c.green(), c.blue(), 0.75f));
    m_pOpacitySlider->SetStyleSheet(m_strGrooveStops);
}

void CSePa_MaskDisplayControls::OnMaskOpacity()
{
    m_fMaskOpacity = m_pOpacitySlider->GetValueFloat();
    emit SigUpdate(0);
}

void CSePa_MaskDisplayControls::ToggleMaskOpacityOverwrite(float value)
{
    if (m_bOpacityOverwrite && Helper::MathIsEqualFlt(m_fOpacityOverwrite, value)) {
        m_bOpacityOverwrite = false;
    } else {
        m_bOpacityOverwrite = true;
        m_fOpacityOverwrite = value;
    }
    emit SigUpdate(0);
}

void CSePa_MaskDisplayControls::OnOpacityOverwriteMin()
{
    GUI::LogLine(QStringLiteral("CSePa_MaskDisplayControls::OnOpacityOverwriteMin(): "));
    ToggleMaskOpacityOverwrite(fMASK_OPACITY_OVERWRITE_MIN);
}

void CSePa_MaskDisplayControls::OnOpacityOverwriteMax()
{
    GUI::LogLine(QStringLiteral("CSePa_MaskDisplayControls::OnOpacityOverwriteMax(): "));
    ToggleMaskOpacityOverwrite(fMASK_OPACITY_OVERWRITE_MAX);
}

void CSePa_MaskDisplayControls::OnMaskColorChanged(int id)
{
    if (id < 0 || unsigned(id) == m_uiMaskColorIdx)
        return;
    m_uiMaskColorIdx = unsigned(id);
    SetMaskOpacitySliderStyle();
    m_pPainterDialog->MaskContainer()->RefreshSelectedMaskImage();
    emit SigUpdate(0);
}

void CSePa_MaskDisplayControls::Update(unsigned int)
{
    m_pOpacitySlider->SetValueFloat(m_fMaskOpacity, true);
    m_pOpacitySlider->SetEnabled(!m_bOpacityOverwrite);
}

void CSePa_MaskDisplayControls::CreateShortcuts(CShortcutHelper *helper)
{
    if (!helper)
        return;
    if (QShortcut *s = helper->CreateShortcut(this, QStringLiteral("toggleMaskOpacity")))
        connect(s, &QShortcut::activated, this, &CSePa_MaskDisplayControls::OnOpacityOverwriteMin);
    if (QShortcut *s = helper->CreateShortcut(this, QStringLiteral("toggleMaskOpacity"), CShortcutHelper::MODIFIER_SHIFT))
        connect(s, &QShortcut::activated, this, &CSePa_MaskDisplayControls::OnOpacityOverwriteMax);
}
