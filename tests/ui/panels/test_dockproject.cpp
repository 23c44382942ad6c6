// The dock's key group in project files: what a saved file brings back into
// a dock whose controls changed since, the fallbacks of an empty group, and
// values from hand-edited or older files (out of range, not numbers, the
// @Variant form of floats).
#include "dockfixture.h"

#include "ui/panels/dockwindowlink.h"
#include "ui/stackeditor/stacklistwidget.h"
#include "ui/widgets/collapsible.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/hdrslider.h"

#include "MP_calc.h"

#include <QCheckBox>
#include <QRegularExpression>
#include <QSettings>
#include <QTextStream>

#include <cmath>
#include <limits>

namespace {

// The stencil painter's slots as the main window would keep them.
class StencilLink : public NullDockWindowLink
{
public:
    StencilLink() { SetDockWindowLink(this); }
    ~StencilLink() override { SetDockWindowLink(nullptr); }
    int GetNumStencils() const override { return int(stencils.size()); }
    SStencilData GetStencilData(int slot) const override { return stencils.value(slot); }
    void SetStencilData(int slot, const SStencilData &data) override
    {
        if (slot >= 200)
            return;
        if (slot >= stencils.size())
            stencils.resize(slot + 1);
        stencils[slot] = data;
    }
    void ClearStencils() override
    {
        stencils.clear();
        ++clears;
    }
    QVector<SStencilData> stencils;
    int clears = 0;
};

// One restored key: how the test reads its control and sets it to one of
// two distinct states (a) and (b).
struct Restored {
    QString key;
    std::function<double(HDRPostProcessingDockWidget &)> read;
    std::function<void(HDRPostProcessingDockWidget &, bool a)> set;
};

template <typename B> Restored Button(const QString &key, B *HDRPostProcessingDockWidget::*member, bool a = true)
{
    return {key, [member](HDRPostProcessingDockWidget &d) { return double((d.*member)->isChecked()); },
            [member, a](HDRPostProcessingDockWidget &d, bool useA) { (d.*member)->setChecked(useA == a); }};
}

Restored Slider(const QString &key, HDRSlider *HDRPostProcessingDockWidget::*member, bool centre = false)
{
    return {key,
            [member, centre](HDRPostProcessingDockWidget &d) {
                return double(centre ? (d.*member)->GetCenterValueF() : (d.*member)->GetValueF());
            },
            [member, centre](HDRPostProcessingDockWidget &d, bool a) {
                if (centre)
                    (d.*member)->SetCenterValueF(a ? 0.3f : 0.8f);
                else
                    (d.*member)->SetValueF(a ? 0.3f : 0.8f);
            }};
}

Restored Value(const QString &key, float HDRPostProcessingDockWidget::*member, float a, float b)
{
    return {key, [member](HDRPostProcessingDockWidget &d) { return double(d.*member); },
            [member, a, b](HDRPostProcessingDockWidget &d, bool useA) { d.*member = useA ? a : b; }};
}

Restored Collapsible(const QString &key, HDRCollapsible *HDRPostProcessingDockWidget::*member)
{
    return {key, [member](HDRPostProcessingDockWidget &d) { return double((d.*member)->IsOpened()); },
            [member](HDRPostProcessingDockWidget &d, bool a) { (d.*member)->Collapse(a); }};
}

using Dock = HDRPostProcessingDockWidget;

// Every key the loader reads, always or when present.
std::vector<Restored> RestoredKeys()
{
    std::vector<Restored> keys = {
        Collapsible("ToneMapping", &Dock::m_pTonemappingCollapsible),
        Collapsible("PostProcess", &Dock::m_pPostProcessCollapsible),
        Button("EnhanceButton", &Dock::m_pFilterEnhanceButton, false),
        Button("GeometryButton", &Dock::m_pFilterGeometryButton, false),
        Button("ExposureButton", &Dock::m_pFilterExposureButton),
        Button("ColorizeButton", &Dock::m_pFilterColorizeButton, false),
        Button("SmoothButton", &Dock::m_pFilterSmoothButton),
        Button("ArtisticButton", &Dock::m_pFilterArtisticButton, false),
        Button("MaskButton", &Dock::m_pFilterMaskButton, false),
        Button("PanoramaButton", &Dock::m_pFilterPanoramaButton),
        Button("ParnoramaMode", &Dock::m_pPanoramaModeCheckBox),
        Button("RadiusDisplay", &Dock::m_pRadiusDisplayButton),
        Slider("GreyScaleColor", &Dock::m_pGreyScaleColorSlider),
        Slider("GreyScaleSaturation", &Dock::m_pGreyScaleIntensitySlider),
        {"FilmTypPrePost", [](Dock &) { return double(MP_UI_GetFilmTypeAfterPPMode()); },
         [](Dock &, bool a) { MP_UI_SetFilmTypeAfterPPMode(a ? 0 : 1); }},
        Button("StencilActive", &Dock::m_pStencilActiveButton, false),
        Button("SelectivePainterActive", &Dock::m_pSelectivePainterActiveButton, false),
        Button("SelectivePainterOptimize", &Dock::m_pSelectivePainterOptimizerButton),
        Button("DeNoiseDarkButton", &Dock::m_pDeNoiseDarkButton),
        Button("DeNoiseFlatButton", &Dock::m_pDeNoiseFlatButton),
        Button("DeNoiseAutoLevel1Button", &Dock::m_pDeNoiseAutoLevel1Button),
        Button("DeNoiseAutoLevel2Button", &Dock::m_pDeNoiseAutoLevel2Button, false),
        Button("DeNoiseAutoLevel3Button", &Dock::m_pDeNoiseAutoLevel3Button),
        Button("DeNoiseShowButton", &Dock::m_pDeNoiseShowButton),
        Button("DeNoiseAutoButton", &Dock::m_pDeNoiseAutoButton),
        Button("DeNoiseSharpenAutoButton", &Dock::m_pDeNoiseSharpenAutoButton),
        Button("DeNoiseOriginalButton", &Dock::m_pDeNoiseOriginalButton),
        Value("DeNoiseBeforeIso", &Dock::m_fDeNoiseBeforeIso, 800.0f, 100.0f),
        Slider("DeNoiseDarkFlatIterationSlider", &Dock::m_pDeNoiseDarkFlatIterationSlider),
        Slider("DeNoiseDarkFlatSigmaSlider", &Dock::m_pDeNoiseDarkFlatSigmaSlider),
        Slider("DeNoiseDarkFlatCloudSlider", &Dock::m_pDeNoiseDarkFlatCloudSlider),
        Slider("DeNoiseDarkFlatMatrixSlider", &Dock::m_pDeNoiseDarkFlatMatrixSlider),
        Slider("DeNoiseDarkFlatIntensitySlider", &Dock::m_pDeNoiseDarkFlatIntensitySlider),
        Button("m_pGrainAnalogButton", &Dock::m_pGrainAnalogButton, false),
        Value("m_pGrainAnalogRandomValue", &Dock::m_pGrainAnalogRandomValue, 0.37f, 0.9f),
        Slider("m_pGrainAnalogCenterISOSlider", &Dock::m_pGrainAnalogISOSlider, true),
        Slider("m_pGrainAnalogISOSlider", &Dock::m_pGrainAnalogISOSlider),
        Slider("m_pGrainAnalogSizeSlider", &Dock::m_pGrainAnalogSizeSlider),
        Button("m_pGrainFraktalButton", &Dock::m_pGrainFraktalButton),
        Value("m_pGrainFraktalRandomValue", &Dock::m_pGrainFraktalRandomValue, 0.37f, 0.9f),
        Slider("m_pGrainFraktalCenterISOSlider", &Dock::m_pGrainFraktalISOSlider, true),
        Slider("m_pGrainFraktalISOSlider", &Dock::m_pGrainFraktalISOSlider),
        Slider("m_pGrainFraktalIterationSlider", &Dock::m_pGrainFraktalIterationSlider),
    };
    for (int i = 0; i < 10; ++i)
        keys.push_back({QStringLiteral("DeNoiseRGBButton%1").arg(i),
                        [i](Dock &d) { return double(d.m_pDeNoiseRGBButton[i]->isChecked()); },
                        [i](Dock &d, bool a) { d.m_pDeNoiseRGBButton[i]->setChecked(a == (i % 2 == 0)); }});
    QPushButton *Dock::*forms[6] = {&Dock::m_pGrainAnalogFormButton1, &Dock::m_pGrainAnalogFormButton2,
                                    &Dock::m_pGrainAnalogFormButton3, &Dock::m_pGrainAnalogFormButton4,
                                    &Dock::m_pGrainAnalogFormButton5, &Dock::m_pGrainAnalogFormButton6};
    for (int i = 0; i < 6; ++i)
        keys.push_back(Button(QStringLiteral("m_pGrainAnalogFormButton%1").arg(i + 1), forms[i], i % 2 == 1));
    QPushButton *Dock::*masks[4] = {&Dock::m_pGrainAnalogMaskButton1, &Dock::m_pGrainAnalogMaskButton2,
                                    &Dock::m_pGrainAnalogMaskButton3, &Dock::m_pGrainAnalogMaskButton4};
    for (int i = 0; i < 4; ++i)
        keys.push_back(Button(QStringLiteral("m_pGrainAnalogMaskButton%1").arg(i + 1), masks[i], i != 0));
    return keys;
}

// Float keys of the group as the writer stores them (stencil keys aside).
bool IsFloatKey(const QString &name)
{
    static const QRegularExpression floats(QStringLiteral(
        "^(GreyScale|FilmTypIntensity|FilmTypGraining|TonemappingEdge|StructureDetectionValue|"
        "StructureDetectionRecoverTyp|m_pOptimizeOpacity|Optimizer.*Trend|Radar(Actual|Last)|DeNoiseBeforeIso|"
        "DeNoiseDarkFlat|m_pGrain.*(Slider|RandomValue)|Stencil\\d+/(radius|opacity))"));
    return floats.match(name).hasMatch();
}

// A float in the serialised-variant form older writers used.
QString VariantFloat(float value)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setFloatingPointPrecision(QDataStream::SinglePrecision);
    stream << value;
    QString text = QStringLiteral("@Variant(\\0\\0\\0\\x87");
    for (const char c : bytes)
        text += QStringLiteral("\\x%1").arg(uint(uchar(c)), 2, 16, QLatin1Char('0'));
    return text + QLatin1Char(')');
}

