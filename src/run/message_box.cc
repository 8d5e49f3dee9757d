/*
 * Captions the box with the title made from the executable's name.
 */
#include "run/message_box.h"

#include "run/program_title.h"

void ShowMessage(const platform::Platform& os, const std::string& text) {
  os.boxes.ShowMessageBox(ProgramTitle(os.process.ExecutableFileName()), text);
}
