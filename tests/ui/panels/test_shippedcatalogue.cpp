// The shipped operator catalogue checked as data: every rule a definition
// must keep, tried on the shipped file and on damaged copies of it.
#include "dockfixture.h"

#include "ui/stackeditor/operatorcatalogue.h"
#include "ui/stackeditor/positionpicker.h"
#include "ui/stackeditor/splinepresets.h"
#include "ui/widgets/hdrslider.h"

#include "MP_properties.h"
#include "MP_runtime.h"

#include <QPushButton>
#include <QStackedWidget>

#include <cmath>

namespace {

QDomDocument shippedCatalogue()
{
    QDomDocument doc;
    QFile file(QStringLiteral(":/operators/PPOperators.xml"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QString error;
    EXPECT_TRUE(OperatorCatalogue::ParseDocument(&file, &doc, &error)) << error.toStdString();
    return doc;
}

bool accepted(const QDomElement &op)
{
    return op.attribute(QStringLiteral("visible")) == QLatin1String("1")
           && op.attribute(QStringLiteral("version")).toInt() <= 3;
}

bool isInteger(const QDomElement &e, const char *attribute, int *value)
{
    bool ok = false;
    *value = e.attribute(QLatin1String(attribute)).toInt(&ok);
    return ok;
}

bool inUnitRange(const QDomElement &e, const char *attribute)
{
    bool ok = false;
    const float v = e.attribute(QLatin1String(attribute)).toFloat(&ok);
    return ok && v >= 0.0f && v <= 1.0f;
}

QVector<QDomElement> children(const QDomElement &op, const char *name)
{
    QVector<QDomElement> found;
    for (QDomElement e = op.firstChildElement(QLatin1String(name)); !e.isNull();
         e = e.nextSiblingElement(QLatin1String(name)))
        found << e;
    return found;
}

// Kernels outside the dispatcher's list (exact spelling).
QStringList unknownKernels(const QDomDocument &doc)
{
    QStringList problems;
    for (const QDomElement &op : OperatorCatalogue::OperatorElements(doc))
        if (!CPostProcessing::IsDispatcherKernel(op.attribute(QStringLiteral("kernel"))))
            problems << op.attribute(QStringLiteral("kernel"));
    return problems;
}

// Control values outside their ranges.
QStringList badControlValues(const QDomDocument &doc)
{
    QStringList problems;
    for (const QDomElement &op : OperatorCatalogue::OperatorElements(doc)) {
        const QString kernel = op.attribute(QStringLiteral("kernel"));
        for (const QDomElement &s : children(op, "slider")) {
            int lo = 0, hi = 0;
            if (!isInteger(s, "min", &lo) || !isInteger(s, "max", &hi) || lo >= hi || !inUnitRange(s, "default"))
                problems << kernel + QStringLiteral(" slider ") + s.attribute(QStringLiteral("name"));
            if (s.attribute(QStringLiteral("hastexture")) == QLatin1String("1") && (lo < 0 || hi > 1023))
                problems << kernel + QStringLiteral(" texture range");
        }
        for (const QDomElement &p : children(op, "position"))
            if (!inUnitRange(p, "x") || !inUnitRange(p, "y"))
                problems << kernel + QStringLiteral(" position");
        for (const QDomElement &l : children(op, "line"))
            for (const char *a : {"x1", "y1", "x2", "y2"})
                if (!inUnitRange(l, a))
                    problems << kernel + QStringLiteral(" line");
        for (const QDomElement &c : children(op, "color"))
            for (const char *a : {"r", "g", "b"})
                if (!inUnitRange(c, a))
                    problems << kernel + QStringLiteral(" colour");
        for (const QDomElement &c : children(op, "spline")) {
            int category = -1, preset = 0;
            if (!isInteger(c, "category", &category) || category < 0 || category > 1
                || !isInteger(c, "default", &preset) || preset < 1 || preset > 11)
                problems << kernel + QStringLiteral(" curve");
        }
    }
    return problems;
}

// Accepted operators whose parameter rows do not fit their kernel: the
// geometry row (the last control) must be the kernel's geometry slot, and
// the kernel's curve slot must hold a curve.
QStringList misplacedRows(const QDomDocument &doc)
{
    // The property table names slot 2 for this kernel; its driver reads its
    // curve from slot 7, after the seven sliders, as the catalogue has it.
    const QStringList curveSlotExceptions = {QStringLiteral("MP_calcPixelMaskLocalContrast")};
    QStringList problems;
    for (const QDomElement &op : OperatorCatalogue::OperatorElements(doc)) {
        if (!accepted(op))
            continue;
        const QString kernel = op.attribute(QStringLiteral("kernel"));
        QStringList rows;
        for (const char *kind : {"slider", "position", "line", "spline", "color", "combo", "geometry"})
            for (qsizetype n = children(op, kind).size(); n > 0; --n)
                rows << QLatin1String(kind);
        const QByteArray name = kernel.toLatin1();
        if (children(op, "geometry").size() != 1 || children(op, "combo").size() != 1
            || rows.size() - 1 != MP_UI_getKernelGeometryIndex(name.constData()))
            problems << kernel + QStringLiteral(" geometry row");
        const int curve = MP_UI_getKernelSplineIndex(name.constData());
        if (curve >= 0 && !curveSlotExceptions.contains(kernel)
            && (curve >= rows.size() || rows[curve] != QLatin1String("spline")))
            problems << kernel + QStringLiteral(" curve row");
    }
    return problems;
}

// Radius sliders that do not set their kernel's window. A radius slider's
// range follows the calculation quality and the preview draws its value as
// the window, so it must sit in slot 0 of a kernel whose window grows with
// that slot (the kernel property table reads the window from p[0][0]).
QStringList misplacedRadii(const QDomDocument &doc)
{
    QStringList problems;
    for (const QDomElement &op : OperatorCatalogue::OperatorElements(doc)) {
        if (!accepted(op))
            continue;
        const QString kernel = op.attribute(QStringLiteral("kernel"));
        const QByteArray name = kernel.toLatin1();
        MP_Params small{}, large{};
        small.previewscalingfactor = large.previewscalingfactor = 1.0f;
        small.p[0][0] = 0.2f;
        large.p[0][0] = 0.8f;
        const bool windowFromSlotZero =
            MP_UI_getKernelSize(name.constData(), &large) > MP_UI_getKernelSize(name.constData(), &small);
        const QVector<QDomElement> sliders = children(op, "slider");
        for (qsizetype k = 0; k < sliders.size(); ++k)
            if (sliders[k].attribute(QStringLiteral("isradius")) == QLatin1String("1")
                && (k != 0 || !windowFromSlotZero))
                problems << kernel + QStringLiteral(" slider %1").arg(k);
    }
    return problems;
}

QDomElement firstOperator(const QDomDocument &doc) { return OperatorCatalogue::OperatorElements(doc).first(); }

const QStringList kRoster = {
    "TMfattal", "MaskRemove", "MaskDetail", "MaskColor", "MaskHighlights", "MaskShadows", "MaskMinMax",
    "MaskGradation", "MaskDeNoiseLumHD", "MaskHDLumSharpen", "ColorClouds", "DeNoiseLumUHD", "DeNoiseGapfill",
    "DeNoiseRecover", "DitherFS", "DeNoiseColor", "DeNoiseFlatten", "DeNoiseBanding", "GradientSoften",
    "GradientHDSharpen", "HDLumSharpen", "UHDLumSharpen", "DeNoiseMedian", "SkySmooth", "DeNoiseLumHD",
    "DeNoiseLumIterHD", "Erode", "Dilate", "MaskLocalContrast", "LuminanceContrast", "FlattenLuminance",
    "ReduceFog", "HighlightRecover", "SoftDetail", "BasicTools", "LightShadow", "manualbwpoint", "Vignette",
    "GradationLagrange", "LogGradationLagrange", "AdjustLuminance", "AddGrain", "FractalGrain", "AnalogGrain",
    "LocalContrast", "SoftContrast", "ColorVibrance", "ChromaticZoom", "AutoRGBTransform", "RGBTransform",
    "ToneCalibrate", "AdjustHSL", "SigmoidColor", "BalanceChroma", "ColorGradation", "LogColorGradation",
    "ColorExchange", "ChromaticAberration", "ColorIntensity", "ColorTemperature", "HSL", "HueShift", "HueExpose",
    "ColorLightShadow", "Whitebalance", "ColorBalance", "ColorPalette", "ManualRGBpoint", "ImageSmooth",
    "ColorSmooth"};

} // namespace

TEST(ShippedCatalogue, DataKeepsEveryRule)
{
    const QDomDocument doc = shippedCatalogue();
    EXPECT_EQ(OperatorCatalogue::OperatorElements(doc).size(), 75);
    EXPECT_EQ(unknownKernels(doc), QStringList());
    EXPECT_EQ(badControlValues(doc), QStringList());
    EXPECT_EQ(misplacedRows(doc), QStringList());
    EXPECT_EQ(misplacedRadii(doc), QStringList());
}

TEST(ShippedCatalogue, ChecksCatchDamagedCopies)
{
    QDomDocument misspelt = shippedCatalogue().cloneNode().toDocument();
    firstOperator(misspelt).setAttribute(QStringLiteral("kernel"), QStringLiteral("MP_calcPixelTMFattal"));
    EXPECT_EQ(unknownKernels(misspelt), QStringList{QStringLiteral("MP_calcPixelTMFattal")});

    QDomDocument reversed = shippedCatalogue().cloneNode().toDocument();
    QDomElement slider = firstOperator(reversed).firstChildElement(QStringLiteral("slider"));
    slider.setAttribute(QStringLiteral("min"), 10);
    slider.setAttribute(QStringLiteral("max"), 0);
    EXPECT_EQ(badControlValues(reversed).size(), 1);

    QDomDocument noGeometry = shippedCatalogue().cloneNode().toDocument();
    QDomElement op = firstOperator(noGeometry);
    op.removeChild(op.firstChildElement(QStringLiteral("geometry")));
    EXPECT_EQ(misplacedRows(noGeometry), QStringList{QStringLiteral("MP_calcPixelTMfattal geometry row")});

    // The tone mapping's radius moved to its strength slider.
    QDomDocument movedRadius = shippedCatalogue().cloneNode().toDocument();
    QDomElement radius = firstOperator(movedRadius).firstChildElement(QStringLiteral("slider"));
    radius.setAttribute(QStringLiteral("isradius"), QStringLiteral("0"));
    radius.nextSiblingElement(QStringLiteral("slider")).setAttribute(QStringLiteral("isradius"), QStringLiteral("1"));
    QStringList expected = misplacedRadii(shippedCatalogue());
    expected.prepend(QStringLiteral("MP_calcPixelTMfattal slider 1"));
    EXPECT_EQ(misplacedRadii(movedRadius), expected);
}

TEST_F(DockTest, ShippedCatalogueGivesTheRosterInOrder)
{
    build();
    QStringList expected;
    for (const QString &name : kRoster)
        expected << QStringLiteral("MP_calcPixel") + name;
    EXPECT_EQ(dock->Kernels(), expected);
    EXPECT_EQ(dock->Categories(), QStringList({"tonemapping", "mask", "enhance", "exposure", "color", "smooth"}));
    for (const char *skipped : {"MaskLuminance", "MaskSaturation", "MaskChannelR", "MaskChannelG", "MaskChannelB"})
        EXPECT_FALSE(dock->IsKernelInWidgetList(QStringLiteral("MP_calcPixel") + QLatin1String(skipped)));
    EXPECT_EQ(dock->ParameterStack()->count(), 70);
}

TEST_F(DockTest, ToneMappingAndGrainPagesAreBuiltAsDefined)
{
    build();
    const int fattal = int(dock->Kernels().indexOf(QStringLiteral("MP_calcPixelTMfattal")));
    ASSERT_GE(fattal, 0);
    EXPECT_TRUE(dock->OperatorTemplate(fattal).bCalcGradation);
    const auto &set = dock->ParameterSet(fattal);
    ASSERT_EQ(set.vpSliders.size(), 5);
    EXPECT_EQ(set.vpSliders[0]->minimum(), 1);
    EXPECT_EQ(set.vpSliders[0]->maximum(), 500);
    EXPECT_TRUE(set.vpSliders[0]->m_bRadiusMode);
    EXPECT_NEAR(set.vpSliders[0]->GetCenterValueF(), 0.5f, 0.002f);
    ASSERT_EQ(set.vpSplinePickers.size(), 1);
    float curve[HDRPositionPicker::kValues];
    set.vpSplinePickers[0]->GetDefaultValues(curve);
    EXPECT_EQ(curve[1], SplinePresets::s_ppppfSplineDefaults[1][0][0][1]); // the flat effect curve
    EXPECT_EQ(set.vpComboBoxes.size(), 1);
    EXPECT_EQ(set.vpGeometryPickers.size(), 1);

    const int grain = int(dock->Kernels().indexOf(QStringLiteral("MP_calcPixelAnalogGrain")));
    ASSERT_GE(grain, 0);
    const auto &grainSet = dock->ParameterSet(grain);
    ASSERT_EQ(grainSet.vpTextureButtons.size(), 1);
    EXPECT_EQ(grainSet.vpSliders[0]->minimum(), 900);
    EXPECT_EQ(grainSet.vpSliders[0]->maximum(), 917);
    EXPECT_TRUE(grainSet.vpSliders[0]->isHidden());
    EXPECT_FALSE(grainSet.vpTextureButtons[0]->isHidden());
    for (int slot = 900; slot <= 917; ++slot)
        EXPECT_TRUE(MP_UI_GetTextureNeeded(slot));
}

// The chromatic correction reads green from p[0], blue from p[1] and red from
// p[2]; p[3] is a zoom it does not read. Each slider of the shipped entry must
// carry the name of the channel it moves, and the dock must write it into
// that slot.
TEST_F(DockTest, ChromaticCorrectionSlidersMoveTheChannelTheyName)
{
    using namespace OperatorCatalogue;
    const QDomDocument doc = shippedCatalogue();
    SOperatorDefinition definition;
    for (const QDomElement &e : OperatorElements(doc))
        if (e.attribute(QStringLiteral("kernel")) == QLatin1String("MP_calcPixelChromaticZoom")) {
            QString reason;
            ASSERT_EQ(ReadOperator(e, &definition, &reason), eAccepted) << reason.toStdString();
        }
    ASSERT_EQ(definition.strKernel, QStringLiteral("MP_calcPixelChromaticZoom"));
    struct Expected {
        const char *name;
        bool shown;
        int min, max;
        float fallback;
    };
    const Expected expected[] = {{"Beugung Grün", true, -1000, 1000, 0.5f},
                                 {"Beugung Blau", true, -1000, 1000, 0.5f},
                                 {"Beugung Rot", true, -1000, 1000, 0.5f},
                                 {"Zoom", false, 1000, 2000, 0.0f}};
    const QVector<SControl> &sliders = definition.avControls[eSlider];
    ASSERT_EQ(sliders.size(), 4);
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(sliders[k].strName, QString::fromUtf8(expected[k].name));
        EXPECT_EQ(sliders[k].bShown, expected[k].shown);
        EXPECT_EQ(sliders[k].strUnit, QString::fromUtf8("‰"));
        EXPECT_EQ(sliders[k].iMin, expected[k].min);
        EXPECT_EQ(sliders[k].iMax, expected[k].max);
        EXPECT_EQ(sliders[k].fDefault, expected[k].fallback);
    }
    ASSERT_EQ(definition.avControls[ePosition].size(), 1);
    EXPECT_EQ(definition.avControls[ePosition][0].strName, QStringLiteral("Zentrum"));

    // Through the dock: moving slider k of the page changes slot k alone.
    build();
    edit();
    const int index = int(dock->Kernels().indexOf(QStringLiteral("MP_calcPixelChromaticZoom")));
    ASSERT_GE(index, 0);
    dock->addNewOperator(dock->CatalogueItem(index));
    ASSERT_EQ(stack.m_vecOperators.size(), 1);
    const auto &page = dock->ParameterSet(index);
    ASSERT_EQ(page.vpSliders.size(), 4);
    EXPECT_TRUE(page.vpSliders[3]->isHidden());
    const QVector<SParameter> &values = stack.m_vecOperators[0].vecParameters;
    EXPECT_EQ(values[3].pfValues[0], 0.0f);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        page.vpSliders[k]->SetValueF(0.9f);
        emit page.vpSliders[k]->valueUpdated();
        for (int j = 0; j < 3; ++j)
            EXPECT_NEAR(values[j].pfValues[0], j == k ? 0.9f : 0.5f, 0.001f);
        page.vpSliders[k]->SetValueF(0.5f);
        emit page.vpSliders[k]->valueUpdated();
    }
    EXPECT_EQ(values[4].eType, ePOS);
}
