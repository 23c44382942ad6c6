// Panels of the dock that are still to be built in full. The mode row exists
// in its plainest form so that the effect stack editor works; the finishing
// panels are empty builders called in their place of the construction order.
#include "ui/panels/postprocessingdock.h"

#include "ui/stackeditor/stacklistwidget.h"
#include "ui/widgets/collapsible.h"
#include "ui/widgets/controls.h"
#include "ui/widgets/widgethost.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

void HDRPostProcessingDockWidget::InitializeEditingMode()
{
    auto *row = new QHBoxLayout;
    m_pSplittedModeFinishButton = new QPushButton(tr("Finalisieren"));
    m_pSplittedModeExpertButton = new QPushButton(tr("Experte"));
    for (QPushButton *button : {m_pSplittedModeFinishButton, m_pSplittedModeExpertButton}) {
        button->setCheckable(true);
        button->setFixedHeight(24);
        row->addWidget(button);
        connect(button, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::modeButtonClicked);
    }
    m_pSplittedModeFinishButton->setChecked(true);
    m_pExtraLayout->addLayout(row);
}

void HDRPostProcessingDockWidget::modeButtonClicked()
{
    const bool expert = sender() == m_pSplittedModeExpertButton;
    m_pSplittedModeExpertButton->setChecked(expert);
    m_pSplittedModeFinishButton->setChecked(!expert);
    if (expert)
        RecalcExpertInfoArea();
    SetupDockWidgetByMode();
}

bool HDRPostProcessingDockWidget::IsExpertMode() const
{
    return m_pSplittedModeExpertButton && m_pSplittedModeExpertButton->isChecked();
}

void HDRPostProcessingDockWidget::SetupDockWidgetByMode()
{
    if (!m_pSplittedModeExpertButton || !m_pSplittedModeFinishButton
        || (!m_pSplittedModeExpertButton->isChecked() && !m_pSplittedModeFinishButton->isChecked()))
        return;
    const bool expert = IsExpertMode();
    if (m_pPostProcessCollapsible)
        m_pPostProcessCollapsible->setVisible(expert);
    if (m_pStackGroupBox)
        m_pStackGroupBox->setVisible(expert);
    if (m_pParameterStack)
        m_pParameterStack->setVisible(expert && m_pStackList && m_pStackList->count() > 0);
    SetupFinishingPanelsByMode(expert);
}

void HDRPostProcessingDockWidget::GetInfoText(QString &text)
{
    text = tr("<b>Expertenmodus</b><p>Filter aus dem Katalog per Doppelklick hinzufügen, in der Liste der "
              "gewählten Filter ordnen und ihre Parameter einstellen.</p>");
}

void HDRPostProcessingDockWidget::SaveProject(QSettings &, const QString &) const {}
void HDRPostProcessingDockWidget::LoadProject(QSettings &, const QString &) {}

void HDRPostProcessingDockWidget::InitializeRadarLabel() {}
void HDRPostProcessingDockWidget::InitializeWebAnimArea() {}