class DockProjectTest : public DockTest
{
protected:
    void SetUp() override
    {
        DockTest::SetUp();
        build();
        edit();
        path = home.path() + QStringLiteral("/project.ini");
    }
    void TearDown() override
    {
        MP_UI_SetFilmTypeAfterPPMode(1);
        MP_UI_SetPanoramaMode(0);
        MP_UI_SetRadiusDisplayMode(0);
        MP_UI_SetTonemappingMultipleMode(0);
        MP_UI_SetPPStencilCopyMode(1);
        MP_UI_SetPPSelectiveCalcMode(0);
        MP_UI_SetShowNoiseAreaMode(0);
    }
    void save()
    {
        QSettings s(path, QSettings::IniFormat);
        dock->SaveProject(s, QString());
        s.sync();
    }
    void load(const QString &file)
    {
        QSettings s(file, QSettings::IniFormat);
        dock->LoadProject(s, QString());
    }
    void writeFile(const QString &file, const QString &text)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text.toUtf8());
    }
    QString readFile(const QString &file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    StencilLink stencilLink;
    QString path;
};

TEST_F(DockProjectTest, SavedStateComesBackIntoAChangedDock)
{
    const std::vector<Restored> keys = RestoredKeys();
    for (const Restored &k : keys)
        k.set(*dock, true);
    SStencilData stencil;
    stencil.SrcPosRel = QPointF(0.3, 0.7);
    stencil.DstPosRel = QPointF(0.123456789, 0.9);
    stencil.fRadiusRel = 0.04f;
    stencil.fOpacity = 0.6f;
    stencil.bFindBestMatch = false;
    stencilLink.stencils = {stencil, SStencilData()};
    // Film type, light mode and structure are written but not read back.
    MP_UI_SetTonemappingMultipleMode(2);
    dock->m_pTonemappingEdgeProtectSlider->SetValueF(0.7f);
    std::vector<double> saved;
    for (const Restored &k : keys)
        saved.push_back(k.read(*dock));
    save();

    // 141 keys plus seven per stencil, no mode keys.
    {
        QSettings s(path, QSettings::IniFormat);
        s.beginGroup(QStringLiteral("PostProcessingDock"));
        const QStringList all = s.allKeys();
        EXPECT_EQ(all.size(), 141 + 2 * 7);
        EXPECT_FALSE(all.contains(QStringLiteral("SplittedModeExpertChecked")));
        EXPECT_EQ(s.value(QStringLiteral("StencilAmount")).toInt(), 2);
    }

    for (const Restored &k : keys)
        k.set(*dock, false);
    for (size_t i = 0; i < keys.size(); ++i)
        ASSERT_NE(keys[i].read(*dock), saved[i]) << keys[i].key.toStdString() << ": the two states must differ";
    stencilLink.stencils = {SStencilData(), SStencilData(), SStencilData()};
    const int before = host.recomputes;

    load(path);

    for (size_t i = 0; i < keys.size(); ++i)
        EXPECT_NEAR(keys[i].read(*dock), saved[i], 1e-6) << keys[i].key.toStdString();
    ASSERT_EQ(stencilLink.stencils.size(), 2);
    const SStencilData &back = stencilLink.stencils[0];
    // Points come back as written, not through single precision.
    EXPECT_EQ(back.DstPosRel, QPointF(0.123456789, 0.9));
    EXPECT_EQ(back.SrcPosRel, QPointF(0.3, 0.7));
    EXPECT_FLOAT_EQ(back.fRadiusRel, 0.04f);
    EXPECT_FLOAT_EQ(back.fOpacity, 0.6f);
    EXPECT_FALSE(back.bFindBestMatch);
    EXPECT_TRUE(stencilLink.stencils[1].bFindBestMatch);
    // The engine follows the restored switches.
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 1);
    EXPECT_EQ(MP_UI_GetRadiusDisplayMode(), 1);
    EXPECT_EQ(MP_UI_GetPPStencilCopyMode(), 0);
    EXPECT_EQ(MP_UI_GetPPSelectiveCalcMode(), 0);
    EXPECT_EQ(MP_UI_GetShowNoiseAreaMode(), 1);
    // Neutral light mode; no automatic search and no recompute.
    EXPECT_EQ(MP_UI_GetTonemappingMultipleMode(), 0);
    EXPECT_TRUE(dock->m_pTonemappingMultipleButton1->isChecked());
    EXPECT_FLOAT_EQ(dock->m_pTonemappingEdgeProtectSlider->GetValueF(),
                    dock->m_pTonemappingEdgeProtectSlider->GetCenterValueF());
    EXPECT_EQ(host.recomputes, before);
}

