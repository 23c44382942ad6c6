#include "ui/painter/sepa_host.h"

namespace {
ISePa_Host g_defaultHost;
ISePa_Host *g_pHost = nullptr;
} // namespace

ISePa_Host *GetSePaHost() { return g_pHost ? g_pHost : &g_defaultHost; }

void SetSePaHost(ISePa_Host *host) { g_pHost = host; }
