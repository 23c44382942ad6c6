#include "ui/panels/postprocessingdock.h"

#include "ui/stackeditor/operatorcatalogue.h"
#include "ui/stackeditor/stacklistwidget.h"
#include "ui/widgets/widgethost.h"
#include "ui/widgets/widgetlog.h"

#include "MP_runtime.h"

#include <QFile>
#include <QListWidget>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <cmath>

HDRPostProcessingDockWidget *g_pHDRPostProcessingDockWidget = nullptr;

const int HDRPostProcessingDockWidget::s_PPOperatorColors[9][4] = {
    {255, 127, 57, 28}, {248, 255, 57, 28}, {118, 255, 57, 28}, {57, 255, 211, 28}, {57, 99, 255, 28},
    {187, 57, 255, 28}, {255, 57, 178, 28}, {128, 128, 128, 28}, {128, 128, 128, 28}};

namespace {

// Add-on slots the main window keeps.
constexpr int kAddonSlots = 128;

} // namespace

void HDRPostProcessingDockWidget::LogStep(const QString &name)
{
    const double ms = MP_UI_CalcTimeDifference(m_dStepStart);
    GUI::LogLine(QStringLiteral(" ") + QString::number(qint64(std::floor(ms))) + QStringLiteral(" ms - ") + name);
    m_dStepStart = MP_UI_GetActualTime();
}