TEST_F(DockProjectTest, EmptyGroupGivesTheFallbacksAndKeepsTheRest)
{
    for (const Restored &k : RestoredKeys())
        k.set(*dock, true);
    dock->m_pFilterMaskButton->setChecked(true);
    dock->m_pTonemappingCollapsible->Collapse(true);
    stencilLink.stencils = {SStencilData()};
    MP_UI_SetFilmTypeAfterPPMode(0);
    writeFile(path, QStringLiteral("[General]\nVersion=300\n"));
    const float iso = dock->m_fDeNoiseBeforeIso;
    const float sigma = dock->m_pDeNoiseDarkFlatSigmaSlider->GetValueF();

    load(path);

    EXPECT_FALSE(dock->m_pTonemappingCollapsible->IsOpened());
    EXPECT_FALSE(dock->m_pPostProcessCollapsible->IsOpened());
    for (QPushButton *b : {dock->m_pFilterEnhanceButton, dock->m_pFilterGeometryButton, dock->m_pFilterExposureButton,
                           dock->m_pFilterColorizeButton, dock->m_pFilterSmoothButton, dock->m_pFilterArtisticButton,
                           dock->m_pFilterPanoramaButton})
        EXPECT_FALSE(b->isChecked()) << b->toolTip().toStdString();
    EXPECT_TRUE(dock->m_pFilterMaskButton->isChecked()); // read only when present
    EXPECT_FALSE(dock->m_pPanoramaModeCheckBox->isChecked());
    EXPECT_FALSE(dock->m_pRadiusDisplayButton->isChecked());
    EXPECT_FLOAT_EQ(dock->m_pGreyScaleColorSlider->GetValueF(), 0.5f);
    EXPECT_FLOAT_EQ(dock->m_pGreyScaleIntensitySlider->GetValueF(), 0.0f);
    EXPECT_EQ(MP_UI_GetFilmTypeAfterPPMode(), 1);
    EXPECT_TRUE(stencilLink.stencils.isEmpty());
    EXPECT_EQ(stencilLink.clears, 1);
    // Keys read only when present keep their controls.
    EXPECT_TRUE(dock->m_pDeNoiseDarkButton->isChecked());
    EXPECT_FLOAT_EQ(dock->m_pDeNoiseDarkFlatSigmaSlider->GetValueF(), sigma);
    EXPECT_FLOAT_EQ(dock->m_pGrainAnalogRandomValue, 0.37f);
    EXPECT_EQ(dock->m_fDeNoiseBeforeIso, iso);
    EXPECT_FALSE(dock->IsExpertMode());
}

