#ifndef DRAVONE_LASTRUN_RECORD_LAST_RUN_H_
#define DRAVONE_LASTRUN_RECORD_LAST_RUN_H_

#include "run/run.h"

// Tells the user when the program last ran (unless a first parameter is
// given) and records the present start in dravone.tim, creating it on the
// first start. Returns with the file closed.
void RecordLastRun(Run& run);

#endif  // DRAVONE_LASTRUN_RECORD_LAST_RUN_H_
