/*
 * Loops a hundred times, each pass asking the boxes to beep.
 */
#include "run/beep_run.h"

void SoundBeepRun(platform::Boxes& boxes) {
  for (int i = 0; i < 100; ++i) boxes.Beep();
}
