#include "platform/desktopopener.h"

#include <QDesktopServices>

namespace Platform {

namespace {

UrlOpener &installedOpener()
{
    static UrlOpener opener;
    return opener;
}

} // namespace

bool openUrl(const QUrl &url)
{
    const UrlOpener &opener = installedOpener();
    return opener ? opener(url) : QDesktopServices::openUrl(url);
}

void setUrlOpener(UrlOpener opener) { installedOpener() = std::move(opener); }

bool isWebAddress(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty()
           && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

} // namespace Platform
