// The export area: buttons in the dock's title bar that send the result back
// to the host application that handed the document over, and for a filter
// hand-off a button that cancels and quits. Hidden until a host is known.
#include "ui/panels/postprocessingdock.h"
#include "ui/panels/paneltip.h"

#include "ui/widgets/widgethost.h"

#include "MP_calc.h"

#include <QCoreApplication>
#include <QIcon>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPushButton *ExportButton(QWidget *parent, const QString &text, const char *icon, const char *tip, int height)
{
    auto *button = new QPushButton(parent);
    button->setIcon(QIcon::fromTheme(QLatin1String(icon), QIcon()));
    button->setText(QStringLiteral("  ") + text);
    button->setToolTip(PanelTip(tip));
    button->setFlat(true);
    button->setFixedHeight(height);
    return button;
}

} // namespace

void HDRPostProcessingDockWidget::InitializeExportArea()
{
    IWidgetHost *host = GetWidgetHost();
    m_pExportLRButton = ExportButton(this, tr("Export -> Lightroom"), "PluginSendTo",
                                     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Abschließen and Export to LR"), 46);
    m_pExtraLayout->addWidget(m_pExportLRButton);
    host->SetButtonStyleGreen(m_pExportLRButton);
    connect(m_pExportLRButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::exportLRButtonClicked);
    m_pExportPSButton = ExportButton(this, tr("Export -> Photoshop"), "PluginSendTo",
                                     QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Abschließen and Export to Photoshop"), 46);
    m_pExtraLayout->addWidget(m_pExportPSButton);
    host->SetButtonStyleGreen(m_pExportPSButton);
    connect(m_pExportPSButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::exportPSButtonClicked);
    m_pExportPSEButton = ExportButton(this, tr("Export -> Photoshop Elements"), "PluginSendTo",
                                      QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Abschließen and Export to Photoshop Elements"), 46);
    m_pExtraLayout->addWidget(m_pExportPSEButton);
    host->SetButtonStyleGreen(m_pExportPSEButton);
    connect(m_pExportPSEButton, &QPushButton::clicked, this, &HDRPostProcessingDockWidget::exportPSEButtonClicked);
    m_pExportCancelButton = ExportButton(this, tr("Abbrechen"), "PluginCancel", QT_TRANSLATE_NOOP("HDRPostProcessingDockWidget", "tooltip Export Abbrechen"), 36);
    m_pExtraLayout->addWidget(m_pExportCancelButton);
    host->SetButtonStyleRed(m_pExportCancelButton);
    connect(m_pExportCancelButton, &QPushButton::clicked, this,
            &HDRPostProcessingDockWidget::exportCancelButtonClicked);
    for (QPushButton *b : {m_pExportLRButton, m_pExportPSButton, m_pExportPSEButton, m_pExportCancelButton})
        b->hide();
}

void HDRPostProcessingDockWidget::SetExportAreaByImportApplication(const QString &sourceApplication,
                                                                   const QString &pluginType)
{
    m_pExportLRButton->setVisible(sourceApplication == QLatin1String("Lightroom"));
    m_pExportPSButton->setVisible(sourceApplication == QLatin1String("Photoshop"));
    m_pExportPSEButton->setVisible(sourceApplication == QLatin1String("Photoshop Elements"));
    m_pExportCancelButton->setVisible(pluginType == QLatin1String("FILTER"));
}

void HDRPostProcessingDockWidget::SetDynamicStyleSheets()
{
    ApplyFilterSearchStyleSheet();
    IWidgetHost *host = GetWidgetHost();
    for (QPushButton *b : {m_pDeNoiseAutoButton, m_pExportLRButton, m_pExportPSButton, m_pExportPSEButton})
        if (b)
            host->SetButtonStyleGreen(b);
    if (m_pExportCancelButton)
        host->SetButtonStyleRed(m_pExportCancelButton);
}

void HDRPostProcessingDockWidget::exportLRButtonClicked() { GetWidgetHost()->SendToImportApplication(); }
void HDRPostProcessingDockWidget::exportPSButtonClicked() { GetWidgetHost()->SendToImportApplication(); }
void HDRPostProcessingDockWidget::exportPSEButtonClicked() { GetWidgetHost()->SendToImportApplication(); }

void HDRPostProcessingDockWidget::exportCancelButtonClicked()
{
    // No question about saving the project on the way out.
    MP_UI_SetAskForSaveProjectMode(0);
    GetWidgetHost()->ExitMainWindow();
}
