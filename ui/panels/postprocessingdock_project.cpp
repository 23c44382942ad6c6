// The dock's share of project files: the key group "PostProcessingDock".
//
// The keys are a stored format: their names, types and the order in which
// SaveProject writes them stay as they are. Many are written for information
// only; loading puts those panels (film type, light mode, structure) into a
// neutral state instead. Two keys, the mode buttons, are read but never
// written. The dock writes nothing into the data folder.
//
// Values from a file are bounded on the way in: a slider takes a value only
// when it is a finite number; the grain seeds are held to 0..1 (0.5 for a
// non-number); the stencil count to 0..200; a stencil's points to 0..1, its
// radius and opacity to the painter's ranges, and a field that is no finite
// number keeps the reset default. Floats come back through the strict reader,
// which also takes the @Variant(...) form of older files.
#include "ui/panels/dockwindowlink.h"
#include "ui/panels/postprocessingdock.h"
#include "ui/panels/presetbrowserlink.h"

#include "ui/widgets/collapsible.h"
#include "ui/widgets/hdrslider.h"

#include "core/settingsvalue.h"

#include "MP_calc.h"
#include "MP_splinediagram.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalBlocker>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>

namespace {

const QString kGroup = QStringLiteral("PostProcessingDock/");

QString Key(const char *name) { return kGroup + QLatin1String(name); }

bool Checked(const QAbstractButton *button) { return button && button->isChecked(); }

float SliderValue(const HDRSlider *slider) { return slider ? slider->GetValueF() : 0.0f; }
float SliderCenter(const HDRSlider *slider) { return slider ? slider->GetCenterValueF() : 0.0f; }

// Writers, one per stored type.
void PutBool(QSettings &s, const QString &key, bool v) { s.setValue(key, v); }
void PutInt(QSettings &s, const QString &key, int v) { s.setValue(key, v); }
void PutFloat(QSettings &s, const QString &key, float v) { s.setValue(key, QVariant::fromValue(v)); }

// --- readers -----------------------------------------------------------------------------------

// A stored bool; a missing key or one that does not convert reads as false.
bool ReadBool(const QSettings &s, const QString &key)
{
    bool v = false;
    if (!SettingsValueToBool(s.value(key), &v))
        return false;
    return v;
}

// A finite number, or false.
bool ReadFinite(const QSettings &s, const QString &key, double *out)
{
    return s.contains(key) && SettingsValueToDouble(s.value(key), out);
}

// A button set without a click, when its key is present.
void RestoreButton(const QSettings &s, const QString &key, QAbstractButton *button)
{
    if (button && s.contains(key))
        button->setChecked(ReadBool(s, key));
}

// A slider's value (or centre) when its key is present and holds a finite number.
void RestoreSlider(const QSettings &s, const QString &key, HDRSlider *slider, bool centre = false)
{
    double v = 0.0;
    if (!slider || !ReadFinite(s, key, &v))
        return;
    if (centre)
        slider->SetCenterValueF(float(v));
    else
        slider->SetValueF(float(v));
}

// A grain seed: 0..1, a non-number gives 0.5. Above about 1.2 the seed
// arithmetic of the grain engine would overflow.
void RestoreSeed(const QSettings &s, const QString &key, float *seed)
{
    if (!s.contains(key))
        return;
    double v = 0.0;
    *seed = SettingsValueToDouble(s.value(key), &v) ? float(std::clamp(v, 0.0, 1.0)) : 0.5f;
}

// One field of a stencil record: kept at its default unless the key holds
// a finite number, which is held to lo..hi.
template <typename T> void RestoreStencilField(const QSettings &s, const QString &key, T *field, double lo, double hi)
{
    double v = 0.0;
    if (ReadFinite(s, key, &v))
        *field = T(std::clamp(v, lo, hi));
}

const char *const kStencilKeys[7] = {"srcx", "srcy", "radius", "opacity", "dstx", "dsty", "findbestmatch"};

using Dock = HDRPostProcessingDockWidget;
template <typename W, size_t N> using Named = std::array<std::pair<const char *, W *>, N>;

// Controls stored under a key of their own, shared by the writer and the reader.
Named<QPushButton, 9> DeNoiseButtons(const Dock &d)
{
    return {{{"DeNoiseDarkButton", d.m_pDeNoiseDarkButton},
             {"DeNoiseFlatButton", d.m_pDeNoiseFlatButton},
             {"DeNoiseAutoLevel1Button", d.m_pDeNoiseAutoLevel1Button},
             {"DeNoiseAutoLevel2Button", d.m_pDeNoiseAutoLevel2Button},
             {"DeNoiseAutoLevel3Button", d.m_pDeNoiseAutoLevel3Button},
             {"DeNoiseShowButton", d.m_pDeNoiseShowButton},
             {"DeNoiseAutoButton", d.m_pDeNoiseAutoButton},
             {"DeNoiseSharpenAutoButton", d.m_pDeNoiseSharpenAutoButton},
             {"DeNoiseOriginalButton", d.m_pDeNoiseOriginalButton}}};
}

Named<HDRSlider, 5> CorrectionSliders(const Dock &d)
{
    return {{{"DeNoiseDarkFlatIterationSlider", d.m_pDeNoiseDarkFlatIterationSlider},
             {"DeNoiseDarkFlatSigmaSlider", d.m_pDeNoiseDarkFlatSigmaSlider},
             {"DeNoiseDarkFlatCloudSlider", d.m_pDeNoiseDarkFlatCloudSlider},
             {"DeNoiseDarkFlatMatrixSlider", d.m_pDeNoiseDarkFlatMatrixSlider},
             {"DeNoiseDarkFlatIntensitySlider", d.m_pDeNoiseDarkFlatIntensitySlider}}};
}

// The six category toggles read back always (the mask toggle is not among them).
Named<QPushButton, 6> CategoryToggles(const Dock &d)
{
    return {{{"EnhanceButton", d.m_pFilterEnhanceButton},
             {"GeometryButton", d.m_pFilterGeometryButton},
             {"ExposureButton", d.m_pFilterExposureButton},
             {"ColorizeButton", d.m_pFilterColorizeButton},
             {"SmoothButton", d.m_pFilterSmoothButton},
             {"ArtisticButton", d.m_pFilterArtisticButton}}};
}

std::array<QPushButton *, 6> GrainForms(const Dock &d)
{
    return {d.m_pGrainAnalogFormButton1, d.m_pGrainAnalogFormButton2, d.m_pGrainAnalogFormButton3,
            d.m_pGrainAnalogFormButton4, d.m_pGrainAnalogFormButton5, d.m_pGrainAnalogFormButton6};
}

std::array<QPushButton *, 4> GrainMasks(const Dock &d)
{
    return {d.m_pGrainAnalogMaskButton1, d.m_pGrainAnalogMaskButton2, d.m_pGrainAnalogMaskButton3,
            d.m_pGrainAnalogMaskButton4};
}

QString StencilKey(int slot, int field)
{
    return kGroup + QStringLiteral("Stencil%1/").arg(slot) + QLatin1String(kStencilKeys[field]);
}

} // namespace

