#include "ui/presets/presetshost.h"

#include "platform/desktopopener.h"
#include "ui/widgets/infodialog.h"
#include "ui/widgets/widgethost.h"

#include <QCoreApplication>
#include <QUrl>

#include <cstdlib>

namespace {

IPresetsHost g_defaultHost;
IPresetsHost *g_pHost = nullptr;

} // namespace

QString IPresetsHost::ApplicationFolder() const
{
    return QCoreApplication::applicationDirPath();
}

QString IPresetsHost::UserFolderPath() const
{
    return GetWidgetHost()->UserFolderPath();
}

void IPresetsHost::Homepage()
{
    Platform::openUrl(QUrl(QStringLiteral("https://www.tavinor.org/")));
}

void IPresetsHost::FatalError(const QString &title, const QString &text, int code)
{
    HDRMessageBox box(nullptr, QMessageBox::Critical, title, text, QString(), QStringLiteral("OK"));
    GetWidgetHost()->ExecMessageBox(box);
    std::exit(code);
}

IPresetsHost *GetPresetsHost()
{
    return g_pHost ? g_pHost : &g_defaultHost;
}

void SetPresetsHost(IPresetsHost *host)
{
    g_pHost = host;
}
