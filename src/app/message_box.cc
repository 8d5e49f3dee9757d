/*
 * Shows a message box through the global current platform, captioned by ProgramTitle from the
 * executable's file name.
 */
#include "app/message_box.h"

#include "app/program_title.h"
#include "platform/platform.h"

void ShowMessage(const std::string& text) {
  platform::Platform& os = platform::CurrentPlatform();
  os.ShowMessageBox(ProgramTitle(os.ExecutableFileName()), text);
}
