#include "ui/mainwindow/hdroperatordock.h"

#include "core/progressservices.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/hdrslider.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDomDocument>
#include <QFile>
#include <QGroupBox>
#include <QIcon>
#include <QMenu>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>
#include <iostream>

HDROperatorDockWidget *g_pHDROperatorDockWidget = nullptr;

namespace {

QString ToolTipForm(const QString &text) { return QStringLiteral("<H3><p>") + text + QStringLiteral("</p></H3><p></p>"); }

QString CatalogueText(const QString &key)
{
    return QCoreApplication::translate("HDROperators.xml", key.toUtf8().constData());
}

int WholeNumber(const QString &text)
{
    bool ok = false;
    const int v = text.toInt(&ok, 10);
    return ok ? v : 0;
}

} // namespace

// --- operator list ----------------------------------------------------------------------------

_QListWidgetWithContextMenu::_QListWidgetWithContextMenu(QWidget *parent) : QListWidget(parent)
{
    m_pResetAction = new QAction(QIcon::fromTheme(QStringLiteral("KontextMenuToDefault"), QIcon()),
                                 tr("zurücksetzen"), this);
    connect(m_pResetAction, &QAction::triggered, this, &_QListWidgetWithContextMenu::contextClick);
}

void _QListWidgetWithContextMenu::contextMenuEvent(QContextMenuEvent *event)
{
    m_pContextItem = itemAt(event->pos());
    if (m_pContextItem) {
        QMenu menu(this);
        menu.addAction(m_pResetAction);
        menu.exec(event->globalPos());
    }
    QListWidget::contextMenuEvent(event);
}

void _QListWidgetWithContextMenu::contextClick()
{
    if (m_pContextItem)
        emit itemContextResetClicked(m_pContextItem);
}

// --- construction -----------------------------------------------------------------------------

QVector<QDomElement> HDROperatorDockWidget::ReadCatalogue(const QString &path)
{
    QVector<QDomElement> operators;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return operators;
    QDomDocument document;
    QString message;
    int line = 0, column = 0;
    const bool parsed = document.setContent(&file, &message, &line, &column);
    file.close();
    if (!parsed) {
        std::cout << "ERROR in HDROperators.xml: " << message.toStdString() << " at line " << line << " column "
                  << column << std::endl;
        return operators;
    }
    const QDomNodeList elements = document.documentElement().elementsByTagName(QStringLiteral("operator"));
    for (int i = 0; i < elements.size(); ++i) {
        const QDomElement e = elements.at(i).toElement();
        if (e.attribute(QStringLiteral("visible")) == QLatin1String("1")
            && WholeNumber(e.attribute(QStringLiteral("version"))) <= 300)
            operators << e;
    }
    return operators;
}

