// Reading operator definition files into the catalogue: one list item, one
// operator template, one parameter page and one widget set per accepted
// operator, all at the same index.
#include "ui/panels/postprocessingdock.h"
#include "ui/panels/docktexts.h"

#include "ui/stackeditor/operatorcatalogue.h"
#include "ui/stackeditor/positionpicker.h"
#include "ui/widgets/widgetlog.h"

#include "MP_runtime.h"

#include <QColor>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidgetItem>
#include <QPushButton>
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

    // The page's widgets are built on its first use (ParameterSet): most
    // pages are never opened, and building all of them held up the start.
    // The stack holds an empty stand-in at the entry's index until then.
    for (const SControl &c : d.avControls[eSlider])
        if (c.bHasTexture)
            for (int slot = c.iMin; slot <= c.iMax; ++slot) // the reader accepts slots inside the table only
                MP_UI_SetTextureNeeded(slot, 1);
    for (int kind = 0; kind < eKindCount; ++kind)
        m_aiStageCount[kKindStage[kind]] += int(d.avControls[kind].size());
    m_pParameterStack->addWidget(new QWidget);
    m_vParameterSets.append(SParameterSet());
    m_vOperatorDefinitions.append(std::make_shared<const SOperatorDefinition>(d));
    stageMs[kStageBase] += MP_UI_CalcTimeDifference(start);
    ++m_aiStageCount[kStageBase];
}

const HDRPostProcessingDockWidget::SParameterSet &HDRPostProcessingDockWidget::ParameterSet(int index)
{
    if (!m_vParameterSets[index].bBuilt)
        BuildParameterPage(index);
    return m_vParameterSets[index];
}

void HDRPostProcessingDockWidget::BuildParameterPage(int index)
{
    const SOperatorDefinition &d = *m_vOperatorDefinitions[index];
    SParameterSet &set = m_vParameterSets[index];
    set.bBuilt = true;

    auto *page = new QGroupBox(this);
    auto *layout = new QVBoxLayout(page);
    layout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setContentsMargins(9, 0, 10, 11);
    layout->addSpacing(5);
    page->setTitle(m_vOperatorTemplates[index].strName);

    for (int kind = 0; kind < eKindCount; ++kind) {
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
        }
    }

    if (d.HasNoShownParameters()) {
        auto *label = new QLabel(tr("keine Parameter verfügbar"));
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setStyleSheet(QStringLiteral("font: italic"));
        label->setFixedSize(253, 15);
        layout->addWidget(label);
    }
    layout->addSpacing(15);

    // What the dock has told every page so far.
    if (m_bGeometryPasteEnabled)
        for (QPushButton *paste : set.vpGeometryPasteButtons)
            paste->setEnabled(true);
    if (m_pCurrentPostProcessing)
        for (auto *list : {&set.vpPositionPickers, &set.vpLinePickers, &set.vpSplinePickers, &set.vpGeometryPickers})
            for (HDRPositionPicker *picker : *list) {
                picker->UpdateExposureSeries();
                picker->SetPostProcessing(m_pCurrentPostProcessing);
            }

    // The page takes the stand-in's place; a shown stand-in stays shown.
    QWidget *standIn = m_pParameterStack->widget(index);
    const bool current = m_pParameterStack->currentIndex() == index;
    m_pParameterStack->insertWidget(index, page);
    m_pParameterStack->removeWidget(standIn);
    delete standIn;
    if (current)
        m_pParameterStack->setCurrentIndex(index);
}