HDRPostProcessingDockWidget::HDRPostProcessingDockWidget(const QString &title, QWidget *parent,
                                                         Qt::WindowFlags flags)
    : HDRDockWidget(title, parent, flags)
{
    m_vParameterSets.reserve(256);
    m_vOperatorTemplates.reserve(256);

    // Clear Data
    m_dStepStart = MP_UI_GetActualTime();
    m_lstKernels.clear();
    m_lstCategories.clear();
    auto *titleBar = new QWidget;
    titleBar->setFixedWidth(kDockWidth - 10);
    titleBar->setLayout(m_pExtraLayout);
    setTitleBarWidget(titleBar);
    std::fill(std::begin(m_pfGeometryClipboard), std::end(m_pfGeometryClipboard), 0.0f);
    for (auto &row : m_afStructureRecoverValue)
        std::fill(std::begin(row), std::end(row), 1.0f);
    m_pContentLayout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    m_pContentLayout->setSizeConstraint(QLayout::SetFixedSize);
    m_pContentLayout->setSpacing(19);
    m_pContentLayout->setContentsMargins(9, 11, 7, 11);
    g_pHDRPostProcessingDockWidget = this;
    m_fOptimizeDenoiseValue = m_fOptimizeGammaValue = m_fOptimizeContrastValue = m_fOptimizeColorValue =
        m_fOptimizeSharpenValue = 0.5f;
    LogStep(QStringLiteral("Clear Data"));

    m_fOptimizeDenoiseTrend = m_fOptimizeDenoiseTrendStored;
    m_fOptimizeGammaTrend = m_fOptimizeGammaTrendStored;
    m_fOptimizeContrastTrend = m_fOptimizeContrastTrendStored;
    m_fOptimizeColorTrend = m_fOptimizeColorTrendStored;
    m_fOptimizeSharpenTrend = m_fOptimizeSharpenTrendStored;
    LogStep(QStringLiteral("SetupOptimizerTrends"));

    InitializeEditingMode();
    LogStep(QStringLiteral("InitializeEditingMode"));
    InitializeExportArea();
    LogStep(QStringLiteral("InitializeExportArea"));
    InitializeRadarLabel();
    LogStep(QStringLiteral("InitializeRadarLabel"));
    InitializeExpertInfoArea();
    LogStep(QStringLiteral("InitializeExpertInfoArea"));
    InitializeDeNoiseArea();
    LogStep(QStringLiteral("InitializeDeNoiseArea"));
    InitializeTonemappingPostprocessList(parent);
    LogStep(QStringLiteral("InitializeTonemappingPostprocessList"));
    InitializeGreyConversion();
    LogStep(QStringLiteral("InitializeGreyConversion"));
    InitializeFilmtypes();
    LogStep(QStringLiteral("InitializeFilmtypes"));
    InitializeMultipleTonemapping();
    LogStep(QStringLiteral("InitializeMultipleTonemapping"));
    InitializeStructureDetection();
    LogStep(QStringLiteral("InitializeStructureDetection"));
    InitializeOptimizerArea();
    LogStep(QStringLiteral("InitializeOptimizerArea"));
    InitializeColorTones();
    LogStep(QStringLiteral("InitializeColorTones"));
    InitializeGrainEngine();
    LogStep(QStringLiteral("InitializeGrainEngine"));
    InitializeSelectivePainter();
    LogStep(QStringLiteral("InitializeSelectivePainter"));
    InitializeStencilPainter();
    LogStep(QStringLiteral("InitializeStencilPainter"));
    InitializeWebAnimArea();
    LogStep(QStringLiteral("InitializeWebAnimArea"));
    InitializeFilterStack(parent);
    LogStep(QStringLiteral("InitializeFilterStack"));

    // The embedded catalogue; a file that does not open or parse adds nothing.
    {
        QDomDocument doc;
        QFile file(QStringLiteral(":/operators/PPOperators.xml"));
        if (file.open(QIODevice::ReadOnly)) {
            QString error;
            if (!OperatorCatalogue::ParseDocument(&file, &doc, &error))
                GUI::LogLine(QStringLiteral("ERROR in PPOperators.xml: ") + error);
            file.close();
        }
        AddToStackedWidgetFromDoc(doc);
    }
    LogStep(QStringLiteral("AddEffectsToStackedWidget"));

    // Add-on catalogues: operators of kernels already read are refused, so an
    // add-on adds but never replaces.
    IWidgetHost *host = GetWidgetHost();
    const QString userFolder = host->UserFolderPath();
    for (int slot = 0; slot < kAddonSlots; ++slot) {
        const QString name = host->AddonGetXmlName(slot);
        if (name.isEmpty() || !host->AddonIsValid(slot))
            continue;
        QString reason;
        const QString path = OperatorCatalogue::AddonXmlPath(userFolder, name, &reason);
        if (!reason.isEmpty()) {
            GUI::LogLine(QStringLiteral("Addon XML ") + name + QStringLiteral(" refused: ") + reason);
            continue;
        }
        QFile file(path);
        if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
            continue;
        QDomDocument doc;
        QString error;
        if (OperatorCatalogue::ParseDocument(&file, &doc, &error))
            GUI::LogLine(QStringLiteral("Addon XML ") + path + QStringLiteral(" successful"));
        else
            GUI::LogLine(QStringLiteral("ERROR in ") + path + QStringLiteral(": ") + error);
        file.close();
        AddToStackedWidgetFromDoc(doc, path);
    }
    LogStep(QStringLiteral("Addons AddEffectsToStackedWidget"));

    AddEffectsToListWidgets();
    LogStep(QStringLiteral("AddEffectsToListWidgets"));
    RecalcExpertInfoArea();
    LogStep(QStringLiteral("RecalcExpertInfoArea"));
    updateListHeader();
    LogStep(QStringLiteral("updateListHeader"));

    if (m_pTonemappingList)
        m_pTonemappingList->setFixedHeight(std::max(69, 18 * m_pTonemappingList->count() - 3));

    SetDynamicStyleSheets();
    LogStep(QStringLiteral("SetDynamicStyleSheets"));
    ResetAllFilterButtons();
    LogStep(QStringLiteral("ResetAllFilterButtons"));
    SetupDockWidgetByMode();
    LogStep(QStringLiteral("SetupDockWidgetByMode"));

    SetPostProcessingHost(this);
}

HDRPostProcessingDockWidget::~HDRPostProcessingDockWidget()
{
    if (GetPostProcessingHost() == this)
        SetPostProcessingHost(nullptr);
    // Catalogue items no list took are the dock's own; the lists delete theirs.
    for (QListWidgetItem *item : m_vpOperatorListItems)
        if (!item->listWidget())
            delete item;
    // Nothing may reach a dock that is gone.
    if (g_pHDRPostProcessingDockWidget == this)
        g_pHDRPostProcessingDockWidget = nullptr;
}

void HDRPostProcessingDockWidget::SetInitialUserPath(QString path) { m_strUserPath = path; }

bool HDRPostProcessingDockWidget::IsKernelInWidgetList(const QString &kernel) const
{
    return m_lstKernels.contains(kernel, Qt::CaseSensitive);
}

void HDRPostProcessingDockWidget::paintEvent(QPaintEvent *event) { HDRDockWidget::paintEvent(event); }

void HDRPostProcessingDockWidget::showEvent(QShowEvent *event) { QWidget::showEvent(event); }
