#ifndef DRAVONE_RUN_MESSAGES_H_
#define DRAVONE_RUN_MESSAGES_H_

#include <string>

#include "platform/platform.h"

// How the stages speak to the user: a burst of beeps, then a box.

// The caption of the program's boxes, from its file name: everything from
// the first dot cut off, the first character kept, the others in lower case
// ("DRAVONE.EXE" gives "Dravone").
std::string ProgramTitle(const std::string& file_name);

// Shows the program's modal message box, captioned with the program title,
// and returns when the user has closed it.
void ShowMessage(const platform::Platform& os, const std::string& text);

// One hundred requests for the user's default beep in a row, without pause
// and without waiting for the sounds.
void SoundBeepBurst(platform::Boxes& boxes);

#endif  // DRAVONE_RUN_MESSAGES_H_
