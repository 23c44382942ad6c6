// Building the dock and reading operator definition files into its catalogue.
#include "dockfixture.h"

#include "ui/stackeditor/stacklistwidget.h"

#include <QListWidgetItem>
#include <QRegularExpression>
#include <QStackedWidget>

namespace {

const QString kVisible = QStringLiteral("visible=\"1\" type=\"exposure\"");

QString twelveSliders()
{
    QString controls;
    for (int i = 0; i < 12; ++i)
        controls += QStringLiteral("<slider visible=\"1\" min=\"0\" max=\"100\" default=\"0.5\"/>");
    return controls;
}

QStringList capturedLines(const std::string &out)
{
    return QString::fromStdString(out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

TEST_F(DockTest, ReaderAcceptsOnlySoundVisibleCurrentOperators)
{
    build();
    const int before = dock->CatalogueSize();
    testing::internal::CaptureStdout();
    read(op("MP_calcPixelOilpaint", kVisible + QStringLiteral(" version=\"3\""))
         + op("MP_calcPixelComicPaint", kVisible + QStringLiteral(" version=\"4\""))
         + op("MP_calcPixelLightPaint", kVisible + QStringLiteral(" version=\"14\""))
         + op("MP_calcPixelPosterize", kVisible)
         + op("MP_calcPixelSepia", QStringLiteral("visible=\"0\" type=\"color\""))
         + op("MP_calcPixelNegative", QStringLiteral("type=\"color\""))
         + op("MP_calcPixelHalftone", QStringLiteral("visible=\"1\" type=\"colour\""))
         + op("MP_calcPixelBubble", kVisible, twelveSliders())
         + op("mp_calcpixeloilpaint", kVisible)
         + op("MP_calcPixelNoSuchFilter", kVisible));
    const QStringList lines = capturedLines(testing::internal::GetCapturedStdout());

    ASSERT_EQ(dock->CatalogueSize(), before + 2);
    EXPECT_EQ(dock->Kernels().mid(before),
              QStringList({QStringLiteral("MP_calcPixelOilpaint"), QStringLiteral("MP_calcPixelPosterize")}));
    EXPECT_EQ(dock->ParameterStack()->count(), dock->CatalogueSize());
    EXPECT_EQ(dock->m_vpOperatorListItems.size(), dock->CatalogueSize());
    EXPECT_EQ(dock->m_vParameterSets.size(), dock->CatalogueSize());
    for (int i = before; i < dock->CatalogueSize(); ++i)
        EXPECT_EQ(dock->CatalogueItem(i)->data(Qt::UserRole).toUInt(),
                  CPostProcessing::KernelHash(dock->Kernels()[i]));

    // One refusal line each for the unknown type, the twelve controls and the
    // two kernels outside the dispatcher's list; then the stage summary.
    EXPECT_EQ(lines.filter(QStringLiteral("refused")).size(), 4);
    const QStringList labels = {QStringLiteral(" init    "), QStringLiteral(" base    "), QStringLiteral(" eCOMBO  "),
                                QStringLiteral(" eGEO    "), QStringLiteral(" eSLIDER "), QStringLiteral(" eSPLINE "),
                                QStringLiteral(" eLINE   "), QStringLiteral(" ePOS    "), QStringLiteral(" eCOLOR  "),
                                QStringLiteral(" total   ")};
    ASSERT_GE(lines.size(), labels.size());
    const QStringList summary = lines.mid(lines.size() - labels.size());
    for (int i = 0; i < labels.size(); ++i)
        EXPECT_TRUE(summary[i].startsWith(labels[i])) << summary[i].toStdString();
    EXPECT_TRUE(summary[0].endsWith(QStringLiteral(" ms (10)"))) << summary[0].toStdString();
    EXPECT_TRUE(summary[1].endsWith(QStringLiteral(" ms (2)"))) << summary[1].toStdString();
}

TEST_F(DockTest, KernelsAreMatchedExactlyAndTheFirstDefinitionWins)
{
    build();
    const int before = dock->CatalogueSize();
    read(op("MP_calcPixelWaxPaint", QStringLiteral("visible=\"1\" type=\"enhance\"")));
    read(op("MP_calcPixelWaxPaint", QStringLiteral("visible=\"1\" type=\"mask\"")));
    ASSERT_EQ(dock->CatalogueSize(), before + 1);
    EXPECT_EQ(dock->OperatorTemplate(before).eType, 1);
    EXPECT_TRUE(dock->IsKernelInWidgetList(QStringLiteral("MP_calcPixelWaxPaint")));
    EXPECT_FALSE(dock->IsKernelInWidgetList(QStringLiteral("mp_calcpixelwaxpaint")));
    // The stack's preset reader asks the dock while it exists.
    EXPECT_TRUE(GetPostProcessingHost()->HasPostProcessingDock());
    EXPECT_TRUE(GetPostProcessingHost()->IsKernelInWidgetList(QStringLiteral("MP_calcPixelWaxPaint")));
    dock.reset();
    EXPECT_FALSE(GetPostProcessingHost()->HasPostProcessingDock());
}

TEST_F(DockTest, TemplateCarriesTheFlagsAndTheItemTheTypeColour)
{
    build();
    const int before = dock->CatalogueSize();
    read(op("MP_calcPixelPainting",
            QStringLiteral("visible=\"1\" type=\"mask\" precalcSmooth=\"2\" readBWpoint=\"1\" calcBW=\"yes\" "
                           "calcGradation=\"1\" pano=\"1\"")));
    ASSERT_EQ(dock->CatalogueSize(), before + 1);
    const SOperator &t = dock->OperatorTemplate(before);
    EXPECT_EQ(t.eType, 7);
    EXPECT_EQ(t.iprecalcSmooth, 2);
    EXPECT_TRUE(t.bReadBWPoint);
    EXPECT_FALSE(t.bCalcBW);
    EXPECT_TRUE(t.bCalcGradation);
    EXPECT_TRUE(t.bPano);
    EXPECT_TRUE(t.bActive);
    EXPECT_TRUE(t.vecParameters.isEmpty());
    EXPECT_EQ(dock->CatalogueItem(before)->background().color(), QColor(128, 128, 128, 28));
    EXPECT_TRUE(dock->CategoryItems(QStringLiteral("mask")).contains(dock->CatalogueItem(before)));
}

TEST_F(DockTest, ConstructionLogsItsStepsInOrder)
{
    testing::internal::CaptureStdout();
    build();
    const QStringList lines = capturedLines(testing::internal::GetCapturedStdout());
    const QStringList steps = {"Clear Data", "SetupOptimizerTrends", "InitializeEditingMode", "InitializeExportArea",
                               "InitializeRadarLabel", "InitializeExpertInfoArea", "InitializeDeNoiseArea",
                               "InitializeTonemappingPostprocessList", "InitializeGreyConversion",
                               "InitializeFilmtypes", "InitializeMultipleTonemapping", "InitializeStructureDetection",
                               "InitializeOptimizerArea", "InitializeColorTones", "InitializeGrainEngine",
                               "InitializeSelectivePainter", "InitializeStencilPainter", "InitializeWebAnimArea",
                               "InitializeFilterStack", "AddEffectsToStackedWidget",
                               "Addons AddEffectsToStackedWidget", "AddEffectsToListWidgets", "RecalcExpertInfoArea",
                               "updateListHeader", "SetDynamicStyleSheets", "ResetAllFilterButtons",
                               "SetupDockWidgetByMode"};
    static const QRegularExpression step(QStringLiteral("^ \\d+ ms - (.*)$"));
    QStringList logged;
    for (const QString &line : lines) {
        const QRegularExpressionMatch m = step.match(line);
        if (m.hasMatch())
            logged << m.captured(1);
    }
    EXPECT_EQ(logged, steps);
    EXPECT_EQ(g_pHDRPostProcessingDockWidget, dock.get());
    for (const auto &row : dock->m_afStructureRecoverValue)
        for (float v : row)
            EXPECT_EQ(v, 1.0f);
}

TEST_F(DockTest, AddonFilesOutsideTheirFolderAreRefused)
{
    // The shipped catalogue has no artistic operators.
    writeAddon(QStringLiteral("x.xml"), "<operators>" + op("MP_calcPixelPencilPaint", kVisible).toUtf8() + "</operators>");
    for (const QString &name : {QStringLiteral("../x.xml"), QStringLiteral("/tmp/x.xml"), QStringLiteral("..")}) {
        host.addons = {name};
        testing::internal::CaptureStdout();
        build();
        const QStringList lines = capturedLines(testing::internal::GetCapturedStdout());
        EXPECT_EQ(lines.filter(name).size(), 1) << name.toStdString();
        EXPECT_FALSE(dock->IsKernelInWidgetList(QStringLiteral("MP_calcPixelPencilPaint"))) << name.toStdString();
    }
    host.addons = {QStringLiteral("x.xml")};
    build();
    EXPECT_TRUE(dock->IsKernelInWidgetList(QStringLiteral("MP_calcPixelPencilPaint")));
}

TEST_F(DockTest, AddonWithSyntaxErrorLeavesTheDockComplete)
{
    writeAddon(QStringLiteral("broken.xml"), "<operators><operator kernel=\"MP_calcPixelErode\"></operators>");
    host.addons = {QStringLiteral("broken.xml")};
    testing::internal::CaptureStdout();
    build();
    const QStringList lines = capturedLines(testing::internal::GetCapturedStdout());
    const QString path = host.userFolder + QStringLiteral("Addons/xml/broken.xml");
    const QStringList errors = lines.filter(QStringLiteral("ERROR in ") + path + QStringLiteral(": "));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains(QRegularExpression(QStringLiteral(" at line \\d+ column \\d+$"))))
        << errors[0].toStdString();
    EXPECT_TRUE(lines.last().endsWith(QStringLiteral("SetupDockWidgetByMode")));
    EXPECT_NE(dock->ParameterStack(), nullptr);
}

TEST_F(DockTest, AddonAddsOnlyNewKernelsAndItsTypeWordComesLast)
{
    build();
    const QStringList builtIn = dock->Kernels();
    const QStringList builtInWords = dock->Categories();
    // The add-on repeats a kernel read first (a built-in one when the shipped
    // catalogue has any) and brings one of its own.
    const QString repeated = builtIn.isEmpty() ? QStringLiteral("MP_calcPixelDilate") : builtIn.first();
    const QString first = op(repeated, QStringLiteral("visible=\"1\" type=\"enhance\""));
    const QString second = op(repeated, QStringLiteral("visible=\"1\" type=\"artwork\""))
                           + op("MP_calcPixelPencilPaint", QStringLiteral("visible=\"1\" type=\"artwork\""));
    writeAddon(QStringLiteral("a.xml"), ("<operators>" + first + "</operators>").toUtf8());
    writeAddon(QStringLiteral("b.xml"), ("<operators>" + second + "</operators>").toUtf8());
    host.addons = builtIn.isEmpty() ? QStringList{QStringLiteral("a.xml"), QStringLiteral("b.xml")}
                                    : QStringList{QStringLiteral("b.xml")};
    build();
    QStringList expected = builtIn;
    if (builtIn.isEmpty())
        expected << repeated;
    expected << QStringLiteral("MP_calcPixelPencilPaint");
    EXPECT_EQ(dock->Kernels(), expected);
    const int repeatedIndex = int(dock->Kernels().indexOf(repeated));
    EXPECT_NE(dock->OperatorTemplate(repeatedIndex).eType, 6);
    EXPECT_EQ(dock->Categories().last(), QStringLiteral("artwork"));
    EXPECT_TRUE(dock->Categories().startsWith(builtInWords.isEmpty() ? QString() : builtInWords.first())
                || builtInWords.isEmpty());
}
