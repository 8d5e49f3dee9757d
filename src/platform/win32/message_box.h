#ifndef DRAVONE_PLATFORM_WIN32_MESSAGE_BOX_H_
#define DRAVONE_PLATFORM_WIN32_MESSAGE_BOX_H_

#include <string>

namespace platform::win32 {

// The program's message box: a dialog of its own, so its text can wrap at
// half the screen's width and keep the "&" rule.
void ShowMessageBox(const std::string& caption, const std::string& text);

}  // namespace platform::win32

#endif  // DRAVONE_PLATFORM_WIN32_MESSAGE_BOX_H_
