// Progress reporting of the engine and the application.
#include "MP_calc.h"

// The engine's one way to report progress. Every message raises the
// engine's overall progress.
extern "C" void C_AddMessage(unsigned int category, float progress)
{
    (void)category;
    MP_UI_SetGlobalCalculationProgress(progress);
}
