#ifndef DRAVONE_RUN_BEEP_RUN_H_
#define DRAVONE_RUN_BEEP_RUN_H_

#include "platform/boxes.h"

// One hundred requests for the user's default beep in a row, without pause
// and without waiting for the sounds.
void SoundBeepRun(platform::Boxes& boxes);

#endif  // DRAVONE_RUN_BEEP_RUN_H_
