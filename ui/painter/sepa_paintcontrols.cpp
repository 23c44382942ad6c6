#include "ui/painter/sepa_paintcontrols.h"

#include "painter/MP_paintertools.h"
#include "ui/painter/selectivepainter.h"
#include "ui/shell/shortcuthelper.h"
#include "ui/widgets/compoundslider.h"
#include "ui/widgets/widgetlog.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QShortcut>
#include <QSpacerItem>

namespace {

const char *const kCtx = "CSePa_PaintControls";

QString tr(const char *text) { return QCoreApplication::translate(kCtx, text); }
QString ToolTip(const char *key) { return QStringLiteral("<H3><p>") + tr(key) + QStringLiteral("</p></H3><p></p>"); }

struct SEdit {
    const char *icon;
    const char *tip;
    CSePa_Painter::EMode mode;
    quint32 flags;
    const char *shortcut;
    int spacer;
};

const SEdit kEdit[7] = {
    {"SP_paint_add", QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Paint Mode Add"), CSePa_Painter::eADD, 4, "paintModeAdd", 0},
    {"SP_paint_add_clip", QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Paint Mode Add Clip"), CSePa_Painter::eADD_CLIP, 4,
     "paintModeAddClip", 10},
    {"SP_paint_sub", QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Paint Mode Subtract"), CSePa_Painter::eSUB, 4,
     "paintModeSubtract", 0},
    {"SP_paint_sub_clip", QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Paint Mode Subtract Clip"), CSePa_Painter::eSUB_CLIP, 4,
     "paintModeSubtractClip", 10},
    {"SP_paint_smooth", QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Paint Mode Smooth"), CSePa_Painter::eSMOOTH, 4,
     "paintModeSmooth", 10},
    {"SP_create_mask", QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Paint Mode Pick"), CSePa_Painter::ePICK, 8, "paintModePick", 0},
    {"SP_fill_mask", QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Paint Mode Fill"), CSePa_Painter::eFILL, 0, "paintModeFill", 0},
};

QSpacerItem *Expanding() { return new QSpacerItem(10, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed); }

} // namespace

CSePa_PaintControls::CSePa_PaintControls(CSelectivePainter *dialog) : GUI::CSectionFrame(dialog), m_pDialog(dialog)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    auto *strip = new QHBoxLayout(this);
    m_pStop = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    m_pStop->setContext(Qt::WindowShortcut);
    m_pStop->setEnabled(false);
    connect(m_pStop, &QShortcut::activated, this, &CSePa_PaintControls::OnStopPainting);
    const bool wide = dialog->width() >= 1500;
    const int groupSpacing = wide ? 30 : 0;
    const int sliderSpacing = wide ? 20 : 10;

    strip->addSpacerItem(Expanding());
    // Edit buttons.
    auto *edit = new QHBoxLayout();
    edit->setContentsMargins(0, 0, 0, 0);
    m_pEditGroup = new GUI::CButtonGroup(true, this);
    connect(m_pEditGroup, &GUI::CButtonGroup::SigButtonPressed, this, &CSePa_PaintControls::OnEdit);
    for (int id = 0; id < 7; ++id) {
        auto *b = new GUI::CPushButton(this);
        b->setFixedSize(30, 30);
        b->setCheckable(true);
        b->setChecked(false);
        b->setIcon(QIcon::fromTheme(QLatin1String(kEdit[id].icon), QIcon()));
        b->setToolTip(ToolTip(kEdit[id].tip));
        m_pEditGroup->AddButton(b, id);
        m_apEdit[id] = b;
        edit->addWidget(b);
        if (kEdit[id].spacer > 0)
            edit->addSpacerItem(new QSpacerItem(kEdit[id].spacer, 1, QSizePolicy::Maximum, QSizePolicy::Fixed));
    }
    strip->addLayout(edit, 1);
    strip->addSpacing(groupSpacing);

    // Mode buttons: capsule i holds [brush mode i, pick mode i].
    auto *modes = new QHBoxLayout();
    modes->setContentsMargins(0, 0, 0, 0);
    modes->setSpacing(2);
    m_pBrushGroup = new QButtonGroup(this);
    m_pPickGroup = new QButtonGroup(this);
    connect(m_pBrushGroup, &QButtonGroup::idPressed, this, &CSePa_PaintControls::OnBrushMode);
    connect(m_pPickGroup, &QButtonGroup::idPressed, this, &CSePa_PaintControls::OnPickMode);
    const char *brushIcons[2] = {"SP_mode_fill", "SP_mode_raycast"};
    const char *brushTips[2] = {QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Brush Mode Fill"),
                                QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Brush Mode Raycast")};
    const char *pickIcons[2] = {"SP_create_fromcolor", "SP_create_fromluminance"};
    const char *pickTips[2] = {QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Pick Mode Color"),
                               QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Pick Mode Luminanz")};
    auto button = [&](const char *icon, const char *tip) {
        auto *b = new QPushButton(this);
        b->setFixedSize(30, 30);
        b->setCheckable(true);
        b->setChecked(false);
        b->setIcon(QIcon::fromTheme(QLatin1String(icon), QIcon()));
        b->setToolTip(ToolTip(tip));
        return b;
    };
    for (int i = 0; i < 2; ++i) {
        m_apModeCapsule[i] = new GUI::CPushButtonHideCapsule(this);
        modes->addWidget(m_apModeCapsule[i], 0, Qt::AlignVCenter);
        m_apBrushMode[i] = button(brushIcons[i], brushTips[i]);
        m_apPickMode[i] = button(pickIcons[i], pickTips[i]);
        m_pBrushGroup->addButton(m_apBrushMode[i], i);
        m_pPickGroup->addButton(m_apPickMode[i], i);
        m_iBrushModeIdx = m_apModeCapsule[i]->AddObject(m_apBrushMode[i]);
        m_iPickModeIdx = m_apModeCapsule[i]->AddObject(m_apPickMode[i]);
    }
    strip->addLayout(modes, 1);
    strip->addSpacing(groupSpacing);

    // Sliders.
    auto *sliders = new QHBoxLayout();
    sliders->setContentsMargins(0, 0, 0, 0);
    sliders->setSpacing(2);
    for (int i = 0; i < 4; ++i) {
        m_apSliderCapsule[i] = new GUI::CSliderHideCapsule(this);
        if (i > 0)
            sliders->addSpacing(sliderSpacing);
        sliders->addWidget(m_apSliderCapsule[i], 0, Qt::AlignVCenter);
    }
    m_pSize = MakeSlider(QT_TRANSLATE_NOOP("CSePa_PaintControls", "Size"), 1, 0.495f, QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Brush Size"), &CSePa_PaintControls::OnBrushSize);
    m_pSize->SetQuantisationEnabled(true);
    m_pTolerance = MakeSlider(QT_TRANSLATE_NOOP("CSePa_PaintControls", "Toleranz"), 0, 0.5f, QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Pick Tolerance"),
                              &CSePa_PaintControls::OnTolerance);
    m_pOpacity = MakeSlider(QT_TRANSLATE_NOOP("CSePa_PaintControls", "Opacity"), 0, 0.5f, QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Brush Opacity"),
                            &CSePa_PaintControls::OnOpacity);
    m_pEdge = MakeSlider(QT_TRANSLATE_NOOP("CSePa_PaintControls", "Edgedetect"), 0, 0.5f, QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Brush Edgedetect"),
                         &CSePa_PaintControls::OnEdgeDetect);
    m_pSoftness = MakeSlider(QT_TRANSLATE_NOOP("CSePa_PaintControls", "Softness"), 0, 0.5f, QT_TRANSLATE_NOOP("CSePa_PaintControls", "tooltip Selective Painter Window Brush Softness"),
                             &CSePa_PaintControls::OnSoftness);
    m_iSizeIdx = m_apSliderCapsule[0]->AddObject(m_pSize);
    m_iToleranceIdx = m_apSliderCapsule[0]->AddObject(m_pTolerance);
    m_iOpacityIdx = m_apSliderCapsule[1]->AddObject(m_pOpacity);
    m_iEdgeIdx = m_apSliderCapsule[2]->AddObject(m_pEdge);
    m_iSoftnessIdx = m_apSliderCapsule[3]->AddObject(m_pSoftness);
    strip->addLayout(sliders, 1);
    strip->addSpacerItem(Expanding());
    Clear();
}

GUI::CSlider *CSePa_PaintControls::MakeSlider(const char *name, int min, float reset, const char *tip,
                                              void (CSePa_PaintControls::*slot)())
{
    auto *s = new GUI::CSlider(this, tr(name), tr("-"), tr("+"), QStringLiteral("%"), min, 100, -1);
    s->SetStyleSheet(QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"));
    s->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    s->setMinimumWidth(110);
    s->setMaximumWidth(220);
    s->setToolTip(ToolTip(tip));
    s->SetResetValueFloat(reset);
    connect(s, &GUI::CSlider::SigValueChanged, this, slot);
    return s;
}

void CSePa_PaintControls::Init()
{
    m_bOutsideControl = false;
    const Helper::SImageMetric src = m_pDialog->GetSourceImage();
    if (src.IsValid())
        m_Param.Init(MP_UI_MatchSPBrushSizeToReferenceSize(src.m_Size.width(), src.m_Size.height(), 1.0f));
    else
        m_Param.Init(0.5f);
    const QSignalBlocker b(m_pBrushGroup), p(m_pPickGroup);
    m_apBrushMode[m_Param.bRayCast ? 1 : 0]->setChecked(true);
    m_apPickMode[m_Param.bPickLuminance ? 1 : 0]->setChecked(true);
    m_pEditGroup->SetEnabledButtonById(-1, true);
}

void CSePa_PaintControls::Update()
{
    m_pSize->SetValueFloat(m_Param.fBrushSizeRel, true);
    m_pTolerance->SetValueFloat(m_Param.fToleranceRel, true);
    m_pOpacity->SetValueFloat(m_Param.fOpacityRel, true);
    m_pEdge->SetValueFloat(m_Param.fEdgeDetectRel, true);
    m_pSoftness->SetValueFloat(m_Param.fSoftnessRel, true);
    EnableControls();
}

void CSePa_PaintControls::EnableControls()
{
    const bool image = m_pDialog->IsImageActive();
    CSePa_Painter *painter = m_pDialog->Painter();
    const bool draw = image && painter->IsDrawMode();
    const bool pick = image && painter->IsPickMode();
    const bool fill = image && painter->IsFillMode();
    m_pEditGroup->SetEnabled(!m_bOutsideControl && image && m_pDialog->MaskContainer()->IsMaskSelected());
    for (GUI::CPushButtonHideCapsule *c : m_apModeCapsule)
        c->SetActiveObject(pick ? m_iPickModeIdx : draw ? m_iBrushModeIdx : -1);
    m_apSliderCapsule[0]->SetActiveObject(pick ? m_iToleranceIdx : draw ? m_iSizeIdx : -1);
    m_apSliderCapsule[1]->SetActiveObject((draw || fill) ? m_iOpacityIdx : -1);
    m_apSliderCapsule[2]->SetActiveObject(draw ? m_iEdgeIdx : -1);
    m_apSliderCapsule[3]->SetActiveObject(draw ? m_iSoftnessIdx : -1);
}

void CSePa_PaintControls::SetPainterActive(CSePa_Painter::EMode mode, int dataId, bool controlled)
{
    m_bOutsideControl = false;
    if ((controlled && dataId == -1) || (!controlled && dataId != -1))
        return;
    m_bOutsideControl = controlled;
    m_pStop->setEnabled(true);
    m_pDialog->Painter()->SetActive(mode, dataId);
}

void CSePa_PaintControls::OnEdit(int id)
{
    GUI::LogLine(QStringLiteral("CSePa_PaintControls::OnEdit() -> Button id: %1").arg(id));
    const bool valid = id >= 0 && id < 7;
    SetPainterActive(valid ? kEdit[id].mode : CSePa_Painter::eINACTIVE, -1, false);
    emit SigUpdate(valid ? kEdit[id].flags : 0u);
}

void CSePa_PaintControls::OnStopPainting()
{
    GUI::LogLine(QStringLiteral("CSePa_PaintControls::OnStopPainting()"));
    m_bOutsideControl = false;
    m_pEditGroup->SetEnabledButtonById(-1, false);
    m_pStop->setEnabled(false);
}

void CSePa_PaintControls::OnBrushMode(int id)
{
    GUI::LogLine(QStringLiteral("CSePa_PaintControls::OnBrushMode()"));
    m_Param.EnableRayCast(id == 1);
    emit SigUpdate(4);
}

void CSePa_PaintControls::OnPickMode(int id)
{
    GUI::LogLine(QStringLiteral("CSePa_PaintControls::OnPickMode()"));
    m_Param.EnablePickLuminance(id == 1);
    emit SigUpdate(0);
}

void CSePa_PaintControls::OnSlider(GUI::CSliderHideCapsule *capsule, int index,
                                   void (CSePa_PaintParam::*setter)(float), const char *name)
{
    GUI::LogLine(QLatin1String(name));
    if (GUI::CSlider *s = capsule->GetObject(index))
        (m_Param.*setter)(s->GetValueFloat());
    emit SigUpdate(0x24);
}

void CSePa_PaintControls::OnBrushSize()
{
    OnSlider(m_apSliderCapsule[0], m_iSizeIdx, &CSePa_PaintParam::SetBrushSizeRel, "CSePa_PaintControls::OnBrushSize()");
}
void CSePa_PaintControls::OnTolerance()
{
    OnSlider(m_apSliderCapsule[0], m_iToleranceIdx, &CSePa_PaintParam::SetToleranceRel,
             "CSePa_PaintControls::OnTolerance()");
}
void CSePa_PaintControls::OnOpacity()
{
    OnSlider(m_apSliderCapsule[1], m_iOpacityIdx, &CSePa_PaintParam::SetOpacityRel, "CSePa_PaintControls::OnOpacity()");
}
void CSePa_PaintControls::OnEdgeDetect()
{
    OnSlider(m_apSliderCapsule[2], m_iEdgeIdx, &CSePa_PaintParam::SetEdgeDetectRel,
             "CSePa_PaintControls::OnEdgeDetect()");
}
void CSePa_PaintControls::OnSoftness()
{
    OnSlider(m_apSliderCapsule[3], m_iSoftnessIdx, &CSePa_PaintParam::SetSoftnessRel,
             "CSePa_PaintControls::OnSoftness()");
}

void CSePa_PaintControls::CreateShortcuts(CShortcutHelper *helper)
{
    if (!helper)
        return;
    for (int id = 0; id < 7; ++id)
        if (QShortcut *s = helper->CreateShortcut(this, QLatin1String(kEdit[id].shortcut)))
            connect(s, &QShortcut::activated, m_apEdit[id], &QPushButton::click);
    const char *modeKeys[2] = {"brushModeFill", "brushModeRaycast"};
    for (int i = 0; i < 2; ++i)
        if (QShortcut *s = helper->CreateShortcut(this, QLatin1String(modeKeys[i])))
            connect(s, &QShortcut::activated, m_apBrushMode[i], &QPushButton::click);
    struct SKey {
        const char *name;
        GUI::CSlider *slider;
        bool plus;
    } keys[] = {{"brushSizePlusA", m_pSize, true},        {"brushSizeMinusA", m_pSize, false},
                {"brushSizePlusB", m_pSize, true},        {"brushSizeMinusB", m_pSize, false},
                {"brushOpacityPlus", m_pOpacity, true},   {"brushOpacityMinus", m_pOpacity, false},
                {"brushEdgeDetectPlus", m_pEdge, true},   {"brushEdgeDetectMinus", m_pEdge, false},
                {"brushSoftnessPlus", m_pSoftness, true}, {"brushSoftnessMinus", m_pSoftness, false}};
    for (const SKey &k : keys)
        if (QShortcut *s = helper->CreateShortcut(this, QLatin1String(k.name)))
            connect(s, &QShortcut::activated, k.slider, k.plus ? &GUI::CSlider::SingleStepPlus : &GUI::CSlider::SingleStepMinus);
}