void HDRPostProcessingDockWidget::SaveProject(QSettings &s, const QString &) const
{
    // Groups of the expert view and the magnifier.
    PutBool(s, Key("ToneMapping"), m_pTonemappingCollapsible && m_pTonemappingCollapsible->IsOpened());
    PutBool(s, Key("PostProcess"), m_pPostProcessCollapsible && m_pPostProcessCollapsible->IsOpened());
    PutBool(s, Key("Radar"), m_pRadarGroupBox && m_pRadarGroupBox->IsOpened());

    // Category toggles and the two switches of the expert view.
    for (const auto &[name, button] : CategoryToggles(*this))
        PutBool(s, Key(name), Checked(button));
    const std::pair<const char *, const QAbstractButton *> switches[] = {
        {"MaskButton", m_pFilterMaskButton},
        {"PanoramaButton", m_pFilterPanoramaButton},
        {"ParnoramaMode", m_pPanoramaModeCheckBox},
        {"RadiusDisplay", m_pRadiusDisplayButton}};
    for (const auto &[name, button] : switches)
        PutBool(s, Key(name), Checked(button));

    // Grey conversion, film type, light mode.
    PutFloat(s, Key("GreyScaleColor"), SliderValue(m_pGreyScaleColorSlider));
    PutFloat(s, Key("GreyScaleSaturation"), SliderValue(m_pGreyScaleIntensitySlider));
    PutInt(s, Key("FilmTyp"), ProjectFilmTypIndex());
    PutInt(s, Key("FilmTypPrePost"), MP_UI_GetFilmTypeAfterPPMode());
    PutFloat(s, Key("FilmTypIntensitySlider"), ProjectFilmTypIntensity());
    PutFloat(s, Key("FilmTypGrainingSlider"), ProjectFilmTypGraining());
    PutInt(s, Key("TonemappingMultipleMode"), MP_UI_GetTonemappingMultipleMode());
    PutFloat(s, Key("TonemappingEdgeProtectExponent"), SliderValue(m_pTonemappingEdgeProtectSlider));

    // Structure assistant with the values remembered per type.
    PutInt(s, Key("StructureDetectionTyp"), ProjectStructureType());
    PutFloat(s, Key("StructureDetectionValueSmooth"), ProjectStructureSmooth());
    for (int i = 0; i < 4; ++i)
        PutFloat(s, kGroup + QStringLiteral("StructureDetectionValue%1").arg(i + 1), ProjectStructureValue(i));
    for (int type = 0; type < 11; ++type)
        for (int i = 0; i < 4; ++i)
            PutFloat(s, kGroup + QStringLiteral("StructureDetectionRecoverTyp%1/Value%2").arg(type).arg(i + 1),
                     m_afStructureRecoverValue[type][i]);

    // Optimizer.
    PutFloat(s, Key("m_pOptimizeOpacitySlider"), SliderValue(m_pOptimizeOpacitySlider));
    const std::pair<const char *, const QAbstractButton *> optimizer[] = {
        {"OptimizerDeNoiseChecked", m_pOptimizeDenoiseButton},   {"OptimizerGammaChecked", m_pOptimizeGammaButton},
        {"OptimizerContrastChecked", m_pOptimizeContrastButton}, {"OptimizerColorChecked", m_pOptimizeColorButton},
        {"OptimizerSharpenChecked", m_pOptimizeSharpenButton}};
    for (const auto &[name, button] : optimizer)
        PutBool(s, Key(name), Checked(button));
    const std::pair<const char *, float> trends[] = {
        {"OptimizerDeNoiseTrend", m_fOptimizeDenoiseTrend},   {"OptimizerGammaTrend", m_fOptimizeGammaTrend},
        {"OptimizerContrastTrend", m_fOptimizeContrastTrend}, {"OptimizerColorTrend", m_fOptimizeColorTrend},
        {"OptimizerSharpenTrend", m_fOptimizeSharpenTrend}};
    for (const auto &[name, trend] : trends)
        PutFloat(s, Key(name), trend);

    // Stencils of the stencil painter.
    IDockWindowLink *link = GetDockWindowLink();
    const int stencils = std::clamp(link->GetNumStencils(), 0, int(SStencilRawData::kCapacity));
    s.setValue(Key("StencilAmount"), uint(stencils));
    for (int d = 0; d < stencils; ++d) {
        const SStencilData data = link->GetStencilData(d);
        s.setValue(StencilKey(d, 0), data.SrcPosRel.x());
        s.setValue(StencilKey(d, 1), data.SrcPosRel.y());
        PutFloat(s, StencilKey(d, 2), data.fRadiusRel);
        PutFloat(s, StencilKey(d, 3), data.fOpacity);
        s.setValue(StencilKey(d, 4), data.DstPosRel.x());
        s.setValue(StencilKey(d, 5), data.DstPosRel.y());
        PutBool(s, StencilKey(d, 6), data.bFindBestMatch);
    }
    PutBool(s, Key("StencilActive"), Checked(m_pStencilActiveButton));
    PutBool(s, Key("SelectivePainterActive"), Checked(m_pSelectivePainterActiveButton));
    PutBool(s, Key("SelectivePainterOptimize"), Checked(m_pSelectivePainterOptimizerButton));

    // Magnifier.
    PutFloat(s, Key("RadarActualX"), m_fRadarActualX);
    PutFloat(s, Key("RadarActualY"), m_fRadarActualY);
    PutInt(s, Key("RadarMode"), m_iRadarMode);
    PutFloat(s, Key("RadarLastX"), m_fRadarLastX);
    PutFloat(s, Key("RadarLastY"), m_fRadarLastY);
    PutBool(s, Key("RadarLocked"), m_bRadarLocked);

    // DeNoise panel.
    for (int i = 0; i < 10; ++i)
        PutBool(s, kGroup + QStringLiteral("DeNoiseRGBButton%1").arg(i), Checked(m_pDeNoiseRGBButton[i]));
    for (const auto &[name, button] : DeNoiseButtons(*this))
        PutBool(s, Key(name), Checked(button));
    PutFloat(s, Key("DeNoiseBeforeIso"), m_fDeNoiseBeforeIso);
    for (const auto &[name, slider] : CorrectionSliders(*this))
        PutFloat(s, Key(name), SliderValue(slider));

    // Grain: the analog ISO slider's centre before its value, the fractal
    // one's value before its centre.
    PutBool(s, Key("m_pGrainAnalogResetButton"), Checked(m_pGrainAnalogResetButton));
    PutBool(s, Key("m_pGrainAnalogButton"), Checked(m_pGrainAnalogButton));
    PutBool(s, Key("m_pGrainAnalogRandomButton"), Checked(m_pGrainAnalogRandomButton));
    PutFloat(s, Key("m_pGrainAnalogRandomValue"), m_pGrainAnalogRandomValue);
    const auto forms = GrainForms(*this);
    for (int i = 0; i < 6; ++i)
        PutBool(s, kGroup + QStringLiteral("m_pGrainAnalogFormButton%1").arg(i + 1), Checked(forms[i]));
    PutFloat(s, Key("m_pGrainAnalogCenterISOSlider"), SliderCenter(m_pGrainAnalogISOSlider));
    PutFloat(s, Key("m_pGrainAnalogISOSlider"), SliderValue(m_pGrainAnalogISOSlider));
    PutFloat(s, Key("m_pGrainAnalogSizeSlider"), SliderValue(m_pGrainAnalogSizeSlider));
    const auto masks = GrainMasks(*this);
    for (int i = 0; i < 4; ++i)
        PutBool(s, kGroup + QStringLiteral("m_pGrainAnalogMaskButton%1").arg(i + 1), Checked(masks[i]));
    PutBool(s, Key("m_pGrainFraktalResetButton"), Checked(m_pGrainFraktalResetButton));
    PutBool(s, Key("m_pGrainFraktalButton"), Checked(m_pGrainFraktalButton));
    PutBool(s, Key("m_pGrainFraktalRandomButton"), Checked(m_pGrainFraktalRandomButton));
    PutFloat(s, Key("m_pGrainFraktalRandomValue"), m_pGrainFraktalRandomValue);
    PutFloat(s, Key("m_pGrainFraktalISOSlider"), SliderValue(m_pGrainFraktalISOSlider));
    PutFloat(s, Key("m_pGrainFraktalCenterISOSlider"), SliderCenter(m_pGrainFraktalISOSlider));
    PutFloat(s, Key("m_pGrainFraktalIterationSlider"), SliderValue(m_pGrainFraktalIterationSlider));
}

