// Texts of the post-processing dock: its own keys are translated in the
// dock's context, operator texts in the catalogue's; tooltips are wrapped
// the way every tooltip of the dock is.
#ifndef TAVINOR_UI_PANELS_DOCKTEXTS_H
#define TAVINOR_UI_PANELS_DOCKTEXTS_H

#include <QCoreApplication>
#include <QString>

namespace DockTexts {

inline QString WrapTooltip(const QString &text)
{
    return QStringLiteral("<H3><p>") + text + QStringLiteral("</p></H3><p></p>");
}

inline QString Dock(const char *key) { return QCoreApplication::translate("HDRPostProcessingDockWidget", key); }

inline QString Operator(const QString &text)
{
    return QCoreApplication::translate("PPOperators.xml", text.toUtf8().constData());
}

inline QString DockTooltip(const char *key) { return WrapTooltip(Dock(key)); }

} // namespace DockTexts

#endif
