/*
 * Win32Boxes answers Boxes with system calls: the default beep, win32::ShowMessageBox, and an
 * error box with both texts passed through ToBoxText. SystemBoxes gives one shared instance for
 * the process.
 */
#include "platform/boxes.h"

#include <windows.h>

#include "platform/win32/box_text.h"
#include "platform/win32/message_box.h"

namespace platform {

namespace {

class Win32Boxes final : public Boxes {
 public:
  void Beep() override { MessageBeep(MB_OK); }

  void ShowMessageBox(const std::string& caption,
                      const std::string& text) override {
    win32::ShowMessageBox(caption, text);
  }

  void ShowErrorBox(const std::string& caption,
                    const std::string& text) override {
    // With no owner window, MB_TASKMODAL disables the thread's top-level windows until the box
    // closes.
    MessageBoxW(nullptr, win32::ToBoxText(text).c_str(),
                win32::ToBoxText(caption).c_str(),
                MB_OK | MB_ICONERROR | MB_TASKMODAL);
  }
};

}  // namespace

Boxes& SystemBoxes() {
  static Win32Boxes boxes;
  return boxes;
}

}  // namespace platform
