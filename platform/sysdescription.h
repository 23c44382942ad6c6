// A short description of the running system for messages and reports.
#ifndef TAVINOR_PLATFORM_SYSDESCRIPTION_H
#define TAVINOR_PLATFORM_SYSDESCRIPTION_H

#include <QString>

namespace Platform {

// The distribution's pretty name and the kernel, e.g.
// "Debian GNU/Linux 12 (bookworm), Linux 6.1.0-18-amd64". Parts the system
// cannot tell are left out.
QString systemDescription();

} // namespace Platform

#endif