void HDRPostProcessingDockWidget::LoadProject(QSettings &s, const QString &)
{
    // Groups of the expert view; a missing key closes the group. The
    // magnifier's keys are not read.
    if (m_pTonemappingCollapsible)
        m_pTonemappingCollapsible->Collapse(ReadBool(s, Key("ToneMapping")));
    if (m_pPostProcessCollapsible)
        m_pPostProcessCollapsible->Collapse(ReadBool(s, Key("PostProcess")));

    // Category toggles: checked, then clicked (which unchecks and refilters)
    // when stored false or missing.
    for (const auto &[name, button] : CategoryToggles(*this)) {
        if (!button)
            continue;
        button->setChecked(true);
        if (!ReadBool(s, Key(name)))
            button->click();
    }
    if (m_pFilterMaskButton && s.contains(Key("MaskButton"))) {
        m_pFilterMaskButton->setChecked(true);
        if (!ReadBool(s, Key("MaskButton")))
            m_pFilterMaskButton->click();
    }
    if (m_pFilterPanoramaButton) {
        m_pFilterPanoramaButton->setChecked(false);
        if (ReadBool(s, Key("PanoramaButton")))
            m_pFilterPanoramaButton->click();
    }
    if (m_pPanoramaModeCheckBox) {
        m_pPanoramaModeCheckBox->setChecked(ReadBool(s, Key("ParnoramaMode")));
        MP_UI_SetPanoramaMode(m_pPanoramaModeCheckBox->isChecked() ? 1 : 0);
    }
    if (m_pRadiusDisplayButton) {
        m_pRadiusDisplayButton->setChecked(ReadBool(s, Key("RadiusDisplay")));
        MP_UI_SetRadiusDisplayMode(m_pRadiusDisplayButton->isChecked() ? 1 : 0);
    }

    // Grey conversion: both values or the neutral pair.
    {
        const QSignalBlocker colourBlock(m_pGreyScaleColorSlider);
        const QSignalBlocker intensityBlock(m_pGreyScaleIntensitySlider);
        if (s.contains(Key("GreyScaleColor")) && s.contains(Key("GreyScaleSaturation"))) {
            RestoreSlider(s, Key("GreyScaleColor"), m_pGreyScaleColorSlider);
            RestoreSlider(s, Key("GreyScaleSaturation"), m_pGreyScaleIntensitySlider);
        } else {
            m_pGreyScaleColorSlider->SetValueF(0.5f);
            m_pGreyScaleIntensitySlider->SetValueF(0.0f);
        }
        SetGreyScaleResetEnabled();
        GetPresetBrowserLink()->SetAllGreyScale(m_pGreyScaleColorSlider->GetValueF(),
                                                m_pGreyScaleIntensitySlider->GetValueF());
    }

    // Film type and light mode go back to neutral; their keys are not read.
    ResetFilmTypForProject();
    MP_UI_SetTonemappingMultipleMode(0);
    m_pTonemappingEdgeProtectSlider->SetToCenterValue();
    setTonemappingMultipleButtonStateByMode();
    MP_UI_SetTMEdgeProtectExponentBySliderValue(m_pTonemappingEdgeProtectSlider->GetValueF());

    // Film-type placement: 0 before the operators, anything else after.
    {
        qint64 placement = 1;
        if (s.contains(Key("FilmTypPrePost")) && !SettingsValueToInt64(s.value(Key("FilmTypPrePost")), &placement))
            placement = 0;
        MP_UI_SetFilmTypeAfterPPMode(int(std::clamp<qint64>(placement, INT_MIN, INT_MAX)));
        ShowFilmTypOrder();
    }

    ResetStructureForProject();

    // Dock mode: only files of other writers hold these two keys.
    RestoreButton(s, Key("SplittedModeExpertChecked"), m_pSplittedModeExpertButton);
    RestoreButton(s, Key("SplittedModeFinishChecked"), m_pSplittedModeFinishButton);
    SetupDockWidgetByMode();

    // Stencils.
    IDockWindowLink *link = GetDockWindowLink();
    link->ClearStencils();
    if (s.contains(Key("StencilAmount"))) {
        qint64 count = 0;
        if (!SettingsValueToInt64(s.value(Key("StencilAmount")), &count))
            count = 0;
        count = std::clamp<qint64>(count, 0, SStencilRawData::kCapacity);
        for (int d = 0; d < int(count); ++d) {
            SStencilData data;
            double x = data.SrcPosRel.x(), y = data.SrcPosRel.y();
            RestoreStencilField(s, StencilKey(d, 0), &x, 0.0, 1.0);
            RestoreStencilField(s, StencilKey(d, 1), &y, 0.0, 1.0);
            data.SrcPosRel = QPointF(x, y);
            RestoreStencilField(s, StencilKey(d, 2), &data.fRadiusRel, SStencilData::fRADIUS_REL_MIN,
                                SStencilData::fRADIUS_REL_MAX);
            RestoreStencilField(s, StencilKey(d, 3), &data.fOpacity, 0.0, 1.0);
            x = data.DstPosRel.x();
            y = data.DstPosRel.y();
            RestoreStencilField(s, StencilKey(d, 4), &x, 0.0, 1.0);
            RestoreStencilField(s, StencilKey(d, 5), &y, 0.0, 1.0);
            data.DstPosRel = QPointF(x, y);
            if (s.contains(StencilKey(d, 6)))
                data.bFindBestMatch = ReadBool(s, StencilKey(d, 6));
            link->SetStencilData(d, data);
        }
    }
    RestoreButton(s, Key("StencilActive"), m_pStencilActiveButton);
    SetStencilActiveModefromButton();
    RestoreButton(s, Key("SelectivePainterActive"), m_pSelectivePainterActiveButton);
    RestoreButton(s, Key("SelectivePainterOptimize"), m_pSelectivePainterOptimizerButton);
    SetSelectiveCalcModefromButton();

    // DeNoise panel: buttons without their handlers (no automatic search).
    for (int i = 0; i < 10; ++i)
        RestoreButton(s, kGroup + QStringLiteral("DeNoiseRGBButton%1").arg(i), m_pDeNoiseRGBButton[i]);
    for (const auto &[name, button] : DeNoiseButtons(*this))
        RestoreButton(s, Key(name), button);
    MP_UI_SetShowNoiseAreaMode(Checked(m_pDeNoiseShowButton) ? 1 : 0);
    SetDeNoiseAutoLevelVisibility();
    {
        double iso = 0.0;
        if (ReadFinite(s, Key("DeNoiseBeforeIso"), &iso))
            m_fDeNoiseBeforeIso = float(iso);
    }
    for (const auto &[name, slider] : CorrectionSliders(*this))
        RestoreSlider(s, Key(name), slider);
    SetDeNoiseDarkFlatLoadButtonEnabled();
    SetDenoiseRGBBByButtonState();
    SetDeNoiseDarkFlatSliderVisible();
    EnableDeNoiseShowAreaByButtonStates();

    // Grain.
    RestoreButton(s, Key("m_pGrainAnalogResetButton"), m_pGrainAnalogResetButton);
    RestoreButton(s, Key("m_pGrainAnalogButton"), m_pGrainAnalogButton);
    RestoreButton(s, Key("m_pGrainAnalogRandomButton"), m_pGrainAnalogRandomButton);
    RestoreSeed(s, Key("m_pGrainAnalogRandomValue"), &m_pGrainAnalogRandomValue);
    const auto forms = GrainForms(*this);
    for (int i = 0; i < 6; ++i)
        RestoreButton(s, kGroup + QStringLiteral("m_pGrainAnalogFormButton%1").arg(i + 1), forms[i]);
    RestoreSlider(s, Key("m_pGrainAnalogCenterISOSlider"), m_pGrainAnalogISOSlider, true);
    RestoreSlider(s, Key("m_pGrainAnalogISOSlider"), m_pGrainAnalogISOSlider);
    RestoreSlider(s, Key("m_pGrainAnalogSizeSlider"), m_pGrainAnalogSizeSlider);
    const auto masks = GrainMasks(*this);
    for (int i = 0; i < 4; ++i)
        RestoreButton(s, kGroup + QStringLiteral("m_pGrainAnalogMaskButton%1").arg(i + 1), masks[i]);
    RestoreButton(s, Key("m_pGrainFraktalResetButton"), m_pGrainFraktalResetButton);
    RestoreButton(s, Key("m_pGrainFraktalButton"), m_pGrainFraktalButton);
    RestoreButton(s, Key("m_pGrainFraktalRandomButton"), m_pGrainFraktalRandomButton);
    RestoreSeed(s, Key("m_pGrainFraktalRandomValue"), &m_pGrainFraktalRandomValue);
    RestoreSlider(s, Key("m_pGrainFraktalCenterISOSlider"), m_pGrainFraktalISOSlider, true);
    RestoreSlider(s, Key("m_pGrainFraktalISOSlider"), m_pGrainFraktalISOSlider);
    RestoreSlider(s, Key("m_pGrainFraktalIterationSlider"), m_pGrainFraktalIterationSlider);

    GrainAreaUpdate();
    RecalcExpertInfoArea();
}
