// The open state of the catalogue panel and the magnifier panel, kept from
// one run to the next in the per-user collapsibles.ini.
#include "ui/panels/postprocessingdock.h"

#include "ui/widgets/collapsible.h"
#include "ui/widgets/widgetlog.h"

#include "core/settingsfile.h"

#include <QSettings>

namespace {

const char *const kPostProcessKey = "PostProcessingDock/PostProcess";
const char *const kRadarKey = "PostProcessingDock/Radar";

QString collapsiblesPath(const QString &userPath) { return userPath + QStringLiteral("collapsibles.ini"); }

} // namespace

void HDRPostProcessingDockWidget::CollapsiblesFromSettings()
{
    QSettings settings(collapsiblesPath(m_strUserPath), QSettings::IniFormat);
    const std::pair<const char *, HDRCollapsible *> panels[] = {{kPostProcessKey, m_pPostProcessCollapsible},
                                                               {kRadarKey, m_pRadarGroupBox}};
    for (const auto &[key, panel] : panels)
        if (panel && settings.contains(QLatin1String(key)))
            panel->Collapse(settings.value(QLatin1String(key)).toBool());
}

void HDRPostProcessingDockWidget::CollapsiblesToSettings()
{
    const bool catalogueOpen = m_pPostProcessCollapsible && m_pPostProcessCollapsible->IsOpened();
    // A magnifier not built yet counts as open, the state it starts in.
    const bool magnifierOpen = !m_pRadarGroupBox || m_pRadarGroupBox->IsOpened();
    QString error;
    const bool written = WriteSettingsFile(
        collapsiblesPath(m_strUserPath),
        [&](QSettings &settings) {
            settings.setValue(QLatin1String(kPostProcessKey), catalogueOpen);
            settings.setValue(QLatin1String(kRadarKey), magnifierOpen);
        },
        &error);
    if (!written)
        GUI::LogLine(QStringLiteral("collapsibles.ini not written: ") + error);
}