HDROperatorDockWidget::HDROperatorDockWidget(const QString &title, QWidget *parent, Qt::WindowFlags flags,
                                             const QString &catalogue)
    : HDRDockWidget(title, parent, flags)
{
    const QVector<QDomElement> operators = ReadCatalogue(catalogue);

    m_pContentLayout->setSizeConstraint(QLayout::SetFixedSize);
    m_pContentLayout->setSpacing(14);
    m_pContentLayout->setContentsMargins(9, 11, 7, 11);

    InitializeExportArea();
    m_pContentLayout->addSpacing(12);
    BuildFusionGroup();

    m_pOperatorList = new _QListWidgetWithContextMenu(m_pContentWidget);
    for (const QDomElement &e : operators) {
        auto *item = new QListWidgetItem(CatalogueText(e.attribute(QStringLiteral("name"))), m_pOperatorList);
        item->setData(Qt::UserRole, e.attribute(QStringLiteral("kernel")));
        if (m_pOperatorList->count() == 1)
            m_pOperatorList->setCurrentRow(0);
    }
    const int rowHeight = m_pOperatorList->count() ? m_pOperatorList->sizeHintForRow(0) : 0;
    m_pOperatorList->setFixedWidth(m_pContentWidget->width() - 20);
    m_pOperatorList->setFixedHeight(std::max(8, rowHeight) * (int(operators.size()) + 1));
    m_pOperatorList->setMouseTracking(true);
    m_vecSliders.resize(operators.size());
    for (auto &row : m_vecSliders)
        row.fill(nullptr);

    auto *presetBox = new QGroupBox(tr("HDR Presets"), m_pContentWidget);
    presetBox->setToolTip(ToolTipForm(tr("tooltip HDRPreset Groupbox")));
    presetBox->setFixedHeight(50);
    auto *presetLayout = new QVBoxLayout(presetBox);
    presetLayout->setContentsMargins(4, 1, 4, 5);
    m_pPresetComboBox = new GUI::CComboBox(presetBox);
    presetLayout->addWidget(m_pPresetComboBox);
    m_pContentLayout->addWidget(presetBox);
    m_pContentLayout->addWidget(m_pOperatorList);
    for (int i = 1; i < kHDRPresetRows; ++i)
        if (int(HDRpresets[i].fOperator) < int(operators.size()))
            m_pPresetComboBox->addItem(tr(HDRpresets[i].pKey));
    m_pPresetComboBox->setMaxVisibleItems(41);
    ResetPreset();
    connect(m_pPresetComboBox, &QComboBox::currentIndexChanged, this, &HDROperatorDockWidget::comboBoxIndexChanged);

    m_pContentLayout->addSpacing(15);
    m_pSmoothingGroupBox = new QGroupBox(QString(), m_pContentWidget);
    m_pSmoothingGroupBox->setToolTip(ToolTipForm(tr("tooltip HDRSmoothing Groupbox")));
    m_pSmoothingGroupBox->setFixedHeight(50);
    auto *smoothingLayout = new QVBoxLayout(m_pSmoothingGroupBox);
    smoothingLayout->setContentsMargins(4, 1, 4, 5);
    m_pSmoothingComboBox = new GUI::CComboBox(m_pSmoothingGroupBox);
    smoothingLayout->addWidget(m_pSmoothingComboBox);
    m_pContentLayout->addWidget(m_pSmoothingGroupBox);
    connect(m_pSmoothingComboBox, &QComboBox::currentIndexChanged, this, &HDROperatorDockWidget::smoothingSelected);

    m_pParameterGroupBox = new QGroupBox(QString(), m_pContentWidget);
    auto *parameterLayout = new QVBoxLayout(m_pParameterGroupBox);
    parameterLayout->setContentsMargins(0, 0, 0, 0);
    m_pParameterStack = new QStackedWidget(m_pParameterGroupBox);
    parameterLayout->addWidget(m_pParameterStack);
    m_pContentLayout->addWidget(m_pParameterGroupBox);
    connect(m_pOperatorList, &QListWidget::currentRowChanged, m_pParameterStack, &QStackedWidget::setCurrentIndex);
    connect(m_pOperatorList, &QListWidget::currentRowChanged, this, &HDROperatorDockWidget::operatorSelected);
    connect(m_pOperatorList, &QListWidget::itemDoubleClicked, this, &HDROperatorDockWidget::itemDoubleClicked);
    connect(m_pOperatorList, &_QListWidgetWithContextMenu::itemContextResetClicked, this,
            &HDROperatorDockWidget::itemDoubleClicked);
    connect(m_pOperatorList, &QListWidget::itemEntered, this, &HDROperatorDockWidget::listItemEntered);

    BuildParameterPages(operators);
    SetOperatorStackedWidgetStylesheet();

    BuildDeGhostGroup();
    BuildDepthmapGroup();
    BuildDynamicGroup();

    if (parent) {
        if (parent->metaObject()->indexOfSlot("operatorUpdated()") >= 0)
            connect(this, SIGNAL(operatorUpdated()), parent, SLOT(operatorUpdated()));
        if (parent->metaObject()->indexOfSlot("operatorUpdatedForced()") >= 0)
            connect(this, SIGNAL(operatorUpdatedForced()), parent, SLOT(operatorUpdatedForced()));
    }

    m_pPresetComboBox->setFixedWidth(width() - 40);
    m_pOperatorList->hide();
    m_pSmoothingGroupBox->hide();
    m_pParameterGroupBox->hide();
    setFixedHeight(90);
    m_pDynamicGroupBox->hide();

    {
        const QSignalBlocker blocker(this);
        ResetAllValues();
    }
    g_pHDROperatorDockWidget = this;
    m_pContentWidget->adjustSize();
}

HDROperatorDockWidget::~HDROperatorDockWidget()
{
    if (g_pHDROperatorDockWidget == this)
        g_pHDROperatorDockWidget = nullptr;
}

