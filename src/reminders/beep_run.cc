/*
 * Asks the current platform for its beep one hundred times.
 */
#include "reminders/beep_run.h"

#include "platform/platform.h"

void SoundBeepRun() {
  platform::Platform& os = platform::CurrentPlatform();
  for (int i = 0; i < 100; ++i) os.Beep();
}
