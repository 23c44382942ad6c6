#include "ui/painter/sepa_host.h"

#include "ui/widgets/widgethost.h"

#include <QFile>
#include <QFileInfo>

namespace {
NullSePaHost g_defaultHost;
ISePa_Host *g_pHost = nullptr;
} // namespace

ISePa_Host *GetSePaHost() { return g_pHost ? g_pHost : &g_defaultHost; }

void SetSePaHost(ISePa_Host *host) { g_pHost = host; }

QString ISePa_Host::sUserTextureFile(int slot)
{
    if (slot < 800 || slot > 863)
        return QString();
    return GetWidgetHost()->UserFolderPath() + QStringLiteral("textures/") + QString::asprintf("sp_%03d.dat", slot - 800);
}

bool NullSePaHost::SelectivePainterIsUserTexture(int slot)
{
    const QString file = sUserTextureFile(slot);
    return !file.isEmpty() && QFileInfo(file).isFile();
}

int NullSePaHost::SelectivePainterRemoveUserTexture(int slot)
{
    const QString file = sUserTextureFile(slot);
    if (file.isEmpty())
        return -10;
    QFile::remove(file);
    return 0;
}

void NullSePaHost::SelectivePainterRemoveAllUserTextures()
{
    for (int slot = 800; slot <= 863; ++slot)
        SelectivePainterRemoveUserTexture(slot);
}