void HDROperatorDockWidget::BuildParameterPages(const QVector<QDomElement> &operators)
{
    for (int row = 0; row < operators.size(); ++row) {
        auto *page = new QWidget;
        auto *layout = new QVBoxLayout(page);
        layout->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
        m_pParameterStack->addWidget(page);
        const QDomNodeList parameters = operators[row].elementsByTagName(QStringLiteral("parameter"));
        const int n = parameters.size();
        for (int k = 0; k < n; ++k) {
            for (int j = 0; j < n; ++j) {
                const QDomElement p = parameters.at(j).toElement();
                if (WholeNumber(p.attribute(QStringLiteral("order"))) != k
                    || p.attribute(QStringLiteral("visible")) != QLatin1String("1")
                    || p.attribute(QStringLiteral("type")) != QLatin1String("slider") || j >= kSlots)
                    continue;
                const int grating = WholeNumber(p.attribute(QStringLiteral("grating")));
                const QString style = CatalogueText(p.attribute(QStringLiteral("style")));
                auto *slider = new HDRSlider(page, CatalogueText(p.attribute(QStringLiteral("name"))),
                                             CatalogueText(p.attribute(QStringLiteral("low"))),
                                             CatalogueText(p.attribute(QStringLiteral("high"))),
                                             p.attribute(QStringLiteral("unit")),
                                             WholeNumber(p.attribute(QStringLiteral("min"))),
                                             WholeNumber(p.attribute(QStringLiteral("max"))), HDRSlider::kAutomaticStep,
                                             grating == 0 ? 1u : unsigned(grating), false,
                                             style.size() > 1 ? style : QString(), false);
                m_vecSliders[row][j] = slider;
                layout->addWidget(slider);
                slider->setToolTip(ToolTipForm(CatalogueText(p.attribute(QStringLiteral("tooltip")))));
                const float value = p.attribute(QStringLiteral("default")).toFloat();
                slider->SetValueF(value);
                slider->SetCenterValueF(value);
                connect(slider, &HDRSlider::valueUpdated, this, &HDROperatorDockWidget::parameterSliderValueChanged);
            }
        }
    }
}

// --- queries ----------------------------------------------------------------------------------

HDRSlider *HDROperatorDockWidget::Slider(int row, int slot) const
{
    if (row < 0 || row >= m_vecSliders.size() || slot < 0 || slot >= kSlots)
        return nullptr;
    return m_vecSliders[row][slot];
}

QString HDROperatorDockWidget::GetKernelName() const
{
    const QListWidgetItem *item = m_pOperatorList->currentItem();
    return item ? item->data(Qt::UserRole).toString() : QString();
}

void HDROperatorDockWidget::GetParameterValues(float *p) const
{
    std::memset(p, 0, sizeof(float) * kSlots * kValuesPerSlot);
    const int row = GetCurrentHDRAlgorithmIndex();
    for (int s = 0; s < kSlots; ++s)
        if (HDRSlider *slider = Slider(row, s))
            p[s * kValuesPerSlot] = slider->GetValueF();
}

int HDROperatorDockWidget::GetCurrentHDRAlgorithmIndex() const
{
    return m_pOperatorList ? std::max(0, m_pOperatorList->currentRow()) : 0;
}

int HDROperatorDockWidget::GetHDRAlgorithmAmount() const { return m_pOperatorList ? m_pOperatorList->count() : 0; }

QString HDROperatorDockWidget::GetHDRAlgorithmText(int row) const
{
    const QListWidgetItem *item = m_pOperatorList ? m_pOperatorList->item(row) : nullptr;
    return item ? item->text() : QString();
}

QString HDROperatorDockWidget::GetOperatorName(int row) const { return GetHDRAlgorithmText(row); }

void HDROperatorDockWidget::GetInfoText(QString &text) { text = tr("HDROperatorDockWidget tavin"); }

// --- operator and preset changes ----------------------------------------------------------------

void HDROperatorDockWidget::SetOperatorByIndex(int row)
{
    {
        const QSignalBlocker blocker(m_pOperatorList);
        m_pOperatorList->setCurrentRow(row);
    }
    m_pParameterStack->setCurrentIndex(row);
    updateSmoothingComboBox();
    m_pParameterGroupBox->setTitle(GetHDRAlgorithmText(row));
}

void HDROperatorDockWidget::ResetValues(unsigned row)
{
    if (int(row) >= m_vecSliders.size())
        return;
    for (HDRSlider *slider : m_vecSliders[int(row)])
        if (slider) {
            const QSignalBlocker blocker(slider);
            slider->SetToCenterValue();
        }
}

void HDROperatorDockWidget::ResetAllValues()
{
    for (int row = 0; row < m_vecSliders.size(); ++row)
        ResetValues(unsigned(row));
    m_pOperatorList->setCurrentRow(GetHDRAlgorithmAmount() >= 2 ? 1 : 0);
    m_pSigmoidSlider->SetToCenterValue();
    UpdateHDRSigmoidLabel();
}

void HDROperatorDockWidget::ResetPreset()
{
    std::cout << "------------------------------------\nHDROperatorDockWidget::ResetPreset()\n"
                 "------------------------------------"
              << std::endl;
    m_pPresetComboBox->setCurrentIndex(3);
}

