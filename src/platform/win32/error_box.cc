/*
 * Shows the text in the system's message box with an error icon and OK, disabling this thread's
 * other windows until it closes.
 */
#include <windows.h>

#include "platform/win32/win32.h"

namespace platform::win32 {

void ShowErrorBox(const std::string& caption, const std::string& text) {
  MessageBoxW(nullptr, ToBoxText(text).c_str(), ToBoxText(caption).c_str(),
              MB_OK | MB_ICONERROR | MB_TASKMODAL);
}

}  // namespace platform::win32
