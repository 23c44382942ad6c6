#include "core/programsettings.h"

namespace ProgramSettings {

static IProgramSettings *s_current = nullptr;

IProgramSettings *get() { return s_current; }

void set(IProgramSettings *settings) { s_current = settings; }

} // namespace ProgramSettings