bool HDROperatorDockWidget::IsChangedToPreset() const
{
    const int t = m_pPresetComboBox->currentIndex() + 1;
    if (t < 0 || t >= kHDRPresetRows)
        return true;
    const int op = int(HDRpresets[t].fOperator);
    bool changed = false;
    if (op >= 0)
        for (int s = 0; s < 5; ++s)
            if (HDRSlider *slider = Slider(op, s); slider && slider->GetValueF() != HDRpresets[t].fValues[s])
                changed = true;
    return op == m_pOperatorList->currentRow() ? changed : true;
}

void HDROperatorDockWidget::SetOperatorStackedWidgetStylesheet()
{
    if (!m_pParameterStack)
        return;
    m_pParameterStack->setStyleSheet(ProgressServices::get().replaceStyleSheetCodes(QStringLiteral(
        "QWidget { background-color: transparent; } QToolTip { background: qlineargradient(x1: 0, y1: 0, x2: 0, "
        "y2: 1, stop: 0 #STYLE_BACKGROUND+3, stop: 1 #STYLE_BACKGROUND+2); color: #STYLE_TEXTCOLOR+1; font: 11px; "
        "font-family: \"Arial\"; border-style: outset; border: 1px solid; border-color: #STYLE_MAINCOLOR+1; "
        "border-radius: STYLE_BORDERRADIUS; }")));
}

void HDROperatorDockWidget::comboBoxIndexChanged(int index)
{
    const int t = index + 1;
    if (t < 0 || t >= kHDRPresetRows)
        return;
    const int op = int(HDRpresets[t].fOperator);
    if (op < 0)
        return;
    for (int s = 0; s < 5; ++s)
        if (HDRSlider *slider = Slider(op, s))
            slider->SetValueF(HDRpresets[t].fValues[s]);
    m_pOperatorList->setCurrentRow(op);
    updateSmoothingComboBox();
    emit operatorUpdated();
}

// When the values no longer match the selected preset, the selector goes to
// its first entry, which applies that preset at once.
static void ApplyPresetCheck(HDROperatorDockWidget *dock)
{
    if (dock->IsChangedToPreset())
        dock->m_pPresetComboBox->setCurrentIndex(0);
}

void HDROperatorDockWidget::operatorSelected(int)
{
    ApplyPresetCheck(this);
    updateSmoothingComboBox();
    m_pParameterGroupBox->setTitle(GetHDRAlgorithmText(m_pOperatorList->currentRow()));
    emit operatorUpdated();
}

void HDROperatorDockWidget::itemDoubleClicked(QListWidgetItem *item)
{
    if (item)
        ResetValues(unsigned(m_pOperatorList->row(item)));
    ApplyPresetCheck(this);
    updateSmoothingComboBox();
    emit operatorUpdated();
}

void HDROperatorDockWidget::listItemEntered(QListWidgetItem *item)
{
    if (item)
        m_pOperatorList->setToolTip(
            ToolTipForm(CatalogueText(QStringLiteral("tooltip ") + item->data(Qt::UserRole).toString())));
}

void HDROperatorDockWidget::parameterSliderValueChanged()
{
    ApplyPresetCheck(this);
    updateSmoothingComboBox();
    emit operatorUpdated();
}

void HDROperatorDockWidget::updateSmoothingComboBox()
{
    const int row = m_pOperatorList->currentRow();
    m_pSmoothingGroupBox->setTitle(GetHDRAlgorithmText(row) + QLatin1Char(' ') + tr("Glättung"));
    const QSignalBlocker blocker(m_pSmoothingComboBox);
    m_pSmoothingComboBox->clear();
    m_pSmoothingComboBox->addItem(tr("individuell"), -1.0f);
    if (row == 0) {
        m_pSmoothingComboBox->setEnabled(false);
        return;
    }
    m_pSmoothingComboBox->setEnabled(true);
    static const std::pair<const char *, float> kLevels[] = {
        {QT_TR_NOOP("scharf"), 0.0f}, {QT_TR_NOOP("normal"), 0.25f}, {QT_TR_NOOP("weich"), 0.5f},
        {QT_TR_NOOP("sehr weich"), 0.75f}};
    for (const auto &level : kLevels)
        m_pSmoothingComboBox->addItem(tr(level.first), level.second);
    const HDRSlider *slider = Slider(row, 4);
    if (!slider)
        return;
    const float v = slider->GetValueF();
    for (int i = 0; i < 4; ++i)
        if (std::abs(kLevels[i].second - v) <= 0.01f) {
            m_pSmoothingComboBox->setCurrentIndex(i + 1);
            break;
        }
}

void HDROperatorDockWidget::smoothingSelected(int index)
{
    if (index < 1)
        return;
    HDRSlider *slider = Slider(m_pOperatorList->currentRow(), 4);
    if (slider)
        slider->SetValueF(m_pSmoothingComboBox->itemData(index).toFloat());
    m_pPresetComboBox->SetCurrentIndex(0, true);
    emit operatorUpdated();
}