TEST_F(DockProjectTest, OneGreyKeyAloneGivesTheNeutralPair)
{
    dock->m_pGreyScaleColorSlider->SetValueF(0.2f);
    dock->m_pGreyScaleIntensitySlider->SetValueF(0.9f);
    writeFile(path, QStringLiteral("[PostProcessingDock]\nGreyScaleColor=0.7\n"));
    load(path);
    EXPECT_FLOAT_EQ(dock->m_pGreyScaleColorSlider->GetValueF(), 0.5f);
    EXPECT_FLOAT_EQ(dock->m_pGreyScaleIntensitySlider->GetValueF(), 0.0f);
}

TEST_F(DockProjectTest, ModeKeysOfOtherWritersSetTheMode)
{
    writeFile(path, QStringLiteral("[PostProcessingDock]\nSplittedModeExpertChecked=true\n"
                                   "SplittedModeFinishChecked=false\n"));
    load(path);
    EXPECT_TRUE(dock->IsExpertMode());
    EXPECT_FALSE(dock->m_pPostProcessCollapsible->isHidden());
    EXPECT_TRUE(dock->m_pDeNoiseGroupBox->isHidden());

    // The dock's own file keeps the current mode.
    save();
    load(path);
    EXPECT_TRUE(dock->IsExpertMode());
}

