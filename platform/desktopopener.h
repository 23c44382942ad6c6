// The desktop opener: hands an address to the user's web browser (or a local
// file to its default application). Tests replace it so that nothing starts.
#ifndef TAVINOR_PLATFORM_DESKTOPOPENER_H
#define TAVINOR_PLATFORM_DESKTOPOPENER_H

#include <QUrl>

#include <functional>

namespace Platform {

using UrlOpener = std::function<bool(const QUrl &)>;

// Opens url with the installed opener (the desktop's by default); true when
// the desktop accepted it.
bool openUrl(const QUrl &url);
// Installs opener in place of the desktop's; an empty one brings it back.
void setUrlOpener(UrlOpener opener);

// A valid http or https address with a host.
bool isWebAddress(const QUrl &url);

} // namespace Platform

#endif
