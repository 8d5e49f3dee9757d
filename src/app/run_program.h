#ifndef DRAVONE_APP_RUN_PROGRAM_H_
#define DRAVONE_APP_RUN_PROGRAM_H_

#include "platform/platform.h"

// One start of the program, from the integrity check to the exit code. It
// never returns: every way out ends the process through the platform.
[[noreturn]] void RunProgram(const platform::Platform& os);

#endif  // DRAVONE_APP_RUN_PROGRAM_H_
