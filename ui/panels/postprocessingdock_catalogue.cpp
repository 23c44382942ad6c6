// Reading operator definition files into the catalogue: one list item, one
// operator template, one parameter page and one widget set per accepted
// operator, all at the same index.
#include "ui/panels/postprocessingdock.h"
#include "ui/panels/docktexts.h"

#include "ui/stackeditor/operatorcatalogue.h"
#include "ui/widgets/widgetlog.h"

#include "MP_runtime.h"

#include <QColor>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidgetItem>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <cmath>

using namespace OperatorCatalogue;

namespace {

// Stage of the timing summary of each kind, and the summary's labels.
constexpr int kStageInit = 0;
constexpr int kStageBase = 1;
constexpr int kKindStage[eKindCount] = {2, 3, 4, 6, 7, 5, 8}; // combo geo slider line pos spline colour
const char *const kStageLabels[9] = {" init    ", " base    ", " eCOMBO  ", " eGEO    ", " eSLIDER ",
                                     " eSPLINE ", " eLINE   ", " ePOS    ", " eCOLOR  "};

QString translatedOperatorText(const QString &text) { return DockTexts::Operator(text); }

} // namespace

void HDRPostProcessingDockWidget::AddToStackedWidgetFromDoc(QDomDocument doc, const QString &source)
{
    if (!m_pParameterStack)
        return;
    std::fill(std::begin(m_adStageMs), std::end(m_adStageMs), 0.0);
    std::fill(std::begin(m_aiStageCount), std::end(m_aiStageCount), 0);

    for (const QDomElement &element : OperatorElements(doc)) {
        double start = MP_UI_GetActualTime();
        SOperatorDefinition definition;
        QString reason;
        const EReadResult result = ReadOperator(element, &definition, &reason);
        m_adStageMs[kStageInit] += MP_UI_CalcTimeDifference(start);
        ++m_aiStageCount[kStageInit];
        if (result == eRefused) {
            GUI::LogLine(QStringLiteral("Operator \"") + element.attribute(QStringLiteral("kernel")).left(80)
                         + QStringLiteral("\" in ") + source + QStringLiteral(" refused: ") + reason);
            continue;
        }
        if (result == eSkipped || m_lstKernels.contains(definition.strKernel, Qt::CaseSensitive))
            continue;
        AddCatalogueEntry(definition, m_adStageMs);
    }

    double total = 0.0;
    for (int stage = 0; stage < 9; ++stage) {
        const qint64 ms = qint64(std::floor(m_adStageMs[stage]));
        total += double(ms);
        GUI::LogLine(QLatin1String(kStageLabels[stage]) + QString::number(ms) + QStringLiteral(" ms (")
                     + QString::number(m_aiStageCount[stage]) + QStringLiteral(")"));
    }
    GUI::LogLine(QStringLiteral(" total   ") + QString::number(qint64(total)) + QStringLiteral(" ms"));
}

void HDRPostProcessingDockWidget::AddCatalogueEntry(const SOperatorDefinition &d, double *stageMs)
{
    double start = MP_UI_GetActualTime();
    const QString name = translatedOperatorText(d.strName);
    const unsigned int hash = CPostProcessing::KernelHash(d.strKernel);
    m_lstKernels.append(d.strKernel);

    auto *item = new QListWidgetItem;
    m_vpOperatorListItems.append(item);
    if (!m_mapCategoryItems.contains(d.strTypeWord)) {
        m_lstCategories.append(d.strTypeWord);
        m_mapCategoryItems.insert(d.strTypeWord, {});
    }
    m_mapCategoryItems[d.strTypeWord].append(item);
    item->setText(name);
    item->setData(Qt::UserRole, hash);
    const int *colour = s_PPOperatorColors[d.eType];
    item->setBackground(QColor(colour[0], colour[1], colour[2], colour[3]));

    SOperator op;
    op.strKernel = d.strKernel;
    op.uiHash = hash;
    op.strName = name;
    op.eType = d.eType;
    op.bActive = true;
    op.iprecalcSmooth = d.iPrecalcSmooth;
    op.bReadBWPoint = d.bReadBWPoint;
    op.bCalcBW = d.bCalcBW;
    op.bCalcGradation = d.bCalcGradation;
    op.bPano = d.bPano;
    m_vOperatorTemplates.append(op);

    auto *page = new QGroupBox(this);
    m_pParameterStack->addWidget(page);
    auto *layout = new QVBoxLayout(page);
    layout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(9, 0, 10, 11);
    layout->addSpacing(5);
    page->setTitle(name);
    stageMs[kStageBase] += MP_UI_CalcTimeDifference(start);
    ++m_aiStageCount[kStageBase];

    SParameterSet set;
    for (int kind = 0; kind < eKindCount; ++kind) {
        start = MP_UI_GetActualTime();
        for (const SControl &c : d.avControls[kind]) {
            switch (EControlKind(kind)) {
            case eCombo: AddComboRow(layout, c, set); break;
            case eGeometry: AddGeometryRow(layout, c, set); break;
            case eSlider: AddSliderRow(layout, c, set); break;
            case eLine: set.vpLinePickers.append(AddPicker(layout, c)); break;
            case ePosition: set.vpPositionPickers.append(AddPicker(layout, c)); break;
            case eSpline: set.vpSplinePickers.append(AddPicker(layout, c)); break;
            case eColor: set.vpColorPickers.append(AddPicker(layout, c)); break;
            case eKindCount: break;
            }
            ++m_aiStageCount[kKindStage[kind]];
        }
        stageMs[kKindStage[kind]] += MP_UI_CalcTimeDifference(start);
    }
    m_vParameterSets.append(set);

    if (d.HasNoShownParameters()) {
        auto *label = new QLabel(tr("keine Parameter verfügbar"));
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setStyleSheet(QStringLiteral("font: italic"));
        label->setFixedSize(253, 15);
        layout->addWidget(label);
    }
    layout->addSpacing(15);
}