TEST_F(DockProjectTest, HostileValuesLoadBounded)
{
    dock->m_fDeNoiseBeforeIso = 400.0f;
    dock->m_pDeNoiseDarkFlatSigmaSlider->SetValueF(0.3f);
    const float sigma = dock->m_pDeNoiseDarkFlatSigmaSlider->GetValueF();
    writeFile(path, QStringLiteral("[PostProcessingDock]\n"
                                   "m_pGrainAnalogRandomValue=5.0\n"
                                   "m_pGrainFraktalRandomValue=nan\n"
                                   "DeNoiseBeforeIso=nan\n"
                                   "DeNoiseDarkFlatSigmaSlider=inf\n"
                                   "m_pGrainAnalogSizeSlider=1e30\n"
                                   "StencilAmount=500\n"
                                   "Stencil0\\radius=1e30\n"
                                   "Stencil0\\opacity=-3\n"
                                   "Stencil0\\srcx=nan\n"
                                   "Stencil0\\srcy=abc\n"
                                   "Stencil0\\dstx=-7\n"
                                   "Stencil0\\dsty=0.3\n"
                                   "Stencil1\\radius=nan\n"));
    load(path);

    EXPECT_FLOAT_EQ(dock->m_pGrainAnalogRandomValue, 1.0f);
    EXPECT_FLOAT_EQ(dock->m_pGrainFraktalRandomValue, 0.5f);
    EXPECT_EQ(dock->m_fDeNoiseBeforeIso, 400.0f);
    EXPECT_FLOAT_EQ(dock->m_pDeNoiseDarkFlatSigmaSlider->GetValueF(), sigma);
    EXPECT_FLOAT_EQ(dock->m_pGrainAnalogSizeSlider->GetValueF(), 1.0f);
    ASSERT_EQ(stencilLink.stencils.size(), 200);
    const SStencilData &first = stencilLink.stencils[0];
    EXPECT_FLOAT_EQ(first.fRadiusRel, SStencilData::fRADIUS_REL_MAX);
    EXPECT_FLOAT_EQ(first.fOpacity, 0.0f);
    EXPECT_EQ(first.SrcPosRel, QPointF(0.5, 0.5));
    EXPECT_EQ(first.DstPosRel, QPointF(0.0, 0.3));
    EXPECT_FLOAT_EQ(stencilLink.stencils[1].fRadiusRel, 0.025f);
    EXPECT_FLOAT_EQ(stencilLink.stencils[199].fRadiusRel, 0.025f);

    // A negative count restores none.
    writeFile(path, QStringLiteral("[PostProcessingDock]\nStencilAmount=-4\n"));
    load(path);
    EXPECT_TRUE(stencilLink.stencils.isEmpty());
}

