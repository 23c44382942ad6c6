#include "icons/icontheme.h"

#include <QIcon>
#include <QStringList>

// The resource lives in this static library; naming its initialiser here keeps
// the linker from dropping it. Q_INIT_RESOURCE must stand outside a namespace.
static void initSilkResource()
{
    Q_INIT_RESOURCE(tavinor_silk);
}

namespace IconTheme {

QString name() { return QStringLiteral("silk"); }

void install()
{
    initSilkResource();
    const QString resourceRoot = QStringLiteral(":/icons");
    QStringList paths = QIcon::themeSearchPaths();
    paths.removeAll(resourceRoot);
    paths.prepend(resourceRoot);
    QIcon::setThemeSearchPaths(paths);
    QIcon::setThemeName(name());
}

} // namespace IconTheme
