#ifndef DRAVONE_REMINDERS_BEEP_RUN_H_
#define DRAVONE_REMINDERS_BEEP_RUN_H_

// One hundred requests for the user's default beep in a row, without pause
// and without waiting for the sounds.
void SoundBeepRun();

#endif  // DRAVONE_REMINDERS_BEEP_RUN_H_