TEST_F(DockProjectTest, VariantFloatsOfOlderFilesLoadTheSameValues)
{
    const std::vector<Restored> keys = RestoredKeys();
    for (const Restored &k : keys)
        k.set(*dock, true);
    SStencilData stencil;
    stencil.fRadiusRel = 0.04f;
    stencil.fOpacity = 0.6f;
    stencilLink.stencils = {stencil};
    std::vector<double> saved;
    for (const Restored &k : keys)
        saved.push_back(k.read(*dock));
    save();

    // Every float of the group rewritten in the serialised-variant form.
    QStringList lines = readFile(path).split(QLatin1Char('\n'));
    int rewritten = 0;
    bool inGroup = false;
    for (QString &line : lines) {
        if (line.startsWith(QLatin1Char('[')))
            inGroup = line == QLatin1String("[PostProcessingDock]");
        const int eq = line.indexOf(QLatin1Char('='));
        if (!inGroup || eq < 0 || !IsFloatKey(line.left(eq).replace(QLatin1Char('\\'), QLatin1Char('/'))))
            continue;
        bool ok = false;
        const float value = line.mid(eq + 1).toFloat(&ok);
        ASSERT_TRUE(ok) << line.toStdString();
        line = line.left(eq + 1) + VariantFloat(value);
        ++rewritten;
    }
    EXPECT_EQ(rewritten, 80); // 78 floats of the group, two of the stencil
    const QString old = home.path() + QStringLiteral("/old.ini");
    writeFile(old, lines.join(QLatin1Char('\n')));

    for (const Restored &k : keys)
        k.set(*dock, false);
    stencilLink.stencils.clear();
    load(old);
    for (size_t i = 0; i < keys.size(); ++i)
        EXPECT_NEAR(keys[i].read(*dock), saved[i], 1e-6) << keys[i].key.toStdString();
    ASSERT_EQ(stencilLink.stencils.size(), 1);
    EXPECT_FLOAT_EQ(stencilLink.stencils[0].fRadiusRel, 0.04f);
    EXPECT_FLOAT_EQ(stencilLink.stencils[0].fOpacity, 0.6f);
}

} // namespace

namespace {

TEST_F(DockProjectTest, FilmTypeAndStructureComeBackNeutral)
{
    // Entry 0 with a grain strength of its own, which loading restores.
    dock->ReadFilmTypeList("<filmtypes>"
                           "<operator visible=\"1\" version=\"100\" name=\"Neutral\" grainstrength=\"0.3\"/>"
                           "<operator visible=\"1\" version=\"100\" name=\"A\" grainstrength=\"0.7\"/>"
                           "<operator visible=\"1\" version=\"100\" name=\"B\" grainstrength=\"0.9\"/>"
                           "</filmtypes>");
    ASSERT_EQ(dock->m_pFilmTypComboBox->count(), 3);
    dock->m_pFilmTypComboBox->setCurrentIndex(2);
    dock->setStructureType(3);
    dock->setStructureSliderValues(0.6f, 0.2f, 0.3f, 0.4f, 0.5f);
    // Start from "after the operators" whatever the engine held when the dock was built.
    dock->m_pFilmTypPreButton->setChecked(false);
    dock->m_pFilmTypPostButton->setChecked(true);
    dock->m_pFilmTypPreButton->click(); // before the operators
    save();
    {
        QSettings s(path, QSettings::IniFormat);
        EXPECT_EQ(s.value(QStringLiteral("PostProcessingDock/FilmTyp")).toInt(), 2);
        EXPECT_EQ(s.value(QStringLiteral("PostProcessingDock/StructureDetectionTyp")).toInt(), 3);
        EXPECT_EQ(s.value(QStringLiteral("PostProcessingDock/FilmTypPrePost")).toInt(), 0);
    }
    MP_UI_SetFilmTypeAfterPPMode(1);
    dock->m_pFilmTypIntensitySlider->SetValueF(0.4f);
    const float intensity = dock->m_pFilmTypIntensitySlider->GetValueF();

    load(path);

    EXPECT_EQ(dock->m_pFilmTypComboBox->currentIndex(), 0);
    EXPECT_FALSE(dock->m_pFilmTypResetButton->isEnabled());
    EXPECT_EQ(dock->m_pFilmTypGrainingSlider->GetCenterValueInt(), 30);
    EXPECT_EQ(dock->m_pFilmTypGrainingSlider->GetValueInt(), 30);
    EXPECT_FLOAT_EQ(dock->m_pFilmTypIntensitySlider->GetValueF(), intensity);
    EXPECT_EQ(MP_UI_GetFilmTypeAfterPPMode(), 0);
    EXPECT_TRUE(dock->m_pFilmTypPreButton->isChecked());
    EXPECT_FALSE(dock->m_pFilmTypPostButton->isChecked());
    EXPECT_EQ(dock->getStructureType(), 0);
    EXPECT_FLOAT_EQ(dock->m_pStructureSmoothSlider->GetValueF(), 0.25f);
    for (HDRSlider *slider : dock->m_pStructureSlider)
        EXPECT_FLOAT_EQ(slider->GetValueF(), 1.0f);
}

} // namespace
